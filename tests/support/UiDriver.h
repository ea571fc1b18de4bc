// Drives a window's controls as the user does, through the events the controls send, so
// that the window's own handlers decide what happens.
#pragma once

#include "support/TestSupport.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>

// A command event of the type from the control with the id, handled by the window.
inline void command(wxWindow& window, wxEventType type, int id) {
    wxCommandEvent event(type, id);
    event.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(event);
}

// A click on the button with the id.
inline void press(wxWindow& window, int id) { command(window, wxEVT_BUTTON, id); }
inline void press(wxWindow* window, int id) { press(*window, id); }

// The menu or tool command with the id.
inline void command(wxWindow& window, int id) { command(window, wxEVT_MENU, id); }

// Selects the item of the choice and tells its window, as a pick with the mouse does.
inline void choose(wxChoice* choice, int index) {
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->GetEventHandler()->ProcessEvent(event);
}

// Selects the item showing the text in the choice of that name; a failure when none does.
inline void choose(wxWindow& window, const char* name, const wxString& item) {
    auto* choice = findNamed<wxChoice>(window, name);
    ASSERT_NE(choice, nullptr);
    const int index = choice->FindString(item, true);
    ASSERT_NE(index, wxNOT_FOUND) << item;
    choose(choice, index);
}

// Sets the date picker of that name and tells its window that the date changed.
inline void setDate(wxWindow& window, const char* name, const wxDateTime& date) {
    auto* picker = findNamed<wxDatePickerCtrl>(window, name);
    ASSERT_NE(picker, nullptr);
    picker->SetValue(date);
    wxDateEvent event(picker, date, wxEVT_DATE_CHANGED);
    window.GetEventHandler()->ProcessEvent(event);
}
