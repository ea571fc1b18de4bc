// The journal, cash-register and bank pages: their rows, sorting, filtering, tools and the
// commands that open the entry dialog.
#include "gui/pages/ListPageFixture.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/NeuhrazeneDialog.h"
#include "gui/dialogs/PrijemVydejDialog.h"
#include "gui/dialogs/SetupDialogsSupport.h"
#include "gui/filters/DenikFilter.h"
#include "gui/filters/PokladnaFilter.h"
#include "gui/pages/BankaPage.h"
#include "gui/pages/DenikPage.h"
#include "gui/pages/PokladnaPage.h"
#include "kwBook.h"

#include <wx/spinctrl.h>

namespace {

// Four entries with dates in a different order from insertion. PP1 and PV1 are in cash register 1,
// BP1 and BV1 in bank account 1 with statements 3 and 2.
class JournalPagesTest : public ListPageFixture {
protected:
    void SetUp() override {
        ListPageFixture::SetUp();
        // Cash register 1 "POK1", bank account 1 "BU1".
        addDenik("PP1", wxS("Tržba"), 1200.5, true, 1, -1, wxDateTime(3, wxDateTime::Feb, 2026));
        addDenik("PV1", wxS("Nákup papíru"), 80, false, 1, -1,
                 wxDateTime(9, wxDateTime::Jan, 2026));
        addDenik("BP1", wxS("Úhrada faktury"), 5000, true, -1, 1,
                 wxDateTime(5, wxDateTime::Mar, 2026), 3);
        addDenik("BV1", wxS("Nájem"), 3000, false, -1, 1, wxDateTime(1, wxDateTime::Mar, 2026), 2);
        // Drops the change notices from setup, so a test sees only the changes it makes itself.
        sink->clear();
    }
};

TEST_F(JournalPagesTest, EachPageListsItsEntriesSortedByDate) {
    auto* denik = open<DenikPage>(CHANGE_POKLADNA);
    // Date order: PV1 on 9 Jan, PP1 on 3 Feb, BV1 on 1 Mar, BP1 on 5 Mar.
    EXPECT_EQ(column(denik, 1), (std::vector<wxString>{"PV1", "PP1", "BV1", "BP1"}));
    EXPECT_EQ(column(denik, 2),
              (std::vector<wxString>{wxS("Výdaj"), wxS("Příjem"), wxS("Výdaj"), wxS("Příjem")}));
    // Row 1 is PP1. Its 1200.5 is shown with two decimals and grouped thousands.
    EXPECT_EQ(denik->getItemText(1, 4), grouped("1_200,50"));
    EXPECT_EQ(denik->getItemText(1, 0), wxDateTime(3, wxDateTime::Feb, 2026).FormatDate());
    // Row 4 and column 5 lie outside the list and give empty text instead of failing.
    EXPECT_EQ(denik->getItemText(4, 0), "");
    EXPECT_EQ(denik->getItemText(0, 5), "");
    // Image 0 on the date column marks the initial ascending sort. After a click, the sorted
    // column gets 1 for descending and the others -1.
    EXPECT_EQ(headerImage(denik, 0), 0);

    auto* pokladna = open<PokladnaPage>(CHANGE_POKLADNA);
    EXPECT_EQ(column(pokladna, 1), (std::vector<wxString>{"PV1", "PP1"}));
    EXPECT_EQ(column(pokladna, 2), (std::vector<wxString>{"POK1", "POK1"}));
    EXPECT_EQ(header(pokladna, 2), "Pokladna");

    auto* banka = open<BankaPage>(CHANGE_BANKA);
    EXPECT_EQ(column(banka, 1), (std::vector<wxString>{"BV1", "BP1"}));
    // Column 3 on the bank page is the statement number, BV1 in statement 2 and BP1 in statement
    // 3.
    EXPECT_EQ(column(banka, 3), (std::vector<wxString>{"2", "3"}));
    EXPECT_EQ(header(banka, 2), wxS("Účet"));
    EXPECT_EQ(header(banka, 3), wxS("Výpis"));
}

// An amount of millions shows whole in the amount column of every journal page, as a
// bookkeeper types it, not cut short to "9 999 99…".
TEST_F(JournalPagesTest, AnAmountOfMillionsShowsWhole) {
    addDenik("PP2", wxS("Tržba za prosinec"), 9999999.99, true, 1, -1,
             wxDateTime(4, wxDateTime::Feb, 2026));
    addDenik("BV2", wxS("Splátka pece"), 9999999.99, false, -1, 1,
             wxDateTime(4, wxDateTime::Mar, 2026), 5);
    // Each page is paired with its amount column: 4 on the journal, 5 on the cash register, 6 on
    // the bank page.
    const std::vector<std::pair<kwListPage*, int>> pages{{open<DenikPage>(CHANGE_POKLADNA), 4},
                                                         {open<PokladnaPage>(CHANGE_POKLADNA), 5},
                                                         {open<BankaPage>(CHANGE_BANKA), 6}};
    for (const auto& [page, column] : pages) {
        ASSERT_EQ(header(page, column), wxS("Částka"));
        bool seen = false;
        for (long row = 0; row < page->list()->GetItemCount(); ++row) {
            const wxString amount = page->getItemText(row, column);
            if (amount != grouped("9_999_999,99")) continue;
            seen = true;
            // The column must be at least as wide as the text needs, which cellWidth reports for
            // this list.
            EXPECT_GE(page->list()->GetColumnWidth(column),
                      kwListCtrl::cellWidth(*page->list(), amount))
                << header(page, 0) << ": " << amount;
        }
        EXPECT_TRUE(seen);
    }
}

// In the page book only the shown page reads the file: a hidden page notes the changes
// and reloads once, when it is shown again.
TEST_F(JournalPagesTest, AHiddenPageReloadsOnlyWhenShownAgain) {
    // The book sits directly on the fixture frame. The size event lays it out so its pages get a
    // real size.
    auto* book = new kwBook(frame, wxID_ANY);
    frame->SendSizeEvent();
    auto* denik = new DenikPage(book);
    book->AppendPage(denik);
    book->UpdatePages(CHANGE_POKLADNA);
    ASSERT_EQ(denik->rowCount(), 4u);
    auto* pokladna = new PokladnaPage(book);
    book->AppendPage(pokladna);
    // Appending the cash-register page shows it and hides the journal, as the next assertion
    // checks.
    book->UpdatePages(CHANGE_POKLADNA);
    ASSERT_FALSE(denik->IsShown());
    ASSERT_EQ(pokladna->rowCount(), 2u);

    addDenik("BP2", wxS("Záloha"), 700, true, -1, 1, wxDateTime(6, wxDateTime::Mar, 2026), 4);
    addDenik("BP3", wxS("Doplatek"), 300, true, -1, 1, wxDateTime(7, wxDateTime::Mar, 2026), 4);
    // The model counts the statements it runs into this variable until counting is switched off
    // with nullptr.
    unsigned long statements = 0;
    model->countStatements(&statements);
    // Each notice recorded for the two new entries is passed to the book, as the running
    // application would pass it.
    for (int code : sink->updates())
        book->UpdatePages(code);
    model->countStatements(nullptr);
    // The new entries are bank entries, which the shown cash-register page ignores. The hidden
    // journal only notes them, so no statement runs.
    EXPECT_EQ(statements, 0u);
    EXPECT_EQ(denik->rowCount(), 4u);

    // Showing the journal triggers its single deferred reload.
    book->SelectPage(NAV_DENIK);
    // BP2 (6 Mar) and BP3 (7 Mar) sort after BP1 (5 Mar).
    EXPECT_EQ(column(denik, 1), (std::vector<wxString>{"PV1", "PP1", "BV1", "BP1", "BP2", "BP3"}));

    // Away and back with nothing changed: nothing is read again.
    statements = 0;
    model->countStatements(&statements);
    book->SelectPage(NAV_POKLADNA);
    book->SelectPage(NAV_DENIK);
    model->countStatements(nullptr);
    EXPECT_EQ(statements, 0u);
    EXPECT_EQ(denik->rowCount(), 6u);
}

TEST_F(JournalPagesTest, HeaderClicksSortAndFlipTheDirection) {
    auto* denik = open<DenikPage>(CHANGE_POKLADNA);
    clickHeader(denik, 4); // amount; the flag flips from ascending to descending
    EXPECT_EQ(denik->sortColumn(), 4);
    EXPECT_FALSE(denik->ascending());
    EXPECT_EQ(headerImage(denik, 0), -1);
    EXPECT_EQ(headerImage(denik, 4), 1);
    // Descending by amount: 5000, 3000, 1200.5, 80.
    EXPECT_EQ(column(denik, 1), (std::vector<wxString>{"BP1", "BV1", "PP1", "PV1"}));
    clickHeader(denik, 4);
    EXPECT_TRUE(denik->ascending());
    EXPECT_EQ(column(denik, 1), (std::vector<wxString>{"PV1", "PP1", "BV1", "BP1"}));
    clickHeader(denik, 5); // outside the columns
    EXPECT_EQ(denik->sortColumn(), 4);

    auto* banka = open<BankaPage>(CHANGE_BANKA);
    // The flag flips on each click. The freshly opened bank page starts ascending, so the first
    // click gives descending, with statement 3 above statement 2.
    clickHeader(banka, 3); // statement number, descending
    EXPECT_EQ(column(banka, 3), (std::vector<wxString>{"3", "2"}));
}

TEST_F(JournalPagesTest, ReloadsOnlyOnItsOwnCodes) {
    struct Case {
        const char* name;
        kwListPage* page;
        std::set<int> codes;
    };
    // The journal reloads on all three codes, the cash register on the first two and the bank on
    // the first and third.
    const Case cases[] = {
        {"denik", open<DenikPage>(CHANGE_POKLADNA), {6038, 6039, 6040}},
        {"pokladna", open<PokladnaPage>(CHANGE_POKLADNA), {6038, 6039}},
        {"banka", open<BankaPage>(CHANGE_BANKA), {6038, 6040}},
    };
    // The counts before the undelivered entries. A reload on the page's own code must rise above
    // them.
    const size_t before[] = {cases[0].page->rowCount(), cases[1].page->rowCount(),
                             cases[2].page->rowCount()};
    // One more entry of each kind, not yet delivered.
    addDenik("PP2", "x", 1, true, 1, -1, wxDateTime(4, wxDateTime::Feb, 2026));
    addDenik("BP2", "x", 1, true, -1, 1, wxDateTime(4, wxDateTime::Feb, 2026), 1);
    // With the notices dropped, the new entries reach the pages only through the updateData calls
    // below.
    sink->clear();
    // On one of its own codes a page must show more rows than at the start. On any other code its
    // count must equal the count just before that call, so an earlier reload does not hide a stray
    // one.
    for (int code = 6030; code <= 6050; ++code) {
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(cases[i].name);
            const size_t rows = cases[i].page->rowCount();
            cases[i].page->updateData(code);
            if (cases[i].codes.count(code))
                EXPECT_GT(cases[i].page->rowCount(), before[i]) << code;
            else
                EXPECT_EQ(cases[i].page->rowCount(), rows) << code;
        }
    }
}

TEST_F(JournalPagesTest, FilterNarrowsTheRowsAndMarksTheHeaders) {
    auto* denik = open<DenikPage>(CHANGE_POKLADNA);
    // Only receipts.
    wxTEST_DIALOG(command(denik, ID_DENIKPAGE_FILTER),
                  setup::Answer<DenikFilter>(
                      wxID_OK, [](DenikFilter& d) { d.activeBox(2)->SetValue(true); }));
    EXPECT_TRUE(denik->filterActive());
    EXPECT_EQ(column(denik, 1), (std::vector<wxString>{"PP1", "BP1"}));
    // A column with an active criterion gets an asterisk; the other headers keep their names.
    EXPECT_EQ(header(denik, 2), "Typ*");
    EXPECT_EQ(header(denik, 1), "Doklad");
    EXPECT_TRUE(enabled(denik, ID_DENIKPAGE_FILTER_CLEAR));
    EXPECT_TRUE(denik->toolBar()->GetToolState(ID_DENIKPAGE_FILTER));

    // A filter that keeps nothing leaves both filter tools usable.
    wxTEST_DIALOG(command(denik, ID_DENIKPAGE_FILTER),
                  setup::Answer<DenikFilter>(wxID_OK, [](DenikFilter& d) {
                      d.activeBox(4)->SetValue(true); // amount below 0
                  }));
    // With no rows, export and edit are off, while both filter tools stay usable to change the
    // filter.
    EXPECT_EQ(denik->rowCount(), 0u);
    EXPECT_TRUE(enabled(denik, ID_DENIKPAGE_FILTER));
    EXPECT_TRUE(enabled(denik, ID_DENIKPAGE_FILTER_CLEAR));
    EXPECT_FALSE(enabled(denik, ID_DENIKPAGE_EXPORT));
    EXPECT_FALSE(enabled(denik, ID_DENIKPAGE_EDIT));

    command(denik, ID_DENIKPAGE_FILTER_CLEAR);
    EXPECT_FALSE(denik->filterActive());
    EXPECT_EQ(denik->rowCount(), 4u);
    EXPECT_EQ(header(denik, 2), "Typ");
    EXPECT_FALSE(enabled(denik, ID_DENIKPAGE_FILTER_CLEAR));
    // The criteria are kept for the next time.
    EXPECT_TRUE(denik->criteria()[2].active());

    // Cancel switches the filter off.
    wxTEST_DIALOG(command(denik, ID_DENIKPAGE_FILTER),
                  wxExpectDismissableModal<DenikFilter>(wxID_CANCEL));
    EXPECT_FALSE(denik->filterActive());
    EXPECT_EQ(denik->rowCount(), 4u);
}

TEST_F(JournalPagesTest, ToolsFollowTheSelectionAndTheRows) {
    auto* denik = open<DenikPage>(CHANGE_POKLADNA);
    // Nothing is selected at first, so only the row-independent tools are on.
    EXPECT_EQ(denik->selectedRow(), -1);
    EXPECT_FALSE(enabled(denik, ID_DENIKPAGE_EDIT));
    EXPECT_TRUE(enabled(denik, ID_DENIKPAGE_EXPORT));
    EXPECT_TRUE(enabled(denik, ID_DENIKPAGE_PRIJEM));
    select(denik, 2);
    for (int id : {ID_DENIKPAGE_EDIT, ID_DENIKPAGE_COPY, ID_DENIKPAGE_DELETE})
        EXPECT_TRUE(enabled(denik, id)) << id;
    EXPECT_TRUE(enabled(denik, ID_DENIKPAGE_PRINTDOKLAD));
    EXPECT_TRUE(enabled(denik, ID_DENIKPAGE_PRINT));
    // "-" marks a separator in the context menu.
    EXPECT_EQ(menuEntries(denik),
              (std::vector<wxString>{wxS("Nový příjem"), wxS("Nový výdaj"), "-",
                                     wxS("Upravit záznam"), wxS("Kopírovat záznam"),
                                     wxS("Smazat záznam"), "-", wxS("Vytisknout doklad")}));
    // After deselection the menu keeps only the new-entry items.
    listEvent(denik, wxEVT_LIST_ITEM_DESELECTED, 2);
    EXPECT_EQ(menuEntries(denik), (std::vector<wxString>{wxS("Nový příjem"), wxS("Nový výdaj")}));

    // Nothing unpaid in the firm: no payment tool; an unpaid invoice switches it on.
    EXPECT_FALSE(enabled(denik, ID_DENIKPAGE_UHRADA));
    addFaktura({"FV1", 100}, true);
    // A full reload lets the page see the new unpaid invoice and switch the payment tool on.
    denik->updateData(CHANGE_ALL);
    EXPECT_TRUE(enabled(denik, ID_DENIKPAGE_UHRADA));
    wxTEST_DIALOG(command(denik, ID_DENIKPAGE_UHRADA),
                  wxExpectDismissableModal<NeuhrazeneDialog>(wxID_CANCEL));
}

TEST_F(JournalPagesTest, NewEntryCommandsBookWhereThePageDoes) {
    struct Case {
        const char* name;
        kwListPage* page;
        int tool;
        const wchar_t* title;
        const wchar_t* label; // what the register-or-account field is called
    };
    const Case cases[] = {
        {"denik", open<DenikPage>(CHANGE_POKLADNA), ID_DENIKPAGE_VYDAJ, L"Zadejte výdaj", nullptr},
        {"pokladna", open<PokladnaPage>(CHANGE_POKLADNA), ID_POKLADNAPAGE_PRIJEM, L"Zadejte příjem",
         L"Pokladna"},
        {"banka", open<BankaPage>(CHANGE_BANKA), ID_BANKAPAGE_PRIJEM, L"Zadejte příjem",
         L"Bankovní účet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks run inside the dialog, which is then cancelled, so nothing is booked.
        wxTEST_DIALOG(command(c.page, c.tool),
                      setup::Answer<PrijemVydejDialog>(wxID_CANCEL, [&c](PrijemVydejDialog& d) {
                          EXPECT_EQ(d.GetTitle(), wxString(c.title));
                          EXPECT_EQ(d.GetParent(), c.page);
                          // The journal lets the user choose cash or bank.
                          EXPECT_EQ(d.FindWindow(ID_PV_ZAUCTOVAT) != nullptr, c.label == nullptr);
                      }));
    }
}

// A register and an account may share a short code; the page takes the entry's own
// register or account, so a bank entry is edited and copied as a bank entry.
TEST_F(JournalPagesTest, EntryIsEditedWhereItIsBookedWhenRegisterAndAccountShareTheCode) {
    // Bank account 2 gets the code "POK1", the same code as cash register 1.
    ASSERT_TRUE(model->addBanka(
        Banka(2, "POK1", wxS("Účet se stejnou zkratkou"), "123", "0100", "", "", 1)));
    const int bankovni =
        addDenik("BV9", wxS("Poplatek"), 50, false, -1, 2, wxDateTime(6, wxDateTime::Mar, 2026), 4);
    sink->clear();
    auto* denik = open<DenikPage>(CHANGE_POKLADNA);
    long row = -1;
    // The row is found by its code rather than by position in the date order.
    for (long r = 0; r < static_cast<long>(denik->rowCount()); ++r)
        if (denik->getItemText(r, 1) == "BV9") row = r;
    ASSERT_GE(row, 0);
    select(denik, row);
    // A statement field that is shown and holds 4 proves the dialog treats the entry as a bank
    // entry.
    auto bankEntry = [](PrijemVydejDialog& d) {
        auto* vypis = dynamic_cast<wxSpinCtrl*>(d.FindWindow("vypis"));
        ASSERT_NE(vypis, nullptr);
        EXPECT_TRUE(vypis->IsShown());
        EXPECT_EQ(vypis->GetValue(), 4);
    };
    wxTEST_DIALOG(command(denik, ID_DENIKPAGE_EDIT),
                  setup::Answer<PrijemVydejDialog>(wxID_CANCEL, bankEntry));
    // The copy is numbered in the bank's series and goes again on Cancel.
    const int copyId = model->getLastId("denik");
    wxTEST_DIALOG(command(denik, ID_DENIKPAGE_COPY),
                  setup::Answer<PrijemVydejDialog>(wxID_CANCEL, bankEntry));
    EXPECT_FALSE(model->getDenik(copyId).isValid());
    // The bank entry itself is still stored after both dialogs are cancelled.
    EXPECT_TRUE(model->getDenik(bankovni).isValid());
}

TEST_F(JournalPagesTest, DeleteAsksAndTheListFollowsTheModel) {
    auto* pokladna = open<PokladnaPage>(CHANGE_POKLADNA);
    // PV1 is first in date order (9 Jan).
    select(pokladna, 0); // PV1
    wxTEST_DIALOG(command(pokladna, ID_POKLADNAPAGE_DELETE),
                  ExpectMessage(wxS("Opravdu smazat záznam\nNákup papíru\nPV1?"), wxS("Dotaz"),
                                wxOK | wxCANCEL | wxICON_QUESTION, wxID_CANCEL));
    // Passes the pending change notices to the page, so the list follows the model.
    deliver(pokladna);
    // Cancel deleted nothing: both entries remain.
    EXPECT_EQ(pokladna->rowCount(), 2u);
    wxTEST_DIALOG(command(pokladna, ID_POKLADNAPAGE_DELETE),
                  ExpectMessage(wxS("Opravdu smazat záznam\nNákup papíru\nPV1?"), wxS("Dotaz"),
                                wxOK | wxCANCEL | wxICON_QUESTION, wxID_OK));
    deliver(pokladna);
    EXPECT_EQ(column(pokladna, 1), std::vector<wxString>{"PP1"});
    // After the delete the selection moves to the remaining row.
    EXPECT_EQ(pokladna->selectedRow(), 0);
}

// Codes and texts with an apostrophe reach the model as bound values.
TEST_F(JournalPagesTest, ApostropheInCodesWorksInEveryCommand) {
    ASSERT_TRUE(model->addPokladna(Pokladna(2, "O'K", wxS("Pokladna u O'Briena"), 1)));
    addDenik("PP'9", wxS("Tržba u O'Briena"), 10, true, 2, -1,
             wxDateTime(7, wxDateTime::Feb, 2026));
    sink->clear();
    auto* pokladna = open<PokladnaPage>(CHANGE_POKLADNA);
    wxTEST_DIALOG(command(pokladna, ID_POKLADNAPAGE_FILTER),
                  setup::Answer<PokladnaFilter>(wxID_OK, [](PokladnaFilter& d) {
                      d.activeBox(2)->SetValue(true);
                      // The lower-case "o'k" still matches the register code "O'K".
                      dynamic_cast<wxTextCtrl*>(d.valueControl(2))->ChangeValue("o'k");
                  }));
    ASSERT_EQ(column(pokladna, 1), std::vector<wxString>{"PP'9"});
    select(pokladna, 0);
    wxTEST_DIALOG(command(pokladna, ID_POKLADNAPAGE_EDIT),
                  setup::Answer<PrijemVydejDialog>(wxID_CANCEL, [](PrijemVydejDialog& d) {
                      EXPECT_EQ(setup::text(d, "nazev")->GetValue(), "O'K");
                  }));
    const int copyId = model->getLastId("denik");
    wxTEST_DIALOG(command(pokladna, ID_POKLADNAPAGE_COPY),
                  setup::Answer<PrijemVydejDialog>(wxID_CANCEL));
    EXPECT_FALSE(model->getDenik(copyId).isValid());
    wxTEST_DIALOG(command(pokladna, ID_POKLADNAPAGE_DELETE),
                  ExpectMessage(wxS("Opravdu smazat záznam\nTržba u O'Briena\nPP'9?"), wxS("Dotaz"),
                                wxOK | wxCANCEL | wxICON_QUESTION, wxID_OK));
    deliver(pokladna);
    EXPECT_EQ(pokladna->rowCount(), 0u);
    // The page shows no rows because the O'K filter still applies. The two fixture entries remain
    // in the model's cash-register view.
    EXPECT_EQ(model->denikviewPokladna().GetCount(), 2u);
}

} // namespace

namespace {

// A copy kept with OK is stored with the series' next number and shows after the reload.
TEST_F(JournalPagesTest, CopyKeptWithOkJoinsTheList) {
    auto* pokladna = open<PokladnaPage>(CHANGE_POKLADNA);
    // PP1 is the second row in date order.
    select(pokladna, 1); // PP1
    wxTEST_DIALOG(command(pokladna, ID_POKLADNAPAGE_COPY),
                  setup::Answer<PrijemVydejDialog>(wxID_OK));
    deliver(pokladna);
    ASSERT_EQ(pokladna->rowCount(), 3u);
    const std::vector<wxString> popisy = column(pokladna, 4);
    // Column 4 is the description here, so two "Tržba" rows are the original and its copy.
    EXPECT_EQ(std::count(popisy.begin(), popisy.end(), wxS("Tržba")), 2);
}

} // namespace
