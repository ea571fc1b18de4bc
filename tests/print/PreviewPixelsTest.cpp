// The print preview on a desktop at scale 2 (GDK_SCALE=2, as GNOME sets it on a screen of
// high resolution): the page stands as large in the desktop's units as at scale 1, drawn
// from twice the pixels across and down, so that it is as sharp as the window around it
// rather than a page of scale 1's pixels made twice as large.
//
// Each scale runs in a child of this program on an X server of its own, set up as such a
// desktop is from its start; the child writes what it saw to a file the test reads.
#include "print/PrintTestSupport.h"

#include "print/DocumentPrint.h"
#include "print/TextElement.h"
#include "print/kwPagePreview.h"
#include "print/kwPrintPreview.h"

#include <wx/textfile.h>

#include <cstdlib>
#include <memory>

namespace {

// Where the child writes what it saw; set only in the child.
const char* const PROBE = "RODO_PREVIEW_PROBE";

// The preview as the preview frame shows it, and the page it shows.
class ShownPreview : public kwPagePreview {
public:
    using kwPagePreview::kwPagePreview;
    const wxBitmap* page() const { return m_previewBitmap; }
    wxPreviewCanvas* canvas() const { return m_previewCanvas; }
};

// A page of texts, the small letters of an invoice's items among them.
class TextsDocument : public DocumentPrint {
public:
    explicit TextsDocument(wxWindow* parent) : DocumentPrint(parent, "Faktura") {
        auto doc = std::make_shared<Document>();
        doc->addElement(TextElement(1, wxS("Faktura – daňový doklad č. FV2026/0007"),
                                    wxPoint(10, 10), 190, wxTEXT_ALIGNMENT_RIGHT));
        for (int i = 0; i < 12; ++i)
            doc->addElement(TextElement(
                1, wxString::Format(wxS("Revize elektroinstalace, položka %d: 1 234,50 Kč"), i + 1),
                wxPoint(10, 40 + 8 * i), 190, wxTEXT_ALIGNMENT_LEFT));
        setDocument(doc);
    }
};

// What one desktop showed: the page's size in its units and in pixels, the canvas's
// scale, and how many even columns of the canvas on the screen differ from the column
// after them somewhere (none in a picture made twice as large from half its pixels).
struct Seen {
    double scale = 0;
    int logicalWidth = 0, logicalHeight = 0;
    int pixelWidth = 0, pixelHeight = 0;
    int unpairedColumns = -1;
};

int unpairedColumns(const wxImage& shown) {
    int unpaired = 0;
    for (int x = 0; x + 1 < shown.GetWidth(); x += 2)
        for (int y = 0; y < shown.GetHeight(); ++y)
            if (shown.GetRed(x, y) != shown.GetRed(x + 1, y) ||
                shown.GetGreen(x, y) != shown.GetGreen(x + 1, y) ||
                shown.GetBlue(x, y) != shown.GetBlue(x + 1, y)) {
                ++unpaired;
                break;
            }
    return unpaired;
}

// The child's part: previews the page, waits until it is shown and writes what it saw.
void probe(const wxString& out) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "rodo", wxDefaultPosition, wxSize(600, 400));
    frame->Show();
    ShownPreview* preview = nullptr;
    kwPrintPreview::setFactory([&](wxPrintout* a, wxPrintout* b, wxPrintDialogData* data) {
        preview = new ShownPreview(a, b, data);
        return preview;
    });
    TextsDocument print(frame);
    print.setPreviewSize(wxSize(900, 700));
    print.Preview(false);
    kwPrintPreview::setFactory(nullptr);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->canvas(), nullptr);
    const wxImage shown = shownPixels(preview->canvas());
    ASSERT_TRUE(preview->page() && preview->page()->IsOk());
    ASSERT_TRUE(shown.IsOk());
    saveScreenshot(
        preview->GetFrame(),
        wxString::Format("preview-scale-%g", preview->canvas()->GetContentScaleFactor()));
    const wxBitmap& page = *preview->page();
    wxTextFile file(out);
    file.Create();
    file.AddLine(wxString::FromCDouble(preview->canvas()->GetContentScaleFactor()));
    file.AddLine(wxString::Format("%d %d %d %d %d", wxRound(page.GetLogicalWidth()),
                                  wxRound(page.GetLogicalHeight()), page.GetWidth(),
                                  page.GetHeight(), unpairedColumns(shown)));
    file.Write();
    preview->GetFrame()->Close(true);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

// What a child at the scale saw.
Seen seenAt(int scale) {
    Seen seen;
    const wxArrayString lines = linesSeenAtScale("PreviewPixels.*", PROBE, scale);
    if (lines.size() < 2) return seen;
    lines[0].ToCDouble(&seen.scale);
    if (sscanf(lines[1].utf8_str(), "%d %d %d %d %d", &seen.logicalWidth, &seen.logicalHeight,
               &seen.pixelWidth, &seen.pixelHeight, &seen.unpairedColumns) != 5)
        ADD_FAILURE() << "unreadable: " << lines[1];
    return seen;
}

} // namespace

TEST(PreviewPixels, APageAtScale2HasTwiceThePixelsOfScale1AtTheSameSize) {
    if (const char* out = std::getenv(PROBE)) {
        probe(wxString::FromUTF8(out));
        return;
    }
    const Seen one = seenAt(1), two = seenAt(2);
    ASSERT_EQ(one.scale, 1);
    ASSERT_EQ(two.scale, 2) << "the child did not run at scale 2";
    ASSERT_GT(one.logicalWidth, 0);
    // As large on the desktop, with twice the pixels each way.
    EXPECT_EQ(two.logicalWidth, one.logicalWidth);
    EXPECT_EQ(two.logicalHeight, one.logicalHeight);
    EXPECT_EQ(one.pixelWidth, one.logicalWidth);
    EXPECT_EQ(two.pixelWidth, 2 * one.pixelWidth);
    EXPECT_EQ(two.pixelHeight, 2 * one.pixelHeight);
    // What the screen shows is drawn from those pixels: many a column of the shown page
    // differs from its neighbour, where a doubled page repeats every column.
    EXPECT_GT(two.unpairedColumns, 50);
}
