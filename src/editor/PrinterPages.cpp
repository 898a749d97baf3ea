/*
 * Measures a printer's paper: page metrics come from its current page layout at its single
 * resolution, then a page layout is made that is told whether the wanted orientation differs from
 * the printer's own; Printer() keeps one high-resolution printer for the whole program.
 */
#include "PrinterPages.h"

#include <QPrinter>

bool GetPageMetrics(const QPrinter* printer, TPageMetrics* metrics) {
    if (!printer)
        return false;
    const int res = printer->resolution();
    return GetPageMetrics(printer->pageLayout(), res, res, metrics);
}

bool GetPageLayout(const QPrinter* printer, QPageLayout::Orientation orientation, TPageLayout* layout) {
    TPageMetrics metrics;
    if (!GetPageMetrics(printer, &metrics))
        return false;
    GetPageLayout(metrics, printer->pageLayout().orientation() != orientation, layout);
    return true;
}

QPrinter& Printer() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}
