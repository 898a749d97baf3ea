// EMF+ records onto the painter of the metafile's device context.

#include "EmfPlusPlayer.h"

#include "EmfPlayer.h"
#include "GdiContext.h"
#include "picture/Picture.h"
#include "RecordReader.h"
#include "platform/TextGuard.h"
#include "WmfPlayer.h"

#include <QLinearGradient>
#include <QRawFont>
#include <QPainter>
#include <QRadialGradient>
#include <QScopeGuard>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

enum : quint16 {
    Header = 0x4001,
    EndOfFile = 0x4002,
    GetDC = 0x4004,
    ObjectRecord = 0x4008,
    Clear = 0x4009,
    FillRects = 0x400A,
    DrawRects = 0x400B,
    FillPolygon = 0x400C,
    DrawLines = 0x400D,
    FillEllipse = 0x400E,
    DrawEllipse = 0x400F,
    FillPie = 0x4010,
    DrawPie = 0x4011,
    DrawArc = 0x4012,
    FillRegion = 0x4013,
    FillPath = 0x4014,
    DrawPath = 0x4015,
    FillClosedCurve = 0x4016,
    DrawClosedCurve = 0x4017,
    DrawCurve = 0x4018,
    DrawBeziers = 0x4019,
    DrawImage = 0x401A,
    DrawImagePoints = 0x401B,
    DrawString = 0x401C,
    SetRenderingOrigin = 0x401D,
    SetAntiAliasMode = 0x401E,
    SetCompositingMode = 0x4023,
    Save = 0x4025,
    Restore = 0x4026,
    BeginContainer = 0x4027,
    BeginContainerNoParams = 0x4028,
    EndContainer = 0x4029,
    SetWorldTransform = 0x402A,
    ResetWorldTransform = 0x402B,
    MultiplyWorldTransform = 0x402C,
    TranslateWorldTransform = 0x402D,
    ScaleWorldTransform = 0x402E,
    RotateWorldTransform = 0x402F,
    SetPageTransform = 0x4030,
    ResetClip = 0x4031,
    SetClipRect = 0x4032,
    SetClipPath = 0x4033,
    SetClipRegion = 0x4034,
    OffsetClip = 0x4035,
    DrawDriverString = 0x4036,
};

// Object types (bits 8-14 of an Object record's flags).
enum { BrushObject = 1, PenObject, PathObject, RegionObject, ImageObject, FontObject, FormatObject };

// Nested metafiles (images that are metafiles) are drawn this deep at most.
thread_local int NestedMetafiles = 0;

// Key of a texture image that is drawn once (wrap mode clamp) instead of tiled.
QString ClampKey() { return QStringLiteral("clamp"); }
// Key of a texture image that is a hatch: eight device pixels a tile.
QString HatchKey() { return QStringLiteral("hatch"); }

QColor Argb(quint32 v) { return QColor(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF), int(v >> 24)); }

// Unit sizes in device pixels at the given resolution (page transforms).
double UnitPixels(quint32 unit, double dpi) {
    switch (unit) {
    case 3: return dpi / 72;    // point
    case 4: return dpi;         // inch
    case 5: return dpi / 300;   // document
    case 6: return dpi / 25.4;  // millimetre
    default: return 1;          // world, display, pixel
    }
}

} // namespace

// A custom line cap (an arrow head, or any shape) in units of the pen's
// width: the line's end at the origin, +y pointing on out of the line.
struct TLineCap {
    QPainterPath Fill;   // filled with the pen's brush
    QPainterPath Stroke; // drawn with the pen
    double WidthScale = 1;
    double Inset = 0; // how far the line stops short of its end
};

// A path gradient brush: GDI+ blends from the colours around a boundary to
// the colour at its centre. Position 0 of the blend is the boundary, 1 the
// centre (or the focus, the boundary scaled by the focus scales, which is
// all centre colour).
struct TPathGradient {
    QPolygonF Boundary; // brush space
    QPointF Centre;
    QColor CentreColour;
    std::vector<QColor> Surround; // one a boundary point, or one for all
    QGradientStops Preset;        // colours from boundary to centre, in place of the two
    std::vector<QPointF> Factors; // position (x) and share of the centre colour (y)
    QPointF Focus;
    QTransform Transform;
    bool Gamma = false;
};

struct TEmfPlusPlayer::Object {
    int Type = 0;
    QBrush Brush;
    std::shared_ptr<const TPathGradient> Gradient; // Brush is its stand-in for pens
    QPen Pen;
    std::shared_ptr<const TLineCap> StartCap, EndCap;
    QPainterPath Path;
    QImage Image;
    QByteArray Metafile; // an image that is a metafile: its bytes
    QFont Font;
    double FontPixels = 12; // em size in world units
    int Align = 0, LineAlign = 0;
};

namespace {

// Geometry read on from the cursor: points as floats, or compressed as
// 16-bit integers.
QPointF ReadPoint(TRecordReader& r, bool compressed) {
    // x before y: the reads are sequenced, unlike a constructor's arguments.
    const double x = compressed ? double(r.NextI16()) : double(r.NextF32());
    const double y = compressed ? double(r.NextI16()) : double(r.NextF32());
    return QPointF(x, y);
}
QRectF ReadRect(TRecordReader& r, bool compressed) {
    const QPointF p = ReadPoint(r, compressed);
    const QPointF s = ReadPoint(r, compressed);
    return QRectF(p, QSizeF(s.x(), s.y()));
}
QPolygonF ReadPoints(TRecordReader& r, quint32 count, bool compressed) {
    if (!r.Fits(r.Pos(), count, compressed ? 4 : 8))
        throw TShortRecord{};
    QPolygonF points;
    points.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i)
        points << ReadPoint(r, compressed);
    return points;
}
QTransform ReadMatrix(TRecordReader& r) {
    const double m11 = r.NextF32(), m12 = r.NextF32(), m21 = r.NextF32(), m22 = r.NextF32(), dx = r.NextF32(),
                 dy = r.NextF32();
    return QTransform(m11, m12, m21, m22, dx, dy);
}
// count UTF-16 units.
QString ReadText(TRecordReader& r, quint32 count) {
    if (!r.Fits(r.Pos(), count, 2))
        throw TShortRecord{};
    QString text;
    text.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i)
        text += QChar(char16_t(r.NextU16()));
    return text;
}

// A cardinal spline through points as Bézier segments (GDI+'s curves).
QPainterPath Curve(const QPolygonF& p, double tension, bool closed, qsizetype first = 0, qsizetype segments = -1) {
    QPainterPath path;
    const qsizetype n = p.size();
    if (n < 2)
        return path;
    const double t = tension / 3;
    auto at = [&](qsizetype i) {
        if (closed)
            return p[((i % n) + n) % n];
        return p[std::clamp<qsizetype>(i, 0, n - 1)];
    };
    const qsizetype count = closed ? n : n - 1;
    const qsizetype last = segments < 0 ? count : std::min(count, first + segments);
    path.moveTo(at(first));
    for (qsizetype i = first; i < last; ++i) {
        const QPointF c1 = at(i) + t * (at(i + 1) - at(i - 1));
        const QPointF c2 = at(i + 1) - t * (at(i + 2) - at(i));
        path.cubicTo(c1, c2, at(i + 1));
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath ReadPath(TRecordReader& r);

} // namespace

// The path object: points, then one type byte per point.
namespace {
QPainterPath ReadPath(TRecordReader& r) {
    r.NextU32(); // version
    const quint32 count = r.NextU32();
    const quint32 flags = r.NextU32();
    if (flags & 0x1000) // relative (run-length) points: not written by the programs we meet
        throw TShortRecord{};
    const QPolygonF points = ReadPoints(r, count, flags & 0x4000);
    const uchar* types = r.NextBytes(count);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (quint32 i = 0; i < count; ++i) {
        const int type = types[i] & 0x07;
        if (type == 0) {
            path.moveTo(points[i]);
        } else if (type == 3 && i + 2 < count) {
            path.cubicTo(points[i], points[i + 1], points[i + 2]);
            i += 2;
        } else {
            path.lineTo(points[i]);
        }
        if (types[std::min(i, count - 1)] & 0x80)
            path.closeSubpath();
    }
    return path;
}

QPainterPath ReadRegionNode(TRecordReader& r, int depth) {
    if (depth > 32)
        throw TShortRecord{};
    const quint32 type = r.NextU32();
    switch (type) {
    case 0x10000000: {
        QPainterPath p;
        p.addRect(ReadRect(r, false).normalized());
        return p;
    }
    case 0x10000001: {
        const quint32 size = r.NextU32();
        TRecordReader sub = r.NextPart(size);
        return ReadPath(sub);
    }
    case 0x10000002: return {};
    case 0x10000003: {
        QPainterPath p;
        p.addRect(QRectF(-4e6, -4e6, 8e6, 8e6));
        return p;
    }
    default: {
        const QPainterPath left = ReadRegionNode(r, depth + 1);
        const QPainterPath right = ReadRegionNode(r, depth + 1);
        switch (type) {
        case 1: return left.intersected(right);
        case 2: return left.united(right);
        case 3: return left.united(right).subtracted(left.intersected(right));
        case 4: return left.subtracted(right);
        case 5: return right.subtracted(left);
        default: throw TShortRecord{};
        }
    }
    }
}

// EmfPlusCustomLineCap: an adjustable arrow (type 1) or a default cap whose
// shape is a path to fill and one to stroke.
std::shared_ptr<const TLineCap> ReadLineCap(TRecordReader& r) {
    r.NextU32(); // version
    const quint32 type = r.NextU32();
    auto cap = std::make_shared<TLineCap>();
    if (type == 1) {
        const double width = r.NextF32(), height = r.NextF32(), middleInset = r.NextF32();
        const bool filled = r.NextU32() != 0;
        r.Skip(12);  // stroke caps and join
        r.NextF32(); // miter limit
        cap->WidthScale = r.NextF32();
        // Filled, a head whose base may be notched by the middle inset; not
        // filled, GDI+ strokes only its two sides, and the line stops
        // height / width pen widths short of the tip.
        QPainterPath arrow;
        arrow.moveTo(-width / 2, -height);
        arrow.lineTo(0, 0);
        arrow.lineTo(width / 2, -height);
        if (filled) {
            if (middleInset != 0)
                arrow.lineTo(0, -height + middleInset);
            arrow.closeSubpath();
        }
        (filled ? cap->Fill : cap->Stroke) = arrow;
        cap->Inset = filled ? std::max(0.0, height - middleInset) : width > 0 ? height / width : 0;
        return cap;
    }
    const quint32 flags = r.NextU32();
    r.NextU32(); // the base cap
    cap->Inset = r.NextF32();
    r.Skip(12);  // stroke caps and join
    r.NextF32(); // miter limit
    cap->WidthScale = r.NextF32();
    r.Skip(16); // hot spots
    if (flags & 0x01) {
        TRecordReader path = r.NextPart(r.NextU32());
        cap->Fill = ReadPath(path);
    }
    if (flags & 0x02) {
        TRecordReader path = r.NextPart(r.NextU32());
        cap->Stroke = ReadPath(path);
    }
    return cap;
}

// The place of a cap: at end, turned so that +y runs along direction, scaled
// to the pen's width.
QTransform CapPlacement(QPointF end, QPointF direction, double scale) {
    const double length = std::hypot(direction.x(), direction.y());
    const double c = direction.y() / length, s = -direction.x() / length;
    // x axis (c, s), y axis (-s, c): the unit direction.
    return QTransform(c * scale, s * scale, -s * scale, c * scale, end.x(), end.y());
}

// The nearest point of polygon to its end (or its start) that differs from it.
std::optional<QPointF> Before(const QPolygonF& polygon, bool atStart) {
    const qsizetype n = polygon.size();
    const QPointF end = atStart ? polygon.first() : polygon.last();
    for (qsizetype i = 1; i < n; ++i) {
        const QPointF p = atStart ? polygon[i] : polygon[n - 1 - i];
        if (p != end)
            return p;
    }
    return std::nullopt;
}
} // namespace

TEmfPlusPlayer::TEmfPlusPlayer(TGdiContext& dc, const TEmfPlayer& player) : Dc_(dc), Player_(player) {}
TEmfPlusPlayer::~TEmfPlusPlayer() = default;

TEmfPlusPlayer::Outcome TEmfPlusPlayer::Play(const uchar* data, qsizetype size) {
    const TRecordReader all(data, size);
    Outcome outcome = Outcome::Drew;
    qsizetype at = 0;
    try {
        while (at + 12 <= size) {
            const quint16 type = all.U16(at);
            const quint16 flags = all.U16(at + 2);
            const quint32 recordSize = all.U32(at + 4);
            const quint32 dataSize = all.U32(at + 8);
            if (recordSize < 12 || recordSize > quint64(size - at) || dataSize > recordSize - 12)
                return Outcome::Malformed;
            TRecordReader r = all.Part(at + 12, qsizetype(dataSize));
            outcome = Outcome::Drew;
            if (type == GetDC) {
                outcome = Outcome::GetDC;
            } else if (type == EndOfFile) {
                return Outcome::EndOfFile;
            } else {
                try {
                    // Source copy: what is drawn replaces what was there, alpha and all.
                    QPainter& p = Dc_.Painter();
                    const QPainter::CompositionMode before = p.compositionMode();
                    if (SourceCopy_)
                        p.setCompositionMode(QPainter::CompositionMode_Source);
                    const auto restore = qScopeGuard([&] { p.setCompositionMode(before); });
                    Record(type, flags, r);
                } catch (const TNotFinite&) {
                    // A value GDI+ refuses: this record alone is left out.
                }
            }
            at += recordSize;
        }
    } catch (const TShortRecord&) {
        return Outcome::Malformed;
    }
    return outcome;
}

// The graphics state that Save and BeginContainer keep. It is kept apart
// from the painter's own save stack, which the GDI records use.
TEmfPlusPlayer::Saved TEmfPlusPlayer::Keep(quint32 index) const {
    const QPainter& p = Dc_.Painter();
    const bool clipped = p.hasClipping();
    return {index, World_, Page_, clipped, clipped ? p.worldTransform().map(p.clipPath()) : QPainterPath(),
            p.testRenderHint(QPainter::Antialiasing), SourceCopy_};
}

void TEmfPlusPlayer::Apply() {
    QPainter& p = Dc_.Painter();
    const QTransform t = World_ * Page_ * Dc_.DeviceToPainter();
    if (t.isInvertible())
        p.setWorldTransform(t);
}

QBrush TEmfPlusPlayer::BrushFor(quint16 flags, quint32 id) const {
    if (flags & 0x8000)
        return QBrush(Argb(id));
    if (id < 64 && Objects_[id] && Objects_[id]->Type == BrushObject)
        return Objects_[id]->Brush;
    return Qt::NoBrush;
}

QPen TEmfPlusPlayer::PenFor(quint32 id) const {
    if (id < 64 && Objects_[id] && Objects_[id]->Type == PenObject)
        return Objects_[id]->Pen;
    return Qt::NoPen;
}

void TEmfPlusPlayer::Fill(const QPainterPath& path, const QBrush& brush) {
    Apply();
    if (brush.style() == Qt::TexturePattern && !brush.textureImage().text(HatchKey()).isEmpty()) {
        // GDI+ draws hatches in device pixels, whatever the transform, their
        // tiles starting at the rendering origin.
        const QTransform d = Dc_.Painter().deviceTransform();
        const QTransform plus = World_ * Page_;
        if (d.isInvertible() && plus.isInvertible()) {
            const QPointF origin = (plus.inverted() * d).map(QPointF(Origin_));
            QBrush hatch = brush;
            hatch.setTransform(QTransform::fromTranslate(origin.x(), origin.y()) * d.inverted());
            Dc_.Painter().fillPath(path, hatch);
            return;
        }
    }
    if (brush.style() == Qt::TexturePattern && !brush.textureImage().text(ClampKey()).isEmpty()) {
        // A texture drawn once: only where its one tile lies.
        QPainterPath tile;
        tile.addRect(QRectF(brush.textureImage().rect()));
        Dc_.Painter().fillPath(path.intersected(brush.transform().map(tile)), brush);
        return;
    }
    Dc_.Painter().fillPath(path, brush);
}

void TEmfPlusPlayer::Draw(const QPainterPath& path, const QPen& pen) {
    Apply();
    QPainter& p = Dc_.Painter();
    QPen drawn = pen;
    // Lines are at least one device pixel wide, as GDI+ draws them.
    const double scale = std::sqrt(std::abs(p.deviceTransform().determinant()));
    if (drawn.widthF() * scale < 1)
        drawn.setCosmetic(true), drawn.setWidthF(1);
    p.strokePath(path, BoundedDashes(drawn, path, p.deviceTransform()));
}

void TEmfPlusPlayer::DrawWithPen(const QPainterPath& path, quint32 id) {
    const QPen pen = PenFor(id);
    const Object* o = id < 64 && Objects_[id] && Objects_[id]->Type == PenObject ? Objects_[id].get() : nullptr;
    if (!o || (!o->StartCap && !o->EndCap) || pen.style() == Qt::NoPen) {
        Draw(path, pen);
        return;
    }
    // Each open figure gets its caps, and stops short of its ends by their
    // insets so that the line does not show past an arrow's tip.
    const double width = std::max(pen.widthF(), 1e-3);
    QPainterPath lines;
    std::vector<std::pair<const TLineCap*, QTransform>> caps;
    for (QPolygonF figure : path.toSubpathPolygons()) {
        const bool closed = figure.size() > 2 && figure.first() == figure.last();
        for (bool atStart : {true, false}) {
            const TLineCap* cap = (atStart ? o->StartCap : o->EndCap).get();
            const std::optional<QPointF> before = cap && !closed ? Before(figure, atStart) : std::nullopt;
            if (!before)
                continue;
            QPointF& end = atStart ? figure.first() : figure.last();
            const QPointF direction = end - *before;
            const double scale = width * cap->WidthScale;
            caps.emplace_back(cap, CapPlacement(end, direction, scale));
            const double length = std::hypot(direction.x(), direction.y());
            end -= direction / length * std::min(cap->Inset * scale, length);
        }
        lines.addPolygon(figure);
    }
    Draw(lines, pen);
    QPainter& p = Dc_.Painter();
    for (const auto& [cap, placement] : caps) {
        if (!cap->Fill.isEmpty())
            p.fillPath(placement.map(cap->Fill), pen.brush());
        if (!cap->Stroke.isEmpty())
            Draw(placement.map(cap->Stroke), pen);
    }
}

void TEmfPlusPlayer::Combine(const QPainterPath& path, int mode) {
    Apply();
    static constexpr int gdiModes[] = {5, 1, 2, 3, 4, 5};
    Dc_.ClipWith(path, gdiModes[std::clamp(mode, 0, 5)]);
}

void TEmfPlusPlayer::PlayImage(quint32 id, const QRectF& source, const QTransform& placement) {
    if (id >= 64 || !Objects_[id] || Objects_[id]->Type != ImageObject)
        return;
    const Object& o = *Objects_[id];
    Apply();
    QPainter& p = Dc_.Painter();
    p.save();
    p.setTransform(placement, true);
    if (!o.Image.isNull()) {
        p.drawImage(QRectF(0, 0, 1, 1), o.Image, source);
    } else if (!o.Metafile.isEmpty() && NestedMetafiles < 3) {
        ++NestedMetafiles;
        try {
            if (TWmfPlayer::IsPlaceable(o.Metafile))
                TWmfPlayer(o.Metafile).Play(p, QRectF(0, 0, 1, 1));
            else
                TEmfPlayer(o.Metafile).Play(p, QRectF(0, 0, 1, 1));
        } catch (...) {
        }
        --NestedMetafiles;
    }
    p.restore();
}

namespace {

// An EmfPlusImage (a bitmap, or a metafile kept as its bytes) into the object.
void ReadImage(TRecordReader& r, TEmfPlusPlayer::Object& o) {
    r.NextU32(); // version
    const quint32 kind = r.NextU32();
    if (kind == 1) { // bitmap
        const qint32 width = r.NextI32(), height = r.NextI32(), stride = r.NextI32();
        const quint32 format = r.NextU32();
        const quint32 storage = r.NextU32();
        const qsizetype left = r.Left();
        if (storage == 1) {
            o.Image = DecodeImageData(QByteArray::fromRawData(reinterpret_cast<const char*>(r.Data() + r.Pos()), left));
        } else if (width > 0 && height > 0 && width <= 16384 && height <= 16384 && stride > 0 &&
                   qint64(stride) * height <= left) {
            QImage::Format f = QImage::Format_Invalid;
            if (format == 0x0026200A)
                f = QImage::Format_ARGB32;
            else if (format == 0x000E200B)
                f = QImage::Format_ARGB32_Premultiplied;
            else if (format == 0x00022009)
                f = QImage::Format_RGB32;
            else if (format == 0x00021808)
                f = QImage::Format_BGR888;
            if (f != QImage::Format_Invalid)
                o.Image = QImage(r.Data() + r.Pos(), width, height, stride, f).copy();
        }
    } else if (kind == 2) { // metafile
        r.NextU32(); // type
        const quint32 length = r.NextU32();
        r.Need(r.Pos(), length);
        o.Metafile = QByteArray(reinterpret_cast<const char*>(r.Data() + r.Pos()), qsizetype(length));
    }
}

// The picture an image object gives a texture brush: a bitmap as it is, a
// metafile drawn at its own size (at most 1024 pixels a side).
QImage TextureTile(const TEmfPlusPlayer::Object& o) {
    if (!o.Image.isNull() || o.Metafile.isEmpty() || NestedMetafiles >= 3)
        return o.Image;
    QImage tile;
    ++NestedMetafiles;
    try {
        QSizeF size;
        std::unique_ptr<TWmfPlayer> wmf;
        std::unique_ptr<TEmfPlayer> emf;
        if (TWmfPlayer::IsPlaceable(o.Metafile)) {
            wmf = std::make_unique<TWmfPlayer>(o.Metafile);
            size = QSizeF(wmf->BoundingBox().size()) * 96.0 / std::max(1, wmf->UnitsPerInch());
        } else {
            emf = std::make_unique<TEmfPlayer>(o.Metafile);
            size = emf->Frame().size();
        }
        const QSize pixels = size.toSize().boundedTo(QSize(1024, 1024)).expandedTo(QSize(1, 1));
        tile = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::transparent);
        QPainter p(&tile);
        if (wmf)
            wmf->Play(p, QRectF(QPointF(), pixels));
        else
            emf->Play(p, QRectF(QPointF(), pixels));
    } catch (...) {
        tile = QImage();
    }
    --NestedMetafiles;
    return tile;
}

// A texture brush: the tile repeated (wrap 0), mirrored every other time
// across (1), down (2) or both (3), or drawn once (4: Fill keeps to it).
QBrush TextureBrush(const QImage& tile, qint32 wrap, const QTransform& transform) {
    if (tile.isNull())
        return Qt::NoBrush;
    QImage texture = tile;
    // Mirrored copies make the texture up to four times the tile: a tile
    // larger than a screen is repeated as it is.
    const bool mirror = qint64(tile.width()) * tile.height() <= 4096 * 4096;
    const bool flipX = mirror && (wrap == 1 || wrap == 3), flipY = mirror && (wrap == 2 || wrap == 3);
    if (flipX || flipY) {
        const QSize size(tile.width() * (flipX ? 2 : 1), tile.height() * (flipY ? 2 : 1));
        texture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        texture.fill(Qt::transparent);
        QPainter p(&texture);
        p.drawImage(0, 0, tile);
        if (flipX)
            p.drawImage(tile.width(), 0, tile.mirrored(true, false));
        if (flipY)
            p.drawImage(0, tile.height(), tile.mirrored(false, true));
        if (flipX && flipY)
            p.drawImage(tile.width(), tile.height(), tile.mirrored(true, true));
    }
    if (wrap == 4)
        texture.setText(ClampKey(), ClampKey());
    QBrush brush(texture);
    brush.setTransform(transform);
    return brush;
}

// The 53 GDI+ hatch styles, eight rows of eight pixels each, the leftmost
// pixel in the high bit: horizontal, vertical, the diagonals and the grids,
// then the percentages, the light, dark, wide, narrow and dashed lines and
// the pictures (confetti, zigzag, wave, bricks, weave, plaid, divot, dotted
// grid and diamond, shingle, trellis, sphere, small grid, checkerboards,
// diamonds).
constexpr quint8 HatchPatterns[53][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF}, // horizontal
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}, // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // backward diagonal
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xFF}, // large grid (cross)
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // diagonal cross
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}, // 5 %
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}, // 10 %
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}, // 20 %
    {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}, // 25 %
    {0x88, 0x55, 0x22, 0x55, 0x88, 0x55, 0x22, 0x55}, // 30 %
    {0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44}, // 40 %
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, // 50 %
    {0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE, 0x55}, // 60 %
    {0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77}, // 70 %
    {0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF, 0x77}, // 75 %
    {0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF, 0x7F}, // 80 %
    {0xFF, 0xF7, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF}, // 90 %
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}, // light downward diagonal
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88}, // light upward diagonal
    {0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99}, // dark downward diagonal
    {0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99}, // dark upward diagonal
    {0xC1, 0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83}, // wide downward diagonal
    {0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1}, // wide upward diagonal
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88}, // light vertical
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, // light horizontal
    {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}, // narrow vertical
    {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00}, // narrow horizontal
    {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC}, // dark vertical
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}, // dark horizontal
    {0x00, 0x00, 0x00, 0x00, 0x88, 0x44, 0x22, 0x11}, // dashed downward diagonal
    {0x00, 0x00, 0x00, 0x00, 0x11, 0x22, 0x44, 0x88}, // dashed upward diagonal
    {0xF0, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00}, // dashed horizontal
    {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08}, // dashed vertical
    {0x80, 0x08, 0x40, 0x02, 0x10, 0x01, 0x20, 0x04}, // small confetti
    {0xB1, 0x30, 0x03, 0x1B, 0xD8, 0xC0, 0x0C, 0x8D}, // large confetti
    {0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18}, // zigzag
    {0x00, 0x18, 0x25, 0xC0, 0x00, 0x18, 0x25, 0xC0}, // wave
    {0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81}, // diagonal brick
    {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08}, // horizontal brick
    {0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51}, // weave
    {0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0}, // plaid
    {0x80, 0x40, 0x80, 0x00, 0x08, 0x04, 0x08, 0x00}, // divot
    {0xAA, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00}, // dotted grid
    {0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00}, // dotted diamond
    {0xC0, 0x21, 0x12, 0x0C, 0x30, 0x40, 0x80, 0x80}, // shingle
    {0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99}, // trellis
    {0x77, 0x98, 0xF8, 0xF8, 0x77, 0x89, 0x8F, 0x8F}, // sphere
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88}, // small grid
    {0x99, 0x66, 0x66, 0x99, 0x99, 0x66, 0x66, 0x99}, // small checkerboard
    {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F}, // large checkerboard
    {0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82, 0x01}, // outlined diamond
    {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00}, // solid diamond
};

// A hatch brush: one 8 x 8 tile of the pattern, its gaps in the back colour
// (transparent when the back colour is). A style GDI+ does not know is 50 %.
QBrush HatchBrush(quint32 style, QColor fore, QColor back) {
    const quint8* rows = HatchPatterns[style < 53 ? style : 12];
    QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
    tile.fill(back);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (rows[y] & (0x80 >> x))
                tile.setPixelColor(x, y, fore);
    tile.setText(HatchKey(), HatchKey());
    return QBrush(tile);
}

// How a gradient blends, when its brush says more than "from one colour to
// the other": preset colours (several stops) or blend factors (the share of
// the second colour at each position).
struct TBlend {
    QGradientStops Colours;
    std::vector<QPointF> Factors; // position, share
};

// A blend's positions and values, read as the brush flags say; positions
// that are not numbers are left out, the others kept within 0 to 1 and in order.
void ReadBlendColours(TRecordReader& r, TBlend& blend) {
    const quint32 count = r.NextU32();
    if (!r.Fits(r.Pos(), count, 8))
        throw TShortRecord{};
    std::vector<double> positions(count);
    for (double& at : positions)
        at = r.NextF32();
    for (const double at : positions) {
        const QColor c = Argb(r.NextU32());
        if (std::isfinite(at))
            blend.Colours.append({std::clamp(at, 0.0, 1.0), c});
    }
    std::stable_sort(blend.Colours.begin(), blend.Colours.end(),
                     [](const QGradientStop& a, const QGradientStop& b) { return a.first < b.first; });
}
void ReadBlendFactors(TRecordReader& r, std::vector<QPointF>& factors) {
    const quint32 count = r.NextU32();
    if (!r.Fits(r.Pos(), count, 8))
        throw TShortRecord{};
    std::vector<double> positions(count);
    for (double& at : positions)
        at = r.NextF32();
    factors.clear();
    for (const double at : positions) {
        const double share = r.NextF32();
        if (std::isfinite(at) && std::isfinite(share))
            factors.emplace_back(std::clamp(at, 0.0, 1.0), std::clamp(share, 0.0, 1.0));
    }
    std::stable_sort(factors.begin(), factors.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
}

// The value of piecewise linear points at t; without points, t itself.
double ShareAt(const std::vector<QPointF>& factors, double t) {
    if (factors.empty())
        return t;
    if (t <= factors.front().x())
        return factors.front().y();
    for (size_t i = 1; i < factors.size(); ++i)
        if (t <= factors[i].x()) {
            const QPointF a = factors[i - 1], b = factors[i];
            return b.x() > a.x() ? a.y() + (b.y() - a.y()) * (t - a.x()) / (b.x() - a.x()) : b.y();
        }
    return factors.back().y();
}

// Mixes two colours: share 0 is the first, 1 the second; with gamma
// correction the mix is made in linear light, as GDI+ does when asked.
QColor Mix(QColor a, QColor b, double share, bool gamma = false) {
    auto channel = [&](double x, double y) {
        if (!gamma)
            return x + (y - x) * share;
        const double lin = std::pow(x, 2.2) + (std::pow(y, 2.2) - std::pow(x, 2.2)) * share;
        return std::pow(lin, 1 / 2.2);
    };
    QColor c;
    c.setRgbF(float(channel(a.redF(), b.redF())), float(channel(a.greenF(), b.greenF())),
              float(channel(a.blueF(), b.blueF())), float(a.alphaF() + (b.alphaF() - a.alphaF()) * share));
    return c;
}

// The colour of preset stops at t.
QColor ColourAt(const QGradientStops& stops, double t) {
    if (t <= stops.front().first)
        return stops.front().second;
    for (qsizetype i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const QGradientStop& a = stops[i - 1];
            const QGradientStop& b = stops[i];
            return b.first > a.first ? Mix(a.second, b.second, (t - a.first) / (b.first - a.first)) : b.second;
        }
    return stops.back().second;
}

// A linear gradient's stops from its two colours and its blend; with gamma
// correction, stops in between so that Qt's mix in sRGB follows the linear one.
QGradientStops LinearStops(QColor start, QColor end, const TBlend& blend, bool gamma) {
    QGradientStops stops;
    if (!blend.Colours.isEmpty()) {
        stops = blend.Colours;
    } else {
        std::vector<QPointF> factors = blend.Factors;
        if (factors.empty())
            factors = {{0, 0}, {1, 1}};
        for (const QPointF f : factors)
            stops.append({f.x(), Mix(start, end, f.y(), gamma)});
    }
    if (gamma && stops.size() > 1) {
        QGradientStops fine;
        for (qsizetype i = 0; i + 1 < stops.size(); ++i)
            for (int k = 0; k < 8; ++k) {
                const double s = k / 8.0;
                fine.append({stops[i].first + (stops[i + 1].first - stops[i].first) * s,
                             Mix(stops[i].second, stops[i + 1].second, s, true)});
            }
        fine.append(stops.back());
        stops = fine;
    }
    // Stops at one place: Qt keeps the last of them, as a sharp step.
    return stops;
}

} // namespace

void TEmfPlusPlayer::FillWith(const QPainterPath& path, quint16 flags, quint32 id) {
    // A path gradient of a great many boundary points (more than any flattened
    // curve has) gets its radial stand-in: each fill would cost a polygon a point.
    if (!(flags & 0x8000) && id < 64 && Objects_[id] && Objects_[id]->Gradient &&
        Objects_[id]->Gradient->Boundary.size() <= 4096)
        FillPathGradient(path, *Objects_[id]->Gradient);
    else
        Fill(path, BrushFor(flags, id));
}

// Qt has no path gradient. GDI+ fills the boundary as a fan of triangles,
// each from an edge to the centre, the colour blending from the edge in to
// the centre (or to the focus: the boundary scaled about the centre by the
// focus scales, all centre colour). Every copy of an edge scaled about the
// centre is parallel to it, so within one triangle the colour only changes
// with the distance from the edge: a linear gradient across the edge draws
// it exactly and fast (one polygon a piece, no steps, whatever the size).
// Where the surround colour changes from point to point, each edge is cut
// into pieces about eight device pixels long, each of the colour of its
// middle along the edge.
void TEmfPlusPlayer::FillPathGradient(const QPainterPath& path, const TPathGradient& g) {
    Apply();
    QPainter& p = Dc_.Painter();
    const QTransform toDevice = g.Transform * p.deviceTransform();
    const int pieces = int(g.Boundary.size()) - (g.Boundary.isClosed() ? 1 : 0);
    const bool oneColour = g.Surround.size() == 1 || !g.Preset.isEmpty();
    auto surroundAt = [&](int i) { return g.Surround[std::min(size_t(i), g.Surround.size() - 1)]; };
    // t: 0 on the boundary, 1 at the focus; surround: the colour on the boundary there.
    auto colourAt = [&](double t, QColor surround) {
        if (!g.Preset.isEmpty())
            return ColourAt(g.Preset, t);
        return Mix(surround, g.CentreColour, ShareAt(g.Factors, t), g.Gamma);
    };
    auto scaled = [&](const QPointF& pt, double t) {
        const double sx = 1 - t * (1 - g.Focus.x()), sy = 1 - t * (1 - g.Focus.y());
        return g.Transform.map(g.Centre + QPointF((pt.x() - g.Centre.x()) * sx, (pt.y() - g.Centre.y()) * sy));
    };
    // Edge pieces about eight device pixels long, at most 16 an edge; a
    // boundary of many points (a flattened curve) is drawn an edge a piece.
    const bool cut = !oneColour && pieces <= 256;
    auto stepsAlong = [&](const QPointF& a, const QPointF& b) {
        const double length = QLineF(toDevice.map(a), toDevice.map(b)).length();
        return cut && std::isfinite(length) ? std::clamp(int(length / 8), 1, 16) : 1;
    };

    // Stops at every sixteenth and at the blend's own places (a step stays a step).
    std::vector<double> places;
    for (int k = 0; k <= 16; ++k)
        places.push_back(k / 16.0);
    for (const QGradientStop& stop : g.Preset)
        places.push_back(stop.first);
    for (const QPointF& factor : g.Factors)
        places.push_back(factor.x());
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());

    p.save();
    p.setPen(Qt::NoPen);
    QPolygonF outer;
    outer.reserve(g.Boundary.size());
    for (const QPointF& pt : g.Boundary)
        outer << scaled(pt, 0);
    QPainterPath outline;
    outline.addPolygon(outer);
    outline.closeSubpath();
    // Under the fan, what the path and the boundary share in the surround
    // colour, with smooth edges.
    p.fillPath(path.intersected(outline), colourAt(0, surroundAt(0)));
    p.setClipPath(path, Qt::IntersectClip);
    // Pieces meet edge to edge: smoothing would leave seams between them.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < pieces; ++i) {
        const QPointF a = g.Boundary[i], b = g.Boundary[(i + 1) % g.Boundary.size()];
        const QColor ca = surroundAt(i), cb = surroundAt((i + 1) % std::max(pieces, 1));
        const int steps = stepsAlong(a, b);
        for (int s = 0; s < steps; ++s) {
            const QPointF from = a + (b - a) * (double(s) / steps), to = a + (b - a) * (double(s + 1) / steps);
            const QColor edge = oneColour ? ca : Mix(ca, cb, (s + 0.5) / steps);
            const QPointF f0 = scaled(from, 0), t0 = scaled(to, 0), f1 = scaled(from, 1), t1 = scaled(to, 1);
            // Across the edge, from it to the focus's copy of it.
            const QLineF line(f0, t0);
            if (line.length() <= 0)
                continue;
            const QPointF normal(-line.dy() / line.length(), line.dx() / line.length());
            const QPointF inner = (f1 + t1) / 2 - f0;
            const double depth = inner.x() * normal.x() + inner.y() * normal.y();
            if (std::abs(depth) < 1e-9 || !std::isfinite(depth))
                continue;
            QLinearGradient across(f0, f0 + normal * depth);
            for (const double t : places)
                across.setColorAt(t, colourAt(t, edge));
            p.setBrush(across);
            p.drawPolygon(QPolygonF{f0, t0, t1, f1});
        }
    }
    // The focus: all centre colour.
    if (g.Focus.x() > 0 && g.Focus.y() > 0) {
        QPolygonF focus;
        for (const QPointF& pt : g.Boundary)
            focus << scaled(pt, 1);
        p.setBrush(colourAt(1, surroundAt(0)));
        p.drawPolygon(focus);
    }
    p.restore();
}

void TEmfPlusPlayer::ReadObject(quint16 flags, const uchar* data, qsizetype size) {
    const int slot = flags & 0xFF;
    const int type = (flags >> 8) & 0x7F;
    if (slot >= 64)
        return;
    TRecordReader r(data, size);
    auto o = std::make_shared<Object>();
    o->Type = type;
    // A brush; a path gradient's own drawing goes to gradient, when given.
    auto readBrush = [](TRecordReader& b, std::shared_ptr<const TPathGradient>* gradient) -> QBrush {
        b.NextU32(); // version
        const quint32 kind = b.NextU32();
        switch (kind) {
        case 0: return QBrush(Argb(b.NextU32()));
        case 1: {
            const quint32 style = b.NextU32();
            const QColor fore = Argb(b.NextU32());
            const QColor back = Argb(b.NextU32());
            return HatchBrush(style, fore, back);
        }
        case 3: { // path gradient: from the colours around a boundary to the centre colour
            auto g = std::make_shared<TPathGradient>();
            const quint32 dataFlags = b.NextU32();
            b.NextU32(); // wrap mode: outside its boundary GDI+ draws nothing in the common clamped case
            g->CentreColour = Argb(b.NextU32());
            g->Centre = ReadPoint(b, false);
            const quint32 colours = b.NextU32();
            if (!b.Fits(b.Pos(), colours, 4))
                throw TShortRecord{};
            for (quint32 i = 0; i < colours; ++i)
                g->Surround.push_back(Argb(b.NextU32()));
            if (dataFlags & 0x01) {
                const quint32 pathSize = b.NextU32();
                TRecordReader sub = b.NextPart(pathSize);
                // The path flattened: one surround colour a point of it.
                const QList<QPolygonF> parts = ReadPath(sub).toSubpathPolygons();
                if (!parts.isEmpty())
                    g->Boundary = parts.front();
            } else {
                const quint32 count = b.NextU32();
                g->Boundary = ReadPoints(b, count, false);
            }
            if (dataFlags & 0x02)
                g->Transform = ReadMatrix(b);
            TBlend blend;
            if (dataFlags & 0x04)
                ReadBlendColours(b, blend);
            else if (dataFlags & 0x08)
                ReadBlendFactors(b, blend.Factors);
            g->Preset = blend.Colours;
            g->Factors = blend.Factors;
            g->Focus = QPointF(0, 0);
            if ((dataFlags & 0x40) && b.Left() >= 12) {
                b.NextU32(); // count: always 2
                const double fx = b.NextF32(), fy = b.NextF32();
                g->Focus = QPointF(std::clamp(fx, 0.0, 1.0), std::clamp(fy, 0.0, 1.0));
            }
            g->Gamma = dataFlags & 0x80;
            if (g->Surround.empty())
                g->Surround.push_back(g->CentreColour);
            // For pens: a radial gradient from the centre to the first surround colour.
            double radius = 1;
            for (const QPointF& pt : g->Boundary)
                radius = std::max(radius, std::hypot(pt.x() - g->Centre.x(), pt.y() - g->Centre.y()));
            QRadialGradient radial(g->Centre, radius);
            radial.setColorAt(0, g->Preset.isEmpty() ? g->CentreColour : g->Preset.back().second);
            radial.setColorAt(1, g->Preset.isEmpty() ? g->Surround.front() : g->Preset.front().second);
            QBrush brush(radial);
            brush.setTransform(g->Transform);
            if (gradient && g->Boundary.size() >= 3)
                *gradient = std::move(g);
            return brush;
        }
        case 4: { // linear gradient along its rectangle's horizontal axis, through the brush transform
            const quint32 dataFlags = b.NextU32();
            const quint32 wrap = b.NextU32();
            const QRectF rect = ReadRect(b, false);
            const QColor start = Argb(b.NextU32()), end = Argb(b.NextU32());
            b.NextU32();
            b.NextU32();
            QTransform transform;
            if (dataFlags & 0x02)
                transform = ReadMatrix(b);
            TBlend blend;
            bool vertical = false;
            if (dataFlags & 0x04) {
                ReadBlendColours(b, blend);
            } else {
                // Factors across and down: a brush with both blends only across.
                if (dataFlags & 0x08)
                    ReadBlendFactors(b, blend.Factors);
                if (dataFlags & 0x10) {
                    vertical = !(dataFlags & 0x08);
                    std::vector<QPointF> down;
                    ReadBlendFactors(b, down);
                    if (vertical)
                        blend.Factors = down;
                }
            }
            QLinearGradient g(rect.topLeft(), vertical ? rect.bottomLeft() : rect.topRight());
            g.setStops(LinearStops(start, end, blend, dataFlags & 0x80));
            // Tiled along the line, or mirrored every other time when the
            // wrap mode flips along it; clamped, the end colours carry on.
            const bool flips = vertical ? (wrap == 2 || wrap == 3) : (wrap == 1 || wrap == 3);
            g.setSpread(wrap == 4 ? QGradient::PadSpread : flips ? QGradient::ReflectSpread : QGradient::RepeatSpread);
            QBrush brush(g);
            brush.setTransform(transform);
            return brush;
        }
        case 2: { // texture: flags, wrap mode, transform, the image itself
            const quint32 dataFlags = b.NextU32();
            const qint32 wrap = b.NextI32();
            QTransform transform;
            if (dataFlags & 0x02)
                transform = ReadMatrix(b);
            Object image;
            if (b.Left() > 0)
                ReadImage(b, image);
            return TextureBrush(TextureTile(image), wrap, transform);
        }
        default: return QBrush(Qt::gray);
        }
    };
    switch (type) {
    case BrushObject: o->Brush = readBrush(r, &o->Gradient); break;
    case PenObject: {
        r.NextU32(); // version
        r.NextU32(); // type
        const quint32 penFlags = r.NextU32();
        r.NextU32(); // unit
        QPen pen;
        pen.setWidthF(std::clamp(double(r.NextF32()), 0.0, 1e5));
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        QTransform transform;
        if (penFlags & 0x01)
            transform = ReadMatrix(r);
        if (penFlags & 0x02) {
            const qint32 cap = r.NextI32();
            pen.setCapStyle(cap == 1 ? Qt::SquareCap : cap == 2 ? Qt::RoundCap : Qt::FlatCap);
        }
        if (penFlags & 0x04)
            r.NextI32(); // end cap: Qt has one cap for both ends
        if (penFlags & 0x08) {
            const quint32 join = r.NextU32();
            pen.setJoinStyle(join == 1 ? Qt::BevelJoin : join == 2 ? Qt::RoundJoin : Qt::MiterJoin);
        }
        if (penFlags & 0x10)
            pen.setMiterLimit(r.NextF32());
        if (penFlags & 0x20) {
            static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                      Qt::DashDotDotLine};
            const quint32 style = r.NextU32();
            if (style < 5)
                pen.setStyle(styles[style]);
        }
        if (penFlags & 0x40)
            r.NextI32();
        if (penFlags & 0x80)
            pen.setDashOffset(r.NextF32());
        if (penFlags & 0x100) {
            const quint32 n = r.NextU32();
            if (n > 1024)
                throw TShortRecord{};
            QList<qreal> dashes;
            for (quint32 i = 0; i < n; ++i)
                dashes << std::max(0.01f, r.NextF32());
            if (dashes.size() % 2)
                dashes += dashes;
            if (!dashes.isEmpty())
                pen.setDashPattern(dashes);
        }
        if (penFlags & 0x200)
            r.NextI32();
        if (penFlags & 0x400) {
            const quint32 n = r.NextU32();
            r.Skip(qsizetype(n) * 4);
        }
        if (penFlags & 0x800) {
            TRecordReader cap = r.NextPart(r.NextU32());
            o->StartCap = ReadLineCap(cap);
        }
        if (penFlags & 0x1000) {
            TRecordReader cap = r.NextPart(r.NextU32());
            o->EndCap = ReadLineCap(cap);
        }
        QBrush brush = readBrush(r, nullptr);
        pen.setBrush(brush);
        if (transform.isScaling()) {
            const double width = pen.widthF() * std::sqrt(std::abs(transform.determinant()));
            pen.setWidthF(std::isfinite(width) ? std::clamp(width, 0.0, 1e5) : 0.0);
        }
        o->Pen = pen;
        break;
    }
    case PathObject: o->Path = ReadPath(r); break;
    case RegionObject: {
        r.NextU32(); // version
        r.NextU32(); // node count
        o->Path = ReadRegionNode(r, 0);
        break;
    }
    case ImageObject: ReadImage(r, *o); break;
    case FontObject: {
        r.NextU32(); // version
        const float em = r.NextF32();
        const quint32 unit = r.NextU32();
        const qint32 style = r.NextI32();
        r.NextU32();
        const quint32 length = r.NextU32();
        const QString family = ReadText(r, length);
        QFont font(family);
        font.setBold(style & 1);
        font.setItalic(style & 2);
        font.setUnderline(style & 4);
        font.setStrikeOut(style & 8);
        o->Font = font;
        // The em size in world units; points and other units through the page resolution.
        o->FontPixels = unit == 2 || unit == 0 ? em : em * UnitPixels(unit, DpiY_);
        break;
    }
    case FormatObject: {
        r.NextU32(); // version
        r.NextU32(); // flags
        r.NextU32(); // language
        o->Align = int(r.NextU32());
        o->LineAlign = int(r.NextU32());
        break;
    }
    default: break; // image attributes, custom line caps
    }
    Objects_[size_t(slot)] = std::move(o);
}

void TEmfPlusPlayer::Record(quint16 type, quint16 flags, TRecordReader& r) {
    QPainter& p = Dc_.Painter();
    const bool compressed = flags & 0x4000;
    switch (type) {
    case Header: {
        r.NextU32(); // version
        r.NextU32(); // flags
        const double dx = r.NextU32(), dy = r.NextU32();
        if (dx > 0 && dx < 1e5 && dy > 0 && dy < 1e5)
            DpiX_ = dx, DpiY_ = dy;
        break;
    }
    case ObjectRecord: {
        const int slot = flags & 0xFF;
        if (flags & 0x8000) {
            // A piece of an object too large for one record: the size of the
            // whole object first, then the piece. The object is whole when
            // its pieces reach that size: most writers leave the bit off the
            // last piece, but some set it on every piece, the last too.
            const quint32 total = r.NextU32();
            if (PendingSlot_ != slot || PendingTotal_ != total)
                Pending_.clear();
            PendingSlot_ = slot;
            PendingTotal_ = total;
            if (Pending_.size() + r.Left() > 256 * 1024 * 1024)
                throw TShortRecord{};
            Pending_.append(reinterpret_cast<const char*>(r.Data() + r.Pos()), r.Left());
            if (quint64(Pending_.size()) >= total) {
                const QByteArray whole = Pending_;
                Pending_.clear();
                PendingSlot_ = -1;
                ReadObject(flags, reinterpret_cast<const uchar*>(whole.constData()), whole.size());
            }
            break;
        }
        if (PendingSlot_ == slot) {
            Pending_.append(reinterpret_cast<const char*>(r.Data() + r.Pos()), r.Left());
            const QByteArray whole = Pending_;
            Pending_.clear();
            PendingSlot_ = -1;
            ReadObject(flags, reinterpret_cast<const uchar*>(whole.constData()), whole.size());
        } else {
            ReadObject(flags, r.Data() + r.Pos(), r.Left());
        }
        break;
    }
    case Clear: {
        const QColor c = Argb(r.NextU32());
        p.save();
        p.setWorldTransform(Dc_.DeviceToPainter());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(Player_.Frame(), c.alpha() ? c : QColor(Qt::white));
        p.restore();
        break;
    }
    case FillRects:
    case DrawRects: {
        const quint32 brush = type == FillRects ? r.NextU32() : 0;
        const quint32 count = r.NextU32();
        if (count > quint32(r.Size() / 8))
            throw TShortRecord{};
        QPainterPath path;
        for (quint32 i = 0; i < count; ++i)
            path.addRect(ReadRect(r, compressed));
        if (type == FillRects)
            FillWith(path, flags, brush);
        else
            DrawWithPen(path, flags & 0xFF);
        break;
    }
    case FillPolygon: {
        const quint32 brush = r.NextU32();
        const QPolygonF points = ReadPoints(r, r.NextU32(), compressed);
        QPainterPath path;
        path.addPolygon(points);
        path.closeSubpath();
        FillWith(path, flags, brush);
        break;
    }
    case DrawLines:
    case DrawBeziers: {
        const QPolygonF points = ReadPoints(r, r.NextU32(), compressed);
        QPainterPath path;
        if (type == DrawLines) {
            path.addPolygon(points);
            if (flags & 0x2000)
                path.closeSubpath();
        } else if (!points.isEmpty()) {
            path.moveTo(points[0]);
            for (qsizetype i = 1; i + 2 < points.size(); i += 3)
                path.cubicTo(points[i], points[i + 1], points[i + 2]);
        }
        DrawWithPen(path, flags & 0xFF);
        break;
    }
    case FillEllipse:
    case DrawEllipse: {
        const quint32 brush = type == FillEllipse ? r.NextU32() : 0;
        QPainterPath path;
        path.addEllipse(ReadRect(r, compressed));
        if (type == FillEllipse)
            FillWith(path, flags, brush);
        else
            DrawWithPen(path, flags & 0xFF);
        break;
    }
    case FillPie:
    case DrawPie:
    case DrawArc: {
        const quint32 brush = type == FillPie ? r.NextU32() : 0;
        // Angles run clockwise on the page; Qt's run the other way.
        const double start = -r.NextF32(), sweep = -r.NextF32();
        const QRectF box = ReadRect(r, compressed);
        QPainterPath path;
        if (type == DrawArc) {
            path.arcMoveTo(box, start);
            path.arcTo(box, start, sweep);
        } else {
            path.moveTo(box.center());
            path.arcTo(box, start, sweep);
            path.closeSubpath();
        }
        if (type == FillPie)
            FillWith(path, flags, brush);
        else
            DrawWithPen(path, flags & 0xFF);
        break;
    }
    case FillPath:
    case DrawPath:
    case FillRegion: {
        const quint32 id = flags & 0xFF;
        const quint32 other = r.NextU32();
        if (id >= 64 || !Objects_[id])
            break;
        const QPainterPath path = Objects_[id]->Path;
        if (type == DrawPath)
            DrawWithPen(path, other);
        else
            FillWith(path, flags, other);
        break;
    }
    case FillClosedCurve:
    case DrawClosedCurve:
    case DrawCurve: {
        const quint32 brush = type == FillClosedCurve ? r.NextU32() : 0;
        const double tension = r.NextF32();
        qsizetype first = 0, segments = -1;
        if (type == DrawCurve) {
            first = r.NextU32();
            segments = r.NextU32();
        }
        const QPolygonF points = ReadPoints(r, r.NextU32(), compressed);
        if (first > points.size())
            break;
        QPainterPath path = Curve(points, tension, type != DrawCurve, first, segments);
        path.setFillRule((flags & 0x2000) ? Qt::WindingFill : Qt::OddEvenFill);
        if (type == FillClosedCurve)
            FillWith(path, flags, brush);
        else
            DrawWithPen(path, flags & 0xFF);
        break;
    }
    case DrawImage:
    case DrawImagePoints: {
        r.NextU32(); // image attributes
        r.NextU32(); // source unit
        const QRectF source = ReadRect(r, false);
        QTransform placement;
        if (type == DrawImage) {
            const QRectF dest = ReadRect(r, compressed);
            placement = QTransform(dest.width(), 0, 0, dest.height(), dest.left(), dest.top());
        } else {
            const quint32 count = r.NextU32();
            if (count != 3)
                break;
            const QPolygonF pts = ReadPoints(r, 3, compressed);
            // Upper-left, upper-right and lower-left corners of the destination.
            placement = QTransform(pts[1].x() - pts[0].x(), pts[1].y() - pts[0].y(), pts[2].x() - pts[0].x(),
                                   pts[2].y() - pts[0].y(), pts[0].x(), pts[0].y());
        }
        PlayImage(flags & 0xFF, source, placement);
        break;
    }
    case DrawString: {
        const quint32 brush = r.NextU32();
        const quint32 format = r.NextU32();
        const quint32 length = r.NextU32();
        const QRectF layout = ReadRect(r, false);
        const QString text = ReadText(r, length);
        const quint32 fontId = flags & 0xFF;
        if (fontId >= 64 || !Objects_[fontId] || Objects_[fontId]->Type != FontObject)
            break;
        const Object& font = *Objects_[fontId];
        int align = 0, lineAlign = 0;
        if (format < 64 && Objects_[format] && Objects_[format]->Type == FormatObject)
            align = Objects_[format]->Align, lineAlign = Objects_[format]->LineAlign;
        Apply();
        p.save();
        // Laid out at a 64-pixel font, scaled to the em size.
        const double k = font.FontPixels > 0 ? font.FontPixels / 64 : 1;
        QFont f = font.Font;
        f.setPixelSize(64);
        p.setFont(f);
        p.setPen(QPen(BrushFor(flags, brush), 0));
        p.scale(k, k);
        const int flagsH = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
        const int flagsV = lineAlign == 1 ? Qt::AlignVCenter : lineAlign == 2 ? Qt::AlignBottom : Qt::AlignTop;
        QRectF box(layout.left() / k, layout.top() / k, layout.width() / k, layout.height() / k);
        if (layout.width() <= 0 || layout.height() <= 0)
            box.setSize(QSizeF(1e6, 1e6)); // no layout box: from the point, unwrapped
        scn::DrawTextGuarded(p, box, flagsH | flagsV | (layout.width() > 0 ? Qt::TextWordWrap : 0), text);
        p.restore();
        break;
    }
    case DrawDriverString: {
        const quint32 brush = r.NextU32();
        const quint32 options = r.NextU32();
        const quint32 matrixPresent = r.NextU32();
        const quint32 count = r.NextU32();
        if (!r.Fits(r.Pos(), count, 10))
            throw TShortRecord{};
        const QString text = ReadText(r, count);
        const QPolygonF positions = ReadPoints(r, count, false);
        QTransform matrix;
        if (matrixPresent)
            matrix = ReadMatrix(r);
        const quint32 fontId = flags & 0xFF;
        if (fontId >= 64 || !Objects_[fontId] || Objects_[fontId]->Type != FontObject)
            break;
        const Object& font = *Objects_[fontId];
        Apply();
        p.save();
        const double k = font.FontPixels > 0 ? font.FontPixels / 64 : 1;
        QFont f = font.Font;
        f.setPixelSize(64);
        p.setFont(f);
        p.setPen(QPen(BrushFor(flags, brush), 0));
        p.setTransform(matrix, true);
        const bool realized = options & 4;
        if (!(options & 1)) {
            // Without the Unicode lookup flag the codes are glyph indexes of
            // the font: drawn from the font chosen here for its family (a
            // substitute's glyphs when the writer's font is not here).
            const QRawFont raw = QRawFont::fromFont(f);
            const quint32 count = scn::GlyphCount(raw);
            // Positions in the 64-pixel font's units; realized advances:
            // the first position and the font's own advances from there.
            // Indexes past the font's last glyph are left out.
            QList<quint32> glyphs;
            QList<QPointF> at;
            QPointF pen = positions.isEmpty() ? QPointF() : positions[0] / k;
            for (qsizetype i = 0; i < text.size(); ++i) {
                const quint32 glyph = text[i].unicode();
                if (glyph >= count)
                    continue;
                glyphs << glyph;
                at << (realized ? pen : positions[i] / k);
                if (realized)
                    pen += raw.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0);
            }
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes(glyphs);
            run.setPositions(at);
            p.scale(k, k);
            scn::DrawGlyphsGuarded(p, QPointF(), run);
            p.restore();
            break;
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QPointF at = realized ? positions[0] : positions[i];
            p.save();
            p.translate(at);
            p.scale(k, k);
            scn::DrawTextGuarded(p, QPointF(0, 0), realized ? text : QString(text[i]));
            p.restore();
            if (realized)
                break;
        }
        p.restore();
        break;
    }
    case SetAntiAliasMode: p.setRenderHint(QPainter::Antialiasing, flags & 1); break;
    case SetCompositingMode: SourceCopy_ = (flags & 0xFF) == 1; break;
    case SetRenderingOrigin: {
        const qint32 x = r.NextI32();
        Origin_ = QPoint(x, r.NextI32());
        break;
    }
    case Save:
    case BeginContainerNoParams: {
        const quint32 index = r.NextU32();
        if (Stack_.size() >= 1024)
            break;
        Stack_.push_back(Keep(index));
        break;
    }
    case BeginContainer: {
        const QRectF dest = ReadRect(r, false), source = ReadRect(r, false);
        const quint32 index = r.NextU32();
        if (Stack_.size() >= 1024)
            break;
        Stack_.push_back(Keep(index));
        if (source.width() != 0 && source.height() != 0) {
            QTransform t;
            t.translate(dest.left(), dest.top());
            t.scale(dest.width() / source.width(), dest.height() / source.height());
            t.translate(-source.left(), -source.top());
            World_ = t * World_;
        }
        break;
    }
    case Restore:
    case EndContainer: {
        const quint32 index = r.NextU32();
        const auto it = std::find_if(Stack_.rbegin(), Stack_.rend(), [&](const Saved& s) { return s.Index == index; });
        if (it == Stack_.rend())
            break;
        const size_t keep = size_t(Stack_.rend() - it) - 1;
        while (Stack_.size() > keep + 1)
            Stack_.pop_back();
        const Saved saved = Stack_.back();
        Stack_.pop_back();
        World_ = saved.World;
        Page_ = saved.Page;
        p.setRenderHint(QPainter::Antialiasing, saved.Antialiased);
        SourceCopy_ = saved.SourceCopy;
        // The clip as it was, kept in the painter's device coordinates.
        if (!saved.Clipped) {
            Dc_.ResetClip();
            break;
        }
        const QTransform now = p.worldTransform();
        p.setWorldTransform(QTransform());
        p.setClipPath(saved.Clip);
        p.setWorldTransform(now);
        break;
    }
    case SetWorldTransform: World_ = ReadMatrix(r); break;
    case ResetWorldTransform: World_ = QTransform(); break;
    case MultiplyWorldTransform: {
        const QTransform m = ReadMatrix(r);
        World_ = (flags & 0x2000) ? World_ * m : m * World_;
        break;
    }
    case TranslateWorldTransform: {
        const QPointF d = ReadPoint(r, false);
        const QTransform m = QTransform::fromTranslate(d.x(), d.y());
        World_ = (flags & 0x2000) ? World_ * m : m * World_;
        break;
    }
    case ScaleWorldTransform: {
        const QPointF f = ReadPoint(r, false);
        const QTransform m = QTransform::fromScale(f.x(), f.y());
        World_ = (flags & 0x2000) ? World_ * m : m * World_;
        break;
    }
    case RotateWorldTransform: {
        const QTransform m = QTransform().rotate(r.NextF32());
        World_ = (flags & 0x2000) ? World_ * m : m * World_;
        break;
    }
    case SetPageTransform: {
        const double scale = r.NextF32();
        const quint32 unit = flags & 0xFF;
        Page_ = QTransform::fromScale(scale * UnitPixels(unit, DpiX_), scale * UnitPixels(unit, DpiY_));
        break;
    }
    case ResetClip:
        Dc_.ResetClip();
        break;
    case SetClipRect: {
        QPainterPath path;
        path.addRect(ReadRect(r, false));
        Combine(path, (flags >> 8) & 0x0F);
        break;
    }
    case SetClipPath:
    case SetClipRegion: {
        const quint32 id = flags & 0xFF;
        if (id < 64 && Objects_[id])
            Combine(Objects_[id]->Path, (flags >> 8) & 0x0F);
        break;
    }
    default: break; // rendering hints, compositing quality, offsets: drawing looks the same without them
    }
}
