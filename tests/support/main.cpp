// Test entry: prepares the environment the program expects (fresh HOME, Czech
// locale, Prague time zone), starts the toolkit once and runs every test.
#include "support/TestSupport.h"

#include "rodoApp.h"

#include <wx/modalhook.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/stat.h>

namespace {

// The program's application object without its start-up: the tests build the
// windows themselves, and errors escaping a handler meet the program's own handling.
class TestApp : public rodoApp {
public:
    bool OnInit() override {
        SetAppName("rodo");
        return true;
    }
};

void gtestAssertHandler(const wxString& file, int line, const wxString& func, const wxString& cond,
                        const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wx assertion in " << func.utf8_string() << ": " << cond.utf8_string() << " "
        << msg.utf8_string();
}

// Safety net: any modal dialog that no test expected fails the test and is
// cancelled instead of blocking the run; a print dialog a test answers in GTK runs.
class NoModalHook : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override {
        if (RealPrintDialog::lets(dialog)) return wxID_NONE;
        ADD_FAILURE() << "unexpected modal dialog: " << dialog->GetTitle().utf8_string();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

void prepareEnvironment() {
    std::string tmpl = std::string(::testing::TempDir()) + "rodo-test-home-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        perror("mkdtemp");
        std::exit(4);
    }
    setenv("HOME", buf.data(), 1);
    // Temporary files of its own, so that tests counting what a run leaves in the
    // temporary folder see only their own program's.
    const std::string tmp = std::string(buf.data()) + "/tmp";
    if (mkdir(tmp.c_str(), 0700) == 0) setenv("TMPDIR", tmp.c_str(), 1);
    setenv("LANG", "cs_CZ.UTF-8", 1);
    unsetenv("LC_ALL");
    setenv("TZ", "Europe/Prague", 1);
    tzset();
}

} // namespace

// wxIMPLEMENT_APP_NO_MAIN without its wxGetApp, which rodoApp.h declares for rodoApp.
wxAppConsole* createTestApp() { return new TestApp; }
wxAppInitializer testAppInitializer(createTestApp);

void installTestLog();

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

    prepareEnvironment();
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "The toolkit could not start: run the tests under xvfb-run -a\n");
        return 2;
    }
    if (!wxTheApp->CallOnInit()) {
        wxEntryCleanup();
        return 3;
    }
    wxSetAssertHandler(gtestAssertHandler);
    installTestLog();
    NoModalHook noModal;
    noModal.Register();

    int rc = RUN_ALL_TESTS();

    noModal.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
