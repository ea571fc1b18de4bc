// Rows taller than a page on the document prints, as users make them by pasting a contract's
// or a bank statement's text into a description: the lines that fit stay on the page and the
// rest goes on at the top of the next, every line printed once, none past the bottom margin
// or over the page's footer, and what follows the row (the totals, the signature boxes, the
// next rows) after it. A row that fits a page moves to the next one whole.
#include "gui/prints/DokladPrintFixture.h"

#include "gui/prints/BankovniDokladPrint.h"
#include "gui/prints/FakturaNeplatcePrint.h"
#include "gui/prints/FakturaPlatcePrint.h"
#include "gui/prints/FakturaXmlPrint.h"
#include "gui/prints/InventuraPrint.h"
#include "gui/prints/JizdaPrint.h"
#include "gui/prints/KartaMajetkuPrint.h"
#include "gui/prints/KartaZasobyPrint.h"
#include "gui/prints/NahradaPrint.h"
#include "gui/prints/PokladniDokladPrint.h"
#include "gui/prints/ZavpohPrint.h"
#include "print/DocumentPrintout.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

// What two boxes of a page may share where they meet (mm): a text's lines advance by what the
// font measures, so a block's drawn foot may lie a few tenths past its counted height.
constexpr double TOUCH = 0.5;

// A description of `length` characters in numbered pieces "S01", "S02", … , each followed by
// ordinary prose, with Czech letters and an "&" as people write them.
wxString numberedText(size_t length, int pieces) {
    static const wxArrayString prose = wxSplit(
        wxS("dodávka a montáž podle smlouvy o dílo a jejích dodatků, převzato stavbyvedoucím & "
            "zapsáno do stavebního deníku bez vad a nedodělků na stavbě rodinného domu v Dolních "
            "Břežanech, kde investor potvrdil převzetí díla svým podpisem"),
        ' ');
    wxString out;
    size_t word = 0;
    for (int i = 1; i <= pieces; ++i) {
        if (i > 1) out += " ";
        out += wxString::Format("S%02d", i);
        // Whole words up to the piece's share of the length; the last piece ends the text.
        const size_t end = length * i / pieces;
        do
            out += " " + prose[word++ % prose.size()];
        while (out.length() + 1 + prose[word % prose.size()].length() <= end);
    }
    while (out.length() < length)
        out += " " + prose[word++ % prose.size()];
    out.Truncate(length);
    if (out.Last() == ' ') out.Last() = '.';
    return out;
}

// The piece labels in the text, in order.
std::vector<wxString> labelsIn(const wxString& text) {
    std::vector<wxString> out;
    for (size_t i = 0; i + 2 < text.length(); ++i)
        if (text[i] == 'S' && wxIsdigit(text[i + 1]) && wxIsdigit(text[i + 2]) &&
            (i + 3 == text.length() || !wxIsdigit(text[i + 3])))
            out.push_back(text.Mid(i, 3));
    return out;
}

std::vector<wxString> labels(int pieces) {
    std::vector<wxString> out;
    for (int i = 1; i <= pieces; ++i)
        out.push_back(wxString::Format("S%02d", i));
    return out;
}

wxString describe(const PlacedText& t) {
    return wxString::Format(wxS("„%s“ (str. %d, %.1f–%.1f × %.1f–%.1f mm)"), t.text, t.page, t.left,
                            t.right, t.top, t.bottom);
}

bool overlap(const PlacedText& a, const PlacedText& b) {
    return a.page == b.page && std::min(a.right, b.right) - std::max(a.left, b.left) > TOUCH &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > TOUCH;
}

class TallRowsTest : public DokladPrintFixture {
protected:
    void addPolozka(int id, int fakturaid, int zavpohid, const wxString& popis) {
        ASSERT_TRUE(model->addFaPolozka(FaPolozka(id, popis, "ks", 1.0, 100.0, sazba21, 21.0, 121.0,
                                                  true, fakturaid, zavpohid, -1, false)));
    }
    // An issued invoice with the description as its first line and a short line after it.
    Faktura addFaktura(int id, bool platce, const wxString& popis) {
        const Faktura f = faktura(id, true, platce);
        EXPECT_TRUE(model->addFaktura(f, false));
        addPolozka(100 * id + 1, id, -1, popis);
        addPolozka(100 * id + 2, id, -1, wxS("Doprava na stavbu"));
        return f;
    }
};

} // namespace

// The table over the document prints, each with a description of 60 numbered pieces (about
// 1,500 characters in an invoice's item, whole 2,993 elsewhere, twice as long in a card's or a
// trip's wide text): every piece printed once and in order, on the drawn pages and in the PDF; no
// text past the bottom margin or over "Stránka N z M"; the texts that follow the row after
// it. A row that fits a page is not split but moves whole to the next page.
TEST_F(TallRowsTest, ARowTallerThanAPageGoesOnOnTheNextPage) {
    const wxString full = numberedText(2993, 60);
    ASSERT_EQ(full.length(), 2993u);
    ASSERT_EQ(labelsIn(full), labels(60));
    const wxString half = numberedText(1500, 30);
    const wxString twice = numberedText(6000, 60);

    const Faktura platce = addFaktura(1, true, half);
    const Faktura neplatce = addFaktura(2, false, full);
    const Faktura vejdeSe = addFaktura(3, false, half);
    const Faktura sablonaPlatce = addFaktura(4, true, half);
    const Faktura sablonaNeplatce = addFaktura(5, false, full);
    const ZavPoh pohledavka = zavpoh(1, false, true);
    ASSERT_TRUE(model->addZavPoh(pohledavka, false));
    addPolozka(901, -1, 1, full);
    const Denik hotove(1, wxDateTime(10, wxDateTime::May, 2026), "PP0001", full, 125.0, 0, 1.0, "",
                       1, model->getPredkontaceIdByZkratka("P001"), POKLADNA, -1, -1, KONTAKT, 2026,
                       0);
    ASSERT_TRUE(model->addDenik(hotove));
    const Denik banka(2, wxDateTime(11, wxDateTime::May, 2026), "BV0001", full, 0, 40.5, 25.0, "",
                      2, model->getPredkontaceIdByZkratka("V001"), -1, BANKA_KB, 1, KONTAKT, 2026,
                      0);
    ASSERT_TRUE(model->addDenik(banka));
    ASSERT_TRUE(model->addSklad(Sklad(1, wxS("Hlavní"), wxEmptyString, 0)));
    ASSERT_TRUE(
        model->addZasoba(Zasoba(1, "Z-1", twice, wxEmptyString, 0, "m", 0, 0, 1, 0, false, 0)));
    ASSERT_TRUE(
        model->addZasoba(Zasoba(3, "Z-3", wxS("Kabel"), twice, 0, "m", 0, 0, 1, 0, false, 0)));
    ASSERT_TRUE(model->addZasoba(
        Zasoba(2, "Z-2", wxS("Hřebíky"), wxEmptyString, 0, "kg", 0, 0, 1, 0, false, 0)));
    ASSERT_TRUE(
        model->addInventura(Inventura(1, wxDateTime(5, wxDateTime::Mar, 2026, 14, 30), "IV-1",
                                      wxS("Roční inventura"), wxS("Eva Malá"), 1, 2026)));
    ASSERT_TRUE(model->addIvPolozka(IvPolozka(1, 12, 11.5, 1, 1)));
    ASSERT_TRUE(model->addIvPolozka(IvPolozka(2, 3, 3, 2, 1)));
    const int skoda = model->getLastId("vozidlo");
    ASSERT_TRUE(model->addVozidlo(Vozidlo(skoda, wxS("Škoda"), "1A2 3456", 1, 6.5, true, 1)));
    const int ridic = model->getLastId("ridic");
    ASSERT_TRUE(model->addRidic(Ridic(ridic, wxS("Petr Rychlý"))));
    const Jizda jizda(1, wxDateTime(2, wxDateTime::Mar, 2026, 8),
                      wxDateTime(3, wxDateTime::Mar, 2026, 10), 1000, 1123, wxS("Praha - Brno"),
                      twice, skoda, ridic);
    ASSERT_TRUE(model->addJizda(jizda));
    const wxDateTime porizen(1, wxDateTime::May, 2024);
    ASSERT_TRUE(model->addMajetek(
        Majetek(1, "10", "Stroj", twice, porizen, false, porizen, 300000, 1, 1, 2)));

    const struct Case {
        const char* name;
        std::function<std::unique_ptr<DocumentPrint>()> make;
        int pieces;
        // The texts that follow the row, after it.
        std::vector<wxString> after;
        // The row fits a page: it stands whole on one page.
        bool whole = false;
        // The invoice is laid out by a template, whose bottom margin counts in the
        // document's own millimetres.
        bool byTemplate = false;
    } cases[] = {
        {"faktura-platce",
         [&] { return std::make_unique<FakturaPlatcePrint>(nullptr, platce); },
         30,
         {wxS("Doprava na stavbu"), wxS("CELKEM K ÚHRADĚ"), wxS("Rekapitulace DPH:"),
          wxS("razítko, podpis")}},
        {"faktura-neplatce",
         [&] { return std::make_unique<FakturaNeplatcePrint>(nullptr, neplatce); },
         60,
         {wxS("Doprava na stavbu"), wxS("CELKEM K ÚHRADĚ"), wxS("razítko, podpis")}},
        {"faktura-neplatce-radek-se-vejde",
         [&] { return std::make_unique<FakturaNeplatcePrint>(nullptr, vejdeSe); },
         30,
         {wxS("Doprava na stavbu"), wxS("CELKEM K ÚHRADĚ"), wxS("razítko, podpis")},
         true},
        {"sablona-platce",
         [&] {
             return std::make_unique<FakturaXmlPrint>(nullptr, sablonaPlatce, builtTemplate(true));
         },
         30,
         {wxS("Doprava na stavbu"), wxS("CELKEM K ÚHRADĚ"), wxS("Rekapitulace DPH:"),
          wxS("razítko, podpis")},
         false,
         true},
        {"sablona-neplatce",
         [&] {
             return std::make_unique<FakturaXmlPrint>(nullptr, sablonaNeplatce,
                                                      builtTemplate(false));
         },
         60,
         {wxS("Doprava na stavbu"), wxS("CELKEM K ÚHRADĚ"), wxS("razítko, podpis")},
         false,
         true},
        {"pohledavka",
         [&] { return std::make_unique<ZavpohPrint>(nullptr, pohledavka); },
         60,
         {wxS("CELKEM K ÚHRADĚ"), wxS("Rekapitulace DPH:"), wxS("razítko, podpis")}},
        {"pokladni-doklad",
         [&] { return std::make_unique<PokladniDokladPrint>(nullptr, hotove); },
         60,
         {wxS("Podpis pokladníka"), wxS("Podpis plátce")}},
        {"bankovni-doklad",
         [&] { return std::make_unique<BankovniDokladPrint>(nullptr, banka); },
         60,
         {wxS("Vystavil")}},
        {"inventura",
         [&] { return std::make_unique<InventuraPrint>(nullptr, model->getInventura(1)); },
         60,
         {wxS("Z-2"), wxS("Hřebíky")}},
        {"karta-zasoby",
         [&] { return std::make_unique<KartaZasobyPrint>(nullptr, model->getZasoba(3)); },
         60,
         {wxS("Oceňování: FIFO"), wxS("Datum")}},
        {"karta-zasoby-nazev",
         [&] { return std::make_unique<KartaZasobyPrint>(nullptr, model->getZasoba(1)); },
         60,
         {wxS("Popis:"), wxS("Oceňování: FIFO"), wxS("Datum")}},
        {"karta-majetku",
         [&] { return std::make_unique<KartaMajetkuPrint>(nullptr, model->getMajetek(1)); },
         60,
         {wxS("Typ:"), wxS("Pořízovací cena:")}},
        {"jizda", [&] { return std::make_unique<JizdaPrint>(nullptr, jizda); }, 60, {}},
        {"nahrada",
         [&] {
             return std::make_unique<NahradaPrint>(nullptr, jizda, 123 * 5.2,
                                                   123 * 6.5 * 38.5 / 100, 5.2, 38.5);
         },
         60,
         {wxS("Vozidlo:"), wxS("1A2 3456"), wxS("Výše náhrady za km:"), wxS("Náhrada za ujeté km:"),
          wxS("Náhrada za spotřebované palivo:")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<DocumentPrint> print = c.make();
        ASSERT_NE(print->document(), nullptr);
        const std::vector<PlacedText> drawn = placedTexts(*printoutOf(*print));
        const int pages = print->document()->pages();

        // Every piece once, in order; the last piece's place.
        wxString all;
        const PlacedText* last = nullptr;
        std::set<int> piecePages;
        for (const PlacedText& t : drawn) {
            all << t.text << "\n";
            const std::vector<wxString> found = labelsIn(t.text);
            if (found.empty()) continue;
            piecePages.insert(t.page);
            if (found.back() == wxString::Format("S%02d", c.pieces)) last = &t;
        }
        EXPECT_EQ(labelsIn(all), labels(c.pieces));
        ASSERT_NE(last, nullptr);
        if (c.whole) {
            EXPECT_EQ(piecePages.size(), 1u) << "a row that fits a page is not split";
            EXPECT_EQ(*piecePages.begin(), 2) << "it moves whole to the next page";
        } else {
            EXPECT_GT(piecePages.size(), 1u) << "the row goes on on the next page";
        }

        // Nothing past the bottom margin or over the page's footer, which every page has.
        const double bottom =
            c.byTemplate ? 297 - print->document()->marginBottom()
                         : print->pageHeight() - print->marginBottom() - kwPrint::PAGE_INSET;
        std::vector<const PlacedText*> footers;
        for (const PlacedText& t : drawn)
            if (t.text.StartsWith(wxS("Stránka "))) footers.push_back(&t);
        ASSERT_EQ(footers.size(), static_cast<size_t>(pages));
        wxArrayString past;
        for (const PlacedText& t : drawn) {
            if (t.text.StartsWith(wxS("Stránka "))) continue;
            bool over = t.bottom > bottom + TOUCH || t.page > pages;
            for (const PlacedText* footer : footers)
                over = over || overlap(t, *footer);
            if (over) past.Add(describe(t));
        }
        EXPECT_TRUE(past.empty()) << past.size() << " texts past the bottom margin (" << bottom
                                  << " mm) or over the footer, first "
                                  << (past.empty() ? wxString() : past[0]);

        // What follows the row stands after it.
        for (const wxString& text : c.after) {
            const PlacedText* found = nullptr;
            for (const PlacedText& t : drawn)
                if (!found && t.text.StartsWith(text)) found = &t;
            ASSERT_NE(found, nullptr) << text;
            EXPECT_TRUE(found->page > last->page ||
                        (found->page == last->page && found->top >= last->bottom - TOUCH))
                << describe(*found) << " after " << describe(*last);
        }

        // The PDF holds every piece once, in order, on its pages.
        const wxString pdf = writePdf(*print, wxString("vysoky-radek-") + c.name);
        ASSERT_FALSE(pdf.IsEmpty());
        EXPECT_EQ(pdfPages(pdf), pages);
        EXPECT_EQ(labelsIn(pdfWordsJoined(pdf)), labels(c.pieces));
    }
}
