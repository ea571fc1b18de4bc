/*
 * Checks amounts when OK is pressed: watchDialog binds OK to takeAll. takeAll walks the dialog's
 * window tree for the first shown ValueCtrl whose text is no amount and reports it through
 * kwDialogs::refuse, which moves the focus there and returns false.
 */
#include "gui/kwAmountEntry.h"

#include "gui/ValueCtrl.h"
#include "gui/kwDialogs.h"
#include "model/kwCastka.h"

#include <wx/spinctrl.h>
#include <wx/toplevel.h>

namespace {

// The first shown number field inside the window whose text is no amount, or null.
ValueCtrl* firstRefused(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        // A hidden window is skipped together with every window inside it.
        if (!child->IsShown()) continue;
        if (auto* field = dynamic_cast<ValueCtrl*>(child)) {
            const wxString text = field->GetValue();
            double value = 0;
            // A blank field, or one holding only spaces, counts as taken; only a non-blank text
            // that read() refuses stops the search.
            if (!text.Strip(wxString::both).IsEmpty() && !kwCastka::read(text, value)) return field;
        } else if (ValueCtrl* inner = firstRefused(child)) {
            return inner;
        }
    }
    return nullptr;
}

bool refuse(wxWindow* field, const wxString& text) {
    return kwDialogs::refuse(wxGetTopLevelParent(field), field, kwCastka::refusal(text));
}

} // namespace

bool kwAmountEntry::takeAll(wxWindow* window) {
    ValueCtrl* field = firstRefused(window);
    return !field || refuse(field, field->GetValue());
}

bool kwAmountEntry::take(wxSpinCtrlDouble* field) {
    return kwCastka::fits(field->GetValue()) || refuse(field, field->GetTextValue());
}

void kwAmountEntry::watchDialog(wxWindow* dialog, wxWindow* ok) {
    ok->Bind(wxEVT_BUTTON, [dialog](wxCommandEvent& event) {
        // Skip lets the click go on to the dialog's own OK handler; without it the dialog stays
        // open.
        if (takeAll(dialog)) event.Skip();
    });
}
