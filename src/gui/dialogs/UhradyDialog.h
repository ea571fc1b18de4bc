// The journal entries that paid one invoice, receivable or liability, read-only and sorted
// by the column the user clicks. A split payment shows as its base and its VAT entry.
#pragma once

#include "gui/lists/SortHeader.h"
#include "model/DbModel.h"

#include <wx/dialog.h>

class CellListCtrl;
class wxBoxSizer;
class wxListEvent;

enum UhradyDialogId { ID_UHRADY_LIST = 6489 };

class UhradyDialog : public wxDialog {
public:
    enum UColumn { COLUMN_DATUM = 0, COLUMN_DOKLAD = 1, COLUMN_POPIS = 2, COLUMN_CASTKA = 3 };

    UhradyDialog();
    // One id names the document, the other is -1; the invoice wins when both exist.
    UhradyDialog(wxWindow* parent, int faktura, int zavpoh);

    // Empty outside the rows and the four columns.
    wxString getItemText(long row, long column) const;
    // Sorts the entries by the sort column and shows them.
    void updateData();
    static DbModel::DSort columnToDenikSort(int column);

    const SortHeader& sortHeader() const { return m_sort; }
    CellListCtrl* list() const { return m_list; }

    void OnOk(wxCommandEvent& event);
    void OnColumnClick(wxListEvent& event);

private:
    void createControls();

    int m_faktura;
    int m_zavpoh;
    wxBoxSizer* m_sizer;
    CellListCtrl* m_list;
    SortHeader m_sort;
    kwDenikArray m_deniky;

    wxDECLARE_DYNAMIC_CLASS(UhradyDialog);
    wxDECLARE_EVENT_TABLE();
};
