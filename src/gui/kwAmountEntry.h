// Amounts typed into a dialog, checked by the rule of amounts (kwCastka) when OK is
// pressed: a text the rule does not take keeps the dialog open with a Czech message and
// the focus in the field, as a date that cannot be read does (kwDateEntry).
#pragma once

class wxSpinCtrlDouble;
class wxWindow;

class kwAmountEntry {
public:
    // Checks every number field (ValueCtrl) inside the dialog before the dialog's own OK
    // handler runs; OK goes on only when all of them hold amounts.
    static void watchDialog(wxWindow* dialog, wxWindow* ok);
    // Every shown number field inside the window holds an amount or nothing; the first
    // that does not is reported and false returned.
    static bool takeAll(wxWindow* window);
    // A spin field's number fits the forms; otherwise it is reported and false returned.
    // The toolkit keeps a spin field's number within its range, so only a field whose
    // range is wider than the forms' needs it.
    static bool take(wxSpinCtrlDouble* field);
};
