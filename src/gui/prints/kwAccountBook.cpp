/*
 * Builds one account's book table. The entries are sorted by date, and each row shows the receipt
 * or the expense in its own column, followed by the balance after it. A bold totals row closes the
 * table. The running balance starts at opening, adds receipts and subtracts expenses; with foreign
 * set, every amount comes from the foreign-currency field. One kwDenikKind instance caches the
 * receipt or expense answer per posting template across all rows.
 */
#include "gui/prints/kwAccountBook.h"

#include "gui/prints/kwBookFrame.h"
#include "gui/prints/kwDenikKind.h"

Table kwAccountBook::build(const wxString& caption, bool foreign, double opening,
                           kwDenikArray entries, bool withVypis) {
    // There are six columns, or seven when the statement column is inserted after the document
    // number; every row below must add exactly that many cells.
    Table table(withVypis ? 7 : 6);
    table.setTableTitle(TableTitle(caption, wxTEXT_ALIGNMENT_CENTRE, TextStyle::plain(12)));
    table.addCellToHeader("Datum");
    table.addCellToHeader("Doklad");
    if (withVypis) table.addCellToHeader(wxS("Výpis"));
    table.addCellToHeader("Popis");
    table.addCellToHeader(wxS("Příjem"));
    table.addCellToHeader(wxS("Výdaj"));
    table.addCellToHeader(wxS("Zůstatek"));

    DbModel::instance()->sortDenik(entries, DbModel::DSORT_DATUM, true);
    kwDenikKind kind;
    // Worked example: an opening of 1000, then a receipt of 200 and an expense of 50, print
    // balances of 1200 and 1150. The totals row then shows 200, 50 and 1150.
    double prijmy = 0, vydaje = 0, balance = opening;
    for (size_t i = 0; i < entries.GetCount(); ++i) {
        const Denik& entry = entries[i];
        const double value = foreign ? entry.castkacizi() : entry.castka();
        table.addRow();
        table.addCell(kwBookFrame::date(entry.datum()));
        table.addCell(entry.cislo());
        if (withVypis) table.addCell(wxString::Format("%d", entry.vypis()), wxTEXT_ALIGNMENT_RIGHT);
        table.addCell(entry.popis());
        // Any entry whose posting template is not a receipt counts as an expense.
        if (kind.isPrijem(entry)) {
            table.addCell(kwBookFrame::amount(value), wxTEXT_ALIGNMENT_RIGHT);
            table.addCell(wxString());
            prijmy += value;
            balance += value;
        } else {
            table.addCell(wxString());
            table.addCell(kwBookFrame::amount(value), wxTEXT_ALIGNMENT_RIGHT);
            vydaje += value;
            balance -= value;
        }
        table.addCell(kwBookFrame::amount(balance), wxTEXT_ALIGNMENT_RIGHT);
    }

    const TextStyle bold = kwBookFrame::bold();
    table.addRow();
    table.addCell(wxS("Celkem"), wxTEXT_ALIGNMENT_LEFT, bold);
    // Blank cells go under the document, the statement (when shown) and the description, so the
    // three sums line up under their headers.
    for (int i = 0; i < (withVypis ? 3 : 2); ++i)
        table.addCell(wxString());
    table.addCell(kwBookFrame::amount(prijmy), wxTEXT_ALIGNMENT_RIGHT, bold);
    table.addCell(kwBookFrame::amount(vydaje), wxTEXT_ALIGNMENT_RIGHT, bold);
    table.addCell(kwBookFrame::amount(balance), wxTEXT_ALIGNMENT_RIGHT, bold);
    // Column 2, or column 3 when the statement column is present, is the description, and it gets
    // width 75.
    table.setColumnWidth(withVypis ? 3 : 2, 75);
    table.setKeyColumns({0, 1});
    table.refreshCellsSize();
    return table;
}
