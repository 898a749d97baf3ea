/*
 * These undo steps replace the picture or change its scale. TChangePicture swaps the question's
 * shared graphic and restores the saved canvas size on undo. Shared lets a newly read picture
 * reuse an equal graphic that the question or a step already holds, so all of them point to one
 * object. Announce frees the decoded pixels of a graphic that is no longer shown.
 * TChangePictureSize takes a snapshot of the scale, the canvas size and the label places when it
 * is built, and undo puts them all back.
 */
#include "ChangePicture.h"

#include "questions/Question.h"

#include <QCoreApplication>
#include <QUndoStack>
#include <set>

namespace {

bool SameGraphic(const TGraphic& a, const TGraphic& b) {
    // Kinds are compared first, so SaveToBytes is called only for graphics of the same kind.
    return &a == &b || (a.Kind() == b.Kind() && a.SaveToBytes() == b.SaveToBytes());
}

} // namespace

// ---------------------------------------------------------------- picture

TChangePicture::TChangePicture(TQuestionDocument& document, const QString& text, std::shared_ptr<const TGraphic> graphic)
    : TQuestionCommand(document, text), Old_(Question().Picture.Graphic), New_(std::move(graphic)),
      OldWidth_(Question().CanvasWidth), OldHeight_(Question().CanvasHeight) {}

std::shared_ptr<const TGraphic> TChangePicture::Shared(std::shared_ptr<const TGraphic> graphic,
                                                       const TQuestionDocument& document) {
    const TQuestion& question = document.Question();
    const QUndoStack& stack = *document.UndoStack();
    // A null graphic is returned unchanged, with no search.
    if (!graphic)
        return graphic;
    // Each graphic is compared once, however many steps share it.
    std::set<const TGraphic*> seen;
    auto match = [&](const std::shared_ptr<const TGraphic>& held) {
        // insert returns false for a pointer that was already compared, so that pointer is
        // skipped.
        return held && seen.insert(held.get()).second && SameGraphic(*held, *graphic);
    };
    // The graphic the question shows now is tried before any step's graphic.
    if (match(question.Picture.Graphic))
        return question.Picture.Graphic;
    // Steps are searched from newest to oldest, and the first equal graphic found is used.
    for (int i = stack.count() - 1; i >= 0; --i) {
        const auto* step = dynamic_cast<const TChangePicture*>(stack.command(i));
        if (!step)
            continue;
        if (match(step->NewGraphic()))
            return step->NewGraphic();
        if (match(step->OldGraphic()))
            return step->OldGraphic();
    }
    return graphic;
}

void TChangePicture::Announce(const std::shared_ptr<const TGraphic>& left) {
    // Because of Shared, the graphic left behind may be the one still shown, and that graphic
    // keeps its pixels.
    if (left && left != Question().Picture.Graphic)
        left->ReleaseDecoded();
    emit Document.PictureChanged();
}

void TChangePicture::redo() {
    Question().Picture.Graphic = New_;
    // Redo sizes the canvas from the new picture, while undo restores the saved size.
    Question().UpdateCanvasSize();
    Announce(Old_);
}

void TChangePicture::undo() {
    Question().Picture.Graphic = Old_;
    // Without a picture the canvas keeps its size: it is put back as it was.
    Question().CanvasWidth = OldWidth_;
    Question().CanvasHeight = OldHeight_;
    Announce(New_);
}

// ---------------------------------------------------------------- picture size

TChangePictureSize::TChangePictureSize(TQuestionDocument& document, float scale)
    : TQuestionCommand(document, QCoreApplication::translate("TQuestionCommand", "Picture size")), OldScale_(Question().Scale), NewScale_(scale),
      OldWidth_(Question().CanvasWidth), OldHeight_(Question().CanvasHeight),
      OldPlaces_(TLabelPlaces::Of(Question())) {}

// Scaling rounds every place, so undo puts the places back rather than
// scaling back; done again, the same scaling from the same places gives the
// same result.
void TChangePictureSize::redo() {
    // SetScale also moves the labels; undo restores the saved places instead of scaling back.
    Question().SetScale(NewScale_);
    emit Document.QuestionChanged(TQuestionDocument::PictureSize);
}

void TChangePictureSize::undo() {
    Question().Scale = OldScale_;
    Question().CanvasWidth = OldWidth_;
    Question().CanvasHeight = OldHeight_;
    OldPlaces_.ApplyTo(Question());
    emit Document.QuestionChanged(TQuestionDocument::PictureSize);
}
