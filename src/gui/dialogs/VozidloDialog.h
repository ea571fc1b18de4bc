// One vehicle of the trip log: its registration plate (unique), name, kind, fuel,
// consumption and whether it is a private vehicle. A copy, stored by the list before the
// dialog opens, is deleted when the dialog is cancelled.
#pragma once

#include "gui/kwSetupRecordDialog.h"

class wxCheckBox;
class wxSpinCtrlDouble;

class VozidloDialog : public kwSetupRecordDialog {
public:
    enum Mode { NOVE = 0, UPRAVA = 1, KOPIE = 2 };

    VozidloDialog();
    // id: the stored vehicle or copy; ignored for a new one.
    VozidloDialog(wxWindow* parent, int id, int mode);

    // Whether another vehicle carries exactly the entered plate; for a copy the vehicle it
    // was copied from is another one.
    bool zkratkaExists() override;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

protected:
    bool save() override;

private:
    void createControls();
    void fillControls();

    int m_id;
    int m_mode;
    wxTextCtrl* m_jmeno;
    wxChoice* m_druh;
    wxChoice* m_phm;
    wxSpinCtrlDouble* m_spotreba;
    wxCheckBox* m_soukrome;

    wxDECLARE_DYNAMIC_CLASS(VozidloDialog);
    wxDECLARE_EVENT_TABLE();
};
