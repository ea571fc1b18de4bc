// A device context that writes PDF pages through cairo. It reports an A4 page of
// 96 units per inch (794 x 1123, or turned for landscape), so printouts draw on
// it as on a screen; each EndPage() closes one PDF page. The file is written
// under a temporary name beside the target and renamed over it only by a
// successful finish(); otherwise the target is left as it was.
#pragma once

#include <wx/dc.h>
#include <wx/cmndata.h>

class kwPrint;

class kwPdfDC : public wxDC {
public:
    explicit kwPdfDC(const wxString& path, wxPrintOrientation orientation = wxPORTRAIT);
    ~kwPdfDC() override;

    // Title, author and creator of the file; an empty text is left out. The file's creation
    // date is the program clock's now.
    void setMetadata(const wxString& title, const wxString& author, const wxString& creator);
    // Completes the file and moves it to its name; false when any drawing or write failed.
    bool finish();
    // A page's drawing failed: cairo draws nothing more into this file.
    bool drawingFailed() const;
    // Why the drawing or the completing of the file failed, in Czech ("stránku 2 se
    // nepodařilo vykreslit (…)"); empty while nothing failed or when only writing did.
    wxString failure() const;

    // The face is one the system has (cairo embeds what it draws, so nothing
    // is registered; a missing face is replaced by fontconfig).
    static bool registerFont(const wxFont& font);

    // Runs the printout page by page onto a new PDF file at path, with the
    // firm as author and the program as creator. False when the file could
    // not be written completely; *reason (when given) then says why as failure()
    // does, and the error is logged.
    static bool writePrintout(kwPrint* printout, const wxString& path, const wxString& title,
                              wxString* reason = nullptr);
    // The message of a PDF not written: what names it ("Soubor PDF „…“"), then the
    // reason writePrintout gave, or without one, that it could not be written.
    static wxString notWritten(const wxString& what, const wxString& reason);

    static const int PPI = 96;
};
