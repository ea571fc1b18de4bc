/*
 * Lays out the edit dialog for one A1 row and moves its values between the controls and the row's
 * attributes. The constructor adds the buyer's DIČ, the document number, the DUZP, the base and
 * the subject code, then calls finish() once every field is in place. check() stops at the first
 * rule that fails. store() copies each control back into m_veta.
 */
#include "gui/taxes/Dphkh1Vetaa1Dialog.h"

#include <wx/datectrl.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

wxIMPLEMENT_DYNAMIC_CLASS(Dphkh1Vetaa1Dialog, Dphkh1RadekDialog);

Dphkh1Vetaa1Dialog::Dphkh1Vetaa1Dialog(wxWindow* parent, const Veta& veta)
    : Dphkh1RadekDialog(parent, "A1", veta, -1) {
    // The filing takes the DIČ as digits only.
    const wxTextValidator digits(wxFILTER_DIGITS);
    // The DIČ field takes at most 10 characters, and the digit filter blocks letters as they are
    // typed.
    m_dicOdb = addText(wxS("DIČ odběratele"), "dic_odb", 10, &digits);
    m_cEvidDd = addText(wxS("Ev. číslo daňového dokladu"), "c_evid_dd", 60);
    m_duzp = addDate(wxS("DUZP"), "duzp");

    // The whole supply is one base, never below 1 CZK.
    m_zakl = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, 1, 99999999999999.0, 1, 1, "zakl_dane1");
    m_zakl->SetDigits(2);
    // The spin is set only when the row holds a base. A new row with an empty attribute keeps the
    // spin's start value of 1, so the empty text is never read as a number.
    if (!m_veta.atributValue("zakl_dane1").empty())
        m_zakl->SetValue(m_veta.atributValueDouble("zakl_dane1"));
    addField(wxS("Základ daně"), m_zakl);

    m_kodPredPl = addKodPredmetu(wxS("Kód předmětu plnění"));
    finish();
}

bool Dphkh1Vetaa1Dialog::check() {
    // The && chain shows only the first failing message. The digit test runs only after the DIČ is
    // known to be non-empty.
    return notEmpty(m_dicOdb, wxS("DIČ odběratele nemůže být prázdné")) &&
           notEmpty(m_cEvidDd, wxS("Ev. číslo daňového dokladu nemůže být prázdné")) &&
           digitsOnly(m_dicOdb, wxS("DIČ odběratele")) && kodChosen(m_kodPredPl);
}

bool Dphkh1Vetaa1Dialog::store() {
    storeText("dic_odb", m_dicOdb);
    storeText("c_evid_dd", m_cEvidDd);
    storeDate("duzp", m_duzp);
    storeKodPredmetu(m_kodPredPl);
    // The base is stored as the spin's double value, which the spin's range keeps between 1 and
    // 99999999999999.
    m_veta.setAtributValue("zakl_dane1", m_zakl->GetValue());
    return true;
}
