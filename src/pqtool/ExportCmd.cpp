// pqtool export: questions as a web page, a SCORM package, a Moodle quiz or
// H5P content, the format chosen by the output's extension or --format. One
// question gives one question's export; several question files, or a lesson
// file, give a lesson. On a terminal the command shows how far it is; Ctrl+C
// stops it and leaves nothing half written.

#include "CommandLine.h"
#include "Commands.h"

#include "export/Export.h"
#include "platform/Languages.h"
#include "questions/Lesson.h"

#include <QFileInfo>
#include <atomic>
#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

constexpr const char* kUsage =
    "export FILE... OUT [--format html|scorm|moodle|h5p] [--lang CODE] [--title TEXT]";
// The exit status of a command stopped by Ctrl+C, as shells report it.
constexpr int kInterrupted = 130;

// "a, b, c or d"
QString OneOf(const QStringList& choices) {
    if (choices.size() < 2)
        return choices.join(QString());
    return choices.mid(0, choices.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
           choices.constLast();
}

// Ctrl+C (or a TERM signal) asks the export to stop at its next step; the
// export then removes what it began to write. A second Ctrl+C ends the
// program at once.
std::atomic<bool> StopAsked{false};

extern "C" void AskToStop(int signal) {
    StopAsked = true;
    std::signal(signal, SIG_DFL);
}

// How far the export is, on one line of the terminal that is written over:
// "Exporting unit3.html:  40%  flower". Nothing when standard error is not a
// terminal (scripts, logs).
class TTerminalProgress {
public:
    explicit TTerminalProgress(const QString& output)
        : Output_(QFileInfo(output).fileName()), Shown_(isatty(STDERR_FILENO) == 1) {}
    ~TTerminalProgress() { Clear(); }

    bool Report(int done, int total, const QString& what) {
        if (StopAsked)
            return false;
        if (!Shown_)
            return true;
        const int percent = total > 0 ? int(qint64(done) * 100 / total) : 0;
        if (percent == Percent_ && what == What_)
            return true;
        Percent_ = percent;
        What_ = what;
        QString line =
            QStringLiteral("Exporting %1: %2%  %3").arg(Output_).arg(percent, 3).arg(what);
        if (line.size() > 78)
            line = line.left(77) + QChar(0x2026);
        Err() << "\r\x1b[K" << line;
        Err().flush();
        Dirty_ = true;
        return true;
    }
    void Clear() {
        if (!Dirty_)
            return;
        Err() << "\r\x1b[K";
        Err().flush();
        Dirty_ = false;
    }

private:
    QString Output_;
    bool Shown_;
    bool Dirty_ = false;
    int Percent_ = -1;
    QString What_;
};

int RunExport(const QStringList& args) {
    TCommandLine line("export");
    line.Value({"format"}, "NAME",
               QT_TRANSLATE_NOOP("pqtool",
                                 "html, scorm, moodle or h5p; without it, from OUT's extension"));
    line.Value(
        {"lang"}, "CODE",
        QT_TRANSLATE_NOOP("pqtool",
                          "the language of the texts around the question: en, de, fr, es, pl, ru, "
                          "ar, or auto for the system's; English by default"));
    line.Value({"title"}, "TEXT",
               QT_TRANSLATE_NOOP(
                   "pqtool", "the title of a lesson of several questions; without it, the lesson "
                             "file's title, or OUT's name"));
    if (const auto status = line.Parse(args))
        return *status;
    QStringList files = line.Files();
    const QString formatName = line.Get("format");
    QString language = line.IsSet("lang") ? line.Get("lang") : QStringLiteral("en");
    if (files.size() < 2)
        return line.Wrong(QStringLiteral(
            "give one or more question files, or a lesson file, and the file to write"));

    QStringList keys, extensions;
    for (const TExportFormatInfo& info : ExportFormats()) {
        keys << QString::fromUtf8(info.Key);
        extensions << QLatin1Char('.') + info.Extensions.constFirst();
    }
    // "de_DE" and "pt-BR" name their language by the part before the country.
    language = language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (language == QLatin1String("auto"))
        language.clear(); // the system's language
    else if (!scn::IsShippedLanguage(language)) {
        QStringList codes;
        for (const scn::TLanguage& shipped : scn::ShippedLanguages())
            codes << shipped.Code;
        Err() << "pqtool export: unknown language '" << language << "' ("
              << codes.join(QStringLiteral(", ")) << " or auto)\n";
        return 2;
    }
    // The texts the page, the package or the H5P content shows around the
    // questions come in this language.
    scn::UseLanguage(language);
    const QString output = files.takeLast();
    std::optional<TExportFormat> format;
    if (!formatName.isEmpty()) {
        format = ExportFormatFromName(formatName);
        if (!format) {
            Err() << "pqtool export: unknown format '" << formatName << "' (" << OneOf(keys)
                  << ")\n";
            return 2;
        }
    } else {
        format = ExportFormatFromFileName(output);
        if (!format) {
            Err() << "pqtool export: cannot tell the format from '" << QFileInfo(output).fileName()
                  << "': end it in " << OneOf(extensions) << ", or give --format\n";
            return 2;
        }
    }

    // A lesson file stands alone: its questions are the ones it names.
    QStringList lessons;
    for (const QString& file : files)
        if (QFileInfo(file).isFile() && TLesson::IsLessonFile(file))
            lessons << file;
    if (!lessons.isEmpty() && files.size() > 1) {
        Err() << "pqtool export: give one lesson file, or question files, not both\n";
        return 2;
    }
    TLesson lesson;
    if (!lessons.isEmpty()) {
        try {
            lesson.LoadFromFile(lessons.front());
        } catch (const Exception& e) {
            Err() << "pqtool export: " << e.Message << "\n";
            return 1;
        }
        if (lesson.Questions.isEmpty()) {
            Err() << "pqtool export: " << lessons.front() << ": the lesson holds no question\n";
            return 1;
        }
    }
    const QStringList questions = lessons.isEmpty() ? files : lesson.Questions;
    const QString target = QFileInfo(output).absoluteFilePath();
    for (const QString& file : questions + lessons) {
        if (QFileInfo(file).absoluteFilePath() == target) {
            Err() << "pqtool export: the output " << output << " is one of the files to export\n";
            return 2;
        }
    }

    StopAsked = false;
    struct TSignals {
        TSignals() {
            std::signal(SIGINT, AskToStop);
            std::signal(SIGTERM, AskToStop);
        }
        ~TSignals() {
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
        }
    } stopOnSignals;
    TTerminalProgress terminal(output);
    // The errors of one question file name it, as they always did.
    const QString prefix = lessons.isEmpty() && questions.size() == 1
                               ? questions.front() + QStringLiteral(": ")
                               : QString();
    TExportOptions options;
    options.Title = line.Get("title");
    try {
        if (!lessons.isEmpty()) {
            options.Progress = [&terminal](int done, int total, const QString& what) {
                return terminal.Report(done, total, what);
            };
            ExportLesson(*format, lesson, output, options);
        } else {
            // Reading the files is half the work, exporting them the other half.
            const int count = int(questions.size());
            const int total = (2 * count + 1) * 100;
            const std::vector<TLessonQuestion> read = LoadQuestionFiles(
                questions, 0, [&terminal, total](int done, int, const QString& what) {
                    return terminal.Report(done * 100, total, what);
                });
            options.Progress = [&terminal, total, count](int done, int, const QString& what) {
                return terminal.Report(count * 100 + done, total, what);
            };
            if (read.size() == 1) {
                if (!read.front().Question)
                    throw Exception(read.front().Error);
                ExportQuestions(*format, {{read.front().Name, read.front().Question.get()}}, output,
                                options);
            } else {
                ExportLessonQuestions(*format, read, output, options);
            }
        }
    } catch (const ECancelled&) {
        terminal.Clear();
        Err() << "pqtool export: stopped; " << output << " was not written\n";
        return kInterrupted;
    } catch (const Exception& e) {
        terminal.Clear();
        for (const QString& message : e.Message.split(QLatin1Char('\n')))
            Err() << "pqtool export: " << prefix << message << "\n";
        return 1;
    }
    return 0;
}

} // namespace

PQTOOL_COMMAND("export", kUsage,
               "writes questions, or a lesson (a .pqlesson file, or several questions), as a web "
               "page (.html), a "
               "SCORM 1.2 package (.zip), a Moodle quiz (.xml) or H5P content (.h5p)",
               RunExport);
