// The firm dialog on a real firm file: what it shows, what OK writes to the file and
// the settings, what it refuses and what a failed write leaves.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/FirmaDialog.h"
#include "kwSettings.h"
#include "print/PrintTestSupport.h"
#include "support/UiDriver.h"

#include <wx/checkbox.h>
#include <wx/ffile.h>
#include <wx/textctrl.h>

#include <utility>

namespace {

// A second firm file in the settings map, whose label the tests expect either to be left alone or
// to clash with.
const wxString OTHER_DB = "jina.db";

class FirmaDialogTest : public ModelTest {
protected:
    // Labels in the map are the firm's name and IČ joined by an underscore, as
    // AcceptedNamesAndLabels checks; Test_12345679 matches the firm createFirm makes. The sink is
    // cleared so updates from setup are not counted.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm();
        ASSERT_TRUE(model->editAdresa(
            Adresa(1, wxS("Dlouhá"), "5", "Praha", "11000", wxS("Česká republika"))));
        kwSettings::instance()->setDbmap(
            {{dbname, "Test_12345679"}, {OTHER_DB, wxS("Jiná_25596641")}});
        sink->clear();
    }

    // Failure is recorded with EXPECT because ASSERT cannot be used in a function that returns a
    // value; a missing field then yields null.
    static wxTextCtrl* text(wxWindow& dialog, const char* name) {
        auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    static wxCheckBox* check(wxWindow& dialog, const char* name) {
        auto* box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(name));
        EXPECT_NE(box, nullptr) << name;
        return box;
    }

    // A file that exists, for the logo and the stamp.
    wxString imageFile(const wxString& name) {
        // The bytes written are only a header. The tests need the file to exist, and wxFFile
        // closes it on return before the path is used.
        const wxString path = testDataDir() + "/" + name;
        wxFFile file(path, "w");
        file.Write("GIF89a");
        return path;
    }

    // Answers the file dialog with the path. GTK takes a chosen file in on a later turn
    // of its loop, so the expectation lets the loop run until the dialog has it.
    class ChooseFile : public wxExpectModalBase<wxFileDialog, ChooseFile> {
    public:
        explicit ChooseFile(const wxString& path) : m_path(path) {}

    protected:
        int OnInvoked(wxFileDialog* dialog) const override {
            dialog->SetPath(m_path);
            // Waits at most 200 turns of 5 ms, about one second, yielding to the loop each turn;
            // the expectation below reports a path that never arrived.
            for (int i = 0; i < 200 && dialog->GetPath() != m_path; ++i) {
                wxYield();
                wxMilliSleep(5);
            }
            EXPECT_EQ(dialog->GetPath(), m_path);
            return wxID_OK;
        }

    private:
        wxString m_path;
    };

    // dbmap().at throws if the test's file has no entry, so every map a test sets must keep
    // dbname.
    wxString label() const { return kwSettings::instance()->dbmap().at(dbname); }
    wxString storedNazev() {
        // rawText reads the file directly, so the model's connection is closed first; callers use
        // this as their last check.
        model->closeDatabase();
        return rawText("SELECT nazev FROM firma");
    }
};

} // namespace

TEST_F(FirmaDialogTest, ShowsTheFirmItsAddressAndAnExistingLogo) {
    const wxString logo = imageFile("logo.png");
    Firma firma = model->firma();
    firma.setDic("CZ12345679");
    firma.setPlatce(true);
    firma.setTelefon("777 111 222");
    firma.setLogo(logo);
    // The stamp names a file that was never created, so the dialog shows it empty with no tooltip.
    // The existing logo shows its file name, with the full path as tooltip.
    firma.setRazitko(testDataDir() + "/smazane-razitko.png");
    ASSERT_TRUE(model->setFirma(firma));

    FirmaDialog dialog(nullptr, true);
    EXPECT_EQ(dialog.GetTitle(), "Firma");
    EXPECT_EQ(text(dialog, "nazev")->GetValue(), "Test");
    EXPECT_EQ(text(dialog, "ic")->GetValue(), "12345679");
    EXPECT_EQ(text(dialog, "dic")->GetValue(), "CZ12345679");
    EXPECT_EQ(text(dialog, "telefon")->GetValue(), "777 111 222");
    EXPECT_EQ(text(dialog, "email")->GetValue(), "info@firma.cz");
    EXPECT_TRUE(check(dialog, "platce")->GetValue());
    EXPECT_FALSE(check(dialog, "pausal")->GetValue());
    EXPECT_EQ(text(dialog, "ulice")->GetValue(), wxS("Dlouhá"));
    EXPECT_EQ(text(dialog, "cp")->GetValue(), "5");
    EXPECT_EQ(text(dialog, "misto")->GetValue(), "Praha");
    EXPECT_EQ(text(dialog, "psc")->GetValue(), "11000");
    EXPECT_EQ(text(dialog, "zeme")->GetValue(), wxS("Česká republika"));
    EXPECT_EQ(text(dialog, "logo")->GetValue(), "logo.png");
    EXPECT_EQ(text(dialog, "logo")->GetToolTipText(), logo);
    EXPECT_EQ(text(dialog, "razitko")->GetValue(), "");
    EXPECT_EQ(text(dialog, "razitko")->GetToolTipText(), "");
}

TEST_F(FirmaDialogTest, NewFirmFormStartsEmptyWithTheCountry) {
    FirmaDialog dialog(nullptr, false);
    EXPECT_EQ(dialog.GetTitle(), "Zadejte firmu");
    EXPECT_EQ(text(dialog, "nazev")->GetValue(), "");
    EXPECT_EQ(text(dialog, "zeme")->GetValue(), wxS("Česká republika"));
}

TEST_F(FirmaDialogTest, OkWritesAddressFirmAndLabelAsTyped) {
    FirmaDialog dialog(nullptr, true);
    text(dialog, "nazev")->ChangeValue(wxS("O'Brien & syn, s.r.o. "));
    text(dialog, "ic")->ChangeValue("25596641");
    text(dialog, "dic")->ChangeValue("CZ25596641");
    text(dialog, "registrace")->ChangeValue(wxS("KS v Brně, oddíl C"));
    text(dialog, "ulice")->ChangeValue(wxS("Na Příkopě"));
    text(dialog, "cp")->ChangeValue("12/3");
    text(dialog, "psc")->ChangeValue("60200");
    text(dialog, "misto")->ChangeValue("Brno");
    text(dialog, "zeme")->ChangeValue("CZ");
    text(dialog, "www")->ChangeValue("https://obrien.cz");
    check(dialog, "platce")->SetValue(true);
    check(dialog, "pausal")->SetValue(true);

    press(dialog, wxID_OK);

    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    // The label is the name exactly as typed, trailing blank included, plus an underscore and the
    // new IČ; the other file's label is untouched.
    EXPECT_EQ(label(), wxS("O'Brien & syn, s.r.o. _25596641"));
    EXPECT_EQ(kwSettings::instance()->dbmap().at(OTHER_DB), wxS("Jiná_25596641"));
    // OK sends exactly one update, CHANGE_ALL.
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ALL}));
    EXPECT_TRUE(model->isFirmaPlatce());

    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT nazev FROM firma"), wxS("O'Brien & syn, s.r.o. "));
    EXPECT_EQ(rawText("SELECT ic || '|' || dic || '|' || registrace || '|' || www FROM firma"),
              wxS("25596641|CZ25596641|KS v Brně, oddíl C|https://obrien.cz"));
    // platce + 2 * pausal reads 1 + 2 × 1 = 3 only when both flags are stored as set.
    EXPECT_EQ(rawInt("SELECT platce + 2 * pausal FROM firma"), 3);
    // The firm still points at address row 1, which was edited in place.
    EXPECT_EQ(rawInt("SELECT adresaid FROM firma"), 1);
    EXPECT_EQ(rawText("SELECT ulice || '|' || cp || '|' || psc || '|' || misto || '|' || zeme "
                      "FROM adresa WHERE id=1"),
              wxS("Na Příkopě|12/3|60200|Brno|CZ"));
}

TEST_F(FirmaDialogTest, RefusedInputWritesNothingAndKeepsTheDialogOpen) {
    struct Case {
        const char* what;
        wxString nazev;
        wxString ic;
        wxString message;
        long icon;
    };
    // Each case is refused with a message and the dialog keeps return code 0. The label, the
    // firm's name and the street all stay as they were, even though the street was typed as Jinde.
    // Case three would make Jiná_25596641, the other file's label. Case four keeps Test with IČ
    // 25596641, giving Test_25596641, which the third entry added below, treti.db, already
    // carries.
    const Case cases[] = {
        {"empty name", "", "12345679", wxS("Název nemůže být prázdný"), wxICON_INFORMATION},
        {"empty IČ", "Test", "", wxS("IČ nemůže být prázdné"), wxICON_EXCLAMATION},
        {"renamed to another firm's label", wxS("Jiná"), "25596641", wxS("Firma Jiná už existuje"),
         wxICON_EXCLAMATION},
        // The name alone would pass; the label it makes with the new IČ is taken.
        {"IČ changed to another firm's label", "Test", "25596641", wxS("Firma Test už existuje"),
         wxICON_EXCLAMATION},
    };
    kwSettings::instance()->setDbmap({{dbname, "Test_12345679"},
                                      {OTHER_DB, wxS("Jiná_25596641")},
                                      {"treti.db", "Test_25596641"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FirmaDialog dialog(nullptr, true);
        text(dialog, "nazev")->ChangeValue(c.nazev);
        text(dialog, "ic")->ChangeValue(c.ic);
        text(dialog, "ulice")->ChangeValue(wxS("Jinde"));
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(c.message, wxS("Informace"), wxOK | c.icon));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(label(), "Test_12345679");
        EXPECT_EQ(model->firma().nazev(), "Test");
        EXPECT_EQ(model->getAdresa(1).ulice(), wxS("Dlouhá"));
    }
    // Across all four cases no update was sent and the name on disk is still Test.
    EXPECT_TRUE(sink->updates().empty());
    EXPECT_EQ(storedNazev(), "Test");
}

TEST_F(FirmaDialogTest, AcceptedNamesAndLabels) {
    struct Case {
        const char* what;
        wxString nazev;
        wxString ic;
    };
    // Cases run in turn on the same file, so each starts from the firm the previous case saved.
    // The first shows the file's own label is accepted though dvojnik.db carries the same one. The
    // second stores a name of three blanks with the label '   _12345679'.
    const Case cases[] = {
        {"own label kept, though another file carries it too", "Test", "12345679"},
        {"a name of blanks is not empty", "   ", "12345679"},
        {"another firm's name with another IČ", wxS("Jiná"), "12345679"},
    };
    kwSettings::instance()->setDbmap({{dbname, "Test_12345679"},
                                      {OTHER_DB, wxS("Jiná_25596641")},
                                      {"dvojnik.db", "Test_12345679"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FirmaDialog dialog(nullptr, true);
        text(dialog, "nazev")->ChangeValue(c.nazev);
        text(dialog, "ic")->ChangeValue(c.ic);
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_EQ(label(), c.nazev + "_" + c.ic);
        EXPECT_EQ(model->firma().nazev(), c.nazev);
    }
}

TEST_F(FirmaDialogTest, InvalidIcOnlyWarnsAndIsStored) {
    FirmaDialog dialog(nullptr, true);
    // The IČ 12345678 draws only a warning; OK still closes the dialog, and the label and the file
    // take the new IČ.
    text(dialog, "ic")->ChangeValue("12345678");
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(wxS("IČ není platné"), wxS("Informace"), wxOK | wxCENTRE));
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(label(), "Test_12345678");
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT ic FROM firma"), "12345678");
}

TEST_F(FirmaDialogTest, ChosenImagesAreStoredOnOkAndForgottenOnCancel) {
    const wxString logo = imageFile("nove-logo.png");
    const wxString razitko = imageFile("razitko.jpg");
    {
        // This first dialog lives in its own scope, so it is destroyed before the second opens;
        // its cancel leaves the stored logo empty.
        FirmaDialog dialog(nullptr, true);
        wxTEST_DIALOG(press(dialog, ID_FIRMA_LOGO), ChooseFile(logo));
        EXPECT_EQ(text(dialog, "logo")->GetValue(), "nove-logo.png");
        press(dialog, wxID_CANCEL);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    }
    EXPECT_EQ(model->firma().logo(), "");

    FirmaDialog dialog(nullptr, true);
    wxTEST_DIALOG(press(dialog, ID_FIRMA_LOGO), ChooseFile(logo));
    wxTEST_DIALOG(press(dialog, ID_FIRMA_RAZITKO), ChooseFile(razitko));
    // A cancelled choice keeps the one made before.
    wxTEST_DIALOG(press(dialog, ID_FIRMA_RAZITKO),
                  wxExpectModal<wxFileDialog>(wxEmptyString, wxID_CANCEL));
    // The field shows only the file name, while the file stores the full path, as the checks after
    // OK show.
    EXPECT_EQ(text(dialog, "razitko")->GetValue(), "razitko.jpg");
    press(dialog, wxID_OK);
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT logo FROM firma"), logo);
    EXPECT_EQ(rawText("SELECT razitko FROM firma"), razitko);
}

// A picture the prints would have to leave out, too large to decode or wider than a page
// draws, is refused when it is chosen, from its header alone; the picture chosen before stays.
TEST_F(FirmaDialogTest, PictureBeyondTheLimitsIsRefusedWhenChosen) {
    const wxString logo = imageFile("logo.png");
    const wxString huge = testDataDir() + wxS("/obří razítko.png");
    // The pictures are written at 8000 by 8000 and at 40000 by 600; the same sizes go into the
    // expected refusals made by pictureTooLarge and pictureTooWide.
    writeBlankPng(huge, 8000, 8000);
    const wxString wide = testDataDir() + wxS("/široké logo.png");
    writeBlankPng(wide, 40000, 600);
    FirmaDialog dialog(nullptr, true);
    wxTEST_DIALOG(press(dialog, ID_FIRMA_LOGO), ChooseFile(logo));
    // Counts PNG decodes from here on; zero at the end shows each refusal came from the header
    // alone.
    CountPngDecodes decodes;
    const std::pair<wxString, wxString> refused[] = {{huge, pictureTooLarge(huge, 8000, 8000)},
                                                     {wide, pictureTooWide(wide, 40000, 600)}};
    // Each refused picture is offered to both pickers, four choices in all, and each is answered
    // by its refusal. The logo chosen before and the empty stamp stay.
    for (const auto& [file, refusal] : refused)
        for (int picker : {ID_FIRMA_LOGO, ID_FIRMA_RAZITKO})
            wxTEST_DIALOG(press(dialog, picker), ChooseFile(file),
                          ExpectMessage(refusal, wxS("Informace"), wxOK | wxICON_EXCLAMATION));
    EXPECT_EQ(decodes.count(), 0);
    EXPECT_EQ(text(dialog, "logo")->GetValue(), "logo.png");
    EXPECT_EQ(text(dialog, "razitko")->GetValue(), "");
    press(dialog, wxID_OK);
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT logo FROM firma"), logo);
    EXPECT_EQ(rawText("SELECT razitko FROM firma"), "");
}

TEST_F(FirmaDialogTest, StoredImageWithoutItsFileIsDroppedOnOk) {
    Firma firma = model->firma();
    firma.setLogo(testDataDir() + "/uz-neni.png");
    ASSERT_TRUE(model->setFirma(firma));

    FirmaDialog dialog(nullptr, true);
    // A stored logo whose file is missing shows empty, and OK writes the empty value back.
    EXPECT_EQ(text(dialog, "logo")->GetValue(), "");
    press(dialog, wxID_OK);
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT logo FROM firma"), "");
}

TEST_F(FirmaDialogTest, FailedWriteTellsTheUserAndKeepsDialogAddressAndLabel) {
    struct Case {
        const char* what;
        const char* trigger;
    };
    // One trigger refuses the address update and the other the firm update; in both cases the
    // label, the firm name and the address stay as they were.
    const Case cases[] = {
        {"address refused", "CREATE TRIGGER refuse BEFORE UPDATE ON adresa BEGIN "
                            "SELECT RAISE(ABORT, 'zakazano'); END"},
        {"firm refused", "CREATE TRIGGER refuse BEFORE UPDATE ON firma BEGIN "
                         "SELECT RAISE(ABORT, 'zakazano'); END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(model->tryExecuteUpdate(c.trigger));
        FirmaDialog dialog(nullptr, true);
        text(dialog, "nazev")->ChangeValue("Nova");
        text(dialog, "ulice")->ChangeValue("Jinde");
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Údaje firmy se nepodařilo uložit."), wxS("Chyba"),
                                    wxOK | wxICON_ERROR));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(label(), "Test_12345679");
        EXPECT_EQ(model->firma().nazev(), "Test");
        // Address and firm are saved together or not at all.
        EXPECT_EQ(model->getAdresa(1).ulice(), wxS("Dlouhá"));
        // Dropped at the end of each case so the next case's trigger, which has the same name, can
        // be created.
        ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
    }
}
