#include "print/MultiTablePrint.h"

#include "print/MultiTablePrintout.h"

int MultiTablePrint::paginate() {
    int total = 0;
    for (Table& table : *m_tables) {
        table.calculatePages(m_marginTop, m_marginBottom, m_pageHeight);
        total += table.pages();
    }
    return total;
}

kwPrint* MultiTablePrint::newPrintout() const {
    MultiTablePrintout* printout = new MultiTablePrintout(printTitle());
    printout->setTable(m_tables);
    return printout;
}

wxSize MultiTablePrint::previewSize() const {
    return m_orientation == wxPORTRAIT ? wxSize(880, 650) : wxSize(1280, 650);
}
