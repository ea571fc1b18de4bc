// The line list of the receivable/liability editor: the invoice's line list without the
// stock column, since these documents carry no stock lines.
#pragma once

#include "gui/FaPolozkaCtrl.h"

class ZpPolozkaCtrl : public FaPolozkaCtrl {
public:
    ZpPolozkaCtrl(Owner* owner, wxWindow* parent, int id);

    void CreateColumns();
};
