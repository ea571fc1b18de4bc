/*
 * Edits one template cell as text, width and alignment rows built with the kwElementDialog layout
 * helpers. The text is checked against the template's text limit, and the offered keywords come
 * from the kwTemplateControls cell list.
 */
#include "gui/template/CellDialog.h"

#include "gui/kwFormGrid.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/spinctrl.h>

CellDialog::CellDialog(wxWindow* parent, const wxString& text, int width,
                       wxTextAttrAlignment alignment)
    : kwElementDialog(parent, wxS("Vlastnosti buňky")) {
    auto* grid = newGrid();
    kwFormGrid form(this, grid);
    addText(form, new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxSize(250, -1)));
    // The width spin starts at the passed width. The alignment choice is set through
    // alignmentIndex, which maps the alignment to its entry.
    m_width = kwTemplateControls::spin(this, 0, 210);
    m_width->SetValue(width);
    form.label(wxS("Šířka buňky"));
    form.narrow(m_width);
    m_alignment = kwTemplateControls::alignmentChoice(this);
    m_alignment->SetSelection(kwTemplateControls::alignmentIndex(alignment));
    form.label(wxS("Zarovnání"));
    form.narrow(m_alignment);
    layOut(grid, 1, wxALL | wxEXPAND);
    fit();
}

wxString CellDialog::text() const { return m_text->GetValue(); }

bool CellDialog::validate() {
    return kwTemplateControls::textFits(this, m_text, wxS("Text buňky"), m_text->GetValue());
}

wxArrayString CellDialog::keywords() const { return kwTemplateControls::cellKeywords(); }
