// The filter of the cash journal.
#pragma once

#include "gui/filters/kwPenizeFilter.h"

class DenikFilter : public kwPenizeFilter {
public:
    DenikFilter() = default;
    // Edits a copy of the list's criteria; the list takes filters() back after wxID_OK.
    DenikFilter(wxWindow* parent, kwFilterArray filters);
    // Edits the criteria the list starts with.
    explicit DenikFilter(wxWindow* parent);

    // The criteria the list starts with, one per column, all switched off.
    static kwFilterArray defaultFilters();

private:
    static std::vector<kwFilterRow> rows();

    wxDECLARE_DYNAMIC_CLASS(DenikFilter);
};
