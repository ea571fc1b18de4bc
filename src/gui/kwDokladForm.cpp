/*
 * Helpers the document editors share for dates and icon buttons: comparing two days, showing a
 * date in a picker even outside its range, making a dropdown picker limited to a range, and a
 * bitmap button with a grey image when disabled.
 */
#include "gui/kwDokladForm.h"

#include "kwutils.h"

#include <wx/bmpbuttn.h>
#include <wx/datectrl.h>

bool kwDokladForm::sameDay(const wxDateTime& a, const wxDateTime& b) {
    // Two invalid dates count as the same day; an invalid and a valid one do not.
    if (!a.IsValid() || !b.IsValid()) return a.IsValid() == b.IsValid();
    return a.IsSameDate(b);
}

void kwDokladForm::showDate(wxDatePickerCtrl* picker, const wxDateTime& date) {
    if (!date.IsValid()) return;
    wxDateTime from;
    wxDateTime to;
    // A date outside the picker's bounds widens the bound it crosses to that date, so SetValue can
    // still show it; a picker without bounds is left as it is.
    if (picker->GetRange(&from, &to)) {
        if (from.IsValid() && date.IsEarlierThan(from)) from = date;
        if (to.IsValid() && date.IsLaterThan(to)) to = date;
        picker->SetRange(from, to);
    }
    picker->SetValue(date);
}

wxDatePickerCtrl* kwDokladForm::newDatePicker(wxWindow* parent, int id, const wxDateTime& date,
                                              const wxDateTime& from, const wxDateTime& to,
                                              const char* name) {
    auto* picker = new wxDatePickerCtrl(parent, id, date, wxDefaultPosition, wxDefaultSize,
                                        wxDP_DROPDOWN | wxDP_SHOWCENTURY, wxDefaultValidator, name);
    picker->SetRange(from, to);
    showDate(picker, date);
    return picker;
}

wxBitmapButton* kwDokladForm::newIconButton(wxWindow* parent, int id, const char* const* xpm) {
    auto* button = new wxBitmapButton(parent, id, wxBitmap(xpm));
    // The disabled image is a grey copy of the same icon.
    button->SetBitmapDisabled(wxBitmap(kwutils::GreyScaledIcon(xpm)));
    return button;
}
