/*
 * Builds the printable card of one stock item. The head covers the item's number, name,
 * description, quantity with its unit, value, warehouse and pricing method. A table follows with
 * one row per stock movement: date, document number, invoice or stocktaking number, a description
 * of the kind of movement, the signed quantity and, for receipts, the unit price.
 */
#include "gui/prints/KartaZasobyPrint.h"

#include "gui/prints/kwCardLayout.h"
#include "kwutils.h"
#include "model/DbModel.h"

KartaZasobyPrint::KartaZasobyPrint(wxWindow* parent, const Zasoba& zasoba)
    : DocumentPrint(parent, wxS("Karta zásoby")), m_zasoba(zasoba) {
    kwCardLayout::setSheetMargins(*this);
    createDocument();
}

void KartaZasobyPrint::createDocument() {
    m_document = std::make_shared<Document>();
    DbModel* model = DbModel::instance();
    kwCardLayout card(*m_document, *this, m_pageWidth, m_pageHeight);
    const int w = card.width();

    card.head(wxString::Format(wxS("Karta zásoby č.%s"), m_zasoba.cislo()));
    card.text(wxString::Format(wxS("Název: %s"), m_zasoba.nazev()));
    card.fit(card.row(kwTexts({wxS("Popis:"), m_zasoba.popis()}), kwInts({15, w - 15}),
                      kwInts({wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_LEFT}), false),
             false);
    card.text(wxS("Zásoba: ") + kwutils::czechNumber(m_zasoba.pocet(), 3) + " " + m_zasoba.mj());
    card.text(wxS("Hodnota zásoby: ") + kwutils::czechAmount(m_zasoba.celkem()) + wxS(" Kč"));
    card.text(wxString::Format(wxS("Sklad: %s"), model->getSkladNazevById(m_zasoba.skladid())));
    // A pricing value of 0 prints as FIFO, and any other value prints as weighted average.
    card.text(m_zasoba.ocenovani() == 0 ? wxS("Oceňování: FIFO")
                                        : wxS("Oceňování: Vážený aritmetický průměr"));
    card.rule(false);

    // The six widths add up to the card width: 30 + 20 + 25 + (w - 135) + 30 + 30 = w.
    const wxArrayInt widths = kwInts({30, 20, 25, w - 135, 30, 30});
    const wxArrayInt alignments =
        kwInts({wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_LEFT,
                wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_RIGHT, wxTEXT_ALIGNMENT_RIGHT});
    TableRowElement head =
        card.row(kwTexts({"Datum", wxS("Číslo\ndokladu"), wxS("Číslo\nfaktury/\ninventury"),
                          "Popis", wxString::Format("Pohyb (%s)", m_zasoba.mj()),
                          wxString::Format("Cena za %s", m_zasoba.mj())}),
                 widths, alignments, true);
    head.setStyle(TextStyle(TextStyle::printFont(12).Italic(), *wxBLACK, *wxWHITE));
    card.fit(head, true);

    const kwPohybzasobArray pohyby = model->pohybyzasobByZasobaId(m_zasoba.id());
    for (size_t i = 0; i < pohyby.GetCount(); ++i) {
        const Pohybzasob& p = pohyby[i];
        // A stocktaking movement refers to its stocktaking's number, and every other movement
        // refers to its invoice's number.
        const wxString doklad = p.inventura() ? model->getInventuraCisloById(p.inventuraid())
                                              : model->getFakturaCisloById(p.fakturaid());
        // The checks run in this order, so an opening balance keeps that label even if it is also
        // flagged as a stocktaking or a receipt. A movement that matches none of the flags counts
        // as an issue from the warehouse.
        const wxString popis = p.pocatek()     ? wxS("Počáteční stav")
                               : p.inventura() ? wxS("Zaevidování inventurního stavu")
                               : p.prijemka()  ? wxS("Příjem na sklad")
                                               : wxS("Výdej ze skladu");
        // Receipts get a "+" and everything else a "-". Only receipts show a unit price, and other
        // rows leave that cell empty.
        card.fit(card.row(kwTexts({p.datum().Format("%d.%m.%Y %H:%M:%S"), p.cislo(), doklad, popis,
                                   (p.prijemka() ? "+" : "-") + kwutils::czechNumber(p.pocet(), 3),
                                   p.prijemka() ? kwutils::czechAmount(p.cenamj()) : wxString()}),
                          widths, alignments, true),
                 true);
    }
    card.finish();
}
