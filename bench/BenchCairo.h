// Cairo drawing the benches measure the program's prints against: the floor any PDF path pays.
#pragma once

#include "print/Table.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <string>
#include <vector>

// Millimetres in the PDF's points.
constexpr double BENCH_MM = 72 / 25.4;

// One page's rows of the table at left/top (mm): the text of each cell of the slice's
// columns and a rule above each row.
inline void benchCairoRows(cairo_t* cr, const Table& table, const TableRowsPerPage& range,
                           int slice, double left, double top) {
    const double mm = BENCH_MM;
    const std::vector<int> columns = table.sliceColumns(slice);
    double y = top * mm;
    for (int r = range.rowStart(); r <= range.rowEnd(); ++r) {
        double x = left * mm;
        const int cells = static_cast<int>(table.cellCount(r));
        for (int c : columns) {
            if (c >= cells) break;
            cairo_move_to(cr, x + 2 * mm, y + 3 * mm);
            cairo_show_text(cr, table.cellText(r, c).utf8_str());
            x += table.columnWidth(c) * mm;
        }
        cairo_move_to(cr, left * mm, y);
        cairo_line_to(cr, x, y);
        cairo_stroke(cr);
        y += table.rowHeight(r) * mm;
    }
}

// An A4 PDF at path, drawn by draw(cairo_t*) in DejaVu Sans.
template <typename Draw> void benchCairoPdf(const std::string& path, Draw&& draw) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 595.2756, 841.8898);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}
