// A virtual report list whose cells come from its owner's rows: the owner keeps the rows and
// hands the list a function that gives the text of a cell; no cell has a picture.
#pragma once

#include "gui/lists/kwListCtrl.h"

#include <functional>

class CellListCtrl : public kwListCtrl {
public:
    using CellText = std::function<wxString(long row, long column)>;

    CellListCtrl(wxWindow* parent, int id, CellText cellText);

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemColumnImage(long item, long column) const override;

private:
    CellText m_cellText;
};
