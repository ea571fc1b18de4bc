// The EC sales list of a fixture firm built from its documents: rows per customer and kind
// of supply, the exported file checked against the tax administration's schema, saving
// among the filings, follow-up lists, the row dialog and the wizard's pages.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/taxes/DphshIds.h"
#include "gui/taxes/DphshVetarDialog.h"
#include "gui/taxes/DphshWizard.h"
#include "gui/taxes/ShPage1.h"
#include "gui/taxes/ShPage2.h"
#include "gui/taxes/ShPage3.h"
#include "gui/taxes/ShPage4.h"
#include "kwClock.h"
#include "kwPaths.h"
#include "model/Dphshv.h"
#include "print/PrintTestSupport.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

// Collects only the direct children of parent that are of type T, in the order GetChildren lists
// them. Callers pick controls by index (radios[1], texts[3]), so those indexes hold only while
// each page creates its controls in that order, and a control inside a child panel is not found.
template <class T> std::vector<T*> children(wxWindow* parent) {
    std::vector<T*> found;
    for (wxWindow* child : parent->GetChildren())
        if (T* t = dynamic_cast<T*>(child)) found.push_back(t);
    return found;
}

// Checks the file with xmllint against the schema kept among the fixtures. An empty result means
// valid, so comparing it with wxString() prints xmllint's complaints when the check fails.
wxString schemaErrors(const wxString& path) {
    const wxString xsd = wxString::FromUTF8(RODO_FIXTURES_DIR) + "/xsd/dphshv_epo2.xsd";
    // 2>&1 folds xmllint's messages into the captured output, and the appended echo adds the
    // shell's exit status, so success is read from "rc=0" rather than from what xmllint prints.
    const std::string out = runTool("xmllint --noout --schema '" + xsd.utf8_string() + "' '" +
                                    path.utf8_string() + "' 2>&1; echo rc=$?");
    // Any other status, including 127 when xmllint cannot be run, returns the whole output, which
    // is then never empty.
    return out.find("rc=0") != std::string::npos ? wxString() : wxString::FromUTF8(out);
}

// Each row as "storno|stat|vat|code|count|value|c_rad".
wxString rows(const kwVetaArray& vety) {
    wxString text;
    for (size_t i = 0; i < vety.GetCount(); ++i) {
        // Only records named VetaR are listed; the header records that vety() also holds are
        // skipped, so two lists compare equal on their rows alone. An uncancelled row starts with
        // an empty field, as in "|AT|U12345678|0|2|301|1".
        if (vety[i].name() != "VetaR") continue;
        text +=
            wxString::Format("%s|%s|%s|%s|%s|%s|%s\n", vety[i].atributValue("k_storno"),
                             vety[i].atributValue("k_stat"), vety[i].atributValue("c_vat"),
                             vety[i].atributValue("k_pln_eu"), vety[i].atributValue("pln_pocet"),
                             vety[i].atributValue("pln_hodnota"), vety[i].atributValue("c_rad"));
    }
    return text;
}

// Sets up a firm for 2024 with three partners and six issued zero-rate invoices, five of them
// dated in the first quarter and one in April; each test builds its own wizard over this data.
class DphshWizardTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // With the clock on 15 May 2024, the period page presets the first quarter, the quarter
        // before the current one, and the filing date in the file reads "15.05.2024".
        kwClock::pin(wxDateTime(15, wxDateTime::May, 2024, 10));
        // Saved lists of earlier tests would take the file names.
        if (wxDirExists(xmlDir())) wxFileName::Rmdir(xmlDir(), wxPATH_RMDIR_RECURSIVE);
        createFirm(2024);
        ASSERT_TRUE(model->setFirma(Firma(wxS("Zkušební s.r.o."), "12345679", "CZ12345679", "",
                                          true, false, "", "info@firma.cz", "", "", "", 1)));
        // Partners 5 and 7 carry an Austrian and a German DIČ, and partner 6 has an empty one. In
        // the rows, the first two letters become k_stat and the rest c_vat: ATU12345678 gives AT
        // and U12345678.
        exec("INSERT INTO kontakt (id,nazev,dic,public,adresaid) VALUES "
             "(5,'Rakousko','ATU12345678',1,0),(6,'Bez "
             "DIC','',1,0),(7,'Nemecko','DE123456789',1,0)");
        // Supplies the filer's data for the header; the "12345678" among these values comes back
        // from the exported file as zast_ic.
        ASSERT_TRUE(model->setPriznani(
            Priznani(wxS("Jan"), wxS("Novák"), "", wxS("Hlavní"), 12, "3", wxS("Praha"), "11000",
                     wxS("Česká republika"), "12345679", "", "", "", 451, 2001, 0, "", "", "",
                     wxDateTime(1, wxDateTime::Jan, 1970), "", "12345678", "", "", "", "", "P")));
        // Partner 5's January and February invoices under R20 sum to 300.70, which becomes one row
        // of 301 with a count of 2.
        add(1, 5, "2024-01-10", "R20", 100.40);
        add(2, 5, "2024-02-11", "R20", 200.30);
        // Kept apart from the same partner's R20 row because R21 gives code 3, not 0.
        add(3, 5, "2024-03-12", "R21", 50);
        // 70.01 gives 71, so values go up to the next whole crown rather than to the nearest one.
        add(4, 7, "2024-03-13", "R31", 70.01);
        add(5, 6, "2024-03-14", "R20", 999); // no DIČ: not reported
        add(6, 5, "2024-04-02", "R20", 10);  // the next quarter
    }
    // Releases the pinned clock so the fixed date does not carry into tests that run later.
    void TearDown() override {
        kwClock::unpin();
        ModelTest::TearDown();
    }

    // A failing statement fails the test and prints the SQL; the ASSERT returns only from this
    // helper, so the calling test carries on.
    void exec(const wxString& sql) { ASSERT_TRUE(model->tryExecuteUpdate(sql)) << sql; }

    // An issued invoice of one line at 0 % to the partner.
    void add(int id, int partner, const char* datum, const char* druh, double zaklad) {
        // Inserts an issued invoice (vydana=1) with obdobirok 2024. Issue, taxable-supply, DPPD
        // and due dates are all the same day, so whichever date the wizard filters by falls in the
        // intended period. FromCDouble writes a dot decimal whatever the locale, and the VAT kind
        // is looked up by its short code.
        exec(wxString::Format(
            "INSERT INTO faktura (id,protistranaid,popis,celkem,cislo,typid,vydana,uhradaid,"
            "menaid,predkontaceid,obdobirok,platce,vystaveni,duzp,dppd,splatnost,dphdruhid,kurz,"
            "pausal) VALUES (%d,%d,'x',%s,'FV%d',1,1,2,1,1,2024,1,'%s','%s','%s','%s',%d,1,0)",
            id, partner, wxString::FromCDouble(zaklad), id, datum, datum, datum, datum,
            model->getDphDruhIdByZkratka(druh)));
        // Adds a single line at rate id 0 with no VAT, whose total equals the invoice total, so
        // the reported amount is exactly zaklad.
        exec(wxString::Format("INSERT INTO fapolozka (popis,mj,pocet,cenamj,sazbaid,dph,celkem,"
                              "bezdph,fakturaid,zaokrouhleni) VALUES ('x','ks',1,%s,0,0,%s,0,%d,0)",
                              wxString::FromCDouble(zaklad), wxString::FromCDouble(zaklad), id));
    }

    // The first quarter of 2024 (the page's preset in May) and page 3 built for it.
    void prepare(DphshWizard& wizard) {
        // obdobi() is 1 while the quarter kind is chosen and 0 once the month kind is, as the
        // period test shows. These checks stop any test whose preset differs from the fixture's
        // first quarter.
        ASSERT_EQ(wizard.page1()->obdobi(), 1);
        ASSERT_EQ(wizard.page1()->ctvrtleti(), 1);
        ASSERT_EQ(wizard.page1()->rok(), 2024);
        // Reads the period's documents into page 3's rows. It returns false when they cannot be
        // read or, for a follow-up list, when the corrected list cannot be.
        ASSERT_TRUE(wizard.fillPage3List());
    }

    // Keeps the first quarter's list among the saved filings, as Finish does.
    void saveQuarter() {
        // The confirmation is answered with OK, since the follow-up tests need the saved row to
        // exist afterwards.
        DphshWizard wizard(nullptr);
        prepare(wizard);
        wxTEST_DIALOG(
            EXPECT_TRUE(wizard.saveUlozene()),
            ExpectMessage(wxS("Uložit souhrnné hlášení?"), wxS("Dotaz"), wxOK | wxCANCEL));
    }

    // The second radio on page 2 is the follow-up kind, enabled only once a list is saved.
    // SetValue sends no event, so the click is sent by hand; the page then switches the wizard to
    // form "N" and takes the period from the saved list.
    void chooseFollowUp(DphshWizard& wizard) {
        auto radios = children<wxRadioButton>(wizard.page2());
        ASSERT_EQ(radios.size(), 2u);
        ASSERT_TRUE(radios[1]->IsEnabled());
        radios[1]->SetValue(true);
        wxCommandEvent click(wxEVT_RADIOBUTTON, radios[1]->GetId());
        wizard.page2()->ProcessWindowEvent(click);
    }

    // Gives the folder of saved filings; SetUp deletes it, so each test's first save gets
    // DPHSHV-1.xml.
    wxString xmlDir() const { return kwPaths::userDataDir() + "/xml"; }
};

} // namespace

// Only first-quarter documents with a partner DIČ count: invoice 6 falls in April and invoice 5
// goes to partner 6. Rows are numbered from 1 in order.
TEST_F(DphshWizardTest, RowsGroupCustomersAndKindsOfSupply) {
    DphshWizard wizard(nullptr);
    prepare(wizard);
    // Two invoices of 100.40 and 200.30 make one row of 301 (rounded up); line 21 gives
    // code 3, line 31 code 2; the partner without a DIČ gives nothing.
    EXPECT_EQ(rows(wizard.page3()->vetyR()), "|AT|U12345678|0|2|301|1\n"
                                             "|AT|U12345678|3|1|50|2\n"
                                             "|DE|123456789|2|1|71|3\n");
    // The list control shows one line per row, and the first row starts selected.
    EXPECT_EQ(wizard.page3()->list()->GetItemCount(), 3);
    EXPECT_EQ(wizard.page3()->selectedIndex(), 0);
}

TEST_F(DphshWizardTest, ExportedListIsValidSavedAndReadBack) {
    DphshWizard wizard(nullptr);
    prepare(wizard);
    // fillData copies the header and page 3's rows into the wizard's records, which are the ones
    // saveXml writes and vety() returns.
    wizard.fillData();
    // The process id in the temporary file name keeps parallel runs from sharing one file.
    const wxString file =
        wxFileName::GetTempDir() + wxString::Format("/shv-%lu.xml", wxGetProcessId());
    ASSERT_TRUE(wizard.saveXml(file));
    EXPECT_EQ(schemaErrors(file), wxString());
    Dphshv back;
    ASSERT_TRUE(back.readFromXml(file));
    EXPECT_EQ(rows(back.vety()), rows(wizard.vety()));
    // A quarterly list carries ctvrt and leaves mesic empty.
    EXPECT_EQ(back.atributValue("ctvrt"), "1");
    EXPECT_EQ(back.atributValue("mesic"), "");
    EXPECT_EQ(back.atributValue("shvies_forma"), "R");
    EXPECT_EQ(back.atributValue("d_poddp"), "15.05.2024");
    EXPECT_EQ(back.atributValue("zast_ic"), "12345678");
    EXPECT_EQ(back.atributValue("zast_dat_nar"), "");
    EXPECT_EQ(back.atributValue("c_telef"), "");
    wxRemoveFile(file);

    // Finish keeps a regular list: one file and one saved-filing row per period.
    for (int round = 0; round < 2; ++round) {
        // Saves twice in one period: the second save writes over DPHSHV-1.xml and adds neither a
        // second row nor DPHSHV-2.xml.
        wxTEST_DIALOG(
            EXPECT_TRUE(wizard.saveUlozene()),
            ExpectMessage(wxS("Uložit souhrnné hlášení?"), wxS("Dotaz"), wxOK | wxCANCEL));
    }
    const kwUlozeneArray saved = model->ulozeneDphShv();
    ASSERT_EQ(saved.GetCount(), 1u);
    EXPECT_EQ(saved[0].popis(), wxS("Souhrnné hlášení 1. čtvrtletí/2024"));
    EXPECT_EQ(saved[0].xml(), xmlDir() + "/DPHSHV-1.xml");
    EXPECT_FALSE(wxFileExists(xmlDir() + "/DPHSHV-2.xml"));
    // The kept file is checked against the schema as well as read back, since it is the file a
    // follow-up list later reads.
    EXPECT_EQ(schemaErrors(saved[0].xml()), wxString());
    ASSERT_TRUE(back.readFromXml(saved[0].xml()));
    EXPECT_EQ(rows(back.vety()), rows(wizard.vety()));
}

// A file that cannot be written is told, and no saved-filing row points to it.
TEST_F(DphshWizardTest, FailedSaveIsToldAndAddsNoRow) {
    DphshWizard wizard(nullptr);
    prepare(wizard);
    // Creates the folder first, so that the failure comes from writing a file into it, not from
    // making it.
    ASSERT_TRUE(wxFileName::Mkdir(xmlDir(), 0700, wxPATH_MKDIR_FULL));
    {
        WithoutWriteAccess readOnly(xmlDir());
        // After the confirmation, a message dialog about the write failure is expected and
        // dismissed with OK, and saveUlozene returns false.
        wxTEST_DIALOG(EXPECT_FALSE(wizard.saveUlozene()),
                      ExpectMessage(wxS("Uložit souhrnné hlášení?"), wxS("Dotaz"), wxOK | wxCANCEL),
                      wxExpectModal<wxMessageDialog>(wxID_OK).Describe("write failure"));
    }
    EXPECT_EQ(model->getUlozeneCount(), 0);
    EXPECT_FALSE(wxFileExists(xmlDir() + "/DPHSHV-1.xml"));
}

TEST_F(DphshWizardTest, FollowUpListCancelsTheSavedRows) {
    // Saves the first quarter first, so the follow-up kind is enabled and reads DPHSHV-1.xml.
    saveQuarter();
    DphshWizard wizard(nullptr);
    chooseFollowUp(wizard);
    EXPECT_EQ(wizard.forma(), "N");
    // The follow-up takes its period from the saved list, not from page 1.
    EXPECT_EQ(wizard.start(), wxDateTime(1, wxDateTime::Jan, 2024));
    ASSERT_TRUE(wizard.fillPage3List());
    // The saved rows come back cancelled with storno A, followed by rows from the current
    // documents, numbered on from 1 to 6. The documents have not changed, so rows 4 to 6 repeat
    // rows 1 to 3 without the storno mark.
    EXPECT_EQ(rows(wizard.page3()->vetyR()), "A|AT|U12345678|0|2|301|1\n"
                                             "A|AT|U12345678|3|1|50|2\n"
                                             "A|DE|123456789|2|1|71|3\n"
                                             "|AT|U12345678|0|2|301|4\n"
                                             "|AT|U12345678|3|1|50|5\n"
                                             "|DE|123456789|2|1|71|6\n");
    EXPECT_EQ(wizard.page3()->rok(), 2024);
    EXPECT_EQ(wizard.page3()->obdobi(), 1);
    wizard.fillData();
    const wxString file =
        wxFileName::GetTempDir() + wxString::Format("/shvn-%lu.xml", wxGetProcessId());
    ASSERT_TRUE(wizard.saveXml(file));
    EXPECT_EQ(schemaErrors(file), wxString());
    Dphshv back;
    ASSERT_TRUE(back.readFromXml(file));
    EXPECT_EQ(back.atributValue("shvies_forma"), "N");
    EXPECT_EQ(back.atributValue("rok"), "2024");
    EXPECT_EQ(back.atributValue("ctvrt"), "1");
    wxRemoveFile(file);
    // A follow-up list is never kept among the saved filings.
    EXPECT_TRUE(wizard.saveUlozene());
    EXPECT_EQ(model->getUlozeneCount(), 1);
}

// Without the corrected list there is no period: the user is told, and nothing is built.
TEST_F(DphshWizardTest, UnreadableCorrectedListStopsTheFollowUp) {
    saveQuarter();
    // Removing the saved file leaves its saved-filing row pointing at a file that cannot be read.
    ASSERT_TRUE(wxRemoveFile(xmlDir() + "/DPHSHV-1.xml"));
    DphshWizard wizard(nullptr);
    chooseFollowUp(wizard);
    wxTEST_DIALOG(EXPECT_FALSE(wizard.fillPage3List()),
                  ExpectMessage(wxS("Uložené souhrnné hlášení ") + xmlDir() +
                                    wxS("/DPHSHV-1.xml nelze přečíst.\nNásledné hlášení k němu "
                                        "nelze vytvořit."),
                                wxS("Chyba"), wxOK));
    EXPECT_FALSE(wizard.page3()->someVetyR());
    // Leaving page 2 forward is refused the same way.
    wxWizardEvent next(wxEVT_WIZARD_PAGE_CHANGING, wizard.GetId(), true, wizard.page2());
    // A forward PAGE_CHANGING event from page 2, as the Next button sends; the page runs the same
    // read, shows the error and vetoes the change.
    wxTEST_DIALOG(wizard.page2()->ProcessWindowEvent(next),
                  wxExpectModal<wxMessageDialog>(wxID_OK).Describe("unreadable list"));
    EXPECT_FALSE(next.IsAllowed());
}

TEST_F(DphshWizardTest, PeriodPageGivesMonthAndQuarter) {
    DphshWizard wizard(nullptr);
    ShPage1* page = wizard.page1();
    // With the clock on 15 May, the preset is the first quarter, 1 January to 31 March.
    EXPECT_EQ(page->start(), wxDateTime(1, wxDateTime::Jan, 2024));
    EXPECT_EQ(page->end(), wxDateTime(31, wxDateTime::Mar, 2024));
    auto choices = children<wxChoice>(page);
    // The month choice comes first among the page's four choices.
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_EQ(choices[0]->GetSelection(), 3); // April, the month before May
    auto radios = children<wxRadioButton>(page);
    radios[0]->SetValue(true);
    wxCommandEvent month(wxEVT_RADIOBUTTON, radios[0]->GetId());
    // Choosing the month kind resets the month choice to its first entry.
    page->ProcessWindowEvent(month);
    EXPECT_EQ(choices[0]->GetSelection(), 0);
    // Index 1 is February, and start() and end() follow the choice with no event sent; February
    // 2024 ends on the 29th because 2024 is a leap year.
    choices[0]->SetSelection(1);
    EXPECT_EQ(page->obdobi(), 0);
    EXPECT_EQ(page->ctvrtleti(), 0);
    EXPECT_EQ(page->start(), wxDateTime(1, wxDateTime::Feb, 2024));
    EXPECT_EQ(page->end(), wxDateTime(29, wxDateTime::Feb, 2024));
    // No saved list yet: the follow-up kind cannot be chosen.
    EXPECT_FALSE(children<wxRadioButton>(wizard.page2())[1]->IsEnabled());
    // ulozeneID() gives -1 while no saved list exists.
    EXPECT_EQ(wizard.page2()->ulozeneID(), -1);
}

TEST_F(DphshWizardTest, WizardPagesLookRight) {
    {
        // A separate wizard in its own block makes the saved list and is gone before the
        // photographed one is built, so the follow-up pages can be shown with rows.
        DphshWizard first(nullptr);
        prepare(first);
        wxTEST_DIALOG(
            EXPECT_TRUE(first.saveUlozene()),
            ExpectMessage(wxS("Uložit souhrnné hlášení?"), wxS("Dotaz"), wxOK | wxCANCEL));
    }
    DphshWizard wizard(nullptr);
    chooseFollowUp(wizard);
    ASSERT_TRUE(wizard.fillPage3List());
    const std::pair<wxWizardPage*, const char*> pages[] = {
        {wizard.page1(), "dphsh_page1"},
        {wizard.page2(), "dphsh_page2"},
        {wizard.page3(), "dphsh_page3"},
        {wizard.page4(), "dphsh_page4"},
    };
    // The wizard must be on screen for its pages to be captured; wxYield lets each page lay out
    // and paint before the shot.
    wizard.Show();
    for (const auto& [page, name] : pages) {
        wizard.ShowPage(page);
        wxYield();
        saveScreenshot(&wizard, name);
    }
    wizard.Hide();
}

TEST_F(DphshWizardTest, RowDialogChecksAndWrites) {
    // Sets row number 7 here; it must come out unchanged in the final row.
    Veta row = Dphshv::newVetaR(0);
    row.setAtributValue("c_rad", 7);
    row.setAtributValue("k_pln_eu", 0);
    row.setAtributValue("pln_pocet", 0);
    row.setAtributValue("pln_hodnota", 0);
    DphshVetarDialog dialog(nullptr, row);
    auto texts = children<wxTextCtrl>(&dialog);
    // Controls are taken in creation order: country, VAT number, count, value.
    ASSERT_EQ(texts.size(), 4u);
    wxTextCtrl* stat = texts[0];
    wxTextCtrl* vat = texts[1];
    wxTextCtrl* pocet = texts[2];
    wxTextCtrl* hodnota = texts[3];
    auto* storno = children<wxCheckBox>(&dialog)[0];
    auto* kod = children<wxChoice>(&dialog)[0];
    // The code choice starts at k_pln_eu's value, 0, and the storno box starts unchecked.
    EXPECT_EQ(kod->GetStringSelection(), "0");
    EXPECT_FALSE(storno->GetValue());
    dialog.Show();
    wxYield();
    saveScreenshot(&dialog, "dphsh_row_dialog");

    // The OK button event is processed directly, so the dialog's checks run without showing it
    // modally.
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    struct Case {
        const char *stat, *vat, *pocet, *hodnota;
        const wxString message;
        wxTextCtrl* focus;
    };
    // Fields are checked in the order country, VAT number, count, value, so a case with an empty
    // value but a count of 0 is refused on the count.
    const Case cases[] = {
        {"", "U1", "1", "1", wxS("Kód země nemůže být prázdný"), stat},
        {"AT", "", "1", "1", wxS("DIČ pořizovatele zboží nemůže být prázdné"), vat},
        {"AT", "U1", "0", "", wxS("Počet plnění nemůže být nulový"), pocet},
        {"AT", "U1", "", "", wxS("Počet plnění nemůže být nulový"), pocet},
        {"AT", "U1", "2", "0", wxS("Celková hodnota plnění nemůže být nulová"), hodnota},
    };
    for (const Case& c : cases) {
        stat->ChangeValue(c.stat);
        vat->ChangeValue(c.vat);
        pocet->ChangeValue(c.pocet);
        hodnota->ChangeValue(c.hodnota);
        wxTEST_DIALOG(dialog.ProcessWindowEvent(ok),
                      ExpectMessage(c.message, wxS("Informace"), wxOK | wxICON_EXCLAMATION));
        // k_stat is still empty even in cases where AT was typed, so a refused OK writes nothing
        // into the row.
        EXPECT_EQ(dialog.veta().atributValue("k_stat"), "") << c.message;
    }
    stat->ChangeValue("AT");
    vat->ChangeValue("U12345678");
    pocet->ChangeValue("00");
    hodnota->ChangeValue("1500");
    storno->SetValue(true);
    // Index 3 of the code choice is code 3, and the checked storno box becomes "A", which gives
    // the expected row.
    kod->SetSelection(3);
    dialog.ProcessWindowEvent(ok);
    kwVetaArray edited;
    edited.Add(dialog.veta());
    EXPECT_EQ(rows(edited), "A|AT|U12345678|3|00|1500|7\n");
    dialog.Hide();
}

// Export writes the list where the user chose (".xml" added to a bare name); a file that
// cannot be written is told.
TEST_F(DphshWizardTest, ExportWritesTheChosenFileOrTellsWhyNot) {
    DphshWizard wizard(nullptr);
    ShPage4* page = wizard.page4();
    // The export command goes straight to OnExport, as the button would send it.
    wxCommandEvent exportCmd(wxEVT_BUTTON, ID_SH_EXPORT);
    // No rows yet: nothing to export.
    wxTEST_DIALOG(page->OnExport(exportCmd),
                  ExpectMessage(wxS("Nejsou žádné doklady pro vybrané období"), wxS("Informace"),
                                wxOK | wxICON_EXCLAMATION));
    prepare(wizard);
    const wxString dir = wxFileName::GetTempDir();
    const wxString file = dir + wxString::Format("/shv-export-%lu", wxGetProcessId());
    // The file dialog answers with a name that has no extension, and export adds ".xml".
    wxTEST_DIALOG(page->OnExport(exportCmd), wxExpectModal<wxFileDialog>(file));
    EXPECT_EQ(schemaErrors(file + ".xml"), wxString());
    Dphshv back;
    ASSERT_TRUE(back.readFromXml(file + ".xml"));
    EXPECT_EQ(rows(back.vety()), rows(wizard.vety()));
    wxRemoveFile(file + ".xml");

    // Gives a path in a folder that does not exist; the write fails and the message names the
    // path.
    wxTEST_DIALOG(page->OnExport(exportCmd),
                  wxExpectModal<wxFileDialog>(wxS("/neexistující-složka/shv.xml")),
                  ExpectMessage(wxS("Hlášení se nepodařilo uložit do souboru "
                                    "/neexistující-složka/shv.xml."),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
}

// A list of more than 99 customers keeps numbering its rows, and its file stays valid.
TEST_F(DphshWizardTest, HundredthRowAndLaterAreNumbered) {
    DphshWizard wizard(nullptr);
    prepare(wizard);
    ShPage3* page = wizard.page3();
    // Adds 102 new PL customers, each worth 10.5 with code 0, after the three fixture rows.
    for (int i = 0; i < 102; ++i)
        page->addVetaR(wxString::Format("PL%010d", i), 0, 10.5);
    page->finishVety();
    const kwVetaArray vety = page->vetyR();
    // 3 fixture rows plus 102 make 105, and index 99 is row 100.
    ASSERT_EQ(vety.GetCount(), 105u);
    EXPECT_EQ(vety[99].atributValue("c_rad"), "100");
    EXPECT_EQ(vety[104].atributValue("c_rad"), "105");
    // 10.5 goes up to 11.
    EXPECT_EQ(vety[104].atributValue("pln_hodnota"), "11");
    wizard.fillData();
    const wxString file =
        wxFileName::GetTempDir() + wxString::Format("/shv100-%lu.xml", wxGetProcessId());
    ASSERT_TRUE(wizard.saveXml(file));
    EXPECT_EQ(schemaErrors(file), wxString());
    Dphshv back;
    ASSERT_TRUE(back.readFromXml(file));
    // Read back, the list holds two header records before the rows, so index 106 is the last row,
    // number 105.
    EXPECT_EQ(back.vety()[106].atributValue("c_rad"), "105");
    wxRemoveFile(file);
}

TEST_F(DphshWizardTest, RowsPageDeletesAfterAskingAndCancelAddsNothing) {
    DphshWizard wizard(nullptr);
    prepare(wizard);
    ShPage3* page = wizard.page3();
    // Adding opens the row dialog; cancelling it leaves the three rows as they were.
    wxCommandEvent add(wxEVT_MENU, ID_SH_ADD);
    wxTEST_DIALOG(page->ProcessWindowEvent(add),
                  wxExpectDismissableModal<DphshVetarDialog>(wxID_CANCEL));
    EXPECT_EQ(page->vetyR().GetCount(), 3u);

    // Item 1 is the second AT row; the question names the partner by country code and VAT number
    // joined.
    page->list()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxCommandEvent del(wxEVT_MENU, ID_SH_DELETE);
    // Answered with Cancel, so nothing is deleted.
    wxTEST_DIALOG(page->ProcessWindowEvent(del),
                  ExpectMessage(wxS("Smazat řádek pro ATU12345678?"), wxS("Dotaz"), wxOK | wxCANCEL,
                                wxID_CANCEL));
    EXPECT_EQ(page->vetyR().GetCount(), 3u);
    // Selects the row again before the second try, which is answered with OK.
    page->list()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxTEST_DIALOG(page->ProcessWindowEvent(del), ExpectMessage(wxS("Smazat řádek pro ATU12345678?"),
                                                               wxS("Dotaz"), wxOK | wxCANCEL));
    // The remaining rows keep their numbers 1 and 3; deleting does not renumber.
    EXPECT_EQ(rows(page->vetyR()), "|AT|U12345678|0|2|301|1\n"
                                   "|DE|123456789|2|1|71|3\n");
    EXPECT_EQ(page->list()->GetItemCount(), 2);
    // The selection moves to the first line.
    EXPECT_EQ(page->selectedIndex(), 0);
}

// Going back empties the model, so the next print or export shows the pages as they stand.
TEST_F(DphshWizardTest, GoingBackRefillsTheListFromThePages) {
    DphshWizard wizard(nullptr);
    prepare(wizard);
    // Holds 5 records: two header records and three rows.
    wizard.fillData();
    EXPECT_EQ(wizard.vety().GetCount(), 5u);
    wxCommandEvent del(wxEVT_MENU, ID_SH_DELETE);
    // The first row, selected since prepare, is the one deleted.
    wxTEST_DIALOG(
        wizard.page3()->ProcessWindowEvent(del),
        ExpectMessage(wxS("Smazat řádek pro ATU12345678?"), wxS("Dotaz"), wxOK | wxCANCEL));
    wizard.fillData();
    EXPECT_EQ(wizard.vety().GetCount(), 5u); // filled once per visit of the last page
    // A backward PAGE_CHANGED from page 3 leaves only the two header records in the model.
    wxWizardEvent back(wxEVT_WIZARD_PAGE_CHANGED, wizard.GetId(), false, wizard.page3());
    wizard.ProcessWindowEvent(back);
    EXPECT_EQ(wizard.vety().GetCount(), 2u);
    // Refilled, the model holds the header and the two remaining rows, 4 records in all.
    wizard.fillData();
    EXPECT_EQ(rows(wizard.vety()), rows(wizard.page3()->vetyR()));
    EXPECT_EQ(wizard.vety().GetCount(), 4u);
}

// A firm file that cannot answer is told in Czech; the rows and the list stay as they were,
// and the period page is not left.
TEST_F(DphshWizardTest, UnreadableDocumentsKeepTheRows) {
    DphshWizard wizard(nullptr);
    prepare(wizard);
    ShPage3* page = wizard.page3();
    const wxString before = rows(page->vetyR());
    // Renaming the invoice table makes the document query fail without touching the rows already
    // built.
    exec("ALTER TABLE faktura RENAME TO faktura_jinde");
    const ExpectMessage told(wxS("Doklady období se nepodařilo načíst z účetního souboru."),
                             wxS("Chyba"), wxOK);
    wxCommandEvent reload(wxEVT_BUTTON, ID_SH_RELOAD);
    // The reload button on page 3 reports the failure.
    wxTEST_DIALOG(page->ProcessWindowEvent(reload), told);
    wxWizardEvent next(wxEVT_WIZARD_PAGE_CHANGING, wizard.GetId(), true, wizard.page2());
    // Leaving page 2 forward runs the read again and is refused with the same message.
    wxTEST_DIALOG(wizard.page2()->ProcessWindowEvent(next), told);
    EXPECT_FALSE(next.IsAllowed());
    EXPECT_EQ(rows(page->vetyR()), before);
    EXPECT_TRUE(page->list()->IsShown());
    ASSERT_EQ(page->list()->GetItemCount(), 3);
    // Column 2 of the third line still shows the German VAT number.
    EXPECT_EQ(page->list()->GetItemText(2, 2), "123456789");
}

// Choosing the regular list again reads nothing from the firm file: a file that cannot answer
// changes nothing there.
TEST_F(DphshWizardTest, RegularKindChosenAgainReadsNothing) {
    saveQuarter();
    DphshWizard wizard(nullptr);
    chooseFollowUp(wizard);
    // With the saved-filing table renamed, any query on it fails.
    exec("ALTER TABLE ulozene RENAME TO ulozene_jinde");
    auto radios = children<wxRadioButton>(wizard.page2());
    ASSERT_EQ(radios.size(), 2u);
    radios[0]->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, radios[0]->GetId());
    // Choosing the regular kind must not throw: the form goes back to "R" and the follow-up radio
    // stays enabled as before.
    EXPECT_NO_THROW(wizard.page2()->ProcessWindowEvent(click));
    EXPECT_EQ(wizard.forma(), "R");
    EXPECT_TRUE(radios[1]->IsEnabled());
}

// A saved list whose row names a file elsewhere: that file is left as it was, the list goes
// to a fresh file in the folder of saved filings, the row follows it and the user is told.
TEST_F(DphshWizardTest, SavedRowNamingAFileOutsideTheFolderLeavesItAlone) {
    // Makes a temporary file outside the folder of saved filings, holding "cizi", so it shows
    // later whether the file was overwritten.
    const wxString outside = wxFileName::CreateTempFileName("rodo-shv");
    {
        wxFFile file(outside, "w");
        file.Write("cizi");
    }
    // Saved-filing row 4, for the first quarter of 2024, names that outside file.
    ASSERT_TRUE(model->addUlozene(Ulozene(4, 1, wxS("Souhrnné hlášení 1. čtvrtletí/2024"), "R", 1,
                                          0, 1, 2024, wxDateTime(1, wxDateTime::Jan, 2024),
                                          wxDateTime(31, wxDateTime::Mar, 2024), outside)));
    DphshWizard wizard(nullptr);
    prepare(wizard);
    const wxString fresh = xmlDir() + "/DPHSHV-1.xml";
    // After the confirmation, an information message names both the untouched file and the fresh
    // one.
    wxTEST_DIALOG(
        EXPECT_TRUE(wizard.saveUlozene()),
        ExpectMessage(wxS("Uložit souhrnné hlášení?"), wxS("Dotaz"), wxOK | wxCANCEL),
        ExpectMessage(wxS("Soubor\n") + outside +
                          wxS("\nneleží ve složce uložených podání, proto nebyl přepsán.\n"
                              "Podání bylo uloženo do souboru\n") +
                          fresh + ".",
                      wxS("Informace"), wxOK));
    wxString content;
    ASSERT_TRUE(wxFFile(outside).ReadAll(&content));
    EXPECT_EQ(content, "cizi");
    const kwUlozeneArray saved = model->ulozeneDphShv();
    ASSERT_EQ(saved.GetCount(), 1u);
    // The same row, id 4, now points at the fresh file; no new row is added.
    EXPECT_EQ(saved[0].id(), 4);
    EXPECT_EQ(saved[0].xml(), fresh);
    Dphshv back;
    ASSERT_TRUE(back.readFromXml(fresh));
    EXPECT_EQ(rows(back.vety()), rows(wizard.vety()));
    wxRemoveFile(outside);
}

// Saving the list again writes its own file over completely; a file that cannot be written
// leaves the saved list and its file as they were.
TEST_F(DphshWizardTest, SavingAgainKeepsTheOldListUntilTheNewOneIsWhole) {
    DphshWizard wizard(nullptr);
    prepare(wizard);
    const ExpectMessage ask(wxS("Uložit souhrnné hlášení?"), wxS("Dotaz"), wxOK | wxCANCEL);
    // The first save writes DPHSHV-1.xml, and its content is kept to compare after the failed
    // save.
    wxTEST_DIALOG(EXPECT_TRUE(wizard.saveUlozene()), ask);
    const wxString file = xmlDir() + "/DPHSHV-1.xml";
    wxString before;
    ASSERT_TRUE(wxFFile(file).ReadAll(&before));

    // Adds a fourth row, so a new save would differ from the file on disk.
    wizard.page3()->addVetaR("PL0000000001", 0, 10.0);
    wizard.page3()->finishVety();
    {
        // The folder takes no new file.
        WithoutWriteAccess readOnly(xmlDir());
        // The second save fails and names the file it could not write.
        wxTEST_DIALOG(
            EXPECT_FALSE(wizard.saveUlozene()), ask,
            ExpectMessage(wxS("Souhrnné hlášení se nepodařilo uložit do souboru ") + file + ".",
                          wxS("Chyba"), wxOK | wxICON_ERROR));
    }
    // No temporary file is left beside the saved one, and its content is unchanged.
    EXPECT_TRUE(temporaryFilesBeside(file).empty());
    wxString after;
    ASSERT_TRUE(wxFFile(file).ReadAll(&after));
    EXPECT_EQ(after, before);
    EXPECT_EQ(model->getUlozeneCount(), 1);

    // With write access back, the save succeeds: the new row is number 4 in the file, no ".new"
    // file remains and the count stays at one.
    wxTEST_DIALOG(EXPECT_TRUE(wizard.saveUlozene()), ask);
    Dphshv back;
    ASSERT_TRUE(back.readFromXml(file));
    EXPECT_TRUE(rows(back.vety()).Contains("|PL|0000000001|0|1|10|4\n")) << rows(back.vety());
    EXPECT_FALSE(wxFileExists(file + ".new"));
    EXPECT_EQ(model->getUlozeneCount(), 1);
}

// Without a folder of saved filings the list is not kept, and the user is told why.
TEST_F(DphshWizardTest, NoFolderOfSavedFilingsIsTold) {
    DphshWizard wizard(nullptr);
    prepare(wizard);
    // A plain file at the folder's path keeps the folder from being made.
    wxFFile blocker(xmlDir(), "w");
    blocker.Close();
    wxTEST_DIALOG(
        EXPECT_FALSE(wizard.saveUlozene()),
        ExpectMessage(wxS("Uložit souhrnné hlášení?"), wxS("Dotaz"), wxOK | wxCANCEL),
        ExpectMessage(wxS("Souhrnné hlášení se nepodařilo uložit do složky ") + xmlDir() + ".",
                      wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(model->getUlozeneCount(), 0);
    // SetUp removes only a directory at this path, not a file, so the blocker is removed here.
    wxRemoveFile(xmlDir());
}

// Values and totals keep the schema's 14 digits: nothing passes through an int.
TEST_F(DphshWizardTest, ValuesPastTwoBillionStayWhole) {
    DphshWizard wizard(nullptr);
    prepare(wizard);
    ShPage3* page = wizard.page3();
    // Two documents of one customer make one row of their sum.
    page->addVetaR("PL0000000001", 0, 3000000000.0);
    // 3000000000 plus 2999999999.5 is 5999999999.5, which goes up to 6000000000.
    page->editVetaR("PL0000000001", 0, 2999999999.5);
    page->addVetaR("PL0000000002", 0, 3000000000.0);
    // 99999999999998.5 goes up to 99999999999999, the largest 14-digit value.
    page->addVetaR("PL0000000003", 0, 99999999999998.5);
    page->finishVety();
    page->fillList(false);
    const kwVetaArray vety = page->vetyR();
    // Holds three fixture rows and three new ones.
    ASSERT_EQ(vety.GetCount(), 6u);
    EXPECT_EQ(vety[3].atributValue("pln_hodnota"), "6000000000");
    EXPECT_EQ(vety[4].atributValue("pln_hodnota"), "3000000000");
    EXPECT_EQ(vety[5].atributValue("pln_hodnota"), "99999999999999");
    // atributValueLong reads the value back as a 64-bit integer.
    EXPECT_EQ(vety[5].atributValueLong("pln_hodnota"), 99999999999999LL);
    EXPECT_EQ(page->list()->GetItemText(3, 5), "6000000000");

    wizard.fillData();
    const wxString file =
        wxFileName::GetTempDir() + wxString::Format("/shv-big-%lu.xml", wxGetProcessId());
    ASSERT_TRUE(wizard.saveXml(file));
    EXPECT_EQ(schemaErrors(file), wxString());
    Dphshv back;
    ASSERT_TRUE(back.readFromXml(file));
    EXPECT_EQ(rows(back.vety()), rows(wizard.vety()));
    EXPECT_TRUE(rows(back.vety()).Contains("|PL|0000000003|0|1|99999999999999|6\n"));
    wxRemoveFile(file);

    // A customer whose sum passes 14 digits: the row stays refused whatever is added after,
    // and the list names it instead of going out without its value.
    page->addVetaR("PL0000000009", 0, 99999999999999.0);
    // 99999999999999 plus 1 is 100000000000000, 15 digits, so the row is refused. The later -5
    // would bring the sum back to 14 digits, but the value stays empty, while the count reaches 3
    // for the three documents.
    page->editVetaR("PL0000000009", 0, 1.0);
    page->editVetaR("PL0000000009", 0, -5.0);
    page->finishVety();
    const kwVetaArray past = page->vetyR();
    EXPECT_EQ(past[6].atributValue("pln_hodnota"), "");
    EXPECT_EQ(past[6].atributValue("pln_pocet"), "3");
    // Stepping back to the rows and forward: the next output puts the list together anew.
    wxWizardEvent stepBack(wxEVT_WIZARD_PAGE_CHANGED, wxID_ANY, false, page);
    // Sets the wizard as the event's object before it handles the step back, which clears the
    // assembled list.
    stepBack.SetEventObject(&wizard);
    wizard.ProcessWindowEvent(stepBack);
    // The amount in the message is grouped with no-break spaces (U+00A0), as in 100 000 000 000
    // 000.
    const wxString nbsp(wxUniChar(0x00A0));
    const ExpectMessage named(wxS("Řádek 7 hlášení (PL0000000009, kód plnění 0), celková hodnota "
                                  "plnění: částka 100") +
                                  nbsp + "000" + nbsp + "000" + nbsp + "000" + nbsp +
                                  wxS("000 Kč má více číslic, než formulář přijme (nejvýše 14 "
                                      "číslic)."),
                              wxS("Informace"), wxOK | wxICON_EXCLAMATION);
    wxCommandEvent exportCmd(wxEVT_BUTTON, ID_SH_EXPORT);
    // Export asks for a file and then names row 7, and no file is written.
    wxTEST_DIALOG(wizard.page4()->OnExport(exportCmd), wxExpectModal<wxFileDialog>(file), named);
    EXPECT_FALSE(wxFileExists(file));
    // Saving is refused with the same message, and no saved-filing row appears.
    wxTEST_DIALOG(EXPECT_FALSE(wizard.saveUlozene()),
                  ExpectMessage(wxS("Uložit souhrnné hlášení?"), wxS("Dotaz"), wxOK | wxCANCEL),
                  named);
    EXPECT_EQ(model->getUlozeneCount(), 0);

    // The row dialog takes and gives back a value of 14 digits.
    DphshVetarDialog dialog(nullptr, vety[4]);
    auto texts = children<wxTextCtrl>(&dialog);
    ASSERT_EQ(texts.size(), 4u);
    // vety[4] is the 3000000000 row, taken before the refused customer was added. Its fourth
    // field, the value, gets 14 digits, which come back whole both as text and as a 64-bit number.
    texts[3]->ChangeValue("12345678901234");
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog.ProcessWindowEvent(ok);
    EXPECT_EQ(dialog.veta().atributValue("pln_hodnota"), "12345678901234");
    EXPECT_EQ(dialog.veta().atributValueLong("pln_hodnota"), 12345678901234LL);
}
