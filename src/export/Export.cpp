// The export formats by name and extension, and the one entry point that
// hands questions to the exporter of a format.

#include "Export.h"

#include "ExportCommon.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QFileInfo>

std::optional<TExportFormat> ExportFormatFromName(const QString& name) {
    const QString n = name.toLower();
    if (n == QLatin1String("html"))
        return TExportFormat::Html;
    if (n == QLatin1String("scorm"))
        return TExportFormat::Scorm;
    if (n == QLatin1String("moodle"))
        return TExportFormat::Moodle;
    if (n == QLatin1String("h5p"))
        return TExportFormat::H5p;
    return std::nullopt;
}

std::optional<TExportFormat> ExportFormatFromFileName(const QString& fileName) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("html") || ext == QLatin1String("htm"))
        return TExportFormat::Html;
    if (ext == QLatin1String("zip"))
        return TExportFormat::Scorm;
    if (ext == QLatin1String("xml"))
        return TExportFormat::Moodle;
    if (ext == QLatin1String("h5p"))
        return TExportFormat::H5p;
    return std::nullopt;
}

QString ExportFormatName(TExportFormat format) {
    switch (format) {
    case TExportFormat::Html:
        return QCoreApplication::translate("Export", "web page");
    case TExportFormat::Scorm:
        return QCoreApplication::translate("Export", "SCORM package");
    case TExportFormat::Moodle:
        return QCoreApplication::translate("Export", "Moodle quiz");
    case TExportFormat::H5p:
        return QStringLiteral("H5P");
    }
    return {};
}

QString ExportFormatExtension(TExportFormat format) {
    switch (format) {
    case TExportFormat::Html:
        return QStringLiteral("html");
    case TExportFormat::Scorm:
        return QStringLiteral("zip");
    case TExportFormat::Moodle:
        return QStringLiteral("xml");
    case TExportFormat::H5p:
        return QStringLiteral("h5p");
    }
    return {};
}

QString ExportFormatFilter(TExportFormat format) {
    switch (format) {
    case TExportFormat::Html:
        return QCoreApplication::translate("Export", "Web pages (*.html *.htm)");
    case TExportFormat::Scorm:
        return QCoreApplication::translate("Export", "SCORM packages (*.zip)");
    case TExportFormat::Moodle:
        return QCoreApplication::translate("Export", "Moodle XML files (*.xml)");
    case TExportFormat::H5p:
        return QCoreApplication::translate("Export", "H5P files (*.h5p)");
    }
    return {};
}

bool ExportFormatTakesSeveral(TExportFormat format) { return format == TExportFormat::Moodle; }

void ExportQuestions(TExportFormat format, const std::vector<TExportItem>& items, const QString& fileName) {
    switch (format) {
    case TExportFormat::Html:
        ExportHtml(exporting::SingleItem(items, format), fileName);
        return;
    case TExportFormat::Scorm:
        ExportScorm(exporting::SingleItem(items, format), fileName);
        return;
    case TExportFormat::Moodle:
        ExportMoodle(items, fileName);
        return;
    case TExportFormat::H5p:
        ExportH5p(exporting::SingleItem(items, format), fileName);
        return;
    }
}
