// The received-invoice page.
#pragma once

#include "gui/pages/ListPagePlaceholder.h"

class PrijataPage : public ListPagePlaceholder {
public:
    explicit PrijataPage(wxWindow* parent);
};
