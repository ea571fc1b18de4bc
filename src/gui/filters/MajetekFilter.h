// The filter of the asset list: inventory number, name, type and depreciation method (the list's
// own labels), acquisition date, acquisition price and residual value.
#pragma once

#include "gui/filters/kwFilterDialog.h"

class MajetekFilter : public kwFilterDialog {
public:
    MajetekFilter() = default;
    // Edits a copy of the list's criteria; the list takes filters() back after wxID_OK.
    MajetekFilter(wxWindow* parent, kwFilterArray filters);
    // Edits the criteria the list starts with.
    explicit MajetekFilter(wxWindow* parent);

    // The criteria the list starts with, one per column, all switched off.
    static kwFilterArray defaultFilters();

private:
    static std::vector<kwFilterRow> rows();

    wxDECLARE_DYNAMIC_CLASS(MajetekFilter);
};
