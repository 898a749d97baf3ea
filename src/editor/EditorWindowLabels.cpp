// Placing and editing labels with the mouse on the paint panel, the label
// list with Edit and Delete, and the word menu the preview is answered with.
//
// During a press only a rubber band is drawn, by inverting pixels of the
// panel's kept image (drawing a figure twice restores them); the question is
// drawn again once, at the release.

#include "EditorWindow.h"

#include "editor/undo/AddRemoveLabel.h"
#include "editor/undo/ChangeLabel.h"
#include "TextDialog.h"

#include "common/AnswerKeyboard.h"
#include "common/PaintPanel.h"
#include "common/WordMenu.h"
#include "questions/Question.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QUndoStack>
#include <algorithm>

namespace {

// The rubber band's pen: green, inverted onto what is there.
const QColor kRubberBand(0x00, 0x80, 0x00);

QPoint ToQPoint(const TPoint& p) { return {p.X, p.Y}; }

// A line of the rubber band. Like the system's lines it draws nothing from a
// point to itself, so that a press without movement leaves no mark.
void RubberLine(TPaintPanel* panel, const TPoint& from, const TPoint& to) {
    if (from.X != to.X || from.Y != to.Y)
        panel->XorLine(ToQPoint(from), ToQPoint(to), kRubberBand);
}

// The outline of a box as the system draws a rectangle: its right and bottom
// edges exclusive.
QRect Outline(const TRect& r) { return {r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1}; }

} // namespace

// ---------------------------------------------------------------- label list

void TEditorWindow::RefillLabelList() {
    LabelListbox->clear();
    for (int i = 0; i < Question->LabelCount(); ++i)
        LabelListbox->addItem(Question->GetLabelText(i));
}

int TEditorWindow::SelectedLabel() const {
    const QList<QListWidgetItem*> items = LabelListbox->selectedItems();
    return items.isEmpty() ? -1 : LabelListbox->row(items.constFirst());
}

void TEditorWindow::SelectLabel(int index) {
    if (index >= 0 && index < LabelListbox->count())
        LabelListbox->setCurrentRow(index);
}

// ---------------------------------------------------------------- word menu

void TEditorWindow::RefreshWordMenuFont() { scn::UpdateWordMenuFont(WordMenu, Question->LabelFont, font().pointSize()); }

void TEditorWindow::ShowWordMenu() {
    if (Question)
        scn::TickAnsweredWords(WordMenu, *Question);
}

void TEditorWindow::WordClick(QAction* sender) {
    const int tag = scn::WordTag(sender);
    if (tag < 0 || !Question)
        return;
    const int i = KeyboardBox_ >= 0 ? KeyboardBox_ : BoxAtPoint(DisplayBoxes_, LastPoint.X, LastPoint.Y);
    KeyboardBox_ = -1;
    if (!scn::WordFillsBox(*Question, tag, i))
        return; // a wrong word changes nothing and gives no sign
    Question->SetAnswered(i, true);
    DisplayBoxes_ = Question->DrawInRect(*PicturePanel->Canvas(), TRect{0, 0, PicturePanel->width(), PicturePanel->height()});
    Keyboard->DrawFocusMark(PicturePanel->KeptImage());
    UpdateCommandStates();
    Keyboard->NotifyBoxChanged(i);
    Keyboard->AnnounceAnswer(i);
}

// ---------------------------------------------------------------- Label and Select, Edit and Delete

void TEditorWindow::SetRubberBand(bool on) {
    // While the rubber band is drawn the panel shows its kept image as it
    // is (painting does not draw the question over the band), and ends the
    // drag cleanly when it is cut short (PanelDragCancelled).
    if (on)
        PicturePanel->BeginRubberBand();
    else
        PicturePanel->EndRubberBand();
}

void TEditorWindow::PanelDragCancelled() {
    // The view switched, Esc, another window or a menu took over during the
    // drag: the panel has put its pixels back; nothing is changed or marked.
    MouseState = msNone;
}

void TEditorWindow::AddLabelClick(QAction* sender) {
    Q_UNUSED(sender); // the group has pressed it and released the other
    PicturePanel->unsetCursor();
    UpdateCommandStates();
}

void TEditorWindow::EditLabelClick() {
    const int i = SelectedLabel();
    if (i == -1)
        return;
    TTextDialog* dialog = TextDialog();
    dialog->CodePage = Question->CodePage;
    dialog->SetText(Question->GetLabelText(i));
    dialog->SetInstructionsMode(false);
    if (dialog->exec() != QDialog::Accepted)
        return;
    if (dialog->Text().isEmpty())
        Document->MarkModified();
    else
        UndoStack->push(new TChangeLabelText(*Document, i, dialog->Text()));
}

void TEditorWindow::DeleteLabelClick() {
    const int i = SelectedLabel();
    if (i == -1)
        return;
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), tr("Delete selected label?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("DeletePrompt"));
    if (box.exec() != QMessageBox::Yes)
        return;
    UndoStack->push(new TDeleteLabel(*Document, i));
}

void TEditorWindow::NewLabelClick() {
    if (!Question || InPreview() || MouseState != msNone)
        return;
    // The point the label names: the selected label's, or the middle of the
    // picture (of the canvas while there is none).
    TPoint target{Question->CanvasWidth / 2, Question->CanvasHeight / 2};
    const int selectedIndex = SelectedLabel();
    if (const TLabel* selected = selectedIndex >= 0 ? Question->Label(selectedIndex) : nullptr) {
        target = selected->Target;
    } else if (Question->Picture.HasGraphic()) {
        const QSize size = Question->PictureSize();
        target = {int((int64_t(Question->LeftMargin) + Question->LeftMargin + size.width()) / 2),
                  int((int64_t(Question->TopMargin) + Question->TopMargin + size.height()) / 2)};
    }
    // The box a little right of and below its point, so that its line shows;
    // the arrow keys take both where they belong.
    constexpr int kBoxOffset = 24;
    const TPoint at{int(std::clamp<int64_t>(int64_t(target.X) + kBoxOffset, 0,
                                            std::max<int64_t>(0, int64_t(Question->CanvasWidth) - 2 * kBoxOffset))),
                    int(std::clamp<int64_t>(int64_t(target.Y) + kBoxOffset, 0,
                                            std::max<int64_t>(0, int64_t(Question->CanvasHeight) - kBoxOffset)))};
    TTextDialog* dialog = TextDialog();
    dialog->SetText(QString());
    dialog->LabelMemo->setFont(Question->LabelQFont());
    dialog->SetInstructionsMode(false);
    if (dialog->exec() != QDialog::Accepted || dialog->Text().isEmpty())
        return; // nothing was made, nothing is marked changed
    UndoStack->push(new TAddLabel(*Document, dialog->Text(), at, target));
    // Selected, in Select mode, with the list holding the keyboard: the arrow
    // keys now move the new box, and with Alt its point.
    SelectBtn->setChecked(true);
    AddLabelClick(SelectBtn);
    SelectLabel(Question->LabelCount() - 1);
    LabelListbox->setFocus(Qt::OtherFocusReason);
    UpdateCommandStates();
}

void TEditorWindow::LabelListboxDblClick() { EditLabelClick(); }

bool TEditorWindow::LabelListboxKeyDown(int key) {
    if (key != Qt::Key_Delete)
        return false;
    DeleteLabelClick();
    return true;
}

// ---------------------------------------------------------------- the mouse on the panel

void TEditorWindow::PanelMouseDown(Qt::MouseButton button, int x, int y) {
    Q_UNUSED(button); // any button
    if (!Question)
        return;
    if (InPreview()) {
        KeyboardBox_ = -1;
        if (BoxAtPoint(DisplayBoxes_, x, y) == -1)
            return;
        LastPoint = {x, y};
        // The chosen word arrives after the menu has closed (WordClick).
        if (!WordMenu->isEmpty())
            WordMenu->popup(PicturePanel->mapToGlobal(QPoint(x, y)));
        return;
    }
    LastPoint = {x, y};
    AnchorPoint = {x, y};
    MouseState = msNone;
    if (AddLabel->isChecked()) {
        SetRubberBand(true);
        MouseState = msNewLabel;
        return;
    }
    const int i = Question->LabelAtPoint(x, y);
    if (i != -1) {
        MouseState = msMoveBox;
        DragBox = Question->GetLabelBox(i);
        SetRubberBand(true);
        SelectLabel(i);
        return;
    }
    const int j = Question->TargetAtPoint(x, y);
    if (j != -1) {
        MouseState = msMoveTarget;
        SetRubberBand(true);
        const TRect box = Question->GetLabelBox(j);
        // Halves truncated toward zero, as the box's centre always is.
        AnchorPoint = {int((int64_t(box.Left) + box.Right) / 2), int((int64_t(box.Top) + box.Bottom) / 2)};
        RubberLine(PicturePanel, AnchorPoint, LastPoint);
        SelectLabel(j);
    }
}

void TEditorWindow::PanelMouseMove(int x, int y) {
    if (!Question)
        return;
    if (InPreview()) {
        if (BoxAtPoint(DisplayBoxes_, x, y) != -1)
            PicturePanel->setCursor(Qt::PointingHandCursor);
        else
            PicturePanel->unsetCursor();
        return;
    }
    switch (MouseState) {
    case msNone:
        if (SelectBtn->isChecked()) {
            if (Question->LabelAtPoint(x, y) != -1 || Question->TargetAtPoint(x, y) != -1)
                PicturePanel->setCursor(Qt::SizeAllCursor);
            else
                PicturePanel->unsetCursor();
        }
        break;
    case msNewLabel:
    case msMoveTarget:
        RubberLine(PicturePanel, AnchorPoint, LastPoint); // erases the last line
        LastPoint = {x, y};
        RubberLine(PicturePanel, AnchorPoint, LastPoint);
        break;
    case msMoveBox:
        // The press drew nothing: the first move inverts the outline at the
        // box's own place, which stays until the release repaints.
        PicturePanel->XorRect(Outline(DragBox), kRubberBand);
        DragBox = {DragBox.Left + (x - LastPoint.X), DragBox.Top + (y - LastPoint.Y),
                   DragBox.Right + (x - LastPoint.X), DragBox.Bottom + (y - LastPoint.Y)};
        PicturePanel->XorRect(Outline(DragBox), kRubberBand);
        LastPoint = {x, y};
        break;
    default:
        break;
    }
}

void TEditorWindow::PanelMouseUp(Qt::MouseButton button, int x, int y) {
    Q_UNUSED(button);
    if (!Question || InPreview())
        return;
    const int i = SelectedLabel();
    switch (MouseState) {
    case msNewLabel: {
        RubberLine(PicturePanel, AnchorPoint, LastPoint);
        SetRubberBand(false);
        MouseState = msNone; // the dialog runs its own loop
        TTextDialog* dialog = TextDialog();
        dialog->CodePage = Question->CodePage;
        dialog->SetText(QString());
        const TColor labelColour = Question->LabelFont.Color;
        dialog->SetTextFont(Question->LabelQFont(), ColorToQColor(labelColour),
                            ColorToQColor(Question->FillColour));
        dialog->SetInstructionsMode(false);
        if (dialog->exec() == QDialog::Accepted && !dialog->Text().isEmpty())
            UndoStack->push(new TAddLabel(*Document, dialog->Text(), TPoint{x, y}, AnchorPoint));
        else
            Document->MarkModified(); // also after Cancel
        break;
    }
    case msMoveBox:
        SetRubberBand(false);
        if (i >= 0 && i < Question->LabelCount() && !(Question->GetLabelBox(i) == DragBox)) {
            UndoStack->push(new TMoveLabelBox(*Document, i, Question->GetLabelBox(i), DragBox));
            break;
        }
        // A click without movement: no step, yet the question counts as changed.
        RefillLabelList();
        SelectLabel(i);
        PanelPaint();
        Document->MarkModified();
        break;
    case msMoveTarget:
        RubberLine(PicturePanel, AnchorPoint, LastPoint);
        LastPoint = {x, y};
        SetRubberBand(false);
        if (i >= 0 && i < Question->LabelCount() && !(Question->Label(i)->Target == LastPoint)) {
            UndoStack->push(new TMoveLabelTarget(*Document, i, Question->Label(i)->Target, LastPoint));
            break;
        }
        RefillLabelList();
        SelectLabel(i);
        PanelPaint();
        Document->MarkModified();
        break;
    default:
        break;
    }
    MouseState = msNone;
}
