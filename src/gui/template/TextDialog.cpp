/*
 * Edits a text element in the shared element dialog. createControls lays out placement, width,
 * text, alignment, style, the hard-wrap box and the preview. fillControls loads the controls from
 * the element, validate checks the text, and store writes the values back. Typing and ticking the
 * hard-wrap box update the working element at once and resize the preview.
 */
#include "gui/template/TextDialog.h"

#include "gui/kwFormGrid.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/spinctrl.h>

// A new text holds "Text" at 0,0, is 100 mm wide and left-aligned, and takes the given style.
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
    addWidth(form, wxS("Šířka textu"), ID_TEMPLATE_WIDTH);
    addText(form, new wxTextCtrl(this, ID_TEMPLATE_TEXT));
    Bind(wxEVT_TEXT, &TextDialog::OnText, this, ID_TEMPLATE_TEXT);
    addAlignment(form);
    addTextStyle(form);
    m_forceSpace = new wxCheckBox(this, ID_TEMPLATE_FORCESPACE, wxS("Zalomit natvrdo"));
    form.wide(m_forceSpace);
    Bind(wxEVT_CHECKBOX, &TextDialog::OnForceSpace, this, ID_TEMPLATE_FORCESPACE);
    m_canvas = new TextCanvas(this);
    layOutText(form, grid, m_canvas);
}

void TextDialog::fillControls() {
    showPlacementRows();
    // ChangeValue sends no wxEVT_TEXT, so loading the text does not run OnText.
    m_text->ChangeValue(m_element.value());
    showSection();
    m_forceSpace->SetValue(m_element.forceSpace());
    setPreviewSize();
    // The canvas takes a copy of the element as it stands once loaded.
    m_canvas->setElement(m_element);
}

void TextDialog::OnText(wxCommandEvent&) {
    m_element.setValue(m_text->GetValue());
    resizePreview();
}

void TextDialog::OnForceSpace(wxCommandEvent&) {
    m_element.setForceSpace(m_forceSpace->GetValue());
    resizePreview();
}

// The text is checked against the limits of its place in the template file, an XML attribute.
bool TextDialog::validate() {
    return kwTemplateControls::textFits(this, m_text, wxS("Text"), m_text->GetValue(),
                                        kwXmlFile::Place::Attribute);
}

// The text and the wrap flag are read from the controls themselves.
void TextDialog::store() {
    storePlacementRows();
    m_element.setValue(m_text->GetValue());
    m_element.setForceSpace(m_forceSpace->GetValue());
}
