// The list base's column layout, its header marks and the toolbar base.
#include "support/TestSupport.h"

#include "gui/lists/kwListCtrl.h"
#include "kwToolBar.h"

#include <wx/artprov.h>
#include <wx/settings.h>

#include <memory>
#include <vector>

namespace {

// Each test builds its lists as children of one 900×700 frame, so destroying the frame in TearDown
// also takes any list a test did not destroy itself.
class ListLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(900, 700));
    }
    void TearDown() override {
        frame->Destroy();
        // Runs whatever the lists queued, such as the layouts posted after size events, so nothing
        // is carried into the next test.
        wxTheApp->ProcessPendingEvents();
    }

    // A list of the given size with columns of the given widths and rows rows.
    kwListCtrl* makeList(const wxSize& size, const std::vector<int>& widths, int rows,
                         bool virtualMode = false) {
        // A virtual list gets only a row count (it serves no texts), while a normal list gets real
        // rows whose text is the row number; columns are named "Sloupec N", which the header tests
        // read back.
        auto* list = new kwListCtrl(frame, wxID_ANY, virtualMode);
        list->SetSize(size);
        for (size_t c = 0; c < widths.size(); ++c)
            list->InsertColumn(c, wxString::Format("Sloupec %zu", c), wxLIST_FORMAT_LEFT,
                               widths[c]);
        if (virtualMode)
            list->SetItemCount(rows);
        else
            for (int r = 0; r < rows; ++r)
                list->InsertItem(r, wxString::Format("%d", r));
        return list;
    }

    static int scrollBarWidth(wxWindow* w) {
        return wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, w);
    }

    wxFrame* frame = nullptr;
};

// resizeColumn -1 keeps the default column 0; expectMinimum says whether the other columns leave
// less than the minimum for the resize column.
struct LayoutCase {
    const char* name;
    std::vector<int> widths;
    int resizeColumn;
    int minWidth; // 0: keep the default of 80
    int rows;
    bool expectMinimum;
};

// The expected width is derived here rather than hard-coded: the client width, minus the scroll
// bar when rows overflow, minus the other columns. With {100, 120, 50}, column 2 and a client
// width of 600, it is 600 - 220 = 380. In "exactly the minimum", 300 + 220 + 80 = 600, which is
// not more than 600, so the column gets 80 by subtraction rather than by the floor; in "owner's
// minimum", 500 + 150 > 600 gives 150.
TEST_F(ListLayoutTest, ResizeColumnTakesTheSpareWidthButNotLessThanItsMinimum) {
    const LayoutCase cases[] = {
        {"last column, rows fit", {100, 120, 50}, 2, 0, 2, false},
        {"last column, more rows than fit", {100, 120, 50}, 2, 0, 200, false},
        {"first column by default", {10, 100, 120}, -1, 0, 2, false},
        {"middle column", {100, 10, 120}, 1, 0, 2, false},
        {"others too wide: default minimum", {300, 250, 10}, 2, 0, 2, true},
        {"others too wide: owner's minimum", {300, 200, 10}, 2, 150, 2, true},
        {"others leave exactly the minimum", {300, 220, 10}, 2, 0, 2, false},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        kwListCtrl* list = makeList(wxSize(600, 300), c.widths, c.rows);
        if (c.resizeColumn >= 0) list->setResizeColumn(c.resizeColumn);
        if (c.minWidth > 0) list->setResizeColumnMinWidth(c.minWidth);
        const int rc = list->resizeColumn();
        const int minimum = list->resizeColumnMinWidth();

        int width = list->GetClientSize().GetWidth();
        // Only a list with more rows than fit on a page loses the scroll bar's width.
        if (list->GetItemCount() > list->GetCountPerPage()) width -= scrollBarWidth(list);
        int others = 0;
        for (size_t i = 0; i < c.widths.size(); ++i)
            if (static_cast<int>(i) != rc) others += c.widths[i];
        // The cases are meant for a list about 600 pixels wide; make sure they test what they say.
        ASSERT_EQ(c.expectMinimum, others + minimum > width) << "client width " << width;

        list->resize();

        // Every other column must keep its original width; only the resize column changes.
        EXPECT_EQ(list->GetColumnWidth(rc), c.expectMinimum ? minimum : width - others);
        for (size_t i = 0; i < c.widths.size(); ++i)
            if (static_cast<int>(i) != rc) {
                EXPECT_EQ(list->GetColumnWidth(i), c.widths[i]);
            }
        // Destroyed per case, so the next case's list is not laid out beside earlier ones.
        list->Destroy();
    }
}

TEST_F(ListLayoutTest, DefaultsAreColumnZeroAndEightyPixels) {
    kwListCtrl* list = makeList(wxSize(600, 300), {}, 0);
    EXPECT_EQ(list->resizeColumn(), 0);
    EXPECT_EQ(list->resizeColumnMinWidth(), 80);
}

// Both lists report a client width of 600; only the one with 200 rows loses the scroll bar width:
// 600 - 100 - 120 = 380, minus the bar.
TEST_F(ListLayoutTest, ScrollBarIsLeftFreeOnlyWhenRowsOverflow) {
    kwListCtrl* few = makeList(wxSize(600, 300), {100, 120, 50}, 2);
    kwListCtrl* many = makeList(wxSize(600, 300), {100, 120, 50}, 200);
    few->setResizeColumn(2);
    many->setResizeColumn(2);
    ASSERT_LE(few->GetItemCount(), few->GetCountPerPage());
    ASSERT_GT(many->GetItemCount(), many->GetCountPerPage());
    // The generic list draws its scroll bar inside the client area.
    ASSERT_EQ(few->GetClientSize().GetWidth(), 600);
    ASSERT_EQ(many->GetClientSize().GetWidth(), 600);
    few->resize();
    many->resize();
    EXPECT_EQ(few->GetColumnWidth(2), 380);
    EXPECT_EQ(many->GetColumnWidth(2), 380 - scrollBarWidth(many));
}

// Between 31 and 32 pixels of height, resize switches from leaving column 2 at 50 to widening it.
TEST_F(ListLayoutTest, LowListKeepsItsWidths) {
    kwListCtrl* list = makeList(wxSize(600, 31), {100, 120, 50}, 2);
    list->setResizeColumn(2);
    list->resize();
    EXPECT_EQ(list->GetColumnWidth(2), 50);

    list->SetSize(wxSize(600, 32));
    list->resize();
    EXPECT_GT(list->GetColumnWidth(2), 50);
}

// An empty list must survive resize, and a resize column past the last column must leave all
// widths alone.
TEST_F(ListLayoutTest, ResizeColumnThatDoesNotExistChangesNothing) {
    kwListCtrl* none = makeList(wxSize(600, 300), {}, 0);
    none->resize();
    EXPECT_EQ(none->GetColumnCount(), 0);

    kwListCtrl* list = makeList(wxSize(600, 300), {100, 120, 50}, 2);
    list->setResizeColumn(3);
    list->resize();
    EXPECT_EQ(list->GetColumnWidth(0), 100);
    EXPECT_EQ(list->GetColumnWidth(1), 120);
    EXPECT_EQ(list->GetColumnWidth(2), 50);
}

TEST_F(ListLayoutTest, SizeChangeLaysOutAfterTheCurrentEvent) {
    kwListCtrl* list = makeList(wxSize(600, 300), {100, 120, 50}, 2);
    list->setResizeColumn(2);
    // Clears the layouts queued while the list was built, so the checks below see only what the
    // size event causes.
    wxTheApp->ProcessPendingEvents();
    list->SetColumnWidth(2, 50);

    wxSizeEvent event(list->GetSize(), list->GetId());
    event.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(event);
    // The size event alone changes nothing; the layout runs only once pending events are
    // processed.
    EXPECT_EQ(list->GetColumnWidth(2), 50) << "laid out inside the size event";

    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(list->GetColumnWidth(2), list->GetClientSize().GetWidth() - 220);
}

// The client width is read once, after the first resize; after each end-drag event the resize
// column must take the rest, e.g. 600 - 60 - 120 = 420 when the client is 600 wide.
TEST_F(ListLayoutTest, ColumnDragReLaysOutTheResizeColumn) {
    kwListCtrl* list = makeList(wxSize(600, 300), {100, 120, 50}, 2);
    list->setResizeColumn(2);
    list->resize();
    const int client = list->GetClientSize().GetWidth();
    for (int dragged : {60, 200}) {
        SCOPED_TRACE(dragged);
        list->SetColumnWidth(0, dragged);
        wxListEvent event(wxEVT_LIST_COL_END_DRAG, list->GetId());
        event.SetEventObject(list);
        // m_col names the dragged column, as the toolkit's event would.
        event.m_col = 0;
        list->GetEventHandler()->ProcessEvent(event);
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(list->GetColumnWidth(2), client - dragged - 120);
    }
}

TEST_F(ListLayoutTest, ModeAndStylesFollowTheVirtualFlag) {
    for (bool virtualMode : {false, true}) {
        SCOPED_TRACE(virtualMode);
        kwListCtrl* list = makeList(wxSize(600, 300), {100}, 0, virtualMode);
        EXPECT_EQ(list->IsVirtual(), virtualMode);
        for (long style : {wxLC_REPORT, wxLC_SINGLE_SEL, wxLC_HRULES, wxLC_VRULES})
            EXPECT_TRUE(list->HasFlag(style)) << style;
        list->Destroy();
    }
}

// A virtual list used as it is (without a subclass serving rows) must draw
// blank rows, not hit the toolkit's "must be overridden" assertion.
TEST_F(ListLayoutTest, VirtualListWithoutOwnerShowsBlankRows) {
    kwListCtrl* list = makeList(wxSize(600, 300), {100, 100}, 3, true);
    EXPECT_EQ(list->GetItemCount(), 3);
    // Column 1 of a virtual row reads as empty text.
    EXPECT_EQ(list->GetItemText(1, 1), "");
    // Showing and painting the frame makes the list actually draw its virtual rows; wxYield lets
    // the paint run.
    frame->Show();
    list->Refresh();
    list->Update();
    wxYield();
}

// Marking appends one "*" even when repeated, unmarking strips it once and leaves an unmarked
// header unchanged, and an empty header becomes just "*".
TEST_F(ListLayoutTest, FilterMarkIsAddedOnceAndRemovedOnce) {
    struct Step {
        bool filtered;
        const char* expected;
    };
    const struct {
        const char* start;
        std::vector<Step> steps;
    } cases[] = {
        {"Datum", {{true, "Datum*"}, {true, "Datum*"}, {false, "Datum"}, {false, "Datum"}}},
        {"Popis", {{false, "Popis"}}},
        {"", {{true, "*"}, {false, ""}}},
    };
    kwListCtrl* list = makeList(wxSize(600, 300), {100, 100}, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        wxListItem header;
        header.SetMask(wxLIST_MASK_TEXT);
        header.SetText(c.start);
        list->SetColumn(1, header);
        for (const Step& step : c.steps) {
            list->SetColumnHeaderFiltered(1, step.filtered);
            wxListItem read;
            read.SetMask(wxLIST_MASK_TEXT);
            ASSERT_TRUE(list->GetColumn(1, read));
            EXPECT_EQ(read.GetText(), step.expected);
        }
    }
    wxListItem other;
    other.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(0, other);
    EXPECT_EQ(other.GetText(), "Sloupec 0") << "only the named column is marked";
}

// Indexes past the end and negative ones are both ignored, leaving column 0's text untouched.
TEST_F(ListLayoutTest, FilterMarkOnAMissingColumnIsIgnored) {
    kwListCtrl* list = makeList(wxSize(600, 300), {100}, 0);
    list->SetColumnHeaderFiltered(5, true);
    list->SetColumnHeaderFiltered(-1, true);
    wxListItem read;
    read.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(0, read);
    EXPECT_EQ(read.GetText(), "Sloupec 0");
}

TEST(ToolBarBase, IsAFlatHorizontalToolbarWithoutDivider) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "toolbar");
    auto* bar = new kwToolBar(frame);
    EXPECT_EQ(bar->GetParent(), frame);
    for (long style : {wxTB_HORIZONTAL, wxTB_FLAT, wxTB_NODIVIDER})
        EXPECT_TRUE(bar->HasFlag(style)) << style;
    bar->AddTool(6074, "", wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR, wxSize(16, 16)),
                 wxS("Přidat úhradu"));
    ASSERT_TRUE(bar->Realize());
    // The tool is disabled after Realize, then its state and short help are read back by id.
    bar->EnableTool(6074, false);
    EXPECT_FALSE(bar->GetToolEnabled(6074));
    EXPECT_EQ(bar->GetToolShortHelp(6074), wxS("Přidat úhradu"));
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

} // namespace

// Fitting gives each column the width of its longest text, header included, with a margin
// and room for the sort arrow where the list has pictures; a very long text is not followed
// past a width that leaves room for the others. The resize column takes what remains, and
// the list asks for the width its columns need.
TEST_F(ListLayoutTest, FitColumnsGivesEachColumnTheWidthOfItsTexts) {
    // 200 characters, long enough that the fit stops at its cap instead of following the text.
    const wxString longText(wxS('x'), 200);
    struct Case {
        const char* name;
        wxString header;
        std::vector<wxString> cells;
        bool pictures;
        bool capped;
    } const cases[] = {
        {"header longest", wxS("Celkem vč. DPH"), {"1,00", "12,00"}, false, false},
        {"cell longest", wxS("mj"), {"kg", wxS("balení po 12 kusech")}, false, false},
        {"header with the sort arrow", wxS("Zkratka"), {"R1"}, true, false},
        {"very long cell", wxS("Popis"), {"krátký", longText}, false, true},
    };
    // With this 16×16 image list set, the header's needed width includes 16 extra pixels for the
    // sort arrow.
    wxImageList pictures(16, 16, true, 1);
    pictures.Add(wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_OTHER, wxSize(16, 16)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwListCtrl* list = makeList(wxSize(900, 300), {40, 40, 40}, 0);
        list->setResizeColumn(2);
        if (c.pictures) list->SetImageList(&pictures, wxIMAGE_LIST_SMALL);
        wxListItem header;
        header.SetMask(wxLIST_MASK_TEXT);
        header.SetText(c.header);
        list->SetColumn(1, header);
        for (size_t r = 0; r < c.cells.size(); ++r) {
            list->InsertItem(static_cast<long>(r), wxS("a"));
            list->SetItem(static_cast<long>(r), 1, c.cells[r]);
        }
        list->fitColumns();

        // The longest text is the header (plus 16 with pictures) or the widest cell, measured in
        // the list's own font.
        int longest = list->GetTextExtent(c.header).x + (c.pictures ? 16 : 0);
        for (const wxString& cell : c.cells)
            longest = std::max(longest, list->GetTextExtent(cell).x);
        const int width = list->GetColumnWidth(1);
        // A capped column is narrower than its text but no wider than MAX_FIT_CHARS + 4 character
        // widths; any other column gets at least an 8-pixel margin and at most 4 character widths
        // more.
        if (c.capped) {
            EXPECT_LT(width, longest);
            EXPECT_LE(width, (kwListCtrl::MAX_FIT_CHARS + 4) * list->GetCharWidth());
        } else {
            EXPECT_GE(width, longest + 8);
            EXPECT_LE(width, longest + 8 + 4 * list->GetCharWidth());
        }
        // After fitting, the resize column still takes exactly the remaining client width.
        EXPECT_EQ(list->GetColumnWidth(2),
                  list->GetClientSize().x - list->GetColumnWidth(0) - list->GetColumnWidth(1));
        // The list's minimum width covers the fitted columns plus the resize column's minimum.
        EXPECT_GE(list->GetMinSize().x,
                  list->GetColumnWidth(0) + width + list->resizeColumnMinWidth());
        // SetImageList does not hand over ownership, so the local image list is detached before
        // the list is destroyed.
        list->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
        list->Destroy();
    }
}
