// The payments of one document: which entries it lists under which title, the cells, and the
// sorting by a click on a column header.
#include "gui/dialogs/PaymentFixture.h"

#include "gui/lists/CellListCtrl.h"
#include "gui/dialogs/UhradyDialog.h"

#include <wx/listctrl.h>

namespace {

// Fixture helpers that pay a document through the payment dialog and read the list and its headers
// as the user sees them.
class UhradyDialogTest : public PaymentFixture {
protected:
    // Pays the amount in cash on the day.
    void payFaktura(int id, double castka, const wxDateTime& datum) {
        UhradaDialog dialog(nullptr, model->getFaktura(id));
        changeDatum(dialog, datum);
        pay(dialog, castka);
        // The assertion stops only this helper, so a payment dialog that does not end with OK
        // fails the test without aborting the rest of it.
        ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    }

    // Reads the cells row by row in their displayed order, so after a header click the vector
    // shows the new sort order.
    static std::vector<wxString> column(UhradyDialog& dialog, int column) {
        std::vector<wxString> texts;
        for (long row = 0; row < dialog.list()->GetItemCount(); ++row)
            texts.push_back(dialog.getItemText(row, column));
        return texts;
    }
    // Only the image is requested by the mask; a column without a sort arrow reports -1.
    static int headerImage(UhradyDialog& dialog, int column) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_IMAGE);
        dialog.list()->GetColumn(column, item);
        return item.GetImage();
    }
    // The event is processed synchronously by the dialog's own handler, so the list is already
    // re-sorted when this returns.
    static void click(UhradyDialog& dialog, int column) {
        wxListEvent event(wxEVT_LIST_COL_CLICK, ID_UHRADY_LIST);
        event.m_col = column;
        event.SetEventObject(dialog.list());
        dialog.GetEventHandler()->ProcessEvent(event);
    }
};

} // namespace

TEST_F(UhradyDialogTest, ListsTheEntriesThatPaidTheDocument) {
    const int id = addFaktura({"FV'1", 1210.0}, true);
    addLine(id, -1, 210.0, 1210.0);
    const int other = addFaktura({"FV'2", 50.0}, true);
    // The 605 paid is half of the 1210 total, so the entries split it in the 210-to-1210 ratio:
    // 105 as VAT and the remaining 500.
    payFaktura(id, 605.0, wxDateTime(10, wxDateTime::Jun, 2026));
    // A payment of another document must not show up, which keeps the count at two.
    payFaktura(other, 50.0, wxDateTime(1, wxDateTime::Jun, 2026));

    UhradyDialog dialog(nullptr, id, -1);
    EXPECT_EQ(dialog.GetTitle(), wxS("Úhrady faktury FV'1"));
    ASSERT_EQ(dialog.list()->GetItemCount(), 2);
    EXPECT_EQ(dialog.list()->GetColumnCount(), 4);
    EXPECT_EQ(column(dialog, UhradyDialog::COLUMN_POPIS),
              (std::vector<wxString>{wxS("Úhrada faktury vydané FV'1"), wxS("DPH příjem")}));
    EXPECT_EQ(column(dialog, UhradyDialog::COLUMN_CASTKA),
              (std::vector<wxString>{"500,00", "105,00"}));
    EXPECT_EQ(column(dialog, UhradyDialog::COLUMN_DATUM)[0],
              wxDateTime(10, wxDateTime::Jun, 2026).FormatDate());
    EXPECT_EQ(dialog.getItemText(0, UhradyDialog::COLUMN_DOKLAD), "PP0001");
    // Outside the rows and columns the cells are empty.
    EXPECT_EQ(dialog.getItemText(2, 0), "");
    EXPECT_EQ(dialog.getItemText(-1, 0), "");
    EXPECT_EQ(dialog.getItemText(0, 4), "");
    wxListItem header;
    header.SetMask(wxLIST_MASK_FORMAT);
    dialog.list()->GetColumn(UhradyDialog::COLUMN_CASTKA, header);
    EXPECT_EQ(header.GetAlign(), wxLIST_FORMAT_RIGHT);
}

TEST_F(UhradyDialogTest, TitleNamesTheKindOfDocument) {
    const int zavazek = addZavPoh({"ZA'1", 100.0, false}, true);
    const int pohledavka = addZavPoh({"PO-1", 100.0, false}, false);
    const int faktura = addFaktura({"FV-9", 100.0}, true);
    struct Case {
        int faktura;
        int zavpoh;
        wxString title;
    };
    const Case cases[] = {
        {-1, zavazek, wxS("Úhrady závazku ZA'1")},
        {-1, pohledavka, wxS("Úhrady pohledávky PO-1")},
        // The invoice wins when both exist.
        {faktura, zavazek, wxS("Úhrady faktury FV-9")},
        {-1, 999, wxS("")},
    };
    // No payments were made in this test, so every list is empty; the id 999 matches no document
    // and leaves the title empty.
    for (const Case& c : cases) {
        UhradyDialog dialog(nullptr, c.faktura, c.zavpoh);
        EXPECT_EQ(dialog.GetTitle(), c.title);
        EXPECT_EQ(dialog.list()->GetItemCount(), 0);
    }
}

TEST_F(UhradyDialogTest, HeaderClicksSortAndMoveTheArrow) {
    const int id = addFaktura({"FV-5", 1000.0, false}, true);
    payFaktura(id, 100.0, wxDateTime(12, wxDateTime::Jun, 2026));
    payFaktura(id, 300.0, wxDateTime(2, wxDateTime::Jun, 2026));
    payFaktura(id, 200.0, wxDateTime(7, wxDateTime::Jun, 2026));

    UhradyDialog dialog(nullptr, id, -1);
    // The initial order is by date ascending: 2 June (300), 7 June (200), 12 June (100).
    EXPECT_EQ(column(dialog, UhradyDialog::COLUMN_CASTKA),
              (std::vector<wxString>{"300,00", "200,00", "100,00"}));
    EXPECT_EQ(headerImage(dialog, UhradyDialog::COLUMN_DATUM), SortHeader::IMAGE_ASC);

    // The first click on a new column sorts it descending, which here gives the same order, while
    // the arrow leaves the date column.
    click(dialog, UhradyDialog::COLUMN_CASTKA);
    EXPECT_EQ(column(dialog, UhradyDialog::COLUMN_CASTKA),
              (std::vector<wxString>{"300,00", "200,00", "100,00"}));
    EXPECT_FALSE(dialog.sortHeader().ascending());
    EXPECT_EQ(headerImage(dialog, UhradyDialog::COLUMN_CASTKA), SortHeader::IMAGE_DESC);
    EXPECT_EQ(headerImage(dialog, UhradyDialog::COLUMN_DATUM), -1);

    // A second click on the same column flips it to ascending.
    click(dialog, UhradyDialog::COLUMN_CASTKA);
    EXPECT_EQ(column(dialog, UhradyDialog::COLUMN_CASTKA),
              (std::vector<wxString>{"100,00", "200,00", "300,00"}));
    EXPECT_EQ(headerImage(dialog, UhradyDialog::COLUMN_CASTKA), SortHeader::IMAGE_ASC);

    // A column that does not exist changes nothing.
    click(dialog, 4);
    // Indexes outside the columns are ignored, so column and direction stay as they were.
    click(dialog, -1);
    EXPECT_EQ(dialog.sortHeader().column(), UhradyDialog::COLUMN_CASTKA);
    EXPECT_TRUE(dialog.sortHeader().ascending());

    // A newly clicked column again starts descending, so document numbers run from the highest
    // down.
    click(dialog, UhradyDialog::COLUMN_DOKLAD);
    EXPECT_EQ(column(dialog, UhradyDialog::COLUMN_DOKLAD),
              (std::vector<wxString>{"PP0003", "PP0002", "PP0001"}));
}
