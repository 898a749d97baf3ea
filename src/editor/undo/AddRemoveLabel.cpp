#include "AddRemoveLabel.h"

#include "questions/Question.h"

#include <QCoreApplication>

// ---------------------------------------------------------------- add

TAddLabel::TAddLabel(TQuestionDocument& document, const QString& text, const TPoint& at, const TPoint& target)
    : TQuestionCommand(document, QCoreApplication::translate("TQuestionCommand", "Add label")), Text_(text), At_(at), Target_(target) {}

// The box is measured as a change of text measures it: the text's extent
// from the release point, enlarged by 2 pixels on every side. Done again, the
// same measuring from the same point and font gives the same box.
void TAddLabel::redo() {
    Index_ = -1;
    if (Text_.isEmpty())
        return; // a label keeps a text
    Index_ = Question().LabelCount();
    Question().AppendLabel(TRect{At_.X, At_.Y, At_.X + 1, At_.Y + 1}, Text_, Target_);
    Question().ChangeLabelText(Index_, Text_);
    emit Document.LabelAdded(Index_, false);
}

void TAddLabel::undo() {
    if (Index_ < 0)
        return;
    Question().DeleteLabel(Index_);
    emit Document.LabelRemoved(Index_);
}

// ---------------------------------------------------------------- delete

TDeleteLabel::TDeleteLabel(TQuestionDocument& document, int index) : TQuestionCommand(document, QCoreApplication::translate("TQuestionCommand", "Delete label")), Index_(index) {
    if (const TLabel* spot = Question().Label(index)) {
        Text_ = spot->Text;
        Box_ = spot->Box;
        Target_ = spot->Target;
        Answered_ = spot->Answered;
        Held_ = true;
        Kept_ = spot->Kept;
    }
}

// A step for a label that was not there does nothing either way.
void TDeleteLabel::redo() {
    if (!Held_)
        return;
    Question().DeleteLabel(Index_);
    emit Document.LabelRemoved(Index_);
}

void TDeleteLabel::undo() {
    if (!Held_)
        return;
    auto spot = std::make_unique<TLabel>();
    spot->Text = Text_;
    spot->Box = Box_;
    spot->Target = Target_;
    spot->Answered = Answered_;
    spot->Kept = Kept_;
    auto& labels = Question().Labels;
    const size_t at = std::min(size_t(Index_), labels.size());
    labels.insert(labels.begin() + qsizetype(at), TLabelEntry{std::move(spot)});
    emit Document.LabelAdded(int(at), true);
}
