/*
 * The asset filter. Type and depreciation offer the labels DbModel gives for the codes listed, and
 * that code order fixes the order of the dropdown entries.
 */
#include "gui/filters/MajetekFilter.h"

#include "model/DbModel.h"

wxIMPLEMENT_DYNAMIC_CLASS(MajetekFilter, kwFilterDialog);

MajetekFilter::MajetekFilter(wxWindow* parent, kwFilterArray filters)
    : kwFilterDialog(parent, wxS("Filtr pro knihu majetku"), rows(), filters) {}

MajetekFilter::MajetekFilter(wxWindow* parent) : MajetekFilter(parent, defaultFilters()) {}

kwFilterArray MajetekFilter::defaultFilters() { return initialFilters(rows()); }

std::vector<kwFilterRow> MajetekFilter::rows() {
    wxArrayString typy;
    for (int typ : {1, 2, 3})
        typy.Add(DbModel::majetekTypAsString(typ));
    wxArrayString odpisy;
    // Depreciation labels follow the code order 1, 2, 0, 3, not ascending order.
    for (int odpis : {1, 2, 0, 3})
        odpisy.Add(DbModel::majetekOdpisAsString(odpis));
    // Prices of assets go up to ten million.
    constexpr double MAX = 10000000;
    // Both price rows share the MAX bound.
    return {kwFilterRow::text(wxS("Číslo")),
            kwFilterRow::text(wxS("Název")),
            kwFilterRow::fixedTexts("Typ", typy),
            kwFilterRow::fixedTexts("Odpis", odpisy),
            kwFilterRow::date(wxS("Pořízen")),
            kwFilterRow::real(wxS("Pořizovací cena"), MAX),
            kwFilterRow::real(wxS("Zůstatková cena"), MAX)};
}
