// What the table print drivers share: the page header texts and rule, the
// margins, the parent window and title, the page their tables are laid out on,
// and the way a set-up printout goes to the preview, the printer or a PDF file.
// A subclass builds its table(s) in createTable() and makes the printouts.
//
// Before paginating, every print is fitted to its paper once, for the preview,
// the printer and the PDF alike: when a table (or a slice of a split table) is
// wider than the portrait page's printable width, the print turns landscape;
// a table still too wide there has its columns of text narrowed, its text set
// smaller, and at last its columns split into slices (Table::fitToWidth). A print
// split into slices that each fit the portrait page prints portrait again.
#pragma once

#include "print/kwPageSettings.h"
#include "print/kwPrint.h"

#include <wx/gdicmn.h>

#include <memory>
#include <vector>

class Table;
class wxWindow;

class kwTablePrint : public kwPageSettings {
public:
    kwTablePrint(wxWindow* parent, const wxString& title)
        : kwPageSettings(15, 25, 15, 20), m_parent(parent), m_title(title) {}
    virtual ~kwTablePrint() = default;

    virtual void createTable() {}
    // The title with one leading blank: the printouts' title.
    wxString printTitle() const;

    // Lays the print out, opens the preview frame and returns while it stays open.
    void Preview();
    // Lays the print out and prints through the print dialog.
    void Print();
    // Lays the print out and writes the pages to a PDF file; false (logged) when it
    // could not be written, and a file already at path stays as it was.
    bool writePdf(const wxString& path, const wxString& title);
    // The page count of the last pagination.
    int pageCount() const { return m_pageCount; }
    // Lays the print out and makes a printout of it, set up as the preview, the
    // printer and the PDF get theirs, for drawing on any context.
    std::unique_ptr<kwPrint> printout();

    // The tables in print order.
    virtual std::vector<Table*> printedTables() const = 0;
    wxPrintOrientation orientation() const { return m_orientation; }
    // The paper's width and the height the tables are paginated for, in the
    // print's orientation (mm).
    int paperWidth() const;
    int pageHeight() const;
    // The paper's width less the left and right margins (mm).
    int printableWidth() const { return paperWidth() - m_marginLeft - m_marginRight; }
    // Turns the print landscape when a table is wider than its portrait page and
    // fits the tables to the printable width (see the head of this file).
    void fitToPage();

protected:
    // A new printout of the table(s), without the settings of setUp.
    virtual kwPrint* newPrintout() const = 0;
    // The page count of a print that has no table to print.
    virtual int pagesWithoutTables() const { return 1; }
    wxSize previewSize() const;

    wxWindow* m_parent;
    wxString m_title;
    wxPrintOrientation m_orientation = wxPORTRAIT;

private:
    // Fits the print to its page and splits its tables into pages; the page total.
    int layOut();
    kwPrint* setUp(int pages) const;
    int m_pageCount = 0;
};
