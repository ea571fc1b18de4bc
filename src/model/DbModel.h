// The program's one data-access object: the open firm database, its caches of
// the firm, SMTP and taxpayer rows, the schema checks and every query and
// writer of the firm's data. Windows reach it through DbModel::instance().
#pragma once

#include "model/AdminRecords.h"
#include "model/AssetRecords.h"
#include "model/StockRecords.h"
#include "model/TripRecords.h"
#include "model/DocumentRecords.h"
#include "model/ModelEvents.h"
#include "model/MoneyRecords.h"
#include "model/kwIdKeys.h"
#include "model/kwSecretStore.h"
#include "model/kwSqliteConnection.h"
#include "model/schema/kwRowChecks.h"

#include <wx/arrstr.h>
#include <wx/wxsqlite3.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class DbModel {
public:
    // ---- core and lifecycle ------------------------------------------------
    // parent receives the model's events (the main frame).
    explicit DbModel(wxEvtHandler* parent);
    virtual ~DbModel();
    DbModel(const DbModel&) = delete;
    DbModel& operator=(const DbModel&) = delete;

    static DbModel* instance();

    void initModel();
    void shutdownModel();
    // Wrapper and SQLite library versions, for the About box.
    wxString getVersion();

    // Opens the current firm's existing file under an exclusive lock, then
    // upgrades and repairs its schema. A file that another program holds, that
    // cannot be written, is damaged or is no firm file is refused untouched.
    bool openDatabase();
    // Creates the current firm's file (mode 0600) with the whole schema and its seed rows.
    bool newDatabase();
    // False when some table could not be created; then nothing of the schema stays.
    bool createDatabase();
    // Why the last openDatabase or newDatabase failed: a short Czech text
    // naming the file or folder; empty after a success.
    wxString openError() const;
    // The Czech reason for an SQLite result code met on the file: held by another
    // program, damaged, not writable.
    static wxString failureText(int code, const wxString& path);
    bool closeDatabase();
    bool isOpen() const;

    // Runs one statement that returns no rows; a failure is logged, and
    // reported to callers that want to know.
    bool tryExecuteUpdate(const wxString& sql);
    // The id the next new row of the table gets: largest id plus one.
    int getLastId(const wxString& table);

    // Fills the caches from the open database and announces the load.
    void fillData();
    void fireUpdated(int code);
    void fireMsg(const wxString& text);
    // Refreshes the firm labels of the settings from the firm files.
    void updateDbFirma();

    // Upgrades an older file and runs every table check; false, with nothing
    // changed, when a repair could not be written or would lose rows. Drops the
    // triggers of the file (the program makes none). A change that drops, makes
    // anew or rewrites a table comes only after a copy of the whole file, made
    // once per open beside it and named with the date, and the user is told where.
    bool checkDb();

    // ---- schema operations -------------------------------------------------
    // A column that older files lack: the ALTER that adds it, the UPDATE that
    // fills it (empty for none), and whether the table must then be rebuilt
    // for a key or constraint that ALTER cannot bring.
    struct AddedColumn {
        const char* name;
        wxString alter;
        wxString backfill;
        bool rebuild;
    };

    // Creates every index of the schema that the file lacks; false when one could not be made.
    bool createIndexes();
    // Counts each statement the open connection starts into *counter, until called with
    // nullptr or the file closes; for tests and measurements of the data access.
    void countStatements(unsigned long* counter);
    // What the file's rows have been through on the model's connection: two equal stamps
    // mean that no row changed in between. None while a transaction is open, whose writes
    // may yet be undone.
    std::optional<kwSqliteConnection::Stamp> changeStamp();

    // Runs the definition, or its seed rows alone; false when a statement failed.
    bool createDatabaseTable(const char** table, bool seedsOnly);
    int rowsForInsertToTable(const char** table);
    void clearTable(const wxString& table);
    wxArrayString tableColumns(const wxString& table);
    bool hasTableColumn(const wxString& table, const wxString& column);
    bool hasTableId(const wxString& table, const wxString& column, const wxString& value);
    bool hasTableId(const wxString& table, const wxString& column, int value);
    int tableRows(const wxString& table);
    wxArrayString tableKeys(const wxString& table);
    bool hasSameColumns(const wxString& table, const wxString& other);
    // Makes the table anew from its definition and keeps its rows: the columns the old table
    // shares with the definition are copied by name, and a key column it lacks takes the
    // values of the integer key it has under another name (a column renamed by hand); a
    // column named in `fills` that it lacks takes the value of that SQL expression over its
    // columns. An empty table comes back with its seed rows. When not every row can be kept,
    // the table stays as it was and the open's checks refuse the file; false then.
    bool remakeTable(const wxString& table, const char** definition,
                     const std::vector<std::pair<wxString, wxString>>& fills = {});

    // ---- table checks: true when the table was sound ------------------------
    bool checkTableVersion();
    bool checkTableAdresa();
    bool checkTableKontakt();
    bool checkTableFirma();
    bool checkTableObdobi();
    bool checkTableDphsazba();
    bool checkTableDphdruh();
    bool checkTableMena();
    bool checkTableKurz();
    bool checkTablePokladna();
    bool checkTableBankovniustav();
    bool checkTableBanka();
    bool checkTableDeniksloupec();
    bool checkTablePredkontace();
    bool checkTableDenik();
    bool checkTableRada();
    bool checkTableFatyp();
    bool checkTableFauhrada();
    bool checkTableFaktura();
    bool checkTableZavpoh();
    bool checkTableSklad();
    bool checkTableZasoba();
    bool checkTableFapolozka();
    bool checkTableUhrada();
    bool checkTableOdpiskupina();
    bool checkTableMajetek();
    bool checkTableOdpis();
    bool checkTableSettings();
    bool checkTableSmtp();
    bool checkTableOdeslany();
    bool checkTablePriznani();
    bool checkTableUlozene();
    bool checkTableInventura();
    bool checkTableIvpolozka();
    bool checkTablePohybzasob();
    bool checkTableRidic();
    bool checkTablePhm();
    bool checkTableCenaphm();
    bool checkTableDruhVozidla();
    bool checkTableNahradakm();
    bool checkTableVozidlo();
    bool checkTableJizda();

    // ---- documents and VAT --------------------------------------------------
    bool hasFaktura(int id);
    bool hasZavPoh(int id);
    // The date that places the document into a VAT period; today when there is no such row.
    wxDateTime getFakturaDuzp(int id);
    wxDateTime getZavPohDuzp(int id);
    // The same date of a document as its fields give it, which also decides the rule its
    // lines' VAT is computed by.
    static wxDateTime datumDph(const Faktura& faktura);
    static wxDateTime datumDph(const ZavPoh& zavpoh);
    // Percentage of the VAT rate; an unknown id throws the wrapper's "Invalid scalar query".
    int getDphSazbaValue(int id);
    // The VAT-rate row; the default DphSazba (rate 0) when there is none.
    DphSazba getDphSazba(int id);

    // ---- contacts and addresses ----
    // Contact 0 with address 0 stands for "no partner"; address 1 is the firm's own.
    // Texts always travel as bound parameters; the writers answer whether they wrote.
    kwKontaktArray kontakty();
    bool hasKontakt(int id);
    bool hasKontakt(const wxString& nazev);
    // The empty Kontakt (id -1) when there is no such row.
    Kontakt getKontakt(int id);
    // -1 when no contact bears the name exactly.
    int getKontaktIdByNazev(const wxString& nazev);
    wxString getKontaktEmail(int id);
    bool hasKontaktDic(int id);
    wxString kontaktDic(int id);
    // Writes nothing when the id is taken or the address row is missing: store the address first.
    bool addKontakt(const Kontakt& kontakt);
    bool editKontakt(const Kontakt& kontakt);
    // The contact's address stays; documents that named it fall back to contact 0.
    bool deleteKontakt(int id);
    // A copy named "<name> (n)" with the first free n and a copy of the address; the new id,
    // or -1 when there is no such contact or the copy could not be written.
    int copyKontakt(int id);
    // The public contacts that have an address, with the address as one line.
    kwKontaktViewArray kontaktyview();

    bool hasAdresa(int id);
    // The empty Adresa (id -1) when there is no such row.
    Adresa getAdresa(int id);
    bool addAdresa(const Adresa& adresa);
    bool editAdresa(const Adresa& adresa);
    // Deletes an address no contact uses; addresses 0 and 1 are never deleted. An address
    // in use is reported through a model message. True when the row was deleted.
    bool deleteAdresa(int id);

    // ---- start-page sums ----------------------------------------------------
    // The current year's figures as HTML fragments for the start page, amounts
    // with a decimal comma; overdue means due before kwSettings::datum(). A
    // failing query throws the wrapper's exception.
    wxString homepagePrijmy();
    wxString homepageVydaje();
    // The income and the expenses fragments, in this order, from one read of the journal.
    wxString homepagePrijmyVydaje();
    // The sums those two fragments show: income and expenses of the year, all and the
    // tax-relevant part; one statement. Zeros when the model is inactive.
    struct DenikSoucty {
        double prijmy = 0.0;
        double prijmyDanove = 0.0;
        double vydaje = 0.0;
        double vydajeDanove = 0.0;
    };
    DenikSoucty homepageDenikSoucty();
    wxString homepageVydane();
    wxString homepagePrijate();
    wxString homepagePohledavky();
    wxString homepageZavazky();

    // ---- number series ----
    // The series are fixed by the schema; these methods never post a change code.
    kwRadaArray rady();
    bool hasRada(const wxString& id);
    // The empty Rada when there is no such series.
    Rada getRada(const wxString& id);
    // 0 when there is no such series.
    int getRadaCislo(const wxString& id);
    // The series' next document number: prefix, zeros up to the length, number. It does not
    // advance the series; empty when there is no such series.
    wxString getCisloDokladu(const wxString& id);
    // Call once for each new document that took the series' next number.
    bool increaseRadaCislo(const wxString& id);
    // Runs the write of a new document and then advances its number series (when the firm
    // has that series), both or neither; false when either failed.
    bool writeWithRada(const wxString& rada, const std::function<bool()>& write);
    bool editRada(const Rada& rada);
    // The number written behind the first prefixLength characters plus one, or nextNumber
    // when that is larger.
    static long getCisloZDokladu(const wxString& cislo, int prefixLength, int nextNumber);
    // Sets the next numbers of the year-bound series from the current year's documents.
    bool setDefaultRadaCislo();

    // ---- journal entries and journal lists ----
    // A register or account id is stored only when it exists (NULL otherwise); an entry is a
    // cash entry when its register exists. The writers post CHANGE_POKLADNA for a cash entry
    // and CHANGE_BANKA for any other, after a failed write too.
    bool hasDenik(int id);
    bool hasPokladna(int id);
    bool hasBanka(int id);
    // The default Denik (id -1) when there is no such entry.
    Denik getDenik(int id);
    // True when the entry is the payment of a document.
    bool isDenikUhrada(int id);
    // Receipt or expense, and tax relevance, follow from the entry's pre-posting; an unknown
    // id throws the wrapper's "Invalid scalar query".
    bool isDenikPrijem(int id);
    bool isDenikDanovy(int id);
    // Writes nothing and posts nothing when the id is taken.
    bool addDenik(const Denik& denik);
    // Changes the entry and the paid amount of its payment rows together, or neither.
    bool editDenik(const Denik& denik);
    // The entry's payment rows go with it.
    bool deleteDenik(int id);
    // A copy dated with the application date and numbered with its series' next number,
    // which it does not advance; the new id, or -1.
    int copyDenik(int id);
    // The entry dialog's save as one change, all of it or nothing: a new counterparty first
    // when kontakt is valid (adresa, its empty address, with it), then the entry (added when
    // isNew, else changed), then the series rada advanced by one unless rada is empty.
    bool storeDenik(const Denik& denik, bool isNew, const Kontakt& kontakt, const Adresa& adresa,
                    const wxString& rada);

    // Lists of the current year, by date.
    kwDenikArray denik();
    kwDenikArray denikPokladna();
    kwDenikArray denikBanka();
    kwDenikArray denikPokladnaById(int pokladnaid);
    kwDenikArray denikBankaById(int bankaid);
    // The tax-relevant entries of the year, in table order.
    kwDenikArray danovePrijmyVydajeForRok(int rok);
    // Page rows of the current year: bank rows, cash rows, and the bank rows followed by
    // the cash rows.
    kwDenikViewArray denikviewBanka();
    kwDenikViewArray denikviewPokladna();
    kwDenikViewArray denikview();
    // The journal column of the entry's pre-posting; -1 when there is no such entry.
    int denikSloupecByDenikId(int id);
    // The highest statement number used with the account this year; 1 when none.
    int getLastVypis(int bankaid);

    // ---- currencies, journal columns, pre-postings, registers, accounts ----
    // Texts typed by the user (abbreviations, codes) always travel as bound parameters.
    // BIC of the bank with this four-digit code; empty when it is not listed.
    wxString bicByKod(const wxString& kod);
    // The currencies valid in the current year, judged by whole years, in table order.
    kwMenaArray meny();
    // The n-th currency of meny(); the default Mena when n is past its end.
    Mena itemMena(unsigned long n);
    Mena getMena(int id);
    Mena getMena(const wxString& kod);
    bool hasMena(int id);
    bool hasMena(const wxString& kod);
    // "Kč" for the crown, the ISO code otherwise; empty for an unknown id.
    wxString zkratkaMena(int id);
    // The ISO code, "CZK" also for an unknown id.
    wxString kodMena(int id);
    // "EUR - Euro"; "Kč - Česká koruna" for the crown; empty for an unknown id.
    wxString nazevMena(int id);

    DenikSloupec getDenikSloupec(int sloupec);
    bool hasDenikSloupec(int sloupec);
    kwDenikSloupecArray deniksloupcePrijem();
    kwDenikSloupecArray deniksloupceVydaj();

    kwPredkontaceArray predkontace();
    kwPredkontaceArray predkontacePrijem();
    kwPredkontaceArray predkontaceVydaj();
    Predkontace getPredkontace(int id);
    Predkontace getPredkontace(const wxString& zkratka);
    bool hasPredkontace(int id);
    bool hasPredkontace(const wxString& zkratka);
    // An abbreviation nobody has throws the wrapper's "Invalid scalar query".
    int getPredkontaceIdByZkratka(const wxString& zkratka);
    // An empty table throws the wrapper's "Invalid scalar query".
    int firstPredkontace();
    // Receipt or expense; an unknown id throws.
    bool isPredkontacePrijem(int id);
    // Whether the pre-posting's journal column counts for the tax base; an unknown id throws.
    bool isPredkontaceDanova(int id);
    // Named by a journal entry, an invoice or a receivable/liability.
    bool isPredkontaceUsed(int id);
    // Writes nothing when the id or the abbreviation is taken.
    bool addPredkontace(const Predkontace& predkontace);
    bool editPredkontace(const Predkontace& predkontace);
    // A copy named after the source plus the first free number ("V0041"); its id, or -1.
    int copyPredkontace(int id);
    // Refuses a pre-posting in use (telling the user) and, silently, "P102" and "V102".
    bool deletePredkontace(int id);

    kwPokladnaArray pokladny();
    // Writes nothing when the id is taken.
    bool addPokladna(const Pokladna& pokladna);
    // Posts CHANGE_POKLADNA for an existing register even when the write failed.
    bool editPokladna(const Pokladna& pokladna);
    Pokladna getPokladna(int id);
    Pokladna getPokladna(const wxString& zkratka);
    // Refuses a register in use and the last one, telling the user why.
    bool deletePokladna(int id);
    // Named by a journal entry, an invoice or a receivable/liability.
    bool isPokladnaUsed(int id);
    bool hasPokladna(const wxString& zkratka);
    // An abbreviation nobody has throws the wrapper's "Invalid scalar query".
    int getPokladnaIdByZkratka(const wxString& zkratka);
    // Receipts less expenses in the register's own currency, over all years.
    double getPokladnaStav(int id);
    // The same over the years before the current one.
    double getPokladnaZustatek(int id);
    // All registers in CZK, entries dated up to and including the day.
    double getPokladnyStav(const wxDateTime& datum);
    wxString getPokladnaZkratka(int id);

    kwBankaArray banky();
    bool addBanka(const Banka& banka);
    // Posts CHANGE_BANKA for an existing account even when the write failed.
    bool editBanka(const Banka& banka);
    Banka getBanka(int id);
    Banka getBanka(const wxString& zkratka);
    bool deleteBanka(int id);
    bool isBankaUsed(int id);
    bool hasBanka(const wxString& zkratka);
    // 0 when no account has the abbreviation.
    int getBankaIdByZkratka(const wxString& zkratka);
    double getBankaStav(int id);
    double getBankaZustatek(int id);
    double getBankyStav(const wxDateTime& datum);
    wxString getBankaZkratka(int id);

    // The four-digit bank codes, of the active banks only or of all.
    wxArrayString kodyBank(bool aktivni);
    // "<code> <bank name>" per bank.
    wxArrayString kodyBankSNazvem(bool aktivni);
    bool hasKod(const wxString& kod);

    // ---- list sorting -------------------------------------------------------
    // The sort columns of the lists; the list pages map their clicked column to these values.
    enum DSort {
        DSORT_DATUM = 0,
        DSORT_CISLO = 1,
        DSORT_POPIS = 2,
        DSORT_CASTKA = 3,
        DSORT_PRIJEM = 4,
        DSORT_POKLADNA = 5,
        DSORT_BANKA = 6,
        DSORT_VYPIS = 7,
        DSORT_SLOUPEC = 8,
        DSORT_PAUSAL = 9
    };
    enum FZPSort {
        FZPSORT_DOKLAD = 0,
        FZPSORT_POPIS = 1,
        FZPSORT_PROTISTRANA = 2,
        FZPSORT_VYSTAVENA = 3,
        FZPSORT_SPLATNA = 4,
        FZPSORT_CELKEM = 5,
        FZPSORT_UHRADIT = 6
    };
    enum MSort {
        MSORT_CISLO = 0,
        MSORT_NAZEV = 1,
        MSORT_TYP = 2,
        MSORT_ODPIS = 3,
        MSORT_PORIZEN = 4,
        MSORT_PORCENA = 5,
        MSORT_ZUSCENA = 6
    };
    enum OSort { OSORT_CAS = 0, OSORT_FAKTURA = 1, OSORT_PRIJEMCE = 2 };
    enum ZSort {
        ZSORT_CISLO = 0,
        ZSORT_NAZEV = 1,
        ZSORT_POCET = 2,
        ZSORT_CELKEM = 3,
        ZSORT_SKLAD = 4
    };
    enum JSort {
        JSORT_DATUM = 0,
        JSORT_CESTA = 1,
        JSORT_UCEL = 2,
        JSORT_KM = 3,
        JSORT_VOZIDLO = 4,
        JSORT_RIDIC = 5
    };

    // The sorts keep their working memory for the next sort (up to 32 MB a thread); this
    // gives it back.
    static void releaseSortMemory();
    // In-place, unstable sorts; ascending when the flag is true. Rows with equal keys stand
    // in id order in the direction of the sort, and so do texts that differ only in case.
    // A column the list does not have leaves the rows as they are.
    // The register, account, receipt and journal-column keys are read from the database, all
    // before any row moves: a failing look-up throws and leaves the rows in their order.
    void sortDenik(kwDenikArray& rows, DSort column, bool ascending);
    // 5 and 6 both sort by the register-or-account text.
    void sortDenikView(kwDenikViewArray& rows, DSort column, bool ascending);
    void sortFakturyView(kwFakturaViewArray& rows, FZPSort column, bool ascending);
    void sortZavPohView(kwZavPohViewArray& rows, FZPSort column, bool ascending);
    void sortMajetekView(kwMajetekViewArray& rows, MSort column, bool ascending);
    void sortOdeslany(kwOdeslanyArray& rows, OSort column, bool ascending);
    void sortZasobyView(kwZasobaViewArray& rows, ZSort column, bool ascending);
    void sortJizdaView(kwJizdaViewArray& rows, JSort column, bool ascending);
    // Columns 0-6; any other value sorts by id.
    void sortDphDruh(kwDphDruhArray& rows, int column, bool ascending);
    // Fixed orders: lines by id and by VAT rate, highest first; saved filings by period start,
    // latest first; VAT documents by the date of the tax duty, earliest first.
    void sortFaPolozky(kwFaPolozkaArray& rows);
    void sortFaPolozkyByDphSazba(kwFaPolozkaArray& rows);
    void sortUlozene(kwUlozeneArray& rows);
    void sortDphDoklad(kwDphDokladArray& rows);

    // ---- exchange rates ----
    // Stores a rate unless a daily rate already holds its id; false when nothing was written.
    bool addKurz(const Kurz& kurz);
    // Whether a daily rate holds the id; uniform rates do not count.
    bool hasKurz(int id);
    Kurz getKurz(int id);
    // The latest daily rate dated on or before the day; CZK is always 1.
    Kurz getKurz(const wxString& kod, const wxDateTime& datum);
    // Whether any daily rate of the currency is stored.
    bool hasKurz(const wxString& kod);
    // Whether a daily rate of the currency is stored for exactly that day.
    bool hasKurz(const wxString& kod, const wxDateTime& datum);
    bool hasJednotnyKurz(int rok, const wxString& kod);
    // The uniform rate of the currency for the year; 1.0 when none is stored.
    double getJednotnyKurz(const wxString& kod, int rok);

    // ---- trip log -----------------------------------------------------------
    // Names and plates are compared exactly, case included, and travel as bound parameters.
    // The vehicle and trip writers post CHANGE_JIZDY (after a failed write too); drivers post
    // nothing. Trips belong to the year in which they end.
    kwRidicArray ridicy();
    bool hasRidic(int id);
    bool hasRidic(const wxString& jmeno);
    // The empty Ridic (id -1) when there is none.
    Ridic getRidic(int id);
    Ridic getRidic(const wxString& jmeno);
    // Empty for an unknown id.
    wxString jmenoRidic(int id);
    // Writes nothing when the id is taken.
    bool addRidic(const Ridic& ridic);

    kwPhmArray phm();
    // Whether a price of the fuel is stored for the day.
    bool hasCenaPhm(int phm, const wxDateTime& datum);
    // The fuel's price stored for the day; 0 when there is none. A price of another day
    // is never taken, so the compensation of a trip is not computed from another year's.
    double cenaPhm(int phm, const wxDateTime& datum);
    // The vehicle kinds, without the row 0 that holds the rate with a trailer.
    kwDruhVozidlaArray druhvozidel();
    // Whether a per-kilometre rate of the kind is stored for the year.
    bool hasNahradaKm(int druhvozidla, int rok);
    // The per-kilometre rate of the kind (0: with a trailer) stored for the year; 0 when
    // there is none, whatever other years hold.
    double nahradaKm(int druhvozidla, int rok);

    kwVozidloArray vozidla();
    int getVozidlaCount();
    bool hasVozidlo(int id);
    bool hasVozidlo(const wxString& rz);
    // The empty Vozidlo (id -1) when there is none.
    Vozidlo getVozidlo(int id);
    // The lowest id of a vehicle with the plate; -1 when there is none.
    int getVozidloIdByRz(const wxString& rz);
    // Writes nothing when the id is taken; posts nothing.
    bool addVozidlo(const Vozidlo& vozidlo);
    bool editVozidlo(const Vozidlo& vozidlo);
    // The vehicle's trips go with it.
    bool deleteVozidlo(int id);
    // A copy of every field, the plate included; posts nothing. The new id, or -1.
    int copyVozidlo(int id);

    // The rows of the trips list of the current year, in no defined order.
    kwJizdaViewArray jizdyview();
    bool hasJizda(int id);
    // The empty Jizda (id -1) when there is none.
    Jizda getJizda(int id);
    // Writes nothing and posts nothing when the id is taken.
    bool addJizda(const Jizda& jizda);
    bool editJizda(const Jizda& jizda);
    bool deleteJizda(int id);
    // A copy of every field; the new id, or -1.
    int copyJizda(int id);
    // Stores the trip (a new one when nova) with the driver of that exact name, who is added
    // when there is none yet; both or neither. The trip's own driver id is not used.
    bool saveJizda(const Jizda& jizda, const wxString& ridic, bool nova);
    // The routes and purposes of all years, each once.
    wxArrayString cesty();
    int cestyCount();
    wxArrayString ucely();
    int ucelyCount();
    // The highest end odometer of the vehicle's trips that end in the current year or
    // earlier; 0 when there is none.
    int tachometrEnd(int vozidlo);
    // The vehicle's trips of the current year, by end time.
    kwJizdaArray jizdyByVozidlo(int vozidlo);
    // How many trips of the vehicle end in each year, by year: what goes when the vehicle goes.
    std::vector<std::pair<int, int>> jizdyVozidlaPoRocich(int vozidlo);

    // ---- VAT rates, VAT kinds and the VAT document sets ----------------------
    // Rates belong to a calendar year; a year without rows (after the last seeded year)
    // takes those of the latest earlier year that has some. Rate id 0 is the 0 % rate of
    // every year. Year -1 stands for the current year.
    // The current year's rates, highest first, then the 0 % rate; empty when no year up to
    // the current one has rates.
    kwDphSazbaArray dphsazby();
    bool hasDphSazba(int id);
    // 0 for 0 %; a rate the current year lacks throws the wrapper's "Invalid scalar query".
    int getDphSazbaId(int sazba);
    // A year without a basic rate throws the wrapper's "Invalid scalar query".
    int zakladniSazba(int rok);
    // The basic rate's row of the current year; the empty DphSazba (id -1) when the year has
    // none.
    DphSazba zakladniDphSazba();
    // The highest and the lowest reduced rate: equal when the year has one, 0 when none.
    int prvniSnizenaSazba(int rok);
    int druhaSnizenaSazba(int rok);

    // VAT kinds; the texts the user types travel as bound parameters.
    kwDphDruhArray dphdruhy();
    kwDphDruhArray dphdruhyNabizenePrijem();
    kwDphDruhArray dphdruhyNabizeneVydaj();
    // The default DphDruh (id -1) when there is none.
    DphDruh getDphDruh(int id);
    bool hasDphDruh(int id);
    bool hasDphDruh(const wxString& zkratka);
    // The first kind with the abbreviation; none throws the wrapper's "Invalid scalar query".
    int getDphDruhIdByZkratka(const wxString& zkratka);
    // Whether some kind with the abbreviation is valid on the day, both ends inclusive.
    bool isDphDruhValidForDatum(const wxString& zkratka, const wxDateTime& datum);
    // Distinct values for the kinds' filter, in text order: the subject-of-supply codes
    // that read as a number other than 0, the return-line texts, and the control-statement
    // sections with "Nepoužito" first for kinds without one.
    wxArrayString getDphDruhKpp();
    wxArrayString getDphDruhRadky();
    wxArrayString getDphDruhKh();
    // The kinds whose radky is exactly the key ("43" finds none); the list form appends the
    // kinds of each key in key order.
    wxArrayInt getDphDruhIdByRadek(const wxString& radek);
    wxArrayInt getDphDruhIdByRadek(const wxArrayString& radky);
    // The kinds whose kh is exactly the text; shared sections are asked as "A4,A5", "B2,B3".
    wxArrayInt getDphDruhIdByKh(const wxString& kh);
    // Flips whether the document editors offer the kind; posts no change code. False when
    // the write failed; an unknown id changes nothing.
    bool nabizetDphDruh(int id);
    // Tax paid by the customer: the kind's radky holds "25".
    bool dphPlatiZakaznik(int dphdruhid);
    // Tax the firm declares itself on a supply it receives (reverse charge, acquisitions from
    // other member states, imports): the return takes it as output tax although the kind
    // belongs to expense documents (plneni 0, vydaj 1). The supplier is never paid it.
    bool dphPriznavaPrijemce(int dphdruhid);
    // What the partner is owed on a document of this total (the lines' totals, VAT included)
    // whose lines carry this VAT: the total, less that VAT where the firm declares it itself.
    // Every amount to pay, paid state, payment, rounding and debt follows it.
    double kUhrade(double celkem, double dph, int dphdruhid);
    // The same for a stored document, with the VAT of its stored lines.
    double kUhrade(const Faktura& faktura);
    double kUhrade(const ZavPoh& zavpoh);
    // kUhrade as an SQL expression over the document row of the alias, for the model's reads
    // of many documents; column is the lines' column that names the document (fakturaid or
    // zavpohid).
    static wxString kUhradeSql(const char* alias, const char* column);
    // The kind's reduced-deduction flag; an unknown kind throws.
    bool kracenyDphDruh(int dphdruhid);

    // The documents of a VAT period, both days inclusive: issued invoices and receivables
    // by their duzp, received invoices and liabilities by their dppd; an invalid day selects
    // nothing. withDic leaves out documents whose partner has no DIČ.
    // The kind's invoices, then its receivables and liabilities, each with base and tax in
    // CZK per rate of its year (highest first, then 0 %); celkem stays as stored.
    kwDphDokladArray dokladyForDph(int dphdruhid, const wxDateTime& from, const wxDateTime& to,
                                   bool withDic);
    kwDphDokladArray dokladyForDph(const wxArrayInt& dphdruhy, const wxDateTime& from,
                                   const wxDateTime& to, bool withDic);
    // Any VAT payer's document in the period, of any kind.
    bool someDokladForDph(const wxDateTime& from, const wxDateTime& to);
    bool someDokladForDph(int dphdruhid, const wxDateTime& from, const wxDateTime& to,
                          bool withDic);
    bool someDokladForDph(const wxArrayInt& dphdruhy, const wxDateTime& from, const wxDateTime& to,
                          bool withDic);
    // Something for the EC sales list: a document of return line 20, 21 or 31 whose partner
    // has a DIČ.
    bool someDokladForDphSh(const wxDateTime& from, const wxDateTime& to);
    // A document of the period whose kind has a control-statement section; one of section A1.
    bool someDokladForDphKh(const wxDateTime& from, const wxDateTime& to);
    bool someDokladForDphKhA1(const wxDateTime& from, const wxDateTime& to);
    // The same rates in the same order; flags and amounts are not compared.
    static bool isDphSazbySameForDoklad(const kwDphForDokladArray& first,
                                        const kwDphForDokladArray& second);

    // ---- invoices ----
    // The writers answer whether they wrote; texts travel as bound parameters. A cash register,
    // bank account or VAT kind that does not exist is stored as NULL and reads back as 0. A
    // document in a foreign currency whose rate is not positive is refused.
    // Nothing when the id is taken. A payment method or pre-posting that does not exist is
    // replaced by an existing one, so that a new invoice's first row can always be written.
    // Posts the invoice's code when notify is true, after a failed insert too.
    bool addFaktura(const Faktura& faktura, bool notify);
    // Nothing and no code when there is no such invoice; otherwise posts the invoice's code,
    // after a failed update too.
    bool editFaktura(const Faktura& faktura);
    // The empty Faktura when there is none.
    Faktura getFaktura(int id);
    // The invoice with the journal entries that paid it and its stock movements, all or
    // nothing; its lines and payment rows go with it, and the stock of the moved items is
    // recomputed. Posts CHANGE_BANKA, CHANGE_POKLADNA, CHANGE_ZASOBY and, when notify is true,
    // the invoice's code. False when there is no such invoice or the delete failed.
    bool deleteFaktura(int id, bool notify);
    // Deletes the journal entries that paid the invoice, their payment rows with them; posts
    // CHANGE_BANKA, then CHANGE_POKLADNA. True when the invoice had a payment.
    bool deleteUhradaByFakturaId(int id);
    // Recomputes the stock of every item the invoice moved, after deleting those movements
    // when remove is true; posts CHANGE_ZASOBY. True when the invoice had a movement.
    bool deletePohybyzasobByFakturaId(int id, bool remove);
    // An unknown id throws the wrapper's "Invalid scalar query".
    bool isFakturaVydana(int id);
    // The current year's issued and received invoices by number; a NULL vydana is in neither.
    kwFakturaArray vystavene();
    kwFakturaArray prijate();
    // List rows of the current year with the amount paid, in no defined order; an invoice
    // whose partner does not exist is left out.
    kwFakturaViewArray vystaveneview();
    kwFakturaViewArray prijateview();
    // The sum of the invoice's payment rows, in its currency; 0 without payments.
    double uhrazenoByFakturaId(int id);
    // A copy numbered with the next number of its series (FV, ZFV, FP, ZFP), which it does not
    // advance, dated with the application date, with copies of the lines but no payments and
    // no stock movements; the copy and its lines are written whole or not at all. Posts the
    // copy's code; the new id, or -1.
    int copyFaktura(int id);
    // Base and VAT of the lines per VAT-rate row, highest rate first, unrounded; multiplied by
    // the invoice's rate when convert is true.
    kwFaDphSazbaArray dphFakturaSouhrn(int id, bool convert);
    // Empty when there is no such invoice.
    wxString getFakturaCisloById(int id);
    // Today when there is no such invoice.
    wxDateTime getFakturaVystaveni(int id);

    // ---- document lines ----
    // A line belongs to an invoice (fakturaid) or to a receivable/liability (zavpohid); an owner
    // or stock item that does not exist is stored as NULL and reads back as 0. The writers answer
    // whether they wrote; no line operation posts a change code.
    // Nothing when the id is taken.
    bool addFaPolozka(const FaPolozka& polozka);
    bool hasFaPolozka(int id);
    // Nothing when there is no such line.
    bool editFaPolozka(const FaPolozka& polozka);
    // The empty FaPolozka when there is none.
    FaPolozka getFaPolozka(int id);
    // A stock line of an invoice takes the invoice's movement of its item along (unless
    // another line of the item remains) and revalues the item, posting CHANGE_ZASOBY; all or
    // nothing.
    bool deleteFaPolozka(int id);
    // In table order.
    kwFaPolozkaArray fapolozkyByFakturaId(int id);
    kwFaPolozkaArray fapolozkyByZavpohId(int id);
    // The plain sum of the lines' VAT, the rounding line included; 0 without lines.
    double dphFaktury(int id);
    double dphZavPoh(int id);
    // Only the lines go; their stock movements stay.
    bool deleteFaPolozkyByFakturaId(int id);
    bool deleteFaPolozkyByZavpohId(int id);
    // The VAT contained in an amount that includes VAT at sazba percent. For a VAT date up to
    // 31 March 2019 the law took the share sazba / (100 + sazba) rounded to four places, from
    // 1 April 2019 the exact share. An invalid date counts as the present law.
    static double dphZCastky(double castka, int sazba, const wxDateTime& datumDph);
    // Sets a VAT payer's line's VAT and total from its quantity, unit price and bezdph.
    static void spoctiPolozku(FaPolozka& polozka, int sazba, const wxDateTime& datumDph);

    // ---- invoice types and payment methods ----
    // Types in id order: the n-th, or the empty FaTyp; the names in the same order.
    FaTyp itemFaTyp(unsigned long n);
    wxArrayString getFaTypyAsStrings();
    kwFaUhradaArray fauhrady();
    // Nothing when the id is taken; a name that exists is not refused here.
    bool addFaUhrada(const FaUhrada& uhrada);
    bool hasFaUhrada(int id);
    // Exact, case-sensitive.
    bool hasFaUhrada(const wxString& uhrada);
    // The empty FaUhrada when there is none.
    FaUhrada getFaUhrada(int id);
    // The method with the highest id; the empty FaUhrada when there is none.
    FaUhrada getLastFaUhrada();
    // The three throw the wrapper's "Invalid scalar query" when no method answers.
    int getFaUhradaByPopis(const wxString& uhrada);
    bool faUhradaPokladnou(int id);
    int firstFaUhrada();
    // Named by an invoice or a receivable/liability.
    bool isFauhradaUsed(int id);
    // Refuses a method in use and the last one, telling the user why; true when it deleted.
    bool deleteFauhrada(int id);

    // ---- receivables and liabilities ----
    // One table holds both: zavazek 1 is a liability, any other flag a receivable. The writers
    // answer whether they wrote and post CHANGE_ZAVAZKY or CHANGE_POHLEDAVKY, after a failed
    // write too; texts travel as bound parameters. A cash register, bank account or VAT kind
    // that does not exist is stored as NULL and reads back as 0. A document in a foreign
    // currency whose rate is not positive is refused.
    // Nothing when the id is taken. A payment method or pre-posting that does not exist is
    // replaced by an existing one, so that a new document's first row can always be written.
    // Posts only when notify is true.
    bool addZavPoh(const ZavPoh& zavpoh, bool notify);
    // Nothing and no code when there is no such document.
    bool editZavPoh(const ZavPoh& zavpoh);
    // The empty ZavPoh when there is none.
    ZavPoh getZavPoh(int id);
    // The document with the journal entries that paid it, all or nothing; its lines and
    // payment rows go with it. Posts CHANGE_BANKA, CHANGE_POKLADNA and, when notify is true,
    // the document's code. False when there is no such document or the delete failed.
    bool deleteZavPoh(int id, bool notify);
    // The current year's liabilities and receivables by number.
    kwZavPohArray zavazky();
    kwZavPohArray pohledavky();
    // List rows of the current year with the partner's name and the amount paid, in no
    // defined order; a document whose partner does not exist is left out.
    kwZavPohViewArray zavazkyview();
    kwZavPohViewArray pohledavkyview();
    // A copy numbered with the next number of series ZA or PO, which it does not advance,
    // dated with the application date and due after the default term, with copies of the
    // lines; written whole or not at all. Posts the copy's code; the new id, or -1.
    int copyZavPoh(int id);
    // Base and VAT of the lines per VAT-rate row, highest rate first, unrounded; multiplied by
    // the document's rate when convert is true.
    kwFaDphSazbaArray dphZavPohSouhrn(int id, bool convert);

    // ---- document editors ----
    // An editor of an invoice or a receivable/liability writes on live data inside one
    // savepoint from its opening to OK or Cancel, so that the file holds the document whole or
    // not at all, whenever the program ends. One editor at a time; false when one is open
    // already or the savepoint could not be set.
    bool beginDoklad();
    bool isDokladOpen() const;
    // Undoes everything written since beginDoklad and posts once more each change code posted
    // meanwhile, so that the pages read the file as it is again.
    void rollbackDoklad();
    // OK of the editors, each one call: the counterparty (kontakt id 0 none, an existing
    // contact's id, or -1 for the contact of kontakt's name, which is created with adresa when
    // the address book has none), the document row, the payments when smazatUhrady (their
    // journal entries go with them), for an invoice the stock movements of its lines moved to
    // datumPohybu, and the advance of the series rada (none when empty). Then the editor's
    // savepoint is released and the file keeps it all. False when a step failed: nothing of
    // OK remains and the editor's writes stay pending.
    bool storeFaktura(Faktura faktura, const Kontakt& kontakt, const Adresa& adresa,
                      bool smazatUhrady, const wxDateTime& datumPohybu, const wxString& rada);
    bool storeZavPoh(ZavPoh zavpoh, const Kontakt& kontakt, const Adresa& adresa, bool smazatUhrady,
                     const wxString& rada);
    // OK of the line dialog: the line's stock movement when pohyb is valid (added when its id
    // is free, else changed), the line (likewise) and the advance of the series rada that a
    // new movement took its number from (none when empty); all or nothing.
    bool storeFaPolozka(const FaPolozka& polozka, const Pohybzasob& pohyb, const wxString& rada);

    // ---- payments, paid state, balances ----
    // A payment row ties one journal entry to the invoice or the receivable/liability it pays;
    // its amount is in the document's currency. A document is paid when its payments of any
    // year fall short of what it owes (kUhrade) by half a haléř at most, so owing 0 needs none.
    static bool isUhrazeno(double kUhrade, double uhrazeno);
    // What is left to pay: 0 for a paid or overpaid document.
    static double zbyvaUhradit(double kUhrade, double uhrazeno);
    // What a document asks of its partner as its payments stand: what it owes, or its whole
    // total once the payments reached that total (a payment that included the VAT the firm
    // declares itself settles the document too).
    static double pozadovano(double celkem, double kUhrade, double uhrazeno);
    // What is left to pay as the lists show it: what the document asks less its payments, 0
    // once they reach it within half a haléř, negative when overpaid.
    static double nedoplatek(double celkem, double kUhrade, double uhrazeno);
    bool hasUhrada(int id);
    // Nothing and no code when the id is taken or the payment does not name exactly one
    // existing document; otherwise posts the document's code, after a failed insert too.
    bool addUhrada(const Uhrada& uhrada);
    // A payment as the payment dialog writes it, all of it or nothing: each entry (a single
    // one, or the base and the VAT of a split payment) is stored under the journal's next
    // free id and the series' next number, followed by its payment row under the next free
    // id, and the series is advanced once per entry. The ids and numbers the records carry
    // are not used. Each entry posts its register's or account's code, each payment its
    // document's code.
    bool addUhradaDenik(const kwDenikArray& deniky, const kwUhradaArray& uhrady,
                        const wxString& rada);
    // The sum of the document's payment rows; 0 without payments.
    double uhrazenoByZavpohId(int zavpohId);
    // What is left to pay on the document (what it owes, less its payments); 0 when there
    // is no such document.
    double zbyvaUhraditFaktura(int fakturaId);
    double zbyvaUhraditZavpoh(int zavpohId);
    // False when there is no such document.
    bool isFakturaUhrazena(int fakturaId);
    bool isZavpohUhrazena(int zavpohId);
    // Not paid and due before the application date.
    bool isFakturaPosplatnosti(int fakturaId);
    bool isZavpohPosplatnosti(int zavpohId);
    bool someUhradaForFaktura(int fakturaId);
    bool someUhradaForZavpoh(int zavpohId);
    // The journal entries that paid the document, in no defined order.
    kwDenikArray denikUhradForFaktura(int fakturaId);
    kwDenikArray denikUhradForZavpoh(int zavpohId);
    // Deletes the journal entries that paid the document, their payment rows with them; posts
    // CHANGE_BANKA, then CHANGE_POKLADNA. True when the document had a payment and it is gone.
    bool deleteUhradaByZavpohId(int zavpohId);

    // What the documents of rok and earlier years still owe at its end, in CZK: issued
    // invoices and receivables, or received invoices and liabilities. Only payments of period
    // years up to rok count. A foreign amount is valued at the uniform rate of rok, or of the year
    // before when rok is today's year; at 1 when that rate is missing.
    double getPohledavkyStav(int rok);
    double getZavazkyStav(int rok);
    // A foreign-currency document of rok or earlier is unpaid at the end of rok.
    bool hasPohledavkyDluhyCizi(int rok);
    // Every foreign-currency document of rok or earlier that is not settled to half a haléř
    // at the end of rok (overpaid ones included) has the uniform rate that values it.
    bool hasJednotneKurzyForPohledavkyDluhy(int rok);
    // The uniform rates those documents lack, each currency once, in the order the
    // documents are found.
    std::vector<ChybejiciKurz> chybejiciJednotneKurzy(int rok);
    // Some document of any year is unpaid.
    bool someNeuhrazenaFakturaOrZavpoh();
    // The unpaid documents of the current year and earlier ones, both kinds of each table,
    // in no defined order; the partner is the contact's jmeno for invoices and its nazev for
    // receivables/liabilities, and a document whose partner does not exist is left out.
    kwFakturaViewArray neuhrazeneFakturyView();
    kwZavPohViewArray neuhrazeneZavpohyView();

    // ---- firm, periods, per-year settings, SMTP ---------------------------
    Firma firma() const;
    bool isFirmaPlatce();
    bool isFirmaPausal();
    wxString firmaLogo() const;
    wxString firmaRazitko() const;
    int currentRok() const;
    Smtp smtp() const;

    bool hasObdobi(int rok);
    bool hasObdobiGreaterThan(int rok);
    int getObdobiCount();
    wxArrayString getObdobiAsStrings(int rok);
    int maxRok();
    bool hasSettings(int rok);
    int getSplatnost(int rok);

    bool setFirma(const Firma& firma);
    bool addObdobi(const Obdobi& obdobi);
    // Deletes a year with its documents; the last year cannot be deleted.
    bool deleteObdobi(int rok);
    bool setCurrentRok(int rok);
    bool addSettings(const Settings& settings);
    bool editSettings(const Settings& settings);
    // Stores the SMTP row without its password, which stays in memory; false when the
    // row could not be written. The secret store is not touched, so typing a server
    // name leaves no entry per keystroke in the keyring.
    bool setSmtp(const Smtp& smtp);
    // Puts the current SMTP password into the secret store under the current firm,
    // server and user (once per value). False when there is no password or no store
    // took it: the password then lives in memory only, until the program ends.
    bool storeSmtpPassword();
    // True when the secret store holds the current password under the current key.
    bool smtpPasswordKept() const;
    // A password typed when sending, for the stored server and user: into memory and,
    // when one answers, the secret store. The file's row is not touched.
    void keepSmtpPassword(const wxString& password);
    // The store of secrets for every firm file opened from now on; null = none.
    static void setSecretStore(kwSecretStore* store);
    static kwSecretStore* secretStore();
    bool setSmtpSender(const wxString& sender);

    // ---- taxpayer, sent-mail log, saved filings --------------------------------
    // None of these posts a change code. Texts travel as bound parameters.
    Priznani priznani() const;
    // Replaces the cache and stores the single row (created on the first store); a failed
    // store leaves the cache as it was. With no open database only the cache changes.
    bool setPriznani(const Priznani& row);

    // The mails sent in today's calendar year, in table order.
    kwOdeslanyArray odeslane();
    bool hasOdeslany(int id);
    // Writes nothing when the id is taken.
    bool addOdeslany(const Odeslany& odeslany);

    kwUlozeneArray ulozene();
    bool hasUlozene(int id);
    // The empty Ulozene (id -1) when there is none.
    Ulozene getUlozene(int id);
    // A saved filing is found again by its kind, form letter, kind of period and the
    // period's first and last day (calendar days only).
    bool hasUlozene(int typ, const wxString& forma, int obdobi, const wxDateTime& od,
                    const wxDateTime& to);
    // The first filing with the key; -1 when there is none.
    int getUlozeneId(int typ, const wxString& forma, int obdobi, const wxDateTime& od,
                     const wxDateTime& to);
    int getUlozeneCount();
    bool someUlozeneDphShv();
    kwUlozeneArray ulozeneDphShv();
    // With radneOpravne only the regular and corrective VAT returns ("B", "O") of the year,
    // the ones a supplementary return can amend; otherwise every VAT return of the year.
    bool someUlozeneDphDp3(int rok, bool radneOpravne);
    kwUlozeneArray ulozeneDphDp3(int rok, bool radneOpravne);
    // The path of the filing's file; empty for an unknown id.
    wxString ulozeneXml(int id);
    // Writes nothing when the id is taken; the period days must be valid dates.
    bool addUlozene(const Ulozene& ulozene);
    bool editUlozene(const Ulozene& ulozene);
    // Deletes the row, then its file when that lies in the folder of saved filings; a file
    // elsewhere is left alone and the user is told. False when there was no such row or it
    // could not be deleted.
    bool deleteUlozene(int id);
    // Whether the file lies in the folder of saved filings or below it: only such a file is
    // deleted or replaced because a row names it.
    static bool isInXmlFolder(const wxString& path);

    // ---- assets -------------------------------------------------------------
    // The depreciation groups are the schema's seed rows; nothing writes them.
    kwOdpiskupinaArray odpiskupiny();
    bool hasOdpiskupina(int id);
    // The empty Odpiskupina (id -1) when there is none.
    Odpiskupina getOdpiskupina(int id);
    // The assets acquired in or before the current year, retired ones included, in text
    // order of the inventory number.
    kwMajetekArray majetek();
    // The same assets as list rows with their residual values, in table order.
    kwMajetekViewArray majetekview();
    bool hasMajetek(int id);
    // The empty Majetek (id -1) when there is none.
    Majetek getMajetek(int id);
    // The price less the depreciation up to and including the current year; 0 for an asset
    // without depreciation (methods 0 and 3) and for an unknown id.
    double getZustatkovaCenaMajetku(int id);
    // Runs the depreciation, then values the unretired straight-line and accelerated assets
    // acquired on or before the day, long-term tangible ones (hmotny) or all others: their
    // prices less their depreciation of the years before the day's year (on 31 December that
    // year's own depreciation counts as well).
    double getMajetekStav(const wxDateTime& datum, bool hmotny);
    bool hasOdpis(int id);
    // The asset's depreciation in all years up to and including rok.
    double getOdpisy(int majetekid, int rok);
    // The asset's yearly rows up to and including rok (-1: the current year), oldest first.
    kwOdpisArray odpisyMajetku(int majetekid, int rok);
    // The asset writers post CHANGE_MAJETEK, after a failed write too; an add with a taken
    // id and an edit of a missing asset change nothing and post nothing.
    bool addMajetek(const Majetek& majetek);
    bool editMajetek(const Majetek& majetek);
    // The asset's depreciation rows go with it.
    bool deleteMajetek(int id);
    // A copy under series "MA"'s next number, which it does not advance; the depreciation
    // rows are not copied. The new id, or -1.
    int copyMajetek(int id);
    bool addOdpis(const Odpis& odpis);
    // Adds every missing yearly row, due by today's year, of the straight-line and
    // accelerated assets; stored rows are never changed. The rows of one run stand or fall
    // together.
    bool calculateOdpisy();
    // Whole crowns, rounded down.
    static double calculateRovnomernyOdpis(double cena, double sazba);
    // The accelerated amount of a year after the first: twice what is left after the
    // depreciation up to and including rok, over the coefficient less the years since
    // acquisition; whole crowns, rounded down.
    double calculateZrychlenyOdpis(double cena, double koeficient, int rok, int majetekid,
                                   int rokPorizeni);
    static wxString majetekTypAsString(int typ);
    static wxString majetekOdpisAsString(int odpis);

    // ---- stock --------------------------------------------------------------
    // Warehouses and stock items. A name travels as a bound parameter; the writers answer
    // whether they wrote. The quantity and value of an item (pocet, celkem) are a cache of its
    // movements that only the recompute below writes.
    kwSkladArray sklady();
    // The default Sklad (id -1) when there is none.
    Sklad firstSklad();
    Sklad getSklad(int id);
    bool hasSklad(int id);
    bool hasSklad(const wxString& nazev);
    // Empty when there is no such warehouse.
    wxString getSkladNazevById(int id);
    int getSkladyCount();
    // True when a stock item lies in the warehouse.
    bool isSkladUsed(int id);
    // Writes nothing when the id is taken; posts nothing.
    bool addSklad(const Sklad& sklad);
    // The warehouse's items keep their own valuation method. Posts CHANGE_ZASOBY.
    bool editSklad(const Sklad& sklad);
    // Refuses, telling the user through a model message, a warehouse that holds items or
    // that a stocktaking names.
    bool deleteSklad(int id);

    // Ordered by card number.
    kwZasobaArray zasoby();
    kwZasobaArray zasobyBySkladId(int skladid);
    kwZasobaViewArray zasobyview();
    // The default Zasoba (id -1) when there is none.
    Zasoba getZasoba(int id);
    bool hasZasoba(int id);
    int getZasobyCount();
    int getZasobyCountBySkladId(int skladid);
    // The invoice lines that name the item; deleting the item leaves them without it.
    int getFaPolozkyCountByZasobaId(int zasobaid);
    // Writes nothing when the id is taken. Posts CHANGE_ZASOBY, as do the writers below.
    bool addZasoba(const Zasoba& zasoba);
    // Leaves pocet and celkem alone, but revalues the item when its valuation method changed.
    bool editZasoba(const Zasoba& zasoba);
    // The item's movements and stocktaking lines go with it; invoice lines lose the link.
    bool deleteZasoba(int id);
    // A copy with no stock and the next "ZB" number, which it does not advance; its id or -1.
    int copyZasoba(int id);

    // Stock movements. pocet is positive for receipts and issues alike; prijemka gives the
    // direction. A reference to an invoice or stocktaking that does not exist is stored as
    // NULL and reads back as 0. Each writer revalues the items it touched, all in one change,
    // and posts CHANGE_ZASOBY unless it says otherwise.

    // Every movement of the item in every year, by date and time.
    kwPohybzasobArray pohybyzasobByZasobaId(int zasobaid);
    bool hasPohybzasob(int id);
    // The default Pohybzasob (id -1) when there is none, as from the two look-ups below.
    Pohybzasob getPohybzasob(int id);
    Pohybzasob getPohybzasobByInventura(int zasobaid, int inventuraid);
    Pohybzasob getPohybzasobByFaktura(int zasobaid, int fakturaid);
    // Writes nothing and posts nothing when the id is taken.
    bool addPohybzasob(const Pohybzasob& pohyb);
    // Moving a movement to another item revalues both items.
    bool editPohybzasob(const Pohybzasob& pohyb);
    // For a movement that does not exist every item is revalued.
    bool deletePohybzasob(int id);
    // Redates the item's movements of the invoice and revalues the item; posts nothing.
    bool editPohybzasobDatum(int zasobaid, int fakturaid, const wxDateTime& datum);
    bool hasInventura(int id);

    // Values movements by first in, first out, or else by weighted average, in date order.
    static void getZasobaStav(bool fifo, kwPohybzasobArray pohyby, double* pocet, double* celkem);
    // Quantity and value of the item from its movements dated strictly before the moment, by
    // the item's own method. Like stavZasobyToDate it counts from the latest opening movement
    // before the moment, so earlier years are not counted twice.
    void getZasobaStav(int zasobaid, const wxDateTime& datum, double* pocet, double* celkem);
    // Receipts less issues strictly before the moment: may be negative.
    double stavZasobyToDate(int zasobaid, const wxDateTime& datum);
    // The value of all stock strictly before the moment.
    double getZasobyStav(const wxDateTime& datum);
    // Unit price of the item's latest receipt; 0 without receipts.
    double zasobaNakupniCena(int zasobaid);
    // Recomputes the stored state of one item, or of every item for an id that names none
    // (-1), year by year up to the current year, creating or refreshing each year's opening
    // movements. Either everything is refreshed or nothing changes; posts nothing.
    bool updateStavZasob(int zasobaid);
    bool setZasobaStav(int zasobaid, double pocet, double celkem);
    bool changeZasobaOcenovani(int zasobaid, int ocenovani);

    // ---- stocktakings -------------------------------------------------------
    // The stocktakings of the current year; look-ups by id see every year.
    kwInventuraArray inventury();
    // The default Inventura (id -1) when there is none.
    Inventura getInventura(int id);
    wxString getInventuraCisloById(int id);
    // Writes nothing when the id is taken; posts nothing, like the three writers below.
    bool addInventura(const Inventura& inventura);
    bool editInventura(const Inventura& inventura);
    // Deletes the stocktaking with its lines and adjustment movements and revalues the items
    // concerned; posts CHANGE_ZASOBY twice.
    bool deleteInventura(int id);
    // Deletes the adjustment movements and revalues their items; true when there were any and
    // they went. Posts CHANGE_ZASOBY.
    bool deletePohybyzasobByInventuraId(int id);
    // The day of the current year's latest stocktaking of the warehouse, or of one that
    // counted the item; 1 January of the current year without one. Stock dated before that
    // day is no longer changed.
    wxDateTime getInventuraLastDateForSklad(int skladid);
    wxDateTime getInventuraLastDateForZasoba(int zasobaid);
    kwIvPolozkaArray ivpolozkyByInventuraId(int id);
    bool hasIvPolozka(int id);
    // A line is written only when its stocktaking and item exist.
    bool addIvPolozka(const IvPolozka& polozka);
    bool editIvPolozka(const IvPolozka& polozka);
    // Stores a stocktaking with its lines and books each line's difference (counted less
    // recorded) as the item's adjustment movement at the stocktaking's moment: a surplus enters
    // at the item's average unit value there, a shortage leaves by the item's valuation. A new
    // one (nova) is inserted with new lines and advances series "IV"; a stored one keeps its
    // moment and warehouse, and its lines (by id) and their movements are rewritten. All or
    // nothing; false when anything could not be written.
    bool saveInventura(const Inventura& inventura, const kwIvPolozkaArray& polozky, bool nova);

private:
    bool modelActive() const;
    wxString databasePath() const;
    // Opens the file and takes its exclusive lock; refuses a folder or file it
    // cannot write and a lock another program holds.
    bool openFile(const wxString& path, int flags, const char* caller);
    // The file is sound and has the firm table with its row.
    bool checkFirmFile(const wxString& path);
    // Closes the connection and keeps the reason for openError; always false.
    bool refuseOpen(const wxString& reason);
    // Remembers a failed statement that shows the file cannot be written.
    void noteFailure(int code);

    // The upgrade ladder, then every table check with one report: the text for the
    // user, empty when no table needed a repair.
    void upgradeSchema();
    wxString runTableChecks();
    // One step of the ladder: its work and the new version stand or fall together.
    bool upgradeStep(const char* verze, const std::function<bool()>& work);
    bool createIfMissing(const wxString& table, const char** definition);
    bool recreateIfPresent(const wxString& table, const char** definition);
    // Adds the column when the table exists without it, then runs the backfills.
    bool addColumn(const wxString& table, const wxString& column, const wxString& declaration,
                   std::initializer_list<const char*> backfills = {});
    bool upgradeBankAccounts();

    void fillFirma();
    void fillSmtp();
    // Moves a password left in the smtp table by an older version into the secret
    // store, and clears it from the file only once the store holds it.
    void moveSmtpPasswordToStore(const wxString& password);
    wxString smtpSecretFirma() const;
    void fillPriznani();

    int countRows(const wxString& table);
    // Runs a statement like tryExecuteUpdate and answers how many rows it
    // changed, or -1 when it failed.
    int executeChanges(const wxString& sql);
    // True when some row of the table meets one of the conditions: one scan
    // decides whether the repairs, a scan each, need to run at all.
    bool anyRowWhere(const wxString& table, const wxArrayString& conditions);
    // A finding of a check that the user must look at himself (nothing was
    // changed); it is listed after the repaired tables in the repair message.
    void addCheckNote(const wxString& note);
    // The stored total of each document of faktura or zavpoh by id (NULL as 0), as the
    // open's checks last read them: read again only when a row has changed since.
    const kwIdValues& checkedTotals(const char* document);
    // Keeps the totals the document's check read while judging its rows.
    void keepCheckedTotals(const char* document, kwIdValues totals);
    // Rebuilds a table from its definition keeping every row: the copy, drop
    // and re-create stand or fall together. nullFixes run before the copy so
    // that rows the new NOT NULL columns would refuse are kept.
    bool rebuildTable(const wxString& table, const char** definition, const wxString& columnDefs,
                      std::initializer_list<const char*> nullFixes);
    // Adds each listed column that the table lacks, in list order; a column and
    // its backfill stand or fall together. Answers whether any was added and
    // sets rebuild when one of them asks for it.
    bool addMissingColumns(const wxArrayString& columns, const AddedColumn* added, size_t count,
                           bool& rebuild);
    template <size_t N>
    bool addMissingColumns(const wxArrayString& columns, const AddedColumn (&added)[N],
                           bool& rebuild) {
        return addMissingColumns(columns, added, N, rebuild);
    }
    bool addMissingColumns(const wxArrayString& columns, std::initializer_list<AddedColumn> added,
                           bool& rebuild) {
        return addMissingColumns(columns, added.begin(), added.size(), rebuild);
    }
    // Drops the table and creates it again with its seed rows.
    bool recreateTable(const wxString& table, const char** definition);
    // Before each change of the open's checks that drops, makes anew or rewrites a table:
    // until the copy aside is made, it stops the checks, which undo their work and run again
    // once the copy is there.
    void needCopyAside();
    // Copies the whole file beside it under a dated name, for the checks of this open.
    bool makeCopyAside();
    // checkDb's work in one savepoint; the message for the user when it is done, which says
    // where the copy is when checkDb has just made one.
    bool runChecks(bool copied);
    // Drops every trigger of the file and answers their names.
    wxArrayString dropForeignTriggers();
    // Whether the file's version row names a version newer than the program's schema,
    // which it then holds.
    bool newerSchema(wxString& verze);
    // Moves aside a journal beside the firm file that SQLite would replay into it though it
    // belongs to another database; false (the open refused) when one cannot be moved.
    bool setAsideForeignJournals(const wxString& path);
    // Posts what the open has to tell besides the repairs, if anything.
    void postOpenNotes();

    // ---- invoices and their lines ----
    // Ids that a new document's placeholder row can name whatever the user has deleted:
    // payment method 1 when it exists, else the smallest one; -1 when there is none.
    int existingFauhradaId();
    // Pre-posting 1 when it exists and goes the asked way (receipt or expense), else the
    // smallest one that does, else the smallest of all; -1 when there is none.
    int existingPredkontaceId(bool prijem);

    // ---- document editors ----
    // The counterparty id that storeFaktura and storeZavPoh write; throws on failure.
    int storeProtistrana(const Kontakt& kontakt, const Adresa& adresa);
    // OK of an editor in a savepoint of its own: the document row (hlavicka), the deletion of
    // the document's payments (column names it in uhrada) when smazatUhrady, what follows them
    // (potom, may be empty) and the advance of the series; then releases the editor's
    // savepoint. On failure undoes OK's writes only.
    bool storeDoklad(const char* column, int id, bool smazatUhrady, const wxString& rada,
                     const std::function<void()>& hlavicka, const std::function<void()>& potom);

    // ---- receivables and liabilities, payments ----
    // The insert of addZavPoh without its change code.
    bool insertZavPoh(ZavPoh zavpoh);
    // List rows of the documents that the condition (SQL on zavpoh) selects; only the unpaid
    // ones when neuhrazene is true.
    kwZavPohViewArray zavPohView(const wxString& where, bool neuhrazene);
    // The code of the document the payment pays; 0 when it names no document or two.
    int uhradaChangeCode(const Uhrada& uhrada);
    // The insert of addUhrada without its checks and its change code.
    bool insertUhrada(const Uhrada& uhrada);
    // column is fakturaid or zavpohid.
    kwDenikArray denikUhrad(const char* column, int id);
    // Deletes the journal entries of the document's payments; how many, or -1 on failure.
    int deleteUhradyDeniky(const char* column, int id);
    // What the document owes and the sum of its payments; false when there is no such
    // document.
    bool stavDokladu(const char* table, const char* column, int id, double& kUhrade,
                     double& uhrazeno);

    // Keeps the stored pre-posting of each entry of a journal list just read, for the
    // journal-column sort; what was kept before goes unless the file is unchanged since.
    void rememberPredkontace(const kwDenikArray& rows);

    wxEvtHandler* m_parent;
    kwSqliteConnection m_db;
    // The pre-postings rememberPredkontace kept and the connection's stamp when it did.
    kwSqliteConnection::Stamp m_predkontaceStamp;
    kwIdKeys m_predkontaceById;
    Firma m_firma;
    int m_currentRok;
    Smtp m_smtp;
    // Server, user and password as last found in or given to the secret store.
    Smtp m_smtpKept;
    Priznani m_priznani;
    wxArrayString m_checkNotes;
    struct CheckedTotals {
        kwSqliteConnection::Stamp stamp; // the connection's when they were read
        kwIdValues totals;
    };
    CheckedTotals m_checkedFaktury;
    CheckedTotals m_checkedZavpoh;
    // The savepoint of the open document editor (empty when none) and the change codes
    // posted since it was set.
    wxString m_dokladSavepoint;
    std::vector<int> m_dokladChanges;
    wxString m_openError;
    bool m_writeFailed = false;
    // What the open did besides its repairs (a journal set aside), told with its message or
    // its refusal.
    wxArrayString m_openNotes;
    // The copy of the firm file this open made before its first change that drops, makes
    // anew or rewrites a table; empty while none was needed.
    wxString m_copyAside;
    // Why the checks refused the file (a repair would lose rows, the copy could not be
    // made); empty when they did not.
    wxString m_checkRefusal;
    // Inside checkDb, where needCopyAside can stop the checks.
    bool m_checking = false;

    static DbModel* m_this;

    // ---- stock --------------------------------------------------------------
    // These throw the wrapper's exception; the public writers run them in a savepoint.
    // Binds the columns datum .. inventuraid, in table order, from parameter first on.
    void bindPohybzasob(wxSQLite3Statement& st, const Pohybzasob& pohyb, int first);
    void insertPohybzasob(const Pohybzasob& pohyb);
    void storeZasobaStav(int zasobaid, double pocet, double celkem);
    // The accounting years whose movements make up the stored state: up to the current one.
    wxArrayInt stockYears();
    // Values the item year by year, each later year from its opening movement, which is
    // created or brought up to date; pocet and celkem get the last year's state, which the
    // callers store. pohyby are the item's movements of those years, ordered by year, date
    // and id.
    void recomputeZasoba(const Zasoba& zasoba, const wxArrayInt& roky,
                         const kwPohybzasobArray& pohyby, double& pocet, double& celkem);
    void recomputeZasoba(int zasobaid);
    void recomputeVsechnyZasoby();
    // getZasobaStav over movements kept elsewhere.
    static void valueMovements(bool fifo, std::vector<const Pohybzasob*> pohyby, double* pocet,
                               double* celkem);
    // The movements the item's state at the moment is valued from.
    kwPohybzasobArray pohybyZasobyBefore(int zasobaid, const wxDateTime& datum);
    // Deletes the stocktaking's adjustment movements and revalues their items; the items.
    wxArrayInt removeInventuraPohyby(int id);
    wxDateTime lastInventuraDate(const wxString& sql);
};
