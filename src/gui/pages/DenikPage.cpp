#include "gui/pages/DenikPage.h"

#include "gui/dialogs/NeuhrazeneDialog.h"
#include "gui/filters/DenikFilter.h"
#include "gui/pages/PageIcons.h"
#include "gui/dialogs/ToolIcons.h"
#include "kwToolBar.h"

#include <wx/menu.h>

DenikPage::DenikPage(wxWindow* parent)
    : kwDenikListPage(parent, NAV_DENIK, DenikFilter::defaultFilters(),
                      {DATUM, DOKLAD, TYP, POPIS, CASTKA}, false, false) {
    // No prints exist yet.
    setUnavailable({ID_DENIKPAGE_PRINT, ID_DENIKPAGE_PRINTDOKLAD});
    Layout layout;
    layout.codes = {CHANGE_POKLADNA, CHANGE_BANKA};
    layout.listId = ID_DENIKPAGE_LIST;
    layout.filterId = ID_DENIKPAGE_FILTER;
    layout.filterClearId = ID_DENIKPAGE_FILTER_CLEAR;
    layout.tools = {{ID_DENIKPAGE_PRIJEM, prijem_xpm, wxS("Nový příjem")},
                    {ID_DENIKPAGE_VYDAJ, vydaj_xpm, wxS("Nový výdaj")},
                    separator(),
                    {ID_DENIKPAGE_UHRADA, uhrada_xpm, wxS("Uhradit fakturu, závazek nebo pohledávku")},
                    separator(),
                    {ID_DENIKPAGE_EDIT, edit_xpm, wxS("Upravit záznam")},
                    {ID_DENIKPAGE_COPY, copy_xpm, wxS("Kopírovat záznam")},
                    {ID_DENIKPAGE_DELETE, delete_xpm, wxS("Smazat záznam")},
                    separator(),
                    {ID_DENIKPAGE_PRINTDOKLAD, printdoc_xpm, wxS("Vytisknout doklad")},
                    separator(),
                    {ID_DENIKPAGE_PRINT, print_xpm, wxS("Vytisknout deník")},
                    {ID_DENIKPAGE_EXPORT, csv_xpm, wxS("Exportovat deník")},
                    separator(),
                    {ID_DENIKPAGE_FILTER, filter_xpm, wxS("Filtrovat"), true},
                    {ID_DENIKPAGE_FILTER_CLEAR, filter_clear_xpm, wxS("Zrušit filtr")}};
    layout.columns = columns();
    layout.resizeColumn = 3;
    layout.rowTools = {ID_DENIKPAGE_EDIT, ID_DENIKPAGE_COPY, ID_DENIKPAGE_DELETE, ID_DENIKPAGE_PRINTDOKLAD};
    layout.listTools = {ID_DENIKPAGE_PRINT, ID_DENIKPAGE_EXPORT};
    create(layout);

    Bind(wxEVT_MENU, [this](wxCommandEvent&) { newEntry(true); }, ID_DENIKPAGE_PRIJEM);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { newEntry(false); }, ID_DENIKPAGE_VYDAJ);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { editSelected(); }, ID_DENIKPAGE_EDIT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { copySelected(); }, ID_DENIKPAGE_COPY);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { deleteSelected(); }, ID_DENIKPAGE_DELETE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { exportRows(wxS("Exportovat deník do")); },
         ID_DENIKPAGE_EXPORT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        NeuhrazeneDialog dialog(this);
        dialog.ShowModal();
    }, ID_DENIKPAGE_UHRADA);
}

kwDenikViewArray DenikPage::query() const { return DbModel::instance()->denikview(); }

std::unique_ptr<kwFilterDialog> DenikPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<DenikFilter>(this, criteria);
}

void DenikPage::fillMenu(wxMenu& menu, bool rowSelected) {
    addMenuItem(menu, ID_DENIKPAGE_PRIJEM, wxS("Nový příjem"));
    addMenuItem(menu, ID_DENIKPAGE_VYDAJ, wxS("Nový výdaj"));
    if (!rowSelected) return;
    menu.AppendSeparator();
    addMenuItem(menu, ID_DENIKPAGE_EDIT, wxS("Upravit záznam"));
    addMenuItem(menu, ID_DENIKPAGE_COPY, wxS("Kopírovat záznam"));
    addMenuItem(menu, ID_DENIKPAGE_DELETE, wxS("Smazat záznam"));
    menu.AppendSeparator();
    addMenuItem(menu, ID_DENIKPAGE_PRINTDOKLAD, wxS("Vytisknout doklad"));
}

void DenikPage::afterReload(bool) {
    enableTool(ID_DENIKPAGE_UHRADA, DbModel::instance()->someNeuhrazenaFakturaOrZavpoh());
}
