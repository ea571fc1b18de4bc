#include "print/TextStyle.h"

#include "kwutils.h"
#include "print/kwXml.h"

#include <wx/xml/xml.h>

TextStyle::TextStyle(wxFont font, wxColour fontColour, wxColour backColour)
    : m_font(font), m_fontColour(fontColour), m_backColour(backColour) {}

wxFont TextStyle::printFont(double points, bool bold) {
    wxFontInfo info(points);
    info.FaceName(kwutils::defaultFontFace());
    if (bold) info.Bold();
    return wxFont(info);
}

TextStyle TextStyle::plain(double points, bool bold) {
    return TextStyle(printFont(points, bold), *wxBLACK, *wxWHITE);
}

wxXmlNode* TextStyle::createXmlNode() const {
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, "TextStyle");
    kwXml::addText(node, "Font", kwutils::fontToString(m_font));
    kwXml::addColour(node, "FontColour", m_fontColour);
    kwXml::addColour(node, "BackColour", m_backColour);
    return node;
}

bool TextStyle::fromXmlNode(const wxXmlNode* node) {
    if (!node || node->GetName() != "TextStyle") return false;
    m_font = kwutils::fontFromString(node->GetAttribute("Font", kwutils::fontToString(m_font)));
    m_fontColour = kwXml::readColour(node, "FontColour", "black");
    m_backColour = kwXml::readColour(node, "BackColour", "white");
    return true;
}
