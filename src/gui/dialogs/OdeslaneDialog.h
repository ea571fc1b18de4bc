// "Seznam odeslaných faktur": the invoices e-mailed in the current calendar year, with
// time sent, invoice number and recipient, sorted by the clicked column and exportable
// as CSV. Read-only; it reads the log once, when opened.
#pragma once

#include "gui/lists/SortHeader.h"
#include "model/DbModel.h"

#include <wx/dialog.h>

class CellListCtrl;
class kwToolBar;
class wxBoxSizer;
class wxListEvent;

enum OdeslaneDialogId { ID_ODESLANE_LIST = 6158, ID_ODESLANE_EXPORT = 6159 };

class OdeslaneDialog : public wxDialog {
public:
    enum OColumn { COLUMN_CAS = 0, COLUMN_FAKTURA = 1, COLUMN_PRIJEMCE = 2 };

    OdeslaneDialog();
    explicit OdeslaneDialog(wxWindow* parent);

    // Empty outside the rows and the three columns.
    wxString getItemText(long row, long column) const;
    // Sorts the rows by the sort column and shows them.
    void updateList();
    static DbModel::OSort columnToOdeslaneSort(int column);
    // The CSV of the rows in their shown order.
    wxString csv() const;

    const SortHeader& sortHeader() const { return m_sort; }
    CellListCtrl* list() const { return m_list; }
    kwToolBar* toolBar() const { return m_toolBar; }

    void OnOk(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnColumnClick(wxListEvent& event);

private:
    void createControls();
    // Makes every column as wide as its longest text and the list wide enough to show them.
    void fitColumns();

    wxBoxSizer* m_sizer;
    CellListCtrl* m_list;
    SortHeader m_sort;
    kwToolBar* m_toolBar;
    kwOdeslanyArray m_rows;

    wxDECLARE_DYNAMIC_CLASS(OdeslaneDialog);
    wxDECLARE_EVENT_TABLE();
};
