#pragma once
// How far a pupil is with a question or a lesson: the boxes filled and the
// boxes that can be filled. A box whose label has no text has no word in the
// list and can never be filled, so it does not count: a question holding one
// can still be completed.

#include "Question.h"

struct TAnswerProgress {
    int Filled = 0;
    int Answerable = 0;

    // Every box that can be filled is (also true when there is none).
    bool Complete() const { return Filled >= Answerable; }
    TAnswerProgress& operator+=(const TAnswerProgress& other) {
        Filled += other.Filled;
        Answerable += other.Answerable;
        return *this;
    }
};

// A label's box can be answered when the label has a text.
inline bool IsAnswerable(const TQuestion& question, int index) {
    const TLabel* label = question.Label(index);
    return label && !label->Text.isEmpty();
}

inline TAnswerProgress AnswerProgress(const TQuestion& question) {
    TAnswerProgress progress;
    for (int i = 0; i < question.LabelCount(); ++i) {
        if (!IsAnswerable(question, i))
            continue;
        ++progress.Answerable;
        if (question.Label(i)->Answered)
            ++progress.Filled;
    }
    return progress;
}
