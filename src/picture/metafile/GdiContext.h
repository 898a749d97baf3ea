#pragma once
// One GDI device context drawing onto a QPainter: the state that the
// metafile records of both formats change (object table, pen, brush, font,
// map mode with window and viewport, world transform, clipping, paths,
// background, text colour and alignment, fill mode, raster operation,
// SaveDC/RestoreDC, current position, arc direction) and the drawing
// operations, in logical coordinates. The Windows metafile decoder and the
// enhanced metafile decoder both play their records through it.

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

class QPainter;
class QRawFont;

struct TGdiPen {
    quint32 Style = 0; // PS_SOLID, cosmetic
    double Width = 0;  // logical units; 0 draws one device pixel
    QColor Color = Qt::black;
    std::vector<double> Dashes; // PS_USERSTYLE, in units of the width
};

struct TGdiBrush {
    int Style = 0; // BS_SOLID
    QColor Color = Qt::white;
    int Hatch = 0;
    QImage Pattern;
};

struct TGdiFont {
    int Height = 0; // negative: character height, positive: cell height
    int Width = 0;
    int Escapement = 0; // tenths of a degree
    int Weight = 400;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Charset = 0;
    QString Face;
};

struct TGdiObject {
    enum Kind { Free, Pen, Brush, Font, Other, Region, Palette } Type = Free;
    TGdiPen PenValue;
    TGdiBrush BrushValue;
    TGdiFont FontValue;
    QPainterPath RegionValue;          // logical units
    std::vector<QColor> PaletteValue; // a logical palette's entries
};

class TGdiContext {
public:
    // Map modes (SetMapMode).
    enum { MM_TEXT = 1, MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH, MM_HIENGLISH, MM_TWIPS, MM_ISOTROPIC, MM_ANISOTROPIC };

    // deviceToPainter maps device units onto the painter's coordinates; the
    // painter's clip when playback begins is the clip that SelectClipRgn(0)
    // returns to. devicePerMM: device units per millimetre (the metric map
    // modes).
    TGdiContext(QPainter& painter, const QTransform& deviceToPainter, QSizeF devicePerMM = {96 / 25.4, 96 / 25.4});
    ~TGdiContext();
    TGdiContext(const TGdiContext&) = delete;
    TGdiContext& operator=(const TGdiContext&) = delete;

    QPainter& Painter() { return P_; }
    // True once a raster operation combined the drawing with what lay under
    // it (inverting, XOR, AND, OR): such a picture looks different on
    // another background.
    bool CombinedWithBackground() const { return CombinedWithBackground_; }
    // The painter's transform from device units (for players drawing in
    // device space, such as EMF+).
    const QTransform& DeviceToPainter() const { return Base_; }
    // Logical to painter coordinates as the state now stands.
    QTransform LogicalToPainter() const;

    // ---- state
    void SetBkColor(QColor c) { S_.BkColor = c; }
    void SetBkMode(int mode) { S_.BkMode = mode; }
    void SetPolyFillMode(int mode) { S_.PolyFill = mode; }
    void SetTextColor(QColor c) { S_.TextColor = c; }
    void SetTextAlign(int align) { S_.TextAlign = align; }
    void SetRop2(int rop) { S_.Rop2 = rop; }
    // SetStretchBltMode: how a bitmap drawn smaller than its pixels loses
    // them: BLACKONWHITE 1 (the pixels that fall together are ANDed: dark
    // lines stay), WHITEONBLACK 2 (ORed), COLORONCOLOR 3 (dropped), HALFTONE
    // 4 (averaged).
    void SetStretchBltMode(int mode) {
        if (mode >= 1 && mode <= 4)
            S_.StretchMode = mode;
    }
    void SetArcDirection(int direction) { S_.ArcClockwise = direction == 2; }
    void SetMiterLimit(double limit) { S_.MiterLimit = limit; }
    // SetBrushOrgEx: where (in device units) hatch and pattern brushes
    // start their tiles.
    void SetBrushOrg(QPointF deviceOrigin) { S_.BrushOrg = deviceOrigin; }
    void SetMapMode(int mode);
    void SetWindowOrg(QPointF p);
    void SetWindowExt(QSizeF s);
    void SetViewportOrg(QPointF p);
    void SetViewportExt(QSizeF s);
    void OffsetWindowOrg(QPointF d) { SetWindowOrg(S_.WinOrg + d); }
    void OffsetViewportOrg(QPointF d) { SetViewportOrg(S_.VpOrg + d); }
    void ScaleWindowExt(double xNum, double xDen, double yNum, double yDen);
    void ScaleViewportExt(double xNum, double xDen, double yNum, double yDen);
    void SetWorldTransform(const QTransform& t);
    // mode: 1 identity, 2 left multiply, 3 right multiply, 4 set.
    void ModifyWorldTransform(const QTransform& t, int mode);
    void MoveTo(QPointF p) { S_.Pos = p; }
    QPointF Position() const { return S_.Pos; }
    int FontCharset() const { return S_.Font.Charset; }
    QColor TextColor() const { return S_.TextColor; }
    QColor BkColor() const { return S_.BkColor; }
    // SetTextCharacterExtra: logical units added to each character's
    // advance. SetTextJustification: breakExtra logical units spread over
    // breakCount break characters (spaces) of the text drawn next. Both
    // widen only text drawn without its own advances.
    void SetTextCharExtra(double extra) { S_.CharExtra = extra; }
    void SetTextJustification(double breakExtra, int breakCount) {
        S_.BreakExtra = breakCount > 0 ? breakExtra : 0;
        S_.BreakCount = breakCount > 0 ? breakCount : 0;
    }

    // ---- palettes: the colour of a COLORREF whose high byte is 1
    // (PALETTEINDEX) is an entry of the selected logical palette (the
    // default palette of 20 colours while none is selected); 2 (PALETTERGB)
    // and 0 are plain RGB.
    QColor Color(quint32 colorRef) const;
    void SelectPalette(quint32 index);
    // The object index of the selected palette (past any object: the default one).
    quint32 SelectedPalette() const { return S_.Palette < 0 ? 0xFFFFFFFFu : quint32(S_.Palette); }
    // SetPaletteEntries / AnimatePalette: entries from start on; entries
    // past the palette's end are dropped.
    void SetPaletteEntries(quint32 index, quint32 start, const std::vector<QColor>& entries);
    // ResizePalette: new entries are black.
    void ResizePalette(quint32 index, quint32 count);

    // ---- objects: WMF puts each new object in the lowest free slot, EMF
    // names the slot; stock objects are selected by number.
    int AddObject(const TGdiObject& object);
    void SetObject(quint32 index, const TGdiObject& object);
    void SelectObject(quint32 index);
    void SelectStockObject(int stock);
    void DeleteObject(quint32 index);
    const TGdiObject* Object(quint32 index) const;
    void SelectPen(const TGdiPen& pen) { S_.Pen = pen; }
    void SelectBrush(const TGdiBrush& brush) { S_.Brush = brush; }
    void SelectFont(const TGdiFont& font) { S_.Font = font; }

    // ---- SaveDC / RestoreDC (n < 0: relative, n > 0: absolute level)
    void SaveDC();
    void RestoreDC(int n);

    // ---- drawing (logical coordinates)
    void LineTo(QPointF p);
    void Rectangle(const QRectF& r);
    void RoundRect(const QRectF& r, QSizeF corner);
    void Ellipse(const QRectF& r);
    enum class ArcKind { Arc, ArcTo, Chord, Pie };
    void ArcLike(ArcKind kind, const QRectF& box, QPointF start, QPointF end);
    void AngleArc(QPointF centre, double radius, double startDegrees, double sweepDegrees);
    void Polyline(const QPolygonF& points);
    void PolylineTo(const QPolygonF& points);
    void Polygon(const QPolygonF& points);
    void PolyPolygon(const std::vector<QPolygonF>& polygons);
    void PolyPolyline(const std::vector<QPolygonF>& polylines);
    void PolyBezier(const QPolygonF& points, bool fromCurrent);
    // PolyDraw: PT_MOVETO 6, PT_LINETO 2, PT_BEZIERTO 4, PT_CLOSEFIGURE 1.
    void PolyDraw(const QPolygonF& points, const QByteArray& types);
    void SetPixel(QPointF p, QColor c);
    // ETO_OPAQUE 2, ETO_CLIPPED 4; dx: advances in logical units (empty:
    // the font's own); dy: vertical advances (ETO_PDY), may be empty.
    void TextOut(QPointF ref, const QString& text, const std::vector<double>& dx, const std::vector<double>& dy,
                 int options, const QRectF& rect);
    // A bitmap into dest (logical); source in the image's pixels (top-down).
    // rop: ternary raster operation.
    void DrawImage(const QImage& image, const QRectF& dest, const QRectF& source, quint32 rop);
    // MaskBlt: the bitmap (from sourceAt, the size of dest) combined with a
    // monochrome mask (its light pixels are the 1 bits, from maskAt): where
    // the mask is 1 the foreground raster operation (bits 16-23 of rop4),
    // where it is 0 the background one (bits 24-31). A null mask: the
    // foreground operation everywhere.
    void MaskBlt(const QImage& image, const QRectF& dest, QPointF sourceAt, const QImage& mask, QPoint maskAt,
                 quint32 rop4);
    // PlgBlt: the source rectangle (the image's pixels) onto the
    // parallelogram whose corners are the source's upper left, upper right
    // and lower left; where a mask is given, only its 1 bits are copied.
    void PlgBlt(const QImage& image, const QRectF& source, const QPolygonF& corners, const QImage& mask,
                QPoint maskAt);
    // PatBlt: the brush (or black, white, inversion) over a rectangle.
    void PatBlt(const QRectF& rect, quint32 rop);
    // Regions (rectangles in logical units) painted with a brush or the
    // selected one; FrameRgn draws a border of the given logical size.
    void FillRegion(const QPainterPath& region, const TGdiBrush& brush);
    void FrameRegion(const QPainterPath& region, const TGdiBrush& brush, QSizeF border);
    void InvertRegion(const QPainterPath& region);
    void PaintRegion(const QPainterPath& region) { FillRegion(region, S_.Brush); }
    // GradientFill of rectangles (horizontal or vertical) and triangles.
    struct Vertex {
        QPointF Point;
        QColor Color;
    };
    void GradientRect(const Vertex& a, const Vertex& b, bool vertical);
    void GradientTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

    // ---- clipping (logical coordinates unless said)
    void IntersectClipRect(const QRectF& r);
    void ExcludeClipRect(const QRectF& r);
    // RGN_AND 1, RGN_OR 2, RGN_XOR 3, RGN_DIFF 4, RGN_COPY 5; region in
    // device units; an empty region with RGN_COPY resets the clip.
    void SelectClipRegion(const QPainterPath& deviceRegion, int mode);
    void ResetClip();
    // Moves the clip by d logical units (OffsetClipRgn); no clip, no change.
    void OffsetClip(QPointF d);
    // Combines the clip with a path in the painter's present coordinates
    // (the RGN_ modes above); the picture's rectangle always bounds it.
    void ClipWith(const QPainterPath& path, int mode);
    // Sets the painter's transform from the state again (after another
    // player, such as EMF+, drew with its own).
    void ApplyTransform();
    // The clip as the painter holds it (in its device coordinates), and
    // whether the records set it: GDI+ keeps its clip apart from the device
    // context's, so the EMF+ player's clip is put aside while GDI records
    // draw, and the other way round.
    struct TClip {
        bool On = false;
        bool Own = false;
        QPainterPath Device;
    };
    TClip SaveClip() const;
    void RestoreClip(const TClip& clip);

    // ---- paths
    void BeginPath();
    void EndPath() { S_.PathOpen = false; }
    void AbortPath();
    void CloseFigure();
    void FlattenPath();
    void WidenPath();
    void StrokePath();
    void FillPath();
    void StrokeAndFillPath();
    void SelectClipPath(int mode);

private:
    struct State {
        TGdiPen Pen;
        TGdiBrush Brush;
        TGdiFont Font;
        QColor TextColor = Qt::black;
        QColor BkColor = Qt::white;
        int BkMode = 2; // OPAQUE
        int TextAlign = 0;
        int PolyFill = 1; // ALTERNATE
        int Rop2 = 13;    // R2_COPYPEN
        int StretchMode = 1; // BLACKONWHITE
        bool ArcClockwise = false;
        double MiterLimit = 10;
        int MapMode = MM_TEXT;
        QPointF WinOrg;
        QSizeF WinExt{1, 1};
        QPointF VpOrg;
        QSizeF VpExt{1, 1};
        QTransform World;
        QPointF Pos;
        QPainterPath Path; // logical coordinates
        bool PathOpen = false;
        bool HasPath = false;
        bool OwnClip = false; // a clip set by the records (not only the painter's)
        double CharExtra = 0;  // logical units
        double BreakExtra = 0; // logical units over BreakCount spaces
        int BreakCount = 0;
        QPointF BrushOrg;    // device units
        qint64 Palette = -1; // object index of the selected palette; -1: the default one
    };

    QTransform PageToDevice() const;
    QPen MakePen() const;
    QBrush MakeBrush(const TGdiBrush& brush) const;
    // Puts the painter's brush origin at the context's (SetBrushOrgEx).
    void ApplyBrushOrigin();
    // Draws or, inside a path bracket, records a figure.
    void Shape(const QPainterPath& path, bool fill, bool stroke);
    void Stroke(const QPainterPath& path) { Shape(path, false, true); }
    // A figure drawn on from the current position (the *To records): inside a
    // path bracket it joins the figure being recorded, otherwise it is stroked.
    void ContinueFigure(const QPainterPath& path);
    bool ApplyRop2(); // false: the operation draws nothing
    // Sets the painter's composition mode for a raster operation.
    void SetRasterMode(QPainter::CompositionMode mode);
    QPainterPath ArcPath(ArcKind kind, const QRectF& box, QPointF start, QPointF end) const;
    Qt::FillRule FillRule() const { return S_.PolyFill == 2 ? Qt::WindingFill : Qt::OddEvenFill; }
    // The outline of a glyph of a 64-pixel font (fontKey: QFont::key()),
    // made once per playback.
    QPainterPath GlyphOutline(const QRawFont& font, const QString& fontKey, quint32 glyph);

    QPainter& P_;
    QTransform Base_;
    QSizeF DevicePerMM_;
    State S_;
    std::vector<State> Saved_;
    std::vector<TGdiObject> Objects_;
    bool InitialClip_ = false;
    bool CombinedWithBackground_ = false;
    QPainterPath InitialClipPath_; // painter device coordinates
    QHash<QPair<QString, quint32>, QPainterPath> GlyphOutlines_;
};

// The QColor of a COLORREF (0x00BBGGRR).
inline QColor ColorFromRef(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The style of a pen made by CreatePen (EMR_CREATEPEN, META_CREATEPENINDIRECT):
// GDI draws such a pen solid when it is wider than one logical unit, whatever
// dash style it names; only ExtCreatePen makes wide dashed pens. Writers that
// turn wide dashed strokes into plain pens (Inkscape's WMF export) rely on it.
inline quint32 PlainPenStyle(quint32 style, double width) {
    const quint32 dash = style & 0x0F; // PS_DASH 1 .. PS_DASHDOTDOT 4
    return width > 1 && dash >= 1 && dash <= 4 ? style & ~0x0Fu : style;
}

// The pen, solid when its dashes would be too many to stroke along the path
// (more than 100 000, or shorter than half a device pixel): a metafile may ask
// for dashes of a thousandth of a pixel along a line across the picture.
QPen BoundedDashes(const QPen& pen, const QPainterPath& path, const QTransform& device);

// Text of an 8-bit text record in the code page of the font's charset
// (ANSI and unknown charsets: Windows-1252).
QString DecodeCharsetText(const char* data, qsizetype size, int charset);
