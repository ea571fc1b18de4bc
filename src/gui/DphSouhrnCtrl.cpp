#include "gui/DphSouhrnCtrl.h"

#include "gui/lists/kwListCtrl.h"
#include "kwutils.h"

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
    for (int column = 0; column < GetColumnCount(); ++column)
        SetColumnWidth(column,
                       std::max(kwListCtrl::textWidth(*this, column), column == 0 ? 0 : amount));
    kwListCtrl::fitWidthToColumns(*this);
}

void DphSouhrnCtrl::fill(const kwDphSazbaArray& sazby, const kwFaPolozkaArray& polozky,
                         double kurz) {
    Hide();
    DeleteAllItems();
    for (size_t i = 0; i < sazby.GetCount(); ++i) {
        double dph = 0.0;
        double celkem = 0.0;
        for (size_t j = 0; j < polozky.GetCount(); ++j) {
            if (polozky[j].sazbaid() != sazby[i].id()) continue;
            dph += polozky[j].dph();
            celkem += polozky[j].celkem();
        }
        dph *= kurz;
        celkem *= kurz;
        const long row =
            InsertItem(static_cast<long>(i), wxString::Format("%d%%", sazby[i].sazba()));
        SetItem(row, 1, kwutils::czechAmount(celkem - dph));
        SetItem(row, 2, kwutils::czechAmount(dph));
        SetItem(row, 3, kwutils::czechAmount(celkem));
    }
    Show();
}
