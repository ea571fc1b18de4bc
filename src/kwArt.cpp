/*
 * Supplies every picture the program shows. The application icon and the splash image are painted
 * at run time on a memory DC, in a shared palette with a ruled-ledger background. The tool and
 * list pictures are compiled-in XPM arrays, chosen by a switch on the Icon enumeration and turned
 * into bitmaps on request.
 */
#include "kwArt.h"

#include "gui/art/DokladIcons.h"
#include "gui/art/DownloadIcon.h"
#include "gui/art/EmailIcons.h"
#include "gui/art/FilterIcons.h"
#include "gui/art/PageIcons.h"
#include "gui/art/PrefIcons.h"
#include "gui/art/PrintIcons.h"
#include "gui/art/SetupIcons.h"
#include "gui/art/SortIcons.h"
#include "gui/art/TemplateIcons.h"
#include "gui/art/ToolIcons.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

namespace {
// The palette shared by the icon and the splash: ink for the rules and text, a paper background,
// and an accent for the margin line.
const wxColour INK(23, 63, 95);
const wxColour PAPER(250, 248, 240);
const wxColour ACCENT(196, 58, 49);

// Draws horizontal rules in ink every sixth of the area's height, plus a 2-pixel accent margin
// line a fifth of the way across. For the splash area (40, 40, 560, 320) the step is 53, giving
// rules at y 93, 146, 199, 252, 305 and 358. The loop stops before the bottom pixel at 359.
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
        // The text is centred from its measured extent: (128 - width) / 2 horizontally, and the
        // same for the height.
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
    // The title is centred horizontally only; its top sits at a fixed y of 120, and the subtitle
    // below at 250.
    dc.DrawText("roDO", (640 - size.x) / 2, 120);
    dc.SetFont(wxFontInfo(18));
    const wxString line = wxS("daňová evidence");
    size = dc.GetTextExtent(line);
    dc.DrawText(line, (640 - size.x) / 2, 250);
    // The bitmap is deselected before it is returned, because a bitmap still selected into a
    // memory DC must not be used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

const char* const* kwArt::xpm(Icon icon) {
    // There is one case per enumerator.
    switch (icon) {
    case PRIJEMKA:
        return prijemka_xpm;
    case DOWNLOAD:
        return download_xpm;
    case DOCPRINT:
        return docprint_xpm;
    case PRINT:
        return print_xpm;
    case CSV:
        return csv_xpm;
    case CHECKED:
        return checked_xpm;
    case UNCHECKED:
        return unchecked_xpm;
    case COG:
        return cog_xpm;
    case ADD:
        return add_xpm;
    case EDIT:
        return edit_xpm;
    case COPY:
        return copy_xpm;
    case DELETE:
        return delete_xpm;
    case ASC:
        return asc_xpm;
    case DESC:
        return desc_xpm;
    case PRIJEM:
        return prijem_xpm;
    case VYDAJ:
        return vydaj_xpm;
    case UHRADA:
        return uhrada_xpm;
    case PRINTDOC:
        return printdoc_xpm;
    case PAGE_PRINT:
        return page_print_xpm;
    case PAGE_CSV:
        return page_csv_xpm;
    case PAGE_SEZNAM:
        return page_seznam_xpm;
    case PAGE_FILTER:
        return page_filter_xpm;
    case PAGE_FILTER_CLEAR:
        return page_filter_clear_xpm;
    case PDF:
        return pdf_xpm;
    case EMAIL:
        return email_xpm;
    case CALC:
        return calc_xpm;
    case VYDEJKA:
        return vydejka_xpm;
    case INVENTURA:
        return inventura_xpm;
    case EMAIL32:
        return email32_xpm;
    case RADY32:
        return rady32_xpm;
    case SEZNAM32:
        return seznam32_xpm;
    case TAX_FILTER:
        return tax_filter_xpm;
    case TAX_FILTER_CLEAR:
        return tax_filter_clear_xpm;
    case OPEN:
        return open_xpm;
    case SAVE:
        return save_xpm;
    case SAVEAS:
        return saveas_xpm;
    case CLEAR:
        return clear_xpm;
    case PREVIEW:
        return preview_xpm;
    case TEMPLATE_SEZNAM:
        return template_seznam_xpm;
    }
    // Reached only for a value outside the enumeration, which gets the add picture.
    return add_xpm;
}

// A new bitmap is built from the XPM data on every call; nothing is cached.
wxBitmap kwArt::bitmap(Icon icon) { return wxBitmap(xpm(icon)); }
