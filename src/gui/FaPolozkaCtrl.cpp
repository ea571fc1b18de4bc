/*
 * Lists a document's lines in a virtual list control that holds no rows itself. Every cell text
 * and image is fetched on demand from Owner through getPolozkaText and getPolozkaImage.
 * polozkaText formats one line's value for a given column. It can serve as the source for those
 * texts, but it yields nothing for the sixth column.
 */
#include "gui/FaPolozkaCtrl.h"

#include "kwutils.h"
#include "model/DocumentRecords.h"
#include "model/kwModelUtils.h"

FaPolozkaCtrl::FaPolozkaCtrl(Owner* owner, wxWindow* parent, int id)
    : kwListCtrl(parent, id, true), m_owner(owner) {}

void FaPolozkaCtrl::CreateColumns() {
    AppendColumn(wxS("Popis"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    AppendColumn(wxS("Množství"), wxLIST_FORMAT_RIGHT, wxLIST_AUTOSIZE);
    AppendColumn(wxS("mj"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    AppendColumn(wxS("Cena za mj"), wxLIST_FORMAT_RIGHT, wxLIST_AUTOSIZE);
    AppendColumn(wxS("Cena celkem"), wxLIST_FORMAT_RIGHT, wxLIST_AUTOSIZE);
    AppendColumn(wxS("Skladová"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    setResizeColumn(0);
    // These fixed widths replace the autosize set just above for the unit price and total price
    // columns.
    SetColumnWidth(3, 90);
    SetColumnWidth(4, 120);
}

wxString FaPolozkaCtrl::polozkaText(const FaPolozka& polozka, long column,
                                    const wxDateTime& datumDph) {
    switch (column) {
    case 0:
        return polozka.popis();
    case 1:
        // The quantity is shown with three decimals.
        return kwutils::czechNumber(polozka.pocet(), 3);
    case 2:
        return polozka.mj();
    case 3:
        // The stored unit price is not printed as it stands: it first passes through cenamj,
        // together with the line's without-VAT flag, its rate id and the document's VAT date.
        return kwutils::czechAmount(
            kwModelUtils::cenamj(polozka.cenamj(), polozka.bezdph(), polozka.sazbaid(), datumDph));
    case 4:
        return kwutils::czechAmount(polozka.celkem());
    default:
        return wxString();
    }
}

// No row gets its own attributes, so every row keeps the list's default look.
wxListItemAttr* FaPolozkaCtrl::OnGetItemAttr(long) const { return nullptr; }

wxString FaPolozkaCtrl::OnGetItemText(long item, long column) const {
    return m_owner->getPolozkaText(item, column);
}

int FaPolozkaCtrl::OnGetItemColumnImage(long item, long column) const {
    return m_owner->getPolozkaImage(item, column);
}
