// A ruled table for the book prints: a caption, a header row, body rows, the
// width of every column and the height of every row in millimetres, the rows of
// each page and the column slices of a wide table. It measures its cells on the
// screen: a column sized 0 takes its widest cell, a row is as tall as its most
// wrapped cell. Filled, then measured (refreshCellsSize), then paginated.
//
// A table wider than its page is fitted to it (fitToWidth): the columns of text
// are narrowed, their texts wrapping; where that is not enough its text is set
// smaller, down to SMALLEST_POINTS; and where even that is not enough the
// columns are split into slices that each fit, each repeating the columns that
// tell the rows apart. Amounts, in right-aligned cells, are never narrowed.
//
// A cell's lines come from one wrapping of its text on the screen context
// (cellLineTexts): its row is as tall as that wrapping's lines, and the print draws
// those very lines on whatever context it prints on.
//
// A book's table holds every entry of the year, so the body keeps its cells
// compact: one after another in one buffer, each its text's length (one byte
// for a text under 64 bytes), its alignment and the index of its style among
// the few the table has seen when they differ from the cell before it in the
// row (a byte), then its text in UTF-8. A row is found by where its cells
// start. A table thus needs the bytes of its texts plus a byte or two a cell
// and 12 bytes a row; measured, it keeps 12 bytes more for each cell of its
// columns of text, and the rows of each column's few widest cells, which fitting
// to the page reads.
#pragma once

#include "print/TableCell.h"
#include "print/kwTextWrap.h"

#include <wx/dynarray.h>

#include <cstdint>
#include <string>
#include <vector>

class wxDC;

class Table {
public:
    // The invalid table: no column count, nothing of it is drawn.
    Table();
    explicit Table(int columns);

    bool isValid() const { return m_columns != -1; }
    int columns() const { return m_columns; }
    // A new count empties the table (caption, header, rows, widths, slices).
    void setColumns(int columns);
    TableTitle tableTitle() const { return m_title; }
    void setTableTitle(const TableTitle& title);
    TextStyle style() const { return m_style; }
    // The style of cells added from now on.
    void setStyle(const TextStyle& style) { m_style = style; }

    // The caption and every cell keep their text as the print draws it: each character no
    // text may hold (kwutils::isForbiddenChar), which cairo would refuse, a blank.
    void addCellToHeader(const wxString& value);
    void addRow();
    // A row must exist (addRow first).
    void addCell(const wxString& value);
    void addCell(const wxString& value, wxTextAttrAlignment alignment);
    void addCell(const wxString& value, wxTextAttrAlignment alignment, const TextStyle& style);
    // A fixed width (mm) that measuring leaves alone.
    void setColumnWidth(unsigned long column, int width);
    // The columns that tell the rows apart (the date and the document number): a slice
    // split off a slice too wide for its page leads with those of them that lie before
    // it in that slice. Without them a split slice leads with its first column.
    void setKeyColumns(const std::vector<int>& columns);
    const std::vector<int>& keyColumns() const { return m_keys; }
    // Columns first..last (inclusive) are never split apart: a rate's base and its VAT.
    void keepTogether(int first, int last);

    // Column widths, then header and row heights: one measurement of each cell
    // that has text, on one screen context.
    void refreshCellsSize();
    void calculateColumnWidth(unsigned long column);
    void calculateHeaderHeight();
    void calculateRowHeight(unsigned long row);
    // The width (mm) the cell's widest line needs, with 2 mm on each side.
    double calculateCellWidth(const TableCell& cell) const;
    // One line of the cell's font, mm.
    double calculateCellHeight(const TableCell& cell) const;
    static double lineHeight(const TextStyle& style);
    // The caption's height above the header row (mm): a line of its font a line of text.
    double captionHeight() const;
    // How far the text is set from the size it was filled in (1: as filled).
    double textScale() const { return m_textScale; }
    // Lines of the row's most wrapped cell, at least 1.
    int numberOfWrappedLines(const kwTableCellArray& cells) const;

    // Splits the rows into pages of pageHeight - top - bottom mm; the caption
    // counts on the first page, the header row on every page. A row that does not
    // fit what is left of a page opens the next page; one taller than a page holds
    // is split between its lines instead: the lines that fit stay on the page, the
    // rest go on at the top of the next page (and the next, as far as it runs).
    // Replaces the page ranges of an earlier run.
    void calculatePages(double top, int bottom, int pageHeight);
    // The height (mm) of one of the row's lines, that of its largest font: the row is
    // as tall as its most wrapped cell's lines at this height.
    double rowLineHeight(unsigned long row) const;
    // The height (mm) of what the page of range prints of the row: the whole row, or the
    // lines of it the page holds.
    double partHeight(const TableRowsPerPage& range, int row) const;
    // Printed pages: page ranges times column slices.
    int pages() const;
    int pagesWithoutSplit() const { return static_cast<int>(m_rowsPerPage.size()); }
    const kwTableRowsPerPageArray& rowsPerPage() const { return m_rowsPerPage; }
    const kwTableColumnsSplitArray& columnsSplit() const { return m_columnsSplit; }
    void setColumnsSplit(const kwTableColumnsSplitArray& split) { m_columnsSplit = split; }
    int numberOfColumnsSplit() const { return static_cast<int>(m_columnsSplit.size()); }
    // Sum of the column widths, each rounded to whole mm first.
    int tableWidth() const;
    int tableWidthForSplit(unsigned long slice) const;
    // The columns a slice prints, in order: its lead column, then its own.
    std::vector<int> sliceColumns(unsigned long slice) const;
    std::vector<int> columnsOf(const TableColumnsSplit& slice) const;
    // The width the columns take on paper (mm), unrounded.
    double columnsWidth(const std::vector<int>& columns) const;
    double sliceWidth(unsigned long slice) const { return columnsWidth(sliceColumns(slice)); }
    // The widest slice on paper (mm).
    double widestSlice() const;

    // Makes every slice at most width mm wide: a slice too wide has its columns of
    // text narrowed, widest first, down to their longest word and never below
    // 20 mm (texts wrap, amounts never do); when that is not enough for every slice,
    // the whole table's text is set smaller, to the largest size in quarter points
    // down to SMALLEST_POINTS at which narrowing is enough; failing that, the text
    // keeps its size and a slice too wide has its columns split, as they are and
    // never inside columns kept together, into the fewest slices that fit, the widest
    // of them as narrow as it can be, each after the first led by the slice's key
    // columns. A slice that cannot fit even so is narrowed as far as it goes. The row
    // heights follow the narrowed columns. Measures again only the cells that the
    // narrowing makes wrap; setting the text smaller measures, at each size it tries
    // from the largest down, the header and the cells that were widest or held the
    // widest words, and the whole table only where those leave the size a chance.
    void fitToWidth(double width);
    // The smallest size fitting sets a table's text to before splitting it (points).
    static constexpr double SMALLEST_POINTS = 7;

    const kwTableCellArray& header() const { return m_header; }
    size_t rowCount() const { return m_rowStarts.size(); }
    // Cells of the body row (throws std::out_of_range past the rows).
    size_t cellCount(unsigned long row) const;
    // One cell of a body row, as it was added (throws std::out_of_range past it).
    TableCell cell(unsigned long row, unsigned long column) const;
    // The text of one cell of a body row (throws std::out_of_range past it).
    wxString cellText(unsigned long row, unsigned long column) const;
    // The cells of a body row as they were added.
    kwTableCellArray cells(unsigned long row) const;
    // Bytes the body keeps for its cells, their texts and its rows.
    size_t bodyBytes() const;
    // Bytes of the body's texts alone (UTF-8).
    size_t textBytes() const { return m_textBytes; }
    const wxArrayDouble& columsWidth() const { return m_columnWidths; }
    const wxArrayDouble& rowsHeight() const { return m_rowHeights; }
    double columnWidth(unsigned long column) const;
    double rowHeight(unsigned long row) const;
    double headerHeight() const { return m_headerHeight; }

    // How a cell's text breaks into lines: at blanks, and a word wider than its column
    // inside itself.
    static constexpr kwTextWrap::Breaks BREAKS = kwTextWrap::AT_BLANKS_BREAKING_WORDS;
    // How many lines the cell's text takes in a column width mm wide.
    static int cellLines(const TableCell& cell, double width, wxDC& screen);
    // The same for a cell whose text was measured wider than the column holds: a text
    // of one line is not measured whole again.
    static int wideCellLines(const TableCell& cell, double width, wxDC& screen);
    // The lines themselves, as cellLines counts them: what the print draws in the cell.
    static wxArrayString cellLineTexts(const TableCell& cell, double width, wxDC& screen);
    // The width (mm) a line may take when drawn in a column width mm wide: the
    // measured limit of the wrapping, or less in a narrow column, so that the line keeps
    // clear of the column's rules.
    static double drawnLineRoom(double width);

private:
    // A body cell as the body keeps it: its text's bytes in the body, its alignment and its
    // style's index.
    struct Kept {
        const char* text = nullptr;
        size_t length = 0;
        unsigned style = 0;
        unsigned alignment = 0;
        wxString value() const;
    };
    class RowReader;

    // What fitting to a width knows of one column.
    struct Narrowing;
    // A body cell's text as measuring found it: its widest piece and its widest word
    // (screen pixels), and its pieces between line feeds.
    struct Extent {
        int widest = 0;
        int pieces = 0;
        int word = 0;
    };

    // Column kinds gathered while filling, one set of bits per column.
    enum Trait : uint8_t { RIGHT_ALIGNED = 1, HAS_BLANKS = 2, FIXED_WIDTH = 4 };

    // Whether the column is of text that may wrap in a narrower column: no
    // right-aligned cell, and a blank somewhere or a width fixed by the print.
    bool narrowable(int column) const;
    // Narrows the slice's columns of text so that it fits width, widest first; when
    // even their narrowest does not fit, false and nothing changed, unless evenIfShort.
    bool narrowSlice(const std::vector<int>& slice, double width, std::vector<Narrowing>& columns,
                     bool evenIfShort);
    // The longest word, in screen pixels, of the column's cells that are wider than
    // room pixels (the others' words fit room), and of its header (measured once).
    int longestWordWiderThan(int column, int room, Narrowing& narrowing, wxDC& screen) const;
    // The fewest slices of the slice's columns that each fit width.
    kwTableColumnsSplitArray splitSlice(const TableColumnsSplit& slice, double width) const;
    // The leads of a slice split off the slice at column: the slice's own leads and its
    // key columns before column; without either, the slice's first column.
    std::vector<int> leadsBefore(const TableColumnsSplit& slice, int column) const;
    // Whether every slice fits width once its columns of text are narrowed; the widths
    // stay as they are.
    bool fitsWhenNarrowed(double width);
    // Sets the text smaller where that makes every slice fit width (see fitToWidth).
    void shrinkToFit(double width);
    // Whether every slice may fit width with the text at scale, judged by the header and
    // the widest cells of each column (m_widestCells) measured at that size alone; the
    // table stays as it is. False is certain: the other cells can only make a column
    // wider or a word that must not wrap longer.
    bool mayFitAt(double scale, double width);
    // The fonts of the header, the body and the cells added from now on, with their scale.
    struct Fonts;
    Fonts fonts() const;
    void setFonts(const Fonts& fonts);
    // Sets every font scale times its size as filled, fixed widths with them, and
    // measures the table again.
    void setTextScale(double scale);
    // Sets every font scale times its size as filled, and nothing else.
    void scaleFonts(double scale);
    // The smallest point size of the header's and the body's fonts as filled.
    double smallestPoints() const;
    void remeasureNarrowed(const std::vector<Narrowing>& columns);
    double rowHeightOf(const kwTableCellArray& cells) const;
    double rowHeightOf(const kwTableCellArray& cells, int lines) const;
    uint16_t styleIndex(const TextStyle& style);
    size_t rowEnd(unsigned long row) const;
    Kept kept(unsigned long row, unsigned long column) const;
    TableCell cellOf(const Kept& kept) const;

    TextStyle m_style;
    int m_columns = -1;
    TableTitle m_title;
    kwTableCellArray m_header;
    // The body's cells, row after row, as the head of this file describes them.
    std::string m_body;
    size_t m_textBytes = 0;
    // Where in m_body each body row's first cell starts.
    std::vector<uint32_t> m_rowStarts;
    // The column the next cell of the last row goes to.
    unsigned m_nextColumn = 0;
    std::vector<uint8_t> m_traits;
    // The widths the print fixed (mm, as given), 0 for a measured column.
    std::vector<double> m_fixedWidths;
    std::vector<int> m_keys;
    // Of each column, the group of columns it is kept together with (0: none).
    std::vector<int> m_groups;
    double m_textScale = 1;
    // Of each narrowable column, the extent of every body cell, kept from measuring
    // for fitting to a width; empty for the other columns.
    std::vector<std::vector<Extent>> m_extents;
    // Of each column, the rows of its widest cells and of the cells with its widest words
    // as measuring last found them: what decides how wide it is and how far it narrows,
    // at another size of the text as well.
    std::vector<std::vector<uint32_t>> m_widestCells;
    // The alignment and style of the cell last added to the last row.
    unsigned m_lastAlignment = 0;
    unsigned m_lastStyleOfRow = 0;
    std::vector<TextStyle> m_styles;
    size_t m_lastStyle = 0;
    kwTableRowsPerPageArray m_rowsPerPage;
    kwTableColumnsSplitArray m_columnsSplit;
    wxArrayDouble m_columnWidths;
    wxArrayDouble m_rowHeights;
    double m_headerHeight = 0;
};

using kwTableArray = std::vector<Table>;
