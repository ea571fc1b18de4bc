/*
 * Stacks the invoice page above the page of receivables and liabilities, each under its caption,
 * in a resizable dialog closed by one button. The pages load their rows and handle their own
 * activation; the dialog only lays them out and ends.
 */
#include "gui/dialogs/NeuhrazeneDialog.h"

#include "gui/dialogs/FaPage.h"
#include "gui/dialogs/ZpPage.h"
#include "gui/kwDialogs.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(NeuhrazeneDialog, wxDialog);

NeuhrazeneDialog::NeuhrazeneDialog() : m_sizer(nullptr), m_faPage(nullptr), m_zpPage(nullptr) {}

NeuhrazeneDialog::NeuhrazeneDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxS("Neuhrazené"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_sizer->Add(new wxStaticText(this, wxID_ANY, wxS("Faktury")), 0, wxALL, 5);
    m_faPage = new FaPage(this);
    // Both pages get stretch 1, so they share any extra height when the dialog is resized.
    m_sizer->Add(m_faPage, 1, wxEXPAND | wxALL, 5);
    m_sizer->Add(new wxStaticText(this, wxID_ANY, wxS("Pohledávky a závazky")), 0, wxALL, 5);
    m_zpPage = new ZpPage(this);
    m_sizer->Add(m_zpPage, 1, wxEXPAND | wxALL, 5);

    m_sizer->Add(kwDialogs::okCancelButtons(this, wxEmptyString, false), 0,
                 wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

// Closing reports OK, and the payments made from the pages stay made.
void NeuhrazeneDialog::OnOk(wxCommandEvent&) { kwDialogs::end(this, wxID_OK); }

// clang-format off
wxBEGIN_EVENT_TABLE(NeuhrazeneDialog, wxDialog)
    EVT_BUTTON(wxID_OK, NeuhrazeneDialog::OnOk)
wxEND_EVENT_TABLE()
