// The main window following its question document. Whatever changed the
// question (a command, Undo, Redo, New, Open, Save), the document says what
// changed, and the window brings the drawing, the label list, the word menu,
// the controls and the title up to date here.

#include "EditorWindow.h"

#include "ColorPalette.h"

#include "common/AnswerKeyboard.h"
#include "common/PaintPanel.h"
#include "questions/Question.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>

void TEditorWindow::ListenToDocument() {
    connect(Document, &TQuestionDocument::LabelChanged, this, &TEditorWindow::ShowLabelChanged);
    connect(Document, &TQuestionDocument::LabelAdded, this, &TEditorWindow::ShowLabelAdded);
    connect(Document, &TQuestionDocument::LabelRemoved, this, &TEditorWindow::ShowLabelRemoved);
    connect(Document, &TQuestionDocument::PictureChanged, this, &TEditorWindow::ShowPictureChanged);
    connect(Document, &TQuestionDocument::QuestionChanged, this, &TEditorWindow::ShowQuestionChanged);
    connect(Document, &TQuestionDocument::QuestionReplaced, this, &TEditorWindow::ShowReplacedQuestion);
    connect(Document, &TQuestionDocument::ModificationChanged, this, &TEditorWindow::ShowDocumentState);
    connect(Document, &TQuestionDocument::FileNameChanged, this, &TEditorWindow::ShowDocumentState);
}

// ---------------------------------------------------------------- labels

// A box or target moved, or the text changed: the label is selected and its
// line and word show its text.
void TEditorWindow::ShowLabelChanged(int index) {
    if (QListWidgetItem* line = LabelListbox->item(index))
        line->setText(Question->GetLabelText(index));
    SelectLabel(index);
    RebuildWordMenu();
    PanelPaint();
}

// A new label is not selected (the list shows no selection after placing
// one); a deleted label put back by Undo is.
void TEditorWindow::ShowLabelAdded(int index, bool putBack) {
    RefillLabelList();
    if (putBack)
        SelectLabel(index);
    RebuildWordMenu();
    PanelPaint();
}

void TEditorWindow::ShowLabelRemoved(int index) {
    Q_UNUSED(index); // every line after it moves up: the list is refilled
    RefillLabelList();
    RebuildWordMenu();
    PanelPaint();
}

// ---------------------------------------------------------------- the question as a whole

void TEditorWindow::ShowQuestionChanged(TQuestionDocument::TAspect aspect) {
    if (aspect == TQuestionDocument::CodePage)
        ShowEncoding();
    else if (aspect != TQuestionDocument::Instructions)
        ShowPictureChanged();
    else if (InPreview())
        PanelPaint(); // the editing view does not show the instructions
}

// The controls show the question's colours and picture size, the word menu
// the label font; the panel takes the canvas's new size.
void TEditorWindow::ShowPictureChanged() {
    UpdatingControls = true;
    ColorPalette->SetColor(Question->LineColour, true);
    FillColorPalette->SetColor(Question->FillColour, true);
    UpdatingControls = false;
    // Without a picture there is nothing to size: the question keeps its
    // scale, and the box what was chosen in it.
    if (Question->Picture.HasGraphic())
        ShowScaleInSizeBox(Question->Scale);
    RefreshWordMenuFont();
    LayoutPicturePanel();
    PanelPaint();
}

// New or Open: the editing view of the new question, with Label down, no
// answers, and every list and control showing it.
void TEditorWindow::ShowReplacedQuestion() {
    MouseState = msNone;
    Keyboard->Reset(); // the preview's keyboard focus belonged to the old question
    RefillLabelList();
    RebuildWordMenu();
    ShowEditingView();
    AnswerViewShown_ = false;
    DisplayBoxes_.clear();
    ResetBtn->setVisible(false);
    AddLabel->setChecked(true);
    PicturePanel->resize(Question->CanvasWidth, Question->CanvasHeight);
    ShowPictureChanged();
    ShowScaleInSizeBox(Question->Scale); // also for a question without a picture
    ShowEncoding();
    ShowDocumentState();
}

// ---------------------------------------------------------------- title

void TEditorWindow::ShowDocumentState() {
    UpdateTitle(FileName);
    UpdateCommandStates();
}
