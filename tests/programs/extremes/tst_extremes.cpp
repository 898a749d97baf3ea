// Margins, coordinates, canvas and font sizes at the ends of the 32-bit range
// (a damaged or hostile file can hold any of them): the worksheet layout, the
// editing view's panel, the font height and every drawing compute in 64 bits
// and clamp, never overflow. Run under UndefinedBehaviorSanitizer in CI, where
// an overflow fails the run; the values below fail without it too.

#include "editor/EditorWindow.h"

#include "platform/Font.h"
#include "questions/CanvasFit.h"
#include "questions/Question.h"
#include "questions/Worksheet.h"

#include <QPainter>
#include <QtTest>
#include <climits>

Q_DECLARE_METATYPE(TRect)

namespace {

struct TExtreme {
    int Width;
    int Height;
    TRect Margins;
    TRect Box;
    TPoint Target;
    int FontSize;
};

} // namespace
Q_DECLARE_METATYPE(TExtreme)

class TestExtremes : public QObject {
    Q_OBJECT

    static void Build(TQuestion& q, const TExtreme& e) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        q.Picture.Graphic = TBitmap::FromImage(picture);
        q.UpdateCanvasSize();
        q.LeftMargin = e.Margins.Left;
        q.TopMargin = e.Margins.Top;
        q.RightMargin = e.Margins.Right;
        q.BottomMargin = e.Margins.Bottom;
        q.CanvasWidth = e.Width;
        q.CanvasHeight = e.Height;
        q.LabelFont.Size = e.FontSize;
        q.AppendLabel(e.Box, "Petal", e.Target);
        q.SetLabelBox(0, e.Box); // as stored, not measured
    }

private slots:
    void worksheetLayout_data() {
        QTest::addColumn<TExtreme>("extreme");
        QTest::addColumn<int>("layout");
        QTest::addColumn<TRect>("area");
        QTest::addColumn<TRect>("picture");
        const TRect box{10, 10, 60, 30};
        const TPoint target{20, 20};
        // An A4 page at 300 dpi; the screen's 96 dpi makes 3.125 printer
        // pixels a canvas pixel.
        QTest::newRow("margins at INT_MAX")
            << TExtreme{400, 300, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, box, target, 10}
            << int(wlDefault) << TRect{118, 118, 1368, 1056}
            << TRect{INT_MAX, INT_MAX, 1368 - INT_MAX, 1056 - INT_MAX};
        QTest::newRow("margins at INT_MIN")
            << TExtreme{400, 300, {INT_MIN, INT_MIN, INT_MIN, INT_MIN}, box, target, 10}
            << int(wlDefault) << TRect{118, 118, 1368, 1056}
            << TRect{INT_MIN + 118, INT_MIN + 118, INT_MAX, INT_MAX};
        QTest::newRow("canvas at INT_MAX")
            << TExtreme{INT_MAX, INT_MAX, {0, 0, 0, 0}, box, target, 10} << int(wlDefault)
            << TRect{118, 118, INT_MAX, INT_MAX} << TRect{118, 118, INT_MAX, INT_MAX};
        const int dx = 1073743064, dy = 1073743578; // (page edges - INT_MIN) / 2
        QTest::newRow("canvas at INT_MIN, centred")
            << TExtreme{INT_MIN, INT_MIN, {0, 0, 0, 0}, box, target, 10} << int(wlCentre)
            << TRect{dx, dy, INT_MIN + dx, INT_MIN + dy}
            << TRect{dx, dy, INT_MIN + dx, INT_MIN + dy};
        QTest::newRow("boxes and targets at the ends")
            << TExtreme{400,
                        300,
                        {50, 50, 50, 50},
                        {INT_MAX - 1, INT_MIN, INT_MAX, INT_MIN + 1},
                        {INT_MIN, INT_MAX},
                        10}
            << int(wlFitToPage) << TRect{118, 912, 2362, 2596} << TRect{399, 1193, 2081, 2315};
        QTest::newRow("font size INT_MIN")
            << TExtreme{400, 300, {50, 50, 50, 50}, box, target, INT_MIN} << int(wlCentre)
            << TRect{615, 1285, 1865, 2223} << TRect{771, 1441, 1709, 2067};
    }

    void worksheetLayout() {
        QFETCH(TExtreme, extreme);
        QFETCH(int, layout);
        QFETCH(TRect, area);
        QFETCH(TRect, picture);
        TImageCanvas canvas(96);
        TQuestion q;
        Build(q, extreme);
        const TRect page{118, 118, 2362, 3390};
        const TWorksheetMetrics m = WorksheetMetrics(q, {300, 300}, page, TWorksheetLayout(layout));
        QCOMPARE(m.Area, area);
        QCOMPARE(m.PictureRect, picture);

        // Drawn as answer sheet and student sheet, at 300 and at 72 dpi (where
        // the most negative font size would negate to itself).
        for (const int dpi : {300, 72}) {
            QImage sheet(620, 877, QImage::Format_RGB32);
            sheet.fill(Qt::white);
            QPainter painter(&sheet);
            painter.scale(0.25, 0.25);
            for (const bool answers : {true, false})
                DrawWorksheet(q, painter, {dpi, dpi}, page, answers, TWorksheetLayout(layout),
                              answers, true);
        }
        // The answering view, and the editing view where the canvas is drawable.
        q.SetAnswered(0, true);
        q.DrawInRect(canvas, TRect{0, 0, 640, 480}, TQuestionView::Answering);
        QCOMPARE(canvas.Image.size(), QSize(640, 480));
        q.DrawFullSize(canvas, TQuestionView::Editing);
    }

    void fitRectAtTheEnds() {
        QCOMPARE(FitRect(TRect{}, TRect{INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX}),
                 (TRect{INT_MAX - 5, INT_MAX - 5, INT_MAX - 5, INT_MAX - 5}));
    }

    void fontHeight_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("height");
        QTest::newRow("10 pt at 96") << 10 << 96 << -13;
        QTest::newRow("INT_MIN at 72") << INT_MIN << 72 << INT_MAX; // -INT_MIN does not fit
        QTest::newRow("INT_MAX at 72") << INT_MAX << 72 << -INT_MAX;
        QTest::newRow("INT_MIN at 96 (MulDiv overflows to -1)") << INT_MIN << 96 << 1;
    }

    void fontHeight() {
        QFETCH(int, size);
        QFETCH(int, ppi);
        QFETCH(int, height);
        TFont font;
        font.Size = size;
        QCOMPARE(font.Height(ppi), height);
        QVERIFY(font.ToQFont(ppi).pixelSize() >= 1);
    }

    void editingViewPanel_data() {
        QTest::addColumn<int>("canvasWidth");
        QTest::addColumn<int>("canvasHeight");
        QTest::addColumn<TRect>("rect");
        QTest::newRow("ordinary") << 400 << 300 << TRect{200, 150, 600, 450};
        QTest::newRow("width INT_MIN")
            << INT_MIN << 300 << TRect{1073742224, 150, INT_MIN + 1073742224, 450};
        QTest::newRow("width INT_MAX")
            << INT_MAX << INT_MAX << TRect{-1073741423, -1073741523, 1073742224, 1073742124};
    }

    void editingViewPanel() {
        QFETCH(int, canvasWidth);
        QFETCH(int, canvasHeight);
        QFETCH(TRect, rect);
        QCOMPARE(FitCanvas(TCanvasFit::ActualSize, canvasWidth, canvasHeight, 800, 600), rect);
    }
};

QTEST_MAIN(TestExtremes)
#include "tst_extremes.moc"
