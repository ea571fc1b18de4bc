/*
 * Builds a page of the control statement's wizard. Four radio buttons give the form code and a
 * date picker gives dzjist. A check box enables five numeric fields, a second check box and a
 * choice of reply. cJedVyzvy joins the five fields with separators into one number. Each change to
 * the check boxes or the choice tells the wizard through skipDataPages whether a quick reply is
 * now chosen.
 */
#include "gui/taxes/Kh1Page3.h"

#include "gui/kwFormGrid.h"
#include "gui/taxes/Dphkh1Wizard.h"
#include "kwClock.h"
#include "kwutils.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace {
enum { ID_VYZVA = 6424, ID_RYCHLA, ID_ODPOVED };
// WIDTHS is each field's width passed to kwutils::fillByZeroes. MAX_CHARS caps typing and sets the
// field's pixel width, so 8 characters make a field 116 pixels wide. SEPARATORS go between
// neighbouring fields.
const int WIDTHS[] = {1, 2, 4, 5, 6};
const int MAX_CHARS[] = {8, 2, 4, 5, 6};
const char* const SEPARATORS[] = {"/", "/", "-", "-"};
} // namespace

Kh1Page3::Kh1Page3(Dphkh1Wizard* wizard) : wxWizardPageSimple(wizard), m_wizard(wizard) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const wxString formy[] = {wxS("Řádné hlášení"), wxS("Řádné opravné hlášení"),
                              wxS("Následné hlášení"), wxS("Následné opravné hlášení")};
    for (int i = 0; i < 4; ++i) {
        m_forma[i] = new wxRadioButton(this, wxID_ANY, formy[i], wxDefaultPosition, wxDefaultSize,
                                       i == 0 ? wxRB_GROUP : 0);
        sizer->Add(m_forma[i], 0, 0, 0);
    }
    m_forma[0]->SetValue(true);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                wxS("Datum zjištění pro podání následného kontrolního hlášení:")),
               0, wxTOP, 5);
    m_dzjist = kwFormGrid::newDate(this, wxID_ANY, kwClock::today(), "dzjist");
    sizer->Add(m_dzjist, 0, 0, 0);
    m_vyzva = new wxCheckBox(this, ID_VYZVA, wxS("Číslo jednací výzvy :"));
    sizer->Add(m_vyzva, 0, wxTOP, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 5; ++i) {
        m_cislo[i] = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxSize(20 + 12 * MAX_CHARS[i], -1), 0,
                                    wxTextValidator(wxFILTER_NUMERIC));
        m_cislo[i]->SetMaxLength(MAX_CHARS[i]);
        // The fields, the second check box and the choice start disabled. Only OnVyzva turns them
        // on.
        m_cislo[i]->Disable();
        row->Add(m_cislo[i], 0, 0, 0);
        if (i < 4)
            row->Add(new wxStaticText(this, wxID_ANY, SEPARATORS[i]), 0,
                     wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 3);
    }
    sizer->Add(row, 0, 0, 0);
    m_rychla = new wxCheckBox(this, ID_RYCHLA, wxS("Rychlá odpověď na výzvu"));
    m_rychla->Disable();
    sizer->Add(m_rychla, 0, wxTOP, 5);
    wxArrayString odpovedi;
    odpovedi.Add(wxS("Ne"));
    odpovedi.Add(wxS("Nemám povinnost podat KH (nulové KH)"));
    odpovedi.Add(wxS("Potvrzuji správnost naposledy podaného KH"));
    m_odpoved = new wxChoice(this, ID_ODPOVED, wxDefaultPosition, wxDefaultSize, odpovedi);
    m_odpoved->SetSelection(0);
    m_odpoved->Disable();
    sizer->Add(m_odpoved, 0, 0, 0);
    SetSizerAndFit(sizer);

    Bind(wxEVT_CHECKBOX, &Kh1Page3::OnVyzva, this, ID_VYZVA);
    Bind(wxEVT_CHECKBOX, &Kh1Page3::OnRychla, this, ID_RYCHLA);
    Bind(wxEVT_CHOICE, &Kh1Page3::OnVyzvaOdpoved, this, ID_ODPOVED);
}

wxString Kh1Page3::forma() const {
    const char* const codes[] = {"B", "O", "N", "E"};
    // The radio group always has one button checked, so when none of the first three is checked
    // the fourth is, and gives "E".
    for (int i = 0; i < 3; ++i)
        if (m_forma[i]->GetValue()) return codes[i];
    return codes[3];
}

wxDateTime Kh1Page3::dzjist() const { return m_dzjist->GetValue(); }

wxString Kh1Page3::cJedVyzvy() const {
    if (!m_vyzva->GetValue()) return wxString();
    wxString text;
    for (int i = 0; i < 5; ++i) {
        // Each field is followed by its separator, except the last, so the result has the shape
        // a/b/c-d-e.
        text += kwutils::fillByZeroes(m_cislo[i]->GetValue(), WIDTHS[i]);
        if (i < 4) text += SEPARATORS[i];
    }
    return text;
}

wxString Kh1Page3::vyzvaOdp() const {
    // Both boxes must be checked. Choice 0 ("Ne") also gives an empty code, so it is not a quick
    // reply.
    if (!m_vyzva->GetValue() || !m_rychla->GetValue()) return wxString();
    switch (m_odpoved->GetSelection()) {
    case 1:
        return "B";
    case 2:
        return "P";
    default:
        return wxString();
    }
}

bool Kh1Page3::quickReply() const { return !vyzvaOdp().empty(); }

void Kh1Page3::OnVyzva(wxCommandEvent&) {
    const bool on = m_vyzva->GetValue();
    for (wxTextCtrl* field : m_cislo)
        field->Enable(on);
    m_rychla->Enable(on);
    // Unchecking the outer box disables everything under it but keeps the values. vyzvaOdp and
    // cJedVyzvy ignore them because they test m_vyzva first.
    m_odpoved->Enable(on && m_rychla->GetValue());
    // The wizard gets the current answer after every change, so turning a quick reply off brings
    // its skipped pages back.
    m_wizard->skipDataPages(quickReply());
}

void Kh1Page3::OnRychla(wxCommandEvent&) {
    m_odpoved->Enable(m_rychla->GetValue());
    m_wizard->skipDataPages(quickReply());
}

void Kh1Page3::OnVyzvaOdpoved(wxCommandEvent&) { m_wizard->skipDataPages(quickReply()); }
