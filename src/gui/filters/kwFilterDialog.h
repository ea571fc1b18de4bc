// The frame of every list filter: one row per criterion of the list (label, comparison,
// value, on/off box) and OK and Cancel. The dialog edits its own copy of the list's
// criteria; the list takes filters() back when ShowModal gives wxID_OK. It never reads the
// list's rows and never writes to the database.
#pragma once

#include "gui/filters/kwFilterRow.h"
#include "model/Filter.h"

#include <wx/dialog.h>

#include <vector>

class wxBoxSizer;
class wxCheckBox;
class wxChoice;

class kwFilterDialog : public wxDialog {
public:
    kwFilterArray filters() const { return m_filters; }

    // The controls of row r, for the tests that drive a dialog.
    size_t rowCount() const { return m_rows.size(); }
    wxChoice* actionChoice(size_t r) const { return m_actions[r]; }
    wxWindow* valueControl(size_t r) const { return m_values[r]; }
    wxCheckBox* activeBox(size_t r) const { return m_active[r]; }

    // The criteria a list with these rows starts with, all switched off.
    static kwFilterArray initialFilters(const std::vector<kwFilterRow>& rows);

protected:
    // For creation by class name only: no window, no criteria.
    kwFilterDialog();
    // The dialog at the size of its rows, showing the criteria; it cannot be made smaller.
    kwFilterDialog(wxWindow* parent, const wxString& title, const std::vector<kwFilterRow>& rows,
                   const kwFilterArray& filters);

private:
    void createControls();
    // Shows the criteria only when there is one per row; a row shows its criterion only
    // when the criterion is of the row's kind, and otherwise stays as created.
    void fillControls();
    bool fits(size_t r) const;
    // Every fitting row's comparison, value and switch, ticked or not; no validation.
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    kwFilterArray m_filters;
    wxBoxSizer* m_sizer;
    std::vector<kwFilterRow> m_rows;
    std::vector<wxChoice*> m_actions;
    std::vector<wxWindow*> m_values;
    std::vector<wxCheckBox*> m_active;

    wxDECLARE_ABSTRACT_CLASS(kwFilterDialog);
    wxDECLARE_EVENT_TABLE();
};
