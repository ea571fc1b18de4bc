// What the invoice editor and the receivable/liability editor share: date
// pickers that never silently keep a stale date, icon buttons, sums of lines, the rounding
// line and the comparison of lines that decides whether Cancel must restore them.
#pragma once

#include "model/DocumentRecords.h"

#include <wx/datetime.h>

class wxBitmapButton;
class wxDatePickerCtrl;
class wxWindow;

class kwDokladForm {
public:
    // Two days compare by their calendar date; an invalid one equals only an invalid one.
    static bool sameDay(const wxDateTime& a, const wxDateTime& b);
    // Shows the date, widening the picker's range when the date lies outside it: the picker
    // would keep its previous date instead, and OK would store that in place of the real one.
    static void showDate(wxDatePickerCtrl* picker, const wxDateTime& date);
    // A drop-down picker with the century, limited to from .. to, showing the date.
    static wxDatePickerCtrl* newDatePicker(wxWindow* parent, int id, const wxDateTime& date,
                                           const wxDateTime& from, const wxDateTime& to,
                                           const char* name);
    // A bitmap button whose disabled look is the greyscale copy of its picture.
    static wxBitmapButton* newIconButton(wxWindow* parent, int id, const char* const* xpm);
    static double sumCelkem(const kwFaPolozkaArray& polozky);
    static double sumDph(const kwFaPolozkaArray& polozky);

    enum Zaokrouhleni {
        // The total is whole already: the line only names the rounding line to delete.
        ZAOKROUHLENI_NENI_POTREBA,
        ZAOKROUHLENI_RADEK,
        // A VAT payer's transfer needs the year's basic rate, and the year has none.
        ZAOKROUHLENI_BEZ_SAZBY,
    };
    // The rounding line that raises the total of the other lines to the next whole crown.
    // A cash payment is rounded without VAT; a VAT payer's transfer bears the highest rate
    // of the lines, or the year's basic rate when no line has one; a non-payer's rounding is
    // without VAT. The line reuses the id of the last rounding line among the lines, else
    // takes the next free one; its document is left for the caller to set.
    static Zaokrouhleni zaokrouhleni(const kwFaPolozkaArray& polozky, bool platce, bool hotove,
                                     const wxDateTime& datumDph, FaPolozka& radek);
    // Whether an issue of pocet exceeds the stock level stav. Stock quantities are sums of
    // typed decimals, so a level that equals the issue may come out a rounding error below it.
    static bool vetsiMnozstvi(double pocet, double stav);
    // The refusal of an issue of vydej when the stock level is only stav.
    static wxString nizsiStav(double stav, double vydej);
    // The same lines, compared in id order field by field (the rounding flag aside).
    static bool stejnePolozky(kwFaPolozkaArray first, kwFaPolozkaArray second);
};
