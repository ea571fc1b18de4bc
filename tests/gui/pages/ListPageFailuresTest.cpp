// Every list page when the file refuses a write: deleting, copying, computing the
// depreciation, and removing the record of a new or copied record's cancelled editor. The
// user is told in Czech which record stayed, and the list shows what the file holds.
#include "gui/pages/ListPageFixture.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/JizdaDialog.h"
#include "gui/dialogs/MajetekDialog.h"
#include "gui/dialogs/PrijemVydejDialog.h"
#include "gui/dialogs/SetupDialogsSupport.h"
#include "gui/dialogs/ZasobaDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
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
#include "kwSettings.h"

#include <functional>
#include <ostream>

namespace {

// One value per list page; kind turns each into the PageKind the test drives.
enum class Page {
    MAJETEK,
    SKLAD,
    JIZDA,
    DENIK,
    POKLADNA,
    BANKA,
    VYDANA,
    PRIJATA,
    POHLEDAVKA,
    ZAVAZEK
};

// The write that the file refuses in a case.
enum class Write {
    SMAZAT,       // the delete command, answered OK
    KOPIROVAT,    // the copy command
    ZRUSIT_KOPII, // the copy's editor cancelled
    ZRUSIT_NOVOU, // a new record's editor cancelled
    ODPISY,       // "Spočítat odpisy"
};

// One test parameter; name also becomes the test's name.
struct Failure {
    const char* name;
    Page page;
    Write write;
};

// Lets gtest print a parameter by its name rather than its bytes.
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

// Answers the editor a command opens with Cancel; its record cannot go, which it tells.
template <class Dialog> void cancelEditor(const std::function<void()>& run, const wxString& text) {
    // The command opens the editor, Cancel closes it, and the error about the record that could
    // not be removed must follow.
    wxTEST_DIALOG(run(), setup::Answer<Dialog>(wxID_CANCEL),
                  ExpectMessage(text, wxS("Chyba"), wxOK | wxICON_ERROR));
}

// Parameterized over FAILURES; each case stores records, opens a page, blocks one kind of
// statement with a trigger and checks both the message and the reloaded list.
class ListPageFailuresTest : public ListPageFixture, public ::testing::WithParamInterface<Failure> {
protected:
    // What a case needs of one page.
    struct PageKind {
        // Table the refusing trigger is put on.
        const char* table;
        std::function<kwListPage*()> open;
        // Stores the page's record i (1, 2, ...).
        std::function<void(int)> add;
        // The records of the page's kind the file holds.
        std::function<size_t()> inFile;
        // Ids of the page's copy and delete commands.
        int copy, del;
        // The delete question and the name the failures give of the page's first record, and
        // the failure of its copy's editor, which shows the number its series offers next.
        wxString question, name, copyKept;
        // cancelEditor made for the page's own editor dialog.
        void (*cancel)(const std::function<void()>&, const wxString&);
    };

    // Stores the store, driver and vehicle with id 1 before any case adds stock or trips, then
    // clears the sink so only the case's own changes remain.
    void SetUp() override {
        ListPageFixture::SetUp();
        ASSERT_TRUE(model->addSklad(Sklad(1, wxS("Sklad"), wxEmptyString, 0)));
        ASSERT_TRUE(model->addRidic(Ridic(1, wxS("Jan Novák"))));
        ASSERT_TRUE(model->addVozidlo(Vozidlo(1, wxS("Fabia"), "2CD6789", 1, 5.5, true, 1)));
        sink->clear();
    }

    // n("MA", 1) gives "MA1".
    static wxString n(const char* prefix, int i) { return wxString::Format("%s%d", prefix, i); }
    // Day i of March 2026; i has to be a valid day of that month.
    static wxDateTime den(int i) {
        return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(i), wxDateTime::Mar, 2026);
    }

    // A journal page; its entries are receipts in the register or, with banka, the account.
    PageKind denik(bool banka, std::function<kwListPage*()> open, std::function<size_t()> inFile,
                   int copy, int del) {
        // Bank entries are numbered BP, cash entries PP.
        const char* rada = banka ? "BP" : "PP";
        return {"denik",
                std::move(open),
                [this, banka, rada](int i) {
                    // Record i is a receipt of 100 × i on day i; banka swaps the two register
                    // arguments.
                    addDenik(n(rada, i), wxS("Tržba"), 100 * i, true, banka ? -1 : 1,
                             banka ? 1 : -1, den(i), 1);
                },
                std::move(inFile),
                copy,
                del,
                wxString::Format(wxS("Opravdu smazat záznam\nTržba\n%s1?"), rada),
                wxString::Format(wxS("Záznam %s1"), rada),
                wxString::Format(wxS("Kopii dokladu %s0001"), rada),
                &cancelEditor<PrijemVydejDialog>};
    }

    // A document page: invoices (issued, or received with druhy) or receivables and
    // liabilities (druhy).
    PageKind doklad(bool faktura, bool druhy, std::function<kwListPage*()> open, int copy,
                    int del) {
        struct Texts {
            const char* rada;
            const wchar_t* akuzativ;
            const wchar_t* genitiv;
        };
        // Indexed [faktura][druhy]: [0][0] receivable PO, [0][1] liability ZA, [1][0] issued
        // invoice FV, [1][1] received invoice FP.
        static const Texts TEXTS[2][2] = {
            {{"PO", L"pohledávku", L"pohledávky"}, {"ZA", L"závazek", L"závazku"}},
            {{"FV", L"fakturu", L"faktury"}, {"FP", L"fakturu", L"faktury"}}};
        const Texts& t = TEXTS[faktura][druhy];
        const wxString rada = t.rada;
        return {faktura ? "faktura" : "zavpoh",
                std::move(open),
                [this, faktura, druhy, rada](int i) {
                    const Doklad d{rada + wxString::Format("%d", i), 1000.0 * i};
                    // For invoices druhy means received, so the helper's flag is its negation; for
                    // receivables and liabilities it is passed as is.
                    faktura ? addFaktura(d, !druhy) : addZavPoh(d, druhy);
                },
                [this, faktura, druhy] {
                    // Counts the file's rows of exactly the page's kind, so records of the other
                    // kind in the same table do not count.
                    if (faktura)
                        return (druhy ? model->prijateview() : model->vystaveneview()).GetCount();
                    return (druhy ? model->zavazkyview() : model->pohledavkyview()).GetCount();
                },
                copy,
                del,
                wxString::Format(wxS("Opravdu smazat %s\n%s\n%s1?"), t.akuzativ,
                                 faktura ? wxS("Oprava střechy") : wxS("Nájem"), rada),
                wxString(t.akuzativ).Capitalize() + " " + rada + "1",
                wxString::Format(wxS("Kopii %s %s0001"), t.genitiv, rada),
                faktura ? &cancelEditor<FakturaDialog> : &cancelEditor<ZavpohDialog>};
    }

    // Builds the PageKind for a page; journal and document pages share the builders above.
    PageKind kind(Page page) {
        switch (page) {
        case Page::MAJETEK:
            return {"majetek",
                    [this] { return open<MajetekPage>(CHANGE_MAJETEK); },
                    [this](int i) {
                        // Straight-line, acquired last year: depreciation has rows to add.
                        ASSERT_TRUE(model->addMajetek(
                            Majetek(model->getLastId("majetek"), n("MA", i), wxS("Soustruh"), "",
                                    wxDateTime(5, wxDateTime::Jan, 2025), false,
                                    wxDateTime(5, wxDateTime::Jan, 2025), 120000, 1, 1, 1)));
                    },
                    [this] { return model->majetekview().GetCount(); },
                    ID_MAJETEKPAGE_COPY,
                    ID_MAJETEKPAGE_DELETE,
                    wxS("Opravdu smazat majetek\nSoustruh\nMA1?"),
                    wxS("Majetek MA1"),
                    wxS("Kopii majetku MA0001"),
                    &cancelEditor<MajetekDialog>};
        case Page::SKLAD:
            return {"zasoba",
                    [this] { return open<SkladPage>(CHANGE_ZASOBY); },
                    [this](int i) {
                        ASSERT_TRUE(model->addZasoba(Zasoba(model->getLastId("zasoba"), n("ZB", i),
                                                            wxS("Šroub"), "", 0, "ks", 0, 0, 1, 10,
                                                            false, 0)));
                    },
                    [this] { return model->zasobyview().GetCount(); },
                    ID_SKLADPAGE_COPY,
                    ID_SKLADPAGE_DELETE,
                    wxS("Opravdu smazat zásobu\nŠroub\nZB1?"),
                    wxS("Zásobu ZB1"),
                    wxS("Kopii zásoby ZB0001"),
                    &cancelEditor<ZasobaDialog>};
        case Page::JIZDA:
            return {"jizda",
                    [this] { return open<JizdaPage>(CHANGE_JIZDY); },
                    [this](int i) {
                        // Trip i runs on day i from 8 to 17 over 10 × i km, route "Brno i".
                        ASSERT_TRUE(model->addJizda(
                            Jizda(model->getLastId("jizda"), den(i) + wxTimeSpan::Hours(8),
                                  den(i) + wxTimeSpan::Hours(17), 1000, 1000 + 10 * i,
                                  n("Brno ", i), wxS("Jednání"), 1, 1)));
                    },
                    [this] { return model->jizdyview().GetCount(); },
                    ID_JIZDAPAGE_COPY,
                    ID_JIZDAPAGE_DELETE,
                    wxString::Format(wxS("Opravdu smazat jízdu\n%s\nBrno 1?"), den(1).FormatDate()),
                    wxString::Format(wxS("Jízdu Brno 1 (%s)"), den(1).FormatDate()),
                    wxS("Kopii jízdy Brno 1"),
                    &cancelEditor<JizdaDialog>};
        case Page::DENIK:
            return denik(
                false, [this] { return open<DenikPage>(CHANGE_POKLADNA); },
                [this] { return model->denikview().GetCount(); }, ID_DENIKPAGE_COPY,
                ID_DENIKPAGE_DELETE);
        case Page::POKLADNA:
            return denik(
                false, [this] { return open<PokladnaPage>(CHANGE_POKLADNA); },
                [this] { return model->denikviewPokladna().GetCount(); }, ID_POKLADNAPAGE_COPY,
                ID_POKLADNAPAGE_DELETE);
        case Page::BANKA:
            return denik(
                true, [this] { return open<BankaPage>(CHANGE_BANKA); },
                [this] { return model->denikviewBanka().GetCount(); }, ID_BANKAPAGE_COPY,
                ID_BANKAPAGE_DELETE);
        case Page::VYDANA:
            return doklad(
                true, false, [this] { return open<VydanaPage>(CHANGE_FAKTURY_VYDANE); },
                ID_VYDANAPAGE_COPY, ID_VYDANAPAGE_DELETE);
        case Page::PRIJATA:
            return doklad(
                true, true, [this] { return open<PrijataPage>(CHANGE_FAKTURY_PRIJATE); },
                ID_PRIJATAPAGE_COPY, ID_PRIJATAPAGE_DELETE);
        case Page::POHLEDAVKA:
            return doklad(
                false, false, [this] { return open<PohledavkaPage>(CHANGE_POHLEDAVKY); },
                ID_POHLEDAVKAPAGE_COPY, ID_POHLEDAVKAPAGE_DELETE);
        case Page::ZAVAZEK:
            return doklad(
                false, true, [this] { return open<ZavazekPage>(CHANGE_ZAVAZKY); },
                ID_ZAVAZEKPAGE_COPY, ID_ZAVAZEKPAGE_DELETE);
        }
        // Reached only for a value outside the enum; gives an empty PageKind.
        return {};
    }

    // From now on the file refuses the statement on the table ("DELETE ON majetek").
    void refuse(const wxString& what) {
        // The trigger has a fixed name, so one test can call this once; RAISE(ABORT) makes each
        // matching statement fail.
        ASSERT_TRUE(model->tryExecuteUpdate("CREATE TRIGGER refuse BEFORE " + what +
                                            " BEGIN SELECT RAISE(ABORT, 'x'); END"));
    }
    static ExpectMessage error(const wxString& text) {
        return ExpectMessage(text, wxS("Chyba"), wxOK | wxICON_ERROR);
    }
};

// Record 1 is on the page before the failure; record 2 is stored after the page opened, so finding
// both afterwards proves the page reloaded from the file.
TEST_P(ListPageFailuresTest, IsToldAndTheListShowsWhatTheFileHolds) {
    const Failure& f = GetParam();
    const PageKind k = kind(f.page);
    k.add(1);
    kwListPage* page = k.open();
    select(page, 0);
    // A record stored since the page loaded: only a reload from the file lists it.
    k.add(2);
    sink->clear();
    // One row shows the page has not reloaded yet.
    ASSERT_EQ(page->rowCount(), 1u);
    size_t expected = 2;

    switch (f.write) {
    case Write::SMAZAT:
        // The question is answered OK; the refused DELETE must then be reported with the record's
        // name.
        refuse(wxString("DELETE ON ") + k.table);
        wxTEST_DIALOG(command(page, k.del),
                      ExpectMessage(k.question, wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION),
                      error(k.name + wxS(" se nepodařilo smazat.")));
        break;
    case Write::KOPIROVAT:
        refuse(wxString("INSERT ON ") + k.table);
        // Only INSERT is refused, so no copy exists and the count stays 2.
        wxTEST_DIALOG(command(page, k.copy), error(k.name + wxS(" se nepodařilo zkopírovat.")));
        break;
    case Write::ZRUSIT_KOPII:
        refuse(wxString("DELETE ON ") + k.table);
        // The copy's INSERT succeeds; removing it on Cancel is refused, so the copy remains.
        k.cancel([&] { command(page, k.copy); }, k.copyKept + wxS(" se nepodařilo smazat."));
        expected = 3; // the copy stays
        break;
    case Write::ZRUSIT_NOVOU:
        refuse(wxString("DELETE ON ") + k.table);
        // Uses the stock page's add command; only the SkladZrusitNovou case reaches this branch.
        cancelEditor<ZasobaDialog>([&] { command(page, ID_SKLADPAGE_ADD); },
                                   wxS("Novou zásobu ZB0001 se nepodařilo smazat."));
        expected = 3; // the empty card stays
        break;
    case Write::ODPISY:
        // Only MajetekOdpisy reaches this branch; the depreciation rows cannot be stored.
        refuse(wxS("INSERT ON odpis"));
        wxTEST_DIALOG(command(page, ID_MAJETEKPAGE_ODPISY),
                      error(wxString::Format(wxS("Odpisy majetku se nepodařilo uložit do "
                                                 "databáze %s."),
                                             kwSettings::instance()->dbname())));
        // Nothing was depreciated, so the remaining value is still the full price of 120 000.
        EXPECT_EQ(page->getItemText(0, MajetekPage::ZUSTATEK), grouped("120_000,00"));
        break;
    }

    // No model change code has reached the page: it reloaded by itself.
    EXPECT_EQ(k.inFile(), expected);
    // The page's row count and the list control must both agree with the file.
    EXPECT_EQ(page->rowCount(), expected);
    EXPECT_EQ(page->list()->GetItemCount(), static_cast<long>(expected));
}

// 32 cases: delete, copy and a cancelled copy for every page, plus a cancelled new record only for
// stock and depreciation only for assets.
const Failure FAILURES[] = {
    {"MajetekSmazat", Page::MAJETEK, Write::SMAZAT},
    {"MajetekKopirovat", Page::MAJETEK, Write::KOPIROVAT},
    {"MajetekZrusitKopii", Page::MAJETEK, Write::ZRUSIT_KOPII},
    {"MajetekOdpisy", Page::MAJETEK, Write::ODPISY},
    {"SkladSmazat", Page::SKLAD, Write::SMAZAT},
    {"SkladKopirovat", Page::SKLAD, Write::KOPIROVAT},
    {"SkladZrusitKopii", Page::SKLAD, Write::ZRUSIT_KOPII},
    {"SkladZrusitNovou", Page::SKLAD, Write::ZRUSIT_NOVOU},
    {"JizdaSmazat", Page::JIZDA, Write::SMAZAT},
    {"JizdaKopirovat", Page::JIZDA, Write::KOPIROVAT},
    {"JizdaZrusitKopii", Page::JIZDA, Write::ZRUSIT_KOPII},
    {"DenikSmazat", Page::DENIK, Write::SMAZAT},
    {"DenikKopirovat", Page::DENIK, Write::KOPIROVAT},
    {"DenikZrusitKopii", Page::DENIK, Write::ZRUSIT_KOPII},
    {"PokladnaSmazat", Page::POKLADNA, Write::SMAZAT},
    {"PokladnaKopirovat", Page::POKLADNA, Write::KOPIROVAT},
    {"PokladnaZrusitKopii", Page::POKLADNA, Write::ZRUSIT_KOPII},
    {"BankaSmazat", Page::BANKA, Write::SMAZAT},
    {"BankaKopirovat", Page::BANKA, Write::KOPIROVAT},
    {"BankaZrusitKopii", Page::BANKA, Write::ZRUSIT_KOPII},
    {"VydanaSmazat", Page::VYDANA, Write::SMAZAT},
    {"VydanaKopirovat", Page::VYDANA, Write::KOPIROVAT},
    {"VydanaZrusitKopii", Page::VYDANA, Write::ZRUSIT_KOPII},
    {"PrijataSmazat", Page::PRIJATA, Write::SMAZAT},
    {"PrijataKopirovat", Page::PRIJATA, Write::KOPIROVAT},
    {"PrijataZrusitKopii", Page::PRIJATA, Write::ZRUSIT_KOPII},
    {"PohledavkaSmazat", Page::POHLEDAVKA, Write::SMAZAT},
    {"PohledavkaKopirovat", Page::POHLEDAVKA, Write::KOPIROVAT},
    {"PohledavkaZrusitKopii", Page::POHLEDAVKA, Write::ZRUSIT_KOPII},
    {"ZavazekSmazat", Page::ZAVAZEK, Write::SMAZAT},
    {"ZavazekKopirovat", Page::ZAVAZEK, Write::KOPIROVAT},
    {"ZavazekZrusitKopii", Page::ZAVAZEK, Write::ZRUSIT_KOPII},
};

INSTANTIATE_TEST_SUITE_P(ListPages, ListPageFailuresTest, ::testing::ValuesIn(FAILURES),
                         [](const ::testing::TestParamInfo<Failure>& info) {
                             // Names like MajetekSmazat end each test's name, so they have to be
                             // unique and valid in test names.
                             return std::string(info.param.name);
                         });

} // namespace
