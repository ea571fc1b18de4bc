// The report list control behind every list of the program. One column (the
// resize column) takes whatever width the others leave, so the list always
// fills its window.
#pragma once

#include <wx/listctrl.h>

class kwListCtrl : public wxListCtrl {
public:
    // virtualMode: the owner serves the rows through the OnGetItem... overrides
    // and sets the item count.
    kwListCtrl(wxWindow* parent, int id, bool virtualMode);

    int resizeColumn() const { return m_resizeColumn; }
    void setResizeColumn(int column) { m_resizeColumn = column; }
    int resizeColumnMinWidth() const { return m_resizeColumnMinWidth; }
    void setResizeColumnMinWidth(int width) { m_resizeColumnMinWidth = width; }

    // Marks the header of a filtered column with a trailing "*", or removes the mark.
    void SetColumnHeaderFiltered(int column, bool filtered);

    // Gives the resize column the width the other columns leave, but at least
    // the minimum width.
    void resize();

    // Widens the column to its longest text (header included), however long, but not below
    // minWidth: for a column whose texts must be read whole.
    void fitColumnToText(int column, int minWidth);
    // Gives every column the width of its texts (textWidth), the resize column at least its
    // minimum width, asks for a list wide enough to show them all, and lets the resize column
    // take the spare width.
    void fitColumns();

    // For any report list: gives every column but the skipped one the width of its texts,
    // and asks for a list wide enough to show all columns as they are then.
    static void fitColumns(wxListCtrl& list, int skipped = -1);
    // Asks for a list wide enough to show all its columns as they are.
    static void fitWidthToColumns(wxListCtrl& list);
    // The width that shows the column's header and its longest cell, pictures included (a
    // header keeps room for the sort arrow when the list has pictures); at most
    // MAX_FIT_CHARS average characters, so that one long text leaves room for the others,
    // unless capped is false.
    static int textWidth(const wxListCtrl& list, int column, bool capped = true);
    // The width of a cell that shows the text, margins included.
    static int cellWidth(const wxListCtrl& list, const wxString& text);
    static constexpr int MAX_FIT_CHARS = 50;
    // Asks for the height that shows the number of rows without scrolling.
    void showRows(int rows);

    void OnResize(wxSizeEvent& event);

protected:
    wxListItemAttr* OnGetItemAttr(long item) const override;
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemColumnImage(long item, long column) const override;

private:
    void OnColumnDragged(wxListEvent& event);

    int m_resizeColumn;
    int m_resizeColumnMinWidth;

    wxDECLARE_EVENT_TABLE();
};
