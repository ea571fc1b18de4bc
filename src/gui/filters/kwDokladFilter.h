// The filter of a document list (issued and received invoices, receivables, liabilities):
// number, description, partner, issue and due dates, total and the amount still to pay.
// The four lists differ only in the dialog's title and three labels.
#pragma once

#include "gui/filters/kwFilterDialog.h"

class kwDokladFilter : public kwFilterDialog {
protected:
    kwDokladFilter() = default;
    kwDokladFilter(wxWindow* parent, const wxString& title, const std::vector<kwFilterRow>& rows,
                   const kwFilterArray& filters);

    // The seven rows; the list tests them against cislo(), popis(), protistrana(),
    // vystaveni(), splatnost(), celkem() and what is left to pay (DbModel::nedoplatek).
    static std::vector<kwFilterRow> rows(const wxString& partner, const wxString& issued,
                                         const wxString& due);

    wxDECLARE_ABSTRACT_CLASS(kwDokladFilter);
};
