// The preview of a table row: each cell wrapped in its own width, with the row's border.
#pragma once

#include "print/TableRowElement.h"

#include <wx/panel.h>

class RowCanvas : public wxPanel {
public:
    explicit RowCanvas(wxWindow* parent);

    TableRowElement element() const { return m_element; }
    // Takes a copy; the owner repaints.
    void setElement(const TableRowElement& element) { m_element = element; }

private:
    void OnPaint(wxPaintEvent& event);

    TableRowElement m_element;
    wxDECLARE_EVENT_TABLE();
};
