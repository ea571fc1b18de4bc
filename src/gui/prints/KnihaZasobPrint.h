// The stock book: every stock item with its quantity on hand, value and warehouse.
#pragma once

#include "print/TablePrint.h"

class KnihaZasobPrint : public TablePrint {
public:
    explicit KnihaZasobPrint(wxWindow* parent);
    void createTable() override;
};
