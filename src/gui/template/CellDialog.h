// One cell of a template's table row: its text with line and VAT-rate keywords,
// its width and its alignment. The caller reads the controls after OK.
#pragma once

#include "gui/template/kwElementDialog.h"

class CellDialog : public kwElementDialog {
public:
    CellDialog(wxWindow* parent, const wxString& text, int width, wxTextAttrAlignment alignment);

    wxString text() const;

protected:
    wxArrayString keywords() const override;
    // The cell's text within the one limit of a template's text.
    bool validate() override;
};
