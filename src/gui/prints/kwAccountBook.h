// One account's table of the cash and bank books: entries by date, receipts,
// expenses and the running balance from the opening balance, then the totals.
#pragma once

#include "print/Table.h"

#include "model/DbModel.h"

class kwAccountBook {
public:
    // caption: "code, description, currency"; withVypis adds the statement column.
    static Table build(const wxString& caption, bool foreign, double opening, kwDenikArray entries,
                       bool withVypis);
};
