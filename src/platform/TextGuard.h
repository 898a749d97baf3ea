#pragma once
// Text that the glyph cache can take. Qt rasterizes cached glyphs with
// FreeType at their size on the device; a font whose glyphs come out far
// larger than any page along one axis, or thinner than a pixel along the
// other (a stretched metafile, a font height near the limits of the file
// format), gives FreeType a glyph it cannot render and Qt then copies a
// bitmap that was never made. Such text is drawn as outlines or, when even
// outlines would be absurd, left out.

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

class QPainter;

namespace scn {

enum class TextDrawing { Glyphs, Outlines, LeftOut };

// How text of a font pixelSize pixels high (stretched horizontally by
// stretch percent) is to be drawn under the device transform.
TextDrawing TextDrawingFor(const QTransform& device, double pixelSize, double stretch = 100);
// The same for the painter's font and transform.
TextDrawing TextDrawingFor(const QPainter& painter);

// QPainter::drawText at a baseline point, with the painter's font and pen.
void DrawTextGuarded(QPainter& painter, const QPointF& baseline, const QString& text);
// QPainter::drawText in a rectangle with alignment and wrapping flags.
void DrawTextGuarded(QPainter& painter, const QRectF& rect, int flags, const QString& text);
// QPainter::drawGlyphRun at a point: glyphs named by their indexes in a raw
// font (text whose characters are not known, only the font's glyphs), inked
// with the painter's pen.
void DrawGlyphsGuarded(QPainter& painter, const QPointF& origin, const QGlyphRun& run);
// How many glyphs the font holds (its indexes run below it); glyph indexes
// from a file may lie past the last.
quint32 GlyphCount(const QRawFont& font);

} // namespace scn
