// Shared helpers of the test programs: the captured log, modal-dialog routing
// and a fixture that gives each test its own firm database file.
#pragma once

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <ostream>
#include <string>
#include <vector>

// GoogleTest shows texts as UTF-8 instead of arrays of code points.
inline void PrintTo(const wxString& text, std::ostream* os) {
    *os << '"' << text.utf8_string() << '"';
}

// Expected modal dialogs are answered with wx's own testing hooks; their
// failures are reported to GoogleTest.
class GTestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook
#include <wx/filedlg.h>
#include <wx/testing.h>

class GTestModalHook : public wxTestingModalHook {
public:
    GTestModalHook(const char* file, int line, const char* func)
        : wxTestingModalHook(file, line, func) {}

protected:
    void ReportFailure(const wxString& msg) override { ADD_FAILURE() << msg.utf8_string(); }
};

// Everything the program logs while tests run, debug level included.
class TestLog {
public:
    static void clear();
    static const std::vector<wxString>& messages();
    // True when some logged line contains the text.
    static bool contains(const wxString& text);
    static wxString joined();
};

// Events a model posts, recorded once the event loop has handed them over.
class EventSink : public wxEvtHandler {
public:
    EventSink();
    // Lets pending events through and returns the ids of the MODEL_UPDATED ones.
    std::vector<int> updates();
    std::vector<wxString> messages();
    void clear();

private:
    void flush();
    std::vector<int> m_updates;
    std::vector<wxString> m_messages;
};

// The child window of that name, cast to its class; a failure when there is none.
template <class T> T* findNamed(wxWindow& window, const char* name) {
    auto* child = dynamic_cast<T*>(window.FindWindow(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The user data directory of the test run ($HOME/.rodo), created when missing.
wxString testDataDir();

// Processor time the calling thread has used so far, in seconds: unlike the time on the
// clock it does not grow while other programs keep the machine busy.
double threadSeconds();

// A limit of the time some work may take, in seconds, as made for the normal builds. Under
// the address and undefined-behaviour sanitizers, which check every access and allocation
// of the unoptimised code, the same work takes several times as long: there the limit is
// that many times wider, so that only a finding fails their run.
#ifdef RODO_SANITIZED
inline constexpr double SANITIZED_SLOWDOWN = 5.0;
#else
inline constexpr double SANITIZED_SLOWDOWN = 1.0;
#endif
constexpr double timeLimit(double seconds) { return seconds * SANITIZED_SLOWDOWN; }

// What the window shows on the screen once its pending paints are done, read from the X
// server in the screen's own pixels (twice the window's size each way on a desktop at
// scale 2); an invalid image when the screen could not be read.
wxImage shownPixels(wxWindow* window);

// Saves what the window shows on the screen as artefacts/<name>.png in the build
// folder, for a person to look at; nothing compares it. Returns the file written,
// or an empty text when the screen could not be read.
wxString saveScreenshot(wxWindow* window, const wxString& name);

// While one lives, the toolkit's print dialog runs as a real modal dialog instead of
// failing as an unexpected one: the test answers the dialog GTK shows inside it.
class RealPrintDialog {
public:
    RealPrintDialog();
    ~RealPrintDialog();
    RealPrintDialog(const RealPrintDialog&) = delete;
    RealPrintDialog& operator=(const RealPrintDialog&) = delete;
    // True for the toolkit's print dialog while one lives.
    static bool lets(wxDialog* dialog);
};

// A second process that holds an SQLite file under its exclusive lock, as another
// copy of the program or another tool would, until the holder is destroyed.
class OtherProcessLock {
public:
    explicit OtherProcessLock(const wxString& path);
    ~OtherProcessLock();
    OtherProcessLock(const OtherProcessLock&) = delete;
    OtherProcessLock& operator=(const OtherProcessLock&) = delete;
    // True once the other process has the lock.
    bool holds() const { return m_holds; }

private:
    FILE* m_pipe = nullptr;
    bool m_holds = false;
};

// Takes write access to a file or folder away for the life of the object. Root writes
// whatever the mode says, so under root the process also acts as the user "nobody"
// meanwhile (the folders on the way are opened to it for reading).
class WithoutWriteAccess {
public:
    explicit WithoutWriteAccess(const wxString& path);
    ~WithoutWriteAccess();
    WithoutWriteAccess(const WithoutWriteAccess&) = delete;
    WithoutWriteAccess& operator=(const WithoutWriteAccess&) = delete;

private:
    struct Mode {
        wxString path;
        int mode;
    };
    std::vector<Mode> m_modes;
    bool m_asNobody = false;
};

// Answers the file dialog with the path. GTK takes a chosen file in on a later turn
// of its loop, so the expectation lets the loop run until the dialog has it.
int chooseFileIn(wxFileDialog* dialog, const wxString& path);
class ChooseFile : public wxExpectModalBase<wxFileDialog, ChooseFile> {
public:
    explicit ChooseFile(const wxString& path) : m_path(path) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override;
    wxString GetDefaultDescription() const override { return wxS("file ") + m_path; }

private:
    wxString m_path;
};

// What a replacement of the file left beside it: the hidden temporary files named after it.
wxArrayString temporaryFilesBeside(const wxString& path);

// The file's bytes; empty when it cannot be read.
std::string readFileBytes(const wxString& path);
// Makes the file hold the bytes and nothing else.
void writeFileBytes(const wxString& path, const std::string& bytes);

// How a run of this test program as a child process ended.
struct ChildEnd {
    // Ended by itself, with the code; otherwise by the signal.
    bool exited = false;
    int code = -1;
    int signal = 0;
    // The child's system calls between its two stops (raise(SIGSTOP)), counted in a run
    // that killAfterCalls did not end.
    long calls = 0;
    // The child could not be traced: the machine forbids it.
    bool untraceable = false;
};

// Runs this test program again as a child that runs only the tests of the filter, with
// the variable set to the value in its environment. With killAfterCalls 0 or more, the
// child's main thread is traced from its first stop (its own raise(SIGSTOP)) and killed
// with SIGKILL once that many system calls have completed; a second stop ends the count.
ChildEnd runTestChild(const std::string& filter, const std::string& variable,
                      const std::string& value, long killAfterCalls = -1);
// The same, counting the calls between the stops without killing the child.
ChildEnd runTracedTestChild(const std::string& filter, const std::string& variable,
                            const std::string& value);
// Runs this test program again as a child that runs only the tests of the filter, with the
// assignments ("NAME=value") in its environment, on an X server of its own whose screen has
// the size in pixels: a desktop set up otherwise than this test's (GDK_SCALE=2 on a laptop's
// screen) from its start.
ChildEnd runTestChildOnScreen(const std::string& filter,
                              const std::vector<std::string>& assignments, const wxSize& screen);
// Runs the tests of the filter in a child on a desktop of the size in its units at the scale
// (GDK_SCALE; at 2 a laptop's screen of twice the pixels each way), with the variable `probe`
// naming a file the child writes what it saw to; the lines it wrote, or none and a failure
// when the child failed or wrote nothing.
wxArrayString linesSeenAtScale(const std::string& filter, const char* probe, int scale,
                               const wxSize& desktop = wxSize(1366, 768));

// The number a text shows as a person reads it ("148 146,00", "-1 234,5", "12.5"): group
// blanks of any kind dropped, a comma taken as the decimal point. NaN for a text that is
// no number, so that a comparison with it fails.
double readBackNumber(const wxString& text);

// The process runs under the named C library locale (LC_ALL) for the life of the object,
// then under the one it had; active() is false when the locale is not installed.
class ProcessLocale {
public:
    explicit ProcessLocale(const char* name);
    ~ProcessLocale();
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;
    bool active() const { return m_active; }

private:
    std::string m_saved;
    bool m_active;
};

// The text with the group blanks of its numbers dropped ("148 146,00" -> "148146,00"), for
// tests whose point is the figure rather than its grouping.
wxString withoutGroups(const wxString& text);
// The text with every "_" turned into the no-break space that groups thousands.
wxString grouped(const char* text);
