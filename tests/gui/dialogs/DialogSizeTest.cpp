// Every dialog of the program fits a 1366 x 768 screen with a desktop panel, and those whose
// content can grow (lists of lines, movements, kinds) can be made larger by the user.
#include "gui/dialogs/PaymentFixture.h"

#include "gui/dialogs/BankaDialog.h"
#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/DatumDialog.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/FauhradyDialog.h"
#include "gui/dialogs/FirmaDialog.h"
#include "gui/dialogs/FirmaWizard.h"
#include "gui/dialogs/InventuraDialog.h"
#include "gui/dialogs/InventuryDialog.h"
#include "gui/dialogs/JizdaDialog.h"
#include "gui/dialogs/KontaktDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/MajetekDialog.h"
#include "gui/dialogs/NahradaDialog.h"
#include "gui/dialogs/NeuhrazeneDialog.h"
#include "gui/dialogs/PohybzasobDialog.h"
#include "gui/dialogs/PokladnaDialog.h"
#include "gui/dialogs/PokladnyDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/PredkontaceDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/dialogs/PrijemVydejDialog.h"
#include "gui/dialogs/RadaDialog.h"
#include "gui/dialogs/SkladDialog.h"
#include "gui/dialogs/SkladyDialog.h"
#include "gui/dialogs/UhradyDialog.h"
#include "gui/dialogs/VozidlaDialog.h"
#include "gui/dialogs/VozidloDialog.h"
#include "gui/dialogs/ZalohaDialog.h"
#include "gui/dialogs/ZasobaDialog.h"
#include "gui/dialogs/ZasobyDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
#include "gui/filters/BankaFilter.h"
#include "gui/filters/DenikFilter.h"
#include "gui/filters/DphDruhFilter.h"
#include "gui/filters/JizdaFilter.h"
#include "gui/filters/MajetekFilter.h"
#include "gui/filters/PohledavkaFilter.h"
#include "gui/filters/PokladnaFilter.h"
#include "gui/filters/PrijataFilter.h"
#include "gui/filters/SkladFilter.h"
#include "gui/filters/VydanaFilter.h"
#include "gui/filters/ZavazekFilter.h"
#include "gui/taxes/DphDruhyDialog.h"
#include "gui/taxes/Dphdp3Wizard.h"
#include "gui/taxes/Dphkh1Vetaa1Dialog.h"
#include "gui/taxes/Dphkh1Vetaa2Dialog.h"
#include "gui/taxes/Dphkh1Vetaa3Dialog.h"
#include "gui/taxes/Dphkh1Vetaa4Dialog.h"
#include "gui/taxes/Dphkh1Vetab1Dialog.h"
#include "gui/taxes/Dphkh1Vetab2Dialog.h"
#include "gui/taxes/Dphkh1Wizard.h"
#include "gui/taxes/DphshVetarDialog.h"
#include "gui/taxes/DphshWizard.h"
#include "gui/taxes/MajetekZavazkyDialog.h"
#include "gui/taxes/OkecDialog.h"
#include "gui/taxes/PrijmyVydajeDialog.h"
#include "gui/taxes/PriznaniDialog.h"
#include "gui/taxes/SeznamDphDialog.h"
#include "gui/taxes/UlozeneDialog.h"
#include "gui/template/CellDialog.h"
#include "gui/template/DokumentDialog.h"
#include "gui/template/ImageDialog.h"
#include "gui/template/LineDialog.h"
#include "gui/template/ParagraphDialog.h"
#include "gui/template/RectDialog.h"
#include "gui/template/RowDialog.h"
#include "gui/template/TemplateEditor.h"
#include "gui/template/TextDialog.h"
#include "gui/kwMenaChoice.h"
#include "kwClock.h"
#include "model/Dphkh1Sestava.h"
#include "model/Dphshv.h"

#include <wx/msgdlg.h>
#include <wx/wizard.h>

#include <functional>

namespace {

// What is left of a 1366 x 768 screen under a window's title bar and beside a desktop panel.
const wxSize SCREEN_ROOM(1340, 700);

// Adds to the payment fixture the records that make the forms show all their rows: a company, a
// warehouse and a vehicle. Every case in this file runs against that data.
class DialogSizeTest : public PaymentFixture {
protected:
    // The base set-up runs first, so the model and sink it provides are ready before anything here
    // writes to them; a failed ASSERT returns from SetUp, and the test body is then skipped.
    void SetUp() override {
        PaymentFixture::SetUp();
        // The largest forms: a VAT payer with flat-rate expenses shows every row.
        ASSERT_TRUE(model->setFirma(Firma(wxS("Kavárna Na Rohu s.r.o."), "12345679", "CZ12345679",
                                          "", true, true, "", "info@kavarna.cz", "", "", "", 1)));
        // getLastId gives the id that the next row of the table will take, so it is read before
        // the add and passed in as the new row's id.
        ASSERT_TRUE(model->addSklad(Sklad(model->getLastId("sklad"), wxS("Hlavní"), "", 0)));
        // Kept in a member because the ride built in the first test must point at this same
        // vehicle.
        vozidlo = model->getLastId("vozidlo");
        ASSERT_TRUE(
            model->addVozidlo(Vozidlo(vozidlo, wxS("Škoda Octavia"), "1A2 3456", 1, 6.5, true, 1)));
        // Forgets the notices that the set-up's writes posted, so a test's checks see only what
        // its own dialogs cause.
        sink->clear();
    }

    // The id of the vehicle added in SetUp; it stays -1 only if SetUp stopped before reaching it.
    int vozidlo = -1;
};

// One dialog to measure: its label, how to build it, whether it must be resizable and the name of
// its screenshot, if any.
struct SizeCase {
    // Shown through SCOPED_TRACE, so a failing size names the dialog it belongs to.
    const char* name;
    // Builds the dialog only when expectFits calls it, not when the case table is filled;
    // expectFits destroys what it returns.
    std::function<wxDialog*()> make;
    // The content can grow: lines, movements or rows the user wants to see more of.
    bool grows = false;
    // Kept as artefacts/<name>.png for a look at the layout.
    const char* screenshot = nullptr;
};

// The dialog made where the code list of economic activities was never downloaded: the user
// is told so, and the dialog opens all the same.
wxDialog* withoutCodeList(const std::function<wxDialog*()>& make) {
    // Set inside the wxTEST_DIALOG expression and stays null if make itself returns null.
    wxDialog* dialog = nullptr;
    // The message box is answered with OK when it appears; Optional() lets the case pass just the
    // same when the dialog opens without one.
    wxTEST_DIALOG(dialog = make(), wxExpectModal<wxMessageDialog>(wxID_OK).Optional());
    return dialog;
}

// The dialog with the euro chosen in its currency choice, as the user chooses it.
wxDialog* inEuro(wxDialog* dialog) {
    // GetChildren lists only the dialog's direct children, so only a currency choice placed
    // straight on the dialog is switched.
    for (wxWindow* child : dialog->GetChildren()) {
        // Children of any other type are passed over.
        auto* mena = dynamic_cast<kwMenaChoice*>(child);
        // A choice that cannot select the currency with id 2 is left as it is and gets no event.
        if (!mena || !mena->selectMena(2)) continue;
        // Selecting an item from code does not tell the dialog, so the choice event is built and
        // sent by hand and the dialog's own handler shows the rate and amount rows.
        wxCommandEvent event(wxEVT_CHOICE, mena->GetId());
        // The event carries the index now selected, just as one sent by the control would.
        event.SetInt(mena->GetSelection());
        event.SetEventObject(mena);
        // The choice's own handler chain processes the event, and it reaches the dialog as if the
        // user had picked the item.
        mena->GetEventHandler()->ProcessEvent(event);
    }
    // The same dialog is returned, so the call wraps a constructor inside a case's make lambda.
    return dialog;
}

// A wizard shows its first page; its size is that of its largest page.
template <class Wizard> wxDialog* openWizard(Wizard* wizard) {
    // Showing the first page makes the wizard lay out its pages before it is measured.
    wizard->ShowPage(wizard->GetFirstPage());
    // A wizard is a dialog, so expectFits measures and destroys it like any other case.
    return wizard;
}

// Opens the dialog: it fits the screen, one whose content grows can be made larger, and its
// screenshot is kept when the case names one.
void expectFits(const SizeCase& c);

} // namespace

// Each case is opened, measured and destroyed in turn, so at most one dialog exists at a time.
TEST_F(DialogSizeTest, EveryDialogFitsTheScreen) {
    // A ride of the vehicle added in SetUp; the reimbursement dialog's lambda captures it by
    // value.
    const Jizda jizda(1, wxDateTime(2, wxDateTime::Mar, 2026, 8, 0, 0),
                      wxDateTime(2, wxDateTime::Mar, 2026, 10, 0, 0), 1000, 1123, "", "", vozidlo,
                      1);
    // The day given to the stock list and to the line dialog.
    const wxDateTime den(15, wxDateTime::Jun, 2026);
    // The lambdas run only inside expectFits; the one that captures this adds its invoice at that
    // moment, after the earlier dialogs are gone.
    const SizeCase cases[] = {
        {"Faktura vydaná", [] { return new FakturaDialog(1, true, nullptr); }, true,
         "faktura-dialog"},
        {"Faktura přijatá", [] { return new FakturaDialog(1, false, nullptr); }, true,
         "faktura-prijata-dialog"},
        {"Pohledávka", [] { return new ZavpohDialog(false, nullptr); }, true, "pohledavka-dialog"},
        {"Závazek", [] { return new ZavpohDialog(true, nullptr); }, true, "zavazek-dialog"},
        {"Karta zásob", [] { return new ZasobaDialog(nullptr); }, true, "karta-zasob-dialog"},
        {"Členění DPH",
         [] {
             // Today's date comes from kwClock; the case is marked growing because the list of VAT
             // kinds can be long.
             return new DphDruhyDialog(nullptr, false, DphDruhyDialog::Vsechny, kwClock::today());
         },
         true},
        {"Členění DPH, výběr",
         [] {
             // The same list opened for picking, with the offered kinds filtered, is measured as a
             // case of its own.
             return new DphDruhyDialog(nullptr, true, DphDruhyDialog::NabizenePrijem,
                                       kwClock::today());
         },
         true},
        {"Seznam zásob", [den] { return new ZasobyDialog(nullptr, den); }, true},
        {"Inventura", [] { return new InventuraDialog(nullptr); }, true},
        {"Uložená přiznání", [] { return new UlozeneDialog(nullptr); }, true},
        {"Hlavní ekonomická činnost",
         [] { return withoutCodeList([] { return new OkecDialog(nullptr, 0); }); }, true},
        {"Neuhrazené doklady", [] { return new NeuhrazeneDialog(nullptr); }, true},
        {"Úhrady", [] { return new UhradyDialog(nullptr, -1, -1); }, true},
        {"Adresář", [] { return new KontaktyDialog(nullptr, false); }, true},
        {"Předkontace",
         [] { return new PredkontacesDialog(nullptr, false, PredkontacesDialog::vsechny); }, true},
        {"Banky", [] { return new BankyDialog(nullptr, false); }, true},
        {"Pokladny", [] { return new PokladnyDialog(nullptr, false); }, true},
        {"Formy úhrady", [] { return new FauhradyDialog(nullptr); }, true},
        {"Vozidla", [] { return new VozidlaDialog(nullptr, false); }, true},
        {"Sklady", [] { return new SkladyDialog(nullptr); }, true},
        {"Inventury", [] { return new InventuryDialog(nullptr); }, true},
        {"Šablona faktury", [] { return new TemplateEditor(nullptr); }, true},
        {"Firma", [] { return new FirmaDialog(nullptr, true); }, false, "firma-dialog"},
        {"Kontakt", [] { return new KontaktDialog(nullptr, -1, KontaktDialog::MODE_NEW); }, false,
         "kontakt-dialog"},
        {"Datum", [] { return new DatumDialog(nullptr); }},
        {"Řada", [] { return new RadaDialog(nullptr, "FV"); }},
        {"Forma úhrady", [] { return new FauhradaDialog(nullptr); }},
        {"Pokladna", [] { return new PokladnaDialog(nullptr, -1, false); }, false, "pokladna-dialog"},
        {"Banka", [] { return new BankaDialog(nullptr, -1, false); }, false, "banka-dialog"},
        {"Sklad", [] { return new SkladDialog(nullptr, -1, false); }, false, "sklad-novy-dialog"},
        {"Vozidlo", [] { return new VozidloDialog(nullptr, -1, VozidloDialog::NOVE); }, false,
         "vozidlo-nove-dialog"},
        {"Předkontace, nová",
         [] { return new PredkontaceDialog(nullptr, -1, PredkontaceDialog::MODE_NEW); }, false,
         "predkontace-dialog"},
        {"Položka", [den] { return new PolozkaDialog(1, -1, nullptr, true, den); }},
        {"Příjem",
         [] {
             // The receipt and bank-issue cases differ only in the last three flags, and each gets
             // its own screenshot.
             return new PrijemVydejDialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true,
                                          false);
         },
         false, "prijem-dialog"},
        {"Výdej z banky",
         [] {
             return new PrijemVydejDialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, false, false,
                                          true);
         },
         false, "vydej-banka-dialog"},
        {"Úhrada faktury",
         [this] {
             // An outgoing invoice for 1210 is stored first, because the payment dialog is built
             // from a stored invoice.
             const int id = addFaktura({"FV-1", 1210.0}, true);
             // The invoice is read back so the dialog gets it as the model holds it.
             return new UhradaDialog(nullptr, model->getFaktura(id));
         },
         false, "uhrada-dialog"},
        {"Pohyb zásoby", [] { return new PohybzasobDialog(nullptr, true, 1); }},
        {"Majetek", [] { return new MajetekDialog(nullptr); }},
        {"Jízda", [] { return new JizdaDialog(nullptr); }},
        {"Náhrada jízdy", [jizda] { return new NahradaDialog(nullptr, jizda); }},
        {"Záloha", [] { return new ZalohaDialog(nullptr); }},
        {"Nastavení přiznání",
         [] { return withoutCodeList([] { return new PriznaniDialog(nullptr, false); }); }},
        {"Seznam dokladů DPH", [] { return new SeznamDphDialog(nullptr); }},
        {"Přehled příjmů a výdajů", [] { return new PrijmyVydajeDialog(nullptr); }},
        {"Přehled majetku a závazků", [] { return new MajetekZavazkyDialog(nullptr); }},
        {"KH A.1",
         [] { return new Dphkh1Vetaa1Dialog(nullptr, Dphkh1Sestava::prazdnaVeta("VetaA1", 0)); }},
        {"KH A.2",
         [] {
             return new Dphkh1Vetaa2Dialog(nullptr, Dphkh1Sestava::prazdnaVeta("VetaA2", 0), 2026);
         }},
        {"KH A.3",
         [] { return new Dphkh1Vetaa3Dialog(nullptr, Dphkh1Sestava::prazdnaVeta("VetaA3", 0)); }},
        {"KH A.4",
         [] {
             return new Dphkh1Vetaa4Dialog(nullptr, Dphkh1Sestava::prazdnaVeta("VetaA4", 0), 2026,
                                           true);
         }},
        {"KH B.1",
         [] {
             return new Dphkh1Vetab1Dialog(nullptr, Dphkh1Sestava::prazdnaVeta("VetaB1", 0), 2026);
         }},
        {"KH B.2",
         [] {
             return new Dphkh1Vetab2Dialog(nullptr, Dphkh1Sestava::prazdnaVeta("VetaB2", 0), 2026,
                                           true);
         }},
        {"SH řádek", [] { return new DphshVetarDialog(nullptr, Dphshv::newVetaR(0)); }},
        {"Filtr deníku", [] { return new DenikFilter(nullptr); }},
        {"Filtr pokladny", [] { return new PokladnaFilter(nullptr); }},
        {"Filtr banky", [] { return new BankaFilter(nullptr); }},
        {"Filtr vydaných faktur", [] { return new VydanaFilter(nullptr); }},
        {"Filtr přijatých faktur", [] { return new PrijataFilter(nullptr); }},
        {"Filtr pohledávek", [] { return new PohledavkaFilter(nullptr); }},
        {"Filtr závazků", [] { return new ZavazekFilter(nullptr); }},
        {"Filtr majetku", [] { return new MajetekFilter(nullptr); }},
        {"Filtr zásob", [] { return new SkladFilter(nullptr); }},
        {"Filtr jízd", [] { return new JizdaFilter(nullptr); }},
        {"Filtr členění DPH", [] { return new DphDruhFilter(nullptr); }},
        {"Text", [] { return new TextDialog(nullptr, TextStyle::plain(12)); }},
        {"Odstavec", [] { return new ParagraphDialog(nullptr, TextStyle::plain(12)); }},
        {"Řádek tabulky", [] { return new RowDialog(nullptr, TextStyle::plain(12)); }},
        {"Buňka", [] { return new CellDialog(nullptr, wxS("x"), 10, wxTEXT_ALIGNMENT_CENTRE); }},
        {"Obrázek", [] { return new ImageDialog(nullptr); }},
        {"Čára", [] { return new LineDialog(nullptr); }},
        {"Obdélník", [] { return new RectDialog(nullptr); }},
        {"Dokument", [] { return new DokumentDialog(nullptr, Document()); }},
        {"Průvodce firmou", [] { return openWizard(new FirmaWizard(nullptr, false)); }},
        {"Přiznání k DPH", [] { return openWizard(new Dphdp3Wizard(nullptr)); }},
        {"Kontrolní hlášení", [] { return openWizard(new Dphkh1Wizard(nullptr)); }},
        {"Souhrnné hlášení", [] { return openWizard(new DphshWizard(nullptr)); }},
    };
    // A failed ASSERT inside expectFits returns only from expectFits, so the loop still goes on to
    // the next dialog.
    for (const SizeCase& c : cases)
        expectFits(c);
}

// The forms of a foreign currency show their rate and amount rows too.
TEST_F(DialogSizeTest, ForeignCurrencyFormsFitTheScreen) {
    // The euro forms also show a rate row and amounts in two currencies, which makes them taller
    // than the crown forms.
    const SizeCase cases[] = {
        {"Faktura vydaná v eurech",
         [] { return inEuro(new FakturaDialog(1, true, nullptr)); }, true, "faktura-eur-dialog"},
        {"Závazek v eurech", [] { return inEuro(new ZavpohDialog(true, nullptr)); }, true,
         "zavazek-eur-dialog"},
        {"Příjem v eurech",
         [] {
             return inEuro(new PrijemVydejDialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true,
                                                 true, false));
         },
         false, "prijem-eur-dialog"},
        {"Úhrada faktury v eurech",
         [this] {
             // A euro rate of 24.5 stored for 15 June 2026 gives the euro invoice a rate to show.
             addKurz(wxDateTime(15, wxDateTime::Jun, 2026), 24.5);
             // An invoice of 100 under the number FV-2, a different number from the invoice of the
             // first test.
             Doklad doklad{"FV-2", 100.0};
             // Switching to EUR is what makes the payment dialog show its foreign-currency rows.
             doklad.menaid = EUR;
             // The true flag stores it as an outgoing invoice, like FV-1 in the first test.
             const int id = addFaktura(doklad, true);
             // The payment dialog reads the invoice as stored, currency included.
             return new UhradaDialog(nullptr, model->getFaktura(id));
         },
         false, "uhrada-eur-dialog"},
    };
    // The cases run one after another; each one's failures are reported under its own name.
    for (const SizeCase& c : cases)
        expectFits(c);
}

namespace {

// Shows the dialog, lets it settle, compares its size with SCREEN_ROOM, checks the resize border
// of a growing dialog, saves the screenshot if one is named, then destroys the dialog.
void expectFits(const SizeCase& c) {
    // Every failure below carries the case's name.
    SCOPED_TRACE(c.name);
    // The dialog is built only now, so any records its lambda adds exist only from this point.
    wxDialog* dialog = c.make();
    // A null dialog ends this case only; the caller's loop goes on.
    ASSERT_NE(dialog, nullptr);
    // A modeless Show is enough here; no modal loop is entered, so nothing waits for a user.
    dialog->Show();
    // Yielding a few times lets the events queued by Show, such as sizing and layout, run before
    // the size is read.
    for (int i = 0; i < 3; ++i)
        wxYield();
    // The toolkit cuts a window that is larger than the screen down to the screen; what its
    // content asks for tells whether it would fit.
    wxSize size = dialog->GetSize();
    // The sizer's minimum is a client size; ClientToWindowSize adds the title bar and borders, and
    // IncTo keeps the larger value per axis. If the dialog is 1200 x 700 but its content needs
    // 1300 x 680 as a window, the result is 1300 x 700 and the width fails.
    if (dialog->GetSizer())
        size.IncTo(dialog->ClientToWindowSize(dialog->GetSizer()->GetMinSize()));
    // Width and height are checked on their own, and both values go into the message so the
    // overflow can be read off.
    EXPECT_LE(size.x, SCREEN_ROOM.x) << size.x << " x " << size.y;
    // The 700 limit is the room left under the title bar, not the full screen height of 768.
    EXPECT_LE(size.y, SCREEN_ROOM.y) << size.x << " x " << size.y;
    // Only dialogs marked as growing must be resizable; fixed forms may have either style.
    if (c.grows) {
        // Without wxRESIZE_BORDER the user cannot enlarge the window to see more of its rows.
        EXPECT_TRUE(dialog->HasFlag(wxRESIZE_BORDER)) << "resizable";
    }
    // The screenshot is taken while the dialog is still shown and at the size just measured.
    if (c.screenshot) saveScreenshot(dialog, c.screenshot);
    // Destroy takes ownership from the caller; nothing deletes the pointer elsewhere.
    dialog->Destroy();
    // wxWidgets deletes a destroyed top-level window in idle time, so idle processing is run here
    // and the dialog is gone before the next case.
    wxTheApp->ProcessIdle();
}

} // namespace
