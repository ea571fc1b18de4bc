// Document lines (fapolozka) and payments (uhrada): each table's definition
// and its check, which also keeps the money of the documents consistent: the
// lines' VAT, the documents' totals and the payments against both.
#include "model/DbModel.h"

#include "kwClock.h"
#include "kwutils.h"
#include "model/kwSqliteConnection.h"
#include "model/schema/SchemaTables.h"
#include "model/schema/kwRowChecks.h"

#include <sqlite3.h>

#include <wx/log.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>
#include <algorithm>

const char* sqlite_tb_fapolozka[] = {
    "CREATE TABLE fapolozka (id INTEGER PRIMARY KEY AUTOINCREMENT, popis TEXT, mj TEXT, pocet "
    "REAL, cenamj REAL, sazbaid INTEGER, dph REAL, celkem REAL, bezdph INTEGER, fakturaid "
    "INTEGER, zavpohid INTEGER, zasobaid INTEGER, zaokrouhleni INTEGER, "
    "FOREIGN KEY(fakturaid) REFERENCES faktura(id) ON UPDATE CASCADE ON DELETE CASCADE, "
    "FOREIGN KEY(zavpohid) REFERENCES zavpoh(id) ON UPDATE CASCADE ON DELETE CASCADE, "
    "FOREIGN KEY(sazbaid) REFERENCES dphsazba(id) ON UPDATE CASCADE ON DELETE CASCADE, "
    "FOREIGN KEY(zasobaid) REFERENCES zasoba(id) ON UPDATE CASCADE ON DELETE SET NULL)",
    nullptr,
};

const char* sqlite_tb_uhrada[] = {
    "CREATE TABLE uhrada (id INTEGER PRIMARY KEY AUTOINCREMENT, castka REAL, denikid INTEGER NOT "
    "NULL, fakturaid INTEGER, zavpohid INTEGER, obdobirok INTEGER NOT NULL, "
    "FOREIGN KEY(denikid) REFERENCES denik(id) ON UPDATE CASCADE ON DELETE CASCADE, "
    "FOREIGN KEY(fakturaid) REFERENCES faktura(id) ON UPDATE CASCADE ON DELETE CASCADE, "
    "FOREIGN KEY(zavpohid) REFERENCES zavpoh(id) ON UPDATE CASCADE ON DELETE CASCADE, "
    "FOREIGN KEY(obdobirok) REFERENCES obdobi(rok) ON UPDATE CASCADE ON DELETE CASCADE)",
    nullptr,
};

namespace {

const char* const FAPOLOZKA_KEYS[] = {
    "fakturaid|faktura|id|CASCADE|CASCADE",
    "zavpohid|zavpoh|id|CASCADE|CASCADE",
    "sazbaid|dphsazba|id|CASCADE|CASCADE",
    "zasobaid|zasoba|id|CASCADE|SET NULL",
};

const char* const UHRADA_KEYS[] = {
    "denikid|denik|id|CASCADE|CASCADE",
    "fakturaid|faktura|id|CASCADE|CASCADE",
    "zavpohid|zavpoh|id|CASCADE|CASCADE",
    "obdobirok|obdobi|rok|CASCADE|CASCADE",
};

// A finding list of one kind names at most this many rows, then counts the rest.
const int NOTES_PER_KIND = 20;

template <size_t N> bool lacksKey(const wxArrayString& keys, const char* const (&expected)[N]) {
    for (const char* key : expected)
        if (!hasString(keys, key)) return true;
    return false;
}

// Each line's VAT and total computed from its quantity, unit price, rate and
// document. A line takes its receivable/liability's values over its invoice's;
// a line of no document counts as a non-payer's. The VAT date is the duzp of
// the output side and the dppd of the input side. A price including VAT gave
// its VAT through a coefficient rounded to four places until 31 March 2019
// and exactly after; a document without a readable VAT date falls under the
// rule in force now. Only lines whose total is off are written.
const char* const LINE_RECOMPUTATION =
    "WITH doc AS (SELECT l.id AS id, coalesce(l.pocet,0) AS q, coalesce(l.cenamj,0) AS c, "
    "coalesce(l.bezdph,0)<>0 AS bez, "
    "coalesce((SELECT CAST(sazba AS INTEGER) FROM dphsazba WHERE id=l.sazbaid),0) AS s, "
    "CASE WHEN z.id IS NOT NULL THEN coalesce(z.platce,0)<>0 "
    "WHEN f.id IS NOT NULL THEN coalesce(f.platce,0)<>0 ELSE 0 END AS payer, "
    "CASE WHEN z.id IS NOT NULL THEN (CASE WHEN coalesce(z.zavazek,0)<>0 THEN z.dppd "
    "ELSE z.duzp END) "
    "WHEN f.id IS NOT NULL THEN (CASE WHEN coalesce(f.vydana,0)<>0 THEN f.duzp "
    "ELSE f.dppd END) END AS vatdate "
    "FROM fapolozka l LEFT JOIN faktura f ON f.id=l.fakturaid "
    "LEFT JOIN zavpoh z ON z.id=l.zavpohid), "
    "vat AS (SELECT id, q, c, payer, bez, "
    "CASE WHEN NOT payer THEN 0 "
    "WHEN bez THEN (q*c)*(s/100.0) "
    "WHEN date(vatdate)<='2019-03-31' THEN (q*c)*round(s*1.0/(100+s)*10000)/10000 "
    "ELSE (q*c)*(s*1.0/(100+s)) END AS dph FROM doc), "
    "calc AS (SELECT id, q, c, dph, "
    "CASE WHEN payer AND bez THEN dph+c*q ELSE c*q END AS celkem FROM vat) "
    "UPDATE fapolozka SET pocet=calc.q, cenamj=calc.c, dph=calc.dph, celkem=calc.celkem "
    "FROM calc WHERE fapolozka.id=calc.id AND (fapolozka.celkem IS NULL OR NOT %s)";

// The stored total of each document of the table (NULL as 0), by id.
using Totals = kwIdValues;
using IdValues = kwIdValues;

// Sums by document, with room for the ids of the documents read.
Totals sumsFor(const Totals& documents) { return Totals(documents.denseRoom()); }

// The keys of a table (rates, stock items, periods).
IdValues storedKeys(kwSqliteConnection& db, const char* keyColumn, const char* table) {
    return kwReadIdValues(db,
                          wxString::Format("SELECT %s, 0 FROM %s", keyColumn, table).utf8_str());
}

// The checks read the stored values of each row once and judge them as their SQL
// conditions do (kwRowCheck), so that no condition costs a look-up per row in SQLite;
// grouping by a value and joining the parent's id counts only an integer value.
using kwRowCheck::isSet;
using kwRowCheck::namesNoKey;

// What one row's reference to a document tells: it names a document that does not exist
// ("coalesce(x,0)<>0 AND pointsNowhere"), or which document its amount counts for.
struct Reference {
    bool nowhere = false;
    bool counts = false;
    long long id = 0;
};

Reference readReference(const kwSqliteRows& rs, int column, const Totals& documents) {
    Reference r;
    switch (rs.type(column)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        r.counts = true;
        r.id = rs.integer(column);
        r.nowhere = r.id != 0 && !documents.count(r.id);
        break;
    default:
        r.nowhere = isSet(rs, column) && namesNoKey(rs, column, documents);
        break;
    }
    return r;
}

bool sameAmount(double a, double b) { return kwutils::isSameDouble(a, b, 1e-12, 1e-8); }

// Sets every document that has lines to the sum of its lines.
wxString documentTotals(const char* document, const char* lineColumn) {
    return wxString::Format("UPDATE %s SET celkem=s.total FROM (SELECT %s AS docid, "
                            "total(celkem) AS total FROM fapolozka WHERE %s IS NOT NULL GROUP BY "
                            "%s) AS s WHERE %s.id=s.docid AND NOT ",
                            document, lineColumn, lineColumn, lineColumn, document) +
           sqlSameAmount(wxString::Format("coalesce(%s.celkem,0)", document), "s.total");
}

} // namespace

bool DbModel::checkTableFapolozka() {
    if (!modelActive()) return true;
    // A new or emptied line table leaves the documents their totals: the
    // totals are re-summed only from lines that exist.
    if (!m_db.TableExists("fapolozka")) {
        createDatabaseTable(sqlite_tb_fapolozka, false);
        return false;
    }
    const wxArrayString columns = tableColumns("fapolozka");
    if (!hasString(columns, "id")) {
        remakeTable("fapolozka", sqlite_tb_fapolozka);
        return false;
    }
    bool ok = true;
    bool rebuild = false;
    // A line gaining celkem keeps its quantity, price and VAT; its total is
    // computed below, since the check then recomputes every line.
    static const AddedColumn added[] = {
        {"popis", "ALTER TABLE fapolozka ADD COLUMN popis TEXT", "", false},
        {"mj", "ALTER TABLE fapolozka ADD COLUMN mj TEXT", "", false},
        {"pocet", "ALTER TABLE fapolozka ADD COLUMN pocet REAL", "UPDATE fapolozka SET pocet=0",
         false},
        {"cenamj", "ALTER TABLE fapolozka ADD COLUMN cenamj REAL", "UPDATE fapolozka SET cenamj=0",
         false},
        {"dph", "ALTER TABLE fapolozka ADD COLUMN dph REAL", "UPDATE fapolozka SET dph=0", false},
        {"celkem", "ALTER TABLE fapolozka ADD COLUMN celkem REAL", "", false},
        {"bezdph", "ALTER TABLE fapolozka ADD COLUMN bezdph INTEGER",
         "UPDATE fapolozka SET bezdph=0", false},
        {"sazbaid", "ALTER TABLE fapolozka ADD COLUMN sazbaid INTEGER",
         "UPDATE fapolozka SET sazbaid=0", true},
        {"fakturaid", "ALTER TABLE fapolozka ADD COLUMN fakturaid INTEGER", "", true},
        {"zavpohid", "ALTER TABLE fapolozka ADD COLUMN zavpohid INTEGER", "", true},
        {"zasobaid", "ALTER TABLE fapolozka ADD COLUMN zasobaid INTEGER", "", true},
        {"zaokrouhleni", "ALTER TABLE fapolozka ADD COLUMN zaokrouhleni INTEGER",
         "UPDATE fapolozka SET zaokrouhleni=0", false},
    };
    if (addMissingColumns(columns, added, rebuild)) ok = false;
    if (lacksKey(tableKeys("fapolozka"), FAPOLOZKA_KEYS)) {
        rebuild = true;
        ok = false;
    }
    if (rebuild)
        rebuildTable("fapolozka", sqlite_tb_fapolozka, columnDefinitions(sqlite_tb_fapolozka[0]),
                     {});

    const wxString badRate = pointsNowhere("sazbaid", "dphsazba", "id");
    const wxString noInvoice =
        "coalesce(fakturaid,0)<>0 AND " + pointsNowhere("fakturaid", "faktura", "id");
    const wxString noZavPoh =
        "coalesce(zavpohid,0)<>0 AND " + pointsNowhere("zavpohid", "zavpoh", "id");
    const wxString noItem =
        "coalesce(zasobaid,0)<>0 AND " + pointsNowhere("zasobaid", "zasoba", "id");

    // One read of the lines tells whether any needs a repair and sums them per document:
    // the references to documents are looked up among the documents read once, and the
    // documents whose totals differ from their lines' sums are re-summed only when some do.
    const Totals& faktury = checkedTotals("faktura");
    const Totals& zavpoh = checkedTotals("zavpoh");
    const IdValues rates = storedKeys(m_db, "id", "dphsazba");
    const IdValues items = storedKeys(m_db, "id", "zasoba");
    Totals fakturaLines = sumsFor(faktury);
    Totals zavpohLines = sumsFor(zavpoh);
    bool damaged = false;
    {
        kwSqliteRows rs(
            m_db,
            "SELECT sazbaid, zasobaid, fakturaid, zavpohid, coalesce(celkem,0) FROM fapolozka");
        while (!damaged && rs.next()) {
            const Reference faktura = readReference(rs, 2, faktury);
            const Reference zp = readReference(rs, 3, zavpoh);
            damaged = namesNoKey(rs, 0, rates) || (isSet(rs, 1) && namesNoKey(rs, 1, items)) ||
                      faktura.nowhere || zp.nowhere;
            const double celkem = rs.real(4);
            if (faktura.counts) fakturaLines[faktura.id] += celkem;
            if (zp.counts) zavpohLines[zp.id] += celkem;
        }
    }
    if (damaged) {
        auto repair = [&](const wxString& sql) {
            if (executeChanges(sql) != 0) ok = false;
        };
        // Rate 0 is the 0 % seed row.
        repair("UPDATE fapolozka SET sazbaid=0 WHERE " + badRate);
        repair("DELETE FROM fapolozka WHERE " + noInvoice);
        repair("DELETE FROM fapolozka WHERE " + noZavPoh);
        executeChanges("UPDATE fapolozka SET zasobaid=NULL WHERE " + noItem);
    }
    // After a repair the sums are those of the lines as they were: every document is
    // then re-summed.
    auto differs = [&](const Totals& sums, const Totals& documents) {
        if (damaged) return true;
        bool any = false;
        sums.forEach([&](long long id, double sum) {
            const double* stored = documents.find(id);
            if (stored && !sameAmount(*stored, sum)) any = true;
        });
        return any;
    };

    // Lines are recomputed only on an open that repaired the table; document
    // totals follow the lines at every open. Neither is reported.
    const wxString steps[] = {
        ok ? wxString()
           : wxString::Format(LINE_RECOMPUTATION, sqlSameAmount("fapolozka.celkem", "calc.celkem")),
        !ok || differs(fakturaLines, faktury) ? documentTotals("faktura", "fakturaid") : wxString(),
        !ok || differs(zavpohLines, zavpoh) ? documentTotals("zavpoh", "zavpohid") : wxString(),
    };
    for (const wxString& sql : steps) {
        if (sql.IsEmpty()) continue;
        try {
            m_db.ExecuteUpdate(sql);
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v checkTableFapolozka: %s", e.GetMessage());
        }
    }
    return ok;
}

bool DbModel::checkTableUhrada() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("uhrada")) {
        createDatabaseTable(sqlite_tb_uhrada, false);
        return false;
    }
    const wxArrayString columns = tableColumns("uhrada");
    bool ok = true;
    bool rebuild = false;

    if (!hasString(columns, "castka")) {
        tryExecuteUpdate("ALTER TABLE uhrada ADD COLUMN castka REAL");
        if (hasString(columns, "denikid"))
            tryExecuteUpdate("UPDATE uhrada SET castka=(SELECT castkacizi FROM denik WHERE "
                             "denik.id=uhrada.denikid)");
        ok = false;
    }

    // Payments are cash and bank records: a table that lacks a column keeps
    // its rows and gains the column. Only an empty table is simply re-created.
    const char* const identity[] = {"id", "denikid", "fakturaid", "zavpohid", "obdobirok"};
    bool incomplete = false;
    for (const char* name : identity)
        if (!hasString(columns, name)) incomplete = true;
    if (incomplete && countRows("uhrada") == 0) {
        recreateTable("uhrada", sqlite_tb_uhrada);
        return false;
    }
    if (incomplete) {
        if (!hasString(columns, "denikid")) {
            // Which journal entry records each payment cannot be restored.
            addCheckNote(wxS("Úhrady faktur, závazků a pohledávek nemají vazbu na peněžní "
                             "deník; tabulka zůstala beze změny"));
            return false;
        }
        if (!hasString(columns, "id")) {
            tryExecuteUpdate("ALTER TABLE uhrada ADD COLUMN id INTEGER");
            tryExecuteUpdate("UPDATE uhrada SET id=rowid");
        }
        for (const char* name : {"fakturaid", "zavpohid", "obdobirok"})
            if (!hasString(columns, name))
                tryExecuteUpdate(
                    wxString::Format("ALTER TABLE uhrada ADD COLUMN %s INTEGER", name));
        rebuild = true;
        ok = false;
    }
    if (lacksKey(tableKeys("uhrada"), UHRADA_KEYS)) {
        rebuild = true;
        ok = false;
    }
    if (rebuild) {
        // A payment without its year belongs to the year of its journal entry.
        // One without its journal entry has no such value: the copy then
        // refuses it and the table stays as it is, reported again at each open.
        const std::string yearFix =
            wxString::Format("UPDATE uhrada SET obdobirok=coalesce((SELECT obdobirok FROM denik "
                             "WHERE denik.id=uhrada.denikid),%d) WHERE obdobirok IS NULL",
                             kwClock::today().GetYear())
                .ToStdString();
        rebuildTable("uhrada", sqlite_tb_uhrada, columnDefinitions(sqlite_tb_uhrada[0]),
                     {yearFix.c_str()});
    }

    // Payments that do not fit their journal entry or their document are
    // never deleted at open: they are named for the user to settle.
    using Describe = std::function<wxString(wxSQLite3ResultSet&)>;
    auto note = [&](const wxString& sql, const Describe& describe) {
        wxSQLite3ResultSet rs = m_db.ExecuteQuery(sql);
        int found = 0;
        while (rs.NextRow())
            if (++found <= NOTES_PER_KIND) addCheckNote(describe(rs));
        rs.Finalize();
        if (found > NOTES_PER_KIND)
            addCheckNote(wxString::Format(wxS("… a dalších případů: %d"), found - NOTES_PER_KIND));
        if (found > 0) ok = false;
    };
    // Rows of payments: the payment's id, the number of its document (empty
    // when the document is gone) and its year.
    const wxString payments =
        "SELECT u.id, coalesce(f.cislo,z.cislo,''), u.obdobirok FROM uhrada u LEFT JOIN faktura f "
        "ON f.id=u.fakturaid LEFT JOIN zavpoh z ON z.id=u.zavpohid ";
    auto payment = [](wxSQLite3ResultSet& rs) {
        const wxString cislo = rs.GetString(1);
        return cislo.IsEmpty()
                   ? wxString::Format(wxS("Úhrada č. %d"), rs.GetInt(0))
                   : wxString::Format(wxS("Úhrada č. %d dokladu %s"), rs.GetInt(0), cislo);
    };
    // One read of the payments tells whether any of them needs a note and sums them per
    // document; the references to documents are looked up among the documents read once,
    // and the overpaid documents are named only when the sums show some.
    const Totals& faktury = checkedTotals("faktura");
    const Totals& zavpoh = checkedTotals("zavpoh");
    const IdValues years = storedKeys(m_db, "rok", "obdobi");
    Totals fakturaPaid = sumsFor(faktury);
    Totals zavpohPaid = sumsFor(zavpoh);
    bool misfit = false;
    {
        // The journal entry each payment's denikid names, as pointsNowhere reads it.
        kwSqliteRows rs(
            m_db,
            "SELECT u.denikid, u.fakturaid, u.zavpohid, u.obdobirok, coalesce(u.castka,0), d.id, "
            "coalesce(d.castkacizi,0) FROM uhrada u LEFT JOIN denik d "
            "ON d.id=CAST(coalesce(u.denikid,0) AS INTEGER)");
        while (rs.next()) {
            const Reference faktura = readReference(rs, 1, faktury);
            const Reference zp = readReference(rs, 2, zavpoh);
            const bool noEntry = rs.isNull(5);
            // The amount is compared with the entry that denikid names as it is stored.
            const bool otherAmount =
                !noEntry && rs.type(0) == SQLITE_INTEGER && !sameAmount(rs.real(4), rs.real(6));
            if (noEntry || otherAmount || namesNoKey(rs, 3, years) || faktura.nowhere || zp.nowhere)
                misfit = true;
            // Payments count for the documents they name by an id of 1 or more.
            const double castka = rs.real(4);
            if (faktura.counts && faktura.id >= 1) fakturaPaid[faktura.id] += castka;
            if (zp.counts && zp.id >= 1) zavpohPaid[zp.id] += castka;
        }
    }
    if (misfit) {
        note(payments + "WHERE " + pointsNowhere("u.denikid", "denik", "id") + " ORDER BY u.id",
             [&](wxSQLite3ResultSet& rs) {
                 return payment(rs) + wxS(": chybí její zápis v peněžním deníku");
             });
        note(payments + "WHERE coalesce(u.fakturaid,0)<>0 AND " +
                 pointsNowhere("u.fakturaid", "faktura", "id") + " ORDER BY u.id",
             [&](wxSQLite3ResultSet& rs) {
                 return payment(rs) + wxS(": hrazená faktura neexistuje");
             });
        note(payments + "WHERE coalesce(u.zavpohid,0)<>0 AND " +
                 pointsNowhere("u.zavpohid", "zavpoh", "id") + " ORDER BY u.id",
             [&](wxSQLite3ResultSet& rs) {
                 return payment(rs) + wxS(": hrazený závazek či pohledávka neexistuje");
             });
        note(payments + "WHERE " + pointsNowhere("u.obdobirok", "obdobi", "rok") + " ORDER BY u.id",
             [&](wxSQLite3ResultSet& rs) {
                 if (rs.IsNull(2)) return payment(rs) + wxS(": chybí účetní období");
                 return payment(rs) +
                        wxString::Format(wxS(": účetní období %d neexistuje"), rs.GetInt(2));
             });
        note(payments + "JOIN denik d ON d.id=u.denikid WHERE NOT " +
                 sqlSameAmount("coalesce(u.castka,0)", "coalesce(d.castkacizi,0)") +
                 " ORDER BY u.id",
             [&](wxSQLite3ResultSet& rs) {
                 return payment(rs) + wxS(": částka se liší od zápisu v peněžním deníku");
             });
    }
    auto anyOverpaid = [](const Totals& paid, const Totals& documents) {
        bool any = false;
        paid.forEach([&](long long id, double sum) {
            const double* stored = documents.find(id);
            if (stored && sum > *stored && !sameAmount(sum, *stored)) any = true;
        });
        return any;
    };
    const wxString overpaid = wxS(": úhrady převyšují částku dokladu");
    if (anyOverpaid(fakturaPaid, faktury))
        note("SELECT f.cislo FROM faktura f JOIN (SELECT fakturaid AS docid, total(castka) AS paid "
             "FROM uhrada WHERE fakturaid>=1 GROUP BY fakturaid) p ON p.docid=f.id "
             "WHERE p.paid>coalesce(f.celkem,0) AND NOT " +
                 sqlSameAmount("p.paid", "coalesce(f.celkem,0)") + " ORDER BY f.id",
             [&](wxSQLite3ResultSet& rs) { return wxS("Faktura ") + rs.GetString(0) + overpaid; });
    if (anyOverpaid(zavpohPaid, zavpoh))
        note("SELECT z.cislo, coalesce(z.zavazek,0) FROM zavpoh z JOIN (SELECT zavpohid AS docid, "
             "total(castka) AS paid FROM uhrada WHERE zavpohid>=1 GROUP BY zavpohid) p ON "
             "p.docid=z.id "
             "WHERE p.paid>coalesce(z.celkem,0) AND NOT " +
                 sqlSameAmount("p.paid", "coalesce(z.celkem,0)") + " ORDER BY z.id",
             [&](wxSQLite3ResultSet& rs) {
                 return (rs.GetInt(1) != 0 ? wxS("Závazek ") : wxS("Pohledávka ")) +
                        rs.GetString(0) + overpaid;
             });
    return ok;
}
