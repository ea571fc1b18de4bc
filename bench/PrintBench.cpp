// How fast a 50-page table print is written to PDF, against drawing the same
// texts and rules with cairo directly (the floor any PDF path has to pay).
//
//   xvfb-run -a build/bench/print_bench [runs]
//
// Prints the medians as "NAME: model MS ms, limit MS ms, ratio R" and the pages
// per second of both.
#include "BenchCairo.h"
#include "print/TablePrint.h"

#include <cairo.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PAGES = 50;

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

class BookPrint : public TablePrint {
public:
    explicit BookPrint(int rows) : TablePrint(nullptr, wxS("Peněžní deník")), m_rows(rows) {
        createTable();
    }
    void createTable() override {
        m_headerLeftText = wxS("Firma s.r.o.");
        m_headerCenterText = wxS("Peněžní deník");
        m_headerRightText = wxS("Účetní rok 2026");
        m_headerLine = true;
        m_table = std::make_shared<Table>(4);
        m_table->addCellToHeader("Datum");
        m_table->addCellToHeader("Doklad");
        m_table->addCellToHeader("Popis");
        m_table->addCellToHeader(wxS("Částka"));
        for (int i = 1; i <= m_rows; ++i) {
            m_table->addRow();
            m_table->addCell(wxString::Format("%d.3.2026", 1 + i % 28));
            m_table->addCell(wxString::Format("PP%05d", i));
            m_table->addCell(wxString::Format(wxS("Nákup zboží a služeb č. %d"), i));
            m_table->addCell(wxString::Format("%d.50", 100 + i), wxTEXT_ALIGNMENT_RIGHT);
        }
        // Fixed widths, as the book prints set them: no cell wraps.
        m_table->setColumnWidth(2, 80);
        m_table->setColumnWidth(3, 30);
        m_table->refreshCellsSize();
    }

private:
    int m_rows;
};

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The same rows drawn with cairo's own text calls: texts, row rules, footer.
void cairoDirect(const Table& table, const std::string& path) {
    benchCairoPdf(path, [&table](cairo_t* cr) {
        const double mm = BENCH_MM;
        const kwTableRowsPerPageArray ranges = table.rowsPerPage();
        int page = 0;
        for (const TableRowsPerPage& range : ranges) {
            ++page;
            cairo_set_font_size(cr, 10);
            cairo_move_to(cr, 15 * mm, 10 * mm);
            cairo_show_text(cr, "Firma s.r.o.");
            cairo_set_font_size(cr, 8);
            benchCairoRows(cr, table, range, 0, 30, 15);
            cairo_set_font_size(cr, 10);
            cairo_move_to(cr, 95 * mm, 287 * mm);
            cairo_show_text(
                cr, wxString::Format(wxS("Stránka %d z %d"), page, static_cast<int>(ranges.size()))
                        .utf8_str());
            cairo_show_page(cr);
        }
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "The toolkit needs a display: run under xvfb-run -a\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    const wxString dir = wxFileName::CreateTempFileName("rodo-print-bench");
    wxRemoveFile(dir);
    wxFileName::Mkdir(dir, 0700);

    // Rows for 50 pages: measure one page's worth first.
    BookPrint probe(1);
    const int perPage =
        static_cast<int>((254 - probe.table()->headerHeight()) / probe.table()->rowHeight(0));
    BookPrint print(PAGES * perPage - 1);

    std::vector<double> model, limit;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        if (!print.writePdf(dir + "/model.pdf", "Bench")) {
            std::fprintf(stderr, "writing the PDF failed\n");
            return 1;
        }
        model.push_back(msSince(start));
        start = std::chrono::steady_clock::now();
        cairoDirect(*print.table(), (dir + "/cairo.pdf").utf8_string());
        limit.push_back(msSince(start));
    }
    const double m = median(model), l = median(limit);
    std::printf("print_table_pdf_%d_pages: model %.1f ms, limit %.1f ms, ratio %.2f\n",
                print.pageCount(), m, l, l > 0 ? m / l : 0.0);
    std::printf("pages per second: model %.1f, limit %.1f\n", print.pageCount() * 1000.0 / m,
                print.pageCount() * 1000.0 / l);
    wxRemoveFile(dir + "/model.pdf");
    wxRemoveFile(dir + "/cairo.pdf");
    wxRmdir(dir);
    wxEntryCleanup();
    return 0;
}
