// A saved filing shown as what its file holds: each record of the form with its
// items and values, in file order. The preview of a filing kind whose printed form
// the program does not draw.
#pragma once

#include "model/kwUlozenaPisemnost.h"
#include "print/TablePrint.h"

class UlozenePrint : public TablePrint {
public:
    UlozenePrint(wxWindow* parent, const wxString& title, const wxString& popis,
                 const kwUlozenaPisemnost& pisemnost);
};
