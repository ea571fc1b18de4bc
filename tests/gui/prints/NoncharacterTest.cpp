// The Unicode noncharacters on a real firm file: the text fields of the invoice and item
// editors refuse them as they refuse a control character, and a text stored with one before
// (from an older file or another tool) prints with a blank in its place, the rest of its text
// and of its page after it, where cairo would have drawn nothing more of the page.
#include "gui/prints/DokladPrintFixture.h"

#include "gui/AmountEntry.h"
#include "gui/TextEntry.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/prints/FakturaPlatcePrint.h"
#include "gui/prints/SimpleDenikPrint.h"

#include <wx/textctrl.h>

#include <string>

namespace {

// A noncharacter from each kind: the block inside the Arabic forms, the last two of the
// first plane and of the planes above it.
struct Noncharacter {
    wxUint32 code;
    const char* name;
};
const Noncharacter NONCHARACTERS[] = {
    {0xFDD0, "U+FDD0"},   {0xFDEF, "U+FDEF"},     {0xFFFE, "U+FFFE"},
    {0x1FFFE, "U+1FFFE"}, {0x10FFFF, "U+10FFFF"},
};

// The text with the character between its two parts.
wxString holding(const wxString& before, wxUint32 code, const wxString& after) {
    wxString text = before;
    text += wxUniChar(code);
    return text + after;
}

// pdftotext's text with every run of blanks one blank, so that a blank in place of the
// character reads the same however pdftotext spaces it.
wxString singleBlanks(wxString text) {
    while (text.Replace("  ", " ") > 0) {
    }
    return text;
}

class NoncharacterTest : public DokladPrintFixture {
protected:
    wxTextCtrl* field(wxWindow& dialog, const char* name) {
        auto* found = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

} // namespace

// Pasted into a one-line or a multi-line text field, or into a number field, of the invoice
// and item editors, the character is refused with the message naming it and nothing is
// pasted; found in a field at OK, it keeps the dialog open.
TEST_F(NoncharacterTest, IsRefusedInTheInvoiceAndItemFields) {
    const Faktura f = faktura(1, true, true);
    ASSERT_TRUE(model->addFaktura(f, false));
    FakturaDialog invoice(1, true, nullptr);
    invoice.Show();
    PolozkaDialog item(1, -1, nullptr, true, f.duzp());
    item.Show();
    struct Field {
        wxWindow* dialog;
        const char* name;
    };
    const Field fields[] = {
        {&invoice, "popis"}, {&invoice, "jmeno"}, {&item, "popis"},
        {&item, "mj"},       {&item, "cenamj"},
    };
    ASSERT_TRUE(field(item, "popis")->IsMultiLine());
    ASSERT_FALSE(field(invoice, "popis")->IsMultiLine());
    for (const Noncharacter& n : NONCHARACTERS) {
        SCOPED_TRACE(n.name);
        const std::string pasted = holding(wxS("Firma"), n.code, wxS(" x")).utf8_string();
        for (const Field& f : fields) {
            SCOPED_TRACE(f.name);
            wxTextCtrl* text = field(*f.dialog, f.name);
            ASSERT_NE(text, nullptr);
            text->ChangeValue("12");
            textentry::putOnClipboard(pasted);
            wxTEST_DIALOG(textentry::paste(text), textentry::refusal(n.name, true));
            EXPECT_EQ(text->GetValue(), "12");
        }
        wxTextCtrl* popis = field(item, "popis");
        popis->ChangeValue(holding(wxS("Montáž"), n.code, wxS(" dveří")));
        wxTEST_DIALOG(amounts::click(item, wxID_OK), textentry::refusal(n.name, false));
        EXPECT_NE(item.GetReturnCode(), wxID_OK) << "the dialog stays open";
        long from = 0;
        long to = 0;
        popis->GetSelection(&from, &to);
        EXPECT_EQ(from, 6);
        EXPECT_EQ(to, 7);
    }
    // A plain text still pastes.
    wxTextCtrl* popis = field(invoice, "popis");
    popis->ChangeValue(wxS("Oprava"));
    textentry::putOnClipboard(" střechy");
    textentry::paste(popis);
    EXPECT_EQ(popis->GetValue(), wxS("Oprava střechy"));
}

// The firm's name, an invoice's counterparty, description and line, and a journal entry
// stored with the character print it as a blank: the invoice as PDF holds the text after it
// and the rest of its page, and so does the journal's book; the firm file keeps its texts as
// they were.
TEST_F(NoncharacterTest, StoredTextPrintsWithABlankInItsPlace) {
    const int prijem = model->getPredkontaceIdByZkratka("P001");
    int id = 1;
    for (const Noncharacter& n : NONCHARACTERS) {
        SCOPED_TRACE(n.name);
        Firma stored = model->firma();
        stored.setNazev(holding(wxS("Stavby"), n.code, wxS(" Novák s.r.o.")));
        ASSERT_TRUE(model->setFirma(stored));
        Kontakt kontakt = model->getKontakt(KONTAKT);
        kontakt.setJmeno(holding(wxS("Odběr"), n.code, wxS(" Alfa & syn s.r.o.")));
        ASSERT_TRUE(model->editKontakt(kontakt));
        Faktura f = faktura(id, true, true);
        f.setPopis(holding(wxS("Stavební"), n.code, wxS(" práce Beta")));
        ASSERT_TRUE(model->addFaktura(f, false));
        // Nine lines and this one make the invoice's total of 1 210,00.
        addPolozky(id, -1, 9);
        ASSERT_TRUE(model->addFaPolozka(
            FaPolozka(100 * id,
                      holding(wxS("Položka"), n.code,
                              wxS(" Gama, viz https://www.pekarna-u-novaku.cz/katalog/rohliky")),
                      "ks", 1.0, 121.0, sazba21, 21.0, 121.0, false, id, -1, -1, false)));
        ASSERT_TRUE(model->addDenik(
            Denik(id, wxDateTime(10, wxDateTime::May, 2026), wxString::Format("PP%04d", id),
                  holding(wxS("Tržba"), n.code, wxS(" za opravu Delta")), 125.0, 0, 1.0, "", 1,
                  prijem, POKLADNA, -1, -1, KONTAKT, 2026, 0)));

        FakturaPlatcePrint invoice(nullptr, f);
        const wxString invoicePdf = writePdf(invoice, wxString::Format("nonchar-faktura-%d", id));
        ASSERT_FALSE(invoicePdf.IsEmpty());
        const wxString page = singleBlanks(pdfText(invoicePdf, 1));
        for (const wxString text :
             {wxS("Stavby Novák s.r.o."), wxS("Odběr Alfa & syn s.r.o."), wxS("Položka Gama,"),
              wxS("CELKEM K ÚHRADĚ: 1 210,00 Kč"), wxS("Rekapitulace DPH:"), wxS("razítko, podpis"),
              wxS("Stránka 1 z 1")})
            EXPECT_TRUE(page.Contains(text)) << text.utf8_string() << "\n" << page.utf8_string();
        // The address is broken over the lines of its column.
        EXPECT_TRUE(pdfWordsJoined(invoicePdf, 1)
                        .Contains(wxS("https://www.pekarna-u-novaku.cz/katalog/rohliky")))
            << page.utf8_string();
        EXPECT_FALSE(page.Contains(wxUniChar(n.code)));
        EXPECT_EQ(singleBlanks(pdfInfoField(invoicePdf, "Author")), wxS("Stavby Novák s.r.o."));

        SimpleDenikPrint journal(nullptr);
        const wxString journalPdf = printTestDir() + wxString::Format("/nonchar-denik-%d.pdf", id);
        ASSERT_TRUE(journal.writePdf(journalPdf, holding(wxS("Deník"), n.code, wxString())));
        const wxString book = singleBlanks(pdfText(journalPdf));
        for (const wxString text : {wxS("Stavby Novák s.r.o."), wxS("Tržba za opravu Delta"),
                                    wxS("Celkem"), wxS("Stránka 1 z 1")})
            EXPECT_TRUE(book.Contains(text)) << text.utf8_string() << "\n" << book.utf8_string();
        EXPECT_FALSE(book.Contains(wxUniChar(n.code)));

        reopen();
        EXPECT_EQ(model->firma().nazev(), stored.nazev());
        EXPECT_EQ(model->getKontakt(KONTAKT).jmeno(), kontakt.jmeno());
        EXPECT_EQ(model->getFaktura(id).popis(), f.popis());
        EXPECT_EQ(model->getDenik(id).popis(),
                  holding(wxS("Tržba"), n.code, wxS(" za opravu Delta")));
        ++id;
    }
}
