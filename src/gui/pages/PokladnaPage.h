// The cash book: the current year's entries booked to a cash register.
#pragma once

#include "gui/pages/kwDenikListPage.h"

// These are the command and control ids of the cash-book page, handed in this form to createPage
// in PokladnaPage.cpp.
enum PokladnaPageId {
    ID_POKLADNAPAGE_PRIJEM = 6222,
    ID_POKLADNAPAGE_VYDAJ = 6223,
    ID_POKLADNAPAGE_EDIT = 6224,
    ID_POKLADNAPAGE_COPY = 6225,
    ID_POKLADNAPAGE_DELETE = 6226,
    ID_POKLADNAPAGE_PRINT = 6227,
    ID_POKLADNAPAGE_EXPORT = 6228,
    ID_POKLADNAPAGE_SEZNAM = 6229,
    ID_POKLADNAPAGE_LIST = 6230,
    ID_POKLADNAPAGE_PRINTDOKLAD = 6231,
    ID_POKLADNAPAGE_FILTER = 6233,
    ID_POKLADNAPAGE_FILTER_CLEAR = 6234,
};

class PokladnaPage : public kwDenikListPage {
public:
    explicit PokladnaPage(wxWindow* parent);

protected:
    // Every entry comes from the cash view, so each one counts as pokladniDoklad whatever the
    // entry passed in.
    bool pokladniDoklad(const Denik&) const override { return true; }
    // Supplies the rows that the base page filters and lists.
    kwDenikViewArray query() const override;
    std::unique_ptr<kwFilterDialog> filterDialog(const kwFilterArray& criteria) override;
};
