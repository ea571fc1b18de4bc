// What the element dialogs of the template editor do alike, run once over all of
// them: the section choice is read on OK and nothing on Cancel, a change of the
// pen or of the font reaches the preview at once. Each dialog is also kept
// as a picture in the artefacts folder, to compare its look across changes.
#include "gui/template/TemplateTestSupport.h"

#include "gui/template/CellDialog.h"
#include "gui/template/ImageCanvas.h"
#include "gui/template/ImageDialog.h"
#include "gui/template/LineCanvas.h"
#include "gui/template/LineDialog.h"
#include "gui/template/ParagraphCanvas.h"
#include "gui/template/ParagraphDialog.h"
#include "gui/template/RectDialog.h"
#include "gui/template/RectangleCanvas.h"
#include "gui/template/RowCanvas.h"
#include "gui/template/RowDialog.h"
#include "gui/template/TextCanvas.h"
#include "gui/template/TextDialog.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fontdlg.h>
#include <wx/spinctrl.h>

#include <optional>

namespace {

// The preview of the dialog: its one child of the canvas class.
template <class Canvas> Canvas* previewOf(wxWindow* dialog) {
    // Only the dialog's direct children are searched, and the first one that casts to the canvas
    // class is returned.
    for (wxWindow* child : dialog->GetChildren())
        if (auto* canvas = dynamic_cast<Canvas*>(child)) return canvas;
    // Null when no direct child is of that class.
    return nullptr;
}

// The section list: the choice whose entries start with the first header.
wxChoice* sectionOf(wxWindow* dialog) {
    // The list is found by its content, not by an id: it must have exactly ten entries, the first
    // being the first header. Any other choice with the same count and first entry would be taken
    // too.
    for (wxWindow* child : dialog->GetChildren())
        if (auto* choice = dynamic_cast<wxChoice*>(child);
            choice && choice->GetCount() == 10 && choice->GetString(0) == wxS("Hlavička 1"))
            return choice;
    // Null makes the caller's ASSERT_NE stop that case.
    return nullptr;
}

// Where the dialog's element stands: its page and section.
struct Placement {
    // Read from element() after the dialog closes. The cases start on page 2, so a 1 here shows
    // that OK reset the page.
    int page;
    DOCSECTION section;
};

// Casts to the dialog class given, so each case must pair a dialog with its own class. element()
// is read whatever the return code was.
template <class D> Placement placementOf(wxDialog* dialog) {
    const auto element = static_cast<D*>(dialog)->element();
    return {element.page(), element.section()};
}

// One row of the table the tests loop over. Its functions let one test reach the same parts of
// dialogs of different types.
struct FrameCase {
    const char* name;
    // A dialog over an element of page 2 outside every section.
    std::function<wxDialog*()> make;
    // Takes the page and section from the closed dialog's element.
    std::function<Placement(wxDialog*)> placement;
    // The pen the preview draws with; none for a kind without a pen.
    std::function<std::optional<LineStyle>(wxDialog*)> previewPen;
    // The text style the preview writes with; none for a kind without text.
    std::function<std::optional<TextStyle>(wxDialog*)> previewText;
};

// Page 2 lets the test tell a kept element from one that OK stored on page 1. DOCSECTION_ZADNA is
// what the section choice must show selected at start.
template <class E> E onPage2(E element) {
    element.setPage(2);
    element.setSection(DOCSECTION_ZADNA);
    return element;
}

// The style the text, paragraph and row dialogs start from.
TextStyle plain() { return TextStyle::plain(12); }

// Built on the first call and shared by all four tests. The order here is the order in which cases
// run and are traced.
const std::vector<FrameCase>& frameCases() {
    static const std::vector<FrameCase> cases = {
        {"line",
         [] {
             // A horizontal line, both ends at y 20, drawn with the plain pen.
             return new LineDialog(nullptr, onPage2(LineElement(2, wxPoint(10, 20), wxPoint(90, 20),
                                                                LineStyle::plain())));
         },
         placementOf<LineDialog>,
         [](wxDialog* d) { return std::optional(previewOf<LineCanvas>(d)->element().lineStyle()); },
         [](wxDialog*) { return std::optional<TextStyle>(); }},
        {"rect",
         [] {
             // An 80 by 30 rectangle at (10, 20) with the plain pen.
             return new RectDialog(nullptr, onPage2(RectangleElement(2, wxPoint(10, 20),
                                                                     wxSize(80, 30), LineStyle::plain(),
                                                                     3)));
         },
         placementOf<RectDialog>,
         [](wxDialog* d) {
             return std::optional(previewOf<RectangleCanvas>(d)->element().lineStyle());
         },
         [](wxDialog*) { return std::optional<TextStyle>(); }},
        {"text",
         [] {
             // A dialog made from the style alone gives the default text element. It is moved to
             // page 2 and handed to the dialog the test keeps, and the first dialog is destroyed
             // on return.
             TextDialog probe(nullptr, plain());
             return new TextDialog(nullptr, onPage2(probe.element()));
         },
         placementOf<TextDialog>, [](wxDialog*) { return std::optional<LineStyle>(); },
         [](wxDialog* d) { return std::optional(previewOf<TextCanvas>(d)->element().style()); }},
        {"paragraph",
         [] {
             // The same two-step build as for text, giving the default paragraph on page 2.
             ParagraphDialog probe(nullptr, plain());
             return new ParagraphDialog(nullptr, onPage2(probe.element()));
         },
         placementOf<ParagraphDialog>,
         [](wxDialog* d) {
             // The paragraph's pen is its border pen, so the pen test drives the border controls
             // here.
             return std::optional(previewOf<ParagraphCanvas>(d)->element().borderStyle());
         },
         [](wxDialog* d) {
             return std::optional(previewOf<ParagraphCanvas>(d)->element().style());
         }},
        {"row",
         [] {
             // The same two-step build, giving the default row on page 2.
             RowDialog probe(nullptr, plain());
             return new RowDialog(nullptr, onPage2(probe.element()));
         },
         placementOf<RowDialog>,
         [](wxDialog* d) {
             // As for the paragraph, the row's border pen is the one checked.
             return std::optional(previewOf<RowCanvas>(d)->element().borderStyle());
         },
         [](wxDialog* d) { return std::optional(previewOf<RowCanvas>(d)->element().style()); }},
        {"image",
         [] {
             // An image has neither pen nor text, so only the section test and the picture test
             // use this case.
             ImageElement element;
             element.setWidth(60);
             element.setAlignment(wxTEXT_ALIGNMENT_LEFT);
             return new ImageDialog(nullptr, onPage2(element));
         },
         placementOf<ImageDialog>, [](wxDialog*) { return std::optional<LineStyle>(); },
         [](wxDialog*) { return std::optional<TextStyle>(); }},
    };
    return cases;
}

// Each test below loops over the shared table of cases.
class ElementDialogFrameTest : public TemplateTest {};

TEST_F(ElementDialogFrameTest, SectionIsReadOnOkAndNothingOnCancel) {
    for (const FrameCase& c : frameCases()) {
        SCOPED_TRACE(c.name);
        // A fresh dialog for each case, owned here and deleted at the end of the iteration.
        std::unique_ptr<wxDialog> dialog(c.make());
        wxChoice* section = sectionOf(dialog.get());
        ASSERT_NE(section, nullptr);
        // The choice's index equals the section's enum value.
        EXPECT_EQ(section->GetSelection(), DOCSECTION_ZADNA);
        // DPH is selected before Cancel to show that Cancel does not read the choice into the
        // element.
        choose(section, DOCSECTION_DPH);
        press(dialog.get(), wxID_CANCEL);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
        // After Cancel the element is still on page 2 in ZADNA, as made.
        Placement kept = c.placement(dialog.get());
        EXPECT_EQ(kept.page, 2);
        EXPECT_EQ(kept.section, DOCSECTION_ZADNA);

        // The same dialog, its choice still on DPH, is now closed with OK.
        press(dialog.get(), wxID_OK);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        Placement stored = c.placement(dialog.get());
        EXPECT_EQ(stored.page, 1);
        EXPECT_EQ(stored.section, DOCSECTION_DPH);
    }
}

TEST_F(ElementDialogFrameTest, PenChangesReachThePreview) {
    for (const FrameCase& c : frameCases()) {
        std::unique_ptr<wxDialog> dialog(c.make());
        // The text and image cases give an empty pen and are skipped. The trace is set only after
        // this check, so skipped cases leave none.
        if (!c.previewPen(dialog.get())) continue;
        SCOPED_TRACE(c.name);
        // Where the dialog has a border box, it is ticked first, because its pen controls are
        // disabled until it is.
        if (auto* border = dynamic_cast<wxCheckBox*>(dialog->FindWindow(ID_TEMPLATE_BORDER)))
            tick(border, true);
        // A line-style control marks a dialog whose pen is its line. The others use border
        // controls of the same kinds.
        const bool line = dialog->FindWindow(ID_TEMPLATE_LINESTYLE) != nullptr;
        auto* style = dynamic_cast<wxChoice*>(
            dialog->FindWindow(line ? ID_TEMPLATE_LINESTYLE : ID_TEMPLATE_BORDERSTYLE));
        auto* width = dynamic_cast<wxSpinCtrl*>(
            dialog->FindWindow(line ? ID_TEMPLATE_LINEWIDTH : ID_TEMPLATE_BORDERWIDTH));
        ASSERT_NE(style, nullptr);
        ASSERT_NE(width, nullptr);
        // Entry 2 of the style list reads back as 102 from the preview's pen, before any OK.
        choose(style, 2);
        EXPECT_EQ(c.previewPen(dialog.get())->style(), 102);
        // The width is changed after the style, so the last check can show that one change leaves
        // the other alone.
        spinTo(width, 7);
        EXPECT_EQ(c.previewPen(dialog.get())->width(), 7);
        // The width leaves the style as it was.
        EXPECT_EQ(c.previewPen(dialog.get())->style(), 102);
    }
}

TEST_F(ElementDialogFrameTest, FontReachesThePreview) {
    for (const FrameCase& c : frameCases()) {
        std::unique_ptr<wxDialog> dialog(c.make());
        // The line, rectangle and image cases give an empty text style and are skipped.
        if (!c.previewText(dialog.get())) continue;
        SCOPED_TRACE(c.name);
        // Answers the modal font dialog in place of the user: a bold 20-point font in blue, closed
        // with OK.
        WorkDialog<wxFontDialog> bigger([](wxFontDialog* font) {
            font->GetFontData().SetChosenFont(TextStyle::printFont(20, true));
            font->GetFontData().SetColour(*wxBLUE);
            return wxID_OK;
        });
        // The font button opens the font dialog modally. wxTEST_DIALOG gives it the answer above
        // and fails if it does not open.
        wxTEST_DIALOG(press(dialog.get(), ID_TEMPLATE_FONT), bigger);
        // The preview takes the new size and colour as soon as the font dialog closes.
        EXPECT_EQ(c.previewText(dialog.get())->font().GetPointSize(), 20);
        EXPECT_EQ(c.previewText(dialog.get())->fontColour(), *wxBLUE);
    }
}

// Every element dialog, the cell's too, as the user first sees it, kept as
// artefacts/template_frame_<name>.png.
TEST_F(ElementDialogFrameTest, EachDialogIsKeptAsAPicture) {
    // Name and maker pairs, so the cell dialog, which has no FrameCase, joins the same loop.
    std::vector<std::pair<wxString, std::function<wxDialog*()>>> dialogs;
    for (const FrameCase& c : frameCases())
        dialogs.emplace_back(c.name, c.make);
    dialogs.emplace_back(wxS("cell"), [] {
        // A cell showing one keyword, width 40, aligned right.
        return new CellDialog(nullptr, wxS("{polozka-popis}"), 40, wxTEXT_ALIGNMENT_RIGHT);
    });
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        std::unique_ptr<wxDialog> dialog(make());
        // Shown and yielded so the dialog is laid out and painted before its screenshot.
        dialog->Show();
        wxYield();
        // An empty path from saveScreenshot counts as a failure.
        EXPECT_FALSE(saveScreenshot(dialog.get(), wxS("template_frame_") + name).IsEmpty());
        // Hidden before the unique_ptr deletes it at the end of the iteration.
        dialog->Hide();
    }
}

} // namespace
