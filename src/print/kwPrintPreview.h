// Opens the toolkit's print preview of a printout in a frame of its own and
// runs printing through the toolkit's print dialog: the one place the print
// drivers reach the printing framework. A preview that cannot be set up is
// reported in a message box (which tests answer like any modal box); a test
// can also put a preview of its own in place of the toolkit's, and choose the
// printer a print starts from.
#pragma once

#include <wx/print.h>

#include <functional>

class kwPrintPreview {
public:
    using Factory =
        std::function<wxPrintPreviewBase*(wxPrintout*, wxPrintout*, wxPrintDialogData*)>;
    using PrintSettings = std::function<void(wxPrintData&)>;

    // Takes both printouts (print may be null). Returns the shown frame, or null
    // when the preview failed and the box was shown; the frame stays open.
    static wxPreviewFrame* show(wxPrintout* preview, wxPrintout* print, wxPrintDialogData* data,
                                wxWindow* parent, const wxString& title, const wxSize& size);
    // Shows the print dialog and prints; takes the printout.
    static bool print(wxPrintout* printout, wxPrintDialogData* data, wxWindow* parent);

    // Replaces how previews are created; an empty function restores the toolkit's.
    static void setFactory(Factory factory);
    // Adjusts the print data every print() starts from before the print dialog takes
    // them (a printer and its file); an empty function leaves them as the print gives them.
    static void setPrintSettings(PrintSettings settings);
};
