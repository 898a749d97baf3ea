// The SCORM 1.2 package: a zip holding imsmanifest.xml (one organisation,
// one item, one SCO), the schema files the manifest names (SCORM 1.2
// packages carry these control files at their root) and the web page, which
// reports its score to the platform's API when it runs inside one. A lesson
// is one SCO too: its page goes from question to question and reports one
// score over every box of the lesson.

#include "Export.h"

#include "ExportCommon.h"

#include "platform/Errors.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

namespace {

const QString kPage = QStringLiteral("index.html");

// The schemas of the manifest's namespaces, as the ADL and IMS publish them;
// ims_xml.xsd is imported by the other two.
const char* const kSchemas[] = {"imscp_rootv1p1p2.xsd", "imsmd_rootv1p2p1.xsd", "adlcp_rootv1p2.xsd", "ims_xml.xsd"};

QByteArray Schema(const char* name) {
    QFile file(QStringLiteral(":/export/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("The SCORM schema %1 is missing").arg(QLatin1String(name)));
    return file.readAll();
}

QByteArray Manifest(const QString& title, const QByteArray& page) {
    // The identifier only needs to be unique among a platform's packages: the
    // page's own digest gives the same value for the same export.
    const QString id =
        QStringLiteral("scenara-") + QString::fromLatin1(QCryptographicHash::hash(page, QCryptographicHash::Sha1).toHex().left(16));
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("manifest"));
    w.writeAttribute(QStringLiteral("identifier"), id);
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    w.writeDefaultNamespace(QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2"));
    w.writeNamespace(QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2"), QStringLiteral("adlcp"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    w.writeAttribute(QStringLiteral("xsi:schemaLocation"),
                     QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd "
                                    "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd "
                                    "http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd"));
    w.writeStartElement(QStringLiteral("metadata"));
    w.writeTextElement(QStringLiteral("schema"), QStringLiteral("ADL SCORM"));
    w.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.2"));
    w.writeEndElement();

    w.writeStartElement(QStringLiteral("organizations"));
    w.writeAttribute(QStringLiteral("default"), QStringLiteral("organization"));
    w.writeStartElement(QStringLiteral("organization"));
    w.writeAttribute(QStringLiteral("identifier"), QStringLiteral("organization"));
    w.writeTextElement(QStringLiteral("title"), title);
    w.writeStartElement(QStringLiteral("item"));
    w.writeAttribute(QStringLiteral("identifier"), QStringLiteral("item"));
    w.writeAttribute(QStringLiteral("identifierref"), QStringLiteral("question"));
    w.writeAttribute(QStringLiteral("isvisible"), QStringLiteral("true"));
    w.writeTextElement(QStringLiteral("title"), title);
    w.writeEndElement(); // item
    w.writeEndElement(); // organization
    w.writeEndElement(); // organizations

    w.writeStartElement(QStringLiteral("resources"));
    w.writeStartElement(QStringLiteral("resource"));
    w.writeAttribute(QStringLiteral("identifier"), QStringLiteral("question"));
    w.writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
    w.writeAttribute(QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2"), QStringLiteral("scormtype"),
                     QStringLiteral("sco"));
    w.writeAttribute(QStringLiteral("href"), kPage);
    w.writeEmptyElement(QStringLiteral("file"));
    w.writeAttribute(QStringLiteral("href"), kPage);
    w.writeEndElement(); // resource
    w.writeEndElement(); // resources
    w.writeEndElement(); // manifest
    w.writeEndDocument();
    return xml;
}

} // namespace

void ExportScorm(const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options) {
    // Steps: each question, the page joined, the archive written.
    exporting::TProgressMeter meter(options.Progress, int(items.size()) + 2);
    const QByteArray page = exporting::PageBytes(items, options, fileName, true, meter);
    const QString title = exporting::IsLesson(items, options) ? exporting::LessonTitle(options, fileName) : items.front().Name;
    exporting::TZipWriter zip;
    zip.Add(QStringLiteral("imsmanifest.xml"), Manifest(title, page));
    for (const char* name : kSchemas)
        zip.Add(QString::fromLatin1(name), Schema(name));
    zip.Add(kPage, page);
    meter.Begin(int(items.size()) + 1, QFileInfo(fileName).fileName());
    zip.Write(fileName, &meter);
}

void ExportScorm(const TExportItem& item, const QString& fileName) { ExportScorm(std::vector<TExportItem>{item}, fileName); }
