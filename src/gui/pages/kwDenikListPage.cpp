/*
 * Gives the journal, cash-register and bank pages one list: each page picks its columns as a list
 * of fields, and headers, cells, filtering and sort keys all go through that list by position.
 * getData filters the subclass's query by the criteria, while the export writes the same query
 * unfiltered. The entry commands open PrijemVydejDialog. createPage must run before the context
 * menu is used, because it records the ids that fillMenu adds.
 */
#include "gui/pages/kwDenikListPage.h"

#include "gui/prints/BankovniDokladPrint.h"
#include "gui/prints/PokladniDokladPrint.h"
#include "gui/prints/kwPrintCommands.h"
#include "kwArt.h"

#include "gui/dialogs/PrijemVydejDialog.h"
#include "kwutils.h"

#include <wx/menu.h>

// m_banka also picks the KOD header and its sort key. Editing and copying ignore both flags and
// decide from the stored entry.
kwDenikListPage::kwDenikListPage(wxWindow* parent, NAVIGATION navigation,
                                 const kwFilterArray& criteria, std::vector<Field> fields,
                                 bool pokladna, bool banka)
    : kwListPage(parent, navigation, criteria), m_fields(std::move(fields)), m_pokladna(pokladna),
      m_banka(banka) {}

// On a bank page KOD reads as an account, on any other page as a register. column is not
// range-checked: columns() and csv pass only indexes below m_fields.size().
wxString kwDenikListPage::header(int column) const {
    switch (m_fields[column]) {
    case DATUM:
        return wxS("Datum");
    case DOKLAD:
        return wxS("Doklad");
    case KOD:
        return m_banka ? wxS("Účet") : wxS("Pokladna");
    case VYPIS:
        return wxS("Výpis");
    case TYP:
        return wxS("Typ");
    case POPIS:
        return wxS("Popis");
    case CASTKA:
        return wxS("Částka");
    }
    return wxEmptyString;
}

// Column c shows m_fields[c]; only the amount is right-aligned.
std::vector<kwListPage::Column> kwDenikListPage::columns() const {
    std::vector<Column> result;
    for (size_t c = 0; c < m_fields.size(); ++c)
        result.push_back(
            {header(c), m_fields[c] == CASTKA ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT});
    return result;
}

// export_ switches from list text to a CSV cell. Dates and the type word go through csvCell with
// OWN, free texts are quoted against CSV_SEPARATOR, and numbers go through csvNumber with fixed
// decimals.
wxString kwDenikListPage::cell(const DenikView& row, Field field, bool export_) const {
    const wxString typ = row.prijem() ? wxS("Příjem") : wxS("Výdaj");
    const auto own = [](const wxString& text) {
        return kwutils::csvCell(text, CSV_SEPARATOR, kwutils::CsvCell::OWN);
    };
    switch (field) {
    case DATUM:
        return export_ ? own(row.datum().FormatDate()) : row.datum().FormatDate();
    case DOKLAD:
        return export_ ? kwutils::enquotes(row.cislo(), CSV_SEPARATOR) : row.cislo();
    case KOD:
        return export_ ? kwutils::enquotes(row.pokladnabanka(), CSV_SEPARATOR)
                       : row.pokladnabanka();
    case VYPIS:
        // The statement number is whole: zero decimals in the export, %d in the list.
        return export_ ? kwutils::csvNumber(row.vypis(), 0, CSV_SEPARATOR)
                       : wxString::Format("%d", row.vypis());
    case TYP:
        return export_ ? own(typ) : typ;
    case POPIS:
        return export_ ? kwutils::enquotes(row.popis(), CSV_SEPARATOR) : row.popis();
    case CASTKA:
        // Only the export adds the currency suffix to the amount.
        return export_ ? kwutils::csvNumber(row.castka(), 2, CSV_SEPARATOR, wxS(" Kč"))
                       : number(row.castka(), 2);
    }
    return wxEmptyString;
}

// Rows or columns out of range give an empty cell instead of indexing past the arrays.
wxString kwDenikListPage::getItemText(long row, long column) const {
    if (row < 0 || row >= static_cast<long>(m_rows.GetCount()) || column < 0 ||
        column >= static_cast<long>(m_fields.size()))
        return wxEmptyString;
    return cell(m_rows[row], m_fields[column], false);
}

// The key follows the field, not the position, so pages with different column orders sort the same
// field alike. A bank page's code column sorts by key 6, any other page's by key 5.
DbModel::DSort kwDenikListPage::columnToDenikSort(int column) const {
    if (column < 0 || column >= static_cast<int>(m_fields.size())) return DbModel::DSort(0);
    switch (m_fields[column]) {
    case DATUM:
        return DbModel::DSort(0);
    case DOKLAD:
        return DbModel::DSort(1);
    case POPIS:
        return DbModel::DSort(2);
    case CASTKA:
        return DbModel::DSort(3);
    case TYP:
        return DbModel::DSort(4);
    case KOD:
        return DbModel::DSort(m_banka ? 6 : 5);
    case VYPIS:
        return DbModel::DSort(7);
    }
    return DbModel::DSort(0);
}

// Criterion i tests column i's field. If there are fewer criteria than columns, the extra columns
// go unchecked; the first failing criterion rejects the row.
bool kwDenikListPage::passes(const DenikView& row) const {
    for (size_t i = 0; i < m_fields.size() && i < m_criteria.GetCount(); ++i) {
        const Filter& f = m_criteria[i];
        bool ok = true;
        switch (m_fields[i]) {
        case DATUM:
            ok = f.matchFilter(row.datum());
            break;
        case DOKLAD:
            ok = f.matchFilter(row.cislo());
            break;
        case KOD:
            ok = f.matchFilter(row.pokladnabanka());
            break;
        case VYPIS:
            ok = f.matchFilter(row.vypis());
            break;
        case TYP:
            // The type filters as a number: 1 for a receipt, 0 for an issue.
            ok = f.matchFilter(row.prijem() ? 1 : 0);
            break;
        case POPIS:
            ok = f.matchFilter(row.popis());
            break;
        case CASTKA:
            ok = f.matchFilter(row.castka());
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// Each reload asks the subclass for its rows again and keeps only those that every criterion
// accepts.
void kwDenikListPage::getData() {
    filterRows(m_rows, query(), [this](const DenikView& row) { return passes(row); });
}

void kwDenikListPage::sortRows(int column, bool ascending) {
    DbModel::instance()->sortDenikView(m_rows, columnToDenikSort(column), ascending);
}

// A new entry has no id yet (-1); the page's own flags say whether it goes to a cash register or a
// bank account.
void kwDenikListPage::newEntry(bool prijem) {
    PrijemVydejDialog dialog(this, -1, PrijemVydejDialog::MODE_NEW, prijem, m_pokladna, m_banka);
    dialog.ShowModal();
}

void kwDenikListPage::editSelected() {
    if (!hasSelection()) return;
    const DenikView row = m_rows[selectedRow()];
    // Where the entry is booked comes from its own register or account: a register and an
    // account may share a short code.
    DbModel* model = DbModel::instance();
    const Denik denik = model->getDenik(row.id());
    // An entry that the model no longer holds opens no dialog.
    if (!denik.isValid()) return;
    const bool pokladna = model->hasPokladna(denik.pokladnaid());
    // banka is true only for a non-cash entry whose bank id exists; an entry with neither opens
    // with both flags false.
    PrijemVydejDialog dialog(this, row.id(), PrijemVydejDialog::MODE_EDIT, row.prijem(), pokladna,
                             !pokladna && model->hasBanka(denik.bankaid()));
    dialog.ShowModal();
}

// copyRecord gets the model's copy step, the failure message, and the step that opens the copy's
// dialog by its new id.
void kwDenikListPage::copySelected() {
    if (!hasSelection()) return;
    const DenikView row = m_rows[selectedRow()];
    DbModel* model = DbModel::instance();
    copyRecord([model, id = row.id()] { return model->copyDenik(id); },
               wxString::Format(wxS("Záznam %s se nepodařilo zkopírovat."), row.cislo()),
               [this, model](int id) -> int {
                   const Denik kopie = model->getDenik(id);
                   // A copy that cannot be read back counts as cancelled.
                   if (!kopie.isValid()) return wxID_CANCEL;
                   const bool pokladna = model->hasPokladna(kopie.pokladnaid());
                   // The copy's direction comes from its predkontace rather than from the source
                   // row. The dialog's modal result goes back to copyRecord.
                   PrijemVydejDialog dialog(this, id, PrijemVydejDialog::MODE_COPY,
                                            model->isPredkontacePrijem(kopie.predkontaceid()),
                                            pokladna,
                                            !pokladna && model->hasBanka(kopie.bankaid()));
                   return dialog.ShowModal();
               });
}

void kwDenikListPage::deleteSelected() {
    if (!hasSelection()) return;
    const DenikView row = m_rows[selectedRow()];
    // The question shows the description, then the number; only an OK deletes, through write, with
    // the failure message.
    if (askDelete(wxS("Opravdu smazat záznam\n%s\n%s?"), row.popis(), row.cislo()))
        write([id = row.id()] { return DbModel::instance()->deleteDenik(id); },
              wxString::Format(wxS("Záznam %s se nepodařilo smazat."), row.cislo()));
}

// The rows come from a fresh query, so the export ignores the page's filter and the list's sort
// order.
wxString kwDenikListPage::csv() const {
    std::vector<wxString> cells;
    for (size_t c = 0; c < m_fields.size(); ++c)
        cells.push_back(header(c));
    wxString text = csvLine(cells, true);
    const kwDenikViewArray rows = query();
    for (size_t r = 0; r < rows.GetCount(); ++r) {
        cells.clear();
        for (Field field : m_fields)
            cells.push_back(cell(rows[r], field, true));
        text += csvLine(cells, true);
    }
    return text;
}

// Tool order: new receipt and issue, the optional pay tool, the record tools, print and export of
// the book, the optional list tool, then filter and clear filter.
void kwDenikListPage::createPage(const std::set<int>& codes, const Ids& ids, const wxString& kniha,
                                 const wxString& seznam, int resizeColumn) {
    Layout layout;
    layout.codes = codes;
    layout.listId = ids.list;
    layout.filterId = ids.filter;
    layout.filterClearId = ids.filterClear;
    layout.tools = {{ids.prijem, kwArt::xpm(kwArt::PRIJEM), wxS("Nový příjem")},
                    {ids.vydaj, kwArt::xpm(kwArt::VYDAJ), wxS("Nový výdaj")},
                    separator()};
    // uhrada and seznam are optional: a negative id leaves out both the tool and its separator.
    if (ids.uhrada >= 0) {
        layout.tools.push_back({ids.uhrada, kwArt::xpm(kwArt::UHRADA),
                                wxS("Uhradit fakturu, závazek nebo pohledávku")});
        layout.tools.push_back(separator());
    }
    const std::vector<Tool> entries = {
        {ids.edit, kwArt::xpm(kwArt::EDIT), wxS("Upravit záznam")},
        {ids.copy, kwArt::xpm(kwArt::COPY), wxS("Kopírovat záznam")},
        {ids.del, kwArt::xpm(kwArt::DELETE), wxS("Smazat záznam")},
        separator(),
        {ids.printDoc, kwArt::xpm(kwArt::PRINTDOC), wxS("Vytisknout doklad")},
        separator(),
        {ids.printBook, kwArt::xpm(kwArt::PAGE_PRINT), wxS("Vytisknout ") + kniha},
        {ids.exportCsv, kwArt::xpm(kwArt::PAGE_CSV), wxS("Exportovat ") + kniha}};
    layout.tools.insert(layout.tools.end(), entries.begin(), entries.end());
    if (ids.seznam >= 0) {
        layout.tools.push_back(separator());
        layout.tools.push_back({ids.seznam, kwArt::xpm(kwArt::PAGE_SEZNAM), seznam});
    }
    layout.tools.push_back(separator());
    layout.tools.push_back({ids.filter, kwArt::xpm(kwArt::PAGE_FILTER), wxS("Filtrovat"), true});
    layout.tools.push_back(
        {ids.filterClear, kwArt::xpm(kwArt::PAGE_FILTER_CLEAR), wxS("Zrušit filtr")});
    layout.columns = columns();
    layout.resizeColumn = resizeColumn;
    layout.rowTools = {ids.edit, ids.copy, ids.del, ids.printDoc};
    layout.listTools = {ids.printBook, ids.exportCsv};
    create(layout);

    // Only the entry, print and export commands are bound here; the pay and list tools are not.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { newEntry(true); }, ids.prijem);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { newEntry(false); }, ids.vydaj);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { editSelected(); }, ids.edit);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { copySelected(); }, ids.copy);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { deleteSelected(); }, ids.del);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { printDoklad(); }, ids.printDoc);
    // The message is built once and captured by value, so the handler does not depend on kniha
    // after this call.
    const wxString message = wxS("Exportovat ") + kniha + wxS(" do");
    Bind(
        wxEVT_MENU,
        [this, message](wxCommandEvent&) { exportCsv(message, [this] { return csv(); }); },
        ids.exportCsv);
    // fillMenu reads these ids. Before this assignment they are value-initialised.
    m_menuIds = ids;
}

bool kwDenikListPage::pokladniDoklad(const Denik& denik) const {
    // By the entry's own register: a register and an account may share a short code.
    return DbModel::instance()->hasPokladna(denik.pokladnaid());
}

// The row is captured by reference and the stored entry is fetched when the print is made. A cash
// entry prints a cash voucher, any other entry a bank voucher.
void kwDenikListPage::printDoklad() {
    if (!hasSelection()) return;
    const DenikView& selected = row(selectedRow());
    kwPrintCommands::run(
        this,
        [this, &selected]() -> std::unique_ptr<DocumentPrint> {
            const Denik denik = DbModel::instance()->getDenik(selected.id());
            if (pokladniDoklad(denik)) return std::make_unique<PokladniDokladPrint>(this, denik);
            return std::make_unique<BankovniDokladPrint>(this, denik);
        },
        kwPrintCommands::NAHLED, selected.cislo());
}

// New receipt and issue are always offered; the record and voucher entries appear only with a
// selected row. Pay and the book tools stay off this menu.
void kwDenikListPage::fillMenu(wxMenu& menu, bool rowSelected) {
    addMenuItem(menu, m_menuIds.prijem, wxS("Nový příjem"));
    addMenuItem(menu, m_menuIds.vydaj, wxS("Nový výdaj"));
    if (!rowSelected) return;
    menu.AppendSeparator();
    addMenuItem(menu, m_menuIds.edit, wxS("Upravit záznam"));
    addMenuItem(menu, m_menuIds.copy, wxS("Kopírovat záznam"));
    addMenuItem(menu, m_menuIds.del, wxS("Smazat záznam"));
    menu.AppendSeparator();
    addMenuItem(menu, m_menuIds.printDoc, wxS("Vytisknout doklad"));
}
