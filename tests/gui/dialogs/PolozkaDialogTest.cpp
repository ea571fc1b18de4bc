// The line dialog on a real firm file: the VAT and total it computes, the quantities it
// refuses, what its OK writes for a plain line and for a stock line, and what a failed
// write leaves.
#include "model/ModelTest.h"

#include "gui/AmountEntry.h"
#include "gui/ExpectMessage.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "kwutils.h"
#include "support/UiDriver.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/numformatter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Made at run time, once the time zone is set.
wxDateTime datumDph() { return wxDateTime(15, wxDateTime::Mar, 2026); }
// The movement date carries a time of day, and the movement tests compare it exactly with what is
// stored.
wxDateTime datumPohybu() { return wxDateTime(15, wxDateTime::Mar, 2026, 10, 0, 0); }

class PolozkaDialogTest : public ModelTest {
protected:
    // Each test has one issued and one received invoice of 2026, both with VAT dates of 15 March.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        faktura = addFaktura(true);
        prijata = addFaktura(false);
    }

    // A bare invoice row of the year, as the invoice editor inserts it.
    int addFaktura(bool vydana) {
        // getLastId gives the id that the next insert takes. After one line is added, it is one
        // higher, as the edit test checks.
        const int id = model->getLastId("faktura");
        EXPECT_TRUE(model->addFaktura(Faktura(id, 0, "", 0.0, "", "", "", "", 1, 1, -1, -1, 1, 1,
                                              2026, vydana, true, datumDph(), datumDph(),
                                              datumDph(), datumDph(), -1, 1.0, 0),
                                      false));
        return id;
    }

    // A stock item with the sale price and VAT rate, and a receipt of the quantity dated
    // 1 March (none when pocet is 0).
    int addZasoba(double pocet, double nakup) {
        // The warehouse with id 1 is created on the first call only, so several items can share
        // it.
        if (!model->hasSklad(1)) {
            EXPECT_TRUE(model->addSklad(Sklad(1, "Sklad", "", 0)));
        }
        const int id = model->getLastId("zasoba");
        // The sale price is 121 and the rate 21, which the stock-line tests expect the dialog to
        // take over.
        EXPECT_TRUE(model->addZasoba(Zasoba(id, "Z1", wxS("Šroub"), wxS("Popis šroubu"), 0, "ks",
                                            0.0, 0.0, 1, 121.0, false, 21)));
        if (pocet > 0.0) {
            EXPECT_TRUE(model->addPohybzasob(
                Pohybzasob(model->getLastId("pohybzasob"), wxDateTime(1, wxDateTime::Mar, 2026),
                           "PR0001", pocet, nakup, true, false, -1, id, 2026, false, -1)));
        }
        return id;
    }

    // The id of the seeded rate of the year.
    int sazbaId(int sazba, int rok) {
        // The seeded rate ids are searched from 1 to 199. When none matches, the test is marked
        // failed and -1 is returned.
        for (int id = 1; id < 200; ++id) {
            const DphSazba s = model->getDphSazba(id);
            if (s.sazba() == sazba && s.rok() == rok) return id;
        }
        ADD_FAILURE() << "no rate " << sazba << " of " << rok;
        return -1;
    }

    template <class T> static T* find(wxWindow& dialog, const char* name) {
        auto* window = dynamic_cast<T*>(dialog.FindWindow(name));
        EXPECT_NE(window, nullptr) << name;
        return window;
    }
    static wxString label(wxWindow& dialog, const char* name) {
        return find<wxStaticText>(dialog, name)->GetLabel();
    }
    // Types a number as the user does: in the locale's form, followed by a key release.
    static void typeNumber(PolozkaDialog& dialog, const char* name, double value, int decimals) {
        // Style_None writes the number without grouping, and calculateValues is called directly
        // because no key release is sent.
        find<wxTextCtrl>(dialog, name)
            ->ChangeValue(
                wxNumberFormatter::ToString(value, decimals, wxNumberFormatter::Style_None));
        dialog.calculateValues();
    }
    static void selectSazba(PolozkaDialog& dialog, int sazba) {
        // Choice texts have the form "21%", so the rate is picked by its label.
        EXPECT_TRUE(
            find<wxChoice>(dialog, "sazba")->SetStringSelection(wxString::Format("%d%%", sazba)));
        dialog.calculateValues();
    }

    int faktura = -1;
    int prijata = -1;
};

} // namespace

TEST_F(PolozkaDialogTest, VatAndTotalFollowTheRateThePriceKindAndTheVatDate) {
    struct Case {
        const char* what;
        wxDateTime datumDph;
        bool bezDph;
        double dph;
        const char* dphText;
        const char* celkemText;
    };
    // Before 1 April 2019 the VAT inside 1000 is 1000 × 0.1736 = 173.60. From then on it is 1000 ×
    // 21 / 121 = 173.553..., shown as 173,55. Without VAT, 21 % of 1000 gives 210 and a total of
    // 1210.
    const Case cases[] = {
        {"price with VAT, 31 March 2019: four-place coefficient",
         wxDateTime(31, wxDateTime::Mar, 2019), false, 173.60, "173,60", "1_000,00"},
        {"price with VAT, 1 April 2019: exact share", wxDateTime(1, wxDateTime::Apr, 2019), false,
         1000.0 * 21.0 / 121.0, "173,55", "1_000,00"},
        {"price without VAT, old date", wxDateTime(31, wxDateTime::Mar, 2019), true, 210.0,
         "210,00", "1_210,00"},
        {"price without VAT, new date", datumDph(), true, 210.0, "210,00", "1_210,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The VAT date is the last constructor argument, and it picks how the VAT inside a price
        // is worked out.
        PolozkaDialog dialog(faktura, -1, nullptr, true, c.datumDph);
        find<wxCheckBox>(dialog, "bezdph")->SetValue(c.bezDph);
        selectSazba(dialog, 21);
        typeNumber(dialog, "pocet", 1.0, 3);
        typeNumber(dialog, "cenamj", 1000.0, 2);
        EXPECT_NEAR(c.dph, dialog.dph(), 1e-9);
        EXPECT_EQ(label(dialog, "dph"), grouped(c.dphText));
        EXPECT_EQ(label(dialog, "celkem"), grouped(c.celkemText));
    }
}

// The price field, the VAT and the total of a line read alike, grouped by no-break spaces
// after the decimal comma's fashion, under the C locale as under the Czech one.
TEST_F(PolozkaDialogTest, FieldsAndFiguresShowAmountsInOneForm) {
    // The same input must give the same texts under both locales.
    for (const char* locale : {"C", "cs_CZ.UTF-8"}) {
        ProcessLocale running(locale);
        ASSERT_TRUE(running.active()) << locale;
        SCOPED_TRACE(locale);
        PolozkaDialog dialog(faktura, -1, nullptr, true, datumDph());
        dialog.Show();
        find<wxTextCtrl>(dialog, "popis")->ChangeValue(wxS("Montáž"));
        find<wxCheckBox>(dialog, "bezdph")->SetValue(false);
        selectSazba(dialog, 21);
        // The numbers are typed with a decimal point and no grouping. amounts::leave then
        // reformats the fields as leaving them would.
        find<wxTextCtrl>(dialog, "pocet")->ChangeValue("12");
        find<wxTextCtrl>(dialog, "cenamj")->ChangeValue("12345.5");
        dialog.calculateValues();
        amounts::leave(find<wxTextCtrl>(dialog, "pocet"));
        amounts::leave(find<wxTextCtrl>(dialog, "cenamj"));

        // 12 × 12345.5 = 148146, a price with VAT since bezdph is off.
        EXPECT_DOUBLE_EQ(dialog.celkem(), 148146.0);
        EXPECT_EQ(find<wxTextCtrl>(dialog, "cenamj")->GetValue(), grouped("12_345,50"));
        EXPECT_EQ(find<wxTextCtrl>(dialog, "pocet")->GetValue(), "12,000");
        EXPECT_EQ(label(dialog, "celkem"), grouped("148_146,00"));
        // The VAT inside the price, about 21/121 of the total, in the same form.
        const wxString dph = label(dialog, "dph");
        EXPECT_NEAR(readBackNumber(dph), 148146.0 * 21 / 121, 1.0) << dph;
        EXPECT_NEAR(readBackNumber(dph), dialog.dph(), 0.005) << dph;
        EXPECT_EQ(dph, kwutils::czechAmount(readBackNumber(dph)));
        // The VAT is 148146 × 21 / 121 ≈ 25 711,29, which has nine characters with a no-break
        // space at index 2 between the thousands and the rest.
        EXPECT_EQ(dph.length(), 9u) << dph;
        EXPECT_EQ(dph[2], wxUniChar(0x00A0)) << dph;
        if (std::string(locale) == "cs_CZ.UTF-8") saveScreenshot(&dialog, "polozka-faktury-castky");
    }
}

TEST_F(PolozkaDialogTest, NewLineStoresWhatTheDialogShows) {
    const int id = model->getLastId("fapolozka");
    const int sazba12 = model->getDphSazbaId(12);
    PolozkaDialog dialog(faktura, -1, nullptr, true, datumDph());
    EXPECT_EQ(dialog.GetTitle(), wxS("Položka faktury"));
    // A new line starts with one piece at no price, the price without VAT, the highest rate.
    EXPECT_EQ(find<wxTextCtrl>(dialog, "pocet")->GetValue(), "1,000");
    EXPECT_TRUE(find<wxCheckBox>(dialog, "bezdph")->GetValue());
    EXPECT_EQ(find<wxChoice>(dialog, "sazba")->GetStringSelection(), "21%");

    find<wxTextCtrl>(dialog, "popis")->ChangeValue(wxS("Konzultace 'u klienta'"));
    find<wxTextCtrl>(dialog, "mj")->ChangeValue("hod");
    find<wxCheckBox>(dialog, "bezdph")->SetValue(false);
    // 2 × 56 = 112 with VAT inside at 12 %, so the VAT is 112 × 12 / 112 = 12 and the total stays
    // 112.
    selectSazba(dialog, 12);
    typeNumber(dialog, "pocet", 2.0, 3);
    typeNumber(dialog, "cenamj", 56.0, 2);
    press(dialog, wxID_OK);

    // The apostrophe in the description checks that quoted text is stored unchanged.
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    const FaPolozka p = model->getFaPolozka(id);
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(p.popis(), wxS("Konzultace 'u klienta'"));
    EXPECT_EQ(p.mj(), "hod");
    EXPECT_DOUBLE_EQ(p.pocet(), 2.0);
    EXPECT_DOUBLE_EQ(p.cenamj(), 56.0);
    EXPECT_EQ(p.sazbaid(), sazba12);
    EXPECT_NEAR(p.dph(), 112.0 * 12.0 / 112.0, 1e-9);
    EXPECT_DOUBLE_EQ(p.celkem(), 112.0);
    EXPECT_FALSE(p.bezdph());
    EXPECT_EQ(p.fakturaid(), faktura);
    EXPECT_FALSE(p.zaokrouhleni());
}

TEST_F(PolozkaDialogTest, NonPayerLineHasNoVat) {
    const int id = model->getLastId("fapolozka");
    // A non-payer's dialog has no rate, no price-kind box and no VAT label, so its total is simply
    // 3 × 12.5 = 37.5.
    PolozkaDialog dialog(faktura, -1, nullptr, false, datumDph());
    EXPECT_EQ(dialog.FindWindow("sazba"), nullptr);
    EXPECT_EQ(dialog.FindWindow("bezdph"), nullptr);
    EXPECT_EQ(dialog.FindWindow("dph"), nullptr);
    typeNumber(dialog, "pocet", 3.0, 3);
    typeNumber(dialog, "cenamj", 12.5, 2);
    EXPECT_EQ(label(dialog, "celkem"), "37,50");
    press(dialog, wxID_OK);
    const FaPolozka p = model->getFaPolozka(id);
    // Rate id 0 and zero VAT are stored for a non-payer's line.
    EXPECT_EQ(p.sazbaid(), 0);
    EXPECT_DOUBLE_EQ(p.dph(), 0.0);
    EXPECT_DOUBLE_EQ(p.celkem(), 37.5);
    EXPECT_FALSE(p.bezdph());
}

TEST_F(PolozkaDialogTest, ZeroAndNegativeQuantitiesAreRefused) {
    struct Case {
        double pocet;
        const char* message;
    };
    // Zero and the smallest negative value at three decimals, -0.001, are refused; 0.001 is then
    // accepted.
    const Case cases[] = {
        {0.0, "Počet nemůže být nulový"},
        {-1.0, "Počet nemůže být záporný"},
        {-0.001, "Počet nemůže být záporný"},
    };
    const int id = model->getLastId("fapolozka");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pocet);
        PolozkaDialog dialog(faktura, -1, nullptr, true, datumDph());
        typeNumber(dialog, "pocet", c.pocet, 3);
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxString::FromUTF8(c.message), wxS("Informace"),
                                    wxOK | wxICON_EXCLAMATION));
        // A return code of 0 means the dialog stayed open after the message.
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_FALSE(model->hasFaPolozka(id));
    }
    PolozkaDialog dialog(faktura, -1, nullptr, true, datumDph());
    typeNumber(dialog, "pocet", 0.001, 3);
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_DOUBLE_EQ(model->getFaPolozka(id).pocet(), 0.001);
}

// The quantity and the price take what the forms hold; anything longer, an exponent or
// not-a-number is refused at OK and no line is written.
TEST_F(PolozkaDialogTest, NumbersTheFormsCannotHoldAreRefusedAndNothingIsStored) {
    const int id = model->getLastId("fapolozka");
    for (const char* name : {"pocet", "cenamj"}) {
        // Each refused text is tried in both number fields. After the refusal, focus goes back to
        // the field that holds it.
        for (const wxString& typed : amounts::refused()) {
            SCOPED_TRACE(std::string(name) + " " + typed.utf8_string());
            PolozkaDialog dialog(faktura, -1, nullptr, true, datumDph());
            dialog.Show();
            find<wxTextCtrl>(dialog, "popis")->ChangeValue(wxS("Práce"));
            find<wxTextCtrl>(dialog, name)->ChangeValue(typed);
            wxTEST_DIALOG(amounts::click(dialog, wxID_OK), amounts::refusal(typed));
            EXPECT_EQ(dialog.GetReturnCode(), 0);
            EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(name));
            EXPECT_FALSE(model->hasFaPolozka(id));
        }
    }
    PolozkaDialog dialog(faktura, -1, nullptr, false, datumDph());
    dialog.Show();
    find<wxTextCtrl>(dialog, "pocet")->ChangeValue("1");
    // This is the largest price the test expects to be stored: thirteen integer digits with two
    // decimals.
    find<wxTextCtrl>(dialog, "cenamj")->ChangeValue("9 999 999 999 999,99");
    amounts::click(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_DOUBLE_EQ(model->getFaPolozka(id).cenamj(), 9999999999999.99);
}

TEST_F(PolozkaDialogTest, PastedNumbersAreStoredWithTheirOwnVatAndTotal) {
    // A paste with the mouse changes the field without a key release.
    const int id = model->getLastId("fapolozka");
    PolozkaDialog dialog(faktura, -1, nullptr, true, datumDph());
    selectSazba(dialog, 21);
    // Only the field changes, with no calculateValues call. OK still works out 100 without VAT at
    // 21 %, giving 21 VAT and a total of 121.
    find<wxTextCtrl>(dialog, "cenamj")
        ->ChangeValue(wxNumberFormatter::ToString(100.0, 2, wxNumberFormatter::Style_None));
    press(dialog, wxID_OK);
    const FaPolozka p = model->getFaPolozka(id);
    EXPECT_DOUBLE_EQ(p.cenamj(), 100.0);
    EXPECT_DOUBLE_EQ(p.dph(), 21.0);
    EXPECT_DOUBLE_EQ(p.celkem(), 121.0);
}

TEST_F(PolozkaDialogTest, EditedLineIsShownAndStoredUnderItsId) {
    const int sazba12 = model->getDphSazbaId(12);
    const int id = model->getLastId("fapolozka");
    // The stored line is 4 × 25 = 100 without VAT at 12 %, a total of 112.
    ASSERT_TRUE(model->addFaPolozka(FaPolozka(id, wxS("Starý popis"), "ks", 4.0, 25.0, sazba12,
                                              12.0, 112.0, true, faktura, -1, -1, false)));
    {
        // Without an invoice id, this constructor opens the line with the given id for editing.
        PolozkaDialog dialog(nullptr, id, true, datumPohybu(), datumDph());
        EXPECT_EQ(find<wxTextCtrl>(dialog, "popis")->GetValue(), wxS("Starý popis"));
        EXPECT_EQ(find<wxTextCtrl>(dialog, "mj")->GetValue(), "ks");
        EXPECT_DOUBLE_EQ(dialog.pocet(), 4.0);
        EXPECT_DOUBLE_EQ(dialog.cenamj(), 25.0);
        EXPECT_EQ(find<wxChoice>(dialog, "sazba")->GetStringSelection(), "12%");
        EXPECT_EQ(label(dialog, "celkem"), "112,00");
        // 5 × 25 = 125 plus 12 % gives 140.
        typeNumber(dialog, "pocet", 5.0, 3);
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    const FaPolozka p = model->getFaPolozka(id);
    EXPECT_DOUBLE_EQ(p.pocet(), 5.0);
    EXPECT_DOUBLE_EQ(p.celkem(), 140.0);
    EXPECT_EQ(p.fakturaid(), faktura);
    // The last id has not moved, so the edit updated the row and did not insert a new one.
    EXPECT_EQ(model->getLastId("fapolozka"), id + 1);

    // A rate of another year is not offered: the highest rate of this one takes its place.
    const int sazba19 = sazbaId(19, 2005);
    ASSERT_TRUE(model->editFaPolozka(
        FaPolozka(id, "x", "ks", 1.0, 100.0, sazba19, 19.0, 119.0, true, faktura, -1, -1, false)));
    PolozkaDialog dialog(nullptr, id, true, datumPohybu(), datumDph());
    EXPECT_EQ(find<wxChoice>(dialog, "sazba")->GetStringSelection(), "21%");
    press(dialog, wxID_OK);
    EXPECT_EQ(model->getFaPolozka(id).sazbaid(), model->getDphSazbaId(21));
    EXPECT_DOUBLE_EQ(model->getFaPolozka(id).celkem(), 121.0);
}

TEST_F(PolozkaDialogTest, LineOfAReceivableCarriesItsTitle) {
    const int zavpoh = model->getLastId("zavpoh");
    ASSERT_TRUE(
        model->addZavPoh(ZavPoh(zavpoh, 0, "", 0.0, "", "", 1, -1, -1, 1, 1, 2026, false, false,
                                datumDph(), datumDph(), datumDph(), datumDph(), -1, 1.0, 0),
                         false));
    // The invoice id -1 makes this a receivable's line; it is stored with fakturaid 0 and the
    // receivable's id.
    PolozkaDialog dialog(-1, zavpoh, nullptr, false, datumDph());
    EXPECT_EQ(dialog.GetTitle(), wxS("Položka závazku/pohledávky"));
    const int id = model->getLastId("fapolozka");
    typeNumber(dialog, "cenamj", 10.0, 2);
    press(dialog, wxID_OK);
    EXPECT_EQ(model->getFaPolozka(id).zavpohid(), zavpoh);
    EXPECT_EQ(model->getFaPolozka(id).fakturaid(), 0);
}

TEST_F(PolozkaDialogTest, FailedWriteTellsTheUserAndStaysOpen) {
    // The trigger aborts every insert into the line table, so saving fails in the database itself.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE INSERT ON fapolozka BEGIN SELECT RAISE(ABORT, 'x'); END"));
    const int id = model->getLastId("fapolozka");
    PolozkaDialog dialog(faktura, -1, nullptr, true, datumDph());
    typeNumber(dialog, "cenamj", 10.0, 2);
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Položku se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    // The dialog stays open after the error message, and no line row exists.
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_FALSE(model->hasFaPolozka(id));
}

TEST_F(PolozkaDialogTest, NewStockLineTakesTheItemAndWritesItsMovement) {
    struct Case {
        const char* what;
        bool vydana;
        double cena;
        bool prijemka;
        double cenaPohybu;
        const char* rada;
    };
    // Five pieces are on stock, received at 80 each.
    const int zasoba = addZasoba(5.0, 80.0);
    const Case cases[] = {
        // An issue is valued by the stock itself; a receipt at the price without VAT, the
        // VAT taken out as the line's VAT is: by the exact share for a VAT date of 2026.
        {"issued invoice", true, 121.0, false, 0.0, "VY"},
        {"received invoice", false, 80.0, true, 80.0 * 100.0 / 121.0, "PR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int doklad = c.vydana ? faktura : prijata;
        // The next number of the series is read before OK, to check that the movement takes it and
        // that the series then moves on.
        const wxString cislo = model->getCisloDokladu(c.rada);
        const int pohyb = model->getLastId("pohybzasob");
        const int id = model->getLastId("fapolozka");
        // Given a stock item, the dialog is filled from the item: its name, unit and price, one
        // piece and the 21 % rate.
        PolozkaDialog dialog(zasoba, nullptr, doklad, true, datumPohybu(), datumDph());
        EXPECT_EQ(dialog.GetTitle(), wxS("Položka faktury"));
        EXPECT_EQ(find<wxTextCtrl>(dialog, "popis")->GetValue(), wxS("Šroub"));
        EXPECT_EQ(find<wxTextCtrl>(dialog, "mj")->GetValue(), "ks");
        EXPECT_DOUBLE_EQ(dialog.cenamj(), c.cena);
        EXPECT_DOUBLE_EQ(dialog.pocet(), 1.0);
        EXPECT_FALSE(find<wxCheckBox>(dialog, "bezdph")->GetValue());
        EXPECT_EQ(find<wxChoice>(dialog, "sazba")->GetStringSelection(), "21%");
        typeNumber(dialog, "pocet", 2.0, 3);
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);

        const FaPolozka p = model->getFaPolozka(id);
        EXPECT_EQ(p.zasobaid(), zasoba);
        EXPECT_EQ(p.fakturaid(), doklad);
        const Pohybzasob m = model->getPohybzasobByFaktura(zasoba, doklad);
        ASSERT_TRUE(m.isValid());
        EXPECT_EQ(m.id(), pohyb);
        EXPECT_EQ(m.cislo(), cislo);
        EXPECT_DOUBLE_EQ(m.pocet(), 2.0);
        EXPECT_NEAR(m.cenamj(), c.cenaPohybu, 1e-9);
        EXPECT_EQ(m.prijemka(), c.prijemka);
        EXPECT_EQ(m.datum(), datumPohybu());
        EXPECT_NE(model->getCisloDokladu(c.rada), cislo);

        // One movement per item and invoice: a second stock line is refused without a write.
        PolozkaDialog again(zasoba, nullptr, doklad, true, datumPohybu(), datumDph());
        wxTEST_DIALOG(press(again, wxID_OK),
                      ExpectMessage(wxS("Položku nelze přidat, faktura už obsahuje položku pro "
                                        "vybranou zásobu"),
                                    wxS("Informace"), wxOK | wxICON_EXCLAMATION));
        EXPECT_EQ(again.GetReturnCode(), wxID_OK);
        EXPECT_FALSE(model->hasFaPolozka(id + 1));
    }
}

TEST_F(PolozkaDialogTest, StockIssueCannotExceedTheLevel) {
    const int zasoba = addZasoba(5.0, 80.0);
    const int id = model->getLastId("fapolozka");
    {
        PolozkaDialog dialog(zasoba, nullptr, faktura, true, datumPohybu(), datumDph());
        // 5.001 is one thousandth over the five pieces on stock, so the issue is refused and
        // neither a line nor a movement is written.
        typeNumber(dialog, "pocet", 5.001, 3);
        wxTEST_DIALOG(
            press(dialog, wxID_OK),
            ExpectMessage(wxS("Stav zásoby 5,000 na skladě je nižší než požadovaný výdej 5,001"),
                          wxS("Informace"), wxOK | wxICON_EXCLAMATION));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_FALSE(model->hasFaPolozka(id));
        EXPECT_FALSE(model->getPohybzasobByFaktura(zasoba, faktura).isValid());
        // The same open dialog accepts exactly the level.
        typeNumber(dialog, "pocet", 5.0, 3);
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    // Editing the line: its own stored issue is on stock again, so 5 stays the limit.
    PolozkaDialog dialog(nullptr, id, true, datumPohybu(), datumDph());
    typeNumber(dialog, "pocet", 4.0, 3);
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_DOUBLE_EQ(model->getPohybzasobByFaktura(zasoba, faktura).pocet(), 4.0);
    EXPECT_DOUBLE_EQ(model->getFaPolozka(id).pocet(), 4.0);

    // A received invoice takes any quantity.
    PolozkaDialog prijem(zasoba, nullptr, prijata, true, datumPohybu(), datumDph());
    typeNumber(prijem, "pocet", 1000.0, 3);
    press(prijem, wxID_OK);
    EXPECT_EQ(prijem.GetReturnCode(), wxID_OK);
}

TEST_F(PolozkaDialogTest, StockLineWithoutItsMovementIsNotChanged) {
    const int zasoba = addZasoba(5.0, 80.0);
    const int id = model->getLastId("fapolozka");
    // The stock line is stored without a movement, so the edit's OK brings a message and the
    // stored quantity stays 1.
    ASSERT_TRUE(model->addFaPolozka(
        FaPolozka(id, "x", "ks", 1.0, 121.0, 0, 0.0, 121.0, false, faktura, -1, zasoba, false)));
    PolozkaDialog dialog(nullptr, id, true, datumPohybu(), datumDph());
    typeNumber(dialog, "pocet", 2.0, 3);
    wxTEST_DIALOG(
        press(dialog, wxID_OK),
        ExpectMessage(wxS("Položku nelze přidat"), wxS("Informace"), wxOK | wxICON_EXCLAMATION));
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_DOUBLE_EQ(model->getFaPolozka(id).pocet(), 1.0);
}

TEST_F(PolozkaDialogTest, StockLineThatCannotBeWrittenLeavesItsMovementAsItWas) {
    const int zasoba = addZasoba(5.0, 80.0);
    const int id = model->getLastId("fapolozka");
    {
        const wxString cislo = model->getCisloDokladu("VY");
        // With inserts refused, the movement and the series number must both stay as they were.
        ASSERT_TRUE(model->tryExecuteUpdate("CREATE TRIGGER refuse BEFORE INSERT ON fapolozka "
                                            "BEGIN SELECT RAISE(ABORT, 'x'); END"));
        PolozkaDialog dialog(zasoba, nullptr, faktura, true, datumPohybu(), datumDph());
        wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Položku se nepodařilo uložit."),
                                                            wxS("Chyba"), wxOK | wxICON_ERROR));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_FALSE(model->getPohybzasobByFaktura(zasoba, faktura).isValid());
        EXPECT_EQ(model->getCisloDokladu("VY"), cislo);
        // After the trigger is dropped, the same dialog saves, writing one piece with its
        // movement.
        ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    // Now updates are refused, and an edit to 3 must leave both the line and its movement at 1.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE UPDATE ON fapolozka BEGIN SELECT RAISE(ABORT, 'x'); END"));
    PolozkaDialog dialog(nullptr, id, true, datumPohybu(), datumDph());
    typeNumber(dialog, "pocet", 3.0, 3);
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Položku se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_DOUBLE_EQ(model->getPohybzasobByFaktura(zasoba, faktura).pocet(), 1.0);
    EXPECT_DOUBLE_EQ(model->getFaPolozka(id).pocet(), 1.0);
}

TEST_F(PolozkaDialogTest, StockLineWhoseSeriesCannotAdvanceLeavesNeitherLineNorMovement) {
    const int zasoba = addZasoba(5.0, 80.0);
    const int id = model->getLastId("fapolozka");
    const wxString cislo = model->getCisloDokladu("VY");
    // The series table refuses updates, so taking a number fails. Then no line and no movement are
    // written, and the stock level stays 5.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE UPDATE ON rada BEGIN SELECT RAISE(ABORT, 'x'); END"));
    PolozkaDialog dialog(zasoba, nullptr, faktura, true, datumPohybu(), datumDph());
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Položku se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_FALSE(model->hasFaPolozka(id));
    EXPECT_FALSE(model->getPohybzasobByFaktura(zasoba, faktura).isValid());
    EXPECT_DOUBLE_EQ(model->getZasoba(zasoba).pocet(), 5.0);
    EXPECT_EQ(model->getCisloDokladu("VY"), cislo);
}

// The level is a sum of typed decimals: 0.7 + 0.1 comes out a hair below 0.8, which the
// line dialog takes as the invoice's OK does.
TEST_F(PolozkaDialogTest, StockIssueOfTheWholeLevelPassesWhateverTheSumsRounding) {
    const int zasoba = addZasoba(0.7, 80.0);
    ASSERT_TRUE(model->addPohybzasob(Pohybzasob(model->getLastId("pohybzasob"),
                                                wxDateTime(2, wxDateTime::Mar, 2026), "PR0002", 0.1,
                                                80.0, true, false, -1, zasoba, 2026, false, -1)));
    // 0.7 + 0.1 in double arithmetic is slightly below 0.8, which this assertion confirms first.
    ASSERT_LT(model->stavZasobyToDate(zasoba, datumPohybu()), 0.8);
    PolozkaDialog dialog(zasoba, nullptr, faktura, true, datumPohybu(), datumDph());
    // Issuing exactly 0.8 still passes and is stored as 0.8.
    typeNumber(dialog, "pocet", 0.8, 3);
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_DOUBLE_EQ(model->getPohybzasobByFaktura(zasoba, faktura).pocet(), 0.8);
}

// A rate that is gone by the time of OK (deleted in the code lists meanwhile) is named in a
// message; nothing is written.
TEST_F(PolozkaDialogTest, ReceiptAtARateThatNoLongerExistsIsRefused) {
    // No receipt is written for this item, so the test is only about the rate.
    const int zasoba = addZasoba(0.0, 80.0);
    PolozkaDialog dialog(zasoba, nullptr, prijata, true, datumPohybu(), datumDph());
    ASSERT_FALSE(find<wxCheckBox>(dialog, "bezdph")->GetValue());
    // The 21 % rate is deleted while the dialog is open with it selected, so OK finds the rate
    // gone, shows a message and stays open.
    ASSERT_TRUE(model->tryExecuteUpdate(
        wxString::Format("DELETE FROM dphsazba WHERE id=%d", model->getDphSazbaId(21))));
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(wxS("Vybraná sazba DPH už neexistuje, vyberte jinou."),
                                wxS("Informace"), wxOK));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_FALSE(model->getPohybzasobByFaktura(zasoba, prijata).isValid());
}
