/*
 * The trip-book filter has six rows. The distance row is built with bounds 0 and 10000 and
 * ACTION_LESS; the rest are dates and texts.
 */
#include "gui/filters/JizdaFilter.h"

wxIMPLEMENT_DYNAMIC_CLASS(JizdaFilter, kwFilterDialog);

JizdaFilter::JizdaFilter(wxWindow* parent, kwFilterArray filters)
    : kwFilterDialog(parent, wxS("Filtr pro knihu jízd"), rows(), filters) {}

// Starts from the same rows() list that defaultFilters builds from.
JizdaFilter::JizdaFilter(wxWindow* parent) : JizdaFilter(parent, defaultFilters()) {}

kwFilterArray JizdaFilter::defaultFilters() { return initialFilters(rows()); }

std::vector<kwFilterRow> JizdaFilter::rows() {
    return {kwFilterRow::date("Datum"),     kwFilterRow::text("Cesta"),
            kwFilterRow::text(wxS("Účel")), kwFilterRow::integer("km", 0, 10000, ACTION_LESS, 0),
            kwFilterRow::text("Vozidlo"),   kwFilterRow::text(wxS("Řidič"))};
}
