#include "AddRemoveLabel.h"

#include "questions/Question.h"

#include <QCoreApplication>

// ---------------------------------------------------------------- add

TAddLabel::TAddLabel(TEditorWindow& frm, const QString& text, const TPoint& at, const TPoint& target)
    : TQuestionCommand(frm, QCoreApplication::translate("TQuestionCommand", "Add label")), Text_(text), At_(at), Target_(target) {}

void TAddLabel::redo() {
    Index_ = Question().LabelCount();
    Frm.AddLabelAt(Text_, At_.X, At_.Y, Target_);
    Frm.PicPaint();
}

void TAddLabel::undo() {
    Question().DeleteLabel(Index_);
    Frm.ShowLabelsChanged(-1);
}

// ---------------------------------------------------------------- delete

TDeleteLabel::TDeleteLabel(TEditorWindow& frm, int index) : TQuestionCommand(frm, QCoreApplication::translate("TQuestionCommand", "Delete label")), Index_(index) {
    if (const TLabel* spot = Question().Label(index)) {
        Key_ = Question().Labels[size_t(index)].Key;
        Text_ = spot->Text;
        Box_ = spot->Box;
        Target_ = spot->Target;
        Answered_ = spot->Answered;
    }
}

void TDeleteLabel::redo() {
    Question().DeleteLabel(Index_);
    Frm.ShowLabelsChanged(-1);
}

void TDeleteLabel::undo() {
    auto spot = std::make_unique<TLabel>();
    spot->Text = Text_;
    spot->Box = Box_;
    spot->Target = Target_;
    spot->Answered = Answered_;
    auto& labels = Question().Labels;
    const size_t at = std::min(size_t(Index_), labels.size());
    labels.insert(labels.begin() + qsizetype(at), TLabelEntry{Key_, std::move(spot)});
    Frm.ShowLabelsChanged(Index_);
}
