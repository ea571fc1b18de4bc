/*
 * Builds and runs the line dialog. createControls lays out four end-point spin controls, the pen
 * and anchor rows, two section-edge check boxes and a preview canvas. fillControls copies the held
 * m_element into those controls and hands the canvas a copy. store writes the controls back into
 * m_element. OnPlacement keeps the anchor box and the two edge boxes mutually exclusive while the
 * user edits.
 */
#include "gui/template/LineDialog.h"

#include "gui/kwFormGrid.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <iterator>

// Without an element a default LineElement is edited. build is told whether an element was passed
// in.
LineDialog::LineDialog(wxWindow* parent, const std::optional<LineElement>& element)
    : kwElementDialogOf(parent, wxS("Vlastnosti čáry"), element.value_or(LineElement())) {
    build(element.has_value());
}

void LineDialog::createControls() {
    auto* grid = newGrid();
    kwFormGrid form(this, grid, 1);
    addSection(form, ID_TEMPLATE_SECTION);
    // Each entry holds a reference to a member pointer, so assigning end.spin in the loop sets
    // m_startX, m_startY, m_endX and m_endY. The X limit is 210 and the Y limit is 297.
    const struct {
        wxSpinCtrl*& spin;
        int max;
        const wchar_t* label;
    } ends[] = {{m_startX, 210, L"Počátek čáry - Xová souřadnice"},
                {m_startY, 297, L"Počátek čáry - Yová souřadnice"},
                {m_endX, 210, L"Konec čáry - Xová souřadnice"},
                {m_endY, 297, L"Konec čáry - Yová souřadnice"}};
    for (const auto& end : ends) {
        end.spin = kwTemplateControls::spin(this, 0, end.max);
        form.label(end.label);
        form.wide(end.spin);
    }
    addPenAndAnchor(form);
    // The line can stand on the top or bottom edge of its section instead.
    const struct {
        wxCheckBox*& box;
        int id;
        const wchar_t* label;
    } edges[] = {{m_borderTop, ID_TEMPLATE_BORDERTOP, L"Horní okraj sekce"},
                 {m_borderBottom, ID_TEMPLATE_BORDERBOTTOM, L"Spodní okraj sekce"}};
    for (const auto& edge : edges) {
        edge.box = kwFormGrid::newCheck(this, edge.label, "check", edge.id);
        // Both edge boxes start disabled. OnPlacement enables them when another placement box is
        // cleared.
        edge.box->Disable();
        form.label(edge.label);
        form.wide(edge.box);
    }
    // The anchor box and both edge boxes share one handler, which tells the sender by its id.
    for (int id : {ID_TEMPLATE_ANCHOR, ID_TEMPLATE_BORDERTOP, ID_TEMPLATE_BORDERBOTTOM})
        Bind(wxEVT_CHECKBOX, &LineDialog::OnPlacement, this, id);
    // The canvas gets a minimum size so the preview line has room even when the form is narrow.
    m_canvas = new LineCanvas(this);
    m_canvas->SetMinSize(wxSize(250, 40));
    form.full(m_canvas);
    layOut(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL);
}

void LineDialog::fillControls() {
    m_startX->SetValue(m_element.start().x);
    m_startY->SetValue(m_element.start().y);
    m_endX->SetValue(m_element.end().x);
    m_endY->SetValue(m_element.end().y);
    showPenAndAnchor(m_element.anchor());
    m_canvas->setElement(m_element);
    m_borderBottom->SetValue(m_element.borderBottom());
    m_borderTop->SetValue(m_element.borderTop());
    // Called last, after the placement boxes hold the element's values.
    showSection();
}

void LineDialog::OnPlacement(wxCommandEvent& event) {
    // Finds which of the three boxes sent the event; an id matching none of them ends the handler.
    // Example: checking the top-edge box clears and disables the anchor and bottom boxes. Clearing
    // it again re-enables both without checking them.
    wxCheckBox* const boxes[] = {m_anchor, m_borderTop, m_borderBottom};
    wxCheckBox* const* box = std::find_if(std::begin(boxes), std::end(boxes), [&](wxCheckBox* b) {
        return b->GetId() == event.GetId();
    });
    if (box == std::end(boxes)) return;
    const bool on = (*box)->GetValue();
    for (wxCheckBox* other : boxes) {
        if (other == *box) continue;
        if (on) other->SetValue(false);
        other->Enable(!on);
    }
}

// The anchor and both edge flags are stored as they stand. OnPlacement is what keeps at most one
// of them checked.
void LineDialog::store() {
    m_element.setStart(wxPoint(m_startX->GetValue(), m_startY->GetValue()));
    m_element.setEnd(wxPoint(m_endX->GetValue(), m_endY->GetValue()));
    storePen();
    m_element.setAnchor(m_anchor->GetValue());
    m_element.setBorderBottom(m_borderBottom->GetValue());
    m_element.setBorderTop(m_borderTop->GetValue());
}
