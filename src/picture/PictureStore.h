#pragma once
// How a raster picture that came in as some other format (PNG, GIF, TIFF,
// WebP, HEIC, a pasted image) is kept in a question, in the kinds every
// reader of question files opens, and small:
//
// - at most 256 colours: an 8-bit bitmap with a colour table, run-length
//   encoded (RLE8) where that is smaller, pixel for pixel the picture;
// - more colours: a 24-bit bitmap, or a JPEG image when the picture is a
//   photo (JPEG quality 90, the quality photo tools default to).
//
// Bitmaps hold no transparency: transparent parts become white, as they show
// on the question's white canvas.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

class TGraphic;

// The picture with no transparency: an RGB32 image, transparent parts drawn
// on white as they show on the question's canvas.
QImage FlattenOnWhite(const QImage& image);

// How many distinct colours the opaque picture holds, counting no further
// than limit + 1.
int CountColours(const QImage& opaque, int limit);

// A BMP file of the picture (transparency flattened on white): 8-bit with a
// colour table when it has at most 256 colours, RLE8 compressed when that is
// smaller, else 24-bit.
QByteArray EncodeBitmap(const QImage& image);

// A JPEG file of the picture (transparency flattened on white), by
// TurboJPEG at the given quality with 4:2:0 chroma.
QByteArray EncodeJpeg(const QImage& image, int quality = 90);

// The picture as a question stores it: a bitmap (above), or a JPEG image when
// photo is true and the picture has more than 256 colours.
std::shared_ptr<const TGraphic> StoreRaster(const QImage& image, bool photo);

// What a stored picture is, for the status bar: "8-bit bitmap, RLE8
// compressed, 42 KB", "JPEG image, 1.2 MB", "enhanced metafile (EMF+), 96 KB".
QString StoredPictureText(const TGraphic& graphic);

// A size in bytes as people read it: "812 bytes", "42 KB", "1.2 MB".
QString ByteSizeText(qint64 bytes);
