/*
 * Builds the stock book as a six-column table with one row per stock item. Each row holds the
 * item's number, name and description, its quantity with unit, its value in crowns and the name of
 * its warehouse.
 */
#include "gui/prints/KnihaZasobPrint.h"

#include "gui/prints/kwBookFrame.h"
#include "kwutils.h"
#include "model/DbModel.h"

KnihaZasobPrint::KnihaZasobPrint(wxWindow* parent) : TablePrint(parent, wxS("Kniha zásob")) {
    createTable();
}

void KnihaZasobPrint::createTable() {
    kwBookFrame::setHeader(*this, wxS("Kniha zásob"));
    m_table = std::make_shared<Table>(6);
    kwBookFrame::addHeaders(*m_table, {"Číslo", "Název", "Popis", "Stav", "Hodnota", "Sklad"});
    DbModel* model = DbModel::instance();
    const kwZasobaArray items = model->zasoby();
    for (size_t i = 0; i < items.GetCount(); ++i) {
        const Zasoba& z = items[i];
        m_table->addRow();
        m_table->addCell(z.cislo());
        m_table->addCell(z.nazev());
        m_table->addCell(z.popis());
        // The quantity is printed to three decimals, followed by the item's unit, and aligned
        // right.
        m_table->addCell(kwutils::czechNumber(z.pocet(), 3) + " " + z.mj(), wxTEXT_ALIGNMENT_RIGHT);
        m_table->addCell(kwutils::czechAmount(z.celkem()) + wxS(" Kč"), wxTEXT_ALIGNMENT_RIGHT);
        // The warehouse name is looked up by id for every row.
        m_table->addCell(model->getSkladNazevById(z.skladid()));
    }
    // The description column is fixed at 60 wide before the cell sizes are recomputed.
    m_table->setColumnWidth(2, 60);
    m_table->refreshCellsSize();
}
