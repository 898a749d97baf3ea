#pragma once
// The editor's Lesson window (File > Lesson..): makes and changes a lesson
// file, the title and the question files in order. Questions are added
// (several at once, or the question open in the editor), removed, reordered
// by drag and by Ctrl+Up/Ctrl+Down, and opened in the editor for editing.
// From here the whole lesson is exported in any export format and its
// worksheets are printed as one job, with the print preview's class-set
// choices applied to every question. Long work shows a progress dialog that
// can be cancelled; a cancelled or failed export leaves no file behind.

#include "export/Export.h"
#include "questions/Lesson.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;
class TEditorWindow;

class TLessonWindow : public QDialog {
    Q_OBJECT
public:
    explicit TLessonWindow(TEditorWindow* editor);

    // The lesson as the window shows it.
    const TLesson& Lesson() const { return Lesson_; }
    bool IsModified() const { return Modified_; }

    // Reads a lesson file; raises the reader's error and then changes nothing.
    void LoadLesson(const QString& fileName);
    // Writes the lesson; false (after saying why) when it could not be.
    bool SaveLesson(const QString& fileName);
    // Adds question files at the end, in the order given.
    void AddQuestionFiles(const QStringList& files);
    // The selected question moved by delta places (-1 up, +1 down).
    void MoveSelected(int delta);
    void RemoveSelected();
    // Opens the selected question in the editor (asking to save its changes first).
    void OpenSelected();
    // Exports the lesson to the file, with a progress dialog that can be
    // cancelled; true when written. Errors are shown in a box.
    bool ExportTo(TExportFormat format, const QString& fileName);
    // Asks whether to save the lesson's changes; false: stay.
    bool QuerySave();

    // Commands, by their roles.
    QLineEdit* TitleEdit = nullptr;
    QListWidget* QuestionList = nullptr;
    QAction* NewLessonAction = nullptr;
    QAction* OpenLessonAction = nullptr;
    QAction* SaveLessonAction = nullptr;
    QAction* SaveLessonAsAction = nullptr;
    QAction* AddQuestionsAction = nullptr;
    QAction* AddOpenQuestionAction = nullptr;
    QAction* RemoveQuestionAction = nullptr;
    QAction* MoveUpAction = nullptr;
    QAction* MoveDownAction = nullptr;
    QAction* OpenQuestionAction = nullptr;
    QAction* PrintWorksheetsAction = nullptr;
    QList<QAction*> ExportActions; // one a format, in the Export menu's order

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void NewLessonClick();
    void OpenLessonClick();
    bool SaveLessonClick();
    bool SaveLessonAsClick();
    void AddQuestionsClick();
    void AddOpenQuestionClick();
    void ExportClick(TExportFormat format);
    void PrintWorksheetsClick();
    // The list shown again from the lesson, selecting row.
    void ShowQuestions(int row);
    // The lesson's order taken from the list after a drag.
    void TakeOrderFromList();
    void SetModified(bool modified);
    void UpdateCommands();
    void ShowError(const QString& message);
    QString Folder() const;

    TEditorWindow* Editor_;
    TLesson Lesson_;
    bool Modified_ = false;
    bool Filling_ = false;
};
