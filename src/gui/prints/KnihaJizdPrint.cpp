/*
 * Builds the trip book as a series of tables, one for each vehicle that has trips. Each table is
 * titled with the vehicle's name and plate and lists that vehicle's trips with start and end,
 * route, purpose, both odometer readings, distance and driver. Each finished table is pushed onto
 * m_tables.
 */
#include "gui/prints/KnihaJizdPrint.h"

#include "gui/prints/kwBookFrame.h"
#include "model/DbModel.h"

KnihaJizdPrint::KnihaJizdPrint(wxWindow* parent) : MultiTablePrint(parent, wxS("Kniha jízd")) {
    createTable();
}

void KnihaJizdPrint::createTable() {
    kwBookFrame::setHeader(*this, wxS("Kniha jízd"));
    DbModel* model = DbModel::instance();
    const kwVozidloArray vozidla = model->vozidla();
    for (size_t i = 0; i < vozidla.GetCount(); ++i) {
        const Vozidlo& v = vozidla[i];
        const kwJizdaArray jizdy = model->jizdyByVozidlo(v.id());
        // A vehicle with no trips gets no table at all, so no empty titled table appears.
        if (jizdy.IsEmpty()) continue;
        // The eight columns match the eight headers added below.
        Table table(8);
        table.setTableTitle(
            TableTitle(v.jmeno() + " " + v.rz(), wxTEXT_ALIGNMENT_CENTRE, TextStyle::plain(12)));
        kwBookFrame::addHeaders(table, {"Začátek jízdy", "Konec jízdy", "Cesta", "Účel",
                                        "Počáteční stav tachometru", "Konečný stav tachometru",
                                        "km", "Řidič"});
        for (size_t j = 0; j < jizdy.GetCount(); ++j) {
            const Jizda& t = jizdy[j];
            table.addRow();
            table.addCell(t.startcas().Format("%x %X"));
            table.addCell(t.endcas().Format("%x %X"));
            table.addCell(t.cesta());
            table.addCell(t.ucel());
            table.addCell(wxString::Format("%d", t.startkm()), wxTEXT_ALIGNMENT_RIGHT);
            table.addCell(wxString::Format("%d", t.endkm()), wxTEXT_ALIGNMENT_RIGHT);
            // The distance is end minus start, so readings of 11980 and 12030 print as 50.
            table.addCell(wxString::Format("%d", t.endkm() - t.startkm()), wxTEXT_ALIGNMENT_RIGHT);
            // The driver's name is looked up by id for every trip.
            table.addCell(model->jmenoRidic(t.ridicid()));
        }
        // The odometer headers are long single lines: sized to them, the table would
        // run past the page's right edge, so they wrap in columns of a fixed width.
        table.setColumnWidth(4, 25);
        table.setColumnWidth(5, 25);
        // Cell sizes are recomputed after the fixed widths are set, so the wrapped headers are
        // measured at width 25.
        table.refreshCellsSize();
        m_tables->push_back(table);
    }
}
