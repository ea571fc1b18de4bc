// The preview of a paragraph element: its lines wrapped in its width, with its border.
#pragma once

#include "print/TextParagraphElement.h"

#include <wx/panel.h>

class ParagraphCanvas : public wxPanel {
public:
    explicit ParagraphCanvas(wxWindow* parent);

    TextParagraphElement element() const { return m_element; }
    // Takes a copy; the owner repaints.
    void setElement(const TextParagraphElement& element) { m_element = element; }
    void SetAlignment(const wxTextAttrAlignment& alignment) { m_element.setAlignment(alignment); }

private:
    void OnPaint(wxPaintEvent& event);

    TextParagraphElement m_element;
    wxDECLARE_EVENT_TABLE();
};
