/*
 * Reversibly scrambles a text. Encrypt XORs every character code with the key and writes each
 * result as four uppercase hex digits. Decrypt reads the digits back four at a time and applies
 * the same XOR again.
 */
#include "mail/wxEmailMessageID.h"

wxString wxEmailMessageID::Encrypt(wchar_t key) const { return toHexString(XOR(m_text, key)); }

wxString wxEmailMessageID::Decrypt(wchar_t key) const { return XOR(fromHexString(m_text), key); }

wxString wxEmailMessageID::XOR(const wxString& s, wchar_t key) const {
    wxString result;
    for (wxUniChar c : s)
        result += wxUniChar(c.GetValue() ^ static_cast<wxUniChar::value_type>(key));
    return result;
}

wxString wxEmailMessageID::toHexString(const wxString& s) const {
    wxString result;
    for (wxUniChar c : s)
        result += wxString::Format("%04X", static_cast<unsigned>(c.GetValue()));
    return result;
}

wxString wxEmailMessageID::fromHexString(const wxString& s) const {
    wxString result;
    // A trailing group shorter than four digits is dropped, and a group that is not valid hex
    // becomes character code 0.
    for (size_t i = 0; i + 4 <= s.length(); i += 4) {
        unsigned long code = 0;
        if (!s.Mid(i, 4).ToULong(&code, 16)) code = 0;
        result += wxUniChar(static_cast<wxUniChar::value_type>(code));
    }
    return result;
}
