// The printed EC sales list: section A (tax office, taxpayer, period) on the first page,
// section B (the rows) in tables of twenty rows, continued on as many pages as the rows
// need.
#pragma once

#include "model/TaxRecords.h"
#include "print/DocumentPrint.h"

class DphshPrint : public DocumentPrint {
public:
    DphshPrint(wxWindow* parent, const kwVetaArray& vety);

    // The first attribute of that name in the records (header first); "" when none.
    wxString atributValue(const wxString& name) const;
    void createDocument() override;

private:
    void drawSectionA(Document& doc, int left, int right);
    // The rows table with its frame, grid, headers and slot numbers; top is the frame's top.
    void drawTable(Document& doc, int page, int left, int top, int shift, bool storno);
    void drawPageNumber(Document& doc, int page, int pages, int right);

    kwVetaArray m_vety;
};
