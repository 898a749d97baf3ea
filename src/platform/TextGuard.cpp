// Text drawn as glyphs only where the glyph cache can make them.

#include "TextGuard.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

namespace scn {

namespace {

// Glyphs up to this size on the device go through the glyph cache (Qt itself
// draws larger isotropic text as outlines); below a pixel FreeType makes
// empty bitmaps.
constexpr double MaxGlyphPixels = 256;
constexpr double MinGlyphPixels = 1;
// Beyond this, outlines would be absurd too (no page or screen is that
// large) and the rasterizer's fixed-point coordinates would overflow.
constexpr double MaxOutlinePixels = 32768;
constexpr double MinOutlinePixels = 1e-3;
// Outlines are made at this pixel size and scaled.
constexpr int OutlineReference = 256;

double PixelSizeOf(const QPainter& painter, const QFont& font) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QPaintDevice* device = painter.device();
    const int dpi = device ? device->logicalDpiY() : 96;
    return font.pointSizeF() * dpi / 72.0;
}

// Engines that write text as text (PDF, SVG) never rasterize glyphs.
bool WritesText(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && (engine->type() == QPaintEngine::Pdf || engine->type() == QPaintEngine::SVG);
}

QPainterPath GlyphRunsPath(const QList<QGlyphRun>& runs, QPointF offset) {
    QPainterPath path;
    for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
            path.addPath(raw.pathForGlyph(indexes[i]).translated(positions[i] + offset));
    }
    return path;
}

// The font at the outline reference size and the factor back to its own size.
QFont ReferenceFont(const QFont& font, double pixelSize, double& scale) {
    QFont reference = font;
    reference.setPixelSize(OutlineReference);
    scale = pixelSize / OutlineReference;
    return reference;
}

// Fills the outlines with the pen's brush, as text is inked.
void FillOutlines(QPainter& painter, const QPainterPath& path, const QTransform& placement) {
    const QBrush ink = painter.pen().brush();
    painter.save();
    painter.setTransform(placement, true);
    painter.fillPath(path, ink);
    painter.restore();
}

} // namespace

TextDrawing TextDrawingFor(const QTransform& device, double pixelSize, double stretch) {
    if (!std::isfinite(pixelSize) || !std::isfinite(stretch) || pixelSize <= 0 || stretch <= 0)
        return TextDrawing::LeftOut;
    // The em square's two sides on the device: the singular values of the
    // linear part, the horizontal side stretched.
    const double sx = stretch / 100.0;
    const double a = device.m11() * sx, b = device.m12() * sx, c = device.m21(), d = device.m22();
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d))
        return TextDrawing::LeftOut;
    const double sum = a * a + b * b + c * c + d * d;
    const double det = std::abs(a * d - b * c);
    const double root = std::sqrt(std::max(0.0, sum * sum - 4 * det * det));
    const double largest = std::sqrt((sum + root) / 2) * pixelSize;
    const double smallest = (largest > 0 ? det * pixelSize * pixelSize / largest : 0);
    if (!std::isfinite(largest) || largest > MaxOutlinePixels || smallest < MinOutlinePixels)
        return TextDrawing::LeftOut;
    if (device.type() == QTransform::TxProject || largest > MaxGlyphPixels || smallest < MinGlyphPixels)
        return TextDrawing::Outlines;
    return TextDrawing::Glyphs;
}

TextDrawing TextDrawingFor(const QPainter& painter) {
    const QFont font = painter.font();
    const int stretch = font.stretch() > 0 ? font.stretch() : 100;
    return TextDrawingFor(painter.deviceTransform(), PixelSizeOf(painter, font), stretch);
}

void DrawTextGuarded(QPainter& painter, const QPointF& baseline, const QString& text) {
    const TextDrawing how = TextDrawingFor(painter);
    if (how == TextDrawing::LeftOut)
        return;
    if (how == TextDrawing::Glyphs || WritesText(painter)) {
        painter.drawText(baseline, text);
        return;
    }
    double scale = 1;
    const QFont reference = ReferenceFont(painter.font(), PixelSizeOf(painter, painter.font()), scale);
    QTextLayout layout(text, reference);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    double ascent = 0;
    if (line.isValid()) {
        line.setLineWidth(1e9); // one line, however long
        ascent = line.ascent();
    }
    layout.endLayout();
    FillOutlines(painter, GlyphRunsPath(layout.glyphRuns(), QPointF(0, -ascent)),
                 QTransform::fromTranslate(baseline.x(), baseline.y()).scale(scale, scale));
}

void DrawTextGuarded(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    const TextDrawing how = TextDrawingFor(painter);
    if (how == TextDrawing::LeftOut)
        return;
    if (how == TextDrawing::Glyphs || WritesText(painter)) {
        painter.drawText(rect, flags, text);
        return;
    }
    double scale = 1;
    const QFont reference = ReferenceFont(painter.font(), PixelSizeOf(painter, painter.font()), scale);
    // Lay the text out in the rectangle's size at the reference scale.
    const QSizeF box = rect.size() / scale;
    QString laidOut = text;
    if (flags & Qt::TextSingleLine)
        laidOut.replace(QLatin1Char('\n'), QLatin1Char(' '));
    else
        laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, reference);
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    option.setTextDirection(painter.layoutDirection()); // as drawText reads it
    option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    double top = 0;
    if (flags & Qt::AlignVCenter)
        top = (box.height() - height) / 2;
    else if (flags & Qt::AlignBottom)
        top = box.height() - height;
    FillOutlines(painter, GlyphRunsPath(layout.glyphRuns(), QPointF(0, top)),
                 QTransform::fromTranslate(rect.left(), rect.top()).scale(scale, scale));
}

quint32 GlyphCount(const QRawFont& font) {
    // The number is in the font's maximum profile table; a font without one
    // (not an OpenType font) is taken to hold every 16-bit index.
    const QByteArray maxp = font.fontTable("maxp");
    if (maxp.size() < 6)
        return 0x10000;
    return (quint32(uchar(maxp[4])) << 8) | uchar(maxp[5]);
}

void DrawGlyphsGuarded(QPainter& painter, const QPointF& origin, const QGlyphRun& run) {
    // Qt's glyph drawing reads the first glyph of the run (and the font's
    // engine) without asking whether there is one.
    if (run.glyphIndexes().isEmpty() || run.positions().isEmpty() || !run.rawFont().isValid())
        return;
    const TextDrawing how = TextDrawingFor(painter.deviceTransform(), run.rawFont().pixelSize());
    if (how == TextDrawing::LeftOut)
        return;
    if (how == TextDrawing::Glyphs || WritesText(painter)) {
        painter.drawGlyphRun(origin, run);
        return;
    }
    FillOutlines(painter, GlyphRunsPath({run}, QPointF()), QTransform::fromTranslate(origin.x(), origin.y()));
}

} // namespace scn
