// The filter of the received-invoice list.
#pragma once

#include "gui/filters/kwDokladFilter.h"

class PrijataFilter : public kwDokladFilter {
public:
    PrijataFilter() = default;
    // Edits a copy of the list's criteria; the list takes filters() back after wxID_OK.
    PrijataFilter(wxWindow* parent, kwFilterArray filters);
    // Edits the criteria the list starts with.
    explicit PrijataFilter(wxWindow* parent);

    // The criteria the list starts with, one per column, all switched off.
    static kwFilterArray defaultFilters();

private:
    static std::vector<kwFilterRow> rows();

    wxDECLARE_DYNAMIC_CLASS(PrijataFilter);
};
