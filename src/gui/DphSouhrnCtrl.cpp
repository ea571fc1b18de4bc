/*
 * Shows a four-column VAT summary of document lines, in crowns. The constructor fixes the column
 * widths once, then fits the control's width to them. fill clears all rows and rebuilds them from
 * kwDokladPolozky::dphSouhrnKc, with one row per summary entry.
 */
#include "gui/DphSouhrnCtrl.h"

#include "gui/lists/kwListCtrl.h"
#include "kwutils.h"
#include "model/kwDokladPolozky.h"

#include <algorithm>

DphSouhrnCtrl::DphSouhrnCtrl(wxWindow* parent, int id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES) {
    AppendColumn(wxS("Sazba DPH"), wxLIST_FORMAT_LEFT);
    AppendColumn(wxS("Základ"), wxLIST_FORMAT_RIGHT);
    AppendColumn(wxS("DPH"), wxLIST_FORMAT_RIGHT);
    AppendColumn(wxS("Celkem vč. DPH"), wxLIST_FORMAT_RIGHT);
    // The amount columns hold amounts up to a hundred million whole, so that the summary
    // keeps its width while the lines change.
    const int amount = kwListCtrl::cellWidth(*this, kwutils::czechAmount(99999999.99));
    // Column 0 only needs its header's width; each amount column gets at least the width of the
    // widest amount.
    for (int column = 0; column < GetColumnCount(); ++column)
        SetColumnWidth(column,
                       std::max(kwListCtrl::textWidth(*this, column), column == 0 ? 0 : amount));
    kwListCtrl::fitWidthToColumns(*this);
}

void DphSouhrnCtrl::fill(const kwDphSazbaArray& sazby, const kwFaPolozkaArray& polozky,
                         double kurz) {
    // The control stays hidden from the first deleted row until the last inserted one.
    Hide();
    DeleteAllItems();
    const kwFaDphSazbaArray souhrn = kwDokladPolozky::dphSouhrnKc(sazby, polozky, kurz);
    for (size_t i = 0; i < souhrn.GetCount(); ++i) {
        const FaDphSazba& s = souhrn[i];
        // The rate prints as a whole percentage, so a rate of 21 becomes "21%".
        const long row = InsertItem(static_cast<long>(i), wxString::Format("%d%%", s.sazba()));
        SetItem(row, 1, kwutils::czechAmount(s.zaklad()));
        SetItem(row, 2, kwutils::czechAmount(s.dph()));
        // The total is computed here from the two previous columns; for example, a base of 1000
        // with VAT of 210 shows 1210.
        SetItem(row, 3, kwutils::czechAmount(s.zaklad() + s.dph()));
    }
    Show();
}
