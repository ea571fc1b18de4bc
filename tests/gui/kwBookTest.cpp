// The tab-less page book: which page is selected after inserts and removals,
// the page events, the look-ups by navigation value and the hand-out of
// change codes.
#include "support/TestSupport.h"

#include "NavigationItemData.h"
#include "kwBook.h"

#include <wx/notebook.h>
#include <wx/treectrl.h>

#include <vector>

namespace {

// A page that records the codes it was handed.
class RecordingPage : public kwPage {
public:
    // Passing a log lets several pages append their navigation values to one shared vector, so a
    // test can see the order in which the book visits them. Without a log, only the page's own
    // codes are kept.
    RecordingPage(wxWindow* parent, NAVIGATION navigation, std::vector<int>* log = nullptr)
        : kwPage(parent, navigation), m_log(log) {}
    // Records each code in the order it arrives. The navigation value goes to the shared log only
    // when a log was given.
    void updateData(int code) override {
        codes.push_back(code);
        if (m_log) m_log->push_back(navigation());
    }
    std::vector<int> codes;

private:
    // Not owned and may be null.
    std::vector<int>* m_log;
};

class BookTest : public ::testing::Test {
protected:
    // The handlers record each index the book reports before and after a change. When veto is set,
    // the changing handler refuses the change, which VetoedChangeKeepsThePage relies on.
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "book", wxDefaultPosition, wxSize(640, 480));
        book = new kwBook(frame, wxID_ANY);
        book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& e) {
            changing.push_back(e.GetSelection());
            if (veto) e.Veto();
        });
        book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED,
                   [this](wxBookCtrlEvent& e) { changed.push_back(e.GetSelection()); });
    }
    // Destroy on a top-level window only schedules its deletion. Processing pending events lets
    // the frame, its book and the pages go away before the next test builds new ones.
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    // The page is made a child of the book but is not added to it. Callers still append or insert
    // it.
    RecordingPage* page(NAVIGATION navigation) { return new RecordingPage(book, navigation); }

    // A book of n pages (navigation values 2, 3, ...) with page `selected` selected.
    std::vector<wxWindow*> fill(int n, int selected) {
        std::vector<wxWindow*> pages;
        for (int i = 0; i < n; ++i) {
            pages.push_back(page(static_cast<NAVIGATION>(NAV_DENIK + i)));
            EXPECT_TRUE(book->AppendPage(pages.back()));
        }
        // ChangeSelection sets the starting page without events. The logs are still cleared
        // because each append selects its page with events. When n is 0, selected is ignored.
        if (n > 0) book->ChangeSelection(selected);
        changing.clear();
        changed.clear();
        return pages;
    }

    // Exactly the selected page is shown.
    void expectOnlySelectedShown() {
        // With no selection (wxNOT_FOUND), this expects every page to be hidden.
        for (size_t n = 0; n < book->GetPageCount(); ++n)
            EXPECT_EQ(book->GetPage(n)->IsShown(), static_cast<int>(n) == book->GetSelection())
                << "page " << n;
    }

    wxFrame* frame = nullptr;
    kwBook* book = nullptr;
    std::vector<int> changing, changed;
    bool veto = false;
};

// Returning the page size unchanged shows the book adds no room for tabs. Page text is accepted
// but not kept, and images are refused.
TEST_F(BookTest, EmptyBookHasNoSelectionAndNoTabs) {
    EXPECT_EQ(book->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(book->GetCurrentPage(), nullptr);
    EXPECT_TRUE(book->HasFlag(wxBK_TOP)) << "a style without alignment gets wxBK_TOP";
    EXPECT_EQ(book->CalcSizeFromPage(wxSize(321, 123)), wxSize(321, 123));

    book->AppendPage(page(NAV_HOME));
    EXPECT_TRUE(book->SetPageText(0, "Start"));
    EXPECT_EQ(book->GetPageText(0), "");
    EXPECT_FALSE(book->SetPageImage(0, 2));
    EXPECT_EQ(book->GetPageImage(0), wxNOT_FOUND);
}

TEST_F(BookTest, GivenAlignmentIsKept) {
    auto* left = new kwBook(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBK_LEFT);
    EXPECT_TRUE(left->HasFlag(wxBK_LEFT));
    EXPECT_FALSE(left->HasFlag(wxBK_TOP));
}

// Each append selects the new page and fires both events with its index: 0 for the first page, 1
// for the second.
TEST_F(BookTest, AppendedPageIsSelectedWithEvents) {
    wxWindow* home = page(NAV_HOME);
    ASSERT_TRUE(book->AppendPage(home));
    EXPECT_EQ(book->GetSelection(), 0);
    wxWindow* denik = page(NAV_DENIK);
    ASSERT_TRUE(book->AppendPage(denik));
    EXPECT_EQ(book->GetSelection(), 1);
    EXPECT_EQ(book->GetCurrentPage(), denik);
    EXPECT_EQ(changing, (std::vector<int>{0, 1}));
    EXPECT_EQ(changed, (std::vector<int>{0, 1}));
    expectOnlySelectedShown();
}

TEST_F(BookTest, InsertKeepsTheSelectedPageUnlessAskedToSelect) {
    // Inserting at or before the selected index pushes the selected page one place right. With
    // three pages and page 1 selected, inserting at 0 or 1 gives selection 2, while inserting at 2
    // or 3 keeps 1. When select is true, the new page's index wins. In an empty book, the first
    // page is selected even when not asked.
    const struct {
        const char* name;
        int count, selected;
        size_t at;
        bool select;
        int expected;
    } cases[] = {
        {"before the selected page", 3, 1, 0, false, 2},
        {"at the selected page", 3, 1, 1, false, 2},
        {"after the selected page", 3, 1, 2, false, 1},
        {"at the end", 3, 1, 3, false, 1},
        {"before, selecting", 3, 2, 0, true, 0},
        {"after, selecting", 3, 0, 2, true, 2},
        {"into an empty book, not selecting", 0, -1, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        book->DeleteAllPages();
        // For the empty case, 0 is passed only to keep the argument valid, since fill ignores it.
        std::vector<wxWindow*> pages = fill(c.count, c.selected < 0 ? 0 : c.selected);
        wxWindow* before = c.selected < 0 ? nullptr : pages[c.selected];
        wxWindow* inserted = page(NAV_JIZDY);
        ASSERT_TRUE(book->InsertPage(c.at, inserted, "", c.select));
        EXPECT_EQ(book->GetSelection(), c.expected);
        EXPECT_EQ(book->GetPage(c.at), inserted);
        if (!c.select && before) {
            EXPECT_EQ(book->GetCurrentPage(), before);
        }
        expectOnlySelectedShown();
    }
}

// After clearing, the next append is selected again, so no stale selection survives.
TEST_F(BookTest, DeleteAllPagesClearsTheSelection) {
    fill(3, 2);
    book->DeleteAllPages();
    EXPECT_EQ(book->GetSelection(), wxNOT_FOUND);
    wxWindow* again = page(NAV_HOME);
    book->AppendPage(again);
    EXPECT_EQ(book->GetCurrentPage(), again);
}

TEST_F(BookTest, RemovingAPageMovesTheSelection) {
    // Removing a page before the selected one shifts the index down without events: four pages,
    // page 2 selected, removing 0 gives index 1, still the original page 2. Removing the selected
    // page selects the page before it with events (page 2 of four gives page 1), or the following
    // page when it was first. Removing the only page leaves no selection and sends no events.
    const struct {
        const char* name;
        int count, selected;
        size_t removed;
        int expected;     // selected index afterwards
        int expectedPage; // index, in the original book, of the page then selected
        bool events;
    } cases[] = {
        {"the only page", 1, 0, 0, -1, -1, false},
        {"selected first of two", 2, 0, 0, 0, 1, true},
        {"selected second of two", 2, 1, 1, 0, 0, true},
        {"before the selected, two pages", 2, 1, 0, 0, 1, false},
        {"after the selected", 3, 0, 2, 0, 0, false},
        {"before the selected", 4, 2, 0, 1, 2, false},
        {"the selected, middle", 4, 2, 2, 1, 1, true},
        {"the selected, first of four", 4, 0, 0, 0, 1, true},
        {"the selected, last", 4, 3, 3, 2, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        book->DeleteAllPages();
        std::vector<wxWindow*> pages = fill(c.count, c.selected);
        ASSERT_TRUE(book->RemovePage(c.removed));
        EXPECT_EQ(book->GetPageCount(), static_cast<size_t>(c.count - 1));
        EXPECT_EQ(book->GetSelection(), c.expected);
        if (c.expectedPage >= 0) {
            EXPECT_EQ(book->GetCurrentPage(), pages[c.expectedPage]);
            EXPECT_TRUE(pages[c.expectedPage]->IsShown());
        }
        // Only the changed log is checked for whether events were sent.
        EXPECT_EQ(!changed.empty(), c.events);
        // RemovePage leaves the window alive, so the test destroys the removed page itself.
        pages[c.removed]->Destroy();
    }
}

TEST_F(BookTest, ChangeSelectionSendsNoEvents) {
    fill(3, 0);
    // ChangeSelection returns the previous selection, 0, and sends no events. SetSelection below
    // returns the previous 2 and reports the new index 1 in both events.
    EXPECT_EQ(book->ChangeSelection(2), 0);
    EXPECT_EQ(book->GetSelection(), 2);
    EXPECT_TRUE(changing.empty());
    EXPECT_TRUE(changed.empty());
    expectOnlySelectedShown();

    EXPECT_EQ(book->SetSelection(1), 2);
    EXPECT_EQ(changing, (std::vector<int>{1}));
    EXPECT_EQ(changed, (std::vector<int>{1}));
    expectOnlySelectedShown();
}

TEST_F(BookTest, VetoedChangeKeepsThePage) {
    fill(2, 0);
    veto = true;
    // The veto in the changing handler leaves page 0 selected, and no changed event follows.
    book->SetSelection(1);
    EXPECT_EQ(book->GetSelection(), 0);
    EXPECT_TRUE(changed.empty());
    expectOnlySelectedShown();
}

TEST_F(BookTest, PagesAreFoundAndSelectedByNavigation) {
    // HasPage and SelectPage look pages up by navigation value. The expectations take NAV_POKLADNA
    // to be among the three filled values and NAV_BANKA to be the third.
    std::vector<wxWindow*> pages = fill(3, 0); // values 2, 3, 4
    EXPECT_TRUE(book->HasPage(NAV_POKLADNA));
    EXPECT_FALSE(book->HasPage(NAV_HOME));
    EXPECT_FALSE(book->HasPage(NAV_GROUP));

    book->SelectPage(NAV_BANKA);
    EXPECT_EQ(book->GetCurrentPage(), pages[2]);
    EXPECT_EQ(changed, (std::vector<int>{2}));

    // A value with no page leaves the selection alone.
    book->SelectPage(NAV_JIZDY);
    EXPECT_EQ(book->GetCurrentPage(), pages[2]) << "a missing page changes nothing";
}

TEST_F(BookTest, OtherWindowsInTheBookAreSkipped) {
    // A plain wxPanel is not a kwPage, so it carries no navigation value. The look-up and the code
    // hand-out must pass over it.
    book->AppendPage(new wxPanel(book));
    std::vector<int> order;
    auto* denik = new RecordingPage(book, NAV_DENIK, &order);
    book->AppendPage(denik);
    EXPECT_TRUE(book->HasPage(NAV_DENIK));
    // The code is only recorded by the page, so any value serves.
    book->UpdatePages(6038);
    EXPECT_EQ(denik->codes, (std::vector<int>{6038}));
}

TEST_F(BookTest, EveryPageGetsTheCodeInBookOrder) {
    std::vector<int> order;
    auto* home = new RecordingPage(book, NAV_HOME, &order);
    auto* sklad = new RecordingPage(book, NAV_SKLAD, &order);
    auto* denik = new RecordingPage(book, NAV_DENIK, &order);
    book->AppendPage(home);
    book->AppendPage(sklad);
    // Inserting at 1 puts denik between home and sklad, so the book order is home, denik, sklad
    // whatever the creation order. Each UpdatePages call visits all three in that order.
    book->InsertPage(1, denik, "");
    book->UpdatePages(6041);
    book->UpdatePages(6046);
    EXPECT_EQ(order,
              (std::vector<int>{NAV_HOME, NAV_DENIK, NAV_SKLAD, NAV_HOME, NAV_DENIK, NAV_SKLAD}));
    for (RecordingPage* p : {home, sklad, denik})
        EXPECT_EQ(p->codes, (std::vector<int>{6041, 6046}));
}

TEST_F(BookTest, CurrentPageTakesTheWholeNewSize) {
    fill(2, 1);
    wxWindow* hidden = book->GetPage(0);
    const wxSize hiddenSize = hidden->GetSize();
    // The size event is sent straight to the book. The current page takes the event's whole size,
    // with no tab area subtracted, while the hidden page keeps its earlier size.
    wxSizeEvent event(wxSize(412, 287), book->GetId());
    event.SetEventObject(book);
    book->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(book->GetCurrentPage()->GetSize(), wxSize(412, 287));
    EXPECT_EQ(hidden->GetSize(), hiddenSize);
}

TEST(NavigationItem, TreeNodeCarriesItsValue) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "tree");
    auto* tree = new wxTreeCtrl(frame, wxID_ANY);
    wxTreeItemId root = tree->AddRoot("Firma");
    // The tree takes ownership of each item data object and deletes it with the node.
    tree->SetItemData(root, new NavigationItemData(NAV_HOME));
    wxTreeItemId group = tree->AppendItem(root, wxS("Účetnictví"));
    tree->SetItemData(group, new NavigationItemData(NAV_GROUP));
    wxTreeItemId jizdy = tree->AppendItem(group, wxS("Kniha jízd"));
    tree->SetItemData(jizdy, new NavigationItemData(NAV_JIZDY));

    const struct {
        wxTreeItemId item;
        NAVIGATION expected;
    } cases[] = {{root, NAV_HOME}, {group, NAV_GROUP}, {jizdy, NAV_JIZDY}};
    for (const auto& c : cases) {
        // The dynamic_cast checks that the data read back is the type stored, before its value is
        // compared.
        auto* data = dynamic_cast<NavigationItemData*>(tree->GetItemData(c.item));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->navigation(), c.expected);
    }
    // As in TearDown, the deferred deletion runs when pending events are processed.
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

} // namespace
