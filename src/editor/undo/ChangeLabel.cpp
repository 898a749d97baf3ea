#include "ChangeLabel.h"

#include "questions/Question.h"

#include <QCoreApplication>

// ---------------------------------------------------------------- box

TMoveLabelBox::TMoveLabelBox(TQuestionDocument& document, int index, const TRect& from, const TRect& to, int key)
    : TQuestionCommand(document, QCoreApplication::translate("TQuestionCommand", "Move label")), Index_(index), Old_(from), New_(to), Key_(key) {}

void TMoveLabelBox::undo() {
    Question().SetLabelBox(Index_, Old_);
    emit Document.LabelChanged(Index_);
}

void TMoveLabelBox::redo() {
    Question().SetLabelBox(Index_, New_);
    emit Document.LabelChanged(Index_);
}

bool TMoveLabelBox::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const TMoveLabelBox*>(other);
    if (!next || next->Index_ != Index_ || next->Key_ != Key_)
        return false;
    New_ = next->New_;
    setObsolete(New_ == Old_); // a run that came back to where it started
    return true;
}

// ---------------------------------------------------------------- target

TMoveLabelTarget::TMoveLabelTarget(TQuestionDocument& document, int index, const TPoint& from, const TPoint& to, int key)
    : TQuestionCommand(document, QCoreApplication::translate("TQuestionCommand", "Move line end")), Index_(index), Old_(from), New_(to), Key_(key) {}

void TMoveLabelTarget::undo() {
    Question().SetLabelTarget(Index_, Old_);
    emit Document.LabelChanged(Index_);
}

void TMoveLabelTarget::redo() {
    Question().SetLabelTarget(Index_, New_);
    emit Document.LabelChanged(Index_);
}

bool TMoveLabelTarget::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const TMoveLabelTarget*>(other);
    if (!next || next->Index_ != Index_ || next->Key_ != Key_)
        return false;
    New_ = next->New_;
    setObsolete(New_ == Old_);
    return true;
}

// ---------------------------------------------------------------- text

TChangeLabelText::TChangeLabelText(TQuestionDocument& document, int index, const QString& text)
    : TQuestionCommand(document, QCoreApplication::translate("TQuestionCommand", "Edit label")), Index_(index), NewText_(text) {
    if (const TLabel* spot = Question().Label(index)) {
        OldText_ = spot->Text;
        OldBox_ = spot->Box;
    }
}

void TChangeLabelText::undo() {
    if (TLabel* spot = Question().Label(Index_)) {
        spot->Text = OldText_;
        spot->Box = OldBox_;
    }
    emit Document.LabelChanged(Index_);
}

// The box is measured again from its corner. The same measuring from the
// same box and font as the first time: the steps after this one have been
// undone before it is done again.
void TChangeLabelText::redo() {
    if (NewText_.isEmpty())
        return; // a label keeps a text
    Question().ChangeLabelText(Index_, NewText_);
    emit Document.LabelChanged(Index_);
}
