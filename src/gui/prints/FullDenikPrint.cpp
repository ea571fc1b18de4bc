/*
 * Prints the whole cash journal as one 36-column table split into three parts, each part starting
 * with the entry's date and number. Every entry becomes one row. Its amount goes into the cash or
 * bank column, into a tax column when the entry is taxable, and into its journal column. Each of
 * these columns is summed into a bold totals row at the end.
 */
#include "gui/prints/FullDenikPrint.h"

#include "gui/prints/kwBookFrame.h"
#include "gui/prints/kwDenikKind.h"
#include "model/DbModel.h"

namespace {

// The splits below give the first part 9 columns, the second 14 and the third 13.
const int COLUMNS = 36;
// Table column of journal column N: N + 1 for 10-21, N + 3 for 22-32.
int columnOfSloupec(int sloupec) {
    // Journal column 10 lands in table column 11, and 22 lands in 25. Any other number gives -1,
    // which matches no column.
    if (sloupec >= 10 && sloupec <= 21) return sloupec + 1;
    if (sloupec >= 22 && sloupec <= 32) return sloupec + 3;
    return -1;
}
bool isRepeatColumn(int column) {
    // In the totals row, columns 9 and 23 are caught first by the Celkem test, so only 10 and 24
    // are blanked here.
    return column == 9 || column == 10 || column == 23 || column == 24;
}

} // namespace

FullDenikPrint::FullDenikPrint(wxWindow* parent) : SplitTablePrint(parent, wxS("Peněžní deník")) {
    createTable();
}

void FullDenikPrint::createTable() {
    kwBookFrame::setHeader(*this, wxS("Peněžní deník"));
    m_table = std::make_shared<Table>(COLUMNS);
    m_table->setStyle(TextStyle::plain(7));
    kwBookFrame::addHeaders(*m_table,
                            {"Datum", "Doklad", "Popis", "Pokladna\nPříjem", "Pokladna\nVýdaj",
                             "Banka\nPříjem", "Banka\nVýdaj", "Daňový\nPříjem", "Daňový\nVýdaj",
                             // journal columns 10-21
                             "Datum", "Doklad", "Prodej\nzboží", "Prodej\nvýrobků a\nslužeb",
                             "Ostatní", "Nákup\nmateriálu", "Nákup\nzboží",
                             "Nákup\ndrobného\nmajetku", "Mzdy", "Daň ze\nmzdy",
                             "Sociální\npojištění", "Zdravotní\npojištění", "Režie", "Ostatní",
                             // journal columns 22-32
                             "Datum", "Doklad", "Vklad\npodnikatele", "DPH\nPříjem", "Ostatní",
                             "Nákup\ndlouhodobého\nmajetku", "DPH\nVýdaj",
                             "Sociální a\nzdravotní\npojištění", "Daň z\npříjmu", "Osobní",
                             "Ostatní", "Průběžné\npoložky\nPříjem", "Průběžné\npoložky\nVýdaj"});
    m_table->setColumnsSplit(
        {TableColumnsSplit(0, 8), TableColumnsSplit(9, 22), TableColumnsSplit(23, 35)});

    // One total per column, starting at zero; only columns that receive amounts ever grow.
    double totals[COLUMNS] = {};
    kwDenikKind kind;
    const kwDenikArray entries = DbModel::instance()->denik();
    for (size_t i = 0; i < entries.GetCount(); ++i) {
        const Denik& entry = entries[i];
        const bool prijem = kind.isPrijem(entry);
        // Cash uses columns 3 and 4, bank 5 and 6, with income in the first of each pair, so a
        // bank expense lands in 6.
        const int money = (kind.isPokladna(entry) ? 3 : 5) + (prijem ? 0 : 1);
        // A non-taxable entry gets -1, so no column matches.
        const int tax = kind.isDanovy(entry) ? (prijem ? 7 : 8) : -1;
        const int journal = columnOfSloupec(kind.sloupec(entry));
        const wxString date = kwBookFrame::date(entry.datum());
        m_table->addRow();
        for (int column = 0; column < COLUMNS; ++column) {
            // Date and number are repeated at the start of each of the three parts.
            if (column == 0 || column == 9 || column == 23) {
                m_table->addCell(date);
            } else if (column == 1 || column == 10 || column == 24) {
                m_table->addCell(entry.cislo());
            } else if (column == 2) {
                m_table->addCell(entry.popis());
            } else if (column == money || column == tax || column == journal) {
                m_table->addCell(kwBookFrame::amount(entry.castka()), wxTEXT_ALIGNMENT_RIGHT);
                totals[column] += entry.castka();
            } else {
                m_table->addCell(wxString());
            }
        }
    }

    const TextStyle bold = kwBookFrame::bold(7);
    m_table->addRow();
    for (int column = 0; column < COLUMNS; ++column) {
        // Each part's first column says Celkem, the text and repeated number columns stay blank,
        // and every other column shows its sum, which is zero where nothing was added.
        if (column == 0 || column == 9 || column == 23)
            m_table->addCell(wxS("Celkem"), wxTEXT_ALIGNMENT_LEFT, bold);
        else if (column == 1 || column == 2 || isRepeatColumn(column))
            m_table->addCell(wxString());
        else
            m_table->addCell(kwBookFrame::total(totals[column]), wxTEXT_ALIGNMENT_RIGHT, bold);
    }
    m_table->setColumnWidth(2, 40);
    // These are the date and number columns of all three parts.
    m_table->setKeyColumns({0, 1, 9, 10, 23, 24});
    m_table->refreshCellsSize();
}
