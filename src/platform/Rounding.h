#pragma once
// Number helpers every size and position formula uses, so that results match
// the Windows programs to the pixel.

#include <cstdint>

namespace scn {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Values outside the int range saturate; NaN gives 0.
int RoundHalfEven(long double value);

// Drops the fraction toward zero (saturating like RoundHalfEven).
int Trunc(long double value);

// (a * b) / c with a 64-bit intermediate, rounded half away from zero as
// Windows' MulDiv does; returns -1 when c is 0.
int MulDiv(int a, int b, int c);

} // namespace scn
