// Raster pictures written as the smallest bitmap that holds them exactly, or
// as a JPEG image when they are photos.

#include "PictureStore.h"

#include "Picture.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QtEndian>

#include <turbojpeg.h>

#include <algorithm>
#include <vector>

namespace {

// BMP fields are little-endian on every host, so each value is written byte by byte in that order
// rather than copied from memory.
void Put16(QByteArray& b, quint16 v) {
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}

void Put32(QByteArray& b, quint32 v) {
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}

// File header and 40-byte info header of a bottom-up bitmap.
QByteArray BmpHeaders(int width, int height, int bpp, quint32 compression, quint32 imageSize, quint32 colours) {
    // The pixels start after the 14-byte file header, the 40-byte info header and four bytes per
    // colour table entry: 256 colours give 14 + 40 + 1024 = 1078.
    const quint32 offBits = 14 + 40 + colours * 4;
    QByteArray b;
    b.reserve(int(offBits));
    b.append("BM", 2);
    Put32(b, offBits + imageSize);
    Put32(b, 0);
    Put32(b, offBits);
    Put32(b, 40);
    Put32(b, quint32(width));
    // A positive height marks the rows as stored bottom-up, which every writer here follows.
    Put32(b, quint32(height));
    Put16(b, 1);
    Put16(b, quint16(bpp));
    Put32(b, compression);
    Put32(b, imageSize);
    Put32(b, 3780); // 96 pixels per inch
    Put32(b, 3780);
    Put32(b, colours);
    Put32(b, 0);
    return b;
}

// One row of palette indexes run-length encoded as BI_RLE8 does it: runs of
// one index (count, index), and stretches of differing indexes in absolute
// mode (0, count, indexes, padded to an even length), which needs at least
// three of them. The row ends with an end-of-line mark.
void EncodeRle8Row(const uchar* row, int width, QByteArray& out) {
    // Example row 5 5 5 7 8 9 9 9: a run (3, 5); at 7 the stretch stops before the three 9s with a
    // count of 2, so it becomes (1, 7) (1, 8); then (3, 9) and the end-of-line mark 0 0.
    int x = 0;
    while (x < width) {
        int run = 1;
        // Runs are capped at 255 because the count is a single byte.
        while (x + run < width && run < 255 && row[x + run] == row[x])
            ++run;
        // A run of two is already written as a pair; only a lone index falls through to the
        // stretch code.
        if (run >= 2) {
            out.append(char(run)).append(char(row[x]));
            x += run;
            continue;
        }
        // A stretch of differing indexes, up to the next run of three.
        int end = x + 1;
        while (end < width && end - x < 255) {
            if (end + 2 < width && row[end] == row[end + 1] && row[end] == row[end + 2])
                break;
            ++end;
        }
        const int count = end - x;
        // In BI_RLE8 a zero followed by 0, 1 or 2 is an escape (end of line, end of bitmap,
        // delta), so stretches shorter than three are written as runs of one instead.
        if (count < 3) {
            for (int i = 0; i < count; ++i)
                out.append(char(1)).append(char(row[x + i]));
        } else {
            out.append(char(0)).append(char(count));
            out.append(reinterpret_cast<const char*>(row + x), count);
            // Absolute-mode data must end on a 16-bit boundary, so an odd count gets one pad byte.
            if (count % 2)
                out.append(char(0));
        }
        x = end;
    }
    out.append(char(0)).append(char(0));
}

// The picture as a bottom-up bitmap of three bytes a pixel, rows padded to
// whole four-byte words.
QByteArray TrueColourBitmap(const QImage& opaque) {
    const int w = opaque.width(), h = opaque.height();
    // Rows are rounded up to four bytes: a width of 5 gives 15 bytes, rounded to 16.
    const qsizetype stride = (qsizetype(w) * 3 + 3) & ~qsizetype(3);
    QByteArray b = BmpHeaders(w, h, 24, 0, quint32(stride * h), 0);
    const qsizetype start = b.size();
    b.resize(start + stride * h);
    for (int y = 0; y < h; ++y) {
        // Image row y goes to file row h - 1 - y because the bitmap is bottom-up.
        auto* out = reinterpret_cast<uchar*>(b.data()) + start + stride * (h - 1 - y);
        const auto* in = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out[3 * x] = uchar(qBlue(in[x]));
            out[3 * x + 1] = uchar(qGreen(in[x]));
            out[3 * x + 2] = uchar(qRed(in[x]));
        }
        // The pad bytes at the end of each row are set to zero.
        std::fill(out + 3 * qsizetype(w), out + stride, uchar(0));
    }
    return b;
}

} // namespace

QImage FlattenOnWhite(const QImage& image) {
    // Callers read scanlines as QRgb, so even an opaque image is converted to RGB32.
    if (!image.hasAlphaChannel())
        return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, image);
    p.end();
    return flat;
}

int CountColours(const QImage& opaque, int limit) {
    const QImage image = FlattenOnWhite(opaque);
    QHash<QRgb, int> seen;
    seen.reserve(limit + 1);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Starting from the complement of the first pixel makes sure that pixel is counted.
        QRgb last = ~line[0];
        for (int x = 0; x < image.width(); ++x) {
            // The unused top byte of RGB32 is forced to 0xFF so that equal colours hash alike.
            const QRgb c = line[x] | 0xFF000000u;
            if (c == last)
                continue;
            last = c;
            seen.insert(c, 0);
            // The count stops at the first colour past the limit, so a photo costs at most limit +
            // 1 hash entries.
            if (seen.size() > limit)
                return limit + 1;
        }
    }
    return int(seen.size());
}

QByteArray EncodeBitmap(const QImage& image) {
    const QImage opaque = FlattenOnWhite(image);
    const int w = opaque.width(), h = opaque.height();
    // The colour table in the order the colours first appear.
    QHash<QRgb, uchar> index;
    std::vector<QRgb> table;
    // Each index row is padded to four bytes: a width of 5 gives 8.
    const qsizetype stride = (qsizetype(w) + 3) & ~qsizetype(3);
    std::vector<uchar> indexes(size_t(stride) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        uchar* out = indexes.data() + size_t(stride) * size_t(h - 1 - y); // bottom-up
        QRgb last = 0;
        uchar lastIndex = 0;
        bool haveLast = false;
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            // Repeated neighbours reuse the previous index and skip the hash lookup.
            if (haveLast && c == last) {
                out[x] = lastIndex;
                continue;
            }
            auto it = index.constFind(c);
            if (it == index.constEnd()) {
                // A 257th distinct colour abandons the indexed work and writes the whole picture
                // as 24-bit.
                if (table.size() == 256)
                    return TrueColourBitmap(opaque);
                it = index.insert(c, uchar(table.size()));
                table.push_back(c);
            }
            last = c;
            lastIndex = *it;
            haveLast = true;
            out[x] = lastIndex;
        }
    }
    QByteArray rle;
    rle.reserve(qsizetype(indexes.size() / 4));
    for (int y = 0; y < h; ++y)
        EncodeRle8Row(indexes.data() + size_t(stride) * size_t(y), w, rle);
    // The two bytes 0 1 mark the end of the bitmap after the last row's end-of-line mark.
    rle.append(char(0)).append(char(1)); // end of bitmap
    // RLE8 (compression 1) is used only when it is strictly smaller than the plain indexes
    // (compression 0), for example under 10 000 bytes for a 100 × 100 picture.
    const bool compressed = rle.size() < stride * h;
    const QByteArray& pixels =
        compressed ? rle : QByteArray::fromRawData(reinterpret_cast<const char*>(indexes.data()), stride * h);
    QByteArray b = BmpHeaders(w, h, 8, compressed ? 1 : 0, quint32(pixels.size()), quint32(table.size()));
    // Each colour table entry is blue, green, red and a zero byte.
    for (QRgb c : table) {
        b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    b += pixels;
    return b;
}

QByteArray EncodeJpeg(const QImage& image, int quality) {
    const QImage opaque = FlattenOnWhite(image);
    tjhandle handle = tjInitCompress();
    if (!handle)
        throw EInvalidGraphic(QCoreApplication::translate("Picture", "The picture cannot be stored as a JPEG image"));
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // Qt's RGB32 pixels lie in memory as blue, green, red, unused.
    const int status = tjCompress2(handle, opaque.constBits(), opaque.width(), int(opaque.bytesPerLine()),
                                   opaque.height(), TJPF_BGRX, &jpeg, &size, TJSAMP_420, quality, TJFLAG_FASTDCT);
    QByteArray bytes;
    // The buffer and handle are released before any throw, so a failed compression leaks neither.
    if (status == 0)
        bytes = QByteArray(reinterpret_cast<const char*>(jpeg), qsizetype(size));
    tjFree(jpeg);
    tjDestroy(handle);
    if (bytes.isEmpty())
        throw EInvalidGraphic(QCoreApplication::translate("Picture", "The picture cannot be stored as a JPEG image"));
    return bytes;
}

std::shared_ptr<const TGraphic> StoreRaster(const QImage& image, bool photo) {
    if (image.isNull())
        throw EInvalidGraphic(QCoreApplication::translate("Picture", "Bitmap image is not valid"));
    // Only a photo with more than 256 colours becomes a JPEG (at the default quality of 90); a
    // photo with few colours stays an exact bitmap.
    if (photo && CountColours(image, 256) > 256)
        return TJPEGImage::FromBytes(EncodeJpeg(image));
    return TBitmap::FromImage(image);
}

QString ByteSizeText(qint64 bytes) {
    const QLocale locale;
    if (bytes < 1024)
        return QCoreApplication::translate("Picture", "%n byte(s)", nullptr, int(bytes));
    // Kilobytes are rounded to the nearest whole number: 1536 bytes give (1536 + 512) / 1024 = 2
    // KB, and 1023 bytes stay "1023 bytes".
    if (bytes < 1024 * 1024)
        return QCoreApplication::translate("Picture", "%1 KB").arg(locale.toString((bytes + 512) / 1024));
    // Megabytes show one decimal in the user's locale: 1 572 864 bytes give "1.5 MB".
    return QCoreApplication::translate("Picture", "%1 MB").arg(locale.toString(double(bytes) / (1024 * 1024), 'f', 1));
}

QString StoredPictureText(const TGraphic& graphic) {
    const qint64 size = graphic.SaveToBytes().size();
    QString kind;
    switch (graphic.Kind()) {
    case TGraphicKind::Bitmap: {
        const QByteArray bytes = graphic.SaveToBytes();
        // In a BMP file the bits per pixel sit at offset 28 and the compression at offset 30;
        // bytes too short to hold them read as 0.
        const int bpp = bytes.size() >= 30 ? qFromLittleEndian<quint16>(bytes.constData() + 28) : 0;
        const quint32 compression = bytes.size() >= 34 ? qFromLittleEndian<quint32>(bytes.constData() + 30) : 0;
        if (compression == 1)
            kind = QCoreApplication::translate("Picture", "%1-bit bitmap, RLE8 compressed").arg(bpp);
        else if (compression == 2)
            kind = QCoreApplication::translate("Picture", "%1-bit bitmap, RLE4 compressed").arg(bpp);
        else
            kind = QCoreApplication::translate("Picture", "%1-bit bitmap").arg(bpp);
        break;
    }
    case TGraphicKind::Jpeg: kind = QCoreApplication::translate("Picture", "JPEG image"); break;
    case TGraphicKind::Metafile: {
        // The cast relies on the Metafile kind being reported only by TMetafile objects.
        const auto& metafile = static_cast<const TMetafile&>(graphic);
        if (!metafile.Enhanced())
            kind = QCoreApplication::translate("Picture", "Windows metafile");
        else if (metafile.HasEmfPlus())
            kind = QCoreApplication::translate("Picture", "enhanced metafile (EMF+ and EMF)");
        else
            kind = QCoreApplication::translate("Picture", "enhanced metafile");
        break;
    }
    case TGraphicKind::Icon: kind = QCoreApplication::translate("Picture", "icon"); break;
    case TGraphicKind::Png: kind = QCoreApplication::translate("Picture", "PNG image"); break;
    }
    // Joins the kind and the size, for example "8-bit bitmap, RLE8 compressed, 42 KB".
    return QCoreApplication::translate("Picture", "%1, %2").arg(kind, ByteSizeText(size));
}
