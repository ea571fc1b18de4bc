// A file the program replaces (the settings, a CSV export, a print template) names at
// every moment either the old file or the whole new one: a copy killed after any system
// call of the replacement leaves one of the two in place, never neither and never a part.
#include "support/TestSupport.h"

#include "kwSettings.h"
#include "kwutils.h"
#include "print/Document.h"
#include "print/TextElement.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Set for the child process: "<writer>|<file>".
const char* const CHILD_ENV = "RODO_TEST_REPLACE_CHILD";
const char* const CHILD_FILTER = "FileReplaceChild.*";

// The names in the folder that a user sees (no leading dot).
std::vector<wxString> visibleFiles(const wxString& folder) {
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

// A program writer of a file: what the file held before, and what the child makes ready
// before its first stop, returning the write itself.
struct Writer {
    const char* name;
    const char* file;
    std::string old;
    std::function<std::function<bool()>(const wxString& path)> prepare;
};

const Writer WRITERS[] = {
    {"nastaveni", "rodo.ini",
     "[GUI]\nx=10\n[DB]\ndbcount=1\ndbname=rodo1.db\ndbname0=rodo1.db\ndbfirma0=Alfa_1\n",
     [](const wxString& path) -> std::function<bool()> {
         kwSettings* settings = kwSettings::instance();
         settings->useFile(path);
         settings->load();
         settings->setX(20);
         // Every child writes the same text, whatever its own home and day.
         settings->setBackupPath("/zalohy");
         settings->setLastBackup(wxDateTime(1, wxDateTime::Jan, 2026));
         settings->addDbnamePair("rodo2.db", wxS("Beta_2"));
         return [settings] { return settings->save(); };
     }},
    {"csv", "export.csv", "Datum,Faktura\n1.2.2026,FV0001\n",
     [](const wxString& path) -> std::function<bool()> {
         wxString text = wxS("Datum,Faktura,Příjemce\n");
         for (int n = 1; n <= 200; ++n)
             text << wxString::Format(wxS("%d.3.2026,FV%04d,Novák %d\n"), n % 28 + 1, n, n);
         return [path, text] { return kwutils::writeTextFile(path, text); };
     }},
    {"sablona", "faktura.xml", "<?xml version=\"1.0\"?>\n<rodoDocument/>\n",
     [](const wxString& path) -> std::function<bool()> {
         auto doc = std::make_shared<Document>();
         doc->setHeaderLeftText(wxS("Faktura"));
         doc->addElement(
             TextElement(1, wxS("Odběratel"), wxPoint(15, 20), 90, wxTEXT_ALIGNMENT_LEFT));
         return [doc, path] { return doc->saveToXml(path); };
     }},
};

const Writer* writerNamed(const wxString& name) {
    for (const Writer& writer : WRITERS)
        if (name == writer.name) return &writer;
    return nullptr;
}

} // namespace

// Runs only in the child process that the test below starts: the write between two stops,
// at which the parent starts and ends counting the system calls.
TEST(FileReplaceChild, WritesBetweenTwoStops) {
    const char* env = std::getenv(CHILD_ENV);
    if (!env) GTEST_SKIP() << "runs as the child of FileReplaceTest";
    const wxArrayString parts = wxSplit(wxString::FromUTF8(env), '|', 0);
    ASSERT_EQ(parts.size(), 2u);
    const Writer* writer = writerNamed(parts[0]);
    ASSERT_NE(writer, nullptr) << parts[0];
    const std::function<bool()> write = writer->prepare(parts[1]);
    raise(SIGSTOP);
    const bool written = write();
    raise(SIGSTOP);
    EXPECT_TRUE(written);
}

namespace {

// Kills the writer's child after each system call of the replacement in turn and looks
// at what the folder holds then.
void killAfterEveryCall(const Writer& writer) {
    const wxString folder = testDataDir() + "/nahrada-" + writer.name;
    const wxString path = folder + "/" + writer.file;
    const std::string env = (wxString(writer.name) + "|" + path).utf8_string();
    auto startOver = [&] {
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        ASSERT_TRUE(wxMkdir(folder, 0700));
        writeFileBytes(path, writer.old);
    };

    startOver();
    const ChildEnd whole = runTracedTestChild(CHILD_FILTER, CHILD_ENV, env);
    if (whole.untraceable) GTEST_SKIP() << "this machine lets no process trace its child";
    ASSERT_TRUE(whole.exited && whole.code == 0) << "signal " << whole.signal;
    ASSERT_GT(whole.calls, 0);
    const std::string fresh = readFileBytes(path);
    ASSERT_NE(fresh, writer.old);
    ASSERT_FALSE(fresh.empty());

    int oldLeft = 0;
    int freshLeft = 0;
    for (long calls = 0; calls < whole.calls; ++calls) {
        SCOPED_TRACE(testing::Message() << "killed after call " << calls << " of " << whole.calls);
        startOver();
        const ChildEnd killed = runTestChild(CHILD_FILTER, CHILD_ENV, env, calls);
        ASSERT_EQ(killed.signal, SIGKILL);
        ASSERT_TRUE(wxFileExists(path)) << "the folder holds no " << writer.file;
        const std::string left = readFileBytes(path);
        if (left == writer.old) {
            // Once the new file is in place, no later moment brings back the old one.
            EXPECT_EQ(freshLeft, 0) << "the old file came back";
            ++oldLeft;
        } else {
            EXPECT_EQ(left, fresh) << "the file is neither the old one nor the whole new one";
            ++freshLeft;
        }
        // A temporary file left by the kill never passes for the file or an export.
        EXPECT_EQ(visibleFiles(folder), std::vector<wxString>{writer.file});
    }
    EXPECT_GT(oldLeft, 0);
    EXPECT_GT(freshLeft, 0);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

} // namespace

TEST(FileReplaceTest, KilledAfterAnyCallLeavesTheOldOrTheWholeNewFile) {
    for (const Writer& writer : WRITERS) {
        SCOPED_TRACE(writer.name);
        killAfterEveryCall(writer);
    }
}
