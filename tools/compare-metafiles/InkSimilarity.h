#pragma once
// The similarity of two drawings of one picture, as the comparison tools
// score it: the overlap of their ink (pixels darker or more coloured than
// near-white), each cropped to its own ink and brought to 256 x 256 (a cell
// is ink when any of its pixels is), so that margins and picture sizes the
// two drawings choose differently do not count: 1 is the same drawing, 0
// nothing in common.

#include <QImage>
#include <QRect>

#include <algorithm>
#include <vector>

namespace ink {

inline constexpr int Side = 256;

inline bool Ink(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return qAlpha(c) > 128 && (std::min({r, g, b}) < 225 || std::max({r, g, b}) - std::min({r, g, b}) > 30);
}

inline QRect InkBox(const QImage& image);

// The ink of an image cropped to its bounding box and brought to Side x Side,
// a cell being ink when any pixel of it is. Smoothed scaling (the first form
// of this tool) let a one-pixel line of a 1200-pixel drawing fade under the
// threshold while LibreOffice's smoothed line of the same width stayed over
// it: two drawings alike to the eye scored 0.4 when they were hairlines.
inline QImage InkMask(const QImage& source, bool& blank) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const QRect box = InkBox(image);
    blank = box.isEmpty();
    if (blank)
        return {};
    const int w = box.width(), h = box.height();
    std::vector<uchar> ink(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(box.y() + y));
        for (int x = 0; x < w; ++x)
            ink[size_t(y) * size_t(w) + size_t(x)] = Ink(line[box.x() + x]);
    }
    QImage mask(Side, Side, QImage::Format_Grayscale8);
    for (int cy = 0; cy < Side; ++cy) {
        const int y0 = cy * h / Side, y1 = std::max(y0 + 1, (cy + 1) * h / Side);
        for (int cx = 0; cx < Side; ++cx) {
            const int x0 = cx * w / Side, x1 = std::max(x0 + 1, (cx + 1) * w / Side);
            bool any = false;
            for (int y = y0; y < y1 && !any; ++y)
                for (int x = x0; x < x1 && !any; ++x)
                    any = ink[size_t(y) * size_t(w) + size_t(x)];
            mask.scanLine(cy)[cx] = any ? 255 : 0;
        }
    }
    return mask;
}

inline double Overlap(const QImage& a, const QImage& b) {
    long both = 0, either = 0;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const bool ia = a.constScanLine(y)[x] > 60, ib = b.constScanLine(y)[x] > 60;
            both += ia && ib;
            either += ia || ib;
        }
    return either ? double(both) / double(either) : 1.0;
}

// The bounding box of the ink of an image (ARGB32 or RGB32).
inline QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (Ink(line[x]))
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The similarity of two drawings; 1 when both are blank, 0 when only one is.
inline double Similarity(const QImage& a, const QImage& b) {
    bool blankA = false, blankB = false;
    const QImage ma = InkMask(a, blankA), mb = InkMask(b, blankB);
    if (blankA || blankB)
        return blankA && blankB ? 1 : 0;
    return Overlap(ma, mb);
}

} // namespace ink
