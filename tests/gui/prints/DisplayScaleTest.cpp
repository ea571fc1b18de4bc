// The firm's prints written to PDF lay out on the paper alike whatever the display's scale:
// a desktop at scale 2 measures 192 pixels an inch, and a print that took its millimetres
// from the display would come out at half size. Each print of a fixed firm is compared,
// page count and every word's box, with its reference in tests/fixtures/print/skala;
// RODO_WRITE_PRINT_REFS=1 writes them anew from the code as it is. The same references
// hold for a run under GDK_SCALE=2.
#include "model/StockFixture.h"
#include "print/PrintTestSupport.h"

#include "gui/prints/FakturaNeplatcePrint.h"
#include "gui/prints/FakturaPlatcePrint.h"
#include "gui/prints/FakturaXmlPrint.h"
#include "gui/prints/FirmNames.h"
#include "gui/prints/InventuraPrint.h"
#include "gui/prints/KartaMajetkuPrint.h"
#include "gui/prints/KartaZasobyPrint.h"
#include "gui/prints/KnihaFakturPrint.h"
#include "gui/prints/PokladniDokladPrint.h"
#include "gui/prints/PokladniKnihaPrint.h"
#include "gui/prints/SimpleDenikPrint.h"
#include "gui/prints/ZavpohPrint.h"
#include "gui/taxes/Dphdp3Print.h"
#include "gui/taxes/Dphkh1Print.h"
#include "gui/taxes/DphshPrint.h"
#include "gui/taxes/MajetekZavazkyPrint.h"
#include "gui/taxes/PrijmyVydajePrint.h"
#include "gui/taxes/SeznamDphPrint.h"
#include "gui/template/TemplatePrint.h"
#include "gui/template/kwDefaultTemplates.h"
#include "model/CodeListRecords.h"
#include "model/Dphdp3.h"
#include "model/Dphkh1Sestava.h"
#include "model/Dphshv.h"
#include "model/kwDphdp3Vypocet.h"
#include "model/kwMajetekZavazky.h"
#include "rodoApp.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <locale>
#include <memory>
#include <sstream>
#include <vector>

namespace {

const int ROK = 2026;
// How far a word may stand from its reference (pt): what pdftotext's boxes and their three
// decimals leave, far below what a reader sees.
const double TOLERANCE_PT = 0.2;
// The mismatches of a print named one by one; the rest are counted.
const size_t NAMED = 5;

const int EUR = 2;
const int UHRADA_PREVOD = 2;
const int POKLADNA = 1; // the register a new firm starts with
const int BANKA = 11;
const int STASTNY = 1;
const int MULLER = 2;
const int ELKOV = 3;

wxDateTime day(int d, wxDateTime::Month m, int h = 0, int min = 0) {
    return wxDateTime(d, m, ROK, h, min, 0);
}

// A word as its reference line gives it.
struct Word {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    wxString text;
    wxString line;
};
// A print as its reference keeps it: the line "pages N", then placedWords' lines.
struct Placed {
    int pages = 0;
    std::vector<Word> words;
};

wxString recordOf(const wxString& pdf) {
    const int pages = pdfPages(pdf);
    return wxString::Format("pages %d\n", pages) + placedWords(pdf, pages);
}

// A number written with a point, whatever locale runs; clears *ok when it is none.
double number(const wxString& text, bool* ok) {
    std::istringstream in(text.utf8_string());
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    if (in.fail() || !in.eof()) *ok = false;
    return value;
}

// False when a line does not read as a reference's line.
bool parse(const wxString& text, Placed* out) {
    const wxArrayString lines = wxStringTokenize(text, "\n", wxTOKEN_STRTOK);
    if (lines.empty() || !lines[0].StartsWith("pages ")) return false;
    bool ok = true;
    out->pages = static_cast<int>(number(lines[0].Mid(6), &ok));
    for (size_t i = 1; i < lines.size(); ++i) {
        Word w;
        w.line = lines[i];
        wxString rest = lines[i];
        wxString fields[5];
        for (wxString& field : fields) {
            const wxString line = rest;
            field = line.BeforeFirst(' ', &rest);
            if (field.empty()) return false;
        }
        w.page = static_cast<int>(number(fields[0], &ok));
        w.xMin = number(fields[1], &ok);
        w.yMin = number(fields[2], &ok);
        w.xMax = number(fields[3], &ok);
        w.yMax = number(fields[4], &ok);
        w.text = rest;
        out->words.push_back(w);
    }
    return ok;
}

// What differs between a print and its reference: the page count, then word by word the
// page, the text and each edge of the box beyond the tolerance. The first `named` words
// that differ are named with both lines, the others counted.
std::vector<wxString> differences(const Placed& printed, const Placed& reference, size_t named) {
    std::vector<wxString> out;
    if (printed.pages != reference.pages)
        out.push_back(
            wxString::Format("%d pages, the reference %d", printed.pages, reference.pages));
    if (printed.words.size() != reference.words.size())
        out.push_back(wxString::Format("%zu words, the reference %zu", printed.words.size(),
                                       reference.words.size()));
    size_t differing = 0;
    const size_t common = std::min(printed.words.size(), reference.words.size());
    for (size_t i = 0; i < common; ++i) {
        const Word& p = printed.words[i];
        const Word& r = reference.words[i];
        const bool moved =
            std::abs(p.xMin - r.xMin) > TOLERANCE_PT || std::abs(p.yMin - r.yMin) > TOLERANCE_PT ||
            std::abs(p.xMax - r.xMax) > TOLERANCE_PT || std::abs(p.yMax - r.yMax) > TOLERANCE_PT;
        if (p.page == r.page && p.text == r.text && !moved) continue;
        if (++differing <= named)
            out.push_back(
                wxString::Format("word %zu: printed '%s', reference '%s'", i + 1, p.line, r.line));
    }
    if (differing > named)
        out.push_back(wxString::Format("%zu more words moved or changed", differing - named));
    return out;
}

// Writes the print's reference, or compares the print with it.
void expectAsReference(const wxString& name, const wxString& pdf) {
    const wxString dir = printRefDir() + "/skala";
    const wxString ref = dir + "/" + name + ".words";
    const wxString record = recordOf(pdf);
    Placed printed;
    ASSERT_TRUE(parse(record, &printed)) << record;
    ASSERT_GT(printed.pages, 0);
    ASSERT_FALSE(printed.words.empty()) << "the print has no words";
    if (writingPrintRefs()) {
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        writeUtf8(ref, record);
        return;
    }
    Placed reference;
    ASSERT_TRUE(parse(readUtf8(ref), &reference)) << "missing or damaged reference " << ref;
    const std::vector<wxString> found = differences(printed, reference, NAMED);
    wxString report;
    for (const wxString& line : found)
        report << "\n" << line;
    EXPECT_TRUE(found.empty()) << "against " << ref << ":" << report;
}

// Page 1 as artefacts/skala-<name>[-<desktop>].png, for a person to look at: the desktop's
// scale or font resolution, when set, names the copy, so that the pages made at each stand
// side by side.
void renderFirstPage(const wxString& pdf, const wxString& name) {
    const wxString artefacts = wxString::FromUTF8(RODO_ARTEFACTS_DIR);
    wxFileName::Mkdir(artefacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxString desktop;
    for (const char* setting : {"GDK_SCALE", "GDK_DPI_SCALE"})
        if (const char* value = std::getenv(setting))
            desktop += wxString::Format("-%s%s", wxString(setting).Lower(), value);
    runTool(wxString::Format("pdftoppm -f 1 -l 1 -r 60 -singlefile -png '%s' '%s/skala-%s%s'", pdf,
                             artefacts, name, desktop)
                .utf8_string());
}

// The first quarter of the year, made out on 20 April: what the wizards of the VAT return
// and of the control statement ask first.
template <class Obdobi> Obdobi prvniCtvrtleti() {
    Obdobi o;
    o.vyhotoveni = day(20, wxDateTime::Apr);
    o.obdobi = 1;
    o.ctvrtleti = 1;
    o.rok = ROK;
    o.start = day(1, wxDateTime::Jan);
    o.end = day(31, wxDateTime::Mar);
    return o;
}

// A line of a document: the price without VAT, at the rate in per cent.
struct Radek {
    const char* popis; // UTF-8
    const char* mj;
    double pocet;
    double cena;
    int sazba;
};

class DisplayScaleTest : public StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        firm(ROK);
        locale.reset(rodoApp::createCzechLocale());
        wxInitAllImageHandlers();
        dir = printTestDir();
        writeCodeLists();
    }
    void TearDown() override {
        for (const wxString& list : {kwCiselniky::OKEC, kwCiselniky::UFO, kwCiselniky::PRACUFO})
            wxRemoveFile(kwCiselniky::path(list));
        locale.reset();
        StockFixture::TearDown();
    }

    // The tax office, its workplace and the activity by the names the filings print.
    void writeCodeLists() {
        const std::pair<wxString, const char*> lists[] = {
            {kwCiselniky::OKEC, "<Ciselnik><Veta c_nace=\"432100\" "
                                "naz_nace=\"Elektrické instalace\"/></Ciselnik>"},
            {kwCiselniky::UFO, "<Ciselnik><R c_ufo=\"451\" nazu_ufo=\"Finanční úřad pro "
                               "hlavní město Prahu\"/></Ciselnik>"},
            {kwCiselniky::PRACUFO, "<Ciselnik><R c_pracufo=\"2001\" nazu_pracufo=\"Územní "
                                   "pracoviště pro Prahu 1\"/></Ciselnik>"},
        };
        for (const auto& [list, xml] : lists) {
            wxFFile out(kwCiselniky::path(list), "w");
            ASSERT_TRUE(out.IsOpened()) << list;
            ASSERT_TRUE(out.Write(wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
                                      wxString::FromUTF8(xml),
                                  wxConvUTF8));
        }
    }

    void setNazev(const char* nazev) {
        firma.setNazev(wxString::FromUTF8(nazev));
        ASSERT_TRUE(model->setFirma(firma));
    }

    // The firm, its partners, account, logo and stamp, and what the taxes need of it.
    void fillFirm() {
        ASSERT_TRUE(model->editAdresa(
            Adresa(1, wxS("Na Příkopě"), "1047/17", "Praha 1", "110 00", wxS("Česká republika"))));
        firma = Firma(wxString::FromUTF8(FIRM_NAMES[1].nazev), "12345679", "CZ12345679",
                      wxS("Zapsáno v obchodním rejstříku vedeném Městským soudem v Praze, "
                          "oddíl C, vložka 214365"),
                      true, false, "+420 602 184 377", "fakturace@dvorak-kratochvil.cz",
                      "www.dvorak-kratochvil.cz",
                      writePicture(dir + "/logo.png", 300, 100, wxBITMAP_TYPE_PNG, *wxBLUE),
                      writePicture(dir + "/razitko.png", 160, 160), 1);
        ASSERT_TRUE(model->setFirma(firma));
        ASSERT_TRUE(model->addAdresa(Adresa(2, wxS("třída Tomáše Bati"), "1970", wxS("Zlín"),
                                            "760 01", wxS("Česká republika"))));
        ASSERT_TRUE(model->addKontakt(
            Kontakt(STASTNY, wxS("Šťastný & syn"), wxS("Šťastný & syn, stavební firma s.r.o."),
                    "27654321", "CZ27654321", "objednavky@stastny-syn.cz", true, 2)));
        ASSERT_TRUE(model->addAdresa(
            Adresa(3, wxS("Landsberger Straße"), "155", wxS("München"), "80687", wxS("Německo"))));
        ASSERT_TRUE(model->addKontakt(Kontakt(MULLER, wxS("Müller Elektrotechnik"),
                                              wxS("Müller Elektrotechnik GmbH"), "", "DE129273398",
                                              "einkauf@mueller-elektro.de", true, 3)));
        ASSERT_TRUE(model->addAdresa(
            Adresa(4, wxS("Průmyslová"), "822/7", "Olomouc", "779 00", wxS("Česká republika"))));
        ASSERT_TRUE(model->addKontakt(Kontakt(ELKOV, "ELKOV", wxS("ELKOV elektro a.s."), "45678901",
                                              "CZ45678901", "obchod@elkov.cz", true, 4)));
        ASSERT_TRUE(model->addBanka(Banka(BANKA, "KB", wxS("Běžný účet"), "115-4827360267", "0100",
                                          "CZ6501000001154827360267", "KOMBCZPP", 1)));
        // Unpaid euro at the year's end is valued at the last year's uniform rate.
        ASSERT_TRUE(
            model->addKurz(Kurz(model->getLastId("kurz"), wxDateTime(31, wxDateTime::Dec, ROK - 1),
                                25.16, "EUR", true)));
        ASSERT_TRUE(model->setPriznani(Priznani(
            "Pavel", wxS("Dvořák"), "Ing.", wxS("Na Příkopě"), 1047, "17", "Praha 1", "11000",
            wxS("ČESKÁ REPUBLIKA"), "12345679", "pavel.dvorak@dvorak-kratochvil.cz", "x8kd2pq",
            "602184377", 451, 2001, 432100, "", "", "", wxDateTime(), "", "", "", "", "", "", "")));
    }

    // Cash and bank entries of the first quarter: a deposit, then receipts and expenses of
    // the trade in thousands, some described at length.
    void fillJournal() {
        struct Druh {
            const char* predkontace;
            const char* popis; // UTF-8
            double zaklad;
            bool banka;
        };
        const Druh druhy[] = {
            {"P002", "Tržba za elektroinstalaci – byt Praha-Vinohrady", 18500, false},
            {"V001", "Kabely CYKY-J 3×2,5 a 5×4, krabice KU 68, svorky WAGO", 4200, false},
            {"P002", "Revize elektroinstalace – rodinný dům Černošice", 6800, false},
            {"V008", "Pohonné hmoty – Shell Praha 4", 1850, false},
            {"V002", "Jističe, chrániče & přepěťové ochrany – ELKOV Olomouc", 12600, true},
            {"P002",
             "Úhrada faktury za rozvaděč a jeho montáž v provozovně Úvaly, "
             "včetně revizní zprávy a zaškolení obsluhy",
             36900, true},
            {"V008", "Nájem skladu Úvaly, čtvrtletí", 9000, true},
            {"V105", "Osobní spotřeba", 5000, false},
        };
        const Denik vklad(1, day(2, wxDateTime::Jan), "PPD2026-001", wxS("Vklad do pokladny"),
                          150000, 0, 1.0, "", 1, model->getPredkontaceIdByZkratka("P101"), POKLADNA,
                          -1, -1, 0, ROK, 0);
        ASSERT_TRUE(model->addDenik(vklad));
        for (int i = 0; i < 44; ++i) {
            const Druh& d = druhy[i % 8];
            const int id = i + 2;
            // Fifteen entries a month, from the 2nd to the 23rd.
            const wxDateTime datum =
                day(2 + (i % 15) + (i % 15) / 2, static_cast<wxDateTime::Month>(i / 15));
            const double castka = d.zaklad + (i * 7919) % 9000 + (i % 2 ? 0.5 : 0);
            const bool prijem = d.predkontace[0] == 'P';
            const wxString cislo =
                d.banka ? wxString::Format("BV-%02d/%03d", i / 15 + 1, id)
                        : wxString::Format("%s2026-%03d", prijem ? "PPD" : "VPD", id);
            ASSERT_TRUE(model->addDenik(
                Denik(id, datum, cislo, wxString::FromUTF8(d.popis), castka, 0, 1.0, "", 1,
                      model->getPredkontaceIdByZkratka(d.predkontace), d.banka ? -1 : POKLADNA,
                      d.banka ? BANKA : -1, d.banka ? i / 15 + 1 : -1,
                      prijem && i % 3 == 0 ? STASTNY : 0, ROK, 0)));
        }
    }

    // The document's lines computed as the editor computes them, for the invoice fakturaid or
    // the receivable zavpohid.
    std::vector<FaPolozka> polozky(int fakturaid, int zavpohid, const std::vector<Radek>& radky,
                                   const wxDateTime& datumDph) {
        std::vector<FaPolozka> out;
        for (const Radek& r : radky) {
            FaPolozka p(++polozka, wxString::FromUTF8(r.popis), wxString::FromUTF8(r.mj), r.pocet,
                        r.cena, model->getDphSazbaId(r.sazba), 0, 0, true, fakturaid, zavpohid, -1,
                        false);
            DbModel::spoctiPolozku(p, r.sazba, datumDph);
            out.push_back(p);
        }
        return out;
    }
    static double celkem(const std::vector<FaPolozka>& polozky) {
        double sum = 0;
        for (const FaPolozka& p : polozky)
            sum += p.celkem();
        return sum;
    }
    void store(const std::vector<FaPolozka>& polozky) {
        for (const FaPolozka& p : polozky)
            EXPECT_TRUE(model->addFaPolozka(p)) << p.popis();
    }

    // An invoice of the first quarter with its lines, paid by transfer; vydana false: received.
    Faktura addFaktura(int id, const wxString& cislo, bool vydana, bool platceDph, int kontakt,
                       const wxDateTime& duzp, const char* druh, int menaid, double kurz,
                       const wxString& popis, const std::vector<Radek>& radky) {
        const std::vector<FaPolozka> lines = polozky(id, -1, radky, duzp);
        const Faktura f(id, kontakt, popis, celkem(lines), cislo, wxString::Format("2026%06d", id),
                        "", "", 1, UHRADA_PREVOD, -1, BANKA, menaid,
                        model->getPredkontaceIdByZkratka(vydana ? "P002" : "V002"), ROK, vydana,
                        platceDph, duzp, duzp, duzp, duzp + wxDateSpan::Days(14),
                        druh ? model->getDphDruhIdByZkratka(druh) : -1, kurz, 0);
        EXPECT_TRUE(model->addFaktura(f, false)) << cislo;
        store(lines);
        return f;
    }

    // The documents of the first quarter, a receivable, the stock and an asset.
    void fillDocuments() {
        const wxString material = wxS("Elektroinstalace a materiál dle objednávky");
        fakturaPlatce = addFaktura(
            1, "FV2026001", true, true, STASTNY, day(27, wxDateTime::Jan), "R1,2", 1, 1.0, material,
            {{"Elektroinstalace bytové jednotky 3+kk, Zlín-Jižní Svahy", "kpl", 1, 48500, 21},
             {"Kabel CYKY-J 3×2,5", "m", 120, 28.5, 21},
             {"Jistič B16/1", "ks", 6, 189, 21},
             {"Oprava elektroinstalace v bytě, práce", "hod", 16, 650, 12}});
        addFaktura(2, "FV2026002", true, true, STASTNY, day(12, wxDateTime::Feb), "R1,2", 1, 1.0,
                   wxS("Revize"),
                   {{"Výchozí revize elektroinstalace – RD Černošice", "kpl", 1, 7800, 21}});
        fakturaEur = addFaktura(3, "FV2026003", true, true, MULLER, day(5, wxDateTime::Mar), "R20",
                                EUR, 25.125, wxS("Rozvaděče"),
                                {{"Rozvaděč RE 24 dle výkresu č. 2026/117", "ks", 2, 1850, 0},
                                 {"Doprava do Mnichova", "kpl", 1, 240, 0}});
        dobropis = addFaktura(4, "DB2026001", true, true, STASTNY, day(16, wxDateTime::Mar), "R1,2",
                              1, 1.0, wxS("Dobropis k faktuře FV2026001"),
                              {{"Vrácený materiál: Jistič B16/1", "ks", -2, 189, 21},
                               {"Sleva za pozdní dokončení dle smlouvy", "kpl", -1, 2500, 21}});
        // Issued before the firm registered for VAT.
        fakturaNeplatce = addFaktura(5, "FV2026005", true, false, STASTNY, day(8, wxDateTime::Jan),
                                     nullptr, 1, 1.0, wxS("Montáž"),
                                     {{"Montáž osvětlení – kancelář", "hod", 12, 650, 0},
                                      {"Svítidlo LED panel 60×60", "ks", 8, 1290, 0}});
        addFaktura(6, "FP2026001", false, true, ELKOV, day(20, wxDateTime::Jan), "R40,41", 1, 1.0,
                   wxS("Materiál"),
                   {{"Kabel CYKY-J 3×2,5 – buben 500 m", "ks", 1, 13250, 21},
                    {"Krabice KU 68-1901", "ks", 200, 6.9, 21}});
        addFaktura(7, "FP2026002", false, true, ELKOV, day(19, wxDateTime::Feb), "R40,41", 1, 1.0,
                   wxS("Nářadí"), {{"Zkoušečka napětí", "ks", 1, 2390, 21}});

        const wxDateTime konecBrezna = day(30, wxDateTime::Mar);
        const std::vector<FaPolozka> najem =
            polozky(-1, 1,
                    {{"Pronájem lešení 12.–26. 3. 2026", "den", 15, 420, 21},
                     {"Doprava a montáž lešení", "kpl", 1, 3600, 21}},
                    konecBrezna);
        pohledavka = ZavPoh(1, STASTNY, wxS("Přefakturace pronájmu lešení"), celkem(najem),
                            "PO2026001", "2026100001", UHRADA_PREVOD, -1, BANKA, 1, -1, ROK, false,
                            true, konecBrezna, konecBrezna, konecBrezna, day(13, wxDateTime::Apr),
                            model->getDphDruhIdByZkratka("R1,2"), 1.0, 0);
        ASSERT_TRUE(model->addZavPoh(pohledavka, false));
        store(najem);

        ASSERT_TRUE(
            model->addZasoba(Zasoba(1, "Z-0107", wxS("Jistič B16/1 jednofázový"),
                                    wxS("Char. B, 10 kA"), 0, "ks", 0, 0, 1, 189, true, 21)));
        ASSERT_TRUE(model->addZasoba(Zasoba(2, "Z-0212", wxS("Kabel CYKY-J 3×2,5"),
                                            wxS("Buben 500 m"), 0, "m", 0, 0, 1, 28.5, true, 21)));
        receipt(1, "2026-01-12 08:00:00", 50, 142.80);
        issue(1, "2026-01-27 07:30:00", 6);
        receipt(1, "2026-02-09 09:15:00", 40, 147.20);
        issue(1, "2026-03-03 13:00:00", 22);
        receipt(2, "2026-01-20 10:00:00", 500, 26.50);
        issue(2, "2026-01-27 07:30:00", 120);
        issue(2, "2026-03-10 11:45:00", 185.5);
        kwIvPolozkaArray radky;
        radky.Add(IvPolozka(1, 62, 61, 1, 1));
        radky.Add(IvPolozka(2, 194.5, 192, 2, 1));
        ASSERT_TRUE(
            model->saveInventura(Inventura(1, day(31, wxDateTime::Mar, 16, 0), "INV-2026-01",
                                           wxS("Čtvrtletní inventura skladu Úvaly"),
                                           wxS("Ing. Jana Kratochvílová"), 1, ROK),
                                 radky, true));

        ASSERT_TRUE(
            model->addMajetek(Majetek(1, "DM-007", wxS("Dodávka Ford Transit Custom"),
                                      wxS("Užitkový vůz, VIN WF0XXXTTGXKA12345, SPZ 5AH 2741"),
                                      wxDateTime(12, wxDateTime::Mar, 2024), false,
                                      wxDateTime(12, wxDateTime::Mar, 2024), 849900, 1, 1, 2)));
        ASSERT_TRUE(model->addOdpis(Odpis(1, 2024, 93489, 1)));
        ASSERT_TRUE(model->addOdpis(Odpis(2, 2025, 189103, 1)));
        ASSERT_TRUE(model->addOdpis(Odpis(3, 2026, 189103, 1)));
    }

    // The cash voucher of the first entry that names a customer.
    Denik voucherEntry() {
        for (int id = 2; model->hasDenik(id); ++id) {
            const Denik d = model->getDenik(id);
            if (d.protistranaid() == STASTNY && d.pokladnaid() == POKLADNA) return d;
        }
        ADD_FAILURE() << "no cash entry names a customer";
        return Denik();
    }

    // The VAT return of the first quarter as the wizard computes it.
    Dphdp3 danovePriznani() const {
        Dphdp3 form;
        kwDphdp3Vypocet::fillData(*model, form, prvniCtvrtleti<kwDphdp3Vypocet::Volby>());
        return form;
    }

    // The control statement of the first quarter from the documents, as the wizard puts it
    // together.
    Dphkh1 kontrolniHlaseni() const {
        const Dphkh1Hlavicka h = prvniCtvrtleti<Dphkh1Hlavicka>();
        Dphkh1Oddily o;
        o.a1 = Dphkh1Sestava::nactiA1(h.start, h.end);
        o.a2 = Dphkh1Sestava::nactiA2(h.start, h.end);
        o.a3 = Dphkh1Sestava::nactiA3(h.start, h.end);
        o.a4 = Dphkh1Sestava::nactiA4(h.start, h.end);
        o.a5 = Dphkh1Sestava::nactiA5(h.start, h.end);
        o.b1 = Dphkh1Sestava::nactiB1(h.start, h.end);
        o.b2 = Dphkh1Sestava::nactiB2(h.start, h.end);
        o.b3 = Dphkh1Sestava::nactiB3(h.start, h.end);
        Dphkh1 kh;
        Dphkh1Sestava::sestav(kh, h, model->priznani(), o);
        return kh;
    }

    // The EC sales list of the first quarter: the taxpayer as the wizard takes it, a row per
    // customer of the supplies of goods to other member states, each with its bases in
    // whole crowns rounded up.
    Dphshv souhrnneHlaseni() const {
        const Priznani p = model->priznani();
        Dphshv l;
        l.setAtributValue("d_poddp", day(20, wxDateTime::Apr));
        l.setAtributValue("ctvrt", 1);
        l.setAtributValue("rok", ROK);
        l.setAtributValue("shvies_forma", wxString("R"));
        l.setAtributValue("c_ufo", p.c_ufo());
        l.setAtributValue("c_pracufo", p.c_pracufo());
        l.setAtributValue("dic", p.dic());
        l.setAtributValue("titul", p.titul());
        l.setAtributValue("jmeno", p.jmeno());
        l.setAtributValue("prijmeni", p.prijmeni());
        l.setAtributValue("ulice", p.ulice());
        l.setAtributValue("c_pop", p.c_pop());
        l.setAtributValue("c_orient", p.c_orient());
        l.setAtributValue("naz_obce", p.naz_obce());
        l.setAtributValue("psc", p.psc());
        l.setAtributValue("stat", p.stat());
        const kwDphDokladArray doklady =
            model->dokladyForDph(model->getDphDruhIdByZkratka("R20"), day(1, wxDateTime::Jan),
                                 day(31, wxDateTime::Mar), true);
        for (size_t i = 0; i < doklady.GetCount(); ++i) {
            double zaklad = 0;
            const kwDphForDokladArray dph = doklady[i].dph();
            for (size_t j = 0; j < dph.GetCount(); ++j)
                zaklad += dph[j].zaklad();
            Veta row = Dphshv::newVetaR(static_cast<int>(i) + 1);
            row.setAtributValue("c_rad", static_cast<int>(i) + 1);
            row.setAtributValue("k_stat", doklady[i].dic().Left(2));
            row.setAtributValue("c_vat", doklady[i].dic().Mid(2));
            row.setAtributValue("k_pln_eu", 0);
            row.setAtributValue("pln_pocet", 1);
            row.setAtributValue("pln_hodnota", static_cast<long long>(std::ceil(zaklad)));
            l.addVetaR(row);
        }
        return l;
    }

    wxString pdf(kwTablePrint& print, const wxString& name) {
        const wxString path = dir + "/" + name + ".pdf";
        return print.writePdf(path, name) ? path : wxString();
    }
    static wxString pdf(DocumentPrint& print, const wxString& name) {
        return print.CreatePDF(name, name, false);
    }

    std::unique_ptr<wxLocale> locale;
    wxString dir;
    Firma firma;
    Faktura fakturaPlatce, fakturaNeplatce, fakturaEur, dobropis;
    ZavPoh pohledavka;
    int polozka = 0;
};

struct Case {
    wxString name;
    // The firm's name while it prints (UTF-8).
    const char* nazev;
    // Writes the PDF and gives its path; empty when it could not.
    std::function<wxString()> write;
};

} // namespace

TEST_F(DisplayScaleTest, EveryPrintPlacesItsWordsAsItsReference) {
    fillFirm();
    fillJournal();
    fillDocuments();
    ASSERT_FALSE(kwMajetekZavazky::chybiJednotnyKurz(ROK));
    const char* const nazev = FIRM_NAMES[1].nazev;

    std::vector<Case> cases;
    // The books and the VAT list under each name: the header grows as the name breaks.
    struct Book {
        const char* name;
        std::function<std::unique_ptr<kwTablePrint>()> make;
    };
    const Book books[] = {
        {"pokladni-kniha", [] { return std::make_unique<PokladniKnihaPrint>(nullptr); }},
        {"denik-zjednoduseny", [] { return std::make_unique<SimpleDenikPrint>(nullptr); }},
        {"kniha-vydanych", [] { return std::make_unique<KnihaFakturPrint>(nullptr, true); }},
        {"seznam-dph", [] { return std::make_unique<SeznamDphPrint>(nullptr, 0, 1, ROK); }},
    };
    for (const Book& book : books)
        for (const FirmName& n : FIRM_NAMES) {
            const wxString name = wxString::Format("%s-%s", book.name, n.id);
            cases.push_back({name, n.nazev, [this, &book, name] {
                                 std::unique_ptr<kwTablePrint> print = book.make();
                                 return pdf(*print, name);
                             }});
        }
    const auto document = [this](const wxString& name,
                                 std::function<std::unique_ptr<DocumentPrint>()> make) {
        return [this, name, make] {
            std::unique_ptr<DocumentPrint> print = make();
            return pdf(*print, name);
        };
    };
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<DocumentPrint>()>>>
        documents{
            {"faktura-platce",
             [&] { return std::make_unique<FakturaPlatcePrint>(nullptr, fakturaPlatce); }},
            {"faktura-platce-sablona",
             [&] {
                 return std::make_unique<FakturaXmlPrint>(nullptr, fakturaPlatce,
                                                          kwDefaultTemplates::shippedPath(true));
             }},
            {"faktura-neplatce",
             [&] { return std::make_unique<FakturaNeplatcePrint>(nullptr, fakturaNeplatce); }},
            {"faktura-neplatce-sablona",
             [&] {
                 return std::make_unique<FakturaXmlPrint>(nullptr, fakturaNeplatce,
                                                          kwDefaultTemplates::shippedPath(false));
             }},
            {"pohledavka", [&] { return std::make_unique<ZavpohPrint>(nullptr, pohledavka); }},
            {"pokladni-doklad",
             [&] { return std::make_unique<PokladniDokladPrint>(nullptr, voucherEntry()); }},
            {"dobropis", [&] { return std::make_unique<FakturaPlatcePrint>(nullptr, dobropis); }},
            {"faktura-eur",
             [&] { return std::make_unique<FakturaPlatcePrint>(nullptr, fakturaEur); }},
            {"inventura",
             [&] { return std::make_unique<InventuraPrint>(nullptr, model->getInventura(1)); }},
            {"karta-zasoby",
             [&] { return std::make_unique<KartaZasobyPrint>(nullptr, model->getZasoba(1)); }},
            {"karta-majetku",
             [&] { return std::make_unique<KartaMajetkuPrint>(nullptr, model->getMajetek(1)); }},
            {"prehled-prijmu-vydaju",
             [&] { return std::make_unique<PrijmyVydajePrint>(nullptr, ROK, false); }},
            {"prehled-majetku-zavazku",
             [&] {
                 return std::make_unique<MajetekZavazkyPrint>(
                     nullptr, ROK, kwMajetekZavazky::spocitej(ROK).veta());
             }},
            {"dphdp3",
             [&] { return std::make_unique<Dphdp3Print>(nullptr, danovePriznani().atributy()); }},
            {"dphkh1",
             [&] { return std::make_unique<Dphkh1Print>(nullptr, kontrolniHlaseni().vety()); }},
            {"dphshv",
             [&] { return std::make_unique<DphshPrint>(nullptr, souhrnneHlaseni().vety()); }},
        };
    for (const auto& [name, make] : documents)
        cases.push_back({name, nazev, document(name, make)});
    // The template editor's sample has no PDF command of its own but draws on a PDF as on
    // its preview.
    cases.push_back({"sablona-vzor", nazev, [&] {
                         Document source;
                         EXPECT_TRUE(source.readFromXml(kwDefaultTemplates::shippedPath(true)));
                         TemplatePrint sample(nullptr, wxS("Šablona"), source);
                         return sample.DocumentPrint::CreatePDF("sablona-vzor", "sablona-vzor",
                                                                false);
                     }});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setNazev(c.nazev);
        const wxString path = c.write();
        EXPECT_TRUE(!path.empty() && wxFileExists(path)) << "no PDF written";
        if (path.empty() || !wxFileExists(path)) continue;
        renderFirstPage(path, c.name);
        expectAsReference(c.name, path);
    }
}

// The comparison itself: a word further than the tolerance from its place, another word,
// a word more or a page more is found; a word within the tolerance is not.
TEST_F(DisplayScaleTest, TheComparisonFindsWhatMovedOrChanged) {
    const wxString reference = wxS("pages 1\n"
                                   "1 42.375 22.126 52.200 27.941 Pokladní\n"
                                   "1 54.000 22.126 70.100 27.941 kniha\n");
    Placed ref;
    ASSERT_TRUE(parse(reference, &ref));
    ASSERT_EQ(ref.words.size(), 2u);
    EXPECT_DOUBLE_EQ(ref.words[1].xMax, 70.1);
    EXPECT_EQ(ref.words[0].text, wxS("Pokladní"));
    struct Variant {
        const char* what;
        wxString printed;
        size_t found;
    };
    const Variant variants[] = {
        {"the same", reference, 0},
        {"0.15 pt right",
         wxS("pages 1\n1 42.525 22.126 52.350 27.941 Pokladní\n"
             "1 54.000 22.126 70.100 27.941 kniha\n"),
         0},
        {"0.25 pt down",
         wxS("pages 1\n1 42.375 22.376 52.200 28.191 Pokladní\n"
             "1 54.000 22.126 70.100 27.941 kniha\n"),
         1},
        {"at half size",
         wxS("pages 1\n1 21.188 11.063 26.100 13.971 Pokladní\n"
             "1 27.000 11.063 35.050 13.971 kniha\n"),
         2},
        {"another word",
         wxS("pages 1\n1 42.375 22.126 52.200 27.941 Pokladní\n"
             "1 54.000 22.126 70.100 27.941 deník\n"),
         1},
        {"on page 2",
         wxS("pages 2\n1 42.375 22.126 52.200 27.941 Pokladní\n"
             "2 54.000 22.126 70.100 27.941 kniha\n"),
         2},
        {"a word more", reference + "1 72.000 22.126 80.000 27.941 2026\n", 1},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        Placed printed;
        ASSERT_TRUE(parse(v.printed, &printed));
        EXPECT_EQ(differences(printed, ref, NAMED).size(), v.found);
    }
    // Past the named ones the rest are counted on one line.
    Placed many, moved;
    for (int i = 0; i < 12; ++i) {
        const Word w{1, 10.0 * i, 10, 10.0 * i + 8, 16, "slovo", "slovo"};
        many.words.push_back(w);
        moved.words.push_back({1, w.xMin + 1, w.yMin, w.xMax + 1, w.yMax, w.text, w.line});
    }
    many.pages = moved.pages = 1;
    const std::vector<wxString> found = differences(moved, many, NAMED);
    ASSERT_EQ(found.size(), NAMED + 1);
    EXPECT_TRUE(found.back().StartsWith("7 more")) << found.back();
    // A line that is no reference's line is refused.
    Placed bad;
    EXPECT_FALSE(parse(wxS("pages 1\n1 42,375 22.126 52.200 27.941 Pokladní\n"), &bad));
    EXPECT_FALSE(parse(wxS("1 42.375 22.126 52.200 27.941 Pokladní\n"), &bad));
}
