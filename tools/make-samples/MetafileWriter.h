#pragma once
// Two small metafile writers for the sample pictures: an enhanced metafile
// (EMF) and a placeable Windows metafile (WMF). Both take the same simple
// drawing calls in logical units of one pixel at 96 pixels per inch, with the
// origin at the picture's top-left corner, and keep one GDI object per pen
// and per brush used (created on first use, deleted at the end).

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

class TMetafileWriter {
public:
    explicit TMetafileWriter(QSize size) : Size_(size) {}
    virtual ~TMetafileWriter() = default;

    // A solid pen of the given width, or no outline at all.
    void Pen(const QColor& colour, int width);
    void NoPen();
    // A solid brush, or no filling at all.
    void Brush(const QColor& colour);
    void NoBrush();

    virtual void Polygon(const QList<QPoint>& points) = 0;
    virtual void Polyline(const QList<QPoint>& points) = 0;
    virtual void Ellipse(const QRect& box) = 0;
    virtual void Rectangle(const QRect& box) = 0;

    // The finished metafile's bytes: objects deleted, end record written.
    virtual QByteArray Finish() = 0;

    QSize Size() const { return Size_; }

protected:
    // A COLORREF: red in byte 0, green in byte 1, blue in byte 2.
    static uint32_t ColorRef(const QColor& c) {
        return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
    }
    // Creates the object in the metafile and returns its index or handle.
    virtual uint32_t CreatePen(uint32_t style, int width, uint32_t colour) = 0;
    virtual uint32_t CreateBrush(uint32_t style, uint32_t colour) = 0;
    virtual void Select(uint32_t object) = 0;

    QSize Size_;
    // Objects made so far, by (style, width, colour), and their indices.
    std::map<std::tuple<int, uint32_t, int, uint32_t>, uint32_t> Objects_;
    QList<uint32_t> Created_;

private:
    void Use(int kind, uint32_t style, int width, uint32_t colour);
};

class TEmfWriter : public TMetafileWriter {
public:
    explicit TEmfWriter(QSize size);
    void Polygon(const QList<QPoint>& points) override;
    void Polyline(const QList<QPoint>& points) override;
    void Ellipse(const QRect& box) override;
    void Rectangle(const QRect& box) override;
    QByteArray Finish() override;

protected:
    uint32_t CreatePen(uint32_t style, int width, uint32_t colour) override;
    uint32_t CreateBrush(uint32_t style, uint32_t colour) override;
    void Select(uint32_t object) override;

private:
    void Record(uint32_t type, const QByteArray& params);
    void Poly16(uint32_t type, const QList<QPoint>& points);
    QByteArray Records_;
    uint32_t RecordCount_ = 0;
    uint32_t NextHandle_ = 1; // handle 0 stands for the metafile itself
};

class TWmfWriter : public TMetafileWriter {
public:
    explicit TWmfWriter(QSize size);
    void Polygon(const QList<QPoint>& points) override;
    void Polyline(const QList<QPoint>& points) override;
    void Ellipse(const QRect& box) override;
    void Rectangle(const QRect& box) override;
    QByteArray Finish() override;

protected:
    uint32_t CreatePen(uint32_t style, int width, uint32_t colour) override;
    uint32_t CreateBrush(uint32_t style, uint32_t colour) override;
    void Select(uint32_t object) override;

private:
    void Record(uint16_t function, const QList<int16_t>& params);
    void PolyRecord(uint16_t function, const QList<QPoint>& points);
    QByteArray Records_;
    uint32_t LargestRecord_ = 0; // in 16-bit words
    uint32_t NextIndex_ = 0;
};
