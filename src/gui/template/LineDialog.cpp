#include "gui/template/LineDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/template/LineCanvas.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(LineDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(LineDialog, wxDialog)
    EVT_BUTTON(wxID_OK, LineDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, LineDialog::OnCancel)
    EVT_CHOICE(ID_TEMPLATE_SECTION, LineDialog::OnSection)
    EVT_CHOICE(ID_TEMPLATE_LINESTYLE, LineDialog::OnStyle)
    EVT_BUTTON(ID_TEMPLATE_LINECOLOR, LineDialog::OnColor)
    EVT_SPINCTRL(ID_TEMPLATE_LINEWIDTH, LineDialog::OnWidth)
    EVT_CHECKBOX(ID_TEMPLATE_ANCHOR, LineDialog::OnAnchor)
    EVT_CHECKBOX(ID_TEMPLATE_BORDERTOP, LineDialog::OnBorderTop)
    EVT_CHECKBOX(ID_TEMPLATE_BORDERBOTTOM, LineDialog::OnBorderBottom)
wxEND_EVENT_TABLE()

LineDialog::LineDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxS("Vlastnosti čáry")) {
    createControls();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

LineDialog::LineDialog(wxWindow* parent, const LineElement& element)
    : wxDialog(parent, wxID_ANY, wxS("Vlastnosti čáry")), m_element(element) {
    createControls();
    fillControls();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
    m_canvas->Refresh();
}

void LineDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    int row = 0;
    auto add = [&](const wxString& text, wxWindow* control) {
        kwTemplateControls::addRow(this, grid, row, text, control);
    };
    m_section = kwTemplateControls::sectionChoice(this, ID_TEMPLATE_SECTION);
    m_startX = kwTemplateControls::spin(this, 0, 210);
    m_startY = kwTemplateControls::spin(this, 0, 297);
    m_endX = kwTemplateControls::spin(this, 0, 210);
    m_endY = kwTemplateControls::spin(this, 0, 297);
    m_style = kwTemplateControls::lineStyleChoice(this, ID_TEMPLATE_LINESTYLE);
    m_color = new wxButton(this, ID_TEMPLATE_LINECOLOR, wxS("Barva čáry"));
    m_width = kwTemplateControls::spin(this, 1, 20, ID_TEMPLATE_LINEWIDTH);
    m_anchor = kwFormGrid::newCheck(this, wxS("Přichytit k sekci"), "check", ID_TEMPLATE_ANCHOR);
    m_borderTop =
        kwFormGrid::newCheck(this, wxS("Horní okraj sekce"), "check", ID_TEMPLATE_BORDERTOP);
    m_borderBottom =
        kwFormGrid::newCheck(this, wxS("Spodní okraj sekce"), "check", ID_TEMPLATE_BORDERBOTTOM);
    m_anchor->Disable();
    m_borderTop->Disable();
    m_borderBottom->Disable();
    m_canvas = new LineCanvas(this);
    m_canvas->SetMinSize(wxSize(250, 40));

    add(wxS("Sekce"), m_section);
    add(wxS("Počátek čáry - Xová souřadnice"), m_startX);
    add(wxS("Počátek čáry - Yová souřadnice"), m_startY);
    add(wxS("Konec čáry - Xová souřadnice"), m_endX);
    add(wxS("Konec čáry - Yová souřadnice"), m_endY);
    add(wxS("Styl čáry"), m_style);
    add(wxEmptyString, m_color);
    add(wxS("Šířka čáry"), m_width);
    add(wxS("Přichytit k sekci"), m_anchor);
    add(wxS("Horní okraj sekce"), m_borderTop);
    add(wxS("Spodní okraj sekce"), m_borderBottom);
    grid->Add(m_canvas, wxGBPosition(row, 0), wxGBSpan(1, 2), wxEXPAND);

    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizer(m_sizer);
}

void LineDialog::fillControls() {
    m_startX->SetValue(m_element.start().x);
    m_startY->SetValue(m_element.start().y);
    m_endX->SetValue(m_element.end().x);
    m_endY->SetValue(m_element.end().y);
    kwTemplateControls::showLineStyle(m_element.lineStyle(), m_style, m_width);
    m_canvas->setElement(m_element);
    m_section->SetSelection(m_element.section());
    m_anchor->SetValue(m_element.anchor());
    m_borderBottom->SetValue(m_element.borderBottom());
    m_borderTop->SetValue(m_element.borderTop());
    wxCommandEvent none;
    OnSection(none);
}

void LineDialog::repaint() {
    m_canvas->setElement(m_element);
    m_canvas->Refresh();
}

void LineDialog::OnSection(wxCommandEvent&) {
    const bool inSection = m_section->GetSelection() != DOCSECTION_ZADNA;
    for (wxCheckBox* box : {m_anchor, m_borderTop, m_borderBottom}) {
        if (!inSection) box->SetValue(false);
        box->Enable(inSection);
    }
}

void LineDialog::exclusive(wxCheckBox* box, wxCheckBox* other1, wxCheckBox* other2) {
    const bool on = box->GetValue();
    for (wxCheckBox* other : {other1, other2}) {
        if (on) other->SetValue(false);
        other->Enable(!on);
    }
}

void LineDialog::OnAnchor(wxCommandEvent&) { exclusive(m_anchor, m_borderTop, m_borderBottom); }
void LineDialog::OnBorderTop(wxCommandEvent&) { exclusive(m_borderTop, m_anchor, m_borderBottom); }
void LineDialog::OnBorderBottom(wxCommandEvent&) {
    exclusive(m_borderBottom, m_anchor, m_borderTop);
}

void LineDialog::OnStyle(wxCommandEvent&) {
    m_element.setLineStyle(kwTemplateControls::withPenStyle(m_element.lineStyle(), m_style));
    repaint();
}

void LineDialog::OnWidth(wxSpinEvent&) {
    m_element.setLineStyle(kwTemplateControls::withWidth(m_element.lineStyle(), m_width));
    repaint();
}

void LineDialog::OnColor(wxCommandEvent&) {
    LineStyle style = m_element.lineStyle();
    if (!kwTemplateControls::chooseLineColour(this, wxS("Vyberte barvu čáry"), style)) return;
    m_element.setLineStyle(style);
    repaint();
}

void LineDialog::OnOk(wxCommandEvent&) {
    m_element.setPage(1);
    m_element.setStart(wxPoint(m_startX->GetValue(), m_startY->GetValue()));
    m_element.setEnd(wxPoint(m_endX->GetValue(), m_endY->GetValue()));
    m_element.setLineStyle(kwTemplateControls::withPen(m_element.lineStyle(), m_style, m_width));
    m_element.setSection(static_cast<DOCSECTION>(m_section->GetSelection()));
    m_element.setAnchor(m_anchor->GetValue());
    m_element.setBorderBottom(m_borderBottom->GetValue());
    m_element.setBorderTop(m_borderTop->GetValue());
    kwDialogs::end(this, wxID_OK);
}

void LineDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
