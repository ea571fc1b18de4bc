// The filter of the trip list: end time, route, purpose, distance, vehicle (name, blank,
// registration number) and driver, all typed.
#pragma once

#include "gui/filters/kwFilterDialog.h"

class JizdaFilter : public kwFilterDialog {
public:
    JizdaFilter() = default;
    // Edits a copy of the list's criteria; the list takes filters() back after wxID_OK.
    JizdaFilter(wxWindow* parent, kwFilterArray filters);
    // Edits the criteria the list starts with.
    explicit JizdaFilter(wxWindow* parent);

    // The criteria the list starts with, one per column, all switched off.
    static kwFilterArray defaultFilters();

private:
    static std::vector<kwFilterRow> rows();

    wxDECLARE_DYNAMIC_CLASS(JizdaFilter);
};
