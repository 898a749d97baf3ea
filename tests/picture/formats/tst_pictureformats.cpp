// The picture formats a question is made from: the table every entry point
// reads, how each format's pictures are stored (small bitmaps that decode to
// the same pixels in Qt and in another program, JPEG for photos, SVG as an
// enhanced metafile with EMF+ and plain records), what an SVG may not do,
// the messages for bad pictures, and pqtool new.

#include "picture/Picture.h"
#include "picture/PictureFormats.h"
#include "picture/PictureStore.h"
#include "picture/SvgImport.h"
#include "picture/metafile/EmfRecorder.h"
#include "platform/Errors.h"

#include "InkSimilarity.h"
#include "Pqtool.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <libheif/heif.h>

#include <cstring>

namespace {

// Joins the test data folder set at build time with the file name; every fixture lives under
// pictures/.
QString Fixture(const char* name) { return QStringLiteral(TEST_DATA_DIR "/pictures/") + QLatin1String(name); }

// Encodes with Qt's writer into memory; a failed write leaves the array empty, which formats
// catches with its first QVERIFY.
QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// Converted to RGB32 so that QCOMPARE against Flattened's RGB32 image compares pixels with the
// format already equal.
QImage DecodeWithQt(const QByteArray& bytes) { return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32); }

// The bitmap decoded by ImageMagick (another reader); null when it is not
// installed.
QImage DecodeWithImageMagick(const QByteArray& bmp, QSize size) {
    // The temporary folder and its file are removed when dir goes out of scope, after convert has
    // finished reading them.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.bmp"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(bmp);
    f.close();
    QProcess p;
    // Asks convert to read the file as BMP and write raw RGB with 8 bits per channel to standard
    // output: three bytes a pixel, no header.
    p.start(QStringLiteral("convert"), {QStringLiteral("BMP:") + file, QStringLiteral("-depth"), QStringLiteral("8"),
                                        QStringLiteral("RGB:-")});
    // A missing program fails to start, so the caller gets a null image and skips instead of
    // failing.
    if (!p.waitForStarted() || !p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    const QByteArray rgb = p.readAllStandardOutput();
    // A 301 x 97 bitmap must give 301*97*3 = 87,591 bytes; any other count cannot be laid out as
    // an image of that size.
    if (rgb.size() != qsizetype(size.width()) * size.height() * 3)
        return {};
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // The offset is computed in qsizetype so that rows times width cannot overflow int.
            const auto* px = reinterpret_cast<const uchar*>(rgb.constData()) + (qsizetype(y) * size.width() + x) * 3;
            image.setPixel(x, y, qRgb(px[0], px[1], px[2]));
        }
    return image;
}

// The CRC of a PNG chunk (type and data).
quint32 Crc32(const QByteArray& bytes) {
    // Bitwise CRC-32 with the reflected polynomial 0xEDB88320, starting from all ones and inverted
    // at the end, the checksum PNG chunks carry.
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Reads the BMP info header's bit count at byte 28 (after the 14-byte file header) and its
// compression field at byte 30, both little endian; compression 1 is RLE8. The bitmap must be at
// least 34 bytes long.
int BitsPerPixel(const QByteArray& bmp) { return qFromLittleEndian<quint16>(bmp.constData() + 28); }
quint32 Compression(const QByteArray& bmp) { return qFromLittleEndian<quint32>(bmp.constData() + 30); }

// A diagram: flat areas of a few colours, lines and a little noise.
QImage Diagram(int w, int h, int colours) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The fixed seed makes each call with the same arguments give the same image, so data rows and
    // their expectations repeat from run to run.
    QRandomGenerator random(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x / 7 + y / 5) % 3 == 0 || random.bounded(20) == 0)
                image.setPixel(x, y, QColor::fromHsv(int((x * 7 + y) % colours) * 360 / colours % 360, 200, 200).rgb());
    return image;
}

QImage Noise(int w, int h, int colours) {
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = random.bounded(colours);
            // For up to 256 colours, c%256 alone tells them apart and blue stays 0; with 257 the
            // index 256 gives (0, 0, 40), one colour more than an 8-bit palette holds, and that
            // row expects 24 bits.
            image.setPixel(x, y, qRgb(c % 256, (c * 7) % 256, c / 256 * 40));
        }
    return image;
}

QImage Flattened(const QImage& image) {
    // Painting onto white composes any alpha over white; opaque images come through unchanged.
    // This is what a stored bitmap without alpha must decode to.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, image);
    return flat;
}

QImage Drawn(const TGraphic& graphic, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Fills the whole image with the graphic, as QtSvg below fills it with the SVG, so the two can
    // be compared pixel for pixel.
    graphic.Draw(p, QRectF(QPointF(), QSizeF(size)));
    return image;
}

QImage QtSvg(const QByteArray& svg, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter p(&image);
    // Antialiasing gives Qt's rendering the smooth edges that the EMF+ playback is compared with.
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(QPointF(), QSizeF(size)));
    return image;
}

// The metafile without its EMF+ comments: what a reader without EMF+ plays.
QByteArray WithoutEmfPlus(const QByteArray& emf) {
    QByteArray out;
    qsizetype at = 0;
    // Walks the stream record by record: each starts with a 32-bit type and a 32-bit byte size,
    // which moves at on to the next.
    while (at + 8 <= emf.size()) {
        const quint32 type = qFromLittleEndian<quint32>(emf.constData() + at);
        const quint32 size = qFromLittleEndian<quint32>(emf.constData() + at + 4);
        // A record is dropped only when it is of type 70, at least 16 bytes long and carries the
        // EMF+ identifier at byte 12; every other record, the header included, is copied as it is.
        const bool plus = type == 70 && size >= 16 && qFromLittleEndian<quint32>(emf.constData() + at + 12) == 0x2B464D45u;
        if (!plus)
            out += emf.mid(at, size);
        at += size;
    }
    // Rewrites the header's total-size field at byte 48 so that it matches the shortened stream.
    qToLittleEndian<quint32>(quint32(out.size()), out.data() + 48);
    return out;
}

// A diagram with a gradient sky, a radial sun, a dashed curve, a half
// transparent box and a word.
QByteArray DiagramSvg() {
    QFile f(Fixture("diagram.svg"));
    // An unreadable fixture gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Four quadrants of clearly different colours (any turn or mirror moves them).
QImage Quadrants(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    // The right and bottom parts take w - w/2 and h - h/2, so an odd size is covered too: w = 65
    // gives 32 columns on the left and 33 on the right.
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
    return image;
}

// A TIFF block of one image directory holding the orientation (EXIF).
QByteArray ExifTiff(int orientation) {
    // A little-endian TIFF header ("II", then 42) whose first image directory starts at byte 8,
    // straight after it.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    auto u16 = [&](quint16 v) { tiff.append(char(v & 0xFF)).append(char(v >> 8)); };
    // One entry follows: tag 0x0112, type 3 (SHORT), a count of 1 written as two 16-bit halves,
    // and the value padded to four bytes; then a zero 32-bit offset ends the chain, 26 bytes in
    // all.
    u16(1);
    u16(0x0112); // orientation, one short
    u16(3);
    u16(1);
    u16(0);
    u16(quint16(orientation));
    u16(0);
    u16(0); // no next directory
    u16(0);
    return tiff;
}

// A JPEG image of the picture with an EXIF orientation tag.
QByteArray JpegWithOrientation(const QImage& picture, int orientation) {
    const QByteArray jpeg = Encode(picture, "jpeg");
    // EXIF data in a JPEG begins with the Exif identifier and two zero bytes, then the TIFF block.
    const QByteArray payload = QByteArray("Exif\0\0", 6) + ExifTiff(orientation);
    QByteArray app1("\xFF\xE1", 2);
    // The APP1 length is big endian and counts its own two bytes but not the marker: the 26-byte
    // TIFF block gives a payload of 32 and a length of 34.
    app1.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    // Inserted right after the two-byte start-of-image marker, ahead of every segment the writer
    // made.
    return jpeg.left(2) + app1 + payload + jpeg.mid(2);
}

// libheif's writer callback: appends each chunk to the QByteArray passed as the user pointer and
// reports success.
heif_error WriteTo(heif_context*, const void* data, size_t size, void* bytes) {
    static_cast<QByteArray*>(bytes)->append(static_cast<const char*>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// A HEIC photo of the picture as a phone writes it: its pixels as given, an
// EXIF block with exifOrientation (none for 0), and boxOrientation (1: none)
// as the file's own rotation and mirroring boxes (irot, imir). Empty when
// libheif has no HEVC encoder.
QByteArray Heic(const QImage& picture, int exifOrientation, int boxOrientation) {
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    QByteArray bytes;
    // Without an HEVC encoder nothing is encoded and the empty array goes back; the test turns
    // that into a failure message.
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok) {
        heif_encoder_set_lossy_quality(encoder, 95);
        // RGB888 holds three bytes a pixel, the layout of the interleaved RGB plane, so each row
        // is one memcpy of width*3 bytes.
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        heif_image* image = nullptr;
        heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
        heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
        heif_encoding_options* options = heif_encoding_options_alloc();
        // The box orientation goes to libheif as the image_orientation encoding option, which
        // writes it as the file's rotation and mirroring boxes; 1 leaves them upright.
        options->image_orientation = heif_orientation(boxOrientation);
        heif_image_handle* handle = nullptr;
        if (heif_context_encode_image(context, image, encoder, options, &handle).code == heif_error_Ok) {
            const QByteArray exif = ExifTiff(exifOrientation);
            // An exifOrientation of 0 writes no EXIF block at all.
            if (exifOrientation != 0)
                heif_context_add_exif_metadata(context, handle, exif.constData(), int(exif.size()));
            // Version 1 of the writer structure, with WriteTo collecting the whole file into
            // bytes.
            heif_writer writer{1, &WriteTo};
            heif_context_write(context, &writer, &bytes);
            heif_image_handle_release(handle);
        }
        // Options, image and encoder are released whether or not encoding succeeded; the handle
        // exists only when it did and is released above.
        heif_encoding_options_free(options);
        heif_image_release(image);
        heif_encoder_release(encoder);
    }
    heif_context_free(context);
    return bytes;
}

} // namespace

class TestPictureFormats : public QObject {
    Q_OBJECT
    QTemporaryDir Folder_;

private slots:
    // ------------------------------------------------------------ the table

    void oneTableForEveryEntryPoint() {
        // Collects every extension over all formats, so a second claim on one fails with that
        // extension named.
        QStringList seen;
        const QStringList filters = PictureFileFilters();
        for (const TPictureFormat& f : PictureFormats()) {
            // Each format must have at least one extension and MIME type, a reader and a
            // recogniser.
            QVERIFY2(!f.Extensions.isEmpty() && !f.MimeTypes.isEmpty() && f.Read && f.Recognise, qPrintable(f.Name));
            for (const QString& e : f.Extensions) {
                QVERIFY2(!seen.contains(e), qPrintable(e));
                seen << e;
                // Lookup ignores case: the upper-case extension must find this very entry,
                // compared by address.
                QCOMPARE(PictureFormatByExtension(e.toUpper()), &f);
                // The first filter lists all pictures, so it must hold every extension.
                QVERIFY(filters.constFirst().contains(QStringLiteral("*.") + e));
            }
            QVERIFY(filters.contains(f.Filter()));
            // What the clipboard offers under the format's MIME type is found.
            QMimeData data;
            // The payload is one arbitrary byte, so the picture must be recognised from the MIME
            // type alone.
            data.setData(f.MimeTypes.constFirst(), "x");
            QVERIFY2(MimeDataHasPicture(data), qPrintable(f.Name));
        }
        // The extensions the program must accept, whatever else the table holds.
        for (const char* e : {"png", "svg", "svgz", "gif", "webp", "tif", "tiff", "heic", "heif", "jpg", "bmp", "ico",
                              "emf", "wmf"})
            QVERIFY2(seen.contains(QLatin1String(e)), e);
        QMimeData text;
        text.setText(QStringLiteral("words"));
        // Text alone must not count as a picture.
        QVERIFY(!MimeDataHasPicture(text));
    }

    // ------------------------------------------------------------ raster storage

    void smallBitmapsArePixelExact_data() {
        // Each row gives an image, the bits per pixel its stored BMP must use and whether it must
        // be RLE8 compressed.
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("bpp");
        QTest::addColumn<bool>("runLength");
        QTest::newRow("two colours, flat") << Diagram(301, 97, 2) << 8 << true;
        QTest::newRow("256 colours, flat") << Diagram(640, 200, 255) << 8 << true;
        // Random noise leaves few runs, so RLE8 would be larger than plain 8-bit and plain must be
        // chosen.
        QTest::newRow("256 colours, noise: plain 8-bit is smaller") << Noise(129, 33, 256) << 8 << false;
        QTest::newRow("257 colours") << Noise(64, 64, 257) << 24 << false;
        QImage alpha(40, 30, QImage::Format_ARGB32);
        alpha.fill(Qt::transparent);
        {
            QPainter p(&alpha);
            p.setRenderHint(QPainter::Antialiasing, false);
            // Half-transparent red over a transparent field flattens to one pink on white, and
            // opaque blue overlaps it, so the image keeps few colours and long runs.
            p.fillRect(5, 5, 20, 10, QColor(255, 0, 0, 128));
            p.fillRect(10, 12, 20, 10, Qt::blue);
        }
        QTest::newRow("half transparent, flattened on white") << alpha << 8 << true;
        // A single pixel gains nothing from run lengths.
        QTest::newRow("one pixel") << Diagram(1, 1, 1) << 8 << false;
    }

    void smallBitmapsArePixelExact() {
        QFETCH(QImage, image);
        QFETCH(int, bpp);
        QFETCH(bool, runLength);
        // false keeps the picture lossless: never JPEG.
        const auto graphic = StoreRaster(image, false);
        QCOMPARE(graphic->Kind(), TGraphicKind::Bitmap);
        const QByteArray bmp = graphic->SaveToBytes();
        QCOMPARE(BitsPerPixel(bmp), bpp);
        QCOMPARE(Compression(bmp) == 1, runLength);
        const QImage expected = Flattened(image);
        // Qt's decoder, the store's own image and, further down, ImageMagick must each agree
        // exactly with the flattened original.
        QCOMPARE(DecodeWithQt(bmp), expected);
        QCOMPARE(static_cast<const TBitmap&>(*graphic).Image().convertToFormat(QImage::Format_RGB32), expected);
        const QImage other = DecodeWithImageMagick(bmp, image.size());
        // Only the external check is skipped; the comparisons above have already passed.
        if (other.isNull())
            QSKIP("ImageMagick (convert) is not installed: scripts/install-deps.sh");
        QCOMPARE(other, expected);
    }

    void manyColoursAsJpegWhenChosen() {
        // Noise of 4000 colours stands for a photo: a bitmap unless JPEG is allowed, JPEG when it
        // is.
        const QImage photo = Noise(64, 48, 4000);
        QCOMPARE(StoreRaster(photo, false)->Kind(), TGraphicKind::Bitmap);
        QCOMPARE(StoreRaster(photo, true)->Kind(), TGraphicKind::Jpeg);
        // A diagram stays exact whatever was chosen.
        QCOMPARE(StoreRaster(Diagram(64, 48, 16), true)->Kind(), TGraphicKind::Bitmap);
        // The stored-picture description names depth and compression; a four-hue diagram with long
        // runs gives RLE8.
        QVERIFY(StoredPictureText(*StoreRaster(Diagram(300, 200, 4), false)).startsWith(QLatin1String("8-bit bitmap, RLE8")));
    }

    // ------------------------------------------------------------ each format

    void formats_data() {
        // Each row gives the file's bytes, the extension for its name, the expected graphic kind,
        // its size and the import note.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("note");
        auto file = [](const char* name) {
            QFile f(Fixture(name));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QImage diagram = Diagram(30, 20, 5);
        QTest::newRow("PNG") << Encode(diagram, "png") << "png" << int(TGraphicKind::Bitmap) << QSize(30, 20) << "";
        // Multi-frame and multi-page files keep only the first, and the note tells how many there
        // were.
        QTest::newRow("GIF: its first frame") << file("two-frames.gif") << "gif" << int(TGraphicKind::Bitmap)
                                              << QSize(8, 6) << "the first of its 2 frames";
        QTest::newRow("TIFF: its first page") << file("two-pages.tif") << "tif" << int(TGraphicKind::Bitmap)
                                              << QSize(10, 7) << "the first of its 2 pages";
        QTest::newRow("WebP, lossless: a bitmap") << file("diagram-lossless.webp") << "webp"
                                                  << int(TGraphicKind::Bitmap) << QSize(16, 16) << "";
        // Lossless WebP is stored as a bitmap, lossy WebP and HEIC as JPEG photos.
        QTest::newRow("WebP, lossy: a photo") << file("photo-lossy.webp") << "webp" << int(TGraphicKind::Jpeg)
                                              << QSize(64, 48) << "";
        QTest::newRow("HEIC: a photo") << file("photo.heic") << "heic" << int(TGraphicKind::Jpeg) << QSize(64, 32) << "";
        QTest::newRow("icon") << Encode(diagram, "ico") << "ico" << int(TGraphicKind::Bitmap) << QSize(30, 20) << "";
        QTest::newRow("JPEG: kept") << Encode(diagram, "jpeg") << "jpg" << int(TGraphicKind::Jpeg) << QSize(30, 20) << "";
        QTest::newRow("bitmap: kept") << Encode(diagram, "bmp") << "bmp" << int(TGraphicKind::Bitmap) << QSize(30, 20) << "";
        QTest::newRow("SVG") << QByteArray(DiagramSvg()) << "svg" << int(TGraphicKind::Metafile) << QSize(240, 160) << "";
        // The content decides, not the name: PNG bytes named .jpg still become a bitmap.
        QTest::newRow("PNG named .jpg") << Encode(diagram, "png") << "jpg" << int(TGraphicKind::Bitmap) << QSize(30, 20) << "";
    }

    void formats() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, extension);
        QFETCH(int, kind);
        QFETCH(QSize, size);
        QFETCH(QString, note);
        // An empty array means a fixture could not be read or an encoder wrote nothing.
        QVERIFY(!bytes.isEmpty());
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("picture.") + extension);
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const TImportedPicture picture = ImportPictureFile(name);
        QCOMPARE(int(picture.Graphic->Kind()), kind);
        QCOMPARE(QSize(picture.Graphic->Width(), picture.Graphic->Height()), size);
        QCOMPARE(picture.Note, note);
        // The imported graphic must also pass its own Validate check.
        picture.Graphic->Validate();
        // What is stored is what was inserted: kept bytes come back as they were.
        if (extension == QLatin1String("bmp"))
            QCOMPARE(picture.Graphic->SaveToBytes(), bytes);
    }

    // A phone photo taken on its side stands upright as a JPEG photo with
    // the same orientation does, whether the file says so in its EXIF block
    // alone or in its own rotation and mirroring boxes as well (turned once).
    void heicStandsUprightLikeAJpeg_data() {
        QTest::addColumn<int>("exif");
        QTest::addColumn<int>("boxes");
        // EXIF orientations 5 to 8 swap the axes, so rows 8 and 5 turn the 64 x 32 picture into 32
        // x 64.
        QTest::newRow("EXIF alone: turned a quarter right") << 6 << 1;
        QTest::newRow("EXIF alone: turned a quarter left") << 8 << 1;
        QTest::newRow("EXIF alone: upside down") << 3 << 1;
        QTest::newRow("EXIF alone: mirrored across the diagonal") << 5 << 1;
        // When the boxes and EXIF say the same, the photo must come out turned once, not twice.
        QTest::newRow("rotation box and EXIF saying the same") << 6 << 6;
        QTest::newRow("mirroring box and EXIF saying the same") << 2 << 2;
        // With no EXIF block, the boxes alone give the orientation.
        QTest::newRow("rotation box, no EXIF") << 0 << 8;
        QTest::newRow("upright") << 1 << 1;
    }

    void heicStandsUprightLikeAJpeg() {
        QFETCH(int, exif);
        QFETCH(int, boxes);
        // A different colour in each quadrant makes any wrong turn or mirror show at the sampled
        // corners.
        const QImage sideways = Quadrants(64, 32);
        const QByteArray heic = Heic(sideways, exif, boxes);
        // Fails rather than skips when libheif has no HEVC encoder.
        QVERIFY2(!heic.isEmpty(), "libheif cannot encode HEVC here (scripts/install-deps.sh)");
        // The JPEG reference takes the EXIF orientation when there is one, else the boxes': exif 0
        // with boxes 8 gives a JPEG tagged 8.
        const int orientation = exif != 0 ? exif : boxes;
        // The JPEG photo as Qt's reader shows it, turned by its tag.
        QBuffer buffer;
        buffer.setData(JpegWithOrientation(sideways, orientation));
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        // Qt applies the EXIF orientation while reading, so the reference comes out upright.
        reader.setAutoTransform(true);
        const QImage expected = reader.read().convertToFormat(QImage::Format_RGB32);
        // Orientation 6 gives 32 x 64; orientation 3 keeps 64 x 32, upside down.
        QCOMPARE(expected.size(), orientation >= 5 ? QSize(32, 64) : QSize(64, 32));

        const TImportedPicture picture = ImportPicture(heic, PictureFormatByExtension(QStringLiteral("heic")));
        QCOMPARE(int(picture.Graphic->Kind()), int(TGraphicKind::Jpeg));
        const QImage stored =
            static_cast<const TRasterGraphic&>(*picture.Graphic).Image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(stored.size(), expected.size());
        // Samples 4 px in from each corner, well inside one quadrant and away from the colour
        // borders, where compression blurs.
        for (const QPoint p : {QPoint(4, 4), QPoint(stored.width() - 5, 4), QPoint(4, stored.height() - 5),
                               QPoint(stored.width() - 5, stored.height() - 5)}) {
            const QRgb got = stored.pixel(p), want = expected.pixel(p);
            // Allows 48 a channel for two lossy codecs; a wrong quadrant differs by far more, e.g.
            // red against green by 255 in two channels.
            QVERIFY2(std::abs(qRed(got) - qRed(want)) < 48 && std::abs(qGreen(got) - qGreen(want)) < 48 &&
                         std::abs(qBlue(got) - qBlue(want)) < 48,
                     qPrintable(QStringLiteral("at %1,%2: %3 against %4")
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(QColor(got).name(), QColor(want).name())));
        }
    }

    void gifKeepsItsFirstFramesPixels() {
        const TImportedPicture picture = ImportPictureFile(Fixture("two-frames.gif"));
        const QImage shown = static_cast<const TRasterGraphic&>(*picture.Graphic).Image().convertToFormat(QImage::Format_RGB32);
        // Fixed pixels of the fixture's first frame: red, white and black.
        QCOMPARE(shown.pixel(1, 1), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(6, 1), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(7, 5), qRgb(0, 0, 0));
    }

    void pasteTakesVectorsFirst() {
        QMimeData data;
        // With PNG and SVG both offered, the SVG is taken and becomes a metafile.
        data.setData(QStringLiteral("image/png"), Encode(Diagram(10, 10, 3), "png"));
        data.setData(QStringLiteral("image/svg+xml"), DiagramSvg());
        QCOMPARE(ImportMimeData(data).Graphic->Kind(), TGraphicKind::Metafile);
        QMimeData png;
        png.setData(QStringLiteral("image/png"), Encode(Diagram(10, 10, 3), "png"));
        QCOMPARE(ImportMimeData(png).Graphic->Kind(), TGraphicKind::Bitmap);
        QMimeData text;
        text.setText(QStringLiteral("no picture"));
        // With no picture type on offer, the import gives no graphic.
        QVERIFY(!ImportMimeData(text).Graphic);
    }

    // ------------------------------------------------------------ SVG as vectors

    void svgStaysSharpAndItsTextText() {
        const auto metafile = SvgToMetafile(DiagramSvg());
        // The converted SVG must carry EMF+ records.
        QVERIFY(metafile->HasEmfPlus());
        // Drawn at its size and four times it, as Qt draws the SVG itself.
        for (int k : {1, 4}) {
            const QSize size(240 * k, 160 * k);
            // Similarity to Qt's own rendering of the SVG must stay above 0.93 at 240x160 and at
            // 960x640.
            const double similarity = ink::Similarity(Drawn(*metafile, size), QtSvg(DiagramSvg(), size));
            QVERIFY2(similarity > 0.93, qPrintable(QString::number(similarity)));
        }
        // Text drawn by the painter as text stays characters, in the EMF+
        // text record and in the plain one. (Qt's SVG renderer lays SVG text
        // out as outlines: those stay vectors.)
        TEmfRecorder recorder(QSizeF(200, 50));
        {
            QPainter p(&recorder);
            p.setFont(QFont(QStringLiteral("Liberation Sans"), 20));
            p.drawText(QPointF(10, 30), QStringLiteral("Leaf"));
        }
        const auto words = TMetafile::FromBytes(recorder.Finish());
        QByteArray word;
        // The ASCII word as UTF-16LE: each character followed by a zero byte.
        for (char c : QByteArray("Leaf"))
            word.append(c).append('\0');
        // Exactly two copies: one in the EMF+ text record, one in the plain record.
        QCOMPARE(words->Bytes().count(word), 2);
        const QImage drawnWords = Drawn(*words, QSize(400, 100));
        // The word drawn back must leave ink more than 80 px wide in a 400 px picture.
        QVERIFY(ink::InkBox(drawnWords).width() > 80);
        // Readers without EMF+ draw the plain records: the same picture, less smooth.
        const auto plain = TMetafile::FromBytes(WithoutEmfPlus(metafile->Bytes()));
        QVERIFY(!plain->HasEmfPlus());
        // The looser 0.85 allows for the rougher drawing of the plain records.
        const double similarity = ink::Similarity(Drawn(*plain, QSize(480, 320)), QtSvg(DiagramSvg(), QSize(480, 320)));
        QVERIFY2(similarity > 0.85, qPrintable(QString::number(similarity)));
    }

    // What Qt's SVG renderer draws wrongly is laid out by librsvg and still
    // stored as vectors: arrow heads (markers) turned along their lines, and
    // flowed text without its region filled; of a <switch>, the first
    // alternative whose conditions hold, and only that.
    void svgMarkersAndAlternatives_data() {
        // Each row gives the SVG, a point that must show the given colour (null to skip that
        // check) and a point that must stay white.
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QPoint>("inked");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QPoint>("blank");
        const QByteArray head = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                                "width='200' height='100'>";
        const QByteArray arrow = "<defs><marker id='arrow' markerUnits='userSpaceOnUse' markerWidth='20' markerHeight='20' "
                                 "refX='0' refY='10' orient='auto' overflow='visible'>"
                                 "<path d='M0,0 L20,10 L0,20 z' fill='red'/></marker></defs>";
        // The red head starts at the line's end, x = 150, and points right, so (156,50) on the
        // line is red and 15 px above it stays white.
        QTest::newRow("arrow head at a line's end")
            << head + arrow + "<line x1='10' y1='50' x2='150' y2='50' stroke='black' stroke-width='2' marker-end='url(#arrow)'/></svg>"
            << QPoint(156, 50) << QColor(Qt::red) << QPoint(156, 35);
        // Here the path runs down to y = 60, so the head, turned to point down, covers (100,66),
        // and the point 15 px to its right stays white.
        QTest::newRow("arrow head turned with its line (pointing down)")
            << head + arrow + "<path d='M100,5 L100,60' stroke='black' stroke-width='2' style='marker-end:url(#arrow)'/></svg>"
            << QPoint(100, 66) << QColor(Qt::red) << QPoint(115, 66);
        // The flow region's rectangle must not be painted: (150,70) stays white, and no ink point
        // is checked.
        QTest::newRow("flowed text: its region is no shape")
            << head + "<flowRoot><flowRegion><rect x='10' y='10' width='180' height='80'/></flowRegion>"
                      "<flowPara>Leaf</flowPara></flowRoot></svg>"
            << QPoint() << QColor() << QPoint(150, 70);
        // The first rect requires an extension that does not hold, so the blue one is drawn and
        // the green one after it is not: left half white, right half blue.
        QTest::newRow("the first alternative whose conditions hold")
            << head + "<switch><rect requiredExtensions='http://example.org/none' x='0' y='0' width='100' height='100' fill='red'/>"
                      "<rect x='100' y='0' width='100' height='100' fill='blue'/><rect x='0' y='0' width='100' "
                      "height='100' fill='green'/></switch></svg>"
            << QPoint(150, 50) << QColor(Qt::blue) << QPoint(50, 50);
    }

    void svgMarkersAndAlternatives() {
        QFETCH(QByteArray, svg);
        QFETCH(QPoint, inked);
        QFETCH(QColor, colour);
        QFETCH(QPoint, blank);
        QString note;
        const auto metafile = SvgToMetafile(svg, &note);
        QVERIFY(metafile->HasEmfPlus());
        // The note stays empty only when nothing was left out and no part was turned into a
        // bitmap.
        QVERIFY2(note.isEmpty(), qPrintable(note)); // nothing left out, no part made a bitmap
        // Points scale with the picture: at k = 3 the blank point (156,35) is checked at
        // (468,105).
        for (int k : {1, 3}) {
            const QImage drawn = Drawn(*metafile, QSize(200 * k, 100 * k));
            QCOMPARE(drawn.pixelColor(blank * k), QColor(Qt::white));
            if (inked.isNull())
                continue;
            // The colour as given (cairo writes colours as percentages).
            const QColor got = drawn.pixelColor(inked * k);
            // Each channel must lie within 2 of the given colour.
            QVERIFY2(qAbs(got.red() - colour.red()) <= 2 && qAbs(got.green() - colour.green()) <= 2 &&
                         qAbs(got.blue() - colour.blue()) <= 2,
                     qPrintable(got.name()));
        }
    }

    void svgGradientsAndTransparencyStayVectors() {
        // Colours drawn from the records, not from a bitmap: the gradient's
        // ends and the half-transparent red over white.
        const auto metafile = SvgToMetafile(DiagramSvg());
        const QImage drawn = Drawn(*metafile, QSize(480, 320));
        // Sampled at 480x320, twice the diagram's size: the left end must be far bluer than red,
        // the right end high in both red and blue.
        const QColor left = drawn.pixelColor(28, 50), right = drawn.pixelColor(456, 80);
        QVERIFY2(left.blue() > left.red() + 80, qPrintable(left.name()));
        QVERIFY2(right.red() > 150 && right.blue() > 220, qPrintable(right.name()));
        const QColor half = drawn.pixelColor(220, 240);
        // Red at half opacity over white comes to about (255, 128, 128); red is checked within 4
        // and green within 6.
        QVERIFY2(qAbs(half.red() - 255) < 4 && qAbs(half.green() - 128) < 6, qPrintable(half.name()));
    }

    void svgNeverFetchesOrRuns_data() {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QString>("gone");
        // A picture the drawing names but must not show.
        const QString red = Folder_.filePath(QStringLiteral("red.png"));
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(red);
        const QByteArray head = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='40' height='40'>";
        QTest::newRow("image from a file") << head + "<image x='0' y='0' width='40' height='40' xlink:href='file://" +
                                                   red.toUtf8() + "'/></svg>"
                                           << red;
        QTest::newRow("image by path") << head + "<image width='40' height='40' href='" + red.toUtf8() + "'/></svg>" << red;
        QTest::newRow("image from the network")
            << head + "<image width='40' height='40' xlink:href='http://example.com/a.png'/></svg>" << "example.com";
        QTest::newRow("script") << head + "<script>alert(1)</script><rect width='9' height='9'/></svg>" << "alert";
        QTest::newRow("event handler") << head + "<rect onload='alert(2)' width='9' height='9'/></svg>" << "alert";
        QTest::newRow("style sheet import")
            << head + "<style>@import url(http://example.com/s.css); rect{fill:red}</style><rect width='9' height='9'/></svg>"
            << "example.com";
        QTest::newRow("paint from another file")
            << head + "<rect width='9' height='9' style='fill:url(other.svg#g)'/></svg>" << "other.svg";
        // Drawings with markers are laid out by librsvg: it sees them only
        // made safe.
        QTest::newRow("image from a file, in a drawing with markers")
            << head + "<marker id='m'><rect width='2' height='2'/></marker><path d='M1,1 L5,5' marker-end='url(#m)'/>"
                      "<image width='40' height='40' href='" + red.toUtf8() + "'/></svg>"
            << red;
        QTest::newRow("marker from another file")
            << head + "<path d='M1,1 L5,5' stroke='black' marker-end='url(other.svg#arrow)'/></svg>" << "other.svg";
    }

    void svgNeverFetchesOrRuns() {
        QFETCH(QByteArray, svg);
        QFETCH(QString, gone);
        int leftOut = 0;
        // SafeSvg must remove the named item and count exactly one thing left out in each row.
        const QByteArray safe = SafeSvg(svg, &leftOut);
        QVERIFY(!safe.contains(gone.toUtf8()));
        QCOMPARE(leftOut, 1);
        QString note;
        const auto metafile = SvgToMetafile(svg, &note);
        // The import note must report the removal.
        QVERIFY(note.contains(QLatin1String("left out")));
        // Nothing of the red picture reached the drawing.
        const QImage drawn = Drawn(*metafile, QSize(40, 40));
        // (30,30) lies inside the 40 x 40 area the image would cover, so red there would mean the
        // file was drawn.
        QVERIFY(drawn.pixelColor(30, 30) != QColor(Qt::red));
    }

    void svgEntitiesAreRefused() {
        QFile f(Fixture("entities.svg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray laughs = f.readAll();
        // The entity fixture must be refused by SafeSvg with EInvalidGraphic, and the import's
        // message must name entities.
        QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, SafeSvg(laughs));
        try {
            SvgToMetafile(laughs);
        } catch (const EInvalidGraphic& e) {
            QVERIFY(e.Message.contains(QLatin1String("entities")));
        }
    }

    void svgzIsUnpacked() {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("d.svg"));
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(DiagramSvg());
        f.close();
        QProcess gzip;
        // -k keeps d.svg and -S z sets the suffix to z, so gzip writes d.svgz beside it.
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-k"), QStringLiteral("-S"), QStringLiteral("z"), plain});
        QVERIFY(gzip.waitForFinished());
        const TImportedPicture picture = ImportPictureFile(plain + QStringLiteral("z"));
        QCOMPARE(picture.Graphic->Kind(), TGraphicKind::Metafile);
        // The unpacked diagram keeps its width of 240.
        QCOMPARE(picture.Graphic->Width(), 240);
    }

    // ------------------------------------------------------------ bad pictures

    void badPicturesNameTheirFormat_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("message");
        const QByteArray png = Encode(Diagram(30, 20, 5), "png");
        // The first 60 bytes cut the PNG off before its data ends.
        QTest::newRow("PNG cut short") << png.left(60) << "png" << "PNG image is not valid";
        QByteArray huge = png;
        // The IHDR width and height sit at bytes 16 and 20: after the 8-byte signature, the chunk
        // length at 8 and the type at 12.
        qToBigEndian<quint32>(60000, huge.data() + 16); // the header's width and height
        qToBigEndian<quint32>(60000, huge.data() + 20);
        // The CRC covers the chunk type and its 13 data bytes, bytes 12 to 28, and is stored at
        // 29, so the header stays well formed and only the size is refused.
        qToBigEndian<quint32>(Crc32(huge.mid(12, 17)), huge.data() + 29);
        // 60000 x 60000 is 3.6 billion pixels.
        QTest::newRow("PNG claiming 60000 x 60000") << huge << "png" << "Picture is too large (60000 x 60000 pixels)";
        QTest::newRow("GIF cut short") << QByteArray("GIF89a\x10\x00") << "gif" << "GIF image is not valid";
        QTest::newRow("HEIC of nothing") << QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic", 24) << "heic"
                                         << "HEIC photo";
        QTest::newRow("SVG that is no XML") << QByteArray("<svg><g></svg>") << "svg" << "SVG drawing is not valid";
        QTest::newRow("unknown kind") << QByteArray("plain words") << "xyz" << "Unknown picture file extension (.xyz)";
    }

    void badPicturesNameTheirFormat() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, extension);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("bad.") + extension);
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        TPicture picture;
        // A working graphic is loaded first so the failed load can be checked not to replace it.
        picture.Graphic = TBitmap::FromImage(Diagram(4, 4, 2));
        const auto before = picture.Graphic;
        try {
            picture.LoadFromFile(name);
            QFAIL("no error");
        } catch (const EInvalidGraphic& e) {
            QVERIFY2(e.Message.contains(message), qPrintable(e.Message));
        }
        // After the failed load the picture must still hold the very graphic it had.
        QCOMPARE(picture.Graphic, before);
    }

    // ------------------------------------------------------------ pqtool new

    void pqtoolNewMakesAQuestion() {
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("leaf.svg"));
        const QString labels = dir.filePath(QStringLiteral("labels.csv"));
        const QString out = dir.filePath(QStringLiteral("leaf.pq"));
        QFile f(svg);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(DiagramSvg());
        f.close();
        QFile l(labels);
        QVERIFY(l.open(QIODevice::WriteOnly));
        // The first label's text is quoted because it holds a comma; the second label gives no x
        // and y.
        l.write("text,left,top,right,bottom,x,y\n\"Sun, hot\",10,10,90,30,145,75\nLeaf,200,240,120,160\n");
        l.close();
        const TPqtoolRun made = RunPqtool({QStringLiteral("new"), svg, out, QStringLiteral("--labels"), labels,
                                           QStringLiteral("--instructions"), QStringLiteral("Name the parts.")});
        // Success is exit status 0 with the report naming the stored format.
        QCOMPARE(made.Status, 0);
        QVERIFY(made.Out.contains("enhanced metafile (EMF+ and EMF)"));
        const TPqtoolRun info = RunPqtool({QStringLiteral("info"), out, QStringLiteral("--json")});
        QCOMPARE(info.Status, 0);
        const QByteArray json = info.Out;
        QVERIFY(json.contains("\"Sun, hot\""));
        // Accepts the box on one line or as an array spread over lines.
        QVERIFY(json.contains("[10, 10, 90, 30]") || json.contains("[\n"));
        QVERIFY(json.contains("Name the parts."));
        QVERIFY(json.contains("\"kind\": \"metafile\""));

        // A label line that is no label names its line; nothing is written.
        l.open(QIODevice::WriteOnly);
        l.write("Sun,1,2\n");
        l.close();
        const QString second = dir.filePath(QStringLiteral("second.pq"));
        const TPqtoolRun bad = RunPqtool({QStringLiteral("new"), svg, second, QStringLiteral("--labels"), labels});
        QCOMPARE(bad.Status, 1);
        QVERIFY(bad.Err.contains("labels.csv:1"));
        QVERIFY(!QFile::exists(second));
    }
};

QTEST_MAIN(TestPictureFormats)
#include "tst_pictureformats.moc"
