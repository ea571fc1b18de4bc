/*
 * Holds a font with its text and background colours, and builds print fonts in the default face. A
 * style is stored as a TextStyle XML node with Font, FontColour and BackColour attributes. Reading
 * checks a stored font's numbers before parsing it, and it falls back to the current font when
 * Font is absent.
 */
#include "print/TextStyle.h"

#include "kwutils.h"
#include "print/kwXml.h"

#include <wx/arrstr.h>
#include <wx/xml/xml.h>

TextStyle::TextStyle(wxFont font, wxColour fontColour, wxColour backColour)
    : m_font(font), m_fontColour(fontColour), m_backColour(backColour) {}

// Only the size and weight vary; the face always comes from kwutils::defaultFontFace.
wxFont TextStyle::printFont(double points, bool bold) {
    wxFontInfo info(points);
    info.FaceName(kwutils::defaultFontFace());
    if (bold) info.Bold();
    return wxFont(info);
}

// Black on white; the DrawToDC methods treat a white background as none and paint nothing under
// the text.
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

namespace {

// A stored font is "points,family,style,weight,underline,face"; its numbers must
// make a font the toolkit can draw. A text of another shape gives the default font.
void checkFontNumbers(const wxString& text) {
    // A backslash escapes a comma inside a field, so a face name containing a comma stays one
    // field.
    const wxArrayString fields = wxSplit(text, ',', '\\');
    if (fields.size() != 6) return;
    using namespace kwTemplateRanges;
    // Only the first five fields are numbers; the sixth, the face, is free text and is not
    // checked.
    const kwRange* ranges[] = {&FONT_SIZE, &FONT_FAMILY, &FONT_STYLE, &FONT_WEIGHT, &FLAG};
    for (size_t i = 0; i < 5; ++i)
        kwXml::number(fields[i], *ranges[i], "Font");
}

} // namespace

bool TextStyle::fromXmlNode(const wxXmlNode* node) {
    // A wrong or missing node leaves the style unchanged and returns false.
    if (!node || node->GetName() != "TextStyle") return false;
    if (node->HasAttribute("Font")) checkFontNumbers(node->GetAttribute("Font"));
    // Without a Font attribute, the current font's own string is parsed.
    m_font = kwutils::fontFromString(node->GetAttribute("Font", kwutils::fontToString(m_font)));
    // Missing colours default to black text on a white background.
    m_fontColour = kwXml::readColour(node, "FontColour", "black");
    m_backColour = kwXml::readColour(node, "BackColour", "white");
    return true;
}
