/*
 * Builds the printable VAT return. The constructor reads the form template chosen by today's date
 * and copies its text, image, line and rectangle elements into m_document. Along the way it fills
 * {name} tags from m_atributy and hands texts holding a tag of SPECIAL_TAGS to parseSpecialTag. It
 * then lays the header sections out from the top margin and the footer sections up from the bottom
 * margin, and shifts every element by FORM_OFFSET. The order matters: m_document must exist before
 * parseXml adds to it, and layoutSections moves only what parseXml added.
 */
#include "gui/taxes/Dphdp3Print.h"

#include "gui/kwDialogs.h"
#include "kwClock.h"
#include "kwPaths.h"
#include "kwutils.h"
#include "model/CodeListRecords.h"
#include "print/DocumentPrintout.h"
#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/RectangleElement.h"
#include "print/TextElement.h"
#include "print/kwPdfDC.h"

#include <wx/log.h>

namespace {

// The tags parseSpecialTag handles itself, in the order it tests them; a text holding any of them
// skips the plain {name} replacement.
const char* const SPECIAL_TAGS[] = {"{c_okec}",     "{c_pop}", "{c_ufo}",       "{c_pracufo}",
                                    "{typ_platce}", "{trans}", "{dapdph_forma}"};

// The page every element is drawn on is 5 mm up and left of its template position.
const int FORM_OFFSET = -5;
// Height of the portrait page, in the same millimetres as FORM_OFFSET; layoutSections stacks the
// footer sections up from it, less the bottom margin.
const int PAGE_HEIGHT = 297;

// Moves one element by (dx, dy): the point of a text or image, both ends of a line, and only the
// start of a rectangle, whose size keeps its extent; other element kinds stay where they are.
void shift(Element& element, int dx, int dy) {
    const wxPoint by(dx, dy);
    switch (element.elementType()) {
    case ELEMENT_TEXT: {
        auto& e = static_cast<TextElement&>(element);
        e.setPos(e.pos() + by);
        break;
    }
    case ELEMENT_IMAGE: {
        auto& e = static_cast<ImageElement&>(element);
        e.setPos(e.pos() + by);
        break;
    }
    case ELEMENT_LINE: {
        auto& e = static_cast<LineElement&>(element);
        e.setStart(e.start() + by);
        e.setEnd(e.end() + by);
        break;
    }
    case ELEMENT_RECTANGLE: {
        auto& e = static_cast<RectangleElement&>(element);
        e.setStart(e.start() + by);
        break;
    }
    default:
        break;
    }
}

} // namespace

Dphdp3Print::Dphdp3Print(wxWindow* parent, const kwAtributArray& atributy)
    : DocumentPrint(parent, wxS("Přiznání k DPH")), m_atributy(atributy) {
    m_document = std::make_shared<Document>();
    parseXml();
    layoutSections();
}

// Compares the day with three boundaries in rising order; the first boundary the day falls before
// picks its template, and a day on or after the last one gets the -23 template. The path is
// relative to the resources directory.
wxString Dphdp3Print::templateName(const wxDateTime& day) {
    if (day.IsEarlierThan(wxDateTime(1, wxDateTime::Apr, 2019))) return "/templates/DPHDP3.xml";
    if (day.IsEarlierThan(wxDateTime(1, wxDateTime::Dec, 2020))) return "/templates/DPHDP3-21.xml";
    if (day.IsEarlierThan(wxDateTime(1, wxDateTime::Oct, 2021))) return "/templates/DPHDP3-22.xml";
    return "/templates/DPHDP3-23.xml";
}

// A plain substring test, so a tag anywhere inside a longer text counts; an empty text never
// matches.
bool Dphdp3Print::isSpecialTag(const wxString& text) {
    for (const char* tag : SPECIAL_TAGS)
        if (text.Contains(tag)) return true;
    return false;
}

// Scans all attributes in order: with last false it answers the first one named name, with last
// true the last one; no match gives an empty string.
wxString Dphdp3Print::value(const wxString& name, bool last) const {
    wxString found;
    for (size_t i = 0; i < m_atributy.GetCount(); ++i) {
        if (m_atributy[i].name() != name) continue;
        found = m_atributy[i].value();
        if (!last) break;
    }
    return found;
}

// Each attribute's tag is replaced wherever it occurs, with shownValue rather than the stored
// value. If two attributes share a name, the first one's value wins, because its replacement
// removes the tag before the second is reached.
wxString Dphdp3Print::parseLine(wxString text) const {
    for (size_t i = 0; i < m_atributy.GetCount(); ++i) {
        const wxString tag = "{" + m_atributy[i].name() + "}";
        if (text.Contains(tag)) text.Replace(tag, m_atributy[i].shownValue());
    }
    return text;
}

// The template is read into a local Document and its elements are copied, so tags are filled on
// the copies and the template object stays unchanged. If reading fails, m_document gets no
// elements and the printed form comes out empty.
void Dphdp3Print::parseXml() {
    Document form;
    if (!form.readFromXml(kwPaths::resourcesDir() + templateName(kwClock::today()))) {
        wxLogDebug("Dphdp3Print: the form template cannot be read");
        return;
    }
    // Takes the template's document settings before any element is added; layoutSections later
    // reads the margins and section heights from m_document.
    m_document->setFromDoc(form);
    for (const std::shared_ptr<Element>& element : form.elements()) {
        switch (element->elementType()) {
        case ELEMENT_TEXT: {
            TextElement text = *static_cast<TextElement*>(element.get());
            if (isSpecialTag(text.value())) {
                parseSpecialTag(text);
            } else {
                text.setValue(parseLine(text.value()));
                m_document->addElement(text);
            }
            break;
        }
        case ELEMENT_IMAGE:
            m_document->addElement(*static_cast<ImageElement*>(element.get()));
            break;
        case ELEMENT_LINE:
            m_document->addElement(*static_cast<LineElement*>(element.get()));
            break;
        case ELEMENT_RECTANGLE:
            m_document->addElement(*static_cast<RectangleElement*>(element.get()));
            break;
        default: // paragraphs and table rows have no place on the form
            break;
        }
    }
}

// Tests the tags in a fixed order and handles only the first one found; the whole text becomes the
// new value, so any words around the tag are dropped. A code-list name that cannot be found drops
// the element, so the raw tag never prints.
void Dphdp3Print::parseSpecialTag(const TextElement& source) {
    TextElement element = source;
    const wxString text = element.value();
    if (text.Contains("{c_okec}")) {
        const wxString name =
            kwCiselniky::lookup(kwCiselniky::OKEC, "c_nace", value("c_okec"), "naz_nace");
        if (name.empty()) return;
        element.setValue(name);
        m_document->addElement(element);
        return;
    }
    if (text.Contains("{c_pop}")) {
        // House number from the last c_pop and c_orient attributes: "12" and "3" give "12/3", and
        // with no orientation number it is just "12".
        wxString number = value("c_pop", true);
        const wxString orient = value("c_orient", true);
        if (!orient.empty()) number += "/" + orient;
        element.setValue(number);
        m_document->addElement(element);
        return;
    }
    if (text.Contains("{c_ufo}")) {
        const wxString name =
            kwCiselniky::lookup(kwCiselniky::UFO, "c_ufo", value("c_ufo"), "nazu_ufo");
        if (name.empty()) return;
        element.setValue(name);
        m_document->addElement(element);
        return;
    }
    if (text.Contains("{c_pracufo}")) {
        const wxString name = kwCiselniky::lookup(kwCiselniky::PRACUFO, "c_pracufo",
                                                  value("c_pracufo"), "nazu_pracufo");
        if (name.empty()) return;
        element.setValue(name);
        m_document->addElement(element);
        return;
    }
    // These three checks read the current value: once {typ_platce} has become "X", the later tests
    // no longer match, and the element is added at the end with just the cross.
    if (element.value().Contains("{typ_platce}")) element.setValue("X");
    // {trans} gives a cross only when a trans value exists; otherwise the element is still added,
    // with empty text.
    if (element.value().Contains("{trans}"))
        element.setValue(value("trans").empty() ? wxString() : wxString("X"));
    if (element.value().Contains("{dapdph_forma}")) {
        const wxString forma = value("dapdph_forma");
        // Boxes: regular at the element, supplementary 26 mm and corrective 57 mm right.
        TextElement second(element.page(), "X", element.pos() + wxPoint(57, 0), element.width(),
                           element.alignment(), element.style());
        element.setValue("X");
        // The second cross is built before any shift, so it stays 57 mm right of the element's
        // template place. B marks the regular box; O the regular and corrective boxes; D the
        // supplementary box; E the supplementary and corrective boxes. Any other or missing form
        // adds nothing.
        if (forma == "B") {
            m_document->addElement(element);
        } else if (forma == "O") {
            m_document->addElement(element);
            m_document->addElement(second);
        } else if (forma == "D" || forma == "E") {
            element.setPos(element.pos() + wxPoint(26, 0));
            m_document->addElement(element);
            if (forma == "E") m_document->addElement(second);
        }
        return;
    }
    m_document->addElement(element);
}

// Shifts every element down by top, the section's place on the page. Anchored lines and rectangles
// also stretch by height, the section's height. A line with a top border is set to exactly top,
// one with a bottom border moves to the section's bottom edge, and other lines only move by top.
// The elements are changed in place through their pointers.
void Dphdp3Print::moveElements(const kwElementsArray& elements, int top, int height) {
    for (const std::shared_ptr<Element>& element : elements) {
        switch (element->elementType()) {
        case ELEMENT_TEXT: {
            auto* e = static_cast<TextElement*>(element.get());
            e->setPos(e->pos() + wxPoint(0, top));
            break;
        }
        case ELEMENT_IMAGE: {
            auto* e = static_cast<ImageElement*>(element.get());
            e->setPos(e->pos() + wxPoint(0, top));
            break;
        }
        case ELEMENT_LINE: {
            auto* e = static_cast<LineElement*>(element.get());
            wxPoint start = e->start();
            wxPoint end = e->end();
            if (e->anchor()) {
                start.y += top;
                end.y += top + height;
            } else if (e->borderTop()) {
                start.y = top;
                end.y = top;
            } else if (e->borderBottom()) {
                start.y += top + height;
                end.y += top + height;
            } else {
                start.y += top;
                end.y += top;
            }
            e->setStart(start);
            e->setEnd(end);
            break;
        }
        case ELEMENT_RECTANGLE: {
            auto* e = static_cast<RectangleElement*>(element.get());
            e->setStart(e->start() + wxPoint(0, top));
            if (e->anchor()) e->setSize(e->size() + wxSize(0, height));
            break;
        }
        default:
            break;
        }
    }
}

// Header sections, from HLAVICKA1 to DPH, go one below another at the running top, which then
// grows by each height. For example, with marginTop 15 and heights 20 and 30, the first starts at
// 10, the second at 30 and the next at 60.
void Dphdp3Print::layoutSections() {
    int top = m_document->marginTop() - 5;
    for (int s = DOCSECTION_HLAVICKA1; s <= DOCSECTION_DPH; ++s) {
        const DOCSECTION section = static_cast<DOCSECTION>(s);
        const int height = m_document->sectionHeight(section);
        moveElements(m_document->elementsBySection(section), top, height);
        top += height;
    }
    // Footer sections are placed upward from the bottom margin, each height taken off before its
    // section moves: with marginBottom 10, a footer 15 high starts at 297 - 10 - 15 = 272.
    int bottom = PAGE_HEIGHT - m_document->marginBottom();
    for (int s = DOCSECTION_PATICKA1; s >= DOCSECTION_PATICKA3; --s) {
        const DOCSECTION section = static_cast<DOCSECTION>(s);
        const int height = m_document->sectionHeight(section);
        bottom -= height;
        moveElements(m_document->elementsBySection(section), bottom, height);
    }
    // The form is drawn 5 mm up and to the left of its laid-out place.
    for (const std::shared_ptr<Element>& element : m_document->elements())
        shift(*element, FORM_OFFSET, FORM_OFFSET);
}

// Fonts are registered before the printout is made, since the PDF is drawn with them. Without
// asking, the file goes straight into the user data directory under the normalized name. The
// printout is owned here and freed on every return.
wxString Dphdp3Print::CreatePDF(const wxString& name, const wxString& title, bool askPath) {
    registerFontsForPdf();
    const wxString fileName = kwutils::normalizeFilename(name) + ".pdf";
    wxString path;
    if (askPath) {
        path = kwDialogs::askPdfPath(m_parent, wxS("Uložit přiznání k DPH jako"), fileName);
        if (path.empty()) return wxString();
    } else {
        path = kwPaths::userDataDir() + "/" + fileName;
    }
    std::unique_ptr<DocumentPrintout> printout(newPrintout());
    wxString reason;
    if (!kwPdfDC::writePrintout(printout.get(), path, title, &reason)) {
        kwDialogs::error(m_parent, kwPdfDC::notWritten(wxS("Soubor PDF ") + path, reason));
        return wxString();
    }
    return path;
}
