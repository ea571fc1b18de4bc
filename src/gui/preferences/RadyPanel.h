// The list of the firm's number series, each of which opens its RadaDialog.
#pragma once

#include "model/MoneyRecords.h"

#include <wx/panel.h>

class kwListCtrl;
class wxBoxSizer;
class wxListEvent;

enum {
    ID_RADY_LIST = 6106,
    ID_EDIT_RADA = 6107,
};

class RadyPanel : public wxPanel {
public:
    RadyPanel();
    explicit RadyPanel(wxWindow* parent);

    // Reloads every series and clears the selection.
    void fillList();
    // A negative index clears the selection.
    void setSelectedId(long index);
    wxString selectedId() const { return m_selectedId; }

    void OnItemRightClick(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnItemSelected(wxListEvent& event);
    void OnItemDeselected(wxListEvent& event);
    void OnEditRada(wxCommandEvent& event);

private:
    void editSelected();

    wxString m_selectedId;
    kwRadaArray m_rady;
    kwListCtrl* m_list;
    wxBoxSizer* m_sizer;

    wxDECLARE_DYNAMIC_CLASS(RadyPanel);
    wxDECLARE_EVENT_TABLE();
};
