// DbModel: the start page's overview of the current year, income and expenses
// of the journal and the four kinds of documents with what is paid and overdue.
#include "model/DbModel.h"
#include "model/kwCastka.h"

#include "kwutils.h"

#include "kwClock.h"
#include "kwSettings.h"

#include <cmath>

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

double firstReal(wxSQLite3Database& db, const wxString& sql) {
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    const double value = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
    rs.Finalize();
    return value;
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

// Documents of the currency, of any year, due before the day and not paid in
// full (payments short of the total by more than half a haléř).
int overdueCount(wxSQLite3Database& db, const DocumentBlock& block, int menaid,
                 const wxDateTime& den) {
    wxSQLite3Statement st = db.PrepareStatement(wxString::Format(
        "SELECT count(*) FROM %s d WHERE d.%s AND d.splatnost<? AND d.menaid=? AND "
        "(SELECT total(castka) FROM uhrada WHERE uhrada.%s=d.id) < ifnull(d.celkem,0)-?",
        block.table, block.side, block.uhradaColumn));
    st.Bind(1, den.FormatISODate());
    st.Bind(2, menaid);
    st.Bind(3, kwCastka::HALF_HALER);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    const int count = rs.NextRow() ? rs.GetInt(0, 0) : 0;
    rs.Finalize();
    return count;
}

wxString documentBlock(wxSQLite3Database& db, bool active, const DocumentBlock& block, int rok) {
    wxString html(block.heading);
    if (!active) return html;

    struct Skupina {
        double celkem;
        int pocet;
        int menaid;
        wxString kod;
    };
    std::vector<Skupina> skupiny;
    wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::Format(
        "SELECT sum(d.celkem),count(*),d.menaid,mena.kod FROM %s d INNER JOIN mena ON "
        "mena.id=d.menaid WHERE d.%s AND d.obdobirok=%d GROUP BY d.menaid",
        block.table, block.side, rok));
    while (rs.NextRow())
        skupiny.push_back({rs.GetDouble(0, 0.0), rs.GetInt(1, 0), rs.GetInt(2, 0),
                           rs.GetString(3, wxEmptyString)});
    rs.Finalize();

    if (skupiny.empty()) return html + wxString(block.none);

    wxDateTime den = kwSettings::instance()->datum();
    if (!den.IsValid()) den = kwClock::today();
    for (const Skupina& s : skupiny) {
        const wxString mena = s.menaid == 1 ? wxString(wxS("Kč")) : kwutils::escapeHtml(s.kod);
        const double uhrazeno = firstReal(
            db, wxString::Format("SELECT sum(uhrada.castka) FROM uhrada WHERE uhrada.%s IN "
                                 "(SELECT id FROM %s WHERE %s AND menaid=%d AND obdobirok=%d)",
                                 block.uhradaColumn, block.table, block.side, s.menaid, rok));
        html += wxString::Format(wxString(block.countLine), mena, s.pocet);
        html += wxString::Format("Za: %s %s<br>", kwutils::czechAmount(s.celkem), mena);
        html += wxString::Format("Z toho uhrazeno: %s %s<br>", kwutils::czechAmount(uhrazeno), mena);
        // Counted whatever this year's sums say: an overdue document of an earlier
        // year must show even when the current year's documents are all paid.
        const int poSplatnosti = overdueCount(db, block, s.menaid, den);
        if (poSplatnosti != 0)
            html += wxString::Format("Z toho po splatnosti: <font color=\"red\">%d</font><br>",
                                     poSplatnosti);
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
