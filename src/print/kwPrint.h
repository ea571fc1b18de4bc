// The base of every printout: an A4 page in the chosen orientation, the page
// margins the content keeps, the three header texts with an optional rule and
// the footer. It turns millimetres into logical units of whatever context it
// is given (printer, preview or PDF) and draws the header and footer; the
// printouts derived from it draw their content in OnPrintPage between the two.
//
// Every context places the page alike: its origin is the paper's top-left corner,
// and the header, the footer and a document's elements stand PAGE_INSET mm further
// from the paper's edges than their own places say, clear of the border a printer
// cannot print on.
#pragma once

#include <wx/arrstr.h>
#include <wx/cmndata.h>
#include <wx/print.h>

#include "print/kwPageSettings.h"

class kwPrint : public wxPrintout, public kwPageSettings {
public:
    // A whole number underneath: a kind read from a template may be any number.
    enum Footer : int { FOOTER_PAGES = 0, FOOTER_TEXT = 1, FOOTER_NONE = 2 };

    // How many mm further from the paper's edges the header, the footer and a
    // document's elements stand than their own places say.
    static const int PAGE_INSET = 5;

    explicit kwPrint(const wxString& title);

    int pages() const { return m_pages; }
    void setPages(int pages) { m_pages = pages; }
    Footer footer() const { return m_footer; }
    void setFooter(const Footer& footer) { m_footer = footer; }
    wxString footerText() const { return m_footerText; }
    void setFooterText(const wxString& text) { m_footerText = text; }
    wxPrintOrientation paperOrientation() const { return m_orientation; }
    void setPaperOrientation(const wxPrintOrientation& orientation) { m_orientation = orientation; }
    double pxPerMm() const { return m_pxPerMm; }

    // A4 in the printout's orientation, one copy, no page-setup margins.
    void performPageSetup();
    wxPrintData printData() const;

    // The footer's text for the page: "Stránka 1 z 3", the own text or nothing.
    wxString footerFor(int page) const;

    // The header's texts as a page widthMm wide sets them, measured on the screen: the
    // title centred and whole, the right text ending at its limit and the left text from
    // its own. A left or right text that does not fit beside the title (HEADER_GAP_MM
    // apart) breaks into lines within the room it has, at blanks and inside a word too
    // wide for it; the first line of each stands where the header's line always stood,
    // the others under it, and the rule moves down by as many lines (the table prints start
    // their tables as much lower).
    struct HeaderLines {
        wxArrayString left;
        wxString centre;
        wxArrayString right;
        // How far the lines under the first move the rule and the page's content (mm).
        double growthMm = 0;
    };
    static HeaderLines headerLines(const kwPageSettings& settings, double widthMm);
    // The least distance between two of the header's texts (mm).
    static constexpr double HEADER_GAP_MM = 3;
    void drawHeader(wxDC* dc, double scale);
    void drawFooter(int page, wxDC* dc, double scale);

    // The context is missing or not ready: the run cannot go on.
    static void logUnusableContext();

    bool OnBeginDocument(int startPage, int endPage) override;
    void OnBeginPrinting() override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;

protected:
    // The context when it is usable; otherwise logs the failure and gives null.
    wxDC* usableDC();
    // The usable context of the page being drawn, its origin on the paper's top-left
    // corner; otherwise logs the failure and gives null.
    wxDC* pageDC();
    // True while drawing on a PDF file.
    bool onPdf() const;
    // Page width and height in mm and the inset from the sheet's edges.
    void pageGeometry(double* width, double* height, double* inset);
    // The header's lines on this printout's page, laid out once for its texts.
    const HeaderLines& header();

    wxPageSetupDialogData m_pageSetup;
    int m_paperId = wxPAPER_A4;
    wxPrintOrientation m_orientation = wxPORTRAIT;
    int m_pages = 1;
    Footer m_footer = FOOTER_PAGES;
    wxString m_footerText;
    double m_pxPerMm = 0.0;

private:
    // The header laid out last and what it was laid out for.
    HeaderLines m_header;
    wxString m_headerFor;
};
