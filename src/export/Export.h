#pragma once
// Exports of picture questions for use outside the programs: a self-contained
// web page, a SCORM 1.2 package, Moodle XML (drag and drop onto image) and
// H5P content (drag and drop). One file per format; the editor and pqtool
// call them through this header. Errors are raised as Exception with the
// message the user sees; a failed export leaves no half-written file and
// keeps an older one.

#include <QString>
#include <optional>
#include <vector>

class TQuestion;

enum class TExportFormat { Html, Scorm, Moodle, H5p };

struct TExportItem {
    // The name the question goes by: its file name without the extension.
    QString Name;
    // The question with its canvas attached (label font and pixels per inch).
    const TQuestion* Question = nullptr;
};

// "html", "scorm", "moodle", "h5p".
std::optional<TExportFormat> ExportFormatFromName(const QString& name);
// .html/.htm, .zip, .xml, .h5p (any case).
std::optional<TExportFormat> ExportFormatFromFileName(const QString& fileName);
QString ExportFormatName(TExportFormat format);
// The extension the format's files end in ("html", "zip", "xml", "h5p").
QString ExportFormatExtension(TExportFormat format);
// The filter of the save dialog, "Web pages (*.html *.htm)" and so on.
QString ExportFormatFilter(TExportFormat format);
// Only Moodle quiz files hold several questions.
bool ExportFormatTakesSeveral(TExportFormat format);

// The web page as bytes. scorm: the page reports to a learning platform's
// SCORM 1.2 API when it finds one.
QByteArray HtmlPage(const TExportItem& item, bool scorm = false);
void ExportHtml(const TExportItem& item, const QString& fileName);
void ExportScorm(const TExportItem& item, const QString& fileName);
void ExportMoodle(const std::vector<TExportItem>& items, const QString& fileName);
void ExportH5p(const TExportItem& item, const QString& fileName);

// Writes items in the format; every format but Moodle takes exactly one.
void ExportQuestions(TExportFormat format, const std::vector<TExportItem>& items, const QString& fileName);
