// The two annual overview dialogs and their prints over a small firm year: the
// figures reach the PDF (losses and overdrafts with their sign), corrections in the
// dialog reach the print, and a foreign debt without its uniform rate stops the fill.
#include "model/ModelTest.h"

#include "gui/AmountEntry.h"
#include "gui/ExpectMessage.h"
#include "gui/LoopbackHttpServer.h"
#include "gui/taxes/MajetekZavazkyDialog.h"
#include "gui/taxes/MajetekZavazkyPrint.h"
#include "gui/taxes/PrijmyVydajeDialog.h"
#include "gui/taxes/PrijmyVydajePrint.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "print/PrintTestSupport.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/spinctrl.h>

namespace {

const int P001 = 1; // "Prodej zboží", income, column 10
const int P003 = 3; // "Ostatní daňový příjem", income, column 12
const int V001 = 4; // "Nákup materiálu", expense, column 13
const int NONE = -1;
const int POK1 = 1;
const int BU1 = 1;

wxDateTime day(int d, wxDateTime::Month m, int y = 2026) { return wxDateTime(d, m, y); }

wxString castka(double value) { return pdfForm(kwutils::czechAmount(value)); }

// The PDF's text laid out as on the page, each run of blanks made one.
wxString pdfLines(const wxString& path) {
    wxString text =
        pdfForm(wxString::FromUTF8(runTool("pdftotext -layout '" + path.utf8_string() + "' -")));
    // Replace changes every double blank in one pass and returns how many it changed, so the loop
    // runs until none is left; four blanks become two, then one.
    while (text.Replace("  ", " "))
        ;
    return text;
}

} // namespace

// Runs on a firm of the year 2026 with the clock pinned to 15 June 2026; the dialogs take their
// default year from it, as the check of rok() shows.
class PrehledyDialogTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        kwClock::pin(wxDateTime(15, wxDateTime::Jun, 2026));
        // The 2025 period has to exist so that fixtureYear can book its entry of 31 December 2025;
        // that entry becomes the cash at the start of 2026.
        ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
        kwSettings::instance()->setDatum(day(15, wxDateTime::Jun));
        Firma firma = model->firma();
        firma.setNazev(wxS("Zkušební s.r.o."));
        ASSERT_TRUE(model->setFirma(firma));
        // Reloads the model after the change of firm, so the dialogs and prints see the new name
        // "Zkušební s.r.o." that the PDF checks look for.
        model->fillData();
    }
    void TearDown() override {
        // Print buttons and OnPrint leave preview frames open; they are closed here and the idle
        // pass lets wxWidgets destroy them before the clock and model are torn down.
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<wxPreviewFrame*>(w)) w->Close(true);
        wxTheApp->ProcessIdle();
        kwClock::unpin();
        ModelTest::TearDown();
    }
    // The last id of the journal serves both as the new row's id and in its document number, e.g.
    // 7 gives "PD0007"; pausal is the flat-rate percent of an income row, 0 when not used.
    void entry(const wxDateTime& datum, double castka, int predkontace, int pokladna, int banka,
               int pausal = 0) {
        const int id = model->getLastId("denik");
        ASSERT_TRUE(model->addDenik(Denik(id, datum, wxString::Format("PD%04d", id), wxS("Doklad"),
                                          castka, castka, 1.0, "", 1, predkontace, pokladna, banka,
                                          NONE, 0, datum.GetYear(), pausal)));
    }
    // Worked numbers for 2026: income 10000 + 5000 = 15000, expense 18000, loss -3000; at flat
    // rates 60% of 10000 = 6000 and 40% of 5000 = 2000, 8000 in all, profit 15000 - 8000 = 7000.
    // Cash runs from 1000 at the start to 1000 + 15000 = 16000, and the bank goes to -18000.
    void fixtureYear() {
        entry(day(31, wxDateTime::Dec, 2025), 1000.0, P001, POK1, NONE);
        entry(day(10, wxDateTime::Mar), 10000.0, P001, POK1, NONE, 60);
        entry(day(11, wxDateTime::Mar), 5000.0, P003, POK1, NONE, 40);
        entry(day(13, wxDateTime::Mar), 18000.0, V001, NONE, BU1);
    }
};

// Checks each expected line in the layout text of the PDF; the flat-rate case replaces the real
// expense rows with the percent rows.
TEST_F(PrehledyDialogTest, IncomeAndExpenseOverviewInThePdf) {
    fixtureYear();
    struct Case {
        const char* name;
        bool pausal;
        std::vector<wxString> lines;
    };
    const Case cases[] = {
        {"skutecne",
         false,
         {wxS("Přehled daňových příjmů a výdajů za rok 2026"), wxS("Zkušební s.r.o."),
          wxS("Daňové příjmy"), wxS("Prodej zboží ") + castka(10000),
          wxS("Ostatní ") + castka(5000), wxS("Celkem ") + castka(15000), wxS("Daňové výdaje"),
          wxS("Nákup materiálu ") + castka(18000), wxS("Celkem ") + castka(18000),
          wxS("Ztráta: ") + castka(-3000)}},
        {"pausal",
         true,
         {wxS("Paušální výdaje 60% ") + castka(6000), wxS("Paušální výdaje 40% ") + castka(2000),
          wxS("Celkem ") + castka(8000), wxS("Zisk: ") + castka(7000)}},
    };
    for (const Case& c : cases) {
        PrijmyVydajePrint print(nullptr, 2026, c.pausal);
        const wxString path = print.CreatePDF(c.name, wxS("Přehled příjmů a výdajů"), false);
        ASSERT_FALSE(path.IsEmpty()) << c.name;
        const wxString text = pdfLines(path);
        for (const wxString& line : c.lines)
            EXPECT_TRUE(text.Contains(line)) << c.name << ": " << line << "\n" << text;
        // The real expense row appears only when the print is not at flat rates.
        EXPECT_EQ(text.Contains(wxS("Nákup materiálu")), !c.pausal) << c.name;
    }
    // No entries were booked in 2024, so that year's print has only the line saying so.
    PrijmyVydajePrint empty(nullptr, 2024, false);
    EXPECT_TRUE(pdfLines(empty.CreatePDF("prazdny", "x", false))
                    .Contains(wxS("Žádné daňové příjmy a výdaje")));
}

TEST_F(PrehledyDialogTest, IncomeAndExpensesThatCancelOutPrintNoNegativeZero) {
    // 0.1 + 0.2 of expenses come out above the income of 0.3 by binary noise.
    entry(day(10, wxDateTime::Mar), 0.3, P001, POK1, NONE);
    entry(day(11, wxDateTime::Mar), 0.1, V001, NONE, BU1);
    entry(day(12, wxDateTime::Mar), 0.2, V001, NONE, BU1);
    PrijmyVydajePrint print(nullptr, 2026, false);
    const wxString text = pdfLines(print.CreatePDF("nula", wxS("Přehled příjmů a výdajů"), false));
    // The loss must print as a plain zero, and no minus sign may stand in front of any zero
    // amount.
    EXPECT_TRUE(text.Contains(wxS("Ztráta: ") + castka(0.0))) << text;
    EXPECT_FALSE(text.Contains(wxS("-") + castka(0.0))) << text;
}

// The first dialog is destroyed at the end of its block before the firm changes, so each dialog
// reads the firm's flat-rate flag when it is built.
TEST_F(PrehledyDialogTest, IncomeDialogOffersFlatRateOnlyToAFlatRateFirm) {
    {
        PrijmyVydajeDialog dialog(nullptr);
        EXPECT_EQ(dialog.rok(), 2026);
        EXPECT_FALSE(dialog.pausal());
        dialog.Show();
        saveScreenshot(&dialog, "prijmy_vydaje_dialog");
    }
    Firma firma = model->firma();
    firma.setPausal(true);
    ASSERT_TRUE(model->setFirma(firma));
    model->fillData();
    PrijmyVydajeDialog dialog(nullptr);
    EXPECT_TRUE(dialog.pausal());
    dialog.Show();
    saveScreenshot(&dialog, "prijmy_vydaje_dialog_pausal");
    // OnPrint is called directly with an empty event; success is judged by a preview frame
    // appearing among the top-level windows, which TearDown closes.
    wxCommandEvent event;
    dialog.OnPrint(event);
    bool preview = false;
    for (wxWindow* w : wxTopLevelWindows)
        preview = preview || dynamic_cast<wxPreviewFrame*>(w);
    EXPECT_TRUE(preview);
}

TEST_F(PrehledyDialogTest, AssetOverviewShowsNegativesAndPrintsCorrections) {
    fixtureYear();
    MajetekZavazkyDialog dialog(nullptr);
    dialog.Show();
    saveScreenshot(&dialog, "majetek_zavazky_dialog");
    kwMajetekZavazky hodnoty = dialog.hodnoty();
    EXPECT_DOUBLE_EQ(hodnoty.zacatek(kwMajetekZavazky::HOTOVOST), 1000.0);
    // 1000 from the 2025 entry plus the two cash incomes of 10000 and 5000.
    EXPECT_DOUBLE_EQ(hodnoty.konec(kwMajetekZavazky::HOTOVOST), 16000.0);
    // The overdrawn account shows as it is, not cut to 0.
    EXPECT_DOUBLE_EQ(hodnoty.konec(kwMajetekZavazky::BANKY), -18000.0);

    // A correction typed in reaches the print; a reload drops it.
    const wxWindowList& spins = dialog.GetChildren();
    // The loop keeps only the last spin control among the dialog's children, and that is the field
    // whose value comes back as mzdy().
    wxSpinCtrlDouble* mzdy = nullptr;
    for (wxWindow* w : spins)
        if (auto* s = dynamic_cast<wxSpinCtrlDouble*>(w)) mzdy = s;
    ASSERT_NE(mzdy, nullptr);
    mzdy->SetValue(42000);
    hodnoty = dialog.hodnoty();
    EXPECT_DOUBLE_EQ(hodnoty.mzdy(), 42000.0);

    // The print gets the record built from the dialog's current values, so the typed 42000 must
    // show up in the PDF.
    MajetekZavazkyPrint print(nullptr, 2026, hodnoty.veta());
    const wxString text = pdfLines(print.CreatePDF("majetek", wxS("Přehled"), false));
    for (const wxString& line :
         {wxString(wxS("Přehled majetku a závazků za rok 2026")), wxString(wxS("Zkušební s.r.o.")),
          wxString(wxS("Na začátku období Na konci období")),
          wxString(wxS("Peněžní prostředky v hotovosti 1000 16000")),
          wxString(wxS("Peněžní prostředky na bankovních účtech 0 -18000")),
          wxString(wxS("Mzdy 42000"))})
        EXPECT_TRUE(text.Contains(line)) << line << "\n" << text;

    // The reload computes the values afresh from the model, so the typed correction is lost.
    wxCommandEvent event;
    dialog.OnReload(event);
    EXPECT_DOUBLE_EQ(dialog.hodnoty().mzdy(), 0.0);
}

// The overview's fields reach further than the form: a longer amount is refused before
// the print, named as the field shows it; one that fits goes to the print.
TEST_F(PrehledyDialogTest, AssetOverviewRefusesAmountsTheFormCannotHold) {
    fixtureYear();
    MajetekZavazkyDialog dialog(nullptr);
    dialog.Show();
    std::vector<wxSpinCtrlDouble*> spins;
    for (wxWindow* w : dialog.GetChildren())
        if (auto* s = dynamic_cast<wxSpinCtrlDouble*>(w)) spins.push_back(s);
    // The cases use the first, the second and the last field, so at least two are needed.
    ASSERT_GE(spins.size(), 2u);
    // Counts the open preview frames; a refused print must leave the count where it was before the
    // cases.
    auto previews = [] {
        std::vector<wxWindow*> found;
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<wxPreviewFrame*>(w)) found.push_back(w);
        return found;
    };
    const size_t before = previews().size();
    struct Case {
        size_t spin;
        const char* typed;
        const char* shown;
    };
    // Fourteen-digit values are named just as typed; 1e308 is shown as the field holds it,
    // 99999999999999.
    const Case cases[] = {
        {spins.size() - 1, "12345678901234", "12345678901234"},
        {0, "-12345678901234", "-12345678901234"},
        {1, "1e308", "99999999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        spins[c.spin]->SetValue(wxString(c.typed));
        wxTEST_DIALOG(amounts::click(dialog, ID_MAJETEKZAVAZKY_TISK), amounts::refusal(c.shown));
        // After the refusal, focus goes back to the field that was too long.
        EXPECT_EQ(wxWindow::FindFocus(), spins[c.spin]);
        EXPECT_EQ(previews().size(), before);
        // Each field is reset to 0 so that the next case holds just one value that is too long.
        spins[c.spin]->SetValue(0);
    }
    // Thirteen digits with a minus sign fit the form, so this click opens exactly one preview.
    spins.back()->SetValue(wxString("-9999999999999"));
    amounts::click(dialog, ID_MAJETEKZAVAZKY_TISK);
    EXPECT_EQ(previews().size(), before + 1);
    // The previews are destroyed here and the idle pass completes it, so TearDown finds none left.
    for (wxWindow* w : previews())
        w->Destroy();
    wxTheApp->ProcessIdle();
}

// A debt of 100 in a foreign currency, with no uniform rate for 2025 in the model and no update
// server set.
TEST_F(PrehledyDialogTest, AForeignDebtWithoutItsUniformRateStopsTheFill) {
    entry(day(10, wxDateTime::Mar), 700.0, P001, POK1, NONE);
    ASSERT_TRUE(model->addAdresa(Adresa(2, "", "", "", "", "")));
    ASSERT_TRUE(model->addKontakt(Kontakt(2, wxS("Ořech"), wxS("Ořech"), "", "", "", true, 2)));
    ASSERT_TRUE(
        model->addZavPoh(ZavPoh(1, 2, wxS("Dluh"), 100.0, "ZP0001", "", 2, NONE, BU1, 2, V001, 2026,
                                true, false, day(2, wxDateTime::Mar), day(2, wxDateTime::Mar),
                                day(2, wxDateTime::Mar), day(30, wxDateTime::Jun), NONE, 25.0, 0),
                         false));
    // No update server is set: nothing to download from, and the user is told so.
    std::unique_ptr<MajetekZavazkyDialog> dialog;
    // The error shows while the dialog is still being built, so the construction runs inside
    // wxTEST_DIALOG; the unique_ptr keeps the dialog alive after the macro.
    wxTEST_DIALOG(dialog = std::make_unique<MajetekZavazkyDialog>(nullptr),
                  ExpectMessage(wxS("Pro pohledávky a dluhy v cizí měně chybí jednotný kurz EUR "
                                    "za rok 2025.\nAdresa serveru s aktualizacemi programu není "
                                    "nastavena.\nPřehled nelze sestavit."),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    // Nothing counted at one crown a euro, and nothing to print.
    EXPECT_DOUBLE_EQ(dialog->hodnoty().konec(kwMajetekZavazky::DLUHY), 0.0);
    // Even the cash income of 700 is left out: the fill stops as a whole rather than counting only
    // part.
    EXPECT_DOUBLE_EQ(dialog->hodnoty().konec(kwMajetekZavazky::HOTOVOST), 0.0);
    auto* print = dynamic_cast<wxButton*>(dialog->FindWindow(ID_MAJETEKZAVAZKY_TISK));
    ASSERT_NE(print, nullptr);
    EXPECT_FALSE(print->IsEnabled());

    // The last argument marks the rate as a uniform one; dated 31 December 2025, it counts for the
    // year 2025.
    ASSERT_TRUE(model->addKurz(
        Kurz(model->getLastId("kurz"), day(31, wxDateTime::Dec, 2025), 24.5, "EUR", true)));
    wxCommandEvent event;
    dialog->OnReload(event);
    // 100 at 24.5 a euro gives 2450, and the print button is enabled again.
    EXPECT_DOUBLE_EQ(dialog->hodnoty().konec(kwMajetekZavazky::DLUHY), 2450.0);
    EXPECT_TRUE(print->IsEnabled());
    dialog->Destroy();
}

TEST_F(PrehledyDialogTest, MissingUniformRatesAreDownloadedAndNamedWhenStillMissing) {
    // Debts in euros and dollars; the year's uniform rates are published after it ends.
    ASSERT_TRUE(model->addAdresa(Adresa(2, "", "", "", "", "")));
    ASSERT_TRUE(model->addKontakt(Kontakt(2, wxS("Ořech"), wxS("Ořech"), "", "", "", true, 2)));
    // Two debts of 100, one in each of the currencies 2 and 3, which the messages name as EUR and
    // USD.
    for (int mena : {2, 3})
        ASSERT_TRUE(model->addZavPoh(
            ZavPoh(mena, 2, wxS("Dluh"), 100.0, wxString::Format("ZP%04d", mena), "", 2, NONE, BU1,
                   mena, V001, 2026, true, false, day(2, wxDateTime::Mar), day(2, wxDateTime::Mar),
                   day(2, wxDateTime::Mar), day(30, wxDateTime::Jun), NONE, 25.0, 0),
            false));
    LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    // Points the rate download at the local server; with no file served yet, the first block sees
    // the download fail.
    kwSettings::instance()->setNetUpdate(server.base());
    const wxString info = wxS("Jsou nějaké pohledávky a dluhy v cizí měně,\nje třeba stáhnout "
                              "jednotné kurzy");
    {
        SCOPED_TRACE("the year's file is not on the server");
        std::unique_ptr<MajetekZavazkyDialog> dialog;
        wxTEST_DIALOG(
            dialog = std::make_unique<MajetekZavazkyDialog>(nullptr),
            ExpectMessage(info, wxS("Informace"), wxOK | wxICON_INFORMATION),
            ExpectMessage(wxS("Nepodařilo se stáhnout jednotné kurzy\npro rok 2025"),
                          wxS("Varování"), wxOK | wxICON_WARNING),
            ExpectMessage(wxS("Pro pohledávky a dluhy v cizí měně chybí jednotné kurzy EUR za rok "
                              "2025, USD za rok 2025.\nPřehled nelze sestavit."),
                          wxS("Chyba"), wxOK | wxICON_ERROR));
        dialog->Destroy();
    }
    {
        SCOPED_TRACE("the file has no dollar");
        // The served file has the euro but no dollar: the euro rate is stored, as hasJednotnyKurz
        // confirms, and only USD is named as missing.
        server.serve("/kurzy/2025.txt", wxS("EMU|1|EUR|24,50\nJaponsko|100|JPY|16,08\n"));
        std::unique_ptr<MajetekZavazkyDialog> dialog;
        wxTEST_DIALOG(dialog = std::make_unique<MajetekZavazkyDialog>(nullptr),
                      ExpectMessage(info, wxS("Informace"), wxOK | wxICON_INFORMATION),
                      ExpectMessage(wxS("Pro pohledávky a dluhy v cizí měně chybí jednotný kurz "
                                        "USD za rok 2025.\nPřehled nelze sestavit."),
                                    wxS("Chyba"), wxOK | wxICON_ERROR));
        EXPECT_TRUE(model->hasJednotnyKurz(2025, "EUR"));
        dialog->Destroy();
    }
    {
        SCOPED_TRACE("every rate downloaded");
        server.serve("/kurzy/2025.txt", wxS("EMU|1|EUR|24,50\nUSA|1|USD|22,00\n"));
        // Deleting the stored uniform rates makes the dialog download again rather than rely on
        // the euro stored in the block before.
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM kurz WHERE jednotny=1"));
        std::unique_ptr<MajetekZavazkyDialog> dialog;
        wxTEST_DIALOG(dialog = std::make_unique<MajetekZavazkyDialog>(nullptr),
                      ExpectMessage(info, wxS("Informace"), wxOK | wxICON_INFORMATION));
        // 100 × 24.50 + 100 × 22.00 = 2450 + 2200.
        EXPECT_DOUBLE_EQ(dialog->hodnoty().konec(kwMajetekZavazky::DLUHY), 2450.0 + 2200.0);
        dialog->Destroy();
    }
    // The server address is cleared so that no later test tries to download from this server after
    // it is gone.
    kwSettings::instance()->setNetUpdate(wxString());
}
