// Moodle XML: one "drag and drop onto image" question (ddimageortext) per
// question, in the layout of Moodle's own export of that type. The background
// is the picture with the lines drawn in and the boxes empty, at the canvas
// size; each box is a drop zone at its top-left corner, each label text a
// drag item (texts used by several boxes are one item that never runs out).

#include "Export.h"

#include "ExportCommon.h"
#include "platform/Errors.h"
#include "questions/Question.h"

#include <QXmlStreamWriter>
#include <algorithm>

namespace {

void Text(QXmlStreamWriter& w, const QString& element, const QString& text, bool html = false) {
    w.writeStartElement(element);
    if (html)
        w.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    w.writeTextElement(QStringLiteral("text"), text);
    w.writeEndElement();
}

void Question(QXmlStreamWriter& w, const TExportItem& item) {
    const TQuestion& q = *item.Question;
    const QImage background = exporting::Background(q);
    const exporting::TEncodedImage image = exporting::EncodeBackground(q, background);
    const exporting::TWordChoices words = exporting::WordChoices(q);

    w.writeComment(QStringLiteral(" question: ") + QString(item.Name).replace(QLatin1String("--"), QLatin1String("- -")) +
                   QLatin1Char(' '));
    w.writeStartElement(QStringLiteral("question"));
    w.writeAttribute(QStringLiteral("type"), QStringLiteral("ddimageortext"));
    Text(w, QStringLiteral("name"), item.Name);
    // Moodle shows the question text as HTML: the instructions go in as text.
    Text(w, QStringLiteral("questiontext"),
         q.Instructions.isEmpty() ? QString() : QStringLiteral("<p>") + exporting::HtmlText(q.Instructions) + QStringLiteral("</p>"),
         true);
    Text(w, QStringLiteral("generalfeedback"), QString(), true);
    w.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    w.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    w.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    w.writeTextElement(QStringLiteral("idnumber"), QString());
    Text(w, QStringLiteral("correctfeedback"), QStringLiteral("Your answer is correct."), true);
    Text(w, QStringLiteral("partiallycorrectfeedback"), QStringLiteral("Your answer is partially correct."), true);
    Text(w, QStringLiteral("incorrectfeedback"), QStringLiteral("Your answer is incorrect."), true);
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
        const TRect box = q.Label(i)->Box;
        w.writeStartElement(QStringLiteral("drop"));
        w.writeTextElement(QStringLiteral("text"), QStringLiteral("Box %1").arg(i + 1));
        w.writeTextElement(QStringLiteral("no"), QString::number(++no));
        w.writeTextElement(QStringLiteral("choice"), QString::number(text + 1));
        // A box reaching past the canvas starts at its edge: Moodle places
        // drop zones on the background only.
        w.writeTextElement(QStringLiteral("xleft"), QString::number(std::clamp(box.Left, 0, std::max(0, q.CanvasWidth - 1))));
        w.writeTextElement(QStringLiteral("ytop"), QString::number(std::clamp(box.Top, 0, std::max(0, q.CanvasHeight - 1))));
        w.writeEndElement();
    }
    w.writeEndElement(); // question
}

} // namespace

void ExportMoodle(const std::vector<TExportItem>& items, const QString& fileName) {
    if (items.empty())
        throw Exception(QStringLiteral("There is no question to export"));
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("quiz"));
    for (const TExportItem& item : items) {
        if (!item.Question)
            throw Exception(QStringLiteral("There is no question to export"));
        Question(w, item);
    }
    w.writeEndElement();
    w.writeEndDocument();
    exporting::WriteFileAtomically(fileName, xml);
}
