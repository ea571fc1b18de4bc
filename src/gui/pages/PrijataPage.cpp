/*
 * Sets up the shared invoice list page for received invoices. The constructor hands the base class
 * the default filters, the supplier-side texts and the command ids, then creates the page for
 * CHANGE_FAKTURY_PRIJATE, binds the base's commands and adds the book print.
 */
#include "gui/pages/PrijataPage.h"

#include "gui/filters/PrijataFilter.h"
#include "gui/prints/KnihaFakturPrint.h"
#include "gui/prints/kwPrintCommands.h"

namespace {
// The entries are positional and must follow the field order of Texts; the empty string fills a
// slot that has no text here.
const kwDokladListPage<kwFakturaViewArray, kwFakturaArray>::Texts TEXTS = {
    wxS("Dodavatel"),
    wxS("Vystavena"),
    wxS("Splatná"),
    wxS("Nová faktura"),
    wxS("Upravit fakturu"),
    wxS("Kopírovat fakturu"),
    wxS("Smazat fakturu"),
    wxS("Uhradit fakturu"),
    wxS("Vytisknout fakturu"),
    wxS(""),
    wxS("Opravdu smazat fakturu\n%s\n%s?"),
    wxS("knihu faktur"),
    wxS("Fakturu")};
} // namespace

PrijataPage::PrijataPage(wxWindow* parent)
    : kwFakturaListPage(parent, NAV_PRIJATE, PrijataFilter::defaultFilters(), TEXTS,
                        {ID_PRIJATAPAGE_ADD, ID_PRIJATAPAGE_EDIT, ID_PRIJATAPAGE_COPY,
                         ID_PRIJATAPAGE_DELETE, ID_PRIJATAPAGE_PAY, ID_PRIJATAPAGE_PAYMENTS,
                         ID_PRIJATAPAGE_PRINTDOC, -1, -1, ID_PRIJATAPAGE_PRINTBOOK,
                         ID_PRIJATAPAGE_EXPORT, ID_PRIJATAPAGE_LIST, ID_PRIJATAPAGE_FILTER,
                         ID_PRIJATAPAGE_FILTER_CLEAR},
                        false) {
    createPage(CHANGE_FAKTURY_PRIJATE);
    bindCommands();
    kwPrintCommands::bind(this, ID_PRIJATAPAGE_PRINTBOOK, wxS("kniha faktur"), [this] {
        KnihaFakturPrint print(this, false);
        print.Preview();
    });
}

std::unique_ptr<kwFilterDialog> PrijataPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<PrijataFilter>(this, criteria);
}
