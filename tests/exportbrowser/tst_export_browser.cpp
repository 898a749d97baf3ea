// The exported web page answered in headless Chromium: by mouse and by
// keyboard, a wrong word, Reset, the boxes' places at a phone's width, no
// request leaving the page, texts shown as text, and the SCORM calls of the
// page inside a host that records them.

#include "ExportFixtures.h"
#include "export/Export.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <cstdio>

using exportfixtures::TQuestionFixture;

namespace {

const QString kEscape = QStringLiteral("<img src=x onerror=alert(1)>");

// Runs the driver and returns what it reported.
QJsonObject Drive(const QStringList& args) {
    // Starts python3 on the BROWSER_DRIVER script with the given arguments and waits up to 240000
    // ms, four minutes. Every failure path returns an empty object, so callers only need to check
    // isEmpty().
    QProcess driver;
    // Separate channels keep the driver's stderr diagnostics out of the stdout text that is parsed
    // as JSON.
    driver.setProcessChannelMode(QProcess::SeparateChannels);
    driver.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(BROWSER_DRIVER)} + args);
    if (!driver.waitForFinished(240000)) {
        // On timeout the process is killed and then awaited, so QProcess is not destroyed while
        // the child still runs.
        driver.kill();
        driver.waitForFinished();
        qWarning("the browser driver did not finish");
        return {};
    }
    const QByteArray err = driver.readAllStandardError();
    // A crash or a non-zero exit code discards stdout entirely; only stderr is shown in the
    // warning.
    if (driver.exitStatus() != QProcess::NormalExit || driver.exitCode() != 0) {
        qWarning("browser driver failed (%d): %s", driver.exitCode(), err.constData());
        return {};
    }
    // A parse error only warns. doc.object() of an invalid document, or of one whose top level is
    // an array, is empty, so the caller still sees an empty report.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(driver.readAllStandardOutput(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("browser driver output is no JSON: %s", qPrintable(error.errorString()));
    return doc.object();
}

// An index past the array's end yields an undefined value, so these helpers read an empty string,
// false or 0 instead of stopping the test.
QJsonArray Boxes(const QJsonObject& state) { return state.value("boxes").toArray(); }
QString BoxLabel(const QJsonObject& state, int i) { return Boxes(state).at(i).toObject().value("label").toString(); }
bool BoxShown(const QJsonObject& state, int i) { return Boxes(state).at(i).toObject().value("shown").toBool(); }
int Now(const QJsonObject& state) { return state.value("now").toInt(); }

} // namespace

// A single browser run in initTestCase fills Page. Most slots only read one named snapshot from
// it, so their order does not matter. The overlap, SCORM and screenshot slots export their own
// pages into Dir and run the driver again.
class TstExportBrowser : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // The driver's report for the "page" scenario. Each key (initial, afterRight, afterWrong,
    // afterKeyboard, narrow, …) holds the page's state at one step of the scripted run.
    QJsonObject Page;

    // Where the answering view puts each box's centre on a surface of the
    // stage's width, against where the browser put it.
    void CompareGeometry(const QJsonObject& state) {
        // A fresh fixture with the same texts is laid out at the browser's stage width. The height
        // keeps the canvas aspect ratio: a 600×400 canvas at width 360 gives h =
        // round(360·400/600) = 240.
        TQuestionFixture f(Texts());
        const QJsonArray stage = state.value("stage").toArray();
        const int w = qRound(stage.at(2).toDouble());
        const int h = qRound(w * double(f.Question.CanvasHeight) / f.Question.CanvasWidth);
        f.Question.SetAnswerView(1);
        f.Question.DrawInRect(TRect{0, 0, w, h});
        const QJsonArray boxes = Boxes(state);
        // The box count must match first, because the loop below indexes the fixture's labels by
        // the browser's box order.
        QCOMPARE(boxes.size(), f.Question.LabelCount());
        for (int i = 0; i < boxes.size(); ++i) {
            const QJsonArray r = boxes.at(i).toObject().value("rect").toArray();
            const TRect d = f.Question.Label(i)->DisplayBox;
            // The browser rect is read as [left, top, right, bottom]; only the centres are
            // compared, with 2 px of slack on each axis, so sizes may differ.
            const double dx = (r.at(0).toDouble() + r.at(2).toDouble()) / 2 - (d.Left + d.Right) / 2.0;
            const double dy = (r.at(1).toDouble() + r.at(3).toDouble()) / 2 - (d.Top + d.Bottom) / 2.0;
            if (std::abs(dx) > 2 || std::abs(dy) > 2)
                QFAIL(qPrintable(QStringLiteral("box %1 at width %2: centre off by (%3, %4)").arg(i).arg(w).arg(dx).arg(dy)));
        }
    }

    // Four labels in a fixed order that the slots index by position. The fourth repeats the
    // second's text, and the third is the markup-like text.
    static QStringList Texts() { return {"Sun", "Tree", kEscape, "Tree"}; }

private slots:
    // Exports the four-label question once and runs the whole scripted page session. Any "alert"
    // key in the report fails the run, with its text as the message.
    void initTestCase() {
        QVERIFY(Dir.isValid());
        TQuestionFixture f(Texts());
        const QString page = Dir.filePath("question.html");
        ExportHtml({QStringLiteral("Garden"), &f.Question}, page);
        Page = Drive({"page", page});
        QVERIFY2(!Page.isEmpty(), "the browser run reported nothing");
        QVERIFY2(!Page.contains("alert"), qPrintable(Page.value("alert").toString()));
    }

    void loadsEmpty() {
        // Before any answer, max equals the label count and Reset stays disabled because nothing
        // is placed.
        const QJsonObject s = Page.value("initial").toObject();
        QCOMPARE(s.value("barRole").toString(), QStringLiteral("progressbar"));
        QCOMPARE(Now(s), 0);
        QCOMPARE(s.value("max").toInt(), 4);
        QCOMPARE(s.value("resetName").toString(), QStringLiteral("Reset"));
        QVERIFY(s.value("resetDisabled").toBool());
        for (int i = 0; i < 4; ++i) {
            // Box names are 1-based, so index i is named "Box i+1 of 4".
            QCOMPARE(BoxLabel(s, i), QStringLiteral("Box %1 of 4, empty").arg(i + 1));
            QCOMPARE(Boxes(s).at(i).toObject().value("role").toString(), QStringLiteral("button"));
            QVERIFY(!BoxShown(s, i));
        }
    }

    // Every label text in label order, duplicates kept, as options of a listbox.
    void wordListOpensOnClick() {
        // No option is ticked yet, because nothing has been placed when the list first opens.
        const QJsonObject s = Page.value("listAfterClick").toObject();
        QVERIFY(s.value("listOpen").toBool());
        QCOMPARE(s.value("listRole").toString(), QStringLiteral("listbox"));
        const QJsonArray options = s.value("options").toArray();
        QCOMPARE(options.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(options.at(i).toObject().value("text").toString(), Texts().at(i));
            QCOMPARE(options.at(i).toObject().value("role").toString(), QStringLiteral("option"));
            QVERIFY(!options.at(i).toObject().value("checked").toBool());
        }
    }

    void rightWordFillsTheBox() {
        // Choosing the right word closes the list, names the box with its word, raises the count
        // and enables Reset.
        const QJsonObject s = Page.value("afterRight").toObject();
        QVERIFY(!s.value("listOpen").toBool());
        QVERIFY(BoxShown(s, 0));
        QCOMPARE(BoxLabel(s, 0), QStringLiteral("Box 1 of 4: Sun"));
        QCOMPARE(Now(s), 1);
        QVERIFY(!s.value("resetDisabled").toBool());
    }

    // The other "Tree" entry belongs to another box: nothing changes; the
    // word already placed is ticked in the list.
    void wrongWordChangesNothing() {
        // The attempt on box 2 used option 3, whose text equals box 2's. A match is therefore
        // judged per entry, not per text: the box stays empty and the count stays at 1.
        const QJsonObject s = Page.value("afterWrong").toObject();
        QVERIFY(!BoxShown(s, 1));
        QCOMPARE(BoxLabel(s, 1), QStringLiteral("Box 2 of 4, empty"));
        QCOMPARE(Now(s), 1);
        // Option 0 is ticked because "Sun" is now in box 1. Option 3 is not, because a refused
        // choice places nothing.
        QVERIFY(s.value("options").toArray().at(0).toObject().value("checked").toBool());
        QVERIFY(!s.value("options").toArray().at(3).toObject().value("checked").toBool());
    }

    void keyboardOnly() {
        // Only the first and last recorded focus stops are checked. Box names change once filled,
        // so box 1 already reads "Sun" here.
        const QJsonArray tabs = Page.value("tabs").toArray();
        QVERIFY(!tabs.isEmpty());
        QCOMPARE(tabs.first().toString(), QStringLiteral("Box 1 of 4: Sun"));
        QCOMPARE(tabs.last().toString(), QStringLiteral("Box 3 of 4, empty"));
        // Focus is visible.
        const QJsonArray outline = Page.value("focusOutline").toArray();
        QVERIFY(outline.at(0).toString() != QLatin1String("none"));
        QVERIFY(outline.at(1).toString() != QLatin1String("0px"));
        QCOMPARE(Page.value("afterShiftTab").toString(), QStringLiteral("Box 2 of 4, empty"));
        // Space and Enter each open the list, and Escape closes it while returning focus to the
        // same box.
        QVERIFY(Page.value("afterSpace").toObject().value("listOpen").toBool());
        const QJsonObject escaped = Page.value("afterEscape").toObject();
        QVERIFY(!escaped.value("listOpen").toBool());
        QCOMPARE(escaped.value("focus").toString(), QStringLiteral("Box 2 of 4, empty"));
        QVERIFY(Page.value("afterEnter").toObject().value("listOpen").toBool());
        const QJsonArray options = Page.value("beforeChoosing").toObject().value("options").toArray();
        // Option 2, the markup-like text, is the active one just before the keyboard choice.
        QVERIFY(options.at(2).toObject().value("active").toBool());
        const QJsonObject s = Page.value("afterKeyboard").toObject();
        QVERIFY(BoxShown(s, 2));
        // The box's accessible name carries the markup-like text character for character, and
        // focus returns to the filled box under its new name.
        QCOMPARE(BoxLabel(s, 2), QStringLiteral("Box 3 of 4: ") + kEscape);
        QCOMPARE(Now(s), 2);
        QCOMPARE(s.value("focus").toString(), QStringLiteral("Box 3 of 4: ") + kEscape);
    }

    void resetEmptiesEveryBox() {
        // Reset empties the two filled boxes, sets the count back to 0 and disables itself again.
        const QJsonObject s = Page.value("afterReset").toObject();
        QCOMPARE(Now(s), 0);
        QVERIFY(s.value("resetDisabled").toBool());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!BoxShown(s, i));
    }

    // Texts are text: the label that looks like markup shows its characters
    // and adds no image (the picture is the page's only one), and no script ran.
    void textsAreNotMarkup() {
        const QJsonObject s = Page.value("afterKeyboard").toObject();
        // The word read back from box 3 equals the raw characters; one image means the label added
        // no img element.
        QCOMPARE(Boxes(s).at(2).toObject().value("word").toString(), kEscape);
        QCOMPARE(s.value("images").toInt(), 1);
        // Null means the driver recorded no dialog, either at load or at the end of the run.
        QVERIFY(Page.value("alertOnLoad").isNull());
        QVERIFY(Page.value("alertAtEnd").isNull());
    }

    // Uses the stage width of the first snapshot, before any answer.
    void geometryOnADesktop() { CompareGeometry(Page.value("initial").toObject()); }

    void geometryAtPhoneWidth() {
        const QJsonObject s = Page.value("narrow").toObject();
        // Checks that the narrow run really shrank the stage below a phone's 375 px before
        // comparing box centres at that width.
        QVERIFY(s.value("stage").toArray().at(2).toDouble() < 375);
        CompareGeometry(s);
        const QJsonArray scroll = Page.value("narrowScroll").toArray();
        QCOMPARE(scroll.at(0).toInt(), scroll.at(1).toInt()); // no sideways scrolling
    }

    void noRequestLeavesThePage() {
        // The driver lists every request the page made; on failure their JSON becomes the message.
        const QJsonArray requests = Page.value("requests").toArray();
        QVERIFY2(requests.isEmpty(), QJsonDocument(requests).toJson().constData());
    }

    // A press where two boxes overlap belongs to the first in label order,
    // although the second is drawn over it.
    void overlapBelongsToTheFirstBox() {
        // The second box is the first shifted 12 px right and 6 px down, so the two overlap. A box
        // (100,50,200,80) becomes (112,56,212,86).
        TQuestionFixture f({"Alpha", "Beta"});
        TRect second = f.Question.GetLabelBox(0);
        second.Left += 12;
        second.Right += 12;
        second.Top += 6;
        second.Bottom += 6;
        f.Question.SetLabelBox(1, second);
        const QString page = Dir.filePath("overlap.html");
        ExportHtml({QStringLiteral("Overlap"), &f.Question}, page);
        // The list that opens is named for box 1, although box 2 lies on top.
        const QJsonObject s = Drive({"overlap", page}).value("opened").toObject();
        QVERIFY(s.value("listOpen").toBool());
        QCOMPARE(s.value("focus").toString(), QStringLiteral("Words for box 1"));
    }

    // Two of three boxes answered inside a host with a recording API object,
    // then the page is left.
    void scormCalls() {
        TQuestionFixture f({"Sun", "Tree", "River"});
        const QString page = Dir.filePath("sco.html");
        QFile out(page);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The page text is written directly rather than through ExportHtml, with HtmlPage's second
        // argument set to true.
        out.write(HtmlPage({QStringLiteral("Garden"), &f.Question}, true));
        out.close();
        const QString host = Dir.filePath("host.html");
        QFile h(host);
        QVERIFY(h.open(QIODevice::WriteOnly));
        // Each API method records its name and arguments in calls and returns a fixed result.
        // LMSSetValue also stores the value, and LMSGetValue reads it back, returning "" when
        // unset.
        h.write(R"(<!DOCTYPE html><html><head><meta charset="utf-8"></head><body><script>
window.calls = []; window.values = {};
function rec(name, result) { return function () { calls.push([name].concat([].slice.call(arguments))); return result; }; }
window.API = { LMSInitialize: rec("LMSInitialize", "true"), LMSFinish: rec("LMSFinish", "true"),
  LMSCommit: rec("LMSCommit", "true"), LMSGetLastError: rec("LMSGetLastError", "0"),
  LMSGetErrorString: rec("LMSGetErrorString", ""), LMSGetDiagnostic: rec("LMSGetDiagnostic", ""),
  LMSGetValue: function (n) { calls.push(["LMSGetValue", n]); return values[n] || ""; },
  LMSSetValue: function (n, v) { calls.push(["LMSSetValue", n, v]); values[n] = v; return "true"; } };
</script><iframe id="sco" width="900" height="700"></iframe></body></html>)");
        h.close();

        const QJsonObject r = Drive({"scorm", page, host});
        QVERIFY(!r.isEmpty());
        // Two of three boxes answered give a raw score of 2/3·100 = 66.67, written as "67". The
        // status stays "incomplete" because box 3 is open.
        QCOMPARE(Now(r.value("answered").toObject()), 2);
        const QJsonObject v = r.value("values").toObject();
        QCOMPARE(v.value("cmi.core.score.min").toString(), QStringLiteral("0"));
        QCOMPARE(v.value("cmi.core.score.max").toString(), QStringLiteral("100"));
        QCOMPARE(v.value("cmi.core.score.raw").toString(), QStringLiteral("67"));
        QCOMPARE(v.value("cmi.core.lesson_status").toString(), QStringLiteral("incomplete"));
        // Interactions are numbered from 0 in answer order, with ids box1 and box2 and a time of
        // the form hh:mm:ss.
        for (int n = 0; n < 2; ++n) {
            const QString p = QStringLiteral("cmi.interactions.%1.").arg(n);
            const QString word = n == 0 ? QStringLiteral("Sun") : QStringLiteral("Tree");
            QCOMPARE(v.value(p + "id").toString(), QStringLiteral("box%1").arg(n + 1));
            QCOMPARE(v.value(p + "type").toString(), QStringLiteral("fill-in"));
            QCOMPARE(v.value(p + "student_response").toString(), word);
            QCOMPARE(v.value(p + "correct_responses.0.pattern").toString(), word);
            QCOMPARE(v.value(p + "result").toString(), QStringLiteral("correct"));
            QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(v.value(p + "time").toString()).hasMatch());
        }
        QVERIFY(!v.contains("cmi.interactions.2.id"));

        // The order of the calls: initialise, the score's range and the
        // first status, a commit, then per answer its interaction, the score
        // and a commit; LMSFinish only once the page is left.
        QStringList sequence;
        // Each LMSSetValue counts under its element name, and every field of interaction n becomes
        // "interaction n". Repeats in a row collapse, so id, type, response, pattern, result and
        // time of interaction 0 give one entry. Calls to other API methods would show up by name.
        for (const QJsonValue& call : r.value("calls").toArray()) {
            const QJsonArray c = call.toArray();
            QString name = c.at(0).toString();
            if (name == QLatin1String("LMSSetValue")) {
                name = c.at(1).toString();
                name.replace(QRegularExpression("^cmi\\.interactions\\.(\\d+)\\..*$"), "interaction \\1");
            }
            if (sequence.isEmpty() || sequence.last() != name)
                sequence << name;
        }
        const QStringList expected{"LMSInitialize",       "cmi.core.score.min",    "cmi.core.score.max",
                                   "cmi.core.score.raw",  "cmi.core.lesson_status", "LMSCommit",
                                   "interaction 0",       "cmi.core.score.raw",    "cmi.core.lesson_status",
                                   "LMSCommit",           "interaction 1",         "cmi.core.score.raw",
                                   "cmi.core.lesson_status", "LMSCommit",          "LMSFinish"};
        QCOMPARE(sequence, expected);
        // callsAnswered is the call list before the page is left. Exactly one call follows, and
        // the sequence shows it is LMSFinish.
        const int callsBeforeLeaving = r.value("callsAnswered").toArray().size();
        QCOMPARE(callsBeforeLeaving, r.value("calls").toArray().size() - 1);
        QVERIFY(r.value("requests").toArray().isEmpty());
    }

    // The README's pictures of the page: the water cycle sample with two
    // boxes answered, on a desktop and on a phone. Written only when asked
    // for (SCENARA_SCREENSHOTS=1).
    void screenshot() {
        // An unset or non-numeric variable reads as 0, so the slot is skipped by default.
        if (qEnvironmentVariableIntValue("SCENARA_SCREENSHOTS") != 1)
            QSKIP("set SCENARA_SCREENSHOTS=1 to write docs/screenshots/web-page*.png");
        TImageCanvas canvas(96);
        TQuestion question;
        question.Canvas = &canvas;
        // The canvas is attached before loading so the question can lay itself out.
        question.LoadFromFile(QStringLiteral(SAMPLES_DIR "/The water cycle.pq"));
        const QString page = Dir.filePath("shot.html");
        ExportHtml({QStringLiteral("The water cycle"), &question}, page);
        // Both runs answer boxes 0 and 2 of the sample, at widths 800 and 375.
        QVERIFY(!Drive({"page", page, "--screenshot", SCREENSHOT_DIR "/web-page.png", "--width", "800", "--answer", "0,2"})
                     .isEmpty());
        QVERIFY(!Drive({"page", page, "--screenshot", SCREENSHOT_DIR "/web-page-phone.png", "--width", "375", "--answer",
                        "0,2"})
                     .isEmpty());
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // Either executable name is enough. If neither is on the PATH, main prints a note and returns
    // 77 without running any slot.
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty() &&
        QStandardPaths::findExecutable(QStringLiteral("chromium-browser")).isEmpty()) {
        std::fprintf(stderr, "chromium is not installed: the browser tests are skipped\n");
        return 77;
    }
    TstExportBrowser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_export_browser.moc"
