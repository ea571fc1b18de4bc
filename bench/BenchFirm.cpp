/*
 * Builds the benchmarks' firm. The constructor points HOME at a new temporary folder, and create
 * makes the empty firm file through the model, closes it and calls fill, which writes every table
 * over its own connection in one transaction. Every value follows from the row's index, so one
 * size always gives the same file. fill writes contacts before the journal entries that name them,
 * and the documents before the update that gives the payments' entries their amounts; the
 * destructor removes the folder with everything in it.
 */
#include "BenchFirm.h"

#include "kwSettings.h"
#include "model/DbModel.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace {

// Names with Czech letters and mixed case, so that text sorts do real work.
const char* const JMENA[] = {"Novák",  "svoboda", "Dvořák", "černý", "Procházka", "kučera",
                             "Veselý", "horák",   "Němec",  "Marek", "Pokorný",   "Šťastný"};

// Takes one of the 12 names in turn and a four-digit number from i*7919: i=1 gives "svoboda 7919",
// i=2 gives "Dvořák 5838".
wxString jmeno(int i) {
    return wxString::FromUTF8(JMENA[i % 12]) + wxString::Format(" %04d", (i * 7919) % 10000);
}

// The month cycles with i and the day with i/12, kept to 1..28 so that every month has it: i=25
// gives "2026-02-03".
wxString datum(int rok, int i) {
    return wxString::Format("%d-%02d-%02d", rok, 1 + i % 12, 1 + (i / 12) % 28);
}

// One prepared statement run again and again: run resets it after each execution, and since a
// reset keeps the bound values, every loop binds all of its parameters before each run.
struct Insert {
    Insert(wxSQLite3Database& db, const char* sql)
        : st(db.PrepareStatement(wxString::FromUTF8(sql))) {}
    void run() {
        st.ExecuteUpdate();
        st.Reset();
    }
    wxSQLite3Statement st;
};

} // namespace

// Scales every count by k = invoices/20000, with a floor of 10 on all but entries and zavpoh:
// forInvoices(100) gives k 0.005, 500 entries, 100 zavpoh, 10 contacts, items and assets, 100
// movements and 25 trips.
BenchFirmSize BenchFirmSize::forInvoices(int invoices) {
    BenchFirmSize size;
    const double k = invoices / 20000.0;
    size.invoices = invoices;
    size.entries = static_cast<int>(100000 * k);
    size.zavpoh = invoices;
    size.contacts = std::max(10, static_cast<int>(500 * k));
    size.items = std::max(10, static_cast<int>(1000 * k));
    size.movements = size.items * 10;
    size.assets = std::max(10, static_cast<int>(1000 * k));
    size.trips = std::max(10, static_cast<int>(5000 * k));
    return size;
}

BenchFirm::BenchFirm() {
    // mkdtemp replaces the X's in place; when it fails, HOME and m_home stay as they were and the
    // destructor removes nothing.
    char home[] = "/tmp/rodo-bench-XXXXXX";
    if (mkdtemp(home)) {
        m_home = home;
        setenv("HOME", home, 1);
    }
}

BenchFirm::~BenchFirm() {
    if (!m_home.IsEmpty()) wxFileName::Rmdir(m_home, wxPATH_RMDIR_RECURSIVE);
}

bool BenchFirm::create(DbModel& model, const wxString& dbname, const BenchFirmSize& size) {
    kwSettings::instance()->setDbname(dbname);
    if (!model.newDatabase()) return false;
    // Closed so that fill's own connection writes the file; m_path joins the user data folder and
    // the dbname set above.
    model.closeDatabase();
    m_path = wxStandardPaths::Get().GetUserDataDir() + "/" + dbname;
    fill(size);
    return true;
}

void BenchFirm::fill(const BenchFirmSize& size) {
    wxSQLite3Database db;
    db.Open(m_path);
    db.Begin();
    db.ExecuteUpdate("INSERT INTO obdobi(rok,current) VALUES(2025,0)");
    db.ExecuteUpdate("INSERT INTO obdobi(rok,current) VALUES(2026,1)");
    // Address 1 is the firm's; contact i gets address i+1.
    db.ExecuteUpdate("INSERT INTO adresa(id) VALUES(1)");
    db.ExecuteUpdate("INSERT INTO firma(nazev,ic,platce,pausal,adresaid) "
                     "VALUES('Bench','12345679',1,0,1)");

    Insert adresa(db,
                  "INSERT INTO adresa(id,ulice,misto,psc) VALUES(?,'Dlouhá 1','Praha','11000')");
    Insert kontakt(db, "INSERT INTO kontakt(id,nazev,jmeno,ic,dic,email,public,adresaid) "
                       "VALUES(?,?,?,'','','',1,?)");
    for (int i = 1; i <= size.contacts; ++i) {
        adresa.st.Bind(1, i + 1);
        adresa.run();
        kontakt.st.Bind(1, i);
        kontakt.st.Bind(2, jmeno(i));
        kontakt.st.Bind(3, jmeno(i));
        kontakt.st.Bind(4, i + 1);
        kontakt.run();
    }

    // Half the entries go through the cash register, half through the bank account.
    Insert denik(db, "INSERT INTO denik(id,datum,cislo,popis,castka,castkacizi,kurz,reference,"
                     "menaid,predkontaceid,pokladnaid,bankaid,vypis,protistranaid,obdobirok,"
                     "pausal) VALUES(?,?,?,?,?,?,1,'',1,?,?,?,?,?,2026,0)");
    // Amounts run from 100 to 1096 (i=1000 gives 103); even entries are cash ones, odd ones bank
    // ones.
    for (int i = 1; i <= size.entries; ++i) {
        const double castka = 100.0 + i % 997;
        const bool pokladna = i % 2 == 0;
        denik.st.Bind(1, i);
        denik.st.Bind(2, datum(2026, i));
        denik.st.Bind(3, wxString::Format(pokladna ? "PP%06d" : "BP%06d", i));
        denik.st.Bind(4, jmeno(i * 3) + " platba");
        denik.st.Bind(5, castka);
        denik.st.Bind(6, castka);
        // predkontaceid cycles 1..20.
        denik.st.Bind(7, 1 + i % 20);
        if (pokladna) {
            denik.st.Bind(8, 1);
            denik.st.BindNull(9);
        } else {
            denik.st.BindNull(8);
            denik.st.Bind(9, 1);
        }
        // vypis is 0 for cash entries and cycles 1..12 for bank ones.
        denik.st.Bind(10, pokladna ? 0 : 1 + i % 12);
        // With no contacts the counterparty is 0, and the modulo by zero is never reached.
        denik.st.Bind(11, size.contacts ? 1 + i % size.contacts : 0);
        denik.run();
    }

    // The faktura and zavpoh inserts put their seven parameters at the same positions (id to vs,
    // then the flag and four dates), so document binds either one through a single reference.
    Insert faktura(db,
                   "INSERT INTO faktura(id,protistranaid,popis,celkem,cislo,vs,ss,ks,typid,"
                   "uhradaid,pokladnaid,bankaid,menaid,predkontaceid,obdobirok,vydana,platce,"
                   "vystaveni,duzp,dppd,splatnost,dphdruhid,kurz,pausal) VALUES(?,?,?,?,?,?,'','',"
                   "1,2,1,1,1,1,2026,?,1,?,?,?,?,1,1,0)");
    Insert zavpoh(db, "INSERT INTO zavpoh(id,protistranaid,popis,celkem,cislo,vs,uhradaid,"
                      "pokladnaid,bankaid,menaid,predkontaceid,obdobirok,zavazek,platce,vystaveni,"
                      "duzp,dppd,splatnost,dphdruhid,kurz,pausal) VALUES(?,?,?,?,?,?,2,1,1,1,1,"
                      "2026,?,1,?,?,?,?,1,1,0)");
    Insert polozka(db, "INSERT INTO fapolozka(id,popis,mj,pocet,cenamj,sazbaid,dph,celkem,bezdph,"
                       "fakturaid,zavpohid,zasobaid,zaokrouhleni) VALUES(?,'Služba','ks',?,?,51,?,"
                       "?,0,?,?,NULL,0)");
    Insert uhrada(db, "INSERT INTO uhrada(id,castka,denikid,fakturaid,zavpohid,obdobirok) "
                      "VALUES(?,?,?,?,?,2026)");
    // Line and payment ids run on across both kinds of document, so they stay unique, while
    // faktura and zavpoh ids each start again at 1.
    int lineId = 0;
    int uhradaId = 0;
    // Lines, then the document row, then payments: none, one part or two parts.
    auto document = [&](bool isFaktura, int id, int i) {
        double total = 0;
        // Five lines of 1..5 pieces at 121..170 each, dph being the 21/121 share of the line's
        // total; for i=1 the document's total is 122+246+372+500+630 = 1870.
        for (int l = 0; l < 5; ++l) {
            const double pocet = 1 + l, cena = 121.0 + (i + l) % 50;
            const double celkem = pocet * cena;
            total += celkem;
            polozka.st.Bind(1, ++lineId);
            polozka.st.Bind(2, pocet);
            polozka.st.Bind(3, cena);
            polozka.st.Bind(4, celkem * 21.0 / 121.0);
            polozka.st.Bind(5, celkem);
            if (isFaktura) {
                polozka.st.Bind(6, id);
                polozka.st.BindNull(7);
            } else {
                polozka.st.BindNull(6);
                polozka.st.Bind(7, id);
            }
            polozka.run();
        }
        Insert& doc = isFaktura ? faktura : zavpoh;
        doc.st.Bind(1, id);
        doc.st.Bind(2, size.contacts ? 1 + (i * 13) % size.contacts : 0);
        doc.st.Bind(3, jmeno(i * 5) + " dodávka");
        doc.st.Bind(4, total);
        doc.st.Bind(5, wxString::Format(isFaktura ? "FV%06d" : "PO%06d", i));
        doc.st.Bind(6, wxString::Format("%d", 2026000 + i));
        // The flag is 1 for three documents in four and 0 where i is a multiple of 4.
        doc.st.Bind(7, i % 4 != 0 ? 1 : 0);
        doc.st.Bind(8, datum(2026, i));
        doc.st.Bind(9, datum(2026, i));
        doc.st.Bind(10, datum(2026, i));
        // The due date is the date of the next index: for i=1, issued 2026-02-01 and due
        // 2026-03-01.
        doc.st.Bind(11, datum(2026, i + 1));
        doc.run();
        // i%3 payments of a third each, so a document is unpaid, a third paid or two thirds paid,
        // never paid whole; each points at entry 1+uhradaId%entries, which is why there are none
        // without entries.
        for (int p = 0; p < i % 3 && size.entries > 0; ++p) {
            uhrada.st.Bind(1, ++uhradaId);
            uhrada.st.Bind(2, total / 3.0);
            uhrada.st.Bind(3, 1 + (uhradaId % size.entries));
            if (isFaktura) {
                uhrada.st.Bind(4, id);
                uhrada.st.BindNull(5);
            } else {
                uhrada.st.BindNull(4);
                uhrada.st.Bind(5, id);
            }
            uhrada.run();
        }
    };
    for (int i = 1; i <= size.invoices; ++i)
        document(true, i, i);
    for (int i = 1; i <= size.zavpoh; ++i)
        document(false, i, i);
    // Each payment's journal entry carries the payment's amount, as the program writes them.
    db.ExecuteUpdate("UPDATE denik SET castka=u.castka, castkacizi=u.castka FROM uhrada u "
                     "WHERE u.denikid=denik.id");

    // Stock: half the items by FIFO, half by average, movements over both years.
    db.ExecuteUpdate("INSERT INTO sklad(id,nazev,popis,ocenovani) VALUES(1,'Hlavní','',0)");
    // Item i goes to sklad 1+i%2 with ocenovani i%2, so odd items land in sklad 2 and even ones in
    // sklad 1.
    db.ExecuteUpdate("INSERT INTO sklad(id,nazev,popis,ocenovani) VALUES(2,'vedlejší','',1)");
    Insert zasoba(db, "INSERT INTO zasoba(id,cislo,nazev,popis,ocenovani,mj,pocet,celkem,skladid,"
                      "cenamj,bezdph,dph) VALUES(?,?,?,'',?,'ks',0,0,?,100,0,21)");
    for (int i = 1; i <= size.items; ++i) {
        zasoba.st.Bind(1, i);
        zasoba.st.Bind(2, wxString::Format("ZB%05d", (i * 7) % 100000));
        zasoba.st.Bind(3, jmeno(i * 11) + " zboží");
        zasoba.st.Bind(4, i % 2);
        zasoba.st.Bind(5, 1 + i % 2);
        zasoba.run();
    }
    Insert pohyb(db, "INSERT INTO pohybzasob(id,datum,cislo,pocet,cenamj,prijemka,pocatek,"
                     "inventura,inventuraid,fakturaid,zasobaid,obdobirok) "
                     "VALUES(?,?,?,?,?,?,0,0,NULL,NULL,?,?)");
    // The item is 1+i%items and n is the item's pass: with 1000 items, i 1..999 are 2025 receipts,
    // 1000..1999 are 2026 receipts and 2000..2999 are 2025 issues (n%3 == 2), the year alternating
    // with n's parity. items > 0 guards the modulo.
    for (int i = 1; size.items > 0 && i <= size.movements; ++i) {
        const int zasobaid = 1 + i % size.items;
        const int n = i / size.items; // the item's n-th movement
        const int rok = n % 2 == 0 ? 2025 : 2026;
        const bool prijemka = n % 3 != 2;
        pohyb.st.Bind(1, i);
        pohyb.st.Bind(2, wxString::Format("%d-%02d-%02d %02d:%02d:00", rok, 1 + n % 12, 1 + i % 28,
                                          8 + i % 10, i % 60));
        pohyb.st.Bind(3, wxString::Format("%s%06d", prijemka ? "PR" : "VY", i));
        // Receipts take 10..16 pieces and issues 3..7.
        pohyb.st.Bind(4, prijemka ? 10.0 + i % 7 : 3.0 + i % 5);
        pohyb.st.Bind(5, 50.0 + i % 40);
        pohyb.st.Bind(6, prijemka ? 1 : 0);
        pohyb.st.Bind(7, zasobaid);
        pohyb.st.Bind(8, rok);
        pohyb.run();
    }

    // Assets, straight-line (1) and accelerated (2) mostly, with yearly depreciation rows.
    Insert majetek(db, "INSERT INTO majetek(id,cislo,nazev,popis,porizen,vyrazen,datumvyrazeni,"
                       "cena,typ,odpis,skupinaid) VALUES(?,?,?,'',?,0,NULL,?,?,?,1)");
    Insert odpis(db, "INSERT INTO odpis(rok,odpis,majetekid) VALUES(?,?,?)");
    // Purchase years run 2022..2025, and each asset gets one depreciation row per year from that
    // year to 2026 (i=1, bought in 2023, has four); typ is i%3 and odpis is i%4.
    for (int i = 1; i <= size.assets; ++i) {
        majetek.st.Bind(1, i);
        majetek.st.Bind(2, wxString::Format("MA%05d", (i * 31) % 100000));
        majetek.st.Bind(3, jmeno(i * 17) + " stroj");
        majetek.st.Bind(4, datum(2022 + i % 4, i));
        majetek.st.Bind(5, 80000.0 + i % 1000);
        majetek.st.Bind(6, i % 3);
        majetek.st.Bind(7, i % 4);
        majetek.run();
        for (int rok = 2022 + i % 4; rok <= 2026; ++rok) {
            odpis.st.Bind(1, rok);
            odpis.st.Bind(2, 10000.0 + i % 100);
            odpis.st.Bind(3, i);
            odpis.run();
        }
    }

    // The trip log: 10 vehicles, 5 drivers.
    for (int v = 1; v <= 10; ++v)
        db.ExecuteUpdate(
            wxString::Format(wxS("INSERT INTO vozidlo(id,druhvozidlaid,spotreba,rz,jmeno,"
                                 "soukrome,phmid) VALUES(%d,1,6.5,'1A%d','Škoda',%d,1)"),
                             v, 1000 + v, v % 2));
    for (int r = 1; r <= 5; ++r)
        db.ExecuteUpdate(
            wxString::Format(wxS("INSERT INTO ridic(id,jmeno) VALUES(%d,'Řidič %d')"), r, r));
    Insert jizda(db, "INSERT INTO jizda(id,vozidloid,ridicid,startcas,endcas,startkm,endkm,cesta,"
                     "ucel) VALUES(?,?,?,?,?,?,?,?,?)");
    // Trips start between 6 and 13 o'clock and end an hour and a half later; startkm is i*40, and
    // endkm adds 5..304 km to it.
    for (int i = 1; i <= size.trips; ++i) {
        const wxString den = datum(2026, i);
        jizda.st.Bind(1, i);
        jizda.st.Bind(2, 1 + i % 10);
        jizda.st.Bind(3, 1 + i % 5);
        jizda.st.Bind(4, den + wxString::Format(" %02d:00:00", 6 + i % 8));
        jizda.st.Bind(5, den + wxString::Format(" %02d:30:00", 7 + i % 8));
        jizda.st.Bind(6, i * 40);
        jizda.st.Bind(7, i * 40 + 5 + i % 300);
        jizda.st.Bind(8, wxString::Format(wxString::FromUTF8("Praha - Brno %d"), i % 50));
        jizda.st.Bind(9, wxString::FromUTF8(i % 2 ? "Jednání" : "servis"));
        jizda.run();
    }
    db.Commit();
    db.Close();
}
