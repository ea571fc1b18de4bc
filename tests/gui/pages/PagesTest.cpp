// The pages of the page book: their navigation values, the change codes that
// make them reload, and the start page's text.
#include "support/TestSupport.h"

#include "gui/pages/BankaPage.h"
#include "gui/pages/DenikPage.h"
#include "gui/pages/HomePage.h"
#include "gui/pages/JizdaPage.h"
#include "gui/pages/MajetekPage.h"
#include "gui/pages/PohledavkaPage.h"
#include "gui/pages/PokladnaPage.h"
#include "gui/pages/PrijataPage.h"
#include "gui/pages/SkladPage.h"
#include "gui/pages/VydanaPage.h"
#include "gui/pages/ZavazekPage.h"
#include "kwBook.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "model/DbModel.h"

#include <wx/html/htmlwin.h>

#include <functional>
#include <memory>
#include <set>

namespace {

// Each test gets a book in a frame and a firm database of its own.
class PagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dbname = wxString::Format("pages%d.db", ++counter);
        kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
        kwSettings::instance()->setDbname(dbname);
        wxRemoveFile(testDataDir() + "/" + dbname);
        kwClock::pin(wxDateTime(15, wxDateTime::Jun, 2026, 10, 30));
        model = std::make_unique<DbModel>(&sink);
        model->initModel();
        frame = new wxFrame(nullptr, wxID_ANY, "pages", wxDefaultPosition, wxSize(800, 600));
        book = new kwBook(frame, wxID_ANY);
    }
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        model->closeDatabase();
        model.reset();
        kwClock::unpin();
        wxRemoveFile(testDataDir() + "/" + dbname);
    }

    // A firm "Test", IČ 12345679, whose current period is the given year.
    void createFirm(int rok) {
        ASSERT_TRUE(model->newDatabase());
        ASSERT_TRUE(model->addObdobi(Obdobi(rok, true)));
        ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO adresa (id) VALUES (1)"));
        ASSERT_TRUE(model->setFirma(
            Firma("Test", "12345679", "", "", false, false, "", "", "", "", "", 1)));
        model->fillData();
    }

    wxString homeText(HomePage* home) {
        auto* html = dynamic_cast<wxHtmlWindow*>(home->FindWindow("htmlWindow"));
        return html ? html->ToText() : wxString("(no html window)");
    }

    static inline int counter = 0;
    wxString dbname;
    EventSink sink;
    std::unique_ptr<DbModel> model;
    wxFrame* frame = nullptr;
    kwBook* book = nullptr;
};

struct ListPageCase {
    const char* name;
    std::function<ListPagePlaceholder*(wxWindow*)> make;
    int navigation;
    const wchar_t* heading;
    std::set<int> reloadCodes;
};

template <class Page> std::function<ListPagePlaceholder*(wxWindow*)> maker() {
    return [](wxWindow* parent) { return new Page(parent); };
}

TEST_F(PagesTest, ListPagesReloadOnEverythingAndOnTheirOwnCodes) {
    const ListPageCase cases[] = {
        {"DenikPage", maker<DenikPage>(), 2, L"Peněžní deník", {6038, 6039, 6040}},
        {"PokladnaPage", maker<PokladnaPage>(), 3, L"Pokladna", {6038, 6039}},
        {"BankaPage", maker<BankaPage>(), 4, L"Banka", {6038, 6040}},
        {"VydanaPage", maker<VydanaPage>(), 5, L"Faktury vydané", {6038, 6041}},
        {"PrijataPage", maker<PrijataPage>(), 6, L"Faktury přijaté", {6038, 6042}},
        {"PohledavkaPage", maker<PohledavkaPage>(), 7, L"Pohledávky", {6038, 6044}},
        {"ZavazekPage", maker<ZavazekPage>(), 8, L"Závazky", {6038, 6043}},
        {"MajetekPage", maker<MajetekPage>(), 9, L"Kniha majetku", {6038, 6045}},
        {"SkladPage", maker<SkladPage>(), 10, L"Kniha zásob", {6038, 6046}},
        {"JizdaPage", maker<JizdaPage>(), 11, L"Kniha jízd", {6038, 6047}},
    };
    for (const ListPageCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListPagePlaceholder* page = c.make(book);
        ASSERT_TRUE(book->AppendPage(page));
        EXPECT_EQ(page->GetParent(), book);
        EXPECT_EQ(static_cast<int>(page->navigation()), c.navigation);
        EXPECT_TRUE(book->HasPage(page->navigation()));
        auto* heading = dynamic_cast<wxStaticText*>(page->FindWindow("heading"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->GetLabel(), wxString(c.heading));

        // Every code around the model's range, so a neighbour's code is tried too.
        for (int code = 6030; code <= 6050; ++code) {
            const int before = page->reloads();
            page->updateData(code);
            EXPECT_EQ(page->reloads() - before, c.reloadCodes.count(code) ? 1 : 0)
                << "code " << code;
        }
    }
    EXPECT_EQ(book->GetPageCount(), 10u);
}

TEST_F(PagesTest, BookHandsTheCodeOnlyToThePagesThatShowIt) {
    auto* denik = new DenikPage(book);
    auto* vydana = new VydanaPage(book);
    auto* sklad = new SkladPage(book);
    for (kwPage* page : std::initializer_list<kwPage*>{denik, vydana, sklad})
        book->AppendPage(page);
    book->UpdatePages(CHANGE_BANKA);
    book->UpdatePages(CHANGE_ALL);
    EXPECT_EQ(denik->reloads(), 2);
    EXPECT_EQ(vydana->reloads(), 1);
    EXPECT_EQ(sklad->reloads(), 1);
}

TEST_F(PagesTest, HomePageShowsFirmIcAndYear) {
    createFirm(2024);
    auto* home = new HomePage(book);
    book->AppendPage(home);
    EXPECT_EQ(static_cast<int>(home->navigation()), 1);
    const wxString text = homeText(home);
    EXPECT_TRUE(text.Contains(wxS("Test, IČ: 12345679"))) << text;
    EXPECT_TRUE(text.Contains(wxS("Účetní rok: 2024"))) << text;
}

TEST_F(PagesTest, HomePageRelabelsAfterAFirmRenameExceptForAssetAndStockCodes) {
    createFirm(2026);
    auto* home = new HomePage(book);
    book->AppendPage(home);
    Firma firma = model->firma();
    firma.setNazev(wxS("Nováková & syn <Brno>"));
    ASSERT_TRUE(model->setFirma(firma));

    for (int ignored : {CHANGE_MAJETEK, CHANGE_ZASOBY}) {
        book->UpdatePages(ignored);
        EXPECT_TRUE(homeText(home).Contains(wxS("Test, IČ:"))) << ignored;
    }
    // Any other code, also one meant for a single list, rebuilds the text.
    book->UpdatePages(CHANGE_JIZDY);
    EXPECT_TRUE(homeText(home).Contains(wxS("Nováková & syn <Brno>, IČ: 12345679")))
        << homeText(home);

    for (int code = 6038; code <= 6047; ++code) {
        if (code == CHANGE_MAJETEK || code == CHANGE_ZASOBY) continue;
        firma.setNazev(wxString::Format(wxS("Firma %d"), code));
        ASSERT_TRUE(model->setFirma(firma));
        home->updateData(code);
        EXPECT_TRUE(homeText(home).Contains(firma.nazev() + wxS(", IČ:"))) << code;
    }
}

TEST_F(PagesTest, HomePageFollowsThePeriodChange) {
    createFirm(2025);
    ASSERT_TRUE(model->addObdobi(Obdobi(2026, false)));
    auto* home = new HomePage(book);
    book->AppendPage(home);
    ASSERT_TRUE(model->setCurrentRok(2026));
    book->UpdatePages(CHANGE_ALL);
    EXPECT_TRUE(homeText(home).Contains(wxS("Účetní rok: 2026"))) << homeText(home);
}

TEST_F(PagesTest, HomePageIsRegisteredAsAPanel) {
    const wxClassInfo* info = wxClassInfo::FindClass("HomePage");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxPanel)));
}

} // namespace
