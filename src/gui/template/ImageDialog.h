// The properties of an image of a template: section, position, width, the
// picture (the firm's logo or stamp, the QR payment code or a file) and its
// alignment, with a preview.
#pragma once

#include "gui/template/ImageCanvas.h"
#include "gui/template/kwElementDialog.h"
#include "print/ImageElement.h"

#include <optional>

class ImageDialog : public kwElementDialogOf<ImageElement, ImageCanvas> {
public:
    // A new image (centred) without an element, or the element's.
    explicit ImageDialog(wxWindow* parent,
                         const std::optional<ImageElement>& element = std::nullopt);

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
    wxTextCtrl* m_path = nullptr;
    wxStaticText* m_alignmentLabel = nullptr;
    wxButton* m_pathButton = nullptr;
};
