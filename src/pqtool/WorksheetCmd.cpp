// pqtool worksheet: printed worksheets of one or more questions as one PDF
// file, drawn exactly as the editor prints them: one page per question, or a
// class set of each (student sheets, their cut-out labels, the answer key).

#include "CommandLine.h"
#include "Commands.h"

#include "printing/PageLayout.h"
#include "questions/Question.h"
#include "questions/Worksheet.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr const char* kUsage =
    "worksheet FILE... -o OUT.pdf [--answers] [--layout default|centre|fit] [--landscape] [--no-lines] "
    "[--paper A4|Letter|...] [--dpi D] [--words label|alpha|shuffle[:SEED]] [--name-line] [--copies N] "
    "[--with-key] [--cut-out]";

// Defaults apply when an option is absent: A4 portrait, 600 dpi, lines drawn, question at the top
// left. Answers is copied into Set.AnswerSheets once the arguments are checked.
struct TToolOptions {
    QStringList Files;
    QString Output;
    bool Answers = false;
    TWorksheetLayout Layout = wlDefault;
    bool Landscape = false;
    bool Lines = true;
    QPageSize::PageSizeId Paper = QPageSize::A4;
    int Dpi = 600;
    TWorksheetOptions Sheet;
    TClassSet Set;
};

// Accepted ranges for --dpi and --copies, both inclusive.
constexpr int kMinDpi = 72;
constexpr int kMaxDpi = 2400;
constexpr int kMaxCopies = 1000;

// --words label|alpha|shuffle[:SEED]
bool ParseWordOrder(const QString& v, TWorksheetOptions& o) {
    if (v == "label") {
        o.WordOrder = TWordOrder::LabelOrder;
        return true;
    }
    if (v == "alpha") {
        o.WordOrder = TWordOrder::AToZ;
        return true;
    }
    // The seed follows the eight characters of shuffle:, so shuffle:42 gives seed 42; shuffle and
    // shuffle: both keep seed 0, and a seed that is not a whole number answers false after
    // WordOrder has already been set.
    if (v == "shuffle" || v.startsWith("shuffle:")) {
        o.WordOrder = TWordOrder::Shuffled;
        o.Seed = 0;
        if (v.size() > 8) {
            bool ok = false;
            o.Seed = v.mid(8).toULongLong(&ok);
            return ok;
        }
        return true;
    }
    return false;
}

// Tries each page size id in turn, skipping Custom, and compares the name with each id's key and
// name regardless of case, so a4 and Letter both work; the first match wins, and id is left
// unchanged when nothing matches.
bool FindPaper(const QString& name, QPageSize::PageSizeId& id) {
    for (int i = 0; i <= int(QPageSize::LastPageSize); ++i) {
        const auto candidate = QPageSize::PageSizeId(i);
        if (candidate == QPageSize::Custom)
            continue;
        if (QPageSize::key(candidate).compare(name, Qt::CaseInsensitive) == 0 ||
            QPageSize::name(candidate).compare(name, Qt::CaseInsensitive) == 0) {
            id = candidate;
            return true;
        }
    }
    return false;
}

// Reads the arguments; on a mistake says what is wrong and answers false.
bool ParseArguments(const TCommandLine& line, TToolOptions& o) {
    // All values are read before any check; the checks then run in a fixed order, and the first
    // mistake found is the one reported: word order, copies, layout, paper, dpi, the --answers
    // conflict, then the missing files or output.
    o.Files = line.Files();
    o.Output = line.Get("o");
    o.Answers = line.IsSet("answers");
    o.Sheet.NameLine = line.IsSet("name-line");
    o.Set.AnswerKey = line.IsSet("with-key");
    o.Set.CutOut = line.IsSet("cut-out");
    o.Landscape = line.IsSet("landscape");
    o.Lines = !line.IsSet("no-lines");
    if (line.IsSet("words")) {
        const QString v = line.Get("words");
        if (!ParseWordOrder(v, o.Sheet)) {
            Err() << "pqtool worksheet: unknown word order '" << v
                  << "' (label, alpha, shuffle or shuffle:SEED with a whole number SEED)\n";
            return false;
        }
    }
    if (line.IsSet("copies")) {
        bool ok = false;
        o.Set.Copies = line.Get("copies").toInt(&ok);
        if (!ok || o.Set.Copies < 1 || o.Set.Copies > kMaxCopies) {
            Err() << "pqtool worksheet: --copies takes a whole number from 1 to " << kMaxCopies << "\n";
            return false;
        }
    }
    if (line.IsSet("layout")) {
        const QString v = line.Get("layout");
        if (v == "default")
            o.Layout = wlDefault;
        else if (v == "centre" || v == "center")
            o.Layout = wlCentre;
        else if (v == "fit")
            o.Layout = wlFitToPage;
        else {
            Err() << "pqtool worksheet: unknown layout '" << v << "' (default, centre or fit)\n";
            return false;
        }
    }
    if (line.IsSet("paper")) {
        const QString v = line.Get("paper");
        if (!FindPaper(v, o.Paper)) {
            Err() << "pqtool worksheet: unknown paper size '" << v << "' (A4, A3, A5, Letter, Legal, ...)\n";
            return false;
        }
    }
    if (line.IsSet("dpi")) {
        bool ok = false;
        o.Dpi = line.Get("dpi").toInt(&ok);
        if (!ok || o.Dpi < kMinDpi || o.Dpi > kMaxDpi) {
            Err() << "pqtool worksheet: --dpi takes a whole number from " << kMinDpi << " to " << kMaxDpi
                  << "\n";
            return false;
        }
    }
    // When both --with-key and --cut-out are given, the message names --with-key.
    if (o.Answers && (o.Set.AnswerKey || o.Set.CutOut)) {
        Err() << "pqtool worksheet: " << (o.Set.AnswerKey ? "--with-key" : "--cut-out")
              << " goes with student sheets, not with --answers\n";
        return false;
    }
    o.Set.AnswerSheets = o.Answers;
    if (o.Files.isEmpty() || o.Output.isEmpty()) {
        Err() << "pqtool worksheet: " << (o.Files.isEmpty() ? "no question files given" : "no output file (-o OUT.pdf)")
              << "\n";
        return false;
    }
    return true;
}

int RunWorksheet(const QStringList& args) {
    TCommandLine line("worksheet");
    line.Value({"o", "output"}, "OUT.pdf", QT_TRANSLATE_NOOP("pqtool", "the PDF file to write"))
        .Flag({"answers"}, QT_TRANSLATE_NOOP("pqtool", "answer sheets (words in the boxes) instead of student sheets"))
        .Value({"layout"}, "default|centre|fit",
               QT_TRANSLATE_NOOP("pqtool", "the question at the top left, centred, or as large as the page takes"))
        .Flag({"landscape"}, QT_TRANSLATE_NOOP("pqtool", "landscape pages"))
        .Flag({"no-lines"}, QT_TRANSLATE_NOOP("pqtool", "no lines from the boxes to the picture"))
        .Value({"paper"}, "NAME", QT_TRANSLATE_NOOP("pqtool", "the paper size: A4 (the default), Letter, A3, ..."))
        .Value({"dpi"}, "D", QT_TRANSLATE_NOOP("pqtool", "the PDF's pixels per inch (600 by default)"))
        .Value({"words"}, "label|alpha|shuffle[:SEED]",
               QT_TRANSLATE_NOOP("pqtool", "the order of the word list: label order, A to Z, or shuffled"))
        .Flag({"name-line"}, QT_TRANSLATE_NOOP("pqtool", "a line for the pupil's name, class and date"))
        .Value({"copies"}, "N", QT_TRANSLATE_NOOP("pqtool", "student sheets of each question (1 to 1000)"))
        .Flag({"with-key"}, QT_TRANSLATE_NOOP("pqtool", "the answer sheet after each question's student sheets"))
        .Flag({"cut-out"}, QT_TRANSLATE_NOOP("pqtool", "after each student sheet, its words to cut out and stick"));
    if (const auto status = line.Parse(args))
        return *status;
    TToolOptions o;
    if (!ParseArguments(line, o))
        return line.Usage();

    // The PDF is written to a temporary file and put in place only when at
    // least one page was drawn, so a failed run never leaves half a file or
    // destroys an earlier one.
    QSaveFile out(o.Output);
    // The output is opened before any question is read, so an unwritable path fails before any
    // drawing.
    if (!out.open(QIODevice::WriteOnly)) {
        Err() << "pqtool worksheet: cannot write " << o.Output << ": " << out.errorString() << "\n";
        return 1;
    }
    // The PDF writer writes into the save file, so every page goes to its temporary file until
    // commit.
    QPdfWriter writer(&out);
    writer.setCreator(QStringLiteral("pqtool"));
    writer.setTitle(QStringLiteral("Worksheets"));
    writer.setResolution(o.Dpi);
    // A PDF page has no unprintable edge: the whole sheet is the printable
    // area, and the sheet's usual 5 mm inset applies from the paper's edge.
    writer.setPageLayout(QPageLayout(QPageSize(o.Paper), o.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    TPageMetrics metrics;
    TPageLayout page;
    // The metrics use the PDF's resolution on both axes; on failure the save file is never
    // committed and is discarded when it goes out of scope.
    if (!GetPageMetrics(writer.pageLayout(), o.Dpi, o.Dpi, &metrics)) {
        Err() << "pqtool worksheet: the page size cannot be used\n";
        return 1;
    }
    GetPageLayout(metrics, false, &page);

    // Progress shows only for more than one file and only when stderr is a terminal: \r returns to
    // the start of the line and the ANSI sequence \x1b[K clears what is left of the previous name.
    const bool showProgress = o.Files.size() > 1 && isatty(fileno(stderr));
    QPainter painter;
    int pages = 0;
    int failed = 0;
    for (int i = 0; i < o.Files.size(); ++i) {
        const QString& file = o.Files[i];
        if (showProgress) {
            Err() << "\r[" << (i + 1) << "/" << o.Files.size() << "] " << QFileInfo(file).fileName() << "\x1b[K";
            Err().flush();
        }
        TQuestion question; // laid out for a screen of 96 pixels per inch
        try {
            question.LoadFromFile(file);
        } catch (const Exception& e) {
            // A newline first ends the progress line so the message is not overwritten by the next
            // one.
            if (showProgress)
                Err() << "\n";
            Err() << "pqtool worksheet: " << file << ": " << e.Message << " (skipped)\n";
            ++failed;
            continue;
        }
        // A question without a picture only gets a warning; it is still drawn and its pages count.
        if (!question.Picture.HasGraphic()) {
            if (showProgress)
                Err() << "\n";
            Err() << "pqtool worksheet: " << file << ": the question has no picture; its page is empty\n";
        }
        // The painter is begun only for the first question that loads, which also begins the PDF's
        // first page; a run where every file fails never begins one and ends with pages still 0.
        if (pages == 0 && !painter.begin(&writer)) {
            Err() << "pqtool worksheet: cannot write " << o.Output << "\n";
            return 1;
        }
        // blankPage is true only before the first question's pages. It is passed to DrawClassSet,
        // and when drawing throws while it is false, the page begun for the question is counted in
        // pages, as that page is already in the file.
        bool blankPage = pages == 0;
        try {
            // DrawClassSet answers the number of pages it drew; it gets the same resolution on
            // both axes, matching the writer's.
            pages += DrawClassSet(question, painter, writer, {o.Dpi, o.Dpi}, page.LayoutRect, true, o.Layout, o.Lines,
                                  o.Sheet, o.Set, blankPage);
        } catch (const Exception& e) {
            Err() << "pqtool worksheet: " << file << ": " << e.Message << "\n";
            // A failed question is counted, but the loop goes on with the next file.
            ++failed;
            if (!blankPage)
                ++pages; // the page begun for it is in the file
        }
    }
    if (showProgress)
        Err() << "\n";

    // With no page drawn the temporary file is dropped, so an earlier file at the output path is
    // kept.
    if (pages == 0) {
        out.cancelWriting();
        Err() << "pqtool worksheet: no worksheet written\n";
        return 1;
    }
    // The painter must end before commit, because ending it finishes the PDF in the temporary file
    // that commit puts in place.
    painter.end();
    if (!out.commit()) {
        Err() << "pqtool worksheet: cannot write " << o.Output << ": " << out.errorString() << "\n";
        return 1;
    }
    // A file that failed makes the exit code 1 even though the PDF with the other questions was
    // written.
    return failed ? 1 : 0;
}

} // namespace

PQTOOL_COMMAND("worksheet", kUsage,
               "Writes the printed worksheets of the questions into one PDF file, one page each "
               "(student sheets with the word list, or answer sheets with --answers); --copies N "
               "student sheets of each question, followed by its answer sheet with --with-key and each by "
               "its cut-out labels with --cut-out.",
               RunWorksheet);
