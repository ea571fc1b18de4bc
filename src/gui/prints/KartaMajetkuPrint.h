// The asset card: one asset's data in a frame, with its yearly depreciation rows.
#pragma once

#include "print/DocumentPrint.h"
#include "model/AssetRecords.h"

class KartaMajetkuPrint : public DocumentPrint {
public:
    KartaMajetkuPrint(wxWindow* parent, const Majetek& majetek);
    void createDocument() override;

private:
    Majetek m_majetek;
};
