// The look of a printed stroke. The width goes to the pen unchanged, in device
// units: it is not scaled with the page.
#pragma once

#include <wx/colour.h>
#include <wx/pen.h>

class wxXmlNode;

class LineStyle {
public:
    LineStyle(wxColour colour, int width, wxPenStyle style);

    // Black, width 1, solid.
    static LineStyle plain();

    wxColour lineColour() const { return m_lineColour; }
    int width() const { return m_width; }
    wxPenStyle style() const { return m_style; }
    void setLineColour(const wxColour& colour) { m_lineColour = colour; }
    void setWidth(int width) { m_width = width; }
    void setStyle(const wxPenStyle& style) { m_style = style; }

    wxPen pen() const { return wxPen(m_lineColour, m_width, m_style); }

    // A new "LineStyle" node owned by the caller.
    wxXmlNode* createXmlNode() const;
    // False for a null node or one of another name; the style stays as it was.
    // Throws kwXml::OutOfRange for a number outside its range.
    bool fromXmlNode(const wxXmlNode* node);

private:
    wxColour m_lineColour;
    int m_width;
    wxPenStyle m_style;
};
