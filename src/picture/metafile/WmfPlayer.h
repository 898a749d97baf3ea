#pragma once
// Plays a placeable Windows metafile record by record onto a QPainter, so that
// the picture stays a vector drawing on screens, printers and PDF files.
//
// The metafile's window (its bounding box, or what its window-origin and
// window-extent records set) is mapped onto the target rectangle. Records that
// drawings use are played: pens, brushes, fonts, object selection and
// deletion, lines, polylines, polygons, poly-polygons, rectangles, rounded
// rectangles, ellipses, arcs, pies, chords, text, device-independent bitmaps,
// clipping, regions, save and restore. Unknown records are skipped; a
// malformed record ends the playback (what was drawn so far stays).
//
// A metafile that carries a whole enhanced metafile in its comment records
// (as Windows and office suites write them when they save an enhanced
// metafile in the old format) is drawn from that enhanced metafile, which
// keeps what the old records cannot hold (transparency, gradients, paths).

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <memory>

class QPainter;
class TEmfPlayer;

class TWmfPlayer {
public:
    // Takes the whole placeable metafile (22-byte placeable header first).
    // Raises EInvalidGraphic ("Metafile is not valid") when the headers are
    // not those of a placeable metafile.
    explicit TWmfPlayer(QByteArray bytes);

    // The placeable header's bounding box (logical units) and units per inch.
    QRect BoundingBox() const { return Bounds_; }
    int UnitsPerInch() const { return Inch_; }

    // Draws the metafile stretched into target (coordinates of painter).
    // The painter's state is left as it was found. Returns true when a raster
    // operation combined the drawing with what lay under it.
    bool Play(QPainter& painter, const QRectF& target) const;

    // Walks every record without drawing; raises EInvalidGraphic for a record
    // that runs past the end of the data or is too short for its parameters.
    void Validate() const;

    // True for bytes starting with the placeable metafile key.
    static bool IsPlaceable(const QByteArray& bytes);

    // The enhanced metafile carried whole in the comment records, or empty.
    QByteArray EmbeddedEnhanced() const;

private:
    QByteArray Bytes_;
    QRect Bounds_;
    int Inch_ = 1440;
    int FirstRecord_ = 0; // offset of the first record after the headers
    // The enhanced metafile drawn in place of the records, when one is carried.
    std::shared_ptr<const TEmfPlayer> Enhanced_;
    // Bitmaps of the records decoded on an earlier playback, by record offset.
    mutable QHash<int, QImage> Dibs_;
    friend struct WmfPlayback;
};

