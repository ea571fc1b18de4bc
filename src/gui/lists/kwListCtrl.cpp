#include "gui/lists/kwListCtrl.h"

#include <algorithm>

#include <wx/settings.h>

namespace {
// Lists lower than this are being collapsed or not laid out yet; their widths stay.
const int kMinLayoutHeight = 32;
const wxString kFilterMark = "*";
// A 16-pixel picture and the gap after it.
const int kPictureWidth = 16 + 4;

// Room for a cell's margins on both sides.
int cellMargin(const wxListCtrl& list) { return 2 * list.GetCharWidth() + 8; }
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

int kwListCtrl::cellWidth(const wxListCtrl& list, const wxString& text) {
    return list.GetTextExtent(text).x + cellMargin(list);
}

int kwListCtrl::textWidth(const wxListCtrl& list, int column, bool capped) {
    const int margin = cellMargin(list);
    const bool pictures = list.GetImageList(wxIMAGE_LIST_SMALL) != nullptr;
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    int width = 0;
    if (list.GetColumn(column, header))
        width = list.GetTextExtent(header.GetText()).x + margin + (pictures ? kPictureWidth : 0);
    for (long row = 0; row < list.GetItemCount(); ++row) {
        wxListItem cell;
        cell.SetId(row);
        cell.SetColumn(column);
        cell.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_IMAGE);
        if (!list.GetItem(cell)) continue;
        const bool picture = pictures && cell.GetImage() >= 0;
        width = std::max(width, list.GetTextExtent(cell.GetText()).x + margin +
                                    (picture ? kPictureWidth : 0));
    }
    return capped ? std::min(width, MAX_FIT_CHARS * list.GetCharWidth() + margin) : width;
}

void kwListCtrl::fitColumnToText(int column, int minWidth) {
    SetColumnWidth(column, std::max(textWidth(*this, column, false), minWidth));
}

void kwListCtrl::fitColumns(wxListCtrl& list, int skipped) {
    for (int c = 0; c < list.GetColumnCount(); ++c)
        if (c != skipped) list.SetColumnWidth(c, textWidth(list, c));
    fitWidthToColumns(list);
}

void kwListCtrl::fitWidthToColumns(wxListCtrl& list) {
    int total = 0;
    for (int c = 0; c < list.GetColumnCount(); ++c)
        total += list.GetColumnWidth(c);
    // The border and a vertical scroll bar beside the columns.
    const int extra = 4 + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &list);
    list.SetMinSize(wxSize(total + extra, list.GetMinSize().y));
}

void kwListCtrl::fitColumns() {
    const bool resizes = m_resizeColumn >= 0 && m_resizeColumn < GetColumnCount();
    if (resizes)
        SetColumnWidth(m_resizeColumn,
                       std::max(m_resizeColumnMinWidth, textWidth(*this, m_resizeColumn)));
    fitColumns(*this, resizes ? m_resizeColumn : -1);
    resize();
}

void kwListCtrl::showRows(int rows) {
    wxRect item;
    const int rowHeight =
        GetItemCount() > 0 && GetItemRect(0, item) ? item.height : GetCharHeight() + 8;
    // The header is about one row high; a few pixels for the border.
    SetMinSize(wxSize(GetMinSize().x, (rows + 1) * rowHeight + 12));
}
