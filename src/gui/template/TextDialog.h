// The properties of a text element of a template: section, position, width, text
// with keywords, alignment, style and hard wrap, with a live preview.
#pragma once

#include "gui/template/TextCanvas.h"
#include "gui/template/kwElementDialog.h"
#include "print/TextElement.h"

class TextDialog : public kwElementDialogOf<TextElement, TextCanvas> {
public:
    // A new text in the template's default style.
    TextDialog(wxWindow* parent, const TextStyle& style);
    TextDialog(wxWindow* parent, const TextElement& element);

protected:
    void createControls() override;
    void fillControls() override;
    bool validate() override;
    void store() override;

    void OnText(wxCommandEvent& event);
    void OnForceSpace(wxCommandEvent& event);

    wxCheckBox* m_forceSpace = nullptr;
};
