// One address-book contact with its postal address: a new one, an existing one, or
// the copy that the address book has just stored and the user now finishes.
#pragma once

#include "gui/kwAdresaPole.h"

#include <wx/dialog.h>

class wxBoxSizer;
class wxTextCtrl;

class KontaktDialog : public wxDialog {
public:
    enum Mode { MODE_NEW = 0, MODE_EDIT = 1, MODE_COPY = 2 };

    KontaktDialog();
    // id: the contact to edit, or the stored copy; unused for a new contact.
    KontaktDialog(wxWindow* parent, int id, int mode);

    // The contact stored by OK; -1 until a new contact has been stored.
    int kontaktId() const { return m_kontaktId; }

    void OnOk(wxCommandEvent& event);
    // A copy is removed again, contact and address, since the user did not want it.
    void OnCancel(wxCommandEvent& event);

private:
    void createControls();
    void fillControls();
    // True when another contact, listed in the address book or not, bears the name.
    bool nazevExists();
    // Writes address and contact together; false (after telling the user) when either failed.
    bool save();

    int m_kontaktId;
    int m_adresaId;
    int m_mode;
    wxBoxSizer* m_sizer;
    wxTextCtrl* m_nazev;
    wxTextCtrl* m_jmeno;
    kwAdresaPole m_adresa;
    wxTextCtrl* m_ic;
    wxTextCtrl* m_dic;
    wxTextCtrl* m_email;

    wxDECLARE_DYNAMIC_CLASS(KontaktDialog);
    wxDECLARE_EVENT_TABLE();
};
