// The platform layer under the model: rounding, 8-bit text, fonts and text
// measuring, and picture headers (sizes, absurd claims, kept bytes).

#include "PqFixtures.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "picture/JpegDecoder.h"
#include "picture/Picture.h"
#include "picture/PicturePrinter.h"
#include "platform/Rounding.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include <jpeglib.h>

// Qt Test runs each private slot as one test, in declaration order; a slot ending in _data fills
// the rows that the slot of the same name reads back with QFETCH, once per row.
class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void roundHalfEven_data();
    void roundHalfEven();
    void mulDiv_data();
    void mulDiv();
    void fontToQFont();
    void measureText_data();
    void measureText();
    void oneLine_data();
    void oneLine();
    void colours();
    void bitmapHeader_data();
    void bitmapHeader();
    void jpegHeader();
    void jpegDecoder_data();
    void jpegDecoder();
    void jpegRegion();
    void rasterDecodeAndValidate();
    void pngBecomesBitmap();
    void metafileSize_data();
    void metafileSize();
    void metafileRefused_data();
    void metafileRefused();
    void metafileValidate();
    void pictureLoadFromFile();
};

namespace {

// A JPEG of one colour, written by libjpeg with the pixels in inSpace and
// stored in storedSpace: Qt writes only YCbCr, and photos from print work come
// as CMYK or YCCK. pixel holds one value per component.
QByteArray LibjpegBytes(J_COLOR_SPACE inSpace, J_COLOR_SPACE storedSpace, const std::vector<uchar>& pixel, int w,
                        int h) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    // jpeg_mem_dest makes libjpeg allocate and grow buffer itself, writing its final length to
    // size; the bytes are copied into a QByteArray and the buffer is freed at the end.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = int(pixel.size());
    info.in_color_space = inSpace;
    // jpeg_set_defaults reads in_color_space, so that field must be set first, and
    // jpeg_set_colorspace must come after the defaults so the stored space is not reset by them.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, storedSpace);
    jpeg_start_compress(&info, TRUE);
    // The picture is one colour, so a single row holding w copies of pixel (w times the component
    // count, in bytes) is built once and written for every scanline.
    std::vector<uchar> row;
    for (int x = 0; x < w; ++x)
        row.insert(row.end(), pixel.begin(), pixel.end());
    for (int y = 0; y < h; ++y) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    // Finishing writes the end of the stream; size holds the full length only after this call.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// The JPEG without its first marker segment of the kind (FF xx).
QByteArray WithoutSegment(QByteArray jpeg, char marker) {
    // The two bytes after the marker give the segment length, high byte first, counting themselves
    // but not the marker, so 2 + length removes the whole segment; a length of 0x0043 (67) removes
    // 69 bytes.
    const qsizetype at = jpeg.indexOf(QByteArray("\xFF", 1) + marker);
    const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
    return jpeg.remove(at, 2 + length);
}

// Red, green and blue are compared one by one within tolerance, and alpha is not compared, since
// different JPEG decoders give slightly different colours for the same pixels.
bool Near(QRgb a, QRgb b, int tolerance = 4) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

// Exact halves go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2), values beyond int clamp
// to INT_MAX or INT_MIN, NaN gives 0 and infinity INT_MAX.
void TestPlatform::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("150.5") << 150.5 << 150;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("2.4999") << 2.4999 << 2;
    QTest::newRow("2.5001") << 2.5001 << 3;
    QTest::newRow("huge saturates") << 1e30 << INT_MAX;
    QTest::newRow("-huge saturates") << -1e30 << INT_MIN;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("inf") << std::numeric_limits<double>::infinity() << INT_MAX;
}

void TestPlatform::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(scn::RoundHalfEven(value), expected);
    // Trunc is compared with the built-in conversion only inside int range, because converting an
    // out-of-range or non-finite double to int is undefined behaviour.
    if (std::isfinite(value) && std::fabs(value) < 1e9)
        QCOMPARE(scn::Trunc(value), int(value));
}

// MulDiv gives a * b / c rounded with halves away from zero (1.5 to 2, -1.5 to -2; 10 * 96 / 72 =
// 13.33 to 13), and -1 when c is zero or the result overflows int.
void TestPlatform::mulDiv_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("expected");
    QTest::newRow("10pt at 96") << 10 << 96 << 72 << 13;   // 13.33
    QTest::newRow("9pt at 96") << 9 << 96 << 72 << 12;
    QTest::newRow("half up") << 3 << 1 << 2 << 2;          // 1.5 -> 2
    QTest::newRow("negative half") << -3 << 1 << 2 << -2;  // -1.5 -> -2
    // 2000000000 * 3 does not fit in an int but the quotient 1500000000 does, so the product has
    // to be formed in a wider type.
    QTest::newRow("no overflow") << 2000000000 << 3 << 4 << 1500000000;
    QTest::newRow("divide by zero") << 5 << 5 << 0 << -1;
    QTest::newRow("overflow") << INT_MAX << INT_MAX << 1 << -1;
}

void TestPlatform::mulDiv() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, expected);
    QCOMPARE(scn::MulDiv(a, b, c), expected);
}

void TestPlatform::fontToQFont() {
    TFont font;
    font.Size = 10;
    font.Style = fsBold | fsItalic | fsStrikeOut;
    // Height gives the pixel size negated: -MulDiv(10, 96, 72) = -13.
    QCOMPARE(font.Height(96), -13);
    const QFont qf = font.ToQFont(96);
    QCOMPARE(qf.pixelSize(), 13);
    QVERIFY(qf.bold());
    QVERIFY(qf.italic());
    QVERIFY(!qf.underline());
    QVERIFY(qf.strikeOut());
    QCOMPARE(font.ToQFont(300).pixelSize(), 42);     // MulDiv(10, 300, 72) = 41.67
    QCOMPARE(font.ToQFont(96, -20).pixelSize(), 20); // pixel height wins
    // Sizes only a damaged file brings stay drawable.
    font.Size = 0;
    // A zero point size still yields a one-pixel font.
    QCOMPARE(font.ToQFont(96).pixelSize(), 1);
    font.Size = INT_MAX;
    // A huge point size is capped rather than overflowing, at no more than 2000 pixels.
    QVERIFY(font.ToQFont(96).pixelSize() <= 2000);
}

// CR LF, LF and CR each end one line, a break at the very end adds no line, and empty text
// measures zero lines and zero width.
void TestPlatform::measureText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("widest");
    QTest::newRow("one line") << "petal" << 1 << "petal";
    QTest::newRow("CR LF") << "stem\r\nflower head" << 2 << "flower head";
    QTest::newRow("LF") << "a long line\nb" << 2 << "a long line";
    QTest::newRow("CR") << "x\rwide one" << 2 << "wide one";
    QTest::newRow("empty line between") << "a\r\n\r\nbbb" << 3 << "bbb";
    QTest::newRow("trailing break") << "root\r\n" << 1 << "root";
    QTest::newRow("empty") << "" << 0 << "";
}

void TestPlatform::measureText() {
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(QString, widest);
    TFont font; // Arial 10 pt
    const QFont qf = font.ToQFont(96);
    const QSize size = MeasureText(qf, text);
    // As wide as the widest line alone, as high as that many single lines.
    const QSize line = MeasureText(qf, QStringLiteral("Mg"));
    // The height is the line count times the height of one line measured alone, so lines are
    // stacked with no extra spacing; with 3 lines and 15-pixel lines it is 45.
    QCOMPARE(size.height(), lines * line.height());
    QCOMPARE(size.width(), widest.isEmpty() ? 0 : MeasureText(qf, widest).width());
    // Arial is Liberation Sans here, 13 pixels high at 96 ppi: its ascent
    // (0.905 of that) and descent (0.212) rounded make lines of 12 + 3.
    QVERIFY2(QFontInfo(qf).family() == QStringLiteral("Liberation Sans"),
             "the line height below is Liberation Sans's (Debian's fonts-liberation2)");
    QCOMPARE(line.height(), 15);
    if (lines > 0)
        QVERIFY(size.width() > 0);
}

// Each line break becomes one space; CR LF counts as one break, but LF CR counts as two, so
// "a\n\rb" gets two spaces, as does a blank line between two CR LF pairs.
void TestPlatform::oneLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CR LF") << "stem\r\nand leaf" << "stem and leaf";
    QTest::newRow("LF") << "stem\nand leaf" << "stem and leaf";
    QTest::newRow("CR") << "stem\rand leaf" << "stem and leaf";
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << "a  b";
    QTest::newRow("blank line") << "a\r\n\r\nb" << "a  b";
    QTest::newRow("no break") << "petal" << "petal";
}

void TestPlatform::oneLine() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(OneLine(text), expected);
}

void TestPlatform::colours() {
    // TColor keeps red in the low byte and blue in bits 16 to 23: 0x00336699 is red 0x99, green
    // 0x66, blue 0x33, and converting back gives the same number.
    QCOMPARE(ColorToQColor(0x00336699), QColor(0x99, 0x66, 0x33));
    QCOMPARE(QColorToColor(QColor(0x99, 0x66, 0x33)), TColor(0x00336699));
    // A system colour such as clWindowText is recognised as one and still maps to a valid QColor.
    QVERIFY(IsSystemColor(clWindowText));
    QVERIFY(ColorToQColor(clWindowText).isValid());
}

// For a 3-pixel row the pixel data is 9 bytes, padded to a 12-byte row; two rows need 24 bytes,
// the last row may stop after its 9 (21 accepted), and 12 bytes leave a row missing.
void TestPlatform::bitmapHeader_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");   // invalid: refused
    QTest::addColumn<QString>("error");
    const QString invalid = "Bitmap image is not valid";
    QTest::newRow("Qt-written 24-bit") << fixtures::BmpBytes(31, 17) << QSize(31, 17) << QString();
    QTest::newRow("header, exact rows") << fixtures::BmpHeader(3, 2, 2 * 12) << QSize(3, 2) << QString();
    QTest::newRow("last row unpadded") << fixtures::BmpHeader(3, 2, 12 + 9) << QSize(3, 2) << QString();
    // A negative height marks rows stored top to bottom; the reported height is its magnitude.
    QTest::newRow("top-down") << fixtures::BmpHeader(3, -2, 24) << QSize(3, 2) << QString();
    QTest::newRow("rows missing") << fixtures::BmpHeader(3, 2, 12) << QSize() << invalid;
    // The claimed size is compared with the data actually present, so 60000 x 60000 with a few
    // hundred bytes is refused before any decoding.
    QTest::newRow("60000x60000 in 300 bytes") << fixtures::BmpHeader(60000, 60000, 246) << QSize()
                                              << "Picture is too large (60000 x 60000 pixels)";
    QTest::newRow("RLE claiming 60000x60000") << fixtures::BmpHeader(60000, 60000, 10, 1) << QSize()
                                              << "Picture is too large (60000 x 60000 pixels)";
    QTest::newRow("zero width") << fixtures::BmpHeader(0, 5, 10) << QSize() << invalid;
    QTest::newRow("unknown compression") << fixtures::BmpHeader(2, 2, 16, 9) << QSize() << invalid;
    QTest::newRow("no BM") << QByteArray(60, 'x') << QSize() << invalid;
    QTest::newRow("empty") << QByteArray() << QSize() << invalid;
    QTest::newRow("cut header") << fixtures::BmpHeader(3, 2, 24).left(30) << QSize() << invalid;
}

void TestPlatform::bitmapHeader() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QString, error);
    // A valid size marks a row that must load; its bytes must come back unchanged from
    // SaveToBytes. Other rows must throw EInvalidGraphic with exactly the expected message.
    if (size.isValid()) {
        const auto bmp = TBitmap::FromBytes(bytes);
        QCOMPARE(QSize(bmp->Width(), bmp->Height()), size);
        QCOMPARE(bmp->SaveToBytes(), bytes); // kept as loaded
        return;
    }
    try {
        TBitmap::FromBytes(bytes);
        QFAIL("refused data was accepted");
    } catch (const EInvalidGraphic& e) {
        QCOMPARE(e.Message, error);
    }
}

void TestPlatform::jpegHeader() {
    const QByteArray jpeg = fixtures::JpegBytes(40, 25);
    const auto image = TJPEGImage::FromBytes(jpeg);
    QCOMPARE(image->Width(), 40);
    QCOMPARE(image->Height(), 25);
    QCOMPARE(image->SaveToBytes(), jpeg);
    // Empty data, non-JPEG data and a JPEG cut after three bytes are each refused while reading
    // the header.
    for (const QByteArray& bad : {QByteArray(), QByteArray("BM not a jpeg"), jpeg.left(3)}) {
        try {
            TJPEGImage::FromBytes(bad);
            QFAIL("refused data was accepted");
        } catch (const EInvalidGraphic& e) {
            QVERIFY2(e.Message.startsWith("JPEG error #"), qPrintable(e.Message));
        }
    }
}

// One decoder serves the screen (reduced) and the printer (the part on the
// page): what libjpeg cannot deliver as RGB, CMYK and YCCK photos, it leaves
// to Qt's reader before any work, and a damaged header gives nothing, so the
// screen reports the picture damaged and the page stays blank.
void TestPlatform::jpegDecoder_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("byLibjpeg"); // the decoder gives the pixels
    QTest::addColumn<bool>("shown");     // the picture reaches screen and page
    // RGB pixels stored as YCbCr, the form the decoder returns itself; the CMYK and YCCK rows are
    // read by Qt instead.
    const QByteArray rgb = LibjpegBytes(JCS_RGB, JCS_YCbCr, {200, 40, 60}, 256, 192);
    QTest::newRow("YCbCr") << rgb << true << true;
    QTest::newRow("CMYK") << LibjpegBytes(JCS_CMYK, JCS_CMYK, {240, 60, 90, 230}, 256, 192) << false << true;
    QTest::newRow("YCCK") << LibjpegBytes(JCS_CMYK, JCS_YCCK, {240, 60, 90, 230}, 256, 192) << false << true;
    // Bad headers: one libjpeg refuses while reading the header, one when it
    // starts decoding.
    QByteArray badTable = rgb;
    // Offset 4 from the Huffman marker is the byte after the segment length, the table's class and
    // number, set here to a value no decoder accepts.
    badTable[badTable.indexOf("\xFF\xC4") + 4] = char(0x7F); // no such Huffman table
    QTest::newRow("bad Huffman table") << badTable << false << false;
    // Removing the first quantization segment leaves a header that reads, but decoding cannot
    // start.
    QTest::newRow("no quantization table") << WithoutSegment(rgb, char(0xDB)) << false << false;
}

void TestPlatform::jpegDecoder() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, byLibjpeg);
    QFETCH(bool, shown);
    const QImage byQt = QImage::fromData(bytes, "jpeg");
    QCOMPARE(!byQt.isNull(), shown);
    // Qt's own reading gives the colour every later path must match; when Qt cannot read the
    // picture the expected colour is white, the blank page.
    const QRgb colour = shown ? byQt.pixel(128, 96) : qRgb(255, 255, 255);

    // Scale(2) gives a quarter of each side: 256 x 192 becomes 64 x 48, sampled at its centre (32,
    // 24).
    const QImage decoded = TJpegDecoder(bytes).Scale(2).Decode();
    QCOMPARE(!decoded.isNull(), byLibjpeg);
    if (byLibjpeg) {
        QCOMPARE(decoded.size(), QSize(64, 48));
        QVERIFY(Near(decoded.pixel(32, 24), colour));
    }

    // The screen: a quarter of its size.
    const auto graphic = TJPEGImage::FromBytes(bytes);
    const QImage onScreen = graphic->ImageAtSize(QSize(64, 48));
    QCOMPARE(!onScreen.isNull(), shown);
    // DecodeFailed must be set exactly when nothing could be shown.
    QCOMPARE(graphic->DecodeFailed(), !shown);
    if (shown)
        QVERIFY(Near(onScreen.pixel(32, 24), colour));

    // The printer: a quarter of its size on the page.
    QImage page(120, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // The printer is given the rectangle from (10, 10) to (74, 58), a quarter of the picture's
        // size.
        TPicturePrinter(painter).Print(*graphic, QRectF(10, 10, 64, 48));
    }
    // (42, 34) is the centre of the printed rectangle: 10 + 32 and 10 + 24.
    QVERIFY2(Near(page.pixel(42, 34), colour), qPrintable(QString::number(page.pixel(42, 34), 16)));
    // (100, 80) lies beyond the rectangle's right and bottom edges, so it must still be white.
    QCOMPARE(page.pixel(100, 80), qRgb(255, 255, 255)); // nothing beyond its rectangle
}

// The printer's route: only the part asked for, reduced while decoding.
void TestPlatform::jpegRegion() {
    // Left half red, right half blue, split at x = 128.
    QImage halves(256, 192, QImage::Format_RGB32);
    halves.fill(QColor(220, 30, 30));
    QPainter(&halves).fillRect(128, 0, 128, 192, QColor(30, 30, 220));
    const QByteArray bytes = fixtures::Encode(halves, "jpeg", 95);

    QRectF covered;
    // At a quarter of the size the region starts inside a block of 4 x 4
    // pixels, so libjpeg widens its cut and the image is taken from it.
    const QImage part = TJpegDecoder(bytes).Region(QRect(100, 64, 156, 64)).Scale(2).Fast(true).Decode(&covered);
    // The region from x 100 to 256 and y 64 to 128, at a quarter size, is 156 / 4 = 39 by 64 / 4 =
    // 16 pixels; covered reports the region in picture pixels.
    QCOMPARE(part.size(), QSize(39, 16));
    QCOMPARE(covered, QRectF(100, 64, 156, 64));
    // Pixel 0 comes from around x = 100 (red), pixel 38 from around x = 252 (blue); the wider
    // tolerance allows for JPEG loss at quality 95 and fast decoding.
    QVERIFY(Near(part.pixel(0, 8), qRgb(220, 30, 30), 12));
    QVERIFY(Near(part.pixel(38, 8), qRgb(30, 30, 220), 12));
    // A region off the picture gives nothing.
    QVERIFY(TJpegDecoder(bytes).Region(QRect(300, 0, 10, 10)).Decode().isNull());
}

void TestPlatform::rasterDecodeAndValidate() {
    // Validate decodes the pixels; once it passes, Image gives the whole picture at its stored
    // size with the fixture's colours.
    const auto bmp = TBitmap::FromBytes(fixtures::BmpBytes(9, 4));
    bmp->Validate();
    QCOMPARE(bmp->Image().size(), QSize(9, 4));
    QCOMPARE(bmp->Image().pixel(3, 2), fixtures::TestImage(9, 4).pixel(3, 2));
    const auto jpeg = TJPEGImage::FromBytes(fixtures::JpegBytes(16, 16));
    jpeg->Validate();
    QCOMPARE(jpeg->Image().size(), QSize(16, 16));
    // A header that parses but whose pixels do not decode (its quantization
    // tables removed) fails Validate only.
    QByteArray broken = fixtures::JpegBytes(64, 64);
    // Every quantization segment is removed, not only the first, with the same length arithmetic
    // as WithoutSegment; the search starts past offset 0, where the start marker stands.
    for (int at; (at = broken.indexOf("\xFF\xDB")) > 0;)
        broken.remove(at, 2 + ((uchar(broken[at + 2]) << 8) | uchar(broken[at + 3])));
    const auto cut = TJPEGImage::FromBytes(broken);
    // Loading reads only the header, so the width is still known and no error is raised until
    // Validate decodes.
    QCOMPARE(cut->Width(), 64);
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, cut->Validate());
}

void TestPlatform::pngBecomesBitmap() {
    QImage withAlpha(6, 5, QImage::Format_ARGB32);
    withAlpha.fill(Qt::transparent);
    withAlpha.setPixel(1, 1, qRgba(255, 0, 0, 255));
    // The PNG is kept as its own kind, with its alpha channel.
    const auto png = TOtherImage::FromBytes(fixtures::Encode(withAlpha, "png"), TGraphicKind::Png);
    QCOMPARE(png->Kind(), TGraphicKind::Png);
    QCOMPARE(png->Width(), 6);
    const auto bmp = TBitmap::FromImage(png->Image());
    // Saving to a bitmap and reading it back drops the alpha channel: the opaque red pixel stays
    // red and transparent pixels come back white.
    const auto reread = TBitmap::FromBytes(bmp->SaveToBytes());
    QCOMPARE(QSize(reread->Width(), reread->Height()), QSize(6, 5));
    QCOMPARE(reread->Image().pixel(1, 1), qRgb(255, 0, 0));
    QCOMPARE(reread->Image().pixel(0, 0), qRgb(255, 255, 255)); // transparent on white
}

// The mm columns are in hundredths of a millimetre, the pixel columns at 96 per inch; for the EMF
// row, 2540 wide is one inch, 96 pixels.
void TestPlatform::metafileSize_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("enhanced");
    QTest::addColumn<int>("mmWidth");
    QTest::addColumn<int>("mmHeight");
    QTest::addColumn<int>("width96");
    QTest::addColumn<int>("height96");
    // Frame 0..2540 x 0..1270 hundredths of a mm: 1 x 0.5 inch.
    QTest::newRow("EMF") << fixtures::EmfBytes(0, 0, 2540, 1270) << true << 2540 << 1270 << 96 << 48;
    // Only the frame's extent counts: 5180 - 100 = 5080, two inches or 192 pixels.
    QTest::newRow("EMF offset frame") << fixtures::EmfBytes(100, 200, 5180, 2740) << true << 5080 << 2540 << 192 << 96;
    // 1440 units per inch, box 2880 x 720: 2 x 0.5 inch.
    QTest::newRow("placeable WMF") << fixtures::WmfBytes(0, 0, 2880, 720, 1440) << false << 5080 << 1270 << 192 << 48;
    // From -100 to 1340 is 1440 units, one inch, whatever the origin.
    QTest::newRow("WMF negative origin") << fixtures::WmfBytes(-100, -50, 1340, 670, 1440) << false << 2540 << 1270 << 96 << 48;
    // 1000 / 3 units per inch * 2540 = 846.67 -> MulDiv rounds to 847.
    // The placeable header's checksum is advisory: a wrong one is taken as it is.
    QTest::newRow("WMF wrong checksum") << fixtures::WmfBytes(0, 0, 2880, 720, 1440, false) << false << 5080 << 1270 << 192 << 48;
    // 1000 units at 3000 per inch is a third of an inch: 847 hundredths of a mm and 96 / 3 = 32
    // pixels.
    QTest::newRow("WMF rounding") << fixtures::WmfBytes(0, 0, 1000, 1000, 3000) << false << 847 << 847 << 32 << 32;
}

void TestPlatform::metafileSize() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, enhanced);
    QFETCH(int, mmWidth);
    QFETCH(int, mmHeight);
    QFETCH(int, width96);
    QFETCH(int, height96);
    const auto mf = TMetafile::FromBytes(bytes);
    QCOMPARE(mf->Enhanced(), enhanced);
    QCOMPARE(mf->MMWidth(), mmWidth);
    QCOMPARE(mf->MMHeight(), mmHeight);
    QCOMPARE(mf->Width(), width96);
    QCOMPARE(mf->Height(), height96);
    // The metafile's bytes are kept as loaded, and Validate accepts every good row.
    QCOMPARE(mf->SaveToBytes(), bytes);
    mf->Validate();
}

void TestPlatform::metafileRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("bitmap") << fixtures::BmpBytes(4, 4);
    QTest::newRow("zero units per inch") << fixtures::WmfBytes(0, 0, 100, 100, 0);
    QTest::newRow("inverted box") << fixtures::WmfBytes(100, 0, 0, 100, 1440);
    QTest::newRow("inverted frame") << fixtures::EmfBytes(2540, 0, 0, 100);
    QTest::newRow("absurd frame") << fixtures::EmfBytes(0, 0, 2000000000, 2000000000);
    QByteArray shortHeader = fixtures::EmfBytes(0, 0, 100, 100);
    // The header record's own length field is set larger than all the bytes present.
    fixtures::PutU32(shortHeader, 4, 8000); // header record longer than the data
    QTest::newRow("header record too long") << shortHeader;
}

void TestPlatform::metafileRefused() {
    QFETCH(QByteArray, bytes);
    try {
        TMetafile::FromBytes(bytes);
        QFAIL("refused data was accepted");
    } catch (const EInvalidGraphic& e) {
        // Either refusal message is accepted, since a bad frame may be refused as invalid or as
        // too large.
        QVERIFY2(e.Message == "Metafile is not valid" || e.Message.startsWith("Picture is too large"),
                 qPrintable(e.Message));
    }
}

void TestPlatform::metafileValidate() {
    QByteArray emf = fixtures::EmfBytes(0, 0, 100, 100);
    fixtures::PutU32(emf, 112, 2000); // end record running past the data
    const auto bad = TMetafile::FromBytes(emf);
    // Loading reads only the header and succeeds; only Validate, which follows the records,
    // reports the end record overrunning the data.
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, bad->Validate());
    QByteArray wmf = fixtures::WmfBytes(0, 0, 100, 100, 1440);
    wmf.chop(6); // no closing record
    // As with the EMF, a WMF without its closing record loads and fails only in Validate.
    const auto open = TMetafile::FromBytes(wmf);
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, open->Validate());
}

void TestPlatform::pictureLoadFromFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("a.bmp", fixtures::BmpBytes(5, 6));
    // The upper-case extension still loads as a JPEG.
    write("b.JPG", fixtures::JpegBytes(7, 8));
    write("c.emf", fixtures::EmfBytes(0, 0, 2540, 2540));
    write("d.png", fixtures::PngBytes(3, 3));
    write("e.tif", fixtures::Encode(fixtures::TestImage(4, 2), "tiff"));
    write("f.bmp", "not a bitmap");
    write("g.xyz", "nothing Qt reads");

    TPicture picture;
    picture.LoadFromFile(dir.filePath("a.bmp"));
    QCOMPARE(picture.Graphic->Kind(), TGraphicKind::Bitmap);
    picture.LoadFromFile(dir.filePath("b.JPG"));
    QCOMPARE(picture.Graphic->Kind(), TGraphicKind::Jpeg);
    QCOMPARE(picture.Graphic->Width(), 7);
    picture.LoadFromFile(dir.filePath("c.emf"));
    QCOMPARE(picture.Graphic->Kind(), TGraphicKind::Metafile);
    // A PNG comes in as the bitmap a question stores.
    picture.LoadFromFile(dir.filePath("d.png"));
    QCOMPARE(picture.Graphic->Kind(), TGraphicKind::Bitmap);
    QCOMPARE(picture.Graphic->Width(), 3);
    // A copy of the current graphic, compared after the failed loads below to show that none of
    // them replaced it.
    const auto before = picture.Graphic;
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, picture.LoadFromFile(dir.filePath("f.bmp")));
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, picture.LoadFromFile(dir.filePath("g.xyz")));
    // A file that does not exist throws EFOpenError, not EInvalidGraphic.
    QVERIFY_THROWS_EXCEPTION(EFOpenError, picture.LoadFromFile(dir.filePath("missing.bmp")));
    QCOMPARE(picture.Graphic, before); // unchanged after each failure
    // TIFF is tested only when Qt has a TIFF reader; like PNG it is stored as a bitmap.
    if (QImageReader::supportedImageFormats().contains("tiff")) {
        picture.LoadFromFile(dir.filePath("e.tif"));
        QCOMPARE(picture.Graphic->Kind(), TGraphicKind::Bitmap);
        QCOMPARE(picture.Graphic->Width(), 4);
    }
}

// Builds the application and runs every slot; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
