/*
 * Builds the printable table of a saved filing: a page header with the open firm's name, the title
 * and the description, then one three-column row per item of each record, in the order the filing
 * holds them.
 */
#include "gui/taxes/UlozenePrint.h"

#include "model/DbModel.h"

UlozenePrint::UlozenePrint(wxWindow* parent, const wxString& title, const wxString& popis,
                           const kwUlozenaPisemnost& pisemnost)
    : TablePrint(parent, title) {
    setHeaderLeftText(DbModel::instance()->firma().nazev());
    setHeaderCenterText(title);
    setHeaderRightText(popis);
    setHeaderLine(true);
    m_table = std::make_shared<Table>(3);
    m_table->setTableTitle(
        TableTitle(title + ", " + popis, wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(12, true)));
    m_table->addCellToHeader(wxS("Věta"));
    m_table->addCellToHeader(wxS("Údaj"));
    m_table->addCellToHeader(wxS("Hodnota"));
    // A record's name is repeated on each of its rows, and a record without items adds no row.
    // Cell sizes are computed once, after all rows are in.
    for (const kwUlozenaPisemnost::Veta& veta : pisemnost.vety()) {
        for (const auto& [nazev, hodnota] : veta.atributy) {
            m_table->addRow();
            m_table->addCell(veta.nazev);
            m_table->addCell(nazev);
            m_table->addCell(hodnota);
        }
    }
    m_table->refreshCellsSize();
}
