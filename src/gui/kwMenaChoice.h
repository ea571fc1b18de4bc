// A choice of currencies: each item shows the currency's display name ("EUR - Euro",
// "Kč - Česká koruna") and carries a copy of the currency's record.
#pragma once

#include "model/MoneyRecords.h"

#include <wx/choice.h>

class kwMenaChoice : public wxChoice {
public:
    kwMenaChoice(wxWindow* parent, int id);

    // Replaces the items by the currencies, in their order; nothing is selected.
    void setMeny(const kwMenaArray& meny);
    // The currency of item n; the empty Mena (id -1) when there is no such item.
    Mena mena(unsigned int n) const;
    // The currency of the selected item; the empty Mena when none is selected.
    Mena selectedMena() const;
    // Selects the item of the currency; false, and no change, when no item shows it.
    bool selectMena(int menaid);
};
