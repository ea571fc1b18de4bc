/*
 * Lets the user choose the kind of VAT return and, for a supplementary kind, the saved return it
 * amends, the day its reasons were found and the reasons. The constructor builds the controls,
 * disables the supplementary fields and fills the list through refill. refill reads the saved
 * returns of the wizard's year into m_ulozeneRows and into the choice in the same order, so a
 * choice index is also an index into m_ulozeneRows. For both regular kinds, start and end answer
 * today's date and ulozeneID answers -1, instead of the amended return's data.
 */
#include "gui/taxes/Dp3Page3.h"

#include "gui/taxes/Dphdp3Wizard.h"
#include "kwClock.h"
#include "model/DbModel.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

// Both regular kinds go to OnRadne and both supplementary kinds go to OnDodatecne, so each pair
// enables or disables the fields in the same way.
wxBEGIN_EVENT_TABLE(Dp3Page3, wxWizardPageSimple) EVT_RADIOBUTTON(ID_DP3_RADNE, Dp3Page3::OnRadne)
    EVT_RADIOBUTTON(ID_DP3_OPRAVNE, Dp3Page3::OnRadne)
        EVT_RADIOBUTTON(ID_DP3_DODATECNE, Dp3Page3::OnDodatecne)
            EVT_RADIOBUTTON(ID_DP3_DODATECNE_OPRAVNE, Dp3Page3::OnDodatecne) wxEND_EVENT_TABLE()

                Dp3Page3::Dp3Page3(Dphdp3Wizard* wizard)
    : wxWizardPageSimple(wizard), m_wizard(wizard) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // wxRB_GROUP on the first button starts the group, so the four buttons exclude one another.
    m_radne = new wxRadioButton(this, ID_DP3_RADNE, wxS("Řádné přiznání"), wxDefaultPosition,
                                wxDefaultSize, wxRB_GROUP);
    m_opravne = new wxRadioButton(this, ID_DP3_OPRAVNE, wxS("Řádné opravné přiznání"));
    m_dodatecne = new wxRadioButton(this, ID_DP3_DODATECNE, wxS("Dodatečné přiznání"));
    m_dodatecneOpravne =
        new wxRadioButton(this, ID_DP3_DODATECNE_OPRAVNE, wxS("Dodatečné opravné přiznání"));
    for (wxWindow* radio : {m_radne, m_opravne, m_dodatecne, m_dodatecneOpravne})
        sizer->Add(radio);
    m_radne->SetValue(true);
    sizer->Add(new wxStaticText(this, wxID_ANY, wxS("Dodatečné k:")));
    m_ulozene = new wxChoice(this, wxID_ANY);
    sizer->Add(m_ulozene, 0, wxEXPAND);
    sizer->Add(
        new wxStaticText(this, wxID_ANY, wxS("Datum zjištění pro podání dodatečného přiznání:")));
    m_dzjist = new wxDatePickerCtrl(this, wxID_ANY, kwClock::today(), wxDefaultPosition,
                                    wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    sizer->Add(m_dzjist);
    sizer->Add(
        new wxStaticText(this, wxID_ANY, wxS("Důvody pro podání dodatečného daňového přiznání:")));
    m_duvod = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(350, 80),
                             wxTE_MULTILINE | wxHSCROLL);
    sizer->Add(m_duvod);
    // The regular kind starts chosen, so the fields that belong only to a supplementary return
    // start disabled.
    enableDodatecne(false);
    // refill runs only after every control exists, because it reads the choice's selection and
    // enables or disables the supplementary buttons and fields.
    refill();
    SetSizerAndFit(sizer);
}

void Dp3Page3::refill() {
    DbModel* model = DbModel::instance();
    const int rok = m_wizard->rok();
    // The return the user chose stays chosen while the list still offers it.
    const int chosen = ulozene().id();
    m_ulozene->Clear();
    m_ulozeneRows.clear();
    try {
        if (model->someUlozeneDphDp3(rok, true)) {
            kwUlozeneArray rows = model->ulozeneDphDp3(rok, true);
            model->sortUlozene(rows);
            for (size_t i = 0; i < rows.GetCount(); ++i) {
                m_ulozeneRows.push_back(rows[i]);
                m_ulozene->Append(rows[i].popis());
            }
        }
    } catch (const wxSQLite3Exception& e) {
        // Without the list no supplementary return can be made; the regular ones still can.
        wxLogDebug("Chyba v Dp3Page3::refill: %s", e.GetMessage());
        m_ulozene->Clear();
        m_ulozeneRows.clear();
    }
    const bool some = !m_ulozeneRows.empty();
    // Without a match the first row is chosen. For example, rows with ids 7, 9 and 12 and an
    // earlier choice of 9 select index 1, while an earlier choice of 5 selects index 0; a negative
    // id never matches.
    int selection = 0;
    for (size_t i = 0; i < m_ulozeneRows.size(); ++i)
        if (chosen >= 0 && m_ulozeneRows[i].id() == chosen) selection = static_cast<int>(i);
    if (some) m_ulozene->SetSelection(selection);
    // Without a return to amend a supplementary one cannot be made.
    m_dodatecne->Enable(some);
    m_dodatecneOpravne->Enable(some);
    // A supplementary kind left checked after the list empties is replaced by the regular kind,
    // since its button is now disabled and there is nothing to amend.
    if (!some && (m_dodatecne->GetValue() || m_dodatecneOpravne->GetValue())) {
        m_radne->SetValue(true);
        enableDodatecne(false);
    }
}

void Dp3Page3::enableDodatecne(bool enable) {
    m_ulozene->Enable(enable);
    m_dzjist->Enable(enable);
    m_duvod->Enable(enable);
}

wxString Dp3Page3::forma() const {
    // B answers the regular kind, O the regular corrective, D the supplementary and E the
    // supplementary corrective; E is also the answer when no button is checked.
    if (m_radne->GetValue()) return "B";
    if (m_opravne->GetValue()) return "O";
    if (m_dodatecne->GetValue()) return "D";
    return "E";
}

Ulozene Dp3Page3::ulozene() const {
    const int index = m_ulozene->GetSelection();
    // A selection of -1, as on an empty choice, or an index past the rows answers the empty
    // Ulozene.
    if (index < 0 || static_cast<size_t>(index) >= m_ulozeneRows.size()) return Ulozene();
    return m_ulozeneRows[index];
}

wxDateTime Dp3Page3::start() const {
    const wxString f = forma();
    // Only a supplementary kind takes its range from the amended return.
    return f == "B" || f == "O" ? kwClock::today() : ulozene().from();
}

wxDateTime Dp3Page3::end() const {
    const wxString f = forma();
    return f == "B" || f == "O" ? kwClock::today() : ulozene().to();
}

int Dp3Page3::ulozeneID() const {
    const wxString f = forma();
    return f == "B" || f == "O" ? -1 : ulozene().id();
}

wxDateTime Dp3Page3::dzjist() const { return m_dzjist->GetValue(); }

wxString Dp3Page3::duvod() const { return m_duvod->GetValue(); }

// Going back to a regular kind re-reads the list, so a change of the wizard's year is picked up
// before the fields are disabled.
void Dp3Page3::OnRadne(wxCommandEvent&) {
    refill();
    enableDodatecne(false);
}

// This only enables the fields; the list is already filled, and these buttons are enabled only
// while it has rows.
void Dp3Page3::OnDodatecne(wxCommandEvent&) { enableDodatecne(true); }
