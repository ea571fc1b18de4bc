/*
 * Builds the book of stocktakings as a six-column table with one row per stocktaking. Each row
 * holds the stocktaking's date, number, description and author, and the sums of the book and
 * counted quantities over all its lines. With no lines, both sums stay 0.
 */
#include "gui/prints/KnihaInventurPrint.h"

#include "gui/prints/kwBookFrame.h"
#include "kwutils.h"
#include "model/DbModel.h"

KnihaInventurPrint::KnihaInventurPrint(wxWindow* parent)
    : TablePrint(parent, wxS("Kniha inventur")) {
    createTable();
}

void KnihaInventurPrint::createTable() {
    kwBookFrame::setHeader(*this, wxS("Kniha inventur"));
    m_table = std::make_shared<Table>(6);
    kwBookFrame::addHeaders(
        *m_table, {"Datum", "Číslo", "Popis", "Provedl", "Evidovaný stav", "Zjištěný stav"});
    DbModel* model = DbModel::instance();
    const kwInventuraArray inventury = model->inventury();
    for (size_t i = 0; i < inventury.GetCount(); ++i) {
        const Inventura& iv = inventury[i];
        m_table->addRow();
        m_table->addCell(iv.datum().Format("%d.%m.%Y %H:%M:%S"));
        m_table->addCell(iv.cislo());
        m_table->addCell(iv.popis());
        m_table->addCell(iv.provedl());
        // Quantities of all units added as plain numbers, as the book shows them.
        double evidovano = 0, zjisteno = 0;
        // Lines are fetched one stocktaking at a time, so the model is asked once per row.
        const kwIvPolozkaArray lines = model->ivpolozkyByInventuraId(iv.id());
        for (size_t j = 0; j < lines.GetCount(); ++j) {
            evidovano += lines[j].evidovano();
            zjisteno += lines[j].zjisteno();
        }
        m_table->addCell(kwutils::czechNumber(evidovano, 3), wxTEXT_ALIGNMENT_RIGHT);
        m_table->addCell(kwutils::czechNumber(zjisteno, 3), wxTEXT_ALIGNMENT_RIGHT);
    }
    // The description and author columns get fixed widths. The sizes are then recomputed only
    // after every row and width is in place.
    m_table->setColumnWidth(2, 45);
    m_table->setColumnWidth(3, 45);
    // The date and number columns are marked as the table's key columns.
    m_table->setKeyColumns({0, 1});
    m_table->refreshCellsSize();
}
