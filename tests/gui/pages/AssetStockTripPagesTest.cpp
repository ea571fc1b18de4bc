// The asset, stock and trip pages: their rows, sorting, filtering, colours and deleting.
#include "gui/pages/ListPageFixture.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/SetupDialogsSupport.h"
#include "gui/dialogs/InventuraDialog.h"
#include "gui/dialogs/JizdaDialog.h"
#include "gui/dialogs/MajetekDialog.h"
#include "gui/dialogs/NahradaDialog.h"
#include "gui/dialogs/PohybzasobDialog.h"
#include "gui/dialogs/SkladDialog.h"
#include "gui/dialogs/SkladyDialog.h"
#include "gui/dialogs/VozidlaDialog.h"
#include "gui/dialogs/VozidloDialog.h"
#include "gui/dialogs/ZasobaDialog.h"
#include "gui/filters/JizdaFilter.h"
#include "gui/filters/MajetekFilter.h"
#include "gui/filters/SkladFilter.h"
#include "gui/pages/JizdaPage.h"
#include "gui/pages/MajetekPage.h"
#include "gui/pages/SkladPage.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

namespace {

// Fixture whose helpers each add one record through the model, expect the add to succeed and
// return the id the record was given.
class AssetStockTripPagesTest : public ListPageFixture {
protected:
    int addMajetek(const wxString& cislo, const wxString& nazev, double cena, int typ, int odpis,
                   const wxDateTime& porizen, bool vyrazen = false) {
        // The value from getLastId becomes the new record's id. Tests further down also read it
        // before a copy command and then check that no record has that id, so it names an id not
        // yet used.
        const int id = model->getLastId("majetek");
        // A retired asset gets 1 April 2026 in the slot after the retired flag; an asset still in
        // use gets its acquisition date there instead.
        EXPECT_TRUE(model->addMajetek(Majetek(
            id, cislo, nazev, "", porizen, vyrazen,
            vyrazen ? wxDateTime(1, wxDateTime::Apr, 2026) : porizen, cena, typ, odpis, 1)));
        return id;
    }
    int addZasoba(const wxString& cislo, const wxString& nazev, const wxString& popis) {
        // Creates warehouse 1 only when the file has none, so repeated calls share a single
        // warehouse. StockCommandsOpenTheirDialogs issues its first ADD before calling this, so at
        // that point there is no warehouse.
        if (model->getSkladyCount() == 0) {
            EXPECT_TRUE(model->addSklad(Sklad(1, wxS("Sklad"), wxEmptyString, 0)));
        }
        const int id = model->getLastId("zasoba");
        EXPECT_TRUE(
            model->addZasoba(Zasoba(id, cislo, nazev, popis, 0, "ks", 0, 0, 1, 10, false, 0)));
        return id;
    }
    // Books a stock movement dated 2 February 2026 under the number "PR" followed by the item id.
    // The stock value comes to pocet times cena summed over the receipts: 10 × 2.5 + 5 × 3 = 40.
    void receipt(int zasobaid, double pocet, double cena) {
        EXPECT_TRUE(model->addPohybzasob(
            Pohybzasob(model->getLastId("pohybzasob"), wxDateTime(2, wxDateTime::Feb, 2026),
                       "PR" + wxString::Format("%d", zasobaid), pocet, cena, true, false, -1,
                       zasobaid, 2026, false, -1)));
    }
    int addJizda(const wxDateTime& start, const wxDateTime& end, int km, const wxString& cesta,
                 int vozidlo) {
        const int id = model->getLastId("jizda");
        // The odometer runs from 1000 to 1000 + km, so the page's distance column shows km
        // exactly, for example 640.
        EXPECT_TRUE(model->addJizda(
            Jizda(id, start, end, 1000, 1000 + km, cesta, wxS("Jednání"), vozidlo, 1)));
        return id;
    }
};

TEST_F(AssetStockTripPagesTest, AssetPageListsSortsColoursAndDeletes) {
    // Three assets: MA2 is in use and depreciated, MA1 is retired, and MA3 is acquired in 2027.
    // Only MA1 and MA2 are listed, in number order.
    addMajetek("MA2", wxS("Soustruh"), 120000, 1, 1, wxDateTime(5, wxDateTime::Jan, 2025));
    addMajetek("MA1", wxS("Vrtačka"), 8000, 0, 0, wxDateTime(3, wxDateTime::Mar, 2026), true);
    addMajetek("MA3", wxS("Budoucí"), 500, 0, 0, wxDateTime(3, wxDateTime::Mar, 2027));
    sink->clear();
    auto* page = open<MajetekPage>(CHANGE_MAJETEK);
    EXPECT_EQ(column(page, 0), (std::vector<wxString>{"MA1", "MA2"}));
    EXPECT_EQ(column(page, 2), (std::vector<wxString>{wxS("Drobný"), wxS("Dlouhodobý hmotný")}));
    EXPECT_EQ(column(page, 3), (std::vector<wxString>{wxS("Bez odpisů"), wxS("Rovnoměrný")}));
    // Row 1 is MA2, and column 5 holds its price.
    EXPECT_EQ(page->getItemText(1, 5), grouped("120_000,00"));
    // The retired MA1 shows 0,00 in column 6, and its row alone has red text; MA2's row has no
    // attribute at all.
    EXPECT_EQ(page->getItemText(0, 6), "0,00");
    ASSERT_NE(page->getItemAttr(0), nullptr);
    EXPECT_EQ(page->getItemAttr(0)->GetTextColour(), *wxRED);
    EXPECT_EQ(page->getItemAttr(1), nullptr);

    clickHeader(page, 5); // price, descending
    // The first click on column 5 sorts by price from high to low: 120 000 comes before 8 000.
    EXPECT_EQ(column(page, 0), (std::vector<wxString>{"MA2", "MA1"}));

    // Depreciation lowers the residual value of the straight-line asset.
    command(page, ID_MAJETEKPAGE_ODPISY);
    deliver(page);
    // MA2 is still row 0 under the price sort, and after depreciation its column 6 no longer
    // equals the full price.
    EXPECT_NE(page->getItemText(0, 6), grouped("120_000,00"));

    // With only the third criterion switched on and its other controls left as they are, one of
    // the two assets remains.
    wxTEST_DIALOG(command(page, ID_MAJETEKPAGE_FILTER),
                  setup::Answer<MajetekFilter>(
                      wxID_OK, [](MajetekFilter& d) { d.activeBox(2)->SetValue(true); }));
    EXPECT_TRUE(page->filterActive());
    EXPECT_EQ(page->rowCount(), 1u);
    // Clearing the filter keeps the price sort, so row 1 is MA1 again.
    command(page, ID_MAJETEKPAGE_FILTER_CLEAR);

    select(page, 1); // MA1
    // The question gives the asset's name and then its number, each on its own line. OK deletes
    // it.
    wxTEST_DIALOG(command(page, ID_MAJETEKPAGE_DELETE),
                  ExpectMessage(wxS("Opravdu smazat majetek\nVrtačka\nMA1?"), wxS("Dotaz"),
                                wxOK | wxCANCEL | wxICON_QUESTION, wxID_OK));
    deliver(page);
    EXPECT_EQ(column(page, 0), std::vector<wxString>{"MA2"});
}

// Deleting an item takes its movements with it and leaves invoice lines without it: the
// question says so, with the numbers.
TEST_F(AssetStockTripPagesTest, StockDeleteSaysWhatGoesWithTheItem) {
    const int sroub = addZasoba("ZB1", wxS("Šroub"), wxS("M6, pozinkovaný"));
    const int matka = addZasoba("ZB2", wxS("Matka"), "");
    receipt(sroub, 10, 2.5);
    receipt(sroub, 5, 3);
    // An invoice with one line that points at sroub, so the delete question has one invoice line
    // to report.
    const int faktura = addFaktura({"FV1", 100}, true);
    ASSERT_TRUE(
        model->addFaPolozka(FaPolozka(model->getLastId("fapolozka"), wxS("Šroub"), "ks", 1.0, 2.5,
                                      0, 0, 2.5, false, faktura, -1, sroub, false)));
    sink->clear();
    auto* page = open<SkladPage>(CHANGE_ZASOBY);
    EXPECT_EQ(column(page, 0), (std::vector<wxString>{"ZB1", "ZB2"}));
    // The quantity is 10 + 5 = 15, shown with three decimals; the value is 25 + 15 = 40; column 4
    // holds the warehouse name.
    EXPECT_EQ(page->getItemText(0, 2), "15,000");
    EXPECT_EQ(page->getItemText(0, 3), "40,00");
    EXPECT_EQ(page->getItemText(0, 4), "Sklad");

    select(page, 0);
    // For Šroub the question adds two counts: its two receipts and the one invoice line. Cancel
    // leaves the item in place.
    wxTEST_DIALOG(
        command(page, ID_SKLADPAGE_DELETE),
        ExpectMessage(wxS("Opravdu smazat zásobu\nŠroub\nZB1?\n\n"
                          "Se zásobou se smažou i její skladové pohyby (2).\n"
                          "Řádky faktur, které na ni odkazují (1), zůstanou bez vazby na zásobu."),
                      wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION, wxID_CANCEL));
    EXPECT_TRUE(model->getZasoba(sroub).isValid());
    // The same question answered with OK deletes the item. Its movements go too, and the invoice
    // line stays but no longer points at it.
    wxTEST_DIALOG(
        command(page, ID_SKLADPAGE_DELETE),
        ExpectMessage(wxS("Opravdu smazat zásobu\nŠroub\nZB1?\n\n"
                          "Se zásobou se smažou i její skladové pohyby (2).\n"
                          "Řádky faktur, které na ni odkazují (1), zůstanou bez vazby na zásobu."),
                      wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION, wxID_OK));
    deliver(page);
    EXPECT_EQ(column(page, 0), std::vector<wxString>{"ZB2"});
    EXPECT_EQ(model->pohybyzasobByZasobaId(sroub).GetCount(), 0u);
    EXPECT_EQ(model->getFaPolozkyCountByZasobaId(sroub), 0);

    // An item without movements gets the plain question.
    select(page, 0);
    // Matka has no movements and no invoice lines, so the question stops after its number.
    wxTEST_DIALOG(command(page, ID_SKLADPAGE_DELETE),
                  ExpectMessage(wxS("Opravdu smazat zásobu\nMatka\nZB2?"), wxS("Dotaz"),
                                wxOK | wxCANCEL | wxICON_QUESTION, wxID_OK));
    deliver(page);
    EXPECT_EQ(page->rowCount(), 0u);
    EXPECT_FALSE(model->getZasoba(matka).isValid());
    // With the list empty, the commands that need an item or rows are disabled.
    for (int id :
         {ID_SKLADPAGE_DELETE, ID_SKLADPAGE_EXPORT, ID_SKLADPAGE_INVENTURA, ID_SKLADPAGE_FILTER})
        EXPECT_FALSE(enabled(page, id)) << id;
}

TEST_F(AssetStockTripPagesTest, StockPageSortsAndFilters) {
    // The lower-case name šroub checks how the name sort treats case.
    addZasoba("ZB1", wxS("šroub"), "");
    addZasoba("ZB2", wxS("Matka"), "");
    addZasoba("ZB3", wxS("Podložka"), "");
    sink->clear();
    auto* page = open<SkladPage>(CHANGE_ZASOBY);
    clickHeader(page, 1);
    // The sort order after these two clicks is the one the following line expects.
    clickHeader(page, 1); // name, ascending, ignoring case
    EXPECT_EQ(column(page, 1), (std::vector<wxString>{"Matka", wxS("Podložka"), wxS("šroub")}));
    // Column 1 with action index 1 and the value "ka" keeps Matka and Podložka and drops šroub.
    wxTEST_DIALOG(command(page, ID_SKLADPAGE_FILTER),
                  setup::Answer<SkladFilter>(wxID_OK, [](SkladFilter& d) {
                      d.activeBox(1)->SetValue(true);
                      d.actionChoice(1)->SetSelection(1); // contains
                      dynamic_cast<wxTextCtrl*>(d.valueControl(1))->ChangeValue("ka");
                  }));
    EXPECT_EQ(column(page, 1), (std::vector<wxString>{"Matka", wxS("Podložka")}));
    // The header of a column that has an active filter gets an asterisk.
    EXPECT_EQ(header(page, 1), wxS("Název*"));
}

TEST_F(AssetStockTripPagesTest, TripPageListsTheYearsTripsAndOffersCompensationForPrivateCars) {
    ASSERT_TRUE(model->addRidic(Ridic(1, wxS("Jan Novák"))));
    // Of the two vehicles, only Fabia is built with true in the sixth argument. The trip made with
    // it is the one that offers compensation in its menu.
    ASSERT_TRUE(model->addVozidlo(Vozidlo(1, wxS("Octavia"), "1AB2345", 1, 6.5, false, 1)));
    ASSERT_TRUE(model->addVozidlo(Vozidlo(2, wxS("Fabia"), "2CD6789", 1, 5.5, true, 1)));
    addJizda(wxDateTime(3, wxDateTime::Mar, 2026, 8), wxDateTime(3, wxDateTime::Mar, 2026, 17), 120,
             wxS("Brno - Praha, zpět"), 1);
    // A trip from 30 December 2025 to 2 January 2026 is listed. The one made entirely in March
    // 2025 is not.
    addJizda(wxDateTime(30, wxDateTime::Dec, 2025, 8), wxDateTime(2, wxDateTime::Jan, 2026, 17),
             640, wxS("Ostrava"), 2);
    addJizda(wxDateTime(3, wxDateTime::Mar, 2025, 8), wxDateTime(3, wxDateTime::Mar, 2025, 17), 10,
             wxS("Loni"), 1);
    sink->clear();
    auto* page = open<JizdaPage>(CHANGE_JIZDY);
    // Rows come in date order, so the trip that began in December comes first.
    EXPECT_EQ(column(page, 1), (std::vector<wxString>{"Ostrava", wxS("Brno - Praha, zpět")}));
    // A trip spanning several days shows its first and last date joined by a dash. A one-day trip
    // shows a single date.
    EXPECT_EQ(page->getItemText(0, 0), wxDateTime(30, wxDateTime::Dec, 2025).FormatDate() + "-" +
                                           wxDateTime(2, wxDateTime::Jan, 2026).FormatDate());
    EXPECT_EQ(page->getItemText(1, 0), wxDateTime(3, wxDateTime::Mar, 2026).FormatDate());
    EXPECT_EQ(page->getItemText(0, 3), "640");
    EXPECT_EQ(page->getItemText(0, 4), "Fabia 2CD6789");
    // Unlike the document pages, opening the trip page selects no row.
    EXPECT_EQ(page->selectedRow(), -1);

    select(page, 0);
    std::vector<wxString> menu = menuEntries(page);
    ASSERT_FALSE(menu.empty());
    // For the Fabia trip the last menu entry is the compensation. For the Octavia trip it is
    // printing.
    EXPECT_EQ(menu.back(), wxS("Spočítat náhradu za použití vozidla"));
    select(page, 1);
    EXPECT_EQ(menuEntries(page).back(), wxS("Vytisknout jízdu"));

    clickHeader(page, 3); // km, descending
    // The first click on the distance column puts 640 before 120.
    EXPECT_EQ(column(page, 3), (std::vector<wxString>{"640", "120"}));
    // Column 3 with action index 4 and the value 200 keeps only the 640 km trip.
    wxTEST_DIALOG(command(page, ID_JIZDAPAGE_FILTER),
                  setup::Answer<JizdaFilter>(wxID_OK, [](JizdaFilter& d) {
                      d.activeBox(3)->SetValue(true);
                      d.actionChoice(3)->SetSelection(4); // more than
                      dynamic_cast<wxSpinCtrl*>(d.valueControl(3))->SetValue(200);
                  }));
    EXPECT_EQ(column(page, 1), std::vector<wxString>{"Ostrava"});
    command(page, ID_JIZDAPAGE_FILTER_CLEAR);

    // After the filter is cleared the distance sort still holds, so row 0 is Ostrava. Its date
    // text is read from the page for the question.
    select(page, 0);
    wxTEST_DIALOG(command(page, ID_JIZDAPAGE_DELETE),
                  ExpectMessage(wxString::Format(wxS("Opravdu smazat jízdu\n%s\nOstrava?"),
                                                 page->getItemText(0, 0)),
                                wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION, wxID_OK));
    deliver(page);
    EXPECT_EQ(page->rowCount(), 1u);
}

} // namespace

namespace {

// A list the database cannot give is reported by the page, naming the file; the page keeps
// what it showed and the program goes on.
TEST_F(AssetStockTripPagesTest, ListThatCannotBeReadIsReported) {
    ASSERT_TRUE(model->addRidic(Ridic(1, wxS("Jan Novák"))));
    ASSERT_TRUE(model->addVozidlo(Vozidlo(1, wxS("Octavia"), "1AB2345", 1, 6.5, false, 1)));
    addJizda(wxDateTime(3, wxDateTime::Mar, 2026, 8), wxDateTime(3, wxDateTime::Mar, 2026, 17), 120,
             wxS("Brno"), 1);
    auto* page = open<JizdaPage>(CHANGE_JIZDY);
    ASSERT_EQ(page->rowCount(), 1u);
    // Renaming the table makes the next reload of the list fail.
    ASSERT_TRUE(model->tryExecuteUpdate("ALTER TABLE ridic RENAME TO ridic_stara"));
    const wxString text = wxString::Format(wxS("Seznam se nepodařilo načíst z databáze %s."),
                                           kwSettings::instance()->dbname());
    // The reload shows an error naming the database file, and the rows already shown stay on the
    // page.
    wxTEST_DIALOG(page->updateData(CHANGE_JIZDY),
                  ExpectMessage(text, wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(page->rowCount(), 1u);
    // The export command first gets a temporary file name from the file dialog, then reports the
    // same failure.
    wxTEST_DIALOG(command(page, ID_JIZDAPAGE_EXPORT),
                  wxExpectModal<wxFileDialog>(wxFileName::CreateTempFileName("kniha")),
                  ExpectMessage(text, wxS("Chyba"), wxOK | wxICON_ERROR));
}

} // namespace

namespace {

TEST_F(AssetStockTripPagesTest, AssetCommandsOpenTheAssetCard) {
    const int id =
        addMajetek("MA1", wxS("Vrtačka"), 8000, 0, 0, wxDateTime(3, wxDateTime::Mar, 2026));
    sink->clear();
    auto* page = open<MajetekPage>(CHANGE_MAJETEK);
    // Cancelling the new-asset dialog adds nothing; the page still has one row afterwards.
    wxTEST_DIALOG(command(page, ID_MAJETEKPAGE_ADD), setup::Answer<MajetekDialog>(wxID_CANCEL));
    select(page, 0);
    // Activating a row opens the card with the page as its parent.
    wxTEST_DIALOG(listEvent(page, wxEVT_LIST_ITEM_ACTIVATED, 0),
                  setup::Answer<MajetekDialog>(
                      wxID_CANCEL, [page](MajetekDialog& d) { EXPECT_EQ(d.GetParent(), page); }));
    // The copy command's record would get this id. Cancel must leave it unused.
    const int kopie = model->getLastId("majetek");
    wxTEST_DIALOG(command(page, ID_MAJETEKPAGE_COPY), setup::Answer<MajetekDialog>(wxID_CANCEL));
    EXPECT_FALSE(model->getMajetek(kopie).isValid());
    deliver(page);
    EXPECT_EQ(page->rowCount(), 1u);
    EXPECT_TRUE(model->getMajetek(id).isValid());
}

TEST_F(AssetStockTripPagesTest, StockCommandsOpenTheirDialogs) {
    // No warehouse yet: the new item asks for one first; Cancel there ends the command.
    auto* page = open<SkladPage>(CHANGE_ZASOBY);
    // With no warehouse yet, ADD opens the warehouse dialog instead of the item dialog. Cancelling
    // it creates no item.
    wxTEST_DIALOG(command(page, ID_SKLADPAGE_ADD), setup::Answer<SkladDialog>(wxID_CANCEL));
    EXPECT_EQ(model->getZasobyCount(), 0);

    const int prazdna = addZasoba("ZB1", wxS("Šroub"), "");
    const int plna = addZasoba("ZB2", wxS("Matka"), "");
    receipt(plna, 3, 2);
    sink->clear();
    // The page is reloaded by hand because the items were added after it opened.
    page->updateData(CHANGE_ZASOBY);
    // Now a warehouse exists, so ADD goes straight to the item dialog.
    wxTEST_DIALOG(command(page, ID_SKLADPAGE_ADD), setup::Answer<ZasobaDialog>(wxID_CANCEL));
    EXPECT_EQ(model->getZasobyCount(), 2);

    select(page, 0); // ZB1, nothing in stock
    // An issue from ZB1, which has no stock, stops at an information message and opens no issue
    // dialog.
    wxTEST_DIALOG(
        command(page, ID_SKLADPAGE_VYDEJKA),
        ExpectMessage(wxS("Nulová hodnota zásoby"), wxS("Informace"), wxOK | wxICON_EXCLAMATION));
    wxTEST_DIALOG(command(page, ID_SKLADPAGE_PRIJEMKA),
                  setup::Answer<PohybzasobDialog>(wxID_CANCEL, [](PohybzasobDialog& d) {
                      EXPECT_EQ(d.GetTitle(), wxS("Příjem na sklad"));
                  }));
    select(page, 1); // ZB2
    // ZB2 holds 3 units, so issuing from it opens the movement dialog with the issue title.
    wxTEST_DIALOG(command(page, ID_SKLADPAGE_VYDEJKA),
                  setup::Answer<PohybzasobDialog>(wxID_CANCEL, [](PohybzasobDialog& d) {
                      EXPECT_EQ(d.GetTitle(), wxS("Výdej ze skladu"));
                  }));
    wxTEST_DIALOG(command(page, ID_SKLADPAGE_EDIT), setup::Answer<ZasobaDialog>(wxID_CANCEL));
    const int kopie = model->getLastId("zasoba");
    // The cancelled copy must leave the id read just before it unused.
    wxTEST_DIALOG(command(page, ID_SKLADPAGE_COPY), setup::Answer<ZasobaDialog>(wxID_CANCEL));
    EXPECT_FALSE(model->getZasoba(kopie).isValid());
    wxTEST_DIALOG(command(page, ID_SKLADPAGE_INVENTURA),
                  setup::Answer<InventuraDialog>(wxID_CANCEL));
    wxTEST_DIALOG(command(page, ID_SKLADPAGE_SKLADY),
                  wxExpectDismissableModal<SkladyDialog>(wxID_CANCEL));
    deliver(page);
    EXPECT_EQ(column(page, 0), (std::vector<wxString>{"ZB1", "ZB2"}));
    EXPECT_TRUE(model->getZasoba(prazdna).isValid());
}

TEST_F(AssetStockTripPagesTest, TripCommandsOpenTheirDialogs) {
    // No vehicle yet: the new trip asks for one first; Cancel there ends the command.
    auto* page = open<JizdaPage>(CHANGE_JIZDY);
    // With no vehicle yet, ADD first asks for one. Cancelling it ends the command.
    wxTEST_DIALOG(command(page, ID_JIZDAPAGE_ADD),
                  setup::Answer<VozidloDialog>(wxID_CANCEL, [](VozidloDialog& d) {
                      EXPECT_EQ(d.GetTitle(), wxS("Zadejte vozidlo"));
                  }));

    ASSERT_TRUE(model->addRidic(Ridic(1, wxS("Jan Novák"))));
    // The single vehicle is built with true, as Fabia is in the trip-list test, and the
    // compensation command below opens its dialog.
    ASSERT_TRUE(model->addVozidlo(Vozidlo(1, wxS("Fabia"), "2CD6789", 1, 5.5, true, 1)));
    const int id = addJizda(wxDateTime(3, wxDateTime::Mar, 2026, 8),
                            wxDateTime(3, wxDateTime::Mar, 2026, 17), 120, wxS("Brno"), 1);
    sink->clear();
    // Reloaded by hand because the vehicle and trip were added after the page opened.
    page->updateData(CHANGE_JIZDY);
    wxTEST_DIALOG(command(page, ID_JIZDAPAGE_ADD), setup::Answer<JizdaDialog>(wxID_CANCEL));
    select(page, 0);
    wxTEST_DIALOG(command(page, ID_JIZDAPAGE_EDIT), setup::Answer<JizdaDialog>(wxID_CANCEL));
    const int kopie = model->getLastId("jizda");
    // The cancelled copy must leave this id unused.
    wxTEST_DIALOG(command(page, ID_JIZDAPAGE_COPY), setup::Answer<JizdaDialog>(wxID_CANCEL));
    EXPECT_FALSE(model->getJizda(kopie).isValid());
    wxTEST_DIALOG(command(page, ID_JIZDAPAGE_NAHRADA),
                  wxExpectDismissableModal<NahradaDialog>(wxID_CANCEL));
    wxTEST_DIALOG(command(page, ID_JIZDAPAGE_VOZIDLA),
                  wxExpectDismissableModal<VozidlaDialog>(wxID_CANCEL));
    deliver(page);
    EXPECT_EQ(page->rowCount(), 1u);
    EXPECT_TRUE(model->getJizda(id).isValid());
}

} // namespace
