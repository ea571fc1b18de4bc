// A printed document: elements placed in millimetres on numbered A4 pages, with
// a default text style, margins and header and footer settings. The same model,
// saved as XML, is the print-template file.
#pragma once

#include "print/Element.h"
#include "print/kwPrint.h"

class wxXmlDocument;

class LineElement;
class TextElement;
class TextParagraphElement;
class TableRowElement;
class ImageElement;
class RectangleElement;
class wxXmlNode;

class Document : public kwPageSettings {
public:
    Document();

    // Each stores a copy; an element on a page past the count raises the count.
    void addElement(const LineElement& element);
    void addElement(const TextElement& element);
    void addElement(const TextParagraphElement& element);
    void addElement(const TableRowElement& element);
    void addElement(const ImageElement& element);
    void addElement(const RectangleElement& element);

    kwElementsArray elements() const { return m_elements; }
    void setElements(const kwElementsArray& elements) { m_elements = elements; }
    unsigned long getElementsCount() const { return m_elements.size(); }
    // The index must be below the count.
    Element* element(unsigned long index) { return m_elements.at(index).get(); }
    // An index at or past the count does nothing.
    void deleteElement(unsigned long index);
    void clearElements() { m_elements.clear(); }
    kwElementsArray elementsByPage(int page) const;
    kwElementsArray elementsBySection(DOCSECTION section) const;
    // The bottom edge (mm) of the section's lowest element; 0 when it has none.
    int sectionHeight(DOCSECTION section) const;
    void setElementSelection(unsigned long index, bool selected);
    void clearElementSelection();
    // By section, then by posY() within a section.
    void sortElements();
    // Every setting of the other document, not its elements.
    void setFromDoc(const Document& other);

    TextStyle style() const { return m_style; }
    void setStyle(const TextStyle& style) { m_style = style; }
    void setFont(const wxFont& font) { m_style.setFont(font); }
    void setFontColour(const wxColour& colour) { m_style.setFontColour(colour); }
    void setBackColour(const wxColour& colour) { m_style.setBackColour(colour); }
    int pages() const { return m_pages; }
    void setPages(int pages) { m_pages = pages; }
    kwPrint::Footer footer() const { return m_footer; }
    void setFooter(const kwPrint::Footer& footer) { m_footer = footer; }
    wxString footerText() const { return m_footerText; }
    void setFooterText(const wxString& text) { m_footerText = text; }

    // The largest template file read. The program's own templates (the invoices, the
    // two pages of the VAT return form) are a few to 71 kB; reading and printing cost
    // grows with the file (minutes for 50 MB).
    static constexpr long long MAX_TEMPLATE_BYTES = 256 * 1024;

    // The template file: true when the whole tree was written. A template the reader would
    // refuse, larger than MAX_TEMPLATE_BYTES or holding a text past kwXmlFile::MAX_TEXT, is
    // not written (tooLargeToSave says so).
    bool saveToXml(const wxString& path) const;
    // A Czech sentence when the reader would refuse the template as it would be written: it
    // is larger than MAX_TEMPLATE_BYTES, or one of its texts is past the reader's limit
    // (kwXml::textTooLong, naming the text and its element by its place in the list); empty
    // when it would be read again.
    wxString tooLargeToSave() const;
    // False, with the document unchanged, for a missing or unreadable file, one larger
    // than MAX_TEMPLATE_BYTES, malformed XML, another root than "rodoDocument", a root
    // missing one of its five parts or a number outside its range (kwTemplateRanges.h).
    bool readFromXml(const wxString& path);
    // A Czech sentence naming the file when it is larger than MAX_TEMPLATE_BYTES; empty
    // for any other file.
    static wxString tooLarge(const wxString& path);

private:
    void add(std::shared_ptr<Element> element);
    void toXml(wxXmlDocument& xml) const;
    // Why the reader would refuse the file written from the tree; empty when it would not.
    wxString refusal(const wxXmlDocument& xml) const;
    // The sentence of the first paragraph line or table cell past the reader's limit of a
    // text; empty when there is none.
    wxString tooLongText() const;
    // The five parts of the file's root; throws kwXml::OutOfRange.
    void readParts(const wxXmlNode* margins, const wxXmlNode* header, const wxXmlNode* footer,
                   const wxXmlNode* style, const wxXmlNode* elements);

    kwElementsArray m_elements;
    TextStyle m_style;
    int m_pages = 1;
    kwPrint::Footer m_footer = kwPrint::FOOTER_PAGES;
    wxString m_footerText;
};
