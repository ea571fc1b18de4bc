#include "gui/template/TextDialog.h"

#include "gui/kwDialogs.h"
#include "gui/template/TextCanvas.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(TextDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TextDialog, wxDialog)
    EVT_BUTTON(wxID_OK, TextDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, TextDialog::OnCancel)
    EVT_CHOICE(ID_TEMPLATE_ALIGN, TextDialog::OnAlignment)
    EVT_BUTTON(ID_TEMPLATE_FONT, TextDialog::OnFont)
    EVT_BUTTON(ID_TEMPLATE_FONTCOLOR, TextDialog::OnFontColor)
    EVT_BUTTON(ID_TEMPLATE_BACKCOLOR, TextDialog::OnBackColor)
    EVT_TEXT(ID_TEMPLATE_TEXT, TextDialog::OnText)
    EVT_SPINCTRL(ID_TEMPLATE_WIDTH, TextDialog::OnWidth)
    EVT_BUTTON(ID_TEMPLATE_KEYWORD, TextDialog::OnKeyword)
    EVT_CHECKBOX(ID_TEMPLATE_FORCESPACE, TextDialog::OnForceSpace)
wxEND_EVENT_TABLE()

TextDialog::TextDialog(wxWindow* parent, const TextStyle& style)
    : TextDialog(parent, TextElement(1, wxS("Text"), wxPoint(0, 0), 100, wxTEXT_ALIGNMENT_LEFT,
                                     style)) {}

TextDialog::TextDialog(wxWindow* parent, const TextElement& element)
    : wxDialog(parent, wxID_ANY, wxS("Vlastnosti textu")), m_element(element) {
    createControls();
    fillControls();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void TextDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    auto label = [&](const wxString& text, int row) {
        kwTemplateControls::addLabel(this, grid, text, row);
    };
    auto wide = [&](wxWindow* control, int row) { kwTemplateControls::addWide(grid, control, row); };
    m_section = kwTemplateControls::sectionChoice(this);
    m_x = kwTemplateControls::spin(this, 0, 210);
    m_y = kwTemplateControls::spin(this, 0, 297);
    m_width = kwTemplateControls::spin(this, 0, 210, ID_TEMPLATE_WIDTH);
    m_text = new wxTextCtrl(this, ID_TEMPLATE_TEXT);
    m_keyword = kwTemplateControls::keywordButton(this, ID_TEMPLATE_KEYWORD);
    m_alignment = kwTemplateControls::alignmentChoice(this, ID_TEMPLATE_ALIGN);
    m_font = new wxButton(this, ID_TEMPLATE_FONT, wxS("Font"));
    m_fontColor = new wxButton(this, ID_TEMPLATE_FONTCOLOR, wxS("Barva textu"));
    m_backColor = new wxButton(this, ID_TEMPLATE_BACKCOLOR, wxS("Barva pozadí"));
    m_forceSpace = new wxCheckBox(this, ID_TEMPLATE_FORCESPACE, wxS("Zalomit natvrdo"));

    label(wxS("Sekce"), 0);
    wide(m_section, 0);
    label(wxS("Pozice textu - Xová souřadnice"), 1);
    wide(m_x, 1);
    label(wxS("Pozice textu - Yová souřadnice"), 2);
    wide(m_y, 2);
    label(wxS("Šířka textu"), 3);
    wide(m_width, 3);
    grid->Add(m_text, wxGBPosition(4, 0), wxGBSpan(1, 3), wxEXPAND);
    grid->Add(m_keyword, wxGBPosition(4, 3));
    label(wxS("Zarovnání"), 5);
    wide(m_alignment, 5);
    grid->Add(m_font, wxGBPosition(6, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_fontColor, wxGBPosition(6, 2), wxDefaultSpan, wxEXPAND);
    grid->Add(m_backColor, wxGBPosition(6, 3), wxDefaultSpan, wxEXPAND);
    grid->Add(m_forceSpace, wxGBPosition(7, 1), wxGBSpan(1, 3), wxEXPAND);
    label(wxS("Náhled"), 8);
    grid->AddGrowableCol(1);

    m_canvas = new TextCanvas(this);
    m_sizer->Add(grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_sizer->Add(m_canvas, 0, wxALL, 2);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizer(m_sizer);
}

void TextDialog::fillControls() {
    m_x->SetValue(m_element.pos().x);
    m_y->SetValue(m_element.pos().y);
    m_width->SetValue(m_element.width());
    m_text->ChangeValue(m_element.value());
    m_alignment->SetSelection(kwTemplateControls::alignmentIndex(m_element.alignment()));
    m_section->SetSelection(m_element.section());
    m_forceSpace->SetValue(m_element.forceSpace());
    setPreviewSize();
    m_canvas->setElement(m_element);
}

void TextDialog::setPreviewSize() {
    const wxSize size = kwTemplateControls::previewSize(m_width->GetValue(), m_element.height(true));
    m_canvas->SetMinSize(size);
    m_canvas->SetSize(size);
}

void TextDialog::resizePreview() {
    setPreviewSize();
    m_canvas->setElement(m_element);
    m_sizer->Layout();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
    m_canvas->Refresh();
}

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

void TextDialog::OnAlignment(wxCommandEvent&) {
    const wxTextAttrAlignment alignment = kwTemplateControls::alignment(m_alignment);
    m_element.setAlignment(alignment);
    m_canvas->SetAlignment(alignment);
    m_canvas->Refresh();
}

void TextDialog::OnFont(wxCommandEvent&) {
    TextStyle style = m_element.style();
    if (!kwTemplateControls::chooseFont(this, style)) return;
    m_element.setStyle(style);
    resizePreview();
}

void TextDialog::OnFontColor(wxCommandEvent&) {
    TextStyle style = m_element.style();
    if (!kwTemplateControls::chooseFontColour(this, style)) return;
    m_element.setStyle(style);
    m_canvas->setElement(m_element);
    m_canvas->Refresh();
}

void TextDialog::OnBackColor(wxCommandEvent&) {
    TextStyle style = m_element.style();
    if (!kwTemplateControls::chooseBackColour(this, style)) return;
    m_element.setStyle(style);
    m_canvas->setElement(m_element);
    m_canvas->Refresh();
}

void TextDialog::OnKeyword(wxCommandEvent&) {
    kwTemplateControls::insertKeyword(this, m_text, kwTemplateControls::textKeywords());
}

void TextDialog::OnOk(wxCommandEvent&) {
    m_element.setPage(1);
    m_element.setPos(wxPoint(m_x->GetValue(), m_y->GetValue()));
    m_element.setWidth(m_width->GetValue());
    m_element.setAlignment(kwTemplateControls::alignment(m_alignment));
    m_element.setValue(m_text->GetValue());
    m_element.setSection(static_cast<DOCSECTION>(m_section->GetSelection()));
    m_element.setForceSpace(m_forceSpace->GetValue());
    kwDialogs::end(this, wxID_OK);
}

void TextDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
