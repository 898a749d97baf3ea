#pragma once
// Questions the export tests are built from: a small drawn picture with
// labels, made here (no outside files).

#include "platform/Canvas.h"
#include "picture/Picture.h"
#include "questions/Question.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <memory>

namespace exportfixtures {

// Sky over grass with a sun: flat colours, so that pixels can be checked.
inline QImage Scene(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(0x87, 0xCE, 0xEB));
    QPainter p(&image);
    p.fillRect(0, h * 2 / 3, w, h - h * 2 / 3, QColor(0x22, 0x8B, 0x22));
    p.setBrush(QColor(0xFF, 0xD7, 0x00));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(w * 3 / 4, h / 4), h / 8, h / 8);
    return image;
}

struct TQuestionFixture {
    TImageCanvas Canvas{96};
    TQuestion Question;

    // A 360 x 240 picture with margins of 50, and one label per text: boxes
    // measured in the label font, two on the left and the rest on the right.
    explicit TQuestionFixture(const QStringList& texts,
                              std::shared_ptr<const TGraphic> picture = TBitmap::FromImage(Scene(360, 240))) {
        Question.Instructions = QStringLiteral("Label the picture. <b>Not bold</b> & done");
        Question.Picture.Graphic = std::move(picture);
        Question.UpdateCanvasSize();
        Question.LineColour = RGBToColor(0xC0, 0x00, 0x00);
        Question.FillColour = RGBToColor(0xFF, 0xFF, 0xE0);
        const TPoint targets[] = {{330, 110}, {150, 250}, {120, 120}, {260, 260}, {200, 80}};
        const TPoint corners[] = {{20, 20}, {300, 300}, {20, 300}, {300, 20}, {160, 10}};
        for (int i = 0; i < texts.size(); ++i)
            Question.AppendLabel({corners[i % 5].X, corners[i % 5].Y, corners[i % 5].X + 1, corners[i % 5].Y + 1},
                                 texts[i], targets[i % 5]);
        Question.FitLabelBoxes();
    }
};

} // namespace exportfixtures
