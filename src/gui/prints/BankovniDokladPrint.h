// The bank voucher of a journal entry.
#pragma once

#include "gui/prints/kwDenikDokladPrint.h"

class BankovniDokladPrint : public kwDenikDokladPrint {
public:
    BankovniDokladPrint(wxWindow* parent, const Denik& denik, const kwPartner* partner = nullptr);
};
