// The preview of an image element: the picture at its own size, or the QR code.
#pragma once

#include "print/ImageElement.h"

#include <wx/panel.h>

class ImageCanvas : public wxPanel {
public:
    explicit ImageCanvas(wxWindow* parent);

    ImageElement element() const { return m_element; }
    // Takes a copy; the owner repaints.
    void setElement(const ImageElement& element) { m_element = element; }
    void SetAlignment(const wxTextAttrAlignment& alignment) { m_element.setAlignment(alignment); }

private:
    void OnPaint(wxPaintEvent& event);

    ImageElement m_element;
    wxDECLARE_EVENT_TABLE();
};
