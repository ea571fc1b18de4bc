// The bank book: the current year's entries booked to a bank account, with statement numbers.
#pragma once

#include "gui/pages/kwDenikListPage.h"

// The ids the page's tools and commands are bound to. They run from 6235 to 6247, with 6245 left
// out.
enum BankaPageId {
    ID_BANKAPAGE_PRIJEM = 6235,
    ID_BANKAPAGE_VYDAJ = 6236,
    ID_BANKAPAGE_EDIT = 6237,
    ID_BANKAPAGE_COPY = 6238,
    ID_BANKAPAGE_DELETE = 6239,
    ID_BANKAPAGE_PRINT = 6240,
    ID_BANKAPAGE_EXPORT = 6241,
    ID_BANKAPAGE_SEZNAM = 6242,
    ID_BANKAPAGE_LIST = 6243,
    ID_BANKAPAGE_PRINTDOKLAD = 6244,
    ID_BANKAPAGE_FILTER = 6246,
    ID_BANKAPAGE_FILTER_CLEAR = 6247,
};

class BankaPage : public kwDenikListPage {
public:
    explicit BankaPage(wxWindow* parent);

protected:
    // Every row of this page counts as not a cash document, whatever the row holds.
    bool pokladniDoklad(const Denik&) const override { return false; }
    kwDenikViewArray query() const override;
    std::unique_ptr<kwFilterDialog> filterDialog(const kwFilterArray& criteria) override;
};
