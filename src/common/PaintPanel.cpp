#include "PaintPanel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

int TPanelCanvas::PixelsPerInch() const { return Panel->logicalDpiX(); }
int TPanelCanvas::PixelsPerInchY() const { return Panel->logicalDpiY(); }

void TPanelCanvas::Draw(int x, int y, const QImage& image) { Panel->SetKeptImage(x, y, image); }

TPaintPanel::TPaintPanel(QWidget* parent) : QWidget(parent), Canvas_(this) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void TPaintPanel::SetKeptImage(int x, int y, const QImage& image) {
    if (x == 0 && y == 0 && (Kept_.isNull() || image.size() == Kept_.size() ||
                             (image.width() >= Kept_.width() && image.height() >= Kept_.height()))) {
        Kept_ = image.format() == QImage::Format_RGB32 ? image
                                                        : image.convertToFormat(QImage::Format_RGB32);
    } else {
        if (Kept_.isNull()) {
            Kept_ = QImage(std::max(x + image.width(), width()),
                           std::max(y + image.height(), height()), QImage::Format_RGB32);
            Kept_.fill(Qt::white);
        }
        QPainter p(&Kept_);
        p.drawImage(x, y, image);
    }
    if (!InPaint_)
        update();
}

void TPaintPanel::XorLine(const QPoint& from, const QPoint& to, QColor colour) {
    if (Kept_.isNull())
        return;
    {
        QPainter p(&Kept_);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(colour, 1));
        p.drawLine(from, to);
    }
    update(QRect(from, to).normalized().adjusted(-2, -2, 2, 2));
}

void TPaintPanel::XorRect(const QRect& rect, QColor colour) {
    if (Kept_.isNull())
        return;
    {
        QPainter p(&Kept_);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(colour, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect.normalized());
    }
    update(rect.normalized().adjusted(-2, -2, 2, 2));
}

void TPaintPanel::paintEvent(QPaintEvent* event) {
    InPaint_ = true;
    emit OnPaint();
    InPaint_ = false;
    QPainter p(this);
    const QRect area = event->rect();
    if (!Kept_.isNull())
        p.drawImage(area.topLeft(), Kept_, area);
    // Whatever the kept image does not cover shows the window's ground.
    const QRegion uncovered = QRegion(area) - QRegion(Kept_.rect());
    for (const QRect& r : uncovered)
        p.fillRect(r, palette().window());
}
