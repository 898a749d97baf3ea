#pragma once
// Undo steps that add a label or delete one.

#include "QuestionCommand.h"
#include "platform/CodePage.h"

#include <QString>

// A new label placed with the mouse: its text, the release point its box is
// measured from, and the press point it names. It is always the last label.
class TAddLabel : public TQuestionCommand {
public:
    TAddLabel(TQuestionDocument& document, const QString& text, const TPoint& at, const TPoint& target);
    void undo() override;
    void redo() override;

private:
    QString Text_;
    TPoint At_;
    TPoint Target_;
    int Index_ = -1;
};

// A label deleted from the list: undo puts it back at its place.
class TDeleteLabel : public TQuestionCommand {
public:
    TDeleteLabel(TQuestionDocument& document, int index);
    void undo() override;
    void redo() override;

private:
    int Index_;
    QString Text_;
    TRect Box_;
    TPoint Target_;
    bool Answered_ = false;
    bool Held_ = false;
    scn::TKeptBytes Kept_; // the bytes the text was read from, put back with it
};
