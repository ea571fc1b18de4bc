#include "gui/pages/PrijataPage.h"

#include "gui/dialogs/ToolIcons.h"
#include "gui/filters/PrijataFilter.h"
#include "gui/pages/PageIcons.h"

namespace {
const kwDokladListPage<kwFakturaViewArray, kwFakturaArray>::Texts TEXTS = {
    wxS("Dodavatel"), wxS("Vystavena"), wxS("Splatná"), wxS("Nová faktura"), wxS("Upravit fakturu"),
    wxS("Kopírovat fakturu"), wxS("Smazat fakturu"), wxS("Uhradit fakturu"), wxS("Vytisknout fakturu"), wxS(""),
    wxS("Opravdu smazat fakturu\n%s\n%s?")};
} // namespace

PrijataPage::PrijataPage(wxWindow* parent)
    : kwFakturaListPage(parent, NAV_PRIJATE, PrijataFilter::defaultFilters(), TEXTS,
                  {ID_PRIJATAPAGE_ADD, ID_PRIJATAPAGE_EDIT, ID_PRIJATAPAGE_COPY, ID_PRIJATAPAGE_DELETE, ID_PRIJATAPAGE_PAY,
                   ID_PRIJATAPAGE_PAYMENTS, ID_PRIJATAPAGE_PRINTDOC, -1},
                  false) {
    // No prints exist yet.
    setUnavailable({ID_PRIJATAPAGE_PRINTDOC, ID_PRIJATAPAGE_PRINTBOOK});
    Layout layout;
    layout.codes = {CHANGE_FAKTURY_PRIJATE};
    layout.listId = ID_PRIJATAPAGE_LIST;
    layout.filterId = ID_PRIJATAPAGE_FILTER;
    layout.filterClearId = ID_PRIJATAPAGE_FILTER_CLEAR;
    layout.tools = {{ID_PRIJATAPAGE_ADD, add_xpm, wxS("Nová faktura")},
                    {ID_PRIJATAPAGE_EDIT, edit_xpm, wxS("Upravit fakturu")},
                    {ID_PRIJATAPAGE_COPY, copy_xpm, wxS("Kopírovat fakturu")},
                    {ID_PRIJATAPAGE_DELETE, delete_xpm, wxS("Smazat fakturu")},
                    separator(),
                    {ID_PRIJATAPAGE_PAY, uhrada_xpm, wxS("Uhradit fakturu")},
                    {ID_PRIJATAPAGE_PAYMENTS, seznam_xpm, wxS("Zobrazit úhrady")},
                    separator(),
                    {ID_PRIJATAPAGE_PRINTDOC, printdoc_xpm, wxS("Vytisknout fakturu")},
                    separator(),
                    {ID_PRIJATAPAGE_PRINTBOOK, print_xpm, wxS("Vytisknout knihu faktur")},
                    {ID_PRIJATAPAGE_EXPORT, csv_xpm, wxS("Exportovat knihu faktur")},
                    separator(),
                    {ID_PRIJATAPAGE_FILTER, filter_xpm, wxS("Filtrovat"), true},
                    {ID_PRIJATAPAGE_FILTER_CLEAR, filter_clear_xpm, wxS("Zrušit filtr")}};
    layout.columns = columns();
    layout.resizeColumn = POPIS;
    layout.rowTools = {ID_PRIJATAPAGE_EDIT, ID_PRIJATAPAGE_COPY, ID_PRIJATAPAGE_DELETE, ID_PRIJATAPAGE_PRINTDOC};
    layout.listTools = {ID_PRIJATAPAGE_PRINTBOOK, ID_PRIJATAPAGE_EXPORT};
    layout.selectFirstRow = true;
    create(layout);

    bindCommands();
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { exportCsv(wxS("Exportovat knihu faktur do"), [this] { return csv(); }); },
         ID_PRIJATAPAGE_EXPORT);
}

std::unique_ptr<kwFilterDialog> PrijataPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<PrijataFilter>(this, criteria);
}
