// The issued invoices of the current year: their amounts to pay, due-date colours and the
// commands that issue, pay and export them.
#pragma once

#include "gui/pages/kwFakturaListPage.h"

enum VydanaPageId {
    ID_VYDANAPAGE_ADD = 6248,
    ID_VYDANAPAGE_EDIT = 6249,
    ID_VYDANAPAGE_COPY = 6250,
    ID_VYDANAPAGE_DELETE = 6251,
    ID_VYDANAPAGE_PAY = 6252,
    ID_VYDANAPAGE_PRINTBOOK = 6253,
    ID_VYDANAPAGE_EXPORT = 6254,
    ID_VYDANAPAGE_LIST = 6255,
    ID_VYDANAPAGE_PRINTDOC = 6256,
    ID_VYDANAPAGE_EMAIL = 6257,
    ID_VYDANAPAGE_PDF = 6258,
    ID_VYDANAPAGE_PAYMENTS = 6259,
    ID_VYDANAPAGE_FILTER = 6260,
    ID_VYDANAPAGE_FILTER_CLEAR = 6261,
};

class VydanaPage : public kwFakturaListPage {
public:
    explicit VydanaPage(wxWindow* parent);

protected:
    std::unique_ptr<kwFilterDialog> filterDialog(const kwFilterArray& criteria) override;
};
