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

#include <wx/arrstr.h>
#include <wx/wxsqlite3.h>

#include <functional>
#include <initializer_list>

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
    // upgrades and repairs its schema.
    bool openDatabase();
    // Creates the current firm's file with the whole schema and its seed rows.
    bool newDatabase();
    void createDatabase();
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

    // Upgrades an older file and runs every table check.
    void checkDb();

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
    bool setSmtp(const Smtp& smtp);
    bool setSmtpSender(const wxString& sender);

    // ---- taxpayer -----------------------------------------------------------
    Priznani priznani() const;
    bool setPriznani(const Priznani& row);

    // ---- assets -------------------------------------------------------------
    static wxString majetekTypAsString(int typ);
    static wxString majetekOdpisAsString(int odpis);

    // ---- stock --------------------------------------------------------------
    // Recomputes the stock state of one item, or of every item for -1.
    void updateStavZasob(int zasobaid);

private:
    bool modelActive() const;
    wxString databasePath() const;
    bool openFile(const wxString& path, int flags, const char* caller);

    // The upgrade ladder, then every table check with one report.
    void upgradeSchema();
    void runTableChecks();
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

    wxEvtHandler* m_parent;
    wxSQLite3Database m_db;
    Firma m_firma;
    int m_currentRok;
    Smtp m_smtp;
    Priznani m_priznani;
    wxArrayString m_checkNotes;

    static DbModel* m_this;
};
