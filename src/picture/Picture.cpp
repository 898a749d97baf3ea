// Pictures: reading the headers of the kinds a question can hold, keeping the
// bytes they came from, and decoding raster pictures on demand. Drawing lives
// in PictureDraw.cpp.

#include "Picture.h"
#include "BitmapDecode.h"
#include "platform/Errors.h"
#include "JpegOrientation.h"
#include "PictureFormats.h"
#include "PictureStore.h"
#include "platform/Rounding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

namespace {

// No picture may claim more pixels than this (about 268 megapixels, over a
// gigabyte decoded): genuine photos stay well below it, damaged or hostile
// headers do not.
constexpr long long kMaxPixels = 1LL << 28;
// Qt refuses to decode images above 128 MB by default, too little for large
// photos; the pixel cap above keeps this from being abused.
constexpr int kAllocationLimitMB = 1100;

QString BitmapInvalid() { return QCoreApplication::translate("Picture", "Bitmap image is not valid"); }
QString MetafileInvalid() { return QCoreApplication::translate("Picture", "Metafile is not valid"); }

uint16_t U16(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return uint16_t(p[0] | (p[1] << 8));
}
int16_t I16(const QByteArray& b, qsizetype at) { return static_cast<int16_t>(U16(b, at)); }
uint32_t U32(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
int32_t I32(const QByteArray& b, qsizetype at) { return static_cast<int32_t>(U32(b, at)); }

[[noreturn]] void TooLarge(long long w, long long h) {
    throw EInvalidGraphic(QCoreApplication::translate("Picture", "Picture is too large (%1 x %2 pixels)").arg(w).arg(h));
}

void CheckPixelCount(long long w, long long h) {
    if (w * h > kMaxPixels)
        TooLarge(w, h);
}

QString JpegError(int code) { return QCoreApplication::translate("Picture", "JPEG error #%1").arg(code); }

void EnsureAllocationLimit() {
    static const bool done = [] {
        QImageReader::setAllocationLimit(kAllocationLimitMB);
        return true;
    }();
    (void)done;
}

// Decodes bytes in the given format; a null image when they cannot be.
QImage Decode(const QByteArray& bytes, const char* format) {
    EnsureAllocationLimit();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    const QSize claimed = reader.size();
    if (claimed.isValid() && static_cast<long long>(claimed.width()) * claimed.height() > kMaxPixels)
        return {};
    return reader.read();
}

// A BMP file decoded: pixels laid out by colour masks here, the rest by Qt's
// reader (with a header it knows).
QImage DecodeBitmap(const QByteArray& bytes) {
    if (IsMaskedBmp(bytes)) {
        EnsureAllocationLimit();
        return DecodeMaskedBmp(bytes);
    }
    return Decode(BmpWithKnownHeader(bytes), "bmp");
}

// The size a reader finds in the header, without decoding.
QSize HeaderSize(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    return reader.size();
}

// Size of a Windows BMP file image from its headers, refusing anything that
// is not a bitmap or claims more pixels than its bytes can hold.
QSize BitmapSize(const QByteArray& b) {
    const qsizetype n = b.size();
    if (n < 26 || b[0] != 'B' || b[1] != 'M')
        throw EInvalidGraphic(BitmapInvalid());
    const uint32_t offBits = U32(b, 10);
    const uint32_t headerSize = U32(b, 14);
    long long width = 0, height = 0;
    int bpp = 0;
    uint32_t compression = 0;
    if (headerSize == 12) {
        width = U16(b, 18);
        height = U16(b, 20);
        bpp = U16(b, 24);
    } else if (headerSize >= 40 && headerSize <= 1024 && n >= 14 + 40) {
        width = I32(b, 18);
        height = I32(b, 22);
        bpp = U16(b, 28);
        compression = U32(b, 30);
    } else {
        throw EInvalidGraphic(BitmapInvalid());
    }
    if (14 + static_cast<qsizetype>(headerSize) > n)
        throw EInvalidGraphic(BitmapInvalid());
    if (height < 0)
        height = -height; // top-down bitmap
    if (width <= 0 || height <= 0)
        throw EInvalidGraphic(BitmapInvalid());
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        throw EInvalidGraphic(BitmapInvalid());
    CheckPixelCount(width, height);
    switch (compression) {
    case 0: // BI_RGB
    case 3: // BI_BITFIELDS
    case 6: { // BI_ALPHABITFIELDS
        // Uncompressed rows: the pixel data must be there (the last row's
        // padding may be missing).
        const long long stride = ((width * bpp + 31) / 32) * 4;
        const long long need = stride * (height - 1) + (width * bpp + 7) / 8;
        const long long start = qMax<long long>(offBits, 14 + headerSize);
        if (start > n || need > n - start)
            throw EInvalidGraphic(BitmapInvalid());
        break;
    }
    case 1: // BI_RLE8
    case 2: // BI_RLE4
        break;
    default:
        throw EInvalidGraphic(BitmapInvalid());
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Size of a JPEG image from its frame header (SOFn), found by walking the
// marker segments from the start; nothing is decoded.
QSize JpegSize(const QByteArray& b) {
    if (b.isEmpty())
        throw EInvalidGraphic(JpegError(JERR_INPUT_EMPTY));
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
    const qsizetype n = b.size();
    if (n < 2 || p[0] != 0xFF || p[1] != 0xD8)
        throw EInvalidGraphic(JpegError(JERR_NO_SOI));
    qsizetype at = 2;
    for (;;) {
        // Skip fill bytes up to the next marker.
        while (at < n && p[at] != 0xFF)
            ++at;
        while (at < n && p[at] == 0xFF)
            ++at;
        if (at >= n)
            throw EInvalidGraphic(JpegError(JERR_INPUT_EOF));
        const unsigned char marker = p[at++];
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // segments without a length
        if (marker == 0xD9 || marker == 0xDA) // end of image or scan before any frame
            throw EInvalidGraphic(JpegError(JERR_SOF_NO_SOS));
        if (at + 2 > n)
            throw EInvalidGraphic(JpegError(JERR_INPUT_EOF));
        const int length = (p[at] << 8) | p[at + 1];
        if (length < 2)
            throw EInvalidGraphic(JpegError(JERR_BAD_LENGTH));
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8 || at + 7 > n)
                throw EInvalidGraphic(JpegError(JERR_INPUT_EOF));
            const int height = (p[at + 3] << 8) | p[at + 4];
            const int width = (p[at + 5] << 8) | p[at + 6];
            if (width == 0 || height == 0)
                throw EInvalidGraphic(JpegError(JERR_EMPTY_IMAGE));
            CheckPixelCount(width, height);
            return {width, height};
        }
        at += length;
    }
}

} // namespace

// ---------------------------------------------------------------- raster

QImage TRasterGraphic::Image() const {
    for (const QImage& kept : Kept_)
        if (!kept.isNull() && kept.size() == Size_)
            return kept;
    switch (Kind()) {
    case TGraphicKind::Bitmap:
        return DecodeBitmap(Bytes_);
    case TGraphicKind::Jpeg:
        return Decode(Bytes_, "jpeg");
    case TGraphicKind::Png:
        return Decode(Bytes_, "png");
    case TGraphicKind::Icon:
        return Decode(Bytes_, "ico");
    case TGraphicKind::Metafile:
        break;
    }
    return {};
}

void TRasterGraphic::Validate() const {
    if (!Image().isNull())
        return;
    switch (Kind()) {
    case TGraphicKind::Jpeg: throw EInvalidGraphic(JpegError(JERR_SOF_NO_SOS));
    case TGraphicKind::Bitmap: throw EInvalidGraphic(BitmapInvalid());
    default: throw EInvalidGraphic(QCoreApplication::translate("Picture", "Picture image is not valid"));
    }
}

std::shared_ptr<TBitmap> TBitmap::FromBytes(const QByteArray& bytes) {
    const QSize size = BitmapSize(bytes);
    return std::shared_ptr<TBitmap>(new TBitmap(bytes, size));
}

std::shared_ptr<TBitmap> TBitmap::FromDib(const QByteArray& dib) {
    return FromBytes(BmpFileFromDib(dib));
}

QImage DecodeDib(const QByteArray& info, const QByteArray& bits) {
    if (info.size() < 12 || U32(info, 0) > static_cast<uint32_t>(info.size()))
        return {};
    if (U32(info, 0) >= 40 && info.size() >= 20) {
        // BI_JPEG, BI_PNG: the pixels are a JPEG or PNG file of their own.
        const uint32_t compression = U32(info, 16);
        if (compression == 4 || compression == 5)
            return Decode(bits, compression == 4 ? "jpeg" : "png");
    }
    const long long total = 14LL + info.size() + bits.size();
    if (total > UINT32_MAX)
        return {};
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<uint32_t>(static_cast<uint32_t>(total), file.data() + 2);
    qToLittleEndian<uint32_t>(static_cast<uint32_t>(14 + info.size()), file.data() + 10);
    file += info;
    file += bits;
    try {
        BitmapSize(file);
    } catch (const EInvalidGraphic&) {
        return {};
    }
    return DecodeBitmap(file);
}

QImage DecodeDib(const QByteArray& dib) {
    try {
        const QByteArray file = BmpFileFromDib(dib);
        BitmapSize(file);
        return DecodeBitmap(file);
    } catch (const EInvalidGraphic&) {
        return {};
    }
}

QImage DecodeImageData(const QByteArray& bytes) {
    if (bytes.startsWith("BM")) {
        try {
            BitmapSize(bytes);
        } catch (const EInvalidGraphic&) {
            return {};
        }
        return DecodeBitmap(bytes);
    }
    return Decode(bytes, nullptr);
}

std::shared_ptr<TBitmap> TBitmap::FromImage(const QImage& image) {
    if (image.isNull())
        throw EInvalidGraphic(BitmapInvalid());
    CheckPixelCount(image.width(), image.height());
    // Bitmaps hold no transparency: transparent parts become white, as they
    // show on the question's white canvas. Few colours make an 8-bit bitmap.
    const QImage flat = FlattenOnWhite(image);
    const QByteArray bytes = EncodeBitmap(flat);
    auto bitmap = std::shared_ptr<TBitmap>(new TBitmap(bytes, flat.size()));
    bitmap->Keep(flat);
    return bitmap;
}

std::shared_ptr<TJPEGImage> TJPEGImage::FromBytes(const QByteArray& bytes) {
    const QSize size = JpegSize(bytes);
    return std::shared_ptr<TJPEGImage>(new TJPEGImage(bytes, size));
}

std::shared_ptr<TOtherImage> TOtherImage::FromBytes(const QByteArray& bytes, TGraphicKind kind) {
    const char* format = kind == TGraphicKind::Icon ? "ico" : "png";
    QSize size = HeaderSize(bytes, format);
    if (size.isValid())
        CheckPixelCount(size.width(), size.height());
    QImage decoded;
    if (!size.isValid() || size.isEmpty() || kind == TGraphicKind::Icon) {
        // Icons hold several images; the one the reader picks gives the size.
        decoded = Decode(bytes, format);
        if (decoded.isNull())
            throw EInvalidGraphic((kind == TGraphicKind::Icon ? QCoreApplication::translate("Picture", "Icon image is not valid")
                                                           : QCoreApplication::translate("Picture", "PNG image is not valid")));
        size = decoded.size();
    }
    auto graphic = std::shared_ptr<TOtherImage>(new TOtherImage(bytes, size, kind));
    if (!decoded.isNull())
        graphic->Keep(decoded);
    return graphic;
}

// ---------------------------------------------------------------- metafiles

std::shared_ptr<TMetafile> TMetafile::FromBytes(const QByteArray& b) {
    const qsizetype n = b.size();
    long long mmw = 0, mmh = 0;
    bool enhanced = false;
    if (n > 100 && U32(b, 0) == 1 && U32(b, 40) == 0x464D4520) { // " EMF"
        // The header record's frame rectangle (rclFrame, at offset 24) in
        // hundredths of a millimetre. Windows' picture classes take its size
        // as Right - Left and Bottom - Top, and so do we, so that the canvas
        // comes out the same as in the Windows programs.
        enhanced = true;
        const uint32_t recordSize = U32(b, 4);
        if (recordSize < 88 || recordSize > static_cast<uint32_t>(n))
            throw EInvalidGraphic(MetafileInvalid());
        mmw = static_cast<long long>(I32(b, 32)) - I32(b, 24);
        mmh = static_cast<long long>(I32(b, 36)) - I32(b, 28);
    } else {
        // A placeable Windows metafile: 22-byte header, then the metafile.
        if (n < 22 + 18 || U32(b, 0) != 0x9AC6CDD7u)
            throw EInvalidGraphic(MetafileInvalid());
        // The header's checksum (word 10) is advisory: other readers draw
        // files whose writers got it wrong, and so do we.
        const int inch = U16(b, 14);
        if (inch == 0)
            throw EInvalidGraphic(MetafileInvalid());
        // Bounding box in metafile units over units per inch, as MulDiv.
        mmw = scn::MulDiv(int(I16(b, 10)) - I16(b, 6), 2540, inch);
        mmh = scn::MulDiv(int(I16(b, 12)) - I16(b, 8), 2540, inch);
    }
    if (mmw < 0 || mmh < 0 || mmw > INT32_MAX || mmh > INT32_MAX)
        throw EInvalidGraphic(MetafileInvalid());
    const long long pw = scn::RoundHalfEven(static_cast<long double>(mmw) / 2540 * 96);
    const long long ph = scn::RoundHalfEven(static_cast<long double>(mmh) / 2540 * 96);
    CheckPixelCount(pw, ph);
    return std::shared_ptr<TMetafile>(new TMetafile(b, enhanced, int(mmw), int(mmh)));
}

bool TMetafile::HasEmfPlus() const {
    // The EMF+ header comes first after the header record, in a comment.
    if (!Enhanced_)
        return false;
    const qsizetype header = U32(Bytes_, 4);
    return header + 20 <= Bytes_.size() && U32(Bytes_, header) == 70 && U32(Bytes_, header + 12) == 0x2B464D45u;
}

int TMetafile::Width() const { return scn::RoundHalfEven(static_cast<long double>(MMWidth_) / 2540 * 96); }
int TMetafile::Height() const { return scn::RoundHalfEven(static_cast<long double>(MMHeight_) / 2540 * 96); }

void TMetafile::Validate() const {
    const QByteArray& b = Bytes_;
    const qsizetype n = b.size();
    if (Enhanced_) {
        // Records: type, size (a multiple of 4, at least 8), ending with EMR_EOF.
        qsizetype at = 0;
        bool first = true;
        while (at + 8 <= n) {
            const uint32_t type = U32(b, at);
            const uint32_t size = U32(b, at + 4);
            if (size < 8 || size % 4 != 0 || size > static_cast<uint64_t>(n - at) || (first && type != 1))
                throw EInvalidGraphic(MetafileInvalid());
            if (type == 14) // EMR_EOF
                return;
            first = false;
            at += size;
        }
        throw EInvalidGraphic(MetafileInvalid());
    }
    // Windows metafile header after the placeable header, then records of
    // (size in 16-bit words, function) ending with the function 0.
    const qsizetype start = 22;
    const uint16_t type = U16(b, start);
    const uint16_t headerWords = U16(b, start + 2);
    if ((type != 1 && type != 2) || headerWords != 9)
        throw EInvalidGraphic(MetafileInvalid());
    qsizetype at = start + 18;
    while (at + 6 <= n) {
        const uint32_t words = U32(b, at);
        const uint16_t function = U16(b, at + 4);
        if (words < 3 || words > static_cast<uint64_t>(n - at) / 2)
            throw EInvalidGraphic(MetafileInvalid());
        if (function == 0)
            return;
        at += qsizetype(words) * 2;
    }
    throw EInvalidGraphic(MetafileInvalid());
}

// ---------------------------------------------------------------- TPicture

void TPicture::LoadFromFile(const QString& fileName) {
    Graphic = ImportPictureFile(fileName).Graphic;
}
