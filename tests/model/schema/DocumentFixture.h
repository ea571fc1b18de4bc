// Fixture of the tests of documents, their lines and payments: a firm whose
// file is closed after set-up, so that each test writes its documents, lines,
// journal entries and payments on a raw connection (foreign keys off, as an
// old or broken program left them) and then opens the file.
#pragma once

#include "model/ModelTest.h"

#include <utility>
#include <vector>

class DocumentFixture : public ModelTest {
public:
    // Column name and SQL literal.
    using Values = std::vector<std::pair<wxString, wxString>>;

protected:
    static const wxString REPORT_HEADER;

    void SetUp() override;

    // Runs the statements on a connection of their own.
    void exec(const std::vector<wxString>& statements);
    // Every row of the query, columns joined by "|" and rows by ";" (NULL as "NULL").
    wxString rawRows(const wxString& sql);
    // The same, read from another database file.
    static wxString rawRows(const wxString& sql, const wxString& path);

    // Inserts a row of sound values, changed by `set`; columns that the table
    // lacks are left out, so that the same call fills older tables.
    void insert(const wxString& table, Values values, const Values& set);
    // An issued VAT-payer invoice in CZK of 2026: supply on 2 March, tax duty on 3 March.
    void addFaktura(int id, const wxString& cislo, const Values& set = {});
    // A VAT-payer liability (or receivable) with the dates of addFaktura.
    void addZavPoh(int id, const wxString& cislo, bool zavazek, const Values& set = {});
    // A bank entry of 2026 for the amount.
    void addDenik(int id, double castkacizi);
    // A line of `pocet` pieces at `cenamj` including VAT at rate 35 (21 %).
    void addLine(int id, const wxString& fakturaid, const wxString& zavpohid, double pocet,
                 double cenamj, const Values& set = {});
    // A payment of 2026 recorded by the journal entry.
    void addUhrada(int id, double castka, int denikid, const wxString& fakturaid,
                   const wxString& zavpohid, const Values& set = {});

    // Re-creates an empty table from its definition without the column (and
    // its foreign key); without any foreign key when `keys` is false, and
    // without the NOT NULL constraints when `notNull` is false.
    void recreateWithout(const char** definition, const wxString& column, bool keys,
                         bool notNull = true);

    // Opens the file as at start-up, closes it again and answers the repair
    // messages that the open posted. Copies made by earlier opens are removed first.
    std::vector<wxString> open();
    // The message an open posts for these lines; none when there are none.
    static std::vector<wxString> report(const wxString& lines);
};
