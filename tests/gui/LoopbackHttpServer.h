// Python's http.server on 127.0.0.1 over a fresh folder of its own, for tests of what the
// program downloads. No test reaches any address but the loopback one.
#pragma once

#include "support/TestSupport.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

// posix_spawn takes the environment explicitly; passing environ gives the server the test
// process's own.
extern char** environ;

class LoopbackHttpServer {
public:
    LoopbackHttpServer() = default;
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    // The destructor stops the server and removes its folder even when an ASSERT ended the test
    // early.
    ~LoopbackHttpServer() { stop(); }

    // False when the server did not come up.
    bool start() {
        // CreateTempFileName creates a unique file; deleting it and making a folder of the same
        // name gives a fresh root that only this user can open (0700).
        m_root = wxFileName::CreateTempFileName("rodo-http");
        wxRemoveFile(m_root);
        if (!wxFileName::Mkdir(m_root, 0700)) return false;
        m_port = freePort();
        if (m_port <= 0) return false;
        const std::string port = std::to_string(m_port);
        const std::string dir = m_root.ToStdString();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The server's request log goes to /dev/null on both stdout and stderr so it does not mix
        // into the test output.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {"/usr/bin/python3", "-m",        "http.server",
                              port.c_str(),       "--bind",    "127.0.0.1",
                              "--directory",      dir.c_str(), nullptr};
        const int rc = posix_spawn(&m_pid, argv[0], &actions, nullptr,
                                   const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            m_pid = 0;
            return false;
        }
        // Polls at most 100 times with 50 ms pauses, about 5 seconds in all, and the last accepts
        // decides the result; a child that never listens is still killed by stop.
        for (int i = 0; i < 100 && !accepts(m_port); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return accepts(m_port);
    }

    void stop() {
        if (m_pid > 0) {
            // SIGTERM followed by waitpid reaps the child, and resetting m_pid lets a second stop,
            // such as the destructor after an explicit one, skip this part.
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = 0;
        }
        // Recursive removal also deletes every file serve wrote into the root.
        if (!m_root.IsEmpty()) wxFileName::Rmdir(m_root, wxPATH_RMDIR_RECURSIVE);
        m_root.clear();
    }

    // "http://127.0.0.1:<port>", the base address the settings take.
    wxString base() const { return wxString::Format("http://127.0.0.1:%d", m_port); }

    // The text is served at the path; the server ignores any query string.
    void serve(const wxString& path, const wxString& text) const {
        // The path is appended to the root as is, so it needs its leading slash: "/a/b.txt"
        // becomes root + "/a/b.txt".
        const wxString file = m_root + path;
        // wxPATH_MKDIR_FULL creates the missing parent folders, so nested paths can be served.
        wxFileName::Mkdir(wxFileName(file).GetPath(), 0700, wxPATH_MKDIR_FULL);
        wxFFile out(file, "wb");
        // A failing ASSERT in a void helper only returns from serve; the calling test continues
        // with the failure recorded.
        ASSERT_TRUE(out.IsOpened()) << file;
        ASSERT_TRUE(out.Write(text, wxConvUTF8));
    }

private:
    // A port on 127.0.0.1 that nobody listened on a moment ago.
    static int freePort() {
        // The zeroed sin_port asks bind for any free port, and getsockname then reads the port the
        // system chose.
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
                        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
        // The socket is closed before the port is returned, so the port is only known to have been
        // free at this moment.
        close(fd);
        return ok ? ntohs(addr.sin_port) : -1;
    }

    static bool accepts(int port) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        // A successful connect means the spawned server is already listening on the port.
        const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
        close(fd);
        return ok;
    }

    wxString m_root;
    int m_port = 0;
    pid_t m_pid = 0;
};
