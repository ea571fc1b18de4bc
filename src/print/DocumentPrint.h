// The driver of a one-off document print (invoice, voucher, card, form): a
// subclass builds the Document in createDocument(); the caller then previews,
// prints or writes a PDF and destroys the driver. A preview frame keeps the
// document alive after the driver is gone.
#pragma once

#include "print/Document.h"
#include "print/kwPageSettings.h"

#include <wx/cmndata.h>
#include <wx/gdicmn.h>

#include <memory>

class DocumentPrintout;
class wxWindow;

class DocumentPrint : public kwPageSettings {
public:
    DocumentPrint(wxWindow* parent, const wxString& title);
    virtual ~DocumentPrint() = default;

    // Opens the preview frame and returns while it stays open; with withPrint the
    // frame can print.
    virtual void Preview(bool withPrint);
    virtual void Print();
    // Writes the document as name.pdf (name normalised to a safe file name) into
    // the user data folder, or where the user chooses when askPath is set.
    // Returns the full path, or "" when the user cancelled or the file could not
    // be written (the error is logged; a file already there stays as it was).
    virtual wxString CreatePDF(const wxString& name, const wxString& title, bool askPath);
    // The last CreatePDF could not write its file (as opposed to a cancelled one).
    bool pdfFailed() const { return m_pdfFailed; }
    // Why, when its drawing failed (kwPdfDC::failure); empty when writing failed.
    const wxString& pdfFailure() const { return m_pdfFailure; }
    virtual void createDocument() {}

    // Checks the faces of the document's text fonts for the PDF.
    void registerFontsForPdf();
    // The title with one leading blank.
    wxString printTitle() const;

    Document* document() const { return m_document.get(); }
    void setDocument(std::shared_ptr<Document> document) { m_document = std::move(document); }
    int pageWidth() const { return m_pageWidth; }
    void setPageWidth(int mm) { m_pageWidth = mm; }
    int pageHeight() const { return m_pageHeight; }
    void setPageHeight(int mm) { m_pageHeight = mm; }
    // The footer every printout of the document draws (page numbers by default).
    void setFooter(kwPrint::Footer footer) { m_footer = footer; }
    wxPrintOrientation orientation() const { return m_orientation; }
    void setOrientation(wxPrintOrientation orientation) { m_orientation = orientation; }
    void setPreviewSize(const wxSize& size) { m_previewSize = size; }

protected:
    // A printout of the document set up as every command needs it; a print that
    // draws differently gives its own printout.
    virtual DocumentPrintout* newPrintout() const;

    std::shared_ptr<Document> m_document;
    int m_pageWidth = 210;
    int m_pageHeight = 297;
    kwPrint::Footer m_footer = kwPrint::FOOTER_PAGES;
    wxPrintOrientation m_orientation = wxPORTRAIT;
    wxSize m_previewSize{880, 650};
    wxWindow* m_parent;
    wxString m_title;
    bool m_pdfFailed = false;
    wxString m_pdfFailure;
};
