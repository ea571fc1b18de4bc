/*
 * The bank filter is kwPenizeFilter's shared rows plus an account text row and a statement-number
 * row built with bounds 1 and 65000 and ACTION_EQUAL.
 */
#include "gui/filters/BankaFilter.h"

wxIMPLEMENT_DYNAMIC_CLASS(BankaFilter, kwPenizeFilter);

BankaFilter::BankaFilter(wxWindow* parent, kwFilterArray filters)
    : kwPenizeFilter(parent, wxS("Filtr pro banku"), rows(), filters) {}

// Starts from the same rows() list that defaultFilters builds from.
BankaFilter::BankaFilter(wxWindow* parent) : BankaFilter(parent, defaultFilters()) {}

kwFilterArray BankaFilter::defaultFilters() { return initialFilters(rows()); }

std::vector<kwFilterRow> BankaFilter::rows() {
    return kwPenizeFilter::rows({kwFilterRow::text(wxS("Účet")),
                                 kwFilterRow::integer(wxS("Výpis"), 1, 65000, ACTION_EQUAL, 1)});
}
