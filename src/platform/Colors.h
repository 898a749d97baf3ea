#pragma once
// The 32-bit colour value of the question files: byte 0 red, byte 1 green,
// byte 2 blue, byte 3 zero; a top byte of 0xFF names a system colour by the
// index in the low byte.

#include <QColor>
#include <cstdint>

using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clWindowText = 0xFF000008; // a font never given a colour

constexpr TColor RGBToColor(int r, int g, int b) {
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr bool IsSystemColor(TColor c) { return (c >> 24) == 0xFF; }

// The colour to paint with; system colours come from the application palette
// (or sensible fixed values when no application palette exists).
QColor ColorToQColor(TColor c);
// The palette system colours are taken from. The programs' skins restyle the
// application palette; they set the desktop's own palette here first, so that
// a label font in the window-text colour stays black on screen and on paper
// whatever skin is chosen. Without it the application palette serves.
class QPalette;
void SetSystemColorPalette(const QPalette& palette);
// A plain colour value from a QColor (alpha ignored).
TColor QColorToColor(const QColor& c);
