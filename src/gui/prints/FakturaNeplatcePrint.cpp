#include "gui/prints/FakturaNeplatcePrint.h"

#include "gui/prints/FakturaPlatcePrint.h"

FakturaNeplatcePrint::FakturaNeplatcePrint(wxWindow* parent, const Faktura& faktura)
    : kwDokladPrint(parent, "Faktura"), m_faktura(faktura) {
    createDocument();
}

void FakturaNeplatcePrint::createDocument() {
    Doklad d = FakturaPlatcePrint::doklad(m_faktura);
    d.platce = false;
    d.firmaDic = false;
    d.neplatceRadek = true;
    d.partnerSirka = pageWidth() - marginRight() - 110;
    d.partnerDic = false;
    vytvor(d);
}
