/*
 * Builds the second wizard page, where the user chooses a regular list or a follow-up list to one
 * saved EC sales list. The saved lists are read and sorted once, in the constructor, and kept in
 * m_seznam in the same order as the choice's items, so a selection index picks its record.
 * forma(), start(), end() and ulozeneID() give the wizard what the chosen mode needs. Leaving the
 * page forward asks the wizard to build the third page's rows, and the user is held here if that
 * fails.
 */
#include "gui/taxes/ShPage2.h"

#include "gui/taxes/DphshIds.h"
#include "gui/taxes/DphshWizard.h"
#include "kwClock.h"
#include "model/DbModel.h"

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(ShPage2, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, ShPage2::OnPageChanging)
        EVT_RADIOBUTTON(ID_SH_RADNE, ShPage2::OnRadne)
            EVT_RADIOBUTTON(ID_SH_NASLEDNE, ShPage2::OnNasledne) wxEND_EVENT_TABLE()

                ShPage2::ShPage2(wxWizard* parent)
    : wxWizardPageSimple(parent), m_wizard(static_cast<DphshWizard*>(parent)) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_radne = new wxRadioButton(this, ID_SH_RADNE, wxS("Souhrnné hlášení"), wxDefaultPosition,
                                wxDefaultSize, wxRB_GROUP);
    m_radne->SetValue(true);
    m_nasledne = new wxRadioButton(this, ID_SH_NASLEDNE, wxS("Následné souhrnné hlášení"));
    DbModel* model = DbModel::instance();
    // With no saved list the follow-up radio stays disabled and the choice stays empty.
    const bool some = model->someUlozeneDphShv();
    m_nasledne->Enable(some);
    m_ulozene = new wxChoice(this, wxID_ANY);
    if (some) {
        kwUlozeneArray rows = model->ulozeneDphShv();
        model->sortUlozene(rows);
        for (size_t i = 0; i < rows.GetCount(); ++i) {
            m_seznam.push_back(rows[i]);
            m_ulozene->Append(rows[i].popis());
        }
        m_ulozene->SetSelection(0);
    }
    // The choice stays disabled until the follow-up radio is picked; OnRadne disables it again.
    m_ulozene->Disable();
    // Wide enough for a description such as "Souhrnné hlášení 4. čtvrtletí/2024".
    m_ulozene->SetMinSize(
        wxSize(GetTextExtent(wxS("Souhrnné hlášení 4. čtvrtletí/2024")).x + 60, -1));
    m_sizer->Add(m_radne);
    m_sizer->Add(m_nasledne);
    m_sizer->Add(new wxStaticText(this, wxID_ANY, wxS("Následné k:")));
    m_sizer->Add(m_ulozene);
    SetSizerAndFit(m_sizer);
    m_sizer->SetSizeHints(this);
}

wxString ShPage2::forma() const { return m_radne->GetValue() ? wxString("R") : wxString("N"); }

Ulozene ShPage2::selected() const {
    const int index = m_ulozene->GetSelection();
    // No selection, or an index past m_seznam, gives a default-constructed Ulozene.
    if (index == wxNOT_FOUND || index >= static_cast<int>(m_seznam.size())) return Ulozene();
    return m_seznam[index];
}

// A regular list gives today for both start and end; a follow-up list gives the saved list's
// from() and to().
wxDateTime ShPage2::start() const { return forma() == "R" ? kwClock::today() : selected().from(); }

wxDateTime ShPage2::end() const { return forma() == "R" ? kwClock::today() : selected().to(); }

int ShPage2::ulozeneID() const { return forma() == "R" ? -1 : selected().id(); }

// GetDirection() is true when moving forward, so only a forward move whose third-page rows cannot
// be built is held; going back is never vetoed.
void ShPage2::OnPageChanging(wxWizardEvent& event) {
    // A follow-up list whose corrected list cannot be read has no period to go on with.
    if (event.GetDirection() && !m_wizard->fillPage3List()) event.Veto();
}

void ShPage2::OnRadne(wxCommandEvent&) {
    // The saved lists were read when the page was built; a handler reads nothing more.
    m_nasledne->Enable(!m_seznam.empty());
    m_ulozene->Disable();
    // Wide enough for a description such as "Souhrnné hlášení 4. čtvrtletí/2024".
    m_ulozene->SetMinSize(
        wxSize(GetTextExtent(wxS("Souhrnné hlášení 4. čtvrtletí/2024")).x + 60, -1));
}

void ShPage2::OnNasledne(wxCommandEvent&) { m_ulozene->Enable(); }
