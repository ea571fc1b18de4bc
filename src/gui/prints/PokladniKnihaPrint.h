// The cash book: one table per cash register, its entries of the year with a
// running balance carried on from all earlier years, and a totals row.
#pragma once

#include "print/MultiTablePrint.h"

class PokladniKnihaPrint : public MultiTablePrint {
public:
    explicit PokladniKnihaPrint(wxWindow* parent);
    void createTable() override;
};
