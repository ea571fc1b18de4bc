/*
 * The cash-register filter is kwPenizeFilter's shared rows plus one text row for the register.
 */
#include "gui/filters/PokladnaFilter.h"

wxIMPLEMENT_DYNAMIC_CLASS(PokladnaFilter, kwPenizeFilter);

PokladnaFilter::PokladnaFilter(wxWindow* parent, kwFilterArray filters)
    : kwPenizeFilter(parent, wxS("Filtr pro pokladnu"), rows(), filters) {}

// Starts from the same rows() list that defaultFilters builds from.
PokladnaFilter::PokladnaFilter(wxWindow* parent) : PokladnaFilter(parent, defaultFilters()) {}

kwFilterArray PokladnaFilter::defaultFilters() { return initialFilters(rows()); }

std::vector<kwFilterRow> PokladnaFilter::rows() {
    return kwPenizeFilter::rows({kwFilterRow::text("Pokladna")});
}
