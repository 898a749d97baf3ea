// The GDI device context that the metafile decoders play their records through.

#include "GdiContext.h"

#include "platform/CodePage.h"
#include "platform/TextGuard.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr size_t MaxObjects = 65536;
constexpr size_t MaxSaved = 1024;

QRectF Normal(const QRectF& r) { return r.normalized(); }

// Angle (degrees, Qt's sense) at which the radial line towards p meets the
// ellipse inscribed in box.
double RadialAngle(const QRectF& box, QPointF p) {
    const double rx = box.width() / 2, ry = box.height() / 2;
    if (rx <= 0 || ry <= 0)
        return 0;
    const QPointF c = box.center();
    return std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180.0 / std::numbers::pi;
}

// Raster operations (XOR and the like) draw without smoothing, whatever
// EMF+ records asked for on the same painter: a partly covered pixel
// combined twice does not come back, and XOR-drawn gradient bands would
// leave a seam at every band. The painter's setting is kept.
class TAliased {
public:
    TAliased(QPainter& p, bool when = true) : P_(p), Was_(p.testRenderHint(QPainter::Antialiasing)) {
        if (when)
            P_.setRenderHint(QPainter::Antialiasing, false);
    }
    ~TAliased() { P_.setRenderHint(QPainter::Antialiasing, Was_); }
    TAliased(const TAliased&) = delete;
    TAliased& operator=(const TAliased&) = delete;

private:
    QPainter& P_;
    bool Was_;
};

// The part of an opaque image brought down to size (no larger than the part
// either way) as GDI's stretch modes lose pixels: each pixel of the result
// stands for the block of the part's pixels that falls on it, ANDed
// (BLACKONWHITE: a one-pixel black line in a white table stays black), ORed
// (WHITEONBLACK), averaged (HALFTONE), or one of them kept (COLORONCOLOR).
QImage Reduced(const QImage& image, const QRect& part, QSize size, int mode) {
    const QImage pixels = image.copy(part).convertToFormat(QImage::Format_RGB32);
    const int sw = pixels.width(), sh = pixels.height(), tw = size.width(), th = size.height();
    QImage out(tw, th, QImage::Format_RGB32);
    if (pixels.isNull() || out.isNull())
        return {};
    std::vector<int> left(size_t(tw) + 1), top(size_t(th) + 1);
    for (int x = 0; x <= tw; ++x)
        left[size_t(x)] = int(qint64(x) * sw / tw);
    for (int y = 0; y <= th; ++y)
        top[size_t(y)] = int(qint64(y) * sh / th);
    std::vector<quint64> sums(size_t(tw) * 3);
    std::vector<QRgb> row(static_cast<size_t>(tw));
    for (int y = 0; y < th; ++y) {
        const int y0 = top[size_t(y)], y1 = std::max(top[size_t(y) + 1], y0 + 1);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        if (mode == 3) { // COLORONCOLOR: the pixel in the middle of the block
            const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine((y0 + y1 - 1) / 2));
            for (int x = 0; x < tw; ++x)
                line[x] = in[(left[size_t(x)] + std::max(left[size_t(x) + 1], left[size_t(x)] + 1) - 1) / 2];
            continue;
        }
        std::fill(row.begin(), row.end(), mode == 2 ? 0u : 0xFFFFFFFFu);
        std::fill(sums.begin(), sums.end(), 0);
        for (int sy = y0; sy < y1; ++sy) {
            const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(sy));
            for (int x = 0; x < tw; ++x) {
                const int x0 = left[size_t(x)], x1 = std::max(left[size_t(x) + 1], x0 + 1);
                for (int sx = x0; sx < x1; ++sx) {
                    const QRgb p = in[sx];
                    if (mode == 1)
                        row[size_t(x)] &= p;
                    else if (mode == 2)
                        row[size_t(x)] |= p;
                    else {
                        sums[size_t(x) * 3] += qRed(p);
                        sums[size_t(x) * 3 + 1] += qGreen(p);
                        sums[size_t(x) * 3 + 2] += qBlue(p);
                    }
                }
            }
        }
        for (int x = 0; x < tw; ++x) {
            if (mode == 1 || mode == 2) {
                line[x] = row[size_t(x)] | 0xFF000000u;
                continue;
            }
            const quint64 n = quint64(std::max(left[size_t(x) + 1], left[size_t(x)] + 1) - left[size_t(x)]) * quint64(y1 - y0);
            line[x] = qRgb(int((sums[size_t(x) * 3] + n / 2) / n), int((sums[size_t(x) * 3 + 1] + n / 2) / n),
                           int((sums[size_t(x) * 3 + 2] + n / 2) / n));
        }
    }
    return out;
}

bool Finite(const QTransform& t) {
    return std::isfinite(t.m11()) && std::isfinite(t.m12()) && std::isfinite(t.m21()) && std::isfinite(t.m22()) &&
           std::isfinite(t.dx()) && std::isfinite(t.dy());
}

} // namespace

TGdiContext::TGdiContext(QPainter& painter, const QTransform& deviceToPainter, QSizeF devicePerMM)
    : P_(painter), Base_(deviceToPainter), DevicePerMM_(devicePerMM) {
    Objects_.resize(16);
    InitialClip_ = P_.hasClipping();
    if (InitialClip_)
        InitialClipPath_ = P_.worldTransform().map(P_.clipPath());
    ApplyTransform();
}

TGdiContext::~TGdiContext() {
    for (size_t i = 0; i < Saved_.size(); ++i)
        P_.restore();
}

// ---------------------------------------------------------------- mapping

QTransform TGdiContext::PageToDevice() const {
    double sx = 1, sy = 1;
    switch (S_.MapMode) {
    case MM_LOMETRIC: sx = 0.1; break;
    case MM_HIMETRIC: sx = 0.01; break;
    case MM_LOENGLISH: sx = 0.254; break;
    case MM_HIENGLISH: sx = 0.0254; break;
    case MM_TWIPS: sx = 25.4 / 1440; break;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC:
        sx = S_.VpExt.width() / S_.WinExt.width();
        sy = S_.VpExt.height() / S_.WinExt.height();
        if (S_.MapMode == MM_ISOTROPIC) {
            const double m = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
        break;
    default: break; // MM_TEXT
    }
    if (S_.MapMode >= MM_LOMETRIC && S_.MapMode <= MM_TWIPS) {
        // Metric modes: y grows upwards.
        sy = -sx * DevicePerMM_.height();
        sx = sx * DevicePerMM_.width();
    }
    return QTransform(sx, 0, 0, sy, S_.VpOrg.x() - S_.WinOrg.x() * sx, S_.VpOrg.y() - S_.WinOrg.y() * sy);
}

QTransform TGdiContext::LogicalToPainter() const { return S_.World * PageToDevice() * Base_; }

void TGdiContext::ApplyTransform() {
    const QTransform t = LogicalToPainter();
    if (Finite(t) && t.isInvertible())
        P_.setWorldTransform(t);
}

void TGdiContext::SetMapMode(int mode) {
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return;
    S_.MapMode = mode;
    ApplyTransform();
}

void TGdiContext::SetWindowOrg(QPointF p) {
    S_.WinOrg = p;
    ApplyTransform();
}

void TGdiContext::SetViewportOrg(QPointF p) {
    S_.VpOrg = p;
    ApplyTransform();
}

void TGdiContext::SetWindowExt(QSizeF s) {
    if (s.width() == 0 || s.height() == 0)
        return;
    S_.WinExt = s;
    ApplyTransform();
}

void TGdiContext::SetViewportExt(QSizeF s) {
    if (s.width() == 0 || s.height() == 0)
        return;
    S_.VpExt = s;
    ApplyTransform();
}

void TGdiContext::ScaleWindowExt(double xNum, double xDen, double yNum, double yDen) {
    if (xDen && yDen && xNum && yNum)
        SetWindowExt(QSizeF(S_.WinExt.width() * xNum / xDen, S_.WinExt.height() * yNum / yDen));
}

void TGdiContext::ScaleViewportExt(double xNum, double xDen, double yNum, double yDen) {
    if (xDen && yDen && xNum && yNum)
        SetViewportExt(QSizeF(S_.VpExt.width() * xNum / xDen, S_.VpExt.height() * yNum / yDen));
}

void TGdiContext::SetWorldTransform(const QTransform& t) {
    if (!Finite(t) || !t.isInvertible())
        return;
    S_.World = t;
    ApplyTransform();
}

void TGdiContext::ModifyWorldTransform(const QTransform& t, int mode) {
    switch (mode) {
    case 1: SetWorldTransform(QTransform()); break;
    case 2: SetWorldTransform(t * S_.World); break; // the new transform applies first
    case 3: SetWorldTransform(S_.World * t); break;
    case 4: SetWorldTransform(t); break;
    default: break;
    }
}

// ---------------------------------------------------------------- objects

int TGdiContext::AddObject(const TGdiObject& object) {
    for (size_t i = 0; i < Objects_.size(); ++i) {
        if (Objects_[i].Type == TGdiObject::Free) {
            Objects_[i] = object;
            return int(i);
        }
    }
    if (Objects_.size() >= MaxObjects)
        return -1;
    Objects_.push_back(object);
    return int(Objects_.size() - 1);
}

void TGdiContext::SetObject(quint32 index, const TGdiObject& object) {
    if (index >= MaxObjects)
        return;
    if (index >= Objects_.size())
        Objects_.resize(index + 1);
    Objects_[index] = object;
}

const TGdiObject* TGdiContext::Object(quint32 index) const {
    return index < Objects_.size() && Objects_[index].Type != TGdiObject::Free ? &Objects_[index] : nullptr;
}

void TGdiContext::SelectObject(quint32 index) {
    if (index & 0x80000000u) {
        SelectStockObject(int(index & 0x7FFFFFFFu));
        return;
    }
    const TGdiObject* o = Object(index);
    if (!o)
        return;
    if (o->Type == TGdiObject::Pen)
        S_.Pen = o->PenValue;
    else if (o->Type == TGdiObject::Brush)
        S_.Brush = o->BrushValue;
    else if (o->Type == TGdiObject::Font)
        S_.Font = o->FontValue;
}

void TGdiContext::SelectStockObject(int stock) {
    static constexpr int greys[] = {0xFF, 0xC0, 0x80, 0x40, 0x00};
    if (stock >= 0 && stock <= 4) {
        S_.Brush = TGdiBrush{};
        S_.Brush.Color = QColor(greys[stock], greys[stock], greys[stock]);
    } else if (stock == 5) {
        S_.Brush = TGdiBrush{};
        S_.Brush.Style = 1; // BS_NULL
    } else if (stock == 6 || stock == 7 || stock == 19) {
        S_.Pen = TGdiPen{};
        S_.Pen.Color = stock == 6 ? Qt::white : Qt::black;
    } else if (stock == 8) {
        S_.Pen = TGdiPen{};
        S_.Pen.Style = 5; // PS_NULL
    } else if (stock >= 10 && stock <= 17) {
        S_.Font = TGdiFont{};
    } else if (stock == 18) {
        S_.Brush = TGdiBrush{};
    }
}

QColor TGdiContext::Color(quint32 colorRef) const {
    if ((colorRef >> 24) != 1)
        return ColorFromRef(colorRef);
    // PALETTEINDEX: an index past the palette's end names its first entry.
    static const std::vector<QColor> defaultPalette = {
        QColor(0, 0, 0),       QColor(0x80, 0, 0),    QColor(0, 0x80, 0),       QColor(0x80, 0x80, 0),
        QColor(0, 0, 0x80),    QColor(0x80, 0, 0x80), QColor(0, 0x80, 0x80),    QColor(0xC0, 0xC0, 0xC0),
        QColor(0xC0, 0xDC, 0xC0), QColor(0xA6, 0xCA, 0xF0), QColor(0xFF, 0xFB, 0xF0), QColor(0xA0, 0xA0, 0xA4),
        QColor(0x80, 0x80, 0x80), QColor(0xFF, 0, 0),    QColor(0, 0xFF, 0),       QColor(0xFF, 0xFF, 0),
        QColor(0, 0, 0xFF),    QColor(0xFF, 0, 0xFF), QColor(0, 0xFF, 0xFF),    QColor(0xFF, 0xFF, 0xFF)};
    const std::vector<QColor>* palette = &defaultPalette;
    if (S_.Palette >= 0) {
        const TGdiObject* o = Object(quint32(S_.Palette));
        if (o && o->Type == TGdiObject::Palette && !o->PaletteValue.empty())
            palette = &o->PaletteValue;
    }
    const quint32 index = colorRef & 0xFFFF;
    return index < palette->size() ? (*palette)[index] : palette->front();
}

void TGdiContext::SelectPalette(quint32 index) {
    // The stock DEFAULT_PALETTE (15) or any index naming no palette: the default one.
    const TGdiObject* o = index & 0x80000000u ? nullptr : Object(index);
    S_.Palette = o && o->Type == TGdiObject::Palette ? qint64(index) : -1;
}

void TGdiContext::SetPaletteEntries(quint32 index, quint32 start, const std::vector<QColor>& entries) {
    if (index >= Objects_.size() || Objects_[index].Type != TGdiObject::Palette)
        return;
    std::vector<QColor>& palette = Objects_[index].PaletteValue;
    for (size_t i = 0; i < entries.size() && quint64(start) + i < palette.size(); ++i)
        palette[start + i] = entries[i];
}

void TGdiContext::ResizePalette(quint32 index, quint32 count) {
    if (index >= Objects_.size() || Objects_[index].Type != TGdiObject::Palette || count > 0xFFFF)
        return;
    Objects_[index].PaletteValue.resize(count, QColor(0, 0, 0));
}

void TGdiContext::DeleteObject(quint32 index) {
    if (index < Objects_.size())
        Objects_[index] = TGdiObject{};
}

// ---------------------------------------------------------------- SaveDC

void TGdiContext::SaveDC() {
    if (Saved_.size() >= MaxSaved)
        return;
    Saved_.push_back(S_);
    P_.save();
}

void TGdiContext::RestoreDC(int n) {
    const long long count = n < 0 ? -static_cast<long long>(n) : static_cast<long long>(Saved_.size()) - n + 1;
    if (count < 1 || count > static_cast<long long>(Saved_.size()))
        return;
    for (long long i = 0; i < count; ++i) {
        S_ = Saved_.back();
        Saved_.pop_back();
        P_.restore();
    }
}

// ---------------------------------------------------------------- pens, brushes, raster operations

QPen TGdiContext::MakePen() const {
    const TGdiPen& w = S_.Pen;
    const quint32 style = w.Style & 0x0F;
    if (style == 5) // PS_NULL
        return Qt::NoPen;
    QPen pen(w.Color);
    // GDI draws every line at least one device pixel wide; lines that come
    // out under one and a half pixels are drawn one pixel wide (the fast
    // cosmetic stroker).
    const QTransform device = P_.deviceTransform();
    const double scale = std::sqrt(std::abs(device.determinant()));
    if (w.Width <= 0 || !(w.Width * scale >= 1.5)) {
        pen.setWidth(0);
        pen.setCosmetic(true);
    } else {
        pen.setWidthF(w.Width);
    }
    switch (style) {
    case 1: pen.setStyle(Qt::DashLine); break;
    case 2: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    case 8: pen.setStyle(Qt::DotLine); break; // PS_ALTERNATE
    case 7: {                                 // PS_USERSTYLE
        QList<qreal> dashes;
        const double unit = pen.isCosmetic() ? 1.0 : std::max(w.Width, 1e-9);
        for (double d : w.Dashes)
            dashes << std::max(d / unit, 0.01);
        if (dashes.size() % 2)
            dashes += dashes;
        if (!dashes.isEmpty())
            pen.setDashPattern(dashes);
        break;
    }
    default: pen.setStyle(Qt::SolidLine); break;
    }
    switch (w.Style & 0x0F00) {
    case 0x0100: pen.setCapStyle(Qt::SquareCap); break;
    case 0x0200: pen.setCapStyle(Qt::FlatCap); break;
    default: pen.setCapStyle(Qt::RoundCap); break;
    }
    switch (w.Style & 0xF000) {
    case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
    case 0x2000:
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setMiterLimit(S_.MiterLimit);
        break;
    default: pen.setJoinStyle(Qt::RoundJoin); break;
    }
    return pen;
}

void TGdiContext::ApplyBrushOrigin() {
    // The painter takes the origin in its logical coordinates.
    bool invertible = false;
    const QPointF at = P_.worldTransform().inverted(&invertible).map(Base_.map(S_.BrushOrg));
    P_.setBrushOrigin(invertible ? at : QPointF());
}

QBrush TGdiContext::MakeBrush(const TGdiBrush& w) const {
    switch (w.Style) {
    case 0: return QBrush(w.Color);
    case 1: return Qt::NoBrush;
    case 2: {
        static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                     Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(w.Color, w.Hatch >= 0 && w.Hatch < 6 ? hatches[w.Hatch] : Qt::SolidPattern);
    }
    default:
        if (!w.Pattern.isNull())
            return QBrush(w.Pattern);
        return QBrush(w.Color);
    }
}

void TGdiContext::SetRasterMode(QPainter::CompositionMode mode) {
    P_.setCompositionMode(mode);
    if (mode != QPainter::CompositionMode_SourceOver)
        CombinedWithBackground_ = true;
}

bool TGdiContext::ApplyRop2() {
    const QPaintEngine* engine = P_.paintEngine();
    const bool rasterOps = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (S_.Rop2) {
    case 11: return false; // R2_NOP
    case 4: mode = QPainter::RasterOp_NotSource; break;
    case 6: mode = QPainter::RasterOp_NotDestination; break;
    case 7: mode = QPainter::RasterOp_SourceXorDestination; break;
    case 9: mode = QPainter::RasterOp_SourceAndDestination; break;
    case 10: mode = QPainter::RasterOp_NotSourceXorDestination; break;
    case 15: mode = QPainter::RasterOp_SourceOrDestination; break;
    default: break;
    }
    SetRasterMode(rasterOps ? mode : QPainter::CompositionMode_SourceOver);
    return true;
}

// ---------------------------------------------------------------- drawing

void TGdiContext::Shape(const QPainterPath& path, bool fill, bool stroke) {
    if (S_.PathOpen) {
        S_.Path.addPath(path);
        S_.HasPath = true;
        return;
    }
    if (!ApplyRop2())
        return;
    P_.setPen(stroke ? BoundedDashes(MakePen(), path, P_.deviceTransform()) : QPen(Qt::NoPen));
    P_.setBrush(fill ? MakeBrush(S_.Brush) : QBrush(Qt::NoBrush));
    ApplyBrushOrigin();
    P_.setBackgroundMode(S_.BkMode == 1 ? Qt::TransparentMode : Qt::OpaqueMode);
    P_.setBackground(S_.BkColor);
    const TAliased aliased(P_, P_.compositionMode() != QPainter::CompositionMode_SourceOver);
    P_.drawPath(path);
    P_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TGdiContext::LineTo(QPointF p) {
    if (S_.PathOpen) {
        if (S_.Path.elementCount() == 0 || S_.Path.currentPosition() != S_.Pos)
            S_.Path.moveTo(S_.Pos);
        S_.Path.lineTo(p);
        S_.HasPath = true;
    } else {
        QPainterPath line(S_.Pos);
        line.lineTo(p);
        Stroke(line);
    }
    S_.Pos = p;
}

void TGdiContext::Rectangle(const QRectF& r) {
    QPainterPath path;
    path.addRect(Normal(r));
    Shape(path, true, true);
}

void TGdiContext::RoundRect(const QRectF& r, QSizeF corner) {
    QPainterPath path;
    path.addRoundedRect(Normal(r), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    Shape(path, true, true);
}

void TGdiContext::Ellipse(const QRectF& r) {
    QPainterPath path;
    path.addEllipse(Normal(r));
    Shape(path, true, true);
}

QPainterPath TGdiContext::ArcPath(ArcKind kind, const QRectF& rect, QPointF start, QPointF end) const {
    const QRectF box = Normal(rect);
    const double a = RadialAngle(box, start);
    const double b = RadialAngle(box, end);
    double span;
    if (S_.ArcClockwise) {
        span = -std::fmod(a - b + 720.0, 360.0);
        if (span >= 0)
            span = -360.0;
    } else {
        span = std::fmod(b - a + 720.0, 360.0);
        if (span <= 0)
            span = 360.0;
    }
    QPainterPath path;
    if (kind == ArcKind::Pie) {
        path.moveTo(box.center());
        path.arcTo(box, a, span);
        path.closeSubpath();
    } else {
        if (kind == ArcKind::ArcTo)
            path.moveTo(S_.Pos);
        else
            path.arcMoveTo(box, a);
        path.arcTo(box, a, span);
        if (kind == ArcKind::Chord)
            path.closeSubpath();
    }
    return path;
}

void TGdiContext::ArcLike(ArcKind kind, const QRectF& box, QPointF start, QPointF end) {
    const QPainterPath path = ArcPath(kind, box, start, end);
    const bool closed = kind == ArcKind::Chord || kind == ArcKind::Pie;
    if (kind == ArcKind::ArcTo)
        ContinueFigure(path);
    else
        Shape(path, closed, true);
    if (kind == ArcKind::ArcTo)
        S_.Pos = path.currentPosition();
}

void TGdiContext::AngleArc(QPointF centre, double radius, double startDegrees, double sweepDegrees) {
    if (!std::isfinite(radius) || !std::isfinite(startDegrees) || !std::isfinite(sweepDegrees))
        return;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path(S_.Pos);
    path.arcTo(box, startDegrees, std::clamp(sweepDegrees, -3600.0, 3600.0));
    ContinueFigure(path);
    S_.Pos = path.currentPosition();
}

void TGdiContext::ContinueFigure(const QPainterPath& path) {
    if (S_.PathOpen) {
        // From where the last figure ended it goes on; after a MoveTo it is a
        // figure of its own (joined, the dots of a grid became one shape).
        if (S_.Path.elementCount() == 0 || S_.Path.currentPosition() != S_.Pos)
            S_.Path.addPath(path);
        else
            S_.Path.connectPath(path);
        S_.HasPath = true;
    } else {
        Stroke(path);
    }
}

void TGdiContext::Polyline(const QPolygonF& points) {
    if (points.isEmpty())
        return;
    QPainterPath path;
    path.addPolygon(points);
    Stroke(path);
}

void TGdiContext::PolylineTo(const QPolygonF& points) {
    if (points.isEmpty())
        return;
    QPainterPath path(S_.Pos);
    for (const QPointF& p : points)
        path.lineTo(p);
    ContinueFigure(path);
    S_.Pos = points.back();
}

void TGdiContext::Polygon(const QPolygonF& points) {
    if (points.isEmpty())
        return;
    QPainterPath path;
    path.setFillRule(FillRule());
    path.addPolygon(points);
    path.closeSubpath();
    Shape(path, true, true);
}

void TGdiContext::PolyPolygon(const std::vector<QPolygonF>& polygons) {
    QPainterPath path;
    path.setFillRule(FillRule());
    for (const QPolygonF& polygon : polygons) {
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    Shape(path, true, true);
}

void TGdiContext::PolyPolyline(const std::vector<QPolygonF>& polylines) {
    QPainterPath path;
    for (const QPolygonF& line : polylines)
        path.addPolygon(line);
    Stroke(path);
}

void TGdiContext::PolyBezier(const QPolygonF& points, bool fromCurrent) {
    if (points.isEmpty())
        return;
    qsizetype i = 0;
    QPainterPath path(fromCurrent ? S_.Pos : points[i++]);
    for (; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    if (fromCurrent)
        ContinueFigure(path);
    else
        Stroke(path);
    if (fromCurrent)
        S_.Pos = path.currentPosition();
}

void TGdiContext::PolyDraw(const QPolygonF& points, const QByteArray& types) {
    QPainterPath path(S_.Pos);
    for (qsizetype i = 0; i < points.size() && i < types.size(); ++i) {
        const int type = uchar(types[i]) & ~1;
        if (type == 6) {
            path.moveTo(points[i]);
        } else if (type == 2) {
            path.lineTo(points[i]);
        } else if (type == 4 && i + 2 < points.size()) {
            path.cubicTo(points[i], points[i + 1], points[i + 2]);
            i += 2;
        }
        if (uchar(types[std::min(i, types.size() - 1)]) & 1)
            path.closeSubpath();
    }
    ContinueFigure(path);
    S_.Pos = path.currentPosition();
}

void TGdiContext::SetPixel(QPointF p, QColor c) {
    if (S_.PathOpen)
        return;
    const QPointF device = P_.worldTransform().map(p);
    P_.save();
    P_.resetTransform();
    P_.fillRect(QRectF(std::floor(device.x()), std::floor(device.y()), 1, 1), c);
    P_.restore();
}

void TGdiContext::TextOut(QPointF ref, const QString& text, const std::vector<double>& ownDx,
                          const std::vector<double>& dy, int options, const QRectF& rect) {
    const bool updateCp = S_.TextAlign & 1;
    if (updateCp)
        ref = S_.Pos;
    // ETO_GLYPH_INDEX: the text's 16-bit units are glyph indexes of the
    // selected font, not characters. They are looked up in the font chosen
    // here for the LOGFONT; when the writer's font is not on this machine
    // that is a substitute, whose glyphs then stand for other letters (as in
    // the other readers of these files: nothing tells which ones were meant).
    const bool glyphIndexes = options & 0x10;

    // Windows heights: negative = character height, positive = cell height.
    const TGdiFont& f = S_.Font;
    QFont font(f.Face.isEmpty() ? QStringLiteral("Arial") : f.Face);
    double em = std::abs(double(f.Height));
    if (em == 0)
        em = 12;
    if (f.Height > 0) {
        QFont probe = font;
        probe.setPixelSize(1000);
        const QFontMetricsF m(probe);
        if (m.height() > 0)
            em = f.Height * 1000.0 / (m.ascent() + m.descent());
    }
    // Draw at one pixel size and scale to the logical height, so that
    // small heights keep their precision and no height, however large,
    // reaches the font engine itself.
    const double k = 64.0 / em;
    font.setPixelSize(64);
    font.setWeight(QFont::Weight(std::clamp(f.Weight == 0 ? 400 : f.Weight, 1, 1000)));
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    font.setStrikeOut(f.StrikeOut);
    // Glyphs and outlines come from the unstretched font, widened by a scale.
    const QFont plain = font;
    if (f.Width > 0) {
        const QFontMetricsF m(font);
        const double avg = m.averageCharWidth();
        if (avg > 0)
            font.setStretch(std::clamp(int(std::lround(f.Width * k * 100 / avg)), 1, 4000));
    }
    const double stretch = font.stretch() > 0 ? font.stretch() / 100.0 : 1.0;
    const QFontMetricsF m(font);

    // Character extra and justification widen text that brings no advances
    // of its own: each character's advance from the font, plus the extra,
    // plus its share of the break extra on each space.
    std::vector<double> spaced;
    const qsizetype breaks = S_.BreakCount > 0 ? text.count(QLatin1Char(' ')) : 0;
    if (ownDx.empty() && !glyphIndexes && (S_.CharExtra != 0 || (breaks > 0 && S_.BreakExtra != 0))) {
        spaced.reserve(size_t(text.size()));
        for (QChar c : text) {
            double a = m.horizontalAdvance(c) / k + S_.CharExtra;
            if (c == QLatin1Char(' ') && breaks > 0)
                a += S_.BreakExtra / S_.BreakCount;
            spaced.push_back(a);
        }
    }
    const std::vector<double>& dx = spaced.empty() ? ownDx : spaced;

    // Indexes past the font's last glyph are left out, with no advance.
    QRawFont raw;
    QList<quint32> glyphs;
    QList<QPointF> glyphAdvances;
    std::vector<bool> known;
    if (glyphIndexes) {
        raw = QRawFont::fromFont(plain);
        const quint32 count = scn::GlyphCount(raw);
        for (QChar unit : text) {
            known.push_back(unit.unicode() < count);
            glyphs << (known.back() ? unit.unicode() : 0);
        }
        glyphAdvances = raw.advancesForGlyphIndexes(glyphs);
        for (qsizetype i = 0; i < glyphAdvances.size(); ++i)
            if (!known[size_t(i)])
                glyphAdvances[i] = QPointF();
    }
    auto advance = [&](qsizetype i) {
        if (i < qsizetype(dx.size()))
            return dx[size_t(i)] * k;
        if (glyphIndexes)
            return i < glyphAdvances.size() ? glyphAdvances[i].x() * stretch : 0.0;
        return m.horizontalAdvance(text[i]);
    };
    double width = 0;
    if (!dx.empty() || glyphIndexes) {
        for (qsizetype i = 0; i < text.size(); ++i)
            width += advance(i);
    } else {
        width = m.horizontalAdvance(text);
    }
    double x = 0;
    switch (S_.TextAlign & 6) {
    case 2: x = -width; break;     // TA_RIGHT
    case 6: x = -width / 2; break; // TA_CENTER
    default: break;
    }
    double y = 0;
    switch (S_.TextAlign & 24) {
    case 0: y = m.ascent(); break;   // TA_TOP
    case 8: y = -m.descent(); break; // TA_BOTTOM
    default: break;                  // TA_BASELINE
    }
    // The baseline point of each character or glyph drawn on its own.
    const bool oneByOne = glyphIndexes || !dx.empty() || !dy.empty();
    QList<QPointF> positions;
    if (oneByOne) {
        double cx = x, cy = y;
        for (qsizetype i = 0; i < text.size(); ++i) {
            positions << QPointF(cx, cy);
            cx += advance(i);
            if (i < qsizetype(dy.size()))
                cy -= dy[size_t(i)] * k;
        }
    }
    // From the 64-pixel font's coordinates to logical ones. A map mode
    // whose y axis points up (the metric ones, a window or viewport of
    // negative extent) turns the page over, not the text: GDI draws the
    // characters upright and from left to right on the device, turned only
    // by their escapement and the world transform. So the placement undoes
    // the page's flips, seen through the world transform.
    const QTransform page = PageToDevice();
    const QTransform flips = QTransform::fromScale(page.m11() < 0 ? -1 : 1, page.m22() < 0 ? -1 : 1);
    const QTransform world(S_.World.m11(), S_.World.m12(), S_.World.m21(), S_.World.m22(), 0, 0);
    const QTransform upright = world * flips * world.inverted();
    QTransform placement = QTransform::fromScale(1 / k, 1 / k);
    if (f.Escapement)
        placement *= QTransform().rotate(-f.Escapement / 10.0);
    placement *= upright * QTransform::fromTranslate(ref.x(), ref.y());

    if (S_.PathOpen) {
        // Inside a path bracket the text's outlines join the path, at the
        // text's place, for the path records to stroke, fill or clip with;
        // nothing is drawn.
        QPainterPath outline;
        const QTransform widen = QTransform::fromScale(stretch, 1);
        if (!oneByOne) {
            QPainterPath run;
            run.addText(QPointF(), plain, text);
            outline.addPath(widen.map(run).translated(x, y));
        }
        // Characters placed one by one: the primary font's glyphs when it
        // has them all (laying out each character alone is far slower),
        // else each laid out with its fallback font.
        QRawFont primary;
        QList<quint32> own;
        if (oneByOne && !glyphIndexes) {
            primary = QRawFont::fromFont(plain);
            own = primary.glyphIndexesForString(text);
            if (own.size() != text.size() || own.contains(0u))
                own.clear();
        }
        const QString fontKey = plain.key();
        for (qsizetype i = 0; i < positions.size(); ++i) {
            QPainterPath one;
            if (glyphIndexes && !known[size_t(i)])
                continue;
            if (glyphIndexes)
                one = GlyphOutline(raw, fontKey, glyphs[i]);
            else if (!own.isEmpty())
                one = GlyphOutline(primary, fontKey, own[i]);
            else
                one.addText(QPointF(), plain, QString(text[i]));
            outline.addPath(widen.map(one).translated(positions[i]));
        }
        S_.Path.addPath(placement.map(outline));
        S_.HasPath = true;
        if (updateCp)
            S_.Pos.rx() += width / k;
        return;
    }

    P_.save();
    if (options & 2) // ETO_OPAQUE
        P_.fillRect(Normal(rect), S_.BkColor);
    if (options & 4) // ETO_CLIPPED
        P_.setClipRect(Normal(rect), Qt::IntersectClip);
    P_.setTransform(placement, true);
    if (S_.BkMode == 2 && !(options & 2))
        P_.fillRect(QRectF(x, y - m.ascent(), width, m.ascent() + m.descent()), S_.BkColor);
    P_.setFont(font);
    P_.setPen(S_.TextColor);
    P_.setBackgroundMode(Qt::TransparentMode); // the opaque ground is filled above
    if (glyphIndexes) {
        QList<quint32> drawn;
        QList<QPointF> unstretched;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (!known[size_t(i)])
                continue;
            drawn << glyphs[i];
            unstretched << QPointF(positions[i].x() / stretch, positions[i].y());
        }
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(drawn);
        run.setPositions(unstretched);
        run.setUnderline(f.Underline);
        run.setStrikeOut(f.StrikeOut);
        P_.scale(stretch, 1);
        scn::DrawGlyphsGuarded(P_, QPointF(), run);
    } else if (!oneByOne) {
        scn::DrawTextGuarded(P_, QPointF(x, y), text);
    } else {
        for (qsizetype i = 0; i < text.size(); ++i)
            scn::DrawTextGuarded(P_, positions[i], QString(text[i]));
    }
    P_.restore();
    if (updateCp)
        S_.Pos.rx() += width / k;
}

QPainterPath TGdiContext::GlyphOutline(const QRawFont& font, const QString& fontKey, quint32 glyph) {
    // Made once per playback: FreeType makes each outline at the font's
    // full resolution through its hinting interpreter, which costs far more
    // than filling the outline.
    constexpr qsizetype MaxOutlines = 4096;
    const auto key = qMakePair(fontKey, glyph);
    const auto kept = GlyphOutlines_.constFind(key);
    if (kept != GlyphOutlines_.constEnd())
        return *kept;
    if (GlyphOutlines_.size() >= MaxOutlines)
        GlyphOutlines_.clear();
    const QPainterPath outline = font.pathForGlyph(glyph);
    GlyphOutlines_.insert(key, outline);
    return outline;
}

void TGdiContext::DrawImage(const QImage& image, const QRectF& dest, const QRectF& sourceRect, quint32 rop) {
    if (image.isNull() || S_.PathOpen)
        return;
    // Only the part of the source inside the bitmap is copied: a record may
    // name a source rectangle far larger than its bitmap.
    QRectF source = sourceRect.isEmpty() ? QRectF(image.rect()) : sourceRect.intersected(QRectF(image.rect()));
    if (source.isEmpty())
        return;
    QImage picture = image;
    const bool flipX = dest.width() < 0, flipY = dest.height() < 0;
    if (flipX || flipY) {
        picture = image.copy(source.toAlignedRect()).mirrored(flipX, flipY);
        source = picture.rect();
    }
    // Drawn smaller than its pixels (a table printed as a bitmap, on a
    // picture shown small): brought down here as the stretch mode says.
    // Qt's smoothing samples a few pixels and lets one-pixel lines fade
    // away. Bitmaps with their own transparency, and turned or sheared
    // drawings, are left to Qt.
    const QTransform device = P_.deviceTransform();
    if (device.type() <= QTransform::TxScale && !picture.hasAlphaChannel()) {
        const QRectF onDevice = device.mapRect(Normal(dest));
        const QRect part = source.toAlignedRect() & picture.rect();
        const bool narrower = onDevice.width() < part.width() - 0.5, lower = onDevice.height() < part.height() - 0.5;
        if ((narrower || lower) && !part.isEmpty()) {
            const QSize size(narrower ? std::max(1, int(std::ceil(onDevice.width()))) : part.width(),
                             lower ? std::max(1, int(std::ceil(onDevice.height()))) : part.height());
            const QImage reduced = Reduced(picture, part, size, S_.StretchMode);
            if (!reduced.isNull()) {
                picture = reduced;
                source = reduced.rect();
            }
        }
    }
    const QPaintEngine* engine = P_.paintEngine();
    const bool rasterOps = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (rop) {
    case 0x008800C6: mode = QPainter::RasterOp_SourceAndDestination; break; // SRCAND
    case 0x00EE0086: mode = QPainter::RasterOp_SourceOrDestination; break;  // SRCPAINT
    case 0x00660046: mode = QPainter::RasterOp_SourceXorDestination; break; // SRCINVERT
    case 0x00330008: mode = QPainter::RasterOp_NotSource; break;            // NOTSRCCOPY
    case 0x00220326: mode = QPainter::RasterOp_NotSourceAndDestination; break;
    default: break;
    }
    if (rasterOps)
        SetRasterMode(mode);
    P_.drawImage(Normal(dest), picture, source);
    P_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

namespace {

// The part of a monochrome mask of size from origin as an alpha channel:
// opaque where its bit is 1 (its light pixels: a mask's colour 1 is white),
// transparent where it is 0 and outside the mask; ones: false, the other
// way round.
QImage MaskAlpha(const QImage& mask, QPoint origin, QSize size, bool ones) {
    QImage alpha = mask.convertToFormat(QImage::Format_Grayscale8).copy(QRect(origin, size)); // outside: 0
    if (!ones)
        alpha.invertPixels();
    return alpha;
}

// Where in the mask the part of the source from partAt lies: the mask's
// origin goes with the source's. Records may give any 32-bit coordinates;
// a place far outside every mask stands for them.
QPoint MaskOrigin(QPoint maskAt, QPoint partAt, QPointF sourceAt) {
    constexpr double far = 1 << 24;
    const double x = double(maskAt.x()) + partAt.x() - sourceAt.x(), y = double(maskAt.y()) + partAt.y() - sourceAt.y();
    return QPoint(int(std::clamp(x, -far, far)), int(std::clamp(y, -far, far)));
}

// The ternary raster operation of a code (the operation's byte, bits 16-23).
quint32 Rop3(quint32 code) {
    switch (code) {
    case 0x00: return 0x00000042; // BLACKNESS
    case 0x22: return 0x00220326; // DSna
    case 0x33: return 0x00330008; // NOTSRCCOPY
    case 0x55: return 0x00550009; // DSTINVERT
    case 0x5A: return 0x005A0049; // PATINVERT
    case 0x66: return 0x00660046; // SRCINVERT
    case 0x88: return 0x008800C6; // SRCAND
    case 0xAA: return 0x00AA0029; // the destination kept
    case 0xEE: return 0x00EE0086; // SRCPAINT
    case 0xF0: return 0x00F00021; // PATCOPY
    case 0xFF: return 0x00FF0062; // WHITENESS
    default: return 0x00CC0020;   // SRCCOPY
    }
}

} // namespace

void TGdiContext::MaskBlt(const QImage& image, const QRectF& dest, QPointF sourceAt, const QImage& mask,
                          QPoint maskAt, quint32 rop4) {
    if (image.isNull() || S_.PathOpen)
        return;
    const quint32 fore = (rop4 >> 16) & 0xFF, back = rop4 >> 24;
    const QRectF source(sourceAt, QSizeF(std::abs(dest.width()), std::abs(dest.height())));
    if (mask.isNull() || fore == back) {
        // Black, white, the brush, inversions and the destination kept
        // do not read the bitmap.
        static constexpr quint32 patternOnly[] = {0x00, 0xFF, 0xF0, 0x55, 0x5A, 0xAA};
        if (std::find(std::begin(patternOnly), std::end(patternOnly), fore) == std::end(patternOnly))
            DrawImage(image, dest, source, Rop3(fore));
        else
            PatBlt(dest, Rop3(fore));
        return;
    }
    // MaskBlt copies without stretching: the source's pixels are the
    // destination's logical units. Each operation is drawn over the pixels
    // of its own mask bits; the others are made to leave the destination as
    // it is: transparent for the operations that do not read the
    // destination (SRCCOPY, NOTSRCCOPY, BLACKNESS, WHITENESS, PATCOPY),
    // the operation's neutral colour for SRCAND (white) and for SRCPAINT,
    // SRCINVERT and DSna (black). Other operations are drawn as SRCCOPY.
    const QRect part = source.intersected(QRectF(image.rect())).toAlignedRect();
    if (part.isEmpty())
        return;
    const QImage pixels = image.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRectF drawn(dest.normalized().topLeft() + QPointF(part.topLeft()) - source.topLeft(), QSizeF(part.size()));
    const QPoint maskOrigin = MaskOrigin(maskAt, part.topLeft(), source.topLeft());
    for (const auto& [code, ones] : {std::pair{fore, true}, std::pair{back, false}}) {
        if (code == 0xAA)
            continue;
        QImage layer = pixels;
        if (code == 0x33) {
            layer.invertPixels();
        } else if (code == 0x00 || code == 0xFF || code == 0xF0) {
            layer.fill(code == 0xF0 ? S_.Brush.Color : code ? QColor(Qt::white) : QColor(Qt::black));
        }
        layer.setAlphaChannel(MaskAlpha(mask, maskOrigin, part.size(), ones));
        const bool combines = code == 0x88 || code == 0xEE || code == 0x66 || code == 0x22;
        if (combines) {
            QImage ground(part.size(), QImage::Format_RGB32);
            ground.fill(code == 0x88 ? Qt::white : Qt::black);
            QPainter(&ground).drawImage(0, 0, layer);
            layer = ground;
        }
        DrawImage(layer, drawn, layer.rect(), combines ? Rop3(code) : 0x00CC0020);
    }
}

void TGdiContext::PlgBlt(const QImage& image, const QRectF& source, const QPolygonF& corners, const QImage& mask,
                         QPoint maskAt) {
    if (image.isNull() || S_.PathOpen || corners.size() != 3 || source.width() == 0 || source.height() == 0)
        return;
    const QRect part = source.normalized().intersected(QRectF(image.rect())).toAlignedRect();
    if (part.isEmpty())
        return;
    // Source coordinates onto the parallelogram: the source's top edge
    // along corners 0 to 1, its left edge along corners 0 to 2.
    const QPointF across = corners[1] - corners[0], down = corners[2] - corners[0];
    QTransform placement(across.x() / source.width(), across.y() / source.width(), down.x() / source.height(),
                         down.y() / source.height(), corners[0].x(), corners[0].y());
    placement = QTransform::fromTranslate(-source.left(), -source.top()) * placement;
    if (!Finite(placement) || !placement.isInvertible())
        return;
    QImage pixels = image.copy(part);
    if (!mask.isNull()) {
        const QPoint maskOrigin = MaskOrigin(maskAt, part.topLeft(), source.normalized().topLeft());
        pixels = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        pixels.setAlphaChannel(MaskAlpha(mask, maskOrigin, part.size(), true));
    }
    P_.save();
    P_.setTransform(placement, true);
    P_.drawImage(QRectF(part), pixels);
    P_.restore();
}

void TGdiContext::PatBlt(const QRectF& rect, quint32 rop) {
    if (S_.PathOpen)
        return;
    const TAliased aliased(P_);
    const QRectF r = Normal(rect);
    const QPaintEngine* engine = P_.paintEngine();
    const bool rasterOps = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
    switch (rop) {
    case 0x00000042: P_.fillRect(r, Qt::black); break; // BLACKNESS
    case 0x00FF0062: P_.fillRect(r, Qt::white); break; // WHITENESS
    case 0x00AA0029: break;                            // the destination as it is
    case 0x00550009:                                   // DSTINVERT
    case 0x005A0049:                                   // PATINVERT
        if (rasterOps) {
            SetRasterMode(rop == 0x00550009 ? QPainter::RasterOp_NotDestination
                                            : QPainter::RasterOp_SourceXorDestination);
            P_.fillRect(r, rop == 0x00550009 ? QBrush(Qt::black) : MakeBrush(S_.Brush));
            P_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        break;
    default: P_.fillRect(r, MakeBrush(S_.Brush)); break;
    }
}

void TGdiContext::FillRegion(const QPainterPath& region, const TGdiBrush& brush) {
    if (S_.PathOpen)
        return;
    P_.fillPath(region, MakeBrush(brush));
}

void TGdiContext::FrameRegion(const QPainterPath& region, const TGdiBrush& brush, QSizeF border) {
    if (S_.PathOpen)
        return;
    // The border lies inside the region: the region less itself shrunk.
    QPainterPath inner;
    for (const QPolygonF& polygon : region.toFillPolygons()) {
        const QRectF r = polygon.boundingRect().adjusted(border.width(), border.height(), -border.width(),
                                                           -border.height());
        if (r.isValid())
            inner.addRect(r);
    }
    P_.fillPath(region.subtracted(inner), MakeBrush(brush));
}

void TGdiContext::InvertRegion(const QPainterPath& region) {
    const QPaintEngine* engine = P_.paintEngine();
    if (S_.PathOpen || !engine || !engine->hasFeature(QPaintEngine::RasterOpModes))
        return;
    const TAliased aliased(P_);
    SetRasterMode(QPainter::RasterOp_NotDestination);
    P_.fillPath(region, Qt::black);
    P_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TGdiContext::GradientRect(const Vertex& a, const Vertex& b, bool vertical) {
    if (S_.PathOpen)
        return;
    const QRectF r = QRectF(a.Point, b.Point).normalized();
    QLinearGradient gradient(a.Point, vertical ? QPointF(a.Point.x(), b.Point.y()) : QPointF(b.Point.x(), a.Point.y()));
    gradient.setColorAt(0, a.Color);
    gradient.setColorAt(1, b.Color);
    P_.fillRect(r, gradient);
}

void TGdiContext::GradientTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    if (S_.PathOpen)
        return;
    // Shaded as the mean of its corners: Qt has no three-colour gradient.
    const QColor mean((a.Color.red() + b.Color.red() + c.Color.red()) / 3,
                      (a.Color.green() + b.Color.green() + c.Color.green()) / 3,
                      (a.Color.blue() + b.Color.blue() + c.Color.blue()) / 3);
    QPainterPath path;
    path.addPolygon(QPolygonF({a.Point, b.Point, c.Point}));
    path.closeSubpath();
    P_.fillPath(path, mean);
}

// ---------------------------------------------------------------- clipping

void TGdiContext::ResetClip() {
    S_.OwnClip = false;
    if (InitialClip_)
        P_.setClipPath(P_.worldTransform().inverted().map(InitialClipPath_));
    else
        P_.setClipping(false);
}

TGdiContext::TClip TGdiContext::SaveClip() const {
    TClip clip;
    clip.On = P_.hasClipping();
    clip.Own = S_.OwnClip;
    if (clip.On)
        clip.Device = P_.worldTransform().map(P_.clipPath());
    return clip;
}

void TGdiContext::RestoreClip(const TClip& clip) {
    bool invertible = false;
    const QTransform toLogical = P_.worldTransform().inverted(&invertible);
    if (clip.On && invertible)
        P_.setClipPath(toLogical.map(clip.Device));
    else if (InitialClip_ && invertible)
        P_.setClipPath(toLogical.map(InitialClipPath_));
    else
        P_.setClipping(false);
    S_.OwnClip = clip.Own;
}

void TGdiContext::OffsetClip(QPointF d) {
    if (!S_.OwnClip || !P_.hasClipping())
        return;
    const QPainterPath moved = P_.clipPath().translated(d);
    ResetClip();
    P_.setClipPath(moved, Qt::IntersectClip);
    S_.OwnClip = true;
}

void TGdiContext::IntersectClipRect(const QRectF& r) {
    P_.setClipRect(Normal(r), Qt::IntersectClip);
    S_.OwnClip = true;
}

void TGdiContext::ExcludeClipRect(const QRectF& r) {
    QPainterPath cut;
    cut.addRect(Normal(r));
    ClipWith(cut, 4);
}

void TGdiContext::ClipWith(const QPainterPath& logical, int mode) {
    QPainterPath current;
    if (P_.hasClipping()) {
        current = P_.clipPath();
    } else {
        const QRectF device(0, 0, P_.device()->width(), P_.device()->height());
        current.addRect(P_.worldTransform().inverted().mapRect(device));
    }
    S_.OwnClip = true;
    switch (mode) {
    case 1: P_.setClipPath(logical, Qt::IntersectClip); return; // RGN_AND
    case 2: current = current.united(logical); break;           // RGN_OR
    case 3: current = current.united(logical).subtracted(current.intersected(logical)); break;
    case 4: current = current.subtracted(logical); break; // RGN_DIFF
    default:                                              // RGN_COPY
        ResetClip();
        P_.setClipPath(logical, Qt::IntersectClip);
        S_.OwnClip = true;
        return;
    }
    P_.setClipPath(current);
    // The painter's own clip bounds the picture whatever the records say.
    if (InitialClip_)
        P_.setClipPath(P_.worldTransform().inverted().map(InitialClipPath_), Qt::IntersectClip);
}

void TGdiContext::SelectClipRegion(const QPainterPath& deviceRegion, int mode) {
    if (mode == 5 && deviceRegion.isEmpty()) {
        ResetClip();
        return;
    }
    const QTransform logical = P_.worldTransform();
    P_.setWorldTransform(Base_);
    ClipWith(deviceRegion, mode);
    P_.setWorldTransform(logical);
}

// ---------------------------------------------------------------- paths

void TGdiContext::BeginPath() {
    S_.Path = QPainterPath();
    S_.PathOpen = true;
    S_.HasPath = false;
}

void TGdiContext::AbortPath() {
    S_.Path = QPainterPath();
    S_.PathOpen = false;
    S_.HasPath = false;
}

void TGdiContext::CloseFigure() {
    if (S_.PathOpen)
        S_.Path.closeSubpath();
}

void TGdiContext::FlattenPath() {
    QPainterPath flat;
    for (const QPolygonF& polygon : S_.Path.toSubpathPolygons())
        flat.addPolygon(polygon);
    S_.Path = flat;
}

void TGdiContext::WidenPath() {
    const QPen pen = MakePen();
    QPainterPathStroker stroker(pen);
    if (pen.isCosmetic())
        stroker.setWidth(1 / std::max(1e-9, std::sqrt(std::abs(P_.deviceTransform().determinant()))));
    S_.Path = stroker.createStroke(S_.Path);
}

void TGdiContext::StrokePath() {
    const QPainterPath path = S_.Path;
    AbortPath();
    Stroke(path);
}

void TGdiContext::FillPath() {
    QPainterPath path = S_.Path;
    path.setFillRule(FillRule());
    AbortPath();
    Shape(path, true, false);
}

void TGdiContext::StrokeAndFillPath() {
    QPainterPath path = S_.Path;
    path.setFillRule(FillRule());
    AbortPath();
    Shape(path, true, true);
}

void TGdiContext::SelectClipPath(int mode) {
    QPainterPath path = S_.Path;
    path.setFillRule(FillRule());
    AbortPath();
    ClipWith(path, mode);
}

// ---------------------------------------------------------------- dashes

QPen BoundedDashes(const QPen& pen, const QPainterPath& path, const QTransform& device) {
    if (pen.style() == Qt::SolidLine || pen.style() == Qt::NoPen)
        return pen;
    double period = 0;
    for (qreal d : pen.dashPattern())
        period += d;
    const double scale = std::sqrt(std::abs(device.determinant()));
    const double width = pen.isCosmetic() ? 1.0 : std::max(pen.widthF(), 1e-9);
    // Cosmetic dashes are in device pixels, others in pen widths.
    const double devicePeriod = pen.isCosmetic() ? period : period * width * scale;
    const double deviceLength = path.length() * scale;
    if (!(devicePeriod >= 0.5) || !std::isfinite(deviceLength) || deviceLength / devicePeriod > 100000) {
        QPen solid = pen;
        solid.setStyle(Qt::SolidLine);
        return solid;
    }
    return pen;
}

// ---------------------------------------------------------------- 8-bit text

QString DecodeCharsetText(const char* data, qsizetype size, int charset) {
    // The code page of a font's character set; DEFAULT_CHARSET is the
    // system's code page, and the rest (ANSI, symbol, OEM) read as
    // Windows-1252.
    int codePage = 1252;
    switch (charset) {
    case 1: codePage = scn::FileCodePage().Number(); break;
    case 128: codePage = 932; break;
    case 129: codePage = 949; break;
    case 134: codePage = 936; break;
    case 136: codePage = 950; break;
    case 161: codePage = 1253; break;
    case 162: codePage = 1254; break;
    case 163: codePage = 1258; break;
    case 177: codePage = 1255; break;
    case 178: codePage = 1256; break;
    case 186: codePage = 1257; break;
    case 204: codePage = 1251; break;
    case 222: codePage = 874; break;
    case 238: codePage = 1250; break;
    default: break;
    }
    return scn::TCodePage::Get(codePage).Decode(data, size);
}
