// pqtool export: questions as a web page, a SCORM package, a Moodle quiz or
// H5P content, the format chosen by the output's extension or --format.

#include "Commands.h"

#include "export/Export.h"
#include "platform/Canvas.h"
#include "platform/Languages.h"
#include "questions/Question.h"

#include <QFileInfo>
#include <memory>

namespace {

constexpr const char* kUsage = "export FILE... OUT [--format html|scorm|moodle|h5p] [--lang CODE]";

struct TLoaded {
    std::unique_ptr<TImageCanvas> Canvas;
    std::unique_ptr<TQuestion> Question;
};

int RunExport(const QStringList& args) {
    QStringList files;
    QString formatName;
    QString language = QStringLiteral("en");
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--format") {
            if (i + 1 >= args.size()) {
                Err() << "pqtool export: --format needs a value\n";
                Err() << "Usage: pqtool " << kUsage << "\n";
                return 2;
            }
            formatName = args[++i];
        } else if (a.startsWith("--format=")) {
            formatName = a.mid(9);
        } else if (a == "--lang" || a.startsWith("--lang=")) {
            if (a == "--lang" && i + 1 >= args.size()) {
                Err() << "pqtool export: --lang needs a value\n";
                Err() << "Usage: pqtool " << kUsage << "\n";
                return 2;
            }
            language = a == "--lang" ? args[++i] : a.mid(7);
        } else if (a.startsWith('-') && a.size() > 1) {
            Err() << "pqtool export: unknown option '" << a << "'\n";
            Err() << "Usage: pqtool " << kUsage << "\n";
            return 2;
        } else {
            files << a;
        }
    }
    if (files.size() < 2) {
        Err() << "pqtool export: give one or more question files and the file to write\n";
        Err() << "Usage: pqtool " << kUsage << "\n";
        return 2;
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
            Err() << "pqtool export: unknown format '" << formatName << "' (html, scorm, moodle or h5p)\n";
            return 2;
        }
    } else {
        format = ExportFormatFromFileName(output);
        if (!format) {
            Err() << "pqtool export: cannot tell the format from '" << QFileInfo(output).fileName()
                  << "': end it in .html, .zip, .xml or .h5p, or give --format\n";
            return 2;
        }
    }
    if (files.size() > 1 && !ExportFormatTakesSeveral(*format)) {
        Err() << "pqtool export: a " << ExportFormatName(*format)
              << " holds one question; only a Moodle quiz (.xml) takes several\n";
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
        TLoaded l{std::make_unique<TImageCanvas>(96), std::make_unique<TQuestion>()};
        l.Question->Canvas = l.Canvas.get();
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
               "or H5P content (.h5p); --lang: the language of the texts around the question (en, de, fr, es, pl, ru, "
               "ar, or auto for the system's; English by default)",
               RunExport);
