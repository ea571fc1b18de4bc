#include "gui/template/ParagraphDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/template/ParagraphCanvas.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(ParagraphDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(ParagraphDialog, wxDialog)
    EVT_BUTTON(wxID_OK, ParagraphDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, ParagraphDialog::OnCancel)
    EVT_CHOICE(ID_TEMPLATE_ALIGN, ParagraphDialog::OnAlignment)
    EVT_BUTTON(ID_TEMPLATE_FONT, ParagraphDialog::OnFont)
    EVT_BUTTON(ID_TEMPLATE_FONTCOLOR, ParagraphDialog::OnFontColor)
    EVT_BUTTON(ID_TEMPLATE_BACKCOLOR, ParagraphDialog::OnBackColor)
    EVT_TEXT(ID_TEMPLATE_TEXT, ParagraphDialog::OnText)
    EVT_SPINCTRL(ID_TEMPLATE_WIDTH, ParagraphDialog::OnWidth)
    EVT_CHECKBOX(ID_TEMPLATE_BORDER, ParagraphDialog::OnBorder)
    EVT_CHOICE(ID_TEMPLATE_BORDERSTYLE, ParagraphDialog::OnBorderStyle)
    EVT_BUTTON(ID_TEMPLATE_BORDERCOLOR, ParagraphDialog::OnBorderColor)
    EVT_SPINCTRL(ID_TEMPLATE_BORDERWIDTH, ParagraphDialog::OnBorderWidth)
    EVT_BUTTON(ID_TEMPLATE_KEYWORD, ParagraphDialog::OnKeyword)
wxEND_EVENT_TABLE()

namespace {

wxArrayString defaultLines() {
    wxArrayString lines;
    lines.Add(wxS("Text1"));
    lines.Add(wxS("Text2"));
    return lines;
}

} // namespace

ParagraphDialog::ParagraphDialog(wxWindow* parent, const TextStyle& style)
    : ParagraphDialog(parent, TextParagraphElement(1, defaultLines(), wxPoint(0, 0), 100,
                                                   wxTEXT_ALIGNMENT_LEFT, style)) {}

ParagraphDialog::ParagraphDialog(wxWindow* parent, const TextParagraphElement& element)
    : wxDialog(parent, wxID_ANY, wxS("Vlastnosti textového odstavce")), m_element(element) {
    createControls();
    fillControls();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void ParagraphDialog::createControls() {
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
    m_text = new wxTextCtrl(this, ID_TEMPLATE_TEXT, wxEmptyString, wxDefaultPosition,
                            wxSize(-1, 100), wxTE_MULTILINE);
    m_keyword = kwTemplateControls::keywordButton(this, ID_TEMPLATE_KEYWORD);
    m_alignment = kwTemplateControls::alignmentChoice(this, ID_TEMPLATE_ALIGN);
    m_font = new wxButton(this, ID_TEMPLATE_FONT, wxS("Font"));
    m_fontColor = new wxButton(this, ID_TEMPLATE_FONTCOLOR, wxS("Barva textu"));
    m_backColor = new wxButton(this, ID_TEMPLATE_BACKCOLOR, wxS("Barva pozadí"));
    m_border = kwFormGrid::newCheck(this, wxS("Okraj"), "check", ID_TEMPLATE_BORDER);
    m_borderStyle = kwTemplateControls::lineStyleChoice(this, ID_TEMPLATE_BORDERSTYLE);
    m_borderColor = new wxButton(this, ID_TEMPLATE_BORDERCOLOR, wxS("Barva okraje"));
    m_borderWidth = kwTemplateControls::spin(this, 1, 20, ID_TEMPLATE_BORDERWIDTH);
    m_borderStyle->Disable();
    m_borderColor->Disable();
    m_borderWidth->Disable();

    label(wxS("Sekce"), 0);
    wide(m_section, 0);
    label(wxS("Pozice odstavce - Xová souřadnice"), 1);
    wide(m_x, 1);
    label(wxS("Pozice odstavce - Yová souřadnice"), 2);
    wide(m_y, 2);
    label(wxS("Šířka odstavce"), 3);
    wide(m_width, 3);
    grid->Add(m_text, wxGBPosition(4, 0), wxGBSpan(1, 3), wxEXPAND);
    grid->Add(m_keyword, wxGBPosition(4, 3));
    label(wxS("Zarovnání"), 5);
    wide(m_alignment, 5);
    grid->Add(m_font, wxGBPosition(6, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_fontColor, wxGBPosition(6, 2), wxDefaultSpan, wxEXPAND);
    grid->Add(m_backColor, wxGBPosition(6, 3), wxDefaultSpan, wxEXPAND);
    label(wxS("Okraj"), 7);
    wide(m_border, 7);
    label(wxS("Styl okraje"), 8);
    wide(m_borderStyle, 8);
    grid->Add(m_borderColor, wxGBPosition(9, 1), wxDefaultSpan, wxEXPAND);
    label(wxS("Šířka okraje"), 10);
    wide(m_borderWidth, 10);
    label(wxS("Náhled"), 11);
    grid->AddGrowableCol(1);

    m_canvas = new ParagraphCanvas(this);
    m_sizer->Add(grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_sizer->Add(m_canvas, 0, wxALL, 2);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizer(m_sizer);
}

void ParagraphDialog::fillControls() {
    m_x->SetValue(m_element.pos().x);
    m_y->SetValue(m_element.pos().y);
    m_width->SetValue(m_element.width());
    m_text->ChangeValue(wxJoin(m_element.value(), '\n', '\\'));
    m_alignment->SetSelection(kwTemplateControls::alignmentIndex(m_element.alignment()));
    m_border->SetValue(m_element.border());
    wxCommandEvent none;
    OnBorder(none);
    kwTemplateControls::showLineStyle(m_element.borderStyle(), m_borderStyle, m_borderWidth);
    setPreviewSize();
    m_canvas->setElement(m_element);
    m_section->SetSelection(m_element.section());
}

wxArrayString ParagraphDialog::fieldLines() const {
    return wxSplit(m_text->GetValue(), '\n', '\\');
}

void ParagraphDialog::setPreviewSize() {
    const wxSize size = kwTemplateControls::previewSize(m_width->GetValue(), m_element.height(true));
    m_canvas->SetMinSize(size);
    m_canvas->SetSize(size);
}

void ParagraphDialog::resizePreview() {
    setPreviewSize();
    m_canvas->setElement(m_element);
    m_sizer->Layout();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
    m_canvas->Refresh();
}

void ParagraphDialog::repaint() {
    m_canvas->setElement(m_element);
    m_canvas->Refresh();
}

void ParagraphDialog::OnText(wxCommandEvent&) {
    m_element.setValue(fieldLines());
    resizePreview();
}

void ParagraphDialog::OnWidth(wxSpinEvent&) {
    m_element.setWidth(m_width->GetValue());
    resizePreview();
}

void ParagraphDialog::OnAlignment(wxCommandEvent&) {
    const wxTextAttrAlignment alignment = kwTemplateControls::alignment(m_alignment);
    m_element.setAlignment(alignment);
    m_canvas->SetAlignment(alignment);
    m_canvas->Refresh();
}

void ParagraphDialog::OnFont(wxCommandEvent&) {
    TextStyle style = m_element.style();
    if (!kwTemplateControls::chooseFont(this, style)) return;
    m_element.setStyle(style);
    resizePreview();
}

void ParagraphDialog::OnFontColor(wxCommandEvent&) {
    TextStyle style = m_element.style();
    if (!kwTemplateControls::chooseFontColour(this, style)) return;
    m_element.setStyle(style);
    repaint();
}

void ParagraphDialog::OnBackColor(wxCommandEvent&) {
    TextStyle style = m_element.style();
    if (!kwTemplateControls::chooseBackColour(this, style)) return;
    m_element.setStyle(style);
    repaint();
}

void ParagraphDialog::OnBorder(wxCommandEvent&) {
    const bool on = m_border->GetValue();
    m_element.setBorder(on);
    m_borderStyle->Enable(on);
    m_borderColor->Enable(on);
    m_borderWidth->Enable(on);
    repaint();
}

void ParagraphDialog::OnBorderStyle(wxCommandEvent&) {
    m_element.setBorderStyle(
        kwTemplateControls::withPenStyle(m_element.borderStyle(), m_borderStyle));
    repaint();
}

void ParagraphDialog::OnBorderColor(wxCommandEvent&) {
    LineStyle style = m_element.borderStyle();
    if (!kwTemplateControls::chooseLineColour(this, wxS("Vyberte barvu okraje"), style)) return;
    m_element.setBorderStyle(style);
    repaint();
}

void ParagraphDialog::OnBorderWidth(wxSpinEvent&) {
    m_element.setBorderStyle(kwTemplateControls::withWidth(m_element.borderStyle(), m_borderWidth));
    repaint();
}

void ParagraphDialog::OnKeyword(wxCommandEvent&) {
    kwTemplateControls::insertKeyword(this, m_text, kwTemplateControls::textKeywords());
}

void ParagraphDialog::OnOk(wxCommandEvent&) {
    m_element.setPage(1);
    m_element.setPos(wxPoint(m_x->GetValue(), m_y->GetValue()));
    m_element.setWidth(m_width->GetValue());
    m_element.setAlignment(kwTemplateControls::alignment(m_alignment));
    m_element.setValue(fieldLines());
    m_element.setBorder(m_border->GetValue());
    m_element.setBorderStyle(
        kwTemplateControls::withPen(m_element.borderStyle(), m_borderStyle, m_borderWidth));
    m_element.setSection(static_cast<DOCSECTION>(m_section->GetSelection()));
    kwDialogs::end(this, wxID_OK);
}

void ParagraphDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
