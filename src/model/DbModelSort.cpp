// In-memory sorting of the list arrays: one comparison pair per list and column,
// chosen by the column value the list page passes.
#include "model/DbModel.h"

#include <cmath>
#include <functional>
#include <unordered_map>

namespace {

int compareInts(int a, int b) { return a < b ? -1 : (a == b ? 0 : 1); }

template <typename T> int compareNumbers(T a, T b) {
    if (a == b) return 0;
    return a < b ? -1 : 1;
}

int compareFlags(bool a, bool b) { return compareInts(a ? 1 : 0, b ? 1 : 0); }

// Texts order by their lower-case forms, without language collation. Texts that differ
// only in case compare as equal and so fall to the id, which keeps the order consistent.
int compareTexts(const wxString& a, const wxString& b) {
    if (a == b) return 0;
    return a.CmpNoCase(b);
}

// A date that did not parse stands before every valid one; the toolkit asserts when an
// invalid date is compared.
int compareValidity(const wxDateTime& a, const wxDateTime& b) {
    return compareFlags(a.IsValid(), b.IsValid());
}

// Equal on the same calendar day, whatever the time.
int compareDates(const wxDateTime& a, const wxDateTime& b) {
    if (!a.IsValid() || !b.IsValid()) return compareValidity(a, b);
    if (a.IsSameDate(b)) return 0;
    return a.IsEarlierThan(b) ? -1 : 1;
}

int compareMoments(const wxDateTime& a, const wxDateTime& b) {
    if (!a.IsValid() || !b.IsValid()) return compareValidity(a, b);
    return compareNumbers(a.GetValue(), b.GetValue());
}

template <typename T> int compareIds(const T& a, const T& b) { return compareInts(a.id(), b.id()); }

// The amount still to pay in whole haléře: a difference of two sums carries binary noise
// that must not decide the order of two documents owing the same amount.
long long toPayHalere(double celkem, double uhrazeno) {
    return std::llround((celkem - uhrazeno) * 100.0);
}
long long fakturaUhradit(const FakturaView& r) { return toPayHalere(r.celkem(), r.uhrazeno()); }
long long zavPohUhradit(const ZavPohView& r) { return toPayHalere(r.celkem(), r.uhrazeno()); }

// The keys of the journal columns that live in the database, read once before a sort.
struct DenikDbKeys {
    std::unordered_map<const Denik*, int> number;
    std::unordered_map<const Denik*, wxString> text;
};
const DenikDbKeys* denikDbKeys = nullptr;

int denikNumberKey(const Denik& r) { return denikDbKeys->number.at(&r); }
wxString denikTextKey(const Denik& r) { return denikDbKeys->text.at(&r); }

// Rows with equal keys fall to the id comparison of the same direction.
#define KW_SORT_BY(list, Record, column, compare, key)                                             \
    int kwSort##list##By##column##Asc(Record** a, Record** b) {                                    \
        const int byKey = compare(std::invoke(key, **a), std::invoke(key, **b));                   \
        return byKey != 0 ? byKey : kwSort##list##ByIdAsc(a, b);                                   \
    }                                                                                              \
    int kwSort##list##By##column##Dsc(Record** a, Record** b) {                                    \
        const int byKey = compare(std::invoke(key, **b), std::invoke(key, **a));                   \
        return byKey != 0 ? byKey : kwSort##list##ByIdDsc(a, b);                                   \
    }

#define KW_SORT_BY_ID(list, Record)                                                                \
    int kwSort##list##ByIdAsc(Record** a, Record** b) { return compareIds(**a, **b); }             \
    int kwSort##list##ByIdDsc(Record** a, Record** b) { return compareIds(**b, **a); }

#define KW_SORT_PAIR(list, column)                                                                 \
    { kwSort##list##By##column##Asc, kwSort##list##By##column##Dsc }

KW_SORT_BY_ID(Denik, Denik)
KW_SORT_BY(Denik, Denik, Datum, compareDates, &Denik::datum)
KW_SORT_BY(Denik, Denik, Cislo, compareTexts, &Denik::cislo)
KW_SORT_BY(Denik, Denik, Popis, compareTexts, &Denik::popis)
KW_SORT_BY(Denik, Denik, Castka, compareNumbers, &Denik::castka)
KW_SORT_BY(Denik, Denik, Prijem, compareInts, denikNumberKey)
KW_SORT_BY(Denik, Denik, Pokladna, compareTexts, denikTextKey)
KW_SORT_BY(Denik, Denik, Banka, compareTexts, denikTextKey)
KW_SORT_BY(Denik, Denik, Vypis, compareInts, &Denik::vypis)
KW_SORT_BY(Denik, Denik, Sloupec, compareInts, denikNumberKey)
KW_SORT_BY(Denik, Denik, Pausal, compareInts, &Denik::pausal)

KW_SORT_BY_ID(DenikView, DenikView)
KW_SORT_BY(DenikView, DenikView, Datum, compareDates, &DenikView::datum)
KW_SORT_BY(DenikView, DenikView, Cislo, compareTexts, &DenikView::cislo)
KW_SORT_BY(DenikView, DenikView, Popis, compareTexts, &DenikView::popis)
KW_SORT_BY(DenikView, DenikView, Castka, compareNumbers, &DenikView::castka)
KW_SORT_BY(DenikView, DenikView, Prijem, compareFlags, &DenikView::prijem)
KW_SORT_BY(DenikView, DenikView, PokladnaBanka, compareTexts, &DenikView::pokladnabanka)
KW_SORT_BY(DenikView, DenikView, Vypis, compareInts, &DenikView::vypis)

KW_SORT_BY_ID(FakturyView, FakturaView)
KW_SORT_BY(FakturyView, FakturaView, Doklad, compareTexts, &FakturaView::cislo)
KW_SORT_BY(FakturyView, FakturaView, Popis, compareTexts, &FakturaView::popis)
KW_SORT_BY(FakturyView, FakturaView, Protistrana, compareTexts, &FakturaView::protistrana)
KW_SORT_BY(FakturyView, FakturaView, Vystavena, compareDates, &FakturaView::vystaveni)
KW_SORT_BY(FakturyView, FakturaView, Splatna, compareDates, &FakturaView::splatnost)
KW_SORT_BY(FakturyView, FakturaView, Celkem, compareNumbers, &FakturaView::celkem)
KW_SORT_BY(FakturyView, FakturaView, Uhradit, compareNumbers, fakturaUhradit)

KW_SORT_BY_ID(ZavPohView, ZavPohView)
KW_SORT_BY(ZavPohView, ZavPohView, Doklad, compareTexts, &ZavPohView::cislo)
KW_SORT_BY(ZavPohView, ZavPohView, Popis, compareTexts, &ZavPohView::popis)
KW_SORT_BY(ZavPohView, ZavPohView, Protistrana, compareTexts, &ZavPohView::protistrana)
KW_SORT_BY(ZavPohView, ZavPohView, Vystavena, compareDates, &ZavPohView::vystaveni)
KW_SORT_BY(ZavPohView, ZavPohView, Splatna, compareDates, &ZavPohView::splatnost)
KW_SORT_BY(ZavPohView, ZavPohView, Celkem, compareNumbers, &ZavPohView::celkem)
KW_SORT_BY(ZavPohView, ZavPohView, Uhradit, compareNumbers, zavPohUhradit)

KW_SORT_BY_ID(MajetekView, MajetekView)
KW_SORT_BY(MajetekView, MajetekView, Cislo, compareTexts, &MajetekView::cislo)
KW_SORT_BY(MajetekView, MajetekView, Nazev, compareTexts, &MajetekView::nazev)
KW_SORT_BY(MajetekView, MajetekView, Typ, compareTexts, &MajetekView::typ)
KW_SORT_BY(MajetekView, MajetekView, Odpis, compareTexts, &MajetekView::odpis)
KW_SORT_BY(MajetekView, MajetekView, Porizen, compareDates, &MajetekView::porizen)
KW_SORT_BY(MajetekView, MajetekView, Porcena, compareNumbers, &MajetekView::cena)
KW_SORT_BY(MajetekView, MajetekView, Zuscena, compareNumbers, &MajetekView::zustatkovaCena)

KW_SORT_BY_ID(Odeslany, Odeslany)
KW_SORT_BY(Odeslany, Odeslany, Cas, compareMoments, &Odeslany::cas)
KW_SORT_BY(Odeslany, Odeslany, Faktura, compareTexts, &Odeslany::faktura)
KW_SORT_BY(Odeslany, Odeslany, Prijemce, compareTexts, &Odeslany::prijemce)

KW_SORT_BY_ID(ZasobyView, ZasobaView)
KW_SORT_BY(ZasobyView, ZasobaView, Cislo, compareTexts, &ZasobaView::cislo)
KW_SORT_BY(ZasobyView, ZasobaView, Nazev, compareTexts, &ZasobaView::nazev)
KW_SORT_BY(ZasobyView, ZasobaView, Pocet, compareNumbers, &ZasobaView::pocet)
KW_SORT_BY(ZasobyView, ZasobaView, Celkem, compareNumbers, &ZasobaView::celkem)
KW_SORT_BY(ZasobyView, ZasobaView, Sklad, compareTexts, &ZasobaView::sklad)

KW_SORT_BY_ID(JizdaView, JizdaView)
KW_SORT_BY(JizdaView, JizdaView, Datum, compareDates, &JizdaView::endcas)
KW_SORT_BY(JizdaView, JizdaView, Cesta, compareTexts, &JizdaView::cesta)
KW_SORT_BY(JizdaView, JizdaView, Ucel, compareTexts, &JizdaView::ucel)
KW_SORT_BY(JizdaView, JizdaView, Km, compareInts, &JizdaView::km)
KW_SORT_BY(JizdaView, JizdaView, Vozidlo, compareTexts, &JizdaView::vozidlo)
KW_SORT_BY(JizdaView, JizdaView, Ridic, compareTexts, &JizdaView::ridic)

KW_SORT_BY_ID(DphDruhView, DphDruh)
KW_SORT_BY(DphDruhView, DphDruh, Zkratka, compareTexts, &DphDruh::zkratka)
KW_SORT_BY(DphDruhView, DphDruh, Popis, compareTexts, &DphDruh::popis)
KW_SORT_BY(DphDruhView, DphDruh, Plneni, compareFlags, &DphDruh::plneni)
KW_SORT_BY(DphDruhView, DphDruh, Radky, compareTexts, &DphDruh::radky)
KW_SORT_BY(DphDruhView, DphDruh, Kpp, compareTexts, &DphDruh::kpp)
KW_SORT_BY(DphDruhView, DphDruh, Kh, compareTexts, &DphDruh::kh)
KW_SORT_BY(DphDruhView, DphDruh, Nabizet, compareFlags, &DphDruh::nabizet)

int kwSortFaPolozky(FaPolozka** a, FaPolozka** b) { return compareIds(**b, **a); }

int dphSazbaOf(const FaPolozka& r) { return DbModel::instance()->getDphSazba(r.sazbaid()).sazba(); }

int kwSortFaPolozkaByDphSazba(FaPolozka** a, FaPolozka** b) {
    return compareInts(dphSazbaOf(**b), dphSazbaOf(**a));
}

int kwSortUlozeneDph(Ulozene** a, Ulozene** b) {
    const int byStart = compareDates((*b)->from(), (*a)->from());
    return byStart != 0 ? byStart : compareIds(**a, **b);
}

int kwSortDphDoklad(DphDoklad** a, DphDoklad** b) {
    return compareDates((*a)->dppd(), (*b)->dppd());
}

template <typename Array> struct SortPair {
    typename Array::CMPFUNC asc;
    typename Array::CMPFUNC dsc;
};

// The column is taken as unsigned, so a negative value is past the table's end too.
template <typename Array, size_t N>
bool sortByColumn(Array& rows, const SortPair<Array> (&pairs)[N], int column, bool ascending) {
    const unsigned index = static_cast<unsigned>(column);
    if (index >= N) return false;
    rows.Sort(ascending ? pairs[index].asc : pairs[index].dsc);
    return true;
}

// Makes the keys read from the database visible to the comparisons for one sort.
class DenikDbKeysScope {
public:
    explicit DenikDbKeysScope(const DenikDbKeys& keys) { denikDbKeys = &keys; }
    ~DenikDbKeysScope() { denikDbKeys = nullptr; }
    DenikDbKeysScope(const DenikDbKeysScope&) = delete;
    DenikDbKeysScope& operator=(const DenikDbKeysScope&) = delete;
};

} // namespace

void DbModel::sortDenik(kwDenikArray& rows, DSort column, bool ascending) {
    static const SortPair<kwDenikArray> pairs[] = {
        KW_SORT_PAIR(Denik, Datum),  KW_SORT_PAIR(Denik, Cislo),  KW_SORT_PAIR(Denik, Popis),
        KW_SORT_PAIR(Denik, Castka), KW_SORT_PAIR(Denik, Prijem), KW_SORT_PAIR(Denik, Pokladna),
        KW_SORT_PAIR(Denik, Banka),  KW_SORT_PAIR(Denik, Vypis),  KW_SORT_PAIR(Denik, Sloupec),
        KW_SORT_PAIR(Denik, Pausal),
    };
    // A look-up that throws in the middle of the toolkit's sort would leave the array
    // owning one record twice, so every key is read before the first row moves.
    DenikDbKeys keys;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const Denik& r = rows[i];
        switch (column) {
        case DSORT_PRIJEM:
            keys.number[&r] = isPredkontacePrijem(r.predkontaceid()) ? 0 : 1;
            break;
        case DSORT_POKLADNA:
            keys.text[&r] = getPokladnaZkratka(r.pokladnaid());
            break;
        case DSORT_BANKA:
            keys.text[&r] = getBankaZkratka(r.bankaid());
            break;
        case DSORT_SLOUPEC:
            keys.number[&r] = denikSloupecByDenikId(r.id());
            break;
        default:
            break;
        }
    }
    DenikDbKeysScope scope(keys);
    sortByColumn(rows, pairs, column, ascending);
}

void DbModel::sortDenikView(kwDenikViewArray& rows, DSort column, bool ascending) {
    static const SortPair<kwDenikViewArray> pairs[] = {
        KW_SORT_PAIR(DenikView, Datum),         KW_SORT_PAIR(DenikView, Cislo),
        KW_SORT_PAIR(DenikView, Popis),         KW_SORT_PAIR(DenikView, Castka),
        KW_SORT_PAIR(DenikView, Prijem),        KW_SORT_PAIR(DenikView, PokladnaBanka),
        KW_SORT_PAIR(DenikView, PokladnaBanka), KW_SORT_PAIR(DenikView, Vypis),
    };
    sortByColumn(rows, pairs, column, ascending);
}

void DbModel::sortFakturyView(kwFakturaViewArray& rows, FZPSort column, bool ascending) {
    static const SortPair<kwFakturaViewArray> pairs[] = {
        KW_SORT_PAIR(FakturyView, Doklad),      KW_SORT_PAIR(FakturyView, Popis),
        KW_SORT_PAIR(FakturyView, Protistrana), KW_SORT_PAIR(FakturyView, Vystavena),
        KW_SORT_PAIR(FakturyView, Splatna),     KW_SORT_PAIR(FakturyView, Celkem),
        KW_SORT_PAIR(FakturyView, Uhradit),
    };
    sortByColumn(rows, pairs, column, ascending);
}

void DbModel::sortZavPohView(kwZavPohViewArray& rows, FZPSort column, bool ascending) {
    static const SortPair<kwZavPohViewArray> pairs[] = {
        KW_SORT_PAIR(ZavPohView, Doklad),      KW_SORT_PAIR(ZavPohView, Popis),
        KW_SORT_PAIR(ZavPohView, Protistrana), KW_SORT_PAIR(ZavPohView, Vystavena),
        KW_SORT_PAIR(ZavPohView, Splatna),     KW_SORT_PAIR(ZavPohView, Celkem),
        KW_SORT_PAIR(ZavPohView, Uhradit),
    };
    sortByColumn(rows, pairs, column, ascending);
}

void DbModel::sortMajetekView(kwMajetekViewArray& rows, MSort column, bool ascending) {
    static const SortPair<kwMajetekViewArray> pairs[] = {
        KW_SORT_PAIR(MajetekView, Cislo),   KW_SORT_PAIR(MajetekView, Nazev),
        KW_SORT_PAIR(MajetekView, Typ),     KW_SORT_PAIR(MajetekView, Odpis),
        KW_SORT_PAIR(MajetekView, Porizen), KW_SORT_PAIR(MajetekView, Porcena),
        KW_SORT_PAIR(MajetekView, Zuscena),
    };
    sortByColumn(rows, pairs, column, ascending);
}

void DbModel::sortOdeslany(kwOdeslanyArray& rows, OSort column, bool ascending) {
    static const SortPair<kwOdeslanyArray> pairs[] = {
        KW_SORT_PAIR(Odeslany, Cas),
        KW_SORT_PAIR(Odeslany, Faktura),
        KW_SORT_PAIR(Odeslany, Prijemce),
    };
    sortByColumn(rows, pairs, column, ascending);
}

void DbModel::sortZasobyView(kwZasobaViewArray& rows, ZSort column, bool ascending) {
    static const SortPair<kwZasobaViewArray> pairs[] = {
        KW_SORT_PAIR(ZasobyView, Cislo), KW_SORT_PAIR(ZasobyView, Nazev),
        KW_SORT_PAIR(ZasobyView, Pocet), KW_SORT_PAIR(ZasobyView, Celkem),
        KW_SORT_PAIR(ZasobyView, Sklad),
    };
    sortByColumn(rows, pairs, column, ascending);
}

void DbModel::sortJizdaView(kwJizdaViewArray& rows, JSort column, bool ascending) {
    static const SortPair<kwJizdaViewArray> pairs[] = {
        KW_SORT_PAIR(JizdaView, Datum),   KW_SORT_PAIR(JizdaView, Cesta),
        KW_SORT_PAIR(JizdaView, Ucel),    KW_SORT_PAIR(JizdaView, Km),
        KW_SORT_PAIR(JizdaView, Vozidlo), KW_SORT_PAIR(JizdaView, Ridic),
    };
    sortByColumn(rows, pairs, column, ascending);
}

void DbModel::sortDphDruh(kwDphDruhArray& rows, int column, bool ascending) {
    static const SortPair<kwDphDruhArray> pairs[] = {
        KW_SORT_PAIR(DphDruhView, Zkratka), KW_SORT_PAIR(DphDruhView, Popis),
        KW_SORT_PAIR(DphDruhView, Plneni),  KW_SORT_PAIR(DphDruhView, Radky),
        KW_SORT_PAIR(DphDruhView, Kpp),     KW_SORT_PAIR(DphDruhView, Kh),
        KW_SORT_PAIR(DphDruhView, Nabizet),
    };
    if (!sortByColumn(rows, pairs, column, ascending))
        rows.Sort(ascending ? kwSortDphDruhViewByIdAsc : kwSortDphDruhViewByIdDsc);
}

void DbModel::sortFaPolozky(kwFaPolozkaArray& rows) { rows.Sort(kwSortFaPolozky); }

void DbModel::sortFaPolozkyByDphSazba(kwFaPolozkaArray& rows) {
    rows.Sort(kwSortFaPolozkaByDphSazba);
}

void DbModel::sortUlozene(kwUlozeneArray& rows) { rows.Sort(kwSortUlozeneDph); }

void DbModel::sortDphDoklad(kwDphDokladArray& rows) { rows.Sort(kwSortDphDoklad); }
