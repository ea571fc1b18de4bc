/*
 * The first page of the VAT return wizard: an introductory text and a button that opens
 * PriznaniDialog modally.
 */
#include "gui/taxes/Dp3Page1.h"

#include "gui/taxes/Dphdp3Wizard.h"
#include "gui/taxes/PriznaniDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(Dp3Page1, wxWizardPageSimple) EVT_BUTTON(ID_DP3_PRIZNANI, Dp3Page1::OnPriznani)
    wxEND_EVENT_TABLE()

        Dp3Page1::Dp3Page1(wxWizard* wizard)
    : wxWizardPageSimple(wizard) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(
        new wxStaticText(this, wxID_ANY, wxS("Průvodce Vás provede vytvořením\nPřiznání k DPH")));
    sizer->AddStretchSpacer();
    sizer->Add(new wxButton(this, ID_DP3_PRIZNANI, wxS("Nastavení plátce")), 0, wxALL, 5);
    SetSizerAndFit(sizer);
}

void Dp3Page1::OnPriznani(wxCommandEvent&) {
    // The dialog's return code is not read; the page shows nothing that depends on it.
    PriznaniDialog dialog(this, true);
    dialog.ShowModal();
}
