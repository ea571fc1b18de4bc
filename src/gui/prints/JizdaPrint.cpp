/*
 * Builds the printable sheet of one trip as a head with the trip's date, then one text line each
 * for its start and end times, odometer readings, route and purpose. It adds a vehicle line and a
 * driver line only when the model resolves their ids.
 */
#include "gui/prints/JizdaPrint.h"

#include "gui/prints/kwCardLayout.h"
#include "model/DbModel.h"

JizdaPrint::JizdaPrint(wxWindow* parent, const Jizda& jizda)
    : DocumentPrint(parent, wxS("Jízda")), m_jizda(jizda) {
    kwCardLayout::setSheetMargins(*this);
    createDocument();
}

void JizdaPrint::createDocument() {
    m_document = std::make_shared<Document>();
    DbModel* model = DbModel::instance();
    kwCardLayout card(*m_document, *this, m_pageWidth, m_pageHeight);

    // The date is put in with %s, as the record returns it, and is not reformatted here.
    card.head(wxString::Format(wxS("Jízda %s"), m_jizda.datum()));
    card.text(wxString::Format(wxS("Začátek cesty: %s"), m_jizda.startcas().Format("%x %X")));
    card.text(wxString::Format(wxS("Konec cesty: %s"), m_jizda.endcas().Format("%x %X")));
    // Odometer readings are printed as whole numbers.
    card.text(wxString::Format(wxS("Počáteční stav tachometru: %d"), m_jizda.startkm()));
    card.text(wxString::Format(wxS("Konečný stav tachometru: %d"), m_jizda.endkm()));
    card.text(wxString::Format(wxS("Cesta: %s"), m_jizda.cesta()));
    card.text(wxString::Format(wxS("Účel cesty: %s"), m_jizda.ucel()));
    const Vozidlo vozidlo = model->getVozidlo(m_jizda.vozidloid());
    // If the vehicle or driver id does not resolve, its line is left out and the card has no gap
    // for it.
    if (vozidlo.isValid())
        card.text(wxString::Format(wxS("Vozidlo: %s %s"), vozidlo.jmeno(), vozidlo.rz()));
    const Ridic ridic = model->getRidic(m_jizda.ridicid());
    if (ridic.isValid()) card.text(wxString::Format(wxS("Řidič: %s"), ridic.jmeno()));
    card.finish();
}
