// The year choice of the annual overviews: every year of the period table, the
// current period year preselected.
#pragma once

#include <wx/choice.h>

class kwRokChoice {
public:
    static wxChoice* create(wxWindow* parent, wxWindowID id = wxID_ANY);
    // The selected year; the current period year when nothing is selected.
    static int rok(const wxChoice* choice);
};
