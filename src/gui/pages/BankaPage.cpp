#include "gui/pages/BankaPage.h"

#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/ToolIcons.h"
#include "gui/filters/BankaFilter.h"
#include "gui/pages/PageIcons.h"

#include <wx/menu.h>

BankaPage::BankaPage(wxWindow* parent)
    : kwDenikListPage(parent, NAV_BANKA, BankaFilter::defaultFilters(), {DATUM, DOKLAD, KOD, VYPIS, TYP, POPIS, CASTKA}, false, true) {
    // No prints exist yet.
    setUnavailable({ID_BANKAPAGE_PRINT, ID_BANKAPAGE_PRINTDOKLAD});
    Layout layout;
    layout.codes = {CHANGE_BANKA};
    layout.listId = ID_BANKAPAGE_LIST;
    layout.filterId = ID_BANKAPAGE_FILTER;
    layout.filterClearId = ID_BANKAPAGE_FILTER_CLEAR;
    layout.tools = {{ID_BANKAPAGE_PRIJEM, prijem_xpm, wxS("Nový příjem")},
                    {ID_BANKAPAGE_VYDAJ, vydaj_xpm, wxS("Nový výdaj")},
                    separator(),
                    {ID_BANKAPAGE_EDIT, edit_xpm, wxS("Upravit záznam")},
                    {ID_BANKAPAGE_COPY, copy_xpm, wxS("Kopírovat záznam")},
                    {ID_BANKAPAGE_DELETE, delete_xpm, wxS("Smazat záznam")},
                    separator(),
                    {ID_BANKAPAGE_PRINTDOKLAD, printdoc_xpm, wxS("Vytisknout doklad")},
                    separator(),
                    {ID_BANKAPAGE_PRINT, print_xpm, wxS("Vytisknout bankovní knihu")},
                    {ID_BANKAPAGE_EXPORT, csv_xpm, wxS("Exportovat bankovní knihu")},
                    separator(),
                    {ID_BANKAPAGE_SEZNAM, seznam_xpm, wxS("Seznam bankovních účtů")},
                    separator(),
                    {ID_BANKAPAGE_FILTER, filter_xpm, wxS("Filtrovat"), true},
                    {ID_BANKAPAGE_FILTER_CLEAR, filter_clear_xpm, wxS("Zrušit filtr")}};
    layout.columns = columns();
    layout.resizeColumn = 5;
    layout.rowTools = {ID_BANKAPAGE_EDIT, ID_BANKAPAGE_COPY, ID_BANKAPAGE_DELETE, ID_BANKAPAGE_PRINTDOKLAD};
    layout.listTools = {ID_BANKAPAGE_PRINT, ID_BANKAPAGE_EXPORT};
    create(layout);

    Bind(wxEVT_MENU, [this](wxCommandEvent&) { newEntry(true); }, ID_BANKAPAGE_PRIJEM);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { newEntry(false); }, ID_BANKAPAGE_VYDAJ);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { editSelected(); }, ID_BANKAPAGE_EDIT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { copySelected(); }, ID_BANKAPAGE_COPY);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { deleteSelected(); }, ID_BANKAPAGE_DELETE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { exportRows(wxS("Exportovat bankovní knihu do")); },
         ID_BANKAPAGE_EXPORT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        BankyDialog dialog(this, false);
        dialog.ShowModal();
    }, ID_BANKAPAGE_SEZNAM);
}

std::unique_ptr<kwFilterDialog> BankaPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<BankaFilter>(this, criteria);
}

void BankaPage::fillMenu(wxMenu& menu, bool rowSelected) {
    addMenuItem(menu, ID_BANKAPAGE_PRIJEM, wxS("Nový příjem"));
    addMenuItem(menu, ID_BANKAPAGE_VYDAJ, wxS("Nový výdaj"));
    if (!rowSelected) return;
    menu.AppendSeparator();
    addMenuItem(menu, ID_BANKAPAGE_EDIT, wxS("Upravit záznam"));
    addMenuItem(menu, ID_BANKAPAGE_COPY, wxS("Kopírovat záznam"));
    addMenuItem(menu, ID_BANKAPAGE_DELETE, wxS("Smazat záznam"));
    menu.AppendSeparator();
    addMenuItem(menu, ID_BANKAPAGE_PRINTDOKLAD, wxS("Vytisknout doklad"));
}

kwDenikViewArray BankaPage::query() const { return DbModel::instance()->denikviewBanka(); }
