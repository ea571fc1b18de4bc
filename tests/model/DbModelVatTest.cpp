// VAT kinds, and the documents of a VAT period with their base and tax per
// rate in CZK, from which the filings are added up.
#include "model/ModelTest.h"

#include "kwSettings.h"

namespace {

// Builds the date at 00:00 of the given day. The few cases that need a time of day build their
// wxDateTime directly.
wxDateTime day(int d, wxDateTime::Month m, int y) { return wxDateTime(d, m, y); }

// Joins with '|' so one EXPECT_EQ checks a whole list, order and repeats included, and prints all
// of it on failure. For example, {"R24","R24"} becomes "R24|R24".
wxString join(const wxArrayString& items) { return wxJoin(items, '|'); }

} // namespace

// ---- VAT kinds -----------------------------------------------------------------

class DphDruhTest : public ModelTest {
protected:
    // Creates a 2024 firm. The tests below find its VAT kinds by abbreviation ("R1,2", "R10,11-1"
    // …) and insert none of those kinds themselves.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2024);
    }

    // Active model: an unknown abbreviation throws wxSQLite3Exception rather than returning -1.
    // When the settings name another model, the answer is -1.
    int id(const wxString& zkratka) { return model->getDphDruhIdByZkratka(zkratka); }

    // Turns ids back into abbreviations in the same order, one per id, so repeated ids give
    // repeated texts. Results of the id queries can then be compared as readable strings.
    wxArrayString zkratky(const wxArrayInt& ids) {
        wxArrayString texts;
        for (int i : ids)
            texts.Add(model->getDphDruh(i).zkratka());
        return texts;
    }
};

// Reads one seeded expense kind and one received-supply kind field by field, then a row holding
// nothing but its id.
TEST_F(DphDruhTest, KindIsReadWithEveryColumn) {
    const DphDruh zlato = model->getDphDruh(id("R10,11-1"));
    ASSERT_TRUE(zlato.isValid());
    EXPECT_EQ(zlato.zkratka(), "R10,11-1");
    EXPECT_TRUE(zlato.popis().StartsWith(wxS("Režim přenesení")));
    EXPECT_EQ(zlato.radky(), "10,11");
    EXPECT_FALSE(zlato.plneni());
    EXPECT_TRUE(zlato.vydaj());
    EXPECT_FALSE(zlato.nabizet());
    EXPECT_EQ(zlato.kpp(), "1");
    EXPECT_EQ(zlato.krp(), 0);
    EXPECT_TRUE(zlato.validFrom().IsSameDate(day(1, wxDateTime::Jan, 2011)));
    EXPECT_TRUE(zlato.validTo().IsSameDate(day(1, wxDateTime::Jan, 2100)));
    EXPECT_FALSE(zlato.kraceny());
    EXPECT_EQ(zlato.kh(), "B1");

    const DphDruh prijate = model->getDphDruh(id("R40,41-K"));
    EXPECT_TRUE(prijate.plneni());
    EXPECT_TRUE(prijate.kraceny());
    EXPECT_EQ(prijate.kh(), "B2,B3");

    // Every column NULL but the id.
    ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO dphdruh (id) VALUES (900)"));
    // A row with every column NULL is still valid. Its texts read as "", krp as 0, nabizet as
    // false, and both dates as invalid wxDateTime. Callers must check IsValid before comparing
    // dates.
    const DphDruh prazdny = model->getDphDruh(900);
    EXPECT_TRUE(prazdny.isValid());
    EXPECT_EQ(prazdny.zkratka(), "");
    EXPECT_EQ(prazdny.kpp(), "");
    EXPECT_EQ(prazdny.kh(), "");
    EXPECT_EQ(prazdny.krp(), 0);
    EXPECT_FALSE(prazdny.nabizet());
    EXPECT_FALSE(prazdny.validFrom().IsValid());
    EXPECT_FALSE(prazdny.validTo().IsValid());

    // An id with no row gives an invalid kind rather than an exception, and hasDphDruh by id
    // agrees.
    EXPECT_FALSE(model->getDphDruh(12345).isValid());
    EXPECT_TRUE(model->hasDphDruh(900));
    EXPECT_FALSE(model->hasDphDruh(12345));
}

// The offered lists are split by the vydaj flag. Each holds only kinds whose nabizet is set.
TEST_F(DphDruhTest, OfferedListsFollowTheToggle) {
    const kwDphDruhArray vsechny = model->dphdruhy();
    const kwDphDruhArray prijem = model->dphdruhyNabizenePrijem();
    const kwDphDruhArray vydaj = model->dphdruhyNabizeneVydaj();
    ASSERT_FALSE(prijem.IsEmpty());
    ASSERT_FALSE(vydaj.IsEmpty());
    // Strictly greater: some kinds sit in neither offered list because they are not offered.
    EXPECT_GT(vsechny.GetCount(), prijem.GetCount() + vydaj.GetCount());
    for (size_t i = 0; i < prijem.GetCount(); ++i) {
        EXPECT_TRUE(prijem[i].nabizet());
        EXPECT_FALSE(prijem[i].vydaj());
    }
    for (size_t i = 0; i < vydaj.GetCount(); ++i) {
        EXPECT_TRUE(vydaj[i].nabizet());
        EXPECT_TRUE(vydaj[i].vydaj());
    }

    // An expense kind that is not offered joins the expense list once toggled.
    const int dovoz = id("R7,8");
    ASSERT_FALSE(model->getDphDruh(dovoz).nabizet());
    // nabizetDphDruh flips the stored flag and returns true when the update succeeds. The second
    // call turns it back off. Only the list on the kind's own side changes size.
    EXPECT_TRUE(model->nabizetDphDruh(dovoz));
    EXPECT_TRUE(model->getDphDruh(dovoz).nabizet());
    EXPECT_EQ(model->dphdruhyNabizeneVydaj().GetCount(), vydaj.GetCount() + 1);
    EXPECT_EQ(model->dphdruhyNabizenePrijem().GetCount(), prijem.GetCount());
    EXPECT_TRUE(model->nabizetDphDruh(dovoz));
    EXPECT_FALSE(model->getDphDruh(dovoz).nabizet());
    EXPECT_EQ(model->dphdruhyNabizeneVydaj().GetCount(), vydaj.GetCount());

    // A flag never set becomes offered; an unknown kind changes nothing.
    ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO dphdruh (id,vydaj) VALUES (900,0)"));
    // A row whose nabizet is NULL ends up offered after one toggle.
    EXPECT_TRUE(model->nabizetDphDruh(900));
    EXPECT_TRUE(model->getDphDruh(900).nabizet());
    // An id with no row still returns true. The count grows by one only through the row 900
    // inserted above.
    EXPECT_TRUE(model->nabizetDphDruh(12345));
    EXPECT_EQ(model->dphdruhy().GetCount(), vsechny.GetCount() + 1);

    // The kinds list reloads itself; nothing is announced.
    EXPECT_TRUE(sink->updates().empty());
}

// The trigger aborts every UPDATE on dphdruh. The toggle then returns false, leaves R1,2 offered,
// and logs a message starting with the method name.
TEST_F(DphDruhTest, ToggleFailureIsReported) {
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER no_change BEFORE UPDATE ON dphdruh BEGIN SELECT RAISE(ABORT,'zamceno'); "
        "END"));
    const int druh = id("R1,2");
    EXPECT_FALSE(model->nabizetDphDruh(druh));
    EXPECT_TRUE(model->getDphDruh(druh).nabizet());
    EXPECT_TRUE(TestLog::contains("nabizetDphDruh: "));
}

// The document editors look kinds up by what the user typed.
TEST_F(DphDruhTest, TypedAbbreviationIsMatchedAsItStands) {
    // Doubled quotes in the SQL literal store R'X, 1'2 and A'1, each holding one apostrophe.
    ASSERT_TRUE(
        model->tryExecuteUpdate("INSERT INTO dphdruh (id,zkratka,radky,kh,od,do) "
                                "VALUES (900,'R''X','1''2','A''1','2020-01-01','2020-12-31')"));
    // Each lookup must find the stored text exactly as typed, apostrophe included, by
    // abbreviation, return line and control statement section alike.
    EXPECT_TRUE(model->hasDphDruh(wxString("R'X")));
    EXPECT_EQ(model->getDphDruhIdByZkratka("R'X"), 900);
    EXPECT_TRUE(model->isDphDruhValidForDatum("R'X", day(1, wxDateTime::Jun, 2020)));
    const wxArrayInt radek = model->getDphDruhIdByRadek(wxString("1'2"));
    ASSERT_EQ(radek.GetCount(), 1u);
    EXPECT_EQ(radek[0], 900);
    const wxArrayInt kh = model->getDphDruhIdByKh("A'1");
    ASSERT_EQ(kh.GetCount(), 1u);
    EXPECT_EQ(kh[0], 900);

    // Texts that would change the statement if they became part of it.
    const wxString utok = "x' OR 'a'='a";
    // This text matches no row. The boolean and list lookups answer false or empty.
    // getDphDruhIdByZkratka throws, as it does for any abbreviation it cannot find.
    EXPECT_FALSE(model->hasDphDruh(utok));
    EXPECT_FALSE(model->isDphDruhValidForDatum(utok, day(1, wxDateTime::Jun, 2020)));
    EXPECT_TRUE(model->getDphDruhIdByRadek(utok).IsEmpty());
    EXPECT_TRUE(model->getDphDruhIdByKh(utok).IsEmpty());
    EXPECT_THROW(model->getDphDruhIdByZkratka(utok), wxSQLite3Exception);
    // A real abbreviation with one extra trailing quote matches nothing, so texts are neither
    // trimmed nor matched by prefix.
    EXPECT_FALSE(model->hasDphDruh(wxString("R1,2'")));
    EXPECT_FALSE(model->isDphDruhValidForDatum("R1,2'", day(1, wxDateTime::Jun, 2020)));
}

TEST_F(DphDruhTest, ValidityCoversBothEnds) {
    // One row lacks its start date and the other its end date.
    ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO dphdruh (id,zkratka,od,do) VALUES "
                                        "(900,'RBEZ',NULL,'2100-01-01'),(901,'RBEZ2',"
                                        "'2011-01-01',NULL)"));
    struct Case {
        const char* zkratka;
        wxDateTime datum;
        bool valid;
    };
    // Both ends of a validity period count. R24 is valid on 30 Sep and on 1 Oct 2021 through its
    // two rows, and R1,2 is valid on 1 Jan 2100 but not on 2 Jan. A time of 23:59 on the first day
    // still passes, so dates are compared by day. A NULL bound makes the kind never valid. An
    // unknown abbreviation and an invalid date both answer false.
    const Case cases[] = {
        // Two rows share the abbreviation with adjoining periods.
        {"R24", day(30, wxDateTime::Sep, 2021), true},
        {"R24", day(1, wxDateTime::Oct, 2021), true},
        {"R24", day(31, wxDateTime::Dec, 2010), false},
        {"R25-18", day(31, wxDateTime::Jan, 2016), false},
        {"R25-18", day(1, wxDateTime::Feb, 2016), true},
        {"R1,2", day(1, wxDateTime::Jan, 2100), true},
        {"R1,2", day(2, wxDateTime::Jan, 2100), false},
        {"R1,2", wxDateTime(1, wxDateTime::Jan, 2011, 23, 59), true},
        {"RBEZ", day(1, wxDateTime::Jan, 2020), false},
        {"RBEZ2", day(1, wxDateTime::Jan, 2020), false},
        {"NIC", day(1, wxDateTime::Jan, 2020), false},
        {"R1,2", wxDateTime(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.zkratka) + " " +
                     (c.datum.IsValid() ? c.datum.FormatISODate() : wxString("invalid")));
        EXPECT_EQ(model->isDphDruhValidForDatum(c.zkratka, c.datum), c.valid);
    }
    // Of two rows with one abbreviation the first is taken.
    const wxArrayInt r24 = model->getDphDruhIdByRadek(wxString("24"));
    ASSERT_EQ(r24.GetCount(), 2u);
    EXPECT_EQ(model->getDphDruhIdByZkratka("R24"), r24[0]);
    EXPECT_THROW(model->getDphDruhIdByZkratka("NIC"), wxSQLite3Exception);
}

// getDphDruhIdByRadek compares the whole radky text. "20" finds only R20, not kinds whose list
// merely contains 20.
TEST_F(DphDruhTest, KindsOfAReturnLineMatchTheWholeText) {
    EXPECT_EQ(join(zkratky(model->getDphDruhIdByRadek(wxString("20")))), "R20");
    EXPECT_EQ(join(zkratky(model->getDphDruhIdByRadek(wxString("24")))), "R24|R24");
    // Exactly twenty seeded kinds store "25" as their whole radky text, all named R25-something.
    const wxArrayString r25 = zkratky(model->getDphDruhIdByRadek(wxString("25")));
    EXPECT_EQ(r25.GetCount(), 20u);
    for (const wxString& zkratka : r25)
        EXPECT_TRUE(zkratka.StartsWith("R25-")) << zkratka;
    // Line 43 is only ever part of a list.
    EXPECT_TRUE(model->getDphDruhIdByRadek(wxString("43")).IsEmpty());

    // Keys in order, repeats kept.
    wxArrayString radky;
    // The array overload appends the matches of each key in turn. "20", "24", "20" gives R20, then
    // both R24 rows, then R20 again, four ids in all.
    radky.Add("20");
    radky.Add("24");
    radky.Add("20");
    EXPECT_EQ(join(zkratky(model->getDphDruhIdByRadek(radky))), "R20|R24|R24|R20");
    // An empty key list gives an empty result rather than every kind.
    EXPECT_TRUE(model->getDphDruhIdByRadek(wxArrayString()).IsEmpty());
}

// The kh text must match whole. "A4" alone finds nothing because the seeded kinds store "A4,A5".
// R1,2 is in that pair and not in A1.
TEST_F(DphDruhTest, KindsOfAControlStatementSection) {
    EXPECT_TRUE(model->getDphDruhIdByKh("A4").IsEmpty());
    const wxArrayString a45 = zkratky(model->getDphDruhIdByKh("A4,A5"));
    EXPECT_NE(a45.Index("R1,2"), wxNOT_FOUND);
    const wxArrayString a1 = zkratky(model->getDphDruhIdByKh("A1"));
    EXPECT_NE(a1.Index("R25-1"), wxNOT_FOUND);
    EXPECT_EQ(a1.Index("R1,2"), wxNOT_FOUND);
    EXPECT_EQ(join(zkratky(model->getDphDruhIdByKh("A3"))), "R26-Z");
}

TEST_F(DphDruhTest, DistinctValuesForTheFilter) {
    // The distinct control statement values, in exactly the order shown, including the "Nepoužito"
    // entry.
    EXPECT_EQ(join(model->getDphDruhKh()), wxS("Nepoužito|A1|A2|A3|A4,A5|B1|B2,B3"));

    // Each later value compares greater than the one before, so the list holds no repeats and is
    // in text order. "10,11" therefore precedes "9".
    const wxArrayString radky = model->getDphDruhRadky();
    ASSERT_FALSE(radky.IsEmpty());
    for (size_t i = 1; i < radky.GetCount(); ++i)
        EXPECT_LT(radky[i - 1], radky[i]);
    // Text order.
    EXPECT_LT(radky.Index("10,11"), radky.Index("9"));

    // Codes that do not read as a number are dropped; "1a" reads as 1 and stays.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO dphdruh (id,zkratka,kpp) VALUES (900,'K1','x'),(901,'K2','0')"));
    // Rows K1 and K2 add the codes "x" and "0". Neither appears in the result, and neither does an
    // empty code. The seeded "1a" stays, and "21" sorts before "3" as text.
    const wxArrayString kody = model->getDphDruhKpp();
    EXPECT_NE(kody.Index("1a"), wxNOT_FOUND);
    EXPECT_NE(kody.Index("21"), wxNOT_FOUND);
    EXPECT_EQ(kody.Index("x"), wxNOT_FOUND);
    EXPECT_EQ(kody.Index("0"), wxNOT_FOUND);
    EXPECT_EQ(kody.Index(""), wxNOT_FOUND);
    EXPECT_LT(kody.Index("21"), kody.Index("3"));
    // Each code's first index is its own position, so no code appears twice.
    for (size_t i = 0; i < kody.GetCount(); ++i)
        EXPECT_EQ(kody.Index(kody[i]), static_cast<int>(i)) << "repeated " << kody[i];
}

TEST_F(DphDruhTest, FlagsOfAKind) {
    // dphPlatiZakaznik answers false for an id with no row rather than throwing.
    EXPECT_TRUE(model->dphPlatiZakaznik(id("R25-1")));
    EXPECT_FALSE(model->dphPlatiZakaznik(id("R1,2")));
    EXPECT_FALSE(model->dphPlatiZakaznik(id("R10,11,43,44-1")));
    EXPECT_FALSE(model->dphPlatiZakaznik(12345));

    // Only the -K variant is reduced. A NULL flag reads as false. Unlike dphPlatiZakaznik, an id
    // with no row throws.
    EXPECT_TRUE(model->kracenyDphDruh(id("R3,4,43,44-K")));
    EXPECT_FALSE(model->kracenyDphDruh(id("R3,4,43,44")));
    ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO dphdruh (id) VALUES (900)"));
    EXPECT_FALSE(model->kracenyDphDruh(900));
    EXPECT_THROW(model->kracenyDphDruh(12345), wxSQLite3Exception);
}

TEST_F(DphDruhTest, VatTheFirmDeclaresOnWhatItReceivesIsNotOwedToTheSupplier) {
    struct Case {
        const char* zkratka;
        bool priznavaPrijemce;
    };
    const Case cases[] = {
        // Reverse charge as the customer, in every deduction variant.
        {"R10,11-4", true},
        {"R10,11,43,44-4", true},
        {"R10,11,43,44-4-K", true},
        // Acquisitions from other member states, imports and new vehicles.
        {"R3,4", true},
        {"R5,6,43,44", true},
        {"R7,8,42", true},
        {"R9", true},
        {"R12,13", true},
        // The supplier charges the VAT, or the firm itself charges it.
        {"R40,41", false},
        {"R40,41,47-K", false},
        {"R1,2", false},
        {"R25-4", false},
        {"R0P", false},
    };
    // A document of 1 310 whose lines carry 210 of VAT.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zkratka);
        ASSERT_NE(id(c.zkratka), -1);
        EXPECT_EQ(model->dphPriznavaPrijemce(id(c.zkratka)), c.priznavaPrijemce);
        // kUhrade drops the VAT when the recipient declares it. For example, a 1310 document with
        // 210 of VAT: 1310 − 210 = 1100 for those kinds, and the full 1310 otherwise.
        EXPECT_DOUBLE_EQ(model->kUhrade(1310.0, 210.0, id(c.zkratka)),
                         c.priznavaPrijemce ? 1100.0 : 1310.0);
    }
    // No kind, or one that names nothing, owes the VAT with the rest.
    EXPECT_FALSE(model->dphPriznavaPrijemce(-1));
    // Ids -1 and 12345 both answer false without an exception, so the whole amount is owed.
    EXPECT_FALSE(model->dphPriznavaPrijemce(12345));
    EXPECT_DOUBLE_EQ(model->kUhrade(1310.0, 210.0, -1), 1310.0);
    // A zero document stays zero for a recipient-declared kind too.
    EXPECT_DOUBLE_EQ(model->kUhrade(0.0, 0.0, id("R10,11-4")), 0.0);
}

TEST_F(DphDruhTest, InactiveModelAnswersNeutrally) {
    // After the settings are set to another DBMODEL value, each call checked returns an empty
    // list, an invalid kind, -1 or false. This includes kracenyDphDruh, which throws on unknown
    // ids in the active model.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_TRUE(model->dphdruhy().IsEmpty());
    EXPECT_TRUE(model->dphdruhyNabizenePrijem().IsEmpty());
    EXPECT_FALSE(model->getDphDruh(1).isValid());
    EXPECT_FALSE(model->hasDphDruh(wxString("R1,2")));
    EXPECT_EQ(model->getDphDruhIdByZkratka("R1,2"), -1);
    EXPECT_TRUE(model->getDphDruhKh().IsEmpty());
    EXPECT_TRUE(model->getDphDruhIdByRadek(wxString("20")).IsEmpty());
    EXPECT_FALSE(model->nabizetDphDruh(1));
    EXPECT_FALSE(model->kracenyDphDruh(1));
    EXPECT_FALSE(model->dphPriznavaPrijemce(1));
}

// ---- VAT document sets -----------------------------------------------------------

namespace {

// One invoice or receivable/liability row as the writers leave it.
struct Doklad {
    // Picks the table: true writes a zavpoh row, false a faktura row. Each has its own id
    // sequence.
    bool zavpoh;
    // Written as the row id and used by line() to attach items to this document.
    int id;
    // Stored as 1 or 0 in the column that add() picks by table.
    int side; // vydana, or zavazek
    // The document number that the set queries return as cislo(). The tests identify documents by
    // it.
    wxString cislo;
    // Also stored as the issue date (vystaveni).
    wxString duzp;
    // Also stored as the due date (splatnost).
    wxString dppd;
    // Written to obdobirok. The rate layout of the document follows this year, not the dates.
    int rok = 2024;
    int druh = 0; // 0 stores NULL
    // Inserted as raw SQL text, so "NULL" stores no exchange rate at all.
    wxString kurz = "1";
    // Written to protistranaid. Only 5 (with DIČ) and 6 (empty DIČ) have contact rows from SetUp.
    int kontakt = 0;
    // Document total in its own currency, stored unconverted.
    double celkem = 0.0;
    // 1 marks a document written as a VAT payer. The period checks ignore rows with 0.
    int platce = 1;
};

Doklad faktura(int id, bool vydana, const wxString& cislo, const wxString& duzp,
               const wxString& dppd) {
    // Aggregate initialisation fills the first six members and leaves the rest at their defaults.
    // A document is therefore a 2024 payer document in CZK without a kind or partner until the
    // test changes it.
    return Doklad{false, id, vydana ? 1 : 0, cislo, duzp, dppd};
}

Doklad zavpoh(int id, bool zavazek, const wxString& cislo, const wxString& duzp,
              const wxString& dppd) {
    return Doklad{true, id, zavazek ? 1 : 0, cislo, duzp, dppd};
}

// FromCDouble always writes '.' as the decimal separator whatever the locale, so the numbers stay
// valid SQL literals.
wxString num(double value) { return wxString::FromCDouble(value); }

// The rate layout of a document as "21z,12,0" ("z" marks the basic rate).
wxString layout(const DphDoklad& doklad) {
    // Entries appear in the order dph() returns them. For example, 2024 rates give "21z,12,0".
    const kwDphForDokladArray dph = doklad.dph();
    wxString text;
    for (size_t i = 0; i < dph.GetCount(); ++i) {
        if (i > 0) text += ",";
        text += wxString::Format("%d%s", dph[i].sazba(), dph[i].zakladni() ? "z" : "");
    }
    return text;
}

// The document numbers in the order the query returned them, for order-sensitive comparison.
wxString cisla(const kwDphDokladArray& doklady) {
    wxArrayString texts;
    for (size_t i = 0; i < doklady.GetCount(); ++i)
        texts.Add(doklady[i].cislo());
    return join(texts);
}

// Half of 0.01 CZK. Sums must agree to the haléř while floating-point error is tolerated.
const double HALF_HALER = 0.005;

} // namespace

class VatDocumentsTest : public ModelTest {
protected:
    // Opening periods 2004, 2019, 2023 and 2026 lets documents carry those years. Contacts 5 and 6
    // differ only in having a DIČ. R1,2 is the default kind of every document.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2024);
        for (int rok : {2004, 2019, 2023, 2026})
            ASSERT_TRUE(model->addObdobi(Obdobi(rok, false)));
        exec("INSERT INTO kontakt (id,nazev,dic,public,adresaid) VALUES "
             "(5,'Partner s DIC','CZ12345678',1,0),(6,'Partner bez DIC','',1,0)");
        druh = model->getDphDruhIdByZkratka("R1,2");
    }

    // A failed statement prints its SQL. As in any gtest helper, ASSERT here returns only from
    // this function.
    void exec(const wxString& sql) { ASSERT_TRUE(model->tryExecuteUpdate(sql)) << sql; }

    // One INSERT serves both tables. Only faktura gets the typid column (value 1). The side goes
    // into vydana or zavazek. duzp and dppd are each written twice, as described at the Doklad
    // fields. uhradaid is 2, menaid and predkontaceid are 1, and pausal is 0.
    void add(const Doklad& d) {
        // A kind of 0 is written as SQL NULL so the document has no kind.
        const wxString druhSql = d.druh == 0 ? wxString("NULL") : wxString::Format("%d", d.druh);
        exec(wxString::Format(
            "INSERT INTO %s (id,protistranaid,popis,celkem,cislo,%suhradaid,menaid,"
            "predkontaceid,obdobirok,%s,platce,vystaveni,duzp,dppd,splatnost,dphdruhid,kurz,"
            "pausal) VALUES (%d,%d,'Doklad',%s,'%s',%s2,1,1,%d,%d,%d,'%s','%s','%s','%s',%s,%s,0)",
            d.zavpoh ? "zavpoh" : "faktura", d.zavpoh ? "" : "typid,",
            d.zavpoh ? "zavazek" : "vydana", d.id, d.kontakt, num(d.celkem), d.cislo,
            d.zavpoh ? "" : "1,", d.rok, d.side, d.platce, d.duzp, d.duzp, d.dppd, d.dppd, druhSql,
            d.kurz));
    }

    // A line of the document at the rate (an SQL expression for the rate id).
    void line(const Doklad& d, const wxString& sazbaid, double celkem, double dph) {
        // The item holds one unit whose price equals its VAT-inclusive total. The base the model
        // reports is therefore celkem − dph; for example, 121 with 21 of VAT gives 100.
        exec(wxString::Format("INSERT INTO fapolozka (popis,mj,pocet,cenamj,sazbaid,dph,celkem,"
                              "bezdph,%s,zaokrouhleni) VALUES ('x','ks',1,%s,%s,%s,%s,0,%d,0)",
                              d.zavpoh ? "zavpohid" : "fakturaid", num(celkem), sazbaid, num(dph),
                              num(celkem), d.id));
    }

    static wxString rate(int rok, int sazba) {
        // A subquery for the rate id of that year and percentage. When no such row exists it
        // yields NULL.
        return wxString::Format("(SELECT id FROM dphsazba WHERE rok=%d AND sazba=%d)", rok, sazba);
    }

    // The document's share at the rate; fails the test when it has none.
    static DphForDoklad share(const DphDoklad& doklad, int sazba) {
        // After a failure it returns a zero share at the asked rate, so the following EXPECTs
        // compare against zeros instead of crashing.
        const kwDphForDokladArray dph = doklad.dph();
        for (size_t i = 0; i < dph.GetCount(); ++i)
            if (dph[i].sazba() == sazba) return dph[i];
        ADD_FAILURE() << "no share at " << sazba << " %";
        return DphForDoklad(sazba, false, 0.0, 0.0);
    }

    kwDphDokladArray brezen(bool withDic = false) {
        // March 2024 for the default kind, with the DIČ filter passed through.
        return model->dokladyForDph(druh, day(1, wxDateTime::Mar, 2024),
                                    day(31, wxDateTime::Mar, 2024), withDic);
    }

    // The id of R1,2, set in SetUp and given to most documents.
    int druh = 0;
};

// Issued invoices and receivables belong to the period of their duzp, received
// invoices and liabilities to that of their dppd; both days count.
TEST_F(VatDocumentsTest, PeriodSelectsByTheVatDateOfEachSide) {
    struct Case {
        Doklad doklad;
        const char* zdroj; // empty when the document stays out
    };
    // Pairs straddle the March bounds. FV-dppd has its dppd in March but its duzp in February, so
    // issued invoices ignore dppd. ZA-last counts only through its dppd on 31 March.
    const Case cases[] = {
        {faktura(1, true, "FV-first", "2024-03-01", "2024-02-20"), "FV"},
        {faktura(2, true, "FV-last", "2024-03-31", "2024-04-05"), "FV"},
        {faktura(3, true, "FV-dppd", "2024-02-29", "2024-03-10"), ""},
        {faktura(4, false, "FP-in", "2024-02-10", "2024-03-15"), "FP"},
        {faktura(5, false, "FP-duzp", "2024-03-15", "2024-04-01"), ""},
        {zavpoh(6, false, "PO-in", "2024-03-05", "2024-04-05"), "PO"},
        {zavpoh(7, false, "PO-dppd", "2024-04-01", "2024-03-05"), ""},
        {zavpoh(8, true, "ZA-last", "2024-02-01", "2024-03-31"), "ZA"},
        {zavpoh(9, true, "ZA-duzp", "2024-03-31", "2024-04-01"), ""},
    };
    wxArrayString expected;
    for (const Case& c : cases) {
        Doklad d = c.doklad;
        d.druh = druh;
        add(d);
        // A case is expected only when its source tag is non-empty, in the order listed. The tags
        // FV, FP, PO and ZA are compared with what zdroj() reports.
        if (*c.zdroj) expected.Add(d.cislo + ":" + c.zdroj);
    }
    // The time of day of the bounds plays no part.
    const wxDateTime from(1, wxDateTime::Mar, 2024, 18, 0);
    const wxDateTime to(31, wxDateTime::Mar, 2024, 6, 0);
    const kwDphDokladArray doklady = model->dokladyForDph(druh, from, to, false);
    wxArrayString found;
    for (size_t i = 0; i < doklady.GetCount(); ++i)
        found.Add(doklady[i].cislo() + ":" + doklady[i].zdroj());
    // Invoices first, then receivables and liabilities.
    EXPECT_EQ(join(found), join(expected));

    // The overload without a kind looks at documents of any kind. Both forms find this period
    // non-empty.
    EXPECT_TRUE(model->someDokladForDph(from, to));
    EXPECT_TRUE(model->someDokladForDph(druh, from, to, false));
    // A period that ends before it starts selects nothing.
    EXPECT_EQ(model->dokladyForDph(druh, to, from, false).GetCount(), 0u);
    EXPECT_FALSE(model->someDokladForDph(to, from));
    EXPECT_FALSE(model->someDokladForDph(druh, to, from, false));
    // An invalid start or end bound selects nothing and answers false.
    EXPECT_EQ(model->dokladyForDph(druh, wxDateTime(), to, false).GetCount(), 0u);
    EXPECT_FALSE(model->someDokladForDph(from, wxDateTime()));
    // Another kind has none of them.
    EXPECT_EQ(model->dokladyForDph(model->getDphDruhIdByZkratka("R20"), from, to, false).GetCount(),
              0u);
}

// The sets of a month and of a quarter, and the per-rate sums the VAT return adds up.
TEST_F(VatDocumentsTest, MonthAndQuarterSums) {
    // PO1 has dppd 30 March but duzp 1 April. As a receivable it goes by duzp and stays out of the
    // first quarter.
    Doklad leden = faktura(1, true, "FV1", "2024-01-31", "2024-01-31");
    Doklad unor = faktura(2, false, "FP1", "2024-01-20", "2024-02-01");
    Doklad brezen = zavpoh(3, true, "ZA1", "2024-03-02", "2024-03-03");
    Doklad duben = zavpoh(4, false, "PO1", "2024-04-01", "2024-03-30");
    for (Doklad* d : {&leden, &unor, &brezen, &duben}) {
        d->druh = druh;
        add(*d);
    }
    // FV1 at 21 %: 121 − 21 = 100 plus 60.5 − 10.5 = 50, a base of 150 with 31.5 tax. At 12 %: 112
    // − 12 = 100. FP1: 242 − 42 = 200. ZA1: 100 at rate id 0 and 56 − 6 = 50 at 12 %.
    line(leden, rate(2024, 21), 121.0, 21.0);
    line(leden, rate(2024, 21), 60.5, 10.5);
    line(leden, rate(2024, 12), 112.0, 12.0);
    line(unor, rate(2024, 21), 242.0, 42.0);
    line(brezen, "0", 100.0, 0.0);
    line(brezen, rate(2024, 12), 56.0, 6.0);
    line(duben, rate(2024, 21), 1210.0, 210.0);

    // February holds only FP1, through its dppd of 1 February. Its layout still lists all three
    // 2024 rates though it has a 21 % line only.
    const kwDphDokladArray mesic = model->dokladyForDph(druh, day(1, wxDateTime::Feb, 2024),
                                                        day(29, wxDateTime::Feb, 2024), false);
    ASSERT_EQ(cisla(mesic), "FP1");
    EXPECT_EQ(layout(mesic[0]), "21z,12,0");
    EXPECT_NEAR(share(mesic[0], 21).zaklad(), 200.0, HALF_HALER);
    EXPECT_NEAR(share(mesic[0], 21).dph(), 42.0, HALF_HALER);

    const kwDphDokladArray ctvrtleti = model->dokladyForDph(druh, day(1, wxDateTime::Jan, 2024),
                                                            day(31, wxDateTime::Mar, 2024), false);
    ASSERT_EQ(cisla(ctvrtleti), "FV1|FP1|ZA1");
    struct Sum {
        int sazba;
        double zaklad;
        double dph;
    };
    // Quarter totals per rate, summed over FV1, FP1 and ZA1: 21 % gives 350 and 73.5, 12 % gives
    // 150 and 18, 0 % gives 100 and 0.
    const Sum expected[] = {
        {21, 150.0 + 200.0, 31.5 + 42.0}, {12, 100.0 + 50.0, 12.0 + 6.0}, {0, 100.0, 0.0}};
    for (const Sum& e : expected) {
        SCOPED_TRACE(e.sazba);
        double zaklad = 0.0;
        double dph = 0.0;
        for (size_t i = 0; i < ctvrtleti.GetCount(); ++i) {
            zaklad += share(ctvrtleti[i], e.sazba).zaklad();
            dph += share(ctvrtleti[i], e.sazba).dph();
        }
        EXPECT_NEAR(zaklad, e.zaklad, HALF_HALER);
        EXPECT_NEAR(dph, e.dph, HALF_HALER);
    }
    // A rate no line uses still has its entry.
    EXPECT_NEAR(share(ctvrtleti[1], 12).zaklad(), 0.0, HALF_HALER);
    EXPECT_NEAR(share(ctvrtleti[1], 0).dph(), 0.0, HALF_HALER);
}

TEST_F(VatDocumentsTest, ForeignCurrencyIsConvertedButTheTotalIsNot) {
    Doklad d = faktura(1, true, "FV-EUR", "2024-03-10", "2024-03-10");
    d.druh = druh;
    // Exchange rate 25. The lines below are in the foreign currency.
    d.kurz = "25";
    d.celkem = 17.70;
    add(d);
    // Converted: (12.10 − 2.10) × 25 = 250 base with 2.10 × 25 = 52.5 tax. (5.60 − 0.60) × 25 =
    // 125 base with 0.60 × 25 = 15 tax.
    line(d, rate(2024, 21), 12.10, 2.10);
    line(d, rate(2024, 12), 5.60, 0.60);

    const kwDphDokladArray doklady = brezen();
    ASSERT_EQ(doklady.GetCount(), 1u);
    EXPECT_NEAR(share(doklady[0], 21).zaklad(), 250.0, HALF_HALER);
    EXPECT_NEAR(share(doklady[0], 21).dph(), 52.5, HALF_HALER);
    EXPECT_NEAR(share(doklady[0], 12).zaklad(), 125.0, HALF_HALER);
    EXPECT_NEAR(share(doklady[0], 12).dph(), 15.0, HALF_HALER);
    // celkem is returned as stored, 17.70, without applying the rate.
    EXPECT_NEAR(doklady[0].celkem(), 17.70, HALF_HALER);
}

// Each document takes the rates of its own period year.
TEST_F(VatDocumentsTest, RatesOfTheDocumentsYear) {
    struct Case {
        int rok;
        const char* layout;
    };
    // All five documents fall in March 2024 by duzp. Only obdobirok differs, and it alone picks
    // the layout.
    const Case cases[] = {
        {2019, "21z,15,10,0"},
        {2023, "21z,15,10,0"},
        {2024, "21z,12,0"},
        // After the last seeded year the rates of 2025 stand in.
        {2026, "21z,12,0"},
        // No year up to 2004 has rates: only the 0 % entry.
        {2004, "0"},
    };
    int id = 0;
    for (const Case& c : cases) {
        Doklad d = faktura(++id, true, wxString::Format("FV%d", c.rok), "2024-03-05", "2024-03-05");
        d.rok = c.rok;
        d.druh = druh;
        add(d);
    }
    const kwDphDokladArray doklady = brezen();
    // The check pairs results with cases by position, so the query must return them in insertion
    // order, ids 1 to 5.
    ASSERT_EQ(doklady.GetCount(), WXSIZEOF(cases));
    for (size_t i = 0; i < doklady.GetCount(); ++i) {
        SCOPED_TRACE(cases[i].rok);
        EXPECT_EQ(doklady[i].cislo(), wxString::Format("FV%d", cases[i].rok));
        EXPECT_EQ(layout(doklady[i]), cases[i].layout);
    }
}

// A 2026 invoice gets its line rates from the 2025 rows (the rates the line
// dialog offers then); its sums must reach the VAT return.
TEST_F(VatDocumentsTest, YearAfterTheSeedKeepsItsSums) {
    Doklad d = faktura(1, true, "FV2026", "2026-05-04", "2026-05-04");
    d.rok = 2026;
    d.druh = druh;
    add(d);
    // The current year is set first so getDphSazbaId returns the ids the line dialog would use for
    // 2026.
    ASSERT_TRUE(model->setCurrentRok(2026));
    // 1210 − 210 = 1000 base at 21 %. The next line gives 560 − 60 = 500 at 12 %.
    line(d, wxString::Format("%d", model->getDphSazbaId(21)), 1210.0, 210.0);
    line(d, wxString::Format("%d", model->getDphSazbaId(12)), 560.0, 60.0);

    const kwDphDokladArray doklady = model->dokladyForDph(druh, day(1, wxDateTime::Apr, 2026),
                                                          day(30, wxDateTime::Jun, 2026), false);
    ASSERT_EQ(doklady.GetCount(), 1u);
    EXPECT_EQ(layout(doklady[0]), "21z,12,0");
    EXPECT_NEAR(share(doklady[0], 21).zaklad(), 1000.0, HALF_HALER);
    EXPECT_NEAR(share(doklady[0], 21).dph(), 210.0, HALF_HALER);
    EXPECT_NEAR(share(doklady[0], 12).zaklad(), 500.0, HALF_HALER);
    EXPECT_NEAR(share(doklady[0], 12).dph(), 60.0, HALF_HALER);
}

TEST_F(VatDocumentsTest, LinesLandOnlyAtTheirRate) {
    Doklad prazdny = faktura(1, true, "FV-empty", "2024-03-05", "2024-03-05");
    Doklad nula = faktura(2, true, "FV-zero", "2024-03-05", "2024-03-05");
    Doklad cizi = faktura(3, true, "FV-foreign", "2024-03-05", "2024-03-05");
    Doklad bezKurzu = faktura(4, true, "FV-nokurz", "2024-03-05", "2024-03-05");
    // Stored as SQL NULL, not as text.
    bezKurzu.kurz = "NULL";
    for (Doklad* d : {&prazdny, &nula, &cizi, &bezKurzu}) {
        d->druh = druh;
        add(*d);
    }
    // Rate id 0 and a missing rate id both go to the 0 % entry.
    line(nula, "0", 100.0, 0.0);
    // Together with the line above: 100 + 50 = 150 in the 0 % entry.
    line(nula, "NULL", 50.0, 0.0);
    // A rate of another year lands in no entry.
    line(cizi, rate(2019, 15), 115.0, 15.0);
    // Only this line is counted for FV-foreign. The 115 line at a 2019 rate adds to no entry.
    line(cizi, rate(2024, 21), 121.0, 21.0);
    // A 21 % line on a document without an exchange rate.
    line(bezKurzu, rate(2024, 21), 121.0, 21.0);

    const kwDphDokladArray doklady = brezen();
    // The empty document is listed too. A document needs no items to join the set.
    ASSERT_EQ(cisla(doklady), "FV-empty|FV-zero|FV-foreign|FV-nokurz");
    for (size_t i = 0; i < doklady.GetCount(); ++i)
        EXPECT_EQ(layout(doklady[i]), "21z,12,0");
    for (int sazba : {21, 12, 0}) {
        EXPECT_NEAR(share(doklady[0], sazba).zaklad(), 0.0, HALF_HALER);
        EXPECT_NEAR(share(doklady[0], sazba).dph(), 0.0, HALF_HALER);
    }
    EXPECT_NEAR(share(doklady[1], 0).zaklad(), 150.0, HALF_HALER);
    // Summing every entry of FV-foreign gives 100, so the 2019 line is counted nowhere, not even
    // at 0 %.
    double zaklad = 0.0;
    const kwDphForDokladArray dph = doklady[2].dph();
    for (size_t i = 0; i < dph.GetCount(); ++i)
        zaklad += dph[i].zaklad();
    EXPECT_NEAR(zaklad, 100.0, HALF_HALER);
    // No rate stored: nothing in CZK.
    EXPECT_NEAR(share(doklady[3], 21).zaklad(), 0.0, HALF_HALER);
}

// Tax on the lines is summed as stored: the coefficient rule that changed on
// 1 April 2019 applies when a line is written, not here.
TEST_F(VatDocumentsTest, StoredTaxOnBothSidesOfApril2019) {
    // Both documents belong to 2019, so they use the 2019 layout with its 15 % and 10 % rates.
    Doklad brezen19 = faktura(1, true, "FV-03", "2019-03-31", "2019-03-31");
    Doklad duben19 = faktura(2, true, "FV-04", "2019-04-01", "2019-04-01");
    for (Doklad* d : {&brezen19, &duben19}) {
        d->rok = 2019;
        d->druh = druh;
        add(*d);
    }
    // 1000 including 21 %: 1000 × 0.1736 before, 1000 × 21 / 121 after.
    line(brezen19, rate(2019, 21), 1000.0, 173.6);
    // The base follows the stored tax: 1000 − 173.6 = 826.40 in March and 1000 − 173.55 = 826.45
    // in April.
    line(duben19, rate(2019, 21), 1000.0, 173.55);

    struct Case {
        wxDateTime from;
        wxDateTime to;
        const char* cislo;
        double zaklad;
        double dph;
    };
    const Case cases[] = {
        {day(1, wxDateTime::Jan, 2019), day(31, wxDateTime::Mar, 2019), "FV-03", 826.40, 173.60},
        {day(1, wxDateTime::Apr, 2019), day(30, wxDateTime::Jun, 2019), "FV-04", 826.45, 173.55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cislo);
        const kwDphDokladArray doklady = model->dokladyForDph(druh, c.from, c.to, false);
        ASSERT_EQ(cisla(doklady), c.cislo);
        EXPECT_EQ(layout(doklady[0]), "21z,15,10,0");
        EXPECT_NEAR(share(doklady[0], 21).zaklad(), c.zaklad, HALF_HALER);
        EXPECT_NEAR(share(doklady[0], 21).dph(), c.dph, HALF_HALER);
    }
}

TEST_F(VatDocumentsTest, PartnerWithoutDicIsLeftOutOnRequest) {
    // No partner, a partner with an empty DIČ, and one with a DIČ. Each gets its own liability
    // numbered after its contact.
    const int kontakty[] = {0, 6, 5};
    int id = 0;
    for (int kontakt : kontakty) {
        Doklad d =
            zavpoh(++id, false, wxString::Format("PO-%d", kontakt), "2024-03-05", "2024-03-05");
        d.druh = druh;
        d.kontakt = kontakt;
        add(d);
    }
    const kwDphDokladArray vsechny = brezen(false);
    ASSERT_EQ(cisla(vsechny), "PO-0|PO-6|PO-5");
    // Without a partner, dic() reads as empty, like the empty DIČ of contact 6.
    EXPECT_EQ(vsechny[0].dic(), "");
    EXPECT_EQ(vsechny[1].dic(), "");
    EXPECT_EQ(vsechny[2].dic(), "CZ12345678");
    EXPECT_EQ(vsechny[1].kontaktid(), 6);

    // With the flag set, both documents without a DIČ drop out.
    const kwDphDokladArray sDic = brezen(true);
    ASSERT_EQ(cisla(sDic), "PO-5");
    EXPECT_EQ(sDic[0].kontaktid(), 5);
    EXPECT_EQ(sDic[0].dic(), "CZ12345678");

    const wxDateTime from = day(1, wxDateTime::Mar, 2024);
    const wxDateTime to = day(31, wxDateTime::Mar, 2024);
    EXPECT_TRUE(model->someDokladForDph(druh, from, to, true));
    // The DIČ is read from the contact when asked, so clearing it removes the document from the
    // filtered check at once.
    exec("UPDATE kontakt SET dic='' WHERE id=5");
    EXPECT_FALSE(model->someDokladForDph(druh, from, to, true));
    EXPECT_TRUE(model->someDokladForDph(druh, from, to, false));
}

TEST_F(VatDocumentsTest, CodesOfTheKindTravelWithEachDocument) {
    // A kind with its own kpp "1a", krp 2 and section A1, valid across 2024.
    exec("INSERT INTO dphdruh (id,zkratka,radky,kpp,krp,od,do,kh) VALUES "
         "(900,'RK','25','1a',2,'2011-01-01','2100-01-01','A1')");
    Doklad a = faktura(1, true, "FV-A", "2024-03-05", "2024-03-05");
    a.druh = 900;
    add(a);
    Doklad b = faktura(2, true, "FV-B", "2024-03-05", "2024-03-05");
    b.druh = model->getDphDruhIdByZkratka("R10,11-1");
    add(b);
    Doklad c = faktura(3, true, "FV-C", "2024-03-05", "2024-03-05");
    c.druh = druh;
    add(c);

    const wxDateTime from = day(1, wxDateTime::Mar, 2024);
    const wxDateTime to = day(31, wxDateTime::Mar, 2024);
    struct Case {
        int druh;
        const char* kpp;
        const char* krp;
    };
    // krp comes back as text. R10,11-1 carries kpp "1", and R1,2 gives an empty kpp with krp "0".
    const Case cases[] = {{900, "1a", "2"}, {b.druh, "1", "0"}, {druh, "", "0"}};
    for (const Case& k : cases) {
        const kwDphDokladArray doklady = model->dokladyForDph(k.druh, from, to, false);
        ASSERT_EQ(doklady.GetCount(), 1u);
        EXPECT_EQ(doklady[0].kpp(), k.kpp);
        EXPECT_EQ(doklady[0].krp(), k.krp);
    }
}

TEST_F(VatDocumentsTest, SeveralKindsInListOrder) {
    const int r20 = model->getDphDruhIdByZkratka("R20");
    Doklad a = faktura(1, true, "FV-R12", "2024-03-05", "2024-03-05");
    a.druh = druh;
    add(a);
    // Id 1 again, but in the zavpoh table, so it does not collide with the invoice.
    Doklad b = zavpoh(1, false, "PO-R20", "2024-03-06", "2024-03-06");
    b.druh = r20;
    add(b);
    const wxDateTime from = day(1, wxDateTime::Mar, 2024);
    const wxDateTime to = day(31, wxDateTime::Mar, 2024);

    wxArrayInt druhy;
    druhy.Add(r20);
    druhy.Add(druh);
    druhy.Add(r20);
    // Results follow the kinds in list order, and a kind listed twice returns its documents twice.
    EXPECT_EQ(cisla(model->dokladyForDph(druhy, from, to, false)), "PO-R20|FV-R12|PO-R20");
    EXPECT_TRUE(model->someDokladForDph(druhy, from, to, false));
    // An empty kind list selects nothing rather than every kind.
    EXPECT_EQ(model->dokladyForDph(wxArrayInt(), from, to, false).GetCount(), 0u);
    EXPECT_FALSE(model->someDokladForDph(wxArrayInt(), from, to, false));

    wxArrayInt bezDokladu;
    // Neither R21 nor the unknown id 12345 has a March document, so the check stays false until
    // R1,2 is added.
    bezDokladu.Add(model->getDphDruhIdByZkratka("R21"));
    bezDokladu.Add(12345);
    EXPECT_FALSE(model->someDokladForDph(bezDokladu, from, to, false));
    bezDokladu.Add(druh);
    EXPECT_TRUE(model->someDokladForDph(bezDokladu, from, to, false));
}

// Only documents written as a VAT payer count as the period's VAT documents.
TEST_F(VatDocumentsTest, PayerFlagDecidesWhetherThePeriodHasAny) {
    const wxDateTime from = day(1, wxDateTime::Mar, 2024);
    const wxDateTime to = day(31, wxDateTime::Mar, 2024);
    Doklad neplatce = faktura(1, true, "FV-N", "2024-03-05", "2024-03-05");
    // Neither payer-flag-0 document counts. This one also has no kind.
    neplatce.platce = 0;
    add(neplatce);
    Doklad zavazek = zavpoh(1, true, "ZA-N", "2024-03-05", "2024-03-05");
    zavazek.platce = 0;
    zavazek.druh = druh;
    add(zavazek);
    EXPECT_FALSE(model->someDokladForDph(from, to));
    EXPECT_FALSE(model->someDokladForDph(druh, from, to, false));

    // Counted in March only through its dppd of 31 March, and not in April.
    Doklad platce = zavpoh(2, true, "ZA-P", "2024-02-01", "2024-03-31");
    platce.druh = druh;
    add(platce);
    EXPECT_TRUE(model->someDokladForDph(from, to));
    EXPECT_TRUE(model->someDokladForDph(druh, from, to, false));
    EXPECT_FALSE(
        model->someDokladForDph(day(1, wxDateTime::Apr, 2024), day(30, wxDateTime::Apr, 2024)));
}

TEST_F(VatDocumentsTest, EcSalesListNeedsAPartnerWithDic) {
    const wxDateTime from = day(1, wxDateTime::Mar, 2024);
    const wxDateTime to = day(31, wxDateTime::Mar, 2024);
    // An R21 supply, first to contact 6, whose DIČ is empty.
    Doklad d = faktura(1, true, "FV-EU", "2024-03-05", "2024-03-05");
    d.druh = model->getDphDruhIdByZkratka("R21");
    d.kontakt = 6;
    add(d);
    // A domestic supply with a DIČ is nothing for the EC sales list.
    Doklad tuzemsko = faktura(2, true, "FV-CZ", "2024-03-05", "2024-03-05");
    tuzemsko.druh = druh;
    tuzemsko.kontakt = 5;
    add(tuzemsko);
    // Neither document qualifies yet: one partner lacks a DIČ and the other kind is domestic.
    EXPECT_FALSE(model->someDokladForDphSh(from, to));

    const char* radky[] = {"R20", "R21", "R31"};
    for (const char* zkratka : radky) {
        SCOPED_TRACE(zkratka);
        // The invoice is moved to contact 5 and to each listed kind in turn. Any one of them makes
        // March non-empty.
        exec(wxString::Format("UPDATE faktura SET protistranaid=5, dphdruhid=%d WHERE id=1",
                              model->getDphDruhIdByZkratka(zkratka)));
        EXPECT_TRUE(model->someDokladForDphSh(from, to));
        EXPECT_FALSE(model->someDokladForDphSh(day(1, wxDateTime::Apr, 2024),
                                               day(30, wxDateTime::Apr, 2024)));
    }
}

TEST_F(VatDocumentsTest, ControlStatementSectionsOfThePeriod) {
    const wxDateTime from = day(1, wxDateTime::Mar, 2024);
    const wxDateTime to = day(31, wxDateTime::Mar, 2024);
    // A kind that the control statement does not report.
    Doklad dovoz = faktura(1, false, "FP-dovoz", "2024-03-01", "2024-03-05");
    // R7,8 has no control statement section, so neither check finds it.
    dovoz.druh = model->getDphDruhIdByZkratka("R7,8");
    add(dovoz);
    EXPECT_FALSE(model->someDokladForDphKh(from, to));
    EXPECT_FALSE(model->someDokladForDphKhA1(from, to));

    Doklad a45 = zavpoh(1, false, "PO-A45", "2024-03-05", "2024-03-05");
    a45.druh = druh;
    // The payer flag plays no part here.
    a45.platce = 0;
    add(a45);
    // The R1,2 liability belongs to section A4,A5. It makes the period non-empty for the control
    // statement but not for section A1.
    EXPECT_TRUE(model->someDokladForDphKh(from, to));
    EXPECT_FALSE(model->someDokladForDphKhA1(from, to));

    Doklad a1 = faktura(2, true, "FV-A1", "2024-03-31", "2024-03-31");
    // R25-1 is among the kinds of section A1.
    a1.druh = model->getDphDruhIdByZkratka("R25-1");
    add(a1);
    EXPECT_TRUE(model->someDokladForDphKhA1(from, to));
    EXPECT_FALSE(
        model->someDokladForDphKhA1(day(1, wxDateTime::Apr, 2024), day(30, wxDateTime::Apr, 2024)));
    // Reversed bounds answer false for the control statement check as well.
    EXPECT_FALSE(model->someDokladForDphKh(to, from));
}

TEST_F(VatDocumentsTest, SameRateLayout) {
    // Builds one entry per rate with equal base and tax. 21 is marked as the basic rate.
    auto rates = [](std::initializer_list<int> sazby, double amount) {
        kwDphForDokladArray dph;
        for (int sazba : sazby)
            dph.Add(DphForDoklad(sazba, sazba == 21, amount, amount));
        return dph;
    };
    struct Case {
        kwDphForDokladArray first;
        kwDphForDokladArray second;
        bool same;
    };
    // Only the list of rates counts, in number and value. Different amounts still match. Two empty
    // lists match, but a lone 0 % entry against none does not.
    const Case cases[] = {
        {rates({21, 15, 10, 0}, 1.0), rates({21, 12, 0}, 1.0), false},
        {rates({21, 12, 0}, 1.0), rates({21, 12, 0}, 99.0), true},
        {rates({21, 12, 0}, 1.0), rates({21, 15, 0}, 1.0), false},
        {rates({}, 0.0), rates({}, 0.0), true},
        {rates({0}, 0.0), rates({}, 0.0), false},
    };
    for (size_t i = 0; i < WXSIZEOF(cases); ++i) {
        SCOPED_TRACE(i);
        // A static helper, called without a model instance.
        EXPECT_EQ(DbModel::isDphSazbySameForDoklad(cases[i].first, cases[i].second), cases[i].same);
    }
    // The basic-rate flag is not compared.
    kwDphForDokladArray bezPriznaku;
    // 21 % without the basic-rate mark still matches 21 % with it.
    bezPriznaku.Add(DphForDoklad(21, false, 0.0, 0.0));
    EXPECT_TRUE(DbModel::isDphSazbySameForDoklad(rates({21}, 0.0), bezPriznaku));
}

TEST_F(VatDocumentsTest, InactiveModelHasNoDocuments) {
    Doklad d = faktura(1, true, "FV1", "2024-03-05", "2024-03-05");
    d.druh = druh;
    // The document exists before the switch. Only the settings change decides the empty answers
    // below.
    add(d);
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    const wxDateTime from = day(1, wxDateTime::Mar, 2024);
    const wxDateTime to = day(31, wxDateTime::Mar, 2024);
    EXPECT_EQ(model->dokladyForDph(druh, from, to, false).GetCount(), 0u);
    EXPECT_FALSE(model->someDokladForDph(from, to));
    EXPECT_FALSE(model->someDokladForDph(druh, from, to, false));
    EXPECT_FALSE(model->someDokladForDphKh(from, to));
    EXPECT_FALSE(model->someDokladForDphSh(from, to));
}
