// H5P content for H5P.DragQuestion 1.x: h5p.json, content/content.json and
// the background in content/images. A lesson is one H5P.QuestionSet 1.20
// holding one DragQuestion 1.14 per question (the set's own list of the
// versions it may hold names 1.14, and platforms check content against it),
// each with a background of its own. One drop zone per box, one text element
// per label text (a text several boxes share is one element that may be
// placed more than once), and each zone's correct element; the instructions
// are the task's introduction above it. The task area is the canvas with a
// strip below it where the words wait to be dragged. The libraries
// themselves are not bundled: platforms that run H5P have them.
//
// Sizes follow DragQuestion's own styles: the task is drawn with 1 em = 16
// pixels at its natural size and scaled as a whole; a word's element has a
// padding of 0.3 em and a border of 0.1 em on every side around the width
// and height given here, and its text runs 1.25 em a line in the platform's
// font. A dropped word is put 2 pixels in from its zone's top left corner.
// Each zone is made large enough for its own word (centred on the box, kept
// on the canvas), and the box is drawn into the background at the zone's
// size, so that the empty box the pupil sees is the zone.

#include "Export.h"

#include "ExportCommon.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "questions/Question.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QUuid>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kEm = 16.0;
constexpr double kWordChrome = 0.8 * kEm; // padding and border on both sides
constexpr double kLineHeight = 1.25 * kEm;
constexpr double kAlignSpacing = 2;       // DragQuestion's autoAlignSpacing
constexpr int kGap = 8;                   // pixels between words in the strip
// The platforms' fonts (Open Sans in most) run wider than Arial, which
// measures the words here.
constexpr double kFontSlack = 1.15;
constexpr double kTextSlack = 4;

double Rounded(double v) { return std::round(v * 1000) / 1000; }

struct TWordSize {
    double ContentW, ContentH; // the width and height written (em x 16)
    double OuterW() const { return ContentW + kWordChrome; }
    double OuterH() const { return ContentH + kWordChrome; }
};

struct TPlace {
    double X, Y; // pixels of the task area
};

// A word's element at the task's natural size; a word wider than the task
// wraps onto more lines.
TWordSize MeasureWord(const QString& text, double taskWidth) {
    TFont font; // Arial 12 pt: 16 pixels, DragQuestion's 1 em
    font.Size = 12;
    const QSize size = MeasureText(font.ToQFont(96), exporting::OneLine(text));
    const double widest = std::max(taskWidth - 2 * kGap - kWordChrome, kEm);
    const double wanted = std::ceil(size.width() * kFontSlack + kTextSlack);
    const double lines = std::max(1.0, std::ceil(wanted / widest));
    return {std::min(wanted, widest), lines * kLineHeight + 2};
}

// The words laid out in rows below the canvas; returns the strip's height.
int LayOutWords(const std::vector<TWordSize>& words, double width, double top, std::vector<TPlace>& places) {
    double x = kGap, y = top + kGap, rowHeight = 0;
    for (const TWordSize& w : words) {
        if (x > kGap && x + w.OuterW() > width - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += w.OuterW() + kGap;
        rowHeight = std::max(rowHeight, w.OuterH());
    }
    return words.empty() ? 0 : int(std::ceil(y + rowHeight + kGap - top));
}

// The zone of a box: the box grown about its centre to hold its word, moved
// back onto the canvas where it would reach past an edge.
TRect ZoneOf(const TRect& box, const TWordSize& word, int canvasW, int canvasH) {
    const int w = std::max(box.Right - box.Left, int(std::ceil(word.OuterW() + 2 * kAlignSpacing + 1)));
    const int h = std::max(box.Bottom - box.Top, int(std::ceil(word.OuterH() + 2 * kAlignSpacing + 1)));
    const long long cx = (static_cast<long long>(box.Left) + box.Right) / 2;
    const long long cy = (static_cast<long long>(box.Top) + box.Bottom) / 2;
    const int left = int(std::clamp<long long>(cx - w / 2, 0, std::max(0, canvasW - w)));
    const int top = int(std::clamp<long long>(cy - h / 2, 0, std::max(0, canvasH - h)));
    return TRect{left, top, left + std::min(w, canvasW), top + std::min(h, canvasH)};
}

QJsonArray Indexes(const std::vector<int>& values) {
    QJsonArray a;
    for (int v : values)
        a.append(QString::number(v));
    return a;
}

// Platforms give every piece of content inside another one an id of its own;
// these are made from the question, so the same export gives the same ids.
QString SubContentId(const QString& name, int index) {
    static const QUuid space = QUuid::fromString(QStringLiteral("{6e0d6a43-27c1-4c2c-9d2a-3f3c1c4a9e51}"));
    return QUuid::createUuidV5(space, name + QLatin1Char('/') + QString::number(index)).toString(QUuid::WithoutBraces);
}

QJsonObject Dependency(const char* machineName, int major, int minor) {
    return QJsonObject{{"machineName", machineName}, {"majorVersion", major}, {"minorVersion", minor}};
}

QString T(const char* text) { return exporting::Tr(text); }

// Every text of DragQuestion's that a platform would otherwise show in
// English; {num}, {total}, :num and :total are filled in by the player.
void AddPlayerTexts(QJsonObject& content) {
    content["scoreShow"] = T(QT_TRANSLATE_NOOP("Export", "Check"));
    content["submit"] = T(QT_TRANSLATE_NOOP("Export", "Submit"));
    content["tryAgain"] = T(QT_TRANSLATE_NOOP("Export", "Retry"));
    content["scoreExplanation"] =
        T(QT_TRANSLATE_NOOP("Export", "Correct answers give +1 point. Incorrect answers give -1 point. The lowest possible score is 0."));
    content["localize"] = QJsonObject{{"fullscreen", T(QT_TRANSLATE_NOOP("Export", "Fullscreen"))},
                                      {"exitFullscreen", T(QT_TRANSLATE_NOOP("Export", "Exit fullscreen"))}};
    content["grabbablePrefix"] = T(QT_TRANSLATE_NOOP("Export", "Word {num} of {total}."));
    content["grabbableSuffix"] = T(QT_TRANSLATE_NOOP("Export", "Placed in box {num}."));
    content["dropzonePrefix"] = T(QT_TRANSLATE_NOOP("Export", "Box {num} of {total}."));
    content["noDropzone"] = T(QT_TRANSLATE_NOOP("Export", "In no box."));
    content["tipLabel"] = T(QT_TRANSLATE_NOOP("Export", "Show tip."));
    content["tipAvailable"] = T(QT_TRANSLATE_NOOP("Export", "Tip available"));
    content["correctAnswer"] = T(QT_TRANSLATE_NOOP("Export", "Correct answer"));
    content["wrongAnswer"] = T(QT_TRANSLATE_NOOP("Export", "Wrong answer"));
    content["feedbackHeader"] = T(QT_TRANSLATE_NOOP("Export", "Feedback"));
    content["scoreBarLabel"] = T(QT_TRANSLATE_NOOP("Export", "You got :num out of :total points"));
    content["scoreExplanationButtonLabel"] = T(QT_TRANSLATE_NOOP("Export", "Show score explanation"));
    content["a11yCheck"] = T(QT_TRANSLATE_NOOP(
        "Export", "Check the answers. The responses will be marked as correct, incorrect, or unanswered."));
    content["a11yRetry"] = T(QT_TRANSLATE_NOOP("Export", "Retry the task. Reset all responses and start the task over again."));
}

// One question as DragQuestion's parameters, its background written to
// imagePath (inside content/). idSeed makes the ids of its words.
struct TDragQuestion {
    QJsonObject Params;
    exporting::TEncodedImage Image;
};

TDragQuestion DragQuestion(const TExportItem& item, const QString& imageName, const QString& idSeed) {
    const TQuestion& q = *item.Question;
    const exporting::TWordChoices words = exporting::WordChoices(q);
    const int canvasW = q.CanvasWidth, canvasH = q.CanvasHeight;

    std::vector<TWordSize> sizes;
    for (const QString& text : words.Texts)
        sizes.push_back(MeasureWord(text, canvasW));
    std::vector<TPlace> places;
    const int strip = LayOutWords(sizes, canvasW, canvasH, places);
    const double taskW = canvasW, taskH = double(canvasH) + strip;

    // The zones, and the boxes drawn at their size.
    std::vector<TRect> zoneOfLabel;
    for (int i = 0; i < q.LabelCount(); ++i) {
        const int text = words.TextOfLabel[size_t(i)];
        const TRect box = q.Label(i)->Box;
        zoneOfLabel.push_back(text < 0 ? box : ZoneOf(box, sizes[size_t(text)], canvasW, canvasH));
    }
    const QImage canvas = exporting::Background(q, zoneOfLabel);
    QImage background(canvas.width(), int(taskH), QImage::Format_RGB32);
    background.fill(Qt::white);
    {
        QPainter p(&background);
        p.drawImage(0, 0, canvas);
    }
    TDragQuestion out;
    out.Image = exporting::EncodeBackground(q, background);

    std::vector<int> allZones;
    QJsonArray zones;
    for (int i = 0; i < q.LabelCount(); ++i) {
        const int text = words.TextOfLabel[size_t(i)];
        if (text < 0)
            continue; // a box without a word can never be filled
        const TRect zone = zoneOfLabel[size_t(i)];
        allZones.push_back(int(zones.size()));
        zones.append(QJsonObject{
            {"label", T(QT_TRANSLATE_NOOP("Export", "Box %1")).arg(i + 1)},
            {"showLabel", false},
            {"x", Rounded(zone.Left / taskW * 100)},
            {"y", Rounded(zone.Top / taskH * 100)},
            {"width", Rounded((static_cast<double>(zone.Right) - zone.Left) / kEm)},
            {"height", Rounded((static_cast<double>(zone.Bottom) - zone.Top) / kEm)},
            {"correctElements", Indexes({text})},
            {"backgroundOpacity", 0},
            {"tipsAndFeedback", QJsonObject{{"tip", ""}, {"feedbackOnCorrect", ""}, {"feedbackOnIncorrect", ""}}},
            {"single", true},
            {"autoAlign", true}});
    }
    QJsonArray elements;
    for (size_t t = 0; t < words.Texts.size(); ++t) {
        const TPlace& place = places[t];
        elements.append(QJsonObject{
            {"type", QJsonObject{{"library", "H5P.AdvancedText 1.1"},
                                 {"params", QJsonObject{{"text", QStringLiteral("<p>") +
                                                                     exporting::OneLine(words.Texts[t]).toHtmlEscaped() +
                                                                     QStringLiteral("</p>")}}},
                                 {"subContentId", SubContentId(idSeed, int(t))},
                                 {"metadata", QJsonObject{{"contentType", "Text"},
                                                          {"license", "U"},
                                                          {"title", exporting::OneLine(words.Texts[t])}}}}},
            {"x", Rounded(place.X / taskW * 100)},
            {"y", Rounded(place.Y / taskH * 100)},
            {"width", Rounded(sizes[t].ContentW / kEm)},
            {"height", Rounded(sizes[t].ContentH / kEm)},
            {"dropZones", Indexes(allZones)},
            {"backgroundOpacity", 100},
            {"multiple", words.Uses[t] > 1}});
    }
    const QString imagePath = QStringLiteral("images/") + imageName + QLatin1Char('.') + out.Image.Extension;
    QJsonObject settings{{"background", QJsonObject{{"path", imagePath},
                                                    {"mime", out.Image.Mime},
                                                    {"copyright", QJsonObject{{"license", "U"}}},
                                                    {"width", int(taskW)},
                                                    {"height", int(taskH)}}},
                         {"size", QJsonObject{{"width", int(taskW)}, {"height", int(taskH)}}}};
    // The instructions stand above the task, where DragQuestion shows its
    // introduction, rather than over the picture.
    if (!q.Instructions.isEmpty())
        settings["questionTitle"] = exporting::HtmlText(q.Instructions);
    out.Params = QJsonObject{
        {"question", QJsonObject{{"settings", settings}, {"task", QJsonObject{{"elements", elements}, {"dropZones", zones}}}}},
        {"overallFeedback", QJsonArray{QJsonObject{{"from", 0}, {"to", 100}, {"feedback", ""}}}},
        {"behaviour", QJsonObject{{"enableRetry", true},
                                  {"enableCheckButton", true},
                                  {"singlePoint", false},
                                  {"applyPenalties", true},
                                  {"enableScoreExplanation", true},
                                  {"dropZoneHighlighting", "dragging"},
                                  {"autoAlignSpacing", kAlignSpacing},
                                  {"enableFullScreen", false},
                                  {"showScorePoints", true},
                                  {"showTitle", !q.Instructions.isEmpty()}}}};
    AddPlayerTexts(out.Params);
    return out;
}

// The texts of QuestionSet's navigation, results and buttons in the export's
// language; @current, @total, %d, %total, @finals and @totals are filled in
// by the player.
QJsonObject SetTexts() {
    return QJsonObject{{"prevButton", T(QT_TRANSLATE_NOOP("Export", "Previous question"))},
                       {"nextButton", T(QT_TRANSLATE_NOOP("Export", "Next question"))},
                       {"finishButton", T(QT_TRANSLATE_NOOP("Export", "Finish"))},
                       {"submitButton", T(QT_TRANSLATE_NOOP("Export", "Submit"))},
                       {"textualProgress", T(QT_TRANSLATE_NOOP("Export", "Question: @current of @total questions"))},
                       {"jumpToQuestion", T(QT_TRANSLATE_NOOP("Export", "Question %d of %total"))},
                       {"questionLabel", T(QT_TRANSLATE_NOOP("Export", "Question"))},
                       {"readSpeakerProgress", T(QT_TRANSLATE_NOOP("Export", "Question @current of @total"))},
                       {"unansweredText", T(QT_TRANSLATE_NOOP("Export", "Unanswered"))},
                       {"answeredText", T(QT_TRANSLATE_NOOP("Export", "Answered"))},
                       {"currentQuestionText", T(QT_TRANSLATE_NOOP("Export", "Current question"))},
                       {"navigationLabel", T(QT_TRANSLATE_NOOP("Export", "Questions"))},
                       {"questionSetInstruction", T(QT_TRANSLATE_NOOP("Export", "Choose question to display"))}};
}

QJsonObject EndGame() {
    return QJsonObject{{"showResultPage", true},
                       {"showSolutionButton", true},
                       {"showRetryButton", true},
                       {"noResultMessage", T(QT_TRANSLATE_NOOP("Export", "Finished"))},
                       {"message", T(QT_TRANSLATE_NOOP("Export", "Your result:"))},
                       {"scoreBarLabel", T(QT_TRANSLATE_NOOP("Export", "You got @finals out of @totals points"))},
                       {"overallFeedback", QJsonArray{QJsonObject{{"from", 0}, {"to", 100}, {"feedback", ""}}}},
                       {"solutionButtonText", T(QT_TRANSLATE_NOOP("Export", "Show solution"))},
                       {"retryButtonText", T(QT_TRANSLATE_NOOP("Export", "Retry"))},
                       {"finishButtonText", T(QT_TRANSLATE_NOOP("Export", "Finish"))},
                       {"submitButtonText", T(QT_TRANSLATE_NOOP("Export", "Submit"))},
                       {"showAnimations", false},
                       {"skippable", false},
                       {"skipButtonText", T(QT_TRANSLATE_NOOP("Export", "Skip video"))}};
}

QJsonObject H5pJson(const QString& title, const char* mainLibrary, const QJsonArray& dependencies) {
    return QJsonObject{{"title", title},
                       {"language", exporting::ExportLanguage()},
                       {"mainLibrary", mainLibrary},
                       {"embedTypes", QJsonArray{"iframe"}},
                       {"license", "U"},
                       {"preloadedDependencies", dependencies}};
}

} // namespace

void ExportH5p(const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options) {
    exporting::RequireItems(items);
    // Steps: each question's background and parameters, the archive written.
    exporting::TProgressMeter meter(options.Progress, int(items.size()) + 1);
    exporting::TZipWriter zip;
    if (!exporting::IsLesson(items, options)) {
        const TExportItem& item = items.front();
        meter.Begin(0, item.Name);
        const TDragQuestion question = DragQuestion(item, QStringLiteral("background"), item.Name);
        const QString path = question.Params["question"].toObject()["settings"].toObject()["background"].toObject()["path"].toString();
        zip.Add(QStringLiteral("h5p.json"),
                QJsonDocument(H5pJson(item.Name, "H5P.DragQuestion",
                                      QJsonArray{Dependency("H5P.DragQuestion", 1, 14), Dependency("H5P.AdvancedText", 1, 1)}))
                    .toJson());
        zip.Add(QStringLiteral("content/content.json"), QJsonDocument(question.Params).toJson());
        zip.Add(QStringLiteral("content/") + path, question.Image.Bytes, false);
    } else {
        const QString title = exporting::LessonTitle(options, fileName);
        QJsonArray questions;
        exporting::ForEachItem(items, meter, [&](size_t i, const TExportItem& item) {
            const QString seed = title + QLatin1Char('/') + QString::number(i) + QLatin1Char('/') + item.Name;
            const TDragQuestion question = DragQuestion(item, QStringLiteral("background-%1").arg(i + 1), seed);
            const QString path =
                question.Params["question"].toObject()["settings"].toObject()["background"].toObject()["path"].toString();
            zip.Add(QStringLiteral("content/") + path, question.Image.Bytes, false);
            questions.append(QJsonObject{{"library", "H5P.DragQuestion 1.14"},
                                         {"params", question.Params},
                                         {"subContentId", SubContentId(seed, -1)},
                                         {"metadata", QJsonObject{{"contentType", "Drag and Drop"},
                                                                  {"license", "U"},
                                                                  {"title", item.Name}}}});
        });
        const QJsonObject content{
            {"introPage", QJsonObject{{"showIntroPage", false},
                                      {"title", title},
                                      {"introduction", ""},
                                      {"startButtonText", T(QT_TRANSLATE_NOOP("Export", "Start"))}}},
            {"progressType", items.size() > 12 ? "textual" : "dots"},
            {"passPercentage", 50},
            {"questions", questions},
            {"texts", SetTexts()},
            {"disableBackwardsNavigation", false},
            {"randomQuestions", false},
            {"endGame", EndGame()},
            {"override", QJsonObject{{"checkButton", true}}}};
        zip.Add(QStringLiteral("h5p.json"),
                QJsonDocument(H5pJson(title, "H5P.QuestionSet",
                                      QJsonArray{Dependency("H5P.QuestionSet", 1, 20), Dependency("H5P.DragQuestion", 1, 14),
                                                 Dependency("H5P.AdvancedText", 1, 1)}))
                    .toJson());
        zip.Add(QStringLiteral("content/content.json"), QJsonDocument(content).toJson());
    }
    meter.Begin(int(items.size()), QFileInfo(fileName).fileName());
    zip.Write(fileName, &meter);
}

void ExportH5p(const TExportItem& item, const QString& fileName) { ExportH5p(std::vector<TExportItem>{item}, fileName); }
