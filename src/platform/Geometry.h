#pragma once
// Rectangles and points as the question model and the .pq format hold them:
// four (or two) signed 32-bit values, with Windows' containment rule.

#include <QPoint>
#include <QRect>
#include <cstdint>

// Addition with the two's-complement wrap of the Windows programs, without
// the undefined behaviour of signed overflow.
constexpr int32_t AddWrap(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t SubWrap(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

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

    // Differences wrap like the Windows programs' 32-bit arithmetic rather
    // than overflow (coordinates come from files).
    int Width() const { return static_cast<int32_t>(static_cast<uint32_t>(Right) - static_cast<uint32_t>(Left)); }
    int Height() const { return static_cast<int32_t>(static_cast<uint32_t>(Bottom) - static_cast<uint32_t>(Top)); }
    // Left and top edges belong to the rectangle, right and bottom do not; an
    // empty or inverted rectangle contains nothing.
    bool Contains(int x, int y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
    // Qt rectangle covering the same pixels (QRect's right edge is inclusive).
    QRect ToQRect() const { return QRect(QPoint(Left, Top), QPoint(AddWrap(Right, -1), AddWrap(Bottom, -1))); }
    static TRect FromQRect(const QRect& r) {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
};
