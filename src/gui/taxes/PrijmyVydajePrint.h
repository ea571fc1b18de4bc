// The printed overview of a year's tax-relevant income and expenses: income by
// journal column, expenses by column or as flat-rate shares, and the profit or loss.
#pragma once

#include "print/DocumentPrint.h"

class TableRowElement;

class PrijmyVydajePrint : public DocumentPrint {
public:
    PrijmyVydajePrint(wxWindow* parent, int rok, bool pausal);
    void createDocument() override;

private:
    // Adds the row at the current height, or at the top of the next page when it
    // would end below the usable height.
    void placeRow(Document& doc, TableRowElement row);
    TableRowElement row(const wxString& popis, double castka, bool bold) const;

    int rok;
    bool pausal;
    int m_y = 0;
    int m_page = 1;
};
