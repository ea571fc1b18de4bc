/*
 * The receivable filter is kwDokladFilter's seven rows with the labels "Protistrana", "Vystavena"
 * and "Splatná".
 */
#include "gui/filters/PohledavkaFilter.h"

wxIMPLEMENT_DYNAMIC_CLASS(PohledavkaFilter, kwDokladFilter);

PohledavkaFilter::PohledavkaFilter(wxWindow* parent, kwFilterArray filters)
    : kwDokladFilter(parent, wxS("Filtr pro pohledávky"), rows(), filters) {}

// Starts from the same rows() list that defaultFilters builds from.
PohledavkaFilter::PohledavkaFilter(wxWindow* parent) : PohledavkaFilter(parent, defaultFilters()) {}

kwFilterArray PohledavkaFilter::defaultFilters() { return initialFilters(rows()); }

std::vector<kwFilterRow> PohledavkaFilter::rows() {
    return kwDokladFilter::rows(wxS("Protistrana"), wxS("Vystavena"), wxS("Splatná"));
}
