// Dates typed by hand into the toolkit's date pickers. The picker reads its text
// only in the locale's own form, and when it cannot, it puts its old date back
// as the field loses the focus: a typed "15.3.2026" would vanish and OK would keep
// the old date. Here the text is read the Czech way, when the field is left and
// again when OK is pressed; a text that cannot be read keeps the dialog open.
#pragma once

#include <wx/datetime.h>

class wxDatePickerCtrl;
class wxTextCtrl;
class wxWindow;

class kwDateEntry {
public:
    // Watches every date picker inside the dialog and checks their texts before
    // the dialog's own OK handler runs; OK goes on only when all of them can be read.
    static void watchDialog(wxWindow* dialog, wxWindow* ok);
    // Takes the typed date into the picker; false when the text is no date or lies
    // outside the picker's range.
    static bool take(wxDatePickerCtrl* picker);
    // take() for every picker inside the window; the first that fails is reported
    // (Czech message, focus on the field) and false returned.
    static bool takeAll(wxWindow* window);
    // The text field of the picker, or null.
    static wxTextCtrl* textOf(wxDatePickerCtrl* picker);

private:
    static void watch(wxDatePickerCtrl* picker);
};
