/*
 * Keeps a print template's elements as shared pointers and writes them to, or reads them from, the
 * XML template file. Saving builds the tree with toXml; refusal then serialises it and tests it
 * against MAX_TEMPLATE_BYTES and against kwXmlFile's own shape check, so a file is written only
 * when the reader would accept it. Reading checks the file size and the root, then takes the five
 * parts by position. It fills a copy through readParts, so that a value out of range leaves this
 * document as it was. newElement turns each stored kind into an empty element that then reads
 * itself from its node.
 */
#include "print/Document.h"

#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/RectangleElement.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"
#include "print/kwXml.h"
#include "kwXmlFile.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <string>

Document::Document() : kwPageSettings(10, 10, 10, 10), m_style(TextStyle::plain(12)) {}

void Document::add(std::shared_ptr<Element> element) {
    // The page count only grows here; deleting an element never lowers it.
    if (element->page() > m_pages) m_pages = element->page();
    m_elements.push_back(std::move(element));
}

void Document::addElement(const LineElement& e) { add(std::make_shared<LineElement>(e)); }
void Document::addElement(const TextElement& e) { add(std::make_shared<TextElement>(e)); }
void Document::addElement(const TextParagraphElement& e) {
    add(std::make_shared<TextParagraphElement>(e));
}
void Document::addElement(const TableRowElement& e) { add(std::make_shared<TableRowElement>(e)); }
void Document::addElement(const ImageElement& e) { add(std::make_shared<ImageElement>(e)); }
void Document::addElement(const RectangleElement& e) { add(std::make_shared<RectangleElement>(e)); }

void Document::deleteElement(unsigned long index) {
    if (index < m_elements.size()) m_elements.erase(m_elements.begin() + index);
}

kwElementsArray Document::elementsByPage(int page) const {
    kwElementsArray out;
    for (const auto& e : m_elements)
        if (e->page() == page) out.push_back(e);
    return out;
}

kwElementsArray Document::elementsBySection(DOCSECTION section) const {
    kwElementsArray out;
    for (const auto& e : m_elements)
        if (e->section() == section) out.push_back(e);
    return out;
}

int Document::sectionHeight(DOCSECTION section) const {
    int height = 0;
    for (const auto& e : m_elements)
        if (e->section() == section) height = std::max(height, e->posY() + e->height(false));
    return height;
}

void Document::setElementSelection(unsigned long index, bool selected) {
    if (index < m_elements.size()) m_elements[index]->setSelected(selected);
}

void Document::clearElementSelection() {
    for (const auto& e : m_elements)
        e->setSelected(false);
}

// std::sort is not stable, so elements sharing both a section and a posY may change their relative
// order.
void Document::sortElements() {
    std::sort(m_elements.begin(), m_elements.end(),
              [](const std::shared_ptr<Element>& a, const std::shared_ptr<Element>& b) {
                  if (a->section() != b->section()) return a->section() < b->section();
                  return a->posY() < b->posY();
              });
}

void Document::setFromDoc(const Document& other) {
    other.copyPageSettingsTo(*this);
    m_style = other.m_style;
    m_footer = other.m_footer;
    m_footerText = other.m_footerText;
    m_pages = other.m_pages;
}

// readFromXml takes the root's children by position (0 margins, 1 header, 2 footer, 3 style, 4
// elements), so this order of AddChild calls must stay as it is.
void Document::toXml(wxXmlDocument& xml) const {
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "rodoDocument");

    wxXmlNode* margins = new wxXmlNode(wxXML_ELEMENT_NODE, "Margins");
    kwXml::addInt(margins, "Left", m_marginLeft);
    kwXml::addInt(margins, "Top", m_marginTop);
    kwXml::addInt(margins, "Bottom", m_marginBottom);
    kwXml::addInt(margins, "Right", m_marginRight);
    root->AddChild(margins);

    wxXmlNode* header = new wxXmlNode(wxXML_ELEMENT_NODE, "Header");
    kwXml::addText(header, "Left", m_headerLeftText);
    kwXml::addText(header, "Center", m_headerCenterText);
    kwXml::addText(header, "Right", m_headerRightText);
    kwXml::addBool(header, "Line", m_headerLine);
    root->AddChild(header);

    wxXmlNode* footer = new wxXmlNode(wxXML_ELEMENT_NODE, "Footer");
    kwXml::addInt(footer, "Type", static_cast<int>(m_footer));
    kwXml::addText(footer, "Text", m_footerText);
    root->AddChild(footer);

    root->AddChild(m_style.createXmlNode());

    wxXmlNode* elements = new wxXmlNode(wxXML_ELEMENT_NODE, "Elements");
    for (const auto& e : m_elements)
        elements->AddChild(e->createXmlNode());
    root->AddChild(elements);

    xml.SetRoot(root);
}

wxString Document::tooLongText() const {
    for (size_t i = 0; i < m_elements.size(); ++i) {
        const Element* element = m_elements[i].get();
        wxArrayString texts;
        wxString what;
        // Only paragraphs and table rows carry texts. Any other element leaves texts empty, and
        // the inner loop skips it.
        if (element->elementType() == ELEMENT_PARAGRAPH) {
            texts = static_cast<const TextParagraphElement*>(element)->value();
            what = wxS("Řádek %zu textového odstavce (prvek %zu v seznamu)");
        } else if (element->elementType() == ELEMENT_TABLEROW) {
            texts = static_cast<const TableRowElement*>(element)->value();
            what = wxS("Buňka %zu řádku tabulky (prvek %zu v seznamu)");
        }
        for (size_t j = 0; j < texts.size(); ++j) {
            // Both numbers count from 1. The third cell of the fifth element in the list is
            // reported as cell 3 of element 5.
            const wxString tooLong =
                kwXml::textTooLong(wxString::Format(what, j + 1, i + 1), texts[j]);
            if (!tooLong.empty()) return tooLong;
        }
    }
    return wxString();
}

wxString Document::refusal(const wxXmlDocument& xml) const {
    // The size is measured in the UTF-8 bytes the file would hold, the same bytes the shape check
    // reads.
    const std::string bytes = kwXmlFile::toString(xml).utf8_string();
    if (static_cast<long long>(bytes.size()) > MAX_TEMPLATE_BYTES)
        return wxString::Format(wxS("Šablona by byla větší než %lld kB, takovou program nečte. "
                                    "Uberte z ní prvky."),
                                MAX_TEMPLATE_BYTES / 1024);
    // The reader's own check of the bytes it would read.
    const kwXmlFile::Shape shape = kwXmlFile::shape(bytes.data(), bytes.size());
    if (shape.readable()) return wxString();
    // A value in a tag grows past the reader's limit only in a file made by hand.
    const wxString text = shape.longestText > kwXmlFile::MAX_TEXT ? tooLongText() : wxString();
    return wxS("Šablonu nelze uložit, program by ji znovu nepřečetl. ") +
           (text.empty() ? wxString(wxS("Zkraťte její nejdelší texty.")) : text);
}

bool Document::saveToXml(const wxString& path) const {
    wxXmlDocument xml;
    toXml(xml);
    // Never a file the reader refuses; the template replaces the old one only whole.
    return refusal(xml).empty() && kwXmlFile::save(xml, path);
}

wxString Document::tooLargeToSave() const {
    wxXmlDocument xml;
    toXml(xml);
    return refusal(xml);
}

namespace {
std::shared_ptr<Element> newElement(long type) {
    switch (type) {
    case ELEMENT_TEXT:
        return std::make_shared<TextElement>();
    case ELEMENT_PARAGRAPH:
        return std::make_shared<TextParagraphElement>();
    case ELEMENT_TABLEROW:
        return std::make_shared<TableRowElement>();
    case ELEMENT_IMAGE:
        return std::make_shared<ImageElement>();
    case ELEMENT_LINE:
        return std::make_shared<LineElement>();
    case ELEMENT_RECTANGLE:
        return std::make_shared<RectangleElement>();
    default:
        // An unknown kind gives nullptr, and readParts skips that node.
        return nullptr;
    }
}
} // namespace

wxString Document::tooLarge(const wxString& path) {
    // A missing file is not reported here; readFromXml fails on it instead.
    if (!wxFileName::FileExists(path) || wxFileName::GetSize(path) <= MAX_TEMPLATE_BYTES)
        return wxString();
    return wxString::Format(wxS("Šablona „%s“ je větší než %lld kB, takovou program nečte."), path,
                            MAX_TEMPLATE_BYTES / 1024);
}

bool Document::readFromXml(const wxString& path) {
    wxXmlDocument xml;
    // A malformed file is reported by the result.
    if (!kwXmlFile::load(path, xml, MAX_TEMPLATE_BYTES)) return false;
    const wxXmlNode* root = xml.GetRoot();
    if (!root || root->GetName() != "rodoDocument") return false;
    const wxXmlNode* margins = kwXml::child(root, 0);
    const wxXmlNode* header = kwXml::child(root, 1);
    const wxXmlNode* footer = kwXml::child(root, 2);
    const wxXmlNode* style = kwXml::child(root, 3);
    const wxXmlNode* elements = kwXml::child(root, 4);
    // The parts are taken by position; a file without all five is not a template.
    if (!elements) return false;

    // Read into a copy, so that a file refused halfway leaves this document as it was.
    Document read(*this);
    try {
        read.readParts(margins, header, footer, style, elements);
    } catch (const kwXml::OutOfRange&) {
        return false;
    }
    *this = read;
    return true;
}

void Document::readParts(const wxXmlNode* margins, const wxXmlNode* header, const wxXmlNode* footer,
                         const wxXmlNode* style, const wxXmlNode* elements) {
    using namespace kwTemplateRanges;
    // Clearing first keeps elements from before the read from mixing with those in the file.
    m_elements.clear();
    // A missing value reads as the default "10". A value outside MARGIN throws kwXml::OutOfRange,
    // which readFromXml catches.
    m_marginLeft = kwXml::readInt(margins, "Left", "10", MARGIN);
    m_marginTop = kwXml::readInt(margins, "Top", "10", MARGIN);
    m_marginBottom = kwXml::readInt(margins, "Bottom", "10", MARGIN);
    m_marginRight = kwXml::readInt(margins, "Right", "10", MARGIN);
    m_headerLeftText = kwXml::readText(header, "Left");
    m_headerCenterText = kwXml::readText(header, "Center");
    m_headerRightText = kwXml::readText(header, "Right");
    m_headerLine = kwXml::readBool(header, "Line");
    // Going through FOOTER's range first means the cast only ever sees a number that readInt
    // accepted.
    m_footer = static_cast<kwPrint::Footer>(kwXml::readInt(footer, "Type", "0", FOOTER));
    m_footerText = kwXml::readText(footer, "Text");
    m_style.fromXmlNode(style);

    for (const wxXmlNode* node = kwXml::child(elements, 0); node; node = node->GetNext()) {
        // Text and whitespace nodes between the elements are skipped.
        if (node->GetType() != wxXML_ELEMENT_NODE) continue;
        std::shared_ptr<Element> element = newElement(kwXml::readKind(node));
        // An element whose own fromXmlNode fails is dropped alone; the rest of the file is still
        // read.
        if (element && element->fromXmlNode(node)) m_elements.push_back(element);
    }
}
