// What makes a worksheet ready to hand out: the order of the words, the name
// line, the cut-out labels sheet and the pages of a class set.

#include "Worksheet.h"

#include "Question.h"
#include "platform/Errors.h"
#include "platform/Rounding.h"
#include "platform/TextGuard.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <limits>

// Supplies what makes the sheets ready to hand out: the order of the words, the heading font and
// name line, the cut-out pieces and the page sequence of a class set. Word order works on label
// indices. Shuffles are made repeatable by seeding splitmix64 from an FNV-1a key of the question's
// words and boxes, mixed with the caller's seed. Cut-out pieces are sized by rebuilding the
// student sheet's metrics, so CutOutPages and DrawCutOutPage rely on WorksheetQuestionRect and
// WorksheetMetrics giving the same numbers on every call. DrawClassSet counts the cut-out pages,
// lists the pages with ClassSetPages and draws each through DrawSheetPage.
const char* const kWorksheetNameLine = QT_TRANSLATE_NOOP("Worksheet", "Name: ________  Class: ________  Date: ________");
const char* const kCutOutHeading = QT_TRANSLATE_NOOP("Worksheet", "Cut out the words and stick each one in its box:");

namespace {

using scn::MulDiv;
using scn::RoundHalfEven;

int ClampInt(int64_t v) {
    return int(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

QRectF ToRectF(const TRect& r) { return QRectF(r.Left, r.Top, r.Width(), r.Height()); }

// splitmix64: a small generator that gives the same numbers everywhere, so a
// shuffle printed here matches one printed on any other machine.
uint64_t NextRandom(uint64_t& state) {
    // The state advances on every call, so successive calls walk one fixed sequence from a given
    // start.
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// FNV-1a over the words and boxes: the same question always gives the same
// key, another question (other words, or the same words elsewhere) another.
uint64_t QuestionKey(const TQuestion& question) {
    uint64_t h = 0xCBF29CE484222325ULL;
    // Each value is fed one byte at a time, lowest byte first, so the key does not depend on the
    // machine's byte order.
    auto add = [&h](uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 0x100000001B3ULL;
        }
    };
    for (const auto& entry : question.Labels) {
        if (!entry.Spot)
            continue;
        // Characters go in as 16-bit units. The end marker keeps word boundaries apart, so "ab"
        // then "c" hashes different bytes from "a" then "bc".
        for (const QChar c : entry.Spot->Text)
            add(c.unicode(), 2);
        add(0xFFFF, 2); // end of the word
        const TRect& b = entry.Spot->Box;
        // Box edges go in as four bytes each, so moving a box changes the bytes hashed even when
        // the words stay the same.
        for (const int32_t v : {b.Left, b.Top, b.Right, b.Bottom})
            add(uint32_t(v), 4);
    }
    return h;
}

// A label's box as the sheet with metrics m draws it.
TRect SheetBox(const TWorksheetMetrics& m, const TRect& box) {
    const TRect& a = m.Area;
    // Same arithmetic as the box drawing in DrawWorksheet: scale by Sx and Sy, offset by the
    // area's corner, round half to even.
    return {RoundHalfEven(static_cast<long double>(box.Left) * m.Sx + a.Left),
            RoundHalfEven(static_cast<long double>(box.Top) * m.Sy + a.Top),
            RoundHalfEven(static_cast<long double>(box.Right) * m.Sx + a.Left),
            RoundHalfEven(static_cast<long double>(box.Bottom) * m.Sy + a.Top)};
}

// The label font at its print size, as the answer sheet writes the words.
QFont PrintedLabelFont(const TQuestion& question, const TPrinterResolution& printer, TWorksheetLayout layout,
                       float k) {
    const TFont labelFont = question.LabelFont;
    int height = labelFont.Height(printer.Y); // negated without overflow
    // As in DrawWorksheet, Fit to page scales the height by k and truncates toward zero.
    if (layout == wlFitToPage)
        height = scn::Trunc(static_cast<long double>(height) * k);
    return labelFont.ToQFont(printer.Y, height);
}

// One line of the heading font and half a line below it.
int HeadingBandHeight(const TPrinterResolution& printer) {
    const int line = QFontMetrics(WorksheetHeadingFont(printer)).height();
    // Example: a 50-pixel line gives a band of 50 + 25 = 75. An odd height loses the half pixel,
    // so 51 gives 76.
    return line + line / 2;
}

} // namespace

// ---------------------------------------------------------------------------
// Word order

std::vector<int> WorksheetWordOrder(const TQuestion& question, TWordOrder order, uint64_t seed) {
    // Indices of labels that have a spot, in label order. This is the LabelOrder result and the
    // starting point of the other orders.
    std::vector<int> labels;
    for (int i = 0; i < int(question.Labels.size()); ++i)
        if (question.Labels[size_t(i)].Spot)
            labels.push_back(i);
    auto word = [&question](int i) -> const QString& { return question.Labels[size_t(i)].Spot->Text; };

    if (order == TWordOrder::AToZ) {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // A stable sort keeps words that compare equal ignoring case, and exact duplicates, in
        // their label order.
        std::stable_sort(labels.begin(), labels.end(),
                         [&](int a, int b) { return collator.compare(word(a), word(b)) < 0; });
    } else if (order == TWordOrder::Shuffled && labels.size() > 1) {
        // Words are compared by text, not by index, so swapping two identical words still counts
        // as the label order.
        const auto sameWords = [&](const std::vector<int>& x) {
            return std::equal(x.begin(), x.end(), labels.begin(), [&](int a, int b) { return word(a) == word(b); });
        };
        // When every word is the same, no order can differ from the label order, so the first
        // shuffle is taken.
        const bool allAlike =
            std::all_of(labels.begin(), labels.end(), [&](int i) { return word(i) == word(labels[0]); });
        // The state combines the question key with the first splitmix64 output of the seed, so the
        // same question and seed always give the same order.
        uint64_t state = QuestionKey(question);
        state ^= NextRandom(seed);
        std::vector<int> mixed = labels;
        // A shuffle that happens to give the label order back would give the
        // answers away: shuffle again (a rotation by one if that keeps on).
        for (int attempt = 0; attempt < 32; ++attempt) {
            // A Fisher–Yates pass swaps each position, from the last down, with a random one at or
            // before it. Later attempts mix the already shuffled vector further.
            for (size_t i = mixed.size() - 1; i > 0; --i)
                std::swap(mixed[i], mixed[size_t(NextRandom(state) % (i + 1))]);
            if (allAlike || !sameWords(mixed))
                return mixed;
        }
        // After 32 shuffles that all read as the label order, a left rotation by one moves the
        // first word to the end, so words A, B become B, A.
        std::rotate(labels.begin(), labels.begin() + 1, labels.end());
    }
    return labels;
}

QStringList WorksheetWords(const TQuestion& question, TWordOrder order, uint64_t seed) {
    QStringList words;
    for (const int i : WorksheetWordOrder(question, order, seed))
        words << question.Labels[size_t(i)].Spot->Text;
    return words;
}

QString WorksheetWordList(const TQuestion& question, const TWorksheetOptions& options) {
    // Label order defers to the one-argument overload. The other orders build the same heading and
    // "; " separators from the reordered words.
    if (options.WordOrder == TWordOrder::LabelOrder)
        return WorksheetWordList(question);
    QString list = QCoreApplication::translate("Worksheet", "Label the diagram using the following words:") + QStringLiteral("\r\n");
    for (const QString& w : WorksheetWords(question, options.WordOrder, options.Seed))
        list += w + QStringLiteral("; ");
    return list;
}

// ---------------------------------------------------------------------------
// Name line

QFont WorksheetHeadingFont(const TPrinterResolution& printer) {
    const TFont font{QStringLiteral("Arial"), 10, fsBold, clBlack};
    // The point size is passed as a negated pixel height: 10 points at 600 ppi is MulDiv(10, 600,
    // 72), 83 pixels.
    return font.ToQFont(printer.Y, -MulDiv(10, printer.Y, 72));
}

TRect WorksheetNameLineBand(const TRect& layoutRect, const TPrinterResolution& printer) {
    // The band is the layout rectangle's top strip, HeadingBandHeight high, with its bottom
    // clamped to int.
    return {layoutRect.Left, layoutRect.Top, layoutRect.Right,
            ClampInt(int64_t(layoutRect.Top) + HeadingBandHeight(printer))};
}

TRect WorksheetBodyRect(const TRect& layoutRect, const TPrinterResolution& printer, bool printText,
                        const TWorksheetOptions& options) {
    // Answer sheets and sheets without the option get the whole rectangle. Otherwise the body
    // starts at the band's bottom, and its bottom is raised to that top when the rectangle is
    // shorter than the band.
    if (printText || !options.NameLine)
        return layoutRect;
    const int top = WorksheetNameLineBand(layoutRect, printer).Bottom;
    return {layoutRect.Left, top, layoutRect.Right, std::max(top, layoutRect.Bottom)};
}

void DrawWorksheetNameLine(QPainter& canvas, const TPrinterResolution& printer, const TRect& layoutRect) {
    const TRect band = WorksheetNameLineBand(layoutRect, printer);
    canvas.setFont(WorksheetHeadingFont(printer));
    canvas.setPen(QColor(Qt::black));
    canvas.setBrush(Qt::NoBrush);
    // The clip set after the text stays on the painter, so the caller saves before calling and
    // restores afterwards, as DrawWorksheet does.
    scn::DrawTextGuarded(canvas, ToRectF(band), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    QCoreApplication::translate("Worksheet", kWorksheetNameLine));
    // Everything below the band, as far as any page reaches.
    constexpr double kFar = 1e7;
    canvas.setClipRect(QRectF(-kFar, band.Bottom, 2 * kFar, kFar), Qt::IntersectClip);
}

// ---------------------------------------------------------------------------
// Cut-out labels

std::vector<std::vector<TCutOutPiece>> CutOutPages(const TQuestion& question, const TPrinterResolution& printer,
                                                   const TRect& layoutRect, TWorksheetLayout layout,
                                                   const TWorksheetOptions& options) {
    std::vector<std::vector<TCutOutPiece>> pages;
    // Without a picture there is no student sheet to measure, so there are no pieces and no pages.
    if (!question.Picture.HasGraphic())
        return pages;
    // The boxes are measured on the student sheet these pieces go with.
    const TRect body = WorksheetQuestionRect(question, layoutRect, printer, false, options);
    const TWorksheetMetrics m = WorksheetMetrics(question, printer, body, layout);
    // At 600 ppi the gap is 75 pixels each way, and never less than 1.
    const int64_t gapX = std::max(1, printer.X / 8); // an eighth of an inch between pieces
    const int64_t gapY = std::max(1, printer.Y / 8);
    const int64_t left = layoutRect.Left;
    // Pieces start below a heading band, leaving room for the heading that DrawCutOutPage writes
    // at the top of the layout rectangle.
    const int64_t top = int64_t(layoutRect.Top) + HeadingBandHeight(printer);
    int64_t x = left;
    int64_t y = top;
    int64_t rowHeight = 0;
    // Pieces always follow the shuffled order with options.Seed, whatever options.WordOrder says.
    for (const int i : WorksheetWordOrder(question, TWordOrder::Shuffled, options.Seed)) {
        const TLabel& spot = *question.Labels[size_t(i)].Spot;
        const TRect b = SheetBox(m, spot.Box);
        const int64_t w = int64_t(b.Right) - b.Left;
        const int64_t h = int64_t(b.Bottom) - b.Top;
        // Boxes with no area on the sheet are left out, so a question whose boxes all collapse
        // gives no pages.
        if (w <= 0 || h <= 0)
            continue;
        // The first page is opened only when a piece is about to be placed on it.
        if (pages.empty())
            pages.emplace_back();
        // Example: with a 75 gap, pieces 400 wide in a row from 0 to 1000 sit at 0 and 475, and
        // the third would end at 1350, so it wraps. A piece first in its row never wraps, so one
        // wider than the page gets a row of its own.
        if (x > left && x + w > layoutRect.Right) { // next row
            x = left;
            y += rowHeight + gapY;
            rowHeight = 0;
        }
        // A piece that would pass the bottom starts a new page unless the current page is still
        // empty, so an oversize piece gets a page of its own.
        if (!pages.back().empty() && y + h > layoutRect.Bottom) { // next page
            pages.emplace_back();
            x = left;
            y = top;
            rowHeight = 0;
        }
        pages.back().push_back({i, spot.Text, {ClampInt(x), ClampInt(y), ClampInt(x + w), ClampInt(y + h)}});
        x += w + gapX;
        rowHeight = std::max(rowHeight, h);
    }
    return pages;
}

void DrawCutOutPage(const TQuestion& question, QPainter& canvas, const TPrinterResolution& printer,
                    const TRect& layoutRect, TWorksheetLayout layout, const TWorksheetOptions& options, int page) {
    // The pages are computed again here, so the pieces match those DrawClassSet counted when the
    // arguments are the same.
    const auto pages = CutOutPages(question, printer, layoutRect, layout, options);
    // An index outside the pages draws nothing, not even the heading.
    if (page < 0 || page >= int(pages.size()))
        return;
    // Metrics are rebuilt as in CutOutPages, giving the pen unit and font factor K of the matching
    // student sheet.
    const TWorksheetMetrics m =
        WorksheetMetrics(question, printer, WorksheetQuestionRect(question, layoutRect, printer, false, options), layout);
    canvas.save();
    canvas.setFont(WorksheetHeadingFont(printer));
    canvas.setPen(QColor(Qt::black));
    canvas.setBrush(Qt::NoBrush);
    // The heading goes at the top of the layout rectangle, in the band that CutOutPages left free.
    scn::DrawTextGuarded(canvas, ToRectF(layoutRect), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    QCoreApplication::translate("Worksheet", kCutOutHeading));

    QPen cut(QColor(Qt::black), m.PenUnit, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
    const QFont font = PrintedLabelFont(question, printer, layout, m.K);
    const TFont labelFont = question.LabelFont;
    const QColor textColour = ColorToQColor(labelFont.Color);
    for (const TCutOutPiece& piece : pages[size_t(page)]) {
        canvas.setPen(cut);
        canvas.drawRect(piece.Box.ToQRect());
        canvas.save();
        // Each word is clipped to its own piece. The inner save and restore drop that clip before
        // the next piece's outline is drawn.
        canvas.setClipRect(ToRectF(piece.Box), Qt::IntersectClip);
        canvas.setFont(font);
        canvas.setPen(textColour);
        scn::DrawTextGuarded(canvas, ToRectF(piece.Box), Qt::AlignCenter | Qt::TextSingleLine, piece.Word);
        canvas.restore();
    }
    canvas.restore();
}

// ---------------------------------------------------------------------------
// Class sets

std::vector<TSheetPage> ClassSetPages(const TClassSet& set, int cutOutPages) {
    std::vector<TSheetPage> pages;
    // At least one copy is made, even when Copies is zero or negative.
    for (int copy = 0; copy < std::max(1, set.Copies); ++copy) {
        pages.push_back({set.AnswerSheets ? TSheetKind::Answers : TSheetKind::Student, 0});
        // Cut-out pages follow only student sheets, never answer sheets.
        if (!set.AnswerSheets && set.CutOut)
            for (int p = 0; p < cutOutPages; ++p)
                pages.push_back({TSheetKind::CutOut, p});
    }
    // Example: Copies 2 with CutOut, AnswerKey and one cut-out page gives Student, CutOut 0,
    // Student, CutOut 0, Answers. A set of answer sheets gets no separate key.
    if (set.AnswerKey && !set.AnswerSheets)
        pages.push_back({TSheetKind::Answers, 0});
    return pages;
}

void DrawSheetPage(const TQuestion& question, QPainter& canvas, const TPrinterResolution& printer,
                   const TRect& layoutRect, bool printing, TWorksheetLayout layout, bool printLines,
                   const TWorksheetOptions& options, const TSheetPage& page) {
    // The Answers kind draws the worksheet with printText true, and Student draws it with
    // printText false.
    if (page.Kind == TSheetKind::CutOut)
        DrawCutOutPage(question, canvas, printer, layoutRect, layout, options, page.CutOutPage);
    else
        DrawWorksheet(question, canvas, printer, layoutRect, printing, layout, page.Kind == TSheetKind::Answers,
                      printLines, options);
}

int DrawClassSet(const TQuestion& question, QPainter& canvas, QPagedPaintDevice& device,
                 const TPrinterResolution& printer, const TRect& layoutRect, bool printing, TWorksheetLayout layout,
                 bool printLines, const TWorksheetOptions& options, const TClassSet& set, bool& blankPage) {
    // Cut-out pages are counted only when they will be drawn.
    const int cutOutPages =
        set.CutOut && !set.AnswerSheets ? int(CutOutPages(question, printer, layoutRect, layout, options).size()) : 0;
    const std::vector<TSheetPage> pages = ClassSetPages(set, cutOutPages);
    // The picture is decoded for the first page and drawn again from that.
    const TRepeatedPictures repeated;
    for (const TSheetPage& page : pages) {
        // A device page is started before every sheet except while the caller reports the current
        // page blank. If newPage fails, an exception stops the set partway.
        if (!blankPage && !device.newPage())
            throw Exception(QCoreApplication::translate("Worksheet", "A new page could not be started"));
        // From the first sheet on the page is no longer blank, and the caller sees this through
        // the reference.
        blankPage = false;
        DrawSheetPage(question, canvas, printer, layoutRect, printing, layout, printLines, options, page);
    }
    // This is the number of pages listed, which is the number drawn when nothing throws.
    return int(pages.size());
}
