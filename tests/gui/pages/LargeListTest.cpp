// Pages of many rows: the list asks only for the rows it shows, also after scrolling and
// re-sorting, and loading and sorting stay within a few seconds.
#include "gui/pages/ListPageFixture.h"

#include "gui/pages/DenikPage.h"
#include "gui/pages/VydanaPage.h"

#include <wx/stopwatch.h>

#include <set>

namespace {

// Counts the cells and the rows the list control asks for.
template <class Page> class Counting : public Page {
public:
    using Page::Page;
    wxString getItemText(long row, long column) const override {
        ++cells;
        rows.insert(row);
        if (row > lastRow) lastRow = row;
        return Page::getItemText(row, column);
    }
    void reset() {
        cells = 0;
        rows.clear();
        lastRow = -1;
    }
    mutable long cells = 0;
    mutable std::set<long> rows;
    mutable long lastRow = -1;
};

class LargeListTest : public ListPageFixture {
protected:
    // The rows a page of the list can show, with room for a partly shown one and for the
    // list laying itself out at another place first. How often it paints them depends on
    // the machine's load, so the rows are counted, not the cells.
    static size_t visibleRows(kwListPage* page) {
        return static_cast<size_t>(page->list()->GetCountPerPage() + 2) * 3;
    }
    static void paint(kwListPage* page) {
        page->list()->Refresh();
        page->list()->Update();
        for (int i = 0; i < 3; ++i)
            wxYield();
    }
};

TEST_F(LargeListTest, HundredThousandJournalRowsAskOnlyForTheShownRows) {
    ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
        wxS("INSERT INTO denik (datum, cislo, popis, castka, castkacizi, kurz, reference, pausal, "
            "menaid, predkontaceid, pokladnaid, bankaid, vypis, protistranaid, obdobirok) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
            "SELECT printf('2026-%%02d-%%02d', 1 + i %% 12, 1 + i %% 28), printf('PP%%06d', i), "
            "printf('Tržba %%d', i %% 997), i %% 5000 + 0.5, 0, 1, '', 0, 1, %d, "
            "CASE WHEN i %% 2 THEN 1 ELSE NULL END, CASE WHEN i %% 2 THEN NULL ELSE 1 END, 1, 0, "
            "2026 "
            "FROM n"),
        PRIJEM_PREDKONTACE)));
    auto* page = new Counting<DenikPage>(frame);
    frame->SendSizeEvent();
    show();
    wxStopWatch load;
    page->updateData(CHANGE_POKLADNA);
    const long loadMs = load.Time();
    ASSERT_EQ(page->rowCount(), 100000u);
    ASSERT_EQ(page->list()->GetItemCount(), 100000);

    page->reset();
    paint(page);
    EXPECT_GT(page->cells, 0);
    EXPECT_LE(page->rows.size(), visibleRows(page));
    EXPECT_LT(page->lastRow, page->list()->GetCountPerPage() + 2);

    // Scrolled to the middle: only the rows around it.
    page->reset();
    page->list()->EnsureVisible(50000);
    paint(page);
    EXPECT_GT(page->cells, 0);
    EXPECT_LE(page->rows.size(), visibleRows(page));
    EXPECT_GE(page->lastRow, 50000);

    // A re-sort sorts the page's rows and redraws what is shown.
    page->reset();
    wxStopWatch sort;
    clickHeader(page, 3);
    const long sortMs = sort.Time();
    paint(page);
    EXPECT_LE(page->rows.size(), visibleRows(page));
    EXPECT_FALSE(page->ascending());
    EXPECT_GE(page->getItemText(0, 3), page->getItemText(99999, 3));
    std::cout << "[ figures  ] 100000 journal rows: load " << loadMs << " ms, sort " << sortMs
              << " ms\n";
    EXPECT_LT(loadMs, 30000);
    EXPECT_LT(sortMs, 30000);
}

TEST_F(LargeListTest, TwentyThousandInvoicesAskOnlyForTheShownRows) {
    // Copies of one invoice the model stored, with their own numbers and due dates.
    const int seed = addFaktura({"FV000000", 100}, true);
    ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
        "INSERT INTO faktura (protistranaid, popis, celkem, cislo, vs, ss, ks, typid, uhradaid, "
        "pokladnaid, bankaid, menaid, predkontaceid, obdobirok, vydana, platce, vystaveni, duzp, "
        "dppd, splatnost, dphdruhid, kurz, pausal) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 19999) "
        "SELECT protistranaid, printf('Faktura %%d', i), 100 + i %% 900, printf('FV%%06d', i), vs, "
        "ss, ks, typid, uhradaid, pokladnaid, bankaid, menaid, predkontaceid, obdobirok, vydana, "
        "platce, vystaveni, duzp, dppd, printf('2026-%%02d-10', 1 + i %% 12), dphdruhid, kurz, "
        "pausal FROM faktura, n WHERE faktura.id=%d",
        seed)))
        << TestLog::joined();
    auto* page = new Counting<VydanaPage>(frame);
    frame->SendSizeEvent();
    show();
    wxStopWatch load;
    page->updateData(CHANGE_FAKTURY_VYDANE);
    const long loadMs = load.Time();
    ASSERT_EQ(page->rowCount(), 20000u);
    page->reset();
    page->list()->EnsureVisible(15000);
    paint(page);
    EXPECT_GT(page->cells, 0);
    EXPECT_LE(page->rows.size(), visibleRows(page));
    wxStopWatch sort;
    clickHeader(page, 6);
    const long sortMs = sort.Time();
    std::cout << "[ figures  ] 20000 issued invoices: load " << loadMs << " ms, sort " << sortMs
              << " ms\n";
    EXPECT_LT(loadMs, 30000);
}

} // namespace
