// The program asks the system for the date and time in one place, the clock that tests
// pin: no other source file reads the system clock.
#include "support/TestSupport.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <fstream>
#include <regex>
#include <string>

TEST(kwClockTest, NoSourceButTheClockReadsTheSystemClock) {
    // The fixtures lie in tests/ of the source tree.
    wxFileName folder = wxFileName::DirName(RODO_FIXTURES_DIR "/../../src");
    folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    wxArrayString sources;
    for (const char* pattern : {"*.cpp", "*.h"})
        wxDir::GetAllFiles(folder.GetFullPath(), &sources, pattern);
    ASSERT_GT(sources.size(), 100u) << folder.GetFullPath();

    const std::regex readsClock(
        R"(wxDateTime::(Now|Today|UNow)\b|SetToCurrent\s*\()"
        R"(|\btime\s*\(\s*(nullptr|NULL|0)?\s*\)|wxGetLocalTime|wxGetUTCTime)"
        R"(|std::chrono::system_clock|\bgettimeofday\s*\(|\bclock_gettime\s*\()");
    std::vector<std::string> found;
    for (const wxString& path : sources) {
        if (wxFileName(path).GetName() == "kwClock") continue;
        std::ifstream in(path.fn_str());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            if (std::regex_search(line, readsClock))
                found.push_back(wxFileName(path).GetFullName().utf8_string() + ":" +
                                std::to_string(number) + ": " + line);
    }
    std::string report;
    for (const std::string& line : found)
        report += line + "\n";
    EXPECT_TRUE(found.empty()) << report;
}
