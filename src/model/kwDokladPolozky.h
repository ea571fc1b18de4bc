// The lines of a document as its editors and its checks see them: their sums, the rounding
// line that makes the total whole crowns, and the comparison of stock quantities.
#pragma once

#include "model/DocumentRecords.h"

#include <wx/datetime.h>
#include <wx/string.h>

class kwDokladPolozky {
public:
    static double sumCelkem(const kwFaPolozkaArray& polozky);
    static double sumDph(const kwFaPolozkaArray& polozky);
    // The VAT recapitulation in crowns that the editors show and a document in another
    // currency states: for each rate of sazby, in their order, the base and the VAT of the
    // lines at that rate times the document's exchange rate kurz (1 for crowns). A line at
    // no rate of sazby counts in none.
    static kwFaDphSazbaArray dphSouhrnKc(const kwDphSazbaArray& sazby,
                                         const kwFaPolozkaArray& polozky, double kurz);

    enum Zaokrouhleni {
        // The total is whole already: the line only names the rounding line to delete.
        ZAOKROUHLENI_NENI_POTREBA,
        ZAOKROUHLENI_RADEK,
        // A VAT payer's transfer needs the year's basic rate, and the year has none.
        ZAOKROUHLENI_BEZ_SAZBY,
    };
    // The rounding line that raises what the partner is owed on the other lines under the VAT
    // kind (DbModel::kUhrade; a non-payer's lines owe their total) to the next whole crown.
    // A cash payment is rounded without VAT; a VAT payer's transfer bears the highest rate
    // of the lines, or the year's basic rate when no line has one, within the rounding, or
    // on top of it where the firm declares the VAT (the partner is owed the rounded base);
    // a non-payer's rounding is without VAT. The line reuses the id of the last rounding line
    // among the lines, else takes the next free one; its document is left for the caller to
    // set.
    static Zaokrouhleni zaokrouhleni(const kwFaPolozkaArray& polozky, bool platce, bool hotove,
                                     int dphdruhid, const wxDateTime& datumDph, FaPolozka& radek);

    // Stock quantities are sums of typed decimals, so two that a person sees as equal may
    // differ by a rounding error: they are the same within 1e-12, or 1e-8 of the larger.
    static bool stejneMnozstvi(double a, double b);
    // Whether an issue of pocet exceeds the stock level stav by more than that error.
    static bool vetsiMnozstvi(double pocet, double stav);
    // The refusal of an issue of vydej when the stock level is only stav.
    static wxString nizsiStav(double stav, double vydej);
};
