// "Uložená přiznání": the tax filings kept in the saved-filings table, newest period
// first; a filing can be previewed, copied where the user chooses or deleted with its
// file (a file outside the program's filings folder is left alone).
#pragma once

#include "model/AdminRecords.h"

#include "gui/lists/kwListCtrl.h"

#include <wx/dialog.h>
#include <wx/listctrl.h>

#include <functional>

class kwToolBar;
class wxBoxSizer;

enum UlozeneDialogId {
    ID_ULOZENE_LIST = 6450,
    ID_ULOZENE_NAHLED = 6451,
    ID_ULOZENE_ULOZIT = 6452,
    ID_ULOZENE_SMAZAT = 6453,
};

class UlozeneDialog : public wxDialog {
public:
    // Shows a readable filing of one kind: its printed form, or what its file holds.
    using Nahled = std::function<void(wxWindow* parent, const Ulozene& ulozene)>;

    UlozeneDialog();
    explicit UlozeneDialog(wxWindow* parent);

    // The preview of the kind; empty for a kind the program does not know.
    static Nahled nahled(int typ);

    long selectedIndex() const { return m_selected; }
    const kwUlozeneArray& ulozene() const { return m_ulozene; }
    kwListCtrl* list() const { return m_list; }
    kwToolBar* toolBar() const { return m_toolBar; }

    // The current filing's preview; a missing or unreadable file is reported instead.
    void preview();
    // Copies the current filing's file to path; false, with the user told, when the file
    // is missing or the copy failed. A file at path is replaced only by a whole copy.
    bool saveAs(const wxString& path);
    // Asks, then deletes the current filing; false when not deleted.
    bool deleteSelected();

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnItemRightClick(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnItemSelected(wxListEvent& event);
    void OnItemDeselected(wxListEvent& event);
    void OnPreviewUlozene(wxCommandEvent& event);
    void OnSaveasUlozene(wxCommandEvent& event);
    void OnDeleteUlozene(wxCommandEvent& event);

private:
    void fillList();
    void setSelectedIndex(long index);
    void enableTools();
    const Ulozene* current() const;

    wxBoxSizer* m_sizer = nullptr;
    kwListCtrl* m_list = nullptr;
    kwToolBar* m_toolBar = nullptr;
    long m_selected = -1;
    kwUlozeneArray m_ulozene;

    wxDECLARE_DYNAMIC_CLASS(UlozeneDialog);
    wxDECLARE_EVENT_TABLE();
};
