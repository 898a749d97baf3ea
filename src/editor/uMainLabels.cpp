// Placing and editing labels with the mouse, the label list and the word menu.
// Until label editing is built, each handler here leaves the question as it is.

#include "uMain.h"

#include "questions/RA3Questions.h"

void TPQFrm::RebuildWordMenu() {}
void TPQFrm::UpdatePUMFont() {}
void TPQFrm::AddLabelAt(const QString& text, int x, int y, const TPoint& anchor) {
    Q_UNUSED(text);
    Q_UNUSED(x);
    Q_UNUSED(y);
    Q_UNUSED(anchor);
}
void TPQFrm::ApplyLabelText(const QString& text, int index) {
    Q_UNUSED(text);
    Q_UNUSED(index);
}
void TPQFrm::SetRubberBand(bool on) { Q_UNUSED(on); }

void TPQFrm::AddLabelClick(QAction* sender) { Q_UNUSED(sender); }
void TPQFrm::EdLabelClick() {}
void TPQFrm::DelLabelClick() {}
void TPQFrm::LabelListboxDblClick() {}
void TPQFrm::WordsPUMPopup() {}
void TPQFrm::WordClick(QAction* sender) { Q_UNUSED(sender); }

void TPQFrm::PicMouseDown(Qt::MouseButton button, int x, int y) {
    Q_UNUSED(button);
    Q_UNUSED(x);
    Q_UNUSED(y);
}
void TPQFrm::PicMouseMove(int x, int y) {
    Q_UNUSED(x);
    Q_UNUSED(y);
}
void TPQFrm::PicMouseUp(Qt::MouseButton button, int x, int y) {
    Q_UNUSED(button);
    Q_UNUSED(x);
    Q_UNUSED(y);
}
bool TPQFrm::LabelListboxKeyDown(int key) {
    Q_UNUSED(key);
    return false;
}
