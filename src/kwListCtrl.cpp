#include "kwListCtrl.h"

#include <algorithm>

#include <wx/settings.h>

namespace {
// Lists lower than this are being collapsed or not laid out yet; their widths stay.
const int kMinLayoutHeight = 32;
const wxString kFilterMark = "*";
} // namespace

wxBEGIN_EVENT_TABLE(kwListCtrl, wxListCtrl) EVT_SIZE(kwListCtrl::OnResize) wxEND_EVENT_TABLE()

    kwListCtrl::kwListCtrl(wxWindow* parent, int id, bool virtualMode)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES |
                     (virtualMode ? wxLC_VIRTUAL : 0),
                 wxDefaultValidator, wxListCtrlNameStr),
      m_resizeColumn(0), m_resizeColumnMinWidth(80) {
    Bind(wxEVT_LIST_COL_END_DRAG, &kwListCtrl::OnColumnDragged, this);
}

wxListItemAttr* kwListCtrl::OnGetItemAttr(long) const { return nullptr; }

wxString kwListCtrl::OnGetItemText(long, long) const { return wxString(); }

int kwListCtrl::OnGetItemColumnImage(long, long) const { return 0; }

void kwListCtrl::SetColumnHeaderFiltered(int column, bool filtered) {
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    if (column < 0 || column >= GetColumnCount() || !GetColumn(column, item)) return;
    wxString text = item.GetText();
    const bool marked = text.EndsWith(kFilterMark);
    if (filtered && !marked)
        text += kFilterMark;
    else if (!filtered && marked)
        text.RemoveLast();
    else
        return;
    item.SetText(text);
    SetColumn(column, item);
}

void kwListCtrl::resize() {
    if (GetSize().GetHeight() < kMinLayoutHeight) return;
    int width = GetClientSize().GetWidth();
    if (GetItemCount() > GetCountPerPage())
        width -= wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    const int columns = GetColumnCount();
    // A list page may name its resize column before it has created the columns.
    if (m_resizeColumn < 0 || m_resizeColumn >= columns) return;
    int others = 0;
    for (int c = 0; c < columns; ++c)
        if (c != m_resizeColumn) others += GetColumnWidth(c);
    if (others + m_resizeColumnMinWidth > width)
        SetColumnWidth(m_resizeColumn, m_resizeColumnMinWidth);
    else
        SetColumnWidth(m_resizeColumn, width - others);
}

// The layout waits for the toolkit to finish its own handling of the size
// change, which is what sets the new client size and rows per page.
void kwListCtrl::OnResize(wxSizeEvent& event) {
    CallAfter(&kwListCtrl::resize);
    event.Skip();
}

void kwListCtrl::OnColumnDragged(wxListEvent& event) {
    CallAfter(&kwListCtrl::resize);
    event.Skip();
}

void kwListCtrl::fitColumnToText(int column, int minWidth) {
    // Room for the cell's margins on both sides.
    const int margin = 2 * GetCharWidth() + 8;
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    int width = GetColumn(column, header) ? GetTextExtent(header.GetText()).x + margin : 0;
    for (long row = 0; row < GetItemCount(); ++row)
        width = std::max(width, GetTextExtent(GetItemText(row, column)).x + margin);
    SetColumnWidth(column, std::max(width, minWidth));
}

void kwListCtrl::showRows(int rows) {
    wxRect item;
    const int rowHeight =
        GetItemCount() > 0 && GetItemRect(0, item) ? item.height : GetCharHeight() + 8;
    // The header is about one row high; a few pixels for the border.
    SetMinSize(wxSize(GetMinSize().x, (rows + 1) * rowHeight + 12));
}
