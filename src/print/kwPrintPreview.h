// Opens the toolkit's print preview of a printout in a frame of its own and
// runs printing through the toolkit's print dialog: the one place the print
// drivers reach the printing framework. A preview that cannot be set up is
// reported in a message box (which tests answer like any modal box); a test
// can also put a preview of its own in place of the toolkit's.
#pragma once

#include <wx/print.h>

#include <functional>

class kwPrintPreview {
public:
    using Factory =
        std::function<wxPrintPreviewBase*(wxPrintout*, wxPrintout*, wxPrintDialogData*)>;

    // Takes both printouts (print may be null). Returns the shown frame, or null
    // when the preview failed and the box was shown; the frame stays open.
    static wxPreviewFrame* show(wxPrintout* preview, wxPrintout* print, wxPrintDialogData* data,
                                wxWindow* parent, const wxString& title, const wxSize& size);
    // Shows the print dialog and prints; takes the printout.
    static bool print(wxPrintout* printout, wxPrintDialogData* data, wxWindow* parent);

    // Replaces how previews are created; an empty function restores the toolkit's.
    static void setFactory(Factory factory);
};
