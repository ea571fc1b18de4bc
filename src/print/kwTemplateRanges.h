// The values each number of a print template may take, in one table. The editor
// writes templates well inside these; a file holding a number outside was made by
// hand or damaged and is refused whole, as unreadable: read as it stands it would
// print pages without end, draw where no paper reaches or ask the toolkit for
// fonts and pens it cannot make. Lengths are millimetres, as the file keeps them.
#pragma once

#include "kwXmlFile.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// From least to most, and only the listed values when there are any.
struct kwRange {
    long least;
    long most;
    std::vector<long> only = {};

    bool holds(double value) const {
        return value >= least && value <= most &&
               (only.empty() || std::find(only.begin(), only.end(), value) != only.end());
    }
};

namespace kwTemplateRanges {

// The longest side of the paper the program prints on (A4), mm.
constexpr long PAPER_MM = 297;

// clang-format off
inline const kwRange PAGE        {1, 200};                  // the page an element is on
inline const kwRange SECTION     {0, 9};                    // DOCSECTION
inline const kwRange FOOTER      {0, 2};                    // kwPrint::Footer
inline const kwRange ALIGNMENT   {0, 4};                    // wxTextAttrAlignment
inline const kwRange FLAG        {0, 1};                    // a yes or no
inline const kwRange MARGIN      {0, PAPER_MM};
inline const kwRange POSITION    {-PAPER_MM, 2 * PAPER_MM}; // x, y from a page's or section's edge
inline const kwRange SIZE        {0, 2 * PAPER_MM};         // widths, heights, cell widths
inline const kwRange FILLET      {0, PAPER_MM / 2};         // a corner's radius
inline const kwRange CELLS       {0, 100};                  // the cells of a table row
inline const kwRange LINE_WIDTH  {0, 50};                   // a pen's width in device units
inline const kwRange PEN_STYLE   {100, 104};                // solid to dot-dash, the editor's
inline const kwRange FONT_SIZE   {1, 300};                  // points
inline const kwRange FONT_FAMILY {70, 77};                  // wxFontFamily, "unknown" included
inline const kwRange FONT_STYLE  {90, 94, {90, 93, 94}};    // normal, italic, slant
inline const kwRange FONT_WEIGHT {90, 1000, {90, 91, 92,    // wxFontWeight, the old 90 to 92 too
                                 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}};
inline const kwRange COLOUR      {0, 255};                  // a component of "rgb(r, g, b)"
inline const kwRange ALPHA       {0, 1};                    // the opacity of "rgba(r, g, b, a)"
// clang-format on

// Every text of the file, wherever it stands, is bounded alike by the reader's own limit of
// a text, kwXmlFile::MAX_TEXT bytes as kwXmlFile::textBytes counts them: a text element's
// value and the header's and footer's texts (attributes), a paragraph's line and a table
// row's cell (each the content of its own "Value"). The editor keeps each within it, so that
// the file it writes is read again. The header's tag holds three such texts, which leaves
// the rest of the tag room to spare within the longest tag the reader takes.
static_assert(3 * kwXmlFile::MAX_TEXT + 16 * 1024 <= kwXmlFile::MAX_MARKUP,
              "the header's three longest texts fit the longest tag the reader takes");

} // namespace kwTemplateRanges
