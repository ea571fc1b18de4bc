/*
 * Maps a page number of the whole print to a table and to that table's own page, then prints that
 * table page.
 */
#include "print/MultiTablePrintout.h"

bool MultiTablePrintout::OnPrintPage(int page) {
    return printWith(page, [&](wxDC* dc) {
        if (const Table* table = getTableForPage(page))
            printPage(dc, *table, pageForTable(page), m_pxPerMm);
    });
}

const Table* MultiTablePrintout::getTableForPage(int page) const {
    if (!m_tables) return nullptr;
    int sum = 0;
    for (const Table& table : *m_tables) {
        sum += table.pages();
        // Example: with tables of 3 and 2 pages, page 4 reaches sums 3 and then 5, so the second
        // table is chosen, and pageForTable gives 4 − 3 = 1.
        if (sum >= page) return &table;
    }
    return nullptr;
}

int MultiTablePrintout::pageForTable(int page) const {
    if (!m_tables) return page;
    int p = page;
    for (const Table& table : *m_tables) {
        if (p <= table.pages()) break;
        p -= table.pages();
    }
    return p;
}

void MultiTablePrintout::printPage(wxDC* dc, const Table& table, int pageOfTable, double scale) {
    printTablePage(dc, table, pageOfTable, true, scale);
}
