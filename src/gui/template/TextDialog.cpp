#include "gui/template/TextDialog.h"

#include "gui/kwFormGrid.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/spinctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(TextDialog, kwElementDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TextDialog, kwElementDialog)
    EVT_TEXT(ID_TEMPLATE_TEXT, TextDialog::OnText)
    EVT_SPINCTRL(ID_TEMPLATE_WIDTH, TextDialog::OnWidth)
    EVT_CHECKBOX(ID_TEMPLATE_FORCESPACE, TextDialog::OnForceSpace)
wxEND_EVENT_TABLE()

TextDialog::TextDialog(wxWindow* parent, const TextStyle& style)
    : TextDialog(parent,
                 TextElement(1, wxS("Text"), wxPoint(0, 0), 100, wxTEXT_ALIGNMENT_LEFT, style)) {}

TextDialog::TextDialog(wxWindow* parent, const TextElement& element)
    : kwElementDialogOf(parent, wxS("Vlastnosti textu"), element) {
    build(true);
}

void TextDialog::createControls() {
    auto* grid = newGrid();
    kwFormGrid form(this, grid, 3);
    addPlacement(form, wxS("Pozice textu"));
    m_width = kwTemplateControls::spin(this, 0, 210, ID_TEMPLATE_WIDTH);
    form.label(wxS("Šířka textu"));
    form.wide(m_width);
    addText(form, new wxTextCtrl(this, ID_TEMPLATE_TEXT));
    addAlignment(form);
    addTextStyle(form);
    m_forceSpace = new wxCheckBox(this, ID_TEMPLATE_FORCESPACE, wxS("Zalomit natvrdo"));
    form.wide(m_forceSpace);
    m_canvas = new TextCanvas(this);
    layOutText(form, grid, m_canvas);
}

void TextDialog::fillControls() {
    m_x->SetValue(m_element.pos().x);
    m_y->SetValue(m_element.pos().y);
    m_width->SetValue(m_element.width());
    m_text->ChangeValue(m_element.value());
    m_alignment->SetSelection(kwTemplateControls::alignmentIndex(m_element.alignment()));
    showSection();
    m_forceSpace->SetValue(m_element.forceSpace());
    setPreviewSize();
    m_canvas->setElement(m_element);
}

int TextDialog::previewWidthMm() const { return m_width->GetValue(); }

void TextDialog::OnText(wxCommandEvent&) {
    m_element.setValue(m_text->GetValue());
    resizePreview();
}

void TextDialog::OnWidth(wxSpinEvent&) {
    m_element.setWidth(m_width->GetValue());
    resizePreview();
}

void TextDialog::OnForceSpace(wxCommandEvent&) {
    m_element.setForceSpace(m_forceSpace->GetValue());
    resizePreview();
}

void TextDialog::store() {
    m_element.setPos(wxPoint(m_x->GetValue(), m_y->GetValue()));
    m_element.setWidth(m_width->GetValue());
    m_element.setAlignment(kwTemplateControls::alignment(m_alignment));
    m_element.setValue(m_text->GetValue());
    m_element.setForceSpace(m_forceSpace->GetValue());
}
