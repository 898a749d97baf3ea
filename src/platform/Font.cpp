// Font descriptions turned into QFonts, and the text measuring of label boxes.

#include "Font.h"
#include "Rounding.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
// Pixel sizes outside this range come only from damaged files; they are
// clamped so that measuring and drawing never ask for absurd glyphs.
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 2000;
} // namespace

int32_t TFont::Height(int ppi) const {
    // Negated in 64 bits: the most negative size would not negate in 32.
    const long long pixels = scn::MulDiv(Size, ppi, 72);
    return static_cast<int32_t>(
        std::clamp(-pixels, static_cast<long long>(INT32_MIN), static_cast<long long>(INT32_MAX)));
}

QFont TFont::ToQFont(int ppi, int pixelHeight) const {
    QFont font(Name);
    // Arial-compatible metrics come from Liberation Sans (fontconfig aliases it).
    font.setFamilies({Name, QStringLiteral("Liberation Sans")});
    long long pixels = pixelHeight != 0 ? std::llabs(static_cast<long long>(pixelHeight))
                                        : std::llabs(static_cast<long long>(scn::MulDiv(Size, ppi, 72)));
    if (pixels < kMinPixelSize)
        pixels = kMinPixelSize;
    if (pixels > kMaxPixelSize)
        pixels = kMaxPixelSize;
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(Style & fsBold);
    font.setItalic(Style & fsItalic);
    font.setUnderline(Style & fsUnderline);
    font.setStrikeOut(Style & fsStrikeOut);
    // Stable metrics on every screen and platform plug-in: no hinting, no
    // kerning (the system's text measurement does not kern either).
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QString OneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QSize MeasureText(const QFont& font, const QString& text) {
    if (text.isEmpty())
        return {0, 0};
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normalized.split(QLatin1Char('\n'));
    // A line break at the very end starts no further line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    const QFontMetrics fm(font);
    int width = 0;
    for (const QString& line : lines)
        width = qMax(width, fm.horizontalAdvance(line));
    const int lineHeight = fm.ascent() + fm.descent();
    return {width, int(lines.size()) * lineHeight};
}
