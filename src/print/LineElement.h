// A straight line between two points (mm). Its section flags ask a template
// print to stretch or pin it; a flagged line never enlarges its section.
#pragma once

#include "print/Element.h"
#include "print/LineStyle.h"

#include <wx/gdicmn.h>

class LineElement : public Element {
public:
    LineElement();
    LineElement(int page, wxPoint start, wxPoint end, LineStyle style);

    wxPoint start() const { return m_start; }
    void setStart(const wxPoint& p) { m_start = p; }
    wxPoint end() const { return m_end; }
    void setEnd(const wxPoint& p) { m_end = p; }
    LineStyle lineStyle() const { return m_lineStyle; }
    void setLineStyle(const LineStyle& style) { m_lineStyle = style; }
    bool anchor() const { return m_anchor; }
    void setAnchor(bool on) { m_anchor = on; }
    bool borderTop() const { return m_borderTop; }
    void setBorderTop(bool on) { m_borderTop = on; }
    bool borderBottom() const { return m_borderBottom; }
    void setBorderBottom(bool on) { m_borderBottom = on; }

    void DrawToDC(wxDC* dc, double scale, int top, int left) override;
    int elementType() const override { return ELEMENT_LINE; }
    wxXmlNode* createXmlNode() const override;
    bool fromXmlNode(const wxXmlNode* node) override;
    // Millimetres whatever is asked; 0 when a section flag is set.
    int height(bool inPixels) const override;
    int posY() const override;

private:
    bool flagged() const { return m_anchor || m_borderTop || m_borderBottom; }

    wxPoint m_start{0, 0};
    wxPoint m_end{0, 0};
    LineStyle m_lineStyle;
    bool m_anchor = false;
    bool m_borderTop = false;
    bool m_borderBottom = false;
};
