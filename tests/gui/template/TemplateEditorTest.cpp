// The template editor window on a real firm file: its tools, the element list,
// designing a template through the element dialogs, saving and reopening it,
// printing an invoice with it, and never losing changes unasked.
#include "gui/template/TemplateTestSupport.h"

#include "gui/ExpectMessage.h"
#include "gui/prints/FakturaXmlPrint.h"
#include "gui/template/CellDialog.h"
#include "gui/template/DokumentDialog.h"
#include "gui/template/TemplateEditor.h"
#include "gui/template/TextDialog.h"
#include "gui/template/RowDialog.h"
#include "gui/template/LineDialog.h"
#include "gui/template/ParagraphDialog.h"
#include "gui/template/kwDefaultTemplates.h"
#include "gui/template/kwTemplateControls.h"
#include "kwToolBar.h"
#include "kwXmlFile.h"
#include "print/PrintTestSupport.h"
#include "print/TestPictures.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"
#include "print/kwTemplateRanges.h"

#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/geometry.h>
#include <wx/listbox.h>
#include <wx/print.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {

struct EditorAccess : TemplateEditor {
    using TemplateEditor::m_changed, TemplateEditor::m_document, TemplateEditor::m_list,
        TemplateEditor::m_path, TemplateEditor::m_selected, TemplateEditor::m_toolBar,
        TemplateEditor::m_page;
    using TemplateEditor::setSelectedId;
};
struct EditorPeek {
    TemplateEditor& dialog;
    PEEK(EditorAccess, m_changed)
    PEEK(EditorAccess, m_document)
    PEEK(EditorAccess, m_list)
    PEEK(EditorAccess, m_path)
    PEEK(EditorAccess, m_selected)
    PEEK(EditorAccess, m_toolBar)
    PEEK(EditorAccess, m_page)
    PEEK_CALL(EditorAccess, setSelectedId)
};
struct TextAccess : TextDialog {
    using TextDialog::m_section, TextDialog::m_text, TextDialog::m_x, TextDialog::m_y,
        TextDialog::m_width;
};
struct TextPeek {
    TextDialog& dialog;
    PEEK(TextAccess, m_section)
    PEEK(TextAccess, m_text)
    PEEK(TextAccess, m_x)
    PEEK(TextAccess, m_y)
    PEEK(TextAccess, m_width)
};
struct RowAccess : RowDialog {
    using RowDialog::m_element, RowDialog::m_section, RowDialog::m_y;
};
struct RowPeek {
    RowDialog& dialog;
    PEEK(RowAccess, m_element)
    PEEK(RowAccess, m_section)
    PEEK(RowAccess, m_y)
};
struct ParagraphAccess : ParagraphDialog {
    using ParagraphDialog::m_text, ParagraphDialog::m_width;
};
struct ParagraphPeek {
    ParagraphDialog& dialog;
    PEEK(ParagraphAccess, m_text)
    PEEK(ParagraphAccess, m_width)
};
struct CellAccess : CellDialog {
    using CellDialog::m_text, CellDialog::m_width;
};
struct CellPeek {
    CellDialog& dialog;
    PEEK(CellAccess, m_text)
    PEEK(CellAccess, m_width)
};
struct LineAccess : LineDialog {
    using LineDialog::m_section, LineDialog::m_endX, LineDialog::m_borderBottom;
};
struct LinePeek {
    LineDialog& dialog;
    PEEK(LineAccess, m_section)
    PEEK(LineAccess, m_endX)
    PEEK(LineAccess, m_borderBottom)
};

class TemplateEditorTest : public TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        editor = std::make_unique<TemplateEditor>(nullptr);
        p = peek<EditorPeek>(editor.get());
    }
    void TearDown() override {
        p->m_changed = false;
        p.reset();
        editor.reset();
        TemplateTest::TearDown();
    }
    void command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        editor->GetEventHandler()->ProcessEvent(event);
    }
    wxArrayString rows() const { return p->m_list->GetStrings(); }
    bool toolEnabled(int id) const { return p->m_toolBar->GetToolEnabled(id); }

    std::unique_ptr<TemplateEditor> editor;
    std::unique_ptr<EditorPeek> p;
};

TEST_F(TemplateEditorTest, EmptyTemplateOffersOnlyAdding) {
    EXPECT_EQ(editor->GetTitle(), wxS("Editor šablon"));
    EXPECT_TRUE(rows().IsEmpty());
    EXPECT_EQ(p->m_selected, -1);
    EXPECT_TRUE(toolEnabled(TemplateEditor::ID_ADD_ELEMENT));
    for (int id : {TemplateEditor::ID_EDIT_ELEMENT, TemplateEditor::ID_COPY_ELEMENT,
                   TemplateEditor::ID_DELETE_ELEMENT})
        EXPECT_FALSE(toolEnabled(id));
    command(wxID_CLEAR);
    EXPECT_FALSE(p->m_changed);
}

TEST_F(TemplateEditorTest, DefaultTemplateShowsOnThePage) {
    setPlatce(true);
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0));
    EXPECT_EQ(rows().GetCount(), 32u);
    EXPECT_EQ(p->m_selected, 0);
    EXPECT_TRUE(toolEnabled(TemplateEditor::ID_EDIT_ELEMENT));
    EXPECT_FALSE(p->m_changed);
    // Sorted by section: the title of section 0 comes before the frame of section 9.
    EXPECT_EQ(rows()[0], wxS("Text"));
    EXPECT_EQ(rows().Last(), wxS("Čára"));
    editor->Show();
    editor->SetSize(wxSize(900, 760));
    wxYield();
    editor->Update();
    EXPECT_FALSE(saveScreenshot(editor.get(), "template_editor").IsEmpty());
    editor->Hide();

    setPlatce(false);
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0));
    EXPECT_EQ(rows().GetCount(), 25u);
}

// The firm's logo as a GIF with a transparent background and as a phone's photo stored
// turned: the page shows it upright, and the paper where it is transparent.
TEST_F(TemplateEditorTest, FirmPictureShowsUprightAndTransparentOnThePage) {
    setPlatce(true);
    for (const wxString& logo : transparentAndTurnedLogos(dir(), 6)) {
        SCOPED_TRACE(logo.utf8_string());
        Firma firma = model->firma();
        firma.setLogo(logo);
        ASSERT_TRUE(model->setFirma(firma));
        wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0));
        // The handles of a selected element are green, as the picture's block is.
        p->setSelectedId(-1);
        editor->Show();
        editor->SetSize(wxSize(900, 760));
        const wxImage page = shownPixels(p->m_page);
        EXPECT_EQ(layoutFaults(page, layoutBox(page, 3.0)), "");
        editor->Hide();
    }
}

TEST_F(TemplateEditorTest, PreviewShowsTheTemplateFilledWithSampleData) {
    setPlatce(true);
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0));
    command(wxID_PREVIEW);
    wxPreviewFrame* frame = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* f = dynamic_cast<wxPreviewFrame*>(w)) frame = f;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTitle(), wxS("Šablona"));
    EXPECT_EQ(frame->GetSize().x, 1280);
    wxYield();
    saveScreenshot(frame, "template_preview");
    EXPECT_FALSE(p->m_changed);
    frame->Close(true);
    wxTheApp->ProcessIdle();
}

TEST_F(TemplateEditorTest, DesignedTemplateIsSavedReopenedAndPrintsAnInvoice) {
    // A text in the header, moved and styled.
    WorkDialog<TextDialog> text([](TextDialog* dialog) {
        auto t = peek<TextPeek>(dialog);
        t->m_text->SetValue(wxS("Faktura {faktura-cislo} pro {kontakt-nazev}"));
        choose(t->m_section, DOCSECTION_HLAVICKA1);
        t->m_x->SetValue(20);
        t->m_width->SetValue(170);
        WorkDialog<wxFontDialog> bold([](wxFontDialog* font) {
            font->GetFontData().SetChosenFont(TextStyle::printFont(14, true));
            return wxID_OK;
        });
        wxTEST_DIALOG(press(dialog, ID_TEMPLATE_FONT), bold);
        press(dialog, wxID_OK);
        return wxID_OK;
    });
    wxTEST_DIALOG(command(TemplateEditor::ID_ADD_ELEMENT), ChooseEntry(wxS("Prvek"), 1), text);
    EXPECT_TRUE(p->m_changed);
    ASSERT_EQ(rows().GetCount(), 1u);

    // An item row in section "Položky".
    WorkDialog<RowDialog> row([](RowDialog* dialog) {
        auto r = peek<RowPeek>(dialog);
        wxArrayString cells;
        cells.Add(wxS("{polozka-popis}"));
        cells.Add(wxS("{polozka-celkem} Kč"));
        r->m_element.setValue(cells);
        choose(r->m_section, DOCSECTION_POLOZKY);
        r->m_y->SetValue(2);
        press(dialog, wxID_OK);
        return wxID_OK;
    });
    wxTEST_DIALOG(command(TemplateEditor::ID_ADD_ELEMENT), ChooseEntry(wxS("Prvek"), 3), row);
    // A rule under the header, then moved by editing it.
    WorkDialog<LineDialog> line([](LineDialog* dialog) {
        auto l = peek<LinePeek>(dialog);
        choose(l->m_section, DOCSECTION_HLAVICKA1);
        l->m_endX->SetValue(190);
        tick(l->m_borderBottom, true);
        press(dialog, wxID_OK);
        return wxID_OK;
    });
    wxTEST_DIALOG(command(TemplateEditor::ID_ADD_ELEMENT), ChooseEntry(wxS("Prvek"), 0), line);
    EXPECT_EQ(rows(), wxSplit(wxS("Text|Čára|Řádek tabulky"), '|'));

    // Editing the first row moves the text down; the list is sorted again.
    WorkDialog<TextDialog> move([](TextDialog* dialog) {
        peek<TextPeek>(dialog)->m_y->SetValue(4);
        press(dialog, wxID_OK);
        return wxID_OK;
    });
    wxTEST_DIALOG(command(TemplateEditor::ID_EDIT_ELEMENT), move);
    EXPECT_EQ(p->m_selected, 0);
    TextElement* moved = nullptr;
    for (const auto& element : p->m_document.elements())
        if (element->elementType() == ELEMENT_TEXT)
            moved = static_cast<TextElement*>(element.get());
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->pos(), wxPoint(20, 4));
    EXPECT_TRUE(moved->style().font().GetWeight() == wxFONTWEIGHT_BOLD);

    // Saved under a name without an extension: ".xml" is added.
    const wxString path = dir() + "/moje";
    wxTEST_DIALOG(command(wxID_SAVE), ChooseFile(path));
    EXPECT_FALSE(p->m_changed);
    EXPECT_EQ(p->m_path, path + ".xml");
    ASSERT_TRUE(wxFileExists(path + ".xml"));

    // Reopened in a new editor.
    TemplateEditor second(nullptr);
    auto q = peek<EditorPeek>(&second);
    wxCommandEvent open(wxEVT_MENU, wxID_OPEN);
    wxTEST_DIALOG(second.GetEventHandler()->ProcessEvent(open), ChooseEntry(wxS("Typ šablony"), 1),
                  ChooseFile(path + ".xml"));
    EXPECT_EQ(q->m_list->GetStrings(), rows());
    EXPECT_EQ(q->m_path, path + ".xml");

    // The invoice print fills the keywords.
    const int id = addInvoice({{wxS("Šroubky"), 121}, {wxS("Matky"), 242}}, 363);
    FakturaXmlPrint print(nullptr, invoice(id), path + ".xml");
    const wxString printed = pdfText(print.CreatePDF("navrh", "Faktura", false));
    EXPECT_TRUE(printed.Contains(wxS("Faktura FV2026/7 pro Odběratel s.r.o.")))
        << printed.utf8_string();
    EXPECT_TRUE(printed.Contains(wxS("Šroubky"))) << printed.utf8_string();
    EXPECT_TRUE(printed.Contains(wxS("242,00 Kč"))) << printed.utf8_string();
}

TEST_F(TemplateEditorTest, CopyAndDeleteWorkOnTheSelectedElement) {
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0));
    const size_t count = rows().GetCount();
    WorkDialog<TextDialog> same([](TextDialog* dialog) {
        press(dialog, wxID_OK);
        return wxID_OK;
    });
    wxTEST_DIALOG(command(TemplateEditor::ID_COPY_ELEMENT), same);
    EXPECT_EQ(rows().GetCount(), count + 1);
    EXPECT_TRUE(p->m_changed);
    wxTEST_DIALOG(
        command(TemplateEditor::ID_DELETE_ELEMENT),
        ExpectMessage(wxS("Opravdu smazat prvek?"), wxS("Dotaz"), wxICON_QUESTION, wxID_CANCEL));
    EXPECT_EQ(rows().GetCount(), count + 1);
    wxTEST_DIALOG(command(TemplateEditor::ID_DELETE_ELEMENT),
                  ExpectMessage(wxS("Opravdu smazat prvek?"), wxS("Dotaz"), wxICON_QUESTION));
    EXPECT_EQ(rows().GetCount(), count);
}

TEST_F(TemplateEditorTest, FailedSaveIsReportedAndKeepsTheChanges) {
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0));
    command(wxID_CLEAR);
    ASSERT_TRUE(p->m_changed);
    p->m_path = dir() + "/missing-folder/sablona.xml";
    wxTEST_DIALOG(
        command(wxID_SAVE),
        ExpectMessage(
            wxString::Format(wxS("Šablonu se nepodařilo uložit do souboru „%s“."), p->m_path),
            wxS("Chyba"), wxICON_ERROR));
    EXPECT_TRUE(p->m_changed);
}

TEST_F(TemplateEditorTest, DefaultTemplateIsNeverSavedOverTheFileOpenedBefore) {
    const wxString path = dir() + "/vlastni.xml";
    Document own;
    own.addElement(TextElement(1, wxS("vlastní"), wxPoint(0, 0), 50, wxTEXT_ALIGNMENT_LEFT));
    ASSERT_TRUE(own.saveToXml(path));
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 1), ChooseFile(path));
    ASSERT_EQ(p->m_path, path);
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0));
    // Save asks where to write the program's template; cancelling writes nothing.
    wxTEST_DIALOG(command(wxID_SAVE), wxExpectModal<wxFileDialog>(wxString(), wxID_CANCEL));
    Document kept;
    ASSERT_TRUE(kept.readFromXml(path));
    EXPECT_EQ(kept.getElementsCount(), 1u);
}

TEST_F(TemplateEditorTest, UnreadableFileIsReportedAndTheTemplateKept) {
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0));
    // Not XML at all, and a template whose element is on a page past any range.
    wxString template2e9;
    ASSERT_TRUE(wxFFile(kwDefaultTemplates::shippedPath(true)).ReadAll(&template2e9, wxConvUTF8));
    ASSERT_TRUE(template2e9.Replace(" Page=\"1\"", " Page=\"2000000000\"", false));
    for (const auto& [name, content] :
         {std::make_pair("nic.xml", wxString("nic")), std::make_pair("stranky.xml", template2e9)}) {
        const wxString path = dir() + "/" + name;
        ASSERT_TRUE(wxFFile(path, "w").Write(content, wxConvUTF8));
        wxTEST_DIALOG(
            command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 1), ChooseFile(path),
            ExpectMessage(wxString::Format(
                              wxS("Soubor „%s“ není šablona tisku nebo ho nelze přečíst."), path),
                          wxS("Chyba"), wxICON_ERROR));
        EXPECT_EQ(rows().GetCount(), 25u) << name;
    }
}

TEST_F(TemplateEditorTest, TemplatePastItsLimitIsRefusedSayingIt) {
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0));
    const wxString path = dir() + wxS("/velká.xml");
    const std::string text = templateOfSize(50u << 20, TEMPLATE_TEXT_ELEMENT);
    ASSERT_TRUE(wxFFile(path, "wb").Write(text.data(), text.size()) == text.size());
    const double start = threadSeconds();
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 1), ChooseFile(path),
                  ExpectMessage(wxString::Format(wxS("Šablona „%s“ je větší než 256 kB, takovou "
                                                     "program nečte."),
                                                 path),
                                wxS("Chyba"), wxICON_ERROR));
    EXPECT_LT(threadSeconds() - start, timeLimit(2.0));
    EXPECT_EQ(rows().GetCount(), 25u);
}

// A template grown past what the reader takes is not saved: the editor says why and keeps
// its changes, so every template it saves opens again.
TEST_F(TemplateEditorTest, TemplateTooLargeToOpenAgainIsNotSaved) {
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0));
    const wxString path = dir() + wxS("/narostla.xml");
    wxTEST_DIALOG(command(wxID_SAVEAS), ChooseFile(path));
    ASSERT_TRUE(wxFileExists(path));
    const wxULongLong saved = wxFileName::GetSize(path);
    for (int i = 0; i < 2000; ++i)
        p->m_document.addElement(TextElement(1, wxS("Položka s dlouhým popisem"), wxPoint(15, 20),
                                             90, wxTEXT_ALIGNMENT_LEFT));
    p->m_changed = true;
    const wxString refusal =
        wxS("Šablona by byla větší než 256 kB, takovou program nečte. Uberte z ní prvky.");
    wxTEST_DIALOG(command(wxID_SAVE), ExpectMessage(refusal, wxS("Chyba"), wxICON_ERROR));
    wxTEST_DIALOG(command(wxID_SAVEAS), ExpectMessage(refusal, wxS("Chyba"), wxICON_ERROR));
    EXPECT_TRUE(p->m_changed);
    EXPECT_EQ(wxFileName::GetSize(path), saved);
    Document back;
    EXPECT_TRUE(back.readFromXml(path));
}

TEST_F(TemplateEditorTest, ChangesAreNeverDroppedUnasked) {
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0));
    command(wxID_CLEAR);
    ASSERT_TRUE(p->m_changed);
    const wxString question = wxS("Šablona byla změněna, chcete ji uložit?");

    // Opening another template asks; Cancel keeps the edited one.
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0),
                  ExpectMessage(question, wxS("Dotaz"), wxICON_QUESTION, wxID_CANCEL));
    EXPECT_TRUE(rows().IsEmpty());
    EXPECT_TRUE(p->m_changed);

    // Closing asks; Yes without a file opens the save dialog, and cancelling it
    // keeps the editor open.
    editor->Show();
    wxTEST_DIALOG(EXPECT_FALSE(editor->Close()),
                  ExpectMessage(question, wxS("Dotaz"), wxICON_QUESTION, wxID_YES),
                  wxExpectModal<wxFileDialog>(wxString(), wxID_CANCEL));
    EXPECT_TRUE(editor->IsShown());
    wxTEST_DIALOG(EXPECT_FALSE(editor->Close()),
                  ExpectMessage(question, wxS("Dotaz"), wxICON_QUESTION, wxID_CANCEL));
    EXPECT_TRUE(editor->IsShown());

    // Yes with a file saves and closes.
    const wxString path = dir() + "/zavreni.xml";
    wxTEST_DIALOG(editor->Close(), ExpectMessage(question, wxS("Dotaz"), wxICON_QUESTION, wxID_YES),
                  ChooseFile(path));
    EXPECT_FALSE(editor->IsShown());
    EXPECT_EQ(editor->GetReturnCode(), wxID_OK);
    EXPECT_TRUE(wxFileExists(path));
}

TEST_F(TemplateEditorTest, NoAnswerDropsTheChanges) {
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0));
    command(wxID_CLEAR);
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 0),
                  ExpectMessage(wxS("Šablona byla změněna, chcete ji uložit?"), wxS("Dotaz"),
                                wxICON_QUESTION, wxID_NO));
    EXPECT_EQ(rows().GetCount(), 25u);
    EXPECT_FALSE(p->m_changed);
}

// The font dialog answering with a font of the size.
WorkDialog<wxFontDialog> fontOf(double points) {
    return WorkDialog<wxFontDialog>([points](wxFontDialog* font) {
        font->GetFontData().SetChosenFont(TextStyle::printFont(points));
        return wxID_OK;
    });
}

ExpectMessage warning(const wxString& text) {
    return ExpectMessage(text, wxS("Informace"), wxOK | wxICON_EXCLAMATION);
}

ExpectMessage fontBounded(int size) {
    return warning(wxString::Format(wxS("Písmo šablony může mít %ld až %ld bodů, použije se %d."),
                                    kwTemplateRanges::FONT_SIZE.least,
                                    kwTemplateRanges::FONT_SIZE.most, size));
}

// The refusal of a text that would take more bytes in the file than the reader takes.
wxString tooLongSentence(const wxString& what, size_t bytes) {
    return wxString::Format(wxS("%s zabere v souboru šablony %zu bajtů, smí nejvýše %zu (písmeno "
                                "s diakritikou zabere 2 bajty, znak & 5, znak < nebo > 4). "
                                "Text zkraťte."),
                            what, bytes, kwXmlFile::MAX_TEXT);
}

ExpectMessage textTooLong(const wxString& what, size_t bytes) {
    return warning(tooLongSentence(what, bytes));
}

// The pattern repeated, then "x" to take exactly the bytes in the file; the pattern takes
// patternBytes there, counted by hand.
wxString textOfBytes(const wxString& pattern, size_t patternBytes,
                     size_t bytes = kwXmlFile::MAX_TEXT) {
    wxString text;
    size_t taken = 0;
    for (; taken + patternBytes <= bytes; taken += patternBytes)
        text += pattern;
    return text + wxString('x', bytes - taken);
}

// The editor takes no value its reader would refuse: a font past the sizes a template holds
// is bounded, a text too long for the file and a cell past the row's last are refused, each
// with a message; the template saved with the largest of them opens again.
TEST_F(TemplateEditorTest, ValuesPastTheReadersLimitsAreBoundedOrRefusedAndTheTemplateOpens) {
    const size_t TEXT_BYTES = kwXmlFile::MAX_TEXT;
    const int most = static_cast<int>(kwTemplateRanges::FONT_SIZE.most);
    const int cells = static_cast<int>(kwTemplateRanges::CELLS.most);
    // Quotes are the longest characters of a value in the file ("&quot;").
    const wxString longest = textOfBytes(wxS("\""), 6);
    ASSERT_EQ(kwXmlFile::textBytes(longest, kwXmlFile::Place::Attribute), TEXT_BYTES);

    WorkDialog<TextDialog> text([&](TextDialog* dialog) {
        auto t = peek<TextPeek>(dialog);
        wxTEST_DIALOG(press(dialog, ID_TEMPLATE_FONT), fontOf(500), fontBounded(most));
        EXPECT_EQ(dialog->element().style().font().GetPointSize(), most);
        t->m_text->ChangeValue(longest + "x");
        wxTEST_DIALOG(press(dialog, wxID_OK), textTooLong(wxS("Text"), TEXT_BYTES + 1));
        EXPECT_NE(dialog->GetReturnCode(), wxID_OK) << "the dialog stays open";
        t->m_text->ChangeValue(longest);
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        return wxID_OK;
    });
    wxTEST_DIALOG(command(TemplateEditor::ID_ADD_ELEMENT), ChooseEntry(wxS("Prvek"), 1), text);

    // A row one cell short of the most takes one more; then adding and copying are refused.
    WorkDialog<CellDialog> cell([](CellDialog* dialog) {
        press(dialog, wxID_OK);
        return wxID_OK;
    });
    const ExpectMessage full =
        warning(wxString::Format(wxS("Řádek tabulky může mít nejvýše %d buněk."), cells));
    WorkDialog<RowDialog> row([&](RowDialog* dialog) {
        auto r = peek<RowPeek>(dialog);
        wxArrayString values;
        wxArrayInt widths, alignments;
        for (int i = 0; i < cells - 1; ++i) {
            values.Add(wxString::Format("%d", i));
            widths.Add(1);
            alignments.Add(wxTEXT_ALIGNMENT_LEFT);
        }
        r->m_element.setValue(values);
        r->m_element.setWidth(widths);
        r->m_element.setAlignment(alignments);
        wxTEST_DIALOG(::command(*dialog, ID_TEMPLATE_ADD_CELL), cell);
        EXPECT_EQ(r->m_element.value().GetCount(), static_cast<size_t>(cells));
        wxTEST_DIALOG(::command(*dialog, ID_TEMPLATE_ADD_CELL), full);
        wxTEST_DIALOG(::command(*dialog, ID_TEMPLATE_COPY_CELL), full);
        EXPECT_EQ(r->m_element.value().GetCount(), static_cast<size_t>(cells));
        press(dialog, wxID_OK);
        return wxID_OK;
    });
    wxTEST_DIALOG(command(TemplateEditor::ID_ADD_ELEMENT), ChooseEntry(wxS("Prvek"), 3), row);

    // The page's texts and default font, the smallest font coming back as the least.
    WorkDialog<DokumentDialog> page([&](DokumentDialog* dialog) {
        auto d = peek<DokumentPeek>(dialog);
        wxTEST_DIALOG(press(dialog, ID_TEMPLATE_FONT), fontOf(0.4),
                      fontBounded(static_cast<int>(kwTemplateRanges::FONT_SIZE.least)));
        d->m_headerLeft->ChangeValue(longest);
        d->m_headerCenter->ChangeValue(longest + longest);
        d->m_headerRight->ChangeValue(longest);
        choose(d->m_footer, kwPrint::FOOTER_TEXT);
        d->m_footerText->ChangeValue(longest);
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      textTooLong(wxS("Prostřední text hlavičky"), 2 * TEXT_BYTES));
        EXPECT_NE(dialog->GetReturnCode(), wxID_OK) << "the dialog stays open";
        d->m_headerCenter->ChangeValue(longest);
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        return wxID_OK;
    });
    wxTEST_DIALOG(command(TemplateEditor::ID_DOKUMENT), page);

    const wxString path = dir() + "/meze.xml";
    wxTEST_DIALOG(command(wxID_SAVE), ChooseFile(path));
    ASSERT_TRUE(wxFileExists(path));
    Document read;
    ASSERT_TRUE(read.readFromXml(path)) << "the saved template opens again";
    EXPECT_EQ(read.headerLeftText(), longest);
    EXPECT_EQ(read.headerCenterText(), longest);
    EXPECT_EQ(read.footerText(), longest);
    EXPECT_EQ(read.style().font().GetPointSize(), kwTemplateRanges::FONT_SIZE.least);
    ASSERT_EQ(read.getElementsCount(), 2u);
    for (const auto& element : read.elements()) {
        if (element->elementType() == ELEMENT_TEXT) {
            const auto* t = static_cast<const TextElement*>(element.get());
            EXPECT_EQ(t->value(), longest);
            EXPECT_EQ(t->style().font().GetPointSize(), most);
        } else {
            ASSERT_EQ(element->elementType(), ELEMENT_TABLEROW);
            EXPECT_EQ(static_cast<const TableRowElement*>(element.get())->value().GetCount(),
                      static_cast<size_t>(cells));
        }
    }
}

// The elements whose texts the editor bounds.
enum TextKind { KIND_TEXT, KIND_PARAGRAPH, KIND_CELL };

// The text without its blanks, as a print breaks its lines at them.
wxString squeezed(const wxString& text) {
    wxString result;
    for (wxUniChar c : text)
        if (!wxIsspace(c)) result += c;
    return result;
}

class TextLimitTest : public TemplateEditorTest {
protected:
    static void send(TemplateEditor& editor, int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        editor.GetEventHandler()->ProcessEvent(event);
    }
    // The first line of every paragraph; the text under test is its second.
    static wxString heading() { return wxS("Platební podmínky:"); }

    // The answer of a dialog the user gives up on: Cancel, unless OK has closed it already.
    static int givenUp(wxDialog* dialog) {
        return dialog->GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
    }
    // Types the text into the field and presses OK, which is refused with the message naming
    // the text as what, a byte past the limit; the dialog stays open.
    static void refused(wxDialog* dialog, wxTextCtrl* field, const wxString& text,
                        const wxString& what) {
        field->SetValue(text);
        wxTEST_DIALOG(press(dialog, wxID_OK), textTooLong(what, kwXmlFile::MAX_TEXT + 1));
        EXPECT_NE(dialog->GetReturnCode(), wxID_OK) << "the dialog stays open";
    }
    // Types the text into the field and presses OK, which closes the dialog.
    static int taken(wxDialog* dialog, wxTextCtrl* field, const wxString& text) {
        field->SetValue(text);
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        return wxID_OK;
    }

    // Adds an element of the kind through its dialog as the user does: the font of 8 points
    // and the width of 190 mm; the text past the limit typed in and OK refused with the
    // message naming it, then, when there is one, the text at the limit and OK, otherwise
    // Cancel.
    static void add(TemplateEditor& editor, TextKind kind, const wxString& past,
                    const wxString& limit) {
        WorkDialog<TextDialog> text([&](TextDialog* dialog) -> int {
            auto t = peek<TextPeek>(dialog);
            wxTEST_DIALOG(press(dialog, ID_TEMPLATE_FONT), fontOf(8));
            t->m_width->SetValue(190);
            refused(dialog, t->m_text, past, wxS("Text"));
            return limit.empty() ? givenUp(dialog) : taken(dialog, t->m_text, limit);
        });
        WorkDialog<ParagraphDialog> paragraph([&](ParagraphDialog* dialog) -> int {
            auto g = peek<ParagraphPeek>(dialog);
            wxTEST_DIALOG(press(dialog, ID_TEMPLATE_FONT), fontOf(8));
            g->m_width->SetValue(190);
            refused(dialog, g->m_text, heading() + "\n" + past, wxS("Řádek 2 textového odstavce"));
            EXPECT_EQ(g->m_text->GetInsertionPoint(), static_cast<long>(heading().length() + 1))
                << "at the line named";
            return limit.empty() ? givenUp(dialog)
                                 : taken(dialog, g->m_text, heading() + "\n" + limit);
        });
        WorkDialog<CellDialog> cell([&](CellDialog* dialog) -> int {
            auto c = peek<CellPeek>(dialog);
            c->m_width->SetValue(190);
            refused(dialog, c->m_text, past, wxS("Text buňky"));
            return limit.empty() ? givenUp(dialog) : taken(dialog, c->m_text, limit);
        });
        WorkDialog<RowDialog> row([&](RowDialog* dialog) -> int {
            // A row of the one cell added.
            auto r = peek<RowPeek>(dialog);
            r->m_element.setValue(wxArrayString());
            r->m_element.setWidth(wxArrayInt());
            r->m_element.setAlignment(wxArrayInt());
            wxTEST_DIALOG(press(dialog, ID_TEMPLATE_FONT), fontOf(8));
            wxTEST_DIALOG(::command(*dialog, ID_TEMPLATE_ADD_CELL), cell);
            if (limit.empty()) {
                EXPECT_EQ(r->m_element.value().GetCount(), 0u);
                return givenUp(dialog);
            }
            EXPECT_EQ(r->m_element.value(), wxArrayString(1, &limit));
            press(dialog, wxID_OK);
            return wxID_OK;
        });
        switch (kind) {
        case KIND_TEXT:
            wxTEST_DIALOG(send(editor, TemplateEditor::ID_ADD_ELEMENT),
                          ChooseEntry(wxS("Prvek"), 1), text);
            break;
        case KIND_PARAGRAPH:
            wxTEST_DIALOG(send(editor, TemplateEditor::ID_ADD_ELEMENT),
                          ChooseEntry(wxS("Prvek"), 2), paragraph);
            break;
        case KIND_CELL:
            wxTEST_DIALOG(send(editor, TemplateEditor::ID_ADD_ELEMENT),
                          ChooseEntry(wxS("Prvek"), 3), row);
            break;
        }
    }

    // Opens the template's only element in its dialog (a row's cell in the cell's) and
    // presses OK, as it stands.
    static void editUnchanged(TemplateEditor& editor, TextKind kind) {
        WorkDialog<TextDialog> text([](TextDialog* dialog) {
            press(dialog, wxID_OK);
            EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
            return wxID_OK;
        });
        WorkDialog<ParagraphDialog> paragraph([](ParagraphDialog* dialog) {
            press(dialog, wxID_OK);
            EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
            return wxID_OK;
        });
        WorkDialog<CellDialog> cell([](CellDialog* dialog) {
            press(dialog, wxID_OK);
            EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
            return wxID_OK;
        });
        WorkDialog<RowDialog> row([&cell](RowDialog* dialog) {
            wxTEST_DIALOG(::command(*dialog, ID_TEMPLATE_EDIT_CELL), cell);
            press(dialog, wxID_OK);
            EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
            return wxID_OK;
        });
        switch (kind) {
        case KIND_TEXT:
            wxTEST_DIALOG(send(editor, TemplateEditor::ID_EDIT_ELEMENT), text);
            break;
        case KIND_PARAGRAPH:
            wxTEST_DIALOG(send(editor, TemplateEditor::ID_EDIT_ELEMENT), paragraph);
            break;
        case KIND_CELL:
            wxTEST_DIALOG(send(editor, TemplateEditor::ID_EDIT_ELEMENT), row);
            break;
        }
    }

    // The text at the limit and a byte past it, in an element of the kind added to a new
    // template, which is saved under the name, opened again and printed on the invoice.
    void checkLimit(TextKind kind, const std::string& name, const wxString& limit, int invoiceId) {
        for (auto place : {kwXmlFile::Place::Content, kwXmlFile::Place::Attribute})
            ASSERT_EQ(kwXmlFile::textBytes(limit, place), kwXmlFile::MAX_TEXT);
        const wxString past = limit + "x";
        const wxString path = dir() + "/" + name + ".xml";

        TemplateEditor first(nullptr);
        auto f = peek<EditorPeek>(&first);
        // A byte past the limit: refused, then given up; nothing comes into the template.
        add(first, kind, past, wxString());
        EXPECT_EQ(f->m_document.getElementsCount(), 0u);
        EXPECT_FALSE(f->m_changed);
        // At the limit: taken and saved.
        add(first, kind, past, limit);
        EXPECT_EQ(f->m_document.getElementsCount(), 1u);
        EXPECT_EQ(textOf(f->m_document), limit);
        wxTEST_DIALOG(send(first, wxID_SAVE), ChooseFile(path));
        EXPECT_FALSE(f->m_changed);
        f->m_changed = false;
        ASSERT_TRUE(wxFileExists(path));

        // Opened again in the editor, the text whole; its dialog takes it as it is, and the
        // template saves again.
        TemplateEditor again(nullptr);
        auto a = peek<EditorPeek>(&again);
        wxTEST_DIALOG(send(again, wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 1), ChooseFile(path));
        ASSERT_EQ(a->m_path, path) << "the template opens again";
        EXPECT_EQ(a->m_document.getElementsCount(), 1u);
        EXPECT_EQ(textOf(a->m_document), limit);
        editUnchanged(again, kind);
        EXPECT_EQ(textOf(a->m_document), limit);
        send(again, wxID_SAVE);
        EXPECT_FALSE(a->m_changed);
        a->m_changed = false;

        // Printed on the invoice, every character of it.
        FakturaXmlPrint print(nullptr, invoice(invoiceId), path);
        const wxString pdf = print.CreatePDF(wxString(name), wxS("Faktura"), false);
        ASSERT_FALSE(pdf.empty());
        const wxString printed = squeezed(pdfText(pdf));
        EXPECT_TRUE(printed.Contains(squeezed(limit))) << printed.utf8_string();
        if (kind == KIND_PARAGRAPH) {
            EXPECT_TRUE(printed.Contains(squeezed(heading())));
        }
        wxRemoveFile(pdf);
    }

    // The text under test of the document's last element; empty when it has none.
    static wxString textOf(Document& document) {
        if (document.getElementsCount() == 0) return wxString();
        Element* element = document.element(document.getElementsCount() - 1);
        switch (element->elementType()) {
        case ELEMENT_TEXT:
            return static_cast<TextElement*>(element)->value();
        case ELEMENT_PARAGRAPH: {
            const wxArrayString lines = static_cast<TextParagraphElement*>(element)->value();
            return lines.size() == 2 && lines[0] == heading() ? lines[1] : wxString();
        }
        case ELEMENT_TABLEROW: {
            const wxArrayString cells = static_cast<TableRowElement*>(element)->value();
            return cells.size() == 1 ? cells[0] : wxString();
        }
        default:
            return wxString();
        }
    }
};

// A text of the template is bounded by one limit, the reader's (kwXmlFile::MAX_TEXT bytes as
// the file holds the text), alike for a text element, a paragraph's line and a table cell,
// whatever the text is made of: at the limit it is taken by its dialog, saved, opened again
// in the editor, taken by its dialog once more and printed on the invoice; a byte past it
// is refused by its dialog, which names it and stays open, and nothing comes into the
// template or its file.
TEST_F(TextLimitTest, EveryTextIsBoundedByTheReadersLimitAlike) {
    const int id = addInvoice({{wxS("Šroubky"), 121}}, 121);
    const struct {
        TextKind kind;
        const char* name;
    } kinds[] = {{KIND_TEXT, "text"}, {KIND_PARAGRAPH, "paragraph"}, {KIND_CELL, "cell"}};
    // Each pattern with its bytes in the file, counted by hand: a letter one, a Czech letter
    // two (UTF-8), "&" five ("&amp;"), "<" and ">" four ("&lt;").
    const struct {
        const char* name;
        wxString pattern;
        size_t bytes;
    } contents[] = {
        {"plain", wxS("Platba prevodem na ucet do deseti dnu od vystaveni. "), 52},
        {"czech", wxS("Příliš žluťoučký kůň úpěl ďábelské ódy. "), 40 + 15},
        {"markup", wxS("R&D <A&B> "), 1 + 5 + 1 + 1 + 4 + 1 + 5 + 1 + 4 + 1},
    };
    for (const auto& kind : kinds)
        for (const auto& content : contents) {
            const std::string name = std::string(kind.name) + "-" + content.name;
            SCOPED_TRACE(name);
            const wxString& pattern = content.pattern;
            ASSERT_EQ(pattern.utf8_str().length() + 4 * static_cast<size_t>(pattern.Freq('&')) +
                          3 * static_cast<size_t>(pattern.Freq('<') + pattern.Freq('>')),
                      content.bytes);
            checkLimit(kind.kind, name, textOfBytes(pattern, content.bytes), id);
        }
}

// Templates stored before read, print and save as they did. One written by the editor before
// the limit was the reader's (a text element of 8,192 characters) still opens, prints and
// saves; only when the element is edited does its dialog ask for the text to be shortened.
// A paragraph line the reader takes but the writer lengthens (a file made by hand, its ">"
// not escaped) opens and prints, and the editor refuses to save it so, naming the line.
TEST_F(TextLimitTest, StoredTemplatesOpenPrintAndSaveAsBefore) {
    const int id = addInvoice({{wxS("Šroubky"), 121}}, 121);
    const wxString old = textOfBytes(wxS("abcdefgh "), 9, 8192);
    Document stored;
    stored.addElement(
        TextElement(1, old, wxPoint(10, 10), 190, wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(6)));
    const wxString oldPath = dir() + "/stara.xml";
    ASSERT_TRUE(stored.saveToXml(oldPath));
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 1), ChooseFile(oldPath));
    ASSERT_EQ(p->m_path, oldPath);
    EXPECT_EQ(textOf(p->m_document), old);
    {
        FakturaXmlPrint print(nullptr, invoice(id), oldPath);
        const wxString pdf = print.CreatePDF("stara", wxS("Faktura"), false);
        ASSERT_FALSE(pdf.empty());
        EXPECT_TRUE(squeezed(pdfText(pdf)).Contains(squeezed(old.Left(1000))));
    }
    p->m_changed = true;
    command(wxID_SAVE);
    EXPECT_FALSE(p->m_changed) << "saved again";
    WorkDialog<TextDialog> shorten([&](TextDialog* dialog) {
        wxTEST_DIALOG(press(dialog, wxID_OK), textTooLong(wxS("Text"), 8192));
        EXPECT_NE(dialog->GetReturnCode(), wxID_OK);
        return wxID_CANCEL;
    });
    wxTEST_DIALOG(command(TemplateEditor::ID_EDIT_ELEMENT), shorten);
    EXPECT_EQ(textOf(p->m_document), old);

    // 3,996 bytes as the file holds them, a third of them ">"; written again, "&gt;" each.
    std::string angles;
    for (int i = 0; i < 666; ++i)
        angles += "x > y ";
    const wxString handPath = dir() + "/rucni.xml";
    {
        const std::string file =
            "<rodoDocument><Margins/><Header/><Footer/><TextStyle/><Elements>"
            "<Element Type=\"2\" Section=\"9\" X=\"10\" Y=\"10\" Width=\"190\" "
            "Alignment=\"1\" Border=\"0\" Page=\"1\"><TextStyle/><LineStyle/><Values><Value>" +
            angles + "</Value></Values></Element></Elements></rodoDocument>";
        wxFFile out(handPath, "wb");
        ASSERT_TRUE(out.Write(file.data(), file.size()) == file.size());
    }
    const wxULongLong handSize = wxFileName::GetSize(handPath);
    wxTEST_DIALOG(command(wxID_OPEN), ChooseEntry(wxS("Typ šablony"), 1), ChooseFile(handPath));
    ASSERT_EQ(p->m_path, handPath);
    {
        FakturaXmlPrint print(nullptr, invoice(id), handPath);
        const wxString pdf = print.CreatePDF("rucni", wxS("Faktura"), false);
        ASSERT_FALSE(pdf.empty());
        EXPECT_TRUE(squeezed(pdfText(pdf)).Contains(squeezed(angles.substr(0, 600))));
    }
    p->m_changed = true;
    const wxString refusal =
        wxS("Šablonu nelze uložit, program by ji znovu nepřečetl. ") +
        tooLongSentence(wxS("Řádek 1 textového odstavce (prvek 1 v seznamu)"), 666 * 9);
    wxTEST_DIALOG(command(wxID_SAVE), ExpectMessage(refusal, wxS("Chyba"), wxICON_ERROR));
    const wxString elsewhere = dir() + "/jinam.xml";
    wxTEST_DIALOG(command(wxID_SAVEAS), ExpectMessage(refusal, wxS("Chyba"), wxICON_ERROR));
    EXPECT_TRUE(p->m_changed);
    EXPECT_EQ(wxFileName::GetSize(handPath), handSize);
    EXPECT_FALSE(wxFileExists(elsewhere));
    Document back;
    EXPECT_TRUE(back.readFromXml(handPath));
}

} // namespace
