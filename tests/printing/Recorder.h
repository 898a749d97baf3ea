/*
 * Captures each drawing call that QPainter makes on the device as a TRecord, for tests to inspect
 * afterwards. TRecordingDevice hands QPainter its one mutable TRecordingEngine. The painter pushes
 * pen, brush, font and clip changes through updateState, and the engine keeps them as its current
 * state. Each draw call then appends a record holding a snapshot of that state. Tests read
 * Engine.Rec afterwards, filtering by kind with Of or joining the text with AllText.
 */
#pragma once
// A paint device that records what is drawn on it: lines, rectangles, text
// items and images, each with the pen, brush and font in force, in logical
// units (no transform is applied by the painter: the tests draw in printer
// pixels at identity).

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTextItem>
#include <vector>

struct TRecord {
    enum Kind { Line, Rect, Text, Image, Other } Type = Other;
    QLineF LineF;
    QRectF RectF;
    QString Str;
    QFont Font;
    QPen Pen;
    QBrush Brush;
    QSize ImageSize;
    QImage Picture; // the part of an image that was drawn, as given
    QRectF Clip; // clip bounding rectangle in force, empty when none
};

struct TRecording {
    std::vector<TRecord> Records;

    // Returns copies of the matching records in drawing order, or an empty vector when none match.
    std::vector<TRecord> Of(TRecord::Kind kind) const {
        std::vector<TRecord> out;
        for (const auto& r : Records)
            if (r.Type == kind)
                out.push_back(r);
        return out;
    }
    // Each string is followed by '|', so two words drawn give "heart|lung|"; the result is empty
    // when no text was drawn.
    QString AllText() const {
        QString s;
        for (const auto& r : Records)
            if (r.Type == TRecord::Text)
                s += r.Str + QLatin1Char('|');
        return s;
    }

};

class TRecordingEngine : public QPaintEngine {
public:
    TRecordingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only the dirty flags are read, so each field keeps its last value until QPainter reports a
    // change.
    void updateState(const QPaintEngineState& s) override {
        const auto f = s.state();
        if (f & DirtyPen)
            Pen_ = s.pen();
        if (f & DirtyBrush)
            Brush_ = s.brush();
        if (f & DirtyFont)
            Font_ = s.font();
        // Disabling the clip, or NoClip, empties the rectangle. When both the path and the region
        // are dirty, the path wins. A change to the enabled flag alone, with clipping on, keeps
        // the previous rectangle. Only the bounding rectangle is kept.
        if (f & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled)) {
            if (!s.isClipEnabled() || s.clipOperation() == Qt::NoClip)
                Clip_ = QRectF();
            else if (f & DirtyClipPath)
                Clip_ = s.clipPath().boundingRect();
            else if (f & DirtyClipRegion)
                Clip_ = s.clipRegion().boundingRect();
        }
    }
    void drawLines(const QLine* lines, int n) override {
        for (int i = 0; i < n; ++i)
            Add(TRecord::Line).LineF = QLineF(lines[i]);
    }
    void drawLines(const QLineF* lines, int n) override {
        for (int i = 0; i < n; ++i)
            Add(TRecord::Line).LineF = lines[i];
    }
    void drawRects(const QRect* rects, int n) override {
        for (int i = 0; i < n; ++i)
            Add(TRecord::Rect).RectF = QRectF(rects[i]);
    }
    void drawRects(const QRectF* rects, int n) override {
        for (int i = 0; i < n; ++i)
            Add(TRecord::Rect).RectF = rects[i];
    }
    // The item's own font replaces the state font. RectF is zero-sized at the point QPainter
    // passes, so its top-left is that point.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        TRecord& r = Add(TRecord::Text);
        r.Str = item.text();
        r.Font = item.font();
        r.RectF = QRectF(p, QSizeF(0, 0));
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        TRecord& r = Add(TRecord::Image);
        r.RectF = target;
        r.ImageSize = image.size();
        // Only the source part is kept, widened to whole pixels and converted to RGB32 so it
        // compares pixel for pixel. ImageSize stays the size of the whole image.
        r.Picture = image.copy(source.toAlignedRect()).convertToFormat(QImage::Format_RGB32); // a deep copy
    }
    void drawPixmap(const QRectF& target, const QPixmap& pm, const QRectF& source) override {
        TRecord& r = Add(TRecord::Image);
        r.RectF = target;
        r.ImageSize = pm.size();
        r.Picture = pm.toImage().copy(source.toAlignedRect()).convertToFormat(QImage::Format_RGB32);
    }
    // Paths and polygons are kept as Other with their bounding box only.
    void drawPath(const QPainterPath& path) override { Add(TRecord::Other).RectF = path.boundingRect(); }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode) override {
        QPolygonF polygon;
        for (int i = 0; i < n; ++i)
            polygon << points[i];
        Add(TRecord::Other).RectF = polygon.boundingRect();
    }

    TRecording Rec;

private:
    // The returned reference points into the vector and is invalid after the next push_back. Each
    // caller uses it at once.
    TRecord& Add(TRecord::Kind kind) {
        TRecord r;
        r.Type = kind;
        r.Pen = Pen_;
        r.Brush = Brush_;
        r.Font = Font_;
        r.Clip = Clip_;
        Rec.Records.push_back(r);
        return Rec.Records.back();
    }
    QPen Pen_;
    QBrush Brush_;
    QFont Font_;
    QRectF Clip_;
};

class TRecordingDevice : public QPaintDevice {
public:
    TRecordingDevice(int width, int height, int dpiX, int dpiY) : W(width), H(height), DpiX(dpiX), DpiY(dpiY) {}
    // One engine per device, so records from successive painters on the same device accumulate in
    // Rec.
    QPaintEngine* paintEngine() const override { return &Engine; }
    mutable TRecordingEngine Engine;

protected:
    // The millimetre sizes derive from the pixel size and dpi and are truncated: 20000 pixels at
    // 600 dpi gives 20000 × 25.4 / 600 = 846.67, returned as 846. Unlisted metrics return 0.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return W;
        case PdmHeight: return H;
        case PdmWidthMM: return int(W * 25.4 / DpiX);
        case PdmHeightMM: return int(H * 25.4 / DpiY);
        case PdmNumColors: return 0x7FFFFFFF;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return DpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY: return DpiY;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int W, H, DpiX, DpiY;
};
