#include "print/kwTablePrintout.h"

#include "print/kwScreenDC.h"
#include "print/kwTextLayout.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

wxDC& kwTablePrintout::measuring() {
    if (!m_measuring) m_measuring = std::make_unique<kwScreenDC>();
    return *m_measuring;
}

void kwTablePrintout::drawCell(const TableCell& cell, wxDC* dc, double x, double y, double width,
                               double scale, bool wrapped, int firstLine, int lastLine) {
    const wxString& value = cell.value();
    if (value.empty()) return;
    // Setting a font makes the context a new one of its own: only a change is set. The
    // toolkit's comparison of two font objects measures both on a screen context, which
    // for every cell costs more than drawing it; their Pango descriptions tell as much.
    const TextStyle& style = cell.style();
    if (!kwTextLayout::sameFont(dc->GetFont(), style.font())) dc->SetFont(style.font());
    if (dc->GetTextForeground() != style.fontColour()) dc->SetTextForeground(style.fontColour());
    if (dc->GetTextBackground() != style.backColour()) dc->SetTextBackground(style.backColour());
    const double room = Table::drawnLineRoom(width) * scale;
    auto drawLine = [&](const wxString& line, double top) {
        wxCoord tw = 0, th = 0;
        dc->GetTextExtent(line, &tw, &th);
        // A printer may measure a line a little wider than the screen it was wrapped
        // on: drawn that much narrower, it stays clear of the column's rules.
        const bool narrowed = tw > room && tw > 0;
        if (narrowed) {
            dc->SetFont(style.font().Scaled(static_cast<float>(room / tw)));
            tw = static_cast<wxCoord>(room);
        }
        double offset;
        if (cell.alignment() == wxTEXT_ALIGNMENT_LEFT)
            offset = 2 * scale;
        else if (cell.alignment() == wxTEXT_ALIGNMENT_RIGHT)
            offset = width * scale - tw - 2 * scale;
        else
            offset = (width * scale - tw) / 2;
        dc->DrawText(line, wxRound(x * scale + offset), wxRound(top));
        if (narrowed) dc->SetFont(style.font());
    };
    // A cell of a row of one line is its text on one line, as its row was measured.
    if (!wrapped && value.find('\n') == wxString::npos) {
        if (firstLine <= 0) drawLine(value, y);
        return;
    }
    // The lines its row's height was counted from, each a line of its font under the
    // one before: none reaches below the row.
    const double step = Table::lineHeight(style) * scale;
    const wxArrayString lines = Table::cellLineTexts(cell, width, measuring());
    const int end = lastLine < 0 ? static_cast<int>(lines.size())
                                 : std::min(lastLine + 1, static_cast<int>(lines.size()));
    for (int i = std::max(firstLine, 0); i < end; ++i) {
        drawLine(lines[i], y);
        y += step;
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
        running += table.partHeight(range, r);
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
    // Below the header, as the pages were counted.
    const double y0 = s * (m_marginTop + header().growthMm);
    double yT = y0;
    const TableTitle title = table.tableTitle();
    if (caption && title.isValid()) {
        const TextStyle style = title.style();
        dc->SetFont(style.font());
        dc->SetTextForeground(style.fontColour());
        dc->SetTextBackground(style.backColour());
        const wxArrayString lines = wxSplit(title.title(), '\n', '\0');
        wxCoord cw = 0, ch = 0;
        if (multiLineCaption)
            dc->GetMultiLineTextExtent(title.title(), &cw, &ch);
        else
            dc->GetTextExtent(lines.empty() ? wxString() : lines[0], &cw, &ch);
        double x;
        if (title.alignment() == wxTEXT_ALIGNMENT_LEFT)
            x = m_marginLeft * s;
        else if (title.alignment() == wxTEXT_ALIGNMENT_RIGHT)
            x = (pageW - m_marginRight) * s - cw;
        else
            x = ((pageW - m_marginLeft - m_marginRight) / 2.0 + m_marginLeft) * s - cw / 2.0;
        // A line of the caption's font a line, as the pages were counted.
        const double step = Table::lineHeight(style) * s;
        for (size_t i = 0; i < lines.size(); ++i)
            dc->DrawText(lines[i], static_cast<int>(x), static_cast<int>(y0 + i * step));
        yT = y0 + table.captionHeight() * s;
    }
    const double x0 = tableLeft(pageW, table.columnsWidth(columns), m_marginLeft, m_marginRight);
    const kwTableCellArray& header = table.header();
    double x = x0;
    // Whether a cell of a row this tall may take more than one line.
    auto wraps = [](double height, const TableCell& cell) {
        return height >= 1.5 * Table::lineHeight(cell.style());
    };
    for (int c : columns) {
        if (c >= static_cast<int>(header.size())) break;
        drawCell(header[c], dc, x, yT, table.columnWidth(c), s,
                 wraps(table.headerHeight(), header[c]));
        x += table.columnWidth(c);
    }
    double y = yT + table.headerHeight() * s;
    for (int r = range.rowStart(); r <= range.rowEnd(); ++r) {
        const int cells = static_cast<int>(table.cellCount(r));
        x = x0;
        for (int c : columns) {
            if (c >= cells) break;
            const TableCell cell = table.cell(r, c);
            drawCell(cell, dc, x, y, table.columnWidth(c), s, wraps(table.rowHeight(r), cell),
                     range.firstLineOf(r), range.lastLineOf(r));
            x += table.columnWidth(c);
        }
        y += table.partHeight(range, r) * s;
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
