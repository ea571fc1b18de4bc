// The VAT recapitulation of a document being edited: one row per VAT rate of the year
// with base, VAT and total of the document's lines at that rate, in crowns.
#pragma once

#include "model/DocumentRecords.h"

#include <wx/listctrl.h>

class DphSouhrnCtrl : public wxListCtrl {
public:
    DphSouhrnCtrl(wxWindow* parent, int id);

    // Refills the rows: each rate of sazby gets a row, lines at no listed rate count in
    // none; the line amounts are multiplied by the document's exchange rate.
    void fill(const kwDphSazbaArray& sazby, const kwFaPolozkaArray& polozky, double kurz);
};
