#pragma once
// The sheet and its usable area for a wanted paper orientation, in printer
// pixels of the sheet as it lies in that orientation.

#include "PageMetrics.h"
#include "platform/Geometry.h"

struct TPageLayout {
    TRect PaperRect;  // (0, 0, sheet width, sheet height)
    TRect LayoutRect; // the printable area less 5 mm on every side
};

// From metrics read in the printer's current orientation; exchanged is true
// when the wanted orientation is the other one (the sheet turned a quarter).
void GetPageLayout(const TPageMetrics& metrics, bool exchanged, TPageLayout* layout);
