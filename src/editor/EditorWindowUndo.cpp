// Undo in the main window: the Edit menu's Undo and Redo naming the step
// they act on (the steps and their stack belong to the question document),
// and moving the selected label with the arrow keys.

#include "EditorWindow.h"

#include "editor/undo/ChangeLabel.h"

#include "questions/Question.h"

#include <QAction>
#include <QUndoStack>

namespace {

// A place moved by delta along one axis, but never further out of lo..hi
// than it already is: a box or point outside the canvas (dragged there, or
// from a file) can be moved back in, not further out.
int32_t KeptInside(int32_t at, int delta, int64_t lo, int64_t hi) {
    const int64_t to = int64_t(at) + delta;
    if (delta < 0)
        return int32_t(std::max(to, std::min<int64_t>(at, lo)));
    return int32_t(std::min(to, std::max<int64_t>(at, hi)));
}

} // namespace

void TEditorWindow::CreateUndo() {
    // Every step done or undone changes what the commands may do (Undo and
    // Redo and their texts, Print with or without labels).
    connect(UndoStack, &QUndoStack::indexChanged, this, &TEditorWindow::UpdateCommandStates);
    UpdateUndoActions();
}

void TEditorWindow::UpdateUndoActions() {
    // The preview's answers are no steps, and a step undone there would
    // change the question under the student's view.
    const bool editing = !InPreview();
    const QString undo = UndoStack->canUndo() ? tr("Undo %1").arg(UndoStack->undoText()) : tr("Undo");
    const QString redo = UndoStack->canRedo() ? tr("Redo %1").arg(UndoStack->redoText()) : tr("Redo");
    UndoAction->setText(undo);
    RedoAction->setText(redo);
    // The toolbar's buttons keep their short captions and name the step in
    // their tips.
    UndoBtn->setToolTip(undo);
    RedoBtn->setToolTip(redo);
    for (QAction* a : {UndoAction, UndoBtn})
        a->setEnabled(editing && UndoStack->canUndo());
    for (QAction* a : {RedoAction, RedoBtn})
        a->setEnabled(editing && UndoStack->canRedo());
}

void TEditorWindow::UndoClick() {
    // Not while a press is followed: the release would apply its drag to
    // whatever the step left.
    if (InPreview() || MouseState != msNone)
        return;
    UndoStack->undo();
}

void TEditorWindow::RedoClick() {
    if (InPreview() || MouseState != msNone)
        return;
    UndoStack->redo();
}

// ---------------------------------------------------------------- the arrow keys

bool TEditorWindow::LabelKeyMove(int key, Qt::KeyboardModifiers modifiers) {
    int dx = 0;
    int dy = 0;
    switch (key) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: return false;
    }
    if (!Question || InPreview() || !SelectBtn->isChecked() || MouseState != msNone)
        return false;
    const int i = SelectedLabel();
    const TLabel* spot = i >= 0 ? Question->Label(i) : nullptr;
    if (!spot)
        return false;
    const int step = modifiers.testFlag(Qt::ShiftModifier) ? 10 : 1;
    dx *= step;
    dy *= step;
    // A run of presses of one key combination on one label is one step.
    const int run = key | int(modifiers & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier));
    const int64_t w = Question->CanvasWidth;
    const int64_t h = Question->CanvasHeight;
    if (modifiers & (Qt::AltModifier | Qt::ControlModifier)) {
        const TPoint from = spot->Target;
        const TPoint to{KeptInside(from.X, dx, 0, w - 1), KeptInside(from.Y, dy, 0, h - 1)};
        if (!(to == from))
            UndoStack->push(new TMoveLabelTarget(*Document, i, from, to, run));
    } else {
        const TRect from = spot->Box;
        const int32_t left = KeptInside(from.Left, dx, 0, w - (int64_t(from.Right) - from.Left));
        const int32_t top = KeptInside(from.Top, dy, 0, h - (int64_t(from.Bottom) - from.Top));
        const TRect to{left, top, AddWrap(from.Right, SubWrap(left, from.Left)),
                       AddWrap(from.Bottom, SubWrap(top, from.Top))};
        if (!(to == from))
            UndoStack->push(new TMoveLabelBox(*Document, i, from, to, run));
    }
    return true;
}
