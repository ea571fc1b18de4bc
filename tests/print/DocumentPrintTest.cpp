// A document of every element kind previewed and written as PDF through the
// document print driver, with the firm from a real firm file.
#include "print/PrintTestSupport.h"

#include "gui/ExpectMessage.h"
#include "kwPaths.h"
#include "model/ModelTest.h"
#include "print/DocumentPrint.h"
#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/RectangleElement.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"
#include "print/kwPdfDC.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/image.h>

namespace {

const wxString CZECH = wxS("Příliš žluťoučký kůň úpěl ďábelské ódy");
const wxString QR_TEXT =
    wxS("SPD*1.0*ACC:CZ6508000000192000145399*AM:1234.50*CC:CZK*MSG:Platba – žluťoučký kůň");

class SampleDocumentPrint : public DocumentPrint {
public:
    explicit SampleDocumentPrint(wxWindow* parent) : DocumentPrint(parent, "Faktura") {
        createDocument();
    }
    void createDocument() override {
        auto doc = std::make_shared<Document>();
        doc->addElement(TextElement(1, "Faktura FV0001", wxPoint(10, 20), 100,
                                    wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(16, true)));
        doc->addElement(TextElement(1, CZECH, wxPoint(10, 35), 150, wxTEXT_ALIGNMENT_LEFT));
        wxArrayString lines;
        lines.Add(wxS("Dodavatel: Firma Příliš s.r.o."));
        lines.Add(wxS("Ulice 1\n110 00 Praha"));
        TextParagraphElement paragraph(1, lines, wxPoint(10, 45), 80, wxTEXT_ALIGNMENT_LEFT);
        paragraph.setBorder(true);
        doc->addElement(paragraph);
        wxArrayString cells;
        cells.Add(wxS("Položka"));
        cells.Add(wxS("Množství"));
        cells.Add(wxS("Částka"));
        wxArrayInt widths;
        widths.Add(90);
        widths.Add(30);
        widths.Add(40);
        TableRowElement row(1, cells, wxPoint(10, 80), widths);
        row.setBorder(true);
        doc->addElement(row);
        doc->addElement(LineElement(1, wxPoint(10, 100), wxPoint(190, 100), LineStyle::plain()));
        doc->addElement(
            RectangleElement(1, wxPoint(10, 110), wxSize(80, 30), LineStyle::plain(), 3));
        doc->addElement(
            ImageElement(1, ImageElement::LOGO, wxPoint(150, 10), 40, wxTEXT_ALIGNMENT_RIGHT));
        doc->addElement(ImageElement(2, QR_TEXT, wxPoint(10, 20)));
        doc->addElement(
            TextElement(2, wxS("Druhá stránka"), wxPoint(10, 100), 100, wxTEXT_ALIGNMENT_LEFT));
        setDocument(doc);
    }
};

// A printout that cannot draw its second page.
class FailingPrintout : public kwPrint {
public:
    FailingPrintout() : kwPrint("x") { setPages(3); }
    bool OnPrintPage(int page) override { return page != 2 && kwPrint::OnPrintPage(page); }
};

// A printout whose one page draws a picture of the width, and a text after it.
// Pages whose last holds a picture of the width and a text under it, drawn straight on the
// context: no guard of the program's own stands between them and cairo.
class PicturePrintout : public kwPrint {
public:
    explicit PicturePrintout(int width, const wxString& text = wxS("Za obrázkem"), int pages = 1)
        : kwPrint("x"), m_picture(wxImage(width, 2)), m_text(text) {
        setPages(pages);
    }
    bool OnPrintPage(int page) override {
        if (!kwPrint::OnPrintPage(page)) return false;
        if (page < pages()) return true;
        GetDC()->DrawBitmap(m_picture, 50, 50);
        GetDC()->DrawText(m_text, 50, 100);
        return true;
    }

private:
    wxBitmap m_picture;
    wxString m_text;
};

wxString readAll(const wxString& path) {
    wxString text;
    wxFFile(path).ReadAll(&text);
    return text;
}

// The left edge (pt) of the first word pdftotext finds with the text.
double wordLeft(const wxString& path, const wxString& word) {
    for (const PdfWord& found : pdfWords(path))
        if (found.text == word) return found.xMin;
    return -1;
}

} // namespace

class DocumentPrintTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm();
        wxInitAllImageHandlers();
        logo = testDataDir() + "/logo.png";
        wxImage image(120, 60);
        image.SetRGB(wxRect(0, 0, 120, 60), 200, 30, 30);
        ASSERT_TRUE(image.SaveFile(logo, wxBITMAP_TYPE_PNG));
        Firma firma = model->firma();
        firma.setNazev(wxS("Firma Příliš s.r.o."));
        firma.setLogo(logo);
        ASSERT_TRUE(model->setFirma(firma));
        model->fillData();
        frame = new wxFrame(nullptr, wxID_ANY, "rodo");
        frame->Show();
    }
    void TearDown() override {
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<wxPreviewFrame*>(w)) w->Close(true);
        frame->Destroy();
        wxTheApp->ProcessIdle();
        ModelTest::TearDown();
    }
    wxString logo;
    wxFrame* frame = nullptr;
};

TEST_F(DocumentPrintTest, EveryElementKindInAPdfWithMetadataImagesAndFonts) {
    SampleDocumentPrint print(frame);
    const wxString path = print.CreatePDF("FV0001", wxS("Faktura FV0001"), false);
    ASSERT_EQ(path, kwPaths::userDataDir() + "/FV0001.pdf");
    EXPECT_EQ(pdfInfoField(path, "Title"), wxS("Faktura FV0001"));
    EXPECT_EQ(pdfInfoField(path, "Author"), wxS("Firma Příliš s.r.o."));
    EXPECT_EQ(pdfInfoField(path, "Creator"), "rodo 1.40.13");
    EXPECT_EQ(pdfPages(path), 2);
    EXPECT_EQ(pdfInfoField(path, "Page size"), "595.276 x 841.89 pts (A4)");

    const wxString page1 = pdfText(path, 1);
    EXPECT_TRUE(page1.Contains(CZECH)) << page1;
    EXPECT_TRUE(page1.Contains(wxS("Dodavatel: Firma Příliš s.r.o.")));
    EXPECT_TRUE(page1.Contains(wxS("110 00 Praha")));
    EXPECT_TRUE(page1.Contains(wxS("Částka")));
    EXPECT_TRUE(page1.Contains(wxS("Stránka 1 z 2")));
    const wxString page2 = pdfText(path, 2);
    EXPECT_TRUE(page2.Contains(wxS("Druhá stránka")));
    EXPECT_TRUE(page2.Contains("QR Platba"));
    EXPECT_TRUE(page2.Contains(wxS("Stránka 2 z 2")));

    // The logo on page 1 and the QR code on page 2.
    const std::string images = runTool("pdfimages -list '" + path.utf8_string() + "'");
    EXPECT_NE(images.find("\n   1     0 image     120    60"), std::string::npos) << images;
    EXPECT_NE(images.find("\n   2     1 image"), std::string::npos) << images;

    const std::string fonts = runTool("pdffonts '" + path.utf8_string() + "'");
    EXPECT_NE(fonts.find("DejaVuSans"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find(" no  "), std::string::npos) << "every font embedded:\n" << fonts;

    // On the sheet an element at x 10 mm with its 2 mm indent stands 5 mm further right.
    const double mm = 72 / 25.4;
    EXPECT_NEAR(wordLeft(path, "Faktura"), (10 + 5 + 2) * mm, 0.5);
}

TEST_F(DocumentPrintTest, ANameFromDataStaysInsideTheDataFolder) {
    SampleDocumentPrint print(frame);
    const wxString path = print.CreatePDF("../FV/2026/../0001", wxString(), false);
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_EQ(wxFileName(path).GetPath(), kwPaths::userDataDir());
    EXPECT_EQ(wxFileName(path).GetFullName(), "_FV_2026__0001.pdf");
    EXPECT_TRUE(wxFileExists(path));
    EXPECT_EQ(pdfInfoField(path, "Title"), wxString()) << "no title given";
}

TEST_F(DocumentPrintTest, AFileThatCannotBeWrittenGivesAnEmptyPathAndKeepsWhatWasThere) {
    // A folder where the file should go: the finished file cannot take its place.
    const wxString blocked = kwPaths::userDataDir() + "/FV0002.pdf";
    ASSERT_TRUE(wxFileName::Mkdir(blocked + "/keep", 0700, wxPATH_MKDIR_FULL));
    wxArrayString before;
    wxDir::GetAllFiles(kwPaths::userDataDir(), &before, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    SampleDocumentPrint print(frame);
    TestLog::clear();
    EXPECT_EQ(print.CreatePDF("FV0002", "Faktura", false), wxString());
    EXPECT_TRUE(TestLog::contains(wxS("se nepodařilo zapsat"))) << TestLog::joined();
    EXPECT_TRUE(wxDirExists(blocked + "/keep"));
    wxArrayString after;
    wxDir::GetAllFiles(kwPaths::userDataDir(), &after, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(after, before) << "the temporary file is gone";
}

TEST_F(DocumentPrintTest, AnEmptyPathWritesNothing) {
    FailingPrintout printout;
    const wxString cwd = wxGetCwd();
    const wxString dir = printTestDir();
    wxSetWorkingDirectory(dir);
    TestLog::clear();
    const bool written = kwPdfDC::writePrintout(&printout, wxString(), "x");
    wxSetWorkingDirectory(cwd);
    EXPECT_FALSE(written);
    wxArrayString files;
    wxDir::GetAllFiles(dir, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_TRUE(files.empty());
}

TEST_F(DocumentPrintTest, AnUnfinishedRunLeavesTheOldFileAndNoTemporaryOne) {
    const wxString dir = printTestDir();
    const wxString path = dir + "/FV0003.pdf";
    {
        wxFFile old(path, "w");
        old.Write("old");
    }
    FailingPrintout printout;
    printout.performPageSetup();
    EXPECT_FALSE(kwPdfDC::writePrintout(&printout, path, "x"));
    EXPECT_EQ(readAll(path), "old");
    wxArrayString files;
    wxDir::GetAllFiles(dir, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 1u) << "a temporary file was left behind";
}

// A picture or a text cairo cannot draw stops the page's context for good: nothing after it
// is drawn, and the file is not written as if it were the page. The message names the page
// whose drawing failed and why, in Czech with cairo's own words; the old file stays.
TEST_F(DocumentPrintTest, APageWhoseDrawingFailedIsNotWritten) {
    wxString noncharacter = wxS("Firma");
    noncharacter += wxUniChar(0xFDD0);
    noncharacter += wxS(" x");
    struct Case {
        const char* what;
        int width;
        wxString text;
        int pages;
        // The reason the message gives; empty when the file is written.
        wxString reason;
    } cases[] = {
        {"the widest picture", 32767, wxS("Za obrázkem"), 1, wxString()},
        {"a picture too wide", 32768, wxS("Za obrázkem"), 1,
         wxS("stránku 1 se nepodařilo vykreslit (obrázek nebo stránka je příliš velká; cairo hlásí "
             "„")},
        {"a noncharacter on the second page", 10, noncharacter, 2,
         wxS("stránku 2 se nepodařilo vykreslit (text obsahuje znak, který nelze vykreslit; cairo "
             "hlásí „input string not valid UTF-8“)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString path = printTestDir() + "/obrazek.pdf";
        {
            wxFFile old(path, "w");
            old.Write("old");
        }
        PicturePrintout printout(c.width, c.text, c.pages);
        printout.performPageSetup();
        TestLog::clear();
        wxString reason = "unchanged";
        EXPECT_EQ(kwPdfDC::writePrintout(&printout, path, "x", &reason), c.reason.IsEmpty());
        if (c.reason.IsEmpty()) {
            EXPECT_EQ(reason, wxString());
            EXPECT_TRUE(pdfText(path).Contains(wxS("Za obrázkem"))) << pdfText(path);
            EXPECT_TRUE(pdfText(path).Contains(wxS("Stránka 1 z 1"))) << pdfText(path);
            EXPECT_EQ(runTool("pdfimages -list '" + path.utf8_string() + "' | grep -c ' 32767 '"),
                      "1\n");
        } else {
            EXPECT_EQ(readAll(path), "old");
            EXPECT_TRUE(reason.StartsWith(c.reason)) << reason;
            const wxString message =
                kwPdfDC::notWritten(wxString::Format(wxS("Soubor PDF „%s“"), path), reason);
            EXPECT_EQ(message,
                      wxString::Format(wxS("Soubor PDF „%s“ nebyl zapsán: "), path) + reason + ".");
            EXPECT_TRUE(TestLog::contains(message)) << TestLog::joined();
        }
    }
    // A file that cannot be written at all says so, as before.
    const wxString folder = printTestDir() + "/chybi/obrazek.pdf";
    PicturePrintout printout(10);
    printout.performPageSetup();
    TestLog::clear();
    wxString reason = "unchanged";
    EXPECT_FALSE(kwPdfDC::writePrintout(&printout, folder, "x", &reason));
    EXPECT_EQ(reason, wxString());
    EXPECT_TRUE(
        TestLog::contains(wxString::Format(wxS("Soubor PDF „%s“ se nepodařilo zapsat."), folder)))
        << TestLog::joined();
}

TEST_F(DocumentPrintTest, SaveDialogChoosesThePathOrCancels) {
    SampleDocumentPrint print(frame);
    wxString path = "unchanged";
    wxTEST_DIALOG(path = print.CreatePDF("FV0004", "Faktura", true),
                  wxExpectModal<wxFileDialog>(wxString(), wxID_CANCEL));
    EXPECT_EQ(path, wxString());
    EXPECT_FALSE(wxFileExists(kwPaths::userDataDir() + "/FV0004.pdf"));

    const wxString chosen = printTestDir() + "/vlastni.pdf";
    wxTEST_DIALOG(path = print.CreatePDF("FV0004", "Faktura", true),
                  wxExpectModal<wxFileDialog>(chosen));
    EXPECT_EQ(path, chosen);
    EXPECT_EQ(pdfPages(chosen), 2);
}

namespace {

// Types into the name field of the save dialog, as a person does, while the dialog stays in
// the folder it opened in; GTK takes the text in on a later turn of its loop.
class TypeName : public wxExpectModalBase<wxFileDialog, TypeName> {
public:
    TypeName(const wxString& typed, const wxString& taken) : m_typed(typed), m_taken(taken) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override {
        EXPECT_EQ(dialog->GetMessage(), wxS("Uložit fakturu jako"));
        EXPECT_EQ(dialog->GetDirectory(), wxFileName::GetHomeDir());
        // The toolkit's setter asserts that a name holds no folder; the field itself takes
        // whatever a person types.
        const wxAssertHandler_t failing = wxSetAssertHandler(nullptr);
        dialog->SetFilename(m_typed);
        wxSetAssertHandler(failing);
        for (int i = 0; i < 200 && dialog->GetPath() != m_taken; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
        EXPECT_EQ(dialog->GetPath(), m_taken);
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return wxS("typed ") + m_typed; }

private:
    wxString m_typed;
    wxString m_taken;
};

} // namespace

// The path typed into the save dialog's name field is the path written: a full path, a path
// into a folder of the one shown, or a folder, which gets the proposed name.
TEST_F(DocumentPrintTest, SaveDialogWritesThePathTyped) {
    const wxString home = wxFileName::GetHomeDir();
    const wxString elsewhere = printTestDir();
    const wxString sub = home + "/faktury";
    wxMkdir(sub);
    const struct Case {
        const char* what;
        wxString typed;
        wxString taken;
        wxString written;
    } cases[] = {
        {"full path", elsewhere + "/jinam.pdf", elsewhere + "/jinam.pdf", elsewhere + "/jinam.pdf"},
        {"path into a folder", "faktury/FV-brezen.pdf", sub + "/FV-brezen.pdf",
         sub + "/FV-brezen.pdf"},
        {"name alone", "FV-duben.pdf", home + "/FV-duben.pdf", home + "/FV-duben.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleDocumentPrint print(frame);
        wxString path;
        wxTEST_DIALOG(path = print.CreatePDF("FV0004", "Faktura", true),
                      TypeName(c.typed, c.taken));
        EXPECT_EQ(path, c.written);
        EXPECT_EQ(pdfPages(c.written), 2);
        if (wxFileName(c.written).GetPath() != home) {
            EXPECT_FALSE(wxFileExists(home + "/" + wxFileName(c.written).GetFullName()))
                << "written into the folder the dialog showed";
        }
    }

    // A folder chosen as such gets the proposed name; a file of that name there is replaced
    // only when the user agrees.
    SampleDocumentPrint print(frame);
    wxString path;
    wxTEST_DIALOG(path = print.CreatePDF("FV0005", "Faktura", true),
                  wxExpectModal<wxFileDialog>(elsewhere));
    EXPECT_EQ(path, elsewhere + "/FV0005.pdf");
    EXPECT_EQ(pdfPages(path), 2);
    const wxString question =
        wxString::Format(wxS("Soubor %s již existuje. Chcete ho přepsat?"), path);
    wxTEST_DIALOG(path = print.CreatePDF("FV0005", "Faktura", true),
                  wxExpectModal<wxFileDialog>(elsewhere),
                  ExpectMessage(question, wxS("Dotaz"), wxYES_NO, wxID_NO));
    EXPECT_EQ(path, wxString());
    wxTEST_DIALOG(path = print.CreatePDF("FV0005", "Faktura", true),
                  wxExpectModal<wxFileDialog>(elsewhere),
                  ExpectMessage(question, wxS("Dotaz"), wxYES_NO, wxID_YES));
    EXPECT_EQ(path, elsewhere + "/FV0005.pdf");
}

TEST_F(DocumentPrintTest, PreviewWithAndWithoutPrinting) {
    {
        SampleDocumentPrint print(frame);
        print.Preview(false);
        print.Preview(true);
    }
    std::vector<wxPreviewFrame*> frames;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* f = dynamic_cast<wxPreviewFrame*>(w)) frames.push_back(f);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(PreviewOf::get(frames[0])->GetPrintoutForPrinting(), nullptr);
    EXPECT_NE(PreviewOf::get(frames[1])->GetPrintoutForPrinting(), nullptr);
    wxYield();
    saveScreenshot(frames.back(), "document_print_preview");
    EXPECT_EQ(frames.back()->GetTitle(), "Faktura");
}

TEST_F(DocumentPrintTest, PrintShowsThePrintDialogAndReturns) {
    SampleDocumentPrint print(frame);
    wxTEST_DIALOG(print.Print(), CancelPrintDialog());
    EXPECT_EQ(print.document()->pages(), 2);
}

TEST_F(DocumentPrintTest, TitleGetsOneLeadingBlank) {
    EXPECT_EQ(DocumentPrint(nullptr, "Faktura").printTitle(), " Faktura");
    EXPECT_EQ(DocumentPrint(nullptr, " Faktura").printTitle(), " Faktura");
    EXPECT_EQ(DocumentPrint(nullptr, "").printTitle(), " ");
}
