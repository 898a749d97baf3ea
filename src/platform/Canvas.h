#pragma once
// The canvas a question is drawn onto: it supplies the device's pixels per
// inch and receives the finished drawing in one copy.

#include <QImage>
#include <QtGlobal>

class TCanvas {
public:
    virtual ~TCanvas() = default;

    // Logical pixels per inch of the device behind the canvas (horizontal;
    // the vertical value where a caller needs it).
    virtual int PixelsPerInch() const = 0;
    virtual int PixelsPerInchY() const { return PixelsPerInch(); }

    // Device pixels per logical pixel of the screen behind the canvas (1.25,
    // 1.5, 2 on a scaled screen). Drawings are composed at this ratio, so
    // that text, lines and pictures are sharp, while every position and size
    // of the question stays in logical pixels.
    virtual qreal DevicePixelRatio() const { return 1.0; }

    // Copies a finished image onto the canvas with its top-left corner at (x, y).
    virtual void Draw(int x, int y, const QImage& image) = 0;
};

// A canvas backed by a QImage, for tests and the command-line tool. Drawing at
// (0, 0) an image at least as large as the current one replaces it; otherwise
// the image is painted over what is there.
class TImageCanvas : public TCanvas {
public:
    explicit TImageCanvas(int ppi = 96) : Ppi(ppi), PpiY(ppi) {}
    int PixelsPerInch() const override { return Ppi; }
    int PixelsPerInchY() const override { return PpiY; }
    qreal DevicePixelRatio() const override { return Dpr; }
    void Draw(int x, int y, const QImage& image) override;

    int Ppi;
    int PpiY;
    qreal Dpr = 1.0;
    QImage Image;
    int DrawCount = 0; // how many finished images were copied onto this canvas
};
