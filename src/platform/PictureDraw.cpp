// Drawing of the picture kinds onto a QPainter.

#include "Picture.h"

#include <QPainter>

void TRasterGraphic::Draw(QPainter& painter, const QRectF& target) const {
    const QImage image = ImageAtSize(target.size().toSize());
    if (!image.isNull())
        painter.drawImage(target, image);
}

QImage TRasterGraphic::ImageAtSize(const QSize& size) const {
    if (size.isEmpty())
        return {};
    if (Scaled_.size() == size)
        return Scaled_;
    const QImage full = Image();
    if (full.isNull())
        return {};
    Scaled_ = full.size() == size
                  ? full
                  : full.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Scaled_;
}

void TMetafile::Draw(QPainter& painter, const QRectF& target) const {
    // Vector playback comes with the metafile renderers; until then a frame
    // shows where the picture belongs.
    painter.save();
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(target);
    painter.restore();
}
