// The cash voucher of a journal entry.
#pragma once

#include "gui/prints/kwDenikDokladPrint.h"

class PokladniDokladPrint : public kwDenikDokladPrint {
public:
    PokladniDokladPrint(wxWindow* parent, const Denik& denik, const kwPartner* partner = nullptr);
};
