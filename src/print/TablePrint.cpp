#include "print/TablePrint.h"

#include "print/TablePrintout.h"

int TablePrint::paginate() {
    if (!m_table) return 1;
    m_table->calculatePages(m_marginTop, m_marginBottom, PAGE_HEIGHT);
    return m_table->pages();
}

kwPrint* TablePrint::newPrintout() const {
    TablePrintout* printout = new TablePrintout(printTitle());
    printout->setTable(m_table);
    return printout;
}
