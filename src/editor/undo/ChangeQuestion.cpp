#include "ChangeQuestion.h"

#include <QCoreApplication>

// ---------------------------------------------------------------- instructions

TChangeInstructions::TChangeInstructions(TEditorWindow& frm, const QString& text)
    : TQuestionCommand(frm, QCoreApplication::translate("TQuestionCommand", "Instructions text")), Old_(Question().GetInstructions()), New_(text) {}

void TChangeInstructions::Show() {
    if (Frm.InPreview())
        Frm.PicPaint(); // the editing view does not show the instructions
}

void TChangeInstructions::undo() {
    Question().SetInstructions(Old_);
    Show();
}

void TChangeInstructions::redo() {
    Question().SetInstructions(New_);
    Show();
}

// ---------------------------------------------------------------- margins

TChangeMargins::TChangeMargins(TEditorWindow& frm, const TMargins& from, const TMargins& to)
    : TQuestionCommand(frm, QCoreApplication::translate("TQuestionCommand", "Margins")), Old_(from), New_(to) {}

void TChangeMargins::undo() {
    Question().SetMargins(Old_);
    Frm.ShowQuestionChanged();
}

// Margins already set (the dialog sets them) move nothing.
void TChangeMargins::redo() {
    Question().SetMargins(New_);
    Frm.ShowQuestionChanged();
}

// ---------------------------------------------------------------- colours

TChangeColour::TChangeColour(TEditorWindow& frm, TWhich which, TColor colour)
    : TQuestionCommand(frm, which == Line ? QCoreApplication::translate("TQuestionCommand", "Line colour") : QCoreApplication::translate("TQuestionCommand", "Fill colour")),
      Which_(which), Old_(Field()), New_(colour) {}

TColor& TChangeColour::Field() const { return Which_ == Line ? Question().LineColour : Question().FillColour; }

void TChangeColour::undo() {
    Field() = Old_;
    Frm.ShowQuestionChanged();
}

void TChangeColour::redo() {
    Field() = New_;
    Frm.ShowQuestionChanged();
}

// ---------------------------------------------------------------- label font

TChangeLabelFont::TChangeLabelFont(TEditorWindow& frm, const TFont& font)
    : TQuestionCommand(frm, QCoreApplication::translate("TQuestionCommand", "Font")), Old_(CanvasFont()), New_(font),
      OldPlaces_(TLabelPlaces::Of(Question())) {}

TFont& TChangeLabelFont::CanvasFont() const { return Question().Canvas->Font; }

void TChangeLabelFont::undo() {
    CanvasFont() = Old_;
    OldPlaces_.ApplyTo(Question());
    Frm.PicPaint();
    Frm.UpdatePUMFont();
}

void TChangeLabelFont::redo() {
    CanvasFont() = New_;
    Question().FitLabelBoxes();
    Frm.PicPaint();
    Frm.UpdatePUMFont();
}
