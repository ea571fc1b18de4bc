#include "gui/template/ParagraphDialog.h"

#include "gui/kwFormGrid.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/spinctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(ParagraphDialog, kwElementDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(ParagraphDialog, kwElementDialog)
    EVT_TEXT(ID_TEMPLATE_TEXT, ParagraphDialog::OnText)
    EVT_SPINCTRL(ID_TEMPLATE_WIDTH, ParagraphDialog::OnWidth)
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
    : kwElementDialogOf(parent, wxS("Vlastnosti textového odstavce"), element) {
    build(true);
}

void ParagraphDialog::createControls() {
    auto* grid = newGrid();
    kwFormGrid form(this, grid, 3);
    addPlacement(form, wxS("Pozice odstavce"));
    m_width = kwTemplateControls::spin(this, 0, 210, ID_TEMPLATE_WIDTH);
    form.label(wxS("Šířka odstavce"));
    form.wide(m_width);
    addText(form, new wxTextCtrl(this, ID_TEMPLATE_TEXT, wxEmptyString, wxDefaultPosition,
                                 wxSize(-1, 100), wxTE_MULTILINE));
    addAlignment(form);
    addStyleAndBorder(form, true, m_borderStyle, m_borderColor, m_borderWidth);
    m_canvas = new ParagraphCanvas(this);
    layOutText(form, grid, m_canvas);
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
    showSection();
}

wxArrayString ParagraphDialog::fieldLines() const {
    return wxSplit(m_text->GetValue(), '\n', '\\');
}

int ParagraphDialog::previewWidthMm() const { return m_width->GetValue(); }

void ParagraphDialog::OnText(wxCommandEvent&) {
    m_element.setValue(fieldLines());
    resizePreview();
}

void ParagraphDialog::OnWidth(wxSpinEvent&) {
    m_element.setWidth(m_width->GetValue());
    resizePreview();
}

void ParagraphDialog::store() {
    m_element.setPos(wxPoint(m_x->GetValue(), m_y->GetValue()));
    m_element.setWidth(m_width->GetValue());
    m_element.setAlignment(kwTemplateControls::alignment(m_alignment));
    m_element.setValue(fieldLines());
    m_element.setBorder(m_border->GetValue());
    m_element.setBorderStyle(
        kwTemplateControls::withPen(m_element.borderStyle(), m_borderStyle, m_borderWidth));
}
