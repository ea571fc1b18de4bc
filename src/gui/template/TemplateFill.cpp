#include "gui/template/TemplateFill.h"

#include "gui/template/TemplateKeywords.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwModelUtils.h"
#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/RectangleElement.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"

namespace {

wxString replaceAll(wxString text, const TemplateFill::Values& values) {
    for (const auto& [tag, value] : values)
        if (text.Contains(tag)) text.Replace(tag, value);
    return text;
}

wxString orBlank(bool valid, const wxString& value) { return valid ? value : wxString(" "); }

} // namespace

wxString TemplateFill::parseLine(wxString text) {
    if (isRightFakturaTag(text)) text = parseFakturaLine(text);
    if (isRightFirmaTag(text)) text = parseFirmaLine(text);
    if (isRightKontaktTag(text)) text = parseKontaktLine(text);
    return text;
}

wxString TemplateFill::parseFakturaLine(wxString text) {
    return replaceAll(text, fakturaValues(text));
}

wxString TemplateFill::parseKontaktLine(wxString text) { return replaceAll(text, kontaktValues()); }

wxString TemplateFill::parseFirmaLine(wxString text) {
    DbModel* model = DbModel::instance();
    const Firma firma = model->firma();
    const Adresa adresa = model->getAdresa(firma.adresaid());
    const bool ok = adresa.isValid();
    return replaceAll(text, {{wxS("{firma-nazev}"), firma.nazev()},
                             {wxS("{firma-ulice}"),
                              orBlank(ok, wxString::Format("%s %s", adresa.ulice(), adresa.cp()))},
                             {wxS("{firma-misto}"), orBlank(ok, adresa.misto())},
                             {wxS("{firma-psc}"), orBlank(ok, adresa.psc())},
                             {wxS("{firma-zeme}"), orBlank(ok, adresa.zeme())},
                             {wxS("{firma-registrace}"), firma.registrace()},
                             {wxS("{firma-ic}"), firma.ic()},
                             {wxS("{firma-dic}"), firma.dic()},
                             {wxS("{firma-telefon}"), firma.telefon()},
                             {wxS("{firma-email}"), firma.email()},
                             {wxS("{firma-www}"), firma.www()}});
}

wxString TemplateFill::parsePolozkaLine(wxString text, const FaPolozka& polozka, int sazba,
                                        const wxDateTime& datumDph) {
    return replaceAll(text, {{wxS("{polozka-popis}"), polozka.popis()},
                             {wxS("{polozka-pocet}"), kwutils::czechNumber(polozka.pocet(), 3)},
                             {wxS("{polozka-mj}"), polozka.mj()},
                             {wxS("{polozka-cenamj}"), kwutils::czechAmount(kwModelUtils::cenamj(
                                                           polozka.cenamj(), polozka.bezdph(),
                                                           polozka.sazbaid(), datumDph))},
                             {wxS("{polozka-sazba}"), wxString::Format("%d", sazba)},
                             {wxS("{polozka-dph}"), kwutils::czechAmount(polozka.dph())},
                             {wxS("{polozka-celkem}"), kwutils::czechAmount(polozka.celkem())}});
}

wxString TemplateFill::parseSazbaLine(wxString text, int sazba, double zaklad, double dph) {
    text.Replace(wxS("{dph-zaklad}"), kwutils::czechAmount(zaklad));
    text.Replace(wxS("{dph-dph}"), kwutils::czechAmount(dph));
    text.Replace(wxS("{dph-sazba}"), wxString::Format("%d%%", sazba));
    return text;
}

wxString TemplateFill::parseSazbaKcLine(wxString text, int sazba, double zaklad, double dph) {
    text.Replace(wxS("{dph-zaklad-kc}"), kwutils::czechAmount(zaklad));
    text.Replace(wxS("{dph-dph-kc}"), kwutils::czechAmount(dph));
    text.Replace(wxS("{dph-sazba}"), wxString::Format("%d%%", sazba));
    return text;
}

bool TemplateFill::omitted(const wxString& text) {
    return leavesOut(text) || (text.Contains(kwKurzKeyword) && vKorunach());
}

std::shared_ptr<Document> TemplateFill::fill(const Document& source) {
    auto document = std::make_shared<Document>();
    document->setFromDoc(source);
    document->setPages(1);
    parseElements(source, *document);
    layout(*document);
    return document;
}

void TemplateFill::parseElements(const Document& source, Document& target) {
    for (const auto& element : source.elements()) {
        switch (element->elementType()) {
        case ELEMENT_TEXT: {
            TextElement text(*static_cast<TextElement*>(element.get()));
            if (omitted(text.value())) break;
            text.setValue(parseLine(text.value()));
            target.addElement(text);
            break;
        }
        case ELEMENT_PARAGRAPH: {
            TextParagraphElement paragraph(*static_cast<TextParagraphElement*>(element.get()));
            wxArrayString lines;
            for (const wxString& line : paragraph.value())
                if (!omitted(line)) lines.Add(parseLine(line));
            paragraph.setValue(lines);
            target.addElement(paragraph);
            break;
        }
        case ELEMENT_TABLEROW:
            addRows(*static_cast<TableRowElement*>(element.get()), target);
            break;
        case ELEMENT_IMAGE: {
            ImageElement image(*static_cast<ImageElement*>(element.get()));
            if (fillImage(image)) target.addElement(image);
            break;
        }
        case ELEMENT_LINE:
            target.addElement(*static_cast<LineElement*>(element.get()));
            break;
        case ELEMENT_RECTANGLE:
            target.addElement(*static_cast<RectangleElement*>(element.get()));
            break;
        default:
            break;
        }
    }
}

void TemplateFill::addRows(const TableRowElement& row, Document& target) {
    const wxArrayString cells = row.value();
    const wxString joined = wxJoin(cells, ';', '\\');
    if (joined.Contains(kwKurzKeyword) && vKorunach()) return;
    const bool platce = DbModel::instance()->isFirmaPlatce();
    std::vector<wxArrayString> copies;
    auto perRate = [&](const std::vector<Rate>& rates,
                       wxString (*parse)(wxString, int, double, double)) {
        for (const Rate& rate : rates) {
            wxArrayString values;
            for (const wxString& cell : cells)
                values.Add(parseLine(parse(cell, rate.sazba, rate.zaklad, rate.dph)));
            copies.push_back(values);
        }
    };
    if (isRightPolozkaTag(joined)) {
        for (const Line& line : lines()) {
            wxArrayString values;
            for (const wxString& cell : cells)
                values.Add(
                    parseLine(parsePolozkaLine(cell, line.polozka, line.sazba, line.datumDph)));
            copies.push_back(values);
        }
    } else if (platce && isRightSazbaKcTag(joined)) {
        if (!vKorunach()) perRate(ratesKc(), parseSazbaKcLine);
    } else if (platce && isRightSazbaTag(joined)) {
        perRate(rates(), parseSazbaLine);
    } else {
        wxArrayString values;
        for (const wxString& cell : cells)
            values.Add(parseLine(cell));
        copies.push_back(values);
    }
    int y = row.pos().y;
    for (const wxArrayString& values : copies) {
        TableRowElement copy(row);
        copy.setValue(values);
        copy.setPos(wxPoint(row.pos().x, y));
        y += copy.height(false);
        target.addElement(copy);
    }
}

void TemplateFill::layout(Document& document) {
    auto move = [&](DOCSECTION section, int offset) {
        m_offsets[section] = offset;
        m_heights[section] = document.sectionHeight(section);
        moveElements(document.elementsBySection(section), offset, m_heights[section]);
    };
    int offset = document.marginTop() + topShift();
    for (int s = DOCSECTION_HLAVICKA1; s <= DOCSECTION_DPH; ++s) {
        const DOCSECTION section = static_cast<DOCSECTION>(s);
        const int height = document.sectionHeight(section);
        move(section, offset);
        offset += height;
    }
    offset = pageBottom() - document.marginBottom() - document.sectionHeight(DOCSECTION_PATICKA1);
    move(DOCSECTION_PATICKA1, offset);
    offset -= document.sectionHeight(DOCSECTION_PATICKA2);
    move(DOCSECTION_PATICKA2, offset);
    offset -= document.sectionHeight(DOCSECTION_PATICKA3);
    move(DOCSECTION_PATICKA3, offset);
    moveElements(document.elementsBySection(DOCSECTION_ZADNA), 0, 0);
}

void kwShiftElement(Element* element, int dy) {
    switch (element->elementType()) {
    case ELEMENT_TEXT: {
        auto* text = static_cast<TextElement*>(element);
        text->setPos(text->pos() + wxPoint(0, dy));
        break;
    }
    case ELEMENT_PARAGRAPH: {
        auto* paragraph = static_cast<TextParagraphElement*>(element);
        paragraph->setPos(paragraph->pos() + wxPoint(0, dy));
        break;
    }
    case ELEMENT_TABLEROW: {
        auto* row = static_cast<TableRowElement*>(element);
        row->setPos(row->pos() + wxPoint(0, dy));
        break;
    }
    case ELEMENT_IMAGE: {
        auto* image = static_cast<ImageElement*>(element);
        image->setPos(image->pos() + wxPoint(0, dy));
        break;
    }
    case ELEMENT_LINE: {
        auto* line = static_cast<LineElement*>(element);
        line->setStart(line->start() + wxPoint(0, dy));
        line->setEnd(line->end() + wxPoint(0, dy));
        break;
    }
    case ELEMENT_RECTANGLE: {
        auto* rect = static_cast<RectangleElement*>(element);
        rect->setStart(rect->start() + wxPoint(0, dy));
        break;
    }
    default:
        break;
    }
}
