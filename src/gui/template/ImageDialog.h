// The properties of an image of a template: section, position, width, the
// picture (the firm's logo or stamp, the QR payment code or a file) and its
// alignment, with a preview.
#pragma once

#include "print/ImageElement.h"

#include <wx/dialog.h>

class ImageCanvas;
class wxBoxSizer;
class wxButton;
class wxChoice;
class wxCommandEvent;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

class ImageDialog : public wxDialog {
public:
    ImageDialog() = default;
    explicit ImageDialog(wxWindow* parent);
    ImageDialog(wxWindow* parent, const ImageElement& element);

    ImageElement element() const { return m_element; }
    void setElement(const ImageElement& element) { m_element = element; }
    // Shows a new picture source: a file path or a picture keyword.
    void setPath(const wxString& path);

protected:
    void createControls();
    void fillControls();
    // The width and alignment rows are hidden while the picture is the QR code.
    void showQrRows(bool qr);
    void refit();

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnAlignment(wxCommandEvent& event);
    void OnPath(wxCommandEvent& event);

    ImageElement m_element;
    wxBoxSizer* m_sizer = nullptr;
    wxSpinCtrl* m_x = nullptr;
    wxSpinCtrl* m_y = nullptr;
    wxStaticText* m_widthLabel = nullptr;
    wxSpinCtrl* m_width = nullptr;
    wxTextCtrl* m_path = nullptr;
    wxStaticText* m_alignmentLabel = nullptr;
    wxChoice* m_alignment = nullptr;
    ImageCanvas* m_canvas = nullptr;
    wxButton* m_pathButton = nullptr;
    wxChoice* m_section = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ImageDialog);
    wxDECLARE_EVENT_TABLE();
};
