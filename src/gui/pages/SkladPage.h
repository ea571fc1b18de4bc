// The stock book page.
#pragma once

#include "gui/pages/ListPagePlaceholder.h"

class SkladPage : public ListPagePlaceholder {
public:
    explicit SkladPage(wxWindow* parent);
};
