// The trip log page.
#pragma once

#include "gui/pages/ListPagePlaceholder.h"

class JizdaPage : public ListPagePlaceholder {
public:
    explicit JizdaPage(wxWindow* parent);
};
