// The worksheet drawing: a question laid out on a page as an answer sheet or
// a student sheet (its pictures reach the page through TPicturePrinter).

#include "Worksheet.h"

#include "Question.h"
#include "platform/Font.h"
#include "platform/Rounding.h"
#include "platform/TextGuard.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <limits>

namespace {

using scn::RoundHalfEven;
using scn::Trunc;

// Turns a question's canvas into page geometry and paints it. WorksheetMetrics scales the canvas
// from the question's screen resolution to the printer's, places the question area in the layout
// rectangle by the chosen layout, and derives the picture rectangle from the margins.
// DrawWorksheet first asks WorksheetBodyRect and WorksheetQuestionRect where the name line, word
// list and question go. It then draws the picture, each label's leader line and box, the words
// inside the boxes on answer sheets and the wrapped word list on student sheets. Page arithmetic
// runs in 64 bits and is clamped to 32 bits for TRect and to a smaller range for QPainter.
constexpr int kDefaultScreenPpi = 96;

QRectF ToRectF(const TRect& r) {
    // Width and height are taken in 64 bits, so Right - Left cannot overflow int when the edges
    // lie near opposite ends of the 32-bit range.
    return QRectF(r.Left, r.Top, double(int64_t(r.Right) - r.Left),
                  double(int64_t(r.Bottom) - r.Top));
}

// Page positions are computed in 64 bits and kept within 32 (margins,
// coordinates and sizes from files can be anything).
int Clamp32(int64_t v) {
    return int(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                   std::numeric_limits<int32_t>::max()));
}

// Shifts all four edges by the same amount, but each edge is clamped separately, so a rectangle
// pushed past the 32-bit limit shrinks rather than wrapping round.
TRect Offset(const TRect& r, int64_t dx, int64_t dy) {
    return {Clamp32(r.Left + dx), Clamp32(r.Top + dy), Clamp32(r.Right + dx),
            Clamp32(r.Bottom + dy)};
}

// What QPainter is handed: coordinates beyond this lie off every page, and
// QPainter's fixed-point arithmetic cannot take much more.
constexpr int64_t kDrawLimit = 1 << 24;
int Drawable(int64_t v) {
    // A value past the limit is pinned to it: 20,000,000 becomes 16,777,216.
    return int(std::clamp(v, -kDrawLimit, kDrawLimit));
}
QRect DrawableRect(const TRect& r) {
    // Right and Bottom are treated as one past the last pixel while QRect's corner points are
    // inclusive, hence the - 1, done in 64 bits so an edge at the int minimum does not wrap.
    return QRect(QPoint(Drawable(r.Left), Drawable(r.Top)),
                 QPoint(Drawable(int64_t(r.Right) - 1), Drawable(int64_t(r.Bottom) - 1)));
}

} // namespace

// ---------------------------------------------------------------------------

void FitRect(const TRect& source, const TRect& bounds, TRect& result) {
    const int bw = bounds.Width();
    const int bh = bounds.Height();
    if (source.Width() <= 0 || source.Height() <= 0) {
        // No aspect ratio to keep: an empty rectangle at the centre.
        const int cx = int((int64_t(bounds.Left) + bounds.Right) / 2);
        const int cy = int((int64_t(bounds.Top) + bounds.Bottom) / 2);
        result = {cx, cy, cx, cy};
        return;
    }
    // Example: a 400×300 source in 1000×500 bounds gives aspect 1.333, w = round(500 × 1.333) =
    // 667 and h = 500, which fits. In 500×500 bounds w would be 667 > 500, so w = 500 and h =
    // round(500 / 1.333) = 375.
    const float aspect = float(source.Width()) / float(source.Height());
    int w = RoundHalfEven(static_cast<long double>(bh) * aspect);
    int h = bh;
    if (bw < w) {
        w = bw;
        h = RoundHalfEven(static_cast<long double>(bw) / aspect);
    }
    // The sum of the edges less the size, halved, centres the rectangle: bounds 0..1000 with w =
    // 667 give left = (1000 + 0 - 667) / 2 = 166, since integer division truncates.
    const int64_t left = (int64_t(bounds.Right) + bounds.Left - w) / 2;
    const int64_t top = (int64_t(bounds.Bottom) + bounds.Top - h) / 2;
    result = {Clamp32(left), Clamp32(top), Clamp32(left + w), Clamp32(top + h)};
}

TRect FitRect(const TRect& source, const TRect& bounds) {
    TRect result;
    FitRect(source, bounds, result);
    return result;
}

TWorksheetMetrics WorksheetMetrics(const TQuestion& question, const TPrinterResolution& printer,
                                   const TRect& layoutRect, TWorksheetLayout layout) {
    TWorksheetMetrics m;
    // A non-positive resolution from the question falls back to 96, so the scale never divides by
    // zero or turns negative.
    int screen = question.PixelsPerInch();
    if (screen < 1)
        screen = kDefaultScreenPpi;
    // Example: a 600 ppi printer and a 96 ppi canvas give Sx = Sy = 6.25, so a 640-pixel-wide
    // canvas becomes 4000 printer pixels.
    m.Sx = float(printer.X) / float(screen);
    m.Sy = float(printer.Y) / float(screen);
    // At 600 ppi the unit is round(600 / 144) = 4. At 72 ppi half-even rounding of 0.5 gives 0,
    // which the max lifts to 1.
    m.PenUnit = std::max(1, RoundHalfEven(static_cast<long double>(printer.X) / 144.0L));
    m.K = 1.0f;
    // Area starts at the origin at natural print size; the switch below moves it or, for Fit to
    // page, resizes it.
    m.Area = {0, 0, RoundHalfEven(static_cast<long double>(question.CanvasWidth) * m.Sx),
              RoundHalfEven(static_cast<long double>(question.CanvasHeight) * m.Sy)};

    switch (layout) {
    case wlCentre:
        // Example: a layout rectangle 0..4800 across and an area 4000 wide shift the area by (0 +
        // 4800 - 4000) / 2 = 400.
        m.Area = Offset(m.Area, (int64_t(layoutRect.Left) + layoutRect.Right - m.Area.Width()) / 2,
                        (int64_t(layoutRect.Top) + layoutRect.Bottom - m.Area.Height()) / 2);
        break;
    case wlFitToPage: {
        m.Area = FitRect(m.Area, layoutRect);
        // A canvas without width (damaged file) keeps the natural scale.
        if (question.CanvasWidth > 0) {
            const float oldSy = m.Sy;
            // Sx is recomputed from the fitted width so boxes and targets scale with the picture.
            // Sy is then set equal to it, because FitRect kept the aspect ratio.
            m.Sx = float(m.Area.Width()) / float(question.CanvasWidth);
            // K compares the new scale with the natural vertical one, so fitting a 6.25 scale up
            // to 7.5 gives K = 1.2. A shrink, or a NaN from a zero Sy, fails the negated test and
            // leaves K at 1.
            m.K = m.Sx / oldSy;
            if (!(m.K >= 1.0f))
                m.K = 1.0f;
            m.Sy = m.Sx;
        }
        break;
    }
    default:
        // Default layout: natural size, with the area's corner placed on the layout rectangle's
        // top-left corner.
        m.Area = Offset(m.Area, layoutRect.Left, layoutRect.Top);
        break;
    }

    const TRect& a = m.Area;
    // Each margin is scaled along the axis it runs on and taken off the area. A margin larger than
    // the area leaves a rectangle with no positive width or height, which the print path below
    // checks for.
    m.PictureRect = {
        Clamp32(int64_t(RoundHalfEven(static_cast<long double>(question.LeftMargin) * m.Sx)) +
                a.Left),
        Clamp32(int64_t(RoundHalfEven(static_cast<long double>(question.TopMargin) * m.Sy)) +
                a.Top),
        Clamp32(int64_t(a.Right) -
                RoundHalfEven(static_cast<long double>(question.RightMargin) * m.Sx)),
        Clamp32(int64_t(a.Bottom) -
                RoundHalfEven(static_cast<long double>(question.BottomMargin) * m.Sy))};
    return m;
}

QString WorksheetWordList(const TQuestion& question) {
    QString list = QCoreApplication::translate("Worksheet", "Label the diagram using the following words:") + QStringLiteral("\r\n");
    // Labels without a spot are skipped, and the last word also gets a trailing "; ".
    for (const auto& entry : question.Labels) {
        if (!entry.Spot)
            continue;
        list += entry.Spot->Text;
        list += QStringLiteral("; ");
    }
    return list;
}

namespace {

// 1 for a text whose first letter with a direction reads right to left, -1
// for one that reads left to right, 0 for a text without such a letter.
int FirstLetterDirection(const QString& text) {
    // Characters of any other direction class, such as digits, spaces and punctuation, are passed
    // over until a strong letter decides.
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL: return 1;
        case QChar::DirL: return -1;
        default: break;
        }
    }
    return 0;
}

} // namespace

bool WordsReadRightToLeft(const TQuestion& question) {
    // Each word votes +1, -1 or 0 by its first strong letter, so a tie (one Hebrew and one English
    // word) lays the list out left to right.
    int balance = 0;
    for (const auto& entry : question.Labels)
        if (entry.Spot)
            balance += FirstLetterDirection(entry.Spot->Text);
    return balance > 0;
}

std::vector<TWordListLine> WorksheetWordListLines(const TQuestion& question, const TPrinterResolution& printer,
                                                  const TRect& band, const TWorksheetOptions& options) {
    std::vector<TWordListLine> lines;
    const QFont font = WorksheetHeadingFont(printer);
    const int lineHeight = QFontMetrics(font).height();
    // The width is at least 1, so an empty or inverted band still gives QTextLayout a positive
    // line width.
    const qreal width = std::max(1, band.Width());
    // top runs in 64 bits, and each line's rectangle is clamped, so a long list near the end of
    // the range cannot overflow.
    int64_t top = band.Top;
    // The lines are broken here, once, and each is drawn on its own: what is
    // measured for the layout of the sheet is what is printed.
    const auto layOut = [&](const QString& text, bool rightToLeft) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each QTextLine gets the band's width and becomes its own entry one heading-font line
        // below the previous one. The line's own height is not used, so every entry is exactly
        // lineHeight high.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.push_back({text.mid(line.textStart(), line.textLength()),
                             {band.Left, Clamp32(top), band.Right, Clamp32(top + lineHeight)},
                             rightToLeft});
            top += lineHeight;
        }
        layout.endLayout();
    };
    const QString heading = QCoreApplication::translate("Worksheet", "Label the diagram using the following words:");
    // The heading's direction follows its own first strong letter, so a translated heading may
    // read right to left while the words read the other way.
    layOut(heading, FirstLetterDirection(heading) > 0);
    QString words;
    // Each word is passed through OneLine before joining. An empty word list adds no lines,
    // leaving only the heading.
    for (const QString& word : WorksheetWords(question, options.WordOrder, options.Seed))
        words += OneLine(word) + QStringLiteral("; ");
    if (!words.isEmpty())
        layOut(words, WordsReadRightToLeft(question));
    return lines;
}

TRect WorksheetQuestionRect(const TQuestion& question, const TRect& layoutRect, const TPrinterResolution& printer,
                            bool printText, const TWorksheetOptions& options) {
    const TRect body = WorksheetBodyRect(layoutRect, printer, printText, options);
    // Answer sheets have no word list, so the question takes the whole body.
    if (printText)
        return body;
    // The list is laid out in the body exactly as DrawWorksheet lays it out, so the reserved
    // height matches what is printed.
    const auto lines = WorksheetWordListLines(question, printer, body, options);
    const int lineHeight = QFontMetrics(WorksheetHeadingFont(printer)).height();
    const int64_t listBottom = lines.empty() ? body.Top : lines.back().Rect.Bottom;
    // With the list ending at 900 and a 60-pixel line, top is 930. The top is capped at the body's
    // bottom and the bottom raised to the top, so an overlong list yields an empty rectangle
    // rather than an inverted one.
    const int top = Clamp32(std::min(listBottom + lineHeight / 2, int64_t(body.Bottom)));
    return {body.Left, top, body.Right, std::max(top, body.Bottom)};
}

void DrawWorksheet(const TQuestion& question, QPainter& canvas, const TPrinterResolution& printer,
                   const TRect& pageLayoutRect, bool printing, TWorksheetLayout layout, bool printText,
                   bool printLines, const TWorksheetOptions& options) {
    // Below the name line the word list, below that the question.
    const TRect body = WorksheetBodyRect(pageLayoutRect, printer, printText, options);
    // The body is needed for the word list and the name-line test, and the question rectangle for
    // the metrics.
    const TRect layoutRect = WorksheetQuestionRect(question, pageLayoutRect, printer, printText, options);
    const TWorksheetMetrics m = WorksheetMetrics(question, printer, layoutRect, layout);
    // Without a picture nothing at all is drawn, not even the name line or the word list.
    if (!question.Picture.HasGraphic())
        return;

    // This save pairs with the final restore and so undoes the name line's clip. The inner save
    // below undoes the question clip before the word list is drawn.
    canvas.save();
    // The body differs from the page rectangle only when WorksheetBodyRect reserved a name line,
    // which it does only on student sheets with that option.
    if (body != pageLayoutRect)
        DrawWorksheetNameLine(canvas, printer, pageLayoutRect);
    // A question taller than the page, centred, reaches above its place:
    // it is cut off there rather than drawn over the word list.
    canvas.save();
    if (layoutRect.Top != body.Top) {
        constexpr double kFar = 1e7;
        // The clip reaches far to each side and downward, so only its top edge at the question's
        // top has any effect.
        canvas.setClipRect(QRectF(-kFar, layoutRect.Top, 2 * kFar, kFar), Qt::IntersectClip);
    }
    const TGraphic& graphic = *question.Picture.Graphic;
    // When printing, raster graphics go through Print, and only if the picture rectangle has
    // positive size. Vector graphics, and every graphic in the preview, are stretched.
    const bool raster = dynamic_cast<const TRasterGraphic*>(&graphic) != nullptr;
    TPicturePrinter onPage(canvas);
    if (!printing || !raster)
        onPage.Stretch(graphic, ToRectF(m.PictureRect));
    else if (m.PictureRect.Width() > 0 && m.PictureRect.Height() > 0)
        onPage.Print(graphic, ToRectF(m.PictureRect));

    const int u = m.PenUnit;
    // Leader lines are two pen units wide with round caps. Box outlines are one unit wide with
    // square corners, and every box uses the question's fill colour.
    const QPen linePen(ColorToQColor(question.LineColour), 2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen boxPen(QColor(Qt::black), u, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QBrush fill(ColorToQColor(question.FillColour));

    const TFont labelFont = question.LabelFont;
    QFont boxFont;
    QColor boxTextColour;
    // The box font is built only for answer sheets. Under Fit to page its height is scaled by K
    // and truncated, and since K is never below 1 the text can grow with the picture but never
    // shrinks.
    if (printText) {
        int height = labelFont.Height(printer.Y);
        if (layout == wlFitToPage)
            height = Trunc(static_cast<long double>(height) * m.K);
        boxFont = labelFont.ToQFont(printer.Y, height);
        boxTextColour = ColorToQColor(labelFont.Color);
    }

    const TRect& a = m.Area;
    for (const auto& entry : question.Labels) {
        const TLabel* spot = entry.Spot.get();
        if (!spot)
            continue;
        // Box edges are scaled from canvas to printer pixels and offset by the area's corner, the
        // same arithmetic as SheetBox, so cut-out pieces match these boxes.
        const TRect b{RoundHalfEven(static_cast<long double>(spot->Box.Left) * m.Sx + a.Left),
                      RoundHalfEven(static_cast<long double>(spot->Box.Top) * m.Sy + a.Top),
                      RoundHalfEven(static_cast<long double>(spot->Box.Right) * m.Sx + a.Left),
                      RoundHalfEven(static_cast<long double>(spot->Box.Bottom) * m.Sy + a.Top)};
        if (printLines) {
            canvas.setPen(linePen);
            // The leader runs from the box's centre to the target point scaled the same way. Both
            // ends are pinned to the drawable range first.
            const QPoint centre(Drawable((int64_t(b.Left) + b.Right) / 2),
                                Drawable((int64_t(b.Top) + b.Bottom) / 2));
            const QPoint target(
                Drawable(int64_t(RoundHalfEven(static_cast<long double>(spot->Target.X) * m.Sx)) +
                         a.Left),
                Drawable(int64_t(RoundHalfEven(static_cast<long double>(spot->Target.Y) * m.Sy)) +
                         a.Top));
            canvas.drawLine(centre, target);
        }
        canvas.setPen(boxPen);
        canvas.setBrush(fill);
        const QRect drawn = DrawableRect(b);
        canvas.drawRect(drawn);
        // Text goes only into a box with positive width and height. The inside rectangle adds back
        // the 1 that DrawableRect took off each corner.
        if (printText && int64_t(b.Right) > b.Left && int64_t(b.Bottom) > b.Top) {
            const QRectF inside(drawn.left(), drawn.top(), double(drawn.right()) - drawn.left() + 1,
                                double(drawn.bottom()) - drawn.top() + 1);
            // The save keeps this box's clip local, so the clip does not cut off the next box's
            // line and outline.
            canvas.save();
            canvas.setBrush(Qt::NoBrush);
            canvas.setClipRect(inside, Qt::IntersectClip);
            canvas.setFont(boxFont);
            canvas.setPen(boxTextColour);
            scn::DrawTextGuarded(canvas, inside, Qt::AlignCenter | Qt::TextSingleLine, spot->Text);
            canvas.restore();
        }
    }
    // Lifts the question clip so the word list above the question is not cut off.
    canvas.restore();

    // Student sheets draw the word list in the body, recomputing the same lines that
    // WorksheetQuestionRect used to place the question.
    if (!printText) {
        canvas.setBrush(Qt::NoBrush);
        canvas.setFont(WorksheetHeadingFont(printer));
        canvas.setPen(QColor(Qt::black));
        for (const TWordListLine& line : WorksheetWordListLines(question, printer, body, options)) {
            // Together with AlignAbsolute, the per-line direction makes AlignRight and AlignLeft
            // mean the physical edges, so right-to-left lines start at the band's right edge.
            canvas.setLayoutDirection(line.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            const int side = line.RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
            scn::DrawTextGuarded(canvas, ToRectF(line.Rect), side | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine,
                                 line.Text);
        }
    }
    // Returns the painter to its state on entry, including the name line's clip and the layout
    // direction.
    canvas.restore();
}

