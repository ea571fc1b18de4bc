/*
 * Prints an invoice through an XML template. The constructor reads the template and fills it by
 * the TemplateFill hooks overridden here; these supply invoice, customer, line and VAT-rate
 * values, drop texts and images that do not apply, and move elements by their section's offset and
 * height. Preview, Print and CreatePDF first check m_ready and, when the read failed, only report
 * it. newPrintout hands the filled document to a template printout.
 */
#include "gui/prints/FakturaXmlPrint.h"

#include "gui/template/TemplateKeywords.h"
#include "gui/template/TemplatePrintout.h"
#include "gui/kwDialogs.h"
#include "gui/prints/kwQrPlatba.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwCastka.h"
#include "model/kwDokladPolozky.h"
#include "model/kwKontrolaHlavicky.h"
#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/RectangleElement.h"

FakturaXmlPrint::FakturaXmlPrint(wxWindow* parent, const Faktura& faktura, const wxString& path)
    : DocumentPrint(parent, wxS("Faktura")), m_faktura(faktura), m_path(path) {
    // The template is read into a local document, and only the filled result is kept.
    Document source;
    m_ready = source.readFromXml(path);
    // On failure an empty document is kept so that m_document is never null, and m_ready stays
    // false for the outputs to check.
    if (!m_ready) {
        wxLogDebug(wxS("Šablonu faktury %s nelze načíst"), path);
        m_document = std::make_shared<Document>();
        return;
    }
    m_document = fill(source);
}

void FakturaXmlPrint::reportUnreadable() const {
    // A non-empty text from tooLarge replaces the general message, so an oversized file is
    // reported as such.
    const wxString tooLarge = Document::tooLarge(m_path);
    kwDialogs::error(
        m_parent, tooLarge.empty()
                      ? wxString::Format(
                            wxS("Šablonu faktury „%s“ nelze načíst, faktura se netiskne."), m_path)
                      : tooLarge + wxS(" Faktura se netiskne."));
}

void FakturaXmlPrint::Preview(bool withPrint) {
    if (!m_ready) return reportUnreadable();
    DocumentPrint::Preview(withPrint);
}

void FakturaXmlPrint::Print() {
    if (!m_ready) return reportUnreadable();
    DocumentPrint::Print();
}

wxString FakturaXmlPrint::CreatePDF(const wxString& name, const wxString& title, bool askPath) {
    if (!m_ready) {
        reportUnreadable();
        // An empty path tells the caller that no PDF was made.
        return wxString();
    }
    return DocumentPrint::CreatePDF(name, title, askPath);
}

DocumentPrintout* FakturaXmlPrint::newPrintout() const {
    return kwNewTemplatePrintout(printTitle(), TemplatePrintout::SHIFT_INSET, m_document, *this);
}

TemplateFill::Values FakturaXmlPrint::fakturaValues(const wxString& text) {
    DbModel* model = DbModel::instance();
    const FaUhrada uhrada = model->getFaUhrada(m_faktura.uhradaid());
    // The bank connection is looked up only when the text uses its keyword. An empty result
    // becomes a single space, as a missing payment method does below.
    wxString banka = text.Contains(wxS("{faktura-banka}")) ? bankovniSpojeni() : wxString();
    if (banka.empty()) banka = " ";
    return {{wxS("{faktura-cislo}"), m_faktura.cislo()},
            {wxS("{faktura-celkem}"), kwutils::czechAmount(model->kUhrade(m_faktura))},
            {wxS("{faktura-vystaveni}"), m_faktura.vystaveni().FormatDate()},
            {wxS("{faktura-splatnost}"), m_faktura.splatnost().FormatDate()},
            {wxS("{faktura-duzp}"), m_faktura.duzp().FormatDate()},
            {wxS("{faktura-uhrada}"), uhrada.isValid() ? uhrada.uhrada() : wxString(" ")},
            {wxS("{faktura-mena}"), model->zkratkaMena(m_faktura.menaid())},
            {wxS("{faktura-banka}"), banka},
            {wxS("{faktura-vs}"), m_faktura.vs()},
            {wxS("{faktura-ks}"), m_faktura.ks()},
            {wxS("{faktura-ss}"), m_faktura.ss()},
            {kwKurzKeyword, kwutils::czechRate(m_faktura.kurz())}};
}

TemplateFill::Values FakturaXmlPrint::kontaktValues() {
    DbModel* model = DbModel::instance();
    const Kontakt kontakt = model->getKontakt(m_faktura.protistranaid());
    const bool hasKontakt = kontakt.isValid();
    // Without a contact the address is asked for id -1, and each missing contact or address value
    // becomes a single space.
    const Adresa adresa = model->getAdresa(hasKontakt ? kontakt.adresaid() : -1);
    const bool hasAdresa = adresa.isValid();
    auto value = [](bool ok, const wxString& text) { return ok ? text : wxString(" "); };
    // The street line joins street and house number with one space, so Dlouhá and 12 give Dlouhá
    // 12.
    return {{wxS("{kontakt-nazev}"), value(hasKontakt, kontakt.jmeno())},
            {wxS("{kontakt-ulice}"),
             value(hasAdresa, wxString::Format("%s %s", adresa.ulice(), adresa.cp()))},
            {wxS("{kontakt-misto}"), value(hasAdresa, adresa.misto())},
            {wxS("{kontakt-psc}"), value(hasAdresa, adresa.psc())},
            {wxS("{kontakt-zeme}"), value(hasAdresa, adresa.zeme())},
            {wxS("{kontakt-ic}"), value(hasKontakt, kontakt.ic())},
            {wxS("{kontakt-dic}"), value(hasKontakt, kontakt.dic())}};
}

std::vector<TemplateFill::Line> FakturaXmlPrint::lines() {
    DbModel* model = DbModel::instance();
    std::vector<Line> result;
    const kwFaPolozkaArray polozky = model->fapolozkyByFakturaId(m_faktura.id());
    const wxDateTime datumDph = DbModel::datumDph(m_faktura);
    for (size_t i = 0; i < polozky.GetCount(); ++i) {
        const FaPolozka& polozka = polozky[i];
        // A line whose rate id the model does not know gets a rate of 0.
        const int sazba = model->hasDphSazba(polozka.sazbaid())
                              ? model->getDphSazba(polozka.sazbaid()).sazba()
                              : 0;
        result.push_back({polozka, sazba, datumDph});
    }
    return result;
}

namespace {

// The rates of a summary that have a base.
std::vector<TemplateFill::Rate> zakladni(const kwFaDphSazbaArray& souhrn) {
    std::vector<TemplateFill::Rate> result;
    for (size_t i = 0; i < souhrn.GetCount(); ++i) {
        const FaDphSazba& rate = souhrn[i];
        // A summary with a base of 1000 at 21 and a base of 0 at 12 keeps only the row at 21.
        if (kwCastka::isNula(rate.zaklad())) continue;
        result.push_back({rate.sazba(), rate.zaklad(), rate.dph()});
    }
    return result;
}

} // namespace

std::vector<TemplateFill::Rate> FakturaXmlPrint::rates() {
    return zakladni(DbModel::instance()->dphFakturaSouhrn(m_faktura.id(), false));
}

std::vector<TemplateFill::Rate> FakturaXmlPrint::ratesKc() {
    DbModel* model = DbModel::instance();
    // These rates come from dphSouhrnKc, which is given every VAT rate, the invoice's items and
    // its exchange rate, whereas rates uses the model's summary in the invoice's currency.
    return zakladni(kwDokladPolozky::dphSouhrnKc(
        model->dphsazby(), model->fapolozkyByFakturaId(m_faktura.id()), m_faktura.kurz()));
}

bool FakturaXmlPrint::vKorunach() { return m_faktura.menaid() == kwKontrolaHlavicky::MENA_CZK; }

wxString FakturaXmlPrint::bankovniSpojeni() {
    DbModel* model = DbModel::instance();
    const FaUhrada uhrada = model->getFaUhrada(m_faktura.uhradaid());
    // A payment method that is not found, or a cash payment, gives an empty text, which leavesOut
    // then uses to drop the bank text.
    if (!uhrada.isValid() || uhrada.pokladnou()) return wxString();
    return model->getBanka(m_faktura.bankaid()).spojeni();
}

bool FakturaXmlPrint::leavesOut(const wxString& text) {
    // Only texts with the bank keyword can be left out, and only when there is no account to show.
    return text.Contains(wxS("{faktura-banka}")) && bankovniSpojeni().empty();
}

bool FakturaXmlPrint::fillImage(ImageElement& image) {
    // Images other than the QR placeholder stay as they are.
    if (image.path() != kwQrKeyword) return true;
    // False when the invoice gets no QR payment.
    if (!isFakturaForQrPlatba()) return false;
    ImageElement qr(image.page(), qrtext(), image.pos());
    // The new image takes the placeholder's page, position and section, so it still moves with
    // that section.
    qr.setSection(image.section());
    image = qr;
    return true;
}

bool FakturaXmlPrint::isFakturaForQrPlatba() {
    return kwQrPlatba::patriNaDoklad(m_faktura.uhradaid(), m_faktura.vydana(),
                                     DbModel::instance()->getBanka(m_faktura.bankaid()));
}

// The same payment text as the built-in invoice's QR code.
wxString FakturaXmlPrint::qrtext() {
    return kwQrPlatba::text(m_faktura, DbModel::instance()->getBanka(m_faktura.bankaid()));
}

// Paper keeps a line or rectangle tied to its section on the section's edges.
void FakturaXmlPrint::moveElements(const kwElementsArray& elements, int offset, int height) {
    for (const auto& element : elements) {
        if (element->elementType() == ELEMENT_LINE) {
            auto* line = static_cast<LineElement*>(element.get());
            // An anchored line moves its start by the offset and its end by offset plus height, so
            // it stretches with the section. A line from (10,0) to (10,5) with offset 40 and
            // height 20 then runs from (10,40) to (10,65).
            if (line->anchor()) {
                line->setStart(line->start() + wxPoint(0, offset));
                line->setEnd(line->end() + wxPoint(0, offset + height));
            } else if (line->borderTop()) {
                // A top border is set to the offset itself, not moved by it.
                line->setStart(wxPoint(line->start().x, offset));
                line->setEnd(wxPoint(line->end().x, offset));
            } else if (line->borderBottom()) {
                // A bottom border moves by offset plus height, to the section's lower edge.
                line->setStart(line->start() + wxPoint(0, offset + height));
                line->setEnd(line->end() + wxPoint(0, offset + height));
            } else {
                kwShiftElement(line, offset);
            }
        } else if (element->elementType() == ELEMENT_RECTANGLE &&
                   static_cast<RectangleElement*>(element.get())->anchor()) {
            auto* rect = static_cast<RectangleElement*>(element.get());
            // An anchored rectangle moves by the offset and grows by the height.
            rect->setStart(rect->start() + wxPoint(0, offset));
            rect->setSize(rect->size() + wxSize(0, height));
        } else {
            // Every other element is only shifted by the offset.
            kwShiftElement(element.get(), offset);
        }
    }
}
