// The unpaid-document picker: what its two lists show, how they sort, and paying a document
// from them.
#include "gui/dialogs/PaymentFixture.h"

#include "gui/lists/CellListCtrl.h"
#include "gui/dialogs/FaPage.h"
#include "gui/dialogs/NeuhrazeneDialog.h"
#include "gui/dialogs/ZpPage.h"

#include <wx/listctrl.h>

#include <functional>

namespace {

// The payment dialog that a row opens: fill() drives it, then OK or Cancel is pressed.
class AnswerUhrada : public wxExpectModalBase<UhradaDialog, AnswerUhrada> {
public:
    // fill is optional; when it is null, the button is pressed on the dialog exactly as it opened.
    AnswerUhrada(int button, std::function<void(UhradaDialog&)> fill = nullptr)
        : m_button(button), m_fill(std::move(fill)) {}

protected:
    // fill runs first, so typed values reach the dialog before the button event is handled.
    int OnInvoked(UhradaDialog* dialog) const override {
        if (m_fill) m_fill(*dialog);
        wxCommandEvent event(wxEVT_BUTTON, m_button);
        event.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(event);
        // A return code still 0 means the button did not end the dialog. The modal call is then
        // answered with wxID_CANCEL.
        return dialog->GetReturnCode() == 0 ? wxID_CANCEL : dialog->GetReturnCode();
    }

private:
    int m_button;
    std::function<void(UhradaDialog&)> m_fill;
};

class NeuhrazeneDialogTest : public PaymentFixture {
protected:
    // The texts are read through the page's getItemText, one for each row of its list, from top to
    // bottom.
    static std::vector<wxString> column(NeuhrazenePage* page, int column) {
        std::vector<wxString> texts;
        for (long row = 0; row < page->list()->GetItemCount(); ++row)
            texts.push_back(page->getItemText(row, column));
        return texts;
    }
    // This simulates a click or activation: the event carries the row and column and comes from
    // the page's list, and it is handled by the page's own handler. Column clicks pass -1 as the
    // row.
    static void listEvent(NeuhrazenePage* page, wxEventType type, int id, long index, int col) {
        wxListEvent event(type, id);
        event.m_itemIndex = index;
        event.m_col = col;
        event.SetEventObject(page->list());
        page->GetEventHandler()->ProcessEvent(event);
    }
    // The image mask makes GetColumn report the header's arrow image; the tests expect -1 for a
    // header without an arrow.
    static int headerImage(NeuhrazenePage* page, int column) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_IMAGE);
        page->list()->GetColumn(column, item);
        return item.GetImage();
    }
};

} // namespace

TEST_F(NeuhrazeneDialogTest, ListsWhatIsLeftToPayOfEachDocument) {
    // 1000 with 400 paid leaves 600 to pay, the figure checked in the COLUMN_UHRADIT column.
    const int partly = addFaktura({"FV'1", 1000.0, false}, true);
    {
        UhradaDialog dialog(nullptr, model->getFaktura(partly));
        pay(dialog, 400.0);
        ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    // A received document of 2025, issued on 5 December 2025, is listed first by issue date. It
    // needs its period to exist before it is added.
    Doklad earlier{"FP-2025", 50.0, false};
    earlier.obdobirok = 2025;
    earlier.vystaveni = wxDateTime(5, wxDateTime::Dec, 2025);
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    ASSERT_TRUE(model->addObdobi(Obdobi(2027, false)));
    addFaktura(earlier, false);
    // This 2027 document is missing from the expected list, so a document of a later year is not
    // offered.
    Doklad later{"FV-2027", 70.0, false};
    later.obdobirok = 2027;
    addFaktura(later, true);
    // OK is pressed without typing an amount, and the document is then missing from the list, so
    // it counts as paid in full.
    const int paid = addFaktura({"FV-PAID", 80.0, false}, true);
    {
        UhradaDialog dialog(nullptr, model->getFaktura(paid));
        press(dialog, wxID_OK);
    }
    addZavPoh({"ZA'1", 300.0, false}, true);
    // PO-1 is dated 1 February and ZA'1 uses the default of 2 March, so PO-1 comes first in the
    // second list.
    addZavPoh({"PO-1", 200.0, false, HOTOVE, 1, 0, 2026, wxDateTime(1, wxDateTime::Feb, 2026)},
              false);

    NeuhrazeneDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), wxS("Neuhrazené"));
    FaPage* faktury = dialog.faPage();
    // Issued and received, this year's and earlier ones, by issue date.
    EXPECT_EQ(column(faktury, NeuhrazenePage::COLUMN_DOKLAD),
              (std::vector<wxString>{"FP-2025", "FV'1"}));
    EXPECT_EQ(column(faktury, NeuhrazenePage::COLUMN_CELKEM),
              (std::vector<wxString>{"50,00", grouped("1_000,00")}));
    EXPECT_EQ(column(faktury, NeuhrazenePage::COLUMN_UHRADIT),
              (std::vector<wxString>{"50,00", "600,00"}));
    // The due date is 14 days after the 2 March issue, which is 16 March.
    EXPECT_EQ(faktury->getItemText(1, NeuhrazenePage::COLUMN_VYSTAVENA),
              wxDateTime(2, wxDateTime::Mar, 2026).FormatDate());
    EXPECT_EQ(faktury->getItemText(1, NeuhrazenePage::COLUMN_SPLATNA),
              wxDateTime(16, wxDateTime::Mar, 2026).FormatDate());
    // Row 2 and column 7 are past the list's ends and give an empty text rather than failing.
    EXPECT_EQ(faktury->getItemText(2, 0), "");
    EXPECT_EQ(faktury->getItemText(0, 7), "");
    // The list opens sorted by issue date, ascending.
    EXPECT_EQ(headerImage(faktury, NeuhrazenePage::COLUMN_VYSTAVENA), SortHeader::IMAGE_ASC);

    EXPECT_EQ(column(dialog.zpPage(), NeuhrazenePage::COLUMN_DOKLAD),
              (std::vector<wxString>{"PO-1", "ZA'1"}));
    EXPECT_EQ(dialog.zpPage()->list()->GetId(), ID_ZP_LIST);
    EXPECT_EQ(faktury->list()->GetId(), ID_FA_LIST);
}

TEST_F(NeuhrazeneDialogTest, ColumnClicksFlipTheDirectionAndMoveTheArrow) {
    addFaktura({"A", 300.0, false}, true);
    addFaktura({"B", 100.0, false}, true);
    addFaktura({"C", 200.0, false}, false);
    NeuhrazeneDialog dialog(nullptr);
    FaPage* page = dialog.faPage();

    // The list already sorts by issue date, so clicking that column again turns the direction to
    // descending.
    listEvent(page, wxEVT_LIST_COL_CLICK, ID_FA_LIST, -1, NeuhrazenePage::COLUMN_VYSTAVENA);
    EXPECT_EQ(headerImage(page, NeuhrazenePage::COLUMN_VYSTAVENA), SortHeader::IMAGE_DESC);
    // Equal dates: by id in the direction of the sort.
    EXPECT_EQ(column(page, 0), (std::vector<wxString>{"C", "B", "A"}));

    // A newly clicked column starts ascending: B 100, C 200, A 300. The former column loses its
    // arrow.
    listEvent(page, wxEVT_LIST_COL_CLICK, ID_FA_LIST, -1, NeuhrazenePage::COLUMN_CELKEM);
    EXPECT_EQ(headerImage(page, NeuhrazenePage::COLUMN_CELKEM), SortHeader::IMAGE_ASC);
    EXPECT_EQ(headerImage(page, NeuhrazenePage::COLUMN_VYSTAVENA), -1);
    EXPECT_EQ(column(page, 0), (std::vector<wxString>{"B", "C", "A"}));

    // Column 7 is not a sortable column: the click leaves the sort column and the order as they
    // were.
    listEvent(page, wxEVT_LIST_COL_CLICK, ID_FA_LIST, -1, 7);
    EXPECT_EQ(page->sortHeader().column(), NeuhrazenePage::COLUMN_CELKEM);
    EXPECT_EQ(column(page, 0), (std::vector<wxString>{"B", "C", "A"}));
}

TEST_F(NeuhrazeneDialogTest, PayingARowInFullRemovesIt) {
    // 1210 with a line carrying 210 VAT, which is the base and VAT split that the final payment
    // checks.
    const int id = addFaktura({"FV-1", 1210.0}, true);
    addLine(id, -1, 210.0, 1210.0);
    addFaktura({"FV-2", 100.0, false}, true);
    const int zavazek = addZavPoh({"ZA-1", 300.0, false, PREVODEM}, true);

    NeuhrazeneDialog dialog(nullptr);
    FaPage* page = dialog.faPage();
    ASSERT_EQ(column(page, 0), (std::vector<wxString>{"FV-1", "FV-2"}));

    // Cancel changes nothing.
    wxTEST_DIALOG(listEvent(page, wxEVT_LIST_ITEM_ACTIVATED, ID_FA_LIST, 0, 0),
                  AnswerUhrada(wxID_CANCEL));
    EXPECT_EQ(page->rowCount(), 2u);

    // A part payment keeps the row with the figures it was loaded with.
    wxTEST_DIALOG(listEvent(page, wxEVT_LIST_ITEM_ACTIVATED, ID_FA_LIST, 0, 0),
                  AnswerUhrada(wxID_OK, [](UhradaDialog& d) { type(d, ID_UH_CASTKA, 500.0); }));
    EXPECT_EQ(column(page, NeuhrazenePage::COLUMN_UHRADIT),
              (std::vector<wxString>{grouped("1_210,00"), "100,00"}));
    EXPECT_DOUBLE_EQ(model->uhrazenoByFakturaId(id), 500.0);

    // The rest pays it: the base and VAT shares reach the total and the row leaves.
    wxTEST_DIALOG(
        listEvent(page, wxEVT_LIST_ITEM_ACTIVATED, ID_FA_LIST, 0, 0),
        AnswerUhrada(wxID_OK, [](UhradaDialog& d) { EXPECT_DOUBLE_EQ(d.zbyva(), 710.0); }));
    EXPECT_TRUE(model->isFakturaUhrazena(id));
    EXPECT_EQ(column(page, 0), (std::vector<wxString>{"FV-2"}));
    EXPECT_EQ(page->list()->GetItemCount(), 1);

    ZpPage* zp = dialog.zpPage();
    wxTEST_DIALOG(listEvent(zp, wxEVT_LIST_ITEM_ACTIVATED, ID_ZP_LIST, 0, 0),
                  AnswerUhrada(wxID_OK, [](UhradaDialog& d) {
                      EXPECT_EQ(d.GetTitle(), wxS("Úhrada závazku"));
                      nazev(d)->ChangeValue("BU1");
                  }));
    EXPECT_TRUE(model->isZavpohUhrazena(zavazek));
    EXPECT_EQ(zp->rowCount(), 0u);

    // A new picker no longer lists them.
    NeuhrazeneDialog again(nullptr);
    EXPECT_EQ(column(again.faPage(), 0), (std::vector<wxString>{"FV-2"}));
    EXPECT_EQ(again.zpPage()->rowCount(), 0u);
}

TEST_F(NeuhrazeneDialogTest, EmptyListsStillShowBothCaptions) {
    NeuhrazeneDialog dialog(nullptr);
    EXPECT_EQ(dialog.faPage()->rowCount(), 0u);
    EXPECT_EQ(dialog.zpPage()->rowCount(), 0u);
    std::vector<wxString> captions;
    // Only direct children of the dialog are looked at, in the order they were created.
    for (wxWindow* child : dialog.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child)) captions.push_back(text->GetLabel());
    EXPECT_EQ(captions, (std::vector<wxString>{"Faktury", wxS("Pohledávky a závazky")}));
    EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
}
