/*
 * Sets up the cash journal on the journal list base: cash and bank entries together, following
 * changes of either kind. It adds a tool that opens the unpaid documents and a print command that
 * first asks which of three journal forms to preview. After each reload, the payment tool is
 * enabled only while the model reports some unpaid document.
 */
#include "gui/pages/DenikPage.h"

#include "gui/kwChoiceDialog.h"
#include "gui/dialogs/NeuhrazeneDialog.h"
#include "gui/filters/DenikFilter.h"
#include "gui/prints/FullDenikPrint.h"
#include "gui/prints/ListDenikPrint.h"
#include "gui/prints/SimpleDenikPrint.h"
#include "gui/prints/kwPrintCommands.h"

DenikPage::DenikPage(wxWindow* parent)
    : kwDenikListPage(parent, NAV_DENIK, DenikFilter::defaultFilters(),
                      {DATUM, DOKLAD, TYP, POPIS, CASTKA}, false, false) {
    // The -1 stands where the bank page has its account list, since this page has none.
    createPage({CHANGE_POKLADNA, CHANGE_BANKA},
               {ID_DENIKPAGE_PRIJEM, ID_DENIKPAGE_VYDAJ, ID_DENIKPAGE_UHRADA, ID_DENIKPAGE_EDIT,
                ID_DENIKPAGE_COPY, ID_DENIKPAGE_DELETE, ID_DENIKPAGE_PRINTDOKLAD,
                ID_DENIKPAGE_PRINT, ID_DENIKPAGE_EXPORT, -1, ID_DENIKPAGE_LIST, ID_DENIKPAGE_FILTER,
                ID_DENIKPAGE_FILTER_CLEAR},
               wxS("deník"), wxEmptyString, POPIS_COLUMN);
    kwPrintCommands::bind(this, ID_DENIKPAGE_PRINT, wxS("peněžní deník"), [this] { printDenik(); });
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            NeuhrazeneDialog dialog(this);
            dialog.ShowModal();
        },
        ID_DENIKPAGE_UHRADA);
}

kwDenikViewArray DenikPage::query() const { return DbModel::instance()->denikview(); }

std::unique_ptr<kwFilterDialog> DenikPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<DenikFilter>(this, criteria);
}

void DenikPage::afterReload(bool) {
    // hasRows is ignored because the state comes from the whole database, not the filtered rows. A
    // filter that hides every row still leaves the tool enabled while anything is unpaid.
    enableTool(ID_DENIKPAGE_UHRADA, DbModel::instance()->someNeuhrazenaFakturaOrZavpoh());
}

void DenikPage::printDenik() {
    const wxString forms[] = {wxS("Seznam"), wxS("Zjednodušený"), wxS("Plný")};
    // The selection index follows forms[]: 0 gives the list, 1 the simplified journal and 2 the
    // full journal.
    kwChoiceDialog dialog(this, wxS("Vytisknout peněžní deník jako:"), wxS("Vyberte"), 3, forms);
    // Cancelling previews nothing. Any index outside 0 to 2 also falls through the switch without
    // a print.
    if (dialog.ShowModal() != wxID_OK) return;
    switch (dialog.GetSelection()) {
    case 0: {
        ListDenikPrint print(this);
        print.Preview();
        break;
    }
    case 1: {
        SimpleDenikPrint print(this);
        print.Preview();
        break;
    }
    case 2: {
        FullDenikPrint print(this);
        print.Preview();
        break;
    }
    }
}
