// The filter of the VAT kinds list: abbreviation, description, direction of supply, VAT
// return lines, subject-of-supply code, control-statement section and the offered flag.
// The last five are picked from the values the firm's VAT kinds have, read when the
// dialog is built.
#pragma once

#include "gui/filters/kwFilterDialog.h"

class DphDruhFilter : public kwFilterDialog {
public:
    DphDruhFilter() = default;
    // Edits a copy of the list's criteria; the list takes filters() back after wxID_OK.
    DphDruhFilter(wxWindow* parent, kwFilterArray filters);
    // Edits criteria like the list's own, but asking for kinds that are not offered.
    explicit DphDruhFilter(wxWindow* parent);

    // The criteria the list starts with, one per column, all switched off.
    static kwFilterArray defaultFilters();

    // The entry that stands for a kind without a subject-of-supply code, and the section
    // the model gives a kind outside the control statement; the list compares its kinds'
    // empty values as these.
    static const wxString PRAZDNE;
    static const wxString NEPOUZITO;

private:
    DphDruhFilter(wxWindow* parent, const std::vector<kwFilterRow>& rows);
    // nabizet: the number the "Nabízet" criterion starts with (1 "Ano", 0 "Ne").
    static std::vector<kwFilterRow> rows(int nabizet);

    wxDECLARE_DYNAMIC_CLASS(DphDruhFilter);
};
