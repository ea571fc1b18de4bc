// DbModel: the VAT rates of each year, the VAT kinds that route a document into
// the filings, and the documents of a VAT period with their tax base and tax
// per rate in CZK, which the VAT return, the control statement, the EC sales
// list and the VAT document list add up.
#include "model/DbModel.h"

#include "model/kwSqlDate.h"

#include <wx/log.h>

#include <map>
#include <vector>

namespace {

// Rate id 0 is the 0 % rate of every year; lines without VAT refer to it.
const int SAZBA_NULOVA_ID = 0;
// Above any rate: the search for the lowest reduced rate starts here.
const int SAZBA_NAD_VSEMI = 100;
// The kinds whose VAT the firm declares itself on what it receives, as a condition on dphdruh.
const char* const DPH_PRIZNAVA_PRIJEMCE = "plneni=0 AND vydaj=1";

// Maps one dphsazba row in the constructor's order (id, percentage, year, basic flag); any nonzero
// zakladni counts as the basic rate.
DphSazba readDphSazba(wxSQLite3ResultSet& rs) {
    return DphSazba(rs.GetInt("id", 0), rs.GetInt("sazba", 0), rs.GetInt("rok", 0),
                    rs.GetInt("zakladni", 0) != 0);
}

// Maps every dphdruh column used by DphDruh. The validity bounds od and do go through kwSqlDate,
// and each flag column is true when nonzero.
DphDruh readDphDruh(wxSQLite3ResultSet& rs) {
    return DphDruh(rs.GetInt("id", 0), rs.GetString("zkratka", wxEmptyString),
                   rs.GetString("popis", wxEmptyString), rs.GetString("radky", wxEmptyString),
                   rs.GetInt("plneni", 0) != 0, rs.GetInt("vydaj", 0) != 0,
                   rs.GetInt("nabizet", 0) != 0, rs.GetString("kpp", wxEmptyString),
                   rs.GetInt("krp", 0), kwSqlDate(rs, "od"), kwSqlDate(rs, "do"),
                   rs.GetInt("kraceny", 0) != 0, rs.GetString("kh", wxEmptyString));
}

// Runs a fixed query with no parameters and keeps the rows in the order SQLite returns them. A
// query that matches nothing gives an empty array.
kwDphDruhArray readDphDruhy(wxSQLite3Database& db, const char* sql) {
    kwDphDruhArray druhy;
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    while (rs.NextRow())
        druhy.Add(readDphDruh(rs));
    rs.Finalize();
    return druhy;
}

// Collects the first column of each row as an int. The statement's parameters must already be
// bound.
wxArrayInt readIds(wxSQLite3Statement& st) {
    wxArrayInt ids;
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow())
        ids.Add(rs.GetInt(0, 0));
    rs.Finalize();
    return ids;
}

// The year whose rates stand for `rok`: the year itself when it has rates, else
// the latest earlier year that has some, so that years after the last seeded
// one keep their rates; `rok` itself when no year up to it has any.
int rokSazeb(wxSQLite3Database& db, int rok) {
    // A result of 0 means no year up to rok has rates. Example with rates stored for 2013 and
    // 2019: rok 2024 reads 2019, rok 2015 reads 2013, rok 2019 stays 2019, and rok 2010 falls back
    // to 2010, whose queries then find no rows.
    const int rokSRadky =
        db.ExecuteScalar(wxString::Format("SELECT max(rok) FROM dphsazba WHERE rok<=%d", rok));
    return rokSRadky != 0 ? rokSRadky : rok;
}

// The rates of the year standing for `rok`, highest first, without the 0 % entry.
kwDphSazbaArray sazbyRoku(wxSQLite3Database& db, int rok) {
    // The list is empty when the standing year has no rates. Callers append the 0 % entry
    // themselves.
    kwDphSazbaArray sazby;
    wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::Format(
        "SELECT * FROM dphsazba WHERE rok=%d ORDER BY sazba DESC", rokSazeb(db, rok)));
    while (rs.NextRow())
        sazby.Add(readDphSazba(rs));
    rs.Finalize();
    return sazby;
}

// The reduced rates of the year standing for `rok`.
std::vector<int> snizeneSazby(wxSQLite3Database& db, int rok) {
    // The list is unordered. prvniSnizenaSazba and druhaSnizenaSazba pick its highest and lowest
    // value.
    std::vector<int> sazby;
    wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::Format(
        "SELECT sazba FROM dphsazba WHERE rok=%d AND zakladni=0", rokSazeb(db, rok)));
    while (rs.NextRow())
        sazby.push_back(rs.GetInt(0, 0));
    rs.Finalize();
    return sazby;
}

// One of the two document tables as the VAT period sees it: documents of the
// input side (received invoices, liabilities) fall into the period of their
// dppd, those of the output side into that of their duzp.
struct DokladTable {
    // Name of the document table that the queries splice in.
    const char* table;
    // The column that tells the two sides apart: vydana for invoices, zavazek for receivables and
    // liabilities.
    const char* sideColumn;
    // Value of sideColumn that marks the input side; the output side is 1 minus it. A row whose
    // flag holds neither value, such as NULL, falls into no period.
    int inputSide;
    // The fapolozka column that links a line to a document of this table.
    const char* lineColumn;
    // Source label of an input-side document in DphDoklad; the next field is the label for the
    // output side.
    const char* zdrojInput;
    const char* zdrojOutput;
};

// A received invoice (vydana 0) is an input document, so it takes its period from dppd.
const DokladTable FAKTURY = {"faktura", "vydana", 0, "fakturaid", "FP", "FV"};
// A liability (zavazek 1) is an input document; a receivable (zavazek 0) is an output document.
const DokladTable ZAVPOHY = {"zavpoh", "zavazek", 1, "zavpohid", "ZA", "PO"};
const DokladTable* const DOKLAD_TABLES[] = {&FAKTURY, &ZAVPOHY};

// The period condition over parameters ?1 (first day) and ?2 (last day), both inclusive.
wxString periodCondition(const DokladTable& t) {
    // For FAKTURY this gives ((dppd BETWEEN ?1 AND ?2 AND vydana = 0) OR (duzp BETWEEN ?1 AND ?2
    // AND vydana = 1)). The ISO text dates compare correctly as strings.
    return wxString::Format("((dppd BETWEEN ?1 AND ?2 AND %s = %d) OR "
                            "(duzp BETWEEN ?1 AND ?2 AND %s = %d))",
                            t.sideColumn, t.inputSide, t.sideColumn, 1 - t.inputSide);
}

// Binds the period as ISO dates to ?1 and ?2. False for an invalid bound, which
// selects nothing.
bool bindPeriod(wxSQLite3Statement& st, const wxDateTime& from, const wxDateTime& to) {
    // Both ?1 and ?2 appear twice in periodCondition, but each numbered parameter is bound once.
    if (!from.IsValid() || !to.IsValid()) return false;
    st.Bind(1, from.FormatISODate());
    st.Bind(2, to.FormatISODate());
    return true;
}

// One document row read before any further query runs. rok comes from obdobirok, kontaktid from
// protistranaid, and input is whether the side flag equals the table's inputSide.
struct DokladRow {
    int id;
    int rok;
    double kurz;
    int kontaktid;
    wxString cislo;
    wxString popis;
    wxDateTime duzp;
    wxDateTime dppd;
    bool input;
    double celkem;
};

// One line's rate id, its total including tax, and its tax; the base is celkem minus dph.
struct LineSums {
    int sazbaid;
    double celkem;
    double dph;
};

std::vector<LineSums> readLines(wxSQLite3Database& db, const DokladTable& t, int id) {
    std::vector<LineSums> lines;
    wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::Format(
        "SELECT sazbaid,celkem,dph FROM fapolozka WHERE %s=%d ORDER BY id", t.lineColumn, id));
    while (rs.NextRow())
        lines.push_back({rs.GetInt(0, 0), rs.GetDouble(1, 0.0), rs.GetDouble(2, 0.0)});
    rs.Finalize();
    return lines;
}

// Base and tax in CZK per rate: every rate of the list gets its entry, with
// zero sums when no line uses it; a line at a rate id outside the list lands
// in none.
kwDphForDokladArray sumsPerRate(const kwDphSazbaArray& sazby, const std::vector<LineSums>& lines,
                                double kurz) {
    // Example with kurz 25 and two lines at the same rate id, 121 with tax 21 and 242 with tax 42:
    // base (100+200)*25 = 7500, tax 63*25 = 1575. Shares follow the order of sazby.
    kwDphForDokladArray shares;
    for (size_t i = 0; i < sazby.GetCount(); ++i) {
        double zaklad = 0.0;
        double dph = 0.0;
        for (const LineSums& line : lines) {
            if (line.sazbaid != sazby[i].id()) continue;
            zaklad += (line.celkem - line.dph) * kurz;
            dph += line.dph * kurz;
        }
        shares.Add(DphForDoklad(sazby[i].sazba(), sazby[i].zakladni(), zaklad, dph));
    }
    return shares;
}

// The control-statement sections of the kinds used by the period's documents,
// whatever their payer flag.
wxArrayString khOfPeriod(wxSQLite3Database& db, const wxDateTime& from, const wxDateTime& to) {
    // One entry per kind in use per table, so a kind used by both invoices and receivables or
    // liabilities appears twice.
    wxArrayString oddily;
    for (const DokladTable* t : DOKLAD_TABLES) {
        wxSQLite3Statement st = db.PrepareStatement(wxString::Format(
            "SELECT kh FROM dphdruh WHERE id IN (SELECT dphdruhid FROM %s WHERE %s)", t->table,
            periodCondition(*t)));
        // The bounds are the same in every pass, so invalid bounds end the first pass with an
        // empty list.
        if (!bindPeriod(st, from, to)) return oddily;
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        while (rs.NextRow())
            oddily.Add(rs.GetString(0, wxEmptyString));
        rs.Finalize();
    }
    return oddily;
}

} // namespace

// ---- VAT rates ---------------------------------------------------------------

kwDphSazbaArray DbModel::dphsazby() {
    // Current year's rates, highest first, then the 0 % entry with rok -1 so that lines without
    // VAT can pick it. A year without rates stays empty and gets no 0 % entry either.
    kwDphSazbaArray sazby;
    if (!modelActive()) return sazby;
    sazby = sazbyRoku(m_db, currentRok());
    if (!sazby.IsEmpty()) sazby.Add(DphSazba(SAZBA_NULOVA_ID, 0, -1, false));
    return sazby;
}

bool DbModel::hasDphSazba(int id) {
    if (!modelActive()) return false;
    // Looks the id up across every year, not just the current one.
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM dphsazba WHERE id=%d", id)) !=
           0;
}

int DbModel::getDphSazbaId(int sazba) {
    // 0 % maps to id 0 without any query. It does so even when no model is active.
    if (sazba == 0 || !modelActive()) return SAZBA_NULOVA_ID;
    // Looks the percentage up among the rates of the year standing for the current year, since
    // rate ids differ per year.
    return m_db.ExecuteScalar(wxString::Format("SELECT id FROM dphsazba WHERE sazba=%d AND rok=%d",
                                               sazba, rokSazeb(m_db, currentRok())));
}

int DbModel::zakladniSazba(int rok) {
    if (!modelActive()) return 0;
    // rok -1 means the current year. This is also the default used by prvniSnizenaSazba and
    // druhaSnizenaSazba.
    if (rok == -1) rok = currentRok();
    // Returns the percentage, not the rate id.
    return m_db.ExecuteScalar(wxString::Format(
        "SELECT sazba FROM dphsazba WHERE rok=%d AND zakladni=1", rokSazeb(m_db, rok)));
}

DphSazba DbModel::zakladniDphSazba() {
    if (!modelActive()) return DphSazba();
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT * FROM dphsazba WHERE rok=%d AND zakladni=1", rokSazeb(m_db, currentRok())));
    // Only the first row is read. A year without a basic rate yields a default DphSazba with id
    // -1, which is invalid.
    const DphSazba sazba = rs.NextRow() ? readDphSazba(rs) : DphSazba();
    rs.Finalize();
    return sazba;
}

int DbModel::prvniSnizenaSazba(int rok) {
    if (!modelActive()) return 0;
    if (rok == -1) rok = currentRok();
    // Example: reduced rates 15 and 10 give 15 here and 10 from druhaSnizenaSazba. With a single
    // reduced rate both return the same value, and with none both return 0.
    int nejvyssi = 0;
    for (int sazba : snizeneSazby(m_db, rok))
        if (sazba > nejvyssi) nejvyssi = sazba;
    return nejvyssi;
}

int DbModel::druhaSnizenaSazba(int rok) {
    if (!modelActive()) return 0;
    if (rok == -1) rok = currentRok();
    // The search starts at 100 so that the first real rate replaces it. If 100 is still there
    // afterwards, no reduced rate exists and the method returns 0.
    int nejnizsi = SAZBA_NAD_VSEMI;
    for (int sazba : snizeneSazby(m_db, rok))
        if (sazba < nejnizsi) nejnizsi = sazba;
    return nejnizsi == SAZBA_NAD_VSEMI ? 0 : nejnizsi;
}

// ---- VAT kinds ---------------------------------------------------------------

kwDphDruhArray DbModel::dphdruhy() {
    if (!modelActive()) return kwDphDruhArray();
    // Every kind of every validity period, with no order clause.
    return readDphDruhy(m_db, "SELECT * FROM dphdruh");
}

kwDphDruhArray DbModel::dphdruhyNabizenePrijem() {
    if (!modelActive()) return kwDphDruhArray();
    // Kinds offered for the income side: nabizet 1 and vydaj 0. The sibling below offers the
    // expense side.
    return readDphDruhy(m_db, "SELECT * FROM dphdruh WHERE nabizet=1 AND vydaj=0");
}

kwDphDruhArray DbModel::dphdruhyNabizeneVydaj() {
    if (!modelActive()) return kwDphDruhArray();
    return readDphDruhy(m_db, "SELECT * FROM dphdruh WHERE nabizet=1 AND vydaj=1");
}

DphDruh DbModel::getDphDruh(int id) {
    if (!modelActive()) return DphDruh();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM dphdruh WHERE id=%d", id));
    // A missing id yields a default DphDruh with id -1.
    const DphDruh druh = rs.NextRow() ? readDphDruh(rs) : DphDruh();
    rs.Finalize();
    return druh;
}

bool DbModel::hasDphDruh(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM dphdruh WHERE id=%d", id)) !=
           0;
}

bool DbModel::hasDphDruh(const wxString& zkratka) {
    if (!modelActive()) return false;
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT count(*) FROM dphdruh WHERE zkratka=?");
    st.Bind(1, zkratka);
    return st.ExecuteScalar() != 0;
}

int DbModel::getDphDruhIdByZkratka(const wxString& zkratka) {
    // -1 only when no model is active.
    if (!modelActive()) return -1;
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT id FROM dphdruh WHERE zkratka=?");
    st.Bind(1, zkratka);
    return st.ExecuteScalar();
}

bool DbModel::isDphDruhValidForDatum(const wxString& zkratka, const wxDateTime& datum) {
    if (!modelActive() || !datum.IsValid()) return false;
    // Both bounds are inclusive and ?2 is bound once for both comparisons. A kind whose od or do
    // is NULL never passes, because the comparison yields NULL.
    wxSQLite3Statement st = m_db.PrepareStatement(
        "SELECT count(*) FROM dphdruh WHERE zkratka=?1 AND od <= date(?2) AND do >= date(?2)");
    st.Bind(1, zkratka);
    st.Bind(2, datum.FormatISODate());
    return st.ExecuteScalar() != 0;
}

wxArrayString DbModel::getDphDruhKpp() {
    wxArrayString kody;
    if (!modelActive()) return kody;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery("SELECT DISTINCT IFNULL(kpp,0) FROM dphdruh ORDER BY kpp ASC");
    // SQLite reads the leading digits of a code ("1a" is 1): codes without any
    // stand for no subject of supply.
    while (rs.NextRow())
        if (rs.GetInt(0, 0) != 0) kody.Add(rs.GetString(0, wxEmptyString));
    rs.Finalize();
    return kody;
}

wxArrayString DbModel::getDphDruhRadky() {
    wxArrayString radky;
    if (!modelActive()) return radky;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery("SELECT DISTINCT radky FROM dphdruh ORDER BY radky ASC");
    while (rs.NextRow())
        radky.Add(rs.GetString(0, wxEmptyString));
    rs.Finalize();
    return radky;
}

wxArrayString DbModel::getDphDruhKh() {
    wxArrayString oddily;
    if (!modelActive()) return oddily;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        wxS("SELECT DISTINCT IFNULL(kh,'Nepoužito') FROM dphdruh ORDER BY kh ASC"));
    while (rs.NextRow())
        oddily.Add(rs.GetString(0, wxEmptyString));
    rs.Finalize();
    return oddily;
}

wxArrayInt DbModel::getDphDruhIdByRadek(const wxString& radek) {
    if (!modelActive()) return wxArrayInt();
    // Needs an exact match on the whole radky text, unlike the substring test in dphPlatiZakaznik.
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT id FROM dphdruh WHERE radky=?");
    st.Bind(1, radek);
    return readIds(st);
}

wxArrayInt DbModel::getDphDruhIdByRadek(const wxArrayString& radky) {
    wxArrayInt ids;
    // Concatenates in the order of radky and keeps duplicates. When no model is active each inner
    // call returns empty.
    for (const wxString& radek : radky)
        for (int id : getDphDruhIdByRadek(radek))
            ids.Add(id);
    return ids;
}

wxArrayInt DbModel::getDphDruhIdByKh(const wxString& kh) {
    if (!modelActive()) return wxArrayInt();
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT id FROM dphdruh WHERE kh=?");
    st.Bind(1, kh);
    return readIds(st);
}

bool DbModel::nabizetDphDruh(int id) {
    if (!modelActive()) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE dphdruh SET nabizet=CASE WHEN nabizet=1 THEN 0 ELSE 1 END WHERE id=?");
        st.Bind(1, id);
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("nabizetDphDruh: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::dphPlatiZakaznik(int dphdruhid) {
    if (!modelActive()) return false;
    // Matches any radky text that contains the characters 25 anywhere.
    return m_db.ExecuteScalar(wxString::Format(
               "SELECT count(*) FROM dphdruh WHERE id=%d AND radky LIKE '%%25%%'", dphdruhid)) != 0;
}

bool DbModel::dphPriznavaPrijemce(int dphdruhid) {
    if (!modelActive()) return false;
    try {
        // True for kinds with plneni 0 and vydaj 1. An SQL error counts as false.
        return m_db.ExecuteScalar(
                   wxString::Format("SELECT count(*) FROM dphdruh WHERE id=%d AND %s", dphdruhid,
                                    DPH_PRIZNAVA_PRIJEMCE)) != 0;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("dphPriznavaPrijemce: %s", e.GetMessage());
        return false;
    }
}

double DbModel::kUhrade(double celkem, double dph, int dphdruhid) {
    // Example: total 12100 with tax 2100 on a kind the firm declares itself gives 10000 to pay.
    // Any other kind pays the full total.
    return dphPriznavaPrijemce(dphdruhid) ? celkem - dph : celkem;
}

double DbModel::kUhrade(const Faktura& faktura) {
    // Takes the document's tax from dphFaktury, which is not stored on the record.
    return kUhrade(faktura.celkem(), dphFaktury(faktura.id()), faktura.dphdruhid());
}

double DbModel::kUhrade(const ZavPoh& zavpoh) {
    return kUhrade(zavpoh.celkem(), dphZavPoh(zavpoh.id()), zavpoh.dphdruhid());
}

// The SQL twin of kUhrade for select lists. alias names the document table and column the
// fapolozka column that links its lines. total() gives 0.0 for a document without lines.
wxString DbModel::kUhradeSql(const char* alias, const char* column) {
    // A NULL total reads as 0, as the records read it; a NULL kind is none.
    return wxString::Format("(coalesce(%s.celkem,0)-CASE WHEN %s.dphdruhid IN (SELECT id FROM "
                            "dphdruh WHERE %s) THEN (SELECT total(dph) FROM fapolozka WHERE "
                            "fapolozka.%s=%s.id) ELSE 0 END)",
                            alias, alias, DPH_PRIZNAVA_PRIJEMCE, column, alias);
}

bool DbModel::kracenyDphDruh(int dphdruhid) {
    if (!modelActive()) return false;
    // Reads the kind's kraceny value; any nonzero value counts as true.
    return m_db.ExecuteScalar(
               wxString::Format("SELECT kraceny FROM dphdruh WHERE id=%d", dphdruhid)) != 0;
}

// ---- VAT document sets -------------------------------------------------------

kwDphDokladArray DbModel::dokladyForDph(int dphdruhid, const wxDateTime& from, const wxDateTime& to,
                                        bool withDic) {
    kwDphDokladArray doklady;
    // Checking the bounds here keeps bindPeriod below from failing silently.
    if (!modelActive() || !from.IsValid() || !to.IsValid()) return doklady;
    const DphDruh druh = getDphDruh(dphdruhid);
    // The kind's krp travels on as text in every DphDoklad.
    const wxString krp = wxString::Format("%d", druh.krp());
    // Rates per document year, shared by both tables, so each year's rates are read once.
    std::map<int, kwDphSazbaArray> sazbyPodleRoku;

    for (const DokladTable* t : DOKLAD_TABLES) {
        wxSQLite3Statement st = m_db.PrepareStatement(wxString::Format(
            "SELECT * FROM %s WHERE dphdruhid=?3 AND %s", t->table, periodCondition(*t)));
        bindPeriod(st, from, to);
        // ?3 comes after the two period parameters.
        st.Bind(3, dphdruhid);
        // Read the whole set first: each document then asks for its partner,
        // its rates and its lines.
        std::vector<DokladRow> rows;
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        while (rs.NextRow())
            rows.push_back(
                {rs.GetInt("id", 0), rs.GetInt("obdobirok", 0), rs.GetDouble("kurz", 0.0),
                 rs.GetInt("protistranaid", 0), rs.GetString("cislo", wxEmptyString),
                 rs.GetString("popis", wxEmptyString), kwSqlDate(rs, "duzp"), kwSqlDate(rs, "dppd"),
                 rs.GetInt(t->sideColumn, 0) == t->inputSide, rs.GetDouble("celkem", 0.0)});
        rs.Finalize();

        for (const DokladRow& row : rows) {
            const wxString dic = kontaktDic(row.kontaktid);
            // With withDic set, documents whose partner has no DIC are left out.
            if (withDic && dic.IsEmpty()) continue;
            auto sazby = sazbyPodleRoku.find(row.rok);
            if (sazby == sazbyPodleRoku.end()) {
                kwDphSazbaArray list = sazbyRoku(m_db, row.rok);
                // The 0 % entry with id 0 collects the lines without VAT. The document's own year
                // chooses the rates, not the period.
                list.Add(DphSazba(SAZBA_NULOVA_ID, 0, -1, false));
                sazby = sazbyPodleRoku.emplace(row.rok, list).first;
            }
            const kwDphForDokladArray shares =
                sumsPerRate(sazby->second, readLines(m_db, *t, row.id), row.kurz);
            // Lines are converted with the document's kurz, so the shares are in CZK; celkem is
            // stored as read, unconverted.
            doklady.Add(DphDoklad(row.cislo, dic, row.duzp, row.dppd, row.popis,
                                  row.input ? t->zdrojInput : t->zdrojOutput, shares, row.celkem,
                                  druh.kpp(), krp, row.kontaktid));
        }
    }
    return doklady;
}

kwDphDokladArray DbModel::dokladyForDph(const wxArrayInt& dphdruhy, const wxDateTime& from,
                                        const wxDateTime& to, bool withDic) {
    kwDphDokladArray doklady;
    // Concatenates the sets in the order of dphdruhy. A document appears once for its single kind.
    for (int dphdruhid : dphdruhy) {
        const kwDphDokladArray druhu = dokladyForDph(dphdruhid, from, to, withDic);
        for (size_t i = 0; i < druhu.GetCount(); ++i)
            doklady.Add(druhu[i]);
    }
    return doklady;
}

bool DbModel::someDokladForDph(const wxDateTime& from, const wxDateTime& to) {
    if (!modelActive()) return false;
    for (const DokladTable* t : DOKLAD_TABLES) {
        wxSQLite3Statement st = m_db.PrepareStatement(wxString::Format(
            "SELECT count(*) FROM %s WHERE platce = 1 AND %s", t->table, periodCondition(*t)));
        if (!bindPeriod(st, from, to)) return false;
        if (st.ExecuteScalar() != 0) return true;
    }
    return false;
}

bool DbModel::someDokladForDph(int dphdruhid, const wxDateTime& from, const wxDateTime& to,
                               bool withDic) {
    if (!modelActive()) return false;
    for (const DokladTable* t : DOKLAD_TABLES) {
        wxSQLite3Statement st = m_db.PrepareStatement(wxString::Format(
            "SELECT protistranaid FROM %s WHERE platce = 1 AND dphdruhid = ?3 AND %s", t->table,
            periodCondition(*t)));
        if (!bindPeriod(st, from, to)) return false;
        st.Bind(3, dphdruhid);
        std::vector<int> partneri;
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        while (rs.NextRow())
            partneri.push_back(rs.GetInt(0, 0));
        rs.Finalize();
        // Without withDic any document suffices. With it, a partner holding a DIC is needed,
        // checked one partner at a time.
        if (!withDic && !partneri.empty()) return true;
        for (int kontaktid : partneri)
            if (hasKontaktDic(kontaktid)) return true;
    }
    return false;
}

bool DbModel::someDokladForDph(const wxArrayInt& dphdruhy, const wxDateTime& from,
                               const wxDateTime& to, bool withDic) {
    // Invalid bounds give false for every kind.
    for (int dphdruhid : dphdruhy)
        if (someDokladForDph(dphdruhid, from, to, withDic)) return true;
    return false;
}

bool DbModel::someDokladForDphSh(const wxDateTime& from, const wxDateTime& to) {
    // Supplies of goods and services to other member states and triangular trades.
    for (const char* radek : {"20", "21", "31"})
        if (someDokladForDph(getDphDruhIdByRadek(radek), from, to, true)) return true;
    return false;
}

bool DbModel::someDokladForDphKh(const wxDateTime& from, const wxDateTime& to) {
    if (!modelActive()) return false;
    // Sections that read as empty do not count.
    for (const wxString& kh : khOfPeriod(m_db, from, to))
        if (!kh.IsEmpty()) return true;
    return false;
}

bool DbModel::someDokladForDphKhA1(const wxDateTime& from, const wxDateTime& to) {
    if (!modelActive()) return false;
    // Needs an exact match on the section text A1.
    return khOfPeriod(m_db, from, to).Index("A1") != wxNOT_FOUND;
}

bool DbModel::isDphSazbySameForDoklad(const kwDphForDokladArray& first,
                                      const kwDphForDokladArray& second) {
    // Compares only the percentages, position by position, so the same rates in a different order
    // count as different. Bases and taxes are ignored.
    if (first.GetCount() != second.GetCount()) return false;
    for (size_t i = 0; i < first.GetCount(); ++i)
        if (first[i].sazba() != second[i].sazba()) return false;
    return true;
}
