// The trip book of the current year: one table per vehicle that has trips in it.
#pragma once

#include "print/MultiTablePrint.h"

class KnihaJizdPrint : public MultiTablePrint {
public:
    explicit KnihaJizdPrint(wxWindow* parent);
    void createTable() override;
};
