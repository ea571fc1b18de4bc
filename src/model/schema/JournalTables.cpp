// Journal, cash-register, bank-account and number-series tables: pokladna,
// banka, deniksloupec, predkontace, denik, rada; each table's definition with
// its seed rows, and its check.
#include "model/DbModel.h"

#include "kwClock.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/schema/SchemaTables.h"
#include "model/schema/kwRowChecks.h"

#include <optional>
#include <utility>
#include <vector>

#include <initializer_list>
#include <string>

// The first entry creates the table and each later one up to the nullptr is a seed row. The one
// seed register takes id 1 and currency 1, and the checks below also use currency 1 when they fill
// a missing menaid.
const char* sqlite_tb_pokladna[] = {
    "CREATE TABLE pokladna (id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT, "
    "menaid INTEGER NOT NULL, FOREIGN KEY(menaid) REFERENCES mena(id) ON UPDATE CASCADE)",
    "INSERT INTO pokladna (id,zkratka,popis,menaid) VALUES (1,'POK1','Výchozí pokladna',1)",
    nullptr,
};

// The seed account stores 0 as its account number and bank code in TEXT columns and leaves iban
// and bic empty. A new table is created and returned from before the IBAN fill in checkTableBanka,
// so nothing computes an IBAN for this seed.
const char* sqlite_tb_banka[] = {
    "CREATE TABLE banka (id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT, "
    "cislouctu TEXT, kodbanky TEXT, iban TEXT, bic TEXT, menaid INTEGER NOT NULL, "
    "FOREIGN KEY(menaid) REFERENCES mena(id) ON UPDATE CASCADE)",
    "INSERT INTO banka (id,zkratka,popis,cislouctu,kodbanky,menaid) VALUES "
    "(1,'BU1','Výchozí bankovní účet',0,0,1)",
    nullptr,
};

// The journal column numbers are the ids that pre-postings refer to.
const char* sqlite_tb_deniksloupec[] = {
    "CREATE TABLE deniksloupec (sloupec INTEGER PRIMARY KEY AUTOINCREMENT, popis TEXT, "
    "prijem INTEGER, danovy INTEGER)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(10,'Prodej zboží (příjem ovlivňující základ daně)',1,1)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(11,'Prodej výrobků a služeb (příjem ovlivňující základ daně)',1,1)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(12,'Ostatní (příjem ovlivňující základ daně)',1,1)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(13,'Nákup materiálu (výdaj ovlivňující základ daně)',0,1)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(14,'Nákup zboží (výdaj ovlivňující základ daně)',0,1)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(15,'Nákup drobného majetku (výdaj ovlivňující základ daně)',0,1)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(16,'Mzdy (výdaj ovlivňující základ daně)',0,1)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(17,'Daň ze mzdy (výdaj ovlivňující základ daně)',0,1)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(18,'Sociální pojištění (výdaj ovlivňující základ daně)',0,1)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(19,'Zdravotní pojištění (výdaj ovlivňující základ daně)',0,1)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(20,'Režie (výdaj ovlivňující základ daně)',0,1)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(21,'Ostatní (výdaj ovlivňující základ daně)',0,1)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(22,'Vklad podnikatele (příjem neovlivňující základ daně)',1,0)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(23,'DPH (příjem neovlivňující základ daně)',1,0)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(24,'Ostatní (příjem neovlivňující základ daně)',1,0)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(25,'Nákup dlouhodobého majetku (výdaj neovlivňující základ daně)',0,0)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(26,'DPH (výdaj neovlivňující základ daně)',0,0)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(27,'Sociální a zdravotní pojištění (výdaj neovlivňující základ daně)',0,0)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(28,'Daň z příjmu (výdaj neovlivňující základ daně)',0,0)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(29,'Osobní (výdaj neovlivňující základ daně)',0,0)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(30,'Ostatní (výdaj neovlivňující základ daně)',0,0)",
    // The transit columns are named from the side of the transit items: money
    // put into them (31) leaves the register and is an expense there, money
    // taken out of them (32) is an income.
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(31,'Průběžné položky - příjem',0,0)",
    "INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES "
    "(32,'Průběžné položky - výdaj',1,0)",
    nullptr,
};

// The seeds name no id: a new table numbers them 1 to 23.
const char* sqlite_tb_predkontace[] = {
    "CREATE TABLE predkontace (id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT, "
    "prijem INTEGER, deniksloupecid INTEGER NOT NULL, FOREIGN KEY(deniksloupecid) REFERENCES "
    "deniksloupec(sloupec) ON UPDATE CASCADE)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('P001','Prodej zboží',1,10)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('P002','Prodej výrobků a služeb',1,11)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('P003','Ostatní daňový příjem',1,12)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V001','Nákup materiálu',0,13)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V002','Nákup zboží',0,14)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V003','Nákup drobného majetku',0,15)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES ('V004','Mzdy',0,16)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V005','Daň ze mzdy',0,17)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V006','Sociální pojištění zaměstanci',0,18)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V007','Zdravotní pojištění zaměstnanci',0,19)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES ('V008','Režie',0,20)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V009','Ostatní daňový výdaj',0,21)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('P101','Vklad podnikatele',1,22)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('P102','DPH příjem',1,23)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('P103','Ostatní nedaňový příjem',1,24)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V101','Nákup dlouhodobého majetku',0,25)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V102','DPH výdaj',0,26)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V103','Sociální a zdravotní pojištění',0,27)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V104','Daň z příjmu',0,28)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V105','Osobní výdaj',0,29)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V106','Ostatní nedaňový výdaj',0,30)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('P201','Příjem z průběžných položek',1,32)",
    "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
    "('V201','Výdaj do průběžných položek',0,31)",
    nullptr,
};

// The journal has no seed rows. With foreign keys enforced, deleting a contact sets an entry's
// protistranaid back to its default 0, and deleting a period deletes every entry of that year. The
// column list in checkTableDenik's rebuild must stay in step with this statement.
const char* sqlite_tb_denik[] = {
    "CREATE TABLE denik (id INTEGER PRIMARY KEY AUTOINCREMENT, datum TEXT, cislo TEXT, "
    "popis TEXT, castka REAL, castkacizi REAL, kurz REAL, reference TEXT, "
    "pausal INTEGER NOT NULL, menaid INTEGER NOT NULL, predkontaceid INTEGER NOT NULL, "
    "pokladnaid INTEGER, bankaid INTEGER, vypis INTEGER, "
    "protistranaid INTEGER NOT NULL DEFAULT 0, obdobirok INTEGER NOT NULL, "
    "FOREIGN KEY(menaid) REFERENCES mena(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(predkontaceid) REFERENCES predkontace(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(pokladnaid) REFERENCES pokladna(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(bankaid) REFERENCES banka(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(protistranaid) REFERENCES kontakt(id) ON UPDATE CASCADE ON DELETE SET DEFAULT, "
    "FOREIGN KEY(obdobirok) REFERENCES obdobi(rok) ON UPDATE CASCADE ON DELETE CASCADE)",
    nullptr,
};

// Every series starts with its code as prefix, six characters and number 1.
const char* sqlite_tb_rada[] = {
    "CREATE TABLE rada (id TEXT PRIMARY KEY, popis TEXT, prefix TEXT, znaku INTEGER, "
    "cislo INTEGER)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES "
    "('PP','Příjmový pokladní doklad','PP',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES "
    "('PV','Výdajový pokladní doklad','PV',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES "
    "('BP','Příjmový bankovní doklad','BP',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES "
    "('BV','Výdajový bankovní doklad','BV',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES ('FV','Faktura vydaná','FV',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES ('FP','Faktura přijatá','FP',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES "
    "('ZFV','Zálohová faktura vydaná','ZFV',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES "
    "('ZFP','Zálohová faktura přijatá','ZFP',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES ('PO','Pohledávka','PO',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES ('ZA','Závazek','ZA',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES ('MA','Majetek','MA',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES ('ZB','Zásoba','ZB',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES ('PR','Příjemka','PR',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES ('VY','Výdejka','VY',6,1)",
    "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES ('IV','Inventura','IV',6,1)",
    nullptr,
};

namespace {

// Keys are compared as column|parent|parent column|update action|delete action, as the journal's
// keys show (protistranaid ends in CASCADE|SET DEFAULT). The register and account checks share
// this key.
const char* const MENA_KEY = "menaid|mena|id|CASCADE|NO ACTION";

// The year is stamped on entries that lack a valid period, and it is the period the journal check
// inserts when it is missing.
int thisYear() { return kwClock::today().GetYear(); }

// The lowest id of the table, 0 when it has no rows: where dangling
// references are pointed.
int firstId(wxSQLite3Database& db, const char* table) {
    // For example, ids 3 and 5 give 3, and an empty table gives 0. A reference can therefore be
    // set to 0 when the parent table is empty.
    return db.ExecuteScalar(wxString::Format("SELECT coalesce(min(id),0) FROM %s", table));
}

// The rows of denik whose column names no row of the parent, NULL read as 0;
// when the parent lacks the column, no value names a row. The parents' keys
// are never NULL, so the subquery can use their index.
wxString danglingIn(const wxString& column, const wxString& parent, const wxString& parentColumn,
                    bool parentHasColumn) {
    // "1" is true for every row, so each entry counts as dangling. For example, a period table
    // without rok gives every entry the current year.
    if (!parentHasColumn) return "1";
    return pointsNowhere(column, parent, parentColumn);
}

// A reference column of a table and the key of the parent it names.
struct Parent {
    // The child's reference column, which is read from the checked table.
    const char* column;
    // The parent table whose keys the column must name.
    const char* parent;
    // The parent's key column, which is loaded as the set of valid values.
    const char* parentColumn;
    bool zeroIsNone; // 0 (or NULL) means the row has none
};

// Whether a row of the table names no parent row in one of the columns (as danglingIn
// judges, "AND coalesce(column,0)<>0" for zeroIsNone), from one read of the table.
// Nothing when a parent's keys are missing or not plain integers.
std::optional<bool> anyRowNamesNoParent(kwSqliteConnection& db, const char* table,
                                        const std::vector<Parent>& parents) {
    // The loaded key sets, kept index-aligned with parents and with the selected columns.
    std::vector<kwIdValues> keys;
    // The statement is built as, for example, "SELECT menaid, predkontaceid, ... FROM denik". The
    // separator is chosen after push_back, so keys.size() is already 1 for the first column, and
    // no comma comes before it.
    wxString sql = "SELECT ";
    for (const Parent& p : parents) {
        std::optional<kwIdValues> parentKeys = kwParentKeys(db, p.parent, p.parentColumn);
        // When one parent's keys cannot be loaded, the whole answer is nothing and the caller
        // falls back to SQL conditions.
        if (!parentKeys) return std::nullopt;
        keys.push_back(std::move(*parentKeys));
        sql << (keys.size() > 1 ? ", " : "") << p.column;
    }
    sql << " FROM " << table;
    kwSqliteRows rs(db, sql.utf8_str());
    // Row by row, column i is checked against keys[i]. The read stops at the first reference that
    // names no key.
    while (rs.next()) {
        for (size_t i = 0; i < parents.size(); ++i) {
            const int column = static_cast<int>(i);
            // For registers and accounts, a value that kwRowCheck::isSet reports unset means the
            // entry has none, so it is not judged.
            if (parents[i].zeroIsNone && !kwRowCheck::isSet(rs, column)) continue;
            if (kwRowCheck::namesNoKey(rs, column, keys[i])) return true;
        }
    }
    // Reached when no row dangles, and also for a table with no rows.
    return false;
}

} // namespace

// Registers and accounts are the firm's own data: a damaged table is rebuilt
// with its rows, one without ids is made anew with them, and only an empty one
// is seeded anew.
bool DbModel::checkTablePokladna() {
    // Without an active model nothing is checked and the check reports success.
    if (!modelActive()) return true;
    // A missing table is created with its seed, and false reports the change.
    if (!m_db.TableExists("pokladna")) {
        createDatabaseTable(sqlite_tb_pokladna, false);
        return false;
    }
    const wxArrayString columns = tableColumns("pokladna");
    // remakeTable is called without fill expressions here, unlike the pre-posting check.
    if (!hasString(columns, "id") || countRows("pokladna") == 0) {
        remakeTable("pokladna", sqlite_tb_pokladna);
        return false;
    }
    bool ok = true;
    bool rebuild = false;
    // Each entry holds the column name, the statement that adds it and a statement that fills
    // existing rows. Existing registers get currency 1.
    const AddedColumn added[] = {
        {"zkratka", "ALTER TABLE pokladna ADD COLUMN zkratka TEXT", "", false},
        {"popis", "ALTER TABLE pokladna ADD COLUMN popis TEXT", "", false},
        {"menaid", "ALTER TABLE pokladna ADD COLUMN menaid INTEGER", "UPDATE pokladna SET menaid=1",
         true},
    };
    // Columns are judged against the list read once at 288. A change reported here makes the check
    // return false.
    if (addMissingColumns(columns, added, rebuild)) ok = false;
    // The match is exact, so a currency key with other actions, or none at all, also forces a
    // rebuild.
    if (!hasString(tableKeys("pokladna"), MENA_KEY)) {
        rebuild = true;
        ok = false;
    }
    if (rebuild) {
        // The column list must match sqlite_tb_pokladna. The fix runs before rows are copied, so
        // the NOT NULL menaid accepts every register: one with NULL currency gets 1.
        rebuildTable("pokladna", sqlite_tb_pokladna,
                     "id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT, "
                     "menaid INTEGER NOT NULL",
                     {"UPDATE pokladna SET menaid=1 WHERE menaid IS NULL"});
    }
    return ok;
}

bool DbModel::checkTableBanka() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("banka")) {
        createDatabaseTable(sqlite_tb_banka, false);
        return false;
    }
    const wxArrayString columns = tableColumns("banka");
    // Taken from the list read before any column is added, so a table that only now gets iban, or
    // is remade for lacking id, still has its IBANs filled.
    const bool fillIban = !hasString(columns, "iban");
    bool ok = true;
    if (!hasString(columns, "id") || countRows("banka") == 0) {
        remakeTable("banka", sqlite_tb_banka);
        // Unlike the register check, this branch does not return, so the IBAN fill below still
        // runs on the remade rows.
        ok = false;
    } else {
        bool rebuild = false;
        const AddedColumn added[] = {
            {"zkratka", "ALTER TABLE banka ADD COLUMN zkratka TEXT", "", false},
            {"popis", "ALTER TABLE banka ADD COLUMN popis TEXT", "", false},
            {"cislouctu", "ALTER TABLE banka ADD COLUMN cislouctu TEXT", "", false},
            {"kodbanky", "ALTER TABLE banka ADD COLUMN kodbanky TEXT", "", false},
            {"menaid", "ALTER TABLE banka ADD COLUMN menaid INTEGER", "UPDATE banka SET menaid=1",
             true},
            {"iban", "ALTER TABLE banka ADD COLUMN iban TEXT", "", false},
            {"bic", "ALTER TABLE banka ADD COLUMN bic TEXT", "", false},
        };
        if (addMissingColumns(columns, added, rebuild)) ok = false;
        if (!hasString(tableKeys("banka"), MENA_KEY)) {
            rebuild = true;
            ok = false;
        }
        if (rebuild) {
            // The column list must match sqlite_tb_banka, and accounts with a NULL currency get 1
            // so the NOT NULL column accepts them.
            rebuildTable("banka", sqlite_tb_banka,
                         "id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT, "
                         "cislouctu TEXT, kodbanky TEXT, iban TEXT, bic TEXT, "
                         "menaid INTEGER NOT NULL",
                         {"UPDATE banka SET menaid=1 WHERE menaid IS NULL"});
        }
    }
    if (fillIban) {
        // The IBAN is computed in the program, so each account is written alone.
        wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT id,cislouctu,kodbanky FROM banka");
        while (rs.NextRow()) {
            wxSQLite3Statement st = m_db.PrepareStatement("UPDATE banka SET iban=? WHERE id=?");
            // kwutils::iban gets the bank code (column 2) first and the account number (column 1)
            // second.
            st.Bind(1,
                    kwutils::iban(rs.GetString(2, wxEmptyString), rs.GetString(1, wxEmptyString)));
            // The id is bound as a 64-bit value to match INTEGER PRIMARY KEY ids.
            st.Bind(2, rs.GetInt64(0));
            st.ExecuteUpdate();
            st.Finalize();
        }
        rs.Finalize();
    }
    return ok;
}

// The journal columns are fixed data. A table missing any of the four columns, or whose row count
// differs from the seeds (23 rows, 10 to 32), is recreated. One added or deleted row is enough to
// trigger it. This check always returns true.
bool DbModel::checkTableDeniksloupec() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("deniksloupec")) {
        createDatabaseTable(sqlite_tb_deniksloupec, false);
        return true;
    }
    if (lacksAny(tableColumns("deniksloupec"), {"sloupec", "popis", "prijem", "danovy"}) ||
        countRows("deniksloupec") != rowsForInsertToTable(sqlite_tb_deniksloupec))
        recreateTable("deniksloupec", sqlite_tb_deniksloupec);
    return true;
}

bool DbModel::checkTablePredkontace() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("predkontace")) {
        createDatabaseTable(sqlite_tb_predkontace, false);
        return false;
    }
    const wxArrayString columns = tableColumns("predkontace");
    bool ok = true;
    // Without id or journal column, the table is remade and each row's deniksloupecid is filled by
    // the expression. For example, prijem=1 gives 12 and prijem=0 gives 21. When there is no
    // prijem column, every row gets 21.
    if (!hasString(columns, "id") || !hasString(columns, "deniksloupecid")) {
        // A pre-posting without a journal column goes to the "other" taxable column of its
        // side, as in the rebuild below.
        remakeTable(
            "predkontace", sqlite_tb_predkontace,
            {{"deniksloupecid",
              hasString(columns, "prijem") ? "CASE WHEN prijem=1 THEN 12 ELSE 21 END" : "21"}});
        ok = false;
    } else {
        bool rebuild = false;
        // The prijem fill reads deniksloupec through the row's journal column. The else branch
        // guarantees deniksloupecid exists, and a number with no row in deniksloupec leaves prijem
        // NULL.
        const AddedColumn added[] = {
            {"zkratka", "ALTER TABLE predkontace ADD COLUMN zkratka TEXT", "", false},
            {"popis", "ALTER TABLE predkontace ADD COLUMN popis TEXT", "", false},
            // The side of a pre-posting is the side of its journal column.
            {"prijem", "ALTER TABLE predkontace ADD COLUMN prijem INTEGER",
             "UPDATE predkontace SET prijem=(SELECT prijem FROM deniksloupec "
             "WHERE sloupec=predkontace.deniksloupecid)",
             false},
        };
        if (addMissingColumns(columns, added, rebuild)) ok = false;
        // Any other form of this key, or its absence, forces a rebuild.
        if (!hasString(tableKeys("predkontace"),
                       "deniksloupecid|deniksloupec|sloupec|CASCADE|NO ACTION")) {
            rebuild = true;
            ok = false;
        }
        if (rebuild) {
            // A pre-posting without a column goes to the "other" taxable column of its side.
            rebuildTable("predkontace", sqlite_tb_predkontace,
                         "id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT, "
                         "prijem INTEGER, deniksloupecid INTEGER NOT NULL",
                         {"UPDATE predkontace SET deniksloupecid=CASE WHEN prijem=1 THEN 12 "
                          "ELSE 21 END WHERE deniksloupecid IS NULL"});
        }
    }
    // Runs after every repair path, so it also seeds a table that was just remade or rebuilt
    // empty.
    if (countRows("predkontace") == 0) {
        // The seeds take fresh ids after the highest the table ever had.
        clearTable("predkontace");
        createDatabaseTable(sqlite_tb_predkontace, true);
        ok = false;
    }
    return ok;
}

bool DbModel::checkTableDenik() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("denik")) {
        createDatabaseTable(sqlite_tb_denik, false);
        return false;
    }
    wxArrayString columns = tableColumns("denik");
    bool ok = true;
    bool rebuild = false;
    if (!hasString(columns, "id")) {
        // The entries are kept: they get their row numbers as ids, and the
        // rebuild makes the column the key.
        tryExecuteUpdate("ALTER TABLE denik ADD COLUMN id INTEGER");
        // rowid is unique per row, so the new ids are unique before the rebuild turns the column
        // into the key.
        tryExecuteUpdate("UPDATE denik SET id=rowid");
        // This keeps the local column list in step with the table, so later tests on it see id as
        // present.
        columns.Add("id");
        rebuild = true;
        ok = false;
    }

    // The year is read once, so the added column, the NULL fix, the inserted period and the period
    // repair all use the same year.
    const int year = thisYear();
    // An entry that lost its register is a cash entry only when it has no account.
    const wxString cashEntries =
        hasString(columns, "bankaid") ? " WHERE coalesce(bankaid,0)=0" : "";
    // firstId is evaluated here, before any repair, so an empty predkontace or pokladna table
    // gives 0.
    const AddedColumn added[] = {
        {"datum", "ALTER TABLE denik ADD COLUMN datum TEXT", "", false},
        {"cislo", "ALTER TABLE denik ADD COLUMN cislo TEXT", "", false},
        {"castka", "ALTER TABLE denik ADD COLUMN castka REAL", "UPDATE denik SET castka=0", false},
        {"castkacizi", "ALTER TABLE denik ADD COLUMN castkacizi REAL",
         "UPDATE denik SET castkacizi=0", false},
        {"kurz", "ALTER TABLE denik ADD COLUMN kurz REAL", "UPDATE denik SET kurz=1", false},
        {"reference", "ALTER TABLE denik ADD COLUMN reference TEXT", "", false},
        {"pausal", "ALTER TABLE denik ADD COLUMN pausal INTEGER", "UPDATE denik SET pausal=0",
         true},
        {"menaid", "ALTER TABLE denik ADD COLUMN menaid INTEGER", "UPDATE denik SET menaid=1",
         true},
        {"predkontaceid", "ALTER TABLE denik ADD COLUMN predkontaceid INTEGER",
         wxString::Format("UPDATE denik SET predkontaceid=%d", firstId(m_db, "predkontace")), true},
        {"pokladnaid", "ALTER TABLE denik ADD COLUMN pokladnaid INTEGER",
         wxString::Format("UPDATE denik SET pokladnaid=%d", firstId(m_db, "pokladna")) +
             cashEntries,
         true},
        {"bankaid", "ALTER TABLE denik ADD COLUMN bankaid INTEGER", "", true},
        {"vypis", "ALTER TABLE denik ADD COLUMN vypis INTEGER", "UPDATE denik SET vypis=-1", true},
        {"protistranaid", "ALTER TABLE denik ADD COLUMN protistranaid INTEGER",
         "UPDATE denik SET protistranaid=0", true},
        {"obdobirok", "ALTER TABLE denik ADD COLUMN obdobirok INTEGER",
         wxString::Format("UPDATE denik SET obdobirok=%d", year), true},
    };
    if (addMissingColumns(columns, added, rebuild)) ok = false;

    // The six keys the CREATE statement declares, in the compared format. Missing any one of them
    // rebuilds the table once.
    static const char* const keys[] = {
        "menaid|mena|id|CASCADE|NO ACTION",
        "predkontaceid|predkontace|id|CASCADE|NO ACTION",
        "pokladnaid|pokladna|id|CASCADE|NO ACTION",
        "bankaid|banka|id|CASCADE|NO ACTION",
        "protistranaid|kontakt|id|CASCADE|SET DEFAULT",
        "obdobirok|obdobi|rok|CASCADE|CASCADE",
    };
    const wxArrayString present = tableKeys("denik");
    for (const char* key : keys) {
        if (hasString(present, key)) continue;
        rebuild = true;
        ok = false;
    }

    // The rebuild copies rows into NOT NULL columns, so NULLs are filled first with the same
    // values the repairs below use.
    if (rebuild) {
        // Entries the NOT NULL columns would refuse get what the reference
        // repairs below would give them.
        const std::string yearFix =
            wxString::Format("UPDATE denik SET obdobirok=%d WHERE obdobirok IS NULL", year)
                .ToStdString();
        rebuildTable(
            "denik", sqlite_tb_denik,
            "id INTEGER PRIMARY KEY AUTOINCREMENT, datum TEXT, cislo TEXT, popis TEXT, "
            "castka REAL, castkacizi REAL, kurz REAL, reference TEXT, pausal INTEGER NOT NULL, "
            "menaid INTEGER NOT NULL, predkontaceid INTEGER NOT NULL, pokladnaid INTEGER, "
            "bankaid INTEGER, vypis INTEGER, protistranaid INTEGER NOT NULL DEFAULT 0, "
            "obdobirok INTEGER NOT NULL",
            {"UPDATE denik SET pausal=0 WHERE pausal IS NULL",
             "UPDATE denik SET menaid=1 WHERE menaid IS NULL",
             "UPDATE denik SET predkontaceid=(SELECT coalesce(min(id),0) FROM predkontace) "
             "WHERE predkontaceid IS NULL",
             "UPDATE denik SET protistranaid=0 WHERE protistranaid IS NULL", yearFix.c_str()});
    }

    // Dangling references, each repaired in one statement over all entries.
    struct Reference {
        // The journal column being checked.
        const char* column;
        // The table the column refers to.
        const char* parent;
        // The parent's key column.
        const char* parentColumn;
        // The value a dangling reference is set to.
        int target;
        bool zeroIsNone; // 0 (or NULL) means the entry has none
    };
    // For example, a pokladnaid of 9 with registers 2 and 4 becomes 2, while 0 or NULL stays.
    // protistranaid dangling is set to 0, its "none" value.
    const Reference references[] = {
        {"menaid", "mena", "id", 1, false},
        {"predkontaceid", "predkontace", "id", firstId(m_db, "predkontace"), false},
        {"pokladnaid", "pokladna", "id", firstId(m_db, "pokladna"), true},
        {"bankaid", "banka", "id", firstId(m_db, "banka"), true},
        {"protistranaid", "kontakt", "id", 0, false},
    };
    // The current year always has a period, whether or not an entry needs it;
    // this is not a repair.
    if (!hasTableId("obdobi", "rok", year))
        tryExecuteUpdate(wxString::Format("INSERT INTO obdobi (rok,current) VALUES (%d,0)", year));

    // Statements are kept split as start and condition, so all conditions can be judged before any
    // update runs.
    std::vector<std::pair<wxString, wxString>> repairs; // statement start, condition
    for (const Reference& r : references) {
        // A parent without its key column yields "1", and every entry is then repaired to the
        // target.
        wxString condition = danglingIn(r.column, r.parent, r.parentColumn,
                                        hasTableColumn(r.parent, r.parentColumn));
        // For example, this gives "<dangling> AND coalesce(bankaid,0)<>0", so entries without an
        // account are untouched.
        if (r.zeroIsNone) condition += wxString::Format(" AND coalesce(%s,0)<>0", r.column);
        // For example, "UPDATE denik SET bankaid=4 WHERE " when the lowest account id is 4.
        repairs.emplace_back(wxString::Format("UPDATE denik SET %s=%d WHERE ", r.column, r.target),
                             condition);
    }
    // Entries whose year has no period move to the current year, whose period the insert above
    // makes sure of.
    repairs.emplace_back(wxString::Format("UPDATE denik SET obdobirok=%d WHERE ", year),
                         danglingIn("obdobirok", "obdobi", "rok", hasTableColumn("obdobi", "rok")));
    // The conditions are used only for the SQL fallback below.
    wxArrayString conditions;
    for (const auto& repair : repairs)
        conditions.Add(repair.second);
    // One read of the entries judges the conditions against the parents' keys; SQL
    // judges them only when a parent's keys are not plain integers.
    std::vector<Parent> parents;
    // The parents are in the same order as the repairs, with the period last, so both ways of
    // judging see the same references.
    for (const Reference& r : references)
        parents.push_back({r.column, r.parent, r.parentColumn, r.zeroIsNone});
    parents.push_back({"obdobirok", "obdobi", "rok", false});
    // Nothing is returned when some parent's keys cannot be read as plain integers.
    const std::optional<bool> judged = anyRowNamesNoParent(m_db, "denik", parents);
    // When no entry dangles, no update is issued. Otherwise every repair runs, and only those that
    // change rows make the check return false.
    if (judged ? *judged : anyRowWhere("denik", conditions)) {
        for (const auto& repair : repairs)
            if (executeChanges(repair.first + repair.second) > 0) ok = false;
    }
    return ok;
}

// The number series follow the same rule as the journal columns. A table missing any of the five
// columns, or not holding exactly the 15 seeded series, is recreated. This check always returns
// true.
bool DbModel::checkTableRada() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("rada")) {
        createDatabaseTable(sqlite_tb_rada, false);
        return true;
    }
    if (lacksAny(tableColumns("rada"), {"id", "popis", "prefix", "znaku", "cislo"}) ||
        countRows("rada") != rowsForInsertToTable(sqlite_tb_rada))
        recreateTable("rada", sqlite_tb_rada);
    return true;
}
