/*
 * Sets up each model test around its own SQLite file and lets tests read that file behind the
 * model's back. SetUp picks a fresh file name, points the settings at it, pins the clock and
 * builds the model around an event sink; TearDown closes the model, removes the dated copies and
 * the file, and unpins the clock. Each raw helper opens and closes its own connection, so it sees
 * only what has reached the file. copyAside and the report helpers build the dated copy's name and
 * the message that announces it.
 */
#include "model/ModelTest.h"

#include "kwClock.h"
#include "kwSettings.h"

void ModelTest::SetUp() {
    static int counter = 0;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The counter keeps names unique across tests. Slashes become underscores because
    // parameterized test names contain them, so "Case/0" ends up as, say, t3_Case_0.db.
    dbname = wxString::Format("t%d_%s.db", ++counter, info->name());
    dbname.Replace("/", "_");
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    kwSettings::instance()->setDbname(dbname);
    kwSettings::instance()->setDbmap({});
    wxRemoveFile(dbPath());
    // The clock is pinned to 15 June 2026, 10:30, so copyAside ends in ".2026-06-15".
    kwClock::pin(wxDateTime(15, wxDateTime::Jun, 2026, 10, 30));
    sink = std::make_unique<EventSink>();
    model = std::make_unique<DbModel>(sink.get());
    model->initModel();
    TestLog::clear();
}

void ModelTest::TearDown() {
    // The database is closed before the copies and the file are removed. The model is released
    // before the sink it was given.
    if (model) model->closeDatabase();
    removeCopies();
    model.reset();
    sink.reset();
    kwClock::unpin();
    // Resets the model kind in case the test changed it.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    wxRemoveFile(dbPath());
}

wxString ModelTest::dbPath() const { return testDataDir() + "/" + dbname; }

void ModelTest::createFirm(int rok) {
    ASSERT_TRUE(model->newDatabase()) << model->openError();
    ASSERT_TRUE(model->addObdobi(Obdobi(rok, true)));
    // What the first-run wizard writes: the firm's address 1 and the firm.
    ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO adresa (id) VALUES (1)"));
    ASSERT_TRUE(model->setFirma(
        Firma("Test", "12345679", "", "", false, false, "", "info@firma.cz", "", "", "", 1)));
    model->fillData();
    sink->clear();
    TestLog::clear();
}

void ModelTest::reopen() {
    model->closeDatabase();
    ASSERT_TRUE(model->openDatabase());
}

void ModelTest::rawExec(std::initializer_list<const char*> statements) {
    wxSQLite3Database db;
    db.Open(dbPath());
    for (const char* sql : statements)
        db.ExecuteUpdate(wxString::FromUTF8(sql));
    db.Close();
}

int ModelTest::rawInt(const wxString& sql) {
    wxSQLite3Database db;
    db.Open(dbPath());
    int value = db.ExecuteScalar(sql);
    db.Close();
    return value;
}

wxString ModelTest::rawText(const wxString& sql) {
    wxSQLite3Database db;
    db.Open(dbPath());
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    // A query with no rows gives an empty string, and rawReal below gives 0.0 in the same case.
    wxString value = rs.NextRow() ? rs.GetString(0) : wxString();
    rs.Finalize();
    db.Close();
    return value;
}

double ModelTest::rawReal(const wxString& sql) {
    wxSQLite3Database db;
    db.Open(dbPath());
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    const double value = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
    rs.Finalize();
    db.Close();
    return value;
}

bool ModelTest::rawTableExists(const wxString& table) {
    wxSQLite3Database db;
    db.Open(dbPath());
    bool exists = db.TableExists(table);
    db.Close();
    return exists;
}

wxString ModelTest::copyAside() const { return dbPath() + kwClock::today().Format(".%Y-%m-%d"); }

std::vector<wxString> ModelTest::withCopyNote(const wxString& report) const {
    wxString message = report;
    if (!message.empty()) message += "\n";
    message += wxS("Před opravou byla uložena kopie původního souboru:\n") + copyAside();
    return {message};
}

std::vector<wxString> ModelTest::reportAfterCopy(const wxString& titles) const {
    if (titles.empty()) return withCopyNote();
    return withCopyNote(wxS("Struktura databáze byla poškozená.\nByla obnovena, ale data mohou "
                            "obsahovat chyby:\n") +
                        titles);
}

void ModelTest::removeCopies() {
    wxRemoveFile(copyAside());
    // Removes "-2", "-3" and onward up to the first missing number, so a gap in the numbering
    // stops the loop.
    for (int n = 2; wxFileExists(wxString::Format("%s-%d", copyAside(), n)); ++n)
        wxRemoveFile(wxString::Format("%s-%d", copyAside(), n));
}
