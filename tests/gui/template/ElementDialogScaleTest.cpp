// The template editor's text, paragraph and table-row dialogs on a desktop at scale 2
// (GDK_SCALE=2, as GNOME sets it on a screen of high resolution): each is as large in the
// desktop's units as on a desktop of the same size at scale 1, and its preview shows the
// element's lines whole, as there.
//
// Each scale runs in a child of this program on an X server of its own, set up as such a
// desktop is from its start; the child writes what it saw to a file the test reads.
#include "gui/template/ParagraphCanvas.h"
#include "gui/template/ParagraphDialog.h"
#include "gui/template/RowCanvas.h"
#include "gui/template/RowDialog.h"
#include "gui/template/TextCanvas.h"
#include "gui/template/TextDialog.h"
#include "gui/template/kwDefaultTemplates.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"
#include "support/TestSupport.h"

#include <wx/textfile.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

namespace {

// Where the child writes what it saw; set only in the child.
const char* const PROBE = "RODO_DIALOG_PROBE";

// The first element of the kind in the shipped payer's template that the test accepts.
template <class E> E shipped(ELEMENTTYPE type, const std::function<bool(const E&)>& wanted) {
    const Document document = kwDefaultTemplates::platce();
    for (const auto& element : document.elements())
        if (element->elementType() == type && wanted(*static_cast<E*>(element.get())))
            return *static_cast<E*>(element.get());
    ADD_FAILURE() << "the shipped template has no such element";
    return E();
}

// The dialogs whose previews wrap long texts of the shipped template: the invoice's
// heading, the items' heading row and a paragraph.
struct DialogCase {
    const char* name;
    std::function<wxDialog*()> make;
};

const std::vector<DialogCase>& dialogCases() {
    static const std::vector<DialogCase> cases = {
        {"text",
         [] {
             return new TextDialog(nullptr,
                                   shipped<TextElement>(ELEMENT_TEXT, [](const TextElement& e) {
                                       return e.value().Contains(wxS("č. {faktura"));
                                   }));
         }},
        {"row",
         [] {
             return new RowDialog(
                 nullptr, shipped<TableRowElement>(ELEMENT_TABLEROW, [](const TableRowElement& e) {
                     for (const wxString& cell : e.value())
                         if (cell.Contains(wxS("Cena celkem"))) return true;
                     return false;
                 }));
         }},
        {"paragraph",
         [] {
             return new ParagraphDialog(
                 nullptr, shipped<TextParagraphElement>(
                              ELEMENT_PARAGRAPH, [](const TextParagraphElement&) { return true; }));
         }},
    };
    return cases;
}

// The dialog's size in the desktop's units, and where the ink of its preview stands in
// them: its right and bottom edge against the preview's own width and height.
struct Seen {
    int width = 0, height = 0;
    int previewWidth = 0, previewHeight = 0;
    int inkRight = -1, inkBottom = -1;
};

// The right and bottom edges of the preview's dark pixels, in the desktop's units.
void inkOf(wxWindow* preview, Seen& seen) {
    const wxImage shown = shownPixels(preview);
    if (!shown.IsOk()) return;
    const double scale = preview->GetContentScaleFactor();
    // The preview's frame is left out.
    for (int y = 3; y < shown.GetHeight() - 3; ++y)
        for (int x = 3; x < shown.GetWidth() - 3; ++x)
            if (shown.GetRed(x, y) + shown.GetGreen(x, y) + shown.GetBlue(x, y) < 3 * 128) {
                seen.inkRight = std::max(seen.inkRight, wxRound(x / scale));
                seen.inkBottom = std::max(seen.inkBottom, wxRound(y / scale));
            }
}

// The dialog's preview: its one child of a canvas class.
wxWindow* previewOf(wxDialog* dialog) {
    for (wxWindow* child : dialog->GetChildren())
        if (dynamic_cast<TextCanvas*>(child) || dynamic_cast<RowCanvas*>(child) ||
            dynamic_cast<ParagraphCanvas*>(child))
            return child;
    return nullptr;
}

// The child's part: opens each dialog as the editor does and writes what it saw.
void probe(const wxString& out) {
    wxTextFile file(out);
    file.Create();
    for (const DialogCase& c : dialogCases()) {
        std::unique_ptr<wxDialog> dialog(c.make());
        dialog->Show();
        wxWindow* preview = previewOf(dialog.get());
        ASSERT_NE(preview, nullptr) << c.name;
        Seen seen;
        dialog->GetSize(&seen.width, &seen.height);
        preview->GetClientSize(&seen.previewWidth, &seen.previewHeight);
        inkOf(preview, seen);
        saveScreenshot(dialog.get(), wxString::Format("element-dialog-%s-scale-%g", c.name,
                                                      dialog->GetContentScaleFactor()));
        file.AddLine(wxString::Format("%s %d %d %d %d %d %d", c.name, seen.width, seen.height,
                                      seen.previewWidth, seen.previewHeight, seen.inkRight,
                                      seen.inkBottom));
        dialog->Hide();
    }
    file.Write();
}

// What a child at the scale saw, by dialog.
std::map<std::string, Seen> seenAt(int scale) {
    std::map<std::string, Seen> seen;
    for (const wxString& line : linesSeenAtScale("ElementDialogScale.*", PROBE, scale)) {
        char name[32] = {};
        Seen s;
        if (sscanf(line.utf8_str(), "%31s %d %d %d %d %d %d", name, &s.width, &s.height,
                   &s.previewWidth, &s.previewHeight, &s.inkRight, &s.inkBottom) == 7)
            seen[name] = s;
    }
    return seen;
}

} // namespace

TEST(ElementDialogScale, TheDialogsAtScale2AreAsLargeAsAtScale1WithTheirPreviewsWhole) {
    if (const char* out = std::getenv(PROBE)) {
        probe(wxString::FromUTF8(out));
        return;
    }
    const std::map<std::string, Seen> one = seenAt(1), two = seenAt(2);
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(one.count(c.name), 1u);
        ASSERT_EQ(two.count(c.name), 1u);
        const Seen& a = one.at(c.name);
        const Seen& b = two.at(c.name);
        EXPECT_EQ(b.width, a.width);
        EXPECT_EQ(b.height, a.height);
        EXPECT_EQ(b.previewWidth, a.previewWidth);
        EXPECT_EQ(b.previewHeight, a.previewHeight);
        // The preview's text stands where it stands at scale 1, its lines whole across the
        // preview (a paragraph taller than the screen leaves is cut at its foot alike).
        ASSERT_GT(a.inkRight, 0) << "nothing drawn in the preview at scale 1";
        EXPECT_NEAR(b.inkRight, a.inkRight, 2);
        EXPECT_NEAR(b.inkBottom, a.inkBottom, 2);
        EXPECT_LT(b.inkRight, b.previewWidth - 3);
    }
}
