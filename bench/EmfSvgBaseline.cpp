// The libemf2svg path that enhanced metafiles took before our own player,
// kept only as the benchmark's baseline: the bytes converted once to SVG
// with libemf2svg and drawn with Qt SVG.

#include "EmfSvgBaseline.h"

#include <QPainter>
#include <QtEndian>
#include <cstdlib>
#include <emf2svg.h>

namespace {

constexpr quint32 EMR_HEADER = 1;
constexpr quint32 EMR_EOF = 14;
constexpr quint32 EmfSignature = 0x464D4520; // " EMF"
constexpr qsizetype MinHeaderSize = 88;

qint32 I32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<qint32>(b.constData() + at); }

} // namespace

qsizetype TEmfRenderer::RecordsLength(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    if (size < MinHeaderSize || quint32(I32(bytes, 0)) != EMR_HEADER || quint32(I32(bytes, 40)) != EmfSignature)
        return 0;
    qsizetype offset = 0;
    while (offset + 8 <= size) {
        const quint32 type = quint32(I32(bytes, offset));
        const quint32 length = quint32(I32(bytes, offset + 4));
        if (length < 8 || length % 4 != 0 || qsizetype(length) > size - offset)
            return 0;
        if (offset == 0 && length < MinHeaderSize)
            return 0;
        offset += length;
        if (type == EMR_EOF)
            return offset;
    }
    return 0;
}

TEmfRenderer::TEmfRenderer(const QByteArray& bytes) {
    const qsizetype length = RecordsLength(bytes);
    if (length == 0)
        return;

    // The converter takes a writable buffer; give it a copy of the records.
    QByteArray records = bytes.left(length);
    generatorOptions options{};
    char noNamespace[] = "";
    options.nameSpace = noNamespace;
    options.verbose = false;
    options.emfplus = false; // the GDI records every metafile carries
    options.svgDelimiter = true;
    options.imgWidth = 0; // keep the reference device's pixels as SVG units
    options.imgHeight = 0;
    char* out = nullptr;
    size_t outLength = 0;
    const int status = emf2svg(records.data(), size_t(records.size()), &out, &outLength, &options);
    if (out) {
        Svg_ = QByteArray(out, qsizetype(outLength));
        std::free(out);
    }
    // The converter can hand back partial output with a failure status: a
    // picture drawn in part would look like a different picture, so it is not used.
    if (status == 0 || Svg_.isEmpty())
        return;

    Renderer_ = std::make_unique<QSvgRenderer>(Svg_);
    if (!Renderer_->isValid()) {
        Renderer_.reset();
        return;
    }

    // The SVG is in the reference device's pixels, shifted so that the
    // header's bounds start at its origin. The frame (hundredths of a
    // millimetre) goes to those pixels through the reference device's size.
    const QRectF bounds(QPointF(I32(bytes, 8), I32(bytes, 12)), QPointF(I32(bytes, 16), I32(bytes, 20)));
    const QRectF frameMM(QPointF(I32(bytes, 24), I32(bytes, 28)), QPointF(I32(bytes, 32), I32(bytes, 36)));
    const double devX = I32(bytes, 72), devY = I32(bytes, 76);
    double mmX = I32(bytes, 80), mmY = I32(bytes, 84);
    const qint32 headerSize = I32(bytes, 4);
    if (headerSize >= 108) {
        // Micrometres are more precise when the header carries them.
        const double umX = I32(bytes, 100), umY = I32(bytes, 104);
        if (umX > 0 && umY > 0)
            mmX = umX / 1000, mmY = umY / 1000;
    }
    if (devX > 0 && devY > 0 && mmX > 0 && mmY > 0 && frameMM.width() > 0 && frameMM.height() > 0) {
        const double sx = devX / (mmX * 100), sy = devY / (mmY * 100);
        Frame_ = QRectF(frameMM.left() * sx - bounds.left(), frameMM.top() * sy - bounds.top(),
                        frameMM.width() * sx, frameMM.height() * sy);
    } else {
        // No usable reference device: the bounds stand for the frame.
        Frame_ = QRectF(0, 0, std::max(1.0, bounds.width()), std::max(1.0, bounds.height()));
    }
    Renderer_->setViewBox(Frame_);
    Ok_ = true;
}

void TEmfRenderer::Draw(QPainter& painter, const QRectF& target) const {
    if (!Ok_ || target.isEmpty())
        return;
    painter.save();
    // The picture stays inside its rectangle.
    painter.setClipRect(target, Qt::IntersectClip);
    Renderer_->render(&painter, target);
    painter.restore();
}
