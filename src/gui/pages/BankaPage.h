// The bank book page: journal entries booked to a bank account.
#pragma once

#include "gui/pages/ListPagePlaceholder.h"

class BankaPage : public ListPagePlaceholder {
public:
    explicit BankaPage(wxWindow* parent);

    // The list of the bank accounts with their balances, to maintain them.
    void OnSeznam(wxCommandEvent& event);
};
