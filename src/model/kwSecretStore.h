// Where secrets (the SMTP password) are kept outside the firm file. The model asks it
// through this interface so that it needs no knowledge of the desktop's keyring.
#pragma once

#include <wx/string.h>

class kwSecretStore {
public:
    virtual ~kwSecretStore() = default;
    // True when the store now holds the password under the key.
    virtual bool store(const wxString& firma, const wxString& server, const wxString& user,
                       const wxString& password) = 0;
    // The stored password, or empty when there is none or no store answers.
    virtual wxString lookup(const wxString& firma, const wxString& server,
                            const wxString& user) = 0;
};
