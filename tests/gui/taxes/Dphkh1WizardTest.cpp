// The control statement wizard on a fixture firm's March 2024: the section pages filled from
// the documents, rows edited through the row dialogs, the XML exported and saved.
#include "model/ModelTest.h"
#include "support/SchemaCheck.h"

#include "gui/ExpectMessage.h"
#include "gui/taxes/Dphkh1Print.h"
#include "gui/taxes/Dphkh1Vetaa3Dialog.h"
#include "gui/taxes/Dphkh1Vetaa4Dialog.h"
#include "gui/taxes/Dphkh1Vetab2Dialog.h"
#include "gui/taxes/Dphkh1Wizard.h"
#include "gui/taxes/Kh1Page2.h"
#include "gui/taxes/Kh1Page3.h"
#include "gui/taxes/Kh1SeznamPage.h"
#include "gui/taxes/Kh1SouhrnPage.h"
#include "kwClock.h"
#include "gui/lists/kwListCtrl.h"
#include "kwPaths.h"
#include "kwutils.h"
#include "model/AdminRecords.h"
#include "print/PrintTestSupport.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/prntbase.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

bool validates(const wxString& file) { return validatesAgainst(file, "dphkh1_epo2.xsd"); }

// A row dialog the page opens, filled in by the test and confirmed with its OK button.
template <class D> class FillRow : public wxExpectModalBase<D, FillRow<D>> {
public:
    explicit FillRow(std::function<void(D&)> fill) : m_fill(std::move(fill)) {}

protected:
    int OnInvoked(D* dialog) const override {
        m_fill(*dialog);
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(dialog);
        dialog->ProcessWindowEvent(ok);
        return dialog->GetReturnCode();
    }

private:
    std::function<void(D&)> m_fill;
};

// Each record's values by name (a row added by hand orders its attributes otherwise).
std::vector<std::map<wxString, wxString>> values(const kwVetaArray& vety) {
    std::vector<std::map<wxString, wxString>> all;
    for (size_t i = 0; i < vety.GetCount(); ++i) {
        std::map<wxString, wxString> record{{"", vety[i].name()}};
        const kwAtributArray a = vety[i].atributy();
        for (size_t j = 0; j < a.GetCount(); ++j)
            if (a[j].isForXml()) record[a[j].name()] = a[j].value();
        all.push_back(record);
    }
    return all;
}

template <class T> T* named(wxWindow& dialog, const char* name) {
    return findNamed<T>(dialog, name);
}

void setBase(wxWindow& dialog, const char* name, double value) {
    auto* spin = named<wxSpinCtrlDouble>(dialog, name);
    spin->SetValue(value);
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, spin->GetId(), value);
    event.SetEventObject(spin);
    spin->ProcessWindowEvent(event);
}

// Stepping back from the last page: the next output puts the statement together anew.
void refresh(Dphkh1Wizard& wizard) {
    wxWizardEvent back(wxEVT_WIZARD_PAGE_CHANGING, wizard.GetId(), false, wizard.lastPage());
    back.SetEventObject(&wizard);
    wizard.ProcessWindowEvent(back);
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
    // The lists and the sums show amounts as the amount fields do; the rows keep the
    // filing's texts.
    const wxString nbsp(wxUniChar(0x00A0));
    EXPECT_EQ(a4->list()->GetItemText(1, 3), "-12" + nbsp + wxS("000,00"));
    EXPECT_EQ(a4->list()->GetItemText(1, 4), wxS("-2") + nbsp + wxS("520,00"));
    EXPECT_EQ(a4->list()->GetItemText(1, 1), "F02");
    EXPECT_EQ(wizard->seznam("B2")->getVetyCount(), 1u);
    EXPECT_EQ(wizard->seznam("B2")->list()->GetItemText(0, 5), "10" + nbsp + wxS("000,00"));
    const Veta a5 = wizard->souhrn("A5")->veta();
    EXPECT_EQ(findNamed<wxStaticText>(*wizard->souhrn("A5"), "dan1")->GetLabel(), wxS("210,00"));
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

// The check print of what the wizard made from the documents lists every row under its
// document's number, issued and received alike.
TEST_F(Dphkh1WizardTest, CheckPrintNamesTheDocumentOfEveryRow) {
    auto wizard = march();
    // As the print command does: the statement is put together from the section pages first.
    ASSERT_TRUE(wizard->canFile());
    Dphkh1Print print(nullptr, wizard->vety());
    const wxString path = print.CreatePDF("kh1-documents", wxS("Kontrolní hlášení DPH"), false);
    ASSERT_FALSE(path.empty());
    const wxString text = pdfText(path);
    // The A.4 rows (issued, above the limit, the credit note too) and the B.2 row (received).
    for (int id : {1, 2, 5, 10, 25, 39})
        EXPECT_TRUE(text.Contains(wxString::Format("F%02d", id))) << id << "\n" << text;
    // The small document and the one to a partner without a VAT number are only summed in A.5.
    for (int id : {3, 4})
        EXPECT_FALSE(text.Contains(wxString::Format("F%02d", id))) << id;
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

// Rows added by hand through the pages' row dialogs: corrections in A.4 and B.2 and a
// natural person in A.3. The file passes the schema and reads back as it was written.
TEST_F(Dphkh1WizardTest, HandAddedCorrectionsAndAPersonExportValid) {
    auto wizard = march();
    wxCommandEvent add;
    const auto correction = [](const char* dic, const char* doc, const char* base) {
        return [=](auto& d) {
            named<wxTextCtrl>(d, dic)->ChangeValue("12345678");
            named<wxTextCtrl>(d, "c_evid_dd")->ChangeValue(doc);
            setBase(d, base, 5000);
            named<wxChoice>(d, "zdph_44")->SetSelection(1);
        };
    };
    wxTEST_DIALOG(wizard->seznam("A4")->OnAdd(add),
                  FillRow<Dphkh1Vetaa4Dialog>(correction("dic_odb", "OPR-A4", "zakl_dane1")));
    wxTEST_DIALOG(wizard->seznam("B2")->OnAdd(add),
                  FillRow<Dphkh1Vetab2Dialog>(correction("dic_dod", "OPR-B2", "zakl_dane2")));
    wxTEST_DIALOG(wizard->seznam("A3")->OnAdd(add), FillRow<Dphkh1Vetaa3Dialog>([](auto& d) {
                      auto* sDic = named<wxCheckBox>(d, "s_dic");
                      sDic->SetValue(false);
                      auto* fyzicka = named<wxCheckBox>(d, "fyzicka");
                      fyzicka->SetValue(true);
                      wxCommandEvent tick(wxEVT_CHECKBOX, fyzicka->GetId());
                      d.OnFyzicka(tick);
                      named<wxTextCtrl>(d, "jm_prijm_obch")->ChangeValue(wxS("Jan Novák"));
                      named<wxTextCtrl>(d, "m_pobytu_sidlo")->ChangeValue(wxS("Brno, Údolní 5"));
                      named<wxDatePickerCtrl>(d, "d_narozeni")
                          ->SetValue(wxDateTime(7, wxDateTime::Nov, 1970));
                      named<wxTextCtrl>(d, "c_evid_dd")->ChangeValue("ZL-1");
                      named<wxSpinCtrlDouble>(d, "osv_plneni")->SetValue(120000);
                  }));
    ASSERT_TRUE(wizard->canFile());
    const wxString xml = wizard->dphkh1().saveToString();
    EXPECT_TRUE(xml.Contains("c_evid_dd=\"OPR-A4\"")) << xml;
    EXPECT_TRUE(xml.Contains("d_narozeni=\"07.11.1970\"")) << xml;
    const wxString file = wxFileName::CreateTempFileName("kh") + ".xml";
    ASSERT_TRUE(wizard->exportTo(file));
    EXPECT_TRUE(validates(file));
    Dphkh1 back;
    ASSERT_TRUE(back.readFromXml(file));
    EXPECT_EQ(values(back.vety()), values(wizard->dphkh1().vety()));
    // The corrections went in negative, once.
    const kwVetaArray rows = back.vety();
    int corrections = 0;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        if (rows[i].atributValue("zdph_44") != "P") continue;
        ++corrections;
        const wxString base = rows[i].name() == "VetaA4" ? "zakl_dane1" : "zakl_dane2";
        EXPECT_EQ(rows[i].atributValue(base), "-5000.00");
    }
    EXPECT_EQ(corrections, 2);
    wxRemoveFile(file);
}

// A row the filing would refuse stops the export and the saving with its name; nothing is
// written.
TEST_F(Dphkh1WizardTest, RowLackingARequiredValueIsRefusedBeforeExport) {
    // Eleven digits do not fit the DIČ of a row built from the documents.
    exec("UPDATE kontakt SET dic='CZ12345678901' WHERE id=5");
    auto wizard = march();
    ASSERT_TRUE(wizard->canFile());
    const wxString file = wxFileName::CreateTempFileName("kh") + ".xml";
    wxRemoveFile(file);
    const ExpectMessage refused(wxS("Oddíl A.4, řádek 1, doklad F01: chybí DIČ odběratele."),
                                wxS("Informace"), wxOK | wxICON_EXCLAMATION);
    wxTEST_DIALOG(EXPECT_FALSE(wizard->exportTo(file)), refused);
    EXPECT_FALSE(wxFileExists(file));
    const int before = model->getUlozeneCount();
    wxTEST_DIALOG(EXPECT_FALSE(wizard->ulozit()), refused);
    EXPECT_EQ(model->getUlozeneCount(), before);
}

// An amount past the form's digits is named by section, row and document before anything
// goes out: no file, no saved filing, no print without it. A.1 requires its base: the amount
// is named, not the base as missing.
TEST_F(Dphkh1WizardTest, AmountPastTheFormIsNamedBeforeExportSaveAndPrint) {
    exec("UPDATE fapolozka SET cenamj=1210000000000000, celkem=1210000000000000, "
         "dph=210000000000000 WHERE fakturaid=1");
    exec("UPDATE faktura SET celkem=1210000000000000 WHERE id=1");
    const wxString nbsp(wxUniChar(0x00A0));
    const wxString tail = wxS(": částka 1") + nbsp + "000" + nbsp + "000" + nbsp + "000" + nbsp +
                          "000" + nbsp +
                          wxS("000,00 Kč má více číslic, než formulář přijme (nejvýše 15 číslic "
                              "před desetinnou čárkou).");
    const struct {
        const char* oddil;
        wxString misto;
    } cases[] = {
        {"A4", wxS("Oddíl A.4, řádek 1, doklad F01, základ daně pro základní sazbu")},
        {"A1", wxS("Oddíl A.1, řádek 1, doklad F01, základ daně")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oddil);
        exec(wxString::Format(
            "UPDATE faktura SET dphdruhid=%d WHERE id=1",
            model->getDphDruhIdByKh(c.oddil == std::string("A1") ? "A1" : "A4,A5")[0]));
        auto wizard = march();
        ASSERT_TRUE(wizard->canFile());
        const ExpectMessage named(c.misto + tail, wxS("Informace"), wxOK | wxICON_EXCLAMATION);
        const wxString file = wxFileName::CreateTempFileName("kh") + ".xml";
        wxRemoveFile(file);
        wxTEST_DIALOG(EXPECT_FALSE(wizard->exportTo(file)), named);
        EXPECT_FALSE(wxFileExists(file));
        const int before = model->getUlozeneCount();
        wxTEST_DIALOG(EXPECT_FALSE(wizard->ulozit()), named);
        EXPECT_EQ(model->getUlozeneCount(), before);
        const auto previews = [] {
            int n = 0;
            for (wxWindow* w : wxTopLevelWindows)
                if (dynamic_cast<wxPreviewFrame*>(w) && !w->IsBeingDeleted()) ++n;
            return n;
        };
        wxTEST_DIALOG(wizard->print(), named);
        EXPECT_EQ(previews(), 0);
    }
}

// The summary page and the row dialogs tax a base typed into a column at one rate: in 2024,
// with a single reduced rate of 12 %, both reduced columns take it.
TEST_F(Dphkh1WizardTest, SummaryPageAndRowDialogTaxEachColumnAlike) {
    auto wizard = march();
    Kh1SouhrnPage* a5 = wizard->souhrn("A5");
    Dphkh1Vetaa4Dialog dialog(nullptr, Dphkh1Sestava::prazdnaVeta("VetaA4", 0), 2024, true);
    const char* const taxes[] = {"210.00", "120.00", "120.00"};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const std::string zaklad = "zakl_dane" + std::to_string(n);
        const std::string dan = "dan" + std::to_string(n);
        auto* field = findNamed<ValueCtrl>(*a5, zaklad.c_str());
        field->ChangeValue("1000");
        a5->calculateValues(field->GetId());
        setBase(dialog, zaklad.c_str(), 1000.0);
        EXPECT_EQ(a5->veta().atributValue(dan), taxes[n - 1]);
        EXPECT_EQ(findNamed<wxStaticText>(*a5, dan.c_str())->GetLabel(),
                  findNamed<wxStaticText>(dialog, dan.c_str())->GetLabel());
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

// A firm file that cannot answer is told in Czech; the page keeps the rows it had and shows
// them.
TEST_F(Dphkh1WizardTest, UnreadableDocumentsAreToldOnReload) {
    auto wizard = march();
    Kh1SeznamPage* a4 = wizard->seznam("A4");
    Kh1SouhrnPage* a5 = wizard->souhrn("A5");
    const size_t count = a4->getVetyCount();
    const wxString second = a4->list()->GetItemText(1, 1);
    const wxString sums = a5->veta().atributValue("zakl_dane1");
    exec("ALTER TABLE faktura RENAME TO faktura_jinde");
    const ExpectMessage told(wxS("Doklady období se nepodařilo načíst z účetního souboru."),
                             wxS("Chyba"), wxOK);
    wxCommandEvent event;
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"A.4 reload", [&] { wxTEST_DIALOG(a4->OnReload(event), told); }},
        {"A.5 reload", [&] { wxTEST_DIALOG(a5->OnReload(event), told); }},
        {"every page", [&] { wxTEST_DIALOG(EXPECT_FALSE(wizard->fillPages()), told); }},
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(read.first);
        read.second();
        EXPECT_EQ(a4->getVetyCount(), count);
        EXPECT_TRUE(a4->list()->IsShown());
        ASSERT_EQ(a4->list()->GetItemCount(), static_cast<int>(count));
        EXPECT_EQ(a4->list()->GetItemText(1, 1), second);
        EXPECT_EQ(a5->veta().atributValue("zakl_dane1"), sums);
    }
}

// A section that cannot be read leaves every page as it was, those read before it included,
// and the wizard stays on the kind page.
TEST_F(Dphkh1WizardTest, FailedFillKeepsEveryPage) {
    exec(wxString::Format("UPDATE faktura SET dphdruhid=%d WHERE id=3",
                          model->getDphDruhIdByKh("A1")[0]));
    exec(wxString::Format("UPDATE faktura SET dphdruhid=%d WHERE id=4",
                          model->getDphDruhIdByKh("A3")[0]));
    auto wizard = march();
    Kh1SeznamPage* a1 = wizard->seznam("A1");
    ASSERT_EQ(a1->getVetyCount(), 1u);
    ASSERT_EQ(wizard->seznam("A3")->getVetyCount(), 1u);
    // A.1 would now read no row; A.3 needs the partner's address, which cannot be read.
    exec("DELETE FROM fapolozka WHERE fakturaid=3");
    exec("DELETE FROM faktura WHERE id=3");
    exec("ALTER TABLE adresa RENAME TO adresa_jinde");
    const ExpectMessage told(wxS("Doklady období se nepodařilo načíst z účetního souboru."),
                             wxS("Chyba"), wxOK);
    wxTEST_DIALOG(EXPECT_FALSE(wizard->fillPages()), told);
    EXPECT_EQ(a1->getVetyCount(), 1u);
    EXPECT_EQ(a1->list()->GetItemCount(), 1);

    wxWizardEvent next(wxEVT_WIZARD_PAGE_CHANGING, wizard->GetId(), true, wizard->page3());
    next.SetEventObject(wizard.get());
    wxTEST_DIALOG(wizard->ProcessWindowEvent(next), told);
    EXPECT_FALSE(next.IsAllowed());
    EXPECT_EQ(a1->list()->GetItemCount(), 1);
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

    {
        // The new file cannot be written: the folder takes no new file.
        WithoutWriteAccess readOnly(wxFileName(saved.xml()).GetPath());
        wxTEST_DIALOG(
            EXPECT_FALSE(wizard->ulozit()),
            ExpectMessage(wxS("Hlášení se nepodařilo zapsat do souboru\n") + saved.xml() + ".",
                          wxS("Chyba"), wxOK | wxICON_ERROR));
    }
    EXPECT_TRUE(temporaryFilesBeside(saved.xml()).empty());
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
