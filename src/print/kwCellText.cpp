#include "print/kwCellText.h"

#include "kwutils.h"
#include "print/kwScreenDC.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

namespace {

bool isDigit(const wxString& text, size_t at) {
    return at < text.length() && text[at] >= '0' && text[at] <= '9';
}

// The blanks that set a number's thousands apart as the program writes them.
bool isGroupBlank(wxUniChar c) { return c == 0x00A0 || c == 0x202F; }

// The steps a number is set smaller by (points).
constexpr double STEP = 0.25;

} // namespace

bool kwCellText::isNumber(const wxString& text) {
    const size_t n = text.length();
    size_t i = 0;
    if (i < n && (text[i] == '-' || text[i] == '+' || text[i] == 0x2212)) ++i;
    if (!isDigit(text, i)) return false;
    while (isDigit(text, i))
        ++i;
    while (i < n && isGroupBlank(text[i]) && isDigit(text, i + 1) && isDigit(text, i + 2) &&
           isDigit(text, i + 3) && !isDigit(text, i + 4))
        i += 4;
    if (i < n && text[i] == ',') {
        if (!isDigit(text, i + 1)) return false;
        ++i;
        while (isDigit(text, i))
            ++i;
    }
    if (i == n) return true;
    // A unit starts with a letter or a sign of its own ("ks", "m3", "%", "°C"), not with the
    // point, hyphen or slash of a date or a code.
    const wxUniChar first = text[i];
    if (!(first >= 0x80 || wxIsalpha(first) || first == '%') || isGroupBlank(first)) return false;
    for (; i < n; ++i)
        if (wxIsspace(text[i]) || isGroupBlank(text[i])) return false;
    return true;
}

double kwCellText::lineLimit(int widthMm, int alignment) {
    const double limit = 0.9 * widthMm;
    if (alignment != wxTEXT_ALIGNMENT_LEFT && alignment != wxTEXT_ALIGNMENT_RIGHT) return limit;
    return std::max(0.0, std::min(limit, widthMm - INSET_MM));
}

double kwCellText::numberLimit(int widthMm, int alignment) {
    if (alignment != wxTEXT_ALIGNMENT_LEFT && alignment != wxTEXT_ALIGNMENT_RIGHT)
        return std::max(0.0, widthMm - 2 * EDGE_MM);
    return std::max(0.0, widthMm - INSET_MM - EDGE_MM);
}

kwCellText::Set kwCellText::set(const wxString& value, int widthMm, int alignment,
                                const wxFont& font, kwTextWrap::Breaks mode) {
    Set out;
    out.font = font;
    const wxArrayString parts = kwTextWrap::pieces(value);
    kwScreenDC screen;
    screen.SetFont(font);
    const bool number = parts.size() == 1 && isNumber(parts[0]);
    const double limit = kwutils::mmToPx(
        number ? numberLimit(widthMm, alignment) : lineLimit(widthMm, alignment), &screen, true);
    if (!number) {
        out.counted = static_cast<int>(parts.size());
        for (const wxString& piece : parts) {
            int breaks = 0;
            for (const wxString& line : kwTextWrap::wrap(piece, limit, screen, mode, &breaks))
                out.lines.Add(line);
            out.counted += breaks;
        }
        return out;
    }
    out.counted = 1;

    const wxString text = parts[0];
    const auto widthAt = [&](const wxFont& at) {
        screen.SetFont(at);
        wxCoord w = 0, h = 0;
        screen.GetTextExtent(text, &w, &h);
        return static_cast<double>(w);
    };
    const double width = widthAt(font);
    out.lines.Add(text);
    if (width <= limit) return out;
    // Set smaller: the largest quarter point at which it fits, from where its width puts it,
    // standing on the baseline of the row's first line.
    const double points = font.GetFractionalPointSize();
    wxFont smaller = font;
    const auto fitsAt = [&](double size) {
        smaller.SetFractionalPointSize(size);
        return widthAt(smaller) <= limit;
    };
    const auto setAt = [&](double size) {
        smaller.SetFractionalPointSize(size);
        out.font = smaller;
        out.topMm = kwTextWrap::drawnAscent(font) * (1 - size / points);
    };
    double size = std::min(points, SMALLEST_NUMBER_POINTS);
    if (points - STEP >= SMALLEST_NUMBER_POINTS) {
        size = std::clamp(std::floor(points * limit / width / STEP) * STEP, SMALLEST_NUMBER_POINTS,
                          points - STEP);
        if (fitsAt(size)) {
            while (size + STEP <= points - STEP && fitsAt(size + STEP))
                size += STEP;
            setAt(size);
            return out;
        }
        for (size -= STEP; size >= SMALLEST_NUMBER_POINTS; size -= STEP) {
            if (fitsAt(size)) {
                setAt(size);
                return out;
            }
        }
        size = SMALLEST_NUMBER_POINTS;
    }
    // Too wide even so: broken between its digit groups, each line as full as it goes. A
    // group too wide on its own (a long run of digits without any) breaks where it grows
    // too wide, rather than run across the rule.
    setAt(size);
    screen.SetFont(smaller);
    out.lines.Clear();
    wxString line;
    size_t start = 0;
    for (size_t i = 0; i <= text.length(); ++i) {
        if (i < text.length() && !isGroupBlank(text[i])) continue;
        const wxString group = text.Mid(start, i - start);
        const wxString longer = line.empty() ? group : line + text[start - 1] + group;
        wxCoord w = 0, h = 0;
        screen.GetTextExtent(longer, &w, &h);
        if (w <= limit) {
            line = longer;
        } else {
            if (!line.empty()) out.lines.Add(line);
            const wxArrayString parts =
                kwTextWrap::wrap(group, limit, screen, kwTextWrap::AT_BLANKS_BREAKING_WORDS);
            for (size_t p = 0; p + 1 < parts.size(); ++p)
                out.lines.Add(parts[p]);
            line = parts.empty() ? wxString() : parts.Last();
        }
        start = i + 1;
    }
    if (!line.empty()) out.lines.Add(line);
    out.counted = static_cast<int>(out.lines.size());
    return out;
}

void kwCellText::drawLine(wxDC& dc, const wxString& line, int x, int right, double yMm,
                          double widthMm, int alignment, double scale) {
    const double inset = INSET_MM * scale;
    // What the cell leaves the line: from its inset to the rule, or from the left rule to
    // its inset at the right, or the whole cell.
    double room;
    if (alignment == wxTEXT_ALIGNMENT_LEFT)
        room = right - (x + wxRound(inset));
    else if (alignment == wxTEXT_ALIGNMENT_RIGHT)
        room = widthMm * scale - inset;
    else
        room = std::min(widthMm * scale, static_cast<double>(right - x));
    const wxFont font = dc.GetFont();
    wxCoord w = 0, t = 0;
    const bool squeezed = kwTextWrap::narrowTo(dc, line, room, &w, &t);
    dc.DrawText(line, x + wxRound(kwTextWrap::lineOffset(w, widthMm, alignment, scale)),
                wxRound(yMm * scale));
    if (squeezed) dc.SetFont(font);
}
