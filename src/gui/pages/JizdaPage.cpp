/*
 * Shows the trip book as a filtered, sortable virtual list. getData copies the model's trips that
 * pass all six criteria into m_rows, getItemText serves their cells, and sortRows leaves the
 * ordering to the model. Tools and the context menu add, edit, copy, delete and print trips, print
 * or export the book, open the vehicle list and, for trips that carry compensation, the
 * compensation dialog. Row commands read m_rows at the selected row, so each checks the selection
 * first; writes go through the base's write and copyRecord.
 */
#include "gui/pages/JizdaPage.h"

#include "gui/dialogs/JizdaDialog.h"
#include "gui/dialogs/NahradaDialog.h"
#include "gui/dialogs/VozidlaDialog.h"
#include "gui/filters/JizdaFilter.h"
#include "gui/prints/JizdaPrint.h"
#include "gui/prints/KnihaJizdPrint.h"
#include "gui/prints/kwPrintCommands.h"
#include "kwArt.h"
#include "kwutils.h"

#include <wx/menu.h>

JizdaPage::JizdaPage(wxWindow* parent)
    : kwListPage(parent, NAV_JIZDY, JizdaFilter::defaultFilters()) {
    Layout layout;
    layout.codes = {CHANGE_JIZDY};
    layout.listId = ID_JIZDAPAGE_LIST;
    layout.filterId = ID_JIZDAPAGE_FILTER;
    layout.filterClearId = ID_JIZDAPAGE_FILTER_CLEAR;
    layout.tools = {
        {ID_JIZDAPAGE_ADD, kwArt::xpm(kwArt::ADD), wxS("Nová jízda")},
        {ID_JIZDAPAGE_EDIT, kwArt::xpm(kwArt::EDIT), wxS("Upravit jízdu")},
        {ID_JIZDAPAGE_COPY, kwArt::xpm(kwArt::COPY), wxS("Kopírovat jízdu")},
        {ID_JIZDAPAGE_DELETE, kwArt::xpm(kwArt::DELETE), wxS("Smazat jízdu")},
        separator(),
        {ID_JIZDAPAGE_PRINTJIZDA, kwArt::xpm(kwArt::PRINTDOC), wxS("Vytisknout jízdu")},
        separator(),
        {ID_JIZDAPAGE_PRINTBOOK, kwArt::xpm(kwArt::PAGE_PRINT), wxS("Vytisknout knihu jízd")},
        {ID_JIZDAPAGE_EXPORT, kwArt::xpm(kwArt::PAGE_CSV), wxS("Exportovat knihu jízd")},
        separator(),
        {ID_JIZDAPAGE_VOZIDLA, kwArt::xpm(kwArt::PAGE_SEZNAM), wxS("Seznam vozidel")},
        separator(),
        {ID_JIZDAPAGE_FILTER, kwArt::xpm(kwArt::PAGE_FILTER), wxS("Filtrovat"), true},
        {ID_JIZDAPAGE_FILTER_CLEAR, kwArt::xpm(kwArt::PAGE_FILTER_CLEAR), wxS("Zrušit filtr")}};
    layout.columns = {
        {wxS("Datum"), wxLIST_FORMAT_LEFT, 100},   {wxS("Cesta")},
        {wxS("Účel"), wxLIST_FORMAT_LEFT, 150},    {wxS("km"), wxLIST_FORMAT_RIGHT, 50},
        {wxS("Vozidlo"), wxLIST_FORMAT_LEFT, 200}, {wxS("Řidič"), wxLIST_FORMAT_LEFT, 120}};
    // CESTA, like the cases of getItemText, is a column index in the order of layout.columns. It
    // is also the one column given no width.
    layout.resizeColumn = CESTA;
    layout.rowTools = {ID_JIZDAPAGE_EDIT, ID_JIZDAPAGE_COPY, ID_JIZDAPAGE_DELETE,
                       ID_JIZDAPAGE_PRINTJIZDA};
    layout.listTools = {ID_JIZDAPAGE_PRINTBOOK, ID_JIZDAPAGE_EXPORT};
    create(layout);
    kwPrintCommands::bind(this, ID_JIZDAPAGE_PRINTBOOK, wxS("kniha jízd"), [this] {
        KnihaJizdPrint print(this);
        print.Preview();
    });
    kwPrintCommands::bind(this, ID_JIZDAPAGE_PRINTJIZDA, wxS("jízda"), [this] {
        // With no selection the print does nothing. The trip is read from the model again by its
        // id, so the print shows the stored record rather than the list row.
        if (!hasSelection()) return;
        JizdaPrint print(this, DbModel::instance()->getJizda(m_rows[selectedRow()].id()));
        print.Preview(true);
    });

    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { addJizda(); }, ID_JIZDAPAGE_ADD);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { editSelected(); }, ID_JIZDAPAGE_EDIT);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { copySelected(); }, ID_JIZDAPAGE_COPY);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { nahrada(); }, ID_JIZDAPAGE_NAHRADA);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            VozidlaDialog dialog(this, false);
            dialog.ShowModal();
        },
        ID_JIZDAPAGE_VOZIDLA);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { deleteSelected(); }, ID_JIZDAPAGE_DELETE);
    // The export gets the method itself, and csv composes the whole text.
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) { exportCsv(wxS("Exportovat knihu jízd do"), &JizdaPage::csv); },
        ID_JIZDAPAGE_EXPORT);
}

wxString JizdaPage::getItemText(long row, long column) const {
    // A row outside m_rows, or an unknown column below, gives an empty cell instead of reading
    // past the array.
    if (row < 0 || row >= static_cast<long>(m_rows.GetCount())) return wxEmptyString;
    const JizdaView& r = m_rows[row];
    switch (column) {
    case DATUM:
        return r.datum();
    case CESTA:
        return r.cesta();
    case UCEL:
        return r.ucel();
    case KM:
        // The distance is whole kilometres, with no decimals.
        return wxString::Format("%d", r.km());
    case VOZIDLO:
        return r.vozidlo();
    case RIDIC:
        return r.ridic();
    }
    return wxEmptyString;
}

DbModel::JSort JizdaPage::columnToJizdaSort(int column) {
    // The column index is cast straight to JSort, so JSort must follow the column order. A column
    // outside 0 to COLUMNS-1 sorts as column 0: -1 and 6 both give JSort(0).
    return DbModel::JSort(column >= 0 && column < COLUMNS ? column : 0);
}

void JizdaPage::getData() {
    filterRows(m_rows, DbModel::instance()->jizdyview(), [this](const JizdaView& r) {
        // Criterion i filters column i, except that the date criterion is matched against endcas
        // rather than the shown datum. The && stops at the first criterion that fails.
        return m_criteria[0].matchFilter(r.endcas()) && m_criteria[1].matchFilter(r.cesta()) &&
               m_criteria[2].matchFilter(r.ucel()) && m_criteria[3].matchFilter(r.km()) &&
               m_criteria[4].matchFilter(r.vozidlo()) && m_criteria[5].matchFilter(r.ridic());
    });
}

void JizdaPage::sortRows(int column, bool ascending) {
    // The model sorts m_rows in place by the mapped column.
    DbModel::instance()->sortJizdaView(m_rows, columnToJizdaSort(column), ascending);
}

std::unique_ptr<kwFilterDialog> JizdaPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<JizdaFilter>(this, criteria);
}

void JizdaPage::fillMenu(wxMenu& menu, bool rowSelected) {
    addMenuItem(menu, ID_JIZDAPAGE_ADD, wxS("Nová jízda"));
    // Without a selected row the menu offers only a new trip.
    if (!rowSelected) return;
    menu.AppendSeparator();
    addMenuItem(menu, ID_JIZDAPAGE_EDIT, wxS("Upravit jízdu"));
    addMenuItem(menu, ID_JIZDAPAGE_COPY, wxS("Kopírovat jízdu"));
    addMenuItem(menu, ID_JIZDAPAGE_DELETE, wxS("Smazat jízdu"));
    menu.AppendSeparator();
    addMenuItem(menu, ID_JIZDAPAGE_PRINTJIZDA, wxS("Vytisknout jízdu"));
    // Compensation is paid for trips in a private vehicle only.
    if (m_rows[selectedRow()].nahrada()) {
        menu.AppendSeparator();
        addMenuItem(menu, ID_JIZDAPAGE_NAHRADA, wxS("Spočítat náhradu za použití vozidla"));
    }
}

void JizdaPage::addJizda() {
    // A trip needs a vehicle: the first one is asked for first.
    if (!VozidlaDialog::ensureVozidlo(this)) return;
    JizdaDialog dialog(this);
    dialog.ShowModal();
}

void JizdaPage::editSelected() {
    if (!hasSelection()) return;
    // The dialog opens the stored trip by id in UPRAVA mode.
    JizdaDialog dialog(this, m_rows[selectedRow()].id(), JizdaDialog::UPRAVA);
    dialog.ShowModal();
}

void JizdaPage::copySelected() {
    if (!hasSelection()) return;
    // The row is copied, not referenced, so its id and texts stay valid whatever happens to m_rows
    // during the copy and its dialog.
    const JizdaView row = m_rows[selectedRow()];
    // The model's copy gives the new trip's id, which the third function opens in JizdaDialog as
    // KOPIE. The message names the trip by route and date.
    copyRecord(
        [id = row.id()] { return DbModel::instance()->copyJizda(id); },
        wxString::Format(wxS("Jízdu %s (%s) se nepodařilo zkopírovat."), row.cesta(), row.datum()),
        [this](int kopie) {
            JizdaDialog dialog(this, kopie, JizdaDialog::KOPIE);
            return dialog.ShowModal();
        });
}

void JizdaPage::nahrada() {
    // A row that is not valid opens no compensation dialog, even when it is selected.
    if (!hasSelection() || !m_rows[selectedRow()].isValid()) return;
    NahradaDialog dialog(this, DbModel::instance()->getJizda(m_rows[selectedRow()].id()));
    dialog.ShowModal();
}

void JizdaPage::deleteSelected() {
    if (!hasSelection()) return;
    const JizdaView row = m_rows[selectedRow()];
    // The question shows the date and route, and only a confirmed question runs the delete through
    // write.
    if (askDelete(wxS("Opravdu smazat jízdu\n%s\n%s?"), row.datum(), row.cesta()))
        write(
            [id = row.id()] { return DbModel::instance()->deleteJizda(id); },
            wxString::Format(wxS("Jízdu %s (%s) se nepodařilo smazat."), row.cesta(), row.datum()));
}

wxString JizdaPage::csv() {
    wxString text = csvLine(
        {wxS("Datum"), wxS("Cesta"), wxS("Účel"), wxS("km"), wxS("Vozidlo"), wxS("Řidič")}, false);
    // The export reads all the model's trips again rather than m_rows, so the page's filter and
    // sort do not apply to it.
    const kwJizdaViewArray rows = DbModel::instance()->jizdyview();
    // Text cells are quoted against CSV_SEPARATOR, while km goes through csvNumber with 0
    // decimals.
    auto cell = [](const wxString& value) { return kwutils::enquotes(value, CSV_SEPARATOR); };
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const JizdaView& j = rows[i];
        text += csvLine({cell(j.datum()), cell(j.cesta()), cell(j.ucel()),
                         kwutils::csvNumber(j.km(), 0, CSV_SEPARATOR), cell(j.vozidlo()),
                         cell(j.ridic())},
                        true);
    }
    return text;
}
