/*
 * Sets up the liabilities page on the shared document list page: its texts, command ids, filter
 * dialog and the liabilities-book preview on the print-book tool.
 */
#include "gui/pages/ZavazekPage.h"

#include "gui/filters/ZavazekFilter.h"
#include "gui/prints/KnihaZavpohPrint.h"
#include "gui/prints/kwPrintCommands.h"

namespace {
// The empty e-mail text keeps the e-mail entry out of the row menu.
const kwDokladListPage<kwZavPohViewArray, kwZavPohArray>::Texts TEXTS = {
    wxS("Protistrana"),
    wxS("Vystaven"),
    wxS("Splatný"),
    wxS("Nový závazek"),
    wxS("Upravit závazek"),
    wxS("Kopírovat závazek"),
    wxS("Smazat závazek"),
    wxS("Uhradit závazek"),
    wxS("Vytisknout závazek"),
    wxS(""),
    wxS("Opravdu smazat závazek\n%s\n%s?"),
    wxS("knihu závazků"),
    wxS("Závazek")};
} // namespace

// The two -1s fill the pdf and e-mail slots of the Ids struct, so the base binds neither and puts
// neither on the toolbar or among the row tools.
ZavazekPage::ZavazekPage(wxWindow* parent)
    : kwZavPohListPage(parent, NAV_ZAVAZKY, ZavazekFilter::defaultFilters(), TEXTS,
                       {ID_ZAVAZEKPAGE_ADD, ID_ZAVAZEKPAGE_EDIT, ID_ZAVAZEKPAGE_COPY,
                        ID_ZAVAZEKPAGE_DELETE, ID_ZAVAZEKPAGE_PAY, ID_ZAVAZEKPAGE_PAYMENTS,
                        ID_ZAVAZEKPAGE_PRINTDOC, -1, -1, ID_ZAVAZEKPAGE_PRINTBOOK,
                        ID_ZAVAZEKPAGE_EXPORT, ID_ZAVAZEKPAGE_LIST, ID_ZAVAZEKPAGE_FILTER,
                        ID_ZAVAZEKPAGE_FILTER_CLEAR},
                       true) {
    createPage(CHANGE_ZAVAZKY);
    bindCommands();
    kwPrintCommands::bind(this, ID_ZAVAZEKPAGE_PRINTBOOK, wxS("kniha závazků"), [this] {
        KnihaZavpohPrint print(this, true);
        print.Preview();
    });
}

std::unique_ptr<kwFilterDialog> ZavazekPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<ZavazekFilter>(this, criteria);
}
