// Record classes: defaults, validity rules, constructor argument orders and the few members
// with logic of their own.
#include "model/AdminRecords.h"
#include "model/AssetRecords.h"
#include "model/DocumentRecords.h"
#include "model/MoneyRecords.h"
#include "model/StockRecords.h"
#include "model/TripRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Days default to March 2024. The field tests pass day(n) for a date in place n.
wxDateTime day(int d, wxDateTime::Month m = wxDateTime::Mar, int y = 2024) {
    return wxDateTime(d, m, y);
}

// A date unlike any day() the tests use, so a setter that fails to write leaves a visible
// difference.
wxDateTime otherDay() { return wxDateTime(28, wxDateTime::Dec, 2020); }

// A March 2024 day with a time of day, for trips, whose date text depends on the calendar day of
// each end.
wxDateTime at(int d, int hour, int minute) {
    return wxDateTime(d, wxDateTime::Mar, 2024, hour, minute);
}

// Two rates that differ in every field: 21% as the base rate with 1,000 and 210, then 12% not base
// with 500 and 60.
kwDphForDokladArray twoRates() {
    kwDphForDokladArray rates;
    rates.Add(DphForDoklad(21, true, 1000, 210));
    rates.Add(DphForDoklad(12, false, 500, 60));
    return rates;
}

// Checks enough fields to tell the two rates apart and to see their order. The ASSERT on the count
// stops only this helper, before it indexes past the end.
void expectTwoRates(const kwDphForDokladArray& rates) {
    ASSERT_EQ(rates.GetCount(), 2u);
    EXPECT_EQ(rates[0].sazba(), 21);
    EXPECT_EQ(rates[0].dph(), 210);
    EXPECT_EQ(rates[1].sazba(), 12);
    EXPECT_EQ(rates[1].zaklad(), 500);
}

// ---- defaults --------------------------------------------------------------------------------

TEST(RecordDefaults, AdminRecords) {
    // An id of -1 marks an address that is not stored yet.
    EXPECT_EQ(Adresa().id(), -1);

    // A firm starts as no VAT payer, not flat-rate, with no address (-1) and an empty name. The
    // empty name alone makes it invalid.
    Firma firma;
    EXPECT_FALSE(firma.platce());
    EXPECT_FALSE(firma.pausal());
    EXPECT_EQ(firma.adresaid(), -1);
    EXPECT_TRUE(firma.nazev().empty());

    Kontakt kontakt;
    EXPECT_EQ(kontakt.id(), -1);
    EXPECT_FALSE(kontakt.publicItem());
    EXPECT_EQ(kontakt.adresaid(), -1);

    // Port -1 is the value that makes an Smtp invalid, as the validity tests below show, so a
    // default one is invalid.
    Smtp smtp;
    EXPECT_EQ(smtp.port(), -1);
    EXPECT_FALSE(smtp.ssl());
    EXPECT_FALSE(smtp.autentifikace());

    // The taxpayer's codes start at 0 and the date of birth is unset, so a writer must set it.
    Priznani priznani;
    EXPECT_EQ(priznani.c_pop(), 0);
    EXPECT_EQ(priznani.c_ufo(), 0);
    EXPECT_EQ(priznani.c_pracufo(), 0);
    EXPECT_EQ(priznani.c_okec(), 0);
    EXPECT_FALSE(priznani.zast_dat_nar().IsValid());

    // Every code of a saved record starts at -1, and both of its dates are unset.
    Ulozene ulozene;
    for (int code : {ulozene.id(), ulozene.typ(), ulozene.obdobi(), ulozene.mesic(),
                     ulozene.ctvrtleti(), ulozene.rok()})
        EXPECT_EQ(code, -1);
    EXPECT_FALSE(ulozene.from().IsValid());
    EXPECT_FALSE(ulozene.to().IsValid());
}

TEST(RecordDefaults, MoneyRecords) {
    EXPECT_EQ(Mena().id(), -1);

    // A rate starts at 0, undated and not uniform.
    Kurz kurz;
    EXPECT_EQ(kurz.id(), -1);
    EXPECT_FALSE(kurz.datum().IsValid());
    EXPECT_EQ(kurz.hodnota(), 0);
    EXPECT_FALSE(kurz.jednotny());

    // Column number -1 is the missing marker for a journal column.
    DenikSloupec sloupec;
    EXPECT_EQ(sloupec.sloupec(), -1);
    EXPECT_FALSE(sloupec.prijem());
    EXPECT_FALSE(sloupec.danovy());

    Predkontace predkontace;
    EXPECT_EQ(predkontace.id(), -1);
    EXPECT_FALSE(predkontace.prijem());
    // The column reference defaults to 0, not to -1 like the other references.
    EXPECT_EQ(predkontace.deniksloupecid(), 0);

    // Unlike a document, a journal entry defaults to rate 0.
    Denik denik;
    EXPECT_FALSE(denik.datum().IsValid());
    EXPECT_EQ(denik.castka(), 0);
    EXPECT_EQ(denik.castkacizi(), 0);
    EXPECT_EQ(denik.kurz(), 0);
    // Every reference of an entry starts at -1, while vypis, obdobirok and pausal start at 0.
    for (int id : {denik.id(), denik.menaid(), denik.predkontaceid(), denik.pokladnaid(),
                   denik.bankaid(), denik.protistranaid()})
        EXPECT_EQ(id, -1);
    EXPECT_EQ(denik.vypis(), 0);
    EXPECT_EQ(denik.obdobirok(), 0);
    EXPECT_EQ(denik.pausal(), 0);

    Pokladna pokladna;
    EXPECT_EQ(pokladna.id(), -1);
    EXPECT_EQ(pokladna.menaid(), -1);

    Banka banka;
    EXPECT_EQ(banka.id(), -1);
    EXPECT_EQ(banka.menaid(), -1);

    // The series is keyed by its text id, empty here, which the validity tests show makes it
    // invalid. Its width and counter start at 0.
    Rada rada;
    EXPECT_TRUE(rada.id().empty());
    EXPECT_EQ(rada.znaku(), 0);
    EXPECT_EQ(rada.cislo(), 0);
}

TEST(RecordDefaults, DocumentRecords) {
    EXPECT_EQ(FaTyp().id(), -1);

    FaUhrada uhrada;
    EXPECT_EQ(uhrada.id(), -1);
    EXPECT_FALSE(uhrada.pokladnou());

    // Every reference of an invoice line starts at -1 and every amount at 0.
    FaPolozka polozka;
    for (int id : {polozka.id(), polozka.sazbaid(), polozka.fakturaid(), polozka.zavpohid(),
                   polozka.zasobaid()})
        EXPECT_EQ(id, -1);
    for (double amount : {polozka.pocet(), polozka.cenamj(), polozka.dph(), polozka.celkem()})
        EXPECT_EQ(amount, 0);
    EXPECT_FALSE(polozka.bezdph());
    EXPECT_FALSE(polozka.zaokrouhleni());

    // Every reference of an invoice starts at -1.
    Faktura faktura;
    for (int id : {faktura.id(), faktura.protistranaid(), faktura.typid(), faktura.uhradaid(),
                   faktura.pokladnaid(), faktura.bankaid(), faktura.menaid(),
                   faktura.predkontaceid(), faktura.dphdruhid()})
        EXPECT_EQ(id, -1);
    // A document starts at rate 1.0, and its amount, year and flat rate at 0.
    EXPECT_EQ(faktura.kurz(), 1.0);
    EXPECT_EQ(faktura.celkem(), 0);
    EXPECT_EQ(faktura.obdobirok(), 0);
    EXPECT_EQ(faktura.pausal(), 0);
    EXPECT_FALSE(faktura.vydana());
    EXPECT_FALSE(faktura.platce());
    for (const wxDateTime& date :
         {faktura.vystaveni(), faktura.duzp(), faktura.dppd(), faktura.splatnost()})
        EXPECT_FALSE(date.IsValid());

    // Same defaults as an invoice but without typid. A default one is a receivable, since zavazek
    // is false.
    ZavPoh zavpoh;
    for (int id : {zavpoh.id(), zavpoh.protistranaid(), zavpoh.uhradaid(), zavpoh.pokladnaid(),
                   zavpoh.bankaid(), zavpoh.menaid(), zavpoh.predkontaceid(), zavpoh.dphdruhid()})
        EXPECT_EQ(id, -1);
    EXPECT_EQ(zavpoh.kurz(), 1.0);
    EXPECT_EQ(zavpoh.celkem(), 0);
    EXPECT_EQ(zavpoh.obdobirok(), 0);
    EXPECT_EQ(zavpoh.pausal(), 0);
    EXPECT_FALSE(zavpoh.zavazek());
    EXPECT_FALSE(zavpoh.platce());
    for (const wxDateTime& date :
         {zavpoh.vystaveni(), zavpoh.duzp(), zavpoh.dppd(), zavpoh.splatnost()})
        EXPECT_FALSE(date.IsValid());

    // A VAT rate row starts at 0 % of year 0 and is not marked as the base rate.
    DphSazba sazba;
    EXPECT_EQ(sazba.id(), -1);
    EXPECT_EQ(sazba.rok(), 0);
    EXPECT_EQ(sazba.sazba(), 0);
    EXPECT_FALSE(sazba.zakladni());

    // A VAT kind starts with every flag off, krp 0 and no validity range.
    DphDruh druh;
    EXPECT_EQ(druh.id(), -1);
    EXPECT_EQ(druh.krp(), 0);
    EXPECT_FALSE(druh.plneni());
    EXPECT_FALSE(druh.vydaj());
    EXPECT_FALSE(druh.nabizet());
    EXPECT_FALSE(druh.kraceny());
    EXPECT_FALSE(druh.validFrom().IsValid());
    EXPECT_FALSE(druh.validTo().IsValid());
}

TEST(RecordDefaults, AssetRecords) {
    // An asset group starts with odpisovat 0 and all six rates at 0.
    Odpiskupina skupina;
    EXPECT_EQ(skupina.id(), -1);
    EXPECT_EQ(skupina.odpisovat(), 0);
    for (double rate : {skupina.rov1(), skupina.rov2(), skupina.rovzvy(), skupina.zry1(),
                        skupina.zry2(), skupina.zryzvy()})
        EXPECT_EQ(rate, 0);

    // typ 0 and odpis 0 read as Drobný and Bez odpisů, as the text test at the end shows.
    Majetek majetek;
    EXPECT_EQ(majetek.id(), -1);
    EXPECT_EQ(majetek.skupinaid(), -1);
    EXPECT_EQ(majetek.typ(), 0);
    EXPECT_EQ(majetek.odpis(), 0);
    EXPECT_EQ(majetek.cena(), 0);
    EXPECT_FALSE(majetek.vyrazen());
    EXPECT_FALSE(majetek.porizen().IsValid());
    EXPECT_FALSE(majetek.datumvyrazeni().IsValid());
}

TEST(RecordDefaults, StockRecords) {
    // A store starts at ocenovani 0, unlike a stock item below.
    Sklad sklad;
    EXPECT_EQ(sklad.id(), -1);
    EXPECT_EQ(sklad.ocenovani(), 0);

    // A stock item's valuation and VAT rate start unset, not at FIFO and 0 %.
    Zasoba zasoba;
    EXPECT_EQ(zasoba.id(), -1);
    EXPECT_EQ(zasoba.ocenovani(), -1);
    EXPECT_EQ(zasoba.dph(), -1);
    EXPECT_EQ(zasoba.skladid(), -1);
    EXPECT_FALSE(zasoba.bezdph());
    for (double amount : {zasoba.pocet(), zasoba.celkem(), zasoba.cenamj()})
        EXPECT_EQ(amount, 0);

    Pohybzasob pohyb;
    // A default movement is a receipt, with pocatek and inventura off.
    EXPECT_TRUE(pohyb.prijemka());
    EXPECT_FALSE(pohyb.pocatek());
    EXPECT_FALSE(pohyb.inventura());
    for (int id : {pohyb.id(), pohyb.fakturaid(), pohyb.zasobaid(), pohyb.inventuraid()})
        EXPECT_EQ(id, -1);
    EXPECT_EQ(pohyb.obdobirok(), 0);
    EXPECT_EQ(pohyb.pocet(), 0);
    EXPECT_EQ(pohyb.cenamj(), 0);
    EXPECT_FALSE(pohyb.datum().IsValid());

    // An inventory starts with no store, year 0 and no date.
    Inventura inventura;
    EXPECT_EQ(inventura.id(), -1);
    EXPECT_EQ(inventura.skladid(), -1);
    EXPECT_EQ(inventura.obdobirok(), 0);
    EXPECT_FALSE(inventura.datum().IsValid());
}

TEST(RecordDefaults, TripRecords) {
    EXPECT_EQ(Ridic().id(), -1);
    EXPECT_EQ(Phm().id(), -1);
    EXPECT_EQ(DruhVozidla().id(), -1);

    // A vehicle starts with no kind and no fuel (-1) and a consumption of 0.
    Vozidlo vozidlo;
    EXPECT_EQ(vozidlo.id(), -1);
    EXPECT_EQ(vozidlo.druhvozidla(), -1);
    EXPECT_EQ(vozidlo.phm(), -1);
    EXPECT_EQ(vozidlo.spotreba(), 0);
    EXPECT_FALSE(vozidlo.soukrome());

    // A trip starts with no vehicle or driver, both odometer readings at 0 and no times.
    Jizda jizda;
    for (int id : {jizda.id(), jizda.vozidloid(), jizda.ridicid()})
        EXPECT_EQ(id, -1);
    EXPECT_EQ(jizda.startkm(), 0);
    EXPECT_EQ(jizda.endkm(), 0);
    EXPECT_FALSE(jizda.startcas().IsValid());
    EXPECT_FALSE(jizda.endcas().IsValid());
}

// ---- validity --------------------------------------------------------------------------------

template <class R> bool defaultIsValid() { return R().isValid(); }

// A default record of each listed type is invalid, since its id or key text starts at -1 or empty.
TEST(RecordValidity, DefaultRecordsAreNotValid) {
    const struct {
        const char* name;
        bool (*isValid)();
    } cases[] = {
        {"Adresa", defaultIsValid<Adresa>},
        {"Firma", defaultIsValid<Firma>},
        {"Kontakt", defaultIsValid<Kontakt>},
        {"Smtp", defaultIsValid<Smtp>},
        {"Priznani", defaultIsValid<Priznani>},
        {"Ulozene", defaultIsValid<Ulozene>},
        {"Mena", defaultIsValid<Mena>},
        {"Kurz", defaultIsValid<Kurz>},
        {"DenikSloupec", defaultIsValid<DenikSloupec>},
        {"Predkontace", defaultIsValid<Predkontace>},
        {"Denik", defaultIsValid<Denik>},
        {"Pokladna", defaultIsValid<Pokladna>},
        {"Banka", defaultIsValid<Banka>},
        {"Rada", defaultIsValid<Rada>},
        {"FaTyp", defaultIsValid<FaTyp>},
        {"FaUhrada", defaultIsValid<FaUhrada>},
        {"FaPolozka", defaultIsValid<FaPolozka>},
        {"Faktura", defaultIsValid<Faktura>},
        {"ZavPoh", defaultIsValid<ZavPoh>},
        {"DphSazba", defaultIsValid<DphSazba>},
        {"DphDruh", defaultIsValid<DphDruh>},
        {"Odpiskupina", defaultIsValid<Odpiskupina>},
        {"Majetek", defaultIsValid<Majetek>},
        {"Sklad", defaultIsValid<Sklad>},
        {"Zasoba", defaultIsValid<Zasoba>},
        {"Pohybzasob", defaultIsValid<Pohybzasob>},
        {"Inventura", defaultIsValid<Inventura>},
        {"Ridic", defaultIsValid<Ridic>},
        {"Phm", defaultIsValid<Phm>},
        {"DruhVozidla", defaultIsValid<DruhVozidla>},
        {"Vozidlo", defaultIsValid<Vozidlo>},
        {"Jizda", defaultIsValid<Jizda>},
    };
    // The name goes into the failure message, so a failing type is named.
    for (const auto& c : cases)
        EXPECT_FALSE(c.isValid()) << c.name;
}

// A default record with only the id set, so its validity rests on the id alone.
template <class R> bool validWithId(int id) {
    R r;
    r.setId(id);
    return r.isValid();
}

// Only -1 marks a missing row: 0 is the placeholder address and contact, the 0 % rate and
// vehicle kind 0, and the other fields play no part.
TEST(RecordValidity, OnlyMinusOneMarksAMissingRow) {
    // Types without a plain setId case go through their constructors, with the value under test in
    // the field that decides: the year for Obdobi and Settings, the port for Smtp, the column for
    // DenikSloupec and the id for the rest.
    const struct {
        const char* name;
        std::function<bool(int)> validWith;
    } cases[] = {
        {"Adresa", validWithId<Adresa>},
        {"Kontakt", validWithId<Kontakt>},
        {"Ulozene", validWithId<Ulozene>},
        {"Obdobi", [](int rok) { return Obdobi(rok, true).isValid(); }},
        {"Settings", [](int rok) { return Settings(rok, 14).isValid(); }},
        {"Smtp",
         [](int port) {
             // Every other Smtp field is filled, so the port alone decides.
             return Smtp("smtp.example.cz", port, true, true, "u", "p", "s", "sub", "t").isValid();
         }},
        {"Odeslany",
         [](int id) { return Odeslany(id, day(1), "FV0001", "a@example.cz").isValid(); }},
        {"Mena", validWithId<Mena>},
        {"Kurz", validWithId<Kurz>},
        {"DenikSloupec",
         [](int sloupec) { return DenikSloupec(sloupec, L"Tržby", true, true).isValid(); }},
        {"Predkontace", validWithId<Predkontace>},
        {"Denik", validWithId<Denik>},
        {"Pokladna", validWithId<Pokladna>},
        {"Banka", validWithId<Banka>},
        {"BankovniUstav",
         [](int id) { return BankovniUstav(id, "Banka", "0100", "KOMBCZPP", true).isValid(); }},
        {"FaTyp", validWithId<FaTyp>},
        {"FaUhrada", validWithId<FaUhrada>},
        {"FaPolozka", validWithId<FaPolozka>},
        {"Faktura", validWithId<Faktura>},
        {"ZavPoh", validWithId<ZavPoh>},
        {"Uhrada", [](int id) { return Uhrada(id, 100, 3, 4, -1, 2024).isValid(); }},
        {"DphSazba", validWithId<DphSazba>},
        {"DphDruh", validWithId<DphDruh>},
        {"Odpiskupina", validWithId<Odpiskupina>},
        {"Majetek", validWithId<Majetek>},
        {"Odpis", [](int id) { return Odpis(id, 2024, 1500, 3).isValid(); }},
        {"Sklad", validWithId<Sklad>},
        {"Zasoba", validWithId<Zasoba>},
        {"Pohybzasob", validWithId<Pohybzasob>},
        {"Inventura", validWithId<Inventura>},
        {"IvPolozka", [](int id) { return IvPolozka(id, 5, 4, 2, 1).isValid(); }},
        {"Ridic", validWithId<Ridic>},
        {"Phm", validWithId<Phm>},
        {"DruhVozidla", validWithId<DruhVozidla>},
        {"Vozidlo", validWithId<Vozidlo>},
        {"Jizda", validWithId<Jizda>},
        {"JizdaView",
         [](int id) {
             return JizdaView(id, at(1, 8, 0), at(1, 9, 0), 40, "Praha", "servis", "Octavia",
                              L"Novák", true)
                 .isValid();
         }},
    };
    // 0 and 25 must give a valid record and -1 an invalid one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.validWith(0));
        EXPECT_TRUE(c.validWith(25));
        EXPECT_FALSE(c.validWith(-1));
    }
}

// With fillRest false, every field but the name is empty, false or -1, so only the name can make
// the firm valid.
Firma firmaWith(const wxString& nazev, bool fillRest) {
    if (!fillRest) return Firma(nazev, "", "", "", false, false, "", "", "", "", "", -1);
    return Firma(nazev, "12345678", "CZ12345678", "OR Praha", true, true, "777", "f@example.cz",
                 "www.example.cz", "logo.png", "razitko.png", 1);
}

// With fillRest true, the setters fill the surname, tax id, codes, the representative's type and a
// real date of birth.
Priznani priznaniWith(const wxString& jmeno, bool fillRest) {
    Priznani p;
    p.setJmeno(jmeno);
    if (fillRest) {
        p.setPrijmeni(L"Novák");
        p.setDic("CZ8001011234");
        p.setC_pop(12);
        p.setC_ufo(451);
        p.setZast_dat_nar(day(1, wxDateTime::Jan, 1980));
        p.setZast_typ("F");
    }
    return p;
}

// With fillRest false, the series has no text, prefix, width or counter.
Rada radaWith(const wxString& id, bool fillRest) {
    return fillRest ? Rada(id, L"Faktura vydaná", "FV", 6, 12) : Rada(id, "", "", 0, 0);
}

// Records keyed by a text are valid exactly when that text is not empty.
TEST(RecordValidity, KeyTextAloneDecides) {
    const struct {
        const char* name;
        std::function<bool(const wxString&, bool)> validWith;
    } cases[] = {
        {"Firma", [](const wxString& k, bool rest) { return firmaWith(k, rest).isValid(); }},
        {"Priznani", [](const wxString& k, bool rest) { return priznaniWith(k, rest).isValid(); }},
        {"Rada", [](const wxString& k, bool rest) { return radaWith(k, rest).isValid(); }},
    };
    // An empty key stays invalid even with every other field filled, and FV is valid with nothing
    // else set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.validWith("", true));
        EXPECT_TRUE(c.validWith("FV", false));
        EXPECT_TRUE(c.validWith("FV", true));
    }
}

// ---- constructor argument orders and accessors ------------------------------------------------
// Each record is built with distinct values, then rebuilt from other values through its setters.

TEST(RecordFields, SpecialArgumentOrders) {
    // DphSazba takes the rate before the year: id 5, rate 21, year 2024.
    DphSazba sazba(5, 21, 2024, true);
    EXPECT_EQ(sazba.id(), 5);
    EXPECT_EQ(sazba.sazba(), 21);
    EXPECT_EQ(sazba.rok(), 2024);
    EXPECT_TRUE(sazba.zakladni());

    // Banka takes iban and bic before menaid.
    Banka banka(2, "BU2", L"Eurový účet", "19-2000145399", "0800", "CZ6508000000192000145399",
                "GIBACZPX", 3);
    EXPECT_EQ(banka.iban(), "CZ6508000000192000145399");
    EXPECT_EQ(banka.bic(), "GIBACZPX");
    EXPECT_EQ(banka.menaid(), 3);

    // DphDoklad takes popis and zdroj before the rate list, then celkem 1270.
    DphDoklad doklad("FV0001", "CZ12345678", day(1), day(2), L"Služby", "FV", twoRates(), 1270, "",
                     "0", 7);
    EXPECT_EQ(doklad.popis(), L"Služby");
    EXPECT_EQ(doklad.zdroj(), "FV");
    expectTwoRates(doklad.dph());
    EXPECT_EQ(doklad.celkem(), 1270);
}

// The bank row a new firm starts with holds 0 and 0: no account that a document could name.
TEST(RecordFields, BankaNamesAnAccountOnlyWithRealNumbers) {
    // spojeni joins number and code with a slash, as in 19-2000145399/0800. Each case with an
    // empty or zero-only part, or with id -1, has no account and an empty text.
    const struct Case {
        int id;
        const char* cislouctu;
        const char* kodbanky;
        const char* spojeni;
    } cases[] = {
        {2, "19-2000145399", "0800", "19-2000145399/0800"},
        {2, "123456789", "0100", "123456789/0100"},
        {1, "0", "0", ""},
        {1, "000-0", "0000", ""},
        {1, "", "", ""},
        {1, "123456789", "", ""},
        {1, "0", "0100", ""},
        {-1, "123456789", "0100", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cislouctu << "/" << c.kodbanky);
        // Only the id, the account number and the bank code vary between cases.
        const Banka banka(c.id, "BU1", "", c.cislouctu, c.kodbanky, "", "", 1);
        // hasUcet must be true exactly when a joined text is expected.
        EXPECT_EQ(banka.hasUcet(), *c.spojeni != '\0');
        EXPECT_EQ(banka.spojeni(), c.spojeni);
    }
}

// The field tests share one pattern. A whole number is ten plus its field's place, a double its
// place plus .25 and a date day(place), so Adresa's id is 11. A value that lands in the wrong
// argument shows as another field's number. The second record starts 100 higher, with .75 doubles,
// x texts, flipped flags and otherDay(). expectAll can only pass again if each setter writes its
// own field.
TEST(RecordFields, Adresa) {
    auto expectAll = [](const Adresa& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.ulice(), "ulice");
        EXPECT_EQ(r.cp(), "cp");
        EXPECT_EQ(r.misto(), "misto");
        EXPECT_EQ(r.psc(), "psc");
        EXPECT_EQ(r.zeme(), "zeme");
    };
    expectAll(Adresa(11, "ulice", "cp", "misto", "psc", "zeme"));

    // Every field starts different from its expected value.
    Adresa r(111, "x", "x", "x", "x", "x");
    r.setId(11);
    r.setUlice("ulice");
    r.setCp("cp");
    r.setMisto("misto");
    r.setPsc("psc");
    r.setZeme("zeme");
    expectAll(r);
}

TEST(RecordFields, Firma) {
    auto expectAll = [](const Firma& r) {
        EXPECT_EQ(r.nazev(), "nazev");
        EXPECT_EQ(r.ic(), "ic");
        EXPECT_EQ(r.dic(), "dic");
        EXPECT_EQ(r.registrace(), "registrace");
        EXPECT_TRUE(r.platce());
        EXPECT_FALSE(r.pausal());
        EXPECT_EQ(r.telefon(), "telefon");
        EXPECT_EQ(r.email(), "email");
        EXPECT_EQ(r.www(), "www");
        EXPECT_EQ(r.logo(), "logo");
        EXPECT_EQ(r.razitko(), "razitko");
        EXPECT_EQ(r.adresaid(), 22);
    };
    // platce is true and pausal false, and the setter record starts with them the other way round.
    expectAll(Firma("nazev", "ic", "dic", "registrace", true, false, "telefon", "email", "www",
                    "logo", "razitko", 22));

    Firma r("x", "x", "x", "x", false, true, "x", "x", "x", "x", "x", 122);
    r.setNazev("nazev");
    r.setIc("ic");
    r.setDic("dic");
    r.setRegistrace("registrace");
    r.setPlatce(true);
    r.setPausal(false);
    r.setTelefon("telefon");
    r.setEmail("email");
    r.setWww("www");
    r.setLogo("logo");
    r.setRazitko("razitko");
    r.setAdresaid(22);
    expectAll(r);
}

TEST(RecordFields, Kontakt) {
    auto expectAll = [](const Kontakt& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.nazev(), "nazev");
        EXPECT_EQ(r.jmeno(), "jmeno");
        EXPECT_EQ(r.ic(), "ic");
        EXPECT_EQ(r.dic(), "dic");
        EXPECT_EQ(r.email(), "email");
        EXPECT_TRUE(r.publicItem());
        EXPECT_EQ(r.adresaid(), 18);
    };
    // publicItem is the seventh argument, and adresaid the eighth, 18.
    expectAll(Kontakt(11, "nazev", "jmeno", "ic", "dic", "email", true, 18));

    Kontakt r(111, "x", "x", "x", "x", "x", false, 118);
    r.setId(11);
    r.setNazev("nazev");
    r.setJmeno("jmeno");
    r.setIc("ic");
    r.setDic("dic");
    r.setEmail("email");
    r.setPublicItem(true);
    r.setAdresaid(18);
    expectAll(r);
}

// KontaktView holds the address as text, not as an id.
TEST(RecordFields, KontaktView) {
    auto expectAll = [](const KontaktView& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.nazev(), "nazev");
        EXPECT_EQ(r.jmeno(), "jmeno");
        EXPECT_EQ(r.ic(), "ic");
        EXPECT_EQ(r.adresa(), "adresa");
    };
    expectAll(KontaktView(11, "nazev", "jmeno", "ic", "adresa"));

    KontaktView r(111, "x", "x", "x", "x");
    r.setId(11);
    r.setNazev("nazev");
    r.setJmeno("jmeno");
    r.setIc("ic");
    r.setAdresa("adresa");
    expectAll(r);
}

TEST(RecordFields, Obdobi) {
    auto expectAll = [](const Obdobi& r) {
        EXPECT_EQ(r.rok(), 11);
        EXPECT_FALSE(r.current());
    };
    // A period holds a year and the current flag; the setter record starts as current.
    expectAll(Obdobi(11, false));

    Obdobi r(111, true);
    r.setRok(11);
    r.setCurrent(false);
    expectAll(r);
}

TEST(RecordFields, Settings) {
    auto expectAll = [](const Settings& r) {
        EXPECT_EQ(r.rok(), 11);
        EXPECT_EQ(r.splatnost(), 12);
    };
    expectAll(Settings(11, 12));

    Settings r(111, 112);
    r.setRok(11);
    r.setSplatnost(12);
    expectAll(r);
}

TEST(RecordFields, Smtp) {
    auto expectAll = [](const Smtp& r) {
        EXPECT_EQ(r.server(), "server");
        EXPECT_EQ(r.port(), 12);
        EXPECT_TRUE(r.ssl());
        EXPECT_FALSE(r.autentifikace());
        EXPECT_EQ(r.username(), "username");
        EXPECT_EQ(r.password(), "password");
        EXPECT_EQ(r.sender(), "sender");
        EXPECT_EQ(r.subject(), "subject");
        EXPECT_EQ(r.text(), "text");
    };
    // Port 12 sits in second place, followed by the flags ssl and autentifikace in that order.
    expectAll(Smtp("server", 12, true, false, "username", "password", "sender", "subject", "text"));

    Smtp r("x", 112, false, true, "x", "x", "x", "x", "x");
    r.setServer("server");
    r.setPort(12);
    r.setSsl(true);
    r.setAutentifikace(false);
    r.setUsername("username");
    r.setPassword("password");
    r.setSender("sender");
    r.setSubject("subject");
    r.setText("text");
    expectAll(r);
}

TEST(RecordFields, Odeslany) {
    auto expectAll = [](const Odeslany& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.cas(), day(2));
        EXPECT_EQ(r.faktura(), "faktura");
        EXPECT_EQ(r.prijemce(), "prijemce");
    };
    // cas is a date, passed as day(2) for the second place.
    expectAll(Odeslany(11, day(2), "faktura", "prijemce"));

    Odeslany r(111, otherDay(), "x", "x");
    r.setId(11);
    r.setCas(day(2));
    r.setFaktura("faktura");
    r.setPrijemce("prijemce");
    expectAll(r);
}

TEST(RecordFields, Priznani) {
    auto expectAll = [](const Priznani& r) {
        EXPECT_EQ(r.jmeno(), "jmeno");
        EXPECT_EQ(r.prijmeni(), "prijmeni");
        EXPECT_EQ(r.titul(), "titul");
        EXPECT_EQ(r.ulice(), "ulice");
        EXPECT_EQ(r.c_pop(), 15);
        EXPECT_EQ(r.c_orient(), "c_orient");
        EXPECT_EQ(r.naz_obce(), "naz_obce");
        EXPECT_EQ(r.psc(), "psc");
        EXPECT_EQ(r.stat(), "stat");
        EXPECT_EQ(r.dic(), "dic");
        EXPECT_EQ(r.email(), "email");
        EXPECT_EQ(r.id_dats(), "id_dats");
        EXPECT_EQ(r.c_telef(), "c_telef");
        EXPECT_EQ(r.c_ufo(), 24);
        EXPECT_EQ(r.c_pracufo(), 25);
        EXPECT_EQ(r.c_okec(), 26);
        EXPECT_EQ(r.opr_jmeno(), "opr_jmeno");
        EXPECT_EQ(r.opr_prijmeni(), "opr_prijmeni");
        EXPECT_EQ(r.opr_postaveni(), "opr_postaveni");
        EXPECT_EQ(r.zast_dat_nar(), day(20));
        EXPECT_EQ(r.zast_ev_cislo(), "zast_ev_cislo");
        EXPECT_EQ(r.zast_ic(), "zast_ic");
        EXPECT_EQ(r.zast_jmeno(), "zast_jmeno");
        EXPECT_EQ(r.zast_kod(), "zast_kod");
        EXPECT_EQ(r.zast_nazev(), "zast_nazev");
        EXPECT_EQ(r.zast_prijmeni(), "zast_prijmeni");
        EXPECT_EQ(r.zast_typ(), "zast_typ");
    };
    // Twenty-seven arguments. c_pop 15, c_ufo 24, c_pracufo 25 and c_okec 26 are whole numbers in
    // places 5, 14, 15 and 16, and the date of birth is day(20).
    expectAll(Priznani("jmeno", "prijmeni", "titul", "ulice", 15, "c_orient", "naz_obce", "psc",
                       "stat", "dic", "email", "id_dats", "c_telef", 24, 25, 26, "opr_jmeno",
                       "opr_prijmeni", "opr_postaveni", day(20), "zast_ev_cislo", "zast_ic",
                       "zast_jmeno", "zast_kod", "zast_nazev", "zast_prijmeni", "zast_typ"));

    Priznani r("x", "x", "x", "x", 115, "x", "x", "x", "x", "x", "x", "x", "x", 124, 125, 126, "x",
               "x", "x", otherDay(), "x", "x", "x", "x", "x", "x", "x");
    r.setJmeno("jmeno");
    r.setPrijmeni("prijmeni");
    r.setTitul("titul");
    r.setUlice("ulice");
    r.setC_pop(15);
    r.setC_orient("c_orient");
    r.setNaz_obce("naz_obce");
    r.setPsc("psc");
    r.setStat("stat");
    r.setDic("dic");
    r.setEmail("email");
    r.setId_dats("id_dats");
    r.setC_telef("c_telef");
    r.setC_ufo(24);
    r.setC_pracufo(25);
    r.setC_okec(26);
    r.setOpr_jmeno("opr_jmeno");
    r.setOpr_prijmeni("opr_prijmeni");
    r.setOpr_postaveni("opr_postaveni");
    r.setZast_dat_nar(day(20));
    r.setZast_ev_cislo("zast_ev_cislo");
    r.setZast_ic("zast_ic");
    r.setZast_jmeno("zast_jmeno");
    r.setZast_kod("zast_kod");
    r.setZast_nazev("zast_nazev");
    r.setZast_prijmeni("zast_prijmeni");
    r.setZast_typ("zast_typ");
    expectAll(r);
}

TEST(RecordFields, Ulozene) {
    auto expectAll = [](const Ulozene& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.typ(), 12);
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.forma(), "forma");
        EXPECT_EQ(r.obdobi(), 15);
        EXPECT_EQ(r.mesic(), 16);
        EXPECT_EQ(r.ctvrtleti(), 17);
        EXPECT_EQ(r.rok(), 18);
        EXPECT_EQ(r.from(), day(9));
        EXPECT_EQ(r.to(), day(10));
        EXPECT_EQ(r.xml(), "xml");
    };
    // Four whole numbers in places 5 to 8 follow the two texts, then from and to as day(9) and
    // day(10).
    expectAll(Ulozene(11, 12, "popis", "forma", 15, 16, 17, 18, day(9), day(10), "xml"));

    Ulozene r(111, 112, "x", "x", 115, 116, 117, 118, otherDay(), otherDay(), "x");
    r.setId(11);
    r.setTyp(12);
    r.setPopis("popis");
    r.setForma("forma");
    r.setObdobi(15);
    r.setMesic(16);
    r.setCtvrtleti(17);
    r.setRok(18);
    r.setFrom(day(9));
    r.setTo(day(10));
    r.setXml("xml");
    expectAll(r);
}

TEST(RecordFields, Mena) {
    auto expectAll = [](const Mena& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.kod(), "kod");
        EXPECT_EQ(r.nazev(), "nazev");
    };
    expectAll(Mena(11, "kod", "nazev"));

    Mena r(111, "x", "x");
    r.setId(11);
    r.setKod("kod");
    r.setNazev("nazev");
    expectAll(r);
}

TEST(RecordFields, Kurz) {
    auto expectAll = [](const Kurz& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.datum(), day(2));
        EXPECT_EQ(r.hodnota(), 3.25);
        EXPECT_EQ(r.kod(), "kod");
        EXPECT_TRUE(r.jednotny());
    };
    // The rate value 3.25 comes before the code, and jednotny is last.
    expectAll(Kurz(11, day(2), 3.25, "kod", true));

    Kurz r(111, otherDay(), 103.75, "x", false);
    r.setId(11);
    r.setDatum(day(2));
    r.setHodnota(3.25);
    r.setKod("kod");
    r.setJednotny(true);
    expectAll(r);
}

TEST(RecordFields, DenikSloupec) {
    auto expectAll = [](const DenikSloupec& r) {
        EXPECT_EQ(r.sloupec(), 11);
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_TRUE(r.prijem());
        EXPECT_FALSE(r.danovy());
    };
    // prijem comes before danovy, and the setter record starts with both reversed.
    expectAll(DenikSloupec(11, "popis", true, false));

    DenikSloupec r(111, "x", false, true);
    r.setSloupec(11);
    r.setPopis("popis");
    r.setPrijem(true);
    r.setDanovy(false);
    expectAll(r);
}

TEST(RecordFields, Predkontace) {
    auto expectAll = [](const Predkontace& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.zkratka(), "zkratka");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_FALSE(r.prijem());
        EXPECT_EQ(r.deniksloupecid(), 15);
    };
    // prijem false comes before the column reference 15.
    expectAll(Predkontace(11, "zkratka", "popis", false, 15));

    Predkontace r(111, "x", "x", true, 115);
    r.setId(11);
    r.setZkratka("zkratka");
    r.setPopis("popis");
    r.setPrijem(false);
    r.setDeniksloupecid(15);
    expectAll(r);
}

TEST(RecordFields, Denik) {
    auto expectAll = [](const Denik& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.datum(), day(2));
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.castka(), 5.25);
        EXPECT_EQ(r.castkacizi(), 6.25);
        EXPECT_EQ(r.kurz(), 7.25);
        EXPECT_EQ(r.reference(), "reference");
        EXPECT_EQ(r.menaid(), 19);
        EXPECT_EQ(r.predkontaceid(), 20);
        EXPECT_EQ(r.pokladnaid(), 21);
        EXPECT_EQ(r.bankaid(), 22);
        EXPECT_EQ(r.vypis(), 23);
        EXPECT_EQ(r.protistranaid(), 24);
        EXPECT_EQ(r.obdobirok(), 25);
        EXPECT_EQ(r.pausal(), 26);
    };
    // Sixteen arguments: the doubles castka, castkacizi and kurz in places 5 to 7, then the text
    // reference, then eight whole numbers from 19 to 26.
    expectAll(Denik(11, day(2), "cislo", "popis", 5.25, 6.25, 7.25, "reference", 19, 20, 21, 22, 23,
                    24, 25, 26));

    Denik r(111, otherDay(), "x", "x", 105.75, 106.75, 107.75, "x", 119, 120, 121, 122, 123, 124,
            125, 126);
    r.setId(11);
    r.setDatum(day(2));
    r.setCislo("cislo");
    r.setPopis("popis");
    r.setCastka(5.25);
    r.setCastkacizi(6.25);
    r.setKurz(7.25);
    r.setReference("reference");
    r.setMenaid(19);
    r.setPredkontaceid(20);
    r.setPokladnaid(21);
    r.setBankaid(22);
    r.setVypis(23);
    r.setProtistranaid(24);
    r.setObdobirok(25);
    r.setPausal(26);
    expectAll(r);
}

TEST(RecordFields, DenikView) {
    auto expectAll = [](const DenikView& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.datum(), day(2));
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.castka(), 5.25);
        EXPECT_FALSE(r.prijem());
        EXPECT_EQ(r.pokladnabanka(), "pokladnabanka");
        EXPECT_EQ(r.vypis(), 18);
    };
    // DenikView shows the cash desk or bank as one text in seventh place, with prijem before it.
    expectAll(DenikView(11, day(2), "cislo", "popis", 5.25, false, "pokladnabanka", 18));

    DenikView r(111, otherDay(), "x", "x", 105.75, true, "x", 118);
    r.setId(11);
    r.setDatum(day(2));
    r.setCislo("cislo");
    r.setPopis("popis");
    r.setCastka(5.25);
    r.setPrijem(false);
    r.setPokladnabanka("pokladnabanka");
    r.setVypis(18);
    expectAll(r);
}

TEST(RecordFields, Pokladna) {
    auto expectAll = [](const Pokladna& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.zkratka(), "zkratka");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.menaid(), 14);
    };
    // Pokladna holds menaid 14 in fourth place.
    expectAll(Pokladna(11, "zkratka", "popis", 14));

    Pokladna r(111, "x", "x", 114);
    r.setId(11);
    r.setZkratka("zkratka");
    r.setPopis("popis");
    r.setMenaid(14);
    expectAll(r);
}

TEST(RecordFields, Banka) {
    auto expectAll = [](const Banka& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.zkratka(), "zkratka");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.cislouctu(), "cislouctu");
        EXPECT_EQ(r.kodbanky(), "kodbanky");
        EXPECT_EQ(r.menaid(), 16);
        EXPECT_EQ(r.iban(), "iban");
        EXPECT_EQ(r.bic(), "bic");
    };
    // menaid is 16, its place among the fields, although it is the eighth constructor argument,
    // after iban and bic.
    expectAll(Banka(11, "zkratka", "popis", "cislouctu", "kodbanky", "iban", "bic", 16));

    Banka r(111, "x", "x", "x", "x", "x", "x", 116);
    r.setId(11);
    r.setZkratka("zkratka");
    r.setPopis("popis");
    r.setCislouctu("cislouctu");
    r.setKodbanky("kodbanky");
    r.setMenaid(16);
    r.setIban("iban");
    r.setBic("bic");
    expectAll(r);
}

TEST(RecordFields, BankovniUstav) {
    auto expectAll = [](const BankovniUstav& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.nazev(), "nazev");
        EXPECT_EQ(r.kodbanky(), "kodbanky");
        EXPECT_EQ(r.bic(), "bic");
        EXPECT_TRUE(r.aktivni());
    };
    // aktivni is the last argument, and the setter record starts it as false.
    expectAll(BankovniUstav(11, "nazev", "kodbanky", "bic", true));

    BankovniUstav r(111, "x", "x", "x", false);
    r.setId(11);
    r.setNazev("nazev");
    r.setKodbanky("kodbanky");
    r.setBic("bic");
    r.setAktivni(true);
    expectAll(r);
}

TEST(RecordFields, Rada) {
    auto expectAll = [](const Rada& r) {
        EXPECT_EQ(r.id(), "id");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.prefix(), "prefix");
        EXPECT_EQ(r.znaku(), 14);
        EXPECT_EQ(r.cislo(), 15);
    };
    // The text id comes first; znaku and cislo are the whole numbers in places 4 and 5.
    expectAll(Rada("id", "popis", "prefix", 14, 15));

    Rada r("x", "x", "x", 114, 115);
    r.setId("id");
    r.setPopis("popis");
    r.setPrefix("prefix");
    r.setZnaku(14);
    r.setCislo(15);
    expectAll(r);
}

TEST(RecordFields, FaTyp) {
    auto expectAll = [](const FaTyp& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.typ(), "typ");
    };
    expectAll(FaTyp(11, "typ"));

    FaTyp r(111, "x");
    r.setId(11);
    r.setTyp("typ");
    expectAll(r);
}

TEST(RecordFields, FaUhrada) {
    auto expectAll = [](const FaUhrada& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.uhrada(), "uhrada");
        EXPECT_TRUE(r.pokladnou());
    };
    // pokladnou, true here, ends the argument list.
    expectAll(FaUhrada(11, "uhrada", true));

    FaUhrada r(111, "x", false);
    r.setId(11);
    r.setUhrada("uhrada");
    r.setPokladnou(true);
    expectAll(r);
}

TEST(RecordFields, FaPolozka) {
    auto expectAll = [](const FaPolozka& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.mj(), "mj");
        EXPECT_EQ(r.pocet(), 4.25);
        EXPECT_EQ(r.cenamj(), 5.25);
        EXPECT_EQ(r.sazbaid(), 16);
        EXPECT_EQ(r.dph(), 7.25);
        EXPECT_EQ(r.celkem(), 8.25);
        EXPECT_TRUE(r.bezdph());
        EXPECT_EQ(r.fakturaid(), 20);
        EXPECT_EQ(r.zavpohid(), 21);
        EXPECT_EQ(r.zasobaid(), 22);
        EXPECT_TRUE(r.zaokrouhleni());
    };
    // Thirteen arguments: the doubles pocet and cenamj, sazbaid 16, the doubles dph and celkem,
    // bezdph, three references from 20 to 22, and zaokrouhleni last.
    expectAll(FaPolozka(11, "popis", "mj", 4.25, 5.25, 16, 7.25, 8.25, true, 20, 21, 22, true));

    FaPolozka r(111, "x", "x", 104.75, 105.75, 116, 107.75, 108.75, false, 120, 121, 122, false);
    r.setId(11);
    r.setPopis("popis");
    r.setMj("mj");
    r.setPocet(4.25);
    r.setCenamj(5.25);
    r.setSazbaid(16);
    r.setDph(7.25);
    r.setCelkem(8.25);
    r.setBezdph(true);
    r.setFakturaid(20);
    r.setZavpohid(21);
    r.setZasobaid(22);
    r.setZaokrouhleni(true);
    expectAll(r);
}

TEST(RecordFields, Faktura) {
    auto expectAll = [](const Faktura& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.protistranaid(), 12);
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.celkem(), 4.25);
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.vs(), "vs");
        EXPECT_EQ(r.ss(), "ss");
        EXPECT_EQ(r.ks(), "ks");
        EXPECT_EQ(r.typid(), 19);
        EXPECT_EQ(r.uhradaid(), 20);
        EXPECT_EQ(r.pokladnaid(), 21);
        EXPECT_EQ(r.bankaid(), 22);
        EXPECT_EQ(r.menaid(), 23);
        EXPECT_EQ(r.predkontaceid(), 24);
        EXPECT_EQ(r.obdobirok(), 25);
        EXPECT_FALSE(r.vydana());
        EXPECT_TRUE(r.platce());
        EXPECT_EQ(r.vystaveni(), day(18));
        EXPECT_EQ(r.duzp(), day(19));
        EXPECT_EQ(r.dppd(), day(20));
        EXPECT_EQ(r.splatnost(), day(21));
        EXPECT_EQ(r.dphdruhid(), 32);
        EXPECT_EQ(r.kurz(), 23.25);
        EXPECT_EQ(r.pausal(), 34);
    };
    // Twenty-four arguments. After the flags vydana and platce come four dates from day(18) to
    // day(21), then dphdruhid 32, rate 23.25 and pausal 34.
    expectAll(Faktura(11, 12, "popis", 4.25, "cislo", "vs", "ss", "ks", 19, 20, 21, 22, 23, 24, 25,
                      false, true, day(18), day(19), day(20), day(21), 32, 23.25, 34));

    Faktura r(111, 112, "x", 104.75, "x", "x", "x", "x", 119, 120, 121, 122, 123, 124, 125, true,
              false, otherDay(), otherDay(), otherDay(), otherDay(), 132, 123.75, 134);
    r.setId(11);
    r.setProtistranaid(12);
    r.setPopis("popis");
    r.setCelkem(4.25);
    r.setCislo("cislo");
    r.setVs("vs");
    r.setSs("ss");
    r.setKs("ks");
    r.setTypid(19);
    r.setUhradaid(20);
    r.setPokladnaid(21);
    r.setBankaid(22);
    r.setMenaid(23);
    r.setPredkontaceid(24);
    r.setObdobirok(25);
    r.setVydana(false);
    r.setPlatce(true);
    r.setVystaveni(day(18));
    r.setDuzp(day(19));
    r.setDppd(day(20));
    r.setSplatnost(day(21));
    r.setDphdruhid(32);
    r.setKurz(23.25);
    r.setPausal(34);
    expectAll(r);
}

TEST(RecordFields, ZavPoh) {
    auto expectAll = [](const ZavPoh& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.protistranaid(), 12);
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.celkem(), 4.25);
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.vs(), "vs");
        EXPECT_EQ(r.uhradaid(), 17);
        EXPECT_EQ(r.pokladnaid(), 18);
        EXPECT_EQ(r.bankaid(), 19);
        EXPECT_EQ(r.menaid(), 20);
        EXPECT_EQ(r.predkontaceid(), 21);
        EXPECT_EQ(r.obdobirok(), 22);
        EXPECT_TRUE(r.zavazek());
        EXPECT_FALSE(r.platce());
        EXPECT_EQ(r.vystaveni(), day(15));
        EXPECT_EQ(r.duzp(), day(16));
        EXPECT_EQ(r.dppd(), day(17));
        EXPECT_EQ(r.splatnost(), day(18));
        EXPECT_EQ(r.dphdruhid(), 29);
        EXPECT_EQ(r.kurz(), 20.25);
        EXPECT_EQ(r.pausal(), 31);
    };
    // Like Faktura without ss, ks and typid, so every place from uhradaid on is three lower:
    // dphdruhid 29, rate 20.25, pausal 31.
    expectAll(ZavPoh(11, 12, "popis", 4.25, "cislo", "vs", 17, 18, 19, 20, 21, 22, true, false,
                     day(15), day(16), day(17), day(18), 29, 20.25, 31));

    ZavPoh r(111, 112, "x", 104.75, "x", "x", 117, 118, 119, 120, 121, 122, false, true, otherDay(),
             otherDay(), otherDay(), otherDay(), 129, 120.75, 131);
    r.setId(11);
    r.setProtistranaid(12);
    r.setPopis("popis");
    r.setCelkem(4.25);
    r.setCislo("cislo");
    r.setVs("vs");
    r.setUhradaid(17);
    r.setPokladnaid(18);
    r.setBankaid(19);
    r.setMenaid(20);
    r.setPredkontaceid(21);
    r.setObdobirok(22);
    r.setZavazek(true);
    r.setPlatce(false);
    r.setVystaveni(day(15));
    r.setDuzp(day(16));
    r.setDppd(day(17));
    r.setSplatnost(day(18));
    r.setDphdruhid(29);
    r.setKurz(20.25);
    r.setPausal(31);
    expectAll(r);
}

TEST(RecordFields, Uhrada) {
    auto expectAll = [](const Uhrada& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.castka(), 2.25);
        EXPECT_EQ(r.denikid(), 13);
        EXPECT_EQ(r.fakturaid(), 14);
        EXPECT_EQ(r.zavpohid(), 15);
        EXPECT_EQ(r.obdobirok(), 16);
    };
    // Six arguments: the amount 2.25, then the journal, invoice and document references, and the
    // year.
    expectAll(Uhrada(11, 2.25, 13, 14, 15, 16));

    Uhrada r(111, 102.75, 113, 114, 115, 116);
    r.setId(11);
    r.setCastka(2.25);
    r.setDenikid(13);
    r.setFakturaid(14);
    r.setZavpohid(15);
    r.setObdobirok(16);
    expectAll(r);
}

TEST(RecordFields, DphSazba) {
    auto expectAll = [](const DphSazba& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.rok(), 12);
        EXPECT_EQ(r.sazba(), 13);
        EXPECT_FALSE(r.zakladni());
    };
    // The constructor takes sazba before rok, so 13 is passed second and 12 third.
    expectAll(DphSazba(11, 13, 12, false));

    DphSazba r(111, 113, 112, true);
    r.setId(11);
    r.setRok(12);
    r.setSazba(13);
    r.setZakladni(false);
    expectAll(r);
}

TEST(RecordFields, DphDruh) {
    auto expectAll = [](const DphDruh& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.zkratka(), "zkratka");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.radky(), "radky");
        EXPECT_TRUE(r.plneni());
        EXPECT_FALSE(r.vydaj());
        EXPECT_TRUE(r.nabizet());
        EXPECT_EQ(r.kpp(), "kpp");
        EXPECT_EQ(r.krp(), 19);
        EXPECT_EQ(r.validFrom(), day(10));
        EXPECT_EQ(r.validTo(), day(11));
        EXPECT_FALSE(r.kraceny());
        EXPECT_EQ(r.kh(), "kh");
    };
    // Thirteen arguments: three flags in places 5 to 7, kpp, krp 19, the two dates day(10) and
    // day(11), kraceny, and kh last.
    expectAll(DphDruh(11, "zkratka", "popis", "radky", true, false, true, "kpp", 19, day(10),
                      day(11), false, "kh"));

    DphDruh r(111, "x", "x", "x", false, true, false, "x", 119, otherDay(), otherDay(), true, "x");
    r.setId(11);
    r.setZkratka("zkratka");
    r.setPopis("popis");
    r.setRadky("radky");
    r.setPlneni(true);
    r.setVydaj(false);
    r.setNabizet(true);
    r.setKpp("kpp");
    r.setKrp(19);
    r.setValidFrom(day(10));
    r.setValidTo(day(11));
    r.setKraceny(false);
    r.setKh("kh");
    expectAll(r);
}

TEST(RecordFields, FakturaView) {
    auto expectAll = [](const FakturaView& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.protistrana(), "protistrana");
        EXPECT_EQ(r.celkem(), 5.25);
        EXPECT_EQ(r.vystaveni(), day(6));
        EXPECT_EQ(r.splatnost(), day(7));
        EXPECT_EQ(r.uhrazeno(), 8.25);
        EXPECT_TRUE(r.platce());
        EXPECT_EQ(r.typid(), 20);
    };
    // uhrazeno 8.25 sits in place 8, then platce, then typid 20 last.
    expectAll(
        FakturaView(11, "cislo", "popis", "protistrana", 5.25, day(6), day(7), 8.25, true, 20));

    FakturaView r(111, "x", "x", "x", 105.75, otherDay(), otherDay(), 108.75, false, 120);
    r.setId(11);
    r.setCislo("cislo");
    r.setPopis("popis");
    r.setProtistrana("protistrana");
    r.setCelkem(5.25);
    r.setVystaveni(day(6));
    r.setSplatnost(day(7));
    r.setUhrazeno(8.25);
    r.setPlatce(true);
    r.setTypid(20);
    expectAll(r);
}

TEST(RecordFields, ZavPohView) {
    auto expectAll = [](const ZavPohView& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.protistrana(), "protistrana");
        EXPECT_EQ(r.celkem(), 5.25);
        EXPECT_EQ(r.vystaveni(), day(6));
        EXPECT_EQ(r.splatnost(), day(7));
        EXPECT_EQ(r.uhrazeno(), 8.25);
    };
    // Like FakturaView without platce and typid.
    expectAll(ZavPohView(11, "cislo", "popis", "protistrana", 5.25, day(6), day(7), 8.25));

    ZavPohView r(111, "x", "x", "x", 105.75, otherDay(), otherDay(), 108.75);
    r.setId(11);
    r.setCislo("cislo");
    r.setPopis("popis");
    r.setProtistrana("protistrana");
    r.setCelkem(5.25);
    r.setVystaveni(day(6));
    r.setSplatnost(day(7));
    r.setUhrazeno(8.25);
    expectAll(r);
}

TEST(RecordFields, FaDphSazba) {
    auto expectAll = [](const FaDphSazba& r) {
        EXPECT_EQ(r.sazba(), 11);
        EXPECT_EQ(r.zaklad(), 2.25);
        EXPECT_EQ(r.dph(), 3.25);
    };
    // No id here: the rate itself, 11, comes first.
    expectAll(FaDphSazba(11, 2.25, 3.25));

    FaDphSazba r(111, 102.75, 103.75);
    r.setSazba(11);
    r.setZaklad(2.25);
    r.setDph(3.25);
    expectAll(r);
}

TEST(RecordFields, DphForDoklad) {
    auto expectAll = [](const DphForDoklad& r) {
        EXPECT_EQ(r.sazba(), 11);
        EXPECT_FALSE(r.zakladni());
        EXPECT_EQ(r.zaklad(), 3.25);
        EXPECT_EQ(r.dph(), 4.25);
    };
    // The rate comes first, then zakladni, the base and the tax.
    expectAll(DphForDoklad(11, false, 3.25, 4.25));

    DphForDoklad r(111, true, 103.75, 104.75);
    r.setSazba(11);
    r.setZakladni(false);
    r.setZaklad(3.25);
    r.setDph(4.25);
    expectAll(r);
}

TEST(RecordFields, DphDoklad) {
    auto expectAll = [](const DphDoklad& r) {
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.dic(), "dic");
        EXPECT_EQ(r.duzp(), day(3));
        EXPECT_EQ(r.dppd(), day(4));
        expectTwoRates(r.dph());
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.zdroj(), "zdroj");
        EXPECT_EQ(r.celkem(), 8.25);
        EXPECT_EQ(r.kpp(), "kpp");
        EXPECT_EQ(r.krp(), "krp");
        EXPECT_EQ(r.kontaktid(), 21);
    };
    // The rate list is passed like any other value, and expectTwoRates checks it.
    expectAll(DphDoklad("cislo", "dic", day(3), day(4), "popis", "zdroj", twoRates(), 8.25, "kpp",
                        "krp", 21));

    // Starts with an empty rate list, so only setDph can produce the two rates.
    DphDoklad r("x", "x", otherDay(), otherDay(), "x", "x", kwDphForDokladArray(), 108.75, "x", "x",
                121);
    r.setCislo("cislo");
    r.setDic("dic");
    r.setDuzp(day(3));
    r.setDppd(day(4));
    r.setDph(twoRates());
    r.setPopis("popis");
    r.setZdroj("zdroj");
    r.setCelkem(8.25);
    r.setKpp("kpp");
    r.setKrp("krp");
    r.setKontaktid(21);
    expectAll(r);
}

TEST(RecordFields, Odpiskupina) {
    auto expectAll = [](const Odpiskupina& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.odpisovat(), 13);
        EXPECT_EQ(r.rov1(), 4.25);
        EXPECT_EQ(r.rov2(), 5.25);
        EXPECT_EQ(r.rovzvy(), 6.25);
        EXPECT_EQ(r.zry1(), 7.25);
        EXPECT_EQ(r.zry2(), 8.25);
        EXPECT_EQ(r.zryzvy(), 9.25);
    };
    // odpisovat is a whole number, 13, and the six rates follow it.
    expectAll(Odpiskupina(11, "popis", 13, 4.25, 5.25, 6.25, 7.25, 8.25, 9.25));

    Odpiskupina r(111, "x", 113, 104.75, 105.75, 106.75, 107.75, 108.75, 109.75);
    r.setId(11);
    r.setPopis("popis");
    r.setOdpisovat(13);
    r.setRov1(4.25);
    r.setRov2(5.25);
    r.setRovzvy(6.25);
    r.setZry1(7.25);
    r.setZry2(8.25);
    r.setZryzvy(9.25);
    expectAll(r);
}

TEST(RecordFields, Majetek) {
    auto expectAll = [](const Majetek& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.nazev(), "nazev");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.porizen(), day(5));
        EXPECT_FALSE(r.vyrazen());
        EXPECT_EQ(r.datumvyrazeni(), day(7));
        EXPECT_EQ(r.cena(), 8.25);
        EXPECT_EQ(r.typ(), 19);
        EXPECT_EQ(r.odpis(), 20);
        EXPECT_EQ(r.skupinaid(), 21);
    };
    // vyrazen is false while a datumvyrazeni is given; the record holds both as passed.
    expectAll(Majetek(11, "cislo", "nazev", "popis", day(5), false, day(7), 8.25, 19, 20, 21));

    Majetek r(111, "x", "x", "x", otherDay(), true, otherDay(), 108.75, 119, 120, 121);
    r.setId(11);
    r.setCislo("cislo");
    r.setNazev("nazev");
    r.setPopis("popis");
    r.setPorizen(day(5));
    r.setVyrazen(false);
    r.setDatumvyrazeni(day(7));
    r.setCena(8.25);
    r.setTyp(19);
    r.setOdpis(20);
    r.setSkupinaid(21);
    expectAll(r);
}

TEST(RecordFields, MajetekView) {
    auto expectAll = [](const MajetekView& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.nazev(), "nazev");
        EXPECT_EQ(r.porizen(), day(4));
        EXPECT_TRUE(r.vyrazen());
        EXPECT_EQ(r.cena(), 6.25);
        EXPECT_EQ(r.zustatkovaCena(), 7.25);
        EXPECT_EQ(r.typ(), "typ");
        EXPECT_EQ(r.odpis(), "odpis");
    };
    // MajetekView holds typ and odpis as texts, with the residual value zustatkovaCena in place 7.
    expectAll(MajetekView(11, "cislo", "nazev", day(4), true, 6.25, 7.25, "typ", "odpis"));

    MajetekView r(111, "x", "x", otherDay(), false, 106.75, 107.75, "x", "x");
    r.setId(11);
    r.setCislo("cislo");
    r.setNazev("nazev");
    r.setPorizen(day(4));
    r.setVyrazen(true);
    r.setCena(6.25);
    r.setZustatkovaCena(7.25);
    r.setTyp("typ");
    r.setOdpis("odpis");
    expectAll(r);
}

TEST(RecordFields, Odpis) {
    auto expectAll = [](const Odpis& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.rok(), 12);
        EXPECT_EQ(r.odpis(), 3.25);
        EXPECT_EQ(r.majetekid(), 14);
    };
    // Odpis holds an id, a year, the amount 3.25 and the asset reference 14.
    expectAll(Odpis(11, 12, 3.25, 14));

    Odpis r(111, 112, 103.75, 114);
    r.setId(11);
    r.setRok(12);
    r.setOdpis(3.25);
    r.setMajetekid(14);
    expectAll(r);
}

TEST(RecordFields, Sklad) {
    auto expectAll = [](const Sklad& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.nazev(), "nazev");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.ocenovani(), 14);
    };
    expectAll(Sklad(11, "nazev", "popis", 14));

    Sklad r(111, "x", "x", 114);
    r.setId(11);
    r.setNazev("nazev");
    r.setPopis("popis");
    r.setOcenovani(14);
    expectAll(r);
}

TEST(RecordFields, Zasoba) {
    auto expectAll = [](const Zasoba& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.nazev(), "nazev");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.ocenovani(), 15);
        EXPECT_EQ(r.mj(), "mj");
        EXPECT_EQ(r.pocet(), 7.25);
        EXPECT_EQ(r.celkem(), 8.25);
        EXPECT_EQ(r.skladid(), 19);
        EXPECT_EQ(r.cenamj(), 10.25);
        EXPECT_TRUE(r.bezdph());
        EXPECT_EQ(r.dph(), 22);
    };
    // Twelve arguments: ocenovani 15 after three texts, the doubles pocet and celkem, skladid 19,
    // cenamj 10.25, bezdph, and dph 22.
    expectAll(Zasoba(11, "cislo", "nazev", "popis", 15, "mj", 7.25, 8.25, 19, 10.25, true, 22));

    Zasoba r(111, "x", "x", "x", 115, "x", 107.75, 108.75, 119, 110.75, false, 122);
    r.setId(11);
    r.setCislo("cislo");
    r.setNazev("nazev");
    r.setPopis("popis");
    r.setOcenovani(15);
    r.setMj("mj");
    r.setPocet(7.25);
    r.setCelkem(8.25);
    r.setSkladid(19);
    r.setCenamj(10.25);
    r.setBezdph(true);
    r.setDph(22);
    expectAll(r);
}

TEST(RecordFields, ZasobaView) {
    auto expectAll = [](const ZasobaView& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.nazev(), "nazev");
        EXPECT_EQ(r.pocet(), 4.25);
        EXPECT_EQ(r.celkem(), 5.25);
        EXPECT_EQ(r.sklad(), "sklad");
    };
    expectAll(ZasobaView(11, "cislo", "nazev", 4.25, 5.25, "sklad"));

    ZasobaView r(111, "x", "x", 104.75, 105.75, "x");
    r.setId(11);
    r.setCislo("cislo");
    r.setNazev("nazev");
    r.setPocet(4.25);
    r.setCelkem(5.25);
    r.setSklad("sklad");
    expectAll(r);
}

TEST(RecordFields, Pohybzasob) {
    auto expectAll = [](const Pohybzasob& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.datum(), day(2));
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.pocet(), 4.25);
        EXPECT_EQ(r.cenamj(), 5.25);
        EXPECT_FALSE(r.prijemka());
        EXPECT_TRUE(r.pocatek());
        EXPECT_EQ(r.fakturaid(), 18);
        EXPECT_EQ(r.zasobaid(), 19);
        EXPECT_EQ(r.obdobirok(), 20);
        EXPECT_TRUE(r.inventura());
        EXPECT_EQ(r.inventuraid(), 22);
    };
    // prijemka is false and pocatek true, and the setter record starts with both reversed, as with
    // inventura.
    expectAll(Pohybzasob(11, day(2), "cislo", 4.25, 5.25, false, true, 18, 19, 20, true, 22));

    Pohybzasob r(111, otherDay(), "x", 104.75, 105.75, true, false, 118, 119, 120, false, 122);
    r.setId(11);
    r.setDatum(day(2));
    r.setCislo("cislo");
    r.setPocet(4.25);
    r.setCenamj(5.25);
    r.setPrijemka(false);
    r.setPocatek(true);
    r.setFakturaid(18);
    r.setZasobaid(19);
    r.setObdobirok(20);
    r.setInventura(true);
    r.setInventuraid(22);
    expectAll(r);
}

TEST(RecordFields, Inventura) {
    auto expectAll = [](const Inventura& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.datum(), day(2));
        EXPECT_EQ(r.cislo(), "cislo");
        EXPECT_EQ(r.popis(), "popis");
        EXPECT_EQ(r.provedl(), "provedl");
        EXPECT_EQ(r.skladid(), 16);
        EXPECT_EQ(r.obdobirok(), 17);
    };
    // Three texts, then the store 16 and the year 17.
    expectAll(Inventura(11, day(2), "cislo", "popis", "provedl", 16, 17));

    Inventura r(111, otherDay(), "x", "x", "x", 116, 117);
    r.setId(11);
    r.setDatum(day(2));
    r.setCislo("cislo");
    r.setPopis("popis");
    r.setProvedl("provedl");
    r.setSkladid(16);
    r.setObdobirok(17);
    expectAll(r);
}

TEST(RecordFields, IvPolozka) {
    auto expectAll = [](const IvPolozka& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.evidovano(), 2.25);
        EXPECT_EQ(r.zjisteno(), 3.25);
        EXPECT_EQ(r.zasobaid(), 14);
        EXPECT_EQ(r.inventuraid(), 15);
    };
    // evidovano and zjisteno are doubles in places 2 and 3.
    expectAll(IvPolozka(11, 2.25, 3.25, 14, 15));

    IvPolozka r(111, 102.75, 103.75, 114, 115);
    r.setId(11);
    r.setEvidovano(2.25);
    r.setZjisteno(3.25);
    r.setZasobaid(14);
    r.setInventuraid(15);
    expectAll(r);
}

TEST(RecordFields, Ridic) {
    auto expectAll = [](const Ridic& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.jmeno(), "jmeno");
    };
    // Ridic, Phm and DruhVozidla each hold only an id and a name, jmeno.
    expectAll(Ridic(11, "jmeno"));

    Ridic r(111, "x");
    r.setId(11);
    r.setJmeno("jmeno");
    expectAll(r);
}

TEST(RecordFields, Phm) {
    auto expectAll = [](const Phm& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.jmeno(), "jmeno");
    };
    expectAll(Phm(11, "jmeno"));

    Phm r(111, "x");
    r.setId(11);
    r.setJmeno("jmeno");
    expectAll(r);
}

TEST(RecordFields, DruhVozidla) {
    auto expectAll = [](const DruhVozidla& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.jmeno(), "jmeno");
    };
    expectAll(DruhVozidla(11, "jmeno"));

    DruhVozidla r(111, "x");
    r.setId(11);
    r.setJmeno("jmeno");
    expectAll(r);
}

TEST(RecordFields, Vozidlo) {
    auto expectAll = [](const Vozidlo& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.jmeno(), "jmeno");
        EXPECT_EQ(r.rz(), "rz");
        EXPECT_EQ(r.druhvozidla(), 14);
        EXPECT_EQ(r.spotreba(), 5.25);
        EXPECT_FALSE(r.soukrome());
        EXPECT_EQ(r.phm(), 17);
    };
    // spotreba 5.25 is a double in place 5, then soukrome false, then phm 17.
    expectAll(Vozidlo(11, "jmeno", "rz", 14, 5.25, false, 17));

    Vozidlo r(111, "x", "x", 114, 105.75, true, 117);
    r.setId(11);
    r.setJmeno("jmeno");
    r.setRz("rz");
    r.setDruhvozidla(14);
    r.setSpotreba(5.25);
    r.setSoukrome(false);
    r.setPhm(17);
    expectAll(r);
}

TEST(RecordFields, Jizda) {
    auto expectAll = [](const Jizda& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.startcas(), day(2));
        EXPECT_EQ(r.endcas(), day(3));
        EXPECT_EQ(r.startkm(), 14);
        EXPECT_EQ(r.endkm(), 15);
        EXPECT_EQ(r.cesta(), "cesta");
        EXPECT_EQ(r.ucel(), "ucel");
        EXPECT_EQ(r.vozidloid(), 18);
        EXPECT_EQ(r.ridicid(), 19);
    };
    // Two times, then the whole-number odometer readings 14 and 15.
    expectAll(Jizda(11, day(2), day(3), 14, 15, "cesta", "ucel", 18, 19));

    Jizda r(111, otherDay(), otherDay(), 114, 115, "x", "x", 118, 119);
    r.setId(11);
    r.setStartcas(day(2));
    r.setEndcas(day(3));
    r.setStartkm(14);
    r.setEndkm(15);
    r.setCesta("cesta");
    r.setUcel("ucel");
    r.setVozidloid(18);
    r.setRidicid(19);
    expectAll(r);
}

TEST(RecordFields, JizdaView) {
    auto expectAll = [](const JizdaView& r) {
        EXPECT_EQ(r.id(), 11);
        EXPECT_EQ(r.startcas(), day(2));
        EXPECT_EQ(r.endcas(), day(3));
        EXPECT_EQ(r.km(), 14);
        EXPECT_EQ(r.cesta(), "cesta");
        EXPECT_EQ(r.ucel(), "ucel");
        EXPECT_EQ(r.vozidlo(), "vozidlo");
        EXPECT_EQ(r.ridic(), "ridic");
        EXPECT_TRUE(r.nahrada());
    };
    // JizdaView carries one distance, km, instead of two readings, and names rather than ids for
    // the vehicle and driver.
    expectAll(JizdaView(11, day(2), day(3), 14, "cesta", "ucel", "vozidlo", "ridic", true));

    JizdaView r(111, otherDay(), otherDay(), 114, "x", "x", "x", "x", false);
    r.setId(11);
    r.setStartcas(day(2));
    r.setEndcas(day(3));
    r.setKm(14);
    r.setCesta("cesta");
    r.setUcel("ucel");
    r.setVozidlo("vozidlo");
    r.setRidic("ridic");
    r.setNahrada(true);
    expectAll(r);
}

// ---- copies ----------------------------------------------------------------------------------

TEST(RecordCopies, CopyIsIndependentOfItsSource) {
    // Id 0 is a valid id. The copy takes its own street while the source keeps Dlouhá.
    Adresa adresa(0, L"Dlouhá", "12", "Praha", "11000", "CZ");
    Adresa copy = adresa;
    copy.setUlice(L"Krátká");
    EXPECT_EQ(adresa.ulice(), L"Dlouhá");

    Kontakt kontakt(3, "ACME", "ACME s.r.o.", "12345678", "CZ12345678", "a@example.cz", true, 4);
    Kontakt assigned;
    // Assignment over a default record carries every field, jmeno included, and later changes stay
    // on the copy.
    assigned = kontakt;
    assigned.setNazev(L"Jiná");
    EXPECT_EQ(kontakt.nazev(), "ACME");
    EXPECT_EQ(assigned.jmeno(), "ACME s.r.o.");
}

// The per-rate list is the one field that owns heap records; each copy must own its own.
TEST(RecordCopies, DphDokladOwnsItsRateList) {
    kwDphForDokladArray rates = twoRates();
    DphDoklad doklad("FP0007", "CZ87654321", day(5), day(6), L"Nákup", "FP", rates, 605, "", "0",
                     9);
    // Changing and then clearing the caller's list after construction leaves the document with its
    // two rates, so the constructor keeps a list of its own.
    rates[0].setDph(1);
    rates.Clear();
    expectTwoRates(doklad.dph());

    DphDoklad copy = doklad;
    // Edits go to a copy of the list and reach copy only through setDph, while doklad keeps its
    // two rates.
    kwDphForDokladArray changed = copy.dph();
    changed[0].setSazba(15);
    changed.RemoveAt(1);
    copy.setDph(changed);
    ASSERT_EQ(copy.dph().GetCount(), 1u);
    EXPECT_EQ(copy.dph()[0].sazba(), 15);
    expectTwoRates(doklad.dph());

    // The getter hands out a copy too.
    doklad.dph()[0].setSazba(99);
    expectTwoRates(doklad.dph());
}

// Returns a temporary, so the test below assigns from an rvalue.
Vozidlo vozidloById() { return Vozidlo(4, "Octavia", "1AB 2345", 2, 6.5, true, 3); }

TEST(RecordCopies, AssignedVehicleReplacesEveryField) {
    // Every field of held differs from vozidloById's, so each check shows that the assignment
    // replaced that field.
    Vozidlo held(1, "Fabia", "9Z9 9999", 1, 5.1, false, 1);
    held = vozidloById();
    EXPECT_EQ(held.id(), 4);
    EXPECT_EQ(held.jmeno(), "Octavia");
    EXPECT_EQ(held.rz(), "1AB 2345");
    EXPECT_EQ(held.druhvozidla(), 2);
    EXPECT_EQ(held.spotreba(), 6.5);
    EXPECT_TRUE(held.soukrome());
    EXPECT_EQ(held.phm(), 3);
}

// ---- FaPolozka equality ----------------------------------------------------------------------

FaPolozka sampleLine() {
    // A line of invoice 3 with no document or stock reference: 2 hod at 1000, rate row 1, VAT
    // 347.11, total 2000, not rounded.
    return FaPolozka(7, "Konzultace", "hod", 2, 1000, 1, 347.11, 2000, false, 3, -1, -1, false);
}

// Each case changes one field of a fresh sampleLine. Only zaokrouhleni leaves the line equal, and
// celkem moved by one ulp shows that amounts compare exactly, with no tolerance.
TEST(RecordFaPolozka, EqualityComparesEveryFieldButRounding) {
    const struct {
        const char* change;
        std::function<void(FaPolozka&)> apply;
        bool equal;
    } cases[] = {
        {"nothing", [](FaPolozka&) {}, true},
        {"zaokrouhleni", [](FaPolozka& p) { p.setZaokrouhleni(true); }, true},
        {"id", [](FaPolozka& p) { p.setId(8); }, false},
        {"popis", [](FaPolozka& p) { p.setPopis("konzultace"); }, false},
        {"mj", [](FaPolozka& p) { p.setMj("ks"); }, false},
        {"pocet", [](FaPolozka& p) { p.setPocet(3); }, false},
        {"cenamj", [](FaPolozka& p) { p.setCenamj(999.99); }, false},
        {"sazbaid", [](FaPolozka& p) { p.setSazbaid(0); }, false},
        {"dph", [](FaPolozka& p) { p.setDph(347.12); }, false},
        {"celkem in the last bit",
         [](FaPolozka& p) { p.setCelkem(std::nextafter(p.celkem(), 3000.0)); }, false},
        {"bezdph", [](FaPolozka& p) { p.setBezdph(true); }, false},
        {"fakturaid", [](FaPolozka& p) { p.setFakturaid(-1); }, false},
        {"zavpohid", [](FaPolozka& p) { p.setZavpohid(3); }, false},
        {"zasobaid", [](FaPolozka& p) { p.setZasobaid(5); }, false},
    };
    const FaPolozka original = sampleLine();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        FaPolozka changed = sampleLine();
        c.apply(changed);
        // Both orders of == and != are checked, so the operators must agree in each direction and
        // be each other's opposite.
        EXPECT_EQ(changed == original, c.equal);
        EXPECT_EQ(original == changed, c.equal);
        EXPECT_EQ(changed != original, !c.equal);
        EXPECT_EQ(original != changed, !c.equal);
    }
}

// ---- FaDphSazba accumulators -----------------------------------------------------------------

TEST(RecordFaDphSazba, AppendsAddToTheirOwnSumOnly) {
    // 100.5 and -0.5 sum to 100, so a negative append lowers the base, while dph and the rate stay
    // as they were.
    FaDphSazba sazba(21, 0, 0);
    sazba.appendZaklad(100.5);
    sazba.appendZaklad(-0.5);
    EXPECT_EQ(sazba.zaklad(), 100);
    EXPECT_EQ(sazba.dph(), 0);

    // 21 + 0.25 = 21.25 on the tax side, and the base is still 100.
    sazba.appendDph(21);
    sazba.appendDph(0.25);
    EXPECT_EQ(sazba.dph(), 21.25);
    EXPECT_EQ(sazba.zaklad(), 100);
    EXPECT_EQ(sazba.sazba(), 21);
}

// ---- Majetek texts ---------------------------------------------------------------------------

TEST(RecordMajetek, TextsOfTheCodes) {
    // typ and odpis differ in each row, so a text taken from the other code shows.
    const struct {
        int typ;
        const wchar_t* typText;
        int odpis;
        const wchar_t* odpisText;
    } cases[] = {
        {0, L"Drobný", 1, L"Rovnoměrný"},
        {1, L"Dlouhodobý hmotný", 2, L"Zrychlený"},
        {2, L"Dlouhodobý nehmotný", 3, L"Vyloučený"},
        {3, L"Drobný", 0, L"Bez odpisů"},
        {9, L"Drobný", 7, L"Vyloučený"},
        {-1, L"Drobný", 4, L"Vyloučený"},
    };
    // Going by the cases, typ 1 and 2 give the long-term kinds, while 0 and the other values
    // tried, 3, 9 and -1, give Drobný. odpis 0 to 2 have their own texts, and 3, 4 and 7 give
    // Vyloučený.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typ);
        Majetek majetek;
        majetek.setTyp(c.typ);
        majetek.setOdpis(c.odpis);
        EXPECT_EQ(majetek.typAsString(), c.typText);
        EXPECT_EQ(majetek.odpisAsString(), c.odpisText);
    }

    // A default asset has typ 0 and odpis 0, hence Drobný and Bez odpisů.
    Majetek fresh;
    EXPECT_EQ(fresh.typAsString(), L"Drobný");
    EXPECT_EQ(fresh.odpisAsString(), L"Bez odpisů");
}

// ---- trip date text --------------------------------------------------------------------------

TEST(RecordTrips, DatumShowsOneDayOrTheSpan) {
    // datum() gives one formatted date when start and end fall on one calendar day or only one of
    // them is set. It gives start-end dates when the days differ, and an empty text when neither
    // is set.
    const wxDateTime none;
    const wxDateTime morning = at(14, 8, 0);
    const wxDateTime evening = at(14, 17, 30);
    const wxDateTime lateNight = at(14, 23, 0);
    const wxDateTime nextNight = at(15, 1, 0);
    // FormatDate follows the locale, so the expected texts are built with it rather than written
    // out. In the week-long case the end is formatted from 21 March at midnight, because only its
    // calendar day counts.
    const wxString span = morning.FormatDate() + "-" + nextNight.FormatDate();
    const struct {
        const char* trip;
        wxDateTime start;
        wxDateTime end;
        wxString expected;
    } cases[] = {
        {"within one day", morning, evening, evening.FormatDate()},
        {"over midnight", lateNight, nextNight, span},
        {"over a week", morning, at(21, 12, 0),
         morning.FormatDate() + "-" + at(21, 0, 0).FormatDate()},
        {"same instant", morning, morning, morning.FormatDate()},
        {"no end", morning, none, morning.FormatDate()},
        {"no start", none, evening, evening.FormatDate()},
        {"neither", none, none, wxString()},
    };
    // 14 and 15 March must format differently, or the over-midnight case could not show that the
    // end's date is taken from the end time.
    EXPECT_NE(morning.FormatDate(), nextNight.FormatDate());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trip);
        // Jizda and JizdaView must give the same text for the same times; their distances and
        // other fields play no part.
        EXPECT_EQ(Jizda(1, c.start, c.end, 100, 180, "Praha - Brno", L"jednání", 2, 3).datum(),
                  c.expected);
        EXPECT_EQ(JizdaView(1, c.start, c.end, 80, "Praha - Brno", L"jednání", "Octavia 1AB 2345",
                            L"Novák", true)
                      .datum(),
                  c.expected);
    }
}

} // namespace
