// The book of the year's issued or received invoices.
#pragma once

#include "print/TablePrint.h"

class KnihaFakturPrint : public TablePrint {
public:
    // vydane: issued invoices; otherwise received ones.
    KnihaFakturPrint(wxWindow* parent, bool vydane);
    void createTable() override;

private:
    bool m_vydane;
};
