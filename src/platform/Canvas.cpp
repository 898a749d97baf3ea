// The QImage-backed canvas of the tests and the command-line tool.

#include "Canvas.h"

#include <QPainter>
#include <QtMath>

void TImageCanvas::Draw(int x, int y, const QImage& image) {
    ++DrawCount;
    if (image.isNull())
        return;
    // Sizes compared in logical pixels: a drawing made for a scaled screen
    // holds more device pixels than it covers.
    const QSizeF size = image.deviceIndependentSize();
    if (Image.isNull() || (x == 0 && y == 0 && size.width() >= Image.deviceIndependentSize().width() &&
                           size.height() >= Image.deviceIndependentSize().height())) {
        if (x == 0 && y == 0) {
            Image = image;
            return;
        }
        const qreal dpr = image.devicePixelRatio();
        QImage grown(qCeil((x + size.width()) * dpr), qCeil((y + size.height()) * dpr), QImage::Format_RGB32);
        grown.setDevicePixelRatio(dpr);
        grown.fill(Qt::white);
        Image = grown;
    }
    QPainter p(&Image);
    p.drawImage(x, y, image);
}
