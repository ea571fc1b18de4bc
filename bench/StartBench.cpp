// What a user waits for at the large firm: the program's start until its main window is
// shown and settled, and the first switch to each list page, beside their limits.
//
//   xvfb-run -a build-release/bench/start_bench [repeats=5] [invoices=20000]
//
// The firm (by default 20,000 invoices, 100,000 journal entries; see BenchFirm) is made in
// a temporary HOME and registered in the settings there, as an earlier run leaves it. Each
// repeat then starts two processes of this same program, taking turns:
//
// - the program: the real application object (rodoApp) starts as a user starts it: the
//   single-instance check, the locale, the settings, the splash, the open with its checks,
//   the frame, the tree, the start page and the help book. Once settled it selects each
//   list page in the tree, as a click does, and waits each time until the window has
//   settled again.
// - the limit: the toolkit alone shows an empty frame of the same size, after opening the
//   same file bare and reading what the start needs (every table the open reads and the
//   start page's figures). Once settled it shows, for each page, a plain virtual list of
//   that page's rows as the bare query returns them.
//
// "Settled" is the first idle time after the main window's first paint with no event left
// to handle: the user sees the window as it stays. A start is timed from launching the
// process, so that loading and starting the toolkit count on both sides; a switch from the
// selection. Every measure prints
//
//   NAME: model MS ms, limit MS ms, ratio R
//
// with the medians of the repeats, a first warm-up run of both left out.
#include "BareLists.h"
#include "BenchFirm.h"
#include "BenchSupport.h"

#include "kwPage.h"
#include "kwSettings.h"
#include "model/DbModel.h"
#include "rodoApp.h"
#include "rodoFrame.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The list pages in the order the user visits them, with the list each shows.
struct PageCase {
    const char* name;
    NAVIGATION navigation;
    const char* list;
};

const PageCase PAGES[] = {
    {"journal", NAV_DENIK, "list denikview"},
    {"cash", NAV_POKLADNA, "list denikviewPokladna"},
    {"bank", NAV_BANKA, "list denikviewBanka"},
    {"issued invoices", NAV_VYDANE, "list vystaveneview"},
    {"received invoices", NAV_PRIJATE, "list prijateview"},
    {"receivables", NAV_POHLEDAVKY, "list pohledavkyview"},
    {"liabilities", NAV_ZAVAZKY, "list zavazkyview"},
    {"assets", NAV_MAJETEK, "list majetekview"},
    {"stock", NAV_SKLAD, "list zasobyview"},
    {"trips", NAV_JIZDY, "list jizdyview"},
};

const char* const DBNAME = "bench.db";

// ---- the child processes -------------------------------------------------------------

// Tells when the watched top-level window has settled: the first idle time after one of
// its windows painted, with no event left to handle. Each settling runs the next step.
class SettleWatch : public wxEventFilter {
public:
    explicit SettleWatch(std::function<bool(wxWindow*)> watched) : m_watched(std::move(watched)) {
        wxEvtHandler::AddFilter(this);
    }
    ~SettleWatch() override { wxEvtHandler::RemoveFilter(this); }

    // What to do at the next settling; the paints before this call do not count.
    void then(std::function<void()> step) {
        m_painted = false;
        m_step = std::move(step);
    }

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_PAINT) {
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            if (window && m_watched(wxGetTopLevelParent(window))) m_painted = true;
        } else if (type == wxEVT_IDLE && m_painted && m_step && !wxTheApp->HasPendingEvents()) {
            std::function<void()> step = std::move(m_step);
            m_step = nullptr;
            m_painted = false;
            // Out of the idle handling, so that the step's own events are handled as usual.
            wxTheApp->CallAfter(step);
        }
        return Event_Skip;
    }

private:
    std::function<bool(wxWindow*)> m_watched;
    std::function<void()> m_step;
    bool m_painted = false;
};

void report(const char* line) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The child's work is done: leave at once, without closing windows or saving settings,
// so that every start finds the same files.
[[noreturn]] void leave() {
    std::fflush(stdout);
    _exit(0);
}

// Runs the steps one settling after another; each step's time runs from its start to the
// settling that follows it.
class Steps {
public:
    Steps(SettleWatch& watch, std::vector<std::pair<std::string, std::function<void()>>> steps)
        : m_watch(watch), m_steps(std::move(steps)) {}

    void next() {
        if (m_index >= m_steps.size()) leave();
        const auto& [name, step] = m_steps[m_index++];
        const bench::Clock::time_point start = bench::Clock::now();
        m_watch.then([this, name = name, start] {
            // In whole microseconds: the program's Czech locale writes a decimal comma.
            char line[256];
            std::snprintf(line, sizeof line, "switch %s %lld", name.c_str(),
                          std::llround(bench::elapsedMs(start) * 1000.0));
            report(line);
            next();
        });
        step();
    }

private:
    SettleWatch& m_watch;
    std::vector<std::pair<std::string, std::function<void()>>> m_steps;
    size_t m_index = 0;
};

// The real program, and then each list page selected as a click on its tree node does.
class ProgramApp : public rodoApp {
public:
    bool OnInit() override {
        m_watch = std::make_unique<SettleWatch>(
            [](wxWindow* top) { return dynamic_cast<rodoFrame*>(top) != nullptr; });
        std::vector<std::pair<std::string, std::function<void()>>> steps;
        for (const PageCase& page : PAGES)
            steps.emplace_back(page.name, [this, navigation = page.navigation] {
                frame()->selectNavigation(navigation);
            });
        m_steps = std::make_unique<Steps>(*m_watch, std::move(steps));
        m_watch->then([this] {
            report("settled");
            m_steps->next();
        });
        return rodoApp::OnInit();
    }

private:
    static rodoFrame* frame() {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* frame = dynamic_cast<rodoFrame*>(window)) return frame;
        std::fprintf(stderr, "no main window\n");
        std::exit(6);
    }

    std::unique_ptr<SettleWatch> m_watch;
    std::unique_ptr<Steps> m_steps;
};

// The rows of a bare query, each cell read as its type and shown as text on demand.
class BareListCtrl : public wxListCtrl {
public:
    BareListCtrl(wxWindow* parent, wxSQLite3Database& db, const bench::BareList& list)
        : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxLC_REPORT | wxLC_VIRTUAL),
          m_types(list.types), m_columns(std::strlen(list.types)) {
        for (size_t c = 0; c < m_columns; ++c)
            InsertColumn(c, wxString::Format("%zu", c));
        wxSQLite3ResultSet rs = db.ExecuteQuery(list.sql);
        while (rs.NextRow()) {
            for (size_t c = 0; c < m_columns; ++c) {
                const int col = static_cast<int>(c);
                if (m_types[c] == 's')
                    m_cells.push_back({0.0, rs.GetString(col, wxEmptyString)});
                else
                    m_cells.push_back({rs.GetDouble(col, 0.0), wxString()});
            }
        }
        rs.Finalize();
        SetItemCount(static_cast<long>(m_cells.size() / m_columns));
    }

protected:
    wxString OnGetItemText(long item, long column) const override {
        const Cell& cell = m_cells[item * m_columns + column];
        return m_types[column] == 's' ? cell.text : wxString::FromCDouble(cell.number, 2);
    }

private:
    struct Cell {
        double number;
        wxString text;
    };
    const char* m_types;
    size_t m_columns;
    // Grows without moving the cells already read.
    std::deque<Cell> m_cells;
};

// The toolkit alone: the bare open and reads, an empty frame, then a plain list per page.
class LimitApp : public wxApp {
public:
    bool OnInit() override {
        SetAppName("rodo");
        const wxString path = wxStandardPaths::Get().GetUserDataDir() + "/" + DBNAME;
        m_db.Open(path);
        bench::keep(bench::bareTablesScan(m_db));
        bench::keep(startPageFigures());

        m_frame = new wxFrame(nullptr, wxID_ANY, "roDO");
        m_frame->SetSize(rodoFrame::centredOnScreen(wxSize(800, 600)));
        m_sizer = new wxBoxSizer(wxVERTICAL);
        m_frame->SetSizer(m_sizer);
        m_watch = std::make_unique<SettleWatch>([this](wxWindow* top) { return top == m_frame; });
        std::vector<std::pair<std::string, std::function<void()>>> steps;
        for (const PageCase& page : PAGES)
            steps.emplace_back(page.name, [this, list = page.list] { showList(list); });
        // Last, each page's bare query alone, as list_bench's limits read it.
        steps.emplace_back("", [this] {
            for (const PageCase& page : PAGES) {
                const bench::BareList& list = bench::bareList(page.list);
                const double ms = bench::timeMs(
                    [&] { bench::keep(bench::bareRead(m_db, list.sql, list.types)); });
                char line[256];
                std::snprintf(line, sizeof line, "query %s %lld", page.name,
                              std::llround(ms * 1000.0));
                report(line);
            }
            leave();
        });
        m_steps = std::make_unique<Steps>(*m_watch, std::move(steps));
        m_watch->then([this] {
            report("settled");
            m_steps->next();
        });
        m_frame->Show();
        return true;
    }

private:
    // The start page's figures: the year's journal sums and each kind of document's.
    double startPageFigures() {
        double sum = bench::bareRead(
            m_db,
            "SELECT total(CASE WHEN s.prijem=1 THEN d.castka END),total(CASE WHEN s.prijem=0 "
            "THEN d.castka END) FROM denik d JOIN predkontace p ON p.id=d.predkontaceid JOIN "
            "deniksloupec s ON s.sloupec=p.deniksloupecid WHERE d.obdobirok=2026",
            "dd");
        for (const char* table : {"faktura", "zavpoh"})
            sum += bench::bareRead(
                m_db,
                wxString::Format("SELECT total(celkem),count(*),menaid FROM %s WHERE "
                                 "obdobirok=2026 GROUP BY %s,menaid",
                                 table, wxString(table) == "faktura" ? "vydana" : "zavazek")
                    .utf8_str(),
                "dii");
        return sum;
    }

    void showList(const char* name) {
        if (m_shown) m_shown->Hide();
        m_shown = new BareListCtrl(m_frame, m_db, bench::bareList(name));
        m_sizer->Add(m_shown, 1, wxEXPAND);
        m_frame->Layout();
    }

    wxSQLite3Database m_db;
    wxFrame* m_frame = nullptr;
    wxBoxSizer* m_sizer = nullptr;
    wxWindow* m_shown = nullptr;
    std::unique_ptr<SettleWatch> m_watch;
    std::unique_ptr<Steps> m_steps;
};

int runChild(wxApp* app, const char* self) {
    // A child that never settles (a window that did not come up) must not hold the bench.
    alarm(600);
    wxApp::SetInstance(app);
    int argc = 1;
    char* argv[] = {const_cast<char*>(self), nullptr};
    return wxEntry(argc, argv);
}

// ---- the measuring process -------------------------------------------------------------

struct Run {
    double startMs = -1;
    std::map<std::string, double> switchMs;
    // The limit's bare queries alone.
    std::map<std::string, double> queryMs;
};

// Starts this program in the given mode and reads what it reports.
Run runProcess(const std::string& self, const char* mode) {
    Run run;
    const std::string command = "exec '" + self + "' " + mode;
    const bench::Clock::time_point start = bench::Clock::now();
    FILE* child = popen(command.c_str(), "r");
    if (!child) std::exit(7);
    char line[512];
    while (std::fgets(line, sizeof line, child)) {
        if (std::strncmp(line, "settled", 7) == 0) {
            run.startMs = bench::elapsedMs(start);
            continue;
        }
        const bool query = std::strncmp(line, "query ", 6) == 0;
        if (!query && std::strncmp(line, "switch ", 7) != 0) continue;
        const std::string text(line + (query ? 6 : 7));
        const size_t space = text.rfind(' ');
        (query ? run.queryMs : run.switchMs)[text.substr(0, space)] =
            std::atoll(text.c_str() + space + 1) / 1000.0;
    }
    const int status = pclose(child);
    run.switchMs.erase("");
    if (status != 0 || run.startMs < 0 || run.switchMs.size() != std::size(PAGES)) {
        std::fprintf(stderr, "%s ended with %d before reporting every measure\n", mode, status);
        std::exit(8);
    }
    return run;
}

// The firm registered in the settings of the temporary HOME, opened once as the program
// opens it (the first open writes the year's opening movements).
void prepareFirm(BenchFirm& firm, const BenchFirmSize& size) {
    DbModel model(nullptr);
    model.initModel();
    const double genMs = bench::timeMs([&] {
        if (!firm.create(model, DBNAME, size)) std::exit(2);
    });
    std::printf("generated %d entries, %d invoices, %d receivables/liabilities, %d items, %d "
                "assets, %d trips in %.0f ms\n",
                size.entries, size.invoices, size.zavpoh, size.items, size.assets, size.trips,
                genMs);
    kwSettings* settings = kwSettings::instance();
    settings->setDbname(DBNAME);
    if (!model.openDatabase()) std::exit(3);
    model.fillData();
    const Firma firma = model.firma();
    model.closeDatabase();
    model.shutdownModel();
    settings->addDbnamePair(DBNAME, firma.nazev() + "_" + firma.ic());
    settings->setDbname(DBNAME);
    // A recent backup: the program asks for none.
    settings->setLastBackup(wxDateTime::Today());
    if (!settings->save()) std::exit(3);
}

} // namespace

int main(int argc, char** argv) {
    const std::string self = argv[0];
    if (argc > 1 && std::strcmp(argv[1], "--program") == 0)
        return runChild(new ProgramApp, argv[0]);
    if (argc > 1 && std::strcmp(argv[1], "--limit") == 0) return runChild(new LimitApp, argv[0]);

    const int repeats = argc > 1 ? std::atoi(argv[1]) : 5;
    const int invoices = argc > 2 ? std::atoi(argv[2]) : 20000;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "start_bench needs a display: run it under xvfb-run -a\n");
        return 4;
    }

    BenchFirm firm; // before the toolkit, which reads HOME; the children inherit it
    {
        wxInitializer init(argc, argv);
        if (!init.IsOk()) return 4;
        wxAppConsole::GetInstance()->SetAppName("rodo");
        prepareFirm(firm, BenchFirmSize::forInvoices(invoices));
    }

    // The first run of each fills the caches of the system and of the help book.
    runProcess(self, "--limit");
    runProcess(self, "--program");

    bench::Ratios ratios(repeats);
    const std::string suffix = "/" + std::to_string(invoices);
    for (int i = 0; i < ratios.repeats(); ++i) {
        const Run limit = runProcess(self, "--limit");
        const Run program = runProcess(self, "--program");
        ratios.addLimit("start" + suffix, limit.startMs);
        ratios.addModel("start" + suffix, program.startMs);
        for (const PageCase& page : PAGES) {
            const std::string name = std::string("switch ") + page.name + suffix;
            ratios.addLimit(name, limit.switchMs.at(page.name));
            ratios.addModel(name, program.switchMs.at(page.name));
            // The same switch beside the bare query alone, without the list that shows it.
            const std::string query = std::string("switch ") + page.name + " query" + suffix;
            ratios.addLimit(query, limit.queryMs.at(page.name));
            ratios.addModel(query, program.switchMs.at(page.name));
        }
    }
    ratios.print();
    return 0;
}
