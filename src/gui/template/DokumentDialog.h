// The page settings of a template: margins, header texts and rule, footer kind
// and text, and the default text style, with a sample of the default font.
#pragma once

#include "print/Document.h"
#include "print/TextElement.h"

#include <wx/dialog.h>

class TextCanvas;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxSpinCtrl;
class wxTextCtrl;

class DokumentDialog : public wxDialog {
public:
    DokumentDialog() = default;
    DokumentDialog(wxWindow* parent, const Document& document);

    Document document() const { return m_document; }
    void setDocument(const Document& document) { m_document = document; }

protected:
    void createControls();
    void fillControls();
    // The sample shows the font's name and size and the canvas fits it.
    void setFontText(const wxFont& font);
    void setStyle(const TextStyle& style);

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnFooter(wxCommandEvent& event);
    void OnFont(wxCommandEvent& event);
    void OnFontColor(wxCommandEvent& event);
    void OnBackColor(wxCommandEvent& event);

    Document m_document;
    TextElement m_sample;
    wxBoxSizer* m_sizer = nullptr;
    wxSpinCtrl* m_left = nullptr;
    wxSpinCtrl* m_top = nullptr;
    wxSpinCtrl* m_right = nullptr;
    wxSpinCtrl* m_bottom = nullptr;
    wxTextCtrl* m_headerLeft = nullptr;
    wxTextCtrl* m_headerCenter = nullptr;
    wxTextCtrl* m_headerRight = nullptr;
    wxCheckBox* m_headerLine = nullptr;
    wxChoice* m_footer = nullptr;
    wxTextCtrl* m_footerText = nullptr;
    TextCanvas* m_canvas = nullptr;
    wxButton* m_font = nullptr;
    wxButton* m_fontColor = nullptr;
    wxButton* m_backColor = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DokumentDialog);
    wxDECLARE_EVENT_TABLE();
};
