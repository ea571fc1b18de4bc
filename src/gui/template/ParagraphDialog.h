// The properties of a paragraph element of a template: section, position, width,
// lines with keywords, alignment, style and border, with a live preview.
#pragma once

#include "gui/template/ParagraphCanvas.h"
#include "gui/template/kwElementDialog.h"
#include "print/TextParagraphElement.h"

class ParagraphDialog : public kwElementDialogOf<TextParagraphElement, ParagraphCanvas> {
public:
    // A new paragraph in the template's default style.
    ParagraphDialog(wxWindow* parent, const TextStyle& style);
    ParagraphDialog(wxWindow* parent, const TextParagraphElement& element);

protected:
    void createControls() override;
    void fillControls() override;
    // Each line within the one limit of a template's text.
    bool validate() override;
    void store() override;
    // The field's lines: one entry per line, "\" keeps a line feed inside an entry.
    wxArrayString fieldLines() const;

    void OnText(wxCommandEvent& event);
};
