// The line breaking every print shares: where ordinary texts break, that wrapping at
// blanks breaks where measuring every prefix does while it measures only a line or
// two at a time, and that a text of one very long word wraps in time that grows with
// its length only.
#include "print/PrintTestSupport.h"

#include "print/Table.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextStyle.h"
#include "print/kwTextDCImpl.h"
#include "print/kwTextWrap.h"

#include <cairo.h>
#include <wx/dcmemory.h>

#include <ctime>
#include <functional>
#include <vector>

namespace {

// A memory DC in the print font: the widths the cases are stated in come from it.
struct MeasuringDC {
    MeasuringDC() : bitmap(10, 10) {
        dc.SelectObject(bitmap);
        dc.SetFont(TextStyle::printFont(10));
    }
    double width(const wxString& text) {
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(text, &w, &h);
        return w;
    }
    wxBitmap bitmap;
    wxMemoryDC dc;
};

std::vector<wxString> asVector(const wxArrayString& lines) {
    return std::vector<wxString>(lines.begin(), lines.end());
}

// A word of n letters, Czech ones among them, with no blank in it.
wxString longWord(size_t n) {
    const wxString letters = wxS("Přílišžluťoučkýkůňúpělďábelskéódy");
    wxString word;
    word.reserve(n);
    while (word.length() < n)
        word += letters;
    return word.Left(n);
}

// The rule the wrap keeps, measured the slow way: each line runs to the first
// character that makes it too wide, then back to the last blank or tab up to it (never
// the piece's first character), else on to the first one after it; without one the
// rest stays on the line. breaks counts the lines broken.
std::vector<wxString> everyPrefix(const wxString& piece, double limit, MeasuringDC& m,
                                  int* breaks) {
    const long length = static_cast<long>(piece.length());
    const auto blank = [&](long i) { return i != 0 && (piece[i] == ' ' || piece[i] == '\t'); };
    std::vector<wxString> lines;
    *breaks = 0;
    long from = 0;
    while (from < length) {
        long wide = from;
        while (wide < length && m.width(piece.Mid(from, wide - from + 1)) <= limit)
            ++wide;
        if (wide == length) break;
        long at = wide;
        while (at >= from && !blank(at))
            --at;
        if (at < from) {
            at = wide + 1;
            while (at < length && !blank(at))
                ++at;
            if (at == length) break;
        }
        lines.push_back(piece.Mid(from, at - from + 1));
        ++*breaks;
        from = at + 1;
    }
    if (from < length) lines.push_back(piece.Mid(from));
    return lines;
}

// A context on an image surface that counts what it is asked to measure.
class CountingImpl : public kwTextDCImpl {
public:
    CountingImpl(wxDC* owner, cairo_t* cr) : kwTextDCImpl(owner, cr) {}
    ~CountingImpl() override {
        forgetLayouts();
        SetGraphicsContext(nullptr);
    }
    void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont* font) const override {
        ++extents;
        kwTextDCImpl::DoGetTextExtent(text, width, height, descent, externalLeading, font);
    }
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override {
        ++partial;
        return kwTextDCImpl::DoGetPartialTextExtents(text, widths);
    }
    mutable int extents = 0;
    mutable int partial = 0;
};

struct CountingDC : public wxDC {
    explicit CountingDC(cairo_t* cr) : wxDC(new CountingImpl(this, cr)) {}
    CountingImpl& counts() { return *static_cast<CountingImpl*>(GetImpl()); }
};

// Each case takes under 0.7 s of processor time, so a second leaves room.
constexpr double SECONDS = timeLimit(1.0);

// The processor time the work takes on this thread: what a quadratic wrap would spend in
// minutes, and what other processes on a loaded machine do not stretch.
double secondsOf(const std::function<void()>& work) {
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

} // namespace

// Digits share one width in the print face, so a limit stated as the width of
// some digits plus half a unit says exactly how many fit.
TEST(TextWrap, OrdinaryTextsBreakWhereTheyAlwaysHave) {
    MeasuringDC m;
    const double threeDigits = m.width("000") + 0.5;
    const struct Case {
        const char* what;
        wxString piece;
        kwTextWrap::Breaks mode;
        double limit;
        std::vector<wxString> lines;
        int breaks;
    } cases[] = {
        {"a piece that fits is one line",
         "01 23",
         kwTextWrap::AT_BLANKS,
         m.width("01 23"),
         {"01 23"},
         0},
        {"empty piece, no line", "", kwTextWrap::AT_BLANKS, threeDigits, {}, 0},
        {"break after the blank that ends a full line",
         "01 23 45 67 89",
         kwTextWrap::AT_BLANKS,
         m.width("01 23") + 0.5,
         {"01 23 ", "45 67 ", "89"},
         2},
        {"a word that overflows goes back to the last blank",
         "01 2345",
         kwTextWrap::AT_BLANKS,
         m.width("01 23") + 0.5,
         {"01 ", "2345"},
         1},
        {"a word wider than the line stays whole",
         "0123456789",
         kwTextWrap::AT_BLANKS,
         threeDigits,
         {"0123456789"},
         0},
        {"a long word breaks at the blank after it",
         "0123456 78",
         kwTextWrap::AT_BLANKS,
         threeDigits,
         {"0123456 ", "78"},
         1},
        {"a blank at the start is no break",
         " 0123456",
         kwTextWrap::AT_BLANKS,
         threeDigits,
         {" 0123456"},
         0},
        {"a tab breaks like a blank",
         "0123\t4567",
         kwTextWrap::AT_BLANKS,
         threeDigits,
         {"0123\t", "4567"},
         1},
        {"hard wrap: each line is the shortest run too wide",
         "0123456789",
         kwTextWrap::ANYWHERE,
         threeDigits,
         {"0123", "4567", "89"},
         2},
        {"hard wrap takes a blank as any character",
         "01 2345678",
         kwTextWrap::ANYWHERE,
         threeDigits,
         {"01 2", "3456", "78"},
         2},
        {"hard wrap narrower than a digit: two on the first line, then one each",
         "0123",
         kwTextWrap::ANYWHERE,
         0.5,
         {"01", "2", "3"},
         3},
        {"a word alone wraps anywhere",
         "01234567",
         kwTextWrap::ANYWHERE_IF_NO_BLANK,
         threeDigits,
         {"0123", "4567"},
         2},
        {"a word beside a blank wraps at blanks",
         "0123 4567",
         kwTextWrap::ANYWHERE_IF_NO_BLANK,
         threeDigits,
         {"0123 ", "4567"},
         1},
        {"a word too wide for its line breaks where it grows too wide",
         "0123456789",
         kwTextWrap::AT_BLANKS_BREAKING_WORDS,
         threeDigits,
         {"012", "345", "678", "9"},
         3},
        {"... after its last separator that fits",
         "01/23456789",
         kwTextWrap::AT_BLANKS_BREAKING_WORDS,
         m.width("0000") + 0.5,
         {"01/", "2345", "6789"},
         2},
        {"... on a line of its own after the words before it",
         "01 23456789",
         kwTextWrap::AT_BLANKS_BREAKING_WORDS,
         m.width("0000") + 0.5,
         {"01 ", "2345", "6789"},
         2},
        {"... and the words after it go on at blanks",
         "0123456 78 9",
         kwTextWrap::AT_BLANKS_BREAKING_WORDS,
         threeDigits,
         {"012", "345", "6 ", "78 ", "9"},
         4},
        {"a document's text breaks a word too wide as a book does",
         "0123456789",
         kwTextWrap::AT_BLANKS_BREAKING_WORDS_NOT_KEYWORDS,
         threeDigits,
         {"012", "345", "678", "9"},
         3},
        {"... but a word holding a template's keyword stays whole as at blanks",
         "01 ({0123-45}) 78",
         kwTextWrap::AT_BLANKS_BREAKING_WORDS_NOT_KEYWORDS,
         threeDigits,
         {"01 ", "({0123-45}) ", "78"},
         2},
        {"a cell's piece without a blank breaks after its last separator that fits",
         "01/234567",
         kwTextWrap::BREAKING_WORDS_KEYWORD_PIECES_ANYWHERE,
         threeDigits,
         {"01/", "234", "567"},
         2},
        {"... one with blanks breaks its too wide words",
         "0123 4567",
         kwTextWrap::BREAKING_WORDS_KEYWORD_PIECES_ANYWHERE,
         threeDigits,
         {"012", "3 ", "456", "7"},
         3},
        {"... but not a keyword among blanks",
         "0 {01234567}",
         kwTextWrap::BREAKING_WORDS_KEYWORD_PIECES_ANYWHERE,
         threeDigits,
         {"0 ", "{01234567}"},
         1},
    };
    for (const Case& c : cases) {
        int breaks = -1;
        EXPECT_EQ(asVector(kwTextWrap::wrap(c.piece, c.limit, m.dc, c.mode, &breaks)), c.lines)
            << c.what;
        EXPECT_EQ(breaks, c.breaks) << c.what;
    }

    // A cell's keywords without a blank break at every letter, as a template's row has
    // always been measured.
    for (const wxString keywords : {wxS("{01234567}"), wxS("{polozka-pocet}{polozka-mj}")}) {
        int breaks = -1, anywhere = -1;
        EXPECT_EQ(
            asVector(kwTextWrap::wrap(keywords, threeDigits, m.dc,
                                      kwTextWrap::BREAKING_WORDS_KEYWORD_PIECES_ANYWHERE, &breaks)),
            asVector(
                kwTextWrap::wrap(keywords, threeDigits, m.dc, kwTextWrap::ANYWHERE, &anywhere)));
        EXPECT_EQ(breaks, anywhere);
        EXPECT_GT(breaks, 1);
    }

    // Whole texts: pieces between line feeds, each wrapped, empty ones dropped.
    EXPECT_EQ(
        asVector(kwTextWrap::lines("0123 4567\n\n89", threeDigits, m.dc, kwTextWrap::AT_BLANKS)),
        (std::vector<wxString>{"0123 ", "4567", "89"}));
    EXPECT_EQ(kwTextWrap::lineCount("0123 4567\n\n89", threeDigits, m.dc, kwTextWrap::AT_BLANKS),
              3);
    EXPECT_EQ(kwTextWrap::lineCount("", threeDigits, m.dc, kwTextWrap::AT_BLANKS), 0);
}

// A template's keyword is a name of lower-case letters, digits and hyphens in braces,
// anywhere in the run asked about.
TEST(TextWrap, KeywordsAreNamesInBraces) {
    const struct Case {
        const char* text;
        bool keyword;
    } cases[] = {
        {"{firma-nazev}", true},   {"(Kč/{faktura-mena})", true},
        {"{{dph-2}", true},        {"{}", false},
        {"{Firma}", false},        {"{firma nazev}", false},
        {"{www.novak.cz}", false}, {"firma-nazev}", false},
        {"{firma-nazev", false},   {"", false},
    };
    for (const Case& c : cases) {
        const wxString text = wxString::FromUTF8(c.text);
        EXPECT_EQ(kwTextWrap::holdsKeyword(text, 0, text.length()), c.keyword) << c.text;
    }
    const wxString text = wxS("ab {x} cd");
    EXPECT_TRUE(kwTextWrap::holdsKeyword(text, 3, 6));
    EXPECT_FALSE(kwTextWrap::holdsKeyword(text, 3, 5)) << "the run ends before the brace";
    EXPECT_FALSE(kwTextWrap::holdsKeyword(text, 4, 9)) << "the run starts after the brace";
    EXPECT_TRUE(kwTextWrap::holdsKeyword(text, 0, 100)) << "a run past the end stops at it";
}

// Wrapping at blanks finds its breaks from its lines' widths alone, and they are those
// of measuring every prefix: for few words and many, runs of blanks, a tab, a blank
// first or last and a word wider than the line, at widths from under one character to
// the whole text.
TEST(TextWrap, AtBlanksBreaksWhereMeasuringEveryPrefixDoes) {
    MeasuringDC m;
    const char* texts[] = {
        "Doklad 12345",
        "Nákup kancelářských potřeb a drobného materiálu do skladu",
        "a b c d e f g h i j k l m n o p q r s t u v w x y z",
        "  dvě  mezery  uvnitř  ",
        " mezera na začátku",
        "mezera na konci ",
        "tabulátor\tmezi slovy",
        "Nejneobhospodařovávatelnějšími slovy a krátkými",
        "slovo",
    };
    for (const char* utf8 : texts) {
        const wxString text = wxString::FromUTF8(utf8);
        const double whole = m.width(text);
        for (double limit = 0.5; limit <= whole + 1; limit += 3) {
            int breaks = -1, expectedBreaks = -2;
            const std::vector<wxString> expected = everyPrefix(text, limit, m, &expectedBreaks);
            EXPECT_EQ(asVector(kwTextWrap::wrap(text, limit, m.dc, kwTextWrap::AT_BLANKS, &breaks)),
                      expected)
                << utf8 << " within " << limit;
            EXPECT_EQ(breaks, expectedBreaks) << utf8 << " within " << limit;
        }
    }
}

// A book's description wraps measuring whole texts a line or two at a time, the lines
// themselves among them, and never character by character: a print of a hundred
// thousand wrapped cells, and fitting its columns to the page, spend their time there.
TEST(TextWrap, ACellWrapsLineByLineNotCharacterByCharacter) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
    cairo_t* cr = cairo_create(surface);
    {
        CountingDC dc(cr);
        dc.SetFont(TextStyle::printFont(8));
        const struct Case {
            const char* text;
            const char* widthOf; // the limit: the width of this text
            size_t lines;
            int measurements; // at most, the whole text among them
        } cases[] = {
            {"Doklad 12345", "Doklad 1", 2, 3},
            {"Platba faktury 2026001", "Platba faktury", 2, 5},
            {"Nákup kancelářských potřeb", "kancelářských", 3, 8},
        };
        for (const Case& c : cases) {
            const wxString text = wxString::FromUTF8(c.text);
            wxCoord limit = 0, h = 0;
            dc.GetTextExtent(wxString::FromUTF8(c.widthOf), &limit, &h);
            dc.counts().extents = dc.counts().partial = 0;
            const wxArrayString lines = kwTextWrap::wrap(text, limit, dc, kwTextWrap::AT_BLANKS);
            EXPECT_EQ(lines.size(), c.lines) << c.text;
            EXPECT_LE(dc.counts().extents, c.measurements) << c.text;
            EXPECT_EQ(dc.counts().partial, 0) << c.text;
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// A table cell or invoice line of one word of 100,000 letters: measuring the
// growing line again at every letter would take minutes.
TEST(TextWrap, OneHugeWordWrapsInUnderASecond) {
    const wxString word = longWord(100000);
    MeasuringDC m;
    const double limit = m.width(wxS("Příliš žluťoučký kůň"));

    wxArrayString hard;
    wxArrayString atBlanks;
    int rowHeight = 0;
    int textHeight = 0;
    int cellLines = 0;
    const struct Case {
        const char* what;
        std::function<void()> work;
    } cases[] = {
        {"hard wrap", [&] { hard = kwTextWrap::wrap(word, limit, m.dc, kwTextWrap::ANYWHERE); }},
        {"wrap at blanks",
         [&] { atBlanks = kwTextWrap::wrap(word, limit, m.dc, kwTextWrap::AT_BLANKS); }},
        {"invoice line of the template print",
         [&] {
             wxArrayString values;
             values.Add(word);
             wxArrayInt widths;
             widths.Add(40);
             TableRowElement row(1, values, wxPoint(10, 10), widths);
             rowHeight = row.height(false);
         }},
        {"text of a document after a word",
         [&] {
             TextElement text(1, wxS("Popis ") + word, wxPoint(10, 10), 40, wxTEXT_ALIGNMENT_LEFT);
             textHeight = text.height(false);
         }},
        {"table cell of a book print",
         [&] {
             Table table(1);
             table.setColumnWidth(0, 40);
             table.addRow();
             table.addCell(word);
             cellLines = table.numberOfWrappedLines(table.cells(0));
         }},
    };
    for (const Case& c : cases)
        EXPECT_LT(secondsOf(c.work), SECONDS) << c.what;

    // What came out is the wrapping of the word: at blanks it stays whole, a book's cell
    // breaks it (no line of it wider than its column); hard
    // wrapped, each line but a last one that fits is the shortest run too wide for
    // the limit (less its last letter it fits), and the lines give the word back.
    EXPECT_EQ(asVector(atBlanks), std::vector<wxString>{word});
    EXPECT_GT(cellLines, 1000);
    ASSERT_GT(hard.size(), 1000u);
    wxString joined;
    for (size_t i = 0; i < hard.size(); ++i) {
        joined += hard[i];
        const bool fits = m.width(hard[i]) <= limit;
        const bool shortest = !fits && m.width(hard[i].Left(hard[i].length() - 1)) <= limit;
        if (fits ? i + 1 != hard.size() : !shortest) {
            ADD_FAILURE() << "line " << i << " of " << hard.size() << ": " << hard[i];
            break;
        }
    }
    EXPECT_EQ(joined, word);
    EXPECT_GT(rowHeight, 1000) << "the invoice line counts every wrapped line";
    EXPECT_GT(textHeight, 1000) << "so does a text whose word is broken";
}
