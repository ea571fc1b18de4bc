// The parts of a printed table: a cell, the caption, the rows of one page and
// one slice of the columns of a wide table, with the arrays that hold them.
#pragma once

#include "print/TextStyle.h"

#include <wx/textctrl.h>

#include <utility>
#include <vector>

class TableCell {
public:
    explicit TableCell(const wxString& value = wxString())
        : m_value(value), m_style(TextStyle::plain(8)) {}
    TableCell(const wxString& value, wxTextAttrAlignment alignment, const TextStyle& style)
        : m_value(value), m_alignment(alignment), m_style(style) {}

    const wxString& value() const { return m_value; }
    void setValue(const wxString& value) { m_value = value; }
    // 1 left and 3 right; every other value is drawn centred.
    wxTextAttrAlignment alignment() const { return m_alignment; }
    void setAlignment(wxTextAttrAlignment alignment) { m_alignment = alignment; }
    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style) { m_style = style; }

private:
    wxString m_value;
    wxTextAttrAlignment m_alignment = wxTEXT_ALIGNMENT_LEFT;
    TextStyle m_style;
};

class TableTitle {
public:
    TableTitle() : m_style(TextStyle::plain(12)) {}
    TableTitle(const wxString& title, wxTextAttrAlignment alignment, TextStyle style)
        : m_title(title), m_style(style), m_alignment(alignment) {}

    bool isValid() const { return !m_title.IsEmpty(); }
    wxString title() const { return m_title; }
    void setTitle(const wxString& title) { m_title = title; }
    TextStyle style() const { return m_style; }
    void setStyle(const TextStyle& style) { m_style = style; }
    wxTextAttrAlignment alignment() const { return m_alignment; }
    void setAlignment(wxTextAttrAlignment alignment) { m_alignment = alignment; }

private:
    wxString m_title;
    TextStyle m_style;
    wxTextAttrAlignment m_alignment = wxTEXT_ALIGNMENT_CENTRE;
};

// The rows of one page, both indexes inclusive (0 .. -1 is a page without rows). A row
// taller than a page is split between its lines: the page may start inside its first
// row, at firstLine, and end inside its last one, after lastLine (-1: at the row's end).
class TableRowsPerPage {
public:
    TableRowsPerPage(int rowStart, int rowEnd, int firstLine = 0, int lastLine = -1)
        : m_rowStart(rowStart), m_rowEnd(rowEnd), m_firstLine(firstLine), m_lastLine(lastLine) {}
    int rowStart() const { return m_rowStart; }
    void setRowStart(int row) { m_rowStart = row; }
    int rowEnd() const { return m_rowEnd; }
    void setRowEnd(int row) { m_rowEnd = row; }
    int firstLine() const { return m_firstLine; }
    int lastLine() const { return m_lastLine; }
    // The first line of the row printed on the page (0: from its top) and the last one
    // (-1: to its end).
    int firstLineOf(int row) const { return row == m_rowStart ? m_firstLine : 0; }
    int lastLineOf(int row) const { return row == m_rowEnd ? m_lastLine : -1; }

private:
    int m_rowStart;
    int m_rowEnd;
    int m_firstLine;
    int m_lastLine;
};

// Columns printed together on one page of a wide table, both inclusive. A slice
// split off a slice too wide for its page leads with the columns that tell the
// rows apart (the entry's date and number), so that its rows can be told apart.
class TableColumnsSplit {
public:
    TableColumnsSplit(int columnStart, int columnEnd, std::vector<int> leads = {})
        : m_columnStart(columnStart), m_columnEnd(columnEnd), m_leads(std::move(leads)) {}
    int columnStart() const { return m_columnStart; }
    void setColumnStart(int column) { m_columnStart = column; }
    int columnEnd() const { return m_columnEnd; }
    void setColumnEnd(int column) { m_columnEnd = column; }
    // The columns printed before columnStart, in order; none for a slice of its own.
    const std::vector<int>& leads() const { return m_leads; }

private:
    int m_columnStart;
    int m_columnEnd;
    std::vector<int> m_leads;
};

using kwTableCellArray = std::vector<TableCell>;
using kwTableRowsPerPageArray = std::vector<TableRowsPerPage>;
using kwTableColumnsSplitArray = std::vector<TableColumnsSplit>;
