/*
 * A drop-down of flat-rate expense percentages. It starts with 80, 60, 40, 30 and 0, with 60
 * chosen. addRow places it in a form grid with its label and add button, and the button's handler
 * asks for a new rate, which select() merges into the list.
 */
#include "gui/kwPausalChoice.h"

#include "gui/kwFormGrid.h"

#include <wx/button.h>
#include <wx/numdlg.h>

kwPausalChoice::kwPausalChoice(wxWindow* parent)
    : wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
               wxDefaultValidator, "pausal") {
    // The presets are already in descending text order, the order that select() keeps after an
    // insert.
    for (const char* hodnota : {"80", "60", "40", "30", "0"})
        Append(hodnota);
    SetStringSelection("60");
}

kwPausalChoice* kwPausalChoice::addRow(kwFormGrid& rows, wxWindow* parent, int addId,
                                       int buttonFlag) {
    rows.label(wxS("Paušální výdaj %"));
    auto* choice = new kwPausalChoice(parent);
    wxButton* add = rows.dots(addId, wxS("Přidat hodnotu paušálních výdajů"));
    rows.withButton(choice, add, buttonFlag);
    // Heard on the form, where a press of the button arrives.
    parent->Bind(
        wxEVT_BUTTON, [choice](wxCommandEvent&) { choice->ask(); }, addId);
    return choice;
}

int kwPausalChoice::hodnota() const {
    // The item's text is the number itself, so "40" reads as 40.
    return GetSelection() == wxNOT_FOUND ? 0 : wxAtoi(GetStringSelection());
}

void kwPausalChoice::select(const wxString& hodnota) {
    // The match is case-sensitive and exact; a value that is already listed is only selected.
    if (FindString(hodnota, true) == wxNOT_FOUND) {
        wxArrayString hodnoty = GetStrings();
        hodnoty.Add(hodnota);
        // Text order, not numeric: "100" comes between "30" and "0".
        hodnoty.Sort(true);
        Set(hodnoty);
    }
    SetStringSelection(hodnota);
}

void kwPausalChoice::ask() {
    const long hodnota = wxGetNumberFromUser(wxS("Nová hodnota paušálních výdajů"), "%",
                                             wxS("Paušální výdaj"), 1, 1, 100, GetParent());
    // wxGetNumberFromUser returns -1 on cancel; the range 1 to 100 keeps -1 from being a real
    // answer.
    if (hodnota == -1) return;
    const wxString text = wxString::Format("%ld", hodnota);
    if (FindString(text, true) != wxNOT_FOUND) return;
    select(text);
}
