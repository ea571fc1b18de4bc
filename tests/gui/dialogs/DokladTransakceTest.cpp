// The document editors' transaction on a real firm file: a program killed while an editor is
// open leaves no trace of it in the file, and Cancel undoes everything the editor and the
// dialogs opened from it wrote, telling the pages again so that they read the file anew.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "support/UiDriver.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Set for the child process: "<HOME>|<file name>|<case>".
const char* const CHILD_ENV = "RODO_TEST_EDITOR_CHILD";

wxDateTime datum() { return wxDateTime(15, wxDateTime::Mar, 2026); }

// A plain line of the document, written through the line dialog's OK.
void addLine(int fakturaId, int zavpohId, double cena) {
    PolozkaDialog dialog(fakturaId, zavpohId, nullptr, false, datum());
    auto* pole = dynamic_cast<wxTextCtrl*>(dialog.FindWindow("cenamj"));
    ASSERT_NE(pole, nullptr);
    pole->ChangeValue(wxString::Format("%d", static_cast<int>(cena)));
    dialog.calculateValues();
    press(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
}

// A stock line of the invoice, written through the line dialog's OK with its movement.
void addStockLine(int fakturaId, int zasobaId) {
    PolozkaDialog dialog(zasobaId, nullptr, fakturaId, false,
                         FakturaDialog::datumForPolozky(datum()), datum());
    press(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
}

// Answers the payment-method editor that the invoice editor opens: types the method and
// presses its OK.
class ExpectFauhrada : public wxExpectModalBase<FauhradaDialog, ExpectFauhrada> {
protected:
    int OnInvoked(FauhradaDialog* dialog) const override {
        dialog->uhradaCtrl()->ChangeValue(wxS("Šek"));
        dialog->pokladnouCtrl()->SetValue(false);
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog->GetEventHandler()->ProcessEvent(ok);
        return dialog->GetReturnCode();
    }
};

// What the file holds of documents, lines, movements, stock, series, payment methods and
// contacts, in one text to compare.
const char* const STAV_SQL =
    "SELECT ifnull((SELECT group_concat(id||':'||ifnull(cislo,'')||':'||celkem,',') FROM faktura),"
    "'')||'|'||ifnull((SELECT group_concat(id||':'||ifnull(cislo,'')||':'||celkem,',') FROM "
    "zavpoh),'')||'|'||ifnull((SELECT group_concat(id||':'||popis||':'||celkem,',') FROM "
    "fapolozka),'')||'|'||ifnull((SELECT group_concat(id||':'||datum||':'||pocet||':'||cislo,',') "
    "FROM pohybzasob),'')||'|'||ifnull((SELECT group_concat(id||':'||pocet||':'||celkem,',') FROM "
    "zasoba),'')||'|'||ifnull((SELECT group_concat(id||':'||cislo,',') FROM rada),'')||'|'||"
    "(SELECT count(*) FROM fauhrada)||'|'||(SELECT count(*) FROM kontakt)";

class DokladTransakceTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        kwClock::pin(wxDateTime(20, wxDateTime::Apr, 2026, 10, 30, 15));
        kwSettings::instance()->setDatum(datum());
        ASSERT_TRUE(model->addSklad(Sklad(1, "Sklad", "", 0)));
        zasoba = model->getLastId("zasoba");
        ASSERT_TRUE(model->addZasoba(
            Zasoba(zasoba, "Z1", wxS("Šroub"), "", 0, "ks", 0.0, 0.0, 1, 100.0, false, 0)));
        ASSERT_TRUE(model->addPohybzasob(
            Pohybzasob(model->getLastId("pohybzasob"), wxDateTime(1, wxDateTime::Mar, 2026),
                       "PR0001", 10.0, 80.0, true, false, -1, zasoba, 2026, false, -1)));
        sink->clear();
    }
    void TearDown() override {
        kwClock::unpin();
        ModelTest::TearDown();
    }

    // An issued invoice as OK stored it, with two plain lines.
    int storedFaktura() {
        const int id = model->getLastId("faktura");
        EXPECT_TRUE(model->addFaktura(Faktura(id, 0, wxS("Uložená"), 300.0, "FV0042", "", "", "", 1,
                                              1, 1, -1, 1, 1, 2026, true, false, datum(), datum(),
                                              datum(), datum(), -1, 1.0, 0),
                                      false));
        for (double celkem : {100.0, 200.0})
            EXPECT_TRUE(model->addFaPolozka(FaPolozka(model->getLastId("fapolozka"), wxS("Stará"),
                                                      "ks", 1.0, celkem, 0, 0.0, celkem, false, id,
                                                      -1, -1, false)));
        return id;
    }

    wxString stav() { return rawText(STAV_SQL); }

    int zasoba = -1;
};

// What the child does in the editor before it is killed.
void writeInEditor(const std::string& pripad) {
    DbModel* model = DbModel::instance();
    if (pripad == "faktura") {
        FakturaDialog dialog(1, true, nullptr);
        addLine(dialog.fakturaId(), -1, 250.0);
        addStockLine(dialog.fakturaId(), 1);
        // What the payment-method editor opened from the invoice writes.
        ASSERT_TRUE(model->addFaUhrada(FaUhrada(model->getLastId("fauhrada"), wxS("Šek"), false)));
        dialog.updateData();
        kill(getpid(), SIGKILL);
    } else if (pripad == "zavpoh") {
        ZavpohDialog dialog(false, nullptr);
        addLine(-1, dialog.zavpohId(), 99.0);
        kill(getpid(), SIGKILL);
    } else if (pripad == "uprava") {
        FakturaDialog dialog(1, nullptr, FakturaDialog::MODE_EDIT);
        const kwFaPolozkaArray polozky = model->fapolozkyByFakturaId(1);
        ASSERT_EQ(polozky.GetCount(), 2u);
        ASSERT_TRUE(model->deleteFaPolozka(polozky[0].id()));
        addLine(1, -1, 50.0);
        addStockLine(1, 1);
        kill(getpid(), SIGKILL);
    }
    FAIL() << "unknown case " << pripad;
}

} // namespace

// Runs only in the child process that the test below starts; it ends killed.
TEST(DokladTransakceChild, WritesInAnOpenEditorUntilKilled) {
    const char* env = std::getenv(CHILD_ENV);
    if (!env) GTEST_SKIP() << "runs as the child of KilledEditorLeavesNoTraceInTheFile";
    const wxArrayString parts = wxSplit(wxString::FromUTF8(env), '|', 0);
    ASSERT_EQ(parts.size(), 3u);
    setenv("HOME", parts[0].utf8_str(), 1);
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    kwSettings::instance()->setDbname(parts[1]);
    kwSettings::instance()->setDatum(datum());
    kwClock::pin(wxDateTime(20, wxDateTime::Apr, 2026, 10, 30, 15));
    EventSink sink;
    DbModel model(&sink);
    model.initModel();
    ASSERT_TRUE(model.openDatabase());
    model.fillData();
    writeInEditor(parts[2].ToStdString());
}

// Runs this test program again as a child that does only the case in an open editor; false
// unless the child ended killed.
bool runKilledChild(const std::string& env) {
    // Everything the child needs is made before the fork: after it only exec is safe.
    std::vector<std::string> vars;
    for (char** var = environ; *var; ++var)
        if (std::string(*var).rfind(std::string(CHILD_ENV) + "=", 0) != 0) vars.push_back(*var);
    vars.push_back(std::string(CHILD_ENV) + "=" + env);
    std::vector<char*> envp;
    for (std::string& var : vars)
        envp.push_back(var.data());
    envp.push_back(nullptr);
    std::string program = "gui_tests", filter = "--gtest_filter=DokladTransakceChild.*",
                color = "--gtest_color=no";
    char* args[] = {program.data(), filter.data(), color.data(), nullptr};

    const pid_t pid = fork();
    if (pid == -1) return false;
    if (pid == 0) {
        execve("/proc/self/exe", args, envp.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // A child that failed before its editor wrote ends without the signal.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(DokladTransakceTest, KilledEditorLeavesNoTraceInTheFile) {
    // The child names the first stock item and the first invoice.
    ASSERT_EQ(zasoba, 1);
    ASSERT_EQ(storedFaktura(), 1);
    for (const char* pripad : {"faktura", "zavpoh", "uprava"}) {
        SCOPED_TRACE(pripad);
        model->closeDatabase();
        const wxString pred = stav();

        ASSERT_TRUE(runKilledChild((wxGetHomeDir() + "|" + dbname + "|" + pripad).utf8_string()));

        EXPECT_EQ(rawText("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(stav(), pred);
        reopen();
    }
    // The file is as it was: the next invoice is numbered as if nothing had happened.
    EXPECT_EQ(model->getCisloDokladu("FV"), "FV0001");
    EXPECT_EQ(model->fapolozkyByFakturaId(1).GetCount(), 2u);
}

TEST_F(DokladTransakceTest, CancelUndoesWhatTheEditorAndItsDialogsWroteAndTellsThePagesAgain) {
    for (bool nova : {true, false}) {
        SCOPED_TRACE(nova ? "new invoice" : "edited invoice");
        const int stored = nova ? -1 : storedFaktura();
        model->closeDatabase();
        const wxString pred = stav();
        reopen();
        sink->clear();
        {
            std::unique_ptr<FakturaDialog> dialog(
                nova ? new FakturaDialog(1, true, nullptr)
                     : new FakturaDialog(stored, nullptr, FakturaDialog::MODE_EDIT));
            const int id = dialog->fakturaId();
            addLine(id, -1, 250.0);
            addStockLine(id, zasoba);
            // A payment method added from the editor goes with it: the file knows no
            // transaction inside another one that could outlive it.
            wxTEST_DIALOG(press(*dialog, ID_DOKLAD_ADD_UHRADA), ExpectFauhrada());
            ASSERT_TRUE(model->hasFaUhrada(wxS("Šek")));
            dialog->updateData();
            EXPECT_DOUBLE_EQ(model->getZasoba(zasoba).pocet(), 9.0);
            sink->clear();
            press(*dialog, wxID_CANCEL);
            EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
        }
        // The stock page hears of the stock again after the undo, and the stock is back.
        const std::vector<int> codes = sink->updates();
        EXPECT_NE(std::find(codes.begin(), codes.end(), CHANGE_ZASOBY), codes.end());
        EXPECT_DOUBLE_EQ(model->getZasoba(zasoba).pocet(), 10.0);
        EXPECT_FALSE(model->isDokladOpen());
        model->closeDatabase();
        EXPECT_EQ(stav(), pred);
        reopen();
    }
}

TEST_F(DokladTransakceTest, EditorDestroyedWithoutOkOrCancelUndoesItsWrites) {
    model->closeDatabase();
    const wxString pred = stav();
    reopen();
    {
        ZavpohDialog dialog(true, nullptr);
        addLine(-1, dialog.zavpohId(), 10.0);
    }
    EXPECT_FALSE(model->isDokladOpen());
    model->closeDatabase();
    EXPECT_EQ(stav(), pred);
    reopen();
}

// The line dialog's own savepoint lies inside the editor's: a line that fails leaves the
// editor's earlier writes and its transaction as they were, and OK keeps them.
TEST_F(DokladTransakceTest, FailedLineInsideAnOpenEditorLeavesTheEditorsWrites) {
    FakturaDialog dialog(1, true, nullptr);
    const int id = dialog.fakturaId();
    addLine(id, -1, 250.0);
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE UPDATE ON rada BEGIN SELECT RAISE(ABORT, 'x'); END"));
    {
        PolozkaDialog line(zasoba, nullptr, id, false, FakturaDialog::datumForPolozky(datum()),
                           datum());
        wxTEST_DIALOG(press(line, wxID_OK), ExpectMessage(wxS("Položku se nepodařilo uložit."),
                                                          wxS("Chyba"), wxOK | wxICON_ERROR));
    }
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
    EXPECT_TRUE(model->isDokladOpen());
    EXPECT_EQ(model->fapolozkyByFakturaId(id).GetCount(), 1u);
    EXPECT_FALSE(model->getPohybzasobByFaktura(zasoba, id).isValid());
    EXPECT_DOUBLE_EQ(model->getZasoba(zasoba).pocet(), 10.0);

    dialog.updateData();
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow("bankapokladna"))->ChangeValue("POK1");
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow("predkontace"))->ChangeValue("P001");
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_FALSE(model->isDokladOpen());
    model->closeDatabase();
    EXPECT_EQ(rawInt(wxString::Format("SELECT count(*) FROM fapolozka WHERE fakturaid=%d", id)), 1);
    EXPECT_EQ(rawText("SELECT cislo FROM rada WHERE id='FV'"), "2");
    reopen();
}
