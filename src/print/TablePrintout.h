// A page of a table: the caption on page 1. A table split into column slices to
// fit its page goes slice by slice through each range of rows.
#pragma once

#include "print/kwTablePrintout.h"

#include <memory>

class TablePrintout : public kwTablePrintout {
public:
    explicit TablePrintout(const wxString& title) : kwTablePrintout(title) {}
    // A null table is ignored.
    void setTable(std::shared_ptr<Table> table) {
        if (table) m_table = std::move(table);
    }
    bool OnPrintPage(int page) override;
    void printPage(wxDC* dc, int page, double scale);

private:
    std::shared_ptr<Table> m_table;
};
