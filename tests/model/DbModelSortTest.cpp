// The list sorts: every list and column, both directions, ties by id in the
// direction of the sort, and the four fixed orders.
#include "model/ModelTest.h"
#include "model/schema/DocumentFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace {

enum class List {
    Denik,
    DenikView,
    FakturyView,
    ZavPohView,
    MajetekView,
    Odeslany,
    ZasobyView,
    JizdaView,
    DphDruh,
    FaPolozky,
    Ulozene,
    DphDoklad,
};

// One row of a case: its id and the key of the sorted column. Only the field of the key's
// kind matters; paid is the sum paid of a document row.
struct Key {
    explicit Key(int rowId, const wxString& textKey = wxString()) : id(rowId), text(textKey) {}

    int id;
    wxString text;
    double number = 0.0;
    wxDateTime date;
    bool flag = false;
    double paid = 0.0;
    // Of the VAT in the number, what the partner is not owed (the VAT the firm declares).
    double selfDeclared = 0.0;
};

Key T(int id, const wxString& text) { return Key(id, text); }
Key N(int id, double number, double paid = 0.0) {
    Key k(id);
    k.number = number;
    k.paid = paid;
    return k;
}
// A document of the total whose VAT the firm declares itself, as far as the number holds it.
Key S(int id, double number, double selfDeclared, double paid = 0.0) {
    Key k = N(id, number, paid);
    k.selfDeclared = selfDeclared;
    return k;
}
Key D(int id, int day, int hour = 12, int minute = 0) {
    Key k(id);
    k.date = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), wxDateTime::Mar, 2026,
                        static_cast<wxDateTime::wxDateTime_t>(hour),
                        static_cast<wxDateTime::wxDateTime_t>(minute));
    return k;
}
Key Invalid(int id) { return Key(id); }
Key F(int id, bool flag) {
    Key k(id);
    k.flag = flag;
    return k;
}

// Every field that is not the key gets a value that orders the rows by descending id, so a
// sort that reads the wrong field shows itself.
wxString decoyText(const Key& k) { return wxString::Format("decoy %03d", 500 - k.id); }
double decoyNumber(const Key& k) { return 500.0 - k.id; }
wxDateTime decoyDate(const Key& k) {
    return wxDateTime(1, wxDateTime::Jan, 2026) + wxDateSpan::Days(300 - k.id);
}

Denik denikRow(int column, const Key& k) {
    Denik r(k.id, decoyDate(k), decoyText(k), decoyText(k), decoyNumber(k), 0.0, 0.0, "", 1, 1, 1,
            0, 500 - k.id, 0, 2026, 500 - k.id);
    switch (column) {
    case 0:
        r.setDatum(k.date);
        break;
    case 1:
        r.setCislo(k.text);
        break;
    case 2:
        r.setPopis(k.text);
        break;
    case 3:
        r.setCastka(k.number);
        break;
    case 7:
        r.setVypis(static_cast<int>(k.number));
        break;
    case 9:
        r.setPausal(static_cast<int>(k.number));
        break;
    default:
        break;
    }
    return r;
}

DenikView denikViewRow(int column, const Key& k) {
    DenikView r(k.id, decoyDate(k), decoyText(k), decoyText(k), decoyNumber(k), k.id % 2 == 0,
                decoyText(k), 500 - k.id);
    switch (column) {
    case 0:
        r.setDatum(k.date);
        break;
    case 1:
        r.setCislo(k.text);
        break;
    case 2:
        r.setPopis(k.text);
        break;
    case 3:
        r.setCastka(k.number);
        break;
    case 4:
        r.setPrijem(k.flag);
        break;
    case 5:
    case 6:
        r.setPokladnabanka(k.text);
        break;
    case 7:
        r.setVypis(static_cast<int>(k.number));
        break;
    default:
        break;
    }
    return r;
}

// FakturaView and ZavPohView share the columns.
template <typename Row> void setDokladKey(Row& r, int column, const Key& k) {
    switch (column) {
    case 0:
        r.setCislo(k.text);
        break;
    case 1:
        r.setPopis(k.text);
        break;
    case 2:
        r.setProtistrana(k.text);
        break;
    case 3:
        r.setVystaveni(k.date);
        break;
    case 4:
        r.setSplatnost(k.date);
        break;
    case 5:
        r.setCelkem(k.number);
        break;
    case 6:
        r.setCelkem(k.number);
        r.setKUhrade(k.number - k.selfDeclared);
        r.setUhrazeno(k.paid);
        break;
    default:
        break;
    }
}

FakturaView fakturaViewRow(int column, const Key& k) {
    FakturaView r(k.id, decoyText(k), decoyText(k), decoyText(k), decoyNumber(k), decoyDate(k),
                  decoyDate(k), 0.0, true, 1);
    setDokladKey(r, column, k);
    return r;
}

ZavPohView zavPohViewRow(int column, const Key& k) {
    ZavPohView r(k.id, decoyText(k), decoyText(k), decoyText(k), decoyNumber(k), decoyDate(k),
                 decoyDate(k), 0.0);
    setDokladKey(r, column, k);
    return r;
}

MajetekView majetekViewRow(int column, const Key& k) {
    MajetekView r(k.id, decoyText(k), decoyText(k), decoyDate(k), false, decoyNumber(k),
                  decoyNumber(k), decoyText(k), decoyText(k));
    switch (column) {
    case 0:
        r.setCislo(k.text);
        break;
    case 1:
        r.setNazev(k.text);
        break;
    case 2:
        r.setTyp(k.text);
        break;
    case 3:
        r.setOdpis(k.text);
        break;
    case 4:
        r.setPorizen(k.date);
        break;
    case 5:
        r.setCena(k.number);
        break;
    case 6:
        r.setZustatkovaCena(k.number);
        break;
    default:
        break;
    }
    return r;
}

Odeslany odeslanyRow(int column, const Key& k) {
    Odeslany r(k.id, decoyDate(k), decoyText(k), decoyText(k));
    switch (column) {
    case 0:
        r.setCas(k.date);
        break;
    case 1:
        r.setFaktura(k.text);
        break;
    case 2:
        r.setPrijemce(k.text);
        break;
    default:
        break;
    }
    return r;
}

ZasobaView zasobaViewRow(int column, const Key& k) {
    ZasobaView r(k.id, decoyText(k), decoyText(k), decoyNumber(k), decoyNumber(k), decoyText(k));
    switch (column) {
    case 0:
        r.setCislo(k.text);
        break;
    case 1:
        r.setNazev(k.text);
        break;
    case 2:
        r.setPocet(k.number);
        break;
    case 3:
        r.setCelkem(k.number);
        break;
    case 4:
        r.setSklad(k.text);
        break;
    default:
        break;
    }
    return r;
}

JizdaView jizdaViewRow(int column, const Key& k) {
    // The trip's start carries a decoy too: the end is the key of its date column.
    JizdaView r(k.id, decoyDate(k), decoyDate(k), 500 - k.id, decoyText(k), decoyText(k),
                decoyText(k), decoyText(k), false);
    switch (column) {
    case 0:
        r.setEndcas(k.date);
        break;
    case 1:
        r.setCesta(k.text);
        break;
    case 2:
        r.setUcel(k.text);
        break;
    case 3:
        r.setKm(static_cast<int>(k.number));
        break;
    case 4:
        r.setVozidlo(k.text);
        break;
    case 5:
        r.setRidic(k.text);
        break;
    default:
        break;
    }
    return r;
}

DphDruh dphDruhRow(int column, const Key& k) {
    DphDruh r(k.id, decoyText(k), decoyText(k), decoyText(k), k.id % 2 == 0, false, k.id % 2 == 0,
              decoyText(k), 0, wxDateTime(), wxDateTime(), false, decoyText(k));
    switch (column) {
    case 0:
        r.setZkratka(k.text);
        break;
    case 1:
        r.setPopis(k.text);
        break;
    case 2:
        r.setPlneni(k.flag);
        break;
    case 3:
        r.setRadky(k.text);
        break;
    case 4:
        r.setKpp(k.text);
        break;
    case 5:
        r.setKh(k.text);
        break;
    case 6:
        r.setNabizet(k.flag);
        break;
    default:
        break;
    }
    return r;
}

FaPolozka faPolozkaRow(const Key& k) {
    return FaPolozka(k.id, decoyText(k), "ks", 1.0, decoyNumber(k), 0, 0.0, decoyNumber(k), false,
                     1, 0, 0, false);
}

Ulozene ulozeneRow(const Key& k) {
    return Ulozene(k.id, 1, decoyText(k), "B", 1, 0, 0, 2026, k.date, decoyDate(k), "");
}

// VAT documents have no id; the popis carries it.
DphDoklad dphDokladRow(const Key& k) {
    return DphDoklad(decoyText(k), "", decoyDate(k), k.date, wxString::Format("%d", k.id), "",
                     kwDphForDokladArray(), 0.0, "", "", 0);
}

template <typename Array, typename Build> Array build(const std::vector<Key>& keys, Build row) {
    Array rows;
    for (const Key& k : keys)
        rows.Add(row(k));
    return rows;
}

template <typename Array> std::vector<int> idsOf(const Array& rows) {
    std::vector<int> ids;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        ids.push_back(rows[i].id());
    return ids;
}

std::vector<int> sortedIds(DbModel& model, List list, int column, bool asc,
                           const std::vector<Key>& keys) {
    auto withColumn = [column](auto rowOf) {
        return [=](const Key& k) { return rowOf(column, k); };
    };
    switch (list) {
    case List::Denik: {
        auto rows = build<kwDenikArray>(keys, withColumn(denikRow));
        model.sortDenik(rows, static_cast<DbModel::DSort>(column), asc);
        return idsOf(rows);
    }
    case List::DenikView: {
        auto rows = build<kwDenikViewArray>(keys, withColumn(denikViewRow));
        model.sortDenikView(rows, static_cast<DbModel::DSort>(column), asc);
        return idsOf(rows);
    }
    case List::FakturyView: {
        auto rows = build<kwFakturaViewArray>(keys, withColumn(fakturaViewRow));
        model.sortFakturyView(rows, static_cast<DbModel::FZPSort>(column), asc);
        return idsOf(rows);
    }
    case List::ZavPohView: {
        auto rows = build<kwZavPohViewArray>(keys, withColumn(zavPohViewRow));
        model.sortZavPohView(rows, static_cast<DbModel::FZPSort>(column), asc);
        return idsOf(rows);
    }
    case List::MajetekView: {
        auto rows = build<kwMajetekViewArray>(keys, withColumn(majetekViewRow));
        model.sortMajetekView(rows, static_cast<DbModel::MSort>(column), asc);
        return idsOf(rows);
    }
    case List::Odeslany: {
        auto rows = build<kwOdeslanyArray>(keys, withColumn(odeslanyRow));
        model.sortOdeslany(rows, static_cast<DbModel::OSort>(column), asc);
        return idsOf(rows);
    }
    case List::ZasobyView: {
        auto rows = build<kwZasobaViewArray>(keys, withColumn(zasobaViewRow));
        model.sortZasobyView(rows, static_cast<DbModel::ZSort>(column), asc);
        return idsOf(rows);
    }
    case List::JizdaView: {
        auto rows = build<kwJizdaViewArray>(keys, withColumn(jizdaViewRow));
        model.sortJizdaView(rows, static_cast<DbModel::JSort>(column), asc);
        return idsOf(rows);
    }
    case List::DphDruh: {
        auto rows = build<kwDphDruhArray>(keys, withColumn(dphDruhRow));
        model.sortDphDruh(rows, column, asc);
        return idsOf(rows);
    }
    case List::FaPolozky: {
        auto rows = build<kwFaPolozkaArray>(keys, faPolozkaRow);
        model.sortFaPolozky(rows);
        return idsOf(rows);
    }
    case List::Ulozene: {
        auto rows = build<kwUlozeneArray>(keys, ulozeneRow);
        model.sortUlozene(rows);
        return idsOf(rows);
    }
    case List::DphDoklad: {
        auto rows = build<kwDphDokladArray>(keys, dphDokladRow);
        model.sortDphDoklad(rows);
        std::vector<int> ids;
        for (size_t i = 0; i < rows.GetCount(); ++i)
            ids.push_back(wxAtoi(rows[i].popis()));
        return ids;
    }
    }
    return {};
}

struct SortCase {
    const char* name;
    List list;
    int column;
    bool ascending;
    std::vector<Key> rows;
    std::vector<int> expected;
};

const bool ASC = true;
const bool DSC = false;
// The fixed orders take no column and no direction.
const int NONE = -1;

// Texts that tie only by case, and exactly equal texts, fall to the id.
const std::vector<Key> texts = {T(4, "zeta"), T(2, "Alfa"), T(5, "alfa"), T(1, "beta"),
                                T(3, "Alfa")};
const std::vector<int> textsAsc = {2, 3, 5, 1, 4};
const std::vector<int> textsDsc = {4, 1, 5, 3, 2};
// Same day at different times ties; the id decides.
const std::vector<Key> dates = {D(3, 10, 8), D(1, 10, 18), D(2, 2), D(4, 20)};
const std::vector<int> datesAsc = {2, 1, 3, 4};
const std::vector<int> datesDsc = {4, 3, 1, 2};
const std::vector<Key> numbers = {N(2, 7.5), N(4, -3.0), N(1, 7.5), N(3, 100.0)};
const std::vector<int> numbersAsc = {4, 1, 2, 3};
const std::vector<int> numbersDsc = {3, 2, 1, 4};
const std::vector<Key> flags = {F(1, true), F(4, false), F(2, false), F(3, true)};
const std::vector<int> flagsAsc = {2, 4, 1, 3};
const std::vector<int> flagsDsc = {3, 1, 4, 2};

const std::vector<SortCase> sortCases = {
    {"empty", List::FakturyView, 0, ASC, {}, {}},
    {"one row", List::DenikView, 0, DSC, {D(7, 1)}, {7}},

    {"Denik Datum asc", List::Denik, 0, ASC, dates, datesAsc},
    {"Denik Datum dsc", List::Denik, 0, DSC, dates, datesDsc},
    {"Denik Cislo asc", List::Denik, 1, ASC, texts, textsAsc},
    {"Denik Cislo dsc", List::Denik, 1, DSC, texts, textsDsc},
    {"Denik Popis asc", List::Denik, 2, ASC, texts, textsAsc},
    {"Denik Popis dsc", List::Denik, 2, DSC, texts, textsDsc},
    {"Denik Castka asc", List::Denik, 3, ASC, numbers, numbersAsc},
    {"Denik Castka dsc", List::Denik, 3, DSC, numbers, numbersDsc},
    {"Denik Vypis asc", List::Denik, 7, ASC, numbers, {4, 1, 2, 3}},
    {"Denik Vypis dsc", List::Denik, 7, DSC, {N(1, 3), N(2, 1), N(3, 3)}, {3, 1, 2}},
    {"Denik Pausal asc", List::Denik, 9, ASC, {N(1, 80), N(2, 40), N(3, 60)}, {2, 3, 1}},
    {"Denik Pausal dsc", List::Denik, 9, DSC, {N(1, 80), N(2, 40), N(3, 60)}, {1, 3, 2}},
    {"Denik past the columns", List::Denik, 10, ASC, dates, {3, 1, 2, 4}},
    {"Denik negative column", List::Denik, -1, ASC, dates, {3, 1, 2, 4}},

    {"DenikView Datum asc", List::DenikView, 0, ASC, dates, datesAsc},
    {"DenikView Datum dsc", List::DenikView, 0, DSC, dates, datesDsc},
    {"DenikView Cislo asc", List::DenikView, 1, ASC, texts, textsAsc},
    {"DenikView Cislo dsc", List::DenikView, 1, DSC, texts, textsDsc},
    {"DenikView Popis asc", List::DenikView, 2, ASC, texts, textsAsc},
    {"DenikView Popis dsc", List::DenikView, 2, DSC, texts, textsDsc},
    {"DenikView Castka asc", List::DenikView, 3, ASC, numbers, numbersAsc},
    {"DenikView Castka dsc", List::DenikView, 3, DSC, numbers, numbersDsc},
    // Expenses (false) before receipts when ascending.
    {"DenikView Prijem asc", List::DenikView, 4, ASC, flags, flagsAsc},
    {"DenikView Prijem dsc", List::DenikView, 4, DSC, flags, flagsDsc},
    {"DenikView Pokladna asc", List::DenikView, 5, ASC, texts, textsAsc},
    {"DenikView Banka asc", List::DenikView, 6, ASC, texts, textsAsc},
    {"DenikView Banka dsc", List::DenikView, 6, DSC, texts, textsDsc},
    {"DenikView Vypis asc", List::DenikView, 7, ASC, {N(1, 3), N(2, 1), N(3, 3)}, {2, 1, 3}},
    {"DenikView Vypis dsc", List::DenikView, 7, DSC, {N(1, 3), N(2, 1), N(3, 3)}, {3, 1, 2}},
    {"DenikView Sloupec unsorted", List::DenikView, 8, ASC, dates, {3, 1, 2, 4}},
    {"DenikView Pausal unsorted", List::DenikView, 9, DSC, dates, {3, 1, 2, 4}},

    {"Faktury Doklad asc", List::FakturyView, 0, ASC, texts, textsAsc},
    {"Faktury Doklad dsc", List::FakturyView, 0, DSC, texts, textsDsc},
    {"Faktury Popis asc", List::FakturyView, 1, ASC, texts, textsAsc},
    {"Faktury Protistrana dsc", List::FakturyView, 2, DSC, texts, textsDsc},
    {"Faktury Vystavena asc", List::FakturyView, 3, ASC, dates, datesAsc},
    {"Faktury Splatna dsc", List::FakturyView, 4, DSC, dates, datesDsc},
    // A date that did not parse stands first, and the sort does not assert.
    {"Faktury Splatna invalid asc",
     List::FakturyView,
     4,
     ASC,
     {D(1, 5), Invalid(2), D(3, 1)},
     {2, 3, 1}},
    {"Faktury Splatna invalid dsc",
     List::FakturyView,
     4,
     DSC,
     {D(1, 5), Invalid(2), D(3, 1)},
     {1, 3, 2}},
    {"Faktury Celkem asc", List::FakturyView, 5, ASC, numbers, numbersAsc},
    {"Faktury Celkem dsc", List::FakturyView, 5, DSC, numbers, numbersDsc},
    // 1000 less 400 paid is 600 to pay.
    {"Faktury Uhradit asc",
     List::FakturyView,
     6,
     ASC,
     {N(1, 1000.0, 400.0), N(2, 700.0), N(3, 500.0)},
     {3, 1, 2}},
    {"Faktury Uhradit dsc",
     List::FakturyView,
     6,
     DSC,
     {N(1, 1000.0, 400.0), N(2, 700.0), N(3, 500.0)},
     {2, 1, 3}},
    // 1.00 less 0.70 is 0.30 to pay, like a document of 0.30: the id decides, not the
    // rounding noise of the subtraction.
    {"Faktury Uhradit same amount asc",
     List::FakturyView,
     6,
     ASC,
     {N(1, 1.0, 0.7), N(2, 0.3)},
     {1, 2}},
    {"Faktury Uhradit same amount dsc",
     List::FakturyView,
     6,
     DSC,
     {N(1, 1.0, 0.7), N(2, 0.3)},
     {2, 1}},
    // 1210 of which 210 is VAT the firm declares: 1000 to pay, or none once paid with it.
    {"Faktury Uhradit what is owed asc",
     List::FakturyView,
     6,
     ASC,
     {S(1, 1210.0, 210.0), N(2, 1100.0), S(3, 1210.0, 210.0, 1210.0), N(4, 50.0)},
     {3, 4, 1, 2}},
    {"Faktury past the columns", List::FakturyView, 7, ASC, numbers, {2, 4, 1, 3}},

    {"ZavPoh Doklad asc", List::ZavPohView, 0, ASC, texts, textsAsc},
    {"ZavPoh Popis dsc", List::ZavPohView, 1, DSC, texts, textsDsc},
    {"ZavPoh Protistrana asc", List::ZavPohView, 2, ASC, texts, textsAsc},
    {"ZavPoh Vystavena dsc", List::ZavPohView, 3, DSC, dates, datesDsc},
    {"ZavPoh Splatna asc", List::ZavPohView, 4, ASC, dates, datesAsc},
    {"ZavPoh Celkem asc", List::ZavPohView, 5, ASC, numbers, numbersAsc},
    {"ZavPoh Uhradit asc",
     List::ZavPohView,
     6,
     ASC,
     {N(1, 1000.0, 400.0), N(2, 700.0), N(3, 500.0)},
     {3, 1, 2}},
    {"ZavPoh Uhradit same amount dsc",
     List::ZavPohView,
     6,
     DSC,
     {N(1, 1.0, 0.7), N(2, 0.3)},
     {2, 1}},
    {"ZavPoh Uhradit what is owed dsc",
     List::ZavPohView,
     6,
     DSC,
     {S(1, 1210.0, 210.0), N(2, 1100.0), S(3, 1210.0, 210.0, 1000.0), N(4, 50.0)},
     {2, 1, 4, 3}},
    {"ZavPoh negative column", List::ZavPohView, -1, DSC, numbers, {2, 4, 1, 3}},

    {"Majetek Cislo asc", List::MajetekView, 0, ASC, texts, textsAsc},
    {"Majetek Nazev dsc", List::MajetekView, 1, DSC, texts, textsDsc},
    {"Majetek Typ asc", List::MajetekView, 2, ASC, texts, textsAsc},
    {"Majetek Odpis dsc", List::MajetekView, 3, DSC, texts, textsDsc},
    {"Majetek Porizen asc", List::MajetekView, 4, ASC, dates, datesAsc},
    {"Majetek Porizen dsc", List::MajetekView, 4, DSC, dates, datesDsc},
    {"Majetek Porcena asc", List::MajetekView, 5, ASC, numbers, numbersAsc},
    {"Majetek Zuscena dsc", List::MajetekView, 6, DSC, numbers, numbersDsc},
    {"Majetek past the columns", List::MajetekView, 7, ASC, numbers, {2, 4, 1, 3}},

    // The moment of sending counts to the minute: the same day is no tie.
    {"Odeslany Cas asc",
     List::Odeslany,
     0,
     ASC,
     {D(3, 10, 8), D(1, 10, 18), D(2, 10, 8), D(4, 2)},
     {4, 2, 3, 1}},
    {"Odeslany Cas dsc",
     List::Odeslany,
     0,
     DSC,
     {D(3, 10, 8), D(1, 10, 18), D(2, 10, 8), D(4, 2)},
     {1, 3, 2, 4}},
    {"Odeslany Faktura asc", List::Odeslany, 1, ASC, texts, textsAsc},
    {"Odeslany Prijemce dsc", List::Odeslany, 2, DSC, texts, textsDsc},
    {"Odeslany past the columns", List::Odeslany, 3, ASC, texts, {4, 2, 5, 1, 3}},

    {"Zasoby Cislo asc", List::ZasobyView, 0, ASC, texts, textsAsc},
    {"Zasoby Nazev dsc", List::ZasobyView, 1, DSC, texts, textsDsc},
    {"Zasoby Pocet asc", List::ZasobyView, 2, ASC, numbers, numbersAsc},
    {"Zasoby Celkem dsc", List::ZasobyView, 3, DSC, numbers, numbersDsc},
    {"Zasoby Sklad asc", List::ZasobyView, 4, ASC, texts, textsAsc},
    {"Zasoby past the columns", List::ZasobyView, 5, ASC, texts, {4, 2, 5, 1, 3}},

    {"Jizda Datum asc", List::JizdaView, 0, ASC, dates, datesAsc},
    {"Jizda Datum dsc", List::JizdaView, 0, DSC, dates, datesDsc},
    {"Jizda Cesta asc", List::JizdaView, 1, ASC, texts, textsAsc},
    {"Jizda Ucel dsc", List::JizdaView, 2, DSC, texts, textsDsc},
    {"Jizda Km asc", List::JizdaView, 3, ASC, {N(1, 120), N(2, 15), N(3, 120)}, {2, 1, 3}},
    {"Jizda Km dsc", List::JizdaView, 3, DSC, {N(1, 120), N(2, 15), N(3, 120)}, {3, 1, 2}},
    {"Jizda Vozidlo asc", List::JizdaView, 4, ASC, texts, textsAsc},
    {"Jizda Ridic dsc", List::JizdaView, 5, DSC, texts, textsDsc},
    {"Jizda past the columns", List::JizdaView, 6, DSC, texts, {4, 2, 5, 1, 3}},

    {"DphDruh Zkratka asc", List::DphDruh, 0, ASC, texts, textsAsc},
    {"DphDruh Popis dsc", List::DphDruh, 1, DSC, texts, textsDsc},
    {"DphDruh Plneni asc", List::DphDruh, 2, ASC, flags, flagsAsc},
    {"DphDruh Plneni dsc", List::DphDruh, 2, DSC, flags, flagsDsc},
    {"DphDruh Radky asc", List::DphDruh, 3, ASC, texts, textsAsc},
    {"DphDruh Kpp dsc", List::DphDruh, 4, DSC, texts, textsDsc},
    {"DphDruh Kh asc", List::DphDruh, 5, ASC, texts, textsAsc},
    {"DphDruh Nabizet asc", List::DphDruh, 6, ASC, flags, flagsAsc},
    {"DphDruh Nabizet dsc", List::DphDruh, 6, DSC, flags, flagsDsc},
    // Any other column sorts by id.
    {"DphDruh 7 asc", List::DphDruh, 7, ASC, texts, {1, 2, 3, 4, 5}},
    {"DphDruh -1 dsc", List::DphDruh, -1, DSC, texts, {5, 4, 3, 2, 1}},

    {"FaPolozky by id", List::FaPolozky, NONE, ASC, {T(3, ""), T(7, ""), T(5, "")}, {7, 5, 3}},
    // Latest period start first; the same start keeps ascending ids.
    {"Ulozene",
     List::Ulozene,
     NONE,
     ASC,
     {D(3, 1), D(1, 20), D(4, 1, 9), D(2, 20, 18)},
     {1, 2, 3, 4}},
    {"DphDoklad", List::DphDoklad, NONE, ASC, {D(1, 15), D(2, 2), D(3, 9)}, {2, 3, 1}},
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class SortTableTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortTableTest, OrdersRowsByColumnThenId) {
    const SortCase& c = GetParam();
    // No sort of this table reads the database.
    DbModel model(nullptr);
    EXPECT_EQ(sortedIds(model, c.list, c.column, c.ascending, c.rows), c.expected);
}

INSTANTIATE_TEST_SUITE_P(DbModelSort, SortTableTest, ::testing::ValuesIn(sortCases),
                         [](const ::testing::TestParamInfo<SortCase>& info) {
                             wxString name = wxString(info.param.name);
                             name.Replace(" ", "_");
                             name.Replace("-", "minus");
                             return name.ToStdString();
                         });

// Journal entries whose sort keys live in the database: the register and account
// abbreviations, receipt or expense, and the journal column of the pre-posting.
class DbModelSortTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        ASSERT_TRUE(model->tryExecuteUpdate(
            "INSERT INTO pokladna (id,zkratka,popis,menaid) VALUES (2,'a-pok','',1)"));
        ASSERT_TRUE(model->tryExecuteUpdate(
            "INSERT INTO pokladna (id,zkratka,popis,menaid) VALUES (3,'ZPOK','',1)"));
        ASSERT_TRUE(model->tryExecuteUpdate(
            "INSERT INTO banka (id,zkratka,popis,menaid) VALUES (2,'a-banka','',1)"));
        ASSERT_TRUE(model->tryExecuteUpdate(
            "INSERT INTO banka (id,zkratka,popis,menaid) VALUES (3,'ZBANKA','',1)"));
    }

    // Stores the entry and returns it; a register or account of 0 is stored as NULL.
    Denik addEntry(int id, const char* predkontace, int pokladnaid, int bankaid) {
        const int predkontaceid = model->getPredkontaceIdByZkratka(predkontace);
        const wxString pokladna = pokladnaid > 0 ? wxString::Format("%d", pokladnaid) : "NULL";
        const wxString banka = bankaid > 0 ? wxString::Format("%d", bankaid) : "NULL";
        EXPECT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO denik (id,datum,cislo,popis,castka,pausal,menaid,predkontaceid,"
            "pokladnaid,bankaid,vypis,protistranaid,obdobirok) "
            "VALUES (%d,'2026-03-01','D%d','',100,0,1,%d,%s,%s,0,0,2026)",
            id, id, predkontaceid, pokladna, banka)));
        return Denik(id, wxDateTime(1, wxDateTime::Mar, 2026), wxString::Format("D%d", id), "",
                     100.0, 0.0, 0.0, "", 1, predkontaceid, pokladnaid, bankaid, 0, 0, 2026, 0);
    }

    std::vector<int> sorted(kwDenikArray rows, DbModel::DSort column, bool ascending) {
        model->sortDenik(rows, column, ascending);
        return idsOf(rows);
    }
};

TEST_F(DbModelSortTest, JournalColumnsReadFromTheDatabase) {
    kwDenikArray rows;
    // Bank entries name no register and cash entries no account: their keys are empty.
    rows.Add(addEntry(1, "V001", 3, 0)); // expense, ZPOK, column 13
    rows.Add(addEntry(2, "P001", 0, 2)); // receipt, a-banka, column 10
    rows.Add(addEntry(3, "P001", 2, 0)); // receipt, a-pok, column 10
    rows.Add(addEntry(4, "V001", 0, 3)); // expense, ZBANKA, column 13
    rows.Add(addEntry(5, "P101", 2, 0)); // receipt, a-pok, column 22
    ASSERT_EQ(model->denikSloupecByDenikId(5), 22);

    struct Case {
        DbModel::DSort column;
        bool ascending;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // Receipts before expenses when ascending: the opposite of the journal rows.
        {DbModel::DSORT_PRIJEM, ASC, {2, 3, 5, 1, 4}},
        {DbModel::DSORT_PRIJEM, DSC, {4, 1, 5, 3, 2}},
        {DbModel::DSORT_POKLADNA, ASC, {2, 4, 3, 5, 1}},
        {DbModel::DSORT_POKLADNA, DSC, {1, 5, 3, 4, 2}},
        {DbModel::DSORT_BANKA, ASC, {1, 3, 5, 2, 4}},
        {DbModel::DSORT_BANKA, DSC, {4, 2, 5, 3, 1}},
        {DbModel::DSORT_SLOUPEC, ASC, {2, 3, 1, 4, 5}},
        {DbModel::DSORT_SLOUPEC, DSC, {5, 4, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "column " << c.column << " asc " << c.ascending);
        EXPECT_EQ(sorted(rows, c.column, c.ascending), c.expected);
    }
}

// The journal column comes from each stored entry's own pre-posting, whatever the row in
// memory says, as denikSloupecByDenikId answers it: an entry that is not stored has -1,
// one whose stored pre-posting is missing cannot be sorted.
TEST_F(DbModelSortTest, JournalColumnFollowsEachStoredEntry) {
    kwDenikArray rows;
    const char* const predkontace[] = {"P101", "V001", "P001", "V001", "P101", "P001", "V001"};
    int id = 0;
    for (const char* zkratka : predkontace)
        rows.Add(addEntry(++id, zkratka, 2, 0));
    // Rows in memory that differ from the file: another pre-posting, an id never stored.
    rows[1].setPredkontaceid(model->getPredkontaceIdByZkratka("P101"));
    Denik unstored = rows[0];
    unstored.setId(99);
    rows.Add(unstored);

    std::vector<std::pair<int, int>> expected;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        expected.emplace_back(model->denikSloupecByDenikId(rows[i].id()), rows[i].id());
    ASSERT_EQ(expected.back().first, -1);
    std::sort(expected.begin(), expected.end());
    std::vector<int> want;
    for (const auto& e : expected)
        want.push_back(e.second);
    EXPECT_EQ(sorted(rows, DbModel::DSORT_SLOUPEC, ASC), want);
    std::reverse(want.begin(), want.end());
    EXPECT_EQ(sorted(rows, DbModel::DSORT_SLOUPEC, DSC), want);

    // A file damaged by another program: the stored pre-posting does not exist.
    ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE denik SET predkontaceid=9999 WHERE id=4"));
    EXPECT_ANY_THROW(model->sortDenik(rows, DbModel::DSORT_SLOUPEC, true));
    EXPECT_EQ(rows.GetCount(), 8u);
}

// A pre-posting that does not exist makes its look-up throw; the entries must come back
// whole, each once and in their order, not half sorted with one of them owned twice.
TEST_F(DbModelSortTest, FailingLookupLeavesTheEntriesAsTheyWere) {
    kwDenikArray rows;
    rows.Add(addEntry(1, "V001", 2, 0));
    rows.Add(addEntry(2, "V002", 2, 0));
    rows.Add(addEntry(3, "P001", 2, 0));
    Denik orphan = addEntry(4, "P002", 2, 0);
    orphan.setPredkontaceid(9999);
    rows.Add(orphan);

    EXPECT_ANY_THROW(model->sortDenik(rows, DbModel::DSORT_PRIJEM, true));
    EXPECT_EQ(idsOf(rows), (std::vector<int>{1, 2, 3, 4}));
    std::set<const Denik*> distinct;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        distinct.insert(&rows[i]);
    EXPECT_EQ(distinct.size(), rows.GetCount());
}

// A sort moves the records the array owns: after it the array holds the same objects, in the
// new order, and frees each once when it goes (a copy or a lost pointer would show here).
TEST(DbModelSortRecords, SortMovesTheSameRecords) {
    DbModel model(nullptr);
    kwMajetekViewArray rows;
    std::set<const MajetekView*> before;
    for (int id : {4, 1, 3, 2, 5}) {
        rows.Add(new MajetekView(id, wxString::Format("M%d", 6 - id), "", wxDateTime(), false,
                                 100.0 * (id % 3), 0.0, "", ""));
        before.insert(&rows[rows.GetCount() - 1]);
    }
    model.sortMajetekView(rows, DbModel::MSORT_CISLO, true);
    std::set<const MajetekView*> after;
    std::vector<int> ids;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        after.insert(&rows[i]);
        ids.push_back(rows[i].id());
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(ids, std::vector<int>({5, 4, 3, 2, 1}));
    model.sortMajetekView(rows, DbModel::MSORT_PORCENA, false);
    ids.clear();
    for (size_t i = 0; i < rows.GetCount(); ++i)
        ids.push_back(rows[i].id());
    EXPECT_EQ(ids, std::vector<int>({5, 2, 4, 1, 3}));
}

TEST_F(DbModelSortTest, LinesByVatRateHighestFirst) {
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO dphsazba (id,sazba,rok,zakladni) VALUES (901,21,2026,1)"));
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO dphsazba (id,sazba,rok,zakladni) VALUES (902,12,2026,0)"));
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO dphsazba (id,sazba,rok,zakladni) VALUES (903,0,2026,0)"));
    kwFaPolozkaArray rows;
    const int sazby[] = {903, 901, 902};
    for (int i = 0; i < 3; ++i) {
        FaPolozka line = faPolozkaRow(T(i + 1, ""));
        line.setSazbaid(sazby[i]);
        rows.Add(line);
    }
    model->sortFaPolozkyByDphSazba(rows);
    EXPECT_EQ(idsOf(rows), (std::vector<int>{2, 3, 1}));
}

// ---- stored lists against a plain reference sort ----------------------------------------

// The journal and the issued invoices as the file gives them, sorted by the model and by a
// plain reference: the key of each row as the list column defines it (texts lower-cased,
// dates as their calendar day, the amount to pay in haléře), then the id, and the whole
// order reversed for a descending sort. The rows are many and their keys repeat: equal
// texts, texts equal but for case, Czech letters, equal days and amounts.
class StoredListSortTest : public DocumentFixture {
protected:
    // One reference key: a text, or a number; the other stays empty.
    struct RefKey {
        std::wstring text;
        double number = 0.0;
        bool operator<(const RefKey& o) const {
            return text < o.text || (text == o.text && number < o.number);
        }
    };
    static RefKey text(const wxString& value) { return RefKey{value.Lower().ToStdWstring(), 0}; }
    static RefKey number(double value) { return RefKey{std::wstring(), value}; }
    static RefKey day(const wxDateTime& date) {
        return RefKey{date.IsValid() ? date.FormatISODate().ToStdWstring() : std::wstring(), 0};
    }

    template <typename Array>
    static std::vector<int>
    reference(const Array& rows,
              const std::function<RefKey(const typename Array::value_type&)>& keyOf,
              bool ascending) {
        std::vector<std::pair<RefKey, int>> keyed;
        for (size_t i = 0; i < rows.GetCount(); ++i)
            keyed.emplace_back(keyOf(rows[i]), rows[i].id());
        std::sort(keyed.begin(), keyed.end());
        if (!ascending) std::reverse(keyed.begin(), keyed.end());
        std::vector<int> ids;
        for (const auto& k : keyed)
            ids.push_back(k.second);
        return ids;
    }

    // A column of a list and the reference key its sort follows.
    template <typename Row, typename Sort> struct Column {
        Sort column;
        std::function<RefKey(const Row&)> key;
    };
    // Each column sorted both ways by the model equals the plain reference.
    template <typename Array, typename Sort, typename ModelSort>
    static void expectOrders(const Array& rows,
                             const std::vector<Column<typename Array::value_type, Sort>>& columns,
                             ModelSort sort) {
        for (const auto& c : columns) {
            for (bool ascending : {true, false}) {
                SCOPED_TRACE(::testing::Message() << "column " << c.column << " asc " << ascending);
                Array sorted = rows;
                sort(sorted, c.column, ascending);
                EXPECT_EQ(idsOf(sorted), reference(rows, c.key, ascending));
            }
        }
    }

    static wxString quoted(const wxString& text) { return "'" + text + "'"; }

    // Two more cash registers and bank accounts whose codes sort otherwise than their ids
    // (case, Czech letters); the ids of the pre-postings.
    wxArrayString registersAndPredkontace() {
        exec({"INSERT INTO pokladna (id,zkratka,popis,menaid) VALUES (2,'a-pok','',1)",
              wxS("INSERT INTO pokladna (id,zkratka,popis,menaid) VALUES (3,'Čpok','',1)"),
              "INSERT INTO banka (id,zkratka,popis,menaid) VALUES (2,'ZBANKA','',1)",
              "INSERT INTO banka (id,zkratka,popis,menaid) VALUES (3,'a-banka','',1)"});
        return wxSplit(rawRows("SELECT id FROM predkontace ORDER BY id"), ';');
    }

    // Cycles through the values, so that each repeats among the rows.
    static const wxString& pick(const std::vector<wxString>& values, int i) {
        return values[static_cast<size_t>(i) % values.size()];
    }

    const std::vector<wxString> texts = {
        "BV0007",   "bv0007", wxS("Čerpadlo"), wxS("čerpadlo"), "Cena",       wxS("Řezání"),
        wxS("řez"), "Zebra",  wxS("Žebřík"),   wxS("šroub"),    wxS("Šroub"), "ch",
        "abc",      "",       "abc ",          "Abc",           wxS("Ústí"),  wxS("úterý"),
        "10",       "9"};
    const std::vector<double> amounts = {100.0, -50.5, 0.0, 100.0, 1e6, 0.30000000000000004, 0.3};
    const std::vector<wxString> days = {"'2026-03-02'", "'2026-03-02 18:30:00'", "'2026-01-31'",
                                        "'2026-12-01'", "'2026-03-02'",          "'2026-07-15'"};
};

TEST_F(StoredListSortTest, JournalOrdersMatchThePlainSort) {
    const wxArrayString predkontace = registersAndPredkontace();
    ASSERT_GE(predkontace.size(), 4u);
    for (int i = 0; i < 240; ++i) {
        // Ids out of the order of any key, with gaps.
        const int id = 1 + (i * 97) % 240 + (i % 3) * 1000;
        const bool cash = i % 2 == 0;
        insert("denik",
               {{"id", wxString::Format("%d", id)},
                {"datum", pick(days, i)},
                {"cislo", quoted(pick(texts, i * 7))},
                {"popis", quoted(pick(texts, i * 3 + 1))},
                {"castka", wxString::FromCDouble(amounts[i % 7])},
                {"castkacizi", wxString::FromCDouble(amounts[i % 7])},
                {"kurz", "1"},
                {"reference", "''"},
                {"pausal", wxString::Format("%d", (i % 3) * 40)},
                {"menaid", "1"},
                {"predkontaceid", predkontace[static_cast<size_t>(i) % predkontace.size()]},
                {"pokladnaid", cash ? wxString::Format("%d", 1 + i % 3) : wxString("NULL")},
                {"bankaid", cash ? wxString("NULL") : wxString::Format("%d", 1 + i % 3)},
                {"vypis", wxString::Format("%d", i % 4)},
                {"protistranaid", "0"},
                {"obdobirok", "2026"}},
               {});
    }
    ASSERT_TRUE(model->openDatabase());
    const kwDenikArray rows = model->denik();
    ASSERT_EQ(rows.GetCount(), 240u);

    using R = Denik;
    const std::vector<Column<R, DbModel::DSort>> columns = {
        {DbModel::DSORT_DATUM, [](const R& r) { return day(r.datum()); }},
        {DbModel::DSORT_CISLO, [](const R& r) { return text(r.cislo()); }},
        {DbModel::DSORT_POPIS, [](const R& r) { return text(r.popis()); }},
        {DbModel::DSORT_CASTKA, [](const R& r) { return number(r.castka()); }},
        // Receipts first when ascending.
        {DbModel::DSORT_PRIJEM,
         [this](const R& r) {
             return number(model->isPredkontacePrijem(r.predkontaceid()) ? 0 : 1);
         }},
        {DbModel::DSORT_POKLADNA,
         [this](const R& r) { return text(model->getPokladnaZkratka(r.pokladnaid())); }},
        {DbModel::DSORT_BANKA,
         [this](const R& r) { return text(model->getBankaZkratka(r.bankaid())); }},
        {DbModel::DSORT_VYPIS, [](const R& r) { return number(r.vypis()); }},
        {DbModel::DSORT_SLOUPEC,
         [this](const R& r) { return number(model->denikSloupecByDenikId(r.id())); }},
        {DbModel::DSORT_PAUSAL, [](const R& r) { return number(r.pausal()); }},
    };
    expectOrders(rows, columns, [this](kwDenikArray& a, DbModel::DSort c, bool ascending) {
        model->sortDenik(a, c, ascending);
    });
}

// The journal view lists bank entries, then cash ones, each in the order they were written:
// the days come in no order, and more distinct days than one sort's first table of
// converted days holds, across the changes to and from summer time.
TEST_F(StoredListSortTest, JournalViewOrdersMatchThePlainSort) {
    const wxArrayString predkontace = registersAndPredkontace();
    ASSERT_GE(predkontace.size(), 4u);
    const wxDateTime first(1, wxDateTime::Jan, 2024);
    const int rowCount = 1500;
    std::vector<wxString> inserts = {"BEGIN"};
    for (int i = 0; i < rowCount; ++i) {
        const int id = 1 + (i * 97) % rowCount + (i % 3) * 5000;
        const bool cash = i % 2 == 0;
        // 1,100 distinct days, each row far from the day of the row before; now and then a
        // date that does not parse, and the days of the file's own test.
        wxString datum = "'" + (first + wxDateSpan::Days((i * 389) % 1100)).FormatISODate() + "'";
        if (i % 50 == 7) datum = pick(days, i);
        inserts.push_back(wxString::Format(
            "INSERT INTO denik (id,datum,cislo,popis,castka,castkacizi,kurz,reference,pausal,"
            "menaid,predkontaceid,pokladnaid,bankaid,vypis,protistranaid,obdobirok) VALUES "
            "(%d,%s,%s,%s,%s,%s,1,'',0,1,%s,%s,%s,%d,0,2026)",
            id, datum, quoted(pick(texts, i * 7)), quoted(pick(texts, i * 3 + 1)),
            wxString::FromCDouble(amounts[i % 7]), wxString::FromCDouble(amounts[i % 7]),
            predkontace[static_cast<size_t>(i) % predkontace.size()],
            cash ? wxString::Format("%d", 1 + i % 3) : wxString("NULL"),
            cash ? wxString("NULL") : wxString::Format("%d", 1 + i % 3), i % 4));
    }
    inserts.push_back("COMMIT");
    exec(inserts);
    ASSERT_TRUE(model->openDatabase());
    const kwDenikViewArray rows = model->denikview();
    ASSERT_EQ(rows.GetCount(), static_cast<size_t>(rowCount));
    std::set<wxString> distinctDays;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        if (rows[i].datum().IsValid()) distinctDays.insert(rows[i].datum().FormatISODate());
    ASSERT_GT(distinctDays.size(), 1000u);

    using R = DenikView;
    const std::vector<Column<R, DbModel::DSort>> columns = {
        {DbModel::DSORT_DATUM, [](const R& r) { return day(r.datum()); }},
        {DbModel::DSORT_CISLO, [](const R& r) { return text(r.cislo()); }},
        {DbModel::DSORT_POPIS, [](const R& r) { return text(r.popis()); }},
        {DbModel::DSORT_CASTKA, [](const R& r) { return number(r.castka()); }},
        // Expenses first when ascending, as the view's flag orders.
        {DbModel::DSORT_PRIJEM, [](const R& r) { return number(r.prijem() ? 1 : 0); }},
        {DbModel::DSORT_POKLADNA, [](const R& r) { return text(r.pokladnabanka()); }},
        {DbModel::DSORT_BANKA, [](const R& r) { return text(r.pokladnabanka()); }},
        {DbModel::DSORT_VYPIS, [](const R& r) { return number(r.vypis()); }},
    };
    expectOrders(rows, columns, [this](kwDenikViewArray& a, DbModel::DSort c, bool ascending) {
        model->sortDenikView(a, c, ascending);
    });
}

TEST_F(StoredListSortTest, IssuedInvoiceOrdersMatchThePlainSort) {
    std::vector<wxString> contacts;
    for (int k = 1; k <= 6; ++k)
        contacts.push_back(wxString::Format(
            "INSERT INTO kontakt (id,nazev,jmeno,adresaid,public) VALUES (%d,'',%s,0,0)", k,
            quoted(pick(texts, k * 5))));
    exec(contacts);
    const double totals[] = {1000.0, 600.0, 0.3, 1210.0, 600.0, 0.0};
    int payment = 0;
    for (int i = 0; i < 180; ++i) {
        const int id = 1 + (i * 53) % 180 + (i % 4) * 500;
        addFaktura(id, pick(texts, i * 11),
                   {{"popis", quoted(pick(texts, i * 3))},
                    {"protistranaid", wxString::Format("%d", 1 + i % 6)},
                    {"vystaveni", pick(days, i)},
                    {"splatnost", pick(days, i * 5 + 2)},
                    {"celkem", wxString::FromCDouble(totals[i % 6])}});
        // 1000 less 400 paid is as much to pay as 600 unpaid; 1.00 less 0.70 as 0.30.
        if (i % 6 == 0) {
            addDenik(++payment, 400);
            addUhrada(payment, 400, payment, wxString::Format("%d", id), "NULL");
        }
        if (i % 12 == 3) {
            addDenik(++payment, 0.7);
            addUhrada(payment, 0.7, payment, wxString::Format("%d", id), "NULL");
            exec({wxString::Format("UPDATE faktura SET celkem=1 WHERE id=%d", id)});
        }
    }
    ASSERT_TRUE(model->openDatabase());
    const kwFakturaViewArray rows = model->vystaveneview();
    ASSERT_EQ(rows.GetCount(), 180u);

    using R = FakturaView;
    const std::vector<Column<R, DbModel::FZPSort>> columns = {
        {DbModel::FZPSORT_DOKLAD, [](const R& r) { return text(r.cislo()); }},
        {DbModel::FZPSORT_POPIS, [](const R& r) { return text(r.popis()); }},
        {DbModel::FZPSORT_PROTISTRANA, [](const R& r) { return text(r.protistrana()); }},
        {DbModel::FZPSORT_VYSTAVENA, [](const R& r) { return day(r.vystaveni()); }},
        {DbModel::FZPSORT_SPLATNA, [](const R& r) { return day(r.splatnost()); }},
        {DbModel::FZPSORT_CELKEM, [](const R& r) { return number(r.celkem()); }},
        {DbModel::FZPSORT_UHRADIT,
         [](const R& r) {
             return number(static_cast<double>(std::llround((r.celkem() - r.uhrazeno()) * 100)));
         }},
    };
    expectOrders(rows, columns, [this](kwFakturaViewArray& a, DbModel::FZPSort c, bool ascending) {
        model->sortFakturyView(a, c, ascending);
    });
}

// The document and trip lists take the day of each date from the text they read it from, so
// that their sorts by date convert nothing. That day must be the local calendar day of the
// date read, also on the days the clocks change, for times of day that the change skips or
// repeats, for a date followed by more text and for text that is no date; and a date set
// after loading is sorted by its own day.
TEST_F(StoredListSortTest, DaysReadFromTheStoredTextAreTheLocalDaysOfTheDates) {
    const std::vector<wxString> stored = {"'2026-03-29'",
                                          "'2026-03-29 02:30:00'",
                                          "'2026-03-28 23:59:59'",
                                          "'2026-10-25 02:30:00'",
                                          "'2026-10-25'",
                                          "'2026-10-24 23:30:00'",
                                          "'2026-10-26 00:00:00'",
                                          "'2026-03-29T01:00:00'",
                                          "'2026-02-28'",
                                          "'no date'",
                                          "'2026-12-31 23:59:59'",
                                          "'2026-03-29 03:00:00'",
                                          "NULL",
                                          "'2026-10-25 01:59:59'"};
    std::vector<wxString> statements = {
        "INSERT INTO kontakt (id,nazev,jmeno,adresaid,public) VALUES (1,'','Odběratel',0,0)",
        "INSERT INTO ridic (id,jmeno) VALUES (1,'Jan')",
        "INSERT INTO vozidlo (id,druhvozidlaid,spotreba,rz,jmeno,soukrome,phmid) VALUES "
        "(1,1,5,'1AB 2345','Fabia',0,1)"};
    const int count = static_cast<int>(stored.size());
    for (int i = 0; i < count; ++i) {
        // Ids out of the order of the dates; the due date is another row's issue date.
        const int id = 1 + (i * 5) % count;
        const Values dates = {{"protistranaid", "1"},
                              {"vystaveni", stored[static_cast<size_t>(i)]},
                              {"splatnost", stored[static_cast<size_t>((i + 3) % count)]}};
        addFaktura(id, wxString::Format("FV%02d", id), dates);
        addZavPoh(id, wxString::Format("PO%02d", id), false, dates);
        addZavPoh(100 + id, wxString::Format("ZA%02d", id), true, dates);
        statements.push_back(wxString::Format(
            "INSERT INTO jizda (id,vozidloid,ridicid,startcas,endcas,startkm,endkm,cesta,ucel) "
            "VALUES (%d,1,1,'2026-01-01 08:00:00',%s,0,10,'','')",
            id, stored[static_cast<size_t>(i)]));
        // The journal reads a bare date only; beside each stored text a bare date near the
        // changes of the clocks.
        const wxString bare[] = {"'2026-03-28'", "'2026-03-30'", "'2026-10-24'",
                                 "'2026-10-26'", "'2026-01-01'", "'2026-12-31'"};
        for (const wxString& datum : {stored[static_cast<size_t>(i)], bare[i % 6]}) {
            statements.push_back(wxString::Format(
                "INSERT INTO denik (id,datum,cislo,popis,castka,castkacizi,kurz,reference,pausal,"
                "menaid,predkontaceid,pokladnaid,bankaid,vypis,protistranaid,obdobirok) VALUES "
                "(%d,%s,'BV','',1,1,1,'',0,1,1,NULL,1,1,0,2026)",
                datum == bare[i % 6] ? 100 + id : id, datum));
        }
    }
    exec(statements);
    ASSERT_TRUE(model->openDatabase());

    auto localDay = [](const wxDateTime& date) {
        if (!date.IsValid()) return 0;
        const wxDateTime::Tm tm = date.GetTm();
        return tm.year * 10000 + (tm.mon + 1) * 100 + tm.mday;
    };
    // The day of each row is its date's; the sorts both ways give the plain reference; a row
    // whose date is set afterwards is sorted by it: first of the rows with a date.
    auto check = [&](auto rows, size_t listed, size_t minKnown, auto dateOf, auto dayOf,
                     auto setDate, auto sort) {
        using Array = decltype(rows);
        using R = typename Array::value_type;
        ASSERT_EQ(rows.GetCount(), listed);
        size_t known = 0;
        for (size_t i = 0; i < rows.GetCount(); ++i) {
            EXPECT_EQ(dayOf(rows[i]), localDay(dateOf(rows[i])))
                << rows[i].id() << " " << dateOf(rows[i]).FormatISOCombined();
            known += dayOf(rows[i]) != 0 ? 1 : 0;
        }
        EXPECT_GE(known, minKnown);
        expectOrders(rows,
                     std::vector<Column<R, int>>{{0, [&](const R& r) { return day(dateOf(r)); }}},
                     [&](Array& a, int, bool ascending) { sort(a, ascending); });

        Array changed = rows;
        size_t last = changed.GetCount() - 1;
        while (!dateOf(changed[last]).IsValid())
            --last;
        const int id = changed[last].id();
        setDate(changed[last], wxDateTime(1, wxDateTime::Jan, 2020));
        EXPECT_EQ(dayOf(changed[last]), 0);
        sort(changed, true);
        size_t first = 0;
        while (!dateOf(changed[first]).IsValid())
            ++first;
        EXPECT_EQ(changed[first].id(), id);
    };

    using F = FakturaView;
    using Z = ZavPohView;
    for (const auto& lists : {std::make_pair("issued", 0), std::make_pair("receivable", 1),
                              std::make_pair("liability", 2)}) {
        SCOPED_TRACE(lists.first);
        for (bool splatnost : {false, true}) {
            SCOPED_TRACE(splatnost ? "due date" : "issue date");
            const DbModel::FZPSort column =
                splatnost ? DbModel::FZPSORT_SPLATNA : DbModel::FZPSORT_VYSTAVENA;
            if (lists.second == 0) {
                check(
                    model->vystaveneview(), stored.size(), stored.size() - 2,
                    [=](const F& r) { return splatnost ? r.splatnost() : r.vystaveni(); },
                    [=](const F& r) { return splatnost ? r.splatnostDen() : r.vystaveniDen(); },
                    [=](F& r, const wxDateTime& d) {
                        splatnost ? r.setSplatnost(d) : r.setVystaveni(d);
                    },
                    [&](kwFakturaViewArray& a, bool asc) {
                        model->sortFakturyView(a, column, asc);
                    });
            } else {
                check(
                    lists.second == 1 ? model->pohledavkyview() : model->zavazkyview(),
                    stored.size(), stored.size() - 2,
                    [=](const Z& r) { return splatnost ? r.splatnost() : r.vystaveni(); },
                    [=](const Z& r) { return splatnost ? r.splatnostDen() : r.vystaveniDen(); },
                    [=](Z& r, const wxDateTime& d) {
                        splatnost ? r.setSplatnost(d) : r.setVystaveni(d);
                    },
                    [&](kwZavPohViewArray& a, bool asc) { model->sortZavPohView(a, column, asc); });
            }
        }
    }
    // Trips of the year only: those whose end is no date or NULL are not listed.
    using J = JizdaView;
    check(
        model->jizdyview(), stored.size() - 2, stored.size() - 3,
        [](const J& r) { return r.endcas(); }, [](const J& r) { return r.endcasDen(); },
        [](J& r, const wxDateTime& d) { r.setEndcas(d); },
        [&](kwJizdaViewArray& a, bool asc) { model->sortJizdaView(a, DbModel::JSORT_DATUM, asc); });
    // The journal and its view: the bare dates and the three stored texts that are one.
    using D = Denik;
    check(
        model->denik(), 2 * stored.size(), stored.size() + 3, [](const D& r) { return r.datum(); },
        [](const D& r) { return r.datumDen(); }, [](D& r, const wxDateTime& d) { r.setDatum(d); },
        [&](kwDenikArray& a, bool asc) { model->sortDenik(a, DbModel::DSORT_DATUM, asc); });
    using V = DenikView;
    check(
        model->denikview(), 2 * stored.size(), stored.size() + 3,
        [](const V& r) { return r.datum(); }, [](const V& r) { return r.datumDen(); },
        [](V& r, const wxDateTime& d) { r.setDatum(d); },
        [&](kwDenikViewArray& a, bool asc) { model->sortDenikView(a, DbModel::DSORT_DATUM, asc); });
}

} // namespace
