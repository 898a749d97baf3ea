// Colour values of the question files as QColors.

#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace {
// Holds the palette passed to SetSystemColorPalette, empty until that call; a function-local
// static, so it exists on first use whatever the order of static initialisation.
std::optional<QPalette>& SystemPalette() {
    static std::optional<QPalette> palette;
    return palette;
}

// Windows' system colour indices (COLOR_*), the ones a question can name.
QColor SystemColor(int index) {
    // True when a palette was set or a QGuiApplication runs; only then is a palette asked at all,
    // and without either every case below returns its fixed colour.
    const bool haveApp = SystemPalette().has_value() ||
                         qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    // The set palette wins over the application palette; the default-constructed QPalette is only
    // reached when haveApp is false, so its colours are never used.
    const QPalette pal = SystemPalette() ? *SystemPalette()
                         : haveApp        ? QGuiApplication::palette()
                                          : QPalette();
    // Indices follow the Windows COLOR_* numbering; any index not listed, such as 25 or 31 and
    // above, falls to black.
    switch (index) {
    case 5: return haveApp ? pal.color(QPalette::Base) : QColor(Qt::white);          // window
    case 8: return haveApp ? pal.color(QPalette::Text) : QColor(Qt::black);          // window text
    case 7: return haveApp ? pal.color(QPalette::WindowText) : QColor(Qt::black);    // menu text
    case 4: case 30: return haveApp ? pal.color(QPalette::Window) : QColor(240, 240, 240); // menu
    case 13: case 29: return haveApp ? pal.color(QPalette::Highlight) : QColor(0, 120, 215);
    case 14: return haveApp ? pal.color(QPalette::HighlightedText) : QColor(Qt::white);
    case 15: return haveApp ? pal.color(QPalette::Button) : QColor(240, 240, 240);    // button face
    case 16: return haveApp ? pal.color(QPalette::Mid) : QColor(160, 160, 160);       // button shadow
    case 17: return haveApp ? pal.color(QPalette::PlaceholderText) : QColor(109, 109, 109); // grey text
    case 18: return haveApp ? pal.color(QPalette::ButtonText) : QColor(Qt::black);
    case 20: return haveApp ? pal.color(QPalette::Light) : QColor(Qt::white);         // button highlight
    case 21: return haveApp ? pal.color(QPalette::Shadow) : QColor(105, 105, 105);
    case 22: return haveApp ? pal.color(QPalette::Midlight) : QColor(227, 227, 227);
    case 23: return haveApp ? pal.color(QPalette::ToolTipText) : QColor(Qt::black);
    case 24: return haveApp ? pal.color(QPalette::ToolTipBase) : QColor(255, 255, 225);
    case 26: return haveApp ? pal.color(QPalette::Link) : QColor(0, 102, 204);        // hot light
    // These indices have no matching palette role, so they keep fixed colours even when a palette
    // is available.
    case 0: return QColor(200, 200, 200);                                             // scroll bar
    case 1: return QColor(0, 0, 0);                                                   // desktop
    case 2: case 27: return QColor(153, 180, 209);                                    // active caption
    case 3: case 28: return QColor(191, 205, 219);                                    // inactive caption
    case 6: return QColor(100, 100, 100);                                             // window frame
    case 9: return QColor(Qt::black);                                                 // caption text
    case 10: return QColor(180, 180, 180);                                            // active border
    case 11: return QColor(244, 247, 252);                                            // inactive border
    case 12: return QColor(171, 171, 171);                                            // app workspace
    case 19: return QColor(0, 0, 0);                                                  // inactive caption text
    default: return QColor(Qt::black);
    }
}
} // namespace

void SetSystemColorPalette(const QPalette& palette) { SystemPalette() = palette; }

// A top byte of 0xFF sends the low byte to SystemColor: clWindowText, 0xFF000008, gives index 8,
// the palette's Text colour. Otherwise byte 0 is red, byte 1 green and byte 2 blue, so clGreen
// 0x008000 gives red 0, green 128, blue 0.
QColor ColorToQColor(TColor c) {
    if (IsSystemColor(c))
        return SystemColor(int(c & 0xFF));
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// toRgb converts HSV, CMYK or HSL colours first; the result's top byte is always zero, so a QColor
// never turns into a system colour.
TColor QColorToColor(const QColor& c) {
    const QColor rgb = c.toRgb();
    return RGBToColor(rgb.red(), rgb.green(), rgb.blue());
}
