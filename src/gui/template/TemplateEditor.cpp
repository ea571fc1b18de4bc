/*
 * The template editor dialog: a toolbar, a page panel drawn to scale and a list of the template's
 * elements. m_document holds the template. m_list shows its elements in sorted order, and
 * m_selected is both the list row and the element index. setSelectedId keeps m_selected in step
 * with each element's selection flag, which the page drawing uses. Every change to the elements
 * goes through a modal element dialog and ends in fillList, which re-sorts, rebuilds the list and
 * repaints. m_changed marks unsaved edits, which mayDropChanges asks about before another template
 * is opened or the editor closes. m_path is where Save writes, and an empty path sends Save on to
 * Save As.
 */
#include "gui/template/TemplateEditor.h"

#include "gui/kwChoiceDialog.h"
#include "gui/kwDialogs.h"
#include "gui/kwOpenFileDialog.h"
#include "gui/template/DokumentDialog.h"
#include "gui/template/ImageDialog.h"
#include "gui/template/LineDialog.h"
#include "gui/template/ParagraphDialog.h"
#include "gui/template/RectDialog.h"
#include "gui/template/RowDialog.h"
#include "gui/template/TemplatePrint.h"
#include "gui/template/TextDialog.h"
#include "gui/template/kwDefaultTemplates.h"
#include "kwArt.h"
#include "kwToolBar.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/RectangleElement.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"
#include "print/kwScreenDC.h"

#include <wx/dcbuffer.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(TemplateEditor, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TemplateEditor, wxDialog)
    EVT_MENU(wxID_OPEN, TemplateEditor::OnOpen)
    EVT_MENU(wxID_SAVE, TemplateEditor::OnSave)
    EVT_MENU(wxID_SAVEAS, TemplateEditor::OnSaveAs)
    EVT_MENU(wxID_CLEAR, TemplateEditor::OnClear)
    EVT_MENU(wxID_PREVIEW, TemplateEditor::OnPreview)
    EVT_MENU(TemplateEditor::ID_DOKUMENT, TemplateEditor::OnDocumentProperties)
    EVT_MENU(TemplateEditor::ID_ADD_ELEMENT, TemplateEditor::OnAddElement)
    EVT_MENU(TemplateEditor::ID_EDIT_ELEMENT, TemplateEditor::OnEditElement)
    EVT_MENU(TemplateEditor::ID_COPY_ELEMENT, TemplateEditor::OnCopyElement)
    EVT_MENU(TemplateEditor::ID_DELETE_ELEMENT, TemplateEditor::OnDeleteElement)
    EVT_LISTBOX(wxID_ANY, TemplateEditor::OnItemSelected)
    EVT_LISTBOX_DCLICK(wxID_ANY, TemplateEditor::OnItemActivated)
    EVT_CLOSE(TemplateEditor::OnClose)
wxEND_EVENT_TABLE()

namespace {

// The editor lays the page out 276 mm high.
const int PAGE_WIDTH = 210;
// PAGE_WIDTH and PAGE_HEIGHT are in millimetres. Margins, header, footer and the lower sections
// are all measured from them.
const int PAGE_HEIGHT = 276;

// Gives the list's label for each element type.
wxString rowText(int type) {
    switch (type) {
    case ELEMENT_TEXT:
        return wxS("Text");
    case ELEMENT_PARAGRAPH:
        return wxS("Textový odstavec");
    case ELEMENT_TABLEROW:
        return wxS("Řádek tabulky");
    case ELEMENT_IMAGE:
        return wxS("Obrázek");
    case ELEMENT_LINE:
        return wxS("Čára");
    case ELEMENT_RECTANGLE:
        return wxS("Obdélník");
    default:
        return wxS("prd");
    }
}

} // namespace

// The default constructor is what wxIMPLEMENT_DYNAMIC_CLASS needs to create the dialog
// dynamically.
TemplateEditor::TemplateEditor() = default;

TemplateEditor::TemplateEditor(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxS("Editor šablon"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_toolBar = new kwToolBar(this);
    // Each tool gets a grey-scaled copy of its icon as the bitmap shown while it is disabled.
    auto tool = [&](int id, const char* const* xpm, const wxString& tip) {
        m_toolBar->AddTool(id, wxEmptyString, wxBitmap(xpm), wxBitmap(kwutils::GreyScaledIcon(xpm)),
                           wxITEM_NORMAL, tip);
    };
    tool(wxID_OPEN, kwArt::xpm(kwArt::OPEN), wxS("Otevřít šablonu"));
    tool(wxID_SAVE, kwArt::xpm(kwArt::SAVE), wxS("Uložit"));
    tool(wxID_SAVEAS, kwArt::xpm(kwArt::SAVEAS), wxS("Uložit jako"));
    tool(wxID_CLEAR, kwArt::xpm(kwArt::CLEAR), wxS("Vyčistit šablonu"));
    m_toolBar->AddSeparator();
    tool(wxID_PREVIEW, kwArt::xpm(kwArt::PREVIEW), wxS("Náhled šablony"));
    m_toolBar->AddSeparator();
    tool(ID_DOKUMENT, kwArt::xpm(kwArt::TEMPLATE_SEZNAM), wxS("Vlastnosti šablony"));
    m_toolBar->AddSeparator();
    tool(ID_ADD_ELEMENT, kwArt::xpm(kwArt::ADD), wxS("Přidat prvek"));
    tool(ID_EDIT_ELEMENT, kwArt::xpm(kwArt::EDIT), wxS("Upravit prvek"));
    tool(ID_COPY_ELEMENT, kwArt::xpm(kwArt::COPY), wxS("Kopírovat prvek"));
    tool(ID_DELETE_ELEMENT, kwArt::xpm(kwArt::DELETE), wxS("Smazat prvek"));
    m_toolBar->Realize();
    m_sizer->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_page = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(423, 555),
                         wxBORDER_THEME | wxTAB_TRAVERSAL);
    // wxAutoBufferedPaintDC in OnPaint needs the paint background style, and OnPaint clears the
    // page itself.
    m_page->SetBackgroundStyle(wxBG_STYLE_PAINT);
    row->Add(m_page, 1, wxEXPAND | wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, wxS("Prvky:")), 0, wxEXPAND | wxALL, 5);
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(150, -1), 0, nullptr,
                           wxLB_SINGLE);
    m_list->SetMinSize(wxSize(150, -1));
    column->Add(m_list, 1, wxEXPAND | wxALL, 5);
    row->Add(column, 1, wxEXPAND | wxALL, 2);
    m_sizer->Add(row, 1, wxEXPAND | wxALL, 5);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    // The fitted size becomes the minimum, so the dialog cannot shrink below its initial layout.
    SetMinSize(GetSize());

    // The list is filled before the paint handler is bound, which leaves the first element
    // selected.
    fillList();
    m_page->Bind(wxEVT_PAINT, &TemplateEditor::OnPaint, this);
    // The list box reports right clicks only as plain mouse events, so OnItemRightClick finds the
    // row itself with HitTest.
    m_list->Bind(wxEVT_RIGHT_DOWN, &TemplateEditor::OnItemRightClick, this);
    Bind(wxEVT_SIZE, &TemplateEditor::OnSize, this);
}

// Skip lets the default size handling run, so the sizer still lays out the page and the list.
void TemplateEditor::OnSize(wxSizeEvent& event) { event.Skip(); }

// --- list and selection ------------------------------------------------------

void TemplateEditor::fillList() {
    // The elements are sorted before the list is filled, so list row i is element i. All selection
    // flags are cleared first, and setSelectedId then flags only row 0.
    m_list->Clear();
    m_document.sortElements();
    m_document.clearElementSelection();
    for (const auto& element : m_document.elements()) m_list->Append(rowText(element->elementType()));
    m_page->Refresh();
    if (m_document.getElementsCount() > 0) {
        m_list->SetSelection(0);
        setSelectedId(0);
    } else {
        m_selected = -1;
    }
    enableTools();
}

void TemplateEditor::setSelectedId(long index) {
    // The previously selected element's flag is cleared before the new one is set, so at most one
    // element is drawn as selected.
    if (m_selected >= 0) m_document.setElementSelection(static_cast<unsigned long>(m_selected), false);
    if (index >= 0) {
        m_selected = index;
        m_document.setElementSelection(static_cast<unsigned long>(index), true);
    } else {
        m_selected = -1;
    }
    m_page->Refresh();
}

void TemplateEditor::enableTools() {
    const bool some = m_selected != -1;
    for (int id : {ID_EDIT_ELEMENT, ID_COPY_ELEMENT, ID_DELETE_ELEMENT})
        m_toolBar->EnableTool(id, some);
}

void TemplateEditor::OnItemSelected(wxCommandEvent& event) { setSelectedId(event.GetSelection()); }

// A double click opens the element for editing, the same as the edit tool.
void TemplateEditor::OnItemActivated(wxCommandEvent& event) {
    setSelectedId(event.GetSelection());
    wxCommandEvent edit;
    OnEditElement(edit);
}

void TemplateEditor::OnItemRightClick(wxMouseEvent& event) {
    // Clicking empty space clears the selection, and the menu then offers only Add.
    const int row = m_list->HitTest(event.GetPosition());
    if (row == wxNOT_FOUND) m_list->SetSelection(wxNOT_FOUND);
    else m_list->SetSelection(row);
    setSelectedId(row == wxNOT_FOUND ? -1 : row);
    wxMenu menu;
    menu.Append(ID_ADD_ELEMENT, wxS("Přidat prvek"));
    if (m_selected != -1) {
        menu.AppendSeparator();
        menu.Append(ID_EDIT_ELEMENT, wxS("Upravit prvek"));
        menu.Append(ID_COPY_ELEMENT, wxS("Kopírovat prvek"));
        menu.Append(ID_DELETE_ELEMENT, wxS("Smazat prvek"));
    }
    // The mouse position is relative to the list. Adding the list's position within the dialog
    // places the menu under the cursor.
    PopupMenu(&menu, event.GetPosition() + m_list->GetPosition());
}

// --- files -------------------------------------------------------------------

void TemplateEditor::createPlatceTemplate() { m_document = kwDefaultTemplates::platce(); }
void TemplateEditor::createNeplataceTemplate() { m_document = kwDefaultTemplates::neplatce(); }

// Returns true when nothing is unsaved, when the user declines to save, or when the save succeeds.
// It returns false on Cancel or a failed save, and callers then keep the current template.
bool TemplateEditor::mayDropChanges() {
    if (!m_changed) return true;
    const int answer = wxMessageBox(wxS("Šablona byla změněna, chcete ji uložit?"), wxS("Dotaz"),
                                    wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE, this);
    if (answer == wxYES) return save();
    return answer == wxNO;
}

void TemplateEditor::OnOpen(wxCommandEvent&) {
    wxArrayString kinds;
    kinds.Add(wxS("Výchozí šablona programu"));
    kinds.Add(wxS("Ze souboru"));
    kwChoiceDialog choice(this, wxS("Vyberte typ šablony"), wxS("Typ šablony"), kinds);
    // Changes are asked about only after a kind is chosen, so cancelling the choice asks nothing.
    if (choice.ShowModal() == wxID_OK && mayDropChanges()) {
        if (choice.GetSelection() == 0) {
            // The first choice loads one of the program's built-in templates, picked by DbModel's
            // isFirmaPlatce.
            if (DbModel::instance()->isFirmaPlatce()) createPlatceTemplate();
            else createNeplataceTemplate();
            // The program's template is not the file opened before: saving it must
            // not overwrite that file unasked.
            m_path.clear();
            m_changed = false;
        } else {
            kwOpenFileDialog dialog(GetParent(), wxS("Otevřít šablonu"),
                                    wxFileName::GetHomeDir(), wxEmptyString,
                                    kwOpenFileDialog::templates());
            if (dialog.ShowModal() == wxID_OK) {
                // The file is read into a separate Document, so a failed read leaves the open
                // template untouched.
                Document read;
                if (read.readFromXml(dialog.GetPath())) {
                    m_document = read;
                    m_path = dialog.GetPath();
                    m_changed = false;
                } else {
                    // A non-empty tooLarge reason is shown as the error; otherwise a generic
                    // message names the file.
                    const wxString tooLarge = Document::tooLarge(dialog.GetPath());
                    kwDialogs::error(this, !tooLarge.empty()
                                               ? tooLarge
                                               : wxString::Format(wxS("Soubor „%s“ není šablona "
                                                                      "tisku nebo ho nelze "
                                                                      "přečíst."),
                                                                  dialog.GetPath()));
                }
            }
        }
    }
    // The list is rebuilt even when nothing was opened, which resets the selection to the first
    // element.
    fillList();
}

bool TemplateEditor::save() {
    if (m_path.IsEmpty()) return saveAs();
    // A template that is too large is refused before anything is written. m_changed then stays
    // set.
    if (refuseTooLarge()) return false;
    if (!m_document.saveToXml(m_path)) {
        kwDialogs::error(this, wxString::Format(wxS("Šablonu se nepodařilo uložit do souboru „%s“."),
                                                m_path));
        return false;
    }
    m_changed = false;
    return true;
}

bool TemplateEditor::refuseTooLarge() {
    const wxString tooLarge = m_document.tooLargeToSave();
    if (tooLarge.empty()) return false;
    kwDialogs::error(this, tooLarge);
    return true;
}

bool TemplateEditor::saveAs() {
    // The size check comes before the file dialog, so the user is not asked for a path that could
    // not be used.
    if (refuseTooLarge()) return false;
    wxFileDialog dialog(GetParent(), wxS("Uložit šablonu jako"), wxFileName::GetHomeDir(),
                        wxEmptyString, kwOpenFileDialog::templates(),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return false;
    wxString path = dialog.GetPath();
    if (path.IsEmpty()) return false;
    kwutils::correctEmptyFileExt(wxS("xml"), path);
    if (!m_document.saveToXml(path)) {
        kwDialogs::error(this, wxString::Format(wxS("Šablonu se nepodařilo uložit do souboru „%s“."),
                                                path));
        return false;
    }
    // The new path is kept only after a successful write, and later Saves go to it.
    m_path = path;
    m_changed = false;
    return true;
}

void TemplateEditor::OnSave(wxCommandEvent&) { save(); }
void TemplateEditor::OnSaveAs(wxCommandEvent&) { saveAs(); }

void TemplateEditor::OnClear(wxCommandEvent&) {
    // Clearing an already empty template does not mark it as changed.
    if (m_document.getElementsCount() > 0) m_changed = true;
    m_document.clearElements();
    fillList();
}

// The preview prints the template as it stands, saved or not.
void TemplateEditor::OnPreview(wxCommandEvent&) {
    TemplatePrint print(this, wxS("Šablona"), m_document);
    print.Preview(true);
}

void TemplateEditor::OnDocumentProperties(wxCommandEvent&) {
    DokumentDialog dialog(this, m_document);
    if (dialog.ShowModal() != wxID_OK) return;
    m_changed = true;
    // The whole document is replaced with the dialog's result, which marks the template as
    // changed.
    m_document = dialog.document();
    m_page->Refresh();
}

void TemplateEditor::OnClose(wxCloseEvent& event) {
    // When the close cannot be vetoed it goes ahead without asking about unsaved changes.
    if (event.CanVeto() && !mayDropChanges()) {
        event.Veto();
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

// --- elements ----------------------------------------------------------------

template <class Dialog> void TemplateEditor::addElement(Dialog& dialog) {
    // Works with any dialog that has element(). The new element goes into the document and
    // fillList re-sorts it into place.
    if (dialog.ShowModal() != wxID_OK) return;
    m_document.addElement(dialog.element());
    m_changed = true;
    fillList();
}

void TemplateEditor::addLine() {
    LineDialog dialog(this);
    addElement(dialog);
}

void TemplateEditor::addText() {
    // Text, paragraph and table-row dialogs start from the template's default style; lines, images
    // and rectangles start from their own defaults.
    TextDialog dialog(this, m_document.style());
    addElement(dialog);
}

void TemplateEditor::addParagraph() {
    ParagraphDialog dialog(this, m_document.style());
    addElement(dialog);
}

void TemplateEditor::addTableRow() {
    RowDialog dialog(this, m_document.style());
    addElement(dialog);
}

void TemplateEditor::addImage() {
    ImageDialog dialog(this);
    addElement(dialog);
}

void TemplateEditor::addRectangle() {
    RectDialog dialog(this);
    addElement(dialog);
}

void TemplateEditor::OnAddElement(wxCommandEvent&) {
    wxArrayString kinds;
    // The order of these labels is the order of the switch cases below. Choice 0 is a line, and so
    // on up to 5 for a rectangle.
    for (const wchar_t* kind :
         {L"Čára", L"Text", L"Textový odstavec", L"Řádek tabulky", L"Obrázek", L"Obdélník"})
        kinds.Add(kind);
    kwChoiceDialog choice(this, wxS("Vyberte prvek"), wxS("Prvek"), kinds);
    if (choice.ShowModal() != wxID_OK) return;
    switch (choice.GetSelection()) {
    case 0:
        return addLine();
    case 1:
        return addText();
    case 2:
        return addParagraph();
    case 3:
        return addTableRow();
    case 4:
        return addImage();
    case 5:
        return addRectangle();
    default:
        return;
    }
}

// Editing keeps the element's page; a copy is a new element of its own.
template <class Dialog, class E> void TemplateEditor::editElement(bool copy) {
    // E must be the element's real type; OnEditElement chooses it from elementType. A copy is
    // added as a new element and leaves the original alone. An edit overwrites the original in
    // place but keeps its page and selection flag.
    auto* element = static_cast<E*>(m_document.element(static_cast<unsigned long>(m_selected)));
    Dialog dialog(this, *element);
    if (dialog.ShowModal() != wxID_OK) return;
    E result = dialog.element();
    if (copy) {
        m_document.addElement(result);
        m_document.clearElementSelection();
    } else {
        result.setPage(element->page());
        result.setSelected(element->selected());
        *element = result;
    }
    m_changed = true;
    fillList();
}

void TemplateEditor::OnEditElement(wxCommandEvent& event) {
    // An out-of-range selection does nothing, so a stale m_selected never reaches element().
    if (m_selected < 0 || m_selected >= static_cast<long>(m_document.getElementsCount())) return;
    // OnCopyElement forwards its event here, and the event's id is what tells a copy from an edit.
    const bool copy = event.GetId() == ID_COPY_ELEMENT;
    switch (m_document.element(static_cast<unsigned long>(m_selected))->elementType()) {
    case ELEMENT_TEXT:
        return editElement<TextDialog, TextElement>(copy);
    case ELEMENT_PARAGRAPH:
        return editElement<ParagraphDialog, TextParagraphElement>(copy);
    case ELEMENT_TABLEROW:
        return editElement<RowDialog, TableRowElement>(copy);
    case ELEMENT_IMAGE:
        return editElement<ImageDialog, ImageElement>(copy);
    case ELEMENT_LINE:
        return editElement<LineDialog, LineElement>(copy);
    case ELEMENT_RECTANGLE:
        return editElement<RectDialog, RectangleElement>(copy);
    default:
        return;
    }
}

void TemplateEditor::OnCopyElement(wxCommandEvent& event) { OnEditElement(event); }

void TemplateEditor::OnDeleteElement(wxCommandEvent&) {
    if (m_selected < 0) return;
    if (!kwDialogs::ask(this, wxS("Opravdu smazat prvek?"))) return;
    // The selection is dropped along with the element, and fillList then selects the first
    // remaining one.
    m_document.deleteElement(static_cast<unsigned long>(m_selected));
    m_document.clearElementSelection();
    m_selected = -1;
    m_changed = true;
    fillList();
}

// --- page view ---------------------------------------------------------------

void TemplateEditor::OnPaint(wxPaintEvent&) {
    // p is screen pixels per millimetre, and the user scale then shrinks the whole page into the
    // panel. Example: with a ppi of 96, p is about 3.78. A 423x555 panel gives 423/793.7 = 0.533
    // across and 555/1043.1 = 0.532 down, so the height decides and s is 0.532.
    wxAutoBufferedPaintDC dc(m_page);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The page, in the units a print lays it out in, keeps its proportions and fills the
    // panel's width or height.
    const double p = kwScreenDC::ppi() / 25.4;
    const wxSize panel = m_page->GetClientSize();
    const double s = std::min(panel.x / (PAGE_WIDTH * p), panel.y / (PAGE_HEIGHT * p));
    // s is not positive when the panel has no client area. No scale is set then.
    if (s > 0) dc.SetUserScale(s, s);
    drawMargins(&dc, p);
    drawHeader(&dc, p);
    drawFooter(&dc, p);
    int top = m_document.marginTop();
    // The sections from HLAVICKA1 to DPH are stacked downward from the top margin, each starting
    // where the previous one ended. This relies on those enum values being consecutive.
    for (int section = DOCSECTION_HLAVICKA1; section <= DOCSECTION_DPH; ++section) {
        const auto sec = static_cast<DOCSECTION>(section);
        const int height = m_document.sectionHeight(sec);
        drawElements(&dc, p, m_document.elementsBySection(sec), top, height);
        top += height;
    }
    // The three footer sections are stacked upward from the bottom margin. PATICKA1 sits lowest
    // and PATICKA2 and PATICKA3 go above it.
    top = PAGE_HEIGHT - m_document.marginBottom();
    for (DOCSECTION sec : {DOCSECTION_PATICKA1, DOCSECTION_PATICKA2, DOCSECTION_PATICKA3}) {
        const int height = m_document.sectionHeight(sec);
        top -= height;
        drawElements(&dc, p, m_document.elementsBySection(sec), top, height);
    }
    // ZADNA elements get a top of 0, so they are placed in page coordinates rather than within a
    // section.
    drawElements(&dc, p, m_document.elementsBySection(DOCSECTION_ZADNA), 0, 0);
}

// Draws the page outline and dashed lines at the four margins across the whole page, all converted
// from millimetres with p.
void TemplateEditor::drawMargins(wxDC* dc, double p) {
    auto px = [p](double mm) { return static_cast<int>(mm * p); };
    dc->SetPen(*wxBLACK_PEN);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->DrawRectangle(0, 0, px(PAGE_WIDTH), px(PAGE_HEIGHT));
    dc->SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH));
    const int left = m_document.marginLeft(), right = PAGE_WIDTH - m_document.marginRight();
    const int top = m_document.marginTop(), bottom = PAGE_HEIGHT - m_document.marginBottom();
    dc->DrawLine(px(left), 0, px(left), px(PAGE_HEIGHT));
    dc->DrawLine(px(right), 0, px(right), px(PAGE_HEIGHT));
    dc->DrawLine(0, px(top), px(PAGE_WIDTH), px(top));
    dc->DrawLine(0, px(bottom), px(PAGE_WIDTH), px(bottom));
}

// Header texts share a baseline 10 mm from the top. The left text starts at 10 mm, the centre text
// is centred on 105 mm (the middle of 10 to 200), and the right text ends at 200 mm. The optional
// header line is drawn on that baseline.
void TemplateEditor::drawHeader(wxDC* dc, double p) {
    auto px = [p](double mm) { return static_cast<int>(mm * p); };
    dc->SetFont(TextStyle::printFont(10));
    dc->SetTextForeground(*wxBLACK);
    const int base = px(10);
    auto draw = [&](const wxString& text, int x) {
        if (text.IsEmpty()) return;
        dc->DrawText(text, x, base - dc->GetTextExtent(text).y);
    };
    draw(m_document.headerLeftText(), px(10));
    const wxString center = m_document.headerCenterText();
    draw(center, px((PAGE_WIDTH - 20) / 2 + 10) - dc->GetTextExtent(center).x / 2);
    const wxString right = m_document.headerRightText();
    draw(right, px(PAGE_WIDTH - 10) - dc->GetTextExtent(right).x);
    if (m_document.headerLine()) {
        dc->SetPen(*wxBLACK_PEN);
        dc->DrawLine(px(10), base, px(PAGE_WIDTH - 10), base);
    }
}

void TemplateEditor::drawFooter(wxDC* dc, double p) {
    wxString text;
    // A page-number footer is shown as its text for a single page. Any footer setting other than
    // text or page numbers draws nothing.
    if (m_document.footer() == kwPrint::FOOTER_TEXT) text = m_document.footerText();
    else if (m_document.footer() == kwPrint::FOOTER_PAGES) text = wxS("Stránka 1 z 1");
    if (text.IsEmpty()) return;
    dc->SetFont(TextStyle::printFont(10));
    dc->SetTextForeground(*wxBLACK);
    // The footer is centred on 105 mm, like the header's centre text, with its top 10 mm above the
    // page's bottom edge.
    const int x = static_cast<int>(((PAGE_WIDTH - 20) / 2 + 10) * p) - dc->GetTextExtent(text).x / 2;
    dc->DrawText(text, x, static_cast<int>((PAGE_HEIGHT - 10) * p));
}

// Lines and rectangles tied to their section are drawn from copies stretched
// or moved to the section's edges; the template keeps what it stores.
void TemplateEditor::drawElements(wxDC* dc, double p, const kwElementsArray& elements, int top,
                                  int height) {
    // A tied line keeps its x values but takes its y values from the section. Example: for top 50
    // and height 20, a line with borderBottom runs at y 70 at both ends and one with borderTop at
    // y 50. An anchored line runs from 50 down to 70. These copies already hold page coordinates,
    // so they are drawn with 0 where other elements get the section's top.
    for (const auto& element : elements) {
        if (element->elementType() == ELEMENT_LINE) {
            LineElement line(*static_cast<LineElement*>(element.get()));
            if (line.anchor() || line.borderTop() || line.borderBottom()) {
                const int startY = line.borderBottom() ? top + height : top;
                const int endY = line.borderTop() ? top : top + height;
                line.setStart(wxPoint(line.start().x, startY));
                line.setEnd(wxPoint(line.end().x, endY));
                line.DrawToDC(dc, p, 0, 0);
            } else {
                line.DrawToDC(dc, p, top, 0);
            }
        } else if (element->elementType() == ELEMENT_RECTANGLE &&
                   static_cast<RectangleElement*>(element.get())->anchor()) {
            // An anchored rectangle keeps its x and width but spans the whole section: it starts
            // at the section's top and takes its height.
            RectangleElement rect(*static_cast<RectangleElement*>(element.get()));
            rect.setStart(wxPoint(rect.start().x, top));
            rect.setSize(wxSize(rect.size().x, height));
            rect.DrawToDC(dc, p, 0, 0);
        } else {
            element->DrawToDC(dc, p, top, 0);
        }
    }
}
