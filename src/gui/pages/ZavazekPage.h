// The liabilities page.
#pragma once

#include "gui/pages/ListPagePlaceholder.h"

class ZavazekPage : public ListPagePlaceholder {
public:
    explicit ZavazekPage(wxWindow* parent);
};
