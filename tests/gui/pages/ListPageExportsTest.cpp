// What the ten pages write as CSV and how they look with rows: one firm with a little of
// everything, every page's export in one table of cases, and a screenshot of each page.
#include "gui/pages/ListPageFixture.h"

#include "gui/ExpectCsvSave.h"
#include "gui/ExpectMessage.h"
#include "gui/pages/BankaPage.h"
#include "gui/pages/DenikPage.h"
#include "gui/pages/JizdaPage.h"
#include "gui/pages/MajetekPage.h"
#include "gui/pages/PohledavkaPage.h"
#include "gui/pages/PokladnaPage.h"
#include "gui/pages/PrijataPage.h"
#include "gui/pages/SkladPage.h"
#include "gui/pages/VydanaPage.h"
#include "gui/pages/ZavazekPage.h"
#include "kwutils.h"
#include "support/SpreadsheetCsv.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <functional>
#include <map>
#include <set>

namespace {

// Fixture holding one small firm: cash and bank entries, an issued and a received invoice, a
// receivable, a liability, two assets, one stock item with one receipt and one trip, plus a unique
// empty folder that each test exports into and TearDown removes.
class ListPageExportsTest : public ListPageFixture {
protected:
    // Order matters: the contact exists before the two UPDATE statements, which have no WHERE and
    // so give every invoice and every receivable or liability that counterparty; the payment is
    // stored only after FP1 and its bank entry exist.
    void SetUp() override {
        ListPageFixture::SetUp();
        // CreateTempFileName makes a file with a unique name; removing it and making a folder of
        // that name gives each test its own empty folder.
        folder = wxFileName::CreateTempFileName("rodo-csv");
        wxRemoveFile(folder);
        wxMkdir(folder);

        addDenik("PP1", wxS("Tržba, hotově"), 1200.5, true, 1, -1,
                 wxDateTime(3, wxDateTime::Feb, 2026));
        // BP1's last argument, 3, is what the bank export shows in its Výpis column.
        addDenik("BP1", wxS("Úhrada \"FV1\""), 5000, true, -1, 1,
                 wxDateTime(5, wxDateTime::Mar, 2026), 3);

        const int kontakt = model->getLastId("kontakt");
        ASSERT_TRUE(model->addKontakt(
            Kontakt(kontakt, wxS("Novák"), wxS("Novák, s.r.o."), "", "", "", false, 0)));
        // True stores the issued invoice FV1 and false the received FP1; for receivables and
        // liabilities false gives PO1 and true ZA1, as the exports below show.
        addFaktura({"FV1", 1000}, true);
        const int prijata = addFaktura({"FP1", 1000}, false);
        addZavPoh({"PO1", 300}, false);
        addZavPoh({"ZA1", 200}, true);
        ASSERT_TRUE(model->tryExecuteUpdate(
            wxString::Format("UPDATE faktura SET protistranaid=%d", kontakt)));
        ASSERT_TRUE(model->tryExecuteUpdate(
            wxString::Format("UPDATE zavpoh SET protistranaid=%d", kontakt)));
        // The C++ escapes put a real tab and a real line break into FP1's description, which the
        // received-invoice export has to flatten.
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            wxS("UPDATE faktura SET popis='Oprava\tstřechy\nčást 1' WHERE id=%d"), prijata)));
        // BV2 pays 400 of FP1 through the Uhrada below, so FP1's amount to pay becomes 1000 − 400
        // = 600 while FV1 stays at 1000.
        const int denik = addDenik("BV2", wxS("Úhrada FP1"), 400, false, -1, 1,
                                   wxDateTime(9, wxDateTime::Mar, 2026), 4);
        ASSERT_TRUE(
            model->addUhrada(Uhrada(model->getLastId("uhrada"), 400, denik, prijata, -1, 2026)));

        // MA2 is stored before MA1, so the asset export's order by number, MA1 first, cannot come
        // from insertion order.
        ASSERT_TRUE(
            model->addMajetek(Majetek(model->getLastId("majetek"), "MA2", wxS("Soustruh"), "",
                                      wxDateTime(5, wxDateTime::Jan, 2025), false,
                                      wxDateTime(5, wxDateTime::Jan, 2025), 8000, 0, 0, 1)));
        // MA1 has its flag set and a second date, 1 Apr 2026, which the export shows as Vyřazen;
        // MA2 has the flag clear and shows "---".
        ASSERT_TRUE(
            model->addMajetek(Majetek(model->getLastId("majetek"), "MA1", wxS("Vrtačka"), "",
                                      wxDateTime(3, wxDateTime::Mar, 2026), true,
                                      wxDateTime(1, wxDateTime::Apr, 2026), 1500.25, 0, 0, 1)));

        ASSERT_TRUE(model->addSklad(Sklad(1, wxS("Sklad"), wxEmptyString, 0)));
        const int sroub = model->getLastId("zasoba");
        ASSERT_TRUE(model->addZasoba(Zasoba(sroub, "ZB1", wxS("Šroub"), wxS("M6, pozinkovaný"), 0,
                                            "ks", 0, 0, 1, 2.5, false, 0)));
        // 15 pieces at 2 + 2/3 each; the export's value is traced where its expected text is
        // built.
        ASSERT_TRUE(model->addPohybzasob(
            Pohybzasob(model->getLastId("pohybzasob"), wxDateTime(2, wxDateTime::Feb, 2026), "PR1",
                       15, 2.0 + 2.0 / 3.0, true, false, -1, sroub, 2026, false, -1)));

        ASSERT_TRUE(model->addRidic(Ridic(1, wxS("Jan Novák"))));
        ASSERT_TRUE(model->addVozidlo(Vozidlo(1, wxS("Octavia"), "1AB2345", 1, 6.5, false, 1)));
        // The odometer goes from 1000 to 1120, so the export shows 120 km.
        ASSERT_TRUE(model->addJizda(Jizda(model->getLastId("jizda"),
                                          wxDateTime(3, wxDateTime::Mar, 2026, 8),
                                          wxDateTime(3, wxDateTime::Mar, 2026, 17), 1000, 1120,
                                          wxS("Brno - Praha, zpět"), wxS("Jednání"), 1, 1)));
        // Drops what the sink recorded during setup, so a test sees only the changes its own steps
        // cause.
        sink->clear();
    }
    // Removes the export folder with everything in it before the fixture's own teardown.
    void TearDown() override {
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        ListPageFixture::TearDown();
    }

    // Formats the date the way FormatDate does for the current locale, so expected texts match on
    // any machine's date format.
    static wxString d(int day, wxDateTime::Month month, int year) {
        return wxDateTime(day, month, year).FormatDate();
    }

    wxString folder;
};

// One page's export: how to open the page, the id of its export command, the prompt the save
// dialog must show, and the file's exact expected text.
struct ExportCase {
    const char* name;
    std::function<kwListPage*()> open;
    int tool;
    const wchar_t* message;
    std::function<wxString()> expected;
};

TEST_F(ListPageExportsTest, EachPageExportsItsBookAsGiven) {
    // Every invoice, receivable and liability gets issue date 2 Mar and due date 16 Mar from the
    // fixture's helpers, so all these rows share this pair.
    const wxString fv = d(2, wxDateTime::Mar, 2026) + "," + d(16, wxDateTime::Mar, 2026);
    const ExportCase cases[] = {
        {"denik", [this] { return open<DenikPage>(CHANGE_POKLADNA); }, ID_DENIKPAGE_EXPORT,
         L"Exportovat deník do",
         [&] {
             // Bank entries first, each line ends with the separator.
             return wxString(wxS("Datum,Doklad,Typ,Popis,Částka,\n")) +
                    d(5, wxDateTime::Mar, 2026) +
                    wxS(",BP1,Příjem,\"Úhrada \"\"FV1\"\"\",\"5000,00 Kč\",\n") +
                    d(9, wxDateTime::Mar, 2026) + wxS(",BV2,Výdaj,Úhrada FP1,\"400,00 Kč\",\n") +
                    d(3, wxDateTime::Feb, 2026) +
                    wxS(",PP1,Příjem,\"Tržba, hotově\",\"1200,50 Kč\",\n");
         }},
        {"pokladna", [this] { return open<PokladnaPage>(CHANGE_POKLADNA); }, ID_POKLADNAPAGE_EXPORT,
         L"Exportovat pokladní knihu do",
         [&] {
             // The cash book lists only PP1; BP1 and BV2 belong to the bank book.
             return wxString(wxS("Datum,Doklad,Pokladna,Typ,Popis,Částka,\n")) +
                    d(3, wxDateTime::Feb, 2026) +
                    wxS(",PP1,POK1,Příjem,\"Tržba, hotově\",\"1200,50 Kč\",\n");
         }},
        {"banka", [this] { return open<BankaPage>(CHANGE_BANKA); }, ID_BANKAPAGE_EXPORT,
         L"Exportovat bankovní knihu do",
         [&] {
             // Výpis carries the statement numbers 3 and 4 given when BP1 and BV2 were stored.
             return wxString(wxS("Datum,Doklad,Účet,Výpis,Typ,Popis,Částka,\n")) +
                    d(5, wxDateTime::Mar, 2026) +
                    wxS(",BP1,BU1,3,Příjem,\"Úhrada \"\"FV1\"\"\",\"5000,00 Kč\",\n") +
                    d(9, wxDateTime::Mar, 2026) +
                    wxS(",BV2,BU1,4,Výdaj,Úhrada FP1,\"400,00 Kč\",\n");
         }},
        {"vydana", [this] { return open<VydanaPage>(CHANGE_FAKTURY_VYDANE); }, ID_VYDANAPAGE_EXPORT,
         L"Exportovat knihu faktur do",
         [&] {
             // FV1 keeps the description the helper gives; only FP1's was changed in SetUp, so the
             // two descriptions differ.
             return wxString(
                        wxS("Doklad,Popis,Odběratel,Vystavena,Splatná,Celkem,Uhradit,Měna\n")) +
                    wxS("FV1,Oprava střechy,\"Novák, s.r.o.\",") + fv +
                    wxS(",\"1000,00\",\"1000,00\",Kč\n");
         }},
        {"prijata", [this] { return open<PrijataPage>(CHANGE_FAKTURY_PRIJATE); },
         ID_PRIJATAPAGE_EXPORT, L"Exportovat knihu faktur do",
         [&] {
             // A tab becomes four blanks and a line break one blank.
             return wxString(
                        wxS("Doklad,Popis,Dodavatel,Vystavena,Splatná,Celkem,Uhradit,Měna\n")) +
                    wxS("FP1,Oprava    střechy část 1,\"Novák, s.r.o.\",") + fv +
                    wxS(",\"1000,00\",\"600,00\",Kč\n");
         }},
        {"pohledavka", [this] { return open<PohledavkaPage>(CHANGE_POHLEDAVKY); },
         ID_POHLEDAVKAPAGE_EXPORT, L"Exportovat knihu pohledávek do",
         [&] {
             // Nothing is paid on PO1, so the amount to pay equals the total, 300.
             return wxString(
                        wxS("Doklad,Popis,Protistrana,Vystavena,Splatná,Celkem,Uhradit,Měna\n")) +
                    wxS("PO1,Nájem,\"Novák, s.r.o.\",") + fv + wxS(",\"300,00\",\"300,00\",Kč\n");
         }},
        {"zavazek", [this] { return open<ZavazekPage>(CHANGE_ZAVAZKY); }, ID_ZAVAZEKPAGE_EXPORT,
         L"Exportovat knihu závazků do",
         [&] {
             return wxString(
                        wxS("Doklad,Popis,Protistrana,Vystaven,Splatný,Celkem,Uhradit,Měna\n")) +
                    wxS("ZA1,Nájem,\"Novák, s.r.o.\",") + fv + wxS(",\"200,00\",\"200,00\",Kč\n");
         }},
        {"majetek", [this] { return open<MajetekPage>(CHANGE_MAJETEK); }, ID_MAJETEKPAGE_EXPORT,
         L"Exportovat knihu majetku do",
         [&] {
             // By inventory number; "---" for an asset in use.
             return wxString(wxS("Číslo,Název,Typ,Odpis,Pořízen,Vyřazen,Pořizovací cena,Zůstatková "
                                 "cena\n")) +
                    wxS("MA1,Vrtačka,Drobný,Bez odpisů,") + d(3, wxDateTime::Mar, 2026) + "," +
                    d(1, wxDateTime::Apr, 2026) + wxS(",\"1500,25\",\"0,00\"\n") +
                    wxS("MA2,Soustruh,Drobný,Bez odpisů,") + d(5, wxDateTime::Jan, 2025) +
                    wxS(",---,\"8000,00\",\"0,00\"\n");
         }},
        {"sklad", [this] { return open<SkladPage>(CHANGE_ZASOBY); }, ID_SKLADPAGE_EXPORT,
         L"Exportovat knihu zásob do",
         [&] {
             // Stav shows three decimals, 15,000 ks; Hodnota is 15 × 8/3 = 40, so "40,00 Kč"
             // although the unit price has no exact two-decimal form.
             return wxString(wxS("Číslo,Název,Popis,Stav,Hodnota,Sklad\n")) +
                    wxS("ZB1,Šroub,\"M6, pozinkovaný\",\"15,000 ks\",\"40,00 Kč\",Sklad\n");
         }},
        {"jizda", [this] { return open<JizdaPage>(CHANGE_JIZDY); }, ID_JIZDAPAGE_EXPORT,
         L"Exportovat knihu jízd do",
         [&] {
             // No separator after the header, one after every row.
             return wxString(wxS("Datum,Cesta,Účel,km,Vozidlo,Řidič\n")) +
                    d(3, wxDateTime::Mar, 2026) +
                    wxS(",\"Brno - Praha, zpět\",Jednání,120,Octavia 1AB2345,Jan Novák,\n");
         }},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.name);
        kwListPage* page = c.open();
        // The list's sort and filter do not reach the export.
        clickHeader(page, 1);
        // The export command has to be enabled once the page has rows; otherwise the dialog below
        // would never open.
        ASSERT_TRUE(enabled(page, c.tool));
        // The path has no extension, so the file read back is path + ".csv", which shows the
        // export appending it.
        const wxString path = folder + "/" + c.name;
        // Runs the export command and answers its save dialog with the path, after checking the
        // prompt is the case's message.
        wxTEST_DIALOG(command(page, c.tool), ExpectCsvSave(path, c.message));
        EXPECT_EQ(readFile(path + ".csv"), c.expected());
        // Each page is destroyed before the next case opens its own.
        page->Destroy();
    }
    // Nothing is left beside the files.
    wxArrayString files;
    // The wildcard ".*" matches only names beginning with a dot, so this counts hidden files left
    // beside the exports, not the CSV files themselves.
    wxDir::GetAllFiles(folder, &files, ".*", wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.GetCount(), 0u);
}

// Texts people typed are never run by the spreadsheet that opens an export: a text that
// starts as a formula shows as text, a text with a line break of any kind stays in its
// record's line, and negative amounts stay numbers.
TEST_F(ListPageExportsTest, TextsStayTextsAndEveryRecordOneLine) {
    // A formula that a spreadsheet would run, stored as the new contact's displayed name, which
    // the invoice and receivable exports show as counterparty.
    const wxString formula = wxS("=HYPERLINK(\"http://x\",\"Zaplatit\")");
    const int kontakt = model->getLastId("kontakt");
    ASSERT_TRUE(model->addKontakt(Kontakt(kontakt, wxS("Útočník"), formula, "", "", "", false, 0)));
    // A lone carriage return inside the description, and a text starting with "@".
    addDenik("PP2", wxS("@SUM(A1:A9)\rhotově"), 300, true, 1, -1,
             wxDateTime(4, wxDateTime::Feb, 2026));
    // A document number starting with "-" and a negative statement number, −3.
    addDenik("-BV3", wxS("Úhrada\r\nzálohy"), 700, false, -1, 1,
             wxDateTime(6, wxDateTime::Mar, 2026), -3);
    // Negative totals: a credit note of −1234.5 and a receivable of −300.25.
    const int dobropis = addFaktura({"FV2", -1234.5}, true);
    const int pohledavka = addZavPoh({"PO2", -300.25}, false);
    // char(13) puts a carriage return into the stored text, since an SQL literal cannot hold one
    // written as an escape.
    ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
        wxS("UPDATE faktura SET protistranaid=%d, popis='Dobropis'||char(13)||'vrácení' "
            "WHERE id=%d"),
        kontakt, dobropis)));
    // The carriage return at the end becomes a trailing blank in the export, giving "'+sleva ".
    ASSERT_TRUE(model->tryExecuteUpdate(
        wxString::Format("UPDATE zavpoh SET protistranaid=%d, popis='+sleva'||char(13) WHERE id=%d",
                         kontakt, pohledavka)));
    ASSERT_TRUE(model->addMajetek(Majetek(model->getLastId("majetek"), "MA3", wxS("=1+1\rx"), "",
                                          wxDateTime(5, wxDateTime::Jan, 2026), false,
                                          wxDateTime(5, wxDateTime::Jan, 2026), 100, 0, 0, 1)));
    ASSERT_TRUE(model->addZasoba(Zasoba(model->getLastId("zasoba"), "ZB2", wxS("+Matice"),
                                        wxS("-M8\r\nčerná"), 0, "=ks", 0, 0, 1, 1.5, false, 0)));
    ASSERT_TRUE(
        model->addJizda(Jizda(model->getLastId("jizda"), wxDateTime(4, wxDateTime::Mar, 2026, 8),
                              wxDateTime(4, wxDateTime::Mar, 2026, 17), 1120, 1200,
                              wxS("=Brno\rPraha"), wxS("@cesta"), 1, 1)));
    // Drops the changes recorded while storing the extra rows.
    sink->clear();

    // Records counts rows below the header: the journal has PP1, BP1, BV2, PP2 and -BV3, so 5; the
    // cash book PP1 and PP2, so 2; the bank book BP1, BV2 and -BV3, so 3.
    struct Case {
        const char* name;
        std::function<kwListPage*()> open;
        int tool;
        const wchar_t* message;
        size_t records;
    } const cases[] = {
        {"denik", [this] { return open<DenikPage>(CHANGE_POKLADNA); }, ID_DENIKPAGE_EXPORT,
         L"Exportovat deník do", 5},
        {"pokladna", [this] { return open<PokladnaPage>(CHANGE_POKLADNA); }, ID_POKLADNAPAGE_EXPORT,
         L"Exportovat pokladní knihu do", 2},
        {"banka", [this] { return open<BankaPage>(CHANGE_BANKA); }, ID_BANKAPAGE_EXPORT,
         L"Exportovat bankovní knihu do", 3},
        {"vydana", [this] { return open<VydanaPage>(CHANGE_FAKTURY_VYDANE); }, ID_VYDANAPAGE_EXPORT,
         L"Exportovat knihu faktur do", 2},
        {"pohledavka", [this] { return open<PohledavkaPage>(CHANGE_POHLEDAVKY); },
         ID_POHLEDAVKAPAGE_EXPORT, L"Exportovat knihu pohledávek do", 2},
        {"majetek", [this] { return open<MajetekPage>(CHANGE_MAJETEK); }, ID_MAJETEKPAGE_EXPORT,
         L"Exportovat knihu majetku do", 3},
        {"sklad", [this] { return open<SkladPage>(CHANGE_ZASOBY); }, ID_SKLADPAGE_EXPORT,
         L"Exportovat knihu zásob do", 2},
        {"jizda", [this] { return open<JizdaPage>(CHANGE_JIZDY); }, ID_JIZDAPAGE_EXPORT,
         L"Exportovat knihu jízd do", 2},
    };
    // The cells of a record, a separator ending the line left out.
    const auto cells = [](CsvRecord record) {
        // Works on its own copy; journal and trip rows end with a separator that the trip header
        // lacks, so one empty last cell is dropped before counting.
        if (!record.empty() && record.back().empty()) record.pop_back();
        return record.size();
    };
    // Parsed records of each file by case name, for the checks on single cells below.
    std::map<std::string, std::vector<CsvRecord>> files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwListPage* page = c.open();
        const wxString path = folder + "/" + c.name + ".csv";
        wxTEST_DIALOG(command(page, c.tool), ExpectCsvSave(path, c.message));
        // Reads the file as a spreadsheet would, so a line break left inside a cell would split a
        // record and change the count below.
        const std::vector<CsvRecord> records = spreadsheetFile(path);
        // One header plus the case's records; on failure the raw file is printed.
        ASSERT_EQ(records.size(), 1 + c.records) << readFile(path);
        for (const CsvRecord& record : records) {
            // Every record must have as many cells as the header.
            EXPECT_EQ(cells(record), cells(records[0])) << readFile(path);
            // "---", the register's mark of an asset in use, is the program's own word.
            for (const wxString& cell : record)
                EXPECT_TRUE(!spreadsheetFormula(cell) || cell == "---") << cell;
        }
        files[c.name] = records;
        page->Destroy();
    }

    // The record of the file whose cell in the column holds the text.
    const auto record = [&files](const char* file, size_t column, const wxString& text) {
        // Returns the first record whose cell in the column matches.
        for (const CsvRecord& r : files[file])
            if (r.size() > column && r[column] == text) return r;
        ADD_FAILURE() << file << ": no " << text;
        // On no match, ten empty cells keep the indexing that follows, up to index 6, in range
        // after the failure is reported.
        return CsvRecord(10);
    };
    // The counterparty shows as its text behind the apostrophe; the credit note's amounts
    // are negative numbers.
    const CsvRecord fv2 = record("vydana", 0, "FV2");
    EXPECT_EQ(fv2[0], "FV2");
    EXPECT_EQ(fv2[1], wxS("Dobropis vrácení"));
    // The apostrophe in front is what keeps the formula a text.
    EXPECT_EQ(fv2[2], "'" + formula);
    // Negative amounts get no apostrophe; they must stay numbers.
    EXPECT_EQ(fv2[5], "-1234,50");
    EXPECT_EQ(fv2[6], "-1234,50");
    const CsvRecord po2 = record("pohledavka", 0, "PO2");
    EXPECT_EQ(po2[1], "'+sleva ");
    EXPECT_EQ(po2[2], "'" + formula);
    EXPECT_EQ(po2[5], "-300,25");
    for (const wxString& amount : {fv2[5], fv2[6], po2[5], po2[6]})
        EXPECT_TRUE(spreadsheetNumber(amount)) << amount;
    // The journal's amounts and statement numbers are numbers, the texts texts.
    const CsvRecord bv3 = record("banka", 1, "'-BV3");
    EXPECT_EQ(bv3[3], "-3");
    EXPECT_EQ(bv3[5], wxS("Úhrada zálohy"));
    EXPECT_EQ(bv3[6], wxS("700,00 Kč"));
    EXPECT_TRUE(spreadsheetNumber(bv3[6]));
    // A leading "@" is quoted too, and the lone carriage return becomes one blank.
    EXPECT_EQ(record("pokladna", 1, "PP2")[4], wxS("'@SUM(A1:A9) hotově"));
    EXPECT_EQ(record("majetek", 0, "MA3")[1], "'=1+1 x");
    const CsvRecord zb2 = record("sklad", 0, "ZB2");
    EXPECT_EQ(zb2[1], "'+Matice");
    EXPECT_EQ(zb2[2], wxS("'-M8 černá"));
    // The purpose "@cesta" in column 2 finds the trip; the route in column 1 is quoted and its
    // carriage return flattened.
    EXPECT_EQ(record("jizda", 2, "'@cesta")[1], "'=Brno Praha");
}

// A file that cannot be written is reported, and a written one replaces the old file whole.
TEST_F(ListPageExportsTest, ExportSaysWhenTheFileCannotBeWritten) {
    auto* page = open<JizdaPage>(CHANGE_JIZDY);
    // A missing folder: nothing written, nothing left behind.
    EXPECT_FALSE(kwutils::writeTextFile(folder + "/chybi/kniha.csv", "Datum\n"));
    EXPECT_FALSE(wxDirExists(folder + "/chybi"));

    // A folder in the file's place is not replaced.
    const wxString blocked = folder + "/kniha.txt";
    // A folder taking the file's name makes the write fail.
    wxMkdir(blocked);
    // The save dialog is answered with that name, and an error naming the path must follow.
    wxTEST_DIALOG(command(page, ID_JIZDAPAGE_EXPORT),
                  ExpectCsvSave(blocked, wxS("Exportovat knihu jízd do")),
                  ExpectMessage(wxString::Format(wxS("Soubor %s se nepodařilo zapsat."), blocked),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_TRUE(wxDirExists(blocked));
    // The failed write leaves no temporary file next to the target.
    EXPECT_TRUE(temporaryFilesBeside(blocked).empty());

    // Another extension is kept; an old file is replaced.
    const wxString old = folder + "/kniha.txt2";
    // The old file is far longer than the new export, so any part of it left behind would show.
    wxFile(old, wxFile::write)
        .Write("stará kniha, mnohem delší než nová, aby byl rozdíl vidět\n" + wxString('x', 500));
    wxTEST_DIALOG(command(page, ID_JIZDAPAGE_EXPORT),
                  ExpectCsvSave(old, wxS("Exportovat knihu jízd do")));
    // The ".txt2" name is written as given, with no ".csv" added.
    EXPECT_TRUE(readFile(old).StartsWith(wxS("Datum,Cesta,Účel,km,Vozidlo,Řidič\n")));
    // Header plus the one trip row give two line breaks; more would mean the old content survived
    // past the new text.
    EXPECT_EQ(readFile(old).Freq('\n'), 2u);
    EXPECT_TRUE(temporaryFilesBeside(old).empty());
}

// Each page must load on code 6038 and on its own codes, and stay empty on every other code from
// 6030 to 6050; the journal's set is the union of the cash and bank books' own codes.
TEST_F(ListPageExportsTest, EachPageLoadsOnEverythingAndOnItsOwnCodesOnly) {
    struct Case {
        const char* name;
        std::function<kwListPage*()> make;
        int navigation;
        std::set<int> codes;
    };
    const Case cases[] = {
        {"denik", [this] { return new DenikPage(frame); }, 2, {6038, 6039, 6040}},
        {"pokladna", [this] { return new PokladnaPage(frame); }, 3, {6038, 6039}},
        {"banka", [this] { return new BankaPage(frame); }, 4, {6038, 6040}},
        {"vydana", [this] { return new VydanaPage(frame); }, 5, {6038, 6041}},
        {"prijata", [this] { return new PrijataPage(frame); }, 6, {6038, 6042}},
        {"pohledavka", [this] { return new PohledavkaPage(frame); }, 7, {6038, 6044}},
        {"zavazek", [this] { return new ZavazekPage(frame); }, 8, {6038, 6043}},
        {"majetek", [this] { return new MajetekPage(frame); }, 9, {6038, 6045}},
        {"sklad", [this] { return new SkladPage(frame); }, 10, {6038, 6046}},
        {"jizda", [this] { return new JizdaPage(frame); }, 11, {6038, 6047}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int code : c.codes) {
            // A fresh page for each code, so rows loaded by one code cannot make the next one
            // pass.
            kwListPage* page = c.make();
            EXPECT_EQ(static_cast<int>(page->navigation()), c.navigation);
            // Every code around the model's range, so a neighbour's code is tried too.
            for (int other = 6030; other <= 6050; ++other)
                if (c.codes.count(other) == 0) page->updateData(other);
            // No other code may have loaded anything.
            EXPECT_EQ(page->rowCount(), 0u) << "loaded on a code of another page";
            page->updateData(code);
            // Its own code alone must fill the list.
            EXPECT_GT(page->rowCount(), 0u) << code;
            page->Destroy();
        }
    }
}

TEST_F(ListPageExportsTest, ScreenshotOfEachPageWithRows) {
    const std::pair<const char*, std::function<kwListPage*()>> pages[] = {
        {"page_denik", [this] { return open<DenikPage>(CHANGE_POKLADNA); }},
        {"page_pokladna", [this] { return open<PokladnaPage>(CHANGE_POKLADNA); }},
        {"page_banka", [this] { return open<BankaPage>(CHANGE_BANKA); }},
        {"page_vydana", [this] { return open<VydanaPage>(CHANGE_FAKTURY_VYDANE); }},
        {"page_prijata", [this] { return open<PrijataPage>(CHANGE_FAKTURY_PRIJATE); }},
        {"page_pohledavka", [this] { return open<PohledavkaPage>(CHANGE_POHLEDAVKY); }},
        {"page_zavazek", [this] { return open<ZavazekPage>(CHANGE_ZAVAZKY); }},
        {"page_majetek", [this] { return open<MajetekPage>(CHANGE_MAJETEK); }},
        {"page_sklad", [this] { return open<SkladPage>(CHANGE_ZASOBY); }},
        {"page_jizda", [this] { return open<JizdaPage>(CHANGE_JIZDY); }},
    };
    // Each page opens with the fixture's rows, is shown, captured and destroyed before the next.
    for (const auto& [name, make] : pages) {
        SCOPED_TRACE(name);
        kwListPage* page = make();
        show();
        // The screenshot has to show rows, not an empty list.
        EXPECT_GT(page->list()->GetItemCount(), 0);
        // An empty result means no screenshot was saved.
        EXPECT_FALSE(saveScreenshot(frame, name).empty());
        page->Destroy();
        // Handles events queued while the page lived before the next page opens.
        wxTheApp->ProcessPendingEvents();
    }
}

} // namespace
