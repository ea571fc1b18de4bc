/*
 * Serves each cell of a virtual list from the owner's function. If no function is set, every cell
 * is empty.
 */
#include "gui/lists/CellListCtrl.h"

#include <utility>

CellListCtrl::CellListCtrl(wxWindow* parent, int id, CellText cellText)
    : kwListCtrl(parent, id, true), m_cellText(std::move(cellText)) {}

wxString CellListCtrl::OnGetItemText(long item, long column) const {
    return m_cellText ? m_cellText(item, column) : wxString();
}

int CellListCtrl::OnGetItemColumnImage(long, long) const { return -1; }
