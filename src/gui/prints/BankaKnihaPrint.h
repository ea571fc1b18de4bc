// The bank book: one table per bank account, as the cash book with the bank
// statement number of every entry.
#pragma once

#include "print/MultiTablePrint.h"

class BankaKnihaPrint : public MultiTablePrint {
public:
    explicit BankaKnihaPrint(wxWindow* parent);
    void createTable() override;
};
