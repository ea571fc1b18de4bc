// A picture on the page: an image file, the firm's logo or stamp (by keyword),
// or a QR code of a payment text. A file image keeps its own pixel size (one
// image pixel per logical unit) and is aligned inside a box `width` mm wide; a
// QR code is drawn at one module per millimetre in a captioned frame.
#pragma once

#include "print/Element.h"

#include <wx/gdicmn.h>
#include <wx/textctrl.h>

class wxImage;

class ImageElement : public Element {
public:
    static const char* const LOGO;  // "{firma-logo}"
    static const char* const STAMP; // "{firma-razitko}"
    static const char* const QR;    // "{qr-platba}"

    ImageElement();
    ImageElement(int page, const wxString& path, wxPoint pos, int width,
                 wxTextAttrAlignment alignment);
    // A QR code of the text.
    ImageElement(int page, const wxString& text, wxPoint pos);

    wxString path() const { return m_path; }
    void setPath(const wxString& path) { m_path = path; }
    wxPoint pos() const { return m_pos; }
    void setPos(const wxPoint& pos) { m_pos = pos; }
    // mm of the box for a file image; for a QR code the frame's side in logical
    // units as last drawn.
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    wxTextAttrAlignment alignment() const { return m_alignment; }
    void setAlignment(const wxTextAttrAlignment& alignment) { m_alignment = alignment; }
    wxString qrcodetxt() const { return m_qrcodetxt; }
    void setQrcodetxt(const wxString& text) { m_qrcodetxt = text; }
    bool isqrcode() const { return m_isqrcode; }
    void setIsqrcode(bool on) { m_isqrcode = on; }

    void DrawToDC(wxDC* dc, double scale, int top, int left) override;
    int elementType() const override { return ELEMENT_IMAGE; }
    wxXmlNode* createXmlNode() const override;
    bool fromXmlNode(const wxXmlNode* node) override;
    // Millimetres whatever is asked.
    int height(bool inPixels) const override;
    int posY() const override { return m_pos.y; }
    // Size for an on-screen preview of the template editor.
    wxSize imagePxSize() const;

    // Modules per side of the QR code of the text, encoded as UTF-8; 0 when the
    // text does not fit any QR version.
    static int qrModules(const wxString& text);

private:
    // The file the path names: the keywords become the firm's logo and stamp paths.
    wxString resolvedPath() const;
    // The picture of the resolved path, decoded once for every element that shows the
    // file (kwImageFile); a file that is missing, unreadable or too large gives an
    // invalid image and is logged once per element as a warning.
    wxImage loadImage() const;
    void drawQr(wxDC* dc, double scale, int top, int left);

    wxString m_path;
    wxPoint m_pos{0, 0};
    int m_width = 0;
    wxTextAttrAlignment m_alignment = wxTEXT_ALIGNMENT_LEFT;
    wxString m_qrcodetxt;
    bool m_isqrcode = false;
    mutable bool m_warned = false;
};
