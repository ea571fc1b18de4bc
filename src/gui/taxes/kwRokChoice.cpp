/*
 * Creates the year choice from the period table's years and reads the chosen year back, falling
 * back to the current period year whenever the list or the selection gives none.
 */
#include "gui/taxes/kwRokChoice.h"

#include "model/DbModel.h"

#include <wx/log.h>
#include <wx/wxsqlite3.h>

wxChoice* kwRokChoice::create(wxWindow* parent, wxWindowID id) {
    DbModel* model = DbModel::instance();
    const wxString current = wxString::Format("%d", model->currentRok());
    wxArrayString roky;
    try {
        roky = model->getObdobiAsStrings(-1);
    } catch (const wxSQLite3Exception& e) {
        wxLogDebug("overview years: %s", e.GetMessage());
    }
    // With years 2022 and 2023 and current year 2024, 2024 is appended last and selected.
    if (roky.Index(current) == wxNOT_FOUND) roky.Add(current);
    wxChoice* choice = new wxChoice(parent, id, wxDefaultPosition, wxDefaultSize, roky);
    choice->SetStringSelection(current);
    return choice;
}

int kwRokChoice::rok(const wxChoice* choice) {
    long value = 0;
    if (choice->GetSelection() == wxNOT_FOUND || !choice->GetStringSelection().ToLong(&value))
        return DbModel::instance()->currentRok();
    return static_cast<int>(value);
}
