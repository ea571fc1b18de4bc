// The driver of a book print of several tables (one per cash register, bank
// account or vehicle), each starting on a new page, numbered as one document.
#pragma once

#include "print/Table.h"
#include "print/kwTablePrint.h"

#include <memory>

class MultiTablePrint : public kwTablePrint {
public:
    MultiTablePrint() : MultiTablePrint(nullptr, wxString()) {}
    MultiTablePrint(wxWindow* parent, const wxString& title)
        : kwTablePrint(parent, title), m_tables(std::make_shared<kwTableArray>()) {}

    kwTableArray& tables() { return *m_tables; }
    std::vector<Table*> printedTables() const override;

protected:
    kwPrint* newPrintout() const override;
    // Without a table the print has no page.
    int pagesWithoutTables() const override { return 0; }

    std::shared_ptr<kwTableArray> m_tables;
};
