/*
 * Builds and runs the paragraph dialog: placement, width, a multi-line text field, alignment,
 * style and border, and a preview canvas. The text field holds the paragraph's lines joined by
 * line feeds, with a backslash escaping feeds that stay inside a line. fieldLines splits that text
 * back into lines. OnText pushes each edit into m_element at once for the live preview. validate
 * checks each line before store writes placement, lines and border into m_element.
 */
#include "gui/template/ParagraphDialog.h"

#include "gui/kwFormGrid.h"
#include "gui/template/kwTemplateControls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/spinctrl.h>

namespace {

wxArrayString defaultLines() {
    wxArrayString lines;
    lines.Add(wxS("Text1"));
    lines.Add(wxS("Text2"));
    return lines;
}

// Where the line (from 0) of the field's text begins: after as many line feeds, leaving out
// those that follow a backslash, which wxSplit keeps inside their line.
long lineStart(const wxString& text, size_t line) {
    size_t found = 0;
    long position = 0;
    wxUniChar previous = 0;
    for (wxUniChar c : text) {
        ++position;
        if (c == '\n' && previous != '\\' && ++found == line) return position;
        previous = c;
    }
    return 0;
}

} // namespace

// A new paragraph holds two sample lines at (0, 0), 100 wide and left-aligned, in the given style.
ParagraphDialog::ParagraphDialog(wxWindow* parent, const TextStyle& style)
    : ParagraphDialog(parent, TextParagraphElement(1, defaultLines(), wxPoint(0, 0), 100,
                                                   wxTEXT_ALIGNMENT_LEFT, style)) {}

ParagraphDialog::ParagraphDialog(wxWindow* parent, const TextParagraphElement& element)
    : kwElementDialogOf(parent, wxS("Vlastnosti textového odstavce"), element) {
    build(true);
}

void ParagraphDialog::createControls() {
    auto* grid = newGrid();
    kwFormGrid form(this, grid, 3);
    addPlacement(form, wxS("Pozice odstavce"));
    addWidth(form, wxS("Šířka odstavce"), ID_TEMPLATE_WIDTH);
    addText(form, new wxTextCtrl(this, ID_TEMPLATE_TEXT, wxEmptyString, wxDefaultPosition,
                                 wxSize(-1, 100), wxTE_MULTILINE));
    // Every edit of the field reaches m_element and the preview at once. The other controls reach
    // it only in store.
    Bind(wxEVT_TEXT, &ParagraphDialog::OnText, this, ID_TEMPLATE_TEXT);
    addAlignment(form);
    addStyleAndBorder(form, true);
    m_canvas = new ParagraphCanvas(this);
    layOutText(form, grid, m_canvas);
}

void ParagraphDialog::fillControls() {
    showPlacementRows();
    // ChangeValue, unlike SetValue, sends no text event, so filling the field does not run OnText.
    // Joining with the backslash as escape lets fieldLines split the text back into the same
    // entries.
    m_text->ChangeValue(wxJoin(m_element.value(), '\n', '\\'));
    showBorder(m_element.border());
    setPreviewSize();
    m_canvas->setElement(m_element);
    showSection();
}

wxArrayString ParagraphDialog::fieldLines() const {
    return wxSplit(m_text->GetValue(), '\n', '\\');
}

void ParagraphDialog::OnText(wxCommandEvent&) {
    m_element.setValue(fieldLines());
    resizePreview();
}

bool ParagraphDialog::validate() {
    // Each line is a text of its own in the file.
    const wxArrayString lines = fieldLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        const wxString what = wxString::Format(wxS("Řádek %zu textového odstavce"), i + 1);
        if (!kwTemplateControls::textFits(this, m_text, what, lines[i])) {
            m_text->SetInsertionPoint(lineStart(m_text->GetValue(), i));
            return false;
        }
    }
    return true;
}

void ParagraphDialog::store() {
    storePlacementRows();
    // The lines are read from the field again rather than taken from what OnText last stored.
    m_element.setValue(fieldLines());
    storeBorder();
}
