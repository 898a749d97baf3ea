/*
 * The main window of the picture-question editor, built on TMainWindowShell around one
 * TQuestionDocument, which supplies the question, its state, its file name and its undo stack. The
 * constructor runs the Create steps in order: actions, then the menus and toolbars that show them,
 * then the client area, the dialogs, and last FormCreate, which starts an untitled question and
 * reads the stored settings. The picture panel's paint signal goes to PanelPaint, which draws the
 * question either at full size for editing or fitted into the panel for the preview. The preview
 * also records the answer boxes that the answer keyboard reads. eventFilter sends viewport resizes
 * to LayoutPicturePanel, panel mouse events to the PanelMouse handlers, and key presses on the
 * list and scroll area to the label-moving code. On the first show a timer offers the sample
 * prompt, unless a file was opened at start; closing asks FormCloseQuery, then FormClose stores
 * files, folders, code page and window state.
 */
#include "EditorWindow.h"

#include "ColorPalette.h"
#include "ExportMenu.h"
#include "SamplePrompt.h"

#include "common/AnswerKeyboard.h"
#include "common/EncodingMenus.h"
#include "common/CommonUi.h"
#include "common/FileDialogs.h"
#include "common/HintStatus.h"
#include "common/PaintPanel.h"
#include "common/SkinManager.h"
#include "settings/AppPaths.h"
#include "settings/IniFile.h"
#include "picture/PictureFormats.h"
#include "settings/Registry.h"
#include "settings/SpecialFolders.h"
#include "questions/CanvasFit.h"
#include "questions/Question.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QWidgetAction>

// Q_INIT_RESOURCE cannot be used inside a namespace, so the call sits in this file-level function
// ahead of the anonymous namespace; the constructor calls it through a one-time static.
static void InitEditorResources() { Q_INIT_RESOURCE(editor); }

namespace {

// Maps a bare name to an SVG in the editor's compiled-in resources: "save" becomes
// ":/editor/icons/save.svg".
QIcon EditorIcon(const QString& name) { return QIcon(QStringLiteral(":/editor/icons/%1.svg").arg(name)); }

// Every line of the label list is 16 pixels high. The line holding the
// keyboard is outlined in the highlight colour while the list has the
// focus, whatever the skin, so that a keyboard user sees where the arrow
// keys act (the style alone shows it only after Tab, and faintly).
class TFixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keeps the width the base style computes and replaces only the height; together with
    // setUniformItemSizes on the list, every line is 16 pixels whatever the list font.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(16);
        return s;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // Only the item that holds the keyboard focus gets the outline; every other item is left
        // exactly as the style painted it.
        if (!(option.state & QStyle::State_HasFocus))
            return;
        // save and restore keep the pen and the empty brush from leaking into the next item, which
        // the view paints with the same painter.
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        // A selected line is filled with the Highlight colour, so an outline in Highlight would
        // vanish there; it takes HighlightedText instead, and Highlight on an unselected line.
        painter->setPen(QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        // A 2-pixel pen is centred on the path, so insetting the rectangle by one pixel keeps the
        // whole stroke inside the item's cell instead of half of it in the neighbours, which paint
        // over it.
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

// The action is parented to the given object, which then owns it. The tool tip falls back to the
// caption when the hint is empty, so a caption "Undo" with hint "" shows "Undo". A shortcut is set
// only when one is given.
QAction* MakeAction(QObject* parent, const QString& name, const QString& caption, const QString& hint,
                    const QIcon& icon = {}, const QKeySequence& shortcut = {}) {
    auto* a = new QAction(icon, caption, parent);
    a->setObjectName(name);
    a->setStatusTip(hint);
    a->setToolTip(hint.isEmpty() ? caption : hint);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    return a;
}

// The file-name part of a path, after its last separator.
QString FileNamePart(const QString& path) {
    // Either separator counts. lastIndexOf gives -1 when a separator is absent, so a bare name
    // comes back whole. For example, "C:\q\a.pq" cuts at index 4 and returns "a.pq", while "a.pq"
    // gives cut -1 and mid(0).
    const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return path.mid(cut + 1);
}

// How the editor describes itself to the window shell.
TProgramDescription EditorDescription() {
    // The fields are taken in TProgramDescription's order: registry key, title, help path, help
    // caption, picture and version string.
    return {TEditorWindow::RegistryKey(),
            TEditorWindow::ApplicationTitle(),
            QStringLiteral("Help/LabelAuthor"),
            TEditorWindow::tr("\"Scenara\" Editor Help"),
            QStringLiteral("Media/SCN.png"),
            QStringLiteral(LABELAUTH_VERSION)}; // the program's own file version
}

} // namespace

// Document is built first, with this window as parent. Question, DocumentState, FileName and
// UndoStack are then read from it in the initialiser list. Members are initialised in declaration
// order, so this relies on Document being declared before them in the class.
TEditorWindow::TEditorWindow(QWidget* parent)
    : TMainWindowShell(EditorDescription(), parent), Document(new TQuestionDocument(this)), Question(Document->Held()),
      DocumentState(Document->State()), FileName(Document->FileName()), UndoStack(Document->UndoStack()) {
    setObjectName(QStringLiteral("EditorWindow"));
    // A function-local static: the lambda runs once per process, when the first window is built,
    // and later windows skip it; Q_UNUSED only stops the unused-variable warning.
    static const bool resourcesReady = [] {
        InitEditorResources();
        scn::InitCommonUi();
        return true;
    }();
    Q_UNUSED(resourcesReady);
    // The desktop theme's icon of that name where the theme has one, otherwise the bundled
    // editor32 picture.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("scenara-labelauth"), EditorIcon(QStringLiteral("editor32"))));
    // The order matters. Menus and toolbars add the actions CreateActions makes. CreateClientArea
    // makes the panel and status label that FormCreate uses, so FormCreate runs last.
    CreateActions();
    CreateMenus();
    CreateUndo();
    CreateToolbars();
    CreateClientArea();
    CreateDialogs();
    FormCreate();
}

TEditorWindow::~TEditorWindow() {
    // FormDestroy: the document and its question go; the canvas belongs to
    // the panel. The undo stack empties itself as it goes and must not tell
    // the window.
    UndoStack->disconnect(this);
    // Disconnecting comes before the delete, so nothing the document or its stack emits while
    // being destroyed reaches this window's slots.
    Document->disconnect(this);
    // Document is a child of the window and would go with it anyway; deleting it here ends it
    // while every other member is still in place, and Qt removes a deleted child from its parent's
    // list, so it is not deleted twice.
    delete Document;
}

// ---------------------------------------------------------------- building

void TEditorWindow::CreateActions() {
    // Keyboard shortcuts live only on the menu actions. The toolbar copies below carry none, since
    // a key sequence bound to two actions of one window is ambiguous to Qt and fires neither.
    NewFile = MakeAction(this, "NewFile", tr("New"), tr("Start a new blank question"), EditorIcon("new"), QKeySequence::New);
    OpenFile = MakeAction(this, "OpenFile", tr("Open.."), tr("Open a question file"), scn::CommonIcon("open"),
                          QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveFile = MakeAction(this, "SaveFile", tr("Save"), tr("Save the current question"), EditorIcon("save"),
                          QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs = MakeAction(this, "SaveAs", tr("Save as.."), tr("Save the question under a new name"), EditorIcon("saveas"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    PrintAction = MakeAction(this, "PrintAction", tr("Print.."), tr("Print a worksheet of the question"), EditorIcon("print"),
                        QKeySequence(Qt::CTRL | Qt::Key_P));
    ExitAction = MakeAction(this, "ExitAction", tr("Exit"), tr("Leave the program"), scn::CommonIcon("exit"),
                       QKeySequence(Qt::CTRL | Qt::Key_Q));
    UndoAction = MakeAction(this, "UndoAction", tr("Undo"), tr("Undo the last change"), EditorIcon("undo"),
                       QKeySequence(Qt::CTRL | Qt::Key_Z));
    RedoAction = MakeAction(this, "RedoAction", tr("Redo"), tr("Do the last undone change again"), EditorIcon("redo"));
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z; setShortcuts replaces the empty list MakeAction
    // left.
    RedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    NewLabelAction = MakeAction(this, "NewLabelAction", tr("New label.."),
                           tr("Add a label at the picture's centre and type its word"), EditorIcon("label"),
                           QKeySequence(Qt::CTRL | Qt::Key_L));
    EditLabelAction = MakeAction(this, "EditLabelAction", tr("Edit label.."), tr("Edit the selected label text"),
                            EditorIcon("edit"), QKeySequence(Qt::Key_F2));
    DeleteLabelAction = MakeAction(this, "DeleteLabelAction", tr("Delete label"), tr("Delete the selected label"),
                              EditorIcon("delete"));
    PastePictureAction = MakeAction(this, "PastePictureAction", tr("Paste picture"), tr("Paste a picture"), EditorIcon("paste"),
                           QKeySequence::Paste);
    FontAction = MakeAction(this, "FontAction", tr("Font"), tr("Choose the label font"), EditorIcon("font"));
    InstructionsAction = MakeAction(this, "InstructionsAction", tr("Instructions text.."), tr("Edit the instructions shown above the picture"),
                       EditorIcon("text"));
    InsertPictureAction = MakeAction(this, "InsertPictureAction", tr("Insert picture"), tr("Add a picture"), EditorIcon("addpic"));
    MarginsAction = MakeAction(this, "MarginsAction", tr("Margins.."), tr("Set the margins around the picture"), EditorIcon("margins"));

    // Toolbar buttons: their own actions, with the captions and hints of the bar.
    NewButton = MakeAction(this, "NewButton", tr("New"), tr("Start a new blank question"), EditorIcon("new"));
    OpenButton = MakeAction(this, "OpenButton", tr("Open"), tr("Open a question file"), scn::CommonIcon("open"));
    SaveButton = MakeAction(this, "SaveButton", tr("Save"), tr("Save the current question"), EditorIcon("save"));
    PrintBtn = MakeAction(this, "PrintBtn", tr("Print"), tr("Print"), EditorIcon("print"));
    InsertPictureButton = MakeAction(this, "InsertPictureButton", tr("Add"), tr("Add a picture"), EditorIcon("addpic"));
    PastePictureButton = MakeAction(this, "PastePictureButton", tr("Paste"), tr("Paste a picture"), EditorIcon("paste"));
    UndoBtn = MakeAction(this, "UndoBtn", tr("Undo"), tr("Undo the last change"), EditorIcon("undo"));
    RedoBtn = MakeAction(this, "RedoBtn", tr("Redo"), tr("Do the last undone change again"), EditorIcon("redo"));
    AddLabel = MakeAction(this, "AddLabel", tr("Label"), tr("Add a label"), EditorIcon("label"));
    SelectBtn = MakeAction(this, "SelectBtn", tr("Select"), tr("Select and move labels"), EditorIcon("select"));
    EditLabelButton = MakeAction(this, "EditLabelButton", tr("Edit"), tr("Edit the selected label text"), EditorIcon("edit"));
    DeleteLabelButton = MakeAction(this, "DeleteLabelButton", tr("Delete"), tr("Delete the selected label"), EditorIcon("delete"));
    ResetBtn = MakeAction(this, "ResetBtn", tr("Reset"), tr("Reset the question"), scn::CommonIcon("reset"));
    AddLabel->setCheckable(true);
    SelectBtn->setCheckable(true);
    // In an exclusive group, checking one action releases the other. The group's triggered signal
    // hands the clicked action to AddLabelClick.
    LabelModeGroup = new QActionGroup(this);
    LabelModeGroup->setExclusive(true);
    LabelModeGroup->addAction(AddLabel);
    LabelModeGroup->addAction(SelectBtn);
    // setChecked emits no triggered signal, so AddLabelClick does not run at start; label mode is
    // only the initial check state.
    AddLabel->setChecked(true);

    EditBtn = MakeAction(this, "EditBtn", tr("Editor"), tr("Create or edit a question"), EditorIcon("editor32"),
                         QKeySequence(Qt::Key_F5));
    PreviewBtn = MakeAction(this, "PreviewBtn", tr("Preview"), tr("Show a preview of the question."),
                            EditorIcon("preview32"), QKeySequence(Qt::Key_F6));
    EditBtn->setCheckable(true);
    PreviewBtn->setCheckable(true);
    // The same pattern for the two view buttons: EditBtnClick receives the clicked action, and
    // Edit starts checked without running it.
    ViewGroup = new QActionGroup(this);
    ViewGroup->setExclusive(true);
    ViewGroup->addAction(EditBtn);
    ViewGroup->addAction(PreviewBtn);
    EditBtn->setChecked(true);

    // Each command's menu action and toolbar action reach the same slot, so both paths behave
    // alike.
    connect(NewFile, &QAction::triggered, this, &TEditorWindow::NewFileClick);
    connect(NewButton, &QAction::triggered, this, &TEditorWindow::NewFileClick);
    connect(OpenFile, &QAction::triggered, this, &TEditorWindow::OpenFileClick);
    connect(OpenButton, &QAction::triggered, this, &TEditorWindow::OpenFileClick);
    connect(SaveFile, &QAction::triggered, this, &TEditorWindow::SaveFileClick);
    connect(SaveButton, &QAction::triggered, this, &TEditorWindow::SaveFileClick);
    connect(SaveAs, &QAction::triggered, this, &TEditorWindow::SaveAsClick);
    connect(PrintAction, &QAction::triggered, this, &TEditorWindow::PrintClick);
    connect(PrintBtn, &QAction::triggered, this, &TEditorWindow::PrintClick);
    connect(ExitAction, &QAction::triggered, this, &TEditorWindow::ExitClick);
    connect(InsertPictureAction, &QAction::triggered, this, &TEditorWindow::InsertPictureClick);
    connect(InsertPictureButton, &QAction::triggered, this, &TEditorWindow::InsertPictureClick);
    connect(PastePictureButton, &QAction::triggered, this, &TEditorWindow::PastePictureClick);
    connect(PastePictureAction, &QAction::triggered, this, &TEditorWindow::PastePictureClick);
    connect(NewLabelAction, &QAction::triggered, this, &TEditorWindow::NewLabelClick);
    connect(EditLabelAction, &QAction::triggered, this, &TEditorWindow::EditLabelClick);
    connect(DeleteLabelAction, &QAction::triggered, this, &TEditorWindow::DeleteLabelClick);
    connect(UndoAction, &QAction::triggered, this, &TEditorWindow::UndoClick);
    connect(RedoAction, &QAction::triggered, this, &TEditorWindow::RedoClick);
    connect(UndoBtn, &QAction::triggered, this, &TEditorWindow::UndoClick);
    connect(RedoBtn, &QAction::triggered, this, &TEditorWindow::RedoClick);
    connect(FontAction, &QAction::triggered, this, &TEditorWindow::FontClick);
    connect(InstructionsAction, &QAction::triggered, this, &TEditorWindow::InstructionsClick);
    connect(MarginsAction, &QAction::triggered, this, &TEditorWindow::MarginsClick);
    connect(ResetBtn, &QAction::triggered, this, &TEditorWindow::ResetBtnClick);
    connect(EditLabelButton, &QAction::triggered, this, &TEditorWindow::EditLabelClick);
    connect(DeleteLabelButton, &QAction::triggered, this, &TEditorWindow::DeleteLabelClick);
    connect(LabelModeGroup, &QActionGroup::triggered, this, &TEditorWindow::AddLabelClick);
    connect(ViewGroup, &QActionGroup::triggered, this, &TEditorWindow::EditBtnClick);
}

void TEditorWindow::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("Menu"));
    bar->setAccessibleName(tr("Menu"));

    FileMenu = bar->addMenu(tr("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    FileMenu->addAction(NewFile);
    FileMenu->addAction(OpenFile);
    AddReopenMenu(FileMenu);
    // The first callback reports the open question's code page, or 0 when no question is loaded.
    // The second runs ReopenWithEncodingClick with the code page the user picks.
    ReopenWithEncodingMenu = new TReopenWithEncodingMenu([this] { return Question ? Question->CodePage : 0; },
                                                      [this](int codePage) { ReopenWithEncodingClick(codePage); }, this);
    FileMenu->addMenu(ReopenWithEncodingMenu);
    auto* encoding = new TEncodingMenu(this);
    connect(encoding, &TEncodingMenu::Chosen, this, &TEditorWindow::EncodingChosen);
    EncodingMenu = encoding;
    FileMenu->addMenu(EncodingMenu);
    FileMenu->addSeparator();
    FileMenu->addAction(SaveFile);
    FileMenu->addAction(SaveAs);
    FileMenu->addSeparator();
    FileMenu->addAction(PrintAction);
    FileMenu->addMenu(CreateExportMenu(this));
    // The menu creates and owns this action; unlike the others, it has no toolbar copy.
    LessonAction = FileMenu->addAction(tr("&Lesson.."));
    LessonAction->setObjectName(QStringLiteral("LessonAction"));
    LessonAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    LessonAction->setStatusTip(tr("Make or change a lesson: several questions in order, exported and printed together"));
    connect(LessonAction, &QAction::triggered, this, &TEditorWindow::ShowLessonWindow);
    FileMenu->addSeparator();
    FileMenu->addAction(ExitAction);
    // UpdateFileMenu runs each time the menu is about to open, so its entries reflect the current
    // state rather than the state at build time.
    connect(FileMenu, &QMenu::aboutToShow, this, &TEditorWindow::UpdateFileMenu);

    EditMenu = bar->addMenu(tr("&Edit"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    EditMenu->addAction(UndoAction);
    EditMenu->addAction(RedoAction);
    EditMenu->addSeparator();
    EditMenu->addAction(NewLabelAction);
    EditMenu->addAction(EditLabelAction);
    EditMenu->addAction(DeleteLabelAction);

    FormatMenu = bar->addMenu(tr("F&ormat"));
    FormatMenu->setObjectName(QStringLiteral("FormatMenu"));
    FormatMenu->addAction(FontAction);
    FormatMenu->addAction(InstructionsAction);

    PictureMenu = bar->addMenu(tr("&Picture"));
    PictureMenu->setObjectName(QStringLiteral("PictureMenu"));
    PictureMenu->addAction(InsertPictureAction);
    PictureMenu->addAction(PastePictureAction);
    PictureMenu->addAction(MarginsAction);
    // UpdatePictureMenu likewise refreshes the Picture menu before each opening.
    connect(PictureMenu, &QMenu::aboutToShow, this, &TEditorWindow::UpdatePictureMenu);

    // Added after the window's own menus, so the shell's menus follow Picture on the bar.
    AddShellMenus(); // Appearance, Language, Help
}

void TEditorWindow::CreateToolbars() {
    Toolbar = addToolBar(tr("Toolbar"));
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setAccessibleName(tr("Toolbar"));
    Toolbar->setMovable(false);
    Toolbar->setFloatable(false);
    Toolbar->setIconSize(QSize(24, 24));
    Toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar->addAction(NewButton);
    Toolbar->addAction(OpenButton);
    Toolbar->addAction(SaveButton);
    Toolbar->addAction(PrintBtn);
    Toolbar->addAction(InsertPictureButton);
    Toolbar->addAction(PastePictureButton);
    Toolbar->addAction(UndoBtn);
    Toolbar->addAction(RedoBtn);
    Toolbar->addSeparator();
    Toolbar->addAction(AddLabel);
    Toolbar->addAction(SelectBtn);
    Toolbar->addAction(EditLabelButton);
    Toolbar->addAction(DeleteLabelButton);

    // The two colour drop-downs, each holding its palette.
    auto makeColourButton = [this](const QString& name, const QString& caption, const QString& hint,
                                   const QString& motif, TColor initial, TColorPalette*& palette) {
        // One tool button per colour, whose whole face opens the drop-down (InstantPopup); it has
        // no action of its own.
        auto* button = new QToolButton(Toolbar);
        button->setObjectName(name);
        button->setText(caption);
        button->setAccessibleName(caption);
        button->setToolTip(hint);
        button->setStatusTip(hint);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setIconSize(QSize(24, 24));
        auto* menu = new QMenu(button);
        // The palette is a child of the drop-down menu and shown in it through a QWidgetAction.
        // The reference parameter stores the pointer in the member the caller names.
        palette = new TColorPalette(initial, menu);
        // Each opening calls BuildSwatches; by the palette's contract the swatches are made only
        // on the first call.
        connect(menu, &QMenu::aboutToShow, palette, &TColorPalette::BuildSwatches);
        // The palette's object name follows the button's: "ColorBtn" gives "ColorPalette", and any
        // other name gives "FillColorPalette".
        palette->setObjectName(name == QLatin1String("ColorBtn") ? QStringLiteral("ColorPalette")
                                                                   : QStringLiteral("FillColorPalette"));
        palette->setAccessibleName(tr("%1 colour").arg(caption));
        auto* holder = new QWidgetAction(menu);
        holder->setDefaultWidget(palette);
        menu->addAction(holder);
        button->setMenu(menu);
        button->setIcon(TColorPalette::ButtonIcon(motif, initial));
        TColorPalette* p = palette;
        connect(p, &TColorPalette::Chosen, menu, &QMenu::close);
        // The icon handler uses the button as its context, so it goes with the button. It is
        // connected before the window's own handlers below, so Qt runs it first on each Change and
        // the icon already shows the new colour.
        connect(p, &TColorPalette::Change, button,
                [button, p, motif] { button->setIcon(TColorPalette::ButtonIcon(motif, p->Color())); });
        Toolbar->addWidget(button);
        return button;
    };
    // Line starts black and Fill white; ButtonIcon draws each button's bar in that colour from the
    // outset.
    ColorBtn = makeColourButton(QStringLiteral("ColorBtn"), tr("Line"), tr("Line colour"),
                                QStringLiteral(":/editor/icons/line.svg"), clBlack, ColorPalette);
    FillBtn = makeColourButton(QStringLiteral("FillBtn"), tr("Fill"),
                               tr("Label background colour"), QStringLiteral(":/editor/icons/fill.svg"),
                               clWhite, FillColorPalette);
    connect(ColorPalette, &TColorPalette::Change, this, &TEditorWindow::ColorPaletteChange);
    connect(FillColorPalette, &TColorPalette::Change, this, &TEditorWindow::FillColorPaletteChange);

    Toolbar->addAction(ResetBtn);
    Toolbar->addSeparator();
    PictureSizeLabel = new QLabel(tr(" Picture size "), Toolbar);
    PictureSizeLabel->setObjectName(QStringLiteral("PictureSizeLabel"));
    Toolbar->addWidget(PictureSizeLabel);
    PictureSizeBox = new QSpinBox(Toolbar);
    PictureSizeBox->setObjectName(QStringLiteral("PictureSizeBox"));
    PictureSizeBox->setAccessibleName(tr("Picture size"));
    PictureSizeBox->setToolTip(tr("Picture size"));
    PictureSizeBox->setStatusTip(tr("Picture size"));
    // The range 5 to 100 % in steps of 5. The value is set before valueChanged is connected, so
    // PictureSizeChanged does not run at start.
    PictureSizeBox->setRange(5, 100);
    PictureSizeBox->setSingleStep(5);
    PictureSizeBox->setSuffix(QStringLiteral(" %"));
    PictureSizeBox->setValue(100);
    PictureSizeBox->setMinimumWidth(70);
    // The text cannot be typed into; the arrows (and the arrow keys) step it.
    if (auto* edit = PictureSizeBox->findChild<QLineEdit*>())
        edit->setReadOnly(true);
    // Links the label to the spin box, so the label stands for the box it names.
    PictureSizeLabel->setBuddy(PictureSizeBox);
    Toolbar->addWidget(PictureSizeBox);
    connect(PictureSizeBox, &QSpinBox::valueChanged, this, &TEditorWindow::PictureSizeChanged);

    // The side bar with the two large view buttons.
    ViewToolbar = new QToolBar(tr("View"), this);
    ViewToolbar->setObjectName(QStringLiteral("ViewToolbar"));
    ViewToolbar->setAccessibleName(tr("View"));
    ViewToolbar->setMovable(false);
    ViewToolbar->setFloatable(false);
    ViewToolbar->setIconSize(QSize(32, 32));
    ViewToolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ViewToolbar->addAction(EditBtn);
    ViewToolbar->addAction(PreviewBtn);
    // Raises the buttons Qt made for the two view actions to at least 70 by 70 pixels.
    for (QAction* a : {EditBtn, PreviewBtn})
        if (QWidget* w = ViewToolbar->widgetForAction(a))
            w->setMinimumSize(70, 70);
    addToolBar(Qt::LeftToolBarArea, ViewToolbar);
}

void TEditorWindow::CreateClientArea() {
    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    // Neither the list nor the picture side can be dragged down to nothing.
    Splitter->setChildrenCollapsible(false);

    LabelListbox = new QListWidget(Splitter);
    LabelListbox->setObjectName(QStringLiteral("LabelListbox"));
    LabelListbox->setAccessibleName(tr("Labels"));
    LabelListbox->setStatusTip(tr("Click to select a label. Double click to edit"));
    LabelListbox->setToolTip(tr("Click to select a label. Double click to edit"));
    QFont listFont(scn::TahomaFace());
    listFont.setPointSize(10);
    LabelListbox->setFont(listFont);
    LabelListbox->setItemDelegate(new TFixedHeightDelegate(LabelListbox));
    // The view may take the first item's size for all; that holds because the delegate gives every
    // item the same height.
    LabelListbox->setUniformItemSizes(true);
    LabelListbox->setMinimumWidth(60);
    // All five filters installed in this method end in eventFilter, which tells them apart by the
    // watched object.
    LabelListbox->installEventFilter(this);
    // A double click edits the selected line, also one beside the lines.
    LabelListbox->viewport()->installEventFilter(this);

    ScrollBox = new QScrollArea(Splitter);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setAccessibleName(tr("Picture area"));
    // Not resizable: LayoutPicturePanel sizes PanelHost to at least the viewport and places the
    // panel inside it, and the scroll bars follow PanelHost's size.
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PanelHost = new QWidget;
    PanelHost->setObjectName(QStringLiteral("PanelHost"));
    PicturePanel = new TPaintPanel(PanelHost);
    PicturePanel->setObjectName(QStringLiteral("PicturePanel"));
    PicturePanel->setAccessibleName(tr("Question"));
    PicturePanel->setStatusTip(tr("Click on a label to edit"));
    PicturePanel->setMouseTracking(true);
    PicturePanel->installEventFilter(this);
    ScrollBox->setWidget(PanelHost);
    ScrollBox->viewport()->installEventFilter(this); // ScrollBoxResize
    ScrollBox->installEventFilter(this);             // the arrow keys move labels
    connect(PicturePanel, &TPaintPanel::OnPaint, this, &TEditorWindow::PanelPaint);
    connect(PicturePanel, &TPaintPanel::RubberBandCancelled, this, &TEditorWindow::PanelDragCancelled);
    // The preview is answered from the keyboard as the viewer is; in the
    // editing view the panel offers no boxes and takes no keyboard focus.
    Keyboard = new scn::TAnswerKeyboard(
        PicturePanel, [this] { return Question && InPreview() ? Question.get() : nullptr; },
        [this]() -> const std::vector<TRect>& { return DisplayBoxes_; });
    // The keyboard sees the question only in the preview, and the boxes by reference to
    // DisplayBoxes_, so it always reads what the last preview paint stored. The panel starts
    // unfocusable; EditBtnClick switches it when the view changes.
    PicturePanel->setFocusPolicy(Qt::NoFocus);
    connect(Keyboard, &scn::TAnswerKeyboard::OpenWordList, this, [this](int index, QPoint point) {
        // A request outside the preview, with no question, or with an empty word menu opens
        // nothing.
        if (!Question || !InPreview() || WordMenu->isEmpty())
            return;
        // The box index and the point are stored before the menu pops up at the panel point mapped
        // to screen coordinates.
        KeyboardBox_ = index;
        LastPoint = {point.x(), point.y()};
        WordMenu->popup(PicturePanel->mapToGlobal(point));
    });

    Splitter->addWidget(LabelListbox);
    Splitter->addWidget(ScrollBox);
    // Only the picture side takes width gained or lost on resize; the list keeps its starting 150
    // pixels.
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({150, 800});
    setCentralWidget(Splitter);

    StatusLabel = new QLabel(QStringLiteral(" "), this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setAccessibleName(tr("Status"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    // Stretch 1 gives the status text the spare width. The encoding indicator is a permanent
    // widget at the right, so temporary status messages do not cover it.
    statusBar()->addWidget(StatusLabel, 1);
    EncodingStatus = new TEncodingStatus(this);
    statusBar()->addPermanentWidget(EncodingStatus);

    // ShowWordMenu runs before each opening of the word menu; the chosen entry goes to WordClick.
    connect(WordMenu, &QMenu::aboutToShow, this, &TEditorWindow::ShowWordMenu);
    connect(WordMenu, &QMenu::triggered, this, &TEditorWindow::WordClick);
}

// The desktop's own file dialogs where it offers them, Qt's elsewhere (and
// in the tests, which drive them); the font dialog is always Qt's own.
QFileDialog* TEditorWindow::OpenDlg() {
    // Made on first use and kept, so later openings reuse the same dialog with the directory and
    // filter last used.
    if (!OpenDlg_) {
        OpenDlg_ = new QFileDialog(this, tr("Open"));
        OpenDlg_->setObjectName(QStringLiteral("OpenDlg"));
        scn::PrepareFileDialog(OpenDlg_);
        OpenDlg_->setAcceptMode(QFileDialog::AcceptOpen);
        OpenDlg_->setFileMode(QFileDialog::ExistingFile);
        scn::SetFileFilters(OpenDlg_,
                            {{tr("Picture question files(*.pq)"), QStringLiteral("*.pq")}});
    }
    return OpenDlg_;
}

QFileDialog* TEditorWindow::SaveDlg() {
    if (!SaveDlg_) {
        SaveDlg_ = new QFileDialog(this, tr("Save as"));
        SaveDlg_->setObjectName(QStringLiteral("SaveDlg"));
        scn::PrepareFileDialog(SaveDlg_);
        SaveDlg_->setAcceptMode(QFileDialog::AcceptSave);
        SaveDlg_->setFileMode(QFileDialog::AnyFile);
        scn::SetFileFilters(SaveDlg_,
                            {{tr("Picture question files (*pq)"), QStringLiteral("*.pq")}});
    }
    return SaveDlg_;
}

QFileDialog* TEditorWindow::PictureDlg() {
    if (!PictureDlg_) {
        PictureDlg_ = new QFileDialog(this, tr("Insert picture"));
        PictureDlg_->setObjectName(QStringLiteral("PictureDlg"));
        scn::PrepareFileDialog(PictureDlg_);
        PictureDlg_->setAcceptMode(QFileDialog::AcceptOpen);
        PictureDlg_->setFileMode(QFileDialog::ExistingFile);
        // Every format of the picture table, all of them first.
        QList<scn::TFileFilter> filters{{tr("All pictures"), AllPicturePatterns()}};
        for (const TPictureFormat& format : PictureFormats())
            filters << scn::TFileFilter{format.Filter(), format.Patterns()};
        scn::SetFileFilters(PictureDlg_, filters);
    }
    return PictureDlg_;
}

QFontDialog* TEditorWindow::FontDlg() {
    if (!FontDlg_) {
        FontDlg_ = new QFontDialog(this);
        FontDlg_->setObjectName(QStringLiteral("FontDlg"));
        FontDlg_->setOption(QFontDialog::DontUseNativeDialog);
        // AddFontColourList runs once, when the dialog is made, not on each opening.
        AddFontColourList(FontDlg_);
    }
    return FontDlg_;
}

void TEditorWindow::CreateDialogs() {
    SamplePromptTimer = new QTimer(this);
    SamplePromptTimer->setObjectName(QStringLiteral("SamplePromptTimer"));
    // Ticks every 100 ms once started; only showEvent starts it.
    SamplePromptTimer->setInterval(100);
    SamplePromptTimer->setSingleShot(false); // it stops itself when it fires
    connect(SamplePromptTimer, &QTimer::timeout, this, &TEditorWindow::ShowSamplePrompt);
}

// ---------------------------------------------------------------- start

void TEditorWindow::FormCreate() {
    // The first question's label font is the toolkit's default (8 points,
    // the dialog face); it is written in the code page chosen for files.
    TFont firstFont;
    firstFont.Name = scn::TahomaFace();
    firstFont.Size = 8;
    // The stored code-page choice is loaded before StartUntitled reads it through
    // scn::FileCodePage.
    scn::LoadCodePageChoice(RegistryKey());
    // The document learns the panel canvas's resolution before the first question is made from it.
    Document->SetPixelsPerInch(PicturePanel->Canvas()->PixelsPerInch());
    Document->StartUntitled(firstFont, scn::FileCodePage().Number());
    // The panel is first sized to the new question's canvas; LayoutPicturePanel resizes it once
    // the window shows.
    PicturePanel->resize(Question->CanvasWidth, Question->CanvasHeight);
    ListenToDocument();
    ShowEncoding();

    UpdateTitle(FileName); // untitled and unchanged

    LoadRecentFiles();
    // Needs StatusLabel, which CreateClientArea made.
    HintStatus_ = new THintStatus(this, StatusLabel);
    SetupDocumentCommands();
    SetupHelp();
    ResetBtn->setVisible(false);

    // A stored value of the wrong type stops the rest of the reading: the
    // window still opens, on Qt's own placement and without the prompt.
    try {
        ReadSettings();
        // When no stored window state can be restored, the default placement is used.
        if (!RestoreWindowState())
            PlaceWindowDefault();
        Shown_ = false; // the show handler may now start the prompt's timer
    } catch (const ERegistryException& e) {
        Shown_ = true; // no prompt at this start
        ShowSettingsError(e.Message);
    }
}

void TEditorWindow::ShowSettingsError(const QString& message) {
    // Shown once the window is up, like the toolkit's error box.
    QTimer::singleShot(0, this, [this, message] {
        QMessageBox::critical(this, ApplicationTitle(), message);
    });
}

QString TEditorWindow::DefaultSampleDir() {
    // The sample folder under the common application-data folder, used when the ini file names
    // none.
    return GetSpecialFolder(scn::CSIDL_COMMON_APPDATA) + QStringLiteral("/Brightwell/Scenara/sample");
}

// Precedence: the ini file gives SampleDir and OpenDir, a registry OpenDir overrides the ini one,
// SaveDir comes only from the registry, and empty folders fall back to the personal folder. A
// registry exception leaves this method and is caught in FormCreate.
void TEditorWindow::ReadSettings() {
    const QString ini = scn::ProgramIniFile();
    if (QFileInfo(ini).isFile()) {
        TIniFile file(ini);
        SampleDir = file.ReadString(QStringLiteral("sample"), QStringLiteral("SampleDir"));
        OpenDir = file.ReadString(QStringLiteral("user"), QStringLiteral("OpenDir"));
    }
    if (SampleDir.isEmpty())
        SampleDir = DefaultSampleDir();
    TRegistry reg(false);
    // If the key cannot be opened, the ini values and fallbacks stand.
    if (reg.OpenKeyReadOnly(RegistryKey())) {
        if (reg.ValueExists(QStringLiteral("OpenDir")))
            OpenDir = reg.ReadString(QStringLiteral("OpenDir"));
        if (reg.ValueExists(QStringLiteral("SaveDir")))
            SaveDir = reg.ReadString(QStringLiteral("SaveDir"));
    }
    if (OpenDir.isEmpty())
        OpenDir = GetSpecialFolder(scn::CSIDL_PERSONAL);
    if (SaveDir.isEmpty())
        SaveDir = GetSpecialFolder(scn::CSIDL_PERSONAL);
}

void TEditorWindow::SaveFolders() {
    TRegistry reg;
    // The key is opened for writing, creating it if needed; if that fails, the folders are simply
    // not stored.
    if (!reg.OpenKey(RegistryKey(), true))
        return;
    try {
        reg.WriteString(QStringLiteral("OpenDir"), OpenDir);
        reg.WriteString(QStringLiteral("SaveDir"), SaveDir);
    } catch (const ERegistryException&) {
        // not stored; closing goes on
    }
}

void TEditorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shown_ is false only after settings were read without error, so the timer starts on the
    // first show at most; every show still lays out the panel.
    if (!Shown_) {
        Shown_ = true;
        SamplePromptTimer->start();
    }
    LayoutPicturePanel();
}

void TEditorWindow::OpenAtStart(const QString& fileName) {
    // The flag is set at once, so the sample prompt, whose timer fires only after the show, skips
    // itself. The file itself is opened from the event loop through RecentFileClick.
    OpenedAtStart_ = true;
    QTimer::singleShot(0, this, [this, fileName] { RecentFileClick(fileName); });
}

void TEditorWindow::ShowSamplePrompt() {
    // Stopped first: the timer repeats, and the modal prompt below runs its own event loop, in
    // which a still-running timer would call this method again.
    SamplePromptTimer->stop();
    if (OpenedAtStart_)
        return; // the user chose a question already
    try {
        if (!StartUpPromptWanted())
            return;
    } catch (const ERegistryException& e) {
        QMessageBox::critical(this, ApplicationTitle(), e.Message);
        return;
    }
    bool yes = false;
    {
        // The prompt has no parent and is destroyed at the end of this block, before the file
        // dialog opens.
        TSamplePrompt prompt(nullptr);
        prompt.setWindowTitle(tr("Sample files"));
        yes = prompt.exec() == QDialog::Accepted;
    }
    if (!yes)
        return;
    try {
        // The shared open dialog starts in the sample folder; a cancelled dialog or one with no
        // file selected opens nothing.
        OpenDlg()->setDirectory(SampleDir);
        if (OpenDlg()->exec() == QDialog::Accepted && !OpenDlg()->selectedFiles().isEmpty())
            OpenQuestionFile(OpenDlg()->selectedFiles().constFirst());
    } catch (const Exception& e) {
        QMessageBox::critical(this, ApplicationTitle(), e.Message);
    }
}

// ---------------------------------------------------------------- closing

void TEditorWindow::closeEvent(QCloseEvent* event) {
    // When FormCloseQuery declines, the event is ignored and the window stays open with nothing
    // stored.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TEditorWindow::FormClose() {
    // State is stored only on a close that goes ahead, as the last step before the window accepts
    // the event.
    SaveRecentFiles();
    SaveFolders();
    scn::SaveCodePageChoice(RegistryKey());
    SaveWindowState();
    CloseHelp();
}

// ---------------------------------------------------------------- title, layout, painting

void TEditorWindow::UpdateTitle(const QString& name) {
    // A changed document puts an asterisk after the dash. For example, a changed
    // "C:/work/birds.pq" gives the editor title followed by "- *birds.pq".
    const QString prefix = IsChanged() ? tr("\"Scenara\" Editor - *") : tr("\"Scenara\" Editor - ");
    setWindowTitle(prefix + FileNamePart(name));
}

// The view is read from the PreviewBtn check state, which ViewGroup keeps opposite to EditBtn.
bool TEditorWindow::InPreview() const { return PreviewBtn->isChecked(); }

void TEditorWindow::LayoutPicturePanel() {
    if (!Question)
        return;
    const QSize client = ScrollBox->viewport()->size();
    // The preview fits the canvas into the viewport; editing shows it at actual size.
    const TRect r = FitCanvas(InPreview() ? TCanvasFit::FitToClient : TCanvasFit::ActualSize, Question->CanvasWidth,
                              Question->CanvasHeight, client.width(), client.height());
    // A panel larger than the client area starts at the origin on that axis,
    // so that the scroll bars reach all of it.
    const int left = std::max(0, r.Left);
    const int top = std::max(0, r.Top);
    // The width and height are worked out in long long, so Right minus Left cannot overflow, and
    // clamped to at least 1 pixel. For example, if FitCanvas gives Left -100, Top 50, Right 900,
    // Bottom 550 in an 800×600 viewport, the panel goes to (0,50), 1000×500, and PanelHost to
    // 1000×600.
    const int w =
        int(std::clamp<long long>(static_cast<long long>(r.Right) - r.Left, 1, QWIDGETSIZE_MAX));
    const int h =
        int(std::clamp<long long>(static_cast<long long>(r.Bottom) - r.Top, 1, QWIDGETSIZE_MAX));
    PanelHost->resize(int(std::clamp<long long>(
                        std::max<long long>(client.width(), static_cast<long long>(left) + w), 0,
                        QWIDGETSIZE_MAX)),
                    int(std::clamp<long long>(
                        std::max<long long>(client.height(), static_cast<long long>(top) + h), 0,
                        QWIDGETSIZE_MAX)));
    PicturePanel->setGeometry(left, top, w, h);
    PicturePanel->update();
}

void TEditorWindow::PanelPaint() {
    if (!Question)
        return;
    if (InPreview()) {
        // The preview draws into the panel's own rectangle and keeps the answer boxes it returns;
        // the answer keyboard's focus mark is then drawn over the kept image.
        DisplayBoxes_ = Question->DrawInRect(*PicturePanel->Canvas(), TRect{0, 0, PicturePanel->width(), PicturePanel->height()});
        Keyboard->DrawFocusMark(PicturePanel->KeptImage());
    } else {
        Question->DrawFullSize(*PicturePanel->Canvas());
    }
    // Checked on every paint, with the question's current picture.
    DamagedNotice_.Check(this, ApplicationTitle(), Question->Picture);
}

void TEditorWindow::EditBtnClick(QAction* sender) {
    // The group has already pressed the clicked button and released the other.
    if (!Question || !sender)
        return;
    const bool preview = sender == PreviewBtn;
    // AnswerViewShown_ holds the view last applied, so clicking the button that is already down
    // changes nothing.
    if (preview == AnswerViewShown_)
        return; // already down: nothing changes
    AnswerViewShown_ = preview;
    // Boxes from the previous layout no longer match, so they and the keyboard's place are
    // cleared; the next preview paint fills them again.
    DisplayBoxes_.clear();
    Keyboard->Reset();
    KeyboardBox_ = -1;
    // The panel takes keyboard focus only in the preview, where the answer keyboard works.
    PicturePanel->setFocusPolicy(preview ? Qt::StrongFocus : Qt::NoFocus);
    PicturePanel->setStatusTip(preview ? QString() : tr("Click on a label to edit."));
    LayoutPicturePanel();
    PanelPaint();
}

// ---------------------------------------------------------------- events

bool TEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (ScrollBox && watched == ScrollBox->viewport() && event->type() == QEvent::Resize) {
        // The resize is not consumed; it continues to the base filter after the layout.
        LayoutPicturePanel(); // ScrollBoxResize
    } else if (watched == PicturePanel) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // A double click's second press is handled as a plain press. Returning true keeps every
        // handled mouse event from reaching the panel's own handlers.
        case QEvent::MouseButtonDblClick: { // the second press of a double click
            auto* m = static_cast<QMouseEvent*>(event);
            PanelMouseDown(m->button(), m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(event);
            PanelMouseMove(m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(event);
            PanelMouseUp(m->button(), m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        default:
            break;
        }
    } else if (LabelListbox && watched == LabelListbox->viewport() &&
               (event->type() == QEvent::MouseButtonPress ||
                event->type() == QEvent::MouseButtonDblClick)) {
        // A press beside the lines keeps the selected line (Qt would clear
        // it); a double click there edits it, as one on the line does.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The double click edits the selected line wherever it lands, before the on-line check
        // below.
        if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
            LabelListboxDblClick();
        // A press on a line is not consumed, so Qt selects that line as usual; only a press beside
        // the lines is stopped, after giving the list focus.
        if (!LabelListbox->indexAt(mouse->position().toPoint()).isValid()) {
            LabelListbox->setFocus(Qt::MouseFocusReason);
            return true;
        }
    } else if ((watched == LabelListbox || watched == ScrollBox) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Label moving has first claim on keys in both the list and the scroll area;
        // LabelListboxKeyDown sees a list key only when LabelKeyMove declines it.
        if (LabelKeyMove(key->key(), key->modifiers()))
            return true;
        if (watched == LabelListbox && LabelListboxKeyDown(key->key()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
