// The metafile recorder: a QPaintEngine that writes each drawing call as EMF+
// records in a comment, followed by the plain EMF records that stand in for
// them (an EMF+ "dual" metafile: readers of EMF+ play the comments and skip
// the plain records, older readers play the plain records).
//
// Coordinates: EMF+ records are in the painter's own units, floating point,
// under a world transform that maps them to the picture's pixels (the
// reference device is 96 pixels per inch). Plain records are in sixteenths
// of a pixel (the map mode MM_ANISOTROPIC scales them down), so that shapes
// keep their detail when the picture is enlarged.

#include "EmfRecorder.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QTextItem>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <functional>
#include <vector>

namespace {

// ---------------------------------------------------------------- bytes

class TBytes {
public:
    // A growing byte buffer written in little-endian order. Each writer appends at the end, so the
    // order of calls is the order of the fields in the record. Only PatchU32 writes back into
    // bytes that are already there.
    void U8(quint8 v) { B_.append(char(v)); }
    void U16(quint16 v) {
        char d[2];
        qToLittleEndian(v, d);
        B_.append(d, 2);
    }
    void U32(quint32 v) {
        char d[4];
        qToLittleEndian(v, d);
        B_.append(d, 4);
    }
    void I32(qint32 v) { U32(quint32(v)); }
    void F32(double v) {
        // Non-finite values become 0, and finite ones are clamped to ±1e30 before being narrowed,
        // so a float field never holds an infinity or a NaN. For example, 1e40 is written as 1e30
        // and NaN as 0.
        const float f = std::isfinite(v) ? float(std::clamp(v, -1e30, 1e30)) : 0.0f;
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        U32(bits);
    }
    void Raw(const QByteArray& b) { B_ += b; }
    // Zero bytes up to the next multiple of four, as records and their parts
    // are aligned.
    void PadToWholeWords() {
        // A buffer of 13 bytes gets three zeros and ends at 16; a buffer already at a multiple of
        // four is left as it is.
        while (B_.size() % 4)
            B_.append('\0');
    }
    // Overwrites four bytes at offset at, which must already have been appended. Record reserves
    // its size field as a zero and patches it once the body is known.
    void PatchU32(qsizetype at, quint32 v) { qToLittleEndian(v, B_.data() + at); }
    qsizetype Size() const { return B_.size(); }
    const QByteArray& Data() const { return B_; }

private:
    QByteArray B_;
};

// GDI record types.
enum : quint32 {
    EMR_HEADER = 1,
    EMR_POLYBEZIERTO = 5,
    EMR_POLYLINETO = 6,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_MOVETOEX = 27,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_BEGINPATH = 59,
    EMR_ENDPATH = 60,
    EMR_CLOSEFIGURE = 61,
    EMR_FILLPATH = 62,
    EMR_STROKEPATH = 64,
    EMR_SELECTCLIPPATH = 67,
    EMR_COMMENT = 70,
    EMR_EXTSELECTCLIPRGN = 75,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
    EMR_EXTCREATEPEN = 95,
    EMR_ALPHABLEND = 114,
};

// EMF+ record and object types.
enum : quint16 {
    PlusHeader = 0x4001,
    PlusEndOfFile = 0x4002,
    PlusObject = 0x4008,
    PlusFillPath = 0x4014,
    PlusDrawPath = 0x4015,
    PlusDrawImage = 0x401A,
    PlusSetAntiAliasMode = 0x401E,
    PlusSetTextRenderingHint = 0x401F,
    PlusSetWorldTransform = 0x402A,
    PlusSetPageTransform = 0x4030,
    PlusResetClip = 0x4031,
    PlusSetClipPath = 0x4033,
    PlusDrawDriverString = 0x4036,
};
// The object type goes in the high byte of an EMF+ object record's flags and the slot in the low
// byte (see Object).
enum : quint8 { ObjectBrush = 1, ObjectPen = 2, ObjectPath = 3, ObjectImage = 5, ObjectFont = 6 };
// Written at the head of the EMF+ header record and of every path, brush, pen, image and font
// object the recorder writes.
constexpr quint32 kPlusVersion = 0xDBC01002u;
// Stock objects that are selected before the recorder's own pen, brush or font handle is deleted,
// so the handle being replaced is never the one in use (see GdiPen, GdiBrush and Text).
constexpr quint32 kNullPen = 0x80000008u, kNullBrush = 0x80000005u, kSystemFont = 0x8000000Du;

// Object slots of the EMF+ records, and handles of the plain ones.
enum : quint8 { SlotPath = 0, SlotPen = 1, SlotBrush = 2, SlotFont = 3, SlotImage = 4, SlotClip = 5 };
// Handles of the plain records' pen, brush and font. HandleCount goes into the header's handle
// count; it counts handle 0 too, so it is one more than the three handles used.
enum : quint32 { HandlePen = 1, HandleBrush = 2, HandleFont = 3, HandleCount = 4 };

// Sixteenths of a pixel in the plain records.
constexpr double kSub = 16;
// Bitmaps of what cannot stay vectors: pixels per inch.
constexpr double kRasterDpi = 300;

quint32 Argb(const QColor& c, double opacity) {
    // Packs the colour as alpha, red, green, blue from the top byte down, with alpha scaled by the
    // painter's opacity. For example, alpha 0.5 at opacity 0.5 gives lround(63.75) = 64 in the top
    // byte.
    const int a = std::clamp(int(std::lround(c.alphaF() * opacity * 255)), 0, 255);
    return (quint32(a) << 24) | (quint32(c.red()) << 16) | (quint32(c.green()) << 8) | quint32(c.blue());
}

// A colour for readers without transparency: the colour over white.
quint32 ColorRef(const QColor& c, double opacity) {
    // Blends each channel over white by a = alpha × opacity. Red goes in the low byte and blue in
    // the third, with no alpha. For example, pure red at a = 0.5 gives 255, 128, 128.
    const double a = std::clamp(c.alphaF() * opacity, 0.0, 1.0);
    const auto over = [a](int v) { return quint32(std::lround(v * a + 255 * (1 - a))); };
    return over(c.red()) | (over(c.green()) << 8) | (over(c.blue()) << 16);
}

// Converts picture pixels to sixteenths, rounding and clamping to ±2e9 so the cast to 32 bits
// cannot overflow. For example, 10.3 px becomes round(164.8) = 165.
qint32 Sub(double v) { return qint32(std::clamp(std::round(v * kSub), -2.0e9, 2.0e9)); }

// The gradient's colour at the middle, for readers without gradients.
QColor MiddleColour(const QGradientStops& stops) {
    if (stops.isEmpty())
        return Qt::black;
    // An unweighted average of all stops, whatever their positions. For example, opaque red at 0
    // and opaque blue at 1 give (0.5, 0, 0.5) at full alpha.
    double r = 0, g = 0, b = 0, a = 0;
    for (const auto& s : stops) {
        r += s.second.redF();
        g += s.second.greenF();
        b += s.second.blueF();
        a += s.second.alphaF();
    }
    const double n = double(stops.size());
    return QColor::fromRgbF(float(r / n), float(g / n), float(b / n), float(a / n));
}

// The scale of a transform (the square root of its area factor).
double ScaleOf(const QTransform& t) {
    // For a uniform scale s the determinant is s², so the result is s; scale 2 combined with a
    // rotation still gives 2. A singular or non-finite transform yields 1, so callers can divide
    // by the result.
    const double s = std::sqrt(std::abs(t.determinant()));
    return s > 0 && std::isfinite(s) ? s : 1;
}

// Encodes the image as a PNG at the writer's compression level 9. The bytes become the compressed
// bitmap data of the EMF+ image objects.
QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(9);
    writer.write(image);
    return bytes;
}

} // namespace

// ---------------------------------------------------------------- engine

class TEmfPaintEngine : public QPaintEngine {
public:
    // AllFeatures tells QPainter that the engine handles every feature itself, so all drawing
    // arrives at these overrides. Size_ is the picture's size in pixels, at 96 per inch.
    explicit TEmfPaintEngine(QSizeF size) : QPaintEngine(AllFeatures), Size_(size) {}

    bool begin(QPaintDevice*) override {
        // Started runs only once (it checks Begun_), so painting in several begin/end sessions
        // appends to one metafile.
        Started();
        return true;
    }
    // Nothing is closed here; the metafile is completed only by Finish.
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override {
        // Copies each dirty piece of QPainter's state. Clip changes only mark ClipDirty_; the clip
        // records are written lazily by WriteClip before the next shape, image or text.
        const DirtyFlags flags = state.state();
        if (flags & DirtyTransform)
            Transform_ = state.transform();
        if (flags & DirtyPen) {
            Pen_ = state.pen();
            // Degenerate gradients are replaced by their last colour as soon as they are set, so
            // every later step sees a solid brush instead.
            Pen_.setBrush(Effective(Pen_.brush()));
        }
        if (flags & DirtyBrush)
            Brush_ = Effective(state.brush());
        if (flags & DirtyBrushOrigin)
            BrushOrigin_ = state.brushOrigin();
        if (flags & DirtyOpacity)
            Opacity_ = state.opacity();
        if (flags & DirtyCompositionMode)
            Composition_ = state.compositionMode();
        if (flags & DirtyHints)
            Hints_ = state.renderHints();
        if (flags & DirtyClipEnabled) {
            ClipEnabled_ = state.isClipEnabled();
            ClipDirty_ = true;
        }
        // Clip paths arrive in the painter's units and are mapped to picture pixels with the
        // transform updated just above. A transform and a clip that change together therefore use
        // the new transform.
        if (flags & DirtyClipPath)
            Clip(Transform_.map(state.clipPath()), state.clipOperation());
        if (flags & DirtyClipRegion) {
            // A clip region is turned into a path, so regions and paths share Clip's combining
            // rules.
            QPainterPath path;
            path.addRegion(state.clipRegion());
            Clip(Transform_.map(path), state.clipOperation());
        }
    }

    // Always asks for a fill; Shape skips it when the brush is NoBrush.
    void drawPath(const QPainterPath& path) override { Shape(path, true); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        // Fewer than two points draw nothing. A polyline stays open and is only stroked. The other
        // modes close the figure and carry their fill rule, which Fill passes on as the plain
        // polygon fill mode.
        if (count < 2)
            return;
        QPainterPath path;
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode != PolylineMode)
            path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        Shape(path, mode != PolylineMode);
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override {
        // Null images and empty targets draw nothing.
        if (image.isNull() || r.isEmpty())
            return;
        // An image under any composition mode other than source-over is drawn by Qt into a bitmap,
        // and Rasterise records that bitmap with source-over.
        if (Composition_ != QPainter::CompositionMode_SourceOver) {
            Rasterise([&](QPainter& p) { p.drawImage(r, image, sr); }, r);
            return;
        }
        QImage part = image;
        QRectF source = sr;
        // When the source rect is not the whole image, only the pixels it covers are kept and the
        // source rect is moved into the copy's coordinates. For example, source (10.5, 0, 20, 20)
        // copies columns 10 to 30 and becomes (0.5, 0, 20, 20).
        if (sr.toAlignedRect() != image.rect()) {
            const QRect whole = sr.toAlignedRect() & image.rect();
            part = image.copy(whole);
            source = sr.translated(-whole.topLeft());
        }
        Image(part, source, r);
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override { Text(p, item); }

    // ------------------------------------------------------------ results

    QByteArray Finish() {
        // A recorder that was never painted on still gets its header records, so the result is an
        // empty picture with a valid structure.
        if (!Begun_)
            Started();
        FlushPlus();
        // The EMF+ end-of-file record is built by hand: its type, no flags, a size of 12 and no
        // data. It replaces Plus_, which the FlushPlus just before has emptied, so it goes in a
        // comment of its own.
        TBytes eof;
        eof.U16(PlusEndOfFile);
        eof.U16(0);
        eof.U32(12);
        eof.U32(0);
        Plus_ = eof.Data();
        FlushPlus();
        // EMR_EOF with no palette entries. Its last field repeats the record's own 20-byte size:
        // an 8-byte record head plus three fields.
        Record(EMR_EOF, [](TBytes& b) {
            b.U32(0);
            b.U32(16);
            b.U32(20);
        });
        // The 108-byte header goes in front of the body only now, because it needs the body's
        // size, the record count and the drawn bounds.
        return Header() + Body_.Data();
    }

    int Rasterised() const { return Rasterised_; }

private:
    // ------------------------------------------------------------ records

    template <typename F> void Record(quint32 type, F&& fill) {
        // Writes the type and a zero size placeholder, then the body through fill, pads it to
        // whole words and patches the size with the total length. For example, a record with one
        // U32 field gets size 12. Each call counts toward Records_.
        const qsizetype start = Body_.Size();
        Body_.U32(type);
        Body_.U32(0);
        fill(Body_);
        Body_.PadToWholeWords();
        Body_.PatchU32(start + 4, quint32(Body_.Size() - start));
        ++Records_;
    }

    void RecordU32(quint32 type, std::initializer_list<quint32> values) {
        // An empty list makes an 8-byte record holding only its type and size, as for
        // EMR_BEGINPATH.
        Record(type, [&](TBytes& b) {
            for (quint32 v : values)
                b.U32(v);
        });
    }

    // An EMF+ record into the comment being gathered.
    template <typename F> void Plus(quint16 type, quint16 flags, F&& fill) {
        // Each EMF+ record holds its type, its flags, a total size of 12 plus the data, the data
        // size, and then the data padded to four bytes. It reaches Body_ only at the next
        // FlushPlus, so several records can share one comment.
        TBytes data;
        fill(data);
        data.PadToWholeWords();
        TBytes r;
        r.U16(type);
        r.U16(flags);
        r.U32(quint32(12 + data.Size()));
        r.U32(quint32(data.Size()));
        r.Raw(data.Data());
        Plus_ += r.Data();
    }

    // The gathered EMF+ records as one comment.
    void FlushPlus() {
        // If nothing has been gathered, no comment is written. The comment's data size counts the
        // 4-byte signature plus the records: 40 bytes of records give 44, in a record of 8 + 4 +
        // 44 = 56 bytes.
        if (Plus_.isEmpty())
            return;
        Record(EMR_COMMENT, [&](TBytes& b) {
            b.U32(quint32(4 + Plus_.size()));
            b.U32(0x2B464D45u); // "EMF+"
            b.Raw(Plus_);
        });
        Plus_.clear();
    }

    void Started() {
        // Writes the EMF+ header, page transform and rendering modes in one comment, then the
        // plain map mode, window and viewport extents and text settings. The guard makes this run
        // once, whether begin or Finish calls it first.
        if (Begun_)
            return;
        Begun_ = true;
        Plus(PlusHeader, 1 /* dual: plain records stand beside */, [](TBytes& b) {
            b.U32(kPlusVersion);
            b.U32(1); // the reference device is a screen
            b.U32(96);
            b.U32(96);
        });
        // The page unit is pixels at scale 1, so the world transform alone maps the painter's
        // units to picture pixels.
        Plus(PlusSetPageTransform, 2 /* pixels */, [](TBytes& b) { b.F32(1); });
        Plus(PlusSetAntiAliasMode, quint16((4 << 1) | 1) /* anti-aliased */, [](TBytes&) {});
        Plus(PlusSetTextRenderingHint, 4 /* anti-aliased */, [](TBytes&) {});
        FlushPlus();
        RecordU32(EMR_SETMAPMODE, {8}); // MM_ANISOTROPIC
        // The window is the picture in sixteenths and the viewport the picture in pixels, so every
        // plain coordinate is divided by 16. For example, a 200×100 picture gets a window of
        // 3200×1600.
        RecordU32(EMR_SETWINDOWEXTEX, {quint32(Sub(Width())), quint32(Sub(Height()))});
        RecordU32(EMR_SETVIEWPORTEXTEX, {quint32(Width()), quint32(Height())});
        RecordU32(EMR_SETBKMODE, {1});      // transparent
        RecordU32(EMR_SETTEXTALIGN, {24}); // TA_BASELINE
    }

    // Rounded up and at least 1, so a zero or fractional size still gives whole pixels: 0.2 gives
    // 1 and 100.5 gives 101.
    int Width() const { return std::max(1, int(std::ceil(Size_.width()))); }
    int Height() const { return std::max(1, int(std::ceil(Size_.height()))); }

    QByteArray Header() const {
        // The drawn area clipped to the picture, or a 1×1 box when nothing was drawn. QRect's
        // right and bottom are the last pixel inside, so a 10×10 box at the origin is written as
        // 0, 0, 9, 9.
        const QRect bounds = Bounds_.isEmpty() ? QRect(0, 0, 1, 1) : Bounds_.toAlignedRect() & QRect(0, 0, Width(), Height());
        TBytes h;
        h.U32(EMR_HEADER);
        // The header's size, which is also where Body_ starts in the result.
        h.U32(108);
        h.I32(bounds.left());
        h.I32(bounds.top());
        h.I32(bounds.right());
        h.I32(bounds.bottom());
        // The frame in hundredths of a millimetre (its size is right - left,
        // as the picture classes read it).
        h.I32(0);
        h.I32(0);
        // Pixels at 96 per inch times 2540 hundredths of a millimetre per inch: a 96 px width
        // gives 2540.
        h.I32(qint32(std::lround(Size_.width() * 2540 / 96)));
        h.I32(qint32(std::lround(Size_.height() * 2540 / 96)));
        h.U32(0x464D4520u);
        h.U32(0x10000);
        // Total bytes: this header plus every record in Body_. The record count adds one for the
        // header itself.
        h.U32(quint32(108 + Body_.Size()));
        h.U32(quint32(Records_ + 1));
        h.U16(quint16(HandleCount));
        h.U16(0);
        h.U32(0); // no description
        h.U32(0);
        h.U32(0); // no palette
        // The reference device: 3840 x 2400 pixels on 1016 x 635 mm, 96 per inch.
        h.U32(3840);
        h.U32(2400);
        h.U32(1016);
        h.U32(635);
        h.U32(0); // no pixel format
        h.U32(0);
        h.U32(0); // not OpenGL
        // The reference device's size again, in micrometres: 1016 mm is 1016000.
        h.U32(1016000);
        h.U32(635000);
        return h.Data();
    }

    // ------------------------------------------------------------ state

    void Clip(const QPainterPath& device, Qt::ClipOperation op) {
        // NoClip drops the clip. ReplaceClip takes the new path. IntersectClip intersects the new
        // path with the current clip, or takes it alone when there is none. Every operation except
        // NoClip also enables clipping, and all of them mark the clip to be written before the
        // next drawing.
        switch (op) {
        case Qt::NoClip: HasClip_ = false; break;
        case Qt::ReplaceClip:
            HasClip_ = true;
            ClipPath_ = device;
            break;
        case Qt::IntersectClip:
            ClipPath_ = HasClip_ ? ClipPath_.intersected(device) : device;
            HasClip_ = true;
            break;
        }
        ClipEnabled_ = op != Qt::NoClip;
        ClipDirty_ = true;
    }

    // The clip counts only when one is set and clipping is on. Turning clipping off keeps the path
    // for a later re-enable.
    bool Clipped() const { return HasClip_ && ClipEnabled_; }

    void WriteClip() {
        // Every drawing step calls this first, so clip records go out only when the clip has
        // changed since the last drawing.
        if (!ClipDirty_)
            return;
        ClipDirty_ = false;
        if (!Clipped()) {
            // Both streams are reset: the EMF+ clip in its own comment, then the plain clip region
            // set to none.
            Plus(PlusResetClip, 0, [](TBytes&) {});
            FlushPlus();
            RecordU32(EMR_EXTSELECTCLIPRGN, {0, 5}); // no region, RGN_COPY: the clip goes
            return;
        }
        // The clip is held in picture pixels: set under the identity.
        WorldTransform(QTransform());
        PathObject(SlotClip, ClipPath_);
        Plus(PlusSetClipPath, quint16(SlotClip), [](TBytes&) {}); // combine: replace
        FlushPlus();
        // The plain clip is cleared first and then set from the path bracket that GdiPath writes,
        // with points already in picture pixels.
        RecordU32(EMR_EXTSELECTCLIPRGN, {0, 5});
        GdiPath(ClipPath_, QTransform());
        RecordU32(EMR_SELECTCLIPPATH, {5});
    }

    void WorldTransform(const QTransform& t) {
        // Skipped when the same transform was written last, so consecutive shapes under one
        // transform share a single record. HaveWorld_ makes the first call always write.
        if (HaveWorld_ && t == World_)
            return;
        HaveWorld_ = true;
        World_ = t;
        Plus(PlusSetWorldTransform, 0, [&](TBytes& b) {
            b.F32(t.m11());
            b.F32(t.m12());
            b.F32(t.m21());
            b.F32(t.m22());
            b.F32(t.dx());
            b.F32(t.dy());
        });
    }

    // ------------------------------------------------------------ objects

    void Object(quint8 type, quint8 slot, const TBytes& data) {
        // Puts the type in the high byte of the flags and the slot in the low byte; a path in slot
        // 5 gets 0x0305. Slots are reused, so each object replaces the previous object in its
        // slot.
        Plus(PlusObject, quint16((type << 8) | slot), [&](TBytes& b) { b.Raw(data.Data()); });
    }

    static void WritePath(TBytes& b, const QPainterPath& path) {
        // Writes every element's point as floats, then one type byte per point. QPainterPath
        // stores each Bézier control point as an element of its own.
        b.U32(kPlusVersion);
        const int n = path.elementCount();
        b.U32(quint32(n));
        b.U32(0); // points as floats
        for (int i = 0; i < n; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            b.F32(e.x);
            b.F32(e.y);
        }
        // Types: 0 start, 1 line, 3 Bézier; 0x80 closes the figure when its
        // last point is back at its start.
        int start = 0;
        for (int i = 0; i < n; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            // Curve-to elements and their data elements are neither moves nor lines, so all three
            // points of a Bézier get type 3.
            quint8 type = e.isMoveTo() ? 0 : e.isLineTo() ? 1 : 3;
            if (e.isMoveTo())
                start = i;
            const bool last = i + 1 == n || path.elementAt(i + 1).isMoveTo();
            // A figure with more than one point is closed when its last point equals its first.
            // For a square that returns to (0, 0), the last type byte becomes 0x81.
            if (last && i > start && QPointF(e) == QPointF(path.elementAt(start)))
                type |= 0x80;
            b.U8(type);
        }
        b.PadToWholeWords();
    }

    void PathObject(quint8 slot, const QPainterPath& path) {
        TBytes b;
        WritePath(b, path);
        Object(ObjectPath, slot, b);
    }

    // ------------------------------------------------------------ brushes

    enum class TFill { None, Solid, Linear, Radial, Other };

    // A gradient of no length or radius paints its last colour.
    static QBrush Effective(const QBrush& brush) {
        // Only linear gradients whose ends coincide and radial ones with a radius near 0 are
        // replaced; conical gradients and patterns pass unchanged. For example, a linear gradient
        // from (5,5) to (5,5) with stops red and blue becomes a solid blue brush.
        const QGradient* g = brush.gradient();
        if (!g)
            return brush;
        bool degenerate = false;
        if (g->type() == QGradient::LinearGradient) {
            const auto* linear = static_cast<const QLinearGradient*>(g);
            const QPointF d = linear->finalStop() - linear->start();
            degenerate = std::hypot(d.x(), d.y()) < 1e-9;
        } else if (g->type() == QGradient::RadialGradient) {
            degenerate = static_cast<const QRadialGradient*>(g)->radius() < 1e-9;
        }
        if (!degenerate)
            return brush;
        return QBrush(g->stops().isEmpty() ? QColor(Qt::black) : g->stops().back().second);
    }

    static TFill Kind(const QBrush& brush) {
        // Linear gradients map to Linear for all three spreads. Radial ones map to Radial only
        // with pad spread. Everything else, such as patterns, textures and conical gradients, is
        // Other, which Shape rasterises.
        switch (brush.style()) {
        case Qt::NoBrush: return TFill::None;
        case Qt::SolidPattern: return TFill::Solid;
        case Qt::LinearGradientPattern:
            return brush.gradient()->spread() == QGradient::PadSpread || brush.gradient()->spread() == QGradient::RepeatSpread ||
                           brush.gradient()->spread() == QGradient::ReflectSpread
                       ? TFill::Linear
                       : TFill::Other;
        case Qt::RadialGradientPattern:
            return brush.gradient()->spread() == QGradient::PadSpread ? TFill::Radial : TFill::Other;
        default: return TFill::Other;
        }
    }

    // Where a gradient's own coordinates lie in the painter's units: its
    // brush transform, and for gradients relative to the shape, the shape's
    // bounding box.
    static QTransform GradientSpace(const QBrush& brush, const QRectF& box) {
        // In the bounding-box modes, gradient point (0.5, 0.5) lands at the box's centre before
        // the brush transform: box (10, 20, 100, 50) maps it to (60, 45). Otherwise gradient
        // coordinates are the painter's own.
        const QGradient::CoordinateMode mode = brush.gradient()->coordinateMode();
        if (mode == QGradient::ObjectBoundingMode || mode == QGradient::ObjectMode)
            return QTransform(box.width(), 0, 0, box.height(), box.x(), box.y()) * brush.transform();
        return brush.transform();
    }

    static void PresetColours(TBytes& b, const QGradientStops& stops, double opacity, bool reversed) {
        // Stops are padded to span exactly 0 to 1 by repeating the end colours, then written as
        // positions followed by colours. For example, stops 0.2 red and 1 blue become 0 red, 0.2
        // red, 1 blue; reversed, they become 0 blue, 0.8 red, 1 red.
        QGradientStops s = stops;
        if (s.isEmpty())
            s << QGradientStop(0, Qt::black);
        if (s.front().first > 0)
            s.prepend(QGradientStop(0, s.front().second));
        if (s.back().first < 1)
            s.append(QGradientStop(1, s.back().second));
        if (reversed) {
            std::reverse(s.begin(), s.end());
            for (auto& stop : s)
                stop.first = 1 - stop.first;
        }
        b.U32(quint32(s.size()));
        for (const auto& stop : s)
            b.F32(std::clamp(stop.first, 0.0, 1.0));
        for (const auto& stop : s)
            b.U32(Argb(stop.second, opacity));
    }

    // A linear gradient brush: GDI+ blends along its rectangle's width, so
    // the rectangle is the gradient's line, widened (in the padded case) to
    // cover the whole shape with the end colours carried on.
    void LinearBrush(TBytes& b, const QBrush& brush, const QRectF& box, const QRectF& cover) const {
        const auto* g = static_cast<const QLinearGradient*>(brush.gradient());
        const QTransform space = GradientSpace(brush, box);
        const QPointF s = g->start(), f = g->finalStop(), d = f - s;
        // Maps (1, 0) to finalStop and (0, 1) to the line's perpendicular of the same length, from
        // start. With start (10, 0) and finalStop (30, 0), (1, 0) maps to (30, 0) and (0, 1) to
        // (10, 20).
        const QTransform line(d.x(), d.y(), -d.y(), d.x(), s.x(), s.y()); // (u, v) along and across the line
        QTransform full = line * space;
        QGradientStops stops = g->stops();
        double u0 = 0, u1 = 1;
        // The covered shape's corners are mapped back to u, and the range [u0, u1] widens to
        // include them, never narrower than 0 to 1. Stops are then rescaled into that range: with
        // u0 = −1 and u1 = 2, stops at 0 and 1 move to 1/3 and 2/3.
        if (g->spread() == QGradient::PadSpread && full.isInvertible()) {
            const QPolygonF corners = full.inverted().map(QPolygonF(cover));
            for (const QPointF& c : corners) {
                u0 = std::min(u0, c.x());
                u1 = std::max(u1, c.x());
            }
            QGradientStops wide;
            const QColor first = stops.isEmpty() ? QColor(Qt::black) : stops.front().second;
            const QColor last = stops.isEmpty() ? QColor(Qt::black) : stops.back().second;
            wide << QGradientStop(0, first);
            for (const auto& stop : stops)
                wide << QGradientStop((stop.first - u0) / (u1 - u0), stop.second);
            wide << QGradientStop(1, last);
            stops = wide;
        }
        // Stretches the unit u range onto [u0, u1] so the brush's unit rectangle spans the widened
        // line. Without padding, u0 = 0 and u1 = 1 leave the transform unchanged.
        full = QTransform(u1 - u0, 0, 0, 1, u0, 0) * full;
        b.U32(kPlusVersion);
        b.U32(4);
        b.U32(0x02 | 0x04); // transform, preset colours
        b.U32(g->spread() == QGradient::ReflectSpread ? 1 : 0); // flipped every other time, or tiled
        // The brush rectangle is the unit square centred across the line, with v from −0.5 to 0.5.
        // The matrix written below carries it into the painter's units.
        b.F32(0);
        b.F32(-0.5);
        b.F32(1);
        b.F32(1);
        // The end colours are written twice, as the rectangle's corner colours. The blend itself
        // is carried by the preset colours that follow the matrix.
        const quint32 start = Argb(stops.isEmpty() ? QColor(Qt::black) : stops.front().second, Opacity_);
        const quint32 end = Argb(stops.isEmpty() ? QColor(Qt::black) : stops.back().second, Opacity_);
        b.U32(start);
        b.U32(end);
        b.U32(start);
        b.U32(end);
        WriteMatrix(b, full);
        PresetColours(b, stops, Opacity_, false);
    }

    // A radial gradient as a GDI+ path gradient: from its circle to the
    // focal point. Outside the circle the outer colour is filled first.
    void RadialBrush(TBytes& b, const QBrush& brush, const QRectF& box) const {
        // The circle is written as a 128-point polygon in gradient coordinates, with the focal
        // point as its centre. The colours are reversed because the path runs from its circle at 0
        // to the focal point at 1, while Qt's stop 0 is the focal point.
        const auto* g = static_cast<const QRadialGradient*>(brush.gradient());
        const QTransform space = GradientSpace(brush, box);
        const QGradientStops& stops = g->stops();
        const QColor inner = stops.isEmpty() ? QColor(Qt::black) : stops.front().second;
        const QColor outer = stops.isEmpty() ? QColor(Qt::black) : stops.back().second;
        b.U32(kPlusVersion);
        b.U32(3);
        b.U32(0x02 | 0x04); // transform, preset colours
        b.U32(0);
        b.U32(Argb(inner, Opacity_));
        b.F32(g->focalPoint().x());
        b.F32(g->focalPoint().y());
        b.U32(1);
        b.U32(Argb(outer, Opacity_));
        constexpr int kPoints = 128;
        b.U32(kPoints);
        // Point i sits at angle 2πi/128; i = 32 is straight below the centre, since y grows
        // downwards.
        for (int i = 0; i < kPoints; ++i) {
            const double a = 2 * std::numbers::pi * i / kPoints;
            b.F32(g->center().x() + g->radius() * std::cos(a));
            b.F32(g->center().y() + g->radius() * std::sin(a));
        }
        WriteMatrix(b, space);
        PresetColours(b, stops, Opacity_, true);
    }

    static void WriteMatrix(TBytes& b, const QTransform& t) {
        // Six floats in the order m11, m12, m21, m22, dx, dy, the same layout WorldTransform uses.
        b.F32(t.m11());
        b.F32(t.m12());
        b.F32(t.m21());
        b.F32(t.m22());
        b.F32(t.dx());
        b.F32(t.dy());
    }

    // The brush object's bytes; false when it is a plain colour (given as
    // ARGB in the record instead).
    bool BrushBytes(TBytes& b, const QBrush& brush, const QRectF& box, const QRectF& cover, quint32& argb) const {
        // Anything that is not a linear or radial gradient still writes a solid-colour object into
        // b and sets argb. Stroke needs those bytes either way, because the pen's brush follows
        // its other fields; Fill uses them only when this returns true.
        switch (Kind(brush)) {
        case TFill::Linear: LinearBrush(b, brush, box, cover); return true;
        case TFill::Radial: RadialBrush(b, brush, box); return true;
        default:
            argb = Argb(brush.color(), Opacity_);
            b.U32(kPlusVersion);
            b.U32(0);
            b.U32(argb);
            return false;
        }
    }

    static QColor PlainColour(const QBrush& brush) {
        // Gradients fall back to the unweighted mean of their stops; solids and patterns use the
        // brush colour.
        return brush.gradient() ? MiddleColour(brush.gradient()->stops()) : brush.color();
    }

    // ------------------------------------------------------------ plain records

    // The path in sixteenths of a picture pixel, as a path bracket.
    void GdiPath(const QPainterPath& path, const QTransform& t) {
        // Writes the path, mapped through t, as a begin/end path bracket in sixteenths. A figure
        // gets EMR_CLOSEFIGURE when its last point equals its first, checked when the next move
        // starts and once more at the end.
        RecordU32(EMR_BEGINPATH, {});
        const int n = path.elementCount();
        int start = 0;
        for (int i = 0; i < n;) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF p = t.map(QPointF(e));
            if (e.isMoveTo()) {
                if (i > 0 && QPointF(path.elementAt(i - 1)) == QPointF(path.elementAt(start)))
                    RecordU32(EMR_CLOSEFIGURE, {});
                start = i;
                RecordU32(EMR_MOVETOEX, {quint32(Sub(p.x())), quint32(Sub(p.y()))});
                ++i;
                continue;
            }
            // A run of lines, or of Bézier segments, as one record.
            const bool curve = e.isCurveTo();
            std::vector<QPointF> points;
            // Elements are grouped while they stay of one kind. A Bézier step takes three
            // elements, the curve-to and its two data elements, so two curves in a row give six
            // points in one record.
            while (i < n && !path.elementAt(i).isMoveTo() && path.elementAt(i).isCurveTo() == curve) {
                const int take = curve ? 3 : 1;
                for (int k = 0; k < take && i < n; ++k, ++i)
                    points.push_back(t.map(QPointF(path.elementAt(i))));
            }
            Record(curve ? EMR_POLYBEZIERTO : EMR_POLYLINETO, [&](TBytes& b) {
                // Each point is given a tiny size because uniting with a null QRectF ignores it.
                // The bounds are in whole pixels, while the points are in sixteenths.
                QRectF r;
                for (const QPointF& q : points)
                    r |= QRectF(q, QSizeF(0.001, 0.001));
                b.I32(qint32(std::floor(r.left())));
                b.I32(qint32(std::floor(r.top())));
                b.I32(qint32(std::ceil(r.right())));
                b.I32(qint32(std::ceil(r.bottom())));
                b.U32(quint32(points.size()));
                for (const QPointF& q : points) {
                    b.I32(Sub(q.x()));
                    b.I32(Sub(q.y()));
                }
            });
        }
        if (n > 1 && QPointF(path.elementAt(n - 1)) == QPointF(path.elementAt(start)))
            RecordU32(EMR_CLOSEFIGURE, {});
        RecordU32(EMR_ENDPATH, {});
    }

    void GdiBounds(TBytes& b, const QRectF& device) const {
        // Rounds outward to whole pixels: (0.5, 0.5, 10, 10) becomes 0, 0, 10, 10, because the
        // right edge 10.5 rounds up to 11 and the last pixel is 10.
        const QRect r = device.toAlignedRect();
        b.I32(r.left());
        b.I32(r.top());
        b.I32(r.right());
        b.I32(r.bottom());
    }

    void GdiBrush(const QColor& colour) {
        // The stock null brush is selected before the handle is deleted, then the handle is
        // recreated and reselected. One handle serves every fill, so only one brush exists at a
        // time.
        RecordU32(EMR_SELECTOBJECT, {kNullBrush});
        RecordU32(EMR_DELETEOBJECT, {HandleBrush});
        RecordU32(EMR_CREATEBRUSHINDIRECT, {HandleBrush, 0 /* BS_SOLID */, ColorRef(colour, Opacity_), 0});
        RecordU32(EMR_SELECTOBJECT, {HandleBrush});
    }

    void GdiPen(const QPen& pen, double scale) {
        RecordU32(EMR_SELECTOBJECT, {kNullPen});
        RecordU32(EMR_DELETEOBJECT, {HandlePen});
        // Cosmetic pens keep their pixel width, at least 1; other widths are multiplied by the
        // transform's scale. The result is in sixteenths: a 2-unit pen under scale 1.5 gives 3 px,
        // written as 48.
        const double width = (pen.isCosmetic() ? std::max(1.0, pen.widthF()) : pen.widthF() * scale) * kSub;
        quint32 style = 0x00010000; // PS_GEOMETRIC
        style |= pen.capStyle() == Qt::FlatCap ? 0x200 : pen.capStyle() == Qt::SquareCap ? 0x100 : 0;
        style |= pen.joinStyle() == Qt::RoundJoin ? 0 : pen.joinStyle() == Qt::BevelJoin ? 0x1000 : 0x2000;
        QList<quint32> dashes;
        if (pen.style() != Qt::SolidLine && pen.style() != Qt::NoPen) {
            style |= 7; // PS_USERSTYLE
            // Dash lengths are in pen widths, so each one becomes sixteenths using at least one
            // pixel's width. A dash of 4 with a 48-sixteenth pen gives 192.
            for (qreal d : pen.dashPattern())
                dashes << quint32(std::max(1.0, std::round(d * std::max(width, kSub))));
            // An odd pattern is repeated once so dashes and gaps alternate the same way on every
            // pass: 3, 1, 1 becomes 3, 1, 1, 3, 1, 1.
            if (dashes.size() % 2)
                dashes += dashes;
        }
        const QColor colour = PlainColour(pen.brush());
        Record(EMR_EXTCREATEPEN, [&](TBytes& b) {
            b.U32(HandlePen);
            b.U32(0);
            b.U32(0);
            b.U32(0);
            b.U32(0);
            b.U32(style);
            b.U32(quint32(std::max(1.0, std::round(width))));
            b.U32(0); // BS_SOLID
            b.U32(ColorRef(colour, Opacity_));
            b.U32(0);
            b.U32(quint32(dashes.size()));
            for (quint32 d : dashes)
                b.U32(d);
        });
        RecordU32(EMR_SELECTOBJECT, {HandlePen});
    }

    // ------------------------------------------------------------ drawing

    // Paths filled by the non-zero rule whose figures overlap: EMF+ paths
    // carry no fill rule (readers fill them by the even-odd rule), so their
    // outline is worked out here, at a sixteenth of a pixel.
    QPainterPath ForEvenOdd(const QPainterPath& path) const {
        if (path.fillRule() != Qt::WindingFill)
            return path;
        // Overlap is judged only by the figures' bounding boxes, so figures whose boxes meet are
        // simplified even if their outlines do not. Paths with no such pair, and even-odd paths,
        // are returned as they are.
        const QList<QPolygonF> figures = path.toSubpathPolygons();
        bool overlap = false;
        for (qsizetype i = 0; i < figures.size() && !overlap; ++i)
            for (qsizetype j = i + 1; j < figures.size() && !overlap; ++j)
                overlap = figures[i].boundingRect().intersects(figures[j].boundingRect());
        if (!overlap)
            return path;
        // The path is scaled by k so that one unit is a sixteenth of a picture pixel, simplified,
        // and scaled back. Under scale 2, k is 32.
        const double k = ScaleOf(Transform_) * kSub;
        const QTransform up = QTransform::fromScale(k, k);
        return up.inverted().map(up.map(path).simplified());
    }

    void Shape(const QPainterPath& path, bool fill) {
        // Each part is decided separately: the fill only when asked for and the brush paints, the
        // stroke when the pen paints. A composition mode other than source-over sends fill and
        // stroke together to Rasterise. Otherwise each part is a vector record, or is rasterised
        // alone when its brush kind is Other.
        if (path.isEmpty())
            return;
        const bool hasFill = fill && Brush_.style() != Qt::NoBrush;
        const bool hasStroke = Pen_.style() != Qt::NoPen && Pen_.brush().style() != Qt::NoBrush;
        if (!hasFill && !hasStroke)
            return;
        if (Composition_ != QPainter::CompositionMode_SourceOver) {
            Rasterise([&](QPainter& p) { p.drawPath(path); }, StrokedBounds(path));
            return;
        }
        if (hasFill) {
            if (Kind(Brush_) == TFill::Other)
                Rasterise(
                    [&](QPainter& p) {
                        p.setPen(Qt::NoPen);
                        p.drawPath(path);
                    },
                    path.boundingRect());
            else
                Fill(path, Brush_);
        }
        if (hasStroke) {
            // A custom dash line with an empty pattern is rasterised too, since no dash array
            // could be written for it.
            if (Kind(Pen_.brush()) == TFill::Other || (Pen_.style() == Qt::CustomDashLine && Pen_.dashPattern().isEmpty()))
                Rasterise(
                    [&](QPainter& p) {
                        p.setBrush(Qt::NoBrush);
                        p.drawPath(path);
                    },
                    StrokedBounds(path));
            else
                Stroke(path);
        }
    }

    QRectF StrokedBounds(const QPainterPath& path) const {
        // Cosmetic widths are in pixels, so they are divided by the scale to get painter units.
        // The margin is half the width times the miter limit (at least 2), plus one: width 4 with
        // miter limit 2 gives 5 on each side.
        const double w = Pen_.style() == Qt::NoPen ? 0
                         : Pen_.isCosmetic()        ? std::max(1.0, Pen_.widthF()) / ScaleOf(Transform_)
                                                    : Pen_.widthF();
        const double margin = w * std::max(2.0, Pen_.miterLimit()) / 2 + 1;
        return path.boundingRect().adjusted(-margin, -margin, margin, margin);
    }

    void Fill(const QPainterPath& path, const QBrush& brush) {
        WriteClip();
        const QRectF box = path.boundingRect();
        const QRectF device = Transform_.mapRect(box);
        Bounds_ |= device;
        WorldTransform(Transform_);
        const QPainterPath evenOdd = ForEvenOdd(path);
        if (Kind(brush) == TFill::Radial) {
            // Beyond its circle the gradient keeps its outer colour.
            const QGradientStops& stops = brush.gradient()->stops();
            PathObject(SlotPath, evenOdd);
            // Flag 0x8000 marks the record's data as a colour rather than a brush slot. This fill
            // goes first, and the gradient fill below reuses the path slot and paints over it.
            Plus(PlusFillPath, quint16(0x8000 | SlotPath),
                 [&](TBytes& b) { b.U32(Argb(stops.isEmpty() ? QColor(Qt::black) : stops.back().second, Opacity_)); });
        }
        TBytes brushBytes;
        quint32 argb = 0;
        // The path's box serves both as the gradient's object box and as the area the linear
        // gradient must cover.
        const bool object = BrushBytes(brushBytes, brush, box, box, argb);
        if (object)
            Object(ObjectBrush, SlotBrush, brushBytes);
        PathObject(SlotPath, evenOdd);
        Plus(PlusFillPath, quint16((object ? 0 : 0x8000) | SlotPath),
             [&](TBytes& b) { b.U32(object ? quint32(SlotBrush) : argb); });
        FlushPlus();
        // The plain records keep the original path and pass its fill rule on as the polygon fill
        // mode, 2 for winding and 1 otherwise.
        RecordU32(EMR_SETPOLYFILLMODE, {path.fillRule() == Qt::WindingFill ? 2u : 1u});
        GdiBrush(PlainColour(brush));
        // The null pen keeps the plain fill from also outlining the path.
        RecordU32(EMR_SELECTOBJECT, {kNullPen});
        GdiPath(path, Transform_);
        Record(EMR_FILLPATH, [&](TBytes& b) { GdiBounds(b, device); });
    }

    void Stroke(const QPainterPath& path) {
        WriteClip();
        const QRectF box = path.boundingRect();
        Bounds_ |= Transform_.mapRect(StrokedBounds(path));
        WorldTransform(Transform_);
        const double scale = ScaleOf(Transform_);
        // The pen is written in world units, so a cosmetic pen's pixel width is divided by the
        // scale: 1 px under scale 4 becomes 0.25.
        const double width = Pen_.isCosmetic() ? std::max(1.0, Pen_.widthF()) / scale : Pen_.widthF();
        TBytes pen;
        pen.U32(kPlusVersion);
        pen.U32(0);
        const bool dashed = Pen_.style() != Qt::SolidLine;
        // Four flag bits cover the four fields that are always written (two caps, the join and the
        // miter limit), and four more, for dashed pens only, cover the four dash fields.
        const quint32 flags = 0x02 | 0x04 | 0x08 | 0x10 | (dashed ? 0x20 | 0x40 | 0x80 | 0x100 : 0);
        pen.U32(flags);
        pen.U32(0); // world units
        pen.F32(width);
        const qint32 cap = Pen_.capStyle() == Qt::SquareCap ? 1 : Pen_.capStyle() == Qt::RoundCap ? 2 : 0;
        pen.I32(cap);
        pen.I32(cap);
        // SVG's miter joins turn bevelled past the limit: GDI+'s clipped miter.
        pen.U32(Pen_.joinStyle() == Qt::BevelJoin ? 1 : Pen_.joinStyle() == Qt::RoundJoin ? 2 : 3);
        pen.F32(Pen_.miterLimit());
        if (dashed) {
            pen.I32(5); // custom dashes
            pen.I32(cap == 2 ? 2 : 0);
            pen.F32(Pen_.dashOffset());
            QList<qreal> pattern = Pen_.dashPattern();
            if (pattern.size() % 2)
                pattern += pattern;
            pen.U32(quint32(pattern.size()));
            for (qreal d : pattern)
                pen.F32(std::max(0.01, d));
        }
        quint32 argb = 0;
        // The brush follows the pen's fields inside the same object; a plain colour is written
        // there as a solid brush, so the return value is not needed.
        BrushBytes(pen, Pen_.brush(), box, StrokedBounds(path), argb);
        Object(ObjectPen, SlotPen, pen);
        // The stroke uses the path unchanged, without the even-odd outline that fills use.
        PathObject(SlotPath, path);
        Plus(PlusDrawPath, quint16(SlotPath), [](TBytes& b) { b.U32(SlotPen); });
        FlushPlus();
        GdiPen(Pen_, scale);
        RecordU32(EMR_SELECTOBJECT, {kNullBrush});
        GdiPath(path, Transform_);
        Record(EMR_STROKEPATH, [&](TBytes& b) { GdiBounds(b, Transform_.mapRect(StrokedBounds(path))); });
    }

    void Image(const QImage& image, const QRectF& source, const QRectF& target) {
        WriteClip();
        const QRectF device = Transform_.mapRect(target);
        Bounds_ |= device;
        WorldTransform(Transform_);
        QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        // Opacity is baked into each pixel's alpha, which is not premultiplied here: alpha 255 at
        // opacity 0.4 becomes 102.
        if (Opacity_ < 1) {
            for (int y = 0; y < argb.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
                for (int x = 0; x < argb.width(); ++x)
                    line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]),
                                    int(std::lround(qAlpha(line[x]) * Opacity_)));
            }
        }
        bool alpha = false;
        for (int y = 0; y < argb.height() && !alpha; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width() && !alpha; ++x)
                alpha = qAlpha(line[x]) < 255;
        }
        TBytes object;
        object.U32(kPlusVersion);
        object.U32(1); // bitmap
        object.I32(argb.width());
        object.I32(argb.height());
        object.I32(argb.width() * 4);
        object.U32(0x0026200A); // 32 bits ARGB
        object.U32(1);          // compressed: a PNG file
        object.Raw(Png(argb));
        Object(ObjectImage, SlotImage, object);
        Plus(PlusDrawImage, quint16(SlotImage), [&](TBytes& b) {
            b.U32(0xFFFFFFFFu); // no image attributes
            b.U32(2);           // source in pixels
            b.F32(source.x());
            b.F32(source.y());
            b.F32(source.width());
            b.F32(source.height());
            b.F32(target.x());
            b.F32(target.y());
            b.F32(target.width());
            b.F32(target.height());
        });
        FlushPlus();
        // The plain records: the part of the picture shown, bottom-up, with
        // its transparency where it has some.
        const QImage shown = argb.copy(source.toAlignedRect());
        // Pixels with transparency are premultiplied, as the alpha blend with per-pixel alpha
        // expects.
        const QImage pixels = shown.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        const int w = pixels.width(), h = pixels.height();
        if (w <= 0 || h <= 0)
            return;
        const int bpp = alpha ? 32 : 24;
        // Rows of 24-bit pixels are padded to four bytes, so width 5 gives 15 bytes rounded to 16.
        // Rows are stored bottom-up: source row y goes to row h − 1 − y.
        const qsizetype stride = alpha ? qsizetype(w) * 4 : (qsizetype(w) * 3 + 3) & ~qsizetype(3);
        QByteArray bits(stride * h, '\0');
        for (int y = 0; y < h; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            auto* out = reinterpret_cast<uchar*>(bits.data()) + stride * (h - 1 - y);
            for (int x = 0; x < w; ++x) {
                if (alpha) {
                    out[4 * x] = uchar(qBlue(in[x]));
                    out[4 * x + 1] = uchar(qGreen(in[x]));
                    out[4 * x + 2] = uchar(qRed(in[x]));
                    out[4 * x + 3] = uchar(qAlpha(in[x]));
                } else {
                    out[3 * x] = uchar(qBlue(in[x]));
                    out[3 * x + 1] = uchar(qGreen(in[x]));
                    out[3 * x + 2] = uchar(qRed(in[x]));
                }
            }
        }
        TBytes info;
        // The bitmap info header holds its own size of 40, the width and a positive height for
        // bottom-up rows, then one plane and the bit depth, then no compression and the pixel
        // bytes' size, with the other fields zero.
        for (quint32 v : {40u, quint32(w), quint32(h)})
            info.U32(v);
        info.U16(1);
        info.U16(quint16(bpp));
        for (quint32 v : {0u, quint32(bits.size()), 0u, 0u, 0u, 0u})
            info.U32(v);
        // The destination in sixteenths, matching the window extent set in Started: a device x of
        // 12.5 becomes 200.
        const QRectF logical(device.x() * kSub, device.y() * kSub, device.width() * kSub, device.height() * kSub);
        if (alpha) {
            Record(EMR_ALPHABLEND, [&](TBytes& b) {
                GdiBounds(b, device);
                b.I32(qint32(std::lround(logical.x())));
                b.I32(qint32(std::lround(logical.y())));
                b.I32(qint32(std::lround(logical.width())));
                b.I32(qint32(std::lround(logical.height())));
                b.U32(0x01FF0000u); // AC_SRC_OVER, constant alpha 255, AC_SRC_ALPHA
                b.I32(0);
                b.I32(0);
                WriteMatrix(b, QTransform());
                b.U32(0);
                b.U32(0); // DIB_RGB_COLORS
                // Offsets from the record start: the bitmap info follows the 108-byte fixed part,
                // and the pixels come 40 bytes after it. The stretch record below does the same
                // with its 80-byte fixed part.
                b.U32(108);
                b.U32(40);
                b.U32(148);
                b.U32(quint32(bits.size()));
                b.I32(w);
                b.I32(h);
                b.Raw(info.Data());
                b.Raw(bits);
            });
        } else {
            Record(EMR_STRETCHDIBITS, [&](TBytes& b) {
                GdiBounds(b, device);
                b.I32(qint32(std::lround(logical.x())));
                b.I32(qint32(std::lround(logical.y())));
                // The source is the whole bitmap, since it was already cut to the shown part.
                b.I32(0);
                b.I32(0);
                b.I32(w);
                b.I32(h);
                b.U32(80);
                b.U32(40);
                b.U32(120);
                b.U32(quint32(bits.size()));
                b.U32(0);           // DIB_RGB_COLORS
                b.U32(0x00CC0020u); // SRCCOPY
                b.I32(qint32(std::lround(logical.width())));
                b.I32(qint32(std::lround(logical.height())));
                b.Raw(info.Data());
                b.Raw(bits);
            });
        }
    }

    void Text(const QPointF& origin, const QTextItem& item) {
        const QString text = item.text();
        if (text.isEmpty())
            return;
        const QFont font = item.font();
        // Text whose pen is not a solid colour, or that is drawn under another composition mode,
        // becomes outline paths filled through Shape with the pen's brush and no pen. The
        // painter's brush and pen are restored afterwards.
        if (Kind(Pen_.brush()) != TFill::Solid || Composition_ != QPainter::CompositionMode_SourceOver) {
            // Text in a gradient or pattern: its outlines, filled.
            QPainterPath outline;
            outline.addText(origin, font, text);
            const QBrush brush = Brush_;
            const QPen pen = Pen_;
            Brush_ = Pen_.brush();
            Pen_ = Qt::NoPen;
            Shape(outline, true);
            Brush_ = brush;
            Pen_ = pen;
            return;
        }
        WriteClip();
        const QFontMetricsF metrics(font);
        // The em size in the painter's units (the device is 96 per inch).
        const double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
        const QString family = QFontInfo(font).family();
        const bool bold = font.weight() >= QFont::DemiBold;
        const bool italic = font.style() != QFont::StyleNormal;
        QList<QPointF> at;
        // Each character sits at the advance of all the text before it, so in "ab" the second
        // origin is the origin plus the width of "a".
        for (qsizetype i = 0; i < text.size(); ++i)
            at << origin + QPointF(metrics.horizontalAdvance(text.left(i)), 0);
        const double advance = metrics.horizontalAdvance(text);
        // The box runs from ascent above the baseline and is the font's full height tall.
        const QRectF box(origin.x(), origin.y() - metrics.ascent(), advance, metrics.height());
        const QRectF device = Transform_.mapRect(box);
        Bounds_ |= device;
        WorldTransform(Transform_);
        TBytes f;
        f.U32(kPlusVersion);
        f.F32(em);
        f.U32(0); // world units
        f.I32((bold ? 1 : 0) | (italic ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0));
        f.U32(0);
        f.U32(quint32(family.size()));
        for (QChar c : family)
            f.U16(c.unicode());
        Object(ObjectFont, SlotFont, f);
        const quint32 colour = Argb(Pen_.color(), Opacity_);
        // Flag 0x8000 again marks the first field as a colour rather than a brush slot, and the
        // low bits name the font slot.
        Plus(PlusDrawDriverString, quint16(0x8000 | SlotFont), [&](TBytes& b) {
            b.U32(colour);
            b.U32(1); // the codes are characters, looked up in the font
            b.U32(0); // no matrix
            b.U32(quint32(text.size()));
            for (QChar c : text)
                b.U16(c.unicode());
            for (const QPointF& p : at) {
                b.F32(p.x());
                b.F32(p.y());
            }
        });
        FlushPlus();
        // The plain records: the font at the picture's scale, turned with
        // the painter, its reference point on the baseline.
        const double scale = ScaleOf(Transform_);
        // The rotation of the transform's x axis, in degrees. It is written as −angle × 10 for
        // escapement and orientation, so Qt's 90° turn (y down) gives −900.
        const double angle = std::atan2(Transform_.m12(), Transform_.m11()) * 180 / std::numbers::pi;
        RecordU32(EMR_SELECTOBJECT, {kSystemFont});
        RecordU32(EMR_DELETEOBJECT, {HandleFont});
        Record(EMR_EXTCREATEFONTINDIRECTW, [&](TBytes& b) {
            b.U32(HandleFont);
            // A negative height asks for the character height rather than the cell height, in
            // sixteenths: a 16-unit em at scale 1 gives −256.
            b.I32(-std::max(1, int(std::lround(em * scale * kSub))));
            b.I32(0);
            b.I32(qint32(std::lround(-angle * 10)));
            b.I32(qint32(std::lround(-angle * 10)));
            b.I32(bold ? 700 : 400);
            b.U8(italic);
            b.U8(font.underline());
            b.U8(font.strikeOut());
            b.U8(1); // DEFAULT_CHARSET
            b.U8(0);
            b.U8(0);
            b.U8(4); // ANTIALIASED_QUALITY
            b.U8(0);
            // The face name fills 32 UTF-16 slots with at most 31 characters, so at least one zero
            // ends it.
            for (int i = 0; i < 32; ++i)
                b.U16(i < family.size() && i < 31 ? family[i].unicode() : 0);
        });
        RecordU32(EMR_SELECTOBJECT, {HandleFont});
        // The plain text colour is flattened over white, as for brushes and pens.
        RecordU32(EMR_SETTEXTCOLOR, {ColorRef(Pen_.color(), Opacity_)});
        const QPointF reference = Transform_.map(origin);
        Record(EMR_EXTTEXTOUTW, [&](TBytes& b) {
            GdiBounds(b, device);
            b.U32(1); // GM_COMPATIBLE
            b.F32(1);
            b.F32(1);
            b.I32(Sub(reference.x()));
            b.I32(Sub(reference.y()));
            b.U32(quint32(text.size()));
            // The string starts 76 bytes into the record: the 8-byte head, 16 bytes of bounds, 12
            // bytes of graphics mode and scales, and 40 bytes of text fields.
            const quint32 offString = 76;
            // String bytes are rounded up to four so the advances start on a word: 3 characters
            // take 6 bytes, padded to 8, and the advances begin at 84.
            const quint32 stringBytes = quint32((text.size() * 2 + 3) & ~3);
            b.U32(offString);
            b.U32(0); // no options
            b.I32(0);
            b.I32(0);
            b.I32(-1);
            b.I32(-1);
            b.U32(offString + stringBytes);
            for (QChar c : text)
                b.U16(c.unicode());
            b.PadToWholeWords();
            // Advances are differences of rounded cumulative positions, so rounding errors do not
            // add up along the text: positions 10.4, 20.8 and 31.2 give 10, 11 and 10.
            double previous = 0;
            for (qsizetype i = 0; i < text.size(); ++i) {
                const double next = metrics.horizontalAdvance(text.left(i + 1)) * scale * kSub;
                b.I32(qint32(std::lround(next) - std::lround(previous)));
                previous = next;
            }
        });
    }

    // What the records cannot hold: drawn by Qt into a bitmap of the part it
    // covers (within the clip), at 300 pixels per inch.
    void Rasterise(const std::function<void(QPainter&)>& draw, const QRectF& userBounds) {
        // Only the part inside the picture, and inside the clip's bounding box, is rasterised;
        // nothing is drawn when that part is empty.
        QRectF device = Transform_.mapRect(userBounds) & QRectF(0, 0, Size_.width(), Size_.height());
        if (Clipped())
            device &= ClipPath_.boundingRect();
        if (device.isEmpty())
            return;
        device = device.toAlignedRect();
        // There are k = 300/96 = 3.125 bitmap pixels per picture pixel, so a 100×40 area gives a
        // 313×125 image.
        const double k = kRasterDpi / 96;
        const QSize size(std::max(1, int(std::ceil(device.width() * k))), std::max(1, int(std::ceil(device.height() * k))));
        // Areas over 2^26 bitmap pixels draw nothing at all.
        if (qint64(size.width()) * size.height() > (qint64(1) << 26))
            return; // beyond a sheet of paper at this resolution
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHints(Hints_ | QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            // toImage moves the area to the origin and scales it by k. The painter's transform is
            // applied before it, so the draw callback stays in the painter's units.
            const QTransform toImage = QTransform::fromTranslate(-device.x(), -device.y()) * QTransform::fromScale(k, k);
            if (Clipped())
                p.setClipPath(toImage.map(ClipPath_));
            p.setTransform(Transform_ * toImage);
            p.setPen(Pen_);
            p.setBrush(Brush_);
            p.setBrushOrigin(BrushOrigin_);
            p.setOpacity(Opacity_);
            // Inside the bitmap, drawing is composed source-over onto transparent pixels.
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            draw(p);
        }
        ++Rasterised_;
        // The bitmap is already in picture pixels and already carries the opacity, so it is
        // recorded under the identity at full opacity. Both values are then put back.
        const QTransform saved = Transform_;
        const double opacity = Opacity_;
        Transform_ = QTransform();
        Opacity_ = 1;
        Image(image, QRectF(image.rect()), device);
        Transform_ = saved;
        Opacity_ = opacity;
    }

    QSizeF Size_;
    TBytes Body_;
    // EMF+ records gathered for the next comment; empty after each FlushPlus.
    QByteArray Plus_;
    // The number of records in Body_, not counting the header.
    quint32 Records_ = 0;
    bool Begun_ = false;
    // The union of the drawn areas in picture pixels; the header clips it to the picture.
    QRectF Bounds_;
    int Rasterised_ = 0;

    QTransform Transform_;
    QPen Pen_;
    QBrush Brush_;
    QPointF BrushOrigin_;
    double Opacity_ = 1;
    QPainter::CompositionMode Composition_ = QPainter::CompositionMode_SourceOver;
    QPainter::RenderHints Hints_;
    bool HasClip_ = false;
    bool ClipEnabled_ = false;
    // Set by any clip change and cleared by WriteClip once the clip records are out.
    bool ClipDirty_ = false;
    QPainterPath ClipPath_;
    // HaveWorld_ and World_ hold the last world transform written to the EMF+ records, so
    // WorldTransform can skip repeats.
    bool HaveWorld_ = false;
    QTransform World_;
};

// ---------------------------------------------------------------- device

TEmfRecorder::TEmfRecorder(QSizeF size) : Size_(size), Engine_(std::make_unique<TEmfPaintEngine>(size)) {}

TEmfRecorder::~TEmfRecorder() = default;

// The same engine serves every painter opened on this device, so all sessions write into one
// recording.
QPaintEngine* TEmfRecorder::paintEngine() const { return Engine_.get(); }

QByteArray TEmfRecorder::Finish() { return Engine_->Finish(); }

int TEmfRecorder::RasterisedParts() const { return Engine_->Rasterised(); }

// Reports a 96-per-inch device of whole pixels, rounded the same way as the engine's Width and
// Height. For example, a width of 100.4 gives 101 px and lround(100.4 × 25.4 / 96) = 27 mm.
int TEmfRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth: return std::max(1, int(std::ceil(Size_.width())));
    case PdmHeight: return std::max(1, int(std::ceil(Size_.height())));
    case PdmWidthMM: return std::max(1, int(std::lround(Size_.width() * 25.4 / 96)));
    case PdmHeightMM: return std::max(1, int(std::lround(Size_.height() * 25.4 / 96)));
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    }
    // Metrics not listed above report 0.
    return 0;
}
