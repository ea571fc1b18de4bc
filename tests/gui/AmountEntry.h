// What the tests of amount fields share: the typed texts no amount field may take, the
// message that refuses one, and a click on a dialog's own button.
#pragma once

#include "gui/ExpectMessage.h"

#include <vector>

namespace amounts {

// Texts the tax forms cannot hold: exponents, not-a-number, infinity and more than 13
// digits before the decimal comma.
inline std::vector<wxString> refused() {
    return {"1e308",
            "1,5e3",
            "1E3",
            "12345678901234",
            "-12345678901234",
            "nan",
            "NaN",
            "inf",
            "-Infinity",
            "99999999999999999999",
            "0x1p3",
            "1 234 567 890 123 456,5"};
}

// The refusal of the typed text, with the focus left in its field.
inline ExpectMessage refusal(const wxString& typed) {
    return ExpectMessage(wxString::Format(wxS("Číslo „%s“ nelze přijmout.\nZadejte nejvýše 13 "
                                              "číslic před desetinnou čárkou, bez exponentu, "
                                              "např. 1 234 567,89."),
                                          typed),
                         wxS("Informace"), wxOK | wxICON_EXCLAMATION);
}

// Presses the button as a click does: the event starts at the button, so what is bound to
// the button runs before the dialog's own handler.
inline void click(wxWindow& dialog, int id) {
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// The focus leaves the field, as when the user moves on (Xvfb has no window manager to
// move it for real).
inline void leave(wxWindow* field) {
    wxFocusEvent left(wxEVT_KILL_FOCUS, field->GetId());
    left.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(left);
}

} // namespace amounts
