// The filter of the cash-register entries; "Pokladna" is the register's abbreviation.
#pragma once

#include "gui/filters/kwPenizeFilter.h"

class PokladnaFilter : public kwPenizeFilter {
public:
    PokladnaFilter() = default;
    // Edits a copy of the list's criteria; the list takes filters() back after wxID_OK.
    PokladnaFilter(wxWindow* parent, kwFilterArray filters);
    // Edits the criteria the list starts with.
    explicit PokladnaFilter(wxWindow* parent);

    // The criteria the list starts with, one per column, all switched off.
    static kwFilterArray defaultFilters();

private:
    static std::vector<kwFilterRow> rows();

    wxDECLARE_DYNAMIC_CLASS(PokladnaFilter);
};
