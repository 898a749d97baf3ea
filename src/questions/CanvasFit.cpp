#include "CanvasFit.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <cstdint>

TRect FitCanvas(TCanvasFit fit, int canvasWidth, int canvasHeight, int clientWidth, int clientHeight) {
    long long w = canvasWidth;
    long long h = canvasHeight;
    if (fit == TCanvasFit::FitToClient) {
        // The ratio is the 4-byte float; the products are taken in full
        // precision and only then rounded.
        float ratio = 1.0f;
        if (canvasWidth > 0 && canvasHeight > 0)
            ratio = static_cast<float>(static_cast<long double>(canvasWidth) / canvasHeight);
        w = scn::RoundHalfEven(static_cast<long double>(clientHeight) * ratio);
        h = clientHeight;
        if (w > clientWidth) {
            w = clientWidth;
            h = scn::RoundHalfEven(static_cast<long double>(w) / ratio);
        }
    }
    // In 64 bits: a canvas from a file can be as wide as the 32-bit range.
    const long long dx = (static_cast<long long>(clientWidth) - w) / 2;
    const long long dy = (static_cast<long long>(clientHeight) - h) / 2;
    const auto edge = [](long long v) { return int(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
    return {edge(dx), edge(dy), edge(w + dx), edge(h + dy)};
}
