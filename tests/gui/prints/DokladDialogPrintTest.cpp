// The print commands of the invoice editor, the receivable/liability editor and
// the entry dialog: they print the document as the dialog shows it, and a PDF
// that could not be written is told as such.
#include "gui/prints/DokladPrintFixture.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/PrijemVydejDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
#include "support/UiDriver.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/numformatter.h>
#include <wx/textctrl.h>

namespace {

// The fixture adds a shown top-level frame that serves as parent of every dialog under test.
class DokladDialogPrintTest : public DokladPrintFixture {
protected:
    // The base SetUp runs first, so the model and its data exist before any dialog is built on
    // them.
    void SetUp() override {
        DokladPrintFixture::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "rodo");
        frame->Show();
    }
    // Preview frames are top-level windows of their own, not children of frame, so they are closed
    // one by one. ProcessIdle then runs the deferred destruction from Close and Destroy before the
    // base fixture tears the model down.
    void TearDown() override {
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<wxPreviewFrame*>(w)) w->Close(true);
        frame->Destroy();
        wxTheApp->ProcessIdle();
        DokladPrintFixture::TearDown();
    }

    // EXPECT_NE does not stop the test, so a missing or non-text window is reported by name and
    // nullptr is still returned.
    static wxTextCtrl* text(wxDialog& dialog, const char* name) {
        auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    // The list is rebuilt on each call, because windows open and close between calls.
    static std::vector<wxPreviewFrame*> previews() {
        std::vector<wxPreviewFrame*> frames;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* f = dynamic_cast<wxPreviewFrame*>(w)) frames.push_back(f);
        return frames;
    }
    // Invoice 1 is issued by a VAT payer and gets two lines of 100 + 21 %. The id is returned for
    // the dialog constructor.
    int storeFaktura() {
        EXPECT_TRUE(model->addFaktura(faktura(1, true, true), false));
        addPolozky(1, -1, 2);
        return 1;
    }

    wxFrame* frame = nullptr;
};

} // namespace

TEST_F(DokladDialogPrintTest, InvoiceEditorSavesThePdfOfWhatItShows) {
    FakturaDialog dialog(storeFaktura(), frame, FakturaDialog::MODE_EDIT);
    dialog.Show();
    wxYield();
    saveScreenshot(&dialog, "faktura_dialog_tisk");
    // All three print commands are looked up by their standard ids.
    ASSERT_NE(dialog.FindWindow(wxID_PREVIEW), nullptr);
    ASSERT_NE(dialog.FindWindow(wxID_PRINT), nullptr);
    ASSERT_NE(dialog.FindWindow(wxID_SAVEAS), nullptr);
    // Typed but not yet stored: the print takes the fields, not the stored rows.
    text(dialog, "jmeno")->ChangeValue(wxS("Nový Odběratel a.s."));
    text(dialog, "vs")->ChangeValue("555666");

    const wxString path = printTestDir() + "/faktura FV0001.pdf";
    // wxTEST_DIALOG answers the modal dialogs in order. The file dialog returns path, and the
    // message that follows must carry exactly this text, caption and icon.
    wxTEST_DIALOG(press(dialog, wxID_SAVEAS), wxExpectModal<wxFileDialog>(path),
                  ExpectMessage(wxS("Doklad FV0001 byl uložen do souboru\n") + path,
                                wxS("Informace"), wxICON_INFORMATION));
    ASSERT_TRUE(wxFileExists(path));
    const wxString t = pdfText(path);
    EXPECT_TRUE(t.Contains(wxS("Faktura - daňový doklad č. FV0001")));
    EXPECT_TRUE(t.Contains(wxS("Nový Odběratel a.s.")));
    EXPECT_TRUE(t.Contains(wxS("Variabilní symbol: 555666")));
    EXPECT_TRUE(t.Contains(wxS("Položka číslo 2")));
    // The PDF's Title info field carries the number apart from the heading printed on the page.
    EXPECT_EQ(pdfInfoField(path, "Title"), wxS("Faktura č. FV0001"));

    // Printing goes through the print dialog.
    wxTEST_DIALOG(press(dialog, wxID_PRINT), CancelPrintDialog());
    press(dialog, wxID_CANCEL);
}

// An invoice in euro printed from its editor states the rate in its field and the VAT in
// crowns that the editor's summary shows, typed but not yet stored.
TEST_F(DokladDialogPrintTest, EuroInvoiceStatesTheRateAndTheVatInCrownsTheEditorShows) {
    // The stored invoice is in currency 2 with a total of 242, VAT kind R1,2 and rate 25.125. The
    // dialog then changes the rate before anything is printed.
    const Faktura f = faktura(1, true, true);
    ASSERT_TRUE(model->addFaktura(Faktura(1, KONTAKT, f.popis(), 242.0, f.cislo(), f.vs(), "", "",
                                          1, UHRADA_PREVOD, -1, BANKA_KB, 2, -1, 2026, true, true,
                                          f.vystaveni(), f.duzp(), f.dppd(), f.splatnost(),
                                          model->getDphDruhIdByZkratka("R1,2"), 25.125, 0),
                                  false));
    addPolozky(1, -1, 2);
    FakturaDialog dialog(1, frame, FakturaDialog::MODE_EDIT);
    // SetValue, unlike ChangeValue, sends the text event, and the summary below already reflects
    // rate 25.5. The value is written with six decimals in the locale's form.
    text(dialog, "kurz")
        ->SetValue(wxNumberFormatter::ToString(25.5, 6, wxNumberFormatter::Style_None));
    auto* souhrn = dynamic_cast<wxListCtrl*>(dialog.FindWindow("dphsouhrn"));
    ASSERT_NE(souhrn, nullptr);
    ASSERT_EQ(souhrn->GetItemText(0, 0), "21%");
    // The summary's own strings are later looked up in the PDF through pdfForm, so paper and
    // editor must agree digit for digit.
    const wxString zaklad = souhrn->GetItemText(0, 1);
    const wxString dph = souhrn->GetItemText(0, 2);
    // 200 x 25,5 and 42 x 25,5.
    EXPECT_EQ(zaklad, grouped("5_100,00"));
    EXPECT_EQ(dph, grouped("1_071,00"));

    const wxString path = printTestDir() + "/FV0001.pdf";
    wxTEST_DIALOG(press(dialog, wxID_SAVEAS), wxExpectModal<wxFileDialog>(path),
                  ExpectMessage(wxS("Doklad FV0001 byl uložen do souboru\n") + path,
                                wxS("Informace"), wxICON_INFORMATION));
    wxString t = pdfText(path);
    // Newlines become blanks, so a phrase wrapped across lines in the PDF still matches.
    t.Replace("\n", " ");
    for (const wxString& text : {wxString(wxS("Rekapitulace DPH v Kč")),
                                 wxString(wxS("25,500 Kč/EUR")), pdfForm(zaklad), pdfForm(dph)})
        EXPECT_TRUE(t.Contains(text)) << text.utf8_string() << "\n" << t;
    press(dialog, wxID_CANCEL);
}

// With jmeno cleared and only nazev filled in, the print must use nazev as the partner's name.
TEST_F(DokladDialogPrintTest, PartnerTypedByItsNameAlonePrintsUnderThatName) {
    FakturaDialog dialog(storeFaktura(), frame, FakturaDialog::MODE_EDIT);
    text(dialog, "nazev")->ChangeValue(wxS("Jen Název s.r.o."));
    text(dialog, "jmeno")->ChangeValue(wxEmptyString);
    const wxString path = printTestDir() + "/FV0001.pdf";
    wxTEST_DIALOG(press(dialog, wxID_SAVEAS), wxExpectModal<wxFileDialog>(path),
                  ExpectMessage(wxS("Doklad FV0001 byl uložen do souboru\n") + path,
                                wxS("Informace"), wxICON_INFORMATION));
    EXPECT_TRUE(pdfText(path).Contains(wxS("Jen Název s.r.o."))) << pdfText(path);
    press(dialog, wxID_CANCEL);
}

TEST_F(DokladDialogPrintTest, PdfThatCannotBeWrittenIsReportedNotShownAsDone) {
    FakturaDialog dialog(storeFaktura(), frame, FakturaDialog::MODE_EDIT);
    const wxString dir = printTestDir();
    const wxString path = dir + "/FV0001.pdf";
    {
        // The save is refused while readOnly is in scope. An error box takes the place of the
        // information box, and no file may be left behind.
        WithoutWriteAccess readOnly(dir);
        wxTEST_DIALOG(press(dialog, wxID_SAVEAS), wxExpectModal<wxFileDialog>(path),
                      ExpectMessage(wxS("Soubor PDF dokladu FV0001 se nepodařilo zapsat."),
                                    wxS("Chyba"), wxICON_ERROR));
    }
    EXPECT_FALSE(wxFileExists(path));
    // A cancelled save is no failure: nothing is said.
    wxTEST_DIALOG(press(dialog, wxID_SAVEAS), wxExpectModal<wxFileDialog>(path, wxID_CANCEL));
    EXPECT_FALSE(wxFileExists(path));
    press(dialog, wxID_CANCEL);
}

// Each dialog is closed inside its own block while its preview frame stays open. Each count
// therefore finds exactly one preview.
TEST_F(DokladDialogPrintTest, ReceivableEditorAndEntryDialogOpenTheirPreviews) {
    ASSERT_TRUE(model->addZavPoh(zavpoh(1, false, true), false));
    addPolozky(-1, 1, 2);
    {
        ZavpohDialog dialog(1, frame, ZavpohDialog::MODE_EDIT);
        dialog.Show();
        wxYield();
        saveScreenshot(&dialog, "zavpoh_dialog_tisk");
        // The receivable prints from its preview only.
        EXPECT_EQ(dialog.FindWindow(wxID_SAVEAS), nullptr);
        press(dialog, wxID_PREVIEW);
        press(dialog, wxID_CANCEL);
    }
    ASSERT_EQ(previews().size(), 1u);
    EXPECT_EQ(previews()[0]->GetTitle(), wxS("Pohledávka"));
    // The preview must hold a printout for printing, not only one for display.
    EXPECT_NE(PreviewOf::get(previews()[0])->GetPrintoutForPrinting(), nullptr);
    // The receivable's preview is closed and idle is processed, so the second count sees only the
    // cash voucher's preview.
    previews()[0]->Close(true);
    wxTheApp->ProcessIdle();

    // Entry 1 is a cash receipt of 125 in register POKLADNA under P001 for the partner.
    const Denik denik(1, wxDateTime(10, wxDateTime::May, 2026), "PP0001", wxS("Tržba"), 125.0, 0,
                      1.0, "", 1, model->getPredkontaceIdByZkratka("P001"), POKLADNA, -1, -1,
                      KONTAKT, 2026, 0);
    ASSERT_TRUE(model->addDenik(denik));
    {
        PrijemVydejDialog dialog(frame, 1, PrijemVydejDialog::MODE_EDIT, true, true, false);
        dialog.Show();
        wxYield();
        saveScreenshot(&dialog, "prijem_dialog_tisk");
        press(dialog, wxID_PREVIEW);
        press(dialog, wxID_CANCEL);
    }
    ASSERT_EQ(previews().size(), 1u);
    // This preview stays open; TearDown closes it.
    wxPreviewFrame* preview = previews()[0];
    EXPECT_EQ(preview->GetTitle(), wxS("Pokladní doklad"));
    wxYield();
    saveScreenshot(preview, "pokladni_doklad_nahled");
}
