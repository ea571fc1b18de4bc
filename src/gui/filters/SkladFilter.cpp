/*
 * The stock filter has five rows: number, name and warehouse as texts, and quantity and value as
 * real numbers that share the MAX bound.
 */
#include "gui/filters/SkladFilter.h"

wxIMPLEMENT_DYNAMIC_CLASS(SkladFilter, kwFilterDialog);

SkladFilter::SkladFilter(wxWindow* parent, kwFilterArray filters)
    : kwFilterDialog(parent, wxS("Filtr pro knihu zásob"), rows(), filters) {}

// Starts from the same rows() list that defaultFilters builds from.
SkladFilter::SkladFilter(wxWindow* parent) : SkladFilter(parent, defaultFilters()) {}

kwFilterArray SkladFilter::defaultFilters() { return initialFilters(rows()); }

std::vector<kwFilterRow> SkladFilter::rows() {
    // Stock quantities and values go up to ten million.
    constexpr double MAX = 10000000;
    return {kwFilterRow::text(wxS("Číslo")), kwFilterRow::text(wxS("Název")),
            kwFilterRow::real("Stav", MAX), kwFilterRow::real("Hodnota", MAX),
            kwFilterRow::text("Sklad")};
}
