// The downloads against a local HTTP server that the suite starts itself; no test
// reaches any address but 127.0.0.1.
#include "model/ModelTest.h"

#include "kwClock.h"
#include "kwPaths.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/kwKurzyService.h"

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
#include <thread>

// posix_spawn is handed the test's own environment through this, so the server runs with the same
// PATH and locale as the suite.
extern char** environ;

namespace {

// The path the daily-rate download asks for under the rates base; serve() writes the file at root
// plus this path, and http.server answers it whatever query string follows.
const char* const KURZY_PATH =
    "/cs/financni_trhy/devizovy_trh/kurzy_devizoveho_trhu/denni_kurz.txt";
// Every code list is fetched from this one path with a different query, so a single served file
// answers all nine, and only the request log tells the requests apart.
const char* const CISELNIK_PATH = "/adistc/epo_ciselnik";
// The nine names the code-list download saves into the user data folder; SetUp and TearDown delete
// them, so each test starts without any.
const char* const CISELNIKY[] = {"okec.xml",     "ufo.xml",    "pracufo.xml",
                                 "zeme.xml",     "obce.xml",   "dp_fu.xml",
                                 "pbucelur.xml", "ucelur.xml", "obcezujzko.xml"};

// A port on 127.0.0.1 that nobody listened on a moment ago.
int freePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick an unused port, which getsockname then reads back.
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        return -1;
    }
    // Closing frees the port again: http.server can bind it, or, for deadBase(), nothing listens
    // there and a connect is refused.
    close(fd);
    return ntohs(addr.sin_port);
}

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

wxString readFile(const wxString& path) {
    wxString text;
    wxFFile file(path, "rb");
    // A file that cannot be opened gives an empty string, so a missing file compares equal to "".
    if (file.IsOpened()) file.ReadAll(&text, wxConvUTF8);
    return text;
}

void writeFile(const wxString& path, const wxString& text) {
    // Served paths such as KURZY_PATH are several folders deep, so the whole parent chain is made
    // first.
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0700, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    // A failed ASSERT here only returns from writeFile; the calling test carries on with the
    // failure recorded.
    ASSERT_TRUE(file.IsOpened()) << path;
    ASSERT_TRUE(file.Write(text, wxConvUTF8));
}

// Python's http.server over a fresh folder, for the whole suite. Its request log (with
// the query strings, which it otherwise ignores) goes to a file the tests can read.
class DownloadTest : public ModelTest {
protected:
    static void SetUpTestSuite() {
        // CreateTempFileName makes a file with a unique name; removing it and making a folder of
        // that name gives a fresh folder.
        root = wxFileName::CreateTempFileName("rodo-http");
        wxRemoveFile(root);
        ASSERT_TRUE(wxFileName::Mkdir(root, 0700));
        // The log lies beside the folder, not inside it, so SetUp's wiping of root leaves it alone
        // and it is never served. It is truncated only here, so it grows across tests, and the
        // checks search it rather than compare it whole.
        requestLog = root + ".log";
        port = freePort();
        ASSERT_GT(port, 0);
        const std::string portText = std::to_string(port);
        const std::string dir = root.ToStdString();
        const std::string logPath = requestLog.ToStdString();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // http.server writes its request lines to stderr, so they land in the log; -u keeps them
        // unbuffered, so a test sees its requests as soon as the answer is back.
        posix_spawn_file_actions_addopen(&actions, 2, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        const char* argv[] = {"/usr/bin/python3", "-u",     "-m",        "http.server",
                              portText.c_str(),   "--bind", "127.0.0.1", "--directory",
                              dir.c_str(),        nullptr};
        const int rc = posix_spawn(&server, argv[0], &actions, nullptr,
                                   const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(0, rc);
        // Up to 100 tries 50 ms apart, about five seconds, for the server to start listening.
        for (int i = 0; i < 100 && !accepts(port); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(accepts(port)) << "http.server did not start";
    }

    static void TearDownTestSuite() {
        // server stays 0 when the spawn never happened, so there is nothing to kill; waitpid reaps
        // the stopped process.
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
            server = 0;
        }
        wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
        wxRemoveFile(requestLog);
    }

    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        // Emptying kurz means every rate a test finds came from its own download.
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM kurz"));
        // Files served by an earlier test are gone, so any path the test does not serve answers
        // 404.
        wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Mkdir(root, 0700);
        for (const char* file : CISELNIKY)
            wxRemoveFile(kwPaths::userDataDir() + "/" + file);
        kwSettings* settings = kwSettings::instance();
        // All three bases point at the local server; tests that want a failure swap one for
        // deadBase() or an empty string.
        settings->setNetKurzy(base());
        settings->setNetCiselniky(base());
        settings->setNetUpdate(base());
    }

    void TearDown() override {
        for (const char* file : CISELNIKY)
            wxRemoveFile(kwPaths::userDataDir() + "/" + file);
        kwSettings* settings = kwSettings::instance();
        settings->setNetKurzy("https://www.cnb.cz");
        settings->setNetCiselniky("https://adisepo.financnisprava.cz");
        settings->setNetUpdate(wxString());
        ModelTest::TearDown();
    }

    static wxString base() { return wxString::Format("http://127.0.0.1:%d", port); }
    // An address where nothing listens.
    static wxString deadBase() { return wxString::Format("http://127.0.0.1:%d", freePort()); }
    static void serve(const wxString& path, const wxString& text) { writeFile(root + path, text); }

    static wxString root;
    static wxString requestLog;
    static int port;
    static pid_t server;
};

wxString DownloadTest::root;
wxString DownloadTest::requestLog;
int DownloadTest::port = 0;
// 0 marks a server that was never spawned; TearDownTestSuite checks it.
pid_t DownloadTest::server = 0;

// A stored rate is the rate divided by the amount, with a decimal comma: JPY 15,234 per 100 gives
// 0.15234. The EUR line ends in \r\n and must still parse.
TEST_F(DownloadTest, DailyRatesAreParsedAndStoredForTheDay) {
    serve(KURZY_PATH, wxS("13.05.2026 #91\n"
                          "země|měna|množství|kód|kurz\n"
                          "Japonsko|jen|100|JPY|15,234\n"
                          "EMU|euro|1|EUR|24,350\r\n"
                          "USA|1|USD|22,100\n"
                          "Nula|nic|0|XXX|1,000\n"
                          "Polsko|zlotý|1|PLN|5,900"));
    const wxDateTime datum(13, wxDateTime::May, 2026);
    kwKurzyService::kurzyDownload(datum);

    const Kurz jpy = model->getKurz("JPY", datum);
    ASSERT_TRUE(jpy.isValid());
    EXPECT_NEAR(0.15234, jpy.hodnota(), 1e-9);
    EXPECT_EQ(datum, jpy.datum());
    EXPECT_FALSE(jpy.jednotny());
    EXPECT_NEAR(24.35, model->getKurz("EUR", datum).hodnota(), 1e-9);
    EXPECT_TRUE(model->hasKurz("EUR", datum));
    // Four fields and no units are not rates; a last line without its newline is.
    EXPECT_FALSE(model->hasKurz("USD"));
    EXPECT_FALSE(model->hasKurz("XXX"));
    EXPECT_NEAR(5.9, model->getKurz("PLN", datum).hodnota(), 1e-9);
    // The date goes into the query as dd.mm.yyyy; the log holds the request line with it.
    EXPECT_TRUE(readFile(requestLog).Contains("denni_kurz.txt?date=13.05.2026"));
    // The text went to memory only: nothing is left in the data folder.
    EXPECT_FALSE(wxFileExists(kwPaths::userDataDir() + "/13.05.2026.txt"));
}

TEST_F(DownloadTest, FailedDailyDownloadStoresNothing) {
    // A 404 and then no server at all.
    const int before = model->getLastId("kurz");
    // SetUp left nothing served, so this first download gets a 404.
    kwKurzyService::kurzyDownload(wxDateTime(13, wxDateTime::May, 2026));
    kwSettings::instance()->setNetKurzy(deadBase());
    kwKurzyService::kurzyDownload(wxDateTime(13, wxDateTime::May, 2026));
    // An unchanged last id proves neither failure inserted a row.
    EXPECT_EQ(before, model->getLastId("kurz"));
    EXPECT_FALSE(model->hasKurz("EUR"));
}

TEST_F(DownloadTest, UniformRatesAreStoredAtTheYearsEnd) {
    // Uniform lines have four fields, country, amount, code and rate, so the five-field USD line
    // is refused; JPY 16,08 per 100 gives 0.1608.
    serve("/kurzy/2023.txt", wxS("Jednotný kurz 2023\n"
                                 "EMU|1|EUR|24,01\n"
                                 "Japonsko|100|JPY|16,08\n"
                                 "USA|dolar|1|USD|22,2\n"));
    EXPECT_TRUE(kwKurzyService::jednotnekurzyDownload(2023));
    EXPECT_TRUE(model->hasJednotnyKurz(2023, "EUR"));
    EXPECT_NEAR(24.01, model->getJednotnyKurz("EUR", 2023), 1e-9);
    EXPECT_NEAR(0.1608, model->getJednotnyKurz("JPY", 2023), 1e-9);
    EXPECT_FALSE(model->hasJednotnyKurz(2023, "USD"));
    // Uniform rates are no daily rates.
    EXPECT_FALSE(model->hasKurz("EUR"));
    bool found = false;
    // Scans stored rows for the EUR one to check its date is 31 December of the year and its
    // uniform flag is set.
    for (int id = 1; id < model->getLastId("kurz"); ++id) {
        const Kurz kurz = model->getKurz(id);
        if (kurz.kod() != "EUR") continue;
        found = true;
        EXPECT_EQ(wxDateTime(31, wxDateTime::Dec, 2023), kurz.datum());
        EXPECT_TRUE(kurz.jednotny());
    }
    EXPECT_TRUE(found);

    // A year the server does not have.
    EXPECT_FALSE(kwKurzyService::jednotnekurzyDownload(2022));
    EXPECT_FALSE(model->hasJednotnyKurz(2022, "EUR"));
}

TEST_F(DownloadTest, WithoutAnUpdateServerTheUserIsTold) {
    // The uniform file is served, yet clearing the update base makes its download fail, since this
    // test's only change is that base.
    serve("/kurzy/2023.txt", "EMU|1|EUR|24,01\n");
    serve("/rodo-version", "1.41.0\n");
    kwSettings::instance()->setNetUpdate(wxString());
    TestLog::clear();
    EXPECT_FALSE(kwKurzyService::jednotnekurzyDownload(2023));
    // With no update base, availableVersion answers "0.00.0", as it does for any failure.
    EXPECT_EQ("0.00.0", kwutils::availableVersion());
    EXPECT_TRUE(TestLog::contains(wxS("není nastavena"))) << TestLog::joined();
    EXPECT_FALSE(model->hasJednotnyKurz(2023, "EUR"));
}

TEST_F(DownloadTest, VersionIsTheFirstLine) {
    // Only the first line counts; the second and third lines must not leak into the answer.
    serve("/rodo-version", "1.41.0\n1.40.9\nchangelog\n");
    const wxString version = kwutils::availableVersion();
    EXPECT_EQ("1.41.0", version);
    EXPECT_GT(kwutils::versionToInt(version), kwutils::versionToInt("1.40.9"));

    // A first line without a newline is read the same.
    serve("/rodo-version", "1.42.1");
    EXPECT_EQ("1.42.1", kwutils::availableVersion());

    wxRemoveFile(root + "/rodo-version");
    EXPECT_EQ("0.00.0", kwutils::availableVersion());
    kwSettings::instance()->setNetUpdate(deadBase());
    EXPECT_EQ("0.00.0", kwutils::availableVersion());
}

TEST_F(DownloadTest, CodeListsAreSavedUnderTheirNamesInOrder) {
    serve(CISELNIK_PATH, "<Ciselnik/>");
    // SetUp deleted the lists, so none are present before the download.
    EXPECT_FALSE(kwutils::haveCiselniky());
    ASSERT_TRUE(kwutils::downloadCiselniky());
    for (const char* file : CISELNIKY)
        EXPECT_EQ("<Ciselnik/>", readFile(kwPaths::userDataDir() + "/" + file)) << file;
    EXPECT_TRUE(kwutils::haveCiselniky());

    // The queries in their order, the dated ones with the pinned today.
    const wxString log = readFile(requestLog);
    // Each query ends in the space before HTTP/ in the request line, so "C=okec " cannot match a
    // longer query; five of the nine carry PL with the pinned date.
    const char* const queries[] = {"C=okec ",
                                   "C=ufo&PL=2026-06-15 ",
                                   "C=pracufo&PL=2026-06-15 ",
                                   "C=zeme&PL=2026-06-15 ",
                                   "C=obce&PL=2026-06-15 ",
                                   "C=dp_fu ",
                                   "C=pbucelur ",
                                   "C=ucelur ",
                                   "C=obcezujzko&PL=2026-06-15 "};
    size_t from = 0;
    for (const char* query : queries) {
        const size_t at = log.find(wxString("/adistc/epo_ciselnik?") + query, from);
        ASSERT_NE(wxString::npos, at) << query << "\n" << log;
        // Searching on from the last match makes the test fail when the requests come out of
        // order.
        from = at;
    }
}

TEST_F(DownloadTest, CodeListsAreFreshForLessThanThreeMonths) {
    const wxString dir = kwPaths::userDataDir();
    for (const char* file : CISELNIKY)
        writeFile(dir + "/" + file, "<Ciselnik/>");
    // Today is pinned to 15 June 2026.
    struct Case {
        const char* file;
        wxDateTime modified;
        bool fresh;
    } const cases[] = {
        {"zeme.xml", wxDateTime(15, wxDateTime::Mar, 2026, 12), false},
        {"zeme.xml", wxDateTime(16, wxDateTime::Mar, 2026, 12), true},
        {"okec.xml", wxDateTime(1, wxDateTime::Jun, 2025, 12), false},
        {"obce.xml", wxDateTime(15, wxDateTime::Jun, 2026, 8), true},
        // Only the five lists the filings need are looked at.
        {"ucelur.xml", wxDateTime(1, wxDateTime::Jan, 2020, 12), true},
    };
    for (const Case& c : cases) {
        // Every case first sets all lists to 09:00 of the pinned day and then ages only its own
        // file, so no case leaks into the next. 15 March 12:00 is stale and 16 March 12:00 fresh,
        // which puts the three-month edge between them.
        const wxDateTime now = wxDateTime(15, wxDateTime::Jun, 2026, 9);
        for (const char* file : CISELNIKY) {
            wxDateTime when = wxString(file) == c.file ? c.modified : now;
            ASSERT_TRUE(wxFileName(dir, file).SetTimes(&when, &when, nullptr));
        }
        EXPECT_EQ(c.fresh, kwutils::haveCiselniky()) << c.file << " " << c.modified.FormatISODate();
    }
    // A listed file that is missing counts as not having the lists.
    wxRemoveFile(dir + "/pracufo.xml");
    EXPECT_FALSE(kwutils::haveCiselniky());
}

TEST_F(DownloadTest, FailedDownloadKeepsTheGoodFile) {
    const wxString dir = kwPaths::userDataDir();
    for (const char* file : CISELNIKY)
        writeFile(dir + "/" + file, "good");

    // 404 for the code lists, then no server at all.
    EXPECT_FALSE(kwutils::downloadCiselniky());
    EXPECT_FALSE(kwutils::downloadFileFromNet(base() + "/missing.xml", dir, "okec.xml"));
    kwSettings::instance()->setNetCiselniky(deadBase());
    EXPECT_FALSE(kwutils::downloadCiselniky());
    for (const char* file : CISELNIKY) {
        EXPECT_EQ("good", readFile(dir + "/" + file)) << file;
        // A failed transfer must leave no .part file behind.
        EXPECT_FALSE(wxFileExists(dir + "/" + file + ".part")) << file;
    }

    // A complete transfer replaces the file.
    serve("/fresh.xml", "<new/>");
    EXPECT_TRUE(kwutils::downloadFileFromNet(base() + "/fresh.xml", dir, "okec.xml"));
    EXPECT_EQ("<new/>", readFile(dir + "/okec.xml"));
    EXPECT_FALSE(wxFileExists(dir + "/okec.xml.part"));
}

} // namespace

// A rate that is no positive number is never stored (as 0 or at all); its line is named.
TEST_F(DownloadTest, RateThatIsNoPositiveNumberIsNamedAndNotStored) {
    // EUR, JPY, PLN and SEK each have a rate or amount that is no positive number; DKK is sound
    // and is stored anyway.
    serve(KURZY_PATH, wxS("13.05.2026 #91\n"
                          "země|měna|množství|kód|kurz\n"
                          "EMU|euro|1|EUR|n/a\n"
                          "Japonsko|jen|100|JPY|-15,234\n"
                          "Polsko|zlotý|1|PLN|0\n"
                          "Švédsko|koruna|x|SEK|2,1\n"
                          "Dánsko|koruna|1|DKK|3,250\n"));
    const wxDateTime datum(13, wxDateTime::May, 2026);
    wxString problem;
    // Returns false when any line was refused, even though the DKK line was stored.
    EXPECT_FALSE(kwKurzyService::kurzyDownload(datum, &problem));
    for (const char* kod : {"EUR", "JPY", "PLN", "SEK"})
        EXPECT_FALSE(model->hasKurz(kod)) << kod;
    EXPECT_NEAR(3.25, model->getKurz("DKK", datum).hodnota(), 1e-9);
    EXPECT_EQ(problem,
              wxS("Řádek 3 „EMU|euro|1|EUR|n/a“ nemá platný kurz, nebyl uložen.\n"
                  "Řádek 4 „Japonsko|jen|100|JPY|-15,234“ nemá platný kurz, nebyl uložen.\n"
                  "Řádek 5 „Polsko|zlotý|1|PLN|0“ nemá platný kurz, nebyl uložen.\n"
                  "Řádek 6 „Švédsko|koruna|x|SEK|2,1“ nemá platný kurz, nebyl uložen.\n"));
}

// An answer far larger than any rate list is refused whole.
TEST_F(DownloadTest, OversizedAnswerIsRefused) {
    wxString text = "13.05.2026 #91\n";
    // Grows the answer past 1100 KiB with valid lines, all ASCII, so characters and bytes agree;
    // nothing is stored even though each line is a rate.
    while (text.length() < 1100 * 1024)
        text += wxS("EMU|euro|1|EUR|24,350\n");
    serve(KURZY_PATH, text);
    wxString problem;
    EXPECT_FALSE(kwKurzyService::kurzyDownload(wxDateTime(13, wxDateTime::May, 2026), &problem));
    EXPECT_FALSE(model->hasKurz("EUR"));
    EXPECT_EQ(problem, wxS("Kurzy ke dni 13.05.2026 se nepodařilo stáhnout: odpověď serveru je "
                           "příliš velká."));
}

// A failed download says why, for the rates and for the code lists.
TEST_F(DownloadTest, FailedDownloadsSayWhy) {
    wxString problem;
    // Nothing is served, so each download below gets a 404, and each call overwrites problem.
    EXPECT_FALSE(kwKurzyService::kurzyDownload(wxDateTime(13, wxDateTime::May, 2026), &problem));
    EXPECT_EQ(problem, wxS("Kurzy ke dni 13.05.2026 se nepodařilo stáhnout: server odpověděl "
                           "chybou 404."));
    EXPECT_FALSE(kwKurzyService::jednotnekurzyDownload(2023, &problem));
    EXPECT_EQ(problem, wxS("Jednotné kurzy roku 2023 se nepodařilo stáhnout: server odpověděl "
                           "chybou 404."));
    EXPECT_FALSE(kwutils::downloadCiselniky(&problem));
    // The message names okec.xml, the first list in order.
    EXPECT_EQ(problem, wxS("Číselník okec.xml se nepodařilo stáhnout: server odpověděl chybou "
                           "404."));
    kwSettings::instance()->setNetKurzy(deadBase());
    // A refused connection gives its own reason, not an HTTP status.
    EXPECT_FALSE(kwKurzyService::kurzyDownload(wxDateTime(13, wxDateTime::May, 2026), &problem));
    EXPECT_EQ(problem, wxS("Kurzy ke dni 13.05.2026 se nepodařilo stáhnout: server nepřijímá "
                           "spojení."));
}
