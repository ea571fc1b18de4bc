// The base of the small record lists (pre-postings, bank accounts, cash registers): a
// toolbar, a report list and OK/Cancel, used to maintain the records or to pick one.
#pragma once

#include <wx/dialog.h>
#include <wx/listctrl.h>

#include <vector>

class kwToolBar;
class wxBoxSizer;
class wxMenu;

class kwRecordListDialog : public wxDialog {
public:
    // The chosen record after wxID_OK; -1 when none, which a picker must check.
    long selectedID() const { return m_selectedId; }

    // Reloads the rows; a picker has the first row chosen again, a manager none.
    void fillList();
    // The record shown in the row becomes the selected one; a negative row clears it.
    void setSelectedId(long row);
    void enableTools();
    // The entries of the context menu for the current selection.
    wxMenu* createContextMenu() const;
    wxListCtrl* list() const { return m_list; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnItemRightClick(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnItemSelected(wxListEvent& event);
    void OnItemDeselected(wxListEvent& event);

protected:
    // When a tool after the first (which adds a record) is enabled: with a selected record,
    // and then also offered in the context menu; while the list has any row; or not yet, for a
    // command whose work the program does not do so far.
    enum Need { SELECTION, ROWS, UNAVAILABLE };
    // A toolbar tool and the context-menu entry that shares its id; the id wxID_SEPARATOR
    // stands for a separator.
    struct Tool {
        int id;
        const char* const* xpm;
        wxString text;
        Need need = SELECTION;
    };
    struct Column {
        wxString header;
        int width;
        wxListColumnFormat format;
    };

    kwRecordListDialog();
    kwRecordListDialog(wxWindow* parent, const wxString& title, bool pick);

    bool hasRows() const { return !m_ids.empty(); }
    // The ids of the listed records, in row order.
    const std::vector<long>& ids() const { return m_ids; }

    // Called by the derived constructor, which fills the list afterwards: builds the toolbar
    // (the add tool first, then the tools that need a selection), the list and the buttons.
    void createControls(int listId, const std::vector<Tool>& tools,
                        const std::vector<Column>& columns);
    // Adds one row per record and returns the records' ids in row order.
    virtual std::vector<long> fillRows() = 0;
    // Opens the record editor on the selected record, when there is one.
    virtual void editSelected() = 0;
    // Shows the editor; reloads the list when the editor stored something.
    void runEditor(wxDialog& editor);

private:
    bool m_pick;
    wxBoxSizer* m_sizer;
    wxListCtrl* m_list;
    kwToolBar* m_toolBar;
    std::vector<Tool> m_tools;
    long m_selectedId;
    std::vector<long> m_ids;
};
