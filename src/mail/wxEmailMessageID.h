// The scrambled unique part of a Message-ID: a text XOR-ed with one key character
// and written as four hexadecimal digits per character.
#pragma once

#include <wx/string.h>

class wxEmailMessageID {
public:
    wxEmailMessageID() = default;
    explicit wxEmailMessageID(const wxString& text) : m_text(text) {}
    virtual ~wxEmailMessageID() = default;

    wxString Encrypt(wchar_t key) const;
    wxString Decrypt(wchar_t key) const;
    wxString XOR(const wxString& s, wchar_t key) const;
    wxString toHexString(const wxString& s) const;
    wxString fromHexString(const wxString& s) const;

private:
    wxString m_text;
};
