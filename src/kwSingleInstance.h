// One copy of the program per user. The lock file and the socket through which a
// later start asks the running copy to come to the front both live in the user's
// data folder.
#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>

class wxTCPServer;
class wxSingleInstanceChecker;

class kwSingleInstance {
public:
    kwSingleInstance();
    ~kwSingleInstance();

    // True when another copy runs for this user; that copy is then asked to show its window.
    bool anotherRunning();
    // From now on a later start calls raise (on the GUI thread).
    void listen(std::function<void()> raise);

    static wxString lockName() { return "rodo.lock"; }
    // The socket of the running copy.
    static wxString socketPath();

private:
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    std::unique_ptr<wxTCPServer> m_server;
};
