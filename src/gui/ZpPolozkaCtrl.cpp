/*
 * Builds the invoice line list's columns from description to total: five columns, 0 to 4.
 * FaPolozkaCtrl::COLUMN_SKLADOVA (5) is never shown here.
 */
#include "gui/ZpPolozkaCtrl.h"

ZpPolozkaCtrl::ZpPolozkaCtrl(Owner* owner, wxWindow* parent, int id)
    : FaPolozkaCtrl(owner, parent, id) {}

void ZpPolozkaCtrl::CreateColumns() {
    AppendColumn(wxS("Popis"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    AppendColumn(wxS("Množství"), wxLIST_FORMAT_RIGHT);
    AppendColumn(wxS("mj"), wxLIST_FORMAT_LEFT);
    AppendColumn(wxS("Cena za mj"), wxLIST_FORMAT_RIGHT, 90);
    AppendColumn(wxS("Cena celkem"), wxLIST_FORMAT_RIGHT, 120);
    setResizeColumn(0);
}
