// Where a page lands on the paper: the preview, the printer (GTK's print path, with its
// "Print to File" printer writing the file) and the PDF writer put the header, the
// content and the footer at the same places, clear of a printer's unprintable border.
#include "print/PrintTestSupport.h"

#include "print/DocumentPrint.h"
#include "print/ImageElement.h"
#include "print/TablePrint.h"
#include "print/TextElement.h"
#include "print/kwPrintHost.h"
#include "print/kwPrintPreview.h"

#include <wx/image.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

const double PT_PER_MM = 72 / 25.4;
// How far apart the same thing may stand on two renderings of a page.
const double SLACK_MM = 0.5;
// The preview draws its texts in the screen's fonts, which come out a few per cent larger
// than the PDF's: the ends of a text, and the start of a centred one, move by up to this.
const double PREVIEW_SLACK_MM = 1;
// A printer's usual unprintable border, which nothing printed may reach.
const double BORDER_MM = 5;
// The resolution the preview and the PDF are rendered at to compare them.
const int RENDER_DPI = 192;

// Twelve rows of eight short columns: too wide for a portrait page, so it prints landscape.
class LandscapeBook : public TablePrint {
public:
    explicit LandscapeBook(wxWindow* parent) : TablePrint(parent, wxS("Zjednodušený deník")) {
        m_headerLeftText = wxS("Pekárna Příliš s.r.o.");
        m_headerCenterText = wxS("Zjednodušený deník");
        m_headerRightText = wxS("Účetní rok 2026");
        m_headerLine = true;
        m_table = std::make_shared<Table>(8);
        m_table->setTableTitle(
            TableTitle(wxS("Zjednodušený deník"), wxTEXT_ALIGNMENT_CENTRE, TextStyle::plain(12)));
        for (int c = 0; c < 8; ++c)
            m_table->addCellToHeader(wxString::Format(wxS("Sloupec%d"), c + 1));
        for (int r = 0; r < 12; ++r) {
            m_table->addRow();
            for (int c = 0; c < 8; ++c)
                m_table->addCell(wxString::Format("r%dc%d", r + 1, c + 1));
        }
        for (int c = 0; c < 8; ++c)
            m_table->setColumnWidth(c, 28);
        m_table->refreshCellsSize();
    }
};

// A portrait document with the margins the invoices keep (5, 15, 5 and 10 mm), texts at
// the corners of its margins, a header and page numbers.
class CornersDocument : public DocumentPrint {
public:
    explicit CornersDocument(wxWindow* parent) : DocumentPrint(parent, "Faktura") {
        setMarginLeft(5);
        setMarginRight(15);
        setMarginTop(5);
        setMarginBottom(10);
        m_headerLeftText = wxS("Pekárna Příliš s.r.o.");
        m_headerRightText = wxS("Faktura FV0001");
        auto doc = std::make_shared<Document>();
        doc->addElement(
            TextElement(1, wxS("Levý horní roh"), wxPoint(5, 20), 80, wxTEXT_ALIGNMENT_LEFT));
        doc->addElement(
            TextElement(1, wxS("Pravý horní roh"), wxPoint(115, 20), 80, wxTEXT_ALIGNMENT_RIGHT));
        doc->addElement(
            TextElement(1, wxS("Levý dolní roh"), wxPoint(5, 255), 80, wxTEXT_ALIGNMENT_LEFT));
        doc->addElement(
            TextElement(1, wxS("Pravý dolní roh"), wxPoint(115, 255), 80, wxTEXT_ALIGNMENT_RIGHT));
        setDocument(doc);
    }
};

// A firm whose logo is the file: the host the prints ask for the firm's pictures while it
// lives.
class LogoHost : public kwPrintHost {
public:
    explicit LogoHost(const wxString& logo) : m_logo(logo), m_before(kwPrintHost::get()) {
        kwPrintHost::install(this);
    }
    ~LogoHost() override { kwPrintHost::install(m_before); }
    wxString firmaNazev() const override { return wxS("Pekárna Příliš s.r.o."); }
    wxString firmaLogo() const override { return m_logo; }
    wxString firmaRazitko() const override { return wxString(); }
    wxString askPdfPath(wxWindow*, const wxString&, const wxString&) override { return wxString(); }

private:
    wxString m_logo;
    kwPrintHost* m_before;
};

// The firm's logo alone on a page, in the left half of the page as the invoices place it.
class LogoDocument : public DocumentPrint {
public:
    explicit LogoDocument(wxWindow* parent) : DocumentPrint(parent, "Faktura") {
        auto doc = std::make_shared<Document>();
        doc->addElement(
            ImageElement(1, ImageElement::LOGO, wxPoint(5, 30), 95, wxTEXT_ALIGNMENT_LEFT));
        setDocument(doc);
        setFooter(kwPrint::FOOTER_NONE);
    }
};

// A PDF's page size in points.
struct PageSize {
    double width = 0, height = 0;
};
PageSize pageSizePt(const wxString& path) {
    PageSize size;
    const wxString field = pdfInfoField(path, "Page size");
    field.BeforeFirst(' ').ToCDouble(&size.width);
    field.AfterFirst('x').Trim(false).BeforeFirst(' ').ToCDouble(&size.height);
    return size;
}

// The largest distance (mm) from a word of one page to the nearest word of the same
// text on the other, with the word; a word the other page lacks is infinitely far.
struct Farthest {
    double mm = 0;
    wxString word;
};
Farthest farthestWord(const std::vector<PdfWord>& from, const std::vector<PdfWord>& to) {
    Farthest farthest;
    for (const PdfWord& word : from) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const PdfWord& other : to)
            if (other.text == word.text)
                nearest =
                    std::min(nearest, std::hypot(other.xMin - word.xMin, other.yMin - word.yMin) /
                                          PT_PER_MM);
        if (nearest > farthest.mm) farthest = {nearest, word.text};
    }
    return farthest;
}

// The words standing less than the border from an edge of a page of the size (pt).
wxString wordsInTheBorder(const std::vector<PdfWord>& words, const PageSize& page) {
    const double border = BORDER_MM * PT_PER_MM;
    wxString found;
    for (const PdfWord& w : words)
        if (w.xMin < border || w.yMin < border || w.xMax > page.width - border ||
            w.yMax > page.height - border)
            found += wxString::Format(wxS("%s (%.1f, %.1f – %.1f, %.1f mm) "), w.text,
                                      w.xMin / PT_PER_MM, w.yMin / PT_PER_MM, w.xMax / PT_PER_MM,
                                      w.yMax / PT_PER_MM);
    return found;
}

// The box (mm) of the dark pixels in the rows of an image between the two heights (mm).
struct Ink {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
};
Ink inkBetween(const wxImage& image, double fromMm, double toMm) {
    const double pxPerMm = RENDER_DPI / 25.4;
    const int from = std::max(0, static_cast<int>(fromMm * pxPerMm));
    const int to = std::min(image.GetHeight(), static_cast<int>(toMm * pxPerMm));
    int left = image.GetWidth(), top = to, right = -1, bottom = -1;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    Ink ink;
    ink.any = right >= 0;
    ink.left = left / pxPerMm;
    ink.top = top / pxPerMm;
    ink.right = right / pxPerMm;
    ink.bottom = bottom / pxPerMm;
    return ink;
}

std::string describe(const Ink& ink) {
    return wxString::Format(wxS("%.2f, %.2f – %.2f, %.2f mm"), ink.left, ink.top, ink.right,
                            ink.bottom)
        .utf8_string();
}

// Page 1 of a PDF as pixels.
wxImage renderedPdf(const wxString& path) { return pdfPage(path, RENDER_DPI); }

class PagePlacement : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "rodo");
        frame->Show();
        dir = printTestDir();
        previews = std::make_unique<PreviewRenderer>();
    }
    void TearDown() override {
        previews.reset();
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Prints through the print dialog to GTK's file printer; the file written.
    wxString printThroughGtk(const wxString& name, const std::function<void()>& print) {
        const wxString path = dir + "/" + name;
        GtkPrintToFile printer(path);
        print();
        EXPECT_TRUE(printer.printed()) << "GTK's dialog never offered its file printer";
        return path;
    }

    // Page 1 of the preview the call opens, rendered at paper size (mm).
    wxImage previewPage(const std::function<void()>& open, const wxSize& paperMm) {
        return previews->page(open, paperMm, RENDER_DPI);
    }

    // The same page written by the PDF writer, printed through GTK and previewed: the
    // printer's file and the PDF have the same page size and the same words at the
    // same places; the preview's ink stands where the PDF's does, in the header, in
    // the footer and on the whole page; nothing reaches a printer's border.
    void expectPlacedAlike(const wxString& pdf, const wxString& printed, const wxImage& shown) {
        const PageSize paper = pageSizePt(pdf);
        ASSERT_GT(paper.width, 0);
        EXPECT_EQ(pdfInfoField(printed, "Page size"), pdfInfoField(pdf, "Page size"));
        const std::vector<PdfWord> written = pdfWords(pdf, 1), gtk = pdfWords(printed, 1);
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(gtk.size(), written.size());
        for (const auto& [from, to, what] :
             {std::make_tuple(&written, &gtk, "PDF word on the printed page"),
              std::make_tuple(&gtk, &written, "printed word in the PDF")}) {
            const Farthest farthest = farthestWord(*from, *to);
            EXPECT_LE(farthest.mm, SLACK_MM) << what << ": " << farthest.word;
        }
        EXPECT_EQ(wordsInTheBorder(written, paper), wxString()) << "PDF";
        EXPECT_EQ(wordsInTheBorder(gtk, paper), wxString()) << "printer";

        const wxImage drawn = renderedPdf(pdf);
        ASSERT_TRUE(drawn.IsOk());
        ASSERT_TRUE(shown.IsOk());
        const double height = paper.height / PT_PER_MM, width = paper.width / PT_PER_MM;
        const struct {
            const char* band;
            double from, to;
        } bands[] = {{"header", 0, 20}, {"footer", height - 20, height}, {"page", 0, height}};
        for (const auto& band : bands) {
            const Ink pdfInk = inkBetween(drawn, band.from, band.to);
            const Ink previewInk = inkBetween(shown, band.from, band.to);
            ASSERT_TRUE(pdfInk.any) << band.band;
            EXPECT_TRUE(std::abs(previewInk.left - pdfInk.left) <= PREVIEW_SLACK_MM &&
                        std::abs(previewInk.top - pdfInk.top) <= PREVIEW_SLACK_MM &&
                        std::abs(previewInk.right - pdfInk.right) <= PREVIEW_SLACK_MM &&
                        std::abs(previewInk.bottom - pdfInk.bottom) <= PREVIEW_SLACK_MM)
                << band.band << ": preview " << describe(previewInk) << ", PDF "
                << describe(pdfInk);
        }
        const Ink previewInk = inkBetween(shown, 0, height);
        EXPECT_TRUE(previewInk.left >= BORDER_MM && previewInk.top >= BORDER_MM &&
                    previewInk.right <= width - BORDER_MM &&
                    previewInk.bottom <= height - BORDER_MM)
            << "preview " << describe(previewInk);
    }

    wxFrame* frame = nullptr;
    wxString dir;
    std::unique_ptr<PreviewRenderer> previews;
};

} // namespace

TEST_F(PagePlacement, ALandscapeBookPrintsWhereThePdfAndThePreviewPutIt) {
    LandscapeBook book(frame);
    const wxString pdf = dir + "/denik.pdf";
    ASSERT_TRUE(book.writePdf(pdf, wxS("Zjednodušený deník")));
    ASSERT_EQ(book.orientation(), wxLANDSCAPE);
    ASSERT_EQ(pdfInfoField(pdf, "Page size"), "841.89 x 595.276 pts (A4)");
    const wxString printed = printThroughGtk("denik-tisk.pdf", [&] { book.Print(); });
    const wxImage shown = previewPage([&] { book.Preview(); }, wxSize(297, 210));
    expectPlacedAlike(pdf, printed, shown);
}

TEST_F(PagePlacement, APortraitDocumentPrintsWhereThePdfAndThePreviewPutIt) {
    CornersDocument document(frame);
    const wxString pdf = document.CreatePDF("FV0001", "Faktura", false);
    ASSERT_FALSE(pdf.IsEmpty());
    ASSERT_EQ(pdfInfoField(pdf, "Page size"), "595.276 x 841.89 pts (A4)");
    const wxString printed = printThroughGtk("faktura-tisk.pdf", [&] { document.Print(); });
    const wxImage shown = previewPage([&] { document.Preview(true); }, wxSize(210, 297));
    expectPlacedAlike(pdf, printed, shown);
}

// A logo of 1200 × 400 pixels is set smaller to the 93 mm its 95 mm box leaves beside the
// inset: the PDF, the printer and the preview draw it at that size, at the same place.
TEST_F(PagePlacement, AFirmLogoSetSmallerPrintsAtOneSizeEverywhere) {
    const wxString logo = writePicture(dir + "/logo.png", 1200, 400, wxBITMAP_TYPE_PNG, *wxBLACK);
    LogoHost host(logo);
    LogoDocument document(frame);
    const wxString pdf = document.CreatePDF("logo", "Faktura", false);
    ASSERT_FALSE(pdf.IsEmpty());
    const wxString printed = printThroughGtk("logo-tisk.pdf", [&] { document.Print(); });
    const wxImage shown = previewPage([&] { document.Preview(true); }, wxSize(210, 297));
    // Where the element puts it: 5 mm from the paper, 5 mm into the page and 2 mm into
    // its box; 93 × 31 mm, in the middle of the 31 mm it takes.
    const double left = 12, top = 35, right = 105, bottom = 66;
    const struct {
        const char* what;
        wxImage page;
    } renderings[] = {
        {"PDF", renderedPdf(pdf)}, {"printer", renderedPdf(printed)}, {"preview", shown}};
    for (const auto& r : renderings) {
        ASSERT_TRUE(r.page.IsOk()) << r.what;
        const Ink ink = inkBetween(r.page, 0, 297);
        ASSERT_TRUE(ink.any) << r.what;
        EXPECT_TRUE(std::abs(ink.left - left) <= SLACK_MM && std::abs(ink.top - top) <= SLACK_MM &&
                    std::abs(ink.right - right) <= SLACK_MM &&
                    std::abs(ink.bottom - bottom) <= SLACK_MM)
            << r.what << ": " << describe(ink);
    }
}
