// The liabilities of the current year: their amounts to pay, due-date colours and the
// commands that record, pay and export them.
#pragma once

#include "gui/pages/kwZavPohListPage.h"

enum ZavazekPageId {
    ID_ZAVAZEKPAGE_ADD = 6286,
    ID_ZAVAZEKPAGE_EDIT = 6287,
    ID_ZAVAZEKPAGE_COPY = 6288,
    ID_ZAVAZEKPAGE_DELETE = 6289,
    ID_ZAVAZEKPAGE_PAY = 6290,
    ID_ZAVAZEKPAGE_PRINTBOOK = 6291,
    ID_ZAVAZEKPAGE_EXPORT = 6292,
    ID_ZAVAZEKPAGE_LIST = 6293,
    ID_ZAVAZEKPAGE_PRINTDOC = 6294,
    ID_ZAVAZEKPAGE_PAYMENTS = 6295,
    ID_ZAVAZEKPAGE_FILTER = 6296,
    ID_ZAVAZEKPAGE_FILTER_CLEAR = 6297,
};

class ZavazekPage : public kwZavPohListPage {
public:
    explicit ZavazekPage(wxWindow* parent);

protected:
    std::unique_ptr<kwFilterDialog> filterDialog(const kwFilterArray& criteria) override;
};
