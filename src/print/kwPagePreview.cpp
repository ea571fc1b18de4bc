#include "print/kwPagePreview.h"

#include "print/kwBitmapDC.h"

bool kwPagePreview::RenderPageIntoBitmap(wxBitmap& bitmap, int page) {
    // The toolkit makes the page it shows in the canvas's units, one pixel each; it gets
    // the canvas's pixels instead, its size in those units kept.
    const double scale = m_previewCanvas ? m_previewCanvas->GetContentScaleFactor() : 1.0;
    if (&bitmap == m_previewBitmap && bitmap.IsOk() && bitmap.GetScaleFactor() != scale) {
        const wxSize size(wxRound(bitmap.GetLogicalWidth()), wxRound(bitmap.GetLogicalHeight()));
        bitmap = wxBitmap();
        if (!bitmap.CreateWithDIPSize(size, scale)) return false;
    }
    kwBitmapDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    return RenderPageIntoDC(dc, page);
}

bool kwPagePreview::PaintPage(wxPreviewCanvas* canvas, wxDC& dc) {
    DrawBlankPage(canvas, dc);
    if (!m_previewBitmap || !canvas) return false;
    wxRect pageRect, paperRect;
    CalcRects(canvas, pageRect, paperRect);
    // Drawn at its size in the canvas's units, with every pixel it has.
    dc.DrawBitmap(*m_previewBitmap, pageRect.x, pageRect.y);
    return true;
}
