#include "print/kwPrint.h"

#include "kwutils.h"
#include "print/TextStyle.h"
#include "print/kwPdfDC.h"

#include <cairo.h>
#include <wx/dcprint.h>
#include <wx/dcscreen.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Where the paper's top-left corner lies in the printer context's own units. GTK hands
// the context over with its origin where the printer's page set-up puts it, which need
// not be the paper's corner (a landscape A4 page printed to a file starts 7.9 mm right
// of it), and may turn it for a landscape page; the context's cairo matrix says where
// the paper is.
wxPoint paperCorner(wxDC& dc) {
    cairo_t* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (!cr) return wxPoint(0, 0);
    int width = 0, height = 0;
    dc.GetSize(&width, &height);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The paper on the device, whichever way the matrix turns it.
    const double deviceWidth = std::abs(m.xx * width) + std::abs(m.xy * height);
    const double deviceHeight = std::abs(m.yx * width) + std::abs(m.yy * height);
    double left = std::numeric_limits<double>::max(), top = left;
    for (double x : {0.0, deviceWidth})
        for (double y : {0.0, deviceHeight}) {
            double ux = x, uy = y;
            cairo_device_to_user(cr, &ux, &uy);
            left = std::min(left, ux);
            top = std::min(top, uy);
        }
    return wxPoint(wxRound(left), wxRound(top));
}

} // namespace

kwPrint::kwPrint(const wxString& title) : wxPrintout(title), kwPageSettings(15, 25, 15, 20) {}

void kwPrint::performPageSetup() {
    wxPrintData data;
    data.SetPrintMode(wxPRINT_MODE_PRINTER);
    data.SetOrientation(m_orientation);
    data.SetNoCopies(1);
    data.SetPaperId(static_cast<wxPaperSize>(m_paperId));
    m_pageSetup = wxPageSetupDialogData(data);
    m_pageSetup.SetMarginTopLeft(wxPoint(0, 0));
    m_pageSetup.SetMarginBottomRight(wxPoint(0, 0));
}

wxPrintData kwPrint::printData() const { return m_pageSetup.GetPrintData(); }

void kwPrint::logUnusableContext() { wxLogError(wxS("Chyba při přípravě tisku, ukončuji tisk")); }

wxDC* kwPrint::usableDC() {
    wxDC* dc = GetDC();
    if (!dc || !dc->IsOk()) {
        logUnusableContext();
        return nullptr;
    }
    return dc;
}

wxDC* kwPrint::pageDC() {
    wxDC* dc = usableDC();
    // The preview and the PDF draw from the paper's corner already.
    if (dc && dynamic_cast<wxPrinterDC*>(dc)) {
        const wxPoint corner = paperCorner(*dc);
        dc->SetDeviceOrigin(corner.x, corner.y);
    }
    return dc;
}

bool kwPrint::onPdf() const { return dynamic_cast<kwPdfDC*>(GetDC()) != nullptr; }

void kwPrint::OnBeginPrinting() {
    wxDC* dc = usableDC();
    if (!dc) return;
    if (onPdf()) {
        const wxSize pdfPpi = dc->GetPPI();
        wxScreenDC screen;
        const double scale = static_cast<double>(pdfPpi.y) / screen.GetPPI().y;
        dc->SetUserScale(scale, scale);
        m_pxPerMm = pdfPpi.x / (25.4 * scale);
        return;
    }
    int screenX = 0, screenY = 0, printerX = 0, printerY = 0;
    GetPPIScreen(&screenX, &screenY);
    GetPPIPrinter(&printerX, &printerY);
    int dcWidth = 0, dcHeight = 0, pageWidth = 0, pageHeight = 0;
    dc->GetSize(&dcWidth, &dcHeight);
    GetPageSizePixels(&pageWidth, &pageHeight);
    if (screenX <= 0 || pageWidth <= 0) {
        logUnusableContext();
        return;
    }
    const double ratio = static_cast<double>(printerX) / screenX;
    const double scale = ratio * (static_cast<double>(dcWidth) / pageWidth);
    dc->SetUserScale(scale, scale);
    m_pxPerMm = printerX / (25.4 * ratio);
}

void kwPrint::pageGeometry(double* width, double* height, double* inset) {
    int w = 0, h = 0;
    GetPageSizeMM(&w, &h);
    *width = w;
    *height = h;
    *inset = PAGE_INSET;
}

void kwPrint::drawHeader(wxDC* dc, double scale) {
    double width = 0, height = 0, inset = 0;
    pageGeometry(&width, &height, &inset);
    const double left = inset + 10;
    const double baseline = inset + 5;
    dc->SetFont(TextStyle::printFont(10));
    const int y = static_cast<int>(baseline * scale);
    wxCoord tw = 0, th = 0;
    const wxString leftText = kwutils::blankForbiddenChars(m_headerLeftText);
    const wxString centerText = kwutils::blankForbiddenChars(m_headerCenterText);
    const wxString rightText = kwutils::blankForbiddenChars(m_headerRightText);
    if (!leftText.IsEmpty()) {
        dc->GetTextExtent(leftText, &tw, &th);
        dc->DrawText(leftText, static_cast<int>(left * scale), y - th);
    }
    if (!centerText.IsEmpty()) {
        dc->GetTextExtent(centerText, &tw, &th);
        dc->DrawText(centerText,
                     static_cast<int>(((width - left - 10) / 2 + left) * scale - tw / 2.0), y - th);
    }
    if (!rightText.IsEmpty()) {
        dc->GetTextExtent(rightText, &tw, &th);
        dc->DrawText(rightText, static_cast<int>((width - 10) * scale - tw), y - th);
    }
    if (m_headerLine) {
        dc->SetPen(*wxBLACK_PEN);
        dc->DrawLine(static_cast<int>(left * scale), y, static_cast<int>((width - 10) * scale), y);
    }
}

wxString kwPrint::footerFor(int page) const {
    switch (m_footer) {
    case FOOTER_NONE:
        return wxString();
    case FOOTER_TEXT:
        return m_footerText;
    default:
        return wxString::Format(wxS("Stránka %d z %d"), page, m_pages);
    }
}

void kwPrint::drawFooter(int page, wxDC* dc, double scale) {
    const wxString text = kwutils::blankForbiddenChars(footerFor(page));
    if (text.IsEmpty()) return;
    double width = 0, height = 0, inset = 0;
    pageGeometry(&width, &height, &inset);
    const double left = inset + 10;
    dc->SetFont(TextStyle::printFont(10));
    wxCoord tw = 0, th = 0;
    dc->GetTextExtent(text, &tw, &th);
    dc->DrawText(text, static_cast<int>(((width - left - 10) / 2 + left) * scale - tw / 2.0),
                 static_cast<int>((height - (inset + 5)) * scale));
}

bool kwPrint::HasPage(int page) { return page >= 1 && page <= m_pages; }

void kwPrint::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) {
    *minPage = 1;
    *maxPage = m_pages;
    *selPageFrom = 1;
    *selPageTo = m_pages;
}

bool kwPrint::OnBeginDocument(int startPage, int endPage) {
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

bool kwPrint::OnPrintPage(int page) {
    wxDC* dc = pageDC();
    if (!dc) return false;
    drawHeader(dc, m_pxPerMm);
    drawFooter(page, dc, m_pxPerMm);
    return true;
}
