// The preview of a line element: its pen across the panel.
#pragma once

#include "print/LineElement.h"

#include <wx/panel.h>

class LineCanvas : public wxPanel {
public:
    explicit LineCanvas(wxWindow* parent);

    LineElement element() const { return m_element; }
    // Takes a copy; the owner repaints.
    void setElement(const LineElement& element) { m_element = element; }

private:
    void OnPaint(wxPaintEvent& event);

    LineElement m_element;
    wxDECLARE_EVENT_TABLE();
};
