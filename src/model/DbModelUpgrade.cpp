// DbModel: the upgrade ladder that brings an older firm file to the current
// schema, and the run of every table check at open.
#include "model/DbModel.h"

#include "kwSettings.h"
#include "kwutils.h"
#include "model/kwSavepoint.h"
#include "model/schema/SchemaTables.h"

#include <wx/log.h>

namespace {

// "1.20" counts as 1.20.0; the number is major*1000 + minor*10 + patch.
int versionNumber(const wxString& verze) {
    wxString text = verze;
    if (kwutils::pocetZnaku(text, '.') == 1) text += ".0";
    return kwutils::versionToInt(text);
}

} // namespace

bool DbModel::checkDb() {
    if (!modelActive()) return false;
    // The repairs of one open are committed together; a check that fails
    // with an error leaves the file as it was before the open, and so does
    // a repair the file would not take.
    m_writeFailed = false;
    kwSavepoint savepoint(m_db);
    upgradeSchema();
    runTableChecks();
    if (m_writeFailed) return false;
    savepoint.commit();
    return true;
}

bool DbModel::createIfMissing(const wxString& table, const char** definition) {
    if (m_db.TableExists(table)) return true;
    return createDatabaseTable(definition, false);
}

bool DbModel::recreateIfPresent(const wxString& table, const char** definition) {
    if (m_db.TableExists(table) && !tryExecuteUpdate("DROP TABLE " + table)) return false;
    return createDatabaseTable(definition, false);
}

bool DbModel::addColumn(const wxString& table, const wxString& column, const wxString& declaration,
                        std::initializer_list<const char*> backfills) {
    // Only a column that is really missing is added and back-filled: values
    // already in a file that claims an older version are kept.
    if (!m_db.TableExists(table) || hasTableColumn(table, column)) return true;
    bool ok =
        tryExecuteUpdate("ALTER TABLE " + table + " ADD COLUMN " + column + " " + declaration);
    for (const char* backfill : backfills)
        ok = ok && tryExecuteUpdate(backfill);
    return ok;
}

bool DbModel::upgradeStep(const char* verze, const std::function<bool()>& work) {
    kwSavepoint savepoint(m_db);
    if (!work()) {
        wxLogDebug("Aktualizace databaze na verzi %s selhala", verze);
        return false;
    }
    if (!tryExecuteUpdate(wxString::Format("UPDATE version SET verze='%s'", verze))) return false;
    savepoint.commit();
    return true;
}

void DbModel::upgradeSchema() {
    if (!m_db.TableExists("version")) createDatabaseTable(sqlite_tb_version, false);

    wxString stored;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT verze FROM version");
    const bool hasRow = rs.NextRow();
    if (hasRow) stored = rs.GetString(0, wxEmptyString);
    rs.Finalize();
    const int version = versionNumber(stored);
    // A file without a readable version is taken as current: running every
    // step over current data would overwrite it. A missing row comes back
    // with the version check.
    if (version == 0) {
        if (hasRow)
            tryExecuteUpdate(wxString::Format("UPDATE version SET verze='%s'", SCHEMA_VERSION));
        return;
    }

    struct Step {
        int below;
        const char* verze;
        std::function<bool()> work;
    };
    const std::vector<Step> steps = {
        {1200, "1.20",
         [this] {
             bool ok = createIfMissing("smtp", sqlite_tb_smtp) &&
                       createIfMissing("odeslany", sqlite_tb_odeslany) &&
                       createIfMissing("priznani", sqlite_tb_priznani) &&
                       createIfMissing("dphdruh", sqlite_tb_dphdruh) &&
                       createIfMissing("ulozene", sqlite_tb_ulozene) &&
                       recreateIfPresent("dphsazba", sqlite_tb_dphsazba);
             for (const char* doc : {"faktura", "zavpoh"}) {
                 wxString t(doc);
                 ok = ok &&
                      addColumn(t, "dppd", "TEXT",
                                {t == "faktura" ? "UPDATE faktura SET dppd=duzp"
                                                : "UPDATE zavpoh SET dppd=duzp"}) &&
                      addColumn(t, "dphdruhid", "INTEGER") && addColumn(t, "kurz", "REAL") &&
                      addColumn(t, "pausal", "INTEGER",
                                {t == "faktura" ? "UPDATE faktura SET pausal=0"
                                                : "UPDATE zavpoh SET pausal=0"});
             }
             return ok && addColumn("firma", "pausal", "INTEGER", {"UPDATE firma SET pausal=0"}) &&
                    addColumn("denik", "pausal", "INTEGER", {"UPDATE denik SET pausal=0"});
         }},
        {1300, "1.30",
         [this] {
             bool ok = true;
             if (m_db.TableExists("denik") && hasTableColumn("denik", "castka") &&
                 hasTableColumn("denik", "castkacizi")) {
                 // Entries from before foreign currencies carry their amount only in castka.
                 ok = tryExecuteUpdate("UPDATE denik SET castkacizi=castka WHERE castkacizi IS "
                                       "NULL OR abs(castkacizi) <= 1e-12");
             }
             ok = ok && createIfMissing("sklad", sqlite_tb_sklad);
             if (ok && m_db.TableExists("rada")) {
                 static const char* const series[][2] = {
                     {"ZB", "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES "
                            "('ZB','Zásoba','ZB',6,1)"},
                     {"PR", "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES "
                            "('PR','Příjemka','PR',6,1)"},
                     {"VY", "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES "
                            "('VY','Výdejka','VY',6,1)"},
                     {"IV", "INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES "
                            "('IV','Inventura','IV',6,1)"},
                 };
                 for (const auto& s : series) {
                     if (!hasTableId("rada", "id", wxString(s[0])))
                         ok = ok && tryExecuteUpdate(wxString::FromUTF8(s[1]));
                 }
             }
             ok = ok && createIfMissing("zasoba", sqlite_tb_zasoba) &&
                  addColumn("fapolozka", "zasobaid", "INTEGER") &&
                  createIfMissing("inventura", sqlite_tb_inventura) &&
                  createIfMissing("ivpolozka", sqlite_tb_ivpolozka) &&
                  createIfMissing("pohybzasob", sqlite_tb_pohybzasob) &&
                  addColumn("kurz", "jednotny", "INTEGER", {"UPDATE kurz SET jednotny=0"});
             if (ok && m_db.TableExists("mena") &&
                 (!hasTableColumn("mena", "od") || !hasTableColumn("mena", "do")))
                 ok = recreateIfPresent("mena", sqlite_tb_mena);
             return ok && recreateIfPresent("dphdruh", sqlite_tb_dphdruh);
         }},
        {1400, "1.40.0",
         [this] {
             return addColumn("kontakt", "jmeno", "TEXT", {"UPDATE kontakt SET jmeno=nazev"}) &&
                    createIfMissing("ridic", sqlite_tb_ridic) &&
                    createIfMissing("phm", sqlite_tb_phm) &&
                    createIfMissing("cenaphm", sqlite_tb_cenaphm) &&
                    createIfMissing("druhvozidla", sqlite_tb_druhvozidla) &&
                    createIfMissing("nahradakm", sqlite_tb_nahradakm) &&
                    createIfMissing("vozidlo", sqlite_tb_vozidlo) &&
                    createIfMissing("jizda", sqlite_tb_jizda);
         }},
        {1401, "1.40.1", [] { return true; }},
        {1402, "1.40.2", [this] { return recreateIfPresent("dphdruh", sqlite_tb_dphdruh); }},
        {1403, "1.40.3",
         [this] {
             return addColumn("fapolozka", "zaokrouhleni", "INTEGER",
                              {"UPDATE fapolozka SET zaokrouhleni=0"});
         }},
        {1404, "1.40.4", [] { return true; }},
        {1405, "1.40.5", [] { return true; }},
        {1406, "1.40.6",
         [this] {
             return createIfMissing("bankovniustav", sqlite_tb_bankovniustav) &&
                    upgradeBankAccounts();
         }},
        {1407, "1.40.7", [this] { return recreateIfPresent("cenaphm", sqlite_tb_cenaphm); }},
        {1408, "1.40.8", [] { return true; }},
        {1409, "1.40.9", [] { return true; }},
        {1410, "1.40.10", [] { return true; }},
        {1411, "1.40.11", [] { return true; }},
        {1412, "1.40.12", [] { return true; }},
        {1413, "1.40.13", [] { return true; }},
    };

    for (const Step& step : steps) {
        if (version >= step.below) continue;
        // A step that failed leaves the file at the last good version; the
        // next open tries again, and the table checks below repair what they can.
        if (!upgradeStep(step.verze, step.work)) break;
    }
}

// Every bank account gets its IBAN from its bank code and account number and
// the BIC that the bank-code register lists for its code.
bool DbModel::upgradeBankAccounts() {
    if (!m_db.TableExists("banka")) return true;
    bool ok = addColumn("banka", "iban", "TEXT") && addColumn("banka", "bic", "TEXT");
    if (!ok) return false;
    wxArrayString columns = tableColumns("banka");
    if (hasString(columns, "id") && hasString(columns, "cislouctu") &&
        hasString(columns, "kodbanky")) {
        wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT id,cislouctu,kodbanky FROM banka");
        wxSQLite3Statement st = m_db.PrepareStatement("UPDATE banka SET iban=? WHERE id=?");
        while (rs.NextRow()) {
            st.Bind(1,
                    kwutils::iban(rs.GetString(2, wxEmptyString), rs.GetString(1, wxEmptyString)));
            st.Bind(2, rs.GetInt64(0));
            st.ExecuteUpdate();
            st.Reset();
        }
        rs.Finalize();
    }
    if (hasString(columns, "id") && hasString(columns, "kodbanky")) {
        wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT id,kodbanky FROM banka");
        wxSQLite3Statement st = m_db.PrepareStatement("UPDATE banka SET bic=? WHERE id=?");
        while (rs.NextRow()) {
            st.Bind(1, bicByKod(rs.GetString(1, wxEmptyString)));
            st.Bind(2, rs.GetInt64(0));
            st.ExecuteUpdate();
            st.Reset();
        }
        rs.Finalize();
    }
    return true;
}

void DbModel::runTableChecks() {
    m_checkNotes.Clear();
    // The documents' totals are shared by the checks of one open only.
    m_checkedFaktury = CheckedTotals();
    m_checkedZavpoh = CheckedTotals();

    struct Check {
        bool (DbModel::*run)();
        const char* title; // appended to the report when the check repaired its table
    };
    static const Check checks[] = {
        {&DbModel::checkTableVersion, nullptr},
        {&DbModel::checkTableAdresa, "Adresy\n"},
        {&DbModel::checkTableKontakt, "Odběratelé a dodavatelé\n"},
        {&DbModel::checkTableFirma, "Firma\n"},
        {&DbModel::checkTableObdobi, "Období\n"},
        {&DbModel::checkTableDphsazba, nullptr},
        {&DbModel::checkTableDphdruh, nullptr},
        {&DbModel::checkTableMena, nullptr},
        {&DbModel::checkTableKurz, nullptr},
        {&DbModel::checkTablePokladna, "Pokladny\n"},
        {&DbModel::checkTableBankovniustav, nullptr},
        {&DbModel::checkTableBanka, "Bankovní účty\n"},
        {&DbModel::checkTableDeniksloupec, nullptr},
        {&DbModel::checkTablePredkontace, "Předkontace\n"},
        {&DbModel::checkTableDenik, "Peněžní deník\n"},
        {&DbModel::checkTableRada, nullptr},
        {&DbModel::checkTableFatyp, nullptr},
        {&DbModel::checkTableFauhrada, "Typy úhrad faktur, závazků a pohledávek\n"},
        {&DbModel::checkTableFaktura, "Faktury\n"},
        {&DbModel::checkTableZavpoh, "Závazky a pohledávky\n"},
        {&DbModel::checkTableSklad, "Sklady\n"},
        {&DbModel::checkTableZasoba, "Zásoby\n"},
        {&DbModel::checkTableFapolozka, "Položky faktur, závazků a pohledávek\n"},
        {&DbModel::checkTableUhrada, "Úhrady faktur, závazků a pohledávek\n"},
        {&DbModel::checkTableOdpiskupina, nullptr},
        {&DbModel::checkTableMajetek, "Majetek\n"},
        {&DbModel::checkTableOdpis, "Odpisy majetku\n"},
        {&DbModel::checkTableSettings, "Nastavení\n"},
        {&DbModel::checkTableSmtp, "SMTP\n"},
        {&DbModel::checkTableOdeslany, "Odeslané faktury\n"},
        {&DbModel::checkTablePriznani, "Nastavení plátce\n"},
        {&DbModel::checkTableUlozene, "Uložená přiznání\n"},
        {&DbModel::checkTableInventura, "Inventury\n"},
        {&DbModel::checkTableIvpolozka, "Položky inventur\n"},
        {&DbModel::checkTablePohybzasob, "Pohyb zásob\n"},
        {&DbModel::checkTableRidic, "Řidiči\n"},
        {&DbModel::checkTablePhm, "Pohonné hmoty\n"},
        {&DbModel::checkTableCenaphm, "Cena pohonných hmot\n"},
        {&DbModel::checkTableDruhVozidla, "Druh vozidel\n"},
        {&DbModel::checkTableNahradakm, "Náhrada za km\n"},
        {&DbModel::checkTableVozidlo, "Vozidla\n"},
        {&DbModel::checkTableJizda, "Jízdy\n"},
    };

    bool repaired = false;
    wxString report = wxString::FromUTF8(
        "Struktura databáze byla poškozená.\nByla obnovena, ale data mohou obsahovat chyby:\n");
    for (const Check& check : checks) {
        if ((this->*check.run)()) continue;
        repaired = true;
        if (check.title) report += wxString::FromUTF8(check.title);
    }
    m_checkedFaktury = CheckedTotals();
    m_checkedZavpoh = CheckedTotals();
    // After the checks: a table they rebuilt has lost its indexes.
    createIndexes();
    for (const wxString& note : m_checkNotes) {
        repaired = true;
        report += note + "\n";
    }
    // A repair that could not be written repaired nothing.
    if (repaired && !m_writeFailed) fireMsg(report);
}
