#include "FileDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>

namespace scn {

namespace {

// Whether a pop-up window belongs to the dialog: one of its completers' lists,
// or a pop-up whose parent chain leads into it (a context menu).
bool BelongsTo(const QWidget* popup, const QDialog* dialog) {
    for (const QWidget* w = popup->parentWidget(); w; w = w->parentWidget())
        if (w == dialog)
            return true;
    for (const QCompleter* c : dialog->findChildren<QCompleter*>())
        if (c->popup() == popup)
            return true;
    return false;
}

// Hides the dialog's pop-ups once the dialog is hidden.
class TPopupSweeper : public QObject {
public:
    explicit TPopupSweeper(QDialog* dialog) : QObject(dialog), Dialog_(dialog) { dialog->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Dialog_ && event->type() == QEvent::Hide)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowType() == Qt::Popup && BelongsTo(w, Dialog_))
                    w->hide();
        return false;
    }

private:
    QDialog* Dialog_;
};

} // namespace

void PrepareFileDialog(QFileDialog* dialog) {
    dialog->setOption(QFileDialog::DontUseNativeDialog, false);
    new TPopupSweeper(dialog);
}

void SetFileFilters(QFileDialog* dialog, const QList<TFileFilter>& filters) {
    // Qt takes a filter's patterns from its last brackets, and with the
    // details hidden lists what stands before them: the caption, brackets
    // and all.
    QStringList nameFilters;
    for (const TFileFilter& f : filters)
        nameFilters << f.Caption + QStringLiteral(" (") + f.Patterns + QLatin1Char(')');
    dialog->setOption(QFileDialog::HideNameFilterDetails, true);
    dialog->setNameFilters(nameFilters);
}

} // namespace scn
