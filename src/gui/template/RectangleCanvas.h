// The preview of a rectangle element: its outline and corner radius in the panel.
#pragma once

#include "print/RectangleElement.h"

#include <wx/panel.h>

class RectangleCanvas : public wxPanel {
public:
    explicit RectangleCanvas(wxWindow* parent);

    RectangleElement element() const { return m_element; }
    // Takes a copy; the owner repaints.
    void setElement(const RectangleElement& element) { m_element = element; }

private:
    void OnPaint(wxPaintEvent& event);

    RectangleElement m_element;
    wxDECLARE_EVENT_TABLE();
};
