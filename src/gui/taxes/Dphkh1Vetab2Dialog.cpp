/*
 * Edits one B2 row. It takes the above-limit layout and adds the ratio check box and the
 * correction mark. storeKod() writes the box back.
 */
#include "gui/taxes/Dphkh1Vetab2Dialog.h"

#include <wx/checkbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(Dphkh1Vetab2Dialog, Dphkh1NadLimitDialog);

Dphkh1Vetab2Dialog::Dphkh1Vetab2Dialog(wxWindow* parent, const Veta& veta, int year, bool newLayout)
    : Dphkh1NadLimitDialog(parent, "B2", veta, year, newLayout, "dic_dod", wxS("DIČ dodavatele"),
                           ID_ZAKLAD1) {
    m_pomer = new wxCheckBox(this, wxID_ANY, wxS("Použit poměr"), wxDefaultPosition, wxDefaultSize,
                             0, wxDefaultValidator, "pomer");
    // Only the exact value "A" ticks the box. Anything else, an empty value included, leaves it
    // unticked.
    m_pomer->SetValue(m_veta.atributValue("pomer") == "A");
    addNarrow(wxEmptyString, m_pomer);
    addOprava(wxS("P – jedná se o opravu podle § 74a ZDPH"));
    finish();
}

void Dphkh1Vetab2Dialog::storeKod() {
    // Always writes "A" or "N", so after saving the attribute is never empty.
    m_veta.setAtributValue("pomer", wxString(m_pomer->GetValue() ? "A" : "N"));
}
