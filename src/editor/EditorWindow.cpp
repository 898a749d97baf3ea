#include "EditorWindow.h"

#include "ColorPalette.h"
#include "ExportMenu.h"
#include "SamplePrompt.h"

#include "common/AboutBox.h"
#include "common/AnswerKeyboard.h"
#include "common/AppearanceMenu.h"
#include "common/EncodingMenus.h"
#include "common/CommonUi.h"
#include "common/FileDialogs.h"
#include "common/HelpWindow.h"
#include "common/HintStatus.h"
#include "common/LanguageMenu.h"
#include "common/PaintPanel.h"
#include "common/RecentFiles.h"
#include "common/SkinManager.h"
#include "common/WindowPlacement.h"
#include "settings/AppPaths.h"
#include "settings/IniFile.h"
#include "picture/PictureFormats.h"
#include "settings/Registry.h"
#include "platform/Rounding.h"
#include "settings/SpecialFolders.h"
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

static void InitEditorResources() { Q_INIT_RESOURCE(editor); }

namespace {

QIcon EditorIcon(const QString& name) { return QIcon(QStringLiteral(":/editor/icons/%1.svg").arg(name)); }

// Every line of the label list is 16 pixels high. The line holding the
// keyboard is outlined in the highlight colour while the list has the
// focus, whatever the skin, so that a keyboard user sees where the arrow
// keys act (the style alone shows it only after Tab, and faintly).
class TFixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(16);
        return s;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (!(option.state & QStyle::State_HasFocus))
            return;
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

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
    const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return path.mid(cut + 1);
}

} // namespace

TEditorWindow::TEditorWindow(QWidget* parent)
    : QMainWindow(parent), Document(new TQuestionDocument(this)), Question(Document->Held()),
      DocumentState(Document->State()), FileName(Document->FileName()), UndoStack(Document->UndoStack()) {
    setObjectName(QStringLiteral("PQFrm"));
    static const bool resourcesReady = [] {
        InitEditorResources();
        scn::InitCommonUi();
        return true;
    }();
    Q_UNUSED(resourcesReady);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("scenara-labelauth"), EditorIcon(QStringLiteral("editor32"))));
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
    Document->disconnect(this);
    delete Document;
}

// ---------------------------------------------------------------- building

void TEditorWindow::CreateActions() {
    NewFile = MakeAction(this, "NewFile", tr("New"), tr("Start a new blank question"), EditorIcon("new"), QKeySequence::New);
    OpenFile = MakeAction(this, "OpenFile", tr("Open.."), tr("Open a question file"), scn::CommonIcon("open"),
                          QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveFile = MakeAction(this, "SaveFile", tr("Save"), tr("Save the current question"), EditorIcon("save"),
                          QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs = MakeAction(this, "SaveAs", tr("Save as.."), tr("Save the question under a new name"), EditorIcon("saveas"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Print1 = MakeAction(this, "Print1", tr("Print.."), tr("Print a worksheet of the question"), EditorIcon("print"),
                        QKeySequence(Qt::CTRL | Qt::Key_P));
    Exit1 = MakeAction(this, "Exit1", tr("Exit"), tr("Leave the program"), scn::CommonIcon("exit"),
                       QKeySequence(Qt::CTRL | Qt::Key_Q));
    Undo1 = MakeAction(this, "Undo1", tr("Undo"), tr("Undo the last change"), EditorIcon("undo"),
                       QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = MakeAction(this, "Redo1", tr("Redo"), tr("Do the last undone change again"), EditorIcon("redo"));
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    NewLabel1 = MakeAction(this, "NewLabel1", tr("New label.."),
                           tr("Add a label at the picture's centre and type its word"), EditorIcon("label"),
                           QKeySequence(Qt::CTRL | Qt::Key_L));
    EditLabel1 = MakeAction(this, "EditLabel1", tr("Edit label.."), tr("Edit the selected label text"),
                            EditorIcon("edit"), QKeySequence(Qt::Key_F2));
    DeleteLabel1 = MakeAction(this, "DeleteLabel1", tr("Delete label"), tr("Delete the selected label"),
                              EditorIcon("delete"));
    PastePic1 = MakeAction(this, "PastePic1", tr("Paste picture"), tr("Paste a picture"), EditorIcon("paste"),
                           QKeySequence::Paste);
    Font1 = MakeAction(this, "Font1", tr("Font"), tr("Choose the label font"), EditorIcon("font"));
    Text1 = MakeAction(this, "Text1", tr("Instructions text.."), tr("Edit the instructions shown above the picture"),
                       EditorIcon("text"));
    AddPic1 = MakeAction(this, "AddPic1", tr("Insert picture"), tr("Add a picture"), EditorIcon("addpic"));
    Borders1 = MakeAction(this, "Borders1", tr("Margins.."), tr("Set the margins around the picture"), EditorIcon("margins"));
    Contents1 = MakeAction(this, "Contents1", tr("Contents.."), tr("Show the contents of the help"),
                           scn::CommonIcon("contents"), QKeySequence::HelpContents);
    SearchHelp1 = MakeAction(this, "SearchHelp1", tr("Search for help on.."), tr("Search the help index"),
                             scn::CommonIcon("search"));
    About1 = MakeAction(this, "About1", tr("About.."), tr("About this program"), scn::CommonIcon("about"));

    // Toolbar buttons: their own actions, with the captions and hints of the bar.
    Filenew = MakeAction(this, "Filenew", tr("New"), tr("Start a new blank question"), EditorIcon("new"));
    FileOpen2 = MakeAction(this, "FileOpen2", tr("Open"), tr("Open a question file"), scn::CommonIcon("open"));
    FileSave = MakeAction(this, "FileSave", tr("Save"), tr("Save the current question"), EditorIcon("save"));
    PrintBtn = MakeAction(this, "PrintBtn", tr("Print"), tr("Print"), EditorIcon("print"));
    AddPic = MakeAction(this, "AddPic", tr("Add"), tr("Add a picture"), EditorIcon("addpic"));
    PastePic = MakeAction(this, "PastePic", tr("Paste"), tr("Paste a picture"), EditorIcon("paste"));
    UndoBtn = MakeAction(this, "UndoBtn", tr("Undo"), tr("Undo the last change"), EditorIcon("undo"));
    RedoBtn = MakeAction(this, "RedoBtn", tr("Redo"), tr("Do the last undone change again"), EditorIcon("redo"));
    AddLabel = MakeAction(this, "AddLabel", tr("Label"), tr("Add a label"), EditorIcon("label"));
    SelectBtn = MakeAction(this, "SelectBtn", tr("Select"), tr("Select and move labels"), EditorIcon("select"));
    EdLabel = MakeAction(this, "EdLabel", tr("Edit"), tr("Edit the selected label text"), EditorIcon("edit"));
    DelLabel = MakeAction(this, "DelLabel", tr("Delete"), tr("Delete the selected label"), EditorIcon("delete"));
    ResetBtn = MakeAction(this, "ResetBtn", tr("Reset"), tr("Reset the question"), scn::CommonIcon("reset"));
    AddLabel->setCheckable(true);
    SelectBtn->setCheckable(true);
    LabelModeGroup = new QActionGroup(this);
    LabelModeGroup->setExclusive(true);
    LabelModeGroup->addAction(AddLabel);
    LabelModeGroup->addAction(SelectBtn);
    AddLabel->setChecked(true);

    EditBtn = MakeAction(this, "EditBtn", tr("Editor"), tr("Create or edit a question"), EditorIcon("editor32"),
                         QKeySequence(Qt::Key_F5));
    PreviewBtn = MakeAction(this, "PreviewBtn", tr("Preview"), tr("Show a preview of the question."),
                            EditorIcon("preview32"), QKeySequence(Qt::Key_F6));
    EditBtn->setCheckable(true);
    PreviewBtn->setCheckable(true);
    ViewGroup = new QActionGroup(this);
    ViewGroup->setExclusive(true);
    ViewGroup->addAction(EditBtn);
    ViewGroup->addAction(PreviewBtn);
    EditBtn->setChecked(true);

    connect(NewFile, &QAction::triggered, this, &TEditorWindow::NewFileClick);
    connect(Filenew, &QAction::triggered, this, &TEditorWindow::NewFileClick);
    connect(OpenFile, &QAction::triggered, this, &TEditorWindow::OpenFileClick);
    connect(FileOpen2, &QAction::triggered, this, &TEditorWindow::OpenFileClick);
    connect(SaveFile, &QAction::triggered, this, &TEditorWindow::SaveFileClick);
    connect(FileSave, &QAction::triggered, this, &TEditorWindow::SaveFileClick);
    connect(SaveAs, &QAction::triggered, this, &TEditorWindow::SaveAsClick);
    connect(Print1, &QAction::triggered, this, &TEditorWindow::Print1Click);
    connect(PrintBtn, &QAction::triggered, this, &TEditorWindow::Print1Click);
    connect(Exit1, &QAction::triggered, this, &TEditorWindow::Exit1Click);
    connect(AddPic1, &QAction::triggered, this, &TEditorWindow::AddPicClick);
    connect(AddPic, &QAction::triggered, this, &TEditorWindow::AddPicClick);
    connect(PastePic, &QAction::triggered, this, &TEditorWindow::PastePicClick);
    connect(PastePic1, &QAction::triggered, this, &TEditorWindow::PastePicClick);
    connect(NewLabel1, &QAction::triggered, this, &TEditorWindow::NewLabelClick);
    connect(EditLabel1, &QAction::triggered, this, &TEditorWindow::EdLabelClick);
    connect(DeleteLabel1, &QAction::triggered, this, &TEditorWindow::DelLabelClick);
    connect(Undo1, &QAction::triggered, this, &TEditorWindow::Undo1Click);
    connect(Redo1, &QAction::triggered, this, &TEditorWindow::Redo1Click);
    connect(UndoBtn, &QAction::triggered, this, &TEditorWindow::Undo1Click);
    connect(RedoBtn, &QAction::triggered, this, &TEditorWindow::Redo1Click);
    connect(Font1, &QAction::triggered, this, &TEditorWindow::Font1Click);
    connect(Text1, &QAction::triggered, this, &TEditorWindow::Text1Click);
    connect(Borders1, &QAction::triggered, this, &TEditorWindow::Borders1Click);
    connect(Contents1, &QAction::triggered, this, &TEditorWindow::Contents1Click);
    connect(SearchHelp1, &QAction::triggered, this, &TEditorWindow::SearchHelp1Click);
    connect(About1, &QAction::triggered, this, &TEditorWindow::About1Click);
    connect(ResetBtn, &QAction::triggered, this, &TEditorWindow::ResetBtnClick);
    connect(EdLabel, &QAction::triggered, this, &TEditorWindow::EdLabelClick);
    connect(DelLabel, &QAction::triggered, this, &TEditorWindow::DelLabelClick);
    connect(LabelModeGroup, &QActionGroup::triggered, this, &TEditorWindow::AddLabelClick);
    connect(ViewGroup, &QActionGroup::triggered, this, &TEditorWindow::EditBtnClick);
}

void TEditorWindow::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("Menu"));
    bar->setAccessibleName(tr("Menu"));

    File1 = bar->addMenu(tr("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    File1->addAction(NewFile);
    File1->addAction(OpenFile);
    Reopen1 = File1->addMenu(scn::CommonIcon("reopen"), tr("Re-open.."));
    Reopen1->setObjectName(QStringLiteral("Reopen1"));
    Reopen1->menuAction()->setStatusTip(tr("Open one of the files used last"));
    MRUList = new TRecentFiles(Reopen1, this);
    connect(MRUList, &TRecentFiles::Click, this, &TEditorWindow::MRUListClick);
    ReopenWithEncoding1 = new TReopenWithEncodingMenu([this] { return Question ? Question->CodePage : 0; },
                                                      [this](int codePage) { ReopenWithEncodingClick(codePage); }, this);
    File1->addMenu(ReopenWithEncoding1);
    auto* encoding = new TEncodingMenu(this);
    connect(encoding, &TEncodingMenu::Chosen, this, &TEditorWindow::EncodingChosen);
    Encoding1 = encoding;
    File1->addMenu(Encoding1);
    File1->addSeparator();
    File1->addAction(SaveFile);
    File1->addAction(SaveAs);
    File1->addSeparator();
    File1->addAction(Print1);
    File1->addMenu(CreateExportMenu(this));
    LessonAction = File1->addAction(tr("&Lesson.."));
    LessonAction->setObjectName(QStringLiteral("LessonAction"));
    LessonAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    LessonAction->setStatusTip(tr("Make or change a lesson: several questions in order, exported and printed together"));
    connect(LessonAction, &QAction::triggered, this, &TEditorWindow::ShowLessonWindow);
    File1->addSeparator();
    File1->addAction(Exit1);
    connect(File1, &QMenu::aboutToShow, this, &TEditorWindow::File1Click);

    Edit1 = bar->addMenu(tr("&Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->addAction(Undo1);
    Edit1->addAction(Redo1);
    Edit1->addSeparator();
    Edit1->addAction(NewLabel1);
    Edit1->addAction(EditLabel1);
    Edit1->addAction(DeleteLabel1);

    Format1 = bar->addMenu(tr("F&ormat"));
    Format1->setObjectName(QStringLiteral("Format1"));
    Format1->addAction(Font1);
    Format1->addAction(Text1);

    Picture1 = bar->addMenu(tr("&Picture"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->addAction(AddPic1);
    Picture1->addAction(PastePic1);
    Picture1->addAction(Borders1);
    connect(Picture1, &QMenu::aboutToShow, this, &TEditorWindow::Picture1Click);

    Appearance1 = new TAppearanceMenu(this);
    bar->addMenu(Appearance1);
    Language1 = new TLanguageMenu(RegistryKey(), ApplicationTitle(), this);
    bar->addMenu(Language1);

    Help1 = bar->addMenu(tr("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Help1->addAction(Contents1);
    Help1->addAction(SearchHelp1);
    Help1->addSeparator();
    Help1->addAction(About1);
}

void TEditorWindow::CreateToolbars() {
    Toolbar = addToolBar(tr("Toolbar"));
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setAccessibleName(tr("Toolbar"));
    Toolbar->setMovable(false);
    Toolbar->setFloatable(false);
    Toolbar->setIconSize(QSize(24, 24));
    Toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar->addAction(Filenew);
    Toolbar->addAction(FileOpen2);
    Toolbar->addAction(FileSave);
    Toolbar->addAction(PrintBtn);
    Toolbar->addAction(AddPic);
    Toolbar->addAction(PastePic);
    Toolbar->addAction(UndoBtn);
    Toolbar->addAction(RedoBtn);
    Toolbar->addSeparator();
    Toolbar->addAction(AddLabel);
    Toolbar->addAction(SelectBtn);
    Toolbar->addAction(EdLabel);
    Toolbar->addAction(DelLabel);

    // The two colour drop-downs, each holding its palette.
    auto makeColourButton = [this](const QString& name, const QString& caption, const QString& hint,
                                   const QString& motif, TColor initial, TColorPalette*& palette) {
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
        palette = new TColorPalette(initial, menu);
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
        connect(p, &TColorPalette::Change, button,
                [button, p, motif] { button->setIcon(TColorPalette::ButtonIcon(motif, p->Color())); });
        Toolbar->addWidget(button);
        return button;
    };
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
    ResizeUpDn = new QSpinBox(Toolbar);
    ResizeUpDn->setObjectName(QStringLiteral("ResizeUpDn"));
    ResizeUpDn->setAccessibleName(tr("Picture size"));
    ResizeUpDn->setToolTip(tr("Picture size"));
    ResizeUpDn->setStatusTip(tr("Picture size"));
    ResizeUpDn->setRange(5, 100);
    ResizeUpDn->setSingleStep(5);
    ResizeUpDn->setSuffix(QStringLiteral(" %"));
    ResizeUpDn->setValue(100);
    ResizeUpDn->setMinimumWidth(70);
    // The text cannot be typed into; the arrows (and the arrow keys) step it.
    if (auto* edit = ResizeUpDn->findChild<QLineEdit*>())
        edit->setReadOnly(true);
    PictureSizeLabel->setBuddy(ResizeUpDn);
    Toolbar->addWidget(ResizeUpDn);
    connect(ResizeUpDn, &QSpinBox::valueChanged, this, &TEditorWindow::ResizeUpDnValueChanged);

    // The side bar with the two large view buttons.
    TBXToolbar2 = new QToolBar(tr("View"), this);
    TBXToolbar2->setObjectName(QStringLiteral("TBXToolbar2"));
    TBXToolbar2->setAccessibleName(tr("View"));
    TBXToolbar2->setMovable(false);
    TBXToolbar2->setFloatable(false);
    TBXToolbar2->setIconSize(QSize(32, 32));
    TBXToolbar2->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    TBXToolbar2->addAction(EditBtn);
    TBXToolbar2->addAction(PreviewBtn);
    for (QAction* a : {EditBtn, PreviewBtn})
        if (QWidget* w = TBXToolbar2->widgetForAction(a))
            w->setMinimumSize(70, 70);
    addToolBar(Qt::LeftToolBarArea, TBXToolbar2);
}

void TEditorWindow::CreateClientArea() {
    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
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
    LabelListbox->setUniformItemSizes(true);
    LabelListbox->setMinimumWidth(60);
    LabelListbox->installEventFilter(this);
    // A double click edits the selected line, also one beside the lines.
    LabelListbox->viewport()->installEventFilter(this);

    ScrollBox = new QScrollArea(Splitter);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setAccessibleName(tr("Picture area"));
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PicHost = new QWidget;
    PicHost->setObjectName(QStringLiteral("PicHost"));
    Pic = new TPaintPanel(PicHost);
    Pic->setObjectName(QStringLiteral("Pic"));
    Pic->setAccessibleName(tr("Question"));
    Pic->setStatusTip(tr("Click on a label to edit"));
    Pic->setMouseTracking(true);
    Pic->installEventFilter(this);
    ScrollBox->setWidget(PicHost);
    ScrollBox->viewport()->installEventFilter(this); // ScrollBoxResize
    ScrollBox->installEventFilter(this);             // the arrow keys move labels
    connect(Pic, &TPaintPanel::OnPaint, this, &TEditorWindow::PicPaint);
    connect(Pic, &TPaintPanel::RubberBandCancelled, this, &TEditorWindow::PicDragCancelled);
    // The preview is answered from the keyboard as the viewer is; in the
    // editing view the panel offers no boxes and takes no keyboard focus.
    Keyboard = new scn::TAnswerKeyboard(
        Pic, [this] { return Question && InPreview() ? Question.get() : nullptr; },
        [this]() -> const std::vector<TRect>& { return DisplayBoxes_; });
    Pic->setFocusPolicy(Qt::NoFocus);
    connect(Keyboard, &scn::TAnswerKeyboard::OpenWordList, this, [this](int index, QPoint point) {
        if (!Question || !InPreview() || WordsPUM->isEmpty())
            return;
        KeyboardBox_ = index;
        LastPoint = {point.x(), point.y()};
        WordsPUM->popup(Pic->mapToGlobal(point));
    });

    Splitter->addWidget(LabelListbox);
    Splitter->addWidget(ScrollBox);
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({150, 800});
    setCentralWidget(Splitter);

    StatusLabel = new QLabel(QStringLiteral(" "), this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setAccessibleName(tr("Status"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(StatusLabel, 1);
    EncodingStatus = new TEncodingStatus(this);
    statusBar()->addPermanentWidget(EncodingStatus);

    WordsPUM = new QMenu(this);
    WordsPUM->setObjectName(QStringLiteral("WordsPUM"));
    WordsPUM->setAccessibleName(tr("Words"));
    connect(WordsPUM, &QMenu::aboutToShow, this, &TEditorWindow::WordsPUMPopup);
    connect(WordsPUM, &QMenu::triggered, this, &TEditorWindow::WordClick);
}

// The desktop's own file dialogs where it offers them, Qt's elsewhere (and
// in the tests, which drive them); the font dialog is always Qt's own.
QFileDialog* TEditorWindow::OpenDlg() {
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

QFileDialog* TEditorWindow::PicDlg() {
    if (!PicDlg_) {
        PicDlg_ = new QFileDialog(this, tr("Insert picture"));
        PicDlg_->setObjectName(QStringLiteral("PicDlg"));
        scn::PrepareFileDialog(PicDlg_);
        PicDlg_->setAcceptMode(QFileDialog::AcceptOpen);
        PicDlg_->setFileMode(QFileDialog::ExistingFile);
        // Every format of the picture table, all of them first.
        QList<scn::TFileFilter> filters{{tr("All pictures"), AllPicturePatterns()}};
        for (const TPictureFormat& format : PictureFormats())
            filters << scn::TFileFilter{format.Filter(), format.Patterns()};
        scn::SetFileFilters(PicDlg_, filters);
    }
    return PicDlg_;
}

QFontDialog* TEditorWindow::FontDlg() {
    if (!FontDlg_) {
        FontDlg_ = new QFontDialog(this);
        FontDlg_->setObjectName(QStringLiteral("FontDlg"));
        FontDlg_->setOption(QFontDialog::DontUseNativeDialog);
        AddFontColourList(FontDlg_);
    }
    return FontDlg_;
}

void TEditorWindow::CreateDialogs() {
    HelpRouter1 = new THelpRouter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer1->setSingleShot(false); // it stops itself when it fires
    connect(Timer1, &QTimer::timeout, this, &TEditorWindow::Timer1Timer);
}

// ---------------------------------------------------------------- start

void TEditorWindow::FormCreate() {
    // The first question's label font is the toolkit's default (8 points,
    // the dialog face).
    Question->LabelFont = TFont{};
    Question->LabelFont.Name = scn::TahomaFace();
    Question->LabelFont.Size = 8;
    // The code page of files comes first: the untitled question takes it.
    scn::LoadCodePageChoice(RegistryKey());
    Question->CodePage = scn::FileCodePage().Number();
    Document->SetPixelsPerInch(Pic->Canvas()->PixelsPerInch());
    Pic->resize(Question->CanvasWidth, Question->CanvasHeight);
    ListenToDocument();
    ShowEncoding();

    UpdateTitle(FileName); // untitled and unchanged

    LoadRecentFiles();
    HintStatus_ = new THintStatus(this, StatusLabel);
    SetupDocumentCommands();
    SetupHelp();
    ResetBtn->setVisible(false);

    // A stored value of the wrong type stops the rest of the reading: the
    // window still opens, on Qt's own placement and without the prompt.
    try {
        ReadSettings();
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
    return GetSpecialFolder(scn::CSIDL_COMMON_APPDATA) + QStringLiteral("/Brightwell/Scenara/sample");
}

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

bool TEditorWindow::RestoreWindowState() { return scn::RestoreWindowState(this, RegistryKey()); }

void TEditorWindow::PlaceWindowDefault() { scn::PlaceWindowDefault(this); }

void TEditorWindow::LoadRecentFiles() { MRUList->LoadFromRegistry(RegistryKey()); }

void TEditorWindow::SaveRecentFiles() { MRUList->SaveToRegistry(RegistryKey()); }

void TEditorWindow::SaveFolders() {
    TRegistry reg;
    if (!reg.OpenKey(RegistryKey(), true))
        return;
    try {
        reg.WriteString(QStringLiteral("OpenDir"), OpenDir);
        reg.WriteString(QStringLiteral("SaveDir"), SaveDir);
    } catch (const ERegistryException&) {
        // not stored; closing goes on
    }
}

void TEditorWindow::SaveWindowState() { scn::SaveWindowState(this, RegistryKey()); }

void TEditorWindow::SetupHelp() {
    HelpRouter1->SetHelpFolder(scn::ProgramFile(QStringLiteral("Help/LabelAuthor")),
                               tr("\"Scenara\" Editor Help"));
    const bool available = HelpRouter1->Available();
    Contents1->setEnabled(available);
    SearchHelp1->setEnabled(available);
}

void TEditorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!Shown_) {
        Shown_ = true;
        Timer1->start();
    }
    LayoutPicturePanel();
}

void TEditorWindow::OpenAtStart(const QString& fileName) {
    OpenedAtStart_ = true;
    QTimer::singleShot(0, this, [this, fileName] { MRUListClick(fileName); });
}

void TEditorWindow::Timer1Timer() {
    Timer1->stop();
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
        TSamplePrompt prompt(nullptr);
        prompt.setWindowTitle(tr("Sample files"));
        yes = prompt.exec() == QDialog::Accepted;
    }
    if (!yes)
        return;
    try {
        OpenDlg()->setDirectory(SampleDir);
        if (OpenDlg()->exec() == QDialog::Accepted && !OpenDlg()->selectedFiles().isEmpty())
            OpenQuestionFile(OpenDlg()->selectedFiles().constFirst());
    } catch (const Exception& e) {
        QMessageBox::critical(this, ApplicationTitle(), e.Message);
    }
}

// ---------------------------------------------------------------- closing

void TEditorWindow::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TEditorWindow::FormClose() {
    SaveRecentFiles();
    SaveFolders();
    scn::SaveCodePageChoice(RegistryKey());
    SaveWindowState();
    if (HelpRouter1->Window())
        HelpRouter1->Window()->close();
}

// ---------------------------------------------------------------- title, layout, painting

void TEditorWindow::UpdateTitle(const QString& name) {
    const QString prefix = IsChanged() ? tr("\"Scenara\" Editor - *") : tr("\"Scenara\" Editor - ");
    setWindowTitle(prefix + FileNamePart(name));
}

bool TEditorWindow::InPreview() const { return PreviewBtn->isChecked(); }

TRect TEditorWindow::PanelRect(bool preview, int canvasWidth, int canvasHeight, int clientWidth, int clientHeight) {
    TRect r{0, 0, canvasWidth, canvasHeight};
    if (preview) {
        // The canvas's shape, as large as the client area allows.
        const float x = canvasHeight != 0 ? float(canvasWidth) / float(canvasHeight) : 1.0f;
        int w = scn::RoundHalfEven(float(clientHeight) * x);
        int h = clientHeight;
        if (w > clientWidth) {
            w = clientWidth;
            h = x != 0.0f ? scn::RoundHalfEven(float(clientWidth) / x) : clientHeight;
        }
        r = {0, 0, w, h};
    }
    // In 64 bits and clamped: a canvas from a file can be as wide as the
    // 32-bit range.
    const long long dx =
        (static_cast<long long>(clientWidth) - r.Right) / 2; // truncated toward zero
    const long long dy = (static_cast<long long>(clientHeight) - r.Bottom) / 2;
    const auto edge = [](long long v) {
        return int(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    };
    return {edge(r.Left + dx), edge(r.Top + dy), edge(r.Right + dx), edge(r.Bottom + dy)};
}

void TEditorWindow::LayoutPicturePanel() {
    if (!Question)
        return;
    const QSize client = ScrollBox->viewport()->size();
    const TRect r = PanelRect(InPreview(), Question->CanvasWidth, Question->CanvasHeight, client.width(),
                              client.height());
    // A panel larger than the client area starts at the origin on that axis,
    // so that the scroll bars reach all of it.
    const int left = std::max(0, r.Left);
    const int top = std::max(0, r.Top);
    const int w =
        int(std::clamp<long long>(static_cast<long long>(r.Right) - r.Left, 1, QWIDGETSIZE_MAX));
    const int h =
        int(std::clamp<long long>(static_cast<long long>(r.Bottom) - r.Top, 1, QWIDGETSIZE_MAX));
    PicHost->resize(int(std::clamp<long long>(
                        std::max<long long>(client.width(), static_cast<long long>(left) + w), 0,
                        QWIDGETSIZE_MAX)),
                    int(std::clamp<long long>(
                        std::max<long long>(client.height(), static_cast<long long>(top) + h), 0,
                        QWIDGETSIZE_MAX)));
    Pic->setGeometry(left, top, w, h);
    Pic->update();
}

void TEditorWindow::PicPaint() {
    if (!Question)
        return;
    if (InPreview()) {
        DisplayBoxes_ = Question->DrawInRect(*Pic->Canvas(), TRect{0, 0, Pic->width(), Pic->height()});
        Keyboard->DrawFocusMark(Pic->KeptImage());
    } else {
        Question->DrawFullSize(*Pic->Canvas());
    }
    DamagedNotice_.Check(this, ApplicationTitle(), Question->Picture);
}

void TEditorWindow::EditBtnClick(QAction* sender) {
    // The group has already pressed the clicked button and released the other.
    if (!Question || !sender)
        return;
    const bool preview = sender == PreviewBtn;
    if (preview == AnswerViewShown_)
        return; // already down: nothing changes
    AnswerViewShown_ = preview;
    DisplayBoxes_.clear();
    Keyboard->Reset();
    KeyboardBox_ = -1;
    Pic->setFocusPolicy(preview ? Qt::StrongFocus : Qt::NoFocus);
    Pic->setStatusTip(preview ? QString() : tr("Click on a label to edit."));
    LayoutPicturePanel();
    PicPaint();
}

// ---------------------------------------------------------------- events

bool TEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (ScrollBox && watched == ScrollBox->viewport() && event->type() == QEvent::Resize) {
        LayoutPicturePanel(); // ScrollBoxResize
    } else if (watched == Pic) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: { // the second press of a double click
            auto* m = static_cast<QMouseEvent*>(event);
            PicMouseDown(m->button(), m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(event);
            PicMouseMove(m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(event);
            PicMouseUp(m->button(), m->position().toPoint().x(), m->position().toPoint().y());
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
        if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
            LabelListboxDblClick();
        if (!LabelListbox->indexAt(mouse->position().toPoint()).isValid()) {
            LabelListbox->setFocus(Qt::MouseFocusReason);
            return true;
        }
    } else if ((watched == LabelListbox || watched == ScrollBox) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (LabelKeyMove(key->key(), key->modifiers()))
            return true;
        if (watched == LabelListbox && LabelListboxKeyDown(key->key()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- help, About

void TEditorWindow::Contents1Click() { HelpRouter1->ShowContents(); }

void TEditorWindow::SearchHelp1Click() { HelpRouter1->ShowIndex(QString()); }

void TEditorWindow::About1Click() {
    // The program's own file version, as its version resource would give it.
    TAboutBox about(nullptr, scn::ProgramFile(QStringLiteral("Media/SCN.png")), QStringLiteral(LABELAUTH_VERSION));
    about.move(geometry().center() - about.rect().center());
    about.exec();
}
