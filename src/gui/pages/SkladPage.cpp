/*
 * Builds the stock list page. The constructor puts the toolbar, five columns and the tool groups
 * into a Layout for create, then binds each command id to a dialog, a print preview, a model write
 * or the CSV export. getData fills m_rows from the model's stock view and keeps rows whose five
 * fields all match the five filter criteria, in column order. sortRows lets the model reorder
 * them. Receipts, issues, edit, copy, delete and the card print act on the selected row and return
 * early without one. csv exports the model's full stock list, independent of the filter.
 */
#include "gui/pages/SkladPage.h"

#include "gui/dialogs/InventuraDialog.h"
#include "gui/dialogs/PohybzasobDialog.h"
#include "gui/dialogs/SkladyDialog.h"
#include "gui/dialogs/ZasobaDialog.h"
#include "gui/filters/SkladFilter.h"
#include "gui/kwDialogs.h"
#include "gui/prints/KartaZasobyPrint.h"
#include "gui/prints/KnihaZasobPrint.h"
#include "gui/prints/kwPrintCommands.h"
#include "kwArt.h"
#include "kwutils.h"

#include <wx/menu.h>

SkladPage::SkladPage(wxWindow* parent)
    : kwListPage(parent, NAV_SKLAD, SkladFilter::defaultFilters()) {
    Layout layout;
    layout.codes = {CHANGE_ZASOBY};
    layout.listId = ID_SKLADPAGE_LIST;
    layout.filterId = ID_SKLADPAGE_FILTER;
    layout.filterClearId = ID_SKLADPAGE_FILTER_CLEAR;
    layout.tools = {
        {ID_SKLADPAGE_PRIJEMKA, kwArt::xpm(kwArt::PRIJEMKA), wxS("Nová příjemka")},
        {ID_SKLADPAGE_VYDEJKA, kwArt::xpm(kwArt::VYDEJKA), wxS("Nová výdejka")},
        separator(),
        {ID_SKLADPAGE_ADD, kwArt::xpm(kwArt::ADD), wxS("Nová zásoba")},
        {ID_SKLADPAGE_EDIT, kwArt::xpm(kwArt::EDIT), wxS("Upravit zásobu")},
        {ID_SKLADPAGE_COPY, kwArt::xpm(kwArt::COPY), wxS("Kopírovat zásobu")},
        {ID_SKLADPAGE_DELETE, kwArt::xpm(kwArt::DELETE), wxS("Smazat zásobu")},
        separator(),
        {ID_SKLADPAGE_PRINTCARD, kwArt::xpm(kwArt::PRINTDOC), wxS("Vytisknout kartu zásoby")},
        separator(),
        {ID_SKLADPAGE_INVENTURA, kwArt::xpm(kwArt::INVENTURA), wxS("Inventura")},
        separator(),
        {ID_SKLADPAGE_PRINTBOOK, kwArt::xpm(kwArt::PAGE_PRINT), wxS("Vytisknout knihu zásob")},
        {ID_SKLADPAGE_EXPORT, kwArt::xpm(kwArt::PAGE_CSV), wxS("Exportovat knihu zásob")},
        separator(),
        {ID_SKLADPAGE_SKLADY, kwArt::xpm(kwArt::PAGE_SEZNAM), wxS("Seznam skladů")},
        separator(),
        {ID_SKLADPAGE_FILTER, kwArt::xpm(kwArt::PAGE_FILTER), wxS("Filtrovat"), true},
        {ID_SKLADPAGE_FILTER_CLEAR, kwArt::xpm(kwArt::PAGE_FILTER_CLEAR), wxS("Zrušit filtr")}};
    // The entries follow the column enum (CISLO, NAZEV, STAV, HODNOTA, SKLAD), which getItemText,
    // columnToZasobaSort and the filter indexes in getData rely on.
    layout.columns = {{wxS("Číslo karty"), wxLIST_FORMAT_LEFT, 100},
                      {wxS("Název")},
                      {wxS("Stav"), wxLIST_FORMAT_RIGHT, 100},
                      {wxS("Hodnota"), wxLIST_FORMAT_RIGHT, 100},
                      {wxS("Sklad"), wxLIST_FORMAT_LEFT, 130}};
    layout.resizeColumn = NAZEV;
    // Receipts and issues are row tools because pohyb needs the selected stock item.
    layout.rowTools = {ID_SKLADPAGE_PRIJEMKA, ID_SKLADPAGE_VYDEJKA, ID_SKLADPAGE_EDIT,
                       ID_SKLADPAGE_COPY,     ID_SKLADPAGE_DELETE,  ID_SKLADPAGE_PRINTCARD};
    layout.listTools = {ID_SKLADPAGE_INVENTURA, ID_SKLADPAGE_PRINTBOOK, ID_SKLADPAGE_EXPORT};
    create(layout);
    kwPrintCommands::bind(this, ID_SKLADPAGE_PRINTBOOK, wxS("kniha zásob"), [this] {
        KnihaZasobPrint print(this);
        print.Preview();
    });
    kwPrintCommands::bind(this, ID_SKLADPAGE_PRINTCARD, wxS("karta zásoby"), [this] {
        if (!hasSelection()) return;
        // The card needs the full Zasoba record, looked up by the id of the selected view row.
        KartaZasobyPrint print(this, DbModel::instance()->getZasoba(m_rows[selectedRow()].id()));
        print.Preview(true);
    });

    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { addZasoba(); }, ID_SKLADPAGE_ADD);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { editSelected(); }, ID_SKLADPAGE_EDIT);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { copySelected(); }, ID_SKLADPAGE_COPY);
    // One handler serves both movements: true opens a receipt (příjemka), false an issue
    // (výdejka).
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { pohyb(true); }, ID_SKLADPAGE_PRIJEMKA);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { pohyb(false); }, ID_SKLADPAGE_VYDEJKA);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            InventuraDialog dialog(this);
            dialog.ShowModal();
        },
        ID_SKLADPAGE_INVENTURA);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            SkladyDialog dialog(this);
            dialog.ShowModal();
        },
        ID_SKLADPAGE_SKLADY);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { deleteSelected(); }, ID_SKLADPAGE_DELETE);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) { exportCsv(wxS("Exportovat knihu zásob do"), &SkladPage::csv); },
        ID_SKLADPAGE_EXPORT);
}

wxString SkladPage::getItemText(long row, long column) const {
    // A row outside 0..count-1 yields an empty cell instead of indexing past the array.
    if (row < 0 || row >= static_cast<long>(m_rows.GetCount())) return wxEmptyString;
    const ZasobaView& r = m_rows[row];
    switch (column) {
    case CISLO:
        return r.cislo();
    case NAZEV:
        return r.nazev();
    case STAV:
        // Quantities are formatted with three decimals and values with two.
        return number(r.pocet(), 3);
    case HODNOTA:
        return number(r.celkem(), 2);
    case SKLAD:
        return r.sklad();
    }
    // A column outside the enum, for example COLUMNS or -1, gives an empty cell.
    return wxEmptyString;
}

DbModel::ZSort SkladPage::columnToZasobaSort(int column) {
    // The cast relies on ZSort having the same order as the columns: column 2 (STAV) becomes
    // ZSort(2), while 5 or -1 falls back to 0, the card-number sort.
    return DbModel::ZSort(column >= 0 && column < COLUMNS ? column : 0);
}

void SkladPage::getData() {
    filterRows(m_rows, DbModel::instance()->zasobyview(), [this](const ZasobaView& r) {
        // Criteria 0 to 4 line up with the five columns, and a row stays only when every one
        // matches.
        return m_criteria[0].matchFilter(r.cislo()) && m_criteria[1].matchFilter(r.nazev()) &&
               m_criteria[2].matchFilter(r.pocet()) && m_criteria[3].matchFilter(r.celkem()) &&
               m_criteria[4].matchFilter(r.sklad());
    });
}

void SkladPage::sortRows(int column, bool ascending) {
    DbModel::instance()->sortZasobyView(m_rows, columnToZasobaSort(column), ascending);
}

std::unique_ptr<kwFilterDialog> SkladPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<SkladFilter>(this, criteria);
}

void SkladPage::fillMenu(wxMenu& menu, bool rowSelected) {
    addMenuItem(menu, ID_SKLADPAGE_ADD, wxS("Nová zásoba"));
    // With no row selected, the context menu offers only the new-item command.
    if (!rowSelected) return;
    menu.AppendSeparator();
    addMenuItem(menu, ID_SKLADPAGE_EDIT, wxS("Upravit zásobu"));
    addMenuItem(menu, ID_SKLADPAGE_COPY, wxS("Kopírovat zásobu"));
    addMenuItem(menu, ID_SKLADPAGE_DELETE, wxS("Smazat zásobu"));
    menu.AppendSeparator();
    addMenuItem(menu, ID_SKLADPAGE_PRINTCARD, wxS("Vytisknout kartu zásoby"));
}

void SkladPage::addZasoba() {
    // A stock item lives in a warehouse: the first one is asked for first.
    if (!SkladyDialog::ensureSklad(this)) return;
    // The dialog stores an empty card at once and removes it again when cancelled.
    editStored([this] {
        // The dialog has no id here, and editStored is given its ShowModal result.
        ZasobaDialog dialog(this);
        return dialog.ShowModal();
    });
}

void SkladPage::editSelected() {
    if (!hasSelection()) return;
    ZasobaDialog dialog(this, m_rows[selectedRow()].id(), ZasobaDialog::UPRAVA);
    dialog.ShowModal();
}

void SkladPage::copySelected() {
    if (!hasSelection()) return;
    // The row is copied by value, so the failure text and the captured id no longer depend on
    // m_rows.
    const ZasobaView row = m_rows[selectedRow()];
    copyRecord([id = row.id()] { return DbModel::instance()->copyZasoba(id); },
               wxString::Format(wxS("Zásobu %s se nepodařilo zkopírovat."), row.cislo()),
               [this](int kopie) {
                   ZasobaDialog dialog(this, kopie, ZasobaDialog::KOPIE);
                   return dialog.ShowModal();
               });
}

void SkladPage::pohyb(bool prijemka) {
    if (!hasSelection()) return;
    const ZasobaView row = m_rows[selectedRow()];
    // An issue from an item whose quantity is exactly 0.0 is refused with a notice; receipts are
    // never refused by this check.
    if (!prijemka && row.pocet() == 0.0) {
        kwDialogs::info(this, wxS("Nulová hodnota zásoby"), wxICON_EXCLAMATION);
        return;
    }
    // The dialog gets the direction and the id of the selected item.
    PohybzasobDialog dialog(this, prijemka, row.id());
    dialog.ShowModal();
}

void SkladPage::deleteSelected() {
    if (!hasSelection()) return;
    const ZasobaView row = m_rows[selectedRow()];
    DbModel* model = DbModel::instance();
    wxString otazka = wxS("Opravdu smazat zásobu\n%s\n%s?");
    // Both counts are read before asking. For example, 3 movements and 2 invoice lines append both
    // sentences, while zero counts leave the plain question.
    const size_t pohyby = model->pohybyzasobByZasobaId(row.id()).GetCount();
    const int radky = model->getFaPolozkyCountByZasobaId(row.id());
    if (pohyby > 0)
        otazka +=
            wxString::Format(wxS("\n\nSe zásobou se smažou i její skladové pohyby (%zu)."), pohyby);
    if (radky > 0)
        otazka += wxString::Format(
            wxS("\nŘádky faktur, které na ni odkazují (%d), zůstanou bez vazby na zásobu."), radky);
    if (askDelete(otazka, row.nazev(), row.cislo()))
        write([model, id = row.id()] { return model->deleteZasoba(id); },
              wxString::Format(wxS("Zásobu %s se nepodařilo smazat."), row.cislo()));
}

wxString SkladPage::csv() {
    DbModel* model = DbModel::instance();
    wxString text = csvLine(
        {wxS("Číslo"), wxS("Název"), wxS("Popis"), wxS("Stav"), wxS("Hodnota"), wxS("Sklad")},
        false);
    // The export reads every stock card from the model, not the filtered m_rows.
    const kwZasobaArray rows = model->zasoby();
    // Quotes a text value for the CSV separator.
    auto cell = [](const wxString& value) { return kwutils::enquotes(value, CSV_SEPARATOR); };
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const Zasoba& z = rows[i];
        text += csvLine({cell(z.cislo()), cell(z.nazev()), cell(z.popis()),
                         // The unit is the user's text: the quantity with it is a text.
                         cell(kwutils::czechNumber(z.pocet(), 3, false) + " " + z.mj()),
                         kwutils::csvNumber(z.celkem(), 2, CSV_SEPARATOR, wxS(" Kč")),
                         cell(model->getSkladNazevById(z.skladid()))},
                        false);
    }
    return text;
}
