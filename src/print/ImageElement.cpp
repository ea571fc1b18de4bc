#include "print/ImageElement.h"

#include "kwImageFile.h"
#include "print/kwPrintHost.h"
#include "print/kwXml.h"

#include <qrcodegen.hpp>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cmath>
#include <memory>

const char* const ImageElement::LOGO = "{firma-logo}";
const char* const ImageElement::STAMP = "{firma-razitko}";
const char* const ImageElement::QR = "{qr-platba}";

namespace {

const double MM_PER_POINT = 0.35277777777777775;
// A picture drawn at its own size takes a logical unit, a 96th of an inch, a pixel.
const double MM_PER_PIXEL = 25.4 / 96;
// What the aligned side of a box keeps free of a left- or right-aligned picture (mm).
const int IMAGE_INSET = 2;

// The QR code of the text; null when the text is too long for any version.
std::unique_ptr<qrcodegen::QrCode> encode(const wxString& text) {
    // The payment text is UTF-8 by its format, whatever the process locale is.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    try {
        return std::make_unique<qrcodegen::QrCode>(
            qrcodegen::QrCode::encodeText(utf8.data(), qrcodegen::QrCode::Ecc::MEDIUM));
    } catch (const std::exception& e) {
        wxLogWarning(wxS("QR kód se nepodařilo vytvořit: %s"), e.what());
        return nullptr;
    }
}

wxFont captionFont() { return TextStyle::printFont(9); }

// The pixels a side drawn `mm` long needs at the print resolution.
int printPixels(double mm) {
    return static_cast<int>(std::ceil(mm / 25.4 * ImageElement::PRINT_DPI - 1e-6));
}

// Draws the bitmap stretched to width × height logical units at (x, y). The context is
// scaled for it rather than the picture: a PDF and a printer get the bitmap's own
// pixels, not a coarser copy made for the screen.
void drawStretched(wxDC* dc, const wxBitmap& bitmap, double x, double y, double width,
                   double height) {
    double userX = 1, userY = 1;
    dc->GetUserScale(&userX, &userY);
    const double kx = width / bitmap.GetWidth(), ky = height / bitmap.GetHeight();
    dc->SetUserScale(userX * kx, userY * ky);
    dc->DrawBitmap(bitmap, wxRound(x / kx), wxRound(y / ky), false);
    dc->SetUserScale(userX, userY);
}

} // namespace

ImageElement::ImageElement() = default;

ImageElement::ImageElement(int page, const wxString& path, wxPoint pos, int width,
                           wxTextAttrAlignment alignment)
    : Element(page), m_path(path), m_pos(pos), m_width(width), m_alignment(alignment) {}

ImageElement::ImageElement(int page, const wxString& text, wxPoint pos)
    : Element(page), m_path(QR), m_pos(pos), m_qrcodetxt(text), m_isqrcode(true) {}

int ImageElement::qrModules(const wxString& text) {
    const auto qr = encode(text);
    return qr ? qr->getSize() : 0;
}

wxString ImageElement::resolvedPath() const {
    wxString path = m_path;
    const kwPrintHost* host = kwPrintHost::get();
    if (path == LOGO) path = host ? host->firmaLogo() : wxString();
    if (path == STAMP) path = host ? host->firmaRazitko() : wxString();
    return path;
}

wxImage ImageElement::loaded(const wxString& path, const wxSize& most) const {
    // No logo or stamp set is not a fault: there is just nothing to draw.
    if (path.IsEmpty()) return wxImage();
    wxString problem;
    const wxImage image = kwImageFile::image(path, most, &problem);
    if (!image.IsOk() && !m_warned) {
        m_warned = true;
        wxLogWarning(wxS("%s Tisk jej vynechá."), problem);
    }
    return image;
}

wxImage ImageElement::ownImage() const { return loaded(resolvedPath(), wxDefaultSize); }

ImageElement::Picture ImageElement::picture() const {
    Picture picture;
    picture.path = resolvedPath();
    kwImageFile::Header header;
    if (isFirmPicture() && kwImageFile::readHeader(picture.path, &header) &&
        fittedSize(wxSize(header.width, header.height), &picture.width, &picture.height)) {
        picture.fitted = true;
        picture.most = wxSize(printPixels(picture.width), printPixels(picture.height));
    }
    picture.image = loaded(picture.path, picture.most);
    return picture;
}

bool ImageElement::isFirmPicture() const {
    return !m_isqrcode && (m_path == LOGO || m_path == STAMP);
}

bool ImageElement::fittedSize(const wxSize& picture, double* width, double* height) const {
    if (!isFirmPicture() || picture.x <= 0 || picture.y <= 0) return false;
    const double ownWidth = picture.x * MM_PER_PIXEL;
    const double ownHeight = picture.y * MM_PER_PIXEL;
    double factor = std::min(1.0, FIRM_PICTURE_HEIGHT / ownHeight);
    // A box of no width (a template may have one) bounds nothing.
    const int room = m_alignment == wxTEXT_ALIGNMENT_LEFT || m_alignment == wxTEXT_ALIGNMENT_RIGHT
                         ? m_width - IMAGE_INSET
                         : m_width;
    if (room > 0) factor = std::min(factor, room / ownWidth);
    if (factor >= 1) return false;
    *width = ownWidth * factor;
    *height = ownHeight * factor;
    return true;
}

int ImageElement::height(bool) const {
    if (m_isqrcode) {
        const int n = qrModules(m_qrcodetxt);
        return n + 8 + wxRound(captionFont().GetFractionalPointSize() * 1.2 * MM_PER_POINT);
    }
    const Picture drawn = picture();
    if (!drawn.image.IsOk()) return 0;
    // What is set smaller takes the whole millimetres it is drawn in.
    if (drawn.fitted) return static_cast<int>(std::ceil(drawn.height - 1e-6));
    return wxRound(drawn.image.GetHeight() * MM_PER_POINT);
}

wxSize ImageElement::imagePxSize() const {
    if (m_isqrcode) {
        const int n = qrModules(m_qrcodetxt);
        const int side = 3 * n + 24;
        return wxSize(side, side + wxRound(1.2 * captionFont().GetPixelSize().GetHeight()));
    }
    const Picture drawn = picture();
    if (!drawn.image.IsOk()) return wxSize(0, 0);
    // A firm picture set smaller shows at the size it prints, not at its own: a phone's
    // photo of the stamp is thousands of pixels across.
    if (drawn.fitted)
        return wxSize(std::max(1, wxRound(drawn.width / MM_PER_PIXEL)),
                      std::max(1, wxRound(drawn.height / MM_PER_PIXEL)));
    return drawn.image.GetSize();
}

void ImageElement::drawQr(wxDC* dc, double scale, int top, int left) {
    const auto qr = encode(m_qrcodetxt);
    if (!qr) return;
    const int n = qr->getSize();
    const int x = kwMmToUnits(m_pos.x + left, scale);
    const int y = kwMmToUnits(m_pos.y + top, scale);
    const int q = kwMmToUnits(4, scale);
    const int m = kwMmToUnits(1, scale);
    const int s = 2 * q + n * m;
    m_width = s;
    dc->SetFont(captionFont());
    const wxString caption = "QR Platba";
    wxCoord tw = 0, th = 0;
    dc->GetTextExtent(caption, &tw, &th);
    dc->SetPen(*wxBLACK_PEN);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->DrawLine(x, y, x + s, y);
    dc->DrawLine(x, y, x, y + s);
    dc->DrawLine(x + s, y, x + s, y + s);
    const int gap = kwMmToUnits(2, scale);
    dc->DrawLine(x, y + s, x + q - gap, y + s);
    dc->DrawLine(x + q + gap + tw, y + s, x + s, y + s);
    dc->DrawText(caption, x + q, y + s);
    // The modules go out as one picture, m units per module: a PDF viewer shows
    // no hairline seams between them, as it does between separately filled squares.
    if (m > 0) {
        wxImage modules(n * m, n * m);
        modules.SetRGB(wxRect(0, 0, n * m, n * m), 255, 255, 255);
        for (int row = 0; row < n; ++row)
            for (int col = 0; col < n; ++col)
                if (qr->getModule(col, row))
                    modules.SetRGB(wxRect(col * m, row * m, m, m), 0, 0, 0);
        dc->DrawBitmap(wxBitmap(modules), x + q, y + q, false);
    }
    if (selected()) {
        const int h = height(false);
        const int bottom = kwMmToUnits(m_pos.y + top + h, scale);
        drawHandles(dc, scale, {{x, y}, {x + s, y}, {x, bottom}, {x + s, bottom}});
        drawSelectionFrame(dc, wxRect(x, y, s, kwMmToUnits(h, scale)));
    }
}

void ImageElement::DrawToDC(wxDC* dc, double scale, int top, int left) {
    if (m_isqrcode) {
        drawQr(dc, scale, top, left);
        return;
    }
    if (!wxFileExists(resolvedPath())) {
        ownImage(); // only for its warning
        return;
    }
    const int x = kwMmToUnits(m_pos.x + left, scale);
    const int y = kwMmToUnits(m_pos.y + top, scale);
    const int h = height(false);
    const Picture drawn = picture();
    if (drawn.image.IsOk()) {
        const bool fitted = drawn.fitted;
        const double drawnWidth = fitted ? drawn.width * scale : drawn.image.GetWidth();
        const double drawnHeight = fitted ? drawn.height * scale : drawn.image.GetHeight();
        double offset;
        if (m_alignment == wxTEXT_ALIGNMENT_LEFT)
            offset = IMAGE_INSET * scale;
        else if (m_alignment == wxTEXT_ALIGNMENT_RIGHT)
            offset = m_width * scale - drawnWidth - IMAGE_INSET * scale;
        else
            offset = (m_width * scale - drawnWidth) / 2;
        const wxBitmap bitmap = kwImageFile::bitmap(drawn.path, drawn.most);
        if (fitted)
            drawStretched(dc, bitmap, x + offset, y + (h * scale - drawnHeight) / 2, drawnWidth,
                          drawnHeight);
        else
            dc->DrawBitmap(bitmap, x + wxRound(offset), y + wxRound((h * scale - drawnHeight) / 2),
                           false);
    }
    if (selected()) {
        const int right = kwMmToUnits(m_pos.x + m_width + left, scale);
        const int bottom = kwMmToUnits(m_pos.y + top + h, scale);
        drawHandles(dc, scale, {{x, y}, {right, y}, {x, bottom}, {right, bottom}});
        drawSelectionFrame(dc, wxRect(x, y, kwMmToUnits(m_width, scale), kwMmToUnits(h, scale)));
    }
}

wxXmlNode* ImageElement::createXmlNode() const {
    wxXmlNode* node = startXmlNode();
    kwXml::addText(node, "Path", m_isqrcode ? wxString(QR) : m_path);
    kwXml::addInt(node, "X", m_pos.x);
    kwXml::addInt(node, "Y", m_pos.y);
    kwXml::addInt(node, "Width", m_width);
    kwXml::addInt(node, "Alignment", m_alignment);
    endXmlNode(node);
    return node;
}

bool ImageElement::fromXmlNode(const wxXmlNode* node) {
    if (!readCommon(node)) return false;
    m_path = kwXml::readText(node, "Path");
    m_pos = wxPoint(kwXml::readInt(node, "X", "0", kwTemplateRanges::POSITION),
                    kwXml::readInt(node, "Y", "0", kwTemplateRanges::POSITION));
    m_width = kwXml::readInt(node, "Width", "0", kwTemplateRanges::SIZE);
    m_alignment = static_cast<wxTextAttrAlignment>(
        kwXml::readInt(node, "Alignment", "1", kwTemplateRanges::ALIGNMENT));
    m_isqrcode = m_path == QR;
    return true;
}
