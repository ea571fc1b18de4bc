// The properties of a text element of a template: section, position, width, text
// with keywords, alignment, style and hard wrap, with a live preview.
#pragma once

#include "print/TextElement.h"

#include <wx/dialog.h>

class TextCanvas;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxSpinCtrl;
class wxSpinEvent;
class wxTextCtrl;

class TextDialog : public wxDialog {
public:
    TextDialog() = default;
    // A new text in the template's default style.
    TextDialog(wxWindow* parent, const TextStyle& style);
    TextDialog(wxWindow* parent, const TextElement& element);

    TextElement element() const { return m_element; }
    void setElement(const TextElement& element) { m_element = element; }
    void setPreviewSize();

protected:
    void createControls();
    void fillControls();
    // After a change of the text, width, wrap or font: the preview and the dialog follow.
    void resizePreview();

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnAlignment(wxCommandEvent& event);
    void OnFont(wxCommandEvent& event);
    void OnFontColor(wxCommandEvent& event);
    void OnBackColor(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);
    void OnWidth(wxSpinEvent& event);
    void OnKeyword(wxCommandEvent& event);
    void OnForceSpace(wxCommandEvent& event);

    TextElement m_element;
    wxBoxSizer* m_sizer = nullptr;
    wxSpinCtrl* m_x = nullptr;
    wxSpinCtrl* m_y = nullptr;
    wxSpinCtrl* m_width = nullptr;
    wxTextCtrl* m_text = nullptr;
    wxChoice* m_alignment = nullptr;
    TextCanvas* m_canvas = nullptr;
    wxButton* m_font = nullptr;
    wxButton* m_fontColor = nullptr;
    wxButton* m_backColor = nullptr;
    wxChoice* m_section = nullptr;
    wxButton* m_keyword = nullptr;
    wxCheckBox* m_forceSpace = nullptr;

    wxDECLARE_DYNAMIC_CLASS(TextDialog);
    wxDECLARE_EVENT_TABLE();
};
