#include "print/Table.h"

#include "kwutils.h"
#include "print/kwTextWrap.h"

#include <wx/dcscreen.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
const double MM_PER_POINT = 0.35277777777777775;
}

Table::Table() : m_style(TextStyle::plain(8)) {}

Table::Table(int columns) : m_style(TextStyle::plain(8)) { setColumns(columns); }

void Table::setColumns(int columns) {
    if (columns == m_columns) return;
    m_title = TableTitle();
    m_header.clear();
    m_rows.clear();
    m_rowHeights.clear();
    m_columnWidths.clear();
    m_columns = columns;
    for (int i = 0; i < columns; ++i)
        m_columnWidths.Add(0.0);
    m_columnsSplit.assign(1, TableColumnsSplit(0, columns - 1));
}

void Table::addCellToHeader(const wxString& value) {
    m_header.emplace_back(value, wxTEXT_ALIGNMENT_LEFT, m_style);
}

void Table::addRow() {
    m_rows.emplace_back();
    m_rowHeights.Add(0.0);
}

void Table::addCell(const wxString& value) { addCell(value, wxTEXT_ALIGNMENT_LEFT, m_style); }

void Table::addCell(const wxString& value, wxTextAttrAlignment alignment) {
    addCell(value, alignment, m_style);
}

void Table::addCell(const wxString& value, wxTextAttrAlignment alignment, const TextStyle& style) {
    m_rows.back().emplace_back(value, alignment, style);
}

void Table::setColumnWidth(unsigned long column, int width) {
    if (m_columns >= 0 && column < static_cast<unsigned long>(m_columns))
        m_columnWidths[column] = width;
}

double Table::columnWidth(unsigned long column) const {
    return column < m_columnWidths.size() ? m_columnWidths[column] : 0.0;
}

double Table::rowHeight(unsigned long row) const {
    return row < m_rowHeights.size() ? m_rowHeights[row] : 0.0;
}

namespace {

// What measuring a cell's text on the screen gives: its pieces between line feeds
// and the width of the widest, in pixels.
struct CellExtent {
    int pieces = 0;
    int widest = 0;
};

CellExtent measure(const TableCell& cell, wxDC& screen) {
    CellExtent extent;
    const wxString value = cell.value();
    if (value.empty()) return extent;
    screen.SetFont(cell.style().font());
    for (const wxString& piece : kwTextWrap::pieces(value)) {
        wxCoord w = 0, h = 0;
        screen.GetTextExtent(piece, &w, &h);
        extent.widest = std::max(extent.widest, static_cast<int>(w));
        ++extent.pieces;
    }
    return extent;
}

// Lines of a measured cell in a column width mm wide, as cellLines counts them: a
// cell whose every piece fits takes one line a piece without measuring again.
int linesOf(const TableCell& cell, const CellExtent& extent, double width, wxDC& screen) {
    if (extent.pieces == 0) return 0;
    const double limit = kwutils::mmToPx(0.9 * width, &screen, true);
    if (extent.widest <= limit) return extent.pieces;
    return Table::cellLines(cell, width, screen);
}

double widthOf(const CellExtent& extent, const wxDC& screen) {
    return static_cast<double>(extent.widest) / screen.GetPPI().GetWidth() * 25.4 + 4;
}

} // namespace

void Table::refreshCellsSize() {
    wxScreenDC screen;
    std::vector<int> rowLines(m_rows.size(), 1);
    std::vector<CellExtent> extents(m_rows.size());
    int headerLines = 1;
    for (int c = 0; c < m_columns; ++c) {
        const CellExtent head = c < static_cast<int>(m_header.size())
                                    ? measure(m_header[c], screen)
                                    : CellExtent();
        for (size_t r = 0; r < m_rows.size(); ++r)
            extents[r] = c < static_cast<int>(m_rows[r].size()) ? measure(m_rows[r][c], screen)
                                                                : CellExtent();
        if (m_columnWidths[c] == 0) {
            double width = c < static_cast<int>(m_header.size()) ? widthOf(head, screen) : 0;
            for (size_t r = 0; r < m_rows.size(); ++r)
                if (c < static_cast<int>(m_rows[r].size()))
                    width = std::max(width, widthOf(extents[r], screen));
            m_columnWidths[c] = width;
        }
        const double width = m_columnWidths[c];
        if (c < static_cast<int>(m_header.size()))
            headerLines = std::max(headerLines, linesOf(m_header[c], head, width, screen));
        for (size_t r = 0; r < m_rows.size(); ++r)
            if (c < static_cast<int>(m_rows[r].size()))
                rowLines[r] =
                    std::max(rowLines[r], linesOf(m_rows[r][c], extents[r], width, screen));
    }
    m_headerHeight = m_header.empty() ? 0 : rowHeightOf(m_header, headerLines);
    for (size_t r = 0; r < m_rows.size(); ++r)
        m_rowHeights[r] = rowHeightOf(m_rows[r], rowLines[r]);
}

double Table::calculateCellWidth(const TableCell& cell) const {
    wxScreenDC screen;
    screen.SetFont(cell.style().font());
    int widest = 0;
    for (const wxString& piece : kwTextWrap::pieces(cell.value())) {
        wxCoord w = 0, h = 0;
        screen.GetTextExtent(piece, &w, &h);
        widest = std::max(widest, static_cast<int>(w));
    }
    return static_cast<double>(widest) / screen.GetPPI().GetWidth() * 25.4 + 4;
}

void Table::calculateColumnWidth(unsigned long column) {
    if (m_columns < 0 || column >= static_cast<unsigned long>(m_columns)) return;
    if (m_columnWidths[column] != 0) return;
    double width = 0;
    if (column < m_header.size()) width = calculateCellWidth(m_header[column]);
    for (const kwTableCellArray& row : m_rows)
        if (column < row.size()) width = std::max(width, calculateCellWidth(row[column]));
    m_columnWidths[column] = width;
}

double Table::calculateCellHeight(const TableCell& cell) const {
    return 1.2 * cell.style().font().GetFractionalPointSize() * MM_PER_POINT;
}

int Table::cellLines(const TableCell& cell, double width, wxDC& screen) {
    screen.SetFont(cell.style().font());
    const double limit = kwutils::mmToPx(0.9 * width, &screen, true);
    return kwTextWrap::lineCount(cell.value(), limit, screen, kwTextWrap::AT_BLANKS);
}

int Table::numberOfWrappedLines(const kwTableCellArray& cells) const {
    wxScreenDC screen;
    int lines = 1;
    for (int c = 0; c < m_columns && c < static_cast<int>(cells.size()); ++c)
        lines = std::max(lines, cellLines(cells[c], m_columnWidths[c], screen));
    return lines;
}

double Table::rowHeightOf(const kwTableCellArray& cells) const {
    return rowHeightOf(cells, numberOfWrappedLines(cells));
}

double Table::rowHeightOf(const kwTableCellArray& cells, int lines) const {
    double height = 0;
    for (const TableCell& cell : cells)
        height = std::max(height, lines * calculateCellHeight(cell));
    return height;
}

void Table::calculateHeaderHeight() {
    m_headerHeight = m_header.empty() ? 0 : rowHeightOf(m_header);
}

void Table::calculateRowHeight(unsigned long row) {
    if (row >= m_rows.size()) return;
    m_rowHeights[row] = rowHeightOf(m_rows[row]);
}

void Table::calculatePages(int top, int bottom, int pageHeight) {
    // Paginating again (a second preview or print) must not add the pages twice.
    m_rowsPerPage.clear();
    const int available = pageHeight - top - bottom;
    int caption = 0;
    if (m_title.isValid()) {
        caption = static_cast<int>(
            std::lround((kwutils::pocetZnaku(m_title.title(), '\n') + 1) * 1.2 *
                        m_title.style().font().GetFractionalPointSize() * MM_PER_POINT));
    }
    int start = 0;
    double running = m_headerHeight;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        running += m_rowHeights[i];
        const int captionHere = start == 0 ? caption : 0;
        if ((available - captionHere) - running < 0) {
            m_rowsPerPage.emplace_back(start, i - 1);
            start = i;
            running = m_headerHeight + m_rowHeights[i];
        }
    }
    m_rowsPerPage.emplace_back(start, static_cast<int>(m_rows.size()) - 1);
}

int Table::pages() const { return static_cast<int>(m_rowsPerPage.size() * m_columnsSplit.size()); }

int Table::tableWidth() const {
    int sum = 0;
    for (double w : m_columnWidths)
        sum += static_cast<int>(std::lround(w));
    return sum;
}

int Table::tableWidthForSplit(unsigned long slice) const {
    if (slice >= m_columnsSplit.size()) return 0;
    int sum = 0;
    for (int c = m_columnsSplit[slice].columnStart(); c <= m_columnsSplit[slice].columnEnd(); ++c)
        sum += static_cast<int>(std::lround(columnWidth(c)));
    return sum;
}
