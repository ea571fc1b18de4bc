// Draws one page of a document: the page header, the page's elements and the
// footer. Every element moves PAGE_INSET mm right and down with the header.
#pragma once

#include "print/Document.h"
#include "print/kwPrint.h"

#include <memory>

class DocumentPrintout : public kwPrint {
public:
    explicit DocumentPrintout(const wxString& title);

    // A null document is ignored.
    void setDocument(std::shared_ptr<Document> document);
    bool OnPrintPage(int page) override;

protected:
    std::shared_ptr<Document> m_document;
};
