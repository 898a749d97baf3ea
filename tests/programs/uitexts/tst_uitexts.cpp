// The words the two programs show, against the words they were designed
// with: toolbar hints (tool tip and status bar), the file dialogs' filter
// captions as the dialogs list them (and the files those filters let
// through), and the captions and buttons of the editor's dialogs.

#include "editor/EditorWindow.h"
#include "editor/MarginsDialog.h"
#include "editor/SamplePrompt.h"
#include "editor/TextDialog.h"
#include "viewer/ViewerWindow.h"

#include "common/AboutBox.h"
#include "questions/Question.h"
#include "settings/Registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "Ui.h"
#include "WhenModal.h"

namespace {

// The captions a file dialog lists in its "Files of type" box.
QStringList ListedFilters(QFileDialog* dialog) {
    QStringList captions;
    if (auto* box = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < box->count(); ++i)
            captions << box->itemText(i);
    return captions;
}

// The files a file dialog lists in its folder under its current filter,
// sorted.
QStringList ListedFiles(QFileDialog* dialog) {
    QStringList names;
    // The view is found by its object name; without it the function returns no names, which cannot
    // match any expected list that has files in it.
    auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    if (!view)
        return names;
    // Rows are read under the view's root index, so only the entries of the folder the view is
    // showing are listed, not every folder the model holds.
    const QModelIndex root = view->rootIndex();
    // The row count is read afresh on each pass, because the file system model fills in a folder's
    // entries over time; callers retry with QTRY_COMPARE until the listing is complete.
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    // Sorting makes the result independent of the view's own order, so the expected lists in
    // fileDialogFilters_data are written alphabetically.
    names.sort();
    return names;
}

// A hint is both the tool tip and the status bar's text: the one text when
// they agree, both (to show the difference) when not.
template <class T> QString HintOf(const T* o) {
    // Works for any type with toolTip and statusTip, here QAction, QToolButton and QListWidget.
    // Example: tool tip "Open a question file" with status tip "Open" gives "Open a question file
    // | Open", so a mismatch fails with both texts in the message.
    return o->toolTip() == o->statusTip() ? o->toolTip() : o->toolTip() + " | " + o->statusTip();
}

} // namespace

// initTestCase prepares the settings and a folder of empty files once. Then each data-driven slot
// runs once for every row of its _data companion, making a fresh window or dialog per row.
class TestUiTexts : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    // Filled in by initTestCase. fileDialogFilters points every dialog at this folder.
    QString Files; // one file of every kind the dialogs may offer

private slots:
    void initTestCase() {
        whenmodal::CloseDialogsLeftUp();
        TRegistry::SetStoreFile(Dir.filePath("registry.ini"));
        TRegistry reg; // no sample prompt over the editor
        // A false return ends the whole test case here, because every later window relies on this
        // value to keep the prompt away.
        QVERIFY(reg.OpenKey("SOFTWARE\\Brightwell\\LabelAuthor\\StartUp", true));
        reg.WriteBool("NoShow", true);
        Files = Dir.filePath("files");
        QVERIFY(QDir().mkpath(Files));
        // The files are empty because a filter only looks at names. i.txt and jpq appear in none
        // of the expected lists, so a filter that lets either of them through fails the
        // comparison.
        for (const char* name : {"a.pq", "b.jpg", "c.jpeg", "d.bmp", "e.dib", "f.ico", "g.emf",
                                 "h.png", "i.txt", "jpq"}) {
            QFile f(Files + "/" + name);
            // Opening for writing creates the empty file. The QFile closes it when it goes out of
            // scope at the end of each pass.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    void toolbarHints_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        const QList<QStringList> editor{
            {"NewButton", "New", "Start a new blank question"},
            {"OpenButton", "Open", "Open a question file"},
            {"SaveButton", "Save", "Save the current question"},
            {"PrintBtn", "Print", "Print"},
            {"InsertPictureButton", "Add", "Add a picture"},
            {"PastePictureButton", "Paste", "Paste a picture"},
            {"AddLabel", "Label", "Add a label"},
            {"SelectBtn", "Select", "Select and move labels"},
            {"EditLabelButton", "Edit", "Edit the selected label text"},
            {"DeleteLabelButton", "Delete", "Delete the selected label"},
            {"ColorBtn", "Line", "Line colour"},
            {"FillBtn", "Fill", "Label background colour"},
            {"ResetBtn", "Reset", "Reset the question"},
            {"EditBtn", "Editor", "Create or edit a question"},
            {"PreviewBtn", "Preview", "Show a preview of the question."},
        };
        // Row names such as "editor NewButton" say which button failed. qPrintable is needed
        // because addRow takes a printf-style format.
        for (const QStringList& b : editor)
            QTest::addRow("editor %s", qPrintable(b[0])) << "editor" << b[0] << b[1] << b[2];
        QTest::newRow("viewer OpenButton") << "viewer"
                                          << "OpenButton"
                                          << "Open"
                                          << "Open a question file";
        QTest::newRow("viewer ResetBtn") << "viewer"
                                         << "ResetBtn"
                                         << "Reset"
                                         << "Reset the question";
    }
    void toolbarHints() {
        QFETCH(QString, program);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        // Held as a QMainWindow so that one path serves both programs. The unique_ptr deletes the
        // window when the row ends.
        std::unique_ptr<QMainWindow> w;
        if (program == "editor")
            w = std::make_unique<TEditorWindow>();
        else
            w = std::make_unique<TViewerWindow>();
        // An action of a toolbar, or a drop-down button of its own.
        if (auto* a = w->findChild<QAction*>(button)) {
            QCOMPARE(a->iconText(), caption);
            QCOMPARE(HintOf(a), hint);
            // widgetForAction returns null on a bar that shows no widget for the action. So an
            // action with the right texts that no toolbar shows still fails.
            bool onABar = false;
            for (QToolBar* bar : w->findChildren<QToolBar*>())
                onABar = onABar || bar->widgetForAction(a);
            QVERIFY2(onABar, "not on a toolbar");
        } else {
            // Buttons placed on a bar as widgets of their own have no QAction of that name, so a
            // failed action lookup falls back to a QToolButton with the same object name.
            auto* b = w->findChild<QToolButton*>(button);
            QVERIFY2(b, "no such button");
            QCOMPARE(b->text(), caption);
            QCOMPARE(HintOf(b), hint);
        }
    }

    void otherHints() {
        TEditorWindow w;
        QCOMPARE(HintOf(Ui<QListWidget>(w, "LabelListbox")),
                 QStringLiteral("Click to select a label. Double click to edit"));
        // Only the panel's status tip is checked; its tool tip is not compared.
        QCOMPARE(Ui<TPaintPanel>(w, "PicturePanel")->statusTip(),
                 QStringLiteral("Click on a label to edit"));
    }

    // Every caption, label and button text of the editor's dialogs.
    void dialogTexts_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("label text") << "label" << QStringList{"Label text", "Apply", "Cancel"};
        QTest::newRow("instructions text")
            << "instructions" << QStringList{"Instructions text", "Apply", "Cancel"};
        QTest::newRow("margins") << "margins"
                                 << QStringList{"Picture margins", "Left margin",   "Top margin",
                                                "Right margin",    "Bottom margin", "Apply",
                                                "Cancel"};
        QTest::newRow("start-up prompt")
            << "prompt"
            << QStringList{"Sample files", "Would you like to open one of the sample files?.",
                           "Don't ask me this again", "Yes", "No"};
    }
    void dialogTexts() {
        QFETCH(QString, dialog);
        QFETCH(QStringList, texts);
        // Declared before d, so it is destroyed after the margins dialog that was made from it.
        TQuestion question;
        std::unique_ptr<QDialog> d;
        if (dialog == "label" || dialog == "instructions") {
            // Made with new rather than make_unique because SetInstructionsMode is called on the
            // TTextDialog pointer before ownership moves to d.
            auto* t = new TTextDialog;
            t->SetInstructionsMode(dialog == "instructions");
            d.reset(t);
        } else if (dialog == "margins") {
            d = std::make_unique<TMarginsDialog>(nullptr, question);
        } else {
            d = std::make_unique<TSamplePrompt>(nullptr);
            d->setWindowTitle(
                QStringLiteral("Sample files")); // given by the editor, as it shows the prompt
        }
        QStringList shown{d->windowTitle()};
        // findChildren searches recursively, so texts from widgets in nested layouts are collected
        // too. Labels with empty text are skipped, but button texts are kept even when empty, so
        // an unlabelled button adds an extra "" and fails. A QCheckBox is a QAbstractButton, so
        // the check box text is caught by the second branch.
        for (const QObject* o : d->findChildren<QObject*>()) {
            if (const auto* label = qobject_cast<const QLabel*>(o);
                label && !label->text().isEmpty())
                shown << label->text();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(o))
                shown << button->text();
        }
        // Sorting both sides compares the texts without regard to child order, but a missing,
        // extra or doubled text still fails. For example, the margins row expects seven texts: the
        // title, four labels and two buttons.
        shown.sort();
        texts.sort();
        QCOMPARE(shown, texts);
    }

    // What each file dialog lists as its filters, and which of a folder's
    // files each filter shows (a filter may show more than its caption names).
    void fileDialogFilters_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("firstShows");
        QTest::newRow("editor Open")
            << "OpenDlg" << QStringList{"Picture question files(*.pq)"} << QStringList{"a.pq"};
        QTest::newRow("editor Save as")
            << "SaveDlg" << QStringList{"Picture question files (*pq)"} << QStringList{"a.pq"};
        QTest::newRow("editor Insert picture")
            << "PictureDlg"
            << QStringList{"All pictures",
                           "JPEG image (*.jpg *.jpeg *.jpe *.jfif)",
                           "PNG image (*.png)",
                           "SVG drawing (*.svg *.svgz)",
                           "GIF image (*.gif)",
                           "WebP image (*.webp)",
                           "TIFF image (*.tif *.tiff)",
                           "HEIC photo (*.heic *.heif *.hif)",
                           "Bitmap (*.bmp *.dib)",
                           "Icon (*.ico)",
                           "Enhanced metafile (*.emf)",
                           "Windows metafile (*.wmf)"}
            << QStringList{"b.jpg", "c.jpeg", "d.bmp", "e.dib", "f.ico", "g.emf", "h.png"};
        QTest::newRow("viewer Open")
            << "viewer"
            << QStringList{"Questions and lessons(*.pq *.pqlesson)", "Picture question files(*.pq)",
                           "Lessons(*.pqlesson)"}
            << QStringList{"a.pq"};
    }
    void fileDialogFilters() {
        QFETCH(QString, dialog);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, firstShows);
        QStringList listed, shown;
        // The lambda captures by reference so that listed and shown outlive the dialog. The final
        // checks happen after it closes because a failing QCOMPARE-style macro inside the lambda
        // returns only from the lambda.
        auto look = [&](QFileDialog* d) {
            d->setDirectory(Files);
            listed = ListedFilters(d);
            // Waits, processing events, until the folder's listing equals the expected one. If it
            // times out, shown still receives the last listing, so the final QCOMPARE reports what
            // was actually shown.
            QTRY_COMPARE(ListedFiles(d), firstShows);
            shown = ListedFiles(d);
        };
        if (dialog == "viewer") {
            TViewerWindow w;
            // Registered before the click, because the dialog is opened from within OpenFileClick.
            // The callback reads the dialog and then rejects it, so no file is opened.
            WhenModal<QFileDialog>([&](QFileDialog* d) {
                look(d);
                d->reject();
            });
            w.OpenFileClick();
        } else {
            TEditorWindow w;
            // The editor's dialogs are taken from its accessors and shown by the test with show(),
            // so look can run on them directly, with no modal hook.
            QFileDialog* d = dialog == "OpenDlg"   ? w.OpenDlg()
                             : dialog == "SaveDlg" ? w.SaveDlg()
                                                   : w.PictureDlg();
            d->show();
            look(d);
            d->reject();
        }
        // Captions are compared in the order the box lists them. For example, the picture dialog's
        // first entry must be "All pictures", the filter whose files firstShows names.
        QCOMPARE(listed, captions);
        QCOMPARE(shown, firstShows);
    }
};

QTEST_MAIN(TestUiTexts)
#include "tst_uitexts.moc"
