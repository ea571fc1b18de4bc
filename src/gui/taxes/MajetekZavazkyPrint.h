// The printed overview of assets and liabilities at the start and the end of a year,
// on one page, from the amounts of a "VetaU" row.
#pragma once

#include "model/TaxRecords.h"
#include "print/DocumentPrint.h"

class MajetekZavazkyPrint : public DocumentPrint {
public:
    MajetekZavazkyPrint(wxWindow* parent, int rok, Veta veta);
    void createDocument() override;

private:
    int rok;
    Veta veta;
};
