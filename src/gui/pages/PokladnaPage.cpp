#include "gui/pages/PokladnaPage.h"

#include "gui/dialogs/PokladnyDialog.h"
#include "gui/dialogs/ToolIcons.h"
#include "gui/filters/PokladnaFilter.h"
#include "gui/pages/PageIcons.h"

#include <wx/menu.h>

PokladnaPage::PokladnaPage(wxWindow* parent)
    : kwDenikListPage(parent, NAV_POKLADNA, PokladnaFilter::defaultFilters(), {DATUM, DOKLAD, KOD, TYP, POPIS, CASTKA}, true, false) {
    // No prints exist yet.
    setUnavailable({ID_POKLADNAPAGE_PRINT, ID_POKLADNAPAGE_PRINTDOKLAD});
    Layout layout;
    layout.codes = {CHANGE_POKLADNA};
    layout.listId = ID_POKLADNAPAGE_LIST;
    layout.filterId = ID_POKLADNAPAGE_FILTER;
    layout.filterClearId = ID_POKLADNAPAGE_FILTER_CLEAR;
    layout.tools = {{ID_POKLADNAPAGE_PRIJEM, prijem_xpm, wxS("Nový příjem")},
                    {ID_POKLADNAPAGE_VYDAJ, vydaj_xpm, wxS("Nový výdaj")},
                    separator(),
                    {ID_POKLADNAPAGE_EDIT, edit_xpm, wxS("Upravit záznam")},
                    {ID_POKLADNAPAGE_COPY, copy_xpm, wxS("Kopírovat záznam")},
                    {ID_POKLADNAPAGE_DELETE, delete_xpm, wxS("Smazat záznam")},
                    separator(),
                    {ID_POKLADNAPAGE_PRINTDOKLAD, printdoc_xpm, wxS("Vytisknout doklad")},
                    separator(),
                    {ID_POKLADNAPAGE_PRINT, print_xpm, wxS("Vytisknout pokladní knihu")},
                    {ID_POKLADNAPAGE_EXPORT, csv_xpm, wxS("Exportovat pokladní knihu")},
                    separator(),
                    {ID_POKLADNAPAGE_SEZNAM, seznam_xpm, wxS("Seznam pokladen")},
                    separator(),
                    {ID_POKLADNAPAGE_FILTER, filter_xpm, wxS("Filtrovat"), true},
                    {ID_POKLADNAPAGE_FILTER_CLEAR, filter_clear_xpm, wxS("Zrušit filtr")}};
    layout.columns = columns();
    layout.resizeColumn = 4;
    layout.rowTools = {ID_POKLADNAPAGE_EDIT, ID_POKLADNAPAGE_COPY, ID_POKLADNAPAGE_DELETE, ID_POKLADNAPAGE_PRINTDOKLAD};
    layout.listTools = {ID_POKLADNAPAGE_PRINT, ID_POKLADNAPAGE_EXPORT};
    create(layout);

    Bind(wxEVT_MENU, [this](wxCommandEvent&) { newEntry(true); }, ID_POKLADNAPAGE_PRIJEM);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { newEntry(false); }, ID_POKLADNAPAGE_VYDAJ);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { editSelected(); }, ID_POKLADNAPAGE_EDIT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { copySelected(); }, ID_POKLADNAPAGE_COPY);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { deleteSelected(); }, ID_POKLADNAPAGE_DELETE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { exportRows(wxS("Exportovat pokladní knihu do")); },
         ID_POKLADNAPAGE_EXPORT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        PokladnyDialog dialog(this, false);
        dialog.ShowModal();
    }, ID_POKLADNAPAGE_SEZNAM);
}

std::unique_ptr<kwFilterDialog> PokladnaPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<PokladnaFilter>(this, criteria);
}

void PokladnaPage::fillMenu(wxMenu& menu, bool rowSelected) {
    addMenuItem(menu, ID_POKLADNAPAGE_PRIJEM, wxS("Nový příjem"));
    addMenuItem(menu, ID_POKLADNAPAGE_VYDAJ, wxS("Nový výdaj"));
    if (!rowSelected) return;
    menu.AppendSeparator();
    addMenuItem(menu, ID_POKLADNAPAGE_EDIT, wxS("Upravit záznam"));
    addMenuItem(menu, ID_POKLADNAPAGE_COPY, wxS("Kopírovat záznam"));
    addMenuItem(menu, ID_POKLADNAPAGE_DELETE, wxS("Smazat záznam"));
    menu.AppendSeparator();
    addMenuItem(menu, ID_POKLADNAPAGE_PRINTDOKLAD, wxS("Vytisknout doklad"));
}

kwDenikViewArray PokladnaPage::query() const { return DbModel::instance()->denikviewPokladna(); }
