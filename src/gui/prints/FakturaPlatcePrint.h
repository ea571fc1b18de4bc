// The built-in invoice of a VAT payer: rate and VAT columns, the VAT
// recapitulation and, where the customer pays the tax, the note saying so.
#pragma once

#include "gui/prints/kwDokladPrint.h"

class FakturaPlatcePrint : public kwDokladPrint {
public:
    FakturaPlatcePrint(wxWindow* parent, const Faktura& faktura,
                       const kwPartner* partner = nullptr);

    void createDocument() override;

    // The invoice's description for the layout, shared with the non-payer's invoice.
    static Doklad doklad(const Faktura& faktura);

private:
    Faktura m_faktura;
};
