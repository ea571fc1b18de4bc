/*
 * Supplies the template fill with fixed sample values so that the editor can preview a template:
 * invoice keywords with today's dates, a sample customer, three lines and three VAT rates, and the
 * rates again in crowns at the sample rate. The constructor copies the template's page settings,
 * then fills and lays out a new document from it and keeps it for the printouts. Those printouts
 * draw the document shifted back 5 mm. moveElements stretches anchored lines and rectangles over
 * their section and pins border lines to its top or bottom edge.
 */
#include "gui/template/TemplatePrint.h"

#include "gui/template/TemplateKeywords.h"
#include "gui/template/TemplatePrintout.h"
#include "kwClock.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "print/LineElement.h"
#include "print/RectangleElement.h"

namespace {
// The sample invoice's rate, for the texts and rows that only an invoice in another
// currency prints.
constexpr double SAMPLE_KURZ = 25.0;
} // namespace

TemplatePrint::TemplatePrint(wxWindow* parent, const wxString& title, const Document& source)
    : DocumentPrint(parent, title) {
    m_previewSize = wxSize(1280, 650);
    // Assigns only the kwPageSettings base from the template, so that the printouts newPrintout
    // makes from *this take the template's page settings.
    static_cast<kwPageSettings&>(*this) = source;
    m_document = fill(source);
    // Clears any selection the filled copy carries over from the template.
    m_document->clearElementSelection();
}

DocumentPrintout* TemplatePrint::newPrintout() const {
    return kwNewTemplatePrintout(printTitle(), TemplatePrintout::SHIFT_BACK, m_document, *this);
}

// The text is ignored, so every invoice keyword gets a value, including the exchange rate. The due
// date is today plus the due days set for the current year, e.g. 14 days after the 1st gives the
// 15th.
TemplateFill::Values TemplatePrint::fakturaValues(const wxString&) {
    const wxDateTime today = kwClock::today();
    DbModel* model = DbModel::instance();
    const wxDateTime splatnost = today + wxDateSpan::Days(model->getSplatnost(model->currentRok()));
    // The exchange rate is formatted by czechRate from SAMPLE_KURZ. Texts naming it print because
    // vKorunach is false.
    return {{wxS("{faktura-cislo}"), wxS("FV0001")},
            {wxS("{faktura-celkem}"), wxS("336.00")},
            {wxS("{faktura-vystaveni}"), today.FormatDate()},
            {wxS("{faktura-splatnost}"), splatnost.FormatDate()},
            {wxS("{faktura-duzp}"), today.FormatDate()},
            {wxS("{faktura-uhrada}"), wxS("Bankou")},
            {wxS("{faktura-mena}"), wxS("Kč")},
            {wxS("{faktura-banka}"), wxS("110233500/1313")},
            {wxS("{faktura-vs}"), wxS("16589248")},
            {wxS("{faktura-ss}"), wxS("56665")},
            {wxS("{faktura-ks}"), wxS("0308")},
            {kwKurzKeyword, kwutils::czechRate(SAMPLE_KURZ)}};
}

TemplateFill::Values TemplatePrint::kontaktValues() {
    return {
        {wxS("{kontakt-nazev}"), wxS("RuZe s.r.o")},  {wxS("{kontakt-ulice}"), wxS("Zeluva 13")},
        {wxS("{kontakt-misto}"), wxS("Zeluv")},       {wxS("{kontakt-psc}"), wxS("123 13")},
        {wxS("{kontakt-zeme}"), wxS("Planeta Mars")}, {wxS("{kontakt-ic}"), wxS("1231345")},
        {wxS("{kontakt-dic}"), wxS("CZ1231345")}};
}

std::vector<TemplateFill::Line> TemplatePrint::lines() {
    // The firm's payer flag decides the unit price: a VAT payer's sample lines cost 100 without
    // VAT, and a non-payer's carry the full price, e.g. 121 for the 21 % line.
    const bool platce = DbModel::instance()->isFirmaPlatce();
    auto line = [&](const wxString& popis, double cenaNeplatce, double dph, double celkem,
                    int sazba) {
        const double cena = platce ? 100.0 : cenaNeplatce;
        return Line{
            FaPolozka(-1, popis, wxS("ks"), 1, cena, 1, dph, celkem, true, -1, -1, -1, false),
            sazba, kwClock::today()};
    };
    // There is one line for each sample rate of 21, 15 and 0 %, each of one piece. Their totals
    // 121, 115 and 100 match the base of 100 plus the VAT that rates returns.
    return {line(wxS("Položka č.1"), 121, 21, 121, 21), line(wxS("Položka č.2"), 115, 15, 115, 15),
            line(wxS("Položka č.3"), 100, 0, 100, 0)};
}

std::vector<TemplateFill::Rate> TemplatePrint::rates() {
    return {{21, 100, 21}, {15, 100, 15}, {0, 100, 0}};
}

// These are the same rates with base and VAT multiplied by SAMPLE_KURZ, so the 21 % rate's 100 and
// 21 become 2500 and 525.
std::vector<TemplateFill::Rate> TemplatePrint::ratesKc() {
    std::vector<Rate> result = rates();
    for (Rate& rate : result) {
        rate.zaklad *= SAMPLE_KURZ;
        rate.dph *= SAMPLE_KURZ;
    }
    return result;
}

// The sample fits a line or rectangle tied to its section exactly to the section.
void TemplatePrint::moveElements(const kwElementsArray& elements, int offset, int height) {
    for (const auto& element : elements) {
        // An anchored line becomes a vertical from the section's top to its bottom and keeps its
        // x. A border line is laid horizontally on one edge. Any other line is only shifted.
        if (element->elementType() == ELEMENT_LINE) {
            auto* line = static_cast<LineElement*>(element.get());
            if (line->anchor()) {
                line->setStart(wxPoint(line->start().x, offset));
                line->setEnd(wxPoint(line->end().x, offset + height));
            } else if (line->borderTop() || line->borderBottom()) {
                // With offset 40 and height 25, a top border lies at y 40 and a bottom border at y
                // 65.
                const int y = line->borderTop() ? offset : offset + height;
                line->setStart(wxPoint(line->start().x, y));
                line->setEnd(wxPoint(line->end().x, y));
            } else {
                kwShiftElement(line, offset);
            }
        } else if (element->elementType() == ELEMENT_RECTANGLE &&
                   static_cast<RectangleElement*>(element.get())->anchor()) {
            // An anchored rectangle takes the section's top and full height and keeps its x and
            // width.
            auto* rect = static_cast<RectangleElement*>(element.get());
            rect->setStart(wxPoint(rect->start().x, offset));
            rect->setSize(wxSize(rect->size().x, height));
        } else {
            // Other elements keep their section-relative y and only move down by the section's
            // offset.
            kwShiftElement(element.get(), offset);
        }
    }
}
