// The look of printed text: a font, the colour of the letters and the colour
// behind them. White behind the letters means no fill.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>

class wxXmlNode;

class TextStyle {
public:
    TextStyle(wxFont font, wxColour fontColour, wxColour backColour);

    // The print font of the size: the program's face ("Lucida Grande" where installed).
    static wxFont printFont(double points, bool bold = false);
    // The font of the size, black on white.
    static TextStyle plain(double points, bool bold = false);

    const wxFont& font() const { return m_font; }
    const wxColour& fontColour() const { return m_fontColour; }
    const wxColour& backColour() const { return m_backColour; }
    void setFont(const wxFont& font) { m_font = font; }
    void setFontColour(const wxColour& colour) { m_fontColour = colour; }
    void setBackColour(const wxColour& colour) { m_backColour = colour; }

    // A new "TextStyle" node owned by the caller.
    wxXmlNode* createXmlNode() const;
    // False for a null node or one of another name; the style stays as it was.
    // Throws kwXml::OutOfRange for a number outside its range.
    bool fromXmlNode(const wxXmlNode* node);

private:
    wxFont m_font;
    wxColour m_fontColour;
    wxColour m_backColour;
};
