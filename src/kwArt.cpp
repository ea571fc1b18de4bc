#include "kwArt.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

namespace {
const wxColour INK(23, 63, 95);
const wxColour PAPER(250, 248, 240);
const wxColour ACCENT(196, 58, 49);

void drawLedger(wxDC& dc, const wxRect& area) {
    dc.SetPen(wxPen(INK, 1));
    for (int y = area.y + area.height / 6; y < area.GetBottom(); y += area.height / 6)
        dc.DrawLine(area.x, y, area.GetRight(), y);
    dc.SetPen(wxPen(ACCENT, 2));
    dc.DrawLine(area.x + area.width / 5, area.y, area.x + area.width / 5, area.GetBottom());
}
} // namespace

wxIcon kwArt::appIcon() {
    wxBitmap bitmap(128, 128);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(PAPER));
        dc.Clear();
        drawLedger(dc, wxRect(8, 8, 112, 112));
        dc.SetTextForeground(INK);
        dc.SetFont(wxFontInfo(40).Bold());
        const wxSize size = dc.GetTextExtent("ro");
        dc.DrawText("ro", (128 - size.x) / 2, (128 - size.y) / 2);
    }
    wxIcon icon;
    icon.CopyFromBitmap(bitmap);
    return icon;
}

wxBitmap kwArt::splash() {
    wxBitmap bitmap(640, 400);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(PAPER));
    dc.Clear();
    drawLedger(dc, wxRect(40, 40, 560, 320));
    dc.SetTextForeground(INK);
    dc.SetFont(wxFontInfo(72).Bold());
    wxSize size = dc.GetTextExtent("roDO");
    dc.DrawText("roDO", (640 - size.x) / 2, 120);
    dc.SetFont(wxFontInfo(18));
    const wxString line = wxS("daňová evidence");
    size = dc.GetTextExtent(line);
    dc.DrawText(line, (640 - size.x) / 2, 250);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
