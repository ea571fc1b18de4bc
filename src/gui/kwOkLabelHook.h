// Gives the confirming button of every modal dialog the program's label "OK": the toolkit's
// own choice, entry and message dialogs would show GTK's stock button, which its Czech
// catalog calls "Budiž". The program's form dialogs label theirs themselves
// (kwDialogs::okCancelButtons).
#pragma once

#include <wx/modalhook.h>

class kwOkLabelHook : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}
};
