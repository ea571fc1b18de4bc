// The firm's warehouses, to add, edit and delete them; it picks nothing.
#pragma once

#include "gui/kwRecordListDialog.h"

// The list and its tools; the context-menu entries share the tools' ids.
enum SkladyDialogId {
    ID_SKLADY_LIST = 6177,
    ID_SKLAD_ADD = 6178,
    ID_SKLAD_EDIT = 6179,
    ID_SKLAD_DELETE = 6180,
};

class SkladyDialog : public kwRecordListDialog {
public:
    SkladyDialog();
    explicit SkladyDialog(wxWindow* parent);

    // Asks for a new warehouse when the firm has none: true when there is one afterwards.
    static bool ensureSklad(wxWindow* parent);

    void OnAddSklad(wxCommandEvent& event);
    void OnEditSklad(wxCommandEvent& event);
    void OnDeleteSklad(wxCommandEvent& event);

protected:
    std::vector<long> fillRows() override;
    void editSelected() override;

private:
    wxDECLARE_DYNAMIC_CLASS(SkladyDialog);
    wxDECLARE_EVENT_TABLE();
};
