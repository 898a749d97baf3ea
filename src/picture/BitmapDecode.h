#pragma once
// Bitmaps as other programs write them. Qt's BMP reader knows the 12-, 40-,
// 64-, 108- and 124-byte info headers and reads colour masks with too few
// levels (a 4-bit channel's full value comes out as 240). Image editors and
// screen-capture tools also write 52- and 56-byte headers and 16- and 32-bit
// pixels laid out by masks (BI_BITFIELDS, BI_ALPHABITFIELDS), and the
// clipboard and .dib files hold bitmaps without the 14-byte file header.

#include <QByteArray>
#include <QImage>

// A device-independent bitmap without its file header as a BMP file: the
// 14-byte header goes in front and the DIB's own bytes follow unchanged.
// Raises EInvalidGraphic ("Bitmap image is not valid") when the bytes do not
// start with an info header of a known size.
QByteArray BmpFileFromDib(const QByteArray& dib);

// True for a BMP file whose pixels are laid out by colour masks (16 or 32
// bits per pixel, BI_BITFIELDS or BI_ALPHABITFIELDS): DecodeMaskedBmp reads those.
bool IsMaskedBmp(const QByteArray& bmp);

// Decodes a masked bitmap, each channel scaled to the full 0..255 range. A
// 32-bit bitmap whose alpha is zero everywhere is shown opaque, as browsers
// do (some programs fill the alpha mask's bits with nothing). Null when the
// pixels are not all there.
QImage DecodeMaskedBmp(const QByteArray& bmp);

// The BMP file with an info header Qt's reader knows: a 52- or 56-byte header
// becomes the 40-byte one it extends (the masks it carries only matter to
// DecodeMaskedBmp). Other files come back as they are.
QByteArray BmpWithKnownHeader(const QByteArray& bmp);
