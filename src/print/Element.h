// One positioned thing on a printed page: the common state of the six element
// kinds (page, selection mark of the template editor, section band) and the
// operations printing, the template file and the template layout call.
// Positions are whole millimetres from the page's top-left corner.
#pragma once

#include "print/TextStyle.h"

#include <memory>
#include <vector>

class wxDC;
class wxXmlNode;

// The band of a template page an element belongs to.
enum DOCSECTION {
    DOCSECTION_HLAVICKA1 = 0,
    DOCSECTION_HLAVICKA2 = 1,
    DOCSECTION_HLAVICKA3 = 2,
    DOCSECTION_POLOZKY = 3,
    DOCSECTION_CELKEM = 4,
    DOCSECTION_DPH = 5,
    DOCSECTION_PATICKA3 = 6,
    DOCSECTION_PATICKA2 = 7,
    DOCSECTION_PATICKA1 = 8,
    DOCSECTION_ZADNA = 9
};

// The kind numbers the template file stores.
enum ELEMENTTYPE {
    ELEMENT_TEXT = 1,
    ELEMENT_PARAGRAPH = 2,
    ELEMENT_TABLEROW = 3,
    ELEMENT_IMAGE = 4,
    ELEMENT_LINE = 5,
    ELEMENT_RECTANGLE = 6
};

class Element {
public:
    Element() = default;
    explicit Element(int page) : m_page(page) {}
    virtual ~Element() = default;
    Element(const Element&) = default;
    Element& operator=(const Element&) = default;

    int page() const { return m_page; }
    void setPage(int page) { m_page = page; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    DOCSECTION section() const { return m_section; }
    void setSection(DOCSECTION section) { m_section = section; }

    // Draws at the element's millimetres shifted by left and top, times scale
    // (logical units per millimetre).
    virtual void DrawToDC(wxDC* dc, double scale, int top, int left);
    virtual int elementType() const { return 0; }
    virtual TextStyle style() const { return TextStyle::plain(8); }
    virtual wxString fontString() const { return wxString(); }
    virtual wxXmlNode* createXmlNode() const;
    // False when the node is of another kind; throws kwXml::OutOfRange for a
    // number outside its range.
    virtual bool fromXmlNode(const wxXmlNode* node);
    // The height the element counts with in its section, mm unless inPixels.
    virtual int height(bool inPixels) const;
    // The y (mm) the element counts from in its section.
    virtual int posY() const { return 0; }
    // Splits a block of lines between two of them, so that its top part fits heightMm: the
    // element keeps the lines that fit and the rest comes back as an element of its kind at
    // the same place, each text going on where it stopped. Null, the element unchanged, when
    // it is not made of lines, all of it fits, or not even its first line does.
    virtual std::shared_ptr<Element> splitOff(int heightMm);

protected:
    // The node with "Type" and "Section" (the first attributes of every kind).
    wxXmlNode* startXmlNode() const;
    // "Page" (the last attribute of every kind).
    void endXmlNode(wxXmlNode* node) const;
    // Checks "Type" and reads "Section" and "Page"; false when the type is not ours.
    bool readCommon(const wxXmlNode* node);
    // The selection handles: green circles of 1.5 mm at the given points.
    static void drawHandles(wxDC* dc, double scale, const std::vector<wxPoint>& points);
    // The dashed frame of a selected text-bearing element.
    static void drawSelectionFrame(wxDC* dc, const wxRect& rect);

private:
    int m_page = -1;
    bool m_selected = false;
    DOCSECTION m_section = DOCSECTION_ZADNA;
};

// The document's elements. Copies share the elements: a change made through one
// copy is seen by all, and an element lives as long as anything refers to it
// (an open preview keeps drawing after the print that built it is gone).
using kwElementsArray = std::vector<std::shared_ptr<Element>>;

// Millimetres to logical units, cut toward zero.
inline int kwMmToUnits(double mm, double scale) { return static_cast<int>(mm * scale); }
