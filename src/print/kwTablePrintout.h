// What the table printouts draw alike: the caption, the header row repeated on
// every page, the body rows of the page and the grid of black lines, for the
// columns of one slice. The table is centred on the page width.
#pragma once

#include "print/Table.h"
#include "print/kwPrint.h"

#include <functional>

class kwTablePrintout : public kwPrint {
public:
    explicit kwTablePrintout(const wxString& title) : kwPrint(title) {}

    // One cell: x and width in mm, y in logical units.
    void drawCell(const TableCell& cell, wxDC* dc, double x, double y, double width, double scale);

protected:
    // Draws the part of a page: the rows of range and the columns first .. last.
    // With caption the table's caption goes above it (its full multi-line extent
    // when multiLineCaption).
    void printTable(wxDC* dc, const Table& table, const TableRowsPerPage& range, int first,
                    int last, int tableWidth, bool caption, bool multiLineCaption, double scale);
    // The grid of one page: x in mm, y in logical units.
    void drawGrid(wxDC* dc, const Table& table, double x, double y, const TableRowsPerPage& range,
                  int first, int last, double scale);
    // Header, page content, footer; false with a logged error without a usable context.
    bool printWith(int page, const std::function<void(wxDC*)>& content);
};
