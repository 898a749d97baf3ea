#pragma once
// The paint panel both main windows show the question on. It keeps the last
// finished image the question copied onto its canvas and paints that; its
// OnPaint signal lets the host redraw the question first (the host's PanelPaint).

#include "platform/Canvas.h"

#include <QEvent>
#include <QImage>
#include <QWidget>

class TPaintPanel;

// The canvas a question is drawn onto: the screen's pixels per inch, and the
// panel's kept image as the destination of the finished drawing.
class TPanelCanvas : public TCanvas {
public:
    explicit TPanelCanvas(TPaintPanel* panel) : Panel(panel) {}
    int PixelsPerInch() const override;
    int PixelsPerInchY() const override;
    qreal DevicePixelRatio() const override;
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
    // figure twice restores every pixel. Positions are the panel's logical
    // pixels; on a scaled screen the lines are as thick as a logical pixel.
    void XorLine(const QPoint& from, const QPoint& to, QColor colour);
    void XorRect(const QRect& rect, QColor colour);

    // The rubber band of a drag. While it is on, paints show the kept image as
    // it is (OnPaint is not emitted) and the drag is watched: Esc, the window
    // losing the keyboard, a pop-up taking the mouse, the panel hidden, a move
    // with no button held (the release went elsewhere) or a new drawing copied
    // onto the canvas (the view switched) end it. Then the pixels come back as
    // they were when it began (unless a new drawing replaced them), the band
    // goes off and RubberBandCancelled tells the host to forget its drag.
    // Beginning again while on starts afresh from the first band's pixels.
    void BeginRubberBand();
    void EndRubberBand();
    void CancelRubberBand();
    bool RubberBandOn() const { return RubberBand_; }

    // A press on the panel: Qt delivers the second press of a double click as
    // a double-click event, never as a press, and to the panel's users both
    // are presses.
    static bool IsPress(const QEvent* event) {
        return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    }

signals:
    // Emitted before the kept image is painted: the host draws the question
    // onto the canvas here.
    void OnPaint();
    // A drag's rubber band was ended by something other than its release.
    void RubberBandCancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ends the band; the kept image is restored when restore is set.
    void StopRubberBand(bool restore);

    TPanelCanvas Canvas_;
    QImage Kept_;
    QImage BeforeBand_; // the kept image when the rubber band began
    bool RubberBand_ = false;
    bool InPaint_ = false;
    // The host drew onto the canvas outside a paint (a command's redraw): the
    // next paint shows that image instead of asking for the same drawing again.
    bool Fresh_ = false;
};
