/*
 * Sets up the issued-invoice page on the shared document list page: the texts and command ids it
 * hands the base, the filter dialog it opens, and the invoice-book preview bound to the print-book
 * tool. The constructor builds the page before it binds the record commands and the book print.
 */
#include "gui/pages/VydanaPage.h"

#include "gui/filters/VydanaFilter.h"
#include "gui/prints/KnihaFakturPrint.h"
#include "gui/prints/kwPrintCommands.h"

namespace {
const kwDokladListPage<kwFakturaViewArray, kwFakturaArray>::Texts TEXTS = {
    wxS("Odběratel"),
    wxS("Vystavena"),
    wxS("Splatná"),
    wxS("Nová faktura"),
    wxS("Upravit fakturu"),
    wxS("Kopírovat fakturu"),
    wxS("Smazat fakturu"),
    wxS("Uhradit fakturu"),
    wxS("Vytisknout fakturu"),
    wxS("Poslat fakturu e-mailem"),
    wxS("Opravdu smazat fakturu\n%s\n%s?"),
    wxS("knihu faktur"),
    wxS("Fakturu")};
} // namespace

// The ids follow the order of the base's Ids struct; pdf and email are real ids here, so the base
// binds both and adds them to the toolbar and the row tools.
VydanaPage::VydanaPage(wxWindow* parent)
    : kwFakturaListPage(parent, NAV_VYDANE, VydanaFilter::defaultFilters(), TEXTS,
                        {ID_VYDANAPAGE_ADD, ID_VYDANAPAGE_EDIT, ID_VYDANAPAGE_COPY,
                         ID_VYDANAPAGE_DELETE, ID_VYDANAPAGE_PAY, ID_VYDANAPAGE_PAYMENTS,
                         ID_VYDANAPAGE_PRINTDOC, ID_VYDANAPAGE_PDF, ID_VYDANAPAGE_EMAIL,
                         ID_VYDANAPAGE_PRINTBOOK, ID_VYDANAPAGE_EXPORT, ID_VYDANAPAGE_LIST,
                         ID_VYDANAPAGE_FILTER, ID_VYDANAPAGE_FILTER_CLEAR},
                        true) {
    createPage(CHANGE_FAKTURY_VYDANE);
    bindCommands();
    kwPrintCommands::bind(this, ID_VYDANAPAGE_PRINTBOOK, wxS("kniha faktur"), [this] {
        KnihaFakturPrint print(this, true);
        print.Preview();
    });
}

std::unique_ptr<kwFilterDialog> VydanaPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<VydanaFilter>(this, criteria);
}
