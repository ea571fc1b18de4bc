/*
 * Lists every journal entry from the model in a six-column table. Each row holds the entry's date,
 * document number, whether it is a receipt or an expense, whether it is a tax entry, its
 * description and its amount.
 */
#include "gui/prints/ListDenikPrint.h"

#include "gui/prints/kwBookFrame.h"
#include "gui/prints/kwDenikKind.h"
#include "model/DbModel.h"

ListDenikPrint::ListDenikPrint(wxWindow* parent) : TablePrint(parent, wxS("Peněžní deník")) {
    createTable();
}

void ListDenikPrint::createTable() {
    kwBookFrame::setHeader(*this, wxS("Peněžní deník"));
    m_table = std::make_shared<Table>(6);
    kwBookFrame::addHeaders(*m_table, {"Datum", "Doklad", "Typ", "Daňový", "Popis", "Částka"});

    // The kind helper decides receipt or expense and tax status from each entry. The table does
    // not read those values from the entry itself.
    kwDenikKind kind;
    const kwDenikArray entries = DbModel::instance()->denik();
    for (size_t i = 0; i < entries.GetCount(); ++i) {
        const Denik& entry = entries[i];
        m_table->addRow();
        m_table->addCell(kwBookFrame::date(entry.datum()));
        m_table->addCell(entry.cislo());
        // Any entry that is not a receipt is labelled as an expense.
        m_table->addCell(kind.isPrijem(entry) ? wxS("Příjem") : wxS("Výdaj"));
        // Tax entries get a check mark, and all other entries leave the cell empty.
        m_table->addCell(kind.isDanovy(entry) ? wxS("\u2713") : wxString());
        m_table->addCell(entry.popis());
        m_table->addCell(kwBookFrame::amount(entry.castka()), wxTEXT_ALIGNMENT_RIGHT);
    }
    // The description and amount columns get fixed widths. The date and number columns are marked
    // as key columns.
    m_table->setColumnWidth(4, 75);
    m_table->setColumnWidth(5, 35);
    m_table->setKeyColumns({0, 1});
    m_table->refreshCellsSize();
}
