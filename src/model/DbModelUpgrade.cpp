// DbModel: the upgrade ladder that brings an older firm file to the current
// schema, and the run of every table check at open.
#include "model/DbModel.h"

#include "kwSettings.h"
#include "kwutils.h"
#include "model/kwSavepoint.h"
#include "model/schema/SchemaTables.h"

#include <wx/log.h>

#include <algorithm>

namespace {

// "1.20" counts as 1.20.0; the number is major*1000 + minor*10 + patch.
int versionNumber(const wxString& verze) {
    wxString text = verze;
    if (kwutils::pocetZnaku(text, '.') == 1) text += ".0";
    return kwutils::versionToInt(text);
}

// The numbers of a version text "a.b.c..." as digit strings without leading zeros; empty for
// a text of any other form.
std::vector<wxString> versionParts(const wxString& verze) {
    std::vector<wxString> parts;
    for (wxString part : wxSplit(verze, '.', '\0')) {
        if (part.empty() || !std::all_of(part.begin(), part.end(),
                                         [](wxUniChar c) { return c >= '0' && c <= '9'; }))
            return {};
        while (part.length() > 1 && part[0] == '0')
            part.Remove(0, 1);
        parts.push_back(part);
    }
    return parts;
}

// Compares two versions number by number, a missing number counting as 0; the numbers may
// be longer than any integer.
bool isNewerVersion(const wxString& verze, const wxString& than) {
    const std::vector<wxString> a = versionParts(verze);
    const std::vector<wxString> b = versionParts(than);
    if (a.empty() || b.empty()) return false;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const wxString x = i < a.size() ? a[i] : wxString("0");
        const wxString y = i < b.size() ? b[i] : wxString("0");
        if (x.length() != y.length()) return x.length() > y.length();
        if (x != y) return x > y;
    }
    return false;
}

// Thrown by the first change of the open's checks that needs the copy aside before it.
struct CopyAsideNeeded {};

// The model is inside checkDb for the life of the object.
class Checking {
public:
    explicit Checking(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Checking() { m_flag = false; }
    Checking(const Checking&) = delete;
    Checking& operator=(const Checking&) = delete;

private:
    bool& m_flag;
};

// The names in Czech quotes, one after another.
wxString joinedNames(const wxArrayString& names) {
    wxString joined;
    for (const wxString& name : names)
        joined << (joined.empty() ? "" : ", ") << wxS("„") << name << wxS("“");
    return joined;
}

// Joins the parts of a message for the user with an empty line between them.
void appendPart(wxString& message, const wxString& part) {
    if (part.empty()) return;
    if (!message.empty()) message << (message.EndsWith("\n") ? "\n" : "\n\n");
    message << part;
}

} // namespace

bool DbModel::checkDb() {
    if (!modelActive()) return false;
    m_checkRefusal.clear();
    // The first change that drops, makes anew or rewrites a table stops the checks: what
    // they did is undone, the file, as it was, is copied aside and they start again.
    bool copied = false;
    for (;;) {
        try {
            Checking checking(m_checking);
            return runChecks(copied);
        } catch (const CopyAsideNeeded&) {
            if (!makeCopyAside()) return false;
            copied = true;
        }
    }
}

bool DbModel::runChecks(bool copied) {
    // The repairs of one open are committed together; a check that fails
    // with an error leaves the file as it was before the open, and so does
    // a repair the file would not take or one that would lose rows.
    m_writeFailed = false;
    kwSavepoint savepoint(m_db);
    // Before anything writes a table that one of them would act on.
    const wxArrayString triggers = dropForeignTriggers();
    upgradeSchema();
    const wxString report = runTableChecks();
    if (m_writeFailed || !m_checkRefusal.empty()) return false;
    savepoint.commit();

    wxString message;
    for (const wxString& note : m_openNotes)
        appendPart(message, note);
    m_openNotes.Clear();
    appendPart(message, report);
    if (!triggers.IsEmpty())
        appendPart(message,
                   wxString::Format(wxS("Soubor firmy obsahoval spouště (triggery), které do "
                                        "něj program nevložil: %s.\nMohly nepozorovaně měnit "
                                        "nebo mazat data, a proto byly odstraněny."),
                                    joinedNames(triggers)));
    if (copied)
        appendPart(message, wxString::Format(wxS("Před opravou byla uložena kopie původního "
                                                 "souboru:\n%s"),
                                             m_copyAside));
    if (!message.empty()) fireMsg(message);
    return true;
}

void DbModel::needCopyAside() {
    if (m_checking && m_copyAside.empty()) throw CopyAsideNeeded();
}

bool DbModel::makeCopyAside() {
    const wxString path = databasePath();
    const wxString copy = kwutils::datedFreePath(path);
    if (copy.empty() || !m_db.copyTo(copy)) {
        m_checkRefusal = wxString::Format(wxS("Soubor %s potřebuje opravu, ale jeho kopii se "
                                              "před ní nepodařilo uložit.\nSoubor zůstal beze "
                                              "změny."),
                                          path);
        return false;
    }
    m_copyAside = copy;
    return true;
}

wxArrayString DbModel::dropForeignTriggers() {
    // The schema makes no trigger: every one in a firm file came from elsewhere, and it
    // would run unseen at each write of its table, the checks' own included.
    wxArrayString names;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery("SELECT name FROM sqlite_master WHERE type='trigger' ORDER BY name");
    while (rs.NextRow())
        names.Add(rs.GetString(0));
    rs.Finalize();
    if (names.IsEmpty()) return names;
    needCopyAside();
    for (const wxString& name : names) {
        // One that stays would run during the repairs and after them: the file is refused.
        if (!tryExecuteUpdate("DROP TRIGGER " + quotedName(name)) && m_checkRefusal.empty())
            m_checkRefusal = wxString::Format(wxS("Soubor %s obsahuje spouště (triggery), které "
                                                  "program nevložil a nedokáže odstranit.\n"
                                                  "Soubor zůstal beze změny."),
                                              databasePath());
    }
    return names;
}

bool DbModel::newerSchema(wxString& verze) {
    if (!m_db.TableExists("version") || !hasTableColumn("version", "verze")) return false;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT verze FROM version");
    while (rs.NextRow()) {
        const wxString stored = rs.GetString(0, wxEmptyString);
        if (isNewerVersion(stored, wxString::FromUTF8(SCHEMA_VERSION))) {
            verze = stored;
            return true;
        }
    }
    return false;
}

bool DbModel::createIfMissing(const wxString& table, const char** definition) {
    if (m_db.TableExists(table)) return true;
    return createDatabaseTable(definition, false);
}

bool DbModel::recreateIfPresent(const wxString& table, const char** definition) {
    if (m_db.TableExists(table)) {
        if (countRows(table) > 0) needCopyAside();
        if (!tryExecuteUpdate("DROP TABLE " + table)) return false;
    }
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

wxString DbModel::runTableChecks() {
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
    return repaired && !m_writeFailed ? report : wxString();
}
