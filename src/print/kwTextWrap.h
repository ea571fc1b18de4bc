// The line breaking every print shares: a text is split at line feeds (empty
// pieces dropped) and each piece wrapped when it grows wider than a limit, at
// the last blank or tab seen (never at the first character). A word without a
// blank before it stays whole on an over-long line, unless the mode breaks it.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxDC;

class kwTextWrap {
public:
    enum Breaks {
        AT_BLANKS,            // blanks and tabs only
        ANYWHERE,             // every character is a break position (hard wrap)
        ANYWHERE_IF_NO_BLANK, // every character when the piece holds no blank or tab
        // Blanks and tabs; a word too wide for a line of its own is broken inside
        // itself, after its last "/", "-" or "." that fits, else where it grows too wide.
        AT_BLANKS_BREAKING_WORDS,
        // The same, but a word holding a template's keyword ("{firma-nazev}") stays whole
        // as at blanks only: a template measures as its keywords stand, and only what
        // fills them in is broken.
        AT_BLANKS_BREAKING_WORDS_NOT_KEYWORDS,
        // As AT_BLANKS_BREAKING_WORDS_NOT_KEYWORDS, also for a piece without any blank or
        // tab (a document number, a product code); but such a piece holding a template's
        // keyword ("{polozka-pocet}{polozka-mj}") breaks at every character, as a template's
        // row measures its keywords.
        BREAKING_WORDS_KEYWORD_PIECES_ANYWHERE
    };

    // The pieces of the text between line feeds, empty ones dropped, each character no
    // text may hold (kwutils::isForbiddenChar) a blank: cairo draws nothing more of a page
    // after a noncharacter, and a text stored before the guard refused them may hold one.
    static wxArrayString pieces(const wxString& text);
    // The lines of one piece; *breaks (when given) gets how often a line was broken,
    // which counts a break on the piece's last character that leaves no line after it.
    // A few measurements per line, however long the piece or its words.
    static wxArrayString wrap(const wxString& piece, double limit, wxDC& dc, Breaks mode,
                              int* breaks = nullptr);
    // How often a piece already measured wider than the limit is broken, as wrap counts
    // it, without measuring the piece whole again.
    static int breaksOfWide(const wxString& piece, double limit, wxDC& dc, Breaks mode);
    // All lines of the text, pieces wrapped one after another.
    static wxArrayString lines(const wxString& text, double limit, wxDC& dc, Breaks mode);
    // Pieces plus breaks, as the height of a text counts its lines (at least 1).
    static int lineCount(const wxString& text, double limit, wxDC& dc, Breaks mode);

    // Lines the pieces take in a box widthMm wide, measured on the screen in the
    // font: pieces plus breaks within 90 % of the width.
    static int screenLineCount(const wxArrayString& pieces, int widthMm, const wxFont& font,
                               Breaks mode);
    // The lines themselves, wrapped as screenLineCount counts them, so that what is drawn
    // is what was counted whatever device draws it.
    static wxArrayString screenLines(const wxArrayString& pieces, int widthMm, const wxFont& font,
                                     Breaks mode);
    // The lines from..to-1 of the lines wrap() gave, as pieces of a text that wraps back into
    // the very same lines, one each: each without the blanks it broke at, since a line that
    // fits only without its blank would count a break on it (a line of blanks keeps one).
    static wxArrayString continued(const wxArrayString& lines, size_t from, size_t to);
    // How many lines of lineMm each a height of heightMm holds, as a height rounds them.
    static int linesWithin(int heightMm, double lineMm);
    // Draws the pieces wrapped within 90 % of widthMm, one line under another from
    // yMm down (each advancing by its measured height), aligned in the box whose
    // left edge is x (logical units): 1 left and 3 right with 2 mm inset, anything
    // else centred.
    static void drawBlock(wxDC& dc, const wxArrayString& pieces, int x, double yMm, double widthMm,
                          int alignment, double scale, Breaks mode);
    // Draws one line at yMm, aligned in the box as drawBlock aligns; answers the line's
    // measured height in mm.
    static double drawLine(wxDC& dc, const wxString& line, int x, double yMm, double widthMm,
                           int alignment, double scale);
    // Measures the line in the context's font into *width and *height; where it is wider
    // than room (logical units, when positive), sets the font smaller until it fits and
    // measures it so: a device whose letters run wider than the screen the line was set on
    // draws it smaller rather than past its room. True when the font was changed: the
    // caller sets its own back after drawing.
    static bool narrowTo(wxDC& dc, const wxString& line, double room, int* width, int* height);
    // How far in from the box's edge a line aligned left or right is drawn (mm).
    static constexpr double INSET_MM = 2;
    // Where a line measured width logical units wide starts in a box widthMm wide, from its
    // left edge (logical units): INSET_MM in for alignment 1, ending INSET_MM short of the
    // right edge for 3, centred otherwise.
    static double lineOffset(double width, double widthMm, int alignment, double scale);
    // A line's height in mm (1.2 x the point size) or pixels (1.2 x the pixel height).
    static double lineHeight(const wxFont& font, bool inPixels);
    // The height in mm that a line of the font's text takes when drawn: its ascent and
    // descent, finer than the screen's pixels.
    static double drawnHeight(const wxFont& font);
    // The part of it above the baseline (mm).
    static double drawnAscent(const wxFont& font);

    // Whether the characters from..to-1 of the text hold a template's keyword: a name of
    // lower-case letters, digits and hyphens in braces.
    static bool holdsKeyword(const wxString& text, size_t from, size_t to);

private:
    // The lines of a piece wider than the limit.
    static wxArrayString wrapWide(const wxString& piece, double limit, wxDC& dc, Breaks mode,
                                  int* breaks);
};
