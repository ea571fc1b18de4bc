/*
 * Runs a printout into a PDF file through cairo's PDF surface, which streams into a temporary file
 * beside the target. openTarget builds the PdfTarget: the file, an A4 page size and a cairo
 * context scaled so one unit is a 96-dpi pixel. PdfDCImpl draws on that context through
 * kwTextDCImpl, counts pages and keeps the first failure cairo reports after each page. finish()
 * completes the surface and renames the temporary file over the target. writePrintout drives a
 * kwPrint through the printing calls in order, then finishes the file and logs a Czech reason when
 * it fails.
 */
#include "print/kwPdfDC.h"

#include "kwClock.h"
#include "kwutils.h"
#include "kwVersion.h"
#include "print/kwPrint.h"
#include "print/kwPrintHost.h"
#include "print/kwTextDCImpl.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/fontenum.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <algorithm>

namespace {

const double POINTS_PER_UNIT = 72.0 / kwPdfDC::PPI;

// Why cairo stopped drawing, in Czech where the cause is known, with cairo's own words.
wxString drawingReason(cairo_status_t status) {
    // Each known status gets a Czech cause in front of cairo's words; any other status returns
    // cairo's words alone.
    const wxString cairo = wxString::Format(wxS("cairo hlásí „%s“"),
                                            wxString::FromUTF8(cairo_status_to_string(status)));
    switch (status) {
    case CAIRO_STATUS_INVALID_STRING:
        return wxS("text obsahuje znak, který nelze vykreslit; ") + cairo;
    case CAIRO_STATUS_NO_MEMORY:
        return wxS("nedostatek paměti; ") + cairo;
    case CAIRO_STATUS_INVALID_SIZE:
        return wxS("obrázek nebo stránka je příliš velká; ") + cairo;
    default:
        return cairo;
    }
}

// Cairo's stream callback, with the PdfTarget's wxFile as closure. An unopened file or a short
// write returns CAIRO_STATUS_WRITE_ERROR, which the surface then keeps as its status, so finish()
// sees it.
cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
    wxFile* file = static_cast<wxFile*>(closure);
    if (!file->IsOpened() || file->Write(data, length) != length) return CAIRO_STATUS_WRITE_ERROR;
    return CAIRO_STATUS_SUCCESS;
}

// The file being written: a temporary one beside the target, renamed over the
// target when complete and removed otherwise.
struct PdfTarget {
    wxString path;
    // Stays empty when no temporary file was made, so the destructor has nothing to remove.
    wxString tempPath;
    wxFile file;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    wxSize px;
    wxSize mm;
    // Set only by a successful rename; until then the destructor deletes the temporary file.
    bool committed = false;

    // An empty target or a folder leaves the file unopened, so IsOk() is false. The temporary name
    // starts with a dot and the target's name, in the target's folder, so the rename stays inside
    // that folder.
    void open(const wxString& target) {
        path = target;
        if (target.IsEmpty() || wxDirExists(target)) return;
        wxLogNull quiet; // a folder that cannot be written to is reported by finish()
        const wxFileName name(target);
        tempPath =
            wxFileName::CreateTempFileName(name.GetPathWithSep() + "." + name.GetName(), &file);
    }
    bool commit() {
        // The file is closed before the rename so every written byte is in it; a failed close
        // stops the commit.
        if (!file.IsOpened() || !file.Close()) return false;
        wxLogNull quiet;
        committed = wxRenameFile(tempPath, path, true);
        return committed;
    }
    ~PdfTarget() {
        if (file.IsOpened()) file.Close();
        if (!committed && !tempPath.IsEmpty() && wxFileExists(tempPath)) wxRemoveFile(tempPath);
    }
};

PdfTarget* openTarget(const wxString& path, wxPrintOrientation orientation) {
    PdfTarget* target = new PdfTarget;
    target->open(path);
    const bool landscape = orientation == wxLANDSCAPE;
    // A4 at 96 units per inch: 210 / 25.4 × 96 = 793.7 → 794, and 297 mm → 1122.5 → 1123.
    target->px = landscape ? wxSize(1123, 794) : wxSize(794, 1123);
    target->mm = landscape ? wxSize(297, 210) : wxSize(210, 297);
    const double widthPt = 72.0 * target->mm.x / 25.4;
    const double heightPt = 72.0 * target->mm.y / 25.4;
    target->surface =
        cairo_pdf_surface_create_for_stream(writeToFile, &target->file, widthPt, heightPt);
    target->cr = cairo_create(target->surface);
    // One logical unit is a 96-dpi pixel, so fonts keep their point size.
    cairo_scale(target->cr, POINTS_PER_UNIT, POINTS_PER_UNIT);
    // Returned to the caller's ownership; PdfDCImpl deletes it in its destructor.
    return target;
}

class PdfDCImpl : public kwTextDCImpl {
public:
    PdfDCImpl(wxDC* owner, PdfTarget* target) : kwTextDCImpl(owner, target->cr), m_target(target) {}

    ~PdfDCImpl() override {
        // The graphics context and the kept lines draw on the cairo context, so they go first.
        forgetLayouts();
        SetGraphicsContext(nullptr);
        // The context goes before its surface. The surface of a file never finished is completed
        // here into a file that is never committed, so PdfTarget removes it.
        cairo_destroy(m_target->cr);
        cairo_surface_destroy(m_target->surface);
        delete m_target;
    }

    // Needs the file to be open, so writePrintout skips every page of a target that could not be
    // opened.
    bool IsOk() const override { return wxGCDCImpl::IsOk() && m_target->file.IsOpened(); }
    void DoGetSize(int* w, int* h) const override {
        if (w) *w = m_target->px.x;
        if (h) *h = m_target->px.y;
    }
    void DoGetSizeMM(int* w, int* h) const override {
        if (w) *w = m_target->mm.x;
        if (h) *h = m_target->mm.y;
    }
    wxSize GetPPI() const override { return wxSize(kwPdfDC::PPI, kwPdfDC::PPI); }
    void StartPage() override {
        wxGCDCImpl::StartPage();
        // Counted so that noteFailure can name the page that failed.
        ++m_page;
    }
    void EndPage() override {
        wxGCDCImpl::EndPage();
        // Drawing the graphics context still holds is flushed before cairo_show_page, so it lands
        // on this page and not the next.
        if (wxGraphicsContext* gc = GetGraphicsContext()) gc->Flush();
        cairo_show_page(m_target->cr);
        noteFailure();
    }

    void setMetadata(cairo_pdf_metadata_t key, const wxString& value) {
        // Cairo checks these texts only as it completes the file, and refuses all of it then.
        const wxString text = kwutils::blankForbiddenChars(value);
        if (!text.IsEmpty())
            cairo_pdf_surface_set_metadata(m_target->surface, key, text.utf8_str());
    }

    bool drawingFailed() const { return m_failedPage > 0; }
    const wxString& failure() const { return m_failure; }

    bool finish() {
        // A second call returns false without touching the finished surface.
        if (m_finished) return false;
        m_finished = true;
        if (wxGraphicsContext* gc = GetGraphicsContext()) gc->Flush();
        // A drawing that failed (a picture larger than cairo takes) stops the context for
        // good: every later drawing and page is lost, and the file would still be complete.
        noteFailure();
        if (drawingFailed()) return false;
        cairo_surface_finish(m_target->surface);
        const cairo_status_t status = cairo_surface_status(m_target->surface);
        // A write error is left without a reason, so notWritten gives its general message.
        if (status != CAIRO_STATUS_SUCCESS && status != CAIRO_STATUS_WRITE_ERROR)
            m_failure = wxS("soubor se nepodařilo dokončit (") + drawingReason(status) + ")";
        return status == CAIRO_STATUS_SUCCESS && m_target->commit();
    }

private:
    // Keeps the first page whose drawing failed, with cairo's reason.
    void noteFailure() {
        // A cairo context's error status stays once set, so only the first failure is recorded.
        const cairo_status_t status = cairo_status(m_target->cr);
        if (status == CAIRO_STATUS_SUCCESS || drawingFailed()) return;
        // Failing before any StartPage still counts as page 1, so m_failedPage > 0 makes
        // drawingFailed() true.
        m_failedPage = std::max(m_page, 1);
        m_failure = wxString::Format(wxS("stránku %d se nepodařilo vykreslit (%s)"), m_failedPage,
                                     drawingReason(status));
    }

    PdfTarget* m_target;
    bool m_finished = false;
    int m_page = 0;
    int m_failedPage = 0;
    wxString m_failure;
};

} // namespace

kwPdfDC::kwPdfDC(const wxString& path, wxPrintOrientation orientation)
    : wxDC(new PdfDCImpl(this, openTarget(path, orientation))) {}

kwPdfDC::~kwPdfDC() = default;

void kwPdfDC::setMetadata(const wxString& title, const wxString& author, const wxString& creator) {
    PdfDCImpl* impl = static_cast<PdfDCImpl*>(GetImpl());
    impl->setMetadata(CAIRO_PDF_METADATA_TITLE, title);
    impl->setMetadata(CAIRO_PDF_METADATA_AUTHOR, author);
    impl->setMetadata(CAIRO_PDF_METADATA_CREATOR, creator);
    // Left unset, cairo would stamp the file with the system clock's time.
    impl->setMetadata(CAIRO_PDF_METADATA_CREATE_DATE,
                      kwClock::now().Format("%Y-%m-%dT%H:%M:%SZ", wxDateTime::UTC));
}

bool kwPdfDC::finish() { return static_cast<PdfDCImpl*>(GetImpl())->finish(); }

bool kwPdfDC::drawingFailed() const {
    return static_cast<const PdfDCImpl*>(GetImpl())->drawingFailed();
}

wxString kwPdfDC::failure() const { return static_cast<const PdfDCImpl*>(GetImpl())->failure(); }

// For example, "Soubor PDF „a.pdf“" with an empty reason gives "Soubor PDF „a.pdf“ se nepodařilo
// zapsat."
wxString kwPdfDC::notWritten(const wxString& what, const wxString& reason) {
    if (reason.IsEmpty()) return what + wxS(" se nepodařilo zapsat.");
    return what + wxS(" nebyl zapsán: ") + reason + ".";
}

bool kwPdfDC::registerFont(const wxFont& font) {
    // Nothing is registered. The only check is whether the system knows the face, and a missing
    // face is logged only in debug builds.
    const bool known = font.IsOk() && wxFontEnumerator::IsValidFacename(font.GetFaceName());
    if (!known && font.IsOk())
        wxLogDebug("PDF: font face '%s' is not installed, fontconfig substitutes it",
                   font.GetFaceName());
    return known;
}

bool kwPdfDC::writePrintout(kwPrint* printout, const wxString& path, const wxString& title,
                            wxString* reason) {
    kwPdfDC dc(path, printout->paperOrientation());
    // The page size and resolutions are set before OnPreparePrinting, so the printout lays out on
    // a 96-PPI A4 page.
    const wxSize px(dc.GetSize());
    printout->SetDC(&dc);
    printout->SetPPIPrinter(PPI, PPI);
    printout->SetPPIScreen(PPI, PPI);
    printout->SetPageSizePixels(px.x, px.y);
    int mmW = 0, mmH = 0;
    dc.GetSizeMM(&mmW, &mmH);
    printout->SetPageSizeMM(mmW, mmH);
    printout->SetPaperRectPixels(wxRect(0, 0, px.x, px.y));

    bool ok = false;
    wxString why;
    printout->OnPreparePrinting();
    printout->OnBeginPrinting();
    if (dc.IsOk() && printout->OnBeginDocument(1, printout->pages())) {
        wxString author;
        if (const kwPrintHost* host = kwPrintHost::get()) author = host->firmaNazev();
        dc.setMetadata(title, author, wxString("rodo ") + RODO_VERSION);
        ok = true;
        // The loop stops at the first page the printout could not draw or that cairo failed to
        // draw.
        for (int page = 1; page <= printout->pages() && printout->HasPage(page); ++page) {
            dc.StartPage();
            const bool drawn = printout->OnPrintPage(page);
            dc.EndPage();
            if (!drawn && !dc.drawingFailed())
                why = wxString::Format(wxS("stránku %d se nepodařilo vykreslit"), page);
            if (!drawn || dc.drawingFailed()) {
                ok = false;
                break;
            }
        }
        printout->OnEndDocument();
    }
    // These run even when the document never began, so the printout always ends printing and lets
    // go of the DC.
    printout->OnEndPrinting();
    printout->SetDC(nullptr);
    // An unfinished file is never moved into place; the temporary one goes with dc.
    ok = ok && dc.finish();
    // A DC that was never OK may leave this empty, and then the logged message is the general one.
    if (why.IsEmpty()) why = dc.failure();
    if (reason) *reason = ok ? wxString() : why;
    if (!ok) wxLogError("%s", notWritten(wxString::Format(wxS("Soubor PDF „%s“"), path), why));
    return ok;
}
