#pragma once
// A printer's page metrics in device pixels: where the printable area lies on
// the paper, the paper's size, the printable size and the resolution.

#include <QPageLayout>
#include <cstdint>

struct TPageMetrics {
    int32_t OffsetX = 0;        // printable area from the paper's left edge
    int32_t OffsetY = 0;        // and from its top edge
    int32_t PhysicalWidth = 0;  // paper size
    int32_t PhysicalHeight = 0;
    int32_t PrintableWidth = 0; // size of the printable area
    int32_t PrintableHeight = 0;
    int32_t PixelsPerInchX = 0;
    int32_t PixelsPerInchY = 0;
};

// From a page layout (its margins are the printer's unprintable edges) at the
// given resolution. A paper size of 0 is taken as the printable size. False
// when there is no record to fill or the resolution is not positive.
bool GetPageMetrics(const QPageLayout& layout, int dpiX, int dpiY, TPageMetrics* metrics);
