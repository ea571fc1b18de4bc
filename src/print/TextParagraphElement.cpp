/*
 * Measures, splits, draws and stores a block of lines in one style, with an optional border. Every
 * entry of m_value is cut into pieces, and the pieces of all entries form one text. height,
 * splitOff and DrawToDC wrap that text with the same font, width and BREAKS. A split leaves the
 * first lines that fit in this element and returns a copy holding the rest. Each half keeps one
 * wrapped line per entry.
 */
#include "print/TextParagraphElement.h"

#include "print/kwTextWrap.h"
#include "print/kwXml.h"

#include <wx/dc.h>
#include <wx/xml/xml.h>

#include <algorithm>

TextParagraphElement::TextParagraphElement()
    : m_style(TextStyle::plain(8)), m_borderStyle(LineStyle::plain()) {}

TextParagraphElement::TextParagraphElement(int page, const wxArrayString& value, wxPoint pos,
                                           int width, wxTextAttrAlignment alignment)
    : TextParagraphElement(page, value, pos, width, alignment, TextStyle::plain(8)) {}

TextParagraphElement::TextParagraphElement(int page, const wxArrayString& value, wxPoint pos,
                                           int width, wxTextAttrAlignment alignment,
                                           TextStyle style)
    : Element(page), m_value(value), m_pos(pos), m_width(width), m_alignment(alignment),
      m_style(style), m_borderStyle(LineStyle::plain()) {}

wxString TextParagraphElement::fontString() const { return wxToString(m_style.font()); }

// Concatenates the kwTextWrap pieces of each stored line in order; an empty m_value gives no
// pieces.
wxArrayString TextParagraphElement::pieces() const {
    wxArrayString out;
    for (const wxString& line : m_value)
        for (const wxString& piece : kwTextWrap::pieces(line))
            out.Add(piece);
    return out;
}

int TextParagraphElement::height(bool inPixels) const {
    const int lines =
        std::max(1, kwTextWrap::screenLineCount(pieces(), m_width, m_style.font(), BREAKS));
    return wxRound(lines * kwTextWrap::lineHeight(m_style.font(), inPixels));
}

std::shared_ptr<Element> TextParagraphElement::splitOff(int heightMm) {
    const wxArrayString lines = kwTextWrap::screenLines(pieces(), m_width, m_style.font(), BREAKS);
    const size_t fit =
        kwTextWrap::linesWithin(heightMm, kwTextWrap::lineHeight(m_style.font(), false));
    // Nothing is split when not even one line fits or when all lines fit; nullptr then leaves the
    // block whole.
    if (fit == 0 || fit >= lines.size()) return nullptr;
    auto rest = std::make_shared<TextParagraphElement>(*this);
    // Unlike TextElement, each half keeps one wrapped line per entry rather than one joined
    // string. pieces() later splits those entries again.
    rest->m_value = kwTextWrap::continued(lines, fit, lines.size());
    m_value = kwTextWrap::continued(lines, 0, fit);
    return rest;
}

void TextParagraphElement::DrawToDC(wxDC* dc, double scale, int top, int left) {
    dc->SetFont(m_style.font());
    // The height is in mm; the box built from it is used for the background, the border and the
    // selection frame alike.
    const int h = height(false);
    const wxRect box(kwMmToUnits(m_pos.x + left, scale), kwMmToUnits(m_pos.y + top, scale),
                     kwMmToUnits(m_width, scale), kwMmToUnits(h, scale));
    // The background is painted before the border, and both use the same box, so the border stays
    // on top of the fill.
    if (m_style.backColour() != *wxWHITE) {
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->SetBrush(wxBrush(m_style.backColour(), wxBRUSHSTYLE_SOLID));
        dc->DrawRectangle(box);
    }
    if (m_border) {
        dc->SetPen(m_borderStyle.pen());
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->DrawRectangle(box);
    }
    dc->SetTextForeground(m_style.fontColour());
    dc->SetTextBackground(m_style.backColour());
    // x is passed in device units from the box, while y stays in mm together with the width.
    kwTextWrap::drawBlock(*dc, pieces(), box.x, m_pos.y + top, m_width, m_alignment, scale, BREAKS);
    // A selected block gets corner handles and a frame over the same box.
    if (selected()) {
        const int right = kwMmToUnits(m_pos.x + m_width + left, scale);
        const int bottom = kwMmToUnits(m_pos.y + h + top, scale);
        drawHandles(dc, scale, {{box.x, box.y}, {right, box.y}, {box.x, bottom}, {right, bottom}});
        drawSelectionFrame(dc, box);
    }
}

// The children go in a fixed order (text style, border style, Values), and fromXmlNode reads them
// back by index 0, 1 and 2.
wxXmlNode* TextParagraphElement::createXmlNode() const {
    wxXmlNode* node = startXmlNode();
    kwXml::addInt(node, "X", m_pos.x);
    kwXml::addInt(node, "Y", m_pos.y);
    kwXml::addInt(node, "Width", m_width);
    kwXml::addInt(node, "Alignment", m_alignment);
    kwXml::addBool(node, "Border", m_border);
    endXmlNode(node);
    node->AddChild(m_style.createXmlNode());
    node->AddChild(m_borderStyle.createXmlNode());
    wxXmlNode* values = new wxXmlNode(wxXML_ELEMENT_NODE, "Values");
    for (const wxString& line : m_value)
        kwXml::addTextChild(values, "Value", line);
    node->AddChild(values);
    return node;
}

bool TextParagraphElement::fromXmlNode(const wxXmlNode* node) {
    // If readCommon fails, the node is rejected before any field changes.
    if (!readCommon(node)) return false;
    m_pos = wxPoint(kwXml::readInt(node, "X", "0", kwTemplateRanges::POSITION),
                    kwXml::readInt(node, "Y", "0", kwTemplateRanges::POSITION));
    // A missing Width reads as 0, checked against the SIZE range; a missing Alignment reads as
    // "1".
    m_width = kwXml::readInt(node, "Width", "0", kwTemplateRanges::SIZE);
    m_alignment = static_cast<wxTextAttrAlignment>(
        kwXml::readInt(node, "Alignment", "1", kwTemplateRanges::ALIGNMENT));
    m_border = kwXml::readBool(node, "Border");
    m_style.fromXmlNode(kwXml::child(node, 0));
    m_borderStyle.fromXmlNode(kwXml::child(node, 1));
    // Lines are appended, so this expects an empty m_value, as the default constructor leaves it;
    // only element nodes count.
    const wxXmlNode* values = kwXml::child(node, 2);
    for (const wxXmlNode* v = kwXml::child(values, 0); v; v = v->GetNext())
        if (v->GetType() == wxXML_ELEMENT_NODE) m_value.Add(v->GetNodeContent());
    return true;
}
