/*
 * Builds the printable sheet of one stocktaking. The head gives its number, description, author
 * and date, and a table follows with one row for each line of the stocktaking: the stock item's
 * number and name and the book and counted quantities. Every call to createDocument starts a fresh
 * Document, so a second call replaces the earlier content and does not add to it.
 */
#include "gui/prints/InventuraPrint.h"

#include "gui/prints/kwCardLayout.h"
#include "kwutils.h"
#include "model/DbModel.h"

InventuraPrint::InventuraPrint(wxWindow* parent, const Inventura& inventura)
    : DocumentPrint(parent, wxS("Inventura")), m_inventura(inventura) {
    // The sheet margins are set before createDocument runs, so the layout is built with them in
    // place.
    kwCardLayout::setSheetMargins(*this);
    createDocument();
}

void InventuraPrint::createDocument() {
    m_document = std::make_shared<Document>();
    DbModel* model = DbModel::instance();
    kwCardLayout card(*m_document, *this, m_pageWidth, m_pageHeight);
    const int w = card.width();
    const wxArrayInt twoLeft = kwInts({wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_LEFT});

    card.head(wxString::Format(wxS("Inventura č.%s"), m_inventura.cislo()));
    // The label cell is 15 wide and the value takes the rest of the card width w.
    card.fit(card.row(kwTexts({wxS("Popis:"), m_inventura.popis()}), kwInts({15, w - 15}), twoLeft,
                      false),
             false);
    card.fit(card.row(kwTexts({wxS("Provedl:"), m_inventura.provedl()}), kwInts({20, w - 20}),
                      twoLeft, false),
             false);
    card.text(wxString::Format(wxS("Datum: %s"), m_inventura.datum().Format("%d.%m.%Y %H:%M:%S")));
    card.rule(false);

    // The four widths add up to the card width: 30 + (w - 150) + 60 + 60 = w.
    const wxArrayInt widths = kwInts({30, w - 150, 60, 60});
    const wxArrayInt alignments = kwInts({wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_LEFT,
                                          wxTEXT_ALIGNMENT_RIGHT, wxTEXT_ALIGNMENT_RIGHT});
    TableRowElement head = card.row(
        kwTexts({wxS("Číslo"), wxS("Zásoba"), wxS("Evidovaný stav"), wxS("Zjištěný stav")}), widths,
        alignments, true);
    head.setStyle(TextStyle(TextStyle::printFont(12).Italic(), *wxBLACK, *wxWHITE));
    card.fit(head, true);

    const kwIvPolozkaArray lines = model->ivpolozkyByInventuraId(m_inventura.id());
    for (size_t i = 0; i < lines.GetCount(); ++i) {
        const IvPolozka& line = lines[i];
        // A line whose stock item no longer resolves still prints, with empty number and name
        // cells and only its two quantities.
        const Zasoba zasoba = model->getZasoba(line.zasobaid());
        card.fit(card.row(kwTexts({zasoba.isValid() ? zasoba.cislo() : wxString(),
                                   zasoba.isValid() ? zasoba.nazev() : wxString(),
                                   kwutils::czechNumber(line.evidovano(), 3),
                                   kwutils::czechNumber(line.zjisteno(), 3)}),
                          widths, alignments, true),
                 true);
    }
    card.finish();
}
