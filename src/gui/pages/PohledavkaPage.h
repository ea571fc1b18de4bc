// The receivables page.
#pragma once

#include "gui/pages/ListPagePlaceholder.h"

class PohledavkaPage : public ListPagePlaceholder {
public:
    explicit PohledavkaPage(wxWindow* parent);
};
