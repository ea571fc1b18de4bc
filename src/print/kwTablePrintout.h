// What the table printouts draw alike: the caption, the header row repeated on
// every page, the body rows of the page and the grid of black lines, for the
// columns of one slice. The table is centred on the page width as far as the
// margins allow.
#pragma once

#include "print/Table.h"
#include "print/kwPrint.h"
#include "print/kwScreenDC.h"

#include <functional>
#include <memory>
#include <vector>

class kwTablePrintout : public kwPrint {
public:
    explicit kwTablePrintout(const wxString& title) : kwPrint(title) {}

    // One cell: x and width in mm, y in logical units. A cell of a row of one line
    // (not wrapped) is drawn as its text; any other as the lines Table::cellLineTexts
    // gives, one line height of its font apart: those from firstLine to lastLine (-1:
    // to its last), the first at y, where a row split between pages goes on.
    void drawCell(const TableCell& cell, wxDC* dc, double x, double y, double width, double scale,
                  bool wrapped, int firstLine = 0, int lastLine = -1);

    // Where a table width mm wide starts on a page pageWidth mm wide: centred on
    // the page, but never past a margin while it fits between them.
    static double tableLeft(double pageWidth, double width, int marginLeft, int marginRight);

protected:
    // Draws page `page` (from 1) of the table: slice (page - 1) mod S of row range
    // (page - 1) div S, so every slice of the first rows comes before the next
    // rows; the caption on its first page.
    void printTablePage(wxDC* dc, const Table& table, int page, bool multiLineCaption,
                        double scale);
    // Draws the part of a page: the rows of range and the columns given, in order.
    // With caption the table's caption goes above it (its full multi-line extent
    // when multiLineCaption).
    void printTable(wxDC* dc, const Table& table, const TableRowsPerPage& range,
                    const std::vector<int>& columns, bool caption, bool multiLineCaption,
                    double scale);
    // The grid of one page: x in mm, y in logical units.
    void drawGrid(wxDC* dc, const Table& table, double x, double y, const TableRowsPerPage& range,
                  const std::vector<int>& columns, double scale);
    // Header, page content, footer; false with a logged error without a usable context.
    bool printWith(int page, const std::function<void(wxDC*)>& content);

private:
    // The screen context the cells' lines are wrapped on, as their rows were measured.
    wxDC& measuring();
    std::unique_ptr<kwScreenDC> m_measuring;
};
