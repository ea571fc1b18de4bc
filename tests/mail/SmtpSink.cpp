/*
 * Runs a local SMTP server for tests and reads what it received. start takes a loopback port that
 * was just free, launches python3 -m aiosmtpd with the rawsink.RawSink handler (found through
 * PYTHONPATH) and the sink folder as its last argument, then polls until the port accepts
 * connections. The readers only look at files in that folder: *.eml messages, mailNNN.env
 * envelopes and greetings.log. stop ends and reaps the process and deletes the folder. TestCa
 * makes its certificates once with the openssl command line. The mime helpers cut raw messages
 * along CRLF lines, and readStrictly runs strictmail.py and parses its tab-separated output.
 */
#include "mail/SmtpSink.h"

#include <wx/base64.h>
#include <wx/utils.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <sstream>
#include <thread>

extern char** environ;

namespace {
// Binding to loopback port 0 makes the kernel pick an unused port, which getsockname reads back
// before the socket is closed. Any failure, including a failed socket(), gives -1, which start
// treats as failure.
int freePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
                    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    close(fd);
    return ok ? ntohs(addr.sin_port) : -1;
}

// True when something is listening on the port. The connection is closed at once without sending
// anything.
bool accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    close(fd);
    return ok;
}

// CreateTempFileName makes a uniquely named empty file. Deleting it and making a folder of the
// same name gives a unique folder that only the owner can access (0700).
wxString tempFolder(const char* prefix) {
    wxString dir = wxFileName::CreateTempFileName(prefix);
    wxRemoveFile(dir);
    wxFileName::Mkdir(dir, 0700);
    return dir;
}

// std::system returns 0 only when the shell command exits with status 0.
bool run(const wxString& command) { return std::system(command.utf8_str()) == 0; }
} // namespace

TestCa::TestCa() {
    m_dir = tempFolder("rodo-ca");
    const wxString d = m_dir;
    const wxString quiet = " >/dev/null 2>&1";
    m_ok = run("cd '" + d +
               "' && openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "
               "'/CN=rodo test CA' -keyout ca.key -out ca.pem -addext "
               "basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign" +
               quiet) &&
           run("cd '" + d +
               "' && openssl req -newkey rsa:2048 -nodes -subj '/CN=127.0.0.1' "
               "-keyout server.key -out server.csr" +
               quiet) &&
           run("cd '" + d +
               "' && printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\\n' > "
               "ext.cnf && openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key "
               "-CAcreateserial -days 2 -extfile ext.cnf -out server.pem" +
               quiet) &&
           run("cd '" + d +
               "' && openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "
               "'/CN=127.0.0.1' -addext subjectAltName=IP:127.0.0.1 -keyout "
               "selfsigned.key -out selfsigned.pem" +
               quiet);
}

// A function-local static is built on the first call only, once per process, and C++ makes that
// first construction thread-safe.
const TestCa& TestCa::instance() {
    static TestCa ca;
    return ca;
}

// The mode is stored for url(). The argv entries point into the local strings listen, dir,
// certFile and keyFile, so those must live until posix_spawn returns, and the list ends with
// nullptr as exec requires. STARTTLS adds --tlscert/--tlskey and SMTPS adds
// --smtpscert/--smtpskey. PLAIN ignores cert and key.
bool SmtpSink::start(Mode mode, const wxString& cert, const wxString& key) {
    m_mode = mode;
    m_dir = tempFolder("rodo-smtp");
    m_port = freePort();
    if (m_port <= 0) return false;
    const std::string listen = "127.0.0.1:" + std::to_string(m_port);
    const std::string dir = m_dir.ToStdString();
    const std::string certFile = cert.ToStdString();
    const std::string keyFile = key.ToStdString();
    std::vector<const char*> argv = {"/usr/bin/python3", "-m", "aiosmtpd",       "-n", "-l",
                                     listen.c_str(),     "-c", "rawsink.RawSink"};
    if (mode == STARTTLS) {
        argv.insert(argv.end(), {"--tlscert", certFile.c_str(), "--tlskey", keyFile.c_str()});
    } else if (mode == SMTPS) {
        argv.insert(argv.end(), {"--smtpscert", certFile.c_str(), "--smtpskey", keyFile.c_str()});
    }
    argv.push_back(dir.c_str());
    argv.push_back(nullptr);

    // PYTHONPATH is set only around the spawn, so the child inherits it through environ and can
    // import the handler module. Any earlier value in this process is overwritten and then
    // removed.
    setenv("PYTHONPATH", RODO_MAIL_TEST_DIR, 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout and stderr go to /dev/null.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr,
                               const_cast<char* const*>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    unsetenv("PYTHONPATH");
    // A failed spawn leaves m_pid unset, so stop has nothing to kill.
    if (rc != 0) return false;
    m_pid = pid;
    // Polls up to 200 times at 50 ms, about 10 seconds. If the server never listens, m_pid is
    // still set, so stop will kill it.
    for (int i = 0; i < 200 && !accepts(m_port); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return accepts(m_port);
}

// waitpid blocks until the child has exited, so no zombie remains and the port is released.
// Zeroing m_pid makes a second stop, such as the destructor after an explicit stop, skip the kill.
void SmtpSink::stop() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }
    // Deleting the folder also makes messages() return an empty list afterwards.
    if (!m_dir.IsEmpty()) wxFileName::Rmdir(m_dir, wxPATH_RMDIR_RECURSIVE);
    m_dir.clear();
}

wxString SmtpSink::url() const {
    return wxString::Format("%s://127.0.0.1:%d", m_mode == SMTPS ? "smtps" : "smtp", m_port);
}

// Results come in file-name order of the *.eml files. The list is empty before start or after
// stop.
std::vector<std::string> SmtpSink::messages() const {
    std::vector<std::string> result;
    wxArrayString files;
    if (m_dir.IsEmpty()) return result;
    wxDir::GetAllFiles(m_dir, &files, "*.eml", wxDIR_FILES);
    files.Sort();
    for (const wxString& file : files)
        result.push_back(mime::readFile(file));
    return result;
}

// n counts from zero while the files count from one, so n = 0 reads mail001.env. A missing file
// gives an empty string.
std::string SmtpSink::envelope(size_t n) const {
    return mime::readFile(m_dir + wxString::Format("/mail%03zu.env", n + 1));
}

size_t SmtpSink::greetings() const {
    const std::string log = mime::readFile(m_dir + "/greetings.log");
    // Counts newline characters, one per logged line. A missing log reads as empty, which gives 0.
    return static_cast<size_t>(std::count(log.begin(), log.end(), '\n'));
}

namespace mime {
// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, and a
// zero-length file skips Read.
std::string readFile(const wxString& path) {
    wxFFile file(path, "rb");
    if (!file.IsOpened()) return std::string();
    std::string bytes(static_cast<size_t>(file.Length()), '\0');
    if (!bytes.empty()) file.Read(&bytes[0], bytes.size());
    return bytes;
}

std::string headers(const std::string& message) {
    const size_t end = message.find("\r\n\r\n");
    // Keeps the CRLF that ends the last header line but not the blank line. A message without a
    // blank line is returned whole.
    return end == std::string::npos ? message : message.substr(0, end + 2);
}

// Putting CRLF in front lets the first header match the same "\r\nName: " pattern as the others.
// The match is case-sensitive, takes the first occurrence and returns one physical line, so folded
// continuation lines are left out. For "\r\nTo: x\r\n" and the name To, at = 0, start = 0+2+2+2 =
// 6, and the value is "x".
std::string header(const std::string& message, const std::string& name) {
    const std::string block = "\r\n" + headers(message);
    const size_t at = block.find("\r\n" + name + ": ");
    if (at == std::string::npos) return std::string();
    const size_t start = at + 2 + name.size() + 2;
    return block.substr(start, block.find("\r\n", start) - start);
}

// Each delimiter is CRLF, "--" and the boundary. One followed by "--" is the closing delimiter and
// ends the loop. start+2 skips the CRLF after the boundary line, and each part ends before the
// next delimiter's CRLF. Text before the first delimiter is ignored. For "\r\n--B\r\nH:
// v\r\n\r\nx\r\n--B--" the result is one part, "H: v\r\n\r\nx".
std::vector<std::string> parts(const std::string& message, const std::string& boundary) {
    std::vector<std::string> result;
    const std::string delimiter = "\r\n--" + boundary;
    size_t at = message.find(delimiter);
    while (at != std::string::npos) {
        const size_t start = at + delimiter.size();
        if (message.compare(start, 2, "--") == 0) break;
        const size_t next = message.find(delimiter, start);
        result.push_back(message.substr(start + 2, next == std::string::npos ? std::string::npos
                                                                             : next - start - 2));
        at = next;
    }
    return result;
}

std::string decodeWord(const std::string& word) {
    const std::string prefix = "=?UTF-8?B?";
    // Only the exact uppercase UTF-8 B form is accepted. The last two characters are dropped
    // without being checked. Anything else returns a marker text, so a comparison with the
    // expected text fails visibly.
    if (word.compare(0, prefix.size(), prefix) != 0 || word.size() < prefix.size() + 2)
        return "<not an encoded word>";
    const std::string b64 = word.substr(prefix.size(), word.size() - prefix.size() - 2);
    const wxMemoryBuffer decoded = wxBase64Decode(b64.data(), b64.size());
    return std::string(static_cast<const char*>(decoded.GetData()), decoded.GetDataLen());
}

std::string decodeBase64Body(const std::string& part) {
    const size_t body = part.find("\r\n\r\n");
    // The body starts after the part's blank line, and a part without one gives an empty result.
    // CR and LF are removed so that wrapped base64 lines decode as one run.
    std::string text = body == std::string::npos ? std::string() : part.substr(body + 4);
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }),
        text.end());
    const wxMemoryBuffer decoded = wxBase64Decode(text.data(), text.size());
    return std::string(static_cast<const char*>(decoded.GetData()), decoded.GetDataLen());
}
wxString strictReader() {
    // readStrictly uses this path as its interpreter. An empty result tells callers that no reader
    // is available.
    return wxFileName::IsFileExecutable("/usr/bin/python3") ? wxString("/usr/bin/python3")
                                                            : wxString();
}

// The message goes to a temporary file. strictmail.py's stdout is read through a pipe and its
// stderr is sent to a .err file. error always receives that stderr, even on success. Both
// temporary files are removed before the result is checked.
bool readStrictly(const std::string& message, std::vector<StrictAttachment>& attachments,
                  std::string& error) {
    attachments.clear();
    const wxString mail = wxFileName::CreateTempFileName("rodo-strict");
    const wxString complaint = mail + ".err";
    {
        wxFFile out(mail, "wb");
        out.Write(message.data(), message.size());
    }
    const wxString command = strictReader() + " '" RODO_MAIL_TEST_DIR "/strictmail.py' '" + mail +
                             "' 2>'" + complaint + "'";
    std::string output;
    FILE* pipe = popen(command.fn_str(), "r");
    if (pipe) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
    }
    // Because of the && short-circuit, pclose runs only on an opened pipe. Success requires exit
    // status 0.
    const bool ok = pipe && pclose(pipe) == 0;
    error = readFile(complaint);
    wxRemoveFile(mail);
    wxRemoveFile(complaint);
    if (!ok) return false;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        // Each line must have five tab-separated fields: type, file name, encoding, defect count
        // and base64 content. On a bad line, the attachments read before it stay in the vector.
        if (fields.size() != 5) {
            error = "unexpected line: " + line;
            return false;
        }
        const wxMemoryBuffer decoded = wxBase64Decode(fields[4].data(), fields[4].size());
        attachments.push_back(
            {fields[0], fields[1], fields[2], std::stoi(fields[3]),
             std::string(static_cast<const char*>(decoded.GetData()), decoded.GetDataLen())});
    }
    return true;
}
} // namespace mime
