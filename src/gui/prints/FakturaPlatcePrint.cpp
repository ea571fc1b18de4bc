/*
 * Prints a VAT payer's invoice. The static doklad builds the layout's description of an invoice
 * from the model's data, and createDocument adds the VAT summary before laying the description
 * out.
 */
#include "gui/prints/FakturaPlatcePrint.h"

#include "gui/prints/kwQrPlatba.h"
#include "model/DbModel.h"

FakturaPlatcePrint::FakturaPlatcePrint(wxWindow* parent, const Faktura& faktura,
                                       const kwPartner* partner)
    : kwDokladPrint(parent, "Faktura", partner), m_faktura(faktura) {
    createDocument();
}

kwDokladPrint::Doklad FakturaPlatcePrint::doklad(const Faktura& faktura) {
    DbModel* model = DbModel::instance();
    Doklad d;
    // Type 1 gets the tax-document title and any other type the advance-invoice title, each worded
    // for an issued or a received invoice.
    const bool riadna = faktura.typid() == 1;
    if (faktura.vydana())
        d.titulek = riadna ? wxString::Format(wxS("Faktura - daňový doklad č. %s"), faktura.cislo())
                           : wxString::Format(wxS("Zálohová faktura č. %s\nNení daňový doklad"),
                                              faktura.cislo());
    else
        d.titulek =
            riadna ? wxString::Format(wxS("Faktura přijatá - daňový doklad č. %s"), faktura.cislo())
                   : wxString::Format(wxS("Zálohová faktura přijatá č. %s"), faktura.cislo());
    // Both flags follow whether the invoice was issued, so a received invoice gets neither.
    d.vlastni = faktura.vydana();
    d.logo = faktura.vydana();
    d.protistranaid = faktura.protistranaid();
    d.uhradaid = faktura.uhradaid();
    d.bankaid = faktura.bankaid();
    d.menaid = faktura.menaid();
    d.dphdruhid = faktura.dphdruhid();
    d.vystaveni = faktura.vystaveni();
    d.splatnost = faktura.splatnost();
    d.duzp = faktura.duzp();
    d.datumDph = DbModel::datumDph(faktura);
    d.vs = faktura.vs();
    d.ss = faktura.ss();
    d.ks = faktura.ks();
    // The total is the amount the model computes as due, not a stored field of the invoice.
    d.celkem = model->kUhrade(faktura);
    d.kurz = faktura.kurz();
    d.polozky = model->fapolozkyByFakturaId(faktura.id());
    const Banka banka = model->getBanka(faktura.bankaid());
    // When no QR payment belongs to this payment method, direction and bank, qrText is left unset.
    if (kwQrPlatba::patriNaDoklad(faktura.uhradaid(), faktura.vydana(), banka))
        d.qrText = kwQrPlatba::text(faktura, banka);
    return d;
}

void FakturaPlatcePrint::createDocument() {
    Doklad d = doklad(m_faktura);
    // The summary is set only here, so the non-payer's invoice, which reuses doklad, prints none.
    d.souhrn = DbModel::instance()->dphFakturaSouhrn(m_faktura.id(), false);
    vytvor(d);
}
