// The pre-posting templates: to maintain them, or to pick the one a document books under.
#pragma once

#include "gui/kwRecordListDialog.h"

// The list and its tools; the context-menu entries share the tools' ids.
enum PredkontacesDialogId {
    ID_PREDKONTACE_LIST = 6067,
    ID_PREDKONTACE_ADD = 6068,
    ID_PREDKONTACE_EDIT = 6069,
    ID_PREDKONTACE_COPY = 6070,
    ID_PREDKONTACE_DELETE = 6071,
};

class PredkontacesDialog : public kwRecordListDialog {
public:
    // Which templates the list shows.
    enum PType { vsechny = 0, prijmy = 1, vydaje = 2 };

    PredkontacesDialog();
    // pick: the dialog chooses a template; OK reads "Vybrat" and activating a row chooses it.
    PredkontacesDialog(wxWindow* parent, bool pick, PredkontacesDialog::PType type);

    void OnAddPredkontace(wxCommandEvent& event);
    void OnEditPredkontace(wxCommandEvent& event);
    void OnCopyPredkontace(wxCommandEvent& event);
    void OnDeletePredkontace(wxCommandEvent& event);

protected:
    std::vector<long> fillRows() override;
    void editSelected() override;

private:
    PType m_type;

    wxDECLARE_DYNAMIC_CLASS(PredkontacesDialog);
    wxDECLARE_EVENT_TABLE();
};
