// Document tables: the invoice types (fatyp), the payment methods (fauhrada),
// the invoices (faktura) and the receivables and liabilities (zavpoh); each
// table's definition with its seed rows, and its check.
#include "model/DbModel.h"

#include "kwClock.h"
#include "kwSettings.h"
#include "model/schema/SchemaTables.h"
#include "model/schema/kwRowChecks.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

const char* sqlite_tb_fatyp[] = {
    "CREATE TABLE fatyp (id INTEGER PRIMARY KEY AUTOINCREMENT, typ TEXT)",
    "INSERT INTO fatyp (id,typ) VALUES (1,'Faktura')",
    "INSERT INTO fatyp (id,typ) VALUES (2,'Zálohová faktura')",
    nullptr,
};

const char* sqlite_tb_fauhrada[] = {
    "CREATE TABLE fauhrada (id INTEGER PRIMARY KEY AUTOINCREMENT, uhrada TEXT, pokladnou INTEGER)",
    "INSERT INTO fauhrada (id,uhrada,pokladnou) VALUES (1,'Hotově',1)",
    "INSERT INTO fauhrada (id,uhrada,pokladnou) VALUES (2,'Převodem',0)",
    nullptr,
};

const char* sqlite_tb_faktura[] = {
    "CREATE TABLE faktura (id INTEGER PRIMARY KEY AUTOINCREMENT, protistranaid INTEGER NOT NULL "
    "DEFAULT 0, popis TEXT, celkem REAL, cislo TEXT, vs TEXT, ss TEXT, ks TEXT, typid INTEGER NOT "
    "NULL, uhradaid INTEGER NOT NULL, pokladnaid INTEGER, bankaid INTEGER, menaid INTEGER NOT "
    "NULL, predkontaceid INTEGER NOT NULL, obdobirok INTEGER NOT NULL, vydana INTEGER, platce "
    "INTEGER, vystaveni TEXT, duzp TEXT, dppd TEXT, splatnost TEXT, dphdruhid INTEGER, kurz REAL, "
    "pausal INTEGER, "
    "FOREIGN KEY(protistranaid) REFERENCES kontakt(id) ON UPDATE CASCADE ON DELETE SET DEFAULT, "
    "FOREIGN KEY(typid) REFERENCES fatyp(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(uhradaid) REFERENCES fauhrada(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(pokladnaid) REFERENCES pokladna(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(bankaid) REFERENCES banka(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(menaid) REFERENCES mena(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(predkontaceid) REFERENCES predkontace(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(obdobirok) REFERENCES obdobi(rok) ON UPDATE CASCADE ON DELETE CASCADE, "
    "FOREIGN KEY(dphdruhid) REFERENCES dphdruh(id) ON UPDATE CASCADE)",
    nullptr,
};

const char* sqlite_tb_zavpoh[] = {
    "CREATE TABLE zavpoh (id INTEGER PRIMARY KEY AUTOINCREMENT, protistranaid INTEGER DEFAULT 0, "
    "popis TEXT, celkem REAL, cislo TEXT, vs TEXT, uhradaid INTEGER NOT NULL, pokladnaid INTEGER, "
    "bankaid INTEGER, menaid INTEGER NOT NULL, predkontaceid INTEGER NOT NULL, obdobirok INTEGER "
    "NOT NULL, zavazek INTEGER, platce INTEGER, vystaveni TEXT, duzp TEXT, dppd TEXT, splatnost "
    "TEXT, dphdruhid INTEGER, kurz REAL, pausal INTEGER, "
    "FOREIGN KEY(protistranaid) REFERENCES kontakt(id) ON UPDATE CASCADE ON DELETE SET DEFAULT, "
    "FOREIGN KEY(uhradaid) REFERENCES fauhrada(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(pokladnaid) REFERENCES pokladna(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(bankaid) REFERENCES banka(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(menaid) REFERENCES mena(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(predkontaceid) REFERENCES predkontace(id) ON UPDATE CASCADE, "
    "FOREIGN KEY(obdobirok) REFERENCES obdobi(rok) ON UPDATE CASCADE ON DELETE CASCADE, "
    "FOREIGN KEY(dphdruhid) REFERENCES dphdruh(id) ON UPDATE CASCADE)",
    nullptr,
};

namespace {

// Invoices and receivables/liabilities are twins: one check serves both.
struct DocumentTable {
    const char* name;
    const char** definition;
    // vydana (1 issued) or zavazek (1 liability)
    const char* direction;
    // SQL condition true for documents on the output side: issued invoices
    // and receivables.
    const char* outputSide;
    // Only invoices have ss, ks and typid, and a partner that is NOT NULL.
    bool invoice;
    std::vector<const char*> keys;
};

const DocumentTable FAKTURA = {
    "faktura",
    sqlite_tb_faktura,
    "vydana",
    "coalesce(vydana,0)<>0",
    true,
    {"protistranaid|kontakt|id|CASCADE|SET DEFAULT", "typid|fatyp|id|CASCADE|NO ACTION",
     "uhradaid|fauhrada|id|CASCADE|NO ACTION", "pokladnaid|pokladna|id|CASCADE|NO ACTION",
     "bankaid|banka|id|CASCADE|NO ACTION", "menaid|mena|id|CASCADE|NO ACTION",
     "predkontaceid|predkontace|id|CASCADE|NO ACTION", "obdobirok|obdobi|rok|CASCADE|CASCADE",
     "dphdruhid|dphdruh|id|CASCADE|NO ACTION"},
};

const DocumentTable ZAVPOH = {
    "zavpoh",
    sqlite_tb_zavpoh,
    "zavazek",
    "coalesce(zavazek,0)=0",
    false,
    {"protistranaid|kontakt|id|CASCADE|SET DEFAULT", "uhradaid|fauhrada|id|CASCADE|NO ACTION",
     "pokladnaid|pokladna|id|CASCADE|NO ACTION", "bankaid|banka|id|CASCADE|NO ACTION",
     "menaid|mena|id|CASCADE|NO ACTION", "predkontaceid|predkontace|id|CASCADE|NO ACTION",
     "obdobirok|obdobi|rok|CASCADE|CASCADE", "dphdruhid|dphdruh|id|CASCADE|NO ACTION"},
};

// The VAT kinds without effect on VAT ("R0P"), one per side, that every
// document of a non-payer carries.
const int DPHDRUH_BEZ_DPH_VSTUP = 80;
const int DPHDRUH_BEZ_DPH_VYSTUP = 81;

// The first (lowest) id of a table, 0 for an empty one, as SQL.
wxString firstId(const char* table) {
    return wxString::Format("(SELECT coalesce(min(id),0) FROM %s)", table);
}

// What the shared document check needs of the model beyond its public part.
struct CheckTools {
    // Runs a write and answers how many rows it changed, -1 when it failed.
    std::function<int(const wxString&)> changes;
    // Rebuilds the table from its definition; nullFix repairs the NULLs that
    // the definition's NOT NULL columns would refuse.
    std::function<bool(const std::string& nullFix)> rebuild;
    // Whether any row of the table meets one of the conditions.
    std::function<bool(const wxArrayString& conditions)> anyRow;
    // The model's connection, for the one read of the rows.
    kwSqliteConnection& db;
    // Keeps the documents' totals that read gave, for the line and payment checks.
    std::function<void(kwIdValues totals)> keepTotals;
};

// The parents the value repairs name, in the order of the columns read after id and
// celkem (see documentRows).
struct Parent {
    const char* column;
    const char* table;
    const char* key;
};
const Parent DOCUMENT_PARENTS[] = {
    {"protistranaid", "kontakt", "id"}, {"uhradaid", "fauhrada", "id"},
    {"pokladnaid", "pokladna", "id"},   {"bankaid", "banka", "id"},
    {"menaid", "mena", "id"},           {"predkontaceid", "predkontace", "id"},
    {"obdobirok", "obdobi", "rok"},     {"dphdruhid", "dphdruh", "id"},
    {"typid", "fatyp", "id"},
};
enum DocumentColumn {
    ID,
    CELKEM,
    PROTISTRANA,
    UHRADA,
    POKLADNA,
    BANKA,
    MENA,
    PREDKONTACE,
    OBDOBI,
    DPHDRUH,
    TYP, // invoices only
    KURZ,
    PLATCE,
    DIRECTION,
};

// Reads the document table once: whether a row needs one of the value repairs (judged
// as their SQL conditions judge it) and the stored total of each document. Nothing
// when a parent's keys are not plain integers: SQL judges then.
std::optional<bool> documentRows(const DocumentTable& t, kwSqliteConnection& db,
                                 kwIdValues& totals) {
    std::vector<kwIdValues> parents;
    wxString sql = "SELECT id, celkem";
    for (const Parent& p : DOCUMENT_PARENTS) {
        std::optional<kwIdValues> keys = kwParentKeys(db, p.table, p.key);
        if (!keys) return std::nullopt;
        parents.push_back(std::move(*keys));
        sql << ", " << (t.invoice || wxString(p.column) != "typid" ? p.column : "NULL");
    }
    sql << ", kurz, platce, " << t.direction << " FROM " << t.name;

    using namespace kwRowCheck;
    bool damaged = false;
    std::vector<std::pair<long long, double>> rows;
    kwSqliteRows rs(db, sql.utf8_str());
    while (rs.next()) {
        rows.emplace_back(rs.integer(ID), rs.real(CELKEM));
        if (damaged) continue;
        auto nowhere = [&](int column) {
            return namesNoKey(rs, column, parents[column - PROTISTRANA]);
        };
        const bool payer = isSet(rs, PLATCE);
        // The side's kind as the repair's CASE gives it.
        const bool output = t.invoice ? isSet(rs, DIRECTION) : !isSet(rs, DIRECTION);
        const long long kind = output ? DPHDRUH_BEZ_DPH_VYSTUP : DPHDRUH_BEZ_DPH_VSTUP;
        damaged = notPositive(rs, KURZ) || nowhere(PROTISTRANA) || nowhere(UHRADA) ||
                  (isSet(rs, POKLADNA) && nowhere(POKLADNA)) ||
                  (isSet(rs, BANKA) && nowhere(BANKA)) || nowhere(MENA) || nowhere(PREDKONTACE) ||
                  nowhere(OBDOBI) || (payer && nowhere(DPHDRUH)) ||
                  (!payer && isNot(rs, DPHDRUH, kind)) || (t.invoice && nowhere(TYP));
    }
    totals = kwIdValues::fromRows(rows);
    return damaged;
}

struct AddedColumn {
    const char* name;
    const char* type;
    wxString backfill; // the SET clause that fills the new column, if any
    bool rebuild;      // the column carries a foreign key in the definition
};

bool checkDocumentTable(DbModel& model, const DocumentTable& t, const CheckTools& tools) {
    const wxString table = t.name;
    const wxArrayString columns = model.tableColumns(table);
    if (columns.IsEmpty()) {
        model.createDatabaseTable(t.definition, false);
        return false;
    }
    if (!hasString(columns, "id")) {
        model.remakeTable(table, t.definition);
        return false;
    }

    const int year = kwClock::today().GetYear();
    const wxString today = kwClock::today().Format("%Y-%m-%d");
    bool ok = true;
    bool rebuild = false;

    const AddedColumn added[] = {
        {"protistranaid", "INTEGER", "protistranaid=0", true},
        {"popis", "TEXT", "", false},
        {"celkem", "REAL", "celkem=0", false},
        {"cislo", "TEXT", "", false},
        {"vs", "TEXT", "", false},
        {"ss", "TEXT", "", false},
        {"ks", "TEXT", "", false},
        {"typid", "INTEGER", "typid=1", true},
        {"uhradaid", "INTEGER", "uhradaid=" + firstId("fauhrada"), true},
        {"pokladnaid", "INTEGER", "pokladnaid=" + firstId("pokladna"), true},
        {"bankaid", "INTEGER", "", true},
        {"menaid", "INTEGER", "menaid=1", true},
        {"predkontaceid", "INTEGER", "predkontaceid=" + firstId("predkontace"), true},
        {"obdobirok", "INTEGER", wxString::Format("obdobirok=%d", year), true},
        {t.direction, "INTEGER", wxString(t.direction) + "=1", false},
        {"platce", "INTEGER", "platce=0", false},
        {"vystaveni", "TEXT", "vystaveni='" + today + "'", false},
        {"duzp", "TEXT", "duzp='" + today + "'", false},
        // The tax duty arises with the supply, so an added dppd takes the row's duzp.
        {"dppd", "TEXT", "dppd=coalesce(duzp,'" + today + "')", false},
        {"splatnost", "TEXT", "splatnost='" + today + "'", false},
        {"dphdruhid", "INTEGER", "dphdruhid=1", true},
        {"kurz", "REAL", "kurz=1", false},
        {"pausal", "REAL", "pausal=0", false},
    };
    for (const AddedColumn& c : added) {
        const wxString name = c.name;
        if (!t.invoice && (name == "ss" || name == "ks" || name == "typid")) continue;
        if (hasString(columns, name)) continue;
        model.tryExecuteUpdate("ALTER TABLE " + table + " ADD COLUMN " + name + " " + c.type);
        if (!c.backfill.IsEmpty()) model.tryExecuteUpdate("UPDATE " + table + " SET " + c.backfill);
        if (c.rebuild) rebuild = true;
        ok = false;
    }

    const wxArrayString keys = model.tableKeys(table);
    for (const char* key : t.keys) {
        if (hasString(keys, key)) continue;
        rebuild = true;
        ok = false;
        break;
    }
    if (rebuild) {
        wxString nullFix = wxString::Format(
            "UPDATE %s SET uhradaid=coalesce(uhradaid,%s), menaid=coalesce(menaid,1), "
            "predkontaceid=coalesce(predkontaceid,%s), obdobirok=coalesce(obdobirok,%d)",
            table, firstId("fauhrada"), firstId("predkontace"), year);
        if (t.invoice)
            nullFix += ", protistranaid=coalesce(protistranaid,0), typid=coalesce(typid,1)";
        tools.rebuild(nullFix.ToStdString());
    }

    // This calendar year always has its period row; adding it is not reported.
    if (!model.hasTableId("obdobi", "rok", year))
        model.tryExecuteUpdate(
            wxString::Format("INSERT INTO obdobi (rok,current) VALUES (%d,0)", year));

    // Value repairs: each statement repairs every row at once. One read of the
    // table first tells whether any row needs one; the repairs touch different
    // columns or rows, so none of them makes work for another.
    struct Repair {
        wxString set;
        wxString where;
        bool reported;
    };
    // A non-payer's documents carry the kind of their side; setting it is not reported.
    const wxString kind = wxString::Format("(CASE WHEN %s THEN %d ELSE %d END)", t.outputSide,
                                           DPHDRUH_BEZ_DPH_VYSTUP, DPHDRUH_BEZ_DPH_VSTUP);
    std::vector<Repair> repairs = {
        {"kurz=1", "coalesce(kurz,0)<=0", true},
        {"protistranaid=0", pointsNowhere("protistranaid", "kontakt", "id"), true},
        {"uhradaid=" + firstId("fauhrada"), pointsNowhere("uhradaid", "fauhrada", "id"), true},
        {"pokladnaid=" + firstId("pokladna"),
         "coalesce(pokladnaid,0)<>0 AND " + pointsNowhere("pokladnaid", "pokladna", "id"), true},
        {"bankaid=" + firstId("banka"),
         "coalesce(bankaid,0)<>0 AND " + pointsNowhere("bankaid", "banka", "id"), true},
        {"menaid=1", pointsNowhere("menaid", "mena", "id"), true},
        {"predkontaceid=" + firstId("predkontace"),
         pointsNowhere("predkontaceid", "predkontace", "id"), true},
        {wxString::Format("obdobirok=%d", year), pointsNowhere("obdobirok", "obdobi", "rok"), true},
        {"dphdruhid=1", "coalesce(platce,0)<>0 AND " + pointsNowhere("dphdruhid", "dphdruh", "id"),
         true},
        {"dphdruhid=" + kind, "coalesce(platce,0)=0 AND dphdruhid IS NOT " + kind, false},
    };
    if (t.invoice)
        repairs.insert(repairs.begin() + 2,
                       Repair{"typid=1", pointsNowhere("typid", "fatyp", "id"), true});
    wxArrayString conditions;
    for (const Repair& r : repairs)
        conditions.Add(r.where);
    kwIdValues totals;
    const std::optional<bool> judged = documentRows(t, tools.db, totals);
    const bool damaged = judged ? *judged : tools.anyRow(conditions);
    if (!damaged) {
        // Read after every change this check made: the totals as they stay.
        if (judged) tools.keepTotals(std::move(totals));
        return ok;
    }
    for (const Repair& r : repairs) {
        const int changed =
            tools.changes("UPDATE " + table + " SET " + r.set + " WHERE " + r.where);
        if (r.reported && changed != 0) ok = false;
    }
    return ok;
}

} // namespace

bool DbModel::checkTableFatyp() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("fatyp")) {
        createDatabaseTable(sqlite_tb_fatyp, false);
        return true;
    }
    const wxArrayString columns = tableColumns("fatyp");
    if (!hasString(columns, "id") || !hasString(columns, "typ") ||
        tableRows("fatyp") != rowsForInsertToTable(sqlite_tb_fatyp))
        recreateTable("fatyp", sqlite_tb_fatyp);
    return true;
}

bool DbModel::checkTableFauhrada() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("fauhrada")) {
        createDatabaseTable(sqlite_tb_fauhrada, false);
        return false;
    }
    const wxArrayString columns = tableColumns("fauhrada");
    if (!hasString(columns, "id") || !hasString(columns, "uhrada") ||
        !hasString(columns, "pokladnou") || tableRows("fauhrada") == 0) {
        remakeTable("fauhrada", sqlite_tb_fauhrada);
        return false;
    }
    return true;
}

bool DbModel::checkTableFaktura() {
    if (!modelActive()) return true;
    return checkDocumentTable(
        *this, FAKTURA,
        {[this](const wxString& sql) { return executeChanges(sql); },
         [this](const std::string& nullFix) {
             return rebuildTable("faktura", sqlite_tb_faktura,
                                 columnDefinitions(sqlite_tb_faktura[0]), {nullFix.c_str()});
         },
         [this](const wxArrayString& conditions) { return anyRowWhere("faktura", conditions); },
         m_db, [this](kwIdValues totals) { keepCheckedTotals("faktura", std::move(totals)); }});
}

bool DbModel::checkTableZavpoh() {
    if (!modelActive()) return true;
    return checkDocumentTable(
        *this, ZAVPOH,
        {[this](const wxString& sql) { return executeChanges(sql); },
         [this](const std::string& nullFix) {
             return rebuildTable("zavpoh", sqlite_tb_zavpoh, columnDefinitions(sqlite_tb_zavpoh[0]),
                                 {nullFix.c_str()});
         },
         [this](const wxArrayString& conditions) { return anyRowWhere("zavpoh", conditions); },
         m_db, [this](kwIdValues totals) { keepCheckedTotals("zavpoh", std::move(totals)); }});
}
