/*
 * The cash-journal filter uses only kwPenizeFilter's shared rows and adds none of its own.
 */
#include "gui/filters/DenikFilter.h"

wxIMPLEMENT_DYNAMIC_CLASS(DenikFilter, kwPenizeFilter);

DenikFilter::DenikFilter(wxWindow* parent, kwFilterArray filters)
    : kwPenizeFilter(parent, wxS("Filtr pro peněžní deník"), rows(), filters) {}

DenikFilter::DenikFilter(wxWindow* parent) : DenikFilter(parent, defaultFilters()) {}

kwFilterArray DenikFilter::defaultFilters() { return initialFilters(rows()); }

// The empty list means no rows beyond the shared ones.
std::vector<kwFilterRow> DenikFilter::rows() { return kwPenizeFilter::rows({}); }
