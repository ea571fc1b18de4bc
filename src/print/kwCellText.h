// How a cell of a document's table row sets its text: the lines it draws, measured
// on the screen as the row's height counts them, and the font it draws them in. A
// number is never broken inside: too wide for its cell, it is set smaller, and only
// below a size still easily read does it break, between its digit groups (a run of
// digits without groups where it grows too wide). Drawn on any device, every line ends
// inside its cell.
#pragma once

#include "print/kwTextWrap.h"

#include <wx/arrstr.h>
#include <wx/font.h>

class kwCellText {
public:
    // The smallest size a number is set at before it breaks between its digit groups
    // (points): the largest amount a document's fields take (thirteen whole digits) fits
    // the narrowest amount column of the invoices at it.
    static constexpr double SMALLEST_NUMBER_POINTS = 5;
    // The distance a line drawn at the left or right of its cell keeps from the cell's
    // edge (mm).
    static constexpr double INSET_MM = kwTextWrap::INSET_MM;

    // Whether the text is a number as the program writes it: an optional sign, digits
    // whose thousands no-break spaces may set apart, decimals after a decimal comma and a
    // unit written right after them ("-1 288 759,50", "12 345,678m3", "21%", "+10,000").
    static bool isNumber(const wxString& text);
    // The width (mm) a line of text in a cell widthMm wide may take: 90 % of the cell, and
    // no more than the cell leaves beside the inset a left or right aligned line is drawn at.
    static double lineLimit(int widthMm, int alignment);
    // The least distance a number keeps from a rule where no inset keeps it (mm): set to
    // fill its cell, it would touch the rules.
    static constexpr double EDGE_MM = 0.5;
    // The width (mm) a number may take on its line: what the cell leaves beside that inset
    // and that distance.
    static double numberLimit(int widthMm, int alignment);

    struct Set {
        wxArrayString lines;
        // The lines the row's height counts: a line more than drawn where a text broken at
        // every letter breaks on its last one, as a row has always counted them.
        int counted = 0;
        wxFont font;
        // How far below the row's top the first line stands (mm): a number set smaller
        // stands on the baseline of the row's first line.
        double topMm = 0;
    };
    // The cell's text as the row sets it in the font, its lines broken as mode breaks them.
    static Set set(const wxString& value, int widthMm, int alignment, const wxFont& font,
                   kwTextWrap::Breaks mode);

    // Draws one line of a cell whose left edge is x and whose right edge (its rule) is right
    // (logical units), at yMm, aligned as kwTextWrap::drawLine aligns it; a line the device
    // measures wider than the cell leaves it is drawn smaller, to end inside the cell. The
    // context's font is the line's and stays so.
    static void drawLine(wxDC& dc, const wxString& line, int x, int right, double yMm,
                         double widthMm, int alignment, double scale);
};
