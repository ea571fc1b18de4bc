/*
 * Prints a non-payer's invoice by taking the payer's description and switching off its VAT parts;
 * unlike the payer's invoice, no VAT summary is added.
 */
#include "gui/prints/FakturaNeplatcePrint.h"

#include "gui/prints/FakturaPlatcePrint.h"

FakturaNeplatcePrint::FakturaNeplatcePrint(wxWindow* parent, const Faktura& faktura,
                                           const kwPartner* partner)
    : kwDokladPrint(parent, "Faktura", partner), m_faktura(faktura) {
    createDocument();
}

void FakturaNeplatcePrint::createDocument() {
    Doklad d = FakturaPlatcePrint::doklad(m_faktura);
    d.platce = false;
    d.firmaDic = false;
    d.neplatceRadek = true;
    // The partner block spans the page width less the right margin and a further 110; a width of
    // 210 with a margin of 10 gives 90.
    d.partnerSirka = pageWidth() - marginRight() - 110;
    d.partnerDic = false;
    vytvor(d);
}
