#include "print/SplitTablePrintout.h"

bool SplitTablePrintout::OnPrintPage(int page) {
    return printWith(page, [&](wxDC* dc) { printPage(dc, page, m_pxPerMm); });
}

int SplitTablePrintout::splitFromPage(int page) const {
    if (!m_table || page <= 1 || m_table->numberOfColumnsSplit() == 0) return 0;
    return (page - 1) % m_table->numberOfColumnsSplit();
}

void SplitTablePrintout::printPage(wxDC* dc, int page, double scale) {
    if (!m_table || !m_table->isValid() || m_table->numberOfColumnsSplit() == 0) return;
    const int slices = m_table->numberOfColumnsSplit();
    const kwTableRowsPerPageArray& ranges = m_table->rowsPerPage();
    const int rangeIndex = (page - 1) / slices;
    if (page < 1 || rangeIndex >= static_cast<int>(ranges.size())) return;
    const int slice = splitFromPage(page);
    const TableColumnsSplit& columns = m_table->columnsSplit()[slice];
    printTable(dc, *m_table, ranges[rangeIndex], columns.columnStart(), columns.columnEnd(),
               m_table->tableWidthForSplit(slice), page == 1, false, scale);
}
