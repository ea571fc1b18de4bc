/*
 * Measures, splits, draws and saves to XML one row of cells whose text kwCellText wraps. height,
 * splitOff and DrawToDC each wrap every cell again with the row font and BREAKS, so the lines
 * measured, the lines kept by a split and the lines drawn are the same. A split tries line counts
 * from the most that fit downwards until the top part measures within the given height. It then
 * keeps the top part in this row and returns the rest as a copy. Measuring, splitting and drawing
 * first check that values, widths and alignments have one entry per cell.
 */
#include "print/TableRowElement.h"

#include "print/kwCellText.h"
#include "print/kwTextWrap.h"
#include "print/kwXml.h"

#include <wx/dc.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cmath>

TableRowElement::TableRowElement()
    : m_style(TextStyle::plain(8)), m_borderStyle(LineStyle::plain()) {}

TableRowElement::TableRowElement(int page, const wxArrayString& value, wxPoint pos,
                                 wxArrayInt width)
    : TableRowElement(page, value, pos, width, wxArrayInt()) {
    // Delegates with no alignments, then gives each value a left alignment, so the row is well
    // formed as soon as the widths match the values.
    m_alignment.assign(m_value.size(), wxTEXT_ALIGNMENT_LEFT);
}

TableRowElement::TableRowElement(int page, const wxArrayString& value, wxPoint pos,
                                 wxArrayInt width, wxArrayInt alignment)
    : TableRowElement(page, value, pos, width, alignment, TextStyle::plain(8)) {}

TableRowElement::TableRowElement(int page, const wxArrayString& value, wxPoint pos,
                                 wxArrayInt width, wxArrayInt alignment, TextStyle style)
    : Element(page), m_value(value), m_pos(pos), m_width(width), m_alignment(alignment),
      m_style(style), m_borderStyle(LineStyle::plain()) {}

wxString TableRowElement::cellValue(unsigned long i) const {
    return i < m_value.size() ? m_value[i] : wxString();
}
void TableRowElement::setCellValue(unsigned long i, const wxString& value) {
    if (i < m_value.size()) m_value[i] = value;
}
int TableRowElement::cellWidth(unsigned long i) const {
    return i < m_width.size() ? m_width[i] : 0;
}
void TableRowElement::setCellWidth(unsigned long i, int width) {
    if (i < m_width.size()) m_width[i] = width;
}
wxTextAttrAlignment TableRowElement::cellAlignment(unsigned long i) const {
    // Alignments are stored as ints, so they are cast back to the enum.
    return i < m_alignment.size() ? static_cast<wxTextAttrAlignment>(m_alignment[i])
                                  : wxTEXT_ALIGNMENT_LEFT;
}
void TableRowElement::setCellAlignment(unsigned long i, wxTextAttrAlignment alignment) {
    if (i < m_alignment.size()) m_alignment[i] = alignment;
}

bool TableRowElement::isWellFormed() const {
    return m_width.size() == m_value.size() && m_alignment.size() == m_value.size();
}

void TableRowElement::deleteCell(unsigned long i) {
    // An unequal row is left unchanged: removing index i from a shorter list would go past its
    // end.
    if (i >= m_value.size() || !isWellFormed()) return;
    m_value.RemoveAt(i);
    m_width.RemoveAt(i);
    m_alignment.RemoveAt(i);
}

// Sum of the cell widths in mm; a row with no cells gives 0.
int TableRowElement::totalWidth() const {
    int sum = 0;
    for (int w : m_width)
        sum += w;
    return sum;
}

wxString TableRowElement::fontString() const { return wxToString(m_style.font()); }

int TableRowElement::height(bool inPixels) const {
    if (!isWellFormed()) return 0;
    // The tallest cell, its lines in its own font (a number may be set smaller); at least
    // one line of the row's font.
    const double rowLine = kwTextWrap::lineHeight(m_style.font(), inPixels);
    // The drawn height is only weighed in mm; in pixels it stays 0 and only the counted lines
    // decide.
    const double rowDrawn = inPixels ? 0 : kwTextWrap::drawnHeight(m_style.font());
    double counted = rowLine;
    double drawn = rowDrawn;
    // Example: a row line of 4 mm and a cell of three lines in the row font with topMm 0 counts 12
    // mm, so the row measures at least 12 mm.
    for (size_t i = 0; i < m_value.size(); ++i) {
        const kwCellText::Set cell =
            kwCellText::set(m_value[i], m_width[i], m_alignment[i], m_style.font(), BREAKS);
        const bool own = cell.font == m_style.font();
        const double line = own ? rowLine : kwTextWrap::lineHeight(cell.font, inPixels);
        const double drawnLine = inPixels || own ? rowDrawn : kwTextWrap::drawnHeight(cell.font);
        // In pixels, the offset of a cell set in a smaller font is ignored.
        const double top = inPixels ? 0 : cell.topMm;
        counted = std::max(counted, top + cell.counted * line);
        drawn = std::max(drawn, top + cell.counted * drawnLine);
    }
    // Example in mm: counted 11.6 and drawn 12.05 give max(12, ceil(11.95)) = 12; drawn 12.2 gives
    // ceil(12.1) = 13.
    if (inPixels) return wxRound(counted);
    // Rounded down, the lines of a small font would reach below the bottom rule; a tenth of
    // a millimetre of the descent, where no letter reaches, may.
    return std::max(wxRound(counted), static_cast<int>(std::ceil(drawn - 0.1)));
}

std::shared_ptr<Element> TableRowElement::splitOff(int heightMm) {
    // A malformed row is not split; nullptr tells the caller that nothing was cut.
    if (!isWellFormed()) return nullptr;
    // Each cell is wrapped once, up front, with the same font and BREAKS as height and DrawToDC,
    // so the cut falls on lines that those methods count.
    std::vector<kwCellText::Set> cells;
    for (size_t i = 0; i < m_value.size(); ++i)
        cells.push_back(
            kwCellText::set(m_value[i], m_width[i], m_alignment[i], m_style.font(), BREAKS));
    const double rowLine = kwTextWrap::lineHeight(m_style.font(), false);
    // The lines of a cell that stand within the row's first `lines` lines: a cell whose
    // number is set smaller counts its own lines below where it starts.
    const auto within = [&](const kwCellText::Set& cell, int lines) {
        const double line =
            cell.font == m_style.font() ? rowLine : kwTextWrap::lineHeight(cell.font, false);
        const double room = lines * rowLine - cell.topMm;
        const size_t fit = room <= 0 ? 0 : static_cast<size_t>(room / line + 1e-9);
        return std::min(fit, cell.lines.size());
    };
    const auto part = [&](size_t i, size_t from, size_t to) {
        const wxArrayString& lines = cells[i].lines;
        // When all lines are taken, the untouched value is kept, so a whole cell keeps its own
        // text. An empty range gives an empty cell. Otherwise the lines are joined by newlines.
        if (from == 0 && to >= lines.size()) return m_value[i];
        if (from >= to) return wxString();
        return wxJoin(kwTextWrap::continued(lines, from, to), '\n', 0);
    };
    // Starts at the most row lines that fit in heightMm. height() also weighs topMm and drawn line
    // heights, so a count that fits by rowLine can still measure over; the loop then tries one
    // line fewer.
    for (int lines = kwTextWrap::linesWithin(heightMm, rowLine); lines > 0; --lines) {
        // Both halves start as copies, so they keep position, widths, alignments, style and
        // border; only their values differ.
        auto rest = std::make_shared<TableRowElement>(*this);
        TableRowElement top(*this);
        bool continues = false;
        for (size_t i = 0; i < cells.size(); ++i) {
            const size_t fit = within(cells[i], lines);
            // The split matters only if some cell still has lines below the cut.
            continues = continues || fit < cells[i].lines.size();
            top.m_value[i] = part(i, 0, fit);
            rest->m_value[i] = part(i, fit, cells[i].lines.size());
        }
        // Every cell fits at the largest count, so the whole row fits and there is nothing to
        // split off.
        if (!continues) return nullptr;
        if (top.height(false) > heightMm) continue;
        *this = top;
        return rest;
    }
    // No count from the most that fit down to one gave a top part within heightMm.
    return nullptr;
}

void TableRowElement::DrawToDC(wxDC* dc, double scale, int top, int left) {
    // A malformed row draws nothing, as it also measures 0.
    if (!isWellFormed()) return;
    // h is the height in mm with drawn line heights included, so the background and rules enclose
    // every drawn line.
    const int h = height(false);
    const int tw = totalWidth();
    // Each coordinate is converted from its own mm position, offset by left/top, so rounding does
    // not add up along the row.
    const int x = kwMmToUnits(m_pos.x + left, scale);
    const int y = kwMmToUnits(m_pos.y + top, scale);
    const int xr = kwMmToUnits(m_pos.x + tw + left, scale);
    const int yb = kwMmToUnits(m_pos.y + top + h, scale);
    std::vector<int> edges; // left edge of every cell
    int sum = 0;
    for (int w : m_width) {
        edges.push_back(kwMmToUnits(m_pos.x + sum + left, scale));
        sum += w;
    }
    // White counts as no background, so a plain row paints nothing under its text.
    if (m_style.backColour() != *wxWHITE) {
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->SetBrush(wxBrush(m_style.backColour(), wxBRUSHSTYLE_SOLID));
        dc->DrawRectangle(x, y, kwMmToUnits(tw, scale), kwMmToUnits(h, scale));
    }
    // The rules are the top, the bottom, the left edge of each cell and the right edge of the last
    // cell.
    if (m_border) {
        dc->SetPen(m_borderStyle.pen());
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->DrawLine(x, y, xr, y);
        dc->DrawLine(x, yb, xr, yb);
        for (int edge : edges)
            dc->DrawLine(edge, y, edge, yb);
        dc->DrawLine(xr, y, xr, yb);
    }
    dc->SetFont(m_style.font());
    dc->SetTextForeground(m_style.fontColour());
    dc->SetTextBackground(m_style.backColour());
    // Each cell draws the lines its height counted, one drawn line height apart: no line
    // crosses the rules, whatever the device measures.
    const double rowLineMm = kwTextWrap::drawnHeight(m_style.font());
    // cellLeft advances in mm by each cell's width and is converted to device units for each line.
    double cellLeft = m_pos.x + left;
    for (size_t i = 0; i < m_value.size(); ++i) {
        const kwCellText::Set cell =
            kwCellText::set(m_value[i], m_width[i], m_alignment[i], m_style.font(), BREAKS);
        const bool own = cell.font == m_style.font();
        const double lineMm = own ? rowLineMm : kwTextWrap::drawnHeight(cell.font);
        dc->SetFont(cell.font);
        // y stays in mm: it starts topMm below the row top and moves down one drawn line height
        // per line.
        double y = m_pos.y + top + cell.topMm;
        for (const wxString& line : cell.lines) {
            kwCellText::drawLine(*dc, line, kwMmToUnits(cellLeft, scale),
                                 kwMmToUnits(cellLeft + m_width[i], scale), y, m_width[i],
                                 m_alignment[i], scale);
            y += lineMm;
        }
        // The row font is restored only when a cell changed it.
        if (!own) dc->SetFont(m_style.font());
        cellLeft += m_width[i];
    }
    // Corner handles and a frame mark a selected row, and the cell edges are drawn again over
    // them.
    if (selected()) {
        drawHandles(dc, scale, {{x, y}, {xr, y}, {x, yb}, {xr, yb}});
        drawSelectionFrame(dc, wxRect(x, y, kwMmToUnits(tw, scale), kwMmToUnits(h, scale)));
        for (int edge : edges)
            dc->DrawLine(edge, y, edge, yb);
    }
}

// X, Y and Border go on the element before endXmlNode. The children follow in a fixed order (text
// style, border style, Values, Widths, Alignments), and fromXmlNode reads them back by index 0 to
// 4, so this order must stay the same.
wxXmlNode* TableRowElement::createXmlNode() const {
    wxXmlNode* node = startXmlNode();
    kwXml::addInt(node, "X", m_pos.x);
    kwXml::addInt(node, "Y", m_pos.y);
    kwXml::addBool(node, "Border", m_border);
    endXmlNode(node);
    node->AddChild(m_style.createXmlNode());
    node->AddChild(m_borderStyle.createXmlNode());
    wxXmlNode* values = new wxXmlNode(wxXML_ELEMENT_NODE, "Values");
    for (const wxString& v : m_value)
        kwXml::addTextChild(values, "Value", v);
    node->AddChild(values);
    wxXmlNode* widths = new wxXmlNode(wxXML_ELEMENT_NODE, "Widths");
    // Widths and alignments are written as decimal integers.
    for (int w : m_width)
        kwXml::addTextChild(widths, "Width", wxString::Format("%d", w));
    node->AddChild(widths);
    wxXmlNode* alignments = new wxXmlNode(wxXML_ELEMENT_NODE, "Alignments");
    for (int a : m_alignment)
        kwXml::addTextChild(alignments, "Alignment", wxString::Format("%d", a));
    node->AddChild(alignments);
    return node;
}

bool TableRowElement::fromXmlNode(const wxXmlNode* node) {
    // If readCommon fails, the node is rejected before any field changes.
    if (!readCommon(node)) return false;
    // A missing X or Y reads as 0; each is checked against the POSITION range.
    m_pos = wxPoint(kwXml::readInt(node, "X", "0", kwTemplateRanges::POSITION),
                    kwXml::readInt(node, "Y", "0", kwTemplateRanges::POSITION));
    m_border = kwXml::readBool(node, "Border");
    m_style.fromXmlNode(kwXml::child(node, 0));
    m_borderStyle.fromXmlNode(kwXml::child(node, 1));
    // Cells are appended, so this expects a row whose lists start empty, as the default
    // constructor leaves them. Only element nodes count, which skips whitespace text between them.
    for (const wxXmlNode* v = kwXml::child(kwXml::child(node, 2), 0); v; v = v->GetNext())
        if (v->GetType() == wxXML_ELEMENT_NODE) m_value.Add(v->GetNodeContent());
    for (const wxXmlNode* v = kwXml::child(kwXml::child(node, 3), 0); v; v = v->GetNext())
        if (v->GetType() == wxXML_ELEMENT_NODE)
            m_width.Add(kwXml::number(v->GetNodeContent(), kwTemplateRanges::SIZE, "Width"));
    for (const wxXmlNode* v = kwXml::child(kwXml::child(node, 4), 0); v; v = v->GetNext())
        if (v->GetType() == wxXML_ELEMENT_NODE)
            m_alignment.Add(
                kwXml::number(v->GetNodeContent(), kwTemplateRanges::ALIGNMENT, "Alignment"));
    // Each count is checked against CELLS, but unequal counts are accepted here, and such a row
    // then draws nothing.
    kwXml::check(m_value.size(), kwTemplateRanges::CELLS, "Values");
    kwXml::check(m_width.size(), kwTemplateRanges::CELLS, "Widths");
    kwXml::check(m_alignment.size(), kwTemplateRanges::CELLS, "Alignments");
    return true;
}
