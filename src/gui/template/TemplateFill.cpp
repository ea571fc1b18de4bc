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

#include <algorithm>
#include <tuple>

namespace {

wxString replaceAll(wxString text, const TemplateFill::Values& values) {
    for (const auto& [tag, value] : values)
        if (text.Contains(tag)) text.Replace(tag, value);
    return text;
}

wxString orBlank(bool valid, const wxString& value) { return valid ? value : wxString(" "); }

// The part of the page's width an element takes, mm: a text's, paragraph's or picture's
// box, a row's columns, a QR code's frame.
std::pair<int, int> across(const Element& element) {
    switch (element.elementType()) {
    case ELEMENT_TEXT: {
        const auto& text = static_cast<const TextElement&>(element);
        return {text.pos().x, text.pos().x + text.width()};
    }
    case ELEMENT_PARAGRAPH: {
        const auto& paragraph = static_cast<const TextParagraphElement&>(element);
        return {paragraph.pos().x, paragraph.pos().x + paragraph.width()};
    }
    case ELEMENT_TABLEROW: {
        const auto& row = static_cast<const TableRowElement&>(element);
        return {row.pos().x, row.pos().x + row.totalWidth()};
    }
    case ELEMENT_IMAGE: {
        const auto& image = static_cast<const ImageElement&>(element);
        const int width =
            image.isqrcode() ? ImageElement::qrModules(image.qrcodetxt()) + 8 : image.width();
        return {image.pos().x, image.pos().x + width};
    }
    default:
        return {0, 0};
    }
}

// Whether the image shows the firm's logo or stamp, which the template does not hold.
bool firmPicture(const Element& element) {
    if (element.elementType() != ELEMENT_IMAGE) return false;
    const auto& image = static_cast<const ImageElement&>(element);
    return !image.isqrcode() && (image.path() == kwLogoKeyword || image.path() == kwRazitkoKeyword);
}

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
    const std::vector<Filled> filled = parseElements(source, *document);
    makeRoom(filled, document->elements());
    layout(*document);
    paginate(*document);
    return document;
}

std::vector<TemplateFill::Filled> TemplateFill::parseElements(const Document& source,
                                                              Document& target) {
    std::vector<Filled> filled;
    for (const auto& element : source.elements()) {
        const size_t before = target.getElementsCount();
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
            continue;
        }
        filled.push_back({element.get(), before, target.getElementsCount()});
    }
    return filled;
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

// A template gives each element its place from the heights of its own moment; filled, a
// text or paragraph may take more lines, a row repeats, the firm's logo and stamp have
// the pictures the firm chose since, and a QR code its invoice's size. Such an element
// pushes down what stands beneath it, as report designers let a growing field push the
// fields under it. What stands beneath and what room an element was given are judged on
// the template as written, its keywords unfilled and the firm's pictures absent (no
// height): an element stands beneath another when they share part of the page's width, it
// comes later from top to bottom, and it starts no higher than the other's written bottom;
// the room the upper one was given reaches down to the lower one's top. The lower one
// moves by what the upper one moved, plus what the upper one now takes past that room, and
// so carries what stands beneath it in turn. A template made for the firm's present logo
// keeps its places, elements the template itself lays over each other (a text over a
// picture of a file) keep their overlap, and lines and rectangles neither push nor are
// pushed: they follow their section as before.
void TemplateFill::makeRoom(const std::vector<Filled>& filled, const kwElementsArray& printed) {
    // Heights are measured only where a block has another beneath it: measuring texts is
    // what costs.
    constexpr int UNKNOWN = -1;
    struct Block {
        const Filled* filled;
        int page, section, left, right, top;
        // Written without height: the firm's logo or stamp.
        bool picture;
        // The height the template gives the element, and the height it takes filled.
        int written = UNKNOWN, taken = UNKNOWN;
        int shift = 0;
    };
    std::vector<Block> blocks;
    for (const Filled& f : filled) {
        const Element& source = *f.source;
        const int type = source.elementType();
        if (type == ELEMENT_LINE || type == ELEMENT_RECTANGLE) continue;
        const auto [left, right] = across(source);
        blocks.push_back(
            {&f, source.page(), source.section(), left, right, source.posY(), firmPicture(source)});
    }
    const auto taken = [&](Block& block) {
        if (block.taken == UNKNOWN) {
            int bottom = block.top + block.shift;
            for (size_t i = block.filled->from; i < block.filled->to; ++i)
                bottom = std::max(bottom, printed[i]->posY() + printed[i]->height(false));
            block.taken = bottom - block.top - block.shift;
        }
        return block.taken;
    };
    const auto written = [&](Block& block) {
        if (block.written == UNKNOWN) {
            const Element& source = *block.filled->source;
            // A picture of a file prints as the template shows it.
            const bool file = source.elementType() == ELEMENT_IMAGE &&
                              !static_cast<const ImageElement&>(source).isqrcode();
            block.written = block.picture ? 0 : file ? taken(block) : source.height(false);
        }
        return block.written;
    };
    // Top to bottom within each page and section; of two at one height, a firm's picture
    // stands above.
    const auto key = [](const Block& b) {
        return std::make_tuple(b.page, b.section, b.top, !b.picture, b.filled);
    };
    std::sort(blocks.begin(), blocks.end(),
              [&](const Block& a, const Block& b) { return key(a) < key(b); });
    for (size_t b = 0; b < blocks.size(); ++b) {
        Block& lower = blocks[b];
        for (size_t a = b; a-- > 0;) {
            Block& upper = blocks[a];
            if (upper.page != lower.page || upper.section != lower.section) break;
            if (upper.left >= lower.right || lower.left >= upper.right) continue;
            if (upper.top + written(upper) > lower.top) continue;
            const int room = lower.top - upper.top;
            lower.shift = std::max(lower.shift, upper.shift + std::max(0, taken(upper) - room));
        }
        for (size_t i = lower.filled->from; lower.shift > 0 && i < lower.filled->to; ++i)
            kwShiftElement(printed[i].get(), lower.shift);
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

void TemplateFill::paginate(Document& document) {
    const int totals = laidHeight(DOCSECTION_CELKEM) + laidHeight(DOCSECTION_DPH);
    const int footerTop = sectionOffset(DOCSECTION_PATICKA3);
    const int itemsEnd = sectionOffset(DOCSECTION_POLOZKY) + laidHeight(DOCSECTION_POLOZKY);
    if (itemsEnd + totals <= footerTop) return;

    // The item rows run to the bottom margin of each page and go on at the top
    // of the next; the totals and the footer follow the last row.
    const int pageTop = sectionOffset(DOCSECTION_HLAVICKA1);
    const int pageEnd = pageBottom() - document.marginBottom();
    kwElementsArray items;
    for (const auto& element : document.elementsBySection(DOCSECTION_POLOZKY))
        if (element->page() == 1) items.push_back(element);
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->posY() < b->posY(); });
    int page = 1;
    int shift = 0;
    int bottom = itemsEnd;
    for (std::shared_ptr<Element> element : items) {
        for (;;) {
            const int top = element->posY() + shift;
            const int height = element->height(false);
            if (top + height <= pageEnd) break;
            // A row taller than a page leaves the lines that fit on this one and goes on at
            // the top of the next, ending where the whole row would end, so that what
            // follows keeps its distance from it.
            const std::shared_ptr<Element> rest =
                height > pageEnd - pageTop ? element->splitOff(pageEnd - top) : nullptr;
            if (rest) {
                kwShiftElement(element.get(), shift);
                element->setPage(page);
                kwShiftElement(rest.get(), height - rest->height(false));
                kwElementsArray all = document.elements();
                all.insert(std::find(all.begin(), all.end(), element) + 1, rest);
                document.setElements(all);
                element = rest;
            } else if (top <= pageTop) {
                break;
            }
            ++page;
            shift = pageTop - element->posY();
        }
        kwShiftElement(element.get(), shift);
        element->setPage(page);
        bottom = element->posY() + element->height(false);
    }
    // The totals below the last row, or on a page of their own when the footer
    // would cover them.
    int totalsShift = bottom - sectionOffset(DOCSECTION_CELKEM);
    int totalsPage = page;
    if (bottom + totals > footerTop) {
        ++totalsPage;
        totalsShift = pageTop - sectionOffset(DOCSECTION_CELKEM);
    }
    for (DOCSECTION section : {DOCSECTION_CELKEM, DOCSECTION_DPH}) {
        for (const auto& element : document.elementsBySection(section)) {
            if (element->page() != 1) continue;
            kwShiftElement(element.get(), totalsShift);
            element->setPage(totalsPage);
        }
    }
    for (DOCSECTION section : {DOCSECTION_PATICKA3, DOCSECTION_PATICKA2, DOCSECTION_PATICKA1}) {
        for (const auto& element : document.elementsBySection(section))
            if (element->page() == 1) element->setPage(totalsPage);
    }
    document.setPages(std::max(document.pages(), totalsPage));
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
