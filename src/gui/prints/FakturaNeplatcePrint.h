// The built-in invoice of a firm that is not a VAT payer: no DIČ, no date of the
// taxable supply, four item columns and no recapitulation; "Neplátce DPH" in
// the firm's block.
#pragma once

#include "gui/prints/kwDokladPrint.h"

class FakturaNeplatcePrint : public kwDokladPrint {
public:
    FakturaNeplatcePrint(wxWindow* parent, const Faktura& faktura,
                         const kwPartner* partner = nullptr);

    void createDocument() override;

private:
    Faktura m_faktura;
};
