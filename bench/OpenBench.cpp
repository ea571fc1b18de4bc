// How long opening a large firm takes as the program opens it (the lock, the
// upgrade ladder, every table check and index, then fillData with the stock
// recompute) against a bare scan of the same tables by SQLite; once for a
// current file and once for a copy whose version row is old, so that the
// upgrade steps run as well. The open and the scan take turns, repeats times.
//
//   build-release/bench/open_bench [repeats] [invoices]
//
// The firm (default 20,000 invoices and as many receivables/liabilities,
// 100,000 journal entries, 500 contacts, 1,000 stock items with 10,000
// movements) is generated in a temporary HOME.
#include "BareLists.h"
#include "BenchFirm.h"
#include "BenchSupport.h"

#include "kwSettings.h"
#include "model/DbModel.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/init.h>

#include <cstdlib>
#include <string>

namespace {

double bareScan(const wxString& path) {
    return bench::timeMs([&] {
        wxSQLite3Database db;
        db.Open(path);
        bench::keep(bench::bareTablesScan(db));
        db.Close();
    });
}

double openFirm(DbModel& model, const wxString& dbname) {
    kwSettings::instance()->setDbname(dbname);
    const double ms = bench::timeMs([&] {
        if (!model.openDatabase()) std::exit(3);
        model.fillData();
    });
    model.closeDatabase();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 5;
    const int invoices = argc > 2 ? std::atoi(argv[2]) : 20000;

    BenchFirm firm; // before the toolkit, which reads HOME
    wxInitializer init(argc, argv);
    wxAppConsole::GetInstance()->SetAppName("rodo");
    DbModel model(nullptr);
    model.initModel();

    const BenchFirmSize size = BenchFirmSize::forInvoices(invoices);
    const double genMs = bench::timeMs([&] {
        if (!firm.create(model, "bench.db", size)) std::exit(2);
    });
    std::printf("generated %d entries, %d invoices, %d receivables/liabilities, %d contacts, %d "
                "items with %d movements in %.0f ms\n",
                size.entries, size.invoices, size.zavpoh, size.contacts, size.items, size.movements,
                genMs);
    const wxString path = firm.path();
    const wxString oldPath = path.BeforeLast('/') + "/bench-old.db";
    // The first open writes what a new file lacks (the current year's opening movements):
    // that is not the open being measured.
    openFirm(model, "bench.db");

    bench::Ratios ratios(repeats);
    const std::string suffix = "/" + std::to_string(invoices);
    for (int i = 0; i < ratios.repeats(); ++i) {
        ratios.addLimit("open" + suffix, bareScan(path));
        ratios.addModel("open" + suffix, openFirm(model, "bench.db"));

        // A fresh old copy each time: the open upgrades it.
        wxCopyFile(path, oldPath);
        {
            wxSQLite3Database db;
            db.Open(oldPath);
            db.ExecuteUpdate("UPDATE version SET verze='1.40.0'");
            db.Close();
        }
        ratios.addLimit("open upgrade" + suffix, bareScan(oldPath));
        ratios.addModel("open upgrade" + suffix, openFirm(model, "bench-old.db"));
    }
    ratios.print();
    model.shutdownModel();
    return 0;
}
