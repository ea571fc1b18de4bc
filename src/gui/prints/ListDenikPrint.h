// The journal of the current year as a plain list of its entries.
#pragma once

#include "print/TablePrint.h"

class ListDenikPrint : public TablePrint {
public:
    explicit ListDenikPrint(wxWindow* parent);
    void createTable() override;
};
