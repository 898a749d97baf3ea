#pragma once
// Font description as the question files and the drawing code use it.

#include "Colors.h"
#include <QFont>
#include <QString>
#include <cstdint>

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TFont {
    QString Name = QStringLiteral("Arial");
    int32_t Size = 10;          // points
    uint8_t Style = 0;          // set of TFontStyle bits
    TColor Color = clWindowText;
    // Pixel height as Windows holds it: negative for a size in points
    // (-MulDiv(Size, ppi, 72)). Drawing may override it (scaled fonts).
    int32_t Height(int ppi) const;

    friend bool operator==(const TFont&, const TFont&) = default;

    // A QFont for a device of the given pixels per inch. When pixelHeight is
    // non-zero it is used instead of the size (Windows height semantics:
    // negative = character height, its magnitude becomes the pixel size).
    QFont ToQFont(int ppi, int pixelHeight = 0) const;
};

// Extent of a text in a font: width of the widest line and line count times
// line height, lines broken only at the text's line breaks (CR LF, LF or CR).
QSize MeasureText(const QFont& font, const QString& text);

// The text on one line, as a label's word shows in its box: each line break
// (CR LF, LF or CR) becomes a blank.
QString OneLine(QString text);
