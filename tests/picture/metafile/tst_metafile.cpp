// The metafile players (placeable WMF, EMF, EMF+ in comments) through the
// picture layer, checked on pixels; and the guard that keeps text the glyph
// cache cannot make away from it.

#include "MetafileBuilders.h"

#include "platform/Errors.h"
#include "picture/Picture.h"
#include "picture/metafile/EmfPlayer.h"
#include "picture/metafile/RecordReader.h"
#include "platform/TextGuard.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRawFont>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <limits>
#include <QPainter>
#include <QtTest>

using namespace fixture;
using scn::TextDrawing;

Q_DECLARE_METATYPE(scn::TextDrawing)

namespace {

QImage White(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage DrawGraphic(const TGraphic& g, int w, int h) {
    QImage image = White(w, h);
    QPainter p(&image);
    g.Draw(p, QRectF(0, 0, w, h));
    return image;
}

// The bounding box of the pixels darker than mid grey.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

QByteArray ReadData(const QString& name) {
    QFile f(QStringLiteral(METAFILE_DATA_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}


// ---- small records of the enhanced metafile and EMF+ formats

// A 16-bit poly record: bounds, count, points.
QByteArray Poly16(std::initializer_list<QPoint> points) {
    QByteArray b = Ints({0, 0, 0, 0, qint64(points.size())});
    for (const QPoint& p : points) {
        Put16(b, p.x());
        Put16(b, p.y());
    }
    return b;
}

// A bottom-up 24-bit DIB header and its bits for w x 1 pixels.
QByteArray DibRow(std::initializer_list<QColor> colours, QByteArray& bits) {
    QByteArray header = Ints({40, qint64(colours.size()), 1});
    Put16(header, 1);
    Put16(header, 24);
    header += Ints({0, 0, 0, 0, 0, 0});
    bits.clear();
    for (const QColor& c : colours)
        bits.append(char(c.blue())).append(char(c.green())).append(char(c.red()));
    while (bits.size() % 4)
        bits.append('\0');
    return header;
}

QByteArray StretchDibits(QRect dest, std::initializer_list<QColor> colours) {
    QByteArray bits;
    const QByteArray header = DibRow(colours, bits);
    QByteArray b = Ints({0, 0, 0, 0, dest.x(), dest.y(), 0, 0, qint64(colours.size()), 1});
    b += Ints({80, header.size(), 80 + header.size(), bits.size(), 0, 0x00CC0020, dest.width(), dest.height()});
    return b + header + bits;
}

// StretchDIBits of a 32-bit bitmap with a 56-byte info header (V3: the
// colour masks, alpha included, inside the header), one row of pixels.
QByteArray StretchDibitsV3(QRect dest, std::initializer_list<QColor> colours) {
    QByteArray header = Ints({56, qint64(colours.size()), 1});
    Put16(header, 1);
    Put16(header, 32);
    header += Ints({3, 0, 0, 0, 0, 0, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000});
    QByteArray bits;
    for (const QColor& c : colours)
        bits.append(char(c.blue())).append(char(c.green())).append(char(c.red())).append(char(0xFF));
    QByteArray b = Ints({0, 0, 0, 0, dest.x(), dest.y(), 0, 0, qint64(colours.size()), 1});
    b += Ints({80, header.size(), 80 + header.size(), bits.size(), 0, 0x00CC0020, dest.width(), dest.height()});
    return b + header + bits;
}

// EXTCREATEFONTINDIRECTW parameters: a Liberation Sans font in the slot,
// height logical units high (negative: the character height).
// escapement: tenths of a degree; width: the average character width (0:
// the font's own).
QByteArray FontRecord(int slot, int height, int escapement = 0, int width = 0) {
    QByteArray font = Ints({slot, height, width, escapement, escapement, 400, 0, 0, 0, 0});
    const QString face = QStringLiteral("Liberation Sans");
    for (QChar c : face)
        Put16(font, c.unicode());
    font.append(QByteArray(64 - 2 * face.size(), '\0'));
    return font;
}

// EXTTEXTOUTW parameters; dx: the advances (none: the font's own); rect:
// the opaque and clipping rectangle (left, top, right, bottom).
QByteArray TextW(QPoint at, const QString& text, int options = 0, std::initializer_list<int> dx = {},
                 QRect rect = QRect()) {
    QByteArray b = Ints({0, 0, 0, 0, 1});
    PutF(b, 1);
    PutF(b, 1);
    const qsizetype offDx = dx.size() ? 76 + (2 * text.size() + 3) / 4 * 4 : 0;
    const QRect r = rect.isNull() ? QRect(QPoint(0, 0), QPoint(-1, -1)) : rect;
    b += Ints({at.x(), at.y(), text.size(), 76, options, r.left(), r.top(), r.right() + 1, r.bottom() + 1, offDx});
    for (QChar c : text)
        Put16(b, c.unicode());
    while (b.size() % 4)
        b.append('\0');
    for (int d : dx)
        Put32(b, d);
    return b;
}

// The glyph indexes of text in Liberation Sans, as units of a string.
QString GlyphIndexes(const QString& text) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(64);
    QString units;
    for (quint32 glyph : QRawFont::fromFont(font).glyphIndexesForString(text))
        units += QChar(char16_t(glyph));
    return units;
}

// An extended pen: style, width, colour, user dashes.
QByteArray ExtPen(int slot, quint32 style, int width, QColor c, std::initializer_list<int> dashes = {}) {
    QByteArray b = Ints({slot, 0, 0, 0, 0, style, width, 0, ColorRef(c), 0, qint64(dashes.size())});
    for (int d : dashes)
        Put32(b, d);
    return b;
}

QByteArray Xform(float m11, float m12, float m21, float m22, float dx, float dy) {
    QByteArray b;
    for (float f : {m11, m12, m21, m22, dx, dy})
        PutF(b, f);
    return b;
}

// A 32 x 32 bitmap in quarters: red, blue above; green, yellow below.
QByteArray Quarters() {
    return Dib24(32, 32, [](int x, int y) {
        return y < 16 ? QColor(x < 16 ? Qt::red : Qt::blue) : QColor(x < 16 ? Qt::green : Qt::yellow);
    });
}

// A 32 x 32 mask whose left half is set.
QByteArray LeftHalfMask() {
    return MonoDib(32, 32, [](int x, int) { return x < 16; });
}

// The source and mask bitmaps after a record's fixed part of fixed bytes:
// their header offsets and sizes (a 24-bit source's header is 40 bytes, a
// monochrome mask's 48 with its two colours), then the bitmaps.
struct BlitBitmaps {
    QByteArray SourceFields, MaskFields, Data;
};
BlitBitmaps Bitmaps(qsizetype fixed, const QByteArray& source, const QByteArray& mask) {
    BlitBitmaps b;
    const qsizetype at = 8 + fixed;
    b.SourceFields = Ints({at, 40, at + 40, source.size() - 40});
    const qsizetype maskAt = at + source.size();
    b.MaskFields = mask.isEmpty() ? Ints({0, 0, 0, 0}) : Ints({maskAt, 48, maskAt + 48, mask.size() - 48});
    b.Data = source + mask;
    return b;
}

// MASKBLT parameters: the 32 x 32 quarters at dest with a mask (or none).
QByteArray MaskBlt(QPoint dest, quint32 rop4, const QByteArray& mask) {
    const BlitBitmaps b = Bitmaps(120, Quarters(), mask);
    return Ints({0, 0, 0, 0, dest.x(), dest.y(), 32, 32, rop4, 0, 0}) + Xform(1, 0, 0, 1, 0, 0) + Ints({0xFFFFFF, 0}) +
           b.SourceFields + Ints({0, 0, 0}) + b.MaskFields + b.Data;
}

// PLGBLT parameters: the 32 x 32 quarters onto a parallelogram.
QByteArray PlgBlt(QPoint upperLeft, QPoint upperRight, QPoint lowerLeft, const QByteArray& mask) {
    const BlitBitmaps b = Bitmaps(132, Quarters(), mask);
    return Ints({0, 0, 0, 0, upperLeft.x(), upperLeft.y(), upperRight.x(), upperRight.y(), lowerLeft.x(),
                 lowerLeft.y(), 0, 0, 32, 32}) +
           Xform(1, 0, 0, 1, 0, 0) + Ints({0xFFFFFF, 0}) + b.SourceFields + Ints({0, 0, 0}) + b.MaskFields + b.Data;
}

QByteArray Emf(const EmfBuilder& records) { return records.Build(QRect(0, 0, 192, 96), 5080, 2540); }

// STRETCHBLT parameters: the source rectangle of a bitmap (its header of
// 40 bytes and colours colours, then its bits) into dest, with a raster
// operation.
QByteArray StretchBlt(QRect dest, QRect source, quint32 rop, const QByteArray& dib, int colours) {
    const qint64 cbBmi = 40 + 4 * colours;
    return Ints({0, 0, 0, 0, dest.x(), dest.y(), dest.width(), dest.height(), rop, source.x(), source.y()}) +
           Xform(1, 0, 0, 1, 0, 0) +
           Ints({0xFFFFFF, 0, 108, cbBmi, 108 + cbBmi, dib.size() - cbBmi, source.width(), source.height()}) + dib;
}

// The bytes of an image saved as PNG.
QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}


// A placeable metafile two inches by one at 96 units per inch: drawn at
// 192 x 96 pixels, logical units are pixels.
QByteArray Wmf(const WmfBuilder& records) { return records.Build(QRect(0, 0, 192, 96), 96); }

// An EMF+ texture brush object: a tile of 2 x 2 colours (rows from the top),
// each a block of 2 x 2 32-bit pixels (so that smoothing keeps the middle of
// each block pure), each pixel eight units wide through the brush's transform.
QByteArray TextureBrushObject(int slot, const QList<QColor>& colours, int wrap) {
    QByteArray image = Ints({0xDBC01002, 1, 4, 4, 16, 0x0026200A, 0});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const QColor c = colours[(y / 2) * 2 + x / 2];
            image.append(char(c.blue())).append(char(c.green())).append(char(c.red())).append(char(0xFF));
        }
    return Plus(0x4008, 0x0100 | slot, Ints({0xDBC01002, 2, 0x02, wrap}) + Floats({8, 0, 0, 8, 0, 0}) + image);
}

// The optional blend of a gradient brush: positions, then colours or factors.
QByteArray BlendColours(std::initializer_list<float> at, const QList<QColor>& colours) {
    QByteArray b = Ints({qint64(at.size())}) + Floats(at);
    for (const QColor& c : colours)
        b += Ints({Argb(c)});
    return b;
}
QByteArray BlendFactors(std::initializer_list<float> at, std::initializer_list<float> factors) {
    return Ints({qint64(at.size())}) + Floats(at) + Floats(factors);
}

// An EMF+ linear gradient brush object along the rectangle, its brush
// flags (0x02 transform, 0x04 preset colours, 0x08/0x10 factors across/down,
// 0x80 gamma) and the optional data they announce.
QByteArray LinearBrushObject(int slot, QRectF rect, QColor start, QColor end, int flags, const QByteArray& optional = {}) {
    return Plus(0x4008, 0x0100 | slot, Ints({0xDBC01002, 4, flags, 4}) +
                                           Floats({float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height())}) +
                                           Ints({Argb(start), Argb(end), 0, 0}) + optional);
}

// An EMF+ path gradient brush object: its boundary (point count and points,
// or with flag 0x01 a path's size and the path), centre, colours, and the
// optional data its flags announce (0x04 preset colours, 0x40 focus scales).
QByteArray PathBrushObject(int slot, int flags, QColor centre, QPointF at, const QList<QColor>& surround,
                           const QByteArray& boundary, const QByteArray& optional = {}) {
    QByteArray b = Ints({0xDBC01002, 3, flags, 4, Argb(centre)}) + Floats({float(at.x()), float(at.y())}) +
                   Ints({qint64(surround.size())});
    for (const QColor& c : surround)
        b += Ints({Argb(c)});
    return Plus(0x4008, 0x0100 | slot, b + boundary + optional);
}

// The metafile with a header of size bytes as later writers lay it out: the
// pixel-format fields, the micrometres and a description at descriptionAt
// (0: none), the records after it.
QByteArray WithHeader(const QByteArray& emf, int size, QSize micrometres, int descriptionAt = 0,
                      const QString& description = {}) {
    QByteArray header = emf.left(88) + Ints({0, 0, 0, micrometres.width(), micrometres.height()});
    header.resize(std::max(size, 108), '\0');
    if (descriptionAt) {
        QByteArray text;
        for (QChar c : description)
            Put16(text, c.unicode());
        header.replace(descriptionAt, text.size(), text);
        qToLittleEndian<quint32>(quint32(description.size()), header.data() + 60);
        qToLittleEndian<quint32>(quint32(descriptionAt), header.data() + 64);
    }
    header.resize(size);
    qToLittleEndian<quint32>(quint32(size), header.data() + 4);
    QByteArray whole = header + emf.mid(88);
    qToLittleEndian<quint32>(quint32(whole.size()), whole.data() + 48);
    return whole;
}

// The fixture of the running data row seeds the picture fuzzer (kind byte 2:
// metafile) and the comparison with LibreOffice (tools/compare-metafiles),
// when their folders are named. False when a file cannot be written.
bool KeepFixture(const QByteArray& bytes, const QString& kind) {
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")),
                                                                            QStringLiteral("-"));
    for (const auto& [variable, prefix, suffix] : {std::tuple{"SCENARA_SEED_DIR", QByteArray(1, '\2'), QString()},
                                                   std::tuple{"SCENARA_METAFILE_DIR", QByteArray(), "." + kind}}) {
        const QString folder = qEnvironmentVariable(variable);
        if (folder.isEmpty())
            continue;
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(kind + "-" + name + suffix));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(prefix + bytes);
    }
    return true;
}

struct Probe {
    QPoint At;
    QColor Colour;
};
using Probes = QList<Probe>;

// The probes whose pixel is not their colour (within 8 per channel), named.
QString MissedProbes(const QImage& image, const Probes& probes) {
    QStringList missed;
    for (const Probe& probe : probes) {
        const QColor c = image.pixelColor(probe.At);
        if (std::abs(c.red() - probe.Colour.red()) > 8 || std::abs(c.green() - probe.Colour.green()) > 8 ||
            std::abs(c.blue() - probe.Colour.blue()) > 8)
            missed << QStringLiteral("(%1, %2) is %3, not %4")
                          .arg(probe.At.x()).arg(probe.At.y()).arg(c.name(), probe.Colour.name());
    }
    return missed.join(QStringLiteral("; "));
}

} // namespace

Q_DECLARE_METATYPE(Probes)

namespace {
} // namespace

class TestMetafile : public QObject {
    Q_OBJECT
private slots:
    void recordReader_data();
    void recordReader();
    void textDrawingChoice_data();
    void textDrawingChoice();
    void outlinesLookLikeGlyphs_data();
    void outlinesLookLikeGlyphs();
    void hugeGlyphMetafileDrawn();
    void enhancedRecords_data();
    void enhancedRecords();
    void windowsRecords_data();
    void windowsRecords();
    void hatchGapsTakeTheBackColour();
    void enhancedTextAlignment_data();
    void enhancedTextAlignment();
    void enhancedDashes();
    void glyphIndexText_data();
    void glyphIndexText();
    void textInPaths_data();
    void textInPaths();
    void windowsMetafileTextStaysCharacters();
    void textSpacing_data();
    void textSpacing();
    void textAdvancesDown_data();
    void textAdvancesDown();
    void textUprightOnTurnedPages_data();
    void textUprightOnTurnedPages();
    void plainPenDashes_data();
    void plainPenDashes();
    void headerVariants_data();
    void headerVariants();
    void hugeBitmapRecordRefused();
    void glyphTextWithNoKnownGlyph();
    void textPastTheFrame();
    void opaqueTextUnderWorldTransform_data();
    void opaqueTextUnderWorldTransform();
    void repaintCopiesThePlayedPicture_data();
    void repaintCopiesThePlayedPicture();
    void repaintOnWhite_data();
    void repaintOnWhite();
    void realFilesLikeLibreOffice_data();
    void realFilesLikeLibreOffice();
};

void TestMetafile::recordReader_data() {
    // One read from a record of the given bytes: its value, or how the
    // reader refuses it ("short": past the end, "not finite": NaN or an
    // infinity, which no player hands on).
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("read");
    QTest::addColumn<qlonglong>("at");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<double>("value");
    const QByteArray word = QByteArray::fromHex("78563412");
    auto floatBytes = [](quint32 bits) {
        QByteArray b;
        Put32(b, bits);
        return b;
    };
    QTest::newRow("u32 little-endian") << word << "u32" << 0LL << "value" << double(0x12345678);
    QTest::newRow("i32 negative") << QByteArray::fromHex("feffffff") << "i32" << 0LL << "value" << -2.0;
    QTest::newRow("i16 at the last two bytes") << word << "i16" << 2LL << "value" << double(0x1234);
    QTest::newRow("u16 one byte short") << word << "u16" << 3LL << "short" << 0.0;
    QTest::newRow("u32 one byte short") << word << "u32" << 1LL << "short" << 0.0;
    QTest::newRow("u8 just past the end") << word << "u8" << 4LL << "short" << 0.0;
    QTest::newRow("negative offset") << word << "u32" << -4LL << "short" << 0.0;
    QTest::newRow("empty record") << QByteArray() << "u8" << 0LL << "short" << 0.0;
    QTest::newRow("f32 one and a half") << floatBytes(0x3FC00000) << "f32" << 0LL << "value" << 1.5;
    QTest::newRow("f32 smallest subnormal") << floatBytes(1) << "f32" << 0LL << "value" << double(std::numeric_limits<float>::denorm_min());
    QTest::newRow("f32 NaN") << floatBytes(0x7FC00000) << "f32" << 0LL << "not finite" << 0.0;
    QTest::newRow("f32 negative NaN") << floatBytes(0xFFC00001) << "f32" << 0LL << "not finite" << 0.0;
    QTest::newRow("f32 infinity") << floatBytes(0x7F800000) << "f32" << 0LL << "not finite" << 0.0;
    QTest::newRow("f32 minus infinity") << floatBytes(0xFF800000) << "f32" << 0LL << "not finite" << 0.0;
    // Counts that overflow when multiplied by their size do not fit.
    QTest::newRow("count times size overflows") << word << "fits" << 0x4000000000000001LL << "value" << 0.0;
    QTest::newRow("count that fits") << word << "fits" << 2LL << "value" << 1.0;
    QTest::newRow("part past the end") << word << "part" << 2LL << "short" << 0.0;
    QTest::newRow("part to the end") << word << "part" << 0LL << "value" << 4.0;
}

void TestMetafile::recordReader() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, read);
    QFETCH(qlonglong, at);
    QFETCH(QString, outcome);
    QFETCH(double, value);
    const TRecordReader r(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    QString got = QStringLiteral("value");
    double v = 0;
    try {
        if (read == QLatin1String("u8"))
            v = r.U8(at);
        else if (read == QLatin1String("u16"))
            v = r.U16(at);
        else if (read == QLatin1String("i16"))
            v = r.I16(at);
        else if (read == QLatin1String("u32"))
            v = r.U32(at);
        else if (read == QLatin1String("i32"))
            v = r.I32(at);
        else if (read == QLatin1String("f32"))
            v = r.F32(at);
        else if (read == QLatin1String("fits"))
            v = r.Fits(0, quint64(at), 2); // at: the count of 2-byte items
        else
            v = r.Part(at, 4).Size(); // a part of four bytes from at
    } catch (const TShortRecord&) {
        got = QStringLiteral("short");
    } catch (const TNotFinite&) {
        got = QStringLiteral("not finite");
    }
    QCOMPARE(got, outcome);
    if (outcome == QLatin1String("value"))
        QCOMPARE(v, value);
}

void TestMetafile::textDrawingChoice_data() {
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<double>("pixelSize");
    QTest::addColumn<double>("stretch");
    QTest::addColumn<TextDrawing>("expected");
    const QTransform identity;
    QTest::newRow("ordinary text") << identity << 16.0 << 100.0 << TextDrawing::Glyphs;
    QTest::newRow("rotated") << QTransform().rotate(30) << 16.0 << 100.0 << TextDrawing::Glyphs;
    QTest::newRow("printer scale") << QTransform::fromScale(6.25, 6.25) << 16.0 << 100.0 << TextDrawing::Glyphs;
    QTest::newRow("large heading") << identity << 400.0 << 100.0 << TextDrawing::Outlines;
    QTest::newRow("wide stretch") << identity << 12.0 << 4000.0 << TextDrawing::Outlines;
    // The fuzzed metafile: a window one unit wide stretched over the picture.
    QTest::newRow("one axis far stretched") << QTransform::fromScale(192, 96.0 / 714) << 12.0 << 100.0
                                            << TextDrawing::Outlines;
    QTest::newRow("thinner than a pixel") << QTransform::fromScale(1, 0.01) << 16.0 << 100.0 << TextDrawing::Outlines;
    QTest::newRow("perspective") << QTransform(1, 0, 0.001, 0, 1, 0, 0, 0, 1) << 16.0 << 100.0 << TextDrawing::Outlines;
    QTest::newRow("larger than any page") << QTransform::fromScale(1000, 1000) << 64.0 << 100.0 << TextDrawing::LeftOut;
    QTest::newRow("font height near the limit") << identity << 2147483647.0 << 100.0 << TextDrawing::LeftOut;
    QTest::newRow("collapsed axis") << QTransform::fromScale(1, 0) << 16.0 << 100.0 << TextDrawing::LeftOut;
    QTest::newRow("not a number") << QTransform::fromScale(qQNaN(), 1) << 16.0 << 100.0 << TextDrawing::LeftOut;
    QTest::newRow("zero size") << identity << 0.0 << 100.0 << TextDrawing::LeftOut;
}

void TestMetafile::textDrawingChoice() {
    QFETCH(QTransform, transform);
    QFETCH(double, pixelSize);
    QFETCH(double, stretch);
    QFETCH(TextDrawing, expected);
    QCOMPARE(scn::TextDrawingFor(transform, pixelSize, stretch), expected);
}

void TestMetafile::outlinesLookLikeGlyphs_data() {
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("inRect");
    QTest::newRow("at a baseline") << 0 << false;
    QTest::newRow("centred in a box") << int(Qt::AlignCenter | Qt::TextSingleLine) << true;
    QTest::newRow("wrapped from the top left") << int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap) << true;
}

void TestMetafile::outlinesLookLikeGlyphs() {
    // Text too large for glyphs comes out where Qt's own drawing puts it.
    QFETCH(int, flags);
    QFETCH(bool, inRect);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(300);
    const QString text = QStringLiteral("Hi");
    const QRectF rect(20, 20, 560, 360);
    auto draw = [&](bool guarded) {
        QImage image = White(600, 400);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        if (inRect)
            guarded ? scn::DrawTextGuarded(p, rect, flags, text) : p.drawText(rect, flags, text);
        else
            guarded ? scn::DrawTextGuarded(p, QPointF(30, 300), text) : p.drawText(QPointF(30, 300), text);
        return image;
    };
    {
        QImage probe = White(1, 1);
        QPainter p(&probe);
        p.setFont(font);
        QCOMPARE(scn::TextDrawingFor(p), TextDrawing::Outlines);
    }
    const QRect plain = InkBox(draw(false)), guarded = InkBox(draw(true));
    QVERIFY(plain.width() > 100 && plain.height() > 100);
    for (int d : {plain.left() - guarded.left(), plain.top() - guarded.top(), plain.right() - guarded.right(),
                  plain.bottom() - guarded.bottom()})
        QVERIFY2(std::abs(d) <= 3, qPrintable(QStringLiteral("plain %1,%2 %3x%4 guarded %5,%6 %7x%8")
                                                  .arg(plain.x()).arg(plain.y()).arg(plain.width()).arg(plain.height())
                                                  .arg(guarded.x()).arg(guarded.y()).arg(guarded.width())
                                                  .arg(guarded.height())));
}

void TestMetafile::hugeGlyphMetafileDrawn() {
    // A placeable metafile with a wrong header checksum, a window one unit
    // wide and text with no font selected: taken, its bytes kept, and drawn
    // at every size without handing the glyph cache an impossible glyph.
    const QByteArray bytes = ReadData(QStringLiteral("wmf-textout-huge-glyph.wmf"));
    QCOMPARE(bytes.size(), 397);
    const auto metafile = TMetafile::FromBytes(bytes);
    QCOMPARE(metafile->SaveToBytes(), bytes);
    for (const QSize size : {QSize(64, 48), QSize(192, 96), QSize(3, 2), QSize(1920, 1080)}) {
        const QImage image = DrawGraphic(*metafile, size.width(), size.height());
        QCOMPARE(image.size(), size);
    }
}

void TestMetafile::enhancedRecords_data() {
    // 192 x 96 reference pixels drawn at the same size: logical units are pixels.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Probes>("probes");
    const QColor red(Qt::red), blue(Qt::blue), green(Qt::green), white(Qt::white);
    auto filled = [](QColor c) { return EmfBuilder().Brush(1, c).Select(1).NullPen(); };

    // Shapes
    QTest::newRow("rectangle") << Emf(filled(red).Rectangle(10, 10, 100, 60))
                               << Probes{{{50, 30}, red}, {{150, 80}, white}};
    QTest::newRow("ellipse") << Emf(filled(blue).Ellipse(0, 0, 192, 96)) << Probes{{{96, 48}, blue}, {{3, 3}, white}};
    QTest::newRow("rounded rectangle") << Emf(filled(green).Record(44, {10, 10, 182, 86, 80, 60}))
                                       << Probes{{{96, 48}, green}, {{12, 12}, white}, {{96, 12}, green}};
    QTest::newRow("polygon16") << Emf(filled(red).Raw(86, Poly16({{0, 0}, {190, 0}, {0, 94}})))
                               << Probes{{{20, 20}, red}, {{180, 85}, white}};
    QTest::newRow("polygon32") << Emf(filled(red).Record(3, {0, 0, 0, 0, 3, 0, 0, 190, 0, 0, 94}))
                               << Probes{{{20, 20}, red}, {{180, 85}, white}};
    QByteArray twoSquares = Ints({0, 0, 0, 0, 2, 8, 4, 4});
    for (QPoint p : {QPoint(10, 10), QPoint(180, 10), QPoint(180, 86), QPoint(10, 86), QPoint(60, 30),
                     QPoint(130, 30), QPoint(130, 66), QPoint(60, 66)})
        Put16(twoSquares, p.x()), Put16(twoSquares, p.y());
    QTest::newRow("polypolygon16 alternate") << Emf(filled(blue).Raw(91, twoSquares))
                                             << Probes{{{20, 20}, blue}, {{95, 48}, white}};
    QTest::newRow("polypolygon16 winding") << Emf(filled(blue).Record(19, {2}).Raw(91, twoSquares))
                                           << Probes{{{20, 20}, blue}, {{95, 48}, blue}};
    // Arcs: the box is the whole picture; from the right middle to the top middle.
    QTest::newRow("pie") << Emf(filled(red).Record(47, {0, 0, 192, 96, 192, 48, 96, 0}))
                         << Probes{{{140, 25}, red}, {{50, 70}, white}};
    QTest::newRow("pie clockwise") << Emf(filled(red).Record(57, {2}).Record(47, {0, 0, 192, 96, 192, 48, 96, 0}))
                                   << Probes{{{140, 25}, white}, {{50, 70}, red}};
    // A chord with the hollow brush is outlined, not filled.
    QTest::newRow("hollow chord") << Emf(EmfBuilder().Pen(1, 3, blue).Select(1).Select(0x80000005)
                                             .Record(46, {0, 0, 192, 96, 192, 48, 0, 48}))
                                  << Probes{{{96, 20}, white}, {{96, 0}, blue}, {{96, 48}, blue}};
    QTest::newRow("chord filled") << Emf(filled(green).Record(46, {0, 0, 192, 96, 192, 48, 0, 48}))
                                  << Probes{{{96, 20}, green}, {{96, 70}, white}};
    QTest::newRow("lines") << Emf(EmfBuilder().Pen(1, 6, red).Select(1).Record(27, {0, 48}).Record(54, {192, 48}))
                           << Probes{{{96, 48}, red}, {{96, 30}, white}};

    // State: objects, SaveDC, transforms, map modes
    QTest::newRow("restored brush") << Emf(filled(red).Record(33, {}).Brush(2, blue).Select(2).Record(34, {-1})
                                               .Rectangle(0, 0, 192, 96))
                                    << Probes{{{96, 48}, red}};
    QTest::newRow("stock black brush") << Emf(EmfBuilder().Select(0x80000004).NullPen().Rectangle(0, 0, 96, 96))
                                       << Probes{{{50, 48}, QColor(Qt::black)}, {{150, 48}, white}};
    QTest::newRow("world transform") << Emf(filled(red).Raw(35, Xform(1, 0, 0, 1, 100, 0)).Rectangle(0, 0, 50, 50))
                                     << Probes{{{120, 20}, red}, {{20, 20}, white}};
    QTest::newRow("modified world transform")
        << Emf(filled(red).Raw(36, Xform(2, 0, 0, 2, 0, 0) + Ints({4})).Rectangle(0, 0, 40, 20))
        << Probes{{{70, 30}, red}, {{90, 45}, white}};
    QTest::newRow("anisotropic mapping") << Emf(filled(blue).Record(17, {8}).Record(9, {100, 100})
                                                    .Record(11, {192, 96}).Rectangle(0, 0, 50, 50))
                                         << Probes{{{90, 40}, blue}, {{100, 60}, white}};
    // Hundredths of a millimetre, y upwards: 10 mm = 37.8 reference pixels.
    QTest::newRow("metric mapping") << Emf(filled(green).Record(17, {3}).Rectangle(0, 0, 1000, -1000))
                                    << Probes{{{20, 20}, green}, {{50, 50}, white}};

    // Clipping
    QTest::newRow("intersect clip") << Emf(filled(red).Record(30, {0, 0, 96, 96}).Rectangle(0, 0, 192, 96))
                                    << Probes{{{50, 50}, red}, {{150, 50}, white}};
    QTest::newRow("exclude clip") << Emf(filled(red).Record(29, {0, 0, 96, 96}).Rectangle(0, 0, 192, 96))
                                  << Probes{{{50, 50}, white}, {{150, 50}, red}};
    QByteArray region = Ints({32, 1, 1, 16, 0, 0, 96, 48, 0, 0, 96, 48});
    QTest::newRow("clip region") << Emf(filled(blue).Raw(75, Ints({region.size(), 5}) + region).Rectangle(0, 0, 192, 96))
                                 << Probes{{{50, 20}, blue}, {{50, 70}, white}, {{150, 20}, white}};
    QTest::newRow("clip moved") << Emf(filled(red).Record(30, {0, 0, 96, 48}).Record(26, {96, 48}).Rectangle(0, 0, 192, 96))
                                << Probes{{{50, 20}, white}, {{150, 70}, red}, {{50, 70}, white}};
    QTest::newRow("restored clip") << Emf(filled(blue).Record(33, {}).Record(30, {0, 0, 10, 10}).Record(34, {-1})
                                              .Rectangle(0, 0, 192, 96))
                                   << Probes{{{150, 70}, blue}};

    // Paths
    auto triangle = [](EmfBuilder b) {
        return b.Record(59, {}).Record(27, {0, 0}).Record(54, {190, 0}).Record(54, {0, 94}).Record(61, {}).Record(60, {});
    };
    QTest::newRow("fill path") << Emf(triangle(filled(green)).Record(62, {0, 0, 0, 0}))
                               << Probes{{{20, 20}, green}, {{180, 85}, white}};
    QTest::newRow("nothing drawn inside a path") << Emf(triangle(filled(green)))
                                                 << Probes{{{20, 20}, white}};
    QTest::newRow("clip path") << Emf(triangle(filled(red)).Record(67, {5}).Rectangle(0, 0, 192, 96))
                               << Probes{{{20, 20}, red}, {{180, 85}, white}};
    QTest::newRow("stroke path") << Emf(triangle(EmfBuilder().Pen(1, 8, blue).Select(1)).Record(64, {0, 0, 0, 0}))
                                 << Probes{{{96, 1}, blue}, {{40, 40}, white}};

    // Two figures of one path, each begun with a MoveTo, stay apart.
    QByteArray square1 = Ints({0, 0, 0, 0, 3}), square2 = Ints({0, 0, 0, 0, 3});
    for (QPoint p : {QPoint(40, 40), QPoint(40, 70), QPoint(10, 70)})
        Put16(square1, p.x()), Put16(square1, p.y());
    for (QPoint p : {QPoint(180, 40), QPoint(180, 70), QPoint(150, 70)})
        Put16(square2, p.x()), Put16(square2, p.y());
    QTest::newRow("path figures after MoveTo")
        << Emf(filled(green).Record(59, {}).Record(27, {10, 40}).Raw(89, square1).Record(27, {150, 40}).Raw(89, square2)
                   .Record(60, {}).Record(62, {0, 0, 0, 0}))
        << Probes{{{25, 55}, green}, {{165, 55}, green}, {{95, 55}, white}, {{95, 45}, white}};

    // Pens
    QTest::newRow("geometric pen width") << Emf(EmfBuilder().Raw(95, ExtPen(1, 0x00010200, 20, red)).Select(1)
                                                    .Record(27, {20, 48}).Record(54, {170, 48}))
                                         << Probes{{{96, 40}, red}, {{96, 56}, red}, {{96, 62}, white},
                                                   {{15, 48}, white}};
    QTest::newRow("null pen") << Emf(EmfBuilder().Select(0x80000008).Select(0x80000005).Rectangle(10, 10, 180, 80))
                              << Probes{{{10, 10}, white}, {{96, 48}, white}};

    // Bitmaps and raster operations
    QTest::newRow("stretched bitmap") << Emf(EmfBuilder().Raw(81, StretchDibits(QRect(0, 0, 192, 96), {red, blue})))
                                      << Probes{{{40, 48}, red}, {{150, 48}, blue}};
    QTest::newRow("bitmap with a 56-byte header")
        << Emf(EmfBuilder().Raw(81, StretchDibitsV3(QRect(0, 0, 192, 96), {red, blue})))
        << Probes{{{40, 48}, red}, {{150, 48}, blue}};
    QTest::newRow("pattern blit") << Emf(filled(green).Record(76, {0, 0, 0, 0, 20, 20, 50, 50, 0x00F00021, 0, 0,
                                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
                                  << Probes{{{40, 40}, green}, {{100, 40}, white}};
    QTest::newRow("blackness blit") << Emf(EmfBuilder().Record(76, {0, 0, 0, 0, 20, 20, 50, 50, 0x00000042, 0, 0,
                                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
                                    << Probes{{{40, 40}, QColor(Qt::black)}};

    // MaskBlt over a green ground with the left half of the mask set; the
    // quarters' red at (28, 28), blue at (44, 28), green at (28, 44).
    auto ground = [&] { return filled(green).Rectangle(0, 0, 192, 96); };
    const QPoint redQuarter(28, 28), blueQuarter(44, 28), greenQuarter(28, 44);
    const QColor black(Qt::black), yellow(Qt::yellow);
    QTest::newRow("masked blit keeps the ground")
        << Emf(ground().Raw(78, MaskBlt({20, 20}, 0xAACC0020, LeftHalfMask())))
        << Probes{{redQuarter, red}, {blueQuarter, green}, {{44, 44}, green}};
    QTest::newRow("masked blit, background copied")
        << Emf(ground().Raw(78, MaskBlt({20, 20}, 0xCCAA0029, LeftHalfMask())))
        << Probes{{redQuarter, green}, {blueQuarter, blue}, {{44, 44}, yellow}};
    // SRCAND where the mask is set: green and red make black, green and
    // green stay green; the other half keeps the ground.
    QTest::newRow("masked blit ANDed") << Emf(ground().Raw(78, MaskBlt({20, 20}, 0xAA8800C6, LeftHalfMask())))
                                       << Probes{{redQuarter, black}, {greenQuarter, green}, {blueQuarter, green}};
    QTest::newRow("masked blit over blackness") << Emf(ground().Raw(78, MaskBlt({20, 20}, 0x00CC0020, LeftHalfMask())))
                                                << Probes{{redQuarter, red}, {blueQuarter, black}};
    // The mask's bits count, not its colours: the right half set, colour 1 black.
    const QByteArray rightHalfDark = MonoDib(32, 32, [](int x, int) { return x >= 16; }, true);
    QTest::newRow("mask with dark ones") << Emf(ground().Raw(78, MaskBlt({20, 20}, 0xAACC0020, rightHalfDark)))
                                         << Probes{{redQuarter, green}, {blueQuarter, blue}};
    QTest::newRow("blit without a mask") << Emf(ground().Raw(78, MaskBlt({20, 20}, 0xAACC0020, {})))
                                         << Probes{{redQuarter, red}, {blueQuarter, blue}};
    // Without a mask, an operation that does not read the bitmap: the brush.
    QTest::newRow("pattern blit without a mask")
        << Emf(ground().Brush(6, blue).Select(6).Raw(78, MaskBlt({20, 20}, 0xAAF00021, {})))
        << Probes{{redQuarter, blue}, {{60, 60}, green}};
    // Coordinates at the ends of the 32-bit range: nothing of the bitmap
    // lies there; the playback goes on.
    QByteArray farBlit = MaskBlt({20, 20}, 0xAACC0020, LeftHalfMask());
    for (const auto& [at, value] : {std::pair{24, 0x7FFFFFFFu}, std::pair{36, 0x80000000u}, std::pair{92, 0x7FFFFFFFu}})
        qToLittleEndian<quint32>(quint32(value), farBlit.data() + at); // width, source x, mask x
    QByteArray farPlg = PlgBlt({60, 10}, {180, 10}, {20, 90}, LeftHalfMask());
    for (const auto& [at, value] : {std::pair{40, 0x80000000u}, std::pair{48, 0x7FFFFFFFu}, std::pair{104, 0x7FFFFFFFu}})
        qToLittleEndian<quint32>(quint32(value), farPlg.data() + at); // source x, width, mask x
    QTest::newRow("blits far out") << Emf(ground().Raw(78, farBlit).Raw(79, farPlg).Brush(5, red).Select(5)
                                              .Rectangle(96, 0, 192, 96))
                                   << Probes{{{150, 50}, red}, {{50, 50}, green}};
    // PlgBlt onto a parallelogram leaning left: upper left (60, 10), upper
    // right (180, 10), lower left (20, 90). The quarters' centres land at a
    // quarter and three quarters along each edge.
    const auto along = [](double u, double v) { return QPoint(int(60 + 120 * u - 40 * v), int(10 + 80 * v)); };
    QTest::newRow("parallelogram") << Emf(EmfBuilder().Raw(79, PlgBlt({60, 10}, {180, 10}, {20, 90}, {})))
                                   << Probes{{along(0.25, 0.25), red}, {along(0.75, 0.25), blue},
                                             {along(0.25, 0.75), green}, {along(0.75, 0.75), yellow},
                                             {{20, 15}, white}, {{175, 85}, white}};
    QTest::newRow("parallelogram with a mask")
        << Emf(EmfBuilder().Raw(79, PlgBlt({60, 10}, {180, 10}, {20, 90}, LeftHalfMask())))
        << Probes{{along(0.25, 0.25), red}, {along(0.75, 0.25), white}, {along(0.25, 0.75), green},
                  {along(0.75, 0.75), white}};
    // Upside down and mirrored: the corners swap the quarters.
    QTest::newRow("parallelogram turned half round")
        << Emf(EmfBuilder().Raw(79, PlgBlt({180, 90}, {20, 90}, {180, 10}, {})))
        << Probes{{{140, 70}, red}, {{60, 70}, blue}, {{140, 30}, green}};

    // Glyph-index text of a height at the limit of the format, and a word
    // stretched a million times: left out, and the playback goes on.
    QTest::newRow("absurd glyph text left out")
        << Emf(EmfBuilder().Raw(82, FontRecord(1, -2147483647)).Select(1)
                   .Raw(84, TextW({0, 0}, QStringLiteral("\x2B"), 0x10))
                   .Raw(82, FontRecord(2, -10, 0, 10000000)).Select(2)
                   .Raw(84, TextW({0, 0}, QStringLiteral("\x2B\x2B"), 0x10))
                   .Brush(3, red).Select(3).NullPen().Rectangle(96, 0, 192, 96))
        << Probes{{{150, 50}, red}};
    QTest::newRow("glyph indexes past the font's last")
        << Emf(EmfBuilder().Raw(82, FontRecord(1, -30)).Select(1)
                   .Raw(84, TextW({0, 40}, QStringLiteral("\xFFFF\xEA60"), 0x10))
                   .Brush(3, red).Select(3).NullPen().Rectangle(96, 0, 192, 96))
        << Probes{{{150, 50}, red}};

    // A record running past the end of the data ends the playback; what
    // came before stays.
    QByteArray cut = Emf(filled(red).Rectangle(0, 0, 96, 96).Record(43, {96, 0, 192, 96}));
    // header, brush, two selections, the first rectangle: then the second's size.
    qToLittleEndian<quint32>(4000, cut.data() + 88 + 24 + 12 + 12 + 24 + 4);
    QTest::newRow("bad record keeps the drawing") << cut << Probes{{{50, 50}, red}, {{150, 50}, white}};
    // A record too short for its points.
    QTest::newRow("short record keeps the drawing")
        << Emf(filled(red).Rectangle(0, 0, 96, 96).Record(3, {0, 0, 0, 0, 1000, 0, 0}).Rectangle(96, 0, 192, 96))
        << Probes{{{50, 50}, red}, {{150, 50}, white}};

    // EMF+: a dual file plays its EMF+ records and skips the GDI ones
    // standing in for them; GetDC hands drawing back to GDI.
    const QByteArray greenRects = Plus(0x400A, 0x8000, Ints({Argb(green), 1}) + Floats({0, 0, 96, 96}));
    QTest::newRow("dual file") << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(true)))
                                          .Raw(70, PlusComment(greenRects))
                                          .Brush(1, red).Select(1).NullPen().Rectangle(0, 0, 96, 96))
                               << Probes{{{50, 50}, green}};
    QTest::newRow("GetDC") << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(true)))
                                      .Raw(70, PlusComment(greenRects + Plus(0x4004, 0, {})))
                                      .Brush(1, red).Select(1).NullPen().Rectangle(96, 0, 192, 96))
                           << Probes{{{50, 50}, green}, {{150, 50}, red}};
    QTest::newRow("EMF+ ellipse") << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) +
                                                                           Plus(0x400E, 0x8000, Ints({Argb(blue)}) + Floats({0, 0, 192, 96})))))
                                  << Probes{{{96, 48}, blue}, {{3, 3}, white}};
    QTest::newRow("EMF+ transform") << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) +
                                                                             Plus(0x402D, 0, Floats({100, 0})) + greenRects)))
                                    << Probes{{{150, 50}, green}, {{50, 50}, white}};
    QTest::newRow("EMF+ save and restore")
        << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) + Plus(0x4025, 0, Ints({7})) +
                                                Plus(0x402D, 0, Floats({100, 0})) + Plus(0x4026, 0, Ints({7})) +
                                                greenRects)))
        << Probes{{{50, 50}, green}, {{150, 50}, white}};
    QTest::newRow("EMF+ clip") << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) +
                                                                        Plus(0x4032, 0x0100, Floats({0, 0, 48, 96})) + greenRects)))
                               << Probes{{{20, 50}, green}, {{70, 50}, white}};
    // A brush object, a pen object and a path object.
    const QByteArray brushObject = Plus(0x4008, 0x0100 | 2, Ints({0xDBC01002, 0, Argb(red)}));
    const QByteArray penObject = Plus(0x4008, 0x0200 | 3, Ints({0xDBC01002, 0, 0, 0}) + Floats({10}) +
                                                             Ints({0xDBC01002, 0, Argb(blue)}));
    QByteArray pathData = Ints({0xDBC01002, 3, 0}) + Floats({0, 0, 190, 0, 0, 94});
    pathData.append(char(0)).append(char(1)).append(char(0x81)).append(char(0));
    const QByteArray pathObject = Plus(0x4008, 0x0300 | 4, pathData);
    QTest::newRow("EMF+ fill path") << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) + brushObject + pathObject +
                                                                             Plus(0x4014, 4, Ints({2})))))
                                    << Probes{{{20, 20}, red}, {{180, 85}, white}};
    // A record holding a value that is not a number is left out (GDI+
    // refuses it); the records after it are drawn.
    const QByteArray nanRect = Plus(0x400A, 0x8000, Ints({Argb(red), 1}) + Floats({std::numeric_limits<float>::quiet_NaN(), 0, 96, 96}));
    // GDI raster operations stay aliased after EMF+ asked for smoothing
    // (XOR-drawn gradient bands would otherwise leave seams): white XOR red
    // is cyan, and the pixel just past the edge is untouched.
    QTest::newRow("GDI XOR aliased after EMF+ smoothing")
        << Emf(filled(red).Raw(70, PlusComment(PlusHeader(false) + Plus(0x401E, 1, {}) + Plus(0x4004, 0, {})))
                   .Record(20, {7}).Raw(86, Poly16({{0, 0}, {192, 0}, {0, 96}})))
        << Probes{{{95, 48}, white}, {{93, 47}, QColor(Qt::cyan)}, {{20, 20}, QColor(Qt::cyan)}};
    QTest::newRow("EMF+ record with NaN left out")
        << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) + nanRect +
                                                Plus(0x400A, 0x8000, Ints({Argb(green), 1}) + Floats({96, 0, 96, 96})))))
        << Probes{{{20, 50}, white}, {{50, 50}, white}, {{150, 50}, green}};
    QTest::newRow("EMF+ infinite transform left out")
        << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) + Plus(0x402A, 0, Floats({1, 0, 0, std::numeric_limits<float>::infinity(), 0, 0})) +
                                                greenRects)))
        << Probes{{{50, 50}, green}, {{150, 50}, white}};
    // A 4-pixel pen whose end cap is an adjustable arrow 3 widths wide and
    // long: a filled head from x 158 to its tip at 170, half as wide as long.
    const QByteArray arrowCap = Ints({0xDBC01002, 1}) + Floats({3, 3, 0}) + Ints({1, 0, 0, 0}) + Floats({10, 1, 0, 0, 0, 0});
    const QByteArray arrowPen = Plus(0x4008, 0x0200 | 3, Ints({0xDBC01002, 0, 0x1000, 0}) + Floats({4}) +
                                                             Ints({qint64(arrowCap.size())}) + arrowCap +
                                                             Ints({0xDBC01002, 0, Argb(blue)}));
    QTest::newRow("EMF+ arrow cap") << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) + arrowPen +
                                                                            Plus(0x400D, 3, Ints({2}) + Floats({20, 48, 170, 48})))))
                                    << Probes{{{100, 48}, blue}, {{160, 44}, blue}, {{160, 51}, blue},
                                              {{150, 43}, white}, {{173, 48}, white}};
    // Not filled, the arrow is its two sides: nothing across its base
    // (x 157, three pixels off the line), the sides meeting at the tip.
    QByteArray openCap = arrowCap;
    qToLittleEndian<quint32>(0, openCap.data() + 20); // the fill state
    const QByteArray openArrowPen = Plus(0x4008, 0x0200 | 3, Ints({0xDBC01002, 0, 0x1000, 0}) + Floats({4}) +
                                                                 Ints({qint64(openCap.size())}) + openCap +
                                                                 Ints({0xDBC01002, 0, Argb(blue)}));
    QTest::newRow("EMF+ open arrow cap") << Emf(EmfBuilder().PlusRecords(PlusHeader(false) + openArrowPen +
                                                                         Plus(0x400D, 3, Ints({2}) + Floats({20, 48, 170, 48}))))
                                         << Probes{{{100, 48}, blue}, {{157, 51}, white}, {{157, 45}, white},
                                                   {{167, 48}, blue}, {{164, 45}, blue}};
    // Texture brushes: a 2 x 2 tile (red, blue over green, black) of blocks
    // 16 pixels wide, probed in the middle of blocks of the tile and of the
    // tiles beside it, mirrored as the wrap mode says; clamped, drawn once.
    auto textured = [&](int wrap) {
        return Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) + TextureBrushObject(5, {red, blue, green, black}, wrap) +
                                                    Plus(0x400A, 0, Ints({5, 1}) + Floats({0, 0, 192, 96})))));
    };
    QTest::newRow("EMF+ texture tiled") << textured(0) << Probes{{{8, 8}, red}, {{24, 8}, blue}, {{40, 8}, red},
                                                                  {{8, 40}, red}, {{56, 56}, black}};
    QTest::newRow("EMF+ texture flipped across") << textured(1) << Probes{{{24, 8}, blue}, {{40, 8}, blue},
                                                                           {{8, 40}, red}, {{56, 56}, green}};
    QTest::newRow("EMF+ texture flipped down") << textured(2) << Probes{{{24, 8}, blue}, {{40, 8}, red},
                                                                         {{8, 40}, green}, {{56, 56}, blue}};
    QTest::newRow("EMF+ texture flipped both ways") << textured(3) << Probes{{{24, 8}, blue}, {{40, 8}, blue},
                                                                              {{8, 40}, green}, {{56, 56}, red}};
    QTest::newRow("EMF+ texture clamped") << textured(4) << Probes{{{8, 8}, red}, {{24, 24}, black}, {{40, 8}, white},
                                                                    {{8, 40}, white}, {{56, 56}, white}};
    // A texture whose image is a metafile: drawn at its size (192 x 96,
    // brought to 48 x 24 by the brush's transform), its left half blue.
    const QByteArray tileMetafile = Emf(EmfBuilder().Brush(1, blue).Select(1).NullPen().Rectangle(0, 0, 96, 96));
    const QByteArray metafileTexture =
        Plus(0x4008, 0x0100 | 5, Ints({0xDBC01002, 2, 0x02, 0}) + Floats({0.25, 0, 0, 0.25, 0, 0}) +
                                     Ints({0xDBC01002, 2, 3, tileMetafile.size()}) + tileMetafile);
    QTest::newRow("EMF+ texture of a metafile") << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) + metafileTexture +
                                                                                        Plus(0x400A, 0, Ints({5, 1}) + Floats({0, 0, 192, 96})))))
                                                << Probes{{{10, 10}, blue}, {{36, 10}, white}, {{58, 34}, blue}, {{84, 34}, white}};
    // Gradient brushes filling the whole picture from brush object 6.
    auto gradient = [&](const QByteArray& brush, const QByteArray& before = {}) {
        return Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) + brush + before +
                                                    Plus(0x400A, 0, Ints({6, 1}) + Floats({0, 0, 192, 96})))));
    };
    const QRectF whole(0, 0, 192, 96);
    QTest::newRow("EMF+ linear gradient preset colours")
        << gradient(LinearBrushObject(6, whole, black, black, 0x04, BlendColours({0, 0.5, 1}, {red, green, blue})))
        << Probes{{{0, 48}, red}, {{96, 48}, green}, {{191, 10}, blue}, {{48, 48}, QColor(128, 128, 0)}};
    QTest::newRow("EMF+ linear gradient factors across")
        << gradient(LinearBrushObject(6, whole, red, blue, 0x08, BlendFactors({0, 0.5, 1}, {0, 0, 1})))
        << Probes{{{48, 48}, red}, {{95, 48}, red}, {{144, 48}, QColor(128, 0, 127)}, {{191, 48}, blue}};
    QTest::newRow("EMF+ linear gradient factors down")
        << gradient(LinearBrushObject(6, whole, red, blue, 0x10, BlendFactors({0, 1}, {0, 1})))
        << Probes{{{180, 0}, red}, {{10, 95}, blue}, {{180, 48}, QColor(128, 0, 127)}};
    QTest::newRow("EMF+ linear gradient gamma corrected")
        << gradient(LinearBrushObject(6, whole, black, white, 0x80)) << Probes{{{96, 48}, QColor(186, 186, 186)}};
    // Path gradients over the picture's rectangle from its middle.
    const QByteArray corners = Ints({4}) + Floats({0, 0, 192, 0, 192, 96, 0, 96});
    QTest::newRow("EMF+ path gradient one surround colour")
        << gradient(PathBrushObject(6, 0, red, {96, 48}, {blue}, corners))
        << Probes{{{96, 48}, red}, {{96, 24}, QColor(128, 0, 127)}, {{48, 48}, QColor(128, 0, 127)},
                  {{0, 48}, blue}, {{190, 95}, blue}};
    QTest::newRow("EMF+ path gradient a colour a point")
        << gradient(PathBrushObject(6, 0, green, {96, 48}, {red, red, blue, blue}, corners))
        << Probes{{{96, 48}, green}, {{96, 0}, red}, {{96, 95}, blue}, {{96, 24}, QColor(128, 128, 0)}};
    // A path for boundary, preset colours (blue out to half way, then to
    // red) and a focus half the size, all red.
    QByteArray rectanglePath = Ints({0xDBC01002, 4, 0}) + Floats({0, 0, 192, 0, 192, 96, 0, 96});
    rectanglePath.append(char(0)).append(char(1)).append(char(1)).append(char(0x81));
    QTest::newRow("EMF+ path gradient preset colours and focus")
        << gradient(PathBrushObject(6, 0x01 | 0x04 | 0x40, white, {96, 48}, {white},
                                    Ints({rectanglePath.size()}) + rectanglePath,
                                    BlendColours({0, 0.5, 1}, {blue, blue, red}) + Ints({2}) + Floats({0.5, 0.5})))
        << Probes{{{60, 30}, red}, {{96, 48}, red}, {{20, 48}, blue}, {{1, 1}, blue}, {{40, 48}, QColor(170, 0, 85)}};
    // A blend that claims more stops than its record holds ends the playback
    // there, without reading past it; what was drawn stays.
    QTest::newRow("EMF+ gradient blend past its record")
        << gradient(Plus(0x400A, 0x8000, Ints({Argb(green), 1}) + Floats({0, 0, 96, 96})) +
                    LinearBrushObject(6, whole, red, blue, 0x04, Ints({0x40000000}) + Floats({0, 1})))
        << Probes{{{48, 48}, green}, {{150, 48}, white}};
    // Hatch patterns, black on white, in device pixels from the picture's corner.
    auto hatched = [&](int style, const QByteArray& before = {}) {
        return gradient(Plus(0x4008, 0x0100 | 6, Ints({0xDBC01002, 1, style, Argb(black), Argb(white)})), before);
    };
    QTest::newRow("EMF+ hatch 5 percent") << hatched(6) << Probes{{{0, 0}, black}, {{1, 0}, white}, {{4, 4}, black},
                                                                  {{4, 0}, white}, {{8, 8}, black}};
    QTest::newRow("EMF+ hatch dashed horizontal") << hatched(32) << Probes{{{3, 0}, black}, {{4, 0}, white},
                                                                           {{4, 4}, black}, {{0, 4}, white}};
    QTest::newRow("EMF+ hatch large checkerboard") << hatched(50) << Probes{{{0, 0}, black}, {{4, 0}, white},
                                                                            {{4, 4}, black}, {{0, 4}, white}, {{9, 1}, black}};
    QTest::newRow("EMF+ hatch solid diamond") << hatched(52) << Probes{{{3, 3}, black}, {{7, 3}, white},
                                                                       {{3, 7}, white}, {{11, 3}, black}, {{0, 0}, white}};
    QTest::newRow("EMF+ hatch from the rendering origin") << hatched(1, Plus(0x401D, 0, Ints({3, 0})))
                                                          << Probes{{{3, 40}, black}, {{11, 40}, black}, {{0, 40}, white}};
    // Source copy: a half-transparent red replaces the green under it
    // instead of mixing with it (the picture then lies on white).
    const QByteArray halfRed = Plus(0x400A, 0x8000, Ints({0x80FF0000, 1}) + Floats({0, 0, 96, 96}));
    QTest::newRow("EMF+ compositing source copy")
        << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) + Plus(0x400A, 0x8000, Ints({Argb(green), 1}) + Floats({0, 0, 192, 96})) +
                                                Plus(0x4023, 1, {}) + halfRed)))
        << Probes{{{48, 48}, QColor(255, 127, 127)}, {{150, 48}, green}};
    // Palette-indexed colours: the palette in slot 2, a brush of entry 1.
    auto paletted = [&](quint32 ref) {
        return EmfBuilder().Record(49, {2, (2 << 16) | 0x0300, ColorRef(red), ColorRef(green)}).Record(48, {2})
            .Record(39, {1, 0, ref, 0}).Select(1).NullPen();
    };
    QTest::newRow("brush from the selected palette") << Emf(paletted(0x01000001).Rectangle(0, 0, 192, 96))
                                                     << Probes{{{50, 50}, green}};
    QTest::newRow("palette entry changed before the brush")
        << Emf(EmfBuilder().Record(49, {2, (2 << 16) | 0x0300, ColorRef(red), ColorRef(green)}).Record(48, {2})
                   .Record(50, {2, 0, 1, ColorRef(blue)}).Record(39, {1, 0, 0x01000000, 0}).Select(1).NullPen()
                   .Rectangle(0, 0, 192, 96))
        << Probes{{{50, 50}, blue}};
    QTest::newRow("text colour from the palette")
        << Emf(paletted(0x01000001).Record(24, {0x01000000}).Record(25, {0x01000001}).Record(18, {2})
                   .Raw(84, TextW({10, 10}, QStringLiteral("    "))))
        << Probes{{{12, 14}, green}};
    // A horizontal hatch (blue lines every eight pixels) started three
    // pixels lower by the brush origin: rows of the lines move with it.
    auto hatchedFromOrigin = [&](int originY) {
        return Emf(EmfBuilder().Record(13, {0, originY}).Record(39, {1, 2, ColorRef(blue), 0}).Select(1).NullPen()
                       .Record(18, {1}).Rectangle(0, 0, 192, 96));
    };
    QTest::newRow("hatch from the brush origin")
        << hatchedFromOrigin(3) << Probes{{{50, 6}, blue}, {{50, 14}, blue}, {{50, 3}, white}, {{50, 11}, white}};
    // A two-pixel bitmap whose colour table names palette entries 1 and 0
    // (DIB_PAL_COLORS): its 0 pixel is green, its 1 pixel red.
    QByteArray paletteDib = Ints({40, 2, 1});
    Put16(paletteDib, 1);
    Put16(paletteDib, 1);
    paletteDib += Ints({0, 0, 0, 0, 2, 0});
    Put16(paletteDib, 1);
    Put16(paletteDib, 0);
    const QByteArray paletteBits = Ints({0x40});
    QTest::newRow("bitmap of palette indexes")
        << Emf(paletted(0x01000001).Raw(81, Ints({0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 80, paletteDib.size(),
                                                  80 + paletteDib.size(), 4, 1, 0x00CC0020, 192, 96}) +
                                                paletteDib + paletteBits))
        << Probes{{{40, 50}, green}, {{150, 50}, red}};
    QTest::newRow("EMF+ pen lines") << Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) + penObject +
                                                                             Plus(0x400D, 3, Ints({2}) + Floats({0, 48, 192, 48})))))
                                    << Probes{{{96, 48}, blue}, {{96, 44}, blue}, {{96, 30}, white}};
    // A pen 50 world units wide under a page transform of pixels scaled by
    // 0.133: world units pass through the world and page transforms, so the
    // line along y 360 is 6.65 pixels wide about y 47.9.
    const QByteArray widePen = Plus(0x4008, 0x0200 | 3, Ints({0xDBC01002, 0, 0, 0}) + Floats({50}) +
                                                            Ints({0xDBC01002, 0, Argb(blue)}));
    QTest::newRow("EMF+ pen width in world units under a page scale")
        << Emf(EmfBuilder().PlusRecords(PlusHeader(false) + Plus(0x4030, 2, Floats({0.133f})) + widePen +
                                        Plus(0x400D, 3, Ints({2}) + Floats({0, 360, 1440, 360}))))
        << Probes{{{96, 45}, blue}, {{96, 50}, blue}, {{96, 43}, white}, {{96, 53}, white}};

    // An image object too large for one record (an office chart's picture,
    // a compressed bitmap) in two pieces, each announcing the whole size;
    // drawn with DrawImagePoints over the picture: its left half red.
    QImage halves(4, 2, QImage::Format_RGB32);
    halves.fill(red);
    halves.setPixelColor(2, 0, blue), halves.setPixelColor(3, 0, blue);
    halves.setPixelColor(2, 1, blue), halves.setPixelColor(3, 1, blue);
    const QByteArray chartImage = PlusImageFile(Png(halves));
    const QByteArray drawChart = Plus(0x401B, 7, Ints({0, 2}) + Floats({0, 0, 4, 2}) + Ints({3}) + Floats({0, 0, 192, 0, 0, 96}));
    const Probes chartDrawn{{{20, 48}, red}, {{170, 48}, blue}};
    for (const bool every : {false, true})
        QTest::newRow(every ? "EMF+ object in pieces, every piece marked continued" : "EMF+ object in pieces, the last unmarked")
            << Emf(EmfBuilder().PlusRecords(PlusHeader(false) + PlusObjectPieces(5, 7, chartImage, chartImage.size() / 2 + 1, every) +
                                            drawChart))
            << chartDrawn;

    // A dual file hands drawing to GDI after GetDC without the EMF+ clip:
    // the EMF+ records clip to the left half; the GDI records that follow
    // AND a bitmap (black on the right half's top rows) over the whole
    // picture. The other way round, a clip set by GDI records leaves later
    // EMF+ drawing alone.
    const QByteArray topBlack = MonoDib(192, 96, [](int x, int y) { return !(x >= 96 && y < 48); });
    const QByteArray clippedLeft = Plus(0x4032, 0x0000, Floats({0, 0, 96, 96})) +
                                   Plus(0x400A, 0x8000, Ints({Argb(green), 1}) + Floats({0, 0, 192, 96}));
    QTest::newRow("dual file: GDI after GetDC outside the EMF+ clip")
        << Emf(EmfBuilder().PlusRecords(PlusHeader(true)).PlusRecords(clippedLeft + Plus(0x4004, 0, {}))
                   .Raw(77, StretchBlt({0, 0, 192, 96}, {0, 0, 192, 96}, 0x008800C6, topBlack, 2))
                   .PlusRecords(Plus(0x4004, 0, {})))
        << Probes{{{48, 48}, green}, {{150, 20}, QColor(Qt::black)}, {{150, 70}, white}};
    QTest::newRow("dual file: EMF+ after a GDI clip")
        << Emf(EmfBuilder().PlusRecords(PlusHeader(true)).PlusRecords(Plus(0x4004, 0, {})).Record(30, {0, 0, 10, 10})
                   .PlusRecords(Plus(0x400A, 0x8000, Ints({Argb(blue), 1}) + Floats({0, 0, 192, 96}))))
        << Probes{{{150, 48}, blue}, {{5, 5}, blue}};

    // A bitmap drawn at half its size (64 x 32 pixels into 32 x 16) whose
    // one-pixel black column (x 33) falls together with a white one: the
    // stretch mode says which stays (black by default, as GDI ANDs them).
    const QByteArray column = MonoDib(64, 32, [](int x, int) { return x != 33; });
    auto halved = [&](int mode) {
        EmfBuilder b;
        if (mode)
            b.Record(21, {mode});
        return Emf(b.Raw(77, StretchBlt({0, 0, 32, 16}, {0, 0, 64, 32}, 0x00CC0020, column, 2)));
    };
    QTest::newRow("bitmap shrunk keeps a black line") << halved(0) << Probes{{{16, 8}, QColor(Qt::black)}, {{10, 8}, white}};
    QTest::newRow("bitmap shrunk colour on colour") << halved(3) << Probes{{{16, 8}, white}};
    QTest::newRow("bitmap shrunk in halftone") << halved(4) << Probes{{{16, 8}, QColor(128, 128, 128)}};
}

void TestMetafile::enhancedRecords() {
    QFETCH(QByteArray, bytes);
    QFETCH(Probes, probes);
    // Glyph indexes from a file never reach the font engine unchecked (each
    // bad one made a warning: a file of a million floods the log).
    QTest::failOnWarning(QRegularExpression(QStringLiteral("load glyph failed")));
    const auto metafile = TMetafile::FromBytes(bytes);
    QVERIFY(metafile->Enhanced());
    QVERIFY(KeepFixture(bytes, QStringLiteral("emf")));
    const QImage image = DrawGraphic(*metafile, 192, 96);
    const QString missed = MissedProbes(image, probes);
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

void TestMetafile::windowsRecords_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Probes>("probes");
    const QColor red(Qt::red), blue(Qt::blue), green(Qt::green), white(Qt::white), black(Qt::black);
    // Brush in slot 0, null pen in slot 1: the next object goes to slot 2.
    auto filled = [](QColor c) { return WmfBuilder().Brush(c).Select(0).Pen(5, 0, Qt::black).Select(1); };
    // Two bands: 10-60 and 100-150 across from y 10 to 40, 10-60 from 40 to 80.
    const std::vector<WmfBuilder::Scan> ell{{10, 40, {10, 60, 100, 150}}, {40, 80, {10, 60}}};
    const Probes inEll{{{30, 30}, red}, {{120, 20}, red}, {{30, 60}, red}};

    // Regions filled, painted, framed, inverted
    QTest::newRow("region filled") << Wmf(filled(red).Region(ell).Record(0x0228, {2, 0}))
                                   << inEll + Probes{{{120, 60}, white}, {{80, 20}, white}};
    QTest::newRow("region painted with the selected brush")
        << Wmf(filled(blue).Region(ell).Record(0x012B, {2})) << Probes{{{30, 60}, blue}, {{120, 60}, white}};
    QTest::newRow("region framed inside its edge")
        << Wmf(filled(white).Brush(green).Region({{10, 80, {10, 180}}}).Record(0x0429, {3, 2, 4, 4}))
        << Probes{{{12, 40}, green}, {{100, 12}, green}, {{177, 77}, green}, {{100, 40}, white}, {{5, 5}, white}};
    QTest::newRow("region inverted") << Wmf(filled(black).Rectangle(0, 0, 96, 96).Region({{10, 80, {10, 180}}})
                                                .Record(0x012A, {2}))
                                     << Probes{{{50, 50}, white}, {{150, 50}, black}, {{5, 5}, black}, {{150, 90}, white}};

    // Regions as the clip: the clipped-out area stays empty
    QTest::newRow("region as the clip") << Wmf(filled(red).Region(ell).Record(0x012C, {2}).Rectangle(0, 0, 192, 96))
                                        << inEll + Probes{{{120, 60}, white}, {{5, 5}, white}};
    QTest::newRow("region selected as an object clips")
        << Wmf(filled(red).Region(ell).Select(2).Rectangle(0, 0, 192, 96)) << inEll + Probes{{{120, 60}, white}};
    QTest::newRow("clip taken away by an index naming no region")
        << Wmf(filled(red).Region(ell).Record(0x012C, {2}).Record(0x012C, {0}).Rectangle(0, 0, 192, 96))
        << Probes{{{120, 60}, red}, {{5, 5}, red}};
    QTest::newRow("clip moved") << Wmf(filled(red).Region({{0, 40, {0, 40}}}).Record(0x012C, {2}).Record(0x0220, {50, 100})
                                           .Rectangle(0, 0, 192, 96))
                                << Probes{{{20, 20}, white}, {{120, 70}, red}, {{90, 70}, white}};
    QTest::newRow("region running past its record ends the playback")
        << Wmf(filled(red).Rectangle(0, 0, 96, 96).Region({{10, 40, {10, 60}}}, 5).Brush(blue).Select(3)
                   .Rectangle(96, 0, 192, 96))
        << Probes{{{50, 50}, red}, {{150, 50}, white}};

    // Bitmaps of the old records: device-dependent bitmaps, bits to the
    // device, pattern brushes, blits without a bitmap
    QTest::newRow("monochrome bitmap in the text and background colours")
        << Wmf(WmfBuilder().Record(0x0209, {0x00FF, 0}).Record(0x0201, {0, 0x00FF})
                   .Record(0x0B23, {0x0020, 0x00CC, 1, 2, 0, 0, 96, 192, 0, 0, 0, 2, 1, 2, 0x0101, 0x0040}))
        << Probes{{{50, 50}, red}, {{150, 50}, blue}};
    QTest::newRow("24-bit bitmap blit")
        << Wmf(WmfBuilder().WindowOrg(0, 0).WindowExt(2, 1)
                   .Record(0x0922, {0x0020, 0x00CC, 0, 0, 1, 2, 0, 0, 0, 2, 1, 6, 0x1801, 0xFF00, 0xFF00, 0}))
        << Probes{{{50, 50}, green}, {{150, 50}, blue}};
    QByteArray toDevice;
    for (int v : {0, 2, 0, 0, 0, 2, 4, 0, 0})
        Put16(toDevice, v);
    QTest::newRow("bits to the device") << Wmf(WmfBuilder().WindowOrg(0, 0).WindowExt(4, 2)
                                                   .Raw(0x0D33, toDevice + Dib(BmpKind::Rgb24)))
                                        << Probes{{{24, 24}, red}, {{168, 24}, blue}, {{24, 72}, blue}, {{168, 72}, red}};
    QByteArray pattern;
    for (int v : {0, 8, 8, 2, 0x0101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        Put16(pattern, v);
    for (int row = 0; row < 8; ++row)
        Put16(pattern, 0x000F);
    QTest::newRow("pattern brush tiled at its period")
        << Wmf(WmfBuilder().Raw(0x01F9, pattern).Select(0).Pen(5, 0, Qt::black).Select(1).Rectangle(0, 0, 192, 96))
        << Probes{{{1, 1}, black}, {{5, 1}, white}, {{9, 1}, black}, {{13, 50}, white}, {{97, 50}, black}};
    QTest::newRow("blit without a bitmap paints the brush")
        << Wmf(filled(red).Record(0x0940, {0x0021, 0x00F0, 0, 0, 0, 50, 50, 10, 10}))
        << Probes{{{30, 30}, red}, {{100, 80}, white}};

    // Palette-indexed colours (COLORREF high byte 1) name entries of the
    // selected logical palette, of the default one while none is selected;
    // high byte 2 is a plain RGB. The palette goes to slot 0, the brush to 1.
    auto palette = [](std::initializer_list<QColor> entries) {
        QByteArray b;
        Put16(b, 0x0300);
        Put16(b, int(entries.size()));
        for (QColor c : entries)
            Put32(b, ColorRef(c));
        return WmfBuilder().Raw(0x00F7, b).Record(0x0234, {0});
    };
    auto paletteBrush = [](WmfBuilder w, quint32 ref) {
        return w.Record(0x02FC, {0, int(ref & 0xFFFF), int(ref >> 16), 0}).Select(1).Pen(5, 0, Qt::black).Select(2)
            .Rectangle(0, 0, 192, 96);
    };
    QTest::newRow("brush from the selected palette")
        << Wmf(paletteBrush(palette({red, green, blue}), 0x01000001)) << Probes{{{50, 50}, green}};
    QByteArray newEntry;
    for (int v : {1, 1})
        Put16(newEntry, v);
    Put32(newEntry, ColorRef(blue));
    QTest::newRow("palette entry changed") << Wmf(paletteBrush(palette({red, green}).Raw(0x0037, newEntry), 0x01000001))
                                           << Probes{{{50, 50}, blue}};
    QByteArray lastEntry;
    for (int v : {3, 1})
        Put16(lastEntry, v);
    Put32(lastEntry, ColorRef(blue));
    QTest::newRow("palette grown, then its new entry set")
        << Wmf(paletteBrush(palette({red, green}).Record(0x0139, {4}).Raw(0x0037, lastEntry), 0x01000003))
        << Probes{{{50, 50}, blue}};
    QTest::newRow("default palette without a selection")
        << Wmf(paletteBrush(WmfBuilder().Record(0x00F7, {0x0300, 0}), 0x0100000D)) << Probes{{{50, 50}, red}};
    QTest::newRow("palette RGB is plain RGB") << Wmf(paletteBrush(palette({red}), 0x02FF0000))
                                              << Probes{{{50, 50}, blue}};

    // The window maps onto the picture's box whatever viewport and map mode
    // the file sets (drawing them would move or shrink the picture).
    QTest::newRow("viewport and map mode records leave the picture in place")
        << Wmf(WmfBuilder().Record(0x0103, {1}).Record(0x020D, {0, 50}).Record(0x020E, {48, 96}).Record(0x0211, {10, 10})
                   .Brush(red).Select(0).Pen(5, 0, Qt::black).Select(1).Rectangle(0, 0, 96, 96))
        << Probes{{{3, 3}, red}, {{90, 90}, red}, {{100, 50}, white}};

    // An enhanced metafile carried whole in comments is drawn instead of
    // the records; with a piece missing, the records are drawn.
    const QByteArray enhanced = Emf(EmfBuilder().Brush(1, blue).Select(1).NullPen().Rectangle(0, 0, 96, 96));
    QTest::newRow("enhanced metafile in comments drawn")
        << Wmf(filled(red).Rectangle(0, 0, 192, 96).EnhancedPieces(enhanced, 3))
        << Probes{{{50, 50}, blue}, {{150, 50}, white}};
    QTest::newRow("enhanced metafile missing a piece")
        << Wmf(filled(red).Rectangle(0, 0, 192, 96).EnhancedPieces(enhanced, 3, 2))
        << Probes{{{50, 50}, red}, {{150, 50}, red}};
}

void TestMetafile::windowsRecords() {
    QFETCH(QByteArray, bytes);
    QFETCH(Probes, probes);
    QVERIFY(KeepFixture(bytes, QStringLiteral("wmf")));
    const auto metafile = TMetafile::FromBytes(bytes);
    QVERIFY(!metafile->Enhanced());
    const QString missed = MissedProbes(DrawGraphic(*metafile, 192, 96), probes);
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

void TestMetafile::hatchGapsTakeTheBackColour() {
    // An EMF+ hatch brush fills the gaps between its lines with its back
    // colour: no white shows through, and both colours show. Its lines are
    // eight device pixels apart however large the picture is drawn.
    const QByteArray hatch = Plus(0x4008, 0x0100 | 1, Ints({0xDBC01002, 1, 0, Argb(Qt::blue), Argb(Qt::green)}));
    const auto metafile = TMetafile::FromBytes(
        Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) + hatch + Plus(0x400A, 0, Ints({1, 1}) + Floats({0, 0, 192, 96}))))));
    for (const int scale : {1, 3}) {
        const QImage image = DrawGraphic(*metafile, 192 * scale, 96 * scale);
        int lines = 0;
        bool wasBlue = false;
        for (int y = 40; y < 72; ++y) {
            const QColor c = image.pixelColor(50, y);
            QVERIFY2(c.red() < 40, qPrintable(c.name()));
            const bool blue = c.blue() > 200 && c.green() < 60;
            QVERIFY2(blue || (c.green() > 200 && c.blue() < 60), qPrintable(c.name()));
            lines += blue && !wasBlue;
            wasBlue = blue;
        }
        QCOMPARE(lines, 4);
    }
}

void TestMetafile::enhancedTextAlignment_data() {
    // "HH" at (96, 48) in 30-pixel Liberation Sans; the ink's box against the point.
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("options");
    QTest::newRow("left top") << 0 << "HH" << 0;
    QTest::newRow("centre baseline") << (6 | 24) << "HH" << 0;
    QTest::newRow("right bottom") << (2 | 8) << "HH" << 0;
    QTest::newRow("Cyrillic") << 0 << QStringLiteral("\u0416\u0416") << 0;
}

void TestMetafile::enhancedTextAlignment() {
    QFETCH(int, align);
    QFETCH(QString, text);
    QFETCH(int, options);
    const QByteArray font = FontRecord(1, -30);
    const auto metafile = TMetafile::FromBytes(
        Emf(EmfBuilder().Raw(82, font).Select(1).Record(18, {1}).Record(22, {align}).Raw(84, TextW({96, 48}, text, options))));
    const QRect ink = InkBox(DrawGraphic(*metafile, 192, 96));
    QVERIFY(ink.width() > 20 && ink.height() > 15);
    const QString where = QStringLiteral("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height());
    if ((align & 6) == 0)
        QVERIFY2(ink.left() >= 96 && ink.left() <= 100, qPrintable(where));
    else if ((align & 6) == 6)
        QVERIFY2(std::abs(ink.center().x() - 96) <= 2, qPrintable(where));
    else
        QVERIFY2(ink.right() <= 96 && ink.right() >= 90, qPrintable(where));
    if ((align & 24) == 0)
        QVERIFY2(ink.top() >= 48 && ink.top() <= 56, qPrintable(where));
    else if ((align & 24) == 24)
        QVERIFY2(std::abs(ink.bottom() - 48) <= 1, qPrintable(where));
    else
        QVERIFY2(ink.bottom() <= 45 && ink.bottom() >= 36, qPrintable(where));
}

void TestMetafile::enhancedDashes() {
    // A dashed geometric pen and a user-styled one leave gaps along the line;
    // a solid one none.
    auto inkAlong = [](quint32 style, std::initializer_list<int> dashes) {
        const auto m = TMetafile::FromBytes(Emf(EmfBuilder().Raw(95, ExtPen(1, style, 4, Qt::black, dashes)).Select(1)
                                                    .Record(27, {0, 48}).Record(54, {192, 48})));
        const QImage image = DrawGraphic(*m, 192, 96);
        int n = 0;
        for (int x = 10; x < 182; ++x)
            n += qGray(image.pixel(x, 48)) < 128;
        return n;
    };
    const int solid = inkAlong(0x00010200, {}), dashed = inkAlong(0x00010201, {}),
              user = inkAlong(0x00010207, {8, 8});
    QCOMPARE(solid, 172);
    // Dashes far under a pixel (a fuzzed file asked for millions of them
    // along one line) are drawn as the solid line they look like.
    QCOMPARE(inkAlong(0x00010207, {0, 0}), 172);
    QVERIFY2(dashed > 40 && dashed < 150, qPrintable(QString::number(dashed)));
    QVERIFY2(user > 60 && user < 110, qPrintable(QString::number(user)));
}

void TestMetafile::glyphIndexText_data() {
    // The same words drawn from their glyph indexes and from their
    // characters come out alike: same place, alignment, turn and advances.
    QTest::addColumn<QByteArray>("glyphs");
    QTest::addColumn<QByteArray>("characters");
    QTest::addColumn<int>("scale"); // the picture drawn at 192 x 96 times this
    const QString word = QStringLiteral("Hog");
    const QString glyphs = GlyphIndexes(word);
    auto text = [](int align, int escapement, const QByteArray& record, int width = 0) {
        return Emf(EmfBuilder().Raw(82, FontRecord(1, -30, escapement, width)).Select(1).Record(18, {1})
                       .Record(22, {align}).Raw(84, record));
    };
    QTest::newRow("left top") << text(0, 0, TextW({40, 30}, glyphs, 0x10)) << text(0, 0, TextW({40, 30}, word)) << 1;
    QTest::newRow("centre baseline") << text(6 | 24, 0, TextW({96, 60}, glyphs, 0x10))
                                     << text(6 | 24, 0, TextW({96, 60}, word)) << 1;
    QTest::newRow("right bottom") << text(2 | 8, 0, TextW({180, 90}, glyphs, 0x10))
                                  << text(2 | 8, 0, TextW({180, 90}, word)) << 1;
    QTest::newRow("turned a quarter") << text(0, 900, TextW({60, 90}, glyphs, 0x10))
                                      << text(0, 900, TextW({60, 90}, word)) << 1;
    QTest::newRow("advances given") << text(0, 0, TextW({10, 30}, glyphs, 0x10, {60, 50, 40}))
                                    << text(0, 0, TextW({10, 30}, word, 0, {60, 50, 40})) << 1;
    QTest::newRow("widened") << text(0, 0, TextW({10, 30}, glyphs, 0x10), 30) << text(0, 0, TextW({10, 30}, word), 30)
                             << 1;
    // 300 pixels high on the device: drawn as outlines, as characters are.
    QTest::newRow("large, as outlines") << text(0, 0, TextW({10, 30}, glyphs, 0x10))
                                        << text(0, 0, TextW({10, 30}, word)) << 10;
    QByteArray poly = Ints({0, 0, 0, 0, 1});
    poly += Floats({1, 1}) + Ints({1, 40, 30, glyphs.size(), 80, 0x10, 0, 0, 0, 0, 0});
    for (QChar c : glyphs)
        Put16(poly, c.unicode());
    QTest::newRow("one of several strings") << Emf(EmfBuilder().Raw(82, FontRecord(1, -30)).Select(1).Raw(97, poly))
                                            << text(0, 0, TextW({40, 30}, word)) << 1;

    // EMF+ DrawDriverString: glyph indexes (no lookup flag) against
    // characters (flag 1), each glyph at its own position, and with the
    // font's own advances from the first (flag 4).
    QByteArray family;
    for (QChar c : QStringLiteral("Liberation Sans"))
        Put16(family, c.unicode());
    const QByteArray font = Plus(0x4008, 0x0600 | 5, Ints({0xDBC01002}) + Floats({30}) + Ints({2, 0, 0, 15}) + family);
    auto driverString = [&](const QString& units, int options, bool eachPlaced) {
        QByteArray data = Ints({Argb(Qt::black), options, 0, units.size()});
        for (QChar c : units)
            Put16(data, c.unicode());
        for (qsizetype i = 0; i < units.size(); ++i)
            data += Floats({float(30 + (eachPlaced ? 45 * i : 0)), 60});
        return Emf(EmfBuilder().Raw(70, PlusComment(PlusHeader(false) + font + Plus(0x4036, 0x8000 | 5, data))));
    };
    QTest::newRow("EMF+ glyphs placed") << driverString(glyphs, 0, true) << driverString(word, 1, true) << 1;
    QTest::newRow("EMF+ glyphs advancing") << driverString(glyphs, 4, false) << driverString(word, 1 | 4, false) << 1;
}

void TestMetafile::glyphIndexText() {
    QFETCH(QByteArray, glyphs);
    QFETCH(QByteArray, characters);
    QFETCH(int, scale);
    const QImage fromGlyphs = DrawGraphic(*TMetafile::FromBytes(glyphs), 192 * scale, 96 * scale);
    const QImage fromCharacters = DrawGraphic(*TMetafile::FromBytes(characters), 192 * scale, 96 * scale);
    const QRect expected = InkBox(fromCharacters), ink = InkBox(fromGlyphs);
    QVERIFY(expected.width() > 15 && expected.height() > 15);
    const auto within = [](const QRect& a, const QRect& b) {
        return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
               std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
    };
    QVERIFY2(within(ink, expected), qPrintable(QStringLiteral("glyphs %1,%2 %3x%4, characters %5,%6 %7x%8")
                                                   .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                                   .arg(expected.x()).arg(expected.y()).arg(expected.width())
                                                   .arg(expected.height())));
    // The same letters, not only the same box: most inked pixels agree.
    int both = 0, either = 0;
    for (int y = 0; y < fromGlyphs.height(); ++y)
        for (int x = 0; x < fromGlyphs.width(); ++x) {
            const bool a = qGray(fromGlyphs.pixel(x, y)) < 128, b = qGray(fromCharacters.pixel(x, y)) < 128;
            both += a && b;
            either += a || b;
        }
    QVERIFY2(both >= either * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(both).arg(either)));
}

void TestMetafile::textInPaths_data() {
    // "Hog" 60 units high drawn between BeginPath and EndPath joins the path
    // as its outlines; the path record then fills, strokes or clips with it.
    // The ink comes out where the same text drawn directly would be.
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QByteArray>("text"); // the text record alone
    QTest::addColumn<QColor>("ink");
    const QColor green(Qt::green), blue(Qt::blue), red(Qt::red);
    const QString word = QStringLiteral("Hog");
    auto emf = [&](const QByteArray& text, std::initializer_list<std::pair<quint32, std::vector<qint64>>> after) {
        EmfBuilder b = EmfBuilder().Raw(82, FontRecord(1, -60)).Select(1).Record(18, {1}).Brush(2, green).Select(2)
                           .Pen(3, 1, blue).Select(3).Record(59, {}).Raw(84, text).Record(60, {});
        for (const auto& [type, params] : after) {
            QByteArray raw;
            for (qint64 v : params)
                Put32(raw, v);
            b.Raw(type, raw);
        }
        return Emf(b);
    };
    const QByteArray text = TextW({20, 10}, word);
    const QByteArray spread = TextW({20, 10}, word, 0, {50, 40, 30});
    QTest::newRow("filled") << emf(text, {{62, {0, 0, 0, 0}}}) << text << green;
    QTest::newRow("stroked") << emf(text, {{64, {0, 0, 0, 0}}}) << text << blue;
    QTest::newRow("stroked and filled") << emf(text, {{63, {0, 0, 0, 0}}}) << text << green;
    QTest::newRow("clip") << emf(text, {{67, {5}}, {39, {4, 0, ColorRef(red), 0}}, {37, {4}}, {43, {0, 0, 192, 96}}})
                          << text << red;
    QTest::newRow("glyph indexes filled") << emf(TextW({20, 10}, GlyphIndexes(word), 0x10), {{62, {0, 0, 0, 0}}})
                                          << text << green;
    QTest::newRow("advances given, filled") << emf(spread, {{62, {0, 0, 0, 0}}}) << spread << green;
    // Left open, the path draws nothing.
    QTest::newRow("path not used") << emf(text, {}) << text << QColor();
}

void TestMetafile::textInPaths() {
    QFETCH(QByteArray, records);
    QFETCH(QByteArray, text);
    QFETCH(QColor, ink);
    const QImage image = DrawGraphic(*TMetafile::FromBytes(records), 192, 96);
    QRect box;
    int inked = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 192; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                box |= QRect(x, y, 1, 1);
                inked += image.pixelColor(x, y) == ink;
            }
    if (!ink.isValid()) {
        QVERIFY2(box.isEmpty(), "drawn");
        return;
    }
    // The text drawn directly, in black, for its place.
    const QRect expected = InkBox(DrawGraphic(
        *TMetafile::FromBytes(Emf(EmfBuilder().Raw(82, FontRecord(1, -60)).Select(1).Record(18, {1}).Raw(84, text))),
        192, 96));
    const QString where = QStringLiteral("%1,%2 %3x%4 against %5,%6 %7x%8")
                              .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                              .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height());
    QVERIFY2(std::abs(box.left() - expected.left()) <= 2 && std::abs(box.top() - expected.top()) <= 2 &&
                 std::abs(box.right() - expected.right()) <= 2 && std::abs(box.bottom() - expected.bottom()) <= 2,
             qPrintable(where));
    // Letters in the path's colour, not a stray mark in the box: even the
    // one-pixel outlines of a stroke cover a thirtieth of it.
    QVERIFY2(inked > box.width() * box.height() / 30, qPrintable(QString::number(inked)));
}

void TestMetafile::windowsMetafileTextStaysCharacters() {
    // A Windows metafile's text is bytes of the font's code page: the
    // glyph-index option does not turn them into glyph numbers.
    QByteArray font;
    for (int v : {-30, 0, 0, 0, 400})
        Put16(font, v);
    font.append(QByteArray(8, '\0')).append("Liberation Sans").append(QByteArray(17, '\0'));
    auto draw = [&](int options) {
        QByteArray text;
        for (int v : {40, 20, 3, options})
            Put16(text, v);
        text.append("Hog", 3);
        return DrawGraphic(*TMetafile::FromBytes(WmfBuilder().Raw(0x02FB, font).Select(0).Record(0x0102, {1})
                                                     .Record(0x012E, {24}).Raw(0x0A32, text)
                                                     .Build({0, 0, 192, 96}, 96)),
                           192, 96);
    };
    const QImage characters = draw(0);
    QVERIFY(InkBox(characters).width() > 20);
    QCOMPARE(draw(0x10), characters);
}

void TestMetafile::textSpacing_data() {
    // The same text drawn twice, the second time after spacing records (or
    // in another record form): its ink reaches growth pixels further right.
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("spaced");
    QTest::addColumn<int>("growth");
    QByteArray font;
    for (int v : {-30, 0, 0, 0, 400})
        Put16(font, v);
    font.append(QByteArray(8, '\0')).append("Liberation Sans").append(QByteArray(17, '\0'));
    auto wmf = [&](std::initializer_list<std::pair<int, std::vector<int>>> before, const QByteArray& text, bool ownAdvances = false) {
        WmfBuilder b = WmfBuilder().Raw(0x02FB, font).Select(0).Record(0x0102, {1}).Record(0x012E, {24});
        for (const auto& [function, params] : before) {
            QByteArray raw;
            for (int v : params)
                Put16(raw, v);
            b.Raw(function, raw);
        }
        QByteArray t;
        if (ownAdvances) { // EXTTEXTOUT at (20, 50) with advances of 25
            for (int v : {50, 20, int(text.size()), 0})
                Put16(t, v);
            t.append(text);
            if (t.size() % 2)
                t.append('\0');
            for (qsizetype i = 0; i < text.size(); ++i)
                Put16(t, 25);
            return b.Raw(0x0A32, t).Build({0, 0, 192, 96}, 96);
        }
        Put16(t, int(text.size())); // TEXTOUT at (20, 50)
        t.append(text);
        if (t.size() % 2)
            t.append('\0');
        Put16(t, 50);
        Put16(t, 20);
        return b.Raw(0x0521, t).Build({0, 0, 192, 96}, 96);
    };
    QTest::newRow("wmf character extra") << wmf({}, "Hog") << wmf({{0x0108, {10}}}, "Hog") << 20;
    QTest::newRow("wmf justification over the spaces")
        << wmf({}, "H o g") << wmf({{0x020A, {2, 30}}}, "H o g") << 30;
    QTest::newRow("wmf justification cleared") << wmf({}, "H o g")
                                               << wmf({{0x020A, {2, 30}}, {0x020A, {0, 0}}}, "H o g") << 0;
    QTest::newRow("wmf advances given: no character extra")
        << wmf({}, "Hog", true) << wmf({{0x0108, {10}}}, "Hog", true) << 0;

    // EMR_SMALLTEXTOUT at (20, 50), 16-bit or 8-bit characters, with no
    // rectangle or one around the whole picture.
    auto emf = [](std::initializer_list<std::pair<quint32, std::vector<qint64>>> before, const QString& text,
                  bool small, bool withRect = false) {
        EmfBuilder b = EmfBuilder().Raw(82, FontRecord(1, -30)).Select(1).Record(18, {1}).Record(22, {24});
        for (const auto& [type, params] : before) {
            QByteArray raw;
            for (qint64 v : params)
                Put32(raw, v);
            b.Raw(type, raw);
        }
        QByteArray t = Ints({20, 50, text.size(), (withRect ? 4 : 0x100) | (small ? 0x200 : 0), 1});
        PutF(t, 1);
        PutF(t, 1);
        if (withRect)
            t += Ints({0, 0, 192, 96});
        for (QChar c : text)
            small ? void(t.append(char(c.unicode()))) : Put16(t, c.unicode());
        return Emf(b.Raw(108, t));
    };
    QTest::newRow("emf small text, 8-bit as 16-bit") << emf({}, QStringLiteral("Hog"), false)
                                                     << emf({}, QStringLiteral("Hog"), true) << 0;
    QTest::newRow("emf small text with a clip rectangle") << emf({}, QStringLiteral("Hog"), false)
                                                          << emf({}, QStringLiteral("Hog"), false, true) << 0;
    QTest::newRow("emf justification over the spaces")
        << emf({}, QStringLiteral("H o g"), false) << emf({{120, {30, 2}}}, QStringLiteral("H o g"), false) << 30;
}

void TestMetafile::textSpacing() {
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, spaced);
    QFETCH(int, growth);
    const QRect before = InkBox(DrawGraphic(*TMetafile::FromBytes(plain), 192, 96));
    const QRect after = InkBox(DrawGraphic(*TMetafile::FromBytes(spaced), 192, 96));
    QVERIFY2(before.width() > 20, "the text is drawn");
    QVERIFY2(std::abs(after.left() - before.left()) <= 1, qPrintable(QString::number(after.left())));
    QVERIFY2(std::abs(after.right() - before.right() - growth) <= 2,
             qPrintable(QStringLiteral("grew by %1, not %2").arg(after.right() - before.right()).arg(growth)));
}

void TestMetafile::textAdvancesDown_data() {
    // Three H's with an x and a y advance each (ETO_PDY): 40 across and 20
    // down from (20, 50) on the baseline, so the last stands on y 90. Both
    // formats carry the advances in pairs.
    QTest::addColumn<QByteArray>("bytes");
    QByteArray font;
    for (int v : {-30, 0, 0, 0, 400})
        Put16(font, v);
    font.append(QByteArray(8, '\0')).append("Liberation Sans").append(QByteArray(17, '\0'));
    QByteArray text;
    for (int v : {50, 20, 3, 0x2000})
        Put16(text, v);
    text.append("HHH").append('\0');
    for (int i = 0; i < 3; ++i)
        Put16(text, 40), Put16(text, -20);
    QTest::newRow("wmf") << WmfBuilder().Raw(0x02FB, font).Select(0).Record(0x0102, {1}).Record(0x012E, {24})
                                .Raw(0x0A32, text).Build({0, 0, 192, 96}, 96);
    QTest::newRow("emf") << Emf(EmfBuilder().Raw(82, FontRecord(1, -30)).Select(1).Record(18, {1}).Record(22, {24})
                                    .Raw(84, TextW({20, 50}, QStringLiteral("HHH"), 0x2000, {40, -20, 40, -20, 40, -20})));
}

void TestMetafile::textAdvancesDown() {
    QFETCH(QByteArray, bytes);
    const QRect ink = InkBox(DrawGraphic(*TMetafile::FromBytes(bytes), 192, 96));
    // The first H from x 20 up to about y 29, the last from x 100 down to y 90.
    QVERIFY2(ink.left() >= 18 && ink.left() <= 24 && ink.top() <= 32 && ink.bottom() >= 86 && ink.right() >= 110,
             qPrintable(QStringLiteral("ink from (%1, %2) to (%3, %4)")
                            .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())));
}

void TestMetafile::textUprightOnTurnedPages_data() {
    // "HH" on its baseline (device y baseline) under a page whose y axis
    // points up: GDI draws the characters upright there (above the
    // baseline); a world transform that turns the page over turns the text
    // with it (below the baseline).
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("baseline");
    QTest::addColumn<bool>("above");
    auto text = [](EmfBuilder b, int height, QPoint at) {
        return Emf(b.Raw(82, FontRecord(1, height)).Select(1).Record(18, {1}).Record(22, {24})
                       .Raw(84, TextW(at, QStringLiteral("HH"))));
    };
    // Tenths of a millimetre, y up: 20 mm down is y 75.6.
    QTest::newRow("metric map mode") << text(EmfBuilder().Record(17, {2}), -60, {100, -200}) << 76 << true;
    QTest::newRow("viewport of negative height")
        << text(EmfBuilder().Record(17, {8}).Record(9, {192, 96}).Record(11, {192, -96}).Record(12, {0, 96}), -20, {20, 30})
        << 66 << true;
    QTest::newRow("world transform turning the page over")
        << text(EmfBuilder().Raw(35, Xform(1, 0, 0, -1, 0, 96)), -20, {20, 30}) << 66 << false;
}

void TestMetafile::textUprightOnTurnedPages() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, baseline);
    QFETCH(bool, above);
    const QRect ink = InkBox(DrawGraphic(*TMetafile::FromBytes(bytes), 192, 96));
    const QString where = QStringLiteral("ink from y %1 to %2").arg(ink.top()).arg(ink.bottom());
    QVERIFY2(ink.height() > 10, qPrintable(where));
    if (above)
        QVERIFY2(ink.bottom() <= baseline + 1 && ink.top() < baseline - 10, qPrintable(where));
    else
        QVERIFY2(ink.top() >= baseline - 1 && ink.bottom() > baseline + 10, qPrintable(where));
}

void TestMetafile::plainPenDashes_data() {
    // A dashed pen from CreatePen (both formats' plain pen record) across
    // the middle of a 192 x 96 picture: GDI dashes it only while it is at
    // most one logical unit wide, and draws a wider one solid (Inkscape's
    // WMF export writes its wide dashed strokes so; dashed, they came out
    // as rows of blocks).
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("solid");
    auto wmf = [](int style, int width) {
        return WmfBuilder().Pen(style, width, Qt::black).Select(0).Record(0x0214, {48, 0}).Record(0x0213, {48, 192})
            .Build(QRect(0, 0, 192, 96), 96);
    };
    auto emf = [](int style, int width) {
        return Emf(EmfBuilder().Record(38, {1, style, width, 0, 0}).Select(1).Record(27, {0, 48}).Record(54, {192, 48}));
    };
    QTest::newRow("wmf dash, 4 wide") << wmf(1, 4) << true;
    QTest::newRow("wmf dot, 2 wide") << wmf(2, 2) << true;
    QTest::newRow("wmf dash-dot-dot, 3 wide, flat caps") << wmf(0x0204, 3) << true;
    QTest::newRow("wmf dash, 1 wide") << wmf(1, 1) << false;
    QTest::newRow("wmf dash, cosmetic") << wmf(1, 0) << false;
    QTest::newRow("emf dash, 4 wide") << emf(1, 4) << true;
    QTest::newRow("emf dash-dot, 1 wide") << emf(3, 1) << false;
}

void TestMetafile::plainPenDashes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, solid);
    const auto m = TMetafile::FromBytes(bytes);
    const QImage image = DrawGraphic(*m, 192, 96);
    int ink = 0;
    for (int x = 10; x < 182; ++x)
        ink += qGray(image.pixel(x, 48)) < 128;
    if (solid)
        QCOMPARE(ink, 172);
    else
        QVERIFY2(ink > 20 && ink < 150, qPrintable(QString::number(ink)));
}

void TestMetafile::headerVariants_data() {
    // A red rectangle in the middle of the frame (192 x 96 reference pixels
    // of a device of 960 x 540 pixels over 254 x 143 mm): whatever the
    // header's later fields hold, it stays where it is, as Windows plays the
    // picture from the frame and the reference device's pixels and
    // millimetres (trusted, those fields blow it up or shrink it away).
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray emf = Emf(EmfBuilder().Brush(1, Qt::red).Select(1).NullPen().Rectangle(48, 24, 144, 72));
    QTest::newRow("100-byte header") << WithHeader(emf, 100, {});
    QTest::newRow("description where the micrometres would be")
        << WithHeader(emf, 116, {}, 100, QStringLiteral("Drawing"));
    QTest::newRow("description over the pixel format and micrometres")
        << WithHeader(emf, 124, {}, 88, QStringLiteral("Office Drawing"));
    QTest::newRow("micrometres that contradict the millimetres") << WithHeader(emf, 108, {500, 500});
    QTest::newRow("micrometres that agree") << WithHeader(emf, 108, {254000, 142875});
}

void TestMetafile::headerVariants() {
    QFETCH(QByteArray, bytes);
    const auto metafile = TMetafile::FromBytes(bytes);
    QCOMPARE(QSize(metafile->Width(), metafile->Height()), QSize(192, 96));
    const QImage image = DrawGraphic(*metafile, 192, 96);
    for (const auto& [p, colour] : {std::pair{QPoint(50, 26), QColor(Qt::red)}, std::pair{QPoint(141, 69), QColor(Qt::red)},
                                    std::pair{QPoint(44, 20), QColor(Qt::white)},
                                    std::pair{QPoint(148, 76), QColor(Qt::white)}})
        QVERIFY2(image.pixelColor(p) == colour,
                 qPrintable(QStringLiteral("(%1, %2) is %3").arg(p.x()).arg(p.y()).arg(image.pixelColor(p).name())));
}

void TestMetafile::hugeBitmapRecordRefused() {
    // A 237-byte metafile (a picture fuzzer input: its first byte chose the
    // kind) whose bitmap record claims 2 x 134 million rows of 24-bit pixels:
    // the bitmap reader refuses it from its header, so the picture plays at
    // once instead of handing Qt a gigabyte to decode.
    const QByteArray input = ReadData(QStringLiteral("emf-dib-record-slow.fuzz"));
    QCOMPARE(input.size(), 237);
    const QByteArray bytes = input.mid(1);
    // The record's bitmap on its own: header and colour table at 80, 40 bytes;
    // no pixels.
    const qsizetype record = 88;
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + record), 81u); // EMR_STRETCHDIBITS
    QVERIFY(DecodeDib(bytes.mid(record + 80, 40), QByteArray()).isNull());
    const auto metafile = TMetafile::FromBytes(bytes);
    const QImage image = DrawGraphic(*metafile, 64, 48);
    QCOMPARE(InkBox(image), QRect());
}

void TestMetafile::glyphTextWithNoKnownGlyph() {
    // A picture fuzzer input (its first byte chose the kind): glyph-index
    // text whose two indexes are both past the font's last, so that no glyph
    // is left to draw, at the sizes the fuzzer draws. Handing Qt the empty
    // run crashed in its glyph drawing.
    const QByteArray input = ReadData(QStringLiteral("emf-glyphs-none-known.fuzz"));
    QCOMPARE(input.size(), 385);
    const QByteArray bytes = input.mid(1);
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 212), 84u); // EMR_EXTTEXTOUTW
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 212 + 52), 0x10u); // ETO_GLYPH_INDEX
    const auto metafile = TMetafile::FromBytes(bytes);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        metafile->Draw(p, QRectF(0, 0, 64, 48));
        metafile->Draw(p, QRectF(5, 5, 3, 2));
    }
    // The rectangle after the text is drawn: the playback went on.
    QVERIFY(!InkBox(image).isEmpty());
}

void TestMetafile::textPastTheFrame() {
    // A word whose end runs past the frame shows whole, as on Windows: a
    // metafile is clipped only by its own records and the painter's clip.
    const QByteArray font = FontRecord(1, -60);
    const auto metafile = TMetafile::FromBytes(
        Emf(EmfBuilder().Raw(82, font).Select(1).Record(18, {1}).Raw(84, TextW({100, 10}, QStringLiteral("TEST")))));
    QImage image = White(400, 96);
    {
        QPainter p(&image);
        metafile->Draw(p, QRectF(0, 0, 192, 96));
    }
    const QRect ink = InkBox(image);
    QVERIFY2(ink.left() >= 100 && ink.right() > 230,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    // The painter's own clip still holds.
    image = White(400, 96);
    {
        QPainter p(&image);
        p.setClipRect(0, 0, 192, 96);
        metafile->Draw(p, QRectF(0, 0, 192, 96));
    }
    QVERIFY(InkBox(image).right() < 192);
}

void TestMetafile::opaqueTextUnderWorldTransform_data() {
    // A line of text with ETO_OPAQUE and ETO_CLIPPED and a rectangle that
    // holds its start only, under world transforms that turn and scale it:
    // the blue ground and the clip are the rectangle as the world
    // transform maps it, as the text is. The background mode is
    // transparent, so that the ground is the rectangle's alone.
    QTest::addColumn<QTransform>("world");
    QTest::addColumn<int>("options");
    const QTransform upright(1, 0, 0, 1, 20, 10);
    const QTransform quarter(0, 1, -1, 0, 150, 10);
    const QTransform half(-1, 0, 0, -1, 180, 90);
    const QTransform slanted = QTransform().translate(80, 8).rotate(30);
    const QTransform larger = QTransform().translate(160, 4).rotate(90).scale(1.25, 1.25);
    for (const auto& [name, world] : {std::pair{"upright", upright}, std::pair{"a quarter turn", quarter},
                                      std::pair{"a half turn", half}, std::pair{"turned 30 degrees", slanted},
                                      std::pair{"scaled and turned", larger}}) {
        QTest::addRow("opaque, clipped, %s", name) << world << 6;
        QTest::addRow("opaque, %s", name) << world << 2;
        QTest::addRow("clipped, %s", name) << world << 4;
    }
}

void TestMetafile::opaqueTextUnderWorldTransform() {
    QFETCH(QTransform, world);
    QFETCH(int, options);
    const QRect rect(QPoint(0, 0), QPoint(59, 39)); // logical units; the text runs past its right
    const QByteArray bytes =
        Emf(EmfBuilder().Record(67, {2}).Raw(35, Xform(float(world.m11()), float(world.m12()), float(world.m21()),
                                                       float(world.m22()), float(world.dx()), float(world.dy())))
                .Raw(82, FontRecord(1, -24)).Select(1).Record(25, {ColorRef(Qt::blue)}).Record(18, {1})
                .Raw(84, TextW({10, 10}, QStringLiteral("WWWWWWWW"), options, {}, rect)));
    const QImage image = DrawGraphic(*TMetafile::FromBytes(bytes), 192, 96);
    // The rectangle on the picture; pixels within 1.5 of its edges are left
    // out (smoothing).
    const QPolygonF shape = world.map(QPolygonF(QRectF(0, 0, 60, 40)));
    auto nearEdge = [&](QPointF c) {
        for (qsizetype i = 0; i + 1 < shape.size(); ++i) {
            const QLineF edge(shape[i], shape[i + 1]);
            const QPointF d = edge.p2() - edge.p1();
            const double t = std::clamp(QPointF::dotProduct(c - edge.p1(), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
            if (QLineF(c, edge.p1() + t * d).length() < 1.5)
                return true;
        }
        return false;
    };
    int inside = 0, blueInside = 0, inkInside = 0, blueOutside = 0, inkOutside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPointF c(x + 0.5, y + 0.5);
            if (nearEdge(c))
                continue;
            const QColor pixel = image.pixelColor(x, y);
            const bool blue = pixel.blue() > 200 && pixel.red() < 60 && pixel.green() < 60;
            const bool ink = qGray(pixel.rgb()) < 100 && !blue;
            if (shape.containsPoint(c, Qt::OddEvenFill)) {
                ++inside;
                blueInside += blue;
                inkInside += ink;
            } else {
                blueOutside += blue;
                inkOutside += ink;
            }
        }
    const QString counts = QStringLiteral("inside %1 (blue %2, ink %3), outside blue %4, ink %5")
                               .arg(inside).arg(blueInside).arg(inkInside).arg(blueOutside).arg(inkOutside);
    QVERIFY2(inkInside > 20, qPrintable(counts));
    if (options & 2) // the ground: all of the rectangle the text leaves, none elsewhere
        QVERIFY2(blueInside + inkInside > inside * 9 / 10 && blueOutside == 0, qPrintable(counts));
    else
        QVERIFY2(blueInside == 0 && blueOutside == 0, qPrintable(counts));
    if (options & 4)
        QVERIFY2(inkOutside == 0, qPrintable(counts));
    else
        QVERIFY2(inkOutside > 20, qPrintable(counts));
}

void TestMetafile::repaintCopiesThePlayedPicture_data() {
    // The device's pixel ratio (a scaled screen), the painter's own scale and
    // move (a zoomed panel, not always on whole pixels), its turn and opacity.
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<qreal>("turn");
    QTest::addColumn<qreal>("opacity");
    QTest::addColumn<bool>("copied");
    QTest::newRow("100 %") << 1.0 << 1.0 << QPointF() << 0.0 << 1.0 << true;
    QTest::newRow("200 %") << 2.0 << 1.0 << QPointF() << 0.0 << 1.0 << true;
    QTest::newRow("150 %, between pixels") << 1.5 << 1.0 << QPointF(0.5, 1) << 0.0 << 1.0 << true;
    QTest::newRow("panel zoomed, moved by fractions") << 1.0 << 1.75 << QPointF(3.25, 1.5) << 0.0 << 1.0 << true;
    QTest::newRow("125 %, panel zoomed") << 1.25 << 1.5 << QPointF(7, 3) << 0.0 << 1.0 << true;
    QTest::newRow("turned: always played") << 2.0 << 1.0 << QPointF(300, 0) << 90.0 << 1.0 << false;
    QTest::newRow("faded: always played") << 2.0 << 1.0 << QPointF() << 0.0 << 0.5 << false;
}

void TestMetafile::repaintCopiesThePlayedPicture() {
    // A repaint at the same place copies the picture as played the first
    // time: pixel for pixel what playing the records again gives, the part
    // drawn past the rectangle (the word) included, and after the copies are
    // let go too. A draw at another size plays; the last two places are kept.
    QFETCH(qreal, ratio);
    QFETCH(qreal, zoom);
    QFETCH(QPointF, offset);
    QFETCH(qreal, turn);
    QFETCH(qreal, opacity);
    QFETCH(bool, copied);
    const QByteArray font = FontRecord(2, -40);
    const QByteArray bytes = Emf(EmfBuilder().Brush(1, Qt::blue).Select(1).Ellipse(10, 10, 150, 80).Raw(82, font).Select(2)
                                     .Record(18, {1}).Raw(84, TextW({120, 30}, QStringLiteral("Word"))));
    const auto metafile = TMetafile::FromBytes(bytes);
    const QRectF target(30, 12, 192, 96);
    auto drawn = [&](auto&& draw) {
        const int side = qCeil(340 * zoom * ratio);
        QImage image = White(side, side);
        image.setDevicePixelRatio(ratio);
        QPainter p(&image);
        p.translate(offset);
        p.rotate(turn);
        p.scale(zoom, zoom);
        p.setOpacity(opacity);
        draw(p);
        return image;
    };
    const QImage played = drawn([&](QPainter& p) { TEmfPlayer(bytes).Play(p, target); });
    if (turn == 0 && opacity == 1) // the word runs past the rectangle
        QVERIFY(InkBox(played).right() > ((target.right() * zoom + offset.x()) * ratio));
    const auto differing = [](const QImage& image, const QImage& expected) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor a = image.pixelColor(x, y), b = expected.pixelColor(x, y);
                count += std::abs(a.red() - b.red()) > 2 || std::abs(a.green() - b.green()) > 2 ||
                         std::abs(a.blue() - b.blue()) > 2;
            }
        return count;
    };
    // Played the first time, copied the second, played after the release.
    const int playings[] = {1, copied ? 1 : 2, copied ? 2 : 3};
    for (int repaint = 0; repaint < 3; ++repaint) {
        if (repaint == 2)
            metafile->ReleaseDecoded();
        const QImage image = drawn([&](QPainter& p) { metafile->Draw(p, target); });
        QCOMPARE(differing(image, played), 0);
        QCOMPARE(metafile->Playings(), playings[repaint]);
    }
    const QRectF larger = target.adjusted(0, 0, 20, 10);
    const QImage played2 = drawn([&](QPainter& p) { TEmfPlayer(bytes).Play(p, larger); });
    QCOMPARE(differing(drawn([&](QPainter& p) { metafile->Draw(p, larger); }), played2), 0);
    QCOMPARE(metafile->Playings(), playings[2] + 1);
    QCOMPARE(differing(drawn([&](QPainter& p) { metafile->Draw(p, target); }), played), 0);
    QCOMPARE(metafile->Playings(), playings[2] + (copied ? 1 : 2));
}

void TestMetafile::repaintOnWhite_data() {
    // A picture drawn onto a white ground (the editing view's question): at
    // 100, 150 and 200 %, a plain picture and one whose raster operation
    // (XOR) combines it with what lies under it, which a copy on nothing
    // cannot stand for.
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray plain = Emf(EmfBuilder().Brush(1, Qt::blue).Select(1).Ellipse(10, 10, 150, 80).Raw(82, FontRecord(2, -40))
                                     .Select(2).Record(18, {1}).Raw(84, TextW({120, 30}, QStringLiteral("Word"))));
    const QByteArray combining = Emf(EmfBuilder().Brush(1, Qt::red).Select(1).NullPen().Record(20, {7})
                                         .Rectangle(10, 10, 150, 80).Rectangle(50, 30, 190, 96));
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        QTest::addRow("plain at %d %%", int(ratio * 100)) << ratio << plain;
        QTest::addRow("XOR at %d %%", int(ratio * 100)) << ratio << combining;
    }
}

void TestMetafile::repaintOnWhite() {
    // The ground comes out white whatever lay there, the picture as playing
    // it on white gives, pixel for pixel; the second repaint copies the
    // first's pixels instead of playing the records again, raster
    // operations and all.
    QFETCH(qreal, ratio);
    QFETCH(QByteArray, bytes);
    const auto metafile = TMetafile::FromBytes(bytes);
    const QRectF target(30, 12, 192, 96), ground(0, 0, 260, 130);
    auto drawn = [&](QColor before, auto&& draw) {
        QImage image(qCeil(ground.width() * ratio), qCeil(ground.height() * ratio), QImage::Format_RGB32);
        image.fill(before);
        image.setDevicePixelRatio(ratio);
        QPainter p(&image);
        draw(p);
        return image;
    };
    const QImage played = drawn(Qt::white, [&](QPainter& p) { TEmfPlayer(bytes).Play(p, target); });
    for (int repaint = 1; repaint <= 2; ++repaint) {
        const QImage image = drawn(Qt::green, [&](QPainter& p) { metafile->DrawOnWhite(p, target, ground); });
        QCOMPARE(image, played);
        QCOMPARE(metafile->Playings(), 1);
    }
}

void TestMetafile::realFilesLikeLibreOffice_data() {
    // Metafiles no code of ours wrote (LibreOffice's exports of a drawing and
    // an icon that Debian ships; drawings and a plot of ours exported by
    // Inkscape, gnuplot, fig2dev and pstoedit), each beside LibreOffice's own
    // rendering.
    QTest::addColumn<QString>("name");
    QTest::newRow("a word") << QStringLiteral("lo-word-test.emf");
    QTest::newRow("icon of dots drawn as path figures") << QStringLiteral("lo-icon-app-grid.emf");
    // Wide dashed strokes written as plain dashed pens: drawn solid.
    QTest::newRow("wide dashed pens (Inkscape WMF)") << QStringLiteral("inkscape-wide-dashes.wmf");
    // A 100-byte header without micrometres, the window scaled to the device.
    QTest::newRow("plot with a short header (gnuplot)") << QStringLiteral("gnuplot-sine.emf");
    // The description starts where the micrometres would be.
    QTest::newRow("description over the micrometres (fig2dev)") << QStringLiteral("fig2dev-diagram.emf");
    // Bounds and frame above the origin (negative coordinates).
    QTest::newRow("frame at negative coordinates (pstoedit)") << QStringLiteral("pstoedit-label.emf");
    // A WMF carrying its EMF in comments: drawn from the EMF, which keeps
    // the icon's clipping, as LibreOffice draws it.
    QTest::newRow("icon with its enhanced metafile in comments") << QStringLiteral("lo-icon-mail-replied.wmf");
}

void TestMetafile::realFilesLikeLibreOffice() {
    // Our drawing and LibreOffice's, each cropped to its ink and brought to
    // 64 x 64, cover mostly the same pixels.
    QFETCH(QString, name);
    const QByteArray bytes = ReadData(name);
    const QImage theirs(QStringLiteral(METAFILE_DATA_DIR "/") + name + QStringLiteral(".png"));
    QVERIFY(!bytes.isEmpty() && !theirs.isNull());
    const auto metafile = TMetafile::FromBytes(bytes);
    // Drawn once to find the ink, then again with the ink about 400 pixels
    // across (a word on a page is otherwise a few pixels high).
    const QSize size = QSize(metafile->Width(), metafile->Height()).scaled(600, 600, Qt::KeepAspectRatio);
    const QRect box = InkBox(DrawGraphic(*metafile, size.width(), size.height())).adjusted(-2, -2, 2, 2);
    QVERIFY(!box.isEmpty());
    const double k = 400.0 / std::max(box.width(), box.height());
    QImage ours = White(int(box.width() * k), int(box.height() * k));
    {
        QPainter p(&ours);
        metafile->Draw(p, QRectF(-QPointF(box.topLeft()) * k, QSizeF(size) * k));
    }
    // Ink (darker than near-white) as 255, cropped, scaled with smoothing: a
    // thin line keeps some weight wherever it runs.
    auto mask = [](const QImage& image) {
        QImage ink = image.convertToFormat(QImage::Format_Grayscale8);
        QRect box;
        for (int y = 0; y < ink.height(); ++y) {
            uchar* line = ink.scanLine(y);
            for (int x = 0; x < ink.width(); ++x) {
                line[x] = line[x] < 200 ? 255 : 0;
                if (line[x])
                    box |= QRect(x, y, 1, 1);
            }
        }
        return ink.copy(box).scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage a = mask(ours), b = mask(theirs);
    int both = 0, either = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool ia = a.constScanLine(y)[x] > 40, ib = b.constScanLine(y)[x] > 40;
            both += ia && ib;
            either += ia || ib;
        }
    QVERIFY(either > 0);
    const double overlap = double(both) / either;
    QVERIFY2(overlap >= 0.8, qPrintable(QString::number(overlap)));
}

QTEST_MAIN(TestMetafile)
#include "tst_metafile.moc"
