// H5P content for H5P.DragQuestion 1.x: h5p.json, content/content.json and
// the background in content/images. One drop zone per box (position in
// percent of the task area, size in em of 16 pixels), one text element per
// label text, and each zone's correct element; the instructions are a
// text that stays in place. The task area is the canvas
// with a strip below it where the words wait to be dragged. The libraries
// themselves are not bundled: platforms that run H5P have them.

#include "Export.h"

#include "ExportCommon.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "questions/Question.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kEm = 16.0;
constexpr int kGap = 8;          // pixels between words in the strip
constexpr double kWordPadding = 12; // pixels around a word's text

double Rounded(double v) { return std::round(v * 1000) / 1000; }

struct TWordPlace {
    double X, Y, W, H; // pixels
};

// The words laid out in rows below the canvas; returns the strip's height.
int LayOutWords(const std::vector<QString>& texts, int width, int top, std::vector<TWordPlace>& places) {
    TFont font; // the platform draws the words in its own style; Arial 12 pt measures them
    font.Size = 12;
    const QFont qfont = font.ToQFont(96);
    double x = kGap, y = top + kGap, rowHeight = 0;
    for (const QString& text : texts) {
        const QSize size = MeasureText(qfont, exporting::OneLine(text));
        const double w = std::min<double>(size.width() + 2 * kWordPadding, std::max(width - 2 * kGap, 1));
        const double h = size.height() + kWordPadding;
        if (x > kGap && x + w > width - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y, w, h});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    return texts.empty() ? 0 : int(std::ceil(y + rowHeight + kGap)) - top;
}

QJsonArray Indexes(const std::vector<int>& values) {
    QJsonArray a;
    for (int v : values)
        a.append(QString::number(v));
    return a;
}

// The texts H5P shows around the question (buttons, screen-reader texts), in
// the editor's language; {num}, {total}, :num and :total are H5P's own
// placeholders.
QJsonObject ButtonTexts() {
    static const std::pair<const char*, const char*> texts[] = {
        {"scoreShow", QT_TRANSLATE_NOOP("Export", "Check")},
        {"submit", QT_TRANSLATE_NOOP("Export", "Submit")},
        {"tryAgain", QT_TRANSLATE_NOOP("Export", "Retry")},
        {"scoreExplanation", QT_TRANSLATE_NOOP("Export", "Correct answers give +1 point. Incorrect answers give -1 "
                                                         "point. The lowest possible score is 0.")},
        {"grabbablePrefix", QT_TRANSLATE_NOOP("Export", "Word {num} of {total}.")},
        {"grabbableSuffix", QT_TRANSLATE_NOOP("Export", "Placed in box {num}.")},
        {"dropzonePrefix", QT_TRANSLATE_NOOP("Export", "Box {num} of {total}.")},
        {"noDropzone", QT_TRANSLATE_NOOP("Export", "In no box.")},
        {"tipLabel", QT_TRANSLATE_NOOP("Export", "Show tip.")},
        {"tipAvailable", QT_TRANSLATE_NOOP("Export", "Tip available")},
        {"correctAnswer", QT_TRANSLATE_NOOP("Export", "Correct answer")},
        {"wrongAnswer", QT_TRANSLATE_NOOP("Export", "Wrong answer")},
        {"feedbackHeader", QT_TRANSLATE_NOOP("Export", "Feedback")},
        {"scoreBarLabel", QT_TRANSLATE_NOOP("Export", "You got :num out of :total points")},
        {"scoreExplanationButtonLabel", QT_TRANSLATE_NOOP("Export", "Show score explanation")},
        {"a11yCheck", QT_TRANSLATE_NOOP("Export", "Check the answers. The responses will be marked as correct, "
                                                  "incorrect, or unanswered.")},
        {"a11yRetry", QT_TRANSLATE_NOOP("Export", "Retry the task. Reset all responses and start the task over "
                                                  "again.")},
    };
    QJsonObject out;
    for (const auto& [key, text] : texts)
        out.insert(QLatin1String(key), QCoreApplication::translate("Export", text));
    out.insert(QLatin1String("localize"),
               QJsonObject{{"fullscreen", QCoreApplication::translate("Export", "Fullscreen")},
                           {"exitFullscreen", QCoreApplication::translate("Export", "Exit fullscreen")}});
    return out;
}

} // namespace

void ExportH5p(const TExportItem& item, const QString& fileName) {
    if (!item.Question)
        throw Exception(QCoreApplication::translate("Export", "There is no question to export"));
    const TQuestion& q = *item.Question;
    const QImage canvas = exporting::Background(q);
    const exporting::TWordChoices words = exporting::WordChoices(q);

    std::vector<TWordPlace> places;
    const int strip = LayOutWords(words.Texts, canvas.width(), canvas.height(), places);
    const double taskW = canvas.width(), taskH = canvas.height() + strip;
    QImage background(canvas.width(), int(taskH), QImage::Format_RGB32);
    background.fill(Qt::white);
    {
        QPainter p(&background);
        p.drawImage(0, 0, canvas);
    }
    const exporting::TEncodedImage image = exporting::EncodeBackground(q, background);

    std::vector<int> zoneOfLabel(size_t(q.LabelCount()), -1);
    std::vector<int> allZones;
    QJsonArray zones;
    for (int i = 0; i < q.LabelCount(); ++i) {
        const int text = words.TextOfLabel[size_t(i)];
        if (text < 0)
            continue; // a box without a word can never be filled
        const TRect box = q.Label(i)->Box;
        zoneOfLabel[size_t(i)] = int(zones.size());
        allZones.push_back(int(zones.size()));
        zones.append(QJsonObject{
            {"label", QCoreApplication::translate("Export", "Box %1").arg(i + 1)},
            {"showLabel", false},
            {"x", Rounded(box.Left / taskW * 100)},
            {"y", Rounded(box.Top / taskH * 100)},
            {"width", Rounded((static_cast<double>(box.Right) - box.Left) / kEm)},
            {"height", Rounded((static_cast<double>(box.Bottom) - box.Top) / kEm)},
            {"correctElements", Indexes({text})},
            {"backgroundOpacity", 0},
            {"tipsAndFeedback", QJsonObject{{"tip", ""}, {"feedbackOnCorrect", ""}, {"feedbackOnIncorrect", ""}}},
            {"single", true},
            {"autoAlign", true}});
    }
    QJsonArray elements;
    for (size_t t = 0; t < words.Texts.size(); ++t) {
        const TWordPlace& place = places[t];
        elements.append(QJsonObject{
            {"type", QJsonObject{{"library", "H5P.AdvancedText 1.1"},
                                 {"params", QJsonObject{{"text", QStringLiteral("<p>") +
                                                                     exporting::OneLine(words.Texts[t]).toHtmlEscaped() +
                                                                     QStringLiteral("</p>")}}}}},
            {"x", Rounded(place.X / taskW * 100)},
            {"y", Rounded(place.Y / taskH * 100)},
            {"width", Rounded(place.W / kEm)},
            {"height", Rounded(place.H / kEm)},
            {"dropZones", Indexes(allZones)},
            {"backgroundOpacity", 100},
            {"multiple", words.Uses[t] > 1}});
    }
    // The instructions: a text that cannot be dragged (no drop zones), in the
    // band above the picture where the viewer shows them. It comes after the
    // words, so that element n is still the n-th word.
    if (!q.Instructions.isEmpty()) {
        elements.append(QJsonObject{
            {"type", QJsonObject{{"library", "H5P.AdvancedText 1.1"},
                                 {"params", QJsonObject{{"text", QStringLiteral("<p>") + exporting::HtmlText(q.Instructions) +
                                                                     QStringLiteral("</p>")}}}}},
            {"x", Rounded(10 / taskW * 100)},
            {"y", 0},
            {"width", Rounded(std::max(taskW - 20, 1.0) / kEm)},
            {"height", Rounded(std::max(q.TopMargin, 20) / kEm)},
            {"dropZones", QJsonArray{}},
            {"backgroundOpacity", 0},
            {"multiple", false}});
    }
    const QJsonObject buttonTexts = ButtonTexts();
    const QString imagePath = QStringLiteral("images/background.") + image.Extension;
    QJsonObject content{
        {"question",
         QJsonObject{{"settings",
                      QJsonObject{{"background", QJsonObject{{"path", imagePath},
                                                             {"mime", image.Mime},
                                                             {"copyright", QJsonObject{{"license", "U"}}},
                                                             {"width", int(taskW)},
                                                             {"height", int(taskH)}}},
                                  {"size", QJsonObject{{"width", int(taskW)}, {"height", int(taskH)}}}}},
                     {"task", QJsonObject{{"elements", elements}, {"dropZones", zones}}}}},
        {"overallFeedback", QJsonArray{QJsonObject{{"from", 0}, {"to", 100}, {"feedback", ""}}}},
        {"behaviour", QJsonObject{{"enableRetry", true},
                                  {"enableCheckButton", true},
                                  {"singlePoint", false},
                                  {"applyPenalties", true},
                                  {"enableScoreExplanation", true},
                                  {"dropZoneHighlighting", "dragging"},
                                  {"autoAlignSpacing", 2},
                                  {"enableFullScreen", false},
                                  {"showScorePoints", true},
                                  {"showTitle", true}}},
};
    for (auto text = buttonTexts.begin(); text != buttonTexts.end(); ++text)
        content.insert(text.key(), text.value());
    const QJsonObject h5p{
        {"title", item.Name},
        {"language", "und"},
        {"mainLibrary", "H5P.DragQuestion"},
        {"embedTypes", QJsonArray{"iframe"}},
        {"license", "U"},
        {"preloadedDependencies",
         QJsonArray{QJsonObject{{"machineName", "H5P.DragQuestion"}, {"majorVersion", 1}, {"minorVersion", 14}},
                    QJsonObject{{"machineName", "H5P.AdvancedText"}, {"majorVersion", 1}, {"minorVersion", 1}}}}};

    exporting::TZipWriter zip;
    zip.Add(QStringLiteral("h5p.json"), QJsonDocument(h5p).toJson());
    zip.Add(QStringLiteral("content/content.json"), QJsonDocument(content).toJson());
    zip.Add(QStringLiteral("content/") + imagePath, image.Bytes, false);
    zip.Write(fileName);
}
