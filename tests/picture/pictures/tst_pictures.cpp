// Pictures as other programs write them: bitmap header and mask variants,
// headerless DIBs, photos stored on their side, damaged data, and the memory
// kept behind a picture shown smaller than its size. Through the platform
// layer, and through the editor's Insert and Paste picture.

#include "editor/EditorWindow.h"

#include "OpenWindow.h"
#include "PqFixtures.h"
#include "Ui.h"
#include "WhenModal.h"
#include "common/DamagedPictureNotice.h"
#include "common/PaintPanel.h"
#include "picture/JpegOrientation.h"
#include "picture/Picture.h"
#include "platform/Errors.h"
#include "questions/Question.h"
#include "settings/Registry.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <vector>

namespace {

using fixtures::PutU16;
using fixtures::PutU32;

// A bitmap of 4 x 2 pixels: the top row holds the four pixel values given,
// the bottom row zeros. headerSize 40 puts the masks after the header (3 of
// them, 4 for BI_ALPHABITFIELDS); longer headers carry them inside.
QByteArray Dib(uint32_t headerSize, int bpp, uint32_t compression, std::vector<uint32_t> masks,
               std::vector<uint32_t> top, bool topDown = false) {
    // The picture is fixed at 4 x 2 so each row builder below can be traced by hand.
    const int w = 4, h = 2;
    // Rows are padded to a multiple of 4 bytes: at 16 bits a row is (64 + 31) / 32 * 4 = 8 bytes,
    // and at 24 bits it is (96 + 31) / 32 * 4 = 12 bytes.
    const int stride = (w * bpp + 31) / 32 * 4;
    QByteArray info(int(headerSize), '\0');
    PutU32(info, 0, headerSize);
    PutU32(info, 4, uint32_t(w));
    // A negative height marks a top-down bitmap; the cast stores -2 as its two's-complement bit
    // pattern.
    PutU32(info, 8, uint32_t(topDown ? -h : h));
    PutU16(info, 12, 1);
    PutU16(info, 14, uint16_t(bpp));
    PutU32(info, 16, compression);
    // The image-size field is the padded pixel data: stride times height.
    PutU32(info, 20, uint32_t(stride * h));
    QByteArray extra;
    // Missing masks are padded with zeros. Four slots are used for compression 6 or for headers of
    // 56 bytes and more, and three otherwise, so an uncompressed row can pass an empty list.
    masks.resize(compression == 6 || headerSize >= 56 ? 4 : 3);
    for (size_t i = 0; i < masks.size(); ++i) {
        // With a 40-byte header, masks follow the header only for compression 3 or 6. That adds 12
        // or 16 bytes, which is the `extra` the data rows give for these cases.
        if (headerSize == 40) {
            if (compression == 3 || compression == 6) {
                extra.resize(extra.size() + 4);
                PutU32(extra, int(extra.size()) - 4, masks[i]);
            }
        } else if (40 + 4 * i + 4 <= headerSize) {
            PutU32(info, int(40 + 4 * i), masks[i]);
        }
    }
    // The bottom row stays all zero because only the top row is filled below.
    QByteArray rows(stride * h, '\0');
    // A bottom-up bitmap stores the bottom row first, so the picture's top row is stored row 1; a
    // top-down bitmap stores it as row 0.
    const int topRow = topDown ? 0 : 1;
    // Each pixel value is written little-endian in bpp / 8 bytes. For example, 0xFF0000 at 24 bits
    // becomes 00 00 FF, which is blue, green, red order, so it reads as red.
    for (int x = 0; x < w; ++x)
        for (int b = 0; b < bpp / 8; ++b)
            rows[topRow * stride + x * (bpp / 8) + b] = char((top[size_t(x)] >> (8 * b)) & 0xFF);
    // The result has no file header; WithFileHeader adds one when needed.
    return info + extra + rows;
}

// `extra` counts the bytes between the info header and the pixels (masks or palette), so the pixel
// offset lands right after them.
QByteArray WithFileHeader(const QByteArray& dib, int extra) {
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    // The file-size field counts the 14 header bytes plus the DIB.
    PutU32(file, 2, uint32_t(14 + dib.size()));
    // The first four DIB bytes are the info header size. For a 40-byte header followed by three
    // masks, the offset is 14 + 40 + 12 = 66.
    PutU32(file, 10, uint32_t(14 + qFromLittleEndian<uint32_t>(dib.constData()) + extra));
    return file + dib;
}

// An EXIF block with the orientation given, put after the SOI marker.
QByteArray WithOrientation(const QByteArray& jpeg, int orientation, bool bigEndian = false) {
    // A TIFF header in the chosen byte order, with the first IFD at offset 8, right after the
    // header.
    QByteArray tiff =
        bigEndian ? QByteArray("MM\0*\0\0\0\x08", 8) : QByteArray("II*\0\x08\0\0\0", 8);
    // Writes a 16-bit value in the TIFF byte order; u32 below builds on it, high half first for
    // big-endian.
    auto u16 = [&](uint16_t v) {
        tiff.append(bigEndian ? char(v >> 8) : char(v & 0xFF))
            .append(bigEndian ? char(v & 0xFF) : char(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        if (bigEndian) {
            u16(uint16_t(v >> 16));
            u16(uint16_t(v));
        } else {
            u16(uint16_t(v));
            u16(uint16_t(v >> 16));
        }
    };
    u16(2); // two entries: a description offset before the orientation
    // Tag 0x010E is an ASCII entry of count 4. Its value "abc" plus a terminator fits in the
    // 4-byte value field, so the orientation is not the first entry read.
    u16(0x010E);
    u16(2);
    u32(4);
    tiff.append("abc", 4);
    // The orientation tag is a SHORT of count 1. Its value fills the first two bytes of the value
    // field and the next two are zero padding.
    u16(0x0112);
    u16(3);
    u32(1);
    u16(uint16_t(orientation));
    u16(0);
    // A next-IFD offset of zero ends the IFD chain.
    u32(0);
    // The APP1 payload is the "Exif" identifier with two zero bytes, followed by the TIFF block.
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    // A JPEG segment length is big-endian and counts its own two bytes, hence payload size + 2.
    app1.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    // The APP1 segment is spliced in after the two SOI bytes, and everything after SOI follows
    // unchanged.
    return jpeg.left(2) + app1 + payload + jpeg.mid(2);
}

// Decodes as JPEG, with or without Qt applying the EXIF orientation, and converts to RGB32 so
// pixels compare in one format.
QImage Read(const QByteArray& bytes, bool autoTransform) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(autoTransform);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Four quadrants of clearly different colours (any turn or mirror moves them).
QImage Quadrants(int w, int h) {
    // Filling with w - w / 2 and h - h / 2 covers the last column and row when a side is odd.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
    return image;
}

// Compares only red, green and blue, each within the tolerance; alpha is ignored.
bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// An 8-bit run-length encoded bitmap of w x h: the bottom `band` rows hold a
// run of colour 1 across their left half, everything else is colour 0.
QByteArray Rle8(int w, int h, int band) {
    // Each band row becomes runs of at most 255 pixels of colour index 1. For w = 2000 the half is
    // 1000, giving runs of 255, 255, 255 and 235.
    QByteArray data;
    // The bitmap is bottom-up, so the first encoded rows are the bottom rows of the picture.
    for (int y = 0; y < band; ++y) {
        for (int left = w / 2; left > 0; left -= 255)
            data.append(char(std::min(left, 255))).append(char(1));
        data.append('\0').append('\0'); // end of line
    }
    data.append('\0').append('\1'); // end of bitmap: the rest is colour 0
    // The buffer is the 40-byte info header plus two 4-byte palette entries.
    QByteArray info(40 + 8, '\0');
    PutU32(info, 0, 40);
    PutU32(info, 4, uint32_t(w));
    PutU32(info, 8, uint32_t(h));
    PutU16(info, 12, 1);
    PutU16(info, 14, 8);
    PutU32(info, 16, 1); // BI_RLE8
    PutU32(info, 20, uint32_t(data.size()));
    PutU32(info, 32, 2);          // two colours
    PutU32(info, 40, 0x00FFFFFF); // 0: white
    PutU32(info, 44, 0x00FF0000); // 1: red
    // The 8 extra bytes are the palette, so pixels start at offset 14 + 40 + 8.
    return WithFileHeader(info + data, 8);
}

// The bytes are returned whether or not the file could be opened, so a call can write and keep the
// data in one step.
QByteArray WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return bytes;
}

// Gives an empty array when the file cannot be opened.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A JPEG with its quantization tables taken out: the header reads, the data
// cannot be decoded.
QByteArray WithoutQuantTables(const QByteArray& jpeg) {
    // The SOI marker is copied first, and the walk starts at the first segment after it.
    QByteArray out = jpeg.left(2);
    int at = 2;
    // Walks the marker segments until start-of-scan (0xDA) or a byte that does not start a marker.
    // From there on, everything is copied as is.
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF && uchar(jpeg[at + 1]) != 0xDA) {
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        // Each segment spans 2 + length bytes, since the length counts itself but not the marker.
        // Every segment except DQT (0xDB) is copied.
        if (uchar(jpeg[at + 1]) != 0xDB)
            out += jpeg.mid(at, 2 + length);
        at += 2 + length;
    }
    return out + jpeg.mid(at);
}

// Draws the graphic into the whole of a white image of the given size, which is the path that
// decodes it, so a decode failure shows up in Damaged().
QImage DrawAt(const TGraphic& g, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    g.Draw(p, QRectF(QPointF(0, 0), size));
    return image;
}

// The bytes of a bitmap after its file header, if it has one.
qsizetype DibPart(const QByteArray& bytes) {
    // A "BM" prefix means a 14-byte file header comes before the DIB.
    return bytes.startsWith("BM") ? bytes.size() - 14 : bytes.size();
}

const QString EditorKey = QStringLiteral("SOFTWARE\\Brightwell\\LabelAuthor");

} // namespace

// Tests pictures through the picture classes and through an editor window, sharing one temporary
// directory for the registry store and written files.
class TestPictures : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;

    // Each editor test opens its own window, which closes when the pointer goes out of scope.
    std::unique_ptr<TEditorWindow> Editor() {
        return OpenWindow<TEditorWindow>();
    }

private slots:
    void initTestCase() {
        // The registry store is pointed into the temporary directory before anything reads
        // settings.
        TRegistry::SetStoreFile(Dir.filePath("registry.ini"));
        TRegistry reg;
        QVERIFY(reg.OpenKey(EditorKey + "\\StartUp", true));
        reg.WriteBool("NoShow", true); // no sample prompt
    }

    // ------------------------------------------------------------ bitmaps

    void bitmapVariants_data() {
        // Every row also goes through the headerless path, so `extra` must match the bytes Dib
        // puts after the header.
        QTest::addColumn<QByteArray>("dib");
        QTest::addColumn<int>("extra");       // bytes between the info header and the pixels
        QTest::addColumn<QList<QRgb>>("top"); // the top row as decoded (ARGB, not premultiplied)
        const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255),
                   white = qRgb(255, 255, 255);
        // m444 carries an alpha mask as its fourth entry, and m32 uses 0xFF000000.
        const std::vector<uint32_t> m565{0xF800, 0x07E0, 0x001F},
            m444{0x0F00, 0x00F0, 0x000F, 0xF000}, m32{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
        QTest::newRow("V2 (52), 16-bit 565 bitfields")
            << Dib(52, 16, 3, m565, {0xF800, 0x07E0, 0x001F, 0xFFFF}) << 0
            << QList<QRgb>{red, green, blue, white};
        // In 4444 the top nibble is alpha. For 0x800F, alpha 8 of 15 scales to 8 * 255 / 15 = 136,
        // and blue F scales to 255.
        QTest::newRow("V3 (56), 16-bit 4444 alpha bitfields")
            << Dib(56, 16, 6, m444, {0xFF00, 0xF0F0, 0x800F, 0xFFFF}) << 0
            << QList<QRgb>{red, green, qRgba(0, 0, 255, 136), white};
        QTest::newRow("V3 (56), 32-bit with alpha")
            << Dib(56, 32, 6, m32, {0xFFFF0000, 0x8000FF00, 0xFF0000FF, 0x00FFFFFF}) << 0
            << QList<QRgb>{red, qRgba(0, 255, 0, 128), blue, qRgba(255, 255, 255, 0)};
        // Compression 3 still gets the alpha mask slot in a 56-byte header. Every alpha byte being
        // zero must decode as opaque, not as transparent.
        QTest::newRow("V3 (56), 32-bit, alpha zero everywhere: opaque")
            << Dib(56, 32, 3, m32, {0xFF0000, 0xFF00, 0xFF, 0xFFFFFF}) << 0
            << QList<QRgb>{red, green, blue, white};
        // Twelve extra bytes: the three masks after a 40-byte header. Each 4-bit channel at F must
        // reach 255.
        QTest::newRow("info (40), 16-bit 444 bitfields at full range")
            << Dib(40, 16, 3, {0x0F00, 0x00F0, 0x000F}, {0x0F00, 0x00F0, 0x000F, 0x0FFF}) << 12
            << QList<QRgb>{red, green, blue, white};
        // Compression 6 with a 40-byte header puts four masks after it, hence 16. The top byte
        // 0x80 of the last pixel gives alpha 128.
        QTest::newRow("info (40), 32-bit alpha bitfields")
            << Dib(40, 32, 6, m32, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF}) << 16
            << QList<QRgb>{red, green, blue, qRgba(255, 255, 255, 128)};
        // The masks are padded to zeros and unused at compression 0.
        QTest::newRow("V2 (52), 24-bit uncompressed")
            << Dib(52, 24, 0, {}, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}) << 0
            << QList<QRgb>{red, green, blue, white};
        QTest::newRow("V3 (56), 16-bit 565, top-down")
            << Dib(56, 16, 3, m565, {0xF800, 0x07E0, 0x001F, 0xFFFF}, true) << 0
            << QList<QRgb>{red, green, blue, white};
        QTest::newRow("V5 (124), 32-bit bitfields")
            << Dib(124, 32, 3, m32, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}) << 0
            << QList<QRgb>{red, green, blue, white};
    }

    void bitmapVariants() {
        QFETCH(QByteArray, dib);
        QFETCH(int, extra);
        QFETCH(QList<QRgb>, top);
        const QByteArray file = WithFileHeader(dib, extra);
        // The same DIB is read once from the file bytes and once with no file header at all.
        for (const bool headerless : {false, true}) {
            const auto bmp = headerless ? TBitmap::FromDib(dib) : TBitmap::FromBytes(file);
            QCOMPARE(QSize(bmp->Width(), bmp->Height()), QSize(4, 2));
            // Both ways save the same file, so a headerless DIB gains a header whose pixel offset
            // accounts for its masks.
            QCOMPARE(bmp->SaveToBytes(), file); // the DIB's bytes kept, behind a file header
            // Converting to ARGB32 makes pixel() return non-premultiplied values, which the
            // expected colours are written in.
            const QImage image = bmp->Image().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!image.isNull(), headerless ? "headerless" : "file");
            for (int x = 0; x < 4; ++x)
                QCOMPARE(QString::number(image.pixel(x, 0), 16), QString::number(top[x], 16));
            // Validate must not throw for any of these variants.
            bmp->Validate();
        }
    }

    void dibFilesInserted() {
        // A paletted DIB without file header, and the same with one.
        QByteArray dib(40 + 2 * 4 + 4, '\0');
        PutU32(dib, 0, 40);
        PutU32(dib, 4, 2);
        PutU32(dib, 8, 1);
        PutU16(dib, 12, 1);
        PutU16(dib, 14, 8);
        PutU32(dib, 32, 2);
        // Palette entries are stored little-endian as blue, green, red, reserved, so 0x00FF0000 is
        // red.
        PutU32(dib, 40, 0x00FF0000); // 0: red
        PutU32(dib, 44, 0x0000FF00); // 1: green
        // Pixel 0 uses index 1 (green) and pixel 1 uses index 0 (red).
        dib[48] = 1;
        dib[49] = 0;
        // The 8 extra bytes are the palette.
        const QByteArray withHeader = WithFileHeader(dib, 8);
        // Both files must load as the same bitmap and save as the form with the file header.
        for (const QByteArray& bytes : {dib, withHeader}) {
            const QString path = Dir.filePath("picture.dib");
            WriteFile(path, bytes);
            TPicture picture;
            picture.LoadFromFile(path);
            QCOMPARE(picture.Graphic->Kind(), TGraphicKind::Bitmap);
            QCOMPARE(picture.Graphic->SaveToBytes(), withHeader);
            const QImage image = static_cast<const TRasterGraphic&>(*picture.Graphic).Image();
            QCOMPARE(image.pixel(0, 0), qRgb(0, 255, 0));
            QCOMPARE(image.pixel(1, 0), qRgb(255, 0, 0));
        }
        // Text, three zero bytes, and a DIB cut off inside its 40-byte header: each must throw
        // EInvalidGraphic when loaded.
        for (const QByteArray& junk :
             {QByteArray("not a bitmap"), QByteArray(3, '\0'), dib.left(30)}) {
            WriteFile(Dir.filePath("junk.dib"), junk);
            TPicture picture;
            QVERIFY_THROWS_EXCEPTION(EInvalidGraphic,
                                     picture.LoadFromFile(Dir.filePath("junk.dib")));
        }
    }

    // ------------------------------------------------------------ photos on their side

    void uprightJpeg_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("bigEndian");
        // All eight orientations in Intel byte order, plus one case in Motorola byte order.
        for (int o = 1; o <= 8; ++o)
            QTest::addRow("orientation %d", o) << o << false;
        QTest::newRow("orientation 6, Motorola byte order") << 6 << true;
    }

    void uprightJpeg() {
        QFETCH(int, orientation);
        QFETCH(bool, bigEndian);
        // 48 x 32: whole blocks, so every turn is exact.
        const QByteArray stored = WithOrientation(fixtures::Encode(Quadrants(48, 32), "jpeg", 95),
                                                  orientation, bigEndian);
        QCOMPARE(JpegOrientation(stored), orientation);
        const QByteArray upright = UprightJpeg(stored);
        // An upright photo is returned byte for byte unchanged.
        if (orientation == 1) {
            QCOMPARE(upright, stored);
            return;
        }
        // After turning, the tag reads 1, so nothing turns the picture a second time.
        QCOMPARE(JpegOrientation(upright), 1);
        QVERIFY(upright.contains("Exif")); // the other markers stay
        // Shown as the camera meant: Qt's reader applying the tag to the
        // stored picture.
        const QImage expected = Read(stored, true);
        const QImage got = Read(upright, false);
        // For orientations 5 to 8 both sizes have their sides swapped, so equal sizes check the
        // swap as well.
        QCOMPARE(got.size(), expected.size());
        // Points 4 pixels in from each corner sit well inside a quadrant. A tolerance of 24 allows
        // for JPEG loss at the colour edges.
        for (const QPoint p :
             {QPoint(4, 4), QPoint(got.width() - 5, 4), QPoint(4, got.height() - 5),
              QPoint(got.width() - 5, got.height() - 5)})
            QVERIFY2(Near(got.pixel(p), expected.pixel(p), 24),
                     qPrintable(QString("at %1,%2").arg(p.x()).arg(p.y())));
    }

    void uprightJpegIsLossless() {
        // A grey picture (one component, no colour upsampling): the turned
        // picture decodes to exactly the stored pixels turned.
        const QImage grey = fixtures::TestImage(64, 48).convertToFormat(QImage::Format_Grayscale8);
        const QByteArray stored = WithOrientation(fixtures::Encode(grey, "jpeg", 80), 6);
        // Orientation 6 is undone by a 90-degree turn of the stored pixels, which is the expected
        // result.
        const QImage turned = Read(stored, false).transformed(QTransform().rotate(90));
        const QImage upright = Read(UprightJpeg(stored), false);
        QCOMPARE(upright.size(), turned.size());
        int worst = 0; // the inverse transform's rounding, nothing more
        for (int y = 0; y < turned.height(); ++y)
            for (int x = 0; x < turned.width(); ++x)
                worst = std::max(worst,
                                 std::abs(qGray(upright.pixel(x, y)) - qGray(turned.pixel(x, y))));
        // Every pixel must be within 2 grey levels of the stored picture turned.
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
        // Partial blocks on an edge that would move are trimmed (at most 15
        // pixels), never left as garbage.
        const QByteArray odd = WithOrientation(fixtures::Encode(Quadrants(52, 36), "jpeg", 95), 6);
        // At orientation 6, a 52 x 36 picture becomes at most 36 wide and 52 high, with each side
        // trimmed by less than 16.
        const QImage trimmed = Read(UprightJpeg(odd), false);
        QVERIFY2(trimmed.width() <= 36 && trimmed.width() > 36 - 16 && trimmed.height() <= 52 &&
                     trimmed.height() > 52 - 16,
                 qPrintable(QString("%1 x %2").arg(trimmed.width()).arg(trimmed.height())));
        QVERIFY(Near(trimmed.pixel(trimmed.width() - 3, 2), qRgb(255, 0, 0),
                     40)); // red top-left went top-right
        // Not a JPEG, or one without EXIF: unchanged.
        QCOMPARE(UprightJpeg("BM junk"), QByteArray("BM junk"));
        // A JPEG without EXIF goes through unchanged.
        const QByteArray plain = fixtures::JpegBytes(20, 10);
        QCOMPARE(UprightJpeg(plain), plain);
        // Too few bytes to find a tag reads as orientation 1.
        QCOMPARE(JpegOrientation(plain.left(40)), 1);
    }

    // ------------------------------------------------------------ damaged pictures

    void damagedPictures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        // The header still parses, so loading succeeds and the damage shows only when decoding.
        QTest::newRow("JPEG without quantization tables")
            << WithoutQuantTables(fixtures::JpegBytes(64, 48)) << int(TGraphicKind::Jpeg);
        QTest::newRow("run-length encoding at 24 bits")
            << fixtures::BmpHeader(8, 8, 16, 1) << int(TGraphicKind::Bitmap);
        // The masks and the alpha slot are all zero, so no channel can be read from the pixels.
        QByteArray masked = WithFileHeader(Dib(56, 32, 3, {0, 0, 0}, {1, 2, 3, 4}), 0);
        QTest::newRow("bitmap with empty colour masks") << masked << int(TGraphicKind::Bitmap);
    }

    void damagedPictures() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        // Each row is opened with the loader of its own kind.
        std::shared_ptr<const TRasterGraphic> g;
        if (kind == int(TGraphicKind::Jpeg))
            g = TJPEGImage::FromBytes(bytes); // the header reads
        else
            g = TBitmap::FromBytes(bytes);
        // Loading reads only the header, so nothing is marked damaged until a draw decodes the
        // pixels.
        QVERIFY(!g->Damaged());
        // Drawing at both full and half size must mark the picture damaged without throwing.
        for (const QSize size :
             {QSize(g->Width(), g->Height()), QSize(g->Width() / 2, g->Height() / 2)}) {
            DrawAt(*g, size);
            QVERIFY(g->Damaged());
        }
        // After a failed draw, Validate reports the damage as EInvalidGraphic.
        QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, g->Validate());
        // The damaged data is kept byte for byte, so saving writes back what was read.
        QCOMPARE(g->SaveToBytes(), bytes);
    }

    void jpegCutShortShowsWhatDecoded() {
        // Cut in the middle of the scan data: the top rows are there, the
        // picture is not damaged.
        QImage busy = Quadrants(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                if ((x * 7 + y * 13) % 5 == 0)
                    busy.setPixel(x, y,
                                  qRgb(128, 128, 128)); // detail, so the scan is most of the file
        const QByteArray whole = fixtures::Encode(busy, "jpeg", 90);
        // Keeping three fifths of the bytes cuts the file inside the scan, since the grey detail
        // makes the scan most of the file.
        const QByteArray cut = whole.left(whole.size() * 3 / 5);
        const auto jpeg = TJPEGImage::FromBytes(cut);
        for (const QSize size : {QSize(256, 256), QSize(64, 64)}) {
            const QImage shown = DrawAt(*jpeg, size);
            QVERIFY(!jpeg->Damaged());
            // The top-left corner must be red and the top-right corner green, so the top rows
            // decoded even at a quarter of the size.
            QVERIFY(Near(shown.pixel(3, 2), qRgb(255, 0, 0), 80));
            QVERIFY(Near(shown.pixel(size.width() - 3, 2), qRgb(0, 255, 0), 80));
        }
        // A cut-short file decodes partly, and Validate accepts it.
        jpeg->Validate();
    }

    // ------------------------------------------------------------ memory

    void smallerCopyLetsGoOfTheFullDecode() {
        // 2000 x 2000 in a few kilobytes; the bottom quarter is red on the left.
        const auto bmp = TBitmap::FromBytes(Rle8(2000, 2000, 500));
        // Shrinking by 10 maps the 500-row red band to the bottom 50 rows (y from 150 to 199) and
        // the left half to x below 100, which the three pixels check.
        const QImage shown = bmp->ImageAtSize({200, 200});
        QCOMPARE(shown.size(), QSize(200, 200));
        QCOMPARE(shown.pixel(50, 180), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(150, 180), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(50, 20), qRgb(255, 255, 255));
        // No full-size decode is kept: each ask decodes afresh...
        {
            // Different pixel buffers show that each call decoded again.
            const QImage first = bmp->Image(), second = bmp->Image();
            QVERIFY(first.constBits() != second.constBits());
        }
        // ...until the picture is shown at its own size, which keeps it.
        bmp->ImageAtSize({2000, 2000});
        QCOMPARE(bmp->Image().constBits(), bmp->Image().constBits());
        // The copies of two sizes stay; a smaller one drops the full size.
        const QImage again = bmp->ImageAtSize({200, 200});
        // The same buffer comes back for a second 200 x 200 request, so that copy is cached.
        QCOMPARE(again.constBits(), bmp->ImageAtSize({200, 200}).constBits());
        // After the smaller request, the full size is no longer kept, so each Image() decodes
        // again.
        const QImage first = bmp->Image(), second = bmp->Image();
        QVERIFY(first.constBits() != second.constBits());
    }

    void paletteShrinkMatchesQtSmoothScaling() {
        // A paletted picture shrunk band by band averages like Qt's smooth
        // scaling of the same picture in 32 bits.
        QImage source = fixtures::TestImage(333, 251).convertToFormat(QImage::Format_Indexed8);
        // An 8-bit paletted BMP, so ImageAtSize goes through the paletted shrinking path.
        const QByteArray bytes = fixtures::Encode(source, "bmp");
        const auto bmp = TBitmap::FromBytes(bytes);
        // The sizes shrink both sides, only height, only width, and down to one pixel.
        for (const QSize size : {QSize(100, 80), QSize(333, 50), QSize(17, 251), QSize(1, 1)}) {
            const QImage ours = bmp->ImageAtSize(size);
            // The reference is the full decode in 32 bits, scaled smoothly with the aspect ratio
            // ignored.
            const QImage qt = bmp->Image()
                                  .convertToFormat(QImage::Format_RGB32)
                                  .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QCOMPARE(ours.size(), size);
            long long total = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb a = ours.pixel(x, y), b = qt.pixel(x, y);
                    total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                             std::abs(qBlue(a) - qBlue(b));
                }
            // The mean absolute difference per channel per pixel must stay under 2 levels.
            const double mean = double(total) / (3.0 * size.width() * size.height());
            QVERIFY2(mean < 2.0,
                     qPrintable(
                         QString("%1 at %2 x %3").arg(mean).arg(size.width()).arg(size.height())));
        }
    }

    // ------------------------------------------------------------ the editor

    void editorInsertsPhotosUpright() {
        auto w = Editor();
        QVERIFY(w);
        const QString path = Dir.filePath("phone.jpg");
        // 64 x 32 stored at orientation 6 must be inserted turned, as 32 x 64.
        WriteFile(path, WithOrientation(fixtures::Encode(Quadrants(64, 32), "jpeg", 90), 6));
        w->InsertPictureFile(path);
        const auto& g = *w->Question->Picture.Graphic;
        QCOMPARE(g.Kind(), TGraphicKind::Jpeg);
        QCOMPARE(QSize(g.Width(), g.Height()), QSize(32, 64));
        QCOMPARE(JpegOrientation(g.SaveToBytes()), 1);
    }

    void editorPastesDibAndJpegAsTheirBytes_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        // A 56-byte header carries the 565 masks, so the DIB has no bytes between header and
        // pixels.
        const QByteArray dib =
            Dib(56, 16, 3, {0xF800, 0x07E0, 0x001F}, {0xF800, 0x07E0, 0x001F, 0xFFFF});
        QTest::newRow("DIB without file header")
            << "image/bmp" << dib << int(TGraphicKind::Bitmap) << QSize(4, 2);
        QTest::newRow("Windows DIB format")
            << "application/x-qt-windows-mime;value=\"DeviceIndependentBitmap\"" << dib
            << int(TGraphicKind::Bitmap) << QSize(4, 2);
        // The same DIB with a file header; an extra of 0 fits because the masks sit inside the
        // header.
        QTest::newRow("BMP file") << "image/x-bmp" << WithFileHeader(dib, 0)
                                  << int(TGraphicKind::Bitmap) << QSize(4, 2);
        // Orientation 8 also swaps the sides, so 64 x 32 becomes 32 x 64.
        QTest::newRow("JPEG on its side")
            << "image/jpeg" << WithOrientation(fixtures::Encode(Quadrants(64, 32), "jpeg", 90), 8)
            << int(TGraphicKind::Jpeg) << QSize(32, 64);
    }

    void editorPastesDibAndJpegAsTheirBytes() {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(QSize, size);
        auto w = Editor();
        QVERIFY(w);
        // The clipboard takes ownership of the mime data.
        auto* data = new QMimeData;
        data->setData(format, bytes);
        QGuiApplication::clipboard()->setMimeData(data);
        // QTRY_VERIFY polls until the button is enabled, which happens only once the window has
        // noticed the clipboard change.
        QTRY_VERIFY(Ui<QAction>(*w, "PastePictureButton")->isEnabled());
        Ui<QAction>(*w, "PastePictureButton")->trigger();
        QVERIFY(w->Question->Picture.HasGraphic());
        const auto& g = *w->Question->Picture.Graphic;
        QCOMPARE(int(g.Kind()), kind);
        QCOMPARE(QSize(g.Width(), g.Height()), size);
        // Only the bytes after any file header are compared, so a headerless paste matches once
        // the saved file has gained its header.
        if (kind == int(TGraphicKind::Bitmap))
            QCOMPARE(g.SaveToBytes().right(DibPart(bytes)), bytes.right(DibPart(bytes)));
        else
            QCOMPARE(JpegOrientation(g.SaveToBytes()), 1);
    }

    void editorTellsOfADamagedPictureOnceAndKeepsIt() {
        // A question whose JPEG cannot be decoded.
        const QByteArray broken = WithoutQuantTables(fixtures::JpegBytes(300, 200));
        // The question is built and saved before the editor opens it, so the file holds the broken
        // JPEG bytes.
        TQuestion q;
        q.Picture.Graphic = TJPEGImage::FromBytes(broken);
        q.UpdateCanvasSize();
        const QString path = Dir.filePath("damaged.pq");
        q.SaveToFile(path);
        // The original bytes are kept to check that the editor saves them back unchanged.
        const QByteArray before = FileBytes(path);

        auto w = Editor();
        QVERIFY(w);
        // Collects the texts of message boxes shown from this point on.
        TModalWatch notices(TModalWatch::MessageBoxes);
        w->OpenQuestionFile(path);
        // Opening the file shows exactly one box, with the damaged-picture text.
        QTRY_COMPARE(notices.Texts(), QStringList{DamagedPictureText()});
        // Repaints, the preview and back: no second box.
        Ui<QAction>(*w, "PreviewBtn")->trigger();
        HandlePostedEvents();
        Ui<QAction>(*w, "EditBtn")->trigger();
        Ui<TPaintPanel>(*w, "PicturePanel")->repaint();
        HandlePostedEvents();
        // Still one box: the notice is given once per opened question.
        QCOMPARE(notices.Texts().size(), 1);
        // Saved back as it was.
        const QString copy = Dir.filePath("damaged-copy.pq");
        w->Question->SaveToFile(copy);
        // The damaged picture is not dropped or re-encoded when saved.
        QCOMPARE(FileBytes(copy), before);
        // Opening it again is a new question: told again.
        w->OpenQuestionFile(path);
        // Reopening the file counts as a new question, so a second box appears.
        QTRY_COMPARE(notices.Texts().size(), 2);
    }
};

// Runs the tests under a full application, which the editor windows and the clipboard need.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
