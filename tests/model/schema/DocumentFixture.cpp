/*
 * Gives the document tests their set-up and raw-file helpers. SetUp leaves a closed 2026 firm, so
 * a test first writes rows or damages tables through exec, insert, the add helpers and
 * recreateWithout, each on a connection of its own, then calls open() to run the model's open and
 * collect what it posted. insert merges the overrides into the default column/literal pairs, keeps
 * only the columns the table has, and builds one INSERT. report() builds the message that open()
 * is expected to return for given repair lines.
 */
#include "model/schema/DocumentFixture.h"

// report() puts this text in front of the repair lines, so each expected message begins with it.
const wxString DocumentFixture::REPORT_HEADER =
    wxS("Struktura databáze byla poškozená.\nByla obnovena, ale data mohou obsahovat chyby:\n");

void DocumentFixture::SetUp() {
    ModelTest::SetUp();
    // The firm's year matches the 2026 dates and obdobirok values that the helpers write.
    createFirm(2026);
    // The file is left closed, so that each test writes its rows on a raw connection before
    // calling open().
    model->closeDatabase();
}

void DocumentFixture::exec(const std::vector<wxString>& statements) {
    wxSQLite3Database db;
    db.Open(dbPath());
    for (const wxString& sql : statements)
        db.ExecuteUpdate(sql);
    db.Close();
}

wxString DocumentFixture::rawRows(const wxString& sql) { return rawRows(sql, dbPath()); }

// Each value is read as text, and NULL becomes "NULL". For example, two rows (1, NULL) and (2,
// 'a') give "1|NULL;2|a". A query with no rows gives an empty string.
wxString DocumentFixture::rawRows(const wxString& sql, const wxString& path) {
    wxSQLite3Database db;
    db.Open(path);
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    wxString rows;
    while (rs.NextRow()) {
        if (!rows.IsEmpty()) rows += ";";
        for (int i = 0; i < rs.GetColumnCount(); ++i) {
            if (i > 0) rows += "|";
            rows += rs.IsNull(i) ? wxString("NULL") : rs.GetAsString(i);
        }
    }
    rs.Finalize();
    db.Close();
    return rows;
}

// Values are SQL literals, with quotes already included by the caller, such as "'2026001'". Each
// override replaces every pair with the same column name, and an override for a column not yet
// listed is appended. For example, the defaults {id,1},{cislo,'A'} with set {cislo,'B'},{extra,2}
// give cislo 'B' and add extra. If the table has no column extra, it is then left out.
void DocumentFixture::insert(const wxString& table, Values values, const Values& set) {
    for (const auto& change : set) {
        bool found = false;
        for (auto& value : values)
            if (value.first == change.first) {
                value.second = change.second;
                found = true;
            }
        if (!found) values.push_back(change);
    }
    wxString columns;
    wxString literals;
    const wxString present = rawRows("SELECT name FROM pragma_table_info('" + table + "')");
    wxArrayString names = wxSplit(present, ';');
    for (const auto& value : values) {
        if (names.Index(value.first) == wxNOT_FOUND) continue;
        if (!columns.IsEmpty()) {
            columns += ",";
            literals += ",";
        }
        columns += value.first;
        literals += value.second;
    }
    exec({"INSERT INTO " + table + " (" + columns + ") VALUES (" + literals + ")"});
}

namespace {

// These columns are shared by faktura and zavpoh. Text values are wrapped in quotes here, so cislo
// is passed bare.
DocumentFixture::Values documentValues(int id, const wxString& cislo) {
    return {{"id", wxString::Format("%d", id)},
            {"protistranaid", "0"},
            {"popis", wxS("'Služby'")},
            {"celkem", "0"},
            {"cislo", "'" + cislo + "'"},
            {"vs", "'2026001'"},
            {"ss", "''"},
            {"ks", "''"},
            {"typid", "1"},
            {"uhradaid", "2"},
            {"pokladnaid", "NULL"},
            {"bankaid", "1"},
            {"menaid", "1"},
            {"predkontaceid", "1"},
            {"obdobirok", "2026"},
            {"platce", "1"},
            {"vystaveni", "'2026-03-01'"},
            {"duzp", "'2026-03-02'"},
            {"dppd", "'2026-03-03'"},
            {"splatnost", "'2026-03-15'"},
            {"dphdruhid", "1"},
            {"kurz", "1"},
            {"pausal", "0"}};
}

} // namespace

void DocumentFixture::addFaktura(int id, const wxString& cislo, const Values& set) {
    Values values = documentValues(id, cislo);
    // vydana is appended before insert applies the overrides, so a test's set can still change it.
    values.push_back({"vydana", "1"});
    insert("faktura", values, set);
}

void DocumentFixture::addZavPoh(int id, const wxString& cislo, bool zavazek, const Values& set) {
    Values values = documentValues(id, cislo);
    values.push_back({"zavazek", zavazek ? "1" : "0"});
    insert("zavpoh", values, set);
}

void DocumentFixture::addDenik(int id, double castkacizi) {
    // FromCDouble always writes the C-locale decimal point, so the literal stays valid SQL
    // whatever the locale. castka and castkacizi get the same amount.
    const wxString amount = wxString::FromCDouble(castkacizi);
    insert("denik",
           {{"id", wxString::Format("%d", id)},
            {"datum", "'2026-03-10'"},
            {"cislo", wxString::Format("'BV%04d'", id)},
            {"popis", wxS("'Úhrada'")},
            {"castka", amount},
            {"castkacizi", amount},
            {"kurz", "1"},
            {"reference", "''"},
            {"pausal", "0"},
            {"menaid", "1"},
            {"predkontaceid", "1"},
            {"pokladnaid", "NULL"},
            {"bankaid", "1"},
            {"vypis", "1"},
            {"protistranaid", "0"},
            {"obdobirok", "2026"}},
           {});
}

// fakturaid and zavpohid are passed as literals, so a caller can pass "NULL" for the side the line
// does not belong to.
void DocumentFixture::addLine(int id, const wxString& fakturaid, const wxString& zavpohid,
                              double pocet, double cenamj, const Values& set) {
    insert("fapolozka",
           {{"id", wxString::Format("%d", id)},
            {"popis", wxS("'Práce'")},
            {"mj", "'hod'"},
            {"pocet", wxString::FromCDouble(pocet)},
            {"cenamj", wxString::FromCDouble(cenamj)},
            {"sazbaid", "35"},
            {"dph", "0"},
            {"celkem", wxString::FromCDouble(pocet * cenamj)},
            {"bezdph", "0"},
            {"fakturaid", fakturaid},
            {"zavpohid", zavpohid},
            {"zasobaid", "NULL"},
            {"zaokrouhleni", "0"}},
           set);
}

void DocumentFixture::addUhrada(int id, double castka, int denikid, const wxString& fakturaid,
                                const wxString& zavpohid, const Values& set) {
    insert("uhrada",
           {{"id", wxString::Format("%d", id)},
            {"castka", wxString::FromCDouble(castka)},
            {"denikid", wxString::Format("%d", denikid)},
            {"fakturaid", fakturaid},
            {"zavpohid", zavpohid},
            {"obdobirok", "2026"}},
           set);
}

// definition[0] holds the CREATE TABLE text. head is the part before the first '(', and body is
// the part between that '(' and the last ')'. The body is split on commas. Column items whose
// first word equals the column are dropped. FOREIGN KEY items are kept only when keys is set and
// the key is not on that column. For example, removing b from "CREATE TABLE t (a INTEGER, b TEXT
// NOT NULL)" gives "CREATE TABLE t (a INTEGER)". The table comes back empty.
void DocumentFixture::recreateWithout(const char** definition, const wxString& column, bool keys,
                                      bool notNull) {
    const wxString create = wxString::FromUTF8(definition[0]);
    const wxString head = create.BeforeFirst('(');
    const wxString body = create.AfterFirst('(').BeforeLast(')');
    wxString columns;
    wxString clauses;
    for (const wxString& part : wxSplit(body, ',')) {
        wxString item = part.Strip(wxString::both);
        if (!notNull) item.Replace(" NOT NULL", "");
        if (item.StartsWith("FOREIGN KEY")) {
            if (keys && !item.StartsWith("FOREIGN KEY(" + column + ")")) clauses += ", " + item;
        } else if (item.BeforeFirst(' ') != column) {
            columns += (columns.IsEmpty() ? "" : ", ") + item;
        }
    }
    // Stripping "CREATE" and "TABLE" from the head leaves the table name for the DROP.
    exec({"DROP TABLE " + head.AfterFirst(' ').AfterFirst(' ').Strip(wxString::both),
          head + "(" + columns + clauses + ")"});
}

// The sink is cleared so that only this open's messages are returned. Copies are removed so that a
// test checking for a copy sees only one made by this open. The file is closed again so that later
// raw reads and writes use their own connections.
std::vector<wxString> DocumentFixture::open() {
    sink->clear();
    removeCopies();
    EXPECT_TRUE(model->openDatabase());
    model->closeDatabase();
    return sink->messages();
}

std::vector<wxString> DocumentFixture::report(const wxString& lines) {
    // When there are no repair lines, no message is expected. Otherwise one message is expected:
    // the header followed by the lines.
    if (lines.IsEmpty()) return {};
    return {REPORT_HEADER + lines};
}
