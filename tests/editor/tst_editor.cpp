// The editor's main window, its settings and its dialogs, driven through the
// real windows; dialogs are answered by timers.

#include "ColorPalette.h"
#include "editor/TextDialog.h"
#include "editor/MarginsDialog.h"
#include "editor/EditorWindow.h"
#include "editor/SamplePrompt.h"

#include "common/AboutBox.h"
#include "common/PaintPanel.h"
#include "common/RecentFiles.h"
#include "common/SkinManager.h"
#include "common/WindowPlacement.h"
#include "settings/Registry.h"
#include "settings/SpecialFolders.h"
#include "questions/CanvasFit.h"
#include "questions/Question.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <optional>

#include "OpenWindow.h"
#include "Ui.h"
#include "WhenModal.h"

// Registered so TRect can be a QTest data column and be fetched with QFETCH in the canvas fitting
// examples below.
Q_DECLARE_METATYPE(TRect)

namespace {

// The registry key the editor's settings live under. The tests open its StartUp and MRU subkeys
// and write values straight into it.
const QString Key = QStringLiteral("SOFTWARE\\Brightwell\\LabelAuthor");

// Stores the StartUp\NoShow flag. True keeps the sample prompt from opening, so tests that are not
// about the prompt meet no unanswered modal dialog.
void WriteNoShow(bool value) {
    TRegistry reg;
    QVERIFY(reg.OpenKey(Key + "\\StartUp", true));
    reg.WriteBool("NoShow", value);
}

} // namespace

// QtTest runs the private slots in the order declared. Dir lives as long as the object and holds
// the registry store file that init points at.
class TestEditor : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    // PQ.ini is read from beside the executable, outside the temporary directory. That is why init
    // and cleanup both delete it.
    QString IniBeside() const { return QDir(QCoreApplication::applicationDirPath()).filePath("PQ.ini"); }

private slots:
    // QtTest calls this once, before the first test slot.
    void initTestCase() { whenmodal::CloseDialogsLeftUp(); }

    // Runs before each test. It points the registry at a file in the temporary directory, then
    // deletes that file and the ini, so each test starts as a first start with no stored settings.
    void init() {
        TRegistry::SetStoreFile(Dir.filePath("registry.ini"));
        QFile::remove(TRegistry::StoreFile());
        QFile::remove(IniBeside());
    }
    // Runs after each test even when it failed, so an ini written by one test is never read by the
    // next.
    void cleanup() { QFile::remove(IniBeside()); }

    // With no stored settings the window takes its defaults: untitled, a new document, the default
    // skin, and the Documents folder for both opening and saving.
    void firstStart() {
        TEditorWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("\"Scenara\" Editor - untitled"));
        QCOMPARE(w.FileName, QStringLiteral("untitled"));
        QCOMPARE(w.DocumentState, uint8_t(dsNew));
        QCOMPARE(TSkinManager::Instance().CurrentSkin(), QStringLiteral("Office 2007 Blue"));
        QCOMPARE(w.OpenDir, GetSpecialFolder(scn::CSIDL_PERSONAL));
        QCOMPARE(w.SaveDir, GetSpecialFolder(scn::CSIDL_PERSONAL));
        QCOMPARE(w.SampleDir, GetSpecialFolder(scn::CSIDL_COMMON_APPDATA) + "/Brightwell/Scenara/sample");
        // The offscreen platform's screen is 800 x 800 with no task bar: a
        // ratio of 1, not above 1.4, so the window takes the whole work area.
        const QScreen* s = QGuiApplication::primaryScreen();
        QVERIFY2(s->geometry() == QRect(0, 0, 800, 800) && s->availableGeometry() == s->geometry(),
                 "this test expects the offscreen platform's 800 x 800 screen (QT_QPA_PLATFORM=offscreen)");
        // The window is placed by the screen's shape. On the offscreen screen it fills the whole
        // 800 x 800 work area.
        QCOMPARE(scn::WindowBounds(&w), (TRect{0, 0, 800, 800}));
        QVERIFY(Ui<QAction>(w, "HelpContentsAction")->isEnabled()); // the help pages are found
        // The question measures in the same pixels per inch as the panel it is painted on.
        QCOMPARE(w.Question->PixelsPerInch(), Ui<TPaintPanel>(w, "PicturePanel")->logicalDpiX());
        // A new question has a 400 x 400 canvas, shown one canvas pixel per screen pixel.
        QCOMPARE(Ui<TPaintPanel>(w, "PicturePanel")->size(), QSize(400, 400));
        // The empty status text is a single space, the same as an empty hint gives in
        // statusBarFollowsHints.
        QCOMPARE(Ui<QLabel>(w, "StatusLabel")->text(), QStringLiteral(" "));

        // the sample prompt comes a little after the window is shown, not
        // while it is being shown
        QString caption;
        // The answer is set up before show. It records the caption, checks the box starts
        // unticked, and answers No.
        WhenModal<TSamplePrompt>([&](TSamplePrompt* d) {
            caption = d->windowTitle();
            QVERIFY(!Ui<QCheckBox>(*d, "DontAskAgainBox")->isChecked());
            Ui<QPushButton>(*d, "NoBtn")->click();
        });
        w.show();
        // Right after show nothing has been asked yet. The prompt waits for SamplePromptTimer.
        QVERIFY(caption.isEmpty());
        QVERIFY(Ui<QTimer>(w, "SamplePromptTimer")->isActive());
        // QTRY_VERIFY spins the event loop, up to its default timeout, until the timer has fired
        // and the prompt was answered.
        QTRY_VERIFY(!caption.isEmpty());
        QCOMPARE(caption, QStringLiteral("Sample files"));
        QVERIFY(StartUpPromptWanted()); // closed unticked: NoShow is false
    }

    // The first window sits in its own scope, so it is destroyed, and its setting stored, before
    // the second start is checked.
    void promptTickedIsNotShownAgain() {
        bool prompted = false;
        {
            TEditorWindow w;
            WhenModal<TSamplePrompt>([&](TSamplePrompt* d) {
                prompted = true;
                Ui<QCheckBox>(*d, "DontAskAgainBox")->setChecked(true);
                d->close(); // the close button counts like No
            });
            w.show();
            QTRY_VERIFY(prompted);
        }
        // Ticking the box and closing stores NoShow, so the prompt is no longer wanted.
        QVERIFY(!StartUpPromptWanted());
        TModalWatch watch; // a prompt that came back would be closed and noted
        TEditorWindow again;
        again.show();
        // The test waits for the timer to stop rather than for a fixed time. The processEvents
        // after it lets anything the timer posted run before Seen is checked.
        QTRY_VERIFY(
            !Ui<QTimer>(again, "SamplePromptTimer")->isActive()); // the prompt's moment has passed
        QCoreApplication::processEvents();
        QVERIFY2(watch.Seen().isEmpty(), qPrintable("shown again: " + watch.Seen()));
    }

    // Settings made in one window are written when it closes with Yes and read back by the next
    // window. NoShow is set so no prompt interferes.
    void settingsRoundTrip() {
        WriteNoShow(true);
        const QScreen* s = QGuiApplication::primaryScreen();
        // A 600 x 500 window at 20, 30 from the work area's corner. On the offscreen screen that
        // is {20, 30, 620, 530}.
        const TRect bounds{s->availableGeometry().left() + 20, s->availableGeometry().top() + 30,
                           s->availableGeometry().left() + 620, s->availableGeometry().top() + 530};
        {
            TEditorWindow w;
            w.OpenDir = "/open/here";
            w.SaveDir = "/save/there";
            // The last file added comes first, so the list reads two, then one.
            Ui<TRecentFiles>(w, "RecentFileList")->Add("/q/one.pq");
            Ui<TRecentFiles>(w, "RecentFileList")->Add("/q/two.pq");
            TSkinManager::Instance().SetSkin("Human");
            w.show();
            scn::SetWindowBounds(&w, bounds);
            // Closing asks a Yes/No question. Only Yes lets close() return true and write the
            // settings.
            WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
            QVERIFY(w.close()); // "Exit program" answered Yes: the settings are written
        }
        // The skin is switched away before the second window opens, so reading back Human proves
        // it came from the stored settings.
        TSkinManager::Instance().SetSkin("Default");
        TEditorWindow w;
        QCOMPARE(w.OpenDir, QStringLiteral("/open/here"));
        QCOMPARE(w.SaveDir, QStringLiteral("/save/there"));
        QCOMPARE(Ui<TRecentFiles>(w, "RecentFileList")->Items(), QStringList({"/q/two.pq", "/q/one.pq"}));
        // The reopen menu shows the file name without its folder, with an accelerator numbered
        // from 1.
        QCOMPARE(Ui<QMenu>(w, "ReopenMenu")->actions().at(0)->text(), QStringLiteral("&1 two.pq"));
        QCOMPARE(TSkinManager::Instance().CurrentSkin(), QStringLiteral("Human"));
        QCOMPARE(scn::WindowBounds(&w), bounds);
        TRegistry reg(false);
        QVERIFY(reg.OpenKeyReadOnly(Key + "\\MRU"));
        // One numbered value per recent file.
        QCOMPARE(reg.GetValueNames(), QStringList({"1", "2"}));
        QVERIFY(reg.OpenKeyReadOnly("\\" + Key)); // absolute: another key is open
        // The bounds are stored as 16 bytes. settingsOfTheWrongType shows that 20 bytes are
        // refused.
        QCOMPARE(reg.ReadBinary("position").size(), 16);
    }

    // The ini beside the program supplies OpenDir and SampleDir while the registry lacks them.
    // Once the registry holds OpenDir, the registry's value is used. SaveDir, which is in neither,
    // keeps its default.
    void registryOpenDirWinsOverIni() {
        WriteNoShow(true);
        QFile ini(IniBeside());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Two sections: [sample] gives SampleDir and [user] gives OpenDir.
        ini.write("[sample]\nSampleDir=/srv/samples\n[user]\nOpenDir=/from/ini\n");
        ini.close();
        {
            TEditorWindow w;
            QCOMPARE(w.OpenDir, QStringLiteral("/from/ini"));
            QCOMPARE(w.SampleDir, QStringLiteral("/srv/samples"));
        }
        // The ini is still in place here, so the next window reads both sources.
        TRegistry reg;
        QVERIFY(reg.OpenKey(Key, true));
        reg.WriteString("OpenDir", "/from/registry");
        TEditorWindow w;
        QCOMPARE(w.OpenDir, QStringLiteral("/from/registry"));
        QCOMPARE(w.SaveDir, GetSpecialFolder(scn::CSIDL_PERSONAL));
    }

    // Each row stores a setting of the wrong type or size, or leaves one out, and gives the
    // message the window must show. The value column holds a value name or one of two markers.
    void settingsOfTheWrongType_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("OpenDir as a number") << "OpenDir" << "Invalid data type for 'OpenDir'";
        QTest::newRow("Skin as a number") << "Skin" << "Invalid data type for 'Skin'";
        QTest::newRow("position as a number") << "position" << "Invalid data type for 'position'";
        QTest::newRow("position too long") << "position20" << "Invalid data type for 'position'";
        QTest::newRow("StartUp without NoShow") << "StartUp" << "Failed to get data for 'NoShow'";
    }
    void settingsOfTheWrongType() {
        QFETCH(QString, value);
        QFETCH(QString, message);
        {
            TRegistry reg;
            QVERIFY(reg.OpenKey(Key, true));
            // The position20 marker writes 20 bytes where the bounds take 16. The StartUp marker
            // makes the subkey without its NoShow value. Any other row stores the integer 3 under
            // that name.
            if (value == "position20")
                reg.WriteBinaryData("position", QByteArray(20, '\1').constData(), 20);
            else if (value == "StartUp")
                QVERIFY(reg.OpenKey("\\" + Key + "\\StartUp", true)); // the key without its value
            else
                reg.WriteInteger(value, 3);
        }
        // Other rows set NoShow false, so a prompt would be due. The StartUp row needs NoShow
        // missing, so it writes nothing.
        if (value != "StartUp")
            WriteNoShow(false);
        QString shown;
        // The watch is made only inside the handler, so it notes only modal windows that open
        // after the error message.
        std::optional<TModalWatch> watch; // from the error on: a prompt would be closed and noted
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            shown = box->text();
            watch.emplace();
            box->accept();
        });
        TEditorWindow w;
        w.show();
        // The error message comes once the window is shown. Its handler records the text and
        // accepts it.
        QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown, message);
        // no prompt follows at this start
        QTRY_VERIFY(!Ui<QTimer>(w, "SamplePromptTimer")->isActive());
        QCoreApplication::processEvents();
        // After the error no prompt follows, even though NoShow is false or missing.
        QVERIFY2(watch->Seen().isEmpty(), qPrintable("shown after the error: " + watch->Seen()));
        // The window stays open after the error.
        QVERIFY(w.isVisible());
    }

    // FitToClient scales the canvas to fit the client area and centres it. ActualSize keeps it 1:1
    // and centred, with negative offsets when it is larger. Example: 400 x 400 in 600 x 300
    // becomes 300 x 300 at left (600 - 300) / 2 = 150.
    void panelRectExamples_data() {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<TRect>("rect");
        // 800 x 600 in 600 x 400 at 1:1 gives left (600 - 800) / 2 = -100 and top (400 - 600) / 2
        // = -100.
        QTest::newRow("preview square in wide") << true << QSize(400, 400) << QSize(600, 300) << TRect{150, 0, 450, 300};
        QTest::newRow("editing oversized") << false << QSize(800, 600) << QSize(600, 400) << TRect{-100, -100, 700, 500};
        // 400 x 200 fitted to 300 wide is 150 high, so top = (500 - 150) / 2 = 175.
        QTest::newRow("preview wide in tall") << true << QSize(400, 200) << QSize(300, 500) << TRect{0, 175, 300, 325};
        // The height is 5, so the width is 5 x 3 / 2 = 7.5. Rounding half to even gives 8, and
        // left = (1000 - 8) / 2 = 496.
        QTest::newRow("preview half to even") << true << QSize(3, 2) << QSize(1000, 5) << TRect{496, 0, 504, 5};
        // The shape is a 4-byte float (7/24 a little under), the product is
        // not: 444 x 0.29166666 is just under 129.5.
        QTest::newRow("preview product rounded once") << true << QSize(7, 24) << QSize(680, 444) << TRect{275, 0, 404, 444};
        // Odd sizes centre with the remainder dropped: (601 - 400) / 2 = 100 and (401 - 400) / 2 =
        // 0.
        QTest::newRow("editing centred odd") << false << QSize(400, 400) << QSize(601, 401) << TRect{100, 0, 500, 400};
    }
    void panelRectExamples() {
        QFETCH(bool, preview);
        QFETCH(QSize, canvas);
        QFETCH(QSize, client);
        QFETCH(TRect, rect);
        // preview picks the fitting mode. The canvas and client sizes are passed as separate width
        // and height integers.
        QCOMPARE(FitCanvas(preview ? TCanvasFit::FitToClient : TCanvasFit::ActualSize, canvas.width(), canvas.height(), client.width(), client.height()), rect);
    }

    // The palettes are filled when their drop-down first opens; a swatch
    // chosen there is the question's colour, as one undo step.
    void colourDropDownChoosesASwatch() {
        // The window must be exposed before the menu can pop up on screen.
        WriteNoShow(true);
        TEditorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMenu* dropDown = Ui<QToolButton>(w, "ColorBtn")->menu();
        // The drop-down opens just below the button's bottom-left corner, as a click on the
        // button's menu would open it.
        dropDown->popup(Ui<QToolButton>(w, "ColorBtn")->mapToGlobal(QPoint(0, Ui<QToolButton>(w, "ColorBtn")->height())));
        QTRY_VERIFY(dropDown->isVisible());
        const QList<QToolButton*> swatches = Ui<TColorPalette>(w, "ColorPalette")->findChildren<QToolButton*>();
        // Opening the drop-down fills the palette with one tool button per swatch.
        QCOMPARE(swatches.size(), TColorPalette::Swatches().size());
        QVERIFY(Ui<TColorPalette>(w, "ColorPalette")->findChild<QPushButton*>() != nullptr); // More colours..
        // The palette is at least eight swatches wide.
        QVERIFY(Ui<TColorPalette>(w, "ColorPalette")->width() >= swatches.constFirst()->width() * 8);
        // Swatches are found by their accessible name, the colour's hex code.
        const auto red = std::find_if(swatches.begin(), swatches.end(),
                                      [](QToolButton* b) { return b->accessibleName() == "#ff0000"; });
        QVERIFY(red != swatches.end());
        (*red)->click();
        QTRY_VERIFY(!dropDown->isVisible());
        QCOMPARE(w.Question->LineColour, RGBToColor(255, 0, 0));
        // Choosing a swatch closes the drop-down and records exactly one undo step.
        QCOMPARE(w.UndoStack->count(), 1);
    }

    void layoutFollowsTheView() {
        WriteNoShow(true);
        // A 900 x 700 window gives a client area larger than the 400 x 400 canvas, so the centring
        // below can be measured.
        auto window = OpenWindow<TEditorWindow>({}, {.Size = {900, 700}});
        QVERIFY(window);
        TEditorWindow& w = *window;
        const QSize client = Ui<QScrollArea>(w, "ScrollBox")->viewport()->size();
        QCOMPARE(Ui<TPaintPanel>(w, "PicturePanel")->size(),
                 QSize(400, 400)); // one canvas pixel per pixel
        // When editing, the panel is the canvas at 1:1, centred in the viewport.
        QCOMPARE(Ui<TPaintPanel>(w, "PicturePanel")->pos(),
                 QPoint((client.width() - 400) / 2, (client.height() - 400) / 2));
        QToolButton* preview = qobject_cast<QToolButton*>(
            Ui<QToolBar>(w, "ViewToolbar")->widgetForAction(Ui<QAction>(w, "PreviewBtn")));
        // A real mouse click on the toolbar button, not trigger(), so the button's own check
        // behaviour is tested.
        QTest::mouseClick(preview, Qt::LeftButton);
        QVERIFY(Ui<QAction>(w, "PreviewBtn")->isChecked());
        QVERIFY(!Ui<QAction>(w, "EditBtn")->isChecked());
        QVERIFY(w.AnswerViewShown());
        // The preview fits the square canvas to the client area's shorter side.
        const int side = std::min(client.width(), client.height());
        QCOMPARE(Ui<TPaintPanel>(w, "PicturePanel")->size(), QSize(side, side));
        QTest::mouseClick(preview, Qt::LeftButton); // already down: stays down
        QVERIFY(Ui<QAction>(w, "PreviewBtn")->isChecked());
        QTest::mouseClick(
            Ui<QToolBar>(w, "ViewToolbar")->widgetForAction(Ui<QAction>(w, "EditBtn")),
            Qt::LeftButton);
        QVERIFY(Ui<QAction>(w, "EditBtn")->isChecked());
        QVERIFY(!w.AnswerViewShown());
        // Going back to editing restores the panel's edit hint and its 1:1 size.
        QCOMPARE(Ui<TPaintPanel>(w, "PicturePanel")->statusTip(),
                 QStringLiteral("Click on a label to edit."));
        QCOMPARE(Ui<TPaintPanel>(w, "PicturePanel")->size(), QSize(400, 400));
    }

    // Tab goes from the toolbar's controls to the label list and, in the
    // preview, to the picture; the list shows the line holding the keyboard.
    void focusOrderAndVisibleFocus() {
        WriteNoShow(true);
        // Active is needed so setFocus and Tab actually move the keyboard focus.
        auto window = OpenWindow<TEditorWindow>({}, {.Size = {900, 700}, .Active = true});
        QVERIFY(window);
        TEditorWindow& w = *window;
        // Starts at the label list and presses Tab 40 times. Each focus widget is noted the first
        // time it is met, giving the tab cycle in the order reached from the list.
        const auto chain = [&w] {
            QList<QWidget*> order;
            QWidget* start = Ui<QListWidget>(w, "LabelListbox");
            start->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 40; ++i) {
                if (!order.contains(QApplication::focusWidget()))
                    order << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return order;
        };
        const QList<QWidget*> editing = chain();
        // (the picture size waits for a picture: disabled, it is passed by)
        QVERIFY(!editing.contains(Ui<QSpinBox>(w, "PictureSizeBox")));
        for (QWidget* needed : {static_cast<QWidget*>(Ui<QToolButton>(w, "ColorBtn")),
                                static_cast<QWidget*>(Ui<QToolButton>(w, "FillBtn")),
                                static_cast<QWidget*>(Ui<QListWidget>(w, "LabelListbox"))})
            QVERIFY2(editing.contains(needed), qPrintable(needed->objectName()));
        QVERIFY(!editing.contains(
            Ui<TPaintPanel>(w, "PicturePanel"))); // nothing to do there from the keyboard
        // From the list the next stops are the toolbar's, in their order.
        const qsizetype list = editing.indexOf(Ui<QListWidget>(w, "LabelListbox"));
        // Rotated so the list comes first, which makes the order checks below independent of where
        // the walk began.
        const QList<QWidget*> after = editing.mid(list) + editing.mid(0, list);
        QVERIFY(after.indexOf(Ui<QToolButton>(w, "ColorBtn")) <
                after.indexOf(Ui<QToolButton>(w, "FillBtn")));

        // The focused list outlines its current line.
        Ui<QListWidget>(w, "LabelListbox")->addItems({"one", "two"});
        // NoUpdate makes row 1 current without selecting it, so only the focus outline, and no
        // selection highlight, marks that line.
        Ui<QListWidget>(w, "LabelListbox")->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        // Focus is moved away first, to take the picture of the list unfocused.
        Ui<QToolButton>(w, "FillBtn")->setFocus(Qt::TabFocusReason);
        const QImage unfocused = Ui<QListWidget>(w, "LabelListbox")->viewport()->grab().toImage();
        Ui<QListWidget>(w, "LabelListbox")->setFocus(Qt::TabFocusReason);
        const QImage focused = Ui<QListWidget>(w, "LabelListbox")->viewport()->grab().toImage();
        const QRect line = Ui<QListWidget>(w, "LabelListbox")
                               ->visualItemRect(Ui<QListWidget>(w, "LabelListbox")->item(1));
        // A pixel just inside the current line's left edge, at its middle. When focused it has the
        // palette's Highlight colour; when unfocused it does not.
        const QColor edge = focused.pixelColor(line.left() + 1, line.center().y());
        QCOMPARE(edge, Ui<QListWidget>(w, "LabelListbox")->palette().color(QPalette::Highlight));
        QVERIFY(unfocused.pixelColor(line.left() + 1, line.center().y()) != edge);

        // The preview's picture takes the keyboard, to answer its boxes.
        Ui<QAction>(w, "PreviewBtn")->trigger();
        // In the preview the panel joins the tab cycle.
        QVERIFY(chain().contains(Ui<TPaintPanel>(w, "PicturePanel")));
    }

    // The title shows the file name without its folder, with an asterisk before it while the
    // document is changed.
    void titleShowsChangesAndFileName() {
        WriteNoShow(true);
        TEditorWindow w;
        w.Document->MarkModified();
        w.UpdateTitle("/home/ann/quiz/heart.pq");
        QCOMPARE(w.windowTitle(), QStringLiteral("\"Scenara\" Editor - *heart.pq"));
        w.Document->UndoStack()->setClean(); // unchanged again
        w.UpdateTitle("/home/ann/quiz/heart.pq");
        QCOMPARE(w.windowTitle(), QStringLiteral("\"Scenara\" Editor - heart.pq"));
    }

    void controlsAreInPlace() {
        WriteNoShow(true);
        TEditorWindow w;
        // The picture size moves in steps of 5 from 5 to 100 %, and is not typed.
        QCOMPARE(Ui<QSpinBox>(w, "PictureSizeBox")->text(), QStringLiteral("100 %"));
        // 100 is the maximum, so a step up keeps 100. A step down is 5, and -30 steps from 95 stop
        // at 5.
        Ui<QSpinBox>(w, "PictureSizeBox")->stepBy(1);
        QCOMPARE(Ui<QSpinBox>(w, "PictureSizeBox")->text(), QStringLiteral("100 %"));
        Ui<QSpinBox>(w, "PictureSizeBox")->stepBy(-1);
        QCOMPARE(Ui<QSpinBox>(w, "PictureSizeBox")->text(), QStringLiteral("95 %"));
        Ui<QSpinBox>(w, "PictureSizeBox")->stepBy(-30);
        QCOMPARE(Ui<QSpinBox>(w, "PictureSizeBox")->text(), QStringLiteral("5 %"));
        // The spin box's line edit is read-only, so a size can only be stepped.
        QVERIFY(Ui<QSpinBox>(w, "PictureSizeBox")->findChild<QLineEdit*>()->isReadOnly());
        // Label and Select: pressing one releases the other.
        QVERIFY(Ui<QAction>(w, "AddLabel")->isChecked() &&
                !Ui<QAction>(w, "SelectBtn")->isChecked());
        // AddLabel and SelectBtn are exclusive: checking either one unchecks the other.
        Ui<QAction>(w, "SelectBtn")->setChecked(true);
        QVERIFY(!Ui<QAction>(w, "AddLabel")->isChecked());
        Ui<QAction>(w, "AddLabel")->setChecked(true);
        QVERIFY(!Ui<QAction>(w, "SelectBtn")->isChecked());
        QVERIFY(Ui<QAction>(w, "EditBtn")->isChecked() &&
                !Ui<QAction>(w, "PreviewBtn")->isChecked());
        QCOMPARE(Ui<QAction>(w, "OpenFile")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(Ui<QAction>(w, "SaveFile")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        // A new question draws black lines on a white fill.
        QCOMPARE(Ui<TColorPalette>(w, "ColorPalette")->Color(), clBlack);
        QCOMPARE(Ui<TColorPalette>(w, "FillColorPalette")->Color(), clWhite);
        QCOMPARE(Ui<QListWidget>(w, "LabelListbox")->font().pointSize(), 10);
        QVERIFY(Ui<QListWidget>(w, "LabelListbox")
                    ->font()
                    .family()
                    .contains("Tahoma", Qt::CaseInsensitive));
        // Accessible names that screen readers announce for the main controls.
        const QList<QPair<QWidget*, QString>> names = {
            {Ui<QSpinBox>(w, "PictureSizeBox"), "Picture size"},
            {Ui<QListWidget>(w, "LabelListbox"), "Labels"},
            {Ui<TPaintPanel>(w, "PicturePanel"), "Question"},
            {Ui<QToolButton>(w, "ColorBtn"), "Line"},
            {Ui<QToolButton>(w, "FillBtn"), "Fill"}};
        for (const auto& [widget, name] : names)
            QCOMPARE(widget->accessibleName(), name);
        // every menu item and toolbar button has an image and a hint
        for (QAction* a : w.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (a->objectName().isEmpty() || a->isSeparator() || a->menu())
                continue;
            QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
            QVERIFY2(!a->statusTip().isEmpty(), qPrintable(a->objectName()));
        }
    }

    // A QStatusTipEvent sent straight to the window stands in for hovering a control with that
    // hint.
    void statusBarFollowsHints() {
        WriteNoShow(true);
        TEditorWindow w;
        QStatusTipEvent tip(QStringLiteral("Add a label"));
        QApplication::sendEvent(&w, &tip);
        QCOMPARE(Ui<QLabel>(w, "StatusLabel")->text(), QStringLiteral("Add a label"));
        // An empty hint puts back the single-space status text.
        QStatusTipEvent none{QString()};
        QApplication::sendEvent(&w, &none);
        QCOMPARE(Ui<QLabel>(w, "StatusLabel")->text(), QStringLiteral(" "));
    }

    void aboutShowsTheVersion() {
        WriteNoShow(true);
        TEditorWindow w;
        QString version;
        bool picture = false;
        // The editor's own file version, whatever the application was told.
        QCoreApplication::setApplicationVersion(QStringLiteral("0.0"));
        WhenModal<TAboutBox>([&](TAboutBox* about) {
            version = Ui<QLabel>(*about, "VersionLabel")->text();
            picture = !Ui<QLabel>(*about, "Logo")->pixmap().isNull();
            // The box's OK button is reached directly; the handler reads the labels first.
            about->OkButton->click();
        });
        // Triggering the action opens the About box modally; the handler set above answers it.
        Ui<QAction>(w, "AboutAction")->trigger();
        QCOMPARE(version, QStringLiteral("version 1.4.1.90"));
        QVERIFY(picture);
    }

    // Each row is a stored left margin and the value the dialog opens with. A 400 wide canvas
    // allows up to 400 / 2 = 200, so 250 opens as 200 and -5 as 0.
    void marginsDialog_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("opened");
        QTest::newRow("inside") << 30 << 30;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("beyond half") << 250 << 200;
        QTest::newRow("negative") << -5 << 0;
    }
    void marginsDialog() {
        QFETCH(int, stored);
        QFETCH(int, opened);
        TQuestion q;
        q.CanvasWidth = 400;
        q.CanvasHeight = 300;
        q.LeftMargin = stored;
        q.TopMargin = 200; // beyond 150
        TMarginsDialog dlg(nullptr, q);
        // Left and right margins go up to half the width (400 / 2 = 200); top and bottom up to
        // half the height (300 / 2 = 150).
        QCOMPARE(Ui<QScrollBar>(dlg, "LeftHsb")->maximum(), 200);
        QCOMPARE(Ui<QScrollBar>(dlg, "RightHsb")->maximum(), 200);
        QCOMPARE(Ui<QScrollBar>(dlg, "TopHsb")->maximum(), 150);
        QCOMPARE(Ui<QScrollBar>(dlg, "BottomHsb")->maximum(), 150);
        QCOMPARE(Ui<QScrollBar>(dlg, "LeftHsb")->value(), opened);
        QCOMPARE(Ui<QLineEdit>(dlg, "LeftST")->text(), QString::number(opened));
        QCOMPARE(Ui<QLineEdit>(dlg, "TopST")->text(), QStringLiteral("150"));
        // one unit per arrow click, and the box follows
        Ui<QScrollBar>(dlg, "RightHsb")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(Ui<QLineEdit>(dlg, "RightST")->text(), QStringLiteral("51"));
        // A page step is also one unit: the bottom margin goes from 50 to 49.
        Ui<QScrollBar>(dlg, "BottomHsb")->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(Ui<QLineEdit>(dlg, "BottomST")->text(), QStringLiteral("49"));
    }

    // Cancel leaves the question alone. OK returns the chosen margins through Margins() but still
    // does not write them into the question.
    void marginsApplyAndCancel() {
        TQuestion q;
        q.LeftMargin = 250;
        const TMargins before = q.Margins();
        {
            TMarginsDialog dlg(nullptr, q);
            WhenModal<TMarginsDialog>(
                [](TMarginsDialog* d) { Ui<QPushButton>(*d, "CancelBtn")->click(); });
            QCOMPARE(dlg.exec(), int(QDialog::Rejected));
            QCOMPARE(q.Margins(), before);
        }
        TMarginsDialog dlg(nullptr, q);
        // Half the question's canvas width, the largest left margin, to which the stored 250 is
        // clamped.
        const int half = q.CanvasWidth / 2;
        WhenModal<TMarginsDialog>([](TMarginsDialog* d) {
            Ui<QScrollBar>(*d, "TopHsb")->setValue(7);
            Ui<QPushButton>(*d, "OKBtn")->click();
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QCOMPARE(dlg.Margins().Left, half); // the clamped value
        QCOMPARE(dlg.Margins().Top, 7);
        QCOMPARE(q.Margins(), before); // the dialog only chooses; the document changes the question
    }

    // In label mode any typed text, even blanks, enables OK and lets Return close the dialog. With
    // nothing typed OK stays disabled, and Return leaves the dialog open.
    void textDialogLabelMode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("closes");
        QTest::newRow("word") << "heart" << true;
        QTest::newRow("blanks count") << "   " << true;
        QTest::newRow("empty") << "" << false;
    }
    void textDialogLabelMode() {
        QFETCH(QString, typed);
        QFETCH(bool, closes);
        TTextDialog dlg;
        dlg.SetInstructionsMode(false);
        dlg.SetText(QString());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Label text"));
        QVERIFY(!Ui<QPushButton>(dlg, "OKBtn")->isEnabled());
        bool stillOpen = false;
        WhenModal<TTextDialog>([&](TTextDialog* d) {
            QTest::keyClicks(Ui<QPlainTextEdit>(*d, "LabelMemo"), typed);
            QCOMPARE(Ui<QPushButton>(*d, "OKBtn")->isEnabled(), !typed.isEmpty());
            // In label mode Return acts as OK. When the dialog stays open, the handler cancels it
            // so exec returns.
            QTest::keyClick(Ui<QPlainTextEdit>(*d, "LabelMemo"), Qt::Key_Return);
            stillOpen = d->isVisible();
            if (stillOpen)
                Ui<QPushButton>(*d, "CancelBtn")->click();
        });
        const int result = dlg.exec();
        QCOMPARE(result, int(closes ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(stillOpen, !closes);
        QCOMPARE(dlg.Text(), typed); // Enter never made a line break
    }

    // In instructions mode Return inserts a line break and does not close the dialog.
    void textDialogInstructionsMode() {
        TTextDialog dlg;
        dlg.SetInstructionsMode(true);
        dlg.SetText(QStringLiteral("Label the heart."));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Instructions text"));
        WhenModal<TTextDialog>([](TTextDialog* d) {
            QTest::keyClick(Ui<QPlainTextEdit>(*d, "LabelMemo"), Qt::Key_Return);
            QTest::keyClicks(Ui<QPlainTextEdit>(*d, "LabelMemo"), "Use every word.");
            QVERIFY(d->isVisible());
            Ui<QPushButton>(*d, "OKBtn")->click();
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        // The line break comes back from Text() as CR LF.
        QCOMPARE(dlg.Text(), QStringLiteral("Label the heart.\r\nUse every word."));
    }

    // Each row gives a code page, a text it cannot hold, the characters the warning must name, and
    // a text it can hold.
    void textDialogRefusesWhatTheCodePageCannotHold_data() {
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("1252") << 1252 << QStringLiteral("Ω-loop") << QStringLiteral("Ω") << QStringLiteral("Café");
        QTest::newRow("1250") << 1250 << QStringLiteral("Wątroba Ω") << QStringLiteral("Ω") << QStringLiteral("Wątroba");
        QTest::newRow("1253") << 1253 << QStringLiteral("Καρδιά ♥") << QStringLiteral("♥") << QStringLiteral("Καρδιά");
        QTest::newRow("932") << 932 << QStringLiteral("心臓 심장") << QStringLiteral("심장") << QStringLiteral("心臓");
    }
    void textDialogRefusesWhatTheCodePageCannotHold() {
        QFETCH(int, codePage);
        QFETCH(QString, refused);
        QFETCH(QString, named);
        QFETCH(QString, accepted);
        TTextDialog dlg;
        dlg.CodePage = codePage;
        dlg.SetInstructionsMode(false);
        dlg.SetText(QString());
        QString warning;
        // The warning's handler is set up before OK is clicked, so it answers the box that this
        // click opens. It then puts in an acceptable text and clicks OK again, which closes the
        // dialog as Accepted.
        WhenModal<TTextDialog>([&](TTextDialog* d) {
            Ui<QPlainTextEdit>(*d, "LabelMemo")->setPlainText(refused);
            WhenModal<QMessageBox>([&](QMessageBox* box) {
                warning = box->text();
                box->accept();
                // the dialog is still open with the text kept
                QCOMPARE(Ui<QPlainTextEdit>(*d, "LabelMemo")->toPlainText(), refused);
                Ui<QPlainTextEdit>(*d, "LabelMemo")->setPlainText(accepted);
                Ui<QPushButton>(*d, "OKBtn")->click();
            });
            Ui<QPushButton>(*d, "OKBtn")->click();
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        // The refused characters follow ": " and end with a newline. The warning names the code
        // page as Windows-N.
        QVERIFY2(warning.contains(QStringLiteral(": ") + named + QLatin1Char('\n')), qPrintable(warning));
        QVERIFY2(warning.contains(QStringLiteral("Windows-%1").arg(codePage)), qPrintable(warning));
        QCOMPARE(dlg.Text(), accepted);
    }

    void textDialogTakesAReadTextBack() {
        // A word read from a file with bytes that stand for no letter is
        // accepted as it was given; typing more letters to it is refused.
        const QString read = QString::fromUtf16(u"\u0391\uFFFD");
        TTextDialog dlg;
        dlg.CodePage = 1253;
        dlg.SetInstructionsMode(false);
        dlg.SetText(read);
        {
            // Watches message boxes only. An empty Texts() shows that no warning opened.
            TModalWatch warnings(TModalWatch::MessageBoxes);
            WhenModal<TTextDialog>([](TTextDialog* d) { Ui<QPushButton>(*d, "OKBtn")->click(); });
            QCOMPARE(dlg.exec(), int(QDialog::Accepted));
            QCOMPARE(dlg.Text(), read);
            QCOMPARE(warnings.Texts(), QStringList());
        }
        // The same dialog is opened again with the read text still in it. Typing B and clicking OK
        // brings up the warning, and its handler cancels, so exec returns Rejected.
        WhenModal<TTextDialog>([](TTextDialog* d) {
            QTest::keyClicks(Ui<QPlainTextEdit>(*d, "LabelMemo"), "B");
            WhenModal<QMessageBox>([&](QMessageBox* box) {
                box->accept();
                Ui<QPushButton>(*d, "CancelBtn")->click();
            });
            Ui<QPushButton>(*d, "OKBtn")->click();
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    }
};

// Makes the QApplication, runs the slots and returns their result. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
