#pragma once
// Plays an enhanced metafile record by record onto a QPainter through the
// GDI device context, so that the picture stays a vector drawing on screens,
// printers, PDF and SVG files. EMF+ records carried in comments are played
// by the EMF+ decoder: in a file of EMF+ records only, and in a dual file in
// place of the GDI records that stand for them.
//
// The header's frame (hundredths of a millimetre, through the reference
// device's size) is mapped onto the target rectangle. Every record is checked
// against the bytes that are left; a malformed record ends the playback and
// what was drawn so far stays. Records no picture needs are skipped.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRectF>

class QPainter;

class TEmfPlayer {
public:
    // Takes the whole metafile. Raises EInvalidGraphic ("Metafile is not
    // valid") when the first record is not an enhanced metafile header.
    explicit TEmfPlayer(QByteArray bytes);

    // The frame in reference device units, and device units per millimetre.
    QRectF Frame() const { return Frame_; }
    QSizeF DevicePerMM() const { return DevicePerMM_; }
    // True when the file holds EMF+ records (EMF+ only or dual).
    bool HasEmfPlus() const { return EmfPlus_; }

    // Draws the metafile stretched into target (coordinates of painter).
    // The painter's state is left as it was found. Returns true when a raster
    // operation combined the drawing with what lay under it.
    bool Play(QPainter& painter, const QRectF& target) const;

    // Checks the record structure: a header record first, every record's
    // size within the data, an end-of-file record. Returns the number of
    // bytes up to and including that record, or 0 when the data does not
    // hold together.
    static qsizetype RecordsLength(const QByteArray& bytes);

private:
    QByteArray Bytes_;
    QRectF Frame_;
    QSizeF DevicePerMM_;
    bool EmfPlus_ = false;
    // Pictures decoded on an earlier playback, by record offset.
    mutable QHash<qsizetype, QImage> Images_;
    friend struct EmfPlayback;
    friend class TEmfPlusPlayer;
};
