// The properties of a rectangle of a template: section, corner, size, outline
// pen, corner radius and whether it covers its section, with a preview.
#pragma once

#include "print/RectangleElement.h"

#include <wx/dialog.h>

class RectangleCanvas;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxSpinCtrl;
class wxSpinEvent;

class RectDialog : public wxDialog {
public:
    RectDialog() = default;
    explicit RectDialog(wxWindow* parent);
    RectDialog(wxWindow* parent, const RectangleElement& element);

    RectangleElement element() const { return m_element; }
    void setElement(const RectangleElement& element) { m_element = element; }

protected:
    void createControls();
    void fillControls();
    void repaint();

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSection(wxCommandEvent& event);
    void OnStyle(wxCommandEvent& event);
    void OnColor(wxCommandEvent& event);
    void OnWidth(wxSpinEvent& event);
    void OnFillet(wxSpinEvent& event);

    RectangleElement m_element;
    wxBoxSizer* m_sizer = nullptr;
    wxSpinCtrl* m_x = nullptr;
    wxSpinCtrl* m_y = nullptr;
    wxSpinCtrl* m_sizeX = nullptr;
    wxSpinCtrl* m_sizeY = nullptr;
    wxChoice* m_style = nullptr;
    RectangleCanvas* m_canvas = nullptr;
    wxButton* m_color = nullptr;
    wxSpinCtrl* m_width = nullptr;
    wxChoice* m_section = nullptr;
    wxCheckBox* m_anchor = nullptr;
    wxSpinCtrl* m_fillet = nullptr;

    wxDECLARE_DYNAMIC_CLASS(RectDialog);
    wxDECLARE_EVENT_TABLE();
};
