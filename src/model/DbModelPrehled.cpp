// DbModel: the start page's overview of the current year, income and expenses
// of the journal and the four kinds of documents with what is paid and overdue.
#include "model/DbModel.h"

#include "kwutils.h"

#include "kwClock.h"
#include "kwSettings.h"

#include <cmath>
#include <map>

namespace {

// The year's income and expenses, all and the tax-relevant part, in one read of
// the journal. An entry counts by its pre-posting's journal column, found by its
// number (sloupec), which the pre-posting's deniksloupecid holds; entries without
// a pre-posting, or whose pre-posting or column row is missing, are not counted.
DbModel::DenikSoucty journalSums(wxSQLite3Database& db, bool active, int rok) {
    DbModel::DenikSoucty soucty;
    if (!active) return soucty;
    wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::Format(
        "SELECT sum(CASE WHEN s.prijem=1 THEN d.castka END),"
        "sum(CASE WHEN s.prijem=1 AND s.danovy=1 THEN d.castka END),"
        "sum(CASE WHEN s.prijem=0 THEN d.castka END),"
        "sum(CASE WHEN s.prijem=0 AND s.danovy=1 THEN d.castka END) FROM denik d "
        "INNER JOIN predkontace p ON p.id=d.predkontaceid INNER JOIN deniksloupec s ON "
        "s.sloupec=p.deniksloupecid WHERE d.obdobirok=%d",
        rok));
    if (rs.NextRow()) {
        soucty.prijmy = rs.GetDouble(0, 0.0);
        soucty.prijmyDanove = rs.GetDouble(1, 0.0);
        soucty.vydaje = rs.GetDouble(2, 0.0);
        soucty.vydajeDanove = rs.GetDouble(3, 0.0);
    }
    rs.Finalize();
    return soucty;
}

wxString journalBlock(bool prijem, double celkem, double danove) {
    wxString html = prijem ? wxS("<b>Příjmy:</b><br>") : wxS("<b>Výdaje:</b><br>");
    html += wxString::Format(wxS("Daňové: %s Kč<br>"), kwutils::czechAmount(danove));
    html += wxString::Format(wxS("Celkem: %s Kč<br>"), kwutils::czechAmount(celkem));
    html += "<br>";
    return html;
}

// Issued and received invoices, receivables and liabilities differ only in
// their table, the condition of their side and their texts.
struct DocumentBlock {
    const wchar_t* heading;
    const char* table;
    const char* side;
    const char* uhradaColumn;
    const wchar_t* countLine;
    const wchar_t* none;
};

const DocumentBlock VYDANE = {L"<b>Vydané faktury:</b><br>",
                              "faktura",
                              "vydana=1",
                              "fakturaid",
                              L"Vydáno faktur v %s: %d<br>",
                              L"Zatím nevydána žádná faktura<br><br>"};
const DocumentBlock PRIJATE = {L"<b>Přijaté faktury:</b><br>",
                               "faktura",
                               "vydana<>1",
                               "fakturaid",
                               L"Přijato faktur v %s: %d<br>",
                               L"Zatím nepřijata žádná faktura<br><br>"};
const DocumentBlock POHLEDAVKY = {L"<b>Pohledávky:</b><br>",
                                  "zavpoh",
                                  "zavazek<>1",
                                  "zavpohid",
                                  L"Pohledávky v %s: %d<br>",
                                  L"Zatím žádné pohledávky<br><br>"};
const DocumentBlock ZAVAZKY = {
    L"<b>Závazky:</b><br>",        "zavpoh", "zavazek=1", "zavpohid", L"Závazky v %s: %d<br>",
    L"Zatím žádné závazky<br><br>"};

// One currency's documents of the year (their count, what they ask and what is paid
// on them) and its documents of any year that are overdue.
struct Skupina {
    wxString kod;
    int pocet = 0;
    double celkem = 0.0;
    double uhrazeno = 0.0;
    int poSplatnosti = 0;
};

// The block's documents by currency, in currency order: those of the year, and those of
// any year due before the day and not paid in full (DbModel::isUhrazeno). What a document
// asks and whether it is paid follow what it owes (DbModel::kUhrade).
std::map<int, Skupina> skupiny(wxSQLite3Database& db, const DocumentBlock& block, int rok,
                               const wxDateTime& den) {
    wxSQLite3Statement st = db.PrepareStatement(wxString::Format(
        "SELECT d.obdobirok=%d,d.menaid,mena.kod,d.celkem,%s,(SELECT total(castka) FROM uhrada "
        "WHERE uhrada.%s=d.id),d.splatnost<? FROM %s d INNER JOIN mena ON mena.id=d.menaid "
        "WHERE d.%s AND (d.obdobirok=%d OR d.splatnost<?)",
        rok, DbModel::kUhradeSql("d", block.uhradaColumn), block.uhradaColumn, block.table,
        block.side, rok));
    st.Bind(1, den.FormatISODate());
    st.Bind(2, den.FormatISODate());
    std::map<int, Skupina> byMena;
    std::map<int, int> overdue;
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) {
        const int menaid = rs.GetInt(1, 0);
        const double celkem = rs.GetDouble(3, 0.0);
        const double kUhrade = rs.GetDouble(4, 0.0);
        const double uhrazeno = rs.GetDouble(5, 0.0);
        if (rs.GetInt(6, 0) != 0 && !DbModel::isUhrazeno(kUhrade, uhrazeno)) ++overdue[menaid];
        if (rs.GetInt(0, 0) == 0) continue;
        Skupina& s = byMena[menaid];
        s.kod = rs.GetString(2, wxEmptyString);
        ++s.pocet;
        s.celkem += DbModel::pozadovano(celkem, kUhrade, uhrazeno);
        s.uhrazeno += uhrazeno;
    }
    rs.Finalize();
    // Counted whatever this year's sums say: an overdue document of an earlier
    // year must show even when the current year's documents are all paid.
    for (auto& [menaid, s] : byMena)
        s.poSplatnosti = overdue[menaid];
    return byMena;
}

wxString documentBlock(wxSQLite3Database& db, bool active, const DocumentBlock& block, int rok) {
    wxString html(block.heading);
    if (!active) return html;

    wxDateTime den = kwSettings::instance()->datum();
    if (!den.IsValid()) den = kwClock::today();
    const std::map<int, Skupina> byMena = skupiny(db, block, rok, den);
    if (byMena.empty()) return html + wxString(block.none);

    for (const auto& [menaid, s] : byMena) {
        const wxString mena = menaid == 1 ? wxString(wxS("Kč")) : kwutils::escapeHtml(s.kod);
        html += wxString::Format(wxString(block.countLine), mena, s.pocet);
        html += wxString::Format("Za: %s %s<br>", kwutils::czechAmount(s.celkem), mena);
        html +=
            wxString::Format("Z toho uhrazeno: %s %s<br>", kwutils::czechAmount(s.uhrazeno), mena);
        if (s.poSplatnosti != 0)
            html += wxString::Format("Z toho po splatnosti: <font color=\"red\">%d</font><br>",
                                     s.poSplatnosti);
        html += "<br>";
    }
    return html;
}

} // namespace

DbModel::DenikSoucty DbModel::homepageDenikSoucty() {
    return journalSums(m_db, modelActive(), currentRok());
}

wxString DbModel::homepagePrijmy() {
    const DenikSoucty soucty = homepageDenikSoucty();
    return journalBlock(true, soucty.prijmy, soucty.prijmyDanove);
}

wxString DbModel::homepageVydaje() {
    const DenikSoucty soucty = homepageDenikSoucty();
    return journalBlock(false, soucty.vydaje, soucty.vydajeDanove);
}

wxString DbModel::homepagePrijmyVydaje() {
    const DenikSoucty soucty = homepageDenikSoucty();
    return journalBlock(true, soucty.prijmy, soucty.prijmyDanove) +
           journalBlock(false, soucty.vydaje, soucty.vydajeDanove);
}

wxString DbModel::homepageVydane() {
    return documentBlock(m_db, modelActive(), VYDANE, currentRok());
}

wxString DbModel::homepagePrijate() {
    return documentBlock(m_db, modelActive(), PRIJATE, currentRok());
}

wxString DbModel::homepagePohledavky() {
    return documentBlock(m_db, modelActive(), POHLEDAVKY, currentRok());
}

wxString DbModel::homepageZavazky() {
    return documentBlock(m_db, modelActive(), ZAVAZKY, currentRok());
}
