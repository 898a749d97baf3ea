#pragma once
// The question open in the editor: the question itself, the file it was read
// from or saved to, whether it changed since, and the undo stack of its
// changes. The question changes only through the steps of undo/ pushed on
// that stack (and New, Open, Save); after each change the document says what
// changed, and the editor window and its panels redraw, relist and retitle
// from those signals. The document knows no window, so it and its steps can
// be tested alone.
//
// What the editor's preview does to the question (which view it is drawn
// for, the answers given there, where the boxes were last drawn) is no change
// of the document: it is not saved and has no undo step.

#include "platform/Font.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

class QUndoStack;
class TQuestion;

// Document states: untitled or saved, each unchanged or changed.
enum : uint8_t { dsNew = 0, dsNewModified = 1, dsSaved = 2, dsSavedModified = 3 };

class TQuestionDocument : public QObject {
    Q_OBJECT
public:
    // At most this many steps; the oldest go first.
    static constexpr int kUndoLimit = 100;

    // What a change of the question as a whole touched.
    enum TAspect { Instructions, Margins, Colours, LabelFont, PictureSize, CodePage };
    Q_ENUM(TAspect)

    // An untitled, unchanged question.
    explicit TQuestionDocument(QObject* parent = nullptr);
    ~TQuestionDocument() override;
    // The pixels per inch of the screen the questions are shown on: the
    // question and every later one are laid out at it.
    void SetPixelsPerInch(int ppi);

    // The open question: read it and draw it freely; change it through a step.
    TQuestion& Question() const { return *Question_; }
    // The same question as the document holds it, for a window that keeps a
    // name for it across New and Open.
    const std::unique_ptr<TQuestion>& Held() const { return Question_; }
    QUndoStack* UndoStack() const { return UndoStack_; }

    // The file's full path, or "untitled".
    const QString& FileName() const { return FileName_; }
    const uint8_t& State() const { return State_; }
    bool IsChanged() const { return State_ == dsNewModified || State_ == dsSavedModified; }
    bool IsUntitled() const { return State_ == dsNew || State_ == dsNewModified; }

    // A fresh untitled question (label font Arial 10 points, plain; its
    // colour stays), with an empty undo stack.
    void New();
    // The first question of a session: untitled and unchanged, with the
    // given label font and code page (no undo step: nothing was changed yet).
    void StartUntitled(const TFont& labelFont, int codePage);
    // Reads a question file. The file is read into a new question, so that a
    // file that fails half way raises its error and leaves the document (and
    // the label font) as it was.
    // Reads the texts in codePage (0: the code page chosen for files).
    void Open(const QString& fileName, int codePage = 0);
    // Writes the question to fileName, which then names the document, and
    // makes the present step the saved one. Raises the writer's error; a
    // failed save (atomic) leaves the file, the name and the state as they
    // were.
    void SaveAs(const QString& fileName);
    // A change that is no step (a new label's dialog cancelled, a box clicked
    // without moving it): the question counts as changed until it is saved.
    void MarkModified();

signals:
    // A label's box, target or text changed.
    void LabelChanged(int index);
    // A label now stands at index: a new one, or (putBack) a deleted one
    // restored by undo.
    void LabelAdded(int index, bool putBack);
    void LabelRemoved(int index);
    void PictureChanged();
    void QuestionChanged(TQuestionDocument::TAspect aspect);
    // New or Open put another question in place: everything shown of the
    // old one is out of date.
    void QuestionReplaced();
    // The question became changed, or unchanged again (saved, or undone back
    // to the saved step).
    void ModificationChanged(bool changed);
    void FileNameChanged(const QString& fileName);

private:
    void Replace(std::unique_ptr<TQuestion> question, const QString& fileName, uint8_t state);
    // The changed state follows the stack's clean state; untitled or saved
    // stays as it is.
    void FollowUndoStack();
    void Settle(bool wasChanged, const QString& oldName);

    int Ppi_ = 96;
    std::unique_ptr<TQuestion> Question_;
    QString FileName_;
    uint8_t State_ = dsNew;
    QUndoStack* UndoStack_;
    bool Replacing_ = false;
};
