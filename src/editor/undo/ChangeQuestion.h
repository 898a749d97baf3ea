#pragma once
// Undo steps that change the question as a whole: the instructions text,
// the margins, the line and fill colours, the code page and the label font.

#include "QuestionCommand.h"

#include "platform/Colors.h"
#include "platform/Font.h"
#include "questions/Question.h"

class TChangeInstructions : public TQuestionCommand {
public:
    TChangeInstructions(TQuestionDocument& document, const QString& text);
    void undo() override;
    void redo() override;

private:
    QString Old_;
    QString New_;
};

// New margins move every label by the change of the left and top margins;
// moving back by the opposite change restores them exactly.
class TChangeMargins : public TQuestionCommand {
public:
    TChangeMargins(TQuestionDocument& document, const TMargins& from, const TMargins& to);
    void undo() override;
    void redo() override;

private:
    TMargins Old_;
    TMargins New_;
};

// The colour of the lines and box outlines, or of the boxes' ground.
class TChangeColour : public TQuestionCommand {
public:
    enum TWhich { Line, Fill };
    TChangeColour(TQuestionDocument& document, TWhich which, TColor colour);
    void undo() override;
    void redo() override;

private:
    TColor& Field() const;
    TWhich Which_;
    TColor Old_;
    TColor New_;
};

// The code page the question's texts are written in.
class TChangeCodePage : public TQuestionCommand {
public:
    TChangeCodePage(TQuestionDocument& document, int codePage);
    void undo() override;
    void redo() override;

private:
    int Old_;
    int New_;
};

// The label font, which measures every box again; the old boxes are kept.
class TChangeLabelFont : public TQuestionCommand {
public:
    TChangeLabelFont(TQuestionDocument& document, const TFont& font);
    void undo() override;
    void redo() override;

private:
    TFont& LabelFont() const;
    TFont Old_;
    TFont New_;
    TLabelPlaces OldPlaces_;
};
