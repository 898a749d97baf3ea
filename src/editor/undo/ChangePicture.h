#pragma once
// Undo steps that change the picture (Insert picture, Paste picture, a
// dropped picture file) and the picture size.

#include "QuestionCommand.h"

#include <memory>

class TGraphic;

// A new picture. The step keeps the old and the new graphic, each shared
// with the question and the other steps rather than copied; a graphic that
// only the steps hold lets go of its decoded pixels and keeps its bytes.
class TChangePicture : public TQuestionCommand {
public:
    TChangePicture(TQuestionDocument& document, const QString& text, std::shared_ptr<const TGraphic> graphic);
    void undo() override;
    void redo() override;
    const std::shared_ptr<const TGraphic>& OldGraphic() const { return Old_; }
    const std::shared_ptr<const TGraphic>& NewGraphic() const { return New_; }

    // The graphic to keep for a picture just read: one the question or a
    // step already holds with the same kind and bytes (inserting the same file
    // again costs nothing), else the new one.
    static std::shared_ptr<const TGraphic> Shared(std::shared_ptr<const TGraphic> graphic,
                                                  const TQuestionDocument& document);

private:
    // The graphic left behind lets go of its decoded pixels; the document says
    // the picture changed.
    void Announce(const std::shared_ptr<const TGraphic>& left);
    std::shared_ptr<const TGraphic> Old_;
    std::shared_ptr<const TGraphic> New_;
    int32_t OldWidth_;
    int32_t OldHeight_;
};

// A new picture size (the question's scale), which also moves every label.
class TChangePictureSize : public TQuestionCommand {
public:
    TChangePictureSize(TQuestionDocument& document, float scale);
    void undo() override;
    void redo() override;

private:
    float OldScale_;
    float NewScale_;
    int32_t OldWidth_;
    int32_t OldHeight_;
    TLabelPlaces OldPlaces_;
};
