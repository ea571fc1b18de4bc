/*
 * The issued-invoice filter is kwDokladFilter's seven rows with "Odběratel" as the partner label.
 */
#include "gui/filters/VydanaFilter.h"

wxIMPLEMENT_DYNAMIC_CLASS(VydanaFilter, kwDokladFilter);

VydanaFilter::VydanaFilter(wxWindow* parent, kwFilterArray filters)
    : kwDokladFilter(parent, wxS("Filtr pro faktury vydané"), rows(), filters) {}

// Starts from the same rows() list that defaultFilters builds from.
VydanaFilter::VydanaFilter(wxWindow* parent) : VydanaFilter(parent, defaultFilters()) {}

kwFilterArray VydanaFilter::defaultFilters() { return initialFilters(rows()); }

std::vector<kwFilterRow> VydanaFilter::rows() {
    return kwDokladFilter::rows(wxS("Odběratel"), wxS("Vystavena"), wxS("Splatná"));
}
