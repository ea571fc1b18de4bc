#include "print/SplitTablePrint.h"

#include "print/SplitTablePrintout.h"
#include "print/TablePrint.h"

int SplitTablePrint::paginate() {
    if (!m_table) return 1;
    m_table->calculatePages(m_marginTop, m_marginBottom, TablePrint::PAGE_HEIGHT);
    return m_table->pages();
}

kwPrint* SplitTablePrint::newPrintout() const {
    SplitTablePrintout* printout = new SplitTablePrintout(printTitle());
    printout->setTable(m_table);
    return printout;
}
