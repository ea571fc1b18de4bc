/*
 * Checks a document or register-entry header in a fixed order (register, posting template, VAT
 * kind, rate) and returns only the first failure, with its field and a Czech text for the user.
 * The id helpers turn a code into its record id, or -1 when the code is unknown. They ask whether
 * the code exists before looking it up, so the lookup only ever runs for codes that exist.
 */
#include "model/kwKontrolaHlavicky.h"

#include "model/DbModel.h"

namespace {

// Builds a Problem from a field and its text, so each check below stays a single return.
kwKontrolaHlavicky::Problem problem(kwKontrolaHlavicky::Pole pole, const wxString& text) {
    return {pole, text};
}

} // namespace

kwKontrolaHlavicky::Problem kwKontrolaHlavicky::prvniProblem(DbModel& model, const Hlavicka& h) {
    // The editor kind does two things: it picks the wording of an empty register and of a missing
    // rate, and only DOKLAD headers go through the VAT-kind checks.
    const bool doklad = h.formular == DOKLAD;
    const wxString& zkratka = h.bankaPokladna;
    if (zkratka.empty()) {
        if (doklad) return problem(BANKA_POKLADNA, wxS("Úhrada nemůže být prázdná"));
        return problem(BANKA_POKLADNA, h.pokladnou ? wxS("Pokladna nemůže být prázdná")
                                                   : wxS("Bankovní účet nemůže být prázdný"));
    }
    // Existence is checked against the register kind that pokladnou selects. The same code can
    // therefore pass as a cash box and fail as a bank account.
    if (h.pokladnou && !model.hasPokladna(zkratka))
        return problem(BANKA_POKLADNA, wxString::Format(wxS("Pokladna %s neexistuje"), zkratka));
    if (!h.pokladnou && !model.hasBanka(zkratka))
        return problem(BANKA_POKLADNA,
                       wxString::Format(wxS("Bankovní účet %s neexistuje"), zkratka));
    if (h.predkontace.empty()) return problem(PREDKONTACE, wxS("Předkontace nemůže být prázdná"));
    if (!model.hasPredkontace(h.predkontace))
        return problem(PREDKONTACE,
                       wxString::Format(wxS("Předkontace %s neexistuje"), h.predkontace));
    // Only a VAT payer's document is checked here, first for an empty kind, then an unknown one,
    // then one not valid on datumDph.
    if (doklad && h.platce) {
        if (h.dphDruh.empty()) return problem(DPH_DRUH, wxS("Členění DPH nemůže být prázdné"));
        if (!model.hasDphDruh(h.dphDruh))
            return problem(DPH_DRUH, wxString::Format(wxS("Členění DPH %s neexistuje"), h.dphDruh));
        if (!model.isDphDruhValidForDatum(h.dphDruh, h.datumDph)) {
            // The date is named DPPD for a received document and DUZP for an issued one, matching
            // the field the user filled in.
            const wxString text = h.prijaty ? wxS("Členění DPH %s není platné pro DPPD %s")
                                            : wxS("Členění DPH %s není platné pro DUZP %s");
            return problem(DPH_DRUH, wxString::Format(text, h.dphDruh, h.datumDph.FormatDate()));
        }
    }
    // Amounts in a foreign currency are worth nothing in crowns without a rate.
    if (h.menaId != MENA_CZK && !(h.kurz > 0.0)) {
        // This branch is reached for a foreign currency whose rate is zero, negative or NaN. NaN
        // fails every comparison, so the negated test catches it too.
        if (doklad) return problem(KURZ, wxS("Kurz musí být větší než nula"));
        return problem(KURZ, wxString::Format(wxS("Zadejte kurz měny %s"), h.menaKod));
    }
    // A default Problem has pole ZADNE, so it converts to false and means the header passed.
    return Problem();
}

int kwKontrolaHlavicky::pokladnaId(DbModel& model, const wxString& zkratka) {
    return model.hasPokladna(zkratka) ? model.getPokladnaIdByZkratka(zkratka) : -1;
}

int kwKontrolaHlavicky::bankaId(DbModel& model, const wxString& zkratka) {
    return model.hasBanka(zkratka) ? model.getBankaIdByZkratka(zkratka) : -1;
}

int kwKontrolaHlavicky::predkontaceId(DbModel& model, const wxString& zkratka) {
    return model.hasPredkontace(zkratka) ? model.getPredkontaceIdByZkratka(zkratka) : -1;
}

int kwKontrolaHlavicky::dphDruhId(DbModel& model, const wxString& zkratka) {
    return model.hasDphDruh(zkratka) ? model.getDphDruhIdByZkratka(zkratka) : -1;
}
