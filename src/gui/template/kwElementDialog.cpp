/*
 * Holds the behaviour shared by the template editor's element dialogs. A subclass's createControls
 * calls the add* helpers to put rows into a kwFormGrid, then passes the grid to layOut, which
 * builds the dialog's vertical sizer. Control events change the edited element through the virtual
 * setters and then repaint the preview, or resize it when its size changes. OK runs validate, sets
 * page and section, calls store and ends the dialog. fit and refit use m_sizer, so layOut must
 * have run before them.
 */
#include "gui/template/kwElementDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include <algorithm>

namespace {
// The least a preview shows: a few lines of its text.
const int MIN_PREVIEW_HEIGHT = 80;
} // namespace

wxIMPLEMENT_ABSTRACT_CLASS(kwElementDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(kwElementDialog, wxDialog)
    EVT_BUTTON(wxID_OK, kwElementDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, kwElementDialog::OnCancel)
    EVT_CHOICE(ID_TEMPLATE_SECTION, kwElementDialog::OnSection)
    EVT_CHOICE(ID_TEMPLATE_LINESTYLE, kwElementDialog::OnPenStyle)
    EVT_CHOICE(ID_TEMPLATE_BORDERSTYLE, kwElementDialog::OnPenStyle)
    EVT_BUTTON(ID_TEMPLATE_LINECOLOR, kwElementDialog::OnPenColour)
    EVT_BUTTON(ID_TEMPLATE_BORDERCOLOR, kwElementDialog::OnPenColour)
    EVT_SPINCTRL(ID_TEMPLATE_LINEWIDTH, kwElementDialog::OnPenWidth)
    EVT_SPINCTRL(ID_TEMPLATE_BORDERWIDTH, kwElementDialog::OnPenWidth)
    EVT_CHECKBOX(ID_TEMPLATE_BORDER, kwElementDialog::OnBorder)
    EVT_SPINCTRL(ID_TEMPLATE_WIDTH, kwElementDialog::OnWidth)
    EVT_BUTTON(ID_TEMPLATE_FONT, kwElementDialog::OnFont)
    EVT_BUTTON(ID_TEMPLATE_FONTCOLOR, kwElementDialog::OnFontColor)
    EVT_BUTTON(ID_TEMPLATE_BACKCOLOR, kwElementDialog::OnBackColor)
    EVT_CHOICE(ID_TEMPLATE_ALIGN, kwElementDialog::OnAlignment)
    EVT_BUTTON(ID_TEMPLATE_KEYWORD, kwElementDialog::OnKeyword)
wxEND_EVENT_TABLE()

kwElementDialog::kwElementDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title) {}

// By default the keyword button offers the text keywords; a subclass may override this to offer
// others.
wxArrayString kwElementDialog::keywords() const { return kwTemplateControls::textKeywords(); }

// A dialog with no anchor box has no section boxes, so enableSectionBoxes does nothing for it.
std::vector<wxCheckBox*> kwElementDialog::sectionBoxes() const {
    if (!m_anchor) return {};
    return {m_anchor};
}

wxGridBagSizer* kwElementDialog::newGrid() { return new wxGridBagSizer(5, 5); }

// Only a list made with ID_TEMPLATE_SECTION reaches OnSection through the event table; one made
// with wxID_ANY does not keep the section boxes in step.
void kwElementDialog::addSection(kwFormGrid& form, int id) {
    m_section = kwTemplateControls::sectionChoice(this, id);
    form.label(wxS("Sekce"));
    form.wide(m_section);
}

void kwElementDialog::addPlacement(kwFormGrid& form, const wxString& what, int sectionId) {
    addSection(form, sectionId);
    // X takes values from 0 to 210 and Y from 0 to 297.
    m_x = kwTemplateControls::spin(this, 0, 210);
    form.label(what + wxS(" - Xová souřadnice"));
    form.wide(m_x);
    m_y = kwTemplateControls::spin(this, 0, 297);
    form.label(what + wxS(" - Yová souřadnice"));
    form.wide(m_y);
}

wxStaticText* kwElementDialog::addWidth(kwFormGrid& form, const wxString& label, int id) {
    m_width = kwTemplateControls::spin(this, 0, 210, id);
    wxStaticText* text = form.label(label);
    form.wide(m_width);
    return text;
}

// Kinds without a width row preview at width 0.
int kwElementDialog::previewWidthMm() const { return m_width ? m_width->GetValue() : 0; }

// Needs the rows from addPlacement, addWidth and addAlignment; any missing one is a null pointer
// here.
void kwElementDialog::showPlacement(const wxPoint& position, int width,
                                    wxTextAttrAlignment alignment) {
    m_x->SetValue(position.x);
    m_y->SetValue(position.y);
    m_width->SetValue(width);
    m_alignment->SetSelection(kwTemplateControls::alignmentIndex(alignment));
}

wxPoint kwElementDialog::position() const { return wxPoint(m_x->GetValue(), m_y->GetValue()); }

int kwElementDialog::width() const { return m_width->GetValue(); }

wxTextAttrAlignment kwElementDialog::alignment() const {
    return kwTemplateControls::alignment(m_alignment);
}

// Disabled when made; enableSectionBoxes enables it once a section other than DOCSECTION_ZADNA is
// selected.
wxCheckBox* kwElementDialog::newAnchor() {
    m_anchor = kwFormGrid::newCheck(this, wxS("Přichytit k sekci"), "check", ID_TEMPLATE_ANCHOR);
    m_anchor->Disable();
    return m_anchor;
}

void kwElementDialog::addText(kwFormGrid& form, wxTextCtrl* text) {
    m_text = text;
    m_keyword = kwTemplateControls::keywordButton(this, ID_TEMPLATE_KEYWORD);
    form.fullWithButton(m_text, m_keyword);
}

wxStaticText* kwElementDialog::addAlignment(kwFormGrid& form) {
    m_alignment = kwTemplateControls::alignmentChoice(this, ID_TEMPLATE_ALIGN);
    wxStaticText* label = form.label(wxS("Zarovnání"));
    form.wide(m_alignment);
    return label;
}

void kwElementDialog::addTextStyle(kwFormGrid& form) {
    m_font = new wxButton(this, ID_TEMPLATE_FONT, wxS("Font"));
    m_fontColor = new wxButton(this, ID_TEMPLATE_FONTCOLOR, wxS("Barva textu"));
    m_backColor = new wxButton(this, ID_TEMPLATE_BACKCOLOR, wxS("Barva pozadí"));
    form.cells({m_font, m_fontColor, m_backColor});
}

void kwElementDialog::addBorder(kwFormGrid& form, bool wide) {
    m_border = kwFormGrid::newCheck(this, wxS("Okraj"), "check", ID_TEMPLATE_BORDER);
    form.label(wxS("Okraj"));
    if (wide)
        form.wide(m_border);
    else
        form.cells({m_border}, 0);
}

// Each call overwrites m_pen and m_penColourTitle, so a dialog edits one pen. The line and border
// ids go to the same handlers, so apart from the labels only the colour dialog's title differs.
// The caller gets a copy of m_pen.
kwElementDialog::PenControls kwElementDialog::addPen(kwFormGrid& form, bool border) {
    m_pen.style = kwTemplateControls::lineStyleChoice(this, border ? ID_TEMPLATE_BORDERSTYLE
                                                                   : ID_TEMPLATE_LINESTYLE);
    form.label(border ? wxS("Styl okraje") : wxS("Styl čáry"));
    form.wide(m_pen.style);
    m_pen.colour = new wxButton(this, border ? ID_TEMPLATE_BORDERCOLOR : ID_TEMPLATE_LINECOLOR,
                                border ? wxS("Barva okraje") : wxS("Barva čáry"));
    form.cells({m_pen.colour});
    m_pen.width = kwTemplateControls::spin(
        this, 1, 20, border ? ID_TEMPLATE_BORDERWIDTH : ID_TEMPLATE_LINEWIDTH);
    form.label(border ? wxS("Šířka okraje") : wxS("Šířka čáry"));
    form.wide(m_pen.width);
    m_penColourTitle = border ? wxS("Vyberte barvu okraje") : wxS("Vyberte barvu čáry");
    return m_pen;
}

void kwElementDialog::addPenAndAnchor(kwFormGrid& form) {
    addPen(form, false);
    form.label(wxS("Přichytit k sekci"));
    form.wide(newAnchor());
}

// Needs the controls made by addPenAndAnchor.
void kwElementDialog::showPenAndAnchor(bool anchor) {
    showPen();
    m_anchor->SetValue(anchor);
}

// Only the style list and width spin show the pen; the colour button shows no colour and only
// opens chooseLineColour.
void kwElementDialog::showPen() { kwTemplateControls::showLineStyle(pen(), m_pen.style, m_pen.width); }

// Takes style and width from the controls over the element's current pen; the colour is kept as
// OnPenColour last set it.
void kwElementDialog::storePen() {
    setPen(kwTemplateControls::withPen(pen(), m_pen.style, m_pen.width));
}

void kwElementDialog::addStyleAndBorder(kwFormGrid& form, bool wideBox) {
    addTextStyle(form);
    addBorder(form, wideBox);
    addPen(form, true);
}

// The pen is enabled or disabled with the box before its values are shown, so a border that is off
// shows its pen greyed out.
void kwElementDialog::showBorder(bool on) {
    m_border->SetValue(on);
    enablePen(on);
    showPen();
}

void kwElementDialog::storeBorder() {
    setBorder(m_border->GetValue());
    storePen();
}

// The "Náhled" label ends the grid, but the canvas sits below the grid in the box sizer. Column 1
// grows so the fields stretch with the dialog.
void kwElementDialog::layOutText(kwFormGrid& form, wxGridBagSizer* grid, wxWindow* canvas) {
    form.label(wxS("Náhled"));
    grid->AddGrowableCol(1);
    layOut(grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, canvas);
}

// createControls must call layOut, because refit uses m_sizer. Without show the controls stay at
// their defaults and the preview is not refreshed.
void kwElementDialog::build(bool show) {
    createControls();
    if (show) fillControls();
    refit();
    if (show) preview()->Refresh();
}

// The grid gets a 5 px border and the canvas a 2 px border. The canvas has proportion 0, so it
// keeps the minimum size setPreviewSize gives it. SetSizer gives the sizer to the dialog, and each
// call replaces it.
void kwElementDialog::layOut(wxSizer* grid, int proportion, int flags, wxWindow* canvas,
                             int canvasFlags) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_sizer->Add(grid, proportion, flags, 5);
    if (canvas) m_sizer->Add(canvas, 0, canvasFlags, 2);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizer(m_sizer);
}

// SetSizeHints makes the fitted size the minimum, so the user cannot shrink the dialog below its
// content.
void kwElementDialog::fit() {
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

// Layout runs first so that the sizer has recomputed its children before the dialog is fitted to
// them.
void kwElementDialog::refit() {
    m_sizer->Layout();
    fit();
}

// Before layOut there is no sizer, and the preview takes its full size. Example: display height
// 1000, sizer minimum 700 of which the preview is 300, so others = 400; before showing, frame =
// 40, so room = 560. A preview wanting 900 gets 560. If room were 30 it would get 80.
void kwElementDialog::setPreviewSize() {
    wxSize size = kwTemplateControls::previewSize(previewWidthMm(), edited()->height(true));
    // A text of many lines shows its first ones: the preview takes no more height than the
    // other controls leave on the screen, so that the dialog and its buttons stay on it.
    if (m_sizer) {
        const int others = m_sizer->CalcMin().GetHeight() - preview()->GetMinSize().GetHeight();
        // The frame's size is only known once the dialog is on screen; before that 40 px is
        // assumed.
        const int frame = IsShown() ? GetSize().GetHeight() - GetClientSize().GetHeight() : 40;
        const int room = wxGetClientDisplayRect().GetHeight() - others - frame;
        size.SetHeight(std::min(size.GetHeight(), std::max(MIN_PREVIEW_HEIGHT, room)));
    }
    preview()->SetMinSize(size);
    // Both the minimum the sizer keeps and the current size are set.
    preview()->SetSize(size);
}

// The size comes first, then the element goes to the canvas, then the dialog is refitted around
// the new preview.
void kwElementDialog::resizePreview() {
    setPreviewSize();
    repaint();
    refit();
}

// The list's index is the DOCSECTION value; OnOk casts it back, so the list's order must match the
// enum.
void kwElementDialog::showSection() {
    m_section->SetSelection(edited()->section());
    enableSectionBoxes();
}

// Choosing DOCSECTION_ZADNA unticks and disables every box; choosing a section enables them but
// leaves them unticked.
void kwElementDialog::enableSectionBoxes() {
    const bool inSection = m_section->GetSelection() != DOCSECTION_ZADNA;
    for (wxCheckBox* box : sectionBoxes()) {
        if (!inSection) box->SetValue(false);
        box->Enable(inSection);
    }
}

// Needs addPen to have run; otherwise these are null pointers.
void kwElementDialog::enablePen(bool on) {
    m_pen.style->Enable(on);
    m_pen.colour->Enable(on);
    m_pen.width->Enable(on);
}

// A failed validate leaves the element untouched and the dialog open. The page is always set to 1.
// store runs after the section is set, so whatever it writes wins.
void kwElementDialog::OnOk(wxCommandEvent&) {
    if (!validate()) return;
    if (Element* element = edited()) {
        element->setPage(1);
        element->setSection(static_cast<DOCSECTION>(m_section->GetSelection()));
    }
    store();
    kwDialogs::end(this, wxID_OK);
}

void kwElementDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

void kwElementDialog::OnSection(wxCommandEvent&) { enableSectionBoxes(); }

// Only the style is replaced; the pen's colour and width stay as they were.
void kwElementDialog::OnPenStyle(wxCommandEvent&) {
    setPen(kwTemplateControls::withPenStyle(pen(), m_pen.style));
    repaint();
}

// The pen is changed on a copy, so a cancelled colour dialog leaves the element and the preview as
// they were.
void kwElementDialog::OnPenColour(wxCommandEvent&) {
    LineStyle style = pen();
    if (!kwTemplateControls::chooseLineColour(this, m_penColourTitle, style)) return;
    setPen(style);
    repaint();
}

void kwElementDialog::OnPenWidth(wxSpinEvent&) {
    setPen(kwTemplateControls::withWidth(pen(), m_pen.width));
    repaint();
}

// The element, the pen's controls and the preview follow the box together.
void kwElementDialog::OnBorder(wxCommandEvent&) {
    const bool on = m_border->GetValue();
    setBorder(on);
    enablePen(on);
    repaint();
}

// A new width changes the preview's pixel width, so the preview is resized, not only repainted.
void kwElementDialog::OnWidth(wxSpinEvent&) {
    setWidth(m_width->GetValue());
    resizePreview();
}

// The chooser edits a copy of the element's style; only a confirmed choice reaches the element.
// edited must not be null here.
bool kwElementDialog::chooseTextStyle(bool (*choose)(wxWindow*, TextStyle&)) {
    TextStyle style = edited()->style();
    if (!choose(this, style)) return false;
    setTextStyle(style);
    return true;
}

void kwElementDialog::OnFont(wxCommandEvent&) {
    // Another font changes the text's height.
    if (chooseTextStyle(&kwTemplateControls::chooseFont)) resizePreview();
}

// A colour does not change the text's size, so a repaint is enough.
void kwElementDialog::OnFontColor(wxCommandEvent&) {
    if (chooseTextStyle(&kwTemplateControls::chooseFontColour)) repaint();
}

void kwElementDialog::OnBackColor(wxCommandEvent&) {
    if (chooseTextStyle(&kwTemplateControls::chooseBackColour)) repaint();
}

// Alignment moves lines within the same width, so only a repaint is needed.
void kwElementDialog::OnAlignment(wxCommandEvent&) {
    setAlignment(kwTemplateControls::alignment(m_alignment));
    repaint();
}

// Needs addText to have run; the chosen keyword goes into m_text.
void kwElementDialog::OnKeyword(wxCommandEvent&) {
    kwTemplateControls::insertKeyword(this, m_text, keywords());
}
