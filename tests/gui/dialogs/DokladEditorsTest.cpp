// What the invoice editor and the receivable/liability editor store alike: the partner's
// trade name, which documents print and list, and the amount the partner is owed, which the
// document's lists, the payment dialog and the year-end debts of the asset and liability
// overview take from the document.
#include "gui/dialogs/PaymentFixture.h"

#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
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
        // Acquisition of goods from another member state: the same.
        {"R3,4,43,44", 10000.0, 1},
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
            // The VAT stays on the lines for the VAT return.
            EXPECT_DOUBLE_EQ(e.faktura ? model->dphFaktury(id) : model->dphZavPoh(id), 2100.0);

            EXPECT_DOUBLE_EQ(zbyva(e, id), c.owed);
            EXPECT_DOUBLE_EQ(dluhy() - dluhyPred, c.owed);

            std::unique_ptr<UhradaDialog> dialog = payment(e, id);
            EXPECT_DOUBLE_EQ(dialog->zbyva(), c.owed);
            EXPECT_DOUBLE_EQ(shown(*dialog, ID_UH_CASTKA), c.owed);
            press(*dialog, wxID_OK);
            ASSERT_EQ(dialog->GetReturnCode(), wxID_OK);
            const kwDenikArray entries = paid(e, id);
            ASSERT_EQ(entries.GetCount(), c.entries);
            EXPECT_DOUBLE_EQ(entries[0].castka(), 10000.0);
            if (c.entries == 2) {
                EXPECT_DOUBLE_EQ(entries[1].castka(), 2100.0);
            }
            EXPECT_DOUBLE_EQ(zbyva(e, id), 0.0);
            EXPECT_DOUBLE_EQ(dluhy(), dluhyPred);
        }
    }
}

TEST_F(DokladEditorsTest, EditorShowsTheTotalThatItStoresAsTheKindChanges) {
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
            std::unique_ptr<kwDokladDialog> editor = open(e);
            const int id = dokladId(e, *editor);
            fillHeader(e, *editor, c.druh, wxS("Stavby s.r.o."));
            addLine(e, *editor, 10000.0, 21);
            auto* celkem = findNamed<wxStaticText>(*editor, "celkem");
            EXPECT_EQ(celkem->GetLabel(), grouped(c.celkem));
            // Typed as the user types: the field tells of each change.
            findNamed<wxTextCtrl>(*editor, "dphdruh")->SetValue(c.zmena);
            EXPECT_EQ(celkem->GetLabel(), grouped(c.celkemPoZmene));
            if (wxString(c.zmena) == "R10") continue;
            press(*editor, wxID_OK);
            ASSERT_EQ(editor->GetReturnCode(), wxID_OK);
            const double stored =
                e.faktura ? model->getFaktura(id).celkem() : model->getZavPoh(id).celkem();
            EXPECT_EQ(kwutils::czechAmount(stored), grouped(c.celkemPoZmene));
        }
    }
}
