// A page of a table whose columns fit the page: the caption on page 1.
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
