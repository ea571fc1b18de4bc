// The payment dialog on a real firm file: what a payment writes (one entry, or the base and
// VAT entries of a VAT payer's document), the series it takes, what it refuses before it
// writes anything, the rates of a foreign currency, and a write that fails.
#include "gui/dialogs/PaymentFixture.h"

#include "gui/AmountEntry.h"
#include "gui/ExpectMessage.h"
#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/PokladnyDialog.h"

#include <wx/bmpbuttn.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Builds the expected exclamation box that each validation refusal here shows: the given text, the
// title "Informace" and a lone OK button, all of which must match exactly.
ExpectMessage refusal(const wxString& text) {
    return ExpectMessage(text, wxS("Informace"), wxOK | wxICON_EXCLAMATION);
}

// A list the dialog opens to pick from, closed without a choice.
template <class D> class Dismiss : public wxExpectModalBase<D, Dismiss<D>> {
protected:
    // Checks that the opened picker carries the "&Vybrat" OK button, then answers Cancel so the
    // payment dialog continues without a choice.
    int OnInvoked(D* dialog) const override {
        EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel(), "&Vybrat");
        return wxID_CANCEL;
    }
};

class UhradaDialogTest : public PaymentFixture {
protected:
    // Looks a pre-posting up by its abbreviation so the expected VAT entries compare ids against
    // the firm file's own rows.
    int predkontace(const char* zkratka) { return model->getPredkontaceIdByZkratka(zkratka); }

    // Checks one journal entry of a payment against what the rows of the table say.
    void expectDenik(const Denik& d, const wxString& cislo, const wxString& popis, double castka,
                     double castkacizi, double kurz, int predkontaceid, int pokladnaid, int bankaid,
                     int vypis, int pausal, const wxString& reference) {
        EXPECT_EQ(d.cislo(), cislo);
        EXPECT_EQ(d.popis(), popis);
        EXPECT_DOUBLE_EQ(d.castka(), castka);
        EXPECT_DOUBLE_EQ(d.castkacizi(), castkacizi);
        EXPECT_DOUBLE_EQ(d.kurz(), kurz);
        EXPECT_EQ(d.predkontaceid(), predkontaceid);
        EXPECT_EQ(d.pokladnaid(), pokladnaid);
        EXPECT_EQ(d.bankaid(), bankaid);
        EXPECT_EQ(d.vypis(), vypis);
        EXPECT_EQ(d.pausal(), pausal);
        EXPECT_EQ(d.reference(), reference);
        // Every caller pays on the dialog's default day, 15 June 2026, so date and year are fixed
        // here; the test that changes the date checks its row directly instead.
        EXPECT_EQ(d.datum(), wxDateTime(15, wxDateTime::Jun, 2026));
        EXPECT_EQ(d.obdobirok(), 2026);
    }
};

} // namespace

// ---- paying a VAT payer's invoice -----------------------------------------------------------

TEST_F(UhradaDialogTest, VatInvoicePaidInTwoPartsIsSplitIntoBaseAndVatAndEndsPaid) {
    const int id = addFaktura({"FV0001", 1210.0}, true);
    // One VAT line of 210 on the 1210 total leaves a base of 1000 for the split of each payment.
    addLine(id, -1, 210.0, 1210.0);

    {
        // Opens with defaults: the register preselected by its name POK1, the statement number
        // hidden because only an account uses it, and the amount prefilled with all that is due.
        UhradaDialog dialog(nullptr, model->getFaktura(id));
        EXPECT_EQ(dialog.GetTitle(), wxS("Úhrada faktury"));
        EXPECT_TRUE(dialog.pokladnou());
        EXPECT_EQ(label(dialog, "nazevLabel"), wxS("Pokladna"));
        EXPECT_EQ(nazev(dialog)->GetValue(), "POK1");
        EXPECT_FALSE(vypis(dialog)->IsShown());
        EXPECT_DOUBLE_EQ(dialog.zbyva(), 1210.0);
        EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_CASTKA), 1210.0);
        pay(dialog, 500.0);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    kwDenikArray rows = paidFaktura(id);
    // The expected numbers follow 500 × 1000 / 1210 = 413.223…, kept as 413.22 for the base, and
    // 500 − 413.22 = 86.78 for VAT; the entries take consecutive PP numbers.
    ASSERT_EQ(rows.GetCount(), 2u);
    // The shares are whole haléře; the VAT share takes what the base leaves.
    expectDenik(rows[0], "PP0001", wxS("Úhrada faktury vydané FV0001"), 413.22, 413.22, 1.0, 1, 1,
                0, -1, 0, "FV0001");
    expectDenik(rows[1], "PP0002", wxS("DPH příjem"), 86.78, 86.78, 1.0, predkontace("P102"), 1, 0,
                -1, 0, "FV0001");
    EXPECT_DOUBLE_EQ(model->uhrazenoByFakturaId(id), 500.0);
    // The series counter holds the next free number: the two entries took PP0001 and PP0002, so 3
    // is next.
    EXPECT_EQ(model->getRadaCislo("PP"), 3);
    EXPECT_FALSE(model->isFakturaUhrazena(id));
    // One register change and one issued-invoice change per written entry, so two of each for the
    // two entries.
    const std::vector<int> codes = sink->updates();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CHANGE_POKLADNA), 2);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CHANGE_FAKTURY_VYDANE), 2);

    {
        UhradaDialog dialog(nullptr, model->getFaktura(id));
        // What is due is the total less what was paid, 1210 − 500 = 710, and the amount box offers
        // exactly that.
        EXPECT_DOUBLE_EQ(dialog.zbyva(), 710.0);
        EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_CASTKA), 710.0);
        // Confirming without typing pays the prefilled 710, which splits as 710 × 1000 / 1210 =
        // 586.776… → 586.78 base and 710 − 586.78 = 123.22 VAT.
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    rows = paidFaktura(id);
    ASSERT_EQ(rows.GetCount(), 4u);
    EXPECT_EQ(rows[2].cislo(), "PP0003");
    EXPECT_DOUBLE_EQ(rows[2].castka(), 586.78);
    EXPECT_EQ(rows[3].cislo(), "PP0004");
    EXPECT_DOUBLE_EQ(rows[3].castka(), 123.22);
    // The VAT shares 86.78 and 123.22 add back to the invoice's 210, so rounding each payment
    // leaves no haléř behind.
    EXPECT_NEAR(rows[1].castka() + rows[3].castka(), 210.0, 1e-9);
    EXPECT_NEAR(model->uhrazenoByFakturaId(id), 1210.0, 1e-9);
    EXPECT_TRUE(model->isFakturaUhrazena(id));
    EXPECT_DOUBLE_EQ(model->zbyvaUhraditFaktura(id), 0.0);
}

TEST_F(UhradaDialogTest, PartsThatDoNotDivideEvenlyStillReachPaid) {
    // 100 in three parts: every share is rounded, and the last part pays what is left.
    const int id = addFaktura({"FV0002", 100.0}, true);
    // A total of 100 holding 17.36 VAT gives shares that never come out even, so every part needs
    // rounding.
    addLine(id, -1, 17.36, 100.0);
    for (double castka : {33.33, 33.33}) {
        UhradaDialog dialog(nullptr, model->getFaktura(id));
        pay(dialog, castka);
        ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    EXPECT_FALSE(model->isFakturaUhrazena(id));
    UhradaDialog dialog(nullptr, model->getFaktura(id));
    // Two payments of 33.33 leave 100 − 66.66 = 33.34, which the dialog offers as the last
    // payment.
    EXPECT_DOUBLE_EQ(dialog.zbyva(), 33.34);
    press(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_TRUE(model->isFakturaUhrazena(id));
    const kwDenikArray rows = paidFaktura(id);
    ASSERT_EQ(rows.GetCount(), 6u);
    double sum = 0;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        sum += rows[i].castka();
        // Each share must be a whole number of haléře: times 100 it must lie within 1e-6 of an
        // integer.
        EXPECT_NEAR(rows[i].castka() * 100, std::round(rows[i].castka() * 100), 1e-6)
            << rows[i].castka();
    }
    // Six entries, a base and a VAT entry per payment, still add up to exactly the total despite
    // the rounding.
    EXPECT_NEAR(sum, 100.0, 1e-9);
}

// ---- kinds of documents ---------------------------------------------------------------------

TEST_F(UhradaDialogTest, SeriesTextsAndPrePostingsFollowTheKindOfDocument) {
    // One case per kind of document: its book, its side, whether the firm pays VAT, the VAT it
    // carries, how it is paid, and what the dialog must show and write; a null popisDph means only
    // a base entry is expected.
    struct Case {
        const char* what;
        bool faktura;
        bool prijem;
        bool platce;
        double dph;
        int uhradaid;
        const char* title;
        const char* rada;
        const char* popis;
        const char* popisDph;
        const char* predkontaceDph;
        int change;
    };
    const Case cases[] = {
        {"received invoice in cash", true, false, true, 21.0, HOTOVE, "Úhrada faktury", "PV",
         "Úhrada faktury přijaté %s", "DPH výdaj", "V102", CHANGE_FAKTURY_PRIJATE},
        {"issued invoice by transfer", true, true, true, 21.0, PREVODEM, "Úhrada faktury", "BP",
         "Úhrada faktury vydané %s", "DPH příjem", "P102", CHANGE_FAKTURY_VYDANE},
        {"liability by transfer", false, false, true, 21.0, PREVODEM, "Úhrada závazku", "BV",
         "Úhrada závazku %s", "DPH výdaj", "V102", CHANGE_ZAVAZKY},
        {"receivable in cash", false, true, true, 21.0, HOTOVE, "Úhrada pohledávky", "PP",
         "Úhrada pohledávky %s", "DPH příjem", "P102", CHANGE_POHLEDAVKY},
        {"VAT payer's document without VAT", true, true, true, 0.0, HOTOVE, "Úhrada faktury", "PP",
         "Úhrada faktury vydané %s", nullptr, nullptr, CHANGE_FAKTURY_VYDANE},
        {"non-payer's document with VAT lines", false, false, false, 21.0, PREVODEM,
         "Úhrada závazku", "BV", "Úhrada závazku %s", nullptr, nullptr, CHANGE_ZAVAZKY},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each document gets its own number containing an apostrophe and the same total of 121;
        // the number must reappear unchanged in the description and the reference.
        Doklad doklad{wxString::Format("D'%d", ++n), 121.0, c.platce, c.uhradaid};
        const int id = c.faktura ? addFaktura(doklad, c.prijem) : addZavPoh(doklad, !c.prijem);
        // The VAT line hangs on the invoice or on the liability or receivable, whichever was
        // created; the unused id is -1.
        if (c.dph != 0.0) addLine(c.faktura ? id : -1, c.faktura ? -1 : id, c.dph, 121.0);
        const bool banka = c.uhradaid == PREVODEM;
        // The series number is read before paying, so the expected entry numbers follow from it
        // whatever earlier cases took.
        const int cislo = model->getRadaCislo(c.rada);
        std::unique_ptr<UhradaDialog> dialog(c.faktura
                                                 ? new UhradaDialog(nullptr, model->getFaktura(id))
                                                 : new UhradaDialog(nullptr, model->getZavPoh(id)));
        EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8(c.title));
        EXPECT_EQ(nazev(*dialog)->GetValue(), banka ? "BU1" : "POK1");
        EXPECT_EQ(vypis(*dialog)->IsShown(), banka);
        // Only a bank payment has a statement number; 7 is then expected on every entry, while
        // cash entries carry -1.
        if (banka) vypis(*dialog)->SetValue(7);
        // Notifications from creating the document are dropped so only the payment's own are
        // counted below.
        sink->clear();
        pay(*dialog, 60.5);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        dialog.reset();

        const kwDenikArray rows = c.faktura ? paidFaktura(id) : paidZavPoh(id);
        // 60.5 of a 121 document with 21 VAT splits as 60.5 × 100 / 121 = 50 base and 10.5 VAT;
        // when no VAT entry is expected the whole 60.5 is base.
        const double zaklad = c.popisDph ? 50.0 : 60.5;
        ASSERT_EQ(rows.GetCount(), c.popisDph ? 2u : 1u);
        // The base entry takes the number read before paying and the VAT entry the next one;
        // receipts use pre-posting 1 and expenses 4, and cash sets register id 1 while a transfer
        // sets account id 1.
        expectDenik(rows[0], wxString::Format("%s%04d", c.rada, cislo),
                    wxString::Format(wxString::FromUTF8(c.popis), doklad.cislo), zaklad, zaklad,
                    1.0, c.prijem ? 1 : 4, banka ? 0 : 1, banka ? 1 : 0, banka ? 7 : -1, 0,
                    doklad.cislo);
        if (c.popisDph)
            expectDenik(rows[1], wxString::Format("%s%04d", c.rada, cislo + 1),
                        wxString::FromUTF8(c.popisDph), 10.5, 10.5, 1.0,
                        predkontace(c.predkontaceDph), banka ? 0 : 1, banka ? 1 : 0, banka ? 7 : -1,
                        0, doklad.cislo);
        EXPECT_NEAR(c.faktura ? model->uhrazenoByFakturaId(id) : model->uhrazenoByZavpohId(id),
                    60.5, 1e-9);
        const std::vector<int> codes = sink->updates();
        // Both the register or account and the document's own kind are notified once per written
        // entry.
        EXPECT_EQ(std::count(codes.begin(), codes.end(), banka ? CHANGE_BANKA : CHANGE_POKLADNA),
                  static_cast<long>(rows.GetCount()));
        EXPECT_EQ(std::count(codes.begin(), codes.end(), c.change),
                  static_cast<long>(rows.GetCount()));
    }
}

// ---- foreign currency -----------------------------------------------------------------------

TEST_F(UhradaDialogTest, EuroInvoiceIsPaidAtTheRateOfThePaymentDay) {
    // Only a rate for 1 June exists and the payment day is 15 June, so that earlier rate is the
    // one offered.
    addKurz(wxDateTime(1, wxDateTime::Jun, 2026), 25.0);
    Doklad doklad{"FV-EUR", 121.0, true, PREVODEM, EUR};
    const int id = addFaktura(doklad, true);
    addLine(id, -1, 21.0, 121.0);

    UhradaDialog dialog(nullptr, model->getFaktura(id));
    EXPECT_TRUE(byId<wxWindow>(dialog, ID_UH_KURZ)->IsShown());
    EXPECT_TRUE(byId<wxWindow>(dialog, ID_UH_CASTKACIZI)->IsShown());
    EXPECT_EQ(label(dialog, "castkaciziLabel"), wxS("Částka v EUR"));
    EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_KURZ), 25.0);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_CASTKACIZI), 121.0);
    // 121 EUR at rate 25 gives 3025 crowns in the amount box.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_CASTKA), 3025.0);
    // No rate of exactly the 15th is stored, so it can be downloaded.
    EXPECT_TRUE(byId<wxBitmapButton>(dialog, ID_UH_KURZDOWNLOAD)->IsEnabled());

    // Typing the foreign amount recomputes the crowns: 60.5 × 25 = 1512.5.
    type(dialog, ID_UH_CASTKACIZI, 60.5);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_CASTKA), 1512.5);
    vypis(dialog)->SetValue(4);
    press(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);

    const kwDenikArray rows = paidFaktura(id);
    ASSERT_EQ(rows.GetCount(), 2u);
    // Each entry holds both currencies at rate 25: 60.5 EUR splits into 50 base and 10.5 VAT, that
    // is 1250 and 262.5 crowns, with account 1 and statement 4 as set.
    expectDenik(rows[0], "BP0001", wxS("Úhrada faktury vydané FV-EUR"), 1250.0, 50.0, 25.0, 1, 0, 1,
                4, 0, "FV-EUR");
    expectDenik(rows[1], "BP0002", wxS("DPH příjem"), 262.5, 10.5, 25.0, predkontace("P102"), 0, 1,
                4, 0, "FV-EUR");
    EXPECT_EQ(rows[0].menaid(), EUR);
    EXPECT_NEAR(model->uhrazenoByFakturaId(id), 60.5, 1e-9);
}

TEST_F(UhradaDialogTest, ChangingTheDateTakesItsRateAndRecomputesTheCrowns) {
    addKurz(wxDateTime(1, wxDateTime::Jun, 2026), 25.0);
    addKurz(wxDateTime(10, wxDateTime::Jun, 2026), 26.0);
    // A non-payer's received invoice of 100 EUR, so a single entry is expected and there is no VAT
    // split.
    const int id = addFaktura({"FV-EUR", 100.0, false, PREVODEM, EUR}, false);

    UhradaDialog dialog(nullptr, model->getFaktura(id));
    // With rates on 1 and 10 June, the payment day of 15 June takes the later one, 26, giving 100
    // × 26 = 2600 crowns.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_KURZ), 26.0);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_CASTKA), 2600.0);

    // Moving the date back to 1 June picks that day's rate and recomputes 100 × 25 = 2500.
    changeDatum(dialog, wxDateTime(1, wxDateTime::Jun, 2026));
    EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_KURZ), 25.0);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_CASTKA), 2500.0);
    // A rate of exactly that day is stored: nothing to download.
    EXPECT_FALSE(byId<wxBitmapButton>(dialog, ID_UH_KURZDOWNLOAD)->IsEnabled());

    press(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    const kwDenikArray rows = paidFaktura(id);
    ASSERT_EQ(rows.GetCount(), 1u);
    // The entry is dated by the picker, not by the application date.
    EXPECT_EQ(rows[0].datum(), wxDateTime(1, wxDateTime::Jun, 2026));
    EXPECT_DOUBLE_EQ(rows[0].kurz(), 25.0);
    EXPECT_DOUBLE_EQ(rows[0].castka(), 2500.0);
    EXPECT_DOUBLE_EQ(rows[0].castkacizi(), 100.0);
    EXPECT_EQ(rows[0].popis(), wxS("Úhrada faktury přijaté FV-EUR"));
}

TEST_F(UhradaDialogTest, ForeignPaymentWithoutARateIsRefused) {
    const int id = addFaktura({"FV-EUR", 100.0, false, PREVODEM, EUR}, true);
    UhradaDialog dialog(nullptr, model->getFaktura(id));
    // With no rate stored at all, both the rate and the crown amount start at zero.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_KURZ), 0.0);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_CASTKA), 0.0);

    // Confirming with a zero rate is refused with a message naming the currency, and the dialog
    // stays open with return code 0.
    wxTEST_DIALOG(press(dialog, wxID_OK), refusal(wxS("Zadejte kurz měny EUR")));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    // The last journal id staying at 1 is how these tests confirm that no entry was inserted.
    EXPECT_EQ(model->getLastId("denik"), 1);

    // A rate typed by the user is taken.
    type(dialog, ID_UH_KURZ, 24.5, 6);
    // A typed rate of 24.5 recomputes 100 EUR into 2450 crowns and is written as the entry's rate.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_UH_CASTKA), 2450.0);
    press(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    const kwDenikArray rows = paidFaktura(id);
    ASSERT_EQ(rows.GetCount(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].castka(), 2450.0);
    EXPECT_DOUBLE_EQ(rows[0].kurz(), 24.5);
}

TEST_F(UhradaDialogTest, CrownDocumentHidesTheRateAndWritesRateOne) {
    const int id = addZavPoh({"ZA-1", 800.0, false, PREVODEM}, true);
    UhradaDialog dialog(nullptr, model->getZavPoh(id));
    // A crown document shows neither the rate, its download button, the foreign amount nor that
    // amount's label.
    for (int field : {ID_UH_KURZ, ID_UH_KURZDOWNLOAD, ID_UH_CASTKACIZI})
        EXPECT_FALSE(byId<wxWindow>(dialog, field)->IsShown()) << field;
    EXPECT_FALSE(dialog.FindWindow("castkaciziLabel")->IsShown());
    pay(dialog, 300.0);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    const kwDenikArray rows = paidZavPoh(id);
    ASSERT_EQ(rows.GetCount(), 1u);
    // Rate 1 makes the foreign amount equal to the crown amount, 300 each.
    EXPECT_DOUBLE_EQ(rows[0].kurz(), 1.0);
    EXPECT_DOUBLE_EQ(rows[0].castka(), 300.0);
    EXPECT_DOUBLE_EQ(rows[0].castkacizi(), 300.0);
}

// ---- the form ---------------------------------------------------------------------------------

TEST_F(UhradaDialogTest, SwitchingBetweenRegisterAndAccountEmptiesTheBox) {
    const int id = addFaktura({"FV0003", 100.0}, true);
    UhradaDialog dialog(nullptr, model->getFaktura(id));
    // The posting choice has exactly two entries, with the register first and preselected.
    auto* choice = byId<wxChoice>(dialog, ID_UH_ZAUCTOVAT);
    ASSERT_EQ(choice->GetCount(), 2u);
    EXPECT_EQ(choice->GetString(0), wxS("Pokladna"));
    EXPECT_EQ(choice->GetString(1), wxS("Bankovní účet"));
    EXPECT_EQ(choice->GetSelection(), 0);

    // A statement number set before switching shows that the switch resets it: 9 becomes 1 once an
    // account is chosen.
    vypis(dialog)->SetValue(9);
    zauctovat(dialog, 1);
    EXPECT_FALSE(dialog.pokladnou());
    EXPECT_EQ(label(dialog, "nazevLabel"), wxS("Bankovní účet"));
    EXPECT_EQ(byId<wxWindow>(dialog, ID_UH_BANKAPOKLADNA)->GetToolTipText(),
              wxS("Vyberte bankovní účet"));
    // The name box is emptied on every switch, so a register name is never left standing as an
    // account name, or the other way round.
    EXPECT_EQ(nazev(dialog)->GetValue(), "");
    EXPECT_TRUE(vypis(dialog)->IsShown());
    EXPECT_EQ(vypis(dialog)->GetValue(), 1);

    zauctovat(dialog, 0);
    EXPECT_TRUE(dialog.pokladnou());
    EXPECT_EQ(label(dialog, "nazevLabel"), wxS("Pokladna"));
    EXPECT_EQ(byId<wxWindow>(dialog, ID_UH_BANKAPOKLADNA)->GetToolTipText(),
              wxS("Vyberte pokladnu"));
    EXPECT_EQ(nazev(dialog)->GetValue(), "");
    EXPECT_FALSE(vypis(dialog)->IsShown());
}

TEST_F(UhradaDialogTest, DateRunsFromTheStartOfTheYearToTheApplicationDate) {
    const int id = addFaktura({"FV0004", 100.0}, true);
    UhradaDialog dialog(nullptr, model->getFaktura(id));
    auto* picker = byId<wxDatePickerCtrl>(dialog, ID_UH_DATUM);
    EXPECT_EQ(picker->GetName(), "datectrl");
    // The picker starts at the application date, 15 June 2026, and its range runs from 1 January
    // of that year up to that date.
    EXPECT_EQ(picker->GetValue(), wxDateTime(15, wxDateTime::Jun, 2026));
    wxDateTime low, high;
    ASSERT_TRUE(picker->GetRange(&low, &high));
    EXPECT_EQ(low.GetDateOnly(), wxDateTime(1, wxDateTime::Jan, 2026));
    EXPECT_EQ(high.GetDateOnly(), wxDateTime(15, wxDateTime::Jun, 2026));
}

TEST_F(UhradaDialogTest, FlatRateIsWrittenOnTheReceiptsBaseOnly) {
    // The flat-rate field depends on the firm being set to flat rate and on the dialog paying a
    // receipt.
    Firma firma = model->firma();
    firma.setPausal(true);
    ASSERT_TRUE(model->setFirma(firma));
    Doklad doklad{"FV-P", 121.0};
    doklad.pausal = 40;
    const int prijem = addFaktura(doklad, true);
    addLine(prijem, -1, 21.0, 121.0);
    const int vydaj = addFaktura({"FP-P", 121.0}, false);

    {
        UhradaDialog dialog(nullptr, model->getFaktura(vydaj));
        // For an expense invoice no window named pausal exists at all, not merely a hidden one.
        EXPECT_EQ(dialog.FindWindow("pausal"), nullptr);
    }
    UhradaDialog dialog(nullptr, model->getFaktura(prijem));
    auto* pausal = byName<wxSpinCtrl>(dialog, "pausal");
    ASSERT_NE(pausal, nullptr);
    EXPECT_EQ(pausal->GetValue(), 40);
    // The document's 40 is only the default; whatever the field holds at confirm time is what gets
    // written.
    pausal->SetValue(60);
    press(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    const kwDenikArray rows = paidFaktura(prijem);
    ASSERT_EQ(rows.GetCount(), 2u);
    // Only the base entry carries the flat rate; the VAT entry gets 0.
    EXPECT_EQ(rows[0].pausal(), 60);
    EXPECT_EQ(rows[1].pausal(), 0);
}

// ---- refusals -----------------------------------------------------------------------------------

TEST_F(UhradaDialogTest, MissingOrUnknownRegisterOrAccountOpensThePicker) {
    struct Case {
        const char* what;
        bool banka;
        const char* typed;
        const char* message;
    };
    // The typed names contain an apostrophe, and the unknown account ends with a space that the
    // message keeps, giving two spaces before neexistuje.
    const Case cases[] = {
        {"empty register", false, "", "Pokladna nemůže být prázdná"},
        {"unknown register", false, "PO'K", "Pokladna PO'K neexistuje"},
        {"empty account", true, "", "Bankovní účet nemůže být prázdný"},
        {"unknown account", true, "B'U ", "Bankovní účet B'U  neexistuje"},
    };
    const int id = addFaktura({"FV0005", 100.0}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UhradaDialog dialog(nullptr, model->getFaktura(id));
        if (c.banka) zauctovat(dialog, 1);
        // ChangeValue sets the text without sending a text-changed event.
        nazev(dialog)->ChangeValue(wxString::FromUTF8(c.typed));
        if (c.banka) {
            // Each refusal is followed by the matching picker, accounts or registers, which
            // Dismiss closes without a choice.
            wxTEST_DIALOG(press(dialog, wxID_OK), refusal(wxString::FromUTF8(c.message)),
                          Dismiss<BankyDialog>());
        } else {
            wxTEST_DIALOG(press(dialog, wxID_OK), refusal(wxString::FromUTF8(c.message)),
                          Dismiss<PokladnyDialog>());
        }
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        // Cancelling the picker leaves the typed text exactly as it was.
        EXPECT_EQ(nazev(dialog)->GetValue(), wxString::FromUTF8(c.typed));
        EXPECT_EQ(model->getLastId("denik"), 1);
        EXPECT_EQ(model->getLastId("uhrada"), 1);
    }
}

TEST_F(UhradaDialogTest, EverythingIsCheckedBeforeTheFirstWrite) {
    // A zero-total invoice plus two 1210 invoices with 210 VAT, one issued and one received, cover
    // the refusals below.
    const int zero = addFaktura({"FV-0", 0.0}, true);
    const int id = addFaktura({"FV-1", 1210.0}, true);
    addLine(id, -1, 210.0, 1210.0);
    const int vydaj = addFaktura({"FP-1", 1210.0}, false);
    addLine(vydaj, -1, 210.0, 1210.0);
    struct Case {
        const char* what;
        int faktura;
        std::function<void(UhradaDialog&)> prepare;
        wxString message;
    };
    // Each case sets up one bad state; its prepare step, when present, runs after the dialog has
    // opened and before OK is pressed.
    const Case cases[] = {
        {"a document without a total", zero, nullptr,
         wxS("Doklad FV-0 má nulovou celkovou částku")},
        {"an amount below a haléř", id, [](UhradaDialog& d) { type(d, ID_UH_CASTKA, 0.0); },
         grouped("Částka musí být od 0,01 do 1_210,00")},
        {"an amount above what is left", id,
         [](UhradaDialog& d) { type(d, ID_UH_CASTKA, 1210.01); },
         grouped("Částka musí být od 0,01 do 1_210,00")},
        {"the VAT pre-posting of a receipt is gone", id,
         [this](UhradaDialog&) {
             // The rename happens after the dialog is built, so the refusal shows the pre-posting
             // is looked up at confirm time; the rename lasts for the rest of this test.
             ASSERT_TRUE(model->tryExecuteUpdate("UPDATE predkontace SET zkratka='X102' "
                                                 "WHERE zkratka='P102'"));
         },
         wxS("Předkontace P102 neexistuje")},
        {"the VAT pre-posting of an expense is gone", vydaj,
         [this](UhradaDialog&) {
             ASSERT_TRUE(model->tryExecuteUpdate("UPDATE predkontace SET zkratka='X103' "
                                                 "WHERE zkratka='V102'"));
         },
         wxS("Předkontace V102 neexistuje")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UhradaDialog dialog(nullptr, model->getFaktura(c.faktura));
        if (c.prepare) c.prepare(dialog);
        sink->clear();
        // Each refusal must leave no journal entry, no payment row, both series counters unmoved
        // and no notification sent.
        wxTEST_DIALOG(press(dialog, wxID_OK), refusal(c.message));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(model->getLastId("denik"), 1);
        EXPECT_EQ(model->getLastId("uhrada"), 1);
        EXPECT_EQ(model->getRadaCislo("PP"), 1);
        EXPECT_EQ(model->getRadaCislo("PV"), 1);
        EXPECT_TRUE(sink->updates().empty());
    }
}

// A paid amount or a rate the forms cannot hold is refused with its own reason before
// anything is written.
TEST_F(UhradaDialogTest, NumbersTheFormsCannotHoldAreRefusedBeforeTheFirstWrite) {
    addKurz(wxDateTime(1, wxDateTime::Jun, 2026), 25.0);
    const int id = addFaktura({"FV-1", 1210.0}, true);
    addLine(id, -1, 210.0, 1210.0);
    const int eur = addFaktura({"FV-EUR", 121.0, true, PREVODEM, EUR}, true);
    addLine(eur, -1, 21.0, 121.0);
    struct Field {
        int faktura;
        int id;
    };
    for (const Field& f :
         {Field{id, ID_UH_CASTKA}, Field{eur, ID_UH_CASTKACIZI}, Field{eur, ID_UH_KURZ}}) {
        for (const wxString& typed : amounts::refused()) {
            SCOPED_TRACE(wxString::Format("%d %s", f.id, typed).utf8_string());
            UhradaDialog dialog(nullptr, model->getFaktura(f.faktura));
            // The dialog is shown so the refused field can take the focus the check below expects.
            dialog.Show();
            byId<ValueCtrl>(dialog, f.id)->ChangeValue(typed);
            wxTEST_DIALOG(amounts::click(dialog, wxID_OK), amounts::refusal(typed));
            EXPECT_EQ(dialog.GetReturnCode(), 0);
            // After the refusal the focus rests on the field holding the refused value.
            EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(f.id));
            EXPECT_EQ(model->getLastId("denik"), 1);
            EXPECT_EQ(model->getLastId("uhrada"), 1);
        }
    }
}

TEST_F(UhradaDialogTest, DocumentPaidMeanwhileIsNotPaidTwice) {
    const int id = addFaktura({"FV-2", 100.0}, true);
    // Both dialogs read the same unpaid invoice, and the second pays all 100 while the first is
    // still open.
    UhradaDialog first(nullptr, model->getFaktura(id));
    {
        UhradaDialog second(nullptr, model->getFaktura(id));
        press(second, wxID_OK);
        ASSERT_EQ(second.GetReturnCode(), wxID_OK);
    }
    // The first dialog checks what is left at confirm time rather than what it saw when opened, so
    // it refuses the already paid document.
    wxTEST_DIALOG(press(first, wxID_OK), refusal(wxS("Doklad FV-2 je již uhrazen")));
    EXPECT_EQ(first.GetReturnCode(), 0);
    EXPECT_DOUBLE_EQ(model->uhrazenoByFakturaId(id), 100.0);
}

TEST_F(UhradaDialogTest, FailedWriteLeavesNothingAndKeepsTheDialogOpen) {
    const int id = addFaktura({"FV-3", 1210.0}, true);
    addLine(id, -1, 210.0, 1210.0);
    // The second payment row cannot be stored: the first entry and row must not stay.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse_vat BEFORE INSERT ON uhrada WHEN NEW.castka < 100 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The trigger aborts any payment row under 100: paying 500 splits into 413.22 base and 86.78
    // VAT, so the base row passes and the VAT row fails.
    UhradaDialog dialog(nullptr, model->getFaktura(id));
    type(dialog, ID_UH_CASTKA, 500.0);
    sink->clear();
    // A failed write shows an error box, not the refusal box, and leaves the dialog open with
    // return code 0.
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Úhradu se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(model->getLastId("denik"), 1);
    EXPECT_EQ(model->getLastId("uhrada"), 1);
    // The series counter is unmoved too, so the failed payment uses up no entry number.
    EXPECT_EQ(model->getRadaCislo("PP"), 1);
    // The invoice's pages learn of no payment.
    const std::vector<int> codes = sink->updates();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CHANGE_FAKTURY_VYDANE), 0);
    EXPECT_FALSE(model->someUhradaForFaktura(id));
}

TEST_F(UhradaDialogTest, CancelWritesNothing) {
    const int id = addFaktura({"FV-4", 100.0}, true);
    UhradaDialog dialog(nullptr, model->getFaktura(id));
    // Cancel closes with wxID_CANCEL and leaves the journal as it was.
    press(dialog, wxID_CANCEL);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(model->getLastId("denik"), 1);
}
