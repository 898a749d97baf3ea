// The editor's Lesson window.

#include "LessonWindow.h"

#include "EditorWindow.h"
#include "PrintPreviewDialog.h"

#include "common/FileDialogs.h"
#include "platform/Errors.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Prefers the application's own Exception, whose Message is already a QString. Any other
// std::exception falls back to what(), decoded as local 8-bit text.
QString ErrorText(const std::exception& e) {
    if (const auto* own = dynamic_cast<const Exception*>(&e))
        return own->Message;
    return QString::fromLocal8Bit(e.what());
}

QString LessonFilter() { return TLessonWindow::tr("Lessons(*.pqlesson)"); }

// A progress dialog for work the user may stop; its callback answers false
// once Cancel was pressed.
TWorkProgress ProgressOf(QProgressDialog& dialog) {
    // The returned callback holds a reference to the dialog, so it may be called only while that
    // dialog exists. A total below 1 is treated as 1: done 0, total 0 gives maximum 1 and value 0.
    // Done 3, total 10 gives 3 of 10. processEvents lets a Cancel click be seen in the middle of
    // the work.
    return [&dialog](int done, int total, const QString& what) {
        dialog.setMaximum(std::max(1, total));
        dialog.setValue(std::min(done, std::max(1, total)));
        if (!what.isEmpty())
            dialog.setLabelText(what);
        QCoreApplication::processEvents();
        return !dialog.wasCanceled();
    };
}

} // namespace

TLessonWindow::TLessonWindow(TEditorWindow* editor) : QDialog(editor), Editor_(editor) {
    setObjectName(QStringLiteral("LessonWindow"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    resize(560, 420);

    // Every action is added to the dialog itself with WidgetWithChildrenShortcut, so its shortcut
    // works while focus is anywhere inside this window and does not clash with the editor's own
    // Ctrl+O, Ctrl+S or Ctrl+P.
    auto act = [this](const QString& name, const QString& text, const QKeySequence& key, const QString& tip) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        a->setStatusTip(tip);
        a->setToolTip(tip);
        addAction(a);
        return a;
    };
    NewLessonAction = act(QStringLiteral("NewLesson"), tr("&New lesson"), {}, tr("Start a new lesson"));
    OpenLessonAction = act(QStringLiteral("OpenLesson"), tr("&Open lesson.."), QKeySequence(Qt::CTRL | Qt::Key_O),
                           tr("Open a lesson file"));
    SaveLessonAction = act(QStringLiteral("SaveLesson"), tr("&Save lesson"), QKeySequence(Qt::CTRL | Qt::Key_S),
                           tr("Save the lesson file"));
    SaveLessonAsAction = act(QStringLiteral("SaveLessonAs"), tr("Save lesson &as.."), {},
                             tr("Save the lesson under another name"));
    AddQuestionsAction = act(QStringLiteral("AddQuestions"), tr("&Add questions.."), QKeySequence(Qt::Key_Insert),
                             tr("Add question files at the end of the lesson"));
    AddOpenQuestionAction = act(QStringLiteral("AddOpenQuestion"), tr("Add the &open question"), {},
                                tr("Add the question open in the editor"));
    RemoveQuestionAction = act(QStringLiteral("RemoveQuestion"), tr("&Remove"), QKeySequence(Qt::Key_Delete),
                               tr("Remove the selected question from the lesson (its file stays)"));
    MoveUpAction = act(QStringLiteral("MoveUp"), tr("Move &up"), QKeySequence(Qt::CTRL | Qt::Key_Up),
                       tr("Move the selected question one place up"));
    MoveDownAction = act(QStringLiteral("MoveDown"), tr("Move &down"), QKeySequence(Qt::CTRL | Qt::Key_Down),
                         tr("Move the selected question one place down"));
    OpenQuestionAction = act(QStringLiteral("OpenQuestion"), tr("&Edit question"), QKeySequence(Qt::CTRL | Qt::Key_E),
                             tr("Open the selected question in the editor"));
    PrintWorksheetsAction = act(QStringLiteral("PrintWorksheets"), tr("&Print worksheets.."),
                                QKeySequence(Qt::CTRL | Qt::Key_P),
                                tr("Print the worksheets of every question as one job"));
    connect(NewLessonAction, &QAction::triggered, this, &TLessonWindow::NewLessonClick);
    connect(OpenLessonAction, &QAction::triggered, this, &TLessonWindow::OpenLessonClick);
    connect(SaveLessonAction, &QAction::triggered, this, &TLessonWindow::SaveLessonClick);
    connect(SaveLessonAsAction, &QAction::triggered, this, &TLessonWindow::SaveLessonAsClick);
    connect(AddQuestionsAction, &QAction::triggered, this, &TLessonWindow::AddQuestionsClick);
    connect(AddOpenQuestionAction, &QAction::triggered, this, &TLessonWindow::AddOpenQuestionClick);
    connect(RemoveQuestionAction, &QAction::triggered, this, &TLessonWindow::RemoveSelected);
    // Up and down share MoveSelected, and only the sign of the delta differs.
    connect(MoveUpAction, &QAction::triggered, this, [this] { MoveSelected(-1); });
    connect(MoveDownAction, &QAction::triggered, this, [this] { MoveSelected(1); });
    connect(OpenQuestionAction, &QAction::triggered, this, &TLessonWindow::OpenSelected);
    connect(PrintWorksheetsAction, &QAction::triggered, this, &TLessonWindow::PrintWorksheetsClick);

    // The menu: the lesson file, then what is made from it.
    auto* bar = new QMenuBar(this);
    QMenu* lessonMenu = bar->addMenu(tr("&Lesson"));
    lessonMenu->addActions({NewLessonAction, OpenLessonAction, SaveLessonAction, SaveLessonAsAction});
    lessonMenu->addSeparator();
    QMenu* exportMenu = lessonMenu->addMenu(tr("&Export"));
    exportMenu->setObjectName(QStringLiteral("LessonExport"));
    // The item texts reuse the "ExportMenu" translation context, so they match the editor's Export
    // menu. The object names get a "Lesson" prefix, which keeps them apart from the editor's
    // actions. ExportActions collects the items so UpdateCommands can enable them all together.
    for (const TExportFormatInfo& info : ExportFormats()) {
        QAction* a = exportMenu->addAction(QCoreApplication::translate("ExportMenu", info.MenuText));
        a->setObjectName(QStringLiteral("Lesson") + QLatin1String(info.ActionName));
        const TExportFormat format = info.Format;
        connect(a, &QAction::triggered, this, [this, format] { ExportClick(format); });
        ExportActions << a;
    }
    // PrintWorksheetsAction is also the default action of a button below, so both stay enabled or
    // disabled together.
    lessonMenu->addAction(PrintWorksheetsAction);
    lessonMenu->addSeparator();
    QAction* closeAction = lessonMenu->addAction(tr("&Close"));
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    QMenu* questionMenu = bar->addMenu(tr("&Question"));
    questionMenu->addActions({AddQuestionsAction, AddOpenQuestionAction, RemoveQuestionAction, MoveUpAction,
                              MoveDownAction, OpenQuestionAction});

    TitleEdit = new QLineEdit(this);
    TitleEdit->setObjectName(QStringLiteral("TitleEdit"));
    TitleEdit->setAccessibleName(tr("Title"));
    TitleEdit->setPlaceholderText(tr("The lesson's title (the file's name when empty)"));
    // textEdited fires only for user typing, so the setText in LoadLesson does not mark the lesson
    // as modified.
    connect(TitleEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        Lesson_.Title = text.trimmed();
        SetModified(true);
    });

    QuestionList = new QListWidget(this);
    QuestionList->setObjectName(QStringLiteral("QuestionList"));
    QuestionList->setAccessibleName(tr("Questions"));
    QuestionList->setSelectionMode(QAbstractItemView::SingleSelection);
    // A drag reorders only the list items. The rowsMoved handler below then copies that order into
    // the lesson.
    QuestionList->setDragDropMode(QAbstractItemView::InternalMove);
    QuestionList->setDefaultDropAction(Qt::MoveAction);
    connect(QuestionList->model(), &QAbstractItemModel::rowsMoved, this, [this] {
        // Filling_ ignores model moves while ShowQuestions rebuilds the list.
        if (!Filling_)
            TakeOrderFromList();
    });
    connect(QuestionList, &QListWidget::currentRowChanged, this, &TLessonWindow::UpdateCommands);
    // itemActivated (double-click or Enter) opens the question in the editor.
    connect(QuestionList, &QListWidget::itemActivated, this, &TLessonWindow::OpenSelected);

    auto* form = new QFormLayout;
    auto* titleLabel = new QLabel(tr("&Title:"), this);
    titleLabel->setBuddy(TitleEdit);
    form->addRow(titleLabel, TitleEdit);
    auto* buttons = new QVBoxLayout;
    for (QAction* a : {AddQuestionsAction, AddOpenQuestionAction, RemoveQuestionAction, MoveUpAction, MoveDownAction,
                       OpenQuestionAction}) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* printButton = new QToolButton(this);
    printButton->setDefaultAction(PrintWorksheetsAction);
    printButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttons->addWidget(printButton);
    auto* exportButton = new QToolButton(this);
    exportButton->setText(tr("E&xport"));
    exportButton->setObjectName(QStringLiteral("ExportButton"));
    // The button shares exportMenu with the Lesson menu, and InstantPopup opens that menu on a
    // plain click.
    exportButton->setMenu(exportMenu);
    exportButton->setPopupMode(QToolButton::InstantPopup);
    exportButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttons->addWidget(exportButton);
    auto* listLabel = new QLabel(tr("Questions, in order (drag, or Ctrl+Up and Ctrl+Down, to reorder):"), this);
    listLabel->setBuddy(QuestionList);
    auto* middle = new QHBoxLayout;
    middle->addWidget(QuestionList, 1);
    middle->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(form);
    layout->addWidget(listLabel);
    layout->addLayout(middle, 1);

    // With an empty lesson, these two calls set the window title and the enabled state of every
    // command.
    ShowQuestions(-1);
    SetModified(false);
}

// The lesson file's folder comes first, then the folder of the question open in the editor if that
// file exists, then the documents folder.
QString TLessonWindow::Folder() const {
    if (!Lesson_.FileName.isEmpty())
        return QFileInfo(Lesson_.FileName).absolutePath();
    if (QFileInfo(Editor_->FileName).isFile())
        return QFileInfo(Editor_->FileName).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void TLessonWindow::ShowError(const QString& message) {
    QMessageBox::critical(this, TEditorWindow::ApplicationTitle(), message);
}

// Each item shows the path relative to the lesson file once the lesson has a file name, and the
// stored path until then. The stored path is kept in Qt::UserRole, which is where
// TakeOrderFromList reads it back. A row outside the list, such as -1, leaves nothing selected.
void TLessonWindow::ShowQuestions(int row) {
    Filling_ = true;
    QuestionList->clear();
    for (int i = 0; i < Lesson_.Questions.size(); ++i) {
        const QString& file = Lesson_.Questions[i];
        QString text = QDir::toNativeSeparators(Lesson_.FileName.isEmpty() ? file : Lesson_.RelativePath(i));
        if (!QFileInfo(file).isFile())
            text += tr(" (missing)");
        auto* item = new QListWidgetItem(text, QuestionList);
        item->setData(Qt::UserRole, file);
        item->setToolTip(QDir::toNativeSeparators(file));
    }
    Filling_ = false;
    if (row >= 0 && row < QuestionList->count())
        QuestionList->setCurrentRow(row);
    UpdateCommands();
}

void TLessonWindow::TakeOrderFromList() {
    QStringList order;
    for (int i = 0; i < QuestionList->count(); ++i)
        order << QuestionList->item(i)->data(Qt::UserRole).toString();
    // A drop that leaves the order as it was does not mark the lesson as modified.
    if (order == Lesson_.Questions)
        return;
    Lesson_.Questions = order;
    SetModified(true);
    UpdateCommands();
}

void TLessonWindow::SetModified(bool modified) {
    Modified_ = modified;
    // For example "Lesson - Birds *" while there are changes to save.
    setWindowTitle(tr("Lesson - %1").arg(Lesson_.DisplayTitle()) + (modified ? QStringLiteral(" *") : QString()));
    UpdateCommands();
}

// With 3 questions and row 2 selected: Remove, Edit and Move up are enabled, while Move down is
// disabled because 3 < 3 is false. Printing and the exports need only a non-empty lesson.
void TLessonWindow::UpdateCommands() {
    const int row = QuestionList->currentRow();
    const bool selected = row >= 0 && row < Lesson_.Questions.size();
    const bool any = !Lesson_.Questions.isEmpty();
    RemoveQuestionAction->setEnabled(selected);
    OpenQuestionAction->setEnabled(selected);
    MoveUpAction->setEnabled(selected && row > 0);
    MoveDownAction->setEnabled(selected && row + 1 < Lesson_.Questions.size());
    PrintWorksheetsAction->setEnabled(any);
    for (QAction* a : std::as_const(ExportActions))
        a->setEnabled(any);
}

// ---------------------------------------------------------------- the file

void TLessonWindow::LoadLesson(const QString& fileName) {
    // The file is read into a local copy, so a throw from LoadFromFile leaves Lesson_, the title
    // box and the list untouched.
    TLesson lesson;
    lesson.LoadFromFile(fileName);
    Lesson_ = lesson;
    TitleEdit->setText(Lesson_.Title);
    ShowQuestions(Lesson_.Questions.isEmpty() ? -1 : 0);
    SetModified(false);
}

bool TLessonWindow::SaveLesson(const QString& fileName) {
    // The write works on a copy, and the copy replaces Lesson_ only after it succeeds. The list is
    // redrawn afterwards because its texts depend on the lesson's file name.
    TLesson saved = Lesson_;
    try {
        saved.SaveToFile(fileName);
    } catch (const std::exception& e) {
        ShowError(ErrorText(e));
        return false;
    }
    Lesson_ = saved;
    ShowQuestions(QuestionList->currentRow());
    SetModified(false);
    return true;
}

bool TLessonWindow::QuerySave() {
    if (!Modified_)
        return true;
    const auto answer = QMessageBox::question(this, TEditorWindow::ApplicationTitle(),
                                              tr("Save the changes to the lesson \"%1\"?").arg(Lesson_.DisplayTitle()),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                              QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    // Save goes through SaveLessonClick, which may open Save As. If that dialog is cancelled or
    // the write fails, the result is false, and the close, new or open is abandoned.
    return answer == QMessageBox::Discard || SaveLessonClick();
}

void TLessonWindow::closeEvent(QCloseEvent* event) {
    // Closing is refused when the user cancels or saving fails.
    if (QuerySave())
        event->accept();
    else
        event->ignore();
}

void TLessonWindow::NewLessonClick() {
    if (!QuerySave())
        return;
    // The title box is cleared by hand because the title box's textEdited handler does not fire
    // for code changes.
    Lesson_ = TLesson();
    TitleEdit->clear();
    ShowQuestions(-1);
    SetModified(false);
}

void TLessonWindow::OpenLessonClick() {
    if (!QuerySave())
        return;
    QFileDialog dialog(this, tr("Open lesson"), Folder());
    dialog.setObjectName(QStringLiteral("OpenLessonDlg"));
    scn::PrepareFileDialog(&dialog);
    dialog.setNameFilter(LessonFilter());
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // LoadLesson throws on a bad file, so the error is reported here and the current lesson stays.
    try {
        LoadLesson(dialog.selectedFiles().constFirst());
    } catch (const std::exception& e) {
        ShowError(ErrorText(e));
    }
}

bool TLessonWindow::SaveLessonClick() {
    // A lesson that was never saved has no file name, so Save turns into Save As.
    if (Lesson_.FileName.isEmpty())
        return SaveLessonAsClick();
    return SaveLesson(Lesson_.FileName);
}

bool TLessonWindow::SaveLessonAsClick() {
    QFileDialog dialog(this, tr("Save lesson as"), Folder());
    dialog.setObjectName(QStringLiteral("SaveLessonDlg"));
    scn::PrepareFileDialog(&dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(LessonFilter());
    dialog.setDefaultSuffix(QLatin1String(kLessonExtension));
    // The suggested file name comes from the lesson's display title.
    dialog.selectFile(Lesson_.DisplayTitle() + QLatin1Char('.') + QLatin1String(kLessonExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return SaveLesson(dialog.selectedFiles().constFirst());
}

// ---------------------------------------------------------------- questions

void TLessonWindow::AddQuestionFiles(const QStringList& files) {
    if (files.isEmpty())
        return;
    for (const QString& file : files)
        Lesson_.Add(QFileInfo(file).absoluteFilePath());
    // The last question is selected after the files are added.
    ShowQuestions(int(Lesson_.Questions.size()) - 1);
    SetModified(true);
}

void TLessonWindow::AddQuestionsClick() {
    QFileDialog dialog(this, tr("Add questions"), Folder());
    dialog.setObjectName(QStringLiteral("AddQuestionsDlg"));
    scn::PrepareFileDialog(&dialog);
    dialog.setNameFilter(tr("Picture question files(*.pq)"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() == QDialog::Accepted)
        AddQuestionFiles(dialog.selectedFiles());
}

void TLessonWindow::AddOpenQuestionClick() {
    // A new question goes by "untitled" until it is saved.
    if (!QFileInfo(Editor_->FileName).isFile()) {
        ShowError(tr("Save the question first: a lesson names question files."));
        return;
    }
    AddQuestionFiles({Editor_->FileName});
}

void TLessonWindow::RemoveSelected() {
    const int row = QuestionList->currentRow();
    if (row < 0 || row >= Lesson_.Questions.size())
        return;
    Lesson_.Remove(row);
    // The row that takes the removed one's place is selected, or else the new last row. Removing
    // row 2 of 3 selects min(2, 1) = 1; removing the only question gives -1 and leaves nothing
    // selected.
    ShowQuestions(std::min(row, int(Lesson_.Questions.size()) - 1));
    SetModified(true);
}

void TLessonWindow::MoveSelected(int delta) {
    const int row = QuestionList->currentRow();
    const int to = row + delta;
    // Moves past either end are ignored: row 0 with delta -1 gives to = -1, and nothing happens.
    if (row < 0 || to < 0 || to >= Lesson_.Questions.size())
        return;
    Lesson_.Move(row, to);
    ShowQuestions(to);
    SetModified(true);
}

void TLessonWindow::OpenSelected() {
    const int row = QuestionList->currentRow();
    // The row is checked before the editor is asked to save, so nothing is asked when no question
    // is selected. Refusing the editor's prompt cancels the open.
    if (row < 0 || row >= Lesson_.Questions.size() || !Editor_->QuerySaveChanges())
        return;
    try {
        Editor_->OpenQuestionFile(Lesson_.Questions[row]);
    } catch (const std::exception& e) {
        ShowError(ErrorText(e));
        return;
    }
    // Brings the editor in front of this dialog so the opened question is visible.
    Editor_->raise();
    Editor_->activateWindow();
    UpdateCommands();
}

// ---------------------------------------------------------------- exports and printing

bool TLessonWindow::ExportTo(TExportFormat format, const QString& fileName) {
    // The range starts at 0..1, and the progress callback resets the maximum as work is reported.
    // Auto-reset and auto-close are off, so the dialog stays up until this function returns and
    // destroys it. WindowModal blocks only this window, and a minimum duration of 0 shows the
    // dialog at once.
    QProgressDialog progress(tr("Exporting the lesson.."), tr("Cancel"), 0, 1, this);
    progress.setObjectName(QStringLiteral("ExportProgress"));
    progress.setWindowTitle(TEditorWindow::ApplicationTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    TExportOptions options;
    options.Progress = ProgressOf(progress);
    try {
        ExportLesson(format, Lesson_, fileName, options);
    } catch (const ECancelled&) {
        return false; // nothing was written, an older file is as it was
    } catch (const std::exception& e) {
        // The progress dialog is closed first so the error box is not left behind it.
        progress.close();
        ShowError(ErrorText(e));
        return false;
    }
    return true;
}

// The lesson's export actions are disabled for an empty lesson, so the early return here only
// guards direct calls. Errors are shown inside ExportTo, so its result is not needed here.
void TLessonWindow::ExportClick(TExportFormat format) {
    if (Lesson_.Questions.isEmpty())
        return;
    QFileDialog dialog(this, tr("Export the lesson"), Folder());
    dialog.setObjectName(QStringLiteral("ExportDlg"));
    scn::PrepareFileDialog(&dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(ExportFormatFilter(format));
    dialog.setDefaultSuffix(ExportFormatExtension(format));
    dialog.selectFile(Lesson_.DisplayTitle() + QLatin1Char('.') + ExportFormatExtension(format));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ExportTo(format, dialog.selectedFiles().constFirst());
}

void TLessonWindow::PrintWorksheetsClick() {
    if (Lesson_.Questions.isEmpty())
        return;
    std::vector<TLessonQuestion> questions;
    {
        // The progress dialog lives in this inner scope, so it is gone before the preview opens.
        QProgressDialog progress(tr("Reading the questions.."), tr("Cancel"), 0, 1, this);
        progress.setObjectName(QStringLiteral("ReadProgress"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        try {
            questions = LoadLessonQuestions(Lesson_, 0, ProgressOf(progress));
            RequireEveryQuestion(questions);
        } catch (const ECancelled&) {
            // A cancel ends quietly, with no error box.
            return;
        } catch (const std::exception& e) {
            progress.close();
            // An error from reading or from RequireEveryQuestion is shown in a box, and nothing is
            // printed.
            ShowError(ErrorText(e));
            return;
        }
    }
    // These are raw pointers into questions, which stays alive until this function returns, after
    // the preview's exec().
    std::vector<const TQuestion*> sheets;
    for (const TLessonQuestion& q : questions)
        sheets.push_back(q.Question.get());
    // The preview is built on the first question and then given every question's sheet.
    TPrintPreviewDialog frm(this, *questions.front().Question);
    frm.SetLessonQuestions(std::move(sheets));
    // The class-set choices are the ones the editor's Print remembers.
    frm.RememberOptionsIn(TEditorWindow::RegistryKey() + QStringLiteral("\\Print"));
    frm.exec();
}
