// Drawing a question (editing view, scaled answering view) and drawing every
// picture kind, checked on pixels and on the recorded display boxes.

#include "MetafileBuilders.h"
#include "Pqtool.h"

#include "picture/metafile/EmfPlayer.h"
#include "platform/Font.h"
#include "platform/Rounding.h"
#include "picture/metafile/WmfPlayer.h"
#include "questions/Question.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

using namespace fixture;

namespace {

// With byte 0 as red and byte 1 as green, 0x00FFFF sets red 255, green 255, blue 0: yellow.
constexpr TColor kYellow = 0x00FFFF; // byte 0 red, byte 1 green

QImage White(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Compares each of the three channels separately within the tolerance and ignores alpha;
// tolerances absorb smoothing and JPEG loss.
bool Near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QString Describe(QColor c) { return c.name(); }

// Pixels of a rectangle (Qt inclusive corners) that are not the given colour.
int CountOther(const QImage& image, const QRect& r, QColor colour) {
    // Both corners are inclusive, so a TRect with exclusive Right and Bottom must be converted
    // with Right - 2 and Bottom - 2 to stay inside its one-pixel outline.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                ++n;
    return n;
}

// A plain picture of one colour as a bitmap.
std::shared_ptr<const TGraphic> Plain(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return TBitmap::FromImage(image);
}

// A question on a 96-ppi image canvas: a light grey 300 x 200 picture with
// margins of 50 (canvas 400 x 300), yellow boxes, a red leader line colour.
// The fixture draws the way a view does: in the view it was last set to,
// keeping where each box was put.
struct Fixture {
    TImageCanvas Canvas{96};
    TQuestion Q;
    TQuestionView View = TQuestionView::Editing;
    std::vector<TRect> Boxes;
    Fixture() {
        // A 300 x 200 picture with margins of 50 on each side gives the 400 x 300 canvas that the
        // pixel checks below count on: the picture spans x 50..349 and y 50..249.
        Q.Picture.Graphic = Plain(300, 200, QColor(0xE0, 0xE0, 0xE0));
        Q.UpdateCanvasSize();
        Q.FillColour = kYellow;
        Q.LineColour = RGBToColor(255, 0, 0);
        Q.LabelFont.Color = clBlack;
    }
    void Add(const TRect& box, const QString& text, TPoint target) { Q.AppendLabel(box, text, target); }
    void DrawFullSize() { Q.DrawFullSize(Canvas, View); }
    void DrawInRect(const TRect& rect) { Boxes = Q.DrawInRect(Canvas, rect, View); }
    // The boxes are stored only when there are labels; with none, Boxes keeps what the last
    // drawing left.
    void ResetAndDraw(const TRect& rect) {
        if (Q.LabelCount() > 0)
            Boxes = Q.ResetAndDraw(Canvas, rect);
        else
            Q.ResetAndDraw(Canvas, rect);
    }
    // An index beyond the recorded boxes gives an empty TRect, which noPictureOrEmptyCanvas
    // compares against.
    TRect Box(int i) const { return size_t(i) < Boxes.size() ? Boxes[size_t(i)] : TRect{}; }
};

QByteArray Jpeg(const QImage& image, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 95 keeps the compression loss small enough for the colour tolerances in
    // jpegVariants.
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// An EXIF block saying "rotate 90 degrees clockwise", put after the SOI marker.
QByteArray WithExifRotation(const QByteArray& jpeg) {
    QByteArray tiff("II*\0", 4);
    Put32(tiff, 8);
    Put16(tiff, 1);
    Put16(tiff, 0x0112);
    Put16(tiff, 3);
    Put32(tiff, 1);
    Put16(tiff, 6);
    Put16(tiff, 0);
    Put32(tiff, 0);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    // The segment length is big-endian and counts its own two bytes as well as the payload.
    app1.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    // The segment goes straight after the two-byte start marker, so it is the first segment a
    // reader meets.
    return jpeg.left(2) + app1 + payload + jpeg.mid(2);
}

// White ground first: a graphic that draws nothing shows as pure white, which the broken-picture
// checks tell apart from a drawn picture.
QImage DrawGraphic(const TGraphic& g, int w, int h) {
    QImage image = White(w, h);
    QPainter p(&image);
    g.Draw(p, QRectF(0, 0, w, h));
    return image;
}

} // namespace

class TestRender : public QObject {
    Q_OBJECT

private slots:
    // The damaged pictures below make libjpeg complain on every read.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg=false")); }

    void answerViewShowsOnlyAnsweredText();
    void editViewDrawsNoInstructions();
    void instructionsReadTheirWay_data();
    void instructionsReadTheirWay();
    void textWiderThanBox();
    void twiceAsWide();
    void resetAndDrawWithoutLabels();
    void boxPartlyOutsideImage();
    void outlinesFollowGdiRectangle();
    void noPictureOrEmptyCanvas_data();
    void noPictureOrEmptyCanvas();
    void sharpAtDevicePixelRatio_data();
    void sharpAtDevicePixelRatio();
    void pictureDecodedForTheDevice();
    void outlinesOnTheirLogicalPixels_data();
    void outlinesOnTheirLogicalPixels();

    void enhancedMetafile();
    void metafileSizeAtScreenResolution();
    void placeableMetafile_data();
    void placeableMetafile();
    void placeableMetafileText_data();
    void placeableMetafileText();
    void brokenMetafilesNeverCrash_data();
    void brokenMetafilesNeverCrash();

    void bitmapVariants_data();
    void bitmapVariants();
    void jpegVariants_data();
    void jpegVariants();
    void brokenRasterPictures_data();
    void brokenRasterPictures();
    void checkerboardShrinksToFlatGrey();
    void reducedJpegDecodeMatchesFullDecode();
    void photoDrawnLikeBitmapOverReusedBuffers();

    void pqtoolRender_data();
    void pqtoolRender();
};

void TestRender::sharpAtDevicePixelRatio_data() {
    QTest::addColumn<qreal>("dpr");
    // Non-integer ratios such as 1.25 and 1.5 are included because they put logical edges between
    // device pixels.
    for (qreal dpr : {1.25, 1.5, 2.0, 3.0})
        QTest::addRow("%d %%", int(dpr * 100)) << dpr;
}

// On a scaled screen the question is drawn at the screen's device pixels,
// not drawn at 100 % and stretched; every place stays in logical pixels.
void TestRender::sharpAtDevicePixelRatio() {
    QFETCH(qreal, dpr);
    // Each call builds a new fixture, so the drawing at 1.0 and the one at dpr share no canvas or
    // boxes.
    const auto draw = [](qreal ratio, bool answerView) {
        auto f = std::make_unique<Fixture>();
        f->Canvas.Dpr = ratio;
        f->Add({60, 60, 140, 90}, "Stamen", {200, 150});
        f->Add({250, 200, 330, 230}, "Petal", {120, 250});
        if (answerView) {
            f->View = TQuestionView::Answering;
            f->Q.SetAnswered(0, true);
            f->DrawInRect({0, 0, 800, 600});
        } else {
            f->DrawFullSize();
        }
        return f;
    };
    for (const bool answerView : {false, true}) {
        const auto plain = draw(1.0, answerView);
        const auto sharp = draw(dpr, answerView);
        const QImage& one = plain->Canvas.Image;
        const QImage& image = sharp->Canvas.Image;
        // As many device pixels as the logical size needs, no fewer.
        const QSize logical = answerView ? QSize(800, 600) : QSize(400, 300);
        QCOMPARE(image.devicePixelRatio(), dpr);
        // For example 400 x 300 at 1.25 needs 500 x 375 device pixels; at 1.5 the answering view's
        // 800 x 600 needs 1200 x 900; ceil keeps a fractional last pixel.
        QCOMPARE(image.size(), QSize(qCeil(logical.width() * dpr), qCeil(logical.height() * dpr)));
        QCOMPARE(image.deviceIndependentSize(), QSizeF(logical));
        // The boxes stand where they stood, for the hit tests.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(sharp->Box(i), plain->Box(i));
        // The box with its word: drawn afresh, not the 100 % drawing stretched.
        const TRect b = answerView ? plain->Box(0) : plain->Q.Label(0)->Box;
        // TRect has exclusive Right and Bottom while QRect corners are inclusive, hence the - 1.
        const QRect box(QPoint(b.Left, b.Top), QPoint(b.Right - 1, b.Bottom - 1));
        // For the box 60..139 at 1.5: left floor(60 × 1.5) = 90 and right ceil(140 × 1.5) - 1 =
        // 209, so the device rect covers each device pixel the logical box touches.
        const QRect onDevice(QPoint(qFloor(box.left() * dpr), qFloor(box.top() * dpr)),
                             QPoint(qCeil((box.right() + 1) * dpr) - 1, qCeil((box.bottom() + 1) * dpr) - 1));
        const QImage stretched = one.copy(box).scaled(onDevice.size(), Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation);
        QVERIFY(image.copy(onDevice) != stretched);
        if (dpr == std::floor(dpr)) {
            // The box's left edge is one logical pixel of pure black: dpr
            // device pixels, between the picture and the fill with no grey
            // that stretching would smear in.
            const int n = int(dpr);
            const int y = qFloor(box.center().y() * dpr);
            const int x0 = qFloor(box.left() * dpr);
            int black = 0;
            // The scan runs 2n device pixels each side of the edge: picture grey, then n black
            // pixels, then yellow fill; any blended colour fails the check, and the count must be
            // exactly n.
            for (int x = x0 - 2 * n; x <= x0 + 2 * n; ++x) {
                const QColor c = image.pixelColor(x, y);
                black += c == QColor(Qt::black);
                QVERIFY2(c == QColor(Qt::black) || c == ColorToQColor(kYellow) || c == QColor(0xE0, 0xE0, 0xE0),
                         qPrintable(Describe(c)));
            }
            QCOMPARE(black, n);
        }
    }
}

void TestRender::outlinesOnTheirLogicalPixels_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("answerView");
    for (qreal dpr : {1.5, 2.0, 3.0})
        for (const bool answerView : {false, true})
            QTest::addRow("%d %% %s", int(dpr * 100), answerView ? "answering" : "editing") << dpr << answerView;
}

// On a scaled screen the box outlines and the grey frame cover the device
// pixels of the logical pixels they cover at 100 %: none half a pixel up
// and left of them, none missing.
void TestRender::outlinesOnTheirLogicalPixels() {
    QFETCH(qreal, dpr);
    QFETCH(bool, answerView);
    const auto draw = [answerView](qreal ratio) {
        auto f = std::make_unique<Fixture>();
        f->Canvas.Dpr = ratio;
        // Without text, grey anti-aliased letters can't be mistaken for the grey frame colour in
        // the comparison.
        f->Q.Instructions.clear();
        // Boxes without words: only outlines, fill and lines to compare.
        f->Add({60, 60, 140, 90}, QString(), {200, 150});
        // Odd coordinates put the second box's edges between device pixels at 1.5, where rounding
        // half a pixel the wrong way would show.
        f->Add({251, 201, 333, 229}, QString(), {120, 250});
        if (answerView) {
            f->View = TQuestionView::Answering;
            f->DrawInRect({0, 0, 800, 600});
        } else {
            f->DrawFullSize();
        }
        return f->Canvas.Image;
    };
    const QImage one = draw(1.0);
    const QImage scaled = draw(dpr);
    const QColor grey(0x80, 0x80, 0x80);
    const auto outline = [&grey](QColor c) { return c == QColor(Qt::black) || c == grey; };
    int outlinePixels = 0;
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x) {
            // Each device pixel is mapped back through its centre: at 1.5, device x 90 gives
            // floor(90.5 / 1.5) = 60, so it must match logical pixel 60 at 100 %.
            const QPoint logical(qFloor((x + 0.5) / dpr), qFloor((y + 0.5) / dpr));
            const QColor want = one.pixelColor(logical);
            const QColor got = scaled.pixelColor(x, y);
            // Only pixels where either image has an outline colour are compared, so fill and
            // picture blending at fractional scales don't count against the outlines.
            if (outline(want) || outline(got)) {
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) is %3, logical (%4, %5) at 100 % %6")
                                         .arg(x).arg(y).arg(Describe(got)).arg(logical.x()).arg(logical.y())
                                         .arg(Describe(want))));
                ++outlinePixels;
            }
        }
    // The lower bound makes sure that outline pixels were found at all, so the loop can't pass by
    // comparing nothing.
    QVERIFY(outlinePixels > 1000);
}

// A picture is decoded at the device's size: a picture of one-pixel stripes
// shown at half its size on a screen at 200 % keeps every stripe, where at
// 100 % they average to grey.
void TestRender::pictureDecodedForTheDevice() {
    QImage stripes(200, 100, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixelColor(x, y, x % 2 ? Qt::black : Qt::white);
    const auto graphic = TBitmap::FromImage(stripes);
    for (const qreal dpr : {1.0, 2.0}) {
        // At 2.0 the device image is 200 x 100, one device pixel per stripe; at 1.0 it is 100 x
        // 50, and two stripes fall into each pixel.
        QImage device(qCeil(100 * dpr), qCeil(50 * dpr), QImage::Format_RGB32);
        device.setDevicePixelRatio(dpr);
        device.fill(Qt::red);
        {
            QPainter p(&device);
            graphic->Draw(p, QRectF(0, 0, 100, 50));
        }
        // Device coordinates: at 2.0, x 40 is an even, white stripe and x 41 an odd, black one; at
        // 1.0 both average to about mid-grey.
        const QColor a = device.pixelColor(40, 20), b = device.pixelColor(41, 20);
        if (dpr == 2.0) {
            QCOMPARE(a, QColor(Qt::white));
            QCOMPARE(b, QColor(Qt::black));
        } else {
            QVERIFY2(Near(a, QColor(128, 128, 128), 8) && Near(b, QColor(128, 128, 128), 8),
                     qPrintable(Describe(a) + " " + Describe(b)));
        }
    }
}

void TestRender::answerViewShowsOnlyAnsweredText() {
    Fixture f;
    f.Add({60, 60, 140, 90}, "Stamen", {200, 150});
    f.Add({250, 200, 330, 230}, "Petal", {200, 150});
    f.View = TQuestionView::Answering;
    const TRect whole{0, 0, 400, 300};
    f.DrawInRect(whole);
    // One DrawInRect call counts as one drawing on the canvas.
    QCOMPARE(f.Canvas.DrawCount, 1);
    const QImage empty = f.Canvas.Image;
    QCOMPARE(empty.size(), QSize(400, 300));
    const QColor yellow = ColorToQColor(kYellow);
    for (int i = 0; i < 2; ++i) {
        const TRect d = f.Box(i);
        // The canvas and the rect are both 400 x 300, so the scale is 1 and each display box
        // equals the label's own box.
        QCOMPARE(d, f.Q.Label(i)->Box); // f = 1 and the boxes are wide enough
        QCOMPARE(empty.pixelColor(d.Left, d.Top + 5), QColor(Qt::black)); // outline
        // Insetting by one pixel inside the outline, an unanswered box must be all fill, with no
        // text.
        QCOMPARE(CountOther(empty, QRect(QPoint(d.Left + 1, d.Top + 1), QPoint(d.Right - 2, d.Bottom - 2)), yellow), 0);
    }

    f.Q.SetAnswered(1, true);
    f.DrawInRect(whole);
    const QImage one = f.Canvas.Image;
    const TRect a = f.Box(0), b = f.Box(1);
    QCOMPARE(CountOther(one, QRect(QPoint(a.Left + 1, a.Top + 1), QPoint(a.Right - 2, a.Bottom - 2)), yellow), 0);
    QVERIFY(CountOther(one, QRect(QPoint(b.Left + 1, b.Top + 1), QPoint(b.Right - 2, b.Bottom - 2)), yellow) > 20);
    // A point three pixels inside the second display box hits label 1.
    QCOMPARE(BoxAtPoint(f.Boxes, b.Left + 3, b.Top + 3), 1);
}

void TestRender::editViewDrawsNoInstructions() {
    Fixture f;
    f.Q.Instructions = "Label the parts of the flower";
    f.View = TQuestionView::Editing;
    f.DrawFullSize();
    const QImage edit = f.Canvas.Image;
    QCOMPARE(edit.size(), QSize(400, 300));
    // Above the picture only white inside the grey outline.
    QCOMPARE(CountOther(edit, QRect(1, 1, 398, 48), Qt::white), 0);

    // The same question in the answering view shows them there.
    f.View = TQuestionView::Answering;
    f.DrawFullSize();
    QVERIFY(CountOther(f.Canvas.Image, QRect(1, 1, 398, 48), Qt::white) > 50);
    // From 10 pixels in: nothing left of the band.
    QCOMPARE(CountOther(f.Canvas.Image, QRect(1, 1, 8, 48), Qt::white), 0);
}

void TestRender::instructionsReadTheirWay_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("English") << QStringLiteral("Label the flower") << false;
    QTest::newRow("Hebrew") << QStringLiteral("\u05E1\u05DE\u05E0\u05D5 \u05D0\u05EA \u05D4\u05E4\u05E8\u05D7") << true;
    QTest::newRow("Arabic") << QStringLiteral("\u0633\u0645\u0651 \u0623\u062C\u0632\u0627\u0621 \u0627\u0644\u0632\u0647\u0631\u0629") << true;
    QTest::newRow("Arabic after a number") << QStringLiteral("1. \u0633\u0645\u0651 \u0627\u0644\u0632\u0647\u0631\u0629") << true;
}

// In the answering view, instructions in a right-to-left script start at
// the right of their band (10 pixels in) and run leftwards; others start
// at its left.
void TestRender::instructionsReadTheirWay() {
    QFETCH(QString, text);
    QFETCH(bool, rightToLeft);
    Fixture f;
    f.Q.Instructions = text;
    f.View = TQuestionView::Answering;
    // The full-size drawing and a 400 x 300 rect both draw at scale 1, so the same pixel limits
    // apply to each.
    for (const bool scaled : {false, true}) {
        if (scaled)
            f.DrawInRect({0, 0, 400, 300});
        else
            f.DrawFullSize();
        const QImage& image = f.Canvas.Image;
        int left = image.width(), right = -1;
        for (int y = 1; y < 48; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY2(right > left, "the instructions are drawn");
        if (rightToLeft) {
            // The band ends 10 pixels from the right of the 400-wide canvas, at 390; the text's
            // right edge must lie within 6 pixels of it.
            QVERIFY2(right >= 384 && right < 390, qPrintable(QString::number(right)));
            QVERIFY2(left > 200, qPrintable(QString::number(left)));
        } else {
            QVERIFY2(left >= 10 && left < 16, qPrintable(QString::number(left)));
            QVERIFY2(right < 200, qPrintable(QString::number(right)));
        }
    }
}

void TestRender::textWiderThanBox() {
    Fixture f;
    const QString text = "Photosynthesis";
    f.Add({100, 100, 130, 120}, text, {200, 200}); // far narrower than the text
    f.DrawFullSize();
    const QImage full = f.Canvas.Image;
    // Cut off at the box: right of the box, on the text's rows, only picture grey.
    const QColor picture(0xE0, 0xE0, 0xE0);
    // The box's right edge is exclusive at 130; the 60 x 18 strip to its right on the text rows
    // must be untouched picture grey, so the text is clipped at the box.
    QCOMPARE(CountOther(full, QRect(130, 101, 60, 18), picture), 0);
    QVERIFY(CountOther(full, QRect(101, 101, 28, 18), ColorToQColor(kYellow)) > 0); // but some text inside

    // Scaled to 800 wide: the display box is widened to the whole text.
    f.View = TQuestionView::Answering;
    f.Q.SetAnswered(0, true);
    f.DrawInRect({0, 0, 800, 600});
    const TRect d = f.Box(0);
    // Arial 10 pt is MulDiv(10, 96, 72) = 13 pixels high at 96 ppi; drawn
    // twice as large, 26.
    const QFont scaled = f.Q.LabelFont.ToQFont(96, 26);
    const QSize extent = MeasureText(scaled, text);
    QCOMPARE(d.Left, 200);
    QCOMPARE(d.Top, 200);
    // The scaled box is 60 wide, so a wider text proves that the box had to be widened and that
    // the Right check below means something.
    QVERIFY(extent.width() > 60);
    QCOMPARE(d.Right, 200 + extent.width());
    // The height only grows: the box keeps its scaled bottom of 240 unless the text is taller.
    QCOMPARE(d.Bottom, std::max(240, 200 + extent.height()));
    QCOMPARE(f.Canvas.Image.pixelColor(d.Right - 1, d.Top + 5), QColor(Qt::black)); // outline at the new edge
}

void TestRender::twiceAsWide() {
    Fixture f;
    // A vertical leader: box centre (100, 80), target (100, 180).
    f.Add({60, 60, 140, 100}, "Root", {100, 180});
    f.View = TQuestionView::Answering;
    f.DrawInRect({0, 0, 400, 300});
    const QImage one = f.Canvas.Image;
    f.DrawInRect({0, 0, 800, 600});
    const QImage two = f.Canvas.Image;
    QCOMPARE(two.size(), QSize(800, 600));
    // Each coordinate doubles: {60, 60, 140, 100} becomes {120, 120, 280, 200}.
    QCOMPARE(f.Box(0), (TRect{120, 120, 280, 200}));

    auto lineWidth = [](const QImage& img, int y, int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x)
            n += img.pixelColor(x, y) == QColor(Qt::red);
        return n;
    };
    // The vertical leader at x 100 crosses y 140 at scale 1 and x 200 at y 280 at scale 2; both
    // are 2 pixels wide, so the line width doesn't scale with the view.
    QCOMPARE(lineWidth(one, 140, 80, 120), 2);
    QCOMPARE(lineWidth(two, 280, 180, 220), 2);
    // Outlines stay one pixel: black at the edge, fill right next to it.
    const QColor yellow = ColorToQColor(kYellow);
    QCOMPARE(two.pixelColor(120, 150), QColor(Qt::black));
    QCOMPARE(two.pixelColor(121, 150), yellow);
    QCOMPARE(two.pixelColor(279, 150), QColor(Qt::black));
    QCOMPARE(two.pixelColor(278, 150), yellow);
    // The picture doubles with its margins: grey from 100 to 699.
    QCOMPARE(two.pixelColor(99, 400), QColor(Qt::white));
    // Margins 50 and picture 300 doubled: grey from 100 up to 100 + 600 - 1 = 699.
    QCOMPARE(two.pixelColor(100, 400), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(two.pixelColor(699, 400), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(two.pixelColor(700, 400), QColor(Qt::white));
}

void TestRender::resetAndDrawWithoutLabels() {
    Fixture f;
    f.View = TQuestionView::Answering;
    f.DrawInRect({0, 0, 400, 300});
    const QImage before = f.Canvas.Image;
    // With no labels, ResetAndDraw draws nothing: the count stays 1 and the image is still the
    // earlier 400 x 300 one, although a smaller rect was asked for.
    f.ResetAndDraw({0, 0, 200, 150});
    QCOMPARE(f.Canvas.DrawCount, 1);
    QCOMPARE(f.Canvas.Image, before);

    // With a label it clears the answers and draws.
    f.Add({60, 60, 140, 90}, "Leaf", {200, 150});
    f.Q.SetAnswered(0, true);
    f.ResetAndDraw({0, 0, 400, 300});
    // With a label it both draws, the count going to 2, and clears every answer.
    QCOMPARE(f.Canvas.DrawCount, 2);
    QCOMPARE(f.Q.AnsweredCount(), 0);
}

void TestRender::boxPartlyOutsideImage() {
    Fixture f;
    f.Add({360, 270, 460, 330}, "Stem", {200, 150});
    f.DrawFullSize();
    const QImage image = f.Canvas.Image;
    QCOMPARE(image.size(), QSize(400, 300));
    // The grey outline is drawn over the box at the image's edges.
    QCOMPARE(image.pixelColor(399, 285), QColor(0x80, 0x80, 0x80));
    QCOMPARE(image.pixelColor(380, 299), QColor(0x80, 0x80, 0x80));
    QCOMPARE(image.pixelColor(398, 298), ColorToQColor(kYellow));
    QCOMPARE(image.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
}

void TestRender::outlinesFollowGdiRectangle() {
    // Rectangle(L, T, R, B) outlines L..R-1 and T..B-1.
    Fixture f;
    f.Add({100, 100, 110, 108}, "", {100, 100});
    f.DrawFullSize();
    const QImage image = f.Canvas.Image;
    QCOMPARE(image.pixelColor(100, 104), QColor(Qt::black));
    QCOMPARE(image.pixelColor(109, 104), QColor(Qt::black));
    // The outline covers x 100 and 109 and y 107 but not x 110 or y 108, which keep the picture
    // grey; the inside is yellow.
    QCOMPARE(image.pixelColor(110, 104), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(image.pixelColor(104, 107), QColor(Qt::black));
    QCOMPARE(image.pixelColor(104, 108), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(image.pixelColor(104, 104), ColorToQColor(kYellow));
    QCOMPARE(image.pixelColor(399, 150), QColor(0x80, 0x80, 0x80));
    // x 398 lies in the right margin, beyond the picture's last column at 349, so it is white next
    // to the grey frame at 399.
    QCOMPARE(image.pixelColor(398, 150), QColor(Qt::white));
}

void TestRender::noPictureOrEmptyCanvas_data() {
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("canvasWidth");
    QTest::addColumn<int>("canvasHeight");
    QTest::addColumn<bool>("labelsDrawn");
    QTest::newRow("no picture") << false << 400 << 400 << false;
    QTest::newRow("zero width") << true << 0 << 300 << false;
    QTest::newRow("negative size") << true << -40 << -10 << false;
    // Too large for a full-size image; the scaled view still draws.
    QTest::newRow("absurd size") << true << 2000000000 << 2000000000 << true;
}

void TestRender::noPictureOrEmptyCanvas() {
    QFETCH(bool, picture);
    QFETCH(int, canvasWidth);
    QFETCH(int, canvasHeight);
    QFETCH(bool, labelsDrawn);
    Fixture f;
    if (!picture)
        f.Q.Picture.Clear();
    f.Add({10, 10, 50, 30}, "Leaf", {100, 100});
    f.Q.CanvasWidth = canvasWidth;
    f.Q.CanvasHeight = canvasHeight;
    f.View = TQuestionView::Answering;
    f.DrawFullSize();
    // The image checked afterwards is the scaled one, 200 x 100; its corners (0, 0) and (199, 99)
    // carry the grey frame even when nothing else is drawn.
    f.DrawInRect({0, 0, 200, 100});
    QCOMPARE(f.Canvas.DrawCount, 2);
    QCOMPARE(f.Canvas.Image.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
    QCOMPARE(f.Canvas.Image.pixelColor(199, 99), QColor(0x80, 0x80, 0x80));
    // Without a usable picture labels are not drawn and keep their
    // never-drawn display box.
    if (!labelsDrawn)
        QCOMPARE(f.Box(0), TRect{});
    else
        QVERIFY(f.Box(0).Width() > 0);
}

void TestRender::enhancedMetafile() {
    // 5080 x 2540 hundredths of a millimetre: 192 x 96 pixels at 96 ppi.
    EmfBuilder emf;
    // A red square from 0 to 96 with no outline, then a blue ellipse across 100..190; (98, 48)
    // falls in the white gap between them and (101, 10) in the corner of the ellipse's bounding
    // box.
    emf.Brush(1, Qt::red).Select(1).NullPen().Rectangle(0, 0, 96, 96);
    emf.Brush(2, Qt::blue).Select(2).Ellipse(100, 8, 190, 88);
    // 5080 x 2540 hundredths of a millimetre is 2 x 1 inches, which at 96 ppi gives the 192 x 96
    // pixels drawn below.
    const auto metafile = TMetafile::FromBytes(emf.Build(QRect(QPoint(0, 0), QPoint(191, 95)), 5080, 2540));
    QVERIFY(TEmfPlayer::RecordsLength(metafile->Bytes()) > 0);
    const QImage same = DrawGraphic(*metafile, 192, 96);
    QCOMPARE(same.pixelColor(48, 48), QColor(Qt::red));
    QCOMPARE(same.pixelColor(94, 48), QColor(Qt::red));
    QCOMPARE(same.pixelColor(145, 48), QColor(Qt::blue));
    QCOMPARE(same.pixelColor(98, 48), QColor(Qt::white));
    QCOMPARE(same.pixelColor(101, 10), QColor(Qt::white)); // outside the ellipse

    // Stretched into twice the width and height, still vectors.
    const QImage big = DrawGraphic(*metafile, 384, 192);
    QCOMPARE(big.pixelColor(188, 96), QColor(Qt::red));
    // Doubled, the red square ends near x 192, so x 196 falls in the gap, now 8 pixels wide.
    QCOMPARE(big.pixelColor(196, 96), QColor(Qt::white));
    QCOMPARE(big.pixelColor(290, 96), QColor(Qt::blue));
}

void TestRender::metafileSizeAtScreenResolution() {
    for (bool enhanced : {true, false}) {
        const QByteArray bytes =
            enhanced ? EmfBuilder().Brush(1, Qt::green).Select(1).NullPen().Rectangle(0, 0, 192, 96)
                           .Build(QRect(QPoint(0, 0), QPoint(191, 95)), 5080, 2540)
                     : WmfBuilder().Brush(Qt::green).Select(0).Pen(5, 0, Qt::black).Select(1)
                           .Rectangle(0, 0, 2880, 1440).Build(QRect(0, 0, 2880, 1440), 1440);
        TImageCanvas canvas(96);
        TQuestion q;
        q.Picture.Graphic = TMetafile::FromBytes(bytes);
        q.UpdateCanvasSize();
        QCOMPARE(q.PictureSize(), QSize(192, 96));
        // 192 plus margins of 50 on either side gives 292.
        QCOMPARE(q.CanvasWidth, 292);
        q.DrawFullSize(canvas);
        const QImage image = canvas.Image;
        QCOMPARE(image.pixelColor(51, 51), QColor(Qt::green));
        QCOMPARE(image.pixelColor(240, 144), QColor(Qt::green));
        QCOMPARE(image.pixelColor(48, 100), QColor(Qt::white));
        QCOMPARE(image.pixelColor(243, 100), QColor(Qt::white));
        // The picture spans x 50..241 and y 50..145, so x 48 and 243 and y 147 are just outside
        // it, in the white margin.
        QCOMPARE(image.pixelColor(100, 147), QColor(Qt::white));
    }
}

void TestRender::placeableMetafile_data() {
    // 2880 x 1440 units at 1440 per inch: 192 x 96 pixels, 15 units a pixel.
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPoint>("whiteAt");

    auto redLeftHalf = [] { return WmfBuilder().Brush(Qt::red).Select(0).Pen(5, 0, Qt::black).Select(1); };
    // The rectangle from 0 to 1440 units covers 0..96 pixels, the left half: (40, 48) is red and
    // (150, 48) white.
    QTest::newRow("rectangle") << redLeftHalf().Rectangle(0, 0, 1440, 1440).Build({0, 0, 2880, 1440}, 1440)
                               << QPoint(40, 48) << QColor(Qt::red) << QPoint(150, 48);
    QTest::newRow("ellipse") << WmfBuilder().Brush(Qt::blue).Select(0).Ellipse(1500, 0, 2880, 1440)
                                    .Build({0, 0, 2880, 1440}, 1440)
                             << QPoint(146, 48) << QColor(Qt::blue) << QPoint(190, 2);
    QTest::newRow("polygon") << WmfBuilder().Brush(Qt::green).Select(0).Polygon({{0, 0}, {2880, 0}, {0, 1440}})
                                    .Build({0, 0, 2880, 1440}, 1440)
                             << QPoint(10, 10) << QColor(Qt::green) << QPoint(180, 90);
    // A window of 200 x 100 units mapped onto 192 x 96 pixels puts the rectangle 100..200 on the
    // right half, so (150, 48) is blue and (40, 48) white.
    QTest::newRow("window mapping") << WmfBuilder().WindowOrg(0, 0).WindowExt(200, 100).Brush(Qt::blue).Select(0)
                                           .Rectangle(100, 0, 200, 100).Build({0, 0, 2880, 1440}, 1440)
                                    << QPoint(150, 48) << QColor(Qt::blue) << QPoint(40, 48);
    // With the window origin at (1000, 500), the rectangle from (1000, 500) maps to pixel (0, 0),
    // and its 1440-unit width to 96 pixels: the left half again.
    QTest::newRow("window origin") << WmfBuilder().WindowOrg(1000, 500).WindowExt(2880, 1440).Brush(Qt::red)
                                          .Select(0).Rectangle(1000, 500, 2440, 1940).Build({0, 0, 2880, 1440}, 1440)
                                   << QPoint(40, 48) << QColor(Qt::red) << QPoint(150, 48);
    // The rectangle covers the whole width, but the clip limits the red to the left half.
    QTest::newRow("clip") << redLeftHalf().ClipRect(0, 0, 1440, 1440).Rectangle(0, 0, 2880, 1440)
                                 .Build({0, 0, 2880, 1440}, 1440)
                          << QPoint(40, 48) << QColor(Qt::red) << QPoint(150, 48);
    // The right-half clip set after the first raw record is dropped by the restore, so only the
    // left-half clip set afterwards limits the full-width rectangle.
    QTest::newRow("restore drops clip") << redLeftHalf().Record(0x001E, {}).ClipRect(1440, 0, 2880, 1440)
                                               .Record(0x0127, {-1}).ClipRect(0, 0, 1440, 1440)
                                               .Rectangle(0, 0, 2880, 1440).Build({0, 0, 2880, 1440}, 1440)
                                        << QPoint(40, 48) << QColor(Qt::red) << QPoint(150, 48);
    // The second brush takes slot 0, freed by Delete, so selecting slot 0 picks blue, not the
    // deleted red.
    QTest::newRow("deleted slot reused") << WmfBuilder().Brush(Qt::red).Delete(0).Brush(Qt::blue).Select(0)
                                                .Rectangle(0, 0, 1440, 1440).Build({0, 0, 2880, 1440}, 1440)
                                         << QPoint(40, 48) << QColor(Qt::blue) << QPoint(150, 48);
    // The unknown record, with three parameter words, is passed over by its stated length, and the
    // records after it still draw.
    QTest::newRow("unknown record skipped") << WmfBuilder().Record(0x0999, {1, 2, 3}).Brush(Qt::red).Select(0)
                                                   .Rectangle(0, 0, 1440, 1440).Build({0, 0, 2880, 1440}, 1440)
                                            << QPoint(40, 48) << QColor(Qt::red) << QPoint(150, 48);
    // A record running past the end stops the playback; what came before stays.
    QByteArray overrun;
    Put32(overrun, 5000);
    Put16(overrun, 0x041B);
    // The overrunning record stops playback, so the left half drawn before it stays red and the
    // right-half rectangle after it is never drawn, leaving (150, 48) white.
    QTest::newRow("malformed ends playback") << redLeftHalf().Rectangle(0, 0, 1440, 1440).Append(overrun)
                                                    .Rectangle(1440, 0, 2880, 1440).Build({0, 0, 2880, 1440}, 1440, false)
                                             << QPoint(40, 48) << QColor(Qt::red) << QPoint(150, 48);
    // A 4 x 2 bitmap stretched over the whole picture.
    QByteArray stretch;
    Put32(stretch, 0x00CC0020); // SRCCOPY
    for (int v : {0, 2, 4, 0, 0, 1440, 2880, 0, 0})
        Put16(stretch, v);
    stretch += Dib(BmpKind::Rgb24);
    // The bitmap covers the whole picture, so there is no white spot to check; the negative point
    // skips that check.
    QTest::newRow("device-independent bitmap") << WmfBuilder().Raw(0x0F43, stretch).Build({0, 0, 2880, 1440}, 1440)
                                                << QPoint(20, 20) << QColor(Qt::red) << QPoint(-1, -1);
    QTest::newRow("bitmap bottom row") << WmfBuilder().Raw(0x0F43, stretch).Build({0, 0, 2880, 1440}, 1440)
                                       << QPoint(20, 76) << QColor(Qt::blue) << QPoint(-1, -1);
}

void TestRender::placeableMetafile() {
    QFETCH(QByteArray, records);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    QFETCH(QPoint, whiteAt);
    const auto metafile = TMetafile::FromBytes(records);
    QVERIFY(!metafile->Enhanced());
    const QImage image = DrawGraphic(*metafile, 192, 96);
    QVERIFY2(Near(image.pixelColor(at), colour, 2), qPrintable(Describe(image.pixelColor(at))));
    if (whiteAt.x() >= 0)
        QVERIFY2(image.pixelColor(whiteAt) == QColor(Qt::white), qPrintable(Describe(image.pixelColor(whiteAt))));
}

void TestRender::placeableMetafileText_data() {
    QTest::addColumn<int>("bkMode");
    QTest::addColumn<bool>("groundShows");
    QTest::newRow("transparent") << 1 << false;
    QTest::newRow("opaque") << 2 << true;
}

void TestRender::placeableMetafileText() {
    // "Hello" in 20-pixel Arial, blue, top-left aligned at (30, 30) pixels,
    // on a green text ground when the background mode is opaque.
    QFETCH(int, bkMode);
    QFETCH(bool, groundShows);
    QByteArray font;
    // The height of -300 units at 15 units a pixel gives the 20-pixel font named above.
    for (int v : {-300, 0, 0, 0, 700})
        Put16(font, v);
    font.append(QByteArray(8, '\0')).append("Arial", 5).append(QByteArray(27, '\0'));
    QByteArray text;
    Put16(text, 5);
    text.append("Hello", 5).append('\0');
    // Both coordinates are 450 units, which is 30 pixels at 15 units a pixel: the (30, 30)
    // position checked below.
    Put16(text, 450);
    Put16(text, 450);
    // Each COLORREF is split into its low and high 16-bit words, the two parameters of its record.
    const quint32 green = ColorRef(Qt::green), blue = ColorRef(Qt::blue);
    // A white shape drawn first, while the mode is still opaque, must not
    // leave its mode to the text.
    const auto metafile = TMetafile::FromBytes(WmfBuilder()
                                                   .Brush(Qt::white)
                                                   .Select(0)
                                                   .Pen(5, 0, Qt::black)
                                                   .Select(1)
                                                   .Rectangle(2700, 1300, 2880, 1440)
                                                   .Raw(0x02FB, font)
                                                   .Select(2)
                                                   .Record(0x0209, {int(blue & 0xFFFF), int(blue >> 16)})
                                                   .Record(0x0201, {int(green & 0xFFFF), int(green >> 16)})
                                                   .Record(0x0102, {bkMode})
                                                   .Raw(0x0521, text)
                                                   .Build({0, 0, 2880, 1440}, 1440));
    const QImage image = DrawGraphic(*metafile, 192, 96);
    int inkPixels = 0, groundPixels = 0, outside = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 192; ++x) {
            const QColor c = image.pixelColor(x, y);
            // The text and its ground are expected only within x 30..109 and y 30..55; any
            // non-white pixel elsewhere, the white rectangle's included, counts against the
            // result.
            const bool inText = x >= 30 && x < 110 && y >= 30 && y < 56;
            if (c == QColor(Qt::white))
                continue;
            if (!inText)
                ++outside;
            else if (c == QColor(Qt::green))
                ++groundPixels;
            else if (c.blue() > 150 && c.red() < 100)
                ++inkPixels;
        }
    QCOMPARE(outside, 0);
    QVERIFY2(inkPixels > 40, qPrintable(QString::number(inkPixels)));
    // Only the opaque mode should leave more than 100 pixels of green ground behind the letters.
    QCOMPARE(groundPixels > 100, groundShows);
}

void TestRender::brokenMetafilesNeverCrash_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray text;
    text.append(char(5)).append('\0').append("Hello", 5).append('\0');
    Put16(text, 100);
    Put16(text, 100);
    QTest::newRow("wmf") << WmfBuilder().Brush(Qt::red).Select(0).Pen(0, 20, Qt::blue).Select(1)
                                .Rectangle(0, 0, 1440, 1440).Polygon({{0, 0}, {20, 0}, {0, 20}}).Raw(0x0521, text)
                                .Record(0x0817, {0, 0, 100, 100, 200, 200, 0, 0}).Build({0, 0, 2880, 1440}, 1440);
    QTest::newRow("emf") << EmfBuilder().Brush(1, Qt::red).Select(1).Rectangle(0, 0, 96, 96)
                                .Build(QRect(QPoint(0, 0), QPoint(191, 95)), 5080, 2540);
}

void TestRender::brokenMetafilesNeverCrash() {
    // Every truncation and a byte flipped at every place: refused with the
    // metafile's error, or drawn without crashing.
    QFETCH(QByteArray, bytes);
    int refused = 0;
    for (qsizetype n = 0; n <= bytes.size(); ++n) {
        // For each length n, flip -1 tries the plain prefix; flips then go to byte 0, 3, 6 and so
        // on below n, each XOR-ed with 0xA5.
        for (int flip = -1; flip < int(n); flip += (flip < 0 ? 1 : 3)) {
            QByteArray b = bytes.left(n);
            if (flip >= 0)
                b[flip] = char(b[flip] ^ 0xA5);
            try {
                const auto m = TMetafile::FromBytes(b);
                DrawGraphic(*m, 64, 32);
                // Drawing comes before Validate, so the drawing must survive bytes that validation
                // would go on to refuse.
                m->Validate();
            } catch (const EInvalidGraphic& e) {
                QCOMPARE(e.Message.isEmpty(), false);
                ++refused;
            }
        }
    }
    // At least one damaged form must be refused, so the loop can't pass on an input that refuses
    // nothing.
    QVERIFY(refused > 0);
    // Cut short: the drawing refuses it as well.
    const auto whole = TMetafile::FromBytes(bytes);
    // Dropping the last 8 bytes is enough for the drawing check to refuse the metafile, while the
    // whole one passes.
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, ValidateMetafileForDrawing(*TMetafile::FromBytes(bytes.left(bytes.size() - 8))));
    ValidateMetafileForDrawing(*whole);
}

void TestRender::bitmapVariants_data() {
    QTest::addColumn<int>("kind");
    // The names are indexed by BmpKind value, so their order must follow the enum up to TopDown24,
    // twelve entries.
    const char* names[] = {"core header, 8 bits", "1 bit", "4 bits", "8 bits", "RLE 4", "RLE 8",
                           "16 bits 555", "16 bits bit fields 565", "24 bits", "32 bits", "32 bits bit fields",
                           "24 bits top-down"};
    for (int i = 0; i <= int(BmpKind::TopDown24); ++i)
        QTest::newRow(names[i]) << i;
}

void TestRender::bitmapVariants() {
    QFETCH(int, kind);
    const auto bitmap = TBitmap::FromBytes(Bmp(BmpKind(kind)));
    QCOMPARE(QSize(bitmap->Width(), bitmap->Height()), QSize(4, 2));
    // Each of the 4 x 2 source pixels becomes a 100 x 100 block, and the sample points lie well
    // inside the corner blocks.
    const QImage image = DrawGraphic(*bitmap, 400, 200);
    // Top row red red blue blue, bottom row blue blue red red.
    QVERIFY(Near(image.pixelColor(30, 30), Qt::red, 8));
    QVERIFY(Near(image.pixelColor(370, 30), Qt::blue, 8));
    QVERIFY(Near(image.pixelColor(30, 170), Qt::blue, 8));
    QVERIFY(Near(image.pixelColor(370, 170), Qt::red, 8));
}

void TestRender::jpegVariants_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("grey");
    // Top-left quarter dark, the rest light: a rotation would move the dark part.
    QImage colour(64, 32, QImage::Format_RGB32);
    colour.fill(Qt::blue);
    QPainter(&colour).fillRect(0, 0, 32, 16, Qt::red);
    QImage grey = colour.convertToFormat(QImage::Format_Grayscale8);
    QTest::newRow("baseline") << Jpeg(colour) << false;
    QTest::newRow("progressive") << Jpeg(colour, true) << false;
    QTest::newRow("grayscale") << Jpeg(grey) << true;
    // Ignoring the orientation keeps the size at 64 x 32 and the dark quarter at the top left; a
    // turned picture would fail both checks.
    QTest::newRow("EXIF rotation ignored") << WithExifRotation(Jpeg(colour)) << false;
}

void TestRender::jpegVariants() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, grey);
    const auto jpeg = TJPEGImage::FromBytes(bytes);
    QCOMPARE(QSize(jpeg->Width(), jpeg->Height()), QSize(64, 32));
    // Drawn at twice the size, the dark quarter spans 0..63 x 0..31, so (20, 10) is dark and (108,
    // 10) and (20, 54) are light; the tolerance of 40 allows for JPEG loss.
    const QImage image = DrawGraphic(*jpeg, 128, 64);
    // Qt's own grey levels of red and blue for the grayscale picture.
    const QImage levels = [] {
        QImage two(2, 1, QImage::Format_RGB32);
        two.setPixel(0, 0, qRgb(255, 0, 0));
        two.setPixel(1, 0, qRgb(0, 0, 255));
        return two.convertToFormat(QImage::Format_Grayscale8);
    }();
    const QColor dark = grey ? levels.pixelColor(0, 0) : QColor(Qt::red);
    const QColor light = grey ? levels.pixelColor(1, 0) : QColor(Qt::blue);
    QVERIFY2(Near(image.pixelColor(20, 10), dark, 40), qPrintable(Describe(image.pixelColor(20, 10))));
    QVERIFY2(Near(image.pixelColor(108, 10), light, 40), qPrintable(Describe(image.pixelColor(108, 10))));
    QVERIFY2(Near(image.pixelColor(20, 54), light, 40), qPrintable(Describe(image.pixelColor(20, 54))));
}

void TestRender::brokenRasterPictures_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("jpeg");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QTest::newRow("bitmap") << Bmp(BmpKind::Rle8) << false;
    QTest::newRow("bitmap 24") << Bmp(BmpKind::Rgb24) << false;
    QTest::newRow("jpeg") << Jpeg(image) << true;
}

void TestRender::brokenRasterPictures() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, jpeg);
    // Every cut and flipped byte: refused with a message, or drawn, or left
    // out and marked undecodable; never drawn as a silently white picture.
    int refused = 0;
    QStringList faults;
    const auto tryBytes = [&](const QByteArray& b, const QString& what) {
        std::shared_ptr<const TRasterGraphic> g;
        try {
            if (jpeg)
                g = TJPEGImage::FromBytes(b);
            else
                g = TBitmap::FromBytes(b);
        } catch (const EInvalidGraphic& e) {
            ++refused;
            if (e.Message.isEmpty())
                faults << what + ": refused without a message";
            return;
        }
        const QImage small = DrawGraphic(*g, 20, 15);
        DrawGraphic(*g, 90, 60);
        // A picture is faulty only if it was drawn all white without being marked undecodable; a
        // decode marked as failed may show anything.
        if (!g->DecodeFailed() && CountOther(small, small.rect(), Qt::white) == 0)
            faults << what + ": drawn white";
    };
    // The step grows with the length, 1 + n / 16: every length up to 16, then for example 32, 34,
    // 37, which keeps large files from needing thousands of tries; the full length is checked
    // separately below.
    for (qsizetype n = 0; n < bytes.size(); n += 1 + n / 16) {
        for (int flip : {-1, int(n / 2), int(n) - 1}) {
            QByteArray b = bytes.left(n);
            // For n = 0 the flip at n / 2 is 0 while the array is empty, so the size guard skips
            // it; flip n - 1 is then -1 and isn't applied at all.
            if (flip >= 0 && flip < b.size())
                b[flip] = char(b[flip] ^ 0x5A);
            tryBytes(b, QStringLiteral("%1 bytes, byte %2 flipped").arg(n).arg(flip));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    QVERIFY(refused > 0); // a cut header at least
    // The whole file draws the picture.
    const std::shared_ptr<const TRasterGraphic> whole =
        jpeg ? std::shared_ptr<const TRasterGraphic>(TJPEGImage::FromBytes(bytes)) : TBitmap::FromBytes(bytes);
    const QImage drawn = DrawGraphic(*whole, 40, 30);
    QVERIFY(!whole->DecodeFailed());
    // Every one of the 40 x 30 pixels must differ from white: none of the source pictures holds
    // any white.
    QCOMPARE(CountOther(drawn, drawn.rect(), Qt::white), 40 * 30);
}

void TestRender::checkerboardShrinksToFlatGrey() {
    QImage board(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            board.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
    const auto bitmap = TBitmap::FromImage(board);
    // 256 to 64 is an exact quarter and 256 to 100 is not; both must come out within 12 grey
    // levels of 128, the border pixels excepted.
    for (int side : {64, 100}) {
        const QImage image = DrawGraphic(*bitmap, side, side);
        int worst = 0;
        for (int y = 1; y < side - 1; ++y)
            for (int x = 1; x < side - 1; ++x)
                worst = std::max(worst, std::abs(qGray(image.pixel(x, y)) - 128));
        QVERIFY2(worst <= 12, qPrintable(QString("deviation %1 at %2").arg(worst).arg(side)));
    }
}

void TestRender::reducedJpegDecodeMatchesFullDecode() {
    // A smooth photo-like picture: decoding it reduced must look the same as
    // decoding it whole and scaling down.
    QImage photo(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 255 / 1600, y * 255 / 1200, (x + y) * 255 / 2800));
    const QSize shown(350, 260);
    for (const QImage& picture : {photo, photo.convertToFormat(QImage::Format_Grayscale8)}) {
        const QByteArray bytes = Jpeg(picture);
        const QImage reduced = TJPEGImage::FromBytes(bytes)->ImageAtSize(shown);
        const QImage reference = TJPEGImage::FromBytes(bytes)->Image().convertToFormat(QImage::Format_RGB32).scaled(
            shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(reduced.size(), shown);
        long long total = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = reduced.pixel(x, y), b = reference.pixel(x, y);
                total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        // The total is summed over three channels of every pixel, so the limit of 2.0 is the mean
        // difference per channel value.
        const double mean = double(total) / (3.0 * shown.width() * shown.height());
        QVERIFY2(mean < 2.0, qPrintable(QString::number(mean)));
    }
}

void TestRender::photoDrawnLikeBitmapOverReusedBuffers() {
    // The answering view puts the ground and instructions only around a JPEG
    // photo; the pixels must match those of the same picture as a bitmap,
    // even in off-screen buffers that held another drawing before.
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(QColor(30, 140, 60));
    QPainter(&photo).fillRect(100, 50, 100, 100, QColor(200, 40, 40));
    const auto jpeg = TJPEGImage::FromBytes(Jpeg(photo));
    Fixture dirty;
    // The all-black picture drawn three times before each real drawing leaves dark pixels behind
    // wherever drawing state is reused.
    dirty.Q.Picture.Graphic = Plain(300, 200, Qt::black);
    dirty.View = TQuestionView::Answering;
    QImage images[2];
    for (int i = 0; i < 2; ++i) {
        Fixture f;
        f.Q.Picture.Graphic = i ? std::shared_ptr<const TGraphic>(jpeg) : TBitmap::FromImage(jpeg->Image());
        // Margins of 50, 8, 50 and 50 around the 300 x 200 picture give the 400 x 258 canvas drawn
        // below; the top margin is 8 pixels.
        f.Q.SetMargins({50, 8, 50, 50}); // the instructions reach into the picture
        f.Add({60, 20, 140, 40}, "Petal", {200, 150});
        f.View = TQuestionView::Answering;
        for (int k = 0; k < 3; ++k)
            dirty.DrawInRect({0, 0, 400, 258});
        f.DrawInRect({0, 0, 400, 258});
        images[i] = f.Canvas.Image;
    }
    QCOMPARE(images[1].size(), QSize(400, 258));
    QCOMPARE(images[1], images[0]);
    // Rows 1..6 lie in the 8-pixel top margin, where the instructions must show some ink.
    QVERIFY(CountOther(images[1], QRect(1, 1, 398, 6), Qt::white) > 10); // instructions above it
}

void TestRender::pqtoolRender_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("words"); // per label: 1 its word shows, 0 an empty box; "" not looked at
    QTest::addColumn<bool>("band");     // the instructions show above the picture
    // The question file is "q.pq" (400 x 300 canvas, two labels, instructions); "out" is replaced by the output path.
    QTest::newRow("editing view") << QStringList{"q.pq", "out.png"} << 0 << QSize(400, 300) << "" << "11" << false;
    QTest::newRow("answering view by width") << QStringList{"q.pq", "out.bmp", "--width", "200"} << 0
                                             << QSize(200, 150) << "" << "00" << true;
    QTest::newRow("thumbnail") << QStringList{"q.pq", "out.jpg", "--size", "64", "--answered", "all"} << 0
                               << QSize(64, 48) << "" << "" << false;
    QTest::newRow("some answered") << QStringList{"q.pq", "out.png", "--view", "answer", "--answered", "0,1"} << 0
                                   << QSize(400, 300) << "" << "11" << true;
    QTest::newRow("second answered") << QStringList{"q.pq", "out.png", "--view", "answer", "--answered", "1"} << 0
                                     << QSize(400, 300) << "" << "01" << true;
    QTest::newRow("no such file") << QStringList{"missing.pq", "out.png"} << 1 << QSize() << "missing.pq" << "" << false;
    QTest::newRow("not a question") << QStringList{"junk.pq", "out.png"} << 1 << QSize()
                                    << "Not a valid picture question file" << "" << false;
    QTest::newRow("label out of range") << QStringList{"q.pq", "out.png", "--answered", "2"} << 1 << QSize()
                                        << "no label" << "" << false;
    QTest::newRow("unknown format") << QStringList{"q.pq", "out.gif"} << 2 << QSize() << ".png" << "" << false;
    QTest::newRow("zero width") << QStringList{"q.pq", "out.png", "--width", "0"} << 2 << QSize() << "--width" << "" << false;
    QTest::newRow("width and size") << QStringList{"q.pq", "out.png", "--width", "9", "--size", "9"} << 2 << QSize()
                                    << "not both" << "" << false;
}

void TestRender::pqtoolRender() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QSize, size);
    QFETCH(QString, message);
    QFETCH(QString, words);
    QFETCH(bool, band);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TRect boxes[2] = {{60, 60, 140, 90}, {250, 200, 330, 230}};
    {
        Fixture f;
        f.Add(boxes[0], "Stamen", {200, 150});
        f.Add(boxes[1], "Petal", {200, 150});
        f.Q.Instructions = "Label the flower";
        f.Q.SaveToFile(dir.filePath("q.pq"));
        QFile junk(dir.filePath("junk.pq"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("this is no question");
    }
    // Output names are relative; the result is looked for in the temporary folder under
    // dir.filePath(args[1]).
    const TPqtoolRun tool = RunPqtool(QStringList{"render"} + args, {dir.path(), {}});
    const QString err = QString::fromUtf8(tool.Err);
    QCOMPARE(tool.Status, status);
    // The second argument is always the output file, so it is checked to exist on success and to
    // be absent after a refusal.
    const QString out = dir.filePath(args[1]);
    if (status == 0) {
        const QImage image(out);
        QCOMPARE(image.size(), size);
        QVERIFY(Near(image.pixelColor(0, 0), QColor(0x80, 0x80, 0x80), 12));
        // The canvas scaled to the image: a box's inner corner is at its
        // place times the scale, and yellow.
        const double scale = size.width() / 400.0;
        const auto at = [scale](int v) { return int(v * scale); };
        const QColor yellow = ColorToQColor(kYellow);
        for (int i = 0; i < words.size(); ++i) {
            const TRect& b = boxes[i];
            QVERIFY2(Near(image.pixelColor(at(b.Left + 4), at(b.Top + 4)), yellow, 12), qPrintable(QString::number(i)));
            // The inner rect keeps two scaled pixels from each edge, clear of the outline, so any
            // non-yellow pixel there is part of a word.
            const QRect inside(QPoint(at(b.Left) + 2, at(b.Top) + 2), QPoint(at(b.Right) - 3, at(b.Bottom) - 3));
            const int ink = CountOther(image, inside, yellow);
            QVERIFY2(words[i] == '1' ? ink > 10 : ink == 0, qPrintable(QStringLiteral("label %1: %2 pixels of a word").arg(i).arg(ink)));
        }
        // The instructions, in the top margin above the picture (50 pixels of the canvas).
        if (!words.isEmpty()) {
            const int ink = CountOther(image, QRect(QPoint(2, 2), QPoint(image.width() - 3, at(50) - 3)), Qt::white);
            QVERIFY2(band ? ink > 20 : ink == 0, qPrintable(QStringLiteral("%1 pixels of instructions").arg(ink)));
        }
    } else {
        QVERIFY2(err.contains(message), qPrintable(err));
        // A refused run must not leave an output file, not even a partial one.
        QVERIFY(!QFile::exists(out));
    }
}

QTEST_MAIN(TestRender)
#include "tst_render.moc"
