#include "gui/pages/PohledavkaPage.h"

#include "gui/dialogs/ToolIcons.h"
#include "gui/filters/PohledavkaFilter.h"
#include "gui/pages/PageIcons.h"

namespace {
const kwDokladListPage<kwZavPohViewArray, kwZavPohArray>::Texts TEXTS = {
    wxS("Protistrana"), wxS("Vystavena"), wxS("Splatná"), wxS("Nová pohledávka"), wxS("Upravit pohledávku"),
    wxS("Kopírovat pohledávku"), wxS("Smazat pohledávku"), wxS("Uhradit pohledávku"), wxS("Vytisknout pohledávku"), wxS(""),
    wxS("Opravdu smazat pohledávku\n%s\n%s?")};
} // namespace

PohledavkaPage::PohledavkaPage(wxWindow* parent)
    : kwZavPohListPage(parent, NAV_POHLEDAVKY, PohledavkaFilter::defaultFilters(), TEXTS,
                  {ID_POHLEDAVKAPAGE_ADD, ID_POHLEDAVKAPAGE_EDIT, ID_POHLEDAVKAPAGE_COPY, ID_POHLEDAVKAPAGE_DELETE, ID_POHLEDAVKAPAGE_PAY,
                   ID_POHLEDAVKAPAGE_PAYMENTS, ID_POHLEDAVKAPAGE_PRINTDOC, -1},
                  false) {
    // No prints exist yet.
    setUnavailable({ID_POHLEDAVKAPAGE_PRINTDOC, ID_POHLEDAVKAPAGE_PRINTBOOK});
    Layout layout;
    layout.codes = {CHANGE_POHLEDAVKY};
    layout.listId = ID_POHLEDAVKAPAGE_LIST;
    layout.filterId = ID_POHLEDAVKAPAGE_FILTER;
    layout.filterClearId = ID_POHLEDAVKAPAGE_FILTER_CLEAR;
    layout.tools = {{ID_POHLEDAVKAPAGE_ADD, add_xpm, wxS("Nová pohledávka")},
                    {ID_POHLEDAVKAPAGE_EDIT, edit_xpm, wxS("Upravit pohledávku")},
                    {ID_POHLEDAVKAPAGE_COPY, copy_xpm, wxS("Kopírovat pohledávku")},
                    {ID_POHLEDAVKAPAGE_DELETE, delete_xpm, wxS("Smazat pohledávku")},
                    separator(),
                    {ID_POHLEDAVKAPAGE_PAY, uhrada_xpm, wxS("Uhradit pohledávku")},
                    {ID_POHLEDAVKAPAGE_PAYMENTS, seznam_xpm, wxS("Zobrazit úhrady")},
                    separator(),
                    {ID_POHLEDAVKAPAGE_PRINTDOC, printdoc_xpm, wxS("Vytisknout pohledávku")},
                    separator(),
                    {ID_POHLEDAVKAPAGE_PRINTBOOK, print_xpm, wxS("Vytisknout knihu pohledávek")},
                    {ID_POHLEDAVKAPAGE_EXPORT, csv_xpm, wxS("Exportovat knihu pohledávek")},
                    separator(),
                    {ID_POHLEDAVKAPAGE_FILTER, filter_xpm, wxS("Filtrovat"), true},
                    {ID_POHLEDAVKAPAGE_FILTER_CLEAR, filter_clear_xpm, wxS("Zrušit filtr")}};
    layout.columns = columns();
    layout.resizeColumn = POPIS;
    layout.rowTools = {ID_POHLEDAVKAPAGE_EDIT, ID_POHLEDAVKAPAGE_COPY, ID_POHLEDAVKAPAGE_DELETE, ID_POHLEDAVKAPAGE_PRINTDOC};
    layout.listTools = {ID_POHLEDAVKAPAGE_PRINTBOOK, ID_POHLEDAVKAPAGE_EXPORT};
    layout.selectFirstRow = true;
    create(layout);

    bindCommands();
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { exportCsv(wxS("Exportovat knihu pohledávek do"), [this] { return csv(); }); },
         ID_POHLEDAVKAPAGE_EXPORT);
}

std::unique_ptr<kwFilterDialog> PohledavkaPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<PohledavkaFilter>(this, criteria);
}
