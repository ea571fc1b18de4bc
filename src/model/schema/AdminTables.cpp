// Firm, address-book and administrative tables: version, adresa, kontakt,
// firma, obdobi, settings, smtp, odeslany, priznani, ulozene; each table's
// definition with its seed rows, and its check.
#include "model/DbModel.h"

#include "kwClock.h"
#include "kwSettings.h"
#include "model/schema/SchemaTables.h"

// The version table's seed row below repeats this text, so a change here must be made there too.
const char* const SCHEMA_VERSION = "1.40.13";

// Each sqlite_tb_ array lists the CREATE TABLE statement, then the table's seed INSERTs, and ends
// with nullptr.
const char* sqlite_tb_version[] = {
    "CREATE TABLE version (verze TEXT)",
    "INSERT INTO version (verze) VALUES ('1.40.13')",
    nullptr,
};

// Row 0 is the empty address: the contact seed row points at it, and checkTableKontakt treats a
// NULL adresaid as 0.
const char* sqlite_tb_adresa[] = {
    "CREATE TABLE adresa (id INTEGER PRIMARY KEY AUTOINCREMENT, ulice TEXT, cp TEXT, misto TEXT, "
    "psc TEXT, zeme TEXT)",
    "INSERT INTO adresa (id) VALUES (0)",
    nullptr,
};

// Contact 0 is seeded with address 0, so its adresaid names a row that the adresa seed has already
// made.
const char* sqlite_tb_kontakt[] = {
    "CREATE TABLE kontakt (id INTEGER PRIMARY KEY AUTOINCREMENT, nazev TEXT, jmeno TEXT, ic TEXT, "
    "dic TEXT, email TEXT, public INTEGER, adresaid INTEGER NOT NULL,        FOREIGN KEY(adresaid) "
    "REFERENCES adresa(id) ON UPDATE CASCADE)",
    "INSERT INTO kontakt (id,adresaid,public) VALUES (0,0,0)",
    nullptr,
};

// No seed row: checkTableFirma inserts a placeholder firm tied to address 1 when the table holds
// none.
const char* sqlite_tb_firma[] = {
    "CREATE TABLE firma (nazev TEXT, ic TEXT, dic TEXT, registrace TEXT, platce INTEGER, pausal "
    "INTEGER, telefon TEXT,        email TEXT, www TEXT, logo TEXT, razitko TEXT, adresaid INTEGER "
    "NOT NULL, FOREIGN KEY(adresaid) REFERENCES adresa(id) ON UPDATE CASCADE)",
    nullptr,
};

// A nonzero current marks the current period; checkTableObdobi keeps at least one row and makes
// one of them current.
const char* sqlite_tb_obdobi[] = {
    "CREATE TABLE obdobi (rok INTEGER PRIMARY KEY, current INTEGER NOT NULL)",
    nullptr,
};

const char* sqlite_tb_settings[] = {
    "CREATE TABLE settings (rok INTEGER PRIMARY KEY, splatnost INTEGER)",
    nullptr,
};

// One seeded row with port 25 and SSL off, plus a Czech default subject and message text for
// invoice mail.
const char* sqlite_tb_smtp[] = {
    "CREATE TABLE smtp (server TEXT, port INTEGER, ssl INTEGER, autentifikace INTEGER,        "
    "username TEXT, password TEXT, sender TEXT, subject TEXT, text TEXT)",
    "INSERT INTO smtp (port, ssl, subject, text) VALUES (25, 0, 'Faktura', 'Dobrý den,\nv příloze "
    "Vám zasíláme fakturu')",
    nullptr,
};

const char* sqlite_tb_odeslany[] = {
    "CREATE TABLE odeslany (id INTEGER PRIMARY KEY AUTOINCREMENT, cas TEXT, faktura TEXT, prijemce "
    "TEXT)",
    nullptr,
};

const char* sqlite_tb_priznani[] = {
    "CREATE TABLE priznani (jmeno TEXT, prijmeni TEXT, titul TEXT, ulice TEXT, c_pop INTEGER,      "
    "  c_orient TEXT, naz_obce TEXT, psc TEXT, stat TEXT, dic TEXT, email TEXT, id_dats TEXT, "
    "c_telef TEXT,        c_ufo INTEGER, c_pracufo INTEGER, c_okec INTEGER, opr_jmeno TEXT, "
    "opr_prijmeni TEXT, opr_postaveni TEXT,        zast_dat_nar TEXT, zast_ev_cislo TEXT, zast_ic "
    "TEXT, zast_jmeno TEXT, zast_kod TEXT, zast_nazev TEXT,        zast_prijmeni TEXT, zast_typ "
    "TEXT)",
    nullptr,
};

// The xml column holds the path of the filing's file, the one kwUlozenaPisemnost::uloz writes and
// sets on the row.
const char* sqlite_tb_ulozene[] = {
    "CREATE TABLE ulozene (id INTEGER PRIMARY KEY AUTOINCREMENT, typ INTEGER NOT NULL, popis TEXT "
    "NOT NULL, forma TEXT NOT NULL, obdobi INTEGER NOT NULL,        mesic INTEGER, ctvrtleti "
    "INTEGER, rok INTEGER, od TEXT, do TEXT, xml TEXT)",
    nullptr,
};

namespace {

// Foreign keys are compared in the form tableKeys reports them: column, referenced table,
// referenced column, update action and delete action, joined by '|'. This one matches the adresaid
// clause of kontakt and firma, which set no delete action and so read NO ACTION.
const char* const ADRESA_KEY = "adresaid|adresa|id|CASCADE|NO ACTION";

int thisYear() { return kwClock::today().GetYear(); }

} // namespace

// Returns true on every path, so a created or recreated version table is never counted as a
// repair; a table without verze or without rows is recreated with the seed version row.
bool DbModel::checkTableVersion() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("version")) {
        createDatabaseTable(sqlite_tb_version, false);
        return true;
    }
    if (!hasString(tableColumns("version"), "verze") || countRows("version") == 0)
        recreateTable("version", sqlite_tb_version);
    return true;
}

// Returns false whenever it created or changed something: a missing table is created, a table
// without id is remade whole, and otherwise missing columns are added one by one and address 0
// restored.
bool DbModel::checkTableAdresa() {
    // With no open model nothing is checked and true is returned; every check in this file starts
    // this way.
    if (!modelActive()) return true;
    if (!m_db.TableExists("adresa")) {
        createDatabaseTable(sqlite_tb_adresa, false);
        return false;
    }
    wxArrayString columns = tableColumns("adresa");
    if (!hasString(columns, "id")) {
        remakeTable("adresa", sqlite_tb_adresa);
        return false;
    }
    bool ok = true;
    // Each entry gives a column name, the ALTER that adds it, an UPDATE that fills rows already
    // present (empty for none), and whether adding it calls for a rebuild of the table.
    static const AddedColumn added[] = {
        {"ulice", "ALTER TABLE adresa ADD COLUMN ulice TEXT", "", false},
        {"cp", "ALTER TABLE adresa ADD COLUMN cp TEXT", "", false},
        {"misto", "ALTER TABLE adresa ADD COLUMN misto TEXT", "", false},
        {"psc", "ALTER TABLE adresa ADD COLUMN psc TEXT", "", false},
        {"zeme", "ALTER TABLE adresa ADD COLUMN zeme TEXT", "", false},
    };
    bool rebuild = false;
    if (addMissingColumns(columns, added, rebuild)) ok = false;
    // Address 0 must exist because contacts fall back to it.
    if (!hasTableId("adresa", "id", 0)) {
        createDatabaseTable(sqlite_tb_adresa, true);
        ok = false;
    }
    return ok;
}

bool DbModel::checkTableKontakt() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("kontakt")) {
        createDatabaseTable(sqlite_tb_kontakt, false);
        return false;
    }
    wxArrayString columns = tableColumns("kontakt");
    if (!hasString(columns, "id")) {
        remakeTable("kontakt", sqlite_tb_kontakt);
        return false;
    }
    bool ok = true;
    bool rebuild = false;
    static const AddedColumn added[] = {
        {"nazev", "ALTER TABLE kontakt ADD COLUMN nazev TEXT", "", false},
        {"jmeno", "ALTER TABLE kontakt ADD COLUMN jmeno TEXT", "UPDATE kontakt SET jmeno=nazev",
         false},
        {"ic", "ALTER TABLE kontakt ADD COLUMN ic TEXT", "", false},
        {"dic", "ALTER TABLE kontakt ADD COLUMN dic TEXT", "", false},
        {"email", "ALTER TABLE kontakt ADD COLUMN email TEXT", "", false},
        {"public", "ALTER TABLE kontakt ADD COLUMN public INTEGER", "", false},
        // An added column cannot bring its foreign key: the table is rebuilt.
        {"adresaid", "ALTER TABLE kontakt ADD COLUMN adresaid INTEGER NOT NULL DEFAULT 0", "",
         true},
    };
    // A missing jmeno is filled from nazev, and a missing adresaid sets rebuild through its
    // entry's flag.
    if (addMissingColumns(columns, added, rebuild)) ok = false;
    // A table whose keys lack exactly the adresaid clause is rebuilt too, even when no column was
    // added.
    if (!hasString(tableKeys("kontakt"), ADRESA_KEY)) {
        rebuild = true;
        ok = false;
    }
    if (rebuild) {
        // The column list names what the rebuilt table keeps; the UPDATE turns NULL adresaid into
        // 0 so the rows fit the NOT NULL column.
        rebuildTable("kontakt", sqlite_tb_kontakt,
                     "id INTEGER PRIMARY KEY AUTOINCREMENT, nazev TEXT, jmeno TEXT, ic TEXT, "
                     "dic TEXT, email TEXT, public INTEGER, adresaid INTEGER NOT NULL",
                     {"UPDATE kontakt SET adresaid=0 WHERE adresaid IS NULL"});
    }
    // Contact 0 is checked after any rebuild, so it is looked for in the final table.
    if (!hasTableId("kontakt", "id", 0)) {
        createDatabaseTable(sqlite_tb_kontakt, true);
        ok = false;
    }
    // Every contact's address must exist: a missing one comes back empty.
    const char* missing = "FROM kontakt WHERE coalesce(adresaid,0) NOT IN (SELECT id FROM adresa)";
    // Example: a contact with adresaid 7 and no address 7 gets an empty address row 7, and a NULL
    // adresaid counts as 0. DISTINCT keeps two contacts that share a missing id from inserting the
    // same primary key twice.
    if (m_db.ExecuteScalar(wxString("SELECT count(*) ") + missing) > 0) {
        tryExecuteUpdate(wxString("INSERT INTO adresa (id) SELECT DISTINCT coalesce(adresaid,0) ") +
                         missing);
        ok = false;
    }
    return ok;
}

bool DbModel::checkTableFirma() {
    if (!modelActive()) return true;
    // A freshly created table returns at once, before the placeholder-firm step below.
    if (!m_db.TableExists("firma")) {
        createDatabaseTable(sqlite_tb_firma, false);
        return false;
    }
    wxArrayString columns = tableColumns("firma");
    bool ok = true;
    bool rebuild = false;
    static const AddedColumn added[] = {
        {"nazev", "ALTER TABLE firma ADD COLUMN nazev TEXT", "", false},
        {"ic", "ALTER TABLE firma ADD COLUMN ic TEXT", "", false},
        {"dic", "ALTER TABLE firma ADD COLUMN dic TEXT", "", false},
        {"registrace", "ALTER TABLE firma ADD COLUMN registrace TEXT", "", false},
        {"platce", "ALTER TABLE firma ADD COLUMN platce INTEGER", "UPDATE firma SET platce=0",
         false},
        {"pausal", "ALTER TABLE firma ADD COLUMN pausal INTEGER", "UPDATE firma SET pausal=0",
         false},
        {"telefon", "ALTER TABLE firma ADD COLUMN telefon TEXT", "", false},
        {"email", "ALTER TABLE firma ADD COLUMN email TEXT", "", false},
        {"www", "ALTER TABLE firma ADD COLUMN www TEXT", "", false},
        {"logo", "ALTER TABLE firma ADD COLUMN logo TEXT", "", false},
        {"razitko", "ALTER TABLE firma ADD COLUMN razitko TEXT", "", false},
    };
    if (addMissingColumns(columns, added, rebuild)) ok = false;
    // The firm's own address is always row 1.
    if (!hasTableId("adresa", "id", 1)) {
        tryExecuteUpdate("INSERT INTO adresa (id) VALUES (1)");
        ok = false;
    }
    if (!hasString(columns, "adresaid")) {
        // The ALTER gives existing rows address 1 but cannot add the foreign key, hence the
        // rebuild.
        tryExecuteUpdate("ALTER TABLE firma ADD COLUMN adresaid INTEGER NOT NULL DEFAULT 1");
        rebuild = true;
        ok = false;
    }
    if (!hasString(tableKeys("firma"), ADRESA_KEY)) {
        rebuild = true;
        ok = false;
    }
    if (rebuild) {
        rebuildTable("firma", sqlite_tb_firma,
                     "nazev TEXT, ic TEXT, dic TEXT, registrace TEXT, platce INTEGER, pausal "
                     "INTEGER, telefon TEXT, email TEXT, www TEXT, logo TEXT, razitko TEXT, "
                     "adresaid INTEGER NOT NULL",
                     {"UPDATE firma SET adresaid=1 WHERE adresaid IS NULL"});
    }
    // Example: with firms labelled ABC_0 and ABC_1 known to kwSettings, the loop stops at ABC_2,
    // which gives nazev "ABC" and ic "2".
    if (countRows("firma") == 0) {
        // A placeholder firm whose label no other registered firm carries.
        wxString label = "ABC_0";
        for (int n = 1; kwSettings::instance()->firmaExists(label); ++n)
            label = wxString::Format("ABC_%d", n);
        wxString nazev = label.BeforeFirst('_');
        wxString ic = label.AfterFirst('_');
        // A failed insert is only logged; m_firma still takes the placeholder name and ic, and the
        // check still reports a change.
        try {
            wxSQLite3Statement st = m_db.PrepareStatement(
                "INSERT INTO firma (nazev,ic,adresaid,platce,pausal) VALUES(?,?,1,0,0)");
            st.Bind(1, nazev);
            st.Bind(2, ic);
            st.ExecuteUpdate();
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v checkTableFirma: %s", e.GetMessage());
        }
        m_firma.setNazev(nazev);
        m_firma.setIc(ic);
        ok = false;
    }
    return ok;
}

bool DbModel::checkTableObdobi() {
    if (!modelActive()) return true;
    // Built once and used by the three branches that seed this year as the current period.
    const wxString addThisYear =
        wxString::Format("INSERT INTO obdobi (rok,current) VALUES (%d,1)", thisYear());
    if (!m_db.TableExists("obdobi")) {
        // The year goes in at once, so that loading the firm finds a current period.
        createDatabaseTable(sqlite_tb_obdobi, false);
        tryExecuteUpdate(addThisYear);
        return false;
    }
    wxArrayString columns = tableColumns("obdobi");
    bool ok = true;
    // Without rok, an empty table is recreated and seeded with this year; a table holding rows is
    // remade and its columns read again, so the steps below see the new layout.
    if (!hasString(columns, "rok")) {
        if (countRows("obdobi") == 0) {
            recreateTable("obdobi", sqlite_tb_obdobi);
            tryExecuteUpdate(addThisYear);
            return false;
        }
        // The years kept go through the steps below.
        remakeTable("obdobi", sqlite_tb_obdobi);
        columns = tableColumns("obdobi");
        ok = false;
    }
    if (!hasString(columns, "current")) {
        // Old rows get current 0 and only this year's row, if there is one, becomes current; the
        // step further down covers the case where none does.
        tryExecuteUpdate("ALTER TABLE obdobi ADD COLUMN current INTEGER NOT NULL DEFAULT 0");
        tryExecuteUpdate(wxString::Format("UPDATE obdobi SET current=1 WHERE rok=%d", thisYear()));
        ok = false;
    }
    if (countRows("obdobi") == 0) {
        tryExecuteUpdate(addThisYear);
        ok = false;
    }
    // Without a current period the newest one becomes current; not reported.
    if (m_db.ExecuteScalar("SELECT count(*) FROM obdobi WHERE current<>0") == 0) {
        int newest = m_db.ExecuteScalar("SELECT max(rok) FROM obdobi");
        tryExecuteUpdate(wxString::Format("UPDATE obdobi SET current=1 WHERE rok=%d", newest));
    }
    return ok;
}

bool DbModel::checkTableSettings() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("settings")) {
        createDatabaseTable(sqlite_tb_settings, false);
        return false;
    }
    // settings, smtp, odeslany, priznani and ulozene are not migrated column by column: any
    // missing column makes remakeTable rework the whole table.
    if (lacksAny(tableColumns("settings"), {"rok", "splatnost"})) {
        remakeTable("settings", sqlite_tb_settings);
        return false;
    }
    return true;
}

bool DbModel::checkTableSmtp() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("smtp")) {
        createDatabaseTable(sqlite_tb_smtp, false);
        return false;
    }
    if (lacksAny(tableColumns("smtp"), {"server", "port", "ssl", "autentifikace", "username",
                                        "password", "sender", "subject", "text"})) {
        remakeTable("smtp", sqlite_tb_smtp);
        return false;
    }
    return true;
}

bool DbModel::checkTableOdeslany() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("odeslany")) {
        createDatabaseTable(sqlite_tb_odeslany, false);
        return false;
    }
    if (lacksAny(tableColumns("odeslany"), {"id", "cas", "faktura", "prijemce"})) {
        remakeTable("odeslany", sqlite_tb_odeslany);
        return false;
    }
    return true;
}

bool DbModel::checkTablePriznani() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("priznani")) {
        createDatabaseTable(sqlite_tb_priznani, false);
        return false;
    }
    if (lacksAny(tableColumns("priznani"),
                 {"jmeno",         "prijmeni",  "titul",        "ulice",         "c_pop",
                  "c_orient",      "naz_obce",  "psc",          "stat",          "dic",
                  "email",         "id_dats",   "c_telef",      "c_ufo",         "c_pracufo",
                  "c_okec",        "opr_jmeno", "opr_prijmeni", "opr_postaveni", "zast_dat_nar",
                  "zast_ev_cislo", "zast_ic",   "zast_jmeno",   "zast_kod",      "zast_nazev",
                  "zast_prijmeni", "zast_typ"})) {
        remakeTable("priznani", sqlite_tb_priznani);
        return false;
    }
    return true;
}

bool DbModel::checkTableUlozene() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("ulozene")) {
        createDatabaseTable(sqlite_tb_ulozene, false);
        return false;
    }
    if (lacksAny(tableColumns("ulozene"), {"id", "typ", "popis", "forma", "obdobi", "mesic",
                                           "ctvrtleti", "rok", "od", "do", "xml"})) {
        // Unlike the version check, a created or remade table here returns false.
        remakeTable("ulozene", sqlite_tb_ulozene);
        return false;
    }
    return true;
}
