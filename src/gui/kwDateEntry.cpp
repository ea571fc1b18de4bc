/*
 * Reads typed dates into date pickers. watchDialog hooks each picker's text field on losing the
 * focus, and hooks OK; both paths go through take. take parses the text the Czech way or in the
 * locale's form, checks it against the picker's range and sets the picker's date. takeAll stops at
 * the first picker that fails and reports it with a Czech message.
 */
#include "gui/kwDateEntry.h"

#include "gui/kwDialogs.h"
#include "kwutils.h"

#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/intl.h>
#include <wx/textctrl.h>

namespace {

template <class Visit> void forEachPicker(wxWindow* window, const Visit& visit) {
    for (wxWindow* child : window->GetChildren()) {
        // The recursion stops at a picker, so the windows inside a picker are never searched for
        // further pickers.
        if (auto* picker = dynamic_cast<wxDatePickerCtrl*>(child))
            visit(picker);
        else
            forEachPicker(child, visit);
    }
}

wxTextCtrl* findText(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        // A combo is asked for its text control first; when it has none, the search goes on into
        // its children.
        if (auto* combo = dynamic_cast<wxComboCtrl*>(child))
            if (combo->GetTextCtrl()) return combo->GetTextCtrl();
        if (auto* text = dynamic_cast<wxTextCtrl*>(child)) return text;
        if (wxTextCtrl* inner = findText(child)) return inner;
    }
    return nullptr;
}

// The Czech form, or else the form the picker itself writes under the current locale.
bool parseDate(const wxString& text, wxDateTime& date) {
    if (kwutils::parseCzechDate(text, date)) return true;
    wxString format = wxLocale::GetInfo(wxLOCALE_SHORT_DATE_FMT);
    // %y reads only two digits; with %Y a full year such as 2026 is read as it stands.
    format.Replace("%y", "%Y");
    wxString::const_iterator end;
    wxDateTime parsed;
    // The whole text must be used: a date followed by anything else is refused, because end then
    // stops short of the text's end.
    if (!parsed.ParseFormat(text, format, &end) || end != text.end()) return false;
    date = parsed.GetDateOnly();
    return true;
}

// The date of the text, when it is one the picker may take.
bool readDate(wxDatePickerCtrl* picker, const wxString& text, wxDateTime& date) {
    if (!parseDate(text, date)) return false;
    wxDateTime from, to;
    picker->GetRange(&from, &to);
    // Both ends of the range are compared by day, so a bound that carries a time of day still
    // admits its own date.
    if (from.IsValid() && date.IsEarlierThan(from.GetDateOnly())) return false;
    if (to.IsValid() && date.IsLaterThan(to.GetDateOnly())) return false;
    return true;
}

} // namespace

wxTextCtrl* kwDateEntry::textOf(wxDatePickerCtrl* picker) { return findText(picker); }

bool kwDateEntry::take(wxDatePickerCtrl* picker) {
    wxTextCtrl* text = textOf(picker);
    if (!text) return true;
    // For a picker that allows no date, a blank text means no date, stored as the invalid value.
    if (picker->HasFlag(wxDP_ALLOWNONE) && text->GetValue().Strip(wxString::both).IsEmpty()) {
        picker->SetValue(wxInvalidDateTime);
        return true;
    }
    wxDateTime date;
    if (!readDate(picker, text->GetValue(), date)) return false;
    // The picker is set only when it has no date or a different day, so an unchanged date is not
    // written back.
    if (!picker->GetValue().IsValid() || !picker->GetValue().IsSameDate(date))
        picker->SetValue(date);
    return true;
}

bool kwDateEntry::takeAll(wxWindow* window) {
    bool ok = true;
    forEachPicker(window, [&](wxDatePickerCtrl* picker) {
        // Once one picker has failed, the rest are passed over, so only one message appears;
        // hidden pickers are never checked.
        if (!ok || !picker->IsShown() || take(picker)) return;
        ok = false;
        wxTextCtrl* text = textOf(picker);
        wxString message = wxString::Format(
            wxS("Datum „%s“ nelze přečíst.\nZadejte ho jako den.měsíc.rok, např. 15.3.2026."),
            text ? text->GetValue() : wxString());
        wxDateTime date, from, to;
        picker->GetRange(&from, &to);
        // A text that does read as a date must have failed on the range; the message names the
        // range only when both of its ends are set.
        if (text && parseDate(text->GetValue(), date) && from.IsValid() && to.IsValid())
            message = wxString::Format(wxS("Datum %s leží mimo dovolené rozmezí %s až %s."),
                                       kwutils::czechDate(date), kwutils::czechDate(from),
                                       kwutils::czechDate(to));
        // The focus goes to the text field when the picker has one, and to the picker otherwise.
        kwDialogs::refuse(wxGetTopLevelParent(picker), text ? static_cast<wxWindow*>(text) : picker,
                          message);
    });
    return ok;
}

void kwDateEntry::watch(wxDatePickerCtrl* picker) {
    wxTextCtrl* text = textOf(picker);
    if (!text) return;
    // Bound after the picker's own handler, so it runs first: a date the picker could not
    // read is taken here, and a text nobody can read stays for OK to report.
    text->Bind(wxEVT_KILL_FOCUS, [picker](wxFocusEvent& event) {
        // Not skipping keeps the event from the picker's own handler, so it cannot put its old
        // date back over the text.
        if (take(picker)) event.Skip();
    });
}

void kwDateEntry::watchDialog(wxWindow* dialog, wxWindow* ok) {
    // Pickers are watched as the dialog is set up; a picker added after this call is checked on OK
    // but not when it loses the focus.
    forEachPicker(dialog, [](wxDatePickerCtrl* picker) { watch(picker); });
    ok->Bind(wxEVT_BUTTON, [dialog](wxCommandEvent& event) {
        if (takeAll(dialog)) event.Skip();
    });
}
