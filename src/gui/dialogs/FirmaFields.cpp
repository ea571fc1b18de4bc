#include "gui/dialogs/FirmaFields.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"

#include <wx/checkbox.h>
#include <wx/gbsizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace {

// Fields carry the column name as their window name, so they can be found by it.
wxTextCtrl* addText(wxWindow* parent, wxGridBagSizer* grid, const char* name, int row, int col,
                    int colspan, const wxValidator& validator = wxDefaultValidator) {
    auto* text = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                0, validator, name);
    grid->Add(text, wxGBPosition(row, col), wxGBSpan(1, colspan), colspan > 1 ? wxEXPAND : 0);
    return text;
}

void addLabel(wxWindow* parent, wxGridBagSizer* grid, const wxString& text, int row, int col) {
    grid->Add(new wxStaticText(parent, wxID_ANY, text), wxGBPosition(row, col), wxGBSpan(1, 1),
              wxALIGN_CENTER_VERTICAL);
}

// The row's label and its check box, which the label names.
wxCheckBox* addCheck(wxWindow* parent, wxGridBagSizer* grid, const wxString& label,
                     const char* name, int row) {
    addLabel(parent, grid, label, row, 0);
    auto* check = kwFormGrid::newCheck(parent, label, name);
    grid->Add(check, wxGBPosition(row, 1));
    return check;
}

} // namespace

FirmaFields::FirmaFields(wxWindow* parent, wxGridBagSizer* grid) {
    addLabel(parent, grid, wxS("Název"), 0, 0);
    m_nazev = addText(parent, grid, "nazev", 0, 1, 3);
    addLabel(parent, grid, wxS("Ulice"), 1, 0);
    m_ulice = addText(parent, grid, "ulice", 1, 1, 1);
    addLabel(parent, grid, wxS("čp"), 1, 2);
    m_cp = addText(parent, grid, "cp", 1, 3, 1);
    addLabel(parent, grid, wxS("PSČ"), 2, 0);
    m_psc = addText(parent, grid, "psc", 2, 1, 1);
    addLabel(parent, grid, wxS("Místo"), 2, 2);
    m_misto = addText(parent, grid, "misto", 2, 3, 1);
    kwDialogs::showChars(m_ulice, kwDialogs::ADDRESS_CHARS);
    kwDialogs::showChars(m_misto, kwDialogs::ADDRESS_CHARS);
    addLabel(parent, grid, wxS("Země"), 3, 0);
    m_zeme = addText(parent, grid, "zeme", 3, 1, 3);
    addLabel(parent, grid, wxS("IČ"), 4, 0);
    m_ic = addText(parent, grid, "ic", 4, 1, 3, wxTextValidator(wxFILTER_DIGITS));
    addLabel(parent, grid, wxS("DIČ"), 5, 0);
    m_dic = addText(parent, grid, "dic", 5, 1, 3);
    addLabel(parent, grid, wxS("Registrace"), 6, 0);
    m_registrace = addText(parent, grid, "registrace", 6, 1, 3);
    m_pausal = addCheck(parent, grid, wxS("Paušální výdaje"), "pausal", 7);
    m_platce = addCheck(parent, grid, wxS("Plátce DPH"), "platce", 8);
    addLabel(parent, grid, wxS("Telefon"), 9, 0);
    m_telefon = addText(parent, grid, "telefon", 9, 1, 3);
    addLabel(parent, grid, wxS("E-mail"), 10, 0);
    m_email = addText(parent, grid, "email", 10, 1, 3);
    addLabel(parent, grid, wxS("WWW"), 11, 0);
    m_www = addText(parent, grid, "www", 11, 1, 3);
}

wxString FirmaFields::label(const wxString& nazev, const wxString& ic) { return nazev + "_" + ic; }

wxString FirmaFields::imageWildcard() {
    return wxS("Soubory obrázků (*.gif;*.png;*.jpg)|*.gif;*.png;*.jpg");
}

void FirmaFields::setFirma(const Firma& firma) {
    m_nazev->ChangeValue(firma.nazev());
    m_ic->ChangeValue(firma.ic());
    m_dic->ChangeValue(firma.dic());
    m_registrace->ChangeValue(firma.registrace());
    m_pausal->SetValue(firma.pausal());
    m_platce->SetValue(firma.platce());
    m_telefon->ChangeValue(firma.telefon());
    m_email->ChangeValue(firma.email());
    m_www->ChangeValue(firma.www());
}

void FirmaFields::setAdresa(const Adresa& adresa) {
    m_ulice->ChangeValue(adresa.ulice());
    m_cp->ChangeValue(adresa.cp());
    m_psc->ChangeValue(adresa.psc());
    m_misto->ChangeValue(adresa.misto());
    m_zeme->ChangeValue(adresa.zeme());
}

void FirmaFields::setZeme(const wxString& zeme) { m_zeme->ChangeValue(zeme); }

Firma FirmaFields::firma(const wxString& logo, const wxString& razitko) const {
    return Firma(m_nazev->GetValue(), m_ic->GetValue(), m_dic->GetValue(), m_registrace->GetValue(),
                 m_platce->GetValue(), m_pausal->GetValue(), m_telefon->GetValue(),
                 m_email->GetValue(), m_www->GetValue(), logo, razitko, 1);
}

Adresa FirmaFields::adresa() const {
    return Adresa(1, m_ulice->GetValue(), m_cp->GetValue(), m_misto->GetValue(), m_psc->GetValue(),
                  m_zeme->GetValue());
}

wxString FirmaFields::nazev() const { return m_nazev->GetValue(); }
wxString FirmaFields::ic() const { return m_ic->GetValue(); }
