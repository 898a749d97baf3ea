// Worksheets: layout arithmetic, drawing (checked on a recording device),
// DIB routines, page metrics and layout, the print preview window, printing
// to PDF and the command-line tool's PDF worksheets.

#include "MetafileBuilders.h"
#include "Pqtool.h"
#include "Recorder.h"
#include "Ui.h"

#include "printing/PageLayout.h"
#include "printing/PageMetrics.h"
#include "editor/PrintPreviewDialog.h"
#include "settings/Registry.h"
#include "platform/Rounding.h"
#include "questions/Question.h"
#include "questions/Worksheet.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QToolBar>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(TRect)

char* toString(const TRect& r) {
    return QTest::toString(QStringLiteral("(%1, %2, %3, %4)").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom));
}
Q_DECLARE_METATYPE(TWorksheetLayout)

namespace {

QImage TestImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, ((x + y) * 3) & 0xFF));
    return image;
}

QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

struct TLabelSpec {
    QString Text;
    TRect Box;
    TPoint Target;
};

// A question with a picture of pw x ph pixels (margins 50, so the canvas is
// 100 larger each way) and the given labels, on a 96-pixels-per-inch canvas.
struct TFixture {
    TQuestion Question;

    explicit TFixture(int pw = 300, int ph = 300, const QList<TLabelSpec>& labels = {}, bool jpeg = false) {
        if (pw > 0) {
            if (jpeg)
                Question.Picture.Graphic = TJPEGImage::FromBytes(Encode(TestImage(pw, ph), "jpeg"));
            else
                Question.Picture.Graphic = TBitmap::FromImage(TestImage(pw, ph));
            Question.UpdateCanvasSize();
        }
        for (const auto& l : labels)
            Question.AppendLabel(l.Box, l.Text, l.Target);
    }
};

const QList<TLabelSpec> kHeartLung = {
    {QStringLiteral("heart"), {60, 60, 140, 80}, {200, 200}},
    {QStringLiteral("lung"), {250, 300, 320, 320}, {150, 250}},
};

// A4 at 600 pixels per inch as the examples give it.
const TRect kA4Layout{118, 118, 4961 - 118, 7016 - 118};

TRecording Record(const TQuestion& q, TPrinterResolution res, const TRect& layout, TWorksheetLayout wl,
                        bool printText, bool printLines, bool printing = false, const TWorksheetOptions& options = {}) {
    TRecordingDevice device(20000, 20000, res.X, res.Y);
    {
        QPainter painter(&device);
        DrawWorksheet(q, painter, res, layout, printing, wl, printText, printLines, options);
    }
    return device.Engine.Rec;
}

TRecording RecordCutOut(const TQuestion& q, TPrinterResolution res, const TRect& layout, TWorksheetLayout wl,
                        const TWorksheetOptions& options, int page) {
    TRecordingDevice device(20000, 20000, res.X, res.Y);
    {
        QPainter painter(&device);
        DrawCutOutPage(q, painter, res, layout, wl, options, page);
    }
    return device.Engine.Rec;
}

// The metrics of the question as a sheet places it: on a student sheet below
// the word list.
TWorksheetMetrics SheetMetrics(const TQuestion& q, TPrinterResolution res, const TRect& layout, TWorksheetLayout wl,
                               bool printText) {
    return WorksheetMetrics(q, res, WorksheetQuestionRect(q, layout, res, printText, {}), wl);
}

// What one of poppler's tools printed about a PDF file.
QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return QStringLiteral("<timeout>");
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

uint32_t Get32Le(const void* p) { return qFromLittleEndian<uint32_t>(p); }

// An 8 x 6 picture with no symmetry: no two pixels alike, none white.
QImage Asymmetric() {
    QImage image(8, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, qRgb(20 + x * 28, 20 + y * 36, x < 4 ? 220 : 40));
    return image;
}

// The colour of pixel (x, y) of an uncompressed DIB of 1, 8, 24 or 32 bits
// per pixel, read from its header and bits as a printer driver would.
QRgb DibPixel(const void* info, const void* bits, int x, int y) {
    const auto* h = static_cast<const uchar*>(info);
    const uint32_t size = Get32Le(h);
    const bool core = size == 12;
    const int width = core ? qFromLittleEndian<uint16_t>(h + 4) : qFromLittleEndian<int32_t>(h + 4);
    const int height = core ? qFromLittleEndian<uint16_t>(h + 6) : qFromLittleEndian<int32_t>(h + 8);
    const int bitCount = qFromLittleEndian<uint16_t>(h + (core ? 10 : 14));
    const int row = height > 0 ? height - 1 - y : y; // bottom-up unless the height is negative
    const int stride = (width * bitCount + 31) / 32 * 4;
    const uchar* p = static_cast<const uchar*>(bits) + qsizetype(row) * stride;
    int index = 0;
    switch (bitCount) {
    case 32:
    case 24: {
        const uchar* c = p + x * (bitCount / 8);
        return qRgb(c[2], c[1], c[0]);
    }
    case 8: index = p[x]; break;
    case 1: index = (p[x / 8] >> (7 - x % 8)) & 1; break;
    default: return 0;
    }
    const uchar* c = h + size + index * (core ? 3 : 4);
    return qRgb(c[2], c[1], c[0]);
}

// The largest difference in one colour channel.
int ColourDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The mean difference of the colour channels of two images of one size: a
// few units for the same picture, dozens for a flipped, shifted or other part.
double MeanDistance(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return 255;
    long long total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return double(total) / (3.0 * a.width() * a.height());
}

bool HavePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// A picture of coloured squares: small as a PNG, and every edge shows.
QImage BlocksImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(((x / 10) * 60) & 0xFF, ((y / 10) * 40) & 0xFF, ((x / 10 + y / 10) % 2) * 200));
    return image;
}

// An A4 page at dpi pixels per inch, white, with its usable area (5 mm in).
struct TPageImage {
    QImage Image;
    TRect Layout;
    explicit TPageImage(int dpi) {
        Image = QImage(scn::RoundHalfEven(210.0L / 25.4L * dpi), scn::RoundHalfEven(297.0L / 25.4L * dpi),
                       QImage::Format_RGB32);
        Image.setDotsPerMeterX(scn::RoundHalfEven(dpi / 0.0254L));
        Image.setDotsPerMeterY(scn::RoundHalfEven(dpi / 0.0254L));
        Image.fill(Qt::white);
        const int inset = scn::Trunc(dpi * 5 / 25.4L);
        Layout = {inset, inset, Image.width() - inset, Image.height() - inset};
    }
};

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void fitRect_data();
    void fitRect();
    void metrics_data();
    void metrics();
    void wordList();
    void studentSheet();
    void answerSheetAndLines_data();
    void answerSheetAndLines();
    void fitToPageText_data();
    void fitToPageText();
    void unequalResolutionsHitTargets();
    void nothingWithoutPicture();
    void pictureRoutes_data();
    void pictureRoutes();
    void damagedPictures_data();
    void damagedPictures();
    void printedPictureShowsItsPixels_data();
    void printedPictureShowsItsPixels();
    void hugePictureDecodesOnlyWhatShows_data();
    void hugePictureDecodesOnlyWhatShows();
    void readDibFromStream_data();
    void readDibFromStream();
    void getBitmapDib_data();
    void getBitmapDib();
    void dibAllocFree();
    void pageLayout_data();
    void pageLayout();
    void pageMetricsFromLayout();
    void previewSheetSize_data();
    void previewSheetSize();
    void previewWindow();
    void previewPaintsSheet();
    void printSheetToPdf();
    void printErrorRestoresOrientation();
    void pdfWorksheet();
    void toolWorksheets();
    void defaultsDrawTodaysSheets_data();
    void defaultsDrawTodaysSheets();
    void wordOrders_data();
    void wordOrders();
    void shuffleIsStableAndPerQuestion();
    void nameLine_data();
    void nameLine();
    void wordListAboveTheQuestion_data();
    void wordListAboveTheQuestion();
    void rightToLeftWordList();
    void cutOutPieces_data();
    void cutOutPieces();
    void cutOutGoesOnOverPages();
    void classSetPages_data();
    void classSetPages();
    void repeatedPictureDrawnAlike_data();
    void repeatedPictureDrawnAlike();
    void previewSheetOptions();
    void printClassSet();
    void toolClassSet();
};

// ---------------------------------------------------------------------------

void TestPrinting::fitRect_data() {
    QTest::addColumn<TRect>("source");
    QTest::addColumn<TRect>("bounds");
    QTest::addColumn<TRect>("expected");
    QTest::newRow("4x3 into a square") << TRect{0, 0, 4, 3} << TRect{0, 0, 1000, 1000} << TRect{0, 125, 1000, 875};
    QTest::newRow("3x4 into a square") << TRect{0, 0, 3, 4} << TRect{0, 0, 1000, 1000} << TRect{125, 0, 875, 1000};
    QTest::newRow("offset bounds") << TRect{0, 0, 10, 10} << TRect{100, 100, 300, 200}
                                   << TRect{150, 100, 250, 200};
    QTest::newRow("shrinks a large source") << TRect{0, 0, 12500, 6250} << TRect{118, 118, 4843, 6898}
                                            << TRect{118, 2327, 4843, 4689};
    QTest::newRow("empty source") << TRect{0, 0, 0, 5} << TRect{0, 0, 100, 50} << TRect{50, 25, 50, 25};
}

void TestPrinting::fitRect() {
    QFETCH(TRect, source);
    QFETCH(TRect, bounds);
    QFETCH(TRect, expected);
    TRect result;
    FitRect(source, bounds, result);
    QCOMPARE(result, expected);
}

void TestPrinting::metrics_data() {
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<int>("canvasW");
    QTest::addColumn<int>("canvasH");
    QTest::addColumn<TWorksheetLayout>("layout");
    QTest::addColumn<TRect>("bounds");
    QTest::addColumn<int>("penUnit");
    QTest::addColumn<float>("k");
    QTest::addColumn<TRect>("area");
    QTest::addColumn<TRect>("picture");

    // 400 x 400 on 600 dpi from a 96 dpi screen: sx = sy = 6.25, 2500 x 2500.
    QTest::newRow("default 600") << 600 << 600 << 400 << 400 << wlDefault << kA4Layout << 4 << 1.0f
                                 << TRect{118, 118, 2618, 2618} << TRect{430, 430, 2306, 2306};
    QTest::newRow("centre 600") << 600 << 600 << 400 << 400 << wlCentre << kA4Layout << 4 << 1.0f
                                << TRect{1230, 2258, 3730, 4758} << TRect{1542, 2570, 3418, 4446};
    // Pen unit: 360 / 144 = 2.5 rounds to the even 2; 72 / 144 = 0.5 to 0, raised to 1.
    QTest::newRow("default 360") << 360 << 360 << 400 << 400 << wlDefault << TRect{0, 0, 2000, 2000} << 2 << 1.0f
                                 << TRect{0, 0, 1500, 1500} << TRect{188, 188, 1312, 1312};
    QTest::newRow("default 72") << 72 << 72 << 400 << 400 << wlDefault << TRect{0, 0, 2000, 2000} << 1 << 1.0f
                                << TRect{0, 0, 300, 300} << TRect{38, 38, 262, 262};
    // Unequal resolutions stretch the axes separately.
    QTest::newRow("600 x 300") << 600 << 300 << 400 << 400 << wlDefault << TRect{0, 0, 5000, 5000} << 4 << 1.0f
                               << TRect{0, 0, 2500, 1250} << TRect{312, 156, 2188, 1094};
    // Fit to page: a large question shrinks (k stays 1), a small one grows.
    QTest::newRow("fit shrinks") << 600 << 600 << 2000 << 1000 << wlFitToPage << kA4Layout << 4 << 1.0f
                                 << TRect{118, 2327, 4843, 4689} << TRect{236, 2445, 4725, 4571};
    QTest::newRow("fit grows") << 600 << 600 << 400 << 400 << wlFitToPage << TRect{0, 0, 5000, 5000} << 4 << 2.0f
                               << TRect{0, 0, 5000, 5000} << TRect{625, 625, 4375, 4375};
    QTest::newRow("fit from unequal") << 600 << 300 << 400 << 400 << wlFitToPage << TRect{0, 0, 5000, 5000} << 4
                                      << 4.0f << TRect{0, 1250, 5000, 3750} << TRect{625, 1875, 4375, 3125};
}

void TestPrinting::metrics() {
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(int, canvasW);
    QFETCH(int, canvasH);
    QFETCH(TWorksheetLayout, layout);
    QFETCH(TRect, bounds);
    QFETCH(int, penUnit);
    QFETCH(float, k);
    QFETCH(TRect, area);
    QFETCH(TRect, picture);
    TFixture f;
    f.Question.CanvasWidth = canvasW;
    f.Question.CanvasHeight = canvasH;
    const TWorksheetMetrics m = WorksheetMetrics(f.Question, {dpiX, dpiY}, bounds, layout);
    QCOMPARE(m.PenUnit, penUnit);
    QCOMPARE(m.K, k);
    QCOMPARE(m.Area, area);
    QCOMPARE(m.PictureRect, picture);
    if (layout == wlFitToPage)
        QCOMPARE(m.Sx, m.Sy);
}

void TestPrinting::wordList() {
    TFixture f(300, 300, kHeartLung);
    f.Question.AppendLabel({0, 0, 10, 10}, QStringLiteral("heart"), {5, 5}); // duplicates stay
    QCOMPARE(WorksheetWordList(f.Question),
             QStringLiteral("Label the diagram using the following words:\r\nheart; lung; heart; "));
}

// The student sheet: empty boxes, lines 2u and outlines u, the word list in
// Arial 10 point bold drawn last across the layout rectangle, the question
// below it.
void TestPrinting::studentSheet() {
    TFixture f(300, 300, kHeartLung);
    f.Question.LineColour = RGBToColor(255, 0, 0);
    f.Question.FillColour = RGBToColor(255, 255, 0);
    const auto rec = Record(f.Question, {600, 600}, kA4Layout, wlDefault, false, true);
    // The heading and one line of words, and half a line below them.
    const int line = QFontMetrics(WorksheetHeadingFont({600, 600})).height();
    const int dy = 2 * line + line / 2;
    QCOMPARE(WorksheetQuestionRect(f.Question, kA4Layout, {600, 600}, false, {}).Top, kA4Layout.Top + dy);

    const auto lines = rec.Of(TRecord::Line);
    QCOMPARE(int(lines.size()), 2);
    // heart: box (60,60,140,80) -> (493,493,993,618), centre (743,555);
    // target (200,200) -> (1250 + 118, 1250 + 118); all moved down by dy.
    QCOMPARE(lines[0].LineF, QLineF(743, 555 + dy, 1368, 1368 + dy));
    QCOMPARE(lines[0].Pen.widthF(), 8.0);
    QCOMPARE(lines[0].Pen.color(), QColor(255, 0, 0));

    const auto rects = rec.Of(TRecord::Rect);
    QCOMPARE(int(rects.size()), 2);
    QCOMPARE(rects[0].RectF.toRect(), TRect({493, 493 + dy, 993, 618 + dy}).ToQRect());
    QCOMPARE(rects[0].Pen.widthF(), 4.0);
    QCOMPARE(rects[0].Pen.color(), QColor(Qt::black));
    QCOMPARE(rects[0].Brush.color(), QColor(255, 255, 0));

    // The last thing drawn is the word list; no word stands in a box.
    const auto texts = rec.Of(TRecord::Text);
    QVERIFY(!texts.empty());
    QCOMPARE(rec.Records.back().Type, TRecord::Text);
    const QString all = rec.AllText();
    QVERIFY2(all.startsWith(QStringLiteral("Label the diagram using the following words:")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("heart; lung;")), qPrintable(all));
    for (const auto& t : texts) {
        QCOMPARE(t.Font.pixelSize(), scn::MulDiv(10, 600, 72)); // 83
        QVERIFY(t.Font.bold());
        QVERIFY(t.RectF.left() >= kA4Layout.Left);
        QVERIFY(t.RectF.top() >= kA4Layout.Top);
    }
}

void TestPrinting::answerSheetAndLines_data() {
    QTest::addColumn<bool>("printText");
    QTest::addColumn<bool>("printLines");
    QTest::newRow("answers with lines") << true << true;
    QTest::newRow("answers without lines") << true << false;
    QTest::newRow("student without lines") << false << false;
}

void TestPrinting::answerSheetAndLines() {
    QFETCH(bool, printText);
    QFETCH(bool, printLines);
    TFixture f(300, 300, kHeartLung);
    f.Question.LabelFont.Size = 12;
    const auto rec = Record(f.Question, {600, 600}, kA4Layout, wlDefault, printText, printLines);
    QCOMPARE(int(rec.Of(TRecord::Line).size()), printLines ? 2 : 0);
    QCOMPARE(int(rec.Of(TRecord::Rect).size()), 2);
    const QString all = rec.AllText();
    QCOMPARE(all.contains(QStringLiteral("Label the diagram")), !printText);
    if (printText) {
        QCOMPARE(all, QStringLiteral("heart|lung|"));
        for (const auto& t : rec.Of(TRecord::Text)) {
            QCOMPARE(t.Font.pixelSize(), scn::MulDiv(12, 600, 72)); // the label font at its point size: 100
            QVERIFY(!t.Clip.isEmpty());                              // clipped to its box
        }
        // The word is centred in its box.
        const auto t = rec.Of(TRecord::Text).front();
        QVERIFY(t.RectF.left() > 493 && t.RectF.left() < 743);
    }
}

void TestPrinting::fitToPageText_data() {
    QTest::addColumn<int>("pictureSize");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("penWidth");
    // 2400-pixel picture: the question shrinks, the text keeps its print size.
    QTest::newRow("shrinking") << 2400 << 83 << 4;
    // 300-pixel picture (400 canvas) into 5000: k = 12.5 / 6.25 = 2.
    QTest::newRow("growing") << 300 << 166 << 4;
}

void TestPrinting::fitToPageText() {
    QFETCH(int, pictureSize);
    QFETCH(int, pixelSize);
    QFETCH(int, penWidth);
    TFixture f(pictureSize, pictureSize, kHeartLung);
    const auto rec = Record(f.Question, {600, 600}, {0, 0, 5000, 5000}, wlFitToPage, true, true);
    const auto texts = rec.Of(TRecord::Text);
    QCOMPARE(int(texts.size()), 2);
    QCOMPARE(texts[0].Font.pixelSize(), pixelSize);
    QCOMPARE(rec.Of(TRecord::Rect)[0].Pen.widthF(), double(penWidth));
    QCOMPARE(rec.Of(TRecord::Line)[0].Pen.widthF(), double(2 * penWidth));
}

void TestPrinting::unequalResolutionsHitTargets() {
    TFixture f(300, 300, kHeartLung);
    const TRect bounds{100, 200, 6000, 6000};
    const auto rec = Record(f.Question, {600, 300}, bounds, wlCentre, false, true);
    const TWorksheetMetrics m = SheetMetrics(f.Question, {600, 300}, bounds, wlCentre, false);
    QCOMPARE(m.Area.Width(), 2500);
    QCOMPARE(m.Area.Height(), 1250);
    const auto lines = rec.Of(TRecord::Line);
    QCOMPARE(int(lines.size()), 2);
    for (int i = 0; i < 2; ++i) {
        const TPoint t = kHeartLung[i].Target;
        QCOMPARE(lines[i].LineF.p2(), QPointF(scn::RoundHalfEven(t.X * 6.25L) + m.Area.Left,
                                              scn::RoundHalfEven(t.Y * 3.125L) + m.Area.Top));
    }
}

void TestPrinting::nothingWithoutPicture() {
    TFixture f(0, 0, kHeartLung);
    const auto rec = Record(f.Question, {600, 600}, kA4Layout, wlDefault, false, true);
    QVERIFY(rec.Records.empty());
    // With a picture but no labels: the picture and the heading line alone.
    TFixture g(300, 300);
    const auto rec2 = Record(g.Question, {600, 600}, kA4Layout, wlDefault, false, true);
    QCOMPARE(int(rec2.Of(TRecord::Image).size()), 1);
    QCOMPARE(int(rec2.Of(TRecord::Rect).size()), 0);
    QCOMPARE(int(rec2.Of(TRecord::Line).size()), 0);
    QCOMPARE(rec2.AllText(), QStringLiteral("Label the diagram using the following words:|"));
}

void TestPrinting::pictureRoutes_data() {
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<bool>("printing");
    QTest::newRow("bitmap preview") << false << false;
    QTest::newRow("bitmap printed") << false << true;
    QTest::newRow("jpeg preview") << true << false;
    QTest::newRow("jpeg printed") << true << true;
}

// Bitmaps and JPEG images land stretched into the picture rectangle and
// clipped to it, whichever route they take.
void TestPrinting::pictureRoutes() {
    QFETCH(bool, jpeg);
    QFETCH(bool, printing);
    TFixture f(300, 200, {}, jpeg);
    const auto rec = Record(f.Question, {600, 600}, kA4Layout, wlDefault, false, false, printing);
    const TWorksheetMetrics m = SheetMetrics(f.Question, {600, 600}, kA4Layout, wlDefault, false);
    const auto images = rec.Of(TRecord::Image);
    QCOMPARE(int(images.size()), 1);
    const QRectF p(m.PictureRect.Left, m.PictureRect.Top, m.PictureRect.Width(), m.PictureRect.Height());
    QCOMPARE(images[0].RectF.toAlignedRect(), p.toAlignedRect());
    QCOMPARE(images[0].Clip, p);
    // Never more detail than the source holds.
    QVERIFY(images[0].ImageSize.width() <= 300 && images[0].ImageSize.height() <= 200);
    // The picture itself, upright: here all of it at its own size.
    const QImage source = static_cast<const TRasterGraphic&>(*f.Question.Picture.Graphic).Image();
    const double distance = MeanDistance(images[0].Picture, source.convertToFormat(QImage::Format_RGB32));
    QVERIFY2(distance < (jpeg ? 4 : 0.01), qPrintable(QString::number(distance)));
}

void TestPrinting::damagedPictures_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("drawn");
    const QByteArray good = Encode(TestImage(300, 200), "jpeg");
    QTest::newRow("grey") << Encode(TestImage(300, 200).convertToFormat(QImage::Format_Grayscale8), "jpeg") << true;
    QTest::newRow("cut short") << good.left(good.size() / 2) << true;
    QByteArray scrambled = good;
    for (int i = 700; i < scrambled.size() - 2; i += 3)
        scrambled[i] = char(0xFF);
    QTest::newRow("scrambled") << scrambled << false;
}

// A JPEG that decodes badly or not at all costs at most the picture: the
// boxes, lines and word list are still there.
void TestPrinting::damagedPictures() {
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, drawn);
    TFixture f(0, 0, kHeartLung);
    f.Question.Picture.Graphic = TJPEGImage::FromBytes(jpeg);
    f.Question.UpdateCanvasSize();
    for (bool printing : {false, true}) {
        const auto rec = Record(f.Question, {600, 600}, kA4Layout, wlFitToPage, false, true, printing);
        if (drawn)
            QCOMPARE(int(rec.Of(TRecord::Image).size()), 1);
        QCOMPARE(int(rec.Of(TRecord::Rect).size()), 2);
        QCOMPARE(int(rec.Of(TRecord::Line).size()), 2);
        QVERIFY(rec.AllText().contains(QStringLiteral("heart; lung;")));
    }
}

void TestPrinting::printedPictureShowsItsPixels_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<int>("ppi");
    // At 96 pixels per inch the page shows the question pixel for pixel; at
    // 288 every pixel becomes 3 x 3.
    for (const char* kind : {"bitmap", "jpeg", "metafile"})
        for (bool printing : {false, true})
            for (int ppi : {96, 288})
                QTest::addRow("%s %s at %d", kind, printing ? "printed" : "preview", ppi)
                    << QString::fromLatin1(kind) << printing << ppi;
}

// The picture on the page is the picture: not flipped, shifted or garbled,
// whichever route (preview or the printer's DIB) it takes.
void TestPrinting::printedPictureShowsItsPixels() {
    QFETCH(QString, kind);
    QFETCH(bool, printing);
    QFETCH(int, ppi);
    TFixture f(0, 0);
    QImage source; // the picture at its own size (a metafile: drawn at the printed size below)
    if (kind == "bitmap") {
        source = Asymmetric();
        f.Question.Picture.Graphic = TBitmap::FromImage(source);
    } else if (kind == "jpeg") {
        // Four flat quarters (red, green / blue, yellow) keep JPEG's losses small.
        QImage quarters(32, 24, QImage::Format_RGB32);
        QPainter p(&quarters);
        p.fillRect(0, 0, 16, 12, QColor(220, 30, 30));
        p.fillRect(16, 0, 16, 12, QColor(30, 200, 30));
        p.fillRect(0, 12, 16, 12, QColor(30, 30, 220));
        p.fillRect(16, 12, 16, 12, QColor(230, 220, 30));
        p.end();
        const auto jpeg = TJPEGImage::FromBytes(Encode(quarters, "jpeg"));
        source = jpeg->Image().convertToFormat(QImage::Format_RGB32);
        f.Question.Picture.Graphic = jpeg;
    } else {
        // 2 x 1 inches: a red square on the left with a green patch in its
        // upper left, a blue ellipse on the right.
        f.Question.Picture.Graphic = TMetafile::FromBytes(fixture::EmfBuilder()
                                                              .Brush(1, Qt::red).Select(1).NullPen()
                                                              .Rectangle(0, 0, 96, 96)
                                                              .Brush(2, Qt::green).Select(2)
                                                              .Rectangle(10, 5, 50, 30)
                                                              .Brush(3, Qt::blue).Select(3)
                                                              .Ellipse(100, 8, 190, 88)
                                                              .Build(QRect(QPoint(0, 0), QPoint(191, 95)), 5080, 2540));
    }
    f.Question.UpdateCanvasSize();
    const int k = ppi / 96;
    const QSize size = f.Question.PictureSize() * k;
    // The page's layout starts at its corner; the picture after margins of 50.
    const QRect picture(QPoint(50 * k, 50 * k), size);
    QImage page(picture.right() + 1 + 50 * k, picture.bottom() + 1 + 50 * k, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        DrawWorksheet(f.Question, painter, {ppi, ppi}, {0, 0, page.width(), page.height()}, printing, wlDefault,
                      true, false);
    }
    if (kind == "metafile") {
        source = QImage(size, QImage::Format_RGB32);
        source.fill(Qt::white);
        QPainter p(&source);
        f.Question.Picture.Graphic->Draw(p, QRectF(QPointF(0, 0), size));
    }
    const int step = kind == "metafile" ? 1 : k; // a source pixel per step on the page
    const int tolerance = kind == "bitmap" ? 2 : 10;
    int worst = 0;
    QPoint worstAt;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QPoint at = picture.topLeft() + QPoint(x * step + step / 2, y * step + step / 2);
            const int d = ColourDistance(page.pixel(at), source.pixel(x, y));
            if (d > worst) {
                worst = d;
                worstAt = QPoint(x, y);
            }
        }
    QVERIFY2(worst <= tolerance, qPrintable(QStringLiteral("pixel (%1, %2) of the picture is off by %3")
                                                 .arg(worstAt.x()).arg(worstAt.y()).arg(worst)));
    // Exactly in its rectangle: white just outside it, picture just inside.
    for (int y = picture.top(); y <= picture.bottom(); y += k) {
        QCOMPARE(page.pixel(picture.left() - 1, y), qRgb(255, 255, 255));
        QCOMPARE(page.pixel(picture.right() + 1, y), qRgb(255, 255, 255));
    }
    if (kind != "metafile") {
        QVERIFY(page.pixel(picture.left(), picture.top()) != qRgb(255, 255, 255));
        QVERIFY(page.pixel(picture.right(), picture.bottom()) != qRgb(255, 255, 255));
    }
}

// A picture far larger than the page: only the part on the page is decoded,
// at no more than 300 pixels per inch of paper.
void TestPrinting::hugePictureDecodesOnlyWhatShows_data() {
    QTest::addColumn<TWorksheetLayout>("layout");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    // Default: the 3000-pixel picture spans 31 inches; the 3.5 inches on the
    // page hold 334 of its columns.
    QTest::newRow("default, cut to the page") << wlDefault << 330 << 340;
    // Fit to page: 3000 pixels on 3.9 inches, brought down to 300 per inch.
    QTest::newRow("fit, capped detail") << wlFitToPage << 1100 << 1200;
}

void TestPrinting::hugePictureDecodesOnlyWhatShows() {
    QFETCH(TWorksheetLayout, layout);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    TFixture f(3000, 2000, {}, true);
    // A 4 x 4 inch page at 600 dpi.
    TRecordingDevice device(2400, 2400, 600, 600);
    {
        QPainter painter(&device);
        DrawWorksheet(f.Question, painter, {600, 600}, {0, 0, 2400, 2400}, true, layout, false, false);
    }
    const auto images = device.Engine.Rec.Of(TRecord::Image);
    QCOMPARE(int(images.size()), 1);
    const QSize size = images[0].ImageSize;
    QVERIFY2(size.width() >= minWidth && size.width() <= maxWidth, qPrintable(QString::number(size.width())));
    // The drawn part reaches the page's edge (default) and stays in the
    // picture rectangle.
    const TWorksheetMetrics m = SheetMetrics(f.Question, {600, 600}, {0, 0, 2400, 2400}, layout, false);
    const QRectF p(m.PictureRect.Left, m.PictureRect.Top, m.PictureRect.Width(), m.PictureRect.Height());
    QCOMPARE(images[0].Clip, p);
    if (layout == wlDefault)
        QVERIFY(images[0].RectF.right() >= 2400 && images[0].RectF.bottom() >= 2400);
    else
        QCOMPARE(images[0].RectF.toAlignedRect(), p.toAlignedRect());
    // The part decoded is the part on the page: the top left corner at its
    // own detail (default), or the whole picture brought down (fit).
    const QImage drawn = images[0].Picture;
    const QImage source = static_cast<const TRasterGraphic&>(*f.Question.Picture.Graphic).Image();
    const QImage part = layout == wlDefault ? source.copy(QRect(QPoint(0, 0), drawn.size())) : source;
    const double distance = MeanDistance(
        drawn, part.convertToFormat(QImage::Format_RGB32).scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QVERIFY2(distance < 10, qPrintable(QString::number(distance)));
}

// ---------------------------------------------------------------------------

namespace {
// A BMP file: 14-byte file header, a header block of headerSize bytes (its
// first field that size) and bitsBytes bytes of bits.
QByteArray BmpFile(uint32_t headerSize, int32_t width, int32_t height, uint16_t bitCount, int bitsBytes,
                   uint32_t imageSizeField = 0) {
    const int headerBlock = int(std::max<uint32_t>(headerSize, 12));
    QByteArray b(14 + headerBlock + bitsBytes, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<uint32_t>(uint32_t(b.size()), b.data() + 2);
    qToLittleEndian<uint32_t>(uint32_t(14 + headerBlock), b.data() + 10);
    char* h = b.data() + 14;
    qToLittleEndian<uint32_t>(headerSize, h);
    if (headerSize == 12) {
        qToLittleEndian<uint16_t>(uint16_t(width), h + 4);
        qToLittleEndian<uint16_t>(uint16_t(height), h + 6);
        qToLittleEndian<uint16_t>(1, h + 8);
        qToLittleEndian<uint16_t>(bitCount, h + 10);
    } else {
        qToLittleEndian<int32_t>(width, h + 4);
        qToLittleEndian<int32_t>(height, h + 8);
        qToLittleEndian<uint16_t>(1, h + 12);
        qToLittleEndian<uint16_t>(bitCount, h + 14);
        qToLittleEndian<uint32_t>(imageSizeField, h + 20);
    }
    return b;
}
} // namespace

void TestPrinting::readDibFromStream_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // 10 x 10 at 24 bits: rows of 32 bytes, 320 bytes of bits.
    QTest::newRow("info header") << BmpFile(40, 10, 10, 24, 320) << true << 10 << 10;
    QTest::newRow("top-down") << BmpFile(40, 10, -10, 24, 320) << true << 10 << 10;
    QTest::newRow("core header") << BmpFile(12, 10, 10, 24, 320) << true << 10 << 10;
    QTest::newRow("image size field") << BmpFile(40, 10, 10, 24, 400, 400) << true << 10 << 10;
    QTest::newRow("V4 header 108") << BmpFile(108, 10, 10, 24, 320) << false << 0 << 0;
    QTest::newRow("V5 header 124") << BmpFile(124, 10, 10, 24, 320) << false << 0 << 0;
    QByteArray badMagic = BmpFile(40, 10, 10, 24, 320);
    badMagic[0] = 'X';
    QTest::newRow("not BM") << badMagic << false << 0 << 0;
    QTest::newRow("zero width") << BmpFile(40, 0, 10, 24, 320) << false << 0 << 0;
    QTest::newRow("image below 32 bytes") << BmpFile(40, 2, 2, 24, 16) << false << 0 << 0;
    QTest::newRow("bits cut short") << BmpFile(40, 10, 10, 24, 100) << false << 0 << 0;
    QTest::newRow("overflowing size") << BmpFile(40, 0x7FFFFFFF, 0x7FFFFFFF, 32, 64) << false << 0 << 0;
    QTest::newRow("height of int minimum") << BmpFile(40, 10, INT32_MIN, 24, 320) << false << 0 << 0;
    QTest::newRow("size field beyond stream") << BmpFile(40, 10, 10, 24, 320, 0x7FFFFFF0) << false << 0 << 0;
    QByteArray badOffset = BmpFile(40, 10, 10, 24, 320);
    qToLittleEndian<uint32_t>(14, badOffset.data() + 10);
    QTest::newRow("no header block") << badOffset << false << 0 << 0;
    QTest::newRow("file header only") << BmpFile(40, 10, 10, 24, 320).left(14) << false << 0 << 0;
    QTest::newRow("empty") << QByteArray() << false << 0 << 0;
}

void TestPrinting::readDibFromStream() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, width);
    QFETCH(int, height);
    // The BMP starts after some leading bytes: the stream's position counts.
    QByteArray data = QByteArray("lead") + bytes;
    QBuffer stream(&data);
    stream.open(QIODevice::ReadOnly);
    stream.seek(4);
    void* info = reinterpret_cast<void*>(1);
    void* bits = reinterpret_cast<void*>(1);
    int w = -1;
    int h = -1;
    QCOMPARE(ReadDibFromStream(&stream, info, bits, w, h), ok);
    QCOMPARE(w, width);
    QCOMPARE(h, height);
    QCOMPARE(info != nullptr, ok);
    QCOMPARE(bits != nullptr, ok);
    if (ok)
        QCOMPARE(Get32Le(info), qFromLittleEndian<uint32_t>(bytes.constData() + 14));
    DibFree(info);
    DibFree(bits);
}

void TestPrinting::getBitmapDib_data() {
    QTest::addColumn<QImage>("image");
    QTest::newRow("rgb32") << TestImage(37, 21);
    QImage argb = TestImage(16, 9).convertToFormat(QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(10, 20, 30, 40));
    QTest::newRow("with alpha") << argb;
    QImage indexed = TestImage(33, 5).convertToFormat(QImage::Format_Indexed8);
    QTest::newRow("indexed") << indexed;
    QTest::newRow("mono") << TestImage(40, 40).convertToFormat(QImage::Format_Mono);
}

void TestPrinting::getBitmapDib() {
    QFETCH(QImage, image);
    void* info = nullptr;
    void* bits = nullptr;
    int w = 0;
    int h = 0;
    QVERIFY(GetBitmapDib(image, info, bits, w, h));
    QCOMPARE(w, image.width());
    QCOMPARE(h, image.height());
    const uint32_t headerSize = Get32Le(info);
    QVERIFY(headerSize == 40 || headerSize == 12);
    // Every pixel where a printer driver reads it (rows bottom-up unless the
    // height is negative); a picture drawn with alpha is not compared.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qAlpha(image.pixel(x, y)) == 255 && DibPixel(info, bits, x, y) != (image.pixel(x, y) | 0xFF000000))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                     .arg(x).arg(y).arg(DibPixel(info, bits, x, y), 8, 16).arg(image.pixel(x, y), 8, 16)));
    DibFree(info);
    DibFree(bits);

    QVERIFY(!GetBitmapDib(QImage(), info, bits, w, h));
    QVERIFY(!info && !bits && w == 0 && h == 0);
}

void TestPrinting::dibAllocFree() {
    void* block = DibAlloc(64);
    QVERIFY(block);
    const QByteArray zeros(64, '\0');
    QCOMPARE(QByteArray(static_cast<const char*>(block), 64), zeros);
    DibFree(block);
    DibFree(nullptr);
    QVERIFY(!DibAlloc(0));
    QVERIFY(!DibAlloc(-5));
    QVERIFY(!DibAlloc(std::numeric_limits<int64_t>::max()));
}

// ---------------------------------------------------------------------------

Q_DECLARE_METATYPE(TPageMetrics)

void TestPrinting::pageLayout_data() {
    QTest::addColumn<TPageMetrics>("metrics");
    QTest::addColumn<bool>("exchanged");
    QTest::addColumn<TRect>("paper");
    QTest::addColumn<TRect>("layout");
    const TPageMetrics a4{100, 120, 4961, 7016, 4761, 6776, 600, 600};
    // The inset at 600 pixels per inch is trunc(600 x 5 / 25.4) = 118.
    QTest::newRow("same orientation") << a4 << false << TRect{0, 0, 4961, 7016}
                                      << TRect{218, 238, 100 + 4761 - 118, 120 + 6776 - 118};
    QTest::newRow("turned") << a4 << true << TRect{0, 0, 7016, 4961}
                            << TRect{238, 218, 120 + 6776 - 118, 100 + 4761 - 118};
    const TPageMetrics unequal{0, 0, 4961, 3508, 4961, 3508, 600, 300};
    QTest::newRow("unequal") << unequal << false << TRect{0, 0, 4961, 3508} << TRect{118, 59, 4843, 3449};
    QTest::newRow("unequal turned") << unequal << true << TRect{0, 0, 3508, 4961} << TRect{59, 118, 3449, 4843};
}

void TestPrinting::pageLayout() {
    QFETCH(TPageMetrics, metrics);
    QFETCH(bool, exchanged);
    QFETCH(TRect, paper);
    QFETCH(TRect, layout);
    TPageLayout result;
    GetPageLayout(metrics, exchanged, &result);
    QCOMPARE(result.PaperRect, paper);
    QCOMPARE(result.LayoutRect, layout);
}

void TestPrinting::pageMetricsFromLayout() {
    // A4 with margins of 0.25 inch each way, read at 600 pixels per inch.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                         QPageLayout::Millimeter);
    TPageMetrics m;
    QVERIFY(GetPageMetrics(a4, 600, 600, &m));
    QCOMPARE(m.OffsetX, 150);
    QCOMPARE(m.OffsetY, 150);
    QVERIFY(qAbs(m.PhysicalWidth - 4961) <= 3);
    QVERIFY(qAbs(m.PhysicalHeight - 7016) <= 3);
    QCOMPARE(m.PrintableWidth, m.PhysicalWidth - 300);
    QCOMPARE(m.PrintableHeight, m.PhysicalHeight - 300);
    QCOMPARE(m.PixelsPerInchX, 600);

    QPageLayout turned = a4;
    turned.setOrientation(QPageLayout::Landscape);
    TPageMetrics t;
    QVERIFY(GetPageMetrics(turned, 600, 600, &t));
    QCOMPARE(t.PhysicalWidth, m.PhysicalHeight);
    QCOMPARE(t.PhysicalHeight, m.PhysicalWidth);

    QVERIFY(!GetPageMetrics(a4, 600, 600, nullptr));
    QVERIFY(!GetPageMetrics(a4, 0, 600, &m));
    QVERIFY(!GetPageMetrics(static_cast<const QPrinter*>(nullptr), &m));
}

void TestPrinting::previewSheetSize_data() {
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("paperW");
    QTest::addColumn<int>("paperH");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("A4 portrait") << 620 << 4961 << 7016 << QSize(424, 600);
    QTest::newRow("A4 landscape") << 620 << 7016 << 4961 << QSize(849, 600);
    QTest::newRow("tiny client") << 10 << 4961 << 7016 << QSize(1, 1);
}

void TestPrinting::previewSheetSize() {
    QFETCH(int, clientHeight);
    QFETCH(int, paperW);
    QFETCH(int, paperH);
    QFETCH(QSize, expected);
    QCOMPARE(TPrintPreviewDialog::PreviewSheetSize(clientHeight, 96, paperW, paperH, 600, 600), expected);
}

// ---------------------------------------------------------------------------

namespace {
std::unique_ptr<QPrinter> PdfPrinter(const QString& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(600);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
    printer->setOutputFileName(file);
    return printer;
}

struct TPaintCounter : QObject {
    int Count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};
} // namespace

void TestPrinting::previewWindow() {
    TFixture f(300, 300, kHeartLung);
    QTemporaryDir dir;
    auto printer = PdfPrinter(dir.filePath("x.pdf"));
    TPrintPreviewDialog frm(nullptr, f.Question, printer.get());
    frm.setWindowState(Qt::WindowNoState);
    frm.resize(1000, 620 + Ui<QToolBar>(frm, "PreviewToolbar")->sizeHint().height());
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    QCOMPARE(frm.windowTitle(), QStringLiteral("Print preview")); // not its internal name

    // Initial choices: portrait, Default, no label text, lines.
    QVERIFY(Ui<QAction>(frm, "PortraitBtn")->isChecked());
    QVERIFY(Ui<QRadioButton>(frm, "DefaultRB")->isChecked());
    QVERIFY(!Ui<QCheckBox>(frm, "TextChk")->isChecked());
    QVERIFY(Ui<QCheckBox>(frm, "LinesChk")->isChecked());
    QCOMPARE(frm.Layout(), wlDefault);

    // The sheet is as high as the scroll box's client area less 20 pixels.
    const int client = Ui<QScrollArea>(frm, "Scrollbox")->viewport()->height();
    TPageLayout page;
    QVERIFY(GetPageLayout(printer.get(), QPageLayout::Portrait, &page));
    const QSize portrait = TPrintPreviewDialog::PreviewSheetSize(client, frm.logicalDpiY(), page.PaperRect.Width(),
                                                       page.PaperRect.Height(), 600, 600);
    QCOMPARE(Ui<QWidget>(frm, "PagePanel")->size(), portrait);
    QCOMPARE(Ui<QWidget>(frm, "PagePanel")->height(), client - 20);
    QCOMPARE(Ui<QWidget>(frm, "PageBox")->size(), Ui<QWidget>(frm, "PagePanel")->size());

    TPaintCounter counter;
    Ui<QWidget>(frm, "PageBox")->installEventFilter(&counter);

    // Landscape: wider than high; the printer itself stays portrait.
    Ui<QAction>(frm, "LandscapeBtn")->trigger();
    QCOMPARE(frm.Orientation(), QPageLayout::Landscape);
    QVERIFY(Ui<QWidget>(frm, "PagePanel")->width() > Ui<QWidget>(frm, "PagePanel")->height());
    QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Portrait);

    // Back to portrait; clicking it again changes nothing and paints nothing.
    Ui<QAction>(frm, "PortraitBtn")->trigger();
    QCOMPARE(Ui<QWidget>(frm, "PagePanel")->height(),
             Ui<QScrollArea>(frm, "Scrollbox")->viewport()->height() - 20);
    QVERIFY(Ui<QWidget>(frm, "PagePanel")->width() < Ui<QWidget>(frm, "PagePanel")->height());
    QCoreApplication::processEvents(); // the paints the change asked for
    const QSize before = Ui<QWidget>(frm, "PagePanel")->size();
    counter.Count = 0;
    Ui<QAction>(frm, "PortraitBtn")->trigger();
    QCoreApplication::processEvents(); // any paint this one asked for
    QCOMPARE(Ui<QWidget>(frm, "PagePanel")->size(), before);
    QCOMPARE(counter.Count, 0);

    // The options repaint at once.
    QTest::mouseClick(Ui<QCheckBox>(frm, "TextChk"), Qt::LeftButton);
    QVERIFY(frm.PrintText());
    QTRY_VERIFY(counter.Count > 0);
    QTest::mouseClick(Ui<QRadioButton>(frm, "FitToPageRB"), Qt::LeftButton);
    QCOMPARE(frm.Layout(), wlFitToPage);
    QTest::mouseClick(Ui<QRadioButton>(frm, "CenterRB"), Qt::LeftButton);
    QCOMPARE(frm.Layout(), wlCentre);

    Ui<QAction>(frm, "CloseBtn")->trigger();
    QCOMPARE(frm.result(), int(QDialog::Rejected));
}

// The preview shows the white sheet, the blue dotted layout lines and the
// worksheet: the word list goes when label text is turned on.
void TestPrinting::previewPaintsSheet() {
    TFixture f(300, 300, kHeartLung);
    f.Question.FillColour = RGBToColor(0, 200, 0);
    QTemporaryDir dir;
    auto printer = PdfPrinter(dir.filePath("x.pdf"));
    TPrintPreviewDialog frm(nullptr, f.Question, printer.get());
    frm.setWindowState(Qt::WindowNoState);
    frm.resize(1000, 900);
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    const QImage student = Ui<QWidget>(frm, "PageBox")->grab().toImage();

    TPageLayout page;
    GetPageLayout(printer.get(), QPageLayout::Portrait, &page);
    const double scale = double(Ui<QWidget>(frm, "PageBox")->width()) / page.PaperRect.Width();
    // Blue dots somewhere on the left layout line, below the worksheet.
    const int x = int(page.LayoutRect.Left * scale);
    int blue = 0;
    for (int y = student.height() - 60; y < student.height() - 10; ++y)
        for (int dx = -1; dx <= 1; ++dx)
            if (student.pixelColor(x + dx, y).blue() > 200 && student.pixelColor(x + dx, y).red() < 100)
                ++blue;
    QVERIFY2(blue > 5, qPrintable(QString::number(blue)));
    // The green boxes are drawn.
    int green = 0;
    for (int y = 0; y < student.height(); ++y)
        for (int xx = 0; xx < student.width(); ++xx)
            if (student.pixelColor(xx, y) == QColor(0, 200, 0))
                ++green;
    QVERIFY(green > 20);

    Ui<QCheckBox>(frm, "TextChk")->click();
    QTRY_VERIFY(Ui<QWidget>(frm, "PageBox")->grab().toImage() != student);
}

// Printing a landscape sheet to a PDF file: the page is landscape, the
// printer's orientation is put back, the words are in the file.
void TestPrinting::printSheetToPdf() {
    TFixture f(300, 300, kHeartLung);
    QTemporaryDir dir;
    const QString file = dir.filePath("sheet.pdf");
    auto printer = PdfPrinter(file);
    TPrintPreviewDialog frm(nullptr, f.Question, printer.get());
    Ui<QAction>(frm, "LandscapeBtn")->trigger();
    QCOMPARE(frm.PrintSheet(QPageLayout::Portrait), QString());
    QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Portrait);
    QVERIFY(!printer->fullPage());
    QVERIFY(QFileInfo(file).size() > 0);
    if (!HavePoppler())
        QSKIP("poppler's tools are not installed");
    const QString info = RunTool("pdfinfo", {file});
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+842 x 595")), qPrintable(info));
    const QString text = RunTool("pdftotext", {file, "-"});
    QVERIFY2(text.contains("Label the diagram using the following words:"), qPrintable(text));
    QVERIFY(text.contains("heart; lung;"));
}

void TestPrinting::printErrorRestoresOrientation() {
    TFixture f(300, 300, kHeartLung);
    auto printer = PdfPrinter(QStringLiteral("/nonexistent-folder/x/sheet.pdf"));
    TPrintPreviewDialog frm(nullptr, f.Question, printer.get());
    Ui<QAction>(frm, "LandscapeBtn")->trigger();
    const QString error = frm.PrintSheet(QPageLayout::Portrait);
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains("/nonexistent-folder/x/sheet.pdf"), qPrintable(error));
    QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Portrait);
    QVERIFY(printer->printerState() != QPrinter::Active);
}

// DrawWorksheet straight onto a PDF page: text and picture are in the file.
void TestPrinting::pdfWorksheet() {
    if (!HavePoppler())
        QSKIP("poppler's tools are not installed");
    TFixture f(300, 300, kHeartLung, true);
    QTemporaryDir dir;
    const QString file = dir.filePath("direct.pdf");
    {
        QPdfWriter writer(file);
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        DrawWorksheet(f.Question, painter, {600, 600}, kA4Layout, true, wlCentre, true, true);
    }
    const QString text = RunTool("pdftotext", {file, "-"});
    QVERIFY2(text.contains("heart") && text.contains("lung"), qPrintable(text));
    QVERIFY(!text.contains("Label the diagram"));
    const QString images = RunTool("pdfimages", {"-list", file});
    QVERIFY2(images.contains(QRegularExpression("\\n\\s+1\\s+\\d+\\s+image\\s+300\\s+300")), qPrintable(images));
}

// pqtool worksheet: one page per good question, bad files reported and
// skipped with a failing status, nothing written when nothing is good.
void TestPrinting::toolWorksheets() {
    if (!HavePoppler())
        QSKIP("poppler's tools are not installed");
    QTemporaryDir dir;
    TFixture a(300, 300, kHeartLung, true);
    TFixture b(200, 100, {{QStringLiteral("kidney"), {10, 10, 80, 30}, {100, 100}}});
    const QString fa = dir.filePath("a.pq");
    const QString fb = dir.filePath("b.pq");
    const QString bad = dir.filePath("bad.pq");
    a.Question.SaveToFile(fa);
    b.Question.SaveToFile(fb);
    QFile junk(bad);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is no question");
    junk.close();

    const QString out = dir.filePath("week.pdf");
    const TPqtoolRun week = RunPqtool({"worksheet", fa, bad, fb, "-o", out, "--landscape", "--paper", "letter"});
    const QString log = week.Output();
    QCOMPARE(week.Status, 1);
    QVERIFY2(log.contains("bad.pq") && log.contains("skipped"), qPrintable(log));
    const QString info = RunTool("pdfinfo", {out});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+792 x 612")), qPrintable(info));
    const QString text = RunTool("pdftotext", {out, "-"});
    QVERIFY(text.contains("heart; lung;"));
    QVERIFY(text.contains("kidney;"));
    QVERIFY(RunTool("pdfimages", {"-list", out}).count(" image ") >= 2);

    // Answers only, fitted to the page: words without the heading.
    const QString answers = dir.filePath("answers.pdf");
    QCOMPARE(RunPqtool({"worksheet", fb, "-o", answers, "--answers", "--layout", "fit"}).Status, 0);
    const QString answerText = RunTool("pdftotext", {answers, "-"});
    QVERIFY(answerText.contains("kidney") && !answerText.contains("Label the diagram"));

    // Nothing good: no file at all; an earlier file of that name survives.
    QCOMPARE(RunPqtool({"worksheet", bad, "-o", answers}).Status, 1);
    QVERIFY(RunTool("pdftotext", {answers, "-"}).contains("kidney"));

    // Wrong usage.
    QCOMPARE(RunPqtool({"worksheet", fa}).Status, 2);
    QCOMPARE(RunPqtool({"worksheet", fa, "-o", out, "--layout", "diagonal"}).Status, 2);
    QCOMPARE(RunPqtool({"worksheet", fa, "-o", out, "--dpi", "9"}).Status, 2);
    QCOMPARE(RunPqtool({"worksheet", fa, "-o", out, "--paper", "napkin"}).Status, 2);
}

// Sheets drawn with every new choice left at its default are the sheets the
// program printed before those choices existed, pixel for pixel: the
// references under tests/data/worksheet were drawn by that program.
// SCENARA_WRITE_REFERENCES=1 writes them again.
void TestPrinting::defaultsDrawTodaysSheets_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<TWorksheetLayout>("layout");
    QTest::addColumn<bool>("printText");
    QTest::addColumn<bool>("printLines");
    QTest::addColumn<bool>("printing");
    QTest::newRow("student") << "student" << wlDefault << false << true << false;
    QTest::newRow("student centred, no lines, printed") << "student-centre" << wlCentre << false << false << true;
    QTest::newRow("answers fitted") << "answers-fit" << wlFitToPage << true << true << false;
}

void TestPrinting::defaultsDrawTodaysSheets() {
    QFETCH(QString, name);
    QFETCH(TWorksheetLayout, layout);
    QFETCH(bool, printText);
    QFETCH(bool, printLines);
    QFETCH(bool, printing);
    TFixture f(0, 0, {{QStringLiteral("Heart"), {60, 60, 140, 80}, {150, 120}},
                      {QStringLiteral("lung"), {20, 150, 90, 170}, {120, 170}},
                      {QStringLiteral("aorta"), {170, 20, 240, 40}, {140, 90}},
                      {QStringLiteral("lung"), {180, 180, 250, 200}, {190, 150}}});
    f.Question.Picture.Graphic = TBitmap::FromImage(BlocksImage(200, 160));
    f.Question.UpdateCanvasSize();
    f.Question.LineColour = RGBToColor(200, 0, 0);
    f.Question.FillColour = RGBToColor(255, 255, 160);
    TPageImage page(150);
    {
        QPainter painter(&page.Image);
        DrawWorksheet(f.Question, painter, {150, 150}, page.Layout, printing, layout, printText, printLines);
    }
    const QString file = QStringLiteral(TEST_DATA_DIR "/worksheet/%1.png").arg(name);
    if (qEnvironmentVariableIntValue("SCENARA_WRITE_REFERENCES")) {
        QDir().mkpath(QFileInfo(file).path());
        QVERIFY(page.Image.save(file));
    }
    const QImage reference(file);
    QVERIFY2(!reference.isNull(), qPrintable(file));
    QCOMPARE(page.Image.convertToFormat(QImage::Format_RGB32), reference.convertToFormat(QImage::Format_RGB32));
}

// ---------------------------------------------------------------------------
// Word order, name line, cut-out labels, class sets

namespace {
// Duplicates and words that differ only in case.
const QList<TLabelSpec> kMixedWords = {
    {QStringLiteral("lung"), {20, 20, 80, 40}, {100, 100}},
    {QStringLiteral("Heart"), {200, 20, 280, 40}, {150, 120}},
    {QStringLiteral("aorta"), {20, 90, 90, 110}, {120, 100}},
    {QStringLiteral("heart"), {200, 90, 260, 110}, {160, 130}},
    {QStringLiteral("Lung"), {20, 300, 80, 320}, {120, 250}},
    {QStringLiteral("valve"), {220, 300, 290, 330}, {200, 250}},
    {QStringLiteral("lung"), {120, 330, 180, 350}, {150, 260}},
};

// The words of the drawn word list (the line after the heading).
QStringList DrawnWords(const TQuestion& q, const TWorksheetOptions& options) {
    const QString all = Record(q, {600, 600}, kA4Layout, wlDefault, false, true, false, options).AllText();
    const qsizetype heading = all.indexOf(QStringLiteral("following words:"));
    if (heading < 0)
        return {};
    QStringList words = all.mid(heading + 17).split(QRegularExpression(QStringLiteral("[;|]\\s*")), Qt::SkipEmptyParts);
    words.removeIf([](const QString& w) { return w.trimmed().isEmpty(); });
    return words;
}

TWorksheetOptions Order(TWordOrder order, uint64_t seed = 0) {
    TWorksheetOptions o;
    o.WordOrder = order;
    o.Seed = seed;
    return o;
}

QStringList Sorted(QStringList l) {
    l.sort();
    return l;
}
} // namespace

void TestPrinting::wordOrders_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected"); // empty: any order but the label order
    QTest::newRow("label order") << int(TWordOrder::LabelOrder)
                                 << QStringList{"lung", "Heart", "aorta", "heart", "Lung", "valve", "lung"};
    // Case is ignored; words equal but for case keep their label order.
    QTest::newRow("A to Z") << int(TWordOrder::AToZ)
                            << QStringList{"aorta", "Heart", "heart", "lung", "Lung", "lung", "valve"};
    QTest::newRow("shuffled") << int(TWordOrder::Shuffled) << QStringList{};
}

void TestPrinting::wordOrders() {
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    TFixture f(300, 300, kMixedWords);
    const QStringList words = DrawnWords(f.Question, Order(TWordOrder(order)));
    const QStringList labelOrder = WorksheetWords(f.Question, TWordOrder::LabelOrder);
    QCOMPARE(WorksheetWords(f.Question, TWordOrder(order)), words);
    // Every word as often as it labels a box.
    QCOMPARE(Sorted(words), Sorted(labelOrder));
    if (expected.isEmpty())
        QVERIFY2(words != labelOrder, qPrintable(words.join(' ')));
    else
        QCOMPARE(words, expected);
}

// The same question shuffles the same way each time (also once saved and
// read back); another question, or another seed, another way. A shuffle
// never hands back the label order, not even of two words.
void TestPrinting::shuffleIsStableAndPerQuestion() {
    QTemporaryDir dir;
    TFixture f(300, 300, kMixedWords);
    const QStringList first = DrawnWords(f.Question, Order(TWordOrder::Shuffled));
    QCOMPARE(DrawnWords(f.Question, Order(TWordOrder::Shuffled)), first);
    f.Question.SaveToFile(dir.filePath("q.pq"));
    TQuestion reread;
    reread.LoadFromFile(dir.filePath("q.pq"));
    QCOMPARE(DrawnWords(reread, Order(TWordOrder::Shuffled)), first);

    // The same words on another picture, boxes elsewhere.
    QList<TLabelSpec> moved = kMixedWords;
    for (auto& l : moved)
        l.Box = {l.Box.Left + 7, l.Box.Top + 3, l.Box.Right + 7, l.Box.Bottom + 3};
    TFixture other(300, 300, moved);
    const QStringList second = DrawnWords(other.Question, Order(TWordOrder::Shuffled));
    QCOMPARE(Sorted(second), Sorted(first));
    QVERIFY2(second != first, qPrintable(second.join(' ')));
    QVERIFY(DrawnWords(f.Question, Order(TWordOrder::Shuffled, 12345)) != first);

    for (uint64_t seed = 0; seed < 20; ++seed) {
        TFixture two(300, 300, kHeartLung);
        QCOMPARE(WorksheetWords(two.Question, TWordOrder::Shuffled, seed), (QStringList{"lung", "heart"}));
    }
}

void TestPrinting::nameLine_data() {
    QTest::addColumn<TWorksheetLayout>("layout");
    QTest::addColumn<int>("pictureHeight");
    QTest::newRow("default") << wlDefault << 300;
    QTest::newRow("centre, taller than the page") << wlCentre << 1400;
    QTest::newRow("fit to page") << wlFitToPage << 300;
}

// The name line stands at the top of the student sheet; inside its band the
// sheet shows the name line and nothing else.
void TestPrinting::nameLine() {
    QFETCH(TWorksheetLayout, layout);
    QFETCH(int, pictureHeight);
    TFixture f(300, pictureHeight, kMixedWords);
    f.Question.FillColour = RGBToColor(255, 255, 0);
    TWorksheetOptions options;
    options.NameLine = true;
    const TPrinterResolution res{150, 150};
    TPageImage sheet(150);
    {
        QPainter painter(&sheet.Image);
        DrawWorksheet(f.Question, painter, res, sheet.Layout, false, layout, false, true, options);
    }
    TPageImage alone(150);
    {
        QPainter painter(&alone.Image);
        DrawWorksheetNameLine(painter, res, alone.Layout);
    }
    const TRect band = WorksheetNameLineBand(sheet.Layout, res);
    QVERIFY(band.Height() > 0);
    QCOMPARE(WorksheetBodyRect(sheet.Layout, res, false, options).Top, band.Bottom);
    int ink = 0;
    for (int y = band.Top; y < band.Bottom; ++y)
        for (int x = 0; x < sheet.Image.width(); ++x) {
            if (sheet.Image.pixel(x, y) != alone.Image.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("something else drawn at (%1, %2)").arg(x).arg(y)));
            ink += qGray(alone.Image.pixel(x, y)) < 128;
        }
    QVERIFY(ink > 100);
    // Nothing of the name line outside its band, and the rest of the sheet is there.
    for (int y = band.Bottom; y < alone.Image.height(); y += 3)
        for (int x = 0; x < alone.Image.width(); x += 3)
            QCOMPARE(alone.Image.pixel(x, y), qRgb(255, 255, 255));

    // The text, in the heading font, before the word list.
    const auto rec = Record(f.Question, {600, 600}, kA4Layout, layout, false, true, false, options);
    const auto texts = rec.Of(TRecord::Text);
    QVERIFY(!texts.empty());
    QCOMPARE(texts.front().Str, QStringLiteral("Name: ________  Class: ________  Date: ________"));
    QCOMPARE(texts.front().Font.pixelSize(), scn::MulDiv(10, 600, 72));
    QVERIFY(texts.front().Font.bold());
    QVERIFY(rec.AllText().contains(QStringLiteral("Label the diagram")));
    // Answer sheets have none.
    QVERIFY(!Record(f.Question, {600, 600}, kA4Layout, layout, true, true, false, options).AllText().contains("Name:"));
}

void TestPrinting::wordListAboveTheQuestion_data() {
    QTest::addColumn<TWorksheetLayout>("layout");
    QTest::addColumn<bool>("nameLine");
    QTest::addColumn<int>("pictureHeight");
    QTest::newRow("default") << wlDefault << false << 300;
    QTest::newRow("default, name line") << wlDefault << true << 300;
    QTest::newRow("centre, taller than the page") << wlCentre << false << 1400;
    QTest::newRow("fit to page, tall, name line") << wlFitToPage << true << 1400;
}

// The word list, however many lines it wraps to, stands between the top of
// the sheet (or the name line) and the question: no word lies on a box in
// the question's top margin, nor on the picture.
void TestPrinting::wordListAboveTheQuestion() {
    QFETCH(TWorksheetLayout, layout);
    QFETCH(bool, nameLine);
    QFETCH(int, pictureHeight);
    QList<TLabelSpec> labels{{QStringLiteral("stigma"), {20, 4, 80, 22}, {100, 100}}}; // in the top margin
    for (int i = 0; i < 30; ++i)
        labels.append({QStringLiteral("petal number %1").arg(i), {100, 100 + 5 * i, 170, 118 + 5 * i}, {150, 200}});
    TFixture f(300, pictureHeight, labels);
    TWorksheetOptions options;
    options.NameLine = nameLine;
    const TPrinterResolution res{600, 600};
    const auto rec = Record(f.Question, res, kA4Layout, layout, false, true, false, options);

    // Where the question shows: a question taller than the page is cut off
    // at its top.
    double questionTop = 1e9;
    for (const auto& r : rec.Records)
        if (r.Type == TRecord::Rect || r.Type == TRecord::Image)
            questionTop = std::min(questionTop, r.Clip.isEmpty() ? r.RectF.top() : std::max(r.RectF.top(), r.Clip.top()));
    QVERIFY(questionTop < 1e9);
    const double nameLineBottom = nameLine ? WorksheetNameLineBand(kA4Layout, res).Bottom : kA4Layout.Top;
    QSet<double> baselines;
    for (const auto& t : rec.Of(TRecord::Text)) {
        if (t.Str.startsWith(QLatin1String("Name:")))
            continue;
        const QFontMetricsF metrics(t.Font);
        const double top = t.RectF.top() - metrics.ascent(), bottom = t.RectF.top() + metrics.descent();
        QVERIFY2(bottom <= questionTop, qPrintable(QStringLiteral("'%1' reaches %2, the question starts at %3")
                                                       .arg(t.Str).arg(bottom).arg(questionTop)));
        QVERIFY2(top >= nameLineBottom, qPrintable(t.Str));
        baselines << t.RectF.top();
    }
    QVERIFY2(baselines.size() >= 4, "the heading and words wrapped to three lines or more");
    // Every word is there (a line may end inside a word's blank).
    const QString all = rec.AllText().remove(QLatin1Char('|')).remove(QLatin1Char(' '));
    for (const auto& l : labels)
        QVERIFY2(all.contains(QString(l.Text).remove(QLatin1Char(' ')) + QLatin1Char(';')), qPrintable(l.Text));
}

// Words that read right to left make a list laid out right to left: from the
// right edge of the sheet, each word's separator after it in reading order
// (at its left), none left over at the right end; the heading reads as its
// own language does.
void TestPrinting::rightToLeftWordList() {
    const QStringList words{QStringLiteral("\u05DC\u05D1"), QStringLiteral("\u05E8\u05D9\u05D0\u05D4"),
                            QStringLiteral("\u05DB\u05D1\u05D3")}; // heart, lung, liver in Hebrew
    QList<TLabelSpec> labels;
    for (int i = 0; i < words.size(); ++i)
        labels.append({words[i], {60, 60 + 40 * i, 140, 80 + 40 * i}, {200, 200}});
    TFixture f(300, 300, labels);
    QVERIFY(WordsReadRightToLeft(f.Question));
    const auto rec = Record(f.Question, {600, 600}, kA4Layout, wlDefault, false, true);
    QString line;
    double right = -1;
    for (const auto& t : rec.Of(TRecord::Text)) {
        const QFontMetricsF metrics(t.Font);
        if (t.Str.startsWith(QLatin1String("Label the diagram"))) {
            QCOMPARE(t.RectF.left(), double(kA4Layout.Left));
            continue;
        }
        QVERIFY2(!t.Str.trimmed().startsWith(QLatin1Char(';')), qPrintable(t.Str));
        right = std::max(right, t.RectF.left() + metrics.horizontalAdvance(t.Str));
        line += t.Str;
    }
    QCOMPARE(line.trimmed(), words.join(QStringLiteral("; ")) + QLatin1Char(';'));
    QVERIFY2(std::abs(right - kA4Layout.Right) <= 2, qPrintable(QString::number(right)));

    // Latin words keep to the left.
    TFixture latin(300, 300, kHeartLung);
    QVERIFY(!WordsReadRightToLeft(latin.Question));
    const auto texts = Record(latin.Question, {600, 600}, kA4Layout, wlDefault, false, true).Of(TRecord::Text);
    QCOMPARE(texts.back().RectF.left(), double(kA4Layout.Left));
}

void TestPrinting::cutOutPieces_data() {
    QTest::addColumn<TWorksheetLayout>("layout");
    QTest::addColumn<bool>("nameLine");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("default") << wlDefault << false << 83;
    QTest::newRow("centre, name line") << wlCentre << true << 83;
    // The 400-pixel canvas doubles to fill 5000 pixels: pieces and words too.
    QTest::newRow("fit to page") << wlFitToPage << true << 166;
}

// Each word in a dashed box of exactly the size its label's box has on the
// student sheet, the pieces apart from each other on the page.
void TestPrinting::cutOutPieces() {
    QFETCH(TWorksheetLayout, layout);
    QFETCH(bool, nameLine);
    QFETCH(int, fontSize);
    TFixture f(300, 300, kMixedWords);
    TWorksheetOptions options;
    options.NameLine = nameLine;
    const TRect bounds{0, 0, 5000, 7000};
    const auto sheetBoxes =
        Record(f.Question, {600, 600}, bounds, layout, false, true, false, options).Of(TRecord::Rect);
    QCOMPARE(int(sheetBoxes.size()), kMixedWords.size());

    const auto pages = CutOutPages(f.Question, {600, 600}, bounds, layout, options);
    QCOMPARE(int(pages.size()), 1);
    const auto& pieces = pages.front();
    QCOMPARE(int(pieces.size()), kMixedWords.size());
    QStringList words;
    for (const auto& piece : pieces) {
        QVERIFY(piece.Label >= 0 && piece.Label < kMixedWords.size());
        QCOMPARE(piece.Word, kMixedWords[piece.Label].Text);
        const QRectF onSheet = sheetBoxes[size_t(piece.Label)].RectF;
        QCOMPARE(piece.Box.Width(), qRound(onSheet.width()));
        QCOMPARE(piece.Box.Height(), qRound(onSheet.height()));
        QVERIFY(piece.Box.Left >= bounds.Left && piece.Box.Right <= bounds.Right);
        QVERIFY(piece.Box.Top > bounds.Top && piece.Box.Bottom <= bounds.Bottom);
        for (const auto& otherPiece : pieces)
            if (&otherPiece != &piece)
                QVERIFY(!piece.Box.ToQRect().intersects(otherPiece.Box.ToQRect()));
        words << piece.Word;
    }
    QCOMPARE(words, WorksheetWords(f.Question, TWordOrder::Shuffled));

    // Drawn: the heading, a dashed outline and the word in each piece.
    const auto rec = RecordCutOut(f.Question, {600, 600}, bounds, layout, options, 0);
    const auto rects = rec.Of(TRecord::Rect);
    QCOMPARE(int(rects.size()), int(pieces.size()));
    for (size_t i = 0; i < rects.size(); ++i) {
        QCOMPARE(rects[i].RectF.toRect(), pieces[i].Box.ToQRect());
        QCOMPARE(rects[i].Pen.style(), Qt::DashLine);
    }
    const auto texts = rec.Of(TRecord::Text);
    QCOMPARE(texts.front().Str, QStringLiteral("Cut out the words and stick each one in its box:"));
    QCOMPARE(int(texts.size()), 1 + int(pieces.size()));
    QCOMPARE(texts[1].Font.pixelSize(), fontSize);
    QVERIFY(!texts[1].Clip.isEmpty());
}

// More pieces than a page holds: every word once, over as many pages as needed.
void TestPrinting::cutOutGoesOnOverPages() {
    QList<TLabelSpec> many;
    for (int i = 0; i < 60; ++i)
        many.append({QStringLiteral("word%1").arg(i), {0, 0, 150, 60}, {10, 10}});
    TFixture f(300, 300, many);
    const auto pages = CutOutPages(f.Question, {600, 600}, kA4Layout, wlDefault, {});
    QVERIFY(pages.size() > 1);
    QStringList words;
    for (const auto& page : pages)
        for (const auto& piece : page) {
            QVERIFY(piece.Box.Bottom <= kA4Layout.Bottom);
            words << piece.Word;
        }
    QCOMPARE(Sorted(words), Sorted(WorksheetWords(f.Question, TWordOrder::LabelOrder)));
    QVERIFY(CutOutPages(TFixture(0, 0, kHeartLung).Question, {600, 600}, kA4Layout, wlDefault, {}).empty());
}

Q_DECLARE_METATYPE(TClassSet)

void TestPrinting::classSetPages_data() {
    QTest::addColumn<TClassSet>("set");
    QTest::addColumn<QString>("pages"); // S student, A answers, C cut-out page
    QTest::newRow("one sheet") << TClassSet{} << "S";
    QTest::newRow("three and a key") << TClassSet{3, false, true, false} << "SSSA";
    QTest::newRow("two with cut-outs and a key") << TClassSet{2, false, true, true} << "SCCSCCA";
    QTest::newRow("answer sheets only") << TClassSet{2, true, true, true} << "AA";
    QTest::newRow("no copies is one") << TClassSet{0, false, false, false} << "S";
}

void TestPrinting::classSetPages() {
    QFETCH(TClassSet, set);
    QFETCH(QString, pages);
    QString got;
    for (const auto& p : ClassSetPages(set, 2))
        got += p.Kind == TSheetKind::Student ? 'S' : p.Kind == TSheetKind::Answers ? 'A' : 'C';
    QCOMPARE(got, pages);
}

void TestPrinting::repeatedPictureDrawnAlike_data() {
    QTest::addColumn<bool>("jpeg");
    QTest::newRow("bitmap") << false;
    QTest::newRow("jpeg") << true;
}

// A picture drawn again from what was kept (at the same place, or whole
// elsewhere: the answer key sits higher without the name line) looks exactly
// as it does drawn afresh.
void TestPrinting::repeatedPictureDrawnAlike() {
    QFETCH(bool, jpeg);
    TFixture f(300, 200, kHeartLung, jpeg);
    TWorksheetOptions options;
    options.NameLine = true;
    auto draw = [&](QPainter& painter, const TPageImage& page, bool answers) {
        DrawWorksheet(f.Question, painter, {150, 150}, page.Layout, true, wlDefault, answers, true, options);
    };
    for (const bool answers : {false, true}) {
        TPageImage single(150);
        {
            QPainter painter(&single.Image);
            draw(painter, single, answers);
        }
        TPageImage again(150);
        {
            const TRepeatedPictures repeated;
            QPainter painter(&again.Image);
            draw(painter, again, false);
            painter.fillRect(again.Image.rect(), Qt::white);
            draw(painter, again, answers);
            QCOMPARE(repeated.Count(), 1);
        }
        QCOMPARE(again.Image, single.Image);
    }
}

// The student sheet's choices on the toolbar: defaults, what they apply to,
// the pages shown beside the sheet, and remembered in the settings.
void TestPrinting::previewSheetOptions() {
    QTemporaryDir dir;
    TRegistry::SetStoreFile(dir.filePath("registry.ini"));
    const QString key = QStringLiteral("SOFTWARE\\Brightwell\\LabelAuthor\\Print");
    TFixture f(300, 300, kMixedWords);
    auto printer = PdfPrinter(dir.filePath("x.pdf"));
    {
        TPrintPreviewDialog frm(nullptr, f.Question, printer.get());
        frm.RememberOptionsIn(key);
        frm.setWindowState(Qt::WindowNoState);
        frm.resize(1200, 800);
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        QCOMPARE(Ui<QComboBox>(frm, "WordOrderCombo")->currentText(),
                 QStringLiteral("Label order"));
        QVERIFY(Ui<QCheckBox>(frm, "NameLineChk")->isChecked());
        QVERIFY(!Ui<QCheckBox>(frm, "CutOutChk")->isChecked() &&
                !Ui<QCheckBox>(frm, "AnswerKeyChk")->isChecked());
        QVERIFY(frm.ExtraPageBoxes.isEmpty());

        Ui<QComboBox>(frm, "WordOrderCombo")->setCurrentIndex(2);
        QCOMPARE(frm.SheetOptions().WordOrder, TWordOrder::Shuffled);
        QTest::mouseClick(Ui<QCheckBox>(frm, "CutOutChk"), Qt::LeftButton);
        QTest::mouseClick(Ui<QCheckBox>(frm, "AnswerKeyChk"), Qt::LeftButton);
        QCOMPARE(int(frm.ExtraPageBoxes.size()), 2); // the cut-out page and the key
        for (QWidget* box : std::as_const(frm.ExtraPageBoxes)) {
            QCOMPARE(box->size(), Ui<QWidget>(frm, "PageBox")->size());
            QVERIFY(box->isVisible());
        }
        QTRY_VERIFY(frm.ExtraPageBoxes[1]->grab().toImage() !=
                    Ui<QWidget>(frm, "PageBox")->grab().toImage());

        // An answer sheet: the student sheet's choices do not apply.
        QTest::mouseClick(Ui<QCheckBox>(frm, "TextChk"), Qt::LeftButton);
        QVERIFY(!Ui<QCheckBox>(frm, "NameLineChk")->isEnabled() &&
                !Ui<QComboBox>(frm, "WordOrderCombo")->isEnabled() &&
                !Ui<QCheckBox>(frm, "CutOutChk")->isEnabled());
        QVERIFY(frm.ExtraPageBoxes.isEmpty());
        QTest::mouseClick(Ui<QCheckBox>(frm, "TextChk"), Qt::LeftButton);
        QCOMPARE(int(frm.ExtraPageBoxes.size()), 2);
        QTest::mouseClick(Ui<QCheckBox>(frm, "NameLineChk"), Qt::LeftButton);
        Ui<QAction>(frm, "CloseBtn")->trigger();
    }
    {
        TPrintPreviewDialog frm(nullptr, f.Question, printer.get());
        frm.RememberOptionsIn(key);
        QCOMPARE(Ui<QComboBox>(frm, "WordOrderCombo")->currentIndex(), 2);
        QVERIFY(!Ui<QCheckBox>(frm, "NameLineChk")->isChecked());
        QVERIFY(Ui<QCheckBox>(frm, "CutOutChk")->isChecked() &&
                Ui<QCheckBox>(frm, "AnswerKeyChk")->isChecked());
    }
    // Damaged values fall back to the defaults.
    {
        TRegistry reg;
        QVERIFY(reg.OpenKey(key, true));
        reg.WriteInteger(QStringLiteral("WordOrder"), 9);
        reg.WriteString(QStringLiteral("NameLine"), QStringLiteral("yes"));
    }
    TPrintPreviewDialog frm(nullptr, f.Question, printer.get());
    frm.RememberOptionsIn(key);
    QCOMPARE(Ui<QComboBox>(frm, "WordOrderCombo")->currentIndex(), 0);
    QVERIFY(Ui<QCheckBox>(frm, "NameLineChk")->isChecked());
    TRegistry::SetStoreFile(QString());
}

namespace {
// The pages of a PDF file as text.
QStringList PdfPages(const QString& file) {
    QStringList pages = RunTool("pdftotext", {file, "-"}).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// S student sheet (with name line), A answer sheet, C cut-out labels, ? other.
QString PageKinds(const QStringList& pages) {
    QString kinds;
    for (const QString& p : pages) {
        if (p.contains("Cut out the words"))
            kinds += 'C';
        else if (p.contains("Label the diagram"))
            kinds += p.contains("Name:") ? 'S' : 's';
        else
            kinds += 'A';
    }
    return kinds;
}
} // namespace

// Print with three copies from the dialog, cut-out labels and the key: the
// copies drawn in order, the key once at the end, the dialog's count kept.
void TestPrinting::printClassSet() {
    if (!HavePoppler())
        QSKIP("poppler's tools are not installed");
    TFixture f(300, 300, kHeartLung);
    QTemporaryDir dir;
    const QString file = dir.filePath("set.pdf");
    auto printer = PdfPrinter(file);
    printer->setCopyCount(3);
    TPrintPreviewDialog frm(nullptr, f.Question, printer.get());
    Ui<QCheckBox>(frm, "CutOutChk")->setChecked(true);
    Ui<QCheckBox>(frm, "AnswerKeyChk")->setChecked(true);
    Ui<QComboBox>(frm, "WordOrderCombo")->setCurrentIndex(1);
    QCOMPARE(frm.PrintSheet(QPageLayout::Portrait), QString());
    QCOMPARE(printer->copyCount(), 3);
    const QStringList pages = PdfPages(file);
    QCOMPARE(PageKinds(pages), QStringLiteral("SCSCSCA"));
    QVERIFY(pages[0].contains("heart; lung;"));
    QVERIFY(pages[6].contains("heart") && pages[6].contains("lung"));
}

// pqtool: --copies N --with-key per question, in file order; --cut-out; the
// same shuffle in every run; wrong values are usage errors.
void TestPrinting::toolClassSet() {
    if (!HavePoppler())
        QSKIP("poppler's tools are not installed");
    QTemporaryDir dir;
    TFixture a(300, 300, kMixedWords);
    TFixture b(200, 100, {{QStringLiteral("kidney"), {10, 10, 80, 30}, {100, 100}}});
    a.Question.SaveToFile(dir.filePath("a.pq"));
    b.Question.SaveToFile(dir.filePath("b.pq"));
    const QString out = dir.filePath("set.pdf");
    QCOMPARE(RunPqtool({"worksheet", dir.filePath("a.pq"), dir.filePath("b.pq"), "-o", out, "--copies", "2",
                        "--with-key", "--name-line", "--words", "alpha"})
                 .Status,
             0);
    QStringList pages = PdfPages(out);
    QCOMPARE(PageKinds(pages), QStringLiteral("SSASSA"));
    QVERIFY2(pages[0].contains("aorta; Heart; heart; lung; Lung; lung; valve;"), qPrintable(pages[0]));
    QVERIFY(pages[3].contains("kidney;") && pages[5].contains("kidney"));
    // Each question's picture is in the file once, however many pages show it.
    const QStringList images = RunTool("pdfimages", {"-list", out}).split('\n').mid(2).filter(" image ");
    QCOMPARE(images.size(), 6);
    QSet<QString> objects;
    for (const QString& row : images)
        objects << row.simplified().section(' ', 10, 10);
    QCOMPARE(objects.size(), 2);

    QCOMPARE(RunPqtool({"worksheet", dir.filePath("b.pq"), "-o", out, "--cut-out"}).Status, 0);
    QCOMPARE(PageKinds(PdfPages(out)), QStringLiteral("sC"));

    // The shuffle is the question's own: the same in another run.
    QStringList shuffles;
    for (const char* words : {"shuffle", "shuffle", "shuffle:99"}) {
        QCOMPARE(RunPqtool({"worksheet", dir.filePath("a.pq"), "-o", out, "--words", words}).Status, 0);
        shuffles << PdfPages(out).value(0);
    }
    QCOMPARE(shuffles[0], shuffles[1]);
    QVERIFY(shuffles[0] != shuffles[2]);
    QVERIFY(shuffles[0].contains(WorksheetWords(a.Question, TWordOrder::Shuffled).join("; ")));

    for (const QStringList& wrong : {QStringList{"--copies", "0"}, QStringList{"--copies", "many"},
                                     QStringList{"--words", "random"}, QStringList{"--words", "shuffle:-1x"},
                                     QStringList{"--answers", "--with-key"}, QStringList{"--answers", "--cut-out"}}) {
        QCOMPARE(RunPqtool(QStringList{"worksheet", dir.filePath("a.pq"), "-o", out} + wrong).Status, 2);
    }
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
