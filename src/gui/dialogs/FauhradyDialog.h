// The firm's payment methods, which the document editors offer: to add and delete them.
#pragma once

#include "gui/kwRecordListDialog.h"

#include <memory>

class wxImageList;

// The list and its tools; the context-menu entries share the tools' ids.
enum FauhradyDialogId {
    ID_FAUHRADY_LIST = 6073,
    ID_FAUHRADA_ADD = 6074,
    ID_FAUHRADA_DELETE = 6075,
};

class FauhradyDialog : public kwRecordListDialog {
public:
    FauhradyDialog();
    explicit FauhradyDialog(wxWindow* parent);
    ~FauhradyDialog() override;

    // Reloads the methods with the first one selected.
    void reload();

    void OnAddFauhrada(wxCommandEvent& event);
    void OnDeleteFauhrada(wxCommandEvent& event);

protected:
    std::vector<long> fillRows() override;
    // A double click only selects the method, which the list has done already.
    void editSelected() override {}

private:
    // Image 0 ticked, 1 not: whether the method pays through a cash register.
    std::unique_ptr<wxImageList> m_images;

    wxDECLARE_DYNAMIC_CLASS(FauhradyDialog);
    wxDECLARE_EVENT_TABLE();
};
