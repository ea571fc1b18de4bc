// The cash book page: journal entries booked to a cash register.
#pragma once

#include "gui/pages/ListPagePlaceholder.h"

class PokladnaPage : public ListPagePlaceholder {
public:
    explicit PokladnaPage(wxWindow* parent);

    // The list of the cash registers with their balances, to maintain them.
    void OnSeznam(wxCommandEvent& event);
};
