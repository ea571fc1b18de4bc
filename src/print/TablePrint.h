// The driver of a book print of one table whose columns fit the page width. A
// subclass builds the table in createTable(), called from its constructor.
#pragma once

#include "print/Table.h"
#include "print/kwTablePrint.h"

#include <memory>

class TablePrint : public kwTablePrint {
public:
    // The height the table prints paginate for, whatever the paper.
    static const int PAGE_HEIGHT = 289;

    TablePrint(wxWindow* parent, const wxString& title) : kwTablePrint(parent, title) {}

    Table* table() const { return m_table.get(); }

protected:
    int paginate() override;
    kwPrint* newPrintout() const override;

    // Shared with the printouts of an open preview, which outlive the driver.
    std::shared_ptr<Table> m_table;
};
