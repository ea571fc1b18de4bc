// The issued-invoice page.
#pragma once

#include "gui/pages/ListPagePlaceholder.h"

class VydanaPage : public ListPagePlaceholder {
public:
    explicit VydanaPage(wxWindow* parent);
};
