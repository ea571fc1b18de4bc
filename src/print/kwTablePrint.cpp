/*
 * Lays a table print out and hands it on: layOut fits the tables to the paper, paginates each
 * below the header for the orientation's page height and sums the pages, and setUp makes a
 * printout configured for that count. Preview, Print and printout each lay out anew, so
 * m_pageCount holds the count of the last of these calls, and fitToPage may change m_orientation,
 * which every size here reads.
 */
#include "print/kwTablePrint.h"

#include "print/Table.h"
#include "print/kwPdfDC.h"
#include "print/kwPrintPreview.h"

#include <memory>

namespace {
// A4 in millimetres.
const int PAPER_SHORT = 210;
const int PAPER_LONG = 297;
// The table prints paginate a portrait page for 289 mm, a landscape one for its 210 mm.
const int PORTRAIT_PAGE_HEIGHT = 289;
} // namespace

wxString kwTablePrint::printTitle() const {
    // For example "Kniha" becomes " Kniha", while a title already starting with a blank is kept.
    return m_title.StartsWith(" ") ? m_title : " " + m_title;
}

int kwTablePrint::paperWidth() const {
    return m_orientation == wxLANDSCAPE ? PAPER_LONG : PAPER_SHORT;
}

int kwTablePrint::pageHeight() const {
    return m_orientation == wxLANDSCAPE ? PAPER_SHORT : PORTRAIT_PAGE_HEIGHT;
}

wxSize kwTablePrint::previewSize() const {
    return m_orientation == wxLANDSCAPE ? wxSize(1280, 650) : wxSize(880, 650);
}

void kwTablePrint::fitToPage() {
    const std::vector<Table*> tables = printedTables();
    auto widestSlice = [&] {
        double widest = 0;
        for (const Table* table : tables)
            widest = std::max(widest, table->widestSlice());
        return widest;
    };
    const bool portrait = m_orientation == wxPORTRAIT;
    // Turns landscape only from portrait; a landscape print stays landscape whatever its width.
    if (portrait && widestSlice() > printableWidth()) m_orientation = wxLANDSCAPE;
    bool split = false;
    for (Table* table : tables) {
        const int before = table->numberOfColumnsSplit();
        table->fitToWidth(printableWidth());
        // True once any table gained slices in this fitting.
        split = split || table->numberOfColumnsSplit() > before;
    }
    // Slices that each fit a portrait page print on portrait pages, which hold more rows,
    // rather than on landscape sheets they would leave half empty.
    if (portrait && split && m_orientation == wxLANDSCAPE) {
        m_orientation = wxPORTRAIT;
        // The tables stay as fitted to the landscape width; if a slice is still wider than the
        // portrait width, landscape returns.
        if (widestSlice() > printableWidth()) m_orientation = wxLANDSCAPE;
    }
}

int kwTablePrint::layOut() {
    fitToPage();
    const std::vector<Table*> tables = printedTables();
    // With no tables the subclass gives the count, one by default.
    if (tables.empty()) return pagesWithoutTables();
    // The tables start below the header, however many lines it takes on this paper.
    const double top = m_marginTop + kwPrint::headerLines(*this, paperWidth()).growthMm;
    int total = 0;
    for (Table* table : tables) {
        // For example a landscape print paginates each table for 210 mm, a portrait one for 289.
        table->calculatePages(top, m_marginBottom, pageHeight());
        total += table->pages();
    }
    return total;
}

// Orientation and page count are set before performPageSetup, which sets up A4 in the printout's
// orientation.
kwPrint* kwTablePrint::setUp(int pages) const {
    kwPrint* printout = newPrintout();
    printout->setPaperOrientation(m_orientation);
    copyPageSettingsTo(*printout);
    printout->setPages(pages);
    printout->performPageSetup();
    return printout;
}

void kwTablePrint::Preview() {
    m_pageCount = layOut();
    kwPrint* preview = setUp(m_pageCount);
    // A second printout for printing from the preview; show takes both.
    kwPrint* print = setUp(m_pageCount);
    wxPrintDialogData data(preview->printData());
    data.SetMinPage(1);
    data.SetMaxPage(m_pageCount);
    data.SetFromPage(1);
    data.SetToPage(m_pageCount);
    kwPrintPreview::show(preview, print, &data, m_parent, m_title, previewSize());
}

void kwTablePrint::Print() {
    m_pageCount = layOut();
    kwPrint* printout = setUp(m_pageCount);
    wxPrintDialogData data(printout->printData());
    data.SetMinPage(1);
    data.SetMaxPage(m_pageCount);
    kwPrintPreview::print(printout, &data, m_parent);
}

std::unique_ptr<kwPrint> kwTablePrint::printout() {
    m_pageCount = layOut();
    return std::unique_ptr<kwPrint>(setUp(m_pageCount));
}

bool kwTablePrint::writePdf(const wxString& path, const wxString& title) {
    return kwPdfDC::writePrintout(printout().get(), path, title);
}
