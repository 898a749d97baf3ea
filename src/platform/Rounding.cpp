// Rounding helpers shared by every size and position formula.

#include "Rounding.h"

#include <cfenv>
#include <climits>
#include <cmath>

namespace scn {

namespace {
int Saturate(long double v) {
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<long double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<long double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}
} // namespace

int RoundHalfEven(long double value) {
    if (std::isnan(value))
        return 0;
    // The default rounding mode is round-to-nearest, ties to even.
    return Saturate(std::nearbyintl(value));
}

int Trunc(long double value) { return Saturate(std::truncl(value)); }

int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    const long long num = static_cast<long long>(a) * b;
    long long q = num / c;
    const long long rem = num % c;
    // Round half away from zero.
    if (2 * (rem < 0 ? -rem : rem) >= (c < 0 ? -static_cast<long long>(c) : c))
        q += ((num < 0) != (c < 0)) ? -1 : 1;
    if (q > INT_MAX || q < INT_MIN)
        return -1;
    return static_cast<int>(q);
}

} // namespace scn
