// The asset register: every asset acquired up to the current year, retired ones too.
#pragma once

#include "print/TablePrint.h"

class KnihaMajetkuPrint : public TablePrint {
public:
    explicit KnihaMajetkuPrint(wxWindow* parent);
    void createTable() override;
};
