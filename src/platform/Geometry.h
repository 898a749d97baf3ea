#pragma once
// Rectangles and points as the question model and the .pq format hold them:
// four (or two) signed 32-bit values, with Windows' containment rule.

#include <QPoint>
#include <QRect>
#include <cstdint>

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
    QPoint ToQPoint() const { return {X, Y}; }
};

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // Left and top edges belong to the rectangle, right and bottom do not; an
    // empty or inverted rectangle contains nothing.
    bool Contains(int x, int y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
    // Qt rectangle covering the same pixels (QRect's right edge is inclusive).
    QRect ToQRect() const { return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)); }
    static TRect FromQRect(const QRect& r) {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
};
