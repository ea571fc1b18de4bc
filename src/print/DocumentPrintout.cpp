#include "print/DocumentPrintout.h"

DocumentPrintout::DocumentPrintout(const wxString& title) : kwPrint(title) {}

void DocumentPrintout::setDocument(std::shared_ptr<Document> document) {
    if (document) m_document = std::move(document);
}

bool DocumentPrintout::OnPrintPage(int page) {
    wxDC* dc = usableDC();
    if (!dc) return false;
    const int offset = onPdf() ? 5 : 0;
    drawHeader(dc, m_pxPerMm);
    if (m_document) {
        for (const auto& element : m_document->elementsByPage(page))
            element->DrawToDC(dc, m_pxPerMm, offset, offset);
    }
    drawFooter(page, dc, m_pxPerMm);
    return true;
}
