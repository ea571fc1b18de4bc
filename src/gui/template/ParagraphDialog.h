// The properties of a paragraph element of a template: section, position, width,
// lines with keywords, alignment, style and border, with a live preview.
#pragma once

#include "print/TextParagraphElement.h"

#include <wx/dialog.h>

class ParagraphCanvas;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxSpinCtrl;
class wxSpinEvent;
class wxTextCtrl;

class ParagraphDialog : public wxDialog {
public:
    ParagraphDialog() = default;
    // A new paragraph in the template's default style.
    ParagraphDialog(wxWindow* parent, const TextStyle& style);
    ParagraphDialog(wxWindow* parent, const TextParagraphElement& element);

    TextParagraphElement element() const { return m_element; }
    void setElement(const TextParagraphElement& element) { m_element = element; }
    void setPreviewSize();

protected:
    void createControls();
    void fillControls();
    void resizePreview();
    void repaint();
    // The field's lines: one entry per line, "\" keeps a line feed inside an entry.
    wxArrayString fieldLines() const;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnAlignment(wxCommandEvent& event);
    void OnFont(wxCommandEvent& event);
    void OnFontColor(wxCommandEvent& event);
    void OnBackColor(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);
    void OnWidth(wxSpinEvent& event);
    void OnBorder(wxCommandEvent& event);
    void OnBorderStyle(wxCommandEvent& event);
    void OnBorderColor(wxCommandEvent& event);
    void OnBorderWidth(wxSpinEvent& event);
    void OnKeyword(wxCommandEvent& event);

    TextParagraphElement m_element;
    wxBoxSizer* m_sizer = nullptr;
    wxSpinCtrl* m_x = nullptr;
    wxSpinCtrl* m_y = nullptr;
    wxSpinCtrl* m_width = nullptr;
    wxTextCtrl* m_text = nullptr;
    wxChoice* m_alignment = nullptr;
    ParagraphCanvas* m_canvas = nullptr;
    wxButton* m_font = nullptr;
    wxButton* m_fontColor = nullptr;
    wxButton* m_backColor = nullptr;
    wxCheckBox* m_border = nullptr;
    wxChoice* m_borderStyle = nullptr;
    wxSpinCtrl* m_borderWidth = nullptr;
    wxButton* m_borderColor = nullptr;
    wxChoice* m_section = nullptr;
    wxButton* m_keyword = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ParagraphDialog);
    wxDECLARE_EVENT_TABLE();
};
