/*
 * Gives every element kind do-nothing defaults for drawing, height and splitting, and draws the
 * selection marks. It also writes and reads the shared XML attributes. A kind's node is built as
 * startXmlNode, then its own attributes, then endXmlNode, so Type and Section come first and Page
 * comes last.
 */
#include "print/Element.h"

#include "print/kwXml.h"

#include <wx/dc.h>
#include <wx/xml/xml.h>

void Element::DrawToDC(wxDC*, double, int, int) {}

wxXmlNode* Element::createXmlNode() const {
    wxXmlNode* node = startXmlNode();
    endXmlNode(node);
    return node;
}

bool Element::fromXmlNode(const wxXmlNode*) { return true; }

int Element::height(bool) const { return 0; }

std::shared_ptr<Element> Element::splitOff(int) { return nullptr; }

wxXmlNode* Element::startXmlNode() const {
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, "Element");
    kwXml::addInt(node, "Type", elementType());
    kwXml::addInt(node, "Section", static_cast<int>(m_section));
    return node;
}

void Element::endXmlNode(wxXmlNode* node) const { kwXml::addInt(node, "Page", m_page); }

bool Element::readCommon(const wxXmlNode* node) {
    // The kind is checked before any field is touched, so a node of another kind leaves the
    // element unchanged.
    if (!node || kwXml::readKind(node) != elementType()) return false;
    m_section =
        static_cast<DOCSECTION>(kwXml::readInt(node, "Section", "9", kwTemplateRanges::SECTION));
    m_page = kwXml::readInt(node, "Page", "1", kwTemplateRanges::PAGE);
    return true;
}

void Element::drawHandles(wxDC* dc, double scale, const std::vector<wxPoint>& points) {
    dc->SetPen(*wxBLACK_PEN);
    dc->SetBrush(*wxGREEN_BRUSH);
    // Example: at 4 units per mm the radius is wxRound(6.0) = 6 units.
    const int radius = wxRound(1.5 * scale);
    for (const wxPoint& p : points)
        dc->DrawCircle(p, radius);
}

void Element::drawSelectionFrame(wxDC* dc, const wxRect& rect) {
    dc->SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->DrawRectangle(rect);
}
