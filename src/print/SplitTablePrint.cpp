/*
 * Hands the held table to each new split printout and reports it as the only printed table.
 */
#include "print/SplitTablePrint.h"

#include "print/SplitTablePrintout.h"

std::vector<Table*> SplitTablePrint::printedTables() const {
    if (!m_table) return {};
    return {m_table.get()};
}

kwPrint* SplitTablePrint::newPrintout() const {
    SplitTablePrintout* printout = new SplitTablePrintout(printTitle());
    printout->setTable(m_table);
    return printout;
}
