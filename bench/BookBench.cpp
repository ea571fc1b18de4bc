// How long the books of a year take from the firm file to a PDF, against cairo
// drawing the same cells directly, and how much memory they need.
//
//   xvfb-run -a build/bench/book_bench [entries ...=25000 100000]
//
// For each size: the simplified journal (one table, the build of the table and
// the writing of its pages timed apart), the same journal of a year whose amounts
// run into the millions, which fitting to its paper sets in smaller text
// (journal_smaller), and the cash book of the same number of entries spread over
// four registers (the several tables of one document). The sizes side by side
// show how they grow with the rows. Prints "NAME: model MS ms, limit MS ms,
// ratio R" for the writing, the build's time, the time the print takes to fit its
// paper (narrowing texts measures the lines of the cells that wrap, setting the
// text smaller measures the table at the sizes it tries), the size the text was
// set to and the journal's peak memory. A cell the print wraps is drawn by cairo
// too as its lines, one under another, and cairo draws at the size the print
// draws at. The bench fails when the first journal's text is not at its own size
// or the second one's is not smaller.
#include "BenchCairo.h"
#include "gui/prints/PokladniKnihaPrint.h"
#include "gui/prints/SimpleDenikPrint.h"
#include "kwSettings.h"
#include "model/DbModel.h"

#include <cairo.h>
#include <sys/resource.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/wxsqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

long peakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:").
long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    return 0;
}

// Lowers the high-water mark to the resident size now, so that the peak of what
// follows is measured alone (where the kernel allows it).
void resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

// The year's entries; with registers, all of them cash entries spread over that
// many registers, otherwise every other one a cash entry of register 1. Their
// amounts are hundreds of crowns; with millions, every thousandth is 9 999 999,99,
// which makes the journal's money columns, and their totals most, too wide for one
// landscape page at the text's own size.
void fill(const wxString& path, int entries, int registers, bool millions) {
    wxSQLite3Database db;
    db.Open(path);
    db.Begin();
    db.ExecuteUpdate("INSERT INTO obdobi(rok,current) VALUES(2026,1)");
    db.ExecuteUpdate("INSERT INTO adresa(id) VALUES(1)");
    db.ExecuteUpdate("INSERT INTO firma(nazev,ic,platce,pausal,adresaid) "
                     "VALUES('Bench','12345679',1,0,1)");
    wxSQLite3Statement pokladna =
        db.PrepareStatement("INSERT INTO pokladna(id,zkratka,popis,menaid) VALUES(?,?,?,1)");
    for (int id = 2; id <= registers; ++id) {
        pokladna.Bind(1, id);
        pokladna.Bind(2, wxString::Format("POK%d", id));
        pokladna.Bind(3, wxString::Format(wxS("Pokladna provozovny %d"), id));
        pokladna.ExecuteUpdate();
        pokladna.Reset();
    }
    wxSQLite3Statement denik = db.PrepareStatement(
        "INSERT INTO denik(id,datum,cislo,popis,castka,castkacizi,kurz,reference,menaid,"
        "predkontaceid,pokladnaid,bankaid,vypis,protistranaid,obdobirok,pausal) "
        "VALUES(?,?,?,?,?,0,1,'',1,?,?,NULL,0,0,2026,0)");
    for (int i = 1; i <= entries; ++i) {
        denik.Bind(1, i);
        denik.Bind(2, wxString::Format("2026-%02d-%02d", 1 + i % 12, 1 + i % 28));
        denik.Bind(3, wxString::Format("PP%06d", i));
        denik.Bind(4, wxString::Format("Doklad %d", i));
        denik.Bind(5, millions && i % 1000 == 0 ? 9999999.99 : 100.0 + i % 997);
        denik.Bind(6, 1 + i % 23);
        if (registers > 0)
            denik.Bind(7, 1 + i % registers);
        else if (i % 2)
            denik.Bind(7, 1);
        else
            denik.BindNull(7);
        denik.ExecuteUpdate();
        denik.Reset();
    }
    db.Commit();
    db.Close();
}

// The same cells drawn with cairo's own text calls, page by page (on A4 portrait
// whatever the print's orientation: the floor differs little); a cell of several
// lines as its table's lines give them.
void cairoDirect(const std::vector<const Table*>& tables, const std::vector<BenchLines>& lines,
                 const std::string& path) {
    benchCairoPdf(path, [&tables, &lines](cairo_t* cr) {
        for (size_t t = 0; t < tables.size(); ++t) {
            const Table& table = *tables[t];
            // The body's size as the print draws it, smaller where fitting set it so.
            cairo_set_font_size(cr, table.style().font().GetFractionalPointSize());
            // Every slice of a range of rows, as the print's pages go.
            for (const TableRowsPerPage& range : table.rowsPerPage())
                for (int slice = 0; slice < table.numberOfColumnsSplit(); ++slice) {
                    benchCairoRows(cr, table, range, slice, 15, 25, &lines[t]);
                    cairo_show_page(cr);
                }
        }
    });
}

// A new firm file of the size, open in the model.
bool openFirm(DbModel& model, const wxString& dir, const wxString& name, int entries, int registers,
              bool millions = false) {
    model.closeDatabase();
    kwSettings::instance()->setDbname(name);
    if (!model.newDatabase()) return false;
    model.closeDatabase();
    fill(dir + "/" + name, entries, registers, millions);
    return model.openDatabase();
}

struct Phases {
    double build = 0;
    double fit = 0;
    double write = 0;
    double limit = 0;
    int pages = 0;
    size_t bodyKb = 0;
    size_t textKb = 0;
    // The smallest of the tables' text scales, and its body's size then (points).
    double scale = 1;
    double points = 0;
};

// Builds the print (timed), writes its PDF (timed) and draws its cells with cairo.
template <typename Print>
bool run(const wxString& dir, Phases* phases,
         const std::function<std::vector<const Table*>(Print&)>& tables) {
    auto start = std::chrono::steady_clock::now();
    Print print(nullptr);
    phases->build = msSince(start);
    // Fitted once more in the writing, which then finds it fitting.
    start = std::chrono::steady_clock::now();
    print.fitToPage();
    phases->fit = msSince(start);
    start = std::chrono::steady_clock::now();
    if (!print.writePdf(dir + "/book.pdf", "Bench")) return false;
    phases->write = msSince(start);
    phases->pages = print.pageCount();
    const std::vector<const Table*> drawn = tables(print);
    size_t body = 0, text = 0;
    for (const Table* table : drawn) {
        body += table->bodyBytes();
        text += table->textBytes();
        if (phases->points == 0 || table->textScale() < phases->scale) {
            phases->scale = table->textScale();
            phases->points = table->style().font().GetFractionalPointSize();
        }
    }
    phases->bodyKb = body / 1024;
    phases->textKb = text / 1024;
    std::vector<BenchLines> lines;
    for (const Table* table : drawn)
        lines.emplace_back(*table);
    start = std::chrono::steady_clock::now();
    cairoDirect(drawn, lines, (dir + "/cairo.pdf").utf8_string());
    phases->limit = msSince(start);
    wxRemoveFile(dir + "/book.pdf");
    wxRemoveFile(dir + "/cairo.pdf");
    return true;
}

void report(const char* book, int entries, const Phases& p) {
    std::printf("%s_pdf_%d_entries_%d_pages: model %.1f ms, limit %.1f ms, ratio %.2f\n", book,
                entries, p.pages, p.write, p.limit, p.limit > 0 ? p.write / p.limit : 0.0);
    std::printf("%s_build_%d_entries: %.1f ms, %.2f of the writing, %.1f us a row\n", book, entries,
                p.build, p.write > 0 ? p.build / p.write : 0.0, 1000.0 * p.build / entries);
    std::printf("%s_fit_%d_entries: %.1f ms, %.2f of the build\n", book, entries, p.fit,
                p.build > 0 ? p.fit / p.build : 0.0);
    std::fflush(stdout);
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) {
    char home[] = "/tmp/rodo-book-bench-XXXXXX";
    if (!mkdtemp(home)) return 1;
    setenv("HOME", home, 1);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "The toolkit needs a display: run under xvfb-run -a\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    wxTheApp->SetAppName("rodo");

    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::max(1, std::atoi(argv[i])));
    if (sizes.empty()) sizes = {25000, 100000};

    DbModel model(nullptr);
    model.initModel();
    const wxString dir = wxStandardPaths::Get().GetUserDataDir();
    wxFileName::Mkdir(dir, 0700, wxPATH_MKDIR_FULL);
    // The journal whose text keeps its size, and the one set smaller to fit its paper.
    const struct {
        const char* name;
        bool millions;
    } journals[] = {{"journal_book", false}, {"journal_smaller", true}};
    for (int entries : sizes) {
        double bookRatio = 0;
        for (const auto& kind : journals) {
            const wxString name = wxString::Format("%s-%d.db", kind.name, entries);
            if (!openFirm(model, dir, name, entries, 0, kind.millions)) return 4;
            const size_t read = model.denik().GetCount();
            const long before = statusKb("VmRSS:");
            resetPeak();
            Phases journal;
            if (!run<SimpleDenikPrint>(dir, &journal, [](SimpleDenikPrint& p) {
                    return std::vector<const Table*>{p.table()};
                })) {
                std::fprintf(stderr, "writing the journal failed\n");
                return 5;
            }
            const long peak = statusKb("VmHWM:");
            report(kind.name, entries, journal);
            std::printf("%s_memory_%zu_entries: resident %ld kB before, peak %ld kB while "
                        "building and writing (+%ld kB), process peak %ld kB; the table's body "
                        "%zu kB for %zu kB of its texts\n",
                        kind.name, read, before, peak, peak - before, peakKb(), journal.bodyKb,
                        journal.textKb);
            std::printf("%s_text_%d_entries: set at %.4f of its size (%.2f pt)\n", kind.name,
                        entries, journal.scale, journal.points);
            std::fflush(stdout);
            model.closeDatabase();
            wxRemoveFile(dir + "/" + name);
            // Each line measures what its name says, or the bench has nothing to say.
            const bool smaller = journal.scale < 1 - 1e-9;
            if (smaller != kind.millions) {
                std::fprintf(stderr, "%s: the text was %s, it should %s\n", kind.name,
                             smaller ? "set smaller" : "not set smaller",
                             kind.millions ? "be set smaller" : "keep its size");
                return 6;
            }
            const double ratio = journal.limit > 0 ? journal.write / journal.limit : 0;
            if (!kind.millions)
                bookRatio = ratio;
            else if (bookRatio > 0)
                std::printf("%s_against_book_%d_entries: ratio %.2f against %.2f, %.2f times\n",
                            kind.name, entries, ratio, bookRatio, ratio / bookRatio);
        }
    }
    for (int entries : sizes) {
        const wxString name = wxString::Format("cash-%d.db", entries);
        if (!openFirm(model, dir, name, entries, 4)) return 4;
        Phases cash;
        if (!run<PokladniKnihaPrint>(dir, &cash, [](PokladniKnihaPrint& p) {
                std::vector<const Table*> all;
                for (const Table& t : p.tables())
                    all.push_back(&t);
                return all;
            })) {
            std::fprintf(stderr, "writing the cash book failed\n");
            return 5;
        }
        report("cash_book_4_registers", entries, cash);
        model.closeDatabase();
        wxRemoveFile(dir + "/" + name);
    }
    wxEntryCleanup();
    return 0;
}
