/*
 * Assembles the rows of the money-list filter around the account rows the caller passes in. The
 * rows and the list's criteria go unchanged to the common filter dialog.
 */
#include "gui/filters/kwPenizeFilter.h"

wxIMPLEMENT_ABSTRACT_CLASS(kwPenizeFilter, kwFilterDialog);

namespace {
// The upper end of the amount row; real() fixes its lower end at 0.
constexpr double MAX_CASTKA = 1000000;
constexpr int PRIJEM = 1;
constexpr int VYDAJ = 0;
} // namespace

kwPenizeFilter::kwPenizeFilter(wxWindow* parent, const wxString& title,
                               const std::vector<kwFilterRow>& rows, const kwFilterArray& filters)
    : kwFilterDialog(parent, title, rows, filters) {}

std::vector<kwFilterRow> kwPenizeFilter::rows(const std::vector<kwFilterRow>& account) {
    std::vector<kwFilterRow> rows = {kwFilterRow::date("Datum"), kwFilterRow::text("Doklad")};
    // The account rows are copied in between the document number and the type, so the rows keep
    // the order of the list's columns.
    rows.insert(rows.end(), account.begin(), account.end());
    wxArrayString typy;
    typy.Add(wxS("Příjem"));
    typy.Add(wxS("Výdaj"));
    // A number other than an expense's 0 shows as a receipt.
    rows.push_back(kwFilterRow::fixedNumbers("Typ", typy, {PRIJEM, VYDAJ}, PRIJEM, 0));
    rows.push_back(kwFilterRow::text("Popis"));
    rows.push_back(kwFilterRow::real(wxS("Částka"), MAX_CASTKA));
    return rows;
}
