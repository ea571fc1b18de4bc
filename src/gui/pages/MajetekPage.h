// The asset register page.
#pragma once

#include "gui/pages/ListPagePlaceholder.h"

class MajetekPage : public ListPagePlaceholder {
public:
    explicit MajetekPage(wxWindow* parent);
};
