// What the table print drivers share: the page header texts and rule, the
// margins, the parent window and title, and the way a set-up printout goes to
// the preview, the printer or a PDF file. A subclass builds its table(s) in
// createTable() and makes the printouts.
#pragma once

#include "print/kwPageSettings.h"
#include "print/kwPrint.h"

#include <wx/gdicmn.h>

class wxWindow;

class kwTablePrint : public kwPageSettings {
public:
    kwTablePrint(wxWindow* parent, const wxString& title)
        : kwPageSettings(15, 25, 15, 20), m_parent(parent), m_title(title) {}
    virtual ~kwTablePrint() = default;

    virtual void createTable() {}
    // The title with one leading blank: the printouts' title.
    wxString printTitle() const;

    // Paginates, opens the preview frame and returns while it stays open.
    void Preview();
    // Paginates and prints through the print dialog.
    void Print();
    // Paginates and writes the pages to a PDF file; false (logged) when it could
    // not be written, and a file already at path stays as it was.
    bool writePdf(const wxString& path, const wxString& title);
    // The page count of the last pagination.
    int pageCount() const { return m_pageCount; }

protected:
    // Splits the table(s) into pages; returns the page total.
    virtual int paginate() = 0;
    // A new printout of the table(s), without the settings of setUp.
    virtual kwPrint* newPrintout() const = 0;
    virtual wxPrintOrientation orientation() const { return wxPORTRAIT; }
    virtual wxSize previewSize() const { return wxSize(880, 650); }

    wxWindow* m_parent;
    wxString m_title;

private:
    kwPrint* setUp(int pages) const;
    int m_pageCount = 0;
};
