// How long opening a large firm file takes (upgrade ladder and every table
// check) against a bare scan of the same tables by SQLite.
//
//   build/bench/open_bench [journal entries] [invoices]
//
// Generates a firm with 100,000 journal entries and 20,000 invoices with
// 100,000 lines and 20,000 payments (by default) in a temporary HOME.
#include "kwSettings.h"
#include "model/DbModel.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/stdpaths.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void fill(const wxString& path, int entries, int invoices) {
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
        "VALUES(?,?,?,?,?,?,1,'',1,?,?,NULL,0,0,2026,0)");
    for (int i = 1; i <= entries; ++i) {
        double castka = 100.0 + i % 997;
        denik.Bind(1, i);
        denik.Bind(2, wxString::Format("2026-%02d-%02d", 1 + i % 12, 1 + i % 28));
        denik.Bind(3, wxString::Format("PP%06d", i));
        denik.Bind(4, wxString::Format("Doklad %d", i));
        denik.Bind(5, castka);
        denik.Bind(6, castka);
        denik.Bind(7, 1 + i % 20);
        denik.Bind(8, 1);
        denik.ExecuteUpdate();
        denik.Reset();
    }

    wxSQLite3Statement faktura = db.PrepareStatement(
        "INSERT INTO faktura(id,protistranaid,popis,celkem,cislo,vs,ss,ks,typid,uhradaid,"
        "pokladnaid,bankaid,menaid,predkontaceid,obdobirok,vydana,platce,vystaveni,duzp,dppd,"
        "splatnost,dphdruhid,kurz,pausal) VALUES(?,0,'Faktura',?,?,?,'','',1,2,1,1,1,1,2026,1,1,"
        "'2026-03-01','2026-03-01','2026-03-01','2026-03-15',1,1,0)");
    wxSQLite3Statement polozka = db.PrepareStatement(
        wxS("INSERT INTO fapolozka(id,popis,mj,pocet,cenamj,sazbaid,dph,celkem,bezdph,fakturaid,"
            "zavpohid,zasobaid,zaokrouhleni) VALUES(?,'Služba','ks',?,?,51,?,?,0,?,NULL,NULL,0)"));
    wxSQLite3Statement uhrada = db.PrepareStatement(
        "INSERT INTO uhrada(id,castka,denikid,fakturaid,zavpohid,obdobirok) "
        "VALUES(?,?,?,?,NULL,2026)");
    int lineId = 0;
    for (int i = 1; i <= invoices; ++i) {
        double total = 0;
        for (int l = 0; l < 5; ++l) {
            double pocet = 1 + l, cena = 121.0 + (i + l) % 50;
            double celkem = pocet * cena, dph = celkem * 21.0 / 121.0;
            total += celkem;
            polozka.Bind(1, ++lineId);
            polozka.Bind(2, pocet);
            polozka.Bind(3, cena);
            polozka.Bind(4, dph);
            polozka.Bind(5, celkem);
            polozka.Bind(6, i);
            polozka.ExecuteUpdate();
            polozka.Reset();
        }
        faktura.Bind(1, i);
        faktura.Bind(2, total);
        faktura.Bind(3, wxString::Format("FV%06d", i));
        faktura.Bind(4, wxString::Format("%d", 2026000 + i));
        faktura.ExecuteUpdate();
        faktura.Reset();
        // Each invoice is paid by the journal entry of the same number, for that entry's amount.
        if (i <= entries) {
            uhrada.Bind(1, i);
            uhrada.Bind(2, 100.0 + i % 997);
            uhrada.Bind(3, i);
            uhrada.Bind(4, i);
            uhrada.ExecuteUpdate();
            uhrada.Reset();
        }
    }
    db.Commit();
    db.Close();
}

double bareScan(const wxString& path) {
    auto start = std::chrono::steady_clock::now();
    wxSQLite3Database db;
    db.Open(path);
    double sum = 0;
    for (const char* sql : {"SELECT castka, castkacizi, predkontaceid FROM denik",
                            "SELECT celkem, dphdruhid FROM faktura",
                            "SELECT celkem, dph, fakturaid FROM fapolozka",
                            "SELECT castka, denikid FROM uhrada"}) {
        wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
        while (rs.NextRow()) sum += rs.GetDouble(0);
        rs.Finalize();
    }
    db.Close();
    if (sum < 0) std::puts("");
    return secondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int invoices = argc > 2 ? std::atoi(argv[2]) : 20000;

    char home[] = "/tmp/rodo-bench-XXXXXX";
    if (!mkdtemp(home)) return 1;
    setenv("HOME", home, 1);
    wxInitializer init(argc, argv);
    wxAppConsole::GetInstance()->SetAppName("rodo");

    kwSettings::instance()->setDbname("bench.db");
    DbModel model(nullptr);
    model.initModel();
    if (!model.newDatabase()) return 2;
    model.closeDatabase();
    const wxString path = wxStandardPaths::Get().GetUserDataDir() + "/bench.db";

    auto start = std::chrono::steady_clock::now();
    fill(path, entries, invoices);
    std::printf("generated %d journal entries, %d invoices, %d lines in %.2f s\n", entries,
                invoices, invoices * 5, secondsSince(start));

    const double scan = bareScan(path);
    start = std::chrono::steady_clock::now();
    if (!model.openDatabase()) return 3;
    const double open = secondsSince(start);
    model.closeDatabase();

    std::printf("open with ladder and checks: %.3f s\n", open);
    std::printf("bare scan of the same tables: %.3f s\n", scan);
    std::printf("ratio: %.2f\n", scan > 0 ? open / scan : 0.0);
    model.shutdownModel();
    wxRemoveFile(path);
    wxRmdir(wxStandardPaths::Get().GetUserDataDir());
    wxRmdir(home);
    return 0;
}
