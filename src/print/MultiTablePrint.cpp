/*
 * Lists the print's tables by address and creates its printout, handing it the shared pointer to
 * the same table array.
 */
#include "print/MultiTablePrint.h"

#include "print/MultiTablePrintout.h"

std::vector<Table*> MultiTablePrint::printedTables() const {
    std::vector<Table*> tables;
    for (Table& table : *m_tables)
        tables.push_back(&table);
    return tables;
}

kwPrint* MultiTablePrint::newPrintout() const {
    MultiTablePrintout* printout = new MultiTablePrintout(printTitle());
    printout->setTable(m_tables);
    return printout;
}
