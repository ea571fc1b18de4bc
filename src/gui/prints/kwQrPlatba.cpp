/*
 * Assembles the SPAYD text from a bank account and a document's amount, currency, due date and
 * symbols. Both public text() overloads feed one private builder. patriNaDoklad() decides
 * beforehand whether the code belongs on the document at all.
 */
#include "gui/prints/kwQrPlatba.h"

#include "model/DbModel.h"

wxString kwQrPlatba::text(const Faktura& faktura, const Banka& banka) {
    return text(banka, faktura.celkem(), faktura.menaid(), faktura.splatnost(), faktura.vs(),
                faktura.ss(), faktura.ks());
}

wxString kwQrPlatba::text(const ZavPoh& zavpoh, const Banka& banka) {
    return text(banka, zavpoh.celkem(), zavpoh.menaid(), zavpoh.splatnost(), zavpoh.vs(),
                wxString(), wxString());
}

bool kwQrPlatba::patriNaDoklad(int uhradaid, bool vydany, const Banka& banka) {
    const FaUhrada uhrada = DbModel::instance()->getFaUhrada(uhradaid);
    // The payment method is looked up by id and all four conditions must hold, so an unknown id,
    // cash, a received document or an account without IBAN gives no code.
    return uhrada.isValid() && !uhrada.pokladnou() && vydany && !banka.iban().IsEmpty();
}

wxString kwQrPlatba::text(const Banka& banka, double celkem, int menaid,
                          const wxDateTime& splatnost, const wxString& vs, const wxString& ss,
                          const wxString& ks) {
    wxString text = "SPD*1.0*ACC:" + banka.iban();
    if (!banka.bic().IsEmpty()) text += "+" + banka.bic();
    // The format wants a dot and two decimals whatever the user's locale writes.
    text += "*AM:" + wxString::FromCDouble(celkem, 2);
    text += "*CC:" + DbModel::instance()->kodMena(menaid);
    // An invalid due date leaves DT empty while the field itself stays; X-VS below is likewise
    // written even when empty, unlike SS and KS.
    text += "*DT:" + (splatnost.IsValid() ? splatnost.Format("%Y%m%d") : wxString());
    text += "*X-VS:" + vs;
    if (!ss.IsEmpty()) text += "*X-SS:" + ss;
    if (!ks.IsEmpty()) text += "*X-KS:" + ks;
    return text;
}
