/*
 * Edits an ImageElement in the kwElementDialogOf form: placement, width, a read-only source path
 * that only the "..." button sets, alignment and an ImageCanvas preview. setPath carries a new
 * source to the field, the element and the preview together. store derives the element's path and
 * QR flag from the field again.
 */
#include "gui/template/ImageDialog.h"

#include "gui/kwChoiceDialog.h"
#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/kwOpenFileDialog.h"
#include "gui/template/TemplateKeywords.h"
#include "gui/template/kwTemplateControls.h"
#include "kwImageFile.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

ImageDialog::ImageDialog(wxWindow* parent, const std::optional<ImageElement>& element)
    : kwElementDialogOf(parent, wxS("Vlastnosti obrázku"), element.value_or(ImageElement())) {
    build(element.has_value());
    // An edited element keeps its own alignment. A new one gets choice entry 1 and a centred
    // element, set together so the two agree.
    if (element) return;
    m_alignment->SetSelection(1);
    m_element.setAlignment(wxTEXT_ALIGNMENT_CENTRE);
}

void ImageDialog::createControls() {
    auto* grid = newGrid();
    kwFormGrid form(this, grid);
    addPlacement(form, wxS("Pozice obrázku"));
    m_widthLabel = addWidth(form, wxS("Šířka obrázku"));
    m_width->SetValue(100);
    m_path = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(250, -1),
                            wxTE_READONLY);
    m_pathButton = new wxButton(this, ID_TEMPLATE_PATH, wxS("..."), wxDefaultPosition,
                                wxDefaultSize, wxBU_EXACTFIT);
    m_pathButton->SetMaxSize(wxSize(35, -1));
    form.label(wxS("Cesta"));
    form.withButton(m_path, m_pathButton);
    Bind(wxEVT_BUTTON, &ImageDialog::OnPath, this, ID_TEMPLATE_PATH);
    m_alignmentLabel = addAlignment(form);
    form.label(wxS("Náhled"));
    form.endRow();
    m_canvas = new ImageCanvas(this);
    form.full(m_canvas);
    grid->AddGrowableCol(1);
    grid->AddGrowableRow(7);
    layOut(grid, 1, wxALL | wxEXPAND);
}

void ImageDialog::fillControls() {
    showPlacementRows();
    m_path->ChangeValue(m_element.path());
    m_path->SetToolTip(m_element.path());
    showSection();
    m_canvas->setElement(m_element);
    showQrRows(m_element.isqrcode());
    // The preview gets 40 px of width and 20 px of height beyond the element's pixel size, so
    // 200×100 becomes 240×120. refit then resizes the dialog to the rows now shown.
    m_canvas->SetMinSize(m_element.imagePxSize() + wxSize(40, 20));
    refit();
}

void ImageDialog::showQrRows(bool qr) {
    for (wxWindow* window :
         std::initializer_list<wxWindow*>{m_widthLabel, m_width, m_alignmentLabel, m_alignment})
        window->Show(!qr);
}

void ImageDialog::setPath(const wxString& path) {
    m_path->ChangeValue(path);
    m_path->SetToolTip(path);
    m_element.setPath(path);
    const bool qr = path == kwQrKeyword;
    m_element.setIsqrcode(qr);
    // A QR source gets the sample text so the preview has something to encode.
    if (qr) m_element.setQrcodetxt(kwSampleQrText);
    showQrRows(qr);
    m_canvas->SetMinSize(m_element.imagePxSize() + wxSize(40, 20));
    // The canvas keeps a copy, so it is handed the element after every change and repainted last.
    m_canvas->setElement(m_element);
    refit();
    m_canvas->Refresh();
}

void ImageDialog::OnPath(wxCommandEvent&) {
    wxArrayString choices;
    // These entries are in the order of the switch cases below. Any selection past 2 opens the
    // file dialog.
    for (const wchar_t* item : {L"Logo firmy", L"Razítko firmy", L"QR Platba", L"Ze souboru"})
        choices.Add(item);
    kwChoiceDialog choice(this, wxS("Cesta"), wxS("Cesta k obrázku"), choices);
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
        kwOpenFileDialog file(this, wxS("Otevřít obrázek"), wxFileName::GetHomeDir(), wxEmptyString,
                              kwOpenFileDialog::pictures());
        if (file.ShowModal() != wxID_OK || file.GetPath().IsEmpty()) return;
        // The print would leave such a picture out; the user hears why now.
        const wxString tooLarge = kwImageFile::tooLarge(file.GetPath());
        // Cancelling, an empty path or a non-empty message from tooLarge leaves the source as it
        // was. The message is shown against the path field.
        if (!tooLarge.empty())
            kwDialogs::refuse(this, m_path, tooLarge);
        else
            setPath(file.GetPath());
    }
    }
}

void ImageDialog::store() {
    storePlacementRows();
    m_element.setPath(m_path->GetValue());
    // The QR flag is derived from the field, so a stored QR element always carries the sample
    // text, and any other path clears the flag.
    const bool qr = m_path->GetValue() == kwQrKeyword;
    m_element.setIsqrcode(qr);
    if (qr) m_element.setQrcodetxt(kwSampleQrText);
}
