#include "gui/kwZaokrouhleni.h"

#include <cmath>

namespace {

// Half a haléř, the tolerance of every comparison of amounts.
const double PUL_HALERE = 0.005;

} // namespace

bool kwZaokrouhleni::isCelaCastka(double soucet) {
    return std::fabs(soucet - std::round(soucet)) < PUL_HALERE;
}

double kwZaokrouhleni::doplnek(double soucet) {
    if (isCelaCastka(soucet)) return 0.0;
    return std::ceil(soucet) - soucet;
}
