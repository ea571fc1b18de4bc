// Fixture of the data-layer tests: every test gets its own firm file in the
// user data directory, a model that posts into an EventSink, and a second
// raw connection to damage or inspect the file while the model has it closed.
#pragma once

#include "support/TestSupport.h"

#include "model/DbModel.h"

#include <initializer_list>
#include <memory>

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The firm file of this test.
    wxString dbPath() const;
    // A new database with a firm and the given year as its current period,
    // opened and filled.
    void createFirm(int rok = 2026);
    // Closes the model's connection and opens the file again as at start-up.
    void reopen();

    // Statements and queries on a connection of their own; the model must
    // have the file closed.
    void rawExec(std::initializer_list<const char*> statements);
    int rawInt(const wxString& sql);
    wxString rawText(const wxString& sql);
    // The first column of the first row as a real; 0 for none or NULL.
    double rawReal(const wxString& sql);
    bool rawTableExists(const wxString& table);

    // The copy of the firm file an open makes before a repair that drops, makes anew or
    // rewrites a table: beside it, named with the day the tests' clock is pinned to.
    wxString copyAside() const;
    // The messages of an open that made its copy: the repair report, if any, followed by
    // where the copy is.
    std::vector<wxString> withCopyNote(const wxString& report = wxString()) const;
    // The same for the repair report that names these tables' titles (none: the note alone).
    std::vector<wxString> reportAfterCopy(const wxString& titles) const;
    // Removes the copies, so that the next open's copy takes the same name again.
    void removeCopies();

    std::unique_ptr<EventSink> sink;
    std::unique_ptr<DbModel> model;
    wxString dbname;
};
