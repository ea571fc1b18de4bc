#include "gui/template/CellDialog.h"

#include "gui/kwDialogs.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CellDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CellDialog, wxDialog)
    EVT_BUTTON(ID_TEMPLATE_KEYWORD, CellDialog::OnKeyword)
wxEND_EVENT_TABLE()

CellDialog::CellDialog(wxWindow* parent, const wxString& text, int width,
                       wxTextAttrAlignment alignment)
    : wxDialog(parent, wxID_ANY, wxS("Vlastnosti buňky")) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    m_text = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxSize(250, -1));
    m_keyword = kwTemplateControls::keywordButton(this, ID_TEMPLATE_KEYWORD);
    m_width = kwTemplateControls::spin(this, 0, 210);
    m_width->SetValue(width);
    m_alignment = kwTemplateControls::alignmentChoice(this);
    m_alignment->SetSelection(kwTemplateControls::alignmentIndex(alignment));
    grid->Add(m_text, wxGBPosition(0, 0), wxGBSpan(1, 2), wxEXPAND);
    grid->Add(m_keyword, wxGBPosition(0, 2));
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Šířka buňky")), wxGBPosition(1, 0),
              wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_width, wxGBPosition(1, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Zarovnání")), wxGBPosition(2, 0),
              wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_alignment, wxGBPosition(2, 1), wxDefaultSpan, wxEXPAND);
    m_sizer->Add(grid, 1, wxALL | wxEXPAND, 5);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizerAndFit(m_sizer);
}

wxString CellDialog::text() const { return m_text->GetValue(); }
int CellDialog::width() const { return m_width->GetValue(); }
wxTextAttrAlignment CellDialog::alignment() const {
    return kwTemplateControls::alignment(m_alignment);
}

void CellDialog::OnKeyword(wxCommandEvent&) {
    kwTemplateControls::insertKeyword(this, m_text, kwTemplateControls::cellKeywords());
}
