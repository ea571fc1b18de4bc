/*
 * Builds the printable card of one asset: its number, name, description, type and depreciation
 * method, acquisition date and price. A retired asset then shows its retirement date. An asset
 * still in use shows its residual price and, when it is depreciated, one row per year with that
 * year's depreciation amount.
 */
#include "gui/prints/KartaMajetkuPrint.h"

#include "gui/prints/kwBookFrame.h"
#include "gui/prints/kwCardLayout.h"
#include "kwutils.h"
#include "model/DbModel.h"

KartaMajetkuPrint::KartaMajetkuPrint(wxWindow* parent, const Majetek& majetek)
    : DocumentPrint(parent, wxS("Karta majetku")), m_majetek(majetek) {
    // No sheet margins are set here, unlike the other cards, so the margins stay as DocumentPrint
    // leaves them.
    createDocument();
}

void KartaMajetkuPrint::createDocument() {
    m_document = std::make_shared<Document>();
    DbModel* model = DbModel::instance();
    kwCardLayout card(*m_document, *this, m_pageWidth, m_pageHeight);
    const int w = card.width();
    const int odpis = m_majetek.odpis();
    // Only the depreciation values 1 and 2 bring in the depreciation-group line and the yearly
    // rows. Any other value prints neither.
    const bool odpisuje = odpis == 1 || odpis == 2;

    card.head(wxString::Format(wxS("Karta majetku č.%s"), m_majetek.cislo()));
    card.text(wxString::Format(wxS("Název: %s"), m_majetek.nazev()));
    card.fit(card.row(kwTexts({wxS("Popis:"), m_majetek.popis()}), kwInts({15, w - 15}),
                      kwInts({wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_LEFT}), false),
             true);
    card.fit(card.body(wxString::Format(wxS("Typ: %s"), m_majetek.typAsString())), true);
    card.fit(card.body(wxString::Format(wxS("Odpis: %s"), m_majetek.odpisAsString())), true);
    if (odpisuje) {
        const int skupina = m_majetek.skupinaid();
        // When the group id is unknown, the line holds a single space, so the card still keeps a
        // line in that place.
        const wxString text = model->hasOdpiskupina(skupina)
                                  ? wxString::Format(wxS("Odpisová skupina: %s"),
                                                     model->getOdpiskupina(skupina).popis())
                                  : wxString(" ");
        card.fit(card.body(text), true);
    }
    card.fit(
        card.body(wxString::Format(wxS("Pořízen: %s"), kwBookFrame::date(m_majetek.porizen()))),
        true);
    card.fit(card.body(wxS("Pořízovací cena: ") + kwutils::czechAmount(m_majetek.cena())), true);
    // A retired asset gets only its retirement date. The residual price and the depreciation rows
    // are printed only for assets still in use.
    if (m_majetek.vyrazen()) {
        card.fit(card.body(wxString::Format(wxS("Vyřazen: %s"),
                                            kwBookFrame::date(m_majetek.datumvyrazeni()))),
                 true);
    } else {
        card.fit(card.body(wxS("Zůstatková cena: ") +
                           kwutils::czechAmount(model->getZustatkovaCenaMajetku(m_majetek.id()))),
                 true);
        if (odpisuje) {
            card.rule(false);
            card.fit(card.body(wxS("Odpisy:")), true);
            // This is the page middle, rounded up: 210 gives 105 and 211 gives 106. The year cell
            // runs from the card's left edge to the middle, and the amount cell runs from the
            // middle to the right margin.
            const int centre = (m_pageWidth + 1) / 2;
            const kwOdpisArray odpisy = model->odpisyMajetku(m_majetek.id(), -1);
            for (size_t i = 0; i < odpisy.GetCount(); ++i)
                card.fit(card.row(kwTexts({wxString::Format("%d", odpisy[i].rok()),
                                           kwutils::czechNumber(odpisy[i].odpis(), 0)}),
                                  kwInts({centre - card.left(), centre - m_marginRight}),
                                  kwInts({wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_RIGHT}), true),
                         true);
        }
    }
    card.finish();
}
