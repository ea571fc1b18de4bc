/*
 * Offers a backup in a small dialog that states the age in days of the last one. Zálohovat runs
 * kwZaloha::zalohovat and ends with wxID_OK; Nezálohovat ends with wxID_CANCEL.
 */
#include "gui/dialogs/ZalohaDialog.h"

#include "gui/kwDialogs.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "kwZaloha.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(ZalohaDialog, wxDialog);

wxBEGIN_EVENT_TABLE(ZalohaDialog, wxDialog) EVT_BUTTON(wxID_OK, ZalohaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, ZalohaDialog::OnCancel) wxEND_EVENT_TABLE()

        ZalohaDialog::ZalohaDialog()
    : m_sizer(nullptr) {}

ZalohaDialog::ZalohaDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxS("Záloha dat aplikace")), m_sizer(nullptr) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    // The age is computed once, when the dialog is built.
    m_sizer->Add(new wxStaticText(
                     this, wxID_ANY,
                     wxString::Format(wxS("Zálohy dat aplikace jsou %d dní staré"), dnyOdZalohy())),
                 0, wxALL | wxEXPAND, 5);
    m_sizer->Add(new wxButton(this, wxID_OK, wxS("Zálohovat")), 0, wxALL | wxEXPAND, 5);
    m_sizer->Add(new wxButton(this, wxID_CANCEL, wxS("Nezálohovat")), 0, wxALL | wxEXPAND, 5);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

// Only the dates are compared, so a backup made at 23:50 and checked the next day at 00:10 counts
// as 1 day old.
int ZalohaDialog::dnyOdZalohy() {
    const wxDateTime last = kwSettings::instance()->lastBackup();
    // With no valid last-backup time the age reads 0, the same as for a backup made today.
    if (!last.IsValid()) return 0;
    // Julian day numbers, because a span across a clock change is an hour short or long.
    return static_cast<int>(
        std::lround(kwClock::today().GetDateOnly().GetJDN() - last.GetDateOnly().GetJDN()));
}

void ZalohaDialog::OnOk(wxCommandEvent&) {
    // The dialog ends with wxID_OK whatever the backup's outcome.
    kwZaloha::zalohovat(this);
    kwDialogs::end(this, wxID_OK);
}

void ZalohaDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
