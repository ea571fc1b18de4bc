#include "kwSingleInstance.h"

#include "kwPaths.h"

#include <wx/ipc.h>
#include <wx/log.h>
#include <wx/snglinst.h>

namespace {

const char* const TOPIC = "rodo";
const char* const RAISE = "raise";

class RaiseConnection : public wxConnection {
public:
    explicit RaiseConnection(std::function<void()> raise) : m_raise(std::move(raise)) {}

protected:
    bool OnExec(const wxString&, const wxString& command) override {
        if (command != RAISE) return false;
        // The answer goes back before the window moves.
        if (m_raise && wxTheApp) wxTheApp->CallAfter(m_raise);
        return true;
    }

private:
    std::function<void()> m_raise;
};

class RaiseServer : public wxServer {
public:
    explicit RaiseServer(std::function<void()> raise) : m_raise(std::move(raise)) {}

protected:
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override {
        return topic == TOPIC ? new RaiseConnection(m_raise) : nullptr;
    }

private:
    std::function<void()> m_raise;
};

} // namespace

kwSingleInstance::kwSingleInstance() = default;

kwSingleInstance::~kwSingleInstance() {
    // Letting go of the lock reports its own troubles in the toolkit's words; the
    // program has nothing to add at its end.
    wxLogNull quiet;
    m_server.reset();
    m_checker.reset();
}

wxString kwSingleInstance::socketPath() { return kwPaths::userDataDir() + "/rodo.socket"; }

bool kwSingleInstance::anotherRunning() {
    // A data folder that cannot be written (read-only, full) is the program's to tell
    // about, in its own words: the toolkit's English boxes about the lock file stay out.
    wxLogNull quiet;
    auto checker = std::make_unique<wxSingleInstanceChecker>();
    if (!checker->Create(lockName(), kwPaths::userDataDir())) {
        // Without a lock file no other copy is known. A checker that failed to write its
        // file has closed the descriptor but keeps its number, and destroying it would close
        // that number again, by then perhaps another file's: it is left alive instead.
        static_cast<void>(checker.release());
        return false;
    }
    m_checker = std::move(checker);
    if (!m_checker->IsAnotherRunning()) return false;
    // Only asked: a copy that does not answer is left alone.
    wxClient client;
    std::unique_ptr<wxConnectionBase> connection(
        client.MakeConnection("localhost", socketPath(), TOPIC));
    if (connection) {
        connection->Execute(RAISE);
        connection->Disconnect();
    }
    return true;
}

void kwSingleInstance::listen(std::function<void()> raise) {
    wxLogNull quiet;
    // A socket file left by a copy that was killed would refuse the new server.
    if (wxFileExists(socketPath())) wxRemoveFile(socketPath());
    auto server = std::make_unique<RaiseServer>(std::move(raise));
    if (server->Create(socketPath())) m_server = std::move(server);
}
