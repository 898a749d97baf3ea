#include "ChangePicture.h"

#include "questions/Question.h"

#include <QCoreApplication>
#include <QUndoStack>
#include <set>

namespace {

bool SameGraphic(const TGraphic& a, const TGraphic& b) {
    return &a == &b || (a.Kind() == b.Kind() && a.SaveToBytes() == b.SaveToBytes());
}

} // namespace

// ---------------------------------------------------------------- picture

TChangePicture::TChangePicture(TEditorWindow& frm, const QString& text, std::shared_ptr<const TGraphic> graphic)
    : TQuestionCommand(frm, text), Old_(Question().Picture.Graphic), New_(std::move(graphic)),
      OldWidth_(Question().CanvasWidth), OldHeight_(Question().CanvasHeight) {}

std::shared_ptr<const TGraphic> TChangePicture::Shared(std::shared_ptr<const TGraphic> graphic,
                                                       const TQuestion& question, const QUndoStack& stack) {
    if (!graphic)
        return graphic;
    // Each graphic is compared once, however many steps share it.
    std::set<const TGraphic*> seen;
    auto match = [&](const std::shared_ptr<const TGraphic>& held) {
        return held && seen.insert(held.get()).second && SameGraphic(*held, *graphic);
    };
    if (match(question.Picture.Graphic))
        return question.Picture.Graphic;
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

void TChangePicture::Show(const std::shared_ptr<const TGraphic>& left) {
    if (left && left != Question().Picture.Graphic)
        left->ReleaseDecoded();
    Frm.ShowQuestionChanged();
}

void TChangePicture::redo() {
    Question().Picture.Graphic = New_;
    Question().UpdateCanvasSize();
    Show(Old_);
}

void TChangePicture::undo() {
    Question().Picture.Graphic = Old_;
    // Without a picture the canvas keeps its size: it is put back as it was.
    Question().CanvasWidth = OldWidth_;
    Question().CanvasHeight = OldHeight_;
    Show(New_);
}

// ---------------------------------------------------------------- picture size

TChangePictureSize::TChangePictureSize(TEditorWindow& frm, float scale)
    : TQuestionCommand(frm, QCoreApplication::translate("TQuestionCommand", "Picture size")), OldScale_(Question().Scale), NewScale_(scale),
      OldWidth_(Question().CanvasWidth), OldHeight_(Question().CanvasHeight),
      OldPlaces_(TLabelPlaces::Of(Question())) {}

// Scaling rounds every place, so undo puts the places back rather than
// scaling back; done again, the same scaling from the same places gives the
// same result.
void TChangePictureSize::redo() {
    Question().SetScale(NewScale_);
    Frm.ShowScaleInSizeBox(NewScale_);
    Frm.ShowQuestionChanged();
}

void TChangePictureSize::undo() {
    Question().Scale = OldScale_;
    Question().CanvasWidth = OldWidth_;
    Question().CanvasHeight = OldHeight_;
    OldPlaces_.ApplyTo(Question());
    Frm.ShowScaleInSizeBox(OldScale_);
    Frm.ShowQuestionChanged();
}
