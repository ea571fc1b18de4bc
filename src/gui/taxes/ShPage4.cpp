/*
 * Builds the last wizard page: a note on how to hand in the list, a link to the filing portal, and
 * buttons to print the list or export it as XML. Both actions stop with a notice when the wizard
 * has no rows. Both then call the wizard's fillWhole() and go no further when it returns false.
 * Print previews the wizard's rows; export writes them to the chosen file.
 */
#include "gui/taxes/ShPage4.h"

#include "gui/kwDialogs.h"
#include "gui/taxes/DphshPrint.h"
#include "gui/taxes/DphshIds.h"
#include "gui/taxes/DphshWizard.h"
#include "kwutils.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(ShPage4, wxWizardPageSimple) EVT_BUTTON(ID_SH_PRINT, ShPage4::OnPrint)
    EVT_BUTTON(ID_SH_EXPORT, ShPage4::OnExport) wxEND_EVENT_TABLE()

        namespace {
    // Shown by both print and export when there are no rows.
    const wxString NO_ROWS = wxS("Nejsou žádné doklady pro vybrané období");
}

ShPage4::ShPage4(wxWizard* wizard)
    : wxWizardPageSimple(wizard), m_wizard(static_cast<DphshWizard*>(wizard)) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_sizer->Add(new wxStaticText(this, wxID_ANY,
                                  wxS("Souhrnné hlášení VIES můžete vytisknout nebo\n"
                                      "vyexportovat jako xml soubor.\n\n"
                                      "Xml soubor můžete odeslat pomocí datové schránky\n"
                                      "nebo podat pomocí")));
    m_sizer->Add(new wxHyperlinkCtrl(this, wxID_ANY, "adisepo.financnisprava.cz",
                                     "https://adisepo.financnisprava.cz/"));
    m_sizer->AddStretchSpacer(1);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_print = new wxButton(this, ID_SH_PRINT, wxS("Tisk hlášení"));
    m_export = new wxButton(this, ID_SH_EXPORT, wxS("Export hlášení"));
    buttons->Add(m_print);
    buttons->AddSpacer(5);
    buttons->Add(m_export);
    m_sizer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizerAndFit(m_sizer);
    m_sizer->SetSizeHints(this);
}

void ShPage4::OnPrint(wxCommandEvent&) {
    if (!m_wizard->someVetyR()) {
        kwDialogs::info(this, NO_ROWS, wxICON_EXCLAMATION);
        return;
    }
    if (!m_wizard->fillWhole()) return;
    DphshPrint print(this, m_wizard->vety());
    print.Preview(true);
}

void ShPage4::OnExport(wxCommandEvent&) {
    if (!m_wizard->someVetyR()) {
        kwDialogs::info(this, NO_ROWS, wxICON_EXCLAMATION);
        return;
    }
    wxFileDialog dialog(this, wxS("Exportovat hlášení do"), wxEmptyString, wxEmptyString,
                        wxS("XML soubory (*.xml)|*.xml"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return;
    // The file is chosen before fillWhole() runs, so cancelling the dialog builds nothing.
    wxString path = kwDialogs::chosenPath(dialog);
    kwutils::correctEmptyFileExt("xml", path);
    if (!m_wizard->fillWhole()) return;
    // A failed save is reported with the target path; a successful one shows nothing.
    if (!m_wizard->saveXml(path))
        kwDialogs::error(
            this, wxString::Format(wxS("Hlášení se nepodařilo uložit do souboru %s."), path));
}
