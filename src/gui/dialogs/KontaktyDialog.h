// The address book: the public contacts, to manage them or to pick the partner of a document.
#pragma once

#include "model/AdminRecords.h"

#include <wx/dialog.h>
#include <wx/listctrl.h>

class kwListCtrl;
class kwToolBar;
class wxBoxSizer;
class wxMenu;

// The tools and the list; the tools' context-menu items share their ids.
enum KontaktyDialogId {
    ID_KONTAKT_ADD = 6050,
    ID_KONTAKT_EDIT = 6051,
    ID_KONTAKT_COPY = 6052,
    ID_KONTAKT_DELETE = 6053,
    ID_KONTAKTY_LIST = 6054,
};

class KontaktyDialog : public wxDialog {
public:
    KontaktyDialog();
    // pick: the dialog chooses a partner; OK reads "Vybrat" and activating a row chooses it.
    KontaktyDialog(wxWindow* parent, bool pick);

    // The chosen contact after wxID_OK; -1 when none, which a picker must check.
    long selectedID() const { return m_selectedId; }

    // Reloads the rows; a picker has the first row chosen again, a manager nothing.
    void fillList();
    // Row index becomes the selected contact; a negative index clears the selection.
    void setSelectedId(long index);
    void enableTools();
    // The items of the context menu for the current selection.
    wxMenu* createContextMenu() const;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnItemRightClick(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnItemSelected(wxListEvent& event);
    void OnItemDeselected(wxListEvent& event);
    void OnAddKontakt(wxCommandEvent& event);
    void OnEditKontakt(wxCommandEvent& event);
    void OnCopyKontakt(wxCommandEvent& event);
    void OnDeleteKontakt(wxCommandEvent& event);

private:
    // Opens the contact dialog and reloads the list when it stored something.
    void openKontakt(int id, int mode);

    bool m_pick;
    long m_selectedId;
    kwKontaktViewArray m_rows;
    kwToolBar* m_toolBar;
    kwListCtrl* m_list;
    wxBoxSizer* m_sizer;

    wxDECLARE_DYNAMIC_CLASS(KontaktyDialog);
    wxDECLARE_EVENT_TABLE();
};
