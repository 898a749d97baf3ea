#include "QuestionCommand.h"

#include "questions/Question.h"

TLabelPlaces TLabelPlaces::Of(const TQuestion& question) {
    TLabelPlaces places;
    places.Boxes.reserve(question.Labels.size());
    places.Targets.reserve(question.Labels.size());
    for (const TLabelEntry& entry : question.Labels) {
        places.Boxes.push_back(entry.Spot->Box);
        places.Targets.push_back(entry.Spot->Target);
    }
    return places;
}

void TLabelPlaces::ApplyTo(TQuestion& question) const {
    // The steps around this one keep the labels as they were when it was
    // taken, so the counts agree; the check only guards against misuse.
    const size_t n = std::min({question.Labels.size(), Boxes.size(), Targets.size()});
    for (size_t i = 0; i < n; ++i) {
        question.Labels[i].Spot->Box = Boxes[i];
        question.Labels[i].Spot->Target = Targets[i];
    }
}
