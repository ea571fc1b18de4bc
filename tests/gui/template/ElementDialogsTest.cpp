// The element dialogs of the template editor and its properties dialog, driven
// through their controls: what a new element starts with, what the live controls
// change and what OK hands back.
#include "gui/template/TemplateTestSupport.h"

#include "gui/ExpectMessage.h"
#include "gui/template/CellDialog.h"
#include "gui/template/DokumentDialog.h"
#include "gui/template/ImageDialog.h"
#include "gui/template/LineDialog.h"
#include "gui/template/ParagraphDialog.h"
#include "gui/template/RectDialog.h"
#include "gui/template/RowDialog.h"
#include "gui/template/TemplateKeywords.h"
#include "gui/template/TextCanvas.h"
#include "gui/template/TextDialog.h"
#include "gui/template/kwTemplateControls.h"
#include "gui/template/ImageCanvas.h"
#include "gui/template/ParagraphCanvas.h"
#include "gui/template/RowCanvas.h"
#include "print/PrintTestSupport.h"
#include "print/TestPictures.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fontdlg.h>
#include <wx/geometry.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {

// Using declarations make these protected members of TextDialog public, so the Peek below can
// reach them.
struct TextAccess : TextDialog {
    using TextDialog::m_alignment, TextDialog::m_canvas, TextDialog::m_forceSpace,
        TextDialog::m_section, TextDialog::m_text, TextDialog::m_width, TextDialog::m_x;
};
// Holds the dialog by reference. Each PEEK line names one TextAccess member the test reads through
// it.
struct TextPeek {
    TextDialog& dialog;
    PEEK(TextAccess, m_alignment)
    PEEK(TextAccess, m_canvas)
    PEEK(TextAccess, m_forceSpace)
    PEEK(TextAccess, m_section)
    PEEK(TextAccess, m_text)
    PEEK(TextAccess, m_width)
    PEEK(TextAccess, m_x)
};
// Exposes the paragraph dialog's border box, pen controls, preview and text.
struct ParagraphAccess : ParagraphDialog {
    using ParagraphDialog::m_border, ParagraphDialog::m_pen, ParagraphDialog::m_canvas,
        ParagraphDialog::m_text;
};
// Read through peek<ParagraphPeek>, as for the text dialog.
struct ParagraphPeek {
    ParagraphDialog& dialog;
    PEEK(ParagraphAccess, m_border)
    PEEK(ParagraphAccess, m_pen)
    PEEK(ParagraphAccess, m_canvas)
    PEEK(ParagraphAccess, m_text)
};
// Also exposes the three cell handlers, so the test calls them directly instead of pressing their
// buttons.
struct RowAccess : RowDialog {
    using RowDialog::m_border, RowDialog::m_pen, RowDialog::m_cells, RowDialog::m_current,
        RowDialog::m_section, RowDialog::m_canvas;
    using RowDialog::OnAddCell, RowDialog::OnCopyCell, RowDialog::OnDeleteCell;
};
// PEEK_CALL gives the test a way to call each handler on the dialog it holds.
struct RowPeek {
    RowDialog& dialog;
    PEEK(RowAccess, m_border)
    PEEK(RowAccess, m_pen)
    PEEK(RowAccess, m_cells)
    PEEK(RowAccess, m_current)
    PEEK(RowAccess, m_section)
    PEEK(RowAccess, m_canvas)
    PEEK_CALL(RowAccess, OnAddCell)
    PEEK_CALL(RowAccess, OnCopyCell)
    PEEK_CALL(RowAccess, OnDeleteCell)
};
// The cell dialog's text, width and alignment controls.
struct CellAccess : CellDialog {
    using CellDialog::m_text, CellDialog::m_width, CellDialog::m_alignment;
};
struct CellPeek {
    CellDialog& dialog;
    PEEK(CellAccess, m_text)
    PEEK(CellAccess, m_width)
    PEEK(CellAccess, m_alignment)
};
// The image dialog's width, alignment, path and preview.
struct ImageAccess : ImageDialog {
    using ImageDialog::m_width, ImageDialog::m_alignment, ImageDialog::m_path,
        ImageDialog::m_canvas;
};
struct ImagePeek {
    ImageDialog& dialog;
    PEEK(ImageAccess, m_canvas)
    PEEK(ImageAccess, m_width)
    PEEK(ImageAccess, m_alignment)
    PEEK(ImageAccess, m_path)
};
// The line dialog's three placement boxes, section, pen and end y.
struct LineAccess : LineDialog {
    using LineDialog::m_anchor, LineDialog::m_borderBottom, LineDialog::m_borderTop,
        LineDialog::m_section, LineDialog::m_pen, LineDialog::m_endY;
};
struct LinePeek {
    LineDialog& dialog;
    PEEK(LineAccess, m_anchor)
    PEEK(LineAccess, m_borderBottom)
    PEEK(LineAccess, m_borderTop)
    PEEK(LineAccess, m_section)
    PEEK(LineAccess, m_pen)
    PEEK(LineAccess, m_endY)
};
// The rectangle dialog's anchor, section, fillet and width controls.
struct RectAccess : RectDialog {
    using RectDialog::m_anchor, RectDialog::m_section, RectDialog::m_fillet, RectDialog::m_sizeX;
};
struct RectPeek {
    RectDialog& dialog;
    PEEK(RectAccess, m_anchor)
    PEEK(RectAccess, m_section)
    PEEK(RectAccess, m_fillet)
    PEEK(RectAccess, m_sizeX)
};

class ElementDialogsTest : public TemplateTest {};

// The keyword picker offers these and the test picks the entry with the text.
WorkDialog<wxSingleChoiceDialog> pickKeyword(const wxString& keyword, size_t offered) {
    return WorkDialog<wxSingleChoiceDialog>([keyword, offered](wxSingleChoiceDialog* dialog) {
        EXPECT_EQ(dialog->GetTitle(), wxS("Klíčové slovo"));
        wxArrayString entries;
        // The entries are read from the dialog's list box child. If there were several list boxes,
        // the last would win.
        for (wxWindow* child : dialog->GetChildren())
            if (auto* list = dynamic_cast<wxListBox*>(child)) entries = list->GetStrings();
        EXPECT_EQ(entries.GetCount(), offered);
        dialog->SetSelection(entries.Index(keyword));
        return wxID_OK;
    });
}

TEST_F(ElementDialogsTest, TextDialogStartsFromTheTemplateStyleAndHandsBackItsControls) {
    const TextStyle style(TextStyle::printFont(14), *wxBLUE, *wxWHITE);
    // Built from a style only, the dialog starts a new element with its defaults.
    TextDialog dialog(nullptr, style);
    auto p = peek<TextPeek>(dialog);
    EXPECT_EQ(p->m_text->GetValue(), wxS("Text"));
    EXPECT_EQ(p->m_width->GetValue(), 100);
    EXPECT_EQ(p->m_section->GetStringSelection(), wxS("Žádná"));
    EXPECT_EQ(p->m_alignment->GetStringSelection(), wxS("Doleva"));
    EXPECT_FALSE(p->m_forceSpace->GetValue());
    // The x spin runs from 0 to 210.
    EXPECT_EQ(p->m_x->GetMin(), 0);
    EXPECT_EQ(p->m_x->GetMax(), 210);

    p->m_text->SetValue(wxS("IČ: "));
    // The picked keyword is appended to the typed text, and the preview's element follows at once.
    wxTEST_DIALOG(press(&dialog, ID_TEMPLATE_KEYWORD), pickKeyword(wxS("{firma-ic}"), 30));
    EXPECT_EQ(p->m_text->GetValue(), wxS("IČ: {firma-ic}"));
    EXPECT_EQ(p->m_canvas->element().value(), wxS("IČ: {firma-ic}"));
    choose(p->m_section, DOCSECTION_PATICKA3);
    // Alignment entry 2 comes back on OK as wxTEXT_ALIGNMENT_RIGHT.
    choose(p->m_alignment, 2);
    // Only x is set, and y stays 0, as the pos check below shows.
    p->m_x->SetValue(30);
    // Shown and yielded so the screenshot holds the painted dialog.
    dialog.Show();
    wxYield();
    EXPECT_FALSE(saveScreenshot(&dialog, "template_text_dialog").IsEmpty());
    press(&dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    const TextElement result = dialog.element();
    // A new element is stored on page 1.
    EXPECT_EQ(result.page(), 1);
    EXPECT_EQ(result.section(), DOCSECTION_PATICKA3);
    EXPECT_EQ(result.value(), wxS("IČ: {firma-ic}"));
    EXPECT_EQ(result.alignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_EQ(result.pos(), wxPoint(30, 0));
    // The colour still comes from the style the dialog was built with.
    EXPECT_EQ(result.style().fontColour(), *wxBLUE);
}

// A template's keyword stays whole on one line unless hard wrap breaks it; a word too wide
// for the box breaks inside itself either way, as it prints.
TEST_F(ElementDialogsTest, TextPreviewFollowsWidthWrapAndFont) {
    // A keyword on page 2 at (5, 6), 20 wide, centred, in 10-point type. OK later moves it to page
    // 1 but keeps its position.
    TextElement element(2, wxS("{firma-registrace}"), wxPoint(5, 6), 20, wxTEXT_ALIGNMENT_CENTRE,
                        TextStyle::plain(10));
    element.setSection(DOCSECTION_PATICKA1);
    TextDialog dialog(nullptr, element);
    auto p = peek<TextPeek>(dialog);
    EXPECT_EQ(p->m_section->GetStringSelection(), wxS("Patička 1"));
    EXPECT_EQ(p->m_alignment->GetStringSelection(), wxS("Na střed"));
    // The preview's height with the keyword on one line, the reference for each wrap check.
    const int oneLine = p->m_canvas->GetMinSize().y;
    // Hard wrap breaks the keyword, so the preview grows. Unticking brings back the one-line
    // height.
    tick(p->m_forceSpace, true);
    EXPECT_GT(p->m_canvas->GetMinSize().y, oneLine);
    tick(p->m_forceSpace, false);
    EXPECT_EQ(p->m_canvas->GetMinSize().y, oneLine);
    // A word with no space that is wider than 20 wraps even without hard wrap.
    p->m_text->SetValue(wxS("Dlouhéslovobezmezerkterésenevejde"));
    EXPECT_GT(p->m_canvas->GetMinSize().y, oneLine);
    p->m_text->SetValue(wxS("{firma-registrace}"));
    EXPECT_EQ(p->m_canvas->GetMinSize().y, oneLine);
    // At width 0 the preview is still 20 wide, and OK later stores 0 as the element's width.
    spinTo(p->m_width, 0);
    EXPECT_EQ(p->m_canvas->GetMinSize().x, 20);

    WorkDialog<wxFontDialog> bigger([](wxFontDialog* font) {
        font->GetFontData().SetChosenFont(TextStyle::printFont(24, true));
        font->GetFontData().SetColour(*wxRED);
        return wxID_OK;
    });
    wxTEST_DIALOG(press(&dialog, ID_TEMPLATE_FONT), bigger);
    // A 24-point font needs more height than one line at 10 points.
    EXPECT_GT(p->m_canvas->GetMinSize().y, oneLine);
    // The colour is already in element() before OK.
    EXPECT_EQ(dialog.element().style().fontColour(), *wxRED);
    press(&dialog, wxID_OK);
    EXPECT_EQ(dialog.element().page(), 1);
    EXPECT_EQ(dialog.element().pos(), wxPoint(5, 6));
    EXPECT_EQ(dialog.element().width(), 0);
}

TEST_F(ElementDialogsTest, ParagraphDialogEditsLinesAndBorder) {
    ParagraphDialog dialog(nullptr, TextStyle::plain(12));
    auto p = peek<ParagraphPeek>(dialog);
    EXPECT_EQ(p->m_text->GetValue(), wxS("Text1\nText2"));
    EXPECT_FALSE(p->m_border->GetValue());
    // With the border unticked, all three pen controls are disabled.
    EXPECT_FALSE(p->m_pen.style->IsEnabled());
    EXPECT_FALSE(p->m_pen.colour->IsEnabled());
    EXPECT_FALSE(p->m_pen.width->IsEnabled());
    const wxSize two = p->m_canvas->GetMinSize();
    p->m_text->SetValue(wxS("Text1\nText2\nText3"));
    EXPECT_EQ(p->m_canvas->element().value().GetCount(), 3u);
    // Each added line grows the preview.
    EXPECT_GT(p->m_canvas->GetMinSize().y, two.y);
    const wxSize three = p->m_canvas->GetMinSize();
    tick(p->m_border, true);
    EXPECT_TRUE(p->m_pen.style->IsEnabled());
    EXPECT_TRUE(p->m_canvas->element().border());
    // Ticking the border enables the pen and marks the preview's element, but the preview's size
    // stays the same.
    EXPECT_EQ(p->m_canvas->GetMinSize(), three);
    tick(p->m_border, false);
    // The style is chosen with the border unticked. Entry 4 still comes back as 104 on OK, though
    // border() is false.
    choose(p->m_pen.style, 4);
    // The keyword is appended to the end of the last line.
    wxTEST_DIALOG(press(&dialog, ID_TEMPLATE_KEYWORD), pickKeyword(wxS("{kontakt-nazev}"), 30));
    press(&dialog, wxID_OK);
    const TextParagraphElement result = dialog.element();
    EXPECT_FALSE(result.border());
    EXPECT_EQ(result.borderStyle().style(), 104);
    ASSERT_EQ(result.value().GetCount(), 3u);
    EXPECT_EQ(result.value()[2], wxS("Text3{kontakt-nazev}"));
    EXPECT_EQ(result.section(), DOCSECTION_ZADNA);
}

// A paragraph of terms of payment pasted whole: its preview shows the first lines, and the
// dialog with its buttons stays on the screen, the preview above them.
TEST_F(ElementDialogsTest, ParagraphDialogOfAPastedTextStaysOnTheScreen) {
    ParagraphDialog dialog(nullptr, TextStyle::plain(12));
    auto p = peek<ParagraphPeek>(dialog);
    wxString terms;
    // The sentence is repeated until the text reaches at least 3500 characters, all on one line
    // after the heading.
    while (terms.length() < 3500)
        terms += wxS("Faktura je splatná do 14 dnů převodem na účet uvedený výše & úrok z "
                     "prodlení dle nař. vlády č. 351/2013 Sb. ");
    p->m_text->SetValue(wxS("Platební podmínky:\n") + terms);
    dialog.Show();
    wxYield();
    // The display's area for windows, without task bars.
    const wxRect screen = wxGetClientDisplayRect();
    EXPECT_LE(dialog.GetSize().GetHeight(), screen.GetHeight());
    EXPECT_LE(dialog.GetSize().GetWidth(), screen.GetWidth());
    wxWindow* ok = dialog.FindWindow(wxID_OK);
    ASSERT_NE(ok, nullptr);
    const wxRect canvas(p->m_canvas->GetPosition(), p->m_canvas->GetSize());
    // The preview's bottom edge must not pass the top of the OK button.
    EXPECT_LE(canvas.GetBottom(), ok->GetPosition().y) << "the preview runs over the buttons";
    // The OK button also ends within the dialog's client area.
    EXPECT_LE(ok->GetPosition().y + ok->GetSize().GetHeight(), dialog.GetClientSize().GetHeight());
}

TEST_F(ElementDialogsTest, RowDialogEditsCellsThroughTheCellDialog) {
    // As a payer, the cell's keyword list offers 12 entries. The non-payer test below gets 7.
    setPlatce(true);
    RowDialog dialog(nullptr, TextStyle::plain(12));
    auto p = peek<RowPeek>(dialog);
    // A new row starts with two cells, the first one selected.
    ASSERT_EQ(p->m_cells->GetItemCount(), 2);
    EXPECT_EQ(p->m_cells->GetItemText(0, 0), wxS("Text1"));
    EXPECT_EQ(p->m_cells->GetItemText(0, 1), wxS("100"));
    EXPECT_EQ(p->m_cells->GetItemText(1, 2), wxS("Doleva"));
    EXPECT_EQ(p->m_current, 0);
    EXPECT_FALSE(p->m_pen.style->IsEnabled());

    // Answers the cell dialog that OnAddCell opens: it checks the defaults, types text, appends a
    // keyword through a nested picker and picks alignment entry 2.
    WorkDialog<CellDialog> addCell([](CellDialog* cell) {
        auto c = peek<CellPeek>(cell);
        EXPECT_EQ(c->m_text->GetValue(), wxS("Text"));
        EXPECT_EQ(c->m_width->GetValue(), 50);
        c->m_text->SetValue(wxS("Cena "));
        wxTEST_DIALOG(press(cell, ID_TEMPLATE_KEYWORD), pickKeyword(wxS("{dph-dph}"), 12));
        c->m_alignment->SetSelection(2);
        return wxID_OK;
    });
    // A blank event for the handlers called directly.
    wxCommandEvent none;
    // The new cell is added at the end, while the selection stays on cell 0.
    wxTEST_DIALOG(p->OnAddCell(none), addCell);
    ASSERT_EQ(p->m_cells->GetItemCount(), 3);
    EXPECT_EQ(p->m_cells->GetItemText(2, 0), wxS("Cena {dph-dph}"));
    EXPECT_EQ(p->m_cells->GetItemText(2, 2), wxS("Doprava"));
    EXPECT_EQ(p->m_current, 0);

    // Delete asks about the selected cell by its text. Cancel keeps all three cells.
    wxTEST_DIALOG(p->OnDeleteCell(none), ExpectMessage(wxS("Opravdu smazat buňku Text1?"),
                                                       wxS("Dotaz"), wxICON_QUESTION, wxID_CANCEL));
    EXPECT_EQ(p->m_cells->GetItemCount(), 3);
    // Answered this time without wxID_CANCEL, the question removes Text1.
    wxTEST_DIALOG(p->OnDeleteCell(none),
                  ExpectMessage(wxS("Opravdu smazat buňku Text1?"), wxS("Dotaz"), wxICON_QUESTION));
    EXPECT_EQ(p->m_cells->GetItemCount(), 2);
    tick(p->m_border, true);
    choose(p->m_section, DOCSECTION_POLOZKY);
    dialog.Show();
    wxYield();
    EXPECT_FALSE(saveScreenshot(&dialog, "template_row_dialog").IsEmpty());
    press(&dialog, wxID_OK);
    const TableRowElement result = dialog.element();
    // With Text1 gone, the added cell is at index 1, carrying its right alignment.
    EXPECT_EQ(result.value(), wxSplit(wxS("Text2|Cena {dph-dph}"), '|'));
    EXPECT_EQ(result.cellAlignment(1), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_TRUE(result.border());
    EXPECT_EQ(result.section(), DOCSECTION_POLOZKY);
    EXPECT_EQ(result.page(), 1);
}

TEST_F(ElementDialogsTest, CellKeywordsOfANonPayerLeaveOutVatRates) {
    setPlatce(false);
    // The centred alignment shows as the selected entry.
    CellDialog dialog(nullptr, wxS("x"), 10, wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(peek<CellPeek>(&dialog)->m_alignment->GetStringSelection(), wxS("Na střed"));
    wxTEST_DIALOG(press(&dialog, ID_TEMPLATE_KEYWORD), pickKeyword(wxS("{polozka-mj}"), 7));
    // The keyword is appended to the text passed in, and the width is kept.
    EXPECT_EQ(dialog.text(), wxS("x{polozka-mj}"));
    EXPECT_EQ(dialog.width(), 10);
}

TEST_F(ElementDialogsTest, ImageDialogHidesWidthAndAlignmentForTheQrCode) {
    ImageDialog dialog(nullptr);
    auto p = peek<ImagePeek>(dialog);
    EXPECT_EQ(p->m_width->GetValue(), 100);
    EXPECT_EQ(p->m_alignment->GetStringSelection(), wxS("Na střed"));
    // Entry 2 of the path chooser puts the QR keyword in the path and hides the width and
    // alignment controls.
    wxTEST_DIALOG(press(&dialog, ID_TEMPLATE_PATH), ChooseEntry(wxS("Cesta k obrázku"), 2));
    EXPECT_EQ(p->m_path->GetValue(), kwQrKeyword);
    EXPECT_FALSE(p->m_width->IsShown());
    EXPECT_FALSE(p->m_alignment->IsShown());
    EXPECT_TRUE(dialog.element().isqrcode());
    // Entry 0 shows the width again and leaves the QR mode.
    wxTEST_DIALOG(press(&dialog, ID_TEMPLATE_PATH), ChooseEntry(wxS("Cesta k obrázku"), 0));
    EXPECT_TRUE(p->m_width->IsShown());
    EXPECT_FALSE(dialog.element().isqrcode());
    // Entry 3 goes with a file dialog, if one opens, answered with an empty path. The path then
    // holds the logo keyword.
    wxTEST_DIALOG(press(&dialog, ID_TEMPLATE_PATH), ChooseEntry(wxS("Cesta k obrázku"), 3),
                  wxExpectModal<wxFileDialog>(wxString()).Optional());
    EXPECT_EQ(p->m_path->GetValue(), kwLogoKeyword);
    press(&dialog, wxID_OK);
    const ImageElement result = dialog.element();
    EXPECT_EQ(result.path(), kwLogoKeyword);
    // The width and alignment keep their starting values though they were hidden for a while.
    EXPECT_EQ(result.width(), 100);
    EXPECT_EQ(result.alignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(result.section(), DOCSECTION_ZADNA);
    EXPECT_EQ(result.page(), 1);
}

// The firm's logo as a GIF with a transparent background and as a phone's photo stored
// turned: the dialog's preview shows it upright, and its white where it is transparent.
TEST_F(ElementDialogsTest, ImageDialogShowsTheFirmPictureUprightAndTransparent) {
    // Each picture in turn is set as the firm's logo before a fresh dialog reads it.
    for (const wxString& logo : transparentAndTurnedLogos(dir(), 8)) {
        SCOPED_TRACE(logo.utf8_string());
        Firma firma = model->firma();
        firma.setLogo(logo);
        ASSERT_TRUE(model->setFirma(firma));
        ImageDialog dialog(
            nullptr, ImageElement(1, kwLogoKeyword, wxPoint(10, 10), 100, wxTEXT_ALIGNMENT_CENTRE));
        dialog.Show();
        // The preview's pixels as shown, read after Show.
        const wxImage shown = shownPixels(peek<ImagePeek>(dialog)->m_canvas);
        // An empty fault text from layoutFaults is the pass.
        EXPECT_EQ(layoutFaults(shown, layoutBox(shown, 3.0)), "");
        dialog.Hide();
    }
}

// The firm's stamp as a phone's photo of 4032 × 3024 pixels stored turned: the dialog shows
// it upright at the size it prints (45 mm tall), not at its own pixels, so that the dialog,
// its OK and Cancel among it, stays on a screen of 1366 × 768.
TEST_F(ElementDialogsTest, ImageDialogShowsAPhotoOfTheStampAtTheSizeItPrints) {
    const wxString photo = dir() + "/razitko-telefon.jpg";
    // EXIF orientation 6 tells a viewer to turn the stored picture a quarter turn clockwise.
    writeJpeg(photo, layoutPicture(3024, 4032, Transparency::NONE), JpegKind::BASELINE,
              exifOrientation(6), 6);
    Firma firma = model->firma();
    firma.setRazitko(photo);
    ASSERT_TRUE(model->setFirma(firma));
    ImageDialog dialog(
        nullptr, ImageElement(1, kwRazitkoKeyword, wxPoint(100, 0), 90, wxTEXT_ALIGNMENT_CENTRE));
    dialog.Show();
    // These bounds are the 1366 × 768 screen of the comment above.
    EXPECT_LE(dialog.GetSize().x, 1366);
    EXPECT_LE(dialog.GetSize().y, 768);
    const wxImage shown = shownPixels(peek<ImagePeek>(dialog)->m_canvas);
    // Upright, the picture is 3024 wide and 4032 tall, so its box is sought at an aspect of 0.75.
    const wxRect2DDouble box = layoutBox(shown, 3024.0 / 4032.0);
    // Millimetres over 25.4 give inches, times 96 pixels per inch. For 45 mm that is about 170
    // pixels, within 2.
    EXPECT_NEAR(box.m_height, ImageElement::FIRM_PICTURE_HEIGHT / 25.4 * 96, 2);
    EXPECT_EQ(layoutFaults(shown, box), "");
    dialog.Hide();
}

// A picture the print would have to leave out is refused when it is chosen; the one
// chosen before stays.
TEST_F(ElementDialogsTest, ImageDialogRefusesAPictureBeyondTheLimit) {
    const wxString small = dir() + "/maly.png";
    writePicture(small, 30, 20);
    const wxString huge = dir() + wxS("/obří.png");
    // An 8000 by 8000 picture, past the limit the refusal message names.
    writeBlankPng(huge, 8000, 8000);
    ImageDialog dialog(nullptr);
    auto p = peek<ImagePeek>(dialog);
    wxTEST_DIALOG(press(&dialog, ID_TEMPLATE_PATH), ChooseEntry(wxS("Cesta k obrázku"), 3),
                  ChooseFile(small));
    ASSERT_EQ(p->m_path->GetValue(), small);
    // Counts PNG decodes from here on, so the check can show the refusal came before decoding the
    // huge file.
    CountPngDecodes decodes;
    wxTEST_DIALOG(press(&dialog, ID_TEMPLATE_PATH), ChooseEntry(wxS("Cesta k obrázku"), 3),
                  ChooseFile(huge),
                  ExpectMessage(pictureTooLarge(huge, 8000, 8000), wxS("Informace"),
                                wxOK | wxICON_EXCLAMATION));
    // No decode at all: the size was judged without loading the pixels.
    EXPECT_EQ(decodes.count(), 0);
    // The small picture chosen before is kept, and OK stores it.
    EXPECT_EQ(p->m_path->GetValue(), small);
    press(&dialog, wxID_OK);
    EXPECT_EQ(dialog.element().path(), small);
}

TEST_F(ElementDialogsTest, LinePlacementBoxesExcludeEachOtherAndNeedASection) {
    LineDialog dialog(nullptr);
    auto p = peek<LinePeek>(dialog);
    // The end y spins up to 297.
    EXPECT_EQ(p->m_endY->GetMax(), 297);
    // With no section chosen, the anchor box and both border boxes are disabled.
    for (wxCheckBox* box : {p->m_anchor, p->m_borderTop, p->m_borderBottom})
        EXPECT_FALSE(box->IsEnabled());
    choose(p->m_section, DOCSECTION_POLOZKY);
    // Ticking border-top disables the other two boxes.
    tick(p->m_borderTop, true);
    EXPECT_FALSE(p->m_anchor->IsEnabled());
    EXPECT_FALSE(p->m_borderBottom->IsEnabled());
    // Style entry 3 comes back as 103.
    choose(p->m_pen.style, 3);
    press(&dialog, wxID_OK);
    LineElement result = dialog.element();
    EXPECT_TRUE(result.borderTop());
    EXPECT_FALSE(result.anchor());
    EXPECT_EQ(result.lineStyle().style(), 103);
    EXPECT_EQ(result.section(), DOCSECTION_POLOZKY);

    // The same element moved to no section. The new dialog shows border-top unticked, and OK
    // stores it unticked.
    result.setSection(DOCSECTION_ZADNA);
    LineDialog again(nullptr, result);
    EXPECT_FALSE(peek<LinePeek>(again)->m_borderTop->GetValue());
    press(&again, wxID_OK);
    EXPECT_FALSE(again.element().borderTop());
}

TEST_F(ElementDialogsTest, RectangleAnchorNeedsASection) {
    RectangleElement anchored;
    anchored.setAnchor(true);
    anchored.setFillet(5);
    // An element anchored but in no section: the anchor box opens disabled.
    RectDialog dialog(nullptr, anchored);
    auto p = peek<RectPeek>(dialog);
    EXPECT_FALSE(p->m_anchor->IsEnabled());
    EXPECT_EQ(p->m_fillet->GetMax(), 40);
    // Choosing DOCSECTION_CELKEM enables the anchor box.
    choose(p->m_section, DOCSECTION_CELKEM);
    tick(p->m_anchor, true);
    p->m_sizeX->SetValue(120);
    press(&dialog, wxID_OK);
    EXPECT_TRUE(dialog.element().anchor());
    // The fillet given by the element comes through OK unchanged.
    EXPECT_EQ(dialog.element().fillet(), 5);
    EXPECT_EQ(dialog.element().size().x, 120);
    EXPECT_EQ(dialog.element().page(), 1);
}

TEST_F(ElementDialogsTest, DocumentPropertiesEditThePageSettings) {
    Document document;
    // A default Document gives a top margin of 10, which is also the spin's minimum.
    DokumentDialog dialog(nullptr, document);
    auto p = peek<DokumentPeek>(dialog);
    EXPECT_EQ(p->m_top->GetValue(), 10);
    EXPECT_EQ(p->m_top->GetMin(), 10);
    EXPECT_EQ(p->m_footer->GetStringSelection(), wxS("Číslování stránek"));
    EXPECT_FALSE(p->m_footerText->IsEnabled());
    EXPECT_TRUE(p->m_canvas->element().value().EndsWith(" 12"));
    // Footer entry 1 enables the footer text, and OK stores it as kwPrint::FOOTER_TEXT.
    choose(p->m_footer, 1);
    EXPECT_TRUE(p->m_footerText->IsEnabled());
    dialog.Show();
    wxYield();
    EXPECT_FALSE(saveScreenshot(&dialog, "template_properties_dialog").IsEmpty());
    p->m_footerText->SetValue(wxS("Děkujeme"));
    p->m_headerCenter->SetValue(wxS("Firma"));
    p->m_top->SetValue(25);
    // The preview's size before the font change, for comparison.
    const wxSize before = p->m_canvas->GetMinSize();
    WorkDialog<wxFontDialog> bigger([](wxFontDialog* font) {
        font->GetFontData().SetChosenFont(TextStyle::printFont(20));
        return wxID_OK;
    });
    wxTEST_DIALOG(press(&dialog, ID_TEMPLATE_FONT), bigger);
    EXPECT_GT(p->m_canvas->GetMinSize().y, before.y);
    press(&dialog, wxID_OK);
    const Document result = dialog.document();
    EXPECT_EQ(result.footer(), kwPrint::FOOTER_TEXT);
    EXPECT_EQ(result.footerText(), wxS("Děkujeme"));
    EXPECT_EQ(result.headerCenterText(), wxS("Firma"));
    EXPECT_EQ(result.marginTop(), 25);
    EXPECT_EQ(result.style().font().GetPointSize(), 20);

    // After OK the dialog still answers its controls: footer entry 2 empties the footer text.
    choose(p->m_footer, 2);
    EXPECT_TRUE(p->m_footerText->GetValue().IsEmpty());
}

} // namespace
