/*
 * Saves and reads SMTP passwords in the desktop keyring through libsecret, each entry found by its
 * three attributes: firm, server and user. Both store and lookup first check for a running session
 * bus. Without one they give up quietly, so a missing keyring looks like an absent password rather
 * than an error. Every string reaches libsecret as a UTF-8 copy, and the password copy is
 * overwritten with zeros once the store call returns.
 */
#include "mail/kwKeyring.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <libsecret/secret.h>

#include <string>

namespace {
const SecretSchema* smtpSchema() {
    // Built once on the first call, so the pointer handed to libsecret stays valid for the whole
    // run. The entry with a null name ends the attribute list.
    static const SecretSchema schema = {"cz.rodo.Smtp",
                                        SECRET_SCHEMA_NONE,
                                        {
                                            {"firma", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        },
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

std::string utf8(const wxString& text) { return std::string(text.utf8_str()); }

// A keyring can only answer on a running session bus. Without one the toolkit would
// start a bus of its own for the display, and with it a keyring that nobody unlocked.
bool sessionBusRuns() {
    wxString address;
    // An explicit bus address is enough on its own. Otherwise the per-user bus socket must exist
    // under the runtime folder. An empty variable counts as unset.
    if (wxGetEnv("DBUS_SESSION_BUS_ADDRESS", &address) && !address.IsEmpty()) return true;
    wxString runtime;
    return wxGetEnv("XDG_RUNTIME_DIR", &runtime) && !runtime.IsEmpty() &&
           wxFileName::Exists(runtime + "/bus");
}
} // namespace

bool kwKeyring::store(const wxString& firma, const wxString& server, const wxString& user,
                      const wxString& password) {
    if (!sessionBusRuns()) return false;
    GError* error = nullptr;
    const std::string label =
        utf8(wxString::Format(wxS("rodo: SMTP %s@%s (%s)"), user, server, firma));
    std::string secret = utf8(password);
    // The temporary UTF-8 strings behind each c_str() live until the end of this statement, so
    // they outlive the synchronous call that reads them.
    const gboolean ok = secret_password_store_sync(
        smtpSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
        "firma", utf8(firma).c_str(), "server", utf8(server).c_str(), "user", utf8(user).c_str(),
        nullptr);
    // Clears the plaintext copy before the string releases its memory.
    std::fill(secret.begin(), secret.end(), '\0');
    if (error) {
        // The error names the service, never the secret.
        wxLogDebug("Klíčenka nepřijala heslo: %s", error->message);
        g_error_free(error);
        return false;
    }
    return ok;
}

wxString kwKeyring::lookup(const wxString& firma, const wxString& server, const wxString& user) {
    if (!sessionBusRuns()) return wxString();
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(smtpSchema(), nullptr, &error, "firma",
                                                utf8(firma).c_str(), "server", utf8(server).c_str(),
                                                "user", utf8(user).c_str(), nullptr);
    // A failed lookup is only logged. The null check below then decides, so any failure reads as
    // no stored password.
    if (error) {
        wxLogDebug("Klíčenka neodpověděla: %s", error->message);
        g_error_free(error);
    }
    // Null when no entry matches all three attributes, or when the lookup failed.
    if (!secret) return wxString();
    const wxString password = wxString::FromUTF8(secret);
    secret_password_free(secret);
    return password;
}
