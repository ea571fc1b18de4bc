/*
 * Edits one B1 row: the supplier's DIČ, the document number, the DUZP, the amounts of the rates
 * for the given year and the subject code. It uses the base dialog's helpers.
 */
#include "gui/taxes/Dphkh1Vetab1Dialog.h"

#include <wx/valtext.h>

wxIMPLEMENT_DYNAMIC_CLASS(Dphkh1Vetab1Dialog, Dphkh1RadekDialog);

Dphkh1Vetab1Dialog::Dphkh1Vetab1Dialog(wxWindow* parent, const Veta& veta, int year)
    : Dphkh1RadekDialog(parent, "B1", veta, year) {
    // The filing takes the DIČ as digits only.
    const wxTextValidator digits(wxFILTER_DIGITS);
    m_dicDod = addText(wxS("DIČ dodavatele"), "dic_dod", 10, &digits);
    m_cEvidDd = addText(wxS("Ev. číslo daňového dokladu"), "c_evid_dd", 60);
    m_duzp = addDate(wxS("DUZP"), "duzp");
    addSazby(ID_ZAKLAD1, false);
    m_kodPredPl = addKodPredmetu(wxS("Kód předmětu plnění"));
    finish();
}

bool Dphkh1Vetab1Dialog::check() {
    // The chain stops at the first failure. The digit test comes after the emptiness test, and the
    // subject code must be chosen last.
    return notEmpty(m_dicDod, wxS("DIČ dodavatele nemůže být prázdné")) &&
           notEmpty(m_cEvidDd, wxS("Ev. číslo daňového dokladu nemůže být prázdné")) &&
           digitsOnly(m_dicDod, wxS("DIČ dodavatele")) && kodChosen(m_kodPredPl);
}

bool Dphkh1Vetab1Dialog::store() {
    storeText("dic_dod", m_dicDod);
    storeText("c_evid_dd", m_cEvidDd);
    storeDate("duzp", m_duzp);
    storeSazbyAsShown();
    storeKodPredmetu(m_kodPredPl);
    return true;
}
