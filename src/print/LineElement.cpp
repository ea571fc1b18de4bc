/*
 * Draws, measures and stores a straight line element. Its height and y feed section layout through
 * the Element interface. A line with any of anchor, borderTop or borderBottom set reports 0 for
 * both. Its XML node holds the common attributes, both points and the three flags, with the pen
 * look as its child.
 */
#include "print/LineElement.h"

#include "print/kwXml.h"

#include <wx/dc.h>
#include <wx/xml/xml.h>

LineElement::LineElement() : m_lineStyle(LineStyle::plain()) {}

LineElement::LineElement(int page, wxPoint start, wxPoint end, LineStyle style)
    : Element(page), m_start(start), m_end(end), m_lineStyle(style) {}

void LineElement::DrawToDC(wxDC* dc, double scale, int top, int left) {
    const wxPoint a(kwMmToUnits(m_start.x + left, scale), kwMmToUnits(m_start.y + top, scale));
    const wxPoint b(kwMmToUnits(m_end.x + left, scale), kwMmToUnits(m_end.y + top, scale));
    dc->SetPen(m_lineStyle.pen());
    dc->DrawLine(a, b);
    if (selected()) drawHandles(dc, scale, {a, b});
}

// Example: an unflagged line from y 10 to y 25 counts 15 mm, and a horizontal one counts 0.
int LineElement::height(bool) const { return flagged() ? 0 : m_end.y - m_start.y; }

int LineElement::posY() const { return flagged() ? 0 : m_start.y; }

wxXmlNode* LineElement::createXmlNode() const {
    wxXmlNode* node = startXmlNode();
    kwXml::addInt(node, "StartX", m_start.x);
    kwXml::addInt(node, "StartY", m_start.y);
    kwXml::addInt(node, "EndX", m_end.x);
    kwXml::addInt(node, "EndY", m_end.y);
    kwXml::addBool(node, "anchor", m_anchor);
    kwXml::addBool(node, "borderTop", m_borderTop);
    kwXml::addBool(node, "borderBottom", m_borderBottom);
    endXmlNode(node);
    // The style goes in as a child node after endXmlNode, and fromXmlNode reads it back as child
    // 0. A missing or differently named child leaves the current style in place.
    node->AddChild(m_lineStyle.createXmlNode());
    return node;
}

bool LineElement::fromXmlNode(const wxXmlNode* node) {
    if (!readCommon(node)) return false;
    m_start = wxPoint(kwXml::readInt(node, "StartX", "0", kwTemplateRanges::POSITION),
                      kwXml::readInt(node, "StartY", "0", kwTemplateRanges::POSITION));
    m_end = wxPoint(kwXml::readInt(node, "EndX", "0", kwTemplateRanges::POSITION),
                    kwXml::readInt(node, "EndY", "0", kwTemplateRanges::POSITION));
    m_anchor = kwXml::readBool(node, "anchor");
    m_borderTop = kwXml::readBool(node, "borderTop");
    m_borderBottom = kwXml::readBool(node, "borderBottom");
    m_lineStyle.fromXmlNode(kwXml::child(node, 0));
    return true;
}
