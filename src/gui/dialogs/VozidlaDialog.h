// The vehicles of the trip log: to add, edit, copy and delete them, or to pick one.
#pragma once

#include "gui/kwRecordListDialog.h"

#include <memory>

class wxImageList;

// The list and its tools; the context-menu entries share the tools' ids.
enum VozidlaDialogId {
    ID_VOZIDLA_LIST = 6208,
    ID_VOZIDLO_ADD = 6209,
    ID_VOZIDLO_EDIT = 6210,
    ID_VOZIDLO_COPY = 6211,
    ID_VOZIDLO_DELETE = 6212,
};

class VozidlaDialog : public kwRecordListDialog {
public:
    VozidlaDialog();
    // pick: the dialog chooses a vehicle; OK reads "Vybrat" and activating a row chooses it.
    VozidlaDialog(wxWindow* parent, bool pick);
    ~VozidlaDialog() override;

    // Asks for a new vehicle when there is none: true when there is one afterwards.
    static bool ensureVozidlo(wxWindow* parent);

    void OnAddVozidlo(wxCommandEvent& event);
    void OnEditVozidlo(wxCommandEvent& event);
    void OnCopyVozidlo(wxCommandEvent& event);
    void OnDeleteVozidlo(wxCommandEvent& event);

protected:
    std::vector<long> fillRows() override;
    void editSelected() override;

private:
    std::unique_ptr<wxImageList> m_images;

    wxDECLARE_DYNAMIC_CLASS(VozidlaDialog);
    wxDECLARE_EVENT_TABLE();
};
