#pragma once
// The sheet and its usable area for a wanted paper orientation, in printer
// pixels of the sheet as it lies in that orientation.

#include "PageMetrics.h"
#include "platform/Geometry.h"

class QPrinter;

struct TPageLayout {
    TRect PaperRect;  // (0, 0, sheet width, sheet height)
    TRect LayoutRect; // the printable area less 5 mm on every side
};

// From metrics read in the printer's current orientation; exchanged is true
// when the wanted orientation is the other one (the sheet turned a quarter).
void GetPageLayout(const TPageMetrics& metrics, bool exchanged, TPageLayout* layout);

// For a printer and the orientation wanted. Answers GetPageMetrics' result;
// on false the layout is left as it was.
bool GetPageLayout(const QPrinter* printer, QPageLayout::Orientation orientation, TPageLayout* layout);
