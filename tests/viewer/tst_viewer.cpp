// LabelPlay's main window, driven as a student drives it: command line, layout,
// the word list, answering by mouse and keyboard, Reset, settings, lessons.

#include "viewer/ViewerWindow.h"

#include "common/AnswerKeyboard.h"
#include "common/EncodingMenus.h"
#include "platform/CodePage.h"
#include "common/RecentFiles.h"
#include "common/WordMenu.h"
#include "questions/Lesson.h"
#include "settings/Registry.h"

#include "OpenWindow.h"
#include "PqFixtures.h"
#include "Ui.h"
#include "WhenModal.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QStatusBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

using Steps = QList<QPair<QString, int>>; // where to press, the word tag chosen

using fixtures::TLabelSpec;

// The labels of the main fixture, on a 400 x 300 picture with margins of 50
// (a 500 x 400 canvas): an empty text, a duplicated word, and "valve"
// overlapping "heart" at (120..140, 80..90).
const std::vector<TLabelSpec> kLabels = {
    {QStringLiteral("heart"), {60, 60, 140, 90}, {200, 150}},
    {QString(), {300, 60, 380, 90}, {250, 150}},
    {QStringLiteral("lung"), {60, 300, 140, 330}, {150, 200}},
    {QStringLiteral("heart"), {300, 300, 380, 330}, {300, 200}},
    {QStringLiteral("valve"), {120, 80, 200, 110}, {220, 170}},
};

// The viewer's questions: the 400 x 300 picture, labels in 12 points.
void WriteQuestion(const QString& path, const std::vector<TLabelSpec>& labels, int labelPoints = 12) {
    // Only the labels and the font size are passed on; the spec's other fields keep their
    // defaults. So every question written here has the plain 400 x 300 bitmap in (200, 50, 50), no
    // instructions, and a scale of 1. The lesson and no-picture tests rely on that red.
    fixtures::WriteQuestion(path, {.Labels = labels, .LabelPoints = labelPoints});
}

// Chooses the entry of a tag (-1: Escape) in the word list.
std::function<void(QWidget*)> Choose(int tag) {
    // The entry is chosen through the menu's own keyboard path, as a person would choose it: it is
    // made the active action, then Return is pressed. If the tag is negative, if the widget is not
    // a QMenu, or if no entry carries that tag, the code falls through to Escape. The list then
    // closes with nothing chosen.
    return [tag](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (tag >= 0 && menu) {
            for (QAction* a : menu->actions())
                if (scn::WordTag(a) == tag) {
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
        }
        QTest::keyClick(w, Qt::Key_Escape);
    };
}

// Integer division rounds toward zero. For example, box {60, 60, 140, 90} gives the point (100,
// 75).
QPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// An index past the end gives a default TRect rather than reading beyond the vector. A negative
// index converts to a huge size_t and fails the same bound, so a bad index shows up as a failed
// comparison.
TRect DisplayBox(const TViewerWindow& w, int i) {
    return size_t(i) < w.DisplayBoxes().size() ? w.DisplayBoxes()[size_t(i)] : TRect{};
}

// The indexes are collected in ascending order, so they can be compared directly with expected
// lists such as {0, 3}.
QList<int> AnsweredLabels(const TViewerWindow& w) {
    QList<int> result;
    for (int i = 0; i < w.Question->LabelCount(); ++i)
        if (w.Question->GetAnswered(i))
            result << i;
    return result;
}

// Presses a panel point and answers the list that opens; whether it opened.
bool PressAndChoose(TViewerWindow& w, QPoint at, int tag, Qt::MouseButton button = Qt::LeftButton) {
    // The helper must be armed before the click. The word list's exec() runs inside mouseClick,
    // and the helper's timer fires within that nested loop to answer it. Seen() is read after the
    // click returns, and the helper stops when it goes out of scope.
    TWhenShown answer(whenmodal::TShown::Popup, Choose(tag));
    // A press outside every box opens no list, so the helper never sees anything and the function
    // returns false.
    QTest::mouseClick(Ui<TPaintPanel>(w, "PicturePanel"), button, {}, at);
    // This lets the effects the chosen word posted (the progress bar, the Reset action) take hold
    // before the caller checks them.
    QCoreApplication::processEvents();
    return answer.Seen();
}

// Pixels other than the white fill (the word) inside a box of the panel's image.
int WordPixels(const QImage& image, const TRect& box) {
    // Two pixels are skipped on each side so the box's own border is not counted. For box {60,
    // 300, 140, 330}, x runs from 62 to 137 and y from 302 to 327. Points that fall outside the
    // image are skipped.
    int n = 0;
    for (int y = box.Top + 2; y < box.Bottom - 2; ++y)
        for (int x = box.Left + 2; x < box.Right - 2; ++x)
            if (image.rect().contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255))
                ++n;
    return n;
}

} // namespace

// Each test function builds its own window. Dir holds every file the tests write, and it also
// holds the settings store.
class TestViewer : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString Main;      // the main fixture
    QString StoreFile; // the settings store of these tests

    // A shown window with the main fixture open.
    std::unique_ptr<TViewerWindow> OpenMain() {
        // The window is opened at 700 x 560, which sets the display boxes most tests press. The
        // panel is repainted at once so its kept image matches the opened question before a test
        // reads it.
        auto w = OpenWindow<TViewerWindow>(Main, {.Size = {700, 560}});
        if (w)
            Ui<TPaintPanel>(*w, "PicturePanel")->repaint();
        return w;
    }

private slots:
    void initTestCase() {
        // The store file is set before any window is constructed, so every setting the windows
        // read or write stays in the temporary folder.
        QVERIFY(Dir.isValid());
        StoreFile = Dir.filePath(QStringLiteral("registry.ini"));
        TRegistry::SetStoreFile(StoreFile);
        Main = Dir.filePath(QStringLiteral("main.pq"));
        // The main fixture is written once and shared. Tests that need other contents write files
        // of their own under other names.
        WriteQuestion(Main, kLabels);
    }

    // QtTest calls this before each test function and each data row, so every run starts with no
    // stored settings.
    void init() { QFile::remove(StoreFile); }

    void startsWithFileArgument() {
        auto w = OpenMain();
        QVERIFY(w);
        QVERIFY(w->ShownView() == TQuestionView::Answering);
        QCOMPARE(w->Question->LabelCount(), 5);
        QCOMPARE(w->RecentFiles().value(0), Main);
        QCOMPARE(w->windowTitle(), QStringLiteral("\"Scenara\""));
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->value(), 0);
        // The maximum is 4 because there are five labels and one has no text.
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->maximum(),
                 4); // the box without a word does not count
        QVERIFY(!Ui<QAction>(*w, "ResetBtn")->isEnabled());
        QVERIFY(!Ui<QProgressBar>(*w, "ProgressBar")->isTextVisible());
        QVERIFY(Ui<QProgressBar>(*w, "ProgressBar")
                    ->isVisible()); // on its toolbar, not in the toolbar's extension menu
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("opened");
        // "%dir%" is replaced with the temporary folder in the test body. The expected results
        // show the window putting split arguments back together with blanks. For example,
        // "%dir%/a", "b/my" and "q.pq" join to "%dir%/a b/my q.pq", the file written below.
        QTest::newRow("one argument") << QStringList{QStringLiteral("%dir%/a b/my q.pq")} << true;
        QTest::newRow("blanks split by the shell")
            << QStringList{QStringLiteral("%dir%/a"), QStringLiteral("b/my"), QStringLiteral("q.pq")} << true;
        QTest::newRow("missing file") << QStringList{QStringLiteral("%dir%/nowhere.pq")} << false;
        QTest::newRow("a folder") << QStringList{QStringLiteral("%dir%/a b")} << false;
        QTest::newRow("no arguments") << QStringList{} << false;
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(bool, opened);
        // Both the folder and the file name contain a blank, so the path only opens when the
        // arguments are rejoined correctly.
        QVERIFY(QDir(Dir.path()).mkpath(QStringLiteral("a b")));
        const QString file = Dir.filePath(QStringLiteral("a b/my q.pq"));
        WriteQuestion(file, kLabels);
        for (QString& a : args)
            a.replace(QLatin1String("%dir%"), Dir.path());
        // The helper is armed before the constructor runs, because the file is opened inside the
        // constructor. Any message box it raised would be answered, and noted, from within its own
        // exec().
        TWhenShown box(whenmodal::TShown::Modal, PressButton(QMessageBox::Ok));
        // The window is never shown; these checks need only its state after construction.
        TViewerWindow w(args);
        QVERIFY2(!box.Seen(), "a file that is not there says nothing");
        QCOMPARE(w.ShownView() == TQuestionView::Answering, opened);
        QCOMPARE(w.Question->LabelCount(), opened ? 5 : 0);
        QCOMPARE(w.RecentFiles().contains(file), opened);
    }

    void badFileOnCommandLineSaysWhyAndStartsAnyway() {
        const QString bad = Dir.filePath(QStringLiteral("bad.pq"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Sixty-four bytes of 'x' have none of a question file's structure, which is enough to
        // make the open fail.
        f.write(QByteArray(64, 'x'));
        f.close();
        TWhenShown box(whenmodal::TShown::Modal, PressButton(QMessageBox::Ok));
        TViewerWindow w({bad});
        QVERIFY(box.Seen());
        QCOMPARE(box.Text(), QStringLiteral("Not a valid picture question file"));
        // With nothing loaded, the window stays in the editing view, and the failed file never
        // enters the recent list.
        QVERIFY(w.ShownView() == TQuestionView::Editing);
        QVERIFY(w.RecentFiles().isEmpty());
        QVERIFY(!w.OpenDir.isEmpty()); // settings were read after the error
    }

    void layout_data() {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<bool>("fullWidth");
        // The picture keeps the 500 x 400 canvas's ratio of 1.25. In a tall window, the client
        // width limits the picture; in a wide one, the client height does.
        QTest::newRow("narrow") << QSize(360, 700) << true;
        QTest::newRow("wide") << QSize(1000, 420) << false;
    }
    void layout() {
        QFETCH(QSize, windowSize);
        QFETCH(bool, fullWidth);
        auto w = OpenMain();
        QVERIFY(w);
        w->resize(windowSize);
        QCoreApplication::processEvents();
        // The client's size is read after processEvents, so the resize has been laid out.
        const int cw = Ui<QWidget>(*w, "Client")->width();
        const int ch = Ui<QWidget>(*w, "Client")->height();
        // The client band lies between the toolbar dock and the status bar.
        QVERIFY(Ui<QWidget>(*w, "Client")->geometry().bottom() < w->statusBar()->geometry().top());
        const QRect pic = Ui<TPaintPanel>(*w, "PicturePanel")->geometry();
        if (fullWidth) {
            QCOMPARE(pic.width(), cw);
            // The picture's height is the client width divided by 1.25 and rounded. For example, a
            // client width of 360 gives 288, and the picture is centred vertically with (ch - 288)
            // / 2 above it.
            QCOMPARE(pic.height(), qRound(cw / 1.25)); // 500 x 400 canvas
            QCOMPARE(pic.left(), 0);
            QCOMPARE(pic.top(), (ch - pic.height()) / 2);
        } else {
            QCOMPARE(pic.height(), ch);
            QCOMPARE(pic.width(), qRound(ch * 1.25));
            QCOMPARE(pic.top(), 0);
            QCOMPARE(pic.left(), (cw - pic.width()) / 2);
        }
    }

    void wordList() {
        auto w = OpenMain();
        QVERIFY(w);
        QStringList words;
        QList<int> tags;
        // Each word entry's tag is the index of the label it came from. That is why label 1, which
        // has no text, leaves a gap in the tags.
        for (QAction* a : Ui<QMenu>(*w, "WordMenu")->actions()) {
            words << a->text();
            tags << scn::WordTag(a);
        }
        // The empty text has no entry; "heart" is there twice; label order.
        QCOMPARE(words, (QStringList{"heart", "lung", "heart", "valve"}));
        QCOMPARE(tags, (QList<int>{0, 2, 3, 4}));
        // 12-point label font against the window's 8 points: shown at 12.
        QCOMPARE(w->font().pointSize(), 8);
        const QFont f = Ui<QMenu>(*w, "WordMenu")->actions().first()->font();
        QCOMPARE(f.pointSize(), 12);
        QCOMPARE(f.families().value(0), QStringLiteral("Arial"));
        // An action that stands for no word reads as tag -1.
        QCOMPARE(scn::WordTag(Ui<QAction>(*w, "OpenFile")), -1);
    }

    void wordSizes_data() {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("points");
        // In every row, percent is (100 x label - 50) / window, rounded. For example, 12 on 8
        // gives 1150 / 8 = 143.75, which becomes 144. Points is then (window x percent + 50) / 100
        // in whole numbers: 8 x 144 + 50 = 1202, giving 12.
        QTest::newRow("12 on 8") << 12 << 8 << 144 << 12;  // 143.75
        QTest::newRow("10 on 8") << 10 << 8 << 119 << 10;  // 118.75
        QTest::newRow("12 on 9") << 12 << 9 << 128 << 12;  // 127.78; (9 x 128 + 50) / 100
        QTest::newRow("8 on 8") << 8 << 8 << 94 << 8;      // 93.75
        QTest::newRow("half to even") << 9 << 10 << 85 << 9; // 85.0 exactly
    }
    void wordSizes() {
        QFETCH(int, label);
        QFETCH(int, window);
        QFETCH(int, percent);
        QFETCH(int, points);
        QCOMPARE(scn::WordSizePercent(label, window), percent);
        QCOMPARE(scn::WordPointSize(window, percent), points);
    }

    void answering_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QList<int>>("answered");
        // Each step is where to press and which tag to choose. The place is a label index, "right
        // N" for a right click on label N, or "overlap" for the shared corner of labels 0 and 4. A
        // tag of -1 means Escape.
        QTest::newRow("right word") << Steps{{"0", 0}} << QList<int>{0};
        QTest::newRow("wrong word") << Steps{{"0", 2}} << QList<int>{};
        // A word fills a box when its text is the box's text: either entry of
        // a word that two labels share fills either of their boxes.
        QTest::newRow("same word, the other box's entry") << Steps{{"0", 3}} << QList<int>{0};
        QTest::newRow("same word, both boxes crosswise") << Steps{{"0", 3}, {"3", 0}} << QList<int>{0, 3};
        QTest::newRow("same box twice") << Steps{{"0", 0}, {"0", 0}} << QList<int>{0};
        // Once a box is filled, choosing a different word over it leaves it filled as before.
        QTest::newRow("filled box, other word") << Steps{{"0", 0}, {"0", 4}} << QList<int>{0};
        QTest::newRow("dismissed") << Steps{{"2", -1}} << QList<int>{};
        QTest::newRow("right click") << Steps{{"right 2", 2}} << QList<int>{2};
        // At a point inside both boxes, the press belongs to box 0. So "valve" (tag 4) is wrong
        // there, and "heart" fills box 0 rather than box 4.
        QTest::newRow("overlap is the first box's") << Steps{{"overlap", 4}, {"overlap", 0}} << QList<int>{0};
        QTest::newRow("two boxes") << Steps{{"3", 3}, {"2", 2}} << QList<int>{2, 3};
    }
    void answering() {
        QFETCH(Steps, steps);
        QFETCH(QList<int>, answered);
        auto w = OpenMain();
        QVERIFY(w);
        // A fresh point and button are worked out for each step, because the display boxes depend
        // on the window's current size.
        for (const auto& [where, tag] : steps) {
            QPoint at;
            Qt::MouseButton button = Qt::LeftButton;
            if (where == QLatin1String("overlap")) {
                // The shared rectangle is taken from the display boxes, not the stored ones. Its
                // centre therefore lies inside both boxes on the panel as shown.
                const QRect both = DisplayBox(*w, 0).ToQRect().intersected(DisplayBox(*w, 4).ToQRect());
                QVERIFY(!both.isEmpty());
                at = both.center();
            } else if (where.startsWith(QLatin1String("right "))) {
                button = Qt::RightButton;
                at = Centre(DisplayBox(*w, where.mid(6).toInt()));
            } else {
                at = Centre(DisplayBox(*w, where.toInt()));
            }
            QVERIFY2(PressAndChoose(*w, at, tag, button), "the word list opens over a box");
        }
        QCOMPARE(AnsweredLabels(*w), answered);
        // Every label these rows fill has a word, so the bar's value equals the number of answered
        // labels.
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->value(), int(answered.size()));
        QCOMPARE(Ui<QAction>(*w, "ResetBtn")->isEnabled(), !answered.isEmpty());
        // An answered box shows its word; an empty one shows none.
        Ui<TPaintPanel>(*w, "PicturePanel")->repaint();
        // Boxes 0 and 4 overlap, so a word drawn in one could put pixels inside the other. Only
        // boxes 2 and 3 give a clean answer.
        for (int i : {2, 3}) // boxes no other box crosses
            QCOMPARE(
                WordPixels(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage(), DisplayBox(*w, i)) > 0,
                answered.contains(i));
    }

    void pressOutsideEveryBoxOpensNothing() {
        auto w = OpenMain();
        QVERIFY(w);
        // At this window size, the panel point (2, 2) lies outside every display box.
        QVERIFY(!PressAndChoose(*w, QPoint(2, 2), 0));
        QCOMPARE(w->Question->AnsweredCount(), 0);
        // The hand shows over a box only.
        QTest::mouseMove(Ui<TPaintPanel>(*w, "PicturePanel"), Centre(DisplayBox(*w, 2)));
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(Ui<TPaintPanel>(*w, "PicturePanel"), QPoint(2, 2));
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->cursor().shape(), Qt::ArrowCursor);
    }

    // One tick per answered box of a word, on the first entries of that word,
    // whichever entry placed it. The list: heart(0), lung(2), heart(3), valve(4).
    void wordsAlreadyPlacedAreTicked_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QList<bool>>("ticks");
        // Box 2 is "lung", so the tick lands on the second entry. Box 3 filled through entry 0
        // ticks the first "heart" entry. With both "heart" boxes filled, both "heart" entries are
        // ticked.
        QTest::newRow("own word") << Steps{{"2", 2}} << QList<bool>{false, true, false, false};
        QTest::newRow("shared word by the other entry") << Steps{{"3", 0}} << QList<bool>{true, false, false, false};
        QTest::newRow("both boxes of a shared word") << Steps{{"3", 0}, {"0", 0}} << QList<bool>{true, false, true, false};
    }
    void wordsAlreadyPlacedAreTicked() {
        QFETCH(Steps, steps);
        QFETCH(QList<bool>, ticks);
        auto w = OpenMain();
        QVERIFY(w);
        for (const auto& [where, tag] : steps)
            QVERIFY(PressAndChoose(*w, Centre(DisplayBox(*w, where.toInt())), tag));
        QList<bool> seen;
        // The list is opened over box 2 only to read it. It opens even over a filled box, and
        // Escape closes it without changing any answer.
        TWhenShown look(whenmodal::TShown::Popup, [&seen](QWidget* m) {
            for (QAction* a : static_cast<QMenu*>(m)->actions())
                seen << a->isChecked();
            QTest::keyClick(m, Qt::Key_Escape);
        });
        QTest::mouseClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::LeftButton, {},
                          Centre(DisplayBox(*w, 2)));
        // The ticks were gathered inside the list's exec(), before mouseClick returned.
        QCOMPARE(seen, ticks);
    }

    void resetEmptiesEveryBox() {
        auto w = OpenMain();
        QVERIFY(w);
        QVERIFY(PressAndChoose(*w, Centre(DisplayBox(*w, 0)), 0));
        QVERIFY(PressAndChoose(*w, Centre(DisplayBox(*w, 2)), 2));
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->value(), 2);
        QVERIFY(Ui<QAction>(*w, "ResetBtn")->isEnabled());
        // The action is triggered directly, as a toolbar press would trigger it.
        Ui<QAction>(*w, "ResetBtn")->trigger();
        QCOMPARE(w->Question->AnsweredCount(), 0);
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->value(), 0);
        QVERIFY(!Ui<QAction>(*w, "ResetBtn")->isEnabled());
        // Reset empties the boxes but does not rebuild the word list.
        QCOMPARE(Ui<QMenu>(*w, "WordMenu")->actions().size(), 4); // the list stays
        Ui<TPaintPanel>(*w, "PicturePanel")->repaint();
        QCOMPARE(WordPixels(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage(), DisplayBox(*w, 2)),
                 0);
    }

    void answersSurviveResizing() {
        auto w = OpenMain();
        QVERIFY(w);
        QVERIFY(PressAndChoose(*w, Centre(DisplayBox(*w, 2)), 2));
        const TRect before = DisplayBox(*w, 2);
        // Growing the window from 700 x 560 to 1000 x 800 enlarges the display boxes, while the
        // stored answers stay as they were.
        w->resize(1000, 800);
        QCoreApplication::processEvents();
        Ui<TPaintPanel>(*w, "PicturePanel")->repaint();
        const TRect after = DisplayBox(*w, 2);
        QVERIFY(after.Width() > before.Width());
        QVERIFY(w->Question->GetAnswered(2));
        QVERIFY(WordPixels(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage(), after) > 0);
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->value(), 1);
        // The bigger boxes answer as well.
        QVERIFY(PressAndChoose(*w, Centre(DisplayBox(*w, 3)), 3));
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->value(), 2);
    }

    void keyboardAnswering() {
        auto w = OpenMain();
        QVERIFY(w);
        Ui<TPaintPanel>(*w, "PicturePanel")->setFocus();
        QCoreApplication::processEvents();
        Ui<TPaintPanel>(*w, "PicturePanel")->repaint();
        // copy() keeps a separate picture of the panel before any mark is drawn, for comparing
        // against later repaints.
        const QImage plain = Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().copy();
        QVERIFY(!w->Keyboard->MarkShown());

        QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_Tab);
        // With no box marked, the first Tab marks box 0.
        QCOMPARE(w->Keyboard->FocusIndex(), 0);
        QVERIFY(w->Keyboard->MarkShown());
        Ui<TPaintPanel>(*w, "PicturePanel")->repaint();
        QVERIFY(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage() != plain); // the mark shows
        QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_Tab);
        QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_Right);
        // Tab moves from 0 to 1, then Right moves to 2.
        QCOMPARE(w->Keyboard->FocusIndex(), 2);
        QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(w->Keyboard->FocusIndex(), 1);
        QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_Up);
        QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_Up); // wraps to the last box
        // There are five boxes: the first Up moves from 1 to 0, and the second wraps to the last
        // index, 4.
        QCOMPARE(w->Keyboard->FocusIndex(), 4);
        QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_Home);
        QCOMPARE(w->Keyboard->FocusIndex(), 0);

        // Enter opens the list; Down, Down, Enter picks the second word
        // ("lung"): wrong for box 0, nothing changes.
        {
            // In the list, the first Down selects entry 0 and the second selects entry 1. That is
            // "lung", tag 2, which is not box 0's word.
            TWhenShown pick(whenmodal::TShown::Popup, [](QWidget* m) {
                QTest::keyClick(m, Qt::Key_Down);
                QTest::keyClick(m, Qt::Key_Down);
                QTest::keyClick(m, Qt::Key_Return);
            });
            QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_Return);
            QVERIFY(pick.Seen());
        }
        QCOMPARE(w->Question->AnsweredCount(), 0);
        // Space opens it too; Escape closes it with nothing changed.
        {
            TWhenShown close(whenmodal::TShown::Popup, Choose(-1));
            QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_Space);
            QVERIFY(close.Seen());
        }
        QCOMPARE(w->Question->AnsweredCount(), 0);
        // Down three times, Enter: the "heart" of box 3, which fills box 0 as
        // well: it is the same word.
        {
            TWhenShown pick(whenmodal::TShown::Popup, [](QWidget* m) {
                QTest::keyClick(m, Qt::Key_Down);
                QTest::keyClick(m, Qt::Key_Down);
                QTest::keyClick(m, Qt::Key_Down);
                QTest::keyClick(m, Qt::Key_Return);
            });
            // Key_Enter, from the number pad, opens the list just as Return did above.
            QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_Enter);
            QVERIFY(pick.Seen());
        }
        QCOMPARE(AnsweredLabels(*w), QList<int>{0});
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->value(), 1);

        // Box 4 overlaps box 0; the keyboard answers the box it marks, whatever
        // the hit test would say at a point of the overlap.
        QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_End);
        // End marks the last box, index 4. That is "valve", which lies over part of box 0.
        QCOMPARE(w->Keyboard->FocusIndex(), 4);
        {
            // Tag 4 is the word of box 4 itself, so the choice fills it.
            TWhenShown pick(whenmodal::TShown::Popup, Choose(4));
            QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_Return);
            QVERIFY(pick.Seen());
        }
        QCOMPARE(AnsweredLabels(*w), (QList<int>{0, 4}));

        // A mouse press hides the mark again.
        QVERIFY(!PressAndChoose(*w, QPoint(2, 2), -1));
        QVERIFY(!w->Keyboard->MarkShown());
    }

    void focusMarkNeverShowsForTheMouse() {
        auto w = OpenMain();
        QVERIFY(w);
        Ui<TPaintPanel>(*w, "PicturePanel")->repaint();
        const QImage before = Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().copy();
        // Opening and dismissing the list over a box must leave the panel exactly as it was, pixel
        // for pixel.
        QVERIFY(PressAndChoose(*w, Centre(DisplayBox(*w, 2)), -1));
        Ui<TPaintPanel>(*w, "PicturePanel")->repaint();
        QVERIFY(!w->Keyboard->MarkShown());
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage(), before);
    }

    void accessibleNames() {
        auto w = OpenMain();
        QVERIFY(w);
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->accessibleName(), QStringLiteral("Question"));
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->accessibleName(), QStringLiteral("Progress"));
        // Boxes are counted from 1 in spoken names, so label index 2 is "Box 3".
        QCOMPARE(w->Keyboard->BoxName(2), QStringLiteral("Box 3 of 5, empty"));
        QVERIFY(PressAndChoose(*w, Centre(DisplayBox(*w, 2)), 2));
        QCOMPARE(w->Keyboard->BoxName(2), QStringLiteral("Box 3 of 5: lung"));
        QAccessibleInterface* panel =
            QAccessible::queryAccessibleInterface(Ui<TPaintPanel>(*w, "PicturePanel"));
        QVERIFY(panel);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Question"));
        QCOMPARE(panel->text(QAccessible::Description), QStringLiteral("Picture with 5 labels"));
        // In reading order: the instructions, the five boxes, the announcement.
        QCOMPARE(panel->childCount(), 7);
        QAccessibleInterface* instructions = panel->child(0);
        QVERIFY(instructions);
        QCOMPARE(instructions->role(), QAccessible::StaticText);
        // The main fixture's spec gives no instructions, so SetInstructions was never called. The
        // child reads whatever text the question holds without it.
        QVERIFY(!w->Question->Instructions.isEmpty());
        QCOMPARE(instructions->text(QAccessible::Name), w->Question->Instructions);
        // Child 3 is label index 2, the box just filled with "lung".
        QAccessibleInterface* box = panel->child(3);
        QVERIFY(box);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Box 3 of 5: lung"));
        QCOMPARE(box->parent(), panel);
        QCOMPARE(panel->indexOfChild(box), 3);
        const QRect r = box->rect();
        // Both rect() and childAt() work in screen coordinates, so the box's centre must lead back
        // to the same interface.
        QCOMPARE(panel->childAt(r.center().x(), r.center().y()), box);
        QAccessibleInterface* news = panel->child(6);
        QVERIFY(news);
        QCOMPARE(news->role(), QAccessible::AlertMessage);
        // The announcement repeats the name of the box just filled and adds the progress.
        QCOMPARE(news->text(QAccessible::Name), QStringLiteral("Box 3 of 5: lung. 1 of 5 done"));
        for (QAction* a : {Ui<QAction>(*w, "OpenButton"), Ui<QAction>(*w, "ResetBtn")})
            QVERIFY(!a->text().isEmpty());
    }

    // Each right word is announced with the progress, the last one with the
    // completed question; a wrong word announces nothing.
    void announcesAnswersAndCompletion() {
        // In this two-label question, entry 0 is "Evaporation", which is the wrong word for box 1
        // ("Rain").
        const QString two = Dir.filePath(QStringLiteral("two.pq"));
        WriteQuestion(two, {{QStringLiteral("Evaporation"), {60, 60, 160, 90}, {200, 150}},
                            {QStringLiteral("Rain"), {60, 300, 140, 330}, {150, 200}}});
        auto window = OpenWindow<TViewerWindow>(two, {.Size = {700, 560}});
        QVERIFY(window);
        TViewerWindow& w = *window;
        Ui<TPaintPanel>(w, "PicturePanel")->repaint();
        QAccessibleInterface* panel =
            QAccessible::queryAccessibleInterface(Ui<TPaintPanel>(w, "PicturePanel"));
        QCOMPARE(panel->text(QAccessible::Description), QStringLiteral("Picture with 2 labels"));
        QCOMPARE(w.Keyboard->LastAnnouncement(), QString());
        // A wrong choice leaves the last announcement as it was, still empty.
        QVERIFY(PressAndChoose(w, Centre(DisplayBox(w, 1)), 0)); // wrong
        QCOMPARE(w.Keyboard->LastAnnouncement(), QString());
        QVERIFY(PressAndChoose(w, Centre(DisplayBox(w, 1)), 1));
        QCOMPARE(w.Keyboard->LastAnnouncement(), QStringLiteral("Box 2 of 2: Rain. 1 of 2 done"));
        QVERIFY(PressAndChoose(w, Centre(DisplayBox(w, 0)), 0));
        QCOMPARE(w.Keyboard->LastAnnouncement(),
                 QStringLiteral("Box 1 of 2: Evaporation. 2 of 2 done. Every box is filled: the question is complete."));
        // This calls the handler directly, which is the same step the Reset action takes.
        w.ResetBtnClick();
        QCOMPARE(w.Keyboard->LastAnnouncement(), QStringLiteral("Every box is empty again."));
    }

    void failedOpenKeepsEverything() {
        auto w = OpenMain();
        QVERIFY(w);
        QVERIFY(PressAndChoose(*w, Centre(DisplayBox(*w, 0)), 0));
        // A file that breaks off in its labels (in its second label's text),
        // with other labels and another font than the question shown.
        const QString other = Dir.filePath(QStringLiteral("other.pq"));
        // The file has three labels and a 16-point font, so a partial load would show up in the
        // label count, the texts or the font size.
        WriteQuestion(other,
                      {{QStringLiteral("aorta"), {40, 40, 120, 70}, {200, 100}},
                       {QStringLiteral("pulmonary vein"), {250, 40, 380, 70}, {260, 120}},
                       {QStringLiteral("septum"), {150, 320, 230, 350}, {210, 200}}},
                      16);
        QFile good(other);
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QByteArray bytes = good.readAll();
        // The cut falls five bytes into "pulmonary vein", leaving the first label complete and
        // breaking off inside the second one's text.
        const qsizetype cut = bytes.indexOf("pulmonary vein") + 5;
        // If "pulmonary vein" were absent, indexOf would give -1 and the cut would be 4. So cut >
        // 5 proves the text was found.
        QVERIFY(cut > 5 && bytes.indexOf("aorta") < cut);
        const QString broken = Dir.filePath(QStringLiteral("broken.pq"));
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes.left(cut));
        f.close();
        // The open fails with an exception, and everything below checks that nothing of the shown
        // question changed: labels, answer, list, recent files and font.
        QVERIFY_THROWS_EXCEPTION(Exception, w->OpenQuestionFile(broken));
        QCOMPARE(w->Question->LabelCount(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(w->Question->GetLabelText(i), kLabels[size_t(i)].Text);
            QCOMPARE(w->Question->Label(i)->Box, kLabels[size_t(i)].Box);
        }
        QCOMPARE(AnsweredLabels(*w), QList<int>{0});
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->value(), 1);
        QCOMPARE(Ui<QMenu>(*w, "WordMenu")->actions().size(), 4);
        QCOMPARE(w->RecentFiles(), QStringList{Main});
        QCOMPARE(w->Question->LabelFont.Size, 12);
    }

    void damagedPictureToldOnce() {
        // A question whose bitmap's header reads but whose data does not decode.
        TQuestion q;
        // The array starts zeroed, so every header byte not set below stays 0.
        QByteArray rle(54 + 16, '\0'); // run-length encoding at 24 bits per pixel
        rle[0] = 'B';
        rle[1] = 'M';
        // Each pair sets one byte at a header offset that BmpHeader also writes. Only the low byte
        // of each field is set; the other bytes stay 0 from the fill.
        for (const auto& [at, value] : std::vector<std::pair<int, int>>{
                 {10, 54}, {14, 40}, {18, 8}, {22, 8}, {26, 1}, {28, 24}, {30, 1}})
            rle[at] = char(value);
        q.Picture.Graphic = TBitmap::FromBytes(rle);
        q.UpdateCanvasSize();
        q.AppendLabel({60, 60, 140, 90}, QStringLiteral("heart"), {20, 20});
        const QString path = Dir.filePath(QStringLiteral("damaged.pq"));
        q.SaveToFile(path);

        // The watch accepts each message box as it comes and records its text, so the notice never
        // blocks the test.
        TModalWatch notices(TModalWatch::MessageBoxes);
        auto window = OpenWindow<TViewerWindow>(path, {.Size = {700, 560}});
        QVERIFY(window);
        TViewerWindow& w = *window;
        // QTRY_COMPARE is used because the notice comes through the event loop after the window is
        // shown, not inside the open itself.
        QTRY_COMPARE(notices.Texts(), QStringList{QStringLiteral(
                               "The picture in this question is damaged and cannot be shown.")});
        w.resize(600, 500);
        Ui<TPaintPanel>(w, "PicturePanel")->repaint();
        // Resizing and repainting give the window further chances to paint the broken picture.
        // Waiting for the posted events proves none of them raised a second box.
        HandlePostedEvents(); // the repaints and whatever they queued, then: no second box
        QCOMPARE(notices.Texts().size(), 1);
        QCOMPARE(w.Question->LabelCount(), 1); // the rest of the question is there
    }

    // The label without text has no word and its box can never be filled:
    // the bar counts the other four boxes and is full when they are.
    void boxWithoutWordDoesNotCount() {
        auto w = OpenMain();
        QVERIFY(w);
        // Each fillable box is answered with its own tag, which is always the right word.
        for (int i : {0, 2, 3, 4})
            QVERIFY(PressAndChoose(*w, Centre(DisplayBox(*w, i)), i));
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->value(), 4);
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->maximum(), 4);
    }

    void questionWithoutLabels() {
        const QString file = Dir.filePath(QStringLiteral("empty.pq"));
        // Here the test's own overload writes a question with no labels, so the picture and the
        // 12-point font are kept.
        WriteQuestion(file, {});
        // An invalid size leaves the window at its own size.
        auto window = OpenWindow<TViewerWindow>(file, {.Size = {}});
        QVERIFY(window);
        TViewerWindow& w = *window;
        QVERIFY(Ui<QMenu>(w, "WordMenu")->isEmpty());
        QCOMPARE(Ui<QProgressBar>(w, "ProgressBar")->value(),
                 Ui<QProgressBar>(w, "ProgressBar")->minimum());
        // A QProgressBar whose minimum equals its maximum shows a busy indicator instead of a
        // value. The maximum must stay above the minimum even with no boxes to fill.
        QVERIFY(Ui<QProgressBar>(w, "ProgressBar")->maximum() >
                Ui<QProgressBar>(w, "ProgressBar")->minimum()); // no busy bar
        // With no labels, even the panel's centre opens no list.
        QVERIFY(!PressAndChoose(w, Ui<TPaintPanel>(w, "PicturePanel")->rect().center(), -1));
        Ui<QAction>(w, "ResetBtn")->trigger();
        QVERIFY(!Ui<QAction>(w, "ResetBtn")->isEnabled());
    }

    // A question file without a picture shows none, whatever question was
    // open before: the answering view holds the instructions, the boxes and
    // white, and nothing of the other question's red picture.
    void openWithoutPictureShowsNone() {
        const QString bare = Dir.filePath(QStringLiteral("no picture.pq"));
        {
            // The question is saved with labels only and no picture at all.
            TQuestion q;
            q.AppendLabel({100, 100, 180, 130}, QStringLiteral("alone"), {200, 200});
            q.SaveToFile(bare);
        }
        auto w = OpenMain();
        QVERIFY(w);
        // The main fixture does carry a picture, so the check below shows that the new open
        // cleared it.
        QVERIFY(w->Question->Picture.HasGraphic());
        w->OpenQuestionFile(bare);
        QVERIFY(!w->Question->Picture.HasGraphic());
        Ui<TPaintPanel>(*w, "PicturePanel")->repaint();
        // Every fourth pixel in each direction is sampled, which is enough to find any trace of
        // the solid red fill.
        const QImage shown = Ui<TPaintPanel>(*w, "PicturePanel")->grab().toImage();
        for (int y = 0; y < shown.height(); y += 4)
            for (int x = 0; x < shown.width(); x += 4)
                QVERIFY2(shown.pixelColor(x, y) != QColor(200, 50, 50), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }

    void exitAsks() {
        auto w = OpenMain();
        QVERIFY(w);
        {
            // The helper answers No to the exit question inside close(), and it stops at the end
            // of this block so it cannot answer the later Yes.
            TWhenShown no(whenmodal::TShown::Modal, PressButton(QMessageBox::No));
            // close() returns false because the window refused to close.
            QVERIFY(!w->close());
            QCOMPARE(no.Text(), QStringLiteral("Exit program?"));
        }
        QVERIFY(w->isVisible());
        QCOMPARE(w->Question->LabelCount(), 5);
        TWhenShown yes(whenmodal::TShown::Modal, PressButton(QMessageBox::Yes));
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
    }

    void settingsAreReadAndWritten() {
        const QString key = QString::fromLatin1(kViewerKey);
        // PQ.ini beside the program names a folder of its own.
        const QString ini = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("PQ.ini"));
        QFile iniFile(ini);
        QVERIFY(iniFile.open(QIODevice::WriteOnly));
        iniFile.write("[user]\nOpenDir=/from/ini\n");
        iniFile.close();
        // The guard removes PQ.ini even when a check fails and returns from the function early.
        const auto removeIni = qScopeGuard([&ini] { QFile::remove(ini); });
        // A temporary window is built only to read the folder from PQ.ini while the store is still
        // empty.
        QCOMPARE(TViewerWindow().OpenDir, QStringLiteral("/from/ini")); // nothing stored yet
        {
            TRegistry reg;
            QVERIFY(reg.OpenKey(key, true));
            reg.WriteString(QStringLiteral("OpenDir"), Dir.path());
            // The leading backslash names the MRU key as a full path rather than one below the key
            // already open.
            QVERIFY(reg.OpenKey(QStringLiteral("\\") + key + QStringLiteral("\\MRU"), true));
            reg.WriteString(QStringLiteral("1"), QStringLiteral("/x/one.pq"));
            reg.WriteString(QStringLiteral("2"), QStringLiteral("/x/two.pq"));
        }
        {
            TViewerWindow w;
            QCOMPARE(w.OpenDir, Dir.path()); // the stored folder wins over PQ.ini
            QCOMPARE(w.RecentFiles(), (QStringList{"/x/one.pq", "/x/two.pq"}));
            // A menu entry has its number as an accelerator, followed by the file name without its
            // folder.
            QCOMPARE(Ui<QMenu>(w, "ReopenMenu")->actions().value(0)->text(),
                     QStringLiteral("&1 one.pq"));
            // Opening Main puts it at the top of the recent list, pushing the two stored files
            // down one place.
            w.OpenQuestionFile(Main);
            w.setGeometry(40, 50, 600, 400);
        }
        // These reads happen after the window's block has ended, so they see what the window wrote
        // when it was destroyed.
        TRegistry reg(false);
        QVERIFY(reg.OpenKeyReadOnly(key));
        QCOMPARE(reg.ReadString(QStringLiteral("OpenDir")), Dir.path());
        QCOMPARE(reg.ReadBinary(QStringLiteral("position")).size(), 16);
        QVERIFY(!reg.ReadString(QStringLiteral("Skin")).isEmpty());
        QVERIFY(reg.OpenKeyReadOnly(QStringLiteral("\\") + key + QStringLiteral("\\MRU")));
        QCOMPARE(reg.ReadString(QStringLiteral("1")), Main);
        // Main is now entry 1, "one.pq" has moved to 2 and "two.pq" to 3, and nothing exists at 4.
        QCOMPARE(reg.ReadString(QStringLiteral("3")), QStringLiteral("/x/two.pq"));
        QVERIFY(!reg.ValueExists(QStringLiteral("4")));
    }

    void reopenWithEncoding() {
        // A Russian question opened on a machine set to Windows-1252 shows
        // the wrong letters until it is read again as Cyrillic; the choice of
        // code page is the program's setting and stays as it was.
        const QString key = QString::fromLatin1(kViewerKey);
        // The guard puts the choice back to 0 at the end, whether the test passes or fails.
        const auto automatic = qScopeGuard([] { scn::SetCodePageChoice(0); });
        // The Russian word is written while 1251 is the choice, so it is stored in that code page.
        scn::SetCodePageChoice(1251);
        const QString russian = Dir.filePath(QStringLiteral("russian.pq"));
        WriteQuestion(russian, {{QStringLiteral("Тело"), {60, 60, 140, 90}, {200, 150}}});
        {
            TRegistry reg;
            QVERIFY(reg.OpenKey(key, true));
            reg.WriteInteger(QStringLiteral("CodePage"), 1252);
        }
        // The choice is cleared before the window is built, so only the stored CodePage setting of
        // 1252 can set it.
        scn::SetCodePageChoice(0);
        {
            TViewerWindow w({russian});
            QCOMPARE(scn::CodePageChoice(), 1252);
            QCOMPARE(Ui<QMenu>(w, "WordMenu")->actions().value(0)->text(),
                     QString::fromUtf16(u"Òåëî"));
            QCOMPARE(Ui<TEncodingStatus>(w, "EncodingStatus")->text(),
                     QStringLiteral("Windows-1252"));
            QAction* cyrillic = nullptr;
            for (QAction* a : Ui<QMenu>(w, "ReopenWithEncodingMenu")->actions())
                if (a->text() == QStringLiteral("Cyrillic (Windows-1251)"))
                    cyrillic = a;
            QVERIFY(cyrillic);
            // Triggering this entry reads the same file again as Cyrillic. The question now
            // records 1251, while the program's own choice stays at 1252.
            cyrillic->trigger();
            QCOMPARE(Ui<QMenu>(w, "WordMenu")->actions().value(0)->text(), QStringLiteral("Тело"));
            QCOMPARE(w.Question->CodePage, 1251);
            QCOMPARE(Ui<TEncodingStatus>(w, "EncodingStatus")->text(),
                     QStringLiteral("Windows-1251"));
            QCOMPARE(scn::CodePageChoice(), 1252);
            // Read as Greek, the byte 0xD2 stands for no letter: said in the
            // status bar, the rest shown.
            for (QAction* a : Ui<QMenu>(w, "ReopenWithEncodingMenu")->actions())
                if (a->data().toInt() == 1253)
                    a->trigger();
            QCOMPARE(w.Question->GetLabelText(0).count(QChar(0xFFFD)), 1);
            QVERIFY2(Ui<TEncodingStatus>(w, "EncodingStatus")
                         ->text()
                         .contains(QStringLiteral("not valid Windows-1253")),
                     qPrintable(Ui<TEncodingStatus>(w, "EncodingStatus")->text()));
        }
        // The stored setting is read after the window has gone, and it still holds 1252.
        TRegistry reg(false);
        QVERIFY(reg.OpenKeyReadOnly(key));
        QCOMPARE(reg.ReadInteger(QStringLiteral("CodePage")), 1252);
    }

    void recentFileThatFailsStaysOnTop() {
        {
            TRegistry reg;
            // Main is stored at 1 and a file never written at 2.
            QVERIFY(reg.OpenKey(QString::fromLatin1(kViewerKey) + QStringLiteral("\\MRU"), true));
            reg.WriteString(QStringLiteral("1"), Main);
            reg.WriteString(QStringLiteral("2"), Dir.filePath(QStringLiteral("gone.pq")));
        }
        TViewerWindow w;
        QCOMPARE(Ui<QMenu>(w, "ReopenMenu")->actions().size(), 2);
        TWhenShown box(whenmodal::TShown::Modal, PressButton(QMessageBox::Ok));
        // Entry 1 is the file that does not exist. Opening it fails, and the notice is answered by
        // the helper.
        Ui<QMenu>(w, "ReopenMenu")->actions().at(1)->trigger();
        QVERIFY(box.Seen());
        // The failed file still moves to the top of the recent list. The list keeps its two
        // entries.
        QCOMPARE(w.RecentFiles().value(0), Dir.filePath(QStringLiteral("gone.pq")));
        QCOMPARE(w.RecentFiles().size(), 2);
        // The window was built without a file, so a failed open leaves the editing view.
        QVERIFY(w.ShownView() == TQuestionView::Editing);
    }

    // A lesson of three questions: Next and Previous (keys, menu and
    // buttons), answers kept on each question, the lesson's progress beside
    // the question's, what a screen reader hears, and the two resets.
    void lessonMovesAndKeepsAnswers() {
        const QString folder = Dir.filePath(QStringLiteral("plants"));
        QDir().mkpath(folder);
        TLesson lesson;
        lesson.Title = QStringLiteral("Plants");
        for (const QString& name : {QStringLiteral("flower"), QStringLiteral("leaf"), QStringLiteral("root")}) {
            const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".pq");
            // Each question has four fillable boxes, so the lesson holds 12 in all.
            WriteQuestion(file, kLabels); // four boxes that can be filled, one that cannot
            lesson.Questions << file;
        }
        const QString lessonFile = folder + QStringLiteral("/plants.pqlesson");
        lesson.SaveToFile(lessonFile);

        // Active is needed because the page keys below only reach the panel when the window holds
        // the keyboard.
        auto window = OpenWindow<TViewerWindow>(lessonFile, {.Size = {700, 560}, .Active = true});
        QVERIFY(window);
        TViewerWindow& w = *window;
        Ui<TPaintPanel>(w, "PicturePanel")->repaint();
        QCOMPARE(w.LessonCount(), 3);
        QCOMPARE(w.LessonTitle(), QStringLiteral("Plants"));
        QCOMPARE(Ui<QLabel>(w, "LessonPlace")->text(), QStringLiteral("Plants: Question 1 of 3"));
        QVERIFY(Ui<QLabel>(w, "LessonPlace")->isVisible());
        QVERIFY(!Ui<QAction>(w, "PreviousQuestion")->isEnabled());
        QVERIFY(Ui<QAction>(w, "NextQuestion")->isEnabled());
        QCOMPARE(Ui<QProgressBar>(w, "LessonProgressBar")->maximum(), 12);
        QCOMPARE(w.Keyboard->LastAnnouncement(),
                 QStringLiteral("Plants. Question 1 of 3. Lesson: 0 of 12 boxes filled."));

        QVERIFY(PressAndChoose(w, Centre(DisplayBox(w, 2)), 2));
        // Filling box 2 of the first question counts 1 toward the lesson's 12.
        QCOMPARE(Ui<QProgressBar>(w, "LessonProgressBar")->value(), 1);
        QCOMPARE(Ui<QProgressBar>(w, "LessonProgressBar")->accessibleDescription(),
                 QStringLiteral("Lesson: 1 of 12 boxes filled"));

        // The word list has gone and the window has the keyboard again (on a
        // slow machine the pop-up takes a moment to hand it back).
        QTRY_VERIFY(!QApplication::activePopupWidget() && w.isActiveWindow());
        QTest::keyClick(Ui<TPaintPanel>(w, "PicturePanel"), Qt::Key_PageDown);
        QCOMPARE(w.LessonIndex(), 1);
        QCOMPARE(w.PlaceText(), QStringLiteral("Question 2 of 3"));
        QCOMPARE(Ui<TPaintPanel>(w, "PicturePanel")->accessibleName(),
                 QStringLiteral("Question 2 of 3"));
        QCOMPARE(w.Keyboard->LastAnnouncement(), QStringLiteral("Question 2 of 3. Lesson: 1 of 12 boxes filled."));
        QCOMPARE(AnsweredLabels(w), QList<int>());
        QCOMPARE(Ui<QProgressBar>(w, "ProgressBar")->value(), 0);
        QVERIFY(w.ShownView() == TQuestionView::Answering);
        // Boxes 0 and 4 of the second question are filled. With the box already filled in the
        // first question, the lesson stands at 3.
        QVERIFY(PressAndChoose(w, Centre(DisplayBox(w, 0)), 0));
        QVERIFY(PressAndChoose(w, Centre(DisplayBox(w, 4)), 4));
        QCOMPARE(Ui<QProgressBar>(w, "LessonProgressBar")->value(), 3);

        Ui<QAction>(w, "NextQuestion")->trigger();
        QCOMPARE(w.LessonIndex(), 2);
        QVERIFY(!Ui<QAction>(w, "NextQuestion")->isEnabled());
        // On the last question, triggering the disabled Next action leaves the index at 2.
        Ui<QAction>(w, "NextQuestion")->trigger(); // past the end: nothing
        QCOMPARE(w.LessonIndex(), 2);

        // Back to the first: its answer is still there, drawn and counted.
        QTRY_VERIFY(!QApplication::activePopupWidget() && w.isActiveWindow());
        // PageUp moves from 2 to 1, and the Previous action then moves from 1 to 0.
        QTest::keyClick(Ui<TPaintPanel>(w, "PicturePanel"), Qt::Key_PageUp);
        Ui<QAction>(w, "PreviousQuestion")->trigger();
        QCOMPARE(w.LessonIndex(), 0);
        QCOMPARE(AnsweredLabels(w), QList<int>{2});
        QCOMPARE(Ui<QProgressBar>(w, "ProgressBar")->value(), 1);
        QVERIFY(WordPixels(Ui<TPaintPanel>(w, "PicturePanel")->KeptImage(), DisplayBox(w, 2)) > 0);
        QVERIFY(Ui<QAction>(w, "ResetLesson")->isEnabled());

        // Reset empties the question shown; the second keeps its two.
        Ui<QAction>(w, "ResetBtn")->trigger();
        QCOMPARE(AnsweredLabels(w), QList<int>());
        // Emptying the first question's one box leaves the lesson at 3 - 1 = 2.
        QCOMPARE(Ui<QProgressBar>(w, "LessonProgressBar")->value(), 2);
        w.ShowLessonQuestion(1);
        QCOMPARE(AnsweredLabels(w), (QList<int>{0, 4}));
        // Reset lesson empties every question.
        Ui<QAction>(w, "ResetLesson")->trigger();
        QCOMPARE(AnsweredLabels(w), QList<int>());
        QCOMPARE(Ui<QProgressBar>(w, "LessonProgressBar")->value(), 0);
        QVERIFY(!Ui<QAction>(w, "ResetLesson")->isEnabled());
        QCOMPARE(w.Keyboard->LastAnnouncement(), QStringLiteral("Every box of the lesson is empty again."));
        w.ShowLessonQuestion(0);
        QCOMPARE(AnsweredLabels(w), QList<int>());

        // A question opened on its own ends the lesson.
        w.OpenQuestionFile(Main);
        QCOMPARE(w.LessonCount(), 0);
        QVERIFY(!Ui<QLabel>(w, "LessonPlace")->isVisible());
        QVERIFY(!Ui<QAction>(w, "NextQuestion")->isEnabled());
        QCOMPARE(Ui<TPaintPanel>(w, "PicturePanel")->accessibleName(), QStringLiteral("Question"));
    }

    // A lesson naming a missing and a damaged question says which, and shows
    // the others; one where none can be read keeps what was shown.
    void lessonWithUnreadableQuestions() {
        const QString folder = Dir.filePath(QStringLiteral("broken"));
        QDir().mkpath(folder);
        const QString good = folder + QStringLiteral("/good.pq");
        const QString damaged = folder + QStringLiteral("/damaged.pq");
        WriteQuestion(good, kLabels);
        QFile bad(damaged);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a question at all");
        bad.close();
        TLesson lesson;
        // Only the second of the three files can be read.
        lesson.Questions << folder + QStringLiteral("/missing.pq") << good << damaged;
        const QString lessonFile = folder + QStringLiteral("/broken.pqlesson");
        lesson.SaveToFile(lessonFile);

        auto w = OpenMain();
        QVERIFY(w);
        TWhenShown box(whenmodal::TShown::Modal, PressButton(QMessageBox::Ok));
        w->OpenFiles({lessonFile});
        QVERIFY(box.Seen());
        // The message counts places in the lesson's own order, so the damaged file is still
        // "Question 3 of 3".
        QVERIFY2(box.Text().contains(QStringLiteral("Question 1 of 3, missing.pq")), qPrintable(box.Text()));
        QVERIFY2(box.Text().contains(QStringLiteral("Question 3 of 3, damaged.pq")), qPrintable(box.Text()));
        QVERIFY(!box.Text().contains(QStringLiteral("good.pq")));
        // The unreadable files are dropped, leaving a lesson of one question.
        QCOMPARE(w->LessonCount(), 1);
        QCOMPARE(w->Question->LabelCount(), 5);
        QVERIFY(w->ShownView() == TQuestionView::Answering);

        // Nothing readable: the lesson shown stays as it was.
        TLesson none;
        none.Questions << damaged;
        const QString noneFile = folder + QStringLiteral("/none.pqlesson");
        none.SaveToFile(noneFile);
        // The pointer is only compared, never used. It shows whether the question object was
        // replaced.
        const TQuestion* shown = w->Question.get();
        TWhenShown again(whenmodal::TShown::Modal, PressButton(QMessageBox::Ok));
        // With nothing readable, the previous lesson and question stay as they were.
        w->OpenFiles({noneFile});
        QVERIFY(again.Seen());
        QVERIFY(again.Text().contains(QStringLiteral("damaged.pq")));
        QCOMPARE(w->Question.get(), shown);
        QCOMPARE(w->LessonCount(), 1);
    }

    // Several question files at once, from the command line or a drop, are
    // one lesson in the order given.
    void severalFilesAreALesson() {
        const QString second = Dir.filePath(QStringLiteral("second.pq"));
        WriteQuestion(second, {{QStringLiteral("Rain"), {60, 60, 140, 90}, {200, 150}}});
        {
            // The first file given is the one shown, and a lesson built from several files has no
            // title.
            TViewerWindow w(QStringList{Main, second});
            QCOMPARE(w.LessonCount(), 2);
            QCOMPARE(w.Question->LabelCount(), 5);
            QCOMPARE(w.LessonTitle(), QString());
        }
        auto window = OpenWindow<TViewerWindow>({}, {.Size = {}});
        QVERIFY(window);
        TViewerWindow& w = *window;
        QMimeData mime;
        // The .png path is never written; only its name matters. It is left out of the lesson, so
        // the two question files make it up, in their drop order.
        mime.setUrls({QUrl::fromLocalFile(second), QUrl::fromLocalFile(Dir.filePath(QStringLiteral("picture.png"))),
                      QUrl::fromLocalFile(Main)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&w, &drop);
        QCOMPARE(w.LessonCount(), 2);
        // "second.pq" was dropped first, so its single label is the one shown.
        QCOMPARE(w.Question->LabelCount(), 1);
        // Next moves to Main, the other question of the dropped lesson.
        w.NextClick();
        QCOMPARE(w.Question->LabelCount(), 5);
    }

    void droppingAFileOpensIt() {
        auto window = OpenWindow<TViewerWindow>({}, {.Size = {}});
        QVERIFY(window);
        TViewerWindow& w = *window;
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(Main)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&w, &drop);
        QCOMPARE(w.Question->LabelCount(), 5);
        QVERIFY(w.ShownView() == TQuestionView::Answering);
        // Other files are not taken.
        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(Dir.filePath(QStringLiteral("picture.png")))});
        QDragEnterEvent refuse(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, {});
        // The event starts refused, so it can only read as accepted if the window takes it.
        refuse.setAccepted(false);
        QApplication::sendEvent(&w, &refuse);
        QVERIFY(!refuse.isAccepted());
    }
};

// QTEST_MAIN creates the application object and runs the test functions. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"
