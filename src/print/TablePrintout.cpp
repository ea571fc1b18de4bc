#include "print/TablePrintout.h"

bool TablePrintout::OnPrintPage(int page) {
    return printWith(page, [&](wxDC* dc) { printPage(dc, page, m_pxPerMm); });
}

void TablePrintout::printPage(wxDC* dc, int page, double scale) {
    if (!m_table || !m_table->isValid()) return;
    const kwTableRowsPerPageArray& ranges = m_table->rowsPerPage();
    if (page < 1 || page > static_cast<int>(ranges.size())) return;
    printTable(dc, *m_table, ranges[page - 1], 0, m_table->columns() - 1, m_table->tableWidth(),
               page == 1, false, scale);
}
