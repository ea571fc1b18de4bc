#include "model/kwPrijmyVydaje.h"

#include "model/DbModel.h"
#include "model/kwCastka.h"

#include <functional>
#include <map>

namespace {

// The row label of a journal column: its description without the note in brackets.
wxString sloupecPopis(DbModel* model, int sloupec) {
    wxString popis = model->getDenikSloupec(sloupec).popis().Before('(');
    return popis.Trim();
}

} // namespace

kwPrijmyVydaje::kwPrijmyVydaje(int rok, bool pausal) {
    DbModel* model = DbModel::instance();
    const kwDenikArray deniky = model->danovePrijmyVydajeForRok(rok);
    m_prazdny = deniky.IsEmpty();
    // Every column (or percentage) that has an entry gets one row with its own sum.
    std::map<int, double> prijmy;
    std::map<int, double> vydaje;
    std::map<int, double, std::greater<int>> pausaly;
    for (size_t i = 0; i < deniky.GetCount(); ++i) {
        const Denik& d = deniky[i];
        const bool prijem = model->isDenikPrijem(d.id());
        if (prijem) {
            prijmy[model->denikSloupecByDenikId(d.id())] += d.castka();
            m_prijmyCelkem += d.castka();
            // An entry without a flat rate adds no flat-rate expense and no row of its own.
            if (pausal && d.pausal() != 0) {
                const double castka = d.castka() * d.pausal() / 100.0;
                pausaly[d.pausal()] += castka;
                m_vydajeCelkem += castka;
            }
        } else if (!pausal) {
            vydaje[model->denikSloupecByDenikId(d.id())] += d.castka();
            m_vydajeCelkem += d.castka();
        }
    }
    for (const auto& [sloupec, castka] : prijmy)
        m_prijmy.push_back({sloupecPopis(model, sloupec), castka});
    if (pausal) {
        for (const auto& [procento, castka] : pausaly)
            m_vydaje.push_back({wxString::Format(wxS("Paušální výdaje %d%%"), procento), castka});
    } else {
        for (const auto& [sloupec, castka] : vydaje)
            m_vydaje.push_back({sloupecPopis(model, sloupec), castka});
    }
}

double kwPrijmyVydaje::vysledek() const {
    const double vysledek = m_prijmyCelkem - m_vydajeCelkem;
    return kwCastka::isNula(vysledek) ? 0.0 : vysledek;
}
