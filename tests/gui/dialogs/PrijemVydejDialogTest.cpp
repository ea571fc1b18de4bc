// The receipt and expense dialog on a real firm file: the numbers it gives new entries, what
// OK stores and refuses, edit and copy, payments, the flat-rate percentage, the pickers, the
// currencies with their rates (stored and downloaded) and what a failed write leaves.
#include "model/ModelTest.h"

#include "gui/AmountEntry.h"
#include "gui/ExpectMessage.h"
#include "gui/ExpectPausal.h"
#include "gui/LoopbackHttpServer.h"
#include "gui/ValueCtrl.h"
#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/PokladnyDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/dialogs/PrijemVydejDialog.h"
#include "kwSettings.h"
#include "support/UiDriver.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/listctrl.h>
#include <wx/numdlg.h>
#include <wx/numformatter.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Currency ids used when registers, accounts, entries and rates are stored. The tests expect id 1
// to be the crown entry, which new entries start on.
const int EUR = 2;
const int USD = 3;
// The download test points the rate address at a loopback server and serves the rate file under
// this path, so the dialog has to request exactly this path below the configured base.
const char* const KURZY_PATH =
    "/cs/financni_trhy/devizovy_trh/kurzy_devizoveho_trhu/denni_kurz.txt";

// A record list in pick mode: the row whose first column shows the text is chosen (the first
// row when no text is given), after inspect has looked at the list.
template <class D> class Pick : public wxExpectModalBase<D, Pick<D>> {
public:
    using Inspect = std::function<void(wxListCtrl*)>;

    // An answer other than wxID_OK is handed back unchanged after inspect has run, so a test can
    // look at the list and then cancel it.
    explicit Pick(int listId, const wxString& text = wxString(), int answer = wxID_OK,
                  Inspect inspect = nullptr)
        : m_listId(listId), m_text(text), m_answer(answer), m_inspect(std::move(inspect)) {}

protected:
    int OnInvoked(D* dialog) const override {
        // "&Vybrat" on the OK button shows the list was opened for picking rather than for plain
        // editing.
        EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel(), "&Vybrat");
        auto* list = dynamic_cast<wxListCtrl*>(dialog->FindWindow(m_listId));
        EXPECT_NE(list, nullptr);
        // Without the list nothing can be picked. Returning Cancel lets the dialog under test go
        // on after the failure is recorded.
        if (!list) return wxID_CANCEL;
        if (m_inspect) m_inspect(list);
        if (m_answer != wxID_OK) return m_answer;
        // FindItem from -1 searches from the first row and gives -1 when no row shows the text.
        // The failure is reported, and the -1 still reaches setSelectedId.
        const long row = m_text.empty() ? 0 : list->FindItem(-1, m_text);
        EXPECT_NE(row, -1) << m_text.utf8_string();
        // The list dialog is given the row index as its selection.
        dialog->setSelectedId(row);
        return wxID_OK;
    }
    // wxTEST_DIALOG uses this to name the expectation in its failure messages.
    wxString GetDefaultDescription() const override {
        return wxString::Format("list %d picking \"%s\"", m_listId, m_text);
    }

private:
    int m_listId;
    wxString m_text;
    int m_answer;
    Inspect m_inspect;
};

ExpectMessage refusal(const wxString& text) {
    // The entry dialog's own checks all answer in this form: title "Informace", an OK button and
    // the exclamation icon.
    return ExpectMessage(text, wxS("Informace"), wxOK | wxICON_EXCLAMATION);
}

wxString number(double value, int precision) {
    // Formats numbers as the user sees them, with thousands separators in the current locale.
    // type() therefore feeds the fields what a user would type, and the dialog has to read that
    // form back.
    return wxNumberFormatter::ToString(value, precision, wxNumberFormatter::Style_WithThousandsSep);
}

class PrijemVydejDialogTest : public ModelTest {
protected:
    // Fixes the firm year and the application date, then adds a euro register (id 2), a crown
    // register "PO'K" (id 3), a euro account (id 2), a receipt template "P'X" and the contact
    // Novák. The apostrophes make the dialog pass quoted names to the database.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        // The application date is a global setting that outlives the test, so the old value is
        // kept for TearDown.
        savedDatum = kwSettings::instance()->datum();
        kwSettings::instance()->setDatum(wxDateTime(15, wxDateTime::Jun, 2026));
        ASSERT_TRUE(model->addPokladna(Pokladna(2, wxS("POK'EUR"), wxS("Eurová pokladna"), EUR)));
        ASSERT_TRUE(model->addPokladna(Pokladna(3, wxS("PO'K"), wxS("Drobná pokladna"), 1)));
        ASSERT_TRUE(
            model->addBanka(Banka(2, wxS("BU'EUR"), wxS("Eurový účet"), "", "", "", "", EUR)));
        // getLastId gives the id the next row of the table gets, so the template is stored under
        // it and the id is kept for comparison.
        predkontaceApostrof = model->getLastId("predkontace");
        ASSERT_TRUE(model->addPredkontace(
            Predkontace(predkontaceApostrof, wxS("P'X"), wxS("Příjem s apostrofem"), true, 10)));
        novak = addKontakt(wxS("Novák"));
        // Only the rates a test stores itself.
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM kurz"));
        // The additions above raise change notices; clearing the sink lets each test see only the
        // notices its own dialog sends.
        sink->clear();
    }

    void TearDown() override {
        // Both settings are global. The rate test points the rate address at a local server, so it
        // is reset here before the model is torn down.
        kwSettings::instance()->setDatum(savedDatum);
        kwSettings::instance()->setNetKurzy("https://www.cnb.cz");
        ModelTest::TearDown();
    }

    int addKontakt(const wxString& nazev) {
        // Both ids are read before either insert, and the contact refers to the address by its id.
        const int adresaId = model->getLastId("adresa");
        const int id = model->getLastId("kontakt");
        EXPECT_TRUE(model->addAdresa(Adresa(adresaId, wxS("Dlouhá"), "5", "Praha", "11000", "CZ")));
        EXPECT_TRUE(model->addKontakt(Kontakt(id, nazev, nazev, "", "", "", true, adresaId)));
        return id;
    }

    // Stores an entry as a page would find it; its id.
    int addDenik(const wxDateTime& datum, const wxString& cislo, double castka, double castkacizi,
                 double kurz, int menaid, const wxString& predkontace, int pokladnaid, int bankaid,
                 int vypis, int protistranaid = 0, int pausal = 0) {
        // The caller passes -1 for an unused register, account or statement, and the firm year
        // stays 2026.
        const int id = model->getLastId("denik");
        EXPECT_TRUE(
            model->addDenik(Denik(id, datum, cislo, wxS("Uložený doklad"), castka, castkacizi, kurz,
                                  "FA-1", menaid, model->getPredkontaceIdByZkratka(predkontace),
                                  pokladnaid, bankaid, vypis, protistranaid, 2026, pausal)));
        // Notices from storing the entry are cleared, so the test sees only what its dialog sends.
        sink->clear();
        return id;
    }

    void addKurz(const wxDateTime& datum, double hodnota, const wxString& kod = "EUR") {
        // The last flag stays false here. The one test that stores it true shows that such a rate
        // is not taken as a daily rate.
        ASSERT_TRUE(model->addKurz(Kurz(model->getLastId("kurz"), datum, hodnota, kod, false)));
    }

    static wxTextCtrl* text(wxWindow& dialog, const char* name) {
        // Looked up by window name; a failed cast reports the name and returns null.
        auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    template <class T> static T* byId(wxWindow& dialog, int id) {
        // The same lookup by window id, for any window class.
        auto* window = dynamic_cast<T*>(dialog.FindWindow(id));
        EXPECT_NE(window, nullptr) << id;
        return window;
    }
    static wxString label(wxWindow& dialog, const char* name) {
        auto* text = dynamic_cast<wxStaticText*>(dialog.FindWindow(name));
        EXPECT_NE(text, nullptr) << name;
        return text ? text->GetLabel() : wxString();
    }
    static wxSpinCtrl* vypis(wxWindow& dialog) {
        auto* spin = dynamic_cast<wxSpinCtrl*>(dialog.FindWindow("vypis"));
        EXPECT_NE(spin, nullptr);
        return spin;
    }
    static wxChoice* mena(wxWindow& dialog) { return byId<wxChoice>(dialog, ID_PV_MENA); }

    static void chooseMena(wxDialog& dialog, const wxString& nazev) {
        // FindString with true also matches letter case, so the text has to be exactly the list
        // entry.
        const int index = mena(dialog)->FindString(nazev, true);
        ASSERT_NE(index, wxNOT_FOUND) << nazev;
        // The choice goes through choose, not SetSelection. The tests expect the dialog to react
        // as to a user's choice: the rate rows, the rate and the amounts change right after.
        choose(byId<wxChoice>(dialog, ID_PV_MENA), index);
    }
    // Types the number into the field as the user does, key by key ending with a release.
    static void type(wxDialog& dialog, int id, double value, int precision = 2) {
        typeText(dialog, id, number(value, precision));
    }
    static void typeText(wxDialog& dialog, int id, const wxString& typed) {
        auto* field = byId<ValueCtrl>(dialog, id);
        // ChangeValue sets the text without a text event. The tests expect the dialog's
        // recalculation to follow the key-up sent next, as after a user's last key.
        field->ChangeValue(typed);
        wxKeyEvent event(wxEVT_KEY_UP);
        event.SetId(id);
        event.SetEventObject(field);
        // Sent to the field's own handler, with the field as event object and the field's id, as a
        // real key release would be.
        field->GetEventHandler()->ProcessEvent(event);
    }
    static double shown(wxWindow& dialog, int id) {
        const wxString text = byId<ValueCtrl>(dialog, id)->GetValue();
        // readBackNumber reads the text the field shows. NaN marks text it cannot read, which
        // fails the test here.
        const double value = readBackNumber(text);
        EXPECT_FALSE(std::isnan(value)) << text;
        return value;
    }
    static void changeDatum(wxDialog& dialog, const wxDateTime& datum) {
        auto* picker = byId<wxDatePickerCtrl>(dialog, ID_PV_DATUM);
        // SetValue on the picker raises no date event, so one is built and processed by the
        // dialog. The tests expect its handler to fetch the rate for the new day.
        picker->SetValue(datum);
        wxDateEvent event(picker, datum, wxEVT_DATE_CHANGED);
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    // The rate, foreign-amount and download windows, shown together or not at all.
    static bool kurzShown(wxWindow& dialog) {
        // Each of the other three must match the rate field; the helper returns the rate field's
        // visibility.
        const bool kurz = byId<wxWindow>(dialog, ID_PV_KURZ)->IsShown();
        EXPECT_EQ(byId<wxWindow>(dialog, ID_PV_CASTKACIZI)->IsShown(), kurz);
        EXPECT_EQ(byId<wxWindow>(dialog, ID_PV_KURZDOWNLOAD)->IsShown(), kurz);
        EXPECT_EQ(dialog.FindWindow("castkaciziLabel")->IsShown(), kurz);
        return kurz;
    }
    static bool downloadEnabled(wxWindow& dialog) {
        return byId<wxWindow>(dialog, ID_PV_KURZDOWNLOAD)->IsEnabled();
    }

    // The id the next entry gets; read before OK and used to read the entry back.
    int nextDenik() { return model->getLastId("denik"); }

    wxDateTime savedDatum;
    // Both stay -1 until SetUp stores the template and the contact.
    int predkontaceApostrof = -1;
    int novak = -1;
};

} // namespace

// ---- new entries ------------------------------------------------------------------------

TEST_F(PrijemVydejDialogTest, NewEntriesAreStoredUnderTheNextNumberOfTheirSeries) {
    // One case per series: register or account, crossed with receipt or expense. Each gives the
    // template used, the title, and the change notice expected after OK.
    struct Case {
        const char* what;
        bool prijem;
        bool pokladna;
        const char* ucet;
        const char* predkontace;
        const char* rada;
        const char* title;
        int change;
    };
    const Case cases[] = {
        {"cash receipt", true, true, "POK1", "P001", "PP", "Zadejte příjem", CHANGE_POKLADNA},
        {"cash expense", false, true, "POK1", "V001", "PV", "Zadejte výdaj", CHANGE_POKLADNA},
        {"bank receipt", true, false, "BU1", "P002", "BP", "Zadejte příjem", CHANGE_BANKA},
        {"bank expense", false, false, "BU1", "V002", "BV", "Zadejte výdaj", CHANGE_BANKA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two increases move the series from 1 to 3. The dialog proposes the number ending in
        // 0003, and OK leaves the series at 4.
        ASSERT_TRUE(model->increaseRadaCislo(c.rada));
        ASSERT_TRUE(model->increaseRadaCislo(c.rada));
        const wxString cislo = wxString(c.rada) + "0003";
        const int id = nextDenik();
        // The series updates may send notices; only the dialog's are counted.
        sink->clear();

        // The last two flags name the register and the account. Exactly one is set here, so the
        // dialog shows no choice between them.
        PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, c.prijem, c.pokladna,
                                 !c.pokladna);
        EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8(c.title));
        EXPECT_EQ(dialog.FindWindow(ID_PV_ZAUCTOVAT), nullptr);
        EXPECT_EQ(label(dialog, "nazevLabel"), c.pokladna ? wxS("Pokladna") : wxS("Bankovní účet"));
        EXPECT_EQ(text(dialog, "cislo")->GetValue(), cislo);
        EXPECT_EQ(vypis(dialog)->IsShown(), !c.pokladna);
        // New entries start on the application date set in SetUp.
        EXPECT_EQ(byId<wxDatePickerCtrl>(dialog, ID_PV_DATUM)->GetValue(),
                  wxDateTime(15, wxDateTime::Jun, 2026));

        // ChangeValue is enough for plain text fields; only the number fields need the key-up.
        text(dialog, "nazev")->ChangeValue(c.ucet);
        text(dialog, "predkontace")->ChangeValue(c.predkontace);
        text(dialog, "popis")->ChangeValue(wxS("Nákup papíru"));
        text(dialog, "reference")->ChangeValue("FA-2026-7");
        type(dialog, ID_PV_CASTKA, 1234.5);
        // The statement is set for cash entries too; they store -1 whatever the spin shows.
        vypis(dialog)->SetValue(3);
        press(dialog, wxID_OK);

        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        const Denik d = model->getDenik(id);
        ASSERT_TRUE(d.isValid());
        EXPECT_EQ(d.cislo(), cislo);
        EXPECT_EQ(d.datum(), wxDateTime(15, wxDateTime::Jun, 2026));
        EXPECT_EQ(d.popis(), wxS("Nákup papíru"));
        EXPECT_EQ(d.reference(), "FA-2026-7");
        EXPECT_DOUBLE_EQ(d.castka(), 1234.5);
        // In crowns the foreign amount follows the amount at rate 1.
        EXPECT_DOUBLE_EQ(d.castkacizi(), 1234.5);
        EXPECT_DOUBLE_EQ(d.kurz(), 1);
        EXPECT_EQ(d.menaid(), 1);
        EXPECT_EQ(d.predkontaceid(), model->getPredkontaceIdByZkratka(c.predkontace));
        EXPECT_EQ(model->isDenikPrijem(id), c.prijem);
        // A register or account the entry does not use reads back as 0 (NULL).
        EXPECT_EQ(d.pokladnaid(), c.pokladna ? 1 : 0);
        EXPECT_EQ(d.bankaid(), c.pokladna ? 0 : 1);
        EXPECT_EQ(d.vypis(), c.pokladna ? -1 : 3);
        EXPECT_EQ(d.protistranaid(), 0);
        EXPECT_EQ(d.obdobirok(), 2026);
        EXPECT_EQ(d.pausal(), 0);
        // Storing the entry moves the series on by exactly one.
        EXPECT_EQ(model->getRadaCislo(c.rada), 4);
        // Exactly one notice, of the register kind or the account kind.
        EXPECT_EQ(sink->updates(), std::vector<int>{c.change});
    }
}

// With neither register nor account given, the dialog offers the choice between "Pokladna" and
// "Bankovní účet" and starts on the register. Switching also changes the number series, the label,
// the tooltip and the statement spin.
TEST_F(PrijemVydejDialogTest, JournalPageEntryStartsInTheCashRegisterAndCanSwitchToTheBank) {
    for (bool prijem : {true, false}) {
        SCOPED_TRACE(prijem);
        const wxString pokladni = prijem ? "PP0001" : "PV0001";
        const wxString bankovni = prijem ? "BP0001" : "BV0001";
        // Both flags false is how the journal page opens a new entry.
        PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, prijem, false, false);
        auto* zauctovat = byId<wxChoice>(dialog, ID_PV_ZAUCTOVAT);
        ASSERT_EQ(zauctovat->GetCount(), 2u);
        EXPECT_EQ(zauctovat->GetString(0), "Pokladna");
        EXPECT_EQ(zauctovat->GetString(1), wxS("Bankovní účet"));
        EXPECT_EQ(zauctovat->GetSelection(), 0);
        EXPECT_EQ(label(dialog, "nazevLabel"), "Pokladna");
        EXPECT_EQ(byId<wxButton>(dialog, ID_PV_BANKAPOKLADNA)->GetToolTipText(),
                  "Vyberte pokladnu");
        EXPECT_EQ(text(dialog, "nazev")->GetValue(), "");
        EXPECT_EQ(text(dialog, "cislo")->GetValue(), pokladni);
        EXPECT_FALSE(vypis(dialog)->IsShown());
        // An empty register is refused before anything else is checked.
        wxTEST_DIALOG(press(dialog, wxID_OK), refusal(wxS("Pokladna nemůže být prázdná")));

        // Filled in before the switch, to show that switching empties the name rather than
        // carrying it to the other kind.
        text(dialog, "nazev")->ChangeValue("POK1");
        choose(byId<wxChoice>(dialog, ID_PV_ZAUCTOVAT), 1);
        EXPECT_EQ(label(dialog, "nazevLabel"), wxS("Bankovní účet"));
        EXPECT_EQ(byId<wxButton>(dialog, ID_PV_BANKAPOKLADNA)->GetToolTipText(),
                  wxS("Vyberte bankovní účet"));
        EXPECT_EQ(text(dialog, "nazev")->GetValue(), "");
        EXPECT_EQ(text(dialog, "cislo")->GetValue(), bankovni);
        EXPECT_TRUE(vypis(dialog)->IsShown());
        // A bank entry with no account chosen starts at statement 1.
        EXPECT_EQ(vypis(dialog)->GetValue(), 1);
        wxTEST_DIALOG(press(dialog, wxID_OK), refusal(wxS("Bankovní účet nemůže být prázdný")));

        text(dialog, "nazev")->ChangeValue("BU1");
        choose(byId<wxChoice>(dialog, ID_PV_ZAUCTOVAT), 0);
        EXPECT_EQ(label(dialog, "nazevLabel"), "Pokladna");
        EXPECT_EQ(text(dialog, "nazev")->GetValue(), "");
        EXPECT_EQ(text(dialog, "cislo")->GetValue(), pokladni);
        EXPECT_FALSE(vypis(dialog)->IsShown());
        // Every OK was refused, so the dialog never ended.
        EXPECT_EQ(dialog.GetReturnCode(), 0);
    }
    // Neither direction stored an entry.
    EXPECT_EQ(nextDenik(), 1);
}

// The entry goes to the bank series even though the dialog opened as a journal-page expense: BV
// moves to 2 while PV stays at 1.
TEST_F(PrijemVydejDialogTest, SwitchedEntryIsStoredWhereTheUserSwitchedIt) {
    PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, false, false, false);
    choose(byId<wxChoice>(dialog, ID_PV_ZAUCTOVAT), 1);
    text(dialog, "nazev")->ChangeValue("BU1");
    text(dialog, "predkontace")->ChangeValue("V001");
    vypis(dialog)->SetValue(2);
    const int id = nextDenik();
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(model->getDenik(id).cislo(), "BV0001");
    EXPECT_EQ(model->getDenik(id).bankaid(), 1);
    EXPECT_EQ(model->getDenik(id).pokladnaid(), 0);
    EXPECT_EQ(model->getDenik(id).vypis(), 2);
    EXPECT_EQ(model->getRadaCislo("BV"), 2);
    EXPECT_EQ(model->getRadaCislo("PV"), 1);
    EXPECT_EQ(sink->updates(), std::vector<int>{CHANGE_BANKA});
}

// ---- OK's checks ------------------------------------------------------------------------

TEST_F(PrijemVydejDialogTest, RefusalsKeepTheDialogOpenAndWriteNothing) {
    // nazev is typed into the register or account field and kurz into the rate field. "*" means
    // nothing is typed, so the rate comes from the table, which SetUp emptied.
    struct Case {
        const char* what;
        bool pokladna;
        wxString nazev;
        wxString kurz;
        wxString message;
    };
    const Case cases[] = {
        {"empty register", true, "", "", wxS("Pokladna nemůže být prázdná")},
        {"empty account", false, "", "", wxS("Bankovní účet nemůže být prázdný")},
        {"unknown register", true, wxS("PO'K9"), "", wxS("Pokladna PO'K9 neexistuje")},
        {"unknown account", false, wxS("BU'9"), "", wxS("Bankovní účet BU'9 neexistuje")},
        {"account's abbreviation as register", true, "BU1", "", wxS("Pokladna BU1 neexistuje")},
        {"register's abbreviation as account", false, "POK1", "",
         wxS("Bankovní účet POK1 neexistuje")},
        {"abbreviation differs in case", true, "pok1", "", wxS("Pokladna pok1 neexistuje")},
        // A foreign amount needs its rate; none is stored for the day.
        {"no rate stored", true, "POK1", "*", wxS("Zadejte kurz měny EUR")},
        {"rate zero", true, "POK1", "0", wxS("Zadejte kurz měny EUR")},
        {"rate emptied", true, "POK1", "", wxS("Zadejte kurz měny EUR")},
        {"rate negative", true, "POK1", "-1", wxS("Zadejte kurz měny EUR")},
        {"rate no number", true, "POK1", "x", wxS("Zadejte kurz měny EUR")},
    };
    // Each case types the new counterparty "Nový odběratel". A refusal must not add it to the
    // address book, so the last contact id must not change.
    const int kontakty = model->getLastId("kontakt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, c.pokladna,
                                 !c.pokladna);
        text(dialog, "nazev")->ChangeValue(c.nazev);
        text(dialog, "predkontace")->ChangeValue("P001");
        text(dialog, "protistrana")->ChangeValue(wxS("Nový odběratel"));
        // The rate cases switch to euros and give a foreign amount of 100, so the dialog has to
        // ask for a rate.
        if (c.message.StartsWith(wxS("Zadejte kurz"))) {
            chooseMena(dialog, "EUR - Euro");
            type(dialog, ID_PV_CASTKACIZI, 100);
            if (c.kurz != "*") typeText(dialog, ID_PV_KURZ, c.kurz);
        }
        // After the refusal the dialog stays open with everything typed. Nothing is written: no
        // entry, contact, series step or change notice.
        wxTEST_DIALOG(press(dialog, wxID_OK), refusal(c.message));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(text(dialog, "nazev")->GetValue(), c.nazev);
        EXPECT_EQ(text(dialog, "protistrana")->GetValue(), wxS("Nový odběratel"));
        EXPECT_EQ(nextDenik(), 1);
        EXPECT_EQ(model->getLastId("kontakt"), kontakty);
        EXPECT_EQ(model->getRadaCislo(c.pokladna ? "PP" : "BP"), 1);
        EXPECT_TRUE(sink->updates().empty());
    }
}

// An empty or unknown template is refused, and the template list then opens with templates of the
// dialog's direction only. "v001" counts as unknown because abbreviations are matched with their
// letter case.
TEST_F(PrijemVydejDialogTest, MissingPrePostingOpensTheListOfTheDialogsDirection) {
    struct Case {
        const char* what;
        bool prijem;
        wxString predkontace;
        wxString message;
        const char* picked;
    };
    const Case cases[] = {
        {"receipt, empty", true, "", wxS("Předkontace nemůže být prázdná"), "P001"},
        {"expense, empty", false, "", wxS("Předkontace nemůže být prázdná"), "V001"},
        {"receipt, unknown", true, wxS("P'99"), wxS("Předkontace P'99 neexistuje"), "P001"},
        {"expense, unknown", false, "v001", wxS("Předkontace v001 neexistuje"), "V001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, c.prijem, true, false);
        text(dialog, "nazev")->ChangeValue("POK1");
        text(dialog, "predkontace")->ChangeValue(c.predkontace);
        // rows is set by inspect; a list that never opened leaves 0 and fails the check below.
        int rows = 0;
        // Each row's abbreviation is looked up in the model and its direction compared with the
        // dialog's.
        auto onlyDirection = [&](wxListCtrl* list) {
            rows = list->GetItemCount();
            for (long row = 0; row < list->GetItemCount(); ++row)
                EXPECT_EQ(model->getPredkontace(list->GetItemText(row)).prijem(), c.prijem)
                    << list->GetItemText(row).utf8_string();
        };
        // Cancel in the list leaves the field as it was.
        wxTEST_DIALOG(
            press(dialog, wxID_OK), refusal(c.message),
            Pick<PredkontacesDialog>(ID_PREDKONTACE_LIST, "", wxID_CANCEL, onlyDirection));
        EXPECT_GT(rows, 0);
        EXPECT_EQ(text(dialog, "predkontace")->GetValue(), c.predkontace);
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(nextDenik(), 1);

        // Picking one fills it in; OK must be pressed again.
        wxTEST_DIALOG(press(dialog, wxID_OK), refusal(c.message),
                      Pick<PredkontacesDialog>(ID_PREDKONTACE_LIST, c.picked));
        EXPECT_EQ(text(dialog, "predkontace")->GetValue(), c.picked);
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(nextDenik(), 1);
        // Only this third OK stores, now with the picked template.
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_EQ(nextDenik(), 2);
        // The stored entry has id 1; deleting it lets the next case count from 1 again.
        ASSERT_TRUE(model->deleteDenik(1));
    }
}

// A receipt dialog accepts an expense template.
TEST_F(PrijemVydejDialogTest, PrePostingOfTheOtherDirectionIsAccepted) {
    PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true, false);
    text(dialog, "nazev")->ChangeValue("POK1");
    text(dialog, "predkontace")->ChangeValue("V001");
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    // The number comes from the receipt series while the entry counts as an expense.
    EXPECT_EQ(model->getDenik(1).cislo(), "PP0001");
    EXPECT_FALSE(model->isDenikPrijem(1));
    EXPECT_EQ(model->getRadaCislo("PP"), 2);
}

// ---- the counterparty and what users type -------------------------------------------------

TEST_F(PrijemVydejDialogTest, TypedCounterpartyIsAddedToTheAddressBookOnce) {
    // The cases run in order and share state. The first adds "O'Brien & syn"; the second types it
    // again and must find it. Novák comes from SetUp, and an empty field stores no counterparty.
    struct Case {
        const char* what;
        wxString protistrana;
        bool added;
    };
    const Case cases[] = {
        {"new name", wxS("O'Brien & syn"), true},
        {"the same name again", wxS("O'Brien & syn"), false},
        {"known contact", wxS("Novák"), false},
        {"none", "", false},
    };
    // The id of the contact the first case adds, expected again by the second.
    int obrien = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int kontakt = model->getLastId("kontakt");
        const int adresa = model->getLastId("adresa");
        const int id = nextDenik();
        PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true, false);
        // Abbreviations with an apostrophe travel to the database as they are.
        text(dialog, "nazev")->ChangeValue(wxS("PO'K"));
        text(dialog, "predkontace")->ChangeValue(wxS("P'X"));
        text(dialog, "protistrana")->ChangeValue(c.protistrana);
        press(dialog, wxID_OK);
        ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
        const Denik d = model->getDenik(id);
        // 3 is "PO'K", found although its abbreviation holds an apostrophe.
        EXPECT_EQ(d.pokladnaid(), 3);
        EXPECT_EQ(d.predkontaceid(), predkontaceApostrof);
        // The new contact takes the id getLastId gave before OK, and one address is added with it.
        EXPECT_EQ(model->getLastId("kontakt"), c.added ? kontakt + 1 : kontakt);
        EXPECT_EQ(model->getLastId("adresa"), c.added ? adresa + 1 : adresa);
        if (c.added) {
            obrien = kontakt;
            const Kontakt k = model->getKontakt(kontakt);
            EXPECT_EQ(k.nazev(), c.protistrana);
            EXPECT_EQ(k.jmeno(), c.protistrana);
            // Only the name and first name are filled; the linked address row is stored with every
            // field empty.
            EXPECT_EQ(k.ic() + k.dic() + k.email(), "");
            EXPECT_TRUE(k.publicItem());
            EXPECT_EQ(k.adresaid(), adresa);
            const Adresa a = model->getAdresa(adresa);
            ASSERT_TRUE(a.isValid());
            EXPECT_EQ(a.ulice() + a.cp() + a.misto() + a.psc() + a.zeme(), "");
        }
        // No counterparty stores 0; a known name stores that contact's id.
        const int protistrana =
            c.protistrana.IsEmpty() ? 0 : (c.protistrana == wxS("Novák") ? novak : obrien);
        EXPECT_EQ(d.protistranaid(), protistrana);
    }
}

// ---- the pickers --------------------------------------------------------------------------

TEST_F(PrijemVydejDialogTest, PickedPrePostingFillsOnlyAnEmptyDescription) {
    // Picking V002 fills the empty popis with the template's description. Once the user has typed
    // a popis, a later pick keeps it, and Cancel keeps the last pick.
    PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, false, true, false);
    wxTEST_DIALOG(press(dialog, ID_PV_PREDKONTACE),
                  Pick<PredkontacesDialog>(ID_PREDKONTACE_LIST, "V002"));
    EXPECT_EQ(text(dialog, "predkontace")->GetValue(), "V002");
    EXPECT_EQ(text(dialog, "popis")->GetValue(), wxS("Nákup zboží"));

    text(dialog, "popis")->ChangeValue(wxS("Můj popis"));
    wxTEST_DIALOG(press(dialog, ID_PV_PREDKONTACE),
                  Pick<PredkontacesDialog>(ID_PREDKONTACE_LIST, "V008"));
    EXPECT_EQ(text(dialog, "predkontace")->GetValue(), "V008");
    EXPECT_EQ(text(dialog, "popis")->GetValue(), wxS("Můj popis"));

    wxTEST_DIALOG(press(dialog, ID_PV_PREDKONTACE),
                  Pick<PredkontacesDialog>(ID_PREDKONTACE_LIST, "", wxID_CANCEL));
    EXPECT_EQ(text(dialog, "predkontace")->GetValue(), "V008");
}

TEST_F(PrijemVydejDialogTest, PickedCounterpartyShowsItsName) {
    // A picked contact's name is shown in the field; a later Cancel keeps it.
    PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true, false);
    wxTEST_DIALOG(press(dialog, ID_PV_PROTISTRANA),
                  Pick<KontaktyDialog>(ID_KONTAKTY_LIST, wxS("Novák")));
    EXPECT_EQ(text(dialog, "protistrana")->GetValue(), wxS("Novák"));
    wxTEST_DIALOG(press(dialog, ID_PV_PROTISTRANA),
                  Pick<KontaktyDialog>(ID_KONTAKTY_LIST, "", wxID_CANCEL));
    EXPECT_EQ(text(dialog, "protistrana")->GetValue(), wxS("Novák"));
}

TEST_F(PrijemVydejDialogTest, PickedRegisterBringsItsCurrencies) {
    PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true, false);
    // Count of all currencies; the dialog offers all of them until a register narrows the list.
    const unsigned int vsechny = static_cast<unsigned int>(model->meny().GetCount());
    EXPECT_EQ(mena(dialog)->GetCount(), vsechny);
    // An amount typed before the pick shows that choosing the euro register resets both amounts to
    // 0.
    type(dialog, ID_PV_CASTKA, 500);

    // A register kept in euros offers euros only.
    wxTEST_DIALOG(press(dialog, ID_PV_BANKAPOKLADNA),
                  Pick<PokladnyDialog>(ID_POKLADNY_LIST, wxS("POK'EUR")));
    EXPECT_EQ(text(dialog, "nazev")->GetValue(), wxS("POK'EUR"));
    ASSERT_EQ(mena(dialog)->GetCount(), 1u);
    EXPECT_EQ(mena(dialog)->GetString(0), "EUR - Euro");
    EXPECT_EQ(dialog.getMenaId(), EUR);
    EXPECT_TRUE(kurzShown(dialog));
    EXPECT_EQ(label(dialog, "castkaciziLabel"), wxS("Částka v EUR"));
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKACIZI), 0);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 0);

    // A crown register offers every currency with the crown first; the foreign amount
    // follows the amount.
    type(dialog, ID_PV_CASTKA, 500);
    // The amount is typed again because the euro pick reset it. With a crown register the rate is
    // 1, and the hidden foreign amount copies the 500.
    wxTEST_DIALOG(press(dialog, ID_PV_BANKAPOKLADNA),
                  Pick<PokladnyDialog>(ID_POKLADNY_LIST, "POK1"));
    EXPECT_EQ(text(dialog, "nazev")->GetValue(), "POK1");
    EXPECT_EQ(mena(dialog)->GetCount(), vsechny);
    EXPECT_EQ(mena(dialog)->GetString(0), wxS("Kč - Česká koruna"));
    EXPECT_EQ(dialog.getMenaId(), 1);
    EXPECT_FALSE(kurzShown(dialog));
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 1);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKACIZI), 500);
    EXPECT_EQ(label(dialog, "castkaciziLabel"), wxS("Částka v cizí měně"));

    // Cancel keeps the name and still rebuilds the list for it.
    text(dialog, "nazev")->ChangeValue(wxS("POK'EUR"));
    // With Cancel, the typed name still rebuilds the list: the euro register's name gives one
    // entry, and an unknown name gives every currency.
    wxTEST_DIALOG(press(dialog, ID_PV_BANKAPOKLADNA),
                  Pick<PokladnyDialog>(ID_POKLADNY_LIST, "", wxID_CANCEL));
    EXPECT_EQ(text(dialog, "nazev")->GetValue(), wxS("POK'EUR"));
    EXPECT_EQ(mena(dialog)->GetCount(), 1u);
    text(dialog, "nazev")->ChangeValue(wxS("žádná"));
    wxTEST_DIALOG(press(dialog, ID_PV_BANKAPOKLADNA),
                  Pick<PokladnyDialog>(ID_POKLADNY_LIST, "", wxID_CANCEL));
    EXPECT_EQ(mena(dialog)->GetCount(), vsechny);
}

TEST_F(PrijemVydejDialogTest, PickedAccountJoinsItsLastStatement) {
    // Two bank entries on BU1: statement 4 on the earlier day, statement 2 on the later day.
    addDenik(wxDateTime(2, wxDateTime::Jun, 2026), "BV0001", 10, 10, 1, 1, "V001", -1, 1, 4);
    addDenik(wxDateTime(3, wxDateTime::Jun, 2026), "BV0002", 10, 10, 1, 1, "V001", -1, 1, 2);
    PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, false, false, true);
    EXPECT_EQ(vypis(dialog)->GetValue(), 1);
    wxTEST_DIALOG(press(dialog, ID_PV_BANKAPOKLADNA), Pick<BankyDialog>(ID_BANKY_LIST, "BU1"));
    EXPECT_EQ(text(dialog, "nazev")->GetValue(), "BU1");
    // The dialog proposes 4, the highest statement number, not the statement of the newest entry.
    EXPECT_EQ(vypis(dialog)->GetValue(), 4);
    // An account without entries this year starts at statement 1.
    wxTEST_DIALOG(press(dialog, ID_PV_BANKAPOKLADNA),
                  Pick<BankyDialog>(ID_BANKY_LIST, wxS("BU'EUR")));
    EXPECT_EQ(text(dialog, "nazev")->GetValue(), wxS("BU'EUR"));
    // The euro account has no entries this year; picking it also switches the currency to euros.
    EXPECT_EQ(vypis(dialog)->GetValue(), 1);
    EXPECT_EQ(dialog.getMenaId(), EUR);
}

// ---- edit and copy ----------------------------------------------------------------------

TEST_F(PrijemVydejDialogTest, EditShowsTheEntryAndStoresTheChangesWithoutANewNumber) {
    // 100 EUR at 25.5 gives 2550 crowns, on statement 5, with Novák as the counterparty.
    const int id = addDenik(wxDateTime(10, wxDateTime::May, 2026), "BV0007", 2550, 100, 25.5, EUR,
                            "V008", -1, 1, 5, novak);
    // An edit keeps its number, so the BV series must not move.
    const int radaBV = model->getRadaCislo("BV");
    // Opened from the journal page, which says neither register nor account.
    PrijemVydejDialog dialog(nullptr, id, PrijemVydejDialog::MODE_EDIT, false, false, false);
    EXPECT_EQ(dialog.GetTitle(), wxS("Výdaj"));
    EXPECT_EQ(byId<wxDatePickerCtrl>(dialog, ID_PV_DATUM)->GetValue(),
              wxDateTime(10, wxDateTime::May, 2026));
    // Opened with all flags false, the dialog still finds the account from the stored entry and
    // selects "Bankovní účet".
    EXPECT_EQ(byId<wxChoice>(dialog, ID_PV_ZAUCTOVAT)->GetSelection(), 1);
    EXPECT_EQ(label(dialog, "nazevLabel"), wxS("Bankovní účet"));
    EXPECT_EQ(text(dialog, "nazev")->GetValue(), "BU1");
    EXPECT_EQ(text(dialog, "predkontace")->GetValue(), "V008");
    EXPECT_EQ(text(dialog, "protistrana")->GetValue(), wxS("Novák"));
    EXPECT_EQ(text(dialog, "popis")->GetValue(), wxS("Uložený doklad"));
    EXPECT_EQ(text(dialog, "cislo")->GetValue(), "BV0007");
    EXPECT_EQ(text(dialog, "reference")->GetValue(), "FA-1");
    // The statement of a bank entry can be seen and changed wherever it was opened from.
    EXPECT_TRUE(vypis(dialog)->IsShown());
    EXPECT_EQ(vypis(dialog)->GetValue(), 5);
    EXPECT_EQ(dialog.getMenaId(), EUR);
    EXPECT_TRUE(kurzShown(dialog));
    EXPECT_TRUE(downloadEnabled(dialog));
    // In an edited entry the label keeps its general text; choosing euros in a new entry shows
    // "Částka v EUR" instead.
    EXPECT_EQ(label(dialog, "castkaciziLabel"), wxS("Částka v cizí měně"));
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 25.5);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKACIZI), 100);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 2550);

    text(dialog, "popis")->ChangeValue(wxS("Nájem červen"));
    // An emptied counterparty stores 0 and adds no contact.
    text(dialog, "protistrana")->ChangeValue("");
    // 200 × 25.5 = 5100 crowns.
    type(dialog, ID_PV_CASTKACIZI, 200);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 5100);
    vypis(dialog)->SetValue(6);
    press(dialog, wxID_OK);

    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    const Denik d = model->getDenik(id);
    EXPECT_EQ(d.popis(), wxS("Nájem červen"));
    EXPECT_EQ(d.cislo(), "BV0007");
    EXPECT_DOUBLE_EQ(d.castka(), 5100);
    EXPECT_DOUBLE_EQ(d.castkacizi(), 200);
    EXPECT_DOUBLE_EQ(d.kurz(), 25.5);
    EXPECT_EQ(d.menaid(), EUR);
    EXPECT_EQ(d.bankaid(), 1);
    EXPECT_EQ(d.vypis(), 6);
    EXPECT_EQ(d.protistranaid(), 0);
    EXPECT_EQ(model->getRadaCislo("BV"), radaBV);
    // No new row: the next id is still the one after the edited entry.
    EXPECT_EQ(nextDenik(), id + 1);
    EXPECT_EQ(sink->updates(), std::vector<int>{CHANGE_BANKA});
}

TEST_F(PrijemVydejDialogTest, EditedCashEntryIsShownAsStored) {
    // A cash entry, with account and statement stored as -1.
    const int id =
        addDenik(wxDateTime(4, wxDateTime::Mar, 2026), "PP0004", 300, 300, 1, 1, "P001", 1, -1, -1);
    PrijemVydejDialog dialog(nullptr, id, PrijemVydejDialog::MODE_EDIT, true, true, false);
    EXPECT_EQ(dialog.GetTitle(), wxS("Příjem"));
    EXPECT_EQ(dialog.FindWindow(ID_PV_ZAUCTOVAT), nullptr);
    EXPECT_EQ(label(dialog, "nazevLabel"), "Pokladna");
    EXPECT_EQ(text(dialog, "nazev")->GetValue(), "POK1");
    EXPECT_FALSE(vypis(dialog)->IsShown());
    EXPECT_EQ(dialog.getMenaId(), 1);
    EXPECT_FALSE(kurzShown(dialog));
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 300);
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    // A cash entry keeps statement -1, and an edit does not advance the PP series.
    EXPECT_EQ(model->getDenik(id).vypis(), -1);
    EXPECT_EQ(model->getDenik(id).pokladnaid(), 1);
    EXPECT_EQ(model->getRadaCislo("PP"), 1);
    EXPECT_EQ(sink->updates(), std::vector<int>{CHANGE_POKLADNA});
}

TEST_F(PrijemVydejDialogTest, AbbreviationSharedByRegisterAndAccountIsTakenFromTheEntry) {
    // Account 3 also has the abbreviation POK1, so the name alone cannot tell the register from
    // the account.
    ASSERT_TRUE(
        model->addBanka(Banka(3, "POK1", wxS("Účet se jménem pokladny"), "", "", "", "", 1)));
    const int bankovni =
        addDenik(wxDateTime(4, wxDateTime::Mar, 2026), "BP0001", 300, 300, 1, 1, "P001", -1, 3, 7);
    const int pokladni =
        addDenik(wxDateTime(4, wxDateTime::Mar, 2026), "PP0001", 300, 300, 1, 1, "P001", 1, -1, -1);
    struct Case {
        const char* what;
        int id;
        bool pokladna;
    };
    const Case cases[] = {{"bank entry", bankovni, false}, {"cash entry", pokladni, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A page that finds both a register and an account of the name says both.
        PrijemVydejDialog dialog(nullptr, c.id, PrijemVydejDialog::MODE_EDIT, true, true, true);
        EXPECT_EQ(label(dialog, "nazevLabel"), c.pokladna ? wxS("Pokladna") : wxS("Bankovní účet"));
        EXPECT_EQ(vypis(dialog)->IsShown(), !c.pokladna);
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        const Denik d = model->getDenik(c.id);
        EXPECT_EQ(d.pokladnaid(), c.pokladna ? 1 : 0);
        EXPECT_EQ(d.bankaid(), c.pokladna ? 0 : 3);
        EXPECT_EQ(d.vypis(), c.pokladna ? -1 : 7);
    }
}

TEST_F(PrijemVydejDialogTest, CopyIsRemovedByCancelAndTakesItsNumberOnOk) {
    const int zdroj =
        addDenik(wxDateTime(4, wxDateTime::Mar, 2026), "PP0001", 300, 300, 1, 1, "P001", 1, -1, -1);
    // The series moves to 2, so the copy gets PP0002.
    ASSERT_TRUE(model->increaseRadaCislo("PP"));

    // copyDenik stores the copy before the dialog opens, so the source stays as it is and Cancel
    // has a row to remove.
    const int kopie = model->copyDenik(zdroj);
    ASSERT_NE(kopie, -1);
    // copyDenik's notices are cleared; the notice expected below comes from the dialog's removal.
    sink->clear();
    {
        PrijemVydejDialog dialog(nullptr, kopie, PrijemVydejDialog::MODE_COPY, true, true, false);
        EXPECT_EQ(dialog.GetTitle(), wxS("Příjem"));
        EXPECT_EQ(text(dialog, "cislo")->GetValue(), "PP0002");
        // A copy is dated on the application date, not on the source's date.
        EXPECT_EQ(byId<wxDatePickerCtrl>(dialog, ID_PV_DATUM)->GetValue(),
                  wxDateTime(15, wxDateTime::Jun, 2026));
        press(dialog, wxID_CANCEL);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    }
    EXPECT_FALSE(model->hasDenik(kopie));
    EXPECT_TRUE(model->hasDenik(zdroj));
    // Cancel does not use up the copy's number: the series stays at 2.
    EXPECT_EQ(model->getRadaCislo("PP"), 2);
    EXPECT_EQ(sink->updates(), std::vector<int>{CHANGE_POKLADNA});

    const int druha = model->copyDenik(zdroj);
    ASSERT_NE(druha, -1);
    {
        PrijemVydejDialog dialog(nullptr, druha, PrijemVydejDialog::MODE_COPY, true, true, false);
        text(dialog, "popis")->ChangeValue(wxS("Kopie"));
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    EXPECT_EQ(model->getDenik(druha).popis(), "Kopie");
    // OK takes the proposed number and moves the series on to 3.
    EXPECT_EQ(model->getDenik(druha).cislo(), "PP0002");
    EXPECT_EQ(model->getDenik(zdroj).popis(), wxS("Uložený doklad"));
    EXPECT_EQ(model->getRadaCislo("PP"), 3);
}

TEST_F(PrijemVydejDialogTest, ClosingTheWindowOfACopyRemovesItToo) {
    const int zdroj =
        addDenik(wxDateTime(4, wxDateTime::Mar, 2026), "BV0001", 300, 300, 1, 1, "V001", -1, 1, 1);
    const int kopie = model->copyDenik(zdroj);
    ASSERT_NE(kopie, -1);
    PrijemVydejDialog dialog(nullptr, kopie, PrijemVydejDialog::MODE_COPY, false, false, true);
    // The toolkit turns a close into Cancel only for a dialog on the screen.
    dialog.Show();
    // Closing a shown copy ends the dialog with Cancel and removes the copy as Cancel does.
    dialog.Close();
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    EXPECT_FALSE(model->hasDenik(kopie));
    EXPECT_TRUE(model->hasDenik(zdroj));
}

TEST_F(PrijemVydejDialogTest, CopyThatCannotBeRemovedIsReported) {
    const int zdroj =
        addDenik(wxDateTime(4, wxDateTime::Mar, 2026), "PP0001", 300, 300, 1, 1, "P001", 1, -1, -1);
    const int kopie = model->copyDenik(zdroj);
    // With deletes refused, Cancel reports the copy it could not remove. The dialog still ends
    // with Cancel, and the copy stays.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE DELETE ON denik BEGIN SELECT RAISE(ABORT, 'x'); END"));
    PrijemVydejDialog dialog(nullptr, kopie, PrijemVydejDialog::MODE_COPY, true, true, false);
    wxTEST_DIALOG(press(dialog, wxID_CANCEL),
                  ExpectMessage(wxS("Kopii dokladu PP0001 se nepodařilo smazat."), wxS("Chyba"),
                                wxOK | wxICON_ERROR));
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    EXPECT_TRUE(model->hasDenik(kopie));
}

// ---- payments -----------------------------------------------------------------------------

TEST_F(PrijemVydejDialogTest, PaymentKeepsItsBookingAndPassesTheNewAmountOn) {
    const int id = addDenik(wxDateTime(4, wxDateTime::Mar, 2026), "PP0001", 500, 500, 1, 1, "P001",
                            1, -1, -1, novak);
    // A payment row of 500 tied to the entry.
    ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
        "INSERT INTO uhrada(id,castka,denikid,obdobirok) VALUES(1,500,%d,2026)", id)));
    PrijemVydejDialog dialog(nullptr, id, PrijemVydejDialog::MODE_EDIT, true, false, false);
    // With a payment, the register, template, counterparty and reference are locked, along with
    // their pickers, the currency and the register/account choice.
    for (const char* name : {"nazev", "predkontace", "protistrana", "reference"})
        EXPECT_FALSE(dialog.FindWindow(name)->IsEnabled()) << name;
    // Switching to the bank would empty the register, which could not be filled again.
    for (int window :
         {ID_PV_BANKAPOKLADNA, ID_PV_PREDKONTACE, ID_PV_PROTISTRANA, ID_PV_MENA, ID_PV_ZAUCTOVAT})
        EXPECT_FALSE(dialog.FindWindow(window)->IsEnabled()) << window;
    // Description, number, statement, date, amounts and rate stay editable.
    for (const char* name : {"popis", "cislo", "vypis"})
        EXPECT_TRUE(dialog.FindWindow(name)->IsEnabled()) << name;
    for (int window : {ID_PV_DATUM, ID_PV_CASTKA, ID_PV_CASTKACIZI, ID_PV_KURZ})
        EXPECT_TRUE(dialog.FindWindow(window)->IsEnabled()) << window;

    type(dialog, ID_PV_CASTKA, 800);
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_DOUBLE_EQ(model->getDenik(id).castka(), 800);
    EXPECT_EQ(model->getDenik(id).protistranaid(), novak);
    // The database is closed so rawText reads the file itself. quote() giving 800.0 shows the
    // payment now holds the new amount as a real number.
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT quote(castka) FROM uhrada WHERE id=1"), "800.0");
}

// ---- flat-rate percentage -----------------------------------------------------------------

TEST_F(PrijemVydejDialogTest, FlatRateIsOfferedForReceiptsOfAFlatRateFirmOnly) {
    // A copy of the firm is changed for each case and stored before the dialog opens.
    Firma firma = model->firma();
    struct Case {
        const char* what;
        bool pausal;
        bool prijem;
        bool offered;
    };
    const Case cases[] = {
        {"flat-rate firm, receipt", true, true, true},
        {"flat-rate firm, expense", true, false, false},
        {"other firm, receipt", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        firma.setPausal(c.pausal);
        ASSERT_TRUE(model->setFirma(firma));
        const int id = nextDenik();
        PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, c.prijem, true, false);
        auto* pausal = dynamic_cast<wxChoice*>(dialog.FindWindow("pausal"));
        EXPECT_EQ(pausal != nullptr, c.offered);
        EXPECT_EQ(dialog.FindWindow(ID_PV_PAUSALADD) != nullptr, c.offered);
        if (pausal) {
            // The offered values in this order, with 60 selected for a new receipt.
            EXPECT_EQ(pausal->GetStrings(),
                      wxArrayString(5, std::vector<wxString>{"80", "60", "40", "30", "0"}.data()));
            EXPECT_EQ(pausal->GetStringSelection(), "60");
        }
        text(dialog, "nazev")->ChangeValue("POK1");
        text(dialog, "predkontace")->ChangeValue(c.prijem ? "P001" : "V001");
        press(dialog, wxID_OK);
        // 60 is stored where the choice exists, 0 otherwise.
        EXPECT_EQ(model->getDenik(id).pausal(), c.offered ? 60 : 0);
    }
}

TEST_F(PrijemVydejDialogTest, FlatRateValuesAreAddedInTextOrder) {
    Firma firma = model->firma();
    firma.setPausal(true);
    ASSERT_TRUE(model->setFirma(firma));
    // A stored value the list lacks is added and selected.
    const int id = addDenik(wxDateTime(4, wxDateTime::Mar, 2026), "PP0001", 500, 500, 1, 1, "P001",
                            1, -1, -1, 0, 15);
    // The stored 15 is not among 80, 60, 40, 30 and 0, so it is added and selected.
    PrijemVydejDialog dialog(nullptr, id, PrijemVydejDialog::MODE_EDIT, true, true, false);
    auto* pausal = dynamic_cast<wxChoice*>(dialog.FindWindow("pausal"));
    ASSERT_NE(pausal, nullptr);
    auto items = [pausal] { return wxJoin(pausal->GetStrings(), ' '); };
    // 15 goes in before the final 0. The 100 added later goes after 15, still before 0.
    EXPECT_EQ(items(), "80 60 40 30 15 0");
    EXPECT_EQ(pausal->GetStringSelection(), "15");

    wxTEST_DIALOG(press(dialog, ID_PV_PAUSALADD), ExpectPausal(100));
    EXPECT_EQ(items(), "80 60 40 30 15 100 0");
    EXPECT_EQ(pausal->GetStringSelection(), "100");
    // A listed value and Cancel change nothing.
    wxTEST_DIALOG(press(dialog, ID_PV_PAUSALADD), ExpectPausal(40));
    wxTEST_DIALOG(press(dialog, ID_PV_PAUSALADD), ExpectPausal(-1));
    EXPECT_EQ(items(), "80 60 40 30 15 100 0");
    EXPECT_EQ(pausal->GetStringSelection(), "100");

    press(dialog, wxID_OK);
    EXPECT_EQ(model->getDenik(id).pausal(), 100);
}

// ---- failed writes -------------------------------------------------------------------------

TEST_F(PrijemVydejDialogTest, FailedWriteTellsTheUserAndLeavesNothingHalfDone) {
    // Five refused writes: a new entry, the new counterparty it brings, the series step of a new
    // entry, an edited entry, and the series step of a copy.
    struct Case {
        const char* what;
        int mode;
        const char* trigger;
    };
    const Case cases[] = {
        {"new entry refused", PrijemVydejDialog::MODE_NEW,
         "CREATE TRIGGER refuse BEFORE INSERT ON denik BEGIN SELECT RAISE(ABORT, 'x'); END"},
        {"new counterparty refused", PrijemVydejDialog::MODE_NEW,
         "CREATE TRIGGER refuse BEFORE INSERT ON kontakt BEGIN SELECT RAISE(ABORT, 'x'); END"},
        {"series refused", PrijemVydejDialog::MODE_NEW,
         "CREATE TRIGGER refuse BEFORE UPDATE ON rada BEGIN SELECT RAISE(ABORT, 'x'); END"},
        {"edited entry refused", PrijemVydejDialog::MODE_EDIT,
         "CREATE TRIGGER refuse BEFORE UPDATE ON denik BEGIN SELECT RAISE(ABORT, 'x'); END"},
        {"copy's series refused", PrijemVydejDialog::MODE_COPY,
         "CREATE TRIGGER refuse BEFORE UPDATE ON rada BEGIN SELECT RAISE(ABORT, 'x'); END"},
    };
    const int zdroj =
        addDenik(wxDateTime(4, wxDateTime::Mar, 2026), "PP0001", 500, 500, 1, 1, "P001", 1, -1, -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New mode gets -1, a copy is made from zdroj for each case, and an edit uses zdroj
        // itself.
        const int id =
            c.mode == PrijemVydejDialog::MODE_NEW
                ? -1
                : (c.mode == PrijemVydejDialog::MODE_COPY ? model->copyDenik(zdroj) : zdroj);
        const int denik = nextDenik();
        const int kontakt = model->getLastId("kontakt");
        const int adresa = model->getLastId("adresa");
        // The counters are taken after the copy exists and before the trigger, so the refusal must
        // leave all four unchanged.
        const int rada = model->getRadaCislo("PP");
        ASSERT_TRUE(model->tryExecuteUpdate(c.trigger));
        PrijemVydejDialog dialog(nullptr, id, c.mode, true, true, false);
        text(dialog, "nazev")->ChangeValue("POK1");
        text(dialog, "predkontace")->ChangeValue("P001");
        text(dialog, "popis")->ChangeValue(wxS("Změněno"));
        // Each name carries its case index. Each retried OK adds its counterparty, so the next
        // case needs a name that is still new.
        const wxString novy = wxString::Format(wxS("Úplně nový %d"), int(&c - cases));
        text(dialog, "protistrana")->ChangeValue(novy);
        wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Doklad se nepodařilo uložit."),
                                                            wxS("Chyba"), wxOK | wxICON_ERROR));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(text(dialog, "popis")->GetValue(), wxS("Změněno"));
        EXPECT_EQ(nextDenik(), denik);
        if (id != -1) {
            EXPECT_EQ(model->getDenik(id).popis(), wxS("Uložený doklad"));
        }
        EXPECT_EQ(model->getLastId("kontakt"), kontakt);
        EXPECT_EQ(model->getLastId("adresa"), adresa);
        // No series step, contact or address remains: the dialog's writes are undone together.
        EXPECT_EQ(model->getRadaCislo("PP"), rada);

        // Once the database takes it, the same dialog stores the entry.
        ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        // A new entry is read under the id taken before OK.
        EXPECT_EQ(model->getDenik(id == -1 ? denik : id).popis(), wxS("Změněno"));
        // Only an edit leaves the series alone; new entries and copies take a number.
        EXPECT_EQ(model->getRadaCislo("PP"),
                  c.mode == PrijemVydejDialog::MODE_EDIT ? rada : rada + 1);
        // The edit case changed zdroj's popis. It is reset so the next case's copy and check see
        // the stored text.
        ASSERT_TRUE(model->tryExecuteUpdate(
            wxString::Format(wxS("UPDATE denik SET popis='Uložený doklad' WHERE id=%d"), zdroj)));
    }
}

// ---- currencies and rates -------------------------------------------------------------------

TEST_F(PrijemVydejDialogTest, NewEntryStartsInCrownsWithTheRateRowsHidden) {
    PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true, false);
    EXPECT_EQ(mena(dialog)->GetSelection(), 0);
    EXPECT_EQ(mena(dialog)->GetStringSelection(), wxS("Kč - Česká koruna"));
    EXPECT_EQ(dialog.getMenaId(), 1);
    // In crowns the rate is 1, and nothing has been typed yet.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 1);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKACIZI), 0);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 0);
    EXPECT_FALSE(kurzShown(dialog));
    EXPECT_TRUE(mena(dialog)->IsShown());
    EXPECT_TRUE(byId<wxWindow>(dialog, ID_PV_CASTKA)->IsShown());
    // The tooltip of the download button.
    EXPECT_EQ(byId<wxButton>(dialog, ID_PV_KURZDOWNLOAD)->GetToolTipText(),
              wxS("Stáhnout kurz z webu ČNB"));

    // The hidden foreign amount follows the amount while the user types.
    type(dialog, ID_PV_CASTKA, 250.4);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKACIZI), 250.4);
}

TEST_F(PrijemVydejDialogTest, ForeignCurrencyTakesTheNewestEarlierDailyRate) {
    // Daily rates two days before and one day after the application date.
    addKurz(wxDateTime(13, wxDateTime::Jun, 2026), 24.5);
    addKurz(wxDateTime(16, wxDateTime::Jun, 2026), 25.0);
    // A uniform yearly rate is no daily rate.
    ASSERT_TRUE(model->addKurz(
        Kurz(model->getLastId("kurz"), wxDateTime(14, wxDateTime::Jun, 2026), 23.0, "EUR", true)));
    PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true, false);
    type(dialog, ID_PV_CASTKA, 700);
    chooseMena(dialog, "EUR - Euro");
    EXPECT_EQ(dialog.getMenaId(), EUR);
    EXPECT_TRUE(kurzShown(dialog));
    EXPECT_EQ(label(dialog, "castkaciziLabel"), wxS("Částka v EUR"));
    // 24.5 is the newest daily rate on or before the date; the later rate and the flagged one are
    // left out.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 24.5);
    // Choosing euros resets both amounts to 0.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKACIZI), 0);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 0);
    // No rate of the day itself is stored yet.
    EXPECT_TRUE(downloadEnabled(dialog));

    // The rate and the foreign amount give the amount; the amount gives the foreign amount.
    type(dialog, ID_PV_KURZ, 25.5, 6);
    type(dialog, ID_PV_CASTKACIZI, 100);
    // 100 × 25.5 = 2550.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 2550);
    type(dialog, ID_PV_CASTKA, 100);
    // 100 / 25.5 = 3.9215…, shown and stored as 3.92; the rate itself does not change.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKACIZI), 3.92);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 25.5);

    text(dialog, "nazev")->ChangeValue("POK1");
    text(dialog, "predkontace")->ChangeValue("P001");
    press(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    const Denik d = model->getDenik(1);
    EXPECT_DOUBLE_EQ(d.castka(), 100);
    EXPECT_DOUBLE_EQ(d.castkacizi(), 3.92);
    EXPECT_DOUBLE_EQ(d.kurz(), 25.5);
    EXPECT_EQ(d.menaid(), EUR);
}

// An amount, a foreign amount or a rate the forms cannot hold is refused at OK and no
// entry is stored; so is an amount in crowns that a rate makes too long.
TEST_F(PrijemVydejDialogTest, NumbersTheFormsCannotHoldAreRefusedAndNoEntryIsStored) {
    for (int id : {ID_PV_CASTKA, ID_PV_CASTKACIZI, ID_PV_KURZ}) {
        // Every text amounts::refused gives is tried in each of the three number fields.
        for (const wxString& typed : amounts::refused()) {
            SCOPED_TRACE(wxString::Format("%d %s", id, typed).utf8_string());
            PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true, false);
            // Shown so focus can move; the refusal must put the focus on the refused field.
            dialog.Show();
            text(dialog, "nazev")->ChangeValue("POK1");
            text(dialog, "predkontace")->ChangeValue("P001");
            // For the rate or the foreign amount, the euro rows have to be visible, with valid
            // values in the other fields.
            if (id != ID_PV_CASTKA) {
                chooseMena(dialog, "EUR - Euro");
                type(dialog, ID_PV_KURZ, 25, 6);
                type(dialog, ID_PV_CASTKACIZI, 100);
            }
            typeText(dialog, id, typed);
            wxTEST_DIALOG(amounts::click(dialog, wxID_OK), amounts::refusal(typed));
            EXPECT_EQ(dialog.GetReturnCode(), 0);
            EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(id));
            EXPECT_EQ(nextDenik(), 1);
        }
    }
    PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true, false);
    dialog.Show();
    text(dialog, "nazev")->ChangeValue("POK1");
    text(dialog, "predkontace")->ChangeValue("P001");
    chooseMena(dialog, "EUR - Euro");
    type(dialog, ID_PV_KURZ, 25, 6);
    // 9999999999999 × 25 = 249999999999975 crowns, too long for the forms, although the typed
    // foreign amount itself fits.
    typeText(dialog, ID_PV_CASTKACIZI, "9999999999999");
    const wxString crowns = byId<ValueCtrl>(dialog, ID_PV_CASTKA)->GetValue();
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 249999999999975.0);
    // The refusal names the crown amount as the dialog shows it.
    wxTEST_DIALOG(amounts::click(dialog, wxID_OK), amounts::refusal(crowns));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(nextDenik(), 1);

    // The largest amount the forms hold goes in.
    type(dialog, ID_PV_KURZ, 1, 6);
    // At rate 1, 9 999 999 999 999,99 is the largest value, and it is accepted in both amounts.
    typeText(dialog, ID_PV_CASTKACIZI, "9 999 999 999 999,99");
    amounts::click(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_DOUBLE_EQ(model->getDenik(1).castkacizi(), 9999999999999.99);
    EXPECT_DOUBLE_EQ(model->getDenik(1).castka(), 9999999999999.99);
}

TEST_F(PrijemVydejDialogTest, CurrencyWithoutAnyRateGivesZeroAndNoDivision) {
    PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true, false);
    chooseMena(dialog, wxS("USD - Americký dolar"));
    // USD has no rate in the emptied table, so the rate shows 0.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 0);
    type(dialog, ID_PV_CASTKA, 100);
    // With rate 0 the foreign amount is set to 0 rather than computed by dividing.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKACIZI), 0);
    type(dialog, ID_PV_CASTKACIZI, 50);
    // 50 × 0 = 0.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 0);
}

TEST_F(PrijemVydejDialogTest, SwitchingAnEditedForeignEntryToCrowns) {
    // 100 EUR at 25 gives 2500 crowns.
    const int id = addDenik(wxDateTime(10, wxDateTime::May, 2026), "PP0001", 2500, 100, 25, EUR,
                            "P001", 1, -1, -1);
    PrijemVydejDialog dialog(nullptr, id, PrijemVydejDialog::MODE_EDIT, true, true, false);
    EXPECT_EQ(dialog.getMenaId(), EUR);
    chooseMena(dialog, wxS("Kč - Česká koruna"));
    EXPECT_FALSE(kurzShown(dialog));
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 1);
    // In crowns the rate is 1, and the foreign amount copies the 2500 crowns.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKACIZI), 2500);
    EXPECT_EQ(label(dialog, "castkaciziLabel"), wxS("Částka v cizí měně"));

    // Back in euros the stored foreign amount returns, at the rate of the table.
    addKurz(wxDateTime(9, wxDateTime::May, 2026), 24);
    chooseMena(dialog, "EUR - Euro");
    // The table rate for the entry's date, 24, is taken rather than the stored 25; 100 × 24 =
    // 2400.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 24);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKACIZI), 100);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 2400);

    chooseMena(dialog, wxS("Kč - Česká koruna"));
    press(dialog, wxID_OK);
    const Denik d = model->getDenik(id);
    EXPECT_EQ(d.menaid(), 1);
    EXPECT_DOUBLE_EQ(d.kurz(), 1);
    EXPECT_DOUBLE_EQ(d.castka(), 2400);
    // In crowns, OK stores the amount twice at rate 1.
    EXPECT_DOUBLE_EQ(d.castkacizi(), 2400);
}

TEST_F(PrijemVydejDialogTest, EditedEntryOfARegisterInAnotherCurrencyTakesTheRegistersOne) {
    // Stored in dollars on a register that is now kept in euros.
    const int id = addDenik(wxDateTime(10, wxDateTime::May, 2026), "PP0001", 2200, 100, 22, USD,
                            "P001", 2, -1, -1);
    // The register now offers only euros, so the currency switches while the stored rate 22 and
    // both amounts stay.
    PrijemVydejDialog dialog(nullptr, id, PrijemVydejDialog::MODE_EDIT, true, true, false);
    ASSERT_EQ(mena(dialog)->GetCount(), 1u);
    EXPECT_EQ(dialog.getMenaId(), EUR);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 22);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKACIZI), 100);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 2200);
    EXPECT_EQ(label(dialog, "castkaciziLabel"), wxS("Částka v cizí měně"));
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(model->getDenik(id).menaid(), EUR);
    EXPECT_DOUBLE_EQ(model->getDenik(id).castka(), 2200);
}

TEST_F(PrijemVydejDialogTest, RateFollowsTheDateAndIsDownloadedOnRequest) {
    LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    kwSettings::instance()->setNetKurzy(server.base());
    // A rate file for the application date: a header line, then EUR per 1 unit and JPY per 100
    // units.
    server.serve(KURZY_PATH, wxS("15.06.2026 #113\n"
                                 "země|měna|množství|kód|kurz\n"
                                 "EMU|euro|1|EUR|24,750\n"
                                 "Japonsko|jen|100|JPY|15,000\n"));
    // A stored euro rate five days earlier is the fallback.
    addKurz(wxDateTime(10, wxDateTime::Jun, 2026), 24);
    const wxDateTime dnes(15, wxDateTime::Jun, 2026);

    PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true, false);
    // With crowns there is nothing to download, whatever the day.
    changeDatum(dialog, wxDateTime(12, wxDateTime::Jun, 2026));
    // Download stays disabled while the currency is the crown.
    EXPECT_FALSE(downloadEnabled(dialog));
    changeDatum(dialog, dnes);

    chooseMena(dialog, "EUR - Euro");
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 24);
    // Enabled because no rate for the application date is stored.
    EXPECT_TRUE(downloadEnabled(dialog));
    type(dialog, ID_PV_CASTKACIZI, 100);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 2400);

    press(dialog, ID_PV_KURZDOWNLOAD);
    // The download stores the day's rates for every code in the file; JPY at 15,000 per 100 gives
    // 0.15 per unit.
    EXPECT_TRUE(model->hasKurz("EUR", dnes));
    EXPECT_NEAR(model->getKurz("JPY", dnes).hodnota(), 0.15, 1e-9);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 24.75);
    // 100 × 24.75 = 2475. The day's rate is now stored, so the download is disabled.
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 2475);
    EXPECT_FALSE(downloadEnabled(dialog));

    // Another day takes the newest rate on or before it.
    changeDatum(dialog, wxDateTime(12, wxDateTime::Jun, 2026));
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 24);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_CASTKA), 2400);
    EXPECT_TRUE(downloadEnabled(dialog));
    changeDatum(dialog, dnes);
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 24.75);
    EXPECT_FALSE(downloadEnabled(dialog));

    // A failed download stores nothing, says why and which day's rate stays.
    kwSettings::instance()->setNetKurzy(server.base() + "/nic");
    // With "/nic" appended to the base, the server answers 404.
    changeDatum(dialog, wxDateTime(11, wxDateTime::Jun, 2026));
    // The message names the day asked for and the day of the stored rate that stays in use.
    wxTEST_DIALOG(press(dialog, ID_PV_KURZDOWNLOAD),
                  ExpectMessage(wxS("Kurzy ke dni 11.06.2026 se nepodařilo stáhnout: server "
                                    "odpověděl chybou 404.\nPoužije se kurz EUR ze dne "
                                    "10.06.2026."),
                                wxS("Informace"), wxOK));
    EXPECT_FALSE(model->hasKurz("EUR", wxDateTime(11, wxDateTime::Jun, 2026)));
    // After a failed try the button is disabled for that day.
    EXPECT_FALSE(downloadEnabled(dialog));
    EXPECT_DOUBLE_EQ(shown(dialog, ID_PV_KURZ), 24);

    changeDatum(dialog, dnes);
    text(dialog, "nazev")->ChangeValue("POK1");
    text(dialog, "predkontace")->ChangeValue("P001");
    press(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    // Back on the application date, OK stores the downloaded rate and the amount computed from it.
    EXPECT_DOUBLE_EQ(model->getDenik(1).kurz(), 24.75);
    EXPECT_DOUBLE_EQ(model->getDenik(1).castka(), 2475);
}

TEST_F(PrijemVydejDialogTest, EditedEntryEnablesTheDownloadOnlyWithoutTheDaysRate) {
    addKurz(wxDateTime(10, wxDateTime::May, 2026), 25);
    const int sRate = addDenik(wxDateTime(10, wxDateTime::May, 2026), "PP0001", 2500, 100, 25, EUR,
                               "P001", 1, -1, -1);
    const int bezRate = addDenik(wxDateTime(11, wxDateTime::May, 2026), "PP0002", 2500, 100, 25,
                                 EUR, "P001", 1, -1, -1);
    // The entry's own day has a stored rate, so there is nothing to download; the entry on the
    // next day has none.
    PrijemVydejDialog stored(nullptr, sRate, PrijemVydejDialog::MODE_EDIT, true, true, false);
    EXPECT_FALSE(downloadEnabled(stored));
    PrijemVydejDialog missing(nullptr, bezRate, PrijemVydejDialog::MODE_EDIT, true, true, false);
    EXPECT_TRUE(downloadEnabled(missing));
}

// ---- the date ------------------------------------------------------------------------------

TEST_F(PrijemVydejDialogTest, DateStaysBetweenTheYearsStartAndTheApplicationDate) {
    const wxDateTime leden(1, wxDateTime::Jan, 2026);
    wxDateTime od, doDne;
    {
        PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true, false);
        // The picker's range runs from the first day of the firm year to the application date.
        ASSERT_TRUE(byId<wxDatePickerCtrl>(dialog, ID_PV_DATUM)->GetRange(&od, &doDne));
        EXPECT_EQ(od, leden);
        // The upper bound is compared by date only, since it may carry a time of day.
        EXPECT_EQ(doDne.GetDateOnly(), wxDateTime(15, wxDateTime::Jun, 2026));
    }
    {
        // An entry dated after the application date keeps its date.
        const int id = addDenik(wxDateTime(20, wxDateTime::Jun, 2026), "PP0001", 1, 1, 1, 1, "P001",
                                1, -1, -1);
        PrijemVydejDialog dialog(nullptr, id, PrijemVydejDialog::MODE_EDIT, true, true, false);
        auto* picker = byId<wxDatePickerCtrl>(dialog, ID_PV_DATUM);
        EXPECT_EQ(picker->GetValue(), wxDateTime(20, wxDateTime::Jun, 2026));
        ASSERT_TRUE(picker->GetRange(&od, &doDne));
        EXPECT_EQ(od, leden);
        // The upper bound moves out to the entry's later date so the entry can keep it.
        EXPECT_EQ(doDne.GetDateOnly(), wxDateTime(20, wxDateTime::Jun, 2026));
        press(dialog, wxID_OK);
        EXPECT_EQ(model->getDenik(id).datum(), wxDateTime(20, wxDateTime::Jun, 2026));
    }
    {
        // An application date before the year leaves its first day.
        kwSettings::instance()->setDatum(wxDateTime(20, wxDateTime::Dec, 2025));
        PrijemVydejDialog dialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true, false);
        auto* picker = byId<wxDatePickerCtrl>(dialog, ID_PV_DATUM);
        // An application date before the year clamps the value and both bounds to the first day of
        // the year.
        EXPECT_EQ(picker->GetValue(), leden);
        ASSERT_TRUE(picker->GetRange(&od, &doDne));
        EXPECT_EQ(od, leden);
        EXPECT_EQ(doDne.GetDateOnly(), leden);
    }
}
