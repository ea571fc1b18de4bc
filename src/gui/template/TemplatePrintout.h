// A page of a filled template: the page header, the page's elements and the
// footer the template chose (page numbers, its own text or none). The invoice
// print shifts the elements right and down by the page's inset, as every
// document print does; the editor's sample print draws them 5 mm left and up.
#pragma once

#include "print/DocumentPrintout.h"

class TemplatePrintout : public DocumentPrintout {
public:
    enum Shift { SHIFT_INSET, SHIFT_BACK };

    TemplatePrintout(const wxString& title, Shift shift);

    // Also takes the document's footer kind and text; a null document is ignored.
    void setDocument(std::shared_ptr<Document> document);
    bool OnPrintPage(int page) override;

private:
    Shift m_shift;
};

// A printout of the document with the page settings given, its pages counted and
// its page set up.
TemplatePrintout* kwNewTemplatePrintout(const wxString& title, TemplatePrintout::Shift shift,
                                        std::shared_ptr<Document> document,
                                        const kwPageSettings& settings);
