// Cairo drawing the benches measure the program's prints against: the floor any PDF path pays.
#pragma once

#include "kwutils.h"
#include "print/Table.h"
#include "print/kwScreenDC.h"
#include "print/kwTextWrap.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// Millimetres in the PDF's points.
constexpr double BENCH_MM = 72 / 25.4;

// The lines of every body cell that takes more than one, as the table's measuring
// breaks them (as many as the print draws), found before the drawing is timed: the
// floor draws each line as the print must, but lays nothing out.
class BenchLines {
public:
    explicit BenchLines(const Table& table) {
        kwScreenDC screen;
        const double oneLine = Table::lineHeight(table.style());
        for (size_t r = 0; r < table.rowCount(); ++r) {
            if (table.rowHeight(r) < 1.5 * oneLine) continue;
            const kwTableCellArray cells = table.cells(r);
            for (size_t c = 0; c < cells.size(); ++c) {
                if (cells[c].value().empty()) continue;
                const wxArrayString lines =
                    Table::cellLineTexts(cells[c], table.columnWidth(c), screen);
                if (lines.size() < 2) continue;
                if (m_rows.size() <= r) m_rows.resize(r + 1);
                m_rows[r] = true;
                std::vector<std::string>& kept = m_lines[key(r, c)];
                for (const wxString& line : lines)
                    kept.push_back(line.utf8_string());
            }
        }
    }
    // The lines of the cell, or null for one of a single line.
    const std::vector<std::string>* of(size_t row, size_t column) const {
        if (row >= m_rows.size() || !m_rows[row]) return nullptr;
        const auto found = m_lines.find(key(row, column));
        return found == m_lines.end() ? nullptr : &found->second;
    }

private:
    static uint64_t key(size_t row, size_t column) { return uint64_t(row) << 16 | column; }
    // Whether the row has a cell of several lines.
    std::vector<bool> m_rows;
    std::unordered_map<uint64_t, std::vector<std::string>> m_lines;
};

// One page's rows of the table at left/top (mm): the text of each cell of the slice's
// columns, each line of a cell of several (lines) one line height under the other, and
// a rule above each row.
inline void benchCairoRows(cairo_t* cr, const Table& table, const TableRowsPerPage& range,
                           int slice, double left, double top, const BenchLines* lines = nullptr) {
    const double mm = BENCH_MM;
    const double line = Table::lineHeight(table.style()) * mm;
    const std::vector<int> columns = table.sliceColumns(slice);
    double y = top * mm;
    for (int r = range.rowStart(); r <= range.rowEnd(); ++r) {
        double x = left * mm;
        const int cells = static_cast<int>(table.cellCount(r));
        for (int c : columns) {
            if (c >= cells) break;
            const std::vector<std::string>* wrapped = lines ? lines->of(r, c) : nullptr;
            if (wrapped) {
                double lineY = y + 3 * mm;
                for (const std::string& text : *wrapped) {
                    cairo_move_to(cr, x + 2 * mm, lineY);
                    cairo_show_text(cr, text.c_str());
                    lineY += line;
                }
            } else {
                cairo_move_to(cr, x + 2 * mm, y + 3 * mm);
                cairo_show_text(cr, table.cellText(r, c).utf8_str());
            }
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
