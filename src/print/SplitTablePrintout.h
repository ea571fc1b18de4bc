// A page of a wide table split into column slices: page n shows slice
// (n - 1) mod S of row range (n - 1) div S, so every slice of the first rows
// comes before the next rows. The caption is on page 1 only.
#pragma once

#include "print/kwTablePrintout.h"

#include <memory>

class SplitTablePrintout : public kwTablePrintout {
public:
    explicit SplitTablePrintout(const wxString& title) : kwTablePrintout(title) {}
    void setTable(std::shared_ptr<Table> table) {
        if (table) m_table = std::move(table);
    }
    bool OnPrintPage(int page) override;
    void printPage(wxDC* dc, int page, double scale);
    // The column slice of the page; 0 for a page of 1 or less.
    int splitFromPage(int page) const;

private:
    std::shared_ptr<Table> m_table;
};
