// The print commands of the list pages: each book and card opens its preview.
#include "gui/pages/ListPageFixture.h"

#include "gui/ChoiceRows.h"

#include "gui/pages/BankaPage.h"
#include "gui/pages/DenikPage.h"
#include "gui/pages/JizdaPage.h"
#include "gui/pages/MajetekPage.h"
#include "gui/pages/PohledavkaPage.h"
#include "gui/pages/PokladnaPage.h"
#include "gui/pages/PrijataPage.h"
#include "gui/pages/SkladPage.h"
#include "gui/pages/VydanaPage.h"
#include "gui/pages/ZavazekPage.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/print.h>

#include <functional>

namespace {

// Picks one form of the journal in the choice box (-1 cancels it), after checking its
// title and choices.
class ChooseForm : public wxExpectModalBase<wxSingleChoiceDialog, ChooseForm> {
public:
    // Any negative form makes OnInvoked answer wxID_CANCEL without touching the selection; zero or
    // more is the row selected before the dialog is answered with wxID_OK.
    explicit ChooseForm(int form) : m_form(form) {}

protected:
    // wxTEST_DIALOG calls this in place of showing the chooser, and its return value is what the
    // print command gets back from ShowModal. The title and the choices are checked on every call,
    // also a cancelled one.
    int OnInvoked(wxSingleChoiceDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), "Vyberte");
        wxListBox* choices = nullptr;
        // The list box is found among the dialog's children by type; if there were several, the
        // last one found is the one checked.
        for (wxWindow* child : dialog->GetChildren())
            if (auto* list = dynamic_cast<wxListBox*>(child)) choices = list;
        EXPECT_NE(choices, nullptr);
        // The guard keeps a missing list box to the failed EXPECT_NE above, without dereferencing
        // a null pointer.
        if (choices) {
            EXPECT_EQ(choices->GetCount(), 3u);
            EXPECT_EQ(choices->GetString(1), wxS("Zjednodušený"));
        }
        if (m_form < 0) return wxID_CANCEL;
        // The selection is set before wxID_OK is returned, so the command reads the chosen form;
        // form 1, for example, is the row checked above as "Zjednodušený".
        dialog->SetSelection(m_form);
        return wxID_OK;
    }
    // This text names the expected dialog in the failure message when the command does not open
    // it.
    wxString GetDefaultDescription() const override { return "journal print form"; }

private:
    int m_form;
};

// The title of the one open preview frame, which is then closed (after a screenshot
// when shot is given); empty when none.
wxString takePreview(const char* shot = nullptr) {
    // Stays empty when no preview frame is open, so a test compares the result with an empty
    // string to check that a command printed nothing.
    wxString title;
    for (wxWindow* w : wxTopLevelWindows) {
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(w)) {
            // A frame closed by an earlier call can stay in the top-level list until its deletion
            // runs, so it is skipped and not counted as a second preview.
            if (frame->IsBeingDeleted()) continue;
            EXPECT_TRUE(title.empty()) << "one preview at a time";
            title = frame->GetTitle();
            if (shot) {
                // A few short yields let the preview paint before its pixels are saved.
                for (int i = 0; i < 5; ++i) {
                    wxYield();
                    wxMilliSleep(20);
                }
                saveScreenshot(frame, shot);
            }
            frame->Close(true);
        }
    }
    // Idle processing runs the pending deletion of the frames closed above before the next command
    // opens its preview.
    wxTheApp->ProcessIdle();
    return title;
}

class PagePrintsTest : public ListPageFixture {
protected:
    // One record of each kind is added, so every book and card below has a row to print: a cash
    // receipt on cash register 1 and a bank payment on account 1 with statement 2.
    void SetUp() override {
        ListPageFixture::SetUp();
        addDenik("PP1", wxS("Tržba"), 1200.5, true, 1, -1, wxDateTime(3, wxDateTime::Feb, 2026));
        addDenik("BV1", wxS("Nájem"), 3000, false, -1, 1, wxDateTime(1, wxDateTime::Mar, 2026), 2);
        addFaktura({"FV1", 1000}, true);
        addFaktura({"FP1", 500}, false);
        addZavPoh({"ZA1", 800}, true);
        addZavPoh({"PO1", 300}, false);
        const wxDateTime porizen(5, wxDateTime::Jan, 2025);
        ASSERT_TRUE(model->addMajetek(Majetek(model->getLastId("majetek"), "MA1", wxS("Soustruh"),
                                              "", porizen, false, porizen, 120000, 1, 1, 1)));
        ASSERT_TRUE(model->addSklad(Sklad(1, wxS("Sklad"), wxEmptyString, 0)));
        ASSERT_TRUE(model->addZasoba(Zasoba(model->getLastId("zasoba"), "ZB1", wxS("Šroub"), "", 0,
                                            "ks", 0, 0, 1, 10, false, 0)));
        ASSERT_TRUE(model->addRidic(Ridic(1, wxS("Jan Novák"))));
        ASSERT_TRUE(model->addVozidlo(Vozidlo(1, wxS("Octavia"), "1AB2345", 1, 6.5, false, 1)));
        ASSERT_TRUE(model->addJizda(Jizda(
            model->getLastId("jizda"), wxDateTime(3, wxDateTime::Mar, 2026, 8),
            wxDateTime(3, wxDateTime::Mar, 2026, 12), 1000, 1120, "Brno", wxS("Jednání"), 1, 1)));
        // The change codes posted while the records were added are dropped, so a later deliver
        // does not hand them to a page.
        sink->clear();
    }
};

TEST_F(PagePrintsTest, EveryBookAndCardCommandPreviewsItsPrint) {
    struct Case {
        const char* name;
        std::function<kwListPage*()> open;
        int command;
        bool needsRow;
        const wchar_t* title;
    };
    // Each case opens a fresh page; the asset, stock and trip pages appear twice, once for the
    // book command and once for the card of a single record.
    const std::vector<Case> cases{
        {"pokladna", [&] { return open<PokladnaPage>(CHANGE_POKLADNA); }, ID_POKLADNAPAGE_PRINT,
         false, L"Pokladní kniha"},
        {"banka", [&] { return open<BankaPage>(CHANGE_BANKA); }, ID_BANKAPAGE_PRINT, false,
         L"Bankovní kniha"},
        {"vydane", [&] { return open<VydanaPage>(CHANGE_FAKTURY_VYDANE); }, ID_VYDANAPAGE_PRINTBOOK,
         false, L"Kniha faktur"},
        {"prijate", [&] { return open<PrijataPage>(CHANGE_FAKTURY_PRIJATE); },
         ID_PRIJATAPAGE_PRINTBOOK, false, L"Kniha faktur"},
        {"zavazky", [&] { return open<ZavazekPage>(CHANGE_ZAVAZKY); }, ID_ZAVAZEKPAGE_PRINTBOOK,
         false, L"Kniha závazků"},
        {"pohledavky", [&] { return open<PohledavkaPage>(CHANGE_POHLEDAVKY); },
         ID_POHLEDAVKAPAGE_PRINTBOOK, false, L"Kniha pohledávek"},
        {"majetek", [&] { return open<MajetekPage>(CHANGE_MAJETEK); }, ID_MAJETEKPAGE_PRINTBOOK,
         false, L"Kniha majetku"},
        {"karta majetku", [&] { return open<MajetekPage>(CHANGE_MAJETEK); },
         ID_MAJETEKPAGE_PRINTCARD, true, L"Karta majetku"},
        {"zasoby", [&] { return open<SkladPage>(CHANGE_ZASOBY); }, ID_SKLADPAGE_PRINTBOOK, false,
         L"Kniha zásob"},
        {"karta zasoby", [&] { return open<SkladPage>(CHANGE_ZASOBY); }, ID_SKLADPAGE_PRINTCARD,
         true, L"Karta zásoby"},
        {"jizdy", [&] { return open<JizdaPage>(CHANGE_JIZDY); }, ID_JIZDAPAGE_PRINTBOOK, false,
         L"Kniha jízd"},
        {"jizda", [&] { return open<JizdaPage>(CHANGE_JIZDY); }, ID_JIZDAPAGE_PRINTJIZDA, true,
         L"Jízda"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwListPage* page = c.open();
        // The rows added in SetUp must show, or the preview checks below would test an empty page.
        ASSERT_GT(page->rowCount(), 0u);
        if (c.needsRow) {
            // A card prints the selected record; with none the command does nothing.
            command(page, c.command);
            EXPECT_EQ(takePreview(), wxString());
            select(page, 0);
        }
        EXPECT_TRUE(enabled(page, c.command));
        command(page, c.command);
        EXPECT_EQ(takePreview(), wxString(c.title));
        // Each page is destroyed before the next case opens another page in the same frame.
        page->Destroy();
    }
}

TEST_F(PagePrintsTest, TheJournalAsksForItsFormAndPreviewsTheChosenOne) {
    auto* denik = open<DenikPage>(CHANGE_POKLADNA);
    EXPECT_TRUE(enabled(denik, ID_DENIKPAGE_PRINT));
    // Forms 0 and 2 give a preview with the same title, and only form 1, the simplified one, has
    // its own title.
    const wchar_t* titles[] = {L"Peněžní deník", L"Tisk - Peněžní deník", L"Peněžní deník"};
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        wxTEST_DIALOG(command(denik, ID_DENIKPAGE_PRINT), ChooseForm(form));
        // Only the simplified form's preview is saved as a screenshot.
        EXPECT_EQ(takePreview(form == 1 ? "preview-denik-zjednoduseny" : nullptr),
                  wxString(titles[form]));
    }
    // Cancelled, nothing is previewed.
    wxTEST_DIALOG(command(denik, ID_DENIKPAGE_PRINT), ChooseForm(-1));
    EXPECT_EQ(takePreview(), wxString());
}

// The form chooser of the journal's print shows each of its forms whole.
TEST_F(PagePrintsTest, TheJournalsFormChooserShowsEveryFormWhole) {
    auto* denik = open<DenikPage>(CHANGE_POKLADNA);
    // ExpectRowsWhole answers the chooser, and the check below requires that no preview be open
    // afterwards.
    wxTEST_DIALOG(command(denik, ID_DENIKPAGE_PRINT), ExpectRowsWhole());
    EXPECT_EQ(takePreview(), wxString());
}

} // namespace
