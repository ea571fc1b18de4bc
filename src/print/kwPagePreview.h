// The toolkit's GTK print preview with its pages drawn as the PDF writer draws them
// (kwBitmapDC) and with the display's own pixels: on a desktop at scale 2 the page has
// twice the pixels across, as sharp as the window around it, at the size on the screen
// and the zoom steps the toolkit gives it.
#pragma once

#include <wx/gtk/print.h>

class kwPagePreview : public wxGtkPrintPreview {
public:
    using wxGtkPrintPreview::wxGtkPrintPreview;

    bool PaintPage(wxPreviewCanvas* canvas, wxDC& dc) override;

protected:
    bool RenderPageIntoBitmap(wxBitmap& bitmap, int page) override;
};
