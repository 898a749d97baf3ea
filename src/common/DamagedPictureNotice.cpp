// The one warning about a picture that cannot be shown.

#include "DamagedPictureNotice.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

void TDamagedPictureNotice::Check(QWidget* parent, const QString& caption,
                                  const TPicture& picture) {
    const std::shared_ptr<const TGraphic>& graphic = picture.Graphic;
    if (!graphic || !graphic->Damaged())
        return;
    if (Told_.lock() == graphic)
        return;
    Told_ = graphic;
    // Not from inside a paint handler: the box runs its own event loop.
    QPointer<QWidget> owner(parent);
    QTimer::singleShot(0, parent, [owner, caption] {
        if (owner)
            QMessageBox::warning(owner, caption, DamagedPictureText());
    });
}
