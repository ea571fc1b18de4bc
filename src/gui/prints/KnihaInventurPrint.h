// The book of the year's stocktakings with the sums of their book and counted quantities.
#pragma once

#include "print/TablePrint.h"

class KnihaInventurPrint : public TablePrint {
public:
    explicit KnihaInventurPrint(wxWindow* parent);
    void createTable() override;
};
