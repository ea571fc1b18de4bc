// The SMTP row and its password: the password lives in the secret store (or in
// memory), never in the firm file; an older file's password is moved out on open.
#include "model/ModelTest.h"

#include <wx/ffile.h>

#include <map>
#include <tuple>

namespace {
// A keyring stand-in that can also refuse, as a keyring without a running service does.
class MemoryStore : public kwSecretStore {
public:
    bool store(const wxString& firma, const wxString& server, const wxString& user,
               const wxString& password) override {
        if (refuse) return false;
        secrets[{firma, server, user}] = password;
        return true;
    }
    wxString lookup(const wxString& firma, const wxString& server, const wxString& user) override {
        auto it = secrets.find({firma, server, user});
        return it == secrets.end() ? wxString() : it->second;
    }
    bool refuse = false;
    std::map<std::tuple<wxString, wxString, wxString>, wxString> secrets;
};

class DbModelSmtpTest : public ModelTest {
protected:
    void TearDown() override {
        DbModel::setSecretStore(nullptr);
        ModelTest::TearDown();
    }
    // An older version kept the password in the file.
    void writeOldRow(const char* password) {
        model->closeDatabase();
        const std::string sql = std::string("UPDATE smtp SET server='smtp.firma.cz', "
                                            "username='ucetni', ssl=1, password='") +
                                password + "'";
        rawExec({sql.c_str()});
    }
    void openAgain() {
        ASSERT_TRUE(model->openDatabase());
        model->fillData();
    }
    bool fileHolds(const char* text) {
        wxFFile file(dbPath(), "rb");
        wxString bytes;
        std::string raw(static_cast<size_t>(file.Length()), '\0');
        file.Read(&raw[0], raw.size());
        return raw.find(text) != std::string::npos;
    }
    MemoryStore store;
};
} // namespace

TEST_F(DbModelSmtpTest, OlderFilesPasswordMovesToTheStoreAndLeavesTheFile) {
    createFirm();
    writeOldRow("Stare-Heslo-77");
    DbModel::setSecretStore(&store);
    openAgain();
    EXPECT_EQ(store.lookup("Test_12345679", "smtp.firma.cz", "ucetni"), "Stare-Heslo-77");
    EXPECT_EQ(model->smtp().password(), "Stare-Heslo-77");
    EXPECT_TRUE(model->smtpPasswordKept());
    EXPECT_EQ(model->smtp().tls(), SMTP_TLS_IMPLICIT);
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT password FROM smtp"), "");
    EXPECT_FALSE(fileHolds("Stare-Heslo-77")) << "the old value lingers in the file's pages";

    // The next open finds it in the store.
    openAgain();
    EXPECT_EQ(model->smtp().password(), "Stare-Heslo-77");
}

TEST_F(DbModelSmtpTest, PasswordStaysInTheFileWhenTheStoreRefusesIt) {
    createFirm();
    writeOldRow("Stare-Heslo-77");
    store.refuse = true;
    DbModel::setSecretStore(&store);
    openAgain();
    EXPECT_EQ(model->smtp().password(), "Stare-Heslo-77");
    EXPECT_FALSE(model->smtpPasswordKept());
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT password FROM smtp"), "Stare-Heslo-77");
}

TEST_F(DbModelSmtpTest, StoringSettingsNeverWritesThePasswordAndKeepsTheSecurityChoice) {
    createFirm();
    DbModel::setSecretStore(&store);
    Smtp smtp = model->smtp();
    smtp.setServer("mail.firma.cz");
    smtp.setUsername("jana");
    smtp.setPassword("Nove-Heslo-1");
    smtp.setTls(SMTP_TLS_STARTTLS);
    ASSERT_TRUE(model->setSmtp(smtp));
    // The row alone does not reach the store: a server name typed letter by letter
    // would leave an entry per letter.
    EXPECT_TRUE(store.secrets.empty());
    EXPECT_FALSE(model->smtpPasswordKept());
    EXPECT_TRUE(model->storeSmtpPassword());
    EXPECT_TRUE(model->smtpPasswordKept());
    EXPECT_EQ(store.secrets.size(), 1u);
    EXPECT_EQ(store.lookup("Test_12345679", "mail.firma.cz", "jana"), "Nove-Heslo-1");
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT password FROM smtp"), "");
    EXPECT_EQ(rawInt("SELECT ssl FROM smtp"), SMTP_TLS_STARTTLS);
    EXPECT_FALSE(fileHolds("Nove-Heslo-1"));
    openAgain();
    EXPECT_EQ(model->smtp().tls(), SMTP_TLS_STARTTLS);
    EXPECT_EQ(model->smtp().password(), "Nove-Heslo-1");

    // Without a store the password lasts only as long as the model.
    store.refuse = true;
    smtp.setPassword("Jen-V-Pameti");
    ASSERT_TRUE(model->setSmtp(smtp));
    EXPECT_FALSE(model->storeSmtpPassword());
    EXPECT_FALSE(model->smtpPasswordKept());
    EXPECT_EQ(model->smtp().password(), "Jen-V-Pameti");
    model->closeDatabase();
    EXPECT_FALSE(fileHolds("Jen-V-Pameti"));
}

TEST_F(DbModelSmtpTest, FailedWriteIsReportedAndTheCacheKeepsTheOldValues) {
    createFirm();
    const Smtp before = model->smtp();
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TABLE smtp"));
    Smtp smtp = before;
    smtp.setServer("jinam.cz");
    EXPECT_FALSE(model->setSmtp(smtp));
    EXPECT_EQ(model->smtp().server(), before.server());
}
