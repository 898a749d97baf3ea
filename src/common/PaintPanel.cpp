#include "PaintPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <cstdlib>

int TPanelCanvas::PixelsPerInch() const { return Panel->logicalDpiX(); }
int TPanelCanvas::PixelsPerInchY() const { return Panel->logicalDpiY(); }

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
        const QSize needed(std::max(x + image.width(), Kept_.width()),
                           std::max(y + image.height(), Kept_.height()));
        if (Kept_.size() != needed) {
            QImage grown(needed, QImage::Format_RGB32);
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
// where QPainter's raster operations take a slow path.
class TXorPixels {
public:
    TXorPixels(QImage& image, QColor colour)
        : Bits_(image.bits()), Stride_(image.bytesPerLine()), Width_(image.width()), Height_(image.height()),
          Mask_(colour.rgb() & 0x00FFFFFF) {}

    void Pixel(int x, int y) const {
        if (x >= 0 && y >= 0 && x < Width_ && y < Height_)
            reinterpret_cast<QRgb*>(Bits_ + qsizetype(y) * Stride_)[x] ^= Mask_;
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

void TPaintPanel::XorLine(const QPoint& from, const QPoint& to, QColor colour) {
    if (Kept_.isNull())
        return;
    if (Kept_.format() != QImage::Format_RGB32)
        Kept_ = Kept_.convertToFormat(QImage::Format_RGB32);
    TXorPixels(Kept_, colour).Line(from, to);
    update(QRect(from, to).normalized().adjusted(-2, -2, 2, 2));
}

void TPaintPanel::XorRect(const QRect& rect, QColor colour) {
    if (Kept_.isNull())
        return;
    if (Kept_.format() != QImage::Format_RGB32)
        Kept_ = Kept_.convertToFormat(QImage::Format_RGB32);
    // The outline QPainter's drawRect gives with a 1-pixel pen: from left to
    // left + width and from top to top + height, each pixel inverted once.
    const QRect r = rect.normalized();
    const int l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
    const TXorPixels xor_(Kept_, colour);
    if (l == rr || t == b) {
        xor_.Line({l, t}, {rr, b});
    } else {
        for (int x = l; x <= rr; ++x) {
            xor_.Pixel(x, t);
            xor_.Pixel(x, b);
        }
        for (int y = t + 1; y < b; ++y) {
            xor_.Pixel(l, y);
            xor_.Pixel(rr, y);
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
    if (!Kept_.isNull())
        p.drawImage(area.topLeft(), Kept_, area);
    // Whatever the kept image does not cover shows the window's ground.
    const QRegion uncovered = QRegion(area) - QRegion(Kept_.rect());
    for (const QRect& r : uncovered)
        p.fillRect(r, palette().window());
}
