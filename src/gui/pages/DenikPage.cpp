#include "gui/pages/DenikPage.h"

#include "gui/dialogs/NeuhrazeneDialog.h"
#include "gui/filters/DenikFilter.h"

DenikPage::DenikPage(wxWindow* parent)
    : kwDenikListPage(parent, NAV_DENIK, DenikFilter::defaultFilters(),
                      {DATUM, DOKLAD, TYP, POPIS, CASTKA}, false, false) {
    // The book's print does not exist yet.
    setUnavailable({ID_DENIKPAGE_PRINT});
    createPage({CHANGE_POKLADNA, CHANGE_BANKA},
               {ID_DENIKPAGE_PRIJEM, ID_DENIKPAGE_VYDAJ, ID_DENIKPAGE_UHRADA, ID_DENIKPAGE_EDIT,
                ID_DENIKPAGE_COPY, ID_DENIKPAGE_DELETE, ID_DENIKPAGE_PRINTDOKLAD,
                ID_DENIKPAGE_PRINT, ID_DENIKPAGE_EXPORT, -1, ID_DENIKPAGE_LIST, ID_DENIKPAGE_FILTER,
                ID_DENIKPAGE_FILTER_CLEAR},
               wxS("deník"), wxEmptyString, POPIS_COLUMN);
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
    enableTool(ID_DENIKPAGE_UHRADA, DbModel::instance()->someNeuhrazenaFakturaOrZavpoh());
}
