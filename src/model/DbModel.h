// The program's one data-access object: the open firm database, its caches of
// the firm, SMTP and taxpayer rows, the schema checks and every query and
// writer of the firm's data. Windows reach it through DbModel::instance().
#pragma once

#include "model/AdminRecords.h"
#include "model/DocumentRecords.h"
#include "model/ModelEvents.h"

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

    // ---- journal and money ------------------------------------------------
    // BIC of the bank with this four-digit code; empty when it is not listed.
    wxString bicByKod(const wxString& kod);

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
