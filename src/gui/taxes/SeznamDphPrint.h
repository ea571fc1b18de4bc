// The list of a period's VAT documents ("Seznam dokladů DPH"), landscape, one table per
// group of VAT-return lines and rate layout, with the same documents as its CSV export.
#pragma once

#include "print/MultiTablePrint.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>

class SeznamDphPrint : public MultiTablePrint {
public:
    // A month (1–12, quarter ignored) or, with month 0, a quarter (1–4) of the year.
    SeznamDphPrint(wxWindow* parent, int month, int quarter, int year);
    // The days from and to, both included.
    SeznamDphPrint(wxWindow* parent, const wxDateTime& from, const wxDateTime& to);

    // The period text of the page header and the tables of every group with documents.
    void createTable(const wxString& period, const wxDateTime& from, const wxDateTime& to);
    // The group's tables, one per rate layout, or none.
    void createTableForRadky(const wxArrayString& keys, const wxDateTime& from,
                             const wxDateTime& to, const wxString& title, const wxString& radek);

private:
    void landscape();
};
