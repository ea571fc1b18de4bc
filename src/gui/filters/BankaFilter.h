// The filter of the bank-account entries; "Účet" is the account's abbreviation, "Výpis" the
// statement number.
#pragma once

#include "gui/filters/kwPenizeFilter.h"

class BankaFilter : public kwPenizeFilter {
public:
    BankaFilter() = default;
    // Edits a copy of the list's criteria; the list takes filters() back after wxID_OK.
    BankaFilter(wxWindow* parent, kwFilterArray filters);
    // Edits the criteria the list starts with.
    explicit BankaFilter(wxWindow* parent);

    // The criteria the list starts with, one per column, all switched off.
    static kwFilterArray defaultFilters();

private:
    static std::vector<kwFilterRow> rows();

    wxDECLARE_DYNAMIC_CLASS(BankaFilter);
};
