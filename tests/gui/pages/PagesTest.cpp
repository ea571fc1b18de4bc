// The start page's text.
#include "support/TestSupport.h"

#include "gui/pages/HomePage.h"
#include "kwBook.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "model/DbModel.h"

#include <wx/html/htmlwin.h>

#include <memory>

namespace {

// Each test gets a book in a frame and a firm database of its own.
class PagesTest : public ::testing::Test {
protected:
    // Each test uses a file of its own, pages1.db, pages2.db and so on from the static counter,
    // and removes any file left by an earlier run. The clock is pinned to 15 June 2026 10:30
    // before the model is made.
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
    // The frame with its book and pages is destroyed and its pending events are run before the
    // model is closed and released; the clock is unpinned and the file removed last.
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
        // The address row with id 1 is inserted directly before setFirma is called, and fillData
        // then loads the new firm.
        ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO adresa (id) VALUES (1)"));
        ASSERT_TRUE(model->setFirma(
            Firma("Test", "12345679", "", "", false, false, "", "", "", "", "", 1)));
        model->fillData();
    }

    wxString homeText(HomePage* home) {
        // When no child is named "htmlWindow", the placeholder text is returned, so the failing
        // check prints it instead of dereferencing null.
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

    // For these two codes the text keeps the old name "Test" although the firm was already
    // renamed.
    for (int ignored : {CHANGE_MAJETEK, CHANGE_ZASOBY}) {
        book->UpdatePages(ignored);
        EXPECT_TRUE(homeText(home).Contains(wxS("Test, IČ:"))) << ignored;
    }
    // Any other code, also one meant for a single list, rebuilds the text.
    book->UpdatePages(CHANGE_JIZDY);
    EXPECT_TRUE(homeText(home).Contains(wxS("Nováková & syn <Brno>, IČ: 12345679")))
        << homeText(home);

    // Each code in 6038 to 6047, except the two ignored ones, gets a new firm name and goes
    // straight to the page, so every code is shown to bring in the name written just before it.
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
    // 2026 is added as a non-current period, then made current; after CHANGE_ALL the text shows
    // that year.
    ASSERT_TRUE(model->addObdobi(Obdobi(2026, false)));
    auto* home = new HomePage(book);
    book->AppendPage(home);
    ASSERT_TRUE(model->setCurrentRok(2026));
    book->UpdatePages(CHANGE_ALL);
    EXPECT_TRUE(homeText(home).Contains(wxS("Účetní rok: 2026"))) << homeText(home);
}

TEST_F(PagesTest, HomePageIsRegisteredAsAPanel) {
    // The class is looked up by name in wxWidgets' runtime type information, which only works if
    // HomePage is registered there.
    const wxClassInfo* info = wxClassInfo::FindClass("HomePage");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxPanel)));
}

} // namespace
