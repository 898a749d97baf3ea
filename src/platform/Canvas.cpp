// The QImage-backed canvas of the tests and the command-line tool.

#include "Canvas.h"

#include <QPainter>

void TImageCanvas::Draw(int x, int y, const QImage& image) {
    ++DrawCount;
    if (image.isNull())
        return;
    if (Image.isNull() || (x == 0 && y == 0 && image.width() >= Image.width() && image.height() >= Image.height())) {
        if (x == 0 && y == 0) {
            Image = image;
            return;
        }
        QImage grown(qMax(Image.width(), x + image.width()), qMax(Image.height(), y + image.height()),
                     QImage::Format_RGB32);
        grown.fill(Qt::white);
        Image = grown;
    }
    QPainter p(&Image);
    p.drawImage(x, y, image);
}
