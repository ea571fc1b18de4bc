#include "print/kwPrint.h"

#include "kwutils.h"
#include "print/TextStyle.h"
#include "print/kwPdfDC.h"
#include "print/kwScreenDC.h"
#include "print/kwTextWrap.h"

#include <cairo.h>
#include <wx/dcprint.h>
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

// The least room beside the title in which a left or right text is broken into lines (mm).
const double SIDE_ROOM_MM = 20;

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
        const double scale = static_cast<double>(pdfPpi.y) / kwScreenDC::ppi();
        dc->SetUserScale(scale, scale);
        m_pxPerMm = pdfPpi.x / (25.4 * scale);
        return;
    }
    // The page is laid out in the units texts are measured in, not in the display's pixels
    // that the framework gives as the screen's resolution.
    const int screenX = kwScreenDC::ppi();
    int printerX = 0, printerY = 0;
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

kwPrint::HeaderLines kwPrint::headerLines(const kwPageSettings& settings, double widthMm) {
    HeaderLines out;
    const double left = PAGE_INSET + 10;
    const double end = widthMm - 10;
    const wxFont font = TextStyle::printFont(10);
    kwScreenDC screen;
    screen.SetFont(font);
    const double perMm = screen.GetPPI().GetWidth() / 25.4;
    auto measured = [&](const wxString& text) {
        wxCoord w = 0, h = 0;
        screen.GetTextExtent(text, &w, &h);
        return w / perMm;
    };
    // A text in the room mm its neighbours leave it: itself where it fits, else its lines.
    // A title too wide to leave SIDE_ROOM_MM beside it stays as ever, so do the texts beside it.
    auto beside = [&](const wxString& text, double room) {
        wxArrayString lines;
        if (text.IsEmpty()) return lines;
        if (room < SIDE_ROOM_MM || measured(text) <= room) {
            lines.Add(text);
            return lines;
        }
        for (wxString line :
             kwTextWrap::lines(text, room * perMm, screen, kwTextWrap::AT_BLANKS_BREAKING_WORDS))
            lines.Add(line.Trim());
        return lines;
    };
    out.centre = kwutils::blankForbiddenChars(settings.headerCenterText());
    double leftEnd = end, rightStart = left;
    if (!out.centre.IsEmpty()) {
        const double middle = (end - left) / 2 + left;
        const double half = measured(out.centre) / 2;
        leftEnd = middle - half - HEADER_GAP_MM;
        rightStart = middle + half + HEADER_GAP_MM;
    }
    out.right = beside(kwutils::blankForbiddenChars(settings.headerRightText()), end - rightStart);
    // Without a title the left text keeps clear of the right one.
    if (out.centre.IsEmpty() && !out.right.IsEmpty()) {
        double widest = 0;
        for (const wxString& line : out.right)
            widest = std::max(widest, measured(line));
        leftEnd = end - widest - HEADER_GAP_MM;
    }
    out.left = beside(kwutils::blankForbiddenChars(settings.headerLeftText()), leftEnd - left);
    const size_t lines = std::max({out.left.size(), out.right.size(), size_t(1)});
    out.growthMm = static_cast<double>(lines - 1) * kwTextWrap::lineHeight(font, false);
    return out;
}

const kwPrint::HeaderLines& kwPrint::header() {
    double width = 0, height = 0, inset = 0;
    pageGeometry(&width, &height, &inset);
    const wxString key = wxString::Format("%g %zu %zu ", width, m_headerLeftText.length(),
                                          m_headerCenterText.length()) +
                         m_headerLeftText + m_headerCenterText + m_headerRightText;
    if (key != m_headerFor) {
        m_header = headerLines(*this, width);
        m_headerFor = key;
    }
    return m_header;
}

void kwPrint::drawHeader(wxDC* dc, double scale) {
    double width = 0, height = 0, inset = 0;
    pageGeometry(&width, &height, &inset);
    const double left = inset + 10;
    const double baseline = inset + 5;
    const HeaderLines& lines = header();
    const wxFont font = TextStyle::printFont(10);
    dc->SetFont(font);
    const int y = static_cast<int>(baseline * scale);
    const double step = kwTextWrap::lineHeight(font, false) * scale;
    const double gap = HEADER_GAP_MM * scale;
    wxCoord tw = 0, th = 0;
    // Where the title and the right text's lines stand on this device: the left text's
    // lines end before them.
    double leftEnd = (width - 10) * scale, rightStart = left * scale;
    if (!lines.centre.IsEmpty()) {
        dc->GetTextExtent(lines.centre, &tw, &th);
        leftEnd = ((width - left - 10) / 2 + left) * scale - tw / 2.0 - gap;
        rightStart = leftEnd + tw + 2 * gap;
    } else if (!lines.right.IsEmpty()) {
        for (const wxString& line : lines.right) {
            dc->GetTextExtent(line, &tw, &th);
            leftEnd = std::min(leftEnd, (width - 10) * scale - tw - gap);
        }
    }
    // The lines of a text beside the title, each a line of the font under the one before.
    // A device whose letters run wider than the screen's the lines were set on draws a
    // line smaller, its top where it would stand, rather than into its neighbour; a text
    // kept on its one line is drawn as it is.
    auto drawBeside = [&](const wxArrayString& text, double room, bool atRight) {
        if (room < SIDE_ROOM_MM * scale) room = 0;
        for (size_t k = 0; k < text.size(); ++k) {
            dc->GetTextExtent(text[k], &tw, &th);
            const int top = y + wxRound(static_cast<double>(k) * step) - th;
            const bool narrowed = kwTextWrap::narrowTo(*dc, text[k], room, &tw, &th);
            const int x = atRight ? static_cast<int>((width - 10) * scale - tw)
                                  : static_cast<int>(left * scale);
            dc->DrawText(text[k], x, top);
            if (narrowed) dc->SetFont(font);
        }
    };
    drawBeside(lines.left, leftEnd - left * scale, false);
    if (!lines.centre.IsEmpty()) {
        dc->GetTextExtent(lines.centre, &tw, &th);
        dc->DrawText(lines.centre,
                     static_cast<int>(((width - left - 10) / 2 + left) * scale - tw / 2.0), y - th);
    }
    drawBeside(lines.right, (width - 10) * scale - rightStart, true);
    if (m_headerLine) {
        const int rule = y + wxRound(lines.growthMm * scale);
        dc->SetPen(*wxBLACK_PEN);
        dc->DrawLine(static_cast<int>(left * scale), rule, static_cast<int>((width - 10) * scale),
                     rule);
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
