// pqtool export: questions as a web page, a SCORM package, a Moodle quiz or
// H5P content, the format chosen by the output's extension or --format.

#include "CommandLine.h"
#include "Commands.h"

#include "export/Export.h"
#include "platform/Languages.h"
#include "questions/Question.h"

#include <QFileInfo>
#include <memory>

namespace {

constexpr const char* kUsage = "export FILE... OUT [--format html|scorm|moodle|h5p] [--lang CODE]";

struct TLoaded {
    std::unique_ptr<TQuestion> Question;
};

// "a, b, c or d"
QString OneOf(const QStringList& choices) {
    if (choices.size() < 2)
        return choices.join(QString());
    return choices.mid(0, choices.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
           choices.constLast();
}

int RunExport(const QStringList& args) {
    TCommandLine line("export");
    line.Value({"format"}, "NAME",
               QT_TRANSLATE_NOOP("pqtool", "html, scorm, moodle or h5p; without it, from OUT's extension"));
    line.Value({"lang"}, "CODE",
               QT_TRANSLATE_NOOP("pqtool", "the language of the texts around the question: en, de, fr, es, pl, ru, "
                                           "ar, or auto for the system's; English by default"));
    if (const auto status = line.Parse(args))
        return *status;
    QStringList files = line.Files();
    const QString formatName = line.Get("format");
    QString language = line.IsSet("lang") ? line.Get("lang") : QStringLiteral("en");
    if (files.size() < 2)
        return line.Wrong(QStringLiteral("give one or more question files and the file to write"));

    QStringList keys, extensions, several;
    for (const TExportFormatInfo& info : ExportFormats()) {
        keys << QString::fromUtf8(info.Key);
        extensions << QLatin1Char('.') + info.Extensions.constFirst();
        if (info.TakesSeveral)
            several << QStringLiteral("%1 (.%2)").arg(QString::fromUtf8(info.Name), info.Extensions.constFirst());
    }
    // "de_DE" and "pt-BR" name their language by the part before the country.
    language = language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (language == QLatin1String("auto"))
        language.clear(); // the system's language
    else if (!scn::IsShippedLanguage(language)) {
        QStringList codes;
        for (const scn::TLanguage& shipped : scn::ShippedLanguages())
            codes << shipped.Code;
        Err() << "pqtool export: unknown language '" << language << "' (" << codes.join(QStringLiteral(", "))
              << " or auto)\n";
        return 2;
    }
    // The texts the page, the package or the H5P content shows around the
    // question come in this language.
    scn::UseLanguage(language);
    const QString output = files.takeLast();
    std::optional<TExportFormat> format;
    if (!formatName.isEmpty()) {
        format = ExportFormatFromName(formatName);
        if (!format) {
            Err() << "pqtool export: unknown format '" << formatName << "' (" << OneOf(keys) << ")\n";
            return 2;
        }
    } else {
        format = ExportFormatFromFileName(output);
        if (!format) {
            Err() << "pqtool export: cannot tell the format from '" << QFileInfo(output).fileName() << "': end it in "
                  << OneOf(extensions) << ", or give --format\n";
            return 2;
        }
    }
    if (files.size() > 1 && !ExportFormatTakesSeveral(*format)) {
        Err() << "pqtool export: a " << ExportFormatName(*format) << " holds one question; only a "
              << OneOf(several) << " takes several\n";
        return 2;
    }
    for (const QString& file : files) {
        if (QFileInfo(file).absoluteFilePath() == QFileInfo(output).absoluteFilePath()) {
            Err() << "pqtool export: the output " << output << " is one of the questions\n";
            return 2;
        }
    }

    std::vector<TLoaded> loaded;
    std::vector<TExportItem> items;
    for (const QString& file : files) {
        TLoaded l{std::make_unique<TQuestion>()};
        try {
            l.Question->LoadFromFile(file);
        } catch (const Exception& e) {
            Err() << "pqtool export: " << file << ": " << e.Message << "\n";
            return 1;
        }
        items.push_back({QFileInfo(file).completeBaseName(), l.Question.get()});
        loaded.push_back(std::move(l));
    }
    try {
        ExportQuestions(*format, items, output);
    } catch (const Exception& e) {
        Err() << "pqtool export: " << (files.size() == 1 ? files.front() + ": " : QString()) << e.Message << "\n";
        return 1;
    }
    return 0;
}

} // namespace

PQTOOL_COMMAND("export", kUsage,
               "writes questions as a web page (.html), a SCORM 1.2 package (.zip), a Moodle quiz (.xml) "
               "or H5P content (.h5p)",
               RunExport);
