// The shared helpers that need the open firm or the model's reading of amounts, kept
// apart from the general utilities because they sit above the model.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

class kwModelUtils {
public:
    // Today when it lies in the current accounting year, otherwise 31 December of that year.
    static wxDateTime todayForObdobi();
    // Unit price without VAT: a price with VAT loses the VAT it holds at the rate sazbaId,
    // taken out by the rule of the line's own VAT (DbModel::dphZCastky, by the VAT date), so
    // that the price without VAT times the quantity and the line's VAT make its total.
    static double cenamj(double cena, bool bezDph, int sazbaId, const wxDateTime& datumDph);
    // The amount text (two decimals, the locale's separator) in Czech words written as one
    // word, e.g. "1234,50" -> "jedentisícdvěstětřicetčtyři,50"; a million and more stays in
    // digits. A text that is no amount (kwCastka) gives an empty text.
    static wxString slovy(const wxString& castka);
};
