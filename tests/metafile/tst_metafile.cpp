// The metafile players (placeable WMF, EMF, EMF+ in comments) through the
// picture layer, checked on pixels; and the guard that keeps text the glyph
// cache cannot make away from it.

#include "MetafileBuilders.h"

#include "platform/Errors.h"
#include "platform/Picture.h"
#include "platform/TextGuard.h"

#include <QFile>
#include <QPainter>
#include <QtTest>

using namespace fixture;
using scn::TextDrawing;

// Registers the enum with Qt's meta-type system so textDrawingChoice_data can use it as a column
// type and QFETCH can read it back.
Q_DECLARE_METATYPE(scn::TextDrawing)

namespace {

// Every drawing starts on opaque white, so InkBox, which keeps only pixels darker than mid grey,
// sees nothing but what was drawn.
QImage White(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage DrawGraphic(const TGraphic& g, int w, int h) {
    QImage image = White(w, h);
    QPainter p(&image);
    // The graphic is scaled to fill the whole image, so each size in hugeGlyphMetafileDrawn gives
    // the metafile a different transform.
    g.Draw(p, QRectF(0, 0, w, h));
    return image;
}

// The bounding box of the pixels darker than mid grey.
QRect InkBox(const QImage& image) {
    // Starts as a null rectangle; uniting the first dark pixel sets it, so an image with no ink
    // gives back a null box of width and height 0.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// An open failure gives an empty array, which then fails the exact size check in
// hugeGlyphMetafileDrawn.
QByteArray ReadData(const QString& name) {
    QFile f(QStringLiteral(METAFILE_DATA_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

class TestMetafile : public QObject {
    Q_OBJECT
private slots:
    void textDrawingChoice_data();
    void textDrawingChoice();
    void outlinesLookLikeGlyphs_data();
    void outlinesLookLikeGlyphs();
    void hugeGlyphMetafileDrawn();
};

void TestMetafile::textDrawingChoice_data() {
    // Each row gives a painter transform, a pixel size and a stretch (100 being unstretched, as in
    // QFont) and the way TextDrawingFor must choose to draw the text.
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
    // A 16 px font under a vertical scale of 0.01 is 0.16 px tall, below one pixel, so outlines
    // are expected rather than glyphs.
    QTest::newRow("thinner than a pixel") << QTransform::fromScale(1, 0.01) << 16.0 << 100.0 << TextDrawing::Outlines;
    QTest::newRow("perspective") << QTransform(1, 0, 0.001, 0, 1, 0, 0, 0, 1) << 16.0 << 100.0 << TextDrawing::Outlines;
    // 64 px scaled by 1000 is 64,000 px on each axis.
    QTest::newRow("larger than any page") << QTransform::fromScale(1000, 1000) << 64.0 << 100.0 << TextDrawing::LeftOut;
    QTest::newRow("font height near the limit") << identity << 2147483647.0 << 100.0 << TextDrawing::LeftOut;
    // A zero scale, a NaN scale and a zero pixel size all leave no usable size, so each of these
    // rows expects LeftOut.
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
    // Flags 0 with inRect false sends the text through the point overloads; the other rows use the
    // rectangle overloads with these flags.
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
    // Draws once through Qt's drawText and once through DrawTextGuarded with the same font, pen
    // and position, so only the drawing path differs between the two images.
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
        // The 1x1 probe checks that this font size makes TextDrawingFor choose outlines, so the
        // guarded drawing below really takes the outline path that the comparison tests.
        QImage probe = White(1, 1);
        QPainter p(&probe);
        p.setFont(font);
        QCOMPARE(scn::TextDrawingFor(p), TextDrawing::Outlines);
    }
    const QRect plain = InkBox(draw(false)), guarded = InkBox(draw(true));
    // Real ink is required from the plain drawing, so two empty boxes cannot pass the edge
    // comparison.
    QVERIFY(plain.width() > 100 && plain.height() > 100);
    // Each edge may differ by at most 3 px; e.g. a plain left of 35 against a guarded left of 37
    // gives d = -2 and passes.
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
    // The fixture's exact size; a missing file reads as empty and fails here.
    QCOMPARE(bytes.size(), 397);
    const auto metafile = TMetafile::FromBytes(bytes);
    // Saving must give back exactly the bytes read, the header with the wrong checksum included.
    QCOMPARE(metafile->SaveToBytes(), bytes);
    // 3x2 shrinks the one-unit window to almost nothing and 1920x1080 stretches it far; each draw
    // must return and give an image of the size asked for.
    for (const QSize size : {QSize(64, 48), QSize(192, 96), QSize(3, 2), QSize(1920, 1080)}) {
        const QImage image = DrawGraphic(*metafile, size.width(), size.height());
        QCOMPARE(image.size(), size);
    }
}

QTEST_MAIN(TestMetafile)
#include "tst_metafile.moc"
