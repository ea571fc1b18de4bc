/*
 * Prints the held table's pages at the printout's pixels-per-mm scale and maps pages to column
 * slices.
 */
#include "print/SplitTablePrintout.h"

bool SplitTablePrintout::OnPrintPage(int page) {
    return printWith(page, [&](wxDC* dc) { printPage(dc, page, m_pxPerMm); });
}

int SplitTablePrintout::splitFromPage(int page) const {
    if (!m_table || page <= 1 || m_table->numberOfColumnsSplit() == 0) return 0;
    // With 3 slices, page 5 gives (5 - 1) % 3 = 1.
    return (page - 1) % m_table->numberOfColumnsSplit();
}

void SplitTablePrintout::printPage(wxDC* dc, int page, double scale) {
    if (m_table) printTablePage(dc, *m_table, page, false, scale);
}
