#pragma once
// The printer the editor prints on, and its pages as page metrics and page
// layouts measure them.

#include "printing/PageLayout.h"
#include "printing/PageMetrics.h"

#include <QPageLayout>

class QPrinter;

// From a printer's current page layout and resolution.
bool GetPageMetrics(const QPrinter* printer, TPageMetrics* metrics);

// For a printer and the orientation wanted. Answers GetPageMetrics' result;
// on false the layout is left as it was.
bool GetPageLayout(const QPrinter* printer, QPageLayout::Orientation orientation, TPageLayout* layout);

// The printer the editor prints on (the default printer, or PDF output when
// there is none). One for the program, so that its set-up persists between
// showings of the print preview.
QPrinter& Printer();
