#include "gui/kwTextEntry.h"

#include "gui/kwDialogs.h"
#include "kwutils.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>
#include <wx/window.h>
#include <wx/wizard.h>

namespace {

// The first text field inside the window that the user can change and whose text holds a
// character no text may hold, with its position; null when there is none. A field the user
// cannot change is left alone: refusing it would leave nothing to do but cancel.
wxWindow* firstRefused(wxWindow* window, size_t& at) {
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown() || !child->IsEnabled()) continue;
        auto* entry = dynamic_cast<wxTextEntry*>(child);
        if (entry && entry->IsEditable()) {
            at = kwutils::findForbiddenChar(entry->GetValue());
            if (at != wxString::npos) return child;
        }
        if (wxWindow* inner = firstRefused(child, at)) return inner;
    }
    return nullptr;
}

// The clipboard's text, as the field would paste it; empty when it holds none.
wxString clipboardText() {
    wxString text;
    wxClipboardLocker locker;
    if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) return text;
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data)) text = data.GetText();
    return text;
}

// The text with each of its line breaks (LF, CR, CR LF, and Unicode's line and paragraph
// separators) made one blank.
wxString joinLines(const wxString& text) {
    wxString joined;
    joined.reserve(text.length());
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUint32 code = text[i].GetValue();
        if (code == '\r' && i + 1 < text.length() && text[i + 1] == '\n') continue;
        const bool lineBreak = code == '\n' || code == '\r' || code == 0x2028 || code == 0x2029;
        joined += lineBreak ? wxUniChar(' ') : text[i];
    }
    return joined;
}

// The field when it is a one-line text field the user can change; null otherwise.
wxTextEntry* oneLineField(wxObject* field) {
    auto* entry = dynamic_cast<wxTextEntry*>(field);
    auto* text = dynamic_cast<wxTextCtrl*>(field);
    if (!entry || (text && text->IsMultiLine()) || !entry->IsEditable()) return nullptr;
    return entry;
}

// A paste into a text field inside the window: refused with the message, nothing pasted,
// when the text holds a character no text may hold. Into a one-line field, which would show
// a line break as a mark and carry it into lists, prints and filings, the text goes with its
// line breaks made blanks; otherwise as it is.
void onPaste(wxClipboardTextEvent& event) {
    const wxString text = clipboardText();
    const size_t at = kwutils::findForbiddenChar(text);
    if (at != wxString::npos) {
        auto* field = dynamic_cast<wxWindow*>(event.GetEventObject());
        kwDialogs::refuse(field ? wxGetTopLevelParent(field) : nullptr, field,
                          kwTextEntry::refusal(text, at, true));
        return;
    }
    wxTextEntry* oneLine = oneLineField(event.GetEventObject());
    const wxString joined = oneLine ? joinLines(text) : text;
    if (joined == text) {
        event.Skip();
        return;
    }
    oneLine->WriteText(joined);
}

// A line break that reaches a one-line field without a paste the toolkit reports (the middle
// button's paste of the selection, a text dropped on the field) becomes a blank all the same.
void onText(wxCommandEvent& event) {
    event.Skip();
    wxTextEntry* oneLine = oneLineField(event.GetEventObject());
    if (!oneLine) return;
    const wxString value = oneLine->GetValue();
    const wxString joined = joinLines(value);
    if (joined == value) return;
    const long at = oneLine->GetInsertionPoint();
    oneLine->ChangeValue(joined);
    oneLine->SetInsertionPoint(std::min(at, oneLine->GetLastPosition()));
}

} // namespace

wxString kwTextEntry::refusal(const wxString& text, size_t at, bool pasted) {
    const wxString znak = wxString::Format("U+%04X", static_cast<unsigned>(text[at].GetValue()));
    const wxString what =
        wxString::Format(wxS("obsahuje neviditelný řídicí znak (%s), který nelze uložit ani "
                             "odeslat v podání"),
                         znak);
    return pasted ? wxS("Vkládaný text ") + what + wxS(". Text nebyl vložen.")
                  : wxS("Text v poli ") + what + wxS(". Znak je v poli označen, smažte ho.");
}

bool kwTextEntry::takeAll(wxWindow* window) {
    size_t at = wxString::npos;
    wxWindow* field = firstRefused(window, at);
    if (!field) return true;
    auto* entry = dynamic_cast<wxTextEntry*>(field);
    const wxString text = entry->GetValue();
    kwDialogs::refuse(wxGetTopLevelParent(field), field, refusal(text, at, false));
    entry->SetSelection(static_cast<long>(at), static_cast<long>(at) + 1);
    return false;
}

void kwTextEntry::watchDialog(wxWindow* dialog, wxWindow* ok) {
    dialog->Bind(wxEVT_TEXT_PASTE, &onPaste);
    dialog->Bind(wxEVT_TEXT, &onText);
    ok->Bind(wxEVT_BUTTON, [dialog](wxCommandEvent& event) {
        if (takeAll(dialog)) event.Skip();
    });
}

void kwTextEntry::watchWizard(wxWizard* wizard) {
    wizard->Bind(wxEVT_TEXT_PASTE, &onPaste);
    wizard->Bind(wxEVT_TEXT, &onText);
    // On the button itself, as on a dialog's OK: its click reaches the wizard, which then asks
    // the page whether it may be left, only after this check. A page or wizard handler of the
    // page change that does not pass the event on cannot keep the check from running.
    wxWindow* next = wizard->FindWindow(wxID_FORWARD);
    wxCHECK_RET(next, "the wizard has no Next button");
    next->Bind(wxEVT_BUTTON, [wizard](wxCommandEvent& event) {
        wxWizardPage* page = wizard->GetCurrentPage();
        if (!page || takeAll(page)) event.Skip();
    });
}
