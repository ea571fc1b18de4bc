// The lists of the dialogs show their texts whole: every column is as wide as its header and
// its longest cell, except the one column that takes the width the others leave.
#include "gui/dialogs/PaymentFixture.h"

#include "gui/lists/CellListCtrl.h"
#include "gui/dialogs/FaPage.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/FauhradyDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/NeuhrazeneDialog.h"
#include "gui/dialogs/NeuhrazenePage.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/dialogs/UhradyDialog.h"
#include "gui/dialogs/ZasobaDialog.h"
#include "gui/taxes/DphDruhyDialog.h"
#include "kwClock.h"
#include "gui/lists/kwListCtrl.h"

#include <wx/listctrl.h>

#include <functional>
#include <vector>

namespace {

// The header or cell texts of the list that its column widths cut, as "column: text". A text
// needs its width and a few pixels of margin on each side.
std::vector<wxString> cutTexts(wxListCtrl* list, int widthTaker) {
    // A text counts as cut when its drawn width plus 8 pixels, four on each side, exceeds the
    // column. For example, a 100-pixel column with a text 93 pixels wide gives 93 + 8 = 101 > 100,
    // so that text is reported.
    std::vector<wxString> cut;
    for (int column = 0; column < list->GetColumnCount(); ++column) {
        // The width-taking column is left out of the check, because its width is whatever the
        // other columns leave. A widthTaker of -1 never matches, so every column is checked.
        if (column == widthTaker) continue;
        const int width = list->GetColumnWidth(column);
        std::vector<wxString> texts;
        wxListItem header;
        // Without the text mask, GetColumn would not fill in the header's text and the header
        // would be measured as empty.
        header.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(column, header);
        // The header is measured with the cells, so a header wider than every cell of its column
        // still counts as cut.
        texts.push_back(header.GetText());
        for (long row = 0; row < list->GetItemCount(); ++row)
            texts.push_back(list->GetItemText(row, column));
        for (const wxString& text : texts)
            if (list->GetTextExtent(text).x + 8 > width)
                cut.push_back(wxString::Format("%d: ", column) + text);
    }
    // An empty vector means every header and cell of the checked columns fits its column.
    return cut;
}

class ListColumnsTest : public PaymentFixture {
protected:
    // The dialogs are destroyed before the base fixture tears down the firm. ProcessIdle then runs
    // the deletions that wx keeps pending for destroyed top-level windows.
    void TearDown() override {
        for (wxDialog* dialog : dialogs)
            dialog->Destroy();
        wxTheApp->ProcessIdle();
        PaymentFixture::TearDown();
    }
    // The dialog is recorded for TearDown and shown, so its list has a real client size to compare
    // the column widths against.
    wxDialog* keep(wxDialog* dialog) {
        dialogs.push_back(dialog);
        dialog->Show();
        return dialog;
    }
    // dynamic_cast gives nullptr when no child has the id or when it is of another type; each
    // case's ASSERT_NE catches that.
    template <class T> static T* byListId(wxWindow* dialog, int id) {
        return dynamic_cast<T*>(dialog->FindWindow(id));
    }

    // Each dialog is added by keep, so TearDown destroys every one of them exactly once.
    std::vector<wxDialog*> dialogs;
};

struct ColumnsCase {
    const char* name;
    // Fills the firm, opens and shows the dialog and gives its list.
    std::function<wxListCtrl*()> open;
    // Columns are counted from 0.
    int widthTaker; // the column that takes the spare width; -1 when none does
};

} // namespace

TEST_F(ListColumnsTest, ColumnsShowTheirTextsWhole) {
    const ColumnsCase cases[] = {
        {"VAT kinds",
         [this] {
             // keep returns the plain wxDialog pointer, so the next line casts it back to
             // DphDruhyDialog to reach list().
             auto* dialog = keep(
                 new DphDruhyDialog(nullptr, false, DphDruhyDialog::Vsechny, kwClock::today()));
             return static_cast<wxListCtrl*>(static_cast<DphDruhyDialog*>(dialog)->list());
         },
         1},
        {"VAT kinds to pick",
         [this] {
             auto* dialog =
                 keep(new DphDruhyDialog(nullptr, true, DphDruhyDialog::Vsechny, kwClock::today()));
             return static_cast<wxListCtrl*>(static_cast<DphDruhyDialog*>(dialog)->list());
         },
         1},
        {"lines of an invoice",
         [this] {
             // The long number and the seven-digit amount make wide cells, so they test the
             // fitting of the widths rather than a default size.
             const int id = addFaktura({"FV-2026-000123", 1234567.89}, true);
             addLine(id, -1, 214265.0, 1234567.89);
             auto* dialog = keep(new FakturaDialog(id, nullptr, FakturaDialog::MODE_EDIT));
             return byListId<wxListCtrl>(dialog, ID_DOKLAD_POLOZKY);
         },
         0},
        {"payments of an invoice",
         [this] {
             const int id = addFaktura({"FV-2026-000124", 1234567.89, false}, true);
             // The payment dialog lives on the stack. Paying the full amount through it leaves one
             // payment row for the list to show.
             UhradaDialog uhrada(nullptr, model->getFaktura(id));
             pay(uhrada, 1234567.89);
             auto* dialog = keep(new UhradyDialog(nullptr, id, -1));
             return static_cast<wxListCtrl*>(static_cast<UhradyDialog*>(dialog)->list());
         },
         UhradyDialog::COLUMN_POPIS},
        {"unpaid documents",
         [this] {
             addFaktura({"FV-2026-000125", 1234567.89, false}, true);
             auto* dialog = keep(new NeuhrazeneDialog(nullptr));
             return static_cast<wxListCtrl*>(
                 static_cast<NeuhrazeneDialog*>(dialog)->faPage()->list());
         },
         NeuhrazenePage::COLUMN_POPIS},
        {"movements of a stock item",
         [this] {
             // One warehouse, one item and one receipt with a three-decimal quantity give the
             // movement list a row with wide numeric cells.
             const int sklad = model->getLastId("sklad");
             EXPECT_TRUE(model->addSklad(Sklad(sklad, wxS("Hlavní"), "", 0)));
             const int zasoba = model->getLastId("zasoba");
             EXPECT_TRUE(model->addZasoba(
                 Zasoba(zasoba, "ZB0001", wxS("Káva"), "", 0, "kg", 0, 0, sklad, 10, false, 21)));
             EXPECT_TRUE(model->addPohybzasob(
                 Pohybzasob(model->getLastId("pohybzasob"), wxDateTime(2, wxDateTime::Mar, 2026),
                            wxS("PR-2026-000001"), 12345.678, 1234.5, true, false, -1, zasoba, 2026,
                            false, -1)));
             auto* dialog = keep(new ZasobaDialog(nullptr, zasoba, ZasobaDialog::UPRAVA));
             return byListId<wxListCtrl>(dialog, ID_ZASOBA_POHYBY);
         },
         3},
        {"address book",
         [this] {
             // The address and contact use long Czech names with diacritics, so the contact list
             // has wide text cells to fit.
             const int adresa = model->getLastId("adresa");
             EXPECT_TRUE(model->addAdresa(Adresa(adresa, wxS("Na Příkopě"), "1234/56", "Praha",
                                                 "11000", wxS("Česká republika"))));
             EXPECT_TRUE(model->addKontakt(Kontakt(
                 model->getLastId("kontakt"), wxS("Kavárna Na Náměstí"),
                 wxS("Kavárna Na Náměstí s.r.o."), "25596641", "CZ25596641", "", true, adresa)));
             auto* dialog = keep(new KontaktyDialog(nullptr, false));
             return byListId<wxListCtrl>(dialog, ID_KONTAKTY_LIST);
         },
         3},
        {"pre-postings",
         [this] {
             auto* dialog =
                 keep(new PredkontacesDialog(nullptr, false, PredkontacesDialog::vsechny));
             return byListId<wxListCtrl>(dialog, ID_PREDKONTACE_LIST);
         },
         -1},
        {"payment methods",
         [this] {
             auto* dialog = keep(new FauhradyDialog(nullptr));
             return byListId<wxListCtrl>(dialog, ID_FAUHRADY_LIST);
         },
         -1},
    };
    // Every case opens its own dialog. All of them stay open until TearDown, and SCOPED_TRACE
    // names the failing case.
    for (const ColumnsCase& c : cases) {
        SCOPED_TRACE(c.name);
        wxListCtrl* list = c.open();
        ASSERT_NE(list, nullptr);
        // At least one row is needed, or only the headers would be measured.
        EXPECT_GT(list->GetItemCount(), 0);
        // The result is compared with an empty vector, so a failure prints the texts that were
        // cut.
        EXPECT_EQ(cutTexts(list, c.widthTaker), std::vector<wxString>{});
        // The dialog shows the fitted columns without a horizontal scroll bar.
        int columns = 0;
        // The sum includes the width-taking column, so that column must not push the total past
        // the visible width.
        for (int column = 0; column < list->GetColumnCount(); ++column)
            columns += list->GetColumnWidth(column);
        EXPECT_LE(columns, list->GetClientSize().x);
    }
}
