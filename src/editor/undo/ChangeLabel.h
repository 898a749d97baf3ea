#pragma once
// Undo steps that change one label: its box, its target, its text.

#include "QuestionCommand.h"

// A label's box moved, by the mouse or by the arrow keys. Key is the key
// combination of a keyboard move (0 for the mouse): a run of presses of one
// combination on one label is merged into one step.
class TMoveLabelBox : public TQuestionCommand {
public:
    TMoveLabelBox(TQuestionDocument& document, int index, const TRect& from, const TRect& to, int key = 0);
    void undo() override;
    void redo() override;
    int id() const override { return Key_ != 0 ? kKeyMoveBox : -1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    int Index_;
    TRect Old_;
    TRect New_;
    int Key_;
};

// A label's target moved, by the mouse or by the arrow keys (merged as above).
class TMoveLabelTarget : public TQuestionCommand {
public:
    TMoveLabelTarget(TQuestionDocument& document, int index, const TPoint& from, const TPoint& to, int key = 0);
    void undo() override;
    void redo() override;
    int id() const override { return Key_ != 0 ? kKeyMoveTarget : -1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    int Index_;
    TPoint Old_;
    TPoint New_;
    int Key_;
};

// A label's text edited; the box is measured again from its corner, so the
// old box is kept with the old text.
class TChangeLabelText : public TQuestionCommand {
public:
    TChangeLabelText(TQuestionDocument& document, int index, const QString& text);
    void undo() override;
    void redo() override;

private:
    int Index_;
    QString OldText_;
    TRect OldBox_;
    QString NewText_;
};
