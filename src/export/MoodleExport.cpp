// Moodle XML: one "drag and drop onto image" question (ddimageortext) per
// question, in the layout of Moodle's own export of that type; a lesson's
// questions go into a category named after the lesson. Each label
// text is a drag item (texts used by several boxes are one item that never
// runs out) and each box a drop zone.
//
// Moodle draws its drop zones itself, all of one size per question: the
// largest drag item and a margin. The background therefore holds the picture
// and the leader lines only, no box: each zone is placed with its centre on
// the centre of the box it stands for, and each line ends where it meets the
// zone (as Moodle will size it for the question's words), so that the pupil
// sees one outline per place.

#include "Export.h"

#include "ExportCommon.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "questions/Question.h"

#include <QFileInfo>
#include <QPainter>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

namespace {

void Text(QXmlStreamWriter& w, const QString& element, const QString& text, bool html = false) {
    w.writeStartElement(element);
    if (html)
        w.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    w.writeTextElement(QStringLiteral("text"), text);
    w.writeEndElement();
}

// Moodle's drag items are its theme's text (15 pixels, a sans-serif font of
// Arial's width) in a 1 pixel border; every zone is the largest item and 10
// pixels, and 28 pixels high for one line of text.
constexpr int kZoneMargin = 10 + 2;
constexpr int kZoneHeight = 28;

QSize ZoneSize(const exporting::TWordChoices& words) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    int widest = 0;
    for (const QString& text : words.Texts)
        widest = std::max(widest, MeasureText(font, exporting::OneLine(text)).width());
    return {widest + kZoneMargin, kZoneHeight};
}

// The zone of a box: the common zone size centred on the box, kept on the
// background (Moodle places zones on it only).
QRect ZoneOf(const TRect& box, const QSize& size, int canvasW, int canvasH) {
    const long long cx = (static_cast<long long>(box.Left) + box.Right) / 2;
    const long long cy = (static_cast<long long>(box.Top) + box.Bottom) / 2;
    const int left = int(std::clamp<long long>(cx - size.width() / 2, 0, std::max(0, canvasW - size.width())));
    const int top = int(std::clamp<long long>(cy - size.height() / 2, 0, std::max(0, canvasH - size.height())));
    return {left, top, size.width(), size.height()};
}

// Where the segment from the target to the zone's centre enters the zone
// (the part of the line a pupil sees ends there); the target itself when it
// lies in the zone. Liang and Barsky's clipping, entering side only.
QPointF LineEnd(const QPointF& target, const QPointF& centre, const QRectF& zone) {
    const QPointF d = centre - target;
    const double p[] = {-d.x(), d.x(), -d.y(), d.y()};
    const double room[] = {target.x() - zone.left(), zone.right() - target.x(), target.y() - zone.top(),
                           zone.bottom() - target.y()};
    double enter = 0;
    for (int k = 0; k < 4; ++k)
        if (p[k] < 0)
            enter = std::max(enter, room[k] / p[k]);
    return target + d * std::min(enter, 1.0);
}

// The question text: the teacher's instructions, or for the default sentence
// (which tells pupils to click on boxes) one that fits dragging.
QString QuestionText(const TQuestion& q) {
    QString text = q.Instructions;
    if (text.trimmed().isEmpty() || text == TQuestion().Instructions)
        text = exporting::Tr(QT_TRANSLATE_NOOP("Export", "Drag each word onto the box where it belongs."));
    return QStringLiteral("<p>") + exporting::HtmlText(text) + QStringLiteral("</p>");
}

void Question(QXmlStreamWriter& w, const TExportItem& item) {
    const TQuestion& q = *item.Question;
    const exporting::TWordChoices words = exporting::WordChoices(q);
    const QSize zoneSize = ZoneSize(words);
    std::vector<QRect> zones;
    QImage background = exporting::PictureBackground(q);
    {
        QPainter p(&background);
        p.setPen(QPen(ColorToQColor(q.LineColour), 2));
        for (int i = 0; i < q.LabelCount(); ++i) {
            const TLabel& label = *q.Label(i);
            const QRect zone = ZoneOf(label.Box, zoneSize, q.CanvasWidth, q.CanvasHeight);
            zones.push_back(zone);
            // Lines are drawn as the programs draw them, but only up to the
            // zone; a box without a word has no zone and keeps no line.
            if (words.TextOfLabel[size_t(i)] < 0 || !q.Picture.HasGraphic())
                continue;
            const QPointF target(label.Target.X, label.Target.Y);
            const QPointF centre = QRectF(zone).center();
            p.drawLine(target, LineEnd(target, centre, QRectF(zone)));
        }
    }
    const exporting::TEncodedImage image = exporting::EncodeBackground(q, background);

    w.writeComment(QStringLiteral(" question: ") + QString(item.Name).replace(QLatin1String("--"), QLatin1String("- -")) +
                   QLatin1Char(' '));
    w.writeStartElement(QStringLiteral("question"));
    w.writeAttribute(QStringLiteral("type"), QStringLiteral("ddimageortext"));
    Text(w, QStringLiteral("name"), item.Name);
    // Moodle shows the question text as HTML: the instructions go in as text.
    Text(w, QStringLiteral("questiontext"), QuestionText(q), true);
    Text(w, QStringLiteral("generalfeedback"), QString(), true);
    w.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    w.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    w.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    w.writeTextElement(QStringLiteral("idnumber"), QString());
    Text(w, QStringLiteral("correctfeedback"), exporting::Tr(QT_TRANSLATE_NOOP("Export", "Your answer is correct.")), true);
    Text(w, QStringLiteral("partiallycorrectfeedback"),
         exporting::Tr(QT_TRANSLATE_NOOP("Export", "Your answer is partially correct.")), true);
    Text(w, QStringLiteral("incorrectfeedback"), exporting::Tr(QT_TRANSLATE_NOOP("Export", "Your answer is incorrect.")), true);
    w.writeEmptyElement(QStringLiteral("shownumcorrect"));

    w.writeStartElement(QStringLiteral("file"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("background.") + image.Extension);
    w.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
    w.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
    w.writeCharacters(QString::fromLatin1(image.Bytes.toBase64()));
    w.writeEndElement();

    for (size_t t = 0; t < words.Texts.size(); ++t) {
        w.writeStartElement(QStringLiteral("drag"));
        w.writeTextElement(QStringLiteral("no"), QString::number(t + 1));
        // Moodle shows drag texts as HTML too.
        w.writeTextElement(QStringLiteral("text"), exporting::OneLine(words.Texts[t]).toHtmlEscaped());
        w.writeTextElement(QStringLiteral("draggroup"), QStringLiteral("1"));
        if (words.Uses[t] > 1)
            w.writeEmptyElement(QStringLiteral("infinite"));
        w.writeEndElement();
    }
    // A box without a text has no word that fills it: it is left out.
    int no = 0;
    for (int i = 0; i < q.LabelCount(); ++i) {
        const int text = words.TextOfLabel[size_t(i)];
        if (text < 0)
            continue;
        const QRect& zone = zones[size_t(i)];
        w.writeStartElement(QStringLiteral("drop"));
        w.writeTextElement(QStringLiteral("text"), exporting::Tr(QT_TRANSLATE_NOOP("Export", "Box %1")).arg(i + 1));
        w.writeTextElement(QStringLiteral("no"), QString::number(++no));
        w.writeTextElement(QStringLiteral("choice"), QString::number(text + 1));
        w.writeTextElement(QStringLiteral("xleft"), QString::number(zone.left()));
        w.writeTextElement(QStringLiteral("ytop"), QString::number(zone.top()));
        w.writeEndElement();
    }
    w.writeEndElement(); // question
}

} // namespace

void ExportMoodle(const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options) {
    exporting::RequireItems(items);
    exporting::TProgressMeter meter(options.Progress, int(items.size()) + 1);
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("quiz"));
    // A lesson's questions go into a category of its name, which Moodle makes
    // on import under the course's top category ("/" in a name is "//").
    const QString title = options.Title.trimmed();
    if (!title.isEmpty()) {
        w.writeStartElement(QStringLiteral("question"));
        w.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        Text(w, QStringLiteral("category"),
             QStringLiteral("$course$/top/") + exporting::OneLine(title).replace(QLatin1Char('/'), QLatin1String("//")));
        Text(w, QStringLiteral("info"), QString(), true);
        w.writeEndElement();
    }
    exporting::ForEachItem(items, meter, [&w](size_t, const TExportItem& item) { Question(w, item); });
    w.writeEndElement();
    w.writeEndDocument();
    meter.Begin(int(items.size()), QFileInfo(fileName).fileName());
    exporting::WriteFileAtomically(fileName, xml, &meter);
}
