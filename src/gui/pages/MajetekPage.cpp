/*
 * Builds the fixed-asset list page. The constructor puts the toolbar, the columns and the row and
 * list tools into a Layout for create, then binds each command id to a dialog, a print preview, a
 * model write or the CSV export. getData fills m_rows from the model's asset view and keeps only
 * rows whose seven fields all match the seven filter criteria, in column order. sortRows lets the
 * model reorder those rows in place. Row commands read the selected row's id from m_rows, so they
 * return early when nothing is selected. csv builds the export from the model's full asset list,
 * not from the filtered rows.
 */
#include "gui/pages/MajetekPage.h"

#include "gui/dialogs/MajetekDialog.h"
#include "gui/filters/MajetekFilter.h"
#include "gui/prints/KartaMajetkuPrint.h"
#include "gui/prints/KnihaMajetkuPrint.h"
#include "gui/prints/kwPrintCommands.h"
#include "kwArt.h"
#include "kwSettings.h"
#include "kwutils.h"

#include <wx/menu.h>

MajetekPage::MajetekPage(wxWindow* parent)
    : kwListPage(parent, NAV_MAJETEK, MajetekFilter::defaultFilters()) {
    Layout layout;
    layout.codes = {CHANGE_MAJETEK};
    layout.listId = ID_MAJETEKPAGE_LIST;
    layout.filterId = ID_MAJETEKPAGE_FILTER;
    layout.filterClearId = ID_MAJETEKPAGE_FILTER_CLEAR;
    layout.tools = {
        {ID_MAJETEKPAGE_ADD, kwArt::xpm(kwArt::ADD), wxS("Nový majetek")},
        {ID_MAJETEKPAGE_EDIT, kwArt::xpm(kwArt::EDIT), wxS("Upravit majetek")},
        {ID_MAJETEKPAGE_COPY, kwArt::xpm(kwArt::COPY), wxS("Kopírovat majetek")},
        {ID_MAJETEKPAGE_DELETE, kwArt::xpm(kwArt::DELETE), wxS("Smazat majetek")},
        separator(),
        {ID_MAJETEKPAGE_PRINTCARD, kwArt::xpm(kwArt::PRINTDOC), wxS("Vytisknout majetkovou kartu")},
        separator(),
        {ID_MAJETEKPAGE_ODPISY, kwArt::xpm(kwArt::CALC), wxS("Spočítat odpisy")},
        separator(),
        {ID_MAJETEKPAGE_PRINTBOOK, kwArt::xpm(kwArt::PAGE_PRINT), wxS("Vytisknout knihu majetku")},
        {ID_MAJETEKPAGE_EXPORT, kwArt::xpm(kwArt::PAGE_CSV), wxS("Exportovat knihu majetku")},
        separator(),
        {ID_MAJETEKPAGE_FILTER, kwArt::xpm(kwArt::PAGE_FILTER), wxS("Filtrovat"), true},
        {ID_MAJETEKPAGE_FILTER_CLEAR, kwArt::xpm(kwArt::PAGE_FILTER_CLEAR), wxS("Zrušit filtr")}};
    // The entries must follow MColumn order (CISLO through ZUSTATEK, seven in all, equal to
    // COLUMNS), because getItemText, columnToMajetekSort and the filter indexes in getData all
    // index by that enum.
    layout.columns = {{wxS("Číslo")},
                      {wxS("Název")},
                      {wxS("Typ")},
                      {wxS("Odpis")},
                      {wxS("Pořízen")},
                      {wxS("Pořizovací cena"), wxLIST_FORMAT_RIGHT, 120},
                      {wxS("Zůstatková cena"), wxLIST_FORMAT_RIGHT, 120}};
    layout.resizeColumn = NAZEV;
    // These are the commands that act on one row; each of their handlers returns early without a
    // selection.
    layout.rowTools = {ID_MAJETEKPAGE_EDIT, ID_MAJETEKPAGE_COPY, ID_MAJETEKPAGE_DELETE,
                       ID_MAJETEKPAGE_PRINTCARD};
    layout.listTools = {ID_MAJETEKPAGE_ODPISY, ID_MAJETEKPAGE_PRINTBOOK, ID_MAJETEKPAGE_EXPORT};
    create(layout);
    kwPrintCommands::bind(this, ID_MAJETEKPAGE_PRINTBOOK, wxS("kniha majetku"), [this] {
        KnihaMajetkuPrint print(this);
        print.Preview();
    });
    kwPrintCommands::bind(this, ID_MAJETEKPAGE_PRINTCARD, wxS("karta majetku"), [this] {
        // The card needs the full Majetek record, so the model looks it up by the id of the
        // selected view row.
        if (!hasSelection()) return;
        KartaMajetkuPrint print(this, DbModel::instance()->getMajetek(m_rows[selectedRow()].id()));
        print.Preview(true);
    });

    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            MajetekDialog dialog(this);
            dialog.ShowModal();
        },
        ID_MAJETEKPAGE_ADD);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { editSelected(); }, ID_MAJETEKPAGE_EDIT);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { copySelected(); }, ID_MAJETEKPAGE_COPY);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { deleteSelected(); }, ID_MAJETEKPAGE_DELETE);
    // The computation's change code reloads the residual values.
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            // The model call is wrapped in a lambda and handed to write, not called here, together
            // with a failure message that names the database from the settings.
            write([] { return DbModel::instance()->calculateOdpisy(); },
                  wxString::Format(wxS("Odpisy majetku se nepodařilo uložit do databáze %s."),
                                   kwSettings::instance()->dbname()));
        },
        ID_MAJETEKPAGE_ODPISY);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            // The static csv is passed as a function pointer, so the exported content is always
            // the full asset book, whatever the current filter.
            exportCsv(wxS("Exportovat knihu majetku do"), &MajetekPage::csv);
        },
        ID_MAJETEKPAGE_EXPORT);
}

wxString MajetekPage::getItemText(long row, long column) const {
    // A row outside 0..count-1, for example -1 or GetCount(), yields an empty cell instead of
    // indexing past the array.
    if (row < 0 || row >= static_cast<long>(m_rows.GetCount())) return wxEmptyString;
    const MajetekView& r = m_rows[row];
    switch (column) {
    case CISLO:
        return r.cislo();
    case NAZEV:
        return r.nazev();
    case TYP:
        return r.typ();
    case ODPIS:
        return r.odpis();
    case PORIZEN:
        return r.porizen().FormatDate();
    case CENA:
        // Both amount columns are formatted with two decimals.
        return number(r.cena(), 2);
    case ZUSTATEK:
        return number(r.zustatkovaCena(), 2);
    }
    // A column outside MColumn, for example COLUMNS or -1, gives an empty cell.
    return wxEmptyString;
}

wxListItemAttr* MajetekPage::getItemAttr(long row) const {
    // The attribute is static, so the returned pointer stays valid after the call returns; it sets
    // red text and leaves the background and font at their defaults.
    static wxListItemAttr red(*wxRED, wxNullColour, wxNullFont);
    if (row < 0 || row >= static_cast<long>(m_rows.GetCount())) return nullptr;
    // Retired assets get the red attribute; every other row, and any out-of-range row, gets
    // nullptr, which leaves the list control's default look.
    return m_rows[row].vyrazen() ? &red : nullptr;
}

DbModel::MSort MajetekPage::columnToMajetekSort(int column) {
    // The cast relies on MSort having the same order as MColumn: column 3 (ODPIS) becomes
    // MSort(3), while an out-of-range column such as 7 or -1 falls back to 0, the CISLO sort.
    return DbModel::MSort(column >= 0 && column < COLUMNS ? column : 0);
}

void MajetekPage::getData() {
    filterRows(m_rows, DbModel::instance()->majetekview(), [this](const MajetekView& r) {
        // Criteria 0 to 6 line up with the columns, and a row stays only when all seven match;
        // matchFilter is given strings, a date and amounts.
        return m_criteria[0].matchFilter(r.cislo()) && m_criteria[1].matchFilter(r.nazev()) &&
               m_criteria[2].matchFilter(r.typ()) && m_criteria[3].matchFilter(r.odpis()) &&
               m_criteria[4].matchFilter(r.porizen()) && m_criteria[5].matchFilter(r.cena()) &&
               m_criteria[6].matchFilter(r.zustatkovaCena());
    });
}

void MajetekPage::sortRows(int column, bool ascending) {
    DbModel::instance()->sortMajetekView(m_rows, columnToMajetekSort(column), ascending);
}

std::unique_ptr<kwFilterDialog> MajetekPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<MajetekFilter>(this, criteria);
}

void MajetekPage::fillMenu(wxMenu& menu, bool rowSelected) {
    addMenuItem(menu, ID_MAJETEKPAGE_ADD, wxS("Nový majetek"));
    // With no row selected, the context menu offers only the new-asset command.
    if (!rowSelected) return;
    menu.AppendSeparator();
    addMenuItem(menu, ID_MAJETEKPAGE_EDIT, wxS("Upravit majetek"));
    addMenuItem(menu, ID_MAJETEKPAGE_COPY, wxS("Kopírovat majetek"));
    addMenuItem(menu, ID_MAJETEKPAGE_DELETE, wxS("Smazat majetek"));
    menu.AppendSeparator();
    addMenuItem(menu, ID_MAJETEKPAGE_PRINTCARD, wxS("Vytisknout majetkovou kartu"));
}

void MajetekPage::editSelected() {
    if (!hasSelection()) return;
    // The dialog opens the selected asset by id in UPRAVA mode.
    MajetekDialog dialog(this, m_rows[selectedRow()].id(), MajetekDialog::UPRAVA);
    dialog.ShowModal();
}

void MajetekPage::copySelected() {
    if (!hasSelection()) return;
    // The row is copied by value, so the failure text and the captured id no longer depend on
    // m_rows.
    const MajetekView row = m_rows[selectedRow()];
    // copyRecord gets three things: the model's copy call, a failure message, and a callback that
    // opens the new copy's id (kopie) in KOPIE mode and returns the dialog's result.
    copyRecord([id = row.id()] { return DbModel::instance()->copyMajetek(id); },
               wxString::Format(wxS("Majetek %s se nepodařilo zkopírovat."), row.cislo()),
               [this](int kopie) {
                   MajetekDialog dialog(this, kopie, MajetekDialog::KOPIE);
                   return dialog.ShowModal();
               });
}

void MajetekPage::deleteSelected() {
    if (!hasSelection()) return;
    const MajetekView row = m_rows[selectedRow()];
    // askDelete fills the question's two %s with the name and the number; the delete is written
    // only when it returns true.
    if (askDelete(wxS("Opravdu smazat majetek\n%s\n%s?"), row.nazev(), row.cislo()))
        write([id = row.id()] { return DbModel::instance()->deleteMajetek(id); },
              wxString::Format(wxS("Majetek %s se nepodařilo smazat."), row.cislo()));
}

wxString MajetekPage::csv() {
    DbModel* model = DbModel::instance();
    wxString text = csvLine({wxS("Číslo"), wxS("Název"), wxS("Typ"), wxS("Odpis"), wxS("Pořízen"),
                             wxS("Vyřazen"), wxS("Pořizovací cena"), wxS("Zůstatková cena")},
                            false);
    // The export reads full Majetek records rather than the view, because it needs the retirement
    // date and the type and depreciation text.
    const kwMajetekArray rows = model->majetek();
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const Majetek& m = rows[i];
        text += csvLine(
            {kwutils::enquotes(m.cislo(), CSV_SEPARATOR),
             kwutils::enquotes(m.nazev(), CSV_SEPARATOR),
             kwutils::enquotes(m.typAsString(), CSV_SEPARATOR),
             kwutils::enquotes(m.odpisAsString(), CSV_SEPARATOR),
             kwutils::csvCell(m.porizen().FormatDate(), CSV_SEPARATOR, kwutils::CsvCell::OWN),
             kwutils::csvCell(m.vyrazen() ? m.datumvyrazeni().FormatDate() : wxString("---"),
                              CSV_SEPARATOR, kwutils::CsvCell::OWN),
             kwutils::csvNumber(m.cena(), 2, CSV_SEPARATOR),
             kwutils::csvNumber(model->getZustatkovaCenaMajetku(m.id()), 2, CSV_SEPARATOR)},
            false);
    }
    return text;
}
