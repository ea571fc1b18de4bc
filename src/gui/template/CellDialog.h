// One cell of a template's table row: its text with line and VAT-rate keywords,
// its width and its alignment. The caller reads the controls after OK.
#pragma once

#include "gui/template/kwElementDialog.h"

class CellDialog : public kwElementDialog {
public:
    CellDialog() = default;
    CellDialog(wxWindow* parent, const wxString& text, int width, wxTextAttrAlignment alignment);

    wxString text() const;
    int width() const;
    wxTextAttrAlignment alignment() const;

protected:
    wxArrayString keywords() const override;

    wxSpinCtrl* m_width = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CellDialog);
};
