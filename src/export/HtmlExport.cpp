// The web page: one self-contained HTML file that answers the question as the
// viewer does, or the questions of a lesson one at a time. The pictures are
// embedded; the boxes, lines and word lists are built by the page's script
// from the questions' data, always as text.

#include "Export.h"

#include "ExportCommon.h"
#include "platform/Errors.h"
#include "questions/Question.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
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
// text put in is never searched again. The place of @PICTURES@ is left empty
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
        if (name == "PICTURES") {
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
        {"wordsFor", exporting::Tr(QT_TRANSLATE_NOOP("Export", "Words for box %1"))},
        {"position", exporting::Tr(QT_TRANSLATE_NOOP("Export", "Question %1 of %2"))},
        {"questionState", exporting::Tr(QT_TRANSLATE_NOOP("Export", "Question %1, %2: %3"))},
        {"questionDone", exporting::Tr(QT_TRANSLATE_NOOP("Export", "done"))},
        {"questionPart", exporting::Tr(QT_TRANSLATE_NOOP("Export", "%1 of %2 boxes filled"))}};
}

// The language a code page was made for, where it names one: the others
// (Central European, Cyrillic, Western, Baltic) serve many.
QString CodePageLanguage(int codePage) {
    switch (codePage) {
    case 874: return QStringLiteral("th");
    case 932: return QStringLiteral("ja");
    case 936: return QStringLiteral("zh-Hans");
    case 949: return QStringLiteral("ko");
    case 950: return QStringLiteral("zh-Hant");
    case 1253: return QStringLiteral("el");
    case 1254: return QStringLiteral("tr");
    case 1255: return QStringLiteral("he");
    case 1256: return QStringLiteral("ar");
    case 1258: return QStringLiteral("vi");
    default: return {};
    }
}

// +1 when the text's first letter with a direction is written left to right,
// -1 when right to left, 0 when it has none.
int Direction(const QString& text) {
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL: return 1;
        case QChar::DirR:
        case QChar::DirAL: return -1;
        default: break;
        }
    }
    return 0;
}

// The language and direction of a question's texts: its instructions decide
// the direction, then its label texts; a question without letters takes the
// direction of its code page.
struct TTextLanguage {
    QString Lang;
    bool RightToLeft = false;
};

TTextLanguage QuestionLanguage(const TQuestion& q) {
    TTextLanguage language{CodePageLanguage(q.CodePage), false};
    if (language.Lang.isEmpty())
        language.Lang = exporting::ExportLanguage();
    int direction = Direction(q.Instructions);
    for (int i = 0; direction == 0 && i < q.LabelCount(); ++i)
        direction = Direction(q.GetLabelText(i));
    language.RightToLeft = direction < 0 || (direction == 0 && (q.CodePage == 1255 || q.CodePage == 1256));
    return language;
}

QJsonObject QuestionData(const TExportItem& item) {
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
    const TTextLanguage language = QuestionLanguage(q);
    return QJsonObject{
        {"title", item.Name},
        {"instructions", q.Instructions},
        {"lang", language.Lang},
        {"dir", language.RightToLeft ? "rtl" : "ltr"},
        {"pictured", q.Picture.HasGraphic()},
        {"canvas", QJsonObject{{"w", q.CanvasWidth}, {"h", q.CanvasHeight}}},
        {"margins", QJsonObject{{"l", q.LeftMargin}, {"t", q.TopMargin}, {"r", q.RightMargin}, {"b", q.BottomMargin}}},
        {"lineColour", ColorToQColor(q.LineColour).name()},
        {"fillColour", ColorToQColor(q.FillColour).name()},
        {"font", FontData(q)},
        {"labels", labels}};
}

QByteArray PageData(const QJsonArray& questions, const QString& lessonTitle, bool scorm) {
    const QJsonObject data{{"texts", PageTexts()},
                           {"scorm", scorm},
                           {"lesson", lessonTitle.isNull() ? QJsonValue() : QJsonValue(QJsonObject{{"title", lessonTitle}})},
                           {"questions", questions}};
    // Inside a script element only "</script" could end it early; no "<" at
    // all is left in the JSON text.
    QByteArray json = QJsonDocument(data).toJson(QJsonDocument::Compact);
    json.replace("<", "\\u003c");
    return json;
}

QByteArray Attribute(const QString& text) { return text.toHtmlEscaped().toUtf8(); }
QByteArray Text(const char* text) { return exporting::Tr(text).toHtmlEscaped().toUtf8(); }

// The page in parts: text, then a picture's bytes (written in base64), then
// the next part. The last part has no picture.
struct TPagePart {
    QByteArray Text;
    QByteArray Picture;
};
using TPage = std::vector<TPagePart>;

TPage PageParts(const std::vector<TExportItem>& items, const TExportOptions& options, const QString& fileName, bool scorm,
                exporting::TProgressMeter& meter) {
    exporting::RequireItems(items);
    const bool lesson = exporting::IsLesson(items, options);
    QJsonArray questions;
    std::vector<exporting::TWebPicture> pictures;
    exporting::ForEachItem(items, meter, [&](size_t, const TExportItem& item) {
        const TQuestion& q = *item.Question;
        if (q.CanvasWidth <= 0 || q.CanvasHeight <= 0)
            throw Exception(QCoreApplication::translate("Export", "The question's canvas (%1 x %2 pixels) cannot be shown")
                                .arg(q.CanvasWidth)
                                .arg(q.CanvasHeight));
        questions.append(QuestionData(item));
        pictures.push_back(exporting::WebPicture(q));
    });

    const QByteArray style = Resource("page.css");
    const QByteArray script = Resource("page.js");
    // Nothing may be fetched: no connection, no other origin; only this
    // style sheet and script, and pictures carried in the page itself.
    const QByteArray csp = "default-src 'none'; connect-src 'none'; img-src data:; style-src " + CspHash(style) +
                           "; script-src " + CspHash(script) + "; base-uri 'none'; form-action 'none'";
    // The page speaks the language of its (first) question's texts and runs
    // in their direction, so that right-to-left instructions start at the
    // right; its own controls are in the export's language.
    const TTextLanguage language = QuestionLanguage(*items.front().Question);
    const QString uiLanguage = exporting::ExportLanguage();
    const bool uiRightToLeft = QLocale(uiLanguage).textDirection() == Qt::RightToLeft;
    const QString title = lesson ? exporting::LessonTitle(options, fileName) : items.front().Name;
    qsizetype pictureAt = -1;
    const QByteArray page = Fill(Resource("page.html"), {{"CSP", csp},
                                                         {"VERSION", SCENARA_VERSION},
                                                         {"TITLE", Attribute(title)},
                                                         {"LANG", Attribute(language.Lang)},
                                                         {"DIR", language.RightToLeft ? " dir=\"rtl\"" : ""},
                                                         {"UILANG", Attribute(uiLanguage)},
                                                         {"UIDIR", uiRightToLeft ? "rtl" : "ltr"},
                                                         {"LESSON", Text(QT_TRANSLATE_NOOP("Export", "Lesson"))},
                                                         {"PREVIOUS", Text(QT_TRANSLATE_NOOP("Export", "Previous"))},
                                                         {"NEXT", Text(QT_TRANSLATE_NOOP("Export", "Next"))},
                                                         {"LESSONPROGRESS", Text(QT_TRANSLATE_NOOP("Export", "Boxes answered in the lesson"))},
                                                         {"QUESTIONS", Text(QT_TRANSLATE_NOOP("Export", "Questions"))},
                                                         {"RESET", Text(QT_TRANSLATE_NOOP("Export", "Reset"))},
                                                         {"PROGRESS", Text(QT_TRANSLATE_NOOP("Export", "Boxes answered"))},
                                                         {"WORDS", Text(QT_TRANSLATE_NOOP("Export", "Label the diagram using the following words:"))},
                                                         {"STYLE", style},
                                                         {"SCRIPT", script},
                                                         {"DATA", PageData(questions, lesson ? title : QString(), scorm)}},
                                 pictureAt);
    if (pictureAt < 0)
        return {{page, {}}};
    const QByteArray alt = Text(QT_TRANSLATE_NOOP("Export", "Picture of the question"));
    TPage parts;
    QByteArray text = page.left(pictureAt);
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].Bytes.isEmpty())
            continue;
        text += "<img id=\"picture-" + QByteArray::number(qulonglong(i)) + "\" class=\"picture\" alt=\"" + alt +
                "\" src=\"data:" + pictures[i].Mime + ";base64,";
        parts.push_back({text, pictures[i].Bytes});
        text = "\">";
    }
    parts.push_back({text + page.mid(pictureAt), {}});
    return parts;
}

// Base64 in pieces of whole 3-byte groups, so that a large photo is encoded
// straight into the file without a second copy of the page in memory.
constexpr qsizetype kBase64Piece = 3 * 64 * 1024;

QByteArray Join(const TPage& parts, exporting::TProgressMeter& meter) {
    qsizetype size = 0;
    for (const TPagePart& part : parts)
        size += part.Text.size() + (part.Picture.size() + 2) / 3 * 4;
    QByteArray page;
    page.reserve(size);
    for (const TPagePart& part : parts) {
        page += part.Text;
        page += part.Picture.toBase64();
        meter.Within(double(page.size()) / double(std::max<qsizetype>(size, 1)));
    }
    return page;
}

} // namespace

QByteArray exporting::PageBytes(const std::vector<TExportItem>& items, const TExportOptions& options,
                                const QString& fileName, bool scorm, TProgressMeter& meter) {
    const TPage parts = PageParts(items, options, fileName, scorm, meter);
    meter.Begin(int(items.size()), QFileInfo(fileName).fileName());
    return Join(parts, meter);
}

QByteArray HtmlPage(const std::vector<TExportItem>& items, const TExportOptions& options, bool scorm) {
    exporting::TProgressMeter meter(options.Progress, int(items.size()) + 1);
    return exporting::PageBytes(items, options, QString(), scorm, meter);
}

QByteArray HtmlPage(const TExportItem& item, bool scorm) { return HtmlPage(std::vector<TExportItem>{item}, {}, scorm); }

void ExportHtml(const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options) {
    exporting::TProgressMeter meter(options.Progress, int(items.size()) + 1);
    const TPage parts = PageParts(items, options, fileName, false, meter);
    meter.Begin(int(items.size()), QFileInfo(fileName).fileName());
    qint64 total = 0, written = 0;
    for (const TPagePart& part : parts)
        total += part.Text.size() + part.Picture.size();
    exporting::WriteFileAtomically(fileName, [&](QIODevice& out) {
        for (const TPagePart& part : parts) {
            if (out.write(part.Text) != part.Text.size())
                return false;
            written += part.Text.size();
            for (qsizetype at = 0; at < part.Picture.size(); at += kBase64Piece) {
                const qsizetype length = std::min(kBase64Piece, part.Picture.size() - at);
                const QByteArray piece = QByteArray::fromRawData(part.Picture.constData() + at, length).toBase64();
                if (out.write(piece) != piece.size())
                    return false;
                written += length;
                meter.Within(double(written) / double(std::max<qint64>(total, 1)));
            }
        }
        meter.Within(1);
        return true;
    });
}

void ExportHtml(const TExportItem& item, const QString& fileName) { ExportHtml(std::vector<TExportItem>{item}, fileName); }
