// The exported web page answered in headless Chromium: by mouse and by
// keyboard, a wrong word, Reset, the boxes' places at a phone's width, no
// request leaving the page, texts shown as text, and the SCORM calls of the
// page inside a host that records them.

#include "ExportFixtures.h"
#include "export/Export.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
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
#include <memory>

using exportfixtures::TQuestionFixture;

namespace {

const QString kEscape = QStringLiteral("<img src=x onerror=alert(1)>");

// Runs the driver and returns what it reported.
QJsonObject Drive(const QStringList& args) {
    QProcess driver;
    driver.setProcessChannelMode(QProcess::SeparateChannels);
    driver.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(BROWSER_DRIVER)} + args);
    if (!driver.waitForFinished(240000)) {
        driver.kill();
        driver.waitForFinished();
        qWarning("the browser driver did not finish");
        return {};
    }
    const QByteArray err = driver.readAllStandardError();
    if (driver.exitStatus() != QProcess::NormalExit || driver.exitCode() != 0) {
        qWarning("browser driver failed (%d): %s", driver.exitCode(), err.constData());
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(driver.readAllStandardOutput(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("browser driver output is no JSON: %s", qPrintable(error.errorString()));
    return doc.object();
}

// Where npm put the players (scripts/install-deps.sh): scorm-again's SCORM
// 1.2 runtime and the H5P player's style sheets.
QString PlayersDir() {
    const QString set = qEnvironmentVariable("SCENARA_PLAYERS_DIR");
    if (!set.isEmpty())
        return set;
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME", QDir::homePath() + QStringLiteral("/.cache"));
    return cache + QStringLiteral("/scenara/players");
}
QString ScormRuntime() { return PlayersDir() + QStringLiteral("/node_modules/scorm-again/dist/scorm12.js"); }
QString H5pStyles() { return PlayersDir() + QStringLiteral("/node_modules/h5p-standalone/dist/styles"); }

QStringList Samples() {
    return {"Parts of a flower.pq", "The water cycle.pq", "A bicycle.pq", "The human heart.pq"};
}

// A question of the samples, laid out at 96 pixels per inch.
struct TSample {
    TQuestion Question;
    explicit TSample(const QString& file) {
        Question.LoadFromFile(QStringLiteral(SAMPLES_DIR "/") + file);
    }
};

// The SCORM package's page of a question, written to path; false when it
// cannot be written.
bool WriteScoPage(const QString& path, const QString& name, const TQuestion& question) {
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(HtmlPage({name, &question}, true)) > 0;
}

// Why the SCORM runtime cannot be used, or nothing when it can.
QString RuntimeMissing() {
    return QFile::exists(ScormRuntime()) ? QString()
                                         : ScormRuntime() + QStringLiteral(" is missing: run scripts/install-deps.sh");
}

QString H5pPlayer() { return PlayersDir() + QStringLiteral("/node_modules/h5p-standalone/dist"); }

// A lesson of three questions: two words; a word and a label without one
// (its box cannot be filled and does not count); and a question in Hebrew,
// whose instructions run from the right.
struct TLessonFixture {
    TQuestionFixture Flower{{"Sun", "Tree"}};
    TQuestionFixture Leaf{{"Root", ""}};
    TQuestionFixture Hebrew{{QString::fromUtf8("עלה"), QString::fromUtf8("שורש")}};
    TLessonFixture() {
        Hebrew.Question.CodePage = 1255;
        Hebrew.Question.Instructions = QString::fromUtf8("סמן את חלקי הצמח");
    }
    std::vector<TExportItem> Items() {
        return {{QStringLiteral("Flower"), &Flower.Question},
                {QStringLiteral("Leaf"), &Leaf.Question},
                {QStringLiteral("Hebrew"), &Hebrew.Question}};
    }
};

QJsonArray Boxes(const QJsonObject& state) { return state.value("boxes").toArray(); }
QString BoxLabel(const QJsonObject& state, int i) { return Boxes(state).at(i).toObject().value("label").toString(); }
bool BoxShown(const QJsonObject& state, int i) { return Boxes(state).at(i).toObject().value("shown").toBool(); }
int Now(const QJsonObject& state) { return state.value("now").toInt(); }
// The lesson's part of a lesson page's state, and the shown question's.
QJsonObject Lesson(const QJsonValue& state) { return state.toObject().value("lesson").toObject(); }
QJsonObject Shown(const QJsonValue& state) { return state.toObject().value("question").toObject(); }
QStringList OverviewStates(const QJsonValue& state) {
    QStringList states;
    for (const QJsonValue& b : Lesson(state).value("overview").toArray())
        states << b.toObject().value("state").toString();
    return states;
}

} // namespace

class TstExportBrowser : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QJsonObject Page;

    // Where the answering view puts each box's centre on a surface of the
    // stage's width, against where the browser put it.
    void CompareGeometry(const QJsonObject& state) {
        TQuestionFixture f(Texts());
        const QJsonArray stage = state.value("stage").toArray();
        const int w = qRound(stage.at(2).toDouble());
        const int h = qRound(w * double(f.Question.CanvasHeight) / f.Question.CanvasWidth);
        const std::vector<TRect> shown = f.Question.DrawInRect(f.Canvas, TRect{0, 0, w, h}, TQuestionView::Answering);
        const QJsonArray boxes = Boxes(state);
        QCOMPARE(boxes.size(), f.Question.LabelCount());
        for (int i = 0; i < boxes.size(); ++i) {
            const QJsonArray r = boxes.at(i).toObject().value("rect").toArray();
            const TRect d = shown.at(size_t(i));
            const double dx = (r.at(0).toDouble() + r.at(2).toDouble()) / 2 - (d.Left + d.Right) / 2.0;
            const double dy = (r.at(1).toDouble() + r.at(3).toDouble()) / 2 - (d.Top + d.Bottom) / 2.0;
            if (std::abs(dx) > 2 || std::abs(dy) > 2)
                QFAIL(qPrintable(QStringLiteral("box %1 at width %2: centre off by (%3, %4)").arg(i).arg(w).arg(dx).arg(dy)));
        }
    }

    static QStringList Texts() { return {"Sun", "Tree", kEscape, "Tree"}; }

private slots:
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
        const QJsonObject s = Page.value("initial").toObject();
        QCOMPARE(s.value("barRole").toString(), QStringLiteral("progressbar"));
        QCOMPARE(Now(s), 0);
        QCOMPARE(s.value("max").toInt(), 4);
        QCOMPARE(s.value("resetName").toString(), QStringLiteral("Reset"));
        QVERIFY(s.value("resetDisabled").toBool());
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(BoxLabel(s, i), QStringLiteral("Box %1 of 4, empty").arg(i + 1));
            QCOMPARE(Boxes(s).at(i).toObject().value("role").toString(), QStringLiteral("button"));
            QVERIFY(!BoxShown(s, i));
        }
    }

    // Every label text in label order, duplicates kept, as options of a listbox.
    void wordListOpensOnClick() {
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
        const QJsonObject s = Page.value("afterRight").toObject();
        QVERIFY(!s.value("listOpen").toBool());
        QVERIFY(BoxShown(s, 0));
        QCOMPARE(BoxLabel(s, 0), QStringLiteral("Box 1 of 4: Sun"));
        QCOMPARE(Now(s), 1);
        QVERIFY(!s.value("resetDisabled").toBool());
    }

    // The other "Tree" entry fills the first Tree box too: a word fills a box
    // when its text is the box's text. When the list opens next, one entry of
    // each word placed is ticked: the first of the two "Tree" entries.
    void sameWordFillsEitherBox() {
        const QJsonObject s = Page.value("afterSameWord").toObject();
        QVERIFY(BoxShown(s, 1));
        QCOMPARE(BoxLabel(s, 1), QStringLiteral("Box 2 of 4: Tree"));
        QCOMPARE(Now(s), 2);
        QList<bool> ticks;
        for (const QJsonValue& o : Page.value("afterWrong").toObject().value("options").toArray())
            ticks << o.toObject().value("checked").toBool();
        QCOMPARE(ticks, (QList<bool>{true, true, false, false}));
    }

    // Another label's word changes nothing.
    void wrongWordChangesNothing() {
        const QJsonObject s = Page.value("afterWrong").toObject();
        QVERIFY(!BoxShown(s, 2));
        QCOMPARE(BoxLabel(s, 2), QStringLiteral("Box 3 of 4, empty"));
        QCOMPARE(Now(s), 2);
    }

    void keyboardOnly() {
        const QJsonArray tabs = Page.value("tabs").toArray();
        QVERIFY(!tabs.isEmpty());
        QCOMPARE(tabs.first().toString(), QStringLiteral("Box 1 of 4: Sun"));
        QCOMPARE(tabs.last().toString(), QStringLiteral("Box 3 of 4, empty"));
        // Focus is visible.
        const QJsonArray outline = Page.value("focusOutline").toArray();
        QVERIFY(outline.at(0).toString() != QLatin1String("none"));
        QVERIFY(outline.at(1).toString() != QLatin1String("0px"));
        QCOMPARE(Page.value("afterShiftTab").toString(), QStringLiteral("Box 2 of 4: Tree"));
        QVERIFY(Page.value("afterSpace").toObject().value("listOpen").toBool());
        const QJsonObject escaped = Page.value("afterEscape").toObject();
        QVERIFY(!escaped.value("listOpen").toBool());
        QCOMPARE(escaped.value("focus").toString(), QStringLiteral("Box 2 of 4: Tree"));
        QVERIFY(Page.value("afterEnter").toObject().value("listOpen").toBool());
        const QJsonArray options = Page.value("beforeChoosing").toObject().value("options").toArray();
        QVERIFY(options.at(2).toObject().value("active").toBool());
        const QJsonObject s = Page.value("afterKeyboard").toObject();
        QVERIFY(BoxShown(s, 2));
        QCOMPARE(BoxLabel(s, 2), QStringLiteral("Box 3 of 4: ") + kEscape);
        QCOMPARE(Now(s), 3);
        QCOMPARE(s.value("focus").toString(), QStringLiteral("Box 3 of 4: ") + kEscape);
    }

    void resetEmptiesEveryBox() {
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
        QCOMPARE(Boxes(s).at(2).toObject().value("word").toString(), kEscape);
        QCOMPARE(s.value("images").toInt(), 1);
        QVERIFY(Page.value("alertOnLoad").isNull());
        QVERIFY(Page.value("alertAtEnd").isNull());
    }

    void geometryOnADesktop() { CompareGeometry(Page.value("initial").toObject()); }

    void geometryAtPhoneWidth() {
        const QJsonObject s = Page.value("narrow").toObject();
        QVERIFY(s.value("stage").toArray().at(2).toDouble() < 375);
        CompareGeometry(s);
        const QJsonArray scroll = Page.value("narrowScroll").toArray();
        QCOMPARE(scroll.at(0).toInt(), scroll.at(1).toInt()); // no sideways scrolling
    }

    void noRequestLeavesThePage() {
        const QJsonArray requests = Page.value("requests").toArray();
        QVERIFY2(requests.isEmpty(), QJsonDocument(requests).toJson().constData());
    }

    // A press where two boxes overlap belongs to the first in label order,
    // although the second is drawn over it.
    void overlapBelongsToTheFirstBox() {
        TQuestionFixture f({"Alpha", "Beta"});
        TRect second = f.Question.GetLabelBox(0);
        second.Left += 12;
        second.Right += 12;
        second.Top += 6;
        second.Bottom += 6;
        f.Question.SetLabelBox(1, second);
        const QString page = Dir.filePath("overlap.html");
        ExportHtml({QStringLiteral("Overlap"), &f.Question}, page);
        const QJsonObject s = Drive({"overlap", page}).value("opened").toObject();
        QVERIFY(s.value("listOpen").toBool());
        QCOMPARE(s.value("focus").toString(), QStringLiteral("Words for box 1"));
    }

    // Two of three boxes answered inside a host with a recording API object,
    // then the page is left.
    void scormCalls() {
        TQuestionFixture f({"Sun", "Tree", "River"});
        const QString page = Dir.filePath("sco.html");
        QVERIFY(WriteScoPage(page, QStringLiteral("Garden"), f.Question));
        const QString host = Dir.filePath("host.html");
        QFile h(host);
        QVERIFY(h.open(QIODevice::WriteOnly));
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
        QCOMPARE(Now(r.value("answered").toObject()), 2);
        const QJsonObject v = r.value("values").toObject();
        QCOMPARE(v.value("cmi.core.score.min").toString(), QStringLiteral("0"));
        QCOMPARE(v.value("cmi.core.score.max").toString(), QStringLiteral("100"));
        QCOMPARE(v.value("cmi.core.score.raw").toString(), QStringLiteral("67"));
        QCOMPARE(v.value("cmi.core.lesson_status").toString(), QStringLiteral("incomplete"));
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

        // The order of the calls: initialise, ask whether the pupil resumes,
        // the score's range, the first status and the boxes filled, a commit,
        // then per answer its interaction, the score, status and boxes and a
        // commit; the session's time, the exit, a commit and LMSFinish only
        // once the page is left.
        QStringList sequence;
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
        const QStringList expected{"LMSInitialize",
                                   "LMSGetValue",
                                   "cmi.core.score.min",
                                   "cmi.core.score.max",
                                   "cmi.core.score.raw",
                                   "cmi.core.lesson_status",
                                   "cmi.suspend_data",
                                   "LMSCommit",
                                   "interaction 0",
                                   "cmi.core.score.raw",
                                   "cmi.core.lesson_status",
                                   "cmi.suspend_data",
                                   "LMSCommit",
                                   "interaction 1",
                                   "cmi.core.score.raw",
                                   "cmi.core.lesson_status",
                                   "cmi.suspend_data",
                                   "LMSCommit",
                                   "cmi.core.session_time",
                                   "cmi.core.exit",
                                   "LMSCommit",
                                   "LMSFinish"};
        QCOMPARE(sequence, expected);
        const int callsBeforeLeaving = r.value("callsAnswered").toArray().size();
        QCOMPARE(callsBeforeLeaving, r.value("calls").toArray().size() - 4);
        QVERIFY(r.value("requests").toArray().isEmpty());
    }

    // At a phone's width the boxes are far smaller than a finger; each still
    // answers presses anywhere in the 44 x 44 pixel square centred on it.
    void phoneTargets() {
        TQuestionFixture f({"Sun", "Tree", "River", "Tree"});
        const QString page = Dir.filePath("targets.html");
        ExportHtml({QStringLiteral("Targets"), &f.Question}, page);
        const QJsonArray boxes = Drive({"targets", page}).value("phone").toArray();
        QCOMPARE(boxes.size(), 4);
        bool small = false;
        for (int i = 0; i < boxes.size(); ++i) {
            const QJsonObject b = boxes.at(i).toObject();
            small |= b["size"].toArray().at(1).toDouble() < 44;
            for (const QJsonValue& hit : b["hits"].toArray())
                QCOMPARE(hit.toInt(), i);
        }
        QVERIFY2(small, "the boxes are not smaller than a target at this width: the check proves nothing");
    }

    // The SCORM page under a real SCORM 1.2 runtime (scorm-again): answered
    // by mouse (a word shared by two boxes given crosswise, a wrong word),
    // Reset, one more answer, then left. Every call succeeds and the
    // runtime's data follow what the pupil saw.
    void scormRuntime() {
        QVERIFY2(RuntimeMissing().isEmpty(), qPrintable(RuntimeMissing()));
        TQuestionFixture f({"Sun", "Tree", "River", "Tree"});
        const QString page = Dir.filePath("runtime.html");
        QVERIFY(WriteScoPage(page, QStringLiteral("Garden"), f.Question));
        const QJsonObject r = Drive({"scorm-again", page, ScormRuntime()});
        QVERIFY(!r.isEmpty());

        QCOMPARE(Now(r["answered"].toObject()), 2);
        const QJsonObject answered = r["valuesAnswered"].toObject();
        QCOMPARE(answered["cmi.core.score.raw"].toString(), QStringLiteral("50"));
        QCOMPARE(answered["cmi.core.lesson_status"].toString(), QStringLiteral("incomplete"));
        QCOMPARE(answered["cmi.suspend_data"].toString(), QStringLiteral("1,2"));
        QJsonArray interactions = answered["interactions"].toArray();
        QCOMPARE(interactions.size(), 2);
        QCOMPARE(interactions[1].toObject()["id"].toString(), QStringLiteral("box2"));
        QCOMPARE(interactions[1].toObject()["response"].toString(), QStringLiteral("Tree"));
        QCOMPARE(interactions[1].toObject()["result"].toString(), QStringLiteral("correct"));

        // Reset: the score and the boxes kept go back to none, and each box
        // emptied gets an interaction with no response.
        QCOMPARE(Now(r["reset"].toObject()), 0);
        const QJsonObject reset = r["valuesReset"].toObject();
        QCOMPARE(reset["cmi.core.score.raw"].toString(), QStringLiteral("0"));
        QCOMPARE(reset["cmi.core.lesson_status"].toString(), QStringLiteral("incomplete"));
        QCOMPARE(reset["cmi.suspend_data"].toString(), QString());
        interactions = reset["interactions"].toArray();
        QCOMPARE(interactions.size(), 4);
        for (int i = 2; i < 4; ++i) {
            QCOMPARE(interactions[i].toObject()["id"].toString(), QStringLiteral("box%1").arg(i - 1));
            QCOMPARE(interactions[i].toObject()["response"].toString(), QString());
            QCOMPARE(interactions[i].toObject()["result"].toString(), QStringLiteral("neutral"));
        }

        // Left with one box filled: the session's time, suspended.
        const QJsonObject left = r["valuesLeft"].toObject();
        QCOMPARE(left["cmi.core.score.raw"].toString(), QStringLiteral("25"));
        QCOMPARE(left["cmi.core.exit"].toString(), QStringLiteral("suspend"));
        QCOMPARE(left["cmi.suspend_data"].toString(), QStringLiteral("1"));
        QVERIFY2(QRegularExpression("^\\d{2,4}:\\d\\d:\\d\\d(\\.\\d{1,2})?$").match(left["cmi.core.session_time"].toString()).hasMatch(),
                 qPrintable(left["cmi.core.session_time"].toString()));
        const QJsonArray calls = r["calls"].toArray();
        QVERIFY(!calls.isEmpty());
        QCOMPARE(calls.first().toArray().first().toString(), QStringLiteral("LMSInitialize"));
        QCOMPARE(calls.last().toArray().first().toString(), QStringLiteral("LMSFinish"));
        for (const QJsonValue& call : calls) {
            const QJsonArray c = call.toArray();
            QVERIFY2(c.last().toString() == QLatin1String("0"), QJsonDocument(c).toJson(QJsonDocument::Compact).constData());
            if (c.first().toString() != QLatin1String("LMSGetValue"))
                QVERIFY2(c.at(c.size() - 2).toString() == QLatin1String("true"),
                         QJsonDocument(c).toJson(QJsonDocument::Compact).constData());
        }
    }

    // Each sample answered completely under the runtime: 100, completed, a
    // normal exit, and no call that fails.
    void scormSamples() {
        QVERIFY2(RuntimeMissing().isEmpty(), qPrintable(RuntimeMissing()));
        QStringList pages;
        QMap<QString, int> labels;
        for (const QString& sample : Samples()) {
            TSample q(sample);
            const QString page = Dir.filePath(sample + QStringLiteral(".html"));
            QVERIFY(WriteScoPage(page, sample, q.Question));
            pages << page;
            labels[page] = q.Question.LabelCount();
        }
        const QJsonArray runs = Drive(QStringList{"scorm-all", ScormRuntime()} + pages).value("runs").toArray();
        QCOMPARE(runs.size(), pages.size());
        for (const QJsonValue& v : runs) {
            const QJsonObject r = v.toObject();
            const QString page = r["page"].toString();
            QVERIFY2(labels.value(page) > 0, qPrintable(page));
            QCOMPARE(Now(r["answered"].toObject()), labels.value(page));
            const QJsonObject left = r["valuesLeft"].toObject();
            QCOMPARE(left["cmi.core.score.raw"].toString(), QStringLiteral("100"));
            QCOMPARE(left["cmi.core.lesson_status"].toString(), QStringLiteral("completed"));
            QCOMPARE(left["cmi.core.exit"].toString(), QString());
            QCOMPARE(left["interactions"].toArray().size(), labels.value(page));
            for (const QJsonValue& call : r["calls"].toArray())
                QVERIFY2(call.toArray().last().toString() == QLatin1String("0"),
                         QJsonDocument(call.toArray()).toJson(QJsonDocument::Compact).constData());
        }
    }

    // A pupil who comes back to a suspended question finds the boxes that
    // were filled filled again.
    void scormResume() {
        QVERIFY2(RuntimeMissing().isEmpty(), qPrintable(RuntimeMissing()));
        TQuestionFixture f({"Sun", "Tree", "River"});
        const QString page = Dir.filePath("resume.html");
        QVERIFY(WriteScoPage(page, QStringLiteral("Garden"), f.Question));
        const QJsonObject s = Drive({"scorm-again", page, ScormRuntime(), "--resume", "1,3"}).value("initial").toObject();
        QCOMPARE(Now(s), 2);
        QVERIFY(BoxShown(s, 0));
        QVERIFY(!BoxShown(s, 1));
        QVERIFY(BoxShown(s, 2));
    }

    // The H5P content under DragQuestion's own style sheets and the player's,
    // laid out as DragQuestion lays out its task, on a desktop and at a
    // phone's width: no word is cut or spills out of its element, every word
    // lies inside the task, and every word dropped on its zone lies inside it.
    void h5pLayout() {
        const QString libraries = QStringLiteral(H5P_LIBRARIES);
        if (!QFile::exists(libraries + QStringLiteral("/H5P.DragQuestion-1.14/css/dragquestion.css")))
            QSKIP("the H5P libraries are not beside the source tree");
        if (!QDir(H5pStyles()).exists())
            QFAIL(qPrintable(H5pStyles() + QStringLiteral(" is missing: run scripts/install-deps.sh")));
        // The samples, and questions of our own: words that boxes share, a
        // long word in a box reaching past the right edge, one label, and
        // texts with markup characters.
        QStringList files;
        for (const QString& sample : Samples()) {
            TSample q(sample);
            files << Dir.filePath(sample + QStringLiteral(".h5p"));
            ExportH5p({sample, &q.Question}, files.last());
        }
        const QList<QPair<QString, QStringList>> own{
            {"duplicates", {"Vein", "Artery", "Vein", "Vein"}},
            {"long", {"Sun", "Photosynthesising chloroplasts of the upper leaf"}},
            {"one", {"Sun"}},
            {"special", {"Salt & pepper", "a < b", "\"Quoted\" 'too'"}}};
        for (const auto& [name, texts] : own) {
            TQuestionFixture f(texts);
            if (name == QLatin1String("long")) // its box reaches past the right edge
                f.Question.SetLabelBox(1, TRect{300, 20, 300 + 400, 40});
            files << Dir.filePath(name + QStringLiteral(".h5p"));
            ExportH5p({name, &f.Question}, files.last());
        }
        const QJsonArray runs = Drive(QStringList{"h5p-layout", libraries, H5pStyles()} + files).value("runs").toArray();
        QCOMPARE(runs.size(), files.size() * 2);
        const auto inside = [](const QJsonArray& r, double l, double t, double right, double bottom) {
            return r.at(0).toDouble() >= l - 0.5 && r.at(1).toDouble() >= t - 0.5 && r.at(2).toDouble() <= right + 0.5 &&
                   r.at(3).toDouble() <= bottom + 0.5;
        };
        for (const QJsonValue& v : runs) {
            const QJsonObject r = v.toObject();
            const QString where = QFileInfo(r["file"].toString()).fileName() + QStringLiteral(" at width ") +
                                  QString::number(r["width"].toInt());
            const QJsonObject start = r["start"].toObject();
            const double taskW = start["task"].toArray().at(0).toDouble(), taskH = start["task"].toArray().at(1).toDouble();
            for (const QJsonValue& ev : start["elements"].toArray()) {
                const QJsonObject e = ev.toObject();
                const QString what = where + QStringLiteral(", \"%1\"").arg(e["text"].toString());
                QVERIFY2(e["overflow"].toArray().at(0).toDouble() <= 0 && e["overflow"].toArray().at(1).toDouble() <= 0,
                         qPrintable(what + QStringLiteral(": the text does not fit its element")));
                QVERIFY2(inside(e["rect"].toArray(), 0, 0, taskW, taskH), qPrintable(what + QStringLiteral(": cut by the task")));
            }
            QVERIFY(!r["dropped"].toArray().isEmpty());
            for (const QJsonValue& dv : r["dropped"].toArray()) {
                const QJsonObject d = dv.toObject();
                const QJsonObject layout = d["layout"].toObject();
                const QJsonArray zone = layout["zones"].toArray().at(d["zone"].toInt()).toArray();
                const QJsonObject e = layout["elements"].toArray().at(d["element"].toInt()).toObject();
                const QString what =
                    where + QStringLiteral(", \"%1\" on zone %2").arg(e["text"].toString()).arg(d["zone"].toInt());
                QVERIFY2(inside(e["rect"].toArray(), zone.at(0).toDouble(), zone.at(1).toDouble(), zone.at(2).toDouble(),
                                zone.at(3).toDouble()),
                         qPrintable(what + QStringLiteral(": spills out of its zone")));
                QVERIFY2(inside(e["rect"].toArray(), 0, 0, taskW, taskH), qPrintable(what + QStringLiteral(": cut by the task")));
            }
        }
    }

    // A lesson page moved through with Next, the overview and Previous,
    // every question answered: each question's answers are kept while the
    // pupil moves, Reset empties only the question shown, and the lesson's
    // progress ends full. The box without a word does not count, so its
    // question is done. The Hebrew question's instructions start at the
    // right. At a phone's width nothing scrolls sideways and the overview's
    // buttons are finger-sized.
    void lessonPage() {
        TLessonFixture lesson;
        const QString page = Dir.filePath("lesson.html");
        ExportHtml(lesson.Items(), page, TExportOptions{QStringLiteral("Plants"), {}});
        const QJsonObject r = Drive({"lesson", page});
        QVERIFY(!r.isEmpty());
        QVERIFY(r.value("alert").isNull());
        QVERIFY2(r.value("requests").toArray().isEmpty(), QJsonDocument(r.value("requests").toArray()).toJson().constData());

        const QJsonObject start = Lesson(r["start"]);
        QVERIFY(start["shown"].toBool());
        QCOMPARE(start["title"].toString(), QStringLiteral("Plants"));
        QCOMPARE(start["docTitle"].toString(), QStringLiteral("Plants"));
        QCOMPARE(start["position"].toString(), QStringLiteral("Question 1 of 3"));
        QVERIFY(start["previousDisabled"].toBool());
        QVERIFY(!start["nextDisabled"].toBool());
        QCOMPARE(start["now"].toInt(), 0);
        QCOMPARE(start["max"].toInt(), 5);
        const QJsonArray overview = start["overview"].toArray();
        QCOMPARE(overview.size(), 3);
        QCOMPARE(overview[1].toObject()["label"].toString(), QStringLiteral("Question 2, Leaf: 0 of 1 boxes filled"));
        QVERIFY(overview[0].toObject()["current"].toBool() && !overview[1].toObject()["current"].toBool());

        // Each question answered in turn: its own bar full, the lesson's
        // counting on, the overview marking it done.
        const QJsonArray answered = r["answered"].toArray();
        QCOMPARE(answered.size(), 3);
        const int lessonNow[] = {2, 3, 5};
        const int questionMax[] = {2, 1, 2};
        for (int k = 0; k < 3; ++k) {
            const QJsonValue after = answered[k].toObject()["after"];
            QCOMPARE(Lesson(after)["position"].toString(), QStringLiteral("Question %1 of 3").arg(k + 1));
            QCOMPARE(Now(Shown(after)), questionMax[k]);
            QCOMPARE(Shown(after)["max"].toInt(), questionMax[k]);
            QCOMPARE(Lesson(after)["now"].toInt(), lessonNow[k]);
            QCOMPARE(OverviewStates(after).at(k), QStringLiteral("done"));
            QCOMPARE(Lesson(after)["nextDisabled"].toBool(), k == 2);
            // Each question comes up with its own boxes empty.
            QCOMPARE(Now(Shown(answered[k].toObject()["before"])), 0);
        }
        const QJsonObject hebrew = Lesson(answered[2].toObject()["after"]);
        QCOMPARE(hebrew["lang"].toString(), QStringLiteral("he"));
        QCOMPARE(hebrew["dir"].toString(), QStringLiteral("rtl"));
        const QJsonObject inset = hebrew["inset"].toObject();
        QVERIFY2(inset["right"].toDouble() < 2 && inset["left"].toDouble() > 20,
                 QJsonDocument(inset).toJson(QJsonDocument::Compact).constData());
        QCOMPARE(Lesson(answered[0].toObject()["after"])["dir"].toString(), QStringLiteral("ltr"));

        // Back at the first question its boxes are still filled.
        QCOMPARE(Lesson(r["back"])["position"].toString(), QStringLiteral("Question 1 of 3"));
        QCOMPARE(Now(Shown(r["back"])), 2);
        QVERIFY(BoxShown(Shown(r["back"]), 0) && BoxShown(Shown(r["back"]), 1));
        QCOMPARE(Lesson(r["previous"])["position"].toString(), QStringLiteral("Question 1 of 3"));
        // Reset empties the first question only.
        QCOMPARE(Now(Shown(r["reset"])), 0);
        QCOMPARE(Lesson(r["reset"])["now"].toInt(), 3);
        QCOMPARE(OverviewStates(r["reset"]), (QStringList{"", "done", "done"}));
        QCOMPARE(Lesson(r["end"])["now"].toInt(), 5);
        QCOMPARE(OverviewStates(r["end"]), (QStringList{"done", "done", "done"}));

        const QJsonArray narrow = r["narrow"].toArray();
        QCOMPARE(narrow.size(), 3);
        for (const QJsonValue& n : narrow) {
            const QJsonArray scroll = n.toObject()["scroll"].toArray();
            QCOMPARE(scroll.at(0).toInt(), scroll.at(1).toInt());
            for (const QJsonValue& b : Lesson(n.toObject()["state"])["overview"].toArray()) {
                const QJsonArray size = b.toObject()["size"].toArray();
                QVERIFY(size.at(0).toInt() >= 44 && size.at(1).toInt() >= 44);
            }
        }
    }

    // A lesson's SCORM page under scorm-again, in two sessions: the first
    // fills the first question, the second (whose only answerable box makes
    // it complete) and one box of the third, and leaves on the third. The
    // platform holds one score over every box of the lesson, one interaction
    // per box named by question and box, and suspends. The pupil comes back
    // to the third question with every box as it was, finishes the lesson:
    // 100, completed, a normal exit. No call fails.
    void lessonScormResume() {
        QVERIFY2(RuntimeMissing().isEmpty(), qPrintable(RuntimeMissing()));
        TLessonFixture lesson;
        const QString page = Dir.filePath("lesson-sco.html");
        QFile out(page);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(HtmlPage(lesson.Items(), TExportOptions{QStringLiteral("Plants"), {}}, true));
        out.close();
        const QJsonObject r = Drive({"scorm-lesson", page, ScormRuntime()});
        QVERIFY(!r.isEmpty());

        QCOMPARE(Lesson(r["firstLeft"])["now"].toInt(), 4);
        const QJsonObject first = r["valuesFirst"].toObject();
        QCOMPARE(first["cmi.core.score.raw"].toString(), QStringLiteral("80"));
        QCOMPARE(first["cmi.core.lesson_status"].toString(), QStringLiteral("incomplete"));
        QCOMPARE(first["cmi.core.exit"].toString(), QStringLiteral("suspend"));
        QCOMPARE(first["cmi.core.lesson_location"].toString(), QStringLiteral("3"));
        QStringList ids;
        for (const QJsonValue& i : first["interactions"].toArray()) {
            ids << i.toObject()["id"].toString();
            QCOMPARE(i.toObject()["result"].toString(), QStringLiteral("correct"));
        }
        QCOMPARE(ids, (QStringList{"question1_box1", "question1_box2", "question2_box1", "question3_box1"}));

        const QJsonValue resumed = r["resumed"];
        QCOMPARE(Lesson(resumed)["position"].toString(), QStringLiteral("Question 3 of 3"));
        QCOMPARE(Lesson(resumed)["now"].toInt(), 4);
        QVERIFY(BoxShown(Shown(resumed), 0));
        QVERIFY(!BoxShown(Shown(resumed), 1));
        QCOMPARE(OverviewStates(resumed), (QStringList{"done", "done", "partly"}));
        QCOMPARE(Now(Shown(r["resumedFirst"])), 2);

        QCOMPARE(Lesson(r["finished"])["now"].toInt(), 5);
        const QJsonObject second = r["valuesSecond"].toObject();
        QCOMPARE(second["cmi.core.score.raw"].toString(), QStringLiteral("100"));
        QCOMPARE(second["cmi.core.lesson_status"].toString(), QStringLiteral("completed"));
        QCOMPARE(second["cmi.core.exit"].toString(), QString());
        QCOMPARE(second["interactions"].toArray().size(), 1);
        QCOMPARE(second["interactions"].toArray()[0].toObject()["id"].toString(), QStringLiteral("question3_box2"));
        for (const char* calls : {"callsFirst", "callsSecond"})
            for (const QJsonValue& call : r[calls].toArray())
                QVERIFY2(call.toArray().last().toString() == QLatin1String("0"),
                         QJsonDocument(call.toArray()).toJson(QJsonDocument::Compact).constData());
    }

    // A lesson's H5P question set in H5P's own player (h5p-standalone with
    // the libraries platforms run): every word dragged onto its zone in each
    // question, Next and Finish pressed, full marks; the box without a word
    // has no zone and gives no mark. The console shows no error.
    void lessonH5pSet() {
        const QString libraries = QStringLiteral(H5P_LIBRARIES);
        if (!QFile::exists(libraries + QStringLiteral("/H5P.QuestionSet-1.20/library.json")))
            QSKIP("the H5P libraries are not beside the source tree");
        if (!QFile::exists(H5pPlayer() + QStringLiteral("/main.bundle.js")))
            QFAIL(qPrintable(H5pPlayer() + QStringLiteral(" is missing: run scripts/install-deps.sh")));
        TLessonFixture lesson;
        TSample flower("Parts of a flower.pq");
        std::vector<TExportItem> items = lesson.Items();
        items.push_back({QStringLiteral("Parts of a flower"), &flower.Question});
        const QString h5p = Dir.filePath("lesson.h5p");
        ExportH5p(items, h5p, TExportOptions{QStringLiteral("Plants"), {}});
        const QJsonObject r = Drive({"h5p-set", libraries, H5pPlayer(), h5p});
        QVERIFY(!r.isEmpty());
        QVERIFY2(r["failed"].isNull(), qPrintable(r["failed"].toString()));
        QCOMPARE(r["library"].toString(), QStringLiteral("H5P.QuestionSet-1.20"));
        QVERIFY2(!r.contains("missingButton"), qPrintable(r["missingButton"].toString()));
        const QJsonArray questions = r["questions"].toArray();
        QCOMPARE(questions.size(), 4);
        const int zones[] = {2, 1, 2, flower.Question.LabelCount()};
        int total = 0;
        for (int k = 0; k < 4; ++k) {
            const QJsonObject q = questions[k].toObject();
            QCOMPARE(q["shown"].toObject()["index"].toInt(), k);
            QCOMPARE(q["shown"].toObject()["zones"].toInt(), zones[k]);
            QCOMPARE(q["placed"].toInt(), zones[k]);
            total += zones[k];
            QCOMPARE(q["score"].toInt(), total); // the set's score so far
        }
        QCOMPARE(r["maxScore"].toInt(), total);
        QCOMPARE(r["score"].toInt(), total);
        QVERIFY2(r["results"].toString().contains(QStringLiteral("%1/%1").arg(total)), qPrintable(r["results"].toString()));
        QVERIFY2(r["console"].toArray().isEmpty(), QJsonDocument(r["console"].toArray()).toJson().constData());
    }

    // The README's pictures of the page: the water cycle sample with two
    // boxes answered, on a desktop and on a phone. Written only when asked
    // for (SCENARA_SCREENSHOTS=1).
    void screenshot() {
        if (qEnvironmentVariableIntValue("SCENARA_SCREENSHOTS") != 1)
            QSKIP("set SCENARA_SCREENSHOTS=1 to write docs/screenshots/web-page*.png");
        TQuestion question;
        question.LoadFromFile(QStringLiteral(SAMPLES_DIR "/The water cycle.pq"));
        const QString page = Dir.filePath("shot.html");
        ExportHtml({QStringLiteral("The water cycle"), &question}, page);
        QVERIFY(!Drive({"page", page, "--screenshot", SCREENSHOT_DIR "/web-page.png", "--width", "800", "--answer", "0,2"})
                     .isEmpty());
        QVERIFY(!Drive({"page", page, "--screenshot", SCREENSHOT_DIR "/web-page-phone.png", "--width", "375", "--answer",
                        "0,2"})
                     .isEmpty());
        // A lesson of the four samples, on the second question after the
        // first was answered.
        std::vector<std::unique_ptr<TSample>> samples;
        std::vector<TExportItem> items;
        for (const QString& sample : Samples()) {
            samples.push_back(std::make_unique<TSample>(sample));
            items.push_back({QFileInfo(sample).completeBaseName(), &samples.back()->Question});
        }
        const QString lesson = Dir.filePath("shot-lesson.html");
        ExportHtml(items, lesson, TExportOptions{QStringLiteral("Science"), {}});
        QVERIFY(!Drive({"lesson", lesson, "--screenshot", SCREENSHOT_DIR "/web-page-lesson.png", "--width", "800"}).isEmpty());
        // The SCORM package under a SCORM runtime and the H5P content under
        // DragQuestion's styles, at both widths (written where asked, by
        // default beside the test's temporary files).
        const QString shots = qEnvironmentVariable("SCENARA_PLAYER_SHOTS", Dir.path());
        const QString sco = Dir.filePath("shot-sco.html");
        QVERIFY(WriteScoPage(sco, QStringLiteral("The water cycle"), question));
        const QString h5p = Dir.filePath("shot.h5p");
        ExportH5p({QStringLiteral("The water cycle"), &question}, h5p);
        for (const char* width : {"1000", "375"}) {
            const QString suffix = QString::fromLatin1(width) + QStringLiteral(".png");
            QVERIFY(!Drive({"scorm-again", sco, ScormRuntime(), "--screenshot", shots + "/scorm-" + suffix, "--width", width}).isEmpty());
            QVERIFY(!Drive({"h5p-layout", QStringLiteral(H5P_LIBRARIES), H5pStyles(), h5p, "--widths", width, "--screenshot",
                            shots + "/h5p-" + suffix})
                         .isEmpty());
        }
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty() &&
        QStandardPaths::findExecutable(QStringLiteral("chromium-browser")).isEmpty()) {
        std::fprintf(stderr, "chromium is not installed: the browser tests are skipped\n");
        return 77;
    }
    TstExportBrowser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_export_browser.moc"
