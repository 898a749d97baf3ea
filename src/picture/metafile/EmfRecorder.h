#pragma once
// A paint device that records what a QPainter draws on it as an enhanced
// metafile: EMF+ records (smooth edges, transparency, gradients, text as
// text) with plain EMF records beside them for readers that know no EMF+.
// Whatever the records cannot say as vectors (conical gradients, pattern and
// texture brushes, blend modes) is drawn as a bitmap of that part alone, at
// 300 pixels per inch.
//
//     TEmfRecorder recorder(QSizeF(400, 300));
//     QPainter painter(&recorder);
//     ... draw ...
//     painter.end();
//     const QByteArray emf = recorder.Finish();
//
// The painter's units are pixels at 96 per inch; the metafile's frame is the
// given size.

#include <QByteArray>
#include <QPaintDevice>
#include <QSizeF>
#include <memory>

class TEmfPaintEngine;

class TEmfRecorder : public QPaintDevice {
public:
    explicit TEmfRecorder(QSizeF size);
    ~TEmfRecorder() override;
    TEmfRecorder(const TEmfRecorder&) = delete;
    TEmfRecorder& operator=(const TEmfRecorder&) = delete;

    QPaintEngine* paintEngine() const override;

    // The metafile's bytes, once the painter has ended.
    QByteArray Finish();
    // How many parts were drawn as bitmaps because the records cannot hold
    // them as vectors.
    int RasterisedParts() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF Size_;
    std::unique_ptr<TEmfPaintEngine> Engine_;
};
