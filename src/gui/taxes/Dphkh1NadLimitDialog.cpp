/*
 * Provides the dialog shared by rows above the limit. The constructor adds the DIČ, document
 * number, date and rate fields, with the amounts signed by the row's correction mark, and the
 * section adds its correction control through addOprava. check validates the texts. store writes
 * the mark first, then recomputes the signed amounts before writing the section's code.
 */
#include "gui/taxes/Dphkh1NadLimitDialog.h"

#include <wx/checkbox.h>
#include <wx/choice.h>

wxIMPLEMENT_ABSTRACT_CLASS(Dphkh1NadLimitDialog, Dphkh1RadekDialog);

// Only "N" gives 1; "P", "A" and any other text, even an empty one, give -1.
double Dphkh1NadLimitDialog::znamenko(const wxString& zdph44) { return zdph44 == "N" ? 1.0 : -1.0; }

Dphkh1NadLimitDialog::Dphkh1NadLimitDialog(wxWindow* parent, const wxString& section,
                                           const Veta& veta, int year, bool newLayout,
                                           const char* dic, const wxString& dicLabel, int firstId)
    : Dphkh1RadekDialog(parent, section, veta, year), m_dicName(dic), m_dicLabel(dicLabel),
      m_newLayout(newLayout) {
    m_dic = addText(dicLabel, dic, 10);
    m_cEvidDd = addText(wxS("Ev. číslo daňového dokladu"), "c_evid_dd", 60);
    m_dppd = addDate(wxS("DPPD"), "dppd");
    // A correction row keeps its amounts negative; the fields show them as entered (with the
    // sign of the mark the dialog opens with taken off), so that confirming the row again
    // stores the same amounts.
    addSazby(firstId, true, znamenko(oznaceni()));
}

// A "P" mark under the older layout, or any unknown mark, opens as "N".
wxString Dphkh1NadLimitDialog::oznaceni() const {
    const wxString zdph44 = m_veta.atributValue("zdph_44");
    // The older form knows only the correction under § 44.
    if (zdph44 == "A" || (zdph44 == "P" && m_newLayout)) return zdph44;
    return "N";
}

// The choice's items are in the order N, P, A, so selections 0, 1 and 2 map back to those marks in
// store.
void Dphkh1NadLimitDialog::addOprava(const wxString& itemP) {
    const wxString zdph44 = oznaceni();
    if (m_newLayout) {
        const wxString items[] = {wxS("N – nejedná se o opravu nedobytné pohledávky"), itemP,
                                  wxS("A – jedná se o opravu podle § 44 ZDPH ve znění do "
                                      "31.3.2019")};
        m_oprava = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, WXSIZEOF(items),
                                items, 0, wxDefaultValidator, "zdph_44");
        m_oprava->SetSelection(zdph44 == "P" ? 1 : zdph44 == "A" ? 2 : 0);
        addNarrow(wxS("Opravy u nedobytné pohledávky"), m_oprava);
    } else {
        m_zdph44 = new wxCheckBox(this, wxID_ANY, wxS("§ 44 ZDPH"), wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "zdph_44");
        m_zdph44->SetValue(zdph44 == "A");
        addNarrow(wxEmptyString, m_zdph44);
    }
}

// Short-circuits in order, so only the first failing check is reported: an empty DIČ, an empty
// document number, then a DIČ with characters other than digits.
bool Dphkh1NadLimitDialog::check() {
    return notEmpty(m_dic, m_dicLabel + wxS(" nemůže být prázdné")) &&
           notEmpty(m_cEvidDd, wxS("Ev. číslo daňového dokladu nemůže být prázdné")) &&
           digitsOnly(m_dic, m_dicLabel);
}

// Relies on addOprava having created the choice or the checkbox. The mark and texts are written
// into m_veta before the amounts; if storeSazbyComputed fails, those changes stay and storeKod is
// skipped.
bool Dphkh1NadLimitDialog::store() {
    wxString zdph44 = "N";
    if (m_oprava) {
        const int at = m_oprava->GetSelection();
        zdph44 = at == 0 ? "N" : at == 1 ? "P" : "A";
    } else if (m_zdph44->GetValue()) {
        zdph44 = "A";
    }
    m_veta.setAtributValue("zdph_44", zdph44);
    storeText(m_dicName, m_dic);
    storeText("c_evid_dd", m_cEvidDd);
    storeDate("dppd", m_dppd);
    if (!storeSazbyComputed(znamenko(zdph44))) return false;
    storeKod();
    return true;
}
