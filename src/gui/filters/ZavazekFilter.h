// The filter of the liability list.
#pragma once

#include "gui/filters/kwDokladFilter.h"

class ZavazekFilter : public kwDokladFilter {
public:
    ZavazekFilter() = default;
    // Edits a copy of the list's criteria; the list takes filters() back after wxID_OK.
    ZavazekFilter(wxWindow* parent, kwFilterArray filters);
    // Edits the criteria the list starts with.
    explicit ZavazekFilter(wxWindow* parent);

    // The criteria the list starts with, one per column, all switched off.
    static kwFilterArray defaultFilters();

private:
    static std::vector<kwFilterRow> rows();

    wxDECLARE_DYNAMIC_CLASS(ZavazekFilter);
};
