// What the tests of the text fields' guard share: the clipboard filled as another program
// fills it, a paste as Ctrl+V does it, and the message that refuses a control character.
#pragma once

#include "gui/ExpectMessage.h"

#include <wx/clipbrd.h>
#include <wx/textctrl.h>

#include <string>

namespace textentry {

// Puts the UTF-8 bytes on the clipboard as text, as another program does: a NUL among them
// stays (the toolkit's own text object would end the text there).
inline void putOnClipboard(const std::string& bytes) {
    wxClipboardLocker locker;
    ASSERT_TRUE(!!locker);
    auto* data = new wxCustomDataObject(wxDataFormat(wxDF_UNICODETEXT));
    data->SetData(bytes.size(), bytes.data());
    ASSERT_TRUE(wxTheClipboard->SetData(data));
}

// Pastes into the field as Ctrl+V does and lets the pasted text arrive.
inline void paste(wxTextCtrl* field) {
    field->SetFocus();
    field->SetInsertionPointEnd();
    field->Paste();
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
}

// The refusal of a text holding the control character with that code ("U+000B"): pasted,
// or found in a field at OK or Next.
inline ExpectMessage refusal(const char* code, bool pasted) {
    const wxString what = wxString::Format(wxS("obsahuje neviditelný řídicí znak (%s), který "
                                               "nelze uložit ani odeslat v podání"),
                                           code);
    return ExpectMessage(pasted ? wxS("Vkládaný text ") + what + wxS(". Text nebyl vložen.")
                                : wxS("Text v poli ") + what +
                                      wxS(". Znak je v poli označen, smažte ho."),
                         wxS("Informace"), wxOK | wxICON_EXCLAMATION);
}

} // namespace textentry
