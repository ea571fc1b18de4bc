// The filter of the stock list: item number, name, quantity on stock, stock value and the
// warehouse's name (typed, not picked).
#pragma once

#include "gui/filters/kwFilterDialog.h"

class SkladFilter : public kwFilterDialog {
public:
    SkladFilter() = default;
    // Edits a copy of the list's criteria; the list takes filters() back after wxID_OK.
    SkladFilter(wxWindow* parent, kwFilterArray filters);
    // Edits the criteria the list starts with.
    explicit SkladFilter(wxWindow* parent);

    // The criteria the list starts with, one per column, all switched off.
    static kwFilterArray defaultFilters();

private:
    static std::vector<kwFilterRow> rows();

    wxDECLARE_DYNAMIC_CLASS(SkladFilter);
};
