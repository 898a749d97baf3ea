#pragma once
// The one libjpeg decoder of JPEG pictures, for the two places that must not
// decode a large photo in full: the screen, which shows a photo reduced
// (libjpeg decodes it straight at 1/2, 1/4 or 1/8 of its size), and the
// printer, which needs only the part of the picture that lands on the page,
// at no more detail than the page can use.
//
// Data libjpeg refuses and photos it cannot deliver as RGB (CMYK and YCCK)
// give a null image before anything is allocated; the callers then decode
// with Qt's reader, which knows CMYK, and report the picture damaged when
// that fails too.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <functional>

class TJpegDecoder {
public:
    // Makes the pixels' image (Format_RGB32, width x height); a null image
    // when the memory is not there.
    using TAllocator = std::function<QImage(int width, int height)>;

    explicit TJpegDecoder(QByteArray bytes);

    // Decodes at eighths/8 of the picture's size (1 to 8; 8, the default, is
    // full size).
    TJpegDecoder& Scale(int eighths);
    // Only this part of the picture (in its own pixels); the whole picture
    // when none is given.
    TJpegDecoder& Region(const QRect& part);
    // When reduced: the fast integer transform and plain chroma upsampling,
    // which show no difference on paper at 300 pixels per inch.
    TJpegDecoder& Fast(bool fast);
    // Where the pixels go (a plain QImage unless told otherwise).
    TJpegDecoder& Into(TAllocator allocate);

    // The decoded pixels in Format_RGB32 (libjpeg-turbo writes Qt's layout
    // directly), or null. The region is widened to whole pixels of the
    // reduced picture; covered, when given, receives the part of the picture
    // (in its own pixels) that the image shows. EXIF orientation is not
    // applied: stored coordinates refer to the picture as its pixels lie.
    QImage Decode(QRectF* covered = nullptr) const;

private:
    QByteArray Bytes_;
    int Eighths_ = 8;
    QRect Region_;
    bool Fast_ = false;
    TAllocator Allocate_;
};
