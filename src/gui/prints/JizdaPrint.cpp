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

    card.head(wxString::Format(wxS("Jízda %s"), m_jizda.datum()));
    card.add(
        card.body(wxString::Format(wxS("Začátek cesty: %s"), m_jizda.startcas().Format("%x %X"))));
    card.add(card.body(wxString::Format(wxS("Konec cesty: %s"), m_jizda.endcas().Format("%x %X"))));
    card.add(card.body(wxString::Format(wxS("Počáteční stav tachometru: %d"), m_jizda.startkm())));
    card.add(card.body(wxString::Format(wxS("Konečný stav tachometru: %d"), m_jizda.endkm())));
    card.add(card.body(wxString::Format(wxS("Cesta: %s"), m_jizda.cesta())));
    card.add(card.body(wxString::Format(wxS("Účel cesty: %s"), m_jizda.ucel())));
    const Vozidlo vozidlo = model->getVozidlo(m_jizda.vozidloid());
    if (vozidlo.isValid())
        card.add(card.body(wxString::Format(wxS("Vozidlo: %s %s"), vozidlo.jmeno(), vozidlo.rz())));
    const Ridic ridic = model->getRidic(m_jizda.ridicid());
    if (ridic.isValid()) card.add(card.body(wxString::Format(wxS("Řidič: %s"), ridic.jmeno())));
    card.finish();
}
