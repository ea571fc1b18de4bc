/*
 * Draws the requested page of the table, scaled by m_pxPerMm; a printout without a table draws
 * nothing.
 */
#include "print/TablePrintout.h"

bool TablePrintout::OnPrintPage(int page) {
    return printWith(page, [&](wxDC* dc) { printPage(dc, page, m_pxPerMm); });
}

void TablePrintout::printPage(wxDC* dc, int page, double scale) {
    if (m_table) printTablePage(dc, *m_table, page, false, scale);
}
