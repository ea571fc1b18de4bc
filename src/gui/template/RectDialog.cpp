/*
 * Builds and runs the rectangle dialog. It has the placement rows, a width spin control up to 210
 * and a height spin control up to 297, the pen and anchor rows, a corner-radius spin control up to
 * 40, and a preview canvas. fillControls copies m_element into the controls. store writes every
 * control back. Only the radius updates m_element while the dialog is open, through OnFillet.
 */
#include "gui/template/RectDialog.h"

#include "gui/kwFormGrid.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/spinctrl.h>

RectDialog::RectDialog(wxWindow* parent, const std::optional<RectangleElement>& element)
    : kwElementDialogOf(parent, wxS("Vlastnosti obdélníku"), element.value_or(RectangleElement())) {
    build(element.has_value());
}

void RectDialog::createControls() {
    auto* grid = newGrid();
    kwFormGrid form(this, grid, 1);
    // The placement rows carry the section choice under ID_TEMPLATE_SECTION.
    addPlacement(form, wxS("Počátek obdélníku"), ID_TEMPLATE_SECTION);
    m_sizeX = kwTemplateControls::spin(this, 0, 210);
    form.label(wxS("Šířka obdélníku"));
    form.wide(m_sizeX);
    m_sizeY = kwTemplateControls::spin(this, 0, 297);
    form.label(wxS("Výška obdélníku"));
    form.wide(m_sizeY);
    addPenAndAnchor(form);
    m_fillet = kwTemplateControls::spin(this, 0, 40, ID_TEMPLATE_FILLET);
    form.label(wxS("Zaoblení"));
    form.wide(m_fillet);
    // Changing the radius repaints the preview at once. The width, height and position do not
    // affect the canvas, which always draws at a fixed inset.
    Bind(wxEVT_SPINCTRL, &RectDialog::OnFillet, this, ID_TEMPLATE_FILLET);
    m_canvas = new RectangleCanvas(this);
    m_canvas->SetMinSize(wxSize(400, 180));
    layOut(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, m_canvas, wxALL | wxEXPAND);
}

void RectDialog::fillControls() {
    m_x->SetValue(m_element.start().x);
    m_y->SetValue(m_element.start().y);
    m_sizeX->SetValue(m_element.size().x);
    m_sizeY->SetValue(m_element.size().y);
    showPenAndAnchor(m_element.anchor());
    m_canvas->setElement(m_element);
    m_fillet->SetValue(m_element.fillet());
    showSection();
}

void RectDialog::OnFillet(wxSpinEvent&) {
    m_element.setFillet(m_fillet->GetValue());
    repaint();
}

void RectDialog::store() {
    // position() reads the placement rows built by addPlacement.
    m_element.setStart(position());
    m_element.setSize(wxSize(m_sizeX->GetValue(), m_sizeY->GetValue()));
    storePen();
    m_element.setAnchor(m_anchor->GetValue());
    m_element.setFillet(m_fillet->GetValue());
}
