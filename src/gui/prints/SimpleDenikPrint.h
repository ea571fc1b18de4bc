// The simplified journal: each entry's amount in one of four money columns
// (cash or bank, receipt or expense) and one of four tax columns, with totals.
#pragma once

#include "print/TablePrint.h"

class SimpleDenikPrint : public TablePrint {
public:
    explicit SimpleDenikPrint(wxWindow* parent);
    void createTable() override;
};
