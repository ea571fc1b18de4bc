// The stocktaking sheet: one stocktaking with the book and counted quantities of its lines.
#pragma once

#include "print/DocumentPrint.h"
#include "model/StockRecords.h"

class InventuraPrint : public DocumentPrint {
public:
    InventuraPrint(wxWindow* parent, const Inventura& inventura);
    void createDocument() override;

private:
    Inventura m_inventura;
};
