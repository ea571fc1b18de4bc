/*
 * Builds the firm's master-data controls into a caller's form grid and moves values between them
 * and the Firma and Adresa records. The constructor adds the rows in a fixed order: name, address,
 * IČ, DIČ, registration, the two check boxes and the contacts. Callers append their own rows after
 * these. The setters fill the controls with ChangeValue, which sends no change events. firma and
 * adresa read the controls back, and the address always as row 1.
 */
#include "gui/dialogs/FirmaFields.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"

#include <wx/checkbox.h>
#include <wx/gbsizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>


namespace {

// The row's label and its check box, which the label names.
wxCheckBox* addCheck(wxWindow* parent, kwFormGrid& rows, const wxString& label, const char* name) {
    rows.label(label);
    auto* check = kwFormGrid::newCheck(parent, label, name);
    rows.narrow(check, 0);
    return check;
}

} // namespace

FirmaFields::FirmaFields(wxWindow* parent, kwFormGrid& rows) {
    m_nazev = rows.wideText(wxS("Název"), "nazev");
    m_adresa.add(rows);
    m_ic = rows.wideText(wxS("IČ"), "ic");
    // The digits filter rejects any other character typed into the field, so the IČ in a label is
    // plain digits.
    m_ic->SetValidator(wxTextValidator(wxFILTER_DIGITS));
    m_dic = rows.wideText(wxS("DIČ"), "dic");
    m_registrace = rows.wideText(wxS("Registrace"), "registrace");
    m_pausal = addCheck(parent, rows, wxS("Paušální výdaje"), "pausal");
    m_platce = addCheck(parent, rows, wxS("Plátce DPH"), "platce");
    m_telefon = rows.wideText(wxS("Telefon"), "telefon");
    m_email = rows.wideText(wxS("E-mail"), "email");
    m_www = rows.wideText(wxS("WWW"), "www");
}

// For example, "Alfa" with IČ "123" gives "Alfa_123"; an empty IČ still leaves the underscore.
wxString FirmaFields::label(const wxString& nazev, const wxString& ic) { return nazev + "_" + ic; }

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
    // The address rows fill themselves through kwAdresaPole::show.
    m_adresa.show(adresa);
}

void FirmaFields::setZeme(const wxString& zeme) { m_adresa.zeme->ChangeValue(zeme); }

Firma FirmaFields::firma(const wxString& logo, const wxString& razitko) const {
    // The flags are passed as platce, then pausal, the reverse of the order of their rows.
    return Firma(m_nazev->GetValue(), m_ic->GetValue(), m_dic->GetValue(), m_registrace->GetValue(),
                 m_platce->GetValue(), m_pausal->GetValue(), m_telefon->GetValue(),
                 m_email->GetValue(), m_www->GetValue(), logo, razitko, 1);
}

Adresa FirmaFields::adresa() const {
    return m_adresa.adresa(1);
}

wxString FirmaFields::nazev() const { return m_nazev->GetValue(); }
wxString FirmaFields::ic() const { return m_ic->GetValue(); }
