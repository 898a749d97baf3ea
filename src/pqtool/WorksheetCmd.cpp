// pqtool worksheet: printed worksheets of one or more questions as one PDF
// file, one page per question, drawn exactly as the editor prints them.

#include "Commands.h"

#include "printing/PgSizeUtils.h"
#include "questions/RA3Questions.h"
#include "questions/Worksheet.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cstdio>
#include <unistd.h>

namespace {

struct TWorksheetOptions {
    QStringList Files;
    QString Output;
    bool Answers = false;
    TWorksheetLayout Layout = wlDefault;
    bool Landscape = false;
    bool Lines = true;
    QPageSize::PageSizeId Paper = QPageSize::A4;
    int Dpi = 600;
};

constexpr int kMinDpi = 72;
constexpr int kMaxDpi = 2400;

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
bool ParseArguments(const QStringList& args, TWorksheetOptions& o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&](QString& out) {
            if (i + 1 >= args.size()) {
                Err() << "pqtool worksheet: " << a << " needs a value\n";
                return false;
            }
            out = args[++i];
            return true;
        };
        QString v;
        if (a == "-o" || a == "--output") {
            if (!value(o.Output))
                return false;
        } else if (a == "--answers") {
            o.Answers = true;
        } else if (a == "--landscape") {
            o.Landscape = true;
        } else if (a == "--no-lines") {
            o.Lines = false;
        } else if (a == "--layout") {
            if (!value(v))
                return false;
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
        } else if (a == "--paper") {
            if (!value(v))
                return false;
            if (!FindPaper(v, o.Paper)) {
                Err() << "pqtool worksheet: unknown paper size '" << v << "' (A4, A3, A5, Letter, Legal, ...)\n";
                return false;
            }
        } else if (a == "--dpi") {
            if (!value(v))
                return false;
            bool ok = false;
            o.Dpi = v.toInt(&ok);
            if (!ok || o.Dpi < kMinDpi || o.Dpi > kMaxDpi) {
                Err() << "pqtool worksheet: --dpi takes a whole number from " << kMinDpi << " to " << kMaxDpi
                      << "\n";
                return false;
            }
        } else if (a.startsWith('-') && a.size() > 1) {
            Err() << "pqtool worksheet: unknown option '" << a << "'\n";
            return false;
        } else {
            o.Files << a;
        }
    }
    if (o.Files.isEmpty() || o.Output.isEmpty()) {
        Err() << "pqtool worksheet: " << (o.Files.isEmpty() ? "no question files given" : "no output file (-o OUT.pdf)")
              << "\n";
        return false;
    }
    return true;
}

int RunWorksheet(const QStringList& args) {
    TWorksheetOptions o;
    if (!ParseArguments(args, o)) {
        Err() << "Usage: pqtool worksheet FILE... -o OUT.pdf [--answers] [--layout default|centre|fit] "
                 "[--landscape] [--no-lines] [--paper A4|Letter|...] [--dpi D]\n";
        return 2;
    }

    // The PDF is written to a temporary file and put in place only when at
    // least one page was drawn, so a failed run never leaves half a file or
    // destroys an earlier one.
    QSaveFile out(o.Output);
    if (!out.open(QIODevice::WriteOnly)) {
        Err() << "pqtool worksheet: cannot write " << o.Output << ": " << out.errorString() << "\n";
        return 1;
    }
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
    if (!GetPageMetrics(writer.pageLayout(), o.Dpi, o.Dpi, &metrics)) {
        Err() << "pqtool worksheet: the page size cannot be used\n";
        return 1;
    }
    GetPageLayout(metrics, false, &page);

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
        TImageCanvas canvas(96); // the label font and the screen the question was made on
        TPicQuestionEX question;
        question.Canvas = &canvas;
        try {
            question.LoadFromFile(file);
        } catch (const Exception& e) {
            if (showProgress)
                Err() << "\n";
            Err() << "pqtool worksheet: " << file << ": " << e.Message << " (skipped)\n";
            ++failed;
            continue;
        }
        if (!question.Picture.HasGraphic()) {
            if (showProgress)
                Err() << "\n";
            Err() << "pqtool worksheet: " << file << ": the question has no picture; its page is empty\n";
        }
        if (pages == 0) {
            if (!painter.begin(&writer)) {
                Err() << "pqtool worksheet: cannot write " << o.Output << "\n";
                return 1;
            }
        } else {
            writer.newPage();
        }
        try {
            DrawWorksheet(question, painter, {o.Dpi, o.Dpi}, page.LayoutRect, true, o.Layout, o.Answers, o.Lines);
        } catch (const Exception& e) {
            Err() << "pqtool worksheet: " << file << ": " << e.Message << "\n";
            ++failed;
        }
        ++pages;
    }
    if (showProgress)
        Err() << "\n";

    if (pages == 0) {
        out.cancelWriting();
        Err() << "pqtool worksheet: no worksheet written\n";
        return 1;
    }
    painter.end();
    if (!out.commit()) {
        Err() << "pqtool worksheet: cannot write " << o.Output << ": " << out.errorString() << "\n";
        return 1;
    }
    return failed ? 1 : 0;
}

} // namespace

PQTOOL_COMMAND("worksheet",
               "worksheet FILE... -o OUT.pdf [--answers] [--layout default|centre|fit] [--landscape] "
               "[--no-lines] [--paper A4|Letter|...] [--dpi D]",
               "Writes the printed worksheets of the questions into one PDF file, one page each "
               "(student sheets with the word list, or answer sheets with --answers).",
               RunWorksheet);
