#pragma once
// LabelPlay's main window: opens a picture question, or a lesson of several,
// shows one question at a time in the answering view and lets the student
// fill its boxes from the word list. In a lesson the student moves between the
// questions with Previous and Next, and each keeps its answers until Reset.
// The viewer never writes question or lesson files.

#include "common/DamagedPictureNotice.h"
#include "common/MainWindowShell.h"
#include "common/PaintPanel.h"
#include "questions/AnswerProgress.h"
#include "questions/Lesson.h"
#include "questions/Question.h"

#include <QPointer>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;
class TEncodingStatus;
namespace scn {
class TAnswerKeyboard;
}

// The application's title: message boxes carry it as their caption.
inline constexpr const char* kViewerTitle = QT_TRANSLATE_NOOP("TViewerWindow", "Scenara - viewer");
// The settings key of the viewer in the settings store.
inline constexpr const char* kViewerKey = "SOFTWARE\\Brightwell\\LabelPlay";

class TViewerWindow : public TMainWindowShell {
    Q_OBJECT
public:
    // args: the command line's arguments after the program's name.
    explicit TViewerWindow(const QStringList& args = {}, QWidget* parent = nullptr);
    ~TViewerWindow() override;

    // The view the question is drawn in, and where its boxes were last drawn.
    TQuestionView ShownView() const { return View_; }
    const std::vector<TRect>& DisplayBoxes() const { return DisplayBoxes_; }

    // The command-line file name: the arguments joined with single blanks.
    static QString CommandLineFileName(const QStringList& args);

    // Opening a question; raises the loader's error and then changes nothing.
    // The texts are read in codePage (0: the code page chosen for files).
    void OpenQuestionFile(const QString& fileName, int codePage = 0);
    // Opening a lesson file, or several question files as one lesson. The
    // questions that can be read are shown; those that cannot are named in
    // the error raised afterwards (EBadFile), with the others already open.
    // A lesson file that cannot be read raises and changes nothing.
    void OpenLessonFile(const QString& fileName, int codePage = 0);
    void OpenQuestionFiles(const QStringList& fileNames, int codePage = 0);
    // Opens what the student named: one question, one lesson or several
    // questions; errors are shown in a box.
    void OpenFiles(const QStringList& fileNames);

    // The lesson: how many questions it shows (0 for a single question),
    // which one is shown (from 0), and its title.
    int LessonCount() const { return int(Lesson_.size()); }
    int LessonIndex() const { return Current_; }
    QString LessonTitle() const { return LessonTitle_; }
    // Shows question index of the lesson, keeping the answers of each.
    void ShowLessonQuestion(int index);
    // The boxes filled and fillable in the whole lesson (or the question).
    TAnswerProgress LessonProgress() const;
    // "Question 2 of 5" ("" outside a lesson).
    QString PlaceText() const;
    void LayoutPicturePanel();
    bool LoadSettings();
    void SaveSettings();
    void UpdateCommandStates();

    // Handlers.
    void OpenFileClick();
    void RecentFileClick(const QString& fileName) override;
    void ResetBtnClick();
    void PreviousClick();
    void NextClick();
    void ResetLessonClick();
    void PanelPaint();
    void PanelMouseDown(int x, int y);
    void PanelMouseMove(int x, int y);
    void WordMenuItemClick(QAction* sender);

    // The recent files, newest first (what "Re-open.." lists).
    QStringList RecentFiles() const;

    std::unique_ptr<TQuestion> Question;
    QString OpenDir;
    TPoint PressPoint;

    scn::TAnswerKeyboard* Keyboard = nullptr;

private:
    // Controls, reached from outside by their actions and object names.
    QMenu* FileMenu = nullptr;
    QAction* OpenFile = nullptr;
    QMenu* ReopenWithEncodingMenu = nullptr;
    QAction* ExitAction = nullptr;
    QAction* OpenButton = nullptr;
    QAction* ResetBtn = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QMenu* LessonMenu = nullptr;
    QToolBar* LessonBar = nullptr; // hidden outside a lesson
    QAction* PreviousQuestion = nullptr;
    QAction* NextQuestion = nullptr;
    QAction* ResetLesson = nullptr;
    QLabel* LessonPlace = nullptr;          // "Question 2 of 5"
    QProgressBar* LessonProgressBar = nullptr;
    QWidget* Client = nullptr; // the band between the toolbar dock and the status bar
    TPaintPanel* PicturePanel = nullptr;
    QLabel* HintLabel = nullptr;
    TEncodingStatus* EncodingStatus = nullptr;

protected:
    const TQuestion* ShownQuestion() const override { return Question.get(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateControls();
    // Draws the question into the panel now (and the keyboard's focus mark).
    void DrawQuestion();
    // Opens the word list at a screen point and handles the word chosen.
    void ShowWordList(const QPoint& globalPos);
    void OpenWithErrorBox(const QString& fileName, int codePage = 0);
    QString OpenedFile_; // the question file shown, empty before the first
    void ShowError(const QString& message);
    TRect PanelRect() const;

    // The box the keyboard opened the word list for (-1: the mouse did, and
    // the box is the one under PressPoint).
    int KeyboardBox_ = -1;
    // How the question is drawn (for answering once a file is open), and
    // where the last drawing put each of its boxes.
    TQuestionView View_ = TQuestionView::Editing;
    std::vector<TRect> DisplayBoxes_;
    TDamagedPictureNotice DamagedNotice_;

    // Shows the lesson's questions (moved out of loaded, those read only);
    // problems names the others, raised once the rest is shown.
    void StartLesson(std::vector<TLessonQuestion> loaded, const QString& title, const QString& recentFile);
    // Loads question files at the panel's pixels per inch; one that cannot
    // be read keeps its place with the reason.
    std::vector<TLessonQuestion> LoadForLesson(const QStringList& files, int codePage) const;
    // Makes Question the one shown and lays it out, drawn for answering.
    void ShowQuestion();
    // "Lesson: 7 of 20 boxes filled", and what a screen reader hears on
    // moving: the place in the lesson and its progress.
    QString LessonProgressText() const;
    void AnnounceLessonPlace();
    // The questions of the lesson; the one shown is held by Question (its
    // slot here is empty meanwhile).
    std::vector<std::unique_ptr<TQuestion>> Lesson_;
    std::vector<QString> LessonFiles_;
    int Current_ = -1;
    QString LessonTitle_;
};
