/*
 * These undo steps change settings that apply to the whole question: instructions, margins, line
 * or fill colour, code page and label font. Every step except margins reads its old value from the
 * question when it is built, so it must be made before the change is applied; margins take both
 * values from the caller. Undo and redo set a value and emit QuestionChanged with a tag naming the
 * changed part. The font step also saves the label places, because its redo refits every label
 * box.
 */
#include "ChangeQuestion.h"

#include <QCoreApplication>

// ---------------------------------------------------------------- instructions

TChangeInstructions::TChangeInstructions(TQuestionDocument& document, const QString& text)
    : TQuestionCommand(document, QCoreApplication::translate("TQuestionCommand", "Instructions text")), Old_(Question().GetInstructions()), New_(text) {}

void TChangeInstructions::undo() {
    Question().SetInstructions(Old_);
    emit Document.QuestionChanged(TQuestionDocument::Instructions);
}

void TChangeInstructions::redo() {
    Question().SetInstructions(New_);
    emit Document.QuestionChanged(TQuestionDocument::Instructions);
}

// ---------------------------------------------------------------- margins

TChangeMargins::TChangeMargins(TQuestionDocument& document, const TMargins& from, const TMargins& to)
    : TQuestionCommand(document, QCoreApplication::translate("TQuestionCommand", "Margins")), Old_(from), New_(to) {}

void TChangeMargins::undo() {
    Question().SetMargins(Old_);
    emit Document.QuestionChanged(TQuestionDocument::Margins);
}

void TChangeMargins::redo() {
    Question().SetMargins(New_);
    emit Document.QuestionChanged(TQuestionDocument::Margins);
}

// ---------------------------------------------------------------- colours

TChangeColour::TChangeColour(TQuestionDocument& document, TWhich which, TColor colour)
    : TQuestionCommand(document, which == Line ? QCoreApplication::translate("TQuestionCommand", "Line colour") : QCoreApplication::translate("TQuestionCommand", "Fill colour")),
      Which_(which), Old_(Field()), New_(colour) {}

// Both the line colour and the fill colour are reached through this one reference, so undo and
// redo are shared by both.
TColor& TChangeColour::Field() const { return Which_ == Line ? Question().LineColour : Question().FillColour; }

// Old_ was read through Field() in the constructor, so it belongs to the same colour that undo
// writes back.
void TChangeColour::undo() {
    Field() = Old_;
    emit Document.QuestionChanged(TQuestionDocument::Colours);
}

void TChangeColour::redo() {
    Field() = New_;
    emit Document.QuestionChanged(TQuestionDocument::Colours);
}

// ---------------------------------------------------------------- code page

TChangeCodePage::TChangeCodePage(TQuestionDocument& document, int codePage)
    : TQuestionCommand(document, QCoreApplication::translate("TQuestionCommand", "Encoding")), Old_(Question().CodePage), New_(codePage) {}

void TChangeCodePage::undo() {
    Question().CodePage = Old_;
    emit Document.QuestionChanged(TQuestionDocument::CodePage);
}

void TChangeCodePage::redo() {
    // Only the number is swapped; the step changes no text.
    Question().CodePage = New_;
    emit Document.QuestionChanged(TQuestionDocument::CodePage);
}

// ---------------------------------------------------------------- label font

TChangeLabelFont::TChangeLabelFont(TQuestionDocument& document, const TFont& font)
    : TQuestionCommand(document, QCoreApplication::translate("TQuestionCommand", "Font")), Old_(LabelFont()), New_(font),
      OldPlaces_(TLabelPlaces::Of(Question())) {}

TFont& TChangeLabelFont::LabelFont() const { return Question().LabelFont; }

void TChangeLabelFont::undo() {
    LabelFont() = Old_;
    // The saved places are put back instead of refitting the boxes with the old font.
    OldPlaces_.ApplyTo(Question());
    emit Document.QuestionChanged(TQuestionDocument::LabelFont);
}

void TChangeLabelFont::redo() {
    LabelFont() = New_;
    // The label boxes are measured again for the new font.
    Question().FitLabelBoxes();
    emit Document.QuestionChanged(TQuestionDocument::LabelFont);
}
