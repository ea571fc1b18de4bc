/*
 * Paints the preview of an ImageElement on a white, bordered panel. The preview is either a QR
 * code encoded from the element's text inside a labelled frame, or the element's picture. For a
 * picture, the firm keywords are resolved to the firm's logo or stamp file, and the picture is
 * placed as the element's alignment says.
 */
#include "gui/template/ImageCanvas.h"

#include "gui/template/TemplateKeywords.h"
#include "kwImageFile.h"
#include "model/DbModel.h"
#include "print/TextStyle.h"

#include <qrcodegen.hpp>
#include <wx/dcclient.h>

// clang-format off
wxBEGIN_EVENT_TABLE(ImageCanvas, wxPanel)
    EVT_PAINT(ImageCanvas::OnPaint)
wxEND_EVENT_TABLE()

ImageCanvas::ImageCanvas(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
              wxTAB_TRAVERSAL | wxBORDER_THEME) {
    SetForegroundColour(*wxBLACK);
    SetBackgroundColour(*wxWHITE);
}

void ImageCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxSize panel = GetClientSize();
    if (m_element.isqrcode()) {
        // A text no QR version holds shows nothing rather than failing the paint.
        if (ImageElement::qrModules(m_element.qrcodetxt()) == 0) return;
        const wxSize px = m_element.imagePxSize();
        // The QR block is centred in the panel by the element's pixel size.
        const int x0 = (panel.x - px.x) / 2, y0 = (panel.y - px.y) / 2;
        const wxScopedCharBuffer utf8 = m_element.qrcodetxt().utf8_str();
        qrcodegen::QrCode qr = qrcodegen::QrCode::encodeText(utf8.data(),
                                                             qrcodegen::QrCode::Ecc::MEDIUM);
        const int n = qr.getSize();
        // Each module is drawn as a 3 px square inside a 12 px margin on every side. A 25-module
        // code thus gives a 99 px frame, with modules from x0+12 to x0+87.
        const int s = 3 * n + 24;
        dc.SetFont(TextStyle::printFont(9));
        const int tw = dc.GetTextExtent(wxS("QR Platba")).x;
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawLine(x0, y0, x0 + s, y0);
        dc.DrawLine(x0, y0, x0, y0 + s);
        dc.DrawLine(x0 + s, y0, x0 + s, y0 + s);
        // The bottom edge leaves a gap from x0+6 to x0+tw+18 for the label. The label is drawn
        // from x0+12 with its top on the edge, so 6 px stay free on each side of the text.
        dc.DrawLine(x0, y0 + s, x0 + 6, y0 + s);
        dc.DrawLine(x0 + tw + 18, y0 + s, x0 + s, y0 + s);
        dc.DrawText(wxS("QR Platba"), x0 + 12, y0 + s);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (qr.getModule(c, r)) dc.DrawRectangle(x0 + 12 + 3 * c, y0 + 12 + 3 * r, 3, 3);
        return;
    }
    wxString path = m_element.path();
    if (path == kwLogoKeyword) path = DbModel::instance()->firmaLogo();
    else if (path == kwRazitkoKeyword) path = DbModel::instance()->firmaRazitko();
    if (path.IsEmpty()) return;
    // A file that is missing, unreadable or too large leaves the preview blank. A firm
    // picture set smaller is shown at the size it prints.
    const wxBitmap bitmap = kwImageFile::bitmap(path, m_element.imagePxSize());
    if (!bitmap.IsOk()) return;
    int x = (panel.x - bitmap.GetWidth()) / 2;
    // Any alignment other than left or right centres the picture. Left and right keep it 2 px from
    // the panel's edge, and the picture is always centred vertically.
    if (m_element.alignment() == wxTEXT_ALIGNMENT_LEFT) x = 2;
    else if (m_element.alignment() == wxTEXT_ALIGNMENT_RIGHT) x = panel.x - bitmap.GetWidth() - 2;
    dc.DrawBitmap(bitmap, x, (panel.y - bitmap.GetHeight()) / 2, false);
}
