// The desktop keyring (Secret Service through libsecret) as the program's secret
// store: SMTP passwords keyed by firm, server and user name.
#pragma once

#include "model/kwSecretStore.h"

class kwKeyring : public kwSecretStore {
public:
    bool store(const wxString& firma, const wxString& server, const wxString& user,
               const wxString& password) override;
    wxString lookup(const wxString& firma, const wxString& server, const wxString& user) override;
};
