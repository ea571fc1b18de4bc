// One cash register of the firm: a new one or a stored one.
#pragma once

#include "gui/kwSetupRecordDialog.h"

class PokladnaDialog : public kwSetupRecordDialog {
public:
    PokladnaDialog();
    // id: the register to edit; -1 for a new one (edit false).
    PokladnaDialog(wxWindow* parent, int id, bool edit);

    // Whether the entered abbreviation belongs to another register.
    bool zkratkaExists() override;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

protected:
    bool save() override;

private:
    void createControls();
    void fillControls();

    int m_id;

    wxDECLARE_DYNAMIC_CLASS(PokladnaDialog);
    wxDECLARE_EVENT_TABLE();
};
