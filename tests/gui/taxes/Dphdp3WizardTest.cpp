// The VAT return wizard on a fixture firm, and its printed form written to PDF.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/taxes/Dp3Page2.h"
#include "gui/taxes/Dp3Page3.h"
#include "gui/taxes/Dp3Page4.h"
#include "gui/taxes/Dphdp3Print.h"
#include "gui/taxes/Dphdp3Wizard.h"
#include "kwClock.h"
#include "kwPaths.h"
#include "model/Dphdp3.h"
#include "print/PrintTestSupport.h"
#include "print/TextElement.h"
#include "rodoApp.h"
#include "support/SchemaCheck.h"

#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/prntbase.h>
#include <wx/radiobut.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Ticks the given lines of the multiple-choice dialog and answers OK, or cancels it.
class ExpectChoices : public wxExpectModalBase<wxMultiChoiceDialog, ExpectChoices> {
public:
    // ticked holds zero-based item indices handed to the dialog as they stand; answer becomes the
    // dialog's result, so passing wxID_CANCEL models a user who ticks and then cancels.
    explicit ExpectChoices(const wxArrayInt& ticked, int answer = wxID_OK)
        : m_ticked(ticked), m_answer(answer) {}

protected:
    // The wx testing machinery calls this in place of showing the dialog, and the value returned
    // is what the code under test receives from ShowModal.
    int OnInvoked(wxMultiChoiceDialog* dialog) const override {
        // An empty array leaves nothing ticked, as the cancel case in the coefficient tests uses.
        dialog->SetSelections(m_ticked);
        // What OK does before the dialog ends.
        if (m_answer == wxID_OK) dialog->TransferDataFromWindow();
        return m_answer;
    }
    // The wx testing machinery uses this text when it reports a dialog that was expected but not
    // shown, or shown unexpectedly.
    wxString GetDefaultDescription() const override { return "choice of saved returns"; }

private:
    wxArrayInt m_ticked;
    int m_answer;
};

template <typename T> T* find(wxWindow* parent, const wxString& label) {
    for (wxWindow* child : parent->GetChildren()) {
        auto* control = dynamic_cast<T*>(child);
        if (control && control->GetLabel() == label) return control;
    }
    return nullptr;
}

// Builds the event a real click emits: a radio event for radio buttons and a button event for
// anything else. It is processed synchronously, and a command event travels up to the parent page,
// so the page's handler has run when this returns.
void click(wxWindow* control) {
    wxCommandEvent event(dynamic_cast<wxRadioButton*>(control) ? wxEVT_RADIOBUTTON : wxEVT_BUTTON,
                         control->GetId());
    event.SetEventObject(control);
    // The radio is set before dispatch so a handler that reads the button state already sees it
    // selected.
    if (auto* radio = dynamic_cast<wxRadioButton*>(control)) radio->SetValue(true);
    control->GetEventHandler()->ProcessEvent(event);
}

} // namespace

// Fixture firm for 2024 with one partner and one issued invoice dated 5 February 2024, and a clock
// pinned to 15 January 2024, so every wizard built here opens on the first quarter with one
// document in February.
class Dphdp3WizardTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2024);
        // Partner id 5 is the counterparty the invoice below points to through protistranaid.
        exec("INSERT INTO kontakt (id,nazev,dic,public,adresaid) VALUES "
             "(5,'Partner','CZ12345678',1,0)");
        // Every date of the invoice is 5 February 2024, so it falls in the first quarter and in
        // the month of February but not in March, which the coefficient tests rely on.
        exec("INSERT INTO faktura (id,protistranaid,popis,celkem,cislo,typid,uhradaid,menaid,"
             "predkontaceid,obdobirok,vydana,platce,vystaveni,duzp,dppd,splatnost,dphdruhid,"
             "kurz,pausal) VALUES (1,5,'Sluzby',1210,'FV1',1,2,1,1,2024,1,1,'2024-02-05',"
             "'2024-02-05','2024-02-05','2024-02-05',(SELECT id FROM dphdruh WHERE "
             "radky='1,2' LIMIT 1),1,0)");
        // One line of 1210 including 210 VAT at the 2024 rate of 21 %: the base is 1210 / 1.21 =
        // 1000 and 1000 × 0.21 = 210, the "210.00" later read back as dan23.
        exec("INSERT INTO fapolozka (popis,mj,pocet,cenamj,sazbaid,dph,celkem,bezdph,fakturaid,"
             "zaokrouhleni) VALUES ('x','ks',1,1210,(SELECT id FROM dphsazba WHERE rok=2024 AND "
             "sazba=21),210,1210,0,1,0)");
        // The return's header data must be stored, or the tests would run against a firm without
        // it; the assertion stops SetUp at once if the model refuses it.
        ASSERT_TRUE(model->setPriznani(Priznani("Jan", wxS("Novák"), "", wxS("Dlouhá"), 12, "3a",
                                                "Praha", "11000", wxS("ČESKÁ REPUBLIKA"),
                                                "12345678", "", "", "", 451, 2001, 620000, "", "",
                                                "", wxDateTime(), "", "", "", "", "", "", "")));
        // The wizard takes its default period from the pinned clock; TearDown releases the pin so
        // other tests see real time again.
        kwClock::pin(wxDateTime(15, wxDateTime::Jan, 2024, 10));
    }
    void TearDown() override {
        kwClock::unpin();
        ModelTest::TearDown();
    }

    // In a void helper a failing ASSERT returns only from the helper, not from the test; the
    // streamed SQL names the statement that failed.
    void exec(const wxString& sql) { ASSERT_TRUE(model->tryExecuteUpdate(sql)) << sql; }

    // Simulates pressing Finish: a forward page-changing event (direction true) from the last
    // page. The wizard's handler may veto it, so IsAllowed tells whether the wizard would close.
    // Any message box the handler shows must be matched by the caller's wxTEST_DIALOG.
    static bool finish(Dphdp3Wizard& wizard) {
        wxWizardEvent event(wxEVT_WIZARD_PAGE_CHANGING, wxID_ANY, true, wizard.lastPage());
        event.SetEventObject(&wizard);
        wizard.ProcessWindowEvent(event);
        return event.IsAllowed();
    }
};

using Dp3Steps = std::function<void(Dphdp3Wizard*)>;

// Lets wxTEST_DIALOG drive the modal RunWizard: the scripted steps run while the wizard is shown
// with its pages live, and the run then ends with wxID_CANCEL as its result.
template <> class wxExpectModal<Dphdp3Wizard> : public wxExpectModalBase<Dphdp3Wizard> {
public:
    explicit wxExpectModal(Dp3Steps steps) : m_steps(std::move(steps)) {}

protected:
    int OnInvoked(Dphdp3Wizard* wizard) const override {
        m_steps(wizard);
        return wxID_CANCEL;
    }

private:
    Dp3Steps m_steps;
};

namespace {
// Presses the wizard's button of that id as a click does; false when it is missing or off.
bool press(Dphdp3Wizard* wizard, int id) {
    // FindWindow searches the wizard and its descendants by id; wxID_FORWARD and wxID_BACKWARD are
    // the Next and Back buttons. A disabled button returns false, as a user could not press it, so
    // callers can assert that navigation was possible.
    auto* button = dynamic_cast<wxButton*>(wizard->FindWindow(id));
    if (!button || !button->IsEnabled()) return false;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    return true;
}

bool forward(Dphdp3Wizard* wizard) { return press(wizard, wxID_FORWARD); }

bool backward(Dphdp3Wizard* wizard) { return press(wizard, wxID_BACKWARD); }
} // namespace

TEST_F(Dphdp3WizardTest, PagesStartAsTheCalendarSaysAndLookRight) {
    // The locale is held for the whole test so that labels and screenshots come out in Czech;
    // destroying the wxLocale restores the previous one.
    std::unique_ptr<wxLocale> locale(rodoApp::createCzechLocale());
    Dphdp3Wizard wizard(nullptr);
    Dp3Page2* period = wizard.periodPage();
    // Opened on 15 January: the first quarter of the accounting year.
    EXPECT_EQ(period->obdobi(), 1);
    // Quarter 1 of 2024 spans 1 January to 31 March, as the next checks show.
    EXPECT_EQ(period->ctvrtleti(), 1);
    EXPECT_EQ(period->rok(), 2024);
    EXPECT_EQ(period->start(), wxDateTime(1, wxDateTime::Jan, 2024));
    EXPECT_EQ(period->end(), wxDateTime(31, wxDateTime::Mar, 2024));
    // By default the page carries an empty kodZo and a coefficient of 100.
    EXPECT_EQ(period->kodZo(), "");
    EXPECT_DOUBLE_EQ(period->koefP20Nov(), 100.0);
    // The settlement-coefficient button starts disabled for the first quarter; it is enabled only
    // after December is chosen through a choice event below.
    EXPECT_FALSE(wizard.FindWindow(ID_DP3_KOEF_VYPOR)->IsEnabled());

    // Choosing the monthly radio switches the period to months, and its month choice then decides
    // the dates.
    click(wizard.FindWindow(ID_DP3_MESIC));
    auto* mesic = dynamic_cast<wxChoice*>(wizard.FindWindow(ID_DP3_MESIC_CHOICE));
    ASSERT_NE(mesic, nullptr);
    // SetSelection sends no wxEVT_CHOICE, yet the page already reports month 2. Selection index 1
    // is February, which ends on the 29th because 2024 is a leap year.
    mesic->SetSelection(1);
    EXPECT_EQ(period->mesic(), 2);
    EXPECT_EQ(period->start(), wxDateTime(1, wxDateTime::Feb, 2024));
    EXPECT_EQ(period->end(), wxDateTime(29, wxDateTime::Feb, 2024));
    // Index 11 is December. The choice event is sent by hand because enabling the button happens
    // in the event handler, which SetSelection alone never reaches.
    mesic->SetSelection(11);
    wxCommandEvent chosen(wxEVT_CHOICE, ID_DP3_MESIC_CHOICE);
    chosen.SetEventObject(mesic);
    mesic->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_TRUE(wizard.FindWindow(ID_DP3_KOEF_VYPOR)->IsEnabled());
    // February is selected again without an event, so the button's state is left as December set
    // it.
    mesic->SetSelection(1);

    // Stepping back clears the return: the next output computes it from the pages anew.
    Dphdp3 computed;
    // Any non-zero value makes the return non-empty, so emptiness afterwards can only come from
    // the page change.
    computed.setAtributValue("obrat23", 1.0);
    wizard.setDphdp3(computed);
    // A page-changed event with direction false (backward) that lands on the period page, as the
    // Back button produces.
    wxWizardEvent back(wxEVT_WIZARD_PAGE_CHANGED, wxID_ANY, false, wizard.periodPage());
    back.SetEventObject(&wizard);
    wizard.ProcessWindowEvent(back);
    EXPECT_TRUE(wizard.dphdp3().isEmpty());

    int shots = 0;
    // Runs inside the modal RunWizard: each page is captured and then Next is pressed. The loop
    // stops at the last page so that Finish, which saves the return, is never pressed. A failing
    // ASSERT in the lambda leaves only the lambda.
    auto steps = [&](Dphdp3Wizard* w) {
        const char* names[] = {"dphdp3-wizard-uvod", "dphdp3-wizard-obdobi", "dphdp3-wizard-druh",
                               "dphdp3-wizard-konec"};
        for (const char* name : names) {
            saveScreenshot(w, name);
            ++shots;
            if (w->GetCurrentPage() == w->lastPage()) break;
            ASSERT_TRUE(forward(w));
        }
        w->Hide();
    };
    // wxTEST_DIALOG evaluates RunWizard and expects exactly this one modal, which runs the steps
    // above.
    wxTEST_DIALOG(wizard.RunWizard(wizard.GetFirstPage()), wxExpectModal<Dphdp3Wizard>(steps));
    // Four shots means the four named pages are reached by Next from the first page before the
    // last page is current.
    EXPECT_EQ(shots, 4);
}

// The supplementary kinds are offered only when a saved return of the year can be chosen.
TEST_F(Dphdp3WizardTest, SupplementaryKindsWaitForASavedReturn) {
    Dphdp3Wizard wizard(nullptr);
    Dp3Page3* kind = wizard.kindPage();
    // With no saved return yet, both supplementary kinds are disabled and no saved id is held
    // (-1).
    EXPECT_FALSE(wizard.FindWindow(ID_DP3_DODATECNE)->IsEnabled());
    EXPECT_FALSE(wizard.FindWindow(ID_DP3_DODATECNE_OPRAVNE)->IsEnabled());
    EXPECT_EQ(kind->ulozeneID(), -1);

    // Finish saves the regular return of the first quarter (a document lies in February).
    wxTEST_DIALOG(EXPECT_TRUE(finish(wizard)),
                  ExpectMessage(wxS("Uložit daňové přiznání?"), "Dotaz", wxOK | wxCANCEL));
    // The row shows that Finish saved the return after its confirmation; its description combines
    // kind, quarter and year.
    const kwUlozeneArray rows = model->ulozene();
    ASSERT_EQ(rows.GetCount(), 1u);
    EXPECT_EQ(rows[0].popis(), wxS("Řádné přiznání 1. čtvrtletí/2024"));

    // refill reads the saved returns again; without it the page keeps the state it had when the
    // wizard was built.
    kind->refill();
    EXPECT_TRUE(wizard.FindWindow(ID_DP3_DODATECNE)->IsEnabled());
    // With only one saved return, choosing the supplementary kind gives forma "D", takes that
    // return's id and its start date, 1 January.
    click(wizard.FindWindow(ID_DP3_DODATECNE));
    EXPECT_EQ(kind->forma(), "D");
    EXPECT_EQ(kind->ulozeneID(), rows[0].id());
    EXPECT_EQ(kind->start(), wxDateTime(1, wxDateTime::Jan, 2024));

    // Another year without saved returns takes the offer back.
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    // Index 5 assumes the period page's current child order; changing that layout breaks this
    // lookup. The year is appended because the choice was filled when the wizard was built, before
    // 2025 existed.
    auto* rok = dynamic_cast<wxChoice*>(wizard.periodPage()->GetChildren()[5]);
    ASSERT_NE(rok, nullptr);
    rok->Append("2025");
    rok->SetStringSelection("2025");
    // 2025 has no saved return, so the supplementary radio is disabled again and the kind falls
    // back to "B".
    kind->refill();
    EXPECT_FALSE(wizard.FindWindow(ID_DP3_DODATECNE)->IsEnabled());
    EXPECT_EQ(kind->forma(), "B");
}

TEST_F(Dphdp3WizardTest, FailedSaveOrExportIsReportedAndInsertsNothing) {
    Dphdp3Wizard wizard(nullptr);
    // A plain file is put where the xml folder belongs, so nothing can be created inside it. Any
    // folder left by an earlier run is removed first.
    const wxString xmlDir = kwPaths::userDataDir() + "/xml";
    if (wxDirExists(xmlDir)) wxFileName::Rmdir(xmlDir, wxPATH_RMDIR_RECURSIVE);
    wxFFile blocker(xmlDir, "w");
    blocker.Close();
    bool allowed = true;
    // Two messages in order: the confirmation, then the error naming the blocked folder.
    wxTEST_DIALOG(allowed = finish(wizard),
                  ExpectMessage(wxS("Uložit daňové přiznání?"), "Dotaz", wxOK | wxCANCEL),
                  ExpectMessage(wxS("Přiznání se nepodařilo uložit do složky ") + xmlDir + ".",
                                "Chyba", wxICON_ERROR));
    EXPECT_FALSE(allowed) << "the wizard stays open";
    EXPECT_EQ(model->ulozene().GetCount(), 0u);
    // Removing the blocker lets later tests create the folder again.
    wxRemoveFile(xmlDir);

    // The parent folder does not exist, so the export fails; the message shows that exportTo
    // appends ".xml" to the path it is given.
    const wxString bad = testDataDir() + "/missing-folder/export";
    wxTEST_DIALOG(EXPECT_FALSE(wizard.lastPage()->exportTo(bad)),
                  ExpectMessage(wxString::Format(wxS("Přiznání se nepodařilo uložit do souboru "
                                                     "%s.xml."),
                                                 bad),
                                "Chyba", wxICON_ERROR));
    const wxString good = testDataDir() + "/export";
    // The same wizard exports once the path is writable, and the file reads back with the
    // fixture's 210 of VAT in quarter 1.
    EXPECT_TRUE(wizard.lastPage()->exportTo(good));
    Dphdp3 back;
    ASSERT_TRUE(back.readFromXml(good + ".xml"));
    EXPECT_EQ(back.atributValue("dan23"), "210.00");
    EXPECT_EQ(back.atributValue("ctvrt"), "1");
}

// A quarter of 12 000 000 in issued invoices is exported, saved and read back whole, and its
// file validates; an amount past the form's 14 digits is named by its line, and neither the
// print, nor the export, nor Finish goes on without it.
TEST_F(Dphdp3WizardTest, LargeAmountsAreFiledWholeOrNamedByTheirLine) {
    // 14 520 000 including 21 % VAT gives a base of 14 520 000 / 1.21 = 12 000 000 and VAT of 2
    // 520 000, the values read back below.
    exec("UPDATE fapolozka SET cenamj=14520000, celkem=14520000, dph=2520000 WHERE fakturaid=1");
    exec("UPDATE faktura SET celkem=14520000 WHERE id=1");
    {
        Dphdp3Wizard wizard(nullptr);
        const wxString file = testDataDir() + "/dvanact-milionu";
        ASSERT_TRUE(wizard.lastPage()->exportTo(file));
        // The exported file is checked against the XSD, not just read back by the same code that
        // wrote it.
        EXPECT_TRUE(validatesAgainst(file + ".xml", "dphdp3_epo2.xsd"));
        wxTEST_DIALOG(EXPECT_TRUE(finish(wizard)),
                      ExpectMessage(wxS("Uložit daňové přiznání?"), "Dotaz", wxOK | wxCANCEL));
        const kwUlozeneArray rows = model->ulozene();
        ASSERT_EQ(rows.GetCount(), 1u);
        // Both the exported file and the file recorded by the saved row must carry the full
        // amounts.
        for (const wxString& path : {file + ".xml", rows[0].xml()}) {
            Dphdp3 back;
            ASSERT_TRUE(back.readFromXml(path));
            EXPECT_EQ(back.atributValue("obrat23"), "12000000.00") << path;
            EXPECT_EQ(back.atributValue("dan23"), "2520000.00") << path;
            EXPECT_EQ(back.atributValue("dano_da"), "2520000.00") << path;
        }
    }

    exec("UPDATE fapolozka SET cenamj=121000000000000, celkem=121000000000000, "
         "dph=21000000000000 WHERE fakturaid=1");
    exec("UPDATE faktura SET celkem=121000000000000 WHERE id=1");
    // Counted before the attempts, so the end can show that no row was added.
    const int saved = static_cast<int>(model->ulozene().GetCount());
    Dphdp3Wizard wizard(nullptr);
    // Czech formatting separates thousands with a no-break space, so the expected message is built
    // with it.
    const wxString nbsp(wxUniChar(0x00A0));
    const ExpectMessage named(wxS("Řádek 1 přiznání, základ daně: částka 100") + nbsp + "000" +
                                  nbsp + "000" + nbsp + "000" + nbsp +
                                  wxS("000,00 Kč má více číslic, než formulář přijme (nejvýše "
                                      "14 číslic před desetinnou čárkou)."),
                              "Informace", wxOK | wxICON_EXCLAMATION);
    const wxString file = testDataDir() + "/sto-bilionu";
    // The export is refused after the message, and no partial file is left behind.
    wxTEST_DIALOG(EXPECT_FALSE(wizard.lastPage()->exportTo(file)), named);
    EXPECT_FALSE(wxFileExists(file + ".xml"));
    // The print button's event goes straight to the last page's handler, which shows the same
    // message instead of a preview.
    wxCommandEvent print(wxEVT_BUTTON, ID_DP3_TISK);
    wxTEST_DIALOG(wizard.lastPage()->GetEventHandler()->ProcessEvent(print), named);
    // No print preview frame may exist among the top-level windows after the refused print.
    for (wxWindow* w : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<wxPreviewFrame*>(w), nullptr) << "no form without the line";
    bool allowed = true;
    // Finish asks first, then names the line and vetoes, so the wizard stays open and the count of
    // saved rows is unchanged.
    wxTEST_DIALOG(allowed = finish(wizard),
                  ExpectMessage(wxS("Uložit daňové přiznání?"), "Dotaz", wxOK | wxCANCEL), named);
    EXPECT_FALSE(allowed) << "the wizard stays open";
    EXPECT_EQ(static_cast<int>(model->ulozene().GetCount()), saved);
}

TEST_F(Dphdp3WizardTest, SettlementCoefficientRefusesCancelAndZeroSupplies) {
    Dphdp3Wizard wizard(nullptr);
    Dp3Page2* period = wizard.periodPage();
    // A saved return without any supply, and a period (March) without documents.
    Dphdp3 empty;
    empty.setAtributValue("dokument", wxString("DP3"));
    const wxString path = testDataDir() + "/prazdne.xml";
    ASSERT_TRUE(empty.saveToXml(path));
    ASSERT_TRUE(model->addUlozene(Ulozene(1, 0, wxS("Řádné přiznání Leden/2024"), "B", 0, 1, 0,
                                          2024, wxDateTime(1, wxDateTime::Jan, 2024),
                                          wxDateTime(31, wxDateTime::Jan, 2024), path)));
    click(wizard.FindWindow(ID_DP3_MESIC));
    // Index 2 is March, a month with no document since the fixture invoice lies in February.
    dynamic_cast<wxChoice*>(wizard.FindWindow(ID_DP3_MESIC_CHOICE))->SetSelection(2);
    wxCommandEvent press(wxEVT_BUTTON, ID_DP3_KOEF_VYPOR);

    // Cancelling the choice of saved returns leaves the coefficient at 0.
    wxTEST_DIALOG(period->GetEventHandler()->ProcessEvent(press),
                  ExpectChoices(wxArrayInt(), wxID_CANCEL));
    EXPECT_EQ(period->koefP20Vypor(), 0.0);

    // Index 0 ticks the only saved return, the January one.
    wxArrayInt first;
    first.Add(0);
    // With that return and March both empty, the coefficient cannot be computed: the page says so,
    // and both the coefficient and vyporOdp stay at 0.
    wxTEST_DIALOG(period->GetEventHandler()->ProcessEvent(press), ExpectChoices(first),
                  ExpectMessage(wxS("Vybraná přiznání ani toto období nemají žádná plnění,\n"
                                    "vypořádací koeficient nelze spočítat."),
                                "Informace", wxOK));
    EXPECT_EQ(period->koefP20Vypor(), 0.0);
    EXPECT_EQ(period->vyporOdp(), 0.0);
}

// The coefficient counts the chosen saved returns and the current period only, never lines
// left in the wizard from an earlier computation.
TEST_F(Dphdp3WizardTest, SettlementCoefficientFromSavedReturnsAndThePeriod) {
    Dphdp3Wizard wizard(nullptr);
    Dp3Page2* period = wizard.periodPage();
    Dphdp3 saved;
    // January's saved return holds 500 in each of the two fields, and March adds nothing, so these
    // are the only figures behind the 50 expected.
    saved.setAtributValue("obrat23", 500.0);
    saved.setAtributValue("plnosv_kf", 500.0);
    const wxString path = testDataDir() + "/leden.xml";
    ASSERT_TRUE(saved.saveToXml(path));
    ASSERT_TRUE(model->addUlozene(Ulozene(1, 0, wxS("Řádné přiznání Leden/2024"), "B", 0, 1, 0,
                                          2024, wxDateTime(1, wxDateTime::Jan, 2024),
                                          wxDateTime(31, wxDateTime::Jan, 2024), path)));
    Dphdp3 stale;
    stale.setAtributValue("obrat23", 1000.0);
    // Lines left in the wizard from an earlier computation, which the coefficient must ignore.
    wizard.setDphdp3(stale);
    click(wizard.FindWindow(ID_DP3_MESIC));
    dynamic_cast<wxChoice*>(wizard.FindWindow(ID_DP3_MESIC_CHOICE))->SetSelection(2); // March
    wxCommandEvent press(wxEVT_BUTTON, ID_DP3_KOEF_VYPOR);
    wxArrayInt first;
    first.Add(0);
    wxTEST_DIALOG(period->GetEventHandler()->ProcessEvent(press), ExpectChoices(first));
    EXPECT_NEAR(period->koefP20Vypor(), 50.0, 1e-9);
    EXPECT_NEAR(period->vyporOdp(), 0.0, 1e-9);
}

TEST_F(Dphdp3WizardTest, PrintedFormForEachVersionByDate) {
    // A one-entry code list, so the print can name the activity for code 620000, whose name is
    // checked in the text.
    wxFFile okec(kwPaths::userDataDir() + "/okec.xml", "w");
    okec.Write(wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Ciselnik><Veta c_nace=\"620000\" "
                   "naz_nace=\"Činnosti v oblasti programování\"/></Ciselnik>"));
    okec.Close();
    // Attributes are set directly on the form data, without the wizard, so the print is tested on
    // its own.
    Dphdp3 form;
    form.setAtributValue("obrat23", 10500.0);
    form.setAtributValue("dan23", 211.0);
    form.setAtributValue("rok", 2024);
    form.setAtributValue("c_okec", 620000);
    form.setAtributValue("c_pop", 12);
    form.setAtributValue("c_orient", wxString("3a"));
    form.setAtributValue("dapdph_forma", wxString("B"));
    form.setAtributValue("dic", wxString("12345678"));
    // Each version labels its lines as its own form does: distance sales replaced the
    // mail-order line 24 in version 23, the uncollectable-claim corrections replaced those of
    // insolvency on lines 33 and 34 in version 21.
    const wxString zasilani = wxS("Zasílání zboží do jiného členského státu");
    const wxString naDalku = wxS("Prodej zboží na dálku do jiného členského státu");
    const wxString insolvence = wxS("dlužníky v insolvenčním řízení (§ 44) – věřitel");
    const wxString nedobytna = wxS("nedobytné pohledávky (§ 46 a násl.) – věřitel");
    struct Case {
        wxDateTime day;
        const char* file;
        const char* vzor;
        wxString radek24;
        wxString radek33;
    };
    // The dates pair up around each switch, 31 March / 1 April 2019, 30 November / 1 December 2020
    // and 30 September / 1 October 2021; the last case stays on version 23.
    const Case cases[] = {
        {wxDateTime(31, wxDateTime::Mar, 2019), "/templates/DPHDP3.xml", "20", zasilani,
         insolvence},
        {wxDateTime(1, wxDateTime::Apr, 2019), "/templates/DPHDP3-21.xml", "21", zasilani,
         nedobytna},
        {wxDateTime(30, wxDateTime::Nov, 2020), "/templates/DPHDP3-21.xml", "21", zasilani,
         nedobytna},
        {wxDateTime(1, wxDateTime::Dec, 2020), "/templates/DPHDP3-22.xml", "22", zasilani,
         nedobytna},
        {wxDateTime(30, wxDateTime::Sep, 2021), "/templates/DPHDP3-22.xml", "22", zasilani,
         nedobytna},
        {wxDateTime(1, wxDateTime::Oct, 2021), "/templates/DPHDP3-23.xml", "23", naDalku,
         nedobytna},
        {wxDateTime(13, wxDateTime::Dec, 2026), "/templates/DPHDP3-23.xml", "23", naDalku,
         nedobytna},
    };
    for (const Case& c : cases) {
        // The clock stays pinned to each case's day until TearDown releases it, and templateName
        // is checked for that same day.
        kwClock::pin(c.day);
        EXPECT_EQ(Dphdp3Print::templateName(c.day), c.file);
        Dphdp3Print print(nullptr, form.atributy());
        // CreatePDF returns the written path, or an empty string on failure, as the last test
        // shows.
        const wxString pdf = print.CreatePDF(wxString("dphdp3-") + c.vzor, "DPH", false);
        ASSERT_FALSE(pdf.empty());
        const wxString text = pdfText(pdf);
        EXPECT_TRUE(text.Contains(wxString::Format(wxS("vzor č. %s"), c.vzor))) << c.vzor;
        // Amounts in the Czech form, thousands apart, never the filing's "10500.00" (the
        // text of a PDF gives the no-break space as a plain one).
        EXPECT_TRUE(text.Contains(wxS("10 500,00"))) << text;
        EXPECT_TRUE(text.Contains(wxS("211,00")));
        // The filing's decimal-point form must not appear anywhere in the text.
        EXPECT_FALSE(text.Contains("10500")) << text;
        EXPECT_FALSE(text.Contains("211.00"));
        EXPECT_TRUE(text.Contains(c.radek24)) << c.vzor;
        // The other version's label for the same line must be absent, so each version prints
        // exactly one of the two.
        EXPECT_FALSE(text.Contains(c.radek24 == zasilani ? naDalku : zasilani)) << c.vzor;
        EXPECT_TRUE(text.Contains(c.radek33)) << c.vzor;
        EXPECT_FALSE(text.Contains(c.radek33 == insolvence ? nedobytna : insolvence)) << c.vzor;
        // The stored dic "12345678" is printed with the CZ prefix.
        EXPECT_TRUE(text.Contains("CZ12345678"));
        // The house number and the orientation number are printed joined by a slash.
        EXPECT_TRUE(text.Contains("12/3a"));
        EXPECT_TRUE(text.Contains(wxS("Činnosti v oblasti programování")));
        EXPECT_FALSE(text.Contains("{")) << "every tag has a value or is left empty";
        // vzor is a const char*, so it is compared through std::string; == on two pointers would
        // compare addresses, not text.
        if (c.vzor == std::string("23")) {
            // For version 23 only, the first two pages are rendered to PNG at 60 dpi in the
            // artefacts folder.
            runTool(wxString::Format("pdftoppm -r 60 -png -f 1 -l 2 '%s' '%s/dphdp3-form'", pdf,
                                     wxString(RODO_ARTEFACTS_DIR))
                        .ToStdString());
        }
    }
    // The cross marks of the kinds of return: the form's box first, the payer's box after.
    Dphdp3Print radne(nullptr, form.atributy());
    form.setAtributValue("dapdph_forma", wxString("E"));
    Dphdp3Print opravne(nullptr, form.atributy());
    // Collects the x positions of all text elements reading "X", in the document's element order.
    auto marks = [](const Dphdp3Print& print) {
        std::vector<int> xs;
        for (const auto& e : print.document()->elements())
            if (e->elementType() == ELEMENT_TEXT &&
                static_cast<TextElement*>(e.get())->value() == "X")
                xs.push_back(static_cast<TextElement*>(e.get())->pos().x);
        return xs;
    };
    const std::vector<int> b = marks(radne);
    const std::vector<int> e = marks(opravne);
    // The B form marks two boxes and the E form three; the two extra marks sit 26 and 57 units
    // right of B's first mark, and the payer mark keeps its position.
    ASSERT_EQ(b.size(), 2u);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0], b[0] + 26) << "supplementary box";
    EXPECT_EQ(e[1], b[0] + 57) << "corrective box";
    EXPECT_EQ(e[2], b[1]) << "payer box";
}

TEST_F(Dphdp3WizardTest, UnwritablePdfIsReported) {
    Dphdp3Print print(nullptr, Dphdp3().atributy());
    // A folder stands where the file should go.
    const wxString blocked = kwPaths::userDataDir() + "/dphdp3-blocked.pdf";
    // A folder with the PDF's name stands where the file should go, so writing it fails.
    wxMkdir(blocked);
    // The sentinel proves that CreatePDF returned and assigned the empty string.
    wxString path = "unset";
    wxTEST_DIALOG(
        path = print.CreatePDF("dphdp3-blocked", "DPH", false),
        ExpectMessage(wxString::Format(wxS("Soubor PDF %s se nepodařilo zapsat."), blocked),
                      "Chyba", wxICON_ERROR));
    EXPECT_EQ(path, "");
    // The folder is removed so later runs can write the file.
    wxRmdir(blocked);
}

// The saved return chosen for a supplementary one stays chosen when the user steps back to
// the period and forward again; only a year that no longer lists it brings the first one of
// the new list.
TEST_F(Dphdp3WizardTest, ChosenSavedReturnSurvivesSteppingBackAndForth) {
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    // Quarter q starts at month index 3 × (q − 1), wxDateTime months being zero-based. For q = 2:
    // April 1st, plus two months gives 1 June, and its last day gives 30 June. An ASSERT here
    // returns only from the lambda.
    const auto save = [this](int id, const wxString& popis, int ctvrtleti, int rok) {
        const wxDateTime from(1, static_cast<wxDateTime::Month>(3 * (ctvrtleti - 1)), rok);
        const wxDateTime to = wxDateTime(from).Add(wxDateSpan::Months(2)).SetToLastMonthDay();
        ASSERT_TRUE(
            model->addUlozene(Ulozene(id, 0, popis, "B", 1, 0, ctvrtleti, rok, from, to,
                                      testDataDir() + wxString::Format("/dp3-%d.xml", id))));
    };
    save(1, wxS("Řádné přiznání 1. čtvrtletí/2024"), 1, 2024);
    save(2, wxS("Řádné přiznání 2. čtvrtletí/2024"), 2, 2024);
    save(3, wxS("Řádné přiznání 1. čtvrtletí/2025"), 1, 2025);

    Dphdp3Wizard wizard(nullptr);
    // Same index 5 as in the earlier test, so this lookup depends on the period page's child order
    // too.
    auto* rok = dynamic_cast<wxChoice*>(wizard.periodPage()->GetChildren()[5]);
    ASSERT_NE(rok, nullptr);
    rok->Append("2025");
    auto* ulozene = dynamic_cast<wxChoice*>(
        wizard.kindPage()->GetChildren()[5]); // after the four kinds and their caption
    ASSERT_NE(ulozene, nullptr);
    std::vector<int> chosen;
    auto steps = [&](Dphdp3Wizard* w) {
        Dp3Page3* kind = w->kindPage();
        // Intro to period, then period to kind.
        ASSERT_TRUE(forward(w));
        ASSERT_TRUE(forward(w));
        ASSERT_EQ(w->GetCurrentPage(), kind);
        click(w->FindWindow(ID_DP3_DODATECNE));
        // The later quarter comes first; the user takes the first quarter.
        ASSERT_EQ(ulozene->GetString(1), wxS("Řádné přiznání 1. čtvrtletí/2024"));
        // Index 1 is the 2024 first quarter, row id 1; index 0 holds the later quarter.
        ulozene->SetSelection(1);
        chosen.push_back(kind->ulozeneID());
        // Each round trip must leave the choice on id 1, not reset it to the list's first entry.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(backward(w));
            ASSERT_TRUE(forward(w));
            ASSERT_EQ(w->GetCurrentPage(), kind);
            chosen.push_back(kind->ulozeneID());
        }
        ASSERT_TRUE(backward(w));
        // The year is switched while the period page is current, so the next forward refills the
        // list for 2025.
        rok->SetStringSelection("2025");
        ASSERT_TRUE(forward(w));
        // 2025 lists only row 3, so that row is taken, and the kind stays "D" because a saved
        // return exists for that year.
        chosen.push_back(kind->ulozeneID());
        EXPECT_EQ(kind->forma(), "D");
        w->Hide();
    };
    wxTEST_DIALOG(wizard.RunWizard(wizard.GetFirstPage()), wxExpectModal<Dphdp3Wizard>(steps));
    // Three times the chosen 2024 return, then the only return listed for 2025.
    EXPECT_EQ(chosen, std::vector<int>({1, 1, 1, 3}));
}
