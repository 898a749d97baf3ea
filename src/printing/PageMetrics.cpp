// Page metrics of a printer.

#include "PageMetrics.h"

#include <QRect>

bool GetPageMetrics(const QPageLayout& layout, int dpiX, int dpiY, TPageMetrics* metrics) {
    if (!metrics || dpiX < 1 || dpiY < 1 || !layout.isValid())
        return false;
    // Qt holds one resolution per layout query; the vertical values are
    // scaled from it when the printer's resolutions differ.
    const QRect full = layout.fullRectPixels(dpiX);
    const QMargins margins = layout.marginsPixels(dpiX);
    auto vertical = [&](int v) { return dpiX == dpiY ? v : int(qint64(v) * dpiY / dpiX); };
    TPageMetrics m;
    m.OffsetX = margins.left();
    m.OffsetY = vertical(margins.top());
    m.PhysicalWidth = full.width();
    m.PhysicalHeight = vertical(full.height());
    m.PrintableWidth = std::max(0, full.width() - margins.left() - margins.right());
    m.PrintableHeight = std::max(0, vertical(full.height() - margins.top() - margins.bottom()));
    m.PixelsPerInchX = dpiX;
    m.PixelsPerInchY = dpiY;
    if (m.PhysicalWidth == 0)
        m.PhysicalWidth = m.PrintableWidth;
    if (m.PhysicalHeight == 0)
        m.PhysicalHeight = m.PrintableHeight;
    *metrics = m;
    return true;
}

