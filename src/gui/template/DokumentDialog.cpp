/*
 * Edits a copy of a template's Document. createControls builds four framed groups, the style
 * buttons, a sample canvas and OK/Cancel; fillControls copies the document into them. Style
 * changes from the font and colour buttons go into the copy and the sample at once. Margins,
 * header and footer are written only when OK passes the text checks. The caller reads the result
 * through document().
 */
#include "gui/template/DokumentDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/template/TextCanvas.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcscreen.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(DokumentDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(DokumentDialog, wxDialog)
    EVT_BUTTON(wxID_OK, DokumentDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, DokumentDialog::OnCancel)
    EVT_CHOICE(ID_TEMPLATE_FOOTER, DokumentDialog::OnFooter)
    EVT_BUTTON(ID_TEMPLATE_FONT, DokumentDialog::OnFont)
    EVT_BUTTON(ID_TEMPLATE_FONTCOLOR, DokumentDialog::OnFontColor)
    EVT_BUTTON(ID_TEMPLATE_BACKCOLOR, DokumentDialog::OnBackColor)
wxEND_EVENT_TABLE()

DokumentDialog::DokumentDialog(wxWindow* parent, const Document& document)
    : wxDialog(parent, wxID_ANY, wxS("Vlastnosti šablony")), m_document(document),
      m_sample(1, wxEmptyString, wxPoint(0, 0), 600, wxTEXT_ALIGNMENT_LEFT, document.style()) {
    // The controls must exist before fillControls fills them. Fit and SetSizeHints then size the
    // dialog around the canvas that fillControls has already sized.
    createControls();
    fillControls();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void DokumentDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    // A framed group of labelled rows.
    auto group = [&](std::initializer_list<std::pair<const wchar_t*, wxWindow*>> rows,
                     wxStaticBoxSizer* box) {
        // Each row has its label in column 0 and its control in column 1, with 5 px gaps. The 5 px
        // spacer row below the last row pads the group's bottom, and the growable column 1 lets
        // the controls widen.
        auto* grid = new wxGridBagSizer(5, 5);
        int row = 0;
        for (const auto& [text, control] : rows) {
            // Labels are parented to the box's static box, like the controls created below, so
            // they sit inside the frame.
            grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, text), wxGBPosition(row, 0),
                      wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
            grid->Add(control, wxGBPosition(row++, 1), wxDefaultSpan, wxEXPAND);
        }
        grid->Add(0, 5, wxGBPosition(row, 0));
        grid->AddGrowableCol(1);
        box->Add(grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
        m_sizer->Add(box, 0, wxEXPAND | wxALL, 5);
    };
    auto* margins = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Okraje"));
    wxWindow* mb = margins->GetStaticBox();
    m_left = kwTemplateControls::spin(mb, 0, 210);
    m_top = kwTemplateControls::spin(mb, 10, 297);
    m_right = kwTemplateControls::spin(mb, 0, 210);
    m_bottom = kwTemplateControls::spin(mb, 10, 297);
    group({{L"Levý okraj", m_left}, {L"Horní okraj", m_top}, {L"Pravý okraj", m_right},
           {L"Spodní okraj", m_bottom}},
          margins);

    auto* header = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Hlavička"));
    wxWindow* hb = header->GetStaticBox();
    m_headerLeft = new wxTextCtrl(hb, wxID_ANY);
    m_headerCenter = new wxTextCtrl(hb, wxID_ANY);
    m_headerRight = new wxTextCtrl(hb, wxID_ANY);
    m_headerLine = kwFormGrid::newCheck(hb, wxS("Podtržení hlavičky"));
    group({{L"Levý text", m_headerLeft}, {L"Prostřední text", m_headerCenter},
           {L"Pravý text", m_headerRight}, {L"Podtržení", m_headerLine}},
          header);

    auto* footer = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Patička"));
    wxWindow* fb = footer->GetStaticBox();
    m_footer = new wxChoice(fb, ID_TEMPLATE_FOOTER);
    // The entries' order must match the kwPrint::Footer values, since the selection is set from
    // footer() and cast back to Footer in OnOk.
    for (const wchar_t* kind : {L"Číslování stránek", L"Vlastní text", L"Bez patičky"})
        m_footer->Append(kind);
    m_footerText = new wxTextCtrl(fb, wxID_ANY);
    group({{L"Typ", m_footer}, {L"Vlastní text", m_footerText}}, footer);

    auto* style = new wxStaticBoxSizer(wxHORIZONTAL, this, wxS("Výchozí styl"));
    wxWindow* sb = style->GetStaticBox();
    m_font = new wxButton(sb, ID_TEMPLATE_FONT, wxS("Font"));
    m_fontColor = new wxButton(sb, ID_TEMPLATE_FONTCOLOR, wxS("Barva textu"));
    m_backColor = new wxButton(sb, ID_TEMPLATE_BACKCOLOR, wxS("Barva pozadí"));
    style->Add(m_font, 0, wxALL, 5);
    style->Add(m_fontColor, 0, wxALL, 5);
    style->Add(m_backColor, 0, wxALL, 5);
    m_sizer->Add(style, 0, wxEXPAND | wxALL, 5);

    m_canvas = new TextCanvas(this);
    m_sizer->Add(m_canvas, 0, wxALL, 5);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizer(m_sizer);
}

void DokumentDialog::fillControls() {
    // ChangeValue fills the texts without raising text events.
    m_left->SetValue(m_document.marginLeft());
    m_top->SetValue(m_document.marginTop());
    m_right->SetValue(m_document.marginRight());
    m_bottom->SetValue(m_document.marginBottom());
    m_headerLeft->ChangeValue(m_document.headerLeftText());
    m_headerCenter->ChangeValue(m_document.headerCenterText());
    m_headerRight->ChangeValue(m_document.headerRightText());
    m_headerLine->SetValue(m_document.headerLine());
    m_footer->SetSelection(m_document.footer());
    m_footerText->ChangeValue(m_document.footerText());
    // The own-text field is usable only while the footer kind is FOOTER_TEXT, the same rule
    // OnFooter keeps.
    m_footerText->Enable(m_document.footer() == kwPrint::FOOTER_TEXT);
    setFontText(m_document.style().font());
}

void DokumentDialog::setFontText(const wxFont& font) {
    // The sample shows the face name and point size, so a face "Sans" at 10 points gives "Sans
    // 10".
    m_sample.setValue(font.GetFaceName() + wxString::Format(" %d", font.GetPointSize()));
    wxScreenDC dc;
    dc.SetFont(font);
    // The canvas gets the sample's measured extent plus 20 px each way, so 60×14 becomes 80×34.
    // The sizer then lays out and refits the dialog, so it grows or shrinks with the sample.
    const wxSize size = dc.GetTextExtent(m_sample.value()) + wxSize(20, 20);
    m_canvas->SetMinSize(size);
    m_canvas->SetSize(size);
    m_canvas->setElement(m_sample);
    m_sizer->Layout();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
    m_canvas->Refresh();
}

void DokumentDialog::setStyle(const TextStyle& style) {
    // The sample and the document copy are kept in step. The canvas draws the sample, and
    // document() returns m_document, so the style is stored here and not in OnOk.
    m_sample.setStyle(style);
    m_document.setStyle(style);
}

void DokumentDialog::OnFooter(wxCommandEvent&) {
    const bool own = m_footer->GetSelection() == kwPrint::FOOTER_TEXT;
    m_footerText->Enable(own);
    // Leaving the own-text kind empties the field, so OK stores an empty footer text for the other
    // kinds.
    if (!own) m_footerText->Clear();
}

void DokumentDialog::OnFont(wxCommandEvent&) {
    // Each chooser starts from the document's current style and returns false when the user
    // cancels, which leaves everything unchanged.
    TextStyle style = m_document.style();
    if (!kwTemplateControls::chooseFont(this, style)) return;
    setStyle(style);
    // A new font changes the sample's size, so the canvas is measured again. The colour handlers
    // below only hand the canvas the updated sample and repaint.
    setFontText(style.font());
}

void DokumentDialog::OnFontColor(wxCommandEvent&) {
    TextStyle style = m_document.style();
    if (!kwTemplateControls::chooseFontColour(this, style)) return;
    setStyle(style);
    m_canvas->setElement(m_sample);
    m_canvas->Refresh();
}

void DokumentDialog::OnBackColor(wxCommandEvent&) {
    TextStyle style = m_document.style();
    if (!kwTemplateControls::chooseBackColour(this, style)) return;
    setStyle(style);
    m_canvas->setElement(m_sample);
    m_canvas->Refresh();
}

void DokumentDialog::OnOk(wxCommandEvent&) {
    const std::pair<const wchar_t*, wxTextCtrl*> texts[] = {
        {L"Levý text hlavičky", m_headerLeft},
        {L"Prostřední text hlavičky", m_headerCenter},
        {L"Pravý text hlavičky", m_headerRight},
        {L"Vlastní text patičky", m_footerText}};
    // The four texts are checked in turn as XML attribute values. The first one that does not fit
    // stops OK with the dialog open and nothing written, so the document is never left half
    // updated.
    for (const auto& [what, text] : texts)
        if (!kwTemplateControls::textFits(this, text, what, text->GetValue(),
                                          kwXmlFile::Place::Attribute))
            return;
    m_document.setMarginLeft(m_left->GetValue());
    m_document.setMarginTop(m_top->GetValue());
    m_document.setMarginRight(m_right->GetValue());
    m_document.setMarginBottom(m_bottom->GetValue());
    m_document.setHeaderLeftText(m_headerLeft->GetValue());
    m_document.setHeaderCenterText(m_headerCenter->GetValue());
    m_document.setHeaderRightText(m_headerRight->GetValue());
    m_document.setHeaderLine(m_headerLine->GetValue());
    // The selection index becomes the Footer value, which relies on the entry order set in
    // createControls.
    m_document.setFooter(static_cast<kwPrint::Footer>(m_footer->GetSelection()));
    m_document.setFooterText(m_footerText->GetValue());
    kwDialogs::end(this, wxID_OK);
}

void DokumentDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
