#pragma once
// Draws an enhanced metafile as vectors: the bytes are converted once to SVG
// with libemf2svg and drawn with Qt SVG, the metafile's frame mapped onto the
// target rectangle.

#include <QByteArray>
#include <QRectF>
#include <QSvgRenderer>
#include <memory>

class QPainter;

class TEmfRenderer {
public:
    // Converts the metafile. A metafile whose records do not hold together,
    // or that the converter refuses, leaves the renderer not Ok().
    explicit TEmfRenderer(const QByteArray& bytes);

    bool Ok() const { return Ok_; }
    // The metafile's frame in the coordinates of the converted SVG.
    QRectF Frame() const { return Frame_; }
    const QByteArray& Svg() const { return Svg_; }

    // Draws the metafile stretched into target (coordinates of painter);
    // draws nothing when the conversion failed.
    void Draw(QPainter& painter, const QRectF& target) const;

    // Checks the record structure of an enhanced metafile: a header record
    // first, every record's size within the data, an end-of-file record.
    // Returns the number of bytes up to and including that record, or 0 when
    // the data does not hold together.
    static qsizetype RecordsLength(const QByteArray& bytes);

private:
    bool Ok_ = false;
    QByteArray Svg_;
    QRectF Frame_;
    std::unique_ptr<QSvgRenderer> Renderer_;
};

