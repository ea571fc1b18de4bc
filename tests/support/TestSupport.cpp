/*
 * Test helpers that gather wx log records in one process-wide list, record model events posted to
 * a sink, and walk GTK and wx window trees for shared mnemonic keys, book pages and controls with
 * no accessible name. They read a window's pixels straight from the X server, hold a SQLite lock
 * from a second process and take write access away from a path. They also rerun this test program
 * as a child with a gtest filter, optionally under ptrace, counting system calls and killing the
 * child after a given count. Several helpers are scope guards whose destructors undo what their
 * constructors changed.
 */
#include "support/TestSupport.h"
#include "support/WindowChecks.h"

#include "kwGtk.h"
#include "model/ModelEvents.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/toolbar.h>
#include <wx/filename.h>
#include <wx/imagpng.h>
#include <wx/stdpaths.h>
#include <wx/dir.h>
#include <wx/textfile.h>
#include <wx/gtk/print.h>

#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>

#include <cstdio>
#include <ctime>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// A function-local static, so the list exists before the first record arrives whatever the order
// of static construction; CapturingLog fills it and TestLog reads it.
std::vector<wxString>& logLines() {
    static std::vector<wxString> lines;
    return lines;
}

// Keeps every record, debug level included, and shows nothing.
class CapturingLog : public wxLog {
protected:
    // Only the message text is kept, with no time stamp or level prefix; DoLogRecord forwards
    // every record here, bypassing wxLog's own formatting.
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { logLines().push_back(msg); }
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        DoLogTextAtLevel(level, msg);
    }
};

} // namespace

// Level wxLOG_Max and verbose mode let debug and verbose records past wx's filter. The target
// returned by SetActiveTarget is deleted because the capturing log replaces it for the whole
// process.
void installTestLog() {
    wxLog::SetLogLevel(wxLOG_Max);
    wxLog::SetVerbose(true);
    delete wxLog::SetActiveTarget(new CapturingLog);
}

void TestLog::clear() { logLines().clear(); }

const std::vector<wxString>& TestLog::messages() {
    // Flushing first hands over records the active target still holds back, so the list is
    // complete when read.
    wxLog::FlushActive();
    return logLines();
}

// Matches within a single record only; text that spans records needs joined().
bool TestLog::contains(const wxString& text) {
    for (const wxString& line : messages())
        if (line.Contains(text)) return true;
    return false;
}

// Every record is followed by a newline, so records "a" and "b" give "a\nb\n".
wxString TestLog::joined() {
    wxString all;
    for (const wxString& line : messages())
        all << line << "\n";
    return all;
}

EventSink::EventSink() {
    // The handlers sit on the sink itself: events queued to it are recorded only when flush()
    // processes them.
    Bind(MODEL_UPDATED, [this](wxCommandEvent& e) { m_updates.push_back(e.GetId()); });
    Bind(MODEL_MSG, [this](wxCommandEvent& e) { m_messages.push_back(e.GetString()); });
}

// m_pendingEvents stays null until something is first queued, so a sink that got nothing returns
// at once; events queued by handlers during the loop are drained too.
void EventSink::flush() {
    // Each call hands over one event; the rest wait for the next one.
    while (m_pendingEvents && !m_pendingEvents->IsEmpty())
        ProcessPendingEvents();
}

// Returns a copy, so events arriving later do not change what the caller holds.
std::vector<int> EventSink::updates() {
    flush();
    return m_updates;
}

std::vector<wxString> EventSink::messages() {
    flush();
    return m_messages;
}

// Flushing before clearing keeps events queued before the call from appearing afterwards.
void EventSink::clear() {
    flush();
    m_updates.clear();
    m_messages.clear();
}

namespace {

// GTK's objects pass through as opaque pointers; its functions come from the process.
using GtkObject = void;
using GType = unsigned long;

// Each pointer is looked up once when the struct is built; complete() reports whether all ten were
// found and must be checked before any is called.
struct GtkCalls {
    void (*forall)(GtkObject*, void (*)(GtkObject*, void*), void*) =
        kwGtk::function<void(GtkObject*, void (*)(GtkObject*, void*), void*)>(
            "gtk_container_forall");
    int (*visible)(GtkObject*) = kwGtk::function<int(GtkObject*)>("gtk_widget_get_visible");
    int (*childVisible)(GtkObject*) =
        kwGtk::function<int(GtkObject*)>("gtk_widget_get_child_visible");
    using IsA = int(GtkObject*, GType);
    IsA* isA = kwGtk::function<IsA>("g_type_check_instance_is_a");
    GType (*labelType)() = kwGtk::function<GType()>("gtk_label_get_type");
    GType (*containerType)() = kwGtk::function<GType()>("gtk_container_get_type");
    unsigned (*mnemonic)(GtkObject*) =
        kwGtk::function<unsigned(GtkObject*)>("gtk_label_get_mnemonic_keyval");
    const char* (*text)(GtkObject*) =
        kwGtk::function<const char*(GtkObject*)>("gtk_label_get_text");
    unsigned (*lower)(unsigned) = kwGtk::function<unsigned(unsigned)>("gdk_keyval_to_lower");
    unsigned (*unicode)(unsigned) = kwGtk::function<unsigned(unsigned)>("gdk_keyval_to_unicode");

    bool complete() const {
        return forall && visible && childVisible && isA && labelType && containerType && mnemonic &&
               text && lower && unicode;
    }
};

// GDK_KEY_VoidSymbol: the label underlines nothing.
const unsigned NO_MNEMONIC = 0xffffff;

// Keys are lower-cased keyvals, so Alt+S and Alt+s count as one; the ordered map keeps the report
// order stable.
struct MnemonicWalk {
    const GtkCalls& gtk;
    std::map<unsigned, std::vector<wxString>> labels;
};

void collectMnemonics(GtkObject* widget, void* data) {
    auto& walk = *static_cast<MnemonicWalk*>(data);
    const GtkCalls& gtk = walk.gtk;
    // A hidden widget is skipped with its whole subtree, since the descent below comes after this
    // test; a widget can be visible yet hidden by its parent through child visibility.
    if (!gtk.visible(widget) || !gtk.childVisible(widget)) return;
    if (gtk.isA(widget, gtk.labelType())) {
        const unsigned key = gtk.mnemonic(widget);
        if (key != NO_MNEMONIC)
            walk.labels[gtk.lower(key)].push_back(wxString::FromUTF8(gtk.text(widget)));
    }
    if (gtk.isA(widget, gtk.containerType())) gtk.forall(widget, collectMnemonics, data);
}

// Depth first, parent before descendants, so outer books are listed before books nested in their
// pages.
void collectBooks(wxWindow* window, std::vector<wxBookCtrlBase*>& books) {
    for (wxWindow* child : window->GetChildren()) {
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child)) books.push_back(book);
        collectBooks(child, books);
    }
}

// A checkbox or toolbar button without a label is reported unless it has help text that also
// became its accessible name; the report is the help text, or a placeholder when there is none.
// Tools that are not buttons are skipped.
void collectUnnamed(wxWindow* window, std::vector<wxString>& unnamed) {
    for (wxWindow* child : window->GetChildren()) {
        if (auto* check = dynamic_cast<wxCheckBox*>(child); check && check->GetLabel().empty()) {
            const wxString help = check->GetToolTipText();
            if (help.empty() || kwGtk::accessibleName(check) != help)
                unnamed.push_back(help.empty() ? wxString(wxS("zaškrtávací pole bez popisu"))
                                               : help);
        }
        if (auto* bar = dynamic_cast<wxToolBar*>(child)) {
            for (size_t position = 0; position < bar->GetToolsCount(); ++position) {
                const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(position));
                if (!tool->IsButton() || !tool->GetLabel().empty()) continue;
                const wxString help = tool->GetShortHelp();
                if (help.empty() || kwGtk::toolAccessibleName(bar, position) != help)
                    unnamed.push_back(help.empty() ? wxString(wxS("nástroj bez nápovědy")) : help);
            }
        }
        collectUnnamed(child, unnamed);
    }
}

} // namespace

std::vector<wxString> sharedMnemonics(wxWindow* window) {
    const GtkCalls gtk;
    if (!gtk.complete()) {
        // ADD_FAILURE marks the test failed but lets it go on; the empty result reports no shared
        // keys.
        ADD_FAILURE() << "GTK's functions were not found in the test program";
        return {};
    }
    MnemonicWalk walk{gtk, {}};
    // Only the window's children are walked, and only if its native handle is a GTK container.
    if (gtk.isA(window->GetHandle(), gtk.containerType()))
        gtk.forall(window->GetHandle(), collectMnemonics, &walk);
    std::vector<wxString> shared;
    for (const auto& [key, labels] : walk.labels) {
        if (labels.size() < 2) continue;
        // Each line names the key and its labels, e.g. two labels underlining s give "s: Save |
        // Settings".
        wxString line = wxString(wxUniChar(gtk.unicode(key))) + ":";
        for (size_t i = 0; i < labels.size(); ++i)
            line += (i == 0 ? " " : " | ") + labels[i];
        shared.push_back(line);
    }
    return shared;
}

// With no book control the check runs once with an empty page name; otherwise once per page of
// each book, named by its text or, when empty, its index. ChangeSelection switches pages without
// page-change events, and each book's earlier page is restored after its pages are checked.
void forEachBookPage(wxWindow* window, const std::function<void(const wxString& page)>& check) {
    std::vector<wxBookCtrlBase*> books;
    collectBooks(window, books);
    if (books.empty()) {
        check(wxString());
        return;
    }
    for (wxBookCtrlBase* book : books) {
        const int initial = book->GetSelection();
        for (size_t page = 0; page < book->GetPageCount(); ++page) {
            book->ChangeSelection(page);
            check(book->GetPageText(page).empty() ? wxString::Format("%zu", page)
                                                  : book->GetPageText(page));
        }
        if (initial != wxNOT_FOUND) book->ChangeSelection(static_cast<size_t>(initial));
    }
}

std::vector<wxString> unnamedControls(wxWindow* window) {
    std::vector<wxString> unnamed;
    collectUnnamed(window, unnamed);
    return unnamed;
}

wxString testDataDir() {
    wxString dir = wxStandardPaths::Get().GetUserDataDir();
    // Created owner-only; the path is returned even if creation fails.
    if (!wxDirExists(dir)) wxMkdir(dir, 0700);
    return dir;
}

// CPU time of the calling thread only: time spent sleeping or waiting adds nothing.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

namespace {

// One colour of a true-colour pixel, scaled to 0..255.
unsigned char channel(unsigned long pixel, unsigned long mask) {
    // A visual without this colour gives 0.
    if (mask == 0) return 0;
    // The mask is shifted down to its lowest bit and the value scaled: mask 0xF800 gives shift 11
    // and maximum 31, so a value of 16 becomes 16*255/31 = 131.
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0)
        ++shift;
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255UL / (mask >> shift));
}

// The screen's pixels in the rectangle, read from the X server itself: the toolkit's screen
// DC under GTK 3 keeps what it read the first time, so every later window came out as the
// first one. The part of the rectangle off the screen stays black.
wxImage screenPixels(const wxRect& rect) {
    wxImage image(rect.width, rect.height);
    // A connection of its own for each call, closed below; with no X display the result is an
    // invalid image.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return wxImage();
    const wxRect screen(0, 0, DisplayWidth(display, DefaultScreen(display)),
                        DisplayHeight(display, DefaultScreen(display)));
    // XGetImage cannot read beyond the root window, so only the part on the screen is requested.
    const wxRect visible = rect.Intersect(screen);
    XImage* shot = visible.IsEmpty()
                       ? nullptr
                       : XGetImage(display, DefaultRootWindow(display), visible.x, visible.y,
                                   static_cast<unsigned>(visible.width),
                                   static_cast<unsigned>(visible.height), AllPlanes, ZPixmap);
    if (shot) {
        for (int y = 0; y < visible.height; ++y) {
            for (int x = 0; x < visible.width; ++x) {
                const unsigned long pixel = XGetPixel(shot, x, y);
                // Pixels are placed relative to the requested rectangle: for rect.x = -50 the
                // screen's column 0 lands in image column 50.
                image.SetRGB(visible.x - rect.x + x, visible.y - rect.y + y,
                             channel(pixel, shot->red_mask), channel(pixel, shot->green_mask),
                             channel(pixel, shot->blue_mask));
            }
        }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image;
}

} // namespace

wxImage shownPixels(wxWindow* window) {
    if (!window) return wxImage();
    window->Raise();
    window->Update();
    // About 200 ms of event handling and short sleeps so pending moves and paints reach the screen
    // before it is read.
    for (int i = 0; i < 20; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    // The window's place is in the desktop's units; the screen counts its own pixels, twice
    // as many each way on a desktop at scale 2.
    const double scale = window->GetContentScaleFactor();
    const wxRect place = window->GetScreenRect();
    // At scale 2 a window placed at (100, 50), 300x200, is read from (200, 100), 600x400.
    const wxRect rect(wxRound(place.x * scale), wxRound(place.y * scale),
                      wxRound(place.width * scale), wxRound(place.height * scale));
    if (rect.width <= 0 || rect.height <= 0) return wxImage();
    return screenPixels(rect);
}

// Writes name.png to the artefacts folder, creating it if needed; any failure gives an empty path.
// The PNG handler is added only when not yet registered.
wxString saveScreenshot(wxWindow* window, const wxString& name) {
    const wxImage image = shownPixels(window);
    if (!image.IsOk()) return wxString();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const wxBitmap bitmap(image);
    const wxString dir = wxString::FromUTF8(RODO_ARTEFACTS_DIR);
    if (!wxDirExists(dir) && !wxFileName::Mkdir(dir, 0755, wxPATH_MKDIR_FULL)) return wxString();
    const wxString path = dir + "/" + name + ".png";
    if (!bitmap.SaveFile(path, wxBITMAP_TYPE_PNG)) return wxString();
    return path;
}

namespace {
// A counter, not a flag, so nested RealPrintDialog guards work: lets() holds while at least one
// exists and the dialog is a GTK print dialog.
int g_realPrintDialogs = 0;
} // namespace

RealPrintDialog::RealPrintDialog() { ++g_realPrintDialogs; }

RealPrintDialog::~RealPrintDialog() { --g_realPrintDialogs; }

bool RealPrintDialog::lets(wxDialog* dialog) {
    return g_realPrintDialogs > 0 && wxDynamicCast(dialog, wxGtkPrintDialog);
}

OtherProcessLock::OtherProcessLock(const wxString& path) {
    const wxString ready = path + ".locked";
    // A marker left by an earlier run would be taken for the new holder's signal.
    wxRemoveFile(ready);
    // The holder takes the lock, says so through the marker file and keeps the lock
    // until its standard input closes.
    const wxString script = wxString::Format(
        "/usr/bin/python3 -c \"import sqlite3,sys; c=sqlite3.connect(sys.argv[1], "
        "isolation_level=None); c.execute('PRAGMA locking_mode=EXCLUSIVE'); "
        "c.execute('BEGIN EXCLUSIVE'); c.execute('COMMIT'); open(sys.argv[2],'w').close(); "
        "sys.stdin.read()\" '%s' '%s'",
        path, ready);
    // The pipe is the holder's standard input; closing it in the destructor ends its read, so it
    // exits and the lock is freed.
    m_pipe = popen(script.utf8_str(), "w");
    // Waits up to 200 × 25 ms = 5 s for the marker; m_holds stays false if it never appears or
    // popen failed.
    for (int i = 0; m_pipe && i < 200 && !m_holds; ++i) {
        m_holds = wxFileExists(ready);
        if (!m_holds) wxMilliSleep(25);
    }
    wxRemoveFile(ready);
}

OtherProcessLock::~OtherProcessLock() {
    if (m_pipe) pclose(m_pipe);
}

// Each changed path's old mode is saved before chmod and restored in reverse order by the
// destructor. Root ignores permission bits, so under effective uid 0 the guard opens the way for
// uid 65534 and switches to it.
WithoutWriteAccess::WithoutWriteAccess(const wxString& path) {
    auto keep = [this](const wxString& p, int mode) {
        struct stat info;
        if (stat(p.fn_str(), &info) != 0) return;
        m_modes.push_back({p, static_cast<int>(info.st_mode & 07777)});
        chmod(p.fn_str(), mode);
    };
    const bool folder = wxDirExists(path);
    m_asNobody = geteuid() == 0;
    if (m_asNobody) {
        // Nobody may pass through the folders on the way, and write beside the file.
        for (wxFileName up(folder ? path : wxFileName(path).GetPath(), wxEmptyString);
             up.GetDirCount() > 0; up.RemoveLastDir()) {
            const wxString dir = up.GetPath();
            // The folder itself is left for the 0555 below.
            if (dir == path) continue;
            struct stat info;
            // Folders missing read or execute for others get 0755 added.
            if (stat(dir.fn_str(), &info) == 0 && (info.st_mode & 0005) != 0005)
                keep(dir, (info.st_mode & 07777) | 0755);
        }
        // For a file the parent is already saved by the loop above; saving it again here stores
        // the changed mode, and restoring in reverse puts back that one first, then the original.
        if (!folder) keep(wxFileName(path).GetPath(), 0777);
    }
    if (folder) {
        keep(path, 0555);
        // The files in it stay writable: only the folder refuses.
        wxString name;
        wxDir dir(path);
        for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more;
             more = dir.GetNext(&name))
            keep(path + "/" + name, 0666);
    } else {
        keep(path, 0444);
    }
    // If the switch fails the guard stays root, where the mode bits do not stop writes.
    if (m_asNobody && seteuid(65534) != 0) m_asNobody = false;
}

WithoutWriteAccess::~WithoutWriteAccess() {
    // Root comes back first, since uid 65534 could not chmod the files back.
    if (m_asNobody && seteuid(0) != 0) ADD_FAILURE() << "could not become root again";
    for (auto it = m_modes.rbegin(); it != m_modes.rend(); ++it)
        chmod(it->path.fn_str(), it->mode);
}

int chooseFileIn(wxFileDialog* dialog, const wxString& path) {
    dialog->SetPath(path);
    // The dialog may take the new path only after handling events, so this polls up to 200 × 5 ms
    // = 1 s.
    for (int i = 0; i < 200 && dialog->GetPath() != path; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    EXPECT_EQ(dialog->GetPath(), path);
    // wxID_OK is returned whether or not the path took; the expectation records a mismatch.
    return wxID_OK;
}

int ChooseFile::OnInvoked(wxFileDialog* dialog) const { return chooseFileIn(dialog, m_path); }

wxArrayString temporaryFilesBeside(const wxString& path) {
    const wxFileName file(path);
    wxArrayString found;
    wxDir dir(file.GetPath());
    wxString name;
    // Matches hidden names starting with "." plus the file name and a dot, e.g. ".data.db.tmp"
    // beside data.db; only names are returned, and nothing when the folder cannot be opened.
    for (bool more = dir.IsOpened() && dir.GetFirst(&name, "." + file.GetFullName() + ".*",
                                                    wxDIR_FILES | wxDIR_HIDDEN);
         more; more = dir.GetNext(&name))
        found.Add(name);
    return found;
}

std::string readFileBytes(const wxString& path) {
    std::ifstream in(path.fn_str(), std::ios::binary);
    // An unreadable file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFileBytes(const wxString& path, const std::string& bytes) {
    // Truncates first; write failures are not reported.
    std::ofstream out(path.fn_str(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

extern char** environ;

namespace {

// NOT_TRACED runs the child without ptrace. TRACED_TO_THE_END traces but never kills, since the
// call count starts at 1 and cannot equal -1.
const long NOT_TRACED = -2;
const long TRACED_TO_THE_END = -1;
// A child that hangs (a modal box nobody answers) is killed after this long, so that the
// test fails instead of the run waiting for ever.
const int CHILD_SECONDS = 120;

// waitpid within the deadline; a child still running then is killed.
pid_t waitChild(pid_t pid, int* status, const wxDateTime& deadline) {
    for (;;) {
        // Polling with WNOHANG every 200 µs lets the deadline be checked; the result is the pid,
        // or -1 when waitpid fails.
        const pid_t got = waitpid(pid, status, WNOHANG);
        if (got != 0) return got;
        if (wxDateTime::UNow() > deadline) {
            ADD_FAILURE() << "the child process did not end within " << CHILD_SECONDS << " s";
            kill(pid, SIGKILL);
            return waitpid(pid, status, 0);
        }
        usleep(200);
    }
}

// The program of this process, as a path another process can run.
std::string ownProgram() {
    std::vector<char> path(4096);
    // readlink writes no terminator, so the returned length bounds the string; failure gives an
    // empty path.
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<size_t>(length)) : std::string();
}

ChildEnd runChild(const std::string& filter, const std::vector<std::string>& assignments,
                  long killAfterCalls, const wxSize& screen = wxDefaultSize) {
    // Everything the child needs is made before the fork: after it only exec is safe.
    std::vector<std::string> vars;
    // An inherited variable is dropped when it starts with an assignment's "NAME=", so
    // "GDK_SCALE=2" replaces an inherited "GDK_SCALE=1".
    for (char** var = environ; *var; ++var) {
        const std::string held(*var);
        bool replaced = false;
        for (const std::string& assignment : assignments)
            replaced =
                replaced || held.rfind(assignment.substr(0, assignment.find('=') + 1), 0) == 0;
        if (!replaced) vars.push_back(held);
    }
    for (const std::string& assignment : assignments)
        vars.push_back(assignment);
    std::vector<char*> envp;
    for (std::string& var : vars)
        envp.push_back(var.data());
    envp.push_back(nullptr);
    std::string program = "rodo-test-child", filterArg = "--gtest_filter=" + filter,
                color = "--gtest_color=no";
    std::vector<char*> args = {program.data(), filterArg.data(), color.data(), nullptr};
    // On a screen of its own the child runs under xvfb-run, which starts its X server.
    std::string launcher = "/usr/bin/xvfb-run", self = ownProgram(), anyDisplay = "-a",
                server = "-s",
                serverArgs =
                    wxString::Format("-screen 0 %dx%dx24", screen.x, screen.y).ToStdString();
    const bool ownScreen = screen != wxDefaultSize;
    // Under xvfb-run the arguments become "-a -s '-screen 0 WxHx24' program filter", e.g. "-screen
    // 0 2048x1536x24".
    if (ownScreen)
        args = {launcher.data(), anyDisplay.data(), server.data(), serverArgs.data(),
                self.data(),     filterArg.data(),  color.data(),  nullptr};
    // Without a screen of its own the child execs this same program through /proc/self/exe.
    const char* exe = ownScreen ? launcher.c_str() : "/proc/self/exe";
    const bool traced = killAfterCalls != NOT_TRACED;

    ChildEnd end;
    const pid_t pid = fork();
    if (pid == -1) return end;
    if (pid == 0) {
        // Exit code 126 marks a refused PTRACE_TRACEME and is read back as untraceable; 127 means
        // exec failed.
        if (traced && ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
        execve(exe, args.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    const wxDateTime deadline = wxDateTime::UNow() + wxTimeSpan::Seconds(CHILD_SECONDS);
    if (traced) {
        // The exec stops the traced child first.
        if (waitChild(pid, &status, deadline) != pid) return end;
        if (WIFSTOPPED(status)) {
            // TRACESYSGOOD makes system-call stops report SIGTRAP|0x80, telling them from real
            // traps; EXITKILL ends the child if the tracer dies.
            ptrace(PTRACE_SETOPTIONS, pid, nullptr,
                   reinterpret_cast<void*>(
                       static_cast<uintptr_t>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL)));
            ptrace(PTRACE_CONT, pid, nullptr, nullptr);
        }
        int stops = 0;
        bool inCall = false;
        while (waitChild(pid, &status, deadline) == pid && WIFSTOPPED(status)) {
            const int sig = WSTOPSIG(status);
            int deliver = 0;
            if (sig == (SIGTRAP | 0x80)) {
                // Stops come in pairs, at the entry to a call and at its return.
                inCall = !inCall;
                // A call is counted at its return stop; at the count asked for the child is killed
                // and the loop goes on to reap it.
                if (!inCall && ++end.calls == killAfterCalls) {
                    kill(pid, SIGKILL);
                    continue;
                }
            } else if (sig == SIGSTOP && stops < 2) {
                // The child's own marks; they stop nothing but the count.
                ++stops;
                // killAfterCalls 0 kills at the first mark, before any call is counted.
                if (stops == 1 && killAfterCalls == 0) {
                    kill(pid, SIGKILL);
                    continue;
                }
            } else {
                deliver = sig;
            }
            // System-call stops are requested only between the child's first and second SIGSTOP,
            // so only calls between those marks are counted. Other signals are passed on through
            // deliver, while the marks are swallowed.
            ptrace(stops == 1 ? PTRACE_SYSCALL : PTRACE_CONT, pid, nullptr,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(deliver)));
        }
    } else if (waitChild(pid, &status, deadline) != pid) {
        return end;
    }
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // A child that itself exits with 126 is also reported as untraceable.
    end.untraceable = traced && end.exited && end.code == 126;
    return end;
}

} // namespace

ChildEnd runTestChild(const std::string& filter, const std::string& variable,
                      const std::string& value, long killAfterCalls) {
    // Any negative count runs the child untraced, including TRACED_TO_THE_END's -1.
    return runChild(filter, {variable + "=" + value},
                    killAfterCalls < 0 ? NOT_TRACED : killAfterCalls);
}

ChildEnd runTracedTestChild(const std::string& filter, const std::string& variable,
                            const std::string& value) {
    return runChild(filter, {variable + "=" + value}, TRACED_TO_THE_END);
}

ChildEnd runTestChildOnScreen(const std::string& filter,
                              const std::vector<std::string>& assignments, const wxSize& screen) {
    return runChild(filter, assignments, NOT_TRACED, screen);
}

wxArrayString linesSeenAtScale(const std::string& filter, const char* probe, int scale,
                               const wxSize& desktop) {
    // The child writes what it saw to the file named in the probe variable; the screen is the
    // desktop times the scale, so 1024x768 at scale 2 gives 2048x1536.
    const wxString out = wxFileName::CreateTempFileName("rodo-seen");
    const ChildEnd end = runTestChildOnScreen(
        filter,
        {"GDK_SCALE=" + std::to_string(scale), std::string(probe) + "=" + out.ToStdString()},
        desktop * scale);
    wxArrayString lines;
    wxTextFile file(out);
    // Lines count only when the child exited with code 0.
    if (end.exited && end.code == 0 && file.Open())
        for (size_t i = 0; i < file.GetLineCount(); ++i)
            lines.Add(file.GetLine(i));
    wxRemoveFile(out);
    if (lines.empty()) ADD_FAILURE() << "the child at scale " << scale << " failed or saw nothing";
    return lines;
}

double readBackNumber(const wxString& text) {
    wxString plain;
    for (wxUniChar c : text) {
        // Plain, no-break, narrow no-break and thin spaces are dropped, and a decimal comma
        // becomes a point: "1 234,5" reads as 1234.5. ToCDouble ignores the current locale; text
        // it cannot parse gives NaN.
        if (c == ' ' || c == 0x00A0 || c == 0x202F || c == 0x2009) continue;
        plain += c == ',' ? wxUniChar('.') : c;
    }
    double value = 0;
    return plain.ToCDouble(&value) ? value : std::numeric_limits<double>::quiet_NaN();
}

// The old locale name is copied before setlocale can overwrite it; an unknown name leaves the old
// locale active and m_active false.
ProcessLocale::ProcessLocale(const char* name) : m_saved(std::setlocale(LC_ALL, nullptr)) {
    m_active = std::setlocale(LC_ALL, name) != nullptr;
}

ProcessLocale::~ProcessLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }

wxString withoutGroups(const wxString& text) {
    wxString plain;
    // Only no-break and narrow no-break spaces go; ordinary spaces stay.
    for (wxUniChar c : text)
        if (c != 0x00A0 && c != 0x202F) plain += c;
    return plain;
}

wxString grouped(const char* text) {
    wxString shown = wxString::FromUTF8(text);
    // Underscores mark group separators: "1_234,5" becomes "1 234,5" with a no-break space.
    shown.Replace("_", wxString(wxUniChar(0x00A0)));
    return shown;
}
