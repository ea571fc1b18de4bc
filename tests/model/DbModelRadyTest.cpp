// Number series: document numbers, advancing a series and recomputing the
// next numbers from the current year's documents.
#include "model/ModelTest.h"

#include "kwSettings.h"

#include <map>
#include <vector>

namespace {

// The ids setDefaultRadaCislo recomputes from this year's documents: each ends at the highest
// number found plus one, or 1 when none is found. The other two seeded series, ZB and MA, are
// never in this list and keep whatever number they had.
const char* const RECOMPUTED[] = {"PP",  "PV", "BP", "BV", "FV", "FP", "ZFV",
                                  "ZFP", "PO", "ZA", "PR", "VY", "IV"};

} // namespace

class RadyTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Documents added by addDoklad default to 2026, the year created here, so they count as
        // the current year's; rows given 2025 do not.
        createFirm(2026);
        // The document rows below carry only their number and year.
        ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
    }

    // Reads the series first so its popis is kept, then replaces prefix, length and next number
    // through editRada; an unknown id fails the test instead of being created.
    void setRada(const wxString& id, const wxString& prefix, int znaku, int cislo) {
        const Rada rada = model->getRada(id);
        ASSERT_TRUE(rada.isValid()) << id;
        ASSERT_TRUE(model->editRada(Rada(id, rada.popis(), prefix, znaku, cislo)));
    }

    // Plain SQL on every row, ZB and MA included, so a test can tell a recomputed number from one
    // left alone.
    void setAllCisla(int cislo) {
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format("UPDATE rada SET cislo=%d", cislo)));
    }

    // A document of the table with just its number (NULL for an empty one) and year.
    void addDoklad(const wxString& table, const wxString& cislo, int rok = 2026) {
        // Static and pre-incremented: the first row gets 101, and every later row in the whole run
        // gets a new id.
        static int id = 100;
        // The reference columns each table is filled with, every name ending in a comma so the
        // list splices in before cislo. The last branch serves inventura and any other table.
        const wxString columns = table == "denik"     ? "pausal,menaid,predkontaceid,protistranaid,"
                                 : table == "faktura" ? "typid,uhradaid,menaid,predkontaceid,"
                                 : table == "zavpoh"  ? "uhradaid,menaid,predkontaceid,"
                                 : table == "pohybzasob" ? "zasobaid,"
                                                         : "skladid,";
        // One placeholder per column. For faktura, 4 commas give "1,1,1,1,". Foreign keys are off
        // in SetUp, so the value 1 need not exist.
        const int count = columns.Freq(',');
        wxString values;
        for (int i = 0; i < count; ++i)
            values += "1,";
        wxString literal = cislo;
        // Doubles apostrophes for the SQL literal: F'0007 becomes 'F''0007'.
        literal.Replace("'", "''");
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO %s (id,%scislo,obdobirok) VALUES (%d,%s%s,%d)", table, columns, ++id,
            values, cislo.IsEmpty() ? wxString("NULL") : "'" + literal + "'", rok)))
            << table << " " << cislo;
    }

    // Every series, listed or not, so comparing the whole map also catches a missing or extra
    // series.
    std::map<wxString, int> cisla() {
        std::map<wxString, int> result;
        const kwRadaArray rady = model->rady();
        for (size_t i = 0; i < rady.GetCount(); ++i)
            result[rady[i].id()] = rady[i].cislo();
        return result;
    }
};

// Every seeded series starts with its id as prefix, a length of 6 and next number 1.
TEST_F(RadyTest, SeededSeriesAreListedWithTheirDefaults) {
    const kwRadaArray rady = model->rady();
    ASSERT_EQ(rady.GetCount(), 15u);
    std::map<wxString, wxString> popisy;
    for (size_t i = 0; i < rady.GetCount(); ++i) {
        EXPECT_EQ(rady[i].prefix(), rady[i].id());
        EXPECT_EQ(rady[i].znaku(), 6);
        EXPECT_EQ(rady[i].cislo(), 1);
        popisy[rady[i].id()] = rady[i].popis();
    }
    EXPECT_EQ(popisy["FV"], wxS("Faktura vydaná"));
    EXPECT_EQ(popisy["ZFP"], wxS("Zálohová faktura přijatá"));
    EXPECT_EQ(popisy["IV"], wxS("Inventura"));

    const Rada fv = model->getRada("FV");
    EXPECT_TRUE(fv.isValid());
    EXPECT_EQ(fv.popis(), wxS("Faktura vydaná"));
    EXPECT_EQ(model->getRadaCislo("FV"), 1);
}

// The number is the prefix followed by the next number, zero-padded to a total of znaku
// characters. For FV with 6 and 7, that gives "FV" plus 4 digits, "0007". For Ř'26- with 9, the 5
// characters leave 4 digits, so length counts characters, not bytes.
TEST_F(RadyTest, DocumentNumberIsPrefixZeroesAndNextNumber) {
    struct Case {
        const char* id;
        wxString prefix;
        int znaku;
        int cislo;
        wxString expected;
    };
    const Case cases[] = {
        {"FV", "FV", 6, 7, "FV0007"},
        {"FV", "FV", 2, 7, "FV7"},
        {"PP", "PP", 6, 5, "PP0005"},
        {"ZFV", "ZFV", 6, 12, "ZFV012"},
        // Already as long as the length: nothing is padded, nothing is cut.
        {"PP", "PP", 6, 12345, "PP12345"},
        {"BV", "", 4, 3, "0003"},
        {"FP", wxS("Ř'26-"), 9, 42, wxS("Ř'26-0042")},
    };
    // Cases on the same id overwrite the previous case's settings through setRada.
    for (const Case& c : cases) {
        setRada(c.id, c.prefix, c.znaku, c.cislo);
        EXPECT_EQ(model->getCisloDokladu(c.id), c.expected) << c.id << " " << c.znaku;
        EXPECT_EQ(model->getRada(c.id).prefix(), c.prefix);
        EXPECT_EQ(model->getRadaCislo(c.id), c.cislo);
    }
}

TEST_F(RadyTest, IncreaseAdvancesOnlyItsSeriesByOne) {
    setAllCisla(7);
    for (int expected : {8, 9, 10}) {
        ASSERT_TRUE(model->increaseRadaCislo("PP"));
        EXPECT_EQ(model->getRadaCislo("PP"), expected);
        // A prefix of 2 plus 4 digits makes up znaku 6; 10 gives PP0010.
        EXPECT_EQ(model->getCisloDokladu("PP"), wxString::Format("PP%04d", expected));
    }
    EXPECT_EQ(model->getRadaCislo("PV"), 7);
    EXPECT_EQ(model->getRadaCislo("FV"), 7);
}

TEST_F(RadyTest, UnknownSeriesReadsEmptyAndIsNeverWritten) {
    // "fv" shows that ids match case-sensitively. "F'V" and the empty id must also be refused.
    for (const wxString& id : {wxString("XX"), wxString("fv"), wxString("F'V"), wxString()}) {
        EXPECT_FALSE(model->hasRada(id)) << id;
        EXPECT_FALSE(model->getRada(id).isValid()) << id;
        EXPECT_EQ(model->getRadaCislo(id), 0) << id;
        EXPECT_EQ(model->getCisloDokladu(id), wxString()) << id;
        EXPECT_FALSE(model->increaseRadaCislo(id)) << id;
        EXPECT_FALSE(model->editRada(Rada(id, "popis", "FV", 6, 99))) << id;
    }
    // All 15 rows still hold 1, so none of the refused calls wrote anything.
    const kwRadaArray rady = model->rady();
    EXPECT_EQ(rady.GetCount(), 15u);
    for (size_t i = 0; i < rady.GetCount(); ++i)
        EXPECT_EQ(rady[i].cislo(), 1) << rady[i].id();
}

// The cases show the result is the larger of the digits after the prefix plus one and nextNumber.
// FV000123 gives 124 against 50, and FV000012 gives 13, so 50 wins. In PP0012/A, reading stops at
// '/' and gives 13. Input that is not digits, or is too long to read, never raises the result
// above nextNumber.
TEST_F(RadyTest, NumberReadOutOfADocumentNumber) {
    struct Case {
        wxString cislo;
        int prefixLength;
        int nextNumber;
        long expected;
    };
    const Case cases[] = {
        {"FV000123", 2, 50, 124},
        {"FV000012", 2, 50, 50},
        {"FV000049", 2, 50, 50},
        {"PP0012/A", 2, 1, 13},
        {"ZFV000004", 3, 1, 5},
        // No number behind the prefix reads as 0.
        {"PP", 2, 0, 1},
        {"PPX", 2, 4, 4},
        {"PP99999999999999999999999", 2, 7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DbModel::getCisloZDokladu(c.cislo, c.prefixLength, c.nextNumber), c.expected)
            << c.cislo;
}

// Every listed series is reset even though it was 5. PP's highest is 10, giving 11, and PV reaches
// 2. BP and FV only have 2025 documents, so they fall to 1.
TEST_F(RadyTest, RecomputationCountsOnlyTheCurrentYearsDocuments) {
    setAllCisla(5);
    addDoklad("denik", "PP000003");
    addDoklad("denik", "PP000010");
    addDoklad("denik", "PV000001");
    addDoklad("denik", "BP000077", 2025);
    addDoklad("faktura", "FV000040", 2025);

    ASSERT_TRUE(model->setDefaultRadaCislo());

    std::map<wxString, int> expected;
    for (const char* id : RECOMPUTED)
        expected[id] = 1;
    expected["PP"] = 11;
    expected["PV"] = 2;
    // Items without a year keep their numbers.
    expected["ZB"] = 5;
    expected["MA"] = 5;
    EXPECT_EQ(cisla(), expected);
}

// One document per table kind. BV000002 gives 3, ZFP000009 gives 10, and FP has none, so it drops
// from 3 to 1. ZB and MA stay at 3.
TEST_F(RadyTest, RecomputationReadsEveryDocumentTable) {
    setAllCisla(3);
    const std::vector<std::pair<const char*, const char*>> doklady = {
        {"denik", "BP000004"},     {"denik", "BV000002"},      {"faktura", "FV000002"},
        {"faktura", "ZFV000004"},  {"faktura", "ZFP000009"},   {"zavpoh", "PO000002"},
        {"zavpoh", "ZA000007"},    {"pohybzasob", "PR000004"}, {"pohybzasob", "VY000001"},
        {"inventura", "IV000003"},
    };
    for (const auto& d : doklady)
        addDoklad(d.first, d.second);

    ASSERT_TRUE(model->setDefaultRadaCislo());

    const std::map<wxString, int> expected = {
        {"PP", 1}, {"PV", 1}, {"BP", 5}, {"BV", 3}, {"FV", 3}, {"FP", 1}, {"ZFV", 5}, {"ZFP", 10},
        {"PO", 3}, {"ZA", 8}, {"PR", 5}, {"VY", 2}, {"IV", 4}, {"ZB", 3}, {"MA", 3},
    };
    // ZFV000004 and ZFP000009 begin with a Z, so FV and FP see none of them.
    EXPECT_EQ(cisla(), expected);
}

TEST_F(RadyTest, DocumentsWithoutANumberBehindThePrefixAreIgnored) {
    setAllCisla(9);
    // Only PP000004 counts, giving 5. Text or a space right after the prefix, a number too long,
    // the bare prefix and the empty number stored as NULL all count for nothing. PV drops from 9
    // to 1.
    for (const char* cislo : {"PP000004", "PP", "PPX12", "PP 77", "PP99999999999999999999", ""})
        addDoklad("denik", cislo);

    ASSERT_TRUE(model->setDefaultRadaCislo());

    EXPECT_EQ(model->getRadaCislo("PP"), 5);
    EXPECT_EQ(model->getRadaCislo("PV"), 1);
}

TEST_F(RadyTest, RecomputationUsesTheStoredPrefix) {
    // The user numbers this year's invoices "2026" + number; the old FV numbers are last
    // year's way of numbering and must not push the series.
    setRada("FV", "2026", 8, 1);
    // With prefix "2026", the digits read are 0001 and 0002, giving 3. FV000009 does not start
    // with "2026" and is ignored.
    addDoklad("faktura", "20260001");
    addDoklad("faktura", "20260002");
    addDoklad("faktura", "FV000009");

    ASSERT_TRUE(model->setDefaultRadaCislo());

    EXPECT_EQ(model->getRadaCislo("FV"), 3);
    // A prefix of 4 characters plus 4 digits fills the length of 8.
    EXPECT_EQ(model->getCisloDokladu("FV"), "20260003");
}

TEST_F(RadyTest, ANumberBelongsToTheSeriesWithTheLongestMatchingPrefix) {
    setRada("FV", "F", 6, 1);
    setRada("FP", "F2", 6, 1);
    // F00003 matches only prefix F, so FV becomes 4. F20001 and F20002 match both F and F2 and go
    // to FP, giving 3. Read under F, they would push FV to 20003.
    addDoklad("faktura", "F00003");
    addDoklad("faktura", "F20001");
    addDoklad("faktura", "F20002");

    ASSERT_TRUE(model->setDefaultRadaCislo());

    EXPECT_EQ(model->getRadaCislo("FV"), 4);
    EXPECT_EQ(model->getRadaCislo("FP"), 3);
}

TEST_F(RadyTest, FailedRecomputationChangesNoSeries) {
    setAllCisla(6);
    addDoklad("denik", "PP000010");
    // The temporary trigger makes the update of the IV row fail inside the recomputation.
    ASSERT_TRUE(model->tryExecuteUpdate("CREATE TEMP TRIGGER rada_iv BEFORE UPDATE ON rada WHEN "
                                        "NEW.id='IV' BEGIN SELECT RAISE(ABORT,'zamceno'); END"));

    EXPECT_FALSE(model->setDefaultRadaCislo());

    // PP would become 11 and PV 1 if any update stayed, so the whole recomputation is undone
    // together.
    EXPECT_EQ(model->getRadaCislo("PP"), 6);
    EXPECT_EQ(model->getRadaCislo("PV"), 6);
    EXPECT_EQ(model->getRadaCislo("IV"), 6);
}

TEST_F(RadyTest, InactiveModelReadsNothingAndWritesNothing) {
    // With the setting moved away from DBMODEL_SQLITE, every read comes back empty or 0 and every
    // write returns false.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_EQ(model->rady().GetCount(), 0u);
    EXPECT_FALSE(model->hasRada("FV"));
    EXPECT_FALSE(model->getRada("FV").isValid());
    EXPECT_EQ(model->getRadaCislo("FV"), 0);
    EXPECT_EQ(model->getCisloDokladu("FV"), wxString());
    EXPECT_FALSE(model->increaseRadaCislo("FV"));
    EXPECT_FALSE(model->editRada(Rada("FV", "x", "X", 3, 50)));
    EXPECT_FALSE(model->setDefaultRadaCislo());
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    // FV0001 after switching back shows that editRada with 50 wrote nothing.
    EXPECT_EQ(model->getCisloDokladu("FV"), "FV0001");
}

// Series ids and prefixes come from the file: an apostrophe in them changes nothing of what
// the recomputation runs, and a series it does not know is left alone.
TEST_F(RadyTest, RecomputationTakesSeriesIdsAndPrefixesWithAnApostrophe) {
    // Runs before O'R is inserted, so O'R keeps its own 4.
    setAllCisla(2);
    ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES "
                                        "('O''R','x','O''R',6,4)"));
    setRada("FV", "F'", 6, 1);
    // Prefix F' with 0007 gives 8. O'R0009 does not match F'. O'R is not a recomputed series and
    // stays 4, while PP falling from 2 to 1 shows the recomputation did run.
    addDoklad("faktura", "F'0007");
    addDoklad("faktura", "O'R0009");

    ASSERT_TRUE(model->setDefaultRadaCislo());

    EXPECT_EQ(model->getRadaCislo("FV"), 8);
    EXPECT_EQ(model->getRadaCislo("O'R"), 4);
    EXPECT_EQ(model->getRadaCislo("PP"), 1);
    EXPECT_EQ(model->getCisloDokladu("FV"), "F'0008");
}
