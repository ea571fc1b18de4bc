/*
 * Prints one document page: the header, then each element of that page shifted PAGE_INSET mm, then
 * the footer.
 */
#include "print/DocumentPrintout.h"

DocumentPrintout::DocumentPrintout(const wxString& title) : kwPrint(title) {}

void DocumentPrintout::setDocument(std::shared_ptr<Document> document) {
    // A null pointer keeps whichever document is already set, so passing null cannot clear it.
    if (document) m_document = std::move(document);
}

bool DocumentPrintout::OnPrintPage(int page) {
    wxDC* dc = pageDC();
    if (!dc) return false;
    drawHeader(dc, m_pxPerMm);
    if (m_document) {
        for (const auto& element : m_document->elementsByPage(page))
            element->DrawToDC(dc, m_pxPerMm, PAGE_INSET, PAGE_INSET);
    }
    drawFooter(page, dc, m_pxPerMm);
    return true;
}
