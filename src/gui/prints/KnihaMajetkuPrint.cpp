/*
 * Builds the asset register as an eight-column table with one row per asset from the model. Each
 * row holds the asset's number, name, type, depreciation method, acquisition date, retirement
 * date, acquisition price and residual price.
 */
#include "gui/prints/KnihaMajetkuPrint.h"

#include "gui/prints/kwBookFrame.h"
#include "model/DbModel.h"

KnihaMajetkuPrint::KnihaMajetkuPrint(wxWindow* parent) : TablePrint(parent, wxS("Kniha majetku")) {
    createTable();
}

void KnihaMajetkuPrint::createTable() {
    kwBookFrame::setHeader(*this, wxS("Kniha majetku"));
    m_table = std::make_shared<Table>(8);
    kwBookFrame::addHeaders(*m_table, {"Číslo", "Název", "Typ", "Odpis", "Pořízen", "Vyřazen",
                                       "Pořizovací\ncena", "Zůstatková\ncena"});
    DbModel* model = DbModel::instance();
    const kwMajetekArray assets = model->majetek();
    for (size_t i = 0; i < assets.GetCount(); ++i) {
        const Majetek& m = assets[i];
        m_table->addRow();
        m_table->addCell(m.cislo());
        m_table->addCell(m.nazev());
        m_table->addCell(m.typAsString());
        m_table->addCell(m.odpisAsString());
        m_table->addCell(kwBookFrame::date(m.porizen()));
        // An asset that is not retired shows "---" in place of a retirement date.
        m_table->addCell(m.vyrazen() ? kwBookFrame::date(m.datumvyrazeni()) : wxString("---"));
        m_table->addCell(kwBookFrame::amount(m.cena()), wxTEXT_ALIGNMENT_RIGHT);
        // The residual price is not stored on the asset. It is asked from the model for each row
        // by the asset's id.
        m_table->addCell(kwBookFrame::amount(model->getZustatkovaCenaMajetku(m.id())),
                         wxTEXT_ALIGNMENT_RIGHT);
    }
    // The name and type columns get fixed widths before the cell sizes are recomputed.
    m_table->setColumnWidth(1, 45);
    m_table->setColumnWidth(2, 20);
    m_table->refreshCellsSize();
}
