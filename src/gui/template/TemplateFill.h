// Turns a print template into the document that prints: the keywords of its
// texts replaced by values, the rows with line or VAT-rate keywords repeated
// once per line or rate, what stands under an element that grew moved down to
// make room for it, the sections stacked on the page, and the item rows that do
// not fit it carried on to further pages. The invoice print
// and the editor's sample print differ only in where the values come from and
// in a few layout constants; they derive from this.
#pragma once

#include "model/DocumentRecords.h"
#include "print/Document.h"

#include <memory>
#include <utility>
#include <vector>

class ImageElement;

class TemplateFill {
public:
    virtual ~TemplateFill() = default;

    // A new document filled from the template and laid out; the template is only read.
    std::shared_ptr<Document> fill(const Document& source);

    // Invoice, firm and customer keywords; line and VAT-rate keywords stay.
    wxString parseLine(wxString text);
    wxString parseFakturaLine(wxString text);
    wxString parseFirmaLine(wxString text);
    wxString parseKontaktLine(wxString text);
    // The line's unit price without VAT follows the rule of the VAT date datumDph.
    static wxString parsePolozkaLine(wxString text, const FaPolozka& polozka, int sazba,
                                     const wxDateTime& datumDph);
    static wxString parseSazbaLine(wxString text, int sazba, double zaklad, double dph);
    // The same with the base and VAT in crowns.
    static wxString parseSazbaKcLine(wxString text, int sazba, double zaklad, double dph);

    struct Line {
        FaPolozka polozka;
        int sazba;
        // The document's VAT date.
        wxDateTime datumDph;
    };
    struct Rate {
        int sazba;
        double zaklad;
        double dph;
    };
    using Values = std::vector<std::pair<wxString, wxString>>;

protected:
    // The invoice keywords with their values, in the order they are replaced;
    // the text tells which of the costlier ones are needed.
    virtual Values fakturaValues(const wxString& text) = 0;
    virtual Values kontaktValues() = 0;
    virtual std::vector<Line> lines() = 0;
    // The rates a VAT row is repeated for.
    virtual std::vector<Rate> rates() = 0;
    // The same in crowns, for a row of the VAT in crowns.
    virtual std::vector<Rate> ratesKc() = 0;
    // An invoice in crowns has no exchange rate: a text, a line of a paragraph or a table
    // row naming it is left out, and a row of the VAT in crowns gives nothing.
    virtual bool vKorunach() = 0;
    // The image that prints for the template's image; false leaves it out.
    virtual bool fillImage(ImageElement& image) = 0;
    // Whether a text, or a line of a paragraph, is left out whole because it names
    // something the document does not have (a bank line without an account).
    virtual bool leavesOut(const wxString&) { return false; }
    // Moves the elements of one section down by offset; height is the section's.
    virtual void moveElements(const kwElementsArray& elements, int offset, int height) = 0;
    // Where section 0 starts, from the top margin (mm).
    virtual int topShift() const = 0;
    // The edge the footer sections stack up from (mm from the page's top).
    virtual int pageBottom() const = 0;

    // The offsets and heights sections 0 to 8 got from the layout.
    int sectionOffset(DOCSECTION section) const { return m_offsets[section]; }
    int laidHeight(DOCSECTION section) const { return m_heights[section]; }

private:
    // What one element of the template printed as, by their indices in the printed
    // document: its filled copy, the copies of a repeated row, or nothing.
    struct Filled {
        const Element* source;
        size_t from, to;
    };
    std::vector<Filled> parseElements(const Document& source, Document& target);
    // Moves what stands beneath an element that takes more room filled than the template
    // gave it down, so that nothing is printed over it.
    static void makeRoom(const std::vector<Filled>& filled, const kwElementsArray& printed);
    // Whether a text is left out whole: for leavesOut, or for naming the rate of an invoice
    // in crowns.
    bool omitted(const wxString& text);
    void addRows(const class TableRowElement& row, Document& target);
    void layout(Document& document);
    // Spreads the item section over further pages when the page cannot hold it with the
    // totals above the footer; the totals and the footer go on the last page.
    void paginate(Document& document);

    int m_offsets[DOCSECTION_ZADNA] = {};
    int m_heights[DOCSECTION_ZADNA] = {};
};

// Moves an element by dy mm, whatever its kind.
void kwShiftElement(Element* element, int dy);
