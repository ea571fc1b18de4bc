// The desktop keyring as the SMTP password's home, against a real GNOME keyring on a
// private session bus (see with_keyring.sh).
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/preferences/EmailPanel.h"
#include "gui/kwSmtpFields.h"
#include "mail/kwKeyring.h"

#include <wx/ffile.h>
#include <wx/textctrl.h>

namespace {
// Every test reads and writes a real keyring. SetUp installs it as DbModel's secret store, and
// TearDown removes it so that later tests go back to the model's own handling.
class KeyringTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        wxString bus;
        // Stops at once, with a hint, when no session bus is set, instead of failing later inside
        // the keyring calls.
        ASSERT_TRUE(wxGetEnv("DBUS_SESSION_BUS_ADDRESS", &bus) && !bus.IsEmpty())
            << "run under tests/keyring/with_keyring.sh";
        DbModel::setSecretStore(&keyring);
    }
    void TearDown() override {
        // The store is cleared before the base TearDown runs, because the keyring member dies with
        // the fixture.
        DbModel::setSecretStore(nullptr);
        ModelTest::TearDown();
    }
    // Reads the database file's raw bytes and searches them for plain text, so that a password
    // left anywhere in the file is found, not only one in the smtp table.
    bool fileHolds(const char* text) {
        wxFFile file(dbPath(), "rb");
        std::string raw(static_cast<size_t>(file.Length()), '\0');
        file.Read(&raw[0], raw.size());
        return raw.find(text) != std::string::npos;
    }
    kwKeyring keyring;
};
} // namespace

// Every stored password is keyed by firm label, server and user together: changing any one of them
// reaches another entry, and a key never stored gives an empty string.
TEST_F(KeyringTest, KeepsPasswordsByFirmServerAndUser) {
    ASSERT_TRUE(keyring.store(wxS("Firma Č"), "smtp.a.cz", "jana", wxS("Heslo-ěšč-1")));
    ASSERT_TRUE(keyring.store(wxS("Firma Č"), "smtp.a.cz", "petr", "Heslo-2"));
    ASSERT_TRUE(keyring.store(wxS("Jiná firma"), "smtp.a.cz", "jana", "Heslo-3"));
    EXPECT_EQ(keyring.lookup(wxS("Firma Č"), "smtp.a.cz", "jana"), wxS("Heslo-ěšč-1"));
    EXPECT_EQ(keyring.lookup(wxS("Firma Č"), "smtp.a.cz", "petr"), "Heslo-2");
    EXPECT_EQ(keyring.lookup(wxS("Jiná firma"), "smtp.a.cz", "jana"), "Heslo-3");
    EXPECT_EQ(keyring.lookup(wxS("Firma Č"), "smtp.b.cz", "jana"), "");
    // A new password replaces the old one under the same key.
    ASSERT_TRUE(keyring.store(wxS("Firma Č"), "smtp.a.cz", "jana", "Nove"));
    EXPECT_EQ(keyring.lookup(wxS("Firma Č"), "smtp.a.cz", "jana"), "Nove");
}

TEST_F(KeyringTest, OlderFilesPasswordMovesIntoTheKeyringOnOpen) {
    createFirm();
    // The database is closed so rawExec can put a plain-text password into the smtp row, as a file
    // written without a keyring would hold it.
    model->closeDatabase();
    rawExec({"UPDATE smtp SET server='smtp.firma.cz', username='ucetni', "
             "password='Stare-Heslo-Ze-Souboru'"});
    ASSERT_TRUE(model->openDatabase());
    model->fillData();
    // "Test_12345679" is the label that the createFirm firm is keyed by.
    EXPECT_EQ(keyring.lookup("Test_12345679", "smtp.firma.cz", "ucetni"), "Stare-Heslo-Ze-Souboru");
    EXPECT_TRUE(model->smtpPasswordKept());
    // Closing first lets the checks below see the file as it lies on disk: the column is emptied
    // and the password's bytes are gone.
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT password FROM smtp"), "");
    EXPECT_FALSE(fileHolds("Stare-Heslo-Ze-Souboru"));
    ASSERT_TRUE(model->openDatabase());
    model->fillData();
    // After reopening, the password comes back from the keyring, since the file no longer holds
    // it.
    EXPECT_EQ(model->smtp().password(), "Stare-Heslo-Ze-Souboru");
}

TEST_F(KeyringTest, PreferencesPageStoresThePasswordInTheKeyringSilently) {
    createFirm();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "keyring");
    auto* panel = new EmailPanel(frame);
    // Fills the fields from the model first. ChangeValue then sets text without raising change
    // events.
    panel->TransferDataToWindow();
    panel->fields().server()->ChangeValue("smtp.firma.cz");
    panel->fields().username()->ChangeValue("ucetni");
    panel->fields().password()->ChangeValue("Heslo-Z-Panelu");
    // No message: the keyring keeps it (an unexpected box would fail the test).
    EXPECT_TRUE(panel->TransferDataFromWindow());
    EXPECT_TRUE(panel->savePassword());
    EXPECT_TRUE(model->smtpPasswordKept());
    EXPECT_EQ(keyring.lookup("Test_12345679", "smtp.firma.cz", "ucetni"), "Heslo-Z-Panelu");
    // Destroy only schedules deletion; the idle pass carries it out before the database is closed.
    frame->Destroy();
    wxTheApp->ProcessIdle();
    // The database is closed before fileHolds, so the check reads the file as written to disk.
    model->closeDatabase();
    EXPECT_FALSE(fileHolds("Heslo-Z-Panelu"));
}
