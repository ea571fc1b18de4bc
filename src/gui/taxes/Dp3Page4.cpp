/*
 * Ends the VAT return wizard with a hint on filing, a link to the tax portal and buttons for
 * printing and exporting. Both actions first have the wizard compute the whole return and stop
 * when that fails. Export asks for a path, with an overwrite prompt, and has the wizard write the
 * XML there; a failed write is reported to the user.
 */
#include "gui/taxes/Dp3Page4.h"

#include "gui/kwDialogs.h"
#include "gui/taxes/Dphdp3Print.h"
#include "gui/taxes/Dphdp3Wizard.h"
#include "kwutils.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(Dp3Page4, wxWizardPageSimple) EVT_BUTTON(ID_DP3_TISK, Dp3Page4::OnPrint)
    EVT_BUTTON(ID_DP3_EXPORT, Dp3Page4::OnExport) wxEND_EVENT_TABLE()

        Dp3Page4::Dp3Page4(Dphdp3Wizard* wizard)
    : wxWizardPageSimple(wizard), m_wizard(wizard) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(
        this, wxID_ANY,
        wxS("Přiznání k DPH můžete vytisknout nebo\nvyexportovat jako xml soubor.\n\nXml "
            "soubor můžete odeslat pomocí datové schránky\nnebo podat pomocí")));
    sizer->Add(new wxHyperlinkCtrl(this, wxID_ANY, "adisepo.financnisprava.cz",
                                   "https://adisepo.financnisprava.cz"));
    sizer->AddStretchSpacer();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_DP3_TISK, wxS("Tisk přiznání")));
    buttons->AddSpacer(5);
    buttons->Add(new wxButton(this, ID_DP3_EXPORT, wxS("Export přiznání")));
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    SetSizerAndFit(sizer);
}

void Dp3Page4::OnPrint(wxCommandEvent&) {
    // A return that could not be computed is not previewed.
    if (!m_wizard->computeWhole()) return;
    Dphdp3Print print(this, m_wizard->atributy());
    print.Preview(true);
}

void Dp3Page4::OnExport(wxCommandEvent&) {
    wxFileDialog dialog(this, wxS("Exportovat přiznání do"), wxEmptyString, wxEmptyString,
                        wxS("XML soubory (*.xml)|*.xml"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return;
    // The result of exportTo is not needed here, because exportTo reports a failed save itself.
    exportTo(kwDialogs::chosenPath(dialog));
}

bool Dp3Page4::exportTo(wxString path) {
    // The path is adjusted before anything is computed, so the save and the error message both use
    // the adjusted path.
    kwutils::correctEmptyFileExt("xml", path);
    if (!m_wizard->computeWhole()) return false;
    if (m_wizard->saveXml(path)) return true;
    kwDialogs::error(this,
                     wxString::Format(wxS("Přiznání se nepodařilo uložit do souboru %s."), path));
    return false;
}
