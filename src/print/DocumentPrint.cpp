/*
 * Turns a Document into a preview, a printer job or a PDF. Each command gets a fresh printout from
 * newPrintout, which shares the document and copies the page settings, orientation, page count and
 * footer into it. Preview and Print limit the dialog's page range to the printout's pages.
 * CreatePDF resets its failure state, registers the text fonts and picks the path before it builds
 * the printout it writes.
 */
#include "print/DocumentPrint.h"

#include "kwPaths.h"
#include "kwutils.h"
#include "print/DocumentPrintout.h"
#include "print/kwPdfDC.h"
#include "print/kwPrintHost.h"
#include "print/kwPrintPreview.h"

DocumentPrint::DocumentPrint(wxWindow* parent, const wxString& title)
    : kwPageSettings(15, 25, 15, 20), m_parent(parent), m_title(title) {}

wxString DocumentPrint::printTitle() const {
    // A title that already starts with a blank is returned unchanged, so the title never gets two
    // leading blanks.
    return m_title.StartsWith(" ") ? m_title : " " + m_title;
}

DocumentPrintout* DocumentPrint::newPrintout() const {
    DocumentPrintout* printout = new DocumentPrintout(printTitle());
    printout->setDocument(m_document);
    copyPageSettingsTo(*printout);
    printout->setPaperOrientation(m_orientation);
    // Without a document the printout has one page.
    printout->setPages(m_document ? m_document->pages() : 1);
    printout->setFooter(m_footer);
    // Page setup runs after every setting above has been copied in, so it sees them all.
    printout->performPageSetup();
    return printout;
}

void DocumentPrint::Preview(bool withPrint) {
    DocumentPrintout* preview = newPrintout();
    const int pages = preview->pages();
    wxPrintDialogData data(preview->printData());
    data.SetMinPage(1);
    data.SetMaxPage(pages);
    data.SetFromPage(1);
    data.SetToPage(pages);
    // With withPrint a second, separate printout is made for printing from the preview frame.
    kwPrintPreview::show(preview, withPrint ? newPrintout() : nullptr, &data, m_parent, m_title,
                         m_previewSize);
}

void DocumentPrint::Print() {
    DocumentPrintout* printout = newPrintout();
    wxPrintDialogData data(printout->printData());
    data.SetMinPage(1);
    data.SetMaxPage(printout->pages());
    kwPrintPreview::print(printout, &data, m_parent);
}

void DocumentPrint::registerFontsForPdf() {
    if (!m_document) return;
    for (const auto& element : m_document->elements()) {
        const int type = element->elementType();
        if (type == ELEMENT_TEXT || type == ELEMENT_PARAGRAPH || type == ELEMENT_TABLEROW)
            kwPdfDC::registerFont(element->style().font());
    }
}

wxString DocumentPrint::CreatePDF(const wxString& name, const wxString& title, bool askPath) {
    // Cleared first, so that a cancelled call does not report the failure of an earlier one.
    m_pdfFailed = false;
    m_pdfFailure.clear();
    registerFontsForPdf();
    // A document number may hold "/" or "..": it names a file only once made safe.
    const wxString fileName = kwutils::normalizeFilename(name) + ".pdf";
    wxString path;
    if (askPath) {
        kwPrintHost* host = kwPrintHost::get();
        if (host) path = host->askPdfPath(m_parent, wxS("Uložit fakturu jako"), fileName);
        // Without a host, or when the user cancels, the result is empty and pdfFailed stays false.
        if (path.empty()) return wxString();
    } else {
        path = kwPaths::userDataDir() + "/" + fileName;
    }
    // The printout is owned here and freed when CreatePDF returns, whether writing succeeds or
    // fails.
    std::unique_ptr<DocumentPrintout> printout(newPrintout());
    if (!kwPdfDC::writePrintout(printout.get(), path, title, &m_pdfFailure)) {
        m_pdfFailed = true;
        return wxString();
    }
    return path;
}
