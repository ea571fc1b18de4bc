#include "print/Table.h"

#include "kwutils.h"
#include "print/kwScreenDC.h"
#include "print/kwTextLayout.h"
#include "print/kwTextWrap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {
const double MM_PER_POINT = 0.35277777777777775;

// The alignment and style index the first cell of a row is compared with.
const unsigned ROW_ALIGNMENT = wxTEXT_ALIGNMENT_LEFT;
const unsigned ROW_STYLE = 0;

// A number in seven-bit groups, lowest first, each but the last with its high bit set: one
// byte below 128.
void putNumber(std::string& out, uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

uint64_t getNumber(const char*& at, const char* end) {
    uint64_t value = 0;
    for (int shift = 0; at < end && shift < 64; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        value |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return value;
    }
    throw std::logic_error("Table: a cell runs past its row");
}

const size_t MAX_BODY = std::numeric_limits<uint32_t>::max();

// Where a text may wrap: at a blank or a tab.
bool isBlank(wxUniChar c) { return c == ' ' || c == '\t'; }

bool hasBlank(const char* text, size_t length) {
    return std::memchr(text, ' ', length) != nullptr || std::memchr(text, '\t', length) != nullptr;
}

bool hasBlank(const wxString& text) {
    return text.find(' ') != wxString::npos || text.find('\t') != wxString::npos;
}

// Narrower than this a line wrapped within 90 % of the column would run past
// the cell's right edge after the text's 2 mm inset.
const double NARROWEST_TEXT_COLUMN = 20;

double pxToMm(int px, const wxDC& dc) {
    return static_cast<double>(px) / dc.GetPPI().GetWidth() * 25.4;
}
} // namespace

wxString Table::Kept::value() const { return wxString::FromUTF8(text, length); }

// Reads the cells of one body row in order.
class Table::RowReader {
public:
    RowReader(const Table& table, unsigned long row)
        : m_at(table.m_body.data() + table.m_rowStarts.at(row)),
          m_end(table.m_body.data() + table.rowEnd(row)) {}

    // The next cell of the row; false after the last.
    bool next(Kept& cell) {
        if (m_at >= m_end) return false;
        const uint64_t head = getNumber(m_at, m_end);
        if ((head & 1) != 0) {
            const uint64_t attributes = getNumber(m_at, m_end);
            m_style = static_cast<unsigned>(attributes / 8);
            m_alignment = static_cast<unsigned>(attributes % 8);
        }
        cell.length = static_cast<size_t>(head / 2);
        if (cell.length > static_cast<size_t>(m_end - m_at))
            throw std::logic_error("Table: a cell runs past its row");
        cell.text = m_at;
        cell.style = m_style;
        cell.alignment = m_alignment;
        m_at += cell.length;
        return true;
    }

private:
    const char* m_at;
    const char* m_end;
    unsigned m_style = ROW_STYLE;
    unsigned m_alignment = ROW_ALIGNMENT;
};

Table::Table() : m_style(TextStyle::plain(8)) {}

Table::Table(int columns) : m_style(TextStyle::plain(8)) { setColumns(columns); }

void Table::setColumns(int columns) {
    if (columns == m_columns) return;
    m_title = TableTitle();
    m_header.clear();
    m_body.clear();
    m_textBytes = 0;
    m_rowStarts.clear();
    m_styles.clear();
    m_lastStyle = 0;
    m_rowHeights.clear();
    m_columnWidths.clear();
    m_traits.assign(columns > 0 ? columns : 0, 0);
    m_fixedWidths.assign(columns > 0 ? columns : 0, 0.0);
    m_groups.assign(columns > 0 ? columns : 0, 0);
    m_keys.clear();
    m_widestCells.clear();
    m_textScale = 1;
    m_columns = columns;
    for (int i = 0; i < columns; ++i)
        m_columnWidths.Add(0.0);
    m_columnsSplit.assign(1, TableColumnsSplit(0, columns - 1));
}

void Table::addCellToHeader(const wxString& value) {
    m_header.emplace_back(kwutils::blankForbiddenChars(value), wxTEXT_ALIGNMENT_LEFT, m_style);
}

void Table::setTableTitle(const TableTitle& title) {
    m_title = title;
    m_title.setTitle(kwutils::blankForbiddenChars(title.title()));
}

void Table::addRow() {
    m_rowStarts.push_back(static_cast<uint32_t>(m_body.size()));
    m_rowHeights.Add(0.0);
    m_nextColumn = 0;
    m_lastAlignment = ROW_ALIGNMENT;
    m_lastStyleOfRow = ROW_STYLE;
}

void Table::addCell(const wxString& value) { addCell(value, wxTEXT_ALIGNMENT_LEFT, m_style); }

void Table::addCell(const wxString& value, wxTextAttrAlignment alignment) {
    addCell(value, alignment, m_style);
}

void Table::addCell(const wxString& value, wxTextAttrAlignment alignment, const TextStyle& style) {
    if (m_rowStarts.empty()) throw std::logic_error("Table::addCell before addRow");
    const unsigned align = static_cast<unsigned>(alignment);
    if (align >= 8) throw std::invalid_argument("Table: unknown alignment");
    // The buffer lives in the string it was converted from.
    const wxString drawable = kwutils::blankForbiddenChars(value);
    const wxScopedCharBuffer utf8 = drawable.utf8_str();
    // Room for the cell's head too, so that every row start fits in 32 bits.
    if (m_body.size() + utf8.length() + 20 > MAX_BODY)
        throw std::length_error("Table: more text than a print can hold");
    const unsigned styleOf = styleIndex(style);
    const bool changed = styleOf != m_lastStyleOfRow || align != m_lastAlignment;
    putNumber(m_body, static_cast<uint64_t>(utf8.length()) * 2 + (changed ? 1 : 0));
    if (changed) putNumber(m_body, static_cast<uint64_t>(styleOf) * 8 + align);
    m_body.append(utf8.data(), utf8.length());
    m_textBytes += utf8.length();
    if (m_nextColumn < m_traits.size()) {
        uint8_t& traits = m_traits[m_nextColumn];
        if (alignment == wxTEXT_ALIGNMENT_RIGHT)
            traits |= RIGHT_ALIGNED;
        else if (hasBlank(utf8.data(), utf8.length()))
            traits |= HAS_BLANKS;
    }
    ++m_nextColumn;
    m_lastStyleOfRow = styleOf;
    m_lastAlignment = align;
}

uint16_t Table::styleIndex(const TextStyle& style) {
    // Cells mostly share the style of the cell before, and their font object too. Fonts are
    // alike when they lay text out alike (the toolkit's own comparison measures both).
    auto same = [&style](const TextStyle& kept) {
        const wxFont& a = kept.font();
        const wxFont& b = style.font();
        return kwTextLayout::sameFont(a, b) && kept.fontColour() == style.fontColour() &&
               kept.backColour() == style.backColour();
    };
    if (m_lastStyle < m_styles.size() && same(m_styles[m_lastStyle]))
        return static_cast<uint16_t>(m_lastStyle);
    for (size_t i = 0; i < m_styles.size(); ++i)
        if (same(m_styles[i])) {
            m_lastStyle = i;
            return static_cast<uint16_t>(i);
        }
    if (m_styles.size() > std::numeric_limits<uint16_t>::max())
        throw std::length_error("Table: more styles than a print can hold");
    m_styles.push_back(style);
    m_lastStyle = m_styles.size() - 1;
    return static_cast<uint16_t>(m_lastStyle);
}

size_t Table::rowEnd(unsigned long row) const {
    return row + 1 < m_rowStarts.size() ? m_rowStarts[row + 1] : m_body.size();
}

size_t Table::cellCount(unsigned long row) const {
    RowReader reader(*this, row);
    size_t count = 0;
    for (Kept k; reader.next(k);)
        ++count;
    return count;
}

Table::Kept Table::kept(unsigned long row, unsigned long column) const {
    if (row >= m_rowStarts.size()) throw std::out_of_range("Table: no such cell");
    RowReader reader(*this, row);
    Kept k;
    for (unsigned long c = 0; reader.next(k); ++c)
        if (c == column) return k;
    throw std::out_of_range("Table: no such cell");
}

TableCell Table::cellOf(const Kept& kept) const {
    return TableCell(kept.value(), static_cast<wxTextAttrAlignment>(kept.alignment),
                     m_styles[kept.style]);
}

TableCell Table::cell(unsigned long row, unsigned long column) const {
    return cellOf(kept(row, column));
}

wxString Table::cellText(unsigned long row, unsigned long column) const {
    return kept(row, column).value();
}

kwTableCellArray Table::cells(unsigned long row) const {
    kwTableCellArray result;
    RowReader reader(*this, row);
    for (Kept k; reader.next(k);)
        result.push_back(cellOf(k));
    return result;
}

size_t Table::bodyBytes() const {
    return m_body.capacity() + m_rowStarts.capacity() * sizeof(uint32_t) +
           m_rowHeights.capacity() * sizeof(double);
}

void Table::setColumnWidth(unsigned long column, int width) {
    if (m_columns >= 0 && column < static_cast<unsigned long>(m_columns)) {
        m_columnWidths[column] = width * m_textScale;
        m_fixedWidths[column] = width;
        m_traits[column] |= FIXED_WIDTH;
    }
}

void Table::setKeyColumns(const std::vector<int>& columns) {
    m_keys.clear();
    for (int c : columns)
        if (c >= 0 && c < m_columns && std::find(m_keys.begin(), m_keys.end(), c) == m_keys.end())
            m_keys.push_back(c);
    std::sort(m_keys.begin(), m_keys.end());
}

void Table::keepTogether(int first, int last) {
    if (first < 0 || last >= m_columns || first >= last) return;
    const int group = 1 + *std::max_element(m_groups.begin(), m_groups.end());
    for (int c = first; c <= last; ++c)
        m_groups[c] = group;
}

double Table::columnWidth(unsigned long column) const {
    return column < m_columnWidths.size() ? m_columnWidths[column] : 0.0;
}

double Table::rowHeight(unsigned long row) const {
    return row < m_rowHeights.size() ? m_rowHeights[row] : 0.0;
}

namespace {

// The widest run between blanks of a piece measured width wide, from its characters'
// extents; a piece without a blank is one word.
int widestWord(const wxString& piece, int width, wxDC& dc) {
    wxArrayInt ends;
    if (!hasBlank(piece) || !dc.GetPartialTextExtents(piece, ends) || ends.size() != piece.length())
        return width;
    int longest = 0;
    size_t wordStart = 0;
    for (size_t i = 0; i <= piece.length(); ++i) {
        if (i < piece.length() && !isBlank(piece[i])) continue;
        if (i > wordStart) {
            const int left = wordStart > 0 ? ends[wordStart - 1] : 0;
            longest = std::max(longest, ends[i - 1] - left);
        }
        wordStart = i + 1;
    }
    return longest;
}

// The widest word of the text's pieces, in the font set on dc.
int longestWord(const wxString& text, wxDC& dc) {
    int longest = 0;
    for (const wxString& piece : kwTextWrap::pieces(text)) {
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(piece, &w, &h);
        longest = std::max(longest, widestWord(piece, w, dc));
    }
    return longest;
}

// What measuring a cell's text on the screen gives: its pieces between line feeds,
// the width of the widest and of its widest word, in pixels.
struct CellExtent {
    int pieces = 0;
    int widest = 0;
    int word = 0;
};

// Measures on a screen context that is given each font once in a row of cells
// of the same font.
class Measuring {
public:
    // The words too for a cell of a column that fitting may narrow: taken from the
    // layout just measured, they cost a fraction of measuring again.
    CellExtent measure(const wxString& value, const wxFont& font, bool words) {
        CellExtent extent;
        if (value.empty()) return extent;
        if (font.GetRefData() != m_font) {
            m_screen.SetFont(font);
            m_font = font.GetRefData();
        }
        for (const wxString& piece : kwTextWrap::pieces(value)) {
            wxCoord w = 0, h = 0;
            m_screen.GetTextExtent(piece, &w, &h);
            extent.widest = std::max(extent.widest, static_cast<int>(w));
            if (words) extent.word = std::max(extent.word, widestWord(piece, w, m_screen));
            ++extent.pieces;
        }
        return extent;
    }

    // Lines of a measured cell in a column width mm wide, as cellLines counts
    // them: a cell whose every piece fits takes one line a piece without
    // measuring again.
    int linesOf(const std::function<TableCell()>& cell, const CellExtent& extent, double width) {
        if (extent.pieces == 0) return 0;
        const double limit = kwutils::mmToPx(0.9 * width, &m_screen, true);
        if (extent.widest <= limit) return extent.pieces;
        m_font = nullptr;
        return Table::wideCellLines(cell(), width, m_screen);
    }

    double widthOf(const CellExtent& extent) const {
        return static_cast<double>(extent.widest) / m_screen.GetPPI().GetWidth() * 25.4 + 4;
    }

private:
    kwScreenDC m_screen;
    // The font set last, known by its shared data (kept alive by the table).
    const wxObjectRefData* m_font = nullptr;
};

// How many of a column's cells stand for it where fitting tries a smaller text: as many
// widest, and in a column of text as many with the widest words.
const size_t WIDEST_CELLS = 16;

// The rows of the column's WIDEST_CELLS widest cells and, with words, of those with the
// widest words, in order; rows without the cell are left out. work is scratch space.
std::vector<uint32_t> widestRows(const std::vector<CellExtent>& extents,
                                 const std::vector<char>& has, bool words,
                                 std::vector<std::pair<int, uint32_t>>& work) {
    std::vector<uint32_t> rows;
    auto pick = [&](int CellExtent::*key) {
        work.clear();
        for (size_t r = 0; r < extents.size(); ++r)
            if (has[r]) work.emplace_back(extents[r].*key, static_cast<uint32_t>(r));
        const auto end = work.begin() + std::min(WIDEST_CELLS, work.size());
        std::nth_element(work.begin(), end, work.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto it = work.begin(); it != end; ++it)
            rows.push_back(it->second);
    };
    pick(&CellExtent::widest);
    if (words) pick(&CellExtent::word);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

void Table::refreshCellsSize() {
    // The body is complete when it is measured: what its buffers grew beyond it goes back.
    m_body.shrink_to_fit();
    m_rowStarts.shrink_to_fit();
    m_rowHeights.Shrink();
    Measuring screen;
    const size_t rows = rowCount();
    m_extents.assign(m_columns > 0 ? m_columns : 0, {});
    m_widestCells.assign(m_columns > 0 ? m_columns : 0, {});
    std::vector<std::pair<int, uint32_t>> work;
    std::vector<int> rowLines(rows, 1);
    std::vector<CellExtent> extents(rows);
    // Column by column, each row read on from where the column before left it.
    std::vector<RowReader> readers;
    readers.reserve(rows);
    for (size_t r = 0; r < rows; ++r)
        readers.emplace_back(*this, r);
    std::vector<char> has(rows);
    int headerLines = 1;
    for (int c = 0; c < m_columns; ++c) {
        const bool inHeader = c < static_cast<int>(m_header.size());
        const bool words = narrowable(c);
        const CellExtent head =
            inHeader ? screen.measure(m_header[c].value(), m_header[c].style().font(), false)
                     : CellExtent();
        for (size_t r = 0; r < rows; ++r) {
            extents[r] = CellExtent();
            Kept k;
            has[r] = readers[r].next(k) ? 1 : 0;
            if (has[r] && k.length > 0)
                extents[r] = screen.measure(k.value(), m_styles[k.style].font(), words);
        }
        m_widestCells[c] = widestRows(extents, has, words, work);
        if (words) {
            std::vector<Extent>& kept = m_extents[c];
            kept.resize(rows);
            for (size_t r = 0; r < rows; ++r)
                kept[r] = Extent{extents[r].widest, extents[r].pieces, extents[r].word};
        }
        if (m_columnWidths[c] == 0) {
            double width = inHeader ? screen.widthOf(head) : 0;
            for (size_t r = 0; r < rows; ++r)
                if (has[r]) width = std::max(width, screen.widthOf(extents[r]));
            m_columnWidths[c] = width;
        }
        const double width = m_columnWidths[c];
        if (inHeader)
            headerLines =
                std::max(headerLines, screen.linesOf([&] { return m_header[c]; }, head, width));
        for (size_t r = 0; r < rows; ++r)
            if (has[r])
                rowLines[r] = std::max(
                    rowLines[r], screen.linesOf([&] { return cell(r, c); }, extents[r], width));
    }
    m_headerHeight = m_header.empty() ? 0 : rowHeightOf(m_header, headerLines);
    for (size_t r = 0; r < rows; ++r) {
        double height = 0;
        RowReader reader(*this, r);
        for (Kept k; reader.next(k);)
            height = std::max(height, rowLines[r] * lineHeight(m_styles[k.style]));
        m_rowHeights[r] = height;
    }
}

double Table::calculateCellWidth(const TableCell& cell) const {
    kwScreenDC screen;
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
    for (size_t r = 0; r < rowCount(); ++r)
        if (column < cellCount(r)) width = std::max(width, calculateCellWidth(cell(r, column)));
    m_columnWidths[column] = width;
}

double Table::calculateCellHeight(const TableCell& cell) const { return lineHeight(cell.style()); }

double Table::lineHeight(const TextStyle& style) {
    return 1.2 * style.font().GetFractionalPointSize() * MM_PER_POINT;
}

double Table::captionHeight() const {
    if (!m_title.isValid()) return 0;
    return (kwutils::pocetZnaku(m_title.title(), '\n') + 1) * lineHeight(m_title.style());
}

int Table::cellLines(const TableCell& cell, double width, wxDC& screen) {
    screen.SetFont(cell.style().font());
    const double limit = kwutils::mmToPx(0.9 * width, &screen, true);
    return kwTextWrap::lineCount(cell.value(), limit, screen, BREAKS);
}

int Table::wideCellLines(const TableCell& cell, double width, wxDC& screen) {
    const wxString& text = cell.value();
    if (text.empty() || text.find('\n') != wxString::npos) return cellLines(cell, width, screen);
    screen.SetFont(cell.style().font());
    const double limit = kwutils::mmToPx(0.9 * width, &screen, true);
    return 1 + kwTextWrap::breaksOfWide(text, limit, screen, BREAKS);
}

wxArrayString Table::cellLineTexts(const TableCell& cell, double width, wxDC& screen) {
    screen.SetFont(cell.style().font());
    const double limit = kwutils::mmToPx(0.9 * width, &screen, true);
    return kwTextWrap::lines(cell.value(), limit, screen, BREAKS);
}

double Table::drawnLineRoom(double width) {
    // 2 mm inset on the side the text is aligned to and half a millimetre clear of the
    // other rule.
    return std::min(0.9 * width, width - 2.5);
}

int Table::numberOfWrappedLines(const kwTableCellArray& cells) const {
    kwScreenDC screen;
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
    if (row >= rowCount()) return;
    m_rowHeights[row] = rowHeightOf(cells(row));
}

void Table::calculatePages(double top, int bottom, int pageHeight) {
    // Paginating again (a second preview or print) must not add the pages twice.
    m_rowsPerPage.clear();
    const double available = pageHeight - top - bottom;
    const double caption = captionHeight();
    const int rows = static_cast<int>(rowCount());
    // The page being filled starts at line startLine of row start.
    int start = 0;
    int startLine = 0;
    auto captionHere = [&] { return start == 0 && startLine == 0 ? caption : 0; };
    double running = m_headerHeight;
    for (int i = 0; i < rows; ++i) {
        running += m_rowHeights[i];
        if ((available - captionHere()) - running >= 0) continue;
        const double captionThere = i == 0 ? caption : 0;
        if ((available - captionThere) - (m_headerHeight + m_rowHeights[i]) >= 0) {
            m_rowsPerPage.emplace_back(start, i - 1, startLine);
            start = i;
            startLine = 0;
            running = m_headerHeight + m_rowHeights[i];
            continue;
        }
        // Taller than a page: as many of its lines as fit on each page, from where the
        // rows before it end; a page holds at least one, however tall.
        running -= m_rowHeights[i];
        const double line = rowLineHeight(i);
        const int lines = std::max(1, static_cast<int>(std::lround(m_rowHeights[i] / line)));
        for (int from = 0;;) {
            const bool empty = start == i && startLine == from;
            int fit =
                static_cast<int>(std::floor(((available - captionHere()) - running) / line + 1e-9));
            if (empty) fit = std::max(fit, 1);
            if (fit >= lines - from) {
                running += m_rowHeights[i] - from * line;
                break;
            }
            if (fit > 0) {
                m_rowsPerPage.emplace_back(start, i, startLine, from + fit - 1);
                from += fit;
            } else {
                m_rowsPerPage.emplace_back(start, i - 1, startLine);
            }
            start = i;
            startLine = from;
            running = m_headerHeight;
        }
    }
    m_rowsPerPage.emplace_back(start, rows - 1, startLine);
}

double Table::rowLineHeight(unsigned long row) const {
    double line = 0;
    RowReader reader(*this, row);
    for (Kept k; reader.next(k);)
        line = std::max(line, lineHeight(m_styles[k.style]));
    return line;
}

double Table::partHeight(const TableRowsPerPage& range, int row) const {
    const int first = range.firstLineOf(row), last = range.lastLineOf(row);
    if (first <= 0 && last < 0) return rowHeight(row);
    const double line = rowLineHeight(row);
    const double end = last < 0 ? rowHeight(row) : (last + 1) * line;
    return end - std::max(first, 0) * line;
}

int Table::pages() const { return static_cast<int>(m_rowsPerPage.size() * m_columnsSplit.size()); }

int Table::tableWidth() const {
    int sum = 0;
    for (double w : m_columnWidths)
        sum += static_cast<int>(std::lround(w));
    return sum;
}

int Table::tableWidthForSplit(unsigned long slice) const {
    int sum = 0;
    for (int c : sliceColumns(slice))
        sum += static_cast<int>(std::lround(columnWidth(c)));
    return sum;
}

std::vector<int> Table::sliceColumns(unsigned long slice) const {
    if (slice >= m_columnsSplit.size()) return {};
    return columnsOf(m_columnsSplit[slice]);
}

std::vector<int> Table::columnsOf(const TableColumnsSplit& s) const {
    std::vector<int> columns;
    for (int lead : s.leads())
        if (lead >= 0 && lead < m_columns) columns.push_back(lead);
    for (int c = std::max(s.columnStart(), 0); c <= s.columnEnd() && c < m_columns; ++c)
        columns.push_back(c);
    return columns;
}

double Table::columnsWidth(const std::vector<int>& columns) const {
    double sum = 0;
    for (int c : columns)
        sum += columnWidth(c);
    return sum;
}

double Table::widestSlice() const {
    double widest = 0;
    for (size_t s = 0; s < m_columnsSplit.size(); ++s)
        widest = std::max(widest, sliceWidth(s));
    return widest;
}

bool Table::narrowable(int column) const {
    const uint8_t traits = m_traits[column];
    if (traits & RIGHT_ALIGNED) return false;
    return (traits & (HAS_BLANKS | FIXED_WIDTH)) ||
           (column < static_cast<int>(m_header.size()) && hasBlank(m_header[column].value()));
}

struct Table::Narrowing {
    bool known = false;
    // The width before fitting, and the narrowest the column may go (mm): raised
    // as words wider than that are found.
    double before = 0;
    double least = 0;
    // The header's longest word (screen pixels), -1 until measured.
    int headerWord = -1;
};

int Table::longestWordWiderThan(int column, int room, Narrowing& narrowing, wxDC& screen) const {
    int longest = 0;
    if (column < static_cast<int>(m_header.size())) {
        const TableCell& head = m_header[column];
        if (narrowing.headerWord < 0) {
            screen.SetFont(head.style().font());
            narrowing.headerWord = longestWord(head.value(), screen);
        }
        longest = narrowing.headerWord;
    }
    for (const Extent& extent : m_extents[column])
        if (extent.widest > room) longest = std::max(longest, extent.word);
    return longest;
}

bool Table::narrowSlice(const std::vector<int>& slice, double width,
                        std::vector<Narrowing>& columns, bool evenIfShort) {
    for (int c : slice) {
        Narrowing& n = columns[c];
        if (n.known) continue;
        n.known = true;
        n.before = m_columnWidths[c];
        // Only a column measured as it stands can tell which of its cells wrap.
        const bool measured = c < static_cast<int>(m_extents.size()) &&
                              m_extents[c].size() == rowCount() && narrowable(c);
        n.least = measured ? std::min(n.before, NARROWEST_TEXT_COLUMN) : n.before;
    }
    // The slice's width when every column of text is at most cap wide.
    auto widthAt = [&](double cap) {
        double sum = 0;
        for (int c : slice)
            sum += std::max(columns[c].least, std::min(m_columnWidths[c], cap));
        return sum;
    };
    kwScreenDC screen;
    for (;;) {
        const bool fits = widthAt(0) <= width;
        if (!fits && !evenIfShort) return false;
        double cap = 0;
        if (fits) {
            double wide = 0;
            for (int c : slice)
                wide = std::max(wide, m_columnWidths[c]);
            // The widest cap that fits: the widest columns give up their width first.
            for (int i = 0; i < 60 && wide - cap > 1e-6; ++i) {
                const double middle = (cap + wide) / 2;
                (widthAt(middle) <= width ? cap : wide) = middle;
            }
        }
        // No word may be wider than its narrowed column holds within the text's
        // insets; a column with one takes that much, and the others give more.
        bool raised = false;
        for (int c : slice) {
            Narrowing& n = columns[c];
            const double target = std::max(n.least, std::min(m_columnWidths[c], cap));
            if (target >= n.before) continue;
            const int room = kwutils::mmToPx(target - 4, &screen, true);
            const int word = longestWordWiderThan(c, room, n, screen);
            if (word > room) {
                n.least = std::min(n.before, pxToMm(word, screen) + 4);
                raised = true;
            }
        }
        if (raised) continue;
        for (int c : slice)
            m_columnWidths[c] = std::max(columns[c].least, std::min(m_columnWidths[c], cap));
        return fits;
    }
}

std::vector<int> Table::leadsBefore(const TableColumnsSplit& slice, int column) const {
    std::vector<int> leads = slice.leads();
    bool keyed = false;
    for (int key : m_keys)
        if (key >= slice.columnStart() && key <= slice.columnEnd()) {
            keyed = true;
            if (key < column) leads.push_back(key);
        }
    if (!keyed && leads.empty() && slice.columnStart() < column)
        leads.push_back(slice.columnStart());
    return leads;
}

kwTableColumnsSplitArray Table::splitSlice(const TableColumnsSplit& slice, double width) const {
    const int first = slice.columnStart(), last = slice.columnEnd();
    // The slice's columns in runs that stay together: a group, or a column alone.
    std::vector<std::pair<int, int>> runs;
    for (int c = first; c <= last;) {
        int end = c;
        while (m_groups[c] != 0 && end < last && m_groups[end + 1] == m_groups[c])
            ++end;
        runs.emplace_back(c, end);
        c = end + 1;
    }
    // Slices of at most cap mm, filled in order, each after the first led by the
    // slice's key columns; one whose own first run makes it too wide stays so.
    auto split = [&](double cap) {
        kwTableColumnsSplitArray parts;
        int start = first;
        std::vector<int> leads = slice.leads();
        double sum = columnsWidth(leads);
        for (const auto& run : runs) {
            double runWidth = 0;
            for (int c = run.first; c <= run.second; ++c)
                runWidth += m_columnWidths[c];
            if (run.first > start && sum + runWidth > cap) {
                parts.emplace_back(start, run.first - 1, leads);
                start = run.first;
                leads = leadsBefore(slice, start);
                sum = columnsWidth(leads);
            }
            sum += runWidth;
        }
        parts.emplace_back(start, last, leads);
        return parts;
    };
    const size_t fewest = split(width).size();
    // The narrowest cap that still needs no more slices.
    double low = 0, high = width;
    for (int i = 0; i < 60 && high - low > 1e-6; ++i) {
        const double middle = (low + high) / 2;
        (split(middle).size() <= fewest ? high : low) = middle;
    }
    return split(high);
}

void Table::remeasureNarrowed(const std::vector<Narrowing>& columns) {
    std::vector<int> narrowed;
    for (int c = 0; c < m_columns; ++c)
        if (columns[c].known && m_columnWidths[c] < columns[c].before) narrowed.push_back(c);
    if (narrowed.empty()) return;
    if (!m_header.empty()) m_headerHeight = rowHeightOf(m_header);
    kwScreenDC screen;
    std::vector<double> limits;
    for (int c : narrowed)
        limits.push_back(kwutils::mmToPx(0.9 * m_columnWidths[c], &screen, true));
    for (size_t r = 0; r < rowCount(); ++r) {
        int lines = 1;
        for (size_t i = 0; i < narrowed.size(); ++i) {
            // A cell that still fits keeps a line a piece; one wider wraps, its lines
            // measured.
            const Extent& extent = m_extents[narrowed[i]][r];
            if (extent.widest <= limits[i])
                lines = std::max(lines, extent.pieces);
            else
                lines = std::max(lines, wideCellLines(cell(r, narrowed[i]),
                                                      m_columnWidths[narrowed[i]], screen));
        }
        double line = 0;
        RowReader reader(*this, r);
        for (Kept k; reader.next(k);)
            line = std::max(line, lineHeight(m_styles[k.style]));
        m_rowHeights[r] = std::max(m_rowHeights[r], lines * line);
    }
}

bool Table::fitsWhenNarrowed(double width) {
    const wxArrayDouble widths = m_columnWidths;
    std::vector<Narrowing> columns(m_columns);
    bool fits = true;
    for (const TableColumnsSplit& slice : m_columnsSplit) {
        const std::vector<int> own = columnsOf(slice);
        if (own.empty() || columnsWidth(own) <= width) continue;
        if (!narrowSlice(own, width, columns, false)) {
            fits = false;
            break;
        }
    }
    m_columnWidths = widths;
    return fits;
}

double Table::smallestPoints() const {
    double smallest = 0;
    auto take = [&](const TextStyle& style) {
        const double points = style.font().GetFractionalPointSize() / m_textScale;
        if (points > 0 && (smallest == 0 || points < smallest)) smallest = points;
    };
    for (const TableCell& cell : m_header)
        take(cell.style());
    for (const TextStyle& style : m_styles)
        take(style);
    return smallest;
}

void Table::setTextScale(double scale) {
    if (std::abs(scale - m_textScale) < 1e-9) return;
    scaleFonts(scale);
    for (int c = 0; c < m_columns; ++c)
        m_columnWidths[c] = (m_traits[c] & FIXED_WIDTH) ? m_fixedWidths[c] * scale : 0;
    refreshCellsSize();
}

void Table::scaleFonts(double scale) {
    const double factor = scale / m_textScale;
    // Cells that shared one font object share its scaled one, as every header cell and
    // the body's cells of the table's style do: a printout tells a font unchanged by its
    // object first. Each font as it was is kept until all are scaled, so that no object
    // of another font comes to stand where it stood.
    std::vector<std::pair<wxFont, wxFont>> done;
    auto scaled = [factor, &done](TextStyle style) {
        const wxFont& font = style.font();
        auto found = std::find_if(done.begin(), done.end(),
                                  [&font](const auto& pair) { return pair.first.IsSameAs(font); });
        if (found == done.end()) {
            wxFont smaller = font;
            smaller.SetFractionalPointSize(font.GetFractionalPointSize() * factor);
            done.emplace_back(font, smaller);
            found = done.end() - 1;
        }
        style.setFont(found->second);
        return style;
    };
    m_style = scaled(m_style);
    for (TextStyle& style : m_styles)
        style = scaled(style);
    for (TableCell& cell : m_header)
        cell.setStyle(scaled(cell.style()));
    m_textScale = scale;
}

struct Table::Fonts {
    TextStyle style;
    std::vector<TextStyle> styles;
    kwTableCellArray header;
    double scale;
};

Table::Fonts Table::fonts() const { return Fonts{m_style, m_styles, m_header, m_textScale}; }

void Table::setFonts(const Fonts& fonts) {
    m_style = fonts.style;
    m_styles = fonts.styles;
    m_header = fonts.header;
    m_textScale = fonts.scale;
}

bool Table::mayFitAt(double scale, double width) {
    if (m_widestCells.size() != static_cast<size_t>(m_columns)) return true;
    const Fonts before = fonts();
    const wxArrayDouble widths = m_columnWidths;
    std::vector<std::vector<Extent>> extents(m_extents.size());
    m_extents.swap(extents);
    scaleFonts(scale);
    // Each column as refreshCellsSize measures it, from its header and widest cells
    // alone: a column of text keeps their extents only, the others' being none.
    Measuring screen;
    for (int c = 0; c < m_columns; ++c) {
        const bool words = narrowable(c);
        if (words) m_extents[c].assign(rowCount(), Extent());
        double columnWidth = (m_traits[c] & FIXED_WIDTH) ? m_fixedWidths[c] * scale : 0;
        const bool measured = columnWidth == 0;
        if (measured && c < static_cast<int>(m_header.size()))
            columnWidth = screen.widthOf(
                screen.measure(m_header[c].value(), m_header[c].style().font(), false));
        for (uint32_t r : m_widestCells[c]) {
            const Kept k = kept(r, c);
            const CellExtent extent =
                k.length > 0 ? screen.measure(k.value(), m_styles[k.style].font(), words)
                             : CellExtent();
            if (measured) columnWidth = std::max(columnWidth, screen.widthOf(extent));
            if (words) m_extents[c][r] = Extent{extent.widest, extent.pieces, extent.word};
        }
        m_columnWidths[c] = columnWidth;
    }
    const bool may = fitsWhenNarrowed(width);
    setFonts(before);
    m_columnWidths = widths;
    m_extents.swap(extents);
    return may;
}

void Table::shrinkToFit(double width) {
    const double smallest = smallestPoints();
    const double now = smallest * m_textScale;
    // The sizes tried: SMALLEST_POINTS and every quarter point above it, below the
    // present size, which does not fit.
    const double step = 0.25;
    const int sizes = static_cast<int>(std::ceil((now - SMALLEST_POINTS) / step - 1e-9));
    if (smallest <= 0 || sizes <= 0) return;
    auto scaleOf = [&](int size) { return (SMALLEST_POINTS + size * step) / smallest; };
    // The table as it stands, to go back to when no smaller size helps; kept once the
    // first size is measured whole.
    std::unique_ptr<Fonts> fontsBefore;
    wxArrayDouble widths, heights;
    double header = 0;
    std::vector<std::vector<Extent>> extents;
    std::vector<std::vector<uint32_t>> widest;
    // The largest size that fits, tried from the largest down: a size that the widest
    // cells rule out is not measured whole, and the size found is measured once.
    for (int size = sizes - 1; size >= 0; --size) {
        if (!mayFitAt(scaleOf(size), width)) continue;
        if (!fontsBefore) {
            fontsBefore = std::make_unique<Fonts>(fonts());
            widths = m_columnWidths;
            heights = m_rowHeights;
            header = m_headerHeight;
            extents = m_extents;
            widest = m_widestCells;
        }
        setTextScale(scaleOf(size));
        if (fitsWhenNarrowed(width)) return;
    }
    if (!fontsBefore) return;
    setFonts(*fontsBefore);
    m_columnWidths = widths;
    m_rowHeights = heights;
    m_headerHeight = header;
    m_extents = extents;
    m_widestCells = widest;
}

void Table::fitToWidth(double width) {
    if (m_columns <= 0) return;
    if (!fitsWhenNarrowed(width)) shrinkToFit(width);
    std::vector<Narrowing> columns(m_columns);
    kwTableColumnsSplitArray slices;
    for (const TableColumnsSplit& slice : m_columnsSplit) {
        const std::vector<int> own = columnsOf(slice);
        if (own.empty() || columnsWidth(own) <= width || narrowSlice(own, width, columns, false)) {
            slices.push_back(slice);
            continue;
        }
        // Split as the columns are, so that no text wraps that need not; a slice
        // still too wide (one column, with its lead) narrows as far as it goes.
        for (const TableColumnsSplit& part : splitSlice(slice, width)) {
            const std::vector<int> printed = columnsOf(part);
            if (columnsWidth(printed) > width) narrowSlice(printed, width, columns, true);
            slices.push_back(part);
        }
    }
    m_columnsSplit = slices;
    remeasureNarrowed(columns);
}
