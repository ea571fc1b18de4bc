/*
 * Computes the figures the document editors need from a list of lines: plain sums of totals and
 * VAT, a per-rate recapitulation in crowns, and the rounding line that brings the amount due to a
 * whole crown. zaokrouhleni reads rates, VAT kinds and the last line id from the DbModel
 * singleton. The quantity helpers compare stock levels with a tolerance and word the refusal.
 */
#include "model/kwDokladPolozky.h"

#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwCastka.h"

double kwDokladPolozky::sumCelkem(const kwFaPolozkaArray& polozky) {
    double sum = 0.0;
    for (size_t i = 0; i < polozky.GetCount(); ++i)
        sum += polozky[i].celkem();
    return sum;
}

double kwDokladPolozky::sumDph(const kwFaPolozkaArray& polozky) {
    double sum = 0.0;
    for (size_t i = 0; i < polozky.GetCount(); ++i)
        sum += polozky[i].dph();
    return sum;
}

kwFaDphSazbaArray kwDokladPolozky::dphSouhrnKc(const kwDphSazbaArray& sazby,
                                               const kwFaPolozkaArray& polozky, double kurz) {
    kwFaDphSazbaArray souhrn;
    for (size_t i = 0; i < sazby.GetCount(); ++i) {
        double dph = 0.0;
        double celkem = 0.0;
        for (size_t j = 0; j < polozky.GetCount(); ++j) {
            if (polozky[j].sazbaid() != sazby[i].id()) continue;
            dph += polozky[j].dph();
            celkem += polozky[j].celkem();
        }
        // The base is the total less the VAT, both times kurz: a total of 121 with VAT 21 at kurz
        // 25 gives base 2500 and VAT 525. A rate with no lines still gets a zero row.
        souhrn.Add(FaDphSazba(sazby[i].sazba(), (celkem - dph) * kurz, dph * kurz));
    }
    return souhrn;
}

kwDokladPolozky::Zaokrouhleni kwDokladPolozky::zaokrouhleni(const kwFaPolozkaArray& polozky,
                                                            bool platce, bool hotove, int dphdruhid,
                                                            const wxDateTime& datumDph,
                                                            FaPolozka& radek) {
    DbModel* model = DbModel::instance();
    // A non-payer is passed on as VAT kind -1, both to the declared-VAT check and to kUhrade.
    if (!platce) dphdruhid = -1;
    const bool dphPriznana = model->dphPriznavaPrijemce(dphdruhid);
    int id = model->getLastId("fapolozka");
    double celkem = 0.0;
    double dph = 0.0;
    int sazba = 0;
    int sazbaId = 0;
    for (size_t i = 0; i < polozky.GetCount(); ++i) {
        const FaPolozka& polozka = polozky[i];
        // Rounding lines stay out of the sums and out of the rate choice. The last one met gives
        // its id; without one, the id stays what getLastId returned.
        if (polozka.zaokrouhleni()) {
            id = polozka.id();
            continue;
        }
        celkem += polozka.celkem();
        dph += polozka.dph();
        if (!platce) continue;
        const int r = model->getDphSazba(polozka.sazbaid()).sazba();
        if (r > sazba) {
            sazba = r;
            sazbaId = polozka.sazbaid();
        }
    }
    const double soucet = model->kUhrade(celkem, dph, dphdruhid);
    const double castka = kwCastka::doKoruny(soucet);
    // The line is built before the whole-crown test, so ZAOKROUHLENI_NENI_POTREBA still hands back
    // its id. A soucet of 10.56 gives a castka of 0.44.
    radek = FaPolozka(id, wxS("Zaokrouhlení"), wxEmptyString, 1.0, castka, 0, 0.0, castka, true, -1,
                      -1, -1, true);
    if (kwCastka::isCelaKoruna(soucet)) return ZAOKROUHLENI_NENI_POTREBA;
    if (platce) {
        if (hotove) {
            sazba = 0;
            sazbaId = 0;
        } else if (sazba == 0) {
            const DphSazba zakladni = model->zakladniDphSazba();
            if (!zakladni.isValid()) return ZAOKROUHLENI_BEZ_SAZBY;
            sazba = zakladni.sazba();
            sazbaId = zakladni.id();
        }
        radek.setSazbaid(sazbaId);
        radek.setBezdph(dphPriznana);
        // Where the VAT is declared, spoctiPolozku computes the line at sazba. Otherwise the VAT
        // is taken out of castka by dphZCastky.
        if (dphPriznana)
            DbModel::spoctiPolozku(radek, sazba, datumDph);
        else
            radek.setDph(DbModel::dphZCastky(castka, sazba, datumDph));
    }
    return ZAOKROUHLENI_RADEK;
}

bool kwDokladPolozky::stejneMnozstvi(double a, double b) {
    return kwutils::isSameDouble(a, b, 1e-12, 1e-8);
}

bool kwDokladPolozky::vetsiMnozstvi(double pocet, double stav) {
    // Both tests are needed: a pocet of 0.1 + 0.2 against a stav of 0.3 is larger only by noise,
    // so it is no excess.
    return pocet > stav && !stejneMnozstvi(pocet, stav);
}

wxString kwDokladPolozky::nizsiStav(double stav, double vydej) {
    return wxString::Format(wxS("Stav zásoby %s na skladě je nižší než požadovaný výdej %s"),
                            kwutils::czechNumber(stav, 3), kwutils::czechNumber(vydej, 3));
}
