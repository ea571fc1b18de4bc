// The preview of a text element: its text wrapped in its width, in its style.
#pragma once

#include "print/TextElement.h"

#include <wx/panel.h>

class TextCanvas : public wxPanel {
public:
    explicit TextCanvas(wxWindow* parent);

    TextElement element() const { return m_element; }
    // Takes a copy; the owner repaints.
    void setElement(const TextElement& element) { m_element = element; }
    void SetAlignment(const wxTextAttrAlignment& alignment) { m_element.setAlignment(alignment); }

private:
    void OnPaint(wxPaintEvent& event);

    TextElement m_element;
    wxDECLARE_EVENT_TABLE();
};
