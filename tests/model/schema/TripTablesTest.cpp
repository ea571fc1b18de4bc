// The trip-log tables: the seed rows of the fuel, fuel-price, vehicle-kind
// and per-kilometre-rate lists, their reseeding when they drift, and the
// repairs of drivers, vehicles and trips on files damaged the way old or
// broken installations leave them.
#include "model/ModelTest.h"

#include "kwSettings.h"
#include "model/schema/SchemaTables.h"

#include <chrono>
#include <map>
#include <vector>

namespace {

const wxString REPORT_HEADER =
    wxS("Struktura databáze byla poškozená.\nByla obnovena, ale data mohou obsahovat chyby:\n");

std::vector<wxString> reportOf(const wxString& titles) {
    if (titles.empty()) return {};
    return {REPORT_HEADER + titles};
}

wxArrayString sorted(wxArrayString list) {
    list.Sort();
    return list;
}

std::vector<wxString> utf8(const std::vector<const char*>& texts) {
    std::vector<wxString> list;
    for (const char* text : texts)
        list.push_back(wxString::FromUTF8(text));
    return list;
}

wxArrayString listOf(std::initializer_list<const char*> texts) {
    wxArrayString list;
    for (const char* text : texts)
        list.Add(wxString::FromUTF8(text));
    return list;
}

// Each code list's rows as one text, to compare a list with its seeds.
const std::map<wxString, wxString> CODE_LIST_ROWS = {
    {"phm", "SELECT group_concat(id||'|'||jmeno, ';') FROM (SELECT * FROM phm ORDER BY id)"},
    {"cenaphm", "SELECT group_concat(id||'|'||phmid||'|'||cena||'|'||validfrom||'|'||validto, ';') "
                "FROM (SELECT * FROM cenaphm ORDER BY id)"},
    {"druhvozidla",
     "SELECT group_concat(id||'|'||jmeno, ';') FROM (SELECT * FROM druhvozidla ORDER BY id)"},
    {"nahradakm", "SELECT group_concat(id||'|'||druhvozidlaid||'|'||nahrada||'|'||rok, ';') "
                  "FROM (SELECT * FROM nahradakm ORDER BY id)"},
};

const std::map<wxString, wxArrayString> EXPECTED_KEYS = {
    {"cenaphm", listOf({"phmid|phm|id|CASCADE|CASCADE"})},
    {"nahradakm", listOf({"druhvozidlaid|druhvozidla|id|CASCADE|CASCADE"})},
    {"vozidlo", sorted(listOf({"druhvozidlaid|druhvozidla|id|CASCADE|CASCADE",
                               "phmid|phm|id|CASCADE|CASCADE"}))},
    {"jizda",
     sorted(listOf({"vozidloid|vozidlo|id|CASCADE|CASCADE", "ridicid|ridic|id|CASCADE|CASCADE"}))},
};

// A column of a user table with the values of two sample rows and the value
// the check gives the rows when it has to add the column.
struct SampleColumn {
    const char* name;
    const char* type;
    const char* values[2]; // SQL literals
    const char* stored[2]; // as read back as text
    const char* backfill;  // as read back as text after the column was added
};

struct SampleTable {
    const char* name;
    int ids[2];
    std::vector<SampleColumn> columns; // in the order of the definition, after id
    std::vector<std::pair<const char*, const char*>> keys; // column, FOREIGN KEY clause
};

const SampleTable VOZIDLO = {
    "vozidlo",
    {3, 7},
    {
        {"druhvozidlaid", "INTEGER", {"2", "3"}, {"2", "3"}, "1"},
        {"spotreba", "REAL", {"6.5", "7.25"}, {"6.5", "7.25"}, "0.0"},
        {"rz", "TEXT", {"'1A2 3456'", "'O''Neil 1'"}, {"1A2 3456", "O'Neil 1"}, "NULL"},
        {"jmeno", "TEXT", {"'Octavia'", "'Dodávka'"}, {"Octavia", "Dodávka"}, "NULL"},
        {"soukrome", "INTEGER", {"1", "1"}, {"1", "1"}, "0"},
        {"phmid", "INTEGER", {"3", "5"}, {"3", "5"}, "1"},
    },
    {{"druhvozidlaid", "FOREIGN KEY(druhvozidlaid) REFERENCES druhvozidla(id) ON UPDATE CASCADE "
                       "ON DELETE CASCADE"},
     {"phmid", "FOREIGN KEY(phmid) REFERENCES phm(id) ON UPDATE CASCADE ON DELETE CASCADE"}},
};

// Vehicles 1 and 3 and drivers 1 and 2 exist (see addDriversAndVehicles), so
// both trips keep a driver and a vehicle whatever reference is backfilled.
const SampleTable JIZDA = {
    "jizda",
    {10, 11},
    {
        {"vozidloid", "INTEGER", {"3", "3"}, {"3", "3"}, "1"},
        {"ridicid", "INTEGER", {"2", "1"}, {"2", "1"}, "1"},
        {"startcas",
         "TEXT",
         {"'2026-03-01 08:00'", "'2026-03-02 07:30'"},
         {"2026-03-01 08:00", "2026-03-02 07:30"},
         "NULL"},
        {"endcas",
         "TEXT",
         {"'2026-03-01 12:00'", "'2026-03-02 18:00'"},
         {"2026-03-01 12:00", "2026-03-02 18:00"},
         "NULL"},
        {"startkm", "INTEGER", {"1000", "1210"}, {"1000", "1210"}, "NULL"},
        {"endkm", "INTEGER", {"1210", "1650"}, {"1210", "1650"}, "NULL"},
        {"cesta",
         "TEXT",
         {"'Praha – Brno'", "'Brno – Ostrava'"},
         {"Praha – Brno", "Brno – Ostrava"},
         "NULL"},
        {"ucel", "TEXT", {"'Jednání u O''Briena'", "NULL"}, {"Jednání u O'Briena", "NULL"}, "NULL"},
    },
    {{"vozidloid",
      "FOREIGN KEY(vozidloid) REFERENCES vozidlo(id) ON UPDATE CASCADE ON DELETE CASCADE"},
     {"ridicid", "FOREIGN KEY(ridicid) REFERENCES ridic(id) ON UPDATE CASCADE ON DELETE CASCADE"}},
};

// The statements that replace the table by an old or broken form of it: one
// column left out (nullptr: none), its foreign keys only when keepKeys, the
// two sample rows in it.
std::vector<wxString> damagedTable(const SampleTable& t, const char* omit, bool keepKeys) {
    const wxString name = t.name;
    wxString defs = "id INTEGER PRIMARY KEY AUTOINCREMENT";
    wxString names = "id";
    for (const SampleColumn& c : t.columns) {
        if (omit && wxString(c.name) == omit) continue;
        defs += wxString::Format(", %s %s", c.name, c.type);
        names += wxString(",") + c.name;
    }
    if (keepKeys) {
        for (const auto& key : t.keys)
            if (!omit || wxString(key.first) != omit) defs += wxString(", ") + key.second;
    }
    std::vector<wxString> sql = {"DROP TABLE " + name, "CREATE TABLE " + name + " (" + defs + ")"};
    for (int row = 0; row < 2; ++row) {
        wxString values = wxString::Format("%d", t.ids[row]);
        for (const SampleColumn& c : t.columns) {
            if (omit && wxString(c.name) == omit) continue;
            values += "," + wxString::FromUTF8(c.values[row]);
        }
        sql.push_back("INSERT INTO " + name + " (" + names + ") VALUES (" + values + ")");
    }
    return sql;
}

wxString definitionColumnOrder(const SampleTable& t) {
    wxString names = "id";
    for (const SampleColumn& c : t.columns)
        names += wxString(",") + c.name;
    return names;
}

// A case of the vehicle and trip repairs: the column left out (nullptr:
// none), whether the foreign keys stay, and whether the table must come out
// rebuilt.
struct ColumnCase {
    const char* omit;
    bool keepKeys;
    bool rebuilt;
};

} // namespace

class TripTablesTest : public ModelTest {
protected:
    void rawExecAll(const std::vector<wxString>& statements) {
        wxSQLite3Database db;
        db.Open(dbPath());
        db.ExecuteUpdate("PRAGMA foreign_keys=OFF");
        for (const wxString& sql : statements)
            db.ExecuteUpdate(sql);
        db.Close();
    }

    double rawDouble(const wxString& sql) {
        wxSQLite3Database db;
        db.Open(dbPath());
        wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
        const double value = rs.NextRow() ? rs.GetDouble(0) : -1.0;
        rs.Finalize();
        db.Close();
        return value;
    }

    // Every row of a query, its columns as text joined by "|".
    std::vector<wxString> rawRows(const wxString& sql) {
        wxSQLite3Database db;
        db.Open(dbPath());
        wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
        std::vector<wxString> rows;
        while (rs.NextRow()) {
            wxString row;
            for (int i = 0; i < rs.GetColumnCount(); ++i)
                row += (i ? "|" : "") + (rs.IsNull(i) ? wxString("NULL") : rs.GetAsString(i));
            rows.push_back(row);
        }
        rs.Finalize();
        db.Close();
        return rows;
    }

    wxArrayString rawKeys(const wxString& table) {
        const wxString sql = "SELECT \"from\",\"table\",\"to\",on_update,on_delete FROM "
                             "pragma_foreign_key_list('" +
                             table + "')";
        wxArrayString keys;
        for (const wxString& row : rawRows(sql))
            keys.Add(row);
        return sorted(keys);
    }

    // Opens the closed file as at start-up and answers what the open reported. Copies made
    // by earlier opens are removed first.
    std::vector<wxString> openReport() {
        sink->clear();
        removeCopies();
        EXPECT_TRUE(model->openDatabase());
        return sink->messages();
    }

    void addDriversAndVehicles() {
        rawExec({"INSERT INTO ridic (id,jmeno) VALUES (1,'Jan Novák')",
                 "INSERT INTO ridic (id,jmeno) VALUES (2,'Pat O''Brien')",
                 "INSERT INTO vozidlo (id,druhvozidlaid,spotreba,rz,jmeno,soukrome,phmid) "
                 "VALUES (1,1,5.5,'1AB 1234','Fabia',0,1)",
                 "INSERT INTO vozidlo (id,druhvozidlaid,spotreba,rz,jmeno,soukrome,phmid) "
                 "VALUES (3,1,6.0,'2AB 5678','Superb',1,3)"});
    }

    // The sample rows of the table with their values, the added column with
    // its backfill; the ids kept.
    void expectSampleRows(const SampleTable& t, const char* added) {
        EXPECT_EQ(rawInt(wxString("SELECT count(*) FROM ") + t.name), 2) << t.name;
        for (int row = 0; row < 2; ++row) {
            for (const SampleColumn& c : t.columns) {
                const bool wasAdded = added && wxString(c.name) == added;
                const wxString sql =
                    wxString::Format("SELECT coalesce(CAST(%s AS TEXT),'NULL') FROM %s WHERE id=%d",
                                     c.name, t.name, t.ids[row]);
                EXPECT_EQ(rawText(sql), wxString::FromUTF8(wasAdded ? c.backfill : c.stored[row]))
                    << t.name << " " << c.name << " of row " << t.ids[row];
            }
        }
    }

    void expectColumnRepairs(const SampleTable& t, const ColumnCase* cases, size_t count,
                             const wxString& title) {
        const wxString name = t.name;
        createFirm();
        model->closeDatabase();
        addDriversAndVehicles();
        for (size_t i = 0; i < count; ++i) {
            const ColumnCase& c = cases[i];
            const wxString label =
                wxString::Format("%s without %s%s", name, c.omit ? c.omit : "nothing",
                                 c.keepKeys ? "" : ", keys dropped");
            rawExecAll(damagedTable(t, c.omit, c.keepKeys));
            // A rebuild rewrites the table, after a copy of the file.
            EXPECT_EQ(openReport(), c.rebuilt ? reportAfterCopy(title) : reportOf(title)) << label;
            model->closeDatabase();

            expectSampleRows(t, c.omit);
            EXPECT_EQ(rawKeys(name), EXPECTED_KEYS.at(name)) << label;
            const wxString order =
                rawText("SELECT group_concat(name) FROM (SELECT name FROM pragma_table_info('" +
                        name + "') ORDER BY cid)");
            if (c.rebuilt) {
                EXPECT_EQ(order, definitionColumnOrder(t)) << label;
            } else {
                // Only ALTER TABLE ran: the added column stands last.
                EXPECT_EQ(order.AfterLast(','), c.omit) << label;
            }
            EXPECT_FALSE(rawTableExists(name + "_t")) << label;
            EXPECT_EQ(openReport(), reportOf("")) << label << ", second open";
            model->closeDatabase();
        }
    }
};

TEST_F(TripTablesTest, NewDatabaseHoldsTheTripSeeds) {
    createFirm();
    model->closeDatabase();

    struct Count {
        const char* table;
        int rows;
        int minId;
        int maxId;
    };
    for (const Count& c : {Count{"phm", 5, 1, 5}, Count{"cenaphm", 48, 1, 48},
                           Count{"druhvozidla", 4, 0, 3}, Count{"nahradakm", 32, 1, 32}}) {
        const wxString from = wxString(" FROM ") + c.table;
        EXPECT_EQ(rawInt("SELECT count(*)" + from), c.rows) << c.table;
        EXPECT_EQ(rawInt("SELECT min(id)" + from), c.minId) << c.table;
        EXPECT_EQ(rawInt("SELECT max(id)" + from), c.maxId) << c.table;
    }
    for (const char* table : {"ridic", "vozidlo", "jizda"})
        EXPECT_EQ(rawInt(wxString("SELECT count(*) FROM ") + table), 0) << table;

    EXPECT_EQ(rawRows("SELECT id, jmeno FROM phm ORDER BY id"),
              std::vector<wxString>(
                  {wxS("1|Benzín automobilový 95 oktanů"), wxS("2|Benzín automobilový 98 oktanů"),
                   wxS("3|Motorová nafta"), wxS("4|Ostatní"), wxS("5|Elektřina")}));
    // Kind 0, the trailer supplement, is stored as id 0.
    EXPECT_EQ(rawRows("SELECT id, jmeno FROM druhvozidla ORDER BY id"),
              std::vector<wxString>({wxS("0|Při použití přívěsu k motorovému vozidlu"),
                                     wxS("1|Osobní silniční motorové vozidlo"),
                                     wxS("2|Jednostopé vozidlo nebo tříkolka"),
                                     wxS("3|Nákladní automobil, autobus, traktor")}));

    for (const auto& [table, keys] : EXPECTED_KEYS)
        EXPECT_EQ(rawKeys(table), keys) << table;
}

TEST_F(TripTablesTest, FuelPricesCoverEveryYearOfEachFuelWithoutGaps) {
    createFirm();
    model->closeDatabase();

    struct Price {
        int id;
        int phmid;
        double cena;
        const char* from;
        const char* to;
    };
    const Price samples[] = {
        {1, 1, 30.50, "2018-01-01", "2018-12-31"},  {4, 4, 0, "2018-01-01", "2018-12-31"},
        {8, 4, 0, "2019-01-01", "2019-12-31"},      {13, 5, 4.80, "2020-01-01", "2020-12-31"},
        {14, 1, 27.80, "2021-01-01", "2021-10-18"}, {19, 1, 33.80, "2021-10-19", "2021-12-31"},
        {25, 5, 6.00, "2022-03-12", "2022-12-31"},  {28, 2, 51.40, "2022-08-20", "2022-12-31"},
        {33, 5, 6, "2023-01-01", "2023-03-31"},     {38, 5, 8.2, "2023-04-01", "2023-12-31"},
        {41, 3, 38.7, "2024-01-01", "2024-12-31"},  {48, 5, 7.7, "2025-01-01", "2025-12-31"},
    };
    for (const Price& p : samples) {
        const wxString row = wxString::Format(" FROM cenaphm WHERE id=%d", p.id);
        EXPECT_EQ(rawInt("SELECT phmid" + row), p.phmid) << p.id;
        EXPECT_NEAR(rawDouble("SELECT cena" + row), p.cena, 1e-9) << p.id;
        EXPECT_EQ(rawText("SELECT validfrom" + row), p.from) << p.id;
        EXPECT_EQ(rawText("SELECT validto" + row), p.to) << p.id;
    }

    // Per fuel and year, the periods follow each other from 1 January to
    // 31 December; electricity is listed from 2020 on.
    for (int phmid = 1; phmid <= 5; ++phmid) {
        for (int rok = phmid == 5 ? 2020 : 2018; rok <= 2025; ++rok) {
            const std::vector<wxString> periods = rawRows(wxString::Format(
                "SELECT validfrom, validto FROM cenaphm WHERE phmid=%d AND validfrom LIKE '%d-%%' "
                "ORDER BY validfrom",
                phmid, rok));
            ASSERT_FALSE(periods.empty()) << phmid << " " << rok;
            wxString expectedFrom = wxString::Format("%d-01-01", rok);
            for (const wxString& period : periods) {
                EXPECT_EQ(period.BeforeFirst('|'), expectedFrom) << phmid << " " << rok;
                wxDateTime to;
                ASSERT_TRUE(to.ParseISODate(period.AfterFirst('|'))) << period;
                expectedFrom = (to + wxDateSpan::Day()).FormatISODate();
            }
            EXPECT_EQ(expectedFrom, wxString::Format("%d-01-01", rok + 1)) << phmid << " " << rok;
        }
    }
    EXPECT_EQ(rawInt("SELECT count(*) FROM cenaphm WHERE phmid=4 AND cena<>0"), 0);
    EXPECT_EQ(rawInt("SELECT count(*) FROM cenaphm WHERE phmid NOT IN (SELECT id FROM phm)"), 0);
}

// One block of four rates for each year, kinds 1, 2, 3 and 0 in id order.
// A lorry gets twice the car's rate and a trailer adds 15 % of it.
TEST_F(TripTablesTest, RatesHoldOneBlockPerYear) {
    createFirm();
    model->closeDatabase();

    struct Block {
        int rok;
        double car;
        double motorcycle;
    };
    const Block blocks[] = {
        {2018, 4.00, 1.10}, {2019, 4.10, 1.10}, {2020, 4.20, 1.10}, {2021, 4.40, 1.20},
        {2022, 4.70, 1.30}, {2023, 5.20, 1.40}, {2024, 5.60, 1.50}, {2025, 5.80, 1.60},
    };
    int id = 0;
    for (const Block& b : blocks) {
        EXPECT_EQ(rawText(wxString::Format("SELECT group_concat(druhvozidlaid) FROM (SELECT * FROM "
                                           "nahradakm WHERE rok=%d ORDER BY id)",
                                           b.rok)),
                  "1,2,3,0")
            << b.rok;
        const double expected[] = {b.car, b.motorcycle, 2 * b.car, 1.15 * b.car};
        for (double nahrada : expected) {
            ++id;
            EXPECT_EQ(rawInt(wxString::Format("SELECT rok FROM nahradakm WHERE id=%d", id)), b.rok);
            EXPECT_NEAR(
                rawDouble(wxString::Format("SELECT nahrada FROM nahradakm WHERE id=%d", id)),
                nahrada, 1e-9)
                << "id " << id;
        }
    }
    EXPECT_EQ(rawInt("SELECT count(*) FROM nahradakm n JOIN druhvozidla d "
                     "ON d.id=n.druhvozidlaid"),
              32);
}

// Whatever the user's file gained or lost in a code list is undone at the
// next open, after a copy of the file; a wrong row count alone is not reported
// for fuels, prices and rates, but is for vehicle kinds. The list comes back with its seed ids, and
// the lists it does not concern keep theirs.
TEST_F(TripTablesTest, CodeListsAreSeededAgainWhenTheyDrift) {
    struct Case {
        std::vector<const char*> damage;
        wxString title;
    };
    const char* const CENAPHM_WITHOUT_KEY[] = {
        "CREATE TABLE c2 (id INTEGER PRIMARY KEY AUTOINCREMENT, phmid INTEGER, cena REAL, "
        "validfrom TEXT, validto TEXT)",
        "INSERT INTO c2 SELECT * FROM cenaphm", "DROP TABLE cenaphm",
        "ALTER TABLE c2 RENAME TO cenaphm"};
    const char* const NAHRADAKM_WITHOUT_KEY[] = {
        "CREATE TABLE n2 (id INTEGER PRIMARY KEY AUTOINCREMENT, druhvozidlaid INTEGER, nahrada "
        "REAL, rok INTEGER)",
        "INSERT INTO n2 SELECT * FROM nahradakm", "DROP TABLE nahradakm",
        "ALTER TABLE n2 RENAME TO nahradakm"};
    auto withoutKey = [](const char* const(&steps)[4], std::vector<const char*> more) {
        std::vector<const char*> all(std::begin(steps), std::end(steps));
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Case cases[] = {
        {{"INSERT INTO phm (id,jmeno) VALUES (6,'LPG')"}, ""},
        {{"DELETE FROM phm WHERE id=5", "UPDATE phm SET jmeno='Nafta' WHERE id=3"}, ""},
        {{"ALTER TABLE phm DROP COLUMN jmeno"}, wxS("Pohonné hmoty\n")},
        {{"DROP TABLE phm"}, wxS("Pohonné hmoty\n")},
        {{"DELETE FROM cenaphm WHERE id=48"}, ""},
        {{"INSERT INTO cenaphm (phmid,cena,validfrom,validto) "
          "VALUES (1,36.1,'2026-01-01','2026-12-31')",
          "UPDATE cenaphm SET cena=99 WHERE id=1"},
         ""},
        {{"ALTER TABLE cenaphm DROP COLUMN validto"}, wxS("Cena pohonných hmot\n")},
        {withoutKey(CENAPHM_WITHOUT_KEY, {}), wxS("Cena pohonných hmot\n")},
        // The reseed for the count brings the key back before the key is read.
        {withoutKey(CENAPHM_WITHOUT_KEY, {"DELETE FROM cenaphm WHERE id=1"}), ""},
        {{"INSERT INTO druhvozidla (id,jmeno) VALUES (4,'Tramvaj')"}, wxS("Druh vozidel\n")},
        {{"DELETE FROM druhvozidla WHERE id=0"}, wxS("Druh vozidel\n")},
        {{"ALTER TABLE druhvozidla DROP COLUMN jmeno"}, wxS("Druh vozidel\n")},
        {{"INSERT INTO nahradakm (druhvozidlaid,nahrada,rok) VALUES (1,5.9,2026)",
          "UPDATE nahradakm SET rok=2030 WHERE id=32"},
         ""},
        {{"DELETE FROM nahradakm WHERE rok=2018"}, ""},
        {{"ALTER TABLE nahradakm DROP COLUMN rok"}, wxS("Náhrada za km\n")},
        {withoutKey(NAHRADAKM_WITHOUT_KEY, {}), wxS("Náhrada za km\n")},
        {withoutKey(NAHRADAKM_WITHOUT_KEY, {"DELETE FROM nahradakm WHERE id=1"}),
         wxS("Náhrada za km\n")},
        {{"DROP TABLE nahradakm"}, wxS("Náhrada za km\n")},
    };

    createFirm();
    model->closeDatabase();
    std::map<wxString, wxString> seeded;
    for (const auto& [table, query] : CODE_LIST_ROWS)
        seeded[table] = rawText(query);

    for (const Case& c : cases) {
        const wxString label = wxString::FromUTF8(c.damage.back());
        rawExecAll(utf8(c.damage));
        // A list whose rows are replaced is copied aside first; a missing one is only created.
        const bool copied = !label.StartsWith("DROP TABLE");
        EXPECT_EQ(openReport(), copied ? reportAfterCopy(c.title) : reportOf(c.title)) << label;
        model->closeDatabase();
        for (const auto& [table, query] : CODE_LIST_ROWS)
            EXPECT_EQ(rawText(query), seeded[table]) << label << ": " << table;
        for (const char* table : {"cenaphm", "nahradakm"})
            EXPECT_EQ(rawKeys(table), EXPECTED_KEYS.at(table)) << label << ": " << table;
        EXPECT_EQ(openReport(), reportOf("")) << label << ", second open";
        model->closeDatabase();
    }
}

// Vehicles and prices keep their fuel and kind numbers across a reseed of
// the lists they point at: the checks run before foreign keys are on.
TEST_F(TripTablesTest, ReseedingAListDoesNotCascadeIntoRowsThatPointAtIt) {
    createFirm();
    model->closeDatabase();
    addDriversAndVehicles();
    rawExec({"INSERT INTO jizda (id,vozidloid,ridicid,startkm,endkm) VALUES (5,3,2,100,200)",
             "INSERT INTO phm (id,jmeno) VALUES (6,'LPG')",
             "INSERT INTO druhvozidla (id,jmeno) VALUES (4,'Tramvaj')"});
    EXPECT_EQ(openReport(), reportAfterCopy(wxS("Druh vozidel\n")));
    model->closeDatabase();
    EXPECT_EQ(rawRows("SELECT id, druhvozidlaid, phmid FROM vozidlo ORDER BY id"),
              std::vector<wxString>({"1|1|1", "3|1|3"}));
    EXPECT_EQ(rawInt("SELECT count(*) FROM cenaphm"), 48);
    EXPECT_EQ(rawInt("SELECT count(*) FROM nahradakm"), 32);
    EXPECT_EQ(rawInt("SELECT count(*) FROM jizda"), 1);
}

TEST_F(TripTablesTest, DriverTableRepairs) {
    struct Case {
        std::vector<const char*> damage;
        std::vector<wxString> drivers; // id|jmeno after the open
        bool copied;
    };
    const Case cases[] = {
        // The column comes back empty; the drivers keep their ids and no rebuild runs.
        {{"ALTER TABLE ridic DROP COLUMN jmeno"}, {"1|NULL", "2|NULL"}, false},
        // A renamed id column: the drivers are kept under their ids.
        {{"ALTER TABLE ridic RENAME COLUMN id TO poradi"},
         {wxS("1|Jan Novák"), "2|Pat O'Brien"},
         true},
        {{"DROP TABLE ridic"}, {}, false},
    };
    for (const Case& c : cases) {
        const wxString label = wxString::FromUTF8(c.damage.back());
        createFirm();
        model->closeDatabase();
        rawExec({"INSERT INTO ridic (id,jmeno) VALUES (1,'Jan Novák')",
                 "INSERT INTO ridic (id,jmeno) VALUES (2,'Pat O''Brien')"});
        rawExecAll(utf8(c.damage));
        const wxString title = wxS("Řidiči\n") + (c.copied ? wxS("Jízdy\n") : wxString());
        EXPECT_EQ(openReport(), c.copied ? reportAfterCopy(title) : reportOf(title)) << label;
        model->closeDatabase();
        EXPECT_EQ(rawRows("SELECT id, jmeno FROM ridic ORDER BY id"), c.drivers) << label;
        EXPECT_EQ(rawText("SELECT group_concat(name) FROM pragma_table_info('ridic')"), "id,jmeno")
            << label;
        EXPECT_EQ(openReport(), reportOf("")) << label << ", second open";
        model->closeDatabase();
        wxRemoveFile(dbPath());
    }
}

TEST_F(TripTablesTest, VehicleTableGainsColumnsAndKeysAndKeepsItsRows) {
    const ColumnCase cases[] = {
        {"soukrome", true, true},      {"druhvozidlaid", false, true}, {"phmid", false, true},
        {"druhvozidlaid", true, true}, {"spotreba", true, false},      {"rz", true, false},
        {"jmeno", true, false},        {nullptr, false, true},
    };
    expectColumnRepairs(VOZIDLO, cases, std::size(cases), "Vozidla\n");
}

TEST_F(TripTablesTest, VehicleWithOnlyOneKeyIsRebuilt) {
    createFirm();
    model->closeDatabase();
    std::vector<wxString> damage = damagedTable(VOZIDLO, nullptr, true);
    damage[1].Replace(", FOREIGN KEY(phmid) REFERENCES phm(id) ON UPDATE CASCADE ON DELETE CASCADE",
                      "");
    rawExecAll(damage);
    ASSERT_EQ(rawKeys("vozidlo").size(), 1u);
    EXPECT_EQ(openReport(), reportAfterCopy("Vozidla\n"));
    model->closeDatabase();
    expectSampleRows(VOZIDLO, nullptr);
    EXPECT_EQ(rawKeys("vozidlo"), EXPECTED_KEYS.at("vozidlo"));
}

TEST_F(TripTablesTest, TripTableGainsColumnsAndKeysAndKeepsItsRows) {
    const ColumnCase cases[] = {
        {"vozidloid", false, true}, {"ridicid", false, true}, {"ridicid", true, true},
        {"startcas", true, false},  {"endcas", true, false},  {"startkm", true, false},
        {"endkm", true, false},     {"cesta", true, false},   {"ucel", true, false},
        {nullptr, false, true},
    };
    expectColumnRepairs(JIZDA, cases, std::size(cases), wxS("Jízdy\n"));
}

// Vehicles or trips without ids cannot be kept apart: the file is refused as it is. A
// missing table comes back empty.
TEST_F(TripTablesTest, TablesWithoutIdRefuseTheFileAndMissingOnesComeBackEmpty) {
    struct Case {
        std::vector<const char*> damage;
        wxString title;
    };
    const Case cases[] = {
        {{"DROP TABLE vozidlo", "CREATE TABLE vozidlo (jmeno TEXT, rz TEXT)",
          "INSERT INTO vozidlo VALUES ('Fabia','1AB 1234')"},
         wxS("Vozidla\n")},
        {{"DROP TABLE vozidlo"}, wxS("Vozidla\n")},
        {{"DROP TABLE jizda", "CREATE TABLE jizda (cesta TEXT)", "INSERT INTO jizda VALUES ('x')"},
         wxS("Jízdy\n")},
        {{"DROP TABLE jizda"}, wxS("Jízdy\n")},
    };
    createFirm();
    model->closeDatabase();
    for (const Case& c : cases) {
        const wxString label = wxString::FromUTF8(c.damage.back());
        rawExecAll(utf8(c.damage));
        if (c.damage.size() > 1) {
            const std::string before = readFileBytes(dbPath());
            EXPECT_FALSE(model->openDatabase()) << label;
            EXPECT_TRUE(readFileBytes(dbPath()) == before) << label;
            continue;
        }
        EXPECT_EQ(openReport(), reportOf(c.title)) << label;
        model->closeDatabase();
        for (const char* table : {"vozidlo", "jizda"}) {
            EXPECT_EQ(rawInt(wxString("SELECT count(*) FROM ") + table), 0) << label;
            EXPECT_EQ(rawKeys(table), EXPECTED_KEYS.at(table)) << label;
        }
        EXPECT_EQ(openReport(), reportOf("")) << label << ", second open";
        model->closeDatabase();
    }
}

// A trip stands only while its driver and its vehicle exist; a NULL
// reference counts as 0. Vehicles with a kind or fuel that is gone stay.
TEST_F(TripTablesTest, TripsWithoutDriverOrVehicleAreDeleted) {
    struct Case {
        std::vector<const char*> setup;
        const char* keptTrips;
        int vehicles;
        wxString title;
    };
    const Case cases[] = {
        {{}, "10,11,12,13,14,15", 2, ""},
        {{"DELETE FROM ridic WHERE id=2"}, "10,11,12,14", 2, wxS("Jízdy\n")},
        {{"DELETE FROM vozidlo WHERE id=3"}, "10,11,12,13", 1, wxS("Jízdy\n")},
        {{"UPDATE jizda SET ridicid=NULL WHERE id=11",
          "UPDATE jizda SET vozidloid=NULL WHERE "
          "id=12",
          "UPDATE jizda SET ridicid=9 WHERE id=13"},
         "10,14,15",
         2,
         wxS("Jízdy\n")},
        {{"INSERT INTO ridic (id,jmeno) VALUES (0,'Nikdo')",
          "UPDATE jizda SET ridicid=NULL WHERE id=11"},
         "10,11,12,13,14,15",
         2,
         ""},
        {{"DROP TABLE ridic"}, "", 2, wxS("Řidiči\nJízdy\n")},
        // A vehicle whose kind and fuel are gone is kept, and so are its trips.
        {{"UPDATE vozidlo SET druhvozidlaid=9, phmid=9 WHERE id=1"}, "10,11,12,13,14,15", 2, ""},
    };
    for (const Case& c : cases) {
        const wxString label = c.setup.empty() ? "sound" : wxString::FromUTF8(c.setup.back());
        createFirm();
        model->closeDatabase();
        addDriversAndVehicles();
        rawExecAll({"INSERT INTO jizda (id,vozidloid,ridicid,cesta) VALUES (10,1,1,'a')",
                    "INSERT INTO jizda (id,vozidloid,ridicid,cesta) VALUES (11,1,1,'b')",
                    "INSERT INTO jizda (id,vozidloid,ridicid,cesta) VALUES (12,1,1,'c')",
                    "INSERT INTO jizda (id,vozidloid,ridicid,cesta) VALUES (13,1,2,'d')",
                    "INSERT INTO jizda (id,vozidloid,ridicid,cesta) VALUES (14,3,1,'e')",
                    "INSERT INTO jizda (id,vozidloid,ridicid,cesta) VALUES (15,3,2,'f')"});
        rawExecAll(utf8(c.setup));
        EXPECT_EQ(openReport(), reportOf(c.title)) << label;
        model->closeDatabase();
        EXPECT_EQ(rawText("SELECT coalesce(group_concat(id),'') FROM (SELECT id FROM jizda ORDER "
                          "BY id)"),
                  c.keptTrips)
            << label;
        EXPECT_EQ(rawInt("SELECT count(*) FROM vozidlo"), c.vehicles) << label;
        wxRemoveFile(dbPath());
    }
}

// A trip table whose rows cannot all be copied is left exactly as it was
// (and reported again at every open) instead of losing trips.
TEST_F(TripTablesTest, FailedTripRebuildKeepsEveryTrip) {
    createFirm();
    model->closeDatabase();
    addDriversAndVehicles();
    rawExecAll({"DROP TABLE jizda",
                "CREATE TABLE jizda (id INTEGER, vozidloid INTEGER, ridicid INTEGER, startcas "
                "TEXT, endcas TEXT, startkm INTEGER, endkm INTEGER, cesta TEXT, ucel TEXT)",
                "INSERT INTO jizda (id,vozidloid,ridicid,cesta) VALUES (4,1,1,'a')",
                "INSERT INTO jizda (id,vozidloid,ridicid,cesta) VALUES (4,3,2,'b')"});
    for (int open = 0; open < 2; ++open) {
        EXPECT_EQ(openReport(), reportOf(wxS("Jízdy\n"))) << "open " << open;
        model->closeDatabase();
        EXPECT_EQ(rawRows("SELECT id, vozidloid, ridicid, cesta FROM jizda ORDER BY cesta"),
                  std::vector<wxString>({"4|1|1|a", "4|3|2|b"}));
        EXPECT_TRUE(rawKeys("jizda").IsEmpty());
        EXPECT_FALSE(rawTableExists("jizda_t"));
    }
}

// An added column whose backfill fails is taken back: a trip must not be
// left with a NULL vehicle, which the clean-up would take for a missing one.
// The repair is reported again until it succeeds.
TEST_F(TripTablesTest, ColumnWhoseBackfillFailsIsNotLeftBehind) {
    createFirm();
    model->closeDatabase();
    addDriversAndVehicles();
    // The checks run on the open file, whose connection refuses every change of a trip: a
    // trigger of the connection's own, which no firm file can bring.
    ASSERT_TRUE(model->openDatabase());
    for (const wxString& sql : damagedTable(JIZDA, "vozidloid", true))
        ASSERT_TRUE(model->tryExecuteUpdate(sql)) << sql;
    ASSERT_TRUE(model->tryExecuteUpdate("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON main.jizda "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    for (int check = 0; check < 2; ++check) {
        sink->clear();
        EXPECT_TRUE(model->checkDb());
        EXPECT_EQ(sink->messages(), reportOf(wxS("Jízdy\n"))) << "check " << check;
        EXPECT_FALSE(model->hasTableColumn("jizda", "vozidloid"));
        EXPECT_EQ(model->tableRows("jizda"), 2);
    }
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER temp.refuse"));
    sink->clear();
    EXPECT_TRUE(model->checkDb());
    EXPECT_EQ(sink->messages(), reportAfterCopy(wxS("Jízdy\n")));
    model->closeDatabase();
    expectSampleRows(JIZDA, "vozidloid");
    EXPECT_EQ(rawKeys("jizda"), EXPECTED_KEYS.at("jizda"));
}

// A large trip log without its keys is rebuilt and cleaned up set-wise: the
// open stays quick and only the trips without a driver go.
TEST_F(TripTablesTest, LargeTripLogIsRepairedQuickly) {
    const int trips = 100000;
    createFirm();
    model->closeDatabase();
    addDriversAndVehicles();
    {
        wxSQLite3Database db;
        db.Open(dbPath());
        db.ExecuteUpdate("DROP TABLE jizda");
        db.ExecuteUpdate("CREATE TABLE jizda (id INTEGER PRIMARY KEY AUTOINCREMENT, vozidloid "
                         "INTEGER, ridicid INTEGER, startcas TEXT, endcas TEXT, startkm INTEGER, "
                         "endkm INTEGER, cesta TEXT, ucel TEXT)");
        // Every thousandth trip names driver 7, who does not exist.
        db.ExecuteUpdate(wxString::Format(
            wxS("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%d) "
                "INSERT INTO jizda (id,vozidloid,ridicid,startcas,endcas,startkm,endkm,cesta,ucel) "
                "SELECT i, 1+2*(i%%2), CASE WHEN i%%1000=0 THEN 7 ELSE 1+i%%2 END, "
                "'2026-01-01 08:00', '2026-01-01 09:00', i*10, i*10+9, 'Praha', 'Služebně' FROM n"),
            trips));
        db.Close();
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(openReport(), reportAfterCopy(wxS("Jízdy\n")));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    model->closeDatabase();
    // Room for a loaded two-core machine; a check row by row takes minutes.
    EXPECT_LT(seconds, timeLimit(10.0));
    EXPECT_EQ(rawInt("SELECT count(*) FROM jizda"), trips - trips / 1000);
    EXPECT_EQ(rawInt("SELECT count(*) FROM jizda WHERE ridicid=7"), 0);
    EXPECT_EQ(rawInt("SELECT max(id) FROM jizda"), trips - 1);
    EXPECT_EQ(rawKeys("jizda"), EXPECTED_KEYS.at("jizda"));
}

TEST_F(TripTablesTest, ChecksAnswerTrueAndStayIdleForAnotherDataModel) {
    createFirm();
    for (const char* damage :
         {"DROP TABLE jizda", "DROP TABLE ridic", "INSERT INTO phm (id,jmeno) VALUES (6,'LPG')",
          "ALTER TABLE cenaphm DROP COLUMN validto", "INSERT INTO druhvozidla VALUES (4,'x')",
          "DROP TABLE nahradakm", "ALTER TABLE vozidlo DROP COLUMN rz"})
        ASSERT_TRUE(model->tryExecuteUpdate(damage)) << damage;

    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_TRUE(model->checkTableRidic());
    EXPECT_TRUE(model->checkTablePhm());
    EXPECT_TRUE(model->checkTableCenaphm());
    EXPECT_TRUE(model->checkTableDruhVozidla());
    EXPECT_TRUE(model->checkTableNahradakm());
    EXPECT_TRUE(model->checkTableVozidlo());
    EXPECT_TRUE(model->checkTableJizda());
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);

    EXPECT_TRUE(model->tableColumns("ridic").IsEmpty());
    EXPECT_EQ(model->tableRows("phm"), 6);
    EXPECT_FALSE(model->hasTableColumn("cenaphm", "validto"));
    EXPECT_EQ(model->tableRows("druhvozidla"), 5);
    EXPECT_TRUE(model->tableColumns("nahradakm").IsEmpty());
    EXPECT_FALSE(model->hasTableColumn("vozidlo", "rz"));
    EXPECT_TRUE(model->tableColumns("jizda").IsEmpty());
}
