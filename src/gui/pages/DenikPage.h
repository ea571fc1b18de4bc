// The cash journal page: cash and bank entries alike.
#pragma once

#include "gui/pages/ListPagePlaceholder.h"

class DenikPage : public ListPagePlaceholder {
public:
    explicit DenikPage(wxWindow* parent);
};
