/*
 * Draws a filled template page by page: first the header, then the page's elements at an offset
 * chosen by the shift, and last the footer taken from the document. kwNewTemplatePrintout builds
 * one, counts its pages, copies the page settings and sets the page up.
 */
#include "gui/template/TemplatePrintout.h"

TemplatePrintout::TemplatePrintout(const wxString& title, Shift shift)
    : DocumentPrintout(title), m_shift(shift) {}

void TemplatePrintout::setDocument(std::shared_ptr<Document> document) {
    if (!document) return;
    setFooter(document->footer());
    setFooterText(document->footerText());
    DocumentPrintout::setDocument(std::move(document));
}

bool TemplatePrintout::OnPrintPage(int page) {
    wxDC* dc = pageDC();
    if (!dc) return false;
    // SHIFT_BACK draws elements 5 mm left and up, and SHIFT_INSET moves them right and down by
    // PAGE_INSET. The same offset applies to x and y.
    const int offset = m_shift == SHIFT_BACK ? -5 : PAGE_INSET;
    drawHeader(dc, m_pxPerMm);
    if (m_document) {
        for (const auto& element : m_document->elementsByPage(page))
            element->DrawToDC(dc, m_pxPerMm, offset, offset);
    }
    drawFooter(page, dc, m_pxPerMm);
    return true;
}

TemplatePrintout* kwNewTemplatePrintout(const wxString& title, TemplatePrintout::Shift shift,
                                        std::shared_ptr<Document> document,
                                        const kwPageSettings& settings) {
    auto* printout = new TemplatePrintout(title, shift);
    // The pages are counted before the move leaves document null. With no document, one page is
    // set.
    const int pages = document ? document->pages() : 1;
    printout->setDocument(std::move(document));
    settings.copyPageSettingsTo(*printout);
    printout->setPages(pages);
    printout->performPageSetup();
    return printout;
}
