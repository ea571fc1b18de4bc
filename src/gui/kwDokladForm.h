// What the invoice editor and the receivable/liability editor share: date
// pickers that never silently keep a stale date, and icon buttons.
#pragma once

#include <wx/datetime.h>

class wxBitmapButton;
class wxDatePickerCtrl;
class wxWindow;

class kwDokladForm {
public:
    // Two days compare by their calendar date; an invalid one equals only an invalid one.
    static bool sameDay(const wxDateTime& a, const wxDateTime& b);
    // Shows the date, widening the picker's range when the date lies outside it: the picker
    // would keep its previous date instead, and OK would store that in place of the real one.
    static void showDate(wxDatePickerCtrl* picker, const wxDateTime& date);
    // A drop-down picker with the century, limited to from .. to, showing the date.
    static wxDatePickerCtrl* newDatePicker(wxWindow* parent, int id, const wxDateTime& date,
                                           const wxDateTime& from, const wxDateTime& to,
                                           const char* name);
    // A bitmap button whose disabled look is the greyscale copy of its picture.
    static wxBitmapButton* newIconButton(wxWindow* parent, int id, const char* const* xpm);
};
