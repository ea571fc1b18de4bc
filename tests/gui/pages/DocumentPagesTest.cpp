// The issued-invoice, received-invoice, receivable and liability pages: amounts to pay,
// colours of unpaid documents, the pay and payments tools and the record commands.
#include "gui/pages/ListPageFixture.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/SetupDialogsSupport.h"
#include "gui/dialogs/UhradyDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
#include "gui/filters/VydanaFilter.h"
#include "gui/pages/PohledavkaPage.h"
#include "gui/pages/PrijataPage.h"
#include "gui/pages/VydanaPage.h"
#include "gui/pages/ZavazekPage.h"

#include <wx/choicdlg.h>

#include <functional>

namespace {

// Declared ahead because DocumentKind's open member takes a pointer to this fixture.
class DocumentPagesTest;

// The ids and texts a test needs of one document page.
struct DocumentKind {
    // Used only to label SCOPED_TRACE output and to prefix document numbers.
    const char* name;
    // Opens the kind's page through the fixture, together with its change code.
    std::function<kwListPage*(DocumentPagesTest*)> open;
    // True for the two invoice pages, false for receivables and liabilities. It decides which
    // helper adds the document and which column of the payment links to it.
    bool faktura;
    bool second; // received invoice or liability
    int changeCode;
    // Command ids of the page, used with command() and enabled().
    int add, edit, copy, del, pay, payments;
    // Format of the delete question; its two %s take the description first and then the number.
    const wchar_t* otazka;
};

class DocumentPagesTest : public ListPageFixture {
protected:
    static std::vector<DocumentKind> kinds() {
        // Listed in the order issued invoice, received invoice, receivable, liability. In this
        // list faktura is true for the first two, and second is true for the second and fourth.
        return {
            {"vydana",
             [](DocumentPagesTest* f) { return f->open<VydanaPage>(CHANGE_FAKTURY_VYDANE); }, true,
             false, CHANGE_FAKTURY_VYDANE, ID_VYDANAPAGE_ADD, ID_VYDANAPAGE_EDIT,
             ID_VYDANAPAGE_COPY, ID_VYDANAPAGE_DELETE, ID_VYDANAPAGE_PAY, ID_VYDANAPAGE_PAYMENTS,
             L"Opravdu smazat fakturu\n%s\n%s?"},
            {"prijata",
             [](DocumentPagesTest* f) { return f->open<PrijataPage>(CHANGE_FAKTURY_PRIJATE); },
             true, true, CHANGE_FAKTURY_PRIJATE, ID_PRIJATAPAGE_ADD, ID_PRIJATAPAGE_EDIT,
             ID_PRIJATAPAGE_COPY, ID_PRIJATAPAGE_DELETE, ID_PRIJATAPAGE_PAY,
             ID_PRIJATAPAGE_PAYMENTS, L"Opravdu smazat fakturu\n%s\n%s?"},
            {"pohledavka",
             [](DocumentPagesTest* f) { return f->open<PohledavkaPage>(CHANGE_POHLEDAVKY); }, false,
             false, CHANGE_POHLEDAVKY, ID_POHLEDAVKAPAGE_ADD, ID_POHLEDAVKAPAGE_EDIT,
             ID_POHLEDAVKAPAGE_COPY, ID_POHLEDAVKAPAGE_DELETE, ID_POHLEDAVKAPAGE_PAY,
             ID_POHLEDAVKAPAGE_PAYMENTS, L"Opravdu smazat pohledávku\n%s\n%s?"},
            {"zavazek", [](DocumentPagesTest* f) { return f->open<ZavazekPage>(CHANGE_ZAVAZKY); },
             false, true, CHANGE_ZAVAZKY, ID_ZAVAZEKPAGE_ADD, ID_ZAVAZEKPAGE_EDIT,
             ID_ZAVAZEKPAGE_COPY, ID_ZAVAZEKPAGE_DELETE, ID_ZAVAZEKPAGE_PAY,
             ID_ZAVAZEKPAGE_PAYMENTS, L"Opravdu smazat závazek\n%s\n%s?"},
        };
    }

    int addDoklad(const DocumentKind& kind, const wxString& cislo, double celkem,
                  const wxDateTime& vystaveni) {
        Doklad d{cislo, celkem};
        d.vystaveni = vystaveni;
        // For invoices the last argument is "issued", so it is the opposite of second. For the
        // others it is passed second as is.
        return kind.faktura ? addFaktura(d, !kind.second) : addZavPoh(d, kind.second);
    }
    // A payment of the document through a bank entry.
    void pay(const DocumentKind& kind, int id, double castka) {
        // The bank entry's direction flag is the opposite of second. Its amount is the whole
        // payment.
        const int denik = addDenik("BP" + wxString::Format("%d", id), wxS("Úhrada"), castka,
                                   !kind.second, -1, 1, wxDateTime(12, wxDateTime::Jun, 2026), 1);
        // The payment links through exactly one of its two id columns, the invoice one or the
        // other, and puts -1 in the unused one.
        ASSERT_TRUE(model->addUhrada(Uhrada(model->getLastId("uhrada"), castka, denik,
                                            kind.faktura ? id : -1, kind.faktura ? -1 : id, 2026)));
        // Empties sink after each payment, as the tests do before opening a page.
        sink->clear();
    }
    static long rowOf(kwListPage* page, const wxString& cislo) {
        // Linear search of column 0; returns -1 when no row has that number.
        for (long r = 0; r < static_cast<long>(page->rowCount()); ++r)
            if (page->getItemText(r, 0) == cislo) return r;
        return -1;
    }
    // Gives "default" when the row has no attribute, "red", "green" for RGB 64, 157, 64, or else
    // the colour's string.
    static wxString colour(kwListPage* page, const wxString& cislo) {
        const wxListItemAttr* attr = page->getItemAttr(rowOf(page, cislo));
        if (!attr) return "default";
        if (attr->GetTextColour() == *wxRED) return "red";
        if (attr->GetTextColour() == wxColour(64, 157, 64)) return "green";
        return attr->GetTextColour().GetAsString();
    }
};

// Paid within half a haléř and overpaid documents count as paid: default colours, nothing to
// pay, no pay tool; the others are green until due and red from the due date on.
TEST_F(DocumentPagesTest, OnePaidTestDrivesColourAmountAndPayTool) {
    for (const DocumentKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // A (1000, 10 June) is paid 400: 600 is left, green on 15 June and red on 24 June. B (500,
        // 1 June) is unpaid and already red. C (300) is paid 299.996: the 0.004 left is under half
        // a haléř, so it counts as paid. D (200) is paid 250 and shows -50,00.
        const int due24 = addDoklad(kind, wxString(kind.name) + "-A", 1000,
                                    wxDateTime(10, wxDateTime::Jun, 2026));
        addDoklad(kind, wxString(kind.name) + "-B", 500, wxDateTime(1, wxDateTime::Jun, 2026));
        const int almost =
            addDoklad(kind, wxString(kind.name) + "-C", 300, wxDateTime(1, wxDateTime::May, 2026));
        const int over =
            addDoklad(kind, wxString(kind.name) + "-D", 200, wxDateTime(1, wxDateTime::May, 2026));
        pay(kind, almost, 299.996);
        pay(kind, over, 250);
        pay(kind, due24, 400);
        kwListPage* page = kind.open(this);
        ASSERT_EQ(page->rowCount(), 4u);
        EXPECT_EQ(colour(page, wxString(kind.name) + "-A"), "green");
        EXPECT_EQ(colour(page, wxString(kind.name) + "-B"), "red");
        EXPECT_EQ(colour(page, wxString(kind.name) + "-C"), "default");
        EXPECT_EQ(colour(page, wxString(kind.name) + "-D"), "default");
        EXPECT_EQ(page->getItemText(rowOf(page, wxString(kind.name) + "-A"), 6), "600,00");
        EXPECT_EQ(page->getItemText(rowOf(page, wxString(kind.name) + "-C"), 6), "0,00");
        EXPECT_EQ(page->getItemText(rowOf(page, wxString(kind.name) + "-D"), 6), "-50,00");
        // Column 5 keeps the total even when the document is overpaid.
        EXPECT_EQ(page->getItemText(rowOf(page, wxString(kind.name) + "-D"), 5), "200,00");

        // A reload selects the first row.
        EXPECT_EQ(page->selectedRow(), 0);
        select(page, rowOf(page, wxString(kind.name) + "-C"));
        // C counts as paid, so paying is disabled. Viewing its payments is enabled because one
        // exists.
        EXPECT_FALSE(enabled(page, kind.pay));
        EXPECT_TRUE(enabled(page, kind.payments));
        EXPECT_TRUE(enabled(page, kind.edit));
        std::vector<wxString> menu = menuEntries(page);
        EXPECT_EQ(std::count(menu.begin(), menu.end(), wxS("Zobrazit úhrady")), 1);
        // New, -, edit, copy, delete, -, payments, -, print (and e-mail for issued invoices).
        EXPECT_EQ(menu.size(), kind.faktura && !kind.second ? 10u : 9u);
        select(page, rowOf(page, wxString(kind.name) + "-B"));
        EXPECT_TRUE(enabled(page, kind.pay));
        // B has no payments, so viewing payments is disabled.
        EXPECT_FALSE(enabled(page, kind.payments));
        // The application date moves: what was green is due.
        kwSettings::instance()->setDatum(wxDateTime(24, wxDateTime::Jun, 2026));
        // Moving the date changes A's colour with no reload of the page.
        EXPECT_EQ(colour(page, wxString(kind.name) + "-A"), "red");
        // Restores 15 June so the next kind starts from the same date.
        kwSettings::instance()->setDatum(wxDateTime(15, wxDateTime::Jun, 2026));
    }
}

// A received document whose VAT the firm declares itself keeps its total with the VAT but
// owes the supplier the base: paid that, or paid with the VAT, it is paid and nothing is left
// to pay; the list, its colours, its pay tool and its export agree after an open of the file.
TEST_F(DocumentPagesTest, ToPayColumnFollowsWhatTheSupplierIsOwed) {
    struct Case {
        const char* cislo;
        double uhrazeno;
        const char* uhradit; // the column
        const char* csv;     // the export's cell
        const char* colour;
    };
    // The total is 1210, of which 210 is VAT, and 1000 is owed. Paying 1000 or 1210 leaves 0.
    // Paying 1100 leaves 1000 − 1100 = −100. Paying 600 leaves 400.
    const Case cases[] = {
        {"RC-A", 0.0, "1_000,00", "1000,00", "red"},
        {"RC-B", 1000.0, "0,00", "0,00", "default"},
        {"RC-C", 1210.0, "0,00", "0,00", "default"},
        {"RC-D", 1100.0, "-100,00", "-100,00", "default"},
        {"RC-E", 600.0, "400,00", "400,00", "red"},
    };
    // The VAT type is looked up by code. The UPDATE below then stores it on each document directly
    // in SQL.
    const int druh = model->getDphDruhIdByZkratka("R10,11,43,44-4");
    for (const DocumentKind& kind : kinds()) {
        // Only the received invoice and the liability take part.
        if (!kind.second) continue;
        SCOPED_TRACE(kind.name);
        for (const Case& c : cases) {
            const int id = addDoklad(kind, c.cislo, 1210.0, wxDateTime(1, wxDateTime::May, 2026));
            addLine(kind.faktura ? id : -1, kind.faktura ? -1 : id, 210.0, 1210.0);
            ASSERT_TRUE(model->tryExecuteUpdate(
                wxString::Format("UPDATE %s SET dphdruhid=%d WHERE id=%d",
                                 kind.faktura ? "faktura" : "zavpoh", druh, id)));
            if (c.uhrazeno > 0.0) pay(kind, id, c.uhrazeno);
        }
        // Reopening makes the page read the rows afresh from the file.
        reopen();
        kwListPage* page = kind.open(this);
        ASSERT_EQ(page->rowCount(), std::size(cases));
        // The cast follows kind.faktura, because only these two page types are opened here.
        const wxString csv = kind.faktura ? static_cast<PrijataPage*>(page)->csv()
                                          : static_cast<ZavazekPage*>(page)->csv();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.cislo);
            const long row = rowOf(page, c.cislo);
            EXPECT_EQ(page->getItemText(row, 5), grouped("1_210,00"));
            EXPECT_EQ(page->getItemText(row, 6), grouped(c.uhradit));
            EXPECT_EQ(colour(page, c.cislo), c.colour);
            select(page, row);
            // The pay tool is enabled exactly when the row is coloured.
            EXPECT_EQ(enabled(page, kind.pay), wxString(c.colour) != "default");
            // In the export the amounts are ungrouped. The to-pay cell sits between the total and
            // the currency.
            EXPECT_TRUE(csv.Contains(wxString::Format(wxS("\"1210,00\",\"%s\",Kč"), c.csv))) << csv;
        }
        // Both tables are emptied so the next kind starts without the RC numbers and their bank
        // entries.
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM denik"));
        ASSERT_TRUE(model->tryExecuteUpdate(
            wxString::Format("DELETE FROM %s", kind.faktura ? "faktura" : "zavpoh")));
    }
}

// Answers the invoice-type choice: it checks the title, cancels for a negative typ and otherwise
// selects that index.
class ChooseTyp : public wxExpectModalBase<wxSingleChoiceDialog, ChooseTyp> {
public:
    explicit ChooseTyp(int typ) : m_typ(typ) {}

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), wxS("Typ faktury"));
        if (m_typ < 0) return wxID_CANCEL;
        dialog->SetSelection(m_typ);
        return wxID_OK;
    }

private:
    int m_typ;
};

TEST_F(DocumentPagesTest, NewInvoiceAsksForTheTypeFirst) {
    auto* vydana = open<VydanaPage>(CHANGE_FAKTURY_VYDANE);
    // Cancelling the type choice opens no invoice dialog.
    wxTEST_DIALOG(command(vydana, ID_VYDANAPAGE_ADD), ChooseTyp(-1));
    const int id = model->getLastId("faktura");
    // Choice index 1 leads to a record already stored with typid 2 while the dialog is open. After
    // Cancel that record is gone.
    wxTEST_DIALOG(command(vydana, ID_VYDANAPAGE_ADD), ChooseTyp(1),
                  setup::Answer<FakturaDialog>(wxID_CANCEL, [vydana, this, id](FakturaDialog& d) {
                      EXPECT_EQ(d.GetParent(), vydana);
                      const Faktura stored = model->getFaktura(id);
                      EXPECT_EQ(stored.typid(), 2);
                      EXPECT_TRUE(stored.vydana());
                  }));
    EXPECT_FALSE(model->getFaktura(id).isValid());

    auto* prijata = open<PrijataPage>(CHANGE_FAKTURY_PRIJATE);
    // The id freed by the cancelled issued invoice is used again. The received invoice stored
    // there is not marked issued.
    wxTEST_DIALOG(command(prijata, ID_PRIJATAPAGE_ADD), ChooseTyp(0),
                  setup::Answer<FakturaDialog>(wxID_CANCEL, [this, id](FakturaDialog&) {
                      EXPECT_FALSE(model->getFaktura(id).vydana());
                  }));
}

TEST_F(DocumentPagesTest, RecordCommandsOpenTheirDialogsAndTheListFollows) {
    for (const DocumentKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // The number contains an apostrophe; it has to come through the list and the delete
        // question unchanged.
        const wxString cislo = wxString(kind.name) + "'1";
        addDoklad(kind, cislo, 1000, wxDateTime(10, wxDateTime::Jun, 2026));
        kwListPage* page = kind.open(this);
        select(page, 0);
        // For invoices, ADD goes through the type choice, which NewInvoiceAsksForTheTypeFirst
        // covers, so here only edit and copy run.
        if (kind.faktura) {
            wxTEST_DIALOG(command(page, kind.edit),
                          setup::Answer<FakturaDialog>(wxID_CANCEL, [page](FakturaDialog& d) {
                              EXPECT_EQ(d.GetParent(), page);
                          }));
            wxTEST_DIALOG(command(page, kind.copy), setup::Answer<FakturaDialog>(wxID_CANCEL));
        } else {
            wxTEST_DIALOG(command(page, kind.add), setup::Answer<ZavpohDialog>(wxID_CANCEL));
            wxTEST_DIALOG(command(page, kind.edit), setup::Answer<ZavpohDialog>(wxID_CANCEL));
            wxTEST_DIALOG(command(page, kind.copy), setup::Answer<ZavpohDialog>(wxID_CANCEL));
        }
        deliver(page);
        // The cancelled copy added no row, so the list still holds only the one document.
        EXPECT_EQ(column(page, 0), std::vector<wxString>{cislo});

        // Paying stores a payment; the page shows what is left.
        wxTEST_DIALOG(command(page, kind.pay),
                      setup::Answer<UhradaDialog>(
                          wxID_OK, [](UhradaDialog& d) { type(d, ID_UH_CASTKA, 250); }));
        deliver(page);
        // 1000 − 250 = 750 left to pay.
        EXPECT_EQ(page->getItemText(0, 6), "750,00");
        EXPECT_TRUE(enabled(page, kind.payments));
        wxTEST_DIALOG(command(page, kind.payments),
                      wxExpectDismissableModal<UhradyDialog>(wxID_OK));

        // The descriptions the fixture's helpers give each kind of document.
        const wxString popis = kind.faktura ? wxS("Oprava střechy") : wxS("Nájem");
        wxTEST_DIALOG(command(page, kind.del),
                      ExpectMessage(wxString::Format(wxString(kind.otazka), popis, cislo),
                                    wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION, wxID_OK));
        deliver(page);
        EXPECT_EQ(page->rowCount(), 0u);
        // With no row selected after the delete, the commands that need a record are disabled.
        EXPECT_FALSE(enabled(page, kind.edit));
        EXPECT_FALSE(enabled(page, kind.pay));
        EXPECT_FALSE(enabled(page, kind.payments));
    }
}

TEST_F(DocumentPagesTest, FilterOnTheAmountToPayUsesThePlainDifference) {
    addFaktura({"FV1", 1000}, true);
    addFaktura({"FV2", 500}, true);
    auto* vydana = open<VydanaPage>(CHANGE_FAKTURY_VYDANE);
    wxTEST_DIALOG(command(vydana, ID_VYDANAPAGE_FILTER),
                  setup::Answer<VydanaFilter>(wxID_OK, [](VydanaFilter& d) {
                      // Column 6 is the amount to pay, with action index 4 and value 0. Column 0
                      // matches "fv2" in lower case against FV2, which drops FV1 even though FV1
                      // is also unpaid.
                      d.actionChoice(6)->SetSelection(4); // greater than 0
                      d.activeBox(6)->SetValue(true);
                      d.activeBox(0)->SetValue(true);
                      dynamic_cast<wxTextCtrl*>(d.valueControl(0))->ChangeValue("fv2");
                  }));
    EXPECT_EQ(column(vydana, 0), std::vector<wxString>{"FV2"});
    EXPECT_EQ(header(vydana, 0), "Doklad*");
    // Headers of filtered columns get an asterisk; column 2 has no filter and keeps its plain
    // name.
    EXPECT_EQ(header(vydana, 6), "Uhradit*");
    EXPECT_EQ(header(vydana, 2), wxS("Odběratel"));
}

} // namespace
