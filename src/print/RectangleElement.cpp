/*
 * Draws, saves and loads an outlined rectangle element. DrawToDC converts its millimetre geometry
 * to device units at the given scale, after shifting it by the top and left offsets. The XML pair
 * writes and reads the same fields (start, size, anchor and fillet), with the line style as a
 * nested node.
 */
#include "print/RectangleElement.h"

#include "print/kwXml.h"

#include <wx/dc.h>
#include <wx/xml/xml.h>

RectangleElement::RectangleElement() : m_lineStyle(LineStyle::plain()) {}

RectangleElement::RectangleElement(int page, wxPoint start, wxSize size, LineStyle style,
                                   int fillet)
    : Element(page), m_start(start), m_size(size), m_lineStyle(style), m_fillet(fillet) {}

void RectangleElement::DrawToDC(wxDC* dc, double scale, int top, int left) {
    dc->SetPen(m_lineStyle.pen());
    // A transparent brush leaves the inside unpainted, whatever brush the context held before, so
    // only the outline shows.
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    const int x = kwMmToUnits(m_start.x + left, scale);
    const int y = kwMmToUnits(m_start.y + top, scale);
    const int w = kwMmToUnits(m_size.x, scale);
    const int h = kwMmToUnits(m_size.y, scale);
    // A fillet of 0 gives square corners; any other value is a radius in mm, converted at the same
    // scale as the sides.
    if (m_fillet != 0)
        dc->DrawRoundedRectangle(x, y, w, h, kwMmToUnits(m_fillet, scale));
    else
        dc->DrawRectangle(x, y, w, h);
    if (selected()) {
        // The far corners come from the summed millimetres converted once, not from x + w.
        const int right = kwMmToUnits(m_start.x + m_size.x + left, scale);
        const int bottom = kwMmToUnits(m_start.y + m_size.y + top, scale);
        drawHandles(dc, scale, {{x, y}, {x, bottom}, {right, y}, {right, bottom}});
    }
}

wxXmlNode* RectangleElement::createXmlNode() const {
    wxXmlNode* node = startXmlNode();
    kwXml::addInt(node, "StartX", m_start.x);
    kwXml::addInt(node, "StartY", m_start.y);
    kwXml::addInt(node, "Width", m_size.x);
    kwXml::addInt(node, "Height", m_size.y);
    kwXml::addBool(node, "anchor", m_anchor);
    kwXml::addInt(node, "fillet", m_fillet);
    endXmlNode(node);
    // The line style is added after endXmlNode as a child node, and fromXmlNode reads it back with
    // kwXml::child(node, 0).
    node->AddChild(m_lineStyle.createXmlNode());
    return node;
}

bool RectangleElement::fromXmlNode(const wxXmlNode* node) {
    // If readCommon rejects the node, false returns before any field is changed.
    if (!readCommon(node)) return false;
    m_start = wxPoint(kwXml::readInt(node, "StartX", "0", kwTemplateRanges::POSITION),
                      kwXml::readInt(node, "StartY", "0", kwTemplateRanges::POSITION));
    m_size = wxSize(kwXml::readInt(node, "Width", "0", kwTemplateRanges::SIZE),
                    kwXml::readInt(node, "Height", "0", kwTemplateRanges::SIZE));
    m_anchor = kwXml::readBool(node, "anchor");
    m_fillet = kwXml::readInt(node, "fillet", "0", kwTemplateRanges::FILLET);
    m_lineStyle.fromXmlNode(kwXml::child(node, 0));
    return true;
}
