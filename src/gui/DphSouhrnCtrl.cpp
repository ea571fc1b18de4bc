#include "gui/DphSouhrnCtrl.h"

#include "kwutils.h"

DphSouhrnCtrl::DphSouhrnCtrl(wxWindow* parent, int id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES) {
    AppendColumn(wxS("Sazba DPH"), wxLIST_FORMAT_LEFT, 100);
    AppendColumn(wxS("Základ"), wxLIST_FORMAT_RIGHT, 140);
    AppendColumn(wxS("DPH"), wxLIST_FORMAT_RIGHT, 140);
    AppendColumn(wxS("Celkem vč. DPH"), wxLIST_FORMAT_RIGHT, 140);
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
