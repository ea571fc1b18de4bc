/*
 * Edits one A3 row whose customer is given in one of two ways. The two check boxes are never
 * stored. They are derived on opening from which attributes are non-empty, and they drive
 * enableMode(), which enables only the fields of the chosen way. check() tests only that way's
 * fields. store() writes them and blanks the other way's fields, so reopening the row rebuilds the
 * same boxes.
 */
#include "gui/taxes/Dphkh1Vetaa3Dialog.h"

#include <wx/checkbox.h>
#include <wx/datectrl.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(Dphkh1Vetaa3Dialog, Dphkh1RadekDialog);

Dphkh1Vetaa3Dialog::Dphkh1Vetaa3Dialog(wxWindow* parent, const Veta& veta)
    : Dphkh1RadekDialog(parent, "A3", veta, -1) {
    // The customer mode is not stored as such: a country code means a customer with a
    // DIČ/VAT ID, a birth date a natural person.
    m_sDic = new wxCheckBox(this, ID_DIC, wxS("Odběratel s DIČ/VAT ID"), wxDefaultPosition,
                            wxDefaultSize, 0, wxDefaultValidator, "s_dic");
    // The box starts ticked exactly when the row has a country code. store() empties k_stat in the
    // other mode, so the mode survives a save and a reopen.
    m_sDic->SetValue(!m_veta.atributValue("k_stat").empty());
    addSpanning(m_sDic);
    m_kStat = addText(wxS("Kód státu"), "k_stat", 2);
    m_vatidOdb = addText(wxS("DIČ/VAT ID"), "vatid_odb", 12);
    m_jmPrijmObch = addText(wxS("Jméno a příjmení / obchodní jméno"), "jm_prijm_obch", 57);
    m_mPobytuSidlo = addText(wxS("Místo pobytu / sídlo"), "m_pobytu_sidlo", 100);
    m_fyzicka = new wxCheckBox(this, ID_FYZICKA, wxS("Odběratel - fyzická osoba"),
                               wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "fyzicka");
    // A stored birth date marks a natural person, the same way the country code marks the DIČ
    // mode.
    m_fyzicka->SetValue(!m_veta.atributValue("d_narozeni").empty());
    addSpanning(m_fyzicka, 1);
    m_dNarozeni = addDate(wxS("Datum narození"), "d_narozeni");
    m_cEvidDd = addText(wxS("Ev. číslo daňového dokladu"), "c_evid_dd", 60);
    m_dup = addDate(wxS("DUP"), "dup");

    // The value of an exempt supply is at least 1 CZK; a stored value below shows as 1.
    m_osvPlneni =
        new wxSpinCtrlDouble(this, ID_HODNOTA, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxSP_ARROW_KEYS, 1, 99999999999999.0, 1, 1, "osv_plneni");
    m_osvPlneni->SetDigits(2);
    if (!m_veta.atributValue("osv_plneni").empty())
        m_osvPlneni->SetValue(std::max(1.0, m_veta.atributValueDouble("osv_plneni")));
    addField(wxS("Hodnota osvoboz. plnění"), m_osvPlneni);
    finish();
    // Runs once after the layout so the initial enabling matches the boxes' loaded values.
    enableMode();

    // Both boxes only re-run enableMode(), because the enabled fields depend on the two values
    // together.
    Bind(wxEVT_CHECKBOX, &Dphkh1Vetaa3Dialog::OnDic, this, ID_DIC);
    Bind(wxEVT_CHECKBOX, &Dphkh1Vetaa3Dialog::OnFyzicka, this, ID_FYZICKA);
}

void Dphkh1Vetaa3Dialog::enableMode() {
    const bool sDic = m_sDic->GetValue();
    m_kStat->Enable(sDic);
    m_vatidOdb->Enable(sDic);
    m_jmPrijmObch->Enable(!sDic);
    m_mPobytuSidlo->Enable(!sDic);
    m_fyzicka->Enable(!sDic);
    // The birth date needs both conditions. With the DIČ box ticked it stays disabled even if the
    // natural-person box is still ticked.
    m_dNarozeni->Enable(!sDic && m_fyzicka->GetValue());
}

void Dphkh1Vetaa3Dialog::OnDic(wxCommandEvent&) { enableMode(); }

void Dphkh1Vetaa3Dialog::OnFyzicka(wxCommandEvent&) { enableMode(); }

bool Dphkh1Vetaa3Dialog::check() {
    // With a DIČ, the country code and the DIČ/VAT ID are required. Without one, the name and the
    // place of residence are required instead.
    if (m_sDic->GetValue()) {
        if (!notEmpty(m_kStat, wxS("Kód státu nemůže být prázdný")) ||
            !notEmpty(m_vatidOdb, wxS("Identifikace DIČ/VAT ID nemůže být prázdné")))
            return false;
    } else if (!notEmpty(m_jmPrijmObch,
                         wxS("Jméno a příjmení / obchodní jméno nemůže být prázdné")) ||
               !notEmpty(m_mPobytuSidlo, wxS("Místo pobytu / sídlo nemůže být prázdné"))) {
        return false;
    }
    // The document number is required in both modes.
    return notEmpty(m_cEvidDd, wxS("Ev. číslo daňového dokladu nemůže být prázdné"));
}

bool Dphkh1Vetaa3Dialog::store() {
    storeText("c_evid_dd", m_cEvidDd);
    storeDate("dup", m_dup);
    m_veta.setAtributValue("osv_plneni", m_osvPlneni->GetValue());
    const bool sDic = m_sDic->GetValue();
    // Each mode's attributes get the field's text only in that mode and an empty string otherwise.
    // Stale values from the other mode are never kept.
    m_veta.setAtributValue("k_stat", sDic ? m_kStat->GetValue() : wxString());
    m_veta.setAtributValue("vatid_odb", sDic ? m_vatidOdb->GetValue() : wxString());
    m_veta.setAtributValue("jm_prijm_obch", sDic ? wxString() : m_jmPrijmObch->GetValue());
    m_veta.setAtributValue("m_pobytu_sidlo", sDic ? wxString() : m_mPobytuSidlo->GetValue());
    // The birth date is written only when its field was enabled. In every other case it is
    // emptied, so the box reopens unticked.
    if (!sDic && m_fyzicka->GetValue())
        storeDate("d_narozeni", m_dNarozeni);
    else
        m_veta.setAtributValue("d_narozeni", wxString());
    return true;
}
