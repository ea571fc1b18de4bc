// Every list the pages show, every sort of each list and the stock recompute,
// each beside its physical limit: the bare SQLite query returning the same rows
// and columns, std::sort of plain structs by the same precomputed key, and one
// ordered read of all stock movements.
//
//   build-release/bench/list_bench [repeats] [invoices ...]
//
// The firm of each size (default 5,000 and 20,000 invoices, the journal five
// times as large) is generated in a temporary HOME. The model side runs while
// the model has the file open; the bare side after it has closed the file (the
// model holds it under an exclusive lock).
#include "BareLists.h"
#include "BenchFirm.h"
#include "BenchSupport.h"
#include "FilterBench.h"
#include "PageBench.h"

#include "model/DbModel.h"

#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <cwctype>
#include <string>
#include <vector>

namespace {

using bench::bareRead;
using bench::Ratios;
using bench::timeMs;

// ---- the lists ----------------------------------------------------------------------
// Each list the pages show, by the name of its bare query (BareLists).

struct ListCase {
    const char* name;
    size_t (*load)(DbModel&);
};

const ListCase LISTS[] = {
    {"list denik", [](DbModel& m) { return m.denik().GetCount(); }},
    {"list denikPokladna", [](DbModel& m) { return m.denikPokladna().GetCount(); }},
    {"list denikBanka", [](DbModel& m) { return m.denikBanka().GetCount(); }},
    {"list denikview", [](DbModel& m) { return m.denikview().GetCount(); }},
    {"list denikviewPokladna", [](DbModel& m) { return m.denikviewPokladna().GetCount(); }},
    {"list denikviewBanka", [](DbModel& m) { return m.denikviewBanka().GetCount(); }},
    {"list vystaveneview", [](DbModel& m) { return m.vystaveneview().GetCount(); }},
    {"list prijateview", [](DbModel& m) { return m.prijateview().GetCount(); }},
    {"list pohledavkyview", [](DbModel& m) { return m.pohledavkyview().GetCount(); }},
    {"list zavazkyview", [](DbModel& m) { return m.zavazkyview().GetCount(); }},
    {"list zasobyview", [](DbModel& m) { return m.zasobyview().GetCount(); }},
    {"list majetekview", [](DbModel& m) { return m.majetekview().GetCount(); }},
    {"list jizdyview", [](DbModel& m) { return m.jizdyview().GetCount(); }},
};

const char* const MOVEMENTS_IN_ORDER =
    "SELECT id,datum,cislo,pocet,cenamj,prijemka,pocatek,inventura,inventuraid,fakturaid,"
    "zasobaid,obdobirok FROM pohybzasob ORDER BY zasobaid,obdobirok,datum,id";

// ---- sort keys of the plain side ------------------------------------------------------

std::wstring textKey(const wxString& text) {
    std::wstring key = text.ToStdWstring();
    for (wchar_t& c : key)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return key;
}

int dayKey(const wxDateTime& date) {
    if (!date.IsValid()) return INT_MIN;
    const wxDateTime::Tm tm = date.GetTm();
    return tm.year * 10000 + (tm.mon + 1) * 100 + tm.mday;
}

template <typename Key> struct Keyed {
    Key key;
    int id;
    bool operator<(const Keyed& o) const { return key < o.key || (!(o.key < key) && id < o.id); }
};

// How many sorts one sample holds, the same on both sides: enough that the faster side's
// sample lasts about a millisecond, so that a sort of a few microseconds is not measured at
// the timer's and the scheduler's grain. Each side's single sort is timed a few times and
// its fastest run counts.
template <typename ModelOnce, typename LimitOnce>
int sortsPerSample(ModelOnce modelOnce, LimitOnce limitOnce) {
    const double SAMPLE_MS = 1.0;
    double fastest = 1e9;
    for (int i = 0; i < 3; ++i)
        fastest = std::min({fastest, modelOnce(), limitOnce()});
    if (fastest >= SAMPLE_MS) return 1;
    return static_cast<int>(std::ceil(SAMPLE_MS / std::max(fastest, 1e-4)));
}

// One array of the model's rows that a sort may reorder and that is put back in its first
// order between two sorts, by the records' addresses: the same records are sorted each time,
// as a list on the screen is sorted by one column and then another.
template <typename Array> class Unsorted {
public:
    using Record = typename Array::value_type;
    explicit Unsorted(const Array& rows) : m_rows(rows) {
        for (size_t i = 0; i < m_rows.GetCount(); ++i)
            m_order.push_back(&m_rows[i]);
    }
    Array& rows() { return m_rows; }
    void restore() {
        for (size_t i = m_rows.GetCount(); i-- > 0;)
            m_rows.Detach(i);
        for (Record* r : m_order)
            m_rows.Add(r);
    }

private:
    Array m_rows;
    std::vector<Record*> m_order;
};

// One sort measure: the model's sort of the list's rows, and std::sort of plain structs
// keyed by keyOf. A sample is sortsPerSample single sorts on each side, each of the rows in
// their first order (put back before it, untimed) and timed alone; the time of one sort is
// their sum divided by their number. Both sides sort data that the previous sort touched,
// as a shown list is sorted: the model its records, the limit its structs.
// Its fresh variant ("NAME fresh") gives the freed memory back to the system before each
// sample, so that neither side reuses the pages of the previous one, and times the plain
// side's copy of its structs with each sort (the model allocates its own inside its sort).
template <typename Array, typename Sort, typename KeyOf>
void sortMeasure(Ratios& ratios, const std::string& name, const Array& rows, Sort sort,
                 KeyOf keyOf) {
    const std::string size = name.substr(name.rfind('/'));
    const std::string fresh = name.substr(0, name.rfind('/')) + " fresh" + size;
    using Key = decltype(keyOf(rows[0]));
    using Plain = std::vector<Keyed<Key>>;
    Plain keyed;
    keyed.reserve(rows.GetCount());
    for (size_t i = 0; i < rows.GetCount(); ++i)
        keyed.push_back(Keyed<Key>{keyOf(rows[i]), rows[i].id()});

    Unsorted<Array> work(rows);
    Plain plain = keyed;
    auto modelOnce = [&] {
        work.restore();
        return timeMs([&] { sort(work.rows()); });
    };
    auto limitOnce = [&] {
        plain = keyed;
        return timeMs([&] { std::sort(plain.begin(), plain.end()); });
    };
    const int sorts = sortsPerSample(modelOnce, limitOnce);
    auto sample = [&](auto once, bool freshMemory) {
        if (freshMemory) bench::releaseMemory();
        double ms = 0;
        for (int i = 0; i < sorts; ++i)
            ms += once();
        return ms / sorts;
    };
    ratios.model(name, [&] { return sample(modelOnce, false); });
    ratios.model(fresh, [&] { return sample(modelOnce, true); });
    ratios.limit(name, [&] { return sample(limitOnce, false); });
    ratios.limit(fresh, [&] {
        return sample(
            [&] {
                return timeMs([&] {
                    Plain copy = keyed;
                    std::sort(copy.begin(), copy.end());
                    if (!copy.empty()) bench::keep(static_cast<double>(copy.front().id));
                });
            },
            true);
    });
}

void measureSorts(DbModel& model, Ratios& r, const std::string& suffix) {
    const kwDenikArray denik = model.denik();
    auto ds = [&](DbModel::DSort c) {
        return [&model, c](kwDenikArray& a) { model.sortDenik(a, c, true); };
    };
    sortMeasure(r, "sort denik datum" + suffix, denik, ds(DbModel::DSORT_DATUM),
                [](const Denik& d) { return dayKey(d.datum()); });
    sortMeasure(r, "sort denik cislo" + suffix, denik, ds(DbModel::DSORT_CISLO),
                [](const Denik& d) { return textKey(d.cislo()); });
    sortMeasure(r, "sort denik popis" + suffix, denik, ds(DbModel::DSORT_POPIS),
                [](const Denik& d) { return textKey(d.popis()); });
    sortMeasure(r, "sort denik castka" + suffix, denik, ds(DbModel::DSORT_CASTKA),
                [](const Denik& d) { return d.castka(); });
    sortMeasure(
        r, "sort denik prijem" + suffix, denik, ds(DbModel::DSORT_PRIJEM),
        [&model](const Denik& d) { return model.isPredkontacePrijem(d.predkontaceid()) ? 0 : 1; });
    sortMeasure(
        r, "sort denik pokladna" + suffix, denik, ds(DbModel::DSORT_POKLADNA),
        [&model](const Denik& d) { return textKey(model.getPokladnaZkratka(d.pokladnaid())); });
    sortMeasure(r, "sort denik banka" + suffix, denik, ds(DbModel::DSORT_BANKA),
                [&model](const Denik& d) { return textKey(model.getBankaZkratka(d.bankaid())); });
    sortMeasure(r, "sort denik vypis" + suffix, denik, ds(DbModel::DSORT_VYPIS),
                [](const Denik& d) { return d.vypis(); });
    sortMeasure(r, "sort denik sloupec" + suffix, denik, ds(DbModel::DSORT_SLOUPEC),
                [&model](const Denik& d) {
                    return model.getPredkontace(d.predkontaceid()).deniksloupecid();
                });
    sortMeasure(r, "sort denik pausal" + suffix, denik, ds(DbModel::DSORT_PAUSAL),
                [](const Denik& d) { return d.pausal(); });

    const kwDenikViewArray view = model.denikview();
    auto vs = [&](DbModel::DSort c) {
        return [&model, c](kwDenikViewArray& a) { model.sortDenikView(a, c, true); };
    };
    sortMeasure(r, "sort denikview datum" + suffix, view, vs(DbModel::DSORT_DATUM),
                [](const DenikView& d) { return dayKey(d.datum()); });
    sortMeasure(r, "sort denikview cislo" + suffix, view, vs(DbModel::DSORT_CISLO),
                [](const DenikView& d) { return textKey(d.cislo()); });
    sortMeasure(r, "sort denikview popis" + suffix, view, vs(DbModel::DSORT_POPIS),
                [](const DenikView& d) { return textKey(d.popis()); });
    sortMeasure(r, "sort denikview castka" + suffix, view, vs(DbModel::DSORT_CASTKA),
                [](const DenikView& d) { return d.castka(); });
    sortMeasure(r, "sort denikview prijem" + suffix, view, vs(DbModel::DSORT_PRIJEM),
                [](const DenikView& d) { return d.prijem() ? 1 : 0; });
    sortMeasure(r, "sort denikview pokladnabanka" + suffix, view, vs(DbModel::DSORT_POKLADNA),
                [](const DenikView& d) { return textKey(d.pokladnabanka()); });
    sortMeasure(r, "sort denikview vypis" + suffix, view, vs(DbModel::DSORT_VYPIS),
                [](const DenikView& d) { return d.vypis(); });

    const kwFakturaViewArray faktury = model.vystaveneview();
    auto fs = [&](DbModel::FZPSort c) {
        return [&model, c](kwFakturaViewArray& a) { model.sortFakturyView(a, c, true); };
    };
    sortMeasure(r, "sort vystaveneview doklad" + suffix, faktury, fs(DbModel::FZPSORT_DOKLAD),
                [](const FakturaView& f) { return textKey(f.cislo()); });
    sortMeasure(r, "sort vystaveneview popis" + suffix, faktury, fs(DbModel::FZPSORT_POPIS),
                [](const FakturaView& f) { return textKey(f.popis()); });
    sortMeasure(r, "sort vystaveneview protistrana" + suffix, faktury,
                fs(DbModel::FZPSORT_PROTISTRANA),
                [](const FakturaView& f) { return textKey(f.protistrana()); });
    sortMeasure(r, "sort vystaveneview vystavena" + suffix, faktury, fs(DbModel::FZPSORT_VYSTAVENA),
                [](const FakturaView& f) { return dayKey(f.vystaveni()); });
    sortMeasure(r, "sort vystaveneview splatna" + suffix, faktury, fs(DbModel::FZPSORT_SPLATNA),
                [](const FakturaView& f) { return dayKey(f.splatnost()); });
    sortMeasure(r, "sort vystaveneview celkem" + suffix, faktury, fs(DbModel::FZPSORT_CELKEM),
                [](const FakturaView& f) { return f.celkem(); });
    sortMeasure(
        r, "sort vystaveneview uhradit" + suffix, faktury, fs(DbModel::FZPSORT_UHRADIT),
        [](const FakturaView& f) { return std::llround((f.celkem() - f.uhrazeno()) * 100.0); });

    const kwZavPohViewArray zavpoh = model.pohledavkyview();
    auto zs = [&](DbModel::FZPSort c) {
        return [&model, c](kwZavPohViewArray& a) { model.sortZavPohView(a, c, true); };
    };
    sortMeasure(r, "sort pohledavkyview doklad" + suffix, zavpoh, zs(DbModel::FZPSORT_DOKLAD),
                [](const ZavPohView& f) { return textKey(f.cislo()); });
    sortMeasure(r, "sort pohledavkyview popis" + suffix, zavpoh, zs(DbModel::FZPSORT_POPIS),
                [](const ZavPohView& f) { return textKey(f.popis()); });
    sortMeasure(r, "sort pohledavkyview protistrana" + suffix, zavpoh,
                zs(DbModel::FZPSORT_PROTISTRANA),
                [](const ZavPohView& f) { return textKey(f.protistrana()); });
    sortMeasure(r, "sort pohledavkyview vystavena" + suffix, zavpoh, zs(DbModel::FZPSORT_VYSTAVENA),
                [](const ZavPohView& f) { return dayKey(f.vystaveni()); });
    sortMeasure(r, "sort pohledavkyview splatna" + suffix, zavpoh, zs(DbModel::FZPSORT_SPLATNA),
                [](const ZavPohView& f) { return dayKey(f.splatnost()); });
    sortMeasure(r, "sort pohledavkyview celkem" + suffix, zavpoh, zs(DbModel::FZPSORT_CELKEM),
                [](const ZavPohView& f) { return f.celkem(); });
    sortMeasure(
        r, "sort pohledavkyview uhradit" + suffix, zavpoh, zs(DbModel::FZPSORT_UHRADIT),
        [](const ZavPohView& f) { return std::llround((f.celkem() - f.uhrazeno()) * 100.0); });

    const kwMajetekViewArray majetek = model.majetekview();
    auto ms = [&](DbModel::MSort c) {
        return [&model, c](kwMajetekViewArray& a) { model.sortMajetekView(a, c, true); };
    };
    sortMeasure(r, "sort majetekview cislo" + suffix, majetek, ms(DbModel::MSORT_CISLO),
                [](const MajetekView& m) { return textKey(m.cislo()); });
    sortMeasure(r, "sort majetekview nazev" + suffix, majetek, ms(DbModel::MSORT_NAZEV),
                [](const MajetekView& m) { return textKey(m.nazev()); });
    sortMeasure(r, "sort majetekview typ" + suffix, majetek, ms(DbModel::MSORT_TYP),
                [](const MajetekView& m) { return textKey(m.typ()); });
    sortMeasure(r, "sort majetekview odpis" + suffix, majetek, ms(DbModel::MSORT_ODPIS),
                [](const MajetekView& m) { return textKey(m.odpis()); });
    sortMeasure(r, "sort majetekview porizen" + suffix, majetek, ms(DbModel::MSORT_PORIZEN),
                [](const MajetekView& m) { return dayKey(m.porizen()); });
    sortMeasure(r, "sort majetekview porcena" + suffix, majetek, ms(DbModel::MSORT_PORCENA),
                [](const MajetekView& m) { return m.cena(); });
    sortMeasure(r, "sort majetekview zuscena" + suffix, majetek, ms(DbModel::MSORT_ZUSCENA),
                [](const MajetekView& m) { return m.zustatkovaCena(); });

    const kwZasobaViewArray zasoby = model.zasobyview();
    auto zz = [&](DbModel::ZSort c) {
        return [&model, c](kwZasobaViewArray& a) { model.sortZasobyView(a, c, true); };
    };
    sortMeasure(r, "sort zasobyview cislo" + suffix, zasoby, zz(DbModel::ZSORT_CISLO),
                [](const ZasobaView& z) { return textKey(z.cislo()); });
    sortMeasure(r, "sort zasobyview nazev" + suffix, zasoby, zz(DbModel::ZSORT_NAZEV),
                [](const ZasobaView& z) { return textKey(z.nazev()); });
    sortMeasure(r, "sort zasobyview pocet" + suffix, zasoby, zz(DbModel::ZSORT_POCET),
                [](const ZasobaView& z) { return z.pocet(); });
    sortMeasure(r, "sort zasobyview celkem" + suffix, zasoby, zz(DbModel::ZSORT_CELKEM),
                [](const ZasobaView& z) { return z.celkem(); });
    sortMeasure(r, "sort zasobyview sklad" + suffix, zasoby, zz(DbModel::ZSORT_SKLAD),
                [](const ZasobaView& z) { return textKey(z.sklad()); });

    const kwJizdaViewArray jizdy = model.jizdyview();
    auto js = [&](DbModel::JSort c) {
        return [&model, c](kwJizdaViewArray& a) { model.sortJizdaView(a, c, true); };
    };
    sortMeasure(r, "sort jizdyview datum" + suffix, jizdy, js(DbModel::JSORT_DATUM),
                [](const JizdaView& j) { return dayKey(j.endcas()); });
    sortMeasure(r, "sort jizdyview cesta" + suffix, jizdy, js(DbModel::JSORT_CESTA),
                [](const JizdaView& j) { return textKey(j.cesta()); });
    sortMeasure(r, "sort jizdyview ucel" + suffix, jizdy, js(DbModel::JSORT_UCEL),
                [](const JizdaView& j) { return textKey(j.ucel()); });
    sortMeasure(r, "sort jizdyview km" + suffix, jizdy, js(DbModel::JSORT_KM),
                [](const JizdaView& j) { return j.km(); });
    sortMeasure(r, "sort jizdyview vozidlo" + suffix, jizdy, js(DbModel::JSORT_VOZIDLO),
                [](const JizdaView& j) { return textKey(j.vozidlo()); });
    sortMeasure(r, "sort jizdyview ridic" + suffix, jizdy, js(DbModel::JSORT_RIDIC),
                [](const JizdaView& j) { return textKey(j.ridic()); });
}

} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 5;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {5000, 20000};

    BenchFirm firm; // before the toolkit, which reads HOME
    // With a display the toolkit starts as a GUI, so that the list pages can be measured too.
    if (std::getenv("DISPLAY")) wxApp::SetInstance(new wxApp());
    wxInitializer init(argc, argv);
    if (!init.IsOk()) return 4;
    wxAppConsole::GetInstance()->SetAppName("rodo");
    DbModel model(nullptr);
    model.initModel();

    Ratios ratios(repeats);
    for (int invoices : sizes) {
        const BenchFirmSize size = BenchFirmSize::forInvoices(invoices);
        const std::string suffix = "/" + std::to_string(invoices);
        const double genMs = timeMs([&] {
            if (!firm.create(model, wxString::Format("bench%d.db", invoices), size)) std::exit(2);
        });
        std::printf("generated %d entries, %d invoices, %d receivables/liabilities, %d items with "
                    "%d movements, %d assets, %d trips in %.0f ms\n",
                    size.entries, size.invoices, size.zavpoh, size.items, size.movements,
                    size.assets, size.trips, genMs);
        if (!model.openDatabase()) return 3;
        model.fillData(); // creates the current year's opening movements once

        // Model side, the file open in the model.
        for (const ListCase& list : LISTS)
            ratios.modelCall(list.name + suffix, [&] { bench::keep(list.load(model)); });
        // The same with fresh memory: the rows of the previous repeat given back first.
        for (const ListCase& list : LISTS)
            ratios.model(list.name + std::string(" fresh") + suffix, [&] {
                bench::releaseMemory();
                return timeMs([&] { bench::keep(list.load(model)); });
            });
        ratios.modelCall("stock recompute" + suffix, [&] { model.updateStavZasob(-1); });
        measureSorts(model, ratios, suffix);
        measurePages(model, ratios, suffix);
        model.closeDatabase();

        // Bare side on a connection of its own.
        wxSQLite3Database db;
        db.Open(firm.path());
        for (const ListCase& list : LISTS) {
            const bench::BareList& bare = bench::bareList(list.name);
            ratios.limitCall(list.name + suffix,
                             [&] { bench::keep(bareRead(db, bare.sql, bare.types)); });
        }
        // Fresh memory: the bare side keeps its rows in memory as the list does.
        for (const ListCase& list : LISTS) {
            const bench::BareList& bare = bench::bareList(list.name);
            ratios.limit(list.name + std::string(" fresh") + suffix, [&] {
                bench::releaseMemory();
                return timeMs([&] { bench::keep(bench::bareLoad(db, bare.sql, bare.types)); });
            });
        }
        ratios.limitCall("stock recompute" + suffix,
                         [&] { bench::keep(bareRead(db, MOVEMENTS_IN_ORDER, "issddiiiiiii")); });
        db.Close();
    }
    ratios.print();
    runFilterBench();
    model.shutdownModel();
    return 0;
}
