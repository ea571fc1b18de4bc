#include "gui/pages/VydanaPage.h"

#include "gui/dialogs/ToolIcons.h"
#include "gui/filters/VydanaFilter.h"
#include "gui/pages/PageIcons.h"

namespace {
const kwDokladListPage<kwFakturaViewArray, kwFakturaArray>::Texts TEXTS = {
    wxS("Odběratel"), wxS("Vystavena"), wxS("Splatná"), wxS("Nová faktura"), wxS("Upravit fakturu"),
    wxS("Kopírovat fakturu"), wxS("Smazat fakturu"), wxS("Uhradit fakturu"), wxS("Vytisknout fakturu"), wxS("Poslat fakturu e-mailem"),
    wxS("Opravdu smazat fakturu\n%s\n%s?")};
} // namespace

VydanaPage::VydanaPage(wxWindow* parent)
    : kwFakturaListPage(parent, NAV_VYDANE, VydanaFilter::defaultFilters(), TEXTS,
                  {ID_VYDANAPAGE_ADD, ID_VYDANAPAGE_EDIT, ID_VYDANAPAGE_COPY, ID_VYDANAPAGE_DELETE, ID_VYDANAPAGE_PAY,
                   ID_VYDANAPAGE_PAYMENTS, ID_VYDANAPAGE_PRINTDOC, ID_VYDANAPAGE_EMAIL},
                  true) {
    // No prints exist yet.
    setUnavailable({ID_VYDANAPAGE_PRINTDOC, ID_VYDANAPAGE_PRINTBOOK, ID_VYDANAPAGE_PDF, ID_VYDANAPAGE_EMAIL});
    Layout layout;
    layout.codes = {CHANGE_FAKTURY_VYDANE};
    layout.listId = ID_VYDANAPAGE_LIST;
    layout.filterId = ID_VYDANAPAGE_FILTER;
    layout.filterClearId = ID_VYDANAPAGE_FILTER_CLEAR;
    layout.tools = {{ID_VYDANAPAGE_ADD, add_xpm, wxS("Nová faktura")},
                    {ID_VYDANAPAGE_EDIT, edit_xpm, wxS("Upravit fakturu")},
                    {ID_VYDANAPAGE_COPY, copy_xpm, wxS("Kopírovat fakturu")},
                    {ID_VYDANAPAGE_DELETE, delete_xpm, wxS("Smazat fakturu")},
                    separator(),
                    {ID_VYDANAPAGE_PAY, uhrada_xpm, wxS("Uhradit fakturu")},
                    {ID_VYDANAPAGE_PAYMENTS, seznam_xpm, wxS("Zobrazit úhrady")},
                    separator(),
                    {ID_VYDANAPAGE_PRINTDOC, printdoc_xpm, wxS("Vytisknout fakturu")},
                    {ID_VYDANAPAGE_PDF, pdf_xpm, wxS("Uložit fakturu jako pdf")},
                    {ID_VYDANAPAGE_EMAIL, email_xpm, wxS("Poslat fakturu e-mailem")},
                    separator(),
                    {ID_VYDANAPAGE_PRINTBOOK, print_xpm, wxS("Vytisknout knihu faktur")},
                    {ID_VYDANAPAGE_EXPORT, csv_xpm, wxS("Exportovat knihu faktur")},
                    separator(),
                    {ID_VYDANAPAGE_FILTER, filter_xpm, wxS("Filtrovat"), true},
                    {ID_VYDANAPAGE_FILTER_CLEAR, filter_clear_xpm, wxS("Zrušit filtr")}};
    layout.columns = columns();
    layout.resizeColumn = POPIS;
    layout.rowTools = {ID_VYDANAPAGE_EDIT, ID_VYDANAPAGE_COPY, ID_VYDANAPAGE_DELETE, ID_VYDANAPAGE_PRINTDOC, ID_VYDANAPAGE_PDF, ID_VYDANAPAGE_EMAIL};
    layout.listTools = {ID_VYDANAPAGE_PRINTBOOK, ID_VYDANAPAGE_EXPORT};
    layout.selectFirstRow = true;
    create(layout);

    bindCommands();
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { exportCsv(wxS("Exportovat knihu faktur do"), [this] { return csv(); }); },
         ID_VYDANAPAGE_EXPORT);
}

std::unique_ptr<kwFilterDialog> VydanaPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<VydanaFilter>(this, criteria);
}
