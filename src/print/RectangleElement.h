// An outlined rectangle (mm), never filled, with optionally rounded corners.
#pragma once

#include "print/Element.h"
#include "print/LineStyle.h"

#include <wx/gdicmn.h>

class RectangleElement : public Element {
public:
    RectangleElement();
    RectangleElement(int page, wxPoint start, wxSize size, LineStyle style, int fillet);

    wxPoint start() const { return m_start; }
    void setStart(const wxPoint& p) { m_start = p; }
    wxSize size() const { return m_size; }
    void setSize(const wxSize& s) { m_size = s; }
    LineStyle lineStyle() const { return m_lineStyle; }
    void setLineStyle(const LineStyle& style) { m_lineStyle = style; }
    bool anchor() const { return m_anchor; }
    void setAnchor(bool on) { m_anchor = on; }
    // Corner radius in mm; 0 draws square corners.
    int fillet() const { return m_fillet; }
    void setFillet(int mm) { m_fillet = mm; }

    // top and left are offsets in mm, added to the start before scaling.
    void DrawToDC(wxDC* dc, double scale, int top, int left) override;
    int elementType() const override { return ELEMENT_RECTANGLE; }
    wxXmlNode* createXmlNode() const override;
    bool fromXmlNode(const wxXmlNode* node) override;
    // An anchored rectangle reports a height of 0 whatever its size, and a top of 0 whatever its
    // start.
    int height(bool) const override { return m_anchor ? 0 : m_size.y; }
    int posY() const override { return m_anchor ? 0 : m_start.y; }

private:
    // Start and size are in mm, and the start is relative to the offsets given to DrawToDC.
    wxPoint m_start{0, 0};
    wxSize m_size{0, 0};
    LineStyle m_lineStyle;
    // Off by default; fromXmlNode sets it from the "anchor" value.
    bool m_anchor = false;
    int m_fillet = 0;
};
