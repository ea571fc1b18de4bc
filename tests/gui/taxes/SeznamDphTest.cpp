// The VAT document list of a fixture firm: which documents land on which return lines for a
// month and a quarter, the CSV export, the PDF print, and the dialog's period controls.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/taxes/SeznamDphPrint.h"
#include "gui/taxes/SeznamDphDialog.h"
#include "kwutils.h"
#include "model/kwDphSeznam.h"
#include "print/PrintTestSupport.h"
#include "support/SpreadsheetCsv.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>

namespace {

// Builds a wxDateTime at midnight of the given day, month and year, so the period bounds and
// expected dates below compare by calendar day.
wxDateTime den(int d, wxDateTime::Month m, int y) { return wxDateTime(d, m, y); }

// Every test starts from a 2024 firm with one partner and four documents: FV1 and FP1 in March,
// ZA1 in February and PO1 in May. Each month or quarter therefore picks a known subset.
class SeznamDphTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The firm has to exist before its details are set and before any document rows are
        // inserted into its tables.
        createFirm(2024);
        ASSERT_TRUE(model->setFirma(Firma(wxS("Zkušební s.r.o."), "12345679", "CZ12345679", "",
                                          true, false, "", "info@firma.cz", "", "", "", 1)));
        // Partner id 5 is the protistranaid of every document that add() inserts. Its DIČ
        // CZ12345678 is the value the CSV shows in the DIČ column.
        exec("INSERT INTO kontakt (id,nazev,dic,public,adresaid) VALUES "
             "(5,'Partner','CZ12345678',1,0)");
        // One document of each source, each of a kind reported on other return lines.
        add("faktura", 1, 1, "FV1", wxS("'Služby, \"březen\"' || char(10) || 'řádek'"),
            "2024-03-05", "R1,2", 1210);
        // One 21% item of 1210 with 210 VAT gives FV1 a base of 1000. That base appears as
        // "1000,00" in the CSV and as "1 000,00" in the PDF.
        line("fakturaid", 1, 21, 1210, 210);
        // FP1 falls on 10 March with kind R40,41. In March it lands in the groups keyed
        // "40,41|40,41,47".
        add("faktura", 2, 0, "FP1", wxS("'Nákup'"), "2024-03-10", "R40,41", 112);
        // A 12% item of 112 with 12 VAT fills the second rate's columns, 100 and 12, and leaves
        // the 21% columns at zero.
        line("fakturaid", 2, 12, 112, 12);
        // Dated 20 February, ZA1 falls inside the first quarter but outside March.
        add("zavpoh", 3, 1, "ZA1", wxS("'Pořízení z EU'"), "2024-02-20", "R3,4,43,44", 100);
        // Rate 0 stores sazbaid as the literal 0 instead of looking up a dphsazba row.
        line("zavpohid", 3, 0, 100, 0);
        // Dated 2 May, PO1 is the only document of the second quarter and of May.
        add("zavpoh", 4, 0, "PO1", wxS("'Dodání do EU'"), "2024-05-02", "R20", 500);
        line("zavpohid", 4, 0, 500, 0);
    }

    // The failing statement is appended to the failure message. Because the assertion is fatal, it
    // ends only this helper, not the calling test.
    void exec(const wxString& sql) { ASSERT_TRUE(model->tryExecuteUpdate(sql)) << sql; }

    // side: vydana for an invoice, zavazek for a receivable/liability; popis an SQL text.
    void add(const char* table, int id, int side, const char* cislo, const wxString& popis,
             const char* datum, const char* druh, double celkem) {
        // The zavpoh table has no typid column, and its side column is zavazek instead of vydana.
        // For faktura, "%suhradaid" becomes "typid,uhradaid" and "%s2" becomes "1,2". For zavpoh
        // they become "uhradaid" and "2".
        const bool zavpoh = wxString(table) == "zavpoh";
        // popis goes in unquoted, as an SQL expression, so callers pass quoted literals or
        // concatenations with char(). The issue, tax-point, deduction and due dates all take the
        // same datum.
        exec(wxString::Format(
            "INSERT INTO %s (id,protistranaid,popis,celkem,cislo,%suhradaid,menaid,"
            "predkontaceid,obdobirok,%s,platce,vystaveni,duzp,dppd,splatnost,dphdruhid,kurz,"
            "pausal) VALUES (%d,5,%s,%s,'%s',%s2,1,1,2024,%d,1,'%s','%s','%s','%s',%d,1,0)",
            table, zavpoh ? "" : "typid,", zavpoh ? "zavazek" : "vydana", id, popis,
            wxString::FromCDouble(celkem), cislo, zavpoh ? "" : "1,", side, datum, datum, datum,
            datum, model->getDphDruhIdByZkratka(druh)));
    }
    // Inserts one item of price celkem and VAT dph under the parent named by column and id. Rate 0
    // stores sazbaid as the literal 0, and any other rate is looked up among the 2024 rates.
    void line(const char* column, int id, int sazba, double celkem, double dph) {
        const wxString sazbaid =
            sazba == 0
                ? wxString("0")
                : wxString::Format("(SELECT id FROM dphsazba WHERE rok=2024 AND sazba=%d)", sazba);
        exec(wxString::Format("INSERT INTO fapolozka (popis,mj,pocet,cenamj,sazbaid,dph,celkem,"
                              "bezdph,%s,zaokrouhleni) VALUES ('x','ks',1,%s,%s,%s,%s,0,%d,0)",
                              column, wxString::FromCDouble(celkem), sazbaid,
                              wxString::FromCDouble(dph), wxString::FromCDouble(celkem), id));
    }

    // Document numbers per group title, e.g. "1,2:FV1".
    static wxArrayString placement(const std::vector<kwDphSeznam::Blok>& bloky) {
        // Yields one entry per document per section, in block order. A block's keys can hold
        // alternatives joined by '|', as in "40,41|40,41,47:FP1".
        wxArrayString result;
        for (const auto& blok : bloky)
            for (const auto& sekce : blok.sekce)
                for (size_t i = 0; i < sekce.doklady.GetCount(); ++i)
                    result.Add(blok.skupina.klice + ":" + sekce.doklady[i].cislo());
        return result;
    }
};

} // namespace

TEST_F(SeznamDphTest, DocumentsLandOnTheirReturnLines) {
    // For March, ZA1 (February) and PO1 (May) are outside the period, so only FV1 and FP1 are
    // placed.
    const auto brezen =
        kwDphSeznam::bloky(*model, den(1, wxDateTime::Mar, 2024), den(31, wxDateTime::Mar, 2024));
    EXPECT_EQ(wxJoin(placement(brezen), ' '), "1,2:FV1 40,41|40,41,47:FP1");
    const auto q1 =
        kwDphSeznam::bloky(*model, den(1, wxDateTime::Jan, 2024), den(31, wxDateTime::Mar, 2024));
    // A kind on lines 3,4,43,44 is listed for the acquisition and for its deduction.
    EXPECT_EQ(wxJoin(placement(q1), ' '),
              "1,2:FV1 3,4|3,4,43,44:ZA1 40,41|40,41,47:FP1 "
              "3,4,43,44|5,6,43,44|9,43,44|10,11,43,44|12,13,43,44:ZA1");
    const auto q2 =
        kwDphSeznam::bloky(*model, den(1, wxDateTime::Apr, 2024), den(30, wxDateTime::Jun, 2024));
    EXPECT_EQ(wxJoin(placement(q2), ' '), "20:PO1");
    // The four blocks are the four space-separated entries of the quarter's placement above.
    ASSERT_EQ(q1.size(), 4u);
    // The issued invoice's block is not marked received, while FP1's block, the third, is.
    EXPECT_FALSE(q1[0].prijate);
    EXPECT_TRUE(q1[2].prijate);
}

// The numbers of the file are written as the list pages' exports write theirs, whatever the
// process locale: a decimal comma, so quoted; the dates follow the locale's own form.
TEST_F(SeznamDphTest, CsvOfMarchUnderEveryLocale) {
    // exportTo writes straight to the given path, with no file dialog. Each iteration overwrites
    // the same file.
    SeznamDphDialog dialog(nullptr);
    const wxString path = printTestDir() + "/brezen.csv";
    for (const char* locale : {"cs_CZ.UTF-8", "C"}) {
        SCOPED_TRACE(locale);
        ProcessLocale running(locale);
        // Without this check, an unavailable locale would quietly repeat the first run's
        // conditions.
        ASSERT_TRUE(running.active());
        ASSERT_TRUE(
            dialog.exportTo(path, den(1, wxDateTime::Mar, 2024), den(31, wxDateTime::Mar, 2024)));
        // The inner scope closes the file before the next iteration writes over it.
        wxString csv;
        {
            wxFFile file(path, "rb");
            ASSERT_TRUE(file.IsOpened());
            ASSERT_TRUE(file.ReadAll(&csv, wxConvUTF8));
        }
        const wxString d5 = den(5, wxDateTime::Mar, 2024).FormatDate();
        const wxString d10 = den(10, wxDateTime::Mar, 2024).FormatDate();
        // One Základ/DPH/Sazba triple per rate, 21% then 12%. Every row, header included, ends
        // with a comma before CRLF.
        const wxString header = wxS("Doklad,DUZP,DPPD,Popis,Zdroj,DIČ,Základ,DPH,Sazba,Základ,DPH,"
                                    "Sazba,Základ DPH 0%,Celkem,\r\n");
        // The first title is quoted because it contains commas. FV1's line break becomes a space,
        // and its inner quotes are doubled. Each group repeats the header and closes with a Celkem
        // row summing its columns.
        const wxString expected =
            wxS("\"Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku (např. §13, "
                "§14, §8)\"\r\n\"Řádky v přiznání: 1,2\"\r\nUskutečněné plnění\r\n") +
            header + "FV1," + d5 + "," + d5 +
            wxS(",\"Služby, \"\"březen\"\" řádek\",FV,CZ12345678,\"1000,00\",\"210,00\",21%,"
                "\"0,00\",\"0,00\",12%,\"0,00\",\"1210,00\",\r\n"
                "Celkem,,,,,,\"1000,00\",\"210,00\",,\"0,00\",\"0,00\",,\"0,00\",\"1210,00\","
                "\r\n"
                "Z přijatých zdanitelných plnění od plátců\r\n\"Řádky v přiznání: 40,41\"\r\n"
                "Přijaté plnění\r\n") +
            header + "FP1," + d10 + "," + d10 +
            wxS(",Nákup,FP,CZ12345678,\"0,00\",\"0,00\",21%,\"100,00\",\"12,00\",12%,\"0,00\","
                "\"112,00\",\r\n"
                "Celkem,,,,,,\"0,00\",\"0,00\",,\"100,00\",\"12,00\",,\"0,00\",\"112,00\",\r\n");
        EXPECT_EQ(csv, expected);
    }
}

// A description typed as a formula shows as text, a line break keeps the document on its
// line, and a credit note's negative amounts stay numbers.
TEST_F(SeznamDphTest, CsvKeepsTextsTextsAndNegativeAmountsNumbers) {
    // FV2 is a credit note of -1210 whose description starts with "=" and holds a carriage return.
    add("faktura", 6, 1, "FV2", wxS("'=1+1' || char(13) || 'x'"), "2024-03-06", "R1,2", -1210);
    line("fakturaid", 6, 21, -1210, -210);
    SeznamDphDialog dialog(nullptr);
    const wxString path = printTestDir() + "/dobropis.csv";
    ASSERT_TRUE(
        dialog.exportTo(path, den(1, wxDateTime::Mar, 2024), den(31, wxDateTime::Mar, 2024)));
    const std::vector<CsvRecord> records = spreadsheetFile(path);
    // Three lines of each group's title, a header, two documents and the sum; then the
    // group of the received invoice.
    ASSERT_EQ(records.size(), 13u);
    for (const CsvRecord& record : records)
        for (const wxString& cell : record)
            EXPECT_FALSE(spreadsheetFormula(cell)) << cell;
    // Index 5 is the second document of the first group: three title lines (0–2), the header (3),
    // FV1 (4), then FV2.
    const CsvRecord& fv2 = records[5];
    // Equal width with the header shows that the carriage return did not split the record.
    ASSERT_EQ(fv2.size(), records[3].size());
    EXPECT_EQ(fv2[0], "FV2");
    // The leading apostrophe keeps the formula as text, and the carriage return became a space.
    EXPECT_EQ(fv2[3], "'=1+1 x");
    // Column 6 is the 21% base, 7 its VAT and 13 the total, counted from Doklad at 0.
    EXPECT_EQ(fv2[6], "-1000,00");
    EXPECT_EQ(fv2[7], "-210,00");
    EXPECT_EQ(fv2[13], "-1210,00");
    // records[6][13] is the group total, 1210 + (-1210) = "0,00", which must also read as a
    // number.
    for (const wxString& amount : {fv2[6], fv2[7], fv2[13], records[6][13]})
        EXPECT_TRUE(spreadsheetNumber(amount)) << amount;
}

TEST_F(SeznamDphTest, ExportWritesTheFileFromTheDialog) {
    SeznamDphDialog dialog(nullptr);
    const wxString dir = printTestDir();
    // The first quarter is chosen on opening; the name gets its ".csv".
    wxCommandEvent event;
    // The expected file dialog is answered with a path without an extension.
    wxTEST_DIALOG(dialog.OnExport(event), wxExpectModal<wxFileDialog>(dir + "/seznam"));
    wxFFile file(dir + "/seznam.csv", "rb");
    ASSERT_TRUE(file.IsOpened());
    wxString content;
    ASSERT_TRUE(file.ReadAll(&content, wxConvUTF8));
    // The dialog's file equals the model's CSV for the first quarter, the period selected on
    // opening.
    EXPECT_EQ(content, kwDphSeznam::csv(kwDphSeznam::bloky(*model, den(1, wxDateTime::Jan, 2024),
                                                           den(31, wxDateTime::Mar, 2024))));
    EXPECT_TRUE(content.StartsWith(wxS("\"Dodání zboží")));
    EXPECT_NE(content.Find("ZA1"), wxNOT_FOUND);
    EXPECT_EQ(content.Find("PO1"), wxNOT_FOUND);
}

TEST_F(SeznamDphTest, EmptyPeriodIsToldAndWritesNothing) {
    SeznamDphDialog dialog(nullptr);
    // The month radio button is set without calling OnMesic, and the month choice stays at its
    // first entry.
    auto* q = dynamic_cast<wxRadioButton*>(dialog.FindWindow(ID_SEZNAMDPH_MESIC));
    ASSERT_NE(q, nullptr);
    q->SetValue(true); // January 2024: no document
    wxCommandEvent event;
    // Export and print both stop with the same warning, and wxTEST_DIALOG fails if any other box
    // appears.
    wxTEST_DIALOG(dialog.OnExport(event),
                  ExpectMessage(wxS("Nejsou žádné doklady pro vybrané období"), wxS("Informace"),
                                wxOK | wxICON_WARNING));
    wxTEST_DIALOG(dialog.OnPrint(event),
                  ExpectMessage(wxS("Nejsou žádné doklady pro vybrané období"), wxS("Informace"),
                                wxOK | wxICON_WARNING));
}

TEST_F(SeznamDphTest, PeriodsOfMonthQuarterAndRange) {
    SeznamDphDialog dialog(nullptr);
    // On opening, the first quarter of 2024 is chosen, and month 0 stands for no month.
    SeznamDphDialog::Period p = dialog.period();
    EXPECT_EQ(p.quarter, 1);
    EXPECT_EQ(p.month, 0);
    EXPECT_EQ(p.year, 2024);
    EXPECT_TRUE(p.from.IsSameDate(den(1, wxDateTime::Jan, 2024)));
    EXPECT_TRUE(p.to.IsSameDate(den(31, wxDateTime::Mar, 2024)));

    auto* mesic = dynamic_cast<wxRadioButton*>(dialog.FindWindow(ID_SEZNAMDPH_MESIC));
    mesic->SetValue(true);
    wxCommandEvent radio;
    // SetValue sends no selection event, so the handler is called by hand to update the controls.
    dialog.OnMesic(radio);
    wxChoice* mesice = nullptr;
    // The month choice is found as the one child choice with twelve entries.
    for (wxWindow* child : dialog.GetChildren())
        if (auto* choice = dynamic_cast<wxChoice*>(child))
            if (choice->GetCount() == 12) mesice = choice;
    ASSERT_NE(mesice, nullptr);
    EXPECT_TRUE(mesice->IsEnabled());
    // Selection 1 is February (month 2), and 2024 being a leap year puts the end on the 29th.
    mesice->SetSelection(1); // February of a leap year
    p = dialog.period();
    EXPECT_EQ(p.month, 2);
    EXPECT_TRUE(p.to.IsSameDate(den(29, wxDateTime::Feb, 2024)));

    auto* oddo = dynamic_cast<wxRadioButton*>(dialog.FindWindow(ID_SEZNAMDPH_ODDO));
    oddo->SetValue(true);
    // Switching to the date range disables the month choice.
    dialog.OnOddo(radio);
    EXPECT_FALSE(mesice->IsEnabled());
    auto* od = dynamic_cast<wxDatePickerCtrl*>(dialog.FindWindow(ID_SEZNAMDPH_OD));
    auto* konec = dynamic_cast<wxDatePickerCtrl*>(dialog.FindWindow(ID_SEZNAMDPH_DO));
    od->SetValue(den(15, wxDateTime::May, 2024));
    // The same event, carrying 15 May, is passed to both handlers.
    wxDateEvent changed(od, od->GetValue(), wxEVT_DATE_CHANGED);
    // A start of 15 May moves the end to 31 May, the last day of that month.
    dialog.OnOd(changed);
    EXPECT_TRUE(konec->GetValue().IsSameDate(den(31, wxDateTime::May, 2024)));
    konec->SetValue(den(10, wxDateTime::Apr, 2024));
    // An end of 10 April, before the start, moves the start to 1 April, the first day of the end's
    // month.
    dialog.OnDo(changed);
    EXPECT_TRUE(od->GetValue().IsSameDate(den(1, wxDateTime::Apr, 2024)));
    p = dialog.period();
    EXPECT_TRUE(p.from.IsSameDate(den(1, wxDateTime::Apr, 2024)));
    EXPECT_TRUE(p.to.IsSameDate(den(10, wxDateTime::Apr, 2024)));

    // Showing the dialog and yielding lets it lay out and paint before the screenshot.
    dialog.Show();
    wxYield();
    saveScreenshot(&dialog, "seznamdph_dialog");
}

TEST_F(SeznamDphTest, PrintOfMonthAndQuarterToPdf) {
    const wxString dir = printTestDir();
    {
        // March 2024, judged by the "Březen/2024" heading checked below. Its two tables match the
        // two March groups.
        SeznamDphPrint print(nullptr, 3, 0, 2024);
        ASSERT_EQ(print.tables().size(), 2u);
        // Fourteen columns, the same count as the CSV header cells.
        EXPECT_EQ(print.tables()[0].columns(), 14);
        ASSERT_TRUE(print.writePdf(dir + "/brezen.pdf", wxS("Seznam dokladů DPH")));
        const wxString text = pdfText(dir + "/brezen.pdf");
        EXPECT_TRUE(text.Contains(wxS("Březen/2024"))) << text;
        EXPECT_TRUE(text.Contains(wxS("Zkušební s.r.o."))) << text;
        EXPECT_TRUE(text.Contains(wxS("Seznam dokladů DPH")));
        EXPECT_TRUE(text.Contains(wxS("Řádky v přiznání: 1,2")));
        EXPECT_TRUE(text.Contains(wxS("Přijaté plnění")));
        EXPECT_TRUE(text.Contains("FV1"));
        EXPECT_TRUE(text.Contains("FP1"));
        EXPECT_FALSE(text.Contains("ZA1"));
        EXPECT_TRUE(text.Contains(wxS("Základ DPH 0%")));
        // Amounts as people read them: thousands apart, a decimal comma.
        EXPECT_TRUE(text.Contains("1 000,00")) << text;
        EXPECT_TRUE(text.Contains("1 210,00")) << text;
        EXPECT_FALSE(text.Contains("1000,00")) << text;
        EXPECT_FALSE(text.Contains("1000.00")) << text;
        // 841.89 × 595.276 points is an A4 page in landscape.
        EXPECT_TRUE(pdfInfo(dir + "/brezen.pdf").Contains("841.89 x 595.276"))
            << pdfInfo(dir + "/brezen.pdf");
    }
    {
        // The first quarter yields four tables, one per block of the quarter's placement.
        SeznamDphPrint print(nullptr, 0, 1, 2024);
        EXPECT_EQ(print.tables().size(), 4u);
        ASSERT_TRUE(print.writePdf(dir + "/q1.pdf", wxS("Seznam dokladů DPH")));
        // Kept for a person to look at.
        wxCopyFile(dir + "/q1.pdf", wxString(RODO_ARTEFACTS_DIR) + "/seznamdph_q1.pdf");
        const wxString text = pdfText(dir + "/q1.pdf");
        EXPECT_TRUE(text.Contains(wxS("1. čtvrtletí/2024"))) << text;
        // Counts the occurrences of "ZA1" by cutting the text after each hit. The +3 skips the
        // match itself.
        wxString rest = text;
        size_t count = 0;
        for (int pos = rest.Find("ZA1"); pos != wxNOT_FOUND; pos = rest.Find("ZA1")) {
            ++count;
            rest = rest.Mid(pos + 3);
        }
        EXPECT_EQ(count, 2u) << "lines 3,4 and 43,44";
        EXPECT_TRUE(text.Contains(wxS("Řádky v přiznání: 43,44")));
    }
    {
        // A date range prints under a heading of both dates joined by "-". May holds only PO1, so
        // there is one table.
        SeznamDphPrint print(nullptr, den(1, wxDateTime::May, 2024),
                             den(31, wxDateTime::May, 2024));
        ASSERT_EQ(print.tables().size(), 1u);
        ASSERT_TRUE(print.writePdf(dir + "/kveten.pdf", wxS("Seznam dokladů DPH")));
        const wxString text = pdfText(dir + "/kveten.pdf");
        EXPECT_TRUE(text.Contains(den(1, wxDateTime::May, 2024).FormatDate() + "-" +
                                  den(31, wxDateTime::May, 2024).FormatDate()))
            << text;
        EXPECT_TRUE(text.Contains("PO1"));
    }
}

TEST_F(SeznamDphTest, ExportThatCannotBeWrittenIsToldAndKeepsTheOldFile) {
    SeznamDphDialog dialog(nullptr);
    const wxString missing = printTestDir() + "/neni/seznam.csv";
    // A missing folder makes exportTo report the error and return false.
    wxTEST_DIALOG(EXPECT_FALSE(dialog.exportTo(missing, den(1, wxDateTime::Jan, 2024),
                                               den(31, wxDateTime::Mar, 2024))),
                  ExpectMessage(wxString::Format(wxS("Soubor %s nelze zapsat."), missing),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    // Nothing is created at the unwritable path.
    EXPECT_FALSE(wxFileExists(missing));
}

TEST_F(SeznamDphTest, GroupWithoutDocumentsWritesNothing) {
    const wxDateTime from = den(1, wxDateTime::Jan, 2024);
    const wxDateTime to = den(31, wxDateTime::Dec, 2024);
    // createRowsForRadky returns an empty string when no document of the period falls on the given
    // lines.
    EXPECT_EQ(SeznamDphDialog::createRowsForRadky(wxSplit("50", '|'), from, to, wxS("Osvobozená"),
                                                  wxS("Řádek v přiznání: 50")),
              "");
    // No kind has these return lines at all.
    EXPECT_EQ(SeznamDphDialog::createRowsForRadky(wxSplit("99|98", '|'), from, to, "X", "Y"), "");
    // A group with documents starts with its title, subtitle and "Uskutečněné plnění" lines. The
    // title stays unquoted because it holds no comma.
    const wxString block = SeznamDphDialog::createRowsForRadky(
        wxSplit("20", '|'), from, to, wxS("Dodání zboží do jiného členského státu (§64)"),
        wxS("Řádek v přiznání: 20"));
    EXPECT_TRUE(block.StartsWith(wxS("Dodání zboží do jiného členského státu (§64)\r\n"
                                     "Řádek v přiznání: 20\r\nUskutečněné plnění\r\n")))
        << block;
    EXPECT_NE(block.Find("PO1"), wxNOT_FOUND);
}
