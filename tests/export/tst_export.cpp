// The exporters' output parsed back and checked against the question: the
// Moodle quiz, the H5P content, the SCORM package and the web page, their
// backgrounds' pixels, failures that keep an older file, and pqtool export.

#include "ExportFixtures.h"
#include "PqFixtures.h"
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
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <zip.h>

using exportfixtures::TQuestionFixture;

namespace {

const QString kEscape = QStringLiteral("<img src=x onerror=alert(1)>");
// Four labels with texts (one used twice, one that looks like markup) and
// one without a text.
const QStringList kTexts{"Sun", "Tree", kEscape, "Tree", ""};

QMap<QString, QByteArray> ReadZip(const QString& fileName) {
    QMap<QString, QByteArray> files;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return files;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0)
            continue;
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        QByteArray bytes(qsizetype(st.size), '\0');
        if (file && zip_fread(file, bytes.data(), st.size) == zip_int64_t(st.size))
            files.insert(QString::fromUtf8(st.name), bytes);
        if (file)
            zip_fclose(file);
    }
    zip_close(archive);
    return files;
}

QImage Decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).read().convertToFormat(QImage::Format_RGB32);
}

int Distance(QRgb a, QColor b) {
    return std::max({std::abs(qRed(a) - b.red()), std::abs(qGreen(a) - b.green()), std::abs(qBlue(a) - b.blue())});
}

// The background at two places of the first label: inside its box, drawn
// at box (the fill colour: the box is drawn empty), and on its line, outside
// the box.
void CheckBackgroundPixels(const QImage& image, const TQuestion& q, int tolerance, QRect box = {}) {
    const TLabel& s = *q.Label(0);
    if (box.isNull())
        box = QRect(QPoint(s.Box.Left, s.Box.Top), QPoint(s.Box.Right - 1, s.Box.Bottom - 1));
    const QPoint inside = box.center();
    QVERIFY2(Distance(image.pixel(inside), ColorToQColor(q.FillColour)) <= tolerance,
             qPrintable(QColor(image.pixel(inside)).name()));
    const QPointF from = inside, to(s.Target.X, s.Target.Y);
    const QPoint onLine = (from + (to - from) * 0.7).toPoint();
    QVERIFY(!box.contains(onLine));
    QVERIFY2(Distance(image.pixel(onLine), ColorToQColor(q.LineColour)) <= tolerance,
             qPrintable(QColor(image.pixel(onLine)).name()));
}

// The text fields of an H5P library's semantics.json that are not optional,
// as paths ("localize/fullscreen"), outside lists.
QStringList MandatoryTexts(const QJsonArray& fields, const QString& prefix = {}) {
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

QJsonValue At(QJsonObject object, const QString& path) {
    const QStringList parts = path.split('/');
    for (int i = 0; i + 1 < parts.size(); ++i)
        object = object[parts[i]].toObject();
    return object[parts.last()];
}

QByteArray ReadFile(const QString& fileName) {
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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

} // namespace

class TstExport : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

private slots:
    void moodleQuestion_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("bitmap") << "bitmap" << "background.png" << 0;
        QTest::newRow("jpeg") << "jpeg" << "background.jpg" << 48;
    }
    void moodleQuestion() {
        QFETCH(QString, kind);
        QFETCH(QString, fileName);
        QFETCH(int, tolerance);
        TQuestionFixture f(kTexts, Picture(kind));
        const QString out = Dir.filePath("quiz.xml");
        ExportMoodle({{QStringLiteral("Garden"), &f.Question}}, out);
        QDomDocument doc;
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
        const QImage background = Decode(QByteArray::fromBase64(file.text().toLatin1()));
        QCOMPARE(background.size(), QSize(f.Question.CanvasWidth, f.Question.CanvasHeight));
        QVERIFY(Distance(background.pixel(60, 60), QColor(0x87, 0xCE, 0xEB)) <= tolerance); // the picture's sky

        // Distinct texts in label order; the one used twice never runs out.
        struct Drag {
            QString Text;
            bool Infinite;
        };
        const QList<Drag> expectedDrags{{"Sun", false}, {"Tree", true}, {kEscape.toHtmlEscaped(), false}};
        QDomElement drag = q.firstChildElement("drag");
        for (int i = 0; i < expectedDrags.size(); ++i, drag = drag.nextSiblingElement("drag")) {
            QVERIFY(!drag.isNull());
            QCOMPARE(drag.firstChildElement("no").text().toInt(), i + 1);
            QCOMPARE(drag.firstChildElement("text").text(), expectedDrags[i].Text);
            QCOMPARE(drag.firstChildElement("draggroup").text(), QStringLiteral("1"));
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
        QSet<int> halfWidths;
        for (int i = 0; i < 4; ++i, drop = drop.nextSiblingElement("drop")) {
            const TLabel& label = *f.Question.Label(i);
            const TRect box = label.Box;
            const QPoint centre((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
            const int left = drop.firstChildElement("xleft").text().toInt();
            const int top = drop.firstChildElement("ytop").text().toInt();
            halfWidths << centre.x() - left;
            QCOMPARE(centre.y() - top, 14);
            QCOMPARE(QColor(background.pixel(box.Left, box.Top)), QColor(Qt::white)); // no box drawn
            const QPointF target(label.Target.X, label.Target.Y);
            // Half way, the 2 pixel line (drawn without smoothing) is within a pixel.
            const QPoint half = (target + (QPointF(centre) - target) * 0.5).toPoint();
            int nearest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nearest = std::min(nearest, Distance(background.pixel(half + QPoint(dx, dy)), line));
            QCOMPARE(nearest, 0);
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
        QCOMPARE(doc.elementsByTagName("drop").at(0).firstChildElement("xleft").text().toInt(), 0);
    }

    // Moodle 4.5 sets drag words in 13 pixel Arial: "Photosynthesis" is
    // 13889 / 2048 em wide in Arial's metrics, 88.2 pixels, so its item is 89
    // pixels and every zone 101 (the item, its border and 10 pixels). Each
    // zone is centred on its box, and the lines from targets left and right
    // of the zones run up to their edges.
    void moodleZonesAtMoodlesWordSize() {
        TQuestionFixture f({"Photosynthesis", "Sun"});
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
        ExportMoodle({{QStringLiteral("First"), &a.Question}, {QStringLiteral("Second"), &b.Question}}, out);
        QDomDocument doc;
        QVERIFY(doc.setContent(ReadFile(out)));
        const QDomNodeList questions = doc.elementsByTagName("question");
        QCOMPARE(questions.size(), 2);
        QCOMPARE(questions.at(0).firstChildElement("name").text(), QStringLiteral("First"));
        QCOMPARE(questions.at(1).firstChildElement("name").text(), QStringLiteral("Second"));
        QCOMPARE(questions.at(1).toElement().elementsByTagName("drop").size(), 2);
    }

    void h5pContent() {
        TQuestionFixture f(kTexts);
        const QString out = Dir.filePath("garden.h5p");
        ExportH5p({QStringLiteral("Garden"), &f.Question}, out);
        const QMap<QString, QByteArray> files = ReadZip(out);
        QVERIFY2(files.contains("h5p.json") && files.contains("content/content.json"),
                 qPrintable(QStringList(files.keys()).join(", ")));
        const QJsonObject h5p = QJsonDocument::fromJson(files["h5p.json"]).object();
        QCOMPARE(h5p.value("mainLibrary").toString(), QStringLiteral("H5P.DragQuestion"));
        QCOMPARE(h5p.value("title").toString(), QStringLiteral("Garden"));
        bool dragQuestion1 = false;
        for (const QJsonValue& d : h5p.value("preloadedDependencies").toArray())
            dragQuestion1 |= d.toObject().value("machineName") == "H5P.DragQuestion" &&
                             d.toObject().value("majorVersion").toInt() == 1;
        QVERIFY(dragQuestion1);

        const QJsonObject content = QJsonDocument::fromJson(files["content/content.json"]).object();
        const QJsonObject settings = content["question"].toObject()["settings"].toObject();
        const QJsonObject task = content["question"].toObject()["task"].toObject();
        const double taskW = settings["size"].toObject()["width"].toDouble();
        const double taskH = settings["size"].toObject()["height"].toDouble();
        QCOMPARE(taskW, double(f.Question.CanvasWidth));
        QVERIFY(taskH > f.Question.CanvasHeight); // the words wait in a strip below
        const QJsonObject bg = settings["background"].toObject();
        const QImage background = Decode(files.value("content/" + bg["path"].toString()));
        QCOMPARE(background.size(), QSize(int(taskW), int(taskH)));
        // The instructions are the task's introduction, as markup-free text.
        QCOMPARE(settings["questionTitle"].toString(), QStringLiteral("Label the picture. &lt;b&gt;Not bold&lt;/b&gt; &amp; done"));
        QVERIFY(content["behaviour"].toObject()["showTitle"].toBool());

        // The words as DragQuestion draws them: the size given plus 0.3 em of
        // padding and 0.1 em of border on each side, 1 em being 16 pixels.
        const QJsonArray elements = task["elements"].toArray();
        QCOMPARE(elements.size(), 3);
        const QStringList words{"<p>Sun</p>", "<p>Tree</p>", "<p>" + kEscape.toHtmlEscaped() + "</p>"};
        QSet<QString> ids;
        QList<QSizeF> outer;
        double stripBottom = 0;
        for (int i = 0; i < 3; ++i) {
            const QJsonObject e = elements[i].toObject();
            const QJsonObject type = e["type"].toObject();
            QCOMPARE(type["params"].toObject()["text"].toString(), words[i]);
            QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                        .match(type["subContentId"].toString())
                        .hasMatch());
            ids << type["subContentId"].toString();
            QCOMPARE(e["dropZones"].toArray().size(), 4);
            QCOMPARE(e["multiple"].toBool(), i == 1);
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
        const int correct[] = {0, 1, 2, 1};
        for (int i = 0; i < 4; ++i) {
            const QJsonObject z = zones[i].toObject();
            QCOMPARE(z["correctElements"].toArray(), QJsonArray{QString::number(correct[i])});
            const QRectF zone(z["x"].toDouble() * taskW / 100, z["y"].toDouble() * taskH / 100, z["width"].toDouble() * 16,
                              z["height"].toDouble() * 16);
            const QSizeF word = outer[correct[i]];
            QVERIFY2(zone.width() >= word.width() + 4 && zone.height() >= word.height() + 4,
                     qPrintable(QStringLiteral("zone %1: %2 x %3").arg(i).arg(zone.width()).arg(zone.height())));
            QVERIFY(zone.left() >= -0.01 && zone.right() <= f.Question.CanvasWidth + 0.01);
            QVERIFY(zone.top() >= -0.01 && zone.bottom() <= f.Question.CanvasHeight + 0.01);
            const TRect box = f.Question.Label(i)->Box;
            QVERIFY(zone.contains(QPointF((box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0)));
            if (i == 0)
                CheckBackgroundPixels(background, f.Question, 0, zone.toAlignedRect().adjusted(0, 0, -1, -1));
        }

        // Every text the player needs is given, so that it does not fall back
        // to English: the mandatory texts of DragQuestion's semantics.
        QFile semantics(QStringLiteral(H5P_LIBRARIES "/H5P.DragQuestion-1.14/semantics.json"));
        if (!semantics.open(QIODevice::ReadOnly))
            QSKIP("the H5P libraries are not beside the source tree");
        const QStringList mandatory = MandatoryTexts(QJsonDocument::fromJson(semantics.readAll()).array());
        QVERIFY(mandatory.size() >= 15);
        for (const QString& path : mandatory) {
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
        if (!xmllint.isEmpty()) {
            QTemporaryDir unpacked;
            for (auto file = files.cbegin(); file != files.cend(); ++file) {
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
                const QList<QByteArray> parts = QByteArray(ns).split(' ');
                schema += "<xsd:import namespace='" + parts[0] + "' schemaLocation='" + parts[1] + "'/>";
            }
            all.write(schema + "</xsd:schema>");
            all.close();
            QProcess lint;
            lint.setWorkingDirectory(unpacked.path());
            lint.setProcessChannelMode(QProcess::MergedChannels);
            lint.start(xmllint, {"--noout", "--nonet", "--schema", "all.xsd", "imsmanifest.xml"});
            QVERIFY(lint.waitForFinished(60000));
            QVERIFY2(lint.exitCode() == 0, lint.readAll().constData());
        } else {
            qWarning("xmllint is missing (Debian package libxml2-utils): the manifest is not validated");
        }
        QCOMPARE(files["index.html"], HtmlPage(item, true));
        QVERIFY(files["index.html"].contains("\"scorm\":true"));

        QDomDocument doc;
        QVERIFY(doc.setContent(files["imsmanifest.xml"], true));
        const QDomElement manifest = doc.documentElement();
        QCOMPARE(manifest.localName(), QStringLiteral("manifest"));
        QCOMPARE(manifest.elementsByTagName("schemaversion").at(0).toElement().text(), QStringLiteral("1.2"));
        const QDomElement orgs = manifest.firstChildElement("organizations");
        QCOMPARE(orgs.elementsByTagName("organization").size(), 1);
        const QDomElement org = orgs.firstChildElement("organization");
        QCOMPARE(orgs.attribute("default"), org.attribute("identifier"));
        QCOMPARE(org.elementsByTagName("item").size(), 1);
        const QDomElement itemElement = org.firstChildElement("item");
        QCOMPARE(itemElement.firstChildElement("title").text(), QStringLiteral("Garden"));
        const QDomNodeList resources = manifest.firstChildElement("resources").elementsByTagName("resource");
        QCOMPARE(resources.size(), 1);
        const QDomElement resource = resources.at(0).toElement();
        QCOMPARE(itemElement.attribute("identifierref"), resource.attribute("identifier"));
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
        std::shared_ptr<const TGraphic> picture = kind == QLatin1String("metafile")
                                                      ? std::shared_ptr<const TGraphic>(TMetafile::FromBytes(
                                                            fixtures::EmfBytes(0, 0, 5080, 2540)))
                                                      : Picture(kind);
        TQuestionFixture f(kTexts, picture);
        const QByteArray page = HtmlPage({QStringLiteral("Garden <1>"), &f.Question});

        const QRegularExpressionMatch img =
            QRegularExpression("<img id=\"picture\"[^>]* src=\"data:([^;]+);base64,([^\"]+)\">").match(QString::fromLatin1(page));
        QVERIFY(img.hasMatch());
        QCOMPARE(img.captured(1).toLatin1(), mime);
        const QByteArray embedded = QByteArray::fromBase64(img.captured(2).toLatin1());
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
        QVERIFY(policy.contains("default-src 'none'"));
        QVERIFY(policy.contains("connect-src 'none'"));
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
        q.Picture.Graphic = std::make_shared<TDrawnGraphic>([rasterOp](QPainter& p, const QRectF& r) {
            p.save();
            p.setPen(QPen(Qt::blue, 3));
            p.drawLine(r.topLeft(), r.bottomRight());
            if (rasterOp)
                p.setCompositionMode(QPainter::RasterOp_NotDestination);
            p.fillRect(QRectF(r.left(), r.top(), r.width() / 2, r.height()), Qt::red);
            p.restore();
        });
        const QByteArray svg = exporting::MetafileSvg(q, QSize(200, 100));
        QCOMPARE(!svg.isEmpty(), vectors);
        if (vectors)
            QVERIFY(svg.contains("<path") || svg.contains("<line") || svg.contains("<polyline"));
    }

    // A photo's page is the photo in base64 and little more.
    void webPageSizeOfAPhoto() {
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
        const TExportFormat fmt = *ExportFormatFromName(format);
        const QString out = Dir.filePath("old." + ExportFormatExtension(fmt));
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        TQuestionFixture f(kTexts);
        f.Question.CanvasWidth = 0; // margins from a damaged file
        QVERIFY_THROWS_EXCEPTION(Exception, ExportQuestions(fmt, {{QStringLiteral("Bad"), &f.Question}}, out));
        QCOMPARE(ReadFile(out), QByteArray("old contents"));

        TQuestionFixture good(kTexts);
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

    // pqtool export as a user runs it: exit status and what is written.
    void pqtoolExport_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("written");
        QTest::newRow("web page") << QStringList{"q.pq", "out.html"} << 0 << "out.html";
        QTest::newRow("format given") << QStringList{"q.pq", "out.bin", "--format", "h5p"} << 0 << "out.bin";
        QTest::newRow("two into a quiz") << QStringList{"q.pq", "q2.pq", "quiz.xml"} << 0 << "quiz.xml";
        QTest::newRow("scorm") << QStringList{"q.pq", "pkg.zip"} << 0 << "pkg.zip";
        QTest::newRow("nothing") << QStringList{} << 2 << "";
        QTest::newRow("no output") << QStringList{"q.pq"} << 2 << "";
        QTest::newRow("unknown extension") << QStringList{"q.pq", "out.txt"} << 2 << "";
        QTest::newRow("unknown format") << QStringList{"q.pq", "out.html", "--format", "pdf"} << 2 << "";
        QTest::newRow("two into a page") << QStringList{"q.pq", "q2.pq", "two.html"} << 2 << "";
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
            TQuestionFixture a({"Sun", "Tree"}), b({"Grass"});
            a.Question.SaveToFile(dir.filePath("q.pq"));
            b.Question.SaveToFile(dir.filePath("q2.pq"));
            QFile bad(dir.filePath("bad.pq"));
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("this is no question");
        }
        QProcess tool;
        tool.setWorkingDirectory(dir.path());
        tool.start(QStringLiteral(PQTOOL_PROGRAM), QStringList{"export"} + args);
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), status);
        if (status != 0)
            QVERIFY(!tool.readAllStandardError().isEmpty());
        if (!written.isEmpty())
            QVERIFY(QFileInfo(dir.filePath(written)).size() > 1000);
        const QStringList left = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(left.size(), 3 + (written.isEmpty() ? 0 : 1)); // no stray temporary files
    }

};

QTEST_MAIN(TstExport)
#include "tst_export.moc"
