// The master data of the firm whose database is open: name, address, IČ, DIČ,
// registration, the flat-rate and VAT-payer flags, contacts, logo and stamp.
#pragma once

#include "gui/dialogs/FirmaFields.h"

#include <wx/dialog.h>

#include <memory>

class wxBoxSizer;
class wxButton;
class wxTextCtrl;

// The window ids of the dialog continue after the model's change codes.
enum FirmaDialogId {
    ID_FIRMA_LOGO = 6048,
    ID_FIRMA_RAZITKO = 6049,
};

class FirmaDialog : public wxDialog {
public:
    FirmaDialog();
    // edit true edits the current firm; false starts empty with the country preset.
    FirmaDialog(wxWindow* parent, bool edit);
    ~FirmaDialog() override;

    void createControls();
    void fillControls();

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnLogo(wxCommandEvent& event);
    void OnRazitko(wxCommandEvent& event);

private:
    // Checks the fields; false when a message kept the dialog open.
    bool validate();
    // Writes the address and the firm; false (after telling the user) when either failed.
    bool save();
    // Shows the image file in its field and keeps its full path; a path where no file
    // is shows nothing.
    void setImage(wxTextCtrl* field, wxString& path, const wxString& value);
    void chooseImage(wxTextCtrl* field, wxString& path);

    bool m_edit;
    wxBoxSizer* m_sizer;
    std::unique_ptr<FirmaFields> m_fields;
    wxTextCtrl* m_logo;
    wxTextCtrl* m_razitko;
    wxButton* m_logoButton;
    wxButton* m_razitkoButton;
    wxString m_logoPath;
    wxString m_razitkoPath;

    wxDECLARE_DYNAMIC_CLASS(FirmaDialog);
    wxDECLARE_EVENT_TABLE();
};
