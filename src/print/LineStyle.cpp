/*
 * Turns a colour, width and pen style into a wxPen, and writes or reads them as the attributes of
 * a LineStyle XML node.
 */
#include "print/LineStyle.h"

#include "print/kwXml.h"

#include <wx/xml/xml.h>

LineStyle::LineStyle(wxColour colour, int width, wxPenStyle style)
    : m_lineColour(colour), m_width(width), m_style(style) {}

LineStyle LineStyle::plain() { return LineStyle(*wxBLACK, 1, wxPENSTYLE_SOLID); }

wxXmlNode* LineStyle::createXmlNode() const {
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, "LineStyle");
    kwXml::addColour(node, "Colour", m_lineColour);
    kwXml::addInt(node, "Width", m_width);
    kwXml::addInt(node, "Style", static_cast<int>(m_style));
    return node;
}

bool LineStyle::fromXmlNode(const wxXmlNode* node) {
    // The name check runs before any field is assigned, so a node of another kind cannot overwrite
    // the style.
    if (!node || node->GetName() != "LineStyle") return false;
    m_lineColour = kwXml::readColour(node, "Colour", "black");
    m_width = kwXml::readInt(node, "Width", "1", kwTemplateRanges::LINE_WIDTH);
    m_style =
        static_cast<wxPenStyle>(kwXml::readInt(node, "Style", "100", kwTemplateRanges::PEN_STYLE));
    return true;
}
