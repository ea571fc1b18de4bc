/*
 * Fills the invoice layout's Doklad from one receivable or liability and passes it to vytvor,
 * which draws the page. The constructor builds the document at once from its own copy of the
 * record, so the print is complete as soon as it exists. A receivable is marked as the firm's own
 * document (vlastni). It gets QR payment text only when kwQrPlatba::patriNaDoklad accepts its
 * payment form, its direction and its bank.
 */
#include "gui/prints/ZavpohPrint.h"

#include "gui/prints/kwQrPlatba.h"
#include "model/DbModel.h"

ZavpohPrint::ZavpohPrint(wxWindow* parent, const ZavPoh& zavpoh, const kwPartner* partner)
    : kwDokladPrint(parent, zavpoh.zavazek() ? wxS("Závazek") : wxS("Pohledávka"), partner),
      m_zavpoh(zavpoh) {
    createDocument();
}

void ZavpohPrint::createDocument() {
    DbModel* model = DbModel::instance();
    const ZavPoh& z = m_zavpoh;
    Doklad d;
    d.titulek =
        wxString::Format(z.zavazek() ? wxS("Závazek č. %s") : wxS("Pohledávka č. %s"), z.cislo());
    d.vlastni = !z.zavazek();
    d.platce = z.platce();
    d.logo = false;
    d.neplatceRadek = !z.platce();
    d.partnerOdstavec = true;
    d.polozkyNadpis = wxS("Položky:");
    d.hlavickaTucne = !z.platce();
    d.protistranaid = z.protistranaid();
    d.uhradaid = z.uhradaid();
    d.bankaid = z.bankaid();
    d.menaid = z.menaid();
    d.dphdruhid = z.dphdruhid();
    d.vystaveni = z.vystaveni();
    d.splatnost = z.splatnost();
    d.duzp = z.duzp();
    d.datumDph = DbModel::datumDph(z);
    d.vs = z.vs();
    d.celkem = model->kUhrade(z);
    d.kurz = z.kurz();
    d.polozky = model->fapolozkyByZavpohId(z.id());
    // The VAT summary is read only for a payer record, and vytvor draws the recapitulation from it
    // only when platce is set.
    if (z.platce()) d.souhrn = model->dphZavPohSouhrn(z.id(), false);
    const Banka banka = model->getBanka(z.bankaid());
    if (kwQrPlatba::patriNaDoklad(z.uhradaid(), !z.zavazek(), banka))
        d.qrText = kwQrPlatba::text(z, banka);
    vytvor(d);
}
