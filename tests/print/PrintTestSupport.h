// Helpers of the print tests: the poppler tools that read back a written PDF.
#pragma once

#include "support/TestSupport.h"

#include <wx/gtk/print.h>
#include <wx/print.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Standard output of a shell command.
std::string runTool(const std::string& command);
// pdftotext of the whole file, or of one page (from 1). The no-break spaces that group
// the thousands of amounts come back as plain spaces, however pdftotext writes them.
wxString pdfText(const wxString& path, int page = 0);
// A text as pdfText gives it back: its no-break spaces as plain spaces.
wxString pdfForm(const wxString& text);
// A word of a PDF page where pdftotext finds it, in points from the page's top-left corner;
// the box holds the font's whole ascent and descent.
struct PdfWord {
    wxString text;
    double xMin, yMin, xMax, yMax;
};
// The words of the whole file, or of one page (from 1), in reading order.
std::vector<PdfWord> pdfWords(const wxString& path, int page = 0);
// Every word of the file's first `pages` pages, one a line: its page, its box in points with
// three decimals and its text ("1 42.375 22.126 52.200 27.941 Pokladní"), in reading order.
wxString placedWords(const wxString& path, int pages);
// The same words one after another with nothing between them, so that a text broken over
// lines reads whole (pdftotext's plain text drops the hyphen that ends a line).
wxString pdfWordsJoined(const wxString& path, int page = 0);
// pdfinfo's output.
wxString pdfInfo(const wxString& path);
int pdfPages(const wxString& path);
// One field of pdfinfo ("Title", "Page size"), trimmed; empty when absent.
wxString pdfInfoField(const wxString& path, const wxString& field);
// The images of the file, as many as pdfimages lists.
int pdfImages(const wxString& path);
// A fresh folder for the test's files.
wxString printTestDir();
// A page of a PDF (from 1) as pixels, rendered by pdftoppm at the resolution; an invalid
// image when it cannot be rendered.
wxImage pdfPage(const wxString& path, int dpi, int page = 1);

// The print references, in tests/fixtures/print. With RODO_WRITE_PRINT_REFS=1 the
// tests write them anew from the code as it is instead of comparing.
wxString printRefDir();
bool writingPrintRefs();
// A file's text read as UTF-8, empty when it cannot be read; and written so.
wxString readUtf8(const wxString& path);
void writeUtf8(const wxString& path, const wxString& text);

// The text of a print template of exactly the size in bytes: the element (one "Element"
// node) as often as it fits, the rest blanks.
std::string templateOfSize(size_t bytes, const std::string& element);
// An element of the shipped invoice templates: a text in its own style.
extern const char* const TEMPLATE_TEXT_ELEMENT;

// Writes a picture of the size and type in one colour (a GIF with its palette) and
// returns the path.
wxString writePicture(const wxString& path, int width, int height,
                      wxBitmapType type = wxBITMAP_TYPE_PNG, const wxColour& colour = *wxRED);
// What the program says of a picture of the size, past its limit.
wxString pictureTooLarge(const wxString& path, int width, int height);
// What the program says of a picture of the size, wider or taller than a page can draw.
wxString pictureTooWide(const wxString& path, int width, int height);

// Writes a valid black-and-white PNG of the size, all black, without ever holding its
// pixels: a picture of any size costs only its compressed bytes to make (8000 × 8000
// is about 10 kB).
void writeBlankPng(const wxString& path, int width, int height);

// Counts the PNG files decoded while it lives. Its handler is the toolkit's PNG handler
// meanwhile, so every PNG decoded goes through it, whether the caller named the type or
// let the handlers probe the file.
class CountPngDecodes {
public:
    CountPngDecodes();
    ~CountPngDecodes();
    CountPngDecodes(const CountPngDecodes&) = delete;
    CountPngDecodes& operator=(const CountPngDecodes&) = delete;
    int count() const;
};

// The preview a preview frame shows (the frame keeps it to itself).
// Read through a pointer to the frame's own member, so no frame is cast to a class it is not.
class PreviewOf : public wxPreviewFrame {
public:
    static wxPrintPreviewBase* get(wxPreviewFrame* frame) {
        wxPrintPreviewBase* wxPreviewFrame::*preview = &PreviewOf::m_printPreview;
        return frame->*preview;
    }
};

// What a print drew on one page of a RecordingDC, in its logical units (96 a inch): each
// text with the box its letters take (its measured width, the font's ascent and
// descent) and the size of the font it was drawn in (points), and each rule.
struct DrawnText {
    wxString text;
    double x, y, width, height;
    double points = 0;
};
struct DrawnRule {
    double x1, y1, x2, y2;
};
// A picture as it lands on the page, whatever size it was drawn at.
struct DrawnPicture {
    double x, y, width, height;
};
struct DrawnPage {
    std::vector<DrawnText> texts;
    std::vector<DrawnRule> rules;
    std::vector<DrawnPicture> pictures;
};

// An A4 page of 96 logical units an inch, as a printer context gives it to a printout,
// that measures every text `wider` times as wide as the screen does (a printer's fonts
// may run wider or narrower than the screen's) and keeps what is drawn on each page.
class kwPrint;
std::vector<DrawnPage> recordPrintout(kwPrint& printout, double wider);
// A drawn text where a document places it: its page (from 1) and its box in the
// document's mm, as recordPrintout draws the printout at the screen's widths or `wider`
// times as wide, and the size of the font it was drawn in (points).
struct PlacedText {
    wxString text;
    int page;
    double left, top, right, bottom;
    double points = 0;
};
std::vector<PlacedText> placedTexts(kwPrint& printout, double wider = 1.0);
// The pictures a printout draws where a document places them: page (from 1) and box in
// the document's mm.
struct PlacedPicture {
    int page;
    double left, top, right, bottom;
};
std::vector<PlacedPicture> placedPictures(kwPrint& printout);
// The text with its blanks taken out: lines that broke a text read back as one.
wxString withoutBlanks(wxString text);
// Every page as drawn: each text with its place, measured width and font size, then each
// rule.
wxString describePages(const std::vector<DrawnPage>& pages);
// Every picture of every page as drawn: its place and size.
wxString describePictures(const std::vector<DrawnPage>& pages);
// Compares what a print drew (described as text) with its reference `name`.record in
// printRefDir(), naming the first line that differs; writes the reference instead while
// writingPrintRefs().
void expectAsPrintRef(const wxString& name, const wxString& record);

// The printout a document print's commands draw with, set up as they set it up.
class DocumentPrint;
class DocumentPrintout;
std::unique_ptr<DocumentPrintout> printoutOf(const DocumentPrint& print);

// While it lives, every preview a print opens is the toolkit's preview as the frame shows
// it, kept so that a page of it can be rendered as the frame would draw it; the preview
// frames are closed when it goes.
class PreviewRenderer {
public:
    PreviewRenderer();
    ~PreviewRenderer();
    PreviewRenderer(const PreviewRenderer&) = delete;
    PreviewRenderer& operator=(const PreviewRenderer&) = delete;
    // The page (from 1) of the preview the call opens, drawn onto a white bitmap of the
    // paper's size (mm) at the resolution; an invalid image when no preview opened.
    wxImage page(const std::function<void()>& open, const wxSize& paperMm, int dpi, int page = 1);

private:
    wxPrintPreviewBase* m_preview = nullptr;
};

// Cancels the toolkit's print dialog.
class CancelPrintDialog : public wxExpectModalBase<wxGtkPrintDialog, CancelPrintDialog> {
protected:
    int OnInvoked(wxGtkPrintDialog*) const override { return wxID_CANCEL; }
    wxString GetDefaultDescription() const override { return "print dialog"; }
};

// Prints to a PDF file through the toolkit's print dialog as a user does who picks GTK's
// "Print to File" printer: while it lives, every print through kwPrintPreview starts from
// that printer writing a PDF to the path, and the dialog GTK shows is answered with its
// Print button once that printer is the chosen one (it is cancelled when that printer
// does not come within half a minute). The file is complete when the print returns.
class GtkPrintToFile {
public:
    explicit GtkPrintToFile(const wxString& path);
    ~GtkPrintToFile();
    GtkPrintToFile(const GtkPrintToFile&) = delete;
    GtkPrintToFile& operator=(const GtkPrintToFile&) = delete;
    // True once the dialog was answered with Print.
    bool printed() const { return m_printed; }

private:
    static int answer(void* self);

    RealPrintDialog m_realDialog;
    unsigned m_timer = 0;
    int m_ticks = 0;
    bool m_printed = false;
};
