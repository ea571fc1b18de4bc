#include "print/kwTablePrint.h"

#include "print/kwPdfDC.h"
#include "print/kwPrintPreview.h"

#include <memory>

wxString kwTablePrint::printTitle() const {
    return m_title.StartsWith(" ") ? m_title : " " + m_title;
}

kwPrint* kwTablePrint::setUp(int pages) const {
    kwPrint* printout = newPrintout();
    printout->setPaperOrientation(orientation());
    copyPageSettingsTo(*printout);
    printout->setPages(pages);
    printout->performPageSetup();
    return printout;
}

void kwTablePrint::Preview() {
    m_pageCount = paginate();
    kwPrint* preview = setUp(m_pageCount);
    kwPrint* print = setUp(m_pageCount);
    wxPrintDialogData data(preview->printData());
    data.SetMinPage(1);
    data.SetMaxPage(m_pageCount);
    data.SetFromPage(1);
    data.SetToPage(m_pageCount);
    kwPrintPreview::show(preview, print, &data, m_parent, m_title, previewSize());
}

void kwTablePrint::Print() {
    m_pageCount = paginate();
    kwPrint* printout = setUp(m_pageCount);
    wxPrintDialogData data(printout->printData());
    data.SetMinPage(1);
    data.SetMaxPage(m_pageCount);
    kwPrintPreview::print(printout, &data, m_parent);
}

bool kwTablePrint::writePdf(const wxString& path, const wxString& title) {
    m_pageCount = paginate();
    std::unique_ptr<kwPrint> printout(setUp(m_pageCount));
    return kwPdfDC::writePrintout(printout.get(), path, title);
}
