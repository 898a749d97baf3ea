#pragma once
// The undo steps of the editor: one QUndoCommand class per kind of change to
// the question, each keeping only what it needs to put the change back (old
// and new values, the picture's shared bytes), never a copy of the whole
// question. A step works on the question of a question document and tells
// the document what it changed; whoever shows the document (the editor
// window: the drawing, the label list, the word menu, the controls) follows
// its signals.
//
// The classes live beside it by what they change:
//   ChangeLabel.h     a label's box, target or text
//   AddRemoveLabel.h  adding and deleting labels
//   ChangePicture.h   the picture and the picture size
//   ChangeQuestion.h  instructions, margins, colours and the label font

#include "QuestionDocument.h"

#include "platform/Geometry.h"

#include <QUndoCommand>
#include <vector>

class TQuestion;

class TQuestionCommand : public QUndoCommand {
protected:
    TQuestionCommand(TQuestionDocument& document, const QString& text) : QUndoCommand(text), Document(document) {}
    TQuestion& Question() const { return Document.Question(); }
    TQuestionDocument& Document;
};

// The boxes and targets of every label, for the changes that move them all
// at once by a rule that rounds (a new font measures the boxes again, a new
// picture size scales the places).
struct TLabelPlaces {
    std::vector<TRect> Boxes;
    std::vector<TPoint> Targets;
    static TLabelPlaces Of(const TQuestion& question);
    void ApplyTo(TQuestion& question) const;
};

// Ids of the steps that merge with the one before them.
enum TMergeId : int { kKeyMoveBox = 1, kKeyMoveTarget = 2 };
