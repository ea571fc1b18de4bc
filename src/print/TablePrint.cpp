/*
 * Lists the one table printed, or none, and hands that shared table to each new printout it makes.
 */
#include "print/TablePrint.h"

#include "print/TablePrintout.h"

std::vector<Table*> TablePrint::printedTables() const {
    if (!m_table) return {};
    return {m_table.get()};
}

kwPrint* TablePrint::newPrintout() const {
    TablePrintout* printout = new TablePrintout(printTitle());
    printout->setTable(m_table);
    return printout;
}
