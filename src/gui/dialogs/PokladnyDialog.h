// The firm's cash registers: to maintain them, or to pick the one a payment goes through.
#pragma once

#include "gui/kwRecordListDialog.h"

// The list and its tools; the context-menu entries share the tools' ids.
enum PokladnyDialogId {
    ID_POKLADNY_LIST = 6082,
    ID_POKLADNA_ADD = 6083,
    ID_POKLADNA_EDIT = 6084,
    ID_POKLADNA_DELETE = 6085,
};

class PokladnyDialog : public kwRecordListDialog {
public:
    PokladnyDialog();
    // pick: the dialog chooses a register; OK reads "Vybrat" and activating a row chooses it.
    PokladnyDialog(wxWindow* parent, bool pick);

    void OnAddPokladna(wxCommandEvent& event);
    void OnEditPokladna(wxCommandEvent& event);
    void OnDeletePokladna(wxCommandEvent& event);

protected:
    std::vector<long> fillRows() override;
    void editSelected() override;

private:
    wxDECLARE_DYNAMIC_CLASS(PokladnyDialog);
    wxDECLARE_EVENT_TABLE();
};
