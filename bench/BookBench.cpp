// How long the simplified journal of a year of 100,000 entries takes from the
// firm file to a PDF, against cairo drawing the same cells directly, and how
// much memory it needs: the pages are drawn and written one at a time, so the
// PDF adds little beyond the table itself.
//
//   xvfb-run -a build/bench/book_bench [entries]
//
// Prints "NAME: model MS ms, limit MS ms, ratio R" and the peak memory.
#include "BenchCairo.h"
#include "gui/prints/SimpleDenikPrint.h"
#include "kwSettings.h"
#include "model/DbModel.h"

#include <cairo.h>
#include <sys/resource.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/stdpaths.h>
#include <wx/wxsqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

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

long currentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

void fill(const wxString& path, int entries) {
    wxSQLite3Database db;
    db.Open(path);
    db.Begin();
    db.ExecuteUpdate("INSERT INTO obdobi(rok,current) VALUES(2026,1)");
    db.ExecuteUpdate("INSERT INTO adresa(id) VALUES(1)");
    db.ExecuteUpdate("INSERT INTO firma(nazev,ic,platce,pausal,adresaid) "
                     "VALUES('Bench','12345679',1,0,1)");
    wxSQLite3Statement denik = db.PrepareStatement(
        "INSERT INTO denik(id,datum,cislo,popis,castka,castkacizi,kurz,reference,menaid,"
        "predkontaceid,pokladnaid,bankaid,vypis,protistranaid,obdobirok,pausal) "
        "VALUES(?,?,?,?,?,0,1,'',1,?,?,NULL,0,0,2026,0)");
    for (int i = 1; i <= entries; ++i) {
        denik.Bind(1, i);
        denik.Bind(2, wxString::Format("2026-%02d-%02d", 1 + i % 12, 1 + i % 28));
        denik.Bind(3, wxString::Format("PP%06d", i));
        denik.Bind(4, wxString::Format("Doklad %d", i));
        denik.Bind(5, 100.0 + i % 997);
        denik.Bind(6, 1 + i % 23);
        if (i % 2)
            denik.Bind(7, 1);
        else
            denik.BindNull(7);
        denik.ExecuteUpdate();
        denik.Reset();
    }
    db.Commit();
    db.Close();
}

// The same cells drawn with cairo's own text calls, page by page.
void cairoDirect(const Table& table, const std::string& path) {
    benchCairoPdf(path, [&table](cairo_t* cr) {
        cairo_set_font_size(cr, 8);
        for (const TableRowsPerPage& range : table.rowsPerPage()) {
            benchCairoRows(cr, table, range, 15, 25);
            cairo_show_page(cr);
        }
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) {
    const int entries = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    char home[] = "/tmp/rodo-book-bench-XXXXXX";
    if (!mkdtemp(home)) return 1;
    setenv("HOME", home, 1);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "The toolkit needs a display: run under xvfb-run -a\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    wxTheApp->SetAppName("rodo");

    kwSettings::instance()->setDbname("bench.db");
    DbModel model(nullptr);
    model.initModel();
    if (!model.newDatabase()) return 3;
    model.closeDatabase();
    const wxString dir = wxStandardPaths::Get().GetUserDataDir();
    fill(dir + "/bench.db", entries);
    if (!model.openDatabase()) return 4;

    auto start = std::chrono::steady_clock::now();
    const size_t read = model.denik().GetCount();
    const double query = msSince(start);
    start = std::chrono::steady_clock::now();
    SimpleDenikPrint print(nullptr);
    const double build = msSince(start);
    const long beforePdf = currentKb();
    start = std::chrono::steady_clock::now();
    if (!print.writePdf(dir + "/book.pdf", "Bench")) {
        std::fprintf(stderr, "writing the PDF failed\n");
        return 5;
    }
    const double write = msSince(start);
    const long afterPdf = currentKb();
    start = std::chrono::steady_clock::now();
    cairoDirect(*print.table(), (dir + "/cairo.pdf").utf8_string());
    const double limit = msSince(start);

    std::printf("journal_book_pdf_%d_entries_%d_pages: model %.1f ms, limit %.1f ms, ratio %.2f\n",
                entries, print.pageCount(), write, limit, limit > 0 ? write / limit : 0.0);
    std::printf(
        "table built from the firm file in %.1f ms (reading the %zu entries alone: %.1f ms)\n",
        build, read, query);
    std::printf("memory: peak %ld kB; resident %ld kB before the PDF, %ld kB after\n", peakKb(),
                beforePdf, afterPdf);
    model.closeDatabase();
    wxRemoveFile(dir + "/book.pdf");
    wxRemoveFile(dir + "/cairo.pdf");
    wxRemoveFile(dir + "/bench.db");
    wxEntryCleanup();
    return 0;
}
