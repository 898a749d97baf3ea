// The question model and its label geometry: defaults, index rules, copying,
// canvas size, hit tests, measuring, margins and scale.

#include "PqFixtures.h"
#include "platform/Font.h"
#include "questions/Question.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {
// A question laid out at 96 pixels per inch, as the programs hold it.
struct Fixture {
    TQuestion q;
};

// Measures text in the question's label font, giving the width and height that the box-fitting
// tests add their 2-pixel padding to.
QSize TextExtent(const TQuestion& q, const QString& text) { return MeasureText(q.LabelQFont(), text); }
} // namespace

Q_DECLARE_METATYPE(TRect)
Q_DECLARE_METATYPE(TPoint)

class TestQuestions : public QObject {
    Q_OBJECT
private slots:
    void newQuestionDefaults();
    void labelsAreEntriesInOrder();
    void indexAtLabelCount_data();
    void indexAtLabelCount();
    void negativeIndexRaises();
    void assignCopiesBasePartAndLabels();
    void updateCanvasSize_data();
    void updateCanvasSize();
    void boxHitTest_data();
    void boxHitTest();
    void targetHitTest_data();
    void targetHitTest();
    void overlappingBoxesFindLowerIndex();
    void displayHitTest();
    void fitLabelBoxes();
    void changeLabelText();
    void setMargins();
    void setScaleWorkedExample();
    void setScaleWithoutPicture();
    void setScaleRoundTripRounds();
    void unusableStoredScale_data();
    void unusableStoredScale();
};

// A new question has no labels and no picture; its 400 x 400 canvas and four 50-pixel margins are
// the sizes that the canvas tests below add picture sizes to.
void TestQuestions::newQuestionDefaults() {
    TQuestion q;
    QCOMPARE(q.LabelCount(), 0);
    QVERIFY(!q.Picture.HasGraphic());
    QCOMPARE(q.CanvasWidth, 400);
    QCOMPARE(q.CanvasHeight, 400);
    QCOMPARE(q.GetCanvasRect(), (TRect{0, 0, 400, 400}));
    QCOMPARE(q.Instructions, QString("Click on one of the boxes and choose the correct label."));
    QCOMPARE(q.Margins(), (TMargins{50, 50, 50, 50}));
    QCOMPARE(q.LineColour, clBlack);
    QCOMPARE(q.FillColour, clWhite);
    QCOMPARE(q.Scale, 1.0f);
    QCOMPARE(q.Version, 8082);
    QCOMPARE(q.QuestionKind, uint8_t(1));
    QCOMPARE(q.LabelFont, TFont{});
    QCOMPARE(q.PixelsPerInch(), 96);
    for (uint8_t b : q.Reserved)
        QCOMPARE(b, uint8_t(0));
}

void TestQuestions::labelsAreEntriesInOrder() {
    TQuestion q;
    q.AppendLabel({1, 1, 5, 5}, "leaf", {10, 10});
    q.AppendLabel({2, 2, 6, 6}, "root", {20, 20});
    q.AppendLabel({3, 3, 7, 7}, "leaf", {30, 30});
    QCOMPARE(q.LabelCount(), 3);
    q.SetAnswered(0, true);
    q.SetAnswered(2, true);
    QCOMPARE(q.AnsweredCount(), 2); // labels, not distinct texts
    QVERIFY(!q.GetAnswered(1));
    q.SetLabelText(1, "stem");
    QCOMPARE(q.GetLabelText(1), QString("stem"));
    QCOMPARE(q.LabelWord(1), QString("stem"));
    QCOMPARE(q.GetLabelBox(1), (TRect{2, 2, 6, 6})); // not re-measured
    // Deleting entry 0 shifts the later entries down: "stem" moves to index 0 with its target (20,
    // 20), and the old entry 2 keeps its answered flag at index 1.
    q.DeleteLabel(0);
    QCOMPARE(q.LabelCount(), 2);
    QCOMPARE(q.LabelWord(0), QString("stem"));
    QCOMPARE(q.Label(0)->Target, (TPoint{20, 20}));
    QCOMPARE(q.LabelWord(1), QString("leaf"));
    QVERIFY(q.GetAnswered(1));
    q.ClearAnswers();
    QCOMPARE(q.AnsweredCount(), 0);
}

// Indexes at or above the label count are ignored without error: getters give an empty string,
// false or an empty TRect, and setters, ChangeLabelText and DeleteLabel leave the list as it was.
void TestQuestions::indexAtLabelCount_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("equal to count") << 2;
    QTest::newRow("far above") << 1000;
}

void TestQuestions::indexAtLabelCount() {
    QFETCH(int, index);
    TQuestion q;
    q.AppendLabel({1, 1, 5, 5}, "a", {0, 0});
    q.AppendLabel({2, 2, 6, 6}, "b", {0, 0});
    QCOMPARE(q.GetLabelText(index), QString());
    QCOMPARE(q.LabelWord(index), QString());
    QVERIFY(!q.GetAnswered(index));
    QCOMPARE(q.GetLabelBox(index), TRect{});
    q.SetLabelText(index, "x");
    q.SetAnswered(index, true);
    q.SetLabelBox(index, {9, 9, 9, 9});
    q.SetLabelTarget(index, {9, 9});
    q.ChangeLabelText(index, "x");
    q.DeleteLabel(index);
    QCOMPARE(q.LabelCount(), 2);
    QCOMPARE(q.GetLabelText(0), QString("a"));
    QCOMPARE(q.GetLabelText(1), QString("b"));
    QCOMPARE(q.AnsweredCount(), 0);
}

// A negative index raises EListError, whose message names the index, and the failed calls change
// nothing, so the one label remains.
void TestQuestions::negativeIndexRaises() {
    TQuestion q;
    q.AppendLabel({1, 1, 5, 5}, "a", {0, 0});
    try {
        q.GetLabelText(-1);
        QFAIL("no error");
    } catch (const EListError& e) {
        QCOMPARE(e.Message, QString("List index out of bounds (-1)"));
    }
    QVERIFY_THROWS_EXCEPTION(EListError, q.DeleteLabel(-3));
    QVERIFY_THROWS_EXCEPTION(EListError, q.SetAnswered(-1, true));
    QVERIFY_THROWS_EXCEPTION(EListError, q.GetLabelBox(-1));
    QVERIFY_THROWS_EXCEPTION(EListError, q.LabelWord(-1));
    QCOMPARE(q.LabelCount(), 1);
}

void TestQuestions::assignCopiesBasePartAndLabels() {
    Fixture src;
    src.q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(10, 10));
    fixtures::FillQuestion(src.q);
    src.q.SetAnswered(1, true);

    // Assign replaces the target's labels with copies of the source's (text, box, target and
    // answered flag), so the "old" label is gone and the counts match.
    TQuestion target;
    target.AppendLabel({0, 0, 1, 1}, "old", {0, 0});
    target.Assign(&src.q);
    QCOMPARE(target.Instructions, src.q.Instructions);
    QCOMPARE(target.QuestionKind, src.q.QuestionKind);
    QCOMPARE(target.LabelCount(), src.q.LabelCount());
    for (int i = 0; i < target.LabelCount(); ++i) {
        QCOMPARE(target.GetLabelText(i), src.q.GetLabelText(i));
        QCOMPARE(target.Label(i)->Box, src.q.Label(i)->Box);
        QCOMPARE(target.Label(i)->Target, src.q.Label(i)->Target);
        QCOMPARE(target.GetAnswered(i), src.q.GetAnswered(i));
    }
    // Never copied: picture, reserved block, colours, margins, scale.
    QVERIFY(!target.Picture.HasGraphic());
    QCOMPARE(target.Reserved, (std::array<uint8_t, 32>{}));
    QCOMPARE(target.LineColour, clBlack);
    QCOMPARE(target.Margins(), TMargins{});
    QCOMPARE(target.Scale, 1.0f);
    // The copies are the target's own.
    src.q.SetLabelText(0, "changed");
    QCOMPARE(target.GetLabelText(0), QString("petal"));
    // A question assigned to itself keeps its labels; nothing copies nothing.
    target.Assign(&target);
    QCOMPARE(target.LabelCount(), 4);
    target.Assign(nullptr);
    QCOMPARE(target.LabelCount(), 4);
}

// Canvas size is the picture size times Scale, rounded half to even, plus 100 for two margins of
// 50: 301 x 0.5 = 150.5 gives 150, so 250 wide, and 200 x 0.5 = 100 gives 200 high.
void TestQuestions::updateCanvasSize_data() {
    QTest::addColumn<QByteArray>("picture"); // empty: none
    QTest::addColumn<bool>("metafile");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("ppi");
    QTest::addColumn<QSize>("canvas");
    QTest::newRow("no picture keeps size") << QByteArray() << false << 0.5f << 96 << QSize(400, 400);
    QTest::newRow("bitmap 301x200 at 0.5") << fixtures::BmpBytes(301, 200) << false << 0.5f << 96 << QSize(250, 200);
    QTest::newRow("bitmap at 1") << fixtures::BmpBytes(301, 200) << false << 1.0f << 96 << QSize(401, 300);
    // 0.05f is a little above 0.05: 330 x 0.05f = 16.5000002 rounds up.
    QTest::newRow("jpeg at 0.05") << fixtures::JpegBytes(330, 110) << false << 0.05f << 96 << QSize(117, 106);
    // 2 x 1 inch metafile: 192 x 96 at 96 ppi, 240 x 120 at 120 ppi.
    QTest::newRow("metafile 96 ppi") << fixtures::EmfBytes(0, 0, 5080, 2540) << true << 1.0f << 96 << QSize(292, 196);
    QTest::newRow("metafile 120 ppi") << fixtures::EmfBytes(0, 0, 5080, 2540) << true << 1.0f << 120 << QSize(340, 220);
    // At 0.5 the 240 x 120 pixels of 120 ppi become 120 x 60, so the canvas is 220 x 160.
    QTest::newRow("metafile 120 ppi half") << fixtures::EmfBytes(0, 0, 5080, 2540) << true << 0.5f << 120 << QSize(220, 160);
    // 1.5 x 0.75 inch at 96 ppi and 0.5: 72 x 36.
    QTest::newRow("wmf rounding") << fixtures::WmfBytes(0, 0, 2160, 1080, 1440) << true << 0.5f << 96 << QSize(172, 136);
}

void TestQuestions::updateCanvasSize() {
    QFETCH(QByteArray, picture);
    QFETCH(bool, metafile);
    QFETCH(float, scale);
    QFETCH(int, ppi);
    QFETCH(QSize, canvas);
    TQuestion q;
    // Ppi is set before UpdateCanvasSize because a metafile's pixel size depends on it, as the 96
    // and 120 ppi rows show.
    q.Ppi = ppi;
    if (!picture.isEmpty()) {
        // The graphic class comes from the row: metafile rows by their flag, bitmaps by the "BM"
        // signature, and anything else as JPEG.
        if (metafile)
            q.Picture.Graphic = TMetafile::FromBytes(picture);
        else if (picture.startsWith("BM"))
            q.Picture.Graphic = TBitmap::FromBytes(picture);
        else
            q.Picture.Graphic = TJPEGImage::FromBytes(picture);
    }
    q.Scale = scale;
    q.UpdateCanvasSize();
    QCOMPARE(QSize(q.CanvasWidth, q.CanvasHeight), canvas);
}

// Boxes include their left and top edges and exclude their right and bottom ones: {10, 10, 50, 30}
// holds (10, 10) and (49, 29) but not x = 50 or y = 30.
void TestQuestions::boxHitTest_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");
    QTest::newRow("top-left corner") << QPoint(10, 10) << 0;
    QTest::newRow("last pixel inside") << QPoint(49, 29) << 0;
    QTest::newRow("right edge") << QPoint(50, 20) << -1;
    QTest::newRow("bottom edge") << QPoint(30, 30) << -1;
    QTest::newRow("left of it") << QPoint(9, 15) << -1;
    QTest::newRow("second box") << QPoint(100, 100) << 1;
}

void TestQuestions::boxHitTest() {
    QFETCH(QPoint, point);
    QFETCH(int, expected);
    TQuestion q;
    q.AppendLabel({10, 10, 50, 30}, "a", {0, 0});
    q.AppendLabel({90, 90, 110, 110}, "b", {0, 0});
    q.AppendLabel({60, 60, 60, 80}, "empty", {0, 0}); // zero width: never hit
    QCOMPARE(q.LabelAtPoint(point.x(), point.y()), expected);
    QCOMPARE(q.LabelAtPoint(60, 70), -1);
}

// A target is hit within an 8 x 8 square reaching 4 pixels before it and 3 after it on each axis:
// for (100, 100) that is 96 to 103, so 104 and 95 miss.
void TestQuestions::targetHitTest_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");
    QTest::newRow("centre") << QPoint(100, 100) << 0;
    QTest::newRow("top-left of square") << QPoint(96, 96) << 0;
    QTest::newRow("bottom-right of square") << QPoint(103, 103) << 0;
    QTest::newRow("right miss") << QPoint(104, 100) << -1;
    QTest::newRow("top miss") << QPoint(100, 95) << -1;
    QTest::newRow("second target") << QPoint(-200, -200) << 1;
}

void TestQuestions::targetHitTest() {
    QFETCH(QPoint, point);
    QFETCH(int, expected);
    TQuestion q;
    q.AppendLabel({0, 0, 1, 1}, "a", {100, 100});
    q.AppendLabel({0, 0, 1, 1}, "b", {-200, -200});
    q.AppendLabel({0, 0, 1, 1}, "edge", {INT32_MAX, INT32_MIN}); // no overflow at the extremes
    QCOMPARE(q.TargetAtPoint(point.x(), point.y()), expected);
    // The point one pixel left of the extreme target still falls in its square, so the test must
    // be computed without the coordinates wrapping.
    QCOMPARE(q.TargetAtPoint(INT32_MAX - 1, INT32_MIN), 2);
}

// Where boxes or target squares overlap, the lowest index wins: (7, 7) lies in boxes 0 and 2 and
// gives 0; (15, 15) lies in 1 and 2 and gives 1; targets 1 and 2 share (50, 50) and give 1.
void TestQuestions::overlappingBoxesFindLowerIndex() {
    TQuestion q;
    q.AppendLabel({0, 0, 10, 10}, "x", {0, 0});
    q.AppendLabel({5, 5, 20, 20}, "y", {50, 50});
    q.AppendLabel({0, 0, 30, 30}, "z", {50, 50});
    QCOMPARE(q.LabelAtPoint(7, 7), 0);
    QCOMPARE(q.LabelAtPoint(15, 15), 1);
    QCOMPARE(q.LabelAtPoint(25, 25), 2);
    QCOMPARE(q.TargetAtPoint(50, 50), 1);
}

// BoxAtPoint works on a plain list of rectangles: an empty list never hits, and the empty TRect at
// index 0 is passed over.
void TestQuestions::displayHitTest() {
    for (int x = -5; x < 60; x += 5)
        QCOMPARE(BoxAtPoint({}, x, 20), -1); // never drawn
    const std::vector<TRect> boxes{TRect{}, TRect{5, 5, 25, 15}, TRect{5, 5, 25, 15}};
    QCOMPARE(BoxAtPoint(boxes, 5, 5), 1); // the first of two boxes in one place
    // (25, 10) lies on the right edge, which is excluded, and (20, 20) lies below the bottom of
    // 15.
    QCOMPARE(BoxAtPoint(boxes, 25, 10), -1);
    QCOMPARE(BoxAtPoint(boxes, 20, 20), -1);
}

// FitLabelBoxes measures each label's text in the label font and sets the box to that size plus 2
// pixels on each side, with the old Left and Top as the inner corner: {100, 100, ...} becomes {98,
// 98, 100 + w + 2, 100 + h + 2}.
void TestQuestions::fitLabelBoxes() {
    Fixture f;
    f.q.AppendLabel({100, 100, 160, 120}, "petal", {0, 0});
    f.q.AppendLabel({0, 0, 1, 1}, "stem\r\nand a long leaf", {0, 0});
    const QSize petal = TextExtent(f.q, "petal");
    const QSize two = TextExtent(f.q, "stem\r\nand a long leaf");
    QVERIFY(petal.width() > 0 && petal.height() > 0);
    // A text split by "\r\n" measures as its lines stacked: twice one line's height, and the width
    // of its widest line.
    QCOMPARE(two.height(), 2 * petal.height());
    QCOMPARE(two.width(), TextExtent(f.q, "and a long leaf").width());

    f.q.FitLabelBoxes();
    QCOMPARE(f.q.GetLabelBox(0), (TRect{98, 98, 100 + petal.width() + 2, 100 + petal.height() + 2}));
    QCOMPARE(f.q.GetLabelBox(1), (TRect{-2, -2, two.width() + 2, two.height() + 2}));
    f.q.FitLabelBoxes(); // each measuring starts from the box's own corner
    // Fitting again therefore moves each box 2 more pixels up and left, so 98 becomes 96.
    QCOMPARE(f.q.GetLabelBox(0), (TRect{96, 96, 98 + petal.width() + 2, 98 + petal.height() + 2}));

    // A larger label font gives larger boxes.
    f.q.LabelFont.Size = 20;
    f.q.FitLabelBoxes();
    QVERIFY(f.q.GetLabelBox(0).Width() > petal.width() + 4);
}

// ChangeLabelText sets the text and fits that one box as FitLabelBoxes does, so (40, 40) becomes
// {38, 38, 40 + w + 2, 40 + h + 2}, and the target (7, 8) stays where it was.
void TestQuestions::changeLabelText() {
    Fixture f;
    f.q.AppendLabel({40, 40, 41, 41}, "a", {7, 8});
    f.q.ChangeLabelText(0, "longer text");
    const QSize size = TextExtent(f.q, "longer text");
    QCOMPARE(f.q.GetLabelText(0), QString("longer text"));
    QCOMPARE(f.q.LabelWord(0), QString("longer text"));
    QCOMPARE(f.q.GetLabelBox(0), (TRect{38, 38, 40 + size.width() + 2, 40 + size.height() + 2}));
    QCOMPARE(f.q.Label(0)->Target, (TPoint{7, 8}));
}

// SetMargins moves every box and target by the change in the left and top margins and resizes the
// canvas by the change in all four: left +10 and top -10 give 400 + 10 = 410 by 400 - 10 = 390,
// and {100, 100, 150, 120} becomes {110, 90, 160, 110}.
void TestQuestions::setMargins() {
    TQuestion q;
    q.AppendLabel({100, 100, 150, 120}, "a", {200, 210});
    q.AppendLabel({-5, 0, 5, 10}, "b", {0, 0});
    q.SetMargins({60, 40, 50, 50});
    QCOMPARE(q.CanvasWidth, 410);
    QCOMPARE(q.CanvasHeight, 390);
    QCOMPARE(q.Margins(), (TMargins{60, 40, 50, 50}));
    QCOMPARE(q.GetLabelBox(0), (TRect{110, 90, 160, 110}));
    QCOMPARE(q.Label(0)->Target, (TPoint{210, 200}));
    // Box b moves the same way into negative y; no coordinate is clamped to the canvas.
    QCOMPARE(q.GetLabelBox(1), (TRect{5, -10, 15, 0}));
    // Right and bottom margins only resize.
    q.SetMargins({60, 40, 0, 10});
    // From {60, 40, 50, 50} to {60, 40, 0, 10} the right margin loses 50 and the bottom loses 40,
    // so 410 - 50 = 360 and 390 - 40 = 350.
    QCOMPARE(q.CanvasWidth, 360);
    QCOMPARE(q.CanvasHeight, 350);
    QCOMPARE(q.GetLabelBox(0), (TRect{110, 90, 160, 110}));
}

// SetScale multiplies by the new scale over the old one: a box's Left and Top scale from the
// canvas origin with its size kept, a target scales from the margin corner (50, 50), and the
// canvas is resized, so 300 pixels at 0.5 become 150, giving 250.
void TestQuestions::setScaleWorkedExample() {
    Fixture f;
    f.q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(300, 300));
    f.q.UpdateCanvasSize();
    f.q.AppendLabel({250, 150, 310, 170}, "a", {150, 250});
    f.q.AppendLabel({5, 7, 9, 11}, "b", {51, 53});
    f.q.SetScale(0.5f);
    QCOMPARE(f.q.Scale, 0.5f);
    QCOMPARE(f.q.CanvasWidth, 250);
    QCOMPARE(f.q.CanvasHeight, 250);
    // 250 x 0.5 = 125 and 150 x 0.5 = 75, with width 60 and height 20 kept; the target (150, 250)
    // lies 100 and 200 past the corner, halved to 50 and 100, so it becomes (100, 150).
    QCOMPARE(f.q.GetLabelBox(0), (TRect{125, 75, 185, 95}));
    QCOMPARE(f.q.Label(0)->Target, (TPoint{100, 150}));
    // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4; 0.5 -> 0, 1.5 -> 2.
    QCOMPARE(f.q.GetLabelBox(1), (TRect{2, 4, 6, 8}));
    QCOMPARE(f.q.Label(1)->Target, (TPoint{50, 52}));
}

// Without a picture SetScale changes nothing: Scale stays 1.0, the labels keep their places and
// the canvas keeps its 400 width.
void TestQuestions::setScaleWithoutPicture() {
    TQuestion q;
    q.AppendLabel({250, 150, 310, 170}, "a", {150, 250});
    q.SetScale(0.5f);
    QCOMPARE(q.Scale, 1.0f);
    QCOMPARE(q.GetLabelBox(0), (TRect{250, 150, 310, 170}));
    QCOMPARE(q.Label(0)->Target, (TPoint{150, 250}));
    QCOMPARE(q.CanvasWidth, 400);
}

// Scaling down and back up does not restore positions, because each step rounds: Left 173 becomes
// 9 at 0.05, and 9 scaled by 1.0 over 0.05 lands near 180, not 173.
void TestQuestions::setScaleRoundTripRounds() {
    Fixture f;
    f.q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(200, 100));
    f.q.AppendLabel({173, 91, 200, 100}, "a", {137, 83});
    f.q.SetScale(0.05f);
    // r = 0.05f exactly as a float: 173 * 0.0500000007 = 8.65 -> 9.
    QCOMPARE(f.q.GetLabelBox(0).Left, 9);
    QCOMPARE(f.q.GetLabelBox(0).Width(), 27); // size kept
    f.q.SetScale(1.0f);
    QCOMPARE(f.q.Scale, 1.0f);
    // SetScale sizes the canvas itself, with no UpdateCanvasSize call here: 200 + 100 by 100 +
    // 100.
    QCOMPARE(QSize(f.q.CanvasWidth, f.q.CanvasHeight), QSize(300, 200));
    QVERIFY(f.q.GetLabelBox(0).Left != 173); // positions rounded again, not restored
}

// Each row is a scale outside a usable range: zero, negative, not a number, infinite, or extreme
// in either direction.
void TestQuestions::unusableStoredScale_data() {
    QTest::addColumn<float>("stored");
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("negative") << -0.5f;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    QTest::newRow("tiny") << 1e-30f;
    QTest::newRow("huge") << 1e30f;
}

void TestQuestions::unusableStoredScale() {
    // A scale only a file can bring sizes the picture as 1.0 and rescales
    // from 1.0: no division by zero, no absurd canvas.
    QFETCH(float, stored);
    Fixture f;
    f.q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(300, 200));
    f.q.Scale = stored;
    f.q.UpdateCanvasSize();
    // The picture is sized as at 1.0, giving 300 + 100 by 200 + 100.
    QCOMPARE(QSize(f.q.CanvasWidth, f.q.CanvasHeight), QSize(400, 300));
    QCOMPARE(f.q.PictureSize(), QSize(300, 200));
    f.q.AppendLabel({250, 150, 310, 170}, "a", {150, 250});
    // Rescaling also starts from 1.0, so the results equal the worked example's: 150 + 100 by 100
    // + 100, and box Left 250 x 0.5 = 125.
    f.q.SetScale(0.5f);
    QCOMPARE(f.q.Scale, 0.5f);
    QCOMPARE(QSize(f.q.CanvasWidth, f.q.CanvasHeight), QSize(250, 200));
    QCOMPARE(f.q.GetLabelBox(0), (TRect{125, 75, 185, 95}));
    QCOMPARE(f.q.Label(0)->Target, (TPoint{100, 150}));
    // An unusable new value is ignored.
    f.q.SetScale(stored);
    QCOMPARE(f.q.Scale, 0.5f);
    QCOMPARE(f.q.GetLabelBox(0), (TRect{125, 75, 185, 95}));
}

// QTEST_MAIN builds the application object and runs each private slot in order, with each _data
// slot supplying the rows for the test of the same name.
QTEST_MAIN(TestQuestions)
#include "tst_questions.moc"
