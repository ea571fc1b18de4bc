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
#include "gui/template/kwDefaultTemplates.h"
#include "gui/template/kwTemplateControls.h"
#include "kwToolBar.h"
#include "print/PrintTestSupport.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/kwTemplateRanges.h"

#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/listbox.h>
#include <wx/print.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {

struct EditorAccess : TemplateEditor {
    using TemplateEditor::m_changed, TemplateEditor::m_document, TemplateEditor::m_list,
        TemplateEditor::m_path, TemplateEditor::m_selected, TemplateEditor::m_toolBar;
};
struct EditorPeek {
    TemplateEditor& dialog;
    PEEK(EditorAccess, m_changed)
    PEEK(EditorAccess, m_document)
    PEEK(EditorAccess, m_list)
    PEEK(EditorAccess, m_path)
    PEEK(EditorAccess, m_selected)
    PEEK(EditorAccess, m_toolBar)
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
    EXPECT_LT(threadSeconds() - start, 2.0);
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

ExpectMessage textTooLong(size_t length) {
    return warning(wxString::Format(wxS("Text může mít nejvýše %zu znaků, tento jich má %zu."),
                                    kwTemplateRanges::TEXT_LENGTH, length));
}

// The editor takes no value its reader would refuse: a font past the sizes a template holds
// is bounded, a text too long for the file and a cell past the row's last are refused, each
// with a message; the template saved with the largest of them opens again.
TEST_F(TemplateEditorTest, ValuesPastTheReadersLimitsAreBoundedOrRefusedAndTheTemplateOpens) {
    using kwTemplateRanges::TEXT_LENGTH;
    const int most = static_cast<int>(kwTemplateRanges::FONT_SIZE.most);
    const int cells = static_cast<int>(kwTemplateRanges::CELLS.most);
    // Quotes are the longest characters of the file ("&quot;").
    const wxString longest(wxUniChar('"'), TEXT_LENGTH);

    WorkDialog<TextDialog> text([&](TextDialog* dialog) {
        auto t = peek<TextPeek>(dialog);
        wxTEST_DIALOG(press(dialog, ID_TEMPLATE_FONT), fontOf(500), fontBounded(most));
        EXPECT_EQ(dialog->element().style().font().GetPointSize(), most);
        t->m_text->ChangeValue(longest + "x");
        wxTEST_DIALOG(press(dialog, wxID_OK), textTooLong(TEXT_LENGTH + 1));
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
        wxTEST_DIALOG(press(dialog, wxID_OK), textTooLong(2 * TEXT_LENGTH));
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

} // namespace
