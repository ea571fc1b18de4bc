// A picture on the page: an image file, the firm's logo or stamp (by keyword),
// or a QR code of a payment text. A file image keeps its own pixel size (one
// image pixel per logical unit) and is aligned inside a box `width` mm wide; a
// QR code is drawn at one module per millimetre in a captioned frame.
//
// The firm's logo and stamp come from whatever files the firm has, a designer's logo
// of 1200 pixels or a stamp scanned at 300 dpi among them: one wider than its box or
// taller than FIRM_PICTURE_HEIGHT is drawn smaller, its proportions kept, so as to fit
// both, and takes only the room it is drawn in; it goes to the PDF and the printer with
// no more pixels than that size needs at PRINT_DPI. A picture that fits, and a file a
// template names itself, keep their own pixel size and room.
#pragma once

#include "print/Element.h"

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/textctrl.h>

class ImageElement : public Element {
public:
    static const char* const LOGO;  // "{firma-logo}"
    static const char* const STAMP; // "{firma-razitko}"
    static const char* const QR;    // "{qr-platba}"

    // The tallest the firm's logo or stamp is drawn (mm). An ordinary stamp (160 pixels,
    // 42 mm) keeps its size; a logo of any proportions leaves the first page of an
    // invoice room for the parties and the first items, since no picture of the firm
    // takes more than the 60 mm a picture 45 mm tall always took.
    static constexpr int FIRM_PICTURE_HEIGHT = 45;
    // The resolution (dpi) a firm picture set smaller is printed at, resampled from its
    // file: a stamp stays crisp on a laser printer, and a phone's photo or a scanned page
    // does not make every invoice's PDF megabytes large.
    static constexpr int PRINT_DPI = 300;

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
    // Size for an on-screen preview of the template editor: a picture's own pixels, or the
    // size a firm picture set smaller prints at, a pixel a 96th of an inch.
    wxSize imagePxSize() const;

    // Modules per side of the QR code of the text, encoded as UTF-8; 0 when the
    // text does not fit any QR version.
    static int qrModules(const wxString& text);

    // Whether the element shows the firm's logo or stamp.
    bool isFirmPicture() const;
    // The size (mm) a picture of the size (upright pixels) is drawn at when the element
    // sets it smaller to fit its box and FIRM_PICTURE_HEIGHT; false when it is drawn at
    // its own size.
    bool fittedSize(const wxSize& picture, double* width, double* height) const;

private:
    // What the element draws: the picture of the resolved path and, for a picture set
    // smaller, the size (mm) it is drawn at and the pixels it is resampled to (most).
    struct Picture {
        wxString path;
        wxImage image;
        wxSize most = wxDefaultSize;
        bool fitted = false;
        double width = 0, height = 0;
    };
    // The file the path names: the keywords become the firm's logo and stamp paths.
    wxString resolvedPath() const;
    // The picture of the resolved path, decoded once for every element that shows the
    // file (kwImageFile); a file that is missing, unreadable or too large gives an
    // invalid image and is logged once per element as a warning. A firm picture set
    // smaller is sized from its file's header and decoded only at the size it is drawn.
    Picture picture() const;
    // The picture at its own size, on the same terms.
    wxImage ownImage() const;
    // The picture of the path no larger than most, on the same terms.
    wxImage loaded(const wxString& path, const wxSize& most) const;
    void drawQr(wxDC* dc, double scale, int top, int left);

    wxString m_path;
    wxPoint m_pos{0, 0};
    int m_width = 0;
    wxTextAttrAlignment m_alignment = wxTEXT_ALIGNMENT_LEFT;
    wxString m_qrcodetxt;
    bool m_isqrcode = false;
    mutable bool m_warned = false;
};
