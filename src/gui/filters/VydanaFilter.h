// The filter of the issued-invoice list.
#pragma once

#include "gui/filters/kwDokladFilter.h"

class VydanaFilter : public kwDokladFilter {
public:
    VydanaFilter() = default;
    // Edits a copy of the list's criteria; the list takes filters() back after wxID_OK.
    VydanaFilter(wxWindow* parent, kwFilterArray filters);
    // Edits the criteria the list starts with.
    explicit VydanaFilter(wxWindow* parent);

    // The criteria the list starts with, one per column, all switched off.
    static kwFilterArray defaultFilters();

private:
    static std::vector<kwFilterRow> rows();

    wxDECLARE_DYNAMIC_CLASS(VydanaFilter);
};
