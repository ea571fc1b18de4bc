#include "gui/template/RectDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/template/RectangleCanvas.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(RectDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(RectDialog, wxDialog)
    EVT_BUTTON(wxID_OK, RectDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, RectDialog::OnCancel)
    EVT_CHOICE(ID_TEMPLATE_SECTION, RectDialog::OnSection)
    EVT_CHOICE(ID_TEMPLATE_LINESTYLE, RectDialog::OnStyle)
    EVT_BUTTON(ID_TEMPLATE_LINECOLOR, RectDialog::OnColor)
    EVT_SPINCTRL(ID_TEMPLATE_LINEWIDTH, RectDialog::OnWidth)
    EVT_SPINCTRL(ID_TEMPLATE_FILLET, RectDialog::OnFillet)
wxEND_EVENT_TABLE()

RectDialog::RectDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxS("Vlastnosti obdélníku")) {
    createControls();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

RectDialog::RectDialog(wxWindow* parent, const RectangleElement& element)
    : wxDialog(parent, wxID_ANY, wxS("Vlastnosti obdélníku")), m_element(element) {
    createControls();
    fillControls();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
    m_canvas->Refresh();
}

void RectDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    int row = 0;
    auto add = [&](const wxString& text, wxWindow* control) {
        kwTemplateControls::addRow(this, grid, row, text, control);
    };
    m_section = kwTemplateControls::sectionChoice(this, ID_TEMPLATE_SECTION);
    m_x = kwTemplateControls::spin(this, 0, 210);
    m_y = kwTemplateControls::spin(this, 0, 297);
    m_sizeX = kwTemplateControls::spin(this, 0, 210);
    m_sizeY = kwTemplateControls::spin(this, 0, 297);
    m_style = kwTemplateControls::lineStyleChoice(this, ID_TEMPLATE_LINESTYLE);
    m_color = new wxButton(this, ID_TEMPLATE_LINECOLOR, wxS("Barva čáry"));
    m_width = kwTemplateControls::spin(this, 1, 20, ID_TEMPLATE_LINEWIDTH);
    m_anchor = kwFormGrid::newCheck(this, wxS("Přichytit k sekci"), "check", ID_TEMPLATE_ANCHOR);
    m_anchor->Disable();
    m_fillet = kwTemplateControls::spin(this, 0, 40, ID_TEMPLATE_FILLET);
    m_canvas = new RectangleCanvas(this);
    m_canvas->SetMinSize(wxSize(400, 180));

    add(wxS("Sekce"), m_section);
    add(wxS("Počátek obdélníku - Xová souřadnice"), m_x);
    add(wxS("Počátek obdélníku - Yová souřadnice"), m_y);
    add(wxS("Šířka obdélníku"), m_sizeX);
    add(wxS("Výška obdélníku"), m_sizeY);
    add(wxS("Styl čáry"), m_style);
    add(wxEmptyString, m_color);
    add(wxS("Šířka čáry"), m_width);
    add(wxS("Přichytit k sekci"), m_anchor);
    add(wxS("Zaoblení"), m_fillet);

    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    m_sizer->Add(m_canvas, 0, wxALL | wxEXPAND, 2);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizer(m_sizer);
}

void RectDialog::fillControls() {
    m_x->SetValue(m_element.start().x);
    m_y->SetValue(m_element.start().y);
    m_sizeX->SetValue(m_element.size().x);
    m_sizeY->SetValue(m_element.size().y);
    kwTemplateControls::showLineStyle(m_element.lineStyle(), m_style, m_width);
    m_canvas->setElement(m_element);
    m_section->SetSelection(m_element.section());
    m_anchor->SetValue(m_element.anchor());
    m_fillet->SetValue(m_element.fillet());
    wxCommandEvent none;
    OnSection(none);
}

void RectDialog::repaint() {
    m_canvas->setElement(m_element);
    m_canvas->Refresh();
}

void RectDialog::OnSection(wxCommandEvent&) {
    const bool inSection = m_section->GetSelection() != DOCSECTION_ZADNA;
    if (!inSection) m_anchor->SetValue(false);
    m_anchor->Enable(inSection);
}

void RectDialog::OnStyle(wxCommandEvent&) {
    m_element.setLineStyle(kwTemplateControls::withPenStyle(m_element.lineStyle(), m_style));
    repaint();
}

void RectDialog::OnWidth(wxSpinEvent&) {
    m_element.setLineStyle(kwTemplateControls::withWidth(m_element.lineStyle(), m_width));
    repaint();
}

void RectDialog::OnColor(wxCommandEvent&) {
    LineStyle style = m_element.lineStyle();
    if (!kwTemplateControls::chooseLineColour(this, wxS("Vyberte barvu čáry"), style)) return;
    m_element.setLineStyle(style);
    repaint();
}

void RectDialog::OnFillet(wxSpinEvent&) {
    m_element.setFillet(m_fillet->GetValue());
    repaint();
}

void RectDialog::OnOk(wxCommandEvent&) {
    m_element.setPage(1);
    m_element.setStart(wxPoint(m_x->GetValue(), m_y->GetValue()));
    m_element.setSize(wxSize(m_sizeX->GetValue(), m_sizeY->GetValue()));
    m_element.setLineStyle(kwTemplateControls::withPen(m_element.lineStyle(), m_style, m_width));
    m_element.setSection(static_cast<DOCSECTION>(m_section->GetSelection()));
    m_element.setAnchor(m_anchor->GetValue());
    m_element.setFillet(m_fillet->GetValue());
    kwDialogs::end(this, wxID_OK);
}

void RectDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
