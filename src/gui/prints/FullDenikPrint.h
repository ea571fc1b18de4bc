// The full journal: 36 columns printed in three column ranges (money and tax
// columns; the journal columns that affect the tax base; the others), every
// range repeating date and document number, with totals.
#pragma once

#include "print/SplitTablePrint.h"

class FullDenikPrint : public SplitTablePrint {
public:
    explicit FullDenikPrint(wxWindow* parent);
    void createTable() override;
};
