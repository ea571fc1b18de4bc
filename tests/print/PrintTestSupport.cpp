/*
 * Shared helpers for the print tests. The PDF readers run pdftotext, pdfinfo, pdfimages and
 * pdftoppm through a shell and parse what they print into text, positioned words, info fields and
 * page pixels. The writers make pictures, blank PNGs built by hand and templates of a given size.
 * Three classes change process-wide state while an object lives and undo it in their destructors:
 * PreviewRenderer installs a preview factory, CountPngDecodes swaps in a counting PNG handler, and
 * GtkPrintToFile steers GTK's print dialog to its file printer from a timer. recordPrintout drives
 * a printout onto a recording DC, and placedTexts and placedPictures turn that record into
 * millimetres on the inset page.
 */
#include "print/PrintTestSupport.h"

#include "kwGtk.h"
#include "print/DocumentPrint.h"
#include "print/DocumentPrintout.h"
#include "print/kwPagePreview.h"
#include "print/kwPrintPreview.h"
#include "print/kwPrint.h"
#include "print/kwTextDCImpl.h"
#include "print/kwTextWrap.h"

#include <cairo.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>
#include <wx/quantize.h>
#include <wx/tokenzr.h>
#include <wx/zstream.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <locale>
#include <sstream>

#include <libintl.h>

// Returns everything the shell command writes to standard output, read in 4 kB blocks until end of
// file. If the pipe cannot be opened the result is empty. Standard error is not captured, so
// callers send it to /dev/null themselves.
std::string runTool(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

namespace {
// Wraps the UTF-8 path in single quotes so that spaces and non-ASCII letters reach the tool as one
// shell argument.
std::string quoted(const wxString& path) { return "'" + path.utf8_string() + "'"; }
} // namespace

// A page of 0 or less reads the whole document, and a positive page limits -f and -l to that
// single page. The "-" makes pdftotext write to standard output, where runTool collects it.
wxString pdfText(const wxString& path, int page) {
    std::string command = "pdftotext -enc UTF-8 ";
    if (page > 0) command += "-f " + std::to_string(page) + " -l " + std::to_string(page) + " ";
    return pdfForm(wxString::FromUTF8(runTool(command + quoted(path) + " - 2>/dev/null")));
}

// Non-breaking spaces become plain spaces, so text read from a PDF compares equal to text typed
// with ordinary spaces.
wxString pdfForm(const wxString& text) {
    wxString plain = text;
    plain.Replace(wxString(wxUniChar(0x00A0)), " ");
    return plain;
}

// Parses the XHTML that -bbox writes, where each word tag carries its box as xMin, yMin, xMax and
// yMax attributes in points. The words come back in the order pdftotext lists them.
std::vector<PdfWord> pdfWords(const wxString& path, int page) {
    std::string command = "pdftotext -enc UTF-8 -bbox ";
    if (page > 0) command += "-f " + std::to_string(page) + " -l " + std::to_string(page) + " ";
    const wxString html = wxString::FromUTF8(runTool(command + quoted(path) + " - 2>/dev/null"));
    std::vector<PdfWord> words;
    // Each search starts one character past the last match, so every word tag is visited once.
    for (size_t at = html.find("<word "); at != wxString::npos; at = html.find("<word ", at + 1)) {
        const size_t close = html.find('>', at);
        const size_t end = html.find("</word>", close);
        // Output that ends inside a tag stops the parse, and the words read so far are returned.
        if (close == wxString::npos || end == wxString::npos) break;
        const wxString tag = html.Mid(at, close - at);
        auto attribute = [&tag](const wxString& name) {
            // The leading space keeps one attribute name from matching the tail of another.
            // Skipping name.length() + 3 passes the space, the name, the equals sign and the
            // quote: for xMin that is 7 characters. A missing attribute reads as 0.
            const int i = tag.Find(" " + name + "=\"");
            double value = 0;
            if (i != wxNOT_FOUND) tag.Mid(i + name.length() + 3).BeforeFirst('"').ToCDouble(&value);
            return value;
        };
        // pdftotext writes the word as XHTML text: "&" as "&amp;".
        wxString text = html.Mid(close + 1, end - close - 1);
        text.Replace("&lt;", "<");
        text.Replace("&gt;", ">");
        text.Replace("&quot;", "\"");
        text.Replace("&apos;", "'");
        // This runs last so that an escaped "&amp;lt;" becomes the text "&lt;" and is not turned a
        // second time into "<".
        text.Replace("&amp;", "&");
        words.push_back(
            {text, attribute("xMin"), attribute("yMin"), attribute("xMax"), attribute("yMax")});
    }
    return words;
}

namespace {

// Three decimals with a point whatever locale the process runs in.
std::string threeDecimals(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Fixed notation keeps every coordinate at three decimals, so 12 prints as 12.000 and the
    // lines can be compared as text.
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(3);
    out << value;
    return out.str();
}

} // namespace

// Gives one line per word: page, xMin, yMin, xMax, yMax, then the word. pdftotext runs once per
// page, and a page past the document's end adds nothing.
wxString placedWords(const wxString& path, int pages) {
    wxString out;
    for (int page = 1; page <= pages; ++page)
        for (const PdfWord& w : pdfWords(path, page))
            out << page << ' ' << threeDecimals(w.xMin) << ' ' << threeDecimals(w.yMin) << ' '
                << threeDecimals(w.xMax) << ' ' << threeDecimals(w.yMax) << ' ' << w.text << '\n';
    return out;
}

// The words are joined with no separator, so a comparison does not depend on where pdftotext
// splits words or places spaces.
wxString pdfWordsJoined(const wxString& path, int page) {
    wxString joined;
    for (const PdfWord& word : pdfWords(path, page))
        joined += word.text;
    return joined;
}

wxString pdfInfo(const wxString& path) {
    return wxString::FromUTF8(runTool("pdfinfo -enc UTF-8 " + quoted(path) + " 2>/dev/null"));
}

// Matches "Field:" at the start of a line and returns the rest with blanks trimmed on both sides.
// For example, "Pages:          3" gives "3". The result is empty when the field is absent or
// pdfinfo printed nothing.
wxString pdfInfoField(const wxString& path, const wxString& field) {
    for (wxString line : wxSplit(pdfInfo(path), '\n')) {
        if (line.StartsWith(field + ":")) return line.Mid(field.length() + 1).Trim().Trim(false);
    }
    return wxString();
}

int pdfPages(const wxString& path) {
    const wxString pages = pdfInfoField(path, "Pages");
    // -1 stands for no Pages line, for instance when pdfinfo could not read the file.
    return pages.IsEmpty() ? -1 : wxAtoi(pages);
}

// The line count comes from wc; std::stoi turns its output into the number.
int pdfImages(const wxString& path) {
    // pdfimages lists one line per image under two lines of heading.
    return std::stoi(runTool("pdfimages -list '" + path.utf8_string() + "' | tail -n +3 | wc -l"));
}

// Every call makes a new directory named from the process id and a counter, so successive calls
// and test processes running side by side never share one. The directories are created with mode
// 0700 and are not removed here.
wxString printTestDir() {
    static int counter = 0;
    const wxString dir =
        wxFileName::GetTempDir() +
        wxString::Format("/rodo-print-%d-%d", static_cast<int>(getpid()), ++counter);
    wxFileName::Mkdir(dir, 0700, wxPATH_MKDIR_FULL);
    return dir;
}

// Renders a single page into a fresh directory. With -singlefile, pdftoppm names the file without
// a page suffix, which is why ".png" is simply appended. wxLogNull keeps a failed render silent,
// and the caller then gets an image whose IsOk() is false.
wxImage pdfPage(const wxString& path, int dpi, int page) {
    const wxString out = printTestDir() + "/page";
    const std::string p = std::to_string(page);
    runTool("pdftoppm -r " + std::to_string(dpi) + " -f " + p + " -l " + p + " -png -singlefile " +
            quoted(path) + " " + quoted(out));
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    wxLogNull quiet;
    return wxImage(out + ".png", wxBITMAP_TYPE_PNG);
}

namespace {

// The preview as the frame shows it, which can also render a page at any size.
class RenderingPreview : public kwPagePreview {
public:
    using kwPagePreview::kwPagePreview;
    // Exposes the preview's own page rendering so that a page can be drawn into a bitmap of any
    // size.
    bool render(wxBitmap& bitmap, int page) { return RenderPageIntoBitmap(bitmap, page); }
};

} // namespace

PreviewRenderer::PreviewRenderer() {
    // Every preview opened while the renderer lives is built by this factory and remembered. Only
    // the last one is kept.
    kwPrintPreview::setFactory([this](wxPrintout* a, wxPrintout* b, wxPrintDialogData* data) {
        m_preview = new RenderingPreview(a, b, data);
        return m_preview;
    });
}

PreviewRenderer::~PreviewRenderer() {
    // The factory is removed first, and then every preview frame still open is closed. ProcessIdle
    // lets the closed frames be destroyed before the next test runs.
    kwPrintPreview::setFactory(nullptr);
    for (wxWindow* w : wxTopLevelWindows)
        if (dynamic_cast<wxPreviewFrame*>(w)) w->Close(true);
    wxTheApp->ProcessIdle();
}

wxImage PreviewRenderer::page(const std::function<void()>& open, const wxSize& paperMm, int dpi,
                              int page) {
    // Cleared first, so that a call which opens no preview returns an invalid image rather than a
    // page from an earlier preview.
    m_preview = nullptr;
    open();
    if (!m_preview) return wxImage();
    // Paper millimetres become pixels at the resolution. At 192 dpi an A4 portrait sheet is 210 ×
    // 192 / 25.4 ≈ 1587 by 297 × 192 / 25.4 ≈ 2245 pixels.
    wxBitmap bitmap(wxRound(paperMm.x * dpi / 25.4), wxRound(paperMm.y * dpi / 25.4));
    EXPECT_TRUE(static_cast<RenderingPreview*>(m_preview)->render(bitmap, page));
    return bitmap.ConvertToImage();
}

wxString printRefDir() { return wxString::FromUTF8(RODO_FIXTURES_DIR) + "/print"; }

bool writingPrintRefs() {
    const char* flag = std::getenv("RODO_WRITE_PRINT_REFS");
    // Reference writing is on when the variable is set, is not empty and is not "0".
    return flag && *flag && std::string(flag) != "0";
}

wxString readUtf8(const wxString& path) {
    wxFFile file(path, "rb");
    wxString text;
    // A file that cannot be opened reads as an empty text, which expectAsPrintRef reports as a
    // missing reference.
    if (file.IsOpened()) file.ReadAll(&text, wxConvUTF8);
    return text;
}

void writeUtf8(const wxString& path, const wxString& text) {
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened()) << path;
    ASSERT_TRUE(file.Write(text, wxConvUTF8)) << path;
}

namespace {

// Computes the CRC-32 that every PNG chunk carries. The static table starts zeroed and is filled
// on the first call; a zero in entry 1 means it has not been filled yet.
uint32_t crc32(const std::string& bytes) {
    static uint32_t table[256];
    if (table[1] == 0)
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
    // The register starts with all bits set, and the result is inverted at the end.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Writes the most significant byte first, the order in which PNG stores lengths, widths and
// heights.
std::string be32(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The length field counts only the data, while the CRC covers the type and the data. IEND with no
// data, for example, comes to 12 bytes: length 0, "IEND" and the CRC of those four letters.
std::string chunk(const char* type, const std::string& data) {
    const std::string body = type + data;
    return be32(static_cast<uint32_t>(data.size())) + body + be32(crc32(body));
}

} // namespace

// Fills the whole picture with the single colour. GIF needs a palette, so the image is first
// quantized to at most 16 colours. The path is returned so that the call can be used inside an
// expression.
wxString writePicture(const wxString& path, int width, int height, wxBitmapType type,
                      const wxColour& colour) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    if (type == wxBITMAP_TYPE_GIF) {
        wxImage paletted;
        wxQuantize::Quantize(image, paletted, 16, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE);
        image = paletted;
    }
    if (!wxImage::FindHandler(type)) wxInitAllImageHandlers();
    EXPECT_TRUE(image.SaveFile(path, type)) << path.utf8_string();
    return path;
}

// The exact message the print logs for a picture with too many pixels, so tests can compare it
// verbatim. A 5000 × 5000 picture has exactly the 25 million pixels the text names.
wxString pictureTooLarge(const wxString& path, int width, int height) {
    return wxString::Format(wxS("Obrázek „%s“ má %d × %d pixelů, program přijme obrázek nejvýše o "
                                "25 milionech pixelů."),
                            path, width, height);
}

// The number in this message contains a non-breaking space, and the test's expected text has to
// keep it to match.
wxString pictureTooWide(const wxString& path, int width, int height) {
    return wxString::Format(wxS("Obrázek „%s“ má %d × %d pixelů, program přijme obrázek o šířce i "
                                "výšce nejvýše 32\u00a0767 pixelů."),
                            path, width, height);
}

// Builds the file by hand, so a picture of any size costs only a few kB on disk and is never held
// in memory. At 8000 pixels wide each row is 1 + (8000 + 7) / 8 = 1001 bytes, and 8000 such rows
// of zeros compress to very little.
void writeBlankPng(const wxString& path, int width, int height) {
    // One bit per pixel, grey: each row is a filter byte and the bits, all zero.
    const std::string row(1 + (static_cast<size_t>(width) + 7) / 8, '\0');
    wxMemoryOutputStream compressed;
    {
        wxZlibOutputStream zlib(compressed, 9, wxZLIB_ZLIB);
        for (int y = 0; y < height; ++y)
            zlib.Write(row.data(), row.size());
    }
    std::string data(compressed.GetLength(), '\0');
    compressed.CopyTo(data.data(), data.size());
    // After width and height come the bit depth of 1 and then four zero bytes for grey colour and
    // the standard compression, filter and interlace methods.
    const std::string header = be32(width) + be32(height) + std::string("\x01\x00\x00\x00\x00", 5);
    // The signature comes first, then IHDR, IDAT and IEND in the order PNG requires.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
                            chunk("IDAT", data) + chunk("IEND", "");
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened()) << path.utf8_string();
    ASSERT_EQ(file.Write(png.data(), png.size()), png.size());
}

namespace {

// Shared by the handler and CountPngDecodes, so at most one counter is meaningful at a time.
int g_pngDecodes = 0;
const char* const COUNTING = "counting PNG";

class CountingPngHandler : public wxPNGHandler {
public:
    CountingPngHandler() { SetName(COUNTING); }
    // Counts every decode the toolkit asks of it, including those that fail.
    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index) override {
        ++g_pngDecodes;
        return wxPNGHandler::LoadFile(image, stream, verbose, index);
    }
};

} // namespace

// The toolkit keeps one handler of a type: the counting one stands in for the PNG
// handler while it lives.
CountPngDecodes::CountPngDecodes() {
    // The count starts again at zero for each new counter.
    g_pngDecodes = 0;
    if (wxImageHandler* png = wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::RemoveHandler(png->GetName());
    // Inserted at the front, so that the toolkit's lookup for PNG finds this handler.
    wxImage::InsertHandler(new CountingPngHandler);
}

CountPngDecodes::~CountPngDecodes() {
    // The handler is found by its name. A new plain PNG handler then takes its place for the tests
    // that follow.
    wxImage::RemoveHandler(COUNTING);
    wxImage::AddHandler(new wxPNGHandler);
}

int CountPngDecodes::count() const { return g_pngDecodes; }

// One element to be repeated by templateOfSize, a text with the firm-name placeholder.
const char* const TEMPLATE_TEXT_ELEMENT =
    "<Element Type=\"1\" Section=\"1\" Value=\"Dodavatel: {firma-nazev}\" X=\"10\" Y=\"1\" "
    "Width=\"95\" Alignment=\"1\" Page=\"1\" ForceSpace=\"0\">\n"
    "  <TextStyle Font=\"12,74,90,700,0,DejaVu Sans\" FontColour=\"black\" "
    "BackColour=\"white\"/>\n</Element>\n";

// The result is exactly the requested number of bytes whenever the skeleton and the closing tags
// fit. Whole elements are added while they still fit, and the gap is padded with spaces before the
// closing tags. If even the skeleton is too large, the result comes out longer than requested.
std::string templateOfSize(size_t bytes, const std::string& element) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rodoDocument>\n"
                       "<Margins Left=\"10\" Top=\"15\" Bottom=\"20\" Right=\"10\"/>\n"
                       "<Header Left=\"\" Center=\"\" Right=\"\" Line=\"0\"/>\n"
                       "<Footer Type=\"0\" Text=\"\"/>\n"
                       "<TextStyle Font=\"12,74,90,400,0,DejaVu Sans\" FontColour=\"black\" "
                       "BackColour=\"white\"/>\n<Elements>\n";
    const std::string end = "</Elements>\n</rodoDocument>\n";
    while (text.size() + element.size() + end.size() <= bytes)
        text += element;
    if (text.size() + end.size() < bytes) text.append(bytes - text.size() - end.size(), ' ');
    return text + end;
}

namespace {

// A cairo-backed text DC that records, page by page, every text, rule and picture it is asked to
// draw, and still draws them. Text widths are reported m_wider times larger: with 1.1, a text
// measuring 100 is reported as 110.
class RecordingImpl : public kwTextDCImpl {
public:
    RecordingImpl(wxDC* owner, cairo_surface_t* surface, cairo_t* cr, wxSize px, double wider)
        : kwTextDCImpl(owner, cr), m_surface(surface), m_cr(cr), m_px(px), m_wider(wider) {}
    ~RecordingImpl() override {
        // Layouts and the graphics context are released before the cairo context and surface they
        // draw on are destroyed.
        forgetLayouts();
        SetGraphicsContext(nullptr);
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }
    static RecordingImpl* make(wxDC* owner, wxSize px, double wider) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, px.x, px.y);
        return new RecordingImpl(owner, surface, cairo_create(surface), px, wider);
    }

    void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont* font) const override {
        kwTextDCImpl::DoGetTextExtent(text, width, height, descent, externalLeading, font);
        // Only the width is scaled. Heights, descents and leading are left as measured.
        if (width) *width = wxRound(*width * m_wider);
    }
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override {
        if (!kwTextDCImpl::DoGetPartialTextExtents(text, widths)) return false;
        for (int& w : widths)
            w = wxRound(w * m_wider);
        return true;
    }
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override {
        wxCoord w = 0, h = 0;
        // The width is taken through the scaled extent, so the record shows the width the layout
        // was told.
        DoGetTextExtent(text, &w, &h, nullptr, nullptr, nullptr);
        // The letter height is multiplied by 96 / 25.4, the factor for the 96 PPI this DC reports.
        const double letters = kwTextWrap::drawnHeight(m_font) * 96 / 25.4;
        page().texts.push_back(
            {text, double(x), double(y), double(w), letters, m_font.GetFractionalPointSize()});
        kwTextDCImpl::DoDrawText(text, x, y);
    }
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override {
        page().rules.push_back({double(x1), double(y1), double(x2), double(y2)});
        kwTextDCImpl::DoDrawLine(x1, y1, x2, y2);
    }
    // A picture may be drawn under a scale of its own: its box is kept in the units the
    // printout set up, where the texts and rules are.
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override {
        // Dividing by the printout's own scale keeps only the picture's extra scale. If the
        // printout set 2 and the element sets 4, a bitmap 100 pixels wide is recorded as 200
        // units, with its origin shift removed.
        const double sx = m_scaleX / m_baseScale, sy = m_scaleY / m_baseScale;
        page().pictures.push_back({(x - m_logicalOriginX) * sx, (y - m_logicalOriginY) * sy,
                                   bitmap.GetWidth() * sx, bitmap.GetHeight() * sy});
        kwTextDCImpl::DoDrawBitmap(bitmap, x, y, useMask);
    }
    void SetUserScale(double x, double y) override {
        // The first scale set is the printout's own.
        if (!m_scaled) m_baseScale = x;
        m_scaled = true;
        kwTextDCImpl::SetUserScale(x, y);
    }
    void StartPage() override {
        kwTextDCImpl::StartPage();
        // Each page gets its own record, which the drawing calls that follow fill.
        pages.emplace_back();
    }
    // A fixed 96 PPI keeps the record the same whatever screen the tests run on.
    wxSize GetPPI() const override { return wxSize(96, 96); }
    void DoGetSize(int* w, int* h) const override {
        if (w) *w = m_px.x;
        if (h) *h = m_px.y;
    }
    void DoGetSizeMM(int* w, int* h) const override {
        // A wider than tall surface reports A4 landscape, any other shape A4 portrait.
        if (w) *w = m_px.x > m_px.y ? 297 : 210;
        if (h) *h = m_px.x > m_px.y ? 210 : 297;
    }

    std::vector<DrawnPage> pages;

private:
    DrawnPage& page() {
        // Anything drawn before the first StartPage goes into a page made for it.
        if (pages.empty()) pages.emplace_back();
        return pages.back();
    }
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
    wxSize m_px;
    double m_wider;
    double m_baseScale = 1;
    bool m_scaled = false;
};

struct RecordingDC : public wxDC {
    RecordingDC(wxSize px, double wider) : wxDC(RecordingImpl::make(this, px, wider)) {}
    RecordingImpl& impl() { return *static_cast<RecordingImpl*>(GetImpl()); }
};

} // namespace

// Sets up the printout as a 96 PPI A4 page and then calls its preparing, beginning, page and
// ending hooks in turn. At 96 PPI, 210 mm is 210 × 96 / 25.4 ≈ 794 pixels and 297 mm is ≈ 1123.
std::vector<DrawnPage> recordPrintout(kwPrint& printout, double wider) {
    const bool landscape = printout.paperOrientation() == wxLANDSCAPE;
    const wxSize px = landscape ? wxSize(1123, 794) : wxSize(794, 1123);
    RecordingDC dc(px, wider);
    printout.SetDC(&dc);
    printout.SetPPIPrinter(96, 96);
    printout.SetPPIScreen(96, 96);
    printout.SetPageSizePixels(px.x, px.y);
    printout.SetPageSizeMM(landscape ? 297 : 210, landscape ? 210 : 297);
    printout.SetPaperRectPixels(wxRect(0, 0, px.x, px.y));
    printout.OnPreparePrinting();
    printout.OnBeginPrinting();
    // If the document does not begin, no page is printed, but the ending hooks still run. Printing
    // also stops at the first page HasPage refuses.
    if (printout.OnBeginDocument(1, printout.pages()))
        for (int page = 1; page <= printout.pages() && printout.HasPage(page); ++page) {
            dc.StartPage();
            printout.OnPrintPage(page);
            dc.EndPage();
        }
    printout.OnEndDocument();
    printout.OnEndPrinting();
    // The printout lets go of the DC before it goes out of scope. The records are copied out as
    // the function returns.
    printout.SetDC(nullptr);
    return dc.impl().pages;
}

std::vector<PlacedText> placedTexts(kwPrint& printout, double wider) {
    const std::vector<DrawnPage> pages = recordPrintout(printout, wider);
    // Device pixels become millimetres on the inset page. With perMm pixels per millimetre, a text
    // at x stands at x / perMm − PAGE_INSET.
    const double perMm = printout.pxPerMm();
    const double inset = kwPrint::PAGE_INSET;
    std::vector<PlacedText> out;
    for (size_t p = 0; p < pages.size(); ++p)
        for (const DrawnText& t : pages[p].texts)
            out.push_back({t.text, static_cast<int>(p) + 1, t.x / perMm - inset,
                           t.y / perMm - inset, (t.x + t.width) / perMm - inset,
                           (t.y + t.height) / perMm - inset, t.points});
    return out;
}

std::vector<PlacedPicture> placedPictures(kwPrint& printout) {
    // Recorded at real widths, since only pictures are read here.
    const std::vector<DrawnPage> pages = recordPrintout(printout, 1.0);
    const double perMm = printout.pxPerMm();
    const double inset = kwPrint::PAGE_INSET;
    std::vector<PlacedPicture> out;
    for (size_t p = 0; p < pages.size(); ++p)
        for (const DrawnPicture& d : pages[p].pictures)
            out.push_back({static_cast<int>(p) + 1, d.x / perMm - inset, d.y / perMm - inset,
                           (d.x + d.width) / perMm - inset, (d.y + d.height) / perMm - inset});
    return out;
}

wxString withoutBlanks(wxString text) {
    // Only ordinary spaces are removed. Non-breaking spaces and line breaks stay.
    text.Replace(" ", "");
    return text;
}

wxString describePages(const std::vector<DrawnPage>& pages) {
    // Point sizes are written with six decimals through FromCDouble, which always uses a decimal
    // point.
    const auto points = [](double value) { return wxString::FromCDouble(value, 6); };
    wxString out;
    for (size_t p = 0; p < pages.size(); ++p) {
        out << "page " << p + 1 << "\n";
        for (const DrawnText& t : pages[p].texts)
            out << "text " << t.x << " " << t.y << " " << t.width << " " << points(t.points) << " "
                << t.text << "\n";
        for (const DrawnRule& r : pages[p].rules)
            out << "rule " << r.x1 << " " << r.y1 << " " << r.x2 << " " << r.y2 << "\n";
    }
    return out;
}

wxString describePictures(const std::vector<DrawnPage>& pages) {
    const auto units = [](double value) { return wxString::FromCDouble(value, 2); };
    wxString out;
    for (size_t p = 0; p < pages.size(); ++p)
        for (const DrawnPicture& d : pages[p].pictures)
            out << "picture " << p + 1 << " " << units(d.x) << " " << units(d.y) << " "
                << units(d.width) << " " << units(d.height) << "\n";
    return out;
}

namespace {

// The first line in which the two texts differ, with both sides, or empty.
wxString firstDifference(const wxString& got, const wxString& expected) {
    // wxTOKEN_RET_EMPTY keeps empty lines, so the line numbers in the message match the files. A
    // side that runs out of lines shows as "(nothing)".
    const wxArrayString a = wxStringTokenize(got, "\n", wxTOKEN_RET_EMPTY);
    const wxArrayString b = wxStringTokenize(expected, "\n", wxTOKEN_RET_EMPTY);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const wxString left = i < a.size() ? a[i] : wxString("(nothing)");
        const wxString right = i < b.size() ? b[i] : wxString("(nothing)");
        if (left != right)
            return wxString::Format("line %zu: printed '%s', reference '%s'", i + 1, left, right);
    }
    return wxString();
}

} // namespace

void expectAsPrintRef(const wxString& name, const wxString& record) {
    const wxString ref = printRefDir() + "/" + name + ".record";
    // In writing mode the record becomes the new reference and nothing is compared.
    if (writingPrintRefs()) {
        wxFileName::Mkdir(printRefDir(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        writeUtf8(ref, record);
        return;
    }
    const wxString expected = readUtf8(ref);
    // An empty reference fails the test, because comparing against it would only report the first
    // line.
    ASSERT_FALSE(expected.IsEmpty()) << "missing reference " << ref;
    EXPECT_EQ(firstDifference(record, expected), wxString());
}

namespace {

// The document print keeps the making of its printouts to itself and its own kinds; read
// through a pointer to its member, so that no print is cast to a class it is not and each
// kind makes its own.
class PrintoutOf : public DocumentPrint {
public:
    static DocumentPrintout* make(const DocumentPrint& print) {
        // The member is named through the derived class, where access to it is allowed, but its
        // type is a pointer to a DocumentPrint member. Calling it on any print therefore runs that
        // print's own override.
        DocumentPrintout* (DocumentPrint::*newPrintout)() const = &PrintoutOf::newPrintout;
        return (print.*newPrintout)();
    }
};

} // namespace

std::unique_ptr<DocumentPrintout> printoutOf(const DocumentPrint& print) {
    // The caller owns the printout that is returned.
    return std::unique_ptr<DocumentPrintout>(PrintoutOf::make(print));
}

namespace {

// GTK's printer that writes a file, by the name GTK gives it in the running language.
const char* filePrinterName() { return dgettext("gtk30", "Print to File"); }

// GTK's response codes. 300 checks at 100 ms give the dialog 30 seconds to offer its file printer.
const int GTK_RESPONSE_OK = -5;
const int GTK_RESPONSE_CANCEL = -6;
const int ANSWER_EVERY_MS = 100;
const int ANSWER_TICKS = 300;

// GTK's print dialog among the top-level windows, or null.
void* gtkPrintDialog() {
    // Each GTK function is looked up at run time. If any one is missing, no dialog is reported.
    auto* toplevels = kwGtk::function<void*()>("gtk_window_list_toplevels");
    auto* nth = kwGtk::function<void*(void*, unsigned)>("g_list_nth_data");
    auto* freeList = kwGtk::function<void(void*)>("g_list_free");
    auto* type = kwGtk::function<unsigned long()>("gtk_print_unix_dialog_get_type");
    auto* isA = kwGtk::function<int(void*, unsigned long)>("g_type_check_instance_is_a");
    if (!toplevels || !nth || !freeList || !type || !isA) return nullptr;
    void* list = toplevels();
    void* found = nullptr;
    // Takes the first top-level window that is a Unix print dialog. Only the list is freed, not
    // the windows in it.
    for (unsigned n = 0; !found && nth(list, n); ++n)
        if (isA(nth(list, n), type())) found = nth(list, n);
    freeList(list);
    return found;
}

} // namespace

GtkPrintToFile::GtkPrintToFile(const wxString& path) {
    auto* set = kwGtk::function<void(void*, const char*, const char*)>("gtk_print_settings_set");
    auto* toUri = kwGtk::function<char*(const char*, const char*, void**)>("g_filename_to_uri");
    auto* release = kwGtk::function<void(void*)>("g_free");
    // The path is passed in the file system's encoding and turned into the file URI GTK's output
    // setting takes.
    char* uri = toUri ? toUri(path.fn_str(), nullptr, nullptr) : nullptr;
    EXPECT_TRUE(set && uri) << "GTK's print settings are out of reach";
    const std::string output = uri ? uri : "";
    if (uri) release(uri);
    // Each print made while this object lives selects the file printer by its translated name and
    // writes PDF to the path.
    kwPrintPreview::setPrintSettings([set, output](wxPrintData& data) {
        data.SetPrinterName(wxString::FromUTF8(filePrinterName()));
        data.ConvertToNative();
        auto* native = static_cast<wxGtkPrintNativeData*>(data.GetNativeData());
        if (!set || !native) return;
        set(native->GetPrintConfig(), "output-uri", output.c_str());
        set(native->GetPrintConfig(), "output-file-format", "pdf");
    });
    auto* every = kwGtk::function<unsigned(unsigned, int (*)(void*), void*)>("g_timeout_add");
    // Without g_timeout_add no timer is started, and the dialog is left to whoever runs the test.
    if (every) m_timer = every(ANSWER_EVERY_MS, &GtkPrintToFile::answer, this);
}

GtkPrintToFile::~GtkPrintToFile() {
    // The settings hook is removed. The timer is removed only if it is still running, since
    // m_timer is 0 once answer has finished.
    kwPrintPreview::setPrintSettings(nullptr);
    auto* remove = kwGtk::function<int(unsigned)>("g_source_remove");
    if (m_timer && remove) remove(m_timer);
}

// Returning 1 keeps the GTK timer, and returning 0 ends it. If the file printer is selected on the
// third check, OK is answered then. If it is still not selected after 300 checks, the dialog is
// cancelled and printed() stays false.
int GtkPrintToFile::answer(void* self) {
    auto* to = static_cast<GtkPrintToFile*>(self);
    auto* selected = kwGtk::function<void*(void*)>("gtk_print_unix_dialog_get_selected_printer");
    auto* name = kwGtk::function<const char*(void*)>("gtk_printer_get_name");
    auto* respond = kwGtk::function<void(void*, int)>("gtk_dialog_response");
    void* dialog = gtkPrintDialog();
    if (!dialog || !selected || !name || !respond) return 1;
    void* printer = selected(dialog);
    // Compared by the name GTK shows in the running language, the same name the settings hook
    // chose.
    const bool ready = printer && std::strcmp(name(printer), filePrinterName()) == 0;
    if (!ready && ++to->m_ticks < ANSWER_TICKS) return 1;
    to->m_printed = ready;
    // Returning 0 removes the timer, so the destructor must not remove it again.
    to->m_timer = 0;
    respond(dialog, ready ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL);
    return 0;
}
