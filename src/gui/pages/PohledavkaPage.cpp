/*
 * Sets up the shared list page for receivables. The constructor hands the base class the default
 * filters, the texts and the command ids, then creates the page for CHANGE_POHLEDAVKY, binds the
 * base's commands and adds the book print.
 */
#include "gui/pages/PohledavkaPage.h"

#include "gui/filters/PohledavkaFilter.h"
#include "gui/prints/KnihaZavpohPrint.h"
#include "gui/prints/kwPrintCommands.h"

namespace {
// The entries are positional and must follow the field order of Texts; the empty string fills a
// slot that has no text on this page.
const kwDokladListPage<kwZavPohViewArray, kwZavPohArray>::Texts TEXTS = {
    wxS("Protistrana"),
    wxS("Vystavena"),
    wxS("Splatná"),
    wxS("Nová pohledávka"),
    wxS("Upravit pohledávku"),
    wxS("Kopírovat pohledávku"),
    wxS("Smazat pohledávku"),
    wxS("Uhradit pohledávku"),
    wxS("Vytisknout pohledávku"),
    wxS(""),
    wxS("Opravdu smazat pohledávku\n%s\n%s?"),
    wxS("knihu pohledávek"),
    wxS("Pohledávku")};
} // namespace

PohledavkaPage::PohledavkaPage(wxWindow* parent)
    : kwZavPohListPage(parent, NAV_POHLEDAVKY, PohledavkaFilter::defaultFilters(), TEXTS,
                       {ID_POHLEDAVKAPAGE_ADD, ID_POHLEDAVKAPAGE_EDIT, ID_POHLEDAVKAPAGE_COPY,
                        ID_POHLEDAVKAPAGE_DELETE, ID_POHLEDAVKAPAGE_PAY, ID_POHLEDAVKAPAGE_PAYMENTS,
                        ID_POHLEDAVKAPAGE_PRINTDOC, -1, -1, ID_POHLEDAVKAPAGE_PRINTBOOK,
                        ID_POHLEDAVKAPAGE_EXPORT, ID_POHLEDAVKAPAGE_LIST, ID_POHLEDAVKAPAGE_FILTER,
                        ID_POHLEDAVKAPAGE_FILTER_CLEAR},
                       false) {
    createPage(CHANGE_POHLEDAVKY);
    bindCommands();
    kwPrintCommands::bind(this, ID_POHLEDAVKAPAGE_PRINTBOOK, wxS("kniha pohledávek"), [this] {
        KnihaZavpohPrint print(this, false);
        print.Preview();
    });
}

std::unique_ptr<kwFilterDialog> PohledavkaPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<PohledavkaFilter>(this, criteria);
}
