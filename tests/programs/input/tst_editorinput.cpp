// The editor under quick and careless hands: the second press of a double
// click, drags cut short by a view switch, Esc, another window or a menu, and
// the file dialogs' completion list. Mouse events go through the window
// system's path (THand), so that Qt makes double clicks as it does for a
// person; dialogs are answered by timers.

#include "editor/TextDialog.h"
#include "editor/EditorWindow.h"

#include "common/PaintPanel.h"
#include "settings/Registry.h"
#include "questions/Question.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "Hand.h"
#include "OpenWindow.h"
#include "PqFixtures.h"
#include "Ui.h"
#include "WhenModal.h"

Q_DECLARE_METATYPE(TRect)

namespace {

QPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Answers the next label text dialog with a text.
void AnswerText(const QString& text) {
    WhenModal<TTextDialog>([text](TTextDialog* d) {
        d->SetText(text);
        Ui<QPushButton>(*d, "OKBtn")->click();
    });
}

// Labels as (box, target) pairs, to see that nothing moved.
QList<QPair<TRect, TPoint>> Labels(const TQuestion& q) {
    QList<QPair<TRect, TPoint>> all;
    for (int i = 0; i < q.LabelCount(); ++i)
        all.append({q.GetLabelBox(i), q.Label(i)->Target});
    return all;
}

// The completion list of a file dialog's name box, when one is made.
QAbstractItemView* CompletionList(QFileDialog* d) {
    auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return name && name->completer() ? name->completer()->popup() : nullptr;
}

// Types a name into the next file dialog's name box and lets the dialog take
// it while the completion list is up offering a file. (Under X a person's
// Enter does this: the dialog accepts and closes, and the list, a window of
// its own, stays.) Notes whether the list was up.
void AcceptWithTheListUp(const QString& folder, const QString& typed, bool* listSeen) {
    WhenModal<QFileDialog>([=](QFileDialog* d) {
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QCompleter* completer = name ? name->completer() : nullptr;
        if (!completer) {
            d->reject();
            return;
        }
        d->setDirectory(folder);
        name->setFocus();
        QTest::keyClicks(name, typed);
        // The list offers the file once the folder is read.
        *listSeen = QTest::qWaitFor(
            [&] {
                if (!completer->popup()->isVisible()) {
                    completer->setCompletionPrefix(typed);
                    completer->complete();
                }
                return completer->popup()->isVisible() && completer->completionModel()->rowCount() > 0;
            },
            5000);
        name->setText(typed);
        static_cast<QDialog*>(d)->accept(); // with the dialog's own checks
        if (d->isVisible())
            d->reject();
    });
}

const QString EditorKey = QStringLiteral("SOFTWARE\\Brightwell\\LabelAuthor");

} // namespace

class TestEditorInput : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    QString Question; // a 400 x 300 bitmap with two labels, in the editing view

    std::unique_ptr<TEditorWindow> Open() {
        return OpenWindow<TEditorWindow>(Question, {.Active = true});
    }

    static void Key(TEditorWindow& w, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(w.windowHandle(), key, mods);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        whenmodal::CloseDialogsLeftUp();
        QVERIFY(Dir.isValid());
        TRegistry::SetStoreFile(Dir.filePath("registry.ini"));
        TRegistry reg;
        QVERIFY(reg.OpenKey(EditorKey + "\\StartUp", true));
        reg.WriteBool("NoShow", true); // no sample prompt

        Question = fixtures::WriteQuestion(Dir.filePath("two.pq"), {.Labels = {{"Leaf", {60, 70, 130, 95}, {150, 160}},
                                                                              {"Root", {250, 40, 320, 65}, {220, 200}}},
                                                                   .PictureColour = QColor(120, 160, 200)});
    }

    // ------------------------------------------------------------ the second press

    void secondPressStartsADrag_data() {
        QTest::addColumn<bool>("onBox"); // the box, or the target
        QTest::newRow("box") << true;
        QTest::newRow("target") << false;
    }
    void secondPressStartsADrag() {
        QFETCH(bool, onBox);
        auto w = Open();
        QVERIFY(w);
        Ui<QAction>(*w, "SelectBtn")->trigger();
        const TRect box = w->Question->GetLabelBox(1);
        const TPoint target = w->Question->Label(1)->Target;
        const QPoint at = onBox ? Centre(box) : QPoint(target.X, target.Y);
        THand hand(Ui<TPaintPanel>(*w, "PicturePanel"));
        hand.Click(at);
        // Pressed again at once: Qt makes it a double click.
        hand.Press(at);
        QCOMPARE(w->MouseState, onBox ? msMoveBox : msMoveTarget);
        hand.Move(at + QPoint(15, 10));
        hand.Move(at + QPoint(30, 20));
        hand.Release(at + QPoint(30, 20));
        if (onBox) {
            QCOMPARE(w->Question->GetLabelBox(1), (TRect{box.Left + 30, box.Top + 20, box.Right + 30, box.Bottom + 20}));
        } else {
            QCOMPARE(w->Question->GetLabelBox(1), box);
            QCOMPARE(w->Question->Label(1)->Target, (TPoint{target.X + 30, target.Y + 20}));
        }
        QCOMPARE(w->MouseState, msNone);
    }

    void nextLabelRightAfterTheLast() {
        auto w = Open();
        QVERIFY(w);
        QVERIFY(Ui<QAction>(*w, "AddLabel")->isChecked());
        THand hand(Ui<TPaintPanel>(*w, "PicturePanel"));
        AnswerText("Stem");
        hand.Click({200, 250}); // a label at the click
        QCOMPARE(w->Question->LabelCount(), 3);
        AnswerText("Bud");
        hand.Press({202, 251}); // at once, beside it
        QCOMPARE(w->MouseState, msNewLabel);
        hand.Move({260, 280});
        hand.Release({260, 280});
        QCOMPARE(w->Question->LabelCount(), 4);
        QCOMPARE(w->Question->GetLabelText(3), QStringLiteral("Bud"));
        QCOMPARE(w->Question->Label(3)->Target, (TPoint{202, 251}));
    }

    void previewListAgainAfterEsc() {
        auto w = Open();
        QVERIFY(w);
        Ui<QAction>(*w, "PreviewBtn")->trigger();
        QCoreApplication::processEvents();
        const TRect shown = w->DisplayBoxes().at(1);
        const QPoint at = Centre(shown);
        THand hand(Ui<TPaintPanel>(*w, "PicturePanel"));
        hand.Click(at);
        QTRY_VERIFY(Ui<QMenu>(*w, "WordMenu")->isVisible());
        QTest::keyClick(Ui<QMenu>(*w, "WordMenu"), Qt::Key_Escape);
        QTRY_VERIFY(!Ui<QMenu>(*w, "WordMenu")->isVisible());
        hand.Press(at); // soon after: a double click to Qt
        QTRY_VERIFY(Ui<QMenu>(*w, "WordMenu")->isVisible());
        hand.Release(at);
        QTest::keyClick(Ui<QMenu>(*w, "WordMenu"), Qt::Key_Escape);
        QTRY_VERIFY(!Ui<QMenu>(*w, "WordMenu")->isVisible());
    }

    // A double click on the list edits the selected line: on that line, or
    // on the list's empty space below the lines with a line selected.
    void listDoubleClickStillEdits_data() {
        QTest::addColumn<bool>("onTheLine");
        QTest::newRow("on the line") << true;
        QTest::newRow("below the lines") << false;
    }
    void listDoubleClickStillEdits() {
        QFETCH(bool, onTheLine);
        auto w = Open();
        QVERIFY(w);
        QString before;
        WhenModal<TTextDialog>([&](TTextDialog* d) {
            before = d->Text();
            Ui<QPushButton>(*d, "CancelBtn")->click();
        });
        QListWidget* list = Ui<QListWidget>(*w, "LabelListbox");
        const QRect line = list->visualItemRect(list->item(1));
        const QPoint below(line.center().x(),
                           list->visualItemRect(list->item(list->count() - 1)).bottom() + 40);
        QVERIFY(!list->indexAt(below).isValid());
        THand hand(list->viewport());
        hand.Click(line.center()); // selects line 1
        hand.Pause();
        const QPoint at = onTheLine ? line.center() : below;
        hand.Click(at);
        hand.Click(at);
        QTRY_COMPARE(before, QStringLiteral("Root"));
        QCOMPARE(list->currentRow(), 1);
    }

    // ------------------------------------------------------------ drags cut short

    void dragCutShort_data() {
        QTest::addColumn<int>("kind");      // msNewLabel, msMoveBox, msMoveTarget
        QTest::addColumn<QString>("how");
        const QList<QPair<int, QString>> kinds{{msNewLabel, "line"}, {msMoveBox, "box"}, {msMoveTarget, "target"}};
        for (const auto& [kind, name] : kinds)
            for (const QString how : {"F6 and back", "view button and back", "Esc", "another window", "menu bar"})
                QTest::newRow(qPrintable(name + ", " + how)) << kind << how;
    }
    void dragCutShort() {
        QFETCH(int, kind);
        QFETCH(QString, how);
        auto w = Open();
        QVERIFY(w);
        if (kind != msNewLabel)
            Ui<QAction>(*w, "SelectBtn")->trigger();
        const auto labelsBefore = Labels(*w->Question);
        const uint8_t stateBefore = w->DocumentState;
        const QImage before = Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().copy();
        const QPoint from = kind == msMoveBox      ? Centre(w->Question->GetLabelBox(1))
                            : kind == msMoveTarget ? QPoint(w->Question->Label(1)->Target.X, w->Question->Label(1)->Target.Y)
                                                   : QPoint(330, 220);

        THand hand(Ui<TPaintPanel>(*w, "PicturePanel"));
        hand.Press(from);
        QCOMPARE(w->MouseState, kind);
        hand.Move(from + QPoint(40, 30));
        hand.Move(from + QPoint(60, 45));
        QVERIFY(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage() != before); // the band is up

        QWidget other;
        if (how == "F6 and back") {
            Key(*w, Qt::Key_F6);
            QVERIFY(w->InPreview());
            hand.Release(from + QPoint(60, 45)); // let go in the preview
            Key(*w, Qt::Key_F5);
        } else if (how == "view button and back") {
            Ui<QAction>(*w, "PreviewBtn")->trigger();
            Ui<QAction>(*w, "EditBtn")->trigger();
        } else if (how == "Esc") {
            Key(*w, Qt::Key_Escape);
        } else if (how == "another window") {
            other.resize(200, 100);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (how == "menu bar") {
            Key(*w, Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY(Ui<QMenu>(*w, "FileMenu")->isVisible());
            QTest::keyClick(Ui<QMenu>(*w, "FileMenu"), Qt::Key_Escape);
            QTRY_VERIFY(!Ui<QMenu>(*w, "FileMenu")->isVisible());
        }
        QVERIFY(!w->InPreview());
        QCOMPARE(w->MouseState, msNone);
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage(),
                 before); // every pixel as before the press
        // The rest of the gesture does nothing: no label, no move, no change.
        hand.Move(from + QPoint(80, 60));
        hand.Release(from + QPoint(80, 60));
        hand.Move(from + QPoint(90, 70)); // a plain move drags nothing
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage(), before);
        QCOMPARE(Labels(*w->Question), labelsBefore);
        QCOMPARE(w->DocumentState, stateBefore);
        QCOMPARE(w->MouseState, msNone);

        // The panel draws again as usual, and the next drag works.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Ui<TPaintPanel>(*w, "PicturePanel")->repaint();
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage(), before);
        Ui<QAction>(*w, "SelectBtn")->trigger();
        THand::Pause();
        const TRect box = w->Question->GetLabelBox(0);
        hand.Press(Centre(box));
        hand.Move(Centre(box) + QPoint(10, 5));
        hand.Release(Centre(box) + QPoint(10, 5));
        QCOMPARE(w->Question->GetLabelBox(0), (TRect{box.Left + 10, box.Top + 5, box.Right + 10, box.Bottom + 5}));
    }

    // ------------------------------------------------------------ file dialogs

    void noCompletionListOutlivesTheDialog_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("Open") << false;
        QTest::newRow("Save as") << true;
    }
    void noCompletionListOutlivesTheDialog() {
        QFETCH(bool, save);
        auto w = Open();
        QVERIFY(w);
        if (save) // a file whose name begins with the typed one, for the list to offer
            QFile::copy(Question, Dir.filePath("saved-before.pq"));
        bool listSeen = false;
        AcceptWithTheListUp(Dir.path(), save ? "saved" : "two.pq", &listSeen);
        if (save)
            QVERIFY(w->SaveDocumentAs());
        else
            w->OpenFileClick();
        const QString path = Dir.filePath(save ? "saved.pq" : "two.pq");
        QVERIFY(listSeen);
        QCOMPARE(QFileInfo(w->FileName).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
        QCoreApplication::processEvents();
        // No pop-up of the closed dialog stays up to hold the keyboard.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        for (QFileDialog* d : w->findChildren<QFileDialog*>())
            if (QAbstractItemView* list = CompletionList(d))
                QVERIFY(!list->isVisible());
        // Back in the window, the next key reaches it: F6 switches the view.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Key(*w, Qt::Key_F6);
        QVERIFY(w->InPreview());
    }
};

QTEST_MAIN(TestEditorInput)
#include "tst_editorinput.moc"
