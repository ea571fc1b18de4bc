// The taxpayer settings and the activity picker over code-list files made by the test: the
// proposal from the firm, storing the taxpayer row, the postcode rules, refusals, and code
// lists that are missing or unsound.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/taxes/OkecDialog.h"
#include "gui/taxes/PriznaniDialog.h"
#include "support/UiDriver.h"
#include "gui/AmountEntry.h"
#include "gui/TextEntry.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/ffile.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

namespace {

// Writes the file as UTF-8 in binary mode into the test data directory, where the dialogs read
// their code lists; a failed ASSERT returns only from this helper.
void writeList(const wxString& name, const wxString& content) {
    wxFFile file(testDataDir() + "/" + name, "wb");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_TRUE(file.Write(content, wxConvUTF8));
}

// Finds the control by its window name within the dialog.
wxTextCtrl* text(wxWindow& dialog, const char* name) { return findNamed<wxTextCtrl>(dialog, name); }
wxChoice* choice(wxWindow& dialog, const char* name) { return findNamed<wxChoice>(dialog, name); }

// Answers a message whose text contains all the parts.
class ExpectMessageWith : public wxExpectModalBase<wxMessageDialog, ExpectMessageWith> {
public:
    // OnInvoked only checks each part as a substring and then answers OK; the description reads
    // m_parts[0], so at least one part must be given.
    explicit ExpectMessageWith(std::vector<wxString> parts) : m_parts(std::move(parts)) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        for (const wxString& part : m_parts)
            EXPECT_TRUE(dialog->GetMessage().Contains(part)) << dialog->GetMessage();
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return wxS("message with ") + m_parts[0]; }

private:
    std::vector<wxString> m_parts;
};

// Answers the activity picker: types the search and takes the first row found.
class PickOkec : public wxExpectModalBase<OkecDialog, PickOkec> {
public:
    explicit PickOkec(const wxString& search) : m_search(search) {}

protected:
    // Only the search text is set; which row is picked comes from the dialog itself when it is
    // closed with OK.
    int OnInvoked(OkecDialog* dialog) const override {
        dialog->search()->SetValue(m_search);
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return wxS("activity picker"); }

private:
    wxString m_search;
};

// Two municipalities share the postcode 60200 with finance codes 30 and 31, and each of these maps
// to its own workplace of office 461; the firm's address writes the postcode as "602 00".
class PriznaniDialogTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        writeList("obce.xml",
                  wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Ciselnik>"
                      "<R naz_obce=\"PRAHA 8\" psc=\"18000\" c_fu=\"8\"/>"
                      "<R naz_obce=\"Brno-střed\" psc=\"60200\" c_fu=\"30\"/>"
                      "<R naz_obce=\"Brno-sever\" psc=\"60200\" c_fu=\"31\"/></Ciselnik>"));
        writeList(
            "ufo.xml",
            wxS("<Ciselnik><R nazu_ufo=\"Finanční úřad pro hlavní město Prahu\" c_ufo=\"451\"/>"
                "<R nazu_ufo=\"Finanční úřad pro Jihomoravský kraj\" c_ufo=\"461\"/></Ciselnik>"));
        writeList("pracufo.xml", wxS("<Ciselnik>"
                                     "<R nazu_pracufo=\"Územní pracoviště pro Prahu 8\" "
                                     "c_pracufo=\"2008\" c_pufo=\"8\" c_ufo=\"451\"/>"
                                     "<R nazu_pracufo=\"Územní pracoviště Brno I\" "
                                     "c_pracufo=\"3001\" c_pufo=\"30\" c_ufo=\"461\"/>"
                                     "<R nazu_pracufo=\"Územní pracoviště Brno II\" "
                                     "c_pracufo=\"3002\" c_pufo=\"31\" c_ufo=\"461\"/>"
                                     "</Ciselnik>"));
        writeList(
            "okec.xml",
            wxS("<Ciselnik><R c_nace=\"62010\" naz_nace=\"Programování\"/>"
                "<R c_nace=\"01110\" naz_nace=\"Pěstování obilovin\"/>"
                "<R c_nace=\"47190\" naz_nace=\"Maloobchod v nespecializovaných prodejnách\"/>"
                "</Ciselnik>"));
        // The address is stored first so that the firm can refer to it by its id.
        const int adresa = model->getLastId("adresa");
        ASSERT_TRUE(model->addAdresa(
            Adresa(adresa, wxS("Dlouhá"), "5", "Brno", "602 00", wxS("Česká republika"))));
        ASSERT_TRUE(model->setFirma(Firma(wxS("Ing. Jan Novák"), "12345679", "CZ12345679", "", true,
                                          false, "777123456", "jan@novak.cz", "", "", "", adresa)));
    }

    // Stores a complete taxpayer through the dialog opened with the firm's proposal.
    void storeProposal() {
        // OK requires an activity, so it is picked first; the search "program" finds
        // "Programování", code 62010.
        PriznaniDialog dialog(nullptr, false);
        wxTEST_DIALOG(press(dialog, ID_PRIZNANI_OKEC), PickOkec("program"));
        press(dialog, wxID_OK);
        ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
};

} // namespace

TEST_F(PriznaniDialogTest, ProposalFromTheFirm) {
    PriznaniDialog dialog(nullptr, false);
    EXPECT_EQ(text(dialog, "titul")->GetValue(), "Ing.");
    EXPECT_EQ(text(dialog, "jmeno")->GetValue(), "Jan");
    EXPECT_EQ(text(dialog, "prijmeni")->GetValue(), wxS("Novák"));
    EXPECT_EQ(text(dialog, "ulice")->GetValue(), wxS("Dlouhá"));
    EXPECT_EQ(text(dialog, "c_pop")->GetValue(), "5");
    // The postcode as the firm writes it, with a blank, still finds Brno.
    EXPECT_EQ(text(dialog, "psc")->GetValue(), "60200");
    EXPECT_EQ(findNamed<wxComboBox>(dialog, "obec")->GetValue(), "Brno");
    // Two municipalities are offered for 60200, but the firm's own municipality "Brno" is kept as
    // the value.
    EXPECT_EQ(findNamed<wxComboBox>(dialog, "obec")->GetCount(), 2u);
    EXPECT_EQ(text(dialog, "dic")->GetValue(), "12345679");
    EXPECT_EQ(text(dialog, "email")->GetValue(), "jan@novak.cz");
    EXPECT_EQ(text(dialog, "telefon")->GetValue(), "777123456");
    // The first municipality of the postcode decides the office and workplace.
    EXPECT_EQ(choice(dialog, "ufo")->GetStringSelection(),
              wxS("Finanční úřad pro Jihomoravský kraj"));
    // Brno-střed has finance code 30, which leads to workplace 3001 of office 461; that office has
    // two workplaces.
    EXPECT_EQ(choice(dialog, "pracufo")->GetStringSelection(), wxS("Územní pracoviště Brno I"));
    EXPECT_EQ(choice(dialog, "pracufo")->GetCount(), 2u);
    EXPECT_TRUE(text(dialog, "okec")->GetValue().empty());
    EXPECT_EQ(choice(dialog, "zast_typ")->GetSelection(), 0);
    // Selection 0 of the representative type leaves the representative's code disabled.
    EXPECT_FALSE(choice(dialog, "zast_kod")->IsEnabled());
    dialog.Show();
    wxYield();
    saveScreenshot(&dialog, "priznani_dialog");
}

TEST_F(PriznaniDialogTest, OkAsksForTheActivityThenStoresTheTaxpayerRow) {
    {
        PriznaniDialog dialog(nullptr, false);
        // No activity yet: told, the picker opens, and the dialog stays open.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Hlavní ekonomická činnost nemůže být prázdná"),
                                    wxS("Informace"), wxOK | wxICON_WARNING),
                      PickOkec("PROGRAM"));
        EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
        EXPECT_EQ(text(dialog, "okec")->GetValue(), wxS("Programování"));
        auto* typ = choice(dialog, "zast_typ");
        // Type 1 is stored as "F"; SetSelection sends no event, so the change is sent to the
        // dialog by hand to fill the codes.
        typ->SetSelection(1);
        wxCommandEvent changed(wxEVT_CHOICE, ID_PRIZNANI_ZAST_TYP);
        dialog.GetEventHandler()->ProcessEvent(changed);
        EXPECT_EQ(choice(dialog, "zast_kod")->GetCount(), 11u);
        text(dialog, "zast_jmeno")->ChangeValue("Eva");
        text(dialog, "zast_prijmeni")->ChangeValue(wxS("Dvořáková"));
        // Code 4 of this list is stored as "4b".
        choice(dialog, "zast_kod")->SetSelection(4);
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    // The reopen reads the row back from the firm's file, not from what the dialog last held.
    reopen();
    const Priznani p = model->priznani();
    EXPECT_TRUE(p.isValid());
    EXPECT_EQ(p.jmeno(), "Jan");
    EXPECT_EQ(p.titul(), "Ing.");
    EXPECT_EQ(p.c_pop(), 5);
    EXPECT_EQ(p.psc(), "60200");
    // The country comes back in capitals, though the firm's address writes it in mixed case.
    EXPECT_EQ(p.stat(), wxS("ČESKÁ REPUBLIKA"));
    EXPECT_EQ(p.c_ufo(), 461);
    EXPECT_EQ(p.c_pracufo(), 3001);
    EXPECT_EQ(p.c_okec(), 62010);
    EXPECT_EQ(p.zast_typ(), "F");
    EXPECT_EQ(p.zast_kod(), "4b");
    EXPECT_EQ(p.zast_prijmeni(), wxS("Dvořáková"));

    // Opened again with the stored row, it shows it, the activity found again by its code.
    PriznaniDialog again(nullptr, true);
    EXPECT_EQ(text(again, "okec")->GetValue(), wxS("Programování"));
    EXPECT_EQ(choice(again, "pracufo")->GetStringSelection(), wxS("Územní pracoviště Brno I"));
    EXPECT_EQ(choice(again, "zast_kod")->GetStringSelection(),
              wxS("4b - fyzická osoba daňový poradce nebo advokát"));
    EXPECT_EQ(text(again, "zast_jmeno")->GetValue(), "Eva");
}

// An empty house number is stored as 0 and shown as an empty field, not as "0".
TEST_F(PriznaniDialogTest, ClearedHouseNumberIsStoredAsCleared) {
    storeProposal();
    ASSERT_EQ(model->priznani().c_pop(), 5);
    PriznaniDialog dialog(nullptr, true);
    text(dialog, "c_pop")->ChangeValue("");
    press(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(model->priznani().c_pop(), 0);
    PriznaniDialog again(nullptr, true);
    EXPECT_EQ(text(again, "c_pop")->GetValue(), "");
}

TEST_F(PriznaniDialogTest, OkWithoutTaxOfficeIsRefused) {
    PriznaniDialog dialog(nullptr, false);
    // Picking an activity passes that check, so the missing office is what OK refuses.
    wxTEST_DIALOG(press(dialog, ID_PRIZNANI_OKEC), PickOkec(""));
    // A postcode the list does not know leaves no workplace; no office chosen at all:
    choice(dialog, "ufo")->SetSelection(wxNOT_FOUND);
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Vyberte finanční úřad"),
                                                        wxS("Informace"), wxOK | wxICON_WARNING));
    EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
    // Nothing had been stored before, so the model still has no valid row.
    EXPECT_FALSE(model->priznani().isValid());
}

TEST_F(PriznaniDialogTest, FailedStoreIsReportedAndKeepsTheStoredValues) {
    storeProposal();
    PriznaniDialog dialog(nullptr, true);
    text(dialog, "jmeno")->ChangeValue("Petr");
    // Dropping the table makes the store fail; the model still gives the first name stored before.
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TABLE priznani"));
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(wxS("Nastavení přiznání se nepodařilo uložit do souboru firmy."),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_NE(dialog.GetReturnCode(), wxID_OK) << "the dialog stays open";
    EXPECT_EQ(model->priznani().jmeno(), "Jan");
}

TEST_F(PriznaniDialogTest, TypedPostcodeResolvesMunicipalitiesOfficeAndWorkplace) {
    PriznaniDialog dialog(nullptr, false);
    auto* psc = text(dialog, "psc");
    // SetValue, unlike ChangeValue, sends the text event that starts the postcode lookup.
    psc->SetValue("18000");
    EXPECT_EQ(findNamed<wxComboBox>(dialog, "obec")->GetValue(), "PRAHA 8");
    EXPECT_EQ(choice(dialog, "ufo")->GetStringSelection(),
              wxS("Finanční úřad pro hlavní město Prahu"));
    EXPECT_EQ(choice(dialog, "pracufo")->GetStringSelection(),
              wxS("Územní pracoviště pro Prahu 8"));
    psc->SetValue("60200");
    auto* obec = findNamed<wxComboBox>(dialog, "obec");
    EXPECT_EQ(obec->GetCount(), 2u);
    EXPECT_EQ(obec->GetValue(), wxS("Brno-střed"));
    // The last municipality of the postcode decides the workplace of a typed postcode.
    EXPECT_EQ(choice(dialog, "pracufo")->GetStringSelection(), wxS("Územní pracoviště Brno II"));
    // An unknown postcode clears the municipalities and workplaces but leaves the office as it
    // was.
    psc->SetValue("99999");
    EXPECT_EQ(obec->GetCount(), 0u);
    EXPECT_EQ(choice(dialog, "ufo")->GetStringSelection(),
              wxS("Finanční úřad pro Jihomoravský kraj"));
    EXPECT_EQ(choice(dialog, "pracufo")->GetCount(), 0u);
    // Choosing the office again offers its workplaces.
    choice(dialog, "ufo")->SetSelection(1);
    wxCommandEvent office(wxEVT_CHOICE, ID_PRIZNANI_UFO);
    dialog.GetEventHandler()->ProcessEvent(office);
    EXPECT_EQ(choice(dialog, "pracufo")->GetCount(), 2u);
    EXPECT_EQ(choice(dialog, "pracufo")->GetSelection(), 0);
}

// ufo.xml is missing and pracufo.xml has a row without c_pufo; a single message names both files
// and their faults.
TEST_F(PriznaniDialogTest, MissingAndUnsoundCodeListsAreToldByName) {
    wxRemoveFile(testDataDir() + "/ufo.xml");
    writeList("pracufo.xml", "<Ciselnik><R nazu_pracufo=\"X\" c_pracufo=\"1\"/></Ciselnik>");
    wxTEST_DIALOG(
        {
            PriznaniDialog dialog(nullptr, false);
            EXPECT_EQ(choice(dialog, "ufo")->GetCount(), 0u);
            EXPECT_EQ(choice(dialog, "pracufo")->GetCount(), 0u);
            EXPECT_EQ(findNamed<wxComboBox>(dialog, "obec")->GetCount(), 2u) << "obce.xml is sound";
        },
        ExpectMessageWith({testDataDir() + "/ufo.xml", wxS("nebyl nalezen"),
                           testDataDir() + "/pracufo.xml", wxS("nemá údaj c_pufo")}));
}

// Codes are sorted as numbers, so 01110 comes first and shows as 1110.
TEST_F(PriznaniDialogTest, ActivityPickerSearchesNamesFromTheThirdCharacter) {
    OkecDialog dialog(nullptr, 62010);
    ASSERT_EQ(dialog.list()->GetItemCount(), 3);
    EXPECT_EQ(dialog.list()->GetItemText(0, 0), "1110") << "sorted by code, no leading zero";
    EXPECT_EQ(dialog.selectedOkec().nace(), 62010) << "the given code preselected";
    dialog.search()->SetValue("Pr");
    EXPECT_EQ(dialog.list()->GetItemCount(), 3);
    // "PRO" matches "Programování" and "prodejnách" (47190) but not "Pěstování obilovin"; sorted
    // by code, 47190 comes first and is selected.
    dialog.search()->SetValue("PRO");
    EXPECT_EQ(dialog.list()->GetItemCount(), 2);
    EXPECT_EQ(dialog.selectedOkec().nace(), 47190) << "the first found is chosen";
    EXPECT_EQ(dialog.selected(), 0);
    dialog.search()->SetValue("6201");
    EXPECT_EQ(dialog.list()->GetItemCount(), 0) << "codes are not searched";
    EXPECT_EQ(dialog.selectedOkec().nace(), 0);
    dialog.search()->SetValue("");
    dialog.Show();
    wxYield();
    saveScreenshot(&dialog, "okec_dialog");
}

TEST_F(PriznaniDialogTest, ActivityPickerOverAMalformedFile) {
    // The file is cut off inside a tag, so not even its first whole row is loaded.
    writeList("okec.xml", "<Ciselnik><R c_nace=\"62010\" naz_nace=\"Programování\"/><R c_nace=");
    wxTEST_DIALOG(
        {
            OkecDialog dialog(nullptr, 0);
            EXPECT_EQ(dialog.list()->GetItemCount(), 0);
            EXPECT_EQ(dialog.selectedOkec().nace(), 0);
        },
        ExpectMessageWith({testDataDir() + "/okec.xml", wxS("poškozený")}));
}

// The file writes some codes with a leading zero; the stored activity is found again.
TEST_F(PriznaniDialogTest, StoredActivityWithLeadingZeroIsFoundAgain) {
    // The stored code 1110 has to match the file's "01110", and both the field and its tooltip
    // show the name.
    storeProposal();
    Priznani p = model->priznani();
    p.setC_okec(1110);
    ASSERT_TRUE(model->setPriznani(p));
    PriznaniDialog dialog(nullptr, true);
    EXPECT_EQ(text(dialog, "okec")->GetValue(), wxS("Pěstování obilovin"));
    EXPECT_EQ(text(dialog, "okec")->GetToolTipText(), wxS("Pěstování obilovin"));
}

TEST_F(PriznaniDialogTest, LegalPersonSignsWithItsOwnCodes) {
    storeProposal();
    PriznaniDialog dialog(nullptr, true);
    // Type 2 is stored as "P" and offers its own ten codes; a legal person signs with a company
    // name, so the first and last name fields are disabled.
    choice(dialog, "zast_typ")->SetSelection(2);
    wxCommandEvent changed(wxEVT_CHOICE, ID_PRIZNANI_ZAST_TYP);
    dialog.GetEventHandler()->ProcessEvent(changed);
    auto* kod = choice(dialog, "zast_kod");
    ASSERT_EQ(kod->GetCount(), 10u);
    EXPECT_EQ(kod->GetSelection(), 0);
    EXPECT_FALSE(text(dialog, "zast_jmeno")->IsEnabled());
    EXPECT_TRUE(text(dialog, "zast_nazev")->IsEnabled());
    // Index 3 of this list is stored as "4c".
    kod->SetSelection(3);
    text(dialog, "zast_nazev")->ChangeValue(wxS("Poradci, s.r.o."));
    text(dialog, "opr_jmeno")->ChangeValue("Jana");
    text(dialog, "opr_prijmeni")->ChangeValue(wxS("Malá"));
    // The relation is still missing.
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(wxS("Vztah oprávněné osoby k právnické osobě nemůže být prázdný"),
                                wxS("Informace"), wxOK | wxICON_WARNING));
    text(dialog, "opr_postaveni")->ChangeValue("jednatelka");
    press(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    const Priznani p = model->priznani();
    EXPECT_EQ(p.zast_typ(), "P");
    EXPECT_EQ(p.zast_kod(), "4c");
    EXPECT_EQ(p.zast_nazev(), wxS("Poradci, s.r.o."));
    EXPECT_EQ(p.opr_postaveni(), "jednatelka");
}

using textentry::paste;
using textentry::putOnClipboard;
using textentry::refusal;

// A NUL or a word processor's line break pasted into a field is refused with a message and
// nothing is pasted, where the toolkit would cut the text at the NUL without a word; plain
// text pastes as ever.
TEST_F(PriznaniDialogTest, PasteWithANulOrControlCharacterIsRefused) {
    PriznaniDialog dialog(nullptr, false);
    dialog.Show();
    wxTextCtrl* jmeno = text(dialog, "jmeno");
    ASSERT_EQ(jmeno->GetValue(), "Jan");
    // The length 13 keeps the embedded NUL, which a plain C string would end at: "Firma" 5, NUL 1,
    // "skryt" 5 and the two-byte "ý" 2.
    putOnClipboard(std::string("Firma\0skryt\xC3\xBD", 13));
    wxTEST_DIALOG(paste(jmeno), refusal("U+0000", true));
    EXPECT_EQ(jmeno->GetValue(), "Jan");
    putOnClipboard("Firma\vs.r.o.");
    wxTEST_DIALOG(paste(jmeno), refusal("U+000B", true));
    EXPECT_EQ(jmeno->GetValue(), "Jan");
    // Plain text pastes where the insertion point stands, after the existing "Jan".
    putOnClipboard(" ml.");
    paste(jmeno);
    EXPECT_EQ(jmeno->GetValue(), "Jan ml.");
}

// A control character that came in otherwise (typed, or in a field filled before) keeps
// the dialog open at OK, the character selected in its field; without it the row is stored.
TEST_F(PriznaniDialogTest, OkWithAControlCharacterInAFieldIsRefused) {
    storeProposal();
    PriznaniDialog dialog(nullptr, true);
    dialog.Show();
    wxTextCtrl* ulice = text(dialog, "ulice");
    // ChangeValue puts the character in without going through the paste check, so only the check
    // at OK can catch it.
    ulice->ChangeValue(wxS("Dlouhá\vulice"));
    wxTEST_DIALOG(amounts::click(dialog, wxID_OK), refusal("U+000B", false));
    EXPECT_NE(dialog.GetReturnCode(), wxID_OK) << "the dialog stays open";
    long from = 0;
    long to = 0;
    ulice->GetSelection(&from, &to);
    // "Dlouhá" has six characters, so the vertical tab stands at index 6 and the selection spans 6
    // to 7.
    EXPECT_EQ(from, 6);
    EXPECT_EQ(to, 7);
    // The refused OK stored nothing: the file still holds the street from storeProposal.
    reopen();
    EXPECT_EQ(model->priznani().ulice(), wxS("Dlouhá"));

    ulice->ChangeValue(wxS("Dlouhá ulice"));
    amounts::click(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    reopen();
    EXPECT_EQ(model->priznani().ulice(), wxS("Dlouhá ulice"));
}
