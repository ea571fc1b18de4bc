/*
 * Supplies the row list shared by the four document filters and passes everything else to
 * kwFilterDialog.
 */
#include "gui/filters/kwDokladFilter.h"

wxIMPLEMENT_ABSTRACT_CLASS(kwDokladFilter, kwFilterDialog);

namespace {
// Amounts of a document criterion go up to a million.
constexpr double MAX_CASTKA = 1000000;
} // namespace

kwDokladFilter::kwDokladFilter(wxWindow* parent, const wxString& title,
                               const std::vector<kwFilterRow>& rows, const kwFilterArray& filters)
    : kwFilterDialog(parent, title, rows, filters) {}

// The order is fixed: the list's criteria are matched to rows by index. Only the partner and the
// two date labels vary; both amounts are capped at MAX_CASTKA.
std::vector<kwFilterRow> kwDokladFilter::rows(const wxString& partner, const wxString& issued,
                                              const wxString& due) {
    return {kwFilterRow::text("Doklad"),
            kwFilterRow::text("Popis"),
            kwFilterRow::text(partner),
            kwFilterRow::date(issued),
            kwFilterRow::date(due),
            kwFilterRow::real("Celkem", MAX_CASTKA),
            kwFilterRow::real("Uhradit", MAX_CASTKA)};
}
