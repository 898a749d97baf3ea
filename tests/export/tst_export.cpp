// The exporters' output parsed back and checked against the question: the
// Moodle quiz, the H5P content, the SCORM package and the web page, their
// backgrounds' pixels, failures that keep an older file, and pqtool export.

#include "ExportFixtures.h"
#include "PqFixtures.h"
#include "Pqtool.h"
#include "export/Export.h"
#include "export/ExportCommon.h"
#include "platform/Errors.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <zip.h>

using exportfixtures::TQuestionFixture;

namespace {

// A text that would add an element with a script handler if it reached a page as markup. The
// Moodle drags and the H5P words expect it in its HTML-escaped form, and webPage checks that its
// raw form appears nowhere in the page.
const QString kEscape = QStringLiteral("<img src=x onerror=alert(1)>");
// Four labels with texts (one used twice, one that looks like markup) and
// one without a text.
const QStringList kTexts{"Sun", "Tree", kEscape, "Tree", ""};

// Reads every entry of a zip archive into a map from entry name to contents, through libzip. If
// the archive cannot be opened, the map is empty. An entry whose stat fails, or whose read does
// not return exactly its stated size, is left out, so a test looking for it finds it missing
// rather than truncated. QMap keeps the names sorted, and scormPackage's comparison of the whole
// list relies on that order.
QMap<QString, QByteArray> ReadZip(const QString& fileName) {
    QMap<QString, QByteArray> files;
    int error = 0;
    // QFile::encodeName gives the path in the local 8-bit encoding that libzip's C interface
    // takes. The error code is filled in but not looked at: the null archive alone decides the
    // outcome.
    zip_t* archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return files;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0)
            continue;
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        // The buffer is sized from the entry's stat before the read. zip_fread must fill every
        // byte of it, or the entry is not inserted.
        QByteArray bytes(qsizetype(st.size), '\0');
        if (file && zip_fread(file, bytes.data(), st.size) == zip_int64_t(st.size))
            files.insert(QString::fromUtf8(st.name), bytes);
        // The entry's handle is closed whether or not the read succeeded. The archive itself is
        // closed once, after the loop.
        if (file)
            zip_fclose(file);
    }
    zip_close(archive);
    return files;
}

// Decodes image bytes in any format Qt's image readers know, such as PNG or JPEG. It converts them
// to RGB32 so that pixel() gives opaque values comparable with Distance. Bytes that do not decode
// give a null image, and converting a null image leaves it null; h5pQuestionSet relies on this
// when it checks isNull.
QImage Decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).read().convertToFormat(QImage::Format_RGB32);
}

// Takes the largest of the three channel differences, ignoring alpha. For example, qRgb(100, 200,
// 50) against QColor(110, 190, 50) gives max(10, 10, 0) = 10. The tolerances in the tests, such as
// 48 for JPEG, are bounds on this value.
int Distance(QRgb a, QColor b) {
    return std::max({std::abs(qRed(a) - b.red()), std::abs(qGreen(a) - b.green()), std::abs(qBlue(a) - b.blue())});
}

// The background at two places of the first label: inside its box, drawn
// at box (the fill colour: the box is drawn empty), and on its line, outside
// the box.
void CheckBackgroundPixels(const QImage& image, const TQuestion& q, int tolerance, QRect box = {}) {
    // Only the first label is examined, and it is dereferenced directly, so the question must have
    // at least one label.
    const TLabel& s = *q.Label(0);
    // With no box given, the label's own Box is used. QRect built from two corners includes both,
    // so Right - 1 and Bottom - 1 treat Right and Bottom as exclusive. For example, Box 180, 150,
    // 280, 170 gives x 180 to 279 and y 150 to 169, with centre (229, 159).
    if (box.isNull())
        box = QRect(QPoint(s.Box.Left, s.Box.Top), QPoint(s.Box.Right - 1, s.Box.Bottom - 1));
    const QPoint inside = box.center();
    QVERIFY2(Distance(image.pixel(inside), ColorToQColor(q.FillColour)) <= tolerance,
             qPrintable(QColor(image.pixel(inside)).name()));
    const QPointF from = inside, to(s.Target.X, s.Target.Y);
    // The point 70% of the way from the box's centre to the label's target. With centre (229, 159)
    // and target (60, 160), this is 229 - 169 * 0.7 = 110.7 and 159.7, which rounds to (111, 160),
    // well left of the box.
    const QPoint onLine = (from + (to - from) * 0.7).toPoint();
    // If the point fell inside the box, the line-colour check that follows would test the fill
    // instead. This asserts that the fixture's line is long enough for the point to land outside.
    QVERIFY(!box.contains(onLine));
    QVERIFY2(Distance(image.pixel(onLine), ColorToQColor(q.LineColour)) <= tolerance,
             qPrintable(QColor(image.pixel(onLine)).name()));
}

// The text fields of an H5P library's semantics.json that are not optional,
// as paths ("localize/fullscreen"), outside lists.
QStringList MandatoryTexts(const QJsonArray& fields, const QString& prefix = {}) {
    // Walks the fields recursively. An optional field is skipped together with everything beneath
    // it. A group adds its name and "/" to the prefix and recurses. Fields of any other type,
    // lists among them, add nothing. For example, a group "l10n" holding a text "a" and an
    // optional text "b" gives just "l10n/a".
    QStringList paths;
    for (const QJsonValue& v : fields) {
        const QJsonObject field = v.toObject();
        const QString path = prefix + field["name"].toString();
        if (field["optional"].toBool())
            continue;
        if (field["type"] == "text")
            paths << path;
        else if (field["type"] == "group")
            paths << MandatoryTexts(field["fields"].toArray(), path + "/");
    }
    return paths;
}

// Follows a slash-separated path through nested objects, taking each step as an object. A missing
// or non-object step becomes an empty object, so the final lookup is empty and toString() gives an
// empty string, which the callers count as a missing text. The object is taken by value, so the
// non-const lookups never touch the caller's copy.
QJsonValue At(QJsonObject object, const QString& path) {
    const QStringList parts = path.split('/');
    for (int i = 0; i + 1 < parts.size(); ++i)
        object = object[parts[i]].toObject();
    return object[parts.last()];
}

// Returns the file's whole contents, or an empty array if it cannot be opened. A comparison with
// "old contents" therefore also fails when the file has disappeared.
QByteArray ReadFile(const QString& fileName) {
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture's 360 by 240 scene, either as a JPEG encoded at quality 90 or as a bitmap of the
// same pixels. Any kind other than "jpeg" gives the bitmap. JPEG is lossy, which is why its rows
// allow a colour tolerance.
std::shared_ptr<const TGraphic> Picture(const QString& kind) {
    const QImage scene = exportfixtures::Scene(360, 240);
    if (kind == QLatin1String("jpeg")) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        scene.save(&buffer, "jpeg", 90);
        return TJPEGImage::FromBytes(bytes);
    }
    return TBitmap::FromImage(scene);
}

// A picture drawn by a function: stands in for a metafile's player behind
// the drawing interface.
class TDrawnGraphic : public TGraphic {
public:
    // Kind reports Metafile, so code that branches on the kind treats this picture as one, while
    // Draw hands the painter and the target to the function. The size is fixed at 200 by 100, the
    // size metafileSvg asks for. SaveToBytes returns no bytes, and Validate accepts anything.
    explicit TDrawnGraphic(std::function<void(QPainter&, const QRectF&)> draw) : Draw_(std::move(draw)) {}
    TGraphicKind Kind() const override { return TGraphicKind::Metafile; }
    int Width() const override { return 200; }
    int Height() const override { return 100; }
    QByteArray SaveToBytes() const override { return {}; }
    void Draw(QPainter& painter, const QRectF& target) const override { Draw_(painter, target); }
    void Validate() const override {}

private:
    std::function<void(QPainter&, const QRectF&)> Draw_;
};

// The data the page's script reads.
QJsonObject PageData(const QByteArray& page) {
    // The match is lazy, so it ends at the first closing script tag, and DotMatchesEverything lets
    // the body span lines. With no match the capture is empty, which parses to an empty object.
    // Lookups on that object then give null values, which the comparisons treat as missing.
    const QRegularExpression re(QStringLiteral("<script type=\"application/json\" id=\"data\">(.*?)</script>"),
                                QRegularExpression::DotMatchesEverythingOption);
    return QJsonDocument::fromJson(re.match(QString::fromUtf8(page)).captured(1).toUtf8()).object();
}

// The files in a folder, hidden ones (temporary files) included.
QStringList FilesIn(const QString& folder) {
    // Entries are sorted by name, so the literal lists compared against this must be alphabetical.
    // Directories are left out.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Truncates the file, and returns true only when it opened and every byte was written.
bool WriteBytes(const QString& fileName, const QByteArray& bytes) {
    QFile f(fileName);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Dir is one temporary folder shared by the tests that write fixed names such as quiz.xml. It
// lives as long as the test object, so one test's file may still be there in the next. The tests
// that count files make a QTemporaryDir of their own.
class TstExport : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

private slots:
    void moodleQuestion_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("tolerance");
        // The bitmap's sky pixel must match exactly. JPEG may move each channel by up to 48. The
        // expected background file name takes its extension from the picture's kind.
        QTest::newRow("bitmap") << "bitmap" << "background.png" << 0;
        QTest::newRow("jpeg") << "jpeg" << "background.jpg" << 48;
    }
    void moodleQuestion() {
        QFETCH(QString, kind);
        QFETCH(QString, fileName);
        QFETCH(int, tolerance);
        TQuestionFixture f(kTexts, Picture(kind));
        const QString out = Dir.filePath("quiz.xml");
        // One item, a title and a question. The title becomes the question's name element.
        ExportMoodle({{QStringLiteral("Garden"), &f.Question}}, out);
        QDomDocument doc;
        // setContent fails on malformed XML, and also on the empty array ReadFile returns when
        // nothing was written.
        QVERIFY(doc.setContent(ReadFile(out)));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("quiz"));
        const QDomNodeList questions = doc.elementsByTagName("question");
        QCOMPARE(questions.size(), 1);
        const QDomElement q = questions.at(0).toElement();
        QCOMPARE(q.attribute("type"), QStringLiteral("ddimageortext"));
        QCOMPARE(q.firstChildElement("name").firstChildElement("text").text(), QStringLiteral("Garden"));
        const QDomElement text = q.firstChildElement("questiontext");
        QCOMPARE(text.attribute("format"), QStringLiteral("html"));
        // The teacher's own instructions are kept.
        QCOMPARE(text.firstChildElement("text").text(),
                 QStringLiteral("<p>Label the picture. &lt;b&gt;Not bold&lt;/b&gt; &amp; done</p>"));

        const QDomElement file = q.firstChildElement("file");
        QCOMPARE(file.attribute("name"), fileName);
        QCOMPARE(file.attribute("encoding"), QStringLiteral("base64"));
        // The background travels as base64 in the text of the file element, and decodes to an
        // image the size of the canvas.
        const QImage background = Decode(QByteArray::fromBase64(file.text().toLatin1()));
        QCOMPARE(background.size(), QSize(f.Question.CanvasWidth, f.Question.CanvasHeight));
        // The tolerance comes from the data row, so the same check passes for the exact bitmap and
        // the lossy JPEG.
        QVERIFY(Distance(background.pixel(60, 60), QColor(0x87, 0xCE, 0xEB)) <= tolerance); // the picture's sky

        // Distinct texts in label order; the one used twice never runs out.
        struct Drag {
            QString Text;
            bool Infinite;
        };
        // Five labels give three drags. "Tree", used twice, becomes one infinite drag, and the
        // empty text gives none. After the DOM has undone the XML escaping, the markup-like text
        // still reads HTML-escaped, so the exporter escaped it once for HTML inside the XML.
        const QList<Drag> expectedDrags{{"Sun", false}, {"Tree", true}, {kEscape.toHtmlEscaped(), false}};
        QDomElement drag = q.firstChildElement("drag");
        // The increment moves to the next drag sibling. After the loop, a null element proves
        // there is no fourth drag.
        for (int i = 0; i < expectedDrags.size(); ++i, drag = drag.nextSiblingElement("drag")) {
            QVERIFY(!drag.isNull());
            // Drags are numbered from 1 in the order their texts first appear among the labels.
            QCOMPARE(drag.firstChildElement("no").text().toInt(), i + 1);
            QCOMPARE(drag.firstChildElement("text").text(), expectedDrags[i].Text);
            QCOMPARE(drag.firstChildElement("draggroup").text(), QStringLiteral("1"));
            // Presence of the infinite element is the flag. Its content is not read.
            QCOMPARE(!drag.firstChildElement("infinite").isNull(), expectedDrags[i].Infinite);
        }
        QVERIFY(drag.isNull());

        // One drop per label with a text; the label without a text has none.
        const int choices[] = {1, 2, 3, 2};
        QDomElement drop = q.firstChildElement("drop");
        for (int i = 0; i < 4; ++i, drop = drop.nextSiblingElement("drop")) {
            QVERIFY(!drop.isNull());
            QCOMPARE(drop.firstChildElement("no").text().toInt(), i + 1);
            QCOMPARE(drop.firstChildElement("choice").text().toInt(), choices[i]);
        }
        QVERIFY(drop.isNull());
    }

    // Moodle makes every zone of a question one size (the widest word and a
    // margin, 28 pixels high) and draws it itself: each zone is centred on its
    // box, the background has no box, and each line runs from its target up
    // to the zone and stops there. A zone that would reach past the canvas
    // is moved back onto it.
    void moodleZonesOnTheBoxes() {
        TQuestionFixture f({"Sun", "Tree", "Grass", "Tree"});
        const QString out = Dir.filePath("zones.xml");
        ExportMoodle({{QStringLiteral("Zones"), &f.Question}}, out);
        QDomDocument doc;
        QVERIFY(doc.setContent(ReadFile(out)));
        const QDomElement q = doc.elementsByTagName("question").at(0).toElement();
        const QImage background =
            Decode(QByteArray::fromBase64(q.firstChildElement("file").text().toLatin1()));
        const QColor line = ColorToQColor(f.Question.LineColour);
        QDomElement drop = q.firstChildElement("drop");
        // The distance from each box's centre to its zone's left edge. A set of size one at the
        // end proves that all the zones have the same width.
        QSet<int> halfWidths;
        for (int i = 0; i < 4; ++i, drop = drop.nextSiblingElement("drop")) {
            const TLabel& label = *f.Question.Label(i);
            const TRect box = label.Box;
            // Integer division, so an odd box size rounds the centre down, the same way for every
            // label.
            const QPoint centre((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
            const int left = drop.firstChildElement("xleft").text().toInt();
            const int top = drop.firstChildElement("ytop").text().toInt();
            halfWidths << centre.x() - left;
            // Half of the 28-pixel zone height.
            QCOMPARE(centre.y() - top, 14);
            // The box's top-left corner keeps the white ground, so no box outline was drawn there.
            QCOMPARE(QColor(background.pixel(box.Left, box.Top)), QColor(Qt::white)); // no box drawn
            const QPointF target(label.Target.X, label.Target.Y);
            // Half way, the 2 pixel line (drawn without smoothing) is within a pixel.
            const QPoint half = (target + (QPointF(centre) - target) * 0.5).toPoint();
            int nearest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nearest = std::min(nearest, Distance(background.pixel(half + QPoint(dx, dy)), line));
            QCOMPARE(nearest, 0);
            // At the zone's centre there must be no line colour: the line stops at the zone's
            // edge.
            QVERIFY(Distance(background.pixel(centre), line) > 100);
        }
        QCOMPARE(halfWidths.size(), 1);
        // "Grass" is the widest word: every zone holds it.
        QVERIFY(*halfWidths.begin() * 2 > f.Question.Label(2)->Box.Right - f.Question.Label(2)->Box.Left);

        // A long word makes wide zones: the one of the box near the left edge
        // starts at the edge instead of reaching past it.
        TQuestionFixture wide({"Sun", "Photosynthesis in the leaves"});
        ExportMoodle({{QStringLiteral("Wide"), &wide.Question}}, out);
        QVERIFY(doc.setContent(ReadFile(out)));
        // The first drop's zone is clamped to x = 0 rather than given a negative left edge.
        QCOMPARE(doc.elementsByTagName("drop").at(0).firstChildElement("xleft").text().toInt(), 0);
    }

    // Moodle 4.5 sets drag words in 13 pixel Arial: "Photosynthesis" is
    // 13889 / 2048 em wide in Arial's metrics, 88.2 pixels, so its item is 89
    // pixels and every zone 101 (the item, its border and 10 pixels). Each
    // zone is centred on its box, and the lines from targets left and right
    // of the zones run up to their edges.
    void moodleZonesAtMoodlesWordSize() {
        TQuestionFixture f({"Photosynthesis", "Sun"});
        // Both boxes are 100 wide and centred at x = 230. The first target lies left of its box on
        // the box's middle row, y = 160. The second lies right of its box on row 230.
        f.Question.SetLabelBox(0, {180, 150, 280, 170});
        f.Question.SetLabelTarget(0, {60, 160});
        f.Question.SetLabelBox(1, {180, 220, 280, 240});
        f.Question.SetLabelTarget(1, {400, 230});
        const QString out = Dir.filePath("widths.xml");
        ExportMoodle({{QStringLiteral("Widths"), &f.Question}}, out);
        QDomDocument doc;
        QVERIFY(doc.setContent(ReadFile(out)));
        const QDomElement q = doc.elementsByTagName("question").at(0).toElement();
        const QImage background = Decode(QByteArray::fromBase64(q.firstChildElement("file").text().toLatin1()));
        const QColor line = ColorToQColor(f.Question.LineColour);
        const int width = 101;
        // 230 - 101 / 2 = 180. Each drop's xleft may differ from this by one pixel, to allow for
        // rounding.
        const int left = 230 - width / 2;
        QDomElement drop = q.firstChildElement("drop");
        for (int i = 0; i < 2; ++i, drop = drop.nextSiblingElement("drop")) {
            const int xleft = drop.firstChildElement("xleft").text().toInt();
            QVERIFY2(std::abs(xleft - left) <= 1, qPrintable(QString::number(xleft)));
        }
        // From the left the line reaches the zone's left edge, from the right
        // its right edge; inside the zone there is no line.
        QCOMPARE(Distance(background.pixel(left - 2, 160), line), 0);
        QVERIFY(Distance(background.pixel(left + 4, 160), line) > 100);
        QCOMPARE(Distance(background.pixel(left + width + 1, 230), line), 0);
        QVERIFY(Distance(background.pixel(left + width - 5, 230), line) > 100);
    }

    // The default sentence tells pupils to click on a box; in Moodle they drag.
    void moodleQuestionTextFitsDragging() {
        TQuestionFixture f({"Sun"});
        // A new TQuestion supplies the default instruction sentence. The export must replace it
        // with wording about dragging.
        f.Question.Instructions = TQuestion().Instructions;
        const QString out = Dir.filePath("default.xml");
        ExportMoodle({{QStringLiteral("Default"), &f.Question}}, out);
        QDomDocument doc;
        QVERIFY(doc.setContent(ReadFile(out)));
        QCOMPARE(doc.elementsByTagName("questiontext").at(0).firstChildElement("text").text(),
                 QStringLiteral("<p>Drag each word onto the box where it belongs.</p>"));
    }

    void moodleSeveralQuestions() {
        TQuestionFixture a({"Sun"}), b({"Tree", "Grass"});
        const QString out = Dir.filePath("two.xml");
        // Two items in one call give two question elements in the same order, each named after its
        // own title.
        ExportMoodle({{QStringLiteral("First"), &a.Question}, {QStringLiteral("Second"), &b.Question}}, out);
        QDomDocument doc;
        QVERIFY(doc.setContent(ReadFile(out)));
        const QDomNodeList questions = doc.elementsByTagName("question");
        QCOMPARE(questions.size(), 2);
        QCOMPARE(questions.at(0).firstChildElement("name").text(), QStringLiteral("First"));
        QCOMPARE(questions.at(1).firstChildElement("name").text(), QStringLiteral("Second"));
        // The second question's two labels, both with texts, give two drops.
        QCOMPARE(questions.at(1).toElement().elementsByTagName("drop").size(), 2);
    }

    void h5pContent() {
        TQuestionFixture f(kTexts);
        const QString out = Dir.filePath("garden.h5p");
        // A single item, not a list. Its main library is DragQuestion, while a lesson gets a
        // QuestionSet (see h5pQuestionSet).
        ExportH5p({QStringLiteral("Garden"), &f.Question}, out);
        const QMap<QString, QByteArray> files = ReadZip(out);
        QVERIFY2(files.contains("h5p.json") && files.contains("content/content.json"),
                 qPrintable(QStringList(files.keys()).join(", ")));
        const QJsonObject h5p = QJsonDocument::fromJson(files["h5p.json"]).object();
        QCOMPARE(h5p.value("mainLibrary").toString(), QStringLiteral("H5P.DragQuestion"));
        QCOMPARE(h5p.value("title").toString(), QStringLiteral("Garden"));
        bool dragQuestion1 = false;
        // At least one preloaded dependency must be DragQuestion with major version 1. The minor
        // version is not checked here.
        for (const QJsonValue& d : h5p.value("preloadedDependencies").toArray())
            dragQuestion1 |= d.toObject().value("machineName") == "H5P.DragQuestion" &&
                             d.toObject().value("majorVersion").toInt() == 1;
        QVERIFY(dragQuestion1);

        const QJsonObject content = QJsonDocument::fromJson(files["content/content.json"]).object();
        const QJsonObject settings = content["question"].toObject()["settings"].toObject();
        const QJsonObject task = content["question"].toObject()["task"].toObject();
        // Sizes are in pixels. The width equals the canvas, and the height is greater.
        const double taskW = settings["size"].toObject()["width"].toDouble();
        const double taskH = settings["size"].toObject()["height"].toDouble();
        QCOMPARE(taskW, double(f.Question.CanvasWidth));
        QVERIFY(taskH > f.Question.CanvasHeight); // the words wait in a strip below
        const QJsonObject bg = settings["background"].toObject();
        // The background's path is relative to content/. The decoded image covers the whole task,
        // strip included.
        const QImage background = Decode(files.value("content/" + bg["path"].toString()));
        QCOMPARE(background.size(), QSize(int(taskW), int(taskH)));
        // The instructions are the task's introduction, as markup-free text.
        QCOMPARE(settings["questionTitle"].toString(), QStringLiteral("Label the picture. &lt;b&gt;Not bold&lt;/b&gt; &amp; done"));
        QVERIFY(content["behaviour"].toObject()["showTitle"].toBool());

        // The words as DragQuestion draws them: the size given plus 0.3 em of
        // padding and 0.1 em of border on each side, 1 em being 16 pixels.
        const QJsonArray elements = task["elements"].toArray();
        QCOMPARE(elements.size(), 3);
        // Each word's text is a paragraph holding the HTML-escaped label text, in the order the
        // texts first appear.
        const QStringList words{"<p>Sun</p>", "<p>Tree</p>", "<p>" + kEscape.toHtmlEscaped() + "</p>"};
        QSet<QString> ids;
        QList<QSizeF> outer;
        double stripBottom = 0;
        for (int i = 0; i < 3; ++i) {
            const QJsonObject e = elements[i].toObject();
            const QJsonObject type = e["type"].toObject();
            QCOMPARE(type["params"].toObject()["text"].toString(), words[i]);
            // Each word's subContentId must be a lower-case hexadecimal id in 8-4-4-4-12 form. The
            // set of ids checked after the loop proves the three are distinct.
            QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                        .match(type["subContentId"].toString())
                        .hasMatch());
            ids << type["subContentId"].toString();
            // Every word may be dropped on every one of the four zones.
            QCOMPARE(e["dropZones"].toArray().size(), 4);
            // Only "Tree", the text used twice, may be placed more than once.
            QCOMPARE(e["multiple"].toBool(), i == 1);
            // The element's width and height are in em. Adding 0.3 em of padding and 0.1 em of
            // border on each side is 0.8 em, and 1 em is 16 pixels. For example, 3 by 1.25 em
            // gives 60.8 by 32.8 pixels.
            const QSizeF size((e["width"].toDouble() + 0.8) * 16, (e["height"].toDouble() + 0.8) * 16);
            outer << size;
            // In the strip below the canvas, wholly inside the task.
            const double x = e["x"].toDouble() * taskW / 100, y = e["y"].toDouble() * taskH / 100;
            QVERIFY(y >= f.Question.CanvasHeight);
            QVERIFY(x >= 0 && x + size.width() <= taskW);
            stripBottom = std::max(stripBottom, y + size.height());
            // A line of text is 1.25 em high: the word's height holds it.
            QVERIFY(e["height"].toDouble() >= 1.25);
        }
        QCOMPARE(ids.size(), 3);
        QVERIFY(stripBottom <= taskH);

        // Each zone holds its own word (put 2 pixels in from its corner), is
        // centred on its box unless an edge is near, lies on the canvas, and
        // is drawn into the background as the empty box.
        const QJsonArray zones = task["dropZones"].toArray();
        QCOMPARE(zones.size(), 4);
        // Zone i must accept the index of its label's word: Sun 0, Tree 1, the escaped text 2, and
        // Tree 1 again. The empty fifth label has no zone, so there are four zones.
        const int correct[] = {0, 1, 2, 1};
        for (int i = 0; i < 4; ++i) {
            const QJsonObject z = zones[i].toObject();
            QCOMPARE(z["correctElements"].toArray(), QJsonArray{QString::number(correct[i])});
            // The position is in percent of the task, like the words'. Width and height are in em,
            // converted at 16 pixels per em.
            const QRectF zone(z["x"].toDouble() * taskW / 100, z["y"].toDouble() * taskH / 100, z["width"].toDouble() * 16,
                              z["height"].toDouble() * 16);
            const QSizeF word = outer[correct[i]];
            // The zone must be at least 4 pixels larger than its word in each direction, for the
            // 2-pixel inset on both sides.
            QVERIFY2(zone.width() >= word.width() + 4 && zone.height() >= word.height() + 4,
                     qPrintable(QStringLiteral("zone %1: %2 x %3").arg(i).arg(zone.width()).arg(zone.height())));
            // The 0.01 slack absorbs floating-point error in the percentage conversion.
            QVERIFY(zone.left() >= -0.01 && zone.right() <= f.Question.CanvasWidth + 0.01);
            QVERIFY(zone.top() >= -0.01 && zone.bottom() <= f.Question.CanvasHeight + 0.01);
            const TRect box = f.Question.Label(i)->Box;
            // Containing the box's centre is the looser form of "centred unless an edge is near".
            QVERIFY(zone.contains(QPointF((box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0)));
            // The first zone is checked as the drawn box. toAlignedRect may grow the rectangle to
            // whole pixels, and the adjustment makes its right and bottom edges exclusive,
            // matching the default box in CheckBackgroundPixels. Tolerance 0 demands exact
            // colours.
            if (i == 0)
                CheckBackgroundPixels(background, f.Question, 0, zone.toAlignedRect().adjusted(0, 0, -1, -1));
        }

        // Every text the player needs is given, so that it does not fall back
        // to English: the mandatory texts of DragQuestion's semantics.
        QFile semantics(QStringLiteral(H5P_LIBRARIES "/H5P.DragQuestion-1.14/semantics.json"));
        // QSKIP marks the test as skipped, but only after every check above has passed.
        if (!semantics.open(QIODevice::ReadOnly))
            QSKIP("the H5P libraries are not beside the source tree");
        const QStringList mandatory = MandatoryTexts(QJsonDocument::fromJson(semantics.readAll()).array());
        // A floor on the count. A semantics file that did not parse yields an empty array and no
        // paths, which fails here instead of letting the loop below pass vacuously.
        QVERIFY(mandatory.size() >= 15);
        for (const QString& path : mandatory) {
            // Texts under question/ and overallFeedback/ are not checked here.
            if (path.startsWith(QLatin1String("question/")) || path.startsWith(QLatin1String("overallFeedback/")))
                continue;
            QVERIFY2(!At(content, path).toString().isEmpty(), qPrintable(path));
        }
        QCOMPARE(h5p.value("language").toString(), QStringLiteral("en"));
    }

    void scormPackage() {
        TQuestionFixture f(kTexts);
        const QString out = Dir.filePath("garden.zip");
        const TExportItem item{QStringLiteral("Garden"), &f.Question};
        ExportScorm(item, out);
        const QMap<QString, QByteArray> files = ReadZip(out);
        // The manifest, the schema files it names (and the one they import),
        // and the page.
        QCOMPARE(QStringList(files.keys()), (QStringList{"adlcp_rootv1p2.xsd", "ims_xml.xsd", "imscp_rootv1p1p2.xsd",
                                                         "imsmanifest.xml", "imsmd_rootv1p2p1.xsd", "index.html"}));
        // The manifest is valid against them, as a platform's conformance
        // check reads it.
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        // The schema check runs only when xmllint is on the PATH. Without it the test warns and
        // checks the rest.
        if (!xmllint.isEmpty()) {
            QTemporaryDir unpacked;
            for (auto file = files.cbegin(); file != files.cend(); ++file) {
                // Every entry is written flat into the folder. The expected list above has no
                // subfolders.
                QFile out(unpacked.filePath(file.key()));
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(file.value());
            }
            // One schema that brings in the three namespaces the manifest uses.
            QFile all(unpacked.filePath("all.xsd"));
            QVERIFY(all.open(QIODevice::WriteOnly));
            QByteArray schema = "<xsd:schema xmlns:xsd='http://www.w3.org/2001/XMLSchema' targetNamespace='urn:check'>";
            for (const char* ns : {"http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd",
                                   "http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd",
                                   "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd"}) {
                // Each string is a namespace and a schema location separated by one space.
                const QList<QByteArray> parts = QByteArray(ns).split(' ');
                schema += "<xsd:import namespace='" + parts[0] + "' schemaLocation='" + parts[1] + "'/>";
            }
            all.write(schema + "</xsd:schema>");
            all.close();
            QProcess lint;
            lint.setWorkingDirectory(unpacked.path());
            lint.setProcessChannelMode(QProcess::MergedChannels);
            // --nonet forbids network fetches, so every import must resolve to a file in the
            // package; this is why the imported ims_xml.xsd must be there too.
            lint.start(xmllint, {"--noout", "--nonet", "--schema", "all.xsd", "imsmanifest.xml"});
            // The wait is up to 60 s. With merged channels, readAll returns xmllint's diagnostics
            // as the failure message.
            QVERIFY(lint.waitForFinished(60000));
            QVERIFY2(lint.exitCode() == 0, lint.readAll().constData());
        } else {
            qWarning("xmllint is missing (Debian package libxml2-utils): the manifest is not validated");
        }
        // The packaged page is byte for byte what HtmlPage gives for the item with the true flag.
        // The next check shows that this page carries "scorm":true in its data.
        QCOMPARE(files["index.html"], HtmlPage(item, true));
        QVERIFY(files["index.html"].contains("\"scorm\":true"));

        QDomDocument doc;
        // The parse is namespace-aware (the true argument), so localName and attributeNS below see
        // namespaces.
        QVERIFY(doc.setContent(files["imsmanifest.xml"], true));
        const QDomElement manifest = doc.documentElement();
        QCOMPARE(manifest.localName(), QStringLiteral("manifest"));
        QCOMPARE(manifest.elementsByTagName("schemaversion").at(0).toElement().text(), QStringLiteral("1.2"));
        const QDomElement orgs = manifest.firstChildElement("organizations");
        QCOMPARE(orgs.elementsByTagName("organization").size(), 1);
        const QDomElement org = orgs.firstChildElement("organization");
        // The organizations' default must name the single organization, and the item's
        // identifierref must name the single resource. These are the links a SCORM 1.2 player
        // follows to reach index.html.
        QCOMPARE(orgs.attribute("default"), org.attribute("identifier"));
        QCOMPARE(org.elementsByTagName("item").size(), 1);
        const QDomElement itemElement = org.firstChildElement("item");
        QCOMPARE(itemElement.firstChildElement("title").text(), QStringLiteral("Garden"));
        const QDomNodeList resources = manifest.firstChildElement("resources").elementsByTagName("resource");
        QCOMPARE(resources.size(), 1);
        const QDomElement resource = resources.at(0).toElement();
        QCOMPARE(itemElement.attribute("identifierref"), resource.attribute("identifier"));
        // scormtype is looked up in the adlcp namespace, where the attribute is defined.
        QCOMPARE(resource.attributeNS("http://www.adlnet.org/xsd/adlcp_rootv1p2", "scormtype"), QStringLiteral("sco"));
        QCOMPARE(resource.attribute("href"), QStringLiteral("index.html"));
        QCOMPARE(resource.firstChildElement("file").attribute("href"), QStringLiteral("index.html"));
    }

    // The picture as browsers take it; a page that fetches nothing and whose
    // script and style sheet are the ones its policy allows.
    void webPage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("mime");
        QTest::newRow("bitmap") << "bitmap" << QByteArray("image/png");
        QTest::newRow("jpeg") << "jpeg" << QByteArray("image/jpeg");
        QTest::newRow("metafile") << "metafile" << QByteArray("image/svg+xml");
    }
    void webPage() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, mime);
        // The metafile row builds a metafile from the fixtures' EMF bytes. The other rows use the
        // scene from Picture.
        std::shared_ptr<const TGraphic> picture = kind == QLatin1String("metafile")
                                                      ? std::shared_ptr<const TGraphic>(TMetafile::FromBytes(
                                                            fixtures::EmfBytes(0, 0, 5080, 2540)))
                                                      : Picture(kind);
        TQuestionFixture f(kTexts, picture);
        // The title carries angle brackets, so the escaping of the title element can be checked at
        // the end.
        const QByteArray page = HtmlPage({QStringLiteral("Garden <1>"), &f.Question});

        // The first picture's data URI. The captures are its MIME type and its base64 payload.
        const QRegularExpressionMatch img =
            QRegularExpression("<img id=\"picture-0\"[^>]* src=\"data:([^;]+);base64,([^\"]+)\">").match(QString::fromLatin1(page));
        QVERIFY(img.hasMatch());
        QCOMPARE(img.captured(1).toLatin1(), mime);
        const QByteArray embedded = QByteArray::fromBase64(img.captured(2).toLatin1());
        // A JPEG is embedded unchanged, byte for byte as it was saved. A metafile is embedded as
        // SVG. A bitmap is checked only by decoding it to the scene's 360 by 240.
        if (kind == QLatin1String("jpeg"))
            QCOMPARE(embedded, f.Question.Picture.Graphic->SaveToBytes());
        else if (kind == QLatin1String("metafile"))
            QVERIFY(embedded.contains("<svg"));
        else
            QCOMPARE(Decode(embedded).size(), QSize(360, 240));

        const QRegularExpressionMatch csp =
            QRegularExpression("http-equiv=\"Content-Security-Policy\" content=\"([^\"]+)\"").match(QString::fromUtf8(page));
        QVERIFY(csp.hasMatch());
        const QString policy = csp.captured(1);
        // default-src 'none' blocks everything not allowed explicitly, and connect-src 'none'
        // blocks network requests from the script.
        QVERIFY(policy.contains("default-src 'none'"));
        QVERIFY(policy.contains("connect-src 'none'"));
        // Each bare style and script element's body is hashed with SHA-256, and the policy must
        // list that hash for the same kind. Any edit to the inline style or script changes the
        // hash, and the page then fails this test unless the policy is regenerated with it.
        for (const char* element : {"style", "script"}) {
            const QRegularExpression re(QStringLiteral("<%1>(.*?)</%1>").arg(QLatin1String(element)),
                                        QRegularExpression::DotMatchesEverythingOption);
            const QByteArray body = re.match(QString::fromUtf8(page)).captured(1).toUtf8();
            QVERIFY(!body.isEmpty());
            const QByteArray hash = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toBase64();
            QVERIFY2(policy.contains(QStringLiteral("%1-src 'sha256-%2'").arg(QLatin1String(element), QString::fromLatin1(hash))),
                     element);
        }
        // No address to fetch from, and texts never as markup.
        QVERIFY(!QRegularExpression("(src|href)=\"(https?|//)").match(QString::fromUtf8(page)).hasMatch());
        QVERIFY(!page.contains("<img src=x"));
        QVERIFY(page.contains("<title>Garden &lt;1&gt;</title>"));
    }

    // A metafile's drawing goes into SVG as vectors; one that SVG cannot hold
    // (a raster operation: here the white ground inverted) is refused, so
    // that the page falls back to pixels.
    void metafileSvg_data() {
        QTest::addColumn<bool>("rasterOp");
        QTest::addColumn<bool>("vectors");
        QTest::newRow("lines and shapes") << false << true;
        QTest::newRow("raster operation") << true << false;
    }
    void metafileSvg() {
        QFETCH(bool, rasterOp);
        QFETCH(bool, vectors);
        TQuestion q;
        // The drawing is a blue 3-pixel diagonal and then a red fill of the left half. In the
        // raster row the fill uses RasterOp_NotDestination. save and restore leave the painter's
        // state as the caller gave it.
        q.Picture.Graphic = std::make_shared<TDrawnGraphic>([rasterOp](QPainter& p, const QRectF& r) {
            p.save();
            p.setPen(QPen(Qt::blue, 3));
            p.drawLine(r.topLeft(), r.bottomRight());
            if (rasterOp)
                p.setCompositionMode(QPainter::RasterOp_NotDestination);
            p.fillRect(QRectF(r.left(), r.top(), r.width() / 2, r.height()), Qt::red);
            p.restore();
        });
        // MetafileSvg returns an empty array when it refuses a drawing. An accepted drawing must
        // contain at least one path, line or polyline element.
        const QByteArray svg = exporting::MetafileSvg(q, QSize(200, 100));
        QCOMPARE(!svg.isEmpty(), vectors);
        if (vectors)
            QVERIFY(svg.contains("<path") || svg.contains("<line") || svg.contains("<polyline"));
    }

    // A photo's page is the photo in base64 and little more.
    void webPageSizeOfAPhoto() {
        // The pattern is deterministic and busy, so the 1200 by 900 photo gives a JPEG of real
        // size.
        QImage photo(1200, 900, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb((x * 13 + y * 7) & 0xFF, (x * y) & 0xFF, (x ^ y) & 0xFF));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "jpeg", 92);
        TQuestionFixture f(kTexts, TJPEGImage::FromBytes(jpeg));
        const QByteArray page = HtmlPage({QStringLiteral("Photo"), &f.Question});
        // Base64 makes bytes 4/3 as large, about 1.33. A limit of 1.4 therefore leaves about 7% of
        // the JPEG's size for the markup, script and data. For example, a 300,000-byte JPEG
        // becomes 400,000 bytes of base64, against a limit of 420,000.
        QVERIFY2(page.size() <= 1.4 * jpeg.size(), qPrintable(QStringLiteral("%1 bytes for a %2-byte JPEG")
                                                                  .arg(page.size())
                                                                  .arg(jpeg.size())));
    }

    // A failed export reports why and leaves the file that was there.
    void failuresKeepTheOldFile_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("html") << "html";
        QTest::newRow("scorm") << "scorm";
        QTest::newRow("moodle") << "moodle";
        QTest::newRow("h5p") << "h5p";
    }
    void failuresKeepTheOldFile() {
        QFETCH(QString, format);
        // Every name in the data rows must be a known format, because the optional result is
        // dereferenced directly.
        const TExportFormat fmt = *ExportFormatFromName(format);
        const QString out = Dir.filePath("old." + ExportFormatExtension(fmt));
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        TQuestionFixture f(kTexts);
        // A zero canvas width makes the export throw. The test accepts any Exception here, and
        // then requires the old file to be unchanged.
        f.Question.CanvasWidth = 0; // margins from a damaged file
        QVERIFY_THROWS_EXCEPTION(Exception, ExportQuestions(fmt, {{QStringLiteral("Bad"), &f.Question}}, out));
        QCOMPARE(ReadFile(out), QByteArray("old contents"));

        TQuestionFixture good(kTexts);
        // A missing folder is reported as EFCreateError, even for a question that exports fine.
        QVERIFY_THROWS_EXCEPTION(EFCreateError, ExportQuestions(fmt, {{QStringLiteral("Good"), &good.Question}},
                                                                Dir.filePath("no/such/folder/out." +
                                                                             ExportFormatExtension(fmt))));
    }

    void formats_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("format"); // -1: none
        QTest::newRow("html") << "a.html" << int(TExportFormat::Html);
        QTest::newRow("htm upper case") << "A.HTM" << int(TExportFormat::Html);
        QTest::newRow("zip") << "a.zip" << int(TExportFormat::Scorm);
        QTest::newRow("xml") << "a.xml" << int(TExportFormat::Moodle);
        // The dot in the folder's name has no effect: only the file's own extension decides. In
        // the last row, "html" with no dot matches nothing.
        QTest::newRow("h5p") << "dir.x/a.h5p" << int(TExportFormat::H5p);
        QTest::newRow("pdf") << "a.pdf" << -1;
        QTest::newRow("none") << "html" << -1;
    }
    void formats() {
        QFETCH(QString, fileName);
        QFETCH(int, format);
        const auto found = ExportFormatFromFileName(fileName);
        QCOMPARE(found ? int(*found) : -1, format);
    }


    // A lesson's page holds every question's data in order under the
    // lesson's title, and one picture for each question that has one.
    void lessonPage() {
        // a keeps the fixture's picture, b has a JPEG and one empty label, and c's picture is
        // reset to none.
        TQuestionFixture a({"Sun", "Tree"}), b({"Root", ""}, Picture("jpeg")), c({"Cell"});
        c.Question.Picture.Graphic.reset();
        const QByteArray page = HtmlPage({{QStringLiteral("Flower"), &a.Question},
                                          {QStringLiteral("Leaf"), &b.Question},
                                          {QStringLiteral("Cell"), &c.Question}},
                                         TExportOptions{QStringLiteral("Plants & <trees>"), {}});
        // The title is HTML-escaped in the title element, while the JSON data holds it as written.
        QVERIFY(page.contains("<title>Plants &amp; &lt;trees&gt;</title>"));
        const QJsonObject data = PageData(page);
        QCOMPARE(data["lesson"].toObject()["title"].toString(), QStringLiteral("Plants & <trees>"));
        QCOMPARE(data["scorm"].toBool(), false);
        const QJsonArray questions = data["questions"].toArray();
        QCOMPARE(questions.size(), 3);
        QStringList titles;
        QList<bool> pictured;
        for (const QJsonValue& q : questions) {
            titles << q["title"].toString();
            pictured << q["pictured"].toBool();
        }
        QCOMPARE(titles, (QStringList{"Flower", "Leaf", "Cell"}));
        QCOMPARE(pictured, (QList<bool>{true, true, false}));
        QCOMPARE(questions[1].toObject()["labels"].toArray().size(), 2);
        // The empty label is kept, with an empty text.
        QCOMPARE(questions[1].toObject()["labels"].toArray()[1].toObject()["text"].toString(), QString());

        const QRegularExpression img("<img id=\"picture-(\\d+)\"[^>]* src=\"data:([^;]+);base64,([^\"]+)\">");
        QStringList ids;
        for (auto it = img.globalMatch(QString::fromLatin1(page)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            ids << m.captured(1);
            if (m.captured(1) == QLatin1String("1")) {
                QCOMPARE(m.captured(2), QStringLiteral("image/jpeg"));
                QCOMPARE(QByteArray::fromBase64(m.captured(3).toLatin1()), b.Question.Picture.Graphic->SaveToBytes());
            }
        }
        // Only the two pictured questions get an img. Picture 1 holds b's JPEG byte for byte.
        QCOMPARE(ids, (QStringList{"0", "1"}));
        // A single question without a title is no lesson.
        QVERIFY(PageData(HtmlPage({QStringLiteral("Flower"), &a.Question}))["lesson"].isNull());
    }

    // The page speaks the language of the question's texts and runs in
    // their direction (right-to-left instructions start at the right); its
    // own controls stay in the export's language.
    void pageLanguage_data() {
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("dir");
        // lang follows the code page in every row. Latin letters give ltr even under the Hebrew
        // code page, where lang still says he but no dir is written. With no letters anywhere, the
        // Hebrew code page gives rtl.
        QTest::newRow("English") << 1252 << "Label the parts" << "petal" << "<html lang=\"en\">" << "ltr";
        QTest::newRow("Hebrew") << 1255 << QString::fromUtf8("סמן את החלקים") << QString::fromUtf8("עלה")
                                << "<html lang=\"he\" dir=\"rtl\">" << "rtl";
        QTest::newRow("Arabic words, instructions without letters")
            << 1256 << "1. 2. 3." << QString::fromUtf8("ورقة") << "<html lang=\"ar\" dir=\"rtl\">" << "rtl";
        QTest::newRow("Greek") << 1253 << QString::fromUtf8("Ονόμασε τα μέρη") << QString::fromUtf8("φύλλο")
                               << "<html lang=\"el\">" << "ltr";
        QTest::newRow("Latin instructions in a Hebrew code page") << 1255 << "Label" << "x" << "<html lang=\"he\">"
                                                                  << "ltr";
        QTest::newRow("no letters in a Hebrew code page") << 1255 << "1, 2" << "3" << "<html lang=\"he\" dir=\"rtl\">"
                                                          << "rtl";
    }
    void pageLanguage() {
        QFETCH(int, codePage);
        QFETCH(QString, instructions);
        QFETCH(QString, label);
        QFETCH(QString, html);
        QFETCH(QString, dir);
        TQuestionFixture f({label});
        f.Question.CodePage = codePage;
        f.Question.Instructions = instructions;
        const QByteArray page = HtmlPage({QStringLiteral("Q"), &f.Question});
        // On failure, the message shows the page up to its head, which holds the html element.
        QVERIFY2(page.contains(html.toUtf8()), page.left(page.indexOf("<head>")).constData());
        QCOMPARE(PageData(page)["questions"].toArray()[0].toObject()["dir"].toString(), dir);
        // The control bar keeps English and left-to-right in every row.
        QVERIFY(page.contains("<div class=\"bar\" id=\"bar\" lang=\"en\" dir=\"ltr\">"));
    }

    // A lesson is one SCO titled with the lesson, its page the lesson's.
    void scormLesson() {
        TQuestionFixture a({"Sun"}), b({"Root", "Leaf"});
        const QString out = Dir.filePath("lesson.zip");
        // Two questions with a lesson title give a single SCO, titled with the lesson, not one per
        // question.
        ExportScorm({{QStringLiteral("Flower"), &a.Question}, {QStringLiteral("Leaf"), &b.Question}}, out,
                    TExportOptions{QStringLiteral("Plants"), {}});
        const QMap<QString, QByteArray> files = ReadZip(out);
        QDomDocument doc;
        QVERIFY(doc.setContent(files["imsmanifest.xml"], true));
        QCOMPARE(doc.elementsByTagName("item").size(), 1);
        QCOMPARE(doc.elementsByTagName("resource").size(), 1);
        QCOMPARE(doc.elementsByTagName("item").at(0).firstChildElement("title").text(), QStringLiteral("Plants"));
        const QJsonObject data = PageData(files["index.html"]);
        QCOMPARE(data["lesson"].toObject()["title"].toString(), QStringLiteral("Plants"));
        QCOMPARE(data["questions"].toArray().size(), 2);
        QVERIFY(data["scorm"].toBool());
    }

    // A lesson in H5P is one QuestionSet 1.20 holding one DragQuestion 1.14
    // per question, a version the set's own list allows, each question with
    // a background of its own and ids unique in the whole set, and every
    // text the set needs in the export's language.
    void h5pQuestionSet() {
        // The whole test is skipped when the QuestionSet semantics are not found, before anything
        // is exported.
        QFile semantics(QStringLiteral(H5P_LIBRARIES "/H5P.QuestionSet-1.20/semantics.json"));
        if (!semantics.open(QIODevice::ReadOnly))
            QSKIP("the H5P libraries are not beside the source tree");
        const QJsonArray fields = QJsonDocument::fromJson(semantics.readAll()).array();
        QStringList allowed;
        // The library strings the set accepts are the options of its "questions" field.
        for (const QJsonValue& f : fields)
            if (f["name"] == "questions")
                for (const QJsonValue& o : f["field"]["options"].toArray())
                    allowed << o.toString();
        QVERIFY(!allowed.isEmpty());

        // a uses "Sun" twice. b has a JPEG and an empty label.
        TQuestionFixture a({"Sun", "Tree", "Sun"}), b({"Root", ""}, Picture("jpeg"));
        const QString out = Dir.filePath("set.h5p");
        ExportH5p({{QStringLiteral("Flower"), &a.Question}, {QStringLiteral("Leaf"), &b.Question}}, out,
                  TExportOptions{QStringLiteral("Plants"), {}});
        const QMap<QString, QByteArray> files = ReadZip(out);
        const QJsonObject h5p = QJsonDocument::fromJson(files["h5p.json"]).object();
        QCOMPARE(h5p["mainLibrary"].toString(), QStringLiteral("H5P.QuestionSet"));
        QCOMPARE(h5p["title"].toString(), QStringLiteral("Plants"));
        QStringList dependencies;
        for (const QJsonValue& d : h5p["preloadedDependencies"].toArray())
            dependencies << QStringLiteral("%1 %2.%3")
                                .arg(d["machineName"].toString())
                                .arg(d["majorVersion"].toInt())
                                .arg(d["minorVersion"].toInt());
        // Each dependency is written as "name major.minor", so both versions are checked exactly.
        QVERIFY(dependencies.contains("H5P.QuestionSet 1.20") && dependencies.contains("H5P.DragQuestion 1.14"));

        const QJsonObject content = QJsonDocument::fromJson(files["content/content.json"]).object();
        const QJsonArray questions = content["questions"].toArray();
        QCOMPARE(questions.size(), 2);
        QSet<QString> ids, backgrounds;
        for (int i = 0; i < 2; ++i) {
            const QJsonObject q = questions[i].toObject();
            // Each question's library string must be one of those the set's semantics accept.
            QVERIFY2(allowed.contains(q["library"].toString()), qPrintable(q["library"].toString()));
            QCOMPARE(q["metadata"]["title"].toString(), i == 0 ? QStringLiteral("Flower") : QStringLiteral("Leaf"));
            ids << q["subContentId"].toString();
            for (const QJsonValue& e : q["params"]["question"]["task"]["elements"].toArray())
                ids << e["type"]["subContentId"].toString();
            const QString path = q["params"]["question"]["settings"]["background"]["path"].toString();
            backgrounds << path;
            QVERIFY2(!Decode(files.value("content/" + path)).isNull(), qPrintable(path));
        }
        // a's distinct words, Sun and Tree, b's Root, and the two questions' own ids make 5.
        // Because a set drops duplicates, a count of 5 proves that every id in the set is
        // different.
        QCOMPARE(ids.size(), 2 + 2 + 1); // two questions, their distinct words
        // Two distinct paths: each question has its own background file, and each path must decode
        // as an image.
        QCOMPARE(backgrounds.size(), 2);
        // The box without a word has no zone.
        QCOMPARE(questions[1]["params"]["question"]["task"]["dropZones"].toArray().size(), 1);
        // Every mandatory text outside the questions field must be present and non-empty in
        // content.json.
        for (const QString& path : MandatoryTexts(fields)) {
            if (path.startsWith(QLatin1String("questions")))
                continue;
            QVERIFY2(!At(content, path).toString().isEmpty(), qPrintable(path));
        }
        QCOMPARE(content["texts"]["prevButton"].toString(), QStringLiteral("Previous question"));
    }

    // A lesson's questions go into a Moodle category of its name ("/" in a
    // name is "//" there); several questions without a title into none.
    void moodleCategory() {
        TQuestionFixture a({"Sun"}), b({"Root", "Leaf"});
        const QString out = Dir.filePath("category.xml");
        const std::vector<TExportItem> items{{QStringLiteral("Flower"), &a.Question}, {QStringLiteral("Leaf"), &b.Question}};
        ExportMoodle(items, out, TExportOptions{QStringLiteral("Plants / trees"), {}});
        QDomDocument doc;
        QVERIFY(doc.setContent(ReadFile(out)));
        const QDomNodeList questions = doc.elementsByTagName("question");
        // The first question element is a category entry, followed by the two real questions.
        QCOMPARE(questions.size(), 3);
        const QDomElement category = questions.at(0).toElement();
        QCOMPARE(category.attribute("type"), QStringLiteral("category"));
        // The category path starts with $course$/top/, and the "/" in the title is doubled.
        QCOMPARE(category.firstChildElement("category").firstChildElement("text").text(),
                 QStringLiteral("$course$/top/Plants // trees"));
        QCOMPARE(questions.at(1).toElement().attribute("type"), QStringLiteral("ddimageortext"));
        // Without options there is no lesson title, so the first question element is a real
        // question.
        ExportMoodle(items, out);
        QVERIFY(doc.setContent(ReadFile(out)));
        QCOMPARE(doc.elementsByTagName("question").at(0).toElement().attribute("type"), QStringLiteral("ddimageortext"));
    }

    // A lesson naming questions that cannot be read is refused with each
    // one's place and name, before anything is written; a question that
    // cannot be exported is named too. The file that was there stays.
    void lessonErrorsNameTheQuestion_data() { failuresKeepTheOldFile_data(); }
    void lessonErrorsNameTheQuestion() {
        QFETCH(QString, format);
        const TExportFormat fmt = *ExportFormatFromName(format);
        QTemporaryDir dir;
        TQuestionFixture good({"Sun"}), bad({"Tree"});
        // good.pq is a real question. damaged.pq holds five bytes that the test expects to be
        // refused. missing.pq is never created.
        good.Question.SaveToFile(dir.filePath("good.pq"));
        QVERIFY(WriteBytes(dir.filePath("damaged.pq"), QByteArray("\x92\x1f\x00\x00\x40", 5)));
        const QString out = dir.filePath("out." + ExportFormatExtension(fmt));
        QVERIFY(WriteBytes(out, "old contents"));
        TLesson lesson;
        for (const char* name : {"good.pq", "missing.pq", "damaged.pq"})
            lesson.Add(dir.filePath(QString::fromLatin1(name)));
        try {
            ExportLesson(fmt, lesson, out);
            QFAIL("a lesson with unreadable questions was exported");
        } catch (const EBadFile& e) {
            // Both unreadable questions are named in one message, each by its place and file name.
            // So every entry is read before the export gives up.
            QVERIFY2(e.Message.contains("Question 2 of 3, missing.pq") && e.Message.contains("Question 3 of 3, damaged.pq"),
                     qPrintable(e.Message));
        }
        QCOMPARE(ReadFile(out), QByteArray("old contents"));

        // Both files now read, but the second question cannot be drawn. The message must start
        // with its place among the two and its title.
        bad.Question.CanvasWidth = 0;
        try {
            ExportQuestions(fmt, {{QStringLiteral("Good"), &good.Question}, {QStringLiteral("Bad"), &bad.Question}}, out);
            QFAIL("a question that cannot be drawn was exported");
        } catch (const Exception& e) {
            QVERIFY2(e.Message.startsWith("Question 2 of 2, Bad: "), qPrintable(e.Message));
        }
        QCOMPARE(ReadFile(out), QByteArray("old contents"));
        // Only the three files that were there remain, in name order, with no temporary file
        // beside them.
        QCOMPARE(FilesIn(dir.path()), (QStringList{"damaged.pq", "good.pq", "out." + ExportFormatExtension(fmt)}));
    }

    // An export reports its steps in order up to the whole; stopped by its
    // progress callback (at the first question, at the second, or while the
    // file is being written) it raises ECancelled, leaves the old file as it
    // was and no temporary file behind.
    void progressAndCancel_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("stopAt");
        // Every format is combined with every stopping point, 16 rows in all.
        for (const char* format : {"html", "scorm", "moodle", "h5p"})
            for (const char* stopAt : {"never", "first question", "second question", "writing"})
                QTest::addRow("%s, %s", format, stopAt) << format << stopAt;
    }
    void progressAndCancel() {
        QFETCH(QString, format);
        QFETCH(QString, stopAt);
        const TExportFormat fmt = *ExportFormatFromName(format);
        QTemporaryDir dir;
        const QString out = dir.filePath("out." + ExportFormatExtension(fmt));
        QVERIFY(WriteBytes(out, "old contents"));
        TQuestionFixture a({"Sun", "Tree"}, Picture("jpeg")), b({"Root"});
        QList<QPair<int, int>> calls;
        // The callback records each (done, total) pair and returns false to stop. "first question"
        // refuses the first call. "second question" lets calls through while done is below 100.
        // "writing" lets them through until done passes total - 100.
        TExportOptions options{QStringLiteral("Lesson"), [&](int done, int total, const QString&) {
                                   calls << qMakePair(done, total);
                                   if (stopAt == QLatin1String("first question"))
                                       return false;
                                   if (stopAt == QLatin1String("second question"))
                                       return done < 100;
                                   if (stopAt == QLatin1String("writing"))
                                       return done <= total - 100;
                                   return true;
                               }};
        const std::vector<TExportItem> items{{QStringLiteral("A"), &a.Question}, {QStringLiteral("B"), &b.Question}};
        // An export that runs to the end must replace the old contents. done must never fall and
        // total must never change, and the last call must report done equal to total.
        if (stopAt == QLatin1String("never")) {
            ExportQuestions(fmt, items, out, options);
            QVERIFY(ReadFile(out) != "old contents");
            QVERIFY(!calls.isEmpty());
            for (int i = 1; i < calls.size(); ++i) {
                QVERIFY(calls[i].first >= calls[i - 1].first);
                QCOMPARE(calls[i].second, calls[0].second);
            }
            QCOMPARE(calls.last().first, calls.last().second);
            return;
        }
        QVERIFY_THROWS_EXCEPTION(ECancelled, ExportQuestions(fmt, items, out, options));
        QCOMPARE(ReadFile(out), QByteArray("old contents"));
        // After a cancel, the old file alone is left in the folder, and its contents are
        // untouched.
        QCOMPARE(FilesIn(dir.path()), QStringList{QFileInfo(out).fileName()});
    }

    // pqtool export as a user runs it: exit status and what is written.
    void pqtoolExport_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("written");
        // Status 0 is success. Status 2 is for arguments that cannot be used, such as a missing
        // output, an unknown extension or format, a lesson mixed with a question, or an output
        // that is one of the inputs. Status 1 is for input files that cannot be read.
        QTest::newRow("web page") << QStringList{"q.pq", "out.html"} << 0 << "out.html";
        QTest::newRow("format given") << QStringList{"q.pq", "out.bin", "--format", "h5p"} << 0 << "out.bin";
        QTest::newRow("two into a quiz") << QStringList{"q.pq", "q2.pq", "quiz.xml"} << 0 << "quiz.xml";
        QTest::newRow("scorm") << QStringList{"q.pq", "pkg.zip"} << 0 << "pkg.zip";
        QTest::newRow("nothing") << QStringList{} << 2 << "";
        QTest::newRow("no output") << QStringList{"q.pq"} << 2 << "";
        QTest::newRow("unknown extension") << QStringList{"q.pq", "out.txt"} << 2 << "";
        QTest::newRow("unknown format") << QStringList{"q.pq", "out.html", "--format", "pdf"} << 2 << "";
        QTest::newRow("two into a page") << QStringList{"q.pq", "q2.pq", "two.html"} << 0 << "two.html";
        QTest::newRow("lesson as a page") << QStringList{"unit.pqlesson", "unit.html"} << 0 << "unit.html";
        QTest::newRow("lesson as a package") << QStringList{"unit.pqlesson", "unit.zip"} << 0 << "unit.zip";
        QTest::newRow("lesson as a quiz") << QStringList{"unit.pqlesson", "unit.xml"} << 0 << "unit.xml";
        QTest::newRow("lesson as H5P") << QStringList{"unit.pqlesson", "unit.h5p"} << 0 << "unit.h5p";
        QTest::newRow("lesson and a question") << QStringList{"unit.pqlesson", "q.pq", "x.html"} << 2 << "";
        QTest::newRow("lesson naming a missing question") << QStringList{"broken.pqlesson", "x.html"} << 1 << "";
        // The output named here, q2.pq, is a question of the lesson, so it is refused, not
        // overwritten.
        QTest::newRow("output is a question of the lesson")
            << QStringList{"unit.pqlesson", "q2.pq", "--format", "html"} << 2 << "";
        QTest::newRow("output is the input") << QStringList{"q.pq", "q.pq", "--format", "html"} << 2 << "";
        QTest::newRow("missing file") << QStringList{"nope.pq", "missing.html"} << 1 << "";
        QTest::newRow("not a question") << QStringList{"bad.pq", "bad.html"} << 1 << "";
    }
    void pqtoolExport() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, written);
        QTemporaryDir dir;
        {
            // The block closes bad.pq's QFile, flushing its bytes, before the tool reads the
            // folder. It writes five files: two questions, bad.pq and two lessons.
            TQuestionFixture a({"Sun", "Tree"}), b({"Grass"});
            a.Question.SaveToFile(dir.filePath("q.pq"));
            b.Question.SaveToFile(dir.filePath("q2.pq"));
            QFile bad(dir.filePath("bad.pq"));
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("this is no question");
            TLesson unit;
            unit.Title = QStringLiteral("Unit 3");
            unit.Add(dir.filePath("q.pq"));
            unit.Add(dir.filePath("q2.pq"));
            unit.SaveToFile(dir.filePath("unit.pqlesson"));
            // broken.pqlesson holds the two good questions and then nope.pq, which does not exist,
            // as the third of three.
            unit.Add(dir.filePath("nope.pq"));
            unit.SaveToFile(dir.filePath("broken.pqlesson"));
        }
        // The tool runs with the temporary folder as its working directory, so the relative names
        // in the arguments resolve there.
        const TPqtoolRun tool = RunPqtool(QStringList{"export"} + args, {dir.path(), {}});
        QCOMPARE(tool.Status, status);
        const QByteArray errors = tool.Err;
        // Errors are reported; success is quiet when the output is no terminal.
        QVERIFY2(status == 0 ? errors.isEmpty() : !errors.isEmpty(), errors.constData());
        if (QTest::currentDataTag() == QLatin1String("lesson naming a missing question"))
            QVERIFY2(errors.contains("Question 3 of 3, nope.pq: "), errors.constData());
        if (!written.isEmpty())
            QVERIFY(QFileInfo(dir.filePath(written)).size() > 1000);
        if (written == QLatin1String("unit.html"))
            QCOMPARE(PageData(ReadFile(dir.filePath(written)))["lesson"].toObject()["title"].toString(), QStringLiteral("Unit 3"));
        // A lesson's quiz is in a category of its name; several questions
        // without a title are in none, as before lessons.
        if (written.endsWith(QLatin1String(".xml"))) {
            QDomDocument doc;
            QVERIFY(doc.setContent(ReadFile(dir.filePath(written))));
            const QDomElement first = doc.elementsByTagName("question").at(0).toElement();
            QCOMPARE(first.attribute("type"), written == QLatin1String("unit.xml") ? QStringLiteral("category")
                                                                                  : QStringLiteral("ddimageortext"));
        }
        const QStringList left = FilesIn(dir.path());
        // The five input files, plus the output when one is expected.
        QCOMPARE(left.size(), 5 + (written.isEmpty() ? 0 : 1)); // no stray temporary files
    }

    // Ctrl+C while a lesson's package is being written: pqtool stops, says
    // so, and leaves neither the package nor its temporary file.
    void pqtoolStopsOnInterrupt() {
        QTemporaryDir dir;
        // Two questions holding a large noisy photo, so that compressing the
        // package takes a moment.
        QImage photo(3000, 2000, QImage::Format_RGB32);
        QRandomGenerator rng(7);
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = rng.generate() | 0xFF000000u;
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "jpeg", 90);
        TLesson lesson;
        for (const char* name : {"a.pq", "b.pq"}) {
            TQuestionFixture f({"Sun"}, TJPEGImage::FromBytes(jpeg));
            f.Question.SaveToFile(dir.filePath(QString::fromLatin1(name)));
            lesson.Add(dir.filePath(QString::fromLatin1(name)));
        }
        lesson.SaveToFile(dir.filePath("unit.pqlesson"));
        // The folder as it was before the tool ran. The final comparison requires it to be exactly
        // this again.
        const QStringList before = FilesIn(dir.path());

        QProcess tool;
        StartPqtool(tool, {"export", "unit.pqlesson", "out.zip"}, {dir.path(), {}});
        QVERIFY(tool.waitForStarted());
        // Interrupted once the package's temporary file is there.
        bool writing = false;
        // Polls every 2 ms for a new file in the folder, the package's temporary file. If the tool
        // finishes first, the test is skipped.
        while (!writing && !tool.waitForFinished(2))
            writing = FilesIn(dir.path()).size() > before.size();
        if (!writing)
            QSKIP("the export ended before it could be interrupted");
        ::kill(pid_t(tool.processId()), SIGINT);
        QVERIFY(tool.waitForFinished(60000));
        // 130 is 128 plus SIGINT's number, 2, the usual status for a program stopped by that
        // signal.
        QCOMPARE(tool.exitCode(), 130);
        QVERIFY(tool.readAllStandardError().contains("stopped; out.zip was not written"));
        QCOMPARE(FilesIn(dir.path()), before);
    }
};

// Creates the application object and runs every private slot as a test, feeding each one with the
// rows of its _data slot.
QTEST_MAIN(TstExport)
#include "tst_export.moc"
