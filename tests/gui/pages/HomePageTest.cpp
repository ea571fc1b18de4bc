#include "model/ModelTest.h"

#include "gui/pages/HomePage.h"
#include "kwBook.h"
#include "kwSettings.h"
#include "kwutils.h"

#include <wx/html/htmlwin.h>

namespace {

// Another page of the book, which shows nothing of the model.
class OtherPage : public kwPage {
public:
    explicit OtherPage(wxWindow* parent) : kwPage(parent, NAV_MAJETEK) {}
    void updateData(int) override {}
};

// A start page in a book, over a firm whose year is 2026, with the application
// date 15 June 2026.
class HomePageTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        savedDatum = kwSettings::instance()->datum();
        kwSettings::instance()->setDatum(wxDateTime(15, wxDateTime::Jun, 2026));
        createFirm(2026);
        frame = new wxFrame(nullptr, wxID_ANY, "home", wxDefaultPosition, wxSize(800, 600));
        book = new kwBook(frame, wxID_ANY);
    }

    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        kwSettings::instance()->setDatum(savedDatum);
        ModelTest::TearDown();
    }

    HomePage* makePage() {
        auto* home = new HomePage(book);
        book->AppendPage(home);
        return home;
    }

    // The page as text, the no-break spaces that group amounts read as plain spaces.
    wxString text(HomePage* home) {
        auto* html = dynamic_cast<wxHtmlWindow*>(home->FindWindow("htmlWindow"));
        if (!html) return "(no html window)";
        wxString shown = html->ToText();
        shown.Replace(wxString(wxUniChar(0x00A0)), " ");
        return shown;
    }

    void addPrijem(int rok, double castka) {
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO denik (datum,castka,pausal,menaid,predkontaceid,obdobirok) VALUES "
            "('%d-03-01',%s,0,1,(SELECT id FROM predkontace WHERE zkratka='P001'),%d)",
            rok, wxString::FromCDouble(castka), rok)));
    }

    void addFaktura(int vydana, double celkem, const char* splatnost) {
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO faktura (celkem,typid,uhradaid,menaid,predkontaceid,obdobirok,vydana,"
            "splatnost) VALUES (%s,1,1,1,1,2026,%d,'%s')",
            wxString::FromCDouble(celkem), vydana, splatnost)));
    }

    wxDateTime savedDatum;
    wxFrame* frame = nullptr;
    kwBook* book = nullptr;
};

TEST_F(HomePageTest, ShowsTheFirmTheYearAndTheSixBlocksInOrder) {
    addPrijem(2026, 1234.5);
    addFaktura(1, 500.0, "2026-06-01");
    addFaktura(0, 80.0, "2026-07-01");
    const wxString shown = text(makePage());

    EXPECT_TRUE(shown.Contains(wxS("Test, IČ: 12345679"))) << shown;
    EXPECT_TRUE(shown.Contains(wxS("Účetní rok: 2026"))) << shown;
    EXPECT_TRUE(shown.Contains(wxS("Daňové: 1 234,50 Kč\nCelkem: 1 234,50 Kč"))) << shown;
    EXPECT_TRUE(shown.Contains(wxS("Vydáno faktur v Kč: 1\nZa: 500,00 Kč\n"
                                   "Z toho uhrazeno: 0,00 Kč\nZ toho po splatnosti: 1")))
        << shown;
    EXPECT_TRUE(shown.Contains(wxS("Přijato faktur v Kč: 1\nZa: 80,00 Kč\n"
                                   "Z toho uhrazeno: 0,00 Kč\nPohledávky:")))
        << shown;
    EXPECT_TRUE(shown.Contains(wxS("Zatím žádné pohledávky"))) << shown;
    EXPECT_TRUE(shown.Contains(wxS("Zatím žádné závazky"))) << shown;

    size_t from = 0;
    for (const wchar_t* heading : {L"Příjmy:", L"Výdaje:", L"Vydané faktury:", L"Přijaté faktury:",
                                   L"Pohledávky:", L"Závazky:"}) {
        const size_t at = shown.find(heading, from);
        ASSERT_NE(at, wxString::npos) << wxString(heading) << " after " << from << "\n" << shown;
        from = at + 1;
    }
}

TEST_F(HomePageTest, SumsReloadOnEveryCodeButAssetsAndStock) {
    HomePage* home = makePage();
    EXPECT_TRUE(text(home).Contains(wxS("Celkem: 0,00 Kč"))) << text(home);

    // Each round books 100 Kč more and then announces the change with one code.
    int zapsano = 0;
    for (int code = CHANGE_ALL; code <= CHANGE_JIZDY; ++code) {
        SCOPED_TRACE(code);
        const wxString before = text(home);
        addPrijem(2026, 100.0);
        zapsano += 100;
        book->UpdatePages(code);
        if (code == CHANGE_MAJETEK || code == CHANGE_ZASOBY) {
            EXPECT_EQ(text(home), before);
        } else {
            wxString celkem = wxS("Celkem: ") + kwutils::czechAmount(zapsano) + wxS(" Kč");
            celkem.Replace(wxString(wxUniChar(0x00A0)), " ");
            EXPECT_TRUE(text(home).Contains(celkem)) << text(home);
        }
    }
}

TEST_F(HomePageTest, AfterAPeriodChangeTheSumsAreThoseOfTheNewYear) {
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    addPrijem(2025, 700.0);
    HomePage* home = makePage();
    EXPECT_TRUE(text(home).Contains(wxS("Celkem: 0,00 Kč"))) << text(home);
    ASSERT_TRUE(model->setCurrentRok(2025));
    book->UpdatePages(CHANGE_ALL);
    EXPECT_TRUE(text(home).Contains(wxS("Účetní rok: 2025"))) << text(home);
    EXPECT_TRUE(text(home).Contains(wxS("Celkem: 700,00 Kč"))) << text(home);
}

// Hidden behind another page, the start page reads nothing, however many changes come;
// shown again, it shows the file as it is then.
TEST_F(HomePageTest, TheSummaryIsComposedOnlyWhileShown) {
    HomePage* home = makePage();
    EXPECT_EQ(home->compositions(), 1);
    book->AppendPage(new OtherPage(book));
    ASSERT_FALSE(home->IsShown());
    addPrijem(2026, 250.0);

    unsigned long statements = 0;
    model->countStatements(&statements);
    for (int code : {CHANGE_ALL, CHANGE_POKLADNA, CHANGE_FAKTURY_VYDANE, CHANGE_JIZDY})
        book->UpdatePages(code);
    book->SelectPage(NAV_MAJETEK);
    model->countStatements(nullptr);
    EXPECT_EQ(statements, 0u);
    EXPECT_EQ(home->compositions(), 1);
    EXPECT_TRUE(text(home).Contains(wxS("Celkem: 0,00 Kč"))) << text(home);

    book->SelectPage(NAV_HOME);
    ASSERT_TRUE(home->IsShown());
    EXPECT_EQ(home->compositions(), 2);
    EXPECT_TRUE(text(home).Contains(wxS("Celkem: 250,00 Kč"))) << text(home);

    // Away and back with nothing changed: the text stands as it is.
    book->SelectPage(NAV_MAJETEK);
    book->SelectPage(NAV_HOME);
    EXPECT_EQ(home->compositions(), 2);

    // A change while hidden, then another while shown.
    book->SelectPage(NAV_MAJETEK);
    addPrijem(2026, 50.0);
    book->UpdatePages(CHANGE_POKLADNA);
    EXPECT_EQ(home->compositions(), 2);
    book->SelectPage(NAV_HOME);
    EXPECT_EQ(home->compositions(), 3);
    EXPECT_TRUE(text(home).Contains(wxS("Celkem: 300,00 Kč"))) << text(home);
    addPrijem(2026, 1.0);
    book->UpdatePages(CHANGE_BANKA);
    EXPECT_EQ(home->compositions(), 4);
    EXPECT_TRUE(text(home).Contains(wxS("Celkem: 301,00 Kč"))) << text(home);
}

// The code the open posts reaches a page composed after it: nothing has changed since,
// so the page reads nothing again. A new application date changes what is overdue.
TEST_F(HomePageTest, ACodeWithNothingChangedLeavesTheTextStanding) {
    addFaktura(1, 500.0, "2026-06-20");
    HomePage* home = makePage();
    EXPECT_EQ(home->compositions(), 1);
    book->UpdatePages(CHANGE_ALL);
    EXPECT_EQ(home->compositions(), 1);
    EXPECT_FALSE(text(home).Contains(wxS("po splatnosti"))) << text(home);

    kwSettings::instance()->setDatum(wxDateTime(30, wxDateTime::Jun, 2026));
    book->UpdatePages(CHANGE_ALL);
    EXPECT_EQ(home->compositions(), 2);
    EXPECT_TRUE(text(home).Contains(wxS("Z toho po splatnosti: 1"))) << text(home);
}

// A refresh arrives from a posted event; a query that fails there must not
// take the program down, and the firm and year still show.
TEST_F(HomePageTest, AFailingQueryLeavesTheHeadingAndSaysSo) {
    HomePage* home = makePage();
    model->closeDatabase();
    EXPECT_NO_THROW(home->updateData(CHANGE_ALL));
    EXPECT_TRUE(text(home).Contains(wxS("Test, IČ: 12345679"))) << text(home);
    EXPECT_TRUE(text(home).Contains(wxS("Přehled roku nelze načíst."))) << text(home);
    EXPECT_FALSE(text(home).Contains(wxS("Příjmy:"))) << text(home);
}

} // namespace
