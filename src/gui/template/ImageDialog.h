// The properties of an image of a template: section, position, width, the
// picture (the firm's logo or stamp, the QR payment code or a file) and its
// alignment, with a preview.
#pragma once

#include "gui/template/ImageCanvas.h"
#include "gui/template/kwElementDialog.h"
#include "print/ImageElement.h"

class ImageDialog : public kwElementDialogOf<ImageElement, ImageCanvas> {
public:
    ImageDialog() = default;
    explicit ImageDialog(wxWindow* parent);
    ImageDialog(wxWindow* parent, const ImageElement& element);

    // Shows a new picture source: a file path or a picture keyword.
    void setPath(const wxString& path);

protected:
    void createControls() override;
    void fillControls() override;
    // The width and alignment rows are hidden while the picture is the QR code.
    void showQrRows(bool qr);
    void store() override;

    void OnPath(wxCommandEvent& event);

    wxStaticText* m_widthLabel = nullptr;
    wxSpinCtrl* m_width = nullptr;
    wxTextCtrl* m_path = nullptr;
    wxStaticText* m_alignmentLabel = nullptr;
    wxButton* m_pathButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ImageDialog);
    wxDECLARE_EVENT_TABLE();
};
