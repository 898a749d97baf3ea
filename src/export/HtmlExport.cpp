// The web page: one self-contained HTML file that answers the question as the
// viewer does. The picture is embedded; the boxes, lines and word list are
// built by the page's script from the question's data, always as text.

#include "Export.h"

#include "ExportCommon.h"
#include "platform/Errors.h"
#include "questions/Question.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

static void InitPageResources() { Q_INIT_RESOURCE(export); }

namespace {

QByteArray Resource(const char* name) {
    InitPageResources();
    QFile file(QStringLiteral(":/export/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QCoreApplication::translate("Export", "The page template %1 is missing").arg(QLatin1String(name)));
    return file.readAll();
}

// The template with each @NAME@ replaced, in one pass from left to right:
// text put in is never searched again. The place of @PICTURE@ is left empty
// and given back in pictureAt.
QByteArray Fill(const QByteArray& page, const std::map<QByteArray, QByteArray>& values, qsizetype& pictureAt) {
    QByteArray out;
    out.reserve(page.size() + 64 * 1024);
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = page.indexOf('@', at);
        const qsizetype close = open < 0 ? -1 : page.indexOf('@', open + 1);
        if (close < 0) {
            out.append(page.mid(at));
            return out;
        }
        const QByteArray name = page.mid(open + 1, close - open - 1);
        if (name == "PICTURE") {
            out.append(page.mid(at, open - at));
            pictureAt = out.size();
            at = close + 1;
            continue;
        }
        const auto value = values.find(name);
        if (value == values.end()) {
            out.append(page.mid(at, close - at));
            at = close;
            continue;
        }
        out.append(page.mid(at, open - at));
        out.append(value->second);
        at = close + 1;
    }
}

QByteArray CspHash(const QByteArray& text) {
    return "'sha256-" + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64() + "'";
}

// The label font's family for CSS, with the metric-compatible families that
// stand in for the Windows fonts where those are missing.
QString CssFamily(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    QString family = QLatin1Char('"') + quoted + QLatin1Char('"');
    const QString lower = name.toLower();
    if (lower == QLatin1String("arial") || lower == QLatin1String("helvetica"))
        family += QStringLiteral(", \"Liberation Sans\", sans-serif");
    else if (lower == QLatin1String("times new roman"))
        family += QStringLiteral(", \"Liberation Serif\", serif");
    else if (lower == QLatin1String("courier new"))
        family += QStringLiteral(", \"Liberation Mono\", monospace");
    else if (lower == QLatin1String("tahoma"))
        family += QStringLiteral(", \"Wine Tahoma\", \"DejaVu Sans\", sans-serif");
    else
        family += QStringLiteral(", sans-serif");
    return family;
}

QJsonObject FontData(const TQuestion& question) {
    const TFont& font = question.LabelFont;
    const int ppi = question.PixelsPerInch();
    const int px = std::max(1, std::abs(font.Height(ppi)));
    // Line height as the view measures text: the font's height over its size.
    const QFont qfont = font.ToQFont(ppi);
    const double lineHeight = QFontMetricsF(qfont).height() / px;
    return QJsonObject{{"family", CssFamily(font.Name)},
                       {"px", px},
                       {"lineHeight", std::round(lineHeight * 1000) / 1000},
                       {"bold", bool(font.Style & fsBold)},
                       {"italic", bool(font.Style & fsItalic)},
                       {"underline", bool(font.Style & fsUnderline)},
                       {"strike", bool(font.Style & fsStrikeOut)},
                       {"colour", ColorToQColor(font.Color).name()}};
}

// The texts the page shows or gives screen readers, in the export's language.
QJsonObject PageTexts() {
    return QJsonObject{
        {"box", exporting::Tr(QT_TRANSLATE_NOOP("Export", "Box %1 of %2"))},
        {"empty", exporting::Tr(QT_TRANSLATE_NOOP("Export", "%1, empty"))},
        {"answered", exporting::Tr(QT_TRANSLATE_NOOP("Export", "%1: %2"))},
        {"progress", exporting::Tr(QT_TRANSLATE_NOOP("Export", "%1 of %2"))},
        {"wordsFor", exporting::Tr(QT_TRANSLATE_NOOP("Export", "Words for box %1"))}};
}

QByteArray PageData(const TExportItem& item, bool scorm) {
    const TQuestion& q = *item.Question;
    QJsonArray labels;
    for (const TLabelEntry& entry : q.Labels) {
        if (!entry.Spot)
            continue;
        const TLabel& s = *entry.Spot;
        labels.append(QJsonObject{{"text", exporting::OneLine(s.Text)},
                                  {"box", QJsonArray{s.Box.Left, s.Box.Top, s.Box.Right, s.Box.Bottom}},
                                  {"target", QJsonArray{s.Target.X, s.Target.Y}}});
    }
    const QJsonObject data{
        {"title", item.Name},
        {"instructions", q.Instructions},
        {"canvas", QJsonObject{{"w", q.CanvasWidth}, {"h", q.CanvasHeight}}},
        {"margins", QJsonObject{{"l", q.LeftMargin}, {"t", q.TopMargin}, {"r", q.RightMargin}, {"b", q.BottomMargin}}},
        {"lineColour", ColorToQColor(q.LineColour).name()},
        {"fillColour", ColorToQColor(q.FillColour).name()},
        {"font", FontData(q)},
        {"labels", labels},
        {"texts", PageTexts()},
        {"scorm", scorm}};
    // Inside a script element only "</script" could end it early; no "<" at
    // all is left in the JSON text.
    QByteArray json = QJsonDocument(data).toJson(QJsonDocument::Compact);
    json.replace("<", "\\u003c");
    return json;
}

} // namespace

namespace {

// The page in three parts: everything before the picture's base64 bytes, the
// picture itself (not yet encoded) and everything after. A page without a
// picture is all in Head.
struct TPageParts {
    QByteArray Head;
    QByteArray Picture;
    QByteArray Tail;
};

TPageParts PageParts(const TExportItem& item, bool scorm) {
    if (!item.Question)
        throw Exception(QCoreApplication::translate("Export", "There is no question to export"));
    const TQuestion& q = *item.Question;
    if (q.CanvasWidth <= 0 || q.CanvasHeight <= 0)
        throw Exception(QCoreApplication::translate("Export", "The question's canvas (%1 x %2 pixels) cannot be shown")
                            .arg(q.CanvasWidth)
                            .arg(q.CanvasHeight));
    const QByteArray style = Resource("page.css");
    const QByteArray script = Resource("page.js");
    // Nothing may be fetched: no connection, no other origin; only this
    // style sheet and script, and pictures carried in the page itself.
    const QByteArray csp = "default-src 'none'; connect-src 'none'; img-src data:; style-src " + CspHash(style) +
                           "; script-src " + CspHash(script) + "; base-uri 'none'; form-action 'none'";
    qsizetype pictureAt = -1;
    const QByteArray page = Fill(Resource("page.html"), {{"CSP", csp},
                                                         {"VERSION", SCENARA_VERSION},
                                                         {"TITLE", item.Name.toHtmlEscaped().toUtf8()},
                                                         {"LANG", exporting::ExportLanguage().toHtmlEscaped().toUtf8()},
                                                         {"RESET", exporting::Tr(QT_TRANSLATE_NOOP("Export", "Reset")).toHtmlEscaped().toUtf8()},
                                                         {"PROGRESS", exporting::Tr(QT_TRANSLATE_NOOP("Export", "Boxes answered")).toHtmlEscaped().toUtf8()},
                                                         {"WORDS", exporting::Tr(QT_TRANSLATE_NOOP("Export", "Label the diagram using the following words:"))
                                                                       .toHtmlEscaped()
                                                                       .toUtf8()},
                                                         {"STYLE", style},
                                                         {"SCRIPT", script},
                                                         {"DATA", PageData(item, scorm)}},
                                 pictureAt);

    const exporting::TWebPicture picture = exporting::WebPicture(q);
    if (picture.Bytes.isEmpty() || pictureAt < 0)
        return {page, {}, {}};
    const QByteArray alt = exporting::Tr(QT_TRANSLATE_NOOP("Export", "Picture of the question")).toHtmlEscaped().toUtf8();
    return {page.left(pictureAt) + "<img id=\"picture\" class=\"picture\" alt=\"" + alt + "\" src=\"data:" + picture.Mime +
                ";base64,",
            picture.Bytes, "\">" + page.mid(pictureAt)};
}

// Base64 in pieces of whole 3-byte groups, so that a large photo is encoded
// straight into the file without a second copy of the page in memory.
constexpr qsizetype kBase64Piece = 3 * 64 * 1024;

} // namespace

QByteArray HtmlPage(const TExportItem& item, bool scorm) {
    const TPageParts parts = PageParts(item, scorm);
    return parts.Head + parts.Picture.toBase64() + parts.Tail;
}

void ExportHtml(const TExportItem& item, const QString& fileName) {
    const TPageParts parts = PageParts(item, false);
    exporting::WriteFileAtomically(fileName, [&parts](QIODevice& out) {
        if (out.write(parts.Head) != parts.Head.size())
            return false;
        for (qsizetype at = 0; at < parts.Picture.size(); at += kBase64Piece) {
            const QByteArray piece =
                QByteArray::fromRawData(parts.Picture.constData() + at, std::min(kBase64Piece, parts.Picture.size() - at))
                    .toBase64();
            if (out.write(piece) != piece.size())
                return false;
        }
        return out.write(parts.Tail) == parts.Tail.size();
    });
}
