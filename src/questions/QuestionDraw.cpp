// Drawing a question: the editing view at one canvas pixel per screen pixel,
// and the answering view scaled into the host's rectangle. Both compose the
// whole question on an off-screen image and hand it to the canvas in one copy.

#include "Question.h"

#include "platform/Font.h"
#include "platform/Rounding.h"
#include "platform/TextGuard.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Off-screen images larger than this (a damaged file's margins can ask for
// anything) are not drawn at all rather than allocating gigabytes.
constexpr long long kMaxImagePixels = 1LL << 28;

// The off-screen image of one drawing: width x height logical pixels held at
// the screen's device pixel ratio, white (or left to the caller to fill).
// Two buffers take turns: the canvas keeps the image it was last given while
// the next is drawn into the other, and then lets go of the older one.
// Reusing them spares a repaint the page faults of a fresh multi-megabyte
// allocation; every pixel is drawn afresh all the same. Null when the size is
// empty or absurd; a ratio that would make it absurd falls back to 1.
QImage& NewImage(long long width, long long height, qreal dpr, bool fill = true) {
    thread_local QImage buffers[2];
    thread_local QImage none;
    none = QImage();
    if (width <= 0 || height <= 0 || width * height > kMaxImagePixels)
        return none;
    if (!(dpr >= 1.0 && dpr <= 8.0))
        dpr = 1.0;
    long long deviceWidth = static_cast<long long>(std::ceil(static_cast<double>(width) * dpr));
    long long deviceHeight = static_cast<long long>(std::ceil(static_cast<double>(height) * dpr));
    if (deviceWidth > INT_MAX || deviceHeight > INT_MAX || deviceWidth * deviceHeight > kMaxImagePixels) {
        dpr = 1.0;
        deviceWidth = width;
        deviceHeight = height;
    }
    // A fractional ratio leaves a part-covered last column and row, which no
    // drawing of the logical area reaches: they start white as well.
    if (deviceWidth != static_cast<long long>(static_cast<double>(width) * dpr) ||
        deviceHeight != static_cast<long long>(static_cast<double>(height) * dpr))
        fill = true;
    const QSize size{int(deviceWidth), int(deviceHeight)};
    QImage* slot = nullptr;
    for (QImage& b : buffers)
        if (!b.isNull() && b.size() == size && b.devicePixelRatio() == dpr && b.isDetached())
            slot = &b;
    if (!slot) {
        // A buffer nobody else holds (or the first) is replaced by a new one.
        slot = &buffers[0];
        for (QImage& b : buffers)
            if (b.isNull() || b.isDetached())
                slot = &b;
        *slot = QImage(size, QImage::Format_RGB32);
        slot->setDevicePixelRatio(dpr);
    }
    if (fill)
        slot->fill(Qt::white);
    return *slot;
}

// GDI's Rectangle(L, T, R, B) with a 1-pixel pen puts its outline on the
// pixels L..R-1 and T..B-1; QPainter's aliased drawRect(x, y, w, h) strokes
// x..x+w, so the Qt rectangle is one pixel narrower and lower.
//
// On a scaled screen the pen is as many device pixels wide as one logical
// pixel, and Qt centres it on the coordinate: at 200 % the outline would
// cover half of the logical pixel before the edge and half of the edge
// pixel. Moved by half a logical pixel less Qt's own half device pixel, it
// covers exactly the device pixels of the logical pixels it covers at 100 %.
void GdiRectangle(QPainter& p, const TRect& r) {
    const long long l = std::min(r.Left, r.Right), t = std::min(r.Top, r.Bottom);
    const long long w = std::llabs(static_cast<long long>(r.Right) - r.Left);
    const long long h = std::llabs(static_cast<long long>(r.Bottom) - r.Top);
    if (w == 0 || h == 0)
        return;
    // Clamp far-off coordinates (they come from files) to something QPainter
    // handles; anything beyond this lies outside every image anyway.
    constexpr long long limit = 1 << 24;
    const long long cl = std::clamp(l, -limit, limit), ct = std::clamp(t, -limit, limit);
    const long long cr = std::clamp(l + w, -limit, limit), cb = std::clamp(t + h, -limit, limit);
    if (cr - cl <= 0 || cb - ct <= 0)
        return;
    const qreal dpr = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const qreal shift = dpr > 1.0 ? 0.5 - 0.5 / dpr : 0.0;
    // Square corners, as GDI draws them (a bevel would leave a corner
    // device pixel out at 200 %).
    QPen pen = p.pen();
    pen.setJoinStyle(Qt::MiterJoin);
    p.save();
    p.setPen(pen);
    p.translate(shift, shift);
    p.drawRect(QRect(int(cl), int(ct), int(cr - cl - 1), int(cb - ct - 1)));
    p.restore();
}

QPoint Clamped(long long x, long long y) {
    constexpr long long limit = 1 << 24;
    return QPoint(int(std::clamp(x, -limit, limit)), int(std::clamp(y, -limit, limit)));
}

// What drawing one label needs besides the label itself.
struct LabelStyle {
    QColor Line;
    QColor Fill;
    QColor Text;
};

// One label: the leader line from the box centre to the target, the box filled
// and outlined over it, then (when shown) its text centred on one line,
// clipped to the box, on a transparent background.
void DrawLabel(QPainter& p, const TLabel& spot, const TRect& box, const QPoint& target, const LabelStyle& style,
               bool answerView) {
    QPen line(style.Line, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    const long long cx = (static_cast<long long>(box.Left) + box.Right) / 2;
    const long long cy = (static_cast<long long>(box.Top) + box.Bottom) / 2;
    p.drawLine(Clamped(cx, cy), target);

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(style.Fill);
    GdiRectangle(p, box);

    p.setBrush(Qt::NoBrush);
    if (answerView && !spot.Answered)
        return;
    if (spot.Text.isEmpty() || box.Width() <= 0 || box.Height() <= 0)
        return;
    const QRect r(Clamped(box.Left, box.Top), Clamped(static_cast<long long>(box.Right) - 1,
                                                       static_cast<long long>(box.Bottom) - 1));
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(style.Text);
    scn::DrawTextGuarded(p, r, Qt::AlignCenter | Qt::TextSingleLine, OneLine(spot.Text));
    p.restore();
}

// The instructions: "Arial" 10 point bold, broken between words, in the
// default text colour, clipped to their band. Instructions that read right
// to left (Arabic, Hebrew) start at the band's right edge and run leftwards.
void DrawInstructions(QPainter& p, const QString& text, int ppi, const QRect& band) {
    if (text.isEmpty() || band.width() <= 0 || band.height() <= 0)
        return;
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    font.Style = fsBold;
    p.save();
    p.setFont(font.ToQFont(ppi));
    p.setPen(ColorToQColor(font.Color));
    p.setClipRect(band, Qt::IntersectClip);
    const bool rightToLeft = text.isRightToLeft();
    p.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const int side = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    scn::DrawTextGuarded(p, band, side | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextWordWrap, text);
    p.restore();
}

// The grey line around the whole drawing (width x height logical pixels),
// over everything else.
void DrawOutline(QPainter& p, int width, int height) {
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::NoBrush);
    GdiRectangle(p, TRect{0, 0, width, height});
}

// Crisp lines and outlines as GDI draws them; text keeps Qt's smoothing.
void PreparePainter(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

int RoundedProduct(long double a, float f) { return scn::RoundHalfEven(a * static_cast<long double>(f)); }

} // namespace

void TQuestion::DrawFullSize(TCanvas& canvas, TQuestionView view) const {
    const int ppi = canvas.PixelsPerInch();
    const bool answering = view == TQuestionView::Answering;
    // With nothing under the picture, the picture lays the white ground
    // itself: a metafile played on white before puts down only its own
    // pixels, in one copy, at any device pixel ratio.
    const QSize size = Picture.HasGraphic() ? PictureSize() : QSize();
    const bool pictureGround = !answering && size.width() > 0 && size.height() > 0;
    QImage& image = NewImage(CanvasWidth, CanvasHeight, canvas.DevicePixelRatio(), !pictureGround);
    if (!image.isNull()) {
        QPainter p(&image);
        PreparePainter(p);
        if (answering)
            DrawInstructions(p, Instructions, ppi, QRect(QPoint(10, 0), QPoint(CanvasWidth - 10 - 1, CanvasHeight - 1)));
        p.setFont(LabelFont.ToQFont(ppi));
        if (Picture.HasGraphic()) {
            const QRectF target(LeftMargin, TopMargin, size.width(), size.height());
            if (pictureGround)
                Picture.Graphic->DrawOnWhite(p, target, QRectF(0, 0, CanvasWidth, CanvasHeight));
            else if (size.width() > 0 && size.height() > 0)
                Picture.Graphic->Draw(p, target);
            PreparePainter(p);
            const LabelStyle style{ColorToQColor(LineColour), ColorToQColor(FillColour),
                                   ColorToQColor(LabelFont.Color)};
            for (const TLabelEntry& entry : Labels) {
                if (!entry.Spot)
                    continue;
                const TLabel& spot = *entry.Spot;
                DrawLabel(p, spot, spot.Box, Clamped(spot.Target.X, spot.Target.Y), style, answering);
            }
        }
        DrawOutline(p, CanvasWidth, CanvasHeight);
    }
    canvas.Draw(0, 0, image);
}

std::vector<TRect> TQuestion::DrawInRect(TCanvas& canvas, const TRect& rect, TQuestionView view) const {
    const int ppi = canvas.PixelsPerInch();
    const bool answering = view == TQuestionView::Answering;
    std::vector<TRect> boxes(Labels.size());
    const long long width = static_cast<long long>(rect.Right) - rect.Left;
    const long long height = static_cast<long long>(rect.Bottom) - rect.Top;
    QImage& image = NewImage(width, height, canvas.DevicePixelRatio(), false);
    if (!image.isNull()) {
        const bool drawPicture = Picture.HasGraphic() && CanvasWidth > 0;
        float f = 0;
        QRect picture;
        if (drawPicture) {
            f = static_cast<float>(static_cast<long double>(width) / CanvasWidth);
            // In 64 bits: margins from a file can be anything.
            picture = QRect(
                Clamped(static_cast<long long>(RoundedProduct(LeftMargin, f)) + rect.Left,
                        static_cast<long long>(RoundedProduct(TopMargin, f)) + rect.Top),
                Clamped(static_cast<long long>(rect.Right) - RoundedProduct(RightMargin, f) - 1,
                        static_cast<long long>(rect.Bottom) - RoundedProduct(BottomMargin, f) - 1));
        }
        // A JPEG photo covers its whole rectangle with opaque pixels, so the
        // white ground and the instructions are only put around it: a repaint
        // then touches each pixel under the photo once. Drawn over instead,
        // every pixel would come out the same.
        const auto* raster = drawPicture ? dynamic_cast<const TRasterGraphic*>(Picture.Graphic.get()) : nullptr;
        const bool opaque = raster && raster->Kind() == TGraphicKind::Jpeg && !raster->DecodeFailed() &&
                            picture.width() > 0 && picture.height() > 0;
        // Everything in logical pixels: the image may hold more device pixels.
        const QRect whole(0, 0, int(width), int(height));
        const QRegion around = opaque ? QRegion(whole).subtracted(picture) : QRegion(whole);
        QPainter p(&image);
        PreparePainter(p);
        for (const QRect& r : around)
            p.fillRect(r, Qt::white);
        // The instructions band is fitted to the image, 10 pixels in from both
        // sides, rather than kept at the canvas's width: the lines then wrap at
        // the edge of what the student sees, neither short of it on a wide
        // window nor cut off on a narrow one.
        if (answering) {
            p.save();
            p.setClipRegion(around);
            DrawInstructions(p, Instructions, ppi, QRect(QPoint(10, 0), QPoint(whole.width() - 10 - 1, whole.height() - 1)));
            p.restore();
        }
        // A canvas of no width (margins from a damaged file can make it so)
        // has nothing to scale to: only the instructions and the outline show.
        if (drawPicture) {
            if (picture.width() > 0 && picture.height() > 0)
                Picture.Graphic->Draw(p, QRectF(picture));
            if (opaque && raster->DecodeFailed()) {
                // The photo could not be decoded after all: its place is white
                // with the instructions that it would have covered.
                p.fillRect(picture, Qt::white);
                p.save();
                p.setClipRect(picture);
                DrawInstructions(p, Instructions, ppi, QRect(QPoint(10, 0), QPoint(whole.width() - 10 - 1, whole.height() - 1)));
                p.restore();
            }
            PreparePainter(p);

            // The label font with its pixel height scaled: trunc(f x height),
            // the height being the signed Windows value (negative for points).
            int scaledHeight = scn::Trunc(static_cast<long double>(f) * LabelFont.Height(ppi));
            if (scaledHeight == 0)
                scaledHeight = -1; // a height of 0 would mean "the default size"
            const QFont font = LabelFont.ToQFont(ppi, scaledHeight);
            p.setFont(font);
            const LabelStyle style{ColorToQColor(LineColour), ColorToQColor(FillColour),
                                   ColorToQColor(LabelFont.Color)};
            for (size_t i = 0; i < Labels.size(); ++i) {
                if (!Labels[i].Spot)
                    continue;
                const TLabel& spot = *Labels[i].Spot;
                const long double l = rect.Left, t = rect.Top;
                TRect d{scn::RoundHalfEven(spot.Box.Left * static_cast<long double>(f) + l),
                        scn::RoundHalfEven(spot.Box.Top * static_cast<long double>(f) + t),
                        scn::RoundHalfEven(spot.Box.Right * static_cast<long double>(f) + l),
                        scn::RoundHalfEven(spot.Box.Bottom * static_cast<long double>(f) + t)};
                // A scaled box is never smaller than its text in the scaled font.
                const QSize text = MeasureText(font, OneLine(spot.Text));
                if (static_cast<long long>(d.Right) - d.Left < text.width())
                    d.Right = AddWrap(d.Left, text.width());
                if (static_cast<long long>(d.Bottom) - d.Top < text.height())
                    d.Bottom = AddWrap(d.Top, text.height());
                boxes[i] = d;
                const QPoint target = Clamped(static_cast<long long>(RoundedProduct(spot.Target.X, f)) + rect.Left,
                                              static_cast<long long>(RoundedProduct(spot.Target.Y, f)) + rect.Top);
                DrawLabel(p, spot, d, target, style, answering);
            }
        }
        DrawOutline(p, whole.width(), whole.height());
    }
    canvas.Draw(0, 0, image);
    return boxes;
}

std::vector<TRect> TQuestion::ResetAndDraw(TCanvas& canvas, const TRect& rect) {
    for (TLabelEntry& entry : Labels)
        if (entry.Spot)
            entry.Spot->Answered = false;
    if (LabelCount() > 0)
        return DrawInRect(canvas, rect, TQuestionView::Answering);
    return {};
}
