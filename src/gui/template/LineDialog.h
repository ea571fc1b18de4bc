// The properties of a line of a template: section, end points, pen and how the
// line is tied to its section, with a preview of the pen.
#pragma once

#include "print/LineElement.h"

#include <wx/dialog.h>

class LineCanvas;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxSpinCtrl;
class wxSpinEvent;

class LineDialog : public wxDialog {
public:
    LineDialog() = default;
    explicit LineDialog(wxWindow* parent);
    LineDialog(wxWindow* parent, const LineElement& element);

    LineElement element() const { return m_element; }
    void setElement(const LineElement& element) { m_element = element; }

protected:
    void createControls();
    void fillControls();
    void repaint();
    // Checking one placement box clears and disables the other two.
    void exclusive(wxCheckBox* box, wxCheckBox* other1, wxCheckBox* other2);

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSection(wxCommandEvent& event);
    void OnStyle(wxCommandEvent& event);
    void OnColor(wxCommandEvent& event);
    void OnWidth(wxSpinEvent& event);
    void OnAnchor(wxCommandEvent& event);
    void OnBorderTop(wxCommandEvent& event);
    void OnBorderBottom(wxCommandEvent& event);

    LineElement m_element;
    wxBoxSizer* m_sizer = nullptr;
    wxSpinCtrl* m_startX = nullptr;
    wxSpinCtrl* m_startY = nullptr;
    wxSpinCtrl* m_endX = nullptr;
    wxSpinCtrl* m_endY = nullptr;
    wxChoice* m_style = nullptr;
    LineCanvas* m_canvas = nullptr;
    wxButton* m_color = nullptr;
    wxSpinCtrl* m_width = nullptr;
    wxChoice* m_section = nullptr;
    wxCheckBox* m_anchor = nullptr;
    wxCheckBox* m_borderTop = nullptr;
    wxCheckBox* m_borderBottom = nullptr;

    wxDECLARE_DYNAMIC_CLASS(LineDialog);
    wxDECLARE_EVENT_TABLE();
};
