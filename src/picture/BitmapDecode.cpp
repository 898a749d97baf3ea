// Bitmaps with the info headers and colour masks Qt's reader does not take.

#include "BitmapDecode.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QtEndian>
#include <bit>
#include <cstdint>

namespace {

// Values of the info header's compression field that this decoder uses; only the two bitfield
// kinds lay pixels out by masks.
constexpr uint32_t kRgb = 0, kBitfields = 3, kAlphaBitfields = 6;
// The info header starts right after the file header, so every info-header field is read at 14
// plus its offset within that header.
constexpr qsizetype kFileHeader = 14;
// Info headers in use: core (12), info (40), V2 (52), V3 (56), OS/2 2.x (64),
// V4 (108), V5 (124).
constexpr uint32_t kKnownHeaders[] = {12, 40, 52, 56, 64, 108, 124};

// Callers check that the bytes at `at` are within `b` before reading.
uint16_t U16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}
uint32_t U32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}
int32_t I32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<int32_t>(b.constData() + at);
}

// Only the exact sizes in kKnownHeaders pass, so a header of any other length is refused rather
// than guessed at.
bool KnownHeader(uint32_t size) {
    for (uint32_t known : kKnownHeaders)
        if (size == known)
            return true;
    return false;
}

// What the decoder needs from a BMP file's headers.
struct TBmpInfo {
    uint32_t HeaderSize = 0;
    int64_t Width = 0;
    // Height is int64_t so that negating the most negative int32 stays in range.
    int64_t Height = 0; // negative: top-down rows
    int BitCount = 0;
    uint32_t Compression = 0;
    uint32_t Masks[4] = {}; // red, green, blue, alpha
    // Offset of the pixels from the start of the file, taken from the file header's field at 10.
    int64_t PixelsAt = 0;
};

// The headers of a BMP file with a 40-byte or longer info header; false when
// they are not there.
bool ReadInfo(const QByteArray& b, TBmpInfo& info) {
    if (b.size() < kFileHeader + 40 || b[0] != 'B' || b[1] != 'M')
        return false;
    info.HeaderSize = U32(b, 14);
    // The check that the whole info header is present runs before any of its fields are read.
    if (info.HeaderSize < 40 || info.HeaderSize == 64 || kFileHeader + info.HeaderSize > b.size())
        return false; // (64 is OS/2's header, where compression 3 means Huffman coding)
    info.Width = I32(b, 18);
    info.Height = I32(b, 22);
    info.BitCount = U16(b, 28);
    info.Compression = U32(b, 30);
    info.PixelsAt = U32(b, 10);
    // The masks follow a 40-byte header and are part of the longer ones: at
    // the same place either way.
    const qsizetype masksAt = kFileHeader + 40;
    // A 40-byte header is followed by three masks, or four with BI_ALPHABITFIELDS; a 52-byte
    // header holds three and headers of 56 bytes or more hold four. For example, a 52-byte header
    // gives masks at 54, 58 and 62, all inside the header, which ends at 66.
    const int count = info.HeaderSize == 40 ? (info.Compression == kAlphaBitfields ? 4 : 3)
                                            : (info.HeaderSize >= 56 ? 4 : 3);
    if (masksAt + 4 * count > b.size())
        return false;
    for (int i = 0; i < count; ++i)
        info.Masks[i] = U32(b, masksAt + 4 * i);
    if (info.Compression == kBitfields && info.HeaderSize == 40)
        info.Masks[3] = 0;
    return true;
}

// One channel of a mask: where it starts and its largest value.
struct TChannel {
    uint32_t Mask = 0;
    int Shift = 0;
    uint64_t Max = 0;
    // Scales the channel to 0..255 with rounding: a 5-bit mask 0x7C00 has Shift 10 and Max 31, so
    // 31 gives (7905+15)/31 = 255 and 16 gives (4080+15)/31 = 132.
    int Value(uint32_t pixel) const {
        if (Max == 0)
            return 0;
        const uint64_t v = (pixel & Mask) >> Shift;
        return int((v * 255 + Max / 2) / Max);
    }
};

// A zero mask leaves Max at 0, so Value gives 0 for that channel.
TChannel Channel(uint32_t mask) {
    TChannel c;
    if (mask == 0)
        return c;
    c.Mask = mask;
    c.Shift = std::countr_zero(mask);
    c.Max = mask >> c.Shift;
    return c;
}

} // namespace

QByteArray BmpFileFromDib(const QByteArray& dib) {
    const QString invalid = QCoreApplication::translate("Picture", "Bitmap image is not valid");
    if (dib.size() < 12)
        throw EInvalidGraphic(invalid);
    const uint32_t headerSize = U32(dib, 0);
    if (!KnownHeader(headerSize) || headerSize > uint64_t(dib.size()))
        throw EInvalidGraphic(invalid);
    int bitCount = 0;
    uint32_t compression = kRgb, colours = 0;
    int entry = 4;
    // The 12-byte core header keeps the bit count at 10 and has 3-byte palette entries; the other
    // headers use 4-byte entries.
    if (headerSize == 12) {
        bitCount = U16(dib, 10);
        entry = 3;
    } else {
        bitCount = U16(dib, 14);
        compression = U32(dib, 16);
        colours = U32(dib, 32);
    }
    // A palette of up to 8 bits with a colour count of 0 has 2^bitCount entries. For an 8-bit DIB
    // with a 40-byte header, the pixels are at 14 + 40 + 256 * 4 = 1078.
    if (bitCount <= 8 && colours == 0)
        colours = 1u << bitCount;
    int64_t masks = 0;
    // Separate masks follow only a 40-byte header; longer headers hold them inside.
    if (headerSize == 40 && compression == kBitfields)
        masks = 12;
    else if (headerSize == 40 && compression == kAlphaBitfields)
        masks = 16;
    const int64_t pixelsAt = kFileHeader + int64_t(headerSize) + masks + int64_t(colours) * entry;
    const int64_t total = kFileHeader + dib.size();
    // The file header stores the size and offset as 32-bit values.
    if (pixelsAt > total || total > UINT32_MAX)
        throw EInvalidGraphic(invalid);
    QByteArray file(kFileHeader, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<uint32_t>(uint32_t(total), file.data() + 2);
    qToLittleEndian<uint32_t>(uint32_t(pixelsAt), file.data() + 10);
    return file + dib;
}

bool IsMaskedBmp(const QByteArray& bmp) {
    TBmpInfo info;
    return ReadInfo(bmp, info) &&
           (info.Compression == kBitfields || info.Compression == kAlphaBitfields) &&
           (info.BitCount == 16 || info.BitCount == 32);
}

QImage DecodeMaskedBmp(const QByteArray& bmp) {
    TBmpInfo info;
    // IsMaskedBmp only answers yes or no, so ReadInfo runs again to fill info.
    if (!IsMaskedBmp(bmp) || !ReadInfo(bmp, info))
        return {};
    const int64_t w = info.Width, h = info.Height < 0 ? -info.Height : info.Height;
    // The limit of 2^28 pixels also keeps the int casts of w and h in range.
    if (w <= 0 || h <= 0 || w * h > (int64_t(1) << 28))
        return {};
    const TChannel r = Channel(info.Masks[0]), g = Channel(info.Masks[1]),
                   b = Channel(info.Masks[2]), a = Channel(info.Masks[3]);
    if (!r.Mask && !g.Mask && !b.Mask)
        return {};
    const int bytesPerPixel = info.BitCount / 8;
    // Each row is padded to a multiple of 4 bytes: 3 pixels at 16 bits give (48 + 31) / 32 * 4 = 8
    // bytes.
    const int64_t stride = (w * info.BitCount + 31) / 32 * 4;
    // The last row's padding may be missing, as other readers allow.
    if (info.PixelsAt < kFileHeader || info.PixelsAt > bmp.size() ||
        stride * (h - 1) + w * bytesPerPixel > bmp.size() - info.PixelsAt)
        return {};
    QImage image(int(w), int(h), a.Mask ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(bmp.constData()) + info.PixelsAt;
    bool anyAlpha = false;
    for (int64_t row = 0; row < h; ++row) {
        const uchar* src = pixels + row * stride;
        auto* dst =
            reinterpret_cast<QRgb*>(image.scanLine(int(info.Height < 0 ? row : h - 1 - row)));
        for (int64_t x = 0; x < w; ++x) {
            // BitCount is 16 or 32 here because IsMaskedBmp passed.
            const uint32_t p = bytesPerPixel == 2 ? qFromLittleEndian<uint16_t>(src + 2 * x)
                                                  : qFromLittleEndian<uint32_t>(src + 4 * x);
            const int alpha = a.Mask ? a.Value(p) : 255;
            anyAlpha = anyAlpha || alpha != 0;
            dst[x] = qRgba(r.Value(p), g.Value(p), b.Value(p), alpha);
        }
    }
    // The alpha bits are set to 0xFF in place, so the image can be reinterpreted as RGB32 without
    // copying.
    if (a.Mask && !anyAlpha) {
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] |= 0xFF000000u;
        }
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    return image;
}

QByteArray BmpWithKnownHeader(const QByteArray& bmp) {
    if (bmp.size() < kFileHeader + 40 || bmp[0] != 'B' || bmp[1] != 'M')
        return bmp;
    const uint32_t headerSize = U32(bmp, 14);
    if (headerSize != 52 && headerSize != 56)
        return bmp;
    if (kFileHeader + headerSize > bmp.size())
        return bmp;
    const uint32_t dropped = headerSize - 40;
    // For a 56-byte header, the first 54 bytes are kept and the 16 bytes of masks at 54..69 are
    // left out.
    QByteArray known = bmp.left(kFileHeader + 40) + bmp.mid(kFileHeader + headerSize);
    qToLittleEndian<uint32_t>(40, known.data() + 14);
    qToLittleEndian<uint32_t>(uint32_t(known.size()), known.data() + 2);
    const uint32_t pixelsAt = U32(bmp, 10);
    // The pixel offset moves down by the dropped bytes; an offset that pointed inside the old
    // header now points just past the new one.
    qToLittleEndian<uint32_t>(pixelsAt >= kFileHeader + headerSize ? pixelsAt - dropped
                                                                   : kFileHeader + 40,
                              known.data() + 10);
    return known;
}
