// The driver of a book print of a wide table whose columns are split into
// slices, each slice printed on a page of its own.
#pragma once

#include "print/Table.h"
#include "print/kwTablePrint.h"

#include <memory>

class SplitTablePrint : public kwTablePrint {
public:
    SplitTablePrint(wxWindow* parent, const wxString& title) : kwTablePrint(parent, title) {}

    Table* table() const { return m_table.get(); }
    std::vector<Table*> printedTables() const override;

protected:
    kwPrint* newPrintout() const override;

    std::shared_ptr<Table> m_table;
};
