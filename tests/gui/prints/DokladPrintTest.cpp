// The built-in invoice, receivable/liability and voucher prints: their QR
// payment text, what their PDF files say, and how they break onto pages.
#include "gui/prints/DokladPrintFixture.h"

#include "gui/prints/BankovniDokladPrint.h"
#include "gui/prints/FakturaNeplatcePrint.h"
#include "gui/prints/FakturaPlatcePrint.h"
#include "gui/prints/PokladniDokladPrint.h"
#include "gui/prints/ZavpohPrint.h"
#include "gui/prints/kwQrPlatba.h"
#include "gui/prints/FakturaXmlPrint.h"
#include "gui/template/kwDefaultTemplates.h"
#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"

namespace {

const wxString KB_IBAN = "CZ6501000000000123456789";
const wxString FIO_IBAN = "CZ2820100000002000123456";

// The cells of the print's table row that starts with the text; empty when there is none.
wxArrayString rowOf(DocumentPrint& print, const wxString& first) {
    for (const auto& e : print.document()->elements())
        if (auto* r = dynamic_cast<TableRowElement*>(e.get()); r && r->cellValue(0) == first)
            return r->value();
    return wxArrayString();
}

} // namespace

using QrPlatbaTest = DokladPrintFixture;

TEST_F(QrPlatbaTest, PaymentTextOfEachCase) {
    // The locale writes a decimal comma; the payment text must not.
    ASSERT_EQ(wxString::Format("%.2f", 1.5), "1,50");
    const Banka kb = model->getBanka(BANKA_KB);
    const Banka fio = model->getBanka(BANKA_FIO);
    const wxDateTime due(15, wxDateTime::Mar, 2026);
    const wxDateTime march5(5, wxDateTime::Mar, 2026);
    auto invoice = [&](double celkem, int menaid, const wxDateTime& splatnost, const wxString& vs,
                       const wxString& ss, const wxString& ks) {
        return Faktura(1, KONTAKT, "", celkem, "FV1", vs, ss, ks, 1, UHRADA_PREVOD, -1, 1, menaid,
                       -1, 2026, true, true, due, due, due, splatnost, -1, 1.0, 0);
    };
    struct Case {
        const char* name;
        Faktura faktura;
        Banka banka;
        wxString expected;
    };
    const std::vector<Case> cases = {
        {"IBAN without BIC, no SS or KS", invoice(1210, 1, due, "2026000001", "", ""), kb,
         "SPD*1.0*ACC:" + KB_IBAN + "*AM:1210.00*CC:CZK*DT:20260315*X-VS:2026000001"},
        {"IBAN with BIC, SS and KS", invoice(1210, 1, due, "2026000001", "77", "0308"), fio,
         "SPD*1.0*ACC:" + FIO_IBAN +
             "+FIOBCZPP*AM:1210.00*CC:CZK*DT:20260315*X-VS:2026000001*X-SS:77*X-KS:0308"},
        {"total 0 in euro, empty VS", invoice(0, 2, due, "", "", ""), kb,
         "SPD*1.0*ACC:" + KB_IBAN + "*AM:0.00*CC:EUR*DT:20260315*X-VS:"},
        {"a million and more, no exponent", invoice(1234567.891, 1, due, "9", "", ""), kb,
         "SPD*1.0*ACC:" + KB_IBAN + "*AM:1234567.89*CC:CZK*DT:20260315*X-VS:9"},
        {"12.5, 5 March, KS only", invoice(12.5, 1, march5, "1", "", "0308"), kb,
         "SPD*1.0*ACC:" + KB_IBAN + "*AM:12.50*CC:CZK*DT:20260305*X-VS:1*X-KS:0308"},
        {"unknown currency gives CZK", invoice(10, 999, due, "1", "", ""), kb,
         "SPD*1.0*ACC:" + KB_IBAN + "*AM:10.00*CC:CZK*DT:20260315*X-VS:1"},
        {"values as stored, untrimmed", invoice(1, 1, due, " 12 ", "", ""), kb,
         "SPD*1.0*ACC:" + KB_IBAN + "*AM:1.00*CC:CZK*DT:20260315*X-VS: 12 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kwQrPlatba::text(c.faktura, c.banka), c.expected) << c.name;

    // A receivable has no SS or KS: its text ends with the variable symbol.
    EXPECT_EQ(kwQrPlatba::text(zavpoh(1, false, true), fio),
              "SPD*1.0*ACC:" + FIO_IBAN +
                  "+FIOBCZPP*AM:1210.00*CC:CZK*DT:20260420*X-VS:2026000777");
}

TEST_F(QrPlatbaTest, OnlyIssuedTransferInvoicesWithIbanGetTheCode) {
    struct Case {
        const char* name;
        int uhradaid;
        bool vydana;
        int bankaid;
        bool qr;
    };
    const Case cases[] = {
        {"issued, transfer, IBAN", UHRADA_PREVOD, true, BANKA_KB, true},
        {"paid in cash", UHRADA_HOTOVE, true, BANKA_KB, false},
        {"unknown payment method", 99, true, BANKA_KB, false},
        {"received invoice", UHRADA_PREVOD, false, BANKA_KB, false},
        {"account without IBAN", UHRADA_PREVOD, true, BANKA_BEZ, false},
        {"unknown account", UHRADA_PREVOD, true, 99, false},
    };
    int id = 1;
    for (const Case& c : cases) {
        const Faktura f = faktura(id, c.vydana, true);
        const Faktura g(f.id(), f.protistranaid(), f.popis(), f.celkem(), f.cislo(), f.vs(), f.ss(),
                        f.ks(), 1, c.uhradaid, -1, c.bankaid, 1, -1, 2026, c.vydana, true,
                        f.vystaveni(), f.duzp(), f.dppd(), f.splatnost(), -1, 1.0, 0);
        ASSERT_TRUE(model->addFaktura(g, false));
        FakturaPlatcePrint platce(nullptr, g);
        FakturaNeplatcePrint neplatce(nullptr, g);
        EXPECT_EQ(qrCodes(platce).size(), c.qr ? 1u : 0u) << c.name;
        EXPECT_EQ(qrCodes(neplatce).size(), c.qr ? 1u : 0u) << c.name;
        ++id;
    }
    // A liability never has one; a receivable paid to an IBAN does.
    ASSERT_TRUE(model->addZavPoh(zavpoh(1, true, true), false));
    ASSERT_TRUE(model->addZavPoh(zavpoh(2, false, true), false));
    ZavpohPrint zavazek(nullptr, zavpoh(1, true, true));
    ZavpohPrint pohledavka(nullptr, zavpoh(2, false, true));
    EXPECT_TRUE(qrCodes(zavazek).empty());
    ASSERT_EQ(qrCodes(pohledavka).size(), 1u);
    EXPECT_EQ(qrCodes(pohledavka)[0]->qrcodetxt(),
              kwQrPlatba::text(zavpoh(2, false, true), model->getBanka(BANKA_FIO)));
}

using FakturaPrintTest = DokladPrintFixture;

TEST_F(FakturaPrintTest, PayerInvoiceOverTwoPagesAsPdf) {
    Faktura f = faktura(1, true, true);
    f = Faktura(1, KONTAKT, f.popis(), 6655.0, "FV0001", "2026000001", "77", "", 1, UHRADA_PREVOD,
                -1, BANKA_FIO, 1, -1, 2026, true, true, f.vystaveni(), f.duzp(), f.dppd(),
                f.splatnost(), model->getDphDruhIdByZkratka("R25-4"), 1.0, 0);
    ASSERT_TRUE(model->addFaktura(f, false));
    addPolozky(1, -1, 45);
    ASSERT_TRUE(model->addFaPolozka(FaPolozka(1000, wxS("Materiál"), "kg", 2.0, 121.0, sazba12,
                                              12.96, 121.0, false, 1, -1, -1, false)));
    FakturaPlatcePrint print(nullptr, f);
    EXPECT_EQ(print.document()->pages(), 2);
    const wxString path = writePdf(print, "faktura-platce");
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_EQ(pdfPages(path), 2);
    EXPECT_EQ(pdfInfoField(path, "Author"), firma.nazev());

    const wxString page1 = pdfText(path, 1);
    for (const wxString text :
         {wxS("Faktura - daňový doklad č. FV0001"), wxS("Dodavatel:"), wxS("Odběratel:"),
          wxS("Stavby Novák s.r.o."), wxS("DIČ: CZ12345679"), wxS("Odběr s.r.o."),
          wxS("DIČ: CZ87654321"), wxS("Datum uskutečnění zdanitelného plnění"),
          wxS("Bankovní spojení: 2000123456/2010"), wxS("Variabilní symbol: 2026000001"),
          wxS("Specifický symbol: 77"), wxS("Fakturujeme vám:"), wxS("Položka číslo 1"),
          wxS("1,000ks")})
        EXPECT_TRUE(page1.Contains(text)) << text.utf8_string();
    EXPECT_FALSE(page1.Contains(wxS("Konstantní symbol")));

    const wxString page2 = pdfText(path, 2);
    for (const wxString text :
         {wxS("Položka číslo 45"), wxS("Materiál"), wxS("2,000kg"),
          wxS("CELKEM K ÚHRADĚ: 6 655,00 Kč"), wxS("Rekapitulace DPH:"), wxS("21%"),
          wxS("4 500,00"), wxS("945,00"), wxS("12%"), wxS("108,04"), wxS("12,96"),
          wxS("Daň odvede odběratel."), wxS("razítko, podpis")})
        EXPECT_TRUE(page2.Contains(text)) << text.utf8_string();
    // Highest rate first.
    EXPECT_LT(page2.Find("21%"), page2.Find("12%"));
    EXPECT_FALSE(page2.Contains(wxS("Položka číslo 1\n")));

    // The code on the paper is the payment text, read by a scanner.
    ASSERT_EQ(qrCodes(print).size(), 1u);
    const int qrPage = qrCodes(print)[0]->page();
    EXPECT_EQ(qrInPdf(path, qrPage), kwQrPlatba::text(f, model->getBanka(BANKA_FIO)));
}

TEST_F(FakturaPrintTest, AdvanceReceivedAndNonPayerInvoices) {
    ASSERT_TRUE(model->addFaktura(faktura(1, true, true, 2), false));
    addPolozky(1, -1, 2);
    FakturaPlatcePrint zaloha(nullptr, faktura(1, true, true, 2));
    const wxString zalohaPdf = writePdf(zaloha, "faktura-zalohova");
    const wxString zalohaText = pdfText(zalohaPdf);
    EXPECT_TRUE(zalohaText.Contains(wxS("Zálohová faktura č. FV0001")));
    EXPECT_TRUE(zalohaText.Contains(wxS("Není daňový doklad")));
    EXPECT_EQ(pdfPages(zalohaPdf), 1);

    const Faktura prijata = faktura(2, false, true);
    ASSERT_TRUE(model->addFaktura(prijata, false));
    addPolozky(2, -1, 3);
    FakturaPlatcePrint prijataPrint(nullptr, prijata);
    const wxString prijataText = pdfText(writePdf(prijataPrint, "faktura-prijata"));
    EXPECT_TRUE(prijataText.Contains(wxS("Faktura přijatá - daňový doklad č. FV0002")));
    EXPECT_TRUE(prijataText.Contains(wxS("CELKEM K ÚHRADĚ: 1 210,00 Kč")));
    EXPECT_TRUE(prijataText.Contains(wxS("300,00")));
    EXPECT_TRUE(prijataText.Contains(wxS("63,00")));
    EXPECT_FALSE(prijataText.Contains(wxS("razítko, podpis")));
    EXPECT_FALSE(prijataText.Contains(wxS("Daň odvede odběratel.")));
    EXPECT_TRUE(qrCodes(prijataPrint).empty());
    // The firm stays on the left, now as the customer.
    const wxString t = texts(prijataPrint);
    EXPECT_LT(t.Find(wxS("Odběratel:")), t.Find(wxS("Dodavatel:")));

    const Faktura neplatce = faktura(3, true, false);
    ASSERT_TRUE(model->addFaktura(neplatce, false));
    addPolozky(3, -1, 2);
    FakturaNeplatcePrint neplatcePrint(nullptr, neplatce);
    const wxString neplatcePdf = writePdf(neplatcePrint, "faktura-neplatce");
    const wxString neplatceText = pdfText(neplatcePdf);
    for (const wxString text :
         {wxS("Neplátce DPH"), wxS("IČ: 12345679"), wxS("IČ: 87654321"), wxS("Cena za mj"),
          wxS("CELKEM K ÚHRADĚ: 1 210,00 Kč"), wxS("razítko, podpis")})
        EXPECT_TRUE(neplatceText.Contains(text)) << text.utf8_string();
    for (const wxString text :
         {wxS("DIČ"), wxS("Rekapitulace"), wxS("zdanitelného plnění"), wxS("Sazba DPH")})
        EXPECT_FALSE(neplatceText.Contains(text)) << text.utf8_string();
    EXPECT_EQ(qrInPdf(neplatcePdf, 1), kwQrPlatba::text(neplatce, model->getBanka(BANKA_KB)));
}

// A firm that gave no account keeps the account row it started with, 0/0: its invoices
// name no bank and carry no QR code, in the built-in layouts and the default templates alike.
// An account without an IBAN still prints its bank line, without the code.
TEST_F(FakturaPrintTest, WithoutAnAccountNoBankLine) {
    const int BANKA_ZACATEK = 1;
    ASSERT_EQ(model->getBanka(BANKA_ZACATEK).cislouctu(), "0");
    struct Case {
        const char* name;
        int bankaid;
        const char* line;
    };
    const Case cases[] = {
        {"the account the firm started with", BANKA_ZACATEK, nullptr},
        {"an account that does not exist", 99, nullptr},
        {"an account without IBAN", BANKA_BEZ, "Bankovní spojení: 555/0800"},
    };
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        const Faktura base = faktura(id, true, true);
        const Faktura f(id, KONTAKT, base.popis(), 1210.0, base.cislo(), base.vs(), "", "", 1,
                        UHRADA_PREVOD, -1, c.bankaid, 1, -1, 2026, true, true, base.vystaveni(),
                        base.duzp(), base.dppd(), base.splatnost(), -1, 1.0, 0);
        ASSERT_TRUE(model->addFaktura(f, false));
        addPolozky(id, -1, 1);
        std::vector<std::pair<const char*, std::unique_ptr<DocumentPrint>>> prints;
        prints.emplace_back("built-in payer", std::make_unique<FakturaPlatcePrint>(nullptr, f));
        prints.emplace_back("built-in non-payer",
                            std::make_unique<FakturaNeplatcePrint>(nullptr, f));
        for (bool platce : {true, false})
            prints.emplace_back(platce ? "payer template" : "non-payer template",
                                std::make_unique<FakturaXmlPrint>(
                                    nullptr, f, kwDefaultTemplates::shippedPath(platce)));
        for (auto& [what, print] : prints) {
            SCOPED_TRACE(std::string(c.name) + ", " + what);
            const wxString t = texts(*print);
            EXPECT_TRUE(t.Contains(wxS("Forma úhrady: Převodem"))) << t;
            EXPECT_TRUE(t.Contains(wxS("Variabilní symbol: 2026000001")));
            EXPECT_EQ(t.Contains(wxS("Bankovní spojení")), c.line != nullptr) << t;
            if (c.line) {
                EXPECT_TRUE(t.Contains(wxString::FromUTF8(c.line))) << t;
            }
            EXPECT_FALSE(t.Contains("0/0")) << t;
            EXPECT_TRUE(qrCodes(*print).empty());
        }
    }
}

TEST_F(FakturaPrintTest, WithoutQrOrStampTheCaptionKeepsRoomForAStamp) {
    Faktura f = faktura(1, true, true);
    f = Faktura(1, KONTAKT, f.popis(), 0, "FV0001", "", "", "", 1, UHRADA_HOTOVE, 1, -1, 1, -1,
                2026, true, true, f.vystaveni(), f.duzp(), f.dppd(), f.splatnost(), -1, 1.0, 0);
    ASSERT_TRUE(model->addFaktura(f, false));
    FakturaPlatcePrint print(nullptr, f);
    const wxString t = texts(print);
    EXPECT_TRUE(t.Contains(wxS("Forma úhrady: Hotově")));
    EXPECT_FALSE(t.Contains(wxS("Bankovní spojení")));
    EXPECT_FALSE(t.Contains(wxS("Variabilní symbol")));
    // The caption stands 30 mm below the recapitulation rule, the last rule of width 1.
    const auto rules = lines(print, 1, 1);
    ASSERT_FALSE(rules.empty());
    const TextElement* caption = nullptr;
    for (const auto& e : print.document()->elements())
        if (auto* text = dynamic_cast<TextElement*>(e.get());
            text && text->value() == wxS("razítko, podpis"))
            caption = text;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->pos().y, rules.back()->start().y + 30);
}

// The logo and the stamp are measured while the pages are laid out and again on every
// page drawn: each file is decoded once for the whole print.
TEST_F(FakturaPrintTest, LogoAndStampAreDecodedOncePerPrint) {
    firma.setLogo(writePicture(printTestDir() + "/logo.png", 400, 150));
    setRazitko(stampFile(80));
    const Faktura f = faktura(1, true, true);
    ASSERT_TRUE(model->addFaktura(f, false));
    addPolozky(1, -1, 45);

    CountPngDecodes decodes;
    FakturaPlatcePrint print(nullptr, f);
    const wxString path = writePdf(print, "faktura-logo-razitko");
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_EQ(pdfPages(path), 2);
    EXPECT_EQ(decodes.count(), 2);
    // Both stand on the paper.
    EXPECT_EQ(runTool("pdfimages -list '" + path.utf8_string() + "' | grep -c ' 400   150 '"),
              "1\n");
    EXPECT_EQ(runTool("pdfimages -list '" + path.utf8_string() + "' | grep -c ' 120    80 '"),
              "1\n");
}

// A logo of 8000 × 8000 pixels fits in a 10 kB file and took 192 MB each time the
// print decoded it; one of 40000 × 600 pixels is wider than cairo draws, and the failed
// drawing left the whole invoice a blank page. Stored in the firm, either is left out
// undecoded, the print says why, and the invoice holds every text it holds without a logo.
TEST_F(FakturaPrintTest, LogoBeyondTheLimitsIsLeftOutUndecoded) {
    const Faktura f = faktura(1, true, true);
    ASSERT_TRUE(model->addFaktura(f, false));
    addPolozky(1, -1, 3);
    FakturaPlatcePrint bare(nullptr, f);
    const wxString withoutLogo = writePdf(bare, "faktura-bez-loga");
    ASSERT_TRUE(pdfText(withoutLogo).Contains(wxS("Položka číslo 3")));

    using Refusal = wxString (*)(const wxString&, int, int);
    struct Case {
        const char* name;
        int width, height;
        Refusal refusal;
    } cases[] = {{"faktura-obri-logo", 8000, 8000, pictureTooLarge},
                 {"faktura-siroke-logo", 40000, 600, pictureTooWide}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        firma.setLogo(printTestDir() + wxS("/logo firmy.png"));
        writeBlankPng(firma.logo(), c.width, c.height);
        ASSERT_TRUE(model->setFirma(firma));
        reopen();
        model->fillData();

        CountPngDecodes decodes;
        TestLog::clear();
        const double start = threadSeconds();
        FakturaPlatcePrint print(nullptr, f);
        const wxString path = writePdf(print, c.name);
        ASSERT_FALSE(path.IsEmpty());
        EXPECT_EQ(decodes.count(), 0);
        EXPECT_LT(threadSeconds() - start, timeLimit(2.0));
        EXPECT_TRUE(TestLog::contains(c.refusal(firma.logo(), c.width, c.height) +
                                      wxS(" Tisk jej vynechá.")))
            << TestLog::joined();
        EXPECT_EQ(pdfText(path), pdfText(withoutLogo));
        EXPECT_EQ(pdfImages(path), pdfImages(withoutLogo));
    }
}

// A counterparty named by half a million characters without a blank, some four million
// units on the paper, past what an int of Pango's units holds: it is measured and broken
// into the lines of its block, which fill the first page, and the items follow on the next.
TEST_F(FakturaPrintTest, CounterpartyOfHalfAMillionCharactersPrints) {
    wxString name;
    for (int i = 0; i < 50000; ++i)
        name += wxS("Odběratel_");
    Kontakt kontakt = model->getKontakt(KONTAKT);
    kontakt.setJmeno(name);
    ASSERT_TRUE(model->editKontakt(kontakt));
    const Faktura f = faktura(1, true, true);
    ASSERT_TRUE(model->addFaktura(f, false));
    addPolozky(1, -1, 2);
    FakturaPlatcePrint print(nullptr, f);
    const wxString path = writePdf(print, "faktura-dlouhy-odberatel");
    ASSERT_FALSE(path.IsEmpty());
    const wxString page = pdfText(path, 1);
    EXPECT_TRUE(page.Contains(wxS("Odběratel_Odběratel_Odběratel_"))) << page.Left(2000);
    EXPECT_EQ(pdfPages(path), 2);
    EXPECT_TRUE(pdfText(path, 2).Contains(wxS("Položka číslo 2")));
}

// A stamp that does not fit under the QR code moves to the next page; the frame of
// the first page must still hold the QR code, and the next page starts with the
// stamp alone.
TEST_F(FakturaPrintTest, StampOnNextPageLeavesQrCodeInsideTheFrame) {
    // 45 mm, as tall as a stamp keeps its own size: its zone is taller than the QR code's.
    setRazitko(stampFile(170));
    const Faktura f = faktura(1, true, true);
    ASSERT_TRUE(model->addFaktura(f, false));
    // Items one by one until the stamp no longer fits under them.
    const auto stampOnPage2 = [](const FakturaPlatcePrint& print) {
        for (const auto& e : print.document()->elementsByPage(2))
            if (auto* image = dynamic_cast<ImageElement*>(e.get()); image && !image->isqrcode())
                return true;
        return false;
    };
    std::unique_ptr<FakturaPlatcePrint> made;
    for (int items = 1; items <= 40; ++items) {
        addPolozky(1, -1, 1);
        made = std::make_unique<FakturaPlatcePrint>(nullptr, f);
        if (stampOnPage2(*made)) break;
    }
    FakturaPlatcePrint& print = *made;
    ASSERT_EQ(print.document()->pages(), 2);
    ASSERT_EQ(qrCodes(print).size(), 1u);
    const ImageElement* qr = qrCodes(print)[0];
    ASSERT_EQ(qr->page(), 1);
    const int qrBottom = qr->pos().y + qr->height(false);

    // Page 1 closes with a bottom rule and two sides reaching down to it, below the code.
    const auto frame1 = lines(print, 1, 3);
    ASSERT_EQ(frame1.size(), 4u); // top, bottom, left, right
    const int bottom = frame1[1]->start().y;
    EXPECT_EQ(frame1[1]->end().y, bottom);
    EXPECT_GE(bottom, qrBottom);
    EXPECT_EQ(frame1[2]->end().y, bottom);
    EXPECT_EQ(frame1[3]->end().y, bottom);

    // Page 2: the stamp at the top margin, the caption right under it.
    const ImageElement* stamp = nullptr;
    const TextElement* caption = nullptr;
    for (const auto& e : print.document()->elementsByPage(2)) {
        if (auto* image = dynamic_cast<ImageElement*>(e.get()); image && !image->isqrcode())
            stamp = image;
        if (auto* text = dynamic_cast<TextElement*>(e.get())) caption = text;
    }
    ASSERT_NE(stamp, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(stamp->pos().y, kwDokladPrint::TOP);
    EXPECT_EQ(caption->pos().y, kwDokladPrint::TOP + stamp->height(false) + 1);
    const wxString path = writePdf(print, "faktura-razitko-na-dalsi-strane");
    EXPECT_EQ(pdfPages(path), 2);
}

TEST_F(FakturaPrintTest, EveryPageHasAClosedFrame) {
    const Faktura f = faktura(1, true, true);
    ASSERT_TRUE(model->addFaktura(f, false));
    addPolozky(1, -1, 95);
    FakturaPlatcePrint print(nullptr, f);
    const int pages = print.document()->pages();
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
        const auto frame = lines(print, page, 3);
        ASSERT_EQ(frame.size(), 4u) << "page " << page;
        EXPECT_EQ(frame[0]->start().y, kwDokladPrint::TOP) << "page " << page;
        const int bottom = frame[1]->start().y;
        EXPECT_LE(bottom - kwDokladPrint::TOP, 272) << "page " << page;
        EXPECT_EQ(frame[2]->end().y, bottom) << "page " << page;
        EXPECT_EQ(frame[3]->end().y, bottom) << "page " << page;
        // Nothing of the page hangs below its frame.
        for (const auto& e : print.document()->elementsByPage(page)) {
            if (e->elementType() != ELEMENT_LINE) {
                EXPECT_LE(e->posY() + e->height(false), bottom) << "page " << page;
            }
        }
    }
    EXPECT_EQ(pdfPages(writePdf(print, "faktura-tri-strany")), pages);
}

// A line of 10 000,00 entered with its VAT: each print shows the unit price without VAT taken
// out by the rule the line's VAT was computed by (the four-place coefficient for VAT dates up
// to 31 March 2019, the exact share after; the output side's date of the taxable supply, the
// input side's date of the right to deduct), so that price x quantity + VAT is the total.
TEST_F(FakturaPrintTest, UnitPriceWithoutVatAndTheVatMakeTheLineTotal) {
    auto sazbaId = [&](int sazba, int rok) {
        for (int id = 0; id < 300; ++id) {
            const DphSazba s = model->getDphSazba(id);
            if (s.isValid() && s.sazba() == sazba && s.rok() == rok) return id;
        }
        ADD_FAILURE() << "no rate " << sazba << " of " << rok;
        return -1;
    };
    const wxDateTime posledni(31, wxDateTime::Mar, 2019);
    const wxDateTime prvni(1, wxDateTime::Apr, 2019);
    const wxDateTime letos(2, wxDateTime::Mar, 2026);
    struct Case {
        const char* what;
        bool vystupni; // issued invoice, receivable
        wxDateTime duzp;
        wxDateTime dppd;
        int sazba;
        int rokSazby;
        const char* cena;
        const char* dph;
    };
    const Case cases[] = {
        {"21 %, 31 March 2019", true, posledni, posledni, 21, 2019, "8_264,00", "1_736,00"},
        {"21 %, 1 April 2019", true, prvni, prvni, 21, 2019, "8_264,46", "1_735,54"},
        {"15 %, 31 March 2019", true, posledni, posledni, 15, 2019, "8_696,00", "1_304,00"},
        {"15 %, 1 April 2019", true, prvni, prvni, 15, 2019, "8_695,65", "1_304,35"},
        {"10 %, 31 March 2019", true, posledni, posledni, 10, 2019, "9_091,00", "909,00"},
        {"10 %, 1 April 2019", true, prvni, prvni, 10, 2019, "9_090,91", "909,09"},
        {"21 %, 2026", true, letos, letos, 21, 2025, "8_264,46", "1_735,54"},
        {"12 %, 2026", true, letos, letos, 12, 2025, "8_928,57", "1_071,43"},
        // The input side goes by the right to deduct, here the first day of the exact share.
        {"received, supply 31 March, deduction 1 April 2019", false, posledni, prvni, 21, 2019,
         "8_264,46", "1_735,54"},
        {"received, 2026", false, letos, letos, 21, 2025, "8_264,46", "1_735,54"},
    };
    const wxString sablona = kwDefaultTemplates::shippedPath(true);
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        SCOPED_TRACE(c.what);
        const int sazbaid = sazbaId(c.sazba, c.rokSazby);
        FaPolozka radek(1000 + 2 * id, wxS("Práce"), "ks", 1.0, 10000.0, sazbaid, 0, 0, false, id,
                        -1, -1, false);
        DbModel::spoctiPolozku(radek, c.sazba, c.vystupni ? c.duzp : c.dppd);
        ASSERT_NEAR(radek.celkem(), 10000.0, 1e-9);

        const Faktura f0 = faktura(id, c.vystupni, true);
        const Faktura f(id, KONTAKT, f0.popis(), 10000.0, f0.cislo(), f0.vs(), "", "", 1,
                        UHRADA_PREVOD, -1, BANKA_KB, 1, -1, 2026, c.vystupni, true, c.duzp, c.duzp,
                        c.dppd, c.dppd + wxDateSpan::Days(14), -1, 1.0, 0);
        ASSERT_TRUE(model->addFaktura(f, false));
        ASSERT_TRUE(model->addFaPolozka(radek));
        const ZavPoh z0 = zavpoh(id, !c.vystupni, true);
        const ZavPoh z(id, KONTAKT, z0.popis(), 10000.0, z0.cislo(), z0.vs(), UHRADA_PREVOD, -1,
                       BANKA_FIO, 1, -1, 2026, !c.vystupni, true, c.duzp, c.duzp, c.dppd,
                       c.dppd + wxDateSpan::Days(14), -1, 1.0, 0);
        ASSERT_TRUE(model->addZavPoh(z, false));
        FaPolozka radekZavpohu = radek;
        radekZavpohu.setId(radek.id() + 1);
        radekZavpohu.setFakturaid(-1);
        radekZavpohu.setZavpohid(id);
        ASSERT_TRUE(model->addFaPolozka(radekZavpohu));

        std::vector<std::pair<const char*, std::unique_ptr<DocumentPrint>>> prints;
        prints.emplace_back("invoice", std::make_unique<FakturaPlatcePrint>(nullptr, f));
        prints.emplace_back("receivable or liability", std::make_unique<ZavpohPrint>(nullptr, z));
        prints.emplace_back("default template",
                            std::make_unique<FakturaXmlPrint>(nullptr, f, sablona));
        for (auto& [what, print] : prints) {
            SCOPED_TRACE(what);
            const wxArrayString cells = rowOf(*print, wxS("Práce"));
            ASSERT_EQ(cells.size(), 6u);
            EXPECT_EQ(cells[2], grouped(c.cena));
            EXPECT_EQ(cells[4], grouped(c.dph));
            EXPECT_EQ(cells[5], grouped("10_000,00"));
            // One piece: the price is the line's price.
            EXPECT_EQ(cells[1], "1,000ks");
            EXPECT_NEAR(readBackNumber(cells[2]) + readBackNumber(cells[4]),
                        readBackNumber(cells[5]), 0.005);
        }
    }
    // On paper as on the page.
    FakturaPlatcePrint print(nullptr, model->getFaktura(7));
    const wxString text = pdfText(writePdf(print, "faktura-cena-bez-dph"));
    EXPECT_TRUE(text.Contains(wxS("8 264,46"))) << text;
    EXPECT_TRUE(text.Contains(wxS("1 735,54"))) << text;
    EXPECT_FALSE(text.Contains(wxS("8 264,00"))) << text;
}

// A tax document in euro states the tax in crowns too: under the recapitulation in euro, its
// rate and each rate's base and VAT in crowns, the lines' sums times the document's rate, as
// the editor's summary shows them; the built-in invoice, the receivable and the default
// template alike. The same document in crowns prints none of it, and so does a non-payer's.
TEST_F(FakturaPrintTest, ForeignCurrencyDocumentStatesItsRateAndTheVatInCrowns) {
    const int EUR = 2;
    auto lines = [&](int fakturaid, int zavpohid) {
        addPolozky(fakturaid, zavpohid, 2); // 2 x 100 + 21 %
        static int id = 500;
        ASSERT_TRUE(
            model->addFaPolozka(FaPolozka(id++, wxS("Materiál"), "kg", 1.0, 50.0, sazba12, 6.0,
                                          56.0, true, fakturaid, zavpohid, -1, false)));
    };
    auto invoice = [&](int id, int menaid, double kurz, bool platce) {
        const Faktura f = faktura(id, true, platce);
        return Faktura(id, KONTAKT, f.popis(), 298.0, f.cislo(), f.vs(), "", "", 1, UHRADA_PREVOD,
                       -1, BANKA_KB, menaid, -1, 2026, true, platce, f.vystaveni(), f.duzp(),
                       f.dppd(), f.splatnost(), -1, kurz, 0);
    };
    const Faktura euro = invoice(1, EUR, 25.125, true);
    ASSERT_TRUE(model->addFaktura(euro, false));
    lines(1, -1);
    const ZavPoh z0 = zavpoh(1, false, true);
    const ZavPoh pohledavka(1, KONTAKT, z0.popis(), 298.0, z0.cislo(), z0.vs(), UHRADA_PREVOD, -1,
                            BANKA_FIO, EUR, -1, 2026, false, true, z0.vystaveni(), z0.duzp(),
                            z0.dppd(), z0.splatnost(), -1, 25.125, 0);
    ASSERT_TRUE(model->addZavPoh(pohledavka, false));
    lines(-1, 1);

    std::vector<std::pair<const char*, std::unique_ptr<DocumentPrint>>> prints;
    prints.emplace_back("invoice", std::make_unique<FakturaPlatcePrint>(nullptr, euro));
    prints.emplace_back("receivable", std::make_unique<ZavpohPrint>(nullptr, pohledavka));
    prints.emplace_back(
        "default template",
        std::make_unique<FakturaXmlPrint>(nullptr, euro, kwDefaultTemplates::shippedPath(true)));
    for (auto& [what, print] : prints) {
        SCOPED_TRACE(what);
        // The recapitulation in euro stays as it was.
        EXPECT_EQ(wxJoin(rowOf(*print, "21%"), '|'), grouped("21%|200,00|42,00"));
        EXPECT_EQ(wxJoin(rowOf(*print, "12%"), '|'), "12%|50,00|6,00");
        const wxArrayString head = rowOf(*print, wxS("Rekapitulace DPH v Kč (kurz 25,125 Kč/EUR)"));
        EXPECT_EQ(wxJoin(head, '|'),
                  wxS("Rekapitulace DPH v Kč (kurz 25,125 Kč/EUR)|Základ (Kč)|DPH (Kč)"));
        // 200 x 25,125 and 42 x 25,125; 50 x 25,125 and 6 x 25,125.
        const wxString t = texts(*print);
        EXPECT_TRUE(t.Contains(grouped("21%|5_025,00|1_055,25"))) << t;
        EXPECT_TRUE(t.Contains(grouped("12%|1_256,25|150,75"))) << t;
        EXPECT_LT(t.Find("21%|200,00"), t.Find(grouped("21%|5_025,00")));
        const wxString path = writePdf(*print, wxString("euro-") + what);
        wxString pdf = pdfText(path);
        pdf.Replace("\n", " ");
        for (const wxString text :
             {wxS("Rekapitulace DPH v Kč"), wxS("25,125 Kč/EUR"), wxS("5 025,00"), wxS("1 055,25"),
              wxS("1 256,25"), wxS("150,75"), wxS("CELKEM K ÚHRADĚ: 298,00 EUR")})
            EXPECT_TRUE(pdf.Contains(text)) << text.utf8_string() << "\n" << pdf;
    }

    // In crowns, or without VAT: no rate and nothing in crowns.
    const Faktura koruny = invoice(2, 1, 1.0, true);
    ASSERT_TRUE(model->addFaktura(koruny, false));
    lines(2, -1);
    const Faktura neplatce = invoice(3, EUR, 25.125, false);
    ASSERT_TRUE(model->addFaktura(neplatce, false));
    lines(3, -1);
    std::vector<std::pair<const char*, std::unique_ptr<DocumentPrint>>> bezKorun;
    bezKorun.emplace_back("invoice in crowns",
                          std::make_unique<FakturaPlatcePrint>(nullptr, koruny));
    bezKorun.emplace_back(
        "template, invoice in crowns",
        std::make_unique<FakturaXmlPrint>(nullptr, koruny, kwDefaultTemplates::shippedPath(true)));
    bezKorun.emplace_back("non-payer's invoice in euro",
                          std::make_unique<FakturaNeplatcePrint>(nullptr, neplatce));
    bezKorun.emplace_back("non-payer's template, invoice in euro",
                          std::make_unique<FakturaXmlPrint>(
                              nullptr, neplatce, kwDefaultTemplates::shippedPath(false)));
    for (auto& [what, print] : bezKorun) {
        SCOPED_TRACE(what);
        const wxString t = texts(*print);
        for (const wxString text : {wxS("v Kč"), wxS("kurz"), wxS("{")})
            EXPECT_FALSE(t.Contains(text)) << text.utf8_string() << "\n" << t;
    }
    EXPECT_TRUE(texts(*bezKorun[0].second).Contains(grouped("21%|200,00|42,00")));
}

// A received document whose VAT the firm declares itself asks for the base alone: the VAT
// stays on its lines and in its recapitulation, never in what it says is to be paid.
TEST_F(FakturaPrintTest, DocumentOfSelfDeclaredVatAsksForWhatTheSupplierIsOwed) {
    struct Case {
        const char* druh;
        const char* kUhrade;
    };
    const Case cases[] = {
        {"R10,11-4", "CELKEM K ÚHRADĚ: 200,00 Kč"},
        {"R3,4,43,44", "CELKEM K ÚHRADĚ: 200,00 Kč"},
        {"R40,41", "CELKEM K ÚHRADĚ: 242,00 Kč"},
    };
    int id = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.druh);
        const int druh = model->getDphDruhIdByZkratka(c.druh);
        ASSERT_NE(druh, -1);
        ++id;
        Faktura f = faktura(id, false, true);
        f.setCelkem(242.0);
        f.setDphdruhid(druh);
        ASSERT_TRUE(model->addFaktura(f, false));
        addPolozky(id, -1, 2);
        ZavPoh z = zavpoh(id, true, true);
        z.setCelkem(242.0);
        z.setDphdruhid(druh);
        ASSERT_TRUE(model->addZavPoh(z, false));
        addPolozky(-1, id, 2);

        std::vector<std::pair<const char*, std::unique_ptr<DocumentPrint>>> prints;
        prints.emplace_back("received invoice", std::make_unique<FakturaPlatcePrint>(nullptr, f));
        prints.emplace_back("liability", std::make_unique<ZavpohPrint>(nullptr, z));
        prints.emplace_back(
            "default template",
            std::make_unique<FakturaXmlPrint>(nullptr, f, kwDefaultTemplates::shippedPath(true)));
        for (auto& [what, print] : prints) {
            SCOPED_TRACE(what);
            const wxString t = texts(*print);
            EXPECT_TRUE(t.Contains(wxString::FromUTF8(c.kUhrade))) << t;
            // The VAT itself is still printed with its rate.
            EXPECT_TRUE(t.Contains(grouped("21%|200,00|42,00"))) << t;
        }
    }
}

// A quantity and its unit stand on one line in their column: "100,000ks" is one word on the
// paper of the built-in invoice, the receivable and the default template.
TEST_F(FakturaPrintTest, QuantityWithItsUnitStaysOnOneLine) {
    const Faktura f = faktura(1, true, true);
    ASSERT_TRUE(model->addFaktura(f, false));
    ASSERT_TRUE(model->addFaPolozka(FaPolozka(900, wxS("Šrouby"), "ks", 100.0, 2.0, sazba21, 42.0,
                                              242.0, true, 1, -1, -1, false)));
    ASSERT_TRUE(model->addZavPoh(zavpoh(1, false, true), false));
    ASSERT_TRUE(model->addFaPolozka(FaPolozka(901, wxS("Šrouby"), "ks", 100.0, 2.0, sazba21, 42.0,
                                              242.0, true, -1, 1, -1, false)));
    std::vector<std::pair<const char*, std::unique_ptr<DocumentPrint>>> prints;
    prints.emplace_back("invoice", std::make_unique<FakturaPlatcePrint>(nullptr, f));
    prints.emplace_back("receivable",
                        std::make_unique<ZavpohPrint>(nullptr, zavpoh(1, false, true)));
    prints.emplace_back("default template", std::make_unique<FakturaXmlPrint>(
                                                nullptr, f, kwDefaultTemplates::shippedPath(true)));
    for (auto& [what, print] : prints) {
        SCOPED_TRACE(what);
        EXPECT_EQ(rowOf(*print, wxS("Šrouby"))[1], "100,000ks");
        const wxString path = writePdf(*print, wxString("mnozstvi-") + what);
        bool found = false;
        wxString words;
        for (const PdfWord& word : pdfWords(path, 1)) {
            found = found || word.text == "100,000ks";
            words += word.text + " ";
        }
        EXPECT_TRUE(found) << words;
    }
}

using ZavpohPrintTest = DokladPrintFixture;

TEST_F(ZavpohPrintTest, ReceivableAndLiabilityAsPdf) {
    ASSERT_TRUE(model->addZavPoh(zavpoh(1, false, true), false));
    addPolozky(-1, 1, 3);
    ZavpohPrint pohledavka(nullptr, zavpoh(1, false, true));
    const wxString pohledavkaPdf = writePdf(pohledavka, "pohledavka");
    const wxString p = pdfText(pohledavkaPdf);
    for (const wxString text :
         {wxS("Pohledávka č. ZP0001"), wxS("Položky:"), wxS("Rekapitulace DPH:"),
          wxS("Variabilní symbol: 2026000777"), wxS("DIČ: CZ87654321"),
          wxS("CELKEM K ÚHRADĚ: 1 210,00 Kč"), wxS("razítko, podpis")})
        EXPECT_TRUE(p.Contains(text)) << text.utf8_string();
    EXPECT_EQ(pdfPages(pohledavkaPdf), 1);
    EXPECT_EQ(qrInPdf(pohledavkaPdf, 1),
              kwQrPlatba::text(zavpoh(1, false, true), model->getBanka(BANKA_FIO)));
    const wxString t = texts(pohledavka);
    EXPECT_LT(t.Find(wxS("Dodavatel:")), t.Find(wxS("Odběratel:")));

    ASSERT_TRUE(model->addZavPoh(zavpoh(2, true, false), false));
    addPolozky(-1, 2, 2);
    ZavpohPrint zavazek(nullptr, zavpoh(2, true, false));
    const wxString zavazekPdf = writePdf(zavazek, "zavazek");
    const wxString z = pdfText(zavazekPdf);
    for (const wxString text :
         {wxS("Závazek č. ZP0002"), wxS("Neplátce DPH"), wxS("DIČ: CZ12345679"), wxS("Cena za mj"),
          wxS("CELKEM K ÚHRADĚ: 1 210,00 Kč")})
        EXPECT_TRUE(z.Contains(text)) << text.utf8_string();
    for (const wxString text : {wxS("Rekapitulace"), wxS("razítko, podpis"), wxS("zdanitelného")})
        EXPECT_FALSE(z.Contains(text)) << text.utf8_string();
    EXPECT_TRUE(qrCodes(zavazek).empty());
    const wxString zt = texts(zavazek);
    EXPECT_LT(zt.Find(wxS("Odběratel:")), zt.Find(wxS("Dodavatel:")));
}

using VoucherPrintTest = DokladPrintFixture;

TEST_F(VoucherPrintTest, CashReceiptAndBankExpenseAsPdf) {
    const int prijem = model->getPredkontaceIdByZkratka("P001");
    const int vydaj = model->getPredkontaceIdByZkratka("V001");
    const Denik hotove(1, wxDateTime(10, wxDateTime::May, 2026), "PP0001", wxS("Tržba za opravu"),
                       125.0, 0, 1.0, "", 1, prijem, POKLADNA, -1, -1, KONTAKT, 2026, 0);
    ASSERT_TRUE(model->addDenik(hotove));
    PokladniDokladPrint pokladni(nullptr, hotove);
    const wxString pokladniPdf = writePdf(pokladni, "pokladni-doklad");
    const wxString c = pdfText(pokladniPdf);
    for (const wxString text :
         {wxS("Příjmový pokladní doklad č.PP0001"), wxS("Přijato od"), wxS("Odběr s.r.o."),
          wxS("Pokladna: Hlavní pokladna"), wxS("Částka: 125,00Kč"),
          wxS("Slovy: =jednostodvacetpětKč="), wxS("Účel platby: Tržba za opravu"),
          wxS("Podpis pokladníka"), wxS("Podpis plátce")})
        EXPECT_TRUE(c.Contains(text)) << text.utf8_string();
    EXPECT_EQ(pdfPages(pokladniPdf), 1);
    // The frame: 113 mm tall from 15 mm, sides at 15 and 185 mm.
    const auto frame = lines(pokladni, 1, 3);
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_EQ(frame[1]->start().y, 15 + 113);
    EXPECT_EQ(frame[2]->start().x, 15);
    EXPECT_EQ(frame[3]->start().x, 185);

    const Denik banka(2, wxDateTime(11, wxDateTime::May, 2026), "BV0001", wxS("Nákup materiálu"), 0,
                      40.5, 25.0, "", 2, vydaj, -1, BANKA_KB, 1, 99, 2026, 0);
    // Its counterparty is not in the address book: the block keeps only its label.
    BankovniDokladPrint bankovni(nullptr, banka);
    const wxString bankovniPdf = writePdf(bankovni, "bankovni-doklad");
    const wxString b = pdfText(bankovniPdf);
    for (const wxString text :
         {wxS("Výdajový bankovní doklad č.BV0001"), wxS("Vydáno"),
          wxS("Účet: Běžný účet,123456789/0100"), wxS("Částka: 40,50EUR"), wxS("Vystavil")})
        EXPECT_TRUE(b.Contains(text)) << text.utf8_string();
    for (const wxString text : {wxS("Slovy"), wxS("Podpis"), wxS("IČ: 87654321")})
        EXPECT_FALSE(b.Contains(text)) << text.utf8_string();
    EXPECT_EQ(lines(bankovni, 1, 3).back()->end().y, 15 + 108);
}
