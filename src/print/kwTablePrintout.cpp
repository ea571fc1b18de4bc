#include "print/kwTablePrintout.h"

#include "print/kwTextWrap.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

void kwTablePrintout::drawCell(const TableCell& cell, wxDC* dc, double x, double y, double width,
                               double scale) {
    const wxString& value = cell.value();
    if (value.empty()) return;
    // Setting a font makes the context a new one of its own: only a change is set.
    const TextStyle& style = cell.style();
    if (!(dc->GetFont() == style.font())) dc->SetFont(style.font());
    if (dc->GetTextForeground() != style.fontColour()) dc->SetTextForeground(style.fontColour());
    if (dc->GetTextBackground() != style.backColour()) dc->SetTextBackground(style.backColour());
    const double limit = 0.9 * width * scale;
    auto drawLine = [&](const wxString& line, wxCoord tw) {
        double offset;
        if (cell.alignment() == wxTEXT_ALIGNMENT_LEFT)
            offset = 2 * scale;
        else if (cell.alignment() == wxTEXT_ALIGNMENT_RIGHT)
            offset = width * scale - tw - 2 * scale;
        else
            offset = (width * scale - tw) / 2;
        dc->DrawText(line, wxRound(x * scale + offset), wxRound(y));
    };
    // Most cells are one line that fits: measured once, drawn as measured (the
    // wrapping below would find the same single line).
    if (value.find('\n') == wxString::npos) {
        wxCoord tw = 0, th = 0;
        dc->GetTextExtent(value, &tw, &th);
        if (tw <= limit) {
            drawLine(value, tw);
            return;
        }
    }
    for (const wxString& line : kwTextWrap::lines(value, limit, *dc, kwTextWrap::AT_BLANKS)) {
        wxCoord tw = 0, th = 0;
        dc->GetTextExtent(line, &tw, &th);
        drawLine(line, tw);
        y += th;
    }
}

void kwTablePrintout::drawGrid(wxDC* dc, const Table& table, double x, double y,
                               const TableRowsPerPage& range, const std::vector<int>& columns,
                               double scale) {
    dc->SetPen(*wxBLACK_PEN);
    // The rules stand where the cells are drawn, at their exact widths.
    const int left = wxRound(x * scale);
    const int right = wxRound((x + table.columnsWidth(columns)) * scale);
    double running = table.headerHeight();
    dc->DrawLine(left, wxRound(y), right, wxRound(y));
    dc->DrawLine(left, wxRound(y + running * scale), right, wxRound(y + running * scale));
    for (int r = range.rowStart(); r <= range.rowEnd(); ++r) {
        running += table.rowHeight(r);
        dc->DrawLine(left, wxRound(y + running * scale), right, wxRound(y + running * scale));
    }
    const int bottom = wxRound(y + running * scale);
    dc->DrawLine(left, wxRound(y), left, bottom);
    double sum = x;
    for (int c : columns) {
        sum += table.columnWidth(c);
        dc->DrawLine(wxRound(sum * scale), wxRound(y), wxRound(sum * scale), bottom);
    }
}

double kwTablePrintout::tableLeft(double pageWidth, double width, int marginLeft, int marginRight) {
    const double centred = (pageWidth - width) / 2;
    return std::max<double>(marginLeft, std::min(centred, pageWidth - marginRight - width));
}

void kwTablePrintout::printTablePage(wxDC* dc, const Table& table, int page, bool multiLineCaption,
                                     double scale) {
    const int slices = table.numberOfColumnsSplit();
    if (!table.isValid() || slices == 0 || page < 1) return;
    const kwTableRowsPerPageArray& ranges = table.rowsPerPage();
    const int range = (page - 1) / slices;
    if (range >= static_cast<int>(ranges.size())) return;
    printTable(dc, table, ranges[range], table.sliceColumns((page - 1) % slices), page == 1,
               multiLineCaption, scale);
}

void kwTablePrintout::printTable(wxDC* dc, const Table& table, const TableRowsPerPage& range,
                                 const std::vector<int>& columns, bool caption,
                                 bool multiLineCaption, double s) {
    int pageW = 0, pageH = 0;
    GetPageSizeMM(&pageW, &pageH);
    const double y0 = s * m_marginTop;
    wxCoord cw = 0, ch = 0;
    const TableTitle title = table.tableTitle();
    if (caption && title.isValid()) {
        const TextStyle style = title.style();
        dc->SetFont(style.font());
        dc->SetTextForeground(style.fontColour());
        dc->SetTextBackground(style.backColour());
        if (multiLineCaption)
            dc->GetMultiLineTextExtent(title.title(), &cw, &ch);
        else
            dc->GetTextExtent(title.title(), &cw, &ch);
        double x;
        if (title.alignment() == wxTEXT_ALIGNMENT_LEFT)
            x = m_marginLeft * s;
        else if (title.alignment() == wxTEXT_ALIGNMENT_RIGHT)
            x = (pageW - m_marginRight) * s - cw;
        else
            x = ((pageW - m_marginLeft - m_marginRight) / 2.0 + m_marginLeft) * s - cw / 2.0;
        dc->DrawText(title.title(), static_cast<int>(x), static_cast<int>(y0));
    }
    const double yT = y0 + ch;
    const double x0 = tableLeft(pageW, table.columnsWidth(columns), m_marginLeft, m_marginRight);
    const kwTableCellArray& header = table.header();
    double x = x0;
    for (int c : columns) {
        if (c >= static_cast<int>(header.size())) break;
        drawCell(header[c], dc, x, yT, table.columnWidth(c), s);
        x += table.columnWidth(c);
    }
    double y = yT + table.headerHeight() * s;
    for (int r = range.rowStart(); r <= range.rowEnd(); ++r) {
        const int cells = static_cast<int>(table.cellCount(r));
        x = x0;
        for (int c : columns) {
            if (c >= cells) break;
            drawCell(table.cell(r, c), dc, x, y, table.columnWidth(c), s);
            x += table.columnWidth(c);
        }
        y += table.rowHeight(r) * s;
    }
    drawGrid(dc, table, x0, yT, range, columns, s);
}

bool kwTablePrintout::printWith(int page, const std::function<void(wxDC*)>& content) {
    wxDC* dc = pageDC();
    if (!dc) return false;
    drawHeader(dc, m_pxPerMm);
    content(dc);
    drawFooter(page, dc, m_pxPerMm);
    return true;
}
