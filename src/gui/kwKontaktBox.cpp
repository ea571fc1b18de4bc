/*
 * Builds and drives the counterparty box. create() lays out ten named text fields and two buttons
 * on a grid inside a static box, and every other method works on those controls, so create() must
 * run first. The linked state is not stored separately: it is read from whether the name field is
 * enabled, and toggle() flips all fields and both buttons from that single flag. kontakt() and
 * adresa() build records with id -1 from the text as typed.
 */
#include "gui/kwKontaktBox.h"

#include "gui/kwDokladForm.h"
#include "gui/kwFormGrid.h"
#include "kwArt.h"
#include "model/DbModel.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

kwKontaktBox::kwKontaktBox()
    : m_nazev(nullptr), m_jmeno(nullptr), m_ulice(nullptr), m_cp(nullptr), m_psc(nullptr),
      m_misto(nullptr), m_zeme(nullptr), m_ic(nullptr), m_dic(nullptr), m_email(nullptr),
      m_pick(nullptr), m_clear(nullptr) {}

wxStaticBoxSizer* kwKontaktBox::create(wxWindow* window, const wxString& label, int pickId,
                                       int clearId) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, window, label);
    // The controls of a wxStaticBoxSizer are created with its static box as their parent.
    wxWindow* parent = box->GetStaticBox();
    auto* grid = new wxGridBagSizer(5, 5);
    // Makes empty cells take no room, so unused cells leave no gap.
    grid->SetEmptyCellSize(wxSize(0, 0));
    auto addLabel = [&](const wxString& text, int row, int col) {
        grid->Add(new wxStaticText(parent, wxID_ANY, text), wxGBPosition(row, col), wxGBSpan(1, 1),
                  wxALIGN_CENTER_VERTICAL);
    };
    // A field spanning several columns stretches to fill them, while a single-column field keeps
    // the width it was made with.
    auto field = [&](const char* name, int row, int col, int span) {
        auto* text = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, name);
        grid->Add(text, wxGBPosition(row, col), wxGBSpan(1, span), span > 1 ? wxEXPAND : 0);
        return text;
    };

    // The grid uses column 0 for labels, columns 1 to 3 for fields, and column 4 for the pick
    // button (row 0) and the clear button (row 1).
    addLabel(wxS("Název"), 0, 0);
    m_nazev = field("nazev", 0, 1, 3);
    m_pick = kwFormGrid::newDots(parent, pickId);
    m_pick->SetName("kontakt");
    grid->Add(m_pick, wxGBPosition(0, 4));
    addLabel(wxS("Obchodní jméno"), 1, 0);
    m_jmeno = field("jmeno", 1, 1, 3);
    m_clear = kwDokladForm::newIconButton(parent, clearId, kwArt::xpm(kwArt::UNCHECKED));
    m_clear->SetName("clearkontakt");
    // The fields start free, so unlinking makes no sense yet. toggle() enables this button only
    // while a contact is linked.
    m_clear->Disable();
    grid->Add(m_clear, wxGBPosition(1, 4));
    addLabel(wxS("Ulice"), 2, 0);
    m_ulice = field("ulice", 2, 1, 1);
    addLabel(wxS("čp"), 2, 2);
    m_cp = field("cp", 2, 3, 1);
    addLabel(wxS("PSČ"), 3, 0);
    m_psc = field("psc", 3, 1, 1);
    addLabel(wxS("Místo"), 3, 2);
    m_misto = field("misto", 3, 3, 1);
    addLabel(wxS("Země"), 4, 0);
    m_zeme = field("zeme", 4, 1, 3);
    addLabel(wxS("IČ"), 5, 0);
    m_ic = field("ic", 5, 1, 3);
    addLabel(wxS("DIČ"), 6, 0);
    m_dic = field("dic", 6, 1, 3);
    addLabel(wxS("E-mail"), 7, 0);
    m_email = field("email", 7, 1, 3);

    box->Add(grid, 1, wxEXPAND);
    return box;
}

// ChangeValue sets the text without sending text-change events, so the dialog's handlers do not
// react to the filling.
void kwKontaktBox::fill(const Kontakt& kontakt, const Adresa& adresa) {
    m_nazev->ChangeValue(kontakt.nazev());
    m_jmeno->ChangeValue(kontakt.jmeno());
    m_ulice->ChangeValue(adresa.ulice());
    m_cp->ChangeValue(adresa.cp());
    m_misto->ChangeValue(adresa.misto());
    m_psc->ChangeValue(adresa.psc());
    m_zeme->ChangeValue(adresa.zeme());
    m_ic->ChangeValue(kontakt.ic());
    m_dic->ChangeValue(kontakt.dic());
    m_email->ChangeValue(kontakt.email());
}

void kwKontaktBox::clear() {
    for (wxTextCtrl* field :
         {m_nazev, m_jmeno, m_ulice, m_cp, m_psc, m_misto, m_zeme, m_ic, m_dic, m_email})
        field->Clear();
}

// If the name field is disabled (linked), the fields and the pick button are enabled and clear is
// disabled. Otherwise everything is the other way round.
void kwKontaktBox::toggle() {
    const bool volne = !m_nazev->IsEnabled();
    for (wxTextCtrl* field :
         {m_nazev, m_jmeno, m_ulice, m_cp, m_psc, m_misto, m_zeme, m_ic, m_dic, m_email})
        field->Enable(volne);
    m_pick->Enable(volne);
    m_clear->Enable(!volne);
}

bool kwKontaktBox::isLinked() const { return !m_nazev->IsEnabled(); }

wxString kwKontaktBox::nazev() const { return m_nazev->GetValue(); }

Kontakt kwKontaktBox::kontakt() const {
    Kontakt kontakt(-1, m_nazev->GetValue(), m_jmeno->GetValue(), m_ic->GetValue(),
                    m_dic->GetValue(), m_email->GetValue(), true, -1);
    kontakt.fillEmptyJmeno();
    return kontakt;
}

// The arguments follow the order ulice, cp, misto, psc, zeme, which differs from the order on
// screen, where PSČ comes before Místo.
Adresa kwKontaktBox::adresa() const {
    return Adresa(-1, m_ulice->GetValue(), m_cp->GetValue(), m_misto->GetValue(), m_psc->GetValue(),
                  m_zeme->GetValue());
}
