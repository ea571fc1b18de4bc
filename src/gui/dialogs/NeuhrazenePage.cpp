/*
 * Base panel for the lists of unpaid documents. A derived page loads its rows and then calls
 * createControls. The virtual list asks getItemText for each cell, and getItemText reaches the
 * rows only through rowText and rowCount. Sorting goes through the SortHeader and sortRows.
 * Activating a row calls payRow and may remove the row.
 */
#include "gui/dialogs/NeuhrazenePage.h"

#include "gui/lists/CellListCtrl.h"
#include "kwutils.h"

#include <wx/sizer.h>

// The default constructor sorts by document number, and the parent constructor sorts by issue
// date, both ascending.
NeuhrazenePage::NeuhrazenePage()
    : m_sizer(nullptr), m_list(nullptr), m_sort(COLUMN_DOKLAD, true, COLUMNS) {}

NeuhrazenePage::NeuhrazenePage(wxWindow* parent)
    : wxPanel(parent, wxID_ANY), m_sizer(nullptr), m_list(nullptr),
      m_sort(COLUMN_VYSTAVENA, true, COLUMNS) {}

// The sort header is attached before the columns are added. updateData runs before the sizer fits,
// so the column widths match the sorted rows. Both events are bound only for the list with this
// id.
void NeuhrazenePage::createControls(int listId) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_list = new CellListCtrl(this, listId,
                              [this](long row, long column) { return getItemText(row, column); });
    m_sort.attach(m_list);
    m_list->AppendColumn(wxS("Doklad"), wxLIST_FORMAT_LEFT);
    m_list->AppendColumn(wxS("Popis"), wxLIST_FORMAT_LEFT);
    m_list->AppendColumn(wxS("Protistrana"), wxLIST_FORMAT_LEFT);
    m_list->AppendColumn(wxS("Vystavena"), wxLIST_FORMAT_LEFT);
    m_list->AppendColumn(wxS("Splatná"), wxLIST_FORMAT_LEFT);
    m_list->AppendColumn(wxS("Celkem"), wxLIST_FORMAT_RIGHT);
    m_list->AppendColumn(wxS("Uhradit"), wxLIST_FORMAT_RIGHT);
    m_list->setResizeColumn(COLUMN_POPIS);
    m_list->setResizeColumnMinWidth(250);
    updateData();
    m_sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);

    Bind(wxEVT_LIST_COL_CLICK, &NeuhrazenePage::OnColumnClick, this, listId);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &NeuhrazenePage::OnItemActivated, this, listId);
}

wxString NeuhrazenePage::datum(const wxDateTime& date) {
    return date.IsValid() ? date.FormatDate() : wxString();
}

wxString NeuhrazenePage::castka(double value) { return kwutils::czechAmount(value); }

// Guards the virtual list against rows that have already been removed or do not exist yet.
wxString NeuhrazenePage::getItemText(long item, long column) const {
    if (item < 0 || static_cast<size_t>(item) >= rowCount()) return wxEmptyString;
    return rowText(static_cast<size_t>(item), column);
}

// The derived rows are sorted first and the item count is set afterwards, so the list never asks
// for rows in an old order.
void NeuhrazenePage::updateData() {
    m_sort.showArrow();
    sortRows(m_sort.column(), m_sort.ascending());
    m_list->SetItemCount(static_cast<long>(rowCount()));
    m_list->fitColumns();
    m_list->Refresh();
}

void NeuhrazenePage::OnColumnClick(wxListEvent& event) {
    if (m_sort.click(event.GetColumn())) updateData();
}

// Out-of-range indexes are ignored. A payment dialog that ends other than OK leaves the row and
// list as they were.
void NeuhrazenePage::OnItemActivated(wxListEvent& event) {
    const long item = event.GetIndex();
    if (item < 0 || static_cast<size_t>(item) >= rowCount()) return;
    const size_t row = static_cast<size_t>(item);
    if (payRow(row) != wxID_OK) return;
    // A part payment leaves the row with the figures it was loaded with.
    if (isRowPaid(row)) removeRow(row);
    // Runs after a part payment too, which re-sorts and redraws the unchanged row.
    updateData();
}
