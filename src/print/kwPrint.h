// The base of every printout: an A4 page in the chosen orientation, the page
// margins the content keeps, the three header texts with an optional rule and
// the footer. It turns millimetres into logical units of whatever context it
// is given (printer, preview or PDF) and draws the header and footer; the
// printouts derived from it draw their content in OnPrintPage between the two.
#pragma once

#include <wx/cmndata.h>
#include <wx/print.h>

class kwPrint : public wxPrintout {
public:
    enum Footer { FOOTER_PAGES = 0, FOOTER_TEXT = 1, FOOTER_NONE = 2 };

    explicit kwPrint(const wxString& title);

    int pages() const { return m_pages; }
    void setPages(int pages) { m_pages = pages; }
    int marginLeft() const { return m_marginLeft; }
    int marginRight() const { return m_marginRight; }
    int marginTop() const { return m_marginTop; }
    int marginBottom() const { return m_marginBottom; }
    void setMarginLeft(int mm) { m_marginLeft = mm; }
    void setMarginRight(int mm) { m_marginRight = mm; }
    void setMarginTop(int mm) { m_marginTop = mm; }
    void setMarginBottom(int mm) { m_marginBottom = mm; }
    wxString headerLeftText() const { return m_headerLeftText; }
    wxString headerCenterText() const { return m_headerCenterText; }
    wxString headerRightText() const { return m_headerRightText; }
    void setHeaderLeftText(const wxString& text) { m_headerLeftText = text; }
    void setHeaderCenterText(const wxString& text) { m_headerCenterText = text; }
    void setHeaderRightText(const wxString& text) { m_headerRightText = text; }
    bool headerLine() const { return m_headerLine; }
    void setHeaderLine(bool line) { m_headerLine = line; }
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
    // True while drawing on a PDF file (the sheet keeps an extra 5 mm at its edges).
    bool onPdf() const;
    // Page width and height in mm and the inset from the sheet's edges.
    void pageGeometry(double* width, double* height, double* inset);

    wxPageSetupDialogData m_pageSetup;
    int m_paperId = wxPAPER_A4;
    wxPrintOrientation m_orientation = wxPORTRAIT;
    int m_pages = 1;
    int m_marginLeft = 15;
    int m_marginRight = 25;
    int m_marginTop = 15;
    int m_marginBottom = 20;
    Footer m_footer = FOOTER_PAGES;
    wxString m_footerText;
    wxString m_headerLeftText;
    wxString m_headerCenterText;
    wxString m_headerRightText;
    bool m_headerLine = false;
    double m_pxPerMm = 0.0;
};
