/*
 * Edits one A4 row. It takes the above-limit layout from Dphkh1NadLimitDialog and adds the
 * supply-regime choice and the correction mark. storeKod() writes the regime back as the chosen
 * position.
 */
#include "gui/taxes/Dphkh1Vetaa4Dialog.h"

#include <wx/choice.h>

wxIMPLEMENT_DYNAMIC_CLASS(Dphkh1Vetaa4Dialog, Dphkh1NadLimitDialog);

Dphkh1Vetaa4Dialog::Dphkh1Vetaa4Dialog(wxWindow* parent, const Veta& veta, int year, bool newLayout)
    : Dphkh1NadLimitDialog(parent, "A4", veta, year, newLayout, "dic_odb", wxS("DIČ odběratele"),
                           ID_ZAKLAD1) {
    const wxString items[] = {wxS("0 - běžné plnění"),
                              wxS("1 - § 89 ZDPH (zvláštní režim pro cestovní službu)"),
                              wxS("2 - § 90 ZDPH (zvláštní režim pro použité zboží)")};
    m_kodRezimPl = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, WXSIZEOF(items),
                                items, 0, wxDefaultValidator, "kod_rezim_pl");
    const wxString kod = m_veta.atributValue("kod_rezim_pl");
    // Any stored value other than "1" or "2", an empty one included, selects the ordinary regime
    // 0.
    m_kodRezimPl->SetSelection(kod == "1" ? 1 : kod == "2" ? 2 : 0);
    addNarrow(wxS("Kód režimu plnění"), m_kodRezimPl);
    addOprava(wxS("P – jedná se o opravu podle § 46 a násl. ZDPH"));
    finish();
}

void Dphkh1Vetaa4Dialog::storeKod() {
    // The items are listed in code order 0, 1, 2, so the selection index is written directly as
    // the code.
    m_veta.setAtributValue("kod_rezim_pl", wxString::Format("%d", m_kodRezimPl->GetSelection()));
}
