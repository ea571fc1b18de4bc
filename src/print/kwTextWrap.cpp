#include "print/kwTextWrap.h"

#include "kwutils.h"

#include <wx/dc.h>
#include <wx/dcscreen.h>
#include <wx/tokenzr.h>

wxArrayString kwTextWrap::pieces(const wxString& text) { return wxStringTokenize(text, "\n"); }

wxArrayString kwTextWrap::wrap(const wxString& piece, double limit, wxDC& dc, Breaks mode,
                               int* breaks) {
    bool anywhere = mode == ANYWHERE;
    if (mode == ANYWHERE_IF_NO_BLANK)
        anywhere = kwutils::pocetZnaku(piece, ' ') == 0 && kwutils::pocetZnaku(piece, '\t') == 0;
    wxArrayString out;
    int broken = 0;
    if (breaks) *breaks = 0;
    if (piece.IsEmpty()) return out;
    // A piece that fits as a whole has no prefix too wide: it is one line, and the
    // usual case costs one measurement instead of one per character.
    wxCoord fullWidth = 0, fullHeight = 0;
    dc.GetTextExtent(piece, &fullWidth, &fullHeight);
    if (fullWidth <= limit) {
        out.Add(piece);
        return out;
    }
    wxString line;
    size_t lineStart = 0;
    size_t b = 0;
    const size_t length = piece.length();
    for (size_t j = 0; j < length; ++j) {
        const wxUniChar c = piece[j];
        line += c;
        if (anywhere || c == ' ' || c == '\t') b = j;
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(line, &w, &h);
        if (w > limit && b != 0) {
            out.Add(piece.Mid(lineStart, b - lineStart + 1));
            ++broken;
            line.clear();
            j = b;
            lineStart = b + 1;
            b = 0;
        }
    }
    if (!line.IsEmpty()) out.Add(line);
    if (breaks) *breaks = broken;
    return out;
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
    wxScreenDC screen;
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

void kwTextWrap::drawBlock(wxDC& dc, const wxArrayString& parts, int x, double yMm, double widthMm,
                           int alignment, double scale, Breaks mode) {
    const double limit = 0.9 * widthMm * scale;
    double y = yMm;
    for (const wxString& piece : parts) {
        for (const wxString& line : wrap(piece, limit, dc, mode)) {
            wxCoord w = 0, t = 0;
            dc.GetTextExtent(line, &w, &t);
            double offset;
            if (alignment == 1)
                offset = 2 * scale;
            else if (alignment == 3)
                offset = widthMm * scale - w - 2 * scale;
            else
                offset = (widthMm * scale - w) / 2;
            dc.DrawText(line, x + wxRound(offset), wxRound(y * scale));
            if (scale > 0) y += t / scale;
        }
    }
}

double kwTextWrap::lineHeight(const wxFont& font, bool inPixels) {
    if (inPixels) return 1.2 * font.GetPixelSize().GetHeight();
    return 1.2 * font.GetFractionalPointSize() * 0.35277777777777775;
}
