// The stock card: one stock item's data in a frame, with all its movements.
#pragma once

#include "print/DocumentPrint.h"
#include "model/StockRecords.h"

class KartaZasobyPrint : public DocumentPrint {
public:
    KartaZasobyPrint(wxWindow* parent, const Zasoba& zasoba);
    void createDocument() override;

private:
    Zasoba m_zasoba;
};
