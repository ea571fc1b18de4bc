// The invoice editor on a real firm file: the rows it builds for each kind of invoice, what
// it shows of a stored invoice, what OK stores and refuses, what Cancel leaves of stock lines,
// the exchange rate and the invoice's own line rules. What it does through the base it shares
// with the receivable/liability editor is tested in DokladDialogTypedTest.
#include "gui/dialogs/DokladFixture.h"

#include "gui/ExpectFauhrada.h"
#include "gui/ExpectMessage.h"
#include "gui/ExpectPolozka.h"
#include "gui/PickRow.h"
#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/PokladnyDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/taxes/DphDruhyDialog.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "support/UiDriver.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/numformatter.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <memory>
#include <vector>

namespace {

// Looks up the named text field through findNamed, so the checks below can read or set a field in
// one short call.
wxTextCtrl* text(wxWindow& dialog, const char* name) { return findNamed<wxTextCtrl>(dialog, name); }

// Some static text or box of the window or its children shows exactly the label.
bool hasLabel(wxWindow* window, const wxString& label) {
    // Only static texts and static boxes count, so a button or field that carries the same text
    // does not match; an exact, whole-label match is needed.
    if ((dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxStaticBox*>(window)) &&
        window->GetLabel() == label)
        return true;
    // The search goes depth first through every child, so labels inside boxes and panels are
    // found; a window with no match among itself and its children yields false.
    for (wxWindow* child : window->GetChildren())
        if (hasLabel(child, label)) return true;
    return false;
}

// Each test gets the fixture's firm of 2026, the pinned clock and the stored ids of the 21 % and
// 12 % rates and of the pre-postings P001 and V001.
class FakturaDialogTest : public DokladFixture {
protected:
    // Fires the add-line command and answers the modal line dialog with ExpectPolozka, given the
    // row and the dialog's title; wxTEST_DIALOG fails the test if that dialog is not shown.
    static void addLine(FakturaDialog& dialog, const Radek& radek) {
        wxTEST_DIALOG(command(dialog, ID_DOKLAD_ADD_POLOZKA),
                      ExpectPolozka(radek, wxS("Položka faktury")));
    }
    // The header fields OK requires.
    static void fillHeader(FakturaDialog& dialog, const wxString& bankaPokladna,
                           const wxString& predkontace, const wxString& dphDruh) {
        // The register or bank account code goes into one field; which of the two it must name
        // depends on the payment method chosen in "uhrada".
        text(dialog, "bankapokladna")->ChangeValue(bankaPokladna);
        text(dialog, "predkontace")->ChangeValue(predkontace);
        // The VAT-kind row is built only for a VAT payer, so FindWindow yields null elsewhere and
        // the kind is then skipped instead of failing the lookup.
        if (auto* druh = dynamic_cast<wxTextCtrl*>(dialog.FindWindow("dphdruh")))
            druh->ChangeValue(dphDruh);
    }
};

} // namespace

// ---- layout and filling -------------------------------------------------------------------

TEST_F(FakturaDialogTest, RowsFollowTheKindOfInvoiceAndTheFirm) {
    // One case per firm kind and invoice direction: the named windows that must and must not be
    // built, and the labels of the payment row and the partner box.
    struct Case {
        const char* what;
        bool platce;
        bool pausal;
        bool vydana;
        std::vector<const char*> present;
        std::vector<const char*> absent;
        const char* uhraditLabel;
        const char* box;
    };
    // Read across the cases: the "dppd" row appears only on a received invoice of a VAT payer,
    // "pausal" only on an issued invoice of a flat-rate firm, and the VAT rows only for a payer.
    const Case cases[] = {
        {"issued, VAT payer",
         true,
         false,
         true,
         {"duzp", "dphdruh", "kurz", "dphsouhrn"},
         {"dppd", "pausal"},
         "Uhradit na",
         "Odběratel"},
        {"received, VAT payer",
         true,
         false,
         false,
         {"duzp", "dppd", "dphdruh", "kurz", "dphsouhrn"},
         {"pausal"},
         "Uhradit z",
         "Dodavatel"},
        {"received, non-payer",
         false,
         false,
         false,
         {},
         {"duzp", "dppd", "dphdruh", "kurz", "dphsouhrn", "pausal"},
         "Uhradit z",
         "Dodavatel"},
        {"issued, flat-rate non-payer",
         false,
         true,
         true,
         {"pausal", "kurz"},
         {"duzp", "dppd", "dphdruh", "dphsouhrn"},
         "Uhradit na",
         "Odběratel"},
        {"received, flat-rate firm",
         false,
         true,
         false,
         {},
         {"pausal", "kurz"},
         "Uhradit z",
         "Dodavatel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The firm is rewritten before each editor is built, so the editor reads that case's payer
        // and flat-rate flags.
        firma(c.platce, c.pausal);
        // Type 1 is the plain invoice, as the series test below shows, with type 2 the advance
        // invoice; each new editor stores an unfinished invoice of its own.
        FakturaDialog dialog(1, c.vydana, nullptr);
        EXPECT_EQ(dialog.GetTitle(), "Faktura");
        for (const char* name : c.present)
            EXPECT_NE(dialog.FindWindow(name), nullptr) << name;
        for (const char* name : c.absent)
            EXPECT_EQ(dialog.FindWindow(name), nullptr) << name;
        // "cislo" and "vs" are left out of this list because a new invoice takes its number and
        // symbol from its series at once.
        for (const char* name : {"popis", "ks", "bankapokladna", "predkontace", "nazev", "jmeno",
                                 "ulice", "cp", "psc", "misto", "zeme", "ic", "dic", "email"})
            EXPECT_EQ(text(dialog, name)->GetValue(), "") << name;
        EXPECT_TRUE(hasLabel(&dialog, wxString::FromUTF8(c.uhraditLabel)));
        EXPECT_TRUE(hasLabel(&dialog, wxString::FromUTF8(c.box)));
        // A new invoice starts paid in cash, issued on the application date and due 14 days later,
        // which with the fixture is 29 March 2026.
        EXPECT_EQ(findNamed<wxChoice>(dialog, "uhrada")->GetStringSelection(), wxS("Hotově"));
        EXPECT_EQ(findNamed<wxDatePickerCtrl>(dialog, "vystaveni")->GetValue(), datum());
        EXPECT_EQ(findNamed<wxDatePickerCtrl>(dialog, "splatnost")->GetValue(),
                  datum() + wxDateSpan::Days(14));
        // Crowns first: the rate row, where there is one, is hidden and the rate is 1.
        EXPECT_EQ(findNamed<wxChoice>(dialog, "mena")->GetStringSelection(),
                  wxS("Kč - Česká koruna"));
        EXPECT_EQ(dialog.getMenaId(), 1);
        EXPECT_DOUBLE_EQ(dialog.kurz(), 1.0);
        // Only the cases that build a rate row reach this check.
        if (wxWindow* kurz = dialog.FindWindow("kurz")) {
            EXPECT_FALSE(kurz->IsShown());
        }
        // With no lines yet the rounding button is off and the total reads "0,00"; with no partner
        // the address-book picker is on and clearing is off.
        EXPECT_FALSE(findNamed<wxButton>(dialog, "zaokrouhlit")->IsEnabled());
        EXPECT_EQ(findNamed<wxStaticText>(dialog, "celkem")->GetLabel(), "0,00");
        EXPECT_TRUE(findNamed<wxButton>(dialog, "kontakt")->IsEnabled());
        EXPECT_FALSE(findNamed<wxBitmapButton>(dialog, "clearkontakt")->IsEnabled());
        if (auto* pausal = dynamic_cast<wxChoice*>(dialog.FindWindow("pausal"))) {
            // A new invoice offers these five shares and selects 60.
            EXPECT_EQ(wxJoin(pausal->GetStrings(), ','), "80,60,40,30,0");
            EXPECT_EQ(pausal->GetStringSelection(), "60");
        }
    }
}

// The line list, the VAT summary and the total of the invoice write amounts as the line
// dialog's fields do: a decimal comma and thousands apart.
TEST_F(FakturaDialogTest, LinesAndSumsShowAmountsInOneForm) {
    // The firm is a VAT payer, so the line gets a 21 % rate and the VAT summary is built.
    firma(true, false);
    FakturaDialog dialog(1, true, nullptr);
    dialog.Show();
    // Twelve pieces at 12345.50 with VAT inside the price give a line total of 12 × 12345.50 =
    // 148146.00.
    addLine(dialog, {wxS("Montáž"), 12.0, 12345.5, 21, false});
    auto* polozky = findNamed<wxListCtrl>(dialog, "polozky");
    ASSERT_EQ(polozky->GetItemCount(), 1);
    // The count column writes three decimals.
    EXPECT_EQ(polozky->GetItemText(0, 1), "12,000");
    EXPECT_EQ(polozky->GetItemText(0, 4), grouped("148_146,00"));
    const wxString cena = polozky->GetItemText(0, 3);
    // Reading the unit price back and formatting it again through kwutils::czechAmount must give
    // the same text, so the column uses that one form.
    EXPECT_EQ(cena, kwutils::czechAmount(readBackNumber(cena)));
    // In "12 345,50" the third character is the thousands separator, which must be a no-break
    // space (U+00A0).
    EXPECT_EQ(cena[2], wxUniChar(0x00A0)) << cena;
    auto* souhrn = findNamed<wxListCtrl>(dialog, "dphsouhrn");
    ASSERT_GE(souhrn->GetItemCount(), 1);
    EXPECT_EQ(souhrn->GetItemText(0, 0), "21%");
    // Base and VAT make the total; each reads in the grouped form.
    const wxString zaklad = souhrn->GetItemText(0, 1);
    const wxString dph = souhrn->GetItemText(0, 2);
    // The VAT inside is 148146 × 21 / 121 ≈ 25711.29 and the base ≈ 122434.71; the tolerance on
    // VAT allows for rounding of base and tax to cents.
    EXPECT_NEAR(readBackNumber(zaklad) + readBackNumber(dph), 148146.0, 0.005);
    EXPECT_NEAR(readBackNumber(dph), 148146.0 * 21 / 121, 1.0) << dph;
    EXPECT_EQ(zaklad, kwutils::czechAmount(readBackNumber(zaklad)));
    EXPECT_EQ(dph, kwutils::czechAmount(readBackNumber(dph)));
    // In "122 434,71" the separator again sits at index 3 and must be the no-break space.
    EXPECT_EQ(zaklad[3], wxUniChar(0x00A0)) << zaklad;
    EXPECT_EQ(souhrn->GetItemText(0, 3), grouped("148_146,00"));
    EXPECT_EQ(findNamed<wxStaticText>(dialog, "celkem")->GetLabel(), grouped("148_146,00"));
    saveScreenshot(&dialog, "faktura-polozky-castky");
}

TEST_F(FakturaDialogTest, NumberAndSymbolComeFromTheSeriesOfTheKind) {
    // FV keeps its starting counter 1, ZFV is set to 12, FP to a seven-digit counter and ZFP is
    // removed, so each case shows one way the number is formed.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE rada SET cislo=12 WHERE id='ZFV'"));
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE rada SET cislo=1234567 WHERE id='FP'"));
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM rada WHERE id='ZFP'"));
    struct Case {
        int typ;
        bool vydana;
        const char* cislo;
        const char* vs;
    };
    // The number pads the counter so the whole number is six characters wide (FV0001, ZFV012) but
    // never cuts a wider counter (FP1234567); the symbol is the year followed by the counter
    // padded to six digits, and a missing series gives an empty number and the counter 0.
    const Case cases[] = {
        {1, true, "FV0001", "2026000001"},
        {2, true, "ZFV012", "2026000012"},
        {1, false, "FP1234567", "20261234567"},
        {2, false, "", "2026000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cislo);
        FakturaDialog dialog(c.typ, c.vydana, nullptr);
        EXPECT_EQ(text(dialog, "cislo")->GetValue(), c.cislo);
        EXPECT_EQ(text(dialog, "vs")->GetValue(), c.vs);
    }
}

// A payer firm and a stored issued invoice of 121.00, changed below to every header value the
// editor must show back.
TEST_F(FakturaDialogTest, StoredInvoiceFillsTheEditor) {
    firma(true, false);
    const int kontakt = addKontakt(wxS("Novák a syn"));
    const int id = storeFaktura(true, true, {121.0});
    Faktura f = model->getFaktura(id);
    // Payment method 2 is the transfer, so the bank account BU1 shows in the register-or-account
    // field and the register is cleared.
    f.setProtistranaid(kontakt);
    f.setUhradaid(2);
    f.setPokladnaid(-1);
    f.setBankaid(1);
    f.setDuzp(wxDateTime(14, wxDateTime::Mar, 2026));
    ASSERT_TRUE(model->editFaktura(f));

    FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
    EXPECT_EQ(text(dialog, "popis")->GetValue(), wxS("Uložená"));
    EXPECT_EQ(text(dialog, "cislo")->GetValue(), "FV0042");
    EXPECT_EQ(text(dialog, "vs")->GetValue(), "2026000042");
    EXPECT_EQ(text(dialog, "ks")->GetValue(), "0308");
    // The stored method 2 is shown by its label.
    EXPECT_EQ(findNamed<wxChoice>(dialog, "uhrada")->GetStringSelection(), wxS("Převodem"));
    EXPECT_EQ(text(dialog, "bankapokladna")->GetValue(), "BU1");
    EXPECT_EQ(text(dialog, "predkontace")->GetValue(), "P001");
    EXPECT_EQ(text(dialog, "dphdruh")->GetValue(), "R1,2");
    EXPECT_EQ(findNamed<wxDatePickerCtrl>(dialog, "duzp")->GetValue(),
              wxDateTime(14, wxDateTime::Mar, 2026));
    EXPECT_EQ(text(dialog, "nazev")->GetValue(), wxS("Novák a syn"));
    EXPECT_EQ(text(dialog, "jmeno")->GetValue(), wxS("Jan Novák"));
    EXPECT_EQ(text(dialog, "ulice")->GetValue(), wxS("Dlouhá"));
    EXPECT_EQ(text(dialog, "misto")->GetValue(), "Praha");
    EXPECT_EQ(text(dialog, "email")->GetValue(), "jan@novak.cz");
    // A partner from the address book is not edited here: only clearing is offered.
    EXPECT_FALSE(text(dialog, "nazev")->IsEnabled());
    EXPECT_FALSE(findNamed<wxButton>(dialog, "kontakt")->IsEnabled());
    EXPECT_TRUE(findNamed<wxBitmapButton>(dialog, "clearkontakt")->IsEnabled());
    // The stored line of 121.00 gives the total.
    EXPECT_EQ(findNamed<wxStaticText>(dialog, "celkem")->GetLabel(), "121,00");
    // The currency choice holds a single entry here.
    EXPECT_EQ(findNamed<wxChoice>(dialog, "mena")->GetCount(), 1u);
}

// A received invoice of a payer, so it has all four dates, including "dppd".
TEST_F(FakturaDialogTest, StoredDatesOutsideThePickersRangesAreKept) {
    firma(true, false);
    const int id = storeFaktura(false, true, {121.0});
    Faktura f = model->getFaktura(id);
    // The issue and tax dates lie in 2025, before the firm's year, and the last two in 2027, after
    // it.
    const wxDateTime vystaveni(31, wxDateTime::Dec, 2025);
    const wxDateTime duzp(20, wxDateTime::Nov, 2025);
    const wxDateTime dppd(2, wxDateTime::Feb, 2027);
    const wxDateTime splatnost(30, wxDateTime::Jun, 2027);
    f.setVystaveni(vystaveni);
    f.setDuzp(duzp);
    f.setDppd(dppd);
    f.setSplatnost(splatnost);
    ASSERT_TRUE(model->editFaktura(f));
    FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
    EXPECT_EQ(findNamed<wxDatePickerCtrl>(dialog, "vystaveni")->GetValue(), vystaveni);
    EXPECT_EQ(findNamed<wxDatePickerCtrl>(dialog, "duzp")->GetValue(), duzp);
    EXPECT_EQ(findNamed<wxDatePickerCtrl>(dialog, "dppd")->GetValue(), dppd);
    EXPECT_EQ(findNamed<wxDatePickerCtrl>(dialog, "splatnost")->GetValue(), splatnost);
    // Without widening the validity of R40,41 to cover a tax date in November 2025, OK would
    // refuse the VAT kind for that date, as the out-of-date case in the header test shows.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "UPDATE dphdruh SET od='2011-01-01', do='2100-01-01' WHERE zkratka='R40,41'"));
    // OK must store the four dates exactly as they were loaded, none moved into the year.
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    const Faktura stored = model->getFaktura(id);
    EXPECT_EQ(stored.vystaveni(), vystaveni);
    EXPECT_EQ(stored.duzp(), duzp);
    EXPECT_EQ(stored.dppd(), dppd);
    EXPECT_EQ(stored.splatnost(), splatnost);
}

TEST_F(FakturaDialogTest, StoredValuesThatTheEditorCannotShowAreLeftOut) {
    // A flat-rate non-payer, so an issued invoice has the "pausal" row and a received one has
    // neither it nor a rate row.
    firma(false, true);
    struct Case {
        const char* what;
        bool vydana;
        int protistrana;
        int pausal;
        double kurz;
        bool kontaktVolny;
        const char* pausaly;
        const char* pausalVybrany;
        double kurzDialogu;
    };
    // A share that is not in the standard list, such as 5 or 15, is added to the choice and
    // selected; a partner id of 0 means none, while 4242 names no stored contact.
    const Case cases[] = {
        {"no partner", true, 0, 5, 1.0, true, "80,60,5,40,30,0", "5", 1.0},
        {"deleted partner", true, 4242, 15, 2.0, false, "80,60,40,30,15,0", "15", 2.0},
        {"received invoice without a rate row", false, 0, 0, 25.0, true, "", "", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int id = storeFaktura(c.vydana, false, {100.0});
        // Foreign keys are off only for this update, so that a partner id naming no contact can be
        // stored; they are turned on again before the editor reads it.
        ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
        ASSERT_TRUE(model->tryExecuteUpdate(
            wxString::Format("UPDATE faktura SET protistranaid=%d, pausal=%d, kurz=%g WHERE id=%d",
                             c.protistrana, c.pausal, c.kurz, id)));
        ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=ON"));
        FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
        EXPECT_EQ(text(dialog, "nazev")->GetValue(), "");
        // With no partner the name field stays editable; with a partner id whose contact is gone
        // the name is empty yet the field is locked and only clearing is offered.
        EXPECT_EQ(text(dialog, "nazev")->IsEnabled(), c.kontaktVolny);
        EXPECT_EQ(findNamed<wxBitmapButton>(dialog, "clearkontakt")->IsEnabled(), !c.kontaktVolny);
        // The received invoice has no rate row, so its stored rate of 25 is not taken and the
        // editor reports 1.
        EXPECT_DOUBLE_EQ(dialog.kurz(), c.kurzDialogu);
        if (auto* pausal = dynamic_cast<wxChoice*>(dialog.FindWindow("pausal"))) {
            EXPECT_EQ(wxJoin(pausal->GetStrings(), ','), c.pausaly);
            EXPECT_EQ(pausal->GetStringSelection(), c.pausalVybrany);
        } else {
            EXPECT_STREQ(c.pausaly, "");
        }
    }
}

// ---- OK ---------------------------------------------------------------------------------------

TEST_F(FakturaDialogTest, NewIssuedInvoiceOfAVatPayerIsStoredWithItsLinesAndVat) {
    firma(true, false);
    // getLastId gives the id the next row of the table gets, as the fixture's helpers use it, so
    // these are the ids the new partner and its address will take.
    const int kontaktId = model->getLastId("kontakt");
    const int adresaId = model->getLastId("adresa");
    FakturaDialog dialog(1, true, nullptr);
    const int id = dialog.fakturaId();
    // Opening the editor already stored an invoice row under this id.
    ASSERT_TRUE(model->hasFaktura(id));
    // The unfinished invoice is not announced to the lists.
    EXPECT_FALSE(posted(CHANGE_FAKTURY_VYDANE));
    EXPECT_EQ(text(dialog, "cislo")->GetValue(), "FV0001");

    // The last field decides where the VAT goes: 10 × 100 = 1000 with 21 % added gives 1210, and 2
    // × 50 = 100 with 12 % inside stays 100, so the total is 1310.
    addLine(dialog, {wxS("Práce"), 10.0, 100.0, 21, true});
    addLine(dialog, {wxS("Materiál"), 2.0, 50.0, 12, false});
    EXPECT_EQ(findNamed<wxStaticText>(dialog, "celkem")->GetLabel(), grouped("1_310,00"));
    // The description takes the first line's when the user left it empty.
    EXPECT_EQ(text(dialog, "popis")->GetValue(), wxS("Práce"));
    auto* souhrn = findNamed<wxListCtrl>(dialog, "dphsouhrn");
    ASSERT_GE(souhrn->GetItemCount(), 3);
    // 100 with 12 % inside splits into 100 / 1.12 ≈ 89.29 and 10.71.
    const char* const rows[][4] = {{"21%", "1_000,00", "210,00", "1_210,00"},
                                   {"12%", "89,29", "10,71", "100,00"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(souhrn->GetItemText(r, c), grouped(rows[r][c])) << r << c;
    // Beyond the two used rates the summary holds further rows, the last one at 0 %.
    EXPECT_EQ(souhrn->GetItemText(souhrn->GetItemCount() - 1, 0), "0%");

    fillHeader(dialog, "POK1", "P001", "R1,2");
    // The apostrophes in the names must come back unchanged, as the contact checks below read
    // them.
    text(dialog, "nazev")->ChangeValue(wxS("O'Brien s.r.o."));
    text(dialog, "jmeno")->ChangeValue(wxS("O'Brien"));
    text(dialog, "ulice")->ChangeValue(wxS("Nádražní"));
    text(dialog, "cp")->ChangeValue("7");
    text(dialog, "psc")->ChangeValue("60200");
    text(dialog, "misto")->ChangeValue("Brno");
    text(dialog, "zeme")->ChangeValue(wxS("Česká republika"));
    text(dialog, "ic")->ChangeValue("25596641");
    text(dialog, "dic")->ChangeValue("CZ25596641");
    text(dialog, "email")->ChangeValue("ob@example.cz");
    // Cleared so that posted() sees only what OK announces.
    sink->clear();
    press(dialog, wxID_OK);

    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    const Faktura f = model->getFaktura(id);
    EXPECT_EQ(f.cislo(), "FV0001");
    EXPECT_EQ(f.vs(), "2026000001");
    EXPECT_EQ(f.popis(), wxS("Práce"));
    EXPECT_DOUBLE_EQ(f.celkem(), 1310.0);
    EXPECT_TRUE(f.vydana());
    EXPECT_TRUE(f.platce());
    EXPECT_EQ(f.typid(), 1);
    // Method 1 is cash, so register POK1 is stored as register id 1.
    EXPECT_EQ(f.uhradaid(), 1);
    EXPECT_EQ(f.pokladnaid(), 1);
    EXPECT_EQ(f.predkontaceid(), p001);
    EXPECT_EQ(f.dphdruhid(), model->getDphDruhIdByZkratka("R1,2"));
    EXPECT_EQ(f.menaid(), 1);
    EXPECT_DOUBLE_EQ(f.kurz(), 1.0);
    EXPECT_EQ(f.vystaveni(), datum());
    // Without their rows changed, the tax dates stored equal the issue date.
    EXPECT_EQ(f.duzp(), datum());
    EXPECT_EQ(f.dppd(), datum());
    EXPECT_EQ(f.splatnost(), datum() + wxDateSpan::Days(14));
    EXPECT_EQ(f.obdobirok(), 2026);

    const kwFaPolozkaArray lines = model->fapolozkyByFakturaId(id);
    ASSERT_EQ(lines.GetCount(), 2u);
    // 210 at 21 % plus 100 × 12 / 112 ≈ 10.714 at 12 %.
    EXPECT_DOUBLE_EQ(model->dphFaktury(id), 210.0 + 100.0 * 12.0 / 112.0);
    const kwFaDphSazbaArray vat = model->dphFakturaSouhrn(id, false);
    bool seen21 = false;
    // Only the 21 % row is checked, and it must be present.
    for (size_t i = 0; i < vat.GetCount(); ++i) {
        if (vat[i].sazba() != 21) continue;
        seen21 = true;
        EXPECT_DOUBLE_EQ(vat[i].zaklad(), 1000.0);
        EXPECT_DOUBLE_EQ(vat[i].dph(), 210.0);
    }
    EXPECT_TRUE(seen21);

    // The new partner went into the address book with its address.
    EXPECT_EQ(f.protistranaid(), kontaktId);
    const Kontakt k = model->getKontakt(kontaktId);
    EXPECT_EQ(k.nazev(), wxS("O'Brien s.r.o."));
    EXPECT_EQ(k.jmeno(), wxS("O'Brien"));
    EXPECT_EQ(k.ic(), "25596641");
    EXPECT_EQ(k.dic(), "CZ25596641");
    EXPECT_EQ(k.email(), "ob@example.cz");
    EXPECT_TRUE(k.publicItem());
    EXPECT_EQ(k.adresaid(), adresaId);
    const Adresa a = model->getAdresa(adresaId);
    EXPECT_EQ(a.ulice() + "|" + a.cp() + "|" + a.psc() + "|" + a.misto() + "|" + a.zeme(),
              wxS("Nádražní|7|60200|Brno|Česká republika"));

    // The FV series moved on by one only now that OK stored the number FV0001.
    EXPECT_EQ(model->getCisloDokladu("FV"), "FV0002");
    EXPECT_TRUE(posted(CHANGE_FAKTURY_VYDANE));
    // Nothing was logged as an error along the way.
    EXPECT_FALSE(TestLog::contains("Chyba"));
}

TEST_F(FakturaDialogTest, ReceivedAdvanceAndNonPayerInvoicesAreStored) {
    struct Case {
        const char* what;
        bool platce;
        int typ;
        bool vydana;
        const char* rada;
        const char* cislo;
        int code;
    };
    // The two received cases share the FP series within this test, so the second one gets FP0002.
    const Case cases[] = {
        {"received invoice of a VAT payer", true, 1, false, "FP", "FP0001", CHANGE_FAKTURY_PRIJATE},
        {"issued advance invoice", true, 2, true, "ZFV", "ZFV001", CHANGE_FAKTURY_VYDANE},
        {"issued invoice of a non-payer", false, 1, true, "FV", "FV0001", CHANGE_FAKTURY_VYDANE},
        {"received invoice of a non-payer", false, 1, false, "FP", "FP0002",
         CHANGE_FAKTURY_PRIJATE},
    };
    const wxDateTime duzp(12, wxDateTime::Mar, 2026);
    const wxDateTime dppd(16, wxDateTime::Mar, 2026);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        firma(c.platce, false);
        FakturaDialog dialog(c.typ, c.vydana, nullptr);
        const int id = dialog.fakturaId();
        // One piece of 500 with 21 % added: 605 for a payer, while a non-payer's line keeps 500
        // and no rate.
        addLine(dialog, {wxS("Zboží"), 1.0, 500.0, 21, true});
        choose(dialog, "uhrada", wxS("Převodem"));
        // Issued invoices take P001 and R1,2, received ones V001 and R40,41; the VAT kind is
        // skipped where the firm is no payer.
        fillHeader(dialog, "BU1", c.vydana ? "P001" : "V001", c.vydana ? "R1,2" : "R40,41");
        if (c.platce) {
            // The tax-date pickers exist only for a payer, and "dppd" only on a received invoice.
            findNamed<wxDatePickerCtrl>(dialog, "duzp")->SetValue(duzp);
            if (!c.vydana) findNamed<wxDatePickerCtrl>(dialog, "dppd")->SetValue(dppd);
        }
        sink->clear();
        press(dialog, wxID_OK);

        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        const Faktura f = model->getFaktura(id);
        EXPECT_EQ(f.cislo(), c.cislo);
        EXPECT_EQ(f.typid(), c.typ);
        EXPECT_EQ(f.vydana(), c.vydana);
        EXPECT_EQ(f.platce(), c.platce);
        EXPECT_EQ(f.uhradaid(), 2);
        EXPECT_EQ(f.bankaid(), 1);
        // Paid by transfer, so the bank account is stored and the register id is 0.
        EXPECT_EQ(f.pokladnaid(), 0);
        EXPECT_EQ(f.protistranaid(), 0);
        EXPECT_DOUBLE_EQ(f.celkem(), c.platce ? 605.0 : 500.0);
        if (c.platce) {
            EXPECT_EQ(f.duzp(), duzp);
            // On an issued invoice "dppd" is stored equal to "duzp"; only a received one keeps its
            // own.
            EXPECT_EQ(f.dppd(), c.vydana ? duzp : dppd);
            EXPECT_NE(f.dphdruhid(), 0);
        } else {
            // Without VAT the tax dates are the issue date and there is no VAT kind.
            EXPECT_EQ(f.duzp(), datum());
            EXPECT_EQ(f.dppd(), datum());
            EXPECT_EQ(f.dphdruhid(), 0);
            EXPECT_EQ(model->fapolozkyByFakturaId(id)[0].sazbaid(), 0);
        }
        // The series counter is the stored number's counter plus one: FV0001 leaves 2 and FP0002
        // leaves 3; the last digit is enough because every number here ends in 1 or 2.
        EXPECT_EQ(model->getRadaCislo(c.rada), wxAtoi(wxString(c.cislo).Right(1)) + 1);
        EXPECT_TRUE(posted(c.code));
    }
    // Each series moved on its own.
    EXPECT_EQ(model->getRadaCislo("ZFP"), 1);
}

TEST_F(FakturaDialogTest, IncompleteHeaderIsRefusedFieldByField) {
    firma(true, false);
    struct Case {
        const char* what;
        wxString uhrada;
        wxString bankaPokladna;
        wxString predkontace;
        wxString druh;
        wxString message;
        int picker; // 1 cash registers, 2 bank accounts, 3 pre-postings, 4 VAT kinds
    };
    // Each case breaks one header field; OK must show the message and then open the picker for
    // that field, which the test cancels.
    const Case cases[] = {
        {"no register", wxS("Hotově"), "", "P001", "R1,2", wxS("Úhrada nemůže být prázdná"), 1},
        {"bank account for cash", wxS("Hotově"), "BU1", "P001", "R1,2",
         wxS("Pokladna BU1 neexistuje"), 1},
        {"register for a transfer", wxS("Převodem"), "POK1", "P001", "R1,2",
         wxS("Bankovní účet POK1 neexistuje"), 2},
        {"no pre-posting", wxS("Hotově"), "POK1", "", "R1,2", wxS("Předkontace nemůže být prázdná"),
         3},
        {"unknown pre-posting", wxS("Hotově"), "POK1", "P'01", "R1,2",
         wxS("Předkontace P'01 neexistuje"), 3},
        {"no VAT kind", wxS("Hotově"), "POK1", "P001", "", wxS("Členění DPH nemůže být prázdné"),
         4},
        {"unknown VAT kind", wxS("Hotově"), "POK1", "P001", "R'1",
         wxS("Členění DPH R'1 neexistuje"), 4},
        {"VAT kind out of date", wxS("Hotově"), "POK1", "P001", "R'20",
         wxString::Format(wxS("Členění DPH R'20 není platné pro DUZP %s"), datum().Format("%x")),
         4},
    };
    // A VAT kind valid only from 2011 to 2020, so the tax date of 15 March 2026 lies outside it;
    // the apostrophe is doubled to be written in SQL.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
        "('R''20','Do roku 2020','1,2',0,0,1,'2011-01-01','2020-12-31',0)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakturaDialog dialog(1, true, nullptr);
        const int id = dialog.fakturaId();
        choose(dialog, "uhrada", c.uhrada);
        fillHeader(dialog, c.bankaPokladna, c.predkontace, c.druh);
        // A new partner's name, so that the check below proves a refused OK stores no contact.
        text(dialog, "nazev")->ChangeValue(wxS("Nový partner"));
        const int kontakty = model->getLastId("kontakt");
        const ExpectMessage message(c.message, wxS("Informace"), wxOK | wxICON_EXCLAMATION);
        // The message box must come first and the matching picker second, in that order.
        if (c.picker == 1) {
            wxTEST_DIALOG(press(dialog, wxID_OK), message,
                          wxExpectDismissableModal<PokladnyDialog>(wxID_CANCEL));
        } else if (c.picker == 2) {
            wxTEST_DIALOG(press(dialog, wxID_OK), message,
                          wxExpectDismissableModal<BankyDialog>(wxID_CANCEL));
        } else if (c.picker == 3) {
            wxTEST_DIALOG(press(dialog, wxID_OK), message,
                          wxExpectDismissableModal<PredkontacesDialog>(wxID_CANCEL));
        } else {
            wxTEST_DIALOG(press(dialog, wxID_OK), message,
                          wxExpectDismissableModal<DphDruhyDialog>(wxID_CANCEL));
        }
        // A return code of 0 means the editor was not ended and stays open.
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        // Cancelling the picker leaves the field as it was typed.
        EXPECT_EQ(text(dialog, "predkontace")->GetValue(), c.predkontace);
        // The refused invoice keeps its empty number and the FV series its counter.
        EXPECT_EQ(model->getFaktura(id).cislo(), "");
        EXPECT_EQ(model->getLastId("kontakt"), kontakty);
        EXPECT_EQ(model->getRadaCislo("FV"), 1);
    }
    EXPECT_FALSE(TestLog::contains("Chyba"));
}

TEST_F(FakturaDialogTest, PartnerThatCannotBeStoredLeavesNoAddressBehind) {
    FakturaDialog dialog(1, true, nullptr);
    // The VAT kind is left empty here, and this firm still lets OK get past it, as the second OK
    // in the next test shows.
    fillHeader(dialog, "POK1", "P001", "");
    text(dialog, "nazev")->ChangeValue(wxS("Nový partner"));
    const int adresy = model->getLastId("adresa");
    // The trigger makes storing any contact fail, so OK fails after the partner's address may have
    // been written.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE INSERT ON kontakt BEGIN SELECT RAISE(ABORT, 'x'); END"));
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Fakturu se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    // The address written for the partner is undone with the failed contact.
    EXPECT_EQ(model->getLastId("adresa"), adresy);
    EXPECT_EQ(model->getFaktura(dialog.fakturaId()).cislo(), "");
    EXPECT_EQ(model->getRadaCislo("FV"), 1);
}

TEST_F(FakturaDialogTest, OkWhoseSeriesCannotAdvanceLeavesTheFileAsItWas) {
    FakturaDialog dialog(1, true, nullptr);
    const int id = dialog.fakturaId();
    fillHeader(dialog, "POK1", "P001", "");
    text(dialog, "popis")->ChangeValue(wxS("Nová"));
    text(dialog, "nazev")->ChangeValue(wxS("Nový partner"));
    addLine(dialog, {wxS("Zboží"), 1.0, 500.0, 21, true});
    const int kontakty = model->getLastId("kontakt");
    const int adresy = model->getLastId("adresa");
    // Any update of a series now fails, so OK fails at its last step, after the partner and the
    // header.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE UPDATE ON rada BEGIN SELECT RAISE(ABORT, 'x'); END"));
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Fakturu se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    // The counterparty and the header written before the series are undone; the line stays
    // with the open editor.
    EXPECT_EQ(model->getFaktura(id).popis(), "");
    EXPECT_EQ(model->getFaktura(id).cislo(), "");
    EXPECT_EQ(model->getLastId("kontakt"), kontakty);
    EXPECT_EQ(model->getLastId("adresa"), adresy);
    EXPECT_EQ(model->getRadaCislo("FV"), 1);
    EXPECT_EQ(model->fapolozkyByFakturaId(id).GetCount(), 1u);
    // With the trigger gone the same OK, pressed again, stores everything the first attempt wrote
    // and undid.
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(model->getFaktura(id).popis(), wxS("Nová"));
    EXPECT_EQ(model->getKontakt(model->getFaktura(id).protistranaid()).nazev(),
              wxS("Nový partner"));
    // The series moved only once, by the OK that succeeded.
    EXPECT_EQ(model->getRadaCislo("FV"), 2);
}

// ---- Cancel -------------------------------------------------------------------------------

TEST_F(FakturaDialogTest, CancelOfAnEditedInvoiceLeavesTheMovementsOfItsStockLinesAsTheyWere) {
    firma(true, false);
    ASSERT_TRUE(model->addSklad(Sklad(1, "Sklad", "", 0)));
    const int zasoba = model->getLastId("zasoba");
    // A stock item of the warehouse; the invoice line below takes its price of 121.
    ASSERT_TRUE(model->addZasoba(
        Zasoba(zasoba, "Z1", wxS("Šroub"), "", 0, "ks", 0.0, 0.0, 1, 121.0, false, 21)));
    // A stored received invoice of a payer with no plain lines.
    const int id = storeFaktura(false, true, {});
    const int line = model->getLastId("fapolozka");
    // Three pieces at 121 with 21 % inside: 363 in total with 363 × 21 / 121 = 63 of VAT, linked
    // to the stock item.
    ASSERT_TRUE(model->addFaPolozka(FaPolozka(line, wxS("Šroub"), "ks", 3.0, 121.0, sazba21, 63.0,
                                              363.0, false, id, -1, zasoba, false)));
    // The receipt of the three pieces at 100 each, tied to this invoice and numbered PR0007.
    ASSERT_TRUE(
        model->addPohybzasob(Pohybzasob(model->getLastId("pohybzasob"), datum(), "PR0007", 3.0,
                                        100.0, true, false, id, zasoba, 2026, false, -1)));
    // The next PR number before the editor opens, to show later that Cancel used none.
    const wxString cislo = model->getCisloDokladu("PR");

    FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
    // A plain line added in the editor; Cancel must take it away again.
    addLine(dialog, {wxS("Navíc"), 1.0, 10.0, 21, true});
    press(dialog, wxID_CANCEL);

    // The stored stock line still names its stock item.
    EXPECT_EQ(model->getFaPolozka(line).zasobaid(), zasoba);
    EXPECT_EQ(model->fapolozkyByFakturaId(id).GetCount(), 1u);
    const Pohybzasob m = model->getPohybzasobByFaktura(zasoba, id);
    ASSERT_TRUE(m.isValid());
    // The movement is the one stored before the editor opened, number, price and time alike,
    // and the series hands out no number for it.
    EXPECT_EQ(m.cislo(), "PR0007");
    EXPECT_TRUE(m.prijemka());
    EXPECT_DOUBLE_EQ(m.pocet(), 3.0);
    EXPECT_DOUBLE_EQ(m.cenamj(), 100.0);
    EXPECT_EQ(m.datum(), datum());
    EXPECT_EQ(model->getCisloDokladu("PR"), cislo);
}

// ---- header commands --------------------------------------------------------------------------

TEST_F(FakturaDialogTest, RateFollowsTheTaxDateOfAForeignInvoice) {
    firma(true, false);
    // EUR rates of 2 and 16 March.
    ASSERT_TRUE(model->addKurz(
        Kurz(model->getLastId("kurz"), wxDateTime(2, wxDateTime::Mar, 2026), 24.0, "EUR", false)));
    ASSERT_TRUE(model->addKurz(
        Kurz(model->getLastId("kurz"), wxDateTime(16, wxDateTime::Mar, 2026), 25.0, "EUR", false)));
    // A received invoice in currency 2 at the older rate of 24.
    const int id = storeFaktura(false, true, {100.0}, 2, 24.0);
    FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
    // With the tax date on 16 March that day's rate of 25 is taken, and since it is stored the
    // download is not offered.
    setDate(dialog, "dppd", wxDateTime(16, wxDateTime::Mar, 2026));
    EXPECT_DOUBLE_EQ(dialog.kurz(), 25.0);
    EXPECT_FALSE(findNamed<wxBitmapButton>(dialog, "kurzdownload")->IsEnabled());
    // The summary total is in crowns: 100 × 25 = 2500.00.
    EXPECT_EQ(findNamed<wxListCtrl>(dialog, "dphsouhrn")->GetItemText(0, 3), grouped("2_500,00"));
    // 1 March is before the first stored rate.
    setDate(dialog, "dppd", wxDateTime(1, wxDateTime::Mar, 2026));
    // No rate on or before the day.
    EXPECT_DOUBLE_EQ(dialog.kurz(), 0.0);
    EXPECT_TRUE(findNamed<wxBitmapButton>(dialog, "kurzdownload")->IsEnabled());
}

TEST_F(FakturaDialogTest, RateDownloadGoesThroughTheSharedDownloader) {
    firma(true, false);
    // The only stored rate is of 10 March, five days before the invoice's date of 15 March.
    ASSERT_TRUE(model->addKurz(
        Kurz(model->getLastId("kurz"), wxDateTime(10, wxDateTime::Mar, 2026), 24.4, "EUR", false)));
    // An issued invoice in currency 2, stored with a rate of 30 that no stored rate supports.
    const int id = storeFaktura(true, true, {100.0}, 2, 30.0);
    FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
    auto* download = findNamed<wxBitmapButton>(dialog, "kurzdownload");
    // No rate of the invoice's own day is stored, so the download is offered.
    ASSERT_TRUE(download->IsEnabled());
    // The address of the central bank is the setting's; nothing listens there.
    kwSettings::instance()->setNetKurzy("http://127.0.0.1:9");
    // Remembered to show that the failed download stores no rate.
    const int kurzy = model->getLastId("kurz");
    // A failed download says why, stores nothing, and the newest stored rate before the
    // day serves, as the user is told.
    wxTEST_DIALOG(press(dialog, ID_DOKLAD_KURZ_DOWNLOAD),
                  ExpectMessage(wxString::Format(wxS("Kurzy ke dni %s se nepodařilo stáhnout: "
                                                     "server nepřijímá spojení.\nPoužije se kurz "
                                                     "EUR ze dne 10.03.2026."),
                                                 datum().Format("%d.%m.%Y")),
                                wxS("Informace"), wxOK));
    // Set back for the tests after this one.
    kwSettings::instance()->setNetKurzy("https://www.cnb.cz");
    EXPECT_EQ(model->getLastId("kurz"), kurzy);
    // After the fallback the download is no longer offered, and the stored rate of 30 gives way to
    // the rate of 10 March.
    EXPECT_FALSE(download->IsEnabled());
    EXPECT_DOUBLE_EQ(dialog.kurz(), 24.4);

    // With the day's own rate stored the button does nothing at all.
    ASSERT_TRUE(model->addKurz(Kurz(model->getLastId("kurz"), datum(), 25.0, "EUR", false)));
    // Enabled by hand, since the editor turned the button off above.
    download->Enable();
    press(dialog, ID_DOKLAD_KURZ_DOWNLOAD);
    EXPECT_TRUE(download->IsEnabled());
    // The press neither disables the button nor takes up the day's newly stored rate of 25.
    EXPECT_DOUBLE_EQ(dialog.kurz(), 24.4);
}

TEST_F(FakturaDialogTest, StoredRateIsNotRoundedByShowingIt) {
    firma(true, false);
    // More decimals than the field shows.
    const double kurz = 25.1234567;
    const int id = storeFaktura(true, true, {100.0}, 2, kurz);
    // A cash payment with its journal entry, which must outlive an OK that changed nothing.
    const int denik = payFaktura(id, 100.0);
    FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
    // Showing the values again must not write the shown, shorter rate back.
    dialog.TransferDataToWindow();
    EXPECT_EQ(dialog.kurz(), kurz);
    // Nothing changed, so the payments are no question.
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_TRUE(model->hasDenik(denik));
}

// ---- line commands --------------------------------------------------------------------------

TEST_F(FakturaDialogTest, WithoutStockItemsNoStockLineIsOffered) {
    // The fixture stores no stock items, so the stock-line tool is off.
    FakturaDialog dialog(1, true, nullptr);
    EXPECT_FALSE(
        findNamed<wxToolBar>(dialog, "polozkytools")->GetToolEnabled(ID_DOKLAD_ADD_ZASOBA));
}

TEST_F(FakturaDialogTest, LinesOfAnInvoiceDatedBeforeTheYearAreLocked) {
    firma(true, false);
    const int id = storeFaktura(true, true, {121.0});
    Faktura f = model->getFaktura(id);
    // The issue date is moved to the last day of 2025, before the firm's year.
    f.setVystaveni(wxDateTime(31, wxDateTime::Dec, 2025));
    ASSERT_TRUE(model->editFaktura(f));
    FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
    // Both refusals end with the same reason about the date of the last inventory.
    const wxString konec = wxS("\nprotože datum poslední inventury\nje později než datum "
                               "vystavení faktury");
    wxTEST_DIALOG(command(dialog, ID_DOKLAD_EDIT_POLOZKA),
                  ExpectMessage(wxS("Položku nelze upravit,") + konec, wxS("Informace"),
                                wxOK | wxICON_INFORMATION));
    wxTEST_DIALOG(command(dialog, ID_DOKLAD_DELETE_POLOZKA),
                  ExpectMessage(wxS("Položku nelze smazat,") + konec, wxS("Informace"),
                                wxOK | wxICON_INFORMATION));
    // The stored line was neither changed nor removed.
    EXPECT_EQ(model->fapolozkyByFakturaId(id).GetCount(), 1u);
    // A plain new line is not checked.
    addLine(dialog, {wxS("Nová"), 1.0, 1.0, 21, true});
    EXPECT_EQ(model->fapolozkyByFakturaId(id).GetCount(), 2u);
}

TEST_F(FakturaDialogTest, LineDateIsTheIssueDayAtTheCurrentTime) {
    // The static form keeps the day it is given and adds the time of the pinned clock, 10:30:15.
    EXPECT_EQ(FakturaDialog::datumForPolozky(wxDateTime(31, wxDateTime::Jan, 2026)),
              wxDateTime(31, wxDateTime::Jan, 2026, 10, 30, 15));
    FakturaDialog dialog(1, true, nullptr);
    // Called without a date, the editor uses its issue date, the application date of 15 March.
    EXPECT_EQ(dialog.datumForPolozky(), wxDateTime(15, wxDateTime::Mar, 2026, 10, 30, 15));
}
