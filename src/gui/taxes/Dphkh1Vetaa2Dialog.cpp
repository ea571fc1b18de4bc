/*
 * Edits one A2 row: the supplier's country code and VAT ID, the document number, the DPPD and the
 * per-rate amounts. It uses the base dialog's helpers and the year's VAT rates.
 */
#include "gui/taxes/Dphkh1Vetaa2Dialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(Dphkh1Vetaa2Dialog, Dphkh1RadekDialog);

Dphkh1Vetaa2Dialog::Dphkh1Vetaa2Dialog(wxWindow* parent, const Veta& veta, int year)
    : Dphkh1RadekDialog(parent, "A2", veta, year) {
    m_kStat = addText(wxS("Kód státu"), "k_stat", 2);
    m_vatidDod = addText(wxS("VAT ID"), "vatid_dod", 12);
    m_cEvidDd = addText(wxS("Ev. číslo daňového dokladu"), "c_evid_dd", 60);
    m_dppd = addDate(wxS("DPPD"), "dppd");
    addSazby(ID_ZAKLAD1, false);
    finish();
}

bool Dphkh1Vetaa2Dialog::check() {
    // Only the country code, the VAT ID and the document number are required here. The date and
    // the rate amounts are not tested.
    return notEmpty(m_kStat, wxS("Kód státu nemůže být prázdný")) &&
           notEmpty(m_vatidDod, wxS("Identifikace dodavatele (VAT ID) nemůže být prázdná")) &&
           notEmpty(m_cEvidDd, wxS("Ev. číslo daňového dokladu nemůže být prázdné"));
}

bool Dphkh1Vetaa2Dialog::store() {
    storeText("k_stat", m_kStat);
    storeText("vatid_dod", m_vatidDod);
    storeText("c_evid_dd", m_cEvidDd);
    storeDate("dppd", m_dppd);
    storeSazbyAsShown();
    return true;
}
