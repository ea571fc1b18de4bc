// The driver of a book print of several tables (one per cash register, bank
// account or vehicle), each starting on a new page, numbered as one document.
#pragma once

#include "print/Table.h"
#include "print/kwTablePrint.h"

#include <memory>

class MultiTablePrint : public kwTablePrint {
public:
    MultiTablePrint() : MultiTablePrint(nullptr, wxString()) {}
    MultiTablePrint(wxWindow* parent, const wxString& title)
        : kwTablePrint(parent, title), m_tables(std::make_shared<kwTableArray>()) {}

    kwTableArray& tables() { return *m_tables; }

protected:
    int paginate() override;
    kwPrint* newPrintout() const override;
    wxPrintOrientation orientation() const override { return m_orientation; }
    wxSize previewSize() const override;

    std::shared_ptr<kwTableArray> m_tables;
    // The height each table is paginated for: 210 in landscape.
    int m_pageHeight = 289;
    wxPrintOrientation m_orientation = wxPORTRAIT;
};
