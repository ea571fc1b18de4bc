/*
 * Shows a date picker set to the stored application date and limited to one year. OK stores the
 * picked day back in kwSettings; Cancel leaves the setting unchanged.
 */
#include "gui/dialogs/DatumDialog.h"

#include "gui/kwDialogs.h"
#include "kwSettings.h"
#include "model/DbModel.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(DatumDialog, wxDialog);

wxBEGIN_EVENT_TABLE(DatumDialog, wxDialog)
    EVT_BUTTON(wxID_OK, DatumDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, DatumDialog::OnCancel)
wxEND_EVENT_TABLE()

DatumDialog::DatumDialog() : m_sizer(nullptr), m_datum(nullptr) {}

DatumDialog::DatumDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Datum aplikace"), m_sizer(nullptr), m_datum(nullptr) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_sizer->Add(new wxStaticText(this, wxID_ANY, wxS("Aktuální datum aplikace")), 0,
                 wxALL | wxEXPAND, 5);
    m_datum = new wxDatePickerCtrl(this, wxID_ANY, kwSettings::instance()->datum(),
                                   wxDefaultPosition, wxDefaultSize,
                                   wxDP_DROPDOWN | wxDP_SHOWCENTURY, wxDefaultValidator,
                                   "datectrl");
    // Only days of the year the user works in can be chosen.
    const int rok = DbModel::instance() ? DbModel::instance()->currentRok()
                                        : kwSettings::instance()->datum().GetYear();
    // Without a DbModel instance, the range falls back to the year of the stored date itself.
    m_datum->SetRange(wxDateTime(1, wxDateTime::Jan, rok), wxDateTime(31, wxDateTime::Dec, rok));
    m_sizer->Add(m_datum, 0, wxALL | wxEXPAND, 5);
    m_sizer->Add(kwDialogs::okCancelButtons(this), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void DatumDialog::OnOk(wxCommandEvent&) {
    // GetDateOnly drops the time of day, so the setting holds the start of the chosen day.
    kwSettings::instance()->setDatum(m_datum->GetValue().GetDateOnly());
    kwDialogs::end(this, wxID_OK);
}

void DatumDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
