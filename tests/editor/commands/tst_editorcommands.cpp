// The editor's document commands and label editing, driven through the real
// main window with mouse and key events; dialogs are answered by timers.

#include "editor/TextDialog.h"
#include "editor/MarginsDialog.h"
#include "editor/EditorWindow.h"

#include "ColorPalette.h"
#include "common/PaintPanel.h"
#include "common/RecentFiles.h"
#include "common/WordMenu.h"
#include "platform/Font.h"
#include "settings/Registry.h"
#include "editor/PrintPreviewDialog.h"
#include "common/AnswerKeyboard.h"
#include "questions/Question.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QDialog>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <csignal>
#include <functional>
#include <sys/resource.h>

#include "OpenWindow.h"
#include "PqFixtures.h"
#include "Ui.h"
#include "WhenModal.h"

Q_DECLARE_METATYPE(TRect)

namespace {

// A copy of a TrueType font with its family named family: its own name
// table is left where it is and a new one, appended, takes its place. Such
// a font stands for one a teacher installed under a name in another script.
QByteArray RenamedFont(const QByteArray& ttf, const QString& family) {
    const auto put16 = [](QByteArray& b, int v) {
        b.append(char((v >> 8) & 0xFF));
        b.append(char(v & 0xFF));
    };
    const auto get16 = [&ttf](qsizetype at) { return (uchar(ttf[at]) << 8) | uchar(ttf[at + 1]); };
    QByteArray records, strings;
    const QList<QPair<int, QString>> names{
        {1, family}, {2, QStringLiteral("Regular")}, {4, family}, {6, QStringLiteral("RenamedFont")}};
    for (const auto& [id, text] : names) {
        QByteArray utf16;
        for (const QChar c : text)
            put16(utf16, c.unicode());
        for (const int v : {3, 1, 0x409, id, int(utf16.size()), int(strings.size())}) // Windows, Unicode, US English
            put16(records, v);
        strings += utf16;
    }
    QByteArray table;
    for (const int v : {0, int(names.size()), int(6 + records.size())})
        put16(table, v);
    table += records + strings;
    QByteArray out = ttf;
    while (out.size() % 4)
        out.append('\0');
    const qsizetype offset = out.size();
    out += table;
    for (int i = 0; i < get16(4); ++i) {
        const qsizetype entry = 12 + 16 * i;
        if (ttf.mid(entry, 4) == "name") {
            for (int k = 0; k < 4; ++k) {
                out[entry + 8 + k] = char((offset >> (24 - 8 * k)) & 0xFF);
                out[entry + 12 + k] = char((table.size() >> (24 - 8 * k)) & 0xFF);
            }
        }
    }
    return out;
}

// What a message box showed.
struct TShownBox {
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
};

// Answers the next message box, noting what it showed; then runs next (for
// the dialog that follows, if any).
void AnswerBox(QMessageBox::StandardButton answer, TShownBox* shown = nullptr,
               std::function<void()> next = {}) {
    WhenModal<QMessageBox>([=](QMessageBox* box) {
        if (shown)
            *shown = {box->text(), box->icon(), box->standardButtons()};
        if (next)
            next();
        box->button(answer)->click();
    });
}

// Answers the next label or instructions dialog: a text with Apply, or Cancel
// for an empty text. Notes the caption and the text it opened with.
void AnswerText(const QString& text, QString* caption = nullptr, QString* before = nullptr) {
    // The handler captures by value, so text and the two pointers are copied; the pointed-to
    // strings must still exist when the dialog shows. The caption and the starting text are read
    // before anything is typed, so they show the dialog as it opened.
    WhenModal<TTextDialog>([=](TTextDialog* d) {
        if (caption)
            *caption = d->windowTitle();
        if (before)
            *before = d->Text();
        // An empty text means Cancel, so an empty label can never be applied through this helper;
        // tests that expect nothing added pass "".
        if (text.isEmpty()) {
            Ui<QPushButton>(*d, "CancelBtn")->click();
            return;
        }
        d->SetText(text);
        Ui<QPushButton>(*d, "OKBtn")->click();
    });
}

// Answers the next file dialog with a path, or cancels it for an empty one.
// A choice the dialog does not take at once is made again on the next tick.
void AnswerFile(const QString& path, int* shown = nullptr) {
    // Shared so that every poll copy of the lambda sees the same flag; shown is counted once per
    // dialog even when the answer takes several ticks.
    auto seen = std::make_shared<bool>(false);
    // The lambda runs on each tick until it returns true, that is, until a file dialog has been
    // found and then closed; ticks with no file dialog modal just return false and wait.
    whenmodal::PollUntil(
        [path, shown, seen] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d)
                return false;
            if (!*seen && shown)
                ++*shown;
            *seen = true;
            if (path.isEmpty()) {
                d->reject();
            } else {
                // Typed into the name box (selectFile leaves a focused box alone).
                const QFileInfo info(path);
                // Directory and name are set separately, so the dialog ends up at path's folder
                // with only its file name in the box; selectedFiles() then yields the whole path.
                d->setDirectory(info.absolutePath());
                if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(info.fileName());
                // Accept only once the dialog reports exactly this path; if it does not yet, the
                // next tick sets it again.
                if (d->selectedFiles() == QStringList{path})
                    static_cast<QDialog*>(d)->accept(); // with the dialog's own checks
            }
            // Hidden means accepted or rejected, which ends the polling.
            return !d->isVisible();
        },
        path.isEmpty() ? QStringLiteral("file dialog to cancel") : "file dialog to answer with " + path);
}

QString MakeBitmap(const QString& path, QSize size) {
    // A gradient: red grows with x and green with y (500 wide, x = 499 gives 254), blue stays 120,
    // so pixels differ across the picture.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 120));
    // Saved as BMP whatever the path's extension; the path is returned so calls can be nested
    // inside other arguments.
    image.save(path, "BMP");
    return path;
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    // An unreadable file gives an empty array, which compares unequal to any real contents.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The row of the first selected item, or -1 when nothing is selected.
int SelectedRow(const QListWidget* list) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.constFirst());
}

// The word menu as "caption:tag" entries.
QStringList Words(const QMenu* menu) {
    QStringList words;
    for (QAction* a : menu->actions())
        words << QStringLiteral("%1:%2").arg(a->text()).arg(scn::WordTag(a));
    return words;
}

// Integer halves: the box (258, 88, 297, 108) gives (277, 98).
QPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// The registry key under which StartUp settings live; initTestCase and
// openAtStartSkipsTheSamplePrompt write its NoShow value.
const QString Key = QStringLiteral("SOFTWARE\\Brightwell\\LabelAuthor");

} // namespace

// Each test slot opens its own editor window and drives it through actions, mouse events on the
// picture panel and keys; any dialog a command opens must have its answer set up first, because
// the command blocks until the dialog closes. Dir lasts for the whole run and holds the registry
// store, the bitmaps and the question files.
class TestEditorCommands : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    // Made once in initTestCase; tests that need a picture insert this file.
    QString Picture; // a 500 x 400 bitmap

    // The editor window, shown large enough for its whole panel (1200 x 900,
    // larger than the offscreen platform's 800 x 800 screen: initTestCase
    // checks that the window gets that size all the same).
    std::unique_ptr<TEditorWindow> Open() {
        // Each call makes a fresh window, so no test sees another's labels, state or mode.
        return OpenWindow<TEditorWindow>({}, {.Size = {1200, 900}});
    }

    void Press(TEditorWindow& w, QPoint p) {
        // All three mouse helpers work in panel coordinates and send to the panel itself, not the
        // window, so label boxes and targets compare directly with the points used.
        QTest::mousePress(Ui<TPaintPanel>(w, "PicturePanel"), Qt::LeftButton, {}, p);
    }
    void Move(TEditorWindow& w, QPoint p) {
        QTest::mouseMove(Ui<TPaintPanel>(w, "PicturePanel"), p);
    }
    void Release(TEditorWindow& w, QPoint p) {
        QTest::mouseRelease(Ui<TPaintPanel>(w, "PicturePanel"), Qt::LeftButton, {}, p);
    }

    // A new label by mouse in label mode: press, drag, release, type.
    void DragLabel(TEditorWindow& w, QPoint from, QPoint to, const QString& text) {
        // AddLabel enters label mode; the text answer is set before the press because the label
        // dialog opens on the release and blocks there.
        Ui<QAction>(w, "AddLabel")->trigger();
        AnswerText(text);
        Press(w, from);
        // The middle move makes the panel draw the rubber band once before the final point.
        Move(w, (from + to) / 2);
        Move(w, to);
        Release(w, to);
    }

    void UseSelect(TEditorWindow& w) { Ui<QAction>(w, "SelectBtn")->trigger(); }

    // Makes the document look saved and unchanged, without a file.
    static void MarkSaved(TEditorWindow& w, const QString& name) {
        // SaveAs with a name moves the state to dsSaved; tests call this just before a step so
        // that a following dsSavedModified shows that step alone changed the document.
        w.Document->SaveAs(name);
        QCOMPARE(w.DocumentState, uint8_t(dsSaved));
    }

    // A question file with a 400 x 300 bitmap at the given scale and two labels.
    QString MakeQuestionFile(const QString& name, float scale) {
        // Label boxes and targets are given as stored in the file; at scale 0.5 the 400 x 300
        // picture shows at 200 x 150 (openAFileAtHalfSize).
        return fixtures::WriteQuestion(
            Dir.filePath(name), {.Labels = {{"Leaf", {60, 70, 110, 90}, {150, 160}}, {"Root", {200, 40, 250, 60}, {220, 180}}},
                                 .PictureFile = MakeBitmap(Dir.filePath("picture-of-" + name + ".bmp"), {400, 300}),
                                 .Scale = scale});
    }

private slots:
    void initTestCase() {
        // Closes any dialog still open from elsewhere before the first test starts.
        whenmodal::CloseDialogsLeftUp();
        // Settings go to an ini file in the temporary folder for the whole run, not to the user's
        // own.
        TRegistry::SetStoreFile(Dir.filePath("registry.ini"));
        TRegistry reg;
        QVERIFY(reg.OpenKey(Key + "\\StartUp", true));
        // Set once for every test; only openAtStartSkipsTheSamplePrompt turns it off, and it sets
        // it back at its end.
        reg.WriteBool("NoShow", true); // no sample prompt
        Picture = MakeBitmap(Dir.filePath("picture.bmp"), {500, 400});
        // The tests press at fixed points of the panel: the window must get
        // its whole size whatever the screen.
        auto w = Open();
        QVERIFY(w);
        // Fails the whole run early with the size the screen allowed, rather than letting presses
        // at fixed points miss their targets in every test.
        QVERIFY2(w->size() == QSize(1200, 900),
                 qPrintable(QStringLiteral("the tests need a 1200 x 900 editor window; this screen gave %1 x %2")
                                .arg(w->width()).arg(w->height())));
    }

    // ------------------------------------------------------------ new labels

    void newLabelExample() {
        // No picture: Label is disabled yet down, and presses still add labels.
        auto w = Open();
        // With no picture, the window still starts in label mode, so the first press and release
        // open the label dialog.
        QVERIFY(w);
        QVERIFY(!Ui<QAction>(*w, "AddLabel")->isEnabled());
        QVERIFY(Ui<QAction>(*w, "AddLabel")->isChecked());
        QString caption;
        // Checks inside the handler run while the dialog is still open: the memo starts empty for
        // a new label.
        WhenModal<TTextDialog>([&](TTextDialog* d) {
            caption = d->windowTitle();
            QVERIFY(Ui<QPlainTextEdit>(*d, "LabelMemo")->toPlainText().isEmpty());
            d->SetText("Stem");
            Ui<QPushButton>(*d, "OKBtn")->click();
        });
        Press(*w, {200, 150});
        Move(*w, {230, 120});
        Move(*w, {260, 90});
        Release(*w, {260, 90});
        QCOMPARE(caption, QStringLiteral("Label text"));
        QCOMPARE(w->Question->LabelCount(), 1);
        // The target is the press point and the box hangs from the release point, whatever the
        // moves in between.
        QCOMPARE(w->Question->Label(0)->Target, (TPoint{200, 150}));
        // The text's extent from the release point, 2 pixels more on every
        // side (35 x 16 gives (258, 88, 297, 108)).
        const QSize ext = MeasureText(w->Question->LabelQFont(), "Stem");
        QCOMPARE(w->Question->GetLabelBox(0), (TRect{258, 88, 262 + ext.width(), 92 + ext.height()}));
        QCOMPARE(ListTexts(Ui<QListWidget>(*w, "LabelListbox")), QStringList{"Stem"});
        // A label just added is not selected in the list.
        QCOMPARE(SelectedRow(Ui<QListWidget>(*w, "LabelListbox")), -1);
        // The word menu gets one entry per label, tagged with its index.
        QCOMPARE(Words(Ui<QMenu>(*w, "WordMenu")), QStringList{"Stem:0"});
        // Adding to an untitled document gives dsNewModified, and the title marks it with a star.
        QCOMPARE(w->DocumentState, uint8_t(dsNewModified));
        QCOMPARE(w->windowTitle(), QStringLiteral("\"Scenara\" Editor - *untitled"));
        QCOMPARE(w->MouseState, msNone);
    }

    // A new label's text is typed in the label font, colour included; white
    // words get the labels' dark background behind them rather than white.
    void newLabelTypedInTheLabelFont_data() {
        // Colours are TColor values; the expected QColor is derived with ColorToQColor.
        QTest::addColumn<uint>("fontColour");
        QTest::addColumn<uint>("fillColour");
        QTest::addColumn<bool>("onLabelBackground");
        QTest::newRow("red on white boxes") << uint(0x0000FF) << uint(clWhite) << false;
        QTest::newRow("white on dark blue boxes") << uint(clWhite) << uint(0x800000) << true;
        QTest::newRow("white on white boxes") << uint(clWhite) << uint(clWhite) << false;
    }
    void newLabelTypedInTheLabelFont() {
        QFETCH(uint, fontColour);
        QFETCH(uint, fillColour);
        QFETCH(bool, onLabelBackground);
        auto w = Open();
        QVERIFY(w);
        w->Question->LabelFont.Name = QStringLiteral("Liberation Serif");
        w->Question->LabelFont.Size = 14;
        w->Question->LabelFont.Color = fontColour;
        w->Question->FillColour = fillColour;
        QFont font;
        QColor text, base;
        QColor usualBase;
        // The label font and colours are read from the memo, then Cancel, so no label is added.
        WhenModal<TTextDialog>([&](TTextDialog* d) {
            font = Ui<QPlainTextEdit>(*d, "LabelMemo")->font();
            text = Ui<QPlainTextEdit>(*d, "LabelMemo")->palette().color(QPalette::Text);
            base = Ui<QPlainTextEdit>(*d, "LabelMemo")->palette().color(QPalette::Base);
            usualBase = d->palette().color(QPalette::Base);
            Ui<QPushButton>(*d, "CancelBtn")->click();
        });
        Press(*w, {200, 150});
        // Press and release with no move in between is enough to open the label dialog.
        Release(*w, {260, 90});
        // Waits until the handler has run before comparing what it read.
        QTRY_VERIFY(text.isValid());
        QCOMPARE(font, w->Question->LabelQFont());
        QCOMPARE(text, ColorToQColor(fontColour));
        // Only the white-on-dark row expects the fill colour; with white on white boxes, or dark
        // text, the memo keeps the dialog's usual base.
        QCOMPARE(base, onLabelBackground ? ColorToQColor(fillColour) : usualBase);
    }

    void clickOrCancelLeavesNoRubberBand_data() {
        // Rows: a click with Apply adds a label; a click or a drag with Cancel must leave no trace
        // of the band.
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("text");
        QTest::newRow("click, Apply") << false << "Petal";
        QTest::newRow("click, Cancel") << false << "";
        QTest::newRow("drag, Cancel") << true << "";
    }
    void clickOrCancelLeavesNoRubberBand() {
        QFETCH(bool, moved);
        QFETCH(QString, text);
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        MarkSaved(*w, Dir.filePath("x.pq"));
        // A deep copy, so later drawing on the panel cannot alter the baseline.
        const QImage before = Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().copy();
        AnswerText(text);
        Press(*w, {300, 200});
        if (moved) {
            Move(*w, {340, 180});
            // The band is drawn during the drag, so the kept image differs from the baseline here.
            QVERIFY(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage() !=
                    before); // the line is shown
            Move(*w, {380, 170});
        }
        Release(*w, moved ? QPoint(380, 170) : QPoint(300, 200));
        // Marked changed whether the dialog said Apply or Cancel.
        QCOMPARE(w->DocumentState, uint8_t(dsSavedModified));
        QVERIFY(w->windowTitle().contains("*x.pq"));
        if (text.isEmpty()) {
            QCOMPARE(w->Question->LabelCount(), 0);
            QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage(),
                     before); // the band is gone, every pixel as it was
        } else {
            QCOMPARE(w->Question->LabelCount(), 1);
            QCOMPARE(w->Question->Label(0)->Target, (TPoint{300, 200}));
            // A click box starts 2 pixels up and left of the release point, here (300, 200),
            // giving (298, 198).
            QCOMPARE(w->Question->GetLabelBox(0).Left, 298);
            QCOMPARE(w->Question->GetLabelBox(0).Top, 198);
        }
    }

    // ------------------------------------------------------------ moving boxes and targets

    void boxDragIsExclusiveOrUntilRelease() {
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        // Two labels; after UseSelect the panel is in select mode and no list row is selected.
        DragLabel(*w, {100, 100}, {200, 150}, "Anther");
        DragLabel(*w, {300, 300}, {350, 250}, "Filament");
        UseSelect(*w);
        QCOMPARE(SelectedRow(Ui<QListWidget>(*w, "LabelListbox")), -1);
        // The second label's box, at release point (350, 250) less 2, is the one dragged below.
        const TRect box = w->Question->GetLabelBox(1);
        const QImage before = Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().copy();
        const QPoint start = Centre(box);

        // A press inside a box selects its label in the list and starts a box move, but draws
        // nothing yet.
        Press(*w, start);
        QCOMPARE(w->MouseState, msMoveBox);
        QCOMPARE(SelectedRow(Ui<QListWidget>(*w, "LabelListbox")), 1);
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage(),
                 before); // the press draws nothing
        Move(*w, start + QPoint(30, 20));
        // The first move inverts the outline at the box's own place, in green.
        const QRgb corner =
            Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().pixel(box.Left, box.Top);
        // The outline is drawn by XOR with green, so the corner equals the baseline pixel XOR that
        // colour; the mask ignores the alpha byte.
        QCOMPARE(corner & 0xFFFFFF, (before.pixel(box.Left, box.Top) ^ 0x008000) & 0xFFFFFF);
        const QImage first = Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().copy();
        // Each move erases the last outline by drawing it again and draws the new one, so moving
        // back to the first offset restores the same pixels.
        Move(*w, start + QPoint(45, 35));
        QVERIFY(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage() != first);
        Move(*w, start + QPoint(30, 20));
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage(),
                 first);                                // drawn twice, the pixels come back
        Ui<TPaintPanel>(*w, "PicturePanel")->repaint(); // a paint event during the drag
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage(),
                 first);                            // does not draw the question over the band
        QCOMPARE(w->Question->GetLabelBox(1), box); // nothing moves before the release

        // Marked saved just before the release, so the dsSavedModified that follows comes from the
        // move.
        MarkSaved(*w, Dir.filePath("y.pq"));
        Release(*w, start + QPoint(30, 20));
        // On release the box moves by the whole drag, (30, 20), in one step.
        QCOMPARE(w->Question->GetLabelBox(1), (TRect{box.Left + 30, box.Top + 20, box.Right + 30, box.Bottom + 20}));
        QCOMPARE(SelectedRow(Ui<QListWidget>(*w, "LabelListbox")), 1);
        QCOMPARE(w->DocumentState, uint8_t(dsSavedModified));
        QCOMPARE(w->MouseState, msNone);
        QVERIFY(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage() !=
                first); // the question is drawn again

        // A click on a box without movement selects it and marks the document changed.
        MarkSaved(*w, Dir.filePath("y.pq"));
        const TRect other = w->Question->GetLabelBox(0);
        // Same press and release point: no move, but still counted as a change to the document.
        Press(*w, Centre(other));
        Release(*w, Centre(other));
        QCOMPARE(SelectedRow(Ui<QListWidget>(*w, "LabelListbox")), 0);
        QCOMPARE(w->Question->GetLabelBox(0), other);
        QCOMPARE(w->DocumentState, uint8_t(dsSavedModified));

        // A box dragged partly off the panel keeps that place, negative included.
        Press(*w, Centre(other));
        Move(*w, Centre(other) - QPoint(200, 200));
        Release(*w, Centre(other) - QPoint(200, 200));
        // No clamping: the box's left edge is kept as the drag put it, below zero.
        QCOMPARE(w->Question->GetLabelBox(0).Left, other.Left - 200);
        QVERIFY(w->Question->GetLabelBox(0).Left < 0);
    }

    void targetDragAndPrecedence() {
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        // The box hangs from (288, 188); its first inner point used below is (298, 194).
        DragLabel(*w, {100, 100}, {290, 190}, "Alpha"); // box from (288, 188)
        const TRect alpha = w->Question->GetLabelBox(0);
        const QPoint inside(alpha.Left + 10, alpha.Top + 6);
        // Beta's target lies inside Alpha's box, so a press there is within reach of both.
        DragLabel(*w, inside, {100, 300}, "Beta"); // its target inside Alpha's box
        UseSelect(*w);

        // A press within 4 pixels of Beta's target, inside Alpha's box, drags Alpha.
        Press(*w, inside + QPoint(2, 1));
        QCOMPARE(w->MouseState, msMoveBox);
        Move(*w, inside + QPoint(12, 1));
        Release(*w, inside + QPoint(12, 1));
        QCOMPARE(w->Question->GetLabelBox(0).Left, alpha.Left + 10);
        // Beta's target stays where it was while Alpha's box moves 10 pixels right.
        QCOMPARE(w->Question->Label(1)->Target, (TPoint{inside.x(), inside.y()}));

        // Off every box, within 4 pixels of Alpha's target: the target moves,
        // with a line from the centre of its box.
        const QImage before = Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().copy();
        // Alpha's target is (100, 100); (103, 98) is 3 and 2 pixels off, within 4, and outside
        // every box, Alpha's box having moved to x 298 and Beta's sitting at (98, 298).
        Press(*w, {103, 98});
        QCOMPARE(w->MouseState, msMoveTarget);
        QCOMPARE(SelectedRow(Ui<QListWidget>(*w, "LabelListbox")), 0);
        const QPoint centre = Centre(w->Question->GetLabelBox(0));
        // The band starts at the centre of the label's box, the point a target line is drawn from.
        QCOMPARE(w->AnchorPoint, (TPoint{centre.x(), centre.y()}));
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().pixel(centre) & 0xFFFFFF,
                 (before.pixel(centre) ^ 0x008000) & 0xFFFFFF);
        Move(*w, {140, 130});
        const QImage first = Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().copy();
        Move(*w, {400, 390});
        Move(*w, {140, 130});
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage(),
                 first); // the long line went as it came
        // The target becomes the release point exactly, not the press point shifted by the drag:
        // the 3 and -2 pixel offset of the press is not kept.
        Release(*w, {151, 133});
        QCOMPARE(w->Question->Label(0)->Target, (TPoint{151, 133}));
        QCOMPARE(SelectedRow(Ui<QListWidget>(*w, "LabelListbox")), 0);
    }

    void cursorsOverLabels() {
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        DragLabel(*w, {100, 100}, {200, 200}, "Sepal");
        UseSelect(*w);
        // Over a box the cursor shows a move; (101, 101) is 1 pixel from the target (100, 100),
        // also a move; far from both, the arrow comes back.
        Move(*w, Centre(w->Question->GetLabelBox(0)));
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->cursor().shape(), Qt::SizeAllCursor);
        Move(*w, {101, 101});
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->cursor().shape(), Qt::SizeAllCursor);
        Move(*w, {400, 50});
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->cursor().shape(), Qt::ArrowCursor);
    }

    // ------------------------------------------------------------ edit and delete

    void deleteTheMiddleOfThree() {
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        DragLabel(*w, {100, 100}, {150, 60}, "Cap");
        DragLabel(*w, {200, 200}, {250, 160}, "Gill");
        DragLabel(*w, {300, 300}, {350, 260}, "Stalk");
        // Edit and delete need a selection; a new label leaves none.
        QVERIFY(!Ui<QAction>(*w, "DeleteLabelButton")->isEnabled()); // nothing selected
        QVERIFY(!Ui<QAction>(*w, "EditLabelButton")->isEnabled());
        // Selecting row 1 through the list is enough to enable both actions.
        Ui<QListWidget>(*w, "LabelListbox")->setCurrentRow(1);
        QVERIFY(Ui<QAction>(*w, "DeleteLabelButton")->isEnabled());
        QVERIFY(Ui<QAction>(*w, "EditLabelButton")->isEnabled());

        TShownBox shown;
        // The first Delete is answered No: the prompt's text, icon and buttons are checked and all
        // three labels remain.
        AnswerBox(QMessageBox::No, &shown);
        // The list needs focus for the key to reach it.
        Ui<QListWidget>(*w, "LabelListbox")->setFocus();
        QTest::keyClick(Ui<QListWidget>(*w, "LabelListbox"), Qt::Key_Delete);
        QCOMPARE(shown.Text, QStringLiteral("Delete selected label?"));
        QCOMPARE(shown.Icon, QMessageBox::Question);
        QCOMPARE(shown.Buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(w->Question->LabelCount(), 3);

        MarkSaved(*w, Dir.filePath("z.pq"));
        AnswerBox(QMessageBox::Yes);
        QTest::keyClick(Ui<QListWidget>(*w, "LabelListbox"), Qt::Key_Delete);
        QCOMPARE(w->Question->LabelCount(), 2);
        QCOMPARE(ListTexts(Ui<QListWidget>(*w, "LabelListbox")), (QStringList{"Cap", "Stalk"}));
        QCOMPARE(SelectedRow(Ui<QListWidget>(*w, "LabelListbox")), -1);
        // Tags are renumbered after deletion: Stalk goes from tag 2 to tag 1, matching its new
        // index.
        QCOMPARE(Words(Ui<QMenu>(*w, "WordMenu")), (QStringList{"Cap:0", "Stalk:1"}));
        QCOMPARE(w->DocumentState, uint8_t(dsSavedModified));
        QVERIFY(!Ui<QAction>(*w, "DeleteLabelButton")->isEnabled());
    }

    void editToALongerWord() {
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        DragLabel(*w, {100, 100}, {150, 60}, "Cat");
        DragLabel(*w, {200, 200}, {250, 160}, "Dog");
        const TRect old = w->Question->GetLabelBox(0);
        MarkSaved(*w, Dir.filePath("e.pq"));

        // A double click on the list's line edits it.
        QString before;
        // The text dialog opens on the double click; before gets the label's old text, Cat.
        AnswerText("Caterpillar", nullptr, &before);
        const QRect line = Ui<QListWidget>(*w, "LabelListbox")
                               ->visualItemRect(Ui<QListWidget>(*w, "LabelListbox")->item(0));
        // The first click selects the row; the double click on the same point opens the editor.
        QTest::mouseClick(Ui<QListWidget>(*w, "LabelListbox")->viewport(), Qt::LeftButton, {},
                          line.center());
        QTest::mouseDClick(Ui<QListWidget>(*w, "LabelListbox")->viewport(), Qt::LeftButton, {},
                           line.center());
        QCOMPARE(before, QStringLiteral("Cat"));
        const QSize ext = MeasureText(w->Question->LabelQFont(), "Caterpillar");
        // Measured again from a corner 2 pixels up and left of the old one.
        QCOMPARE(w->Question->GetLabelBox(0),
                 (TRect{old.Left - 2, old.Top - 2, old.Left + ext.width() + 2, old.Top + ext.height() + 2}));
        // The longer word makes the box wider than before on the right.
        QVERIFY(w->Question->GetLabelBox(0).Right > old.Right);
        QCOMPARE(ListTexts(Ui<QListWidget>(*w, "LabelListbox")),
                 (QStringList{"Caterpillar", "Dog"}));
        // The edited label stays selected.
        QCOMPARE(SelectedRow(Ui<QListWidget>(*w, "LabelListbox")), 0);
        QCOMPARE(Words(Ui<QMenu>(*w, "WordMenu")), (QStringList{"Caterpillar:0", "Dog:1"}));
        QCOMPARE(w->DocumentState, uint8_t(dsSavedModified));

        // Cancel changes nothing.
        MarkSaved(*w, Dir.filePath("e.pq"));
        // Cancel from Edit leaves the state dsSaved, unlike Cancel after a new label drag, which
        // still marks the document changed.
        AnswerText("");
        Ui<QAction>(*w, "EditLabelButton")->trigger();
        QCOMPARE(w->Question->GetLabelText(0), QStringLiteral("Caterpillar"));
        QCOMPARE(w->DocumentState, uint8_t(dsSaved));
    }

    // ------------------------------------------------------------ preview answering

    void answerInThePreview() {
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        DragLabel(*w, {100, 100}, {150, 60}, "Ovary");
        DragLabel(*w, {300, 300}, {350, 260}, "Style");
        MarkSaved(*w, Dir.filePath("p.pq"));
        // The preview view shows the Reset action, disabled until some box is answered, and draws
        // a kept image the whole size of the panel.
        Ui<QAction>(*w, "PreviewBtn")->trigger();
        QVERIFY(Ui<QAction>(*w, "ResetBtn")->isVisible());
        QVERIFY(!Ui<QAction>(*w, "ResetBtn")->isEnabled());
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().size(),
                 Ui<TPaintPanel>(*w, "PicturePanel")->size()); // the preview is drawn

        // A click outside every box opens no word menu.
        Press(*w, {1, 1}); // outside every box
        Release(*w, {1, 1});
        QVERIFY(!Ui<QMenu>(*w, "WordMenu")->isVisible());

        // DisplayBoxes are the preview's boxes; the press goes to the centre of the first.
        const QPoint box0 = Centre(w->DisplayBoxes()[size_t(0)]);
        // Picks entry tag from the word menu: the menu is hidden first and the action triggered
        // directly, standing in for a click on that entry.
        const auto choose = [&](int tag) {
            Press(*w, box0);
            Release(*w, box0);
            // The menu may appear after the release returns, so its visibility is polled.
            QTRY_VERIFY(Ui<QMenu>(*w, "WordMenu")->isVisible());
            QAction* word = Ui<QMenu>(*w, "WordMenu")->actions().at(tag);
            Ui<QMenu>(*w, "WordMenu")->hide();
            word->trigger();
        };
        // Tag 1 is Style, the other label's word, so the Ovary box stays unanswered.
        choose(1); // the wrong word
        QVERIFY(!w->Question->GetAnswered(0));
        choose(0);
        QVERIFY(w->Question->GetAnswered(0));
        QVERIFY(Ui<QAction>(*w, "ResetBtn")->isEnabled());
        // Placed words are ticked when the menu opens again.
        Press(*w, box0);
        QTRY_VERIFY(Ui<QMenu>(*w, "WordMenu")->isVisible());
        QVERIFY(Ui<QMenu>(*w, "WordMenu")->actions().at(0)->isChecked());
        QVERIFY(!Ui<QMenu>(*w, "WordMenu")->actions().at(1)->isChecked());
        Ui<QMenu>(*w, "WordMenu")->hide();
        // The document was marked saved before the preview; answering leaves it at dsSaved.
        QCOMPARE(w->DocumentState, uint8_t(dsSaved)); // answering changes nothing to save

        Ui<QAction>(*w, "ResetBtn")->trigger();
        QCOMPARE(w->Question->AnsweredCount(), 0);
        QVERIFY(!Ui<QAction>(*w, "ResetBtn")->isEnabled());
    }

    // Two labels with the same word: the entry of either fills either box.
    void sameWordFillsEitherBoxInThePreview() {
        // Labels 0 and 1 share the word Vein; label 2 is Artery, so menu entries 0 and 1 are both
        // Vein.
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        DragLabel(*w, {100, 100}, {150, 60}, "Vein");
        DragLabel(*w, {300, 300}, {350, 260}, "Vein");
        DragLabel(*w, {200, 200}, {250, 160}, "Artery");
        Ui<QAction>(*w, "PreviewBtn")->trigger();
        const auto choose = [&](int box, int entry) {
            const QPoint at = Centre(w->DisplayBoxes()[size_t(box)]);
            Press(*w, at);
            Release(*w, at);
            QTRY_VERIFY(Ui<QMenu>(*w, "WordMenu")->isVisible());
            QAction* word = Ui<QMenu>(*w, "WordMenu")->actions().at(entry);
            Ui<QMenu>(*w, "WordMenu")->hide();
            word->trigger();
        };
        // Entry 2, Artery, leaves box 0 empty.
        choose(0, 2); // "Artery" is wrong for a Vein box
        QCOMPARE(w->Question->AnsweredCount(), 0);
        // Box 0 takes the Vein entry of label 1 and box 1 the Vein entry of label 0; both count as
        // answered, the Artery box stays empty.
        choose(0, 1); // the second "Vein" entry
        choose(1, 0); // the first
        QVERIFY(w->Question->GetAnswered(0));
        QVERIFY(w->Question->GetAnswered(1));
        QVERIFY(!w->Question->GetAnswered(2));
    }

    // The preview answered from the keyboard, as the viewer is, and what a
    // screen reader finds there: the instructions, the picture described,
    // the boxes, the announcement of each filled box and of the whole.
    void previewForKeyboardAndScreenReader() {
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        DragLabel(*w, {100, 100}, {150, 60}, "Ovary");
        DragLabel(*w, {300, 300}, {350, 260}, "Style");
        // The same interface is read before and after the switch to preview, so its child count
        // follows the view.
        QAccessibleInterface* panel =
            QAccessible::queryAccessibleInterface(Ui<TPaintPanel>(*w, "PicturePanel"));
        QVERIFY(panel);
        // The editing view has no focus and no accessible children; preview gives the panel strong
        // focus, a description with the label count and four children.
        QCOMPARE(panel->childCount(), 0); // the editing view offers no boxes
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->focusPolicy(), Qt::NoFocus);
        Ui<QAction>(*w, "PreviewBtn")->trigger();
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(panel->text(QAccessible::Description), QStringLiteral("Picture with 2 labels"));
        QCOMPARE(panel->childCount(), 4);
        // Child 0 reads the question's instructions; child 2 is the second box, with its number
        // and empty state.
        QCOMPARE(panel->child(0)->text(QAccessible::Name), w->Question->Instructions);
        QCOMPARE(panel->child(2)->text(QAccessible::Name), QStringLiteral("Box 2 of 2, empty"));

        // Moves the keyboard selection with a key, opens the word menu with Return, then triggers
        // entry tag as in the mouse tests.
        const auto answer = [&](Qt::Key move, int tag) {
            QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), move);
            QTest::keyClick(Ui<TPaintPanel>(*w, "PicturePanel"), Qt::Key_Return);
            QTRY_VERIFY(Ui<QMenu>(*w, "WordMenu")->isVisible());
            QAction* word = Ui<QMenu>(*w, "WordMenu")->actions().at(tag);
            Ui<QMenu>(*w, "WordMenu")->hide();
            word->trigger();
        };
        // End selects the last box; tag 1 is Style, its own word, so the announcement names the
        // box, the word and the count done.
        answer(Qt::Key_End, 1); // the last box, its own word
        QVERIFY(w->Question->GetAnswered(1));
        QCOMPARE(w->Keyboard->LastAnnouncement(), QStringLiteral("Box 2 of 2: Style. 1 of 2 done"));
        // A wrong word changes no answer and makes no new announcement, so the last one is still
        // the Style one.
        answer(Qt::Key_Home, 1); // the first box, a wrong word: nothing
        QVERIFY(!w->Question->GetAnswered(0));
        QCOMPARE(w->Keyboard->LastAnnouncement(), QStringLiteral("Box 2 of 2: Style. 1 of 2 done"));
        // Home and tag 0 fill the first box: the announcement adds that every box is filled.
        answer(Qt::Key_Home, 0);
        QCOMPARE(w->Keyboard->LastAnnouncement(),
                 QStringLiteral("Box 1 of 2: Ovary. 2 of 2 done. Every box is filled: the question is complete."));
        // The accessible name of a filled box gives its word instead of empty.
        QCOMPARE(panel->child(1)->text(QAccessible::Name), QStringLiteral("Box 1 of 2: Ovary"));
        QVERIFY(w->Keyboard->MarkShown());

        // Returning to editing hides the completion mark and removes the accessible boxes again.
        Ui<QAction>(*w, "EditBtn")->trigger(); // back to editing: no mark, no boxes
        QVERIFY(!w->Keyboard->MarkShown());
        QCOMPARE(panel->childCount(), 0);
    }

    // ------------------------------------------------------------ prompts and Save

    void saveAsNameRules_data() {
        // Rows pair the name typed in Save as with the file written: another or no extension
        // becomes .pq, .pq in any case is kept, and a dot ends the name (my.quiz gives my.pq).
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "quiz" << "quiz.pq";
        QTest::newRow("other extension") << "quiz.txt" << "quiz.pq";
        QTest::newRow(".pq in mixed case") << "quiz.Pq" << "quiz.Pq";
        QTest::newRow("dot in the name") << "my.quiz" << "my.pq";
    }
    void saveAsNameRules() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // A fresh folder for each row, so the list of its files holds only what this save wrote.
        QTemporaryDir folder;
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        AnswerFile(folder.filePath(typed));
        // The answer is set first because Save as opens its file dialog inside this call.
        Ui<QAction>(*w, "SaveFile")->trigger(); // an untitled question goes to Save as
        const QString path = folder.filePath(written);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
        QCOMPARE(w->FileName, path);
        QCOMPARE(w->DocumentState, uint8_t(dsSaved));
        QCOMPARE(w->windowTitle(), "\"Scenara\" Editor - " + written);
        // The saved file heads the recent list, and the folder becomes the save folder.
        QCOMPARE(Ui<TRecentFiles>(*w, "RecentFileList")->Items().value(0), path);
        QCOMPARE(w->SaveDir, QDir(folder.path()).absolutePath());
        // Save is disabled once nothing is left to save.
        QVERIFY(!Ui<QAction>(*w, "SaveButton")->isEnabled());
        // Loading the file back into a separate question checks that the picture was written into
        // it.
        TQuestion back;
        back.LoadFromFile(path);
        QVERIFY(back.Picture.HasGraphic());
    }

    void cancelledSaveStopsTheCommand_data() {
        // Rows: New, Open and closing the window each ask to save a changed untitled question
        // first.
        QTest::addColumn<QString>("command");
        QTest::newRow("New") << "New";
        QTest::newRow("Open") << "Open";
        QTest::newRow("closing") << "close";
    }
    void cancelledSaveStopsTheCommand() {
        QFETCH(QString, command);
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        DragLabel(*w, {100, 100}, {150, 60}, "Keep me");
        TShownBox shown;
        int fileDialogs = 0;
        // Yes to the save prompt leads to Save as; its file dialog is answered with a cancel, set
        // up inside next so it exists before the box closes.
        AnswerBox(QMessageBox::Yes, &shown, [&] { AnswerFile(QString(), &fileDialogs); });
        if (command == "New")
            Ui<QAction>(*w, "NewFile")->trigger();
        else if (command == "Open")
            Ui<QAction>(*w, "OpenFile")->trigger();
        else
            w->close();
        QCOMPARE(shown.Icon, QMessageBox::Information);
        QCOMPARE(shown.Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Closing gets its own prompt wording; both texts break the line with a carriage return.
        QCOMPARE(shown.Text, command == "close"
                                 ? QStringLiteral("untitled has changed.\rDo you want to save the changes before closing?")
                                 : QStringLiteral("untitled has changed.\rDo you want to save the changes?"));
        // Only the Save as dialog was seen: cancelling it stops Open before its own file dialog.
        QCOMPARE(fileDialogs, 1); // Save as, cancelled; no Open dialog follows
        QVERIFY(w->isVisible());
        QCOMPARE(w->Question->LabelCount(), 1);
        QCOMPARE(w->DocumentState, uint8_t(dsNewModified));
    }

    void newAfterNo() {
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        DragLabel(*w, {100, 100}, {150, 60}, "Gone");
        // Preview mode and a red line colour are set so that New can be seen to reset both.
        Ui<QAction>(*w, "PreviewBtn")->trigger();
        Ui<TColorPalette>(*w, "ColorPalette")->SetColor(RGBToColor(255, 0, 0), true);
        // No to the save prompt discards the changes and New goes ahead.
        AnswerBox(QMessageBox::No);
        Ui<QAction>(*w, "NewFile")->trigger();
        QCOMPARE(w->Question->LabelCount(), 0);
        QVERIFY(!w->Question->Picture.HasGraphic());
        QCOMPARE(w->FileName, QStringLiteral("untitled"));
        QCOMPARE(w->DocumentState, uint8_t(dsNew));
        QCOMPARE(w->windowTitle(), QStringLiteral("\"Scenara\" Editor - untitled"));
        QCOMPARE(Ui<QListWidget>(*w, "LabelListbox")->count(), 0);
        QVERIFY(Ui<QMenu>(*w, "WordMenu")->isEmpty());
        QVERIFY(Ui<QAction>(*w, "EditBtn")->isChecked());
        QVERIFY(!Ui<QAction>(*w, "ResetBtn")->isVisible());
        // New brings the line colour back to black, the label font to arial 10 and the panel to
        // 400 x 400.
        QCOMPARE(Ui<TColorPalette>(*w, "ColorPalette")->Color(), clBlack);
        QCOMPARE(w->Question->LabelFont.Name, QStringLiteral("arial"));
        QCOMPARE(w->Question->LabelFont.Size, 10);
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->size(), QSize(400, 400));
    }

    void exitPrompts() {
        auto w = Open();
        QVERIFY(w);
        // Unchanged: still asked.
        TShownBox shown;
        // Even an unchanged document asks before closing; No cancels the close, so close() returns
        // false and the window stays.
        AnswerBox(QMessageBox::No, &shown);
        QVERIFY(!w->close());
        QCOMPARE(shown.Text, QStringLiteral("Exit program"));
        QCOMPARE(shown.Icon, QMessageBox::Question);
        QCOMPARE(shown.Buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(w->isVisible());

        // Changed and saved before: Yes writes the file and closes.
        const QString path = MakeQuestionFile("exit.pq", 1.0f);
        // The file is opened directly, with no dialog; the old bytes are kept to see that Yes
        // writes it.
        w->OpenQuestionFile(path);
        const QByteArray old = FileBytes(path);
        UseSelect(*w);
        const QPoint c = Centre(w->Question->GetLabelBox(0));
        // Moving a box 5 pixels is the change that makes closing ask to save.
        Press(*w, c);
        Move(*w, c + QPoint(5, 5));
        Release(*w, c + QPoint(5, 5));
        // Cancel at the save prompt also keeps the window open; the prompt names the file's full
        // path.
        AnswerBox(QMessageBox::Cancel, &shown);
        QVERIFY(!w->close());
        QCOMPARE(shown.Text, path + " has changed.\rDo you want to save the changes before closing?");
        // Yes saves to the file's own path, with no Save as dialog, then the window closes.
        AnswerBox(QMessageBox::Yes);
        Ui<QAction>(*w, "ExitAction")->trigger();
        QVERIFY(!w->isVisible());
        QVERIFY(FileBytes(path) != old);
        QCOMPARE(w->DocumentState, uint8_t(dsSaved));
    }

    void failedSaveKeepsEverything() {
        auto w = Open();
        QVERIFY(w);
        const QString path = MakeQuestionFile("full.pq", 1.0f);
        w->OpenQuestionFile(path);
        const QByteArray old = FileBytes(path);
        // Adds a third label to the file's two, so the document is changed and the save has more
        // to write.
        DragLabel(*w, {10, 10}, {20, 20}, "More");
        const QString title = w->windowTitle();

        // The disk is full: no file may grow past the old one's size.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        // Only the soft limit is lowered, to the old file's size, so the larger new contents
        // cannot be written; the limit is set back right after the save.
        limit.rlim_cur = rlim_t(old.size());
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        TShownBox shown;
        AnswerBox(QMessageBox::Ok, &shown);
        Ui<QAction>(*w, "SaveFile")->trigger();
        setrlimit(RLIMIT_FSIZE, &saved);

        QCOMPARE(shown.Icon, QMessageBox::Critical);
        // The error names the file, in native or forward separators.
        QVERIFY2(shown.Text.contains(QDir::toNativeSeparators(path)) || shown.Text.contains(path), qPrintable(shown.Text));
        QCOMPARE(FileBytes(path), old);
        QCOMPARE(w->FileName, path);
        QCOMPARE(w->DocumentState, uint8_t(dsSavedModified));
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->Question->LabelCount(), 3);
        // Only full.pq matches the pattern: the failed save leaves no other file beside it.
        QCOMPARE(QDir(Dir.path()).entryList({"full.pq*"}, QDir::Files), QStringList{"full.pq"});

        // A failed save asked for by a prompt stops the command too.
        setrlimit(RLIMIT_FSIZE, &limit);
        AnswerBox(QMessageBox::Yes, nullptr, [] { AnswerBox(QMessageBox::Ok); });
        Ui<QAction>(*w, "NewFile")->trigger();
        setrlimit(RLIMIT_FSIZE, &saved);
        // The failed save stops New, so the three labels and the file's bytes are still there.
        QCOMPARE(w->Question->LabelCount(), 3);
        QCOMPARE(FileBytes(path), old);
    }

    // ------------------------------------------------------------ opening

    void dialogsOpenInAFolderThatExists() {
        auto w = Open();
        QVERIFY(w);
        // Two levels that do not exist; the dialog opens in Dir, the deepest folder of that path
        // that does.
        w->OpenDir = Dir.filePath("gone/deeper"); // never made
        QString folder;
        WhenModal<QFileDialog>([&](QFileDialog* d) {
            // The folder is read in the handler, while the dialog is open, and then it is
            // rejected.
            folder = d->directory().absolutePath();
            d->reject();
        });
        Ui<QAction>(*w, "OpenFile")->trigger();
        QCOMPARE(folder, QDir(Dir.path()).absolutePath());
    }

    void openAFileAtHalfSize() {
        auto w = Open();
        QVERIFY(w);
        const QString path = MakeQuestionFile("half.pq", 0.5f);
        // The document is unchanged, so Open asks no question before its file dialog.
        AnswerFile(path);
        Ui<QAction>(*w, "OpenFile")->trigger();
        // The file's scale shows as a size of 50 percent; boxes and targets come back as written
        // in the file.
        QCOMPARE(Ui<QSpinBox>(*w, "PictureSizeBox")->value(), 50);
        QCOMPARE(w->DocumentState, uint8_t(dsSaved));
        QCOMPARE(w->windowTitle(), QStringLiteral("\"Scenara\" Editor - half.pq"));
        QCOMPARE(w->Question->GetLabelBox(1), (TRect{200, 40, 250, 60}));
        QCOMPARE(w->Question->Label(0)->Target, (TPoint{150, 160}));
        QCOMPARE(w->Question->PictureSize(), QSize(200, 150));
        QCOMPARE(ListTexts(Ui<QListWidget>(*w, "LabelListbox")), (QStringList{"Leaf", "Root"}));
        // After opening, the first label is selected.
        QCOMPARE(SelectedRow(Ui<QListWidget>(*w, "LabelListbox")), 0);
        QCOMPARE(Words(Ui<QMenu>(*w, "WordMenu")), (QStringList{"Leaf:0", "Root:1"}));
        // The open folder becomes the file's folder.
        QCOMPARE(w->OpenDir, QDir(Dir.path()).absolutePath());
        QCOMPARE(Ui<TRecentFiles>(*w, "RecentFileList")->Items().value(0), path);
        // The panel takes the question's canvas size.
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->size(),
                 QSize(w->Question->CanvasWidth, w->Question->CanvasHeight));
    }

    // A file named on the command line ("Open with") opens once the window is
    // up, and the sample prompt is not asked on top of it.
    void openAtStartSkipsTheSamplePrompt() {
        {
            // NoShow is turned off so the sample prompt would come up unless opening the file
            // prevents it.
            TRegistry reg;
            QVERIFY(reg.OpenKey(Key + "\\StartUp", true));
            reg.WriteBool("NoShow", false);
        }
        const QString path = MakeQuestionFile("argument.pq", 1.0f);
        // Any modal dialog shown while the watch exists is closed and its name noted.
        TModalWatch watch; // a prompt would be closed and noted
        TEditorWindow w;
        // The file is passed before show, as a command line file would be.
        w.OpenAtStart(path);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.windowTitle(), QStringLiteral("\"Scenara\" Editor - argument.pq"));
        // Waits until the prompt's timer has run out, so a prompt, if any, would already have
        // shown.
        QTRY_VERIFY(!Ui<QTimer>(w, "SamplePromptTimer")->isActive()); // past the prompt's moment
        QCoreApplication::processEvents();
        QVERIFY2(watch.Seen().isEmpty(), qPrintable("prompted: " + watch.Seen()));
        QCOMPARE(w.Question->LabelCount(), 2);
        QCOMPARE(w.DocumentState, uint8_t(dsSaved));
        // NoShow is set back for the tests that follow.
        TRegistry reg;
        QVERIFY(reg.OpenKey(Key + "\\StartUp", true));
        reg.WriteBool("NoShow", true);
    }

    void openingABadFileChangesNothing_data() {
        // Rows: a bitmap with a .pq name, and a good question file cut short by 1000 bytes, each
        // with its error text.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("bitmap named .pq") << "bitmap" << "Not a valid picture question file";
        QTest::newRow("cut short") << "short" << "Stream read error";
    }
    void openingABadFileChangesNothing() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString bad = Dir.filePath(kind + ".pq");
        if (kind == "bitmap") {
            // Removed first, since QFile::copy does not overwrite an existing file.
            QFile::remove(bad);
            QVERIFY(QFile::copy(Picture, bad));
        } else {
            const QByteArray whole = FileBytes(MakeQuestionFile("whole.pq", 1.0f));
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(whole.left(whole.size() - 1000));
        }
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        DragLabel(*w, {100, 100}, {150, 60}, "Mine");
        const QString title = w->windowTitle();
        const auto graphic = w->Question->Picture.Graphic;
        const TFont font = w->Question->LabelFont;
        const QString openDir = w->OpenDir;
        TShownBox shown;
        // No to the save prompt, then the bad file in the file dialog, then Ok on the error; each
        // handler is set up before the dialog before it closes.
        AnswerBox(QMessageBox::No, nullptr, [&] {
            AnswerFile(bad);
            AnswerBox(QMessageBox::Ok, &shown);
        });
        Ui<QAction>(*w, "OpenFile")->trigger();
        // Waits for the error box to have been answered before checking.
        QTRY_VERIFY(!shown.Text.isEmpty());
        QCOMPARE(shown.Icon, QMessageBox::Critical);
        QCOMPARE(shown.Text, message);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->FileName, QStringLiteral("untitled"));
        QCOMPARE(w->DocumentState, uint8_t(dsNewModified));
        QCOMPARE(ListTexts(Ui<QListWidget>(*w, "LabelListbox")), QStringList{"Mine"});
        QCOMPARE(w->Question->LabelCount(), 1);
        // Picture, label font and open folder are all as before: the bad file leaves the document
        // as it was.
        QCOMPARE(w->Question->Picture.Graphic, graphic);
        QCOMPARE(w->Question->LabelFont, font);
        QCOMPARE(w->OpenDir, openDir);
    }

    void dropFiles() {
        auto w = Open();
        QVERIFY(w);
        // A drag enter must be accepted before the drop is sent; both go to the window at the same
        // point.
        const auto drop = [&](const QString& file) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            QDragEnterEvent enter(QPoint(600, 400), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(w.get(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(600, 400), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(w.get(), &dropped);
            QCoreApplication::processEvents();
        };
        drop(Picture);
        QVERIFY(w->Question->Picture.HasGraphic());
        QCOMPARE(w->Question->PictureSize(), QSize(500, 400));
        // A dropped picture is inserted into the untitled question, which becomes changed.
        QCOMPARE(w->DocumentState, uint8_t(dsNewModified));
        const QString path = MakeQuestionFile("dropped.pq", 1.0f);
        // The document is now changed, so the question file drop asks to save first; No discards
        // and the file opens.
        AnswerBox(QMessageBox::No);
        drop(path);
        QCOMPARE(w->FileName, path);
        QCOMPARE(w->Question->LabelCount(), 2);
    }

    // ------------------------------------------------------------ picture

    void insertPictureKeepsLabels() {
        auto w = Open();
        QVERIFY(w);
        // A label can be made with no picture; inserting one later keeps its box and target.
        DragLabel(*w, {100, 100}, {150, 60}, "Here");
        const TRect box = w->Question->GetLabelBox(0);
        MarkSaved(*w, Dir.filePath("i.pq"));
        AnswerFile(Picture);
        Ui<QAction>(*w, "InsertPictureButton")->trigger();
        QCOMPARE(w->Question->PictureSize(), QSize(500, 400));
        // The canvas is the picture plus 100 pixels each way: 500 x 400 gives 600 x 500.
        QCOMPARE(w->Question->CanvasWidth, 600);
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->size(), QSize(600, 500));
        QCOMPARE(w->Question->GetLabelBox(0), box);
        QCOMPARE(w->Question->Label(0)->Target, (TPoint{100, 100}));
        QCOMPARE(w->DocumentState, uint8_t(dsSavedModified));
        // With a picture, Label and Print are enabled.
        QVERIFY(Ui<QAction>(*w, "AddLabel")->isEnabled());
        QVERIFY(Ui<QAction>(*w, "PrintBtn")->isEnabled());

        // A file Qt cannot read: an error box, nothing else changes.
        const QString junk = Dir.filePath("junk.bmp");
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
        f.close();
        // Marked saved so the failed insert can be seen to leave the state at dsSaved.
        MarkSaved(*w, Dir.filePath("i.pq"));
        const auto graphic = w->Question->Picture.Graphic;
        TShownBox shown;
        // File dialog first, then the error box; both answers are set before the command.
        AnswerFile(junk);
        AnswerBox(QMessageBox::Ok, &shown);
        Ui<QAction>(*w, "InsertPictureButton")->trigger();
        QCOMPARE(shown.Icon, QMessageBox::Critical);
        QCOMPARE(w->Question->Picture.Graphic, graphic);
        QCOMPARE(w->DocumentState, uint8_t(dsSaved));
    }

    void pasteOnlyPictures() {
        auto w = Open();
        QVERIFY(w);
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText("just words");
        // Paste follows the clipboard: text alone disables it.
        QTRY_VERIFY(!Ui<QAction>(*w, "PastePictureButton")->isEnabled());
        // Called directly, the paste still does nothing when the clipboard holds no image.
        w->PastePictureClick();
        QVERIFY(!w->Question->Picture.HasGraphic());
        QCOMPARE(w->DocumentState, uint8_t(dsNew));

        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        clipboard->setImage(image);
        QTRY_VERIFY(Ui<QAction>(*w, "PastePictureButton")->isEnabled());
        Ui<QAction>(*w, "PastePictureButton")->trigger();
        QVERIFY(w->Question->Picture.HasGraphic());
        QCOMPARE(w->Question->Picture.Graphic->Kind(), TGraphicKind::Bitmap);
        QCOMPARE(w->Question->PictureSize(), QSize(120, 80));
        // 120 wide picture, 220 wide canvas: 100 pixels added.
        QCOMPARE(w->Question->CanvasWidth, 220);
        QCOMPARE(w->DocumentState, uint8_t(dsNewModified));
        Ui<QAction>(*w, "PreviewBtn")->trigger();
        // In preview, paste is disabled again.
        QVERIFY(!Ui<QAction>(*w, "PastePictureButton")->isEnabled());
    }

    void pictureSizeHalves() {
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(MakeBitmap(Dir.filePath("s.bmp"), {400, 300}));
        DragLabel(*w, {100, 100}, {150, 60}, "Size");
        const TRect box = w->Question->GetLabelBox(0);
        MarkSaved(*w, Dir.filePath("s.pq"));
        // 50 percent halves the scale: 400 x 300 shows as 200 x 150 on a 300 x 250 canvas.
        Ui<QSpinBox>(*w, "PictureSizeBox")->setValue(50);
        QCOMPARE(w->Question->Scale, 0.5f);
        QCOMPARE(w->Question->PictureSize(), QSize(200, 150));
        QCOMPARE(w->Question->CanvasWidth, 300);
        QCOMPARE(w->Question->CanvasHeight, 250);
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->size(), QSize(300, 250));
        const TRect now = w->Question->GetLabelBox(0);
        // Label boxes keep their width and height when the picture shrinks.
        QCOMPARE(now.Width(), box.Width());
        QCOMPARE(now.Height(), box.Height());
        QCOMPARE(w->DocumentState, uint8_t(dsSavedModified));
    }

    void printNeedsSomethingToPrint() {
        auto w = Open();
        QVERIFY(w);
        // The menu state is refreshed by hand before each check.
        w->UpdateFileMenu();
        QVERIFY(!Ui<QAction>(*w, "PrintBtn")->isEnabled());
        QVERIFY(!Ui<QAction>(*w, "PrintAction")->isEnabled());
        // A label alone enables the Print menu item but not the Print button, which needs a
        // picture.
        DragLabel(*w, {100, 100}, {150, 60}, "Alone"); // a label without a picture
        w->UpdateFileMenu();
        QVERIFY(!Ui<QAction>(*w, "PrintBtn")->isEnabled());
        QVERIFY(Ui<QAction>(*w, "PrintAction")->isEnabled());
        w->InsertPictureFile(Picture);
        QVERIFY(Ui<QAction>(*w, "PrintBtn")->isEnabled());
        Ui<QAction>(*w, "PreviewBtn")->trigger();
        // The Print button stays enabled in both editing and preview.
        QVERIFY(Ui<QAction>(*w, "PrintBtn")->isEnabled()); // in both views
        bool shown = false;
        // The print preview is rejected, so nothing is printed.
        WhenModal<TPrintPreviewDialog>([&](TPrintPreviewDialog* d) {
            shown = true;
            d->reject();
        });
        Ui<QAction>(*w, "PrintBtn")->trigger();
        QVERIFY(shown);
        QCOMPARE(w->DocumentState, uint8_t(dsNewModified)); // printing changes nothing
    }

    // ------------------------------------------------------------ format

    void coloursRedrawTheCurrentView_data() {
        // Rows: the line colour palette and the fill colour palette.
        QTest::addColumn<bool>("fill");
        QTest::newRow("line") << false;
        QTest::newRow("fill") << true;
    }
    void coloursRedrawTheCurrentView() {
        QFETCH(bool, fill);
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        DragLabel(*w, {100, 100}, {150, 60}, "Colour");
        Ui<QAction>(*w, "PreviewBtn")->trigger();
        // Marked saved in preview, so the colour change alone makes dsSavedModified.
        MarkSaved(*w, Dir.filePath("c.pq"));
        const QImage before = Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().copy();
        QCOMPARE(before.size(), Ui<TPaintPanel>(*w, "PicturePanel")->size());
        const TColor red = RGBToColor(255, 0, 0);
        (fill ? Ui<TColorPalette>(*w, "FillColorPalette") : Ui<TColorPalette>(*w, "ColorPalette"))
            ->SetColor(red, true);
        QCOMPARE(fill ? w->Question->FillColour : w->Question->LineColour, red);
        // The redraw stays a preview, filling the panel, but its pixels change.
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage().size(),
                 Ui<TPaintPanel>(*w, "PicturePanel")->size()); // still the preview
        QVERIFY(Ui<TPaintPanel>(*w, "PicturePanel")->KeptImage() != before);
        QCOMPARE(w->DocumentState, uint8_t(dsSavedModified));
    }

    void fontTextAndMargins() {
        auto w = Open();
        QVERIFY(w);
        w->InsertPictureFile(Picture);
        DragLabel(*w, {100, 100}, {150, 60}, "Font");
        const TRect box = w->Question->GetLabelBox(0);

        // Font: face, size, style and colour, then every box measured again.
        QVERIFY2(QFontDatabase::hasFamily(QStringLiteral("Liberation Serif")),
                 "this test needs the Liberation Serif font (Debian's fonts-liberation2)");
        WhenModal<QFontDialog>([](QFontDialog* d) {
            QFont f("Liberation Serif");
            f.setPointSize(20);
            f.setBold(true);
            f.setUnderline(true);
            d->setCurrentFont(f);
            // The colour is picked by name in the dialog's FontColour box; Red becomes TColor red.
            auto* colour = d->findChild<QComboBox*>("FontColour");
            QVERIFY(colour);
            colour->setCurrentIndex(colour->findText("Red"));
            d->accept();
        });
        Ui<QAction>(*w, "FontAction")->trigger();
        const TFont& font = w->Question->LabelFont;
        QCOMPARE(font.Name, QStringLiteral("Liberation Serif"));
        QCOMPARE(font.Size, 20);
        QCOMPARE(font.Style, uint8_t(fsBold | fsUnderline));
        QCOMPARE(font.Color, RGBToColor(255, 0, 0));
        // Boxes are measured again in the larger bold font, so the box gets wider.
        QVERIFY(w->Question->GetLabelBox(0).Width() > box.Width());
        // The word menu entries use the new label font.
        QVERIFY(Ui<QMenu>(*w, "WordMenu")
                    ->actions()
                    .at(0)
                    ->font()
                    .family()
                    .contains("Liberation Serif"));

        // A font whose name the question's code page cannot hold: the teacher
        // is told which letters, and the label font stays as it was.
        QFile serif(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf"));
        QVERIFY2(serif.open(QIODevice::ReadOnly), "this test needs Debian's fonts-liberation2");
        const QString greek = QStringLiteral("\u03A3\u03C7\u03BF\u03BB\u03B9\u03BA\u03CC Serif"); // "School" in Greek
        // The Liberation Serif data is registered again under the Greek family name by
        // RenamedFont; the check confirms the name was taken.
        const int added = QFontDatabase::addApplicationFontFromData(RenamedFont(serif.readAll(), greek));
        QVERIFY(QFontDatabase::applicationFontFamilies(added).contains(greek));
        // Code page 1252 cannot hold the Greek letters of the name.
        w->Question->CodePage = 1252;
        TShownBox shown;
        WhenModal<QFontDialog>([greek, &shown](QFontDialog* d) {
            QFont f(greek);
            f.setPointSize(14);
            d->setCurrentFont(f);
            // The warning box comes after the font dialog is accepted, so its handler is set up
            // from inside the font dialog's.
            AnswerBox(QMessageBox::Ok, &shown);
            d->accept();
        });
        // The undo count before the command shows that the rejected font adds no undo step.
        const int undoSteps = w->Document->UndoStack()->count();
        Ui<QAction>(*w, "FontAction")->trigger();
        QCOMPARE(shown.Icon, QMessageBox::Warning);
        // The warning names the Greek part of the name and the font that stays.
        QVERIFY2(shown.Text.contains(greek.left(7)) && shown.Text.contains(QStringLiteral("Liberation Serif")),
                 qPrintable(shown.Text));
        QCOMPARE(font.Name, QStringLiteral("Liberation Serif"));
        QCOMPARE(font.Size, 20);
        QCOMPARE(w->Document->UndoStack()->count(), undoSteps);
        // The added font is removed so later tests do not see it.
        QFontDatabase::removeApplicationFont(added);

        // Instructions text.
        QString caption, before;
        // The same text dialog serves instructions, with its own caption.
        AnswerText("Name the parts.", &caption, &before);
        Ui<QAction>(*w, "InstructionsAction")->trigger();
        QCOMPARE(caption, QStringLiteral("Instructions text"));
        QCOMPARE(w->Question->GetInstructions(), QStringLiteral("Name the parts."));

        // Margins: the dialog applies them, the window lays out again.
        MarkSaved(*w, Dir.filePath("m.pq"));
        const TRect moved = w->Question->GetLabelBox(0);
        WhenModal<TMarginsDialog>([](TMarginsDialog* d) {
            // The left margin scroll bar is set to 80 and applied with OK.
            Ui<QScrollBar>(*d, "LeftHsb")->setValue(80);
            Ui<QPushButton>(*d, "OKBtn")->click();
        });
        Ui<QAction>(*w, "MarginsAction")->trigger();
        QCOMPARE(w->Question->LeftMargin, 80);
        // The box moves 30 pixels right with the new margin, and the panel takes the new canvas
        // width.
        QCOMPARE(w->Question->GetLabelBox(0).Left, moved.Left + 30);
        QCOMPARE(Ui<TPaintPanel>(*w, "PicturePanel")->width(), w->Question->CanvasWidth);
        QCOMPARE(w->DocumentState, uint8_t(dsSavedModified));

        // Cancel marks nothing.
        MarkSaved(*w, Dir.filePath("m.pq"));
        // Cancel in the margins dialog, and then in the instructions dialog, leaves the state at
        // dsSaved.
        WhenModal<TMarginsDialog>(
            [](TMarginsDialog* d) { Ui<QPushButton>(*d, "CancelBtn")->click(); });
        Ui<QAction>(*w, "MarginsAction")->trigger();
        AnswerText("");
        Ui<QAction>(*w, "InstructionsAction")->trigger();
        QCOMPARE(w->DocumentState, uint8_t(dsSaved));
    }
};

// Creates the application and runs every private slot in order: initTestCase first, then each test
// with its data rows.
QTEST_MAIN(TestEditorCommands)
#include "tst_editorcommands.moc"
