// EXIF orientation of JPEG images and the lossless turn to upright.

#include "JpegOrientation.h"

#include <QtEndian>
#include <cstring>
#include <turbojpeg.h>

namespace {

constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kShort = 3;

// Where the value of the orientation tag of the first image directory of
// the TIFF block at p[tiff, end) lies, or -1. Every offset is checked
// against the block.
qsizetype TiffOrientationAt(const uchar* p, qsizetype tiff, qsizetype end, bool& bigEndian) {
    if (end - tiff < 8)
        return -1;
    if (std::memcmp(p + tiff, "MM", 2) == 0)
        bigEndian = true;
    else if (std::memcmp(p + tiff, "II", 2) == 0)
        bigEndian = false;
    else
        return -1;
    auto u16 = [&](qsizetype i) -> uint16_t {
        return bigEndian ? qFromBigEndian<uint16_t>(p + i) : qFromLittleEndian<uint16_t>(p + i);
    };
    auto u32 = [&](qsizetype i) -> uint32_t {
        return bigEndian ? qFromBigEndian<uint32_t>(p + i) : qFromLittleEndian<uint32_t>(p + i);
    };
    const uint32_t ifd = u32(tiff + 4);
    if (ifd > uint32_t(end - tiff) || end - (tiff + qsizetype(ifd)) < 2)
        return -1;
    const qsizetype entries = tiff + qsizetype(ifd);
    const int count = u16(entries);
    for (int i = 0; i < count; ++i) {
        const qsizetype e = entries + 2 + qsizetype(i) * 12;
        if (e + 12 > end)
            return -1;
        if (u16(e) == kOrientationTag)
            return u16(e + 2) == kShort && u32(e + 4) >= 1 ? e + 8 : -1;
    }
    return -1;
}

int OrientationValue(const uchar* p, qsizetype at, bool bigEndian) {
    if (at < 0)
        return 1;
    const int value = bigEndian ? qFromBigEndian<uint16_t>(p + at) : qFromLittleEndian<uint16_t>(p + at);
    return value >= 1 && value <= 8 ? value : 1;
}

// Where the value of the orientation tag of the first image directory lies
// in the file, or -1. Every offset is checked against the segment it is in.
qsizetype OrientationAt(const QByteArray& b, bool& bigEndian) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    const qsizetype n = b.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return -1;
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xFF)
            return -1;
        const uchar marker = p[at + 1];
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            return -1; // scan data: no EXIF block before it
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const qsizetype length = (p[at + 2] << 8) | p[at + 3];
        if (length < 2 || at + 2 + length > n)
            return -1;
        const qsizetype data = at + 4, end = at + 2 + length;
        if (marker == 0xE1 && end - data >= 14 && std::memcmp(p + data, "Exif\0\0", 6) == 0)
            return TiffOrientationAt(p, data + 6, end, bigEndian);
        at = end;
    }
    return -1;
}

int TransformFor(int orientation) {
    switch (orientation) {
    case 2:
        return TJXOP_HFLIP;
    case 3:
        return TJXOP_ROT180;
    case 4:
        return TJXOP_VFLIP;
    case 5:
        return TJXOP_TRANSPOSE;
    case 6:
        return TJXOP_ROT90;
    case 7:
        return TJXOP_TRANSVERSE;
    case 8:
        return TJXOP_ROT270;
    default:
        return TJXOP_NONE;
    }
}

// One lossless transform; empty when TurboJPEG refuses it.
QByteArray Transform(const QByteArray& jpeg, int op, int options) {
    tjhandle handle = tjInitTransform();
    if (!handle)
        return {};
    tjtransform transform{};
    transform.op = op;
    transform.options = options;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    QByteArray result;
    if (tjTransform(handle, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                    static_cast<unsigned long>(jpeg.size()), 1, &out, &outSize, &transform,
                    0) == 0 &&
        out && outSize > 0)
        result = QByteArray(reinterpret_cast<const char*>(out), qsizetype(outSize));
    tjFree(out);
    tjDestroy(handle);
    return result;
}

// True when the header reads and claims no more pixels than a picture may
// have (the transform holds every coefficient in memory); larger claims are
// refused when the picture is read.
bool Transformable(const QByteArray& jpeg) {
    tjhandle handle = tjInitDecompress();
    if (!handle)
        return false;
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    const bool ok =
        tjDecompressHeader3(handle, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                            static_cast<unsigned long>(jpeg.size()), &width, &height, &subsampling,
                            &colourspace) == 0;
    tjDestroy(handle);
    return ok && width > 0 && height > 0 && static_cast<long long>(width) * height <= (1LL << 28);
}

} // namespace

int JpegOrientation(const QByteArray& jpeg) {
    bool bigEndian = false;
    const qsizetype at = OrientationAt(jpeg, bigEndian);
    return OrientationValue(reinterpret_cast<const uchar*>(jpeg.constData()), at, bigEndian);
}

int ExifOrientation(QByteArrayView tiff) {
    bool bigEndian = false;
    const auto* p = reinterpret_cast<const uchar*>(tiff.data());
    return OrientationValue(p, TiffOrientationAt(p, 0, tiff.size(), bigEndian), bigEndian);
}

QByteArray UprightJpeg(const QByteArray& jpeg) {
    const int op = TransformFor(JpegOrientation(jpeg));
    if (op == TJXOP_NONE || !Transformable(jpeg))
        return jpeg;
    // Whole blocks turn without loss; where the edges hold partial blocks
    // that the turn would move, those are trimmed off.
    QByteArray upright = Transform(jpeg, op, TJXOPT_PERFECT);
    if (upright.isEmpty())
        upright = Transform(jpeg, op, TJXOPT_TRIM);
    if (upright.isEmpty())
        return jpeg;
    // The markers came along unchanged, the orientation tag with them.
    bool bigEndian = false;
    const qsizetype at = OrientationAt(upright, bigEndian);
    if (at >= 0) {
        auto* p = reinterpret_cast<uchar*>(upright.data()) + at;
        if (bigEndian)
            qToBigEndian<uint16_t>(1, p);
        else
            qToLittleEndian<uint16_t>(1, p);
    }
    return upright;
}
