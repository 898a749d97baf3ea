#include "PaintPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QtMath>
#include <cmath>
#include <cstdlib>

int TPanelCanvas::PixelsPerInch() const { return Panel->logicalDpiX(); }
int TPanelCanvas::PixelsPerInchY() const { return Panel->logicalDpiY(); }
qreal TPanelCanvas::DevicePixelRatio() const { return Panel->devicePixelRatioF(); }

void TPanelCanvas::Draw(int x, int y, const QImage& image) { Panel->SetKeptImage(x, y, image); }

TPaintPanel::TPaintPanel(QWidget* parent) : QWidget(parent), Canvas_(this) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void TPaintPanel::SetKeptImage(int x, int y, const QImage& image) {
    // A drawing copied on while a drag's band is up (the view switched, a
    // command redrew): the band's pixels are gone, so the drag ends here.
    const bool cutShort = RubberBand_;
    if (cutShort)
        StopRubberBand(false);
    if (x == 0 && y == 0) {
        // A finished drawing of the whole question replaces what was kept,
        // whatever its size: a question of another shape must not be cut to
        // the size of the one before.
        Kept_ = image.format() == QImage::Format_RGB32 ? image
                                                        : image.convertToFormat(QImage::Format_RGB32);
    } else {
        // Logical sizes: the images may hold more device pixels than they cover.
        const qreal dpr = image.devicePixelRatio();
        const QSizeF kept = Kept_.isNull() ? QSizeF() : Kept_.deviceIndependentSize();
        const QSize needed(qCeil(std::max(x + image.deviceIndependentSize().width(), kept.width()) * dpr),
                           qCeil(std::max(y + image.deviceIndependentSize().height(), kept.height()) * dpr));
        if (Kept_.size() != needed || Kept_.devicePixelRatio() != dpr) {
            QImage grown(needed, QImage::Format_RGB32);
            grown.setDevicePixelRatio(dpr);
            grown.fill(Qt::white);
            QPainter(&grown).drawImage(0, 0, Kept_);
            Kept_ = grown;
        }
        QPainter p(&Kept_);
        p.drawImage(x, y, image);
    }
    if (!InPaint_) {
        Fresh_ = true;
        update();
    }
    if (cutShort)
        emit RubberBandCancelled();
}

void TPaintPanel::BeginRubberBand() {
    if (RubberBand_) {
        Kept_ = BeforeBand_; // a band already up goes: the new one starts clean
        update();
        return;
    }
    RubberBand_ = true;
    // The band inverts pixels of the panel's own copy; the drawing's buffer,
    // which the kept image may still share, stays as the pixels to restore.
    BeforeBand_ = Kept_;
    Kept_.detach();
    qApp->installEventFilter(this);
}

void TPaintPanel::EndRubberBand() {
    if (RubberBand_)
        StopRubberBand(false);
}

void TPaintPanel::CancelRubberBand() {
    if (!RubberBand_)
        return;
    StopRubberBand(true);
    emit RubberBandCancelled();
}

void TPaintPanel::StopRubberBand(bool restore) {
    RubberBand_ = false;
    qApp->removeEventFilter(this);
    if (restore) {
        Kept_ = BeforeBand_;
        update();
    }
    BeforeBand_ = QImage();
}

void TPaintPanel::hideEvent(QHideEvent* event) {
    CancelRubberBand();
    QWidget::hideEvent(event);
}

bool TPaintPanel::eventFilter(QObject* watched, QEvent* event) {
    // Installed on the application only while a rubber band is up.
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Esc belongs to the drag: no shortcut takes it.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            CancelRubberBand();
            return true;
        }
        break;
    case QEvent::WindowDeactivate:
        if (watched == window())
            CancelRubberBand();
        break;
    case QEvent::Show:
        // A pop-up (a menu opened from the keyboard) takes the mouse.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
            CancelRubberBand();
        break;
    case QEvent::MouseMove:
        if (watched == this && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            CancelRubberBand();
        break;
    default:
        break;
    }
    return false;
}

namespace {

// Exclusive-or on the pixels of an RGB32 image, straight on its bits: a
// rubber band thousands of pixels long costs a few microseconds this way,
// where QPainter's raster operations take a slow path. Positions are device
// pixels; Thick is how many device pixels one logical pixel spans.
class TXorPixels {
public:
    TXorPixels(QImage& image, QColor colour)
        : Thick(std::max(1, qRound(image.devicePixelRatio()))), Bits_(image.bits()), Stride_(image.bytesPerLine()),
          Width_(image.width()), Height_(image.height()), Mask_(colour.rgb() & 0x00FFFFFF) {}

    const int Thick;

    void Pixel(int x, int y) const {
        if (x >= 0 && y >= 0 && x < Width_ && y < Height_)
            reinterpret_cast<QRgb*>(Bits_ + qsizetype(y) * Stride_)[x] ^= Mask_;
    }

    // A line Thick pixels wide: the one-pixel line repeated beside itself
    // across its slope, so that no pixel is inverted twice.
    void ThickLine(QPoint from, QPoint to) const {
        const bool steep = std::llabs(static_cast<long long>(to.y()) - from.y()) >
                           std::llabs(static_cast<long long>(to.x()) - from.x());
        for (int k = 0; k < Thick; ++k) {
            const QPoint d = steep ? QPoint(k, 0) : QPoint(0, k);
            Line(from + d, to + d);
        }
    }

    // Every pixel of the line from one end to the other, both included
    // (Bresenham, as QPainter's aliased lines).
    void Line(QPoint from, QPoint to) const {
        long long x = from.x(), y = from.y();
        const long long dx = std::llabs(to.x() - x), dy = -std::llabs(to.y() - y);
        const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
        long long err = dx + dy;
        for (;;) {
            Pixel(int(x), int(y));
            if (x == to.x() && y == to.y())
                break;
            const long long e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }

private:
    uchar* Bits_;
    qsizetype Stride_;
    int Width_;
    int Height_;
    QRgb Mask_;
};

} // namespace

namespace {

// A logical point of the kept image as its device pixel.
QPoint OnDevice(const QImage& image, const QPoint& p) {
    const qreal dpr = image.devicePixelRatio();
    if (dpr == 1.0)
        return p;
    return {int(std::floor(p.x() * dpr)), int(std::floor(p.y() * dpr))};
}

} // namespace

void TPaintPanel::XorLine(const QPoint& from, const QPoint& to, QColor colour) {
    if (Kept_.isNull())
        return;
    if (Kept_.format() != QImage::Format_RGB32)
        Kept_ = Kept_.convertToFormat(QImage::Format_RGB32);
    TXorPixels(Kept_, colour).ThickLine(OnDevice(Kept_, from), OnDevice(Kept_, to));
    update(QRect(from, to).normalized().adjusted(-2, -2, 2, 2));
}

void TPaintPanel::XorRect(const QRect& rect, QColor colour) {
    if (Kept_.isNull())
        return;
    if (Kept_.format() != QImage::Format_RGB32)
        Kept_ = Kept_.convertToFormat(QImage::Format_RGB32);
    // The outline QPainter's drawRect gives with a 1-pixel pen: from left to
    // left + width and from top to top + height, each pixel inverted once.
    // On a scaled screen each edge is as thick as a logical pixel: the top
    // and bottom bands span the whole width, the sides fill in between.
    const QRect r = rect.normalized();
    const TXorPixels xor_(Kept_, colour);
    const int t = xor_.Thick;
    const QPoint tl = OnDevice(Kept_, r.topLeft());
    const QPoint br = OnDevice(Kept_, QPoint(r.left() + r.width(), r.top() + r.height()));
    const int l = tl.x(), top = tl.y(), rr = br.x(), b = br.y();
    if (r.width() == 0 || r.height() == 0) {
        xor_.ThickLine({l, top}, {rr, b});
    } else if (b - top < t) {
        // Too low for two bands: one filled strip.
        for (int y = top; y < b + t; ++y)
            for (int x = l; x < rr + t; ++x)
                xor_.Pixel(x, y);
    } else {
        for (int k = 0; k < t; ++k)
            for (int x = l; x < rr + t; ++x) {
                xor_.Pixel(x, top + k);
                xor_.Pixel(x, b + k);
            }
        for (int y = top + t; y < b; ++y)
            for (int k = 0; k < t; ++k) {
                xor_.Pixel(l + k, y);
                if (rr + k >= l + t) // sides that meet are one band
                    xor_.Pixel(rr + k, y);
            }
    }
    update(r.adjusted(-2, -2, 2, 2));
}

void TPaintPanel::resizeEvent(QResizeEvent* event) {
    Fresh_ = false; // an image drawn for the old size is not what to show now
    QWidget::resizeEvent(event);
}

void TPaintPanel::paintEvent(QPaintEvent* event) {
    if (!Fresh_ && !RubberBand_) {
        InPaint_ = true;
        emit OnPaint();
        InPaint_ = false;
    }
    Fresh_ = false;
    QPainter p(this);
    const QRect area = event->rect();
    // The kept image holds the panel's device pixels: the part under the
    // area, in device pixels, fills the area's logical pixels one to one.
    const qreal dpr = Kept_.devicePixelRatio();
    if (!Kept_.isNull())
        p.drawImage(QRectF(area), Kept_,
                    QRectF(area.x() * dpr, area.y() * dpr, area.width() * dpr, area.height() * dpr));
    // Whatever the kept image does not cover shows the window's ground.
    const QSizeF kept = Kept_.isNull() ? QSizeF() : Kept_.deviceIndependentSize();
    const QRegion uncovered = QRegion(area) - QRegion(0, 0, int(kept.width()), int(kept.height()));
    for (const QRect& r : uncovered)
        p.fillRect(r, palette().window());
}
