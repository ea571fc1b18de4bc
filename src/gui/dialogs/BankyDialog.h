// The firm's bank accounts: to maintain them, or to pick the one a payment goes through.
#pragma once

#include "gui/kwRecordListDialog.h"

// The list and its tools; the context-menu entries share the tools' ids.
enum BankyDialogId {
    ID_BANKY_LIST = 6078,
    ID_BANKA_ADD = 6079,
    ID_BANKA_EDIT = 6080,
    ID_BANKA_DELETE = 6081,
};

class BankyDialog : public kwRecordListDialog {
public:
    BankyDialog();
    // pick: the dialog chooses an account; OK reads "Vybrat" and activating a row chooses it.
    BankyDialog(wxWindow* parent, bool pick);

    void OnAddBanka(wxCommandEvent& event);
    void OnEditBanka(wxCommandEvent& event);
    void OnDeleteBanka(wxCommandEvent& event);

protected:
    std::vector<long> fillRows() override;
    void editSelected() override;

private:
    wxDECLARE_DYNAMIC_CLASS(BankyDialog);
    wxDECLARE_EVENT_TABLE();
};
