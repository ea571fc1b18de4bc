/*
 * Lays out the one-page asset and liability overview as print elements stacked from top to bottom:
 * a title, the firm paragraph, a heading row, one bordered row per overview line with its start
 * and end amounts, and a last row for wages. Each element is placed at the running height y, which
 * then grows by that element's height, so the order of the add calls is the order on the page. The
 * amounts are printed as the text stored in the row's attributes.
 */
#include "gui/taxes/MajetekZavazkyPrint.h"

#include "gui/taxes/kwFirmaOdstavec.h"
#include "model/kwMajetekZavazky.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"

namespace {
const int MARGIN = 10;
const int LABEL_WIDTH = 100;
const int VALUE_WIDTH = 45;
} // namespace

MajetekZavazkyPrint::MajetekZavazkyPrint(wxWindow* parent, int rok, Veta veta)
    : DocumentPrint(parent, wxS("Přehled majetku a závazků")), rok(rok), veta(veta) {
    setMarginLeft(MARGIN);
    setMarginRight(MARGIN);
    setMarginTop(MARGIN);
    setMarginBottom(MARGIN);
    createDocument();
}

void MajetekZavazkyPrint::createDocument() {
    auto doc = std::make_shared<Document>();
    setDocument(doc);
    const int width = pageWidth() - marginLeft() - marginRight();
    int y = marginTop();
    // Every element goes through add so that y always points just below the last one; an element
    // added any other way would be overlapped by the next.
    auto add = [&](const auto& element) {
        doc->addElement(element);
        y += element.height(false);
    };
    auto tableRow = [&](int x, const wxArrayString& cells, const wxArrayInt& widths,
                        const wxArrayInt& alignments) {
        TableRowElement row(1, cells, wxPoint(x, y), widths, alignments, doc->style());
        row.setBorder(true);
        add(row);
    };
    // A single blank line of text serves as vertical spacing between blocks.
    auto blank = [&]() {
        add(TextElement(1, " ", wxPoint(marginLeft(), y), 25, wxTEXT_ALIGNMENT_LEFT));
    };

    add(TextElement(1, wxString::Format(wxS("Přehled majetku a závazků za rok %d"), rok),
                    wxPoint(marginLeft(), y), width, wxTEXT_ALIGNMENT_LEFT,
                    TextStyle::plain(14, true)));
    add(kwFirmaOdstavec::create(1, wxPoint(marginLeft(), y), width, doc->style()));
    blank();

    wxArrayString headings;
    headings.Add(wxS("Na začátku období"));
    headings.Add(wxS("Na konci období"));
    wxArrayInt headingWidths;
    headingWidths.Add(VALUE_WIDTH);
    headingWidths.Add(VALUE_WIDTH);
    wxArrayInt headingAlignments;
    headingAlignments.Add(wxTEXT_ALIGNMENT_LEFT);
    headingAlignments.Add(wxTEXT_ALIGNMENT_LEFT);
    // The heading row starts LABEL_WIDTH to the right, so its two cells sit over the value columns
    // and leave the description column without a heading.
    tableRow(marginLeft() + LABEL_WIDTH, headings, headingWidths, headingAlignments);

    wxArrayInt widths;
    widths.Add(LABEL_WIDTH);
    widths.Add(VALUE_WIDTH);
    widths.Add(VALUE_WIDTH);
    wxArrayInt alignments;
    alignments.Add(wxTEXT_ALIGNMENT_LEFT);
    alignments.Add(wxTEXT_ALIGNMENT_RIGHT);
    alignments.Add(wxTEXT_ALIGNMENT_RIGHT);
    for (int i = 0; i < kwMajetekZavazky::POCET_RADKU; ++i) {
        wxArrayString cells;
        cells.Add(kwMajetekZavazky::popis(i));
        cells.Add(veta.atributValue(kwMajetekZavazky::atributZacatek(i)));
        cells.Add(veta.atributValue(kwMajetekZavazky::atributKonec(i)));
        tableRow(marginLeft(), cells, widths, alignments);
    }
    blank();

    wxArrayString mzdy;
    mzdy.Add(wxS("Mzdy"));
    mzdy.Add(veta.atributValue(kwMajetekZavazky::ATRIBUT_MZDY));
    // Dropping the third column turns the three-column layout into a description and one
    // right-aligned value, 100 and 45 wide, for the single wages amount.
    widths.RemoveAt(2);
    alignments.RemoveAt(2);
    tableRow(marginLeft(), mzdy, widths, alignments);
}
