// One cell of a template's table row: its text with line and VAT-rate keywords,
// its width and its alignment. The caller reads the controls after OK.
#pragma once

#include <wx/dialog.h>
#include <wx/textctrl.h>

class wxBoxSizer;
class wxButton;
class wxChoice;
class wxSpinCtrl;

class CellDialog : public wxDialog {
public:
    CellDialog() = default;
    CellDialog(wxWindow* parent, const wxString& text, int width, wxTextAttrAlignment alignment);

    wxString text() const;
    int width() const;
    wxTextAttrAlignment alignment() const;

protected:
    void OnKeyword(wxCommandEvent& event);

    wxBoxSizer* m_sizer = nullptr;
    wxSpinCtrl* m_width = nullptr;
    wxTextCtrl* m_text = nullptr;
    wxChoice* m_alignment = nullptr;
    wxButton* m_keyword = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CellDialog);
    wxDECLARE_EVENT_TABLE();
};
