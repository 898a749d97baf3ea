#pragma once
// The editor's main window: the question on a paint panel inside a scroll box,
// the label list beside it, the menus and toolbars of the document commands
// and of the label editing, and the settings the editor keeps.
//
// The window's code is split by concern:
//   EditorWindow.cpp          building the window, settings, title, layout,
//                             painting, help, About and the start-up prompt
//   EditorWindowCommands.cpp  the document commands (New, Open, Save, Print,
//                             picture, font, text, margins, colours, picture
//                             size, Reset) and the changed state
//   EditorWindowLabels.cpp    placing and editing labels with the mouse, the
//                             label list and the word menu
//   EditorWindowUndo.cpp      the undo stack, the Edit menu and moving labels
//                             with the arrow keys (the steps are the classes
//                             of undo/)

#include "common/DamagedPictureNotice.h"
#include "platform/Geometry.h"

#include <QMainWindow>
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
class TGraphic;
class THelpRouter;
class THintStatus;
class TRecentFiles;
class TPaintPanel;
class TQuestion;

// Mouse states of the paint panel.
enum : int32_t { msNone = -1, msNewLabel = 1, msMoveBox = 2, msMoveTarget = 3 };
// Document states: untitled or saved, each unchanged or changed.
enum : uint8_t { dsNew = 0, dsNewModified = 1, dsSaved = 2, dsSavedModified = 3 };

class TEditorWindow : public QMainWindow {
    Q_OBJECT
public:
    // The editor's settings key, and the subkey of the start-up prompt.
    static QString RegistryKey() { return QStringLiteral("SOFTWARE\\Brightwell\\LabelAuthor"); }
    // The caption of the program's message boxes.
    static QString ApplicationTitle() { return tr("Scenara - editor"); }

    explicit TEditorWindow(QWidget* parent = nullptr);
    ~TEditorWindow() override;

    // ---- own fields, in the order the window declares them ----
    std::unique_ptr<TQuestion> Question;
    int32_t MouseState = msNone;
    TPoint LastPoint;
    TPoint AnchorPoint;
    TRect DragBox;
    uint8_t DocumentState = dsNew;
    QString FileName;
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
    void PicPaint();
    bool IsChanged() const { return DocumentState == dsNewModified || DocumentState == dsSavedModified; }
    bool InPreview() const;

    // The panel rectangle of the layout rule (before any clamping): in the
    // editing view the canvas at one pixel per pixel, in the preview the
    // largest rectangle of the canvas's shape that fits; centred, halves
    // truncated. Oversized panels get negative offsets here.
    static TRect PanelRect(bool preview, int canvasWidth, int canvasHeight, int clientWidth, int clientHeight);

    // Settings, in the order the window uses them.
    void LoadRecentFiles();
    void SaveRecentFiles();
    void ReadSettings();
    bool RestoreWindowState();
    void PlaceWindowDefault();
    void SaveFolders();
    void SaveWindowState();
    void SetupHelp();

    // The sample folder when PQ.ini names none.
    static QString DefaultSampleDir();

    // ---- document commands (EditorWindowCommands.cpp) ----
    void MarkModified();
    bool QuerySaveChanges();
    bool QueryClose();
    void OpenQuestionFile(const QString& fileName);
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
    // The name Save as writes for the chosen path: ".pq" added or put in
    // place of another extension.
    static QString QuestionFileName(const QString& chosen);
    // Loads a picture file into the question (errors shown), as Insert picture.
    void InsertPictureFile(const QString& fileName);

    // ---- label editing (EditorWindowLabels.cpp) ----
    void RebuildWordMenu();
    void UpdatePUMFont();
    void AddLabelAt(const QString& text, int x, int y, const TPoint& anchor);
    void ApplyLabelText(const QString& text, int index);
    void SetRubberBand(bool on);
    void PicDragCancelled();

    // ---- undo (EditorWindowUndo.cpp) ----
    // One step per change of the question; its clean state is the state last
    // saved or opened, and the changed mark follows it.
    QUndoStack* UndoStack = nullptr;
    static constexpr int kUndoLimit = 100;
    // What a step calls once it has changed the labels: the label list
    // refilled with line select selected (-1 for none), the word menu
    // rebuilt, the question drawn.
    void ShowLabelsChanged(int select);
    // After a label's box or target moved: the label selected, the question
    // drawn (texts and words are as they were).
    void ShowLabelMoved(int index);
    // What a step calls once it has changed the picture, the margins, the
    // picture size or a colour: the panel laid out and drawn, the palettes
    // showing the question's colours.
    void ShowQuestionChanged();
    // The size box showing a scale (when it is one the box offers), without
    // it counting as a change.
    void ShowScaleInSizeBox(float scale);
    // The arrow keys with Select down and a label selected: its box moves by
    // 1 pixel (10 with Shift), its target with Alt or Ctrl; true when handled.
    bool LabelKeyMove(int key, Qt::KeyboardModifiers modifiers);

    // ---- controls ----
    QMenu* File1 = nullptr;
    QAction* NewFile = nullptr;
    QAction* OpenFile = nullptr;
    QMenu* Reopen1 = nullptr;
    TRecentFiles* MRUList = nullptr;
    QAction* SaveFile = nullptr;
    QAction* SaveAs = nullptr;
    QAction* Print1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QMenu* Format1 = nullptr;
    QAction* Font1 = nullptr;
    QAction* Text1 = nullptr;
    QMenu* Picture1 = nullptr;
    QAction* AddPic1 = nullptr;
    QAction* Borders1 = nullptr;
    QMenu* Appearance1 = nullptr;
    QMenu* Language1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* SearchHelp1 = nullptr;
    QAction* About1 = nullptr;

    QToolBar* Toolbar = nullptr;
    QAction* Filenew = nullptr;
    QAction* FileOpen2 = nullptr;
    QAction* FileSave = nullptr;
    QAction* PrintBtn = nullptr;
    QAction* AddPic = nullptr;
    QAction* PastePic = nullptr;
    QAction* UndoBtn = nullptr;
    QAction* RedoBtn = nullptr;
    QAction* AddLabel = nullptr;
    QAction* SelectBtn = nullptr;
    QActionGroup* LabelModeGroup = nullptr;
    QAction* EdLabel = nullptr;
    QAction* DelLabel = nullptr;
    QToolButton* ColorBtn = nullptr;
    TColorPalette* ColorPalette = nullptr;
    QToolButton* FillBtn = nullptr;
    TColorPalette* FillColorPalette = nullptr;
    QAction* ResetBtn = nullptr;
    QLabel* PictureSizeLabel = nullptr;
    QSpinBox* ResizeUpDn = nullptr;

    QToolBar* TBXToolbar2 = nullptr;
    QAction* EditBtn = nullptr;
    QAction* PreviewBtn = nullptr;
    QActionGroup* ViewGroup = nullptr;

    QSplitter* Splitter = nullptr;
    QListWidget* LabelListbox = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QWidget* PicHost = nullptr; // the scroll box's content, on which Pic is placed
    TPaintPanel* Pic = nullptr;
    QLabel* StatusLabel = nullptr;

    // The common dialogs, made on first use: building Qt's file and font
    // dialogs costs more than the rest of the window, and most sessions never
    // open some of them.
    QFileDialog* OpenDlg();
    QFileDialog* SaveDlg();
    QFileDialog* PicDlg();
    QFontDialog* FontDlg();
    THelpRouter* HelpRouter1 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* WordsPUM = nullptr;

public slots:
    // Help and About (EditorWindow.cpp)
    void Contents1Click();
    void SearchHelp1Click();
    void About1Click();
    void Timer1Timer();
    void EditBtnClick(QAction* sender);

    // Document commands (EditorWindowCommands.cpp)
    void NewFileClick();
    void OpenFileClick();
    void MRUListClick(const QString& fileName);
    void SaveFileClick();
    void SaveAsClick();
    void Print1Click();
    void Exit1Click();
    void AddPicClick();
    void PastePicClick();
    void Font1Click();
    void Text1Click();
    void Borders1Click();
    void ColorPaletteChange();
    void FillColorPaletteChange();
    void ResizeUpDnValueChanged(int value);
    void ResetBtnClick();
    void File1Click();
    void Picture1Click();

    // Label editing (EditorWindowLabels.cpp)
    void AddLabelClick(QAction* sender);
    void EdLabelClick();
    void DelLabelClick();
    void LabelListboxDblClick();
    void WordsPUMPopup();
    void WordClick(QAction* sender);

    // Undo and Redo (EditorWindowUndo.cpp)
    void Undo1Click();
    void Redo1Click();

public:
    // Mouse on the paint panel (EditorWindowLabels.cpp), in panel pixels.
    void PicMouseDown(Qt::MouseButton button, int x, int y);
    void PicMouseMove(int x, int y);
    void PicMouseUp(Qt::MouseButton button, int x, int y);
    // The Delete key in the label list (EditorWindowLabels.cpp); true when handled.
    bool LabelListboxKeyDown(int key);

protected:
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
    QFileDialog* PicDlg_ = nullptr;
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
    TDamagedPictureNotice DamagedNotice_;

    // Undo (EditorWindowUndo.cpp).
    void CreateUndo();
    void UndoStackChanged();
    void UpdateUndoActions();
};
