// The control statement's sections built from the period's VAT documents, and the whole
// statement put together from its header and sections. No windows: the wizard's pages hold
// the rows this makes and hand them back for the assembly.
#pragma once

#include "model/DocumentRecords.h"
#include "model/Dphkh1.h"

class Priznani;

// What the period and kind pages of the wizard say about the statement.
struct Dphkh1Hlavicka {
    wxDateTime vyhotoveni;
    int obdobi = 1; // 0 month, 1 quarter, 2 free range of dates
    int mesic = 0;
    int ctvrtleti = 0;
    int rok = 0;
    wxDateTime start;
    wxDateTime end;
    wxString forma = "B"; // B regular, O regular corrective, N follow-up, E follow-up corrective
    wxDateTime dzjist;
    wxString cJedVyzvy;
    wxString vyzvaOdp;
};

// The rows of every section as the pages hold them.
struct Dphkh1Oddily {
    kwVetaArray a1, a2, a3, a4, b1, b2;
    Veta a5, b3;
};

class Dphkh1Sestava {
public:
    // The limit (CZK, tax included) above which A.4 and B.2 list a document by itself.
    static constexpr double LIMIT = 10000.0;

    // The document's total in CZK, tax included: its per-rate parts are already converted,
    // whereas the stored total is in the document's currency.
    static double celkemCzk(const DphDoklad& doklad);
    // Above the limit either way: a credit note is itemised by the size of its correction.
    static bool nadLimit(const DphDoklad& doklad);
    // The column (1 basic, 2 first reduced, 3 second reduced) of each per-rate part by its
    // rate, 0 for the 0 % part and any rate without a column. The reduced rates are ranked
    // by value among the document's parts, so a year with one reduced rate fills column 2.
    static std::vector<int> sloupce(const kwDphForDokladArray& dph);
    // Adds the parts' bases and taxes into zakl_daneN / danN by their columns; columns
    // without a rate stay empty unless zeroFill.
    static void pridejCastky(Veta& veta, const kwDphForDokladArray& dph, bool zeroFill);

    // One row of a section from one document; id is the row's index, c_radku id + 1.
    static Veta vetaA1(const DphDoklad& d, int id);
    static Veta vetaA2(const DphDoklad& d, int id);
    static Veta vetaA4(const DphDoklad& d, int id);
    static Veta vetaB1(const DphDoklad& d, int id);
    static Veta vetaB2(const DphDoklad& d, int id);
    // The empty row the user fills in by hand, numbered after the count rows present.
    static Veta prazdnaVeta(const wxString& name, size_t count);

    // The sections from the documents of the period (queries the firm's database).
    static kwVetaArray nactiA1(const wxDateTime& start, const wxDateTime& end);
    static kwVetaArray nactiA2(const wxDateTime& start, const wxDateTime& end);
    static kwVetaArray nactiA3(const wxDateTime& start, const wxDateTime& end);
    static kwVetaArray nactiA4(const wxDateTime& start, const wxDateTime& end);
    static kwVetaArray nactiB1(const wxDateTime& start, const wxDateTime& end);
    static kwVetaArray nactiB2(const wxDateTime& start, const wxDateTime& end);
    // Sums of the documents that A.4 / B.2 do not itemise; every amount filled, 0.00 too.
    static Veta nactiA5(const wxDateTime& start, const wxDateTime& end);
    static Veta nactiB3(const wxDateTime& start, const wxDateTime& end);

    // Row numbers 1, 2, 3 … and ids 0, 1, 2 … in list order, so none repeats after edits.
    static void precisluj(kwVetaArray& vety);
    // A.3 rows that name no customer are dropped before the statement gets them.
    static void prorezA3(kwVetaArray& vety);
    // An A.4 / B.2 row as the filing carries it: a correction mark drops zero amounts, and
    // "A" (the old § 44) the bases.
    static Veta fixVetaA4B2(Veta veta);
    // The whole-percent rate of a column (1 basic, 2 first reduced, 3 second reduced) in the
    // year, -1 asking for the current period's year: a year with a single reduced rate taxes
    // both reduced columns at it, a year with none gives 0. Throws wxSQLite3Exception when
    // the rates cannot be read or the year has no basic rate.
    static int sazba(int sloupec, int rok);
    // The tax of a base at the rate of the column in the year, two decimals; 0 when the
    // rate cannot be had.
    static double dan(double zaklad, int sloupec, int rok);

    // Fills an empty statement: header, taxpayer, rows and section C; a quick reply to a
    // call is the two header records alone. A statement already filled stays as it is.
    static void sestav(Dphkh1& kh, const Dphkh1Hlavicka& hlavicka, const Priznani& priznani,
                       Dphkh1Oddily oddily);

private:
    static Veta souhrn(const wxString& name, const wxString& kh, const wxDateTime& start,
                       const wxDateTime& end);
};
