// One bank account of the firm: a new one or a stored one.
#pragma once

#include "gui/kwSetupRecordDialog.h"

class wxBitmapButton;
class wxButton;

enum BankaDialogId {
    ID_BANKA_KOD = 6076,
    ID_BANKA_IBAN = 6077,
};

class BankaDialog : public kwSetupRecordDialog {
public:
    BankaDialog();
    // id: the account to edit; -1 for a new one (edit false).
    BankaDialog(wxWindow* parent, int id, bool edit);

    // Whether the entered abbreviation belongs to another account.
    bool zkratkaExists() override;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    // Picks the bank from the code list: its code and its BIC fill the fields.
    void OnKodSelect(wxCommandEvent& event);
    // The IBAN from bank code and account number, after both are there.
    void OnIbanCalc(wxCommandEvent& event);

protected:
    bool save() override;

private:
    void createControls();
    void fillControls();

    int m_id;
    wxTextCtrl* m_cislouctu;
    wxTextCtrl* m_kodbanky;
    wxTextCtrl* m_iban;
    wxTextCtrl* m_bic;
    wxButton* m_kodButton;
    wxBitmapButton* m_ibanButton;

    wxDECLARE_DYNAMIC_CLASS(BankaDialog);
    wxDECLARE_EVENT_TABLE();
};
