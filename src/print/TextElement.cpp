/*
 * Measures, splits, draws and stores one wrapped text box. height, splitOff and DrawToDC all wrap
 * the pieces of m_value with the same font, width and breaks(), so their line counts agree. A
 * split keeps the first lines that fit in this element and returns a copy holding the remaining
 * lines.
 */
#include "print/TextElement.h"

#include "print/kwTextWrap.h"
#include "print/kwXml.h"

#include <wx/dc.h>
#include <wx/xml/xml.h>

#include <algorithm>

TextElement::TextElement() : m_style(TextStyle::plain(8)) {}

TextElement::TextElement(int page, const wxString& value, wxPoint pos, int width,
                         wxTextAttrAlignment alignment)
    : TextElement(page, value, pos, width, alignment, TextStyle::plain(8)) {}

TextElement::TextElement(int page, const wxString& value, wxPoint pos, int width,
                         wxTextAttrAlignment alignment, TextStyle style)
    : Element(page), m_value(value), m_pos(pos), m_width(width), m_alignment(alignment),
      m_style(style) {}

wxString TextElement::fontString() const { return wxToString(m_style.font()); }

int TextElement::height(bool inPixels) const {
    // There is at least one line, so an empty text still takes one line height. For example, 3
    // wrapped lines at 4.2 mm measure wxRound(12.6) = 13 mm.
    const int lines = std::max(1, kwTextWrap::screenLineCount(kwTextWrap::pieces(m_value), m_width,
                                                              m_style.font(), breaks()));
    return wxRound(lines * kwTextWrap::lineHeight(m_style.font(), inPixels));
}

std::shared_ptr<Element> TextElement::splitOff(int heightMm) {
    const wxArrayString lines =
        kwTextWrap::screenLines(kwTextWrap::pieces(m_value), m_width, m_style.font(), breaks());
    const size_t fit =
        kwTextWrap::linesWithin(heightMm, kwTextWrap::lineHeight(m_style.font(), false));
    // Nothing is split when not even one line fits or when every line fits; nullptr then means the
    // element stays whole.
    if (fit == 0 || fit >= lines.size()) return nullptr;
    // The rest is a copy, so it keeps the position, width, alignment, style and hard-wrap flag.
    // Each half holds its lines joined by newlines, so its breaks are explicit.
    auto rest = std::make_shared<TextElement>(*this);
    rest->m_value = wxJoin(kwTextWrap::continued(lines, fit, lines.size()), '\n', 0);
    m_value = wxJoin(kwTextWrap::continued(lines, 0, fit), '\n', 0);
    return rest;
}

void TextElement::DrawToDC(wxDC* dc, double scale, int top, int left) {
    dc->SetFont(m_style.font());
    dc->SetTextForeground(m_style.fontColour());
    dc->SetTextBackground(m_style.backColour());
    // The height is taken in mm and also sizes the background, so the fill covers every wrapped
    // line.
    const int h = height(false);
    const int x = kwMmToUnits(m_pos.x + left, scale);
    const int y = kwMmToUnits(m_pos.y + top, scale);
    const int w = kwMmToUnits(m_width, scale);
    if (m_style.backColour() != *wxWHITE) {
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->SetBrush(wxBrush(m_style.backColour(), wxBRUSHSTYLE_SOLID));
        dc->DrawRectangle(x, y, w, kwMmToUnits(h, scale));
    }
    // x is passed in device units, while y stays in mm together with the width.
    kwTextWrap::drawBlock(*dc, kwTextWrap::pieces(m_value), x, m_pos.y + top, m_width, m_alignment,
                          scale, breaks());
    if (selected()) {
        const int right = kwMmToUnits(m_pos.x + m_width + left, scale);
        const int bottom = kwMmToUnits(m_pos.y + h + top, scale);
        drawHandles(dc, scale, {{x, y}, {right, y}, {x, bottom}, {right, bottom}});
        drawSelectionFrame(dc, wxRect(x, y, w, kwMmToUnits(h, scale)));
    }
}

// ForceSpace is added after endXmlNode, unlike the other attributes. The style becomes child 0,
// which fromXmlNode reads back.
wxXmlNode* TextElement::createXmlNode() const {
    wxXmlNode* node = startXmlNode();
    kwXml::addText(node, "Value", m_value);
    kwXml::addInt(node, "X", m_pos.x);
    kwXml::addInt(node, "Y", m_pos.y);
    kwXml::addInt(node, "Width", m_width);
    kwXml::addInt(node, "Alignment", m_alignment);
    endXmlNode(node);
    kwXml::addBool(node, "ForceSpace", m_forceSpace);
    node->AddChild(m_style.createXmlNode());
    return node;
}

bool TextElement::fromXmlNode(const wxXmlNode* node) {
    if (!readCommon(node)) return false;
    m_value = kwXml::readText(node, "Value");
    m_pos = wxPoint(kwXml::readInt(node, "X", "0", kwTemplateRanges::POSITION),
                    kwXml::readInt(node, "Y", "0", kwTemplateRanges::POSITION));
    m_width = kwXml::readInt(node, "Width", "0", kwTemplateRanges::SIZE);
    // A missing Alignment defaults to the text "1", is checked against the ALIGNMENT range, and is
    // then cast to the enum.
    m_alignment = static_cast<wxTextAttrAlignment>(
        kwXml::readInt(node, "Alignment", "1", kwTemplateRanges::ALIGNMENT));
    m_forceSpace = kwXml::readBool(node, "ForceSpace");
    m_style.fromXmlNode(kwXml::child(node, 0));
    return true;
}
