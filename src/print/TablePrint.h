// The driver of a book print of one table. A subclass builds the table in
// createTable(), called from its constructor.
#pragma once

#include "print/Table.h"
#include "print/kwTablePrint.h"

#include <memory>

class TablePrint : public kwTablePrint {
public:
    TablePrint(wxWindow* parent, const wxString& title) : kwTablePrint(parent, title) {}

    Table* table() const { return m_table.get(); }
    std::vector<Table*> printedTables() const override;

protected:
    kwPrint* newPrintout() const override;

    // Shared with the printouts of an open preview, which outlive the driver.
    std::shared_ptr<Table> m_table;
};
