/*
 * Builds the compensation sheet for one trip in a private vehicle. It prints the trip's times,
 * odometer readings, distance, route and purpose, and the vehicle and driver when their ids
 * resolve. It then prints the rate per km and the fuel price, and finally both compensation
 * amounts in bold. All four money values come in through the constructor and are only printed
 * here.
 */
#include "gui/prints/NahradaPrint.h"

#include "gui/prints/kwCardLayout.h"
#include "kwutils.h"
#include "model/DbModel.h"

NahradaPrint::NahradaPrint(wxWindow* parent, const Jizda& jizda, double nahradaKm,
                           double nahradaPhm, double sazbaKm, double cenaPhm)
    : DocumentPrint(parent, wxS("Jízda")), m_jizda(jizda), m_nahradaKm(nahradaKm),
      m_nahradaPhm(nahradaPhm), m_sazbaKm(sazbaKm), m_cenaPhm(cenaPhm) {
    kwCardLayout::setSheetMargins(*this);
    createDocument();
}

void NahradaPrint::createDocument() {
    m_document = std::make_shared<Document>();
    DbModel* model = DbModel::instance();
    kwCardLayout card(*m_document, *this, m_pageWidth, m_pageHeight);

    card.head(wxS("Náhrada za jízdu soukromým vozidlem"));
    card.text(wxString::Format(wxS("Začátek cesty: %s"), m_jizda.startcas().Format("%x %X")));
    card.text(wxString::Format(wxS("Konec cesty: %s"), m_jizda.endcas().Format("%x %X")));
    card.text(wxString::Format(wxS("Počáteční stav tachometru: %d"), m_jizda.startkm()));
    card.text(wxString::Format(wxS("Konečný stav tachometru: %d"), m_jizda.endkm()));
    // The distance is the end reading minus the start reading, as in the trip book.
    card.text(wxString::Format(wxS("Ujeto km: %d"), m_jizda.endkm() - m_jizda.startkm()));
    card.text(wxString::Format(wxS("Cesta: %s"), m_jizda.cesta()));
    card.text(wxString::Format(wxS("Účel cesty: %s"), m_jizda.ucel()));
    const Vozidlo vozidlo = model->getVozidlo(m_jizda.vozidloid());
    if (vozidlo.isValid()) {
        // The second cell is wider than the page so that name and plate never wrap.
        const wxArrayInt widths = kwInts({20, 500});
        const wxArrayInt left = kwInts({wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_LEFT});
        card.fit(card.row(kwTexts({wxS("Vozidlo: "), vozidlo.jmeno()}), widths, left, false),
                 false);
        // The plate goes on a second row under the vehicle name, with a blank label cell so it
        // lines up with the name.
        card.fit(card.row(kwTexts({" ", vozidlo.rz()}), widths, left, false), false);
    }
    const Ridic ridic = model->getRidic(m_jizda.ridicid());
    if (ridic.isValid()) card.text(wxString::Format(wxS("Řidič: %s"), ridic.jmeno()));
    card.text(wxS("Výše náhrady za km: ") + kwutils::czechAmount(m_sazbaKm) + wxS(" Kč"));
    card.text(wxS("Cena PHM: ") + kwutils::czechAmount(m_cenaPhm) + wxS(" Kč"));
    // The amounts 5 mm under the fuel price, the frame 2 mm under them.
    const TextStyle bold = TextStyle::plain(12, true);
    card.skip(5);
    // Both amounts are printed with no decimals, in a bold 12-point style across the full card
    // width.
    card.fit(TextElement(card.page(),
                         wxS("Náhrada za ujeté km: ") + kwutils::czechNumber(m_nahradaKm, 0) +
                             wxS(" Kč"),
                         card.at(), card.width(), wxTEXT_ALIGNMENT_LEFT, bold),
             false);
    card.fit(TextElement(card.page(),
                         wxS("Náhrada za spotřebované palivo: ") +
                             kwutils::czechNumber(m_nahradaPhm, 0) + wxS(" Kč"),
                         card.at(), card.width(), wxTEXT_ALIGNMENT_LEFT, bold),
             false);
    card.skip(2);
    card.finish();
}
