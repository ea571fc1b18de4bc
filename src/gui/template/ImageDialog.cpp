#include "gui/template/ImageDialog.h"

#include "gui/kwDialogs.h"
#include "gui/template/ImageCanvas.h"
#include "gui/template/TemplateKeywords.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(ImageDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(ImageDialog, wxDialog)
    EVT_BUTTON(wxID_OK, ImageDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, ImageDialog::OnCancel)
    EVT_CHOICE(ID_TEMPLATE_ALIGN, ImageDialog::OnAlignment)
    EVT_BUTTON(ID_TEMPLATE_PATH, ImageDialog::OnPath)
wxEND_EVENT_TABLE()

ImageDialog::ImageDialog(wxWindow* parent) : wxDialog(parent, wxID_ANY, wxS("Vlastnosti obrázku")) {
    createControls();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
    m_alignment->SetSelection(1);
    m_element.setAlignment(wxTEXT_ALIGNMENT_CENTRE);
}

ImageDialog::ImageDialog(wxWindow* parent, const ImageElement& element)
    : wxDialog(parent, wxID_ANY, wxS("Vlastnosti obrázku")), m_element(element) {
    createControls();
    fillControls();
    m_canvas->SetMinSize(m_element.imagePxSize() + wxSize(40, 20));
    refit();
    m_canvas->Refresh();
}

void ImageDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    auto label = [&](const wxString& text, int row) {
        auto* label = new wxStaticText(this, wxID_ANY, text);
        grid->Add(label, wxGBPosition(row, 0), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
        return label;
    };
    auto wide = [&](wxWindow* control, int row) {
        grid->Add(control, wxGBPosition(row, 1), wxGBSpan(1, 2), wxEXPAND);
    };
    m_section = kwTemplateControls::sectionChoice(this);
    m_x = kwTemplateControls::spin(this, 0, 210);
    m_y = kwTemplateControls::spin(this, 0, 297);
    m_width = kwTemplateControls::spin(this, 0, 210);
    m_width->SetValue(100);
    m_path = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(250, -1),
                            wxTE_READONLY);
    m_pathButton = new wxButton(this, ID_TEMPLATE_PATH, wxS("..."), wxDefaultPosition, wxDefaultSize,
                                wxBU_EXACTFIT);
    m_pathButton->SetMaxSize(wxSize(35, -1));
    m_alignment = kwTemplateControls::alignmentChoice(this, ID_TEMPLATE_ALIGN);
    m_canvas = new ImageCanvas(this);

    label(wxS("Sekce"), 0);
    wide(m_section, 0);
    label(wxS("Pozice obrázku - Xová souřadnice"), 1);
    wide(m_x, 1);
    label(wxS("Pozice obrázku - Yová souřadnice"), 2);
    wide(m_y, 2);
    m_widthLabel = label(wxS("Šířka obrázku"), 3);
    wide(m_width, 3);
    label(wxS("Cesta"), 4);
    grid->Add(m_path, wxGBPosition(4, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_pathButton, wxGBPosition(4, 2));
    m_alignmentLabel = label(wxS("Zarovnání"), 5);
    wide(m_alignment, 5);
    label(wxS("Náhled"), 6);
    grid->Add(m_canvas, wxGBPosition(7, 0), wxGBSpan(1, 3), wxEXPAND);
    grid->AddGrowableCol(1);
    grid->AddGrowableRow(7);

    m_sizer->Add(grid, 1, wxALL | wxEXPAND, 5);
    m_sizer->Add(kwDialogs::okCancelButtons(this), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
}

void ImageDialog::fillControls() {
    m_x->SetValue(m_element.pos().x);
    m_y->SetValue(m_element.pos().y);
    m_width->SetValue(m_element.width());
    m_path->ChangeValue(m_element.path());
    m_path->SetToolTip(m_element.path());
    m_alignment->SetSelection(kwTemplateControls::alignmentIndex(m_element.alignment()));
    m_section->SetSelection(m_element.section());
    m_canvas->setElement(m_element);
    showQrRows(m_element.isqrcode());
    refit();
}

void ImageDialog::showQrRows(bool qr) {
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_widthLabel, m_width,
                                                              m_alignmentLabel, m_alignment})
        window->Show(!qr);
}

void ImageDialog::refit() {
    m_sizer->Layout();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void ImageDialog::setPath(const wxString& path) {
    m_path->ChangeValue(path);
    m_path->SetToolTip(path);
    m_element.setPath(path);
    const bool qr = path == kwQrKeyword;
    m_element.setIsqrcode(qr);
    if (qr) m_element.setQrcodetxt(kwSampleQrText);
    showQrRows(qr);
    m_canvas->SetMinSize(m_element.imagePxSize() + wxSize(40, 20));
    m_canvas->setElement(m_element);
    refit();
    m_canvas->Refresh();
}

void ImageDialog::OnPath(wxCommandEvent&) {
    wxArrayString choices;
    for (const wchar_t* item : {L"Logo firmy", L"Razítko firmy", L"QR Platba", L"Ze souboru"})
        choices.Add(item);
    wxSingleChoiceDialog choice(this, wxS("Cesta"), wxS("Cesta k obrázku"), choices);
    choice.SetSelection(0);
    if (choice.ShowModal() != wxID_OK) return;
    switch (choice.GetSelection()) {
    case 0:
        return setPath(kwLogoKeyword);
    case 1:
        return setPath(kwRazitkoKeyword);
    case 2:
        return setPath(kwQrKeyword);
    default: {
        wxFileDialog file(this, wxS("Otevřít obrázek"), wxFileName::GetHomeDir(), wxEmptyString,
                          wxS("Soubory obrázků (*.gif;*.png;*.jpg)|*.gif;*.png;*.jpg"),
                          wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (file.ShowModal() == wxID_OK && !file.GetPath().IsEmpty()) setPath(file.GetPath());
    }
    }
}

void ImageDialog::OnAlignment(wxCommandEvent&) {
    const auto alignment = kwTemplateControls::alignment(m_alignment);
    m_element.setAlignment(alignment);
    m_canvas->SetAlignment(alignment);
    m_canvas->Refresh();
}

void ImageDialog::OnOk(wxCommandEvent&) {
    m_element.setPage(1);
    m_element.setPos(wxPoint(m_x->GetValue(), m_y->GetValue()));
    m_element.setWidth(m_width->GetValue());
    m_element.setAlignment(kwTemplateControls::alignment(m_alignment));
    m_element.setPath(m_path->GetValue());
    const bool qr = m_path->GetValue() == kwQrKeyword;
    m_element.setIsqrcode(qr);
    if (qr) m_element.setQrcodetxt(kwSampleQrText);
    m_element.setSection(static_cast<DOCSECTION>(m_section->GetSelection()));
    kwDialogs::end(this, wxID_OK);
}

void ImageDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
