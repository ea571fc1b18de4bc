// The row dialogs of the control statement's list sections, each driven through a table of
// cases: what a row opens with, what OK refuses, what it stores.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "kwClock.h"
#include "gui/taxes/Dphkh1Vetaa1Dialog.h"
#include "gui/taxes/Dphkh1Vetaa2Dialog.h"
#include "gui/taxes/Dphkh1Vetaa3Dialog.h"
#include "gui/taxes/Dphkh1Vetaa4Dialog.h"
#include "gui/taxes/Dphkh1Vetab1Dialog.h"
#include "gui/taxes/Dphkh1Vetab2Dialog.h"
#include "model/Dphkh1Sestava.h"
#include "support/UiDriver.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using Attributes = std::map<wxString, wxString>;

// Every helper below reaches a control through findNamed by its window name, so each name used in
// the cases has to be the name the dialog gives that control.
template <class T> T* field(wxWindow& dialog, const char* name) {
    return findNamed<T>(dialog, name);
}

// ChangeValue puts the text in without sending a text event, so no handler runs on typing; the
// dialog sees the text only when OK reads the control.
void type(wxWindow& dialog, const char* name, const wxString& text) {
    field<wxTextCtrl>(dialog, name)->ChangeValue(text);
}

// A base typed and left: the spin control reports its new value.
void base(wxWindow& dialog, const char* name, double value) {
    // SetValue on the spin control sends no event, so the spin event is built and dispatched here
    // by hand; it carries GetValue rather than the requested value, so the dialog's handler sees
    // the value the control actually holds. This is what makes the tax label follow the base in
    // the cases.
    auto* spin = field<wxSpinCtrlDouble>(dialog, name);
    spin->SetValue(value);
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, spin->GetId(), spin->GetValue());
    event.SetEventObject(spin);
    spin->ProcessWindowEvent(event);
}

// SetValue on a check box sends no event either; the synthesized wxEVT_CHECKBOX, with SetInt
// giving the new state, is what lets the dialog's handler enable or disable the dependent fields
// as a user's click would.
void tick(wxWindow& dialog, const char* name, bool value) {
    auto* box = field<wxCheckBox>(dialog, name);
    box->SetValue(value);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetInt(value);
    event.SetEventObject(box);
    box->ProcessWindowEvent(event);
}

// Only the selection changes, with no event sent; the dialog finds the choice when OK reads it.
void choose(wxWindow& dialog, const char* name, int item) {
    field<wxChoice>(dialog, name)->SetSelection(item);
}

// Gives the tax as the dialog shows it, in the Czech form with a decimal comma, for example
// "210,00".
wxString label(wxWindow& dialog, const char* name) {
    return field<wxStaticText>(dialog, name)->GetLabel();
}

// A snapshot of every attribute as name and string value; comparing two snapshots shows any value
// a dialog wrote, including one written with the same text in another format.
Attributes values(const Veta& veta) {
    Attributes all;
    const kwAtributArray atributy = veta.atributy();
    for (size_t i = 0; i < atributy.GetCount(); ++i)
        all[atributy[i].name()] = atributy[i].value();
    return all;
}

// One case: the row as the page gives it, what the user does, and either the refusal OK
// shows (the row then comes back untouched) or the attributes OK stores.
struct Case {
    // Shown through SCOPED_TRACE so a failure names its case.
    const char* name;
    // Fills the empty row before the dialog opens; null leaves the row as prazdnaVeta made it.
    std::function<void(Veta&)> row;
    // What the user does in the opened dialog; null means OK is pressed on the row just as it
    // opened.
    std::function<void(wxDialog&)> enter;
    // The text of the message OK must show; null means OK is expected to accept and close.
    const char* refusal;
    // Only the attributes OK changes, with their new values; each name must already be in the row,
    // or run fails the case.
    Attributes stored;
};

using Factory = std::function<std::unique_ptr<Dphkh1RadekDialog>(const Veta&)>;

// Builds a firm for 2024 so the VAT kinds and the yearly rates the dialogs read are in the model.
class Dphkh1RadekDialogTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2024);
        kody = model->getDphDruhKpp();
        // At least two codes are needed, because cases select the second item and compare the
        // stored code with kody[1].
        ASSERT_GE(kody.GetCount(), 2u);
    }

    // The codes of the subject of supply that the VAT kinds offer.
    wxArrayString kody;

    // For each case: build and fill a fresh row, snapshot it, open the dialog, act, press OK and
    // check either the refusal or the stored attributes; then repeat the actions on a second
    // dialog and press Cancel, which must give the row back unchanged.
    void run(const char* section, const Factory& make, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The record name is "Veta" followed by the section, so "A1" gives "VetaA1", the name
            // the dialogs and prazdnaVeta use.
            Veta row = Dphkh1Sestava::prazdnaVeta(wxString("Veta") + section, 4);
            if (c.row) c.row(row);
            // Taken after the case's filling, so the expected result is this snapshot with only
            // the changes listed in stored.
            const Attributes before = values(row);
            std::unique_ptr<Dphkh1RadekDialog> dialog = make(row);
            // The dialog is shown so that IsShown after OK tells whether it closed or stayed open.
            dialog->Show();
            if (c.enter) c.enter(*dialog);
            if (c.refusal) {
                // wxTEST_DIALOG answers the message box OK raises and fails the test unless that
                // box appears with exactly this text, title and style.
                wxTEST_DIALOG(press(*dialog, wxID_OK),
                              ExpectMessage(wxString::FromUTF8(c.refusal), wxS("Informace"),
                                            wxOK | wxICON_EXCLAMATION));
                EXPECT_TRUE(dialog->IsShown());
                // A refused OK must not have written anything into the dialog's row.
                EXPECT_EQ(values(dialog->veta()), before);
            } else {
                press(*dialog, wxID_OK);
                EXPECT_FALSE(dialog->IsShown());
                EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
                Attributes expected = before;
                for (const auto& [name, value] : c.stored) {
                    // An ASSERT rather than an EXPECT: a misspelt name in stored stops run here
                    // instead of passing as an added key, and the cases after it are then skipped.
                    ASSERT_EQ(expected.count(name), 1u) << name;
                    expected[name] = value;
                }
                EXPECT_EQ(values(dialog->veta()), expected);
                // The dialog must keep the record's name and id, so the edited row replaces the
                // original in place.
                EXPECT_EQ(dialog->veta().name(), row.name());
                EXPECT_EQ(dialog->veta().id(), row.id());
            }
            // Cancel after any change gives the row back as it came.
            std::unique_ptr<Dphkh1RadekDialog> cancelled = make(row);
            // This dialog is never shown; the actions run on it only to change its controls before
            // Cancel.
            if (c.enter) c.enter(*cancelled);
            press(*cancelled, wxID_CANCEL);
            EXPECT_EQ(cancelled->GetReturnCode(), wxID_CANCEL);
            EXPECT_EQ(values(cancelled->veta()), before);
        }
    }

    // Opens the dialog on the given row, lets pending events run through wxYield so layout and
    // painting are done before the screenshot, then bounds the dialog's size to 1340 by 700
    // pixels.
    void shoot(const Factory& make, const Veta& row, const char* name) {
        std::unique_ptr<Dphkh1RadekDialog> dialog = make(row);
        dialog->Show();
        wxYield();
        saveScreenshot(dialog.get(), name);
        const wxSize size = dialog->GetSize();
        EXPECT_LE(size.x, 1340);
        EXPECT_LE(size.y, 700);
    }
};

// The date the stored cases expect in a date field the user left alone; it is compared as text in
// the dd.mm.yyyy form.
const char* const TODAY = "15.06.2026";

// What the A.4 and B.2 dialogs store for the amounts: 0.00 for every base and tax, but
// for the given ones.
Attributes amounts(Attributes stored) {
    // emplace never overwrites, so the given attributes keep their values and only the missing
    // ones become 0.00; for example amounts({{"dan1", "210.00"}}) gives dan1 210.00 and five
    // zeros.
    for (const char* name : {"zakl_dane1", "dan1", "zakl_dane2", "dan2", "zakl_dane3", "dan3"})
        stored.emplace(name, "0.00");
    return stored;
}

} // namespace

TEST_F(Dphkh1RadekDialogTest, A1) {
    const Factory make = [](const Veta& v) {
        return std::make_unique<Dphkh1Vetaa1Dialog>(nullptr, v);
    };
    {
        // A new A.1 row opens with the base at 1.00, the first offered code and today's date.
        Dphkh1Vetaa1Dialog fresh(nullptr, Dphkh1Sestava::prazdnaVeta("VetaA1", 0));
        EXPECT_EQ(fresh.GetTitle(), wxS("Upravit řádek A1"));
        EXPECT_EQ(field<wxSpinCtrlDouble>(fresh, "zakl_dane1")->GetValue(), 1.0);
        EXPECT_EQ(field<wxChoice>(fresh, "kod_pred_pl")->GetStringSelection(), kody[0]);
        EXPECT_EQ(field<wxDatePickerCtrl>(fresh, "duzp")->GetValue(), kwClock::today());
    }
    // The least the A.1 dialog needs before OK accepts, apart from the base and date that already
    // have values.
    const auto filled = [](wxDialog& d) {
        type(d, "dic_odb", "12345678");
        type(d, "c_evid_dd", "FV-7");
    };
    // The cases follow the order in which OK checks: the DIČ first, then the document number, then
    // the form of the DIČ.
    run("A1", make,
        {
            {"new row without DIČ", nullptr, nullptr, "DIČ odběratele nemůže být prázdné", {}},
            {"DIČ without document",
             nullptr,
             [](wxDialog& d) { type(d, "dic_odb", "1234"); },
             "Ev. číslo daňového dokladu nemůže být prázdné",
             {}},
            {"DIČ with its country code",
             nullptr,
             [&](wxDialog& d) {
                 filled(d);
                 // Overwritten after filled so every other check passes and only the country
                 // prefix in the DIČ is refused.
                 type(d, "dic_odb", "CZ12345");
             },
             "DIČ odběratele se zapisuje jen číslicemi, bez kódu státu (např. 12345678).",
             {}},
            {"new row",
             nullptr,
             [&](wxDialog& d) {
                 filled(d);
                 // The base is stored with two decimals: 1234.5 becomes "1234.50".
                 base(d, "zakl_dane1", 1234.5);
                 // A date picker's value is read only at OK, so no event is sent for it; it is
                 // stored as "05.03.2024".
                 field<wxDatePickerCtrl>(d, "duzp")->SetValue(wxDateTime(5, wxDateTime::Mar, 2024));
                 choose(d, "kod_pred_pl", 1);
             },
             nullptr,
             {{"dic_odb", "12345678"},
              {"c_evid_dd", "FV-7"},
              {"duzp", "05.03.2024"},
              {"zakl_dane1", "1234.50"},
              {"kod_pred_pl", kody[1]}}},
            // The filing cannot go without a code: one the VAT kinds no longer offer must
            // be chosen anew.
            {"code no longer offered",
             [](Veta& v) {
                 // A code outside kody, with the DIČ and document filled, so the code is the only
                 // thing OK can refuse.
                 v.setAtributValue("kod_pred_pl", wxString("999"));
                 v.setAtributValue("dic_odb", wxString("111"));
                 v.setAtributValue("c_evid_dd", wxString("X"));
             },
             nullptr,
             "Vyberte kód předmětu plnění.",
             {}},
            {"stored row kept",
             [this](Veta& v) {
                 // A complete row: OK must accept it and write every value back in the same text,
                 // so nothing is listed as stored.
                 v.setAtributValue("kod_pred_pl", kody[1]);
                 v.setAtributValue("dic_odb", wxString("111"));
                 v.setAtributValue("c_evid_dd", wxString("X"));
                 v.setAtributValue("duzp", wxString("01.02.2024"));
                 v.setAtributValue("zakl_dane1", 500.0);
             },
             nullptr,
             nullptr,
             {}},
        });
    // The screenshot shows the dialog as it opens for a new row.
    shoot(make, Dphkh1Sestava::prazdnaVeta("VetaA1", 0), "kh1_row_A1");
}

TEST_F(Dphkh1RadekDialogTest, A2) {
    const Factory make = [](const Veta& v) {
        // The A.2 dialog takes the year, from which it reads that year's rates to compute the
        // taxes.
        return std::make_unique<Dphkh1Vetaa2Dialog>(nullptr, v, 2024);
    };
    const auto filled = [](wxDialog& d) {
        type(d, "k_stat", "DE");
        type(d, "vatid_dod", "123456789");
        type(d, "c_evid_dd", "INV-1");
    };
    // Each refusal adds one more filled field than the case before, walking through the checks in
    // order.
    run("A2", make,
        {
            {"nothing typed", nullptr, nullptr, "Kód státu nemůže být prázdný", {}},
            {"country only",
             nullptr,
             [](wxDialog& d) { type(d, "k_stat", "DE"); },
             "Identifikace dodavatele (VAT ID) nemůže být prázdná",
             {}},
            {"no document",
             nullptr,
             [](wxDialog& d) {
                 type(d, "k_stat", "DE");
                 type(d, "vatid_dod", "1");
             },
             "Ev. číslo daňového dokladu nemůže být prázdné",
             {}},
            // Bases untouched: 0.00, and the taxes stay empty (left out of the file).
            {"identification only",
             nullptr,
             filled,
             nullptr,
             {{"k_stat", "DE"},
              {"vatid_dod", "123456789"},
              {"c_evid_dd", "INV-1"},
              {"dppd", TODAY},
              {"zakl_dane1", "0.00"},
              {"zakl_dane2", "0.00"},
              {"zakl_dane3", "0.00"}}},
            // 2024 has one reduced rate, 12 %: both reduced columns take it.
            {"taxes from the year's rates",
             nullptr,
             [&](wxDialog& d) {
                 filled(d);
                 // With the 2024 rates: 1000 × 21 % = 210.00; 100.50 × 12 % = 12.06; 200 × 12 % =
                 // 24.00, the last seen only among the stored values.
                 base(d, "zakl_dane1", 1000);
                 base(d, "zakl_dane2", 100.5);
                 base(d, "zakl_dane3", 200);
                 EXPECT_EQ(label(d, "dan1"), wxS("210,00"));
                 EXPECT_EQ(label(d, "dan2"), wxS("12,06"));
             },
             nullptr,
             {{"k_stat", "DE"},
              {"vatid_dod", "123456789"},
              {"c_evid_dd", "INV-1"},
              {"dppd", TODAY},
              {"zakl_dane1", "1000.00"},
              {"dan1", "210.00"},
              {"zakl_dane2", "100.50"},
              {"dan2", "12.06"},
              {"zakl_dane3", "200.00"},
              {"dan3", "24.00"}}},
            // A row built from the documents keeps the tax it was given until its base
            // changes.
            {"stored tax shown and kept",
             [](Veta& v) {
                 v.setAtributValue("k_stat", wxString("AT"));
                 v.setAtributValue("vatid_dod", wxString("U1"));
                 v.setAtributValue("c_evid_dd", wxString("D"));
                 v.setAtributValue("dppd", wxString("02.03.2024"));
                 v.setAtributValue("zakl_dane1", 1000.0);
                 // 209.99 differs from the 210.00 the base would give; the label shows it and OK
                 // keeps it, since the base was not changed.
                 v.setAtributValue("dan1", 209.99);
             },
             [](wxDialog& d) { EXPECT_EQ(label(d, "dan1"), wxS("209,99")); },
             nullptr,
             {{"zakl_dane2", "0.00"}, {"zakl_dane3", "0.00"}}},
        });
    // A large base is shown the Czech way, its tax whole.
    Dphkh1Vetaa2Dialog big(nullptr, Dphkh1Sestava::prazdnaVeta("VetaA2", 0), 2024);
    // 99 999 999 999 999 × 21 % = 20 999 999 999 999.79: the tax is shown in full to the cent with
    // a decimal comma and grouped thousands.
    base(big, "zakl_dane1", 99999999999999.0);
    EXPECT_EQ(label(big, "dan1"), grouped("20_999_999_999_999,79"));
    shoot(make, Dphkh1Sestava::prazdnaVeta("VetaA2", 0), "kh1_row_A2");
}

TEST_F(Dphkh1RadekDialogTest, B1) {
    const Factory make = [](const Veta& v) {
        // B.1 is tested with 2023, a year with three rates, to show the second and third columns
        // take different ones.
        return std::make_unique<Dphkh1Vetab1Dialog>(nullptr, v, 2023);
    };
    {
        Dphkh1Vetab1Dialog fresh(nullptr, Dphkh1Sestava::prazdnaVeta("VetaB1", 0), 2023);
        // Letters cannot be typed into the DIČ.
        auto* digits =
            dynamic_cast<wxTextValidator*>(field<wxTextCtrl>(fresh, "dic_dod")->GetValidator());
        ASSERT_NE(digits, nullptr);
        EXPECT_TRUE(digits->HasFlag(wxFILTER_DIGITS));
        EXPECT_EQ(field<wxChoice>(fresh, "kod_pred_pl")->GetSelection(), 0);
        // No base is entered yet, so no tax is shown.
        EXPECT_EQ(label(fresh, "dan1"), wxString());
    }
    run("B1", make,
        {
            {"nothing typed", nullptr, nullptr, "DIČ dodavatele nemůže být prázdné", {}},
            {"no document",
             nullptr,
             [](wxDialog& d) { type(d, "dic_dod", "12345678"); },
             "Ev. číslo daňového dokladu nemůže být prázdné",
             {}},
            // 2023: 21, 15 and 10 %.
            {"three rates",
             nullptr,
             [](wxDialog& d) {
                 type(d, "dic_dod", "12345678");
                 type(d, "c_evid_dd", "PF-3");
                 // 1000 × 15 % = 150.00 and 1000 × 10 % = 100.00; the untouched first base is
                 // stored as 0.00 with no tax.
                 base(d, "zakl_dane2", 1000);
                 base(d, "zakl_dane3", 1000);
             },
             nullptr,
             {{"dic_dod", "12345678"},
              {"c_evid_dd", "PF-3"},
              {"duzp", TODAY},
              {"zakl_dane1", "0.00"},
              {"zakl_dane2", "1000.00"},
              {"dan2", "150.00"},
              {"zakl_dane3", "1000.00"},
              {"dan3", "100.00"},
              {"kod_pred_pl", kody[0]}}},
        });
    shoot(make, Dphkh1Sestava::prazdnaVeta("VetaB1", 0), "kh1_row_B1");
}

TEST_F(Dphkh1RadekDialogTest, A3) {
    const Factory make = [](const Veta& v) {
        return std::make_unique<Dphkh1Vetaa3Dialog>(nullptr, v);
    };
    {
        // A new row: a customer with a DIČ from "CZ", the value at its least.
        Dphkh1Vetaa3Dialog fresh(nullptr, Dphkh1Sestava::prazdnaVeta("VetaA3", 0));
        // A new row defaults to a customer with a DIČ from CZ, with the person fields disabled and
        // the value at 1.00.
        EXPECT_TRUE(field<wxCheckBox>(fresh, "s_dic")->GetValue());
        EXPECT_EQ(field<wxTextCtrl>(fresh, "k_stat")->GetValue(), "CZ");
        EXPECT_FALSE(field<wxCheckBox>(fresh, "fyzicka")->GetValue());
        EXPECT_FALSE(field<wxCheckBox>(fresh, "fyzicka")->IsEnabled());
        EXPECT_FALSE(field<wxTextCtrl>(fresh, "jm_prijm_obch")->IsEnabled());
        EXPECT_EQ(field<wxSpinCtrlDouble>(fresh, "osv_plneni")->GetValue(), 1.0);
        // Clearing the DIČ box keeps the country on screen, disabled.
        tick(fresh, "s_dic", false);
        EXPECT_FALSE(field<wxTextCtrl>(fresh, "k_stat")->IsEnabled());
        EXPECT_EQ(field<wxTextCtrl>(fresh, "k_stat")->GetValue(), "CZ");
        EXPECT_TRUE(field<wxCheckBox>(fresh, "fyzicka")->IsEnabled());
        EXPECT_FALSE(field<wxDatePickerCtrl>(fresh, "d_narozeni")->IsEnabled());
        tick(fresh, "fyzicka", true);
        EXPECT_TRUE(field<wxDatePickerCtrl>(fresh, "d_narozeni")->IsEnabled());
    }
    // A customer without a DIČ: the name, seat and document that OK then requires.
    const auto person = [](wxDialog& d) {
        tick(d, "s_dic", false);
        type(d, "jm_prijm_obch", wxS("Jan Novák"));
        type(d, "m_pobytu_sidlo", wxS("Brno"));
        type(d, "c_evid_dd", "Z-1");
    };
    // The refusals cover the DIČ mode and, with the box cleared, the name and seat that replace
    // the DIČ.
    run("A3", make,
        {
            {"new row without DIČ",
             nullptr,
             [](wxDialog& d) { type(d, "c_evid_dd", "Z-1"); },
             "Identifikace DIČ/VAT ID nemůže být prázdné",
             {}},
            {"country emptied",
             nullptr,
             [](wxDialog& d) { type(d, "k_stat", ""); },
             "Kód státu nemůže být prázdný",
             {}},
            {"DIČ without document",
             nullptr,
             [](wxDialog& d) { type(d, "vatid_odb", "12345678"); },
             "Ev. číslo daňového dokladu nemůže být prázdné",
             {}},
            {"no name",
             nullptr,
             [](wxDialog& d) { tick(d, "s_dic", false); },
             "Jméno a příjmení / obchodní jméno nemůže být prázdné",
             {}},
            {"no seat",
             nullptr,
             [](wxDialog& d) {
                 tick(d, "s_dic", false);
                 type(d, "jm_prijm_obch", "Firma");
             },
             "Místo pobytu / sídlo nemůže být prázdné",
             {}},
            // A name typed, then the DIČ box ticked again: the name is not stored.
            {"customer with DIČ",
             nullptr,
             [](wxDialog& d) {
                 tick(d, "s_dic", false);
                 type(d, "jm_prijm_obch", "Firma");
                 // Ticking the DIČ box again after typing a name drops the name from what OK
                 // stores.
                 tick(d, "s_dic", true);
                 type(d, "vatid_odb", "12345678");
                 type(d, "c_evid_dd", "Z-1");
                 // Set without an event: OK reads the spin's value directly and stores it as
                 // "250000.00".
                 field<wxSpinCtrlDouble>(d, "osv_plneni")->SetValue(250000);
             },
             nullptr,
             {{"k_stat", "CZ"},
              {"vatid_odb", "12345678"},
              {"c_evid_dd", "Z-1"},
              {"dup", TODAY},
              {"osv_plneni", "250000.00"}}},
            // The birth date goes only with the natural-person box.
            {"company without DIČ",
             nullptr,
             person,
             nullptr,
             {{"k_stat", ""},
              {"jm_prijm_obch", wxS("Jan Novák")},
              {"m_pobytu_sidlo", "Brno"},
              {"c_evid_dd", "Z-1"},
              {"dup", TODAY},
              {"osv_plneni", "1.00"}}},
            {"natural person",
             nullptr,
             [&](wxDialog& d) {
                 person(d);
                 tick(d, "fyzicka", true);
                 // The birth date can be set because fyzicka was ticked through its event, which
                 // enabled the picker.
                 field<wxDatePickerCtrl>(d, "d_narozeni")
                     ->SetValue(wxDateTime(7, wxDateTime::Nov, 1970));
             },
             nullptr,
             {{"k_stat", ""},
              {"jm_prijm_obch", wxS("Jan Novák")},
              {"m_pobytu_sidlo", "Brno"},
              {"d_narozeni", "07.11.1970"},
              {"c_evid_dd", "Z-1"},
              {"dup", TODAY},
              {"osv_plneni", "1.00"}}},
            // Both a country and a birth date: the DIČ mode wins and the date goes.
            {"country and birth date",
             [](Veta& v) {
                 v.setAtributValue("vatid_odb", wxString("9"));
                 v.setAtributValue("c_evid_dd", wxString("Z"));
                 v.setAtributValue("d_narozeni", wxString("01.01.1980"));
                 v.setAtributValue("dup", wxString("03.03.2024"));
                 // A value of 0.00 is stored back as 1.00, the least the value field allows,
                 // matching what a new row opens with.
                 v.setAtributValue("osv_plneni", 0.0);
             },
             [](wxDialog& d) {
                 // A stored birth date ticks the natural-person box on opening, but the box stays
                 // disabled in the DIČ mode and OK clears the date.
                 EXPECT_TRUE(field<wxCheckBox>(d, "fyzicka")->GetValue());
                 EXPECT_FALSE(field<wxCheckBox>(d, "fyzicka")->IsEnabled());
             },
             nullptr,
             {{"d_narozeni", ""}, {"osv_plneni", "1.00"}}},
        });
    Veta person_row = Dphkh1Sestava::prazdnaVeta("VetaA3", 0);
    // An empty country and a birth date, so the screenshot shows the dialog in the person mode.
    person_row.setAtributValue("k_stat", wxString());
    person_row.setAtributValue("d_narozeni", wxString("01.01.1980"));
    shoot(make, person_row, "kh1_row_A3");
}

TEST_F(Dphkh1RadekDialogTest, A4) {
    // Builds a factory for either layout of the A.4 dialog: the newer one with a choice for § 44,
    // or the older one with a check box.
    const auto makeIn = [](bool newLayout) -> Factory {
        return [newLayout](const Veta& v) {
            return std::make_unique<Dphkh1Vetaa4Dialog>(nullptr, v, 2024, newLayout);
        };
    };
    {
        Dphkh1Vetaa4Dialog fresh(nullptr, Dphkh1Sestava::prazdnaVeta("VetaA4", 0), 2024, true);
        EXPECT_EQ(field<wxChoice>(fresh, "kod_rezim_pl")->GetStringSelection(),
                  wxS("0 - běžné plnění"));
        EXPECT_EQ(field<wxChoice>(fresh, "zdph_44")->GetStringSelection(),
                  wxS("N – nejedná se o opravu nedobytné pohledávky"));
        // The same control name holds a choice in the new layout and a check box in the old one,
        // so each case must use the helper matching the layout.
        EXPECT_EQ(fresh.FindWindow("zdph_44")->GetClassInfo(), wxCLASSINFO(wxChoice));
        Dphkh1Vetaa4Dialog old(nullptr, Dphkh1Sestava::prazdnaVeta("VetaA4", 0), 2018, false);
        EXPECT_EQ(old.FindWindow("zdph_44")->GetClassInfo(), wxCLASSINFO(wxCheckBox));
        EXPECT_EQ(field<wxCheckBox>(old, "zdph_44")->GetLabel(), wxS("§ 44 ZDPH"));
    }
    const auto filled = [](wxDialog& d) {
        type(d, "dic_odb", "12345678");
        type(d, "c_evid_dd", "FV-9");
    };
    // A stored correction as the dialog writes it: a negative base and tax in the first column,
    // zeros elsewhere and the given mark in zdph_44.
    const auto correction = [](const char* zdph44) {
        return [zdph44](Veta& v) {
            v.setAtributValue("dic_odb", wxString("12345678"));
            v.setAtributValue("c_evid_dd", wxString("FV-9"));
            v.setAtributValue("dppd", wxString("04.03.2024"));
            v.setAtributValue("zakl_dane1", -1000.0);
            v.setAtributValue("dan1", -210.0);
            v.setAtributValue("zakl_dane2", 0.0);
            v.setAtributValue("dan2", 0.0);
            v.setAtributValue("zakl_dane3", 0.0);
            v.setAtributValue("dan3", 0.0);
            v.setAtributValue("zdph_44", wxString(zdph44));
        };
    };
    run("A4", makeIn(true),
        {
            {"nothing typed", nullptr, nullptr, "DIČ odběratele nemůže být prázdné", {}},
            {"no document",
             nullptr,
             [](wxDialog& d) { type(d, "dic_odb", "1"); },
             "Ev. číslo daňového dokladu nemůže být prázdné",
             {}},
            {"DIČ with letters",
             nullptr,
             [&](wxDialog& d) {
                 filled(d);
                 type(d, "dic_odb", "CZ1234");
             },
             "DIČ odběratele se zapisuje jen číslicemi, bez kódu státu (např. 12345678).",
             {}},
            // Unlike A.2 and B.1, the taxes of untouched bases are stored as 0.00.
            {"identification only", nullptr, filled, nullptr,
             amounts({{"dic_odb", "12345678"}, {"c_evid_dd", "FV-9"}, {"dppd", TODAY}})},
            {"ordinary row", nullptr,
             [&](wxDialog& d) {
                 filled(d);
                 base(d, "zakl_dane1", 1000);
                 // 1000 × 21 % = 210.00, shown in the label as entered.
                 EXPECT_EQ(label(d, "dan1"), wxS("210,00"));
             },
             nullptr,
             amounts({{"dic_odb", "12345678"},
                      {"c_evid_dd", "FV-9"},
                      {"dppd", TODAY},
                      {"zakl_dane1", "1000.00"},
                      {"dan1", "210.00"}})},
            // A correction is stored negative; its label shows the tax as entered.
            {"correction P", nullptr,
             [&](wxDialog& d) {
                 filled(d);
                 base(d, "zakl_dane1", 1000);
                 // The second item of the § 44 choice stores "P"; at OK the base and its tax are
                 // turned negative, while the label keeps showing the positive tax.
                 choose(d, "zdph_44", 1);
                 EXPECT_EQ(label(d, "dan1"), wxS("210,00"));
             },
             nullptr,
             amounts({{"dic_odb", "12345678"},
                      {"c_evid_dd", "FV-9"},
                      {"dppd", TODAY},
                      {"zdph_44", "P"},
                      {"zakl_dane1", "-1000.00"},
                      {"dan1", "-210.00"}})},
            {"credit note below zero", nullptr,
             [&](wxDialog& d) {
                 filled(d);
                 // A negative base stays negative without a correction mark: -500 × 21 % =
                 // -105.00.
                 base(d, "zakl_dane1", -500);
             },
             nullptr,
             amounts({{"dic_odb", "12345678"},
                      {"c_evid_dd", "FV-9"},
                      {"dppd", TODAY},
                      {"zakl_dane1", "-500.00"},
                      {"dan1", "-105.00"}})},
            // Confirming a stored correction again changes nothing: the sign goes on once.
            {"stored correction P confirmed again",
             correction("P"),
             [](wxDialog& d) {
                 // The stored -1000 opens as 1000 in the spin; OK negates it once, giving back the
                 // same -1000, so nothing changes.
                 EXPECT_EQ(field<wxSpinCtrlDouble>(d, "zakl_dane1")->GetValue(), 1000.0);
                 EXPECT_EQ(label(d, "dan1"), wxS("210,00"));
             },
             nullptr,
             {}},
            {"stored correction A confirmed again", correction("A"), nullptr, nullptr, {}},
            // Every OK computes the taxes from the bases: a stored tax that differs goes.
            {"stale tax recomputed",
             [](Veta& v) {
                 v.setAtributValue("dic_odb", wxString("1"));
                 v.setAtributValue("c_evid_dd", wxString("F"));
                 v.setAtributValue("zakl_dane1", 1000.0);
                 // A stored tax of 200.00 is replaced at OK by 1000 × 21 % = 210.00, and the empty
                 // columns are filled with zeros.
                 v.setAtributValue("dan1", 200.0);
             },
             nullptr,
             nullptr,
             {{"dppd", TODAY},
              {"dan1", "210.00"},
              {"zakl_dane2", "0.00"},
              {"dan2", "0.00"},
              {"zakl_dane3", "0.00"},
              {"dan3", "0.00"}}},
            {"regime 2 kept, 1 chosen",
             [](Veta& v) {
                 v.setAtributValue("kod_rezim_pl", wxString("2"));
                 v.setAtributValue("dic_odb", wxString("1"));
                 v.setAtributValue("c_evid_dd", wxString("F"));
             },
             [](wxDialog& d) {
                 // A stored regime "2" opens selected in the list; choosing the second item then
                 // stores "1".
                 EXPECT_EQ(field<wxChoice>(d, "kod_rezim_pl")->GetStringSelection(),
                           wxS("2 - § 90 ZDPH (zvláštní režim pro použité zboží)"));
                 choose(d, "kod_rezim_pl", 1);
             },
             nullptr, amounts({{"kod_rezim_pl", "1"}, {"dppd", TODAY}})},
        });
    // The form of periods before October 2019 knows only the mark of § 44.
    run("A4", makeIn(false),
        {
            {"old form: § 44 ticked", nullptr,
             [&](wxDialog& d) {
                 filled(d);
                 base(d, "zakl_dane1", 1000);
                 // Ticking the old form's check box stores "A" and turns the base and tax
                 // negative, as choosing a mark does in the new form.
                 tick(d, "zdph_44", true);
             },
             nullptr,
             amounts({{"dic_odb", "12345678"},
                      {"c_evid_dd", "FV-9"},
                      {"dppd", TODAY},
                      {"zdph_44", "A"},
                      {"zakl_dane1", "-1000.00"},
                      {"dan1", "-210.00"}})},
            {"old form: stored A confirmed again", correction("A"), nullptr, nullptr, {}},
            // "P" has no place in the older form: the row opens as no correction.
            {"old form: P becomes N",
             correction("P"),
             [](wxDialog& d) { EXPECT_FALSE(field<wxCheckBox>(d, "zdph_44")->GetValue()); },
             nullptr,
             {{"zdph_44", "N"}}},
        });
    Veta shown = Dphkh1Sestava::prazdnaVeta("VetaA4", 0);
    // The same stored correction with "P" is shot in both layouts; the old one opens it as no
    // correction.
    correction("P")(shown);
    shoot(makeIn(true), shown, "kh1_row_A4");
    shoot(makeIn(false), shown, "kh1_row_A4_old");
}

TEST_F(Dphkh1RadekDialogTest, B2) {
    const Factory make = [](const Veta& v) {
        return std::make_unique<Dphkh1Vetab2Dialog>(nullptr, v, 2024, true);
    };
    {
        Dphkh1Vetab2Dialog fresh(nullptr, Dphkh1Sestava::prazdnaVeta("VetaB2", 0), 2024, true);
        EXPECT_FALSE(field<wxCheckBox>(fresh, "pomer")->GetValue());
        // The B.2 choice of § 44 offers P as its second item; the third, chosen below, stores "A".
        EXPECT_EQ(field<wxChoice>(fresh, "zdph_44")->GetString(1),
                  wxS("P – jedná se o opravu podle § 74a ZDPH"));
    }
    run("B2", make,
        {
            {"nothing typed", nullptr, nullptr, "DIČ dodavatele nemůže být prázdné", {}},
            {"no document",
             nullptr,
             [](wxDialog& d) { type(d, "dic_dod", "1"); },
             "Ev. číslo daňového dokladu nemůže být prázdné",
             {}},
            {"ratio and correction", nullptr,
             [](wxDialog& d) {
                 type(d, "dic_dod", "87654321");
                 type(d, "c_evid_dd", "PF-1");
                 base(d, "zakl_dane2", 1000);
                 tick(d, "pomer", true);
                 // The ratio box stores "A", and with the correction mark 1000 × 12 % = 120.00 is
                 // stored as -1000.00 and -120.00.
                 choose(d, "zdph_44", 2);
             },
             nullptr,
             amounts({{"dic_dod", "87654321"},
                      {"c_evid_dd", "PF-1"},
                      {"dppd", TODAY},
                      {"pomer", "A"},
                      {"zdph_44", "A"},
                      {"zakl_dane2", "-1000.00"},
                      {"dan2", "-120.00"}})},
            {"ratio cleared",
             [](Veta& v) {
                 v.setAtributValue("pomer", wxString("A"));
                 v.setAtributValue("dic_dod", wxString("1"));
                 v.setAtributValue("c_evid_dd", wxString("F"));
             },
             [](wxDialog& d) {
                 EXPECT_TRUE(field<wxCheckBox>(d, "pomer")->GetValue());
                 // A stored ratio "A" opens ticked; clearing it stores "N".
                 tick(d, "pomer", false);
             },
             nullptr, amounts({{"pomer", "N"}, {"dppd", TODAY}})},
        });
    shoot(make, Dphkh1Sestava::prazdnaVeta("VetaB2", 0), "kh1_row_B2");
}

// A year whose rates are gone: the user is told and OK of a row with a base stays open.
TEST_F(Dphkh1RadekDialogTest, YearWithoutABasicRateIsTold) {
    // Every rate row is removed, so the year has no basic rate for the dialog to compute with.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM dphsazba"));
    const wxString told = wxS("Rok 2024 nemá základní sazbu DPH, daň nelze spočítat.");
    Veta row = Dphkh1Sestava::prazdnaVeta("VetaA4", 0);
    Dphkh1Vetaa4Dialog dialog(nullptr, row, 2024, true);
    dialog.Show();
    type(dialog, "dic_odb", "1");
    type(dialog, "c_evid_dd", "F");
    // A changed base tries to compute the tax and shows this error at once; the label then stays
    // empty.
    wxTEST_DIALOG(base(dialog, "zakl_dane1", 1000),
                  ExpectMessage(told, wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(label(dialog, "dan1"), wxString());
    // OK also shows the error instead of storing, so the dialog stays open and its row is as it
    // came.
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(told, wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(values(dialog.veta()), values(row));
}
