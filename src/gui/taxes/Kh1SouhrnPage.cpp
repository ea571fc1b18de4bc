/*
 * Keeps one summary row for section A5 or B3 and edits its three bases, one per rate, with the
 * taxes shown beside them as text. The row starts empty; fillData or setVeta replaces it, and
 * show() copies its bases into m_zakladValue and the fields. When the user types a base,
 * calculateValues recomputes that rate's tax into the row, so m_veta always holds what veta()
 * hands to the statement.
 */
#include "gui/taxes/Kh1SouhrnPage.h"

#include "gui/kwDialogs.h"
#include "gui/taxes/Dphkh1Wizard.h"
#include "model/Dphkh1.h"
#include "model/Dphkh1Sestava.h"

#include <wx/button.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wxsqlite3.h>

Kh1SouhrnPage::Kh1SouhrnPage(Dphkh1Wizard* wizard, const wxString& section, int firstId)
    : wxWizardPageSimple(wizard), m_wizard(wizard), m_section(section), m_firstId(firstId),
      m_veta(Dphkh1::novaVeta("Veta" + section, 1)) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_title = new wxStaticText(this, wxID_ANY, wxEmptyString);
    sizer->Add(m_title, 0, wxALL | wxEXPAND, 5);
    auto* grid = new wxGridBagSizer(5, 5);
    const wxString sazby[] = {wxS("základní sazbu"), wxS("1. sníženou sazbu"),
                              wxS("2. sníženou sazbu")};
    // Row i of the grid belongs to rate i + 1: the base field gets id firstId + i, which
    // calculateValues turns back into i.
    for (int i = 0; i < 3; ++i) {
        grid->Add(new wxStaticText(this, wxID_ANY, wxS("Základ daně\npro ") + sazby[i]),
                  wxGBPosition(i, 0), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
        // A credit note can make a sum negative; the field shows it as it is.
        m_zaklad[i] =
            new ValueCtrl(this, firstId + i, wxEmptyString, wxDefaultPosition, wxSize(160, -1),
                          wxTE_RIGHT, ValueCtrl::validator(&m_zakladValue[i], 2));
        m_zaklad[i]->SetName(wxString::Format("zakl_dane%d", i + 1));
        grid->Add(m_zaklad[i], wxGBPosition(i, 1), wxDefaultSpan, wxEXPAND);
        grid->Add(new wxStaticText(this, wxID_ANY, wxS("Daň\npro ") + sazby[i]), wxGBPosition(i, 2),
                  wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
        m_dan[i] =
            new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(120, -1),
                             wxALIGN_RIGHT | wxST_NO_AUTORESIZE, wxString::Format("dan%d", i + 1));
        grid->Add(m_dan[i], wxGBPosition(i, 3), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    }
    sizer->Add(grid, 0, wxALL, 5);
    sizer->Add(new wxButton(this, firstId + 3, wxS("Znovu načíst data z evidence")), 0, 0, 0);
    SetSizerAndFit(sizer);
    sizer->SetSizeHints(this);
    // Only the B3 title is set here; the A5 title depends on the XML layout and is set in setVeta.
    if (section == "B3")
        m_title->SetLabel(wxS("B. 3. - Přijatá zdanitelná plnění a poskytnuté úplaty, u kterých "
                              "příjemce uplatňuje nárok na odpočet daně dle § 73 odst. 1 písm.a) "
                              "s hodnotou do 10.000,- Kč včetně daně"));
    m_title->Wrap(900);
    Bind(wxEVT_BUTTON, &Kh1SouhrnPage::OnReload, this, firstId + 3);
}

void Kh1SouhrnPage::fillData() { setVeta(nacti()); }

Veta Kh1SouhrnPage::nacti() const {
    // Any section other than A5 is read as B3.
    return m_section == "A5" ? Dphkh1Sestava::nactiA5(m_wizard->start(), m_wizard->end())
                             : Dphkh1Sestava::nactiB3(m_wizard->start(), m_wizard->end());
}

void Kh1SouhrnPage::setVeta(const Veta& veta) {
    if (m_section == "A5") {
        // The A5 title is chosen at each setVeta, so it follows the wizard's current XML layout.
        m_title->SetLabel(
            m_wizard->newXML()
                ? wxS("A. 5. - Ostatní uskutečněná zdanitelná plnění a přijaté úplaty s povinností "
                      "přiznat daň dle § 108 odst. 1 s hodnotou do 10.000,- Kč včetně daně,\nnebo "
                      "plnění, u nichž nevznikla povinnost vystavit daňový doklad")
                : wxS("A. 5. - Ostatní uskutečněná zdanitelná plnění a přijaté úplaty s povinností "
                      "přiznat daň dle § 108 odst. 1 písm. a) s hodnotou do 10.000,- Kč včetně "
                      "daně,\nnebo plnění, u nichž nevznikla povinnost vystavit daňový doklad"));
        m_title->Wrap(900);
    }
    m_veta = veta;
    show();
}

void Kh1SouhrnPage::show() {
    for (int i = 0; i < 3; ++i) {
        // The bound value is set before showValue, which reads it back into the field.
        m_zakladValue[i] = m_veta.atributValueDouble(wxString::Format("zakl_dane%d", i + 1));
        m_zaklad[i]->showValue();
        m_dan[i]->SetLabel(m_veta.atributShown(wxString::Format("dan%d", i + 1)));
    }
}

void Kh1SouhrnPage::calculateValues(int id) {
    const int i = id - m_firstId;
    // Ids outside the three base fields, and text that does not read as an amount, leave the row
    // as it was.
    if (i < 0 || i > 2 || !m_zaklad[i]->readValue()) return;
    // The tax is counted from the base at rate i + 1 and the rates of the year the period ends in,
    // then both go into the row.
    const double dan = Dphkh1Sestava::dan(m_zakladValue[i], i + 1, m_wizard->end().GetYear());
    m_veta.setAtributValue(wxString::Format("zakl_dane%d", i + 1), m_zakladValue[i]);
    m_veta.setAtributValue(wxString::Format("dan%d", i + 1), dan);
    m_dan[i]->SetLabel(m_veta.atributShown(wxString::Format("dan%d", i + 1)));
}

void Kh1SouhrnPage::OnReload(wxCommandEvent&) {
    // nacti runs before setVeta, so a failing read leaves the page's row.
    kwDialogs::read(this, [this] { fillData(); }, wxS("Doklady období se nepodařilo načíst z účetního souboru."));
}
