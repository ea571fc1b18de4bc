// The driver of a one-off document print (invoice, voucher, card, form): a
// subclass builds the Document in createDocument(); the caller then previews,
// prints or writes a PDF and destroys the driver. A preview frame keeps the
// document alive after the driver is gone.
#pragma once

#include "print/Document.h"

#include <memory>

class DocumentPrintout;
class wxWindow;

class DocumentPrint {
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
    virtual void createDocument() {}

    // Checks the faces of the document's text fonts for the PDF.
    void registerFontsForPdf();
    // The title with one leading blank.
    wxString printTitle() const;

    Document* document() const { return m_document.get(); }
    void setDocument(std::shared_ptr<Document> document) { m_document = std::move(document); }
    wxString headerLeftText() const { return m_headerLeftText; }
    wxString headerCenterText() const { return m_headerCenterText; }
    wxString headerRightText() const { return m_headerRightText; }
    void setHeaderLeftText(const wxString& text) { m_headerLeftText = text; }
    void setHeaderCenterText(const wxString& text) { m_headerCenterText = text; }
    void setHeaderRightText(const wxString& text) { m_headerRightText = text; }
    bool headerLine() const { return m_headerLine; }
    void setHeaderLine(bool line) { m_headerLine = line; }
    int marginLeft() const { return m_marginLeft; }
    int marginRight() const { return m_marginRight; }
    int marginTop() const { return m_marginTop; }
    int marginBottom() const { return m_marginBottom; }
    void setMarginLeft(int mm) { m_marginLeft = mm; }
    void setMarginRight(int mm) { m_marginRight = mm; }
    void setMarginTop(int mm) { m_marginTop = mm; }
    void setMarginBottom(int mm) { m_marginBottom = mm; }
    int pageWidth() const { return m_pageWidth; }
    void setPageWidth(int mm) { m_pageWidth = mm; }
    int pageHeight() const { return m_pageHeight; }
    void setPageHeight(int mm) { m_pageHeight = mm; }

protected:
    // A printout of the document set up as every command needs it.
    DocumentPrintout* newPrintout() const;

    std::shared_ptr<Document> m_document;
    wxString m_headerLeftText;
    wxString m_headerCenterText;
    wxString m_headerRightText;
    bool m_headerLine = false;
    int m_marginLeft = 15;
    int m_marginRight = 25;
    int m_marginTop = 15;
    int m_marginBottom = 20;
    int m_pageWidth = 210;
    int m_pageHeight = 297;
    wxWindow* m_parent;
    wxString m_title;
};
