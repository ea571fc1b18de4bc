// The filter of the receivable list.
#pragma once

#include "gui/filters/kwDokladFilter.h"

class PohledavkaFilter : public kwDokladFilter {
public:
    PohledavkaFilter() = default;
    // Edits a copy of the list's criteria; the list takes filters() back after wxID_OK.
    PohledavkaFilter(wxWindow* parent, kwFilterArray filters);
    // Edits the criteria the list starts with.
    explicit PohledavkaFilter(wxWindow* parent);

    // The criteria the list starts with, one per column, all switched off.
    static kwFilterArray defaultFilters();

private:
    static std::vector<kwFilterRow> rows();

    wxDECLARE_DYNAMIC_CLASS(PohledavkaFilter);
};
