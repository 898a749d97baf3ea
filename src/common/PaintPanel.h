#pragma once
// The paint panel both main windows show the question on. It keeps the last
// finished image the question copied onto its canvas and paints that; its
// OnPaint signal lets the host redraw the question first (the host's PicPaint).

#include "platform/Canvas.h"

#include <QImage>
#include <QWidget>

class TPaintPanel;

// The canvas a question is attached to: label font, the screen's pixels per
// inch, and the panel's kept image as the destination of the finished drawing.
class TPanelCanvas : public TCanvas {
public:
    explicit TPanelCanvas(TPaintPanel* panel) : Panel(panel) {}
    int PixelsPerInch() const override;
    int PixelsPerInchY() const override;
    void Draw(int x, int y, const QImage& image) override;

private:
    TPaintPanel* Panel;
};

class TPaintPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPaintPanel(QWidget* parent = nullptr);

    TPanelCanvas* Canvas() { return &Canvas_; }

    // The image last copied onto the canvas (what the panel shows).
    QImage& KeptImage() { return Kept_; }
    const QImage& KeptImage() const { return Kept_; }
    void SetKeptImage(int x, int y, const QImage& image);

    // Exclusive-or drawing on the kept image, shown at once: drawing the same
    // figure twice restores every pixel.
    void XorLine(const QPoint& from, const QPoint& to, QColor colour);
    void XorRect(const QRect& rect, QColor colour);

signals:
    // Emitted before the kept image is painted: the host draws the question
    // onto the canvas here.
    void OnPaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TPanelCanvas Canvas_;
    QImage Kept_;
    bool InPaint_ = false;
    // The host drew onto the canvas outside a paint (a command's redraw): the
    // next paint shows that image instead of asking for the same drawing again.
    bool Fresh_ = false;
};
