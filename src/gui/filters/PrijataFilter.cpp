/*
 * The received-invoice filter is kwDokladFilter's seven rows with "Dodavatel" as the partner
 * label.
 */
#include "gui/filters/PrijataFilter.h"

wxIMPLEMENT_DYNAMIC_CLASS(PrijataFilter, kwDokladFilter);

PrijataFilter::PrijataFilter(wxWindow* parent, kwFilterArray filters)
    : kwDokladFilter(parent, wxS("Filtr pro faktury přijaté"), rows(), filters) {}

// Starts from the same rows() list that defaultFilters builds from.
PrijataFilter::PrijataFilter(wxWindow* parent) : PrijataFilter(parent, defaultFilters()) {}

kwFilterArray PrijataFilter::defaultFilters() { return initialFilters(rows()); }

std::vector<kwFilterRow> PrijataFilter::rows() {
    return kwDokladFilter::rows(wxS("Dodavatel"), wxS("Vystavena"), wxS("Splatná"));
}
