// The pages of several tables one after another, numbered as one document:
// each table starts on a new page under its own caption. A table split into
// column slices to fit its page goes slice by slice through each range of rows.
#pragma once

#include "print/kwTablePrintout.h"

#include <memory>

class MultiTablePrintout : public kwTablePrintout {
public:
    explicit MultiTablePrintout(const wxString& title) : kwTablePrintout(title) {}
    void setTable(std::shared_ptr<kwTableArray> tables) {
        if (tables) m_tables = std::move(tables);
    }
    bool OnPrintPage(int page) override;
    void printPage(wxDC* dc, const Table& table, int pageOfTable, double scale);
    // The table the page belongs to (shared, not copied); null past the last page.
    const Table* getTableForPage(int page) const;
    // The page's number within its table, from 1.
    int pageForTable(int page) const;

private:
    std::shared_ptr<kwTableArray> m_tables;
};
