/*
 * Runs each list's query straight on a wxSQLite3 connection, with no model in between, as the
 * floor the benches set the program's lists against. A type string drives the readers: its
 * character at position c picks GetInt, GetDouble or GetString for column c, so it needs one
 * character per column read. bareRead only sums what it reads, bareLoad keeps every row in memory,
 * and bareTablesScan reads two columns of each table. BARE_LISTS holds each list's query, built
 * from the macros below, and bareList finds one by name.
 */
#include "BareLists.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace bench {

double bareRead(wxSQLite3Database& db, const char* sql, const char* types) {
    double sum = 0;
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    // Columns are counted from the type string, not from the result, so only its first n columns
    // are read.
    const int n = static_cast<int>(strlen(types));
    while (rs.NextRow()) {
        for (int c = 0; c < n; ++c) {
            switch (types[c]) {
            case 'i':
                sum += rs.GetInt(c, 0);
                break;
            case 'd':
                sum += rs.GetDouble(c, 0.0);
                break;
            default:
                // Any character other than 'i' or 'd' reads the column as text and adds its
                // length, so the text's contents take part in the sum.
                sum += rs.GetString(c, wxEmptyString).length();
                break;
            }
        }
    }
    rs.Finalize();
    return sum;
}

size_t bareLoad(wxSQLite3Database& db, const char* sql, const char* types) {
    // Both kinds of number are held as doubles and texts apart, as two arrays per row.
    struct Row {
        std::vector<double> numbers;
        std::vector<wxString> texts;
    };
    std::vector<Row> rows;
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    const int n = static_cast<int>(strlen(types));
    // Only 's' counts as text here, while the switch sends every other letter to the texts, so the
    // reserves are sizes ahead, not limits; "isssdddsiiiiiiii" gives 4 texts and 12 numbers a row.
    const size_t texts = std::count(types, types + n, 's');
    while (rs.NextRow()) {
        Row row;
        row.numbers.reserve(n - texts);
        row.texts.reserve(texts);
        for (int c = 0; c < n; ++c) {
            switch (types[c]) {
            case 'i':
                row.numbers.push_back(rs.GetInt(c, 0));
                break;
            case 'd':
                row.numbers.push_back(rs.GetDouble(c, 0.0));
                break;
            default:
                row.texts.push_back(rs.GetString(c, wxEmptyString));
                break;
            }
        }
        rows.push_back(std::move(row));
    }
    rs.Finalize();
    // The rows are freed on return, so the time of a call includes giving them back.
    return rows.size();
}

double bareTablesScan(wxSQLite3Database& db) {
    double sum = 0;
    for (const char* sql :
         {"SELECT id, castka, castkacizi, predkontaceid FROM denik",
          "SELECT id, celkem, dphdruhid FROM faktura", "SELECT id, celkem, dphdruhid FROM zavpoh",
          "SELECT id, celkem, dph, fakturaid FROM fapolozka",
          "SELECT id, castka, denikid FROM uhrada", "SELECT id, adresaid FROM kontakt",
          "SELECT id, pocet, celkem FROM zasoba",
          "SELECT id, pocet, cenamj, zasobaid FROM pohybzasob", "SELECT id, cena FROM majetek",
          "SELECT id, odpis FROM odpis", "SELECT id, endkm FROM jizda"}) {
        // Each table reads column 0 as int and column 1 as double; further selected columns, such
        // as castkacizi in the first query, are not read.
        wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
        while (rs.NextRow())
            sum += rs.GetInt(0) + rs.GetDouble(1);
        rs.Finalize();
    }
    return sum;
}

// Ends in a space after the year's condition, so each use appends its ORDER BY or AND directly.
#define DENIK_COLUMNS                                                                              \
    "SELECT id,datum,cislo,popis,castka,castkacizi,kurz,reference,menaid,predkontaceid,"           \
    "pokladnaid,bankaid,vypis,protistranaid,obdobirok,pausal FROM denik WHERE obdobirok=2026 "
// The argument names both the joined register table and the entry's column: "banka" gives JOIN
// banka r ON r.id=d.bankaid.
#define DENIKVIEW(register)                                                                        \
    "SELECT d.id,d.datum,d.cislo,d.popis,d.castka,p.prijem,r.zkratka,d.vypis FROM denik d JOIN "   \
    "predkontace p ON p.id=d.predkontaceid JOIN " register " r ON r.id=d." register "id "          \
                                                                                    "WHERE "       \
                                                                                    "d.obdobirok=" \
                                                                                    "2026"
// which is pasted after f.vydana as the comparison, "=1" or "<>1"; invoices without payments get 0
// paid through the LEFT JOIN and coalesce.
#define FAKTURYVIEW(which)                                                                         \
    "SELECT f.id,f.cislo,f.popis,k.jmeno,f.celkem,f.vystaveni,f.splatnost,f.platce,f.typid,"       \
    "coalesce(u.uhrazeno,0) FROM faktura f JOIN kontakt k ON k.id=f.protistranaid LEFT JOIN "      \
    "(SELECT fakturaid,total(castka) AS uhrazeno FROM uhrada GROUP BY fakturaid) u ON "            \
    "u.fakturaid=f.id WHERE f.vydana" which " AND f.obdobirok=2026"
#define ZAVPOHVIEW(which)                                                                          \
    "SELECT z.id,z.cislo,z.popis,k.nazev,z.celkem,z.vystaveni,z.splatnost,coalesce(u.uhrazeno,0) " \
    "FROM zavpoh z JOIN kontakt k ON k.id=z.protistranaid LEFT JOIN (SELECT zavpohid,"             \
    "total(castka) AS uhrazeno FROM uhrada GROUP BY zavpohid) u ON u.zavpohid=z.id WHERE "         \
    "z.zavazek" which " AND z.obdobirok=2026"

// Each types string has one letter per selected column, such as 8 for denikview's "isssdisi"; the
// all-null entry ends the table for bareList.
const BareList BARE_LISTS[] = {
    {"list denik", DENIK_COLUMNS "ORDER BY datum", "isssdddsiiiiiiii"},
    {"list denikPokladna",
     DENIK_COLUMNS "AND pokladnaid IN (SELECT id FROM pokladna) ORDER BY datum",
     "isssdddsiiiiiiii"},
    {"list denikBanka", DENIK_COLUMNS "AND bankaid IN (SELECT id FROM banka) ORDER BY datum",
     "isssdddsiiiiiiii"},
    {"list denikview", DENIKVIEW("banka") " UNION ALL " DENIKVIEW("pokladna"), "isssdisi"},
    {"list denikviewPokladna", DENIKVIEW("pokladna"), "isssdisi"},
    {"list denikviewBanka", DENIKVIEW("banka"), "isssdisi"},
    {"list vystaveneview", FAKTURYVIEW("=1"), "isssdssiid"},
    {"list prijateview", FAKTURYVIEW("<>1"), "isssdssiid"},
    {"list pohledavkyview", ZAVPOHVIEW("<>1"), "isssdssd"},
    {"list zavazkyview", ZAVPOHVIEW("=1"), "isssdssd"},
    {"list zasobyview",
     "SELECT z.id,z.cislo,z.nazev,z.pocet,z.celkem,s.nazev FROM zasoba z JOIN sklad s ON "
     "z.skladid=s.id",
     "issdds"},
    {"list majetekview",
     "SELECT m.id,m.cislo,m.nazev,m.porizen,m.vyrazen,m.cena,CASE WHEN m.odpis IN (0,3) THEN 0 "
     "ELSE m.cena-coalesce(o.suma,0) END,m.typ,m.odpis FROM majetek m LEFT JOIN (SELECT "
     "majetekid,total(odpis) AS suma FROM odpis WHERE rok<=2026 GROUP BY majetekid) o ON "
     "o.majetekid=m.id WHERE CAST(strftime('%Y',m.porizen) AS INTEGER)<=2026",
     "isssiddii"},
    {"list jizdyview",
     "SELECT j.id,j.startcas,j.endcas,j.endkm-j.startkm,j.cesta,j.ucel,v.jmeno||' '||v.rz,"
     "r.jmeno,v.soukrome FROM jizda j JOIN vozidlo v ON v.id=j.vozidloid JOIN ridic r ON "
     "r.id=j.ridicid WHERE CAST(strftime('%Y',j.endcas) AS INTEGER)=2026",
     "ississssi"},
    {nullptr, nullptr, nullptr},
};

// Searches in order by exact name up to the null-named end; an unknown name prints to stderr and
// exits with status 5, so a caller never gets a missing list back.
const BareList& bareList(const std::string& name) {
    for (const BareList* list = BARE_LISTS; list->name; ++list)
        if (name == list->name) return *list;
    std::fprintf(stderr, "no bare list %s\n", name.c_str());
    std::exit(5);
}

} // namespace bench
