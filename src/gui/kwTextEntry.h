// Texts typed or pasted into the text fields of a dialog or wizard. A character that no text
// of the program may hold (kwutils::isForbiddenChar: a NUL, which would cut the text where it
// stands, a line break pasted from a word processor and the other control characters, which
// make a filing's XML unreadable, and the Unicode noncharacters, which no print can draw) is
// refused where it comes in, with a Czech message: a paste that holds one is not pasted, and
// OK or a wizard's Next does not go on while a field holds one, the character selected in its
// field. TAB, LF and CR stay where a field takes them; pasted into a one-line field, each line
// break becomes a blank.
#pragma once

#include <wx/string.h>

class wxWindow;
class wxWizard;

class kwTextEntry {
public:
    // Watches the dialog's text fields: pastes as they come, every field when OK is pressed,
    // before the dialog's own OK handler runs.
    static void watchDialog(wxWindow* dialog, wxWindow* ok);
    // The same for a wizard: the fields of a page are checked as the page is left forward
    // (Next, and Finish on the last page), before the page's validators and the page's and
    // the wizard's own handlers of the page change.
    static void watchWizard(wxWizard* wizard);
    // Every text field inside the window that the user can change holds only characters a
    // text may hold; the first that does not is reported, its character selected, and false
    // returned.
    static bool takeAll(wxWindow* window);
    // Why a text cannot be taken: the refusal of a text that holds the character at the
    // position, typed (a field's text) or pasted.
    static wxString refusal(const wxString& text, size_t at, bool pasted);
};
