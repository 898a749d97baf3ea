#pragma once
// The editor's main window: the question on a paint panel inside a scroll box,
// the label list beside it, the menus and toolbars of the document commands
// and of the label editing, and the settings the editor keeps.
//
// The open question belongs to the window's TQuestionDocument (with its file
// name, its changed state and its undo stack). The window's commands change
// it by pushing steps of undo/ onto the document's stack, or by New, Open and
// Save; the window shows every change when the document signals it, however
// it came (a command, Undo, Redo).
//
// The window's code is split by concern:
//   EditorWindow.cpp          building the window, settings, title, layout,
//                             painting and the start-up prompt
//   EditorWindowCommands.cpp  the document commands (New, Open, Save, Print,
//                             picture, font, text, margins, colours, picture
//                             size, Reset) and the save prompts
//   EditorWindowLabels.cpp    placing and editing labels with the mouse, the
//                             label list and the word menu
//   EditorWindowUndo.cpp      the Edit menu's Undo and Redo and moving labels
//                             with the arrow keys
//   EditorWindowDocument.cpp  the window following its document's signals:
//                             drawing, label list, word menu, controls, title
// Help, About, the recent files, the window's place, the Appearance and
// Language menus and the word menu come from TMainWindowShell (common/).

#include "editor/undo/QuestionDocument.h"

#include "common/DamagedPictureNotice.h"
#include "common/MainWindowShell.h"
#include "picture/PictureFormats.h"
#include "platform/Geometry.h"

#include <QPoint>
#include <memory>

class QAction;
class QActionGroup;
class QDragEnterEvent;
class QDropEvent;
class QFileDialog;
class QFontDialog;
class QLabel;
class QListWidget;
class QMenu;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class QUndoStack;
class TColorPalette;
class TEncodingStatus;
class TGraphic;
class THintStatus;
class TPaintPanel;
class TQuestion;
namespace scn {
class TAnswerKeyboard;
}

// Mouse states of the paint panel.
enum : int32_t { msNone = -1, msNewLabel = 1, msMoveBox = 2, msMoveTarget = 3 };

class TLessonWindow;

class TEditorWindow : public TMainWindowShell {
    Q_OBJECT
public:
    // The editor's settings key, and the subkey of the start-up prompt.
    static QString RegistryKey() { return QStringLiteral("SOFTWARE\\Brightwell\\LabelAuthor"); }
    // The caption of the program's message boxes.
    static QString ApplicationTitle() { return tr("Scenara - editor"); }

    explicit TEditorWindow(QWidget* parent = nullptr);
    ~TEditorWindow() override;

    // ---- own fields, in the order the window declares them ----
    // The open document, and the names the window reads it by: the question
    // (replaced by New and Open), its state and its file name.
    TQuestionDocument* const Document;
    const std::unique_ptr<TQuestion>& Question;
    const uint8_t& DocumentState;
    const QString& FileName;
    int32_t MouseState = msNone;
    TPoint LastPoint;
    TPoint AnchorPoint;
    TRect DragBox;
    bool UpdatingControls = false;
    QString OpenDir;
    QString SaveDir;
    QString SampleDir;

    // ---- operations other parts of the window call ----
    // Caption "\"Scenara\" Editor - " (with "*" when changed) and the file name.
    void UpdateTitle(const QString& name);
    // Sizes and places the paint panel for the current view.
    void LayoutPicturePanel();
    // Draws the question onto the panel for the current view.
    void PanelPaint();
    bool IsChanged() const { return Document->IsChanged(); }
    bool InPreview() const;

    // The editor's own settings: the folders of the Open and Save dialogs
    // and of the samples.
    void ReadSettings();
    void SaveFolders();

    // The sample folder when PQ.ini names none.
    static QString DefaultSampleDir();

    // ---- document commands (EditorWindowCommands.cpp) ----
    bool QuerySaveChanges();
    bool QueryClose();
    // Reads the texts in codePage (0: the code page chosen for files).
    void OpenQuestionFile(const QString& fileName, int codePage = 0);
    // A question named on the command line (the desktop's "Open with"):
    // opened once the window is up, instead of the sample prompt.
    void OpenAtStart(const QString& fileName);
    void UpdateCommandStates();
    // Connects what the command states follow and completes the font dialog;
    // called once while the window is created.
    void SetupDocumentCommands();
    // Save and Save as; false when the dialog was cancelled or the file could
    // not be written (the error has been shown).
    bool SaveDocument();
    bool SaveDocumentAs();
    // What both write through: the question saved as name, or the error
    // shown and false.
    bool WriteDocument(const QString& name);
    // The name Save as writes for the chosen path: ".pq" added or put in
    // place of another extension.
    static QString QuestionFileName(const QString& chosen);
    // Loads a picture file into the question (errors shown), as Insert picture.
    void InsertPictureFile(const QString& fileName);
    TPictureOptions PictureChoices() const;
    void ShowStoredPicture(const TImportedPicture& picture);

    // ---- label editing (EditorWindowLabels.cpp) ----
    void RefreshWordMenuFont();
    void SetRubberBand(bool on);
    void PanelDragCancelled();

    // ---- undo (EditorWindowUndo.cpp) ----
    // The document's stack: one step per change of the question; its clean
    // state is the state last saved or opened, and the changed mark follows it.
    QUndoStack* const UndoStack;
    static constexpr int kUndoLimit = TQuestionDocument::kUndoLimit;
    // The size box showing a scale (when it is one the box offers), without
    // it counting as a change.
    void ShowScaleInSizeBox(float scale);
    // The arrow keys with Select down and a label selected: its box moves by
    // 1 pixel (10 with Shift), its target with Alt or Ctrl; true when handled.
    bool LabelKeyMove(int key, Qt::KeyboardModifiers modifiers);

    // File > Lesson..: the window that makes, exports and prints lessons
    // (made the first time it is asked for).
    void ShowLessonWindow();
    // The common dialogs, made on first use: building Qt's file and font
    // dialogs costs more than the rest of the window, and most sessions never
    // open some of them.
    QFileDialog* OpenDlg();
    QFileDialog* SaveDlg();
    QFileDialog* PictureDlg();
    QFontDialog* FontDlg();
    // Answering the preview from the keyboard, and the preview's boxes,
    // instructions and announcements for assistive technology.
    scn::TAnswerKeyboard* Keyboard = nullptr;

private:
    // ---- controls: the window's own; tests and other parts reach them as a
    // person does, by their actions and object names ----
    QMenu* FileMenu = nullptr;
    QAction* NewFile = nullptr;
    QAction* OpenFile = nullptr;
    QMenu* ReopenWithEncodingMenu = nullptr;
    QMenu* EncodingMenu = nullptr;
    QAction* SaveFile = nullptr;
    QAction* SaveAs = nullptr;
    QAction* PrintAction = nullptr;
    QAction* LessonAction = nullptr;
    TLessonWindow* LessonWindow = nullptr;
    QAction* ExitAction = nullptr;
    QMenu* EditMenu = nullptr;
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;
    // The label commands of the Edit menu, for the keyboard: a new label at
    // the picture's centre, editing and deleting the selected one.
    QAction* NewLabelAction = nullptr;
    QAction* EditLabelAction = nullptr;
    QAction* DeleteLabelAction = nullptr;
    QMenu* FormatMenu = nullptr;
    QAction* FontAction = nullptr;
    QAction* InstructionsAction = nullptr;
    QMenu* PictureMenu = nullptr;
    QAction* InsertPictureAction = nullptr;
    QAction* PastePictureAction = nullptr;
    QAction* MarginsAction = nullptr;

    QToolBar* Toolbar = nullptr;
    QAction* NewButton = nullptr;
    QAction* OpenButton = nullptr;
    QAction* SaveButton = nullptr;
    QAction* PrintBtn = nullptr;
    QAction* InsertPictureButton = nullptr;
    QAction* PastePictureButton = nullptr;
    QAction* JpegForManyColours = nullptr;
    QAction* UndoBtn = nullptr;
    QAction* RedoBtn = nullptr;
    QAction* AddLabel = nullptr;
    QAction* SelectBtn = nullptr;
    QActionGroup* LabelModeGroup = nullptr;
    QAction* EditLabelButton = nullptr;
    QAction* DeleteLabelButton = nullptr;
    QToolButton* ColorBtn = nullptr;
    TColorPalette* ColorPalette = nullptr;
    QToolButton* FillBtn = nullptr;
    TColorPalette* FillColorPalette = nullptr;
    QAction* ResetBtn = nullptr;
    QLabel* PictureSizeLabel = nullptr;
    QSpinBox* PictureSizeBox = nullptr;

    QToolBar* ViewToolbar = nullptr;
    QAction* EditBtn = nullptr;
    QAction* PreviewBtn = nullptr;
    QActionGroup* ViewGroup = nullptr;

    QSplitter* Splitter = nullptr;
    QListWidget* LabelListbox = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QWidget* PanelHost = nullptr; // the scroll box's content, on which PicturePanel is placed
    TPaintPanel* PicturePanel = nullptr;
    QLabel* StatusLabel = nullptr;
    TEncodingStatus* EncodingStatus = nullptr;

    QTimer* SamplePromptTimer = nullptr;

public slots:
    void ShowSamplePrompt();
    void EditBtnClick(QAction* sender);

    // Document commands (EditorWindowCommands.cpp)
    void NewFileClick();
    void OpenFileClick();
    void RecentFileClick(const QString& fileName) override;
    // File > Reopen with encoding: the open file read again in codePage.
    void ReopenWithEncodingClick(int codePage);
    // File > Encoding of question files: an untitled question takes the new
    // code page when it can hold the question's texts.
    void EncodingChosen();
    void ShowEncoding();
    void SaveFileClick();
    void SaveAsClick();
    void PrintClick();
    void ExitClick();
    void InsertPictureClick();
    void PastePictureClick();
    void FontClick();
    void InstructionsClick();
    void MarginsClick();
    void ColorPaletteChange();
    void FillColorPaletteChange();
    void PictureSizeChanged(int value);
    void ResetBtnClick();
    void UpdateFileMenu();
    void UpdatePictureMenu();

    // Label editing (EditorWindowLabels.cpp)
    void AddLabelClick(QAction* sender);
    void EditLabelClick();
    // A new label from the keyboard: its point at the selected label's point
    // or else the picture's centre, its word asked with the text dialog; it
    // is left selected in Select mode, so the arrow keys place its box (and
    // with Alt its point). One undo step.
    void NewLabelClick();
    void DeleteLabelClick();
    void LabelListboxDblClick();
    void ShowWordMenu();
    void WordClick(QAction* sender);

    // Undo and Redo (EditorWindowUndo.cpp)
    void UndoClick();
    void RedoClick();

public:
    // Whether the preview shows the answering view, and where its boxes were
    // last drawn.
    bool AnswerViewShown() const { return AnswerViewShown_; }
    const std::vector<TRect>& DisplayBoxes() const { return DisplayBoxes_; }
    // Mouse on the paint panel (EditorWindowLabels.cpp), in panel pixels.
    void PanelMouseDown(Qt::MouseButton button, int x, int y);
    void PanelMouseMove(int x, int y);
    void PanelMouseUp(Qt::MouseButton button, int x, int y);
    // The Delete key in the label list (EditorWindowLabels.cpp); true when handled.
    bool LabelListboxKeyDown(int key);

protected:
    const TQuestion* ShownQuestion() const override { return Question.get(); }
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Dropping a .pq file opens it, dropping a picture file inserts it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    bool FormCloseQuery() { return QueryClose(); }
    void FormClose();
    void CreateActions();
    void CreateMenus();
    void CreateToolbars();
    void CreateClientArea();
    void CreateDialogs();
    void AddFontColourList(QFontDialog* dialog);
    bool AskToSaveChanges(const QString& question);
    bool OpenedAtStart_ = false;
    QFileDialog* OpenDlg_ = nullptr;
    QFileDialog* SaveDlg_ = nullptr;
    QFileDialog* PictureDlg_ = nullptr;
    QFontDialog* FontDlg_ = nullptr;
    void ShowSettingsError(const QString& message);

    THintStatus* HintStatus_ = nullptr;
    bool Shown_ = false;

    // Document commands and label editing (EditorWindowCommands.cpp, EditorWindowLabels.cpp).
    void ShowEditingView();
    // A new picture as one undo step named step.
    void PictureChanged(std::shared_ptr<const TGraphic> graphic, const QString& step);
    void RefillLabelList();
    int SelectedLabel() const;
    void SelectLabel(int index);
    bool ClipboardHasPicture_ = false;
    // The box the keyboard opened the word menu for (-1: the mouse did, and
    // the box is the one under LastPoint).
    int KeyboardBox_ = -1;
    // The preview's state, which is no part of the question: whether the
    // answering view is drawn, and where its last drawing put each box.
    bool AnswerViewShown_ = false;
    std::vector<TRect> DisplayBoxes_;
    TDamagedPictureNotice DamagedNotice_;

    // Undo (EditorWindowUndo.cpp).
    void CreateUndo();
    void UpdateUndoActions();

    // Following the document (EditorWindowDocument.cpp).
    void ListenToDocument();
    void ShowLabelChanged(int index);
    void ShowLabelAdded(int index, bool putBack);
    void ShowLabelRemoved(int index);
    void ShowPictureChanged();
    void ShowQuestionChanged(TQuestionDocument::TAspect aspect);
    void ShowReplacedQuestion();
    void ShowDocumentState();
};
