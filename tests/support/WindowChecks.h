// Checks that walk a window's controls as GTK shows them: the keys its labels underline and
// the names screen readers know its controls by.
#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

class wxWindow;

// The mnemonic keys that more than one shown control of the window claims, as GTK knows
// them from the labels it underlines; each as the key and the labels that claim it
// ("z: < Zpět | Zrušit"). Controls on hidden pages (a wizard's other pages, a notebook's
// other tabs) are left out, as GTK leaves them out when it looks for a key's control.
std::vector<wxString> sharedMnemonics(wxWindow* window);
// Runs the check once for every page of every book control in the window (each book in
// turn, the others at their own page); once for the window itself when it has none.
void forEachBookPage(wxWindow* window, const std::function<void(const wxString& page)>& check);

// The controls of the window that show no text of their own and are not known by their
// short help to screen readers: check boxes without a label and tool buttons without one,
// each named by its short help (or by its kind when it has none).
std::vector<wxString> unnamedControls(wxWindow* window);
