// "Hlavní ekonomická činnost": picks the taxpayer's main economic activity from the
// downloaded code list, with a search by name from the third typed character on.
#pragma once

#include "model/CodeListRecords.h"

#include "gui/lists/kwListCtrl.h"

#include <wx/dialog.h>
#include <wx/listctrl.h>

class wxBoxSizer;
class wxTextCtrl;

enum OkecDialogId {
    ID_OKEC_LIST = 6175,
    ID_OKEC_SEARCH = 6176,
};

class OkecDialog : public wxDialog {
public:
    OkecDialog();
    // Preselects the row of the code nace (0: none). A code list that cannot be read is
    // told to the user, naming the file, and the list stays empty.
    OkecDialog(wxWindow* parent, int nace);

    // The chosen activity; Okec("", 0) when none.
    Okec selectedOkec() const;
    void setSelectedId(long row);
    long selected() const { return m_selected; }
    kwListCtrl* list() const { return m_list; }
    wxTextCtrl* search() const { return m_search; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnItemSelected(wxListEvent& event);
    void OnItemDeselected(wxListEvent& event);
    void OnSearch(wxCommandEvent& event);

private:
    void fillList(const wxString& filter);

    wxBoxSizer* m_sizer;
    kwListCtrl* m_list;
    wxTextCtrl* m_search;
    long m_selected;
    kwOkecArray m_records;

    wxDECLARE_DYNAMIC_CLASS(OkecDialog);
    wxDECLARE_EVENT_TABLE();
};
