#include "gui/pages/ZavazekPage.h"

#include "gui/dialogs/ToolIcons.h"
#include "gui/filters/ZavazekFilter.h"
#include "gui/pages/PageIcons.h"

namespace {
const kwDokladListPage<kwZavPohViewArray, kwZavPohArray>::Texts TEXTS = {
    wxS("Protistrana"), wxS("Vystaven"), wxS("Splatný"), wxS("Nový závazek"), wxS("Upravit závazek"),
    wxS("Kopírovat závazek"), wxS("Smazat závazek"), wxS("Uhradit závazek"), wxS("Vytisknout závazek"), wxS(""),
    wxS("Opravdu smazat závazek\n%s\n%s?")};
} // namespace

ZavazekPage::ZavazekPage(wxWindow* parent)
    : kwZavPohListPage(parent, NAV_ZAVAZKY, ZavazekFilter::defaultFilters(), TEXTS,
                  {ID_ZAVAZEKPAGE_ADD, ID_ZAVAZEKPAGE_EDIT, ID_ZAVAZEKPAGE_COPY, ID_ZAVAZEKPAGE_DELETE, ID_ZAVAZEKPAGE_PAY,
                   ID_ZAVAZEKPAGE_PAYMENTS, ID_ZAVAZEKPAGE_PRINTDOC, -1},
                  true) {
    // No prints exist yet.
    setUnavailable({ID_ZAVAZEKPAGE_PRINTDOC, ID_ZAVAZEKPAGE_PRINTBOOK});
    Layout layout;
    layout.codes = {CHANGE_ZAVAZKY};
    layout.listId = ID_ZAVAZEKPAGE_LIST;
    layout.filterId = ID_ZAVAZEKPAGE_FILTER;
    layout.filterClearId = ID_ZAVAZEKPAGE_FILTER_CLEAR;
    layout.tools = {{ID_ZAVAZEKPAGE_ADD, add_xpm, wxS("Nový závazek")},
                    {ID_ZAVAZEKPAGE_EDIT, edit_xpm, wxS("Upravit závazek")},
                    {ID_ZAVAZEKPAGE_COPY, copy_xpm, wxS("Kopírovat závazek")},
                    {ID_ZAVAZEKPAGE_DELETE, delete_xpm, wxS("Smazat závazek")},
                    separator(),
                    {ID_ZAVAZEKPAGE_PAY, uhrada_xpm, wxS("Uhradit závazek")},
                    {ID_ZAVAZEKPAGE_PAYMENTS, seznam_xpm, wxS("Zobrazit úhrady")},
                    separator(),
                    {ID_ZAVAZEKPAGE_PRINTDOC, printdoc_xpm, wxS("Vytisknout závazek")},
                    separator(),
                    {ID_ZAVAZEKPAGE_PRINTBOOK, print_xpm, wxS("Vytisknout knihu závazků")},
                    {ID_ZAVAZEKPAGE_EXPORT, csv_xpm, wxS("Exportovat knihu závazků")},
                    separator(),
                    {ID_ZAVAZEKPAGE_FILTER, filter_xpm, wxS("Filtrovat"), true},
                    {ID_ZAVAZEKPAGE_FILTER_CLEAR, filter_clear_xpm, wxS("Zrušit filtr")}};
    layout.columns = columns();
    layout.resizeColumn = POPIS;
    layout.rowTools = {ID_ZAVAZEKPAGE_EDIT, ID_ZAVAZEKPAGE_COPY, ID_ZAVAZEKPAGE_DELETE, ID_ZAVAZEKPAGE_PRINTDOC};
    layout.listTools = {ID_ZAVAZEKPAGE_PRINTBOOK, ID_ZAVAZEKPAGE_EXPORT};
    layout.selectFirstRow = true;
    create(layout);

    bindCommands();
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { exportCsv(wxS("Exportovat knihu závazků do"), [this] { return csv(); }); },
         ID_ZAVAZEKPAGE_EXPORT);
}

std::unique_ptr<kwFilterDialog> ZavazekPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<ZavazekFilter>(this, criteria);
}
