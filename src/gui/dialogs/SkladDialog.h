// One warehouse of the firm: a new one or a stored one. Its valuation method is only the
// default of the stock items placed in it later.
#pragma once

#include "gui/kwSetupRecordDialog.h"

class SkladDialog : public kwSetupRecordDialog {
public:
    SkladDialog();
    // id: the warehouse to edit (edit true); a new one otherwise.
    SkladDialog(wxWindow* parent, int id, bool edit);

    // Whether another warehouse has exactly the entered name.
    bool zkratkaExists() override;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    // The labels of the valuation codes, the code being the index.
    static wxArrayString ocenovaniLabels();

protected:
    bool save() override;

private:
    void createControls();
    void fillControls();

    int m_id;
    wxChoice* m_ocenovani;

    wxDECLARE_DYNAMIC_CLASS(SkladDialog);
    wxDECLARE_EVENT_TABLE();
};
