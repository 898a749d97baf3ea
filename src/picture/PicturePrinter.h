#pragma once
// The printer's raster path. Bitmaps and JPEG pictures reach a printer or a
// PDF page as a device-independent bitmap (info header with colour table, and
// the bits) stretched into their rectangle; only the part of the picture that
// lands on the page is decoded, at the detail the page can use (JPEG pictures
// straight into the DIB's bits).

#include <QRectF>
#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;
class QImage;
class QPainter;
class TGraphic;

// Puts pictures on a page (a printer's, a PDF file's or the preview's, whose
// logical units are printer pixels).
class TPicturePrinter {
public:
    explicit TPicturePrinter(QPainter& page) : Page_(page) {}

    // Puts a bitmap or JPEG picture on the painter's device as a DIB
    // stretched into dest and clipped to it, a metafile as a bitmap of its own
    // size. Only the part of a raster picture that lands on the device is
    // decoded, at no more detail than the device (and 300 pixels per inch of
    // paper) can show. A picture that cannot be turned into a DIB is left out
    // without an error.
    void Print(const TGraphic& graphic, const QRectF& dest);
    // A plain stretch of the picture into dest, clipped to it: the preview's
    // route, and the route of metafiles everywhere (they stay vectors). A
    // raster picture is decoded as far as it lands on the device.
    void Stretch(const TGraphic& graphic, const QRectF& dest);

private:
    QPainter& Page_;
};

// While one of these lives (on this thread), a bitmap or JPEG picture that
// TPicturePrinter::Print puts on a page is kept, and the same picture put in the
// same place of the same device again (the next copy of a class set) is drawn
// from what was kept: it is decoded once, and a PDF file holds it once
// however many pages show it. Nothing is kept without one.
class TRepeatedPictures {
public:
    TRepeatedPictures();
    ~TRepeatedPictures();
    TRepeatedPictures(const TRepeatedPictures&) = delete;
    TRepeatedPictures& operator=(const TRepeatedPictures&) = delete;

    int Count() const; // pictures kept now

    struct TEntry;
    std::vector<TEntry>& Entries() { return *Entries_; }

private:
    std::unique_ptr<std::vector<TEntry>> Entries_;
    TRepeatedPictures* Outer_;
};

// Memory blocks of the DIB routines: zero-filled, or null when the size is
// not positive or cannot be allocated. DibFree ignores null.
void* DibAlloc(int64_t size);
void DibFree(void* block);

// The image as a DIB in two blocks (info header with colour table, and bits)
// that the caller frees with DibFree. False (and all outputs null or 0) when
// it cannot be done.
bool GetBitmapDib(const QImage& bitmap, void*& info, void*& bits, int& width, int& height);

// The same from a stream holding a BMP file at its current position. Only the
// 40-byte info header and the 12-byte core header are accepted; sizes whose
// arithmetic overflows or that need more bytes than the stream holds are
// refused.
bool ReadDibFromStream(QIODevice* stream, void*& info, void*& bits, int& width, int& height);
