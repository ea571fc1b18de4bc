// The filter of a money list (the whole journal, a cash register's or a bank account's
// entries): date, document number, the lists' own account rows, receipt or expense,
// description and amount.
#pragma once

#include "gui/filters/kwFilterDialog.h"

class kwPenizeFilter : public kwFilterDialog {
protected:
    kwPenizeFilter() = default;
    kwPenizeFilter(wxWindow* parent, const wxString& title, const std::vector<kwFilterRow>& rows,
                   const kwFilterArray& filters);

    // The rows in the order of the list's columns: "Datum", "Doklad", the account rows,
    // "Typ" (receipt 1, expense 0), "Popis" and "Částka".
    static std::vector<kwFilterRow> rows(const std::vector<kwFilterRow>& account);

    wxDECLARE_ABSTRACT_CLASS(kwPenizeFilter);
};
