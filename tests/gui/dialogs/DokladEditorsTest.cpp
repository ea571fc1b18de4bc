// What the invoice editor and the receivable/liability editor store alike: the partner's
// trade name, which documents print and list, and the amount the partner is owed, which the
// document's lists, the payment dialog and the year-end debts of the asset and liability
// overview take from the document.
#include "gui/dialogs/PaymentFixture.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/FaPage.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/NeuhrazeneDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
#include "gui/dialogs/ZpPage.h"
#include "kwClock.h"
#include "kwutils.h"
#include "model/kwMajetekZavazky.h"

#include <wx/checkbox.h>

#include <memory>

namespace {

wxDateTime datum() { return wxDateTime(15, wxDateTime::Jun, 2026); }

// The four documents the two editors make, with the calls that tell them apart.
struct Editor {
    const char* what;
    bool faktura;
    bool prijaty; // a received invoice or a liability
};
const Editor EDITORS[] = {
    {"issued invoice", true, false},
    {"received invoice", true, true},
    {"receivable", false, false},
    {"liability", false, true},
};

class DokladEditorsTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        kwClock::pin(wxDateTime(15, wxDateTime::Jun, 2026, 10, 30, 0));
        Firma firma = model->firma();
        firma.setPlatce(true);
        ASSERT_TRUE(model->setFirma(firma));
        sink->clear();
    }
    void TearDown() override {
        kwClock::unpin();
        PaymentFixture::TearDown();
    }

    // A new document of the editor, opened as the list pages open it.
    static std::unique_ptr<kwDokladDialog> open(const Editor& e) {
        if (e.faktura) return std::make_unique<FakturaDialog>(1, !e.prijaty, nullptr);
        return std::make_unique<ZavpohDialog>(e.prijaty, nullptr);
    }
    static int dokladId(const Editor& e, kwDokladDialog& dialog) {
        return e.faktura ? static_cast<FakturaDialog&>(dialog).fakturaId()
                         : static_cast<ZavpohDialog&>(dialog).zavpohId();
    }

    // A line of one piece at the price without VAT, written through the line dialog's OK;
    // the editor then reads its lines again as after its own line command.
    static void addLine(const Editor& e, kwDokladDialog& editor, double cena, int sazba) {
        const int id = dokladId(e, editor);
        {
            PolozkaDialog line(e.faktura ? id : -1, e.faktura ? -1 : id, nullptr, true, datum());
            findNamed<wxTextCtrl>(line, "popis")->ChangeValue(wxS("Stavební práce"));
            auto* choice = findNamed<wxChoice>(line, "sazba");
            ASSERT_TRUE(choice->SetStringSelection(wxString::Format("%d%%", sazba)));
            findNamed<wxCheckBox>(line, "bezdph")->SetValue(true);
            findNamed<wxTextCtrl>(line, "cenamj")
                ->ChangeValue(wxNumberFormatter::ToString(cena, 2, wxNumberFormatter::Style_None));
            line.calculateValues();
            press(line, wxID_OK);
            ASSERT_EQ(line.GetReturnCode(), wxID_OK);
        }
        editor.updateData();
    }

    // The header OK needs, the partner typed by its name alone.
    static void fillHeader(const Editor& e, kwDokladDialog& editor, const wxString& dphDruh,
                           const wxString& nazev) {
        findNamed<wxTextCtrl>(editor, "bankapokladna")->ChangeValue("POK1");
        findNamed<wxTextCtrl>(editor, "predkontace")->ChangeValue(e.prijaty ? "V001" : "P001");
        findNamed<wxTextCtrl>(editor, "dphdruh")->ChangeValue(dphDruh);
        findNamed<wxTextCtrl>(editor, "nazev")->ChangeValue(nazev);
    }
    // A new received document's editor with its header filled for the VAT kind; id is the
    // document's.
    static std::unique_ptr<kwDokladDialog> openReceived(const Editor& e, const char* druh,
                                                        int& id) {
        std::unique_ptr<kwDokladDialog> editor = open(e);
        id = dokladId(e, *editor);
        fillHeader(e, *editor, druh, wxS("Stavby s.r.o."));
        return editor;
    }

    double celkem(const Editor& e, int id) {
        return e.faktura ? model->getFaktura(id).celkem() : model->getZavPoh(id).celkem();
    }
    double zbyva(const Editor& e, int id) {
        return e.faktura ? model->zbyvaUhraditFaktura(id) : model->zbyvaUhraditZavpoh(id);
    }
    int protistrana(const Editor& e, int id) {
        return e.faktura ? model->getFaktura(id).protistranaid()
                         : model->getZavPoh(id).protistranaid();
    }
    std::unique_ptr<UhradaDialog> payment(const Editor& e, int id) {
        if (e.faktura) return std::make_unique<UhradaDialog>(nullptr, model->getFaktura(id));
        return std::make_unique<UhradaDialog>(nullptr, model->getZavPoh(id));
    }
    kwDenikArray paid(const Editor& e, int id) {
        return e.faktura ? paidFaktura(id) : paidZavPoh(id);
    }
    // What the unpaid-document picker offers to pay on the document; empty when it is not
    // listed.
    static wxString unpaid(const Editor& e, int id) {
        NeuhrazeneDialog picker(nullptr);
        NeuhrazenePage* page = e.faktura ? static_cast<NeuhrazenePage*>(picker.faPage())
                                         : static_cast<NeuhrazenePage*>(picker.zpPage());
        for (long row = 0; row < static_cast<long>(page->rowCount()); ++row)
            if (rowId(e, picker, row) == id)
                return page->getItemText(row, NeuhrazenePage::COLUMN_UHRADIT);
        return wxString();
    }
    static int rowId(const Editor& e, NeuhrazeneDialog& picker, long row) {
        return e.faktura ? picker.faPage()->rows()[row].id() : picker.zpPage()->rows()[row].id();
    }
    // One bank entry of the amount paying the document, as a payment of an earlier day.
    void payEntry(const Editor& e, int id, double castka) {
        kwDenikArray deniky;
        deniky.Add(Denik(-1, wxDateTime(1, wxDateTime::Jun, 2026), wxEmptyString, wxS("Úhrada"),
                         castka, castka, 1.0, wxEmptyString, 1, 4, -1, 1, 1, 0, 2026, 0));
        kwUhradaArray uhrady;
        uhrady.Add(Uhrada(-1, castka, -1, e.faktura ? id : -1, e.faktura ? -1 : id, 2026));
        ASSERT_TRUE(model->addUhradaDenik(deniky, uhrady, "BV"));
    }
    static double dluhy() {
        return kwMajetekZavazky::spocitej(2026).konec(kwMajetekZavazky::DLUHY);
    }
};

} // namespace

// ---- the partner ---------------------------------------------------------------------------

TEST_F(DokladEditorsTest, PartnerTypedByItsNameAloneKeepsItAsItsTradeName) {
    struct Case {
        const char* nazev;
        const char* jmeno; // as typed into "Obchodní jméno"; stored as typed when not empty
    };
    const Case cases[] = {
        {"Stavby Novák s.r.o.", ""},
        {"Novák", "Ing. Jan Novák - stavby"},
    };
    int n = 0;
    for (const Editor& e : EDITORS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(wxString::Format("%s, %s", e.what, c.nazev).utf8_string());
            std::unique_ptr<kwDokladDialog> editor = open(e);
            const int id = dokladId(e, *editor);
            addLine(e, *editor, 1000.0, 21);
            // Each document a partner of its own, new to the address book.
            const wxString nazev = wxString::Format("%s %d", wxString::FromUTF8(c.nazev), ++n);
            fillHeader(e, *editor, e.prijaty ? "R40,41" : "R1,2", nazev);
            findNamed<wxTextCtrl>(*editor, "jmeno")->ChangeValue(wxString::FromUTF8(c.jmeno));
            press(*editor, wxID_OK);
            ASSERT_EQ(editor->GetReturnCode(), wxID_OK);

            const Kontakt k = model->getKontakt(protistrana(e, id));
            EXPECT_EQ(k.nazev(), nazev);
            const wxString jmeno = *c.jmeno ? wxString::FromUTF8(c.jmeno) : nazev;
            EXPECT_EQ(k.jmeno(), jmeno);
            // The invoice lists show the trade name in their partner column.
            if (e.faktura) {
                const kwFakturaViewArray rows = model->neuhrazeneFakturyView();
                wxString listed = "(not listed)";
                for (size_t i = 0; i < rows.GetCount(); ++i)
                    if (rows[i].id() == id) listed = rows[i].protistrana();
                EXPECT_EQ(listed, jmeno);
            }
        }
    }
}

// ---- what the partner is owed --------------------------------------------------------------

// The document keeps the lines' total with their VAT, as every open sums it again; what the
// supplier is owed leaves out the VAT the firm declares itself, before and after the payment
// and after each open of the firm file.
TEST_F(DokladEditorsTest, ReceivedDocumentWhoseVatTheFirmDeclaresOwesTheSupplierTheBaseAlone) {
    struct Case {
        const char* druh;
        double owed;    // of a line of 10 000 at 21 %
        size_t entries; // the payment's journal entries: the base, and a VAT share
    };
    const Case cases[] = {
        // Reverse charge: the firm declares the VAT, the supplier never sees it.
        {"R10,11-4", 10000.0, 1},
        {"R10,11,43,44-4", 10000.0, 1},
        // Acquisition of goods from another member state, and imports: the same.
        {"R3,4,43,44", 10000.0, 1},
        {"R7,8,42", 10000.0, 1},
        // An ordinary domestic supply: the supplier charges the VAT.
        {"R40,41", 12100.0, 2},
    };
    for (const Editor& e : EDITORS) {
        if (!e.prijaty) continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(wxString::Format("%s, %s", e.what, c.druh).utf8_string());
            const double dluhyPred = dluhy();
            std::unique_ptr<kwDokladDialog> editor = open(e);
            const int id = dokladId(e, *editor);
            addLine(e, *editor, 10000.0, 21);
            fillHeader(e, *editor, c.druh, wxS("Stavby s.r.o."));
            press(*editor, wxID_OK);
            ASSERT_EQ(editor->GetReturnCode(), wxID_OK);
            editor.reset();
            // The VAT stays on the lines for the VAT return, and in the document's total.
            EXPECT_DOUBLE_EQ(e.faktura ? model->dphFaktury(id) : model->dphZavPoh(id), 2100.0);
            EXPECT_DOUBLE_EQ(celkem(e, id), 12100.0);

            reopen();
            EXPECT_DOUBLE_EQ(celkem(e, id), 12100.0);
            EXPECT_DOUBLE_EQ(zbyva(e, id), c.owed);
            EXPECT_DOUBLE_EQ(dluhy() - dluhyPred, c.owed);
            EXPECT_EQ(unpaid(e, id), kwutils::czechAmount(c.owed));

            std::unique_ptr<UhradaDialog> dialog = payment(e, id);
            EXPECT_DOUBLE_EQ(dialog->zbyva(), c.owed);
            EXPECT_DOUBLE_EQ(shown(*dialog, ID_UH_CASTKA), c.owed);
            press(*dialog, wxID_OK);
            ASSERT_EQ(dialog->GetReturnCode(), wxID_OK);
            dialog.reset();

            reopen();
            EXPECT_DOUBLE_EQ(celkem(e, id), 12100.0);
            EXPECT_DOUBLE_EQ(zbyva(e, id), 0.0);
            EXPECT_TRUE(e.faktura ? model->isFakturaUhrazena(id) : model->isZavpohUhrazena(id));
            EXPECT_EQ(unpaid(e, id), "");
            EXPECT_DOUBLE_EQ(dluhy(), dluhyPred);
            const kwDenikArray entries = paid(e, id);
            ASSERT_EQ(entries.GetCount(), c.entries);
            EXPECT_DOUBLE_EQ(entries[0].castka(), 10000.0);
            if (c.entries == 2) {
                EXPECT_DOUBLE_EQ(entries[1].castka(), 2100.0);
            }
        }
    }
}

// The "Celkem" row shows what the supplier is owed as the kind is typed; the document stores
// the lines' total whatever the kind.
TEST_F(DokladEditorsTest, EditorShowsWhatIsOwedAsTheKindChanges) {
    struct Case {
        const char* druh;
        const char* celkem;
        const char* zmena; // the kind typed over it afterwards
        const char* celkemPoZmene;
    };
    const Case cases[] = {
        {"R40,41", "12_100,00", "R10,11-4", "10_000,00"},
        {"R10,11-4", "10_000,00", "R40,41", "12_100,00"},
        // A kind that names nothing yet is no reverse charge.
        {"R10,11-4", "10_000,00", "R10", "12_100,00"},
    };
    for (const Editor& e : EDITORS) {
        if (!e.prijaty) continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(wxString::Format("%s, %s", e.what, c.druh).utf8_string());
            int id = -1;
            std::unique_ptr<kwDokladDialog> editor = openReceived(e, c.druh, id);
            addLine(e, *editor, 10000.0, 21);
            auto* shownCelkem = findNamed<wxStaticText>(*editor, "celkem");
            EXPECT_EQ(shownCelkem->GetLabel(), grouped(c.celkem));
            // Typed as the user types: the field tells of each change.
            findNamed<wxTextCtrl>(*editor, "dphdruh")->SetValue(c.zmena);
            EXPECT_EQ(shownCelkem->GetLabel(), grouped(c.celkemPoZmene));
            if (wxString(c.zmena) == "R10") continue;
            press(*editor, wxID_OK);
            ASSERT_EQ(editor->GetReturnCode(), wxID_OK);
            EXPECT_DOUBLE_EQ(celkem(e, id), 12100.0);
            EXPECT_EQ(kwutils::czechAmount(zbyva(e, id)), grouped(c.celkemPoZmene));
        }
    }
}

// Documents of a kind whose VAT the firm declares itself, as stored files hold them: the
// total with the VAT, unpaid or paid in full with the VAT as a base and a VAT entry; or the
// total without it, paid the base. Each open sums the total from the lines again; the
// supplier is owed the base, and a payment of either amount settles the document.
TEST_F(DokladEditorsTest, StoredDocumentsOfSelfDeclaredVatAreOwedAndPaidByOneRule) {
    struct Case {
        const char* what;
        double celkem;              // as stored
        std::vector<double> uhrady; // the entries that paid it
        bool pay;                   // paid now through the payment dialog's proposal
    };
    const Case cases[] = {
        {"total with VAT, unpaid", 12100.0, {}, true},
        {"total with VAT, paid with the VAT", 12100.0, {10000.0, 2100.0}, false},
        {"total without VAT, paid the base", 10000.0, {10000.0}, false},
    };
    const int druh = model->getDphDruhIdByZkratka("R10,11,43,44-4");
    for (const Editor& e : EDITORS) {
        if (!e.prijaty) continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(wxString::Format("%s, %s", e.what, c.what).utf8_string());
            const double dluhyPred = dluhy();
            const Doklad d{wxString::Format("RC-%d", model->getLastId("faktura") * 10 +
                                                         model->getLastId("zavpoh")),
                           c.celkem, true, PREVODEM};
            const int id = e.faktura ? addFaktura(d, false) : addZavPoh(d, true);
            PaymentFixture::addLine(e.faktura ? id : -1, e.faktura ? -1 : id, 2100.0, 12100.0);
            ASSERT_TRUE(model->tryExecuteUpdate(
                wxString::Format("UPDATE %s SET dphdruhid=%d WHERE id=%d",
                                 e.faktura ? "faktura" : "zavpoh", druh, id)));
            for (double castka : c.uhrady)
                payEntry(e, id, castka);

            reopen();
            EXPECT_DOUBLE_EQ(celkem(e, id), 12100.0);
            if (c.pay) {
                EXPECT_DOUBLE_EQ(zbyva(e, id), 10000.0);
                EXPECT_EQ(unpaid(e, id), kwutils::czechAmount(10000.0));
                std::unique_ptr<UhradaDialog> dialog = payment(e, id);
                EXPECT_DOUBLE_EQ(shown(*dialog, ID_UH_CASTKA), 10000.0);
                press(*dialog, wxID_OK);
                ASSERT_EQ(dialog->GetReturnCode(), wxID_OK);
                dialog.reset();
                // One entry of the base: the supplier charged no VAT.
                const kwDenikArray entries = paid(e, id);
                ASSERT_EQ(entries.GetCount(), 1u);
                EXPECT_DOUBLE_EQ(entries[0].castka(), 10000.0);
                reopen();
            }
            EXPECT_DOUBLE_EQ(zbyva(e, id), 0.0);
            EXPECT_TRUE(e.faktura ? model->isFakturaUhrazena(id) : model->isZavpohUhrazena(id));
            EXPECT_EQ(unpaid(e, id), "");
            EXPECT_DOUBLE_EQ(dluhy(), dluhyPred);
            // Nothing is left to pay, nor overpaid.
            std::unique_ptr<UhradaDialog> again = payment(e, id);
            EXPECT_DOUBLE_EQ(again->zbyva(), 0.0);
            wxTEST_DIALOG(press(*again, wxID_OK),
                          ExpectMessage(wxString::Format(wxS("Doklad %s je již uhrazen"), d.cislo),
                                        wxS("Informace"), wxOK | wxICON_EXCLAMATION));
        }
    }
}

// "Zaokrouhlit" makes what the supplier is owed a whole crown; where the firm declares the
// VAT, the rounding is priced without it and bears it as the lines do.
TEST_F(DokladEditorsTest, RoundingMakesWhatIsOwedAWholeCrown) {
    struct Case {
        const char* druh;
        const char* shown; // "Celkem" after the rounding
        double owed;
        double celkem; // stored
    };
    const Case cases[] = {
        // 10 000,40 owed: 0,60 more, with its VAT of 0,126 declared by the firm.
        {"R10,11,43,44-4", "10_001,00", 10001.0, 10001.0 * 1.21},
        {"R3,4,43,44", "10_001,00", 10001.0, 10001.0 * 1.21},
        // 12 100,484 owed: 0,516 more, VAT included.
        {"R40,41", "12_101,00", 12101.0, 12101.0},
    };
    for (const Editor& e : EDITORS) {
        if (!e.prijaty) continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(wxString::Format("%s, %s", e.what, c.druh).utf8_string());
            int id = -1;
            std::unique_ptr<kwDokladDialog> editor = openReceived(e, c.druh, id);
            choose(*editor, "uhrada", wxS("Převodem"));
            findNamed<wxTextCtrl>(*editor, "bankapokladna")->ChangeValue("BU1");
            addLine(e, *editor, 10000.40, 21);
            press(*editor, ID_DOKLAD_ZAOKROUHLIT);
            EXPECT_EQ(findNamed<wxStaticText>(*editor, "celkem")->GetLabel(), grouped(c.shown));
            press(*editor, wxID_OK);
            ASSERT_EQ(editor->GetReturnCode(), wxID_OK);
            editor.reset();
            reopen();
            EXPECT_NEAR(celkem(e, id), c.celkem, 1e-9);
            EXPECT_NEAR(zbyva(e, id), c.owed, 1e-9);
        }
    }
}
