/*
 * The liability filter is kwDokladFilter's seven rows. Its masculine "Vystaven" and "Splatný" date
 * labels set it apart from the receivable filter.
 */
#include "gui/filters/ZavazekFilter.h"

wxIMPLEMENT_DYNAMIC_CLASS(ZavazekFilter, kwDokladFilter);

ZavazekFilter::ZavazekFilter(wxWindow* parent, kwFilterArray filters)
    : kwDokladFilter(parent, wxS("Filtr pro závazky"), rows(), filters) {}

// Starts from the same rows() list that defaultFilters builds from.
ZavazekFilter::ZavazekFilter(wxWindow* parent) : ZavazekFilter(parent, defaultFilters()) {}

kwFilterArray ZavazekFilter::defaultFilters() { return initialFilters(rows()); }

std::vector<kwFilterRow> ZavazekFilter::rows() {
    return kwDokladFilter::rows(wxS("Protistrana"), wxS("Vystaven"), wxS("Splatný"));
}
