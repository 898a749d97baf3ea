// Undo and Redo in the editor, through the real main window: every kind of
// change made with the window's commands, undone and done again, gives back
// the bytes the question saved before and after it, and the window shows it
// (label list, word menu, colours, picture size, Edit menu, changed mark);
// the arrow keys move the selected label, a run of presses being one step.
// The steps on the question document alone: tests/editor/questiondocument.

#include "editor/undo/ChangePicture.h"
#include "editor/TextDialog.h"
#include "editor/MarginsDialog.h"
#include "editor/EditorWindow.h"

#include "ColorPalette.h"
#include "common/EncodingMenus.h"
#include "common/PaintPanel.h"
#include "platform/CodePage.h"
#include "platform/Canvas.h"
#include "settings/Registry.h"
#include "questions/Question.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <functional>

#include "OpenWindow.h"
#include "PqFixtures.h"
#include "Ui.h"
#include "WhenModal.h"

namespace {

using TChange = std::function<void(TEditorWindow&)>;

const QString Key = QStringLiteral("SOFTWARE\\Brightwell\\LabelAuthor");

QString MakeBitmap(const QString& path, QSize size, int blue) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), blue));
    image.save(path, "BMP");
    return path;
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Answers the next label or instructions dialog with a text.
void AnswerText(const QString& text) {
    WhenModal<TTextDialog>([text](TTextDialog* d) {
        d->SetText(text);
        Ui<QPushButton>(*d, "OKBtn")->click();
    });
}

void Drag(TEditorWindow& w, QPoint from, QPoint to) {
    QTest::mousePress(Ui<TPaintPanel>(w, "PicturePanel"), Qt::LeftButton, {}, from);
    QTest::mouseMove(Ui<TPaintPanel>(w, "PicturePanel"), (from + to) / 2);
    QTest::mouseMove(Ui<TPaintPanel>(w, "PicturePanel"), to);
    QTest::mouseRelease(Ui<TPaintPanel>(w, "PicturePanel"), Qt::LeftButton, {}, to);
}

// The selected label moved with the arrow keys, focus in the label list.
void Keys(TEditorWindow& w, int row, Qt::Key key, Qt::KeyboardModifiers modifiers, int times) {
    Ui<QAction>(w, "SelectBtn")->trigger();
    Ui<QListWidget>(w, "LabelListbox")->setCurrentRow(row);
    Ui<QListWidget>(w, "LabelListbox")->setFocus();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(Ui<QListWidget>(w, "LabelListbox"), key, modifiers);
}

bool Marked(const TEditorWindow& w) { return w.windowTitle().contains(QLatin1Char('*')); }

} // namespace

Q_DECLARE_METATYPE(TChange)

class TestEditorUndo : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    QString QuestionFile; // a 400 x 300 bitmap, three labels, instructions
    QString OtherPicture;

    std::unique_ptr<TEditorWindow> Open() {
        return OpenWindow<TEditorWindow>(QuestionFile, {.Size = {1200, 900}});
    }

    // The bytes SaveToFile writes for the question as it stands.
    QByteArray Saved(TEditorWindow& w) {
        const QString path = Dir.filePath(QStringLiteral("state.pq"));
        w.Question->SaveToFile(path);
        return FileBytes(path);
    }

    // What the window shows of the labels agrees with the question.
    static void CheckListAndWords(TEditorWindow& w) {
        QCOMPARE(Ui<QListWidget>(w, "LabelListbox")->count(), w.Question->LabelCount());
        for (int i = 0; i < w.Question->LabelCount(); ++i)
            QCOMPARE(Ui<QListWidget>(w, "LabelListbox")->item(i)->text(),
                     w.Question->GetLabelText(i));
        QCOMPARE(Ui<QMenu>(w, "WordMenu")->actions().size(), w.Question->LabelCount());
    }

private slots:
    void initTestCase() {
        whenmodal::CloseDialogsLeftUp(); // a dialog nobody answers fails its test
        TRegistry::SetStoreFile(Dir.filePath("registry.ini"));
        TRegistry reg;
        QVERIFY(reg.OpenKey(Key + "\\StartUp", true));
        reg.WriteBool("NoShow", true); // no sample prompt

        QuestionFile = fixtures::WriteQuestion(Dir.filePath("flower.pq"),
                                               {.Labels = {{"Petal", {60, 70, 110, 90}, {150, 160}},
                                                           {"Stem", {300, 40, 350, 60}, {320, 200}},
                                                           {"Leaf", {200, 300, 250, 320}, {230, 250}}},
                                                .PictureFile = MakeBitmap(Dir.filePath("picture.bmp"), {400, 300}, 120),
                                                .Instructions = "Label the flower."});
        OtherPicture = MakeBitmap(Dir.filePath("other.bmp"), {260, 180}, 30);
    }

    // Each change, undone, saves the bytes saved before it; done again, the
    // bytes saved after it.
    void undoRedoGiveTheSavedBytes_data() {
        QTest::addColumn<TChange>("change");
        QTest::addColumn<QString>("step");

        QTest::newRow("insert picture") << TChange([this](TEditorWindow& w) { w.InsertPictureFile(OtherPicture); })
                                        << "Insert picture";
        QTest::newRow("paste picture") << TChange([](TEditorWindow& w) {
            QImage image(90, 70, QImage::Format_RGB32);
            image.fill(qRgb(200, 30, 30));
            QGuiApplication::clipboard()->setImage(image);
            w.PastePictureClick();
        }) << "Paste picture";
        QTest::newRow("font") << TChange([](TEditorWindow& w) {
            WhenModal<QFontDialog>([](QFontDialog* d) {
                QFont f("Liberation Serif");
                f.setPointSize(18);
                f.setItalic(true);
                d->setCurrentFont(f);
                d->accept();
            });
            Ui<QAction>(w, "FontAction")->trigger();
        }) << "Font";
        QTest::newRow("instructions") << TChange([](TEditorWindow& w) {
            AnswerText("Name every part.");
            Ui<QAction>(w, "InstructionsAction")->trigger();
        }) << "Instructions text";
        QTest::newRow("margins") << TChange([](TEditorWindow& w) {
            WhenModal<TMarginsDialog>([](TMarginsDialog* d) {
                Ui<QScrollBar>(*d, "LeftHsb")->setValue(90);
                Ui<QScrollBar>(*d, "BottomHsb")->setValue(7);
                Ui<QPushButton>(*d, "OKBtn")->click();
            });
            Ui<QAction>(w, "MarginsAction")->trigger();
        }) << "Margins";
        QTest::newRow("line colour") << TChange([](TEditorWindow& w) {
            Ui<TColorPalette>(w, "ColorPalette")->SetColor(RGBToColor(255, 0, 0), true);
        }) << "Line colour";
        QTest::newRow("fill colour") << TChange([](TEditorWindow& w) {
            Ui<TColorPalette>(w, "FillColorPalette")->SetColor(RGBToColor(255, 255, 0), true);
        }) << "Fill colour";
        // 55 % scales every place with rounding: undo must not scale back.
        QTest::newRow("picture size")
            << TChange([](TEditorWindow& w) { Ui<QSpinBox>(w, "PictureSizeBox")->setValue(55); })
            << "Picture size";
        QTest::newRow("add label") << TChange([](TEditorWindow& w) {
            Ui<QAction>(w, "AddLabel")->trigger();
            AnswerText("Sepal");
            Drag(w, {120, 250}, {330, 280});
        }) << "Add label";
        QTest::newRow("move box by mouse") << TChange([](TEditorWindow& w) {
            Ui<QAction>(w, "SelectBtn")->trigger();
            const QPoint from = Centre(w.Question->GetLabelBox(1));
            Drag(w, from, from + QPoint(-37, 54));
        }) << "Move label";
        QTest::newRow("move line end by mouse") << TChange([](TEditorWindow& w) {
            Ui<QAction>(w, "SelectBtn")->trigger();
            Drag(w, {151, 161}, {99, 201});
        }) << "Move line end";
        QTest::newRow("edit label text") << TChange([](TEditorWindow& w) {
            Ui<QListWidget>(w, "LabelListbox")->setCurrentRow(0);
            AnswerText("Petals of the flower");
            Ui<QAction>(w, "EditLabelButton")->trigger();
        }) << "Edit label";
        QTest::newRow("delete the middle label") << TChange([](TEditorWindow& w) {
            Ui<QListWidget>(w, "LabelListbox")->setCurrentRow(1);
            WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
            Ui<QAction>(w, "DeleteLabelButton")->trigger();
        }) << "Delete label";
        QTest::newRow("box by keys, merged") << TChange([](TEditorWindow& w) { Keys(w, 2, Qt::Key_Right, {}, 4); })
                                             << "Move label";
        QTest::newRow("line end by Alt+Shift keys, merged")
            << TChange([](TEditorWindow& w) { Keys(w, 0, Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier, 3); })
            << "Move line end";
    }
    void undoRedoGiveTheSavedBytes() {
        QFETCH(TChange, change);
        QFETCH(QString, step);
        auto w = Open();
        QVERIFY(w);
        const QByteArray before = Saved(*w);
        QVERIFY(!Marked(*w));
        QVERIFY(!Ui<QAction>(*w, "UndoAction")->isEnabled());

        change(*w);
        QCOMPARE(w->Document->UndoStack()->count(), 1); // a run of keys is one step
        const QByteArray after = Saved(*w);
        QVERIFY(after != before);
        QVERIFY(Marked(*w));
        QVERIFY(Ui<QAction>(*w, "UndoAction")->isEnabled());
        QCOMPARE(Ui<QAction>(*w, "UndoAction")->text(), "Undo " + step);

        Ui<QAction>(*w, "UndoAction")->trigger();
        QCOMPARE(Saved(*w), before);
        QVERIFY(!Marked(*w));
        QCOMPARE(w->DocumentState, uint8_t(dsSaved));
        QVERIFY(!Ui<QAction>(*w, "SaveButton")->isEnabled());
        QCOMPARE(Ui<QAction>(*w, "RedoAction")->text(), "Redo " + step);
        QCOMPARE(Ui<QAction>(*w, "UndoAction")->text(), QStringLiteral("Undo"));
        CheckListAndWords(*w);
        QCOMPARE(Ui<TColorPalette>(*w, "ColorPalette")->Color(), w->Question->LineColour);
        QCOMPARE(Ui<QSpinBox>(*w, "PictureSizeBox")->value(), qRound(w->Question->Scale * 100));
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->size(),
                 QSize(w->Question->CanvasWidth, w->Question->CanvasHeight));

        Ui<QAction>(*w, "RedoAction")->trigger();
        QCOMPARE(Saved(*w), after);
        QVERIFY(Marked(*w));
        QCOMPARE(w->DocumentState, uint8_t(dsSavedModified));
        CheckListAndWords(*w);
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->size(),
                 QSize(w->Question->CanvasWidth, w->Question->CanvasHeight));
    }

    // As a user does it: drag a box, Ctrl+Z, Ctrl+S writes the file as it was.
    void dragUndoSaveWritesTheOriginal() {
        const QString path = Dir.filePath("dragged.pq");
        QVERIFY(QFile::copy(QuestionFile, path));
        const QByteArray original = FileBytes(path);
        auto w = OpenWindow<TEditorWindow>(path, {.Size = {1200, 900}});
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("\"Scenara\" Editor - dragged.pq"));

        Ui<QAction>(*w, "SelectBtn")->trigger();
        const QPoint from = Centre(w->Question->GetLabelBox(0));
        Drag(*w, from, from + QPoint(80, 60));
        QCOMPARE(w->windowTitle(), QStringLiteral("\"Scenara\" Editor - *dragged.pq"));
        QCOMPARE(Ui<QAction>(*w, "UndoAction")->text(), QStringLiteral("Undo Move label"));

        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->windowTitle(), QStringLiteral("\"Scenara\" Editor - dragged.pq"));
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w->windowTitle(), QStringLiteral("\"Scenara\" Editor - *dragged.pq"));
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileBytes(path), original);

        // Saved, the state after the move is the changed one.
        QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w->windowTitle(), QStringLiteral("\"Scenara\" Editor - *dragged.pq"));
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w->windowTitle(), QStringLiteral("\"Scenara\" Editor - dragged.pq"));
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->windowTitle(), QStringLiteral("\"Scenara\" Editor - *dragged.pq"));
        QCOMPARE(FileBytes(path) != original, true);
    }

    void editMenuSitsBetweenFileAndFormat() {
        auto w = Open();
        QVERIFY(w);
        QStringList menus;
        for (QAction* a : w->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus.mid(0, 3), (QStringList{"&File", "&Edit", "F&ormat"}));
        QCOMPARE(Ui<QMenu>(*w, "EditMenu")->actions().mid(0, 2),
                 (QList<QAction*>{Ui<QAction>(*w, "UndoAction"), Ui<QAction>(*w, "RedoAction")}));
        QCOMPARE(Ui<QAction>(*w, "UndoAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Ui<QAction>(*w, "RedoAction")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    }

    // The arrow keys with Select down: 1 pixel, 10 with Shift, the target
    // with Alt or Ctrl; never further out of the canvas; one step per run.
    void arrowKeysMoveTheSelectedLabel_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("target");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << 3 << false << QPoint(3, 0);
        QTest::newRow("shift down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 2 << false << QPoint(0, 20);
        QTest::newRow("alt left") << int(Qt::Key_Left) << int(Qt::AltModifier) << 5 << true << QPoint(-5, 0);
        QTest::newRow("ctrl shift up") << int(Qt::Key_Up) << int(Qt::ControlModifier | Qt::ShiftModifier) << 1 << true
                                       << QPoint(0, -10);
        // The box starts 60 pixels from the left edge: it stops there.
        QTest::newRow("shift left to the edge") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 9 << false
                                                << QPoint(-60, 0);
        // The target starts 160 pixels from the top edge.
        QTest::newRow("ctrl shift up to the edge")
            << int(Qt::Key_Up) << int(Qt::ControlModifier | Qt::ShiftModifier) << 20 << true << QPoint(0, -160);
    }
    void arrowKeysMoveTheSelectedLabel() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, times);
        QFETCH(bool, target);
        QFETCH(QPoint, moved);
        auto w = Open();
        QVERIFY(w);
        const TLabel before = [&] {
            TLabel s;
            s.Assign(w->Question->Label(0));
            return s;
        }();
        Keys(*w, 0, Qt::Key(key), Qt::KeyboardModifiers(modifiers), times);
        const TLabel* now = w->Question->Label(0);
        if (target) {
            QCOMPARE(now->Target, (TPoint{before.Target.X + moved.x(), before.Target.Y + moved.y()}));
            QCOMPARE(now->Box, before.Box);
        } else {
            const TRect box = before.Box;
            QCOMPARE(now->Box, (TRect{box.Left + moved.x(), box.Top + moved.y(), box.Right + moved.x(),
                                      box.Bottom + moved.y()}));
            QCOMPARE(now->Target, before.Target);
        }
        QCOMPARE(Ui<QListWidget>(*w, "LabelListbox")->currentRow(), 0);
        QCOMPARE(w->Document->UndoStack()->count(), 1);
        Ui<QAction>(*w, "UndoAction")->trigger();
        QCOMPARE(w->Question->Label(0)->Box, before.Box);
        QCOMPARE(w->Question->Label(0)->Target, before.Target);
        QCOMPARE(Ui<QListWidget>(*w, "LabelListbox")->currentRow(),
                 0); // the moved label stays selected
    }

    void keyRunsAndWhenKeysDoNotMove() {
        auto w = Open();
        QVERIFY(w);
        const TRect box = w->Question->GetLabelBox(1);
        // Another key, or another label, starts another step.
        Keys(*w, 1, Qt::Key_Right, {}, 2);
        Keys(*w, 1, Qt::Key_Down, {}, 2);
        Keys(*w, 1, Qt::Key_Down, Qt::ShiftModifier, 1);
        Keys(*w, 2, Qt::Key_Down, {}, 1);
        QCOMPARE(w->Document->UndoStack()->count(), 4);
        QCOMPARE(w->Question->GetLabelBox(1).Top, box.Top + 12);
        // A run saved half way is two steps: undo comes back to the saved state.
        const QString path = Dir.filePath("keys.pq");
        QVERIFY(QFile::copy(QuestionFile, path));
        w->OpenQuestionFile(path);
        Keys(*w, 0, Qt::Key_Right, {}, 2);
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        Keys(*w, 0, Qt::Key_Right, {}, 2);
        QCOMPARE(w->Document->UndoStack()->count(), 2);
        QVERIFY(Marked(*w));
        Ui<QAction>(*w, "UndoAction")->trigger();
        QVERIFY(!Marked(*w));
        QCOMPARE(Saved(*w), FileBytes(path));

        // With Label down, in the preview or with no line selected, the keys
        // move nothing.
        const QByteArray before = Saved(*w);
        Ui<QAction>(*w, "AddLabel")->trigger();
        Ui<QListWidget>(*w, "LabelListbox")->setCurrentRow(2);
        QTest::keyClick(Ui<QListWidget>(*w, "LabelListbox"), Qt::Key_Up);
        QCOMPARE(Ui<QListWidget>(*w, "LabelListbox")->currentRow(), 1); // the list's own keys
        Ui<QAction>(*w, "SelectBtn")->trigger();
        Ui<QAction>(*w, "PreviewBtn")->trigger();
        QTest::keyClick(Ui<QListWidget>(*w, "LabelListbox"), Qt::Key_Left);
        QVERIFY(!Ui<QAction>(*w, "UndoAction")->isEnabled()); // and no Undo in the preview
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        Ui<QAction>(*w, "EditBtn")->trigger();
        QVERIFY(Ui<QAction>(*w, "UndoAction")->isEnabled());
        Ui<QListWidget>(*w, "LabelListbox")->clearSelection();
        QTest::keyClick(Ui<QListWidget>(*w, "LabelListbox"), Qt::Key_Left);
        QCOMPARE(Saved(*w), before);
    }

    // At most 100 steps (as the help promises: "Up to the last 100 changes
    // can be taken back"), the oldest going first: the opened state is then
    // out of reach and the question stays changed.
    void hundredStepsAndTheCleanState() {
        constexpr int promisedSteps = 100;
        auto w = Open();
        QVERIFY(w);
        for (int i = 0; i < promisedSteps + 1; ++i)
            Ui<TColorPalette>(*w, "ColorPalette")->SetColor(TColor(i + 1), true);
        QCOMPARE(w->Document->UndoStack()->count(), promisedSteps);
        while (w->Document->UndoStack()->canUndo())
            Ui<QAction>(*w, "UndoAction")->trigger();
        QCOMPARE(w->Question->LineColour, TColor(1));
        QVERIFY(Marked(*w));

        // New and Open start an empty stack; an untitled question undone back
        // to empty is unchanged.
        WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
        Ui<QAction>(*w, "NewFile")->trigger();
        QCOMPARE(w->Document->UndoStack()->count(), 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("\"Scenara\" Editor - untitled"));
        w->InsertPictureFile(OtherPicture);
        QCOMPARE(w->DocumentState, uint8_t(dsNewModified));
        Ui<QAction>(*w, "UndoAction")->trigger();
        QCOMPARE(w->DocumentState, uint8_t(dsNew));
        QVERIFY(!w->Question->Picture.HasGraphic());
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->size(), QSize(400, 400));
        Ui<QAction>(*w, "RedoAction")->trigger();
        w->OpenQuestionFile(QuestionFile);
        QVERIFY(!w->Document->UndoStack()->canUndo() && !w->Document->UndoStack()->canRedo());
        QVERIFY(!Marked(*w));

        // A new label's dialog cancelled changes nothing yet marks the
        // question, as before there was Undo; no step can take that back.
        WhenModal<TTextDialog>([](TTextDialog* d) { d->reject(); });
        Ui<QAction>(*w, "AddLabel")->trigger();
        Drag(*w, {100, 100}, {200, 200});
        QCOMPARE(w->Document->UndoStack()->count(), 0);
        QVERIFY(Marked(*w));
    }

    // An untitled question follows the encoding chosen for files as one step
    // (it changes the bytes a save writes); Undo gives the old code page back.
    void untitledQuestionTakesTheChosenEncodingAsOneStep() {
        auto w = std::make_unique<TEditorWindow>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const int before = w->Question->CodePage;
        const int wanted = before == 1251 ? 1253 : 1251;
        auto* menu = w->findChild<TEncodingMenu*>(QStringLiteral("EncodingMenu"));
        QVERIFY(menu);
        QAction* choice = nullptr;
        for (QAction* a : menu->actions())
            if (a->data().toInt() == wanted)
                choice = a;
        QVERIFY(choice);
        choice->trigger();
        scn::SetCodePageChoice(0); // the setting is the machine's, not this test's
        QCOMPARE(w->Question->CodePage, wanted);
        QCOMPARE(w->UndoStack->count(), 1);
        QCOMPARE(Ui<QAction>(*w, "UndoAction")->text(), QStringLiteral("Undo Encoding"));
        QCOMPARE(w->DocumentState, uint8_t(dsNewModified));
        Ui<QAction>(*w, "UndoAction")->trigger();
        QCOMPARE(w->Question->CodePage, before);
        QCOMPARE(w->DocumentState, uint8_t(dsNew));
    }

    // A label made from the keyboard: its point at the picture's centre (or
    // the selected label's point), its word from the text dialog, left
    // selected in Select mode for the arrow keys; one step Undo takes back.
    void newLabelFromTheKeyboard() {
        auto w = Open();
        QVERIFY(w);
        QCOMPARE(Ui<QAction>(*w, "NewLabelAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        QVERIFY(Ui<QMenu>(*w, "EditMenu")->actions().contains(Ui<QAction>(*w, "NewLabelAction")));
        QVERIFY(Ui<QAction>(*w, "AddLabel")->isChecked());
        Ui<QListWidget>(*w, "LabelListbox")
            ->clearSelection(); // no label selected: the picture's centre
        const QByteArray before = Saved(*w);

        AnswerText("Pollen");
        Ui<QAction>(*w, "NewLabelAction")->trigger();
        QCOMPARE(w->Question->LabelCount(), 4);
        const TLabel* made = w->Question->Label(3);
        QCOMPARE(made->Text, QStringLiteral("Pollen"));
        QCOMPARE(made->Target, (TPoint{250, 200})); // the 400 x 300 picture's centre, margins of 50
        QCOMPARE(made->Box.Left, 272);
        QCOMPARE(made->Box.Top, 222);
        QCOMPARE(Ui<QListWidget>(*w, "LabelListbox")->currentRow(), 3);
        QVERIFY(Ui<QAction>(*w, "SelectBtn")->isChecked());
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(Ui<QListWidget>(*w, "LabelListbox")));
        CheckListAndWords(*w);
        QVERIFY(Marked(*w));
        QTest::keyClick(Ui<QListWidget>(*w, "LabelListbox"), Qt::Key_Right);
        QTest::keyClick(Ui<QListWidget>(*w, "LabelListbox"), Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(w->Question->Label(3)->Box.Left, 273);
        QCOMPARE(w->Question->Label(3)->Target, (TPoint{250, 199}));

        // The selected label's point is the next one's.
        AnswerText("Anther");
        Ui<QAction>(*w, "NewLabelAction")->trigger();
        QCOMPARE(w->Question->LabelCount(), 5);
        QCOMPARE(w->Question->Label(4)->Target, (TPoint{250, 199}));

        for (int i = 0; i < 4; ++i)
            Ui<QAction>(*w, "UndoAction")->trigger();
        QCOMPARE(w->Question->LabelCount(), 3);
        QCOMPARE(Saved(*w), before);
        QVERIFY(!Marked(*w));
        CheckListAndWords(*w);

        // Cancel makes nothing and marks nothing.
        WhenModal<TTextDialog>([](TTextDialog* d) { d->reject(); });
        Ui<QAction>(*w, "NewLabelAction")->trigger();
        QCOMPARE(w->Question->LabelCount(), 3);
        QVERIFY(!Marked(*w));

        // Without a picture the point is the canvas's centre; not in the preview.
        WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
        Ui<QAction>(*w, "NewFile")->trigger();
        AnswerText("Sky");
        Ui<QAction>(*w, "NewLabelAction")->trigger();
        QCOMPARE(w->Question->LabelCount(), 1);
        QCOMPARE(w->Question->Label(0)->Target, (TPoint{200, 200}));
        Ui<QAction>(*w, "PreviewBtn")->trigger();
        QVERIFY(!Ui<QAction>(*w, "NewLabelAction")->isEnabled());
        TModalWatch none;
        w->NewLabelClick();
        QCOMPARE(none.Seen(), QString());
        QCOMPARE(w->Question->LabelCount(), 1);
    }

    // Inserting the same picture again keeps one graphic for every step.
    void picturesAreShared() {
        auto w = Open();
        QVERIFY(w);
        for (int i = 0; i < 3; ++i)
            w->InsertPictureFile(OtherPicture);
        const auto* first =
            dynamic_cast<const TChangePicture*>(w->Document->UndoStack()->command(0));
        const auto* last =
            dynamic_cast<const TChangePicture*>(w->Document->UndoStack()->command(2));
        QVERIFY(first && last);
        QCOMPARE(last->NewGraphic().get(), first->NewGraphic().get());
        QCOMPARE(last->OldGraphic().get(), first->NewGraphic().get());
        QCOMPARE(w->Question->Picture.Graphic.get(), first->NewGraphic().get());
        // Back to the opened picture, which the first step kept.
        const auto opened = first->OldGraphic();
        w->InsertPictureFile(Dir.filePath("picture.bmp"));
        QCOMPARE(w->Question->Picture.Graphic.get(), opened.get());
    }
};

QTEST_MAIN(TestEditorUndo)
#include "tst_editorundo.moc"
