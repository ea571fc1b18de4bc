// The control statement wizard on a fixture firm's March 2024: the section pages filled from
// the documents, rows edited through the row dialogs, the XML exported and saved.
#include "model/ModelTest.h"
#include "support/SchemaCheck.h"

#include "gui/ExpectMessage.h"
#include "gui/taxes/Dphkh1RadekDialog.h"
#include "gui/taxes/Dphkh1Wizard.h"
#include "gui/taxes/Kh1Page2.h"
#include "gui/taxes/Kh1Page3.h"
#include "gui/taxes/Kh1SeznamPage.h"
#include "gui/taxes/Kh1SouhrnPage.h"
#include "kwClock.h"
#include "kwListCtrl.h"
#include "kwPaths.h"
#include "kwutils.h"
#include "model/AdminRecords.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

bool validates(const wxString& file) { return validatesAgainst(file, "dphkh1_epo2.xsd"); }

template <class T> T* child(wxWindow* parent, const char* name) {
    return dynamic_cast<T*>(wxWindow::FindWindowByName(name, parent));
}

// Stepping back from the last page: the next output puts the statement together anew.
void refresh(Dphkh1Wizard& wizard) {
    wxWizardEvent back(wxEVT_WIZARD_PAGE_CHANGING, wizard.GetId(), false, wizard.lastPage());
    back.SetEventObject(&wizard);
    wizard.ProcessWindowEvent(back);
}

void press(wxDialog& dialog, int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(event);
}

class Dphkh1WizardTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Saved statements of earlier tests would take the file names.
        const wxString xmlDir = kwPaths::userDataDir() + "/xml";
        if (wxDirExists(xmlDir)) wxFileName::Rmdir(xmlDir, wxPATH_RMDIR_RECURSIVE);
        createFirm(2024);
        exec("INSERT INTO kontakt (id,nazev,dic,public,adresaid) VALUES "
             "(5,'Partner','CZ12345678',1,0),(6,'Bez DIC','',1,0)");
        Priznani p;
        p.setDic("12345679");
        p.setC_ufo(451);
        p.setPrijmeni(wxS("Nováková"));
        p.setJmeno("Eva");
        ASSERT_TRUE(model->setPriznani(p));
        // Issued: above the limit, a credit note above it, a small one, a 0 % one.
        add(1, true, 5, "R1,2", 12100, 21, 2100);
        add(2, true, 5, "R1,2", -14520, 21, -2520);
        add(3, true, 5, "R1,2", 1210, 21, 210);
        add(4, true, 6, "R1,2", 3000, 0, 0);
        // Received above the limit at the reduced rate.
        add(5, false, 5, "R40,41", 11200, 12, 1200);
        // Rows enough to fill more than one page of a list.
        for (int id = 10; id < 40; ++id)
            add(id, true, 5, "R1,2", 24200, 21, 4200);
    }

    void exec(const wxString& sql) { ASSERT_TRUE(model->tryExecuteUpdate(sql)) << sql; }

    void add(int id, bool vydana, int kontakt, const char* druh, double celkem, int sazba,
             double dph) {
        exec(wxString::Format(
            "INSERT INTO faktura (id,protistranaid,popis,celkem,cislo,typid,uhradaid,menaid,"
            "predkontaceid,obdobirok,vydana,platce,vystaveni,duzp,dppd,splatnost,dphdruhid,"
            "kurz,pausal) VALUES (%d,%d,'Doklad',%s,'F%02d',1,2,1,1,2024,%d,1,'2024-03-05',"
            "'2024-03-05','2024-03-05','2024-03-20',%d,1,0)",
            id, kontakt, wxString::FromCDouble(celkem), id, vydana ? 1 : 0,
            model->getDphDruhIdByZkratka(druh)));
        const wxString sazbaid =
            sazba == 0
                ? wxString("0")
                : wxString::Format("(SELECT id FROM dphsazba WHERE rok=2024 AND sazba=%d)", sazba);
        exec(wxString::Format(
            "INSERT INTO fapolozka (popis,mj,pocet,cenamj,sazbaid,dph,celkem,bezdph,fakturaid,"
            "zaokrouhleni) VALUES ('x','ks',1,%s,%s,%s,%s,0,%d,0)",
            wxString::FromCDouble(celkem), sazbaid, wxString::FromCDouble(dph),
            wxString::FromCDouble(celkem), id));
    }

    // The wizard on March 2024, its section pages filled.
    std::unique_ptr<Dphkh1Wizard> march() {
        auto wizard = std::make_unique<Dphkh1Wizard>(nullptr);
        Kh1Page2* page = wizard->page2();
        page->m_mesicRadio->SetValue(true);
        wxCommandEvent mesic(wxEVT_RADIOBUTTON, 6419);
        page->OnMesic(mesic);
        page->m_mesic->SetSelection(2);
        page->m_mesicRok->SetStringSelection("2024");
        EXPECT_EQ(wizard->start(), wxDateTime(1, wxDateTime::Mar, 2024));
        EXPECT_EQ(wizard->end(), wxDateTime(31, wxDateTime::Mar, 2024));
        EXPECT_TRUE(wizard->fillPages());
        return wizard;
    }

    void shoot(Dphkh1Wizard& wizard, wxWizardPage* page, const char* name) {
        wizard.ShowPage(page);
        wizard.Show();
        wxYield();
        saveScreenshot(&wizard, name);
    }
};

} // namespace

TEST_F(Dphkh1WizardTest, SectionsOfAMonthFromTheDocuments) {
    auto wizard = march();
    Kh1SeznamPage* a4 = wizard->seznam("A4");
    // 1, the credit note 2, and 10 … 39; the small and the partner without DIČ go to A.5.
    EXPECT_EQ(a4->getVetyCount(), 32u);
    EXPECT_EQ(a4->list()->GetItemCount(), 32);
    EXPECT_EQ(a4->list()->GetItemText(1, 3), "-12000.00");
    EXPECT_EQ(wizard->seznam("B2")->getVetyCount(), 1u);
    EXPECT_EQ(wizard->seznam("B2")->list()->GetItemText(0, 5), "10000.00");
    const Veta a5 = wizard->souhrn("A5")->veta();
    EXPECT_EQ(a5.atributValue("zakl_dane1"), "1000.00");
    // The 0 % document counts in no rate's base.
    EXPECT_EQ(a5.atributValue("zakl_dane3"), "0.00");
    EXPECT_EQ(a5.atributValue("zakl_dane2"), "0.00");

    for (const char* s : {"A1", "A2", "A3", "A4", "B1", "B2"})
        shoot(*wizard, wizard->seznam(s), (wxString("kh1_page_") + s).c_str());
    for (const char* s : {"A5", "B3"})
        shoot(*wizard, wizard->souhrn(s), (wxString("kh1_page_") + s).c_str());
    shoot(*wizard, wizard->GetFirstPage(), "kh1_page_intro");
    shoot(*wizard, wizard->page2(), "kh1_page_period");
    shoot(*wizard, wizard->page3(), "kh1_page_kind");
    shoot(*wizard, wizard->lastPage(), "kh1_page_export");
    wizard->Hide();
}

TEST_F(Dphkh1WizardTest, ExportedStatementValidatesAndReadsBack) {
    for (int forma = 0; forma < 4; ++forma) {
        auto wizard = march();
        wizard->page3()->m_forma[forma]->SetValue(true);
        const wxString file = wxFileName::CreateTempFileName("kh") + ".xml";
        ASSERT_TRUE(wizard->canFile());
        ASSERT_TRUE(wizard->exportTo(file));
        EXPECT_TRUE(validates(file));
        Dphkh1 back;
        ASSERT_TRUE(back.readFromXml(file));
        EXPECT_EQ(back.getVetyCount(), wizard->dphkh1().getVetyCount());
        EXPECT_EQ(back.atributValue("khdph_forma"), wxString("BONE")[forma]);
        EXPECT_EQ(back.atributValue("mesic"), "3");
        EXPECT_EQ(back.atributValue("obrat23"), wizard->dphkh1().atributValue("obrat23"));
        EXPECT_EQ(back.saveToString(), wizard->dphkh1().saveToString());
        wxRemoveFile(file);
    }
}

TEST_F(Dphkh1WizardTest, FailedExportIsReported) {
    auto wizard = march();
    ASSERT_TRUE(wizard->canFile());
    wxTEST_DIALOG(EXPECT_FALSE(wizard->exportTo("/nonexistent-folder/kh.xml")),
                  ExpectMessage(wxS("Hlášení se nepodařilo zapsat do souboru\n"
                                    "/nonexistent-folder/kh.xml."),
                                wxS("Chyba"), wxOK));
}

TEST_F(Dphkh1WizardTest, SavingAddsOneFilingAndAFailureAddsNone) {
    auto wizard = march();
    const int before = model->getUlozeneCount();
    ASSERT_TRUE(wizard->ulozit());
    EXPECT_EQ(model->getUlozeneCount(), before + 1);
    const kwUlozeneArray all = model->ulozene();
    const Ulozene& saved = all.Last();
    EXPECT_EQ(saved.typ(), 2);
    EXPECT_EQ(saved.forma(), "B");
    EXPECT_TRUE(wxFileExists(saved.xml()));
    EXPECT_TRUE(validates(saved.xml()));

    // The filings table refuses the row of another kind: the user is told, no file stays
    // behind.
    exec("CREATE TRIGGER odmitni BEFORE INSERT ON ulozene BEGIN SELECT RAISE(ABORT,'x'); END");
    wizard->page3()->m_forma[1]->SetValue(true);
    refresh(*wizard);
    const wxString next = kwutils::getUniqueXmlPath("DPHKH1");
    wxTEST_DIALOG(EXPECT_FALSE(wizard->ulozit()),
                  ExpectMessage(wxS("Hlášení se nepodařilo zapsat mezi uložená podání."),
                                wxS("Chyba"), wxOK));
    EXPECT_EQ(model->getUlozeneCount(), before + 1);
    EXPECT_FALSE(wxFileExists(next));
}

TEST_F(Dphkh1WizardTest, QuickReplySkipsTheSectionsAndFilesTheHeader) {
    auto wizard = march();
    Kh1Page3* page = wizard->page3();
    page->m_vyzva->SetValue(true);
    wxCommandEvent event;
    page->OnVyzva(event);
    for (int i = 0; i < 5; ++i)
        page->m_cislo[i]->SetValue(wxString::Format("%d", i + 1));
    page->m_rychla->SetValue(true);
    page->OnRychla(event);
    page->m_odpoved->SetSelection(1);
    page->OnVyzvaOdpoved(event);
    EXPECT_EQ(page->GetNext(), wizard->lastPage());
    EXPECT_EQ(page->cJedVyzvy(), "1/02/0003-00004-000005");
    ASSERT_TRUE(wizard->canFile());
    EXPECT_EQ(wizard->dphkh1().getVetyCount(), 2u);
    EXPECT_EQ(wizard->dphkh1().atributValue("vyzva_odp"), "B");
    // Without the call the sections are back in the flow.
    page->m_vyzva->SetValue(false);
    page->OnVyzva(event);
    EXPECT_EQ(page->GetNext(), wizard->seznam("A1"));
}

TEST_F(Dphkh1WizardTest, NilStatementIsRefused) {
    exec("DELETE FROM fapolozka");
    exec("DELETE FROM faktura");
    auto wizard = march();
    wxTEST_DIALOG(EXPECT_FALSE(wizard->canFile()),
                  ExpectMessage(wxS("Nulové kontrolní hlášení se nepodává."), wxS("Informace"),
                                wxOK | wxICON_EXCLAMATION));
}

// Credit notes keep their minus, a zero stays zero, and confirming a row again changes
// nothing.
TEST_F(Dphkh1WizardTest, RowDialogKeepsNegativeAndZeroAmounts) {
    Veta row = Dphkh1Sestava::prazdnaVeta("VetaA4", 0);
    Dphkh1RadekDialog dialog(nullptr, row, 2024, true);
    child<wxTextCtrl>(&dialog, "dic_odb")->SetValue("12345678");
    child<wxTextCtrl>(&dialog, "c_evid_dd")->SetValue("DOB-1");
    auto* base = child<wxTextCtrl>(&dialog, "zakl_dane1");
    ASSERT_NE(base, nullptr);
    base->SetValue("-1000");
    dialog.calculateValues(base->GetId());
    const wxString tax = child<wxTextCtrl>(&dialog, "dan1")->GetValue();
    EXPECT_TRUE(tax.StartsWith("-210")) << tax;
    child<wxTextCtrl>(&dialog, "zakl_dane2")->SetValue("0");
    child<wxChoice>(&dialog, "zdph_44")->SetSelection(1);
    dialog.Show();
    wxYield();
    saveScreenshot(&dialog, "kh1_row_A4");
    press(dialog, wxID_OK);
    Veta edited = dialog.veta();
    EXPECT_EQ(edited.atributValue("zakl_dane1"), "-1000.00");
    EXPECT_EQ(edited.atributValue("dan1"), "-210.00");
    EXPECT_EQ(edited.atributValue("zakl_dane2"), "0.00");
    EXPECT_EQ(edited.atributValue("zdph_44"), "P");
    EXPECT_EQ(edited.atributValue("c_radku"), "1");

    for (int round = 0; round < 2; ++round) {
        Dphkh1RadekDialog again(nullptr, edited, 2024, true);
        press(again, wxID_OK);
        EXPECT_EQ(again.veta().atributValue("zakl_dane1"), "-1000.00");
        EXPECT_EQ(again.veta().atributValue("dan1"), "-210.00");
        edited = again.veta();
    }
}

TEST_F(Dphkh1WizardTest, RowDialogsRefuseMissingIdentification) {
    struct Case {
        const char* veta;
        const char* message;
    };
    const Case cases[] = {
        {"VetaA1", "DIČ odběratele nemůže být prázdné"},
        {"VetaA2", "Kód státu nemůže být prázdný"},
        {"VetaA3", "Ev. číslo daňového dokladu nemůže být prázdné"},
        {"VetaA4", "DIČ odběratele nemůže být prázdné"},
        {"VetaB1", "DIČ dodavatele nemůže být prázdné"},
        {"VetaB2", "DIČ dodavatele nemůže být prázdné"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.veta);
        Veta row = Dphkh1Sestava::prazdnaVeta(c.veta, 0);
        if (wxString(c.veta) == "VetaA3") row.setAtributValue("vatid_odb", wxString("123"));
        Dphkh1RadekDialog dialog(nullptr, row, 2024, true);
        dialog.Show();
        wxYield();
        saveScreenshot(&dialog, wxString("kh1_row_") + wxString(c.veta).Mid(4));
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxString::FromUTF8(c.message), wxS("Informace"), wxOK));
        EXPECT_TRUE(dialog.IsShown());
        dialog.Hide();
    }
}

// Deleting and adding rows keeps the numbers unique, and the list shows the rows it holds.
TEST_F(Dphkh1WizardTest, DeletedAndAddedRowsKeepUniqueNumbers) {
    auto wizard = march();
    Kh1SeznamPage* a4 = wizard->seznam("A4");
    const size_t count = a4->getVetyCount();
    a4->list()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxCommandEvent event;
    wxTEST_DIALOG(a4->OnDelete(event),
                  ExpectMessage(wxS("Smazat řádek pro CZ12345678,\ndoklad F01?"), wxS("Dotaz"),
                                wxOK | wxCANCEL));
    ASSERT_EQ(a4->getVetyCount(), count - 1);
    EXPECT_EQ(a4->list()->GetItemCount(), static_cast<int>(count - 1));
    const kwVetaArray rows = a4->vety();
    for (size_t i = 0; i < rows.GetCount(); ++i)
        EXPECT_EQ(rows[i].atributValueInt("c_radku"), static_cast<int>(i) + 1);
    const Veta added = Dphkh1Sestava::prazdnaVeta("VetaA4", a4->getVetyCount());
    EXPECT_EQ(added.atributValueInt("c_radku"), static_cast<int>(count));
}

// An A.3 row that names nobody leaves both the statement and the page's list.
TEST_F(Dphkh1WizardTest, PrunedGoldRowsLeaveTheList) {
    exec(wxString::Format("UPDATE faktura SET dphdruhid=%d WHERE id=4",
                          model->getDphDruhIdByKh("A3")[0]));
    auto wizard = march();
    Kh1SeznamPage* a3 = wizard->seznam("A3");
    ASSERT_EQ(a3->getVetyCount(), 1u);
    EXPECT_EQ(a3->vety().GetCount(), 0u);
    EXPECT_EQ(a3->list()->GetItemCount(), 0);
}

TEST_F(Dphkh1WizardTest, CommandOpensTheWizard) {
    wxTEST_DIALOG(
        {
            Dphkh1Wizard wizard(nullptr);
            wizard.RunWizard(wizard.GetFirstPage());
        },
        wxExpectDismissableModal<Dphkh1Wizard>(wxID_CANCEL));
}

// A firm file that cannot answer is told in Czech; the page keeps the rows it had.
TEST_F(Dphkh1WizardTest, UnreadableDocumentsAreToldOnReload) {
    auto wizard = march();
    Kh1SeznamPage* a4 = wizard->seznam("A4");
    const size_t count = a4->getVetyCount();
    exec("ALTER TABLE faktura RENAME TO faktura_jinde");
    const ExpectMessage told(wxS("Doklady období se nepodařilo načíst z účetního souboru."),
                             wxS("Chyba"), wxOK);
    wxCommandEvent event;
    wxTEST_DIALOG(a4->OnReload(event), told);
    EXPECT_EQ(a4->getVetyCount(), count);
    wxTEST_DIALOG(EXPECT_FALSE(wizard->fillPages()), told);
}

namespace {
wxString readAll(const wxString& path) {
    wxString text;
    wxFFile file(path);
    if (file.IsOpened()) file.ReadAll(&text);
    return text;
}

// The first row of A.4 deleted on its page; the next output puts the statement together anew.
void deleteFirstA4Row(Dphkh1Wizard& wizard) {
    Kh1SeznamPage* a4 = wizard.seznam("A4");
    a4->list()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxCommandEvent event;
    wxTEST_DIALOG(a4->OnDelete(event),
                  ExpectMessage(wxS("Smazat řádek pro CZ12345678,\ndoklad F01?"), wxS("Dotaz"),
                                wxOK | wxCANCEL));
    refresh(wizard);
}
} // namespace

// Saving the same period and kind again replaces the saved statement, its row and its file;
// another kind of the period is a filing of its own.
TEST_F(Dphkh1WizardTest, SavingAgainReplacesTheSavedStatement) {
    auto wizard = march();
    ASSERT_TRUE(wizard->ulozit());
    const kwUlozeneArray first = model->ulozene();
    ASSERT_EQ(first.GetCount(), 1u);
    const wxString xmlDir = kwPaths::userDataDir() + "/xml";
    EXPECT_EQ(wxFileName(first[0].xml()).GetPath(), xmlDir);
    const wxString before = readAll(first[0].xml());

    // A row deleted on a section page reaches the file saved again.
    deleteFirstA4Row(*wizard);
    ASSERT_TRUE(wizard->ulozit());
    const kwUlozeneArray again = model->ulozene();
    ASSERT_EQ(again.GetCount(), 1u);
    EXPECT_EQ(again[0].id(), first[0].id());
    EXPECT_EQ(again[0].xml(), first[0].xml());
    EXPECT_EQ(again[0].popis(), first[0].popis());
    const wxString after = readAll(first[0].xml());
    EXPECT_NE(after, before);
    Dphkh1 back;
    ASSERT_TRUE(back.readFromXml(first[0].xml()));
    EXPECT_EQ(back.saveToString(), wizard->dphkh1().saveToString());
    wxArrayString files;
    wxDir::GetAllFiles(xmlDir, &files);
    EXPECT_EQ(files.GetCount(), 1u) << wxJoin(files, ' ');

    // The corrective statement of the period gets its own row and file.
    wizard->page3()->m_forma[1]->SetValue(true);
    refresh(*wizard);
    ASSERT_TRUE(wizard->ulozit());
    EXPECT_EQ(model->getUlozeneCount(), 2);
    EXPECT_EQ(readAll(first[0].xml()), after);
}

// Without a name in the folder of saved filings (the folder cannot be made) nothing is
// written and the user is told.
TEST_F(Dphkh1WizardTest, SavingWithoutAFolderStopsWithAMessage) {
    auto wizard = march();
    const wxString xmlDir = kwPaths::userDataDir() + "/xml";
    if (wxDirExists(xmlDir)) wxFileName::Rmdir(xmlDir, wxPATH_RMDIR_RECURSIVE);
    wxFFile blocker(xmlDir, "w");
    blocker.Close();
    wxTEST_DIALOG(EXPECT_FALSE(wizard->ulozit()),
                  ExpectMessage(wxS("Hlášení se nepodařilo uložit do složky\n") + xmlDir + ".",
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(model->getUlozeneCount(), 0);
    EXPECT_EQ(readAll(xmlDir), "");
    wxRemoveFile(xmlDir);
}

// A saved statement whose row names a file elsewhere: the file is left alone, the
// statement goes to a fresh file in the folder and the user is told.
TEST_F(Dphkh1WizardTest, SavedRowNamingAFileOutsideTheFolderLeavesItAlone) {
    auto wizard = march();
    const wxString outside = wxFileName::CreateTempFileName("rodo-kh1");
    {
        wxFFile file(outside, "w");
        file.Write("cizi");
    }
    ASSERT_TRUE(model->addUlozene(Ulozene(9, 2, wxS("Kontrolní hlášení DPH Březen 2024"), "B", 0, 3,
                                          0, 2024, wxDateTime(1, wxDateTime::Mar, 2024),
                                          wxDateTime(31, wxDateTime::Mar, 2024), outside)));
    const wxString fresh = kwPaths::userDataDir() + "/xml/DPHKH1-1.xml";
    wxTEST_DIALOG(EXPECT_TRUE(wizard->ulozit()),
                  ExpectMessage(wxS("Soubor\n") + outside +
                                    wxS("\nneleží ve složce uložených podání, proto nebyl "
                                        "přepsán.\nPodání bylo uloženo do souboru\n") +
                                    fresh + ".",
                                wxS("Informace"), wxOK));
    EXPECT_EQ(readAll(outside), "cizi");
    ASSERT_EQ(model->getUlozeneCount(), 1);
    EXPECT_EQ(model->getUlozene(9).xml(), fresh);
    EXPECT_TRUE(validates(fresh));
    wxRemoveFile(outside);
}

// A replacement that fails leaves the saved statement as it was: its row and its whole file.
TEST_F(Dphkh1WizardTest, FailedReplacementKeepsTheSavedStatement) {
    auto wizard = march();
    ASSERT_TRUE(wizard->ulozit());
    const Ulozene saved = model->ulozene()[0];
    const wxString before = readAll(saved.xml());
    deleteFirstA4Row(*wizard);

    // The new file cannot be written.
    const wxString blocker = saved.xml() + ".new.tmp";
    ASSERT_TRUE(wxFileName::Mkdir(blocker, 0700, wxPATH_MKDIR_FULL));
    wxTEST_DIALOG(
        EXPECT_FALSE(wizard->ulozit()),
        ExpectMessage(wxS("Hlášení se nepodařilo zapsat do souboru\n") + saved.xml() + ".",
                      wxS("Chyba"), wxOK | wxICON_ERROR));
    wxRmdir(blocker);
    EXPECT_EQ(readAll(saved.xml()), before);

    // The row cannot be stored.
    exec("CREATE TRIGGER odmitni BEFORE UPDATE ON ulozene BEGIN SELECT RAISE(ABORT,'x'); END");
    wxTEST_DIALOG(EXPECT_FALSE(wizard->ulozit()),
                  ExpectMessage(wxS("Hlášení se nepodařilo zapsat mezi uložená podání."),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(readAll(saved.xml()), before);
    EXPECT_FALSE(wxFileExists(saved.xml() + ".new"));
    EXPECT_EQ(model->getUlozeneCount(), 1);
    EXPECT_EQ(model->ulozene()[0].xml(), saved.xml());
}
