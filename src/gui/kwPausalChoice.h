// The flat-rate expense percentage of a receipt ("Paušální výdaj %"): the usual rates to
// choose from and a button that adds another, kept in descending text order.
#pragma once

#include <wx/choice.h>

class kwFormGrid;

class kwPausalChoice : public wxChoice {
public:
    // The row with its label, the choice (60 % chosen) and the add button of the id, which
    // asks for the new rate.
    static kwPausalChoice* addRow(kwFormGrid& rows, wxWindow* parent, int addId,
                                  int buttonFlag = 0);

    // The chosen percentage; 0 with none chosen.
    int hodnota() const;
    // Selects the percentage, adding it to the items when it is not there.
    void select(const wxString& hodnota);

private:
    explicit kwPausalChoice(wxWindow* parent);
    // Asks for a new percentage from 1 to 100 and selects it when it is not offered yet.
    void ask();
};
