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

kwSingleInstance::~kwSingleInstance() = default;

wxString kwSingleInstance::socketPath() { return kwPaths::userDataDir() + "/rodo.socket"; }

bool kwSingleInstance::anotherRunning() {
    m_checker = std::make_unique<wxSingleInstanceChecker>(lockName(), kwPaths::userDataDir());
    if (!m_checker->IsAnotherRunning()) return false;
    // Only asked: a copy that does not answer is left alone.
    wxLogNull quiet;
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
