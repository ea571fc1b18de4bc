/*
 * Sends one wxEmailMessage over SMTP with libcurl's easy interface. Send first asks the message
 * for a Problem, then converts the stored login, URL, addresses and CA path to UTF-8, sets up one
 * handle, and lets libcurl pull the body through payload_source until it returns 0. Each Send
 * clears m_error and, on failure, fills it from the message or from describe, which turns a
 * libcurl code and the server's last reply into one Czech sentence. The handle, the recipient list
 * and the plain copies of the login exist only for the length of one call.
 */
#include "mail/wxMailer.h"

#include "mail/wxEmailMessage.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {
// Both values are in seconds, as libcurl reads them: 10 to set up the connection, and 60 for the
// whole transfer, connection included.
const long CONNECT_TIMEOUT_S = 10;
const long TOTAL_TIMEOUT_S = 60;

std::string utf8(const wxString& text) { return std::string(text.utf8_str()); }

// Overwrites a secret copy before its memory is given back.
void wipe(std::string& text) {
    // The fill has to come before clear, because clear only sets the length to zero and leaves the
    // old bytes in the buffer.
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}
} // namespace

// libcurl calls this with room for size*count bytes, and the return value is the number of bytes
// written. Example: with size 1, count 65536 and 300 bytes left, n is 300 and Consume advances the
// message by 300. Once HasMore reports false, the next call returns 0, which ends the upload. A
// null data pointer or a zero-sized buffer also returns 0.
size_t payload_source(void* buffer, size_t size, size_t count, void* data) {
    auto* message = static_cast<wxEmailMessage*>(data);
    if (!message || !message->HasMore()) return 0;
    if (size == 0 || count == 0 || size * count < 1) return 0;
    const size_t n = std::min(size * count, message->Len() - message->Position());
    std::memcpy(buffer, message->AsChar(), n);
    message->Consume(n);
    return n;
}

wxMailer::wxMailer(const wxString& userName, const wxString& password, const wxString& url,
                   bool authenticate, bool tls)
    : m_userName(userName), m_password(password), m_url(url), m_authenticate(authenticate),
      m_tls(tls) {}

wxMailer::~wxMailer() { m_password.assign(m_password.length(), ' '); }

// Example: CURLE_SEND_ERROR with reply 550 gives the refusal sentence naming 550. With reply 0,
// when no reply was read, it gives the same broken-connection sentence as CURLE_RECV_ERROR. Any
// code not listed falls back to libcurl's own English text.
wxString wxMailer::describe(int code, long reply) const {
    switch (code) {
    case CURLE_SEND_ERROR:
        // The transfer library reports a refused sender, recipient or message this way,
        // and a connection lost while sending too; the server's reply tells them apart.
        if (reply >= 400)
            return wxString::Format(wxS("Poštovní server odmítl odesílatele, příjemce nebo "
                                        "zprávu (odpověď %ld), e-mail nebyl odeslán."),
                                    reply);
        return wxS("Spojení s poštovním serverem se přerušilo, e-mail nebyl odeslán.");
    case CURLE_RECV_ERROR:
        return wxS("Spojení s poštovním serverem se přerušilo, e-mail nebyl odeslán.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return wxS("Certifikát poštovního serveru není důvěryhodný nebo nepatří k jeho "
                   "adrese, spojení bylo odmítnuto.");
    case CURLE_USE_SSL_FAILED:
        return wxS("Poštovní server nenabízí šifrované spojení (STARTTLS), e-mail nebyl "
                   "odeslán.");
    case CURLE_SSL_CONNECT_ERROR:
        return wxS("Šifrované spojení s poštovním serverem se nepodařilo navázat.");
    case CURLE_LOGIN_DENIED:
        return wxS("Poštovní server odmítl přihlášení (uživatelské jméno nebo heslo).");
    case CURLE_COULDNT_RESOLVE_HOST:
        return wxS("Adresu poštovního serveru se nepodařilo najít.");
    case CURLE_COULDNT_CONNECT:
        return wxS("K poštovnímu serveru se nepodařilo připojit.");
    case CURLE_OPERATION_TIMEDOUT:
        return wxS("Poštovní server neodpověděl včas.");
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return wxS("Adresa poštovního serveru není platná.");
    default:
        return wxString::Format(wxS("Odeslání e-mailu selhalo: %s"),
                                curl_easy_strerror(static_cast<CURLcode>(code)));
    }
}

bool wxMailer::Send(wxEmailMessage& message) {
    // Clearing first means LastError after a successful Send is empty, not the text of an earlier
    // failure.
    m_error.clear();
    // A message that reports a Problem is never sent and no connection is opened; its text becomes
    // the error.
    const wxString problem = message.Problem();
    if (!problem.IsEmpty()) {
        m_error = problem;
        return false;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        m_error = wxS("Odeslání e-mailu selhalo: knihovnu pro síťové spojení nelze použít.");
        return false;
    }
    // user and password are not const so that they can be wiped after the handle is gone.
    std::string user = utf8(m_userName);
    std::string password = utf8(m_password);
    const std::string url = utf8(m_url);
    const std::string from = "<" + utf8(message.GetFromEmail()) + ">";
    const std::string to = "<" + utf8(message.GetToEmail()) + ">";
    const std::string caFile = utf8(m_caFile);

    if (m_authenticate) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Only the two SMTP schemes are allowed. A URL of any other scheme fails with
    // CURLE_UNSUPPORTED_PROTOCOL, which describe words as an invalid address.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // The server's certificate and name are checked whatever the settings; with TLS
    // asked for, a plain "smtp" server must switch to TLS before anything is sent.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // If the server does not offer STARTTLS, the transfer ends with CURLE_USE_SSL_FAILED.
    if (m_tls) curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_S);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TOTAL_TIMEOUT_S);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    // There is a single recipient. The list must stay alive until curl_easy_perform returns, so it
    // is freed only after the transfer.
    curl_slist* recipients = curl_slist_append(nullptr, to.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, payload_source);
    curl_easy_setopt(curl, CURLOPT_READDATA, &message);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // No protocol trace: it would carry the login.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);

    const CURLcode result = curl_easy_perform(curl);
    // This is read before curl_easy_cleanup, since the handle is gone afterwards. reply stays 0
    // when no server reply was received.
    long reply = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    // The plain copies are overwritten on success and on failure alike.
    wipe(password);
    wipe(user);
    if (result != CURLE_OK) {
        m_error = describe(result, reply);
        return false;
    }
    return true;
}
