// The sheet and its usable area.

#include "PageLayout.h"

#include "platform/Rounding.h"


// Nothing is written when there is no record to fill.
void GetPageLayout(const TPageMetrics& m, bool exchanged, TPageLayout* layout) {
    if (!layout)
        return;
    // The 5 mm inset in printer pixels, truncated. At 600 ppi, 600 × 5 / 25.4 = 118.11 gives 118.
    const auto inset = [](int ppi) { return scn::Trunc(static_cast<long double>(ppi) * 5.0L / 25.4L); };
    TRect printable;
    int insetX = 0;
    int insetY = 0;
    if (!exchanged) {
        layout->PaperRect = {0, 0, m.PhysicalWidth, m.PhysicalHeight};
        printable = {m.OffsetX, m.OffsetY, m.OffsetX + m.PrintableWidth, m.OffsetY + m.PrintableHeight};
        insetX = inset(m.PixelsPerInchX);
        insetY = inset(m.PixelsPerInchY);
    } else {
        // The sheet is turned a quarter, so the sheet's width is the printer's height. Offsets and
        // sizes swap places, and the horizontal inset uses the vertical resolution.
        layout->PaperRect = {0, 0, m.PhysicalHeight, m.PhysicalWidth};
        printable = {m.OffsetY, m.OffsetX, m.OffsetY + m.PrintableHeight, m.OffsetX + m.PrintableWidth};
        insetX = inset(m.PixelsPerInchY);
        insetY = inset(m.PixelsPerInchX);
    }
    // The usable area is the printable one less the inset on each side.
    layout->LayoutRect = {printable.Left + insetX, printable.Top + insetY, printable.Right - insetX,
                          printable.Bottom - insetY};
}
