#include "print/kwTextWrap.h"

#include "kwutils.h"
#include "print/kwScreenDC.h"

#include <wx/dc.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <optional>
#include <vector>

wxArrayString kwTextWrap::pieces(const wxString& text) {
    return wxStringTokenize(kwutils::blankForbiddenChars(text), "\n");
}

namespace {

// A piece being wrapped: whether a run of its characters is wider than the limit.
class PieceRuns {
protected:
    PieceRuns(const wxString& piece, double limit, wxDC& dc)
        : m_piece(piece), m_limit(limit), m_dc(dc), m_length(static_cast<long>(piece.length())) {}

    // Whether the run from..to (both included) is wider than the limit.
    bool tooWide(long from, long to) const {
        wxCoord w = 0, h = 0;
        m_dc.GetTextExtent(m_piece.Mid(from, to - from + 1), &w, &h);
        return w > m_limit;
    }

    const wxString& m_piece;
    const double m_limit;
    wxDC& m_dc;
    const long m_length;
};

// Where a line grows wider than the limit. Measuring every prefix of a line costs
// one measurement per character and, for a word that never breaks, time growing
// with the square of its length. Instead one measured pass over the whole piece
// guesses the place and a few measurements of the line itself confirm or move it,
// so the lines are exactly those that measuring every prefix gives (a run of
// characters is never narrower than a run it contains).
class OverflowFinder : private PieceRuns {
public:
    OverflowFinder(const wxString& piece, double limit, wxDC& dc) : PieceRuns(piece, limit, dc) {
        m_guessed = dc.GetPartialTextExtents(piece, m_prefix) &&
                    static_cast<long>(m_prefix.size()) == m_length;
    }

    // The first j from `from` on whose run from..j is wider than the limit; the
    // piece's length when the rest fits.
    long firstTooWide(long from) const {
        const long guess = guessed(from);
        long fits = from - 1; // the longest run known to fit (the empty one at first)
        long wide = guess;    // the shortest run known too wide
        if (tooWide(from, guess)) {
            for (long step = 1;; step *= 2) {
                const long j = wide - step;
                if (j < from) break;
                if (!tooWide(from, j)) {
                    fits = j;
                    break;
                }
                wide = j;
            }
        } else {
            fits = guess;
            for (long step = 1;; step *= 2) {
                wide = std::min(fits + step, m_length - 1);
                if (wide == fits) return m_length;
                if (tooWide(from, wide)) break;
                fits = wide;
            }
        }
        while (wide - fits > 1) {
            const long middle = fits + (wide - fits) / 2;
            if (tooWide(from, middle))
                wide = middle;
            else
                fits = middle;
        }
        return wide;
    }

private:
    // Where the widths of the one pass put the place, within the piece.
    long guessed(long from) const {
        if (!m_guessed) return from;
        const double base = from > 0 ? m_prefix[from - 1] : 0;
        const long at = std::upper_bound(m_prefix.begin() + from, m_prefix.end(), base + m_limit) -
                        m_prefix.begin();
        return std::min(at, m_length - 1);
    }

    wxArrayInt m_prefix; // width of the piece up to and with each character
    bool m_guessed = false;
};

// Where a line wrapped only at blanks and tabs breaks. The break of a line is the
// last break position up to the character that makes the line too wide: with
// widths that never shrink as a run grows, that is the last position whose run
// from the line's start to just before it fits. So the positions alone are tried,
// from the first on in growing steps and then halving the steps between, and a
// position is tried first with its line as it would be printed (with the blank),
// which fits more often than not and is the very text measured again to draw it.
// A table cell has a blank or two: its line costs a measurement or two, and
// nothing is measured character by character.
class BlankBreaker : private PieceRuns {
public:
    BlankBreaker(const wxString& piece, double limit, wxDC& dc) : PieceRuns(piece, limit, dc) {
        // The first character is never a break, so that a line holds at least one.
        for (long i = 1; i < m_length; ++i)
            if (piece[i] == ' ' || piece[i] == '\t') m_positions.push_back(i);
    }

    // Where the line from `from` on breaks: the position it ends with, or the piece's
    // length when the rest stays on it (it fits, or holds no break). restTooWide says
    // that the run from `from` to the end is known not to fit. *overlong (when given)
    // tells that the line's first word alone is too wide and runs on past the limit.
    long breakAt(long from, bool restTooWide, bool* overlong = nullptr) const {
        if (overlong) *overlong = false;
        const long first = static_cast<long>(
            std::lower_bound(m_positions.begin(), m_positions.end(), from) - m_positions.begin());
        const long end = static_cast<long>(m_positions.size());
        // Positions first..fits end a fitting run; from `over` on (end: the rest) none
        // does.
        long fits = first - 1;
        long over = end;
        for (long step = 1;; step *= 2) {
            const long next = std::min(fits + step, end);
            if (next == end) {
                // No position tried is too wide: the rest may fit as a whole.
                if (!restTooWide && !tooWide(from, m_length - 1)) return m_length;
                break;
            }
            if (!endsFittingRun(from, next)) {
                over = next;
                break;
            }
            fits = next;
        }
        while (over - fits > 1) {
            const long middle = fits + (over - fits) / 2;
            (endsFittingRun(from, middle) ? fits : over) = middle;
        }
        // Without a position that ends a fitting run the line runs on to the first one.
        if (fits >= first) return m_positions[fits];
        if (overlong) *overlong = true;
        return first < end ? m_positions[first] : m_length;
    }

    // The first break position from `from` on, or the piece's length.
    long nextPosition(long from) const {
        const auto at = std::lower_bound(m_positions.begin(), m_positions.end(), from);
        return at == m_positions.end() ? m_length : *at;
    }

private:
    // Whether the position at index i ends a fitting run from `from`: the run before it fits.
    bool endsFittingRun(long from, long i) const {
        const long at = m_positions[i];
        if (at == from) return true;
        return !tooWide(from, at) || !tooWide(from, at - 1);
    }

    std::vector<long> m_positions;
};

} // namespace

wxArrayString kwTextWrap::wrap(const wxString& piece, double limit, wxDC& dc, Breaks mode,
                               int* breaks) {
    if (breaks) *breaks = 0;
    if (piece.IsEmpty()) return wxArrayString();
    // A piece that fits as a whole has no prefix too wide: it is one line, and the
    // usual case costs one measurement.
    wxCoord fullWidth = 0, fullHeight = 0;
    dc.GetTextExtent(piece, &fullWidth, &fullHeight);
    if (fullWidth <= limit) {
        wxArrayString out;
        out.Add(piece);
        return out;
    }
    return wrapWide(piece, limit, dc, mode, breaks);
}

int kwTextWrap::breaksOfWide(const wxString& piece, double limit, wxDC& dc, Breaks mode) {
    int breaks = 0;
    wrapWide(piece, limit, dc, mode, &breaks);
    return breaks;
}

wxArrayString kwTextWrap::wrapWide(const wxString& piece, double limit, wxDC& dc, Breaks mode,
                                   int* breaks) {
    const long length = static_cast<long>(piece.length());
    const auto noBlank = [&piece] {
        return kwutils::pocetZnaku(piece, ' ') == 0 && kwutils::pocetZnaku(piece, '\t') == 0;
    };
    bool anywhere = mode == ANYWHERE;
    if (mode == ANYWHERE_IF_NO_BLANK) anywhere = noBlank();
    if (mode == BREAKING_WORDS_KEYWORD_PIECES_ANYWHERE)
        anywhere = noBlank() && holdsKeyword(piece, 0, length);
    const bool keywordsWhole = mode == AT_BLANKS_BREAKING_WORDS_NOT_KEYWORDS ||
                               mode == BREAKING_WORDS_KEYWORD_PIECES_ANYWHERE;
    const bool breaksWords = mode == AT_BLANKS_BREAKING_WORDS || keywordsWhole;
    wxArrayString out;
    std::optional<BlankBreaker> blanks;
    std::optional<OverflowFinder> finder;
    if (anywhere)
        finder.emplace(piece, limit, dc);
    else
        blanks.emplace(piece, limit, dc);
    // A word too wide for a line breaks where it grows too wide (at `wide`), or after
    // the last of its separators before that, so that an address or a path breaks at
    // its parts; the line holds at least one character.
    auto insideWord = [&](long from, long wide) {
        const long last = std::max(from, wide - 1);
        for (long p = last; p > from; --p)
            if (piece[p] == '/' || piece[p] == '-' || piece[p] == '.') return p;
        return last;
    };
    // Whether the last line ended inside a word that was too wide.
    bool inWord = false;
    // Where the line from `from` on ends, or the length when the rest stays on it.
    auto breakAt = [&](long from) {
        if (blanks) {
            if (inWord) {
                // The rest of the word breaks again while it is too wide on its own; its
                // run alone is measured, not the rest of the piece.
                const long wide = finder->firstTooWide(from);
                if (wide < blanks->nextPosition(from)) return insideWord(from, wide);
                inWord = false;
            }
            bool overlong = false;
            const long at = blanks->breakAt(from, from == 0, &overlong);
            // An overlong line's word runs from its start to the break (or the end).
            if (!overlong || !breaksWords) return at;
            if (keywordsWhole && holdsKeyword(piece, from, at)) return at;
            if (!finder) finder.emplace(piece, limit, dc);
            inWord = true;
            return insideWord(from, finder->firstTooWide(from));
        }
        // Every character but the first breaks: the line ends with the one that made
        // it too wide, and holds at least one.
        const long wide = finder->firstTooWide(from);
        if (wide > 0 || wide == length) return wide;
        return length > 1 ? 1L : length;
    };
    int broken = 0;
    long from = 0;
    while (from < length) {
        const long at = breakAt(from);
        if (at == length) break;
        out.Add(piece.Mid(from, at - from + 1));
        ++broken;
        from = at + 1;
    }
    if (from < length) out.Add(piece.Mid(from));
    if (breaks) *breaks = broken;
    return out;
}

bool kwTextWrap::holdsKeyword(const wxString& text, size_t from, size_t to) {
    to = std::min(to, text.length());
    size_t open = wxString::npos; // the last "{" with only a name's characters after it
    for (size_t i = from; i < to; ++i) {
        const wxUniChar c = text[i];
        if (c == '{')
            open = i;
        else if (c == '}' && open != wxString::npos && i > open + 1)
            return true;
        else if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            open = wxString::npos;
    }
    return false;
}

wxArrayString kwTextWrap::lines(const wxString& text, double limit, wxDC& dc, Breaks mode) {
    wxArrayString out;
    for (const wxString& piece : pieces(text)) {
        for (const wxString& line : wrap(piece, limit, dc, mode))
            out.Add(line);
    }
    return out;
}

int kwTextWrap::lineCount(const wxString& text, double limit, wxDC& dc, Breaks mode) {
    const wxArrayString parts = pieces(text);
    int count = static_cast<int>(parts.size());
    for (const wxString& piece : parts) {
        int broken = 0;
        wrap(piece, limit, dc, mode, &broken);
        count += broken;
    }
    return count;
}

int kwTextWrap::screenLineCount(const wxArrayString& parts, int widthMm, const wxFont& font,
                                Breaks mode) {
    kwScreenDC screen;
    screen.SetFont(font);
    const double limit = kwutils::mmToPx(0.9 * widthMm, &screen, true);
    int count = static_cast<int>(parts.size());
    for (const wxString& piece : parts) {
        int broken = 0;
        wrap(piece, limit, screen, mode, &broken);
        count += broken;
    }
    return count;
}

wxArrayString kwTextWrap::screenLines(const wxArrayString& parts, int widthMm, const wxFont& font,
                                      Breaks mode) {
    kwScreenDC screen;
    screen.SetFont(font);
    const double limit = kwutils::mmToPx(0.9 * widthMm, &screen, true);
    wxArrayString out;
    for (const wxString& piece : parts)
        for (const wxString& line : wrap(piece, limit, screen, mode))
            out.Add(line);
    return out;
}

wxArrayString kwTextWrap::continued(const wxArrayString& lines, size_t from, size_t to) {
    wxArrayString out;
    for (size_t i = from; i < std::min(to, lines.size()); ++i) {
        wxString line = lines[i];
        line.Trim(true);
        out.Add(line.empty() ? wxString(" ") : line);
    }
    return out;
}

int kwTextWrap::linesWithin(int heightMm, double lineMm) {
    if (lineMm <= 0 || heightMm <= 0) return 0;
    int lines = static_cast<int>(heightMm / lineMm) + 1;
    while (lines > 0 && wxRound(lines * lineMm) > heightMm)
        --lines;
    return lines;
}

void kwTextWrap::drawBlock(wxDC& dc, const wxArrayString& parts, int x, double yMm, double widthMm,
                           int alignment, double scale, Breaks mode) {
    const double limit = 0.9 * widthMm * scale;
    double y = yMm;
    for (const wxString& piece : parts) {
        for (const wxString& line : wrap(piece, limit, dc, mode))
            y += drawLine(dc, line, x, y, widthMm, alignment, scale);
    }
}

double kwTextWrap::drawLine(wxDC& dc, const wxString& line, int x, double yMm, double widthMm,
                            int alignment, double scale) {
    wxCoord w = 0, t = 0;
    dc.GetTextExtent(line, &w, &t);
    dc.DrawText(line, x + wxRound(lineOffset(w, widthMm, alignment, scale)), wxRound(yMm * scale));
    return scale > 0 ? t / scale : 0.0;
}

bool kwTextWrap::narrowTo(wxDC& dc, const wxString& line, double room, int* width, int* height) {
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(line, &w, &h);
    const bool narrowed = w > room && w > 0 && room > 0;
    if (narrowed) {
        const wxFont font = dc.GetFont();
        double factor = room / w;
        for (int tries = 0; w > room && tries < 50; ++tries, factor *= 0.98) {
            dc.SetFont(font.Scaled(static_cast<float>(factor)));
            dc.GetTextExtent(line, &w, &h);
        }
    }
    *width = w;
    *height = h;
    return narrowed;
}

double kwTextWrap::lineOffset(double width, double widthMm, int alignment, double scale) {
    if (alignment == 1) return INSET_MM * scale;
    if (alignment == 3) return widthMm * scale - width - INSET_MM * scale;
    return (widthMm * scale - width) / 2;
}

double kwTextWrap::lineHeight(const wxFont& font, bool inPixels) {
    if (inPixels) return 1.2 * font.GetPixelSize().GetHeight();
    return 1.2 * font.GetFractionalPointSize() * 0.35277777777777775;
}

namespace {

// The height and descent (mm) of a line of the font's text, measured ten times larger, so
// that the whole pixels of the screen err by a tenth of one at most; false without a
// resolution to measure at.
bool drawnExtent(const wxFont& font, double& height, double& descent) {
    const int magnified = 10;
    kwScreenDC screen;
    screen.SetFont(font.Scaled(magnified));
    wxCoord w = 0, h = 0, d = 0;
    screen.GetTextExtent(wxS("ÁÝgjy"), &w, &h, &d);
    const int ppi = screen.GetPPI().y;
    if (ppi <= 0) return false;
    const double mm = 25.4 / (static_cast<double>(magnified) * ppi);
    height = h * mm;
    descent = d * mm;
    return true;
}

} // namespace

double kwTextWrap::drawnHeight(const wxFont& font) {
    double height = 0, descent = 0;
    return drawnExtent(font, height, descent) ? height : lineHeight(font, false);
}

double kwTextWrap::drawnAscent(const wxFont& font) {
    double height = 0, descent = 0;
    return drawnExtent(font, height, descent) ? height - descent : 0.0;
}
