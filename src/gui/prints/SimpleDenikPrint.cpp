/*
 * Builds the simplified journal as an eleven-column table. Each entry's amount lands in exactly
 * two of the eight money columns: one money column and one tax column. Every money column is
 * summed, and a final bold row holds the totals.
 */
#include "gui/prints/SimpleDenikPrint.h"

#include "gui/prints/kwBookFrame.h"
#include "gui/prints/kwDenikKind.h"
#include "model/DbModel.h"

SimpleDenikPrint::SimpleDenikPrint(wxWindow* parent)
    : TablePrint(parent, wxS("Tisk - Peněžní deník")) {
    createTable();
}

void SimpleDenikPrint::createTable() {
    kwBookFrame::setHeader(*this, wxS("Peněžní deník"));
    m_table = std::make_shared<Table>(11);
    kwBookFrame::addHeaders(*m_table,
                            {"Datum", "Doklad", "Popis", "Pokladna\nPříjem", "Pokladna\nVýdaj",
                             "Banka\nPříjem", "Banka\nVýdaj", "Příjem\nDaňový", "Příjem\nNedaňový",
                             "Výdaj\nDaňový", "Výdaj\nNedaňový"});

    // Money columns 3 to 10; each entry fills one of 3-6 and one of 7-10.
    const int FIRST = 3, COUNT = 8;
    double totals[COUNT] = {};
    kwDenikKind kind;
    const kwDenikArray entries = DbModel::instance()->denik();
    for (size_t i = 0; i < entries.GetCount(); ++i) {
        const Denik& entry = entries[i];
        const bool prijem = kind.isPrijem(entry);
        // The offset 0 or 2 picks cash or bank, and +1 picks expense. A cash receipt goes to
        // column 3, and a bank expense to 3 + 2 + 1 = 6.
        const int money = FIRST + (kind.isPokladna(entry) ? 0 : 2) + (prijem ? 0 : 1);
        // The offset 0 or 2 picks receipt or expense, and +1 picks non-tax. A tax receipt goes to
        // column 7, and a non-tax expense to 3 + 4 + 2 + 1 = 10.
        const int tax = FIRST + 4 + (prijem ? 0 : 2) + (kind.isDanovy(entry) ? 0 : 1);
        m_table->addRow();
        m_table->addCell(kwBookFrame::date(entry.datum()));
        m_table->addCell(entry.cislo());
        m_table->addCell(entry.popis());
        // All eight money cells are added for every row so the columns stay aligned. Only the two
        // chosen cells get the amount.
        for (int column = FIRST; column < FIRST + COUNT; ++column) {
            if (column == money || column == tax) {
                m_table->addCell(kwBookFrame::amount(entry.castka()), wxTEXT_ALIGNMENT_RIGHT);
                // The totals are indexed from 0, so column 3 adds into totals[0] and column 10
                // into totals[7].
                totals[column - FIRST] += entry.castka();
            } else {
                m_table->addCell(wxString());
            }
        }
    }

    // The label stands in the date's column, which every slice of a split print repeats.
    const TextStyle bold = kwBookFrame::bold();
    m_table->addRow();
    m_table->addCell(wxS("Celkem"), wxTEXT_ALIGNMENT_LEFT, bold);
    // The document and description cells of the totals row stay empty.
    m_table->addCell(wxString());
    m_table->addCell(wxString());
    // The totals follow in column order 3 to 10, the same order as the money headers.
    for (double total : totals)
        m_table->addCell(kwBookFrame::total(total), wxTEXT_ALIGNMENT_RIGHT, bold);
    m_table->setColumnWidth(2, 37);
    m_table->setKeyColumns({0, 1});
    m_table->refreshCellsSize();
}
