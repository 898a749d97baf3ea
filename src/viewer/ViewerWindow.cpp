// LabelPlay's main window.

#include "ViewerWindow.h"

#include "common/AnswerKeyboard.h"
#include "common/EncodingMenus.h"
#include "common/FileDialogs.h"
#include "common/HintStatus.h"
#include "common/RecentFiles.h"
#include "common/WordMenu.h"
#include "questions/AnswerProgress.h"
#include "questions/CanvasFit.h"
#include "settings/AppPaths.h"
#include "settings/IniFile.h"
#include "settings/Registry.h"
#include "settings/SpecialFolders.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <cmath>

namespace {

constexpr int kDesignedClientWidth = 680;
constexpr int kDesignedClientHeight = 444;

// A file the viewer opens from a drop: a question or a lesson.
bool IsOpenableFile(const QUrl& url) {
    if (!url.isLocalFile())
        return false;
    const QString file = url.toLocalFile();
    return file.endsWith(QLatin1String(".pq"), Qt::CaseInsensitive) || TLesson::IsLessonFile(file);
}

QStringList OpenableFiles(const QList<QUrl>& urls) {
    QStringList files;
    for (const QUrl& url : urls)
        if (IsOpenableFile(url))
            files << QDir::toNativeSeparators(url.toLocalFile());
    return files;
}

QString ErrorText(const std::exception& e) {
    if (const auto* own = dynamic_cast<const Exception*>(&e))
        return own->Message;
    return QString::fromLocal8Bit(e.what());
}

// How the viewer describes itself to the window shell.
TProgramDescription ViewerDescription() {
    return {QString::fromLatin1(kViewerKey),
            TViewerWindow::tr(kViewerTitle),
            QStringLiteral("Help/LabelPlay"),
            TViewerWindow::tr("LabelPlay Help"),
            QStringLiteral("Media/SCNviewer.png"),
            QStringLiteral(LABELPLAY_VERSION)};
}

} // namespace

TViewerWindow::TViewerWindow(const QStringList& args, QWidget* parent)
    : TMainWindowShell(ViewerDescription(), parent) {
    // The window's own font; the word list's sizes are relative to it.
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    windowFont.setPointSize(8);
    setFont(windowFont);
    CreateControls();
    resize(kDesignedClientWidth, kDesignedClientHeight);

    // The code page of files, before any file is read.
    scn::LoadCodePageChoice(QString::fromLatin1(kViewerKey));

    // 1. The question, laid out for the panel's screen, sized to the panel.
    Question = std::make_unique<TQuestion>();
    Question->Ppi = PicturePanel->Canvas()->PixelsPerInch();
    Question->CanvasWidth = PicturePanel->width();
    Question->CanvasHeight = PicturePanel->height();

    // 2.-4.
    LoadRecentFiles();
    SetupHelp();
    UpdateCommandStates();

    // 5. The caption never changes; it does not show the file's name.
    setWindowTitle(QStringLiteral("\"Scenara\""));

    // 6.-7. A missing file opens nothing and says nothing; a bad one says
    // why, and start-up goes on. Several files that each exist (the desktop
    // opening a selection) are one lesson.
    const QString name = CommandLineFileName(args);
    if (!name.isEmpty() && QFileInfo(name).isFile()) {
        OpenFiles({name});
    } else if (args.size() > 1 &&
               std::all_of(args.begin(), args.end(), [](const QString& a) { return QFileInfo(a).isFile(); })) {
        OpenFiles(args);
    }

    // 8.
    if (!LoadSettings())
        PlaceWindowDefault();
    // The saved window state says nothing about the lesson bar: it shows
    // only while a lesson is open.
    LessonBar->setVisible(!Lesson_.empty());
    // The keys of keyboard answering work at once.
    PicturePanel->setFocus();
}

TViewerWindow::~TViewerWindow() {
    // The question goes first, then the settings are saved.
    Question.reset();
    SaveRecentFiles();
    SaveSettings();
}

void TViewerWindow::CreateControls() {
    // Menus.
    FileMenu = menuBar()->addMenu(tr("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    OpenFile = FileMenu->addAction(tr("Open.."));
    OpenFile->setObjectName(QStringLiteral("OpenFile"));
    OpenFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    OpenFile->setStatusTip(tr("Open a question file"));
    OpenFile->setIcon(QIcon(QStringLiteral(":/common/icons/open.svg")));
    connect(OpenFile, &QAction::triggered, this, &TViewerWindow::OpenFileClick);
    AddReopenMenu(FileMenu);
    ReopenWithEncodingMenu = new TReopenWithEncodingMenu(
        [this] { return OpenedFile_.isEmpty() ? 0 : Question->CodePage; },
        [this](int codePage) {
            if (!OpenedFile_.isEmpty())
                OpenWithErrorBox(OpenedFile_, codePage);
        },
        this);
    FileMenu->addMenu(ReopenWithEncodingMenu);
    FileMenu->addMenu(new TEncodingMenu(this));
    connect(FileMenu, &QMenu::aboutToShow, this, [this] { ReopenWithEncodingMenu->setEnabled(!OpenedFile_.isEmpty()); });
    FileMenu->addSeparator();
    ExitAction = FileMenu->addAction(tr("Exit"));
    ExitAction->setObjectName(QStringLiteral("ExitAction"));
    ExitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ExitAction->setIcon(QIcon(QStringLiteral(":/common/icons/exit.svg")));
    connect(ExitAction, &QAction::triggered, this, &QWidget::close);

    AddShellMenus(); // Appearance, Language, Help

    // The lesson: moving between its questions and emptying all of them.
    LessonMenu = new QMenu(tr("Less&on"), this);
    LessonMenu->setObjectName(QStringLiteral("LessonMenu"));
    PreviousQuestion = LessonMenu->addAction(QIcon(QStringLiteral(":/common/icons/previous.svg")),
                                             tr("Previous question"));
    PreviousQuestion->setObjectName(QStringLiteral("PreviousQuestion"));
    PreviousQuestion->setShortcut(QKeySequence(Qt::Key_PageUp));
    PreviousQuestion->setStatusTip(tr("Show the previous question of the lesson"));
    PreviousQuestion->setToolTip(PreviousQuestion->statusTip());
    connect(PreviousQuestion, &QAction::triggered, this, &TViewerWindow::PreviousClick);
    NextQuestion = LessonMenu->addAction(QIcon(QStringLiteral(":/common/icons/next.svg")), tr("Next question"));
    NextQuestion->setObjectName(QStringLiteral("NextQuestion"));
    NextQuestion->setShortcut(QKeySequence(Qt::Key_PageDown));
    NextQuestion->setStatusTip(tr("Show the next question of the lesson"));
    NextQuestion->setToolTip(NextQuestion->statusTip());
    connect(NextQuestion, &QAction::triggered, this, &TViewerWindow::NextClick);
    LessonMenu->addSeparator();
    ResetLesson = LessonMenu->addAction(QIcon(QStringLiteral(":/common/icons/reset.svg")), tr("Reset lesson"));
    ResetLesson->setObjectName(QStringLiteral("ResetLesson"));
    ResetLesson->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    ResetLesson->setStatusTip(tr("Empty every box of every question of the lesson"));
    connect(ResetLesson, &QAction::triggered, this, &TViewerWindow::ResetLessonClick);
    // Before Help, as menus go.
    menuBar()->insertMenu(HelpMenu->menuAction(), LessonMenu);

    // The toolbar: Open, Reset and the progress bar.
    auto* toolbar = addToolBar(tr("Toolbar"));
    toolbar->setObjectName(QStringLiteral("Toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setAllowedAreas(Qt::TopToolBarArea);
    toolbar->setIconSize(QSize(24, 24));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar->toggleViewAction()->setEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Each button's hint is its tool tip and its status bar text.
    OpenButton = toolbar->addAction(QIcon(QStringLiteral(":/common/icons/open.svg")), tr("Open"));
    OpenButton->setObjectName(QStringLiteral("OpenButton"));
    OpenButton->setToolTip(tr("Open a question file"));
    OpenButton->setStatusTip(OpenButton->toolTip());
    connect(OpenButton, &QAction::triggered, this, &TViewerWindow::OpenFileClick);
    ResetBtn = toolbar->addAction(QIcon(QStringLiteral(":/common/icons/reset.svg")), tr("Reset"));
    ResetBtn->setObjectName(QStringLiteral("ResetBtn"));
    ResetBtn->setToolTip(tr("Reset the question"));
    ResetBtn->setStatusTip(ResetBtn->toolTip());
    ResetBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(ResetBtn, &QAction::triggered, this, &TViewerWindow::ResetBtnClick);
    toolbar->addSeparator();
    ProgressBar = new QProgressBar(toolbar);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setFixedSize(339, 17);
    ProgressBar->setTextVisible(false);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setAccessibleName(tr("Progress"));
    toolbar->addWidget(ProgressBar);

    // In a lesson, a second row: Previous, the place in the lesson, Next and
    // the lesson's progress. Hidden for a question opened on its own.
    addToolBarBreak(Qt::TopToolBarArea);
    LessonBar = addToolBar(tr("Lesson"));
    LessonBar->setObjectName(QStringLiteral("LessonBar"));
    LessonBar->setMovable(false);
    LessonBar->setFloatable(false);
    LessonBar->setAllowedAreas(Qt::TopToolBarArea);
    LessonBar->setIconSize(QSize(24, 24));
    LessonBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    LessonBar->toggleViewAction()->setEnabled(false);
    LessonBar->addAction(PreviousQuestion);
    LessonPlace = new QLabel(LessonBar);
    LessonPlace->setObjectName(QStringLiteral("LessonPlace"));
    LessonPlace->setContentsMargins(8, 0, 8, 0);
    LessonBar->addWidget(LessonPlace);
    LessonBar->addAction(NextQuestion);
    LessonBar->addSeparator();
    LessonProgressBar = new QProgressBar(LessonBar);
    LessonProgressBar->setObjectName(QStringLiteral("LessonProgressBar"));
    LessonProgressBar->setFixedSize(240, 17);
    LessonProgressBar->setTextVisible(false);
    LessonProgressBar->setRange(0, 1);
    LessonProgressBar->setValue(0);
    LessonProgressBar->setAccessibleName(tr("Lesson progress"));
    LessonBar->addWidget(LessonProgressBar);
    LessonBar->setVisible(false);

    // The paint panel, placed by LayoutPicturePanel in the band below.
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    Client->installEventFilter(this);
    setCentralWidget(Client);
    PicturePanel = new TPaintPanel(Client);
    PicturePanel->setObjectName(QStringLiteral("PicturePanel"));
    PicturePanel->setAccessibleName(tr("Question"));
    PicturePanel->setMouseTracking(true);
    PicturePanel->setGeometry(0, 0, 400, 400);
    PicturePanel->installEventFilter(this);
    connect(PicturePanel, &TPaintPanel::OnPaint, this, &TViewerWindow::PanelPaint);

    Keyboard = new scn::TAnswerKeyboard(
        PicturePanel, [this] { return Question.get(); }, [this]() -> const std::vector<TRect>& { return DisplayBoxes_; });
    connect(Keyboard, &scn::TAnswerKeyboard::OpenWordList, this, [this](int index, QPoint point) {
        if (!Question)
            return;
        KeyboardBox_ = index;
        PressPoint = {point.x(), point.y()};
        ShowWordList(PicturePanel->mapToGlobal(point));
    });

    // The status bar shows the hint of what the mouse is over.
    HintLabel = new QLabel(QStringLiteral(" "), this);
    HintLabel->setObjectName(QStringLiteral("HintLabel"));
    HintLabel->setAccessibleName(tr("Hint"));
    statusBar()->addWidget(HintLabel, 1);
    new THintStatus(this, HintLabel);
    EncodingStatus = new TEncodingStatus(this);
    statusBar()->addPermanentWidget(EncodingStatus);
    statusBar()->setSizeGripEnabled(true);

    WordMenu->setFont(font()); // the menu's normal size is the window's

    setAcceptDrops(true);
}

QString TViewerWindow::CommandLineFileName(const QStringList& args) { return args.join(QLatin1Char(' ')); }

TRect TViewerWindow::PanelRect() const { return {0, 0, PicturePanel->width(), PicturePanel->height()}; }

// ---------------------------------------------------------------------------
// Opening a question

void TViewerWindow::OpenQuestionFile(const QString& fileName, int codePage) {
    // The file is read into a question of its own first: a file that fails
    // half-way leaves the question shown, its answers, the word list and the
    // bar exactly as they were.
    auto loaded = std::make_unique<TQuestion>();
    loaded->Ppi = PicturePanel->Canvas()->PixelsPerInch();
    loaded->LoadFromFile(fileName, codePage);
    Question = std::move(loaded);
    // A question opened on its own ends the lesson shown before.
    Lesson_.clear();
    LessonFiles_.clear();
    Current_ = -1;
    LessonTitle_.clear();
    RecentFileList->Add(fileName);
    OpenedFile_ = fileName;
    ShowQuestion();
}

void TViewerWindow::ShowQuestion() {
    View_ = TQuestionView::Answering;
    DisplayBoxes_.clear();
    Keyboard->Reset();
    KeyboardBox_ = -1;

    LayoutPicturePanel();
    DrawQuestion();
    EncodingStatus->Show(Question->CodePage, Question->UnreadableText);
    RebuildWordMenu();
    // An empty range would make the bar a busy indicator; a question without
    // labels shows an empty bar instead. A box whose label has no text can
    // never be filled: the bar counts only the others, so that it fills. A
    // question of a lesson shown again shows the answers it kept.
    const TAnswerProgress progress = AnswerProgress(*Question);
    ProgressBar->setMaximum(std::max(1, progress.Answerable));
    ProgressBar->setValue(progress.Filled);
    UpdateCommandStates();
}

// ---------------------------------------------------------------------------
// Lessons

std::vector<TLessonQuestion> TViewerWindow::LoadForLesson(const QStringList& files, int codePage) const {
    std::vector<TLessonQuestion> loaded;
    loaded.reserve(size_t(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i) {
        TLessonQuestion q;
        q.Index = int(i);
        q.FileName = QFileInfo(files[i]).absoluteFilePath();
        q.Name = QFileInfo(files[i]).completeBaseName();
        q.Question = std::make_unique<TQuestion>();
        q.Question->Ppi = PicturePanel->Canvas()->PixelsPerInch();
        try {
            q.Question->LoadFromFile(files[i], codePage);
        } catch (const std::exception& e) {
            q.Question.reset();
            q.Error = ErrorText(e);
        }
        loaded.push_back(std::move(q));
    }
    return loaded;
}

void TViewerWindow::OpenLessonFile(const QString& fileName, int codePage) {
    TLesson lesson;
    lesson.LoadFromFile(fileName);
    if (lesson.Questions.isEmpty())
        throw EBadFile(tr("The lesson \"%1\" holds no questions.").arg(lesson.DisplayTitle()));
    StartLesson(LoadForLesson(lesson.Questions, codePage), lesson.DisplayTitle(), fileName);
}

void TViewerWindow::OpenQuestionFiles(const QStringList& fileNames, int codePage) {
    if (fileNames.size() == 1) {
        OpenQuestionFile(fileNames.constFirst(), codePage);
        return;
    }
    StartLesson(LoadForLesson(fileNames, codePage), QString(), QString());
}

void TViewerWindow::StartLesson(std::vector<TLessonQuestion> loaded, const QString& title,
                                const QString& recentFile) {
    const int count = int(loaded.size());
    QStringList problems;
    std::vector<std::unique_ptr<TQuestion>> questions;
    std::vector<QString> files;
    for (TLessonQuestion& q : loaded) {
        if (!q.Question) {
            problems << q.Problem(count);
            continue;
        }
        questions.push_back(std::move(q.Question));
        files.push_back(q.FileName);
    }
    // Nothing readable: the question shown before stays.
    if (questions.empty())
        throw EBadFile(tr("No question of the lesson could be read:") + QLatin1Char('\n') +
                       problems.join(QLatin1Char('\n')));

    Lesson_ = std::move(questions);
    LessonFiles_ = std::move(files);
    LessonTitle_ = title;
    Current_ = 0;
    Question = std::move(Lesson_.front());
    // Re-open with encoding reads the lesson file again; a selection of
    // question files has no one file to read again.
    OpenedFile_ = recentFile;
    if (!recentFile.isEmpty())
        RecentFileList->Add(recentFile);
    ShowQuestion();
    AnnounceLessonPlace();
    if (!problems.isEmpty())
        throw EBadFile(tr("These questions of the lesson could not be read; the others are open:") +
                       QLatin1Char('\n') + problems.join(QLatin1Char('\n')));
}

void TViewerWindow::OpenFiles(const QStringList& fileNames) {
    if (fileNames.isEmpty())
        return;
    try {
        if (fileNames.size() == 1 && TLesson::IsLessonFile(fileNames.constFirst()))
            OpenLessonFile(fileNames.constFirst());
        else
            OpenQuestionFiles(fileNames);
    } catch (const std::exception& e) {
        ShowError(ErrorText(e));
    }
}

void TViewerWindow::ShowLessonQuestion(int index) {
    if (Lesson_.empty() || index < 0 || index >= LessonCount() || index == Current_)
        return;
    // The question shown goes back to its place with its answers.
    Lesson_[size_t(Current_)] = std::move(Question);
    Question = std::move(Lesson_[size_t(index)]);
    Current_ = index;
    ShowQuestion();
    AnnounceLessonPlace();
}

void TViewerWindow::PreviousClick() { ShowLessonQuestion(Current_ - 1); }

void TViewerWindow::NextClick() { ShowLessonQuestion(Current_ + 1); }

TAnswerProgress TViewerWindow::LessonProgress() const {
    TAnswerProgress progress;
    if (Question)
        progress += AnswerProgress(*Question);
    for (const auto& q : Lesson_)
        if (q)
            progress += AnswerProgress(*q);
    return progress;
}

QString TViewerWindow::PlaceText() const {
    return Lesson_.empty() ? QString() : tr("Question %1 of %2").arg(Current_ + 1).arg(LessonCount());
}

QString TViewerWindow::LessonProgressText() const {
    const TAnswerProgress p = LessonProgress();
    return tr("Lesson: %1 of %2 boxes filled").arg(p.Filled).arg(p.Answerable);
}

void TViewerWindow::AnnounceLessonPlace() {
    if (Lesson_.empty())
        return;
    QString text = PlaceText() + QStringLiteral(". ") + LessonProgressText() + QLatin1Char('.');
    if (Current_ == 0 && !LessonTitle_.isEmpty())
        text = LessonTitle_ + QStringLiteral(". ") + text;
    Keyboard->Announce(text);
}

void TViewerWindow::ResetLessonClick() {
    if (Lesson_.empty())
        return;
    for (const auto& q : Lesson_)
        if (q)
            for (int i = 0; i < q->LabelCount(); ++i)
                q->SetAnswered(i, false);
    ResetBtnClick();
    Keyboard->Announce(tr("Every box of the lesson is empty again."));
}

void TViewerWindow::ShowError(const QString& message) {
    QMessageBox::critical(this, tr(kViewerTitle), message, QMessageBox::Ok);
}

void TViewerWindow::OpenWithErrorBox(const QString& fileName, int codePage) {
    try {
        if (TLesson::IsLessonFile(fileName))
            OpenLessonFile(fileName, codePage);
        else
            OpenQuestionFile(fileName, codePage);
    } catch (const std::exception& e) {
        ShowError(ErrorText(e));
    }
}

void TViewerWindow::OpenFileClick() {
    QFileDialog dialog(this, tr("Open"), OpenDir);
    dialog.setObjectName(QStringLiteral("OpenDlg"));
    scn::PrepareFileDialog(&dialog);
    scn::SetFileFilters(&dialog, {{tr("Questions and lessons(*.pq *.pqlesson)"), QStringLiteral("*.pq *.pqlesson")},
                                  {tr("Picture question files(*.pq)"), QStringLiteral("*.pq")},
                                  {tr("Lessons(*.pqlesson)"), QStringLiteral("*.pqlesson")}});
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Several questions chosen together open as one lesson.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QStringList fileNames;
    for (const QString& f : dialog.selectedFiles())
        fileNames << QDir::toNativeSeparators(f);
    // A file that cannot be read leaves OpenDir, the word list, the bar and
    // the recent files as they were.
    const TQuestion* before = Question.get();
    OpenFiles(fileNames);
    if (Question.get() != before)
        OpenDir = QDir::toNativeSeparators(QFileInfo(fileNames.constFirst()).absolutePath());
}

void TViewerWindow::RecentFileClick(const QString& fileName) { OpenWithErrorBox(fileName); }

QStringList TViewerWindow::RecentFiles() const { return RecentFileList->Items(); }

// ---------------------------------------------------------------------------
// Settings

bool TViewerWindow::LoadSettings() {
    const QString key = QString::fromLatin1(kViewerKey);
    bool restored = false;
    // A missing or unreadable key gives the defaults, without a message.
    try {
        TRegistry reg(false);
        if (reg.OpenKeyReadOnly(key) && reg.ValueExists(QStringLiteral("OpenDir")))
            OpenDir = reg.ReadString(QStringLiteral("OpenDir"));
    } catch (const Exception&) {
    }
    try {
        restored = RestoreWindowState();
    } catch (const Exception&) {
        restored = false;
    }
    if (OpenDir.isEmpty()) {
        const QString iniFile = scn::ProgramIniFile();
        if (QFileInfo(iniFile).isFile())
            OpenDir = TIniFile(iniFile).ReadString(QStringLiteral("user"), QStringLiteral("OpenDir"));
    }
    if (OpenDir.isEmpty())
        OpenDir = GetSpecialFolder(scn::CSIDL_COMMON_APPDATA) + QStringLiteral("/Brightwell/Scenara/sample");
    return restored;
}

void TViewerWindow::SaveSettings() {
    const QString key = QString::fromLatin1(kViewerKey);
    {
        TRegistry reg;
        if (!reg.OpenKey(key, true))
            return;
        try {
            reg.WriteString(QStringLiteral("OpenDir"), OpenDir);
        } catch (const Exception&) {
            return; // nothing is saved and nothing reported
        }
    }
    scn::SaveCodePageChoice(key);
    SaveWindowState();
}

// ---------------------------------------------------------------------------
// Layout and drawing

void TViewerWindow::LayoutPicturePanel() {
    if (!Question) {
        PicturePanel->setGeometry(0, 0, 400, 400);
        return;
    }
    // Client is the band between the toolbar dock and the status bar.
    const TRect r = FitCanvas(TCanvasFit::FitToClient, Question->CanvasWidth, Question->CanvasHeight, Client->width(),
                              Client->height());
    PicturePanel->setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void TViewerWindow::PanelPaint() {
    if (!Question)
        return;
    DisplayBoxes_ = Question->DrawInRect(*PicturePanel->Canvas(), PanelRect(), View_);
    Keyboard->DrawFocusMark(PicturePanel->KeptImage());
    DamagedNotice_.Check(this, tr(kViewerTitle), Question->Picture);
}

void TViewerWindow::DrawQuestion() {
    PanelPaint();
    PicturePanel->update();
}

// ---------------------------------------------------------------------------
// Answering

void TViewerWindow::PanelMouseMove(int x, int y) {
    const bool overBox = Question && BoxAtPoint(DisplayBoxes_, x, y) != -1;
    if (overBox)
        PicturePanel->setCursor(Qt::PointingHandCursor);
    else
        PicturePanel->unsetCursor();
}

void TViewerWindow::PanelMouseDown(int x, int y) {
    if (!Question || BoxAtPoint(DisplayBoxes_, x, y) == -1)
        return;
    KeyboardBox_ = -1;
    PressPoint = {x, y};
    ShowWordList(PicturePanel->mapToGlobal(QPoint(x, y)));
}

void TViewerWindow::ShowWordList(const QPoint& globalPos) {
    if (WordMenu->isEmpty())
        return;
    // Words already placed carry a tick: the list never shrinks, and the
    // ticks show the student which words are still to place.
    scn::TickAnsweredWords(WordMenu, *Question);
    QAction* chosen = WordMenu->exec(globalPos);
    // The choice is handled after the list has closed.
    if (chosen)
        WordMenuItemClick(chosen);
    KeyboardBox_ = -1;
}

void TViewerWindow::WordMenuItemClick(QAction* sender) {
    const int tag = scn::WordTag(sender);
    if (tag < 0 || !Question)
        return;
    const int box = KeyboardBox_ >= 0 ? KeyboardBox_ : BoxAtPoint(DisplayBoxes_, PressPoint.X, PressPoint.Y);
    if (!scn::WordFillsBox(*Question, tag, box))
        return; // a wrong word changes nothing, silently
    Question->SetAnswered(box, true);
    DrawQuestion();
    ProgressBar->setValue(AnswerProgress(*Question).Filled);
    UpdateCommandStates();
    Keyboard->NotifyBoxChanged(box);
    Keyboard->AnnounceAnswer(box);
}

void TViewerWindow::ResetBtnClick() {
    if (!Question)
        return;
    DisplayBoxes_ = Question->ResetAndDraw(*PicturePanel->Canvas(), PanelRect());
    Keyboard->DrawFocusMark(PicturePanel->KeptImage());
    PicturePanel->update();
    ProgressBar->setValue(0);
    UpdateCommandStates();
    if (Keyboard->FocusIndex() >= 0)
        Keyboard->NotifyBoxChanged(Keyboard->FocusIndex());
    Keyboard->Announce(Keyboard->EmptiedText());
}

void TViewerWindow::UpdateCommandStates() {
    if (Question)
        ResetBtn->setEnabled(Question->AnsweredCount() > 0);
    const bool inLesson = !Lesson_.empty();
    LessonBar->setVisible(inLesson);
    PreviousQuestion->setEnabled(inLesson && Current_ > 0);
    NextQuestion->setEnabled(inLesson && Current_ + 1 < LessonCount());
    const TAnswerProgress progress = LessonProgress();
    ResetLesson->setEnabled(inLesson && progress.Filled > 0);
    // A screen reader hears which question the panel shows; the lesson's
    // bar carries its progress as a value and a sentence.
    PicturePanel->setAccessibleName(inLesson ? PlaceText() : tr("Question"));
    // The lesson's title before the place, when it has one.
    LessonPlace->setText(LessonTitle_.isEmpty() || !inLesson
                             ? PlaceText()
                             : tr("%1: %2").arg(LessonTitle_, PlaceText()));
    LessonPlace->setAccessibleDescription(LessonTitle_);
    if (!inLesson)
        return;
    LessonProgressBar->setMaximum(std::max(1, progress.Answerable));
    LessonProgressBar->setValue(progress.Filled);
    const QString text = LessonProgressText();
    if (LessonProgressBar->accessibleDescription() != text) {
        LessonProgressBar->setAccessibleDescription(text);
        LessonProgressBar->setToolTip(text);
    }
}

// ---------------------------------------------------------------------------
// Events

bool TViewerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Client && event->type() == QEvent::Resize) {
        LayoutPicturePanel();
    } else if (watched == PicturePanel) {
        if (TPaintPanel::IsPress(event)) {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            PanelMouseDown(p.x(), p.y());
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            PanelMouseMove(p.x(), p.y());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TViewerWindow::closeEvent(QCloseEvent* event) {
    const auto answer = QMessageBox::question(this, tr(kViewerTitle),
                                              tr("Exit program?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

void TViewerWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (mime->hasUrls() && !OpenableFiles(mime->urls()).isEmpty())
        event->acceptProposedAction();
}

// Several questions dropped together open as one lesson; other files in the
// drop are left out.
void TViewerWindow::dropEvent(QDropEvent* event) {
    const QStringList files = OpenableFiles(event->mimeData()->urls());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    OpenFiles(files);
}
